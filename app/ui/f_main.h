#pragma once
// The main window: its creation loads everything the pages need, its first showing sends
// the first change broadcasts, its menu holds the kind, play-way and configuration
// commands, and closing it saves the user's state.
#include "f_alarmlist.h"
#include "u_alarm.h"
#include "u_bus.h"
#include "u_fxd.h"
#include "u_chartforms.h"
#include "u_controlini.h"
#include "u_groupforms.h"
#include "u_indicatorforms.h"
#include "u_main.h"
#include "u_public.h"
#include "u_selfzbshell.h"
#include "u_searchcond.h"
#include "u_news.h"
#include "u_pagestrip.h"
#include "u_workdm.h"

#include <QMainWindow>

#include <functional>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QSystemTrayIcon;
class QTimer;
class QWidget;
class Tf_addsj;
class Tf_checkreward;
class Tf_cpstyle;
class Tf_fxd;
class Tf_moredb;
class Tf_gxsjq;
class Tf_hmtj;
class Tf_set;
class Tf_bh;
class Tf_jgcl;
class Tf_perm_style;
class Tf_playsel;
class Tf_playway;
class Tf_tdsh;
class Tf_predict;
class Tf_tjq;
class Tf_updatefile;
class Tf_xgzh;
class Tf_zbpx;
class Tf_zh;
class Tf_zhgl;
class tf_alarm;
class Tf_zntj;
class tbusviews;
class Tf_inform;
class tdirup;
class thoverlink;
struct tdirupanswer;
struct tzhpage;
class tlocalserver;
class tstatefiles;
class tmainchartlinks;
class tmainzhwindows;
struct tlocalcmd;

class Tf_main : public QMainWindow, public tselfzbshell, public tfxdhost {
    Q_OBJECT
public:
    // FormCreate: loads the settings, kinds, draws and working set of pub's program folder.
    explicit Tf_main(tpublic& pub, QWidget* parent = nullptr);
    ~Tf_main() override;

    // The dialogs, created once after the main window, in the program's order.
    void createforms();

    tpublic& pub() { return pub_; }
    tbus& bus() { return bus_; }

    // The change bus as the pages see it.
    void broadcast(int32_t message);
    void notifyviews(int32_t message) override;
    // The indicator tools changed the user's indicators: wm_selfzbchanged to everybody.
    void selfzbchanged() override;
    // A condition row a tool appended: its line to the end of the number-group page's list.
    void selfzbrowadded(int32_t zone, const std::string& line) override;
    // tfxdhost
    void applychartset() override;
    void showfxd() override { n_fxdClick(); }
    // The number-group page's 出号设置 condition dialog, for the pages made before it.
    bool canaddforselfcond() const override;
    void addforselfcond() override;

    // wm_dataupdated from outside: refresh, rebuild from the raw draws in memory, broadcast.
    void ondataupdated();
    // wm_adddraw: appends the draw held in the three texts below. Empty when appended,
    // otherwise why not; the pages are told in either case. answer gets the same as soon as
    // the write's outcome is known, before any box, wait notice, rebuild or broadcast.
    std::string onadddraw(const std::function<void(const std::string&)>& answer = {});
    std::string adddraw_time, adddraw_qh, adddraw_nums;

    // Refresh, rebuild and broadcast after the raw draws changed.
    void quickupdate();
    // The kind and play-way text of the status bar.
    void showcpdatainfo();
    // The fix/kill page's choices from and to save/control.ini.
    void loadcontrolini();
    void savecontrolini();

    // The local socket's server name; empty when another program of this folder has it.
    QString localservername() const;
    // The session ends (logout, shutdown, kill): from now on the close asks nothing and
    // counts an open closing question as 是, no command from outside is taken, and the
    // first showing, when still under way, stops before it loads more. The close itself
    // is the caller's.
    void forceclose();
    // The first showing loaded the user's state: only then has the close anything to save.
    bool loaded() const { return loaded_; }
    // The close ran; something could not be saved (told in a box, or on standard error once
    // the session has ended).
    bool closed() const { return closed_; }
    bool unsaved() const { return unsaved_; }

