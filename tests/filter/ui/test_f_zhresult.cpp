// The 结果处理 menu of the number-group window through its widgets: the button and the grid
// pop it up, and its dialogs (group entry, output, groups per row, prize issue, set
// operation, typed removals) hand what the user entered to the result tools.
#include "f_jqys.h"
#include "f_printzh.h"
#include "f_qh.h"
#include "f_xgzh.h"
#include "f_zh.h"
#include "f_zh_gs.h"
#include "f_zq_lczh.h"
#include "u_files.h"
#include "u_formparts.h"
#include "u_zhresultmenu.h"
#include "u_zhresultmodel.h"
#include "zhform_testing.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

class zhresultform : public tzhformtest {
protected:

    tzhresultmenu& menu() { return *form->resultmenu; }

    // The window of a kind lo..hi, k a group, over the draws, with a list of groups.
    void open(int32_t lo, int32_t hi, int32_t k, bool lotto, const std::vector<std::vector<int32_t>>& draws,
              const std::vector<std::vector<int32_t>>& list)
    {
        page_(lo, hi, k, true, draws);
        s.curcp().ltorsz = lotto ? 1 : 0;
        form = std::make_unique<Tf_zh>(*page, forms, groupforms);
        form->resize(1200, 800);
        form->show();
        form->datachanged();
        for (std::size_t r = 0; r < list.size(); ++r)
            std::copy(list[r].begin(), list[r].end(), s.zh_result->row(static_cast<int32_t>(r + 1)).begin());
        s.zh_result_count = static_cast<int32_t>(list.size());
        page->resultpage = 1;
        page->showresultpage();
        form->showresult();
        QApplication::processEvents();
    }
    // Clicks the menu item as a user does: the menu popped up over the grid, then the item.
    void choose(const char* name)
    {
        QMenu* m = menu().pm_result;
        const QPoint at(40, 40);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, form->sg_zqresult->viewport()->mapToGlobal(at));
        QApplication::sendEvent(form->sg_zqresult->viewport(), &event);
        ASSERT_TRUE(m->isVisible());
        QAction* action = menu().item(name);
        ASSERT_NE(action, nullptr) << name;
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(action).center());
        QApplication::processEvents();
    }
    void select(int row) { form->sg_zqresult->setCurrentIndex(form->resultmodel->index(row, 1)); }
    QString cell(int row, int col) const { return form->resultmodel->index(row, col).data().toString(); }
    QString header(int col) const { return form->resultmodel->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString(); }
};

TEST_F(zhresultform, TheButtonAndTheGridPopUpTheEighteenCommands)
{
    open(1, 33, 3, true, {}, {{1, 2, 3}, {4, 5, 6}});
    QStringList captions;
    whenvisible<QMenu>(menu().pm_result, [&](QMenu& m) {
        for (QAction* a : m.actions())
            captions << a->text();
        savescreenshot(m, "f_zh_pm_result");
    });
    QTest::mouseClick(form->b_result, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !captions.isEmpty(); }, 5000)) << "the menu drops at the press";
    menu().pm_result->hide();
    EXPECT_EQ(captions, (QStringList{"直转组", "组转直", "复制组号", "保存组号", "载入组号", "打印组号", "组号格式",
                                     "加到预测区", "清除预测区", "添加组号", "删除组号", "修改组号", "滤除组号",
                                     "清空组号", "交集运算", "恢复到原始投注结果", "对奖", "滤除复式邻号"}));

    choose("n_zq_clearzh");
    EXPECT_FALSE(menu().pm_result->isVisible());
    EXPECT_EQ(form->l_zhgl_tzresult->text(), "投注结果：共0注");
    EXPECT_EQ(form->resultmodel->rowCount(), 0);
    EXPECT_EQ(form->resultmodel->columnCount(), 4);
}

