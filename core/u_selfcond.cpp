#include "u_selfcond.h"

namespace {

std::string valueserror(std::size_t count)
{
    return count > static_cast<std::size_t>(cond_maxvalues)
               ? "一个条件最多只能取" + std::to_string(cond_maxvalues) + "个值，不能添加该条件。"
               : std::string();
}

} // namespace

std::string condrowerror(const tselfzbnode& row)
{
    return valueserror(row.values.size());
}

std::string condrowerror(const tselfcond_item& row)
{
    if (row.n > selfcond_maxnums)
        return "一个条件最多只能包含" + std::to_string(selfcond_maxnums) + "个号码，不能添加该条件。";
    return valueserror(row.hits.size());
}

std::string condtablefull(int32_t capacity)
{
    return "条件已达到" + std::to_string(capacity) + "条的上限，不能再添加。";
}
