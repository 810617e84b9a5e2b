#include "u_userconfig.h"

#include "u_alarm.h"
#include "u_controlini.h"
#include "u_property.h"
#include "u_statefiles.h"

#include "u_hns.h"
#include "u_moredb.h"
#include "u_predict.h"
#include "u_vergridlib.h"

#include "u_compression.h"
#include "u_datainfo.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_inifile.h"
#include "u_lwr.h"
#include "u_notifier.h"
#include "u_text.h"
#include "u_workdm.h"
#include "u_xmlfile.h"
#include "u_zbcollect.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

namespace fs = std::filesystem;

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

std::string folderpart(const std::string& relative)
{
    const std::size_t slash = relative.find_last_of('/');
    return slash == std::string::npos ? std::string() : lower(relative.substr(0, slash));
}

std::string shownname(const std::string& relative)
{
    return "save/" + relative;
}

// Keeps what a reader tells the user: anything it says is why the file is refused.
class trecordingnotifier final : public tnotifier {
public:
    std::vector<std::string> messages;

    void showmessage(const std::string& text) override { messages.push_back(text); }
    tanswer ask(const std::string&, const std::string&, taskbuttons) override { return tanswer::cancel; }
    std::string pickfile(const std::string&, const std::string&, bool) override { return {}; }
    void opentext(const std::string&) override {}
    void playsound(const std::string&) override {}
};

// A program folder of its own whose save/ is the unpacked folder, so that every file is read
// by the reader the program reads it with, for the kind and play way in force.
class tconfigcheck {
public:
    explicit tconfigcheck(const tpublic& pub) : pub_(pub) {}
    ~tconfigcheck()
    {
        std::error_code ec;
        if (!folder_.empty())
            fs::remove_all(folder_, ec); // the link to the unpacked folder goes, never what it leads to
    }
    tconfigcheck(const tconfigcheck&) = delete;
    tconfigcheck& operator=(const tconfigcheck&) = delete;

    // Empty when the program reads the file as it is, otherwise why not, naming it.
    std::string operator()(const std::string& relative, const std::string& file);

    tpublic& pub() { return *scratch_; }
    trecordingnotifier& notes() { return notes_; }
    // The file as the scratch program folder names it.
    std::string path(const std::string& relative) const { return scratch_->exepath + "save/" + relative; }

private:
    bool open(const std::string& unpacked);

    const tpublic& pub_;
    std::string folder_;
    std::unique_ptr<tpublic> scratch_;
    trecordingnotifier notes_;
};

using tcheckfn = std::string (*)(tconfigcheck& c, const std::string& relative);

std::string checkcapped(tconfigcheck& c, const std::string& relative, std::size_t maxbytes)
{
    return readfaultmessage(readfilecapped(c.path(relative), maxbytes).fault, shownname(relative), maxbytes);
}

std::string checkfile(tconfigcheck& c, const std::string& relative)
{
    return checkcapped(c, relative, file_maxbytes);
}

std::string checkini(tconfigcheck& c, const std::string& relative)
{
    return inireadfault(tinifile(c.path(relative)), shownname(relative));
}

std::string checkxml(tconfigcheck& c, const std::string& relative)
{
    QDomDocument doc;
    std::string error;
    return readxmlfile(c.path(relative), doc, error) ? std::string() : "文件" + shownname(relative) + "无法读取：" + error;
}

std::string checkdatainfo(tconfigcheck& c, const std::string&)
{
    tcpdatainfo info;
    return loaddatainfo(info, c.pub().exepath).message;
}

std::string checkcontrol(tconfigcheck& c, const std::string&)
{
    std::string fault;
    readcontrolini(c.pub(), &fault);
    return fault;
}

std::string checklwr(tconfigcheck& c, const std::string&)
{
    loadlwrset(c.pub());
    return {};
}

std::string checkplayways(tconfigcheck& c, const std::string&)
{
    tplaywaylist list;
    list.load(c.pub());
    return {};
}

std::string checkmagicgs(tconfigcheck& c, const std::string&)
{
    loadmagicgs(c.pub());
    return {};
}

std::string checkhnssort(tconfigcheck& c, const std::string&)
{
    hns_sortnames(c.pub().exepath + "save", c.notes());
    return {};
}

std::string checktyzsd(tconfigcheck& c, const std::string&)
{
    loadtyzsdstyles(c.pub());
    return {};
}

std::string checkproperty(tconfigcheck& c, const std::string& relative)
{
    std::vector<tpropertyyear> years;
    loadpropertyfile(c.pub(), shownname(relative), years);
    return {};
}

std::string checkselfzb(tconfigcheck& c, const std::string& relative)
{
    std::vector<tzbcollect_node> groups;
    tzbcollectread read;
    readzbcollectfile(c.path(relative), groups, c.notes(), &read);
    if (read.fault != treadfault::none)
        return readfaultmessage(read.fault, shownname(relative), listfile_maxbytes);
    if (read.dropped > 0)
        return "文件" + shownname(relative) + "中有" + std::to_string(read.dropped) + "行无法读入。";
    return {};
}

std::string checklibrary(tconfigcheck& c, const std::string&)
{
    loadssjhgslibrary(c.pub());
    return {};
}

// A file without the kinds' nodes is read without a word (the plans stay): no fault.
std::string checkplans(tconfigcheck& c, const std::string&)
{
    loadssjh(c.pub());
    return {};
}

std::string checkpredict(tconfigcheck& c, const std::string& relative)
{
    loadmlszhfa(c.pub(), c.path(relative));
    return {};
}

