// A list's or grid's click runs for a choice made with the keys as with the mouse, never for
// the program's own choice nor for the focus alone.
#include "u_keyclick.h"
#include "ziz_qtapp.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QKeySequence>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractTableModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

const QStringList fruits{"apple",  "banana", "cherry", "date",  "elder", "fig",   "grape",
                         "hazel",  "iris",   "juniper", "kiwi", "lemon", "mango", "nut",
                         "olive",  "pear",   "quince", "rowan", "sloe",  "tansy"};

// A dialog with a line to leave, the list and the default button.
class keyclicktest : public ::testing::Test {
protected:
    std::unique_ptr<QDialog> dlg;
    QLineEdit* before = nullptr;
    QListWidget* list = nullptr;
    QPushButton* ok = nullptr;
    std::vector<int> clicks; // the row chosen at each click
    int oks = 0;

    void SetUp() override
    {
        ensureqtapp();
        dlg = std::make_unique<QDialog>();
        before = new QLineEdit(dlg.get());
        list = new QListWidget(dlg.get());
        list->addItems(fruits);
        list->setFixedHeight(120);
        ok = new QPushButton("确定", dlg.get());
        ok->setDefault(true);
        auto* layout = new QVBoxLayout(dlg.get());
        layout->addWidget(before);
        layout->addWidget(list);
        layout->addWidget(ok);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++oks; });
        onchoose(list, [this] { clicks.push_back(list->currentRow()); });
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
    }
    void click(int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
};

struct keycase {
    const char* name;
    int from; // the row the program selects first, -1 none
    Qt::Key key;
    int to;   // the current row after the key, -1 none
    bool runs;
};

const keycase keycases[] = {
    {"Down", 0, Qt::Key_Down, 1, true},
    {"Up", 2, Qt::Key_Up, 1, true},
    {"Home", 3, Qt::Key_Home, 0, true},
    {"End", 0, Qt::Key_End, 19, true},
    {"Down with nothing chosen takes the first", -1, Qt::Key_Down, 0, true},
    {"typed first letter", 0, Qt::Key_Q, 16, true},
    {"Up on the first line moves nothing", 0, Qt::Key_Up, 0, false},
    {"Down on the last line moves nothing", 19, Qt::Key_Down, 19, false},
    {"the same first letter again on its only line", 16, Qt::Key_Q, 16, false},
};

TEST_F(keyclicktest, EveryKeyThatMovesTheSelectionRunsTheClickOnce)
{
    for (const keycase& c : keycases) {
        SCOPED_TRACE(c.name);
        list->clearSelection();
        list->setCurrentRow(c.from); // the program's own choice runs nothing
        EXPECT_TRUE(clicks.empty());
        list->setFocus();
        QTest::keyClick(list, c.key);
        EXPECT_EQ(list->currentRow(), c.to);
        EXPECT_EQ(clicks, c.runs ? std::vector<int>{c.to} : std::vector<int>{});
        clicks.clear();
    }
    // The Page keys move by what the list shows.
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_PageDown);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_GT(clicks[0], 0);
    EXPECT_EQ(clicks[0], list->currentRow());
    QTest::keyClick(list, Qt::Key_PageUp);
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_EQ(list->currentRow(), 0);
    savescreenshot(*dlg, "u_keyclick_list");
}

TEST_F(keyclicktest, AMouseClickRunsOnceAlsoOnTheLineAlreadyChosen)
{
    click(2);
    click(2);
    EXPECT_EQ(clicks, (std::vector<int>{2, 2}));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(clicks, (std::vector<int>{2, 2, 3}));
}

TEST_F(keyclicktest, TakingTheFocusWithNothingChosenChoosesNothing)
{
    // Unguarded, the list would make its first line current on the Tab.
    auto* bare = new QListWidget(dlg.get());
    bare->addItems(fruits);
    dlg->layout()->addWidget(bare);
    bare->show();
    bare->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(bare->currentRow(), 0);

    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_EQ(chosenrow(list), -1);
    EXPECT_TRUE(clicks.empty());
    // The first key then chooses the first line, as on a list without a choice.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(clicks, std::vector<int>{0});
    EXPECT_EQ(chosenrow(list), 0);
}

