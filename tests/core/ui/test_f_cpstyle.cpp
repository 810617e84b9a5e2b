// The kind dialog driven through its real controls.
#include "f_cpstyle.h"
#include "u_cpstyle.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

// The dialog on the default kind table, kind 2 current, shown without a modal loop.
class f_cpstyletest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    std::unique_ptr<Tf_cpstyle> dlg;

    void SetUp() override
    {
        ensureqtapp();
        ASSERT_TRUE(loadcpstyles(pub));
        pub.cpstylelist[7].cpname = "七星彩";
        pub.cpstylelist[7].hasspec = 0;
        pub.cpstylelist[7].ltorsz = 0;
        pub.cur_cpindex = 2;
        dlg = std::make_unique<Tf_cpstyle>(pub);
        dlg->show();
    }
    // Byte at of kind n's record in the file.
    int filebyte(int n, int at) { return static_cast<unsigned char>(folder.read(cpstyle_file).at(n * cpstyle_recsize + at)); }
};

TEST_F(f_cpstyletest, ShowingNamesTheKindsAndSelectsTheCurrentOne)
{
    EXPECT_EQ(dlg->windowTitle(), "彩种");
    EXPECT_EQ(dlg->rb[0]->text(), "自定义彩种0");
    EXPECT_EQ(dlg->rb[7]->text(), "七星彩");
    EXPECT_TRUE(dlg->rb[2]->isChecked());
    EXPECT_EQ(dlg->e_cpmm->text(), "自定义彩种2");
    EXPECT_EQ(dlg->combo_zh_to->currentText(), "33");
    EXPECT_EQ(dlg->combo_zh_from->count(), 50); // 0..49
    EXPECT_TRUE(dlg->cb_hasspec->isChecked());
    EXPECT_TRUE(dlg->combo_fhgs->isEnabled());
}

TEST_F(f_cpstyletest, SelectingAKindFillsTheBoxesAndMakesItCurrent)
{
    QTest::mouseClick(dlg->rb[7], Qt::LeftButton);
    EXPECT_EQ(pub.cur_cpindex, 7);
    EXPECT_EQ(dlg->e_cpmm->text(), "七星彩");
    EXPECT_FALSE(dlg->cb_hasspec->isChecked());
    for (QComboBox* box : {dlg->combo_fhgs, dlg->combo_spec_from, dlg->combo_spec_to})
        EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(dlg->combo_ltorsz->currentText(), "数字型");
}

// 取消 and the close box end the dialog as 确定 does: the kind selected stays current. Esc
// closes no dialog.
TEST_F(f_cpstyletest, EveryWayOutKeepsTheSelectedKind)
{
    const std::pair<const char*, std::function<void(Tf_cpstyle&)>> ways[] = {
        {"取消", [](Tf_cpstyle& d) { QTest::mouseClick(d.Button3, Qt::LeftButton); }},
        {"Esc, then the close box",
         [](Tf_cpstyle& d) {
             QTest::keyClick(&d, Qt::Key_Escape);
             EXPECT_TRUE(d.isVisible());
             d.close();
         }},
        {"close box", [](Tf_cpstyle& d) { d.close(); }},
    };
    for (const auto& [way, leave] : ways) {
        pub.cur_cpindex = 2;
        dlg->show();
        QTest::mouseClick(dlg->rb[5], Qt::LeftButton);
        EXPECT_EQ(pub.cur_cpindex, 5) << way;
        leave(*dlg);
        EXPECT_EQ(dlg->result(), QDialog::Accepted) << way;
        EXPECT_FALSE(dlg->isVisible()) << way;
        EXPECT_EQ(pub.cur_cpindex, 5) << way;
    }
}

TEST_F(f_cpstyletest, OkKeepsTheSelectedKind)
{
    QTest::mouseClick(dlg->rb[5], Qt::LeftButton);
    dlg->b_ok->click();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(pub.cur_cpindex, 5);
}

TEST_F(f_cpstyletest, UntickedSpecialNumbersAreStoredAsNone)
{
    QTest::mouseClick(dlg->cb_hasspec, Qt::LeftButton);
    EXPECT_FALSE(dlg->combo_fhgs->isEnabled());
    EXPECT_EQ(dlg->combo_fhgs->currentText(), "1");
    dlg->Button1->click();
    EXPECT_EQ(pub.cpstylelist[2].hasspec, 0);
    EXPECT_EQ(pub.cpstylelist[2].fhgs, 0);
    EXPECT_EQ(filebyte(2, 58), 0);
    EXPECT_EQ(filebyte(2, 55), 0);
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(f_cpstyletest, StoringTypedValuesAndTheStartKind)
{
    dlg->e_cpmm->setText("ziZIz");
    dlg->combo_zhgs->setEditText("10");
    dlg->combo_zh_from->setEditText("1");
    dlg->combo_zh_to->setEditText("10");
    QTest::mouseClick(dlg->cb_hasspec, Qt::LeftButton);
    dlg->combo_ltorsz->setCurrentText("数字型");
    QTest::mouseClick(dlg->cb_run, Qt::LeftButton);
    dlg->Button1->click();
    const tcpstyle& cp = pub.cpstylelist[2];
    EXPECT_EQ(cp.cpname, "ziZIz");
    EXPECT_EQ(cp.zhgs, 10);
    EXPECT_EQ(cp.zh_to, 10);
    EXPECT_EQ(cp.ltorsz, 0);
    EXPECT_EQ(pub.defcpindex, 2);
    EXPECT_EQ(dlg->rb[2]->text(), "ziZIz");
    EXPECT_EQ(filebyte(0, 0), 2); // the start-up kind in every record
    EXPECT_EQ(filebyte(20, 0), 2);
}

TEST_F(f_cpstyletest, ABoxThatIsNoNumberChangesNothing)
{
    const std::string before = folder.read(cpstyle_file);
    dlg->e_cpmm->setText("新名字");
    dlg->combo_zh_to->setEditText("3x");
    dlg->Button1->click();
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("3x"), std::string::npos) << notes.messages[0];
    EXPECT_EQ(pub.cpstylelist[2].cpname, "自定义彩种2");
    EXPECT_EQ(dlg->rb[2]->text(), "自定义彩种2");
    EXPECT_EQ(folder.read(cpstyle_file), before);
}

TEST_F(f_cpstyletest, ALongNameIsWrittenCut)
{
    const QString name = QString(30, QChar(0x6C49)); // 60 GBK bytes
    dlg->e_cpmm->setText(name);
    dlg->Button1->click();
    EXPECT_EQ(dlg->rb[2]->text(), name);
    EXPECT_EQ(filebyte(2, 1), 50);
}

} // namespace
