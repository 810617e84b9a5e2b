#include "f_quickqz.h"

#include "f_hint.h"
#include "u_choicelist.h"
#include "u_dialogparts.h"
#include "u_errors.h"
#include "u_filterzs.h"
#include "u_formparts.h"
#include "u_public.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr char hinttext[] = "文本框中输入的取值格式要求：不同的数值之间，以空格或逗号或其他非数值型字符分隔开即可。例子："
                            "如果要输入2、4、10,可以写成：2 4 10,或2,4,10,或2    4--10,以上形式都可以";

} // namespace

Tf_quickqz::Tf_quickqz(tpublic& pub, Tf_hint& hint, QWidget* parent) : QDialog(parent), pub_(pub), hint_(hint)
{
    setObjectName("f_quickqz");
    setWindowTitle("快速取值");
    setbackground(this, moneygreen);
    rb_qz = named(new QRadioButton("取值", this), "rb_qz");
    rb_qz->setChecked(true);
    e_qz = named(new QLineEdit(this), "e_qz");
    e_qz->setMinimumWidth(260);
    rb_setfw = named(new QRadioButton("设定范围", this), "rb_setfw");
    gb_from = valuecombo(this, "gb_from", choice_maxvalues - 1, "0");
    gb_from->setEnabled(false);
    gb_to = valuecombo(this, "gb_to", choice_maxvalues - 1, "2000");
    gb_to->setEnabled(false);
    b_cgfw = named(new QPushButton("常规范围", this), "b_cgfw");
    b_cgfw->setEnabled(false);
    Button1 = named(new QPushButton("提示", this), "Button1");
    Button2 = named(new QPushButton("过滤助手", this), "Button2");
    Button2->hide();
    b_ok = named(new QPushButton("确定", this), "b_ok");
    b_cancel = named(new QPushButton("取消", this), "b_cancel");

    auto* grid = new QGridLayout;
    grid->addWidget(rb_qz, 0, 0);
    grid->addWidget(e_qz, 0, 1, 1, 4);
    grid->addWidget(rb_setfw, 1, 0);
    grid->addWidget(gb_from, 1, 1);
    grid->addWidget(new QLabel("<=指标值<=", this), 1, 2);
    grid->addWidget(gb_to, 1, 3);
    grid->addWidget(b_cgfw, 1, 4);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Button1, Button2})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(b_ok);
    buttons->addWidget(b_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(rb_qz, &QRadioButton::toggled, this, &Tf_quickqz::modeChange);
    connect(b_cgfw, &QPushButton::clicked, this, &Tf_quickqz::b_cgfwClick);
    connect(Button1, &QPushButton::clicked, this, &Tf_quickqz::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tf_quickqz::Button2Click);
    connect(b_ok, &QPushButton::clicked, this, &Tf_quickqz::b_okClick);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_quickqz::setzbpxz(tzbpxzview* view)
{
    zbpxz_ = view;
    Button2->setVisible(view != nullptr);
}

void Tf_quickqz::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (parentWidget())
        move(parentWidget()->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    focusmode();
}

void Tf_quickqz::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // The showing ends by telling the focused edit it was tabbed into, which selects its
    // whole text: the caret goes back after the last character once that has happened.
    if (visible)
        focusmode();
}

void Tf_quickqz::focusmode()
{
    if (rb_qz->isChecked()) {
        e_qz->setFocus();
        e_qz->deselect();
        e_qz->end(false);
    } else {
        gb_from->setFocus();
    }
}

void Tf_quickqz::modeChange()
{
    const bool values = rb_qz->isChecked();
    e_qz->setEnabled(values);
    gb_from->setEnabled(!values);
    gb_to->setEnabled(!values);
    b_cgfw->setEnabled(!values);
    focusmode();
}

void Tf_quickqz::b_cgfwClick()
{
    gb_from->setCurrentText(QString::number(cgmin));
    gb_to->setCurrentText(QString::number(cgmax));
}

void Tf_quickqz::Button1Click()
{
    hint_.m_hint->clear();
    hint_.m_hint->appendPlainText(hinttext);
    hint_.exec();
}

void Tf_quickqz::Button2Click()
{
    if (zbpxz_)
        // An error of the series is reported before the window shows.
        (void)filterzs_formula(pub_, zbcode, zbname + "（过滤助手）", zbname, *zbpxz_);
}

void Tf_quickqz::b_okClick()
{
    try {
        result = rb_qz->isChecked() ? quickqzfromtext(e_qz->text().toStdString())
                                    : quickqzfromrange(gb_from->currentText().toStdString(),
                                                       gb_to->currentText().toStdString());
    } catch (const ezizerror& e) {
        pub_.notifier->showmessage(e.what());
        return;
    }
    accept();
}
