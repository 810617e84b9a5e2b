#pragma once
// 极限条件搜索 without its widgets: mines one-value exclusions from the draw history. For
// each listed indicator and each ticked feature of its values, the rule 遗传极限 (the last
// run is the longest of the region) and the rule 序列 (the last values repeat an earlier
// stretch) each may forbid one value for the next draw. The found conditions go to
// fitcond_list; the commands check them against a drawn issue, validate the method over
// past issues into a report, prune unevenly spread ones and export them to the
// number-group page.
#include "u_selfcond.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct tpublic;
struct tzbcollect;
class t_s_dm;
class tzbpxzview;

constexpr int searchcond_featurecount = 17;
constexpr int searchcond_ysfeature = 16; // (X)%N, N from its combo
constexpr int32_t searchcond_maxlength = 100; // the longest 序列 length
// A condition whose range holds more values than a row can take is left out.
constexpr int32_t searchcond_maxrange = cond_maxvalues;

// One feature of an indicator's values: the formula front + X + back, the name the
// indicator's name + suffix, values 0..values-1 with their names (0 values: the
// indicator's own range over all working draws, named by the numbers).
struct tsearchfeature {
    std::string_view box;
    std::string_view caption;
    std::string_view front, back;
    std::string_view suffix;
    int32_t values;
    std::array<std::string_view, 3> names;
};

inline constexpr std::array<tsearchfeature, searchcond_featurecount> searchfeatures = {{
    {"cb_tx_zb", "指标本身", "", "", "", 0, {}},
    {"cb_tx_sj", "升降", "sj(", ")", "的升降", 2, {"升", "降"}},
    {"cb_tx_jo", "奇偶", "jo(", ")", "的奇偶", 2, {"奇", "偶"}},
    {"cb_tx_wdyy", "尾的阴阳", "yy(", ")", "尾的阴阳", 2, {"阴", "阳"}},
    {"cb_tx_zh", "质合", "zh(", ")", "的质合", 2, {"质", "合"}},
    {"cb_tx_wdzh", "尾的质合", "zh(", "%10)", "尾的质合", 2, {"质", "合"}},
    {"cb_tx_wddx", "尾的大小", "dx(", ")", "尾的大小", 2, {"大", "小"}},
    {"cb_tx_wddzx", "尾的大中小", "dzx(", ")", "尾的大中小", 3, {"大", "中", "小"}},
    {"cb_tx_wdlwr", "尾的冷温热", "lwr(", ")", "尾的冷温热", 3, {"冷", "温", "热"}},
    {"cb_tx_lgc", "邻孤传", "lgc(", ")", "的邻孤传", 3, {"邻", "孤", "传"}},
    {"cb_tx_fgz", "复隔中", "fgz(", ")", "的复隔中", 3, {"复", "隔", "中"}},
    {"cb_tx_spj", "升平降", "spj(", ")", "的升平降", 3, {"升", "平", "降"}},
    {"cb_tx_012", "012路", "(", ")%3", "的012路", 3, {}},
    {"cb_tx_c4ys", "除4余数", "(", ")%4", "的除4余数", 4, {}},
    {"cb_tx_c5ys", "除5余数", "(", ")%5", "的除5余数", 5, {}},
    {"cb_tx_c6ys", "除6余数", "(", ")%6", "的除6余数", 6, {}},
    {"cb_tx_ys", "除", "(", ")%", "的除", 0, {}}, // + N, and "余数" after N in the name
}};

// Feature f of the indicator X named name; ysn is the N of feature 16.
std::string featurecode(int f, std::string_view x, int32_t ysn);
std::string featurename(int f, std::string_view name, int32_t ysn);
// How a list line writes an excluded value: the number, or the feature's name for it.
std::string featurevaluename(int f, int32_t value);

// Feature f's value on every working draw (values[r - 1] for record r) from the values x of
// the indicator whose code is xcode, as the feature's formula gives them: the indicator is
// evaluated once per draw, not once per feature. Raises the formula's errors.
std::vector<int32_t> featurevalues(tpublic& s, int f, const std::string& xcode, const std::vector<int32_t>& x,
                                   int32_t ysn);

// What the dialog's feature and rule boxes say.
struct tsearchsettings {
    std::array<bool, searchcond_featurecount> features{true, true}; // 默认: the first two
    int32_t ysn = 7;
    bool yclimit = true; // 遗传极限
    bool xl = false;     // 序列
    int32_t lmin = 5, lmax = 15;
};

// The search region: 所有期, 近 N draws, or a custom one remembered while the program runs.
enum class tsearchregionmode : uint8_t { all, near, self };
struct tsearchregion {
    tsearchregionmode mode = tsearchregionmode::near;
    int32_t nearqs = 50;
    std::string selffrom, selfto;
};
// The first and last issue the region combos show for the region's mode.
std::pair<std::string, std::string> regiontexts(const t_s_dm& dm, const tsearchregion& region);
// The records of a region given as two issue texts; nullopt when either issue is no working
// draw's. A first record after the last is a region without draws: the rules find nothing.
[[nodiscard]] std::optional<std::pair<int32_t, int32_t>> regionrecords(const t_s_dm& dm, std::string_view fromtext,
                                                         std::string_view totext);

