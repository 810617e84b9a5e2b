#include "u_xtjs.h"

#include "u_btree_node.h"
#include "u_choicelist.h"
#include "u_codec.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_tdsh.h"
#include "u_text.h"
#include "u_tjgs.h"

#include <algorithm>
#include <set>

// Alphabets of u_choicelist: 0 奇偶, 1 质合, 2 大小, 3 大中小, 4 012路, 5 复隔中, 6 邻孤传,
// 7 阴阳, 8 升降, 9 升平降, 10 上下平, 11 冷温热.
const std::array<txtjsshape, 24> xtjs_shapes = {{
    {"rb_dxjo", "单选奇偶", "save/tdsh/dxjo", "e_jo", true, 0},
    {"rb_dxzh", "单选质合", "save/tdsh/dxzh", "e_zh", true, 1},
    {"rb_dxdx", "单选大小", "save/tdsh/dxdx", "e_dx", true, 2},
    {"rb_dxyy", "单选阴阳", "save/tdsh/dxyy", "e_yy", true, 7},
    {"rb_dxsj", "单选升降", "save/tdsh/dxsj", "e_sj", true, 8},
    {"rb_dxdzx", "单选大中小", "save/tdsh/dxdzx", "e_dzx", true, 3},
    {"rb_dx012l", "单选012路", "save/tdsh/dx012l", "e_012l", true, 4},
    {"rb_dxfgz", "单选复隔中", "save/tdsh/dxfgz", "e_fgz", true, 5},
    {"rb_dxlgc", "单选邻孤传", "save/tdsh/dxlgc", "e_lgc", true, 6},
    {"rb_dxspj", "单选升平降", "save/tdsh/dxspj", "e_spj", true, 9},
    {"rb_dxsxp", "单选上下平", "save/tdsh/dxsxp", "e_sxp", true, 10},
    {"rb_dxlwr", "单选冷温热", "save/tdsh/dxlwr", "e_lwr", true, 11},
    {"rb_zxjo", "组选奇偶", "save/tdsh/zxjo", "e_jo", false, 0},
    {"rb_zxzh", "组选质合", "save/tdsh/zxzh", "e_zh", false, 1},
    {"rb_zxdx", "组选大小", "save/tdsh/zxdx", "e_dx", false, 2},
    {"rb_zxyy", "组选阴阳", "save/tdsh/zxyy", "e_yy", false, 7},
    {"rb_zxsj", "组选升降", "save/tdsh/zxsj", "e_sj", false, 8},
    {"rb_zxdzx", "组选大中小", "save/tdsh/zxdzx", "e_dzx", false, 3},
    {"rb_zx012l", "组选012路", "save/tdsh/zx012l", "e_012l", false, 4},
    {"rb_zxfgz", "组选复隔中", "save/tdsh/zxfgz", "e_fgz", false, 5},
    {"rb_zxlgc", "组选邻孤传", "save/tdsh/zxlgc", "e_lgc", false, 6},
    {"rb_zxspj", "组选升平降", "save/tdsh/zxspj", "e_spj", false, 9},
    {"rb_zxsxp", "组选上下平", "save/tdsh/zxsxp", "e_sxp", false, 10},
    {"rb_zxlwr", "组选冷温热", "save/tdsh/zxlwr", "e_lwr", false, 11},
}};

const std::array<const char*, 3> xtjs_zbdefault = {"百位    z_num1", "十位    z_num2", "个位    z_num3"};

namespace {

constexpr int32_t shapepositions = 3;
constexpr std::size_t zbname_maxbytes = 30;

std::string kindtext(const tpublic& pub)
{
    return std::to_string(pub.cur_cpindex);
}

std::string stateformula(const tpublic& pub, const txtjsshape& shape)
{
    std::string f = std::string(shape.func) + "(z_num1%10,z_num2%10,z_num3%10," + (shape.ordered ? "0" : "1") + ",0";
    if (std::string_view(shape.func) == "e_lwr")
        f += ",0," + std::to_string(pub.lwr_ws_qs) + "," + std::to_string(pub.lwr_ws_coldcs) + "," +
             std::to_string(pub.lwr_ws_hotcs);
    return f + ")";
}

bool isbadfilechar(unsigned char c)
{
    return c < 0x20 || c == 0x7f || std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
}

} // namespace

std::string xtname(const txtjsshape& shape, int32_t v)
{
    return patternname(shape.alphabet, shape.ordered, shapepositions, v);
}

