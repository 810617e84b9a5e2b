// The analysis window clicked offscreen: initview's pickers, the opener through a filter
// assistant, the four working tabs and the crosshair over an image.
#include "f_fqfw.h"
#include "f_xtqz.h"
#include "f_zbpxz.h"
#include "u_indicatorforms.h"
#include "u_public.h"
#include "u_zbpxzcharts.h"
#include "u_zbpxzpaint.h"
#include "zbpxzform_testing.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QPieSlice>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST_F(zbpxzform, InitviewPutsTheIssuePickersAndValues)
{
    Tf_zbpxz f(pub);
    draws(250, [](int32_t i) { return i % 5 + 3; });
    f.setseries(range(3, 7, "z"));
    for (QComboBox* cb : {f.cb_ylfbd_startfrom, f.cb_txd_startfrom, f.me_from, f.cb_fxtj_from})
        EXPECT_EQ(cb->currentText(), "2009151") << cb->objectName().toStdString();
    for (QComboBox* cb : {f.cb_ylfbd_to, f.cb_txd_to, f.me_to, f.cb_fxtj_to})
        EXPECT_EQ(cb->currentText(), "2009250") << cb->objectName().toStdString();
    EXPECT_EQ(f.me_from->count(), 250);
    EXPECT_EQ(f.cb_dgqzylzs->count(), 5);
    EXPECT_EQ(f.cb_dgqzylzs->currentText(), "3");
    EXPECT_EQ(f.cb_dgqzylzs->itemText(4), "7");
    EXPECT_EQ(f.combo_fq->currentText(), "2");
    EXPECT_EQ(f.combo_ys->currentText(), "3");

    // A text typed over the first items is set back too.
    f.combo_fq->setEditText("x");
    f.combo_ys->setEditText("");
    draws(60, [](int32_t) { return 1; });
    f.setseries(range(8, 7, "z"));
    EXPECT_EQ(f.combo_fq->currentText(), "2");
    EXPECT_EQ(f.combo_ys->currentText(), "3");
    EXPECT_EQ(f.cb_fxtj_from->currentText(), "2009001");
    EXPECT_EQ(f.me_to->currentText(), "2009060");
    EXPECT_EQ(f.cb_dgqzylzs->count(), 0);
    EXPECT_EQ(f.cb_dgqzylzs->currentText(), "");
}

TEST_F(zbpxzform, AFilterAssistantOpensTheWindowModallyAndTheCursorComesBack)
{
    QWidget owner;
    tindicatorforms forms;
    forms.create(pub, &owner);
    draws(50, [](int32_t) { return 4; });
    pub.workdm.setrecno(20);
    Tf_xtqz& picker = *forms.f_xtqz;
    Tf_zbpxz& f = *forms.f_zbpxz;
    picker.zbcode = "z_num2*0+4";
    picker.e_zbmm->setText("和值");
    ASSERT_TRUE(picker.b_glzs->isVisibleTo(&picker));

    bool checked = false;
    QTimer::singleShot(0, [&] {
        checked = true;
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.isModal());
        EXPECT_EQ(f.minvalue, 4);
        EXPECT_EQ(f.maxvalue, 8);
        EXPECT_EQ(pub.workdm.recno(), 14);
        EXPECT_EQ(f.windowTitle(), "z_num2*0+4（过滤助手）");
        clicktab(f, f.ts_jzzs);
        EXPECT_EQ(f.statuspanel->text(), "和值的均值走势图");
        EXPECT_FALSE(blank(f.i_zhzs->picture()));
        screenshot(f, "zbpxz_jzzs");
        f.close();
    });
    QTest::mouseClick(picker.b_glzs, Qt::LeftButton);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(pub.workdm.recno(), 20);
    EXPECT_EQ(pub.tofilter_zb, "z_num2*0+4");
    EXPECT_TRUE(f.b_ftc_filter->isEnabled());
}

