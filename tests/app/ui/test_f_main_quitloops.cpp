// A quit signal in the middle of a long loop that lets no events run (the transform kill
// searches, 常规过滤, 批量过滤, the back-tests of 定胆杀号 and 方案组合, 复式推荐, 动态显示方案,
// the formula runs over the draws, the fill of a table) ends the loop as its 停止 would, and the
// program closes through its saves: the draw received while it ran is on disk, nothing of the
// stopped run is kept or shown. A signal in the start's load of the draw file or its build of the
// working set ends the start there, and the close writes nothing.
#include "f_bh.h"
#include "f_bh_search_set.h"
#include "f_fazh.h"
#include "f_fxd.h"
#include "f_groupfilter.h"
#include "f_moredb.h"
#include "f_predict.h"
#include "f_tdsh.h"
#include "f_ver_zsd.h"
#include "f_zbpx.h"
#include "f_zbpxz.h"
#include "f_zbzhxt.h"
#include "f_zh.h"
#include "f_zhgl.h"
#include "f_zhxtdb.h"
#include "f_zntj.h"
#include "ziz_mainwindow.h"
#include "ziz_planitem.h"
#include "ziz_zhrun.h"
#include "u_clickedit.h"
#include "u_errors.h"
#include "u_fazh.h"
#include "u_fxd.h"
#include "u_fxdchart.h"
#include "u_fxdchartpanel.h"
#include "u_main.h"
#include "u_mlszh.h"
#include "u_predict.h"
#include "u_quitflag.h"
#include "u_statefiles.h"
#include "u_verpick.h"
#include "u_xlsx.h"
#include "u_zh.h"
#include "u_zhcondforms.h"
#include "ziz_modal.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace {

void click(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}

// Ends the test process when the program has not ended long after the signal: a program that
// holds the signal would hold the test for the whole of its loop. The bound is far beyond the
// moment the program needs, also on a loaded machine under the sanitizers.
class twatchdog {
public:
    static constexpr std::chrono::seconds bound{60};
    void arm()
    {
        ended_ = false;
        thread_ = std::thread([this] {
            std::unique_lock<std::mutex> lock(m_);
            if (!cv_.wait_for(lock, bound, [this] { return ended_; })) {
                std::fprintf(stderr, "the program held the quit signal for %lld s\n",
                             static_cast<long long>(bound.count()));
                std::_Exit(1);
            }
        });
    }
    void ended()
    {
        {
            const std::lock_guard<std::mutex> lock(m_);
            ended_ = true;
        }
        cv_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }
    ~twatchdog() { ended(); }

private:
    std::thread thread_;
    std::mutex m_;
    std::condition_variable cv_;
    bool ended_ = false;
};

// The test's notes, and the signal: the first wait notice whose text holds `at` raises SIGTERM
// from inside the loop that shows it. The same notice again means that the loop went on after
// the signal: it is counted, and the loop is ended by an error so that the test ends.
class tsignalatwait final : public tnotifier {
public:
    tsignalatwait(tscriptednotifier& notes, twatchdog& watchdog) : notes_(notes), watchdog_(watchdog) {}
    std::string at;
    std::string atmessage; // a message whose text holds it raises the signal as it shows
    bool signalled = false;
    int after = 0; // notices with `at` after the signal

