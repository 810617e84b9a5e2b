// The editable combos of the program's pages that compute on a change, driven by the keys:
// the first digit of an item completes inline to the item, and what the page then computes
// with (a count, a range, a table, a chart) is the text the box shows, before Enter and again
// after it. Each page is the program's own, reached through the main window.
#include "f_dgqzylzs.h"
#include "f_bh.h"
#include "f_extend2.h"
#include "f_fazh.h"
#include "f_jgcl.h"
#include "f_fxd.h"
#include "f_hns.h"
#include "f_main.h"
#include "f_moredb.h"
#include "f_searchcond.h"
#include "f_tdsh.h"
#include "f_tjq.h"
#include "f_zbzhfx.h"
#include "f_zbzhxt.h"
#include "f_zhxtdb.h"
#include "f_zhyltb.h"
#include "dialog_testing.h"
#include "f_zbpxz.h"
#include "u_bus.h"
#include "u_clickedit.h"
#include "u_dgqzyl.h"
#include "u_extend.h"
#include "u_formparts.h"
#include "u_fxd.h"
#include "u_fxdchart.h"
#include "u_fxdchartpanel.h"
#include "u_main.h"
#include "u_moredb.h"
#include "u_public.h"
#include "u_zhyltb.h"
#include "u_zbpxz.h"
#include "u_zbpxzcharts.h"
#include "u_zbpxzftc.h"
#include "u_zbzhfx.h"
#include "ziz_mainwindow.h"
#include "ziz_modal.h"
#include "ziz_sixnumbers.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QApplication>
#include <QChartView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// One box: how its page is brought to the state in which the box computes, the key typed,
// and the value the page's computation used, read back from what it produced.
struct ttypedrow {
    const char* part; // the page, for the report
    QComboBox* box;
    QString key; // the first character of an item
    std::function<void()> prepare;
    std::function<QString()> used;
};

// Types the row's key into its box on window, then Enter: the box shows the completed item
// and the computation used it, both times. The report line goes to the test's output.
void typefirstdigit(QWidget& window, const ttypedrow& row, const QString& shot)
{
    SCOPED_TRACE(row.box->objectName().toStdString());
    if (row.prepare)
        row.prepare();
    QApplication::processEvents();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_TRUE(row.box->isEnabled() && row.box->isVisible());
    row.box->setFocus();
    row.box->lineEdit()->selectAll();
    if (row.key.at(0).unicode() < 128)
        QTest::keyClick(row.box, row.key.at(0).toLatin1());
    else // keyClick knows ASCII only
        QTest::sendKeyEvent(QTest::Click, row.box, Qt::Key_unknown, row.key, Qt::NoModifier);
    const QString shown = row.box->currentText();
    const QString before = row.used();
    // Before Enter, which may close a dialog.
    EXPECT_TRUE(savescreenshot(window, shot + "_" + row.box->objectName()));
    // Enter takes the text and presses no button: none of these windows has a default one.
    QStringList pressed;
    std::vector<QMetaObject::Connection> watched;
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->window() == &window)
            watched.push_back(QObject::connect(b, &QPushButton::pressed, [&pressed, b] { pressed << b->objectName(); }));
    QTest::keyClick(row.box, Qt::Key_Return);
    for (const QMetaObject::Connection& c : watched)
        QObject::disconnect(c);
    EXPECT_TRUE(pressed.isEmpty()) << pressed.join(",").toStdString();
    const QString shownafter = row.box->currentText();
    const QString after = row.used();
    EXPECT_GE(row.box->findText(shown), 0) << "an item";
    EXPECT_EQ(before, shown) << "used before Enter";
    EXPECT_EQ(shownafter, shown) << "Enter keeps the text";
    EXPECT_EQ(after, shownafter) << "used after Enter";
    std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", row.box->objectName().toUtf8().constData(), row.part,
                row.key.toUtf8().constData(), shown.toUtf8().constData(), before.toUtf8().constData(), after.toUtf8().constData(),
                before == shown && after == shownafter ? "ok" : "FAIL");
}

