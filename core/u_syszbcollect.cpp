#include "u_syszbcollect.h"

#include "u_catalogue.h"
#include "u_zbfunc.h"
#include "u_zbvalue.h"

#include <string>

bool syszbinshape(const tsyszbentry& entry, int32_t zcount, int32_t fcount)
{
    return zcount >= entry.minzcount && fcount >= entry.minfcount && iszbvaluekey(entry.key);
}

namespace {

// Whether a formula may name the key: the indicator manager and every chooser hand a listed
// key to the formula compiler, which knows only its own identifiers.
bool informulas(const tsyszbentry& entry)
{
    const tzbfuncentry* f = findzbfunc(entry.key);
    return f && f->f;
}

} // namespace

std::vector<tzbcollect_node> buildsyszbgroups(int32_t zcount, int32_t fcount)
{
    std::vector<tzbcollect_node> groups;
    for (int f = 0; f < syszbfamilycount; ++f) {
        const auto family = static_cast<tsyszbfamily>(f);
        tzbcollect_node group;
        group.zb_group = syszbfamilyname(family);
        for (const tsyszbentry& e : syszbcatalogue())
            if (e.family == family && syszbinshape(e, zcount, fcount) && informulas(e))
                group.add(std::string(e.key), std::string(e.caption));
        if (group.zb_count > 0 || family == tsyszbfamily::specials)
            groups.push_back(std::move(group));
    }
    return groups;
}
