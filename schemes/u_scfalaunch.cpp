#include "u_scfalaunch.h"

#include "u_public.h"

namespace {

struct tlaunchrow {
    tscfakind kind;
    const char* bandfrom;
    bool untickruns; // scheme mode only
};
// By ttdshtab.
constexpr tlaunchrow launchrows[] = {
    {tscfakind::hmsh, "90", false}, {tscfakind::lmsh, "90", false},  {tscfakind::hmtd, "20", true},
    {tscfakind::fqtd, "20", true},  {tscfakind::hmsw, "60", true},   {tscfakind::ddtj, "1", false},
    {tscfakind::selfzb, "95", false}, {tscfakind::selfzb, "90", false},
};

} // namespace

std::optional<tscfalaunch> scfalaunch(ttdsh& t, ttdshtab tab, bool schememode)
{
    const tlaunchrow& row = launchrows[static_cast<std::size_t>(tab)];
    const tpublic& pub = t.pub;
    tscfalaunch l;
    l.schememode = schememode;
    l.kind = row.kind;
    l.bandfrom = row.bandfrom;
    l.untickruns = schememode && row.untickruns;
    l.count = schememode ? tabinfo(tab).capacity : 1;
    auto range = [&l](int32_t from, int32_t to) {
        l.from = std::to_string(from);
        l.to = std::to_string(to);
    };
    switch (tab) {
    case ttdshtab::hmsh:
    case ttdshtab::hmtd: range(pub.zmin, pub.zmax); break;
    // The special numbers are searched from 1, whatever the kind's first one.
    case ttdshtab::lmsh:
    case ttdshtab::fqtd: range(1, pub.fmax); break;
    case ttdshtab::hmsw: range(0, 9); break;
    case ttdshtab::ddtj: {
        l.ddstyle = t.ddtjstyle;
        const int32_t lines = t.filecapacity(ttdshtab::ddtj);
        if (t.ddtjstyle == 0) {
            const auto digits = static_cast<std::size_t>(std::max(pub.zcount, 1));
            l.from = std::string(digits, '0');
            l.to = std::string(digits, '9');
        } else {
            range(1, lines);
        }
        if (schememode)
            l.count = lines;
        break;
    }
    case ttdshtab::xtjs: {
        txtjskind kind;
        if (!getxtjskind(t.pub, t.xtjschoice, t.xtjszb, kind))
            return std::nullopt;
        l.targetgs = kind.formula;
        range(kind.min, kind.max);
        break;
    }
    case ttdshtab::selfsh:
        l.targetgs = t.selfsh_zbcode;
        range(t.selfsh_qzfrom, t.selfsh_qzto);
        break;
    }
    return l;
}