// The issue of the draw n draws on from the draw of issue (back when n < 0); "" when none.
QString issuefrom(const t_s_dm& dm, const QString& issue, int32_t n)
{
    const std::vector<int32_t> issues = dm.issues();
    const auto at = std::find(issues.begin(), issues.end(), issue.toInt());
    if (at == issues.end())
        return {};
    const std::ptrdiff_t i = (at - issues.begin()) + n;
    return i >= 0 && i < std::ptrdiff_t(issues.size()) ? QString::number(issues[std::size_t(i)]) : QString();
}

// The issue of record r of the working draws; "" past them.
QString issueof(const t_s_dm& dm, int32_t r)
{
    return r >= 1 && r <= dm.recordcount() ? QString::number(dm.record(r).fields[0]) : QString();
}

// The first digit of one of box's items that is not the text it shows.
QString anotherdigit(const QComboBox* box)
{
    return box->currentText() == "3" ? "4" : "3";
}

// The draws a statistics pie counts (each draw falls in one slice).
int32_t piecount(const tzbpxzcharts* charts)
{
    double sum = 0;
    for (QAbstractSeries* series : charts->pie->chart()->series())
        if (auto* pie = qobject_cast<QPieSeries*>(series))
            for (const QPieSlice* slice : pie->slices())
                sum += slice->value();
    return int32_t(sum + 0.5);
}

// The count "共N期" of a range label.
int32_t labelcount(const QLabel* label)
{
    QString text = label->text();
    return text.remove("共").remove("期").toInt();
}

// Thirty draws whose issues run over 2000000 (1999991..2000020): the first digit "2" of an
// issue completes to 2000000, while the bare "2" would stand for a stretch of its own.
class typedcombos : public tprogramtest {
protected:
    void SetUp() override
    {
        tprogramtest::SetUp();
        folder.write("database/basedata0.rec",
                     drawfilebytes(1999991, 30, [](int32_t i, int32_t k) { return (k * 3 + i * 7) % 10 + 1; }));
        startsized();
        notes.messages.clear(); // what the start said of the folder
    }
    static void showtab(QTabWidget* pages, QWidget* tab)
    {
        QTabBar* bar = pages->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(pages->indexOf(tab)).center());
        QApplication::processEvents();
    }
};

