#include "u_zbzs.h"

#include "u_btree_node.h"
#include "u_drawrun.h"
#include "u_errors.h"
#include "u_fxd.h"
#include "u_numlist.h"
#include "u_public.h"
#include "u_text.h"
#include "u_zhadder.h"
#include "u_zhtable.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace {

constexpr char msg_badformula[] = "无权限使用该指标，或指标有误";
constexpr char msg_zerodivisor[] = "除数不能为0";
constexpr char msg_noaccess[] = "该指标不能访问";
constexpr char msg_nospecial[] = "本彩种没有副区";

int32_t absvalue(int32_t v)
{
    return v == INT32_MIN ? INT32_MAX : std::abs(v);
}

int32_t absdiff(int32_t a, int32_t b)
{
    return static_cast<int32_t>(std::min<int64_t>(std::abs(int64_t(a) - b), INT32_MAX));
}

// The labels of the features that plot states, for the values 1, 2 (and 3).
struct tfeaturelabels {
    int feature;
    std::array<const char*, 3> labels;
};
constexpr tfeaturelabels featurelabels[] = {
    {tz_sj, {"降", "升", nullptr}},
    {tz_jo, {"偶", "奇", nullptr}},
    {tz_zh, {"合", "质", nullptr}},
    {tz_012, {"0", "1", "2"}},
};

// How 特征转至过滤 words each feature: the formula around the code and the two states, if any.
struct tfeatureformula {
    const char* before;
    const char* after;
    std::array<const char*, 2> twostate;
};
constexpr std::array<tfeatureformula, zbzs_featurecount> featureformulas = {{
    {"sj(", ")", {"0= 升", "1= 降"}},
    {"jo(", ")", {"0= 奇", "1= 偶"}},
    {"zh(", ")", {"0= 质", "1= 合"}},
    {"(", ")%3", {nullptr, nullptr}},
    {"(", ")%10", {nullptr, nullptr}},
    {"zf(", ")", {nullptr, nullptr}},
    {"ylz(", ")", {nullptr, nullptr}},
    {"zf(ylz(", "))", {nullptr, nullptr}},
}};

bool validfeature(int feature)
{
    return feature >= 0 && feature < zbzs_featurecount;
}

std::unique_ptr<tbtreenode> compiled(tpublic& pub, const std::string& code)
{
    try {
        return pub.mycompiler.compile(code);
    } catch (const ezizerror&) {
        // A number too large or a text too deep is as wrong a formula as a syntax error.
        return nullptr;
    }
}

void setlabels(t_s_zsd& tz, const tzbzschoice& choice)
{
    tz.uselabels = 0;
    std::vector<const char*> labels;
    if (choice.radio == tzbzsradio::dx)
        labels = {"小", "大"};
    else if (choice.radio == tzbzsradio::tz)
        for (const tfeaturelabels& f : featurelabels)
            if (f.feature == choice.feature)
                for (const char* l : f.labels)
                    if (l)
                        labels.push_back(l);
    if (labels.empty())
        return;
    tz.uselabels = 1;
    tz.labelcount = static_cast<int32_t>(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i)
        tz.labels[i] = labels[i];
}

std::string featuretext(const tzbzschoice& choice)
{
    switch (choice.radio) {
    case tzbzsradio::tz:
        return validfeature(choice.feature) ? zbzs_features[std::size_t(choice.feature)] : "";
    case tzbzsradio::dx:
        return "大小";
    case tzbzsradio::ys:
        return "除" + choice.ys + "余数";
    }
    return {};
}

std::vector<tzsdpoint> pointsof(const std::vector<int32_t>& issues, const std::vector<int32_t>& values)
{
    std::vector<tzsdpoint> p(values.size());
    for (std::size_t i = 1; i < values.size(); ++i)
        p[i] = {issues[i], values[i]};
    return p;
}

tzsdrange rangeof(const t_s_zsd& z, int32_t from, int32_t to, int32_t zcount)
{
    tzsdrange r = z.getrange(from, to);
    if (r.max == r.min)
        r.max = static_cast<int32_t>(std::min<int64_t>(int64_t(r.min) + zcount - 1, INT32_MAX));
    return r;
}