TEST_F(zbpxzform, OccurrenceTabOrdersBarsAndCountsTheStretch)
{
    // The last 18 draws hold 2:3, 3:6, 4:3, 5:0, 6:6.
    const std::vector<int32_t> last = {2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 6, 6, 6, 6, 6, 6};
    draws(30, [&](int32_t i) { return i < 12 ? 9 : last[std::size_t(i - 12)]; });
    Tf_zbpxz f(pub);
    f.show();
    clicktab(f, f.ts_tjt);
    f.setseries(range(2, 6, "和值"));
    f.combo_tjt_nearqs->setEditText("18");
    EXPECT_EQ(f.tjlist.tjqs, 18);
    EXPECT_EQ(f.sb_tjt->value(), 18);
    QTest::keyClicks(f.combo_tjt_nearqs->lineEdit(), "x");
    EXPECT_EQ(f.combo_tjt_nearqs->currentText(), "18x") << "any text may be typed";
    EXPECT_EQ(notes.messages, std::vector<std::string>{"'18x' 不是有效的整数值"});
    EXPECT_EQ(f.tjlist.tjqs, 18);
    QTest::keyClick(f.combo_tjt_nearqs->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(f.tjlist.tjqs, 18);
    notes.messages.clear();
    QTest::mouseClick(f.rb_appcs_jx, Qt::LeftButton);
    EXPECT_EQ(f.appcs->barlabels(), (std::vector<std::string>{"3", "6", "2", "4", "5"}));
    QTest::mouseClick(f.rb_appcs_sx, Qt::LeftButton);
    EXPECT_EQ(f.appcs->barlabels(), (std::vector<std::string>{"5", "2", "4", "3", "6"}));
    QTest::mouseClick(f.rb_appcs_xsbfb, Qt::LeftButton);
    EXPECT_EQ(f.appcs->slicelabels().back(), "6 33.33%");
    // The largest slice (the first of the two largest) stands out by a fifth of the radius.
    std::vector<std::pair<std::string, qreal>> exploded;
    for (QAbstractSeries* series : f.appcs->pie->chart()->series())
        if (auto* pie = qobject_cast<QPieSeries*>(series))
            for (const QPieSlice* slice : pie->slices())
                if (slice->isExploded())
                    exploded.emplace_back(slice->label().toStdString(), slice->explodeDistanceFactor());
    EXPECT_EQ(exploded, (std::vector<std::pair<std::string, qreal>>{{"3 33.33%", 0.2}}));
    screenshot(f, "zbpxz_tjt");

    // 自定义 from the 5th draw to the 3rd counts nothing.
    QTest::mouseClick(f.rb_tjt_self, Qt::LeftButton);
    EXPECT_TRUE(f.me_from->isEnabled());
    EXPECT_FALSE(f.sb_tjt->isEnabled());
    f.me_from->setCurrentIndex(4);
    f.me_to->setCurrentIndex(2);
    EXPECT_EQ(f.l_tjt->text(), "共-1期");
    for (double v : f.appcs->barvalues())
        EXPECT_EQ(v, 0.0);
    QTest::mouseClick(f.rb_tjt_nearqs, Qt::LeftButton);
    EXPECT_EQ(f.l_tjt->text(), "");
    EXPECT_EQ(f.tjlist.tjqs, 18);
}

// Every slice of both pies is labelled, one whose value or class no draw holds too.
TEST_F(zbpxzform, EverySliceIsLabelledAlsoOneOfNoDraws)
{
    draws(30, [](int32_t i) { return i % 3; });
    Tf_zbpxz f(pub);
    f.show();
    clicktab(f, f.ts_tjt);
    f.setseries(range(0, 5, "和值"));
    clicktab(f, f.ts_fxtj);
    QTest::mouseClick(f.rb_ys, Qt::LeftButton);
    f.combo_ys->setCurrentText("7");
    for (tzbpxzcharts* charts : {f.appcs, f.fxtj}) {
        int slices = 0, empty = 0;
        for (QAbstractSeries* series : charts->pie->chart()->series())
            if (auto* pie = qobject_cast<QPieSeries*>(series))
                for (const QPieSlice* slice : pie->slices()) {
                    ++slices;
                    empty += slice->value() == 0;
                    EXPECT_TRUE(slice->isLabelVisible()) << slice->label().toStdString();
                }
        EXPECT_GT(empty, 0) << "slices of no draws are there to be labelled";
        EXPECT_GT(slices, empty);
    }
    screenshot(f, "zbpxz_fxtj_emptyslices");
}

// On the two count tabs a typed text that is no count or issue stops the refresh with the
// conversion message as it is typed, and Enter adds nothing; a text that counts recounts at once.
TEST_F(zbpxzform, ATypedStretchCountsOnceItIsWhole)
{
    draws(30, [](int32_t i) { return i % 5; });
    Tf_zbpxz f(pub);
    f.show();
    f.setseries(range(0, 4, "和值"));
    const struct {
        QWidget* tab;
        QRadioButton* mode;
        QComboBox* box;
        const char* whole; // a text that counts, and the draws then counted
        double counted;
        tzbpxzcharts* charts;
    } cases[] = {
        {f.ts_tjt, f.rb_tjt_nearqs, f.combo_tjt_nearqs, "12", 12, f.appcs},
        {f.ts_tjt, f.rb_tjt_self, f.me_from, "2009021", 10, f.appcs},
        {f.ts_fxtj, f.rb_fxtj_nearqs, f.combo_fxtj_nearqs, "7", 7, f.fxtj},
        {f.ts_fxtj, f.rb_fxtj_self, f.cb_fxtj_from, "2009026", 5, f.fxtj},
    };
    const auto counted = [](tzbpxzcharts* charts) {
        double total = 0;
        for (double v : charts->barvalues())
            total += v;
        return total;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        clicktab(f, c.tab);
        QTest::mouseClick(c.mode, Qt::LeftButton);
        notes.messages.clear();
        c.box->lineEdit()->selectAll();
        const double before = counted(c.charts);
        QTest::keyClick(c.box->lineEdit(), Qt::Key_Backspace);
        EXPECT_EQ(notes.messages, std::vector<std::string>{"'' 不是有效的整数值"}) << "said at the change";
        EXPECT_EQ(counted(c.charts), before) << "nothing recounted";
        QTest::keyClick(c.box->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(notes.messages.size(), 1u) << "Enter says it no second time";
        QTest::keyClicks(c.box->lineEdit(), c.whole);
        EXPECT_EQ(counted(c.charts), c.counted);
        EXPECT_EQ(notes.messages.size(), 1u);
    }
}

TEST_F(zbpxzform, OccurrenceBarsPageAndNegativeValues)
{
    draws(12, [](int32_t i) { return i % 5 - 2; });
    Tf_zbpxz f(pub);
    f.show();
    clicktab(f, f.ts_tjt);
    f.setseries(range(-2, 2, "z"));
    f.combo_tjt_nearqs->setCurrentText("20");
    EXPECT_EQ(f.appcs->barlabels(), (std::vector<std::string>{"-2", "-1", "0", "1", "2"}));
    double total = 0;
    for (double v : f.appcs->barvalues())
        total += v;
    EXPECT_EQ(total, 12.0);

    f.setseries(range(0, 29, "z"));
    EXPECT_TRUE(f.appcs->sb_bar->isEnabled());
    EXPECT_EQ(f.appcs->page(), (std::pair<int, int>{0, 19}));
    f.appcs->sb_bar->setValue(5);
    EXPECT_EQ(f.appcs->page(), (std::pair<int, int>{5, 24}));
    QTest::mouseClick(f.cb_appcs_showall, Qt::LeftButton);
    EXPECT_EQ(f.appcs->page(), (std::pair<int, int>{0, 29}));
    QTest::mouseClick(f.cb_appcs_showall, Qt::LeftButton);

    // Position p shows the values p .. p + points per page + the minimum - 1 (0 points per
    // page with 柱形图整页显示); the minimum itself, or an end before p, shows the first page.
    const struct {
        int32_t min, max;
        bool showall;
        int position;
        std::pair<int, int> page; // bar indices
    } pages[] = {
        {0, 29, false, 5, {5, 24}},  {1, 30, false, 5, {4, 24}},    {1, 30, false, 1, {0, 19}},
        {3, 12, true, 5, {2, 4}},    {3, 12, true, 3, {0, 9}},      {0, 29, true, 5, {0, 29}},
        {-25, 10, false, -20, {0, 19}},
    };
    for (const auto& c : pages) {
        if (f.cb_appcs_showall->isChecked() != c.showall)
            QTest::mouseClick(f.cb_appcs_showall, Qt::LeftButton);
        f.setseries(range(c.min, c.max, "z"));
        EXPECT_EQ(std::make_pair(f.appcs->sb_bar->minimum(), f.appcs->sb_bar->maximum()), std::make_pair(c.min, c.max))
            << c.min << " " << c.showall;
        EXPECT_TRUE(f.appcs->sb_bar->isEnabled());
        f.appcs->sb_bar->setValue(c.position);
        EXPECT_EQ(f.appcs->page(), c.page) << c.min << " " << c.showall << " " << c.position;
    }

    f.setseries(range(0, 5000, "z"));
    EXPECT_EQ(notes.messages.back(), "取值范围太宽，不能统计");
    EXPECT_TRUE(f.appcs->barlabels().empty());
}

TEST_F(zbpxzform, ItemStatisticsTab)
{
    draws(10, [](int32_t i) { return i; });
    Tf_zbpxz f(pub);
    f.show();
    clicktab(f, f.ts_fxtj);
    f.setseries(range(0, 9, "z"));
    EXPECT_EQ(f.fxtj->barlabels(), (std::vector<std::string>{"奇", "偶"}));
    QTest::mouseClick(f.rb_ys, Qt::LeftButton);
    f.combo_ys->setCurrentText("4");
    EXPECT_EQ(f.fxtj->barlabels(), (std::vector<std::string>{"余0", "余1", "余2", "余3"}));
    EXPECT_EQ(f.fxtj->barvalues(), (std::vector<double>{3, 3, 2, 2}));
    QTest::mouseClick(f.rb_fq, Qt::LeftButton);
    EXPECT_EQ(f.fxtj->barlabels(), (std::vector<std::string>{"1区", "2区"}));
    f.combo_fq->setCurrentText("4");
    EXPECT_EQ(f.fxtj->barvalues(), (std::vector<double>{2, 2, 3, 3}));
    screenshot(f, "zbpxz_fxtj");

    // 35 zones from zone 1: position 2 shows zones 2 .. 2 + 20 + 1 - 1.
    f.combo_fq->setCurrentText("35");
    EXPECT_EQ(std::make_pair(f.fxtj->sb_bar->minimum(), f.fxtj->sb_bar->maximum()), std::make_pair(1, 35));
    f.fxtj->sb_bar->setValue(2);
    EXPECT_EQ(f.fxtj->page(), (std::pair<int, int>{1, 21}));
    f.combo_fq->setCurrentText("4");

    // 分区及范围: the range applied in the dialog becomes the tab's.
    Tf_fqfw fqfw(pub);
    f.setdialogs({nullptr, nullptr, nullptr, &fqfw});
    QTimer::singleShot(0, &fqfw, [&] {
        fqfw.me_zbqzto->setText("7");
        QTest::mouseClick(fqfw.b_apply, Qt::LeftButton);
        QTest::mouseClick(fqfw.b_close, Qt::LeftButton);
    });
    QTest::mouseClick(f.b_fxtj_fqfw, Qt::LeftButton);
    EXPECT_EQ(f.maxvalue, 7);
    EXPECT_EQ(f.fxtj->barvalues(), (std::vector<double>{2, 2, 2, 2})) << "0..7 in four zones; 8 and 9 in none";
}

// 应用 of 取值范围及分区: a range text that is no number (the lower one named first) is said
// and the range applied before stays; a zone count that is refused comes after the new range
// has been taken, as the range is read before the count.
TEST_F(zbpxzform, TheRangeDialogKeepsTheLastRangeItApplied)
{
    Tf_fqfw fqfw(pub);
    fqfw.me_zbqzfrom->setText("1");
    fqfw.me_zbqzto->setText("16");
    fqfw.show();
    ASSERT_EQ(std::make_pair(fqfw.qzfrom, fqfw.qzto), std::make_pair(1, 16));
    const struct {
        const char *from, *to;
        const char* zones; // nullptr: 显示常用分区
        const char* said;  // nullptr: nothing
        int32_t qzfrom, qzto;
        const char* memo; // a line the memo holds; "" an empty memo
    } cases[] = {
        {"", "16", nullptr, "'' 不是有效的整数值", 1, 16, ""},
        {"-", "", nullptr, "'-' 不是有效的整数值", 1, 16, ""},
        {"2", "9999999999", nullptr, "'9999999999' 不是有效的整数值", 1, 16, ""},
        {"2", "8", "", "'' 不是有效的整数值", 2, 8, ""},
        {"3", "9", "0", "指定分区必须是1到1000之间的整数", 3, 9, ""},
        {"0", "10", "4", nullptr, 0, 10, "第1分区<0..1>;  第2分区<2..4>;  第3分区<5..7>;  第4分区<8..10>;  "},
        {"1", "16", nullptr, nullptr, 1, 16, "(15分区的分区设定)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + ".." + c.to);
        notes.messages.clear();
        fqfw.me_zbqzfrom->setText(c.from);
        fqfw.me_zbqzto->setText(c.to);
        (c.zones ? fqfw.rb_zd_fq : fqfw.rb_regu_fq)->setChecked(true);
        fqfw.cb_zd_fq->setCurrentText(c.zones ? c.zones : "20");
        QTest::mouseClick(fqfw.b_apply, Qt::LeftButton);
        EXPECT_EQ(notes.messages, c.said ? std::vector<std::string>{c.said} : std::vector<std::string>{});
        EXPECT_EQ(std::make_pair(fqfw.qzfrom, fqfw.qzto), std::make_pair(c.qzfrom, c.qzto));
        if (*c.memo)
            EXPECT_TRUE(fqfw.Memo1->toPlainText().contains(c.memo)) << fqfw.Memo1->toPlainText().toStdString();
        else
            EXPECT_TRUE(fqfw.Memo1->toPlainText().isEmpty());
    }
    screenshot(fqfw, "fqfw_applied");
}

// 指定分区 applies on a pick from its list (the drop-down or the arrow keys), not at Enter after
// a typed count nor when the box loses the focus: 应用 applies the typed count.
TEST_F(zbpxzform, TheZoneCountAppliesOnAPickOnly)
{
    Tf_fqfw fqfw(pub);
    fqfw.me_zbqzfrom->setText("1");
    fqfw.me_zbqzto->setText("16");
    fqfw.show();
    QApplication::setActiveWindow(&fqfw);
    fqfw.rb_zd_fq->setChecked(true);
    const auto memo = [&fqfw] { return fqfw.Memo1->toPlainText(); };
    const QString regular = memo();
    ASSERT_TRUE(regular.contains("(15分区的分区设定)"));

    fqfw.cb_zd_fq->setFocus();
    fqfw.cb_zd_fq->lineEdit()->selectAll();
    QTest::keyClicks(fqfw.cb_zd_fq, "7");
    QTest::keyClick(fqfw.cb_zd_fq, Qt::Key_Return);
    EXPECT_EQ(memo(), regular) << "Enter after a typed count";
    fqfw.me_zbqzfrom->setFocus();
    EXPECT_EQ(memo(), regular) << "the focus leaving the box";
    EXPECT_EQ(fqfw.cb_zd_fq->currentText(), "7");

    fqfw.cb_zd_fq->setFocus();
    QTest::keyClick(fqfw.cb_zd_fq, Qt::Key_Down);
    EXPECT_TRUE(memo().startsWith("(8分区的分区设定)")) << memo().toStdString();
    fqfw.cb_zd_fq->showPopup();
    QAbstractItemView* list = fqfw.cb_zd_fq->view();
    list->setCurrentIndex(list->model()->index(3, 0)); // "5"
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_TRUE(memo().startsWith("(5分区的分区设定)")) << memo().toStdString();
    fqfw.cb_zd_fq->setCurrentText("12");
    QTest::mouseClick(fqfw.b_apply, Qt::LeftButton);
    EXPECT_TRUE(memo().startsWith("(12分区的分区设定)"));
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(zbpxzform, TheLastTabIsRedrawnForANewSeriesWithItsSettings)
{
    draws(80, [](int32_t i) { return i % 10; });
    Tf_zbpxz f(pub);
    f.resize(900, 600);
    f.show();
    f.setseries(range(0, 9, "a"));
    clicktab(f, f.ts_jzzs);
    QTest::mouseClick(f.cb_fivejz, Qt::LeftButton);
    f.cb_jzzsshowqs->setCurrentIndex(4);
    const QImage first = f.i_zhzs->picture();

    draws(80, [](int32_t i) { return 50 + (i * 7) % 30; });
    f.setseries(range(50, 79, "b"));
    EXPECT_EQ(f.pc_zbpxz->currentWidget(), f.ts_jzzs);
    EXPECT_TRUE(f.cb_fivejz->isChecked());
    EXPECT_EQ(f.cb_jzzsshowqs->currentText(), "显示66期");
    EXPECT_NE(f.i_zhzs->picture(), first);
    EXPECT_EQ(pub.workdm.recno(), 80 - 36);
    EXPECT_EQ(f.sb_zhzs_h->value(), 44);
    EXPECT_EQ(f.sb_zhzs_h->maximum(), 80);

    notes.files = {folder.file("vals")};
    QTest::mouseClick(f.b_dczbz, Qt::LeftButton);
    EXPECT_EQ(folder.read("vals.txt").substr(0, 15), "2009001    50\r\n");
    EXPECT_EQ(pub.workdm.recno(), 44);
}

TEST_F(zbpxzform, RemainderTabAndTheCrosshair)
{
    draws(80, [](int32_t i) { return i * 3 + 1; });
    Tf_zbpxz f(pub);
    f.resize(900, 600);
    f.show();
    f.setseries(range(1, 238, "c"));
    clicktab(f, f.ts_yszsd);
    const QImage picture = f.i_yszsd->picture();
    EXPECT_FALSE(blank(picture));
    EXPECT_EQ(picture.size(), f.i_yszsd->size());
    screenshot(f, "zbpxz_yszsd");

    QTest::mouseMove(f.i_yszsd, {100, 80});
    QTest::mouseMove(f.i_yszsd, {200, 150});
    EXPECT_EQ(f.mousex, 200);
    EXPECT_EQ(f.mousey, 150);
    EXPECT_EQ(f.i_yszsd->picture(), picture) << "the cross never changes the picture";
    const QImage shown = f.i_yszsd->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int changed = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != picture.pixel(x, y)) {
                ++changed;
                EXPECT_TRUE(x == 200 || y == 150) << x << "," << y;
            }
    EXPECT_GT(changed, 0);

    f.cb_ysstyle->setCurrentIndex(1);
    EXPECT_EQ(f.mousex, -1);
    EXPECT_EQ(f.i_yszsd->cross(), QPoint(-1, -1));
    EXPECT_NE(f.i_yszsd->picture(), picture);
}

TEST_F(zbpxzform, TheStandAloneWindowFillsTheScreenAndHostsInAPanel)
{
    Tf_zbpxz f(pub);
    EXPECT_EQ(f.pc_zbpxz->count(), 11);
    EXPECT_EQ(f.pc_zbpxz->tabText(10), "余数走势图");
    EXPECT_EQ(f.pc_zbpxz->currentWidget(), f.ts_ftc);
    EXPECT_EQ(f.zbfield, 23);

    QWidget panel;
    auto* hosted = new Tf_zbpxz(pub);
    hosted->hostin(&panel);
    EXPECT_EQ(hosted->zbfield, 22);
    EXPECT_EQ(hosted->viewfield(), 22);
    EXPECT_EQ(hosted->parentWidget(), &panel);

    // The stand-alone window cannot be resized by its border once shown; the hosted copy
    // follows its panel.
    f.show();
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    panel.resize(900, 500);
    panel.show();
    EXPECT_NE(hosted->minimumSize(), hosted->maximumSize());
    EXPECT_EQ(hosted->size(), panel.size());
}

// What a tab shows: its charts' bars and its label, or its grid's texts.
std::vector<std::string> shown(const tzbpxzcharts* charts, const QLabel* label)
{
    std::vector<std::string> out = charts->barlabels();
    for (double v : charts->barvalues())
        out.push_back(std::to_string(v));
    out.push_back(label ? label->text().toStdString() : std::string());
    return out;
}

std::vector<std::string> shown(const QAbstractItemView* grid)
{
    std::vector<std::string> out;
    const QAbstractItemModel* m = grid->model();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            out.push_back(m->index(r, c).data().toString().toStdString());
    return out;
}

// Each box that counts, ranges or classifies on the two statistics tabs and the two tables
// takes any text typed: one that is no whole number ('x' over the whole text, "", "-") says
// so once at the change, again nothing at Enter, and leaves what the tab shows; a whole
// number typed key by key ("3" then "5", an issue digit by digit) is the one used.
TEST_F(zbpxzform, EveryBoxTakesWhatIsTypedAndRefusesWhatIsNoWholeNumberOnce)
{
    draws(60, [](int32_t i) { return i % 40; });
    Tf_zbpxz f(pub);
    f.resize(1100, 700);
    f.show();
    f.setseries(range(0, 39, "和值"));
    QApplication::setActiveWindow(&f);
    const auto setissue = [](QComboBox* box, const char* issue) {
        return [box, issue] { box->setCurrentText(issue); };
    };
    const auto bars = [](const tzbpxzcharts* charts) {
        double total = 0;
        for (double v : charts->barvalues())
            total += v;
        return int(total + 0.5);
    };
    const auto datarows = [](const QAbstractItemView* grid, int fixed) { return grid->model()->rowCount() - fixed; };
    const struct {
        QWidget* tab;
        QRadioButton* mode; // clicked first, when any
        std::function<void()> prepare;
        QComboBox* box;
        const char* typed; // key by key
        std::function<std::vector<std::string>()> state;
        std::function<int()> used; // 35 once the typed text is taken
    } rows[] = {
        {f.ts_tjt, f.rb_tjt_nearqs, {}, f.combo_tjt_nearqs, "35", [&] { return shown(f.appcs, f.l_tjt); },
         [&] { return bars(f.appcs); }},
        {f.ts_tjt, f.rb_tjt_self, setissue(f.me_from, "2009001"), f.me_to, "2009035",
         [&] { return shown(f.appcs, f.l_tjt); }, [&] { return bars(f.appcs); }},
        {f.ts_tjt, f.rb_tjt_self, setissue(f.me_to, "2009060"), f.me_from, "2009026",
         [&] { return shown(f.appcs, f.l_tjt); }, [&] { return bars(f.appcs); }},
        {f.ts_fxtj, f.rb_fxtj_nearqs, {}, f.combo_fxtj_nearqs, "35", [&] { return shown(f.fxtj, f.l_fxtj); },
         [&] { return bars(f.fxtj); }},
        {f.ts_fxtj, f.rb_fxtj_self, setissue(f.cb_fxtj_from, "2009001"), f.cb_fxtj_to, "2009035",
         [&] { return shown(f.fxtj, f.l_fxtj); }, [&] { return bars(f.fxtj); }},
        {f.ts_fxtj, f.rb_fxtj_self, setissue(f.cb_fxtj_to, "2009060"), f.cb_fxtj_from, "2009026",
         [&] { return shown(f.fxtj, f.l_fxtj); }, [&] { return bars(f.fxtj); }},
        {f.ts_fxtj, f.rb_fq, {}, f.combo_fq, "35", [&] { return shown(f.fxtj, f.l_fxtj); },
         [&] { return int(f.fxtj->barlabels().size()); }},
        {f.ts_fxtj, f.rb_ys, {}, f.combo_ys, "35", [&] { return shown(f.fxtj, f.l_fxtj); },
         [&] { return int(f.fxtj->barlabels().size()); }},
        {f.ts_ylfbd, nullptr, setissue(f.cb_ylfbd_startfrom, "2009001"), f.cb_ylfbd_to, "2009035",
         [&] { return shown(f.sg_ylfbd); }, [&] { return datarows(f.sg_ylfbd, 1 + ylfbd_footrows); }},
        {f.ts_ylfbd, nullptr, setissue(f.cb_ylfbd_to, "2009060"), f.cb_ylfbd_startfrom, "2009026",
         [&] { return shown(f.sg_ylfbd); }, [&] { return datarows(f.sg_ylfbd, 1 + ylfbd_footrows); }},
        {f.ts_txd, nullptr, setissue(f.cb_txd_startfrom, "2009001"), f.cb_txd_to, "2009035",
         [&] { return shown(f.sg_txd); }, [&] { return datarows(f.sg_txd, 3); }},
        {f.ts_txd, nullptr, setissue(f.cb_txd_to, "2009060"), f.cb_txd_startfrom, "2009026",
         [&] { return shown(f.sg_txd); }, [&] { return datarows(f.sg_txd, 3); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.box->objectName().toStdString());
        clicktab(f, r.tab);
        if (r.mode)
            QTest::mouseClick(r.mode, Qt::LeftButton);
        if (r.prepare)
            r.prepare();
        ASSERT_TRUE(r.box->isEnabled());
        EXPECT_TRUE(r.box->isEditable());
        EXPECT_EQ(r.box->validator(), nullptr);
        r.box->setFocus();
        r.box->lineEdit()->selectAll();
        for (const QChar c : QString(r.typed))
            QTest::keyClick(r.box, c.toLatin1());
        EXPECT_EQ(r.box->currentText(), r.typed);
        EXPECT_EQ(r.used(), 35);
        const std::vector<std::string> before = r.state();
        for (const char* bad : {"x", "", "-"}) {
            SCOPED_TRACE(std::string("'") + bad + "'");
            notes.messages.clear();
            r.box->lineEdit()->selectAll();
            if (*bad)
                QTest::keyClick(r.box, bad[0]);
            else
                QTest::keyClick(r.box, Qt::Key_Backspace);
            EXPECT_EQ(r.box->currentText(), bad);
            EXPECT_EQ(notes.messages, std::vector<std::string>{"'" + std::string(bad) + "' 不是有效的整数值"});
            QTest::keyClick(r.box, Qt::Key_Return);
            EXPECT_EQ(notes.messages.size(), 1u) << "Enter says it no second time";
            EXPECT_EQ(r.state(), before) << "nothing recomputed";
        }
        r.box->lineEdit()->selectAll();
        for (const QChar c : QString(r.typed))
            QTest::keyClick(r.box, c.toLatin1());
        EXPECT_EQ(r.used(), 35);
    }
    screenshot(f, "zbpxz_typedboxes");
}

// A partition count or divisor the item statistics cannot hold (below 1, above the 50
// partitions or the divisor 51 their labels reach) is refused with one message naming the
// range; the charts stay. A count beyond 所有 counts what there is; a negative one counts none.
TEST_F(zbpxzform, ThePartitionsAndTheDivisorStayWithinTheTables)
{
    draws(60, [](int32_t i) { return i % 40; });
    Tf_zbpxz f(pub);
    f.show();
    f.setseries(range(0, 39, "和值"));
    clicktab(f, f.ts_fxtj);
    const struct {
        QRadioButton* mode;
        QComboBox* box;
        const char* text;
        int classes; // 0: refused
    } cases[] = {
        {f.rb_fq, f.combo_fq, "50", 50}, {f.rb_fq, f.combo_fq, "51", 0}, {f.rb_fq, f.combo_fq, "0", 0},
        {f.rb_fq, f.combo_fq, "-3", 0},  {f.rb_fq, f.combo_fq, "1", 1},  {f.rb_ys, f.combo_ys, "51", 51},
        {f.rb_ys, f.combo_ys, "52", 0},  {f.rb_ys, f.combo_ys, "0", 0},  {f.rb_ys, f.combo_ys, "1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " " + c.text);
        QTest::mouseClick(c.mode, Qt::LeftButton);
        const std::vector<std::string> before = shown(f.fxtj, f.l_fxtj);
        notes.messages.clear();
        c.box->setCurrentText(c.text);
        if (c.classes == 0) {
            const std::string range = c.box == f.combo_fq ? "分区数必须是1到50之间的整数" : "除数必须是1到51之间的整数";
            EXPECT_EQ(notes.messages, std::vector<std::string>{range});
            EXPECT_EQ(shown(f.fxtj, f.l_fxtj), before);
        } else {
            EXPECT_TRUE(notes.messages.empty());
            EXPECT_EQ(int(f.fxtj->barlabels().size()), c.classes);
        }
    }
    QTest::mouseClick(f.rb_fxtj_nearqs, Qt::LeftButton);
    f.combo_fxtj_nearqs->setCurrentText("-3");
    EXPECT_EQ(f.combo_fxtj_nearqs->currentText(), "1") << "the bar's least position, written back";
    f.combo_fxtj_nearqs->setCurrentText("999");
    EXPECT_EQ(f.combo_fxtj_nearqs->currentText(), "60");
    EXPECT_TRUE(notes.messages.empty());
}

} // namespace
