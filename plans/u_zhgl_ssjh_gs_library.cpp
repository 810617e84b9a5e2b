#include "u_zhgl_ssjh_gs_library.h"

#include "u_zbcollect.h"

#include <algorithm>

std::vector<std::size_t> libraryentries(const std::vector<tzhgl_ssjh_gs_library>& lib, std::string_view item)
{
    std::vector<std::size_t> rows;
    for (std::size_t k = 0; k < lib.size(); ++k)
        if (lib[k].lib_item == item)
            rows.push_back(k);
    return rows;
}

bool removelibraryentry(std::vector<tzhgl_ssjh_gs_library>& lib, std::string_view item, int32_t row)
{
    const std::vector<std::size_t> rows = libraryentries(lib, item);
    if (row < 1 || row > static_cast<int32_t>(rows.size()))
        return false;
    lib.erase(lib.begin() + static_cast<std::ptrdiff_t>(rows[static_cast<std::size_t>(row - 1)]));
    return true;
}

std::size_t clearlibraryitem(std::vector<tzhgl_ssjh_gs_library>& lib, std::string_view item)
{
    return static_cast<std::size_t>(
        std::erase_if(lib, [item](const tzhgl_ssjh_gs_library& r) { return r.lib_item == item; }));
}
