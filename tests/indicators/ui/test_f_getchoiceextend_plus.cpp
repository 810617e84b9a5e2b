// The value picker through its controls: rendering by name, the selection tools, the typed
// list with its files, the filter assistant.
#include "f_getchoiceextend_plus.h"
#include "indicators_testing.h"
#include "u_checklist.h"
#include "u_choicetools.h"
#include "u_files.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>

namespace {

class pickertest : public statetest {
protected:
    std::unique_ptr<Tf_getchoiceextend_plus> dlg;

    void SetUp() override
    {
        ensureqtapp();
        pub.zcount = 3;
        filldraws(pub.workdm, {{1, 2, 3}, {4, 5, 6}, {5, 8, 9}}, 2009001);
        dlg = std::make_unique<Tf_getchoiceextend_plus>(pub);
        dlg->zbcode = "z_num1";
        dlg->e_zbmm->setText("首位");
        dlg->show();
    }
    void init(const char* name, int32_t min, int32_t max)
    {
        dlg->e_zbmm->setText(name);
        ASSERT_TRUE(dlg->initchoice(min, max));
    }
    QStringList texts()
    {
        QStringList t;
        for (int i = 0; i < dlg->CheckListBox1->count(); ++i)
            t << dlg->CheckListBox1->item(i)->text();
        return t;
    }
    void click(QAbstractButton* b) { clickbutton(b); }
    void apply() { click(dlg->tools->b_tjxz); }
    std::vector<int32_t> checked() { return dlg->checkedvalues(); }
};

TEST_F(pickertest, RenderingFollowsTheName)
{
    init("单选奇偶", 0, 3);
    pub.zcount = 2;
    ASSERT_TRUE(dlg->initchoice(0, 3));
    EXPECT_EQ(texts(), (QStringList{"0=  奇奇", "1=  奇偶", "2=  偶奇", "3=  偶偶"}));
    EXPECT_EQ(dlg->CheckListBox1->columns(), 2);
    EXPECT_EQ(dlg->CheckListBox1->font().pointSize(), 12);

    pub.zcount = 3;
    init("组选大小", 0, 3);
    EXPECT_EQ(texts(), (QStringList{"0=  三大", "1=  两大一小", "2=  一大两小", "3=  三小"}));
    EXPECT_EQ(dlg->CheckListBox1->columns(), 1);

    init("和值", 0, 9);
    EXPECT_EQ(dlg->CheckListBox1->font().pointSize(), 20);
    EXPECT_EQ(dlg->CheckListBox1->columns(), 5);
    EXPECT_EQ(dlg->tools->qzfwcombofrom->currentText(), "0");
    EXPECT_EQ(dlg->tools->qzfwcomboto->currentText(), "9");
    init("和值", 0, 999);
    EXPECT_EQ(dlg->CheckListBox1->font().pointSize(), 12);
    init("组选号码", 0, 999);
    EXPECT_EQ(texts()[12], "012");
    EXPECT_EQ(texts()[21], "X");
    init("尾数二码", 0, 2000);
    EXPECT_EQ(dlg->CheckListBox1->font().pointSize(), 8);
    EXPECT_EQ(texts()[7], "07");
    EXPECT_TRUE(savescreenshot(*dlg, "getchoiceextend_plus"));
}

TEST_F(pickertest, ARangeBeyondTheListIsRefused)
{
    init("和值", 0, 20);
    dlg->checkvalue(4);
    EXPECT_FALSE(dlg->initchoice(0, 5000));
    EXPECT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(dlg->maxvalue, 20);
    EXPECT_EQ(dlg->CheckListBox1->count(), 21);
    EXPECT_EQ(checked(), std::vector<int32_t>{4});
}

TEST_F(pickertest, ParityWithOneRemainder)
{
    init("和值", 0, 20);
    click(dlg->tools->cb_jo);
    EXPECT_TRUE(dlg->tools->rb_js->isEnabled());
    EXPECT_FALSE(dlg->tools->cb_cy[0][0]->isEnabled());
    click(dlg->tools->cb_cys[0]);
    click(dlg->tools->cb_cy[0][0]);
    apply();
    EXPECT_EQ(checked(), (std::vector<int32_t>{3, 9, 15}));
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(pickertest, UpAndDownFromTheLatestValue)
{
    init("首位", 0, 9);
    pub.workdm.last(); // z_num1 = 5
    click(dlg->tools->cb_sj);
    apply();
    EXPECT_EQ(checked(), (std::vector<int32_t>{6, 7, 8, 9}));
    click(dlg->tools->rb_sj_j);
    apply();
    EXPECT_EQ(checked(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
}

TEST_F(pickertest, AnAmplitudeWithoutBoundsChecksNothing)
{
    init("首位", 0, 9);
    dlg->checkvalue(3);
    click(dlg->tools->cb_change);
    QTest::keyClicks(dlg->tools->me_changefrom, "1");
    apply();
    EXPECT_EQ(notes.messages, std::vector<std::string>{"变化量未输入数据"});
    EXPECT_EQ(checked(), std::vector<int32_t>{});
}

TEST_F(pickertest, TypedValuesWithEven)
{
    init("和值", 0, 20);
    click(dlg->tools->cb_textsr);
    click(dlg->tools->cb_jo);
    click(dlg->tools->rb_os);
    for (const char* text : {"2 4 10", "2,4;10", "1 2 3 4 10 11"}) {
        dlg->tools->e_textsr->setText(text);
        apply();
        EXPECT_EQ(checked(), (std::vector<int32_t>{2, 4, 10})) << text;
    }
    dlg->tools->e_textsr->setText("2    4--10");
    apply();
    EXPECT_EQ(notes.messages.back(), "'4--10' 不是有效的整数值");
    EXPECT_EQ(checked(), (std::vector<int32_t>{2, 4, 10})) << "an invalid number changes nothing";

    // The text mode outlasts a showing; the other tools do not.
    dlg->hide();
    dlg->show();
    EXPECT_TRUE(dlg->tools->cb_textsr->isChecked());
    EXPECT_FALSE(dlg->tools->cb_jo->isChecked());
    EXPECT_FALSE(dlg->tools->rb_js->isEnabled());
    click(dlg->tools->cb_textsr);
    EXPECT_EQ(dlg->tools->e_textsr->text(), "");
    EXPECT_FALSE(dlg->tools->b_textsr_load->isEnabled());
}

TEST_F(pickertest, TypedValuesLoadAndSave)
{
    click(dlg->tools->cb_textsr);
    ASSERT_TRUE(savetextlines(folder.file("in.txt"), {"1", "2", "3"}));
    notes.files = {folder.file("in.txt")};
    click(dlg->tools->b_textsr_load);
    EXPECT_EQ(dlg->tools->e_textsr->text(), "1 2 3 ");

    notes.files = {folder.file("list")};
    click(dlg->tools->b_textsr_save);
    EXPECT_EQ(folder.read("list.txt"), "1 2 3 \r\n");
    notes.files = {folder.file("kept.txt")};
    click(dlg->tools->b_textsr_save);
    EXPECT_EQ(folder.read("kept.txt"), "1 2 3 \r\n");

    notes.files = {folder.file("missing.txt")};
    click(dlg->tools->b_textsr_load);
    EXPECT_EQ(notes.messages.back(), "文件读写错误：无法读取文件" + folder.file("missing.txt") + "，原因：文件不存在。");
    EXPECT_EQ(dlg->tools->e_textsr->text(), "1 2 3 ");
}

// A full box saved by 保存 loads back whole; a file is refused only when its text, without the
// last blank 载入 adds, is longer than the box, and the message says whether the file's own
// text is or only its lines with the blanks between them.
TEST_F(pickertest, AFullBoxSavedLoadsBackAndOnlyALongerTextIsRefused)
{
    click(dlg->tools->cb_textsr);
    const int max = dlg->tools->e_textsr->maxLength();
    ASSERT_EQ(max, 65536);
    QString full;
    for (int i = 0; i < max / 2; ++i)
        full += "1 ";
    dlg->tools->e_textsr->setText(full);
    ASSERT_EQ(dlg->tools->e_textsr->text().size(), max);
    notes.files = {folder.file("full.txt")};
    click(dlg->tools->b_textsr_save);
    dlg->tools->e_textsr->setText("4");
    notes.messages.clear();
    notes.files = {folder.file("full.txt")};
    click(dlg->tools->b_textsr_load);
    EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();
    EXPECT_EQ(dlg->tools->e_textsr->text(), full);
    EXPECT_TRUE(savescreenshot(*dlg, "f_getchoiceextend_plus_fulltext"));

    const std::string half(static_cast<std::size_t>(max / 2), '2');
    struct tcase {
        std::vector<std::string> lines;
        std::string says; // empty: loaded
        QString shown;
    };
    const tcase cases[] = {
        {{std::string(static_cast<std::size_t>(max) - 1, '3')}, "", QString(max - 1, '3') + " "},
        {{std::string(static_cast<std::size_t>(max), '3')}, "", QString(max, '3')},
        {{std::string(static_cast<std::size_t>(max) + 1, '3')}, "文件中的文字超过65536个字符，未载入。", "4"},
        {{half, half}, "文件中的文字连同行间的空格超过65536个字符，未载入。", "4"},
        {{"1", "2", "3"}, "", "1 2 3 "},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.lines.size());
        ASSERT_TRUE(savetextlines(folder.file("in.txt"), c.lines));
        dlg->tools->e_textsr->setText("4");
        notes.messages.clear();
        notes.files = {folder.file("in.txt")};
        click(dlg->tools->b_textsr_load);
        EXPECT_EQ(notes.messages, c.says.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.says});
        EXPECT_EQ(dlg->tools->e_textsr->text(), c.shown);
    }
}

// A file of 载入 or 保存 that fails keeps the standard text and names the file and the cause.
TEST_F(pickertest, TypedValuesFileFaultsNameTheFileAndTheCause)
{
    click(dlg->tools->cb_textsr);
    dlg->tools->e_textsr->setText("4 5");
    ASSERT_TRUE(savetextlines(folder.file("kept.txt"), {"7"}));
    ASSERT_TRUE(makefolders(folder.file("afolder.txt")));
    std::filesystem::permissions(folder.file("kept.txt"), std::filesystem::perms::owner_read);
    struct tcase {
        QAbstractButton* button;
        std::string file;
        bool fulldisk;
        std::string says;
    };
    const tcase cases[] = {
        {dlg->tools->b_textsr_load, folder.file("afolder.txt"), false,
         "文件读写错误：无法读取文件" + folder.file("afolder.txt") + "，原因：不是普通文件（是文件夹、管道或设备）。"},
        {dlg->tools->b_textsr_load, folder.file("nofolder/x.txt"), false,
         "文件读写错误：无法读取文件" + folder.file("nofolder/x.txt") + "，原因：所在的文件夹不存在。"},
        {dlg->tools->b_textsr_save, folder.file("afolder.txt"), false,
         "文件读写错误：无法写入文件" + folder.file("afolder.txt") + "，原因：不是普通文件（是文件夹、管道或设备）。"},
        {dlg->tools->b_textsr_save, folder.file("kept.txt"), false,
         "文件读写错误：无法写入文件" + folder.file("kept.txt") + "，原因：文件是只读的。"},
        {dlg->tools->b_textsr_save, folder.file("new.txt"), true,
         "文件读写错误：无法写入文件" + folder.file("new.txt") + "，原因：磁盘已满。"},
        {dlg->tools->b_textsr_save, folder.file("nofolder/x.txt"), false,
         "文件读写错误：无法写入文件" + folder.file("nofolder/x.txt") + "，原因：所在的文件夹不存在。"},
    };
    for (const tcase& c : cases) {
        notes.messages.clear();
        notes.files = {c.file};
        if (c.fulldisk)
            savefileatomic_beforerename = [](const std::string&) {
                errno = ENOSPC;
                return false;
            };
        click(c.button);
        savefileatomic_beforerename = nullptr;
        EXPECT_EQ(notes.messages, std::vector<std::string>{c.says}) << c.file;
    }
    EXPECT_EQ(dlg->tools->e_textsr->text(), "4 5");
    EXPECT_EQ(folder.read("kept.txt"), "7\r\n");
    EXPECT_FALSE(fileexists(folder.file("new.txt")));
    std::filesystem::permissions(folder.file("kept.txt"), std::filesystem::perms::owner_all);
}

TEST_F(pickertest, TypedValuesFileLongerThanTheBoxIsRefused)
{
    click(dlg->tools->cb_textsr);
    // Notes around the numbers make the text long: up to what the box holds it loads whole;
    // cut, a longer one would lose the numbers at its end without a word.
    struct tcase {
        std::size_t note; // the blanks after each of the 2001 numbers
        bool loaded;
    };
    for (const tcase c : {tcase{12, true}, tcase{20, true}, tcase{30, false}}) {
        SCOPED_TRACE(c.note);
        dlg->tools->e_textsr->setText("7");
        notes.messages.clear();
        std::vector<std::string> lines;
        for (int v = 0; v <= 2000; ++v)
            lines.push_back("取值 " + std::to_string(v) + std::string(c.note, '_'));
        ASSERT_TRUE(savetextlines(folder.file("long.txt"), lines));
        std::string text;
        for (const std::string& line : lines)
            text += line + " ";
        ASSERT_EQ(QString::fromStdString(text).size() > 32767, true) << "longer than a box's default";
        ASSERT_EQ(QString::fromStdString(text).size() <= 65536, c.loaded);
        notes.files = {folder.file("long.txt")};
        click(dlg->tools->b_textsr_load);
        if (c.loaded) {
            EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();
            EXPECT_EQ(dlg->tools->e_textsr->text().toStdString(), text);
        } else {
            EXPECT_EQ(notes.messages, std::vector<std::string>{"文件中的文字超过65536个字符，未载入。"});
            EXPECT_EQ(dlg->tools->e_textsr->text(), "7");
        }
    }
}

TEST_F(pickertest, ListButtonsResetAndExtend)
{
    init("和值", 0, 4);
    click(dlg->b_allsel);
    EXPECT_EQ(checked().size(), 5u);
    dlg->CheckListBox1->setchecked(1, false);
    click(dlg->b_reverse);
    EXPECT_EQ(checked(), std::vector<int32_t>{1});
    dlg->cb_selfzbrc->setChecked(true);
    click(dlg->tools->cb_zh);
    click(dlg->b_reset);
    EXPECT_TRUE(checked().empty());
    EXPECT_FALSE(dlg->cb_selfzbrc->isChecked());
    EXPECT_FALSE(dlg->tools->cb_zh->isChecked());
    click(dlg->b_extend_field);
    EXPECT_EQ(dlg->minvalue, 0);
    EXPECT_EQ(dlg->maxvalue, 2000);
    EXPECT_EQ(dlg->CheckListBox1->count(), 2001);
}

TEST_F(pickertest, TheFilterAssistantShowsTheSeriesAndKeepsTheChecks)
{
    EXPECT_FALSE(dlg->b_filterzs->isVisible()) << "hidden until the analysis window exists";
    tfakezbpxz view(pub);
    dlg->setzbpxz(&view);
    EXPECT_TRUE(dlg->b_filterzs->isVisible());
    init("首位", 0, 9);
    dlg->checkvalue(4);
    pub.workdm.setrecno(2);
    click(dlg->b_filterzs);
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.shown[0].caption, "首位(过滤助手)");
    EXPECT_EQ(view.shown[0].zbcaption, "首位");
    EXPECT_EQ(view.series, (std::vector<int32_t>{1, 4, 5}));
    EXPECT_EQ(pub.tofilter_zb, "z_num1");
    EXPECT_EQ(pub.workdm.recno(), 2);
    EXPECT_EQ(checked(), std::vector<int32_t>{4});
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(pickertest, OkAndCancel)
{
    dlg->hide();
    init("和值", 0, 9);
    EXPECT_EQ(execwith(*dlg, [&](QDialog&) {
        dlg->checkvalue(7);
        click(dlg->b_ok);
    }), QDialog::Accepted);
    EXPECT_EQ(checked(), std::vector<int32_t>{7});
    EXPECT_EQ(execwith(*dlg, [&](QDialog&) { click(dlg->b_cancel); }), QDialog::Rejected);
}

} // namespace

namespace {

TEST_F(pickertest, AClickOnAnItemsBoxTogglesItOnce)
{
    init("和值", 0, 9);
    QApplication::processEvents();
    tchecklist* list = dlg->CheckListBox1;
    const QRect r = list->visualItemRect(list->item(3));
    const QPoint box(r.left() + 10, r.center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(checked(), std::vector<int32_t>{3});
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(checked(), std::vector<int32_t>{});
}

} // namespace
