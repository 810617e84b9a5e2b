// The indicator manager clicked offscreen: 开始剖析 into the real analysis window, the user
// list and its group commands through their dialogs, the system tree, the look-up, the
// messages it hears, and the dialogs 辅助输入, 指标操作 and the chooser's 辅助输入.
#include "f_addselfzb.h"
#include "f_fzsr.h"
#include "f_memo.h"
#include "f_zbchoose.h"
#include "f_zbcode.h"
#include "f_zbpx.h"
#include "f_zbpxz.h"
#include "indicators_testing.h"
#include "u_formparts.h"
#include "u_zbpx.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// What the main window does with a change notice: counts it and tells the page.
class tpageshell final : public tselfzbshell {
public:
    Tf_zbpx* page = nullptr;
    int times = 0;
    void selfzbchanged() override
    {
        ++times;
        if (page)
            page->onmessage(1037);
    }
    void selfzbrowadded(int32_t, const std::string&) override {}
    void applychartset() override {}
};

// Runs act on the dialog when the next modal loop starts (a click opens it); closes it
// with Cancel if act left it open.
void whenshown(QDialog& dialog, std::function<void()> act)
{
    QTimer::singleShot(0, &dialog, [&dialog, act] {
        act();
        if (dialog.isVisible())
            dialog.reject();
    });
}

void clicklistline(QListWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

constexpr char badentry[] = "指标名称不能含有空格、制表符或“<<<”，指标公式不能含有“<<<”，请修改后再保存。";

class zbpxform : public statetest {
protected:
    tpageshell shell;
    std::unique_ptr<Tf_zbpxz> zbpxz;
    std::unique_ptr<Tf_fzsr> fzsr;
    std::unique_ptr<Tf_addselfzb> addselfzb;
    std::unique_ptr<Tf_memo> memo;
    std::unique_ptr<Tf_zbpx> page;

    void SetUp() override
    {
        ensureqtapp();
        pub.zcount = 5;
        std::vector<std::vector<int32_t>> draws;
        for (int i = 0; i < 50; ++i)
            draws.push_back({i % 10 + 1, 2, 3, 4, 5});
        filldraws(pub.workdm, draws, 2009001);
        tzbcollect& c = pub.zbcollect;
        c.sysgroups.resize(2);
        c.sysgroups[0].zb_group = "基本指标";
        c.sysgroups[0].add("z_hz", "和值");
        c.sysgroups[0].add("z_kd", "跨度");
        c.sysgroups[1].zb_group = "号码";
        c.sysgroups[1].add("z_num1", "红号一");
        c.syscount = 2;
        c.selfgroups.resize(2);
        c.selfgroups[0].zb_group = "甲";
        c.selfgroups[0].add("z_num1", "首位");
        c.selfgroups[0].add("z_num2", "二位");
        c.selfgroups[0].add("z_num3", "三位");
        c.selfgroups[1].zb_group = "乙";
        c.selfcount = 2;

        zbpxz = std::make_unique<Tf_zbpxz>(pub);
        fzsr = std::make_unique<Tf_fzsr>(pub);
        addselfzb = std::make_unique<Tf_addselfzb>(pub, *fzsr);
        memo = std::make_unique<Tf_memo>();
        page = std::make_unique<Tf_zbpx>(pub, tzbpxdialogs{*zbpxz, *fzsr, *addselfzb, *memo}, shell);
        shell.page = page.get();
        page->resize(900, 600);
        page->show();
        QApplication::processEvents();
    }

    QStringList lines() const
    {
        QStringList out;
        for (int i = 0; i < page->lb_save->count(); ++i)
            out << page->lb_save->item(i)->text();
        return out;
    }

    int selected() const
    {
        const auto items = page->lb_save->selectedItems();
        return items.isEmpty() ? -1 : page->lb_save->row(items.first());
    }
};

TEST_F(zbpxform, StartAnalysisOpensTheWindowOnTheIndicator)
{
    page->e_yyzb->setText(" Z_HZ ");
    page->e_zbmm->setText("和值");
    bool opened = false;
    whenshown(*zbpxz, [&] {
        opened = zbpxz->isVisible();
        EXPECT_EQ(zbpxz->windowTitle(), "和值");
        EXPECT_EQ(zbpxz->statuspanel->text(), "和值的信号图");
        EXPECT_EQ(pub.workdm.recno(), 14);
        EXPECT_EQ(zbpxz->minvalue, 15);
        EXPECT_EQ(zbpxz->maxvalue, 24);
    });
    pub.workdm.setrecno(30);
    clickbutton(page->b_ok);
    EXPECT_TRUE(opened);
    EXPECT_EQ(pub.tofilter_zb, "z_hz");
    EXPECT_EQ(pub.workdm.record(3).fields[23], 3 + 14);
    EXPECT_EQ(pub.workdm.recno(), 30);

    // The boxes are masked to three digits; a blank inside one is refused.
    QTest::keyClicks(page->me_zbqzfrom, "1");
    page->me_zbqzfrom->setCursorPosition(2);
    QTest::keyClicks(page->me_zbqzfrom, "2");
    page->me_zbqzto->setText("9");
    EXPECT_EQ(page->me_zbqzfrom->displayText(), "1 2");
    opened = false;
    whenshown(*zbpxz, [&] { opened = zbpxz->isVisible(); });
    clickbutton(page->b_ok);
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"'1 2' 不是有效的整数值"});
}

