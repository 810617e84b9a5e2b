// The condition set through 过滤操作 and the 出号设置 / 尾号设置 tabs of the number-group
// window: menu items, the issue and choice dialogs of 条件对错, 批量过滤's file list, the
// files, packing with the group editor, the line hints and the notepad view.
#include "f_chset_jsb.h"
#include "f_condchoice.h"
#include "f_groupfilter.h"
#include "f_qh.h"
#include "f_text.h"
#include "f_tjfz.h"
#include "f_zh.h"
#include "u_files.h"
#include "u_groupforms.h"
#include "u_indicatorforms.h"
#include "u_zhcondforms.h"
#include "u_zhsetmenu.h"
#include "zhpage_testing.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

void click(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, qobject_cast<QRadioButton*>(b) ? QPoint(6, b->height() / 2) : b->rect().center());
}

void choose(QPushButton* button, QMenu* menu, const char* name)
{
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    ASSERT_TRUE(menu->isVisible());
    QAction* a = menu->findChild<QAction*>(name);
    ASSERT_TRUE(a) << name;
    menu->close();
    a->trigger();
}

std::vector<std::string> lines(const QListWidget* list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back(list->item(i)->text().toStdString());
    return out;
}

class zhsetmenu : public tzhpagetest {
protected:
    std::unique_ptr<QWidget> owner;
    tindicatorforms forms;
    tgroupforms groupforms; // the group-list dialogs the page shares
    std::unique_ptr<Tf_zh> form;

    void SetUp() override
    {
        ensureqtapp();
        owner = std::make_unique<QWidget>();
        forms.create(s, owner.get());
        groupforms.create(s, forms.f_hint, owner.get());
    }
    void TearDown() override
    {
        form.reset();
        owner.reset();
    }

    Tf_zh& open()
    {
        page_(1, 11, 3, true, {{1, 4, 9}, {5, 6, 10}, {2, 3, 11}});
        form = std::make_unique<Tf_zh>(*page, forms, groupforms);
        form->resize(1200, 800);
        form->show();
        form->datachanged();
        QApplication::processEvents();
        return *form;
    }
    tzhsetmenu& menu() { return *form->setmenu; }
    QMenu* pm_gl() { return form->condforms->pm_gl; }
    std::vector<std::string> showcond() const { return *readtextlines(dir.file("database/showcond.txt")); }
};

TEST_F(zhsetmenu, TheConditionMenuHoldsTheSetCommandsInOrder)
{
    open();
    std::vector<std::string> captions;
    for (QAction* a : pm_gl()->actions())
        captions.push_back(a->text().toStdString());
    EXPECT_EQ(captions, (std::vector<std::string>{"清空条件", "保存条件", "载入条件", "显示条件", "恢复操作", "条件对错",
                                                  "滤除详单", "批量过滤"}));

    // 保存条件, 清空条件, 载入条件.
    ASSERT_TRUE(page->addselfzb("和值", "z_hz", true, {10, 11}));
    form->showselfzblist();
    notes.files = {dir.file("save/mine")};
    choose(form->b_gl, pm_gl(), "N8");
    EXPECT_TRUE(fileexists(dir.file("save/mine.zh")));
    choose(form->b_gl, pm_gl(), "N4");
    EXPECT_EQ(s.selfzb_count, 0);
    EXPECT_EQ(form->lb_selfzb->count(), 0);
    notes.files = {dir.file("save/mine.zh")};
    choose(form->b_gl, pm_gl(), "N10");
    EXPECT_EQ(s.selfzb_count, 1);
    EXPECT_EQ(form->lb_selfzb->count(), 1);

    choose(form->b_gl, pm_gl(), "N11");
    EXPECT_EQ(showcond()[7], "<1>和值：10,11,（容错）");
    EXPECT_EQ(notes.opened.back(), dir.file("database/showcond.txt"));

    choose(form->b_gl, pm_gl(), "N14");
    EXPECT_EQ(notes.messages.back(), "常规过滤条件的文件不存在，请先设置好常用的过滤条件，再覆盖常规过滤条件");
    choose(form->b_gl, pm_gl(), "N15");
    choose(form->b_gl, pm_gl(), "N4");
    choose(form->b_gl, pm_gl(), "N14");
    EXPECT_EQ(form->lb_selfzb->count(), 1);
    choose(form->b_gl, pm_gl(), "N17");
    EXPECT_EQ(notes.messages.back(), "你是第一次使用，上次退出前的过滤条件的文件并不存在");
    choose(form->b_gl, pm_gl(), "N18");
    EXPECT_EQ(notes.messages.back(), "没有过滤条件可供恢复");
    savescreenshot(*form, "f_zh_setmenu");
}

