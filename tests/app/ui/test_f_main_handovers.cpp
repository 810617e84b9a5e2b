// Every hand-over between pages in the real main window: each row works the source control
// (a button, a menu item, a grid cell) the way the user does, answers the dialog it opens
// and checks what arrived at the target page.
#include "f_alarm_set.h"
#include "f_alarmlist.h"
#include "f_fbd.h"
#include "f_filter_zbpxz.h"
#include "f_fxd.h"
#include "f_fxd_zbpxz.h"
#include "f_fzsr.h"
#include "f_main.h"
#include "ziz_mainwindow.h"
#include "f_mlszh_set.h"
#include "f_moredb.h"
#include "f_predict.h"
#include "f_regularzbzh.h"
#include "f_regularzbzhset.h"
#include "f_searchgs.h"
#include "f_selfcond.h"
#include "f_tdsh.h"
#include "f_ver_zsd.h"
#include "f_zbchoose.h"
#include "f_zbpx.h"
#include "f_zbpxz.h"
#include "f_zbzhxt.h"
#include "f_zh.h"
#include "f_zhxtdb.h"
#include "f_zhyltb.h"
#include "u_checklist.h"
#include "u_clickedit.h"
#include "u_files.h"
#include "u_gridview.h"
#include "u_program.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// The program on a folder with 30 draws, a play way that shows every tab, two common
// indicators, and system indicators of the main and of the special numbers.
class handovers : public tthirtydrawsprogramtest {
public:
    void SetUp() override
    {
        tthirtydrawsprogramtest::SetUp();
        pub().curdatainfo().str_playway_name = "其它玩法";
        main().broadcast(1035);
        EXPECT_TRUE(savetextlines(folder.file("database/zhzbcollect_p" + std::to_string(pub().zcount) +
                                  std::to_string(pub().fcount) + ".zbc"),
                      {"<<<形态", "奇数个数 z_jsgs", "跨度 z_kd"}));
        main().broadcast(1036);
        tzbcollect_node mains, specials;
        mains.zb_group = "常用指标";
        mains.add("z_hz", "和值");
        specials.zb_group = "特别号指标";
        specials.add("f_num1", "特别号");
        pub().zbcollect.sysgroups = {mains, specials};
        pub().zbcollect.syscount = 2;
        QApplication::processEvents();
    }
};


// What a row saw of the dialog its source opened.
struct tseen {
    QWidget* modal = nullptr;
    QString title;
    QStringList items;
};

struct thandover {
    const char* name;
    // Shows the source page and its control: the control is enabled and pictured.
    std::function<void(handovers&)> prepare;
    // The one user action that hands over (it may run a dialog's own loop).
    std::function<void(handovers&)> trigger;
    // The answer to the dialog that action opens (null: it opens none).
    std::function<void(QWidget&, tseen&)> answer;
    // What arrived at the target.
    std::function<void(handovers&, const tseen&)> arrived;
};

int32_t selfcondrows(handovers& t) { return t.pub().selfcond_count; }

// 出号设置: numbers 1 and 2, hit count 1.
void answerselfcond(QWidget& w, tseen& seen)
{
    auto& d = dynamic_cast<Tf_selfcond&>(w);
    seen.title = d.windowTitle();
    d.clb_selfcond->setchecked(0, true);
    d.clb_selfcond->setchecked(1, true);
    d.clb_gs->setchecked(1, true);
    d.b_ok->click();
}

// 辅助输入: a formula typed into the assistant.
void answerfzsr(QWidget& w, tseen& seen)
{
    auto& d = dynamic_cast<Tf_fzsr&>(w);
    seen.title = d.windowTitle();
    d.e_fzsr->setText("Z_num1 + 1");
    d.b_ok->click();
}

// 指标选择: the groups it offers, then cancelled.
void answerzbchoose(QWidget& w, tseen& seen)
{
    auto& d = dynamic_cast<Tf_zbchoose&>(w);
    seen.title = d.windowTitle();
    for (int i = 0; i < d.tv_zbzs->topLevelItemCount(); ++i)
        seen.items << d.tv_zbzs->topLevelItem(i)->text(0);
    d.reject();
}

