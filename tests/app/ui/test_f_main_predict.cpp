// The prediction page in the main window: docked at the first showing as 预测集锦, shown by
// its menu item, told of new draws on the bus.
#include "f_main.h"
#include "ziz_mainwindow.h"
#include "f_predict.h"
#include "u_files.h"
#include "u_program.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The program on three draws, its main window shown.
class mainwindowpredict : public tprogramtest {
protected:
    void SetUp() override
    {
        tprogramtest::SetUp();
        steppeddraws();
        start();
    }
};

TEST_F(mainwindowpredict, ThePageIsDockedShownAndToldOfNewDraws)
{
    Tf_main& main = this->main();

    ASSERT_NE(main.f_predict, nullptr);
    EXPECT_TRUE(main.PageControl1->isTabVisible(1));
    EXPECT_EQ(main.PageControl1->tabText(1), "预测集锦");
    EXPECT_TRUE(main.n_predict->isEnabled());
    EXPECT_EQ(main.n_predict->text(), "预测集锦");
    EXPECT_TRUE(fileexists(folder.file("save/usinggs.mug")));
    main.n_predict->trigger();
    QApplication::processEvents();
    Tf_predict& page = *main.f_predict;
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(main.PageControl1->currentIndex(), 1);
    EXPECT_EQ(page.cb_mlszh_qsq->count(), 3);

    program->pub().workdm.append();
    program->pub().workdm.editrecord(4).fields[0] = 2009004;
    main.broadcast(1034);
    EXPECT_EQ(page.cb_mlszh_qsq->count(), 4);
    EXPECT_EQ(page.cb_mlszh_qsq->itemText(3), "2009004");
    EXPECT_TRUE(savescreenshot(main, "f_main_predict"));
}

void choose(QComboBox* c, int index)
{
    c->setFocus();
    while (c->currentIndex() != index)
        QTest::keyClick(c, c->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
}

// The number groups of schemes 10 to 20, one number a group: the program's font is wider
// than the one the column samples were chosen for, so the scheme columns ("方案10" over the
// width of " 正确 " + 5) and the group columns ("1码胆组" over " 01 " + 20) grow just enough
// to show their captions; every other text shows whole as well, and a column whose sample
// holds its texts keeps the width its sample gives.
TEST_F(mainwindowpredict, TheNumberGroupGridShowsEveryTextWhole)
{
    main().n_predict->trigger();
    QApplication::processEvents();
    Tf_predict& page = *main().f_predict;
    QTabBar* tabs = page.pc_predict->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page.pc_predict->indexOf(page.ts_mldz)).center());
    QApplication::processEvents();
    choose(page.cb_mldz_faz_to, 19);
    choose(page.cb_mldz_faz_from, 9);
    choose(page.cb_mldz_dzgs, 0);

    QTableView& grid = *page.sg_mldz;
    const QAbstractItemModel& m = *grid.model();
    const QFontMetrics fm(grid.font());
    ASSERT_EQ(m.columnCount(), 4 * 11 + 3);
    EXPECT_EQ(m.index(0, 4).data().toString(), "方案10");
    EXPECT_EQ(m.index(0, 5).data().toString(), "1码胆组");
    EXPECT_EQ(grid.columnWidth(4), fm.horizontalAdvance("方案10") + 2); // a pixel each side
    EXPECT_EQ(grid.columnWidth(5), fm.horizontalAdvance("1码胆组") + 2);
    EXPECT_EQ(grid.columnWidth(6), fm.horizontalAdvance(" 命中个数 "));
    EXPECT_EQ(grid.columnWidth(1), fm.horizontalAdvance(" 201001235 ") + 5);
    for (int c = 0; c < m.columnCount(); ++c)
        for (int r = 0; r < m.rowCount(); ++r) {
            const bool groupcell = c >= 3 && (c - 3) % 4 == 2 && r > 0 && r < m.rowCount() - 3;
            const QString text = m.index(r, c).data().toString();
            if (!groupcell && !text.isEmpty())
                EXPECT_LE(fm.horizontalAdvance(text) + 1, grid.columnWidth(c)) << r << "," << c << " " << text.toStdString();
        }
    EXPECT_TRUE(savescreenshot(main(), "f_main_predict_mldz_wholetexts"));
}

} // namespace