TEST_F(zhsetmenu, JudgingAsksForTheIssueAndTheDisplayMode)
{
    open();
    std::vector<bool> on(12, true);
    on[11] = false;
    page->setnumflags(false, on);
    ASSERT_TRUE(page->addselfzb("和值", "z_hz", true, {10, 11}));
    s.workdm.setrecno(1);
    whenvisible<Tf_qh>(forms.f_qh, [this](Tf_qh& d) {
        d.cb_qh->setCurrentText("2024003");
        savescreenshot(d, "f_zh_judge_qh");
        whenvisible<Tf_condchoice>(forms.f_condchoice, [](Tf_condchoice& c) {
            click(c.rb_3);
            savescreenshot(c, "f_zh_judge_choice");
            click(c.b_ok);
        });
        click(d.b_ok);
    });
    choose(form->b_gl, pm_gl(), "N13");
    const std::vector<std::string> text = showcond();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text[0].rfind("错误 可选号码：", 0), 0u);
    EXPECT_EQ(text[6], "错误 <1>和值：10,11,（容错）");
    EXPECT_EQ(s.workdm.recno(), 1);

    // Cancelling the issue writes nothing.
    std::remove(dir.file("database/showcond.txt").c_str());
    whenvisible<Tf_qh>(forms.f_qh, [](Tf_qh& d) { d.reject(); });
    choose(form->b_gl, pm_gl(), "N13");
    EXPECT_FALSE(fileexists(dir.file("database/showcond.txt")));

    // A typed issue that is no number, or no draw, is refused with one message before the
    // display mode is asked, and nothing is written.
    const std::pair<const char*, const char*> refused[] = {{"abc", "'abc' 不是有效的整数值"},
                                                           {"2024009", "期号2024009不存在"}};
    for (const auto& [typed, why] : refused) {
        auto asked = std::make_shared<bool>(false);
        whenvisible<Tf_qh>(forms.f_qh, [typed](Tf_qh& d) {
            d.cb_qh->setCurrentText(typed);
            click(d.b_ok);
        });
        whenvisible<Tf_condchoice>(forms.f_condchoice, [asked](Tf_condchoice&) { *asked = true; });
        notes.messages.clear();
        choose(form->b_gl, pm_gl(), "N13");
        EXPECT_EQ(notes.messages, std::vector<std::string>{why});
        EXPECT_FALSE(*asked) << typed;
        EXPECT_FALSE(fileexists(dir.file("database/showcond.txt")));
    }
}

TEST_F(zhsetmenu, BatchFilteringRunsTheFilesOfTheList)
{
    open();
    ASSERT_TRUE(page->addselfzb("和值", "z_hz", false, {10, 11, 12}));
    const std::string a = dir.file("save/a.zh");
    ASSERT_TRUE(page->savezhfile(a));
    whenvisible<Tf_groupfilter>(forms.f_groupfilter, [a](Tf_groupfilter& d) {
        d.lb_cond->clear();
        d.lb_cond->addItem(QString::fromStdString(a));
        savescreenshot(d, "f_zh_batch");
        click(d.Button2);
    });
    choose(form->b_gl, pm_gl(), "N3");
    EXPECT_EQ(notes.messages.back(), "批量过滤完毕");
    EXPECT_GT(s.zh_result_count, 0);
    EXPECT_TRUE(labelsays(form->l_zhgl_tzresult->text().toStdString(), s.zh_result_count));
}