TEST_F(keyclicktest, AKeyTheListLeavesGoesOnToTheWindow)
{
    list->setCurrentRow(1);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(keyclicktest, AChosenRowIsCurrentAndSelected)
{
    list->setCurrentRow(3);
    EXPECT_EQ(chosenrow(list), 3);
    list->item(3)->setSelected(false);
    EXPECT_EQ(chosenrow(list), -1);
}

// After a removal, or a Ctrl+click that took the highlight away, nothing is chosen; the first
// cursor key, whichever it is, chooses the line left current without moving, as the
// platform's list box does. A removal of the last line leaves the new last line current.
TEST_F(keyclicktest, TheFirstKeyAfterARemovalChoosesTheLineAtItsPlace)
{
    struct removal {
        int row;        // the line removed
        QString at;     // the line then at its place
    };
    const removal removals[] = {{5, "grape"}, {19, "sloe"}};
    for (const removal& r : removals)
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_PageUp}) {
            SCOPED_TRACE(r.at.toStdString() + " " + QKeySequence(key).toString().toStdString());
            list->clear();
            list->addItems(fruits);
            click(r.row);
            clicks.clear();
            removeline(list, r.row);
            EXPECT_EQ(chosenrow(list), -1);
            EXPECT_TRUE(list->selectedItems().isEmpty());
            EXPECT_TRUE(clicks.empty());
            QTest::keyClick(list, key);
            ASSERT_GE(chosenrow(list), 0);
            EXPECT_EQ(list->currentItem()->text(), r.at);
            EXPECT_EQ(clicks, std::vector<int>{list->currentRow()});
        }
    // A Ctrl+click on the chosen line takes the choice away; Down chooses it again.
    list->clear();
    list->addItems(fruits);
    click(3);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(list->item(3)).center());
    EXPECT_EQ(chosenrow(list), -1);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(chosenrow(list), 3);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(chosenrow(list), 4) << "then the keys move as ever";
}

// The rule holds for a list without a click of its own: a Tab and the first key choose the
// first line (an unguarded list would make the Tab's line current and Down take the second).
TEST_F(keyclicktest, AListWithoutAClickChoosesItsFirstLineAtTheFirstKey)
{
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        auto* plain = new QListWidget(dlg.get());
        plain->addItems(fruits);
        nochoiceonfocus(plain);
        static_cast<QVBoxLayout*>(dlg->layout())->insertWidget(2, plain);
        QWidget::setTabOrder(list, plain);
        QWidget::setTabOrder(plain, ok);
        plain->show();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), plain);
        EXPECT_EQ(chosenrow(plain), -1);
        QTest::keyClick(plain, key);
        EXPECT_EQ(chosenrow(plain), 0);
        delete plain;
    }
}

// A grid's chosen row: none after a Tab onto it, the first after the first key.
TEST(keyclickgridtest, AGridTakingTheFocusChoosesNoRow)
{
    ensureqtapp();
    QDialog dlg;
    auto* edit = new QLineEdit(&dlg);
    auto* grid = new QTableWidget(5, 3, &dlg);
    auto* layout = new QVBoxLayout(&dlg);
    layout->addWidget(edit);
    layout->addWidget(grid);
    nochoiceonfocus(grid);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(chosenrow(grid), -1);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(chosenrow(grid), 0);
    grid->clearSelection(); // the cell stays current, unselected
    EXPECT_EQ(chosenrow(grid), -1);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(chosenrow(grid), 0) << "chosen where it is";
}

TEST(keyclickgridtest, TheCellMovedToWithTheKeysIsClickedAsWithTheMouse)
{
    ensureqtapp();
    QTableWidget grid(5, 4);
    std::vector<std::pair<int, int>> clicks;
    onchoose(&grid, [&](int row, int column) { clicks.emplace_back(row, column); });
    grid.show();
    QApplication::setActiveWindow(&grid);
    grid.setCurrentCell(1, 1);
    EXPECT_TRUE(clicks.empty());
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Right);
    QTest::keyClick(&grid, Qt::Key_Up);
    using cell = std::pair<int, int>;
    EXPECT_EQ(clicks, (std::vector<cell>{{2, 1}, {2, 2}, {1, 2}}));
    clicks.clear();
    const QRect r = grid.visualRect(grid.model()->index(3, 0));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(clicks, (std::vector<cell>{{3, 0}}));
    savescreenshot(grid, "u_keyclick_grid");
}

