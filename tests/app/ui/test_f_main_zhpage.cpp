// The number-group page through the main window: where its file dialogs start and what names
// they give, and the 副区过滤 tab of a kind with two special numbers.
#include "dialog_testing.h"
#include "f_advbase.h"
#include "f_cpstyle.h"
#include "f_getchoiceextend.h"
#include "f_playway.h"
#include "f_zh.h"
#include "f_zhfqgl.h"
#include "ziz_mainwindow.h"
#include "u_files.h"
#include "u_public.h"
#include "u_zhcondforms.h"
#include "u_zhresultmenu.h"
#include "u_zhsetmenu.h"
#include "ziz_modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <filesystem>

namespace {

void click(QAbstractButton* b)
{
    const bool boxed = qobject_cast<QCheckBox*>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, boxed ? QPoint(6, b->height() / 2) : b->rect().center());
}

class mainzhpage : public tprogramtest {
protected:
    void SetUp() override
    {
        tprogramtest::SetUp();
        freshinstall();
        threedraws();
        start();
        QApplication::processEvents();
    }
    tpublic& pub() { return program->pub(); }
    Tf_zh& zh() { return *main().f_zh; }
    void showzh()
    {
        showpage("ts_zh");
        ASSERT_TRUE(zh().isVisible());
    }
    // The current kind gets six main numbers and two special numbers from 1 to 12 in the kind
    // dialog, and a play way of all eight.
    void twospecials()
    {
        whenshown<Tf_cpstyle>(main().f_cpstyle, [](Tf_cpstyle& d) {
            if (!d.cb_hasspec->isChecked())
                click(d.cb_hasspec);
            d.combo_zhgs->setCurrentText("6");
            d.combo_zh_from->setCurrentText("1");
            d.combo_zh_to->setCurrentText("33");
            d.combo_fhgs->setCurrentText("2");
            d.combo_spec_from->setCurrentText("1");
            d.combo_spec_to->setCurrentText("12");
            click(d.Button1);
            click(d.b_ok);
        });
        main().n_cpstyle->trigger();
        whenshown<Tf_playway>(main().f_playway, [](Tf_playway& d) {
            d.e_name->setText("双区");
            d.e_site->setText("123456+78");
            click(d.b_add);
            click(d.b_ok);
        });
        main().n_playway->trigger();
        ASSERT_EQ(pub().fcount, 2) << notes.messages.size();
    }
};

// 重置 empties the value lists of the fixed rows, whose edits keep their text; 副区可选号码
// puts the cursor back only after OK, 副区胆码 always.
TEST_F(mainzhpage, SubZoneResetAndTheNumberChoiceCursor)
{
    twospecials();
    showzh();
    zh().p_hmzh->setCurrentWidget(zh().ts_fqgl);
    QApplication::processEvents();
    Tf_zhfqgl& t = *zh().fqgl;
    ASSERT_TRUE(t.isVisible());
    auto* hz = t.findChild<QLineEdit*>("e_f_hz");
    ASSERT_NE(hz, nullptr);
    t.logic.setvalues(3, {10, 11});
    t.showstate();
    EXPECT_EQ(hz->text(), "10 11 ");
    click(t.b_fqgl_reset);
    EXPECT_TRUE(t.logic.rows[3].values.empty());
    EXPECT_EQ(hz->text(), "10 11 ");
    savescreenshot(main(), "f_main_zh_fqgl_reset");

    Tf_getchoiceextend* picker = main().indicatorforms.f_getchoiceextend;
    ASSERT_NE(picker, nullptr);
    struct tcase {
        QPushButton* button;
        bool ok;
        int32_t recno; // after the dialog, from record 2 of 3
    };
    const tcase cases[] = {
        {t.b_fqkxhm, false, 3},
        {t.b_fqkxhm, true, 2},
        {t.b_fqdm, false, 2},
        {t.b_fqdm, true, 2},
    };
    for (const tcase& c : cases) {
        pub().workdm.setrecno(2);
        bool shown = false;
        whenvisible<Tf_getchoiceextend>(picker, [&shown, &c](Tf_getchoiceextend& d) {
            shown = true;
            click(c.ok ? d.b_ok : d.b_cancel);
        });
        click(c.button);
        EXPECT_TRUE(shown);
        EXPECT_EQ(pub().workdm.recno(), c.recno) << (c.button == t.b_fqkxhm ? "可选号码 " : "胆码 ") << c.ok;
    }
}

// 出号设置 保存 gives the name the chosen filter's extension; the advanced dialogs' 保存 and
// 调出 start in the page's current folder, 保存 proposing the dialog's caption.
TEST_F(mainzhpage, SaveNamesFollowTheFilterAndAdvancedFilesTheCurrentFolder)
{
    showzh();
    zh().PageControl2->setCurrentWidget(zh().ts_zh_selfcond);
    QApplication::processEvents();
    notes.files = {folder.file("a")};
    notes.filterchoices = {1};
    click(zh().setmenu->b_chset_dc);
    EXPECT_TRUE(fileexists(folder.file("a.txt")));
    EXPECT_FALSE(fileexists(folder.file("a.chs")));

    zh().PageControl2->setCurrentWidget(zh().ts_advance);
    QApplication::processEvents();
    ASSERT_FALSE(zh().advsel.empty());
    click(zh().advsel[0]);
    std::filesystem::create_directories(folder.file("fsf"));
    const std::string start = zh().resultmenu->tools.folder;
    notes.files = {folder.file("fsf/mine"), folder.file("fsf/mine.fsf")};
    whenvisible<Tf_advbase>(zh().condforms->f_adv[0], [](Tf_advbase& d) {
        click(d.b_save);
        click(d.b_load);
    });
    click(zh().advset[0]);
    EXPECT_TRUE(fileexists(folder.file("fsf/mine.fsf")));
    ASSERT_GE(notes.pickfolders.size(), 2u);
    EXPECT_EQ(notes.pickfolders[notes.pickfolders.size() - 2], start);
    EXPECT_EQ(notes.pickednames[notes.pickednames.size() - 2], "数据类型");
    EXPECT_EQ(notes.pickfolders.back(), folder.file("fsf/")) << "调出 starts where 保存 left the folder";
    EXPECT_EQ(zh().resultmenu->tools.folder, folder.file("fsf/"));
}

} // namespace
