// The draw-entry dialogs driven through their real controls.
#include "f_addsj.h"
#include "f_checkreward.h"
#include "f_xgzh.h"
#include "u_cpstyle.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace {

QColor colourof(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

// The tile dialog on a 6+1 kind (main 1..33, special 1..16), shown without a modal loop.
class addsjtest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    std::unique_ptr<Tf_addsj> dlg;

    void SetUp() override
    {
        ensureqtapp();
        usekind(pub, defaultcpstyle(0));
        pub.basedm.setfilename(folder.file("database/basedata0.rec"));
        dlg = std::make_unique<Tf_addsj>(pub);
        dlg->show();
    }
    QLabel* tile(int v) { return dlg->findChild<QLabel*>(QString("tile%1").arg(v)); }
    QLabel* box(int i) { return dlg->findChild<QLabel*>(QString("box%1").arg(i)); }
    void click(std::initializer_list<int> numbers)
    {
        for (int v : numbers)
            QTest::mouseClick(tile(v), Qt::LeftButton);
    }
    QStringList boxes()
    {
        QStringList texts;
        for (int i = 1; i <= 7; ++i)
            texts << box(i)->text();
        return texts;
    }
    void typeissue(const QString& issue)
    {
        auto* e = dlg->findChild<QLineEdit*>("e_qs");
        e->clear();
        e->home(false);
        QTest::keyClicks(e, issue);
    }
    void pressadd() { QTest::mouseClick(dlg->findChild<QPushButton*>("b_add"), Qt::LeftButton); }
};

TEST_F(addsjtest, ClickedTilesShowAscendingInTheBoxes)
{
    EXPECT_EQ(dlg->windowTitle(), "添加开奖数据");
    ASSERT_TRUE(tile(40)->isVisible());
    EXPECT_EQ(tile(11)->pos(), QPoint(2, 37)) << "4 rows of 10 at 35 px";
    EXPECT_EQ(dlg->findChild<QWidget*>("Panel1")->size(), QSize(349, 139));
    EXPECT_FALSE(box(8)->isVisible());

    click({7, 3, 33});
    EXPECT_EQ(boxes(), (QStringList{"03", "07", "33", "", "", "", ""}));
    EXPECT_EQ(colourof(tile(7)), QColor(227, 28, 199));
    click({1, 2, 4});
    click({12});
    EXPECT_EQ(boxes(), (QStringList{"01", "02", "03", "04", "07", "33", "12"}));
    click({5});
    EXPECT_EQ(boxes().join(","), "01,02,03,04,07,33,12") << "all boxes filled: further clicks change nothing";
    EXPECT_EQ(colourof(tile(5)), QColor(53, 191, 202));

    QTest::mouseClick(dlg->findChild<QPushButton*>("b_reset"), Qt::LeftButton);
    EXPECT_EQ(boxes(), (QStringList{"", "", "", "", "", "", ""}));
    EXPECT_EQ(colourof(tile(7)), QColor(53, 191, 202));
}

TEST_F(addsjtest, ATileAboveTheRangeKeepsItsColour)
{
    QTest::mouseMove(tile(34));
    const QColor before = colourof(tile(34));
    click({34});
    EXPECT_EQ(colourof(tile(34)), before);
    EXPECT_EQ(box(1)->text(), "");
}

TEST_F(addsjtest, TheMouseColourFollowsTheMouseOverUnselectedTiles)
{
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(tile(9), &enter);
    EXPECT_EQ(colourof(tile(9)), QColor(2, 253, 108));
    QApplication::sendEvent(tile(9), &leave);
    EXPECT_EQ(colourof(tile(9)), QColor(53, 191, 202));
    click({9});
    QApplication::sendEvent(tile(9), &enter);
    EXPECT_EQ(colourof(tile(9)), QColor(227, 28, 199)) << "a selected tile keeps its colour";
}