TEST_F(zbpxform, HandWrittenSourceAndTheUserList)
{
    ASSERT_EQ(page->cb_fz->count(), 2);
    EXPECT_EQ(lines(), (QStringList{"首位    z_num1", "二位    z_num2", "三位    z_num3"}));
    EXPECT_EQ(selected(), 0);

    clickbutton(page->rb_selfzb);
    EXPECT_EQ(page->e_zbmm->text(), "自定义指标");
    EXPECT_TRUE(page->e_selfzb->isEnabled());
    EXPECT_TRUE(page->b_fzsr->isEnabled());
    EXPECT_FALSE(page->e_yyzb->isEnabled());
    whenshown(*fzsr, [&] {
        fzsr->e_fzsr->setText("Z_HZ % 3");
        clickbutton(fzsr->b_ok);
    });
    clickbutton(page->b_fzsr);
    EXPECT_EQ(page->e_selfzb->text(), "z_hz%3");

    page->me_zbqzto->setText("9");
    clicklistline(page->lb_save, 1);
    EXPECT_TRUE(page->rb_yyzb->isChecked()) << "clicking the list takes an existing indicator";
    EXPECT_FALSE(page->e_selfzb->isEnabled());
    EXPECT_EQ(page->e_yyzb->text(), "z_num2");
    EXPECT_EQ(page->e_zbmm->text(), "二位");
    EXPECT_EQ(page->me_zbqzto->text(), "");
    EXPECT_TRUE(savescreenshot(*page, "zbpx_selfzb"));

    page->cb_fz->setCurrentIndex(1);
    EXPECT_EQ(page->lb_save->count(), 0);
    QTest::mouseClick(page->lb_save->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(notes.messages, std::vector<std::string>{"请在列表框中单击你要输入的内容"});
}

// A line chosen with the keys is taken as a clicked one: the user list's indicator, and in
// 辅助输入 every operator line the arrows move to.
TEST_F(zbpxform, TheListsTakeALineChosenWithTheKeys)
{
    page->lb_save->setFocus();
    QTest::keyClick(page->lb_save, Qt::Key_Down);
    EXPECT_TRUE(page->rb_yyzb->isChecked());
    EXPECT_EQ(page->e_yyzb->text(), "z_num2");
    QTest::keyClick(page->lb_save, Qt::Key_End);
    EXPECT_EQ(page->e_yyzb->text(), "z_num3");
    EXPECT_EQ(page->e_zbmm->text(), "三位");

    QString typed, expected;
    whenshown(*fzsr, [&] {
        QApplication::setActiveWindow(fzsr.get());
        fzsr->lb_computor->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(fzsr->e_fzsr->text(), "") << "the focus alone appends nothing";
        QTest::keyClick(fzsr->lb_computor, Qt::Key_Down);
        QTest::keyClick(fzsr->lb_computor, Qt::Key_Down);
        for (int row : {0, 1})
            expected += q(zbpxoperatortoken(fzsr->lb_computor->item(row)->text().toStdString()));
        typed = fzsr->e_fzsr->text();
        savescreenshot(*fzsr, "f_fzsr_keys");
    });
    clickbutton(page->rb_selfzb);
    clickbutton(page->b_fzsr);
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(typed, expected);
}

TEST_F(zbpxform, AddModifyAndDeleteThroughTheirDialogs)
{
    whenshown(*addselfzb, [&] {
        EXPECT_EQ(addselfzb->windowTitle(), "添加自定义指标");
        EXPECT_EQ(addselfzb->Edit1->text(), "");
        addselfzb->Edit1->setText("(z_hz");
        clickbutton(addselfzb->b_ok);
        EXPECT_TRUE(addselfzb->isVisible());
        EXPECT_EQ(notes.messages, std::vector<std::string>{"\"(\"与\")\"不匹配"});
        addselfzb->Edit1->setText("z_hz % 3");
        for (const char* name : {"和 值", "和\t值", "和值<<<坏"}) {
            notes.messages.clear();
            addselfzb->Edit2->setText(name);
            clickbutton(addselfzb->b_ok);
            EXPECT_TRUE(addselfzb->isVisible()) << name;
            EXPECT_EQ(notes.messages, std::vector<std::string>{badentry}) << name;
        }
        addselfzb->Edit2->setText("  ");
        clickbutton(addselfzb->b_ok);
    });
    clickbutton(page->b_add);
    EXPECT_EQ(shell.times, 1);
    ASSERT_EQ(page->lb_save->count(), 4);
    EXPECT_EQ(lines().last(), "z_hz%3    z_hz%3");
    EXPECT_EQ(selected(), 3);

    whenshown(*addselfzb, [&] {
        EXPECT_EQ(addselfzb->windowTitle(), "修改自定义指标");
        EXPECT_EQ(addselfzb->Edit1->text(), "z_num2");
        EXPECT_EQ(addselfzb->Edit2->text(), "二位");
        addselfzb->Edit2->setText("第 二");
        clickbutton(addselfzb->b_ok);
        EXPECT_TRUE(addselfzb->isVisible()) << "a blank inside the name";
        addselfzb->Edit2->setText("第二 ");
        clickbutton(addselfzb->b_ok);
    });
    page->lb_save->setCurrentRow(1);
    clickbutton(page->b_modify);
    EXPECT_EQ(lines()[1], "第二    z_num2");
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(shell.times, 2);

    notes.messages.clear();
    page->lb_save->clearSelection();
    clickbutton(page->b_modify);
    clickbutton(page->b_delete);
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"请先在列表中点击你要修改的指标，再点击修改按钮。",
                                                        "请先在列表中点击你要删除的指标，再点击删除按钮。"}));
    page->lb_save->setCurrentRow(3);
    clickbutton(page->b_delete);
    EXPECT_EQ(selected(), 2) << "deleting the last selects the one before";
    page->lb_save->setCurrentRow(0);
    clickbutton(page->b_delete);
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(lines(), (QStringList{"第二    z_num2", "三位    z_num3"}));
    EXPECT_EQ(shell.times, 4);
}