// The indicator analysis window: the two statistics tabs' counts and ranges, the signal
// table's threshold, the omission and characteristics tables' ranges.
TEST_F(typedcombos, TheIndicatorWindowComputesWithTheTextItsBoxesShow)
{
    tpublic& pub = this->pub();
    ASSERT_EQ(pub.workdm.recordcount(), 30);
    for (int32_t r = 1; r <= pub.workdm.recordcount(); ++r) {
        pub.workdm.editrecord(r).fields[zbpxz_field] = r % 4;
        pub.workdm.editrecord(r).fields[ftc_field] = r % 7;
    }
    Tf_zbpxz& f = *main().indicatorforms.f_zbpxz;
    tzbpxzseries series;
    series.minvalue = 0;
    series.maxvalue = 6;
    series.caption = series.zbcaption = "甲";
    f.resize(1100, 700);
    f.show();
    f.setseries(series);
    const t_s_dm& dm = pub.workdm;
    const auto tab = [&](QWidget* t) { return [&f, t] { showtab(f.pc_zbpxz, t); }; };
    const auto self = [&](QWidget* t, QRadioButton* rb, QComboBox* other, const char* at) {
        return [&f, t, rb, other, at] {
            showtab(f.pc_zbpxz, t);
            if (!rb->isChecked())
                QTest::mouseClick(rb, Qt::LeftButton);
            other->setCurrentText(at);
        };
    };
    // The tab with its table starting at the first draw.
    const auto fromfirst = [&](QWidget* t, QComboBox* from) {
        return [&f, t, from] {
            showtab(f.pc_zbpxz, t);
            from->setCurrentText("1999991");
        };
    };
    // The threshold whose big/small table the window shows: the one shown when it is that.
    const auto threshold = [&] {
        std::vector<int32_t> t;
        for (int32_t r = 1; r <= dm.recordcount(); ++r)
            t.push_back(dm.record(r).fields[ftc_field]);
        const std::vector<int32_t> issues = dm.issues();
        const auto same = [&](int32_t k) { return ftcsignal(t, issues, tftcrule::dxd, k).cells == f.ftcgrid.cells; };
        const int32_t shown = f.cb_ftc_dxd->currentText().toInt();
        if (same(shown))
            return QString::number(shown);
        for (int32_t k = -1; k <= 1000; ++k)
            if (same(k))
                return QString::number(k);
        return QString("?");
    };
    const ttypedrow rows[] = {
        {"出现次数统计图", f.combo_tjt_nearqs, "2", tab(f.ts_tjt), [&] { return QString::number(f.tjlist.tjqs); }},
        {"出现次数统计图", f.me_to, "2", self(f.ts_tjt, f.rb_tjt_self, f.me_from, "1999991"),
         [&] { return issuefrom(dm, f.me_from->currentText(), f.tjlist.tjqs - 1); }},
        {"出现次数统计图", f.me_from, "2", self(f.ts_tjt, f.rb_tjt_self, f.me_to, "2000020"),
         [&] { return issuefrom(dm, f.me_to->currentText(), 1 - f.tjlist.tjqs); }},
        {"分项统计", f.combo_fxtj_nearqs, "2", tab(f.ts_fxtj), [&] { return QString::number(piecount(f.fxtj)); }},
        {"分项统计", f.cb_fxtj_to, "2", self(f.ts_fxtj, f.rb_fxtj_self, f.cb_fxtj_from, "1999991"),
         [&] { return issuefrom(dm, f.cb_fxtj_from->currentText(), piecount(f.fxtj) - 1); }},
        {"分项统计", f.cb_fxtj_from, "2", self(f.ts_fxtj, f.rb_fxtj_self, f.cb_fxtj_to, "2000020"),
         [&] { return issuefrom(dm, f.cb_fxtj_to->currentText(), 1 - piecount(f.fxtj)); }},
        {"遗漏分布图表", f.cb_ylfbd_startfrom, "2", tab(f.ts_ylfbd), [&] { return issueof(dm, f.ylfbd.first); }},
        {"遗漏分布图表", f.cb_ylfbd_to, "2", fromfirst(f.ts_ylfbd, f.cb_ylfbd_startfrom),
         [&] { return issueof(dm, f.ylfbd.last); }},
        {"特征表", f.cb_txd_startfrom, "2", tab(f.ts_txd), [&] { return issueof(dm, f.txd.first); }},
        {"特征表", f.cb_txd_to, "2", fromfirst(f.ts_txd, f.cb_txd_startfrom), [&] { return issueof(dm, f.txd.last); }},
        // Every item from 1 on is a number: the first digit is an item already.
        {"信号图", f.cb_ftc_dxd, "4",
         [&] {
             showtab(f.pc_zbpxz, f.ts_ftc);
             QTest::mouseClick(f.rb_ftc_dxd, Qt::LeftButton);
         },
         threshold},
    };
    for (const ttypedrow& row : rows)
        typefirstdigit(f, row, "main_typed_zbpxz");

    // A count the bar writes back is shown as written, never completed: "8" is no item, "80" is.
    const struct {
        QWidget* tab;
        QRadioButton* nearqs;
        QScrollBar* bar;
        QComboBox* box;
        std::function<int32_t()> counted;
    } bars[] = {{f.ts_tjt, f.rb_tjt_nearqs, f.sb_tjt, f.combo_tjt_nearqs, [&] { return f.tjlist.tjqs; }},
                {f.ts_fxtj, f.rb_fxtj_nearqs, f.sb_fxtj, f.combo_fxtj_nearqs, [&] { return piecount(f.fxtj); }}};
    for (const auto& b : bars) {
        showtab(f.pc_zbpxz, b.tab);
        QTest::mouseClick(b.nearqs, Qt::LeftButton);
        b.bar->setValue(8);
        EXPECT_EQ(b.box->currentText(), "8") << b.box->objectName().toStdString();
        EXPECT_EQ(b.counted(), 8);
    }

    EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();
    f.hide();
}

