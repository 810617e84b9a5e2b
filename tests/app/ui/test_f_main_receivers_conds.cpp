// Condition hand-overs into the number-group page judged by what its filters then do, in the
// real main window: each sender's control is worked as the user does, then the receiving run
// (常规过滤 over 出号设置, 尾号设置 and 自定义指标; 蓝号过滤's and 副区过滤's 开始过滤 over
// their 自定义指标) keeps exactly the groups the handed condition allows.
#include "f_chset_jsb.h"
#include "f_fazh.h"
#include "f_filter_zbpxz.h"
#include "f_fxd.h"
#include "f_fxd_zbpxz.h"
#include "f_getchoiceextend_plus.h"
#include "f_main.h"
#include "f_selfcond.h"
#include "f_tdsh.h"
#include "f_ver_zsd.h"
#include "f_wsset.h"
#include "f_xhq_to_gl.h"
#include "f_xtqz.h"
#include "f_zbpxz.h"
#include "f_zbzhfx.h"
#include "f_zbzhxt.h"
#include "f_zbzs.h"
#include "f_zh.h"
#include "f_zhfqgl.h"
#include "f_zhgl.h"
#include "f_zhlhgl.h"
#include "f_zhxtdb.h"
#include "f_zntj.h"
#include "u_bus.h"
#include "u_checklist.h"
#include "u_clickedit.h"
#include "u_files.h"
#include "u_gridadmin.h"
#include "u_program.h"
#include "u_statefiles.h"
#include "u_vergrid.h"
#include "u_zbcollect.h"
#include "u_zntj.h"
#include "ziz_mainwindow.h"
#include "ziz_planitem.h"
#include "ziz_modal.h"
#include "ziz_teststate.h"
#include "ziz_zhrun.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace {

using tgroup = std::vector<int32_t>;

int32_t hits(const tgroup& g, std::initializer_list<int32_t> numbers)
{
    return static_cast<int32_t>(std::count_if(g.begin(), g.end(), [&](int32_t n) {
        return std::find(numbers.begin(), numbers.end(), n) != numbers.end();
    }));
}

int32_t sum(const tgroup& g) { return std::accumulate(g.begin(), g.end(), 0); }

// What the program's pages share: the main window on a program folder of its own.
class tcondprogram : public tprogramtest {
public:
    using tprogramtest::folder;
    using tprogramtest::main;
    using tprogramtest::notes;
    using tprogramtest::pub;
    using tprogramtest::showpage;
    using tprogramtest::threeoften;

    Tf_zh& zh() { return *main().f_zh; }

