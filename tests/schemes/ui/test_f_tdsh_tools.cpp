// The fix/kill page's tools through its widgets: the painted grid and row clicks, the
// hand-overs into a real number-group window, the menus of 更多操作 with the two reorders
// and the row statistics, and the exports.
#include "f_resultjq.h"
#include "f_xtqz.h"
#include "f_zh.h"
#include "tdshpage_testing.h"
#include "u_checklist.h"
#include "u_files.h"
#include "u_groupforms.h"
#include "u_indicatorforms.h"
#include "u_xlsx.h"
#include "u_zh.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <filesystem>

namespace {

class tdshtools : public tdshpagetest {
protected:
    std::unique_ptr<QWidget> owner;
    tindicatorforms forms;
    tgroupforms groupforms; // the group-list dialogs the page shares
    std::unique_ptr<tzhpage> zhpage;
    std::unique_ptr<Tf_zh> zh;
    std::function<bool(const std::string&)> opener = openworkbook;

    void TearDown() override
    {
        openworkbook = opener;
        page.reset();
        zh.reset();
        zhpage.reset();
        owner.reset();
    }
    // The number-group window, as the main window sets it up, takes the hand-overs.
    Tf_zh& numbergroups()
    {
        owner = std::make_unique<QWidget>();
        forms.create(pub, owner.get());
        groupforms.create(pub, forms.f_hint, owner.get());
        zhpage = std::make_unique<tzhpage>(pub);
        zhpage->formcreate();
        zh = std::make_unique<Tf_zh>(*zhpage, forms, groupforms);
        pub.zhadder = zh.get();
        page->forms = &forms;
        notes.messages.clear();
        return *zh;
    }
    // Scheme 1 of the tab holds formulas; the back-test from the period item.
    void scheme(ttdshtab t, const std::vector<std::string>& formulas, int period)
    {
        for (std::size_t i = 0; i < formulas.size(); ++i)
            page->tdsh().fa(t).line(1, static_cast<int32_t>(i + 1)) = formulas[i];
        showtab(t);
        choose(page->tab(t).cb_qsq, period);
        choose(page->tab(t).cb_gsgs, static_cast<int>(formulas.size()) - 1);
        QApplication::processEvents();
    }
    // The kill fixture from issue 5 on (rows 1..4 the draws 5..8).
    Tf_tdsh& killpage(const std::vector<std::string>& formulas)
    {
        killdraws();
        open();
        scheme(ttdshtab::hmsh, formulas, 4);
        return *page;
    }
    QRect cellrect(ttdshtab t, int col, int row)
    {
        QTableView* v = page->tab(t).sg;
        v->scrollTo(page->tab(t).model->index(row, col));
        return v->visualRect(page->tab(t).model->index(row, col));
    }
    void press(ttdshtab t, int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(page->tab(t).sg->viewport(), button, {}, cellrect(t, col, row).center());
    }
    QColor fillof(ttdshtab t, int col, int row)
    {
        const QRect r = cellrect(t, col, row);
        const QImage image = page->tab(t).sg->viewport()->grab().toImage();
        return image.pixelColor(r.left() + 2, r.bottom() - 2);
    }
    std::string memo(ttdshtab t) { return page->tab(t).m_hm->toPlainText().toStdString(); }
    static std::vector<std::string> items(const QListWidget* list)
    {
        std::vector<std::string> out;
        for (int i = 0; i < list->count(); ++i)
            out.push_back(list->item(i)->text().toStdString());
        return out;
    }
    std::vector<std::string> schemelines(ttdshtab t, int n)
    {
        std::vector<std::string> out;
        for (int j = 1; j <= n; ++j)
            out.push_back(page->tdsh().fa(t).line(1, j));
        return out;
    }
};

TEST_F(tdshtools, PaintedGridAndRowClicks)
{
    Tf_tdsh& p = killpage({"3", "z_num1", "7"});
    ASSERT_EQ(grid(ttdshtab::hmsh).rowcount, 8);
    ASSERT_EQ(grid(ttdshtab::hmsh).cell(3, 3), "03    正确");
    EXPECT_EQ(fillof(ttdshtab::hmsh, 3, 3), QColor(139, 248, 145));
    EXPECT_EQ(fillof(ttdshtab::hmsh, 4, 3), QColor(255, 255, 255));
    EXPECT_EQ(fillof(ttdshtab::hmsh, 4, 0), QColor(251, 183, 166));
    EXPECT_EQ(fillof(ttdshtab::hmsh, 4, 6), QColor(251, 183, 166));
    EXPECT_EQ(fillof(ttdshtab::hmsh, 4, 7), QColor(255, 162, 255));
    EXPECT_EQ(memo(ttdshtab::hmsh).rfind("单击上面表格中的某一行", 0), 0u);

    press(ttdshtab::hmsh, 2, 5);
    EXPECT_EQ(memo(ttdshtab::hmsh), "03 07 ") << "the forecast; 00 is no number of the kind";
    press(ttdshtab::hmsh, 6, 2, Qt::RightButton);
    EXPECT_EQ(memo(ttdshtab::hmsh), "02 03 07 ");
    press(ttdshtab::hmsh, 3, 3);
    EXPECT_EQ(memo(ttdshtab::hmsh), "01 03 07 ");
    EXPECT_TRUE(savescreenshot(p, "f_tdsh_tools_hmsh"));
    press(ttdshtab::hmsh, 3, 0);
    EXPECT_EQ(memo(ttdshtab::hmsh), "");
    EXPECT_EQ(p.tab(ttdshtab::hmsh).m_hm->blockCount(), 1);
}

TEST_F(tdshtools, ACustomKillRowWithAFailedFormulaKeepsTheMemo)
{
    killdraws();
    Tf_tdsh& p = open();
    page->tdsh().selfsh_zbcode = "z_num1";
    page->tdsh().selfsh_qzfrom = 1;
    page->tdsh().selfsh_qzto = 10;
    scheme(ttdshtab::selfsh, {"3", "z_nosuch("}, 4);
    ASSERT_EQ(valuetext(grid(ttdshtab::selfsh).cell(5, 2)), "") << "the failed formula has no value";
    const std::string before = memo(ttdshtab::selfsh);
    notes.messages.clear();
    press(ttdshtab::selfsh, 2, 2);
    EXPECT_EQ(memo(ttdshtab::selfsh), before);
    ASSERT_FALSE(notes.messages.empty());
    EXPECT_EQ(notes.messages.back(), "'' 不是有效的整数值");

    // The row's statistics refuse the same cell with one message, and show no box.
    bool shown = false;
    whenshown<Tf_resultjq>(p.f_resultjq, [&](Tf_resultjq& d) {
        shown = true;
        click(d.Button1);
    });
    notes.messages.clear();
    p.n_currow_pltj->trigger();
    EXPECT_EQ(notes.messages, std::vector<std::string>{"'' 不是有效的整数值"});
    EXPECT_FALSE(shown);
}

TEST_F(tdshtools, ForecastsGoToTheNumberGroupPage)
{
    Tf_tdsh& p = killpage({"3", "z_num1", "7"});
    Tf_zh& z = numbergroups();
    ASSERT_TRUE(p.tab(ttdshtab::hmsh).b_convtocond->isEnabled());
    notes.answers = {tanswer::yes};
    click(p.tab(ttdshtab::hmsh).b_convtocond);
    EXPECT_EQ(notes.questions, std::vector<std::string>{"是否进行容错?"});
    EXPECT_EQ(items(z.lb_selfcond), std::vector<std::string>{"号码组: 3 7 ;出现个数:0 容错"});
    EXPECT_EQ(pub.selfcond_list[1].hits, std::vector<int32_t>{0});
    EXPECT_EQ(z.p_hmzh->currentWidget(), z.ts_zqgl);
    EXPECT_EQ(z.PageControl2->currentWidget(), z.ts_zh_selfcond);
    EXPECT_EQ(notes.messages.back(),
              "已将红码杀号的预测期杀号数据转换成过滤条件，可在超强组号中的出号设置列表中查看。");
    z.resize(1200, 800);
    z.show();
    EXPECT_TRUE(savescreenshot(z, "f_tdsh_tools_zh_selfcond"));
    EXPECT_TRUE(savescreenshot(p, "f_tdsh_tools_convtocond"));

    pub.selfcond_count = selfcond_rows;
    click(p.tab(ttdshtab::hmsh).b_convtocond);
    EXPECT_EQ(z.lb_selfcond->count(), 1);
    EXPECT_EQ(notes.messages.back(), condtablefull(selfcond_rows));
}

// The grid's tools read the count as the box holds it, typed and not yet applied: the row
// press, the row statistics and the hand-over take formulas 1..N; a text that is no whole
// number is refused with the conversion error and changes nothing.
TEST_F(tdshtools, TheToolsReadTheCountTypedIntoTheBox)
{
    Tf_tdsh& p = killpage({"3", "z_num1", "7"});
    Tf_zh& z = numbergroups();
    QComboBox* count = p.tab(ttdshtab::hmsh).cb_gsgs;
    const auto type = [count](const char* text) {
        count->lineEdit()->setFocus();
        count->lineEdit()->selectAll();
        QTest::keyClicks(count->lineEdit(), text);
    };
    press(ttdshtab::hmsh, 2, 5);
    ASSERT_EQ(memo(ttdshtab::hmsh), "03 07 ");

    type("abc");
    notes.messages.clear();
    press(ttdshtab::hmsh, 2, 4);
    p.n_currow_pltj->trigger();
    click(p.tab(ttdshtab::hmsh).b_convtocond);
    EXPECT_EQ(notes.messages, std::vector<std::string>(3, "'abc' 不是有效的整数值"));
    EXPECT_EQ(memo(ttdshtab::hmsh), "03 07 ") << "the press changed nothing";
    EXPECT_EQ(z.lb_selfcond->count(), 0);
    EXPECT_TRUE(notes.questions.empty());

    type("1");
    press(ttdshtab::hmsh, 2, 5);
    EXPECT_EQ(memo(ttdshtab::hmsh), "03 ") << "formula 1 alone";
    std::string bynumber;
    whenshown<Tf_resultjq>(p.f_resultjq, [&](Tf_resultjq& d) {
        bynumber = d.m_resultjq_1->toPlainText().toStdString();
        click(d.Button1);
    });
    p.n_currow_pltj->trigger();
    EXPECT_EQ(bynumber, "1（0）；2（0）；3（1）；4（0）；5（0）；6（0）；7（0）；8（0）；9（0）；10（0）；");
    notes.answers = {tanswer::no};
    click(p.tab(ttdshtab::hmsh).b_convtocond);
    EXPECT_EQ(items(z.lb_selfcond), std::vector<std::string>{"号码组: 3 ;出现个数:0 "});
    EXPECT_TRUE(savescreenshot(p, "f_tdsh_tools_typedcount"));
}

TEST_F(tdshtools, TheBigBaseMemoGoesToTheResultList)
{
    digitdraws(10);
    Tf_tdsh& p = open();
    Tf_zh& z = numbergroups();
    scheme(ttdshtab::ddtj, {"45", "310"}, 0);
    ttdshtabui& u = p.tab(ttdshtab::ddtj);
    ASSERT_TRUE(u.b_zztz->isEnabled());
    click(u.b_zztz);
    EXPECT_EQ(notes.messages.back().rfind("请先在大底图表的某一期点击一下", 0), 0u);
    EXPECT_EQ(pub.zh_result_count, 0) << "the untouched memo hands nothing over";

    press(ttdshtab::ddtj, 4, 3);
    EXPECT_EQ(memo(ttdshtab::ddtj), "045,310");
    click(u.b_zztz);
    ASSERT_EQ(pub.zh_result_count, 2);
    EXPECT_EQ(pub.zh_result->row(1)[1], 4);
    EXPECT_EQ(pub.zh_result->row(2)[0], 3);
    EXPECT_EQ(z.l_zhgl_tzresult->text(), "投注结果：共2注");
    EXPECT_TRUE(savescreenshot(p, "f_tdsh_tools_ddtj"));
}

TEST_F(tdshtools, MoreOperationsOpenTheirMenuBelowTheButton)
{
    Tf_tdsh& p = killpage({"3", "z_num1", "7"});
    QPushButton* more = p.tab(ttdshtab::hmsh).b_more;
    ASSERT_TRUE(more->isEnabled());
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QTest::mousePress(more, button, {}, QPoint(5, 5));
        EXPECT_TRUE(p.pm->isVisible());
        EXPECT_EQ(p.pm->pos(), more->mapToGlobal(QPoint(0, more->height())));
        EXPECT_TRUE(savescreenshot(*p.pm, "f_tdsh_tools_pm"));
        p.pm->hide();
    }
    showtab(ttdshtab::xtjs);
    QPushButton* shapemore = p.tab(ttdshtab::xtjs).b_more;
    ASSERT_TRUE(shapemore->isEnabled());
    QTest::mousePress(shapemore, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(p.pm1->isVisible());
    EXPECT_FALSE(p.pm->isVisible());
    EXPECT_TRUE(savescreenshot(*p.pm1, "f_tdsh_tools_pm1"));
    EXPECT_TRUE(savescreenshot(p, "f_tdsh_tools_xtjs"));
    p.pm1->hide();
}

// Only the big-base tab shows its statistics button; the others are there, hidden, and enabled
// by a back-test, for 当前行频率统计 to run their click.
TEST_F(tdshtools, OnlyTheBigBaseStatisticsButtonIsShown)
{
    Tf_tdsh& p = killpage({"3", "z_num1", "7"});
    p.show();
    QApplication::processEvents();
    for (int i = 0; i < tdsh_tabcount; ++i) {
        const auto t = static_cast<ttdshtab>(i);
        SCOPED_TRACE(tabinfo(t).key);
        QPushButton* jq = p.tab(t).b_jq;
        ASSERT_NE(jq, nullptr);
        EXPECT_EQ(jq->objectName().toStdString(), std::string("b_") + tabinfo(t).key + "_jq");
        EXPECT_EQ(jq->isHidden(), t != ttdshtab::ddtj);
    }
    EXPECT_TRUE(p.tab(ttdshtab::hmsh).b_jq->isEnabled()) << "enabled by the back-test";
    p.hide();
}

TEST_F(tdshtools, ReorderingByAccuracyRewritesTheScheme)
{
    Tf_tdsh& p = killpage({"3", "z_num1", "7", "ref(z_hw,1)"});
    choose(p.tab(ttdshtab::hmsh).cb_gsgs, 2);
    notes.answers = {tanswer::cancel};
    p.n_gszqlsort->trigger();
    EXPECT_EQ(schemelines(ttdshtab::hmsh, 4), (std::vector<std::string>{"3", "z_num1", "7", "ref(z_hw,1)"}));

    notes.answers = {tanswer::yes};
    p.n_gszqlsort->trigger();
    EXPECT_EQ(notes.captions.back(), "选择");
    EXPECT_EQ(schemelines(ttdshtab::hmsh, 4), (std::vector<std::string>{"3", "7", "z_num1", "ref(z_hw,1)"}));
    EXPECT_EQ(lines("save/tdsh/hmsh1.txt")[1], "7");
    EXPECT_EQ(grid(ttdshtab::hmsh).cell(5, 7), "0") << "tested again in the new order";
    EXPECT_TRUE(savescreenshot(p, "f_tdsh_tools_zqlsort"));

    notes.answers = {tanswer::no};
    p.n_gszqlsort->trigger();
    EXPECT_EQ(schemelines(ttdshtab::hmsh, 3), (std::vector<std::string>{"z_num1", "3", "7"}));
}

// A count that is no number, or one past the tab's lines, ends either reorder at its one
// message after the question: nothing is back-tested, reordered or written.
TEST_F(tdshtools, ABadCountEndsEitherReorderBeforeAnythingChanges)
{
    Tf_tdsh& p = killpage({"3", "z_num1", "7", "ref(z_hw,1)"});
    choose(p.tab(ttdshtab::hmsh).cb_gsgs, 2);
    press(ttdshtab::hmsh, 3, 5);
    const std::vector<std::string> file = lines("save/tdsh/hmsh1.txt");
    const int columns = grid(ttdshtab::hmsh).colcount;
    const struct {
        const char* count;
        const char* message;
    } cases[] = {{"", "'' 不是有效的整数值"},
                 {"abc", "'abc' 不是有效的整数值"},
                 {"70", "公式个数必须是1到60之间的整数"},
                 {"0", "公式个数必须是1到60之间的整数"}};
    for (QAction* sort : {p.n_gszqlsort, p.n_gsplsort})
        for (const auto& c : cases) {
            SCOPED_TRACE(sort->text().toStdString() + " " + c.count);
            p.tab(ttdshtab::hmsh).cb_gsgs->setEditText(c.count);
            notes.messages.clear();
            notes.answers = {tanswer::yes};
            sort->trigger();
            EXPECT_TRUE(notes.answers.empty()) << "asked first";
            EXPECT_EQ(notes.messages, std::vector<std::string>{c.message});
            EXPECT_EQ(schemelines(ttdshtab::hmsh, 4), (std::vector<std::string>{"3", "z_num1", "7", "ref(z_hw,1)"}));
            EXPECT_EQ(lines("save/tdsh/hmsh1.txt"), file);
            EXPECT_EQ(grid(ttdshtab::hmsh).colcount, columns) << "not back-tested";
        }
}

// 自定义杀 has no start of its own: before its first back-test both reorders read its empty
// grid as it stands, and the first cell read fails the conversion after the question.
TEST_F(tdshtools, ReordersOfTheCustomKillBeforeItsFirstBackTestFailTheConversion)
{
    killdraws();
    Tf_tdsh& p = open();
    page->tdsh().fa(ttdshtab::selfsh).line(1, 1) = "3";
    page->tdsh().fa(ttdshtab::selfsh).line(1, 2) = "z_num1";
    showtab(ttdshtab::selfsh);
    QApplication::processEvents();
    ASSERT_LT(grid(ttdshtab::selfsh).rowcount, 4) << "not back-tested yet";
    // The accuracy is read as a decimal, the frequency's value as a whole number.
    for (const auto& [sort, said] : {std::pair{p.n_gszqlsort, "'' 不是有效的浮点数"},
                                     std::pair{p.n_gsplsort, "'' 不是有效的整数值"}}) {
        SCOPED_TRACE(sort->text().toStdString());
        notes.answers = {tanswer::cancel};
        notes.messages.clear();
        sort->trigger();
        EXPECT_TRUE(notes.messages.empty()) << "cancelled at the question";
        notes.answers = {tanswer::yes};
        sort->trigger();
        EXPECT_TRUE(notes.answers.empty()) << "asked first";
        EXPECT_EQ(notes.messages, std::vector<std::string>{said});
    }
    EXPECT_TRUE(savescreenshot(p, "f_tdsh_tools_selfsh_untested_sort"));
    EXPECT_EQ(schemelines(ttdshtab::selfsh, 2), (std::vector<std::string>{"3", "z_num1"}));
}

TEST_F(tdshtools, FrequencyOrderAndRowStatisticsOfTheSelectedRow)
{
    Tf_tdsh& p = killpage({"5", "9", "5", "2", "9", "5"});
    press(ttdshtab::hmsh, 3, 0);
    notes.answers = {tanswer::yes};
    p.n_gsplsort->trigger();
    EXPECT_EQ(notes.messages.back(), "请先在上面图表中选中排序要依据的那一期所在行。");
    EXPECT_EQ(notes.answers.size(), 1u) << "nothing asked";
    p.n_currow_pltj->trigger();
    EXPECT_EQ(notes.messages.back(), "请先在上面图表中选中要统计的那一期所在行。");

    press(ttdshtab::hmsh, 3, 5);
    std::string bynumber, bycount, caption;
    whenshown<Tf_resultjq>(p.f_resultjq, [&](Tf_resultjq& d) {
        bynumber = d.m_resultjq_1->toPlainText().toStdString();
        bycount = d.m_resultjq_2->toPlainText().toStdString();
        caption = d.windowTitle().toStdString();
        savescreenshot(d, "f_resultjq");
        click(d.Button1);
    });
    p.n_currow_pltj->trigger();
    EXPECT_EQ(bynumber, "1（0）；2（1）；3（0）；4（0）；5（3）；6（0）；7（0）；8（0）；9（2）；10（0）；");
    EXPECT_EQ(bycount, "5（3）；9（2）；2（1）；1（0）；3（0）；4（0）；6（0）；7（0）；8（0）；10（0）；");
    EXPECT_EQ(caption, "第预测期期　　　　多公式运算结果频率统计");

    p.n_gsplsort->trigger();
    EXPECT_EQ(schemelines(ttdshtab::hmsh, 6), (std::vector<std::string>{"5", "5", "5", "9", "9", "2"}));
    EXPECT_EQ(lines("save/tdsh/hmsh1.txt")[5], "2");
    EXPECT_TRUE(savescreenshot(p, "f_tdsh_tools_plsort"));
}

TEST_F(tdshtools, ExportsAsTextAndWorkbook)
{
    setkind(2, true, 5, 1);
    std::vector<std::vector<int32_t>> draws;
    for (int i = 0; i < 6; ++i)
        draws.push_back({1, 2, 3, 4, 5, 3 + i});
    setdraws(draws, 2024001);
    Tf_tdsh& p = open();
    scheme(ttdshtab::lmsh, {"3", "11"}, 4);
    notes.files = {folder.file("save/kill")};
    click(p.tab(ttdshtab::lmsh).b_export);
    EXPECT_EQ(lines("save/kill.txt"), (std::vector<std::string>{" 期 数 公式1 公式2 ", "2024005  03     11     ",
                                                               "2024006  03     11     ", "预测期   03     11     "}));
    EXPECT_TRUE(savescreenshot(p, "f_tdsh_tools_lmsh"));
    // The export takes the count as typed: "abc" makes no file, "1" one formula's column.
    QComboBox* count = p.tab(ttdshtab::lmsh).cb_gsgs;
    const std::pair<const char*, std::vector<std::string>> typings[] = {{"abc", {"'abc' 不是有效的整数值"}},
                                                                      {"1", {}}};
    for (const auto& [typed, messages] : typings) {
        count->lineEdit()->selectAll();
        QTest::keyClicks(count->lineEdit(), typed);
        notes.messages.clear();
        notes.files = {folder.file(std::string("save/typed") + typed)};
        click(p.tab(ttdshtab::lmsh).b_export);
        EXPECT_EQ(notes.messages, messages) << typed;
    }
    EXPECT_FALSE(fileexists(folder.file("save/typedabc.txt")));
    EXPECT_EQ(lines("save/typed1.txt"),
              (std::vector<std::string>{" 期 数 公式1 ", "2024005  03     ", "2024006  03     ", "预测期   03     "}));

    std::string opened;
    openworkbook = [&opened](const std::string& path) {
        opened = path;
        return true;
    };
    showtab(ttdshtab::hmsh);
    click(p.tab(ttdshtab::hmsh).b_export);
    ASSERT_FALSE(opened.empty());
    EXPECT_TRUE(fileexists(opened));
    // The sheet holds the grid's cells, a verdict cell as its value alone.
    const tfxgrid& g = p.tab(ttdshtab::hmsh).model->grid();
    std::vector<std::vector<std::string>> expected;
    for (int32_t r = 0; r < g.rowcount; ++r) {
        expected.emplace_back();
        for (int32_t c = 0; c < g.colcount; ++c)
            expected.back().push_back(g.cell(c, r).find(" 正确") == std::string::npos ? g.cell(c, r) : valuetext(g.cell(c, r)));
    }
    ASSERT_GT(expected.size(), 1u);
    EXPECT_EQ(sheetcells(opened), asread(expected));
    std::filesystem::remove_all(std::filesystem::path(opened).parent_path());
}

TEST_F(tdshtools, ShapeConditionsThroughTheValueChooser)
{
    digitdraws(10);
    Tf_tdsh& p = open();
    Tf_zh& z = numbergroups();
    showtab(ttdshtab::xtjs);
    QRadioButton* shape = p.findChild<QRadioButton*>("rb_zxdzx");
    ASSERT_TRUE(shape);
    click(shape);
    whenshown<Tf_xtqz>(forms.f_xtqz, [](Tf_xtqz& d) { click(d.b_cancel); });
    p.n_glcond->trigger();
    EXPECT_EQ(z.lb_selfzb->count(), 0);

    std::vector<std::string> listed;
    whenshown<Tf_xtqz>(forms.f_xtqz, [&listed](Tf_xtqz& d) {
        for (int i = 0; i < d.cb_xtqz->count(); ++i)
            listed.push_back(d.cb_xtqz->item(i)->text().toStdString());
        d.cb_xtqz->setchecked(0, true);
        d.cb_xtqz->setchecked(9, true);
        savescreenshot(d, "f_tdsh_tools_xtqz");
        click(d.b_ok);
    });
    p.n_glcond->trigger();
    ASSERT_EQ(listed.size(), 10u);
    EXPECT_EQ(listed.front(), "0=  三大");
    EXPECT_EQ(listed.back(), "9=  三小");
    EXPECT_EQ(items(z.lb_selfzb), std::vector<std::string>{"组选大中小  取值: 0  9  "});
    EXPECT_EQ(pub.selfzb_list[1].code, "e_dzx(z_num1%10,z_num2%10,z_num3%10,1,0)");

    // The menu's other landed items: the forecast and the export.
    notes.answers = {tanswer::no};
    p.n_yctogl->trigger();
    ASSERT_EQ(z.lb_selfzb->count(), 2);
    EXPECT_EQ(z.lb_selfzb->item(1)->text().toStdString().rfind("组选大中小 取值: ", 0), 0u);
    EXPECT_EQ(z.PageControl2->currentWidget(), z.ts_zh_selfzb);
    std::string opened;
    openworkbook = [&opened](const std::string& path) {
        opened = path;
        return true;
    };
    p.n_dcsj->trigger();
    ASSERT_FALSE(opened.empty());
    std::filesystem::remove_all(std::filesystem::path(opened).parent_path());
}

} // namespace