TEST_F(zhsetmenu, NumberHitTabsSaveLoadAndHint)
{
    open();
    hitrow(false, {2, 4, 6}, {0, 1}, true);
    hitrow(false, {10, 11}, {2});
    hitrow(false, {1}, {1});
    page->showselfcondlist();
    form->showstate();
    form->PageControl2->setCurrentWidget(form->ts_zh_selfcond);
    QApplication::processEvents();
    notes.files = {dir.file("n")};
    click(menu().b_chset_dc);
    EXPECT_EQ(readtextlines(dir.file("n.chs"))->at(0), "02 04 06=0 1 容错");
    notes.files = {dir.file("n.chs")};
    notes.answers = {tanswer::no};
    click(menu().b_chset_dr);
    EXPECT_EQ(form->lb_selfcond->count(), 6);

    QListWidget* list = form->lb_selfcond;
    QTest::mouseMove(list->viewport(), list->visualItemRect(list->item(1)).center());
    QApplication::processEvents();
    EXPECT_EQ(list->toolTip().toStdString(), "当前行:2 总行数:6");
    QTest::mouseMove(list->viewport(), QPoint(5, list->viewport()->height() - 3));
    QApplication::processEvents();
    EXPECT_TRUE(list->toolTip().isEmpty());

    // 所选条件容错 shows the tag at once.
    list->clearSelection();
    list->item(2)->setSelected(true);
    choose(menu().b_selfcond_moreoper, menu().pm_selfcond, "MenuItem14");
    EXPECT_NE(lines(list)[2].find("容错"), std::string::npos);
    EXPECT_EQ(s.selfcond_list[3].tolerance, 1);

    notes.answers = {tanswer::yes};
    click(menu().b_selfcond_clear);
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(s.selfcond_count, 0);
    savescreenshot(*form, "f_zh_selfcondtab");
}

TEST_F(zhsetmenu, PackingATailRowGoesThroughTheGroupEditor)
{
    open();
    hitrow(true, {2, 7}, {1}, true, true);
    page->showwssetlist();
    form->showstate();
    form->PageControl2->setCurrentWidget(form->ts_zh_selfcond_ws);
    form->lb_wsset->item(0)->setSelected(true);
    Tf_tjfz& editor = *form->condforms->f_tjfz;

    whenvisible<Tf_tjfz>(&editor, [](Tf_tjfz& d) { click(d.b_cancel); });
    choose(menu().b_chset_moreoper, menu().pm_chset, "n_chset_seltofz");
    EXPECT_EQ(s.selfcond_ws_count, 1);
    EXPECT_EQ(s.selfzb_count, 0);

    form->lb_wsset->item(0)->setSelected(true);
    whenvisible<Tf_tjfz>(&editor, [](Tf_tjfz& d) {
        EXPECT_EQ(d.lb_tjfz->item(0)->text().toStdString(), "尾号组2,7的命中个数(重复号码不累加) 取值: 1 ");
        d.e_rcfrom->setText("0");
        d.e_rcto->setText("0");
        click(d.rb_retain);
        savescreenshot(d, "f_zh_pack_wsset");
        click(d.b_ok);
    });
    choose(menu().b_chset_moreoper, menu().pm_chset, "n_chset_seltofz");
    EXPECT_EQ(s.selfcond_ws_count, 0);
    EXPECT_EQ(form->lb_wsset->count(), 0);
    ASSERT_EQ(s.selfzb_count, 1);
    EXPECT_EQ(s.selfzb_list[1].code, "combine_cond(in(e_whzh(0,1,2,7),1),0,0)");
    EXPECT_EQ(s.selfzb_list[1].name, "E|0-0,K-{[尾号组2,7的命中个数(重复号码不累加)]}");
    EXPECT_EQ(notes.messages.back(), "已将选中的尾号设置条件打包成条件分组，并转至自定义指标列表中。");
    EXPECT_EQ(form->PageControl2->currentWidget(), form->ts_zh_selfzb);
    EXPECT_EQ(form->lb_selfzb->count(), 1);
}

