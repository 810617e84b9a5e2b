#pragma once
// The vertical chart fixture: a kind of three main numbers 1..10 with five draws
// (2024001 5 6 9, 2024002 5 7 9, 2024003 8 9 10, 2024004 5 8 10, 2024005 3 4 6), a chart
// library built by the test and the chart tab's state on it.
#include "u_codec.h"
#include "u_public.h"
#include "u_vergrid.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline titem_data_info vercolumn(uint8_t gridtype, const std::string& zb, int32_t from = 0, int32_t to = 9,
                                 uint8_t tzstyle = 0)
{
    titem_data_info c;
    c.str_caption = zb;
    c.str_zb = zb;
    c.gridtype = gridtype;
    c.i_qz_from = from;
    c.i_qz_to = to;
    c.tzstyle = tzstyle;
    c.bln_drawlinkline = 1;
    c.bln_showylz = 1;
    return c;
}

inline tgrid_item verchart(const std::string& name, int32_t classindex, std::vector<titem_data_info> items = {})
{
    tgrid_item g;
    g.str_grid_mm = name;
    g.classindex = classindex;
    g.items = std::move(items);
    return g;
}

class vergridtest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    tverzsd v{pub};

    void SetUp() override
    {
        usekind(pub, {"测试", 3, 1, 10, 0, 0, 0, 0, 1, "", ""});
        pub.zcount = 3;
        pub.fcount = 0;
        filldraws(pub.workdm, {{5, 6, 9}, {5, 7, 9}, {8, 9, 10}, {5, 8, 10}, {3, 4, 6}}, 2024001);
    }

    // One chart of the given columns, chosen, over the whole working set.
    void usechart(std::vector<titem_data_info> items)
    {
        pub.grid_admin = {};
        pub.grid_admin.classes.classnames = {"常用"};
        pub.grid_admin.setting.grids.push_back(verchart("P", 0, std::move(items)));
        v.curgrid = 0;
        userange(pub.workdm.record(1).fields[0], pub.workdm.record(pub.workdm.recordcount()).fields[0]);
    }
    void userange(int32_t from, int32_t to)
    {
        v.qh_from = from;
        v.qh_to = to;
    }
    // The values of the working draws oldest first in fields 1.. (one value per draw).
    void usevalues(const std::vector<int32_t>& values)
    {
        std::vector<std::vector<int32_t>> draws;
        for (int32_t x : values)
            draws.push_back({x, 1, 1});
        filldraws(pub.workdm, draws, 2025001);
    }
    std::vector<int32_t> field(int index) const
    {
        std::vector<int32_t> out;
        for (int32_t r = 1; r <= pub.workdm.recordcount(); ++r)
            out.push_back(pub.workdm.record(r).fields[index]);
        return out;
    }
    // Fills the grid for an image of 30 scrollable rows of 20 px.
    void fill(int32_t width = 1200, int32_t height = 660)
    {
        fill_ver_zsd(v, width, height, [](const std::string& t) { return 7 * static_cast<int32_t>(gbklength(t)); });
    }
    const std::string& text(int32_t col, int32_t row) const { return v.vergrid.getcelltext(col, row); }
    // The texts of row r over the sub-columns of chart column i.
    std::vector<std::string> rowtexts(int32_t i, int32_t row) const
    {
        const titem_data_info& item = v.vergrid.datainfo.items[i];
        std::vector<std::string> out;
        for (int32_t c = item.firstcol; c < item.firstcol + item.colspan; ++c)
            out.push_back(text(c, row));
        return out;
    }
    // The row whose column 0 reads caption; -1 when none.
    int32_t rowof(const std::string& caption) const
    {
        for (int32_t r = 0; r < v.vergrid.rowcount; ++r)
            if (text(0, r) == caption)
                return r;
        return -1;
    }
};
