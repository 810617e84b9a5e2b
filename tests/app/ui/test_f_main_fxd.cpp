// The analysis page in the main window: docked at the first showing, shown by 综合分析,
// told of changes on the bus; the chart library file of the play setting.
#include "program_testing.h"
#include "f_fxd.h"
#include "f_grid_editor.h"
#include "f_main.h"
#include "f_ver_zsd.h"
#include "f_zhb.h"
#include "f_zhyltb.h"
#include "u_fxd.h"
#include "u_files.h"
#include "u_main.h"
#include "u_program.h"
#include "u_vergridlib.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QDialog>
#include <QTabWidget>
#include <QDir>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using mainwindowfxd = tprogramtest;

TEST_F(mainwindowfxd, TheAnalysisPageIsDockedShownAndTold)
{
    risingdraws();
    create();
    Tf_main& main = program->mainwindow();
    EXPECT_TRUE(fileexists(folder.file(vergridfile(program->pub())))) << "created when the window was";
    EXPECT_EQ(program->pub().grid_admin_file, "save/vergrid_p" + std::to_string(program->pub().zcount) +
                                                 std::to_string(program->pub().fcount) + ".vg");
    program->show();

    ASSERT_NE(main.f_fxd, nullptr);
    EXPECT_TRUE(main.PageControl1->isTabVisible(3));
    main.n_fxd->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(main.f_fxd->isVisible());
    EXPECT_EQ(main.PageControl1->currentIndex(), 3);
    EXPECT_GT(main.PageControl1->height(), 10) << main.PageControl1->sizeHint().height();
    // The kind tabs follow the play way; another page can bring a tab and the page forward.
    EXPECT_EQ(main.f_fxd->pc_redfxd->isTabVisible(tab_fbd), !isordinaryplayway(program->pub()));
    EXPECT_TRUE(main.f_fxd->pc_redfxd->isTabVisible(tab_ver_zsd));
    main.PageControl1->setCurrentIndex(0);
    main.f_fxd->showtab(tab_ver_zsd);
    EXPECT_EQ(main.PageControl1->currentIndex(), 3);
    EXPECT_EQ(main.f_fxd->pc_redfxd->currentIndex(), tab_ver_zsd);
    Tf_ver_zsd& tab = *main.f_fxd->ts_ver_zsd;
    EXPECT_EQ(tab.cb_ver_zsd_to->count(), 3);

    program->pub().workdm.append();
    program->pub().workdm.record(4).fields[0] = 2009004;
    main.broadcast(1034);
    EXPECT_EQ(tab.cb_ver_zsd_to->currentText(), "2009004");

    main.setWindowState(Qt::WindowNoState);
    main.resize(1024, 700);
    QApplication::processEvents();
    ASSERT_TRUE(QDir().mkpath(ZIZ_SCREENSHOT_DIR));
    EXPECT_TRUE(main.grab().save(QString(ZIZ_SCREENSHOT_DIR) + "/main_fxd.png"));
}

// The kill-value criteria dialog opens over the analysis page only: a data change while
// another page is in front waits for the analysis page to be shown.
TEST_F(mainwindowfxd, TheKillCriteriaDialogWaitsForThePage)
{
    risingdraws();
    create();
    Tf_main& main = program->mainwindow();
    program->show();
    main.n_fxd->trigger();
    QApplication::processEvents();
    main.f_fxd->pc_redfxd->setCurrentIndex(tab_zhb);
    Tf_zhb& zhb = *main.f_fxd->ts_zhb;
    zhb.pc_zhb->setCurrentIndex(1);

    std::vector<QString> opened; // the modal dialogs that opened, each closed at once
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened.push_back(d->windowTitle());
            d->reject();
        }
    });
    watch.start(5);

    main.n_zbpx->trigger(); // another page in front
    QApplication::processEvents();
    ASSERT_FALSE(zhb.isVisible());
    main.broadcast(fxd_datachanged);
    QTest::qWait(50);
    EXPECT_TRUE(opened.empty()) << "nothing opens over another page";

    main.n_fxd->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.empty(); }, 2000));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "转换法杀值标准设置");

    main.broadcast(fxd_datachanged);
    EXPECT_EQ(opened.size(), 2u) << "in front, the change opens it at once";
    watch.stop();
}

