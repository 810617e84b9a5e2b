// The plans page's hand-overs and its second tab through their controls: the group result
// panel and its menu, 预测转至过滤, sending, the comprehensive tab with its draw list, the
// formula search dialog and the scheme summary window.
#include "f_jhfatj.h"
#include "f_zhgl_searchgs.h"
#include "u_drawentry.h"
#include "plans_adder.h"
#include "plans_chat.h"
#include "u_zhglresult.h"
#include "zhgl_pagetesting.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

class zhglpage2test : public zhglpagetest {
protected:
    void SetUp() override
    {
        zhglpagetest::SetUp();
        item(1) = item(0);
        item(1).mm = "测试1";
        item(1).zq = 1;
        pub.cpdatainfo.zhjh[0] = {"组A", "测试\\缺\\测试1"};
    }
    QStringList resultlines() const { return page->zhresult->m_zh_result->toPlainText().split('\n'); }
};

} // namespace

TEST_F(zhglpage2test, TheGroupPanelFollowsItsTickAndItsMenuOpens)
{
    pub.curdatainfo().b_permstyle = 1;
    Tf_zhgl& p = open();
    EXPECT_FALSE(p.p_zh_result->isVisible());
    EXPECT_TRUE(p.zhresult->m_zh_result->toPlainText().isEmpty());

    click(p.cb_ssjh_getzh);
    ASSERT_TRUE(p.p_zh_result->isVisible());
    const QStringList lines = resultlines();
    ASSERT_EQ(lines.size(), 64);
    EXPECT_EQ(lines.front(), "01 02 04");
    EXPECT_EQ(lines.back(), "06 09 10");
    EXPECT_EQ(p.zhresult->l_zh_count->text(), "计划组号：64注");
    EXPECT_TRUE(savescreenshot(p, "f_zhgl_zh_result"));

    QTest::mousePress(p.zhresult->BitBtn1, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(p.zhresult->pm_result->isVisible());
    p.zhresult->pm_result->hide();
    QTest::mouseRelease(p.zhresult->BitBtn1, Qt::LeftButton);

    // 直转组 on typed lines, through the menu item.
    p.zhresult->m_zh_result->setPlainText("07 02 05\n02 05 07\n09 01 04");
    p.zhresult->item("n_dtoz")->trigger();
    EXPECT_EQ(resultlines(), (QStringList{"02 05 07", "01 04 09"}));
    p.zhresult->item("n_copyzh")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "02 05 07\r\n01 04 09");

    click(p.cb_ssjh_getzh);
    EXPECT_FALSE(p.p_zh_result->isVisible());
    p.zhresult->item("n_zq_clearzh")->trigger();
    click(p.b_ssjh_apply);
    EXPECT_TRUE(p.zhresult->m_zh_result->toPlainText().isEmpty()) << "unticked: no groups after an apply";
}

// 预测形成组号 with a 号码个数 that is no number stops at the conversion message: the shown
// list and its count stay.
TEST_F(zhglpage2test, AnEmptyNumberCountStopsTheForecast)
{
    pub.curdatainfo().b_permstyle = 1;
    Tf_zhgl& p = open();
    click(p.cb_ssjh_getzh);
    ASSERT_EQ(resultlines().size(), 64);
    const struct {
        const char* text;
        const char* message;
    } cases[] = {{"", "'' 不是有效的整数值"}, {"abc", "'abc' 不是有效的整数值"}, {" ", "'' 不是有效的整数值"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        p.e_ssjh_hmgs->setText(c.text);
        notes.messages.clear();
        click(p.b_yctozh);
        EXPECT_EQ(notes.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(resultlines().size(), 64);
        EXPECT_EQ(p.zhresult->l_zh_count->text(), "计划组号：64注");
    }
    // Emptied with the keys: typing changes nothing until the command.
    p.e_ssjh_hmgs->setText("2");
    p.e_ssjh_hmgs->selectAll();
    notes.messages.clear();
    QTest::keyClick(p.e_ssjh_hmgs, Qt::Key_Backspace);
    EXPECT_TRUE(notes.messages.empty());
    click(p.b_yctozh);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"'' 不是有效的整数值"});
    EXPECT_EQ(resultlines().size(), 64);

    // 转至过滤 with the same count adds no condition.
    trecordingadder adder(pub);
    pub.zhadder = &adder;
    notes.messages.clear();
    notes.answers = {tanswer::yes};
    click(p.b_cond);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"'' 不是有效的整数值"});
    EXPECT_TRUE(adder.lines.empty());
    pub.zhadder = nullptr;
}

