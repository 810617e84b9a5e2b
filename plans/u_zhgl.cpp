#include "u_zhgl.h"

#include "u_btree_node.h"
#include "u_choicelist.h"
#include "u_codec.h"
#include "u_drawentry.h"
#include "u_errors.h"
#include "u_numlist.h"
#include "u_public.h"
#include "u_quitflag.h"
#include "u_text.h"
#include "u_tjgs.h"
#include "u_workdm.h"
#include "u_xtjs.h"
#include "u_zb_values.h"

#include <algorithm>
#include <optional>

namespace {

enum class tplankind : uint8_t {
    position, killnum, tailfix, tailkill, rx, px, jx, zxfs, zhixfs, pairfs, lmhc, lmhz, lmcz, dxdd, zxdd, indicator, other
};

struct tkindrow {
    const char* text;
    tplankind kind;
    int32_t k; // 任选 count, or which pair of positions
};
// Whole-text types, tried in order after the position types (…胆码).
constexpr tkindrow kindrows[] = {
    {"不定位杀码", tplankind::killnum, 0}, {"尾胆", tplankind::tailfix, 0},     {"杀尾", tplankind::tailkill, 0},
    {"任选一", tplankind::rx, 1},          {"任选二", tplankind::rx, 2},         {"任选三", tplankind::rx, 3},
    {"任选四", tplankind::rx, 4},          {"普选", tplankind::px, 0},           {"精选", tplankind::jx, 0},
    {"组选复式", tplankind::zxfs, 0},      {"直选复式", tplankind::zhixfs, 0},   {"百十位复式", tplankind::pairfs, 0},
    {"十个位复式", tplankind::pairfs, 1},  {"百个位复式", tplankind::pairfs, 2}, {"不定位两码合差", tplankind::lmhc, 0},
    {"不定位两码合值", tplankind::lmhz, 0}, {"不定位两码差值", tplankind::lmcz, 0}, {"单选大底", tplankind::dxdd, 0},
    {"组选大底", tplankind::zxdd, 0},
};
constexpr std::array<std::array<int32_t, 2>, 3> pairpositions = {{{1, 2}, {2, 3}, {1, 3}}};

bool contains(std::string_view text, std::string_view word)
{
    return text.find(word) != std::string_view::npos;
}

bool isindicator(std::string_view type)
{
    return contains(type, " ");
}

std::string indicatorcode(std::string_view type)
{
    return trim(type.substr(type.find(' ')));
}

struct tplantype {
    tplankind kind = tplankind::other;
    int32_t k = 0;
};

tplantype plantype(std::string_view type)
{
    if (contains(type, "胆码"))
        return {tplankind::position, 0};
    for (const tkindrow& r : kindrows)
        if (type == r.text)
            return {r.kind, r.k};
    return {isindicator(type) ? tplankind::indicator : tplankind::other, 0};
}

// Pattern words whose labels are state names of the fix/kill page's shapes, in the order
// they are tested.
constexpr const char* shapewords[] = {
    "单选奇偶", "单选质合", "单选大小", "单选大中小", "单选012路", "单选复隔中", "单选邻孤传", "单选阴阳",
    "单选升降", "单选升平降", "单选上下平", "单选冷温热", "组选奇偶", "组选质合", "组选大小", "组选大中小",
    "组选012路", "组选复隔中", "组选邻孤传", "组选阴阳", "组选升降", "组选升平降", "组选上下平", "组选冷温热",
};

struct twordlabels {
    const char* word;
    bool binaryonly; // only when hi = 1
    std::array<const char*, 3> labels;
};
constexpr twordlabels wordlabels[] = {
    {"奇偶", true, {"奇", "偶", nullptr}},       {"单双", true, {"单", "双", nullptr}},
    {"质合", true, {"质", "合", nullptr}},       {"大小", true, {"大", "小", nullptr}},
    {"龙虎", false, {"龙", "虎", "和"}},         {"全大全小", false, {"全大", "全小", "混合"}},
    {"全奇全偶", false, {"全奇", "全偶", "混合"}},
};

const txtjsshape* shapeofword(std::string_view word)
{
    for (const txtjsshape& s : xtjs_shapes)
        if (word == s.caption)
            return &s;
    return nullptr;
}

// The values of a plan, for membership tests.
class tvalueset {
public:
    void build(std::span<const int32_t> values)
    {
        bits_.clear();
        if (values.empty())
            return;
        const auto [mn, mx] = std::minmax_element(values.begin(), values.end());
        lo_ = *mn;
        bits_.assign(static_cast<std::size_t>(int64_t{*mx} - lo_ + 1), 0);
        for (int32_t v : values)
            bits_[static_cast<std::size_t>(int64_t{v} - lo_)] = 1;
    }
    bool has(int32_t v) const
    {
        const int64_t d = int64_t{v} - lo_;
        return d >= 0 && d < static_cast<int64_t>(bits_.size()) && bits_[static_cast<std::size_t>(d)];
    }

private:
    int32_t lo_ = 0;
    std::vector<uint8_t> bits_;
};

// What a hit test needs of an item, worked out once per run.
struct tplanrule {
    tplantype type;
    bool kill = false;
    int32_t n = 0;
    bool posok = false;
    tdwpos pos{};
    int32_t poscount = 0;
    tnodeptr zb; // an indicator's code; null when it does not compile
    bool lotto = false;
};

struct tplanvalues {
    std::array<tvalueset, 3> sets;
    std::array<bool, 3> present{};
    std::span<const int32_t> first; // the first n entries of table 1
};

tplanrule makerule(tpublic& pub, const tzhgl_ssjh_item_data& it, int32_t n)
{
    tplanrule r;
    r.type = plantype(it.item_type);
    r.kill = it.style != 0;
    r.n = n;
    r.lotto = pub.curcp().ltorsz == 1;
    if (r.type.kind == tplankind::position)
        r.posok = getdwpos(pub, it.item_type, r.pos, r.poscount);
    if (r.type.kind == tplankind::indicator) {
        try {
            r.zb = pub.mycompiler.compile(indicatorcode(it.item_type));
        } catch (const ezizerror&) {
            r.zb = nullptr;
        }
    }
    return r;
}

void makevalues(tplanvalues& v, const std::array<tssjhtable, 3>& tables, std::array<bool, 3> present, int32_t n)
{
    v.present = present;
    for (std::size_t g = 0; g < 3; ++g) {
        const int32_t k = present[g] ? std::min<int32_t>(n, static_cast<int32_t>(tables[g].size())) : 0;
        v.sets[g].build(std::span<const int32_t>(tables[g].data(), static_cast<std::size_t>(std::max(k, 0))));
    }
    v.first = std::span<const int32_t>(tables[0].data(), static_cast<std::size_t>(std::clamp<int32_t>(n, 0, static_cast<int32_t>(tables[0].size()))));
}

bool positionhit(const tdraw_rec& d, const tdwpos& pos, int32_t count, const tvalueset& set)
{
    for (int32_t i = 0; i < count; ++i)
        if (set.has(d.fields[pos[static_cast<std::size_t>(i)]]))
            return true;
    return false;
}

int32_t countin(const tdraw_rec& d, int32_t m, const tvalueset& set, bool tails)
{
    int32_t c = 0;
    for (int32_t p = 1; p <= m; ++p)
        c += set.has(tails ? d.fields[p] % 10 : d.fields[p]) ? 1 : 0;
    return c;
}

// Some derived value of a pair of positions is a plan value.
bool pairhit(const tdraw_rec& d, int32_t m, tplankind kind, const tvalueset& set)
{
    for (int32_t i = 1; i <= m; ++i)
        for (int32_t j = i + 1; j <= m; ++j) {
            const int32_t sum = (d.fields[i] + d.fields[j]) % 10, diff = std::abs(d.fields[i] - d.fields[j]);
            if ((kind != tplankind::lmcz && set.has(sum)) || (kind != tplankind::lmhz && set.has(diff)))
                return true;
        }
    return false;
}

// 普选 and 精选: places l = 1..n (never past m) where the l-th value was drawn.
int32_t placehits(const tdraw_rec& d, int32_t m, std::span<const int32_t> first)
{
    int32_t c = 0;
    for (int32_t l = 1; l <= std::min<int32_t>(static_cast<int32_t>(first.size()), m); ++l)
        c += d.fields[l] == first[static_cast<std::size_t>(l - 1)] ? 1 : 0;
    return c;
}

bool placekillright(const tdraw_rec& d, int32_t m, const tplanvalues& v)
{
    for (int32_t l = 1; l <= std::min<int32_t>(static_cast<int32_t>(v.first.size()), m); ++l)
        if (v.sets[0].has(d.fields[l]))
            return false;
    return true;
}

bool pxhit(int32_t n, int32_t c)
{
    if (n >= 1 && n <= 5)
        return c >= 1;
    if (n >= 6 && n <= 9)
        return c >= 2;
    return n == 10 && c == 10;
}

// A number at a position, or nothing past the draw's main numbers.
std::optional<int32_t> at(const tdraw_rec& d, int32_t m, int32_t pos)
{
    return pos <= m ? std::optional<int32_t>(d.fields[pos]) : std::nullopt;
}

bool matches(const tdraw_rec& d, int32_t m, int32_t pos, const tvalueset& set)
{
    const auto x = at(d, m, pos);
    return x && set.has(*x);
}

// The types that test one value of the draw against the plan.
bool readsdrawvalue(const tplanrule& r)
{
    return r.type.kind == tplankind::dxdd || r.type.kind == tplankind::zxdd || r.type.kind == tplankind::indicator;
}

// That value of the draw under the cursor; none (no hit, whatever the style) for an
// indicator that does not compile or fails. The numbers of 单选大底 and 组选大底 raise their
// errors.
std::optional<int32_t> drawvalue(tpublic& pub, const tplanrule& r)
{
    switch (r.type.kind) {
    case tplankind::dxdd:
        return z_dxhm(pub, false);
    case tplankind::zxdd:
        return z_zxhm(pub, false);
    default:
        if (!r.zb)
            return std::nullopt;
        try {
            return r.zb->evaluate();
        } catch (const ezizerror&) {
            return std::nullopt;
        }
    }
}

// value: the draw's value when worked out before, else null.
bool planhit(tpublic& pub, const tplanrule& r, const tplanvalues& v, int32_t& hitcount,
             const std::optional<int32_t>* value = nullptr)
{
    const tdraw_rec& d = pub.workdm.current();
    const int32_t m = std::clamp<int32_t>(pub.zcount, 0, dm_fieldcount - 1);
    const tvalueset& s1 = v.sets[0];
    switch (r.type.kind) {
    case tplankind::position:
        return r.posok && positionhit(d, r.pos, r.poscount, s1) != r.kill;
    case tplankind::killnum:
        return countin(d, m, s1, false) == 0;
    case tplankind::tailfix:
        return countin(d, m, s1, true) > 0;
    case tplankind::tailkill:
        return countin(d, m, s1, true) == 0;
    case tplankind::rx: {
        const int32_t c = countin(d, m, s1, false);
        return r.kill ? c == 0 : c >= r.type.k;
    }
    case tplankind::px:
    case tplankind::jx: {
        if (r.kill)
            return placekillright(d, m, v);
        const int32_t c = placehits(d, m, v.first);
        if (r.type.kind == tplankind::jx)
            return c == r.n;
        hitcount = c;
        return pxhit(r.n, c);
    }
    case tplankind::zxfs: {
        const int32_t c = countin(d, m, s1, false);
        if (r.kill)
            return c == 0;
        return r.lotto ? c == m || (r.n < m && c >= r.n) : c == m;
    }
    case tplankind::zhixfs: {
        const bool all = v.present[1] && v.present[2] && matches(d, m, 1, s1) && matches(d, m, 2, v.sets[1]) &&
                         matches(d, m, 3, v.sets[2]);
        return r.kill ? !all : all;
    }
    case tplankind::pairfs: {
        const auto& p = pairpositions[static_cast<std::size_t>(r.type.k)];
        const bool both = v.present[1] && matches(d, m, p[0], s1) && matches(d, m, p[1], v.sets[1]);
        return r.kill ? !both : both;
    }
    case tplankind::lmhc:
    case tplankind::lmhz:
    case tplankind::lmcz:
        return pairhit(d, m, r.type.kind, s1) != r.kill;
    case tplankind::dxdd:
    case tplankind::zxdd:
    case tplankind::indicator: {
        const std::optional<int32_t> x = value ? *value : drawvalue(pub, r);
        return x && s1.has(*x) != r.kill;
    }
    case tplankind::other:
        break;
    }
    return false;
}

// One formula group: its compiled parts, or unusable when it has too many.
struct tplangroup {
    std::vector<tfnodeptr> parts;
    bool usable = true;
};

tplangroup compilegroup(const tpublic& pub, std::string_view text)
{
    tplangroup g;
    const std::vector<std::string> parts = splitlist(text, '$');
    if (static_cast<int32_t>(parts.size()) > zhgl_maxparts) {
        g.usable = false;
        return g;
    }
    for (const std::string& p : parts) {
        try {
            g.parts.push_back(pub.mycompiler.compile_f(p));
        } catch (const ezizerror&) {
            g.parts.push_back(nullptr);
        }
    }
    return g;
}

// The row appended for the next issue, removed again on every way out with the cursor put
// back. A forecast row at the end goes for good.
class tnextissuerow {
public:
    explicit tnextissuerow(t_s_dm& dm) : dm_(dm), recno_(dm.recno()), eof_(dm.eof()), bof_(dm.bof())
    {
        if (dm.recordcount() > 0 && dm.record(dm.recordcount()).fields[0] == qh_predict)
            dm.setrecordcount(dm.recordcount() - 1);
        const int64_t last = dm.recordcount() > 0 ? dm.record(dm.recordcount()).fields[0] : 0;
        const auto issue = static_cast<int32_t>(std::min<int64_t>(last + 1, INT32_MAX));
        dm.append();
        dm.editrecord(dm.recordcount()).fields[0] = issue;
        row = dm.recordcount();
    }
    ~tnextissuerow()
    {
        dm_.setrecordcount(dm_.recordcount() - 1);
        dm_.restorecursor(recno_, eof_, bof_);
    }
    tnextissuerow(const tnextissuerow&) = delete;
    tnextissuerow& operator=(const tnextissuerow&) = delete;

