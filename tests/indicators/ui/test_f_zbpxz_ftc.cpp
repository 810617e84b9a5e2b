// The last tabs of the analysis window clicked offscreen: 信号图 with its chart, table,
// 过滤设置 and 指标代码; 遗漏分布图表; 特性图表 with 组件 and 分区及范围; the automatic scroll.
#include "f_chart_set.h"
#include "f_filter_zbpxz.h"
#include "f_fqfw.h"
#include "f_zbcode.h"
#include "f_zj1.h"
#include "indicators_testing.h"
#include "u_chartlook.h"
#include "u_datainfo.h"
#include "u_ftcchart.h"
#include "u_tablemodel.h"
#include "u_zbpxzgrid.h"
#include "zbpxzform_testing.h"
#include "ziz_modal.h"

#include <QCategoryAxis>
#include <QComboBox>
#include <QLineSeries>
#include <QScatterSeries>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

namespace {

class tlineshell final : public tselfzbshell {
public:
    int changes = 0;
    std::vector<std::pair<int32_t, std::string>> lines;
    void selfzbchanged() override { ++changes; }
    void selfzbrowadded(int32_t zone, const std::string& line) override { lines.emplace_back(zone, line); }
    int chartsets = 0;
    void applychartset() override { ++chartsets; }
};

class zbpxzlastform : public zbpxzform {
protected:
    tlineshell shell;
    // The dialogs, once the application exists.
    std::unique_ptr<Tf_filter_zbpxz> filterform;
    std::unique_ptr<Tf_zbcode> zbcodeform;
    std::unique_ptr<Tf_zj1> zj1form;
    std::unique_ptr<Tf_fqfw> fqfwform;

    void SetUp() override
    {
        zbpxzform::SetUp();
        zj1build(pub.zbpxz_zj1, zj1startusing());
        filterform = std::make_unique<Tf_filter_zbpxz>(pub);
        zbcodeform = std::make_unique<Tf_zbcode>(pub);
        zj1form = std::make_unique<Tf_zj1>(pub);
        fqfwform = std::make_unique<Tf_fqfw>(pub);
    }

    void wire(Tf_zbpxz& f)
    {
        f.setdialogs({filterform.get(), zbcodeform.get(), zj1form.get(), fqfwform.get()});
        f.setshell(&shell);
    }

    // The window shown on ten draws whose values are 0..9 (issues 2009001..2009010).
    void showtenvalues(Tf_zbpxz& f)
    {
        wire(f);
        f.resize(1100, 600);
        f.show();
        f.setseries(range(0, 10, "值"));
    }

    // Draws whose numbers are 0, 0, v (z_kd is v) with v in field 23 too.
    void spans(const std::vector<int32_t>& values)
    {
        pub.zcount = 3;
        std::vector<std::vector<int32_t>> rows;
        for (int32_t v : values)
            rows.push_back({0, 0, v});
        filldraws(pub.workdm, rows, 2009001);
        for (std::size_t r = 0; r < values.size(); ++r)
            pub.workdm.editrecord(int32_t(r + 1)).fields[zbpxz_field] = values[r];
    }

    static std::string cell(QTableView* grid, int r, int c)
    {
        return grid->model()->index(r, c).data().toString().toStdString();
    }

    // The text of the cell on screen at the point p of the grid, whichever of its views is on top there.
    static std::string shown(tfixedtableview* grid, QPoint p)
    {
        QWidget* w = grid->childAt(p);
        auto* view = qobject_cast<QTableView*>(w ? w->parentWidget() : nullptr);
        if (!view)
            return "?";
        return view->indexAt(w->mapFrom(grid, p)).data().toString().toStdString();
    }

    // Where the cell (r, c) of the grid lies when nothing is scrolled.
    static QPoint at(tfixedtableview* grid, int r, int c)
    {
        return grid->viewport()->mapTo(grid, QPoint(grid->columnViewportPosition(c) + 3, grid->rowViewportPosition(r) + 3));
    }

