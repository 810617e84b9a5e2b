#include "u_userconfig.h"

#include "u_alarm.h"

#include "u_compression.h"
#include "u_files.h"
#include "u_inifile.h"
#include "u_notifier.h"
#include "u_text.h"
#include "u_xmlfile.h"
#include "u_zbcollect.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace {

constexpr char failedmsg[] = "载入用户配置失败：";
constexpr char unchangedmsg[] = "原有配置未改变。";

std::string lower(std::string_view s)
{
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return r;
}

std::string filepart(const std::string& relative)
{
    const std::size_t slash = relative.find_last_of('/');
    return lower(slash == std::string::npos ? relative : relative.substr(slash + 1));
}

std::string shownname(const std::string& relative)
{
    return "save/" + relative;
}

std::string checkcapped(const std::string& relative, const std::string& file, std::size_t maxbytes)
{
    return readfaultmessage(readfilecapped(file, maxbytes).fault, shownname(relative), maxbytes);
}

std::string checkini(const std::string& relative, const std::string& file)
{
    if (filepart(relative).starts_with("alarm_set_p")) {
        std::string fault;
        loadalarmset(file, &fault);
        return fault;
    }
    return inireadfault(tinifile(file), shownname(relative));
}

std::string checkxml(const std::string& relative, const std::string& file)
{
    QDomDocument doc;
    std::string error;
    return readxmlfile(file, doc, error) ? std::string() : "文件" + shownname(relative) + "无法读取：" + error;
}

std::string checkzbcollect(const std::string& relative, const std::string& file)
{
    tsilentnotifier quiet;
    std::vector<tzbcollect_node> groups;
    tzbcollectread read;
    readzbcollectfile(file, groups, quiet, &read);
    if (read.fault != treadfault::none)
        return readfaultmessage(read.fault, shownname(relative), listfile_maxbytes);
    if (read.dropped > 0)
        return "文件" + shownname(relative) + "中有" + std::to_string(read.dropped) + "行无法读入。";
    return {};
}

std::string checklibrary(const std::string& relative, const std::string& file)
{
    treadfault fault = treadfault::none;
    const std::vector<std::string> lines = readtextlines(file, listfile_maxbytes, fault);
    if (fault != treadfault::none)
        return readfaultmessage(fault, shownname(relative), listfile_maxbytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        tzhgl_ssjh_gs_library r;
        if (!trim(lines[i]).empty() && !parsessjhgslibraryline(lines[i], r))
            return "文件" + shownname(relative) + "第" + std::to_string(i + 1) + "行有误。";
    }
    return {};
}

std::string checklist(const std::string& relative, const std::string& file)
{
    return checkcapped(relative, file, listfile_maxbytes);
}

struct tconfigreader {
    std::string_view name; // the file's name in lower case; empty: any name with the ending
    std::string_view ending;
    std::string (*check)(const std::string& relative, const std::string& file);
};

// The readers of the files save/ holds; the first that matches checks.
constexpr std::array<tconfigreader, 9> configreaders = {{
    {"selfzbcollect.zbc", "", checkzbcollect},
    {"zhgl_ssjh_gs_library.txt", "", checklibrary},
    {"lwrset.lwr", "", checklist},
    {"cpplaywayset.cps", "", checklist},
    {"hnssort.txt", "", checklist},
    {"tyzsdstyle.txt", "", checklist},
    {"", ".ini", checkini},
    {"", ".xml", checkxml},
    {"", ".zbc", checkzbcollect},
}};

} // namespace

std::string checkconfigfile(const std::string& relative, const std::string& file)
{
    const std::string name = filepart(relative);
    for (const tconfigreader& r : configreaders)
        if (r.name.empty() ? name.ends_with(r.ending) : name == r.name)
            return r.check(relative, file);
    return checkcapped(relative, file, file_maxbytes);
}

tuserconfigload loaduserconfig(const tpublic& pub, const std::string& source)
{
    tuserconfigload load;
    tsstunpack unpack;
    load.result = uncompressfolder(pub.path("save"), source, {}, checkconfigfile, &unpack);
    if (load.result == sst_refused)
        load.message = failedmsg + unpack.refusal + unchangedmsg;
    else if (load.result <= 0)
        load.message = std::string(failedmsg) + "该文件不是用户配置文件，或已损坏。";
    else if (!unpack.backup.empty())
        load.message = "用户配置已载入，原来的配置已原样备份在" + unpack.backup + "。";
    return load;
}