// 统计区's own range: the draws counted from one typed issue to the other.
TEST_F(typedcombos, TheStatisticsPageCountsTheRangeItsBoxesShow)
{
    main().n_tjq->trigger();
    QApplication::processEvents();
    Tf_tjq& t = *main().f_tjq;
    const t_s_dm& dm = pub().workdm;
    const auto self = [&](QComboBox* other, const char* at) {
        return [&t, other, at] {
            if (!t.rb_fxtj_self->isChecked())
                QTest::mouseClick(t.rb_fxtj_self, Qt::LeftButton);
            other->setCurrentText(at);
        };
    };
    const ttypedrow rows[] = {
        {"统计区", t.cb_fxtj_to, "2", self(t.cb_fxtj_from, "1999991"),
         [&] { return issuefrom(dm, t.cb_fxtj_from->currentText(), labelcount(t.l_tjq) - 1); }},
        {"统计区", t.cb_fxtj_from, "2", self(t.cb_fxtj_to, "2000020"),
         [&] { return issuefrom(dm, t.cb_fxtj_to->currentText(), 1 - labelcount(t.l_tjq)); }},
    };
    for (const ttypedrow& row : rows)
        typefirstdigit(main(), row, "main_typed_tjq");
    EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();
}

// The analysis page on a kind of six numbers out of 1..49, its tabs of omissions, the number's
// omission trend and the extended indicators.
class typedcombosfxd : public typedcombos {
protected:
    void SetUp() override
    {
        typedcombos::SetUp();
        sixnumbers(pub(), 1, 49, 1999991);
        // Two lines of indicators for the combination tabs, the second not shown at first.
        folder.write("save/zbzhxt_6.txt", "hz z_hz z_kd\r\nkd z_kd z_hz\r\n");
        main().broadcast(wm_playwaychanged);
        main().n_fxd->trigger();
        QApplication::processEvents();
    }
    Tf_fxd& fxd() { return *main().f_fxd; }
    std::function<void()> tab(int index)
    {
        return [this, index] {
            fxd().pc_redfxd->setCurrentIndex(index);
            QApplication::processEvents();
        };
    }
};

TEST_F(typedcombosfxd, TheAnalysisTabsComputeWithTheTextTheirBoxesShow)
{
    Tf_fxd& x = fxd();
    const t_s_dm& dm = pub().workdm;
    Tf_zhyltb& yl = *x.ts_zhyltb;
    Tf_dgqzylzs& dg = *x.ts_dgqzylzs;
    Tf_extend2& ex = *x.ts_extend2;
    // The number whose omission series the trend shows: the one shown when it is that.
    const auto number = [&] {
        const auto same = [&](int32_t n) { return calc_dgqzyl(pub(), n).items.size() == dg.dgqzyl_series.items.size(); };
        const int32_t shown = dg.cb_dgqzylzs->currentText().toInt();
        if (same(shown))
            return dg.cb_dgqzylzs->currentText();
        for (int32_t n = 1; n <= 49; ++n)
            if (same(n))
                return QString::number(n);
        return QString("?");
    };
    const auto zones = [&] {
        const tzhyltb& t = yl.table();
        return QString::number(*std::max_element(t.band.begin() + 1, t.band.end()));
    };
    const ttypedrow rows[] = {
        {"组合遗漏", yl.cb_zhyltb_to, "2", tab(tab_zhyltb), [&] { return issueof(dm, yl.table().records.back()); }},
        {"组合遗漏", yl.cb_zhyltb_startfrom, "2",
         [&] {
             tab(tab_zhyltb)();
             yl.cb_zhyltb_to->setCurrentText("2000020");
         },
         [&] { return issueof(dm, yl.table().records.at(1)); }},
        {"组合遗漏", yl.cb_fq, "1", tab(tab_zhyltb), zones},
        {"组合遗漏", yl.cb_specshow, "显",
         [&] {
             tab(tab_zhyltb)();
             yl.cb_specshow->setCurrentText("显示奇数号");
         },
         [&] {
             const int item = yl.specshowitem();
             return item < 0 ? QString() : QString::fromUtf8(zhyltb_specshow[item]);
         }},
        {"号码遗漏走势", dg.cb_dgqzylzs, "2", tab(tab_dgqzylzs), number},
        // The count the partition is made with, by 随机分布.
        {"扩展指标", ex.combo_zbfq_fqgs, "1",
         [&] {
             tab(tab_extend2)();
             ex.radios[ex2_zbfq]->click();
         },
         [&] {
             ex.b_zbfq_rand->click();
             return QString::number(ex.e_zbfq_fq->text().split('\\').size());
         }},
    };
    for (const ttypedrow& row : rows)
        typefirstdigit(main(), row, "main_typed_fxd");
}

