// 信号图: the transforms written into field 24, the O/X table, the chart's paging and the
// conversion of the shown transform into a condition or a user indicator.
#include "indicators_testing.h"
#include "u_zbpxz.h"
#include "u_zbpxzftc.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Records the list lines the conversion hands on.
class tlineshell final : public tselfzbshell {
public:
    int changes = 0;
    std::vector<std::pair<int32_t, std::string>> lines;
    void selfzbchanged() override { ++changes; }
    void selfzbrowadded(int32_t zone, const std::string& line) override { lines.emplace_back(zone, line); }
    void applychartset() override {}
};

class ftctest : public statetest {
protected:
    tlineshell shell;

    void SetUp() override { pub.zcount = 3; }

    // Draws 2009001.. whose series (field 23) is values; each draw's numbers are 0, 0, v so
    // that z_kd (the span) is the value itself.
    void series(const std::vector<int32_t>& values)
    {
        std::vector<std::vector<int32_t>> rows;
        for (int32_t v : values)
            rows.push_back({0, 0, v});
        filldraws(pub.workdm, rows, 2009001);
        for (std::size_t r = 0; r < values.size(); ++r)
            pub.workdm.editrecord(int32_t(r + 1)).fields[zbpxz_field] = values[r];
    }

    std::vector<int32_t> field24()
    {
        std::vector<int32_t> out;
        for (int32_t r = 1; r <= pub.workdm.recordcount(); ++r)
            out.push_back(pub.workdm.record(r).fields[ftc_field]);
        return out;
    }
};

TEST_F(ftctest, TransformsAreWrittenIntoField24AsTheWalksComputeThem)
{
    series({4, 9, 4, 4, 7});
    pub.workdm.setrecno(3);
    const struct {
        tftckind kind;
        std::vector<int32_t> expected;
    } cases[] = {
        {tftckind::cgd, {4, 9, 4, 4, 7}},
        {tftckind::zfd, {4, 5, 5, 0, 3}},
        {tftckind::yld, {0, 1, 1, 0, 4}},
        {tftckind::ylzfd, {0, 1, 0, 1, 4}},
    };
    for (const auto& c : cases) {
        ftcwrite(pub.workdm, ftcvalues(pub.workdm, zbpxz_field, c.kind, 2));
        EXPECT_EQ(field24(), c.expected) << int(c.kind);
    }
    EXPECT_EQ(pub.workdm.recno(), 3);

    series({-27, -9, 13});
    EXPECT_EQ(ftcvalues(pub.workdm, zbpxz_field, tftckind::wsd, 0), (std::vector<int32_t>{-7, -9, 3}));
    EXPECT_EQ(ftcvalues(pub.workdm, zbpxz_field, tftckind::ysd, 4), (std::vector<int32_t>{-3, -1, 1}));
}

TEST_F(ftctest, OnePassEqualsTheStepBackWalksOnRandomSeries)
{
    std::mt19937 gen(7);
    std::vector<int32_t> values(400);
    for (int32_t& v : values)
        v = int32_t(gen() % 12) - 3;
    series(values);
    const auto zf = ftcvalues(pub.workdm, zbpxz_field, tftckind::zfd, 0);
    const auto yl = ftcvalues(pub.workdm, zbpxz_field, tftckind::yld, 0);
    const auto ylzf = ftcvalues(pub.workdm, zbpxz_field, tftckind::ylzfd, 0);
    for (int32_t r = 1; r <= 400; ++r) {
        ASSERT_EQ(zf[std::size_t(r - 1)], curzf(pub.workdm, zbpxz_field, r)) << r;
        ASSERT_EQ(yl[std::size_t(r - 1)], curyl(pub.workdm, zbpxz_field, r)) << r;
        ASSERT_EQ(ylzf[std::size_t(r - 1)], curylzf(pub.workdm, zbpxz_field, r)) << r;
    }
}

TEST_F(ftctest, SignalRunsStackIntoColumnsOfFive)
{
    const std::vector<int32_t> issues{1, 2, 3, 4, 5, 6, 7, 8};
    // 升降: O X O O O X O in columns 1..5, six columns in all.
    tftcsignal g = ftcsignal(std::vector<int32_t>{6, 9, 9, 4, 4, 7, 2}, issues, tftcrule::sjd, 0);
    ASSERT_EQ(g.columns(), 6);
    EXPECT_EQ(g.issues, (std::vector<int32_t>{0, 1, 2, 3, 6, 7}));
    EXPECT_EQ(g.cells[3][2], ftc_o);
    EXPECT_EQ(g.cells[4][0], ftc_x);
    EXPECT_EQ(g.cells[3][3], ftc_none);
    EXPECT_EQ(ftcsymboltext(tftcrule::sjd, true, g.cells[1][0]), "降");
    EXPECT_EQ(ftcsymboltext(tftcrule::sjd, true, g.cells[2][0]), "升");
    EXPECT_EQ(ftcsymboltext(tftcrule::sjd, false, g.cells[2][0]), "X");

    // 奇偶 starting with an even value leaves column 1 empty; -3 counts as X.
    g = ftcsignal(std::vector<int32_t>{8, -3, 5}, issues, tftcrule::jod, 0);
    EXPECT_EQ(g.issues, (std::vector<int32_t>{0, 0, 1, 3}));
    EXPECT_EQ(g.cells[2][1], ftc_x);

    // Six equal symbols: rows 1..5 of one column and row 1 of the next.
    g = ftcsignal(std::vector<int32_t>{1, 2, 3, 5, 7, 1}, issues, tftcrule::zhd, 0);
    EXPECT_EQ(g.issues, (std::vector<int32_t>{0, 1, 6}));
    EXPECT_EQ(ftcissuetext(qh_predict), "预测区");
}