// Rows of three cells, shown again only by a reset, as the program's result grids are.
class tresetrows : public QAbstractTableModel {
public:
    std::vector<QString> rows;

    void reload()
    {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : static_cast<int>(rows.size()); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return rows[static_cast<std::size_t>(index.row())] + QString::number(index.column());
    }
};

// A command that removes the chosen row of a grid and shows it again (the reset makes nothing
// current) leaves nothing chosen and the row now at its place current, in the column that was
// current; the first key chooses that row without moving. The last row removed leaves the new
// last one current, the only one nothing current; a refused command leaves the grid as shown.
TEST(keyclickgridtest, TheFirstKeyAfterARemovalChoosesTheRowAtItsPlace)
{
    ensureqtapp();
    struct removal {
        int rows;     // before
        int row;      // the row chosen, -1 none
        bool removes; // what the command says
        QString at;   // the row current after it, empty for none
    };
    const removal removals[] = {
        {4, 1, true, "c"}, {4, 3, true, "c"}, {1, 0, true, ""}, {4, -1, false, ""}, {4, 2, false, ""},
    };
    const QString names = "abcd";
    for (const removal& r : removals) {
        SCOPED_TRACE(std::to_string(r.rows) + " " + std::to_string(r.row));
        tresetrows model;
        for (int i = 0; i < r.rows; ++i)
            model.rows.push_back(names[i]);
        QTableView grid;
        grid.setModel(&model);
        nochoiceonfocus(&grid);
        grid.show();
        QApplication::setActiveWindow(&grid);
        grid.setFocus();
        if (r.row >= 0)
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(model.index(r.row, 2)).center());
        int given = -2;
        removechosenrow(
            &grid,
            [&](int row) {
                given = row;
                if (r.removes)
                    model.rows.erase(model.rows.begin() + row);
                return r.removes;
            },
            [&] { model.reload(); });
        EXPECT_EQ(given, r.row);
        EXPECT_EQ(chosenrow(&grid), -1);
        EXPECT_FALSE(grid.selectionModel()->hasSelection());
        const QModelIndex current = grid.currentIndex();
        EXPECT_EQ(current.isValid() ? current.data().toString() : QString(), r.at.isEmpty() ? "" : r.at + "2");
        if (r.at.isEmpty())
            continue;
        QTest::keyClick(&grid, Qt::Key_Down);
        EXPECT_EQ(grid.currentIndex().data().toString(), r.at + "2") << "chosen where it is";
        EXPECT_EQ(chosenrow(&grid), grid.currentIndex().row());
        if (r.row == 1)
            savescreenshot(grid, "u_keyclick_grid_removed");
    }
}

// A radio button's choice, by the mouse, Space and the arrows: once when it becomes checked,
// never on the button already checked; the program's setting runs onchosen only.
TEST(radiochoicetest, AChoiceRunsWhenTheButtonBecomesChecked)
{
    ensureqtapp();
    for (const bool byclick : {false, true}) {
        SCOPED_TRACE(byclick ? "onclickchosen" : "onchosen");
        QWidget group;
        auto* a = new QRadioButton("a", &group);
        auto* b = new QRadioButton("b", &group);
        auto* layout = new QVBoxLayout(&group);
        layout->addWidget(a);
        layout->addWidget(b);
        std::vector<char> runs;
        for (auto [button, name] : {std::pair{a, 'a'}, std::pair{b, 'b'}})
            (byclick ? onclickchosen : onchosen)(button, [&runs, name = name] { runs.push_back(name); });
        group.show();
        QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(4, 4));
        QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(4, 4)); // already checked
        a->setFocus();
        QTest::keyClick(a, Qt::Key_Down); // moves to b and checks it
        QTest::keyClick(b, Qt::Key_Space); // already checked
        EXPECT_EQ(runs, (std::vector<char>{'a', 'b'}));
        a->setChecked(true); // the program
        EXPECT_EQ(runs.size(), byclick ? 2u : 3u);
    }
}

} // namespace
