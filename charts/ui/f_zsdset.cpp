#include "f_zsdset.h"

#include "u_chartsets.h"
#include "u_formparts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Tf_zsdset::Tf_zsdset(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_zsdset");
    setWindowTitle("图表属性设置");
    auto* props = new QGroupBox("图表属性", this);
    cb_web = named(new QCheckBox("网格", props), "cb_web");
    cb_mousecatch = named(new QCheckBox("鼠标跟踪", props), "cb_mousecatch");
    cb_mousecatch->hide();
    cb_signal = named(new QCheckBox("标识", props), "cb_signal");
    auto* propsrow = new QHBoxLayout(props);
    propsrow->addWidget(cb_web);
    propsrow->addWidget(cb_mousecatch);
    propsrow->addWidget(cb_signal);

    auto* range = new QGroupBox("统计范围", this);
    rb_all = named(new QRadioButton("全部记录", range), "rb_all");
    rb_show = named(new QRadioButton("当前显示的记录", range), "rb_show");
    rb_setfw = named(new QRadioButton("设定范围", range), "rb_setfw");
    cb_fxtj_from = named(new QComboBox(range), "cb_fxtj_from");
    cb_fxtj_to = named(new QComboBox(range), "cb_fxtj_to");
    rb_all->setChecked(true);
    auto* rangecol = new QVBoxLayout(range);
    rangecol->addWidget(rb_all);
    rangecol->addWidget(rb_show);
    rangecol->addWidget(rb_setfw);
    auto* fw = new QHBoxLayout;
    fw->addWidget(cb_fxtj_from);
    fw->addWidget(new QLabel("<=统计区域<=", range));
    fw->addWidget(cb_fxtj_to);
    rangecol->addLayout(fw);

    auto* mode = new QGroupBox("显示模式", this);
    rb_cgxs = named(new QRadioButton("常规显示", mode), "rb_cgxs");
    rb_jcxs = named(new QRadioButton("紧凑显示", mode), "rb_jcxs");
    rb_y_max = named(new QRadioButton("限制y轴最大值", mode), "rb_y_max");
    cb_y_max = named(new QComboBox(mode), "cb_y_max");
    cb_y_max->setEditable(true);
    for (const char* item : zsdset_ymax)
        cb_y_max->addItem(QString::fromUtf8(item));
    cb_y_max->setCurrentText("100");
    cb_y_max->setEnabled(false);
    rb_cgxs->setChecked(true);
    auto* modecol = new QVBoxLayout(mode);
    modecol->addWidget(rb_cgxs);
    modecol->addWidget(rb_jcxs);
    auto* ymax = new QHBoxLayout;
    ymax->addWidget(rb_y_max);
    ymax->addWidget(cb_y_max);
    modecol->addLayout(ymax);

    auto* column = new QVBoxLayout(this);
    column->addWidget(props);
    column->addWidget(range);
    column->addWidget(mode);
    column->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(rb_y_max, &QRadioButton::clicked, this, [this] { cb_y_max->setEnabled(true); });
    connect(rb_jcxs, &QRadioButton::clicked, this, [this] { cb_y_max->setEnabled(false); });
    connect(rb_cgxs, &QRadioButton::clicked, this, [this] { cb_y_max->setEnabled(false); });
}
