// The lists whose commands act on "the selected" line, in the real main window: a Tab onto one
// chooses nothing, the first cursor key then chooses its first line wherever it would go, and
// after a removal nothing is chosen.
#include "f_main.h"
#include "f_tdsh.h"
#include "f_zbcollect.h"
#include "u_files.h"
#include "u_tdsh.h"
#include "u_keyclick.h"
#include "ziz_mainwindow.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"

#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QComboBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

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

} // namespace
