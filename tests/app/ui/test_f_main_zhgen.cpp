// The number-group page's candidates, its common-indicator table and the grids its buttons
// fill, through the main window: the random picks and the enumerations in their order, the
// table's cells under the mouse, and no cell text cut at ten numbers a draw.
#include "dialog_testing.h"
#include "f_cpstyle.h"
#include "f_fxd.h"
#include "f_getchoiceextend.h"
#include "f_getchoiceextend_plus.h"
#include "f_playway.h"
#include "f_quickqz.h"
#include "f_zbpx.h"
#include "f_zh.h"
#include "f_zhb.h"
#include "f_zhfsz_set.h"
#include "u_gridview.h"
#include "u_files.h"
#include "u_fxd.h"
#include "u_zh.h"
#include "u_zhcondforms.h"
#include "u_zhresultmenu.h"
#include "u_zhsetmenu.h"
#include "ziz_mainwindow.h"
#include "ziz_modal.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <filesystem>

namespace {

void click(QAbstractButton* b)
{
    const bool boxed = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, boxed ? QPoint(6, b->height() / 2) : b->rect().center());
}

class mainzhgen : public tprogramtest {
protected:
    void SetUp() override
    {
        tprogramtest::SetUp();
        freshinstall();
        thirtydraws();
        startsized();
    }
    Tf_zh& zh() { return *main().f_zh; }
    void showzh()
    {
        showpage("ts_zh");
        ASSERT_TRUE(zh().isVisible());
    }
    // A lotto kind of k numbers out of 1..10; sets when sorted, else groups in drawn order.
    void kind(int32_t k, bool sorted)
    {
        usetestkind(pub(), pub().cur_cpindex, true, k, 0);
        pub().cpdatainfo.cp[pub().cur_cpindex].b_permstyle = sorted ? 1 : 0;
        main().broadcast(1035);
        QApplication::processEvents();
    }
    std::vector<std::vector<int32_t>> result() const
    {
        std::vector<std::vector<int32_t>> out;
        for (int32_t r = 1; r <= program->pub().zh_result_count; ++r) {
            const auto& row = program->pub().zh_result->row(r);
            out.emplace_back(row.begin(), row.begin() + program->pub().zcount);
        }
        return out;
    }
    // Only the numbers given selectable, chosen in the page's number picker.
    void selectable(std::initializer_list<int> numbers)
    {
        whenvisible<Tf_getchoiceextend>(main().indicatorforms.f_getchoiceextend, [numbers](Tf_getchoiceextend& p) {
            click(p.b_allnotsel);
            for (int n : numbers)
                QTest::mouseClick(p.valuelabels[std::size_t(n)], Qt::LeftButton);
            click(p.b_ok);
        });
        click(zh().b_zqkxhm);
    }
    // The cells of a grid whose text is wider than their column, as "grid row column text".
    static std::vector<std::string> cutcells(QTableView* grid, std::initializer_list<int> skip = {})
    {
        std::vector<std::string> cut;
        const QAbstractItemModel* model = grid->model();
        const QFontMetrics fm = grid->fontMetrics();
        for (int c = 0; c < model->columnCount(); ++c) {
            if (grid->isColumnHidden(c) || grid->columnWidth(c) == 0 || std::find(skip.begin(), skip.end(), c) != skip.end())
                continue;
            for (int r = 0; r < model->rowCount(); ++r) {
                const QString text = model->index(r, c).data().toString();
                if (fm.horizontalAdvance(text) > grid->columnWidth(c)) {
                    cut.push_back(grid->objectName().toStdString() + " " + std::to_string(r) + " " + std::to_string(c) +
                                  " " + text.toStdString());
                    break;
                }
            }
        }
        return cut;
    }
};

