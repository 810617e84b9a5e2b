// The main window's menus and the page commands: docking a page into Panel1, the tab strip,
// the play-way rule of the menu items, and the tools that hand over to the desktop.
#include "f_main.h"

#include "f_fxd.h"
#include "f_gxsjq.h"
#include "f_moredb.h"
#include "f_searchgs.h"
#include "f_selfhns.h"
#include "u_files.h"
#include "u_formparts.h"
#include "u_mainmenu.h"
#include "u_tools.h"
#include "u_workdm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTabBar>

#include <vector>

namespace {

// When an item may be chosen: a tool at once, a command at the first showing, when the
// pages and dialogs it opens exist.
enum class tenable { tool, atshow };

constexpr char sound_click[] = "sound/mousedown.wav";

} // namespace

void Tf_main::buildmenu()
{
    MainMenu1 = named(new QMenuBar(this), "MainMenu1");
    setMenuBar(MainMenu1);
    N1 = named(MainMenu1->addMenu("功能组件"), "N1");
    N2 = named(MainMenu1->addMenu("配置管理"), "N2");
    N7 = N_tools = named(MainMenu1->addMenu("工具"), "N7");
    N8 = named(MainMenu1->addMenu("站点数据管理"), "N8");
    N10 = named(MainMenu1->addMenu("玩法及参数设置"), "N10");
    n9 = named(MainMenu1->addMenu("帮助"), "n9");
    pm_cpdatainfo = named(new QMenu(this), "pm_cpdatainfo");

    using click = void (Tf_main::*)();
    struct titem {
        QMenu* menu;
        QAction* Tf_main::*slot; // null for a separator without a name
        const char* name;
        const char* caption; // null for a separator
        click command;       // null: a docking item
        tenable enable;
    };
    const titem items[] = {
        {N1, &Tf_main::n_zh, "n_zh", "超强组号", nullptr, tenable::atshow},
        {N1, &Tf_main::N_zh_jg, "N_zh_jg", nullptr, nullptr, tenable::atshow},
        {N1, &Tf_main::n_fxd, "n_fxd", "综合分析", nullptr, tenable::atshow},
        {N1, &Tf_main::n_moredb, "n_moredb", "更多图表", nullptr, tenable::atshow},
        {N1, &Tf_main::n_tjq, "n_tjq", "统计区", nullptr, tenable::atshow},
        {N1, &Tf_main::n_tdsh, "n_tdsh", "定胆杀号", nullptr, tenable::atshow},
        {N1, &Tf_main::n_sjbh, "n_sjbh", "数据变换荐杀", &Tf_main::n_sjbhClick, tenable::atshow},
        {N1, &Tf_main::n_zntj, "n_zntj", "智能推荐", &Tf_main::n_zntjClick, tenable::atshow},
        {N1, &Tf_main::n_predict, "n_predict", "预测集锦", nullptr, tenable::atshow},
        {N1, &Tf_main::N_zhgl_jg, "N_zhgl_jg", nullptr, nullptr, tenable::atshow},
        {N1, &Tf_main::n_zhgl, "n_zhgl", "追号攻略", nullptr, tenable::atshow},
        {N1, &Tf_main::n_jzcondsearch, "n_jzcondsearch", "极限条件搜索", &Tf_main::n_searchcondClick, tenable::atshow},
        {N2, &Tf_main::n_zbpx, "n_zbpx", "指标管理", nullptr, tenable::atshow},
        {N2, &Tf_main::n_zbpx_jg, "n_zbpx_jg", nullptr, nullptr, tenable::atshow},
        {N2, &Tf_main::n_gqcl, "n_gqcl", "隔期处理", &Tf_main::n_gqclClick, tenable::atshow},
        {N2, nullptr, "", nullptr, nullptr, tenable::atshow},
        {N2, &Tf_main::n_saveset, "n_saveset", "保存用户配置", &Tf_main::n_savesetClick, tenable::atshow},
        {N2, &Tf_main::n_loadset, "n_loadset", "载入用户配置", &Tf_main::n_loadsetClick, tenable::atshow},
        {N7, &Tf_main::n_jsq, "n_jsq", "计算器", &Tf_main::n_jsqClick, tenable::tool},
        {N7, &Tf_main::n_jsb, "n_jsb", "记事本", &Tf_main::n_jsbClick, tenable::tool},
        {N7, &Tf_main::n_pltjq, "n_pltjq", "频率统计器", &Tf_main::n_pltjqClick, tenable::atshow},
        {N7, &Tf_main::n_ggroll, "n_ggroll", "允许广告滚动", &Tf_main::n_ggrollClick, tenable::tool},
        {N7, &Tf_main::n_changeskin, "n_changeskin", "改变皮肤", &Tf_main::n_changeskinClick, tenable::tool},
        {N7, &Tf_main::n_forbiddenskin, "n_forbiddenskin", "精简版皮肤", &Tf_main::n_forbiddenskinClick, tenable::tool},
        {N7, nullptr, "", nullptr, nullptr, tenable::tool},
        {N7, &Tf_main::n_selfhns, "n_selfhns", "设计行列式", &Tf_main::n_selfhnsClick, tenable::atshow},
        {N7, &Tf_main::n_searchgs, "n_searchgs", "公式搜索", &Tf_main::n_searchgsClick, tenable::atshow},
        {N8, &Tf_main::n_gxsjq, "n_gxsjq", "数据更新", &Tf_main::n_gxsjqClick, tenable::atshow},
        {N10, &Tf_main::n_cpstyle, "n_cpstyle", "彩种选择", &Tf_main::n_cpstyleClick, tenable::atshow},
        {N10, &Tf_main::n_playway, "n_playway", "玩法", &Tf_main::n_playwayClick, tenable::atshow},
        {N10, &Tf_main::n_perm_style, "n_perm_style", "排列方式", &Tf_main::n_perm_styleClick, tenable::atshow},
        {N10, nullptr, "", nullptr, nullptr, tenable::atshow},
        {N10, &Tf_main::n_playsel, "n_playsel", "玩法设置", &Tf_main::n_playselClick, tenable::atshow},
        {N10, &Tf_main::n_set, "n_set", "参数设置", &Tf_main::n_setClick, tenable::atshow},
        {n9, &Tf_main::n_help, "n_help", "帮助主题", &Tf_main::n_helpClick, tenable::tool},
        {pm_cpdatainfo, &Tf_main::n_cpdatainfo_playway, "n_cpdatainfo_playway", "玩法设置", &Tf_main::n_playselClick,
         tenable::atshow},
        {pm_cpdatainfo, &Tf_main::n_cpdatainfo_gqcl, "n_cpdatainfo_gqcl", "隔期处理", &Tf_main::n_gqclClick,
         tenable::atshow},
        {pm_cpdatainfo, &Tf_main::n_cpdatainfo_sjbh, "n_cpdatainfo_sjbh", "数据变换", &Tf_main::n_sjbhClick,
         tenable::atshow},
    };
    for (const titem& it : items) {
        QAction* a = it.caption ? it.menu->addAction(QString::fromUtf8(it.caption)) : it.menu->addSeparator();
        a->setObjectName(it.name);
        if (it.slot)
            this->*it.slot = a;
        if (it.command) {
            connect(a, &QAction::triggered, this, [this, c = it.command] { (this->*c)(); });
        } else if (const tdockpage* dock = it.caption ? dockpageofcaption(it.caption) : nullptr) {
            connect(a, &QAction::triggered, this, [this, tab = dock->tab] { showpage(tab); });
        }
        if (it.enable == tenable::atshow && it.caption)
            showcommands_.push_back(a);
    }
    n_searchcond = n_jzcondsearch;
    n_ggroll->setCheckable(true);
    n_ggroll->setChecked(true);

    // A change of the current tab by the user (click, wheel, arrow key) runs its page's menu
    // item; selectpage and the hiding of tabs never do.
    PageControl1->userchanged = [this](int index) { pagecontrol1Change(index); };
    // Enabled at the first showing, when every dialog exists.
    setenabledcommands(false);
}