    int32_t row = 0;

private:
    t_s_dm& dm_;
    int32_t recno_;
    bool eof_, bof_;
};

std::string daytext(const t_s_dm& dm, int32_t r)
{
    const tdraw_rec& rec = dm.record(r);
    return std::string(rec.timetext, std::min<std::size_t>(rec.timelen, 10));
}

int32_t startrow(const tpublic& pub, const tzhgl_ssjh_item_data& it, int32_t next)
{
    const t_s_dm& dm = pub.workdm;
    if (pub.zhgl_ssjh.set[ssjh_onlytoday] != 0) {
        int32_t r = next - 1;
        if (r < 1)
            return next;
        const std::string day = daytext(dm, r);
        while (r > 1 && daytext(dm, r - 1) == day)
            --r;
        return r;
    }
    if (it.fix_qsq == 1) {
        const int32_t r = findissue(dm, it.fix_qsq_issue);
        return r > 0 ? r : 1;
    }
    return std::max(1, next - std::max(it.qs, 0));
}

std::string numberstext(const tdraw_rec& d, int32_t m)
{
    std::string s;
    for (int32_t p = 1; p <= m; ++p)
        s += (p > 1 ? "," : "") + inttostr2(d.fields[p]);
    return s;
}

} // namespace

std::string ssjhstyletext(const tzhgl_ssjh_item_data& item)
{
    const std::string& t = item.item_type;
    const bool values = isindicator(t) || t == "不定位两码合差" || t == "不定位两码合值" || t == "不定位两码差值";
    return std::string(item.style != 0 ? "杀" : "定") + std::to_string(item.hmgs) + (values ? "个值" : "码");
}