    // 自定义杀 on 和值 over 6..12 with one formula killing 9, loaded from its file as the user
    // does, and back-tested.
    void sumcustomkill()
    {
        const std::string file = folder.file("sum.scs");
        ASSERT_TRUE(savetextlines(file, {"z_hz", "和值", "6", "12", "9"}));
        main().n_tdsh->trigger();
        Tf_tdsh& page = *main().f_tdsh;
        ttdshtabui& u = page.tab(ttdshtab::selfsh);
        page.pc_tdsh->setCurrentWidget(u.sheet);
        u.cb_gsgs->setCurrentIndex(0);
        u.cb_qsq->setCurrentIndex(0);
        QApplication::processEvents();
        notes.files = {file};
        page.b_selfsh_load->click();
        QApplication::processEvents();
        ASSERT_EQ(page.e_selfsh_zb_caption->text(), "和值");
        ASSERT_TRUE(u.b_convtocond->isEnabled());
    }
    // 方案综合 of the tab in front, act run in it (then closed).
    void fazh(std::function<void(Tf_fazh&)> act)
    {
        whenmodal<Tf_fazh>([act](Tf_fazh& d) {
            act(d);
            d.reject();
        });
        main().f_tdsh->n_fazh->trigger();
    }
    // 形态及常用指标荐杀 on 常用指标及定位杀 with 和值 (values 6..24 over the draws) and one
    // formula killing 9, back-tested from its first issue.
    void sumkill()
    {
        main().n_tdsh->trigger();
        Tf_tdsh& page = *main().f_tdsh;
        ttdshtabui& u = page.tab(ttdshtab::xtjs);
        page.pc_tdsh->setCurrentWidget(u.sheet);
        QApplication::processEvents();
        page.combo_xtjs_zb->addItem("和值 z_hz"); // as the saved list of the page's indicators gives it
        page.combo_xtjs_zb->setCurrentIndex(page.combo_xtjs_zb->count() - 1);
        page.rb_xtjs.back()->click();
        QApplication::processEvents();
        page.tdsh().fa(ttdshtab::xtjs).line(1, 1) = "9";
        u.cb_gsgs->setCurrentIndex(0);
        u.cb_qsq->setCurrentIndex(0);
        u.b_start->click();
        QApplication::processEvents();
        ASSERT_TRUE(page.n_yctogl->isEnabled());
    }
    // 追号攻略's first plan item of type over these draws; then its 预测转至过滤.
    void planforecast(const char* type)
    {
        setplanitem(pub().zhgl_ssjh.items[0], "计划一", type, 8, "13.15");
        showplanitems().b_cond->click();
    }
    // The system indicators hold one indicator alone (和值 unless told).
    void sumindicator(const char* code = "z_hz", const char* name = "和值")
    {
        tzbcollect_node group;
        group.zb_group = "常用指标";
        group.add(code, name);
        pub().zbcollect.sysgroups = {group};
        pub().zbcollect.syscount = 1;
    }
    // 指标走势 with the indicator selected in its tree; then its menu's item.
    void zbzsmenu(QAction* Tf_zbzs::*item, const char* code = "z_hz", const char* name = "和值")
    {
        sumindicator(code, name);
        main().n_fxd->trigger();
        Tf_zbzs& tab = *main().f_fxd->ts_zbzs;
        main().f_fxd->pc_redfxd->setCurrentWidget(&tab);
        tab.fill_tv_zbzs();
        QApplication::processEvents();
        const QList<QTreeWidgetItem*> found = tab.tv_zbzs->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        tab.tv_zbzs->setCurrentItem(found[0]);
        QApplication::processEvents();
        (tab.*item)->trigger();
    }
    // The value picker answered with values ticked.
    static void pickvalues(std::vector<int32_t> values)
    {
        whenmodal<Tf_getchoiceextend_plus>([values](Tf_getchoiceextend_plus& d) {
            for (const int32_t v : values)
                d.checkvalue(v);
            d.b_ok->click();
        });
    }

    // 纵向走势 on a chart of one trend column of formula (values from..to), 选号区过滤提示 on;
    // a left click on the pick row at value picks it and shows the pick-to-filter pop-up.
    Tf_xhq_to_gl& pickpopup(const std::string& formula, const std::string& caption, int32_t from, int32_t to,
                            int32_t value)
    {
        titem_data_info column;
        column.str_caption = caption;
        column.str_zb = formula;
        column.gridtype = gt_trend;
        column.i_qz_from = from;
        column.i_qz_to = to;
        Tf_ver_zsd& ver = showverchart(main(), pub(), column);
        ver.n_xhq_gl_hint->setChecked(true);
        const t_s_grid& g = ver.chart().vergrid;
        const int32_t row = verpickrow(g);
        EXPECT_GE(row, 0) << "the chart has a pick row";
        clickverchart(ver, g.datainfo.items[0].firstcol + value - from, row, Qt::LeftButton);
        QApplication::processEvents();
        auto* pop = main().findChild<Tf_xhq_to_gl*>("f_xhq_to_gl");
        EXPECT_NE(pop, nullptr);
        EXPECT_TRUE(pop && pop->isVisible());
        return *pop;
    }
    // The pop-up's 转过滤 on the values typed (the one picked, "+", then the others typed).
    void pickedtofilter(Tf_xhq_to_gl& pop, const QString& more, bool lc = false)
    {
        pop.b_add->click();
        pop.e_qz->setText(pop.e_qz->text() + more);
        pop.cb_lc->setChecked(lc);
        savescreenshot(pop, "receivers_conds_xhq_to_gl");
        pop.Button1->click();
        QApplication::processEvents();
        EXPECT_FALSE(pop.isVisible()) << (notes.messages.empty() ? "" : notes.messages.back());
    }
};

// The program on eight draws of a kind of three red numbers out of 1..10: 常规过滤 over every
// group runs at once.
class condreceivers : public tcondprogram {
public:
    void SetUp() override
    {
        tprogramtest::SetUp();
        start();
        threeoften();
        main().broadcast(wm_playwaychanged); // the pages take the kind
        main().broadcast(wm_datachanged);    // and the draws
        QApplication::processEvents();
    }
};

