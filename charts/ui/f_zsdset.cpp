#include "f_zsdset.h"

#include "u_formparts.h"
#include "u_typedbox.h"
#include "u_issuemodel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr const char* ymaxitems[] = {"10",  "20",  "30",  "40",  "50",  "60",  "70",  "80",
                                     "90",  "100", "120", "150", "200", "250", "300", "350",
                                     "400", "500", "600", "700", "800", "900", "1000"};

QGroupBox* group(QWidget* parent, const char* title, std::initializer_list<QWidget*> rows)
{
    auto* box = new QGroupBox(title, parent);
    auto* column = new QVBoxLayout(box);
    for (QWidget* w : rows)
        column->addWidget(w);
    return box;
}

QWidget* inline_(QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
        row->addWidget(w);
    row->addStretch();
    return holder;
}

} // namespace

Tf_zsdset::Tf_zsdset(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_zsdset");
    setWindowTitle("图表属性设置");
    cb_web = named(new QCheckBox("网格", this), "cb_web");
    cb_mousecatch = named(new QCheckBox("鼠标跟踪", this), "cb_mousecatch");
    cb_mousecatch->hide();
    cb_signal = named(new QCheckBox("标识", this), "cb_signal");
    rb_all = named(new QRadioButton("全部记录", this), "rb_all");
    rb_show = named(new QRadioButton("当前显示的记录", this), "rb_show");
    rb_setfw = named(new QRadioButton("设定范围", this), "rb_setfw");
    cb_fxtj_from = named(new QComboBox(this), "cb_fxtj_from");
    cb_fxtj_to = named(new QComboBox(this), "cb_fxtj_to");
    issues = new tissuemodel(this);
    issues->settwodigits(true);
    useissuemodel(cb_fxtj_from, issues);
    useissuemodel(cb_fxtj_to, issues);
    rb_cgxs = named(new QRadioButton("常规显示", this), "rb_cgxs");
    rb_jcxs = named(new QRadioButton("紧凑显示", this), "rb_jcxs");
    rb_y_max = named(new QRadioButton("限制y轴最大值", this), "rb_y_max");
    cb_y_max = named(new QComboBox(this), "cb_y_max");
    typedbox(cb_y_max);
    for (const char* item : ymaxitems)
        cb_y_max->addItem(item);
    cb_y_max->setCurrentText("100");
    cb_y_max->setEnabled(false);

    // The limit's radio sits in a row of its own, so each group excludes through a button group.
    for (auto radios : {std::initializer_list<QRadioButton*>{rb_all, rb_show, rb_setfw},
                        std::initializer_list<QRadioButton*>{rb_cgxs, rb_jcxs, rb_y_max}}) {
        auto* g = new QButtonGroup(this);
        for (QRadioButton* r : radios)
            g->addButton(r);
    }
    // Checked once grouped: before, the two defaults would exclude each other.
    rb_all->setChecked(true);
    rb_cgxs->setChecked(true);
    auto* column = new QVBoxLayout(this);
    column->addWidget(group(this, "图表属性", {inline_(this, {cb_web, cb_mousecatch, cb_signal})}));
    column->addWidget(group(this, "统计范围",
                            {rb_all, rb_show, rb_setfw,
                             inline_(this, {cb_fxtj_from, new QLabel("<=统计区域<=", this), cb_fxtj_to})}));
    column->addWidget(group(this, "显示模式", {rb_cgxs, rb_jcxs, inline_(this, {rb_y_max, cb_y_max})}));
    column->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(rb_y_max, &QRadioButton::toggled, cb_y_max, &QComboBox::setEnabled);
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}
