// The analysis window's computation: the opener's series contract, the statistics of its
// two statistics tabs, the moving means, the frames of its line images and the export.
#include "indicators_testing.h"
#include "u_zbpxz.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class zbpxztest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};

    // count draws, issues 2009001.., with the series values in field 23 (cycled).
    void series(int32_t count, const std::vector<int32_t>& values)
    {
        std::vector<std::vector<int32_t>> draws(std::size_t(count), std::vector<int32_t>{1, 2, 3, 4, 5});
        filldraws(pub.workdm, draws, 2009001);
        for (int32_t r = 1; r <= count; ++r)
            pub.workdm.editrecord(r).fields[zbpxz_field] = values[std::size_t(r - 1) % values.size()];
    }

    std::vector<std::string> labels(const ttjresult& r)
    {
        std::vector<std::string> out;
        for (const ttjitem& it : r.items)
            out.push_back(std::to_string(it.value));
        return out;
    }
};

// A view that notes what it was shown and where the cursor stood.
class tnotingview final : public tzbpxzview {
public:
    explicit tnotingview(t_s_dm& dm) : dm_(dm) {}
    tzbpxzseries shown;
    int32_t recno = 0;
    int times = 0;
    void showseries(const tzbpxzseries& s) override
    {
        shown = s;
        recno = dm_.recno();
        ++times;
        dm_.setrecno(2); // the window moves the cursor as it likes
    }

private:
    t_s_dm& dm_;
};

TEST_F(zbpxztest, OpenerWritesTheSeriesWidensAFlatRangeAndPutsTheCursorBack)
{
    pub.zcount = 5;
    series(50, {0});
    pub.workdm.setrecno(20);
    tnotingview view(pub.workdm);
    tzbpxzopen open;
    open.caption = "和值（过滤助手）";
    open.zbcaption = "和值";
    open.status = "和值的信号图";
    open.formula = "z_hz";
    ASSERT_TRUE(openzbpxz(pub, view, open, [] { return 4; }));
    EXPECT_EQ(view.shown.minvalue, 4);
    EXPECT_EQ(view.shown.maxvalue, 8);
    EXPECT_EQ(view.recno, 14);
    EXPECT_EQ(view.shown.status, "和值的信号图");
    EXPECT_EQ(pub.workdm.record(37).fields[zbpxz_field], 4);
    EXPECT_EQ(pub.tofilter_zb, "z_hz");
    EXPECT_EQ(pub.workdm.recno(), 20);
}

TEST_F(zbpxztest, OpenerTakesAFixedRangeAndStopsOnAFailingValue)
{
    pub.zcount = 5;
    series(10, {0});
    pub.workdm.setrecno(3);
    pub.tofilter_zb = "x";
    pub.tofilter_gs = "y";
    tnotingview view(pub.workdm);
    tzbpxzopen open;
    open.range = std::pair{0, 5};
    open.cleargs = true;
    ASSERT_TRUE(openzbpxz(pub, view, open, [&] { return pub.workdm.recno() * 100; }));
    EXPECT_EQ(view.shown.minvalue, 0);
    EXPECT_EQ(view.shown.maxvalue, 5);
    EXPECT_EQ(view.recno, 1) << "36 back from the last stops on the first draw";
    EXPECT_EQ(pub.tofilter_zb, "");
    EXPECT_EQ(pub.tofilter_gs, "");

    tnotingview again(pub.workdm);
    EXPECT_FALSE(openzbpxz(pub, again, open, [&]() -> int32_t {
        if (pub.workdm.recno() == 4)
            throw edivbyzero();
        return 1;
    }));
    EXPECT_EQ(again.times, 0);
    EXPECT_EQ(notes.messages.back(), "被零除");
    EXPECT_EQ(pub.workdm.recno(), 3);
}

TEST_F(zbpxztest, InitviewListsIssuesAndValues)
{
    struct tcase {
        int32_t count, start;
    };
    for (const tcase c : {tcase{250, 150}, {150, 50}, {100, 0}, {60, 0}})
        EXPECT_EQ(zbpxzstartindex(c.count), c.start) << c.count;
    series(3, {1});
    EXPECT_EQ(pub.workdm.issues(), (std::vector<int32_t>{2009001, 2009002, 2009003}));
    EXPECT_EQ(zbpxzvaluelist(3, 7), (std::vector<int32_t>{3, 4, 5, 6, 7}));
    EXPECT_TRUE(zbpxzvaluelist(8, 7).empty());
    EXPECT_EQ(zbpxzvaluelist(-1000000, 1000000).size(), 2001u);
}

