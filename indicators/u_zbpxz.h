#pragma once
// The indicator analysis window without its widgets: how an opener hands it a series (one
// value per working draw in a scratch field), what it counts on its statistics tabs, the
// moving means, and the frame and points of each of its line images as data.
#include "u_coordinate.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct tpublic;
class t_s_dm;

// The series field of the stand-alone window; the copy embedded in the analysis page uses 22.
constexpr int zbpxz_field = 23;
constexpr int zbpxz_fxdfield = 22;
// The window opens this many draws back from the last.
constexpr int32_t zbpxz_lookback = 36;
// The widest value range the occurrence statistics count.
constexpr int64_t zbpxz_maxvalues = 2001;
// The start combos stand this many draws before the end.
constexpr int32_t zbpxz_startback = 100;

// What the window is set up with, besides the series in the draws.
struct tzbpxzseries {
    int32_t minvalue = 0;
    int32_t maxvalue = 0;
    std::string caption;   // the window's caption
    std::string zbcaption; // the title of what it analyses
    std::string status;    // status bar text; empty leaves the bar as it is
    bool canfilter = true; // whether 过滤设置 may turn the series into a condition
};

// The window as its openers see it: takes the series (range, captions), prepares its tabs
// (initview) and shows itself modally; the cursor of workdm tells where its view starts.
class tzbpxzview {
public:
    virtual ~tzbpxzview() = default;
    virtual int viewfield() const { return zbpxz_field; }
    virtual void showseries(const tzbpxzseries& series) = 0;
    // Pages whose dialogs reuse the window for their own assistants close it first.
    virtual void closeview() {}
};

struct tzbpxzopen {
    std::string caption;
    std::string zbcaption;
    std::string status;
    std::string formula;  // becomes tofilter_zb; empty: the series has no formula
    bool cleargs = false; // tofilter_gs cleared as well
    std::optional<std::pair<int32_t, int32_t>> range; // a fixed range instead of the values'
    bool canfilter = true;
    bool embedded = false; // the analysis page's copy: shown in place, the cursor left on the last draw
};

// The value of the draw under the cursor of workdm.
using tzbpxzvalue = std::function<int32_t()>;

// The opener: writes value() of every working draw into the view's field in one pass, sets
// the range (the values', a flat series widened to zcount values, or the fixed one), moves
// the cursor 36 draws back from the last, sets tofilter_zb, shows the view, and puts the
// cursor back on the draw it was on, by issue. The embedded opening leaves the cursor on the
// last draw instead. An error of value() is shown and ends it before the window shows
// (false), the cursor back where it was; the session's end does the same, unsaid.
[[nodiscard]] bool openzbpxz(tpublic& s, tzbpxzview& view, const tzbpxzopen& open, const tzbpxzvalue& value);

// ---- initview

// The item the start combos select: count - 100, or the first.
int32_t zbpxzstartindex(int32_t count);
// The values of 单个取值遗漏走势: minvalue .. maxvalue, none when reversed, at most the
// widest statistics range.
std::vector<int32_t> zbpxzvaluelist(int32_t minvalue, int32_t maxvalue);

// ---- the stretch of draws both statistics tabs count

// A count combo's text: a whole number, or "所有" for every draw; nullopt for anything else.
[[nodiscard]] std::optional<int32_t> zbpxzcount(std::string_view text, int32_t recordcount);

struct tzbpxzstretch {
    bool self = false;     // 自定义: from one issue to another; else 近: the last nearqs draws
    int32_t nearqs = 100;
    int32_t fromissue = 0, toissue = 0;
};

// The records counted and the draw count the label shows. An issue that is no working
// draw's leaves the lookup on the draw the cursor was on; a reversed stretch counts nothing
// (first > last) and its qs is zero or negative. tofirst: the end issue is looked up first.
struct tzbpxzrange {
    int32_t first = 1, last = 0;
    int32_t qs = 0;
};
tzbpxzrange zbpxzrange(const t_s_dm& dm, const tzbpxzstretch& st, bool tofirst);

// ---- 出现次数统计图

enum class ttjorder : uint8_t { regular, descending, ascending };

struct ttjitem {
    int32_t value = 0;
    int32_t count = 0;
};

struct ttjresult {
    bool toowide = false;       // more than 2001 values: nothing counted
    int32_t tjqs = 0;           // the draws the statistics covered
    std::vector<ttjitem> items; // minvalue .. maxvalue in bar order
};

// Counts the series over the stretch: one counter per value of the range; a value outside
// the range counts nowhere. Sorted by count (equal counts keep value order) unless regular.
ttjresult calctjt(const t_s_dm& dm, int field, int32_t minvalue, int32_t maxvalue, const tzbpxzstretch& st,
                  ttjorder order);

