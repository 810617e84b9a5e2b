// What other pages hand the number-group window directly: rows with their lines through the
// one append routine, the special zone's memos and flags, the blue-number result, a new
// result list, and the tab brought forward.
#include "f_zh.h"
#include "f_zhfqgl.h"
#include "f_zhlhgl.h"
#include "u_indicatorforms.h"
#include "u_zh.h"
#include "zhform_testing.h"
#include "ziz_qtapp.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

class zhhandover : public tzhformtest {
protected:
    void SetUp() override
    {
        tzhformtest::SetUp();
        page_(1, 16, 3, true);
        s.fcount = 1;
        s.fmax = 16;
        form = std::make_unique<Tf_zh>(*page, forms, groupforms);
        form->resize(1200, 800);
        form->show();
        QApplication::processEvents();
    }
    static std::vector<std::string> lines(const QListWidget* list)
    {
        std::vector<std::string> out;
        for (int i = 0; i < list->count(); ++i)
            out.push_back(list->item(i)->text().toStdString());
        return out;
    }
};

TEST_F(zhhandover, RowsGoThroughTheAppendRoutineWithTheCallersLine)
{
    tzhadder& adder = *form;
    tselfcond_item row;
    row.n = 2;
    row.numbers[0] = 3, row.numbers[1] = 7;
    row.hits = {0};
    EXPECT_TRUE(adder.appendselfcond(row, "号码组: 3 7 ;出现个数:0 "));
    adder.showplace(tzhplace::selfcond);
    EXPECT_EQ(lines(form->lb_selfcond), std::vector<std::string>{"号码组: 3 7 ;出现个数:0 "});
    EXPECT_EQ(form->p_hmzh->currentWidget(), form->ts_zqgl);
    EXPECT_EQ(form->PageControl2->currentWidget(), form->ts_zh_selfcond);

    tselfzbnode zb;
    zb.name = "首号";
    zb.code = "z_num1";
    zb.values = {1, 3};
    EXPECT_TRUE(adder.appendselfzb(zb, "首号 取值: 1 3 "));
    form->p_hmzh->setCurrentWidget(form->ts_lhgl);
    adder.showplace(tzhplace::selfzb);
    EXPECT_EQ(lines(form->lb_selfzb), std::vector<std::string>{"首号 取值: 1 3 "});
    EXPECT_EQ(form->PageControl2->currentWidget(), form->ts_zh_selfzb);
    EXPECT_EQ(form->p_hmzh->currentWidget(), form->ts_lhgl) << "only the condition tab changes";

    s.selfzb_count = selfzb_rows;
    EXPECT_FALSE(adder.appendselfzb(zb, "x"));
    EXPECT_EQ(lines(form->lb_selfzb).size(), 1u);
    EXPECT_EQ(notes.messages.back(), condtablefull(selfzb_rows));
    EXPECT_TRUE(savescreenshot(*form, "f_zh_handover_selfzb"));
}

TEST_F(zhhandover, TailRowsAndSpecialZoneIndicatorRowsGoToTheirTables)
{
    tzhadder& adder = *form;
    tselfcond_item row;
    row.n = 1;
    row.numbers[0] = 3;
    row.hits = {0};
    EXPECT_TRUE(adder.appendselfcond_ws(row, "尾号组: 3 ;命中个数:0 "));
    adder.showplace(tzhplace::selfcond_ws);
    EXPECT_EQ(s.selfcond_ws_count, 1);
    EXPECT_EQ(lines(form->lb_wsset), std::vector<std::string>{"尾号组: 3 ;命中个数:0 "});
    EXPECT_EQ(form->PageControl2->currentWidget(), form->ts_zh_selfcond_ws);

    tselfzbnode zb;
    zb.name = "蓝";
    zb.code = "f_num1";
    zb.values = {7};
    EXPECT_TRUE(adder.appendfqselfzb(zb, "蓝 取值: 7 ")); // one special number: 蓝号过滤
    EXPECT_EQ(s.lhselfzb_count, 1);
    EXPECT_EQ(lines(form->lb_lhgl_selfzb), std::vector<std::string>{"蓝 取值: 7 "});
    s.fcount = 2;
    EXPECT_TRUE(adder.appendfqselfzb(zb, "副 取值: 7 "));
    EXPECT_EQ(s.fqselfzb_count, 1);
    EXPECT_EQ(lines(form->lb_fqgl_selfzb), std::vector<std::string>{"副 取值: 7 "});
}

TEST_F(zhhandover, SpecialZoneBlueResultAndGroups)
{
    tzhadder& adder = *form;
    std::vector<bool> flagged(17);
    flagged[4] = flagged[9] = true;
    adder.setfqnumbers(true, flagged, "4  9  ");
    EXPECT_EQ(form->fqgl->logic.fdm[4], -1) << "the flags the sub-zone run reads";
    EXPECT_EQ(form->fqgl->logic.fdm[5], 0);
    EXPECT_EQ(form->fqgl->m_fqdm->toPlainText().toStdString(), "4  9  ");
    adder.setfqnumbers(false, flagged, "4  9  ");
    EXPECT_EQ(form->fqgl->logic.fsel[9], -1);
    EXPECT_EQ(form->fqgl->m_fqkxhm->toPlainText().toStdString(), "4  9  ");

    adder.setbluefilter({1, 2, 16});
    ASSERT_EQ(s.fq_result_count, 3) << "the result 双区匹配 reads";
    EXPECT_EQ(s.fq_result.row(3)[0], 16);
    EXPECT_EQ(lines(form->lhgl->lb_bluefilter), (std::vector<std::string>{"01", "02", "16"}));
    adder.showplace(tzhplace::bluefilter);
    EXPECT_EQ(form->p_hmzh->currentWidget(), form->ts_lhgl);
    EXPECT_EQ(form->findChildren<QListWidget*>("lb_bluefilter").size(), 1) << "one list, the tab's own";
    EXPECT_TRUE(savescreenshot(*form, "f_zh_handover_blue"));

    EXPECT_TRUE(adder.replaceresult({{0, 4, 5}, {3, 1, 0}}));
    EXPECT_EQ(s.zh_result_count, 2);
    EXPECT_EQ(s.zh_result->row(2)[0], 3);
    EXPECT_EQ(page->resultvalid, 1);
    EXPECT_EQ(form->l_zhgl_tzresult->text().toStdString(), "投注结果：共2注");
    EXPECT_TRUE(form->b_contfilter->isEnabled());
}

} // namespace
