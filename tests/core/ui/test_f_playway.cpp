// The play-way, number-order and play-selection dialogs driven through their real controls.
#include "f_perm_style.h"
#include "f_playsel.h"
#include "f_playway.h"
#include "u_codec.h"
#include "u_files.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class f_playwaytest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    std::unique_ptr<Tf_playway> dlg;

    void SetUp() override { ensureqtapp(); }
    void open(const std::string& site)
    {
        dlg = std::make_unique<Tf_playway>(pub);
        dlg->preset(site);
        dlg->show();
    }
    QStringList listed()
    {
        QStringList lines;
        for (int i = 0; i < dlg->ListBox1->count(); ++i)
            lines << dlg->ListBox1->item(i)->text();
        return lines;
    }
    std::vector<std::string> filelines() { return readtextlines(folder.file("save/cpplaywayset.cps")).value_or(std::vector<std::string>{}); }
    void select(int row)
    {
        QListWidgetItem* item = dlg->ListBox1->item(row);
        QTest::mouseClick(dlg->ListBox1->viewport(), Qt::LeftButton, {}, dlg->ListBox1->visualItemRect(item).center());
    }
};

TEST_F(f_playwaytest, AMissingListIsCreatedAndACurrentPositionsTextWithoutLineGoesIntoTheBox)
{
    open("12345");
    EXPECT_EQ(dlg->windowTitle(), "玩法设置(双击列表可进行快速选择)");
    EXPECT_EQ(filelines(), (std::vector<std::string>{"原始玩法      123456"}));
    EXPECT_EQ(listed(), QStringList{"原始玩法      123456"});
    EXPECT_EQ(dlg->e_site->text(), "12345");
    EXPECT_TRUE(dlg->ListBox1->selectedItems().isEmpty());
}

TEST_F(f_playwaytest, TheLineOfTheCurrentPlayWayIsSelected)
{
    folder.write("save/cpplaywayset.cps", utf8togbk("原始玩法      123456\r\n前三      321\r\n"));
    open("321");
    EXPECT_EQ(dlg->ListBox1->currentRow(), 1);
    EXPECT_EQ(dlg->e_name->text(), "前三");
    EXPECT_EQ(dlg->e_site->text(), "321");
}

TEST_F(f_playwaytest, EditingCommandsWithoutSelectionSayWhatIsMissing)
{
    open("12345");
    const std::pair<QPushButton*, const char*> commands[] = {
        {dlg->b_modify, "请先在左边列表中选中要修改的条目！"},
        {dlg->b_delete, "请先在左边列表中选中要删除的条目！"},
        {dlg->b_up, "请先在左边列表中选中要上移的条目！"},
        {dlg->b_down, "请先在左边列表中选中要下移的条目！"},
    };
    for (const auto& [button, message] : commands) {
        notes.messages.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(notes.messages, (std::vector<std::string>{message}));
        EXPECT_EQ(listed(), QStringList{"原始玩法      123456"});
    }
}

TEST_F(f_playwaytest, AddModifyMoveAndDelete)
{
    open("12345");
    dlg->e_name->setText(" 前三 ");
    dlg->e_site->setText("321 ");
    QTest::mouseClick(dlg->b_add, Qt::LeftButton);
    dlg->e_name->setText("后二");
    dlg->e_site->setText("9a");
    QTest::mouseClick(dlg->b_add, Qt::LeftButton);
    EXPECT_EQ(listed(), (QStringList{"原始玩法      123456", "前三      321", "后二      9a"}));

    select(1);
    EXPECT_EQ(dlg->e_name->text(), "前三");
    dlg->e_site->setText("123");
    QTest::mouseClick(dlg->b_modify, Qt::LeftButton);
    QTest::mouseClick(dlg->b_up, Qt::LeftButton);
    EXPECT_EQ(listed(), (QStringList{"前三      123", "原始玩法      123456", "后二      9a"}));
    EXPECT_EQ(dlg->ListBox1->currentRow(), 0);
    QTest::mouseClick(dlg->b_up, Qt::LeftButton); // the first line stays
    QTest::mouseClick(dlg->b_down, Qt::LeftButton);
    QTest::mouseClick(dlg->b_down, Qt::LeftButton);
    QTest::mouseClick(dlg->b_down, Qt::LeftButton); // the last line stays
    EXPECT_EQ(listed(), (QStringList{"原始玩法      123456", "后二      9a", "前三      123"}));
    EXPECT_EQ(dlg->ListBox1->currentRow(), 2);
    QTest::mouseClick(dlg->b_delete, Qt::LeftButton);
    EXPECT_EQ(listed(), (QStringList{"原始玩法      123456", "后二      9a"}));
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(f_playwaytest, EmptyPositionsKeepTheDialogOpen)
{
    open("12345");
    dlg->e_site->setText("   ");
    QTest::mouseClick(dlg->b_ok, Qt::LeftButton);
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"数据位置文本框内不能为空!"}));
    EXPECT_TRUE(dlg->isVisible());
    dlg->e_site->setText("12");
    QTest::mouseClick(dlg->b_ok, Qt::LeftButton);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
}