    // The first draw of the range is in sight below the fixed rows, and after a scroll to the
    // right the fixed columns still show the issue and the foot's caption.
    static void fixedpartsstay(tfixedtableview* grid, int fixedcolumns, const std::string& caption,
                               const std::string& lastcaption)
    {
        grid->scrollToTop();
        QCoreApplication::processEvents();
        const int first = grid->frozenrows(), last = grid->model()->rowCount() - 1;
        const QPoint firstissue = at(grid, first, 0), firstvalue = at(grid, first, fixedcolumns),
                     lastissue = at(grid, last, 0), head = at(grid, first - 1, fixedcolumns), corner = at(grid, 0, 0),
                     lastfixed = at(grid, first, fixedcolumns - 1);
        EXPECT_EQ(shown(grid, firstissue), "2009001");
        EXPECT_EQ(shown(grid, firstvalue), cell(grid, first, fixedcolumns));
        EXPECT_EQ(shown(grid, lastissue), lastcaption);
        EXPECT_EQ(shown(grid, corner), caption);
        const std::string headbefore = shown(grid, head);

        QScrollBar* bar = grid->horizontalScrollBar();
        ASSERT_GT(bar->maximum(), 100) << "the table is wider than its window";
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        EXPECT_EQ(shown(grid, firstissue), "2009001");
        EXPECT_EQ(shown(grid, lastissue), lastcaption);
        EXPECT_EQ(shown(grid, corner), caption);
        EXPECT_EQ(shown(grid, lastfixed), cell(grid, first, fixedcolumns - 1));
        EXPECT_NE(shown(grid, head), headbefore) << "the other columns scrolled";
        EXPECT_NE(shown(grid, firstvalue), "?");
    }
};

TEST_F(zbpxzlastform, SignalTabThresholdsPagingAndTable)
{
    draws(100, [](int32_t i) { return 3 + i % 8; });
    Tf_zbpxz f(pub);
    wire(f);
    f.resize(1000, 700);
    f.show();
    f.setseries(range(3, 10, "和值"));
    clicktab(f, f.ts_yszsd);
    clicktab(f, f.ts_ftc);
    EXPECT_EQ(f.cb_ftc_dxd->currentText(), "7");
    EXPECT_EQ(std::make_tuple(f.sb_ftc_h->minimum(), f.sb_ftc_h->maximum(), f.sb_ftc_h->value()),
              std::make_tuple(0, 99, 31));
    EXPECT_EQ(std::make_pair(f.Chart_ftc->axisx->min(), f.Chart_ftc->axisx->max()), std::make_pair(31.0, 100.0));
    EXPECT_EQ(f.Chart_ftc->pointsshown(), 69) << "points 31..99 of the page";
    screenshot(f, "zbpxz_ftc");

    // The table's issue row and first column stay in place while its columns scroll.
    auto* table = static_cast<tfixedtableview*>(f.sg_ftc_signal);
    EXPECT_EQ(std::make_pair(table->frozenrows(), table->frozencolumns()), std::make_pair(1, 1));
    table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    ASSERT_GT(table->horizontalScrollBar()->maximum(), 0);
    const QWidget* left = table->childAt(table->viewport()->mapTo(table, QPoint(3, table->rowViewportPosition(2) + 3)));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->parentWidget()->objectName(), "sg_ftc_signal_fixedcols");

    QTest::mouseClick(f.bb_ftc_larger, Qt::LeftButton);
    EXPECT_EQ(std::make_pair(f.Chart_ftc->axisx->min(), f.Chart_ftc->axisx->max()), std::make_pair(36.0, 100.0));
    EXPECT_EQ(f.ftcperpage, 65);
    EXPECT_EQ(f.sb_ftc_h->value(), 36);
    f.sb_ftc_h->setValue(0);
    EXPECT_EQ(std::make_pair(f.Chart_ftc->axisx->min(), f.Chart_ftc->axisx->max()), std::make_pair(0.0, 64.0));

    const struct {
        QRadioButton* rb;
        const char* threshold;
    } kinds[] = {{f.rb_ftc_zfd, "4"}, {f.rb_ftc_yld, "20"}, {f.rb_ftc_wsd, "5"}, {f.rb_ftc_ysd, "1"}};
    for (const auto& k : kinds) {
        clickbutton(k.rb);
        EXPECT_EQ(f.cb_ftc_dxd->currentText(), k.threshold) << k.rb->objectName().toStdString();
    }
    EXPECT_TRUE(f.cb_ftc_ysd->isEnabled());
    f.cb_ftc_ysd->setCurrentText("7");
    EXPECT_EQ(f.cb_ftc_dxd->currentText(), "3");
    f.cb_ftc_ysd->setCurrentText("8");
    EXPECT_EQ(f.cb_ftc_dxd->currentText(), "4");
    EXPECT_EQ(pub.workdm.record(9).fields[ftc_field], 3 % 8) << "除 8 of the ninth value 3";