void Tf_main::setenabledcommands(bool enabled)
{
    for (QAction* a : showcommands_) {
        const tdockpage* dock = dockpageofcaption(a->text().toStdString());
        a->setEnabled(enabled && (!dock || pages_[static_cast<std::size_t>(dock->tab)]));
    }
}

QAction* Tf_main::menuaction(const char* name) const
{
    if (auto* a = MainMenu1->findChild<QAction*>(name))
        return a;
    return pm_cpdatainfo->findChild<QAction*>(name);
}

void Tf_main::onplaywaychanged()
{
    const bool ordinary = isordinaryplayway(pub_);
    followalarmshape();
    showtabs();
    for (const char* name : playway_items)
        if (QAction* a = menuaction(name))
            a->setVisible(!ordinary);
    if (f_fxd)
        f_fxd->setkindtabs(ordinary, pub_.zcount);
    if (f_moredb)
        f_moredb->showplaywaytabs(!ordinary);
}

// Docking: the page comes to the top of Panel1 and its tab becomes the active tab. The
// fix/kill, prediction and plans pages append their own forecast row, so a stale one goes.
void Tf_main::showpage(int index)
{
    const tdockpage* dock = dockpageoftab(index);
    QWidget* frame = dock ? frames_[static_cast<std::size_t>(index)] : nullptr;
    if (!frame)
        return;
    if (f_gxsjq && f_gxsjq->isVisible())
        f_gxsjq->close();
    // New draws that came while the page was away are answered while it is still hidden,
    // as they would have been at the time; then the page shows as it always does.
    if (const auto& receiver = receivers_[static_cast<std::size_t>(index)])
        receiver->flush();
    // The views that listed the dropped row (issue lists, tables) read the draws again.
    if (dock->dropsforecast && removeforecastrow(pub_))
        notifyviews(wm_datachanged);
    static_cast<QStackedLayout*>(Panel1->layout())->setCurrentWidget(frame);
    opened_[static_cast<std::size_t>(index)] = true;
    applyskin();
    selectpage(QString::fromUtf8(main_tabs[static_cast<std::size_t>(index)].caption));
    playsound(sound_click);
}

