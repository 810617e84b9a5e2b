// Dialogs that hand a result back to the page that opened them, in the real main window: the
// result is judged by what the page's own next run does with it, not by the dialog's fields.
#include "f_main.h"
#include "f_qh.h"
#include "f_predict.h"
#include "f_predict_scfa.h"
#include "f_scfa.h"
#include "f_tdsh.h"
#include "f_zhgl.h"
#include "f_zhgl_searchgs.h"
#include "f_zhgl_ssjh_gs_library.h"
#include "u_fxgridmodel.h"
#include "u_files.h"
#include "u_mlszh.h"
#include "u_predict.h"
#include "u_predict_scfa.h"
#include "u_program.h"
#include "u_statefiles.h"
#include "u_tdsh.h"
#include "u_tdshfx.h"
#include "ziz_mainwindow.h"
#include "ziz_planitem.h"
#include "ziz_modal.h"
#include "ziz_snapshot.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

void click(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}

class handbacks : public tthreeoftenprogramtest {
public:
    Tf_tdsh& tdsh() { return *main().f_tdsh; }
    // The fix/kill page on its tab t, as the user opens it.
    ttdshtabui& showtdsh(ttdshtab t)
    {
        main().n_tdsh->trigger();
        tdsh().pc_tdsh->setCurrentIndex(static_cast<int>(t));
        QApplication::processEvents();
        return tdsh().tab(t);
    }
    // What the tab's back-test predicts for the next draw with formula line i: the cell of
    // the forecast row ("预测期") in the formula's column.
    std::string forecast(ttdshtab t, int32_t i)
    {
        const tfxgrid& g = tdsh().tab(t).model->grid();
        for (int32_t r = 1; r < g.rowcount; ++r)
            if (g.cell(1, r) == "预测期")
                return i + 2 < g.colcount ? g.cell(i + 2, r) : std::string("no column");
        return "no forecast row";
    }
    // 追号攻略 with one plan item, 不定位胆码 on formula "1", chosen as the user clicks it: its
    // settings fill the page's controls.
    Tf_zhgl& planpage()
    {
        main().n_zhgl->trigger();
        QApplication::processEvents();
        Tf_zhgl& page = *main().f_zhgl;
        EXPECT_TRUE(loadssjh(pub()));
        setplanitem(pub().zhgl_ssjh.items[0], "测试", "不定位胆码", 8, "1");
        EXPECT_EQ(savessjh(pub()), tsaved::written);
        page.wm_playwaychanged();
        QListWidget* items = page.lb_ssjh_item_style;
        if (items->count() != 1) {
            ADD_FAILURE() << "one plan item listed, not " << items->count();
            return page;
        }
        items->setCurrentRow(-1);
        QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualItemRect(items->item(0)).center());
        QApplication::processEvents();
        return page;
    }
    // An item of a combo picked as the user picks it.
    static void pick(QComboBox* box, const char* text)
    {
        const int i = box->findText(text);
        ASSERT_GE(i, 0) << text;
        box->setCurrentIndex(i);
        emit box->activated(i);
        QApplication::processEvents();
    }
};

// Random candidates whose coefficients are all 0 and whose constants are c0 in turn (the
// last repeated): each formula's value is then c0 % 10 + 1 on every draw.
std::function<int32_t()> constants(std::vector<int32_t> c0)
{
    auto state = std::make_shared<std::pair<std::size_t, int32_t>>(0, 0); // candidate, draw
    return [state, c0 = std::move(c0)] {
        if (state->second++ < 6) // c1..c6 of the default look-back
            return 0;
        state->second = 0;
        return c0[std::min(state->first++, c0.size() - 1)];
    };
}

std::string quickconstant(int32_t c0)
{
    std::string text = "[q](";
    for (int32_t k = 1; k <= 6; ++k)
        text += "(0*ref(z_hw," + std::to_string(k) + "))+";
    return text + std::to_string(c0) + ")%10+1";
}

// The optimiser's 随机生成 run, then 应用.
void applyrandom(Tf_scfa& d)
{
    click(d.rb_randsc);
    click(d.b_beginsc);
    QElapsedTimer clock;
    clock.start();
    while (d.running() && clock.elapsed() < 5000)
        QApplication::processEvents();
    ASSERT_FALSE(d.running());
    click(d.b_apply);
}

