// The analysis page with its vertical chart tab, the change messages and the real hint
// and forecast dialogs.
#include "analysis_testing.h"
#include "f_fxd.h"
#include "f_ver_zsd.h"

#include "u_codec.h"
#include "u_public.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class fxdtest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    trecordinghost host;
    std::vector<int32_t>& notices = host.notices;
    std::unique_ptr<Tf_fxd> page;

    void SetUp() override
    {
        ensureqtapp();
        usekind(pub, {"测试", 3, 1, 10, 0, 0, 0, 0, 1, "", ""});
        pub.zcount = 3;
        filldraws(pub.workdm, {{5, 6, 9}, {5, 7, 9}, {8, 9, 10}, {5, 8, 10}, {3, 4, 6}}, 2024001);
        titem_data_info c;
        c.str_caption = "一位";
        c.str_zb = "z_num1";
        c.str_note = "说明";
        c.gridtype = gt_trend;
        c.i_qz_from = 1;
        c.i_qz_to = 10;
        c.bln_showylz = c.bln_drawlinkline = 1;
        pub.grid_admin.classes.classnames = {"常用"};
        pub.grid_admin.setting.grids = {tgrid_item{{c}, 1, "P", 0}};
        host.tell = [this](int32_t m) { page->onmessage(m); }; // the page is one of the views
        page = std::make_unique<Tf_fxd>(pub, host);
        page->pc_redfxd->setCurrentIndex(tab_ver_zsd);
        page->resize(1000, 650);
        page->show();
        QApplication::processEvents();
        page->onmessage(1034);
    }
    Tf_ver_zsd& tab() { return *page->ts_ver_zsd; }

    // Acts on the modal dialog once its loop runs.
    void whenshown(QDialog* dialog, std::function<void()> act)
    {
        QTimer::singleShot(0, dialog, [dialog, act] {
            act();
            if (dialog->isVisible())
                dialog->reject();
        });
    }
};

TEST_F(fxdtest, TheFirstShowingFillsTheTreeAndDataChangesTheRange)
{
    EXPECT_EQ(page->windowTitle(), "走势分析");
    EXPECT_EQ(page->pc_redfxd->tabText(1), "纵向走势");
    EXPECT_EQ(tab().tv_grid->topLevelItemCount(), 1);
    EXPECT_EQ(tab().cb_ver_zsd_to->currentText(), "2024005");
    EXPECT_EQ(tab().chart().vergrid.getcelltext(0, 2), "2024001");

    adddraw(pub.workdm, 2024006, {1, 2, 3});
    page->onmessage(1034);
    EXPECT_EQ(tab().cb_ver_zsd_to->currentText(), "2024006");
    pub.grid_admin.setting.grids[0].str_grid_mm = "P2";
    page->onmessage(1036);
    EXPECT_EQ(tab().tv_grid->topLevelItem(0)->child(0)->text(0), "P2");
}

TEST_F(fxdtest, TheForecastDialogTakesTwoDigitsPerNumber)
{
    EXPECT_EQ(Tf_fxd::editmask("!99-99-99-99-99:99-99;1;_"), "00-00-00-00-00:00-00;_");
    whenshown(page->f_addpredict, [this] {
        EXPECT_EQ(page->f_addpredict->windowTitle(), "添加预测区数据");
        EXPECT_EQ(page->e_predict->inputMask(), "00-00-00;_");
        QTest::keyClicks(page->e_predict, "100203");
        QTest::mouseClick(page->f_addpredict->findChild<QPushButton*>("b_ok"), Qt::LeftButton);
    });
    tab().n_ver_zsd_addpredict->trigger();
    ASSERT_EQ(pub.workdm.recordcount(), 6);
    const tdraw_rec& r = pub.workdm.record(6);
    EXPECT_EQ(r.fields[0], qh_predict);
    EXPECT_EQ(std::vector<int32_t>(r.fields + 1, r.fields + 4), (std::vector<int32_t>{10, 2, 3}));
    EXPECT_EQ(notices, std::vector<int32_t>{1034});
    EXPECT_EQ(tab().cb_ver_zsd_to->currentText(), "2111111111");
    ASSERT_TRUE(QDir().mkpath(ZIZ_SCREENSHOT_DIR));
    EXPECT_TRUE(page->grab().save(QString(ZIZ_SCREENSHOT_DIR) + "/fxd.png"));

    whenshown(page->f_addpredict, [this] { page->f_addpredict->reject(); });
    tab().n_ver_zsd_addpredict->trigger();
    EXPECT_EQ(notices.size(), 1u) << "cancelled";
}

TEST_F(fxdtest, TheWheelScrollsTheChartEveryFifthMessageUnlessTheTreeHasTheFocus)
{
    QScrollBar* bar = tab().sb_ver_zsd_v;
    bar->setValue(bar->minimum());
    const auto wheel = [this](int times) {
        for (int i = 0; i < times; ++i) {
            QWheelEvent e(QPointF(30, 30), tab().i_ver_zsd->mapToGlobal(QPointF(30, 30)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            // As the window system delivers it, so that it travels up to the page.
            QSpontaneKeyEvent::setSpontaneous(&e);
            QApplication::instance()->notify(tab().i_ver_zsd, &e);
        }
    };
    pub.wheelcount = 0;
    wheel(4);
    EXPECT_EQ(bar->value(), bar->minimum());
    wheel(1);
    EXPECT_EQ(bar->value(), bar->minimum() + 1);
    tab().tv_grid->setFocus();
    QApplication::processEvents();
    if (tab().tv_grid->hasFocus()) {
        wheel(5);
        EXPECT_EQ(bar->value(), bar->minimum() + 1);
    }
}

TEST_F(fxdtest, TheHintDialogShowsTheColumnsNote)
{
    const t_s_grid& g = tab().chart().vergrid;
    const trect e = g.extent(g.datainfo.items[0].firstcol + 2, 3);
    QTest::mouseClick(tab().i_ver_zsd, Qt::RightButton, {}, QPoint(g.rect.left + e.left - g.hscroll + 2, 10 + e.top + 2));
    tab().pm_ver_zsd->hide();
    std::string shown;
    whenshown(page->f_hint, [this, &shown] {
        shown = page->m_hint->toPlainText().toStdString();
        ASSERT_TRUE(QDir().mkpath(ZIZ_SCREENSHOT_DIR));
        page->f_hint->grab().save(QString(ZIZ_SCREENSHOT_DIR) + "/f_hint.png");
        QTest::mouseClick(page->f_hint->findChild<QPushButton*>("b_ok"), Qt::LeftButton);
    });
    tab().n_verzsd_hint->trigger();
    EXPECT_EQ(shown, "说明");
}

} // namespace