struct tcondsender {
    const char* name;
    std::function<void(condreceivers&)> send; // works the sender's controls
    std::function<bool(const tgroup&)> allowed; // what the handed condition lets through
};

// Runs each sender on an emptied list and checks that 常规过滤 keeps exactly the groups of
// all that the condition allows (and some, but not all of them).
void expectfilterkeeps(condreceivers& t, const std::vector<tgroup>& all, QListWidget* list, QPushButton* remove,
                       const std::vector<tcondsender>& senders)
{
    for (const tcondsender& s : senders) {
        SCOPED_TRACE(s.name);
        clearcondlist(list, remove);
        t.notes.answers.clear(); // the tolerance question: 取消 counts as no
        s.send(t);
        QApplication::processEvents();
        ASSERT_EQ(list->count(), 1) << "the page lists the handed row";
        std::vector<tgroup> expected;
        std::copy_if(all.begin(), all.end(), std::back_inserter(expected), s.allowed);
        ASSERT_FALSE(expected.empty());
        ASSERT_LT(expected.size(), all.size());
        EXPECT_EQ(zhfiltered(t.main(), t.pub()), expected);
    }
    clearcondlist(list, remove);
}

// The 出号设置 table (selfcond_list) as each sender fills it is what 常规过滤 runs on.
TEST_F(condreceivers, TheNumberHitRowsEachSenderHandsAreWhatTheFilterRunsOn)
{
    const std::vector<tgroup> all = zhfiltered(main(), pub());
    ASSERT_FALSE(all.empty());
    const std::vector<tcondsender> senders = {
        {"不定位杀号 预测转至过滤",
         [](condreceivers& t) { tdshforecasttozh(t.main(), ttdshtab::hmsh, {"1", "2"}); },
         [](const tgroup& g) { return hits(g, {1, 2}) == 0; }},
        {"不定位定胆 预测转至过滤",
         [](condreceivers& t) { tdshforecasttozh(t.main(), ttdshtab::hmtd, {"1", "2"}); },
         [](const tgroup& g) { return hits(g, {1, 2}) == 2; }},
        {"智能推荐 复式推荐 导至超强组号",
         [](condreceivers& t) {
             tzntj_falist fa{};
             fa.fill({2, 10});
             ASSERT_TRUE(makefolders(t.pub().path("save")));
             ASSERT_TRUE(savefa(t.pub(), fa));
             QTimer::singleShot(20, [] {
                 auto* w = qobject_cast<Tf_zntj*>(QApplication::activeModalWidget());
                 ASSERT_NE(w, nullptr);
                 w->pc_zntj->setCurrentWidget(w->ts_fstj);
                 w->cb_fstj_qsq->setCurrentText("2024008");
                 w->e_fstj_zh->setText("3");
                 QTest::mouseClick(w->b_fstj_js, Qt::LeftButton);
                 QTest::mouseClick(w->b_fstj_dzzh, Qt::LeftButton);
                 if (w->isVisible())
                     w->reject();
             });
             t.main().n_zntj->trigger();
         },
         // The duplex the recommendation gives on these draws: 1, 7 and 8, all of them.
         [](const tgroup& g) { return hits(g, {1, 7, 8}) == 3; }},
        {"方案综合 过滤条件",
         [](condreceivers& t) {
             t.main().n_tdsh->trigger();
             t.main().f_tdsh->pc_tdsh->setCurrentWidget(t.main().f_tdsh->tab(ttdshtab::hmsh).sheet);
             QApplication::processEvents();
             t.fazh([](Tf_fazh& d) {
                 // 出号设置: numbers 1 and 2, exactly one of them in a group.
                 whenmodal<Tf_selfcond>([](Tf_selfcond& c) {
                     c.clb_selfcond->setchecked(0, true);
                     c.clb_selfcond->setchecked(1, true);
                     c.clb_gs->setchecked(1, true);
                     c.b_ok->click();
                 });
                 d.pages[0].filtercond->click();
             });
         },
         [](const tgroup& g) { return hits(g, {1, 2}) == 1; }},
        {"出号设置(记事版) 写回",
         [](condreceivers& t) {
             t.main().n_zh->trigger();
             t.zh().PageControl2->setCurrentWidget(t.zh().ts_zh_selfcond);
             QApplication::processEvents();
             auto* open = t.zh().findChild<QPushButton*>("b_chset_jsb");
             ASSERT_NE(open, nullptr);
             open->click();
             QApplication::processEvents();
             auto* d = t.zh().findChild<Tf_chset_jsb*>();
             ASSERT_NE(d, nullptr);
             ASSERT_TRUE(d->isVisible());
             d->m_chset->setPlainText("01 02=1");
             savescreenshot(*d, "receivers_conds_chset_jsb");
             d->b_ok->click();
             EXPECT_FALSE(d->isVisible());
         },
         [](const tgroup& g) { return hits(g, {1, 2}) == 1; }},
        {"追号攻略 预测转至过滤",
         [](condreceivers& t) { t.planforecast("不定位胆码"); },
         // The plan of the next issue on these draws is 4 and 6: a group holds one of them or more.
         [](const tgroup& g) { return hits(g, {4, 6}) >= 1; }},
    };
    expectfilterkeeps(*this, all, zh().lb_selfcond, zh().b_selfcondsub, senders);
}

