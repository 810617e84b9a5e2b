// The analysis page's number views in the main window, at the edges of their ranges: the
// omission table's statistics and pick row, the forecast row written from the picks and
// taken away again, the distribution chart's wheel, the number omission trend's scale and the
// determinant's pages, driven with the mouse, the keys and the wheel.
#include "ziz_mainwindow.h"
#include "f_dgqzylzs.h"
#include "f_fbd.h"
#include "f_fxd.h"
#include "f_hns.h"
#include "f_main.h"
#include "f_zhyltb.h"
#include "u_bundledfont.h"
#include "u_dgqzyl.h"
#include "u_fbd.h"
#include "u_fxd.h"
#include "u_fixedgrid.h"
#include "u_gridview.h"
#include "u_hns.h"
#include "u_main.h"
#include "ziz_qtapp.h"
#include "ziz_teststate.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Seven draws of three numbers out of 1..10: number 1 in rows 1, 4 and 5, number 2 in rows 3
// and 7, number 3 in row 1 only, number 10 never.
const std::vector<std::vector<int32_t>> sevendraws = {{1, 3, 4}, {4, 5, 6}, {2, 5, 6}, {1, 5, 7},
                                                      {1, 6, 8}, {4, 5, 9}, {2, 4, 5}};

class mainwindowfxdedges : public tprogramtest {
protected:
    // The program on a kind of three numbers out of 1..10 over draws, with a play way that shows
    // every tab; the analysis page in front on tab.
    Tf_fxd& pageon(const std::vector<std::vector<int32_t>>& draws, int tab)
    {
        risingdraws();
        start();
        main().setWindowState(Qt::WindowNoState);
        main().resize(1024, 700);
        tpublic& p = pub();
        usekind(p, {"测试", 3, 1, 10, 0, 0, 0, 0, 1, "", ""});
        p.zcount = 3;
        p.fcount = 0;
        filldraws(p.workdm, draws, 2024001);
        p.curdatainfo().str_playway_name = "其它玩法";
        main().broadcast(wm_playwaychanged);
        main().n_fxd->trigger();
        main().f_fxd->pc_redfxd->setCurrentIndex(tab);
        QApplication::processEvents();
        return *main().f_fxd;
    }
    // The text of a cell of the omission table.
    static QString cell(const Tf_zhyltb& t, int row, int col)
    {
        return t.sg_zhyltb->model()->index(row, col).data().toString();
    }
    // The column of number v in the omission table.
    static int columnof(const Tf_zhyltb& t, int32_t v)
    {
        for (int c = 1; c <= t.table().n; ++c)
            if (t.table().order[std::size_t(c)] == v)
                return c;
        return -1;
    }
    static void press(Tf_zhyltb& t, int row, int col, Qt::MouseButton button)
    {
        const QRect r = t.sg_zhyltb->visualRect(t.sg_zhyltb->model()->index(row, col));
        QTest::mouseClick(t.sg_zhyltb->viewport(), button, {}, r.center());
        QApplication::processEvents();
    }
};

TEST_F(mainwindowfxdedges, TheOmissionTableCountsItsRowsAndItsFootAsTheRangeGives)
{
    Tf_zhyltb& t = *pageon(sevendraws, tab_zhyltb).ts_zhyltb;
    ASSERT_EQ(t.table().rows, 7);
    const int pick = t.pickrow();
    struct tcase {
        int32_t number;
        std::vector<QString> cells;
        std::vector<QString> foot; // 出现次数, 最大遗漏, 平均遗漏, 上次遗漏, 本次遗漏
    };
    const tcase cases[] = {
        {1, {"01", "1", "2", "01", "01", "1", "2"}, {"3", "2", "0", "0", "2"}},
        {2, {"1", "2", "02", "1", "2", "3", "02"}, {"2", "3", "2", "3", "0"}},
        {3, {"03", "1", "2", "3", "4", "5", "6"}, {"1", "7", "0", "0", "6"}},
        {10, {"1", "2", "3", "4", "5", "6", "7"}, {"0", "7", "0", "0", "7"}},
    };
    for (const tcase& k : cases) {
        const int c = columnof(t, k.number);
        ASSERT_GT(c, 0) << k.number;
        for (int r = 0; r < 7; ++r)
            EXPECT_EQ(cell(t, r, c), k.cells[std::size_t(r)]) << k.number << " row " << r + 1;
        for (int f = 0; f < 5; ++f)
            EXPECT_EQ(cell(t, pick + 1 + f, c), k.foot[std::size_t(f)]) << k.number << " foot " << f;
    }
    EXPECT_EQ(cell(t, pick, 0), "选号区");
    EXPECT_EQ(cell(t, 0, 0), "2024001");
    EXPECT_EQ(cell(t, 0, t.table().n + 1), "01 03 04 ");
    savescreenshot(main(), "main_fxd_zhyltb_edges");
}

