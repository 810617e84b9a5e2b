#include "u_shownlist.h"

std::string shownlistmessage(std::string_view file, std::size_t lines)
{
    if (lines <= shownlist_maxitems)
        return {};
    return std::string(file) + "有" + std::to_string(lines) + "行，只列出前" + std::to_string(shownlist_maxitems) + "行。";
}
