#include "f_main.h"

#include "f_addsj.h"
#include "f_bh.h"
#include "f_checkreward.h"
#include "f_cpstyle.h"
#include "f_fxd.h"
#include "f_fxd_zbpxz.h"
#include "f_ver_zsd.h"
#include "f_gxsjq.h"
#include "f_jgcl.h"
#include "f_moredb.h"
#include "f_searchgs.h"
#include "f_selfhns.h"
#include "f_gltj.h"
#include "f_jzset.h"
#include "f_perm_style.h"
#include "f_playsel.h"
#include "f_playway.h"
#include "f_predict.h"
#include "f_tdsh.h"
#include "f_tjq.h"
#include "f_updatefile.h"
#include "f_searchcond.h"
#include "f_xgzh.h"
#include "f_zbpx.h"
#include "f_zbpxz.h"
#include "f_zh.h"
#include "f_zhgl.h"
#include "f_set.h"
#include "u_chartsets.h"
#include "u_compression.h"
#include "u_cpstyle.h"
#include "u_elidedlabel.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_formparts.h"
#include "u_localserver.h"
#include "u_lwr.h"
#include "u_main.h"
#include "u_quitflag.h"
#include "u_userconfig.h"
#include "u_maincreate.h"
#include "u_mainmenu.h"
#include "u_property.h"
#include "u_savefault.h"
#include "u_skin.h"
#include "u_tools.h"
#include "u_mainlinks.h"
#include "u_netinfo.h"
#include "u_notice.h"
#include "u_selfdraw.h"
#include "u_startup.h"
#include "u_statefiles.h"
#include "u_vergridlib.h"
#include "u_workdm.h"
#include "u_zbcollect.h"
#include "u_zh.h"
#include "u_zbpxztxd.h"
#include "f_zbpxz.h"
#include "u_zhlink.h"
#include "f_inform.h"
#include "u_dirup.h"
#include "u_newslabel.h"
#include "u_notice.h"
#include "u_unattended.h"

#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTabWidget>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QTabBar>
#include <QVBoxLayout>

#include <iostream>
#include <utility>

#include <unistd.h>

namespace {

constexpr char filter_sst[] = "用户配置文件(*.sst)";
constexpr int minscreenwidth = 1024;

// The wait notice's texts.
constexpr char wait_config[] = "请稍候，正在配置中...";
constexpr char wait_saveconfig[] = "正保存配置...";
constexpr char wait_adddraw[] = "数据已更新好，正在配置中...";
constexpr char wait_saveset[] = "正在保存中，请稍候...";
constexpr char wait_loadset[] = "正在载入中，请稍候...";
constexpr char wait_close[] = "正在保存配置，稍后即将退出软件。";

// The pictures that could not be loaded, named in one message; their tiles are drawn plain.
std::string missingpicturesmessage(const std::vector<std::string>& missing)
{
    std::string names;
    for (const std::string& m : missing)
        names += (names.empty() ? "" : "、") + m;
    return "缺少图片文件：" + names + "。号码图块将以简单样式显示。";
}

// Whether the working draws have the counts a rebuild gives them under the settings in force
// (the kind's count on the placeholder draw, else the play way's): only such counts are a
// shape whose kept state is followed.
bool rebuiltshape(const tpublic& pub)
{
    if (pub.workdm_placeholder)
        return pub.zcount == pub.cp_zcount;
    tplaywaysite site;
    return parseplaywaysite(pub.cpdatainfo.cp[pub.cur_cpindex].str_playway_site, pub.cp_zcount + pub.cp_fcount, site)
               .empty() &&
           site.zcount == pub.zcount && site.fcount == pub.fcount;
}

// A timer as the window has it: its interval, stopped until its work starts it.
QTimer* stoppedtimer(QObject* owner, const char* name, int interval)
{
    auto* t = new QTimer(owner);
    t->setObjectName(name);
    t->setInterval(interval);
    return t;
}

} // namespace