std::string ssjhtitle(tpublic& pub, const tzhgl_ssjh_item_data& item)
{
    return "【" + pub.curcp().cpname + "】预测 " + pub.cpdatainfo.str_jhcs_jhqm + "<" + item.mm + "> " +
           ssjhstyletext(item) + " " + std::to_string(item.zq) + "期计划";
}

std::string shortissue(int64_t issue)
{
    const std::string s = std::to_string(issue);
    return s.size() > 2 ? s.substr(2) : std::string();
}

tzhgl::tzhgl(tpublic& p) : pub(p)
{
    for (tssjhtable& t : plannumbers)
        t.assign(zhgl_tablesize, 0);
}

tzhgl_ssjh_item_data& tzhgl::item(int32_t i)
{
    return pub.zhgl_ssjh.items.at(static_cast<std::size_t>(i));
}

tplanrandom& tzhgl::randomsource()
{
    if (random)
        return *random;
    if (!ownrandom_)
        ownrandom_ = std::make_unique<tplanrandomgen>(pub.randomgen);
    return *ownrandom_;
}

bool tzhgl::getssjhrange(int32_t i, int32_t& lo, int32_t& hi)
{
    const std::string& type = item(i).item_type;
    const int32_t m = pub.zcount;
    lo = pub.zmin;
    hi = pub.zmax;
    if (isindicator(type)) {
        try {
            const tnodeptr zb = pub.mycompiler.compile(indicatorcode(type));
            if (!zb)
                return false;
            getgsmaxmin(pub, *zb, 1, pub.workdm.recordcount(), hi, lo);
        } catch (const ezizerror&) {
            return false;
        }
        return hi >= lo;
    }
    if (type == "尾胆" || type == "杀尾") {
        lo = 0;
        hi = 9;
    } else if (type == "单选大底") {
        int64_t p = 1;
        for (int32_t k = 0; k < m && p <= zhgl_maxrange; ++k)
            p *= 10;
        lo = 0;
        hi = static_cast<int32_t>(std::min<int64_t>(p, int64_t{zhgl_maxrange} * 10) - 1);
    } else if (type == "组选大底") {
        lo = 1;
        hi = m == 2 ? 55 : m == 5 ? 2002 : 220;
    }
    return true;
}

