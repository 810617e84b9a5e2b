// The lists and grids whose commands act on "the selected" line, in the real main window: a Tab
// onto one chooses nothing, the first cursor key then chooses its first line wherever it would
// go, and after a removal nothing is chosen and the line now at its place is the one the first
// key chooses.
#include "f_main.h"
#include "f_tdsh.h"
#include "f_zbcollect.h"
#include "f_zh.h"
#include "f_zhfqgl.h"
#include "f_zhsqzh.h"
#include "u_bus.h"
#include "u_files.h"
#include "u_tdsh.h"
#include "u_keyclick.h"
#include "u_zhresultmenu.h"
#include "ziz_mainwindow.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"
#include "ziz_teststate.h"

#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct tlistcase {
    const char* form; // the class of the form that owns the list
    const char* list;
};

// Lists without a click of their own, and the one whose click is watched otherwise.
constexpr tlistcase lists[] = {
    {"Tf_set", "lb_fs"},
    {"Tf_zbcollect", "lb_zb"},
    {"Tf_zj1", "lb_using"},
    {"Tf_zj1", "lb_usable"},
    {"Tf_fazh_set", "lb_using"},
    {"Tf_fazh_set", "lb_usable"},
    {"Tf_dztj_yh", "l_tjcs"},
    {"Tf_searchcond", "m_fitcond"},
    {"Tf_zhlhgl", "lb_bluefilter"},
    {"Tf_zbpx", "lb_save"},
    {"Tf_tjfz", "lb_tjfz"},
    {"Tf_zh", "lb_selfzb"},
};

const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown};

QWidget* formof(QWidget* w)
{
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (QByteArray(p->metaObject()->className()).startsWith("Tf_"))
            return p;
    return nullptr;
}

// Brings every tab page on the way to w to the front.
void bringout(QWidget* w)
{
    for (QWidget *child = w, *p = w->parentWidget(); p; child = p, p = p->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(p);
        if (!stack)
            continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(child);
        else
            stack->setCurrentWidget(child);
    }
}

class chosenlines : public tthirtydrawsprogramtest {};

TEST_F(chosenlines, ATabChoosesNothingAndTheFirstKeyChoosesTheFirstLine)
{
    // Every page once, and 智能推荐 opened and closed, so that every list is made.
    for (int i = 0; i < main().PageControl1->count(); ++i)
        showpage(main().PageControl1->tabData(i).toString().toUtf8().constData());
    whenmodal<QDialog>([](QDialog& d) { d.reject(); });
    main().n_zntj->trigger();

    for (const tlistcase& c : lists) {
        QListWidget* list = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* l = qobject_cast<QListWidget*>(w); l && l->objectName() == c.list)
                if (QWidget* f = formof(l); f && f->metaObject()->className() == std::string(c.form))
                    list = l;
        ASSERT_TRUE(list) << c.form << " " << c.list;
        QWidget* window = list->window();
        if (window != &main())
            window->show();
        for (QWidget* p = list; p; p = p->parentWidget()) // a page docked in the main window
            if (qobject_cast<QScrollArea*>(p) && p->objectName().startsWith("frame_"))
                showpage(p->objectName().mid(6).toUtf8().constData());
        bringout(list);
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        if (list->count() < 3) {
            list->clear();
            list->addItems({"甲    z_num1", "乙    z_num2", "丙    z_num3", "丁    z_num1"});
        }
        for (Qt::Key key : keys) {
            SCOPED_TRACE(std::string(c.form) + " " + c.list + " " + QKeySequence(key).toString().toStdString());
            list->clearSelection();
            list->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
            tabonto(list);
            ASSERT_EQ(QApplication::focusWidget(), list);
            EXPECT_EQ(chosenrow(list), -1) << "the Tab chose nothing";
            QTest::keyClick(list, key);
            EXPECT_EQ(chosenrow(list), 0);
            EXPECT_EQ(list->selectedItems().size(), 1);
        }
        if (window != &main()) {
            savescreenshot(*window, QString("f_main_listkeys_") + c.list);
            window->hide();
        }
    }
}

