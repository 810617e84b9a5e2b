#include "f_zhsqzh.h"

#include "f_checkreward.h"
#include "f_printzh.h"
#include "f_xgzh.h"
#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_public.h"
#include "u_tablemodel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

Tf_zhsqzh::Tf_zhsqzh(tpublic& pub, Tf_xgzh& xgzh, Tf_printzh& printzh, QWidget* parent)
    : QWidget(parent), logic(pub), xgzh_(xgzh), printzh_(printzh)
{
    setObjectName("ts_sqzh");
    f_checkreward = new Tf_checkreward(pub, this);
    sg_sqzh = ticketgrid(this, "sg_sqzh", sqzhmodel, [this] { return logic.sqzh_count(); },
                         [this] { return logic.gridcols(); }, [this](int col, int row) { return logic.cell(col, row); });
    m_reward = named(new QPlainTextEdit(this), "m_reward");
    m_reward->setReadOnly(true);
    m_reward->setFixedHeight(40);
    l_sqzh_zs = named(new QLabel("投注结果：", this), "l_sqzh_zs");
    cb_sqzh_style = named(new QComboBox(this), "cb_sqzh_style");
    for (const char* style : sqzh_matchstyles)
        cb_sqzh_style->addItem(style);
    b_kszh = named(new QPushButton("开始匹配", this), "b_kszh");
    Button14 = named(new QPushButton("对奖", this), "Button14");
    b_zh_print = named(new QPushButton("打印", this), "b_zh_print");
    b_zh_jxhm = named(new QPushButton("机选组号", this), "b_zh_jxhm");
    me_zh_jxzh = named(new QLineEdit("  10", this), "me_zh_jxzh");
    me_zh_jxzh->setFixedWidth(60);
    b_sq_more = named(new QPushButton(" 更多操作", this), "b_sq_more");
    pm_sqgl = named(new QMenu(this), "pm_sqgl");
    auto* row = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{l_sqzh_zs, cb_sqzh_style, b_kszh, Button14, b_zh_print, b_zh_jxhm,
                                                       me_zh_jxzh, b_sq_more})
        row->addWidget(w);
    row->addStretch();
    auto* col = new QVBoxLayout(this);
    col->addWidget(sg_sqzh, 1);
    col->addWidget(m_reward);
    col->addLayout(row);

    connect(b_kszh, &QPushButton::clicked, this, &Tf_zhsqzh::b_kszhClick);
    connect(b_zh_jxhm, &QPushButton::clicked, this, &Tf_zhsqzh::b_zh_jxhmClick);
    connect(Button14, &QPushButton::clicked, this, &Tf_zhsqzh::Button14Click);
    connect(b_zh_print, &QPushButton::clicked, this, &Tf_zhsqzh::b_zh_printClick);
    connect(b_sq_more, &QPushButton::pressed, this,
            [this] { pm_sqgl->popup(b_sq_more->mapToGlobal(QPoint(0, b_sq_more->height()))); });
    connect(sg_sqzh, &QTableView::customContextMenuRequested, this,
            [this](const QPoint& at) { pm_sqgl->popup(sg_sqzh->viewport()->mapToGlobal(at)); });
    const auto item = [this](const char* caption, const char* name, std::function<void()> act) {
        pm_sqgl->addAction(caption, this, [this, act] {
            act();
            showtickets();
        })->setObjectName(name);
    };
    item("加到预测区", "MenuItem1", [this] { (void)logic.addpredict(ticketrow(sg_sqzh)); });
    item("清除预测区", "MenuItem2", [this] { logic.clearpredict(); });
    item("保存组号", "MenuItem4", [this] { (void)logic.n_savezh(); });
    item("载入组号", "MenuItem5", [this] { (void)logic.n_loadzh(); });
    item("添加组号", "MenuItem7", [this] { entergroup(true); });
    // Shows the tickets itself: nothing stays chosen, the next ticket current.
    pm_sqgl->addAction("删除组号", this, [this] {
        removechosenrow(sg_sqzh, [this](int row) { return logic.deletezh(row + 1); }, [this] { showtickets(); });
    })->setObjectName("MenuItem8");
    item("修改组号", "MenuItem9", [this] { entergroup(false); });
    // The label keeps its bare caption until a command rebuilds the grid.
    sqzhmodel->reload();
}

void Tf_zhsqzh::showtickets()
{
    sqzhmodel->reload();
    l_sqzh_zs->setText(q(logic.l_sqzh_zs()));
}

void Tf_zhsqzh::b_kszhClick()
{
    if (logic.b_kszhclick(cb_sqzh_style->currentText().toStdString())) // else refused with its message; the tickets stay
        showtickets();
}

void Tf_zhsqzh::b_zh_jxhmClick()
{
    if (logic.b_zh_jxhmclick(me_zh_jxzh->text().toStdString())) // else refused with its message
        showtickets();
}

void Tf_zhsqzh::Button14Click()
{
    tpublic& pub = logic.pub;
    Tf_checkreward& d = *f_checkreward;
    d.e_zh->setInputMask(numbersmask(std::max(pub.zcount, 1)));
    d.e_spec->setInputMask(numbersmask(std::max(pub.fcount, 1)));
    d.l_zh->setText(q(pub.curcp().zh_label));
    d.l_spec->setText(q(pub.curcp().spec_label));
    if (d.exec() != QDialog::Accepted)
        return;
    if (logic.button14click(d.e_zh->text().toStdString(), d.e_spec->text().toStdString()))
        m_reward->setPlainText(q(logic.m_reward));
    showtickets();
}

void Tf_zhsqzh::b_zh_printClick()
{
    if (printzh_.exec() != QDialog::Accepted)
        return;
    (void)logic.b_zh_printclick(printzh_.cb_redandred->currentText().toStdString(), // reported
                          printzh_.cb_redandblue->currentText().toStdString());
}

void Tf_zhsqzh::entergroup(bool add)
{
    const int32_t k = ticketrow(sg_sqzh);
    if (!add && !logic.canmodify(k))
        return;
    std::string zh = add ? std::string() : logic.zhtext(k), spec = add ? std::string() : logic.spectext(k);
    // The boxes keep what they hold until a ticket is taken: 添加组号 offers the last text again.
    if (!entertickets(xgzh_, add ? "添加组号" : "修改", logic.pub.zcount, logic.pub.fcount, zh, spec, true, true))
        return;
    if (add ? logic.addzh(zh, spec) : logic.modifyzh(k, zh, spec))
        for (QLineEdit* e : {xgzh_.e_qs, xgzh_.e_zh, xgzh_.e_spec})
            e->clear();
}