bool tzhgl::getssjhlabels(int32_t i, tssjhlabels& labels, int32_t lo, int32_t hi) const
{
    const std::string& type = pub.zhgl_ssjh.items.at(static_cast<std::size_t>(i)).item_type;
    const auto fill = [&](auto name) {
        for (int32_t v = std::max(lo, 0); v <= std::min(hi, zhgl_labelslots - 1); ++v)
            labels[static_cast<std::size_t>(v)] = name(v);
        return true;
    };
    if (contains(type, "是否"))
        return fill([](int32_t v) { return std::string(v == 0 ? "否" : v == 1 ? "是" : ""); });
    const int32_t k = patternpositions(pub.zcount);
    for (const char* word : shapewords)
        if (contains(type, word)) {
            const txtjsshape* s = shapeofword(word);
            return fill([s, k](int32_t v) { return patternname(s->alphabet, s->ordered, k, v); });
        }
    for (const twordlabels& w : wordlabels)
        if (contains(type, w.word) && (!w.binaryonly || hi == 1))
            return fill([&w](int32_t v) {
                return v < 3 && w.labels[static_cast<std::size_t>(v)] ? std::string(w.labels[static_cast<std::size_t>(v)])
                                                                    : std::string();
            });
    return false;
}

bool tzhgl::shufflebygs(std::span<const tfnodeptr> parts, int32_t lo, int32_t hi, tssjhtable& table)
{
    const int32_t size = hi - lo + 1;
    if (static_cast<int32_t>(table.size()) < size)
        table.resize(static_cast<std::size_t>(size));
    for (int32_t k = 0; k < size; ++k)
        table[static_cast<std::size_t>(k)] = lo + k;
    const std::size_t width = std::to_string(hi).size();
    // Chunks of up to nine digits fit 32 bits, whose division is the cheap one.
    const auto chunkindex = [size, width](std::string_view chunk) -> std::size_t {
        if (width <= 9) {
            uint32_t c = 0;
            for (char d : chunk)
                c = c * 10 + static_cast<uint32_t>(d - '0');
            return c % static_cast<uint32_t>(size);
        }
        uint64_t c = 0;
        for (char d : chunk)
            c = c * 10 + static_cast<uint64_t>(d - '0');
        return static_cast<std::size_t>(c % static_cast<uint64_t>(size));
    };
    std::size_t j = 0;
    for (const tfnodeptr& part : parts) {
        if (!part)
            return false;
        const std::string digits = floatdigits(part->evaluate());
        for (std::size_t start = 0; start + 1 < digits.size(); start += width) {
            std::swap(table[chunkindex(std::string_view(digits).substr(start, width))], table[j]);
            if (++j == static_cast<std::size_t>(size))
                j = 0;
        }
    }
    return true;
}

