#include "u_zhcondforms.h"

#include "f_adv_2mgl.h"
#include "f_adv_datastyle.h"
#include "f_adv_dwpp.h"
#include "f_adv_zypp.h"
#include "f_tjfz.h"
#include "f_zbpxz.h"
#include "f_zh.h"
#include "u_condcount.h"
#include "u_condgroup.h"
#include "u_formparts.h"
#include "u_indicatorforms.h"
#include "u_zh.h"
#include "u_zhresultmenu.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace {

QAction* item(QMenu* menu, const char* name, const char* caption)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

} // namespace

tzhcondforms::tzhcondforms(Tf_zh& zh, const tindicatorforms& forms) : QObject(&zh), zh_(zh), forms_(forms)
{
    tpublic& pub = zh.page.pub;
    f_tjfz = named(new Tf_tjfz(pub, forms, &zh), "f_tjfz");
    f_tjfz->folder = &zh.resultmenu->tools.folder; // the page's file dialogs start there
    f_adv = {named<Tf_advbase>(new Tf_adv_datastyle(pub, forms, &zh), "f_adv_datastyle"),
             named<Tf_advbase>(new Tf_adv_dwpp(pub, forms, &zh), "f_adv_dwpp"),
             named<Tf_advbase>(new Tf_adv_zypp(pub, forms, &zh), "f_adv_zypp"),
             named<Tf_advbase>(new Tf_adv_2mgl(pub, forms, &zh), "f_adv_2mgl")};
    for (Tf_advbase* d : f_adv)
        d->folder = &zh.resultmenu->tools.folder; // the page's file dialogs start there

    pm_selfzb = named(new QMenu(&zh), "pm_selfzb");
    connect(item(pm_selfzb, "n_selfzb_selectto", "所选条件打包到条件分组"), &QAction::triggered, this, [this] { pack(false); });
    connect(item(pm_selfzb, "n_selfzb_allto", "全部条件打包到条件分组"), &QAction::triggered, this, [this] { pack(true); });
    pm_selfzb->addSeparator();
    connect(item(pm_selfzb, "n_selfzb_selrc", "所选条件容错"), &QAction::triggered, this, [this] { tolerance(false, true); });
    connect(item(pm_selfzb, "n_selfzb_selnorc", "所选条件不容错"), &QAction::triggered, this,
            [this] { tolerance(false, false); });
    connect(item(pm_selfzb, "n_selfzb_allrc", "全部条件容错"), &QAction::triggered, this, [this] { tolerance(true, true); });
    connect(item(pm_selfzb, "n_selfzb_allnorc", "全部条件不容错"), &QAction::triggered, this,
            [this] { tolerance(true, false); });
    pm_selfzb->addSeparator();
    connect(item(pm_selfzb, "N27", "按滤除注数排序"), &QAction::triggered, this, &tzhcondforms::N27Click);
    connect(item(pm_selfzb, "N30", "清除"), &QAction::triggered, this, &tzhcondforms::N30Click);
    popuponpress(zh.b_selfzb_moreoper, pm_selfzb);
    connect(zh.b_addfz, &QPushButton::clicked, this, &tzhcondforms::b_addfzClick);

    pm_gl = named(new QMenu(&zh), "pm_gl");
    connect(item(pm_gl, "n_lcxd", "滤除详单"), &QAction::triggered, this, &tzhcondforms::n_lcxdClick);
    popuponpress(zh.b_gl, pm_gl);

    for (std::size_t i = 0; i < zh.advset.size(); ++i) {
        const auto row = static_cast<int32_t>(i);
        connect(zh.advset[i], &QPushButton::clicked, this, [this, row] { b_adv_set_testClick(row); });
        connect(zh.advsel[i], &QCheckBox::toggled, this, [this, row] { cb_adv_sel_testClick(row); });
    }
}

void tzhcondforms::showgroups()
{
    zh_.showselfzblist();
    zh_.PageControl2->setCurrentWidget(zh_.ts_zh_selfzb);
}

