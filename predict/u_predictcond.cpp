#include "u_predictcond.h"

#include "u_public.h"
#include "u_text.h"
#include "u_zbpxz.h"

#include <algorithm>
#include <functional>

namespace {

std::string num(int64_t v)
{
    return std::to_string(v);
}

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

std::string fwljfsname(const std::vector<std::string>& groups)
{
    std::string out;
    for (std::size_t i = 0; i < groups.size(); ++i)
        out += (i ? "," : "") + groups[i];
    return "分位不定位垃圾复式(" + out + ")";
}

std::string valueslist(const std::vector<int32_t>& values)
{
    std::string out;
    for (int32_t v : values)
        out += num(v) + " ";
    return out;
}

std::string blankstocommas(std::string text)
{
    std::replace(text.begin(), text.end(), ' ', ',');
    return text;
}

std::vector<int32_t> onetoN(int32_t n)
{
    std::vector<int32_t> v;
    for (int32_t i = 1; i <= n; ++i)
        v.push_back(i);
    return v;
}

// The numbers written back from a grid's draw column: one digit or two characters every
// third, count of them.
std::vector<int32_t> readdraw(const std::string& cell, int32_t count, bool digits)
{
    std::vector<int32_t> out;
    for (int32_t i = 0; i < count; ++i) {
        const std::size_t at = digits ? std::size_t(i) : std::size_t(i) * 3;
        const std::string part = at < cell.size() ? cell.substr(at, digits ? 1 : 2) : std::string();
        out.push_back(textint(part).value_or(0));
    }
    return out;
}

tpredicthistory historyof(const tfxgrid& g, int32_t count, bool digits, const std::function<int32_t(int32_t)>& value)
{
    tpredicthistory h;
    const int32_t c = griddrawrows(g);
    for (int32_t r = 1; r <= c; ++r) {
        std::vector<int32_t> draw{textint(g.cell(1, r)).value_or(0)};
        const std::vector<int32_t> numbers = readdraw(g.cell(2, r), count, digits);
        draw.insert(draw.end(), numbers.begin(), numbers.end());
        h.draws.push_back(std::move(draw));
        h.values.push_back(value(r));
    }
    return h;
}

} // namespace

// ---- conditions

std::vector<tpredictcond> dzconds(const tfxgrid& g, int32_t first, int32_t last)
{
    std::vector<tpredictcond> out;
    const int32_t f = griddrawrows(g) + 1;
    for (int32_t i = 0; i < schemecount(first, last) && dz_step * i + 5 < g.colcount; ++i) {
        const int32_t base = dz_step * i + 3;
        const std::vector<std::string> groups = {g.cell(base + 2, f), g.cell(base + 3, f), g.cell(base + 4, f)};
        tpredictcond cond{fwljfsname(groups), fwljfscode(groups), {1}, {}};
        cond.line = cond.name + " 取值：1 ";
        out.push_back(std::move(cond));
    }
    return out;
}

namespace {

tpredictcond mldzcondat(const tfxgrid& g, int32_t i, int32_t n)
{
    const std::string group = blankstocommas(g.cell(mldz_step * i + 5, griddrawrows(g) + 1));
    tpredictcond cond{num(n) + "码胆组(" + group + ")", "e_hmzh(0," + group + ")", onetoN(n), {}};
    cond.line = cond.name + " 取值：" + valueslist(cond.values);
    return cond;
}

tpredictcond mlszhcondof(const tmlszh_fa_data& item, int32_t v)
{
    tpredictcond cond;
    if (item.numberkind()) {
        cond.code = "e_hmzh(0," + num(v) + ")";
        cond.name = "号码<" + num(v) + ">是否滤除(结果:0代表滤除,1代表保留)";
        cond.values = {item.kind == mlszh_shqm ? 0 : 1};
        return cond;
    }
    cond.code = item.zb;
    cond.name = item.caption;
    if (item.kind == mlszh_zbdz) {
        cond.values = {v};
        return cond;
    }
    for (int32_t x = item.qzfrom; x <= item.qzto; ++x)
        if (x != v)
            cond.values.push_back(x);
    return cond;
}

int32_t forecastvalue(const tfxgrid& g, int32_t col)
{
    return textint(g.cell(col, griddrawrows(g) + 1)).value_or(0);
}

} // namespace

