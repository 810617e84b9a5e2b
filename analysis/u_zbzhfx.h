#pragma once
// 指标组合 without its window: the formula of up to seven indicators under a combining
// function, the parameters each function type shows, and the common lists of indicator
// combinations (save/zbzhfx_<n>.txt here, save/zbzhxt_<n>.txt for the shape views): their
// lines, files and the codes of a line.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;

inline constexpr std::array<const char*, 30> zbzhfx_features = {
    "奇数个数",     "质数个数",     "平均值",       "尾组个数",     "码组个数",   "不定位遗传个数",
    "定位遗传个数", "跨度",         "最大邻位间距", "最小邻位间距", "邻位间距个数", "高尾个数",
    "尾值三区大数个数", "尾值三区中数个数", "尾值三区小数个数", "除3余0个数", "除3余1个数", "除3除2个数",
    "除4余0个数",   "除4余1个数",   "除4除2个数",   "除4除3个数",   "除5余0个数", "除5余1个数",
    "除5除2个数",   "除5余3个数",   "除5余4个数",   "和值",         "和尾",       "尾和"};

enum tzbzhfxtype : int { zt_tz, zt_bdwyl, zt_cs, zt_ztj, zt_lwr, zt_zvtj, zt_wzxt, zbzhfx_typecount };

// One function type: its radio, the function, how many parameters it takes and the labels
// and values it writes into the parameter boxes when chosen.
struct tzbzhfxtype_info {
    const char* radio;
    const char* caption;
    const char* func;
    int32_t params;
    std::array<const char*, 5> labels;
    std::array<const char*, 5> values;
};
extern const std::array<tzbzhfxtype_info, zbzhfx_typecount> zbzhfx_types;

// Whether the parameter group and the feature list show under a type.
[[nodiscard]] bool zbzhfx_showparams(int type);
[[nodiscard]] bool zbzhfx_showfeatures(int type);

// The codes of the non-empty boxes joined by ",".
std::string zbzhfx_codelist(const std::vector<std::string>& boxes);
// The formula: combine(L,K), combine_count_v(L,jgf[,values]), func(L,p1..pn).
std::string zbzhfx_formula(const std::string& codelist, int type, int feature,
                           const std::array<std::string, 5>& params, const std::string& ztj);
// The chart title.
std::string zbzhfx_title(int type, int feature, const std::string& formula);

// ---- boxes and common lists

constexpr int32_t fxd_linecodes_max = 10;

// The code of an indicator box: the text after its first blank, trimmed; the whole text,
// trimmed, when it has none.
std::string fxd_boxcode(std::string_view box);
// What a box opens the indicator chooser with. Shape tabs (bare false): the text before
// the first blank, the whole text without one, as name and the rest, trimmed, as code, so
// a bare code gives an empty code. 指标组合 (bare true): the trimmed text split so, a bare
// code giving both.
struct tfxdboxparts {
    std::string name, code;
};
tfxdboxparts fxd_boxparts(std::string_view box, bool barecode);
// The box text for a code: the indicator's name, a blank and the code when the collections
// know it, the bare code otherwise.
std::string fxd_boxentry(const tpublic& pub, const std::string& code);
// The codes of a common-list line: the text after its first blank (the whole text without
// one), split at runs of blanks; at most ten, the rest ignored.
std::vector<std::string> fxd_linecodes(std::string_view line);

constexpr char zbzhfx_stem[] = "save/zbzhfx_";
constexpr char zbzhxt_stem[] = "save/zbzhxt_";
// save/<stem><zcount>.txt under the program folder.
std::string fxd_listpath(const tpublic& pub, const char* stem);
// The lines of a common list; a missing file is created empty. A file that cannot be
// created or read shows the file error and gives false.
[[nodiscard]] bool fxd_loadlist(tpublic& pub, const char* stem, std::vector<std::string>& lines);
// Replaces the file by the lines (GBK); false with the file error.
[[nodiscard]] bool fxd_savelist(tpublic& pub, const char* stem, const std::vector<std::string>& lines);
