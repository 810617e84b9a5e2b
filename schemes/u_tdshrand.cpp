#include "u_tdshrand.h"

#include "u_errors.h"
#include "u_notifier.h"
#include "u_public.h"

#include <algorithm>

std::optional<trandrange> randrange(ttdsh& t, ttdshtab tab)
{
    const tpublic& pub = t.pub;
    const int32_t capacity = tabinfo(tab).capacity;
    switch (tab) {
    case ttdshtab::hmsh:
    case ttdshtab::hmtd: return trandrange{capacity, pub.zmin, pub.zmax};
    case ttdshtab::lmsh:
    case ttdshtab::fqtd: return trandrange{capacity, pub.fmin, pub.fmax};
    case ttdshtab::hmsw: return trandrange{capacity, 0, 9};
    case ttdshtab::ddtj: {
        const int32_t lines = t.filecapacity(ttdshtab::ddtj);
        return t.ddtjstyle == 0 ? trandrange{lines, 0, 999} : trandrange{lines, 1, lines};
    }
    case ttdshtab::xtjs: {
        txtjskind kind;
        if (!getxtjskind(t.pub, t.xtjschoice, t.xtjszb, kind))
            return std::nullopt;
        return trandrange{capacity, kind.min, kind.max};
    }
    case ttdshtab::selfsh:
        if (t.selfsh_file.empty()) {
            // The range edits are still empty: their first conversion fails.
            t.pub.notifier->showmessage(notintmsg(""));
            return std::nullopt;
        }
        return trandrange{capacity, std::min(t.selfsh_qzfrom, t.selfsh_qzto),
                          std::max(t.selfsh_qzfrom, t.selfsh_qzto)};
    }
    return std::nullopt;
}

void randallfa(ttdsh& t, ttdshtab tab, const trandrange& r, bool quick)
{
    tfaarray& a = t.fa(tab);
    const int32_t count = std::min(r.count, a.capacity());
    for (int32_t fa = 1; fa <= tdsh_schemes; ++fa)
        for (int32_t j = 1; j <= count; ++j)
            a.line(fa, j) = (quick ? quickprefix : "") + t.makerandgs(r.from, r.to);
}

std::string randfaquestion(const std::string& caption)
{
    return "此项操作会将" + caption + "中的" + "10" + "个方案都随机化，原有方案公式将被替换。是否继续？";
}
