// The fix/kill page's formula tools through its widgets: 随机所有方案, the optimiser and its
// launchers, formula sets and the collection window, the custom-kill indicator and .scs files.
#include "f_collectgs.h"
#include "f_scfa.h"
#include "f_selfsh_set.h"
#include "f_zbchoose.h"
#include "scfa_testing.h"
#include "tdshpage_testing.h"
#include "u_indicatorforms.h"
#include "u_tdshrand.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <regex>

namespace {

class tdshgs : public scfafixture_t<tdshpagetest> {
protected:
    std::unique_ptr<QWidget> owner;
    tindicatorforms forms;

    void TearDown() override
    {
        page.reset();
        owner.reset();
    }
    Tf_tdsh& lottopage()
    {
        lottodraws();
        open();
        owner = std::make_unique<QWidget>();
        forms.create(pub, owner.get());
        page->forms = &forms;
        notes.messages.clear();
        return *page;
    }
    std::vector<std::string> schemelines(ttdshtab t, int32_t from, int32_t to)
    {
        std::vector<std::string> out;
        for (int32_t j = from; j <= to; ++j)
            out.push_back(page->tdsh().fa(t).line(1, j));
        return out;
    }
    std::string writefile(const std::string& relative, const std::vector<std::string>& lines)
    {
        const std::string path = folder.file(relative);
        EXPECT_TRUE(makefolders(std::filesystem::path(path).parent_path().string()));
        EXPECT_TRUE(savetextlines(path, lines));
        return path;
    }
    // Acts on the optimiser once it shows.
    void whenscfa(std::function<void(Tf_scfa&)> act) { whenshown<Tf_scfa>(page->f_scfa, std::move(act)); }
    // Starts a run and waits until it ends or until done formulas are in.
    static void runsearch(Tf_scfa& d, int32_t stopat = -1)
    {
        click(d.b_beginsc);
        QElapsedTimer clock;
        clock.start();
        while (d.running() && d.pb1->value() != stopat && clock.elapsed() < 5000)
            QApplication::processEvents();
        if (d.running())
            click(d.b_beginsc);
    }
    static std::string quickconstant(int32_t c0, int32_t l)
    {
        std::string text = "[q](";
        for (int32_t k = 1; k <= l; ++k)
            text += "(0*ref(z_hw," + std::to_string(k) + "))+";
        return text + std::to_string(c0) + ")%10+1";
    }
};

// 单个公式搜索 of the custom kill carries three trailing blanks; the other tabs' buttons none.
TEST_F(tdshgs, TheSingleSearchButtonsCaptions)
{
    Tf_tdsh& p = lottopage();
    for (int i = 0; i < tdsh_tabcount; ++i) {
        const auto t = ttdshtab(i);
        if (t == ttdshtab::xtjs)
            continue; // its menu item
        SCOPED_TRACE(i);
        ASSERT_NE(p.tab(t).b_gsss, nullptr);
        EXPECT_EQ(p.tab(t).b_gsss->text(), t == ttdshtab::selfsh ? "单个公式搜索   " : "单个公式搜索");
    }
    EXPECT_EQ(p.n_gsss->text(), "单个公式搜索");
}

TEST_F(tdshgs, RandomisingEveryFormulaOfTheTenSchemes)
{
    Tf_tdsh& p = lottopage();
    showtab(ttdshtab::hmsw);
    const std::vector<std::string> before = p.tdsh().fa_hmsw.filelines(30);
    const QString count = p.tab(ttdshtab::hmsw).cb_gsgs->currentText();
    notes.answers = {tanswer::no};
    p.n_randfa->trigger();
    EXPECT_EQ(notes.captions.back(), "操作提示");
    EXPECT_EQ(notes.questions.back(), "此项操作会将红码杀尾中的10个方案都随机化，原有方案公式将被替换。是否继续？");
    EXPECT_EQ(p.tdsh().fa_hmsw.filelines(30), before);
    EXPECT_EQ(lines("save/tdsh/hmsw1.txt"), before);

    notes.answers = {tanswer::yes};
    p.n_randfa->trigger();
    const std::vector<std::string> after = p.tdsh().fa_hmsw.filelines(30);
    ASSERT_EQ(after.size(), 300u);
    const std::regex quick(R"(\[q\]\(\(\d+\*ref\(z_hw,1\)\)\+.*\)%10\+0)");
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_NE(after[i], before[i]) << i;
        ASSERT_TRUE(std::regex_match(after[i], quick)) << after[i];
    }
    EXPECT_EQ(lines("save/tdsh/hmsw1.txt"), after);
    EXPECT_EQ(p.tab(ttdshtab::hmsw).cb_gsgs->currentText(), count);
    EXPECT_FALSE(p.f_scfa->isVisible());
    EXPECT_TRUE(savescreenshot(p, "f_tdsh_gs_randfa"));

