#include "f_filter_zbpxz.h"

#include "u_dialogparts.h"
#include "u_formparts.h"
#include "u_public.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

QLineEdit* fourdigits(QWidget* parent, const char* name)
{
    auto* e = named(new QLineEdit(parent), name);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d{0,4}"), e));
    e->setFixedWidth(60);
    return e;
}

} // namespace

Tf_filter_zbpxz::Tf_filter_zbpxz(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_filter_zbpxz");
    setWindowTitle("过滤设置");
    auto* grid = new QGridLayout;
    int row = 0;
    auto pair = [&](QCheckBox*& box, const char* caption, const char* boxname, QRadioButton*& first,
                    const char* firstcaption, const char* firstname, QRadioButton*& second, const char* secondcaption,
                    const char* secondname) {
        box = named(new QCheckBox(caption, this), boxname);
        first = named(new QRadioButton(firstcaption, this), firstname);
        second = named(new QRadioButton(secondcaption, this), secondname);
        first->setChecked(true);
        grid->addWidget(box, row, 0);
        grid->addWidget(inrow(this, {first, second}), row++, 1);
        connect(box, &QCheckBox::toggled, first, &QWidget::setEnabled);
        connect(box, &QCheckBox::toggled, second, &QWidget::setEnabled);
    };
    pair(cb_jo, "奇偶", "cb_jo", rb_js, "奇数", "rb_js", rb_os, "偶数", "rb_os");
    pair(cb_zh, "质合", "cb_zh", rb_zs, "质数", "rb_zs", rb_hs, "合数", "rb_hs");
    pair(cb_updown, "升降", "cb_updown", rb_up, "升", "rb_up", rb_down, "降", "rb_down");
    me_qzfwfrom = fourdigits(this, "me_qzfwfrom");
    me_qzfwto = fourdigits(this, "me_qzfwto");
    QWidget* range = inrow(this, {me_qzfwfrom, new QLabel("<=取值范围<=", this), me_qzfwto});
    cb_rc = named(new QCheckBox("是否容错", this), "cb_rc");
    b_zqgl = named(new QPushButton("确定", this), "b_zqgl");
    b_fqgl = named(new QPushButton("导出到副号过滤", this), "b_fqgl");
    b_cancel = named(new QPushButton("取消", this), "b_cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {b_zqgl, b_fqgl, b_cancel})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(range);
    layout->addWidget(cb_rc);
    layout->addLayout(buttons);

    connect(b_zqgl, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_fqgl, &QPushButton::clicked, this, [this] {
        fqcount = pub_.fcount;
        accept();
    });
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_filter_zbpxz::showEvent(QShowEvent* event)
{
    b_zqgl->setText("确定");
    b_fqgl->setText(q("导出到" + pub_.curcp().spec_label + "过滤"));
    b_fqgl->setEnabled(pub_.fcount != 0);
    for (QCheckBox* box : {cb_jo, cb_zh, cb_updown})
        box->setChecked(false);
    for (QRadioButton* rb : {rb_js, rb_os, rb_zs, rb_hs, rb_up, rb_down})
        rb->setEnabled(false);
    cb_rc->setChecked(false);
    QDialog::showEvent(event);
    centreonscreen(this);
}