// 杀号's scheme as the optimiser (single and scheme mode) and a formula set hand it back:
// the tab's edit shows the formula of the line chosen, the scheme file holds the formulas, and
// the tab's back-test predicts with them (the forecast row's kills are the formulas' values).
TEST_F(handbacks, TheKillTabRunsOnTheFormulasEachSenderHandsBack)
{
    struct trow {
        const char* name;
        std::function<void(handbacks&, ttdshtabui&)> send;
        std::vector<std::pair<int32_t, std::string>> lines; // line, formula handed
        int32_t shown;                                      // the line the edit shows
        std::vector<std::string> kills;                     // forecast of lines 1, 2, ...
    };
    const std::string set = folder.file("gsset.txt");
    ASSERT_TRUE(savetextlines(set, {"8", "9"}));
    const trow rows[] = {
        {"单个公式搜索 into line 2",
         [](handbacks& t, ttdshtabui& u) {
             pick(u.cb_line, "2");
             t.tdsh().f_scfa->draw = constants({3});
             whenvisible<Tf_scfa>(t.tdsh().f_scfa, applyrandom);
             click(u.b_gsss);
         },
         {{2, quickconstant(3)}},
         2,
         {"01", "04", "01"}},
        {"优化当前方案",
         [](handbacks& t, ttdshtabui& u) {
             pick(u.cb_line, "1");
             t.tdsh().f_scfa->draw = constants({5, 6});
             whenvisible<Tf_scfa>(t.tdsh().f_scfa, applyrandom);
             click(u.b_rebuildfa);
         },
         {{1, quickconstant(5)}, {2, quickconstant(6)}, {3, quickconstant(6)}},
         1,
         {"06", "07", "07"}},
        {"导入公式文件",
         [&set](handbacks& t, ttdshtabui& u) {
             t.notes.files.push_back(set);
             click(u.b_dr);
         },
         {{1, "8"}, {2, "9"}},
         1,
         {"08", "09"}},
    };
    for (const trow& r : rows) {
        SCOPED_TRACE(r.name);
        ttdshtabui& u = showtdsh(ttdshtab::hmsh);
        // Three formulas of scheme 1 that kill 1 before each hand-back: a hand-back that
        // misses the scheme the tab runs on leaves these kills.
        u.cb_fa->setCurrentIndex(0);
        emit u.cb_fa->activated(0);
        pick(u.cb_gsgs, "3");
        for (const char* line : {"1", "2", "3"}) {
            pick(u.cb_line, line);
            u.e->setText("1");
            click(u.b_save);
        }
        QApplication::processEvents();
        ASSERT_EQ(forecast(ttdshtab::hmsh, 2), "01");
        notes.messages.clear();

        r.send(*this, u);
        QApplication::processEvents();
        EXPECT_EQ(notes.messages, std::vector<std::string>{});
        const std::vector<std::string> file =
            readtextlines(tdsh().tdsh().filename(ttdshtab::hmsh)).value_or(std::vector<std::string>{});
        for (const auto& [line, formula] : r.lines) {
            EXPECT_EQ(tdsh().tdsh().fa_hmsh.line(1, line), formula) << line;
            ASSERT_GE(file.size(), static_cast<std::size_t>(line));
            EXPECT_EQ(file[static_cast<std::size_t>(line - 1)], formula) << line;
        }
        EXPECT_EQ(u.cb_line->currentText().toInt(), r.shown);
        EXPECT_EQ(u.e->text().toStdString(), tdsh().tdsh().fa_hmsh.line(1, r.shown));
        for (int32_t i = 1; i <= static_cast<int32_t>(r.kills.size()); ++i)
            EXPECT_EQ(forecast(ttdshtab::hmsh, i).substr(0, 2), r.kills[static_cast<std::size_t>(i - 1)].substr(0, 2))
                << "line " << i;
    }
    EXPECT_TRUE(savescreenshot(tdsh(), "f_main_handbacks_tdsh"));
}