    // Menu and layout, by their names.
    QMenuBar* MainMenu1;
    QMenu* N1;  // 功能组件
    QAction* n_tjq;
    QAction* n_tdsh;
    QAction* n_zh;
    QMenu* N2;  // 配置管理
    QMenu* N8;  // 站点数据管理
    QMenu* N10; // 玩法及参数设置
    QAction* n_saveset;
    QAction* n_loadset;
    QAction* n_gxsjq;
    QAction* n_cpstyle;
    QAction* n_playway;
    QAction* n_perm_style;
    QAction* n_playsel;
    QAction* n_fxd; // 综合分析
    QAction* n_zbpx; // 指标管理
    QAction* n_moredb; // 更多图表
    QMenu* N_tools;    // 工具
    QAction* n_selfhns; // 设计行列式
    QAction* n_searchcond; // 极限条件搜索
    QMenu* pm_cpdatainfo;
    QAction* n_cpdatainfo_playway;
    // The rest of the menu; an item whose page or tool does not exist stays disabled.
    QMenu* N7;  // 工具, the same menu as N_tools
    QMenu* n9;  // 帮助
    QAction* n_sjbh;         // 数据变换荐杀
    QAction* n_zntj;         // 智能推荐
    QAction* n_predict;      // 预测集锦
    QAction* n_zhgl;         // 追号攻略
    QAction* n_jzcondsearch; // 极限条件搜索, the same item as n_searchcond
    QAction* n_gqcl;         // 隔期处理
    QAction* n_jsq;          // 计算器
    QAction* n_jsb;          // 记事本
    QAction* n_searchgs;     // 公式搜索
    QAction* n_pltjq;        // 频率统计器
    QAction* n_ggroll;       // 允许广告滚动
    QAction* n_changeskin;   // 改变皮肤
    QAction* n_forbiddenskin; // 精简版皮肤
    QAction* n_set;          // 参数设置
    QAction* n_help;         // 帮助主题
    QAction* N_zh_jg;        // separators the ordinary play way hides
    QAction* N_zhgl_jg;
    QAction* n_zbpx_jg;
    QAction* n_cpdatainfo_gqcl;
    QAction* n_cpdatainfo_sjbh;
    // The news line, the draw-update start and the alarm pop-up delay; each starts with the
    // part that does its work.
    QTimer* Timer1;
    QTimer* timer_dirup;
    QTimer* Timer_alarm;
    // The tray icon, from the first minimize with b_min_tray set.
    QSystemTrayIcon* trayicon = nullptr;
    // Whether the desktop shows tray icons: without one the window minimizes as usual,
    // since a hidden window could not be brought back.
    bool hastray = false;
    // Where 计算器 looks for a calculator ($PATH) and where 记事本 makes its new file: the
    // local socket's folder, which only notepadowner (the program's user) may enter.
    std::vector<std::string> calculatorfolders;
    std::string notepadfolder;
    unsigned notepadowner = 0;

    // Makes the tab whose caption is caption the active tab, without running its command.
    void selectpage(const QString& caption);
    // Whether the page of tab index was docked once: it then counts as showing, since a
    // docked page stays under the ones docked after it.
    [[nodiscard]] bool pageopened(int index) const;
    // Whether the page of tab index is the one in front, and whether it still owes its answer
    // to draws that changed while it was not (it answers when it comes to the front).
    bool pageshowing(int index) const;
    bool pagestale(int index) const;
    // How many messages the page of tab index has answered (0 without a page).
    int64_t pageanswers(int index) const;
    // The skin of i_skin_index on the window, or none.
    void applyskin();
    // The application's minimize handler while b_min_tray is set: the window goes to the tray.
    void minimizetotray();
    tpagestrip* PageControl1;
    QWidget* Panel1;
    QStatusBar* StatusBar2;
    QLabel* l_status2_info1;
    QLabel* l_status2_info2;
    QFrame* p_ad;
    QLabel* l_status_info1;
    QLabel* l_status_info2;