TEST_F(ftctest, ThresholdsAndPaging)
{
    EXPECT_EQ(ftcthreshold(tftckind::cgd, 3, 10, 0), 7);
    EXPECT_EQ(ftcthreshold(tftckind::zfd, 3, 10, 0), 4);
    EXPECT_EQ(ftcthreshold(tftckind::yld, 3, 10, 0), 20);
    EXPECT_EQ(ftcthreshold(tftckind::wsd, 3, 10, 0), 5);
    EXPECT_EQ(ftcthreshold(tftckind::ysd, 3, 10, 7), 3);
    EXPECT_EQ(ftcthreshold(tftckind::ysd, 3, 10, 8), 4);

    tftcpaging p = ftcpaging(100, ftc_perpage);
    EXPECT_EQ(std::tie(p.minimum, p.maximum, p.position), std::make_tuple(0, 99, 31));
    EXPECT_EQ(std::tie(p.axismin, p.axismax), std::make_tuple(31.0, 100.0));
    auto z = ftczoom(p, 5);
    ASSERT_TRUE(z);
    EXPECT_EQ(std::tie(z->page.axismin, z->page.axismax), std::make_tuple(36.0, 100.0));
    EXPECT_EQ(z->perpage, 65);
    EXPECT_EQ(z->page.position, 36);
    z = ftczoom(z->page, -5);
    EXPECT_EQ(z->perpage, 70);

    p = ftcpaging(71, ftc_perpage);
    EXPECT_EQ(std::tie(p.maximum, p.position), std::make_tuple(70, 2));
    EXPECT_EQ(ftcscroll(p, 10, 70).axismax, 79.0);
    p.axismin = 66; // 放大 would pass the scroll bar's maximum
    EXPECT_FALSE(ftczoom(p, 5));

    p = ftcpaging(20, ftc_perpage);
    EXPECT_FALSE(p.fixed);
    EXPECT_EQ(ftcvisible(p, 20), std::make_pair(0, 19));
    EXPECT_FALSE(ftczoom(p, 5));
}

