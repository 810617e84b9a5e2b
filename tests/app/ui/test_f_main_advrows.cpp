// The 高级条件 rows of the number-group page through the main window: each row's dialog opened
// by its 设置, rows built, reloaded, deleted and imported with the mouse and the keys, the
// display text and formula handed back to the row, 过滤助手 on the analysis window, and a run
// that obeys the row's 本级容错.
#include "f_adv_2mgl.h"
#include "f_adv_datastyle.h"
#include "f_adv_dwpp.h"
#include "f_adv_zypp.h"
#include "f_getchoiceextend_plus.h"
#include "f_zbpxz.h"
#include "f_tjfz.h"
#include "f_zh.h"
#include "u_btree_node.h"
#include "u_checklist.h"
#include "u_files.h"
#include "u_zh.h"
#include "u_zhcondforms.h"
#include "u_zhresultmenu.h"
#include "ziz_mainwindow.h"
#include "ziz_modal.h"
#include "ziz_listlines.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <set>

namespace {

void click(QAbstractButton* b)
{
    const bool boxed = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, boxed ? QPoint(6, b->height() / 2) : b->rect().center());
}

void type(QLineEdit* e, const char* text)
{
    e->setFocus();
    e->selectAll();
    if (*text)
        QTest::keyClicks(e, QString::fromUtf8(text));
    else
        QTest::keyClick(e, Qt::Key_Delete);
}

