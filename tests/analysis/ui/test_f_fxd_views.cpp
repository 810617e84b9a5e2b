// The analysis page's frame with its tabs, the omission table and the distribution chart,
// clicked offscreen: picks, the forecast row, display modes, scrolling and the wheel.
#include "f_fbd.h"
#include "analysis_testing.h"
#include "f_fxd.h"
#include "f_ver_zsd.h"
#include "f_zhyltb.h"

#include "f_coldhotset.h"
#include "u_drawentry.h"
#include "u_gridview.h"
#include "u_public.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

class fxdviews : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    trecordinghost host;
    std::unique_ptr<Tf_coldhotset> coldhot;
    std::unique_ptr<Tf_fxd> page;

    void SetUp() override { ensureqtapp(); }

    void open(int32_t zcount, int32_t zmax, const std::vector<std::vector<int32_t>>& draws, bool show = true)
    {
        usekind(pub, {"测试", uint8_t(zcount), 1, uint8_t(zmax), 0, 0, 0, 0, 1, "", ""});
        pub.cpstylelist[0].zh_label = "号码";
        pub.zcount = zcount;
        filldraws(pub.workdm, draws, 2024001);
        coldhot = std::make_unique<Tf_coldhotset>();
        host.tell = [this](int32_t m) { page->onmessage(m); };
        page = std::make_unique<Tf_fxd>(pub, host, coldhot.get());
        page->resize(1100, 700);
        if (show) {
            page->show();
            QApplication::processEvents();
        }
    }
    void choose(int tab)
    {
        page->pc_redfxd->setCurrentIndex(tab);
        QApplication::processEvents();
    }
    Tf_zhyltb& yl() { return *page->ts_zhyltb; }
    Tf_fbd& fbd() { return *page->ts_fbd; }
    QString text(int row, int col) { return yl().sg_zhyltb->model()->index(row, col).data().toString(); }
    QStringList column(int col)
    {
        QStringList v;
        for (int r = 0; r < yl().sg_zhyltb->model()->rowCount(); ++r)
            v << text(r, col);
        return v;
    }
    // Clicks a cell of the omission table by its model row and column.
    void clickcell(int row, int col, Qt::MouseButton button = Qt::LeftButton)
    {
        QTableView* v = yl().sg_zhyltb;
        v->scrollTo(v->model()->index(row, col));
        QTest::mouseClick(v->viewport(), button, {}, v->visualRect(v->model()->index(row, col)).center());
    }
    void clickfbd(int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        const t_s_grid& g = fbd().chart().grid_fbd;
        const trect e = g.extent(col, row);
        QTest::mouseClick(fbd().p_fbd->canvas(), button, {}, QPoint(g.rect.left + e.left - g.hscroll + 4, g.rect.top + e.top + 4));
    }
    void pickcolumnof(int32_t v)
    {
        const tzhyltb& t = yl().table();
        for (int c = 1; c <= t.n; ++c)
            if (t.order[c] == v)
                clickcell(yl().pickrow(), c);
    }
};

