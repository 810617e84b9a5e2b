// The statistics page through its controls: positions, range, 开始查询, header presses,
// 查找组号 with the real one-line dialog, and the change messages.
#include "f_edit.h"
#include "f_tjq.h"
#include "u_tjqmodel.h"

#include "u_public.h"
#include "ziz_gridshown.h"
#include "ziz_issuecombos.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class ftjqtest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    std::unique_ptr<Tf_tjq> page;

    void SetUp() override
    {
        ensureqtapp();
        usekind(pub, {"ziZIz", 10, 1, 10, 0, 0, 0, 0, 1, "", ""});
        pub.zcount = 10;
        filldraws(pub.workdm, {{1, 2}, {3, 4}, {1, 2}, {1, 2}, {5, 6}, {1, 2}, {2, 1}, {9, 10}}, 2024001);
        page = std::make_unique<Tf_tjq>(pub);
        page->resize(1150, 600);
        page->show();
        QApplication::processEvents();
        pub.curdatainfo().str_playway_site = "123456789a";
        page->wm_playwaychanged();
        page->wm_datachanged();
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Ticks exactly the given positions (1..10) by clicking their boxes.
    void tick(std::initializer_list<int> positions)
    {
        for (QCheckBox* b : page->cb)
            if (b->isChecked())
                click(b);
        for (int p : positions)
            click(page->cb[static_cast<std::size_t>(p - 1)]);
    }
    int rows() const { return page->model->rowCount(); }
    QString cell(int row, int col) const { return page->model->index(row, col).data().toString(); }
    void pressheader(int col, Qt::MouseButton button = Qt::LeftButton)
    {
        QHeaderView* h = page->sg_yltj->horizontalHeader();
        QTest::mousePress(h->viewport(), button, {}, QPoint(h->sectionViewportPosition(col) + 5, h->height() / 2));
        QTest::mouseRelease(h->viewport(), button, {}, QPoint(h->sectionViewportPosition(col) + 5, h->height() / 2));
    }
    // Acts on the modal dialog once its loop runs.
    void whenshown(QDialog* dialog, std::function<void()> act)
    {
        QTimer::singleShot(0, dialog, [dialog, act] {
            act();
            if (dialog->isVisible())
                dialog->reject();
        });
    }
};

// The range's issue lists are sized by their minimum contents, not by measuring each issue.
TEST_F(ftjqtest, TheIssueListsAreSizedWithoutMeasuringTheirIssues)
{
    const tissuecombos combos = issuecombos(*page);
    EXPECT_EQ(combos.found, 2);
    EXPECT_TRUE(combos.measured.isEmpty()) << combos.measured.join(", ").toStdString();
}

TEST_F(ftjqtest, ThePlayWayAndTheDataSetTheControls)
{
    EXPECT_EQ(page->cb[0]->text(), "冠军");
    EXPECT_EQ(page->cb[9]->text(), "第十名");
    pub.curdatainfo().str_playway_site = "12";
    page->wm_playwaychanged();
    for (std::size_t p = 0; p < 10; ++p) {
        EXPECT_EQ(page->cb[p]->isChecked(), p < 2) << p;
        EXPECT_EQ(page->cb[p]->isEnabled(), p < 2) << p;
    }
    pub.curdatainfo().str_playway_site = "2468";
    page->wm_playwaychanged();
    for (std::size_t p = 0; p < 10; ++p) {
        EXPECT_EQ(page->cb[p]->isChecked(), p < 3) << p;
        EXPECT_TRUE(page->cb[p]->isEnabled()) << p;
    }

    EXPECT_EQ(page->cb_fxtj_from->count(), 8);
    EXPECT_EQ(page->cb_fxtj_from->currentText(), "2024001");
    EXPECT_EQ(page->cb_fxtj_to->currentText(), "2024008");
    EXPECT_EQ(page->sb_fxtj->maximum(), 8);
    EXPECT_EQ(page->sb_fxtj->value(), 8);
    EXPECT_EQ(page->combo_fxtj_nearqs->currentText(), "所有");
    EXPECT_EQ(page->l_tjq->text(), "共8期");
    EXPECT_FALSE(page->cb_fxtj_from->isEnabled());

    // A smaller working set pulls the position in.
    page->combo_fxtj_nearqs->setCurrentText("5");
    pub.workdm.setrecordcount(3);
    pub.workdm.setrecno(2);
    page->wm_datachanged();
    EXPECT_EQ(page->sb_fxtj->value(), 3);
    EXPECT_EQ(page->l_tjq->text(), "共3期");
    EXPECT_EQ(page->cb_fxtj_to->currentText(), "2024003");
    EXPECT_EQ(pub.workdm.recno(), 2);
}

TEST_F(ftjqtest, ARunFillsTheGridAndHeaderPressesSortIt)
{
    EXPECT_EQ(page->model->headerData(13, Qt::Horizontal, Qt::DisplayRole).toString(), "欲出几率");
    EXPECT_EQ(rows(), 0);
    pressheader(2); // nothing to sort
    EXPECT_EQ(page->tjq().tjq_sortcol, -1);

    tick({1, 2});
    click(page->b_kstj);
    ASSERT_EQ(rows(), 90);
    EXPECT_EQ(cell(0, 1), "01,02");
    EXPECT_EQ(cell(0, 10), "1.5");
    EXPECT_EQ(cell(9, 13), "0.29");
    EXPECT_EQ(page->model->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(251, 232, 210));
    EXPECT_EQ(page->model->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::blue));
    EXPECT_EQ(page->model->index(0, 5).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(206, 255, 255));
    EXPECT_EQ(pub.workdm.recno(), 8);

    pressheader(2, Qt::RightButton);
    EXPECT_EQ(page->tjq().tjq_sortcol, -1) << "a right press does nothing";
    pressheader(2);
    EXPECT_EQ(page->tjq().tjq_sortcol, 2);
    EXPECT_EQ(cell(89, 1), "01,02") << "the most frequent group last";
    pressheader(2);
    EXPECT_EQ(page->tjq().tjq_sortcol, -2);
    EXPECT_EQ(cell(0, 1), "01,02");
    EXPECT_TRUE(savescreenshot(*page, "f_tjq"));

    // 组选 and the group search.
    click(page->rb_zx);
    click(page->b_kstj);
    ASSERT_EQ(rows(), 45);
    EXPECT_EQ(cell(0, 2), "5");
}