TEST_F(zbpxform, SimpleEditAndGroupEditThroughTheMemo)
{
    whenshown(*memo, [&] {
        EXPECT_EQ(memo->m_content->toPlainText(), "首位    z_num1\n二位    z_num2\n三位    z_num3");
        EXPECT_TRUE(savescreenshot(*memo, "zbpx_memo"));
        memo->m_content->setPlainText("z_kd\n尾<<<和    z_hw");
        whenvisible<Tf_memo>(memo.get(), [&](Tf_memo& again) {
            EXPECT_EQ(again.m_content->toPlainText(), "z_kd\n尾<<<和    z_hw") << "the refused text comes back";
            EXPECT_EQ(lines().size(), 3) << "the group is as it was";
            again.m_content->setPlainText("z_kd\n\n");
            clickbutton(again.b_ok);
        });
        clickbutton(memo->b_ok);
    });
    clickbutton(page->b_simplemodify);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"第2行：" + std::string(badentry)});
    EXPECT_EQ(lines(), QStringList{"z_kd    z_kd"});
    EXPECT_EQ(shell.times, 1);

    page->cb_fz->setCurrentIndex(1);
    whenshown(*memo, [&] {
        EXPECT_EQ(memo->m_content->toPlainText(), "甲\n乙");
        memo->m_content->setPlainText("丙\n乙\n甲");
        clickbutton(memo->b_ok);
    });
    clickbutton(page->b_editfz);
    EXPECT_EQ(shell.times, 2);
    ASSERT_EQ(page->cb_fz->count(), 3);
    EXPECT_EQ(page->cb_fz->itemText(0), "丙");
    EXPECT_EQ(page->cb_fz->currentIndex(), 1) << "the position stays selected";
    page->cb_fz->setCurrentIndex(2);
    EXPECT_EQ(lines(), QStringList{"z_kd    z_kd"}) << "甲 kept its entry";
}