    // The signal now, from inside the command that is running.
    void signal()
    {
        signalled = true;
        watchdog_.arm();
        ASSERT_EQ(::raise(SIGTERM), 0);
    }
    void showmessage(const std::string& text) override
    {
        notes_.showmessage(text);
        if (!signalled && !atmessage.empty() && text.find(atmessage) != std::string::npos)
            signal();
    }
    tanswer ask(const std::string& text, const std::string& caption, taskbuttons buttons) override
    {
        return notes_.ask(text, caption, buttons);
    }
    std::string pickfile(const std::string& caption, const std::string& filter, bool forsave) override
    {
        return notes_.pickfile(caption, filter, forsave);
    }
    void opentext(const std::string& path) override { notes_.opentext(path); }
    void playsound(const std::string& path) override { notes_.playsound(path); }
    void showwait(const std::string& text) override
    {
        notes_.showwait(text);
        if (at.empty() || text.find(at) == std::string::npos)
            return;
        if (step())
            throw ezizerror("the loop went on after the quit signal");
    }
    // A step of the loop: the first raises SIGTERM; true for one after the signal (counted).
    bool step()
    {
        if (!signalled) {
            signal();
            return false;
        }
        ++after;
        return true;
    }
    // A command that never got to its loop: the program is ended all the same (the test
    // fails on signalled), so that it does not wait for a signal that never comes.
    void endanyway()
    {
        if (!signalled) {
            EXPECT_EQ(::raise(SIGTERM), 0);
        }
    }

private:
    tscriptednotifier& notes_;
    twatchdog& watchdog_;
};

class quitlooptest : public tprogramtest {
public: // the rows name the commands
    using tprogramtest::main;
    using tprogramtest::notes;
    using tprogramtest::pub;
    twatchdog watchdog;
    tsignalatwait signaller{notes, watchdog};

    // What the command's grid or memo showed before the stopped run: a stopped run shows nothing.
    std::function<std::string()> shown;
    std::string kept;
    void keep(std::function<std::string()> reader)
    {
        shown = std::move(reader);
        kept = shown();
    }
    void keep(const QAbstractItemModel* m)
    {
        keep([m] {
            std::string out;
            for (int r = 0; r < m->rowCount(); ++r)
                for (int c = 0; c < m->columnCount(); ++c)
                    out += m->index(r, c).data().toString().toStdString() + "|";
            return out + std::to_string(m->rowCount());
        });
    }

    Tf_zh& zh() { return *main().f_zh; }
    void showzh()
    {
        showpage("ts_zh");
    }
    // Groups in ascending order (the generation refuses six ordered places) and a condition
    // that some of them pass: a run that got to its end keeps them.
    void sumcondition()
    {
        pub().curdatainfo().b_permstyle = 1;
        ASSERT_TRUE(zh().page.addselfzb("和值", "z_hz", false, {100, 101, 102}));
    }