// Picks made with the mouse on the pick row; the forecast row they become, once however often
// they are imported; the menus the right button opens.
TEST_F(mainwindowfxdedges, PicksBecomeOneForecastRowAndGoAgain)
{
    Tf_fxd& fxd = pageon(sevendraws, tab_zhyltb);
    Tf_zhyltb& t = *fxd.ts_zhyltb;
    t_s_dm& dm = pub().workdm;
    for (int32_t v : {2, 3, 8, 9})
        press(t, t.pickrow(), columnof(t, v), Qt::LeftButton);
    EXPECT_EQ(xhq_picks(fxd.fxd, 10, 3), (std::vector<int32_t>{2, 3, 8, 9}));
    // The number just picked is written without its leading zero until the table paints again.
    EXPECT_EQ(t.freshpick(), 9);
    press(t, t.pickrow(), columnof(t, 3), Qt::MiddleButton);
    EXPECT_EQ(t.freshpick(), 3) << "another button repaints a pick and keeps it";
    EXPECT_EQ(fxd.fxd.xhq_flags[3], 1);
    t.b_zhyltb->click();
    EXPECT_EQ(t.freshpick(), 0) << "the table's own painting: two digits";
    EXPECT_EQ(xhq_picks(fxd.fxd, 10, 3), (std::vector<int32_t>{2, 3, 8, 9})) << "a refresh keeps the picks";
    notes.messages.clear();
    fxd.n_xhtoyc->trigger();
    QApplication::processEvents();
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"选号区主号个数应为3个"}));
    EXPECT_EQ(dm.recordcount(), 7) << "nothing written";

    press(t, t.pickrow(), columnof(t, 9), Qt::LeftButton); // unpicked
    EXPECT_EQ(fxd.fxd.xhq_flags[9], 0);
    EXPECT_EQ(t.freshpick(), 0) << "an unpicked cell is filled white";
    press(t, t.pickrow(), columnof(t, 8), Qt::RightButton);
    EXPECT_TRUE(fxd.pm2->isVisible()) << "the right button opens the pick-row menu only";
    fxd.pm2->hide();
    EXPECT_EQ(fxd.fxd.xhq_flags[8], 1);
    press(t, 2, columnof(t, 8), Qt::RightButton);
    EXPECT_TRUE(fxd.pm1->isVisible());
    fxd.pm1->hide();
    press(t, t.pickrow(), 0, Qt::RightButton);
    EXPECT_FALSE(fxd.pm1->isVisible() || fxd.pm2->isVisible()) << "the pick row's issue column does nothing";

    for (int i = 0; i < 2; ++i) {
        notes.messages.clear();
        fxd.n_xhtoyc->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(notes.messages.empty());
        ASSERT_EQ(dm.recordcount(), 8) << "one forecast row";
    }
    const tdraw_rec& f = dm.record(8);
    EXPECT_EQ(f.fields[0], qh_predict);
    EXPECT_EQ((std::vector<int32_t>{f.fields[1], f.fields[2], f.fields[3], f.fields[4], f.fields[5]}),
              (std::vector<int32_t>{2, 3, 8, 1, 2}));
    EXPECT_EQ(t.cb_zhyltb_to->currentText(), "2111111111");
    EXPECT_EQ(cell(t, 7, 0), "预测区");
    EXPECT_EQ(cell(t, 7, t.table().n + 1), "02 03 08 ");
    EXPECT_EQ(cell(t, t.pickrow() + 5, columnof(t, 2)), "0") << "本次遗漏 is the forecast row's";
    savescreenshot(main(), "main_fxd_zhyltb_forecast");

    fxd.n_clearyc->trigger();
    QApplication::processEvents();
    EXPECT_EQ(dm.recordcount(), 7);
    EXPECT_EQ(t.cb_zhyltb_to->currentText(), "2024007");
    EXPECT_EQ(t.cb_zhyltb_to->count(), 7);
    EXPECT_EQ(t.table().rows, 7);
    notes.messages.clear();
    fxd.n_clearyc->trigger();
    EXPECT_TRUE(notes.messages.empty()) << "nothing to clear does nothing";
    EXPECT_EQ(dm.recordcount(), 7);
}