    // 升降图 over 6, 9, 9, 4, 4, 7, 2 in words
    draws(7, [](int32_t i) { return std::array{6, 9, 9, 4, 4, 7, 2}[std::size_t(i)]; });
    f.setseries(range(2, 9, "和值"));
    f.cb_ftc_showstyle->setCurrentIndex(1);
    ASSERT_EQ(f.ftcmodel->columnCount(), 6);
    EXPECT_EQ(cell(f.sg_ftc_signal, 0, 4), "2009006");
    EXPECT_EQ(cell(f.sg_ftc_signal, 3, 3), "降");
    EXPECT_EQ(cell(f.sg_ftc_signal, 1, 2), "升");
    EXPECT_EQ(f.Chart_ftc->pointsshown(), 7) << "all points on one page";
    clickbutton(f.rb_ftc_jod);
    EXPECT_EQ(cell(f.sg_ftc_signal, 0, 1), "") << "the first value 6 is even";
    screenshot(f, "zbpxz_ftc_words");

    // A threshold outside the items 1..1000 stands as it is.
    f.setseries(range(-10, -2, "和值"));
    EXPECT_EQ(f.cb_ftc_dxd->currentText(), "-6");
}

// The big/small threshold acts at every change: a typed number redraws the table at once,
// an empty box or a lone minus gives the conversion message there and leaves the table.
TEST_F(zbpxzlastform, ATypedThresholdRedrawsAtOnceAndALetterIsRefusedAtTheChange)
{
    draws(7, [](int32_t i) { return std::array{6, 9, 9, 4, 4, 7, 2}[std::size_t(i)]; });
    Tf_zbpxz f(pub);
    wire(f);
    f.resize(1000, 700);
    f.show();
    f.setseries(range(2, 9, "和值"));
    clicktab(f, f.ts_ftc);
    clickbutton(f.rb_ftc_dxd);
    f.cb_ftc_showstyle->setCurrentIndex(1);
    const auto table = [&f] {
        std::vector<QString> cells;
        for (int r = 0; r < f.ftcmodel->rowCount(); ++r)
            for (int c = 0; c < f.ftcmodel->columnCount(); ++c)
                cells.push_back(f.ftcmodel->index(r, c).data().toString());
        return cells;
    };
    f.cb_ftc_dxd->setCurrentText("5");
    const auto five = table();
    f.cb_ftc_dxd->setCurrentText("8");
    const auto eight = table();
    ASSERT_NE(five, eight);

    notes.messages.clear();
    QLineEdit* edit = f.cb_ftc_dxd->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, "5");
    EXPECT_EQ(table(), five) << "typed, not entered";
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(f.cb_ftc_dxd->currentText(), "5x") << "a letter is typed as any other key";
    EXPECT_EQ(notes.messages, std::vector<std::string>{"'5x' 不是有效的整数值"});
    EXPECT_EQ(table(), five) << "no table for a threshold that is no number";
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(notes.messages.back(), "'' 不是有效的整数值");
    EXPECT_EQ(table(), five) << "no table for a threshold nobody typed";
    const std::size_t said = notes.messages.size();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(notes.messages.size(), said) << "Enter says it no second time";
    EXPECT_EQ(table(), five);
    QTest::keyClicks(edit, "-");
    EXPECT_EQ(notes.messages.back(), "'-' 不是有效的整数值");
    edit->selectAll();
    QTest::keyClicks(edit, "8");
    EXPECT_EQ(table(), eight);
    EXPECT_EQ(notes.messages.size(), said + 1);
    screenshot(f, "zbpxz_ftc_typed");
}