Tf_main::Tf_main(tpublic& pub, QWidget* parent) : QMainWindow(parent), pub_(pub)
{
    setObjectName("f_main");
    setWindowTitle("ziZIz衡岳数枢");
    resize(798, 624);
    buildlayout();
    buildmenu();
    bus_.attach(tbusreceiver::f_main, [this](int32_t m) { onmessage(m); });
    // The settings page comes at the first showing; its receiver is in place before.
    bus_.attach(tbusreceiver::f_set, [this](int32_t m) {
        if (f_set)
            f_set->onmessage(m);
    });

    // FormCreate: settings, data version, number properties, kinds, the current kind's
    // draws, the working set, the plan-formula library, zone tables and cold/warm/hot settings.
    fillcreationtables(pub_);
    makeprogramfolders(pub_);
    loadstartup(pub_);
    basedmloaded_ = pub_.basedm.changes();
    workshape_ = {pub_.zcount, pub_.fcount};
    (void)loadpropertywh(pub_); // reported; the program starts without the table
    (void)loadpropertysx(pub_);
    // A missing picture leaves its strip to plain tiles; the program still starts.
    if (const std::vector<std::string> missing = loadtilestrips(pub_.exepath); !missing.empty())
        pub_.notifier->showmessage(missingpicturesmessage(missing));
    loadvergrid(pub_);
    move(0, 0);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        pub_.screenwidth = screen->size().width();
        pub_.screenheight = screen->size().height();
    }
    Timer1 = stoppedtimer(this, "Timer1", 30);
    timer_dirup = stoppedtimer(this, "timer_dirup", 60000);
    Timer_alarm = stoppedtimer(this, "Timer_alarm", 10000);
    createalarms();
    buildnews();
    hastray = QSystemTrayIcon::isSystemTrayAvailable();
    calculatorfolders = searchpath();
    notepadfolder = localsocketfolder();
    notepadowner = ::geteuid();
}

Tf_main::~Tf_main()
{
    delete f_zh; // before the page logic it shows goes
    delete f_inform; // a window of its own, shown also while this one is minimized
    freetilestrips();
}

void Tf_main::buildlayout()
{
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    PageControl1 = named(new tpagestrip(central), "PageControl1");
    PageControl1->setDocumentMode(true);
    PageControl1->setExpanding(false);
    for (const tmaintab& t : main_tabs) {
        const int i = PageControl1->addTab(QString::fromUtf8(t.caption));
        PageControl1->setTabData(i, QString::fromUtf8(t.name));
        PageControl1->setTabVisible(i, false); // hidden until its page exists
    }
    column->addWidget(PageControl1);

    Panel1 = named(new QWidget(central), "Panel1");
    Panel1->setAutoFillBackground(true);
    column->addWidget(Panel1, 1);

    p_ad = named(new QFrame(central), "p_ad");
    p_ad->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p_ad->setFixedHeight(19); // grows with the news font when the lines start
    auto* ad = new QHBoxLayout(p_ad);
    ad->setContentsMargins(4, 1, 4, 1);
    l_status_info1 = named(new tnewslabel(news1_default, p_ad), "l_status_info1");
    l_status_info2 = named(new tnewslabel(news2_default, p_ad), "l_status_info2");
    l_status_info2->setFixedSize(281, 13);
    ad->addWidget(l_status_info1, 1);
    ad->addWidget(l_status_info2);
    column->addWidget(p_ad);
    setCentralWidget(central);

    StatusBar2 = named(new QStatusBar(this), "StatusBar2");
    // Texts from the draw file and the settings: any length, cut to fit.
    l_status2_info1 = named(new telidedlabel(StatusBar2), "l_status2_info1");
    l_status2_info2 = named(new telidedlabel(StatusBar2), "l_status2_info2");
    StatusBar2->addWidget(l_status2_info1, 1);
    StatusBar2->addWidget(l_status2_info2, 1);
    setStatusBar(StatusBar2);
    l_status2_info1->installEventFilter(this);
    l_status2_info2->installEventFilter(this);
}

void Tf_main::createforms()
{
    f_playsel = new Tf_playsel(this);
    f_checkreward = new Tf_checkreward(pub_, this);
    f_xgzh = new Tf_xgzh(this);
    f_addsj = new Tf_addsj(pub_, this);
    f_gxsjq = new Tf_gxsjq(pub_, *f_addsj, *f_xgzh, this);
    f_cpstyle = new Tf_cpstyle(pub_, this);
    f_playway = new Tf_playway(pub_, this);
    f_perm_style = new Tf_perm_style(this);
    indicatorforms.create(pub_, this);
    indicatorforms.f_zbpxz->setshell(this);
    groupforms.create(pub_, indicatorforms.f_hint, this);
    zj1build(pub_.zbpxz_zj1, zj1startusing());
    chartforms.create(pub_, this);
    f_updatefile = new Tf_updatefile(pub_, this);
    f_inform = new Tf_inform(programresource(pub_.exepath, "pic/inform_form.bmp"));
    f_inform->onquickupdate = [this] { quickupdate(); };
    createbhforms();
    indicatorforms.f_zbpxz->setchartset(chartforms.f_chart_set);
    createhmtj();
}