TEST_F(ftctest, FilterConditionGoesToTheZonesTableWithItsLine)
{
    series({2, 9, 4, 5});
    ftcwrite(pub.workdm, ftcvalues(pub.workdm, zbpxz_field, tftckind::cgd, 0));
    EXPECT_EQ(ftccode(tftckind::ylzfd, "z_kd", "2", "跨度").code, "zf(ylz(z_kd))");
    EXPECT_EQ(ftccode(tftckind::ylzfd, "z_kd", "2", "跨度").name, "跨度遗漏振幅");
    EXPECT_EQ(ftccode(tftckind::ysd, "z_kd", " 4", "跨度").code, "(z_kd)%4");
    EXPECT_EQ(ftccode(tftckind::ysd, "z_kd", "4", "跨度").name, "跨度除4余数");

    const auto prep = ftcfilterprep(pub, ftccode(tftckind::cgd, "z_kd", "2", "跨度"));
    ASSERT_TRUE(prep);
    EXPECT_EQ(std::tie(prep->minvalue, prep->maxvalue, prep->fqcount), std::make_tuple(2, 9, 0));

    tftcoptions o;
    o.updown = true;
    o.jo = o.odd = true;
    o.tolerance = true;
    const tftccode code = ftccode(tftckind::ylzfd, "z_kd", "2", "跨度");
    pub.workdm.setrecno(2);
    ASSERT_TRUE(ftcaddcondition(pub, shell, 0, code, " 2", "9 ", o));
    ASSERT_EQ(pub.selfzb_count, 1);
    EXPECT_EQ(pub.selfzb_list[1].values, (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(pub.selfzb_list[1].code, "zf(ylz(z_kd))");
    EXPECT_EQ(pub.selfzb_list[1].tolerance, 1);
    ASSERT_EQ(shell.lines.size(), 1U);
    EXPECT_EQ(shell.lines[0].second, "跨度遗漏振幅  容错  取值: 3 5 ");
    EXPECT_EQ(notes.messages.back(), "跨度遗漏振幅过滤设置成功。可在超强组号的自定义指标列表框中查看。");
    EXPECT_EQ(pub.workdm.recno(), 4) << "the cursor stays on the last working draw";

    // Without a display name the row and its line are named by the formula.
    ASSERT_TRUE(ftcaddcondition(pub, shell, 0, ftccode(tftckind::cgd, "z_kd", "2", ""), "0", "1", {}));
    EXPECT_EQ(pub.selfzb_list[2].name, "z_kd");
    EXPECT_EQ(shell.lines.back().second, "z_kd  取值: 0 1 ");

    o = {};
    o.updown = o.up = true;
    EXPECT_EQ(ftcaccepted(2, 9, 5, o), (std::vector<int32_t>{6, 7, 8, 9}));
    o = {};
    o.zh = true;
    o.prime = false;
    EXPECT_EQ(ftcaccepted(0, 6, 0, o), (std::vector<int32_t>{0, 4, 6}));

    // Refusals: each its message, nothing added.
    const struct {
        std::string from, to, message;
    } refused[] = {
        {"", "9", "取值范围不能为空"},
        {"9", "2", "取值最小值不能大于最大值"},
        {"0", "2001", "取值范围最多2001个值，没有添加条件。"},
        // Converted trimmed, the lower end first.
        {" 2x ", "y", "'2x' 不是有效的整数值"},
        {"2", " 9.5 ", "'9.5' 不是有效的整数值"},
        {"-", "99999999999", "'-' 不是有效的整数值"},
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(ftcaddcondition(pub, shell, 0, code, r.from, r.to, o));
        EXPECT_EQ(notes.messages.back(), r.message);
    }
    EXPECT_FALSE(ftcfilterprep(pub, ftccode(tftckind::cgd, "", "2", "跨度")));
    EXPECT_EQ(notes.messages.back(), "该指标不能转至过滤");
    EXPECT_FALSE(ftcfilterprep(pub, ftccode(tftckind::cgd, "z_kd+", "2", "跨度")));
    EXPECT_EQ(pub.selfzb_count, 2);

    // A full table adds nothing.
    pub.selfzb_count = selfzb_rows;
    EXPECT_FALSE(ftcaddcondition(pub, shell, 0, code, "2", "9", {}));
    EXPECT_EQ(pub.selfzb_count, selfzb_rows);
    EXPECT_EQ(shell.lines.size(), 2U);
}

TEST_F(ftctest, SpecialNumberFormulasGoToTheSpecialZone)
{
    pub.zcount = 3;
    pub.fcount = 2;
    std::vector<std::vector<int32_t>> rows{{1, 2, 3, 4, 5}, {1, 2, 3, 6, 7}};
    filldraws(pub.workdm, rows, 2009001);
    const auto prep = ftcfilterprep(pub, {"f_num1", "蓝"});
    ASSERT_TRUE(prep);
    EXPECT_EQ(prep->fqcount, 2);
    ASSERT_TRUE(ftcaddcondition(pub, shell, prep->fqcount, prep->code, "4", "6", {}));
    EXPECT_EQ(pub.fqselfzb_count, 1);
    EXPECT_EQ(pub.fqselfzb_list[1].name, "");
    EXPECT_EQ(shell.lines.back(), std::make_pair(2, std::string("f_num1  取值: 4 5 6 ")));
    EXPECT_EQ(notes.messages.back(), "蓝过滤设置成功。可在超强组号的副区过滤自定义指标的列表框中查看。");
}

TEST_F(ftctest, CodeGoesToTheChosenGroupOnce)
{
    pub.zbcollect.selfgroups.resize(1);
    pub.zbcollect.selfgroups[0].zb_group = "我的";
    pub.zbcollect.selfcount = 1;
    const tftccode c = ftccode(tftckind::yld, "z_kd", "2", "跨度");
    EXPECT_EQ(c.code, "ylz(z_kd)");
    EXPECT_EQ(c.name, "跨度遗漏");
    ASSERT_TRUE(ftcsavecode(pub, shell, 0, " ylz(z_kd) ", ""));
    EXPECT_EQ(pub.zbcollect.selfgroups[0].item(1).zb_name, "ylz(z_kd)");
    EXPECT_EQ(shell.changes, 1);

    pub.zbcollect.selfgroups[0].zb_count = tzbcollect_node::capacity;
    EXPECT_FALSE(ftcsavecode(pub, shell, 0, c.code, c.name));
    EXPECT_EQ(shell.changes, 1);
    EXPECT_FALSE(ftcsavecode(pub, shell, 3, c.code, c.name));
    EXPECT_EQ(shell.changes, 1);
}

} // namespace