// A 组选大底 forecast ends with 直转组 on the shown list, under the menu's wait notice.
TEST_F(zhglpage2test, AGroupBaseForecastConvertsUnderTheWaitNotice)
{
    item(0).item_type = "组选大底";
    Tf_zhgl& p = open();
    click(p.cb_ssjh_getzh);
    ASSERT_TRUE(p.p_zh_result->isVisible());
    notes.waits.clear();
    click(p.b_yctozh);
    ASSERT_GE(notes.waits.size(), 2u);
    EXPECT_EQ(notes.waits[notes.waits.size() - 2], "正在转换中，请稍候...");
    EXPECT_EQ(notes.waits.back(), "") << "hidden at its end";
    QStringList lines = resultlines();
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : std::as_const(lines)) {
        QStringList sorted = line.split(' ');
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted.join(' '), line);
    }
    EXPECT_EQ(lines.removeDuplicates(), 0);
}

TEST_F(zhglpage2test, TheForecastBecomesAConditionAndIsSent)
{
    trecordingadder adder(pub);
    pub.zhadder = &adder;
    Tf_zhgl& p = open();
    notes.answers = {tanswer::yes};
    click(p.b_cond);
    ASSERT_EQ(adder.lines.size(), 1u);
    EXPECT_EQ(adder.lines[0], "号码组: 04 06 ;命中个数:1 2 3 容错");

    auto fake = std::make_unique<tfakechat>();
    tfakechat& chat = *fake;
    p.chat = std::move(fake);
    chat.open = {"甲群"};
    pub.cpdatainfo.str_deliver_qqlist = "甲群\\乙群\\";
    pub.cpdatainfo.b_deliver_content = 2;
    click(p.b_deliver);
    EXPECT_EQ(chat.clipboard, p.m_ssjh->toPlainText().replace('\n', "\r\n").toStdString() + "\r\n");
    EXPECT_EQ(std::count(chat.log.begin(), chat.log.end(), "甲群: paste"), 1);
    EXPECT_EQ(p.m_ssjh->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n'), p.m_ssjh->toPlainText())
        << "the whole plan display is left selected";

    p.pc_zhgl->setCurrentWidget(p.ts_zhjh);
    click(p.b_zhjh_qf);
    EXPECT_EQ(chat.clipboard, p.m_zhjh->toPlainText().replace('\n', "\r\n").toStdString());
}

TEST_F(zhglpage2test, TheComprehensiveTabAndTheDrawLists)
{
    Tf_zhgl& p = open();
    EXPECT_EQ(p.sg_ssjh_kjh->rowCount(), 8);
    EXPECT_EQ(p.sg_ssjh_kjh->item(0, 0)->text(), "2024001");
    EXPECT_EQ(p.sg_ssjh_kjh->item(0, 1)->text(), "01 \r\n02 03 ");
    click(p.p_ifshow);
    EXPECT_EQ(p.p_ifshow->text(), "<<");
    EXPECT_FALSE(p.p_kj_info->isVisible());
    click(p.p_ifshow);
    EXPECT_TRUE(p.p_kj_info->isVisible());

    p.pc_zhgl->setCurrentWidget(p.ts_zhjh);
    QApplication::processEvents();
    EXPECT_EQ(p.lb_zhjh_group->item(0)->text(), "组A");
    EXPECT_EQ(p.sg_zhjh_kjh->item(0, 1)->text(), "01 02 03 ");
    const QStringList lines = p.m_zhjh->toPlainText().split('\n');
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[0], "24001-24002期 <测试> 定2码【04,06】24002期 04,05,09 中 2期中");
    EXPECT_TRUE(lines.contains("24008-24008期 <测试1> 定2码【04,06】24008期 04,06,08 中 1期中"));
    click(p.p_zhjh_ifshow);
    EXPECT_EQ(p.p_zhjh_ifshow->text(), "<<");
    EXPECT_FALSE(p.sg_zhjh_kjh->isVisible());
    EXPECT_TRUE(savescreenshot(p, "f_zhgl_zhjh"));

    click(p.b_fahz);
    ASSERT_TRUE(p.f_jhfatj->isVisible());
    EXPECT_EQ(p.f_jhfatj->sg_jhfatj->columnCount(), 21);
    EXPECT_EQ(p.f_jhfatj->sg_jhfatj->horizontalHeaderItem(0)->text(), "期号");
    EXPECT_TRUE(savescreenshot(*p.f_jhfatj, "f_jhfatj"));
    p.f_jhfatj->hide();
}