// A Tab onto the grid chooses no group: the commands on "the selected" group say so and change
// nothing; the first arrow key then chooses the first group.
TEST_F(zhresultform, ATabOntoTheGridChoosesNoGroup)
{
    open(1, 33, 3, true, {}, {{1, 2, 3}, {4, 5, 6}});
    const auto tab = [this] {
        QApplication::setActiveWindow(form.get()); // back from the menu
        tabonto(form->sg_zqresult);
    };
    const struct {
        const char* item;
        const char* message;
    } commands[] = {
        {"N7", "请先在上边的列表中选择一组需要删除的号码"},
        {"N5", "请先在上边的列表中选择一组号码"},
        {"n_xgzh", "请先在上边的列表中选择一组需要修改的号码"},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.item);
        tab();
        ASSERT_EQ(QApplication::focusWidget(), form->sg_zqresult);
        choose(c.item);
        ASSERT_FALSE(notes.messages.empty());
        EXPECT_EQ(notes.messages.back(), c.message);
        EXPECT_EQ(s.zh_result_count, 2);
        EXPECT_EQ(cell(0, 1), "01");
        const int32_t last = s.workdm.recordcount();
        EXPECT_TRUE(last == 0 || s.workdm.record(last).fields[0] != qh_predict) << "no forecast row";
    }
    savescreenshot(*form, "f_zh_result_tab");
    tab();
    QTest::keyClick(form->sg_zqresult, Qt::Key_Down);
    choose("N7");
    EXPECT_EQ(s.zh_result_count, 1);
    EXPECT_EQ(cell(0, 1), "04");
    notes.messages.clear();
    choose("N7"); // the list shown again chooses nothing
    EXPECT_EQ(s.zh_result_count, 1);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"请先在上边的列表中选择一组需要删除的号码"});
}

TEST_F(zhresultform, GroupsAreAddedAndChangedInTheEntryDialog)
{
    open(1, 33, 3, true, {}, {{1, 2, 3}, {4, 5, 6}});
    Tf_xgzh* d = menu().f_xgzh;
    whenvisible<Tf_xgzh>(d, [](Tf_xgzh& x) {
        EXPECT_EQ(x.windowTitle(), "添加组号");
        EXPECT_TRUE(x.e_qs->isHidden());
        EXPECT_TRUE(x.e_spec->isHidden());
        QTest::keyClicks(x.e_zh, "040912");
        savescreenshot(x, "f_zh_addgroup");
        QTest::mouseClick(x.b_ok, Qt::LeftButton);
    });
    choose("N6");
    ASSERT_EQ(form->resultmodel->rowCount(), 3);
    EXPECT_EQ(cell(2, 1) + cell(2, 2) + cell(2, 3), "040912");
    EXPECT_EQ(form->l_zhgl_tzresult->text(), "投注结果：共3注");

    choose("n_xgzh");
    EXPECT_EQ(notes.messages.back(), "请先在上边的列表中选择一组需要修改的号码");
    select(2);
    QString opened;
    whenvisible<Tf_xgzh>(d, [&](Tf_xgzh& x) {
        opened = x.e_zh->text();
        EXPECT_EQ(x.windowTitle(), "修改组号");
        x.e_zh->setText("07-08-09");
        QTest::mouseClick(x.b_ok, Qt::LeftButton);
    });
    choose("n_xgzh");
    EXPECT_EQ(opened, "04-09-12");
    EXPECT_EQ(cell(2, 1) + cell(2, 2) + cell(2, 3), "070809");
    EXPECT_TRUE(d->e_zh->text().remove('-').isEmpty()); // emptied for the next use

    select(0);
    choose("N7");
    EXPECT_EQ(form->resultmodel->rowCount(), 2);
    EXPECT_EQ(cell(0, 1), "04");

    choose("N5"); // the list was shown again: nothing is selected
    EXPECT_EQ(notes.messages.back(), "请先在上边的列表中选择一组号码");
    select(1);
    choose("N5");
    EXPECT_EQ(s.workdm.record(s.workdm.recordcount()).fields[3], 9);
    EXPECT_EQ(s.workdm.record(s.workdm.recordcount()).fields[0], qh_predict);
    EXPECT_EQ(views.told, 1);
    choose("n_clearpredict");
    EXPECT_EQ(views.told, 2);
}

// The number columns: "  位一  " wide while the window has room, the share of what is left
// in a narrow one, " 红号一 " wide once the grid is emptied with the kind's labels, and the
// page's widths again for an empty list shown as a page.
TEST_F(zhresultform, NumberColumnsTakeTheWidthsOfTheirTexts)
{
    open(1, 33, 3, true, {}, {{1, 2, 3}, {4, 5, 6}});
    const QFontMetrics fm(form->sg_zqresult->font());
    EXPECT_EQ(form->sg_zqresult->columnWidth(1), fm.horizontalAdvance("  位一  "));
    EXPECT_EQ(form->sg_zqresult->columnWidth(3), fm.horizontalAdvance("  位一  "));

    form->resize(260, 800);
    QApplication::processEvents();
    form->showresult();
    const int left = form->sg_zqresult->viewport()->width() - form->sg_zqresult->columnWidth(0) - 20;
    EXPECT_EQ(form->sg_zqresult->columnWidth(2), std::max(1, std::min(fm.horizontalAdvance("  位一  "), left / 3)));

    page->clearresult();
    form->showresult();
    EXPECT_EQ(form->sg_zqresult->columnWidth(1), fm.horizontalAdvance(" 红号一 "));
    EXPECT_EQ(form->sg_zqresult->columnWidth(3), fm.horizontalAdvance(" 红号一 "));

    // An empty list shown as a page (清空组号) takes the page's widths, not the emptied grid's.
    choose("n_zq_clearzh");
    const int share = std::max(1, std::min(fm.horizontalAdvance("  位一  "),
                                           (form->sg_zqresult->viewport()->width() - form->sg_zqresult->columnWidth(0) - 20) / 3));
    ASSERT_LT(share, fm.horizontalAdvance(" 红号一 "));
    EXPECT_EQ(form->sg_zqresult->columnWidth(1), share);
    EXPECT_EQ(form->sg_zqresult->columnWidth(3), share);
}