    // 功能组件 → 数据变换荐杀 → 变换荐杀 or 胆变荐杀, 参数 1 to 800 from the first draw, 确定.
    void bhsearch(bool wjjs)
    {
        signaller.at = "总进度";
        Tf_bh& bh = *main().f_bh;
        whenvisible<Tf_bh>(&bh, [wjjs](Tf_bh& w) {
            whenvisible<Tf_bh_search_set>(w.f_bh_search_set, [](Tf_bh_search_set& s) {
                s.combo_param_from->setCurrentText("1");
                s.combo_param->setCurrentText("800");
                s.combo_qsfrom->setCurrentIndex(0);
                EXPECT_TRUE(savescreenshot(s, "quitloop_bh_search_set"));
                click(s.Button1);
            });
            click(wjjs ? w.b_wjjs : w.b_zntj);
        });
        main().n_sjbh->trigger();
    }
    // 综合分析 on a play way that shows the shape tabs, tab in front.
    Tf_fxd& fxdtab(int tab)
    {
        pub().curdatainfo().str_playway_name = "其它玩法";
        main().broadcast(wm_playwaychanged);
        main().n_fxd->trigger();
        main().f_fxd->pc_redfxd->setCurrentIndex(tab);
        QApplication::processEvents();
        return *main().f_fxd;
    }
    // 综合分析 → 形态图表 (组合形态对比) on three indicators, 起始 the first draw, 更新: the
    // fill of the table.
    void zhxtdb()
    {
        Tf_zhxtdb& t = *fxdtab(tab_zhxtdb).ts_zhxtdb;
        for (int i = 0; i < 3; ++i)
            t.e_zhxtdb_zb[i]->setText(QString("z_num%1").arg(i + 1));
        click(t.b_zhxtdb_refresh);
        EXPECT_GT(t.sg_zhxtdb->model()->rowCount(), 1) << "the table fills without the signal";
        signaller.signal();
        t.cb_zhxtdb_startfrom->setCurrentIndex(0);
        click(t.b_zhxtdb_refresh);
    }
    // 综合分析 → 形态走势 on three indicators → 刷新: a formula run over the draws into the chart.
    void zbzhxt()
    {
        Tf_zbzhxt& t = *fxdtab(tab_zbzhxt).ts_zbzhxt;
        for (int i = 0; i < 3; ++i)
            t.e_zbzhxt_zb[i]->setText(QString("z_num%1").arg(i + 1));
        click(t.b_zbzhxt_refresh);
        EXPECT_FALSE(t.panel->chart->data().values.empty()) << "the chart is drawn without the signal";
        signaller.signal();
        click(t.b_zbzhxt_refresh);
    }
    // 更多图表 → 关联分析 with 指标一 → 确定, then 指标二 ticked as well → 确定: the run over the
    // draws of the second computation.
    int32_t glfxcolumns = 0; // the table's columns before the stopped run
    void glfx()
    {
        main().n_moredb->trigger();
        Tf_moredb& page = *main().f_moredb;
        page.pc_moredb->setCurrentWidget(page.ts_glfx);
        QApplication::processEvents();
        for (int k = 0; k < 2; ++k)
            page.e_glfx_zb_choice[std::size_t(k)]->setText(k == 0 ? "z_hz" : "z_kd");
        page.cb_glfx_zb[0]->setChecked(true);
        click(page.b_glfx_ok);
        glfxcolumns = page.sg_glfx->model()->columnCount();
        EXPECT_GT(page.sg_glfx->model()->rowCount(), 0) << "the table fills without the signal";
        EXPECT_TRUE(savescreenshot(page, "quitloop_moredb_glfx"));
        notes.messages.clear();
        signaller.signal();
        page.cb_glfx_zb[1]->setChecked(true);
        click(page.b_glfx_ok);
    }
    // 预测集锦 → 魔力定杀组合 → 开始 on a one-item scheme.
    int mlszhrows = 0;
    void mlszh()
    {
        tmlszh_fa fa;
        fa.name = "方案一";
        fa.count = 1;
        fa.items[0].kind = mlszh_shqm;
        fa.items[0].method = 1;
        fa.items[0].gs = "3";
        fa.items[0].qzfrom = 1;
        fa.items[0].qzto = 10;
        fa.items[0].caption = "全码";
        pub().mlszh_fa_list = {fa};
        ASSERT_EQ(savemlszhfa(pub()), tsaved::written); // where the page reads its schemes
        main().n_predict->trigger();
        main().broadcast(wm_playwaychanged); // the page reads its schemes again
        QApplication::processEvents();
        Tf_predict& page = *main().f_predict;
        page.pc_predict->setCurrentIndex(0);
        // The run before starts later than the stopped one, so a stopped run that went on to
        // its end would show more rows than are kept.
        page.cb_mlszh_qsq->setCurrentIndex(page.cb_mlszh_qsq->count() / 2);
        click(page.b_mlszh_start);
        mlszhrows = page.grid(tpredicttab::mlszh).rowcount;
        EXPECT_GT(mlszhrows, 0) << "the grid fills without the signal";
        notes.messages.clear();
        signaller.signal();
        page.cb_mlszh_qsq->setCurrentIndex(0); // runs again on the change, as 开始 does
        click(page.b_mlszh_start);
    }
    // 指标管理 → 引用指标 → 开始剖析: the analysis window opens on the indicator's values.
    int zbpxshown = 0;
    void zbpx()
    {
        main().n_zbpx->trigger();
        QApplication::processEvents();
        Tf_zbpx& page = *main().f_zbpx;
        Tf_zbpxz& window = *main().indicatorforms.f_zbpxz;
        page.rb_yyzb->setChecked(true);
        const auto start = [&](const char* code) {
            page.e_yyzb->setText(code);
            page.e_zbmm->setText(code);
            whenvisible<Tf_zbpxz>(&window, [this](Tf_zbpxz&) { ++zbpxshown; });
            click(page.b_ok);
        };
        start("z_hz");
        EXPECT_EQ(zbpxshown, 1) << "the window opens without the signal";
        notes.messages.clear();
        signaller.signal();
        start("z_kd");
    }

