#include "u_zbzhfx.h"
#include "u_workdm.h"

#include "u_files.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_text.h"
#include "u_zbcollect.h"

#include <filesystem>

const std::array<tzbzhfxtype_info, zbzhfx_typecount> zbzhfx_types = {{
    {"rb_tzfunc", "特征", "combine", 0, {}, {}},
    {"rb_bdwylfunc", "不定位遗漏", "combine_yl_toall", 1, {"指标序数"}, {"1"}},
    {"rb_csfunc", "次数相关", "combine_cs", 4, {"统计期数", "最少出现次数", "最多出现次数", "0代表重复不累加"},
     {"5", "3", "5", "1"}},
    {"rb_ztjfunc", "范围统计", "combine_count", 2, {"下限值", "上限值"}, {"1", "2"}},
    {"rb_lwrfunc", "冷温热", "combine_lwr", 5, {"统计期数", "冷码上界", "热码下界", "0代表重复不累加", "指标序数"},
     {"5", "1", "3", "1", "1"}},
    {"rb_ztj", "值统计", "combine_count_v", 0, {}, {}},
    {"rb_wzxtfunc", "尾值形态", "combine_wdxt", 0, {}, {}},
}};

bool zbzhfx_showparams(int type)
{
    return type != zt_tz && type != zt_zvtj && type != zt_wzxt;
}

bool zbzhfx_showfeatures(int type)
{
    return type == zt_tz;
}

std::string zbzhfx_codelist(const std::vector<std::string>& boxes)
{
    std::string list;
    for (const std::string& box : boxes)
        if (const std::string code = fxd_boxcode(box); !trim(box).empty())
            list += (list.empty() ? "" : ",") + code;
    return list;
}

std::string zbzhfx_formula(const std::string& codelist, int type, int feature,
                           const std::array<std::string, 5>& params, const std::string& ztj)
{
    if (type < 0 || type >= zbzhfx_typecount)
        return {};
    const tzbzhfxtype_info& t = zbzhfx_types[std::size_t(type)];
    std::string f = std::string(t.func) + "(" + codelist;
    if (type == zt_tz)
        f += "," + std::to_string(feature);
    else if (type == zt_zvtj) {
        f += ",jgf";
        if (const std::string v = trim(ztj); !v.empty())
            f += "," + v;
    } else
        for (int i = 0; i < t.params; ++i)
            f += "," + trim(params[std::size_t(i)]);
    return f + ")";
}

std::string zbzhfx_title(int type, int feature, const std::string& formula)
{
    if (type == zt_tz && feature >= 0 && feature < int(zbzhfx_features.size()))
        return std::string("当前指标组合的") + zbzhfx_features[std::size_t(feature)] + "的走势图";
    return formula + "的走势图";
}

std::string fxd_boxcode(std::string_view box)
{
    const std::string text = trim(box);
    const std::size_t blank = text.find(' ');
    return blank == std::string::npos ? text : trim(std::string_view(text).substr(blank + 1));
}

tfxdboxparts fxd_boxparts(std::string_view box, bool barecode)
{
    if (barecode) {
        const std::string text = trim(box);
        return {text.substr(0, text.find(' ')), fxd_boxcode(text)};
    }
    const std::size_t blank = box.find(' ');
    if (blank == std::string_view::npos)
        return {std::string(box), {}};
    return {std::string(box.substr(0, blank)), trim(box.substr(blank + 1))};
}

std::string fxd_boxentry(const tpublic& pub, const std::string& code)
{
    std::string name, group;
    if (findzbbycode(pub.zbcollect, code, name, group) && !name.empty())
        return name + " " + code;
    return code;
}

std::vector<std::string> fxd_linecodes(std::string_view line)
{
    const std::size_t blank = line.find(' ');
    const std::string rest = trim(blank == std::string_view::npos ? line : line.substr(blank + 1));
    std::vector<std::string> codes;
    std::size_t at = 0;
    while (at < rest.size() && int32_t(codes.size()) < fxd_linecodes_max) {
        const std::size_t end = rest.find(' ', at);
        codes.push_back(rest.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos)
            break;
        at = rest.find_first_not_of(' ', end);
        if (at == std::string::npos)
            break;
    }
    return codes;
}

std::string fxd_listpath(const tpublic& pub, const char* stem)
{
    return pub.path(std::string(stem) + std::to_string(stateshape(pub).zcount) + ".txt");
}

bool fxd_loadlist(tpublic& pub, const char* stem, std::vector<std::string>& lines)
{
    return loadlistfile(*pub.notifier, fxd_listpath(pub, stem), {}, lines);
}

bool fxd_savelist(tpublic& pub, const char* stem, const std::vector<std::string>& lines)
{
    const std::string path = fxd_listpath(pub, stem);
    if (savetextlines(path, lines))
        return true;
    pub.notifier->showmessage(savefaultmessage(path, "“" + path + "”"));
    return false;
}