    // Without 精简算法 no prefix.
    p.f_scfa->cb_quick->setChecked(false);
    notes.answers = {tanswer::yes};
    p.n_randfa->trigger();
    EXPECT_EQ(p.tdsh().fa_hmsw.line(3, 7).rfind("((", 0), 0u);
}

TEST_F(tdshgs, RandomisingABigBaseStyleKeepsTheLinesAboveIt)
{
    digitdraws(8);
    Tf_tdsh& p = open();
    showtab(ttdshtab::ddtj);
    choose(p.cb_ddtj_style, 1); // 组六
    ASSERT_EQ(p.tdsh().fa_ddtj.line(4, 121), "ref(z_hw,1)+1");
    notes.answers = {tanswer::yes};
    p.n_randfa->trigger();
    const std::regex z6(R"(\[q\].*\)%120\+1)");
    for (int32_t fa = 1; fa <= 10; ++fa) {
        ASSERT_TRUE(std::regex_match(p.tdsh().fa_ddtj.line(fa, 120), z6));
        EXPECT_EQ(p.tdsh().fa_ddtj.line(fa, 121), "ref(z_hw,1)+1");
        EXPECT_EQ(p.tdsh().fa_ddtj.line(fa, 1000), "ref(z_hw,1)+1");
    }
    EXPECT_EQ(lines("save/tdsh/ddtj_z65.txt").size(), 1200u);
}

TEST_F(tdshgs, SchemeOptimiserReplacesTheFormulasItSearched)
{
    Tf_tdsh& p = lottopage();
    showtab(ttdshtab::hmsh);
    for (int32_t j = 1; j <= 5; ++j)
        p.tdsh().fa_hmsh.line(1, j) = "ref(z_hw," + std::to_string(j) + ")";
    p.f_scfa->draw = constants({3, 7, 8, 9}, 2);
    whenscfa([this](Tf_scfa& d) {
        EXPECT_EQ(d.windowTitle(), "优化方案");
        EXPECT_EQ(d.e_mbzqlfrom->text(), "90");
        EXPECT_EQ(d.e_qzfrom->text(), "1");
        EXPECT_EQ(d.e_qzto->text(), "10");
        EXPECT_EQ(d.cb_ssfw_from->currentText(), "2024001");
        EXPECT_EQ(d.combo_yhcount->currentText(), "5");
        d.e_hsqs->setText("2");
        d.e_mbzqlfrom->setText("60");
        choose(d.cb_ssfw_from, 2);
        choose(d.combo_yhcount, 2);
        click(d.cb_wronggs_per_qs);
        choose(d.combo_wronggs_gsgs, 2);
        EXPECT_TRUE(d.combo_wronggs_per_qs->isEnabled());
        runsearch(d);
        EXPECT_TRUE(d.windowTitle().startsWith("搜索完毕（耗时")) << d.windowTitle().toStdString();
        EXPECT_TRUE(d.windowTitle().endsWith("毫秒）"));
        EXPECT_TRUE(savescreenshot(d, "f_scfa_scheme"));
        click(d.b_apply);
    });
    click(p.tab(ttdshtab::hmsh).b_rebuildfa);
    const std::vector<std::string> expected{quickconstant(3, 2), quickconstant(8, 2), quickconstant(9, 2),
                                            "ref(z_hw,4)", "ref(z_hw,5)"};
    EXPECT_EQ(schemelines(ttdshtab::hmsh, 1, 5), expected);
    const std::vector<std::string> file = lines("save/tdsh/hmsh1.txt");
    ASSERT_EQ(file.size(), 600u);
    EXPECT_EQ(std::vector<std::string>(file.begin(), file.begin() + 5), expected);
}

