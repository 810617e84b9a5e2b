#include "u_chartsets.h"

#include "u_datainfo.h"
#include "u_files.h"
#include "u_notifier.h"
#include "u_text.h"

std::string zbcookcode(int32_t index, const std::string& c)
{
    if (index >= 0 && index <= 12)
        return "(" + c + ")%" + std::to_string(index + 3);
    switch (index) {
    case 13: return "zf(" + c + ")";
    case 14: return "ylz(" + c + ")";
    case 15: return "zf(ylz(" + c + "))";
    case 16: return "ylz(zf(" + c + "))";
    case 17: return "zf(" + c + ")%10";
    case 18: return "ylz(" + c + ")%10";
    case 19: return "zf(ylz(" + c + "))%10";
    case 20: return "ylz(zf(" + c + "))%10";
    default: return c;
    }
}

void splitregularline(const std::string& line, std::string& name, std::string& codes)
{
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) {
        name = line;
        codes.clear();
        return;
    }
    name = line.substr(0, blank);
    const std::size_t first = line.find_first_not_of(' ', blank);
    codes = first == std::string::npos ? std::string() : line.substr(first);
}

std::string regularline(const std::string& name, const std::string& codes)
{
    return trim(name) + "        " + trim(codes);
}

std::optional<std::vector<std::string>> loadwzrules(const std::string& path, tnotifier& notifier)
{
    treadfault fault = treadfault::none;
    std::vector<std::string> rules = readtextlines(path, file_maxbytes, fault);
    if (fault == treadfault::none)
        return rules;
    if (fault != treadfault::missing)
        notifier.showmessage(readfaultmessage(fault, path, path, file_maxbytes));
    return std::nullopt;
}

bool savewzrules(const std::string& path, const std::vector<std::string>& rules)
{
    return savetextlines(path, rules);
}

std::optional<uint8_t> chartsetbyte(const std::string& text)
{
    const std::optional<int32_t> v = textint(text);
    if (!v || *v < 0 || *v > 255)
        return std::nullopt;
    return static_cast<uint8_t>(*v);
}

std::vector<std::string> largerset_items()
{
    std::vector<std::string> items;
    for (int i = 1; i <= 500; ++i)
        items.push_back(std::to_string(i));
    return items;
}

tchartlook chartlookof(const tcpdatainfo& info)
{
    tchartlook look;
    look.show3d = info.bln_show3d == 1;
    look.shownet = info.bln_shownet == 1;
    look.showmark = info.bln_showmark == 1;
    look.showpoint = info.bln_showpoint == 1;
    look.showpointborder = info.bln_showpointborder == 1;
    look.point_width = info.b_point_width;
    look.point_height = info.b_point_height;
    look.pointborder_width = info.b_pointborder_width;
    look.line_width = info.b_line_width;
    look.point_style = info.b_point_style;
    look.mark_font_size = info.b_mark_font_size;
    look.c_point = info.c_point;
    look.c_pointborder = info.c_pointborder;
    look.c_line = info.c_line;
    look.c_mark_font = info.c_mark_font;
    return look;
}