void tzhcondforms::closezbpxz()
{
    if (forms_.f_zbpxz)
        forms_.f_zbpxz->closeview();
}

std::vector<int32_t> tzhcondforms::selected() const
{
    return selectedrows(zh_.lb_selfzb);
}

void tzhcondforms::b_addfzClick()
{
    if (!zh_.page.hasroom(tzhpage::tcondtable::selfzb))
        return;
    f_tjfz->data.prepare();
    closezbpxz();
    if (f_tjfz->exec() != QDialog::Accepted)
        return;
    (void)addcondgroup(zh_.page, f_tjfz->data); // a full list is refused with its message
    showgroups();
}

void tzhcondforms::editcondgroup(int32_t row)
{
    const tselfzbnode node = zh_.page.pub.selfzb_list[static_cast<std::size_t>(row)];
    closezbpxz();
    f_tjfz->data.opengroup(node.code, node.name, node.tolerance != 0);
    if (f_tjfz->exec() != QDialog::Accepted)
        return;
    setcondgroup(zh_.page, f_tjfz->data, row);
    // Only this line changes: the others keep the wording they were added with.
    if (QListWidgetItem* line = zh_.lb_selfzb->item(row - 1))
        line->setText(q(zh_.page.lb_selfzb[static_cast<std::size_t>(row - 1)]));
    zh_.PageControl2->setCurrentWidget(zh_.ts_zh_selfzb);
}

void tzhcondforms::pack(bool all)
{
    zh_.page.pub.notifier->showmessage(
        "指标条件不管原来容错与否，加入条件分组内后都将服从本级容错。原有的条件分组不能加入新的条件分组。");
    closezbpxz();
    const std::vector<int32_t> lines = selected();
    const std::vector<int32_t> packed = packrows(zh_.page, f_tjfz->data, all ? nullptr : &lines);
    if (f_tjfz->exec() != QDialog::Accepted)
        return;
    finishpack(zh_.page, f_tjfz->data, packed);
    showgroups();
}

void tzhcondforms::tolerance(bool all, bool on)
{
    const std::vector<int32_t> lines = selected();
    setselfzbtolerance(zh_.page, all ? nullptr : &lines, on);
    zh_.showselfzblist();
}

void tzhcondforms::N27Click()
{
    sortbyremoved(zh_.page);
    zh_.showselfzblist();
}

void tzhcondforms::N30Click()
{
    tpublic& pub = zh_.page.pub;
    if (pub.notifier->ask("是否清除自定义指标条件列表中的所有条件？", "提示", taskbuttons::yesno) != tanswer::yes)
        return;
    pub.selfzb_count = 0;
    zh_.page.lb_selfzb.clear();
    zh_.lb_selfzb->clear();
}

void tzhcondforms::n_lcxdClick()
{
    (void)n_lcxd(zh_.page); // reported
}

void tzhcondforms::b_adv_set_testClick(int32_t row)
{
    tzhpage& page = zh_.page;
    if (row < 0 || row >= static_cast<int32_t>(zh_.advtext.size()))
        row = 0;
    const std::size_t r = static_cast<std::size_t>(row);
    const int32_t kind = advkindindex(page.tfuncpart[r].kind);
    if (kind < 0)
        return;
    Tf_advbase* dialog = f_adv[static_cast<std::size_t>(kind)];
    dialog->cond_text = zh_.advtext[r]->text().toStdString();
    dialog->cond_gs = page.tfuncpart[r].formula;
    if (dialog->exec() != QDialog::Accepted)
        return;
    page.advtext[r] = dialog->cond_text;
    page.tfuncpart[r].formula = dialog->cond_gs;
    zh_.advtext[r]->setText(q(dialog->cond_text));
}

void tzhcondforms::cb_adv_sel_testClick(int32_t row)
{
    if (row < 0 || row >= static_cast<int32_t>(zh_.advsel.size()))
        row = 0;
    const std::size_t r = static_cast<std::size_t>(row);
    const bool on = zh_.advsel[r]->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{zh_.advset[r], zh_.advrc[r], zh_.advtext[r]})
        w->setEnabled(on);
}
