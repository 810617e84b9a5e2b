#include "u_zhresultmenu.h"

#include "f_jqys.h"
#include "f_lcfslh.h"
#include "f_printzh.h"
#include "f_qh.h"
#include "f_xgzh.h"
#include "f_zbpxz.h"
#include "f_zh.h"
#include "f_zh_gs.h"
#include "f_zq_lczh.h"
#include "u_formparts.h"
#include "u_groupforms.h"
#include "u_indicatorforms.h"
#include "u_keyclick.h"
#include "u_public.h"
#include "u_zh.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include <array>

namespace {

struct tmenuitem {
    const char* caption;
    const char* name;
    void (tzhresultmenu::*handler)();
};

// In menu order.
const std::array<tmenuitem, 18> menuitems = {{
    {"直转组", "n_dtoz", &tzhresultmenu::n_dtozClick},
    {"组转直", "n_ztod", &tzhresultmenu::n_ztodClick},
    {"复制组号", "n_copyzh", &tzhresultmenu::n_copyzhClick},
    {"保存组号", "n_savezh", &tzhresultmenu::n_savezhClick},
    {"载入组号", "n_loadzh", &tzhresultmenu::n_loadzhClick},
    {"打印组号", "n_printzh", &tzhresultmenu::n_printzhClick},
    {"组号格式", "n_zh_gs", &tzhresultmenu::n_zh_gsClick},
    {"加到预测区", "N5", &tzhresultmenu::N5Click},
    {"清除预测区", "n_clearpredict", &tzhresultmenu::n_clearpredictClick},
    {"添加组号", "N6", &tzhresultmenu::N6Click},
    {"删除组号", "N7", &tzhresultmenu::N7Click},
    {"修改组号", "n_xgzh", &tzhresultmenu::n_xgzhClick},
    {"滤除组号", "n_zq_lczh", &tzhresultmenu::n_zq_lczhClick},
    {"清空组号", "n_zq_clearzh", &tzhresultmenu::n_zq_clearzhClick},
    {"交集运算", "n_jqys", &tzhresultmenu::n_jqysClick},
    {"恢复到原始投注结果", "n_returntoysjg", &tzhresultmenu::n_returntoysjgClick},
    {"对奖", "n_zqreward", &tzhresultmenu::n_zqrewardClick},
    {"滤除复式邻号", "N_lcfslh", &tzhresultmenu::N_lcfslhClick},
}};

} // namespace

tzhresultmenu::tzhresultmenu(Tf_zh& form, const tindicatorforms& forms, const tgroupforms& groups)
    : QObject(&form), tools(form.page), form_(form), forms_(forms)
{
    setObjectName("resultmenu");
    pm_result = named(new QMenu(&form), "pm_result");
    for (const tmenuitem& m : menuitems) {
        QAction* action = pm_result->addAction(m.caption);
        action->setObjectName(m.name);
        connect(action, &QAction::triggered, this, m.handler);
    }
    f_jqys = groups.f_jqys;
    f_zq_lczh = groups.f_zq_lczh;
    f_zh_gs = groups.f_zh_gs;
    f_lcfslh = new Tf_lcfslh(&form);
    f_printzh = new Tf_printzh(&form);
    f_xgzh = new Tf_xgzh(&form);

    // 结果处理 drops the menu below itself at any mouse button; the grid offers it on a right click.
    popuponpress(form.b_result, pm_result);
    form.sg_zqresult->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(form.sg_zqresult, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pm_result->popup(form_.sg_zqresult->viewport()->mapToGlobal(at)); });
}

QAction* tzhresultmenu::item(const char* name) const
{
    return pm_result->findChild<QAction*>(name);
}

int32_t tzhresultmenu::selectedgroup() const
{
    return tools.selectedgroup(chosenrow(form_.sg_zqresult));
}

void tzhresultmenu::shown()
{
    form_.showresult();
}

void tzhresultmenu::n_dtozClick()
{
    tools.n_dtoz();
    shown();
}

void tzhresultmenu::n_ztodClick()
{
    (void)tools.n_ztod(); // refused with its message
    shown();
}