// A cell clicked in the result grid keeps its colours, read from the painted grid: the
// running number RGB(251,232,210) in blue, the others RGB(206,255,255) in black.
TEST_F(ftjqtest, AClickedCellKeepsItsColours)
{
    tick({1, 2});
    click(page->b_kstj);
    ASSERT_EQ(rows(), 90);
    QTableView* grid = page->sg_yltj;
    const QColor highlight = grid->palette().color(QPalette::Highlight);
    const struct {
        int col;
        QColor back, pen;
    } cells[] = {{1, QColor(206, 255, 255), Qt::black}, {0, QColor(251, 232, 210), Qt::blue}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.col);
        const QRect at = grid->visualRect(page->model->index(1, c.col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at.center());
        ASSERT_TRUE(grid->selectionModel()->isSelected(page->model->index(1, c.col)));
        EXPECT_EQ(paintedcell(*grid, 1, c.col), c.back);
        EXPECT_TRUE(paintedwith(*grid, 1, c.col, c.pen));
        EXPECT_FALSE(paintedwith(*grid, 1, c.col, highlight));
    }
    EXPECT_TRUE(savescreenshot(*page, "f_tjq_selected"));
}

TEST_F(ftjqtest, PositionsAndRangeThatAreRefused)
{
    tick({1, 2});
    click(page->b_kstj);
    ASSERT_EQ(rows(), 90);
    tick({1, 2, 3, 4, 5, 6, 7});
    click(page->b_kstj);
    EXPECT_EQ(notes.messages, std::vector<std::string>{tjq_toomany});
    EXPECT_EQ(rows(), 0);
    tick({});
    click(page->b_kstj);
    EXPECT_EQ(rows(), 0);

    tick({1, 2});
    page->combo_fxtj_nearqs->setCurrentText("5");
    EXPECT_EQ(page->l_tjq->text(), "共5期");
    click(page->b_kstj);
    EXPECT_EQ(cell(0, 2), "2");
    page->combo_fxtj_nearqs->setCurrentText("200");
    EXPECT_EQ(page->l_tjq->text(), "共8期");

    click(page->rb_fxtj_self);
    EXPECT_TRUE(page->cb_fxtj_from->isEnabled());
    EXPECT_FALSE(page->sb_fxtj->isEnabled());
    EXPECT_EQ(page->l_tjq->text(), "共8期");
    page->cb_fxtj_from->setCurrentText("2024006");
    page->cb_fxtj_to->setCurrentText("2024003");
    EXPECT_EQ(page->l_tjq->text(), "共-2期");
    click(page->b_kstj);
    EXPECT_EQ(notes.messages.back(), "起始期号不能大于终止期号");
    EXPECT_EQ(rows(), 90) << "the grid stays";
    EXPECT_EQ(cell(0, 2), "2");
    page->cb_fxtj_from->setCurrentText("2024003");
    page->cb_fxtj_to->setCurrentText("2024006");
    click(page->b_kstj);
    EXPECT_EQ(cell(0, 2), "3");

    click(page->rb_fxtj_nearqs);
    EXPECT_EQ(page->l_tjq->text(), "共8期");
    EXPECT_FALSE(page->cb_fxtj_to->isEnabled());
}

TEST_F(ftjqtest, FindingAGroupThroughTheDialog)
{
    tick({1, 2});
    click(page->b_kstj);
    whenshown(page->f_edit, [this] {
        EXPECT_EQ(page->f_edit->windowTitle(), "查找");
        EXPECT_EQ(page->f_edit->label1->text(), "查找指定组号的统计情况（号码间以逗号间隔）：");
        page->f_edit->edit1->setText("3,4");
        click(page->f_edit->b_ok);
    });
    click(page->b_findzh);
    EXPECT_EQ(notes.messages, std::vector<std::string>{tjq_notfound});
    EXPECT_EQ(rows(), 90);

    whenshown(page->f_edit, [this] {
        page->f_edit->edit1->setText("03,04");
        click(page->f_edit->b_cancel);
    });
    click(page->b_findzh);
    EXPECT_EQ(rows(), 90) << "cancelled";

    whenshown(page->f_edit, [this] {
        EXPECT_EQ(page->f_edit->edit1->text(), "03,04") << "the dialog keeps its last text";
        click(page->f_edit->b_ok);
    });
    click(page->b_findzh);
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(cell(0, 0), "21");
    EXPECT_EQ(cell(0, 1), "03,04");
    EXPECT_TRUE(savescreenshot(*page, "f_tjq_found"));
}

TEST_F(ftjqtest, AThousandRowsAskFirst)
{
    tick({1, 2, 3, 4});
    click(page->b_kstj);
    ASSERT_EQ(rows(), 5040);
    notes.answers = {tanswer::no, tanswer::yes};
    pressheader(6);
    EXPECT_EQ(notes.questions, std::vector<std::string>{tjq_askmsg});
    EXPECT_EQ(cell(0, 0), "1");
    pressheader(6);
    EXPECT_EQ(page->tjq().tjq_sortcol, -6);
    EXPECT_EQ(cell(0, 6), "8") << "descending";
}

} // namespace