// What one rule found on a feature's values over the records first..last.
struct tsearchfound {
    int32_t excluded = 0;
    int32_t refrecno = 0; // 序列: the record the last values repeat
    int32_t length = 0;   // 序列: how many values repeat
};
// values[r - 1] is the feature's value on record r.
[[nodiscard]] std::optional<tsearchfound> yclimitrule(const std::vector<int32_t>& values, int32_t first, int32_t last);
[[nodiscard]] std::optional<tsearchfound> xlrule(const std::vector<int32_t>& values, int32_t first, int32_t last, int32_t lmin,
                                   int32_t lmax);

// One feature's values indexed once for the many regions of a validation: the same
// results as the rules above, each step costing far less than a walk over its region.
struct tfeatureindex {
    std::vector<int32_t> runlen;   // the run that ends at each record (runlen[r - 1])
    std::vector<int32_t> blockmax; // the longest of each block of records
    int32_t q = 1;                 // the length of the windows chained below
    std::vector<int32_t> prevlike; // the latest earlier record whose last q values may equal those of this one; 0 none
};
// Builds the indexes of many features with one hash table. q: at most the shortest 序列
// length the index serves.
class tfeatureindexer {
public:
    tfeatureindex index(const std::vector<int32_t>& values, int32_t q);

private:
    void resettable(std::size_t size);
    void growtable(); // twice the slots, the current feature's entries kept

    std::vector<uint64_t> keys_;
    std::vector<int32_t> latest_;
    std::vector<uint32_t> stamps_; // a slot of another feature's stamp counts as empty
    uint32_t stamp_ = 0;
};
inline tfeatureindex indexfeature(const std::vector<int32_t>& values, int32_t q)
{
    return tfeatureindexer().index(values, q);
}
[[nodiscard]] std::optional<tsearchfound> yclimitrule(const std::vector<int32_t>& values, const tfeatureindex& index,
                                        int32_t first, int32_t last);
[[nodiscard]] std::optional<tsearchfound> xlrule(const std::vector<int32_t>& values, const tfeatureindex& index, int32_t first,
                                   int32_t last, int32_t lmin, int32_t lmax);

// A list line: the row name with the rule and the excluded value; the verdict suffix after
// a check; the line without its verdict.
std::string yclimitline(const std::string& rowname, const std::string& valuename);
std::string xlline(const std::string& rowname, const std::string& valuename, int32_t issue, int32_t length);
constexpr std::string_view verdict_right = "---正确";
constexpr std::string_view verdict_wrong = "---错误";
std::string withoutverdict(std::string_view line);

// Where a running command lets the window show its progress and repaint: once per
// indicator line and once per validation step. setprogress answers false once the command is
// to end where it is (its window went: the program is closing); it then ends without a word.
class tsearchprogress {
public:
    virtual ~tsearchprogress() = default;
    virtual void setcaption(const std::string& caption) = 0;
    [[nodiscard]] virtual bool setprogress(int32_t position, int32_t max) = 0;
};

// 历史验证: the validation issues of Tf_history_param and its 是否优化整理.
struct thistoryparams {
    std::string fromtext, totext;
    bool yhzl = false;
};

constexpr char searchcond_nearrange[] = "近期数必须是1到2147483647之间的整数";
constexpr char searchcond_reportfile[] = "特殊条件搜索历史验证结果.txt";

// The dialog's state: its two lists, its choices and the commands on them. Line i of
// fitlines belongs to row i + 1 of fitcond_list.
class tsearchcond {
public:
    explicit tsearchcond(tpublic& pub);

    std::vector<std::string> searchlist; // 要搜索的指标
    std::vector<std::string> fitlines;   // 符合条件的指标
    tsearchsettings settings;
    tsearchregion region;
    std::string fromtext, totext; // what cb_startfrom and cb_to show
    bool cb_rc = false;           // 条件是否都容错
    tsearchprogress* progress = nullptr;

    // 开始搜索. False when it did not run to its end (a message said why, unless it was ended
    // through progress).
    [[nodiscard]] bool search();
    // 核对 on the draw of the issue text: a text that is no number gives the conversion error,
    // an issue that is no working draw "期号不存在"; the lines stay as they were then.
    [[nodiscard]] bool check(std::string_view issuetext);
    // 历史验证; askyhzl shows Tf_yhzl when pruning is asked for (nullopt: cancelled). The
    // report is written and opened in the text viewer.
    [[nodiscard]] bool history(const thistoryparams& params, const std::function<std::optional<int32_t>()>& askyhzl);
    // 优化整理 with the evenness limit pct.
    void yhzl(int32_t pct);
    // 指标剖析 of line (from 0; -1: none selected).
    [[nodiscard]] bool fitcondzbpx(int line, tzbpxzview& view);
    // 形成条件.
    [[nodiscard]] bool gencond();
    // 清除 under the found list.
    void clearfound();

    // Region combos after a command: the region as a pair of issue texts.
    void setregion(const std::pair<std::string, std::string>& texts);

    tpublic& pub;
};

// ---- the list commands both dialogs share


// Every system group name, then every user group name: the rows of Tf_loadsyszb.
std::vector<std::string> zbgroupnames(const tzbcollect& c);
// name + four blanks + code of every entry of the groups of those rows, in row order.
std::vector<std::string> zbgrouplines(const tzbcollect& c, const std::vector<int>& rows);
// The lines less those that are empty after trimming.
void dropblanklines(std::vector<std::string>& lines);
// 追加载入: appends the lines of a text file the user picks, as they are. False when none.
[[nodiscard]] bool appendlistfile(tpublic& s, std::vector<std::string>& lines);
// 保存: writes the lines to a text file the user picks (".txt" added unless the name has it).
[[nodiscard]] bool savelistfile(tpublic& s, const std::vector<std::string>& lines);