// The signal table has a column per run of a symbol, thousands over a long history: it is a view over the window's own arrays with one
// width for every column, and filling it copies the grid's sizes to its fixed row and column a
// bounded number of times, not once per column. Its fixed parts keep their places and the last
// draw stays selected.
TEST_F(zbpxzlastform, TheSignalTableOfManyDrawsIsAViewOfUniformColumns)
{
    const int count = 3000;
    draws(count, [](int32_t i) { return 3 + i % 8; });
    Tf_zbpxz f(pub);
    wire(f);
    f.resize(1000, 700);
    f.show();
    auto* table = static_cast<tfixedtableview*>(f.sg_ftc_signal);
    const int before = table->fixedcells().copies();
    f.setseries(range(3, 10, "和值"));
    QCoreApplication::processEvents();
    EXPECT_LE(table->fixedcells().copies() - before, 10) << "the sizes were copied once per column";
    EXPECT_EQ(qobject_cast<QTableWidget*>(table), nullptr);
    ASSERT_EQ(table->model(), f.ftcmodel);
    const int last = table->model()->columnCount() - 1;
    ASSERT_GT(last, 1000) << "a column per run of a symbol";
    QHeaderView* h = table->horizontalHeader();
    for (int c = 0; c < h->count(); ++c)
        ASSERT_EQ(h->sectionSize(c), h->defaultSectionSize()) << "column " << c;
    EXPECT_EQ(table->currentIndex(), f.ftcmodel->index(1, last));
    EXPECT_EQ(cell(table, 0, last), std::to_string(f.ftcgrid.issues.back()));
    for (QTableView* v : table->frozenviews())
        for (int c : {0, 1, last})
            if (c < v->model()->columnCount() && (c == 0 || v->objectName() == "sg_ftc_signal_fixed")) {
                EXPECT_EQ(v->columnWidth(c), table->columnWidth(c)) << v->objectName().toStdString() << " " << c;
            }
    // Scrolled to its end the table still shows the issue row and the first column.
    table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const QWidget* left = table->childAt(table->viewport()->mapTo(table, QPoint(3, table->rowViewportPosition(2) + 3)));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->parentWidget()->objectName(), "sg_ftc_signal_fixedcols");
    const QWidget* top = table->childAt(table->viewport()->mapTo(table, QPoint(table->viewport()->width() - 5, 3)));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->parentWidget()->objectName(), "sg_ftc_signal_fixed");
}

TEST_F(zbpxzlastform, ChartSettingsReachTheSignalChart)
{
    draws(40, [](int32_t i) { return 3 + i % 8; });
    Tf_zbpxz f(pub);
    wire(f);
    Tf_chart_set dialog(pub);
    f.setchartset(&dialog);
    f.resize(1000, 700);
    f.show();
    f.setseries(range(3, 10, "和值"));
    clicktab(f, f.ts_ftc);
    EXPECT_TRUE(f.n_ftc_chartset->isEnabled());

    // Confirmed, the shell applies the settings to every chart; cancelled, nothing.
    whenvisible<Tf_chart_set>(&dialog, [](Tf_chart_set& w) {
        screenshot(w, "zbpxz_ftc_chart_set");
        QTest::mouseClick(w.b_ok, Qt::LeftButton);
    });
    f.n_ftc_chartset->trigger();
    EXPECT_EQ(shell.chartsets, 1);
    whenvisible<Tf_chart_set>(&dialog, [](Tf_chart_set& w) { QTest::mouseClick(w.b_cancel, Qt::LeftButton); });
    f.n_ftc_chartset->trigger();
    EXPECT_EQ(shell.chartsets, 1);

    tcpdatainfo info;
    info.c_line = 0xFF0000; // blue
    info.bln_showmark = 0;
    info.b_point_style = 7;
    info.bln_shownet = 2;
    f.applychartset(chartlookof(info));
    EXPECT_EQ(f.Chart_ftc->line->pen().color(), QColor(0, 0, 255));
    EXPECT_FALSE(f.Chart_ftc->points->pointLabelsVisible());
    EXPECT_EQ(f.Chart_ftc->points->lightMarker(), pointmarker(chartlookof(info)));
    EXPECT_FALSE(f.Chart_ftc->axisx->isGridLineVisible());
    screenshot(f, "zbpxz_ftc_look");
}