TEST_F(addsjtest, AddChecksTheIssueAndTheNumbersThenRefusesASecondDraw)
{
    typeissue("200900");
    click({1, 2, 3, 4, 5, 6, 7});
    pressadd();
    EXPECT_EQ(notes.messages.back(), "期数必须是七位比如2009001");
    EXPECT_TRUE(dlg->isVisible());

    QTest::mouseClick(dlg->findChild<QPushButton*>("b_reset"), Qt::LeftButton);
    typeissue("2009001");
    click({1, 2, 3});
    pressadd();
    EXPECT_EQ(notes.messages.back(), "本彩票中，添加的开奖数据不能少于7个");
    EXPECT_EQ(pub.basedm.recordcount(), 0);

    click({4, 5, 6, 7});
    pressadd();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_FALSE(dlg->isVisible());
    ASSERT_EQ(pub.basedm.recordcount(), 1);
    EXPECT_EQ(pub.basedm.record(1).fields[0], 2009001);
    EXPECT_EQ(pub.basedm.record(1).fields[7], 7);
    EXPECT_EQ(folder.read("database/basedata0.rec").size(), sizeof(tdraw_rec));

    const std::size_t said = notes.messages.size();
    dlg->show();
    EXPECT_EQ(box(1)->text(), "") << "showing again starts afresh";
    typeissue("2009001");
    click({8, 9, 10, 11, 12, 13, 14});
    pressadd();
    ASSERT_EQ(notes.messages.size(), said + 1);
    EXPECT_EQ(notes.messages.back(), "数据库中已经存在此期的记录");
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(pub.basedm.recordcount(), 1);
    EXPECT_EQ(pub.basedm.record(1).fields[1], 1);
}

TEST_F(addsjtest, BoxesFollowTheKindWhenShownAgain)
{
    dlg->hide();
    pub.cpstylelist[0] = {"ziZIz", 10, 1, 10, 0, 0, 0, 0, 0, "", ""};
    setcurcpvalues(pub);
    dlg->show();
    EXPECT_TRUE(box(10)->isVisible());
    EXPECT_FALSE(box(11)->isVisible());
    click({10, 11});
    EXPECT_EQ(box(1)->text(), "10");
    EXPECT_EQ(box(2)->text(), "") << "11 is above the kind's range";
}

TEST(xgzhtest, FocusGoesToTheFirstVisibleBoxAndOkReadsTheBoxes)
{
    ensureqtapp();
    Tf_xgzh dlg;
    dlg.setnumbers(3, 1, "红号", "蓝号");
    EXPECT_EQ(dlg.e_zh->inputMask(), "00-00-00;_");
    EXPECT_EQ(dlg.l_spec->text(), "蓝号");
    dlg.e_qs->hide();
    dlg.l_qs->hide();
    dlg.e_zh->setText("01-02-03");
    QTimer::singleShot(0, &dlg, [&] {
        EXPECT_EQ(dlg.focusWidget(), dlg.e_zh);
        QTest::mouseClick(dlg.b_ok, Qt::LeftButton);
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(dlg.e_zh->text(), "01-02-03");
}

TEST(checkrewardtest, AnIssueOfTheWorkingSetFillsTheNumbers)
{
    ensureqtapp();
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    pub.zcount = 3;
    pub.fcount = 1;
    for (int32_t issue : {2009001, 2009002}) {
        pub.workdm.append();
        pub.workdm.setfield(0, issue);
        for (int i = 1; i <= 4; ++i)
            pub.workdm.setfield(i, i + issue % 10);
    }
    Tf_checkreward dlg(pub);
    dlg.e_zh->setText("old");
    dlg.show();
    EXPECT_EQ(dlg.e_zh->text(), "") << "showing empties the boxes";
    dlg.e_zh->setText("old");
    dlg.me_qs->home(false);
    QTest::keyClicks(dlg.me_qs, "2009009");
    EXPECT_EQ(dlg.e_zh->text(), "old");
    dlg.me_qs->clear();
    dlg.me_qs->home(false);
    QTest::keyClicks(dlg.me_qs, "2009002");
    EXPECT_EQ(dlg.e_zh->text(), "03-04-05");
    EXPECT_EQ(dlg.e_spec->text(), "06");
}

} // namespace