    Tf_playsel* f_playsel = nullptr;
    Tf_checkreward* f_checkreward = nullptr;
    Tf_xgzh* f_xgzh = nullptr;
    Tf_addsj* f_addsj = nullptr;
    Tf_gxsjq* f_gxsjq = nullptr;
    Tf_cpstyle* f_cpstyle = nullptr;
    Tf_playway* f_playway = nullptr;
    Tf_perm_style* f_perm_style = nullptr;
    Tf_updatefile* f_updatefile = nullptr; // offered at the first showing
    tindicatorforms indicatorforms; // the pickers and the wait notice
    tgroupforms groupforms;         // 交集运算, 滤除组号 and 组号格式 of the group pages
    Tf_fxd* f_fxd = nullptr; // the analysis page, docked at the first showing
    Tf_tdsh* f_tdsh = nullptr;      // the fix/kill page, created at the first showing
    Tf_predict* f_predict = nullptr; // the prediction page, likewise
    Tf_bh* f_bh = nullptr;          // 数据变换及荐杀
    Tf_jgcl* f_jgcl = nullptr;      // 隔期处理
    Tf_zntj* f_zntj = nullptr;      // 智能推荐, created at its first opening
    Tf_zbpx* f_zbpx = nullptr; // the indicator manager, docked at the first showing
    Tf_tjq* f_tjq = nullptr;        // the statistics page, created at the first showing
    tchartforms chartforms;  // the chart dialogs
    Tf_moredb* f_moredb = nullptr; // the more-charts page, docked at the first showing
    Tf_zh* f_zh = nullptr;          // the number-group page, created at the first showing
    Tf_zhgl* f_zhgl = nullptr;      // the plans page, created at the first showing
    Tf_set* f_set = nullptr;        // 设置, created first of the pages at the first showing
    Tf_hmtj* f_hmtj = nullptr;      // 频率统计器, a window of its own beside this one

    // The alarms of the current play-way shape, their history and the pop-up.
    talarms alarms;
    Tf_alarmlist* f_alarmlist = nullptr; // the list of 警报设置 on the settings page
    talarmlist keptalarms_;              // the list as the settings page opened
    tf_alarm* f_alarm = nullptr;
    // An empty path is the current shape's file. A save that fails is reported, naming the
    // file and why, as every other save is.
    void loadalarmset(const std::string& path = {});
    tsaved savealarmset(const std::string& path = {});
    void newalarmcalc();
    void loadalarmcalc();
    void savealarmcalc();
    // Evaluates the alarms on the last working draw; then the caller arms the alarm timer.
    void calcalarms();
    void armalarmtimer();
    void Timer_alarmTimer();
    // What the settings page's alarm list asks of the window.
    talarmlisthost alarmlisthost();

    // The draw-update check: the timer's handler, and the notice it shows (f_main_dirup.cpp).
    void timer_dirupTimer();
    Tf_inform* f_inform = nullptr;
    // One tick of both news lines, their state, and the hover colours of the status
    // lines (f_main_news.cpp).
    void Timer1Timer();
    tnewsstate news;
    thoverlink* status2link1 = nullptr;
    thoverlink* status2link2 = nullptr;
    thoverlink* newslink1 = nullptr;
    thoverlink* newslink2 = nullptr;

signals:
    // After the first showing's steps (FormShow) ran.
    void firstshown();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void closetoolwindows();
    // 是否退出本软件？ answered 是, or left open by the end of the session.
    [[nodiscard]] bool confirmclose();
    // The saves of shutdown; once the session has ended their reports go to standard error.
    void shutdown();
    void buildlayout();
    void buildmenu();
    void FormShow();
    void setenabledcommands(bool enabled);
    void showtabs();
    // Makes the page of tab index the one shown in Panel1 and selects its tab.
    void showpage(int index);
    void n_fxdClick();
    void n_zbpxClick();
    void n_moredbClick();
    void n_searchcondClick();
    void pagecontrol1Change(int index);
    void n_helpClick();
    void n_jsqClick();
    void n_jsbClick();
    void n_changeskinClick();
    void n_forbiddenskinClick();
    void restorefromtray();
    void n_selfhnsClick();
    void n_searchgsClick();
    // The plans page at the first showing, or until it exists the first page of the tab order.
    void dockfirstpage();
    // An item of the main menu or the status menu by its name; null when there is none.
    QAction* menuaction(const char* name) const;

