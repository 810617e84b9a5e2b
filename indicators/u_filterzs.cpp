#include "u_filterzs.h"

#include "u_btree_node.h"
#include "u_errors.h"
#include "u_public.h"
#include "u_text.h"

#include <algorithm>
#include <array>

bool filterzs_formula(tpublic& s, const std::string& code, const std::string& caption, const std::string& zbcaption,
                      tzbpxzview& view, bool canfilter)
{
    try {
        const std::unique_ptr<tbtreenode> root = s.mycompiler.compile(code);
        if (!root) {
            s.notifier->showmessage("公式有误");
            return false;
        }
        tzbpxzopen open;
        open.caption = caption;
        open.zbcaption = zbcaption;
        open.formula = code;
        open.canfilter = canfilter;
        return openzbpxz(s, view, open, [&] { return root->evaluate(); });
    } catch (const ezizerror& e) {
        s.notifier->showmessage(e.what());
        return false;
    }
}

void filterzs_count(tpublic& s, const std::string& caption, const tdrawcount& count, tzbpxzview& view)
{
    t_s_dm& dm = s.workdm;
    const int32_t n = std::clamp(s.zcount, 0, dm_fieldcount - 1);
    tzbpxzopen open;
    open.caption = open.zbcaption = caption;
    open.cleargs = true;
    open.range = std::pair{0, s.zcount};
    // An error of the series is reported before the window shows.
    (void)openzbpxz(s, view, open, [&] { return count(std::span<const int32_t>(dm.current().fields + 1, std::size_t(n))); });
}

int32_t selfcondhits(std::span<const int32_t> numbers, std::span<const uint8_t> chosen)
{
    return static_cast<int32_t>(std::ranges::count_if(numbers, [&](int32_t n) {
        return n >= 0 && std::size_t(n) < chosen.size() && chosen[std::size_t(n)];
    }));
}

std::string selfcondcaption(std::span<const int32_t> chosen)
{
    std::string caption = "号码组：";
    for (int32_t n : chosen)
        caption += inttostr2(n) + ",";
    return caption + " 的出现奖号个数走势图（过滤助手）";
}

int32_t wssethits(std::span<const int32_t> numbers, std::span<const bool, 10> tails, bool onlyone)
{
    std::array<bool, 10> seen{};
    int32_t hits = 0;
    for (int32_t n : numbers) {
        const int32_t t = n % 10;
        if (t < 0 || !tails[std::size_t(t)])
            continue;
        if (onlyone && seen[std::size_t(t)])
            continue;
        seen[std::size_t(t)] = true;
        ++hits;
    }
    return hits;
}

std::string wssetcaption(std::span<const bool, 10> tails, bool onlyone)
{
    std::string caption = "号码组：";
    for (std::size_t t = 0; t < tails.size(); ++t)
        if (tails[t])
            caption += std::to_string(t) + ",";
    caption += " 的出现个数走势图（过滤助手）";
    if (onlyone)
        caption += "(相同号仅计算一次)";
    return caption;
}
