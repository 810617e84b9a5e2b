// Hand-overs judged by what their receiver then does, in the real main window: a condition
// handed to the number-group page is what its 常规过滤 runs on, an indicator handed to the
// indicator manager is what its 开始剖析 analyses (and the page the user works on stays), and
// a value picker's name is the row's name the condition text shows.
#include "f_fxd.h"
#include "f_getchoiceextend_plus.h"
#include "f_main.h"
#include "f_moredb.h"
#include "f_selfcond.h"
#include "f_tdsh.h"
#include "f_ver_zsd.h"
#include "f_zbchoose.h"
#include "f_zbpx.h"
#include "f_zh.h"
#include "f_zhyltb.h"
#include "u_checklist.h"
#include "u_files.h"
#include "u_gridadmin.h"
#include "u_program.h"
#include "u_tdsh.h"
#include "u_vergrid.h"
#include "u_zhcondset.h"
#include "ziz_mainwindow.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"
#include "ziz_zhrun.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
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
#include <string>
#include <vector>

namespace {

using tgroup = std::vector<int32_t>;

// Three red numbers out of 1..10: 常规过滤 over every group runs at once (120 groups).
class receivers : public tthreeoftenprogramtest {
public:
    Tf_zh& zh() { return *main().f_zh; }

    // 常规过滤 as the user starts it on the number-group page: the groups it keeps.
    std::vector<tgroup> filtered() { return zhfiltered(main(), pub()); }
    // 纵向走势 on a chart of one trend column of 和值 (values 0..27), its menu opened on that
    // column as a right click does.
    Tf_ver_zsd& sumchart()
    {
        titem_data_info column;
        column.str_caption = "和值";
        column.str_zb = "z_hz";
        column.gridtype = gt_trend;
        column.i_qz_from = 0;
        column.i_qz_to = 27;
        Tf_ver_zsd& ver = showverchart(main(), pub(), column);
        clickverchart(ver, ver.chart().vergrid.datainfo.items[0].firstcol, 2, Qt::RightButton);
        EXPECT_TRUE(ver.pm_ver_zsd->isVisible());
        ver.pm_ver_zsd->hide();
        return ver;
    }
    // Answers the next modal dialog with act.
    static void onmodal(std::function<void(QWidget&)> act, int tries = 100)
    {
        QTimer::singleShot(10, [act, tries] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w && tries > 0)
                return onmodal(act, tries - 1);
            ASSERT_NE(w, nullptr) << "no dialog opened";
            act(*w);
        });
    }
};

// 出号设置: numbers 1 and 2, exactly one of them in a group.
void answerselfcond(QWidget& w)
{
    auto& d = dynamic_cast<Tf_selfcond&>(w);
    d.clb_selfcond->setchecked(0, true);
    d.clb_selfcond->setchecked(1, true);
    d.clb_gs->setchecked(1, true);
    d.b_ok->click();
}

int32_t hits(const tgroup& g, std::initializer_list<int32_t> numbers)
{
    return static_cast<int32_t>(
        std::count_if(g.begin(), g.end(), [&](int32_t n) { return std::find(numbers.begin(), numbers.end(), n) != numbers.end(); }));
}

struct tsender {
    const char* name;
    std::function<void(receivers&)> prepare; // shows the source control
    std::function<void(receivers&)> trigger; // the user's action that hands over
};