TEST_F(tdshgs, SingleSearchAndAStoppedSchemeRun)
{
    Tf_tdsh& p = lottopage();
    showtab(ttdshtab::hmsh);
    for (int32_t j = 1; j <= 5; ++j)
        p.tdsh().fa_hmsh.line(1, j) = "ref(z_hw," + std::to_string(j) + ")";
    choose(p.tab(ttdshtab::hmsh).cb_line, 1);
    // Kill 4 misses 2024002 and 2024008: 75%.
    p.f_scfa->draw = constants({3}, 6);
    whenscfa([](Tf_scfa& d) {
        EXPECT_EQ(d.windowTitle(), "单个公式搜索");
        EXPECT_EQ(d.e_mbzqlfrom->text(), "90");
        EXPECT_EQ(d.e_qzto->text(), "10");
        EXPECT_FALSE(d.combo_yhcount->isVisible());
        EXPECT_TRUE(d.cb_contwrong->isVisible());
        d.e_mbzqlfrom->setText("70");
        runsearch(d);
        EXPECT_TRUE(savescreenshot(d, "f_scfa_single"));
        click(d.b_apply);
    });
    click(p.tab(ttdshtab::hmsh).b_gsss);
    EXPECT_EQ(p.tdsh().fa_hmsh.line(1, 2), quickconstant(3, 6));
    EXPECT_EQ(lines("save/tdsh/hmsh1.txt")[1], quickconstant(3, 6));
    EXPECT_EQ(p.tdsh().fa_hmsh.line(1, 1), "ref(z_hw,1)");

    whenscfa([](Tf_scfa& d) { click(d.b_cancel); });
    click(p.tab(ttdshtab::hmsh).b_gsss);
    EXPECT_EQ(p.tdsh().fa_hmsh.line(1, 2), quickconstant(3, 6));

    // Kills 4, 6 and 7 pass 70%; kill 1 (62.5%) never does: the run is stopped at 3 of 5.
    p.f_scfa->draw = constants({3, 5, 6, 0}, 6);
    whenscfa([](Tf_scfa& d) {
        d.e_mbzqlfrom->setText("70");
        runsearch(d, 3);
        EXPECT_EQ(d.b_beginsc->text(), "开始生成");
        click(d.b_apply);
    });
    click(p.tab(ttdshtab::hmsh).b_rebuildfa);
    EXPECT_EQ(schemelines(ttdshtab::hmsh, 1, 5),
              (std::vector<std::string>{quickconstant(3, 6), quickconstant(5, 6), quickconstant(6, 6), "ref(z_hw,4)",
                                        "ref(z_hw,5)"}));
}

TEST_F(tdshgs, ChoosingTheOptimisersIndicator)
{
    Tf_tdsh& p = lottopage();
    showtab(ttdshtab::hmsw);
    whenscfa([this](Tf_scfa& d) {
        for (const auto& [code, name] : std::vector<std::pair<QString, QString>>{{"z_hw+(", "坏"}, {"z_hz", "和值"}}) {
            whenshown<Tf_zbchoose>(forms.f_zbchoose, [code, name](Tf_zbchoose& c) {
                EXPECT_EQ(c.windowTitle(), "指标选择");
                c.e_zbcode->setText(code);
                c.e_zbname->setText(name);
                click(c.b_ok);
            });
            click(d.b_gszb_select);
        }
        EXPECT_EQ(notes.messages, std::vector<std::string>{"指标有误"});
        EXPECT_EQ(d.cb_gszb->text(), "z_hz      和值");
        EXPECT_EQ(d.e_qzfrom->text(), "0");
        EXPECT_EQ(d.e_mbzqlfrom->text(), "60");
        // Random formulas of the chosen indicator; 取消 hands nothing over.
        click(d.rb_randsc);
        EXPECT_FALSE(d.e_mbzqlfrom->isEnabled());
        runsearch(d);
        EXPECT_TRUE(d.b_apply->isEnabled());
        // The end of the run enables what its start disabled, the accuracy band included.
        EXPECT_TRUE(d.e_mbzqlfrom->isEnabled());
        EXPECT_TRUE(d.e_mbzqlto->isEnabled());
        EXPECT_TRUE(d.rb_randsc->isChecked());
        click(d.b_cancel);
    });
    const std::vector<std::string> before = p.tdsh().fa_hmsw.filelines(30);
    click(p.tab(ttdshtab::hmsw).b_rebuildfa);
    EXPECT_EQ(p.tdsh().fa_hmsw.filelines(30), before);
}