TEST_F(f_playwaytest, TheListFileIsRewrittenHoweverTheDialogCloses)
{
    open("12345");
    dlg->e_name->setText("前三");
    dlg->e_site->setText("321");
    QTest::mouseClick(dlg->b_add, Qt::LeftButton);
    QTest::mouseClick(dlg->b_cancel, Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_EQ(filelines(), (std::vector<std::string>{"原始玩法      123456", "前三      321"}));
}

TEST_F(f_playwaytest, ADoubleClickChoosesTheLine)
{
    folder.write("save/cpplaywayset.cps", utf8togbk("原始玩法      123456\r\n前三      321\r\n"));
    open("123456");
    // A double click is a press and release, then a second press that is the double click.
    const QPoint at = dlg->ListBox1->visualItemRect(dlg->ListBox1->item(1)).center();
    QTest::mouseClick(dlg->ListBox1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(dlg->ListBox1->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dlg->e_site->text(), "321");
}

TEST_F(f_playwaytest, TheArrowKeysChooseALineAsAClickDoes)
{
    folder.write("save/cpplaywayset.cps", utf8togbk("原始玩法      123456\r\n前三      321\r\n"));
    open("123456");
    dlg->ListBox1->setFocus();
    QTest::keyClick(dlg->ListBox1, Qt::Key_Down);
    EXPECT_EQ(dlg->ListBox1->currentRow(), 1);
    EXPECT_EQ(dlg->e_name->text(), "前三");
    EXPECT_EQ(dlg->e_site->text(), "321");
    QTest::keyClick(dlg->ListBox1, Qt::Key_Up);
    EXPECT_EQ(dlg->e_site->text(), "123456");

    // Lines the dialog selects itself leave the boxes as typed.
    dlg->e_site->setText("9a");
    QTest::mouseClick(dlg->b_down, Qt::LeftButton);
    EXPECT_EQ(dlg->ListBox1->currentRow(), 1);
    EXPECT_EQ(dlg->e_site->text(), "9a");
}

TEST_F(f_playwaytest, AfterADeletionTheFirstDownChoosesTheLineAtItsPlace)
{
    folder.write("save/cpplaywayset.cps", utf8togbk("原始玩法      123456\r\n前三      321\r\n后二      9a\r\n前五      12345\r\n"));
    open("123456");
    struct tcase {
        int chosen;
        QStringList left;
        QString current; // the line the first Down then chooses
    };
    const tcase cases[] = {
        {1, {"原始玩法      123456", "后二      9a", "前五      12345"}, "后二"},
        {2, {"原始玩法      123456", "后二      9a"}, "后二"}, // the last line went: the new last
        {0, {"后二      9a"}, "后二"},
    };
    for (const tcase& c : cases) {
        select(c.chosen);
        QTest::mouseClick(dlg->b_delete, Qt::LeftButton);
        EXPECT_EQ(listed(), c.left);
        EXPECT_TRUE(dlg->ListBox1->selectedItems().isEmpty());
        notes.messages.clear();
        QTest::mouseClick(dlg->b_delete, Qt::LeftButton); // nothing chosen for a second 删除
        EXPECT_EQ(notes.messages, (std::vector<std::string>{"请先在左边列表中选中要删除的条目！"}));
        EXPECT_EQ(listed(), c.left);
        dlg->ListBox1->setFocus();
        QTest::keyClick(dlg->ListBox1, Qt::Key_Down);
        EXPECT_EQ(dlg->e_name->text(), c.current);
        EXPECT_TRUE(dlg->ListBox1->currentItem()->isSelected());
    }
}

TEST(f_perm_styletest, TheChoiceIsReadBackOnOk)
{
    ensureqtapp();
    Tf_perm_style dlg;
    EXPECT_EQ(dlg.windowTitle(), "开奖号码排列顺序设置");
    dlg.rb_dx->setChecked(true);
    dlg.show();
    QTest::mouseClick(dlg.rb_zx, Qt::LeftButton);
    EXPECT_FALSE(dlg.rb_dx->isChecked());
    QTest::mouseClick(dlg.b_ok, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    dlg.show();
    QTest::mouseClick(dlg.b_cancel, Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST(f_playseltest, OnlyTheSixTypeButtonsChangeThePlayType)
{
    ensureqtapp();
    Tf_playsel dlg;
    EXPECT_EQ(dlg.windowTitle(), "玩法选择");
    dlg.playtype = 2;
    dlg.show();
    auto* rb_3 = dlg.findChild<QRadioButton*>("rb_3");
    auto* rb_10 = dlg.findChild<QRadioButton*>("rb_10");
    auto* rb_h1 = dlg.findChild<QRadioButton*>("rb_h1");
    ASSERT_TRUE(rb_3 && rb_10 && rb_h1);
    EXPECT_EQ(rb_3->text(), "前三（冠亚季）");
    EXPECT_TRUE(rb_3->isChecked());
    QTest::mouseClick(rb_h1, Qt::LeftButton);
    QTest::mouseClick(dlg.b_ok, Qt::LeftButton);
    EXPECT_EQ(dlg.playtype, 2);
    dlg.show();
    QTest::mouseClick(rb_10, Qt::LeftButton);
    QTest::mouseClick(dlg.b_cancel, Qt::LeftButton);
    EXPECT_EQ(dlg.playtype, 2);
    dlg.show();
    QTest::mouseClick(rb_10, Qt::LeftButton);
    QTest::mouseClick(dlg.b_ok, Qt::LeftButton);
    EXPECT_EQ(dlg.playtype, 5);
}

} // namespace