void Tf_main::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    FormShow();
    emit firstshown();
}

// A session that ends while a box of these steps is open, or a quit signal while a step
// reads or computes, ends the start-up at the next check: what is not loaded yet must not be
// saved over the user's files.
void Tf_main::FormShow()
{
    if (ending())
        return;
    startnews();
    setWindowState(windowState() | Qt::WindowMaximized);
    createpages();
    applychartset();
    skins_ = skinfiles(pub_.exepath);
    applyskin();
    if (ending())
        return;
    {
        const twaitnotice wait(*pub_.notifier, wait_config);
        pub_.netinfo_download.clear();
        (void)loadnetinfo(pub_, 15000); // no list: nothing newer to offer
        if (!ending() && f_updatefile && !pub_.netinfo_download.empty() && f_updatefile->hasnewer() &&
            f_updatefile->exec() == QDialog::Accepted && f_updatefile->installed())
            return; // the program ends with the installed files
    }
    if (ending())
        return;
    pub_.workdm.last();
    try {
        buildlwrlists(pub_, pub_.workdm.field(0));
    } catch (const ezizerror&) {
        // The lists are rebuilt with the next draw; start-up goes on.
    }
    setenabledcommands(true);
    showtabs();
    showcpdatainfo();
    loadcontrolini();
    pub_.workdm.last();
    pub_.workdm.moveby(-12);
    if (pub_.screenwidth > 0 && pub_.screenwidth < minscreenwidth)
        pub_.notifier->showmessage("请将分辨率调至1024*768以上，否则某些页面不能完全显示");
    if (ending())
        return;
    loadsyszbcollect(pub_);
    loadselfzbcollect(pub_);
    broadcast(wm_playwaychanged);
    broadcast(wm_datachanged);
    broadcast(wm_zbsetchanged);
    settlestate();
    dockfirstpage();
    if (ending())
        return;
    loaded_ = true;
    settlerefusedsettings(pub_);
    settlerefusedkinds(pub_);
    startdirup();

    localserver_ = new tlocalserver(
        pub_.exepath,
        [this](const tlocalcmd& c, const tlocalserver::tanswernow& answer) { return onlocalcmd(c, answer); }, this);
    if (!localserver_->listen()) {
        // A program of this folder answering already is no fault; anything else means that
        // draws sent to the program would not arrive, which its user must know.
        if (const std::string why = localserver_->error(); !why.empty()) {
            std::cerr << why << "\n";
            pub_.notifier->showmessage(why + "。其他程序无法向本软件发送开奖数据。");
        }
        delete localserver_;
        localserver_ = nullptr;
    }
}

QString Tf_main::localservername() const
{
    return localserver_ ? localserver_->servername() : QString();
}

void Tf_main::showtabs()
{
    const bool ordinary = isordinaryplayway(pub_);
    for (std::size_t i = 0; i < main_tabs.size(); ++i)
        PageControl1->setTabVisible(static_cast<int>(i), pages_[i] && !(ordinary && main_tabs[i].playwayonly));
    PageControl1->updateGeometry(); // hiding tabs does not tell the layout
}

void Tf_main::n_fxdClick()
{
    showpage(3);
}

void Tf_main::n_zbpxClick()
{
    showpage(7);
}

void Tf_main::selfzbchanged()
{
    broadcast(wm_selfzbchanged);
}

void Tf_main::selfzbrowadded(int32_t zone, const std::string& line)
{
    // Zone 1 and 2 are the special zone of a kind with one or two special numbers, which
    // the page tells apart by the kind itself.
    if (pub_.zhadder) // else the page lists the tables when it is made
        pub_.zhadder->addselfzbline(zone != 0, line);
}

void Tf_main::n_moredbClick()
{
    showpage(6);
}

void Tf_main::n_searchcondClick()
{
    indicatorforms.f_searchcond->exec();
    // The search appends to the number-group page's tables; its lists follow them.
    if (f_zh) {
        f_zh->showselfzblist();
        f_zh->showfqselfzblist();
    }
    playsound("sound/mousedown.wav");
}

void Tf_main::broadcast(int32_t message)
{
    // The draws changed the working draws' counts: followed as a play-way change is, before
    // the pages hear of the draws.
    const bool follow =
        message == wm_datachanged && tshape{pub_.zcount, pub_.fcount} != workshape_ && rebuiltshape(pub_);
    if (follow)
        followshape();
    bus_.broadcast(message);
    if (message == wm_playwaychanged)
        workshape_ = {pub_.zcount, pub_.fcount};
    if (follow) {
        broadcast(wm_zbsetchanged);
        settlestate();
    }
}