void runsline(std::string& s, const char* what, const tzsdruns& r)
{
    s += std::string("（最小") + what + "：" + std::to_string(r.shortest) + "；最大" + what + "：" +
         std::to_string(r.longest) + "；当前" + what + "：" + std::to_string(r.current) + "）；";
}

std::string statline(const t_s_zsd& z, int32_t from, int32_t to)
{
    const tzsdrange r = z.getrange(from, to);
    std::string s = z.title + "统计结果：" + "（最小值：" + std::to_string(r.min) + "；最大值：" +
                    std::to_string(r.max) + "；中间值：" + std::to_string((int64_t(r.min) + r.max) / 2) + "）；";
    runsline(s, "遗传", z.runs_same(from, to));
    runsline(s, "升序", z.runs_up(from, to));
    runsline(s, "降序", z.runs_notup(from, to));
    return s;
}

void setwindow(t_s_zsd& zb, t_s_zsd& tz, int32_t window, int32_t first)
{
    zb.window = tz.window = window;
    zb.first = tz.first = first;
}

} // namespace

bool zbzs_params(tpublic& pub, const tzbzschoice& choice, int32_t& zjz, int32_t& ys)
{
    if (choice.radio == tzbzsradio::dx && !wholenumber(choice.zjz, zjz)) {
        pub.notifier->showmessage(notintmsg(trim(choice.zjz)));
        return false;
    }
    if (choice.radio == tzbzsradio::ys) {
        if (!wholenumber(choice.ys, ys)) {
            pub.notifier->showmessage(notintmsg(trim(choice.ys)));
            return false;
        }
        if (ys == 0) {
            pub.notifier->showmessage(msg_zerodivisor);
            return false;
        }
    }
    return true;
}

std::vector<int32_t> zbzs_feature(const std::vector<int32_t>& a, const std::vector<int32_t>& sj,
                                  const tzbzschoice& choice, int32_t zjz, int32_t ys)
{
    const std::size_t n = a.size();
    std::vector<int32_t> f(n, 0);
    // getyl of every point in one pass from where each value was last seen.
    std::unordered_map<int32_t, int32_t> lastseen;
    int32_t ylbefore = 0;
    for (std::size_t i = 1; i < n; ++i) {
        const int32_t v = a[i];
        const auto idx = static_cast<int32_t>(i);
        const auto seen = lastseen.find(v);
        const int32_t yl = seen == lastseen.end() ? idx - 1 : idx - 1 - seen->second;
        lastseen[v] = idx;
        int32_t& out = f[i];
        if (choice.radio == tzbzsradio::dx)
            out = v < zjz ? 1 : 2;
        else if (choice.radio == tzbzsradio::ys)
            out = v % ys;
        else
            switch (choice.feature) {
            case tz_sj:
                out = absdiff(sj[i], 2);
                break;
            case tz_jo:
                out = v % 2 + 1;
                break;
            case tz_zh:
                out = iszs(v) ? 2 : 1;
                break;
            case tz_012:
                out = v % 3 + 1;
                break;
            case tz_ws:
                out = v % 10;
                break;
            case tz_zf:
                out = i == 1 ? v : absdiff(a[i - 1], v);
                break;
            case tz_yl:
                out = yl;
                break;
            case tz_ylzf:
                out = absdiff(yl, i == 1 ? 0 : ylbefore);
                break;
            default:
                break;
            }
        ylbefore = yl;
    }
    return f;
}

