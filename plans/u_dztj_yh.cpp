#include "u_dztj_yh.h"

#include "u_files.h"
#include "u_notifier.h"
#include "u_public.h"
#include "u_s_dm.h"

#include <algorithm>
#include <cstring>
#include <random>

std::string condline(const tdztj_cond& c, const tzntj_space& sp)
{
    std::string s = std::to_string(c.from) + "期至" + std::to_string(c.to) + "期（共" + std::to_string(c.qs) + "期内），";
    if (c.zhits != -1)
        s += "中出" + sp.zlabel + std::to_string(c.zhits) + "个，";
    if (sp.hasf && c.fhits != -1)
        s += "而且" + sp.flabel + "中出" + std::to_string(c.fhits) + "个，";
    return s + "符合条件的" + (c.sign == 0 ? ">=" : "<=") + std::to_string(c.count) + "注";
}

bool loadconds(tpublic& pub, const std::string& path, std::vector<tdztj_cond>& conds)
{
    const std::optional<std::string> bytes = readfilebytes(path);
    if (!bytes || bytes->size() % sizeof(tdztj_cond) != 0 || bytes->size() / sizeof(tdztj_cond) > dztj_maxconds) {
        pub.notifier->showmessage("条件文件" + path + "不是有效的优化条件文件（最多20个条件），条件列表未改变。");
        return false;
    }
    conds.assign(bytes->size() / sizeof(tdztj_cond), {});
    std::memcpy(conds.data(), bytes->data(), bytes->size());
    if (!pub.hasf || pub.fcount == 0)
        for (tdztj_cond& c : conds)
            c.fhits = -1;
    return true;
}

bool saveconds(tpublic& pub, const std::string& path, const std::vector<tdztj_cond>& conds)
{
    std::string bytes(conds.size() * sizeof(tdztj_cond), '\0');
    std::memcpy(bytes.data(), conds.data(), bytes.size());
    if (savefileatomic(path, bytes))
        return true;
    pub.notifier->showmessage("无法写入文件" + path);
    return false;
}

tdztj_search::tdztj_search(const tpublic& pub, const tzntj_space& sp, const tdztj_task& task,
                           std::vector<tdztj_cond> conds, int32_t startoffset)
    : pub_(pub), sp_(sp), task_(task), conds_(std::move(conds)), total_(sp.error.empty() ? sp.total : 0),
      next_(startoffset)
{
    int32_t minfrom = 999999999, maxto = -1;
    for (const tdztj_cond& c : conds_) {
        minfrom = std::min(minfrom, c.from);
        maxto = std::max(maxto, c.to);
    }
    // The targets: from the newest draw not after maxTo back to minFrom.
    for (int32_t r = pub.workdm.recordcount(); r >= 1; --r) {
        const int32_t issue = pub.workdm.record(r).fields[0];
        if (issue < minfrom)
            break;
        if (issue <= maxto)
            targets_.push_back(r);
    }
}

bool tdztj_search::holds(int32_t offset)
{
    for (tdztj_cond& c : conds_)
        c.counter = 0;
    const tzntj_fa fa{task_.lucky, offset};
    for (int32_t t : targets_) {
        const tzntj_group draw = drawgroup(pub_, t);
        const int32_t issue = pub_.workdm.record(t).fields[0];
        const auto count = [&](const tzntj_group& g) {
            const auto [h, k] = hits(g, draw);
            for (tdztj_cond& c : conds_)
                if (issue >= c.from && issue <= c.to && (c.zhits == -1 || c.zhits == h) &&
                    (!sp_.hasf || c.fhits == -1 || c.fhits == k))
                    ++c.counter;
        };
        if (task_.duplex)
            count(zntjduplex(pub_, sp_, fa, t, task_.K, task_.L));
        else
            for (const tzntj_group& bet : zntjbets(pub_, sp_, fa, t, task_.count))
                count(bet);
    }
    return std::all_of(conds_.begin(), conds_.end(), [](const tdztj_cond& c) {
        return c.sign == 0 ? c.counter >= c.count : c.counter <= c.count;
    });
}

bool tdztj_search::step()
{
    if (!running())
        return false;
    const int32_t candidate = next_;
    next_ = static_cast<int32_t>(zntjmod(candidate, total_) + 1);
    ++tried_;
    if (holds(candidate)) {
        found_ = true;
        offset_ = candidate;
    }
    return running();
}

int32_t dztj_start(tpublic& pub, const tzntj_space& sp)
{
    std::uniform_int_distribution<int64_t> pick(1, std::max<int64_t>(sp.total, 1));
    return static_cast<int32_t>(pick(pub.randomgen));
}