// Sets come in the order of ascending numbers over the selectable ones only; groups in drawn
// order run over every number, position 1 outermost, and only distinct fillings count.
TEST_F(mainzhgen, CandidatesComeInTheOrderOfTheirEnumeration)
{
    kind(3, true);
    showzh();
    selectable({1, 2, 3, 4, 5});
    click(zh().b_filter);
    QApplication::processEvents();
    const std::vector<std::vector<int32_t>> sets = result();
    ASSERT_EQ(sets.size(), 10u) << zh().l_zhgl_tzresult->text().toStdString();
    EXPECT_EQ(std::vector<std::vector<int32_t>>(sets.begin(), sets.begin() + 7),
              (std::vector<std::vector<int32_t>>{{1, 2, 3}, {1, 2, 4}, {1, 2, 5}, {1, 3, 4}, {1, 3, 5}, {1, 4, 5}, {2, 3, 4}}));
    selectable({1, 2});
    click(zh().b_filter);
    QApplication::processEvents();
    EXPECT_EQ(pub().zh_result_count, 0) << "fewer selectable numbers than a group holds";

    kind(2, false);
    showzh();
    selectable({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    click(zh().b_filter);
    QApplication::processEvents();
    const std::vector<std::vector<int32_t>> ordered = result();
    ASSERT_EQ(ordered.size(), 90u);
    EXPECT_EQ(std::vector<std::vector<int32_t>>(ordered.begin(), ordered.begin() + 11),
              (std::vector<std::vector<int32_t>>{{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {1, 10},
                                                 {2, 1}, {2, 3}}));
}

// 机选组号 with an empty count makes ten groups even when no number is selectable; 过滤后机选
// with a count above what the filter keeps keeps every accepted group, shuffled.
TEST_F(mainzhgen, RandomPicksTakeTheCountOrTen)
{
    kind(3, true);
    showzh();
    selectable({});
    click(zh().rb_jxzh);
    zh().me_jxzh->setFocus();
    zh().me_jxzh->selectAll();
    QTest::keyClick(zh().me_jxzh, Qt::Key_Delete);
    click(zh().b_filter);
    QApplication::processEvents();
    const std::vector<std::vector<int32_t>> picked = result();
    ASSERT_EQ(picked.size(), 10u);
    for (const std::vector<int32_t>& g : picked) {
        EXPECT_TRUE(std::is_sorted(g.begin(), g.end()));
        EXPECT_EQ(std::set<int32_t>(g.begin(), g.end()).size(), 3u);
        for (int32_t n : g)
            EXPECT_TRUE(n >= 1 && n <= 10) << n;
    }

    selectable({2, 4, 6});
    QTest::keyClicks(zh().me_jxzh, "10");
    click(zh().b_xzsgl);
    QApplication::processEvents();
    EXPECT_EQ(result(), (std::vector<std::vector<int32_t>>{{2, 4, 6}}));
    selectable({1, 2, 3, 4});
    zh().me_jxzh->selectAll();
    QTest::keyClicks(zh().me_jxzh, "3");
    click(zh().b_xzsgl);
    QApplication::processEvents();
    const std::vector<std::vector<int32_t>> three = result();
    ASSERT_EQ(three.size(), 3u) << "a random choice of 3 of the 4 accepted groups";
    for (const std::vector<int32_t>& g : three)
        EXPECT_TRUE(std::find(g.begin(), g.end(), 5) == g.end());
}

// The common-indicator table of a file whose first line is an indicator: that row on top
// without a group header; any button on 选 ticks; the hints by column; 取值显示 fills the
// quick dialog from the row; a ticked row without values is named when a run starts; a
// loaded condition naming an indicator the table lacks goes to 自定义指标 with the message.
TEST_F(mainzhgen, TheCommonIndicatorTableAnswersEveryButtonAndHandsOnMissingRows)
{
    kind(3, true);
    ASSERT_TRUE(savetextlines(folder.file("database/zhzbcollect_p30.zbc"), {"奇数个数 z_jsgs", "<<<和值", "和值   z_hz", "跨度 z_kd"}));
    main().broadcast(1036);
    showzh();
    zh().PageControl2->setCurrentWidget(zh().ts_loadzb);
    QApplication::processEvents();
    ASSERT_EQ(zh().tc_regular->count(), 2);
    EXPECT_EQ(zh().tc_regular->tabText(0), "和值");
    EXPECT_EQ(zh().tc_regular->tabText(1), "取值汇总");
    // The strip shows above the grid, each tab's caption whole.
    QTabBar* strip = zh().tc_regular;
    EXPECT_TRUE(strip->isVisible());
    EXPECT_GE(strip->height(), strip->sizeHint().height());
    EXPECT_LT(strip->mapTo(zh().ts_loadzb, QPoint(0, 0)).y(), zh().i_loadzb->mapTo(zh().ts_loadzb, QPoint(0, 0)).y());
    for (int t = 0; t < strip->count(); ++t)
        EXPECT_GE(strip->tabRect(t).width(), strip->fontMetrics().horizontalAdvance(strip->tabText(t))) << t;
    t_s_grid& grid = zh().regulargrid;
    EXPECT_EQ(grid.getcelltext(1, 1), "奇数个数");
    EXPECT_EQ(grid.getcelltext(0, 2), "和值");
    EXPECT_EQ(grid.getcelltext(1, 3), "和值");
    EXPECT_EQ(zh().page.tloadzbinfo[1].code, "z_hz");
    QWidget* canvas = zh().i_loadzb->canvas();
    const auto at = [&](int col, int row) {
        const trect e = grid.extent(col, row);
        return QPoint(e.left + e.width() / 2, e.top + e.height() / 2);
    };
    const std::size_t sounds = notes.sounds.size();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at(0, 0)); // the header
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at(0, 2)); // a group header
    EXPECT_EQ(notes.sounds.size(), sounds);
    QTest::mouseClick(canvas, Qt::RightButton, {}, at(0, 1));
    EXPECT_EQ(zh().page.tloadzbinfo[0].selected, 1) << "any button";
    QTest::mouseClick(canvas, Qt::MiddleButton, {}, at(4, 4));
    EXPECT_EQ(zh().page.tloadzbinfo[2].tolerance, 1);
    EXPECT_EQ(notes.sounds.size(), sounds + 2);
    const std::vector<std::pair<int, std::string>> hints = {
        {0, "勾选此处,将奇数个数纳入过滤条件"}, {1, "奇数个数"}, {2, "给奇数个数取值"},
        {3, "显示奇数个数已取的值,点击此处可通过键盘赋值或设定范围"}, {4, "勾选此处,将奇数个数纳入容错范围"}};
    for (const auto& [col, hint] : hints) {
        QTest::mouseMove(canvas, at(col, 1));
        QApplication::processEvents();
        EXPECT_EQ(canvas->toolTip().toStdString(), hint) << col;
        EXPECT_EQ(canvas->cursor().shape(), col == 1 ? Qt::PointingHandCursor : Qt::ArrowCursor) << col;
    }
    QTest::mouseMove(canvas, at(1, 2));
    QApplication::processEvents();
    EXPECT_EQ(canvas->toolTip(), "");

    notes.messages.clear();
    click(zh().b_filter);
    QApplication::processEvents();
    ASSERT_FALSE(notes.messages.empty());
    EXPECT_EQ(notes.messages.front(), "第1个指标(奇数个数)选中后，尚未取值,过滤时将被忽略");
    EXPECT_GT(pub().zh_result_count, 0) << "the run goes on";

    // 取 ticks 1; 取值显示 then opens on 1..1 with the cell's text.
    whenmodal<Tf_getchoiceextend_plus>([](Tf_getchoiceextend_plus& p) {
        EXPECT_EQ(p.windowTitle(), "奇数个数(取值选择)");
        p.checkvalue(1);
        click(p.b_ok);
    });
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at(2, 1));
    EXPECT_EQ(grid.getcelltext(3, 1), "1 ");
    bool quick = false;
    whenmodal<Tf_quickqz>([&quick](Tf_quickqz& d) {
        quick = true;
        EXPECT_EQ(d.windowTitle(), "奇数个数");
        EXPECT_EQ(d.gb_from->currentText(), "1");
        EXPECT_EQ(d.gb_to->currentText(), "1");
        EXPECT_EQ(d.e_qz->text(), "1 ");
        click(d.b_cancel);
    });
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at(3, 1));
    EXPECT_TRUE(quick);
    savescreenshot(main(), "main_zh_common");


    // 跨度 ticked with 2 and 保存条件; the table then loses 跨度 and 载入条件 moves it.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at(0, 1)); // 奇数个数 off
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at(0, 4));
    zh().page.setregularvalues(2, {2});
    notes.files = {folder.file("kd.zh")};
    QMenu* menu = zh().condforms->pm_gl;
    menu->findChild<QAction*>("N8")->trigger();
    ASSERT_TRUE(fileexists(folder.file("kd.zh")));
    ASSERT_TRUE(savetextlines(folder.file("database/zhzbcollect_p30.zbc"), {"奇数个数 z_jsgs", "<<<和值", "和值   z_hz"}));
    main().broadcast(1036);
    notes.files = {folder.file("kd.zh")};
    notes.messages.clear();
    menu->findChild<QAction*>("N10")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(notes.messages.back(), "由于用户对组号面版中常用指标的删减，以下指标在常用指标列表中已无法找到：指标1:z_kd "
                                     ",现已将这些指标保存内容转载到自定义指标过滤面版中，不影响过滤");
    ASSERT_GE(zh().lb_selfzb->count(), 1);
    EXPECT_EQ(zh().lb_selfzb->item(zh().lb_selfzb->count() - 1)->text(), "z_kd  容错  取值：2 ");

    // A missing table file is said; the tabs are emptied and the rows stay.
    std::filesystem::remove(folder.file("database/zhzbcollect_p30.zbc"));
    main().broadcast(1036);
    QApplication::processEvents();
    EXPECT_EQ(notes.messages.back(), "超强组号中缺少常用指标的相关文件。");
    EXPECT_EQ(zh().tc_regular->count(), 0);
    EXPECT_EQ(zh().page.tloadzbinfo_count, 2);
    EXPECT_EQ(grid.getcelltext(1, 1), "奇数个数");

    // 指标名称 marks its cell and starts 开始剖析 in the indicator manager on the row, whose
    // analysis window then shows.
    std::string shown;
    whenmodal<QDialog>([&shown](QDialog& d) {
        shown = d.metaObject()->className();
        d.reject();
    });
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at(1, 1));
    EXPECT_EQ(shown, "Tf_zbpxz");
    QApplication::processEvents();
    EXPECT_EQ(std::make_pair(grid.markcol, grid.markrow), std::make_pair(1, 1));
    Tf_zbpx& manager = *main().f_zbpx;
    EXPECT_EQ(manager.e_yyzb->text(), "z_jsgs");
    EXPECT_EQ(manager.e_zbmm->text(), "奇数个数");
    EXPECT_TRUE(manager.rb_yyzb->isChecked());
    EXPECT_EQ(manager.me_zbqzfrom->text().trimmed(), "");
    EXPECT_EQ(manager.me_zbqzto->text().trimmed(), "");
}

