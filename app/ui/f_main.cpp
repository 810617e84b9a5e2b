#include "f_main.h"

#include "f_addsj.h"
#include "f_checkreward.h"
#include "f_cpstyle.h"
#include "f_fxd.h"
#include "f_ver_zsd.h"
#include "f_gxsjq.h"
#include "f_moredb.h"
#include "f_selfhns.h"
#include "f_gltj.h"
#include "f_jzset.h"
#include "f_perm_style.h"
#include "f_playsel.h"
#include "f_playway.h"
#include "f_tdsh.h"
#include "f_tjq.h"
#include "f_searchcond.h"
#include "f_xgzh.h"
#include "f_zbpx.h"
#include "f_zh.h"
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
#include "u_mainlinks.h"
#include "u_netinfo.h"
#include "u_selfdraw.h"
#include "u_startup.h"
#include "u_vergridlib.h"
#include "u_workdm.h"
#include "u_zbcollect.h"
#include "u_zh.h"
#include "u_zhlink.h"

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
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// The program-wide wait notice arrives with the indicator tools; until then the cursor says it.
class twait {
public:
    twait() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~twait() { QApplication::restoreOverrideCursor(); }
    twait(const twait&) = delete;
    twait& operator=(const twait&) = delete;
};

// A label of the status lines: bold, underlined, in its colour, a link under the mouse.
void linkstyle(QLabel* label, const char* colour)
{
    label->setStyleSheet(QString("QLabel { color: %1; font-weight: bold; text-decoration: underline; }").arg(colour));
    label->setCursor(Qt::PointingHandCursor);
}

constexpr char filter_sst[] = "用户配置文件(*.sst)";
constexpr int minscreenwidth = 1024;

} // namespace

Tf_main::Tf_main(tpublic& pub, QWidget* parent) : QMainWindow(parent), pub_(pub)
{
    setObjectName("f_main");
    setWindowTitle("ziZIz衡岳数枢");
    resize(798, 624);
    buildlayout();
    buildmenu();
    bus_.attach(tbusreceiver::f_main, [this](int32_t m) { onmessage(m); });

    // FormCreate: settings, data version, kinds, the current kind's draws, the working set,
    // the plan-formula library, zone tables and cold/warm/hot settings.
    makeprogramfolders(pub_);
    // A missing picture leaves its strip to plain tiles.
    loadtilestrips(pub_.exepath);
    loadstartup(pub_);
    loadvergrid(pub_);
    // Seam: the number-property tables and the alarm conditions and history load here as
    // their parts arrive.
    move(0, 0);
}

Tf_main::~Tf_main()
{
    delete f_zh; // before the page logic it shows goes
    freetilestrips();
}

