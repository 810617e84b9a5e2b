// The small shared dialogs: the issue picker, the row choice, the hint box and the
// cold/warm/hot settings, driven through their controls; the issue lists of the indicator
// windows, sized without measuring each issue.
#include "f_coldhotset.h"
#include "f_condchoice.h"
#include "f_groupfilter.h"
#include "f_hint.h"
#include "f_history_param.h"
#include "f_loadsyszb.h"
#include "f_qh.h"
#include "f_searchcond.h"
#include "f_zbps.h"
#include "f_zbpxz.h"
#include "indicators_testing.h"
#include "ziz_issuecombos.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class smalldialogstest : public statetest {
protected:

    void SetUp() override { ensureqtapp(); }
};

TEST_F(smalldialogstest, TheIssuePickerOpensOnTheLatestIssue)
{
    pub.zcount = 3;
    filldraws(pub.workdm, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 2009001);
    pub.workdm.setrecno(2);
    Tf_qh dlg(pub);
    dlg.cb_qh->setEditText("1234");
    const int result = execwith(dlg, [&](QDialog&) {
        EXPECT_EQ(dlg.cb_qh->count(), 3);
        EXPECT_EQ(dlg.cb_qh->itemText(0), "2009001");
        EXPECT_EQ(dlg.cb_qh->currentText(), "2009003");
        EXPECT_TRUE(savescreenshot(dlg, "qh"));
        QTest::mouseClick(dlg.b_ok, Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(pub.workdm.recno(), 2);
    filldraws(pub.workdm, {{1, 2, 3}, {4, 5, 6}}, 2010001);
    execwith(dlg, [&](QDialog&) { EXPECT_EQ(dlg.cb_qh->currentText(), "2010002") << "rebuilt on every showing"; });
}

TEST_F(smalldialogstest, TheRowChoiceKeepsTheLastChoice)
{
    Tf_condchoice dlg;
    EXPECT_EQ(dlg.choice(), 1);
    const int result = execwith(dlg, [&](QDialog&) {
        QTest::mouseClick(dlg.rb_3, Qt::LeftButton);
        QTest::mouseClick(dlg.b_ok, Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    execwith(dlg, [&](QDialog&) {
        EXPECT_TRUE(dlg.rb_3->isChecked());
        EXPECT_TRUE(savescreenshot(dlg, "condchoice"));
    });
    EXPECT_EQ(dlg.choice(), 3);
}

TEST_F(smalldialogstest, TheHintReadsFromItsFirstLine)
{
    Tf_hint dlg;
    EXPECT_EQ(dlg.size(), QSize(460, 204));
    dlg.m_hint->clear();
    for (int i = 0; i < 30; ++i)
        dlg.m_hint->appendPlainText(QString("第%1行").arg(i + 1));
    execwith(dlg, [&](QDialog&) {
        EXPECT_EQ(dlg.m_hint->textCursor().position(), 0);
        EXPECT_FALSE(dlg.m_hint->textCursor().hasSelection());
        EXPECT_TRUE(savescreenshot(dlg, "hint"));
    });
}

TEST_F(smalldialogstest, ColdHotSettingsStartWithTheirDefaults)
{
    Tf_coldhotset dlg;
    EXPECT_EQ(dlg.windowTitle(), "冷热号设置");
    EXPECT_EQ(dlg.e_qsfield->text(), "10");
    EXPECT_EQ(dlg.e_cold->text(), "0");
    EXPECT_EQ(dlg.e_hot->text(), "3");
    const int result = execwith(dlg, [&](QDialog&) {
        EXPECT_TRUE(savescreenshot(dlg, "coldhotset"));
        QTest::mouseClick(dlg.b_cancel, Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST_F(smalldialogstest, TheBatchListLastsAcrossShowings)
{
    Tf_groupfilter dlg(pub);
    notes.files = {"/x/a.zh", "/x/b.zh", "/x/a.zh"};
    const int result = execwith(dlg, [&](QDialog&) {
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(dlg.b_add, Qt::LeftButton);
        QTest::mouseClick(dlg.b_add, Qt::LeftButton); // cancelled: nothing added
        QTest::mouseClick(dlg.b_cancel, Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(dlg.files(), (std::vector<std::string>{"/x/a.zh", "/x/b.zh", "/x/a.zh"}));

    const int second = execwith(dlg, [&](QDialog&) {
        EXPECT_EQ(dlg.lb_cond->count(), 3) << "kept after 返回";
        QTest::mouseClick(dlg.Button1, Qt::LeftButton); // nothing selected: nothing removed
        EXPECT_EQ(dlg.lb_cond->count(), 3);
        dlg.lb_cond->setCurrentRow(1);
        QTest::mouseClick(dlg.Button1, Qt::LeftButton);
        // After the removal nothing is selected; the line now at its place is the current one.
        EXPECT_TRUE(dlg.lb_cond->selectedItems().isEmpty());
        EXPECT_EQ(dlg.lb_cond->currentRow(), 1);
        QTest::mouseClick(dlg.Button1, Qt::LeftButton);
        EXPECT_EQ(dlg.lb_cond->count(), 2) << "nothing chosen: nothing removed";
        EXPECT_TRUE(savescreenshot(dlg, "groupfilter"));
        QTest::mouseClick(dlg.Button2, Qt::LeftButton);
    });
    EXPECT_EQ(second, QDialog::Accepted);
    EXPECT_EQ(dlg.files(), (std::vector<std::string>{"/x/a.zh", "/x/a.zh"}));

    execwith(dlg, [&](QDialog&) {
        QTest::mouseClick(dlg.Button4, Qt::LeftButton);
        QTest::mouseClick(dlg.Button2, Qt::LeftButton);
    });
    EXPECT_TRUE(dlg.files().empty()) << "开始过滤 also with an empty list";
}

// Every issue list of these windows is sized by its minimum contents and lays out its rows at
// one height: a long history costs nothing when the window first shows.
TEST_F(smalldialogstest, EveryIssueListIsSizedWithoutMeasuringItsIssues)
{
    pub.zcount = 3;
    filldraws(pub.workdm, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 2009001);
    Tf_qh qh(pub);
    Tf_history_param history(pub);
    Tf_loadsyszb loadsyszb(pub);
    Tf_zbps zbps(pub, loadsyszb);
    Tf_searchcond searchcond(pub, qh, loadsyszb, zbps);
    Tf_zbpxz zbpxz(pub);
    const std::pair<const char*, const QWidget*> windows[] = {
        {"f_qh", &qh}, {"f_history_param", &history}, {"f_searchcond", &searchcond}, {"f_zbpxz", &zbpxz}};
    for (const auto& [name, window] : windows) {
        const tissuecombos combos = issuecombos(*window);
        EXPECT_GT(combos.found, 0) << name;
        EXPECT_TRUE(combos.measured.isEmpty()) << name << ": " << combos.measured.join(", ").toStdString();
    }
}

} // namespace