TEST_F(zhsetmenu, TheNotepadViewWritesTheTableBack)
{
    open();
    hitrow(false, {1, 5}, {1}, true);
    page->showselfcondlist();
    form->showstate();
    click(menu().b_chset_jsb);
    Tf_chset_jsb& d = *menu().f_chset_jsb;
    ASSERT_TRUE(d.isVisible());
    EXPECT_FALSE(d.isModal());
    EXPECT_EQ(d.m_chset->toPlainText().toStdString(), "01 05=1 容错");

    whenvisible<Tf_text>(d.f_text, [](Tf_text& t) {
        t.e_text->setText("3");
        click(t.b_ok);
    });
    click(d.Button6);
    EXPECT_EQ(d.m_chset->toPlainText().toStdString(), "01 05=3");
    // 统一出号个数 drops the blank lines first, also when its dialog is cancelled.
    d.m_chset->setPlainText("01 05=3\n\n");
    whenvisible<Tf_text>(d.f_text, [](Tf_text& t) { t.reject(); });
    click(d.Button6);
    EXPECT_EQ(d.m_chset->toPlainText().toStdString(), "01 05=3");
    click(d.Button3);
    EXPECT_EQ(d.m_chset->toPlainText().toStdString(), "3=01 05");
    click(d.Button3);

    d.m_chset->setPlainText("02 04-06=0 1 容错\n1 2 3");
    click(d.b_ok);
    EXPECT_EQ(notes.messages.back(), "第2行没有=或:作为分隔符");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(s.selfcond_count, 1);
    EXPECT_EQ(s.selfcond_list[1].hits, (std::vector<int32_t>{1}));

    // 保存记事本 drops the blank lines; 载入记事本 replaces the memo by the file.
    d.m_chset->setPlainText("02 04-06=0 1 容错\n\n03:2");
    notes.files = {dir.file("j")};
    click(d.Button1);
    EXPECT_EQ(*readtextlines(dir.file("j.txt")), (std::vector<std::string>{"02 04-06=0 1 容错", "03:2"}));
    // The extension follows the filter chosen: 本软件专用格式 gives ".chs", also to a name holding
    // ".txt" or another extension (the save dialog asks about that name: guinotifier's test).
    for (const char* name : {"k", "k.txt"}) {
        notes.files = {dir.file(name)};
        notes.filterchoices = {1};
        click(d.Button1);
        EXPECT_TRUE(fileexists(dir.file(std::string(name) + ".chs"))) << name;
    }
    for (const int32_t filter : {0, 1}) {
        notes.files = {dir.file("x4.dat")};
        notes.filterchoices = {filter};
        click(d.Button1);
        EXPECT_TRUE(fileexists(dir.file(filter == 0 ? "x4.dat.txt" : "x4.dat.chs")));
    }
    EXPECT_FALSE(fileexists(dir.file("x4.dat")));
    d.m_chset->clear();
    notes.files = {dir.file("j.txt")};
    click(d.Button2);
    savescreenshot(d, "f_chset_jsb");
    // A line the memo would take minutes to lay out leaves it as it is.
    ASSERT_TRUE(savetextlines(dir.file("long.txt"), {std::string(textbox_maxlinechars + 1, '1')}));
    notes.files = {dir.file("long.txt")};
    const std::size_t before = notes.messages.size();
    click(d.Button2);
    ASSERT_EQ(notes.messages.size(), before + 1);
    EXPECT_EQ(notes.messages.back(), "文件" + dir.file("long.txt") + "的第1行超过20000个字符，未载入。");
    EXPECT_EQ(d.m_chset->toPlainText().toStdString(), "02 04-06=0 1 容错\n03:2");
    click(d.b_ok);
    EXPECT_FALSE(d.isVisible());
    ASSERT_EQ(s.selfcond_count, 2);
    EXPECT_EQ(s.selfcond_list[1].hits, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(s.selfcond_list[1].n, 4);
    EXPECT_EQ(form->lb_selfcond->count(), 2);
}

} // namespace
