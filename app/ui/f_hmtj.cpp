#include "f_hmtj.h"

#include "u_formparts.h"
#include "u_hmtj.h"
#include "u_public.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

std::vector<std::string> memolines(const QPlainTextEdit* memo)
{
    std::vector<std::string> lines;
    for (const QString& line : memo->toPlainText().split('\n'))
        lines.push_back(line.toStdString());
    return lines;
}

QString joinlines(const std::vector<std::string>& lines)
{
    QStringList list;
    for (const std::string& line : lines)
        list << q(line);
    return list.join('\n');
}

} // namespace

Tf_hmtj::Tf_hmtj(tpublic& pub, QWidget* parent) : QWidget(parent, Qt::Window), pub_(pub)
{
    setObjectName("f_hmtj");
    setWindowTitle("频率统计器");
    Label1 = named(new QLabel("要统计的号码组（不同号码间请以空格或其他符号隔开）：", this), "Label1");
    memo1 = named(new QPlainTextEdit(this), "memo1");
    Button1 = named(new QPushButton("开始统计", this), "Button1");
    Label2 = named(new QLabel("统计结果：", this), "Label2");
    Memo2 = named(new QPlainTextEdit(this), "Memo2");
    e_qzfrom = named(new QLineEdit("0", this), "e_qzfrom");
    Label3 = named(new QLabel("<=号码取值范围<=", this), "Label3");
    e_qzto = named(new QLineEdit("9", this), "e_qzto");
    Button2 = named(new QPushButton("关闭", this), "Button2");
    e_qzfrom->setFixedWidth(60);
    e_qzto->setFixedWidth(60);

    auto* range = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(e_qzfrom), static_cast<QWidget*>(Label3), static_cast<QWidget*>(e_qzto)})
        range->addWidget(w);
    range->addStretch(1);
    range->addWidget(Button1);
    range->addWidget(Button2);
    auto* column = new QVBoxLayout(this);
    column->addWidget(Label1);
    column->addWidget(memo1, 1);
    column->addLayout(range);
    column->addWidget(Label2);
    column->addWidget(Memo2, 1);
    resize(520, 520);

    connect(Button1, &QPushButton::clicked, this, &Tf_hmtj::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
}

void Tf_hmtj::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return; // brought back from minimized: the range typed stays
    e_qzfrom->setText(QString::number(pub_.zmin));
    e_qzto->setText(QString::number(pub_.zmax));
}

void Tf_hmtj::Button1Click()
{
    const thmtj r = hmtj(e_qzfrom->text().toStdString(), e_qzto->text().toStdString(), memolines(memo1),
                         pub_.curcp().ltorsz == 1);
    memo1->setPlainText(joinlines(r.cleaned));
    if (r.resultcleared)
        Memo2->clear();
    if (!r.message.empty()) {
        pub_.notifier->showmessage(r.message);
        return;
    }
    Memo2->setPlainText(joinlines(r.result));
    Memo2->moveCursor(QTextCursor::Start);
}