// 指标收集 of the shape-kill tab: 删除 removes the entry chosen and leaves none chosen, so a
// second 删除 removes nothing and 确定 deletes the scheme file of the chosen entry only. The
// moves keep the moved entry chosen.
TEST_F(chosenlines, TheIndicatorListDeletesOnlyTheEntryChosen)
{
    usetestkind(pub(), pub().cur_cpindex, false, 3, 0);
    main().broadcast(1035);
    QApplication::processEvents();
    const std::string kind = std::to_string(pub().cur_cpindex);
    const auto scheme = [&](const char* name) { return "save/tdsh/杀" + std::string(name) + kind + ".txt"; };
    for (const char* name : {"百位", "十位", "个位"})
        folder.write(scheme(name), "z_num1\r\n");
    main().n_tdsh->trigger();
    Tf_tdsh& tdsh = *main().f_tdsh;
    tdsh.pc_tdsh->setCurrentWidget(tdsh.tab(ttdshtab::xtjs).sheet);
    QApplication::processEvents();

    whenmodal<Tf_zbcollect>([](Tf_zbcollect& d) {
        ASSERT_EQ(d.lb_zb->count(), 3);
        const auto clickrow = [&d](int row) {
            QTest::mouseClick(d.lb_zb->viewport(), Qt::LeftButton, {}, d.lb_zb->visualItemRect(d.lb_zb->item(row)).center());
        };
        clickrow(2);
        QTest::mouseClick(d.Button3, Qt::LeftButton); // 个位 up, and still chosen
        EXPECT_EQ(d.lb_zb->item(1)->text(), "个位    z_num3");
        EXPECT_EQ(chosenrow(d.lb_zb), 1);
        QTest::mouseClick(d.Button4, Qt::LeftButton); // and down again
        EXPECT_EQ(chosenrow(d.lb_zb), 2);
        clickrow(0); // 百位
        QTest::mouseClick(d.Button2, Qt::LeftButton);
        EXPECT_EQ(chosenrow(d.lb_zb), -1);
        QTest::mouseClick(d.Button2, Qt::LeftButton);
        EXPECT_EQ(d.lb_zb->count(), 2);
        savescreenshot(d, "f_main_zbcollect_deleted");
        QTest::mouseClick(d.Button5, Qt::LeftButton);
    });
    QTest::mouseClick(tdsh.b_xtjs_zbchoose, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(fileexists(folder.file(scheme("百位"))));
    EXPECT_TRUE(fileexists(folder.file(scheme("十位"))));
    EXPECT_TRUE(fileexists(folder.file(scheme("个位"))));
    EXPECT_EQ(tdsh.combo_xtjs_zb->count(), 2);
    EXPECT_EQ(tdsh.combo_xtjs_zb->itemText(0), "十位    z_num2");

    // After a removal the first arrow key chooses the entry now at the removed one's place.
    whenmodal<Tf_zbcollect>([](Tf_zbcollect& d) {
        d.lb_zb->setCurrentRow(0);
        QTest::mouseClick(d.Button2, Qt::LeftButton);
        d.lb_zb->setFocus();
        QTest::keyClick(d.lb_zb, Qt::Key_Down);
        EXPECT_EQ(chosenrow(d.lb_zb), 0);
        EXPECT_EQ(d.lb_zb->item(0)->text(), "个位    z_num3");
        QTest::mouseClick(d.Button6, Qt::LeftButton);
    });
    QTest::mouseClick(tdsh.b_xtjs_zbchoose, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(fileexists(folder.file(scheme("十位")))) << "取消 deletes no file";
}

// The grids of the number-group page whose 删除组号 removes the row chosen, each filled with
// four rows or more by its own commands.
struct tgridcase {
    const char* name;
    QWidget* (*sheet)(Tf_zh&);
    QTableView* (*grid)(Tf_zh&);
    QMenu* (*menu)(Tf_zh&);
    const char* item; // 删除组号
    void (*fill)(Tf_zh&);
};

const tgridcase grids[] = {
    {"投注过滤 结果", [](Tf_zh& z) { return z.ts_zqgl; }, [](Tf_zh& z) { return z.sg_zqresult; },
     [](Tf_zh& z) { return z.resultmenu->pm_result; }, "N7",
     [](Tf_zh& z) { EXPECT_TRUE(z.replaceresult({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 5, 9}, {2, 6, 10}})); }},
    {"双区匹配", [](Tf_zh& z) { return z.ts_sqzh; }, [](Tf_zh& z) { return z.sqzh->sg_sqzh; },
     [](Tf_zh& z) { return z.sqzh->pm_sqgl; }, "MenuItem8",
     [](Tf_zh& z) {
         z.sqzh->me_zh_jxzh->setText("6");
         QTest::mouseClick(z.sqzh->b_zh_jxhm, Qt::LeftButton);
     }},
    {"副区过滤 结果", [](Tf_zh& z) { return z.ts_fqgl; }, [](Tf_zh& z) { return z.fqgl->sg_fqresult; },
     [](Tf_zh& z) { return z.fqgl->pm_fqgl_result; }, "n_fqgl_deletzh",
     [](Tf_zh& z) {
         QTest::mouseClick(z.fqgl->b_fqgl_reset, Qt::LeftButton);
         QTest::mouseClick(z.fqgl->b_fqgl_start, Qt::LeftButton);
     }},
};

// The texts of a grid's row, its running number left out.
std::string rowtext(const QTableView* grid, int row)
{
    QString text;
    for (int c = 1; c < grid->model()->columnCount(); ++c)
        text += grid->model()->index(row, c).data().toString() + " ";
    return text.toStdString();
}

void clickrow(QTableView* grid, int row)
{
    const QModelIndex at = grid->model()->index(row, 1);
    grid->scrollTo(at);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(at).center());
}