TEST_F(zbpxztest, CountTextsAreWholeNumbersOrAll)
{
    EXPECT_EQ(zbpxzcount("所有", 12), 12);
    EXPECT_EQ(zbpxzcount("20", 12), 20);
    EXPECT_EQ(zbpxzcount("-3", 12), -3) << "a whole number: it counts no draw";
    for (const char* bad : {"", "-", "2x", "1.5", "99999999999", "所有 "})
        EXPECT_FALSE(zbpxzcount(bad, 12)) << bad;
}

TEST_F(zbpxztest, OccurrenceCountsInThreeOrders)
{
    // 2:3, 3:6, 4:3, 5:0, 6:6 over the last 18 draws; earlier draws outside the window.
    std::vector<int32_t> values(30, 9);
    std::vector<int32_t> last = {2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 6, 6, 6, 6, 6, 6};
    std::copy(last.begin(), last.end(), values.end() - 18);
    series(30, values);
    tzbpxzstretch st;
    st.nearqs = 18;
    const ttjresult regular = calctjt(pub.workdm, zbpxz_field, 2, 6, st, ttjorder::regular);
    EXPECT_EQ(labels(regular), (std::vector<std::string>{"2", "3", "4", "5", "6"}));
    EXPECT_EQ(regular.items[1].count, 6);
    EXPECT_EQ(labels(calctjt(pub.workdm, zbpxz_field, 2, 6, st, ttjorder::descending)),
              (std::vector<std::string>{"3", "6", "2", "4", "5"}));
    EXPECT_EQ(labels(calctjt(pub.workdm, zbpxz_field, 2, 6, st, ttjorder::ascending)),
              (std::vector<std::string>{"5", "2", "4", "3", "6"}));
    EXPECT_EQ(regular.tjqs, 18);
}

TEST_F(zbpxztest, OccurrenceStretches)
{
    series(12, {0, 1, -2, 2, -1});
    tzbpxzstretch st;
    st.nearqs = 20;
    ttjresult r = calctjt(pub.workdm, zbpxz_field, -2, 2, st, ttjorder::regular);
    EXPECT_EQ(labels(r), (std::vector<std::string>{"-2", "-1", "0", "1", "2"}));
    int32_t total = 0;
    for (const ttjitem& it : r.items)
        total += it.count;
    EXPECT_EQ(total, 12) << "fewer draws than asked: all are counted";

    st.self = true;
    st.fromissue = 2009005;
    st.toissue = 2009003;
    r = calctjt(pub.workdm, zbpxz_field, -2, 2, st, ttjorder::regular);
    EXPECT_EQ(r.tjqs, -1);
    for (const ttjitem& it : r.items)
        EXPECT_EQ(it.count, 0);

    st.fromissue = 2009002;
    st.toissue = 2009004;
    EXPECT_EQ(zbpxzrange(pub.workdm, st, true).qs, 3);
    // An issue that is no draw's leaves the lookup where the cursor stood.
    pub.workdm.setrecno(10);
    st.toissue = 1;
    const tzbpxzrange range = zbpxzrange(pub.workdm, st, true);
    EXPECT_EQ(range.first, 2);
    EXPECT_EQ(range.last, 10);
}

TEST_F(zbpxztest, OccurrenceRangeTooWideOrOutside)
{
    series(5, {0, 3000, -1});
    tzbpxzstretch st;
    EXPECT_TRUE(calctjt(pub.workdm, zbpxz_field, 0, 2001, st, ttjorder::regular).toowide);
    const ttjresult r = calctjt(pub.workdm, zbpxz_field, 0, 2000, st, ttjorder::regular);
    EXPECT_FALSE(r.toowide);
    EXPECT_EQ(r.items.size(), 2001u);
    EXPECT_EQ(r.items[0].count, 2) << "3000 and -1 count in no bar";
    EXPECT_TRUE(calctjt(pub.workdm, zbpxz_field, 8, 7, st, ttjorder::regular).items.empty());
}

TEST_F(zbpxztest, ItemClasses)
{
    const std::vector<int32_t> b = fxbounds(4, 1, 10);
    EXPECT_EQ(b, (std::vector<int32_t>{0, 2, 4, 7, 10}));
    EXPECT_EQ(fxbounds(3, 1, 10), (std::vector<int32_t>{0, 3, 6, 10}));
    struct tcase {
        tfxkind kind;
        int32_t p, v, cls;
    };
    for (const tcase c : {tcase{tfxkind::fq, 4, 0, 0}, {tfxkind::fq, 4, 11, -1}, {tfxkind::fq, 4, 5, 2},
                          {tfxkind::fq, 4, 8, 3}, {tfxkind::jo, 0, -3, 1}, {tfxkind::jo, 0, 3, 0},
                          {tfxkind::zh, 0, 1, 0}, {tfxkind::zh, 0, 0, 1}, {tfxkind::zh, 0, 9, 1},
                          {tfxkind::ys, 4, 7, 3}, {tfxkind::ys, 4, -1, -1}})
        EXPECT_EQ(fxclassof(c.kind, c.p, b, c.v), c.cls) << int(c.kind) << " " << c.v;
    std::vector<std::string> names;
    for (const tfxclass& c : fxclasses(tfxkind::fq, 4))
        names.push_back(c.label);
    EXPECT_EQ(names, (std::vector<std::string>{"1区", "2区", "3区", "4区"}));
}