    // 超强组号 → 过滤.
    void filter()
    {
        signaller.at = "正在过滤中";
        showzh();
        sumcondition();
        click(zh().b_filter);
    }
    // 超强组号 → 过滤设置 → 批量过滤 over three condition files.
    void batch()
    {
        showzh();
        sumcondition();
        std::vector<std::string> files;
        for (const char* name : {"save/a.zh", "save/b.zh", "save/c.zh"}) {
            files.push_back(folder.file(name));
            ASSERT_TRUE(zh().page.savezhfile(files.back()));
        }
        signaller.at = "正在过滤中";
        whenvisible<Tf_groupfilter>(main().indicatorforms.f_groupfilter, [files](Tf_groupfilter& d) {
            d.lb_cond->clear();
            for (const std::string& f : files)
                d.lb_cond->addItem(QString::fromStdString(f));
            click(d.Button2);
        });
        QPushButton* b = zh().b_gl;
        QTest::mousePress(b, Qt::LeftButton);
        QTest::mouseRelease(b, Qt::LeftButton);
        QMenu* menu = zh().condforms->pm_gl;
        ASSERT_TRUE(menu->isVisible());
        QAction* a = menu->findChild<QAction*>("N3");
        ASSERT_TRUE(a);
        menu->close();
        a->trigger();
    }
    // 定胆杀号 → 不定位杀号 → 开始分析, 60 formulas from the first draw: the signal comes with the
    // progress of the first draw.
    void tdshstart()
    {
        showpage("ts_tdsh");
        ttdshtabui& u = main().f_tdsh->tab(ttdshtab::hmsh);
        keep(u.sg->model());
        QObject::connect(u.pb, &QProgressBar::valueChanged, u.pb, [this](int done) {
            if (done > 0)
                signaller.step();
        });
        u.cb_qsq->setCurrentIndex(0);
        u.cb_gsgs->setCurrentText("60");
        click(u.b_start);
        signaller.endanyway();
    }
    // 定胆杀号 → 方案综合 → 方案组合 → 更新.
    void fazhupdate()
    {
        showpage("ts_tdsh");
        Tf_tdsh& p = *main().f_tdsh;
        whenvisible<Tf_fazh>(p.f_fazh, [this](Tf_fazh& d) {
            d.PageControl1->setCurrentIndex(1); // evaluated from the tab's start issue
            Tf_fazh::tpage& zh = d.pages[1];
            keep(zh.sg->model());
            EXPECT_GT(zh.sg->model()->rowCount(), 1);
            signaller.at = fazh_wait;
            click(zh.refresh);
            signaller.endanyway();
        });
        p.n_fazh->trigger();
    }
    // 智能推荐 → 复式推荐 → 计算结果 from the first draw.
    void zntjduplex()
    {
        whenmodal<Tf_zntj>([this](Tf_zntj& z) {
            z.pc_zntj->setCurrentWidget(z.ts_fstj);
            z.cb_fstj_qsq->setCurrentIndex(0);
            click(z.b_fstj_js);
            keep(z.sg_fstj->model());
            EXPECT_GT(z.sg_fstj->model()->rowCount(), 1);
            signaller.at = "正在计算中";
            click(z.b_fstj_js);
            signaller.endanyway();
            if (z.isVisible())
                z.reject();
        });
        main().n_zntj->trigger();
    }
    // 追号攻略 → a plan item → 动态显示方案: every scheme of the item runs over the draws.
    void zhgldym()
    {
        setplanitem(pub().zhgl_ssjh.items[0], "计划一", "不定位胆码", 50, "13.15");
        Tf_zhgl& z = showplanitems();
        ASSERT_FALSE(z.cb_ssjh_dym->isChecked());
        keep([&z] { return z.m_ssjh->toPlainText().toStdString(); });
        EXPECT_FALSE(kept.empty());
        signaller.at = "正在计算中";
        click(z.cb_ssjh_dym);
        signaller.endanyway();
    }