void Tf_main::notifyviews(int32_t message)
{
    bus_.notifyviews(message);
}

void Tf_main::applychartset()
{
    const tchartlook look = chartlookof(pub_.cpdatainfo);
    indicatorforms.f_zbpxz->applychartset(look);
    if (f_fxd)
        f_fxd->applychartset(look);
}

bool Tf_main::canaddforselfcond() const
{
    return f_zh != nullptr;
}

void Tf_main::addforselfcond()
{
    if (f_zh)
        f_zh->addforselfcond();
}

void Tf_main::onmessage(int32_t message)
{
    if (message == wm_datachanged)
        ondatachanged();
    else if (message == wm_playwaychanged)
        onplaywaychanged();
}

void Tf_main::ondatachanged()
{
    l_status2_info1->setText(q(latestdrawtext(pub_)));
    // Before any page refreshes, whether or not alarms are switched on.
    if (!pub_.basedm.isempty()) {
        calcalarms();
        armalarmtimer();
    }
}

void Tf_main::showcpdatainfo()
{
    l_status2_info2->setText(q(cpdatainfotext(pub_)));
}

void Tf_main::playsound(const char* relative)
{
    pub_.notifier->playsound(programresource(pub_.exepath, relative));
}

void Tf_main::quickupdate()
{
    f_gxsjq->refreshgrid(); // its grid shows the draws in memory
    const twaitnotice wait(*pub_.notifier, wait_config);
    pub_.bhno = 0;
    showcpdatainfo();
    (void)rebuildworkdm(pub_); // reported; the pages keep the working set they have
    broadcast(wm_datachanged);
}

void Tf_main::ondataupdated()
{
    quickupdate();
    playsound("sound/dingdong.wav");
}

std::string Tf_main::onadddraw(const std::function<void(const std::string&)>& answer)
{
    // The sender waits for the write's outcome only: what the write has to say (a failure, a
    // backup) is said once it has its answer, and a box left open keeps no sender waiting.
    theldnotifier later(*pub_.notifier);
    std::string why;
    {
        const tnotifierswap swap(pub_.notifier, later);
        why = adddraw(pub_, adddraw_qh, adddraw_nums, adddraw_time);
    }
    if (answer)
        answer(why);
    keepreplaceddrawfile(pub_); // a copy, where no hard link kept the replaced file
    later.release(*pub_.notifier);
    const twaitnotice wait(*pub_.notifier, wait_adddraw);
    pub_.bhno = 0;
    (void)rebuildworkdm(pub_); // reported; the pages keep the working set they have
    showcpdatainfo();
    broadcast(wm_datachanged);
    playsound("sound/dingdong.wav");
    return why;
}

std::string Tf_main::onlocalcmd(const tlocalcmd& cmd, const std::function<void(const std::string&)>& answer)
{
    if (forced_)
        return localcmd_closingmsg; // "ok" now would promise a save that may not come
    if (cmd.kind == tlocalcmdkind::reload) {
        ondataupdated();
        return {};
    }
    adddraw_qh = cmd.qh;
    adddraw_nums = cmd.nums;
    adddraw_time = cmd.time;
    return onadddraw(answer);
}

void Tf_main::n_cpstyleClick()
{
    {
        const twaitnotice wait(*pub_.notifier, wait_saveconfig);
        // The new kind's files are read over memory: what the user made that cannot be
        // written now stays with its kind, and so do the draws the user was told are kept.
        const bool saved = saveconfig(pub_, rereadsaves(), cpstyle_notchanged);
        if (!savebasedmbeforereload(pub_, basedmloaded_, cpstyle_notchanged) || !saved)
            return;
    }
    // The dialog always ends with OK, its kind current. A session that ends meanwhile
    // closes it unanswered: the kind whose draws and state are loaded stays, so that the
    // close saves them under their own kind.
    cpkindloaded_ = pub_.cur_cpindex;
    f_cpstyle->exec();
    const auto loaded = static_cast<uint8_t>(std::exchange(cpkindloaded_, -1));
    if (forced_) {
        pub_.cur_cpindex = loaded;
        return;
    }
    {
        const twaitnotice wait(*pub_.notifier, wait_config);
        (void)applycpstylechange(pub_); // reported; the pages follow the kind all the same
        basedmloaded_ = pub_.basedm.changes();
        f_tdsh->loadallfa();
        broadcast(wm_playwaychanged);
        broadcast(wm_datachanged);
        broadcast(wm_zbsetchanged);
        settlestate();
        pub_.workdm.last();
        pub_.workdm.moveby(-9);
        showcpdatainfo();
    }
    setcplabels(pub_);
    f_xgzh->setnumbers(pub_.zcount, pub_.fcount, q(pub_.curcp().zh_label), q(pub_.curcp().spec_label));
}