// One wheel step in five moves the distribution chart one draw, from anywhere over the page.
TEST_F(mainwindowfxdedges, TheFifthWheelMessageScrollsTheDistributionChartOneDraw)
{
    std::vector<std::vector<int32_t>> draws;
    for (int32_t i = 0; i < 80; ++i)
        draws.push_back({1 + i % 10, 1 + (i + 3) % 10, 1 + (i + 6) % 10});
    Tf_fxd& fxd = pageon(draws, tab_fbd);
    Tf_fbd& fbd = *fxd.ts_fbd;
    QWidget* image = fbd.p_fbd->canvas();
    const int before = fbd.sb_fbd_v->value();
    ASSERT_GT(before, 1);
    pub().wheelcount = 0;
    const auto wheel = [&](QWidget* over, int times, int delta) {
        for (int i = 0; i < times; ++i) {
            QWheelEvent e(QPointF(3, 3), over->mapToGlobal(QPointF(3, 3)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            // As the window system delivers it, so that it travels up to the page.
            QSpontaneKeyEvent::setSpontaneous(&e);
            QApplication::instance()->notify(over, &e);
        }
        QApplication::processEvents();
    };
    wheel(image, 4, 120);
    EXPECT_EQ(fbd.sb_fbd_v->value(), before);
    wheel(image, 1, 120);
    EXPECT_EQ(fbd.sb_fbd_v->value(), before - 1) << "away from the user: one draw back";
    EXPECT_EQ(fbd.chart().grid_fbd.toprow, before - 1);
    wheel(image, 5, -120);
    EXPECT_EQ(fbd.sb_fbd_v->value(), before);
    // Over the bars and the tab strip the wheel is the page's too.
    const int hpos = fbd.sb_fbd_h->value();
    for (QWidget* over : std::initializer_list<QWidget*>{fbd.sb_fbd_v, fbd.sb_fbd_h, fxd.pc_redfxd->tabBar()}) {
        wheel(over, 5, 120);
        EXPECT_EQ(fbd.sb_fbd_v->value(), before - 1) << over->objectName().toStdString();
        wheel(over, 5, -120);
        EXPECT_EQ(fbd.sb_fbd_v->value(), before) << over->objectName().toStdString();
    }
    EXPECT_EQ(fbd.sb_fbd_h->value(), hpos);
    EXPECT_EQ(fxd.pc_redfxd->currentIndex(), tab_fbd);
}

// 分布图 with the mouse: a left click selects the draw clicked, the right button opens the view
// menu on a draw and the pick-row menu on the pick row, where any other button toggles a pick.
TEST_F(mainwindowfxdedges, TheDistributionChartTakesTheMouseRowByRow)
{
    Tf_fxd& fxd = pageon(sevendraws, tab_fbd);
    Tf_fbd& fbd = *fxd.ts_fbd;
    const t_s_grid& g = fbd.chart().grid_fbd;
    QWidget* image = fbd.p_fbd->canvas();
    const auto click = [&](int32_t col, int32_t row, Qt::MouseButton button) {
        const trect e = g.extent(col, row);
        QTest::mouseClick(image, button, {}, QPoint(g.rect.left + e.left - g.hscroll + 4, g.rect.top + e.top + 4));
        QApplication::processEvents();
    };
    ASSERT_EQ(g.toprow, 1);
    const int32_t pick = fbd.chart().pickrow;
    ASSERT_EQ(pick, g.fixedrows + 7) << "the pick row follows the last draw";
    click(3, g.fixedrows + 2, Qt::LeftButton);
    EXPECT_EQ(g.selrow, 3) << "the third draw shown";
    click(0, 0, Qt::LeftButton);
    EXPECT_EQ(g.selrow, 3) << "a heading row selects nothing";
    click(3, g.fixedrows + 1, Qt::RightButton);
    EXPECT_TRUE(fxd.pm1->isVisible());
    fxd.pm1->hide();
    click(fbd_column(pub(), 9), pick, Qt::RightButton);
    EXPECT_TRUE(fxd.pm2->isVisible());
    fxd.pm2->hide();
    EXPECT_TRUE(fbd_picks(pub(), fbd.chart()).empty()) << "the right button picks nothing";
    click(fbd_column(pub(), 9), pick, Qt::MiddleButton);
    click(fbd_column(pub(), 4), pick, Qt::LeftButton);
    EXPECT_EQ(fbd_picks(pub(), fbd.chart()), (std::vector<int32_t>{4, 9}));
    EXPECT_EQ(g.cell(fbd_column(pub(), 4), pick).text, "04");
    savescreenshot(main(), "main_fxd_fbd_mouse");
    click(fbd_column(pub(), 4), pick, Qt::LeftButton);
    EXPECT_EQ(fbd_picks(pub(), fbd.chart()), (std::vector<int32_t>{9}));
}

// The omission trend of one number: its scale steps by tens of the greatest omission.
TEST_F(mainwindowfxdedges, TheOmissionTrendScalesByTheGreatestOmission)
{
    // Number 10 drawn in draw 1 and in draw 11 (an omission of 9), then never: its running
    // omission at the end is 10.
    std::vector<std::vector<int32_t>> draws(21, std::vector<int32_t>{1, 2, 3});
    draws[0] = {10, 2, 3};
    draws[10] = {10, 2, 3};
    Tf_fxd& fxd = pageon(draws, tab_dgqzylzs);
    Tf_dgqzylzs& d = *fxd.ts_dgqzylzs;
    d.cb_dgqzylzs->lineEdit()->setFocus();
    d.cb_dgqzylzs->lineEdit()->selectAll();
    QTest::keyClicks(d.cb_dgqzylzs->lineEdit(), "10");
    QApplication::processEvents();
    const tyllist& s = d.dgqzyl_series;
    ASSERT_EQ(s.items.size(), 3u);
    EXPECT_EQ(s.items[0].omission, 0);
    EXPECT_EQ(s.items[1].omission, 9);
    EXPECT_EQ(s.items[2].omission, 10);
    EXPECT_EQ(s.items[2].issue, 2024021);
    EXPECT_EQ(s.ylmax, 10);
    EXPECT_EQ(d.sb_dgqzylzs_h->maximum(), 3);
    EXPECT_EQ(d.sb_dgqzylzs_h->value(), 1);
    savescreenshot(main(), "main_fxd_dgqzylzs_edges");
}

// The determinant's first page: the newest draws and then the pick area; 上一页 goes back a
// page, 下一页 near the end starts one draw before the newest; 跳转 takes the issue typed.
TEST_F(mainwindowfxdedges, TheDeterminantPagesFromTheNewestDraws)
{
    std::vector<std::vector<int32_t>> draws;
    for (int32_t i = 0; i < 90; ++i)
        draws.push_back({1 + i % 10, 1 + (i + 3) % 10, 1 + (i + 6) % 10});
    Tf_fxd& fxd = pageon(draws, tab_hns);
    Tf_hns& h = *fxd.ts_hns;
    t_s_dm& dm = pub().workdm;
    EXPECT_EQ(dm.recno(), 90 - 34) << "35 draws and the pick area";
    QTest::mouseClick(h.Button4, Qt::LeftButton);
    EXPECT_EQ(dm.recno(), 90 - 34 - 36);
    QTest::mouseClick(h.Button5, Qt::LeftButton);
    QTest::mouseClick(h.Button5, Qt::LeftButton);
    EXPECT_EQ(dm.recno(), 89);
    h.e_hnsqs->setText("2024010");
    QTest::mouseClick(h.Button3, Qt::LeftButton);
    EXPECT_EQ(dm.recno(), 10);
    h.e_hnsqs->setText("2030001");
    QTest::mouseClick(h.Button3, Qt::LeftButton);
    EXPECT_EQ(dm.recno(), 10) << "an issue the draws lack leaves the page";
    notes.messages.clear();
    h.e_hnsqs->setText("abc");
    QTest::mouseClick(h.Button3, Qt::LeftButton);
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"'abc' 不是有效的整数值"}));
    EXPECT_EQ(dm.recno(), 10);
    savescreenshot(main(), "main_fxd_hns_pages");

    // A size button already chosen runs nothing: the random order stays; another one applies
    // the conventional order at its size.
    QTest::mouseClick(h.b_genrandsx, Qt::LeftButton);
    EXPECT_EQ(h.e_hns_qm->text(), "随机行列式");
    QTest::mouseClick(h.rb_size[0], Qt::LeftButton);
    EXPECT_EQ(h.e_hns_qm->text(), "随机行列式");
    EXPECT_EQ(h.cb_sort->currentText(), "自定义行列式");
    QTest::mouseClick(h.rb_size[1], Qt::LeftButton);
    EXPECT_EQ(h.e_hns_qm->text(), "常规行列式");
    EXPECT_EQ(h.cb_sort->currentText(), "常规行列式");
    EXPECT_EQ(h.e_hns_c->text() + "x" + h.e_hns_r->text(), "4x3");
    // 尾号: 自定义 at 2 columns and 5 rows; cleared: 3 X 4.
    QTest::mouseClick(h.cb_hns_wh, Qt::LeftButton);
    EXPECT_TRUE(h.rb_selfsize->isChecked());
    EXPECT_EQ(h.e_hns_c->text() + "x" + h.e_hns_r->text(), "2x5");
    EXPECT_EQ(h.hns.hnssx[0], 0) << "tails from 0";
    QTest::mouseClick(h.cb_hns_wh, Qt::LeftButton);
    EXPECT_TRUE(h.rb_size[0]->isChecked());
    EXPECT_EQ(h.e_hns_c->text() + "x" + h.e_hns_r->text(), "3x4");
    EXPECT_EQ(h.hns.hnssx[0], 1);
    // The same for the mode: 静态类型 chosen again keeps the order.
    QTest::mouseClick(h.b_genrandsx, Qt::LeftButton);
    QTest::mouseClick(h.rb_hns_static, Qt::LeftButton);
    EXPECT_EQ(h.e_hns_qm->text(), "随机行列式");
}

