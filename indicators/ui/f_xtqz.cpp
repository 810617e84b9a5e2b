#include "f_xtqz.h"

#include "u_checklist.h"
#include "u_dialogparts.h"
#include "u_filterzs.h"
#include "u_formparts.h"
#include "u_namecheck.h"
#include "u_public.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tf_xtqz::Tf_xtqz(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_xtqz");
    setWindowTitle("取值");
    cb_xtqz = named(new tchecklist(this), "cb_xtqz");
    cb_xtqz->setpixelsize(16);
    cb_xtqz->setcolumns(3);
    cb_xtqz->setMinimumSize(360, 300);
    e_zbmm = named(new QLineEdit(this), "e_zbmm");
    cb_xtqz_rc = named(new QCheckBox("容错", this), "cb_xtqz_rc");
    b_ok = named(new QPushButton("确定", this), "b_ok");
    b_cancel = named(new QPushButton("返回", this), "b_cancel");
    b_allnot = named(new QPushButton("全不选", this), "b_allnot");
    b_all = named(new QPushButton("全选", this), "b_all");
    b_reverse = named(new QPushButton("反选", this), "b_reverse");
    b_glzs = named(new QPushButton("过滤助手", this), "b_glzs");
    b_glzs->hide();

    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel("指标名称", this));
    name->addWidget(e_zbmm, 1);
    name->addWidget(cb_xtqz_rc);
    auto* left = new QVBoxLayout;
    left->addWidget(cb_xtqz, 1);
    left->addLayout(name);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttoncolumn({b_all, b_allnot, b_reverse, b_glzs, b_ok, b_cancel}));

    connect(b_all, &QPushButton::clicked, this, [this] { cb_xtqz->checkall(true); });
    connect(b_allnot, &QPushButton::clicked, this, [this] { cb_xtqz->checkall(false); });
    connect(b_reverse, &QPushButton::clicked, this, [this] { cb_xtqz->invert(); });
    connect(b_glzs, &QPushButton::clicked, this, &Tf_xtqz::b_glzsClick);
    // The name becomes a condition's field in the combination file.
    connect(b_ok, &QPushButton::clicked, this, [this] {
        if (namefits(*pub_.notifier, e_zbmm->text().toStdString(), tnamefile::textfield, "条件名称"))
            accept();
    });
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_xtqz::setzbpxz(tzbpxzview* view)
{
    zbpxz_ = view;
    b_glzs->setVisible(view != nullptr);
}

void Tf_xtqz::showEvent(QShowEvent* event)
{
    cb_xtqz->checkall(false);
    cb_xtqz_rc->setChecked(false);
    QDialog::showEvent(event);
    centreonscreen(this);
}

void Tf_xtqz::b_glzsClick()
{
    if (zbpxz_)
        // An error of the series is reported before the window shows.
        (void)filterzs_formula(pub_, zbcode, zbcode + "（过滤助手）", e_zbmm->text().toStdString(), *zbpxz_);
}