void clickrow(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    ASSERT_TRUE(item) << row;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// The item under the text, ticked by a click on its box.
void tick(tchecklist* list, const char* text)
{
    const QList<QListWidgetItem*> found = list->findItems(QString::fromUtf8(text), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text;
    list->scrollToItem(found[0]);
    const QRect r = list->visualItemRect(found[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 8, r.center().y()));
}

// A combo moved to its item with the Down and Up keys, as a user does with the box closed.
void keyto(QComboBox* combo, int index)
{
    combo->setFocus();
    while (combo->currentIndex() < index)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index)
        QTest::keyClick(combo, Qt::Key_Up);
}

// The item of the 高级 menu, chosen as a user does: the mouse goes down on the button.
void assistant(Tf_advbase& d)
{
    QTest::mousePress(d.b_advance, Qt::LeftButton);
    QTest::mouseRelease(d.b_advance, Qt::LeftButton);
    ASSERT_TRUE(d.pm1->isVisible());
    QAction* a = d.pm1->findChild<QAction*>("N1");
    ASSERT_TRUE(a);
    d.pm1->close();
    a->trigger();
}

// The program on thirty draws with a digit kind of three positions 0..9 in force.
class mainadvrows : public tprogramtest {
protected:
    void SetUp() override
    {
        tprogramtest::SetUp();
        freshinstall(); // the kinds file of the advanced rows
        thirtydraws();
        startsized();
        usetestkind(pub(), pub().cur_cpindex, false, 3, 0);
        main().broadcast(1035);
        showpage("ts_zh");
        zh().PageControl2->setCurrentWidget(zh().ts_advance);
        QApplication::processEvents();
        ASSERT_EQ(zh().advsel.size(), 4u);
    }
    Tf_zh& zh() { return *main().f_zh; }
    template <class D>
    D& dialog(std::size_t k)
    {
        return static_cast<D&>(*zh().condforms->f_adv[k]);
    }
    // Row k's dialog: ticked on the page if it is not, its 设置 pressed, act run on it.
    template <class D>
    void edit(std::size_t k, std::function<void(D&)> act)
    {
        if (!zh().advsel[k]->isChecked())
            click(zh().advsel[k]);
        bool shown = false;
        whenvisible<D>(&dialog<D>(k), [&](D& d) {
            shown = true;
            act(d);
        });
        click(zh().advset[k]);
        EXPECT_TRUE(shown);
    }
    Tf_zbpxz& view() { return *main().indicatorforms.f_zbpxz; }
    // The analysis window as 过滤助手 shows it: its caption, range and state while it shows.
    struct tseen {
        std::string caption, zbcaption;
        int32_t min = 0, max = 0;
        bool canfilter = true;
        bool shown = false;
    };
    void watchview(tseen& seen)
    {
        whenvisible<Tf_zbpxz>(&view(), [&seen](Tf_zbpxz& v) {
            seen = {v.windowTitle().toStdString(), v.zbcaption, v.minvalue, v.maxvalue, v.b_ftc_filter->isEnabled(), true};
            savescreenshot(v, "main_adv_zbpxz");
        });
    }
};

// 数据类型: two rows with 本级容错 0..1 give the display text and
// formula; both reopen as they were, and a chosen row loads back into the editor.
TEST_F(mainadvrows, DataTypeRowsGiveTheirTextsAndLoadBack)
{
    edit<Tf_adv_datastyle>(0, [](Tf_adv_datastyle& d) {
        EXPECT_EQ(d.windowTitle(), "数据类型");
        EXPECT_EQ(d.combo_style->currentText(), "基本类型");
        EXPECT_TRUE(d.rb_retain->isChecked());
        EXPECT_EQ(d.l_total->text(), "0/0");
        tick(d.clb_hm, "ABB");
        tick(d.clb_hm, "AAA");
        click(d.b_add);
        EXPECT_EQ(d.l_total->text(), "1/1");
        keyto(d.combo_style, 3);
        EXPECT_EQ(d.combo_style->currentText(), "升降组合");
        EXPECT_TRUE(checked(d.clb_hm).empty()) << "a new style's values come unticked";
        tick(d.clb_hm, "升组合");
        tick(d.clb_hm, "降组合");
        click(d.rb_delete);
        click(d.b_add);
        EXPECT_EQ(d.l_total->text(), "2/2");
        click(d.cb_rc);
        type(d.e_rc_from, "0");
        type(d.e_rc_to, "1");
        savescreenshot(d, "main_adv_datastyle");
        click(d.b_ok);
    });
    EXPECT_EQ(zh().advtext[0]->text().toStdString(), "E|0-1,K-基本类型:ABB,AAA;D-升降组合:升组合,降组合;");
    EXPECT_EQ(zh().page.tfuncpart[0].formula,
              "combine_cond(in(e_3zbtz(z_num1,z_num2,z_num3,0),1,4),in(e_3zbtz(z_num1,z_num2,z_num3,3),1,2)=0,0,1)");

    // A 滤除 row of 连号类型 with 不连 alone, chosen with the keys, switches the editor to it.
    edit<Tf_adv_datastyle>(0, [](Tf_adv_datastyle& d) {
        EXPECT_TRUE(d.cb_rc->isChecked());
        EXPECT_EQ(d.e_rc_from->text(), "0");
        EXPECT_EQ(d.e_rc_to->text(), "1");
        EXPECT_EQ(lines(d.ListBox1), (std::vector<std::string>{"K-基本类型:ABB,AAA;", "D-升降组合:升组合,降组合;"}));
        EXPECT_EQ(d.list.row_gs, (std::vector<std::string>{"in(e_3zbtz(z_num1,z_num2,z_num3,0),1,4)",
                                                          "in(e_3zbtz(z_num1,z_num2,z_num3,3),1,2)=0"}));
        EXPECT_EQ(d.l_total->text(), "2/2") << "the parsing on show leaves the label";
        keyto(d.combo_style, 1);
        tick(d.clb_hm, "不连");
        click(d.rb_delete);
        click(d.b_add);
        keyto(d.combo_style, 0);
        click(d.rb_retain);
        EXPECT_EQ(d.ListBox1->currentRow(), -1);
        d.ListBox1->setFocus();
        EXPECT_EQ(d.ListBox1->currentRow(), -1) << "taking the focus chooses nothing";
        clickrow(d.ListBox1, 1);
        QTest::keyClick(d.ListBox1, Qt::Key_End);
        EXPECT_EQ(d.ListBox1->currentRow(), 2);
        EXPECT_EQ(d.combo_style->currentText(), "连号类型");
        EXPECT_EQ(checked(d.clb_hm), std::vector<std::string>{"不连"});
        EXPECT_TRUE(d.rb_delete->isChecked());
        EXPECT_EQ(d.l_total->text(), "3/3");
        QTest::keyClick(d.ListBox1, Qt::Key_Home);
        EXPECT_EQ(d.combo_style->currentText(), "基本类型");
        EXPECT_EQ(checked(d.clb_hm), (std::vector<std::string>{"ABB", "AAA"}));
        EXPECT_TRUE(d.rb_retain->isChecked());
        EXPECT_EQ(d.l_total->text(), "1/3");
        click(d.b_cancel);
    });
    EXPECT_EQ(zh().advtext[0]->text().toStdString(), "E|0-1,K-基本类型:ABB,AAA;D-升降组合:升组合,降组合;")
        << "关闭 changes nothing";
}

// Deleting: the last of three selects the new last row, the middle of three the first, the
// first of two none ("0/1"); 替换 without a chosen row, and the order of the add messages.
TEST_F(mainadvrows, DeletingAndReplacingFollowTheSelectionRule)
{
    edit<Tf_adv_dwpp>(1, [this](Tf_adv_dwpp& d) {
        EXPECT_EQ(d.focusWidget(), d.e_bai);
        click(d.b_add);
        EXPECT_EQ(notes.messages.back(), "百位号码不能为空!");
        type(d.e_bai, "1");
        click(d.b_add);
        EXPECT_EQ(notes.messages.back(), "十位号码不能为空!");
        type(d.e_shi, "2");
        click(d.b_add);
        EXPECT_EQ(notes.messages.back(), "个位号码不能为空!");
        type(d.e_ge, "3");
        click(d.b_add);
        EXPECT_EQ(notes.messages.back(), "添加条件前须选择好匹配个数!");
        click(d.b_replace);
        EXPECT_EQ(notes.messages.back(), "请先在右边列表中选择要替换的条件。");
        tick(d.clb_gs, "3");
        for (const char* bai : {"1", "4", "7"}) {
            type(d.e_bai, bai);
            click(d.b_add);
        }
        EXPECT_EQ(d.ListBox1->count(), 3);
        clickrow(d.ListBox1, 2);
        click(d.b_delete);
        EXPECT_EQ(d.ListBox1->currentRow(), 1);
        EXPECT_EQ(d.l_total->text(), "2/2");
        EXPECT_EQ(d.e_bai->text(), "4") << "the new selection loads into the editor";
        type(d.e_bai, "9");
        click(d.b_add);
        clickrow(d.ListBox1, 1);
        click(d.b_delete);
        EXPECT_EQ(d.ListBox1->currentRow(), 0);
        EXPECT_EQ(lines(d.ListBox1), (std::vector<std::string>{"K-1,2,3:3;", "K-9,2,3:3;"}));
        EXPECT_EQ(d.l_total->text(), "1/2");
        click(d.b_delete);
        EXPECT_EQ(d.ListBox1->currentRow(), -1);
        EXPECT_EQ(d.l_total->text(), "0/1");
        EXPECT_EQ(d.list.row_gs.size(), 1u);
        click(d.b_clear);
        EXPECT_EQ(d.l_total->text(), "0/0");
        EXPECT_EQ(d.ListBox1->count(), 0);
        click(d.b_ok);
    });
    EXPECT_EQ(zh().advtext[1]->text(), "") << "确定 with an empty list";
    EXPECT_EQ(zh().page.tfuncpart[1].formula, "");
}

// 定位匹配: 反选 of 0123 and of an empty box, a digit box with a letter, 选号 through the
// picker, the import example, and 过滤助手 on a measure constant over the history.
TEST_F(mainadvrows, PositionMatchingBoxesPickerImportAndAssistant)
{
    folder.write("two.txt", "123\r\n456\r\n");
    notes.files = {folder.file("two.txt")};
    tseen seen;
    std::string cursor;
    edit<Tf_adv_dwpp>(1, [&](Tf_adv_dwpp& d) {
        type(d.e_bai, "0123");
        type(d.e_ge, "");
        click(d.findChild<QPushButton*>("b_reverse"));
        EXPECT_EQ(d.e_bai->text(), "456789");
        EXPECT_EQ(d.e_ge->text(), "0123456789");
        click(d.findChild<QPushButton*>("b_allclear"));
        EXPECT_EQ(d.e_shi->text(), "");

        // 选号 of 百位: the picker lists 0..9 under 百位(取值选择); ticking 0 3 6 9 gives 0369.
        pub().workdm.first();
        whenmodal<Tf_getchoiceextend_plus>([&](Tf_getchoiceextend_plus& p) {
            EXPECT_EQ(p.windowTitle(), "百位(取值选择)");
            EXPECT_EQ(p.zbcode, "z_num1");
            EXPECT_FALSE(p.cb_selfzbrc->isVisible());
            EXPECT_EQ(p.CheckListBox1->count(), 10);
            for (int v : {0, 3, 6, 9})
                p.checkvalue(v);
            click(p.b_ok);
        });
        click(d.findChild<QPushButton*>("b_bai"));
        EXPECT_EQ(d.e_bai->text(), "0369");
        EXPECT_EQ(pub().workdm.recno(), pub().workdm.recordcount()) << "选号 leaves the cursor on the last draw";

        type(d.e_shi, "5a");
        type(d.e_ge, "7");
        tick(d.clb_gs, "1");
        click(d.b_add);
        EXPECT_EQ(lines(d.ListBox1).back(), "K-0369,5a,7:1;");
        EXPECT_EQ(d.list.row_gs.back(), "in(in(z_num1,0,3,6,9)+in(z_num2,5)+in(z_num3,7),1)");

        // 导入文件 needs a count; with 3 ticked and 保留 the two lines become two rows.
        click(d.findChild<QPushButton*>("b_allclear"));
        d.clb_gs->checkall(false);
        click(d.b_dr);
        EXPECT_EQ(notes.messages.back(), "导入文件前请先选择好匹配个数!");
        tick(d.clb_gs, "3");
        click(d.b_dr);
        EXPECT_EQ(lines(d.ListBox1),
                  (std::vector<std::string>{"K-0369,5a,7:1;", "K-1,2,3:3;", "K-4,5,6:3;"}));
        EXPECT_EQ(d.list.row_gs[1], "in(in(z_num1,1)+in(z_num2,2)+in(z_num3,3),3)");
        EXPECT_EQ(d.list.row_gs[2], "in(in(z_num1,4)+in(z_num2,5)+in(z_num3,6),3)");
        EXPECT_EQ(d.l_total->text(), "3/3");

        // 过滤助手 needs a chosen row, then analyses what the editor shows.
        d.ListBox1->setCurrentRow(-1);
        assistant(d);
        EXPECT_EQ(notes.messages.back(), "请先在右边列表中选择要分析的条件。");
        clickrow(d.ListBox1, 0);
        click(d.findChild<QPushButton*>("b_allsel"));
        pub().workdm.setrecno(5);
        watchview(seen);
        assistant(d);
        cursor = std::to_string(pub().workdm.recno());
        click(d.b_ok);
    });
    ASSERT_TRUE(seen.shown);
    const std::string all = "0123456789";
    EXPECT_EQ(seen.caption, "定位匹配(" + all + "," + all + "," + all + ")");
    EXPECT_EQ(seen.zbcaption, seen.caption);
    EXPECT_FALSE(seen.canfilter) << "过滤设置 is disabled while the window shows";
    EXPECT_TRUE(view().b_ftc_filter->isEnabled());
    EXPECT_EQ(cursor, "5") << "the cursor goes back";
    EXPECT_EQ(pub().tofilter_zb, "in(z_num1,0,1,2,3,4,5,6,7,8,9)+in(z_num2,0,1,2,3,4,5,6,7,8,9)+in(z_num3,0,1,2,3,4,5,6,7,8,9)");
    EXPECT_EQ(zh().advtext[1]->text().toStdString(), "K-0369,5a,7:1;K-1,2,3:3;K-4,5,6:3;");
}

// 自由匹配: the row of 1 and 3, the mode read back from the row, and the measure: the
// group 1 1 3 counts 3 when repeats are added (累加) and 2 when not.
TEST_F(mainadvrows, FreeMatchingCountsRepeatsByItsMode)
{
    edit<Tf_adv_zypp>(2, [this](Tf_adv_zypp& d) {
        EXPECT_TRUE(d.rb_lj->isChecked());
        click(d.b_add);
        EXPECT_EQ(notes.messages.back(), "添加条件前须选择好组选复式号码!");
        tick(d.clb_hm, "1");
        tick(d.clb_hm, "3");
        click(d.b_add);
        EXPECT_EQ(notes.messages.back(), "添加条件前须选择好匹配个数!");
        tick(d.clb_gs, "2");
        tick(d.clb_gs, "3");
        click(d.b_add);
        click(d.rb_notlj);
        click(d.rb_delete);
        click(d.b_add);
        EXPECT_EQ(lines(d.ListBox1), (std::vector<std::string>{"K-0|13:2,3;", "D-1|13:2,3;"}));
        EXPECT_EQ(d.list.row_gs, (std::vector<std::string>{"in(e_whzh(0,0,1,3),2,3)", "in(e_whzh(0,1,1,3),2,3)=0"}));
        clickrow(d.ListBox1, 0);
        EXPECT_TRUE(d.rb_lj->isChecked());
        EXPECT_TRUE(d.rb_retain->isChecked());
        EXPECT_EQ(checked(d.clb_hm), (std::vector<std::string>{"1", "3"}));
        EXPECT_EQ(checked(d.clb_gs), (std::vector<std::string>{"2", "3"}));
        clickrow(d.ListBox1, 1);
        EXPECT_TRUE(d.rb_notlj->isChecked());
        EXPECT_TRUE(d.rb_delete->isChecked());
        click(d.b_ok);
    });
    t_s_dm& dm = pub().workdm;
    adddraw(dm, 2111111110, {1, 1, 3});
    for (const auto& [formula, value] : std::vector<std::pair<std::string, int32_t>>{{"e_whzh(0,0,1,3)", 3}, {"e_whzh(0,1,1,3)", 2}}) {
        const std::unique_ptr<tbtreenode> tree = pub().mycompiler.compile(formula);
        ASSERT_TRUE(tree) << formula;
        EXPECT_EQ(tree->evaluate(), value) << formula;
    }
    dm.setrecordcount(dm.recordcount() - 1);
}

// 二码过滤: 组选二码 chosen with the keys offers 55 pairs and the counts 0..3; 匹配选择 "3"
// adds the pairs holding 3; 尾数 质数 ticks the pairs ending in 1 2 3 5 7 only; the row of 05 and 16.
TEST_F(mainadvrows, TwoDigitPairsFollowStyleMatchAndTailChoices)
{
    tseen seen;
    edit<Tf_adv_2mgl>(3, [&](Tf_adv_2mgl& d) {
        EXPECT_EQ(d.combo_style->currentText(), "百、十位二码");
        EXPECT_EQ(d.clb_hm->count(), 100);
        EXPECT_EQ(d.clb_gs->count(), 2);
        keyto(d.combo_ws_sel, 3);
        EXPECT_EQ(d.combo_ws_sel->currentText(), "质数");
        std::vector<std::string> primes;
        for (int a = 0; a <= 9; ++a)
            for (char u : std::string("12357"))
                primes.push_back(std::to_string(a) + u);
        EXPECT_EQ(checked(d.clb_hm), primes);
        keyto(d.combo_style, 3);
        EXPECT_EQ(d.combo_pp->currentText(), "*");
        EXPECT_EQ(d.clb_hm->count(), 55);
        EXPECT_EQ(d.clb_gs->count(), 4);
        EXPECT_TRUE(checked(d.clb_hm).empty());
        keyto(d.combo_pp, 3); // each key's choice acts: the pairs of 0, 1 and 2 ticked
        EXPECT_EQ(checked(d.clb_hm).size(), 10u + 9u + 8u);
        click(d.findChild<QPushButton*>("b_hm_clear"));
        QTest::keyClick(d.combo_pp, Qt::Key_Down);
        EXPECT_EQ(d.combo_pp->currentText(), "3");
        EXPECT_EQ(checked(d.clb_hm),
                  (std::vector<std::string>{"03", "13", "23", "33", "34", "35", "36", "37", "38", "39"}));
        click(d.findChild<QPushButton*>("b_hm_clear"));
        click(d.b_add);
        EXPECT_EQ(notes.messages.back(), "添加条件前须选择二码!");
        tick(d.clb_hm, "05");
        tick(d.clb_hm, "16");
        click(d.b_add);
        EXPECT_EQ(notes.messages.back(), "添加条件前须选择命中个数!");
        tick(d.clb_gs, "1");
        click(d.b_add);
        EXPECT_EQ(lines(d.ListBox1), std::vector<std::string>{"3|05,16:1;"});
        EXPECT_EQ(d.list.row_gs, std::vector<std::string>{"in(e_zx2m(05,16),1)"});
        keyto(d.combo_style, 0);
        clickrow(d.ListBox1, 0);
        EXPECT_EQ(d.combo_style->currentText(), "组选二码");
        EXPECT_EQ(checked(d.clb_hm), (std::vector<std::string>{"05", "16"}));
        EXPECT_EQ(checked(d.clb_gs), std::vector<std::string>{"1"});
        savescreenshot(d, "main_adv_2mgl");

        // 过滤助手 on every pair of the hundreds and tens: 1 on every draw, so the window's
        // range is 1 .. 1 + zcount - 1.
        keyto(d.combo_style, 0);
        click(d.findChild<QPushButton*>("b_hm_all"));
        watchview(seen);
        assistant(d);
        click(d.b_ok);
    });
    EXPECT_EQ(zh().page.tfuncpart[3].formula, "combine_cond(in(e_zx2m(05,16),1),0,0)");
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.caption.rfind("二码过滤(0|00,01,", 0), 0u) << seen.caption;
    EXPECT_EQ(seen.min, 1);
    EXPECT_EQ(seen.max, 3) << "a constant measure spans zcount values";
}