    // The workbook exports, each run to its end before the one that is signalled: the
    // signal comes once the rows are written, while the writer packs the workbook.
    // 定胆杀号 → 不定位杀号 → 开始分析 of three formulas → 导出杀号数据.
    void tdshexport()
    {
        showpage("ts_tdsh");
        ttdshtabui& u = main().f_tdsh->tab(ttdshtab::hmsh);
        u.cb_qsq->setCurrentIndex(0);
        u.cb_gsgs->setCurrentText("3");
        click(u.b_start);
        EXPECT_GT(u.sg->model()->rowCount(), 1) << "the grid fills without the signal";
        click(u.b_export);
        signaller.endanyway();
    }
    // 定胆杀号 → 方案综合 → 方案组合 → 导出数据至excel, every column.
    void fazhexport()
    {
        showpage("ts_tdsh");
        Tf_tdsh& p = *main().f_tdsh;
        whenvisible<Tf_fazh>(p.f_fazh, [this](Tf_fazh& d) {
            d.PageControl1->setCurrentIndex(1);
            EXPECT_GT(d.pages[1].sg->model()->rowCount(), 1);
            notes.answers = {tanswer::yes};
            click(d.pages[1].excel);
            signaller.endanyway();
        });
        p.n_fazh->trigger();
    }
    // 综合分析 → 纵向走势 on a chart of 和值 → 导出数据至excel, every column.
    void verexport()
    {
        titem_data_info column;
        column.str_caption = "和值";
        column.str_zb = "z_hz";
        column.gridtype = gt_trend;
        column.i_qz_from = 0;
        column.i_qz_to = 27;
        Tf_ver_zsd& ver = showverchart(main(), pub(), column);
        clickverchart(ver, ver.chart().vergrid.datainfo.items[0].firstcol, 2, Qt::RightButton);
        ver.pm_ver_zsd->hide();
        notes.answers = {tanswer::yes};
        ver.excel1->trigger();
        signaller.endanyway();
    }
};