TEST_F(zbpxztest, ItemStatisticsOverTheStretch)
{
    series(10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    tzbpxzstretch st;
    st.nearqs = 10;
    const tfxresult r = showfxtj(pub.workdm, zbpxz_field, 0, 9, st, tfxkind::ys, 4);
    ASSERT_EQ(r.classes.size(), 4u);
    EXPECT_EQ(r.classes[0].label, "余0");
    EXPECT_EQ((std::vector<int32_t>{r.classes[0].count, r.classes[1].count, r.classes[2].count, r.classes[3].count}),
              (std::vector<int32_t>{3, 3, 2, 2}));
    const tfxresult three = showfxtj(pub.workdm, zbpxz_field, 0, 9, st, tfxkind::ys, 3);
    EXPECT_EQ(three.classes[0].count, 4);
    st.self = true;
    st.fromissue = 2009003;
    st.toissue = 2009004;
    const tfxresult jo = showfxtj(pub.workdm, zbpxz_field, 0, 9, st, tfxkind::jo, 0);
    EXPECT_EQ(jo.classes[0].count, 1);
    EXPECT_EQ(jo.classes[1].count, 1);
    EXPECT_EQ(jo.qs, 2);
}

TEST_F(zbpxztest, Percentages)
{
    EXPECT_EQ(zbpxzpercent(1, 3), "33.33%");
    EXPECT_EQ(zbpxzpercent(1, 8), "12.5%");
    EXPECT_EQ(zbpxzpercent(5, 5), "100%");
    EXPECT_EQ(zbpxzpercent(0, 0), "0%");
}

TEST_F(zbpxztest, MeansInTenthsHalvesToEven)
{
    series(3, {4, 7, 10});
    const tjzmeans m = calcjz(pub.workdm, zbpxz_field, 3);
    EXPECT_EQ(m.m2, 85);
    EXPECT_EQ(m.m3, 70);
    EXPECT_EQ(m.m4, 52);
    EXPECT_EQ(m.m5, 42);
    EXPECT_EQ(m.m10, 21);
    EXPECT_EQ(jztext(m.m2), "8.5");
    EXPECT_EQ(jztext(m.m3), "7.0");
    EXPECT_EQ(jztext(m.m4), "5.2");
    EXPECT_EQ(jztext(m.m5), "4.2");
    EXPECT_EQ(jztext(m.m10), "2.1");

    series(2, {-1});
    EXPECT_EQ(calcjz(pub.workdm, zbpxz_field, 1).m2, -5);
    EXPECT_EQ(jztext(-5), "-0.5");
    series(2, {-5, -10});
    EXPECT_EQ(calcjz(pub.workdm, zbpxz_field, 2).m4, -38);
    EXPECT_EQ(jztext(-38), "-3.8");
    series(2, {10, 15});
    EXPECT_EQ(calcjz(pub.workdm, zbpxz_field, 2).m2, 125);
    EXPECT_EQ(calcjz(pub.workdm, zbpxz_field, 2).m10, 25);
    EXPECT_EQ(divhalfeven(25, 10), 2);
    EXPECT_EQ(divhalfeven(35, 10), 4);
    EXPECT_EQ(divhalfeven(-25, 10), -2);
}

TEST_F(zbpxztest, MeanTrendFrames)
{
    series(100, {3});
    struct tcase {
        int32_t min, max, labelstep, gridstep;
        std::vector<std::string> drawnlabels;
    };
    const std::vector<tcase> cases = {
        {2, 7, 10, 10, {"3", "4", "5", "6", "7"}},
        {0, 9, 10, 10, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {0, 35, 40, 10, {"4", "8", "12", "16", "20", "24", "28", "32"}},
        {0, 120, 130, 10, {"13", "26", "39", "52", "65", "78", "91", "104", "117"}},
        {0, 250, 260, 260, {}},
        {0, 300, 310, 310, {}},
    };
    for (const tcase& c : cases) {
        tjzzsimage img = jzzsimage(pub.workdm, zbpxz_field, c.min, c.max, 1, 36, 600, 400);
        EXPECT_EQ(img.coord.ymajorstep, c.labelstep) << c.max;
        EXPECT_EQ(img.coord.yminorstep, c.gridstep) << c.max;
        const tcoordframe f = coordaxes(img.coord, {}, 0);
        std::vector<std::string> ylabels;
        for (const tcoordtext& t : f.texts)
            if (t.x < img.coord.x0)
                ylabels.push_back(t.text);
        if (!c.drawnlabels.empty()) {
            EXPECT_EQ(ylabels, c.drawnlabels) << c.max;
        }
    }
    tjzzsimage img = jzzsimage(pub.workdm, zbpxz_field, 2, 7, 1, 36, 600, 400);
    EXPECT_EQ(img.refy, 45);
    EXPECT_EQ(img.coord.x0, 30);
    EXPECT_EQ(img.coord.y0, 360);
    EXPECT_EQ(img.coord.plotwidth, 540);
    EXPECT_EQ(img.coord.plotheight, 340);
    EXPECT_EQ(img.coord.xlabelcount, 12);
    EXPECT_EQ(img.coord.xlabels[12], "2009037");
    EXPECT_EQ(img.last - img.first, 36);
    EXPECT_EQ(img.values[0].front(), 30);
    EXPECT_EQ(jzpointtext(0, 30), "3");
    EXPECT_EQ(jzzsimage(pub.workdm, zbpxz_field, 0, 300, 1, 36, 600, 400).refy, 1500);
}

TEST_F(zbpxztest, TheDrawWindowStopsAtTheLastDraw)
{
    series(20, {1});
    EXPECT_EQ(zbpxzshowstart(pub.workdm), 1);
    const tjzzsimage img = jzzsimage(pub.workdm, zbpxz_field, 0, 9, 1, 36, 600, 400);
    EXPECT_EQ(img.last, 20);
    EXPECT_EQ(img.values[1].size(), 20u);
    EXPECT_EQ(img.coord.xlabelcount, 6) << "labels end at the first missing draw";
    EXPECT_EQ(img.coord.xmax, 37);
    series(100, {1});
    EXPECT_EQ(zbpxzshowstart(pub.workdm), 64);
}

TEST_F(zbpxztest, RemainderCharts)
{
    series(60, {23});
    std::vector<tyschart> charts = yszsdimage(pub.workdm, zbpxz_field, 0, 1, 36, 600, 450);
    ASSERT_EQ(charts.size(), 3u);
    const std::vector<int32_t> origins{120, 270, 420};
    const std::vector<std::string> titles{"除3余数", "除4余数", "除5余数"};
    const std::vector<int32_t> rems{2, 3, 3};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(charts[i].coord.y0, origins[i]);
        EXPECT_EQ(charts[i].coord.plotheight, 100);
        EXPECT_EQ(charts[i].title, titles[i]);
        EXPECT_EQ(charts[i].rems.front(), rems[i]);
        EXPECT_EQ(charts[i].coord.ymax, charts[i].divisor - 1);
    }
    charts = yszsdimage(pub.workdm, zbpxz_field, 1, 1, 36, 600, 450);
    ASSERT_EQ(charts.size(), 2u);
    EXPECT_EQ(charts[0].coord.y0, 195);
    EXPECT_EQ(charts[1].coord.y0, 420);
    EXPECT_EQ(charts[0].coord.plotheight, 175);
    EXPECT_EQ(charts[0].divisor, 6);
    EXPECT_EQ(charts[1].divisor, 7);
    charts = yszsdimage(pub.workdm, zbpxz_field, 3, 1, 36, 600, 600);
    EXPECT_EQ(charts[0].coord.y0, 270);
    EXPECT_EQ(charts[1].coord.y0, 570);
    EXPECT_EQ(charts[0].coord.plotheight, 250);
    EXPECT_EQ(charts[1].divisor, 11);
    EXPECT_EQ(ysmod(-7, 3), 2) << "a negative value plots its remainder on the axis";
}

TEST_F(zbpxztest, ExportWritesOneLinePerDraw)
{
    series(4, {5, -2, 17, 0});
    pub.workdm.setrecno(2);
    notes.files = {folder.file("vals")};
    ASSERT_TRUE(zbpxzexport(pub, zbpxz_field));
    EXPECT_EQ(folder.read("vals.txt"), "2009001    5\r\n2009002    -2\r\n2009003    17\r\n2009004    0\r\n");
    EXPECT_EQ(pub.workdm.recno(), 2);

    notes.files = {folder.file("a.txt.bak")};
    ASSERT_TRUE(zbpxzexport(pub, zbpxz_field));
    EXPECT_EQ(folder.read("a.txt.bak").size(), folder.read("vals.txt").size());

    notes.files.clear(); // cancelled
    EXPECT_FALSE(zbpxzexport(pub, zbpxz_field));
    EXPECT_EQ(pub.workdm.recno(), 2);

    notes.files = {folder.file("nofolder/x")};
    EXPECT_FALSE(zbpxzexport(pub, zbpxz_field));
    EXPECT_FALSE(std::ifstream(folder.file("nofolder/x.txt")).good());
    EXPECT_NE(notes.messages.back().find("无法写入文件"), std::string::npos);
}

} // namespace