// A run with an advanced row: without 本级容错 a group must meet both rows; with 1..1 a group
// that meets both is refused and one that fails exactly one passes.
TEST_F(mainadvrows, ARunObeysTheRowsOwnTolerance)
{
    const auto groups = [this] {
        std::set<std::vector<int32_t>> out;
        for (int32_t r = 1; r <= pub().zh_result_count; ++r) {
            const auto& row = pub().zh_result->row(r);
            out.emplace(row.begin(), row.begin() + pub().zcount);
        }
        return out;
    };
    // Row 1 holds for every group (every digit in every box); row 2 only for 1 2 3.
    for (const bool tolerant : {false, true}) {
        edit<Tf_adv_dwpp>(1, [&](Tf_adv_dwpp& d) {
            click(d.b_clear);
            click(d.findChild<QPushButton*>("b_allsel"));
            tick(d.clb_gs, "3");
            click(d.b_add);
            type(d.e_bai, "1");
            type(d.e_shi, "2");
            type(d.e_ge, "3");
            click(d.b_add);
            if (d.cb_rc->isChecked() != tolerant)
                click(d.cb_rc);
            type(d.e_rc_from, "1");
            type(d.e_rc_to, "1");
            click(d.b_ok);
        });
        click(zh().b_filter);
        QApplication::processEvents();
        const std::set<std::vector<int32_t>> kept = groups();
        if (!tolerant) {
            EXPECT_EQ(kept, (std::set<std::vector<int32_t>>{{1, 2, 3}})) << zh().l_zhgl_tzresult->text().toStdString();
        } else {
            EXPECT_GT(kept.size(), 100u);
            EXPECT_FALSE(kept.count({1, 2, 3})) << "meets both rows: refused";
            EXPECT_TRUE(kept.count({1, 2, 4})) << "fails one row: kept";
        }
    }
}