TEST_F(zbpxzlastform, FilterSettingAppendsTheConditionAndCodeSavesTheIndicator)
{
    spans({2, 9, 4, 5});
    pub.tofilter_zb = "z_kd";
    Tf_zbpxz f(pub);
    wire(f);
    f.show();
    f.setseries(range(2, 9, "跨度"));
    int result = -1;
    QTimer::singleShot(0, filterform.get(), [&] {
        EXPECT_EQ(filterform->me_qzfwfrom->text(), "2");
        EXPECT_EQ(filterform->me_qzfwto->text(), "9");
        clickbutton(filterform->cb_updown);
        clickbutton(filterform->rb_down);
        clickbutton(filterform->cb_jo);
        clickbutton(filterform->rb_js);
        clickbutton(filterform->cb_rc);
        QTest::mouseClick(filterform->b_zqgl, Qt::LeftButton);
        result = 1;
    });
    QTest::mouseClick(f.b_ftc_filter, Qt::LeftButton);
    ASSERT_EQ(result, 1);
    ASSERT_EQ(pub.selfzb_count, 1);
    EXPECT_EQ(pub.selfzb_list[1].values, (std::vector<int32_t>{3, 5}));
    ASSERT_EQ(shell.lines.size(), 1U);
    EXPECT_EQ(shell.lines[0].second, "跨度  容错  取值: 3 5 ");
    EXPECT_EQ(notes.messages.back(), "跨度过滤设置成功。可在超强组号的自定义指标列表框中查看。");

    // 指标代码 of 遗漏图 into the one user group
    pub.zbcollect.selfgroups.resize(1);
    pub.zbcollect.selfgroups[0].zb_group = "我的";
    pub.zbcollect.selfcount = 1;
    clickbutton(f.rb_ftc_yld);
    QTimer::singleShot(0, zbcodeform.get(), [&] {
        EXPECT_EQ(zbcodeform->e_zb_code->text(), "ylz(z_kd)");
        EXPECT_EQ(zbcodeform->e_zb_name->text(), "跨度遗漏");
        EXPECT_EQ(zbcodeform->cb_fz->currentText(), "我的");
        QTest::mouseClick(zbcodeform->b_save, Qt::LeftButton);
    });
    QTest::mouseClick(f.b_zbcode, Qt::LeftButton);
    EXPECT_EQ(pub.zbcollect.selfgroups[0].zb_count, 1);
    EXPECT_EQ(pub.zbcollect.selfgroups[0].item(1).zb_code, "ylz(z_kd)");
    EXPECT_EQ(shell.changes, 1);

    // Without a key neither dialog shows.
    pub.tofilter_zb.clear();
    for (QPushButton* b : {f.b_zbcode, f.b_ftc_filter}) {
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(notes.messages.back(), "该指标不能转至过滤");
    }
    EXPECT_EQ(pub.selfzb_count, 1);
}

TEST_F(zbpxzlastform, OmissionTableCountsSortsAndSelects)
{
    draws(7, [](int32_t i) { return std::array{2, 0, 2, 1, 1, 2, 0}[std::size_t(i)]; });
    Tf_zbpxz f(pub);
    wire(f);
    f.resize(1000, 600);
    f.show();
    f.setseries(range(0, 3, "值"));
    f.cb_ylfbd_startfrom->setCurrentIndex(0);
    clicktab(f, f.ts_ylfbd);
    EXPECT_EQ(pub.ylfbd_owner, 1);
    QTableView* g = f.sg_ylfbd;
    ASSERT_EQ(g->model()->rowCount(), 1 + 7 + 6);
    EXPECT_EQ(cell(g, 0, 3), "0");
    EXPECT_EQ(cell(g, 7, 6), "7");
    const struct {
        int row;
        std::vector<std::string> values;
    } foot[] = {{9, {"2", "2", "3", "0"}},  {10, {"4", "3", "2", "7"}}, {11, {"2", "1", "1", "0"}},
                {12, {"4", "0", "2", "0"}}, {13, {"0", "2", "1", "7"}}};
    for (const auto& row : foot)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(cell(g, row.row, 3 + c), row.values[std::size_t(c)]) << row.row;
    EXPECT_EQ(cell(g, 13, 0), "本次遗漏");

    // A click on 选号区 chooses the value, a second value is refused, right clears.
    const QRect sel = g->visualRect(g->model()->index(8, 4));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, sel.center());
    EXPECT_EQ(f.ylfbd_selvalue, 1);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(8, 5)).center());
    EXPECT_EQ(f.ylfbd_selvalue, 1);
    f.cb_showzx->click();
    screenshot(f, "zbpxz_ylfbd");
    // Outside the value columns the 选号区 row ignores the mouse.
    QTest::mouseClick(g->viewport(), Qt::RightButton, {}, g->visualRect(g->model()->index(8, 0)).center());
    EXPECT_EQ(f.ylfbd_selvalue, 1);
    QTest::mouseClick(g->viewport(), Qt::RightButton, {}, sel.center());
    EXPECT_EQ(f.ylfbd_selvalue, -1);

    draws(20, [](int32_t i) { return 3 + i % 7; });
    f.setseries(range(3, 9, "值"));
    f.cb_sortaccofq->setCurrentIndex(2);
    EXPECT_EQ(f.ylfbd.order, (std::vector<int32_t>{4, 6, 8, 3, 5, 7, 9}));

    f.setseries(range(5, 205, "值"));
    EXPECT_EQ(notes.messages.back(), "该指标取值范围太宽,不宜用图表显示，请选择取值范围小于200的指标");
    EXPECT_EQ(g->model()->rowCount(), 0);
}

