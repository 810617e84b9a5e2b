// The layout designer, the matrix editor and the layout save choice as a user drives them.
#include "f_hns_save.h"
#include "f_jzset.h"
#include "f_selfhns.h"

#include "u_public.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using strings = std::vector<std::string>;

class selfhnstest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    std::unique_ptr<Tf_selfhns> dlg;

    void SetUp() override
    {
        ensureqtapp();
        dlg = std::make_unique<Tf_selfhns>(pub);
        dlg->show();
        QApplication::processEvents();
    }
    void type(const char* caption) { dlg->ComboBox1->setCurrentIndex(dlg->ComboBox1->findText(caption)); }
    void clicknumber(int k) { QTest::mouseClick(dlg->numlabels[std::size_t(k - 1)], Qt::LeftButton); }
};

TEST_F(selfhnstest, NineByFourClickedDownFromFortyIsSaved)
{
    type("9X4");
    dlg->b_save->click();
    EXPECT_EQ(notes.messages, (strings{"请先将行列式设计完，再保存."}));
    for (int k = 40; k >= 5; --k)
        clicknumber(k);
    EXPECT_EQ(dlg->slotlabels[35]->text(), "5");
    EXPECT_TRUE(savescreenshot(*dlg, "selfhns_9x4"));
    notes.files.push_back(folder.file("mine"));
    dlg->b_save->click();
    EXPECT_EQ(folder.read("mine.hls"), "40  39  38  37  36  35  34  33  32  31  \r\n30  29  28  27  26  25  24  23  22  21  \r\n"
                                       "20  19  18  17  16  15  14  13  12  11  \r\n10  09  08  07  06  05  \r\n");
    dlg->Button2->click();
    EXPECT_EQ(folder.read("database/selfhls2.hls"), folder.read("mine.hls"));
    EXPECT_TRUE(dlg->isVisible()) << "the custom layouts keep the dialog open";
    dlg->b_apply->click();
    EXPECT_EQ(folder.read("temppadnote.hls"), folder.read("mine.hls"));
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(selfhnstest, TypesUndoAndPlacedNumbers)
{
    type("5X7");
    EXPECT_EQ(dlg->Panel2->size(), QSize(174, 244));
    EXPECT_EQ(dlg->Panel1->size(), QSize(349, 139));
    EXPECT_TRUE(dlg->slotlabels[34]->isVisibleTo(dlg.get()));
    EXPECT_FALSE(dlg->slotlabels[35]->isVisibleTo(dlg.get()));
    EXPECT_EQ(dlg->slotlabels[5]->pos(), QPoint(2, 37)) << "slot 6 opens the second row";

    dlg->b_cancel->click(); // nothing placed: nothing happens
    for (int k : {3, 1, 2})
        clicknumber(k);
    clicknumber(1);
    EXPECT_EQ(dlg->layout().nextslot(), 4);
    dlg->b_cancel->click();
    EXPECT_EQ(dlg->slotlabels[2]->text(), "");
    EXPECT_FALSE(dlg->layout().placed(2));
    dlg->b_apply->click();
    EXPECT_EQ(notes.messages, (strings{"请先将行列式设计完，再应用."}));
    type("6X6");
    EXPECT_EQ(dlg->layout().nextslot(), 1) << "a new type starts afresh";
}

TEST(jzsetdialog, FourByThreeShowsTwelveBoxes)
{
    ensureqtapp();
    Tf_jzset dlg;
    tjzboxes ed;
    ed.name = "四乘三";
    ed.cols = 4;
    ed.rows = 3;
    ed.boxes.fill("5");
    dlg.setboxes(ed);
    dlg.show();
    QApplication::processEvents();
    EXPECT_EQ(dlg.Panel->size(), QSize(234, 99));
    int shown = 0, empty = 0;
    for (QComboBox* box : dlg.jzboxes) {
        shown += box->isVisible();
        empty += box->currentText() == "空";
    }
    EXPECT_EQ(shown, 12);
    EXPECT_EQ(empty, 88);
    EXPECT_EQ(dlg.jzboxes[3 * 10 + 2]->pos(), QPoint(182, 72));
    EXPECT_EQ(dlg.height(), dlg.gb_jzset->geometry().bottom() + 1 + 20);
    EXPECT_TRUE(savescreenshot(dlg, "jzset_4x3"));
    QTest::mouseClick(dlg.b_reset, Qt::LeftButton);
    EXPECT_EQ(dlg.boxes().boxes[0], "空");
    EXPECT_EQ(dlg.boxes().name, "四乘三");
}

TEST(hnssavedialog, OpensOnTheFirstBuiltInLayout)
{
    ensureqtapp();
    Tf_hns_save dlg;
    dlg.rb_3->setChecked(true);
    dlg.cb_sort->setCurrentIndex(4);
    dlg.show();
    QApplication::processEvents();
    EXPECT_TRUE(dlg.rb_1->isChecked());
    EXPECT_EQ(dlg.cb_sort->currentText(), "内置行列式一");
    EXPECT_EQ(dlg.cb_sort->count(), 10);
    EXPECT_EQ(dlg.cb_sort->itemText(9), "内置行列式十");
    EXPECT_TRUE(savescreenshot(dlg, "hns_save"));
}

} // namespace
