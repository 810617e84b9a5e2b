#pragma once
// 信号图 of the indicator analysis window without widgets: the series in one of six
// transforms (written into field 24 of every working draw), the O/X signal table stacked
// into columns of five, the paging of the chart, and the conversion of the shown transform
// into a condition of the number-group page or a user indicator.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;
class t_s_dm;
class tselfzbshell;

// The plotted value of every draw, in both window instances.
constexpr int ftc_field = 24;
// The chart's points per page until 放大/缩小 change it.
constexpr int32_t ftc_perpage = 70;

// "K线图类型", in the order the first checked one is looked for.
enum class tftckind : uint8_t { cgd, zfd, yld, ylzfd, wsd, ysd };
// "信号图类型".
enum class tftcrule : uint8_t { sjd, jod, zhd, dxd };

// ---- transforms

// The transform of every working draw in one pass (the omission from the last record of
// each value); divisor is the N of "除".
std::vector<int32_t> ftcvalues(const t_s_dm& dm, int field, tftckind kind, int32_t divisor);
// Writes values[r - 1] into field 24 of record r.
void ftcwrite(t_s_dm& dm, std::span<const int32_t> values);

// The amplitude, omission and omission amplitude at record recno by stepping back.
int32_t curzf(const t_s_dm& dm, int field, int32_t recno);
int32_t curyl(const t_s_dm& dm, int field, int32_t recno);
int32_t curylzf(const t_s_dm& dm, int field, int32_t recno);

// The chart title's word of a transform ("振幅图", "除5余数图" ...).
std::string ftckindword(tftckind kind, std::string_view divisortext);

// The big/small threshold the transform sets: (min + max), max - min or N - 1 halved and
// rounded up, 20 for the omissions, 5 for the tail.
int32_t ftcthreshold(tftckind kind, int32_t minvalue, int32_t maxvalue, int32_t divisor);

// ---- signal table

enum : uint8_t { ftc_none = 0, ftc_o = 1, ftc_x = 2 };
constexpr int ftc_rows = 5;

// Column 0 is the fixed column; column c of 1..count - 1 holds a run of equal symbols,
// at most five, and the issue of its first draw (0: the column stayed empty).
struct tftcsignal {
    std::vector<int32_t> issues;
    std::vector<std::array<uint8_t, ftc_rows>> cells;
    int32_t columns() const { return static_cast<int32_t>(issues.size()); }
};

// The symbols of the values t (field 24) of draws with these issues by the rule.
tftcsignal ftcsignal(std::span<const int32_t> t, std::span<const int32_t> issues, tftcrule rule, int32_t threshold);
// A cell's text: "O"/"X" as symbols, else the rule's words ("降"/"升" ...).
std::string_view ftcsymboltext(tftcrule rule, bool words, uint8_t symbol);
// Red symbols (O and its words); the others are blue.
[[nodiscard]] constexpr bool ftcred(uint8_t symbol) { return symbol == ftc_o; }

// An issue as the chart and the table label it: "预测区" for the forecast draw.
std::string ftcissuetext(int32_t issue);

// ---- paging of the chart (x of point i is i)

struct tftcpaging {
    int32_t position = 0, minimum = 0, maximum = 0;
    bool fixed = false; // false: every point fits on one page and all are shown
    double axismin = 0, axismax = 0;
};
// After a build of n points with perpage per page: the newest draws in view.
tftcpaging ftcpaging(int32_t n, int32_t perpage);
// The axis after the scroll bar moved to position.
tftcpaging ftcscroll(tftcpaging page, int32_t position, int32_t perpage);
// 放大 (step 5) and 缩小 (step -5): the axis minimum moves by step within the scroll bar,
// the maximum stays; the new points per page come with it. nullopt: nothing happens.
struct tftczoom {
    tftcpaging page;
    int32_t perpage = 0;
};
[[nodiscard]] std::optional<tftczoom> ftczoom(const tftcpaging& page, int32_t step);
// The points in view: first .. last index (first > last for none).
std::pair<int32_t, int32_t> ftcvisible(const tftcpaging& page, int32_t n);

// ---- conversion into a condition or an indicator

struct tftccode {
    std::string code, name;
};
// The formula and display name of the transform around the key.
tftccode ftccode(tftckind kind, std::string_view key, std::string_view divisortext, std::string_view zbcaption);

// The options of 过滤设置.
struct tftcoptions {
    bool updown = false, up = false; // 升降: 升 keeps v > last, 降 keeps v <= last
    bool jo = false, odd = false;    // 奇偶
    bool zh = false, prime = false;  // 质合
    bool tolerance = false;          // 是否容错
};
// Every value from .. to that the options keep, ascending.
std::vector<int32_t> ftcaccepted(int32_t from, int32_t to, int32_t last, const tftcoptions& o);

// The list line of a new row of zone target (0 the main zone, 1 蓝号, 2 副区).
std::string ftclistline(int32_t target, const tftccode& c, bool tolerance, std::span<const int32_t> values);

// 过滤设置 before the dialog: the formula compiled and its smallest and largest value over
// the working draws; a message and nullopt when the key is empty or no formula.
struct tftcfilter {
    tftccode code;
    int32_t minvalue = 0, maxvalue = 0;
    int32_t fqcount = 0; // fcount when the formula is on the special numbers
};
[[nodiscard]] std::optional<tftcfilter> ftcfilterprep(tpublic& s, const tftccode& code);

// 过滤设置 after the dialog: the range checked, the values kept, one row appended to the
// table of target and its list line handed to the shell, and the success message. A
// message and false when nothing was added.
[[nodiscard]] bool ftcaddcondition(tpublic& s, tselfzbshell& shell, int32_t target, const tftccode& code, std::string_view fromtext,
                     std::string_view totext, const tftcoptions& o);

// 保存指标: the code (trimmed) and name (trimmed, or the code) appended to user group g,
// one broadcast. False with a message when there is no such group or it is full.
[[nodiscard]] bool ftcsavecode(tpublic& s, tselfzbshell& shell, int32_t g, std::string_view code, std::string_view name);
