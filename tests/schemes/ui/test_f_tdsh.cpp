// The fix/kill page through its controls: tabs by kind, period choice, editing and saving
// a line, the shape choices, the common-indicator editor and a refused formula count.
#include "tdshpage_testing.h"
#include "f_zbcollect.h"
#include "schemes_testing.h"
#include "u_files.h"
#include "u_fxgridmodel.h"
#include "ziz_qtapp.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <numeric>

namespace {

TEST_F(tdshpagetest, ADigitKindShowsItsTabsAndTestsTheLastFiftyDraws)
{
    digitdraws(120);
    Tf_tdsh& p = open();
    const std::array<bool, 8> visible = {true, false, true, false, false, true, true, true};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(p.pc_tdsh->isTabVisible(i), visible[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(p.pc_tdsh->tabText(0), "位杀号");
    for (ttdshtab t : {ttdshtab::hmsh, ttdshtab::ddtj, ttdshtab::xtjs, ttdshtab::selfsh}) {
        EXPECT_EQ(p.tab(t).cb_qsq->currentIndex(), 70);
        EXPECT_EQ(p.tab(t).cb_qsq->currentText(), "2024071");
    }
    // The active tab ran on the new data: 50 draws, the forecast row, captions, accuracies.
    EXPECT_EQ(grid(ttdshtab::hmsh).rowcount, 54);
    EXPECT_EQ(grid(ttdshtab::hmsh).colcount, 13);
    EXPECT_EQ(p.tab(ttdshtab::hmsh).cb_gsgs->currentText(), "5");
    EXPECT_EQ(p.tab(ttdshtab::hmsh).e->text(), "ref(z_hw,1)");
    EXPECT_EQ(pub.workdm.recordcount(), 120);
    EXPECT_TRUE(savescreenshot(p, "f_tdsh_hmsh"));
    for (ttdshtab t : {ttdshtab::hmtd, ttdshtab::ddtj, ttdshtab::xtjs, ttdshtab::selfsh}) {
        showtab(t);
        EXPECT_TRUE(savescreenshot(p, QString("f_tdsh_") + tabinfo(t).key));
    }
    EXPECT_EQ(grid(ttdshtab::ddtj).colcount, 54) << "50 big-base formulas";
    EXPECT_EQ(grid(ttdshtab::xtjs).cell(3, 0), "单选奇偶");
    EXPECT_EQ(grid(ttdshtab::selfsh).rowcount, 0) << "the custom kill waits for its indicator";
    EXPECT_TRUE(notes.messages.empty());
}

// A column whose width the back-test gives is that wide in the running grid: its text's
// width plus the extra, no margin of the view's own.
TEST_F(tdshpagetest, ColumnsAreAsWideAsTheBackTestGives)
{
    digitdraws(60);
    Tf_tdsh& p = open();
    for (ttdshtab t : {ttdshtab::hmsh, ttdshtab::xtjs}) {
        showtab(t);
        const tfxgrid& g = grid(t);
        const QFontMetrics fm(p.tab(t).sg->font());
        ASSERT_GT(g.colcount, 0);
        for (int c = 0; c < g.colcount; ++c) {
            const tcolwidth& w = g.widths[static_cast<std::size_t>(c)];
            if (w.sample.empty() && w.extra == 0)
                continue;
            EXPECT_EQ(p.tab(t).sg->columnWidth(c), fm.horizontalAdvance(QString::fromStdString(w.sample)) + w.extra)
                << tabinfo(t).key << " " << c;
        }
    }
    EXPECT_EQ(p.tab(ttdshtab::xtjs).sg->columnWidth(2), 1);
}

TEST_F(tdshpagetest, ALottoKindWithOneSpecialNumber)
{
    setkind(2, true, 5, 1);
    std::vector<std::vector<int32_t>> draws;
    for (int i = 0; i < 8; ++i)
        draws.push_back({1 + i % 10, 2, 3, 4, 5 + i % 5, 1 + i % 12});
    setdraws(draws, 100);
    Tf_tdsh& p = open();
    const std::array<bool, 8> visible = {true, true, true, false, true, false, true, true};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(p.pc_tdsh->isTabVisible(i), visible[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(p.pc_tdsh->tabText(0), "红码杀号");
    EXPECT_EQ(p.pc_tdsh->tabText(1), "蓝码杀号");
    EXPECT_EQ(p.pc_tdsh->tabText(2), "红码定胆");
    EXPECT_EQ(p.pc_tdsh->tabText(4), "红码杀尾");
    EXPECT_EQ(p.tab(ttdshtab::lmsh).cb_qsq->currentIndex(), 0);
    showtab(ttdshtab::lmsh);
    EXPECT_EQ(grid(ttdshtab::lmsh).rowcount, 12);
    EXPECT_EQ(grid(ttdshtab::lmsh).cell(2, 0), "副区号码");
    showtab(ttdshtab::hmsw);
    EXPECT_EQ(grid(ttdshtab::hmsw).cell(2, 0), "主区尾号");
    EXPECT_TRUE(savescreenshot(p, "f_tdsh_hmsw"));
}

TEST_F(tdshpagetest, EditingALineSavesTheFileAndTestsAgain)
{
    digitdraws(60);
    Tf_tdsh& p = open();
    showtab(ttdshtab::hmtd);
    ttdshtabui& u = p.tab(ttdshtab::hmtd);
    choose(u.cb_fa, 2);
    choose(u.cb_line, 3);
    EXPECT_EQ(u.e->text(), "ref(z_hw,1)");
    u.e->clear();
    QTest::keyClicks(u.e, "z_num1+7");
    click(u.b_save);
    const std::vector<std::string> file = lines("save/tdsh/hmtd5.txt");
    ASSERT_EQ(file.size(), 150u);
    EXPECT_EQ(file[33], "z_num1+7");
    EXPECT_EQ(p.tdsh().fa_hmtd.line(3, 4), "z_num1+7");
    // Row 1 is draw 2024011 (index 10): z_num1 = 0, so formula 4 forecasts 7.
    EXPECT_EQ(grid(ttdshtab::hmtd).cell(6, 1).substr(0, 2), "07");
    choose(u.cb_fa, 0);
    EXPECT_EQ(grid(ttdshtab::hmtd).cell(6, 1).substr(0, 2), "02") << "scheme 1 keeps ref(z_hw,1)";
}

// The back-test's bar advances draw by draw and is painted while the run goes on, not
// only at its end.
TEST_F(tdshpagetest, TheProgressBarAdvancesPerDrawAndRepaints)
{
    digitdraws(60);
    Tf_tdsh& p = open();
    ttdshtabui& u = p.tab(ttdshtab::hmsh);
    choose(u.cb_qsq, u.cb_qsq->count() - 20); // the last 20 draws
    ASSERT_NE(u.b_start, nullptr);
    std::vector<int> values;
    QObject::connect(u.pb, &QProgressBar::valueChanged, [&values](int v) { values.push_back(v); });
    struct tpaintspy : QObject {
        QProgressBar* bar = nullptr;
        int midrun = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint && bar->value() > 0 && bar->value() < bar->maximum())
                ++midrun;
            return false;
        }
    } spy;
    spy.bar = u.pb;
    u.pb->installEventFilter(&spy);
    click(u.b_start);
    u.pb->removeEventFilter(&spy);
    ASSERT_EQ(u.pb->maximum(), 20);
    EXPECT_EQ(u.pb->value(), 20);
    std::vector<int> steps;
    for (int v : values)
        if (v > 0)
            steps.push_back(v);
    std::vector<int> each(20);
    std::iota(each.begin(), each.end(), 1);
    EXPECT_EQ(steps, each);
    EXPECT_GE(spy.midrun, 10);
}

TEST_F(tdshpagetest, ATypedCountIsCheckedBeforeItRefillsTheLines)
{
    digitdraws(20);
    Tf_tdsh& p = open();
    ttdshtabui& u = p.tab(ttdshtab::hmsh);
    typecount(u.cb_gsgs, "61");
    EXPECT_EQ(notes.messages, std::vector<std::string>{"公式个数必须是1到60之间的整数"});
    typecount(u.cb_gsgs, "x");
    EXPECT_EQ(notes.messages.size(), 2u);
    typecount(u.cb_gsgs, "8");
    EXPECT_EQ(u.cb_line->count(), 8);
    EXPECT_EQ(grid(ttdshtab::hmsh).colcount, 16);
}

// A count typed without Enter acts at once while it is a count the scheme holds; any other
// text changes nothing and says nothing until Enter refuses it.
TEST_F(tdshpagetest, ATypedCountActsOnceItIsACount)
{
    digitdraws(20);
    Tf_tdsh& p = open();
    ttdshtabui& u = p.tab(ttdshtab::hmsh);
    const auto type = [&](const QString& text) {
        u.cb_gsgs->lineEdit()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(u.cb_gsgs->lineEdit(), Qt::Key_Backspace);
        else
            QTest::keyClicks(u.cb_gsgs->lineEdit(), text);
    };
    const struct {
        const char* typed;
        int lines; // in the line selector, and the formulas back-tested, after the typing
    } cases[] = {{"8", 8}, {"", 8}, {"x", 8}, {"0", 8}, {"61", 6}, {"12", 12}, {"-3", 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(c.typed);
        EXPECT_EQ(u.cb_line->count(), c.lines);
        EXPECT_EQ(u.cb_line->currentText(), "1");
        EXPECT_EQ(grid(ttdshtab::hmsh).colcount, c.lines + 8);
        EXPECT_EQ(notes.messages, std::vector<std::string>{});
    }
    QTest::keyClick(u.cb_gsgs->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"公式个数必须是1到60之间的整数"}) << "Enter refuses -3";
    EXPECT_EQ(u.cb_line->count(), 12);

    // Enter on a count already taken does not test it again: a line chosen since stays.
    type("9");
    choose(u.cb_line, 4);
    QTest::keyClick(u.cb_gsgs->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(u.cb_line->currentText(), "5");
    EXPECT_EQ(notes.messages.size(), 1u);
}

TEST_F(tdshpagetest, AShapeChoiceReloadsItsSchemesAndTestsThem)
{
    digitdraws(30);
    Tf_tdsh& p = open();
    showtab(ttdshtab::xtjs);
    ttdshtabui& u = p.tab(ttdshtab::xtjs);
    typecount(u.cb_gsgs, "7");
    click(p.rb_xtjs[17]); // 组选大中小
    EXPECT_FALSE(p.combo_xtjs_zb->isEnabled());
    EXPECT_TRUE(fileexists(folder.file("save/tdsh/zxdzx5.txt")));
    EXPECT_EQ(lines("save/tdsh/zxdzx5.txt")[0], p.tdsh().fa_xtjs.line(1, 1));
    EXPECT_EQ(u.cb_gsgs->currentText(), "7") << "the count stays";
    EXPECT_EQ(grid(ttdshtab::xtjs).cell(3, 0), "组选大中小");
    EXPECT_EQ(grid(ttdshtab::xtjs).colcount, 14);

    click(p.rb_xtjs[xtjs_zbchoice]);
    EXPECT_TRUE(p.combo_xtjs_zb->isEnabled());
    EXPECT_EQ(p.combo_xtjs_zb->currentText(), "百位    z_num1");
    EXPECT_TRUE(fileexists(folder.file("save/tdsh/杀百位5.txt")));
    EXPECT_EQ(grid(ttdshtab::xtjs).cell(3, 0), "百位");
    choose(p.combo_xtjs_zb, 2);
    EXPECT_TRUE(fileexists(folder.file("save/tdsh/杀个位5.txt")));
    EXPECT_EQ(grid(ttdshtab::xtjs).cell(3, 0), "个位");
    EXPECT_TRUE(savescreenshot(p, "f_tdsh_xtjs_zb"));

    // A reload (kind change) while the chosen indicator does not compile stops at the shape
    // kill: its count, line selector and edit stay as they were.
    p.combo_xtjs_zb->addItem("坏    z_nosuch(");
    p.combo_xtjs_zb->setCurrentIndex(p.combo_xtjs_zb->count() - 1);
    u.e->setText("kept");
    notes.messages.clear();
    p.loadallfa();
    EXPECT_FALSE(notes.messages.empty());
    EXPECT_EQ(u.e->text(), "kept");
    EXPECT_EQ(u.cb_gsgs->currentText(), "7");
}

TEST_F(tdshpagetest, TheListEditorDeletesFilesOnlyWhenConfirmed)
{
    digitdraws(30);
    Tf_tdsh& p = open();
    showtab(ttdshtab::xtjs);
    click(p.rb_xtjs[xtjs_zbchoice]);
    choose(p.combo_xtjs_zb, 1);
    ASSERT_TRUE(fileexists(folder.file("save/tdsh/杀十位5.txt")));

    whencollecting([](Tf_zbcollect& d) {
        d.lb_zb->setCurrentRow(1);
        QTest::mouseClick(d.Button2, Qt::LeftButton);
        EXPECT_EQ(d.lb_zb->count(), 2);
        QTest::mouseClick(d.Button6, Qt::LeftButton);
    });
    click(p.b_xtjs_zbchoose);
    EXPECT_TRUE(fileexists(folder.file("save/tdsh/杀十位5.txt")));
    EXPECT_EQ(p.combo_xtjs_zb->count(), 3);
    EXPECT_EQ(p.combo_xtjs_zb->currentIndex(), 1);

    whencollecting([](Tf_zbcollect& d) {
        EXPECT_TRUE(savescreenshot(d, "f_zbcollect"));
        d.lb_zb->setCurrentRow(1);
        QTest::mouseClick(d.Button2, Qt::LeftButton);
        d.lb_zb->setCurrentRow(1);
        QTest::mouseClick(d.Button3, Qt::LeftButton); // 个位 up
        QTest::mouseClick(d.Button5, Qt::LeftButton);
    });
    click(p.b_xtjs_zbchoose);
    EXPECT_FALSE(fileexists(folder.file("save/tdsh/杀十位5.txt")));
    EXPECT_TRUE(fileexists(folder.file("save/tdsh/杀百位5.txt")));
    EXPECT_EQ(lines("save/tdsh/xtjs_zb.txt"), (std::vector<std::string>{"个位    z_num3", "百位    z_num1"}));
    EXPECT_EQ(p.combo_xtjs_zb->count(), 2);
    EXPECT_EQ(p.combo_xtjs_zb->currentIndex(), 0);
    EXPECT_EQ(grid(ttdshtab::xtjs).cell(3, 0), "个位");
}

TEST_F(tdshpagetest, ABigBaseStyleBringsItsFileAndCounts)
{
    digitdraws(30);
    Tf_tdsh& p = open();
    showtab(ttdshtab::ddtj);
    choose(p.cb_ddtj_style, 3);
    EXPECT_EQ(lines("save/tdsh/ddtj_zx5.txt").size(), 2200u);
    ttdshtabui& u = p.tab(ttdshtab::ddtj);
    EXPECT_EQ(u.cb_gsgs->count(), 220);
    EXPECT_EQ(u.cb_gsgs->currentText(), "50");
    EXPECT_EQ(u.cb_line->count(), 50);
    EXPECT_EQ(grid(ttdshtab::ddtj).cell(4, grid(ttdshtab::ddtj).rowcount - 2), "组选公式1");
}

} // namespace

namespace {

// 确认修改 whose scheme file cannot be written ends at its report on every tab that has a
// file: no back-test, so the grid keeps showing what the file still holds.
struct tunwritabletab {
    bool lotto; // the tab shows under a lotto kind with two special numbers, else a digit kind
    ttdshtab tab;
    const char* file;
};
constexpr tunwritabletab unwritabletabs[] = {
    {true, ttdshtab::hmsh, "save/tdsh/hmsh2.txt"},   {true, ttdshtab::lmsh, "save/tdsh/lmsh2.txt"},
    {true, ttdshtab::hmtd, "save/tdsh/hmtd2.txt"},   {true, ttdshtab::fqtd, "save/tdsh/fqtd2.txt"},
    {true, ttdshtab::hmsw, "save/tdsh/hmsw2.txt"},   {false, ttdshtab::ddtj, "save/tdsh/ddtj_dx5.txt"},
    {false, ttdshtab::xtjs, "save/tdsh/dxjo5.txt"},
};

class tdshunwritable : public tdshpagetest, public ::testing::WithParamInterface<tunwritabletab> {
protected:
    void TearDown() override { savefileatomic_beforerename = nullptr; }
};

TEST_P(tdshunwritable, AConfirmWhoseFileCannotBeWrittenStopsBeforeTheBackTest)
{
    const tunwritabletab& c = GetParam();
    if (c.lotto) {
        setkind(2, true, 5, 2);
        std::vector<std::vector<int32_t>> draws;
        for (int i = 0; i < 30; ++i)
            draws.push_back({1 + i % 10, 2, 3, 4, 5 + i % 5, 1 + i % 12, 1 + (i * 5) % 12});
        setdraws(draws, 100);
    } else
        digitdraws(30);
    Tf_tdsh& p = open();
    showtab(c.tab);
    ASSERT_EQ(p.pc_tdsh->currentIndex(), static_cast<int>(c.tab));
    ttdshtabui& u = p.tab(c.tab);
    ASSERT_GT(grid(c.tab).rowcount, 0);
    const std::vector<std::string> shown = grid(c.tab).cells();
    const std::string file = folder.read(c.file);
    notes.messages.clear();

    savefileatomic_beforerename = [](const std::string&) { return false; };
    u.e->setText("z_num1+1");
    click(u.b_save);
    EXPECT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(folder.read(c.file), file);
    EXPECT_EQ(grid(c.tab).cells(), shown) << "no back-test after the report";

    // Once the file can be written the same confirm stores the line and tests it.
    savefileatomic_beforerename = nullptr;
    click(u.b_save);
    EXPECT_EQ(lines(c.file)[0], "z_num1+1");
    EXPECT_NE(grid(c.tab).cells(), shown);
}

INSTANTIATE_TEST_SUITE_P(SevenTabs, tdshunwritable, ::testing::ValuesIn(unwritabletabs),
                         [](const ::testing::TestParamInfo<tunwritabletab>& info) {
                             return std::string(tabinfo(info.param.tab).key);
                         });

// A big-base style or shape choice whose file cannot be read: reported, and the tab stays on
// what it showed, selector and grid, so no formula is judged as another style's.
TEST_F(tdshpagetest, AStyleOrShapeWhoseFileCannotBeReadGoesBackToWhatItShowed)
{
    digitdraws(30);
    std::filesystem::create_directories(folder.file("save/tdsh/ddtj_z65.txt"));
    std::filesystem::create_directories(folder.file("save/tdsh/zxdzx5.txt"));
    Tf_tdsh& p = open();

    showtab(ttdshtab::ddtj);
    const std::vector<std::string> ddtj = grid(ttdshtab::ddtj).cells();
    ASSERT_EQ(grid(ttdshtab::ddtj).cell(4, grid(ttdshtab::ddtj).rowcount - 2), "单选公式1");
    notes.messages.clear();
    // One step down to 组六 (choose would press on while the selector goes back).
    p.cb_ddtj_style->setFocus();
    QTest::keyClick(p.cb_ddtj_style, Qt::Key_Down);
    EXPECT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(p.cb_ddtj_style->currentIndex(), 0);
    EXPECT_EQ(p.tab(ttdshtab::ddtj).cb_gsgs->count(), 1000);
    EXPECT_EQ(grid(ttdshtab::ddtj).cells(), ddtj);
    click(p.tab(ttdshtab::ddtj).b_start); // the style the page keeps is the one it shows
    EXPECT_EQ(grid(ttdshtab::ddtj).cells(), ddtj);

    showtab(ttdshtab::xtjs);
    const std::vector<std::string> xtjs = grid(ttdshtab::xtjs).cells();
    notes.messages.clear();
    click(p.rb_xtjs[17]); // 组选大中小
    EXPECT_EQ(notes.messages.size(), 1u);
    EXPECT_TRUE(p.rb_xtjs[0]->isChecked());
    EXPECT_EQ(grid(ttdshtab::xtjs).cells(), xtjs);
    click(p.tab(ttdshtab::xtjs).b_start);
    EXPECT_EQ(grid(ttdshtab::xtjs).cell(3, 0), "单选奇偶");
    EXPECT_EQ(notes.messages.size(), 1u);
}

} // namespace