// ---- 分项统计

enum class tfxkind : uint8_t { jo, zh, fq, ys };

struct tfxclass {
    std::string label;
    int32_t count = 0;
};

// The item statistics keep 51 class labels: 分区 counts partitions 1..50, 除 remainders 0..50.
constexpr int32_t fx_maxpartitions = 50;
constexpr int32_t fx_maxdivisor = 51;
// The refusal of a partition count or divisor the tables cannot hold (below 1 divides by
// zero or gives no class); empty when p serves, and for the classifications that take none.
std::string fxcountfault(tfxkind kind, int32_t p);

// The classes of a classification (p: the partitions of 分区, the divisor of 除) over the range.
std::vector<tfxclass> fxclasses(tfxkind kind, int32_t p);
// The class of a value, -1 for none (above the 分区 range, a negative remainder).
int32_t fxclassof(tfxkind kind, int32_t p, std::span<const int32_t> bounds, int32_t v);
// The 分区 bounds over the range: bounds[0] = minvalue - 1, partition k ends at bounds[k].
std::vector<int32_t> fxbounds(int32_t p, int32_t minvalue, int32_t maxvalue);

struct tfxresult {
    int32_t qs = 0;
    std::vector<tfxclass> classes;
};
tfxresult showfxtj(const t_s_dm& dm, int field, int32_t minvalue, int32_t maxvalue, const tzbpxzstretch& st,
                   tfxkind kind, int32_t p);

// "12.5%": a count's share of the total, at most two decimals; 0 when the total is 0.
std::string zbpxzpercent(int32_t count, int64_t total);

// ---- 均值走势图

// Means in tenths, halves to even: the quotient to hundredths, then to tenths.
struct tjzmeans {
    int32_t m2 = 0, m3 = 0, m4 = 0, m5 = 0, m10 = 0;
};
// The 2-, 3-, 4-, 5- and 10-draw means of the series at record recno; near the first draw
// fewer values are summed, the divisor staying.
tjzmeans calcjz(const t_s_dm& dm, int field, int32_t recno);
// Tenths as a decimal with one place and the sign once: -5 reads "-0.5".
std::string jztext(int32_t tenths);
// Integer division to the nearest, halves to even.
int64_t divhalfeven(int64_t num, int64_t den);

// The draw window: records start .. start + n; x labels are every third draw's issue.
void zbpxzxwindow(tcoordinate& c, const t_s_dm& dm, int32_t start, int32_t n);
// Where an image tab starts when it shows: 36 draws before the last, or the first.
int32_t zbpxzshowstart(const t_s_dm& dm);

// The six lines of 均值走势图, in drawing order: the series and its 2-, 3-, 4-, 5- and
// 10-draw means, all in tenths.
constexpr int jz_lines = 6;
struct tjzzsimage {
    tcoordinate coord;
    int32_t refy = 0; // reference line, in tenths
    int32_t first = 1, last = 0;
    std::array<std::vector<int32_t>, jz_lines> values; // per record first..last
};
tjzzsimage jzzsimage(const t_s_dm& dm, int field, int32_t minvalue, int32_t maxvalue, int32_t start, int32_t n,
                     int32_t width, int32_t height);
// The text written at a point of line i: the series whole, a mean in tenths.
std::string jzpointtext(int line, int32_t tenths);

// ---- 余数走势图

constexpr std::array<std::string_view, 6> ysstyles = {
    "除三、除四、除五余数", "除六、除七余数", "除八、除九余数", "除十、除十一余数", "除十二、除十三余数",
    "除十四、除十五余数"};

struct tyschart {
    tcoordinate coord;
    int32_t divisor = 0;
    std::string title;
    uint32_t color = 0; // 0xRRGGBB
    int32_t first = 1, last = 0;
    std::vector<int32_t> rems; // per record first..last
};
// The stacked charts of item (0..5) in an image of width x height.
std::vector<tyschart> yszsdimage(const t_s_dm& dm, int field, int item, int32_t start, int32_t n, int32_t width,
                                 int32_t height);
// The remainder a chart plots: never negative, so the point stays on its axis.
int32_t ysmod(int32_t v, int32_t g);

// ---- 导出指标值

// One line per working draw: the issue, four blanks, the value.
std::vector<std::string> zbpxzexportlines(const t_s_dm& dm, int field);
// The export: asks for the file, writes it (GBK, CRLF, in one go); a message when it cannot.
// False when nothing was written.
[[nodiscard]] bool zbpxzexport(tpublic& s, int field);