TEST_F(zbpxzlastform, CharacteristicsComponentsFlagsAndRange)
{
    draws(30, [](int32_t i) { return i % 11; });
    Tf_zbpxz f(pub);
    wire(f);
    f.resize(1100, 600);
    f.show();
    f.setseries(range(0, 10, "值"));
    clicktab(f, f.ts_txd);
    QTableView* g = f.sg_txd;
    EXPECT_EQ(g->model()->columnCount(), 32);
    const int last = g->model()->rowCount() - 1;
    // A flag on class column 13 (奇), then the components change under it.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(last, 12)).center());
    EXPECT_EQ(f.txdflags[11], 1);

    QTimer::singleShot(0, zj1form.get(), [&] {
        zj1form->lb_using->setCurrentRow(6); // 除三余数
        QTest::mouseClick(zj1form->b_right, Qt::LeftButton);
        zj1form->lb_usable->setCurrentRow(0); // 五区
        QTest::mouseClick(zj1form->b_left, Qt::LeftButton);
        QTest::mouseClick(zj1form->b_close, Qt::LeftButton);
    });
    QTest::mouseClick(f.b_txd_set, Qt::LeftButton);
    EXPECT_EQ(g->model()->columnCount(), 34);
    EXPECT_EQ(pub.zbpxz_zj1.items[8].caption, "五区");
    EXPECT_EQ(f.txdflags[11], 1) << "the flag stays on its column";
    screenshot(f, "zbpxz_txd");
    // Outside the class columns the 选号区 row ignores the mouse.
    QTest::mouseClick(g->viewport(), Qt::RightButton, {}, g->visualRect(g->model()->index(last, 0)).center());
    EXPECT_EQ(f.txdflags[11], 1);

    // The last component cannot be removed.
    QTimer::singleShot(0, zj1form.get(), [&] {
        while (zj1form->lb_using->count() > 1)
            QTest::mouseClick(zj1form->b_right, Qt::LeftButton);
        QTest::mouseClick(zj1form->b_right, Qt::LeftButton);
        zj1form->reject(); // the close box too rebuilds the list
    });
    QTest::mouseClick(f.b_txd_set, Qt::LeftButton);
    EXPECT_EQ(pub.zbpxz_zj1.count, 1);
    EXPECT_EQ(g->model()->columnCount(), 2 + zj1columns(pub.zbpxz_zj1.items[1].caption));

    // 分区及范围 shows the zones and its range becomes the window's.
    QTimer::singleShot(0, fqfwform.get(), [&] {
        EXPECT_TRUE(fqfwform->Memo1->toPlainText().contains(
            "(4分区的分区设定)\n第1分区<0..1>;  第2分区<2..4>;  第3分区<5..7>;  第4分区<8..10>;  "));
        fqfwform->me_zbqzto->setText("x");
        QTest::mouseClick(fqfwform->b_apply, Qt::LeftButton);
        fqfwform->me_zbqzto->setText("16");
        QTest::mouseClick(fqfwform->b_apply, Qt::LeftButton);
        fqfwform->reject();
    });
    QTest::mouseClick(f.b_txd_fqfw, Qt::LeftButton);
    EXPECT_EQ(notes.messages.back(), "'x' 不是有效的整数值");
    EXPECT_EQ(std::make_pair(f.minvalue, f.maxvalue), std::make_pair(0, 16));
}