// The analysis window over the page: its caption, then closed.
void answerzbpxz(QWidget& w, tseen& seen)
{
    seen.title = w.windowTitle();
    w.close();
}

// A right click in the middle of a cell of a self-drawn grid.
void rightclick(QWidget* canvas, const t_s_grid& grid, int col, int row)
{
    const trect e = grid.extent(col, row);
    QTest::mouseClick(canvas, Qt::RightButton, {}, QPoint(e.left + e.width() / 2, e.top + e.height() / 2));
}

// The analysis page on tab; its view menu pm1 after a right click on a draw row.
void openfxdmenu(handovers& t, QWidget* tab, const std::function<void()>& click, const char* shot)
{
    t.main().n_fxd->trigger();
    t.main().f_fxd->pc_redfxd->setCurrentWidget(tab);
    QApplication::processEvents();
    click();
    QMenu& menu = *t.main().f_fxd->pm1;
    ASSERT_TRUE(menu.isVisible()) << shot;
    EXPECT_TRUE(t.main().f_fxd->n_selfcond->isEnabled()) << shot;
    savescreenshot(menu, shot);
    menu.hide();
}

void expectselfcondrow(handovers& t, int32_t before, const tseen& seen)
{
    EXPECT_EQ(seen.modal, t.main().indicatorforms.f_selfcond);
    ASSERT_EQ(t.pub().selfcond_count, before + 1);
    EXPECT_EQ(t.pub().selfcond_list[static_cast<std::size_t>(before + 1)].n, 2);
}

// One row per 辅助输入 button of the fix/kill page: the assistant's formula in the tab's edit.
thandover tdshaux(const char* name, ttdshtab tab)
{
    return {name,
            [tab](handovers& t) {
                t.main().n_tdsh->trigger();
                QApplication::processEvents();
                QPushButton* aux = t.main().f_tdsh->tab(tab).b_aux;
                EXPECT_FALSE(aux->isHidden());
                EXPECT_TRUE(aux->isEnabled());
                t.main().f_tdsh->tab(tab).e->clear();
            },
            [tab](handovers& t) { t.main().f_tdsh->tab(tab).b_aux->click(); },
            answerfzsr,
            [tab](handovers& t, const tseen& seen) {
                EXPECT_EQ(seen.modal, t.main().indicatorforms.f_fzsr);
                EXPECT_EQ(t.main().f_tdsh->tab(tab).e->text(), "z_num1+1");
            }};
}

// One row per indicator edit of a shape tab: a bare code opens the chooser as its name with
// no code, so that 确定 asks for an indicator and the edit stays as it was.
thandover shapepick(const char* name, int tab, std::function<QLineEdit*(handovers&)> edit)
{
    return {name,
            [tab, edit](handovers& t) {
                t.main().n_fxd->trigger();
                t.main().f_fxd->pc_redfxd->setCurrentIndex(tab);
                QApplication::processEvents();
                edit(t)->setText("z_num1");
                t.notes.messages.clear();
            },
            [edit](handovers& t) { QTest::mouseClick(edit(t), Qt::LeftButton); },
            [](QWidget& w, tseen& seen) {
                auto& d = dynamic_cast<Tf_zbchoose&>(w);
                seen.title = d.windowTitle();
                seen.items << d.e_zbname->text() << d.e_zbcode->text();
                d.b_ok->click();
                seen.items << (d.isVisible() ? "open" : "closed");
                d.reject();
            },
            [edit](handovers& t, const tseen& seen) {
                EXPECT_EQ(seen.modal, t.main().indicatorforms.f_zbchoose);
                EXPECT_EQ(seen.title, "指标选择");
                EXPECT_EQ(seen.items, (QStringList{"z_num1", "", "open"}));
                // The redraw that follows may report the tab's other, empty edits.
                ASSERT_FALSE(t.notes.messages.empty());
                EXPECT_EQ(t.notes.messages.front(), "你尚未选择指标!");
                EXPECT_EQ(edit(t)->text(), "z_num1");
            }};
}

