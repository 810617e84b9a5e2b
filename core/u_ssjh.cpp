#include "u_ssjh.h"

std::optional<std::string> ssjhgsfault(const std::string& gs)
{
    if (gs.find('\\') == std::string::npos)
        return std::nullopt;
    return "公式“" + gs + "”含有“\\”，计划文件不能保存这样的公式，请去掉“\\”。";
}

std::optional<std::string> ssjhsetfault(const tzhgl_ssjh_item& set)
{
    const int32_t n = set.itemcount();
    for (int32_t i = 0; i < n; ++i) {
        const tzhgl_ssjh_item_data& it = set.items[static_cast<std::size_t>(i)];
        for (std::size_t k = 0; k < it.gs.size(); ++k)
            if (const auto fault = ssjhgsfault(it.gs[k]))
                return "计划“" + it.mm + "”的方案" + std::to_string(k + 1) + "：" + *fault;
    }
    return std::nullopt;
}