// 指标组合分析 by 次数相关: the chart is the one of the parameters the boxes show. Every item
// from 0 on is a number, so a first digit is an item already.
TEST_F(typedcombosfxd, TheCombinationChartUsesTheParametersItsBoxesShow)
{
    Tf_zbzhfx& fx = *fxd().ts_zbzhfx;
    // The value of parameter i in the chart's formula: the one shown when it is that.
    const auto param = [&fx](int i) {
        return [&fx, i] {
            std::vector<std::string> boxes;
            for (const tclickedit* e : fx.e_zbzhfx)
                boxes.push_back(e->text().toStdString());
            std::array<std::string, 5> params;
            for (int k = 0; k < 5; ++k)
                params[std::size_t(k)] = fx.cb_zbzh_param[std::size_t(k)]->currentText().toStdString();
            const QString title = fx.panel->chart->chart()->title();
            std::vector<std::string> candidates{params[std::size_t(i)]};
            for (int v = 0; v <= 100; ++v)
                candidates.push_back(std::to_string(v));
            for (const std::string& v : candidates) {
                params[std::size_t(i)] = v;
                const std::string f = zbzhfx_formula(zbzhfx_codelist(boxes), zt_cs, std::max(0, fx.lb_zbzhfx->currentRow()),
                                                     params, fx.e_ztj->text().toStdString());
                if (q(zbzhfx_title(zt_cs, 0, f)) == title)
                    return q(v);
            }
            return QString("?");
        };
    };
    tab(tab_zbzhfx)();
    fx.e_zbzhfx[0]->setText("z_hz");
    fx.e_zbzhfx[1]->setText("z_kd");
    QTest::mouseClick(fx.radios[zt_cs], Qt::LeftButton);
    QApplication::processEvents();
    std::vector<ttypedrow> rows;
    for (int i = 0; i < zbzhfx_types[zt_cs].params; ++i) {
        QComboBox* box = fx.cb_zbzh_param[std::size_t(i)];
        rows.push_back({"指标组合分析", box, anotherdigit(box), {}, param(i)});
    }
    for (const ttypedrow& row : rows)
        typefirstdigit(main(), row, "main_typed_zbzhfx");
}

// The line of a style box whose indicators fill the three edits: the one shown when it is
// that, else the first item that is, else "".
QString lineinedits(const tpublic& pub, const QComboBox* box, const std::array<tclickedit*, 3>& edits)
{
    const auto fills = [&](const QString& line) {
        const std::vector<std::string> codes = fxd_linecodes(line.toStdString());
        for (std::size_t i = 0; i < edits.size(); ++i)
            if (edits[i]->text() != (i < codes.size() ? q(fxd_boxentry(pub, codes[i])) : QString()))
                return false;
        return true;
    };
    if (fills(box->currentText()))
        return box->currentText();
    for (int i = 0; i < box->count(); ++i)
        if (fills(box->itemText(i)))
            return box->itemText(i);
    return {};
}

// The boxes whose items are names: the first character of a name completes to it.
TEST_F(typedcombosfxd, TheNamedOrdersAndLinesAreTheOnesTheBoxesShow)
{
    Tf_fxd& x = fxd();
    Tf_hns& hn = *x.ts_hns;
    Tf_zbzhxt& xt = *x.ts_zbzhxt;
    Tf_zhxtdb& db = *x.ts_zhxtdb;
    const auto firstchar = [](const QComboBox* box) { return box->count() > 1 ? box->itemText(1).left(1) : QString("?"); };
    // The edits emptied, so that only the line typed fills them.
    const auto emptied = [this](int index, const std::array<tclickedit*, 3>& edits) {
        return [this, index, edits] {
            tab(index)();
            for (tclickedit* e : edits)
                e->setText("");
        };
    };
    tab(tab_zbzhxt)(); // the tabs read their lists when first shown
    tab(tab_zhxtdb)();
    ASSERT_EQ(xt.cb_zbzhxt_style->count(), 2);
    ASSERT_EQ(db.cb_zhxtdb_style->count(), 2);
    const ttypedrow rows[] = {
        {"行列式", hn.cb_sort, "常",
         [&] {
             tab(tab_hns)();
             hn.b_genrandsx->click(); // a random order, shown as 自定义行列式
         },
         [&] { return hn.e_hns_qm->text(); }},
        {"指标组合形态", xt.cb_zbzhxt_style, firstchar(xt.cb_zbzhxt_style), emptied(tab_zbzhxt, xt.e_zbzhxt_zb),
         [&] { return lineinedits(pub(), xt.cb_zbzhxt_style, xt.e_zbzhxt_zb); }},
        {"组合形态对比", db.cb_zhxtdb_style, firstchar(db.cb_zhxtdb_style), emptied(tab_zhxtdb, db.e_zhxtdb_zb),
         [&] { return lineinedits(pub(), db.cb_zhxtdb_style, db.e_zhxtdb_zb); }},
    };
    for (const ttypedrow& row : rows)
        typefirstdigit(main(), row, "main_typed_fxd");
}