TEST_F(zbpxform, SystemTreeAndLookUp)
{
    clickbutton(page->rb_selfzb);
    page->pg_zbcollect->tabBar()->setCurrentIndex(1);
    ASSERT_EQ(page->tv_syszb->topLevelItemCount(), 2);
    EXPECT_EQ(page->tv_syszb->currentItem(), page->tv_syszb->topLevelItem(0)->child(0));
    EXPECT_EQ(page->tv_syszb->currentItem()->text(0), "和值    z_hz");
    EXPECT_EQ(page->e_yyzb->text(), "z_hz");
    EXPECT_EQ(page->e_zbmm->text(), "和值");
    page->tv_syszb->expandAll();
    QApplication::processEvents();
    const QTreeWidgetItem* kd = page->tv_syszb->topLevelItem(0)->child(1);
    QTest::mouseClick(page->tv_syszb->viewport(), Qt::LeftButton, {},
                      page->tv_syszb->visualItemRect(kd).center());
    EXPECT_EQ(page->e_yyzb->text(), "z_kd");
    EXPECT_EQ(page->e_zbmm->text(), "跨度");
    EXPECT_TRUE(page->rb_selfzb->isChecked()) << "the source choice stays";
    EXPECT_TRUE(savescreenshot(*page, "zbpx_syszb"));

    page->pg_zbcollect->tabBar()->setCurrentIndex(2);
    QTest::keyClicks(page->e_js_zbcode, "z_hz");
    clickbutton(page->b_js);
    EXPECT_EQ(page->m_js_result->toPlainText(), "指标所在分组：基本指标\n指标名称：和值\n指标代码：z_hz");
    EXPECT_EQ(page->m_js_result->textCursor().position(), 0);
    clickbutton(page->rb_js_zbcaption);
    page->e_js_zbcaption->setText("没有");
    clickbutton(page->b_js);
    EXPECT_EQ(page->m_js_result->toPlainText(), "未检索到相关指标信息！");
    EXPECT_TRUE(savescreenshot(*page, "zbpx_zbjs"));
}

TEST_F(zbpxform, MessagesRefillOnlyTheActiveTab)
{
    pub.zbcollect.selfgroups[0].zb_group = "改名";
    page->onmessage(1036);
    EXPECT_EQ(page->cb_fz->itemText(0), "甲");
    page->onmessage(1037);
    EXPECT_EQ(page->cb_fz->itemText(0), "改名");

    page->pg_zbcollect->setCurrentWidget(page->ts_syszb);
    pub.zbcollect.selfgroups[0].zb_group = "再改";
    pub.zbcollect.sysgroups[0].zb_group = "新组";
    page->onmessage(1037);
    EXPECT_EQ(page->cb_fz->itemText(0), "改名");
    EXPECT_EQ(page->tv_syszb->topLevelItem(0)->text(0), "基本指标");
    page->onmessage(1035);
    EXPECT_EQ(page->tv_syszb->topLevelItem(0)->text(0), "基本指标") << "WM_USER+11 does nothing";
    page->onmessage(1036);
    EXPECT_EQ(page->tv_syszb->topLevelItem(0)->text(0), "新组");
}