// The 尾号设置 table (selfcond_ws_list) as each sender fills it is what 常规过滤 runs on.
TEST_F(condreceivers, TheTailRowsEachSenderHandsAreWhatTheFilterRunsOn)
{
    const std::vector<tgroup> all = zhfiltered(main(), pub());
    ASSERT_FALSE(all.empty());
    const std::vector<tcondsender> senders = {
        {"红码杀尾 过滤条件",
         [](condreceivers& t) {
             t.main().n_tdsh->trigger();
             Tf_tdsh& page = *t.main().f_tdsh;
             page.pc_tdsh->setCurrentWidget(page.tab(ttdshtab::hmsw).sheet);
             QApplication::processEvents();
             // Tails 1 and 2, none of them in a group.
             whenmodal<Tf_wsset>([](Tf_wsset& d) {
                 d.cb1->setchecked(1, true);
                 d.cb1->setchecked(2, true);
                 d.clb_gs->setchecked(0, true);
                 d.b_ok->click();
             });
             page.tab(ttdshtab::hmsw).b_filter->click();
         },
         [](const tgroup& g) { return hits(g, {1, 2}) == 0; }},
        {"追号攻略 预测转至过滤 杀尾",
         [](condreceivers& t) { t.planforecast("杀尾"); },
         // The tails the plan kills for the next issue on these draws: 1 and 2.
         [](const tgroup& g) { return hits(g, {1, 2}) == 0; }},
    };
    expectfilterkeeps(*this, all, zh().lb_wsset, zh().b_wsset_delete, senders);
}