// A typed issue rebuilds the omission and the characteristics tables; a text that is no whole
// number says so at the change and the table stays, also at 刷新.
TEST_F(zbpxzlastform, ATypedIssueRebuildsTheRangeTables)
{
    draws(10, [](int32_t i) { return i; });
    Tf_zbpxz f(pub);
    showtenvalues(f);
    const struct {
        QWidget* tab;
        QComboBox* from;
        QComboBox* to;
        QTableView* grid;
        QPushButton* refresh;
        int headrows, footrows;
    } tabs[] = {{f.ts_ylfbd, f.cb_ylfbd_startfrom, f.cb_ylfbd_to, f.sg_ylfbd, f.b_ylfbd, 1, ylfbd_footrows},
                {f.ts_txd, f.cb_txd_startfrom, f.cb_txd_to, f.sg_txd, f.b_txd, 2, 1}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.grid->objectName().toStdString());
        t.from->setCurrentIndex(0);
        t.to->setCurrentIndex(t.to->count() - 1);
        clicktab(f, t.tab);
        QAbstractItemModel* m = t.grid->model();
        const auto drawrows = [&] { // the issues of the first and the last draw row
            const int last = m->rowCount() - 1 - t.footrows;
            return std::make_tuple(last - t.headrows + 1, m->index(t.headrows, 0).data().toString(),
                                   m->index(last, 0).data().toString());
        };
        EXPECT_EQ(drawrows(), std::make_tuple(10, QString("2009001"), QString("2009010")));
        const struct {
            QComboBox* box;
            const char* typed;
            int draws;
            const char* first;
            const char* last;
            bool said;
        } cases[] = {
            {t.to, "2009005", 5, "2009001", "2009005", false},
            {t.to, "", 5, "2009001", "2009005", true},
            {t.to, "-", 5, "2009001", "2009005", true},
            {t.to, "2009007", 7, "2009001", "2009007", false},
            {t.from, "2009003", 5, "2009003", "2009007", false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.box->objectName().toStdString() + " " + c.typed);
            notes.messages.clear();
            c.box->lineEdit()->selectAll();
            if (*c.typed)
                QTest::keyClicks(c.box->lineEdit(), c.typed);
            else
                QTest::keyClick(c.box->lineEdit(), Qt::Key_Backspace);
            EXPECT_EQ(drawrows(), std::make_tuple(c.draws, QString(c.first), QString(c.last)));
            EXPECT_EQ(notes.messages, c.said ? std::vector<std::string>{"'" + std::string(c.typed) + "' 不是有效的整数值"}
                                             : std::vector<std::string>{});
            if (!c.said)
                continue;
            // 刷新 reads the range again and stops with the same message.
            QTest::mouseClick(t.refresh, Qt::LeftButton);
            EXPECT_EQ(notes.messages.size(), 2u);
            EXPECT_EQ(notes.messages.back(), notes.messages.front());
            EXPECT_EQ(drawrows(), std::make_tuple(c.draws, QString(c.first), QString(c.last)));
        }
        screenshot(f, "zbpxz_typed_" + t.grid->objectName());
    }
}

// An issue of 特性图表 that is no whole number (empty, a lone sign, beyond the integers) says
// so at the change, nothing more at Enter; 刷新 and the cell width then say so once each (the
// last issue read first) and leave the table as it was.
TEST_F(zbpxzlastform, ACharacteristicsIssueThatIsNoNumberIsSaidAtTheChangeAndLeavesTheTable)
{
    draws(10, [](int32_t i) { return i; });
    Tf_zbpxz f(pub);
    showtenvalues(f);
    clicktab(f, f.ts_txd);
    QAbstractItemModel* m = f.sg_txd->model();
    const auto table = [&] { // the issues and values of the draw rows
        std::vector<std::string> shown;
        for (int r = 2; r < m->rowCount() - 1; ++r)
            shown.push_back(cell(f.sg_txd, r, 0) + ":" + cell(f.sg_txd, r, 1));
        return shown;
    };
    f.cb_txd_to->setCurrentIndex(5);
    const std::vector<std::string> before = table();
    ASSERT_EQ(before.size(), 6u);
    const auto said = [](const char* text) { return "'" + std::string(text) + "' 不是有效的整数值"; };
    const struct {
        QComboBox* box;
        const char* typed; // "" empties the box
    } cases[] = {{f.cb_txd_to, ""}, {f.cb_txd_startfrom, "-"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " '" + c.typed + "'");
        const QString kept = c.box->currentText();
        c.box->setFocus();
        c.box->lineEdit()->selectAll();
        notes.messages.clear();
        QTest::keyClick(c.box, Qt::Key_Backspace);
        EXPECT_EQ(notes.messages, std::vector<std::string>{said("")}) << "said at the change";
        notes.messages.clear();
        QTest::keyClicks(c.box, c.typed);
        EXPECT_EQ(notes.messages, *c.typed ? std::vector<std::string>{said(c.typed)} : std::vector<std::string>{});
        notes.messages.clear();
        QTest::keyClick(c.box, Qt::Key_Return);
        EXPECT_TRUE(notes.messages.empty()) << "Enter says it no second time";
        EXPECT_TRUE(f.isVisible());
        QTest::mouseClick(f.b_txd, Qt::LeftButton);
        f.cb_txd_cell_width->setCurrentText("30");
        EXPECT_EQ(notes.messages, std::vector<std::string>(2, said(c.typed)));
        EXPECT_EQ(table(), before);
        f.cb_txd_cell_width->setCurrentText("20");
        c.box->setCurrentText(kept);
    }
    const struct {
        const char *from, *to, *named;
    } both[] = {{"9999999999", "2009006", "9999999999"}, {"-", "", ""}};
    for (const auto& b : both) {
        f.cb_txd_startfrom->setCurrentText(b.from);
        f.cb_txd_to->setCurrentText(b.to);
        notes.messages.clear();
        QTest::mouseClick(f.b_txd, Qt::LeftButton);
        EXPECT_EQ(notes.messages, std::vector<std::string>{said(b.named)}) << b.from << ".." << b.to;
        EXPECT_EQ(table(), before);
    }
    screenshot(f, "zbpxz_txd_refused");
}