TEST_F(quitlooptest, ASignalDuringALoopThatRunsNoEventsEndsItAndTheProgramSavesTheDraws)
{
    // open runs the command and raises the signal inside it; kept, when set, looks at what
    // the stopped run left on the window.
    struct trow {
        const char* name;
        std::function<void(quitlooptest&)> open;
        std::function<void(quitlooptest&)> kept = {};
    };
    const trow rows[] = {
        {"数据变换荐杀 变换荐杀", [](quitlooptest& t) { t.bhsearch(false); }},
        {"数据变换荐杀 胆变荐杀", [](quitlooptest& t) { t.bhsearch(true); }},
        {"超强组号 过滤", [](quitlooptest& t) { t.filter(); }},
        {"超强组号 批量过滤", [](quitlooptest& t) { t.batch(); }},
        {"综合分析 组合形态对比 起始第一期", [](quitlooptest& t) { t.zhxtdb(); },
         [](quitlooptest& t) {
             EXPECT_LE(t.main().f_fxd->ts_zhxtdb->sg_zhxtdb->model()->rowCount(), 1) << "no row of the stopped fill";
         }},
        {"综合分析 形态走势 刷新", [](quitlooptest& t) { t.zbzhxt(); },
         [](quitlooptest& t) {
             EXPECT_TRUE(t.main().f_fxd->ts_zbzhxt->panel->chart->data().values.empty()) << "no point of the stopped run";
         }},
        {"定胆杀号 开始分析", [](quitlooptest& t) { t.tdshstart(); }},
        {"方案综合 方案组合 更新", [](quitlooptest& t) { t.fazhupdate(); }},
        {"智能推荐 复式推荐 计算结果", [](quitlooptest& t) { t.zntjduplex(); }},
        {"追号攻略 动态显示方案", [](quitlooptest& t) { t.zhgldym(); }},
        {"更多图表 关联分析 确定", [](quitlooptest& t) { t.glfx(); },
         [](quitlooptest& t) {
             EXPECT_EQ(t.main().f_moredb->sg_glfx->model()->columnCount(), t.glfxcolumns)
                 << "the table of the run before stays";
             EXPECT_TRUE(t.notes.messages.empty());
         }},
        {"预测集锦 魔力定杀组合 开始", [](quitlooptest& t) { t.mlszh(); },
         [](quitlooptest& t) {
             EXPECT_EQ(t.main().f_predict->grid(tpredicttab::mlszh).rowcount, t.mlszhrows)
                 << "the grid of the run before stays";
             EXPECT_TRUE(t.notes.messages.empty());
         }},
        {"指标管理 开始剖析", [](quitlooptest& t) { t.zbpx(); },
         [](quitlooptest& t) {
             EXPECT_EQ(t.zbpxshown, 1) << "the stopped run opens no window";
             EXPECT_EQ(t.pub().tofilter_zb, "z_hz");
             EXPECT_TRUE(t.notes.messages.empty());
         }},
    };
    for (const trow& r : rows) {
        SCOPED_TRACE(r.name);
        folder.write("database/basedata0.rec", drawfilebytes(2009001, 60));
        signaller.signalled = false;
        signaller.after = 0;
        signaller.at.clear();
        shown = nullptr;
        notes.messages.clear();
        program = std::make_unique<tprogram>(folder.path(), &signaller);
        QObject::connect(&main(), &Tf_main::firstshown, [this, &r] {
            // A draw received while the program runs: only the program's own close writes it.
            ASSERT_EQ(adddraw(program->pub(), "2009061", "1,2,3,4,5,6,7", ""), "");
            QTimer::singleShot(0, &main(), [this, &r] { r.open(*this); }); // in the program's loop
        });
        EXPECT_EQ(program->run(), 0);
        watchdog.ended();
        EXPECT_TRUE(signaller.signalled);
        EXPECT_EQ(signaller.after, 0) << "the loop went on after the signal";
        EXPECT_TRUE(main().closed());
        EXPECT_EQ(pub().zh_result_count, 0) << "a stopped filter run keeps nothing";
        if (r.kept)
            r.kept(*this);
        if (shown) {
            EXPECT_EQ(shown(), kept) << "a stopped run leaves what the command showed";
        }
        EXPECT_EQ(std::count(notes.messages.begin(), notes.messages.end(), equit().what()), 0)
            << "a stopped run is no fault to report";
        program.reset();
        EXPECT_NE(folder.read("database/basedata0.rec").find(drawfilebytes(2009061, 1, [](int32_t, int32_t k) { return k; })),
                  std::string::npos)
            << "the close wrote the draw received";
    }
}