void Tf_main::settlestate()
{
    // A list held after a failed save is still the user's, to be saved at the next change.
    settlerefusedlists(pub_);
    if (!alarmsheld_)
        alarmsettled_ = alarms.alarm_list;
    if (!libraryheld_)
        librarysettled_ = vergridtext(pub_.grid_admin);
}

void Tf_main::n_playwayClick()
{
    {
        const twaitnotice wait(*pub_.notifier, wait_saveconfig);
        if (!saveconfig(pub_, rereadsaves(), playway_notchanged))
            return; // the play way's files would be read over what only memory holds
    }
    f_playway->preset(pub_.curdatainfo().str_playway_site);
    if (f_playway->exec() != QDialog::Accepted)
        return;
    const twaitnotice wait(*pub_.notifier, wait_config);
    if (!applyplayway(pub_, f_playway->e_name->text().toStdString(), f_playway->e_site->text().toStdString()))
        return;
    broadcast(wm_playwaychanged);
    broadcast(wm_datachanged);
    broadcast(wm_zbsetchanged);
    settlestate();
    showcpdatainfo();
}

void Tf_main::n_perm_styleClick()
{
    const bool zx = pub_.curdatainfo().b_permstyle == 1;
    (zx ? f_perm_style->rb_zx : f_perm_style->rb_dx)->setChecked(true);
    if (f_perm_style->exec() != QDialog::Accepted)
        return;
    const twaitnotice wait(*pub_.notifier, wait_config);
    // The pages reload theirs at the broadcast: not over what only memory holds.
    if (!savepagestate(pub_, permstyle_notchanged))
        return;
    // Reported; the pages reload with the working set as it is.
    (void)applypermstyle(pub_, f_perm_style->rb_zx->isChecked() ? 1 : 0);
    broadcast(wm_playwaychanged);
    broadcast(wm_datachanged);
    settlestate();
}

void Tf_main::n_playselClick()
{
    {
        const twaitnotice wait(*pub_.notifier, wait_saveconfig);
        (void)savevergrid(pub_); // reported
        (void)savealarmset(); // reported
        playsound("sound/mousedown.wav");
        (void)savepagestate(pub_); // reported; nothing is read anew
    }
    f_playsel->playtype = pub_.curdatainfo().b_playsel;
    f_playsel->exec();
}

void Tf_main::n_savesetClick()
{
    // Held by a load whose way back failed: save/ is not the configuration in force.
    if (const std::string held = heldconfigrefusal(pub_); !held.empty()) {
        pub_.notifier->showmessage("用户配置保存失败：" + held);
        return;
    }
    // Without save/ the savers below would make parts of it again, and the pack would hold
    // only those: nothing is written.
    const std::string nofolder = "用户配置保存失败：文件夹" + pub_.path("save") + "不存在，或不是文件夹。";
    if (std::error_code ec; !std::filesystem::is_directory(pub_.path("save"), ec)) {
        pub_.notifier->showmessage(nofolder);
        return;
    }
    // Everything held in memory goes into save/ first: the pack is what a close would leave.
    savecontrolini();
    (void)saveconfig(pub_); // reported; the pack takes what save/ holds
    (void)savealarmset();
    savealarmcalc();
    const std::string chosen = picksavefile(*pub_.notifier, "保存用户配置", filter_sst, pub_.exepath, sstfilename);
    if (chosen.empty())
        return;
    // Without its check the save could not tell what a load takes back: nothing is written.
    if (const std::string fault = configcheckfault(pub_); !fault.empty()) {
        pub_.notifier->showmessage("用户配置保存失败：" + fault);
        return;
    }
    // Before the target is touched: a pack that could not come back whole is the user's choice.
    std::string refusednodes; // plans and schemes packed as they are that their loads refuse
    std::string checkfault;
    std::set<std::string> unreadable; // named in the question: 是 packs the rest without them
    const std::string question = unpackableconfigquestion(pub_, &refusednodes, &checkfault, &unreadable);
    if (!checkfault.empty()) {
        pub_.notifier->showmessage("用户配置保存失败：" + checkfault);
        return;
    }
    if (!question.empty() && pub_.notifier->ask(question, "保存用户配置", taskbuttons::yesnodefaultno) != tanswer::yes)
        return;
    const std::string target = sstfilename(chosen);
    int32_t result = 0;
    tsstpack pack;
    {
        const twaitnotice wait(*pub_.notifier, wait_saveset);
        result = saveuserconfig(pub_, target, &pack, &checkfault, unreadable);
    }
    // The packed file names its cause as the close's saves do; a file of save/ that could not
    // be read leaves the target untried, and is named with its cause.
    if (!checkfault.empty())
        pub_.notifier->showmessage("用户配置保存失败：" + checkfault);
    else if (result == sst_toolarge)
        pub_.notifier->showmessage(configtoolargemessage());
    else if (!pack.unread.empty() || pack.folder)
        pub_.notifier->showmessage(configunreadmessage(pack));
    else if (result == sst_nofolder) // gone since the start of the command
        pub_.notifier->showmessage(nofolder);
    else if (result != sst_packed)
        pub_.notifier->showmessage(savefaultmessage(target, "“" + target + "”"));
    else if (!refusednodes.empty())
        shownotice(*pub_.notifier, refusednodes);
}