TEST_F(zhglpage2test, TheSearchDialogFindsAppliesAndSorts)
{
    tscriptedrandom script;
    z.random = nullptr;
    Tf_zhgl& p = open();
    p.zhgl().random = &script;
    for (int f = 0; f < 2; ++f) {
        for (const char* line : {"z_num1", "z_num2", "z_num3"})
            script.lines.push_back(line);
        for (double v : {517.3 + f, 3.25, 80.1})
            script.constants.push_back(v);
        for (int n = 0; n < 5; ++n)
            script.opers.push_back('\0');
    }
    Tf_zhgl_searchgs* d = p.f_zhgl_searchgs;
    std::string found;
    whenopen(d, [&] {
        d->e_gs_count->setText("2");
        d->e_zql_from->setText("0");
        click(d->b_ok);
        EXPECT_EQ(d->sg_result->rowCount(), 2);
        EXPECT_TRUE(d->m_state->toPlainText().endsWith("搜索进度：2 / 2"));
        EXPECT_TRUE(d->m_state->toPlainText().startsWith("【十选三】预测 <测试> 定2码 2期计划  运算期数：8期"));
        EXPECT_TRUE(savescreenshot(*d, "f_zhgl_searchgs"));
        d->sg_result->horizontalHeader()->sectionClicked(1);
        EXPECT_EQ(d->searchgs_sortcol, 1);
        // A middle press sorts too (the same column again: descending); a right press does not.
        QHeaderView* header = d->sg_result->horizontalHeader();
        const QPoint at(header->sectionViewportPosition(1) + 5, header->height() / 2);
        QTest::mousePress(header->viewport(), Qt::MiddleButton, {}, at);
        EXPECT_EQ(d->searchgs_sortcol, -1);
        QTest::mousePress(header->viewport(), Qt::RightButton, {}, at);
        EXPECT_EQ(d->searchgs_sortcol, -1);
        found = d->searchgs_result;
        click(d->b_apply);
    });
    click(p.b_ssjh_search);
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(p.e_ssjh_gs->text().toStdString(), found);
    EXPECT_EQ(item().gs[0], found);
}

TEST_F(zhglpage2test, StopEndsASearchThatFindsNothing)
{
    Tf_zhgl& p = open();
    Tf_zhgl_searchgs* d = p.f_zhgl_searchgs;
    whenopen(d, [&] {
        d->e_zql_from->setText("101"); // no formula can meet it
        QTimer::singleShot(100, d->b_stop, [d] { click(d->b_stop); });
        click(d->b_ok);
        EXPECT_EQ(d->sg_result->rowCount(), 0);
        EXPECT_TRUE(d->b_ok->isEnabled());
        EXPECT_FALSE(d->b_stop->isEnabled());
        EXPECT_EQ(d->windowTitle(), "智能搜索公式");
        d->e_zql_from->setText("9x");
        click(d->b_ok);
        EXPECT_EQ(notes.messages.back(), notintmsg("9x"));
        click(d->b_apply);
    });
    const QString before = p.e_ssjh_gs->text();
    click(p.b_ssjh_search);
    EXPECT_EQ(p.e_ssjh_gs->text(), before) << "应用 without a found formula changes nothing";
    EXPECT_EQ(pub.workdm.recordcount(), 8);
}

TEST_F(zhglpage2test, OpeningTheSearchDialogRunsNoPlan)
{
    Tf_zhgl& p = open();
    item().gs[0] = "ref(nosuchzb,1)";
    p.zhgl().plannumbers[0][0] = 77;
    notes.messages.clear();
    QString state;
    whenopen(p.f_zhgl_searchgs, [&] { state = p.f_zhgl_searchgs->m_state->toPlainText(); });
    click(p.b_ssjh_search);
    EXPECT_TRUE(state.startsWith("【十选三】预测 <测试> 定2码 2期计划  运算期数：")) << state.toStdString();
    EXPECT_TRUE(notes.messages.empty()) << "the title needs no run, so a broken formula stays quiet";
    EXPECT_EQ(p.zhgl().plannumbers[0][0], 77);
}

TEST_F(zhglpage2test, SavingAndPrintingTheGroupsWriteTheMemoAsItStands)
{
    pub.curdatainfo().b_permstyle = 1;
    Tf_zhgl& p = open();
    click(p.cb_ssjh_getzh);
    p.zhresult->m_zh_result->setPlainText("07 02 05\n\n1,2,3");
    const std::vector<std::string> typed = {"07 02 05", "", "1,2,3"};
    notes.files = {folder.file("groups")};
    p.zhresult->item("n_savezh")->trigger();
    EXPECT_EQ(readtextlines(folder.file("groups.txt")), typed);
    p.zhresult->list.folder = folder.path();
    p.zhresult->item("n_printzh")->trigger();
    EXPECT_EQ(readtextlines(folder.file("temppadnote.txt")), typed);
}

TEST_F(zhglpage2test, BothPlanMemosTakeTheFontSizeOfTheSettingsAsItStands)
{
    pub.cpdatainfo.i_jhcs_font_size = 80;
    pub.cpdatainfo.i_zhjh_font_size = 4;
    Tf_zhgl& p = open();
    EXPECT_EQ(p.m_ssjh->font().pointSize(), 80);
    p.pc_zhgl->setCurrentWidget(p.ts_zhjh);
    QApplication::processEvents();
    EXPECT_EQ(p.m_zhjh->font().pointSize(), 4);

    // A size with no meaning leaves the font as it was.
    const int before = p.m_zhjh->font().pointSize();
    pub.cpdatainfo.i_zhjh_font_size = 0;
    QTest::mouseClick(p.lb_zhjh_group->viewport(), Qt::LeftButton, {},
                      p.lb_zhjh_group->visualItemRect(p.lb_zhjh_group->item(0)).center());
    EXPECT_EQ(p.m_zhjh->font().pointSize(), before);
}