// A workbook export hands its rows to a writer that packs the book in a process of its own:
// a quit signal that lands while the writer packs (here a packing that would never end)
// ends the export at once, the writer killed and the workbook's folder gone, and the program
// closes through its saves. Nothing is opened and nothing said.
TEST_F(quitlooptest, ASignalWhileAnExportPacksItsWorkbookEndsTheExportAndTheProgramSavesTheDraws)
{
    const struct {
        const char* name;
        std::function<void(quitlooptest&)> open;
    } rows[] = {
        {"定胆杀号 导出杀号数据", [](quitlooptest& t) { t.tdshexport(); }},
        {"方案综合 导出数据至excel", [](quitlooptest& t) { t.fazhexport(); }},
        {"纵向走势 导出数据至excel", [](quitlooptest& t) { t.verexport(); }},
    };
    const std::string temp = folder.file("temp");
    std::filesystem::create_directory(temp);
    const char* oldtemp = std::getenv("TMPDIR");
    const std::string keeptemp = oldtemp ? oldtemp : "";
    ::setenv("TMPDIR", temp.c_str(), 1);
    const std::function<bool(const std::string&)> opener = openworkbook;
    std::vector<std::string> opened;
    openworkbook = [&opened](const std::string& path) {
        opened.push_back(path);
        return true;
    };
    xlsx_beforeclose = [] {
        for (;;)
            ::pause();
    };
    xlsx_closing = [this] { signaller.signal(); };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        folder.write("database/basedata0.rec", drawfilebytes(2009001, 60));
        signaller.signalled = false;
        signaller.after = 0;
        signaller.at.clear();
        notes.messages.clear();
        program = std::make_unique<tprogram>(folder.path(), &signaller);
        QObject::connect(&main(), &Tf_main::firstshown, [this, &r] {
            ASSERT_EQ(adddraw(program->pub(), "2009061", "1,2,3,4,5,6,7", ""), "");
            QTimer::singleShot(0, &main(), [this, &r] { r.open(*this); });
        });
        EXPECT_EQ(program->run(), 0);
        watchdog.ended();
        EXPECT_TRUE(signaller.signalled) << "the signal came inside the packing";
        EXPECT_TRUE(main().closed());
        EXPECT_TRUE(opened.empty()) << "nothing opened";
        for (const auto& e : std::filesystem::directory_iterator(temp))
            EXPECT_FALSE(e.path().filename().string().starts_with(xlsx_folderprefix))
                << "the workbook's folder goes at the quit: " << e.path();
        for (const std::string& m : notes.messages)
            EXPECT_EQ(m.find("xlsx"), std::string::npos) << "a stopped export is no fault to report: " << m;
        program.reset();
        EXPECT_NE(folder.read("database/basedata0.rec").find(drawfilebytes(2009061, 1, [](int32_t, int32_t k) { return k; })),
                  std::string::npos)
            << "the close wrote the draw received";
    }
    xlsx_beforeclose = nullptr;
    xlsx_closing = nullptr;
    openworkbook = opener;
    if (oldtemp)
        ::setenv("TMPDIR", keeptemp.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

// The start loads the draw file and builds the working set before its first check: a signal
// while a box of the start is open (the settings file that is none of ours, shown before the
// load; the damaged draw file, shown between the load and the build) ends the start at the
// next draw. Nothing of the file stays in memory, and the close writes nothing.
TEST_F(quitlooptest, ASignalDuringTheStartsLoadOrBuildEndsTheStartThereAndWritesNothing)
{
    const std::string draws = drawfilebytes(2009001, 60);
    const struct {
        const char* name;
        std::string drawfile;
        const char* settings; // save/datainfo.ini; null: none
        const char* at;       // the message that raises the signal
    } rows[] = {
        {"the draw file's load", draws, "[other]\r\nx=1\r\n", "中没有本软件的设置"},
        {"the working set's build", draws + std::string(100, '\1'), nullptr, "已损坏"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        folder.write("database/basedata0.rec", r.drawfile);
        std::filesystem::remove(folder.file("save/datainfo.ini"));
        if (r.settings)
            folder.write("save/datainfo.ini", r.settings);
        signaller.signalled = false;
        signaller.at.clear();
        signaller.atmessage = r.at;
        program = std::make_unique<tprogram>(folder.path(), &signaller);
        EXPECT_TRUE(signaller.signalled);
        EXPECT_EQ(pub().basedm.recordcount(), 0) << "nothing of the file is kept";
        EXPECT_LE(pub().workdm.recordcount(), 1) << "the placeholder of an empty history at most";
        EXPECT_EQ(program->run(), 0);
        watchdog.ended();
        EXPECT_TRUE(main().closed());
        program.reset();
        EXPECT_EQ(folder.read("database/basedata0.rec"), r.drawfile) << "the close wrote nothing";
    }
}

} // namespace
