// The category and figure images of the analysis window clicked offscreen: 数据分布图 with
// 更新, 田野走势图 with its file and edit dialog, 按期数分段走势 and 单个取值遗漏走势.
#include "f_tyzsd_modify.h"
#include "zbpxzform_testing.h"
#include "u_files.h"
#include "u_zbpxzpaint.h"
#include "ziz_snapshot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <memory>

namespace {

class zbpxzfbform : public zbpxzform {
protected:
    static void typeinto(QLineEdit* e, const QString& text)
    {
        e->selectAll();
        QTest::keyClicks(e, text);
    }

    static std::vector<std::string> lines(const std::string& path)
    {
        return readtextlines(path).value_or(std::vector<std::string>{});
    }

    // The window on 单个取值遗漏走势 over the series 4, 1, 4, 2, 2, 4, 1, 3 of values 1..4.
    std::unique_ptr<Tf_zbpxz> omissionwindow()
    {
        const std::vector<int32_t> values = {4, 1, 4, 2, 2, 4, 1, 3};
        draws(8, [&](int32_t i) { return values[std::size_t(i)]; });
        auto f = std::make_unique<Tf_zbpxz>(pub);
        f->resize(1000, 600);
        f->show();
        f->setseries(range(1, 4, "z"));
        clicktab(*f, f->ts_dgqzylzs);
        return f;
    }
};

TEST_F(zbpxzfbform, DistributionTabUpdatesTheOrderFromTheEdits)
{
    draws(80, [](int32_t i) { return (i * 7) % 36; });
    Tf_zbpxz f(pub);
    f.resize(1000, 600);
    f.show();
    f.setseries(range(0, 35, "和值"));
    clicktab(f, f.ts_mlsjfbd);
    EXPECT_EQ(f.fbdgroups.groups, (std::vector<int32_t>{12, 12, 12})) << "0..35 by 图二";
    const QImage first = f.i_mlsjfbd->picture();
    EXPECT_FALSE(blank(first));
    EXPECT_EQ(first.size(), f.i_mlsjfbd->size());
    EXPECT_EQ(pub.workdm.recno(), 44);
    EXPECT_EQ(std::pair(f.sb_mlsjfbd_h->value(), f.sb_mlsjfbd_h->maximum()), std::pair(44, 80));
    screenshot(f, "zbpxz_mlsjfbd");

    typeinto(f.e_fbd_min, "10");
    typeinto(f.e_fbd_max, "109");
    QTest::mouseClick(f.b_fbd_gx, Qt::LeftButton);
    EXPECT_EQ(f.fbdgroups.values.size(), 100u);
    EXPECT_NE(f.i_mlsjfbd->picture(), first);

    // Only a range too wide puts the edits back to 0..35; a text that is no range ends 更新
    // with the edits as typed.
    struct tcase {
        const char *min, *max, *message, *minafter, *maxafter;
    };
    for (const tcase c : {tcase{"10", "110", "数据分布图中，最大值与最小值之差不能大于100。", "0", "35"},
                          {"9", "3", "最大值不能小于最小值", "9", "3"},
                          {"a", "3", "'a' 不是有效的整数值", "a", "3"}}) {
        typeinto(f.e_fbd_min, c.min);
        typeinto(f.e_fbd_max, c.max);
        QTest::mouseClick(f.b_fbd_gx, Qt::LeftButton);
        EXPECT_EQ(notes.messages.back(), c.message);
        EXPECT_EQ(f.e_fbd_min->text(), c.minafter);
        EXPECT_EQ(f.e_fbd_max->text(), c.maxafter);
        EXPECT_EQ(f.fbdgroups.values.size(), 100u) << "the order stays";
    }
    typeinto(f.e_fbd_min, "0");
    typeinto(f.e_fbd_max, "35");
    f.cb_fbd_style->setCurrentIndex(0); // 图一 runs 更新 on the reset range
    EXPECT_EQ(f.fbdgroups.groups, (std::vector<int32_t>{18, 18}));

    const QImage before = f.i_mlsjfbd->picture();
    f.sb_mlsjfbd_h->setValue(10);
    EXPECT_EQ(pub.workdm.recno(), 10);
    EXPECT_NE(f.i_mlsjfbd->picture(), before);
    f.cb_sysjfbdqs->setCurrentIndex(4);
    EXPECT_EQ(pub.workdm.recno(), 10) << "the redraw puts the cursor back";
}

TEST_F(zbpxzfbform, FieldTabLoadsTheRowCountsFileAndTheDialogEditsOneChart)
{
    draws(60, [](int32_t i) { return i % 8; });
    Tf_zbpxz f(pub);
    f.resize(1000, 600);
    f.show();
    f.setseries(range(0, 7, "z"));
    clicktab(f, f.ts_mlsjtyzsd);
    EXPECT_EQ(f.cb_tyd_zhs->currentText(), "4");
    EXPECT_EQ(lines(folder.file("database/tyzsd4.txt")).size(), 40u);
    const QImage four = f.i_mlsjtyzsd->picture();
    EXPECT_FALSE(blank(four));

    f.cb_tyd_zhs->setCurrentIndex(1); // "3"
    const std::string file = folder.file("database/tyzsd3.txt");
    EXPECT_EQ(lines(file).size(), 30u);
    EXPECT_EQ(f.tyrows[0][2], "03");
    EXPECT_EQ(f.tyrows[0][3], "");
    EXPECT_NE(f.i_mlsjtyzsd->picture(), four) << "reloaded and redrawn";
    f.cb_mlsjtyzsd->setCurrentIndex(1); // 田野走势图二

    Tf_tyzsd_modify& dlg = *f.f_tyzsd_modify;
    const std::vector<std::string> before = lines(file);
    bool shown = false;
    QTimer::singleShot(0, &dlg, [&] {
        shown = true;
        EXPECT_EQ(dlg.windowTitle(), "田野走势图修改");
        EXPECT_EQ(dlg.e_tyd[0]->objectName(), "e_tyd_1");
        EXPECT_EQ(dlg.e_tyd[0]->text(), "01");
        EXPECT_EQ(dlg.e_tyd[2]->text(), "03");
        EXPECT_EQ(dlg.e_tyd[9]->text(), "");
        EXPECT_LT(dlg.e_tyd[9]->y(), dlg.e_tyd[0]->y()) << "row 10 at the top";
        savescreenshot(dlg, "zbpxz_tyzsd_modify");
        typeinto(dlg.e_tyd[0], "01 04");
        QTest::mouseClick(dlg.b_ok, Qt::LeftButton);
    });
    QTest::mouseClick(f.b_tyd_modify, Qt::LeftButton);
    ASSERT_TRUE(shown);
    std::vector<std::string> after = before;
    after[3] = "01 04";
    EXPECT_EQ(lines(file), after) << "only chart 2's first row, line 4, changes";
    EXPECT_EQ(f.tyrows[1][0], "01 04");
    screenshot(f, "zbpxz_mlsjtyzsd");

    const auto files = snapshot(folder.path());
    QTimer::singleShot(0, &dlg, [&] {
        typeinto(dlg.e_tyd[1], "09");
        QTest::mouseClick(dlg.b_cancel, Qt::LeftButton);
    });
    QTest::mouseClick(f.b_tyd_modify, Qt::LeftButton);
    EXPECT_EQ(snapshot(folder.path()), files);
    EXPECT_EQ(f.tyrows[1][1], "02");
}

TEST_F(zbpxzfbform, SegmentTabRecomputesAndKeepsTheScrolledPlace)
{
    draws(13, [](int32_t i) { return i + 1; });
    Tf_zbpxz f(pub);
    f.resize(1000, 600);
    f.show();
    f.setseries(range(1, 13, "z"));
    pub.workdm.setrecno(5);
    clicktab(f, f.ts_sjzfdzs);
    EXPECT_EQ(f.qdcount(), 3) << "L 5, a 1: 4, 5 and 4 draws";
    f.cb_qdcd->setCurrentText("4");
    f.cb_wztj->setCurrentText("2");
    ASSERT_EQ(f.qdcount(), 4);
    EXPECT_EQ(f.qdlist[0].draws, 2);
    EXPECT_EQ(f.qdfirst, 3) << "the place 3 segments back is kept";
    EXPECT_EQ(pub.workdm.recno(), 5);
    const QImage picture = f.i_sjzfdzs->picture();
    EXPECT_FALSE(blank(picture));

    f.sb_sjzfdzs_h->setValue(1);
    EXPECT_EQ(f.qdfirst, 4);
    EXPECT_NE(f.i_sjzfdzs->picture(), picture);
    screenshot(f, "zbpxz_sjzfdzs");
    f.cb_qdcd->setCurrentText("2");
    EXPECT_EQ(std::pair(f.qdcount(), f.qdfirst), std::pair(7, 4));
    f.cb_qdcd->setCurrentText("50");
    EXPECT_EQ(std::pair(f.qdcount(), f.qdfirst), std::pair(1, 1)) << "clamped to the one segment";
    EXPECT_EQ(std::pair(f.sb_sjzfdzs_h->maximum(), f.sb_sjzfdzs_h->value()), std::pair(1, 1));
    f.cb_xslr->setCurrentText("区段最大值");
    EXPECT_EQ(f.qdlist[0].value, 13);
    EXPECT_EQ(f.cb_qdcd->isEditable(), true);
    EXPECT_EQ(f.cb_wztj->count(), 21);
}

TEST_F(zbpxzfbform, OmissionTabFollowsTheChosenValue)
{
    const std::unique_ptr<Tf_zbpxz> window = omissionwindow();
    Tf_zbpxz& f = *window;
    EXPECT_EQ(f.cb_dgqzylzs->currentText(), "1");
    EXPECT_EQ(f.ylcount(), 3) << "draws 2 and 7, and the current omission";
    f.cb_dgqzylzs->setCurrentText("4");
    EXPECT_EQ(f.ylcount(), 4);
    EXPECT_EQ(f.yllist.ylmax, 2);
    EXPECT_FALSE(blank(f.i_dgqzylzs->picture()));
    EXPECT_EQ(std::pair(f.sb_dgqzylzzs_h->maximum(), f.sb_dgqzylzzs_h->value()), std::pair(4, 1));
    screenshot(f, "zbpxz_dgqzylzs");

    draws(50, [](int32_t) { return 6; });
    f.setseries(range(6, 6, "z"));
    EXPECT_EQ(f.ylfirst, 15);
    EXPECT_EQ(f.sb_dgqzylzzs_h->value(), 15);
    const QImage last = f.i_dgqzylzs->picture();
    f.sb_dgqzylzzs_h->setValue(1);
    EXPECT_EQ(f.ylfirst, 1);
    EXPECT_NE(f.i_dgqzylzs->picture(), last);

    f.setseries(range(8, 7, "z"));
    EXPECT_EQ(f.cb_dgqzylzs->count(), 0);
    EXPECT_TRUE(f.i_dgqzylzs->picture().isNull()) << "no value: the tab stays blank";
    EXPECT_EQ(f.ylcount(), 0);

    // 10000 entries are followed; one more is refused with a message and a blank list.
    for (const auto& [count, entries] : {std::pair(10000, 10000), std::pair(10001, 0)}) {
        notes.messages.clear();
        draws(count, [](int32_t) { return 1; });
        f.setseries(range(1, 2, "z"));
        EXPECT_EQ(f.ylcount(), entries) << count;
        EXPECT_EQ(notes.messages.size(), entries == 0 ? 1u : 0u) << count;
    }
}

// A text typed into a box in one key, as a paste or an input method gives it.
void typewhole(QComboBox* box, const QString& text)
{
    box->setFocus();
    box->lineEdit()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
}

// A text typed key by key, replacing what the box shows.
void typekeys(QComboBox* box, const QString& text)
{
    box->setFocus();
    box->lineEdit()->selectAll();
    for (const QChar c : text)
        QTest::keyClick(box, c.toLatin1());
}

// 位置调节 takes any whole number typed: the newest segment of L = 50 holds k = (L - a) mod L
// draws (the sign of L - a) when 1 <= k < L, so the segments of 11 to 39 draws beyond the
// items' ±10 are reached; the ends of the 32-bit range give a defined result. A text that is
// no whole number (one past the range too) says so at the change and leaves the segments.
TEST_F(zbpxzfbform, TheAdjustmentTakesAnyWholeNumberTyped)
{
    draws(200, [](int32_t i) { return i % 7; });
    Tf_zbpxz f(pub);
    f.resize(1000, 600);
    f.show();
    f.setseries(range(0, 6, "z"));
    clicktab(f, f.ts_sjzfdzs);
    f.cb_qdcd->setCurrentText("50");
    EXPECT_TRUE(f.cb_wztj->isEditable());
    const struct {
        const char* typed;
        int32_t newest; // draws of the newest segment
    } cases[] = {{"15", 35}, {"11", 39}, {"39", 11}, {"-30", 30}, {"-10", 10}, {"0", 50}, {"50", 50},
                 {"2147483647", 50}, {"-2147483648", 48}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        typekeys(f.cb_wztj, c.typed);
        EXPECT_EQ(f.cb_wztj->currentText(), c.typed);
        ASSERT_FALSE(f.qdlist.empty());
        EXPECT_EQ(f.qdlist.front().draws, c.newest);
    }
    EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();
    screenshot(f, "zbpxz_sjzfdzs_typed");

    typekeys(f.cb_wztj, "15");
    const std::vector<tqditem> kept = f.qdlist;
    const QImage picture = f.i_sjzfdzs->picture();
    for (const char* typed : {"abc", "", "99999999999", "2147483648", "1.5"}) {
        SCOPED_TRACE(typed);
        notes.messages.clear();
        typewhole(f.cb_wztj, typed);
        EXPECT_EQ(notes.messages, std::vector<std::string>{"'" + std::string(typed) + "' 不是有效的整数值"});
        EXPECT_EQ(f.qdlist.front().draws, kept.front().draws);
        EXPECT_EQ(f.qdcount(), int32_t(kept.size()));
        EXPECT_EQ(f.i_sjzfdzs->picture(), picture);
    }
}

// 区段长度 takes any length typed, key by key or whole, picked or set: 60 draws with 位置调节
// 0 give five segments of 12, sixty of 1, or 50 and 10. A text that is no whole number says
// so; a length outside 1..50 is refused with one message naming the range; either way the
// segments, the picture and the scroll bar stay.
TEST_F(zbpxzfbform, TheSegmentLengthTakesAnyLengthFromOneToFifty)
{
    draws(60, [](int32_t i) { return i % 7; });
    Tf_zbpxz f(pub);
    f.resize(1000, 600);
    f.show();
    f.setseries(range(0, 6, "z"));
    clicktab(f, f.ts_sjzfdzs);
    typekeys(f.cb_wztj, "0");
    EXPECT_TRUE(f.cb_qdcd->isEditable());
    EXPECT_EQ(f.cb_qdcd->validator(), nullptr);
    const auto lengths = [&f] {
        std::vector<int32_t> l;
        for (const tqditem& s : f.qdlist)
            l.push_back(s.draws);
        return l;
    };
    typekeys(f.cb_qdcd, "12");
    EXPECT_EQ(f.cb_qdcd->currentText(), "12");
    EXPECT_EQ(lengths(), std::vector<int32_t>(5, 12));
    EXPECT_EQ(f.sb_sjzfdzs_h->maximum(), 5);
    typekeys(f.cb_qdcd, "1"); // completed to the item 15
    EXPECT_EQ(f.cb_qdcd->currentText(), "15");
    QTest::keyClick(f.cb_qdcd, Qt::Key_Delete); // the completion removed
    EXPECT_EQ(f.cb_qdcd->currentText(), "1");
    EXPECT_EQ(lengths(), std::vector<int32_t>(60, 1));
    typekeys(f.cb_qdcd, "50");
    EXPECT_EQ(lengths(), (std::vector<int32_t>{50, 10}));
    EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();
    typekeys(f.cb_qdcd, "12");
    const std::vector<int32_t> kept = lengths();
    const QImage picture = f.i_sjzfdzs->picture();
    const std::pair<int, int> bar(f.sb_sjzfdzs_h->maximum(), f.sb_sjzfdzs_h->value());
    const struct {
        const char* typed;
        std::string said;
    } refused[] = {{"51", "区段长度必须是1到50之间的整数"}, {"0", "区段长度必须是1到50之间的整数"},
                   {"-3", "区段长度必须是1到50之间的整数"}, {"abc", "'abc' 不是有效的整数值"},
                   {"", "'' 不是有效的整数值"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.typed);
        notes.messages.clear();
        typewhole(f.cb_qdcd, r.typed);
        EXPECT_EQ(f.cb_qdcd->currentText(), r.typed);
        EXPECT_EQ(notes.messages, std::vector<std::string>{r.said});
        QTest::keyClick(f.cb_qdcd, Qt::Key_Return);
        EXPECT_EQ(notes.messages.size(), 1u) << "Enter says it no second time";
        EXPECT_EQ(lengths(), kept);
        EXPECT_EQ(f.i_sjzfdzs->picture(), picture);
        EXPECT_EQ(std::pair(f.sb_sjzfdzs_h->maximum(), f.sb_sjzfdzs_h->value()), bar);
    }
    screenshot(f, "zbpxz_sjzfdzs_refused");
    notes.messages.clear();
    f.cb_qdcd->setCurrentIndex(f.cb_qdcd->findText("20")); // a pick
    EXPECT_EQ(lengths(), (std::vector<int32_t>{20, 20, 20}));
    f.cb_qdcd->setCurrentText("30"); // set by the program
    EXPECT_EQ(lengths(), (std::vector<int32_t>{30, 30}));
    EXPECT_TRUE(notes.messages.empty());
}

// A series without values (its least above its largest) leaves the value box empty: each showing
// of the tab says the empty text is no number, and no chart of the former series stays.
TEST_F(zbpxzfbform, AnEmptyValueBoxSaysSoAtEachShowing)
{
    const std::unique_ptr<Tf_zbpxz> window = omissionwindow();
    Tf_zbpxz& f = *window;
    ASSERT_FALSE(blank(f.i_dgqzylzs->picture()));
    notes.messages.clear();
    f.setseries(range(5, 4, "z"));
    EXPECT_EQ(f.cb_dgqzylzs->count(), 0);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"'' 不是有效的整数值"});
    EXPECT_TRUE(blank(f.i_dgqzylzs->picture())) << "the former series' chart";
    EXPECT_EQ(f.ylcount(), 0);
    clicktab(f, f.ts_ylfbd);
    notes.messages.clear();
    clicktab(f, f.ts_dgqzylzs);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"'' 不是有效的整数值"});
    screenshot(f, "zbpxz_dgqzylzs_empty");
    typekeys(f.cb_dgqzylzs, "4");
    EXPECT_EQ(f.ylcount(), 4) << "a typed value is followed";
}