// No number, issue or two-digit omission of the omission table or the distribution chart is
// cut, for a kind of 49 numbers and for a play way of all ten places, at both screen sizes.
// Left out, as their widths are given: an omission of three digits among 49 columns at 1024,
// and a draw of ten numbers in the draw columns sized by the samples of eight and seven.
TEST_F(mainwindowfxdedges, TheNumberViewsCutNoTextAtEitherScreenSize)
{
    struct tkind {
        const char* name;
        int32_t zcount, from, to;
    };
    const tkind kinds[] = {{"six of 1..49", 6, 1, 49}, {"ten of 1..10", 10, 1, 10}};
    risingdraws();
    start();
    for (const tkind& k : kinds) {
        SCOPED_TRACE(k.name);
        tpublic& p = pub();
        usekind(p, {"测试", uint8_t(k.zcount), uint8_t(k.from), uint8_t(k.to), 0, 0, 0, 0, 1, "", ""});
        p.zcount = k.zcount;
        p.fcount = 0;
        std::vector<std::vector<int32_t>> draws;
        for (int32_t i = 0; i < 120; ++i) {
            draws.emplace_back();
            for (int32_t j = 0; j < k.zcount; ++j)
                draws.back().push_back(k.from + (i * 7 + j * 5) % (k.to - k.from + 1));
            if (k.to == 10) // each number once a draw
                for (int32_t j = 0; j < k.zcount; ++j)
                    draws.back()[std::size_t(j)] = 1 + (i + j) % 10;
        }
        filldraws(p.workdm, draws, 2024001);
        p.curdatainfo().str_playway_name = "其它玩法";
        main().broadcast(wm_playwaychanged);
        for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
            main().setWindowState(Qt::WindowNoState);
            main().resize(size);
            main().n_fxd->trigger();
            Tf_fxd& fxd = *main().f_fxd;
            fxd.pc_redfxd->setCurrentIndex(tab_zhyltb);
            QApplication::processEvents();
            const Tf_zhyltb& t = *fxd.ts_zhyltb;
            const QTableView* grid = t.sg_zhyltb;
            const QFontMetrics fm = grid->fontMetrics();
            const QAbstractItemModel* model = grid->model();
            for (int c = 0; c < model->columnCount(); ++c) {
                std::vector<QString> texts{model->headerData(c, Qt::Horizontal).toString()};
                for (int r = 0; r < model->rowCount(); ++r)
                    texts.push_back(model->index(r, c).data().toString());
                const bool drawcolumn = c == model->columnCount() - 1;
                for (const QString& text : texts)
                    if (!(drawcolumn && k.zcount > 8) && !(c > 0 && !drawcolumn && text.size() > 2))
                        EXPECT_LE(fm.horizontalAdvance(text), grid->columnWidth(c))
                        << size.width() << " sg_zhyltb column " << c << " " << text.toStdString();
            }
            savescreenshot(main(), QString("main_fxd_zhyltb_%1_%2").arg(k.zcount).arg(size.width()));
            fxd.pc_redfxd->setCurrentIndex(tab_fbd);
            QApplication::processEvents();
            Tf_fbd& fbd = *fxd.ts_fbd;
            const t_s_grid& g = fbd.chart().grid_fbd;
            for (int32_t c = 0; c < g.usedcols; ++c)
                for (int32_t r = 0; r < g.rowcount; ++r) {
                    const t_s_cell& cell = g.cell(c, r);
                    if (cell.text.empty() || !cell.visible || (c == 1 && k.zcount > 7))
                        continue;
                    QFont font(bundledfontfamily());
                    font.setPointSize(std::max(cell.font.size, 1));
                    const int w = QFontMetrics(font).horizontalAdvance(QString::fromStdString(cell.text));
                    const int width = g.extent(c, r).width(); // the merged heading over its block
                    EXPECT_LE(w, width) << size.width() << " fbd column " << c << " row " << r << " " << cell.text;
                }
            savescreenshot(main(), QString("main_fxd_fbd_%1_%2").arg(k.zcount).arg(size.width()));
        }
    }
}

} // namespace