void Tf_main::n_loadsetClick()
{
    const std::string chosen = pub_.notifier->pickfilein("载入用户配置", filter_sst, pub_.exepath, false);
    if (chosen.empty())
        return;
    tuserconfigload load;
    {
        const twaitnotice wait(*pub_.notifier, wait_loadset);
        load = loaduserconfig(pub_, chosen);
    }
    if (!load.message.empty())
        pub_.notifier->showmessage(load.message);
    if (load.result <= 0)
        return; // the unpacker left the folder as it was: there is nothing to reload
    // The pages reload at the broadcast what the reload has just read: a refused plan or
    // scheme is said once.
    tdistinctnotifier once(*pub_.notifier);
    const tnotifierswap use(pub_.notifier, once);
    reloaduserconfig(pub_);
    f_tdsh->loadallfa();
    loadcontrolini(); // else the close writes the old choices over the unpacked file
    if (f_moredb)
        f_moredb->loadstyles();
    loadalarmset();
    loadalarmcalc();
    showcpdatainfo();
    broadcast(wm_playwaychanged);
    broadcast(wm_datachanged);
    broadcast(wm_zbsetchanged);
    broadcast(wm_selfzbchanged);
    settlestate();
    settlerefusedsettings(pub_);
}

void Tf_main::n_gxsjqClick()
{
    playsound("sound/mousedown.wav");
    indicatorforms.f_zbpxz->close();
    f_gxsjq->exec(); // closing it rebuilds the working set
    const twaitnotice wait(*pub_.notifier, wait_config);
    pub_.bhno = 0;
    showcpdatainfo();
    broadcast(wm_datachanged);
}

void Tf_main::createbhforms()
{
    f_bh = new Tf_bh(pub_, [this]() -> const tfaarray* { return f_tdsh ? &f_tdsh->tdsh().fa_hmtd : nullptr; }, this);
    f_jgcl = new Tf_jgcl(pub_, this);
}

// The transform chosen in the window stays in force for every page until the draws, the
// kind or the play way change.
void Tf_main::n_sjbhClick()
{
    playsound("sound/mousedown.wav");
    f_bh->open(Panel1);
    showcpdatainfo();
    const twaitnotice wait(*pub_.notifier, wait_config);
    broadcast(wm_datachanged);
}

void Tf_main::n_gqclClick()
{
    if (jgclrefused(pub_))
        return;
    indicatorforms.f_zbpxz->close();
    playsound("sound/mousedown.wav");
    f_jgcl->open(Panel1);
    const twaitnotice wait(*pub_.notifier, wait_config);
    broadcast(wm_datachanged);
    showcpdatainfo();
}