void Tf_main::buildlayout()
{
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    PageControl1 = named(new QTabBar(central), "PageControl1");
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
    p_ad->setFixedHeight(19);
    auto* ad = new QHBoxLayout(p_ad);
    ad->setContentsMargins(4, 0, 4, 0);
    l_status_info1 = named(new QLabel("欢迎使用本软件", p_ad), "l_status_info1");
    l_status_info2 = named(new QLabel("祝各位彩民朋友心想事成,万事如意!", p_ad), "l_status_info2");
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

void Tf_main::buildmenu()
{
    MainMenu1 = named(new QMenuBar(this), "MainMenu1");
    setMenuBar(MainMenu1);
    auto item = [this](QMenu* menu, const char* name, const char* caption, void (Tf_main::*click)()) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, click] { (this->*click)(); });
        return a;
    };
    N1 = named(MainMenu1->addMenu("功能组件"), "N1");
    n_zh = item(N1, "n_zh", "超强组号", &Tf_main::n_zhClick);
    n_tjq = item(N1, "n_tjq", "统计区", &Tf_main::n_tjqClick);
    n_tdsh = item(N1, "n_tdsh", "定胆杀号", &Tf_main::n_tdshClick);
    N2 = named(MainMenu1->addMenu("配置管理"), "N2");
    n_saveset = item(N2, "n_saveset", "保存用户配置", &Tf_main::n_savesetClick);
    n_loadset = item(N2, "n_loadset", "载入用户配置", &Tf_main::n_loadsetClick);
    N8 = named(MainMenu1->addMenu("站点数据管理"), "N8");
    n_gxsjq = item(N8, "n_gxsjq", "数据更新", &Tf_main::n_gxsjqClick);
    N10 = named(MainMenu1->addMenu("玩法及参数设置"), "N10");
    n_cpstyle = item(N10, "n_cpstyle", "彩种选择", &Tf_main::n_cpstyleClick);
    n_playway = item(N10, "n_playway", "玩法", &Tf_main::n_playwayClick);
    n_perm_style = item(N10, "n_perm_style", "排列方式", &Tf_main::n_perm_styleClick);
    N10->addSeparator();
    n_playsel = item(N10, "n_playsel", "玩法设置", &Tf_main::n_playselClick);
    n_fxd = MainMenu1->addAction("综合分析");
    n_fxd->setObjectName("n_fxd");
    connect(n_fxd, &QAction::triggered, this, [this] { n_fxdClick(); });
    n_zbpx = MainMenu1->addAction("指标管理");
    n_zbpx->setObjectName("n_zbpx");
    connect(n_zbpx, &QAction::triggered, this, [this] { n_zbpxClick(); });
    n_moredb = MainMenu1->addAction("更多图表");
    n_moredb->setObjectName("n_moredb");
    connect(n_moredb, &QAction::triggered, this, [this] { n_moredbClick(); });
    N_tools = named(MainMenu1->addMenu("工具"), "N_tools");
    n_selfhns = N_tools->addAction("设计行列式");
    n_selfhns->setObjectName("n_selfhns");
    connect(n_selfhns, &QAction::triggered, this, [this] { chartforms.f_selfhns->exec(); });
    n_searchcond = MainMenu1->addAction("极限条件搜索");
    n_searchcond->setObjectName("n_searchcond");
    connect(n_searchcond, &QAction::triggered, this, [this] { n_searchcondClick(); });

    pm_cpdatainfo = named(new QMenu(this), "pm_cpdatainfo");
    n_cpdatainfo_playway = item(pm_cpdatainfo, "n_cpdatainfo_playway", "玩法设置", &Tf_main::n_playselClick);

    // Enabled at the first showing, when every dialog exists.
    setenabledcommands(false);
}