bool tzhgl::hitbyposition(std::string_view type, uint8_t style, std::span<const int32_t> t1, int32_t n) const
{
    tdwpos pos{};
    int32_t count = 0;
    if (!getdwpos(pub, type, pos, count))
        return false;
    tvalueset set;
    set.build(t1.first(static_cast<std::size_t>(std::clamp<int32_t>(n, 0, static_cast<int32_t>(t1.size())))));
    return positionhit(pub.workdm.current(), pos, count, set) != (style != 0);
}

bool tzhgl::ssjhhit(int32_t i, const tssjhtable& t1, const tssjhtable& t2, const tssjhtable& t3, int32_t& hitcount)
{
    const tzhgl_ssjh_item_data& it = item(i);
    const tplanrule rule = makerule(pub, it, it.hmgs);
    tplanvalues v;
    const auto present = [](const tssjhtable& t) { return !t.empty() && t[0] != -1; };
    const std::array<tssjhtable, 3> tables = {t1, t2, t3};
    makevalues(v, tables, {true, present(t2), present(t3)}, it.hmgs);
    return planhit(pub, rule, v, hitcount);
}

std::string tzhgl::makessjhgs(int32_t i)
{
    int32_t lo = 0, hi = 0;
    if (!getssjhrange(i, lo, hi))
        return {};
    return makessjhgs(i, lo, hi);
}