// The pages that exist, each in its tab's slot and on its bus slot, stacked in Panel1; a
// click on a tab runs the tab's menu item.
void Tf_main::createpages()
{
    // In the order the pages are created at the first showing.
    createsetpage();
    const tindicatorforms& forms = indicatorforms;
    f_zbpx = new Tf_zbpx(pub_, {*forms.f_zbpxz, *forms.f_fzsr, *forms.f_addselfzb, *forms.f_memo}, *this, Panel1);
    pages_[7] = f_zbpx;
    bus_.attach(tbusreceiver::f_zbpx, pagehandler(7, [this](int32_t m) { f_zbpx->onmessage(m); }));
    f_fxd = new Tf_fxd(pub_, *this, indicatorforms.f_coldhotset, Panel1);
    f_fxd->setforms({indicatorforms.f_xtqz, f_zbpx, indicatorforms.f_zbpxz, indicatorforms.f_zbchoose,
                     indicatorforms.f_getchoiceextend_plus, indicatorforms.f_selectwh, chartforms.f_wz_replace,
                     chartforms.f_regularzbzhset, chartforms.f_chart_set, chartforms.f_jzset, chartforms.f_hns_save});
    // The embedded analysis window's 过滤设置, 指标代码, components and zones use the same
    // dialogs as the window every filter assistant opens.
    f_fxd->ts_zbpxz->fxd_zbpxz->setdialogs(
        {forms.f_filter_zbpxz, forms.f_zbcode, forms.f_zj1, forms.f_fqfw});
    pages_[3] = f_fxd;
    bus_.attach(tbusreceiver::f_fxd, pagehandler(3, [this](int32_t m) { f_fxd->onmessage(m); }));
    chartlinks_ = std::make_unique<tmainchartlinks>(*this);
    chartforms.uselinks(*chartlinks_);
    f_fxd->ts_ver_zsd->uselinks(*chartlinks_, chartforms);
    f_moredb = new Tf_moredb(pub_, *chartlinks_, *chartforms.f_gltj, *chartforms.f_jzset, Panel1);
    pages_[6] = f_moredb;
    bus_.attach(tbusreceiver::f_moredb, pagehandler(6, [this](int32_t m) { f_moredb->onmessage(m); }));
    f_tjq = new Tf_tjq(pub_, nullptr, Panel1);
    pages_[5] = f_tjq;
    bus_.attach(tbusreceiver::f_tjq, pagehandler(5, [this](int32_t m) {
        if (m == wm_datachanged)
            f_tjq->wm_datachanged();
        else if (m == wm_playwaychanged)
            f_tjq->wm_playwaychanged();
    }));
    createzhpage();
    f_tdsh = new Tf_tdsh(pub_, indicatorforms.f_zbchoose, Panel1);
    f_tdsh->forms = &indicatorforms;
    pages_[2] = f_tdsh;
    bus_.attach(tbusreceiver::f_tdsh, pagehandler(2, [this](int32_t m) {
        if (m == wm_datachanged)
            f_tdsh->wm_datachanged();
        else if (m == wm_playwaychanged)
            f_tdsh->wm_playwaychanged();
    }));
    statefiles_ = std::make_unique<tstatefiles>(pub_);
    f_predict = new Tf_predict(pub_, indicatorforms, Panel1);
    f_predict->zh = f_zh;
    f_predict->files = statefiles_.get();
    pages_[1] = f_predict;
    bus_.attach(tbusreceiver::f_predict, pagehandler(1, [this](int32_t m) {
        if (m == wm_datachanged)
            f_predict->wm_datachanged();
        else if (m == wm_playwaychanged)
            f_predict->wm_playwaychanged();
    }));
    f_zhgl = new Tf_zhgl(pub_, indicatorforms.f_qh, indicatorforms.f_zbchoose, groupforms, Panel1);
    f_zhgl->store = statefiles_.get();
    linksetcommands();
    pages_[0] = f_zhgl;
    bus_.attach(tbusreceiver::f_zhgl, pagehandler(0, [this](int32_t m) {
        if (m == wm_datachanged)
            f_zhgl->wm_datachanged();
        else if (m == wm_playwaychanged)
            f_zhgl->wm_playwaychanged();
    }));

    // Nothing shows until a page is docked. Each page sits in a frame that scrolls when the
    // screen is smaller than the page, so no page widens the window past the screen.
    auto* stack = new QStackedLayout(Panel1);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(new QWidget(Panel1));
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (!pages_[i])
            continue;
        auto* frame = new QScrollArea(Panel1);
        frame->setObjectName(QString("frame_") + main_tabs[i].name);
        frame->setFrameShape(QFrame::NoFrame);
        frame->setWidgetResizable(true);
        frame->setWidget(pages_[i]);
        frames_[i] = frame;
        stack->addWidget(frame);
    }
}

tbus::thandler Tf_main::pagehandler(int tab, tbus::thandler handler)
{
    // A page never shown yet answers at once: it only fills its pickers then, computing no
    // view, and what it lists is read before it shows. A page shown before and now behind
    // another would recompute what nobody sees, so it waits until it comes to the front.
    auto receiver = std::make_shared<tpagereceiver>(std::move(handler),
                                                    [this, tab] { return pageshowing(tab) || !pageopened(tab); });
    receivers_[static_cast<std::size_t>(tab)] = receiver;
    return [receiver](int32_t m) { (*receiver)(m); };
}

