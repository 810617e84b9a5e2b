#include "u_install.h"

#include "u_catalogue.h"
#include "u_files.h"
#include "u_syszbcollect.h"
#include "u_text.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

namespace fs = std::filesystem;

namespace {

struct tcommongroup {
    std::string_view name;
    bool positional;       // reads numbers by their place: no use to 任选玩法
    std::string_view keys; // separated by blanks
};

// The common indicators a player filters by, grouped as the table shows them.
constexpr std::array<tcommongroup, 8> commongroups{{
    {"和值尾和", false, "z_hz z_hw z_wh z_jshe z_oshe z_zshe z_hshe z_gwhe"},
    {"奇偶大小质合", false, "z_jsgs z_dsgs z_zsgs z_gwgs z_jhlx z_ohlx z_zhlx z_hhlx"},
    {"AC值连号重号", false, "z_ac z_lmzs z_nmzs z_maxlh z_cmgs z_wzgs"},
    {"间距与均值", false, "z_zdjj z_zxjj z_jjgs z_aver z_pd z_sd"},
    {"除3余数", false, "z_c3y0 z_c3y1 z_c3y2 z_c3yshe"},
    {"冷温热", false, "z_lwr_lmgs z_lwr_wmgs z_lwr_rmgs"},
    {"号码", true, "z_num1 z_num2 z_num3 z_num4 z_num5 z_num6 z_num7"},
    {"特别号码", true, "f_num1 f_num2"},
}};

std::vector<tzbcollect_node> commonzbgroups(int32_t zcount, int32_t fcount, bool rx)
{
    std::vector<tzbcollect_node> groups;
    for (const tcommongroup& g : commongroups) {
        if (rx && g.positional)
            continue;
        tzbcollect_node node;
        node.zb_group = std::string(g.name);
        for (const std::string& key : splitlist(g.keys, ','))
            if (const tsyszbentry* e = findsyszb(key); e && syszbinshape(*e, zcount, fcount))
                node.add(key, std::string(e->caption));
        if (node.zb_count > 0)
            groups.push_back(std::move(node));
    }
    return groups;
}

std::string numkey(int32_t position)
{
    return "z_num" + std::to_string(position);
}

// name + eight blanks + the codes, as the list editor writes a line.
std::string listline(std::string_view name, const std::vector<std::string>& codes)
{
    std::string line = std::string(name) + "        ";
    for (std::size_t i = 0; i < codes.size(); ++i)
        line += (i ? " " : "") + codes[i];
    return line;
}

// The positional keys stop at the catalogue's seventh number.
constexpr int32_t lastnumkey = 7;

std::vector<std::string> numkeys(int32_t first, int32_t last)
{
    std::vector<std::string> keys;
    for (int32_t p = first; p <= last; ++p)
        keys.push_back(numkey(p));
    return keys;
}

titem_data_info column(std::string caption, std::string zb, uint8_t gridtype, int32_t from = 0, int32_t to = 0)
{
    titem_data_info c;
    c.str_caption = std::move(caption);
    c.str_zb = std::move(zb);
    c.gridtype = gridtype;
    c.i_qz_from = from;
    c.i_qz_to = to;
    // What the chart editor gives a new column.
    c.bln_drawlinkline = 1;
    c.bln_showylz = 1;
    return c;
}

tgrid_item chart(std::string name, std::vector<titem_data_info> items)
{
    tgrid_item g;
    g.str_grid_mm = std::move(name);
    g.items = std::move(items);
    return g;
}

} // namespace

void installprogramfiles(const std::string& folder)
{
    const fs::path from = fs::path(executablefolder()) / installfolder;
    std::error_code ec;
    if (!fs::is_directory(from, ec))
        return;
    for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        const std::string relative = fs::relative(it->path(), from, ec).generic_string();
        if (ec || relative.empty())
            continue;
        const std::string to = resolvepath(folder.empty() || folder.back() == '/' ? folder : folder + '/', relative);
        if (!filemissing(to))
            continue; // the user's, or behind what cannot be told: never written over
        // A file that cannot be copied is still found beside the executable.
        (void)makefolders(fs::path(to).parent_path().string());
        if (const auto bytes = readfilebytes(it->path().string()))
            (void)savefileatomic(to, *bytes);
    }
}

std::vector<std::string> installfuncpartkinds()
{
    return {"数据类型", "定位匹配", "自由匹配", "二码过滤"};
}

std::vector<tzbcollect_node> installcommonzbgroups(int32_t zcount, int32_t fcount)
{
    return commonzbgroups(zcount, fcount, false);
}

std::vector<tzbcollect_node> installcommonzbgroups_rx()
{
    return commonzbgroups(1, 0, true);
}

std::string commonzbname(int32_t zcount, int32_t fcount)
{
    return "zhzbcollect_p" + std::to_string(zcount) + std::to_string(fcount) + ".zbc";
}

std::vector<std::string> installzbzhxtlines(int32_t zcount)
{
    if (zcount < 2)
        return {};
    if (zcount == 2)
        return {listline("两码", numkeys(1, 2)), listline("奇数与大数个数", {"z_jsgs", "z_dsgs"}),
                listline("和尾与尾和", {"z_hw", "z_wh"})};
    std::vector<std::string> lines{listline("前三码", numkeys(1, 3))};
    if (zcount >= 4)
        lines.push_back(listline("中三码", numkeys(2, 4)));
    if (zcount >= 4 && zcount <= lastnumkey)
        lines.push_back(listline("后三码", numkeys(zcount - 2, zcount)));
    lines.push_back(listline("奇数质数大数个数", {"z_jsgs", "z_zsgs", "z_dsgs"}));
    lines.push_back(listline("除3余数个数", {"z_c3y0", "z_c3y1", "z_c3y2"}));
    lines.push_back(listline("和尾尾和AC值", {"z_hw", "z_wh", "z_ac"}));
    return lines;
}

std::vector<std::string> installzbzhfxlines(int32_t zcount)
{
    if (zcount < 2)
        return {};
    const int32_t n = std::min(zcount, lastnumkey);
    return {listline("全部号码", numkeys(1, n)), listline("个数指标", {"z_jsgs", "z_zsgs", "z_dsgs", "z_gwgs"}),
            listline("除3余数个数", {"z_c3y0", "z_c3y1", "z_c3y2"}), listline("和值指标", {"z_hz", "z_hw", "z_wh"})};
}

tgrid_admin installgridlib(int32_t zcount, int32_t fcount)
{
    tgrid_admin lib;
    lib.classes.classnames = {"常用图表"};
    std::vector<tgrid_item>& charts = lib.setting.grids;
    charts.push_back(chart("和值走势", {column("和值", "z_hz", gt_value), column("和尾", "z_hw", gt_trend, 0, 9),
                                        column("尾和", "z_wh", gt_value)}));
    charts.push_back(chart("奇偶大小质合", {column("奇数个数", "z_jsgs", gt_trend, 0, zcount),
                                            column("大数个数", "z_dsgs", gt_trend, 0, zcount),
                                            column("质数个数", "z_zsgs", gt_trend, 0, zcount)}));
    std::vector<titem_data_info> numbers;
    for (int32_t p = 1; p <= std::min(zcount, 3); ++p)
        numbers.push_back(column(std::string(findsyszb(numkey(p))->caption), numkey(p), gt_value));
    charts.push_back(chart("号码位置", std::move(numbers)));
    if (fcount > 0)
        charts.push_back(chart("特别号码", {column("特别号码", "f_num1", gt_value)}));
    return lib;
}