bool calc_zbzs(tpublic& pub, const std::string& code, const std::string& caption, const tzbzschoice& choice,
               t_s_zsd& zb, t_s_zsd& tz)
{
    int32_t zjz = 0, ys = 1;
    if (!zbzs_params(pub, choice, zjz, ys))
        return false;
    const std::unique_ptr<tbtreenode> root = compiled(pub, code);
    const bool wantsj = choice.radio == tzbzsradio::tz && choice.feature == tz_sj;
    const std::unique_ptr<tbtreenode> sjroot = wantsj && root ? compiled(pub, "sj(" + code + ")") : nullptr;
    if (!root || (wantsj && !sjroot)) {
        pub.notifier->showmessage(msg_badformula);
        return false;
    }
    t_s_dm& dm = pub.workdm;
    const int32_t count = dm.recordcount();
    std::vector<int32_t> issues(std::size_t(count) + 1, 0), a(issues.size(), 0), sj(issues.size(), 0);
    try {
        rundraws(dm, 1, count, [&](int32_t r) {
            issues[std::size_t(r)] = dm.record(r).fields[0];
            a[std::size_t(r)] = absvalue(root->evaluate());
            if (sjroot)
                sj[std::size_t(r)] = sjroot->evaluate();
        });
    } catch (const equit&) {
        return false; // the session ended: nothing shown, nothing said
    } catch (const ezizerror& e) {
        pub.notifier->showmessage(e.what());
        return false;
    }
    zb.points = pointsof(issues, a);
    tz.points = pointsof(issues, zbzs_feature(a, sj, choice, zjz, ys));
    zb.last = tz.last = count;
    zbzs_clampstats(zb);
    zb.title = caption;
    tz.title = caption + "的" + featuretext(choice);
    setlabels(tz, choice);
    return true;
}

void zbzs_scale(tpublic& pub, t_s_zsd& zb, t_s_zsd& tz)
{
    if (zb.first == 0 || zb.first > zb.last)
        zb.first = std::max(1, zb.last - zb.window + 1);
    tz.first = zb.first;
    tz.window = zb.window;
    const int32_t zcount = pub.zcount;
    tzsdrange rzb, rtz;
    switch (zb.rangemode) {
    case 1: {
        const int32_t to = zb.lastshown();
        rzb = rangeof(zb, zb.first, to, zcount);
        rtz = rangeof(tz, zb.first, to, zcount);
        break;
    }
    case 2:
        rzb = zb.getrange(1, zb.last);
        rtz = tz.getrange(1, tz.last);
        rzb.max = zb.fixedmax;
        rtz.max = zb.fixedmax;
        break;
    default:
        rzb = rangeof(zb, 1, zb.last, zcount);
        rtz = rangeof(tz, 1, tz.last, zcount);
        break;
    }
    if (rzb.max == 999 && rzb.min == 999) {
        rzb.min = 0;
        pub.notifier->showmessage(msg_noaccess);
    }
    if (tz.uselabels) {
        rtz.min = 0;
        rtz.max = tz.labelcount + 1;
    }
    zb.maxvalue = rzb.max;
    zb.minvalue = rzb.min;
    tz.maxvalue = rtz.max;
    tz.minvalue = rtz.min;
}

bool zbzs_limit(tpublic& pub, const t_s_zsd& zb, std::string_view text, int32_t& limit)
{
    if (!wholenumber(text, limit)) {
        pub.notifier->showmessage(notintmsg(trim(text)));
        return false;
    }
    if (zb.last >= 1 && limit <= zb.getrange(1, zb.last).min) {
        pub.notifier->showmessage("y轴最大值必须大于最小值");
        return false;
    }
    return true;
}

std::pair<int32_t, int32_t> zbzs_statsrange(const t_s_zsd& zb)
{
    switch (zb.showstats) {
    case 1:
        return {zb.first, zb.lastshown()};
    case 2:
        return {zb.statsfrom, zb.statsto};
    default:
        return {1, zb.last};
    }
}

std::array<std::string, 3> stat_zbzs(const t_s_zsd& zb, const t_s_zsd& tz)
{
    auto [from, to] = zbzs_statsrange(zb);
    from = std::max(from, 1);
    to = std::min(to, zb.last);
    std::array<std::string, 3> lines;
    if (from > to)
        return lines;
    lines[0] = statline(zb, from, to);
    lines[1] = statline(tz, from, to);
    lines[2] = "（统计范围：从" + std::to_string(zb.point(from).qh) + "至" + std::to_string(zb.point(to).qh) +
               "）（在走势图上右键菜单中可进行转至过滤等操作）";
    return lines;
}

void zbzs_clampstats(t_s_zsd& zb)
{
    zb.statsto = std::clamp(zb.statsto, std::min(1, zb.last), zb.last);
    zb.statsfrom = std::clamp(zb.statsfrom, std::min(1, zb.statsto), zb.statsto);
}