bool Tf_main::pageshowing(int tab) const
{
    const auto* stack = qobject_cast<QStackedLayout*>(Panel1->layout());
    QWidget* frame = frames_[static_cast<std::size_t>(tab)];
    return stack && frame && stack->currentWidget() == frame;
}

bool Tf_main::pagestale(int tab) const
{
    const auto& r = receivers_[static_cast<std::size_t>(tab)];
    return r && r->stale();
}

int64_t Tf_main::pageanswers(int tab) const
{
    const auto& r = receivers_[static_cast<std::size_t>(tab)];
    return r ? r->answered() : 0;
}

void Tf_main::n_tjqClick()
{
    showpage(5); // the forecast row stays
}

// The number-group page: its logic on the bus slot f_zh, its window told after each answer,
// and its adders open to every page.
void Tf_main::createzhpage()
{
    zhpage_ = std::make_unique<tzhpage>(pub_);
    zhviews_ = std::make_unique<tbusviews>(bus_);
    zhpage_->views = zhviews_.get();
    zhpage_->formcreate();
    f_zh = new Tf_zh(*zhpage_, indicatorforms, groupforms, Panel1);
    zhwindows_ = std::make_unique<tmainzhwindows>(*this);
    f_zh->windows = zhwindows_.get();
    pages_[4] = f_zh;
    // The page's logic answers at once (other pages add to its lists); its window waits.
    attachzhpage(bus_, *zhpage_, pagehandler(4, [this](int32_t m) {
        if (m == wm_datachanged)
            f_zh->datachanged();
        else if (m == wm_playwaychanged)
            f_zh->playwaychanged();
        else
            f_zh->zbsetchanged();
    }));
    pub_.zhadder = f_zh;
}

void Tf_main::n_zhClick()
{
    showpage(4);
}

void Tf_main::n_tdshClick()
{
    showpage(2); // drops a stale forecast row: the page appends its own for every run
}

bool Tf_main::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == p_ad)
        p_adResize();
    else if (event->type() == QEvent::Resize && watched == StatusBar2)
        StatusBar2Resize();
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == l_status2_info1) {
            quickupdate();
            return true;
        }
        if (watched == l_status2_info2) {
            pm_cpdatainfo->popup(QCursor::pos());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool Tf_main::ending() const
{
    return forced_ || quitrequested();
}

void Tf_main::forceclose()
{
    forced_ = true;
    if (localserver_)
        localserver_->close(localcmd_closingmsg); // no new senders; those waiting are refused
}

bool Tf_main::confirmclose()
{
    const tanswer answer = pub_.notifier->ask("是否退出本软件？", "关闭软件确认", taskbuttons::yesnodefaultno);
    return answer == tanswer::yes || forced_;
}

void Tf_main::closeEvent(QCloseEvent* event)
{
    if (!forced_ && !confirmclose()) {
        event->ignore();
        return;
    }
    // Before the saves: a draw taken while a box of theirs is open would be answered "ok"
    // after the draws were written, and lost.
    if (localserver_)
        localserver_->close(localcmd_closingmsg);
    if (loaded_)
        shutdown();
    freetilestrips();
    if (trayicon)
        trayicon->hide();
    closetoolwindows();
    closed_ = true;
    event->accept();
}

void Tf_main::shutdown()
{
    // Nobody reads a box once the session has ended, which may happen while a box of this
    // close is open: from then on the saves report to standard error. Any report means
    // something was not saved, whoever read it.
    if (cpkindloaded_ >= 0)
        pub_.cur_cpindex = static_cast<uint8_t>(cpkindloaded_); // the state in memory is that kind's
    tclosereports reports(*pub_.notifier, std::cerr, [this] { return forced_; });
    {
        const tnotifierswap report(pub_.notifier, reports);
        const twaitnotice wait(*pub_.notifier, wait_close);
        shutdownsaves(pub_, [this] { savecontrolini(); },
                      [this] {
                          savealarmset();
                          savealarmcalc();
                      });
        if (f_playway)
            f_playway->closesave();
        alarms = talarms{};
        // The conditions for the next start; the restore points go.
        if (zhpage_)
            zhpage_->saveexit();
    }
    unsaved_ = reports.reported() > 0;
}

// A tool window still open (频率统计器, an alarm, a formula collection ...) would keep the
// message loop and the program-folder lock alive after the main window: each goes with it.
void Tf_main::closetoolwindows()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && !w->close())
            w->hide();
}