void Tf_main::setenabledcommands(bool enabled)
{
    for (QAction* a : {n_zh, n_tjq, n_tdsh, n_saveset, n_loadset, n_gxsjq, n_cpstyle, n_playway, n_perm_style, n_playsel,
                       n_fxd, n_zbpx, n_moredb, n_selfhns, n_searchcond})
        a->setEnabled(enabled);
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
    chartforms.create(pub_, this);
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

void Tf_main::FormShow()
{
    linkstyle(l_status_info1, "blue");
    linkstyle(l_status2_info1, "blue");
    linkstyle(l_status2_info2, "maroon");
    setWindowState(windowState() | Qt::WindowMaximized);
    // Seam: the pages are created here as their parts arrive; the skin applies.
    createpages();
    applychartset();
    {
        twait wait;
        pub_.netinfo_download.clear();
        loadnetinfo(pub_, 15000);
        // Seam: the program updater offers newer files here.
    }
    pub_.workdm.last();
    try {
        buildlwrlists(pub_, pub_.workdm.field(0));
    } catch (const ezizerror&) {
        // The lists are rebuilt with the next draw; start-up goes on.
    }
    setenabledcommands(true);
    showtabs();
    showcpdatainfo();
    pub_.workdm.last();
    pub_.workdm.moveby(-12);
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->size().width() < minscreenwidth)
        pub_.notifier->showmessage("请将分辨率调至1024*768以上，否则某些页面不能完全显示");
    loadsyszbcollect(pub_);
    loadselfzbcollect(pub_);
    broadcast(wm_playwaychanged);
    broadcast(wm_datachanged);
    broadcast(wm_zbsetchanged);
    // Seam: the plans page shows here, and the draw-update timer starts.

    localserver_ = new tlocalserver(pub_.exepath, [this](const tlocalcmd& c) { return onlocalcmd(c); }, this);
    if (!localserver_->listen()) {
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

void Tf_main::showpage(int index)
{
    QWidget* frame = index >= 0 && index < static_cast<int>(frames_.size()) ? frames_[index] : nullptr;
    if (!frame)
        return;
    static_cast<QStackedLayout*>(Panel1->layout())->setCurrentWidget(frame);
    PageControl1->setCurrentIndex(index);
    playsound("sound/mousedown.wav");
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

void Tf_main::n_moredbClick()
{
    showpage(6);
}

void Tf_main::n_searchcondClick()
{
    indicatorforms.f_searchcond->exec();
    if (zhlists) {
        zhlists->showselfzblist();
        zhlists->showfqselfzblist();
    }
}

void Tf_main::broadcast(int32_t message)
{
    bus_.broadcast(message);
}

void Tf_main::notifyviews(int32_t message)
{
    bus_.notifyviews(message);
}

void Tf_main::applychartset()
{
    // The indicator analysis windows have no signal chart yet; they join here with it.
    if (f_fxd)
        f_fxd->applychartset(chartlookof(pub_.cpdatainfo));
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
    // Seam: the alarms are evaluated on the last working draw and their timer armed here.
}

void Tf_main::onplaywaychanged()
{
    showtabs();
    if (f_fxd)
        f_fxd->setkindtabs(isordinaryplayway(pub_), pub_.zcount);
    if (f_moredb)
        f_moredb->showplaywaytabs(!isordinaryplayway(pub_));
    // Seam: the menu items of the play-way pages follow the same rule as their parts arrive.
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
    twait wait;
    pub_.bhno = 0;
    showcpdatainfo();
    rebuildworkdm(pub_);
    broadcast(wm_datachanged);
}

void Tf_main::ondataupdated()
{
    quickupdate();
    playsound("sound/dingdong.wav");
}

std::string Tf_main::onadddraw()
{
    std::string why = adddraw(pub_, adddraw_qh, adddraw_nums, adddraw_time);
    twait wait;
    pub_.bhno = 0;
    rebuildworkdm(pub_);
    showcpdatainfo();
    broadcast(wm_datachanged);
    playsound("sound/dingdong.wav");
    return why;
}

std::string Tf_main::onlocalcmd(const tlocalcmd& cmd)
{
    if (cmd.kind == tlocalcmdkind::reload) {
        ondataupdated();
        return {};
    }
    adddraw_qh = cmd.qh;
    adddraw_nums = cmd.nums;
    adddraw_time = cmd.time;
    return onadddraw();
}

void Tf_main::n_cpstyleClick()
{
    {
        twait wait;
        saveconfig(pub_);
        savebasedm(pub_); // the draws of the kind being left: only shutdown would save them
    }
    // A 确定修改 on the current kind changes it even when the dialog is then cancelled.
    const std::string before = encodecpstyle(pub_.curcp(), 0);
    const bool ok = f_cpstyle->exec() == QDialog::Accepted;
    if (ok || encodecpstyle(pub_.curcp(), 0) != before) {
        twait wait;
        applycpstylechange(pub_);
        f_tdsh->loadallfa();
        broadcast(wm_playwaychanged);
        broadcast(wm_datachanged);
        broadcast(wm_zbsetchanged);
        pub_.workdm.last();
        pub_.workdm.moveby(-9);
        showcpdatainfo();
    }
    setcplabels(pub_);
    f_xgzh->setnumbers(pub_.zcount, pub_.fcount, q(pub_.curcp().zh_label), q(pub_.curcp().spec_label));
}

void Tf_main::n_playwayClick()
{
    {
        twait wait;
        saveconfig(pub_);
    }
    f_playway->preset(pub_.curdatainfo().str_playway_site);
    if (f_playway->exec() != QDialog::Accepted)
        return;
    twait wait;
    if (!applyplayway(pub_, f_playway->e_name->text().toStdString(), f_playway->e_site->text().toStdString()))
        return;
    broadcast(wm_playwaychanged);
    broadcast(wm_datachanged);
    broadcast(wm_zbsetchanged);
    showcpdatainfo();
}

void Tf_main::n_perm_styleClick()
{
    const bool zx = pub_.curdatainfo().b_permstyle == 1;
    (zx ? f_perm_style->rb_zx : f_perm_style->rb_dx)->setChecked(true);
    if (f_perm_style->exec() != QDialog::Accepted)
        return;
    twait wait;
    applypermstyle(pub_, f_perm_style->rb_zx->isChecked() ? 1 : 0);
    broadcast(wm_playwaychanged);
    broadcast(wm_datachanged);
}

void Tf_main::n_playselClick()
{
    // Seam: the alarm conditions, plans and prediction schemes of the play way are saved
    // here as their parts arrive.
    savevergrid(pub_);
    playsound("sound/mousedown.wav");
    f_playsel->playtype = pub_.curdatainfo().b_playsel;
    f_playsel->exec();
}

void Tf_main::n_savesetClick()
{
    {
        twait wait;
        saveconfig(pub_);
    }
    const std::string chosen = pub_.notifier->pickfile("保存用户配置", filter_sst, true);
    if (chosen.empty())
        return;
    int32_t result = 0;
    {
        twait wait;
        result = compressfolder(pub_.path("save"), sstfilename(chosen));
    }
    if (result != sst_packed)
        pub_.notifier->showmessage("用户配置保存失败，请检查文件能否写入。");
}

void Tf_main::n_loadsetClick()
{
    const std::string chosen = pub_.notifier->pickfile("载入用户配置", filter_sst, false);
    if (chosen.empty())
        return;
    int32_t result = 0;
    {
        twait wait;
        result = uncompressfolder(pub_.path("save"), chosen);
    }
    if (result <= 0) {
        // The unpacker leaves the folder as it was: there is nothing to reload.
        pub_.notifier->showmessage("载入用户配置失败：该文件不是用户配置文件，或已损坏。");
        return;
    }
    twait wait;
    reloaduserconfig(pub_);
    f_tdsh->loadallfa();
    // Seam: the chart library, plans and alarms reload here as their parts arrive.
    showcpdatainfo();
    broadcast(wm_playwaychanged);
    broadcast(wm_datachanged);
    broadcast(wm_zbsetchanged);
    broadcast(wm_selfzbchanged);
}

void Tf_main::n_gxsjqClick()
{
    playsound("sound/mousedown.wav");
    // Seam: the stand-alone indicator analysis window closes here once it exists.
    f_gxsjq->exec(); // closing it rebuilds the working set
    twait wait;
    pub_.bhno = 0;
    showcpdatainfo();
    broadcast(wm_datachanged);
}

// The pages that exist, each in its tab's slot and on its bus slot, stacked in Panel1; a
// click on a tab runs the tab's menu item.
void Tf_main::createpages()
{
    // In the order the pages are created at the first showing.
    const tindicatorforms& forms = indicatorforms;
    f_zbpx = new Tf_zbpx(pub_, {*forms.f_zbpxz, *forms.f_fzsr, *forms.f_addselfzb, *forms.f_memo}, *this, Panel1);
    pages_[7] = f_zbpx;
    bus_.attach(tbusreceiver::f_zbpx, [this](int32_t m) { f_zbpx->onmessage(m); });
    f_fxd = new Tf_fxd(pub_, *this, indicatorforms.f_coldhotset, Panel1);
    f_fxd->setforms({indicatorforms.f_xtqz, f_zbpx, indicatorforms.f_zbpxz, indicatorforms.f_zbchoose,
                     indicatorforms.f_getchoiceextend_plus, indicatorforms.f_selectwh, chartforms.f_wz_replace,
                     chartforms.f_regularzbzhset, chartforms.f_chart_set});
    pages_[3] = f_fxd;
    bus_.attach(tbusreceiver::f_fxd, [this](int32_t m) { f_fxd->onmessage(m); });
    chartlinks_ = std::make_unique<tmainchartlinks>(*this);
    chartforms.uselinks(*chartlinks_);
    f_fxd->ts_ver_zsd->uselinks(*chartlinks_, chartforms);
    f_moredb = new Tf_moredb(pub_, *chartlinks_, *chartforms.f_gltj, *chartforms.f_jzset, Panel1);
    pages_[6] = f_moredb;
    bus_.attach(tbusreceiver::f_moredb, [this](int32_t m) { f_moredb->onmessage(m); });
    f_tjq = new Tf_tjq(pub_, nullptr, Panel1);
    pages_[5] = f_tjq;
    bus_.attach(tbusreceiver::f_tjq, [this](int32_t m) {
        if (m == wm_datachanged)
            f_tjq->wm_datachanged();
        else if (m == wm_playwaychanged)
            f_tjq->wm_playwaychanged();
    });
    createzhpage();
    f_tdsh = new Tf_tdsh(pub_, indicatorforms.f_zbchoose, Panel1);
    f_tdsh->forms = &indicatorforms;
    pages_[2] = f_tdsh;
    bus_.attach(tbusreceiver::f_tdsh, [this](int32_t m) {
        if (m == wm_datachanged)
            f_tdsh->wm_datachanged();
        else if (m == wm_playwaychanged)
            f_tdsh->wm_playwaychanged();
    });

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
    connect(PageControl1, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == 2)
            n_tdshClick();
        else
            showpage(index);
    });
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
    f_zh = new Tf_zh(*zhpage_, indicatorforms, Panel1);
    // The analysis page's tab by its name; null while that tab does not exist yet.
    const auto fxdtab = [this](const std::string& tab) -> QWidget* {
        for (int i = 0; i < f_fxd->pc_redfxd->count(); ++i)
            if (f_fxd->pc_redfxd->widget(i)->objectName() == q(tab))
                return f_fxd->pc_redfxd->widget(i);
        return nullptr;
    };
    f_zh->windows.hasfxdtab = [fxdtab](const std::string& tab) { return fxdtab(tab) != nullptr; };
    f_zh->windows.showfxdtab = [this, fxdtab](const std::string& tab) {
        if (QWidget* w = fxdtab(tab)) {
            f_fxd->pc_redfxd->setCurrentWidget(w);
            n_fxdClick();
        }
    };
    pages_[4] = f_zh;
    attachzhpage(bus_, *zhpage_, [this](int32_t m) {
        if (m == wm_datachanged)
            f_zh->datachanged();
        else if (m == wm_playwaychanged)
            f_zh->playwaychanged();
        else
            f_zh->zbsetchanged();
    });
    pub_.zhadder = f_zh;
}

void Tf_main::n_zhClick()
{
    showpage(4);
}

void Tf_main::n_tdshClick()
{
    // The page appends its own forecast row for every run; a stale one must not stay.
    if (pub_.workdm.recordcount() > 0 && pub_.workdm.record(pub_.workdm.recordcount()).fields[0] == qh_predict)
        pub_.workdm.setrecordcount(pub_.workdm.recordcount() - 1);
    showpage(2);
}

bool Tf_main::eventFilter(QObject* watched, QEvent* event)
{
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

void Tf_main::closeEvent(QCloseEvent* event)
{
    if (pub_.notifier->ask("是否退出本软件？", "关闭软件确认", taskbuttons::yesno) != tanswer::yes) {
        event->ignore();
        return;
    }
    {
        twait wait;
        shutdownsaves(pub_);
        if (zhpage_)
            zhpage_->saveexit();
        // Seam: the other pages' own saves follow here.
    }
    if (localserver_)
        localserver_->close();
    event->accept();
}
