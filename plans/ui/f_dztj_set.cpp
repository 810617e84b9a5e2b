#include "f_dztj_set.h"

#include "u_formparts.h"
#include "u_issuerange.h"
#include "u_numberedit.h"
#include "u_public.h"
#include "u_updown.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char unlimited[] = "不限定";

void fillhits(QComboBox* cb, int32_t count, const QString& text)
{
    cb->clear();
    for (int32_t i = 0; i <= count; ++i)
        cb->addItem(QString::number(i));
    cb->addItem(unlimited);
    cb->setCurrentText(text);
}

int32_t hitsof(const QComboBox* cb)
{
    return cb->currentText() == unlimited ? -1 : cb->currentText().toInt();
}

} // namespace

Tf_dztj_set::Tf_dztj_set(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_dztj_set");
    setWindowTitle("条件设置");
    range = new tissuerange(this);
    l_hmzc = new QLabel(this);
    cb_hmzc = named(new QComboBox(this), "cb_hmzc");
    l_lmzc = new QLabel(this);
    cb_lmzc = named(new QComboBox(this), "cb_lmzc");
    cb_tj_sign = named(new QComboBox(this), "cb_tj_sign");
    cb_tj_sign->addItems({">=", "<="});
    e_tj_zs = named(new QLineEdit("2", this), "e_tj_zs");
    ud_tj_zs = new tupdown(e_tj_zs, this);
    b_add = named(new QPushButton("确定", this), "b_add");
    b_delete = named(new QPushButton("取消", this), "b_delete");

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("期数范围：从", this));
    top->addWidget(range->cb_from);
    top->addWidget(new QLabel("到", this));
    top->addWidget(range->cb_to);
    top->addWidget(range->l_qs);
    auto* grid = new QGridLayout;
    grid->addWidget(l_hmzc, 0, 0);
    grid->addWidget(cb_hmzc, 0, 1);
    grid->addWidget(l_lmzc, 1, 0);
    grid->addWidget(cb_lmzc, 1, 1);
    grid->addWidget(new QLabel("符合以上条件的组号注数", this), 2, 0);
    auto* count = new QHBoxLayout;
    count->addWidget(cb_tj_sign);
    count->addWidget(e_tj_zs);
    count->addWidget(ud_tj_zs);
    count->addWidget(new QLabel("注", this));
    grid->addLayout(count, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b_add);
    buttons->addWidget(b_delete);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    connect(b_add, &QPushButton::clicked, this, &Tf_dztj_set::addclick);
    connect(b_delete, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_dztj_set::showEvent(QShowEvent* event)
{
    range->fill(pub_, from_, to_);
    const tcpstyle& cp = pub_.cpstylelist[pub_.cur_cpindex];
    l_hmzc->setText(q("中出" + cp.zh_label));
    l_lmzc->setText(q(cp.spec_label + "中出"));
    if (cb_hmzc->count() != pub_.zcount + 2)
        fillhits(cb_hmzc, pub_.zcount, "3");
    if (cb_lmzc->count() != pub_.fcount + 2)
        fillhits(cb_lmzc, pub_.fcount, unlimited);
    l_lmzc->setVisible(pub_.fcount > 0);
    cb_lmzc->setVisible(pub_.fcount > 0);
    QDialog::showEvent(event);
}

void Tf_dztj_set::addclick()
{
    if (!editnumber(e_tj_zs, *pub_.notifier))
        return;
    from_ = range->from();
    to_ = range->to();
    accept();
}

tdztj_cond Tf_dztj_set::condition() const
{
    tdztj_cond c;
    c.from = range->from();
    c.to = range->to();
    c.qs = range->count();
    c.zhits = hitsof(cb_hmzc);
    c.fhits = pub_.fcount > 0 ? hitsof(cb_lmzc) : -1;
    c.sign = cb_tj_sign->currentText() == ">=" ? 0 : 1;
    c.count = e_tj_zs->text().toInt();
    return c;
}