TEST_F(fxdviews, TabsFollowThePlayWayAndRangesStartAtTheHundredthDrawFromTheEnd)
{
    std::vector<std::vector<int32_t>> draws;
    for (int i = 0; i < 150; ++i)
        draws.push_back({i % 10 + 1, (i + 3) % 10 + 1});
    open(2, 10, draws, false);
    ASSERT_EQ(page->pc_redfxd->count(), 14);
    EXPECT_EQ(page->pc_redfxd->currentIndex(), tab_zbzs);
    page->setkindtabs(false, 1);
    QStringList shown;
    for (int i = 0; i < 14; ++i)
        if (page->pc_redfxd->isTabVisible(i))
            shown << page->pc_redfxd->tabText(i);
    EXPECT_EQ(shown.size(), 11);
    EXPECT_FALSE(shown.contains("指标组合") || shown.contains("形态走势") || shown.contains("形态图表"));
    page->setkindtabs(true, 2);
    shown.clear();
    for (int i = 0; i < 14; ++i)
        if (page->pc_redfxd->isTabVisible(i))
            shown << page->pc_redfxd->tabText(i);
    EXPECT_EQ(shown, (QStringList{"指标走势", "纵向走势", "指标剖析"}));
    page->setkindtabs(false, 2);

    // Before the first showing a data change refills the combos and computes nothing.
    page->pc_redfxd->setCurrentIndex(tab_zhyltb);
    pub.workdm.setrecno(7);
    page->onmessage(fxd_datachanged);
    EXPECT_EQ(page->ts_ver_zsd->cb_ver_zsd_from->currentText(), "2024051");
    EXPECT_EQ(pub.workdm.recno(), 7);
    EXPECT_EQ(yl().sg_zhyltb->model()->rowCount(), 0);
    EXPECT_EQ(yl().cb_zhyltb_startfrom->count(), 0);

    page->show();
    QApplication::processEvents();
    EXPECT_EQ(yl().cb_zhyltb_startfrom->currentText(), "2024051");
    EXPECT_EQ(yl().cb_zhyltb_to->currentText(), "2024150");
    EXPECT_EQ(yl().sg_zhyltb->model()->rowCount(), 100 + 6);
    EXPECT_EQ(pub.workdm.recno(), 7) << "the table keeps the cursor";

    page->showtab(tab_fbd);
    EXPECT_EQ(host.shown, 1);
    EXPECT_EQ(page->pc_redfxd->currentIndex(), tab_fbd);
}