TEST_F(zhresultform, ThePrizeCheckTakesTheIssueOfItsPicker)
{
    open(1, 33, 3, true, {{5, 6, 7}, {2, 4, 6}}, {{1, 2, 3}, {7, 8, 9}, {2, 4, 6}});
    whenvisible<Tf_qh>(forms.f_qh, [](Tf_qh& d) {
        d.cb_qh->setCurrentText("2024002");
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    choose("n_zqreward");
    EXPECT_EQ(header(4), "中奖情况");
    EXPECT_EQ(cell(0, 1) + cell(0, 2) + cell(0, 3), "020406");
    EXPECT_EQ(cell(0, 4), "3");
    EXPECT_EQ(cell(2, 4), "0");
    savescreenshot(*form, "f_zh_prizecheck");
}

TEST_F(zhresultform, OutputDialogsSetTheSeparatorAndTheGroupsPerRow)
{
    open(1, 33, 3, true, {}, {{3, 7, 11}});
    whenvisible<Tf_printzh>(menu().f_printzh, [](Tf_printzh& d) {
        EXPECT_EQ(d.cb_redandred->currentText(), "空格");
        EXPECT_EQ(d.cb_redandblue->currentText(), ":");
        d.cb_redandred->setCurrentText("-");
        savescreenshot(d, "f_printzh");
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    choose("n_printzh");
    EXPECT_EQ(dir.read("temppadnote.txt"), "03-07-11\r\n");
    EXPECT_EQ(notes.opened.back(), dir.file("temppadnote.txt"));

    s.cpdatainfo.i_zh_count_per_row = 6;
    for (const char* typed : {"0", "x", "3"}) {
        QString shown;
        whenvisible<Tf_zh_gs>(menu().f_zh_gs, [&](Tf_zh_gs& d) {
            shown = d.Edit1->text();
            d.Edit1->setText(typed);
            savescreenshot(d, "f_zh_gs");
            QTest::mouseClick(d.b_ok, Qt::LeftButton);
        });
        choose("n_zh_gs");
        EXPECT_EQ(shown, "6");
    }
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"每排注数应是不小于1的整数。", "'x' 不是有效的整数值"}));
    EXPECT_EQ(s.cpdatainfo.i_zh_count_per_row, 3);

    open(0, 9, 3, false, {}, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {0, 1, 2}});
    bool dialog = false;
    whenvisible<Tf_printzh>(menu().f_printzh, [&](Tf_printzh&) { dialog = true; }, 5);
    choose("n_printzh");
    QTest::qWait(100);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(dir.read("temppadnote.txt"), "123 456 789\r\n012\r\n");
}

// A Tab into the file list chooses no file: 下移 and 删除 leave the order, so 差集 subtracts
// the second file from the first.
TEST_F(zhresultform, TheSetOperationMovesOnlyAFileTheUserChose)
{
    open(1, 33, 3, true, {}, {{1, 2, 3}});
    dir.write("a.txt", "01 02 03\r\n04 05 06\r\n07 08 09\r\n");
    dir.write("b.txt", "07 08 09\r\n");
    notes.files = {dir.file("a.txt"), dir.file("b.txt")};
    whenvisible<Tf_jqys>(menu().f_jqys, [this](Tf_jqys& d) {
        QTest::mouseClick(d.b_add, Qt::LeftButton);
        QTest::mouseClick(d.b_add, Qt::LeftButton);
        ASSERT_EQ(d.ListBox1->count(), 2);
        QApplication::setActiveWindow(&d);
        d.ListBox1->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(d.ListBox1->currentRow(), -1);
        for (QPushButton* b : {d.b_down, d.b_up, d.b_delete, d.b_modify})
            QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_EQ(d.ListBox1->count(), 2);
        EXPECT_EQ(d.ListBox1->item(0)->text().toStdString(), dir.file("a.txt"));
        QTest::mouseClick(d.rb_cq, Qt::LeftButton);
        QTest::mouseClick(d.b_start, Qt::LeftButton);
        EXPECT_EQ(d.resultlines(), (std::vector<std::string>{"01 02 03", "04 05 06"}));

        // A file chosen with the keys moves.
        d.ListBox1->setFocus();
        QTest::keyClick(d.ListBox1, Qt::Key_Down);
        QTest::mouseClick(d.b_down, Qt::LeftButton);
        EXPECT_EQ(d.ListBox1->item(1)->text().toStdString(), dir.file("a.txt"));
        EXPECT_EQ(d.ListBox1->currentRow(), 1);
    });
    choose("n_jqys");
}