// The 出号设置 table (selfcond_list) as each sender fills it is what 常规过滤 runs on: of the
// 720 ordered groups it keeps the 336 that hold exactly one of the numbers 1 and 2.
TEST_F(receivers, TheNumberHitRowsEachSenderHandsAreWhatTheFilterRunsOn)
{
    const std::vector<tgroup> all = filtered();
    ASSERT_EQ(all.size(), 720u) << "no condition: every ordered group";
    const auto onehit = [](const tgroup& g) { return hits(g, {1, 2}) == 1; };
    const auto expected = static_cast<std::size_t>(std::count_if(all.begin(), all.end(), onehit));
    ASSERT_EQ(expected, 336u);
    const std::vector<tsender> senders = {
        {"相生相克 过滤条件",
         [](receivers& t) {
             Tf_moredb& page = *t.main().f_moredb;
             t.main().n_moredb->trigger();
             page.pc_moredb->setCurrentWidget(page.ts_xsxk);
             QApplication::processEvents();
         },
         [](receivers& t) { t.main().f_moredb->b_moredb_xsxk->click(); }},
        {"遗漏图表 右键 过滤条件",
         [](receivers& t) {
             t.main().n_fxd->trigger();
             Tf_zhyltb& tab = *t.main().f_fxd->ts_zhyltb;
             t.main().f_fxd->pc_redfxd->setCurrentWidget(&tab);
             QApplication::processEvents();
             QTableView* grid = tab.sg_zhyltb;
             const QRect cell = grid->visualRect(grid->model()->index(3, 0));
             QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell.center());
             ASSERT_TRUE(t.main().f_fxd->pm1->isVisible());
             t.main().f_fxd->pm1->hide();
         },
         [](receivers& t) { t.main().f_fxd->n_selfcond->trigger(); }},
        {"不定位杀号 过滤条件",
         [](receivers& t) {
             t.main().n_tdsh->trigger();
             QApplication::processEvents();
         },
         [](receivers& t) { t.main().f_tdsh->tab(ttdshtab::hmsh).b_filter->click(); }},
        {"不定位定胆 过滤条件",
         [](receivers& t) {
             t.main().n_tdsh->trigger();
             t.main().f_tdsh->pc_tdsh->setCurrentIndex(static_cast<int>(ttdshtab::hmtd));
             QApplication::processEvents();
         },
         [](receivers& t) { t.main().f_tdsh->tab(ttdshtab::hmtd).b_filter->click(); }},
    };
    for (const tsender& s : senders) {
        SCOPED_TRACE(s.name);
        clearcondlist(zh().lb_selfcond, zh().b_selfcondsub);
        s.prepare(*this);
        onmodal(answerselfcond);
        s.trigger(*this);
        QApplication::processEvents();
        ASSERT_EQ(zh().lb_selfcond->count(), 1);
        const std::vector<tgroup> kept = filtered();
        EXPECT_EQ(kept.size(), expected);
        for (const tgroup& g : kept)
            EXPECT_TRUE(onehit(g));
    }
}

// The 自定义指标 table (selfzb_list) as 纵向走势's 转至过滤 fills it through the value picker: 常规过滤 keeps the groups
// whose sum is one of the values ticked (12 or 13), and the name the value dialog was
// answered with is the row's name in 显示条件, an emptied one too ("<1>：", no code).
TEST_F(receivers, TheIndicatorRowsTheChartHandsAreWhatTheFilterRunsOn)
{
    const std::vector<tgroup> all = filtered();
    const auto sum = [](const tgroup& g) { return std::accumulate(g.begin(), g.end(), 0); };
    const auto picked = [&](const tgroup& g) { return sum(g) == 12 || sum(g) == 13; };
    const auto expected = static_cast<std::size_t>(std::count_if(all.begin(), all.end(), picked));
    ASSERT_EQ(expected, 90u) << "the fifteen sets of sum 12 or 13 in every order";
    for (const char* name : {"和值", ""}) {
        SCOPED_TRACE(name);
        clearcondlist(zh().lb_selfzb, zh().b_deleteselfzb);
        Tf_ver_zsd& ver = sumchart();
        onmodal([name](QWidget& w) {
            auto& d = dynamic_cast<Tf_getchoiceextend_plus&>(w);
            ASSERT_EQ(d.minvalue, 12) << "the sums the draws give";
            for (const int32_t v : {12, 13})
                d.checkvalue(v);
            d.e_zbmm->setText(QString::fromUtf8(name));
            d.b_ok->click();
        });
        ver.n_ver_zsd_zq->trigger();
        QApplication::processEvents();
        ASSERT_EQ(pub().selfzb_count, 1);
        EXPECT_EQ(zh().lb_selfzb->count(), 1);
        const std::vector<tgroup> kept = filtered();
        EXPECT_EQ(kept.size(), expected);
        for (const tgroup& g : kept)
            EXPECT_TRUE(picked(g)) << sum(g);
        n11click(zh().page);
        const std::vector<std::string> text = *readtextlines(pub().path("database/showcond.txt"));
        const std::string line = std::string("<1>") + name + "：12,13,";
        EXPECT_NE(std::find(text.begin(), text.end(), line), text.end()) << line;
    }
}