TEST_F(handovers, EachSourceControlReachesItsTargetInTheMainWindow)
{
    int32_t before = 0;
    const std::vector<thandover> rows = {
        {"相生相克 过滤条件 → 超强组号 出号设置",
         [&](handovers& t) {
             Tf_moredb& page = *t.main().f_moredb;
             t.main().n_moredb->trigger();
             page.pc_moredb->setCurrentWidget(page.ts_xsxk);
             QApplication::processEvents();
             EXPECT_TRUE(page.b_moredb_xsxk->isEnabled());
             savescreenshot(t.main(), "handover_moredb_xsxk");
             before = selfcondrows(t);
         },
         [](handovers& t) { t.main().f_moredb->b_moredb_xsxk->click(); }, answerselfcond,
         [&](handovers& t, const tseen& seen) { expectselfcondrow(t, before, seen); }},

        {"遗漏图表 右键 过滤条件 → 超强组号 出号设置",
         [&](handovers& t) {
             Tf_zhyltb& tab = *t.main().f_fxd->ts_zhyltb;
             openfxdmenu(t, &tab, [&tab] {
                 QTableView* grid = tab.sg_zhyltb;
                 const QRect cell = grid->visualRect(grid->model()->index(3, 0));
                 QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell.center());
             }, "handover_zhyltb_menu");
             before = selfcondrows(t);
         },
         [](handovers& t) { t.main().f_fxd->n_selfcond->trigger(); }, answerselfcond,
         [&](handovers& t, const tseen& seen) { expectselfcondrow(t, before, seen); }},

        {"分布图 右键 过滤条件 → 超强组号 出号设置",
         [&](handovers& t) {
             Tf_fbd& tab = *t.main().f_fxd->ts_fbd;
             openfxdmenu(t, &tab, [&tab] {
                 const t_s_grid& grid = tab.chart().grid_fbd;
                 rightclick(tab.p_fbd->canvas(), grid, 1, grid.fixedrows + 1);
             }, "handover_fbd_menu");
             before = selfcondrows(t);
         },
         [](handovers& t) { t.main().f_fxd->n_selfcond->trigger(); }, answerselfcond,
         [&](handovers& t, const tseen& seen) { expectselfcondrow(t, before, seen); }},

        {"常用指标 指标名称 → 指标管理 开始剖析",
         [](handovers& t) {
             Tf_zh& page = *t.main().f_zh;
             t.main().n_zh->trigger();
             page.p_hmzh->setCurrentWidget(page.ts_zqgl);
             page.PageControl2->setCurrentWidget(page.ts_loadzb);
             QApplication::processEvents();
             ASSERT_EQ(page.regulargrid.getcelltext(1, 2), "奇数个数");
             t.pub().tofilter_zb.clear();
         },
         [](handovers& t) {
             Tf_zh& page = *t.main().f_zh;
             const trect e = page.regulargrid.extent(1, 2);
             QTest::mouseClick(page.i_loadzb->canvas(), Qt::LeftButton, {},
                               QPoint(e.left + e.width() / 2, e.top + e.height() / 2));
         },
         answerzbpxz,
         [](handovers& t, const tseen& seen) {
             EXPECT_EQ(seen.modal, t.main().indicatorforms.f_zbpxz);
             EXPECT_TRUE(seen.title.contains("奇数个数")) << seen.title.toStdString();
             EXPECT_EQ(t.pub().tofilter_zb, "z_jsgs");
             // The indicator manager's own fields ran it; the user stays on 超强组号.
             EXPECT_TRUE(t.main().f_zbpx->rb_yyzb->isChecked());
             EXPECT_EQ(t.main().f_zbpx->e_yyzb->text(), "z_jsgs");
             EXPECT_EQ(t.main().f_zbpx->e_zbmm->text(), "奇数个数");
             EXPECT_EQ(t.main().PageControl1->currentIndex(), 4);
         }},

        {"指标剖析 过滤设置 → 超强组号 自定义指标",
         [&](handovers& t) {
             Tf_fxd_zbpxz& tab = *t.main().f_fxd->ts_zbpxz;
             t.main().n_fxd->trigger();
             tab.fill_tv_zbpxz();
             t.main().f_fxd->pc_redfxd->setCurrentWidget(&tab); // shows the first indicator
             QApplication::processEvents();
             ASSERT_FALSE(t.pub().tofilter_zb.empty());
             before = t.pub().selfzb_count;
         },
         [](handovers& t) { t.main().f_fxd->ts_zbpxz->fxd_zbpxz->b_ftc_filter->click(); },
         [](QWidget& w, tseen& seen) {
             auto& d = dynamic_cast<Tf_filter_zbpxz&>(w);
             seen.title = d.windowTitle();
             d.b_zqgl->click();
         },
         [&](handovers& t, const tseen& seen) {
             EXPECT_EQ(seen.modal, t.main().indicatorforms.f_filter_zbpxz);
             ASSERT_EQ(t.pub().selfzb_count, before + 1);
             EXPECT_EQ(t.main().f_zh->lb_selfzb->count(), before + 1);
         }},

        {"超强组号 扩展条件 纵向图表 → 综合分析 纵向走势",
         [](handovers& t) {
             t.main().n_zh->trigger();
             QApplication::processEvents();
             EXPECT_TRUE(t.main().f_zh->links[6]->isEnabled());
             t.main().f_zh->PageControl2->setCurrentWidget(t.main().f_zh->ts_extend); // where the links are
             QApplication::processEvents();
             t.main().f_fxd->pc_redfxd->setCurrentIndex(0);
         },
         [](handovers& t) { QTest::mouseClick(t.main().f_zh->links[6], Qt::LeftButton); }, nullptr,
         [](handovers& t, const tseen&) {
             EXPECT_EQ(t.main().PageControl1->currentIndex(), 3);
             EXPECT_EQ(t.main().f_fxd->pc_redfxd->currentWidget(), t.main().f_fxd->ts_ver_zsd);
         }},

        {"不定位杀号 过滤条件 → 超强组号 出号设置",
         [&](handovers& t) {
             t.main().n_tdsh->trigger();
             QApplication::processEvents();
             before = selfcondrows(t);
         },
         [](handovers& t) { t.main().f_tdsh->tab(ttdshtab::hmsh).b_filter->click(); }, answerselfcond,
         [&](handovers& t, const tseen& seen) { expectselfcondrow(t, before, seen); }},

        shapepick("形态走势 指标一 → 指标选择", tab_zbzhxt,
                  [](handovers& t) -> QLineEdit* { return t.main().f_fxd->ts_zbzhxt->e_zbzhxt_zb[0]; }),
        shapepick("形态图表 指标二 → 指标选择", tab_zhxtdb,
                  [](handovers& t) -> QLineEdit* { return t.main().f_fxd->ts_zhxtdb->e_zhxtdb_zb[1]; }),

        tdshaux("不定位杀号 辅助输入 → 公式", ttdshtab::hmsh),
        tdshaux("蓝码杀号 辅助输入 → 公式", ttdshtab::lmsh),
        tdshaux("不定位定胆 辅助输入 → 公式", ttdshtab::hmtd),
        tdshaux("副区定胆 辅助输入 → 公式", ttdshtab::fqtd),
        tdshaux("红码杀尾 辅助输入 → 公式", ttdshtab::hmsw),
        tdshaux("大底推荐 辅助输入 → 公式", ttdshtab::ddtj),
        tdshaux("形态及常用指标荐杀 辅助输入 → 公式", ttdshtab::xtjs),
        tdshaux("自定义杀 辅助输入 → 公式", ttdshtab::selfsh),

        {"常用指标组合 辅助输入 → 指标组合代码",
         [](handovers& t) { t.main().chartforms.f_regularzbzhset->f_regularzbzh->Edit2->clear(); },
         [](handovers& t) { t.main().chartforms.f_regularzbzhset->f_regularzbzh->b_fzsr->click(); }, answerfzsr,
         [](handovers& t, const tseen& seen) {
             EXPECT_EQ(seen.modal, t.main().indicatorforms.f_fzsr);
             EXPECT_EQ(t.main().chartforms.f_regularzbzhset->f_regularzbzh->Edit2->text(), "z_num1+1");
         }},

        // The prediction page's scheme editor narrows the shared chooser to the main numbers;
        // the next openers offer the special numbers' indicators again.
        {"警报设置 选择指标 → 指标选择 (全部指标)",
         [](handovers& t) {
             Tf_mlszh_set& editor = *t.main().f_predict->f_mlszh_set;
             editor.rb_zbsz->setChecked(true);
             QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
             editor.b_add->click();
             ASSERT_EQ(t.main().indicatorforms.f_zbchoose->showmode, tzbshowmode::mainonly);
         },
         [](handovers& t) { t.main().f_alarmlist->f_alarm_set->b_zb_sel->click(); }, answerzbchoose,
         [](handovers& t, const tseen& seen) {
             EXPECT_EQ(seen.modal, t.main().indicatorforms.f_zbchoose);
             EXPECT_EQ(seen.items, (QStringList{"常用指标", "特别号指标"}));
         }},
        {"公式搜索 选择指标 → 指标选择 (全部指标)",
         [](handovers& t) { t.main().indicatorforms.f_zbchoose->showmode = tzbshowmode::mainonly; },
         [](handovers& t) { t.main().indicatorforms.f_searchgs->b_zb->click(); }, answerzbchoose,
         [](handovers& t, const tseen& seen) {
             EXPECT_EQ(seen.modal, t.main().indicatorforms.f_zbchoose);
             EXPECT_EQ(seen.items, (QStringList{"常用指标", "特别号指标"}));
         }},
    };

    for (const thandover& row : rows) {
        SCOPED_TRACE(row.name);
        row.prepare(*this);
        tseen seen;
        if (row.answer)
            QTimer::singleShot(0, [&] {
                seen.modal = QApplication::activeModalWidget();
                ASSERT_NE(seen.modal, nullptr) << "no dialog opened";
                row.answer(*seen.modal, seen);
            });
        row.trigger(*this);
        QApplication::processEvents();
        row.arrived(*this, seen);
    }
    main().n_tdsh->trigger();
    QApplication::processEvents();
    savescreenshot(main(), "handover_tdsh_fzsr");
}

// 扩展条件: each of the seven links brings the analysis page to the front on its tab.
TEST_F(handovers, EachExtendedConditionLinkShowsItsAnalysisTab)
{
    for (std::size_t i = 0; i < zh_links.size(); ++i) {
        SCOPED_TRACE(zh_links[i].caption);
        main().n_zh->trigger();
        Tf_zh& zh = *main().f_zh;
        zh.PageControl2->setCurrentWidget(zh.ts_extend);
        main().f_fxd->pc_redfxd->setCurrentIndex(i == 0 ? 1 : 0);
        QApplication::processEvents();
        ASSERT_TRUE(zh.links[i]->isVisible());
        ASSERT_TRUE(zh.links[i]->isEnabled());
        QTest::mouseClick(zh.links[i], Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(main().f_fxd->isVisible());
        EXPECT_EQ(main().PageControl1->tabData(main().PageControl1->currentIndex()).toString(), "ts_fxd");
        EXPECT_EQ(main().f_fxd->pc_redfxd->currentWidget()->objectName(), zh_links[i].fxdtab);
    }
    savescreenshot(main(), "handover_zh_links");
}

} // namespace