// 开始生成 converts the range, the accuracy band (in either mode), then the look-back: the
// first text that is no number gets the conversion message, and no run starts.
TEST_F(tdshgs, TheOptimiserConvertsItsBoxesInTheOrderTheStartReadsThem)
{
    Tf_tdsh& p = lottopage();
    showtab(ttdshtab::hmsw);
    bool shown = false;
    whenscfa([&](Tf_scfa& d) {
        shown = true;
        const struct {
            QRadioButton* mode;
            const char *from, *to, *bandfrom, *bandto, *hsqs;
            std::string said;
        } cases[] = {
            {d.rb_sssc, "a", "b", "x", "80", "y", "'a' 不是有效的整数值"},
            {d.rb_sssc, " 0 ", "b", "x", "80", "y", "'b' 不是有效的整数值"},
            {d.rb_sssc, "0", "9", " 8x ", "", "y", "'8x' 不是有效的浮点数"},
            {d.rb_sssc, "0", "9", "80.5", "", "y", "'' 不是有效的浮点数"},
            {d.rb_sssc, "0", "9", "80", "100", "6.5", "'6.5' 不是有效的整数值"},
            {d.rb_randsc, "0", "9", "-", "100", "y", "'-' 不是有效的浮点数"},
            {d.rb_randsc, "0", "9", "80", "100", "", "'' 不是有效的整数值"},
            {d.rb_randsc, "0", "99999999999", "80", "100", "6", "'99999999999' 不是有效的整数值"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.said);
            click(c.mode);
            d.e_qzfrom->setText(c.from);
            d.e_qzto->setText(c.to);
            d.e_mbzqlfrom->setText(c.bandfrom);
            d.e_mbzqlto->setText(c.bandto);
            d.e_hsqs->setText(c.hsqs);
            notes.messages.clear();
            click(d.b_beginsc);
            EXPECT_EQ(notes.messages, std::vector<std::string>{c.said});
            EXPECT_FALSE(d.running());
            EXPECT_EQ(d.b_beginsc->text(), "开始生成");
            EXPECT_FALSE(d.b_apply->isEnabled()) << "no run ended";
        }
        EXPECT_TRUE(savescreenshot(d, "f_scfa_refused"));
        click(d.b_cancel);
    });
    const std::vector<std::string> before = p.tdsh().fa_hmsw.filelines(30);
    click(p.tab(ttdshtab::hmsw).b_rebuildfa);
    EXPECT_TRUE(shown);
    EXPECT_EQ(p.tdsh().fa_hmsw.filelines(30), before);
}