bool zbzs_zoomout(t_s_zsd& zb, t_s_zsd& tz)
{
    if (zb.first - 5 <= 1)
        return false;
    setwindow(zb, tz, zb.window + 5, zb.first - 5);
    return true;
}

bool zbzs_zoomin(t_s_zsd& zb, t_s_zsd& tz)
{
    if (zb.last < zb.first + 5 || zb.window - 5 <= 1)
        return false;
    setwindow(zb, tz, zb.window - 5, zb.first + 5);
    return true;
}

bool zbzs_extendto(t_s_zsd& zb, t_s_zsd& tz, int32_t a)
{
    if (a <= 1 || a > zb.last)
        return false;
    const int32_t lastshown = zb.first >= 1 ? zb.lastshown() : zb.last;
    setwindow(zb, tz, a, std::max(1, lastshown - a + 1));
    return true;
}

void zbzs_scrollto(t_s_zsd& zb, t_s_zsd& tz, int32_t first)
{
    zb.first = tz.first = std::clamp(first, std::min(1, zb.last), std::max(zb.last, 1));
}

// ---- hand-over

void zbzs_tofilter(tpublic& pub, const std::string& code, const std::string& caption)
{
    if (!pub.zhadder)
        return;
    if (isnotfnum(code))
        pub.zhadder->addforselfzb(code, caption);
    else
        pub.zhadder->addforfqselfzb(code, caption);
}

bool zbzs_featurecond(tpublic& pub, const std::string& code, const std::string& name, const tzbzschoice& choice,
                      tzbzscond& cond)
{
    int32_t zjz = 0, ys = 1;
    if (!zbzs_params(pub, choice, zjz, ys))
        return false;
    cond = {};
    switch (choice.radio) {
    case tzbzsradio::tz: {
        if (!validfeature(choice.feature))
            return false;
        const tfeatureformula& f = featureformulas[std::size_t(choice.feature)];
        cond.caption = name + zbzs_features[std::size_t(choice.feature)];
        cond.formula = f.before + code + f.after;
        if (f.twostate[0])
            cond.twostate = {f.twostate[0], f.twostate[1]};
        break;
    }
    case tzbzsradio::dx:
        cond.caption = name + "大小(" + choice.zjz + "是中间值)";
        cond.formula = "if(" + code + ">" + std::to_string(int64_t(zjz) - 1) + ",0,1)";
        cond.twostate = {"0= 大", "1= 小"};
        break;
    case tzbzsradio::ys:
        cond.caption = name + "除" + choice.ys + "余数";
        cond.formula = "(" + code + ")%" + choice.ys;
        break;
    }
    return true;
}

void zbzs_addcond(tpublic& pub, const tzbzscond& cond)
{
    zbzs_tofilter(pub, cond.formula, cond.caption);
}

std::string zbzs_twostateline(const std::string& caption, const std::vector<int32_t>& values, bool tolerance)
{
    std::string line = caption + "  " + "取值: ";
    for (int32_t v : values)
        line += std::to_string(v) + "  ";
    if (tolerance)
        line += "  容错";
    return line;
}

bool zbzs_addtwostate(tpublic& pub, const tzbzscond& cond, const std::vector<int32_t>& values, bool tolerance)
{
    const bool special = !isnotfnum(cond.formula);
    if (special && pub.fcount == 0) {
        pub.notifier->showmessage(msg_nospecial);
        return false;
    }
    const bool blue = pub.fcount == 1;
    tselfzb& table = !special ? pub.selfzb_list : blue ? pub.lhselfzb_list : pub.fqselfzb_list;
    int32_t& count = !special ? pub.selfzb_count : blue ? pub.lhselfzb_count : pub.fqselfzb_count;
    tselfzbnode row{cond.caption, cond.formula, uint8_t(tolerance ? 1 : 0), values};
    if (!appendcondrow(table, count, std::move(row), *pub.notifier))
        return false;
    if (pub.zhadder)
        pub.zhadder->addselfzbline(special, zbzs_twostateline(cond.caption, values, tolerance));
    pub.notifier->showmessage(special ? cond.caption + "的过滤取值已设置好,可在超强组号的" + pub.curcp().spec_label +
                                            "定义指标中查看"
                                      : cond.caption + "的过滤取值已设置好,可在超强组号的自定义指标中查看");
    return true;
}