TEST_F(zbpxzlastform, OmissionAndCharacteristicsTablesKeepTheirFixedRowsAndColumnsInSight)
{
    draws(8, [](int32_t i) { return i * 5; });
    Tf_zbpxz f(pub);
    wire(f);
    f.resize(1000, 600);
    f.show();
    f.setseries(range(0, 40, "值"));
    f.cb_ylfbd_startfrom->setCurrentIndex(0);
    clicktab(f, f.ts_ylfbd);
    f.cb_ylfbd_cell_width->setCurrentText("40");
    fixedpartsstay(f.sg_ylfbd, 3, "期号", "本次遗漏");
    screenshot(f, "zbpxz_ylfbd_scrolled");

    f.cb_txd_startfrom->setCurrentIndex(0);
    clicktab(f, f.ts_txd);
    f.cb_txd_cell_width->setCurrentText("40");
    fixedpartsstay(f.sg_txd, 2, "期号", "选号区");
    screenshot(f, "zbpxz_txd_scrolled");
}

TEST_F(zbpxzlastform, TimersScrollOnlyTheirActiveTab)
{
    draws(120, [](int32_t i) { return i % 9; });
    Tf_zbpxz f(pub);
    wire(f);
    f.resize(1000, 600);
    f.show();
    f.setseries(range(0, 8, "值"));

    clicktab(f, f.ts_jzzs);
    const int before = f.sb_zhzs_h->value();
    f.mi_zsd_start->trigger();
    EXPECT_TRUE(f.t_jzzs_scroll->isActive());
    f.t_jzzs_scroll->setInterval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.sb_zhzs_h->value() > before; }));
    EXPECT_EQ(pub.workdm.recno(), f.sb_zhzs_h->value()) << "each tick is one scroll step";
    clicktab(f, f.ts_txd);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.t_jzzs_scroll->isActive(); }));
    EXPECT_TRUE(f.mi_zsd_stop->isChecked());

    f.pm_item_veryquick->trigger();
    EXPECT_EQ(f.t_txd_scroll->interval(), 200);
    EXPECT_TRUE(f.pm_item_veryquick->isChecked());
    EXPECT_EQ(f.t_ylfbd_scroll->interval(), 1000);
    clicktab(f, f.ts_mlsjfbd);
    f.mi_zsd_veryquick->trigger();
    EXPECT_EQ(f.t_sjfbd_scroll->interval(), 300);

    // An upward grid scroll stops at the first data row.
    clicktab(f, f.ts_txd);
    f.n_scroll_up->trigger();
    f.pm_item_startmove->trigger();
    f.sg_txd->verticalScrollBar()->setValue(2);
    f.t_txd_scroll->setInterval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.sg_txd->toprow() == 2; }));
    QTest::qWait(30);
    EXPECT_EQ(f.sg_txd->toprow(), 2);
    EXPECT_TRUE(f.t_txd_scroll->isActive());
    f.mi_zsd_start->trigger(); // on 特性图表 only the check states change
    EXPECT_FALSE(f.t_sjfbd_scroll->isActive());

    f.close();
    for (QTimer* t : {f.t_ylfbd_scroll, f.t_txd_scroll, f.t_jzzs_scroll, f.t_sjfbd_scroll, f.t_tyzsd_scroll})
        EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
    EXPECT_TRUE(f.N_stopmove->isChecked());

    f.show();
    clicktab(f, f.ts_sjzfdzs);
    f.sb_sjzfdzs_h->setValue(3);
    EXPECT_EQ(f.qdfirst, f.qdcount() - 3 + 1);
}

} // namespace