TEST_F(tdshgs, FormulaSetsInAndOut)
{
    Tf_tdsh& p = lottopage();
    showtab(ttdshtab::hmsh);
    const std::string in = writefile("save/in.txt", {"z_hz%10", "", "z_hw", "3"});
    for (int32_t j = 1; j <= 60; ++j)
        p.tdsh().fa_hmsh.line(1, j) = p.tdsh().fa_lmsh.line(1, j) = "old";
    notes.files = {in};
    click(p.tab(ttdshtab::hmsh).b_dr);
    EXPECT_EQ(p.tab(ttdshtab::hmsh).cb_gsgs->currentText(), "3");
    EXPECT_EQ(schemelines(ttdshtab::hmsh, 1, 4), (std::vector<std::string>{"z_hz%10", "z_hw", "3", "old"}));
    EXPECT_EQ(lines("save/tdsh/hmsh1.txt")[1], "z_hw");
    EXPECT_EQ(p.tab(ttdshtab::hmsh).cb_line->count(), 3) << "the three imported formulas in use";

    notes.files = {in};
    p.tab(ttdshtab::lmsh).b_dr->click();
    EXPECT_EQ(p.tab(ttdshtab::lmsh).cb_gsgs->currentText(), "4");
    EXPECT_EQ(schemelines(ttdshtab::lmsh, 1, 5), (std::vector<std::string>{"z_hz%10", "", "z_hw", "3", "old"}));

    // An empty set: the count 0, and the line selector's handler shows the stored line 1
    // again before 确认修改 stores the edit, so the scheme keeps its lines.
    // The handlers take the count 0 without a word; the back-test lists the draws alone.
    p.tab(ttdshtab::hmsh).e->setText("typed, not confirmed");
    notes.files = {writefile("save/empty.txt", {})};
    notes.messages.clear();
    click(p.tab(ttdshtab::hmsh).b_dr);
    EXPECT_EQ(notes.messages, std::vector<std::string>{});
    EXPECT_EQ(p.tab(ttdshtab::hmsh).cb_gsgs->currentText(), "0");
    EXPECT_EQ(p.tab(ttdshtab::hmsh).model->grid().colcount, 8) << "no formula column";
    EXPECT_EQ(p.tab(ttdshtab::hmsh).e->text(), "z_hz%10");
    EXPECT_EQ(schemelines(ttdshtab::hmsh, 1, 4), (std::vector<std::string>{"z_hz%10", "z_hw", "3", "old"}));
    EXPECT_EQ(lines("save/tdsh/hmsh1.txt")[0], "z_hz%10");

    // A faulty formula is reported once, naming its line and cause, though the import sets
    // the count, the line and stores the scheme.
    notes.messages.clear();
    notes.files = {writefile("save/bad.txt", {"z_hw", "z_hw+"})};
    click(p.tab(ttdshtab::hmsh).b_dr);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"第2条公式有误：无法识别公式“z_hw+”"});

    // 保存公式组 with 否 converts the formula count first: a text that is no number gets the
    // conversion message, a number past the scheme the range; no file dialog either way.
    showtab(ttdshtab::hmtd);
    for (const auto& [count, message] : std::vector<std::pair<QString, std::string>>{
             {"abc", "'abc' 不是有效的整数值"}, {"", "'' 不是有效的整数值"}, {"16", "公式个数必须是0到15之间的整数"}}) {
        p.tab(ttdshtab::hmtd).cb_gsgs->setEditText(count);
        notes.messages.clear();
        notes.answers = {tanswer::no};
        notes.files = {folder.file("save/refused")};
        click(p.tab(ttdshtab::hmtd).b_savegsz);
        EXPECT_EQ(notes.messages, std::vector<std::string>{message}) << count.toStdString();
        EXPECT_EQ(notes.files.size(), 1u) << "no file dialog";
    }
    EXPECT_FALSE(std::filesystem::exists(folder.file("save/refused.txt")));
    p.tab(ttdshtab::hmtd).cb_gsgs->setEditText("5");

    // 保存公式组: 否 the formula count, 是 the whole scheme; ".txt" added unless present.
    for (const auto& [answer, name, written, count] : std::vector<std::tuple<tanswer, std::string, std::string, std::size_t>>{
             {tanswer::no, "save/five", "save/five.txt", 5},
             {tanswer::yes, "save/x.TXT", "save/x.TXT.txt", 15},
             {tanswer::yes, "save/a.txt.bak", "save/a.txt.bak", 15}}) {
        notes.answers = {answer};
        notes.files = {folder.file(name)};
        click(p.tab(ttdshtab::hmtd).b_savegsz);
        EXPECT_EQ(notes.captions.back(), "选择");
        EXPECT_EQ(lines(written).size(), count) << name;
    }
}

TEST_F(tdshgs, CollectingFormulas)
{
    Tf_tdsh& p = lottopage();
    showtab(ttdshtab::hmsh);
    p.tab(ttdshtab::hmsh).e->setText("ref(z_hw,3)");
    click(p.tab(ttdshtab::hmsh).b_collect);
    click(p.tab(ttdshtab::hmsh).b_collect);
    Tf_collectgs& c = *p.f_collectgs;
    EXPECT_TRUE(c.isVisible());
    EXPECT_FALSE(c.isModal());
    EXPECT_EQ(c.windowTitle(), "已收集公式2条");
    EXPECT_EQ(c.l_gs->item(1)->text(), "ref(z_hw,3)");
    c.e_add->setText("z_hz");
    click(c.b_modify);
    EXPECT_EQ(notes.messages.back(), "请先选中上面列表要修改的公式项");
    c.l_gs->setCurrentRow(1);
    click(c.b_modify);
    EXPECT_EQ(c.l_gs->item(1)->text(), "z_hz");

    notes.files = {folder.file("save/collected")};
    click(c.b_save);
    EXPECT_EQ(lines("save/collected.txt"), (std::vector<std::string>{"ref(z_hw,3)", "z_hz"}));
    notes.files = {writefile("save/load.txt", {"a", "", " b"})};
    click(c.b_load);
    ASSERT_EQ(c.l_gs->count(), 3);
    EXPECT_EQ(c.l_gs->item(1)->text(), "");
    EXPECT_EQ(c.l_gs->item(2)->text(), " b");
    EXPECT_EQ(c.windowTitle(), "已收集公式3条");
    EXPECT_TRUE(savescreenshot(c, "f_collectgs"));
    c.close();
}