std::string tzhgl::makessjhgs(int32_t i, int32_t lo, int32_t hi)
{
    const std::string& type = item(i).item_type;
    const int32_t g = type == "直选复式" ? std::clamp<int32_t>(pub.zcount, 1, 3)
                      : type == "百十位复式" || type == "十个位复式" || type == "百个位复式" ? 2
                                                                                      : 1;
    return randomformula(hi - lo + 1, g, searchgs_zb, randomsource());
}

namespace {

// Texts shown of the values: zero-filled, as labels, or decimal.
struct tvaluetext {
    bool zerofill = false;
    int32_t width = 0;
    bool uselabels = false;
    tssjhlabels labels;

    std::string operator()(int32_t v, bool labelsallowed) const
    {
        if (zerofill)
            return padnum(v, width, false);
        if (labelsallowed && uselabels && v >= 0 && v < zhgl_labelslots && !labels[static_cast<std::size_t>(v)].empty())
            return labels[static_cast<std::size_t>(v)];
        return std::to_string(v);
    }
};

std::string joinvalues(std::span<const int32_t> values, const tvaluetext& text, bool labels)
{
    std::string s;
    for (std::size_t k = 0; k < values.size(); ++k)
        s += (k > 0 ? "," : "") + text(values[k], labels);
    return s;
}

std::string linehead(const tpublic& pub, const tzhgl_ssjh_item_data& it)
{
    std::string head = pub.cpdatainfo.str_jhcs_jhqm;
    if (pub.cpdatainfo.b_jhcs_cpjc == 1) {
        head += (head.empty() ? "" : " ") + pub.cpdatainfo.cp[pub.cur_cpindex].str_cpjc;
    }
    if (!head.empty())
        head += " ";
    head += "<" + it.mm + "> ";
    if (pub.cpdatainfo.b_jhcs_xsdms == 1)
        head += ssjhstyletext(it);
    return head;
}

// Forms the plan of the row under the cursor: every group shuffled into its table, the plan
// text, and the values the hit tests look up. The parts are compiled once, here.
class tplanformer {
public:
    tplanformer(const tpublic& pub, const tzhgl_ssjh_item_data& it, const std::vector<std::string>& groups,
                int32_t lo, int32_t hi, int32_t n, bool sort)
        : it_(it), zcount_(pub.zcount), lo_(lo), hi_(hi), n_(n),
          sortfirst_(sort && !contains(it.item_type, "普选") && !contains(it.item_type, "精选")), sortrest_(sort)
    {
        for (std::size_t g = 0; g < groups.size() && g < 3; ++g)
            groups_.push_back(compilegroup(pub, groups[g]));
        for (std::size_t g = 0; g < 3; ++g)
            present_[g] = g < groups_.size();
    }

    tvaluetext text;
    tplanvalues values;