// The transform window's base and the interval window's values: what each change stores is
// the value shown.
TEST_F(typedcombos, TheTransformAndIntervalWindowsTakeTheValuesTheirBoxesShow)
{
    bool shown = false;
    whenshown<Tf_bh>(main().f_bh, [&](Tf_bh& w) {
        shown = true;
        const ttypedrow row{"数据变换及荐杀", w.cb_bh_accord, "7", {}, [&w] { return QString::number(w.accord); }};
        typefirstdigit(w, row, "main_typed_bh");
    });
    main().n_sjbh->trigger();
    EXPECT_TRUE(shown);

    shown = false;
    whenshown<Tf_jgcl>(main().f_jgcl, [&](Tf_jgcl& w) {
        shown = true;
        const tcpdatainfotype& info = pub().curdatainfo();
        const auto choose = [](QRadioButton* rb) {
            return [rb] {
                if (!rb->isChecked())
                    QTest::mouseClick(rb, Qt::LeftButton);
            };
        };
        const ttypedrow rows[] = {
            {"隔期处理", w.gb_jgqs, "2", choose(w.rb_jgqs), [&] { return QString::number(info.i_jgcl_qs); }},
            {"隔期处理", w.gb_jgqs_wy, "1", choose(w.rb_jgqs), [&] { return QString::number(info.i_jgcl_offset); }},
            {"隔期处理", w.gb_qwh, "5", choose(w.rb_qwh), [&] { return QString::number(info.b_jgcl_qwh); }},
        };
        for (const ttypedrow& row : rows)
            typefirstdigit(w, row, "main_typed_jgcl");
        EXPECT_TRUE(w.isVisible()) << "Enter took the values and closed nothing";
        QTest::mouseClick(w.rb_nojg, Qt::LeftButton);
    });
    main().n_gqcl->trigger();
    EXPECT_TRUE(shown);
    // Enter in the transform's parameter pressed no button (对应值 would have said so).
    EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();
}

// 相生相克's two thresholds: the lists the page shows are those of the thresholds shown.
// Every item from 0 on is a number, so a first digit is an item already.
TEST_F(typedcombos, TheRelationTableListsByTheThresholdsItsBoxesShow)
{
    main().n_moredb->trigger();
    QApplication::processEvents();
    Tf_moredb& m = *main().f_moredb;
    m.pc_moredb->setCurrentWidget(m.ts_xsxk);
    QApplication::processEvents();
    const auto lines = [](const QListWidget* list) {
        std::vector<std::string> l;
        for (int i = 0; i < list->count(); ++i)
            l.push_back(list->item(i)->text().toStdString());
        return l;
    };
    // The threshold whose list the page shows: the one shown when it is that.
    const auto threshold = [&](bool xs) {
        return [&m, xs, lines, this] {
            txsxkinput in;
            in.self = m.rb_xsxk_self->isChecked();
            in.nearqs = m.combo_xsxk_nearqs->currentText().toStdString();
            in.from = m.cb_xsxk_from->currentText().toStdString();
            in.to = m.cb_xsxk_to->currentText().toStdString();
            in.xs = m.cb_xsxk_xs->currentText().toStdString();
            in.xk = m.cb_xsxk_xk->currentText().toStdString();
            const std::vector<std::string> shown = lines(xs ? m.lb_xsxk_xs : m.lb_xsxk_xk);
            QComboBox* box = xs ? m.cb_xsxk_xs : m.cb_xsxk_xk;
            std::vector<int> candidates{box->currentText().toInt()};
            for (int k = 0; k <= 1000; ++k)
                candidates.push_back(k);
            for (int k : candidates) {
                (xs ? in.xs : in.xk) = std::to_string(k);
                const std::optional<txsxkresult> r = calcxsxk(pub(), in);
                if (r && (xs ? r->xslist : r->xklist) == shown)
                    return QString::number(k);
            }
            return QString("?");
        };
    };
    const ttypedrow rows[] = {
        {"相生相克", m.cb_xsxk_xs, "3", {}, threshold(true)},
        {"相生相克", m.cb_xsxk_xk, "2", {}, threshold(false)},
    };
    for (const ttypedrow& row : rows)
        typefirstdigit(main(), row, "main_typed_moredb");
    EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();
}