bool Tf_main::pageopened(int index) const
{
    return index >= 0 && index < static_cast<int>(opened_.size()) && opened_[static_cast<std::size_t>(index)];
}

void Tf_main::selectpage(const QString& caption)
{
    const QSignalBlocker quiet(PageControl1);
    for (int i = 0; i < PageControl1->count(); ++i)
        if (PageControl1->tabText(i) == caption)
            PageControl1->setCurrentIndex(i);
}

void Tf_main::pagecontrol1Change(int index)
{
    if (const tdockpage* dock = dockpageofcaption(PageControl1->tabText(index).toStdString()))
        if (QAction* a = menuaction(dock->item))
            a->trigger();
}

void Tf_main::dockfirstpage()
{
    for (std::size_t i = 0; i < main_tabs.size(); ++i)
        if (frames_[i] && PageControl1->isTabVisible(static_cast<int>(i))) {
            showpage(static_cast<int>(i));
            return;
        }
}

void Tf_main::n_selfhnsClick()
{
    chartforms.f_selfhns->exec();
}

void Tf_main::n_searchgsClick()
{
    indicatorforms.f_searchgs->show();
    indicatorforms.f_searchgs->raise();
}

void Tf_main::n_helpClick()
{
    playsound(sound_click);
    const std::string chm = pub_.path(help_chm);
    if (fileexists(chm))
        pub_.notifier->opentext(chm);
    else
        pub_.notifier->showmessage(help_missing);
    pub_.notifier->opentext(pub_.path(help_htm));
}

void Tf_main::n_jsqClick()
{
    playsound(sound_click);
    const std::string calculator = findcalculator(calculatorfolders);
    if (calculator.empty() || !QProcess::startDetached(q(calculator), {}))
        pub_.notifier->showmessage(calculator_missing);
}

void Tf_main::n_jsbClick()
{
    playsound(sound_click);
    std::string why;
    const std::string file = newtextfile(notepadfolder, notepadowner, why);
    if (file.empty())
        pub_.notifier->showmessage(why);
    else
        pub_.notifier->opentext(file);
}