    // False when a group cannot form (a part not compiled, too many parts); an evaluation
    // error is raised. plantext null: the plan's text is not wanted.
    bool form(std::array<tssjhtable, 3>& tables, std::string* plantext)
    {
        if (plantext)
            plantext->clear();
        for (std::size_t g = 0; g < 3; ++g) {
            tssjhtable& t = tables[g];
            if (!present_[g]) {
                t[0] = -1;
                continue;
            }
            if (!groups_[g].usable || !tzhgl::shufflebygs(groups_[g].parts, lo_, hi_, t))
                return false;
            if (g == 0 && it_.item_type == "组选大底")
                mapzxindex(t, n_ - 1, zcount_);
            const auto first = std::span<int32_t>(t.data(), static_cast<std::size_t>(n_));
            if (g == 0 ? sortfirst_ : sortrest_)
                std::sort(first.begin(), first.end());
            if (plantext)
                *plantext += (g > 0 ? "-" : "") + joinvalues(first, text, g == 0);
        }
        makevalues(values, tables, present_, n_);
        return true;
    }

private:
    const tzhgl_ssjh_item_data& it_;
    int32_t zcount_, lo_, hi_, n_;
    bool sortfirst_, sortrest_;
    std::vector<tplangroup> groups_;
    std::array<bool, 3> present_{};
};

// The draw's value for the hit test, worked out once for all the runs that share it.
std::optional<int32_t> sharedvalue(tpublic& pub, const tplanrule& rule, tssjhshare& share, int32_t row)
{
    if (share.known.empty())
        share.from = row;
    const int64_t at = int64_t{row} - share.from;
    if (at < 0)
        return drawvalue(pub, rule);
    const auto k = static_cast<std::size_t>(at);
    if (k >= share.known.size()) {
        share.known.resize(k + 1, 0);
        share.drawvalues.resize(k + 1, 0);
    }
    if (share.known[k] == 0) {
        const std::optional<int32_t> v = drawvalue(pub, rule);
        share.known[k] = v ? 1 : 2;
        share.drawvalues[k] = v.value_or(0);
    }
    return share.known[k] == 1 ? std::optional<int32_t>(share.drawvalues[k]) : std::nullopt;
}

void countright(tssjhrun& r)
{
    ++r.count;
    r.maxright = std::max(r.maxright, ++r.curright);
    r.curwrong = 0;
}

void countwrong(tssjhrun& r)
{
    ++r.count;
    ++r.wrong;
    r.maxwrong = std::max(r.maxwrong, ++r.curwrong);
    r.curright = 0;
}

std::string summarytext(const tssjhrun& r)
{
    if (r.count == 0)
        return {};
    return "当前共有" + std::to_string(r.count) + "个计划，其中错误" + std::to_string(r.wrong) + "个，正确率:" +
           accuracytext(r.count - r.wrong, r.count) + " %\r\n最大连对" + std::to_string(r.maxright) + "个，当前连对" +
           std::to_string(r.curright) + "个，最大连错" + std::to_string(r.maxwrong) + "个，当前连错" +
           std::to_string(r.curwrong) + "个";
}

} // namespace

bool tzhgl::runssjh(int32_t i, tssjhrun& r)
{
    tssjhshare share;
    share.rangeok = getssjhrange(i, share.lo, share.hi);
    share.ranged = true;
    return runitem(i, r, share, false);
}

bool tzhgl::runssjhcounts(int32_t i, tssjhrun& r, tssjhshare& share)
{
    if (!share.ranged) {
        share.rangeok = getssjhrange(i, share.lo, share.hi);
        share.ranged = true;
    }
    return runitem(i, r, share, true);
}

bool tzhgl::runitem(int32_t i, tssjhrun& r, tssjhshare& share, bool countsonly)
{
    tzhgl_ssjh_item_data& it = item(i);
    r.lines.clear();
    if (!share.rangeok) {
        pub.notifier->showmessage(zhgl_msg_badzb);
        return false;
    }
    const int32_t lo = share.lo, hi = share.hi;
    if (int64_t{hi} - lo + 1 > zhgl_maxrange) {
        pub.notifier->showmessage(zhgl_msg_range);
        return false;
    }
    std::string& gs = it.gs[static_cast<std::size_t>(std::min<int32_t>(it.fa, zhgl_schemes - 1))];
    if (gs.empty())
        gs = makessjhgs(i, lo, hi);
    return runplans(i, gs, lo, hi, plannumbers, r, true, countsonly ? &share : nullptr);
}

bool tzhgl::runformula(int32_t i, const std::string& gs, int32_t lo, int32_t hi, std::array<tssjhtable, 3>& tables,
                       tssjhrun& r, bool report)
{
    return runplans(i, gs, lo, hi, tables, r, report, nullptr);
}