// 极限条件搜索's region: a typed issue makes the region the custom one, which remembers the
// issues shown as it becomes so (a later change while custom is not remembered).
TEST_F(typedcombos, TheSearchRegionIsTheOneItsBoxesShow)
{
    bool shown = false;
    Tf_searchcond& d = *main().indicatorforms.f_searchcond;
    whenshown<Tf_searchcond>(&d, [&](Tf_searchcond& w) {
        shown = true;
        const auto nearfirst = [&w] {
            if (!w.rb_nearqs->isChecked())
                QTest::mouseClick(w.rb_nearqs, Qt::LeftButton);
        };
        const ttypedrow rows[] = {
            {"极限条件搜索", w.cb_to, "2", nearfirst, [&w] { return q(w.sc.region.selfto); }},
            {"极限条件搜索", w.cb_startfrom, "2", nearfirst, [&w] { return q(w.sc.region.selffrom); }},
        };
        for (const ttypedrow& row : rows)
            typefirstdigit(w, row, "main_typed_searchcond");
        EXPECT_TRUE(w.rb_selfqs->isChecked());
    });
    main().n_searchcond->trigger();
    EXPECT_TRUE(shown);
    shown = false;
    whenshown<Tf_searchcond>(&d, [&](Tf_searchcond& w) {
        shown = true;
        EXPECT_TRUE(w.rb_selfqs->isChecked());
        EXPECT_EQ(w.cb_startfrom->currentText(), "2000000");
        EXPECT_EQ(w.cb_to->currentText(), "2000020");
    });
    main().n_searchcond->trigger();
    EXPECT_TRUE(shown);
}

// The count of formulas of each fix/kill tab: the line selector lists as many lines as the
// count shown; the scheme comparison's two pages take the count shown over to each other.
// Every item from 1 on is a number, so a first digit is an item already.
TEST_F(typedcombos, TheFixKillTabsCountWithTheCountTheirBoxesShow)
{
    showpage("ts_tdsh");
    Tf_tdsh& p = *main().f_tdsh;
    std::vector<ttypedrow> rows;
    for (int i = 0; i < tdsh_tabcount; ++i) {
        ttdshtabui& u = p.tab(ttdshtab(i));
        rows.push_back({"定胆杀号", u.cb_gsgs, anotherdigit(u.cb_gsgs),
                        [&p, &u] {
                            p.pc_tdsh->setCurrentWidget(u.sheet);
                            QApplication::processEvents();
                        },
                        [&u] { return QString::number(u.cb_line->count()); }});
    }
    for (const ttypedrow& row : rows)
        typefirstdigit(main(), row, "main_typed_tdsh");

    p.pc_tdsh->setCurrentWidget(p.tab(ttdshtab::hmsh).sheet);
    bool shown = false;
    whenvisible<Tf_fazh>(p.f_fazh, [&](Tf_fazh& d) {
        shown = true;
        for (int page = 0; page < 2; ++page) {
            Tf_fazh::tpage& at = d.pages[std::size_t(page)];
            Tf_fazh::tpage& other = d.pages[std::size_t(1 - page)];
            const ttypedrow row{"方案综合", at.gsgs, anotherdigit(at.gsgs),
                                [&d, &at] {
                                    d.PageControl1->setCurrentWidget(at.sheet);
                                    QApplication::processEvents();
                                },
                                [&other] { return other.gsgs->currentText(); }};
            typefirstdigit(d, row, "main_typed_fazh");
        }
        d.reject();
    });
    p.n_fazh->trigger();
    EXPECT_TRUE(shown);
}

} // namespace