namespace {

// At both screen sizes the boxes at the foot of 遗漏图表, 分布图 and 号码遗漏走势 are on screen
// whole: a taller tab behind them does not stretch the page; that tab, in front, still gets
// the height it needs.
TEST_F(mainwindowfxdedges, TheFootBoxesOfTheNumberViewsAreOnScreen)
{
    Tf_fxd& fxd = pageon(sevendraws, tab_zhyltb);
    const std::pair<int, const char*> boxes[] = {
        {tab_zhyltb, "gb_zhyltb"}, {tab_fbd, "gb_fbd"}, {tab_dgqzylzs, "gb_dgqzylzs"}};
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        main().setWindowState(Qt::WindowNoState);
        main().resize(size);
        for (const auto& [tab, name] : boxes) {
            fxd.pc_redfxd->setCurrentIndex(tab);
            QApplication::processEvents();
            QWidget* box = fxd.findChild<QWidget*>(name);
            ASSERT_NE(box, nullptr) << name;
            EXPECT_EQ(box->visibleRegion().boundingRect().size(), box->size()) << size.width() << " " << name;
            savescreenshot(main(), QString("main_fxd_%1_%2").arg(name).arg(size.width()));
        }
        fxd.pc_redfxd->setCurrentIndex(tab_zbzhfx);
        QApplication::processEvents();
        QApplication::processEvents();
        QWidget* tall = fxd.pc_redfxd->currentWidget();
        EXPECT_GE(tall->height(), tall->minimumSizeHint().height()) << size.width();
    }
}

} // namespace