// Without the kinds file the page says so when it is made, and the tab has no row.
TEST_F(mainzhgen, AMissingKindsFileLeavesTheAdvancedTabEmpty)
{
    program.reset();
    notes.messages.clear();
    executablefolder_fortest.clear(); // no installation beside the executable to copy it from
    std::filesystem::remove(folder.file("database/funcpart.fp"));
    start();
    showzh();
    EXPECT_TRUE(std::find(notes.messages.begin(), notes.messages.end(), "缺少高级条件的相关文件。") != notes.messages.end());
    EXPECT_TRUE(zh().advsel.empty());
}

// The advanced rows' controls sit where the kinds file puts them and show their captions
// whole.
TEST_F(mainzhgen, AdvancedRowsShowTheirCaptionsWhole)
{
    showzh();
    zh().PageControl2->setCurrentWidget(zh().ts_advance);
    QApplication::processEvents();
    ASSERT_EQ(zh().advsel.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        QCheckBox* sel = zh().advsel[i];
        EXPECT_EQ(sel->y(), 25 * int(i) + 10);
        EXPECT_GE(sel->width(), sel->sizeHint().width()) << sel->text().toStdString();
        EXPECT_GE(zh().advtext[i]->x(), sel->x() + sel->width() + 10);
        EXPECT_EQ(zh().advtext[i]->y(), 25 * int(i) + 12);
        EXPECT_FALSE(zh().advtext[i]->isEnabled());
        EXPECT_TRUE(zh().advtext[i]->isReadOnly());
        EXPECT_FALSE(zh().advset[i]->isEnabled());
        EXPECT_FALSE(zh().advrc[i]->isEnabled());
    }
    savescreenshot(main(), "main_zh_advance");
}