// 魔力定杀组合's run after the optimiser's hand-back: 优化魔力算法's formulas are the magic
// formulas the run ranks with (and the file they are kept in), 优化公式算法's are the
// scheme's own formula items the run predicts with.
TEST_F(handbacks, TheMagicKillRunPredictsWithWhatTheOptimiserHandsBack)
{
    pub().mlszh_fa_list = {magicandformulascheme(10)};
    ASSERT_EQ(savemlszhfa(pub()), tsaved::written);
    main().n_predict->trigger();
    Tf_predict& page = *main().f_predict;
    page.wm_playwaychanged();
    QApplication::processEvents();
    Tf_predict_scfa& d = *page.f_predict_scfa;
    // The forecast row's value of the run's item m (1 the magic item, 2 the formula item).
    const auto forecast = [&page](int32_t m) {
        const tfxgrid& g = page.grid(tpredicttab::mlszh);
        return g.rowcount > 4 ? g.cell(3 * m + 1, g.rowcount - 4) : std::string("no run");
    };
    // 随机生成 with every candidate formula text, then 确定.
    const auto handback = [&d](QPushButton* launcher, std::string text) {
        d.randgs = [text](bool) { return text; };
        whenvisible<Tf_predict_scfa>(&d, [](Tf_predict_scfa& w) {
            w.rb_randsc->setChecked(true);
            click(w.b_yh);
            click(w.b_ok);
        });
        click(launcher);
        QApplication::processEvents();
    };
    click(page.b_mlszh_start);
    ASSERT_EQ(forecast(2), "3");

    handback(page.b_mlsz_yhfa_gss, "6");
    EXPECT_EQ(pub().mlszh_fa_list[0].items[1].gs, "[q](6)%10+1");
    EXPECT_EQ(forecast(2), "7") << "the run predicts with the handed formula";

    // Two magic formulas that pick different places of the ranking: the run's magic value
    // follows the one handed last.
    std::vector<std::string> magic;
    for (const char* text : {"1", "2"}) {
        handback(page.b_mlszh_yhfa, text);
        EXPECT_EQ(pub().magicgs, (std::array<std::string, 4>{text, text, text, text}));
        EXPECT_EQ(readtextlines(pub().path(usinggs_file)).value_or(std::vector<std::string>{}),
                  std::vector<std::string>(4, text));
        magic.push_back(forecast(1));
    }
    EXPECT_NE(magic[0], magic[1]);
    EXPECT_TRUE(savescreenshot(page, "f_main_handbacks_mlszh"));
}

// 追号攻略's plan after the formula library (导入公式) hands its formula back: the edit shows
// it, the item keeps it, and the plan shown is the one the user's own 应用公式 runs with that
// formula typed in (智能搜索公式 hands back through the same edit and 应用公式).
TEST_F(handbacks, ThePlanRunsOnTheFormulaTheLibraryHandsBack)
{
    Tf_zhgl& page = planpage();
    ASSERT_FALSE(HasFailure());
    tzhgl_ssjh_gs_library entry;
    entry.lib_item = "测试";
    entry.lib_gs = "13.15";
    entry.lib_info = "统计";
    pub().ssjh_gs_library.push_back(entry);

    // The plan 应用公式 shows for a formula typed into the edit.
    const auto typed = [&page](const std::string& text) {
        page.e_ssjh_gs->setText(QString::fromStdString(text));
        click(page.b_ssjh_apply);
        QApplication::processEvents();
        return page.m_ssjh->toPlainText().toStdString();
    };
    const std::string before = typed("1");
    Tf_zhgl_ssjh_gs_library& d = *page.f_zhgl_ssjh_gs_library;
    whenvisible<Tf_zhgl_ssjh_gs_library>(&d, [](Tf_zhgl_ssjh_gs_library& w) {
        ASSERT_EQ(w.sg_library->rowCount(), 1);
        QTest::mouseClick(w.sg_library->viewport(), Qt::LeftButton, {},
                          w.sg_library->visualItemRect(w.sg_library->item(0, 1)).center());
        click(w.b_load);
    });
    click(page.b_ssjh_loadgs);
    QApplication::processEvents();
    const std::string shown = page.m_ssjh->toPlainText().toStdString();
    const auto fa = static_cast<std::size_t>(page.combo_ssjh_fa->currentIndex());
    EXPECT_EQ(page.e_ssjh_gs->text().toStdString(), "13.15");
    EXPECT_EQ(pub().zhgl_ssjh.items[0].gs[fa], "13.15");
    EXPECT_NE(shown.find("<测试> 定2码"), std::string::npos) << shown;
    EXPECT_NE(shown, before) << "a plan of the formula handed, not of the one before";
    EXPECT_EQ(shown, typed("13.15"));
    EXPECT_TRUE(savescreenshot(page, "f_main_handbacks_zhgl"));
}

