// 出号设置 and 尾号设置: the lists for the kind, the refusals of 确定, the filter assistants;
// 过滤设置 and 取值范围 as their callers find them.
#include "f_filter_zbpxz.h"
#include "f_selfcond.h"
#include "f_selfsh_set.h"
#include "f_wsset.h"
#include "indicators_testing.h"
#include "u_checklist.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class selfcondtest : public statetest {
protected:
    tfakezbpxz view{pub};

    void SetUp() override
    {
        ensureqtapp();
        pub.zmin = 1;
        pub.zmax = 11;
        pub.zcount = 5;
        filldraws(pub.workdm, {{1, 2, 4, 5, 6}, {3, 7, 1, 9, 10}, {2, 4, 6, 8, 11}}, 2009001);
        pub.workdm.setrecno(2);
    }
};

TEST_F(selfcondtest, ListsFollowTheKindAndOkNeedsNumbersAndCounts)
{
    Tf_selfcond dlg(pub);
    clickbutton(dlg.b_reset);
    EXPECT_EQ(dlg.clb_selfcond->count(), 11);
    EXPECT_EQ(dlg.clb_selfcond->item(0)->text(), "01");
    EXPECT_EQ(dlg.clb_gs->count(), 6);
    EXPECT_EQ(dlg.clb_gs->item(5)->text(), "5");
    const int result = execwith(dlg, [&](QDialog&) {
        clickbutton(dlg.b_ok);
        EXPECT_EQ(notes.messages.back(), "未选择号码");
        dlg.checknumber(3);
        clickbutton(dlg.b_ok);
        EXPECT_EQ(notes.messages.back(), "未设置命中个数!");
        EXPECT_TRUE(dlg.isVisible());
        dlg.clb_gs->setchecked(2, true);
        EXPECT_TRUE(savescreenshot(dlg, "selfcond"));
        clickbutton(dlg.b_ok);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dlg.checkednumbers(), std::vector<int32_t>{3});
    EXPECT_EQ(dlg.checkedcounts(), std::vector<int32_t>{2});
}

TEST_F(selfcondtest, AKindNumberedFromZeroMapsItemsFromZero)
{
    pub.zmin = 0;
    pub.zmax = 9;
    Tf_selfcond dlg(pub);
    clickbutton(dlg.b_reset);
    EXPECT_EQ(dlg.clb_selfcond->item(0)->text(), "00");
    dlg.clb_selfcond->setchecked(0, true);
    EXPECT_EQ(dlg.checkednumbers(), std::vector<int32_t>{0});
}

TEST_F(selfcondtest, TheNumberAssistantCountsHits)
{
    Tf_selfcond dlg(pub);
    clickbutton(dlg.b_reset);
    EXPECT_FALSE(dlg.b_filterzs->isVisibleTo(&dlg));
    dlg.setzbpxz(&view);
    dlg.checknumber(1);
    dlg.checknumber(3);
    dlg.show();
    clickbutton(dlg.b_filterzs);
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.shown[0].caption, "号码组：01,03, 的出现奖号个数走势图（过滤助手）");
    EXPECT_EQ(view.series, (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(view.shown[0].maxvalue, 5);
    EXPECT_EQ(pub.workdm.recno(), 2);
}

TEST_F(selfcondtest, TailsNeedATailAndACount)
{
    Tf_wsset dlg(pub);
    dlg.setcounts(pub.zcount);
    EXPECT_EQ(dlg.cb1->count(), 10);
    EXPECT_EQ(dlg.clb_gs->count(), 6);
    execwith(dlg, [&](QDialog&) {
        clickbutton(dlg.b_ok);
        EXPECT_EQ(notes.messages.back(), "未选择号码!");
        dlg.cb1->setchecked(3, true);
        clickbutton(dlg.b_ok);
        EXPECT_EQ(notes.messages.back(), "未设置命中个数!");
        EXPECT_TRUE(savescreenshot(dlg, "wsset"));
        dlg.clb_gs->setchecked(0, true);
        clickbutton(dlg.b_ok);
    });
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    clickbutton(dlg.b_allnot);
    EXPECT_TRUE(dlg.checkedtails().empty());
}

TEST_F(selfcondtest, TheTailAssistantCountsOnceWhenAsked)
{
    filldraws(pub.workdm, {{3, 13, 21, 4, 5}, {10, 3, 5, 7, 7}}, 2009001);
    pub.workdm.setrecno(1);
    Tf_wsset dlg(pub);
    dlg.setzbpxz(&view);
    dlg.cb1->setchecked(3, true);
    dlg.show();
    clickbutton(dlg.b_filterzs);
    clickbutton(dlg.cb_onlyone);
    clickbutton(dlg.b_filterzs);
    ASSERT_EQ(view.shown.size(), 2u);
    EXPECT_EQ(view.shown[0].caption, "号码组：3, 的出现个数走势图（过滤助手）");
    EXPECT_EQ(view.shown[1].caption, "号码组：3, 的出现个数走势图（过滤助手）(相同号仅计算一次)");
    EXPECT_EQ(view.series, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(pub.workdm.recno(), 1);
}

TEST_F(selfcondtest, FilterSettingsOfferTheSpecialZoneOnlyWhenThereIsOne)
{
    pub.curcp().spec_label = "蓝号";
    Tf_filter_zbpxz dlg(pub);
    dlg.me_qzfwfrom->setText("2");
    dlg.me_qzfwto->setText("8");
    dlg.fqcount = 0;
    execwith(dlg, [&](QDialog&) {
        EXPECT_FALSE(dlg.b_fqgl->isEnabled());
        EXPECT_EQ(dlg.b_fqgl->text(), "导出到蓝号过滤");
        EXPECT_FALSE(dlg.rb_js->isEnabled());
        clickbutton(dlg.cb_jo);
        EXPECT_TRUE(dlg.rb_js->isEnabled());
        EXPECT_TRUE(savescreenshot(dlg, "filter_zbpxz"));
    });
    pub.fcount = 2;
    const int result = execwith(dlg, [&](QDialog&) {
        EXPECT_FALSE(dlg.cb_jo->isChecked()) << "options are cleared on showing";
        EXPECT_EQ(dlg.me_qzfwto->text(), "8");
        clickbutton(dlg.b_fqgl);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dlg.fqcount, 2);

    Tf_selfsh_set range;
    EXPECT_EQ(range.cb_qzfrom->currentText(), "0");
    EXPECT_EQ(range.cb_qzto->currentText(), "9");
    EXPECT_EQ(range.cb_qzto->count(), 1000);
    execwith(range, [&](QDialog&) { EXPECT_TRUE(savescreenshot(range, "selfsh_set")); });
}

// 取值范围 checks nothing: 确定 closes it with OK whatever the texts, which stay as typed for
// the caller to read; 取消 closes it with Cancel.
TEST_F(selfcondtest, TheRangeDialogClosesWithOkWhateverTheTexts)
{
    const struct {
        const char *from, *to;
    } cases[] = {{"10", "1"}, {"x", "9"}, {"3", ""}, {"4", "4"}, {"-2", "12"}};
    Tf_selfsh_set range;
    for (const auto& c : cases) {
        notes.messages.clear();
        bool openafter = true;
        const int result = execwith(range, [&](QDialog&) {
            range.cb_qzfrom->setCurrentText(c.from);
            range.cb_qzto->setCurrentText(c.to);
            clickbutton(range.b_ok);
            openafter = range.isVisible();
        });
        EXPECT_FALSE(openafter) << c.from << ".." << c.to;
        EXPECT_EQ(result, QDialog::Accepted) << c.from << ".." << c.to;
        EXPECT_TRUE(notes.messages.empty());
        EXPECT_EQ(range.cb_qzfrom->currentText().toStdString(), c.from);
        EXPECT_EQ(range.cb_qzto->currentText().toStdString(), c.to);
    }
    EXPECT_EQ(execwith(range, [&](QDialog&) { clickbutton(range.b_cancel); }), QDialog::Rejected);
}

} // namespace