void tzhresultmenu::n_copyzhClick()
{
    QGuiApplication::clipboard()->setText(q(tools.copytext()));
}

void tzhresultmenu::n_savezhClick()
{
    (void)tools.n_savezh(); // reported
}

void tzhresultmenu::n_loadzhClick()
{
    (void)tools.n_loadzh(); // reported; the groups stay
    shown();
}

void tzhresultmenu::n_printzhClick()
{
    if (tools.islotto()) {
        if (f_printzh->exec() != QDialog::Accepted)
            return;
    } else {
        f_printzh->cb_redandred->setCurrentText("无");
    }
    tools.n_printzh(f_printzh->cb_redandred->currentText().toStdString());
}

void tzhresultmenu::n_zh_gsClick()
{
    f_zh_gs->Edit1->setText(QString::number(tools.pub.cpdatainfo.i_zh_count_per_row));
    if (f_zh_gs->exec() == QDialog::Accepted)
        (void)tools.n_zh_gs(f_zh_gs->Edit1->text().toStdString()); // refused with its message
}

void tzhresultmenu::N5Click()
{
    if (forms_.f_zbpxz)
        forms_.f_zbpxz->closeview();
    tools.n5(selectedgroup());
}

void tzhresultmenu::n_clearpredictClick()
{
    tools.n_clearpredict();
}

bool tzhresultmenu::entergroup(const char* caption, const std::string& text, std::string& typed)
{
    Tf_xgzh& d = *f_xgzh;
    d.e_zh->setInputMask(numbersmask(std::max(1, form_.page.groupsize())));
    d.setWindowTitle(caption);
    for (QWidget* w : std::initializer_list<QWidget*>{d.l_qs, d.e_qs, d.l_spec, d.e_spec})
        w->hide();
    d.l_zh->show();
    d.e_zh->show();
    d.e_zh->setText(q(text));
    const bool ok = d.exec() == QDialog::Accepted;
    typed = d.e_zh->text().toStdString();
    for (QLineEdit* e : {d.e_qs, d.e_zh, d.e_spec})
        e->clear();
    return ok;
}

void tzhresultmenu::N6Click()
{
    std::string typed;
    if (entergroup("添加组号", {}, typed))
        tools.n6(typed);
    shown();
}

void tzhresultmenu::N7Click()
{
    removechosenrow(form_.sg_zqresult, [this](int row) { return tools.n7(tools.selectedgroup(row)); },
                    [this] { shown(); });
}

void tzhresultmenu::n_xgzhClick()
{
    const int32_t g = selectedgroup();
    if (!tools.canmodify(g))
        return;
    std::string typed;
    if (entergroup("修改组号", tools.xgzhtext(g), typed))
        (void)tools.n_xgzh(g, typed); // refused with its message
    shown();
}

void tzhresultmenu::n_zq_lczhClick()
{
    if (!tools.allowedinplayway())
        return;
    f_zq_lczh->usefolder(tools.folder);
    if (f_zq_lczh->exec() != QDialog::Accepted)
        return;
    tools.n_zq_lczh(f_zq_lczh->lines());
    shown();
}

void tzhresultmenu::n_zq_clearzhClick()
{
    form_.page.n_zq_clearzhclick();
    shown();
}

void tzhresultmenu::n_jqysClick()
{
    f_jqys->usefolder(tools.folder);
    if (f_jqys->exec() != QDialog::Accepted)
        return;
    (void)tools.n_jqys(f_jqys->resultlines()); // reported
    shown();
}

void tzhresultmenu::n_returntoysjgClick()
{
    form_.page.n_returntoysjgclick();
    shown();
}

void tzhresultmenu::n_zqrewardClick()
{
    if (!forms_.f_qh || forms_.f_qh->exec() != QDialog::Accepted)
        return;
    tools.n_zqreward(forms_.f_qh->cb_qh->currentText().toStdString());
    shown();
}

void tzhresultmenu::N_lcfslhClick()
{
    if (f_lcfslh->exec() != QDialog::Accepted)
        return;
    tools.n_lcfslh(f_lcfslh->lines());
    shown();
}