// The grid's menu popped up over the row chosen, then its item clicked, as the user does.
void choosefrommenu(QTableView* grid, QMenu* menu, const char* name)
{
    const QPoint at = grid->visualRect(grid->currentIndex()).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &event);
    ASSERT_TRUE(menu->isVisible());
    QAction* action = menu->findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << name;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QApplication::processEvents();
}

// 删除组号 on row 2 leaves nothing chosen; Down then chooses the row now there (the former
// row 3) and a second 删除组号 removes that one. Removing the last row leaves the new last
// row current, for Down to choose.
TEST_F(chosenlines, AfterARemovalTheFirstKeyChoosesTheRowAtItsPlace)
{
    // Three main numbers and two special ones from 1 to 12, over draws that hold them.
    usetestkind(pub(), pub().cur_cpindex, true, 3, 2);
    std::vector<std::vector<int32_t>> draws;
    for (int i = 0; i < 12; ++i)
        draws.push_back({1 + i % 8, 9, 10, 1 + i % 3, 4 + i % 3});
    filldraws(pub().workdm, draws, 2024001);
    main().broadcast(wm_playwaychanged);
    main().broadcast(wm_datachanged);
    main().n_zh->trigger();
    Tf_zh& zh = *main().f_zh;
    for (const tgridcase& c : grids) {
        SCOPED_TRACE(c.name);
        zh.p_hmzh->setCurrentWidget(c.sheet(zh));
        QApplication::processEvents();
        c.fill(zh);
        QTableView* grid = c.grid(zh);
        QMenu* menu = c.menu(zh);
        const int rows = grid->model()->rowCount();
        ASSERT_GE(rows, 4);
        std::vector<std::string> before;
        for (int r = 0; r < rows; ++r)
            before.push_back(rowtext(grid, r));
        QApplication::setActiveWindow(&main());
        grid->setFocus();

        clickrow(grid, 1);
        ASSERT_EQ(chosenrow(grid), 1);
        choosefrommenu(grid, menu, c.item);
        ASSERT_EQ(grid->model()->rowCount(), rows - 1);
        EXPECT_EQ(chosenrow(grid), -1) << "nothing stays chosen";
        EXPECT_EQ(grid->currentIndex().row(), 1);
        QTest::keyClick(grid, Qt::Key_Down);
        EXPECT_EQ(chosenrow(grid), 1) << "Down chooses the row where it is";
        EXPECT_EQ(rowtext(grid, 1), before[2]);
        choosefrommenu(grid, menu, c.item);
        ASSERT_EQ(grid->model()->rowCount(), rows - 2);
        EXPECT_EQ(rowtext(grid, 1), before[3]) << "the second 删除组号 removed the row chosen by Down";
        EXPECT_EQ(rowtext(grid, 0), before[0]);

        const int last = rows - 3;
        clickrow(grid, last);
        ASSERT_EQ(chosenrow(grid), last);
        choosefrommenu(grid, menu, c.item);
        ASSERT_EQ(grid->model()->rowCount(), rows - 3);
        EXPECT_EQ(chosenrow(grid), -1);
        EXPECT_EQ(grid->currentIndex().row(), last - 1) << "the new last row is current";
        QTest::keyClick(grid, Qt::Key_Down);
        EXPECT_EQ(chosenrow(grid), last - 1);
        EXPECT_EQ(rowtext(grid, last - 1), before[static_cast<std::size_t>(rows - 2)]);
        savescreenshot(main(), QString("f_main_gridremoved_") + grid->objectName());
    }
}

} // namespace
