// The statistics page in the main window: created at the first showing, shown by its menu
// item and its tab with the forecast row kept, told of data and play-way changes.
#include "f_main.h"
#include "f_tjq.h"
#include "u_program.h"
#include "u_tjqmodel.h"
#include "ziz_mainwindow.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QHeaderView>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using mainwindowtjq = tprogramtest;

TEST_F(mainwindowtjq, TheStatisticsPageIsDockedShownAndTold)
{
    threedraws();
    start();
    Tf_main& main = this->main();

    ASSERT_NE(main.f_tjq, nullptr);
    EXPECT_TRUE(main.PageControl1->isTabVisible(5));
    EXPECT_TRUE(main.n_tjq->isEnabled());
    EXPECT_EQ(main.n_tjq->text(), "统计区");
    EXPECT_EQ(main.f_tjq->cb_fxtj_to->currentText(), "2009003") << "told of the data at the first showing";

    tpublic& pub = this->pub();
    main.n_tjq->trigger(); // off the fix/kill page that start-up docked, whose run drops forecast rows
    pub.workdm.append();
    pub.workdm.editrecord(4).fields[0] = qh_predict;
    main.broadcast(1034);
    main.n_tjq->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(main.f_tjq->isVisible());
    EXPECT_EQ(main.PageControl1->currentIndex(), 5);
    EXPECT_EQ(pub.workdm.recordcount(), 4) << "the forecast row stays";
    EXPECT_EQ(main.f_tjq->cb_fxtj_to->currentText(), "2111111111");

    // The positions follow the play way (told at the first showing).
    int ticked = 0;
    for (QCheckBox* b : main.f_tjq->cb)
        ticked += b->isChecked() ? 1 : 0;
    EXPECT_EQ(ticked, static_cast<int>(pub.curdatainfo().str_playway_site.size()));
    QTest::mouseClick(main.f_tjq->b_kstj, Qt::LeftButton);
    EXPECT_EQ(main.f_tjq->model->rowCount(), static_cast<int>(tjq_groups(ticked, false).size()));
    EXPECT_TRUE(savescreenshot(main, "f_main_tjq"));
}

// The statistics grid's heading is painted flat in the headings' salmon, not shaded by the
// platform style.
TEST_F(mainwindowtjq, TheStatisticsHeadingIsFlatSalmon)
{
    threedraws();
    start();
    main().n_tjq->trigger();
    QTest::mouseClick(main().f_tjq->b_kstj, Qt::LeftButton);
    QApplication::processEvents();
    QHeaderView* header = main().f_tjq->sg_yltj->horizontalHeader();
    ASSERT_TRUE(header->isVisible());
    const QImage shot = header->grab().toImage();
    const int x = header->sectionViewportPosition(1) + header->sectionSize(1) / 2;
    for (int y : {3, header->height() - 4})
        EXPECT_EQ(shot.pixelColor(x, y), QColor(255, 203, 179)) << "y " << y;
}

} // namespace