std::vector<tpredictcond> mldzconds(const tfxgrid& g, int32_t first, int32_t last, int32_t n)
{
    std::vector<tpredictcond> out;
    for (int32_t i = 0; i < schemecount(first, last) && mldz_step * i + 6 <= g.colcount; ++i)
        out.push_back(mldzcondat(g, i, n));
    return out;
}

std::vector<tpredictcond> mlszhconds(const tfxgrid& g, const tmlszh_fa& fa)
{
    std::vector<tpredictcond> out;
    const std::vector<const tmlszh_fa_data*> items = runitems(fa);
    for (std::size_t m = 1; m <= items.size() && int32_t(3 * m + 1) < g.colcount; ++m) {
        const tmlszh_fa_data& item = *items[m - 1];
        const int32_t v = forecastvalue(g, static_cast<int32_t>(3 * m + 1));
        tpredictcond cond = mlszhcondof(item, v);
        cond.line = cond.name + " 取值：" + valueslist(cond.values);
        if (item.kind == mlszh_zbsz)
            cond.line += "（滤除：" + num(v) + "）";
        out.push_back(std::move(cond));
    }
    return out;
}

std::optional<tsinglecond> mlszhcond(const tfxgrid& g, const tmlszh_fa& fa, int32_t col, bool tolerance)
{
    const std::vector<const tmlszh_fa_data*> items = runitems(fa);
    if (col < 3)
        return std::nullopt;
    const int32_t m = (col - 3) / 3 + 1;
    if (m > static_cast<int32_t>(items.size()) || 3 * m + 1 >= g.colcount || griddrawrows(g) < 1)
        return std::nullopt;
    tsinglecond out{mlszhcondof(*items[static_cast<std::size_t>(m - 1)], forecastvalue(g, 3 * m + 1)),
                    g.cell(3 * m + 1, 0)};
    out.cond.line = out.cond.name + (tolerance ? " 容错" : "") + " 取值: " + valueslist(out.cond.values);
    return out;
}

std::optional<std::vector<std::string>> dzgroups(const tfxgrid& g, int32_t col, int32_t first, int32_t last)
{
    if (griddrawrows(g) < 1)
        return std::nullopt;
    // Rounded toward zero: the columns left of the schemes name the first one.
    const int32_t i = (col - 3) / dz_step;
    if (i < 0 || i >= schemecount(first, last) || dz_step * i + 5 >= g.colcount)
        return std::nullopt;
    const int32_t f = griddrawrows(g) + 1;
    const int32_t base = dz_step * i + 3;
    return std::vector<std::string>{g.cell(base + 2, f), g.cell(base + 3, f), g.cell(base + 4, f)};
}

tpredictcond fwfscond(const std::vector<std::string>& groups, bool remove, bool tolerance)
{
    std::vector<std::string> trimmed;
    for (const std::string& text : groups)
        trimmed.push_back(trim(text));
    tpredictcond cond{fwljfsname(groups), fwljfscode(trimmed), {remove ? 1 : 0}, {}};
    cond.line = cond.name + (tolerance ? " 容错" : "") + " 取值: " + num(cond.values[0]);
    return cond;
}

std::optional<tpredictcond> mldzcond(const tfxgrid& g, int32_t col, int32_t first, int32_t last, int32_t n)
{
    if (griddrawrows(g) < 1)
        return std::nullopt;
    const int32_t i = (col - 3) / mldz_step; // toward zero, as for the break groups
    if (i < 0 || i >= schemecount(first, last) || mldz_step * i + 6 > g.colcount)
        return std::nullopt;
    return mldzcondat(g, i, n);
}

// ---- history views

tpredicthistory mlszhhistory(const tpublic& pub, const tfxgrid& g, const tmlszh_fa& fa)
{
    const std::vector<const tmlszh_fa_data*> items = runitems(fa);
    const auto n = static_cast<int32_t>(std::min<std::size_t>(items.size(), std::size_t(std::max((g.colcount - 3) / 3, 0))));
    tpredicthistory h = historyof(g, pub.zcount + pub.fcount, false, [&](int32_t r) {
        int32_t wrong = 0;
        for (int32_t m = 1; m <= n; ++m)
            wrong += !contains(g.cell(3 * m + 2, r), "正确");
        return wrong;
    });
    std::string numbers;
    for (std::size_t m = 0; m < items.size(); ++m)
        numbers += (m ? "," : "") + num(items[m] - fa.items.data() + 1);
    h.caption = "魔力杀组合（方案：" + numbers + "）历史容错情况（即错误个数）";
    return h;
}