// The condition-group editor of 添加分组: 保存 starts in the page's current folder and 载入 in
// save; each file chosen moves the page's folder. The advanced dialogs' 导入文件 starts in the
// page's folder too.
TEST_F(mainadvrows, GroupAndImportDialogsStartInTheirPartsFolders)
{
    std::string& current = zh().resultmenu->tools.folder;
    current = folder.file("mine/");
    std::filesystem::create_directories(folder.file("mine"));
    folder.write("save/g.fz", "G\r\n0\r\n1\r\n0\r\n0\r\n");
    notes.files = {folder.file("mine/g"), folder.file("save/g.fz")};
    zh().PageControl2->setCurrentWidget(zh().ts_zh_selfzb);
    QApplication::processEvents();
    std::vector<std::string> starts;
    whenvisible<Tf_tjfz>(zh().condforms->f_tjfz, [&](Tf_tjfz& d) {
        type(d.e_fzcaption, "G");
        click(d.b_save);
        starts.push_back(notes.pickfolders.back());
        click(d.b_load);
        starts.push_back(notes.pickfolders.back());
        click(d.b_cancel);
    });
    click(zh().b_addfz);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0], folder.file("mine/"));
    EXPECT_EQ(starts[1], pub().path("save"));
    EXPECT_TRUE(fileexists(folder.file("mine/g.fz")));
    EXPECT_EQ(current, folder.file("save/"));

    zh().PageControl2->setCurrentWidget(zh().ts_advance);
    QApplication::processEvents();
    folder.write("save/z.txt", "13\r\n");
    notes.files = {folder.file("save/z.txt")};
    edit<Tf_adv_zypp>(2, [this](Tf_adv_zypp& d) {
        tick(d.clb_gs, "1");
        click(d.b_dr);
        EXPECT_EQ(notes.pickfolders.back(), folder.file("save/"));
        EXPECT_EQ(lines(d.ListBox1), std::vector<std::string>{"K-0|13:1;"});
        EXPECT_EQ(d.list.row_gs, std::vector<std::string>{"in(e_whzh(0,0,1,3),1)"});
    });
}

} // namespace
