#include "u_syszbcollect.h"

#include "u_catalogue.h"
#include "u_zbvalue.h"

#include <string>

bool syszbinshape(const tsyszbentry& entry, int32_t zcount, int32_t fcount)
{
    return zcount >= entry.minzcount && fcount >= entry.minfcount && iszbvaluekey(entry.key);
}

std::vector<tzbcollect_node> buildsyszbgroups(int32_t zcount, int32_t fcount)
{
    std::vector<tzbcollect_node> groups(syszbfamilycount);
    for (int f = 0; f < syszbfamilycount; ++f)
        groups[static_cast<std::size_t>(f)].zb_group = syszbfamilyname(static_cast<tsyszbfamily>(f));
    for (const tsyszbentry& e : syszbcatalogue())
        if (syszbinshape(e, zcount, fcount))
            groups[static_cast<std::size_t>(e.family)].add(std::string(e.key), std::string(e.caption));
    // A family with no key in this shape is left out, but for the special numbers'.
    std::erase_if(groups, [](const tzbcollect_node& g) {
        return g.zb_count == 0 && g.zb_group != syszbfamilyname(tsyszbfamily::specials);
    });
    return groups;
}