std::string checkalarmset(tconfigcheck& c, const std::string& relative)
{
    std::string fault;
    loadalarmset(c.path(relative), &fault);
    return fault;
}

std::string checkalarmcalc(tconfigcheck& c, const std::string& relative)
{
    talarms alarms;
    return loadalarmcalc(c.path(relative), alarms);
}

std::string checkvergrid(tconfigcheck& c, const std::string& relative)
{
    loadgridlib(c.pub(), c.path(relative), false);
    return {};
}

// The fix/kill schemes: read whole, as the page reads them.
std::string checktdsh(tconfigcheck& c, const std::string& relative)
{
    return readtextlines(c.path(relative)) ? std::string() : "无法读取方案文件" + shownname(relative);
}

struct tconfigreader {
    std::string_view folder; // in lower case, "" for save/ itself
    std::string_view prefix; // of the name in lower case
    std::string_view ending;
    tcheckfn check;
};

// The readers of the files save/ holds, with their own caps, line rules and XML depths and
// counts; the first that matches checks.
constexpr std::array<tconfigreader, 21> configreaders = {{
    {"", "datainfo.ini", "", checkdatainfo},
    {"", "control.ini", "", checkcontrol},
    {"", "lwrset.lwr", "", checklwr},
    {"", "cpplaywayset.cps", "", checkplayways},
    {"", "usinggs.mug", "", checkmagicgs},
    {"", "hnssort.txt", "", checkhnssort},
    {"", "tyzsdstyle.txt", "", checktyzsd},
    {"", "property_wh.ini", "", checkproperty},
    {"", "property_sx.ini", "", checkproperty},
    {"", "selfzbcollect.zbc", "", checkselfzb},
    {"", "zhgl_ssjh_gs_library.txt", "", checklibrary},
    {"", "zhgl_xml_file.xml", "", checkplans},
    {"", "predict_xml_file_", ".xml", checkpredict},
    {"", "alarm_set_p", ".ini", checkalarmset},
    {"", "alarm_calc.xml", "", checkalarmcalc},
    {"", "vergrid_p", ".vg", checkvergrid},
    {"tdsh", "", ".txt", checktdsh},
    {"", "", ".ini", checkini},
    {"", "", ".xml", checkxml},
    {"", "", ".zbc", checkselfzb},
    {"", "", "", checkfile},
}};

const tconfigreader& readerof(const std::string& relative)
{
    const std::string name = filepart(relative);
    const std::string folder = folderpart(relative);
    for (const tconfigreader& r : configreaders) {
        const bool named = r.ending.empty() && !r.prefix.empty() ? name == r.prefix
                                                                  : name.starts_with(r.prefix) && name.ends_with(r.ending);
        if (named && (r.folder.empty() ? folder.empty() || r.prefix.empty() : folder == r.folder))
            return r;
    }
    return configreaders.back();
}

bool tconfigcheck::open(const std::string& unpacked)
{
    if (scratch_)
        return true;
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "rivavudoz-check-XXXXXX").string();
    if (ec || !::mkdtemp(pattern.data()))
        return false;
    folder_ = pattern;
    fs::create_directory_symlink(unpacked, fs::path(folder_) / "save", ec);
    if (ec)
        return false;
    scratch_ = std::make_unique<tpublic>(folder_, &notes_);
    scratch_->cur_cpindex = pub_.cur_cpindex;
    scratch_->cpstylelist = pub_.cpstylelist;
    scratch_->cp_zcount = pub_.cp_zcount;
    scratch_->cp_fcount = pub_.cp_fcount;
    scratch_->zcount = pub_.zcount;
    scratch_->fcount = pub_.fcount;
    return true;
}

std::string tconfigcheck::operator()(const std::string& relative, const std::string& file)
{
    if (file.size() <= relative.size() || !open(file.substr(0, file.size() - relative.size() - 1)))
        return "无法检查文件" + shownname(relative) + "。";
    notes_.messages.clear();
    std::string why;
    try {
        why = readerof(relative).check(*this, relative);
    } catch (const ezizerror& e) {
        why = e.what();
    }
    if (why.empty() && !notes_.messages.empty())
        why = notes_.messages.front();
    // The reader names the file in the scratch folder: the user knows it under save/.
    for (std::size_t at; (at = why.find(scratch_->exepath)) != std::string::npos;)
        why.erase(at, scratch_->exepath.size());
    if (!why.empty() && why.find(shownname(relative)) == std::string::npos)
        why = shownname(relative) + "：" + why;
    return why;
}

} // namespace

std::string checkconfigfile(const tpublic& pub, const std::string& relative, const std::string& file)
{
    tconfigcheck check(pub);
    return check(relative, file);
}

tuserconfigload loaduserconfig(const tpublic& pub, const std::string& source)
{
    tuserconfigload load;
    tsstunpack unpack;
    auto check = std::make_shared<tconfigcheck>(pub);
    load.result = uncompressfolder(pub.path("save"), source, {},
                                   [check](const std::string& relative, const std::string& file) {
                                       return (*check)(relative, file);
                                   },
                                   &unpack);
    if (load.result == sst_refused)
        load.message = failedmsg + unpack.refusal + unchangedmsg;
    else if (load.result <= 0)
        load.message = std::string(failedmsg) + "该文件不是用户配置文件，或已损坏。";
    else if (!unpack.backup.empty())
        load.message = "用户配置已载入，原来的配置已原样备份在" + unpack.backup + "。";
    return load;
}
