#include "f_memo.h"

#include "u_formparts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tf_memo::Tf_memo(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_memo");
    setWindowTitle("编辑");
    l_hint = named(new QLabel("提示：增加项目请另起一行，删除项目则将其所在行去除，修改项目在其所在行修改。", this),
                   "l_hint");
    l_hint->setWordWrap(true);
    m_content = named(new QPlainTextEdit(this), "m_content");
    m_content->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(l_hint);
    layout->addWidget(m_content, 1);
    layout->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 360);
}

void Tf_memo::setlines(const std::vector<std::string>& lines)
{
    QStringList text;
    for (const std::string& line : lines)
        text << QString::fromStdString(line);
    m_content->setPlainText(text.join('\n'));
}

std::vector<std::string> Tf_memo::lines() const
{
    std::vector<std::string> out;
    const QString text = m_content->toPlainText();
    if (text.isEmpty())
        return out;
    for (const QString& line : text.split('\n'))
        out.push_back(line.toStdString());
    return out;
}
