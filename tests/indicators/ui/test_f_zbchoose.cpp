// The indicator chooser: the tree by mode, picking a leaf, and 确定's refusal and cleaning.
#include "f_zbchoose.h"
#include "indicators_testing.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class zbchoosetest : public statetest {
protected:

    void SetUp() override
    {
        ensureqtapp();
        tzbcollect& c = pub.zbcollect;
        c.sysgroups.resize(2);
        c.sysgroups[0].zb_group = "基本";
        c.sysgroups[0].add("z_hz", "和值");
        c.sysgroups[1].zb_group = "蓝号";
        c.sysgroups[1].add("f_num1", "蓝一");
        c.syscount = 2;
        c.selfgroups.resize(1);
        c.selfgroups[0].zb_group = "自定义";
        c.selfgroups[0].add("z_num1", "首位");
        c.selfcount = 1;
    }
};

TEST_F(zbchoosetest, ModeTwoKeepsAUserGroupWithoutChildren)
{
    Tf_zbchoose dlg(pub);
    dlg.showmode = tzbshowmode::speconly;
    execwith(dlg, [&](QDialog&) {
        ASSERT_EQ(dlg.tv_zbzs->topLevelItemCount(), 2);
        EXPECT_EQ(dlg.tv_zbzs->topLevelItem(0)->text(0), "蓝号");
        EXPECT_EQ(dlg.tv_zbzs->topLevelItem(1)->text(0), "自定义");
        EXPECT_EQ(dlg.tv_zbzs->topLevelItem(1)->childCount(), 0);
    });
    dlg.showmode = tzbshowmode::mainonly;
    execwith(dlg, [&](QDialog&) {
        ASSERT_EQ(dlg.tv_zbzs->topLevelItemCount(), 2);
        EXPECT_EQ(dlg.tv_zbzs->topLevelItem(0)->text(0), "基本");
        EXPECT_EQ(dlg.tv_zbzs->topLevelItem(1)->childCount(), 1);
    });
}

TEST_F(zbchoosetest, ALeafFillsTheBoxesAndOkCleansThem)
{
    Tf_zbchoose dlg(pub);
    const int result = execwith(dlg, [&](QDialog&) {
        dlg.tv_zbzs->expandAll();
        dlg.tv_zbzs->setCurrentItem(dlg.tv_zbzs->topLevelItem(2)->child(0));
        EXPECT_EQ(dlg.e_zbcode->text(), "z_num1");
        EXPECT_EQ(dlg.e_zbname->text(), "首位");
        dlg.tv_zbzs->setCurrentItem(dlg.tv_zbzs->topLevelItem(0));
        EXPECT_EQ(dlg.e_zbcode->text(), "z_num1") << "a group node carries no code";
        EXPECT_TRUE(savescreenshot(dlg, "zbchoose"));
        dlg.e_zbcode->setText("Z_HZ + 1");
        dlg.e_zbname->setText("和 值");
        clickbutton(dlg.b_ok);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dlg.e_zbcode->text(), "z_hz+1");
    EXPECT_EQ(dlg.e_zbname->text(), "和值");
}

TEST_F(zbchoosetest, AnEmptyCodeKeepsTheDialogOpen)
{
    Tf_zbchoose dlg(pub);
    dlg.e_zbcode->setText("  ");
    const int result = execwith(dlg, [&](QDialog&) {
        clickbutton(dlg.b_ok);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(notes.messages, std::vector<std::string>{"你尚未选择指标!"});
        EXPECT_EQ(dlg.e_zbcode->text(), "");
        clickbutton(dlg.b_cancel);
    });
    EXPECT_EQ(result, QDialog::Rejected);
}

} // namespace