// At ten numbers a draw the grids the buttons fill show every text whole at both screen sizes:
// the result grid after 机选组号 and the conversion kill grid after 开始计算 (its kill columns
// keep the width chosen for them).
TEST_F(mainzhgen, ButtonFilledGridsShowTenNumbersWhole)
{
    // The kind of the draws, ten numbers 1..10 without special numbers, and a play way of all
    // ten positions.
    whenshown<Tf_cpstyle>(main().f_cpstyle, [](Tf_cpstyle& d) {
        if (d.cb_hasspec->isChecked())
            click(d.cb_hasspec);
        d.combo_zhgs->setCurrentText("10");
        d.combo_zh_from->setCurrentText("1");
        d.combo_zh_to->setCurrentText("10");
        click(d.Button1);
        click(d.b_ok);
    });
    main().n_cpstyle->trigger();
    QApplication::processEvents();
    whenshown<Tf_playway>(main().f_playway, [](Tf_playway& d) {
        d.e_name->setText("十位");
        d.e_site->setText("123456789a");
        click(d.b_add);
        click(d.b_ok);
    });
    main().n_playway->trigger();
    QApplication::processEvents();
    ASSERT_EQ(pub().zcount, 10) << (notes.messages.empty() ? "" : notes.messages.back());
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        main().setWindowState(Qt::WindowNoState);
        main().resize(size);
        showzh();
        click(zh().rb_jxzh);
        click(zh().b_filter);
        QApplication::processEvents();
        ASSERT_EQ(pub().zh_result_count, 10);
        for (const std::string& c : cutcells(zh().sg_zqresult))
            ADD_FAILURE() << size.width() << " " << c;
        savescreenshot(main(), QString("main_zh_tennumbers_%1").arg(size.width()));
        click(zh().rb_cgzh);

        main().n_fxd->trigger();
        QApplication::processEvents();
        Tf_fxd& fxd = *main().f_fxd;
        fxd.pc_redfxd->setCurrentIndex(tab_zhb);
        QApplication::processEvents();
        Tf_zhb& z = *fxd.ts_zhb;
        z.pc_zhb->setCurrentIndex(1);
        QApplication::processEvents();
        whenvisible<Tf_zhfsz_set>(z.f_zhfsz_set, [](Tf_zhfsz_set& d) { click(d.Button1); });
        click(z.b_zhbsz_start);
        QApplication::processEvents();
        ASSERT_GT(z.sg_shaccozhb1->model()->rowCount(), 3);
        for (const std::string& c : cutcells(z.sg_shaccozhb1, {4, 6}))
            ADD_FAILURE() << size.width() << " " << c;
        savescreenshot(main(), QString("main_fxd_zhbkills_%1").arg(size.width()));
    }
}