// A collected formula chosen with the keys goes into the edit as a clicked one; a Tab into
// the list chooses none, so 修改 still asks for one.
TEST_F(tdshgs, ACollectedFormulaChosenWithTheKeysGoesIntoTheEdit)
{
    Tf_tdsh& p = lottopage();
    showtab(ttdshtab::hmsh);
    for (const char* f : {"z_hz", "ref(z_hw,3)"}) {
        p.tab(ttdshtab::hmsh).e->setText(f);
        click(p.tab(ttdshtab::hmsh).b_collect);
    }
    Tf_collectgs& c = *p.f_collectgs;
    QApplication::setActiveWindow(&c);
    c.l_gs->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(c.l_gs->currentRow(), -1);
    EXPECT_EQ(c.e_add->text(), "");
    c.e_add->setText("z_kd");
    click(c.b_modify);
    EXPECT_EQ(notes.messages.back(), "请先选中上面列表要修改的公式项");
    QTest::keyClick(c.l_gs, Qt::Key_Down);
    EXPECT_EQ(c.e_add->text(), "z_hz");
    QTest::keyClick(c.l_gs, Qt::Key_Down);
    EXPECT_EQ(c.e_add->text(), "ref(z_hw,3)");
    QTest::keyClick(c.l_gs, Qt::Key_Up);
    EXPECT_EQ(c.e_add->text(), "z_hz");
    c.close();
}

// The collection's 载入 takes every line, so a formula set over the list cap (millions of
// empty lines) is refused before it becomes millions of entries, and the collection stays as
// it was; 导入公式文件 reads only the lines the tab takes, so the same file imports its first
// 60 lines, all blank: 不定位杀号's count 0, its scheme as it was.
TEST_F(tdshgs, AFormulaSetOverTheListCapIsRefusedByTheCollectionOnly)
{
    Tf_tdsh& p = lottopage();
    showtab(ttdshtab::hmsh);
    p.tab(ttdshtab::hmsh).e->setText("z_hz");
    click(p.tab(ttdshtab::hmsh).b_collect);
    Tf_collectgs& c = *p.f_collectgs;
    const std::string big = folder.file("save/big.txt");
    folder.write("save/big.txt", std::string(listfile_maxbytes + 1, '\n'));
    const std::string refused = readfaultmessage(treadfault::toolarge, big, big, listfile_maxbytes);
    notes.messages.clear();
    notes.files = {big};
    click(c.b_load);
    EXPECT_EQ(c.l_gs->count(), 1);
    const std::string first = p.tdsh().fa_hmsh.line(1, 1);
    notes.files = {big};
    click(p.tab(ttdshtab::hmsh).b_dr);
    EXPECT_EQ(p.tab(ttdshtab::hmsh).cb_gsgs->currentText(), "0");
    EXPECT_EQ(p.tdsh().fa_hmsh.line(1, 1), first);
    ASSERT_FALSE(notes.messages.empty());
    EXPECT_EQ(notes.messages.front(), refused);
    EXPECT_EQ(std::count(notes.messages.begin(), notes.messages.end(), refused), 1) << "the import reads the file";
    c.close();
}