// 追号攻略 from the main window: the fixed start issue takes what the issue chooser hands
// over and the plan's run converts it; 智能搜索公式's 应用 before any search applies nothing,
// and its save-all with a start issue that is no number appends the first row's entry with
// an empty statistics text before the conversion error.
TEST_F(handbacks, ThePlanSearchTakesThePickedStartIssueAndItsRunConvertsIt)
{
    Tf_zhgl& page = planpage();
    ASSERT_FALSE(HasFailure());
    const QString plan = page.m_ssjh->toPlainText();
    const QString formula = page.e_ssjh_gs->text();
    ASSERT_FALSE(plan.isEmpty());

    // 应用 before any search hands back nothing, and nothing is applied.
    Tf_zhgl_searchgs& d = *page.f_zhgl_searchgs;
    whenvisible<Tf_zhgl_searchgs>(&d, [](Tf_zhgl_searchgs& w) { click(w.b_apply); });
    notes.messages.clear();
    click(page.b_ssjh_search);
    EXPECT_EQ(page.e_ssjh_gs->text(), formula);
    EXPECT_EQ(page.m_ssjh->toPlainText(), plan);
    EXPECT_TRUE(notes.messages.empty());

    // The edit takes the picked text; the run that follows converts it and shows nothing new.
    for (const char* picked : {"20x", ""}) {
        whenvisible<Tf_qh>(main().indicatorforms.f_qh, [picked](Tf_qh& q) {
            q.cb_qh->setCurrentText(picked);
            click(q.b_ok);
        });
        notes.messages.clear();
        QTest::mouseClick(page.e_ssjh_fix_qsq, Qt::LeftButton);
        EXPECT_EQ(page.e_ssjh_fix_qsq->text(), picked);
        EXPECT_EQ(notes.messages, std::vector<std::string>{"'" + std::string(picked) + "' 不是有效的整数值"});
        EXPECT_EQ(page.m_ssjh->toPlainText(), plan);
    }
    whenvisible<Tf_qh>(main().indicatorforms.f_qh, [](Tf_qh& q) {
        q.cb_qh->setCurrentText("20x");
        click(q.b_ok);
    });
    QTest::mouseClick(page.e_ssjh_fix_qsq, Qt::LeftButton);

    // Save-all: the first row's entry, with an empty statistics text, then the message.
    const std::size_t kept = pub().ssjh_gs_library.size();
    std::string first;
    whenvisible<Tf_zhgl_searchgs>(&d, [&](Tf_zhgl_searchgs& w) {
        w.e_gs_count->setText("2");
        w.e_zql_from->setText("0");
        click(w.b_ok);
        ASSERT_EQ(w.sg_result->rowCount(), 2);
        first = w.sg_result->item(0, 0)->text().toStdString();
        notes.messages.clear();
        click(w.b_saveall);
        EXPECT_TRUE(savescreenshot(w, "f_main_zhgl_searchgs_saveall"));
        click(w.b_cancel);
    });
    click(page.b_ssjh_search);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"'20x' 不是有效的整数值"});
    ASSERT_EQ(pub().ssjh_gs_library.size(), kept + 1);
    const tzhgl_ssjh_gs_library& e = pub().ssjh_gs_library.back();
    EXPECT_EQ(e.lib_gs, first);
    EXPECT_EQ(e.lib_item, "测试");
    EXPECT_EQ(e.lib_num, 100);
    EXPECT_EQ(e.lib_info, "");
}

} // namespace
