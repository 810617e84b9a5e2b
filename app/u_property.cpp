#include "u_property.h"

#include "u_inifile.h"
#include "u_savefault.h"
#include "u_text.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

// One section as a year table; the reason when the table cannot hold it.
std::string readyear(const tinifile& ini, const std::string& section, tpropertyyear& year)
{
    const std::optional<int32_t> y = textint(std::string_view(section).substr(0, 4));
    if (!y)
        return "节名不以年份开头";
    year.year = *y;
    std::string joined;
    const std::vector<std::string> keys = ini.readsection(section);
    // Each key gives a group at least; checked before the values are read, since each
    // lookup walks the section and a hand-made section may hold thousands of keys.
    if (keys.size() > static_cast<std::size_t>(property_maxgroups))
        return "超过" + std::to_string(property_maxgroups) + "组";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            joined += '\\';
        joined += ini.readstring(section, keys[i], "", inifile_maxbytes);
    }
    const std::vector<std::string> parts = splitat(joined, '\\');
    if (parts.size() > static_cast<std::size_t>(property_maxgroups))
        return "超过" + std::to_string(property_maxgroups) + "组";
    year.groupcount = static_cast<int32_t>(parts.size());
    for (std::size_t g = 0; g < parts.size(); ++g) {
        // Only the commas part the numbers: a piece with a blank or quotes inside is no number.
        const std::vector<std::string> pieces = splitat(parts[g], ',');
        if (pieces.size() > static_cast<std::size_t>(property_maxnums))
            return "一组超过" + std::to_string(property_maxnums) + "个号码";
        tpropertygroup& group = year.groups[g];
        group.count = static_cast<int32_t>(pieces.size());
        for (std::size_t n = 0; n < pieces.size(); ++n) {
            const std::optional<int32_t> v = textint(pieces[n]);
            if (!v)
                return "“" + trim(pieces[n]) + "”不是号码";
            group.nums[n] = *v;
        }
    }
    return {};
}

} // namespace

bool loadpropertyfile(tpublic& pub, const std::string& relative, std::vector<tpropertyyear>& table, std::string* cause)
{
    table.clear();
    const std::string name = "号码属性文件" + relative;
    const auto refuse = [&](const std::string& fault, const std::string& consequence) {
        if (cause)
            *cause = fault;
        pub.notifier->showmessage(fault + consequence);
        return false;
    };
    const tinifile ini(pub.path(relative));
    if (ini.unreadable())
        return refuse(name + "无法读入，原因：" + readfaultwhy(ini.filename(), inifile_maxbytes), "。其中的号码属性不起作用。");
    const std::vector<std::string> sections = ini.readsections();
    table.reserve(std::min(sections.size(), static_cast<std::size_t>(property_maxyears)));
    for (const std::string& section : sections) {
        if (table.size() == static_cast<std::size_t>(property_maxyears))
            return refuse(name + "的年份多于" + std::to_string(property_maxyears) + "个",
                          "，[" + section + "]节及其后各节未读入。");
        tpropertyyear year;
        if (const std::string why = readyear(ini, section, year); !why.empty())
            return refuse(name + "的[" + section + "]节有误：" + why, "。此节及其后各节未读入。");
        table.push_back(year);
    }
    return true;
}

bool loadpropertywh(tpublic& pub)
{
    return loadpropertyfile(pub, property_whfile, pub.property_wh);
}

bool loadpropertysx(tpublic& pub)
{
    return loadpropertyfile(pub, property_sxfile, pub.property_sx);
}
