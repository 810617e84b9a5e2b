// The indicator manager in the main window: docked at the first showing, shown by its menu
// item, its changes broadcast once and heard back by the page through the bus.
#include "f_addselfzb.h"
#include "busspy_testing.h"
#include "ziz_mainwindow.h"
#include "f_main.h"
#include "f_memo.h"
#include "f_zbchoose.h"
#include "f_zbpx.h"
#include "u_program.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Acts on the dialog once the click's modal loop runs; closes it with Cancel if left open.
void whenshown(QDialog& dialog, std::function<void()> act)
{
    QTimer::singleShot(0, &dialog, [&dialog, act] {
        act();
        if (dialog.isVisible())
            dialog.reject();
    });
}

using mainwindowzbpx = tprogramtest;

TEST_F(mainwindowzbpx, TheIndicatorManagerIsDockedAndItsChangesGoOutOnce)
{
    start();
    Tf_main& main = this->main();

    ASSERT_NE(main.f_zbpx, nullptr);
    EXPECT_TRUE(main.PageControl1->isTabVisible(7));
    ASSERT_TRUE(main.n_zbpx->isEnabled());
    main.n_zbpx->trigger();
    QApplication::processEvents();
    Tf_zbpx& page = *main.f_zbpx;
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(main.PageControl1->currentIndex(), 7);
    EXPECT_FALSE(main.indicatorforms.f_zbchoose->b_fzsr->isHidden()) << "the chooser's 辅助输入 is there";

    std::vector<int32_t> heard;
    listenonsetslot(main, heard);
    Tf_memo& memo = *main.indicatorforms.f_memo;
    whenshown(memo, [&] {
        memo.m_content->setPlainText("我的指标");
        memo.b_ok->click();
    });
    page.b_editfz->click();
    EXPECT_EQ(heard, std::vector<int32_t>{wm_selfzbchanged});
    ASSERT_EQ(page.cb_fz->count(), 1) << "the page heard its own change";
    EXPECT_EQ(page.cb_fz->itemText(0), "我的指标");

    Tf_addselfzb& add = *main.indicatorforms.f_addselfzb;
    whenshown(add, [&] {
        add.Edit1->setText("z_hz % 3");
        add.b_ok->click();
    });
    page.b_add->click();
    EXPECT_EQ(heard.size(), 2u);
    ASSERT_EQ(page.lb_save->count(), 1);
    EXPECT_EQ(page.lb_save->item(0)->text(), "z_hz%3    z_hz%3");
    EXPECT_TRUE(page.lb_save->item(0)->isSelected());

    main.setWindowState(Qt::WindowNoState);
    main.resize(1024, 700);
    QApplication::processEvents();
    ASSERT_TRUE(QDir().mkpath(ZIZ_SCREENSHOT_DIR));
    EXPECT_TRUE(main.grab().save(QString(ZIZ_SCREENSHOT_DIR) + "/main_zbpx.png"));
}

class mainzbpxtest : public tprogramtest {};

TEST_F(mainzbpxtest, ANameTheCollectionFileCannotHoldIsRefusedAndWhatIsKeptSurvivesARestart)
{
    freshinstall();
    start();
    main().n_zbpx->trigger();
    QApplication::processEvents();
    Tf_zbpx& page = *main().f_zbpx;
    Tf_memo& memo = *main().indicatorforms.f_memo;
    whenshown(memo, [&] {
        memo.m_content->setPlainText("我的指标\n第二组");
        memo.b_ok->click();
    });
    page.b_editfz->click();
    ASSERT_EQ(page.cb_fz->count(), 2);

    Tf_addselfzb& add = *main().indicatorforms.f_addselfzb;
    notes.messages.clear();
    whenshown(add, [&] {
        add.Edit1->setText("z_num1");
        for (const char* name : {"一 号", "一号<<<坏"}) {
            add.Edit2->setText(name);
            add.b_ok->click();
            EXPECT_TRUE(add.isVisible()) << name;
        }
        add.Edit2->setText("一号");
        add.b_ok->click();
    });
    page.b_add->click();
    EXPECT_EQ(notes.messages.size(), 2u);
    page.cb_fz->setCurrentIndex(1);
    whenshown(add, [&] {
        add.Edit1->setText("z_num2");
        add.Edit2->setText("二位");
        add.b_ok->click();
    });
    page.b_add->click();
    ASSERT_EQ(page.lb_save->count(), 1);

    notes.answers = {tanswer::yes};
    main().close();
    program.reset();
    notes.messages.clear();
    start();
    const tzbcollect& c = program->pub().zbcollect;
    ASSERT_EQ(c.selfcount, 2);
    EXPECT_EQ(c.selfgroups[0].zb_group, "我的指标");
    ASSERT_EQ(c.selfgroups[0].zb_count, 1);
    EXPECT_EQ(c.selfgroups[0].item(1), (tzbcollect_node_data_type{"z_num1", "一号"}));
    ASSERT_EQ(c.selfgroups[1].zb_count, 1);
    EXPECT_EQ(c.selfgroups[1].item(1), (tzbcollect_node_data_type{"z_num2", "二位"}));
    for (const std::string& m : notes.messages)
        EXPECT_EQ(m.find("指标集"), std::string::npos) << m;
}

} // namespace
