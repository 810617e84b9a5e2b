#include "u_zbchoose.h"

#include "u_gstext.h"
#include "u_zbcollect.h"

#include <algorithm>

namespace {

bool isspecial(const std::string& code)
{
    return code.find("f_") != std::string::npos;
}

tzbtreegroup treegroup(const tzbcollect_node& node, tzbshowmode mode)
{
    tzbtreegroup g{node.zb_group, {}};
    for (int32_t i = 1; i <= node.zb_count; ++i) {
        const tzbcollect_node_data_type& e = node.item(i);
        if ((mode == tzbshowmode::mainonly && isspecial(e.zb_code)) ||
            (mode == tzbshowmode::speconly && !isspecial(e.zb_code)))
            continue;
        g.entries.push_back({e.zb_name, e.zb_code});
    }
    return g;
}

} // namespace

std::vector<tzbtreegroup> zbchoosetree(const tzbcollect& c, tzbshowmode mode)
{
    std::vector<tzbtreegroup> tree;
    const int32_t syscount = std::min<int32_t>(c.syscount, static_cast<int32_t>(c.sysgroups.size()));
    // The last system group holds the special-number indicators.
    int32_t first = 0, last = syscount;
    if (mode == tzbshowmode::mainonly)
        last = syscount - 1;
    else if (mode == tzbshowmode::speconly)
        first = syscount - 1;
    for (int32_t g = std::max(first, 0); g < last; ++g)
        tree.push_back(treegroup(c.sysgroups[std::size_t(g)], tzbshowmode::all));
    const int32_t selfcount = std::min<int32_t>(c.selfcount, static_cast<int32_t>(c.selfgroups.size()));
    for (int32_t g = 0; g < selfcount; ++g)
        tree.push_back(treegroup(c.selfgroups[std::size_t(g)], mode));
    return tree;
}

bool zbchooseaccept(std::string& code, std::string& name)
{
    code = cleanformula(code);
    if (code.empty())
        return false;
    name = delspace(name);
    return true;
}