// The value to follow may be typed, inside the series' range or not; a text that is no
// whole number says so at the change and the list and the charts' titles stay the value's.
TEST_F(zbpxzfbform, TheValueToFollowMayBeTyped)
{
    const std::unique_ptr<Tf_zbpxz> window = omissionwindow();
    Tf_zbpxz& f = *window;
    EXPECT_TRUE(f.cb_dgqzylzs->isEditable());
    typekeys(f.cb_dgqzylzs, "4");
    EXPECT_EQ(f.ylcount(), 4);
    typekeys(f.cb_dgqzylzs, "9");
    EXPECT_EQ(f.cb_dgqzylzs->currentText(), "9");
    ASSERT_EQ(f.ylcount(), 1) << "never drawn: the current omission alone";
    EXPECT_EQ(f.yllist.items[0].omission, 8);
    typekeys(f.cb_dgqzylzs, "12");
    EXPECT_EQ(f.cb_dgqzylzs->currentText(), "12");
    EXPECT_EQ(f.ylvaluetext, "12");
    typewhole(f.cb_dgqzylzs, "-1");
    EXPECT_EQ(f.ylvaluetext, "-1");
    EXPECT_EQ(f.yllist.items[0].omission, 8);
    EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();

    typekeys(f.cb_dgqzylzs, "2");
    const QImage picture = f.i_dgqzylzs->picture();
    const int32_t count = f.ylcount();
    for (const char* typed : {"abc", "", "99999999999"}) {
        SCOPED_TRACE(typed);
        notes.messages.clear();
        typewhole(f.cb_dgqzylzs, typed);
        EXPECT_EQ(notes.messages, std::vector<std::string>{"'" + std::string(typed) + "' 不是有效的整数值"});
        EXPECT_EQ(f.ylcount(), count);
        EXPECT_EQ(f.ylvaluetext, "2");
        EXPECT_EQ(f.i_dgqzylzs->picture(), picture);
    }
    // A repaint keeps the followed value's title, not the refused text.
    f.resize(1001, 600);
    QCoreApplication::processEvents();
    f.resize(1000, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.i_dgqzylzs->picture(), picture);
    screenshot(f, "zbpxz_dgqzylzs_typed");
}