TEST_F(tdshgs, GeneratingTheCustomKillIndicator)
{
    Tf_tdsh& p = lottopage();
    showtab(ttdshtab::selfsh);
    EXPECT_FALSE(p.tab(ttdshtab::selfsh).b_gsss->isEnabled());
    notes.answers = {tanswer::yes};
    const std::string before = p.tdsh().fa_selfsh.line(1, 1);
    p.n_randfa->trigger();
    EXPECT_EQ(notes.questions, std::vector<std::string>{randfaquestion("自定义杀")}) << "asked first";
    EXPECT_EQ(notes.messages.back(), "'' 不是有效的整数值") << "then the empty range edits fail";
    EXPECT_EQ(p.tdsh().fa_selfsh.line(1, 1), before);
    notes.questions.clear();

    auto generate = [this](const std::string& code, const QString& from, const QString& to, std::vector<std::string> files) {
        whenshown<Tf_zbchoose>(forms.f_zbchoose, [code](Tf_zbchoose& d) {
            d.e_zbcode->setText(QString::fromStdString(code));
            d.e_zbname->setText("两码和");
            EXPECT_TRUE(savescreenshot(d, "f_tdsh_gs_zbchoose"));
            click(d.b_ok);
        });
        std::vector<QString> offered;
        whenshown<Tf_selfsh_set>(forms.f_selfsh_set, [&offered, from, to](Tf_selfsh_set& d) {
            offered = {d.cb_qzfrom->currentText(), d.cb_qzto->currentText()};
            d.cb_qzfrom->setCurrentText(from);
            d.cb_qzto->setCurrentText(to);
            EXPECT_TRUE(savescreenshot(d, "f_tdsh_gs_selfsh_set"));
            click(d.b_ok);
        });
        notes.files = {files.begin(), files.end()};
        click(page->b_selfgs_gene);
        return offered;
    };
    EXPECT_EQ(generate("z_num1+z_num2", "5", "12", {folder.file("save/tdsh/mine")}),
              (std::vector<QString>{"3", "14"}));
    const std::vector<std::string> file = lines("save/tdsh/mine.scs");
    ASSERT_EQ(file.size(), 1004u);
    EXPECT_EQ(std::vector<std::string>(file.begin(), file.begin() + 4),
              (std::vector<std::string>{"z_num1+z_num2", "两码和", "5", "12"}));
    const std::regex random(R"(\[q\]\(\(\d+\*ref\(z_hw,1\)\)\+.*\)%8\+5)");
    for (std::size_t i = 4; i < file.size(); ++i)
        ASSERT_TRUE(std::regex_match(file[i], random)) << file[i];
    for (QPushButton* b : {p.tab(ttdshtab::selfsh).b_save, p.tab(ttdshtab::selfsh).b_gsss,
                           p.tab(ttdshtab::selfsh).b_rebuildfa, p.tab(ttdshtab::selfsh).b_collect,
                           p.tab(ttdshtab::selfsh).b_dr, p.tab(ttdshtab::selfsh).b_more})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(p.e_selfsh_zb->text(), "z_num1+z_num2");
    EXPECT_EQ(p.e_qzfrom->text(), "5");
    EXPECT_TRUE(grid(ttdshtab::selfsh).filled);
    EXPECT_TRUE(savescreenshot(p, "f_tdsh_gs_selfsh"));

    // Cancelling the save dialog changes nothing.
    const std::string first = p.tdsh().fa_selfsh.line(1, 1);
    generate("z_hw", "0", "9", {});
    EXPECT_EQ(p.tdsh().selfsh_zbcode, "z_num1+z_num2");
    EXPECT_EQ(p.e_selfsh_zb->text(), "z_num1+z_num2");
    EXPECT_EQ(p.e_qzto->text(), "12");
    EXPECT_EQ(p.tdsh().fa_selfsh.line(1, 1), first);
    EXPECT_EQ(lines("save/tdsh/mine.scs"), file);

    // A bound that is no whole number: the range dialog closes, the conversion error ends the
    // command before anything is set or written.
    whenshown<Tf_zbchoose>(forms.f_zbchoose, [](Tf_zbchoose& d) {
        d.e_zbcode->setText("z_num1+z_num2");
        click(d.b_ok);
    });
    bool staysopen = true;
    whenshown<Tf_selfsh_set>(forms.f_selfsh_set, [&staysopen](Tf_selfsh_set& d) {
        d.cb_qzfrom->setCurrentText("12");
        d.cb_qzto->setCurrentText("五");
        click(d.b_ok);
        staysopen = d.isVisible();
    });
    notes.messages.clear();
    notes.files = {folder.file("save/tdsh/bad.scs")};
    click(page->b_selfgs_gene);
    EXPECT_FALSE(staysopen);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"'五' 不是有效的整数值"});
    EXPECT_FALSE(fileexists(folder.file("save/tdsh/bad.scs")));
    EXPECT_EQ(p.e_qzfrom->text(), "5");
    EXPECT_EQ(p.e_qzto->text(), "12");

    // A range typed upside down is generated: the file and the edits keep the texts as typed,
    // the range is the same values lower bound first, as the file is read back.
    generate("z_num1+z_num2", "12", "5", {folder.file("save/tdsh/down.scs")});
    const std::vector<std::string> down = lines("save/tdsh/down.scs");
    ASSERT_EQ(down.size(), 1004u);
    EXPECT_EQ(std::vector<std::string>(down.begin() + 2, down.begin() + 4), (std::vector<std::string>{"12", "5"}));
    EXPECT_EQ(p.e_qzfrom->text(), "12");
    EXPECT_EQ(p.e_qzto->text(), "5");
    EXPECT_EQ((std::pair{p.tdsh().selfsh_qzfrom, p.tdsh().selfsh_qzto}), (std::pair{5, 12}));
    for (std::size_t i = 4; i < down.size(); ++i)
        ASSERT_TRUE(std::regex_match(down[i], random)) << down[i];
}