TEST_F(fxdviews, TheOmissionTableOfTheWorkedExampleAndItsRangeChecks)
{
    open(2, 6, {{1, 2}, {3, 4}, {1, 5}, {2, 3}, {1, 4}});
    choose(tab_zhyltb);
    EXPECT_EQ(yl().sg_zhyltb->model()->headerData(4, Qt::Horizontal).toString(), "04");
    EXPECT_EQ(column(4), (QStringList{"1", "04", "1", "2", "04", "", "2", "2", "1", "2", "0"}));
    EXPECT_EQ(column(5), (QStringList{"1", "2", "05", "1", "2", "", "1", "2", "2", "2", "2"}));
    EXPECT_EQ(column(6).mid(0, 5), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(text(9, 6), "0");
    EXPECT_EQ(text(7, 6), "5");
    EXPECT_EQ(text(10, 6), "5");
    EXPECT_EQ(text(0, 0), "2024001");
    EXPECT_EQ(text(0, 7), "01 02 ");
    EXPECT_EQ(text(6, 0), "出现次数");

    // 按除3余数, a display filter, zones: the order follows the box.
    yl().cb_sortaccofq->setCurrentIndex(3);
    EXPECT_EQ(yl().sg_zhyltb->model()->headerData(1, Qt::Horizontal).toString(), "03");
    yl().cb_specshow->setCurrentIndex(7);
    yl().cb_fq->setCurrentText("4");
    yl().cb_sortaccofq->setCurrentIndex(0);

    const int rows = yl().sg_zhyltb->model()->rowCount();
    // A text that is no whole number is refused at each change as it is typed; an issue the
    // draws lack and a reversed range wait for Enter.
    const struct {
        const char *from, *to;
        std::vector<std::string> said;
    } bad[] = {{"2024001", "abc", {"'a' 不是有效的整数值", "'ab' 不是有效的整数值", "'abc' 不是有效的整数值"}},
               {"2024001", "2024009", {"期号2024009不存在"}},
               {"2024004", "2024002", {"起始期号不能大于终止期号"}}};
    for (const auto& b : bad) {
        notes.messages.clear();
        yl().cb_zhyltb_startfrom->setEditText(b.from);
        yl().cb_zhyltb_to->lineEdit()->clear();
        QTest::keyClicks(yl().cb_zhyltb_to->lineEdit(), b.to);
        QTest::keyClick(yl().cb_zhyltb_to->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(notes.messages, b.said);
        EXPECT_EQ(yl().sg_zhyltb->model()->rowCount(), rows) << "the table stays";
    }
    yl().cb_zhyltb_startfrom->setEditText("2024002");
    yl().cb_zhyltb_to->setEditText("2024003");
    QTest::mouseClick(yl().b_zhyltb, Qt::LeftButton);
    EXPECT_EQ(yl().sg_zhyltb->model()->rowCount(), 2 + 6);

    // An issue typed without Enter fills the table once the two issues make a range; until
    // then nothing changes and nothing is said.
    notes.messages.clear();
    yl().cb_zhyltb_to->lineEdit()->selectAll();
    QTest::keyClicks(yl().cb_zhyltb_to->lineEdit(), "2024001");
    EXPECT_EQ(yl().sg_zhyltb->model()->rowCount(), 2 + 6) << "2024001 lies before the start";
    yl().cb_zhyltb_to->lineEdit()->selectAll();
    QTest::keyClicks(yl().cb_zhyltb_to->lineEdit(), "2024004");
    EXPECT_EQ(yl().sg_zhyltb->model()->rowCount(), 3 + 6);
    EXPECT_EQ(notes.messages, std::vector<std::string>{});
}

TEST_F(fxdviews, TheZoneCountIsCheckedWhenEnteredAndARefusedOneKeepsTheBands)
{
    open(2, 6, {{1, 2}, {3, 4}, {1, 5}, {2, 3}, {1, 4}});
    choose(tab_zhyltb);
    const auto bands = [this] {
        const tzhyltb& t = yl().table();
        return std::vector<int32_t>(t.band.begin() + 1, t.band.end());
    };
    QLineEdit* edit = yl().cb_fq->lineEdit();
    const auto enter = [edit](const char* text) {
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    };
    EXPECT_EQ(bands(), (std::vector<int32_t>{1, 1, 2, 2, 3, 3}));
    enter("1");
    EXPECT_EQ(bands(), (std::vector<int32_t>{1, 1, 1, 1, 1, 1})) << "a count the list lacks";
    enter("20");
    EXPECT_EQ(bands(), (std::vector<int32_t>{15, 16, 17, 18, 19, 20}));
    EXPECT_TRUE(notes.messages.empty());
    for (const char* bad : {"abc", "0", ""}) {
        notes.messages.clear();
        enter(bad);
        EXPECT_EQ(notes.messages, std::vector<std::string>{notintmsg(bad)}) << bad;
        EXPECT_EQ(bands(), (std::vector<int32_t>{15, 16, 17, 18, 19, 20})) << bad;
        EXPECT_EQ(yl().cb_fq->currentText(), "20") << bad;
    }
    // A count refills as it is typed: "10" bands the table on the way to "100", which Enter
    // refuses, and the box shows the count in force.
    notes.messages.clear();
    enter("100");
    EXPECT_EQ(notes.messages, std::vector<std::string>{notintmsg("100")});
    EXPECT_EQ(bands(), (std::vector<int32_t>{5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(yl().cb_fq->currentText(), "10");
    enter("20");
    EXPECT_EQ(bands(), (std::vector<int32_t>{15, 16, 17, 18, 19, 20}));
    // A typed text not entered is taken by 刷新 with the same check: refused, the box shows
    // the count the bands keep; a good one bands the table.
    notes.messages.clear();
    edit->setText("xyz");
    QTest::mouseClick(yl().b_zhyltb, Qt::LeftButton);
    yl().sg_zhyltb->viewport()->repaint();
    EXPECT_EQ(bands(), (std::vector<int32_t>{15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(notes.messages, std::vector<std::string>{notintmsg("xyz")});
    EXPECT_EQ(yl().cb_fq->currentText(), "20");
    edit->clear();
    QTest::keyClicks(edit, "3");
    QTest::mouseClick(yl().b_zhyltb, Qt::LeftButton);
    EXPECT_EQ(bands(), (std::vector<int32_t>{1, 1, 2, 2, 3, 3})) << "typed 3 after 20, then 刷新";
    // ... and when the box loses the focus.
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, "6");
    yl().sg_zhyltb->setFocus();
    EXPECT_EQ(bands(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    // A listed count picked.
    yl().cb_fq->setCurrentIndex(yl().cb_fq->findText("2"));
    emit yl().cb_fq->activated(yl().cb_fq->currentIndex());
    EXPECT_EQ(bands(), (std::vector<int32_t>{1, 1, 1, 2, 2, 2}));
    EXPECT_TRUE(savescreenshot(*page, "fxd_zhyltb_zones"));
}

// 刷新 checks the zone count, then converts the "to" issue, then the "from" issue, before it
// looks either up: the first text that is no number is the one message, and the table, its
// bands, the painting's owner and the cursor stay as they were.
TEST_F(fxdviews, ARefreshEndsAtItsFirstTextThatIsNoNumberWithOneMessage)
{
    open(2, 6, {{1, 2}, {3, 4}, {1, 5}, {2, 3}, {1, 4}});
    choose(tab_zhyltb);
    yl().cb_zhyltb_startfrom->setEditText("2024002");
    QTest::mouseClick(yl().b_zhyltb, Qt::LeftButton);
    const QStringList before = column(4);
    const std::vector<int32_t> bands = yl().table().band;
    ASSERT_EQ(before.size(), 4 + 6);
    const struct {
        const char *fq, *from, *to, *said;
    } bad[] = {{"abc", "x", "y", "'abc' 不是有效的整数值"},
               {"", "2024001", "2024003", "'' 不是有效的整数值"},
               {"3", "x", "y", "'y' 不是有效的整数值"},
               {"3", "x", "2024005", "'x' 不是有效的整数值"},
               {"3", "2024009", "", "'' 不是有效的整数值"},
               {"3", "2024001", "99999999999", "'99999999999' 不是有效的整数值"}};
    for (const auto& b : bad) {
        pub.ylfbd_owner = 1;
        pub.workdm.setrecno(3);
        yl().cb_fq->setEditText(b.fq);
        yl().cb_zhyltb_startfrom->setEditText(b.from);
        yl().cb_zhyltb_to->setEditText(b.to);
        notes.messages.clear();
        QTest::mouseClick(yl().b_zhyltb, Qt::LeftButton);
        EXPECT_EQ(notes.messages, std::vector<std::string>{b.said}) << b.from << " " << b.to;
        EXPECT_EQ(column(4), before) << b.said;
        EXPECT_EQ(yl().table().band, bands) << b.said;
        EXPECT_EQ(pub.ylfbd_owner, 1) << b.said;
        EXPECT_EQ(pub.workdm.recno(), 3) << b.said;
    }
    pub.ylfbd_owner = 0;
}

TEST_F(fxdviews, AnotherOmissionGridFilledLastMakesThePaintingPlain)
{
    open(2, 6, {{1, 2}, {3, 4}, {1, 5}, {2, 3}, {1, 4}});
    choose(tab_zhyltb);
    const QImage own = yl().sg_zhyltb->viewport()->grab().toImage();
    pub.ylfbd_owner = 1;
    yl().sg_zhyltb->viewport()->repaint();
    const QImage plain = yl().sg_zhyltb->viewport()->grab().toImage();
    EXPECT_NE(own, plain);
    QTest::mouseClick(yl().b_zhyltb, Qt::LeftButton);
    EXPECT_EQ(pub.ylfbd_owner, 0);
    EXPECT_EQ(yl().sg_zhyltb->viewport()->grab().toImage(), own);
}

TEST_F(fxdviews, PicksBecomeTheForecastRowOnceAndAreCleared)
{
    open(3, 10, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 1, 2}});
    choose(tab_zhyltb);
    for (int32_t v : {2, 5, 9})
        pickcolumnof(v);
    EXPECT_EQ(page->fxd.xhq_flags[5], 1);
    pickcolumnof(7);
    pickcolumnof(7);
    EXPECT_EQ(page->fxd.xhq_flags[7], 0) << "a second click unpicks";
    savescreenshot(*page, "fxd_zhyltb_picks");

    clickcell(yl().pickrow(), 3, Qt::RightButton);
    EXPECT_TRUE(page->pm2->isVisible());
    page->pm2->hide();
    clickcell(1, 3, Qt::RightButton);
    EXPECT_TRUE(page->pm1->isVisible());
    page->pm1->hide();
    QHeaderView* header = yl().sg_zhyltb->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::RightButton, {}, QPoint(header->sectionViewportPosition(3) + 4, 4));
    EXPECT_TRUE(page->pm1->isVisible()) << "the header row is a row of the table";
    page->pm1->hide();

    page->n_xhtoyc->trigger();
    ASSERT_EQ(pub.workdm.recordcount(), 5);
    const tdraw_rec& r = pub.workdm.record(5);
    EXPECT_EQ(r.fields[0], qh_predict);
    EXPECT_EQ(std::vector<int32_t>(r.fields + 1, r.fields + 8), (std::vector<int32_t>{2, 5, 9, 1, 2, 0, 0}));
    EXPECT_EQ(yl().cb_zhyltb_to->itemText(yl().cb_zhyltb_to->count() - 1), "2111111111");
    EXPECT_EQ(yl().cb_zhyltb_to->currentText(), "2111111111");
    EXPECT_EQ(host.notices, std::vector<int32_t>{fxd_datachanged});
    EXPECT_EQ(text(yl().pickrow() - 1, 0), "预测区");

    pickcolumnof(9);
    pickcolumnof(10);
    page->n_xhtoyc->trigger();
    EXPECT_EQ(pub.workdm.recordcount(), 5);
    EXPECT_EQ(pub.workdm.record(5).fields[3], 10);

    pickcolumnof(3);
    notes.messages.clear();
    page->n_xhtoyc->trigger();
    EXPECT_EQ(notes.messages, std::vector<std::string>{"选号区主号个数应为3个"});
    EXPECT_EQ(pub.workdm.record(5).fields[3], 10);
    EXPECT_EQ(host.notices.size(), 3u) << "told in every case";

    page->n_clearxh->trigger();
    EXPECT_EQ(std::count(page->fxd.xhq_flags.begin(), page->fxd.xhq_flags.end(), 1), 0);
    notes.messages.clear();
    page->n_clearyc->trigger();
    EXPECT_EQ(pub.workdm.recordcount(), 4);
    EXPECT_EQ(yl().cb_zhyltb_to->itemText(yl().cb_zhyltb_to->count() - 1), "2024004");
    EXPECT_EQ(notes.messages, std::vector<std::string>{}) << "the table is refreshed up to the last real draw";
    EXPECT_EQ(text(yl().pickrow() - 1, 0), "2024004");
    page->n_clearyc->trigger();
    EXPECT_EQ(host.notices.size(), 4u) << "nothing to clear: nothing said";
}

TEST_F(fxdviews, DisplayModesSpeedsAndScrolling)
{
    std::vector<std::vector<int32_t>> draws;
    for (int i = 0; i < 80; ++i)
        draws.push_back({i % 10 + 1, (i + 4) % 10 + 1});
    open(2, 10, draws);
    choose(tab_fbd);
    page->pm_item_square->trigger();
    EXPECT_EQ(page->fxd.hm_showstyle, 3);
    const t_s_grid& g = fbd().chart().grid_fbd;
    EXPECT_EQ(g.cell(fbd_column(pub, 1), 2 + 79 - g.toprow).tileset, 0) << "squares at once";

    page->pm_item_speed[3]->trigger();
    EXPECT_EQ(page->t_redfbd_scroll->interval(), 200);
    EXPECT_EQ(page->t_zhyltb_scroll->interval(), 1000);

    // Scrolling down by the timer moves the first draw shown.
    const int top = fbd().sb_fbd_v->value();
    page->pm_item_startmove->trigger();
    EXPECT_TRUE(page->t_redfbd_scroll->isActive());
    page->t_redfbd_scrollTimer();
    EXPECT_EQ(fbd().sb_fbd_v->value(), top + 1);
    EXPECT_EQ(g.toprow, top + 1);
    choose(tab_zhyltb);
    page->t_redfbd_scrollTimer();
    EXPECT_FALSE(page->t_redfbd_scroll->isActive()) << "its tab was left";
    EXPECT_TRUE(page->N_stopmove->isChecked());

    QScrollBar* bar = yl().sg_zhyltb->verticalScrollBar();
    page->n_scroll_up->trigger();
    bar->setValue(1);
    page->t_zhyltb_scrollTimer();
    page->t_zhyltb_scrollTimer();
    EXPECT_EQ(bar->value(), 0) << "stops at row 1";
}

TEST_F(fxdviews, TheDistributionChartPicksScrollsOnTheFifthWheelMessageAndSetsColdAndHot)
{
    open(3, 10, {{2, 3, 7}, {3, 6, 8}, {4, 6, 9}});
    choose(tab_fbd);
    const tfbd& chart = fbd().chart();
    ASSERT_EQ(chart.pickrow, 5);
    clickfbd(fbd_column(pub, 4), 5);
    clickfbd(fbd_column(pub, 5), 5);
    EXPECT_EQ(fbd_picks(pub, chart), (std::vector<int32_t>{4, 5}));
    clickfbd(fbd_column(pub, 5), 5);
    clickfbd(fbd_column(pub, 5), 5);
    EXPECT_EQ(fbd_picks(pub, chart), (std::vector<int32_t>{4, 5}));
    clickfbd(fbd_column(pub, 5), 5, Qt::RightButton);
    EXPECT_TRUE(page->pm2->isVisible());
    page->pm2->hide();
    clickfbd(fbd_column(pub, 5), 3);
    EXPECT_EQ(chart.grid_fbd.selrow, 2);
    fbd().cb_fbd->setCurrentIndex(9);
    savescreenshot(*page, "fxd_fbd");

    // Forecast from the chart's picks needs zcount of them.
    notes.messages.clear();
    page->n_xhtoyc->trigger();
    EXPECT_EQ(notes.messages, std::vector<std::string>{"选号区号码个数应为3个"});
    clickfbd(fbd_column(pub, 9), 5);
    page->n_xhtoyc->trigger();
    ASSERT_EQ(pub.workdm.recordcount(), 4);
    EXPECT_EQ(fbd().chart().grid_fbd.getcelltext(0, 5), "预测区");
    page->n_clearxh->trigger();
    EXPECT_TRUE(fbd_picks(pub, chart).empty());
    page->n_clearyc->trigger();

    std::vector<std::vector<int32_t>> draws;
    for (int i = 0; i < 80; ++i)
        draws.push_back({i % 10 + 1, 1, 2});
    filldraws(pub.workdm, draws, 2024001);
    page->onmessage(fxd_datachanged);
    const int before = fbd().sb_fbd_v->value();
    for (int i = 1; i <= 5; ++i) {
        QWheelEvent wheel(QPointF(50, 50), fbd().p_fbd->canvas()->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // As the window system delivers it, so that it travels up to the page.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QApplication::instance()->notify(fbd().p_fbd->canvas(), &wheel);
        EXPECT_EQ(fbd().sb_fbd_v->value(), i < 5 ? before : before + 1) << i;
    }

    // 冷热设置: the dialog's boxes, stored in order up to a faulty one.
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QTest::mouseClick(fbd().rb_fbd_lwr, Qt::LeftButton);
    EXPECT_TRUE(fbd().b_fbd_lwr->isEnabled());
    EXPECT_FALSE(fbd().cb_fbd->isEnabled());
    const auto settings = [this](const char* qs, const char* cold, const char* hot) {
        QTimer::singleShot(0, coldhot.get(), [=, this] {
            EXPECT_EQ(coldhot->windowTitle(), "冷热号设置");
            coldhot->e_qsfield->setText(qs);
            coldhot->e_cold->setText(cold);
            coldhot->e_hot->setText(hot);
            QTest::mouseClick(coldhot->b_ok, Qt::LeftButton);
        });
        QTest::mouseClick(fbd().b_fbd_lwr, Qt::LeftButton);
    };
    const int32_t cold = pub.lwr_coldcs;
    settings("20", "x", "6");
    EXPECT_EQ(pub.lwr_qs, 20) << "the box before the faulty one is stored";
    EXPECT_EQ(pub.lwr_coldcs, cold);
    EXPECT_EQ(notes.messages.back(), "'x' 不是有效的整数值");
    EXPECT_FALSE(QSettings(QSettings::NativeFormat, QSettings::UserScope, "software", "115zezidede").contains("qs"))
        << "nothing is written to the key";
    settings("3", "0", "2");
    EXPECT_EQ(pub.lwr_qs, 3);
    EXPECT_EQ(QSettings(QSettings::NativeFormat, QSettings::UserScope, "software", "115zezidede").value("hotcs").toInt(), 2);
    savescreenshot(*page, "fxd_fbd_lwr");
}

TEST_F(fxdviews, ASettingsKeyThatCannotBeWrittenEndsTheCommandBeforeTheRepaint)
{
    open(3, 10, {{2, 3, 7}, {3, 6, 8}, {4, 6, 9}});
    choose(tab_fbd);
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QTest::mouseClick(fbd().rb_fbd_lwr, Qt::LeftButton);
    const auto settings = [this](const char* qs, const char* cold, const char* hot) {
        QTimer::singleShot(0, coldhot.get(), [=, this] {
            coldhot->e_qsfield->setText(qs);
            coldhot->e_cold->setText(cold);
            coldhot->e_hot->setText(hot);
            QTest::mouseClick(coldhot->b_ok, Qt::LeftButton);
        });
        QTest::mouseClick(fbd().b_fbd_lwr, Qt::LeftButton);
    };
    // The pick row's class of 6: hot over the last three draws, cold over none.
    const auto classof6 = [this] {
        const t_s_grid& g = fbd().chart().grid_fbd;
        return g.cell(fbd_column(pub, 6), fbd().chart().pickrow).tileindex;
    };
    settings("3", "0", "2");
    ASSERT_TRUE(notes.messages.empty()) << notes.messages.front();
    EXPECT_EQ(classof6(), 0);

    // A faulty second box: the first is stored, the key and the chart stay as they were.
    settings("0", "x", "2");
    EXPECT_EQ(notes.messages, std::vector<std::string>{"'x' 不是有效的整数值"});
    EXPECT_EQ(pub.lwr_qs, 0);
    EXPECT_EQ(classof6(), 0) << "the chart is not repainted";
    EXPECT_EQ(QSettings(QSettings::NativeFormat, QSettings::UserScope, "software", "115zezidede").value("qs").toInt(), 3);
    notes.messages.clear();

    const QString file = dir.path() + "/software/115zezidede.conf";
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file)); // a folder where the settings file goes
    settings("0", "0", "2");
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0], "无法写入设置文件" + file.toStdString() + "，原因：不是普通文件（是文件夹、管道或设备）。");
    EXPECT_EQ(pub.lwr_qs, 0) << "the new values stay in force";
    EXPECT_EQ(classof6(), 0) << "the chart is not repainted";

    ASSERT_TRUE(QDir(file).removeRecursively());
    settings("0", "0", "2");
    EXPECT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(classof6(), 2) << "a window of no draws makes every number cold";
    savescreenshot(*page, "fxd_fbd_lwr_window0");
}

TEST_F(fxdviews, AColdWarmHotWindowTheCountsRefuseIsReported)
{
    open(3, 10, {{2, 3, 7}, {3, 6, 8}, {4, 6, 9}});
    choose(tab_fbd);
    pub.lwr_qs = 300; // as a settings file may hold it
    QTest::mouseClick(fbd().rb_fbd_lwr, Qt::LeftButton);
    ASSERT_FALSE(notes.messages.empty());
    EXPECT_EQ(notes.messages.back(), "冷温热统计期数不能超过255");
}

TEST_F(fxdviews, AKindBeyondFortyNineShowsItsNotice)
{
    open(5, 80, {{1, 20, 40, 60, 80}});
    choose(tab_fbd);
    EXPECT_TRUE(fbd().l_fbd_range->isVisible());
    EXPECT_EQ(fbd().l_fbd_range->text(), "该彩种号码超出分布图的显示范围");
    choose(tab_zhyltb);
    EXPECT_EQ(yl().sg_zhyltb->model()->columnCount(), 82);
}

} // namespace