TEST_F(zbpxzfbform, OnlyTheSegmentHoldingTheForecastRowIsOutlined)
{
    draws(13, [](int32_t i) { return i; });
    pub.workdm.editrecord(13).fields[0] = qh_predict;
    Tf_zbpxz f(pub);
    f.resize(1000, 600);
    f.show();
    f.setseries(range(0, 12, "z"));
    clicktab(f, f.ts_sjzfdzs);
    pub.workdm.last(); // the cursor on the forecast row must not outline every point
    f.cb_xslr->setCurrentIndex(1);
    ASSERT_EQ(f.qdcount(), 3);
    const QImage img = f.i_sjzfdzs->picture();
    const double step = (img.width() - 60) / 19.0;
    const double newest = 30 + 2 * step; // x = 3
    int red = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == qRgb(255, 0, 0)) {
                ++red;
                EXPECT_LE(std::abs(x - newest), step / 2 + 2) << x << "," << y;
            }
    EXPECT_GT(red, 0);
    EXPECT_EQ(pub.workdm.recno(), 13);
}

TEST_F(zbpxzfbform, TheCrossMovesOverTheNewImagesToo)
{
    draws(40, [](int32_t i) { return i % 5; });
    Tf_zbpxz f(pub);
    f.resize(1000, 600);
    f.show();
    f.setseries(range(0, 4, "z"));
    clicktab(f, f.ts_sjzfdzs);
    QTest::mouseMove(f.i_sjzfdzs, {120, 90});
    EXPECT_EQ(std::pair(f.mousex, f.mousey), std::pair(120, 90));
    f.cb_xslr->setCurrentIndex(1);
    EXPECT_EQ(f.mousex, -1) << "a redraw resets the cross";
    EXPECT_EQ(f.i_sjzfdzs->cross(), QPoint(-1, -1));
}

} // namespace