TEST_F(zhresultform, TheSetOperationAndTheTypedRemovalsReplaceTheList)
{
    open(1, 33, 3, true, {}, {{1, 2, 3}});
    dir.write("a.txt", "01 02 03\r\n04 05 06\r\n07 08 09\r\n");
    dir.write("b.txt", "07 08 09\r\n01 02 03\r\n");
    notes.files = {dir.file("b.txt"), dir.file("a.txt")};
    whenvisible<Tf_jqys>(menu().f_jqys, [](Tf_jqys& d) {
        EXPECT_TRUE(d.rb_jq->isChecked());
        QTest::mouseClick(d.b_add, Qt::LeftButton);
        QTest::mouseClick(d.b_add, Qt::LeftButton);
        d.ListBox1->setCurrentRow(1);
        QTest::mouseClick(d.b_up, Qt::LeftButton); // a.txt first: its order is kept
        EXPECT_EQ(d.ListBox1->currentRow(), 0);
        QTest::mouseClick(d.b_start, Qt::LeftButton);
        EXPECT_EQ(d.resultlines(), (std::vector<std::string>{"01 02 03", "07 08 09"}));
        EXPECT_EQ(d.Memo1->model()->index(1, 0).data().toString(), "07 08 09");
        EXPECT_EQ(d.l_result_count->text(), "注数：2");
        savescreenshot(d, "f_jqys");
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    choose("n_jqys");
    ASSERT_EQ(form->resultmodel->rowCount(), 2);
    EXPECT_EQ(cell(1, 1) + cell(1, 2) + cell(1, 3), "070809");
    EXPECT_TRUE(form->b_contfilter->isEnabled());

    notes.files = {dir.file("typed"), dir.file("typed.txt")};
    whenvisible<Tf_zq_lczh>(menu().f_zq_lczh, [this](Tf_zq_lczh& d) {
        QTest::keyClicks(d.m_delete, "  07 08 09 ");
        QTest::mouseClick(d.b_save, Qt::LeftButton);
        EXPECT_EQ(dir.read("typed.txt"), "07 08 09\r\n");
        QTest::mouseClick(d.b_clear, Qt::LeftButton);
        QTest::mouseClick(d.b_load, Qt::LeftButton);
        EXPECT_EQ(d.m_delete->toPlainText(), "07 08 09");
        EXPECT_EQ(d.getlczhlist(), std::vector<std::string>{"07 08 09"});
        // A line the memo would take minutes to lay out leaves it as it is.
        ASSERT_TRUE(savetextlines(dir.file("long.txt"), {"01 02 03", std::string(textbox_maxlinechars + 1, '1')}));
        notes.files = {dir.file("long.txt")};
        const std::size_t before = notes.messages.size();
        QTest::mouseClick(d.b_load, Qt::LeftButton);
        ASSERT_EQ(notes.messages.size(), before + 1);
        EXPECT_EQ(notes.messages.back(), "文件" + dir.file("long.txt") + "的第2行超过20000个字符，未载入。");
        EXPECT_EQ(d.m_delete->toPlainText(), "07 08 09");
        notes.files = {dir.file("K.TXT")}; // ".txt" is looked for as typed
        QTest::mouseClick(d.b_save, Qt::LeftButton);
        EXPECT_TRUE(fileexists(dir.file("K.TXT.txt")));
        savescreenshot(d, "f_zq_lczh");
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    choose("n_zq_lczh");
    ASSERT_EQ(form->resultmodel->rowCount(), 1);
    EXPECT_EQ(form->l_zhgl_tzresult->text(), "投注结果：共1注");
}

} // namespace