// The indicator manager is the receiver of 指标剖析 of the vertical chart's menu and of the
// common-indicator table's names: its code, name and source are set, its 开始剖析 runs (the
// analysis window shows the indicator), and the page the user works on stays in front.
TEST_F(receivers, IndicatorAnalysesFillTheManagerAndRunItOverThePageTheUserIsOn)
{
    Tf_zbpx& manager = *main().f_zbpx;
    manager.rb_selfzb->setChecked(true);
    manager.e_yyzb->clear();

    Tf_ver_zsd& ver = sumchart();
    const int page = main().PageControl1->currentIndex();
    QString title;
    onmodal([&title](QWidget& w) {
        title = w.windowTitle();
        w.close();
    });
    ver.mi_ver_zsd_zbpx->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(manager.rb_yyzb->isChecked());
    EXPECT_EQ(manager.e_yyzb->text().toStdString(), "z_hz");
    EXPECT_TRUE(title.contains("和值")) << title.toStdString();
    EXPECT_EQ(main().PageControl1->currentIndex(), page) << "the page stays on 综合分析";
    EXPECT_EQ(main().f_fxd->pc_redfxd->currentWidget(), &ver);
    savescreenshot(main(), "receivers_ver_zsd_zbpx");
}

// 关联分析 in the real main window: the indicator chooser and the value picker hand their
// answer back to the row's own edits, which 确定 then puts in force (the grid gains the
// indicator's columns); a double click on a column opens the analysis window on its series,
// its caption the column's header, with no formula to hand to the filter.
TEST_F(receivers, TheAssociationTabTakesTheChoosersAnswersAndOpensTheAnalysisOnItsSeries)
{
    Tf_moredb& page = *main().f_moredb;
    main().n_moredb->trigger();
    page.pc_moredb->setCurrentWidget(page.ts_glfx);
    QApplication::processEvents();
    page.cb_glfx_zb[1]->click();
    const int columns = page.sg_glfx->model()->columnCount();

    onmodal([](QWidget& w) {
        auto& d = dynamic_cast<Tf_zbchoose&>(w);
        d.e_zbcode->setText("z_hz");
        d.e_zbname->setText("和值");
        d.b_ok->click();
    });
    page.b_glfx_zb_choice[1]->click();
    QApplication::processEvents();
    EXPECT_EQ(page.e_glfx_zb_choice[1]->text(), "z_hz");

    int32_t picked = -1;
    onmodal([&picked](QWidget& w) {
        auto& d = dynamic_cast<Tf_getchoiceextend_plus&>(w);
        picked = d.minvalue;
        d.checkvalue(d.minvalue);
        d.b_ok->click();
    });
    page.b_glfx_zb_qz[1]->click();
    QApplication::processEvents();
    ASSERT_GE(picked, 0);
    EXPECT_EQ(page.e_glfx_zb_qz[1]->text().trimmed().toStdString(), std::to_string(picked));

    page.b_glfx_ok->click();
    QApplication::processEvents();
    EXPECT_GT(page.sg_glfx->model()->columnCount(), columns) << "the indicator is in force";

    ASSERT_GT(page.sg_glfx->model()->rowCount(), 0);
    const int column = 2;
    const QString header = page.sg_glfx->model()->headerData(column, Qt::Horizontal).toString();
    page.sg_glfx->setCurrentIndex(page.sg_glfx->model()->index(0, column));
    pub().tofilter_zb = "z_kd";
    QString title;
    onmodal([&title](QWidget& w) {
        title = w.windowTitle();
        w.close();
    });
    emit page.sg_glfx->doubleClicked( // the view's own signal of a double click on the cell
        page.sg_glfx->model()->index(0, column));
    QApplication::processEvents();
    EXPECT_TRUE(title.contains(header)) << title.toStdString() << " / " << header.toStdString();
    EXPECT_TRUE(pub().tofilter_zb.empty()) << "a series has no formula";
    savescreenshot(main(), "receivers_moredb_glfx");
}

} // namespace