// 选号区→预测区 on the 组合遗漏 tab writes the forecast row; the change's notice goes round
// the main window's bus and refills the tab, whose issue list then ends in that row, chosen.
// 清除预测区 takes it away again.
TEST_F(mainwindowfxd, AForecastFromThePicksReachesItsTabThroughTheMainWindow)
{
    risingdraws();
    start();
    main().n_fxd->trigger();
    QApplication::processEvents();
    Tf_fxd& fxd = *main().f_fxd;
    fxd.pc_redfxd->setCurrentIndex(tab_zhyltb);
    QApplication::processEvents();
    QComboBox* to = fxd.ts_zhyltb->cb_zhyltb_to;
    ASSERT_EQ(to->count(), 3);

    for (int32_t v = 1; v <= program->pub().zcount; ++v)
        fxd.fxd.xhq_flags[static_cast<std::size_t>(v)] = 1;
    fxd.n_xhtoyc->trigger();
    const t_s_dm& dm = program->pub().workdm;
    ASSERT_EQ(dm.record(dm.recordcount()).fields[0], qh_predict);
    EXPECT_EQ(to->count(), 4);
    EXPECT_EQ(to->currentText(), QString::number(qh_predict));

    fxd.n_clearyc->trigger();
    EXPECT_EQ(dm.recordcount(), 3);
    EXPECT_EQ(to->count(), 3);
    EXPECT_EQ(to->currentText(), "2009003");
}

// The chart editor opened from 纵向走势: an empty column shown again reads "空列" and keeps
// 数值指定位数 and 用文字替换数值 off, also right after a column of words was shown.
TEST_F(mainwindowfxd, AnEmptyColumnShownAgainFollowsItsKind)
{
    freshinstall();
    start();
    main().n_fxd->trigger();
    QApplication::processEvents();
    main().f_fxd->showtab(tab_ver_zsd);
    QApplication::processEvents();
    Tf_ver_zsd& tab = *main().f_fxd->ts_ver_zsd;
    bool done = false;
    whenvisible<Tf_grid_editor>(main().chartforms.f_grid_editor, [&](Tf_grid_editor& e) {
        const auto clickcolumn = [&e](int row) {
            e.lb_grid->setCurrentRow(row);
            QTest::mouseClick(e.lb_grid->viewport(), Qt::LeftButton, {},
                              e.lb_grid->visualItemRect(e.lb_grid->item(row)).center());
        };
        ASSERT_NE(e.tv_zb->currentItem(), nullptr) << "an indicator of the installed collections";
        QTest::mouseClick(e.cb_wz_replace, Qt::LeftButton);
        e.e_wz_replace->setText("甲\\乙");
        e.b_add->click();
        e.rb_grid[gt_empty]->click();
        EXPECT_FALSE(e.cb_szws->isEnabled());
        e.b_add->click();
        ASSERT_EQ(e.lb_grid->count(), 2);
        clickcolumn(1);
        e.e_zb_mm->setText("间隔");
        e.b_modify->click();
        EXPECT_EQ(e.lb_grid->item(1)->text().toStdString(), "间隔");

        clickcolumn(0);
        EXPECT_TRUE(e.cb_wz_replace->isChecked());
        clickcolumn(1);
        EXPECT_TRUE(e.rb_grid[gt_empty]->isChecked());
        EXPECT_EQ(e.e_zb_mm->text().toStdString(), "空列") << "the kind's rule after the title";
        EXPECT_FALSE(e.cb_szws->isEnabled());
        EXPECT_FALSE(e.cb_wz_replace->isEnabled());
        EXPECT_FALSE(e.cb_tz_style->isEnabled());
        EXPECT_EQ(e.combo_szws->currentText().toStdString(), "0");
        EXPECT_TRUE(savescreenshot(e, "main_grid_editor_empty_column"));
        e.b_cancel->click();
        done = true;
    });
    tab.mi_addgrid->trigger();
    EXPECT_TRUE(done);
}

} // namespace