// Every drop-down button of the page opens its menu under itself as soon as the left, the right
// or the middle button goes down on it.
TEST_F(mainzhgen, TheDropDownButtonsOpenTheirMenusAtAnyMouseButton)
{
    showzh();
    const struct {
        QPushButton* button;
        QMenu* menu;
    } cases[] = {
        {zh().b_result, zh().resultmenu->pm_result},
        {zh().b_gl, zh().condforms->pm_gl},
        {zh().b_selfzb_moreoper, zh().condforms->pm_selfzb},
        {zh().setmenu->b_selfcond_moreoper, zh().setmenu->pm_selfcond},
        {zh().setmenu->b_chset_moreoper, zh().setmenu->pm_chset},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        // The tabs that hold the button in front.
        for (QWidget *child = c.button, *p = c.button->parentWidget(); p; child = p, p = p->parentWidget())
            if (auto* stack = qobject_cast<QStackedWidget*>(p))
                if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                    tabs->setCurrentWidget(child);
        QApplication::processEvents();
        ASSERT_TRUE(c.button->isVisible());
        for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            QTest::mousePress(c.button, b, {}, c.button->rect().center());
            EXPECT_TRUE(QTest::qWaitFor([&] { return c.menu->isVisible(); }, 2000)) << b;
            if (b == Qt::RightButton)
                savescreenshot(main(), "main_zh_dropdown_" + c.button->objectName());
            c.menu->hide();
            QTest::mouseRelease(c.button, b, {}, c.button->rect().center());
        }
    }
}

// A run started from the keyboard leaves the focus on its button: Space runs it again.
TEST_F(mainzhgen, TheButtonThatRanTheFilterKeepsTheFocus)
{
    showzh();
    QApplication::setActiveWindow(&main());
    zh().b_filter->setFocus();
    ASSERT_TRUE(zh().b_filter->hasFocus());
    QTest::keyClick(zh().b_filter, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_TRUE(zh().b_filter->hasFocus()) << "the page was disabled for the run";
    EXPECT_EQ(QApplication::focusWidget(), zh().b_filter);
}

} // namespace