// The 自定义指标 table (selfzb_list) as each sender fills it is what 常规过滤 runs on.
TEST_F(condreceivers, TheIndicatorRowsEachSenderHandsAreWhatTheFilterRunsOn)
{
    const std::vector<tgroup> all = zhfiltered(main(), pub());
    ASSERT_FALSE(all.empty());
    const std::vector<tcondsender> senders = {
        {"纵向走势 选号区 转过滤",
         [](condreceivers& t) { t.pickedtofilter(t.pickpopup("z_hz", "和值", 0, 27, 13), "18"); },
         [](const tgroup& g) { return sum(g) == 13 || sum(g) == 18; }},
        {"纵向走势 选号区 转过滤 滤除",
         [](condreceivers& t) { t.pickedtofilter(t.pickpopup("z_hz", "和值", 0, 27, 13), "18", true); },
         // 滤除 keeps the values of the draws' range (6..24) that were not typed.
         [](const tgroup& g) { return sum(g) >= 6 && sum(g) <= 24 && sum(g) != 13 && sum(g) != 18; }},
        {"指标剖析 信号图 过滤设置",
         [](condreceivers& t) {
             t.sumindicator();
             t.main().n_fxd->trigger();
             Tf_fxd_zbpxz& tab = *t.main().f_fxd->ts_zbpxz;
             tab.fill_tv_zbpxz();
             t.main().f_fxd->pc_redfxd->setCurrentWidget(&tab); // shows the first indicator
             QApplication::processEvents();
             ASSERT_EQ(t.pub().tofilter_zb, "z_hz");
             whenmodal<Tf_filter_zbpxz>([](Tf_filter_zbpxz& d) {
                 d.me_qzfwfrom->setText("10");
                 d.me_qzfwto->setText("12");
                 savescreenshot(d, "receivers_conds_filter_zbpxz");
                 d.b_zqgl->click();
             });
             tab.fxd_zbpxz->b_ftc_filter->click();
         },
         [](const tgroup& g) { return sum(g) >= 10 && sum(g) <= 12; }},
        {"指标走势 指标转至过滤",
         [](condreceivers& t) {
             pickvalues({10, 11});
             t.zbzsmenu(&Tf_zbzs::n_zbtofilter);
         },
         [](const tgroup& g) { return sum(g) == 10 || sum(g) == 11; }},
        {"指标走势 特征转至过滤 大小",
         [](condreceivers& t) {
             Tf_zbzs& tab = *t.main().f_fxd->ts_zbzs;
             tab.rb_zbzs_dx->setChecked(true);
             tab.cb_zbzs_zjz->setCurrentText("12");
             whenmodal<Tf_xtqz>([](Tf_xtqz& d) {
                 d.cb_xtqz->setchecked(0, true); // 大
                 d.b_ok->click();
             });
             t.zbzsmenu(&Tf_zbzs::n_tztofilter);
         },
         [](const tgroup& g) { return sum(g) >= 12; }},
        {"指标走势 特征转至过滤 余数",
         [](condreceivers& t) {
             Tf_zbzs& tab = *t.main().f_fxd->ts_zbzs;
             tab.rb_zbzs_ys->setChecked(true);
             tab.cb_zbzs_ys->setCurrentText("3");
             pickvalues({0});
             t.zbzsmenu(&Tf_zbzs::n_tztofilter);
         },
         [](const tgroup& g) { return sum(g) % 3 == 0; }},
        {"自定义杀 预测转至过滤",
         [](condreceivers& t) {
             t.sumcustomkill();
             t.main().f_tdsh->tab(ttdshtab::selfsh).b_convtocond->click();
         },
         [](const tgroup& g) { return sum(g) >= 6 && sum(g) <= 12 && sum(g) != 9; }},
        {"自定义杀 过滤条件",
         [](condreceivers& t) {
             t.sumcustomkill();
             pickvalues({10, 11});
             t.main().f_tdsh->tab(ttdshtab::selfsh).b_filter->click();
         },
         [](const tgroup& g) { return sum(g) == 10 || sum(g) == 11; }},
        {"方案综合 自定义指标过滤",
         [](condreceivers& t) {
             t.sumcustomkill();
             t.fazh([](Tf_fazh& d) {
                 pickvalues({10, 11});
                 d.pages[0].selfzb_filter->click();
             });
         },
         [](const tgroup& g) { return sum(g) == 10 || sum(g) == 11; }},
        {"形态及常用指标荐杀 预测转至过滤",
         [](condreceivers& t) {
             t.sumkill();
             t.main().f_tdsh->n_yctogl->trigger();
         },
         [](const tgroup& g) { return sum(g) >= 6 && sum(g) <= 24 && sum(g) != 9; }},
        {"形态及常用指标荐杀 过滤条件",
         [](condreceivers& t) {
             t.sumkill();
             whenmodal<Tf_xtqz>([](Tf_xtqz& d) {
                 d.cb_xtqz->setchecked(10 - 6, true);
                 d.cb_xtqz->setchecked(11 - 6, true);
                 d.b_ok->click();
             });
             t.main().f_tdsh->n_glcond->trigger();
         },
         [](const tgroup& g) { return sum(g) == 10 || sum(g) == 11; }},
        {"形态图表 右键 过滤设置",
         [](condreceivers& t) {
             t.main().n_fxd->trigger();
             Tf_zbzhxt& trend = *t.main().f_fxd->ts_zbzhxt;
             Tf_zhxtdb& tab = *t.main().f_fxd->ts_zhxtdb;
             t.main().f_fxd->pc_redfxd->setCurrentWidget(&tab);
             QApplication::processEvents();
             tab.rb_zhxtdb_3zb->setChecked(true);
             for (int k = 0; k < 3; ++k) { // the table's indicators are the trend tab's
                 tab.e_zhxtdb_zb[static_cast<std::size_t>(k)]->setText("z_num" + QString::number(k + 1));
                 trend.e_zbzhxt_zb[static_cast<std::size_t>(k)]->setText("z_num" + QString::number(k + 1));
             }
             tab.b_zhxtdb_refresh->click();
             QApplication::processEvents();
             // A right click on the first shape column (奇偶 of three indicators).
             QTableView* grid = tab.sg_zhxtdb;
             const QPoint at = grid->visualRect(grid->model()->index(0, 5)).center();
             QContextMenuEvent menu(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
             QApplication::sendEvent(grid->viewport(), &menu);
             ASSERT_TRUE(tab.pm_zhxtdb->isVisible());
             tab.pm_zhxtdb->hide();
             whenmodal<Tf_xtqz>([](Tf_xtqz& d) {
                 const QList<QListWidgetItem*> odd = d.cb_xtqz->findItems("奇奇奇", Qt::MatchEndsWith);
                 ASSERT_EQ(odd.size(), 1);
                 d.cb_xtqz->setchecked(d.cb_xtqz->row(odd[0]), true);
                 d.b_ok->click();
             });
             tab.n_xtdb_filter->trigger();
         },
         [](const tgroup& g) { return std::all_of(g.begin(), g.end(), [](int32_t n) { return n % 2 == 1; }); }},
        {"指标组合 过滤设置",
         [](condreceivers& t) {
             t.main().n_fxd->trigger();
             Tf_zbzhfx& tab = *t.main().f_fxd->ts_zbzhfx;
             t.main().f_fxd->pc_redfxd->setCurrentWidget(&tab);
             QApplication::processEvents();
             for (std::size_t k = 0; k < tab.e_zbzhfx.size(); ++k)
                 tab.e_zbzhfx[k]->setText(k < 3 ? "z_num" + QString::number(k + 1) : QString());
             tab.radios[0]->click(); // 特征
             tab.lb_zbzhfx->setCurrentRow(27); // 和值 of the three
             QApplication::processEvents();
             pickvalues({10, 11});
             tab.Button11->click();
         },
         [](const tgroup& g) { return sum(g) == 10 || sum(g) == 11; }},
        {"形态走势 过滤设置",
         [](condreceivers& t) {
             t.main().n_fxd->trigger();
             Tf_zbzhxt& tab = *t.main().f_fxd->ts_zbzhxt;
             t.main().f_fxd->pc_redfxd->setCurrentWidget(&tab);
             QApplication::processEvents();
             tab.rb_zbzhxt_3->setChecked(true);
             for (int k = 0; k < 3; ++k)
                 tab.e_zbzhxt_zb[static_cast<std::size_t>(k)]->setText("z_num" + QString::number(k + 1));
             tab.radios[0]->click(); // 单选奇偶
             whenmodal<Tf_xtqz>([](Tf_xtqz& d) {
                 const QList<QListWidgetItem*> odd = d.cb_xtqz->findItems("奇奇奇", Qt::MatchEndsWith);
                 ASSERT_EQ(odd.size(), 1);
                 d.cb_xtqz->setchecked(d.cb_xtqz->row(odd[0]), true);
                 d.b_ok->click();
             });
             tab.b_zbzhxt_filterset->click();
         },
         // Every number of the group odd, in each place.
         [](const tgroup& g) { return std::all_of(g.begin(), g.end(), [](int32_t n) { return n % 2 == 1; }); }},
    };
    expectfilterkeeps(*this, all, zh().lb_selfzb, zh().b_deleteselfzb, senders);
}

// The program on thirty draws of a kind of three red numbers and special numbers 1..12.
class specreceivers : public tcondprogram {
public:
    void SetUp() override
    {
        tprogramtest::SetUp();
        thirtydraws();
        startsized();
    }
    void usekind(int32_t fcount)
    {
        usetestkind(pub(), pub().cur_cpindex, true, 3, fcount);
        main().broadcast(wm_playwaychanged);
        QApplication::processEvents();
    }
};

struct tspecsender {
    const char* name;
    std::function<void(specreceivers&)> send; // works the sender's controls
    std::function<bool(int32_t)> allowed;      // the special numbers the handed condition lets through
};

// The special-zone senders: the pick-to-filter pop-up on a column of the first special
// number (typed 3 and 5, or all but those with 滤除) and 指标走势's 指标转至过滤 (4 and 7
// ticked in the value picker).
std::vector<tspecsender> specsenders()
{
    return {
        {"纵向走势 选号区 转过滤",
         [](specreceivers& t) { t.pickedtofilter(t.pickpopup("f_num1", "特别号", 1, 12, 3), "5"); },
         [](int32_t n) { return n == 3 || n == 5; }},
        {"纵向走势 选号区 转过滤 滤除",
         [](specreceivers& t) { t.pickedtofilter(t.pickpopup("f_num1", "特别号", 1, 12, 3), "5", true); },
         [](int32_t n) { return n != 3 && n != 5; }},
        {"指标走势 指标转至过滤",
         [](specreceivers& t) {
             specreceivers::pickvalues({4, 7});
             t.zbzsmenu(&Tf_zbzs::n_zbtofilter, "f_num1", "特别号");
         },
         [](int32_t n) { return n == 4 || n == 7; }},
    };
}

// 蓝号过滤 (one special number) runs on the blue table (lhselfzb_list) each sender writes:
// its 开始过滤 keeps exactly the numbers the condition allows.
TEST_F(specreceivers, TheBlueFilterRunsOnTheHandedIndicatorRows)
{
    usekind(1);
    Tf_zhlhgl& lh = *zh().lhgl;
    const auto run = [&] {
        main().n_zh->trigger();
        zh().p_hmzh->setCurrentWidget(zh().ts_lhgl);
        QApplication::processEvents();
        lh.b_bluefilter->click();
        QApplication::processEvents();
        std::vector<int32_t> kept;
        for (int32_t r = 1; r <= pub().fq_result_count; ++r)
            kept.push_back(pub().fq_result.row(r)[0]);
        EXPECT_EQ(lh.lb_bluefilter->count(), static_cast<int>(kept.size()));
        return kept;
    };
    clearcondlist(lh.lb_lhgl_selfzb, lh.b_lhgl_selfzb_delete);
    const std::vector<int32_t> all = run();
    for (const tspecsender& s : specsenders()) {
        SCOPED_TRACE(s.name);
        clearcondlist(lh.lb_lhgl_selfzb, lh.b_lhgl_selfzb_delete);
        s.send(*this);
        ASSERT_EQ(lh.lb_lhgl_selfzb->count(), 1);
        std::vector<int32_t> expected;
        std::copy_if(all.begin(), all.end(), std::back_inserter(expected), s.allowed);
        const std::vector<int32_t> kept = run();
        ASSERT_FALSE(kept.empty());
        if (std::string(s.name).ends_with("滤除")) // 滤除 keeps only the values of the draws' range
            EXPECT_TRUE(std::includes(expected.begin(), expected.end(), kept.begin(), kept.end()));
        else
            EXPECT_EQ(kept, expected);
    }
    savescreenshot(main(), "receivers_conds_bluefilter");
}

// 副区过滤 (two special numbers) runs on the sub-zone table (fqselfzb_list) each sender
// writes: its 开始过滤 keeps exactly the pairs whose first number the condition allows.
TEST_F(specreceivers, TheSubZoneFilterRunsOnTheHandedIndicatorRows)
{
    usekind(2);
    Tf_zhfqgl& fq = *zh().fqgl;
    const auto run = [&] {
        main().n_zh->trigger();
        zh().p_hmzh->setCurrentWidget(zh().ts_fqgl);
        QApplication::processEvents();
        fq.b_fqgl_start->click();
        QApplication::processEvents();
        std::vector<std::pair<int32_t, int32_t>> pairs;
        for (int32_t r = 1; r <= pub().fq_result_count; ++r)
            pairs.emplace_back(pub().fq_result.row(r)[0], pub().fq_result.row(r)[1]);
        return pairs;
    };
    clearcondlist(fq.lb_fqgl_selfzb, fq.b_fqgl_selfzb_delete);
    const auto all = run();
    ASSERT_FALSE(all.empty());
    for (const tspecsender& s : specsenders()) {
        SCOPED_TRACE(s.name);
        clearcondlist(fq.lb_fqgl_selfzb, fq.b_fqgl_selfzb_delete);
        s.send(*this);
        ASSERT_EQ(fq.lb_fqgl_selfzb->count(), 1);
        std::vector<std::pair<int32_t, int32_t>> expected;
        std::copy_if(all.begin(), all.end(), std::back_inserter(expected), [&](const auto& p) { return s.allowed(p.first); });
        const auto kept = run();
        ASSERT_FALSE(kept.empty());
        ASSERT_LT(kept.size(), all.size());
        if (std::string(s.name).ends_with("滤除"))
            EXPECT_TRUE(std::includes(expected.begin(), expected.end(), kept.begin(), kept.end()));
        else
            EXPECT_EQ(kept, expected);
    }
    savescreenshot(main(), "receivers_conds_fqgl");
}

} // namespace
