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

} // namespace
