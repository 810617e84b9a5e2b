#include "u_dztj_yh.h"

#include "u_files.h"
#include "u_notifier.h"
#include "u_public.h"
#include "u_s_dm.h"
#include "u_savefault.h"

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
    const tfileread read = readfilecapped(path, file_maxbytes);
    if (!read.ok()) { // a file that cannot be read at all is named with its cause
        pub.notifier->showmessage(readfaultmessage(read.fault, path, path, file_maxbytes, true));
        return false;
    }
    const std::string& bytes = read.bytes;
    if (bytes.size() % sizeof(tdztj_cond) != 0 || bytes.size() / sizeof(tdztj_cond) > dztj_maxconds) {
        pub.notifier->showmessage("条件文件" + path + "不是有效的优化条件文件（最多20个条件），条件列表未改变。");
        return false;
    }
    conds.assign(bytes.size() / sizeof(tdztj_cond), {});
    if (!conds.empty()) // an empty file is an empty list; an empty vector has no buffer to copy into
        std::memcpy(conds.data(), bytes.data(), bytes.size());
    if (!pub.hasf || pub.fcount == 0)
        for (tdztj_cond& c : conds)
            c.fhits = -1;
    return true;
}

bool saveconds(tpublic& pub, const std::string& path, const std::vector<tdztj_cond>& conds)
{
    std::string bytes(conds.size() * sizeof(tdztj_cond), '\0');
    if (!conds.empty())
        std::memcpy(bytes.data(), conds.data(), bytes.size());
    if (savefileatomic(path, bytes))
        return true;
    pub.notifier->showmessage(withsavefaultcause("无法写入文件" + path, path));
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
        if (issue > maxto)
            continue;
        ttarget t;
        t.rec = r;
        t.issue = issue;
        t.draw = drawgroup(pub, r);
        if (!task_.duplex && r > 1 && sp.error.empty()) {
            t.base = int64_t{task_.lucky} * mainrank(pub, sp, r - 1) - 1;
            for (int32_t b = r - 1; b >= 1 && static_cast<int32_t>(t.zranks.size()) < task_.count; --b) {
                t.zranks.push_back(mainrank(pub, sp, b));
                t.franks.push_back(sp.hasf ? specrank(pub, sp, b) : 0);
            }
        }
        targets_.push_back(std::move(t));
    }
}

bool tdztj_search::holds(int32_t offset)
{
    for (tdztj_cond& c : conds_)
        c.counter = 0;
    for (const ttarget& t : targets_) {
        const auto count = [&](const tzntj_group& g) {
            const auto [h, k] = hits(g, t.draw);
            for (tdztj_cond& c : conds_)
                if (t.issue >= c.from && t.issue <= c.to && (c.zhits == -1 || c.zhits == h) &&
                    (!sp_.hasf || c.fhits == -1 || c.fhits == k))
                    ++c.counter;
        };
        if (task_.duplex) {
            count(zntjduplex(pub_, sp_, {task_.lucky, offset}, t.rec, task_.K, task_.L));
            continue;
        }
        for (std::size_t b = 0; b < t.zranks.size(); ++b)
            count(betat(sp_, t.zranks[b], t.franks[b], t.base + offset));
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