namespace {

// The group tabs' history: per row, the schemes whose status cell is empty.
tpredicthistory emptystatuses(const tpublic& pub, const tfxgrid& g, int32_t first, int32_t last, int32_t step,
                              bool digits)
{
    const int32_t count = std::min(schemecount(first, last), std::max((g.colcount - 3) / step, 0));
    return historyof(g, pub.zcount, digits, [&](int32_t r) {
        int32_t wrong = 0;
        for (int32_t i = 0; i < count; ++i)
            wrong += g.cell(step * i + 4, r).empty();
        return wrong;
    });
}

} // namespace

tpredicthistory dzhistory(const tpublic& pub, const tfxgrid& g, int32_t first, int32_t last)
{
    tpredicthistory h = emptystatuses(pub, g, first, last, dz_step, true);
    h.caption = "断组方案组(方案" + num(first) + "至方案" + num(last) + ")历史容错情况(即错误个数)";
    return h;
}

tpredicthistory mldzhistory(const tpublic& pub, const tfxgrid& g, int32_t first, int32_t last, int32_t n)
{
    tpredicthistory h = emptystatuses(pub, g, first, last, mldz_step, false);
    h.caption = num(n) + "码胆组(方案" + num(first) + "至方案" + num(last) + ")历史容错情况(即错误个数)";
    return h;
}

std::optional<tpredicthistory> mldzcolumn(const tpublic& pub, const tfxgrid& g, int32_t col, int32_t first,
                                          int32_t last, int32_t n, std::string& message)
{
    const int32_t k = (col - 3) % mldz_step;
    if (col < 3 || (col - 3) / mldz_step >= schemecount(first, last) || (k != 1 && k != 3) || col >= g.colcount) {
        message = mldz_colmessage;
        return std::nullopt;
    }
    const bool status = k == 1;
    tpredicthistory h = historyof(g, pub.zcount, false, [&](int32_t r) {
        return status ? int32_t(!g.cell(col, r).empty()) : textint(g.cell(col, r)).value_or(0);
    });
    h.caption = num(n) + "码胆组(方案" + num(first + (col - 3) / mldz_step) + ")" +
                (status ? "方案状态(0代表错误，1代表正确)" : "命中个数");
    return h;
}

namespace {

// The working draws for the length of a history view: put back whole, transform and all,
// with the cursor, on every way out.
class tworkdmkeeper {
public:
    explicit tworkdmkeeper(t_s_dm& dm) : dm_(dm), recno_(dm.recno()), eof_(dm.eof()), bof_(dm.bof())
    {
        dm.copyto(saved_);
    }
    ~tworkdmkeeper()
    {
        const std::string name = dm_.filename();
        saved_.copyto(dm_);
        dm_.setfilename(name);
        dm_.restorecursor(recno_, eof_, bof_);
    }
    tworkdmkeeper(const tworkdmkeeper&) = delete;
    tworkdmkeeper& operator=(const tworkdmkeeper&) = delete;

private:
    t_s_dm& dm_;
    t_s_dm saved_;
    int32_t recno_;
    bool eof_, bof_;
};

} // namespace

void showhistory(tpublic& pub, tzbpxzview& view, const tpredicthistory& h)
{
    const tworkdmkeeper keeper(pub.workdm);
    pub.workdm.setrecordcount(0);
    for (const std::vector<int32_t>& draw : h.draws) {
        pub.workdm.append();
        tdraw_rec& rec = pub.workdm.editrecord(pub.workdm.recno());
        for (std::size_t i = 0; i < draw.size() && i < std::size_t(dm_fieldcount); ++i)
            rec.fields[i] = draw[i];
    }
    if (pub.workdm.recordcount() == 0)
        return;
    tzbpxzopen open;
    open.caption = h.caption;
    open.zbcaption = h.caption;
    open.cleargs = true;
    open.canfilter = false;
    (void)openzbpxz(pub, view, open, [&pub, &h] { // an error of the series is reported before the window shows
        const auto r = static_cast<std::size_t>(pub.workdm.recno() - 1);
        return r < h.values.size() ? h.values[r] : 0;
    });
}