TEST_F(zbpxform, FormulaAssistantAppendsTokensAndCodes)
{
    Tf_fzsr& dlg = *fzsr;
    dlg.e_fzsr->setText("left over");
    const int result = execwith(dlg, [&](QDialog&) {
        EXPECT_EQ(dlg.e_fzsr->text(), "") << "cleared on showing";
        ASSERT_EQ(dlg.lb_computor->count(), 42);
        EXPECT_EQ(dlg.lb_computor->item(0)->text(), QString("+") + QString(17, ' ') + "加");
        dlg.tv_zbzs->expandAll();
        QApplication::processEvents();
        clicklistline(dlg.lb_computor, 27);
        EXPECT_EQ(dlg.e_fzsr->text(), "ylz_limit");
        ASSERT_EQ(dlg.tv_zbzs->topLevelItemCount(), 2) << "system groups only";
        dlg.tv_zbzs->setCurrentItem(dlg.tv_zbzs->topLevelItem(0)->child(1));
        EXPECT_EQ(dlg.e_fzsr->text(), "ylz_limitz_kd");
        EXPECT_EQ(dlg.e_fzsr->cursorPosition(), dlg.e_fzsr->text().size());
        EXPECT_TRUE(savescreenshot(dlg, "fzsr"));
        dlg.e_fzsr->setText("Z_HZ + ylz(Z_KD)");
        clickbutton(dlg.b_ok);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dlg.e_fzsr->text(), "z_hz+ylz(z_kd)");
}

TEST_F(zbpxform, IndicatorCodeDialogCopiesTheCode)
{
    Tf_zbcode dlg(pub);
    dlg.e_zb_code->setText("  z_hz%3 ");
    dlg.e_zb_name->setText("和值除三");
    dlg.cb_fz->addItems({"甲", "乙"});
    const int result = execwith(dlg, [&](QDialog&) {
        EXPECT_TRUE(savescreenshot(dlg, "zbcode"));
        clickbutton(dlg.b_copy);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(QApplication::clipboard()->text(), "z_hz%3");
    EXPECT_EQ(notes.messages, std::vector<std::string>{"已复制到剪贴板。"});
    EXPECT_EQ(execwith(dlg, [&](QDialog&) { clickbutton(dlg.b_save); }), QDialog::Accepted);

    notes.messages.clear();
    dlg.e_zb_name->setText("和值 除三");
    EXPECT_EQ(execwith(dlg, [&](QDialog&) {
                  clickbutton(dlg.b_save);
                  EXPECT_TRUE(dlg.isVisible()) << "a name the collection file cannot hold";
              }),
              QDialog::Rejected);
    EXPECT_EQ(notes.messages, std::vector<std::string>{badentry});
}

TEST_F(zbpxform, ChooserTakesTheAssistantsFormula)
{
    Tf_zbchoose chooser(pub);
    EXPECT_TRUE(chooser.b_fzsr->isHidden());
    chooser.setfzsr(fzsr.get());
    EXPECT_FALSE(chooser.b_fzsr->isHidden());
    const int result = execwith(chooser, [&](QDialog&) {
        whenshown(*fzsr, [&] {
            fzsr->e_fzsr->setText("Z_KD * 2");
            clickbutton(fzsr->b_ok);
        });
        clickbutton(chooser.b_fzsr);
        EXPECT_EQ(chooser.e_zbcode->text(), "z_kd*2");
        EXPECT_EQ(chooser.e_zbname->text(), "z_kd*2");
        clickbutton(chooser.b_ok);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(chooser.e_zbcode->text(), "z_kd*2");
}

} // namespace