TEST_F(tdshgs, LoadingAndRewritingACustomKillFile)
{
    Tf_tdsh& p = lottopage();
    showtab(ttdshtab::selfsh);
    std::vector<std::string> full{"z_num1", "第一位", "05", "12"};
    for (int i = 0; i < 1000; ++i)
        full.push_back("(z_num2+" + std::to_string(i) + ")%8+5");
    notes.files = {writefile("save/tdsh/full.scs", full)};
    click(p.b_selfsh_load);
    EXPECT_EQ(p.e_qzfrom->text(), "5");
    EXPECT_EQ(p.e_selfsh_zb_caption->text(), "第一位");
    EXPECT_EQ(p.tab(ttdshtab::selfsh).e->text(), "(z_num2+0)%8+5");
    EXPECT_TRUE(grid(ttdshtab::selfsh).filled);
    click(p.tab(ttdshtab::selfsh).b_save);
    full[2] = "5";
    EXPECT_EQ(lines("save/tdsh/full.scs"), full);

    // The reorder of this tab now reaches the file too.
    choose(p.tab(ttdshtab::selfsh).cb_fa, 1);
    notes.answers = {tanswer::no};
    p.n_gszqlsort->trigger();
    const std::vector<std::string> sorted = lines("save/tdsh/full.scs");
    EXPECT_EQ(std::vector<std::string>(sorted.begin() + 104, sorted.begin() + 109),
              [&p] {
                  std::vector<std::string> out;
                  for (int32_t j = 1; j <= 5; ++j)
                      out.push_back(p.tdsh().fa_selfsh.line(2, j));
                  return out;
              }());

    std::vector<std::string> half(full.begin(), full.begin() + 500);
    notes.files = {writefile("save/tdsh/half.scs", half)};
    click(p.b_selfsh_load);
    EXPECT_EQ(p.tdsh().fa_selfsh.line(5, 96), "(z_num2+495)%8+5");
    EXPECT_EQ(p.tdsh().fa_selfsh.line(5, 97), "");
    EXPECT_EQ(p.tdsh().fa_selfsh.line(10, 100), "");

    half[0] = "z_num1+(";
    notes.files = {writefile("save/tdsh/bad.scs", half)};
    click(p.b_selfsh_load);
    EXPECT_EQ(notes.messages.back(), "公式有误");
    EXPECT_EQ(p.tdsh().selfsh_file, folder.file("save/tdsh/half.scs"));
    EXPECT_EQ(p.e_selfsh_zb->text(), "z_num1");

    // 确认修改 into a file that cannot be written: the error ends it before the back-test.
    const int32_t forecast = grid(ttdshtab::selfsh).rowcount - 3;
    const std::string shown = grid(ttdshtab::selfsh).cell(4, forecast);
    std::filesystem::remove(folder.file("save/tdsh/half.scs"));
    std::filesystem::create_directory(folder.file("save/tdsh/half.scs"));
    notes.messages.clear();
    p.tab(ttdshtab::selfsh).e->setText(shown == "5" ? "6" : "5");
    click(p.tab(ttdshtab::selfsh).b_save);
    EXPECT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(p.tdsh().fa_selfsh.line(p.tab(ttdshtab::selfsh).cb_fa->currentIndex() + 1, 1), shown == "5" ? "6" : "5");
    EXPECT_EQ(grid(ttdshtab::selfsh).cell(4, forecast), shown);
}

} // namespace