// share null: the shown run, with its lines; else a run for its counters, the draws' values
// handed on in share.
bool tzhgl::runplans(int32_t i, const std::string& gs, int32_t lo, int32_t hi, std::array<tssjhtable, 3>& tables,
                     tssjhrun& r, bool report, tssjhshare* share)
{
    tzhgl_ssjh_item_data& it = item(i);
    const bool text = share == nullptr;
    r.lines.clear();
    const std::vector<std::string> groups = splitlist(gs, '~');
    if (groups.empty()) {
        if (report)
            pub.notifier->showmessage(zhgl_msg_empty);
        return false;
    }

    const int32_t n = std::clamp(it.hmgs, 0, hi - lo + 1);
    tplanformer former(pub, it, groups, lo, hi, n, sort);
    const std::string hitext = std::to_string(hi);
    former.text.zerofill = !isindicator(it.item_type) || (contains(it.mm, "第") && gbklength(it.mm) == 5) ||
                           hitext.size() == 2;
    former.text.width = static_cast<int32_t>(hitext.size());
    former.text.uselabels = text && getssjhlabels(i, former.text.labels, lo, hi);
    const tplanrule rule = makerule(pub, it, n);
    const std::string head = text ? linehead(pub, it) : std::string();
    tssjhrun out;
    out.title = ssjhtitle(pub, it);

    t_s_dm& dm = pub.workdm;
    const tnextissuerow nextrow(dm);
    const int32_t next = nextrow.row;
    const int32_t m = std::clamp<int32_t>(pub.zcount, 0, dm_fieldcount - 1);
    bool due = true;
    int32_t age = 0, start = 0;
    std::string plantext;
    for (int32_t row = startrow(pub, it, next); row <= next; ++row, ++age) {
        checkquit(); // every plan run, shown or searched, goes through here draw by draw
        dm.setrecno(row);
        const int32_t issue = dm.record(row).fields[0];
        if (due) {
            age = 1;
            start = issue;
            bool formed = false;
            try {
                formed = former.form(tables, text ? &plantext : nullptr);
            } catch (const ezizerror&) {
                formed = false;
            }
            if (!formed) {
                if (report)
                    pub.notifier->showmessage(zhgl_msg_badgs);
                out.formulaerror = true;
                break;
            }
            due = false;
            if (text && nolong && gbklength(plantext) > 32)
                plantext = gbkcut(plantext, 32) + "...(略)";
        }
        if (row == next) {
            out.openage = age;
            if (text)
                out.lines.push_back(shortissue(start) + "-" + shortissue(int64_t{start} + it.zq - 1) + "期 " + head +
                                    "【" + plantext + "】" + shortissue(start + age - 1) + "期 " +
                                    pub.cpdatainfo.str_jhcs_jxz + "[" + std::to_string(age) + "]");
            break;
        }
        int32_t hitcount = 0;
        bool hit = false;
        if (share && readsdrawvalue(rule)) {
            const std::optional<int32_t> value = sharedvalue(pub, rule, *share, row);
            hit = planhit(pub, rule, former.values, hitcount, &value);
        } else {
            hit = planhit(pub, rule, former.values, hitcount);
        }
        if (!text) {
            if (hit || age >= it.zq) {
                if (hit)
                    countright(out);
                else
                    countwrong(out);
                due = true;
            }
            continue;
        }
        const std::string lead = shortissue(start) + "-";
        const std::string plan = head + "【" + plantext + "】";
        std::string result = shortissue(issue) + "期";
        if (pub.cpdatainfo.b_jhcs_xsjh == 1)
            result += " " + numberstext(dm.record(row), m);
        if (hit) {
            // The plan ends where its cycle would have, as far as the rows reach.
            const int64_t ahead = int64_t{it.zq} - age;
            const int64_t end = ahead >= 0 && row + ahead <= next ? dm.record(static_cast<int32_t>(row + ahead)).fields[0]
                                                                  : int64_t{start} + it.zq - 1;
            std::string line = lead + shortissue(end) + "期 " + plan + result + " 中 " + std::to_string(age) + "期中";
            if (it.item_type == "普选" && it.style == 0)
                line += std::to_string(hitcount) + "个";
            out.lines.push_back(std::move(line));
            countright(out);
            due = true;
        } else if (age >= it.zq) {
            out.lines.push_back(lead + shortissue(issue) + "期 " + plan + result + " 错");
            countwrong(out);
            due = true;
        }
    }
    out.summary = summarytext(out);
    r = std::move(out);
    return true;
}