txtnames getxtnames(int32_t choice)
{
    txtnames names;
    if (choice < 0 || choice >= static_cast<int32_t>(xtjs_shapes.size()))
        return names;
    for (int32_t v = 0; v < static_cast<int32_t>(names.size()); ++v)
        names[static_cast<std::size_t>(v)] = xtname(xtjs_shapes[static_cast<std::size_t>(choice)], v);
    return names;
}

std::string xtjszbfile(const tpublic& pub, std::string_view name)
{
    std::string safe(name);
    for (char& c : safe)
        if (isbadfilechar(static_cast<unsigned char>(c)))
            c = '_';
    return pub.path("save/tdsh/杀" + gbkcut(safe, zbname_maxbytes) + kindtext(pub) + ".txt");
}

bool getxtjskind(tpublic& pub, int32_t choice, std::string_view zbline, txtjskind& kind)
{
    kind = {};
    if (choice >= 0 && choice < static_cast<int32_t>(xtjs_shapes.size())) {
        const txtjsshape& shape = xtjs_shapes[static_cast<std::size_t>(choice)];
        kind.name = shape.caption;
        kind.file = pub.path(std::string(shape.stem) + kindtext(pub) + ".txt");
        kind.formula = stateformula(pub, shape);
        kind.max = patterncount(shape.alphabet, shape.ordered, shapepositions) - 1;
        return true;
    }
    std::string code;
    splitzbline(zbline, kind.name, code);
    kind.indicator = true;
    kind.formula = code;
    bool ok = false;
    try {
        ok = getgstextmaxmin(pub, code, 1, pub.workdm.recordcount(), kind.max, kind.min);
    } catch (const ezizerror&) {
        ok = false;
    }
    if (!ok) {
        pub.notifier->showmessage("指标有误");
        return false;
    }
    kind.file = xtjszbfile(pub, kind.name);
    return true;
}

bool loadxtjszblist(tpublic& pub, std::vector<std::string>& lines)
{
    return loadlistfile(*pub.notifier, pub.path(xtjs_zbfile), {xtjs_zbdefault.begin(), xtjs_zbdefault.end()}, lines);
}

namespace {

// Writes the list; why not, empty when it was written.
std::string writextjszblist(tpublic& pub, const std::vector<std::string>& lines)
{
    const std::string path = pub.path(xtjs_zbfile);
    if (!tdshpathmissing(path)) {
        // What cannot be read (a folder, a pipe, a file too large) is not written over.
        const treadfault fault = readfaultnow(path, listfile_maxbytes);
        if (fault != treadfault::none)
            return readfaultmessage(fault, path, path, listfile_maxbytes, true);
    }
    return savetdshlines(path, lines) ? std::string() : savefaultmessage(path, path);
}

} // namespace

bool savextjszblist(tpublic& pub, const std::vector<std::string>& lines)
{
    const std::string fault = writextjszblist(pub, lines);
    if (!fault.empty())
        pub.notifier->showmessage(fault);
    return fault.empty();
}

bool savextjszbedit(tpublic& pub, const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    const std::vector<std::string> files = removedzbfiles(pub, before, after);
    std::string said = writextjszblist(pub, after);
    const bool listed = said.empty();
    // The files go only once no line of the list on disk names them: a list that still names
    // an entry keeps its schemes.
    std::string kept;
    for (const std::string& file : files) {
        if (!listed)
            kept += (kept.empty() ? "" : "、") + file;
        else if (!removeprogramfile(file))
            said += "方案文件" + file + "没有删除：" + savefaultcause(file) + "。";
    }
    if (!kept.empty())
        said += "删除的指标的方案文件仍保留：" + kept + "。";
    if (!said.empty())
        pub.notifier->showmessage(said);
    return listed;
}

std::vector<std::string> removedzbfiles(const tpublic& pub, const std::vector<std::string>& before,
                                        const std::vector<std::string>& after)
{
    auto fileof = [&pub](const std::string& line) {
        std::string name, code;
        splitzbline(line, name, code);
        return xtjszbfile(pub, name);
    };
    std::set<std::string> kept;
    for (const std::string& line : after)
        kept.insert(fileof(line));
    std::vector<std::string> files;
    for (const std::string& line : before)
        if (const std::string f = fileof(line); !kept.count(f) && std::find(files.begin(), files.end(), f) == files.end())
            files.push_back(f);
    return files;
}