    // The main window's own receiver on the bus.
    void onmessage(int32_t message);
    void ondatachanged();
    void onplaywaychanged();
    // The shape changed: the list goes to its shape's file and the new shape's list comes
    // (not while its save failed at followshape: it stays with its own shape).
    void followalarmshape();
    void createalarms();
    std::string alarmshapepath_; // the file the list in memory belongs to
    // The list as its shape's file gave it, or as last written there; the chart library as
    // its file held it after the last change (vergridtext).
    talarmlist alarmsettled_;
    std::string librarysettled_;
    // The list and the library whose save failed at followshape: kept under their own
    // shape's file, not read over, until a save writes them.
    bool alarmsheld_ = false;
    bool libraryheld_ = false;
    // What a change of kind or play way saves before it reads anything anew: the plans, the
    // schemes, the chart library and the alarms (the dialog may change the shape).
    std::vector<treloadsave> rereadsaves();
    // The working draws' counts the window and its pages last followed.
    tshape workshape_;
    // A change of the working draws' counts that no command of kind or play way brought (the
    // first draws on an empty table, the last ones removed, a draw from outside): what is kept
    // per shape is saved under its own name where it changed, then the new shape's is read
    // and the pages hear of it as of a play-way change. A list whose save fails is not read
    // over: it stays with its own shape, which is said, and the close saves it again.
    void followshape();
    // After a change's broadcasts: what the pages hold now is no one's work yet.
    void settlestate();

    void n_cpstyleClick();
    void n_playwayClick();
    void n_perm_styleClick();
    void n_playselClick();
    void n_savesetClick();
    void n_loadsetClick();
    void n_gxsjqClick();
    void n_sjbhClick();
    void createbhforms();
    void n_gqclClick();
    void n_zntjClick();
    void n_tdshClick();
    void n_tjqClick();
    void n_zhClick();
    void createpages();
    // 参数设置, 频率统计器 and the plans page's commands that open the settings on a tab.
    void createsetpage();
    void linksetcommands();
    void createhmtj();
    void n_setClick();
    void n_pltjqClick();
    void createzhpage();
    // The bus handler of the page of tab index: it answers while the page is in front or was
    // never shown, and waits otherwise (tpagereceiver).
    tbus::thandler pagehandler(int tab, tbus::thandler handler);

    std::string onlocalcmd(const tlocalcmd& cmd, const std::function<void(const std::string&)>& answer);
    // The draw-update check's start at the first showing and its answer on this thread.
    void startdirup();
    void ondirupanswer(const tdirupanswer& answer);
    bool dirupmaycheck() const;
    // The news line and the status bar's links.
    void buildnews();
    void startnews();
    void fitnewspanel();
    void p_adResize();
    void StatusBar2Resize();
    void n_ggrollClick();
    void playsound(const char* relative);
    // The session ends: told (forced_), or its signal already came.
    bool ending() const;

    tpublic& pub_;
    tbus bus_;
    tlocalserver* localserver_ = nullptr;
    bool forced_ = false;  // the session ended: nobody answers a box or question any more
    bool loaded_ = false;  // the first showing loaded everything
    bool closed_ = false;
    bool unsaved_ = false; // a save of the close reported a failure
    // While the kind dialog is open: the kind whose draws and state are loaded (the dialog
    // makes the kind it selects current at once); -1 otherwise.
    int32_t cpkindloaded_ = -1;
    // basedm's change count once its file was read: a count above it is the user's change.
    uint64_t basedmloaded_ = 0;
    // The number-group page's logic and the views it tells; its window is f_zh.
    std::unique_ptr<tzhpage> zhpage_;
    std::unique_ptr<tbusviews> zhviews_;
    bool shown_ = false;
    bool controlini_keep_ = false; // control.ini was not read: the close leaves it as it is
    tcontrolchoices controlchoices() const;
    // The docked page of each tab; a tab without its page stays hidden.
    std::array<QWidget*, 8> pages_{};
    std::array<QWidget*, 8> frames_{}; // the scrolling frame of each page in Panel1
    std::unique_ptr<tmainchartlinks> chartlinks_; // lent to the chart pages
    std::unique_ptr<tmainzhwindows> zhwindows_;   // lent to the number-group page
    std::unique_ptr<tstatefiles> statefiles_;     // the plan and scheme files, lent to their pages
    std::array<bool, 8> opened_{};     // per tab: docked once
    std::array<std::shared_ptr<tpagereceiver>, 8> receivers_{}; // per tab: its page on the bus
    std::vector<std::string> skins_;   // the style sheets i_skin_index counts into
    std::vector<QAction*> showcommands_; // enabled at the first showing when their command exists
    std::unique_ptr<tdirup> dirup_;
};
