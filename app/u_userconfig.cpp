#include "u_userconfig.h"
#include "u_workdm.h"

#include "u_alarm.h"
#include "u_property.h"
#include "u_statefiles.h"

#include "u_hns.h"
#include "u_predict.h"
#include "u_tdsh.h"
#include "u_xtjs.h"
#include "u_vergridlib.h"

#include "u_jzfile.h"

#include "u_compression.h"
#include "u_datainfo.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_gstext.h"
#include "u_inifile.h"
#include "u_leftovers.h"
#include "u_lwr.h"
#include "u_notifier.h"
#include "u_savefault.h"
#include "u_text.h"
#include "u_zbcollect.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr char failedmsg[] = "载入用户配置失败：";
constexpr std::string_view checkprefix = "rivavudoz-check-";
// The marker of a check's folder beside save/, made when the temporary folder cannot be used.
constexpr std::string_view checkmarker = ".chk";
constexpr char unchangedmsg[] = "原有配置未改变。";
// A hold whose record could not be written: the next start may not find the old folder.
constexpr char putbackyourself[] = "本软件未能记下原有配置的位置，下次启动时可能无法自动恢复，请退出本软件后自行将原有配置改名为save。";

std::string shownname(const std::string& relative)
{
    return "save/" + relative;
}

// A name as the user can read it: bytes that are no UTF-8, and control characters, as \xNN.
std::string printablename(std::string_view name)
{
    std::string shown;
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool sound = length > 0 && i + length <= name.size() && (length > 1 || c >= 0x20) && c != 0x7F;
        for (std::size_t k = 1; sound && k < length; ++k)
            sound = (static_cast<unsigned char>(name[i + k]) & 0xC0) == 0x80;
        if (sound) {
            shown.append(name.substr(i, length));
            i += length;
            continue;
        }
        constexpr char hex[] = "0123456789ABCDEF";
        shown += std::string("\\x") + hex[c >> 4] + hex[c & 0xF];
        ++i;
    }
    return shown;
}

// The text up to and including the first full stop or exclamation mark from `from` on.
std::string firstsentence(const std::string& text, std::size_t from)
{
    std::size_t end = std::string::npos;
    for (std::string_view stop : {"。", "！"})
        end = std::min(end, text.find(stop, from) == std::string::npos ? std::string::npos
                                                                        : text.find(stop, from) + stop.size());
    return end == std::string::npos ? text : text.substr(0, end);
}

// The file into bytes, up to one byte past cap (enough to tell it is too large): 0, or the
// system's error (errno) of the open or read.
int readupto(const std::string& path, std::size_t cap, std::string& bytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = 0;
    char buffer[65536];
    for (ssize_t n; bytes.size() <= cap && (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return error;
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
    ~tconfigcheck() { closescratch(); }
    tconfigcheck(const tconfigcheck&) = delete;
    tconfigcheck& operator=(const tconfigcheck&) = delete;

    // Empty when the program reads the file as it is, otherwise why not, naming it.
    std::string operator()(const std::string& relative, const std::string& file);
    // The same over a file of save/ about to be packed: a copy of it is read, in a save/ of
    // the check's own, so that no reader touches the user's file.
    std::string beforepack(const std::string& relative, const std::string& file);

    tpublic& pub() { return *scratch_; }
    trecordingnotifier& notes() { return notes_; }
    // The plans and schemes a file holds that their own load refuses, though the file is
    // taken as it is: each named with its fault, in the order met.
    void noterefused(const std::vector<std::string>& nodes)
    {
        refusednodes_.insert(refusednodes_.end(), nodes.begin(), nodes.end());
    }
    const std::vector<std::string>& refusednodes() const { return refusednodes_; }
    // The file as the scratch program folder names it.
    std::string path(const std::string& relative) const { return scratch_->exepath + "save/" + relative; }

    // Why the check cannot run (no scratch folder could be made); empty when it can.
    std::string openfault();

    // Thrown by beforepack when the check cannot run in either place: names each folder
    // tried and why. Nothing may be written then.
    class ecannotcheck : public ezizerror {
    public:
        using ezizerror::ezizerror;
    };

private:
    // unpacked empty: save/ is a folder of the check's own. from: the first place tried
    // (0 the temporary folder, 1 beside save/).
    bool open(const std::string& unpacked, int from = 0);
    // The check cannot write its copy where it is (error): it moves beside save/, once.
    bool movebeside(int error);
    void closescratch();
    // Makes the scratch folder from the mkdtemp pattern, save/ in it, and holds it locked;
    // 0, or the system's error with nothing left behind.
    int makescratch(const std::string& pattern, const std::string& unpacked);

    const tpublic& pub_;
    std::string folder_;
    std::string openfault_; // why the scratch folder could not be made
    int lock_ = -1; // held while the folder is in use: another start leaves it alone
    bool failed_ = false; // no place is left to check in
    int place_ = 0; // where the scratch folder is: 0 the temporary folder, 1 beside save/
    std::unique_ptr<tpublic> scratch_;
    trecordingnotifier notes_;
    std::vector<std::string> refusednodes_;
};

using tcheckfn = std::string (*)(tconfigcheck& c, const std::string& relative);

// What the readers say past their size caps (which the check applies before them): each
// gives the fault alone, not what a start would do about it.

// Readers that take any text within their cap, as a start does.
std::string checktext(tconfigcheck&, const std::string&)
{
    return {};
}

std::string checkdatainfo(tconfigcheck& c, const std::string&)
{
    return datainfocontentfault(c.pub().exepath);
}

std::string checklwr(tconfigcheck& c, const std::string&)
{
    return lwrsetfault(c.pub());
}

std::string checkproperty(tconfigcheck& c, const std::string& relative)
{
    std::vector<tpropertyyear> years;
    std::string cause;
    (void)loadpropertyfile(c.pub(), shownname(relative), years, &cause); // the fault, if any, is in cause
    return cause;
}

std::string checkselfzb(tconfigcheck& c, const std::string& relative)
{
    std::vector<tzbcollect_node> groups;
    tzbcollectread read;
    (void)readzbcollectfile(c.path(relative), groups, c.notes(), &read); // the fault, if any, is in read
    if (read.fault != treadfault::none)
        return readfaultcause(read.fault, shownname(relative), listfile_maxbytes);
    if (read.dropped > 0)
        return "文件" + shownname(relative) + "中有" + std::to_string(read.dropped) + "行无法读入";
    return {};
}

std::string checklibrary(tconfigcheck& c, const std::string&)
{
    loadssjhgslibrary(c.pub());
    return {};
}

// Every kind's and position count's plans, every kind's schemes: a pack saved at one kind loads
// at any other. A node its own load refuses leaves the file as it is, and is named; a file
// that cannot be read at all is refused.
std::string checkplans(tconfigcheck& c, const std::string& relative)
{
    const tstatefilejudgement j = judgezhglxml(c.pub(), c.path(relative), shownname(relative));
    c.noterefused(j.refused);
    return j.unread;
}

std::string checkpredict(tconfigcheck& c, const std::string& relative)
{
    const tstatefilejudgement j = judgepredictxml(c.pub(), c.path(relative), shownname(relative));
    c.noterefused(j.refused);
    return j.unread;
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
    (void)loadgridlib(c.pub(), c.path(relative), false);
    return {};
}

std::string checkmatrix(tconfigcheck& c, const std::string& relative)
{
    return readjzfile(c.path(relative)) ? std::string() : "矩阵文件有误：" + shownname(relative);
}

std::string checkhnsmatrix(tconfigcheck& c, const std::string& relative)
{
    return hns_readjz(c.path(relative)) ? std::string() : "矩阵文件有误：" + shownname(relative);
}

// What follows the fixed beginning of a name the program makes.
enum class tnamepart : uint8_t {
    none,       // nothing: the whole name is fixed
    number,     // digits: a kind, a slot, a shape's counts
    schemestem, // a scheme file's stem of the 定胆杀号 tables, then the kind's digits
    indicator,  // an indicator's name, then the kind's digits
};

struct tconfigreader {
    std::string_view name;   // as the program spells it, "tdsh/" before that folder's files: the
                             // whole name, or what precedes the variable part
    tnamepart part;
    std::string_view ending; // after the variable part
    std::size_t cap;         // the reader's: a larger file is refused at start
    tcheckfn check;
};

// Every file the program reads under save/ by name or name pattern, for every kind and play
// way, with its reader, cap, line rules and XML depths and counts. The lists of names and
// formulas (play ways, magic formulas, style and order names, scheme lines, common
// combinations) take every line as text at a start, the page parameters every key they do
// not know: past their caps they have no fault to find. Any other file is the user's (saved
// there through a file dialog, or put there by hand): it comes back as the bytes it packed.
constexpr std::array<tconfigreader, 29> configreaders = {{
    {"datainfo.ini", tnamepart::none, "", inifile_maxbytes, checkdatainfo},
    {"control.ini", tnamepart::none, "", inifile_maxbytes, checktext},
    {"lwrset.lwr", tnamepart::none, "", listfile_maxbytes, checklwr},
    {"cpplaywayset.cps", tnamepart::none, "", listfile_maxbytes, checktext},
    {"usinggs.mug", tnamepart::none, "", usinggs_maxbytes, checktext},
    {"hnssort.txt", tnamepart::none, "", listfile_maxbytes, checktext},
    {"tyzsdstyle.txt", tnamepart::none, "", listfile_maxbytes, checktext},
    {"wz_replace.txt", tnamepart::none, "", listfile_maxbytes, checktext},
    {"wz_fq.txt", tnamepart::none, "", listfile_maxbytes, checktext},
    {"cgset.zh", tnamepart::none, "", file_maxbytes, checktext},
    {"property_wh.ini", tnamepart::none, "", inifile_maxbytes, checkproperty},
    {"property_sx.ini", tnamepart::none, "", inifile_maxbytes, checkproperty},
    {"selfzbcollect.zbc", tnamepart::none, "", listfile_maxbytes, checkselfzb},
    {"zhgl_ssjh_gs_library.txt", tnamepart::none, "", listfile_maxbytes, checklibrary},
    {"zhgl_xml_file.xml", tnamepart::none, "", file_maxbytes, checkplans},
    {"alarm_calc.xml", tnamepart::none, "", file_maxbytes, checkalarmcalc},
    {"zbzhxt_", tnamepart::number, ".txt", listfile_maxbytes, checktext},
    {"zbzhfx_", tnamepart::number, ".txt", listfile_maxbytes, checktext},
    {"predict_xml_file_", tnamepart::number, ".xml", file_maxbytes, checkpredict},
    {"alarm_set_p", tnamepart::number, ".ini", inifile_maxbytes, checkalarmset},
    {"vergrid_p", tnamepart::number, ".vg", file_maxbytes, checkvergrid},
    {"mb_tyd", tnamepart::number, ".jz", file_maxbytes, checkmatrix},
    {"inthns", tnamepart::number, ".jz", file_maxbytes, checkhnsmatrix},
    {"dztj", tnamepart::number, ".dz", file_maxbytes, checktext},
    {"fstj", tnamepart::number, ".fs", file_maxbytes, checktext},
    {"tdsh/xtjs_zb.txt", tnamepart::none, "", listfile_maxbytes, checktext},
    {"tdsh/", tnamepart::schemestem, ".txt", file_maxbytes, checktext},
    {"tdsh/杀", tnamepart::indicator, ".txt", file_maxbytes, checktext},
    // A file of the user's: no reader of the program's, the unpacker's own cap.
    {"", tnamepart::none, "", file_maxbytes, nullptr},
}};
const tconfigreader& userfile = configreaders.back();

bool alldigits(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The 定胆杀号 scheme files' stems under save/tdsh/ (the tabs', the big-base styles', the shapes').
bool schemestem(std::string_view stem)
{
    constexpr std::string_view folder = "save/tdsh/";
    const auto is = [stem, folder](const char* path) {
        return path != nullptr && std::string_view(path).substr(folder.size()) == stem;
    };
    return std::any_of(tdsh_tabs.begin(), tdsh_tabs.end(), [&](const ttdshtabinfo& t) { return is(t.stem); }) ||
           std::any_of(ddtj_styles.begin(), ddtj_styles.end(), [&](const tddtjstyle& d) { return is(d.stem); }) ||
           std::any_of(xtjs_shapes.begin(), xtjs_shapes.end(), [&](const txtjsshape& x) { return is(x.stem); });
}

bool namedby(const tconfigreader& r, std::string_view relative)
{
    if (r.name.empty() || !relative.starts_with(r.name) || !relative.ends_with(r.ending) ||
        relative.size() < r.name.size() + r.ending.size())
        return false;
    const std::string_view middle = relative.substr(r.name.size(), relative.size() - r.name.size() - r.ending.size());
    switch (r.part) {
    case tnamepart::none:
        return middle.empty();
    case tnamepart::number:
        return alldigits(middle);
    case tnamepart::schemestem:
    case tnamepart::indicator: {
        const std::size_t digits = middle.find_last_not_of("0123456789") + 1;
        if (digits == 0 || digits == middle.size() || middle.find('/') != std::string_view::npos)
            return false;
        return r.part == tnamepart::indicator || schemestem(middle.substr(0, digits));
    }
    }
    return false;
}

// The program takes a file of any case for its name (files copied from Windows).
const tconfigreader& readerof(const std::string& relative)
{
    const std::string folded = asciilower(relative);
    const auto it = std::find_if(configreaders.begin(), configreaders.end(),
                                 [&folded](const tconfigreader& r) { return namedby(r, folded); });
    return it == configreaders.end() ? userfile : *it;
}

// What the program keeps at relative, whatever its case: a file it reads, or a folder of its
// files ("tdsh").
tsstprogrampath programpathof(const std::string& relative)
{
    if (&readerof(relative) != &userfile)
        return tsstprogrampath::file;
    const std::string folded = asciilower(relative);
    const bool folder = std::any_of(configreaders.begin(), configreaders.end(), [&folded](const tconfigreader& r) {
        const std::size_t slash = r.name.find('/');
        return slash != std::string_view::npos && r.name.substr(0, slash) == folded;
    });
    return folder ? tsstprogrampath::folder : tsstprogrampath::none;
}

// Whether relative is spelled as the program spells its file.
bool ownspelling(const std::string& relative)
{
    return std::any_of(configreaders.begin(), configreaders.end(),
                       [&relative](const tconfigreader& r) { return namedby(r, relative); });
}

// The check's scratch folder: in the temporary folder, else beside save/ (as an unpacking's
// staging folder is) when that one cannot be used. Both failing, openfault_ names each
// folder tried and why.
bool tconfigcheck::open(const std::string& unpacked, int from)
{
    if (scratch_)
        return true;
    if (failed_)
        return false;
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    const int temperror = ec.value();
    if (ec) { // named as the system names it: the folder it could not find
        const char* named = std::getenv("TMPDIR");
        temp = named && *named ? named : "/tmp";
    }
    const std::string patterns[] = {(temp / (std::string(checkprefix) + "XXXXXX")).string(),
                                    tempbeside(pub_.path("save"), checkmarker)};
    for (int at = from; at < 2; ++at) {
        const std::string& pattern = patterns[at];
        const int error = at == 0 && temperror ? temperror : makescratch(pattern, unpacked);
        if (error == 0) {
            place_ = at;
            break;
        }
        // The check cannot run there: the user is told which folder and why, not a file of the pack.
        openfault_ += withcause("无法创建检查用的临时文件夹" + pattern, writefaultcause(error));
    }
    if (folder_.empty()) {
        failed_ = true;
        return false;
    }
    if (from == 0)
        openfault_.clear();
    scratch_ = std::make_unique<tpublic>(folder_, &notes_);
    scratch_->cur_cpindex = pub_.cur_cpindex;
    scratch_->cpstylelist = pub_.cpstylelist;
    scratch_->cp_zcount = pub_.cp_zcount;
    scratch_->cp_fcount = pub_.cp_fcount;
    // The files the check reads are named as the program names them (by the play way's
    // counts on an empty draw table).
    const tshape shape = stateshape(pub_);
    scratch_->zcount = shape.zcount;
    scratch_->fcount = shape.fcount;
    return true;
}

int tconfigcheck::makescratch(const std::string& pattern, const std::string& unpacked)
{
    std::string made = pattern;
    if (!::mkdtemp(made.data()))
        return errno;
    const int fd = ::open(made.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    int error = fd < 0 || ::flock(fd, LOCK_EX) != 0 ? errno : 0;
    std::error_code ec;
    if (error == 0) {
        if (unpacked.empty())
            fs::create_directory(fs::path(made) / "save", ec);
        else
            fs::create_directory_symlink(unpacked, fs::path(made) / "save", ec);
        error = ec.value();
    }
    if (error != 0) {
        fs::remove_all(made, ec); // the link inside goes, never what it leads to
        if (fd >= 0)
            ::close(fd);
        return error;
    }
    folder_ = made;
    lock_ = fd;
    return 0;
}

void tconfigcheck::closescratch()
{
    std::error_code ec;
    if (!folder_.empty())
        fs::remove_all(folder_, ec); // the link to the unpacked folder goes, never what it leads to
    if (lock_ >= 0)
        ::close(lock_);
    folder_.clear();
    lock_ = -1;
    scratch_.reset();
}

bool tconfigcheck::movebeside(int error)
{
    const std::string where = fs::path(folder_).parent_path().string();
    const bool fromtemp = place_ == 0;
    closescratch();
    openfault_ += withcause("无法在文件夹" + where + "中写入检查用的文件", writefaultcause(error));
    failed_ = !fromtemp;
    // The files judged so far keep their verdicts: each is judged alone, so the moved check
    // goes on with the next one.
    return fromtemp && open({}, 1);
}

std::string tconfigcheck::openfault()
{
    return open({}) ? std::string() : openfault_;
}

std::string tconfigcheck::operator()(const std::string& relative, const std::string& file)
{
    const tconfigreader& reader = readerof(relative);
    if (reader.check == nullptr)
        return {}; // the user's: it comes back as it is
    if (file.size() <= relative.size() || !open(file.substr(0, file.size() - relative.size() - 1)))
        return openfault_.empty() ? withcause("无法检查文件" + shownname(relative), "检查用的临时文件夹无法使用") : openfault_;
    std::error_code ec;
    if (const auto size = fs::file_size(file, ec); ec || size > reader.cap)
        return readfaultcause(ec ? treadfault::unreadable : treadfault::toolarge, shownname(relative), reader.cap) + "。";
    notes_.messages.clear();
    std::string why;
    try {
        why = reader.check(*this, relative);
    } catch (const ezizerror& e) {
        why = e.what();
    }
    if (why.empty() && !notes_.messages.empty())
        why = notes_.messages.front();
    if (why.empty())
        return why;
    // The reader names the file in the scratch folder: the user knows it under save/.
    for (std::size_t at; (at = why.find(scratch_->exepath)) != std::string::npos;)
        why.erase(at, scratch_->exepath.size());
    const std::string shown = shownname(relative);
    std::size_t named = why.find(shown);
    if (named == std::string::npos) {
        why = shown + "：" + why;
        named = 0;
    }
    // A reader's message says the fault first, then what it does about it (uses defaults,
    // keeps a backup, leaves the file alone), which a check does not do: the fault alone.
    why = firstsentence(why, named + shown.size());
    if (!why.ends_with("。") && !why.ends_with("！"))
        why += "。";
    return why;
}

std::string tconfigcheck::beforepack(const std::string& relative, const std::string& file)
{
    const tconfigreader& reader = readerof(relative);
    if (reader.check == nullptr)
        return {};
    // The user's file is read once, here: a fault in it is the file's, wherever the check runs.
    std::string bytes;
    if (const int error = readupto(file, reader.cap, bytes); error != 0)
        return withcause(readfaultcause(treadfault::unreadable, shownname(relative), reader.cap),
                         errorcause(error).empty() ? writefaultcause(error) : errorcause(error));
    if (bytes.size() > reader.cap)
        return readfaultcause(treadfault::toolarge, shownname(relative), reader.cap) + "。";
    while (open({}, place_)) {
        const fs::path copy = fs::path(folder_) / "save" / relative;
        std::error_code ec;
        fs::create_directories(copy.parent_path(), ec);
        int error = ec.value();
        if (error == 0 && !savefileatomic(copy.string(), bytes))
            error = savefailure(copy.string()) != 0 ? savefailure(copy.string()) : EIO;
        if (error == 0) {
            std::string why = (*this)(relative, copy.string());
            fs::remove(copy, ec); // the check needs room for one file at a time
            return why;
        }
        if (!movebeside(error))
            break;
    }
    throw ecannotcheck(openfault_);
}

// The rules of a pack that the load takes back whole: its caps, its own check, and the
// program's spelling of its files kept over a user's of another case.
tsstrules packrules(const std::shared_ptr<tconfigcheck>& check)
{
    return {configfilecap,
            [check](const std::string& relative, const std::string& file) { return check->beforepack(relative, file); },
            ownspelling, programpathof};
}

// Why an entry of a sound pack has no place in save/, naming it and what stands in its way.
std::string unplacedmessage(const tsstunpack& unpack)
{
    struct twhy {
        tsstunplacedkind kind;
        const char* text; // after what stands in the way
    };
    static constexpr std::array<twhy, 3> whys = {{
        {tsstunplacedkind::link, "是符号链接，本软件不经过它放置文件"},
        {tsstunplacedkind::file, "是文件，不是文件夹"},
        {tsstunplacedkind::folder, "是文件夹，不能用文件替换"},
    }};
    if (unpack.unplacedkind == tsstunplacedkind::outside)
        return "用户配置中的文件“" + printablename(unpack.unplaced) + "”无法放置：它的路径指向save之外。";
    if (unpack.unplacedkind == tsstunplacedkind::nofile)
        return "用户配置中的文件“" + printablename(unpack.unplaced) + "”无法放置：它的路径不指向任何文件。";
    if (unpack.unplacedkind == tsstunplacedkind::toodeep) {
        // A path a thousand folders deep is named by its start and its name.
        const std::string& p = unpack.unplaced;
        const std::string shown = p.substr(0, p.find('/', p.find('/', p.find('/') + 1) + 1)) + "/…/" +
                                  p.substr(p.rfind('/') + 1);
        return "用户配置中的文件“" + printablename(shown) + "”无法放置：它位于" + std::to_string(unpack.depth) +
               "层文件夹中，最多允许" + std::to_string(sst_maxdepth) + "层。";
    }
    const auto why = std::find_if(whys.begin(), whys.end(), [&unpack](const twhy& w) { return w.kind == unpack.unplacedkind; });
    return "用户配置中的文件" + shownname(printablename(unpack.unplaced)) + "无法放置：" +
           shownname(printablename(unpack.blocker)) + why->text + "。";
}

// The plans and schemes taken as their files are that their own loads refuse, a line each:
// the first ones and the count.
constexpr std::size_t shownlines = 20;
std::string refusednodelines(const std::vector<std::string>& nodes)
{
    std::string text;
    for (std::size_t i = 0; i < std::min(nodes.size(), shownlines); ++i)
        text += nodes[i] + "\n";
    if (nodes.size() > shownlines)
        text += "……共" + std::to_string(nodes.size()) + "处\n";
    return text;
}

// An entry left out for a folder on its path named like a program file: which and why.
std::string leftoutline(const std::string& entry)
{
    std::string file; // the first part of its path that is the program's file
    for (std::size_t at = entry.find('/'); at != std::string::npos && file.empty(); at = entry.find('/', at + 1))
        if (programpathof(entry.substr(0, at)) == tsstprogrampath::file)
            file = entry.substr(0, at);
    return "文件" + shownname(printablename(entry)) + "所在的" + shownname(printablename(file)) + "是本软件的文件名，不能用作文件夹";
}

std::string shownnames(const std::vector<std::string>& relatives)
{
    std::string text;
    for (const std::string& relative : relatives)
        text += (text.empty() ? "" : "、") + shownname(printablename(relative));
    return text;
}

// A pack of which no entry would be written: each reason it has, before 原有配置未改变。
std::string nothingtoloadmessage(const tsstunpack& unpack)
{
    std::vector<std::string> reasons;
    const bool onlyreserved = unpack.leftout.empty() && unpack.dataless == 0;
    if (!unpack.reserved.empty())
        reasons.push_back("用户配置中的" + shownnames(unpack.reserved) + (onlyreserved ? "都" : "") + "使用了本软件保留的名称");
    for (std::size_t i = 0; i < std::min(unpack.leftout.size(), shownlines); ++i)
        reasons.push_back(leftoutline(unpack.leftout[i]));
    if (unpack.leftout.size() > shownlines)
        reasons.push_back("……共" + std::to_string(unpack.leftout.size()) + "个文件");
    if (unpack.dataless > 0)
        reasons.push_back("用户配置中的文件没有数据，可能已损坏");
    if (reasons.empty())
        return "用户配置中没有文件。";
    std::string text;
    for (const std::string& reason : reasons)
        text += (text.empty() ? "" : "；") + reason;
    return text + "，没有可载入的内容。";
}

} // namespace

std::string checkconfigfile(const tpublic& pub, const std::string& relative, const std::string& file)
{
    tconfigcheck check(pub);
    return check(relative, file);
}

std::string heldconfigrefusal(const tpublic& pub)
{
    const std::optional<theldaway> held = heldawayof(pub.path("save"));
    return held ? "原有配置现在在" + held->backup + "，上次载入的配置在" + held->staging + "；请先重新启动本软件。"
                : std::string();
}

std::string heldconfigclosemessage(const tpublic& pub)
{
    const std::optional<theldaway> held = heldawayof(pub.path("save"));
    if (!held)
        return {};
    std::string text = "载入用户配置未能完成，退出时没有把原有配置放回save：";
    text += held->backupproved ? "原有配置在" + held->backup + "，"
                               : held->backup + "已不是载入时移开的原有配置，没有移动它；";
    text += "载入的配置在" + held->staging + "。";
    if (held->rootthere)
        text += "save处现有的不是原有配置，没有改动它。";
    else if (held->backupproved && held->recorded)
        text += "下次启动本软件时会恢复原有配置。";
    else if (held->backupproved)
        text += putbackyourself;
    return text;
}

tuserconfigload loaduserconfig(const tpublic& pub, const std::string& source)
{
    tuserconfigload load;
    // A load whose way back failed holds save/: only the old folder put back lets another in.
    if (isheldaway(pub.path("save")) && !restoreheldaway(pub.path("save"))) {
        load.result = sst_notwritable;
        load.message = failedmsg + heldconfigrefusal(pub) + unchangedmsg;
        return load;
    }
    tsstunpack unpack;
    auto check = std::make_shared<tconfigcheck>(pub);
    load.result = uncompressfolder(pub.path("save"), source, {},
                                   [check](const std::string& relative, const std::string& file) {
                                       return (*check)(relative, file);
                                   },
                                   &unpack, programpathof);
    std::error_code ec;
    if (load.result == sst_refused)
        load.message = failedmsg + unpack.refusal + unchangedmsg;
    else if (load.result == sst_notwritable && unpack.away)
        load.message = failedmsg + writefaultcause(unpack.writeerror) + "。原有配置现在在" + unpack.away->backup +
                       "，载入的配置在" + unpack.away->staging +
                       (unpack.away->recorded ? std::string("；下次启动本软件时会恢复原有配置。") : "。" + std::string(putbackyourself));
    else if (load.result == sst_nothingtoload)
        load.message = failedmsg + nothingtoloadmessage(unpack) + unchangedmsg;
    else if (load.result == sst_notwritable && unpack.writepath && unpack.writeerror == EEXIST &&
             *unpack.writepath == leftover_swapmarker)
        load.message = failedmsg + shownname(*unpack.writepath) + "已存在，这是本软件载入时专用的名称。" + unchangedmsg;
    else if (load.result == sst_notwritable && unpack.writepath) // a file or folder of save/ could not be copied
        load.message = failedmsg +
                       withcause("无法复制" + (unpack.writepath->empty() ? std::string("save") : shownname(printablename(*unpack.writepath))),
                                 writefaultcause(unpack.writeerror)) +
                       unchangedmsg;
    else if (load.result == sst_notwritable && !unpack.stagingfolder.empty())
        load.message = failedmsg +
                       withcause("无法在" + unpack.stagingfolder + "中创建临时文件夹", writefaultcause(unpack.writeerror)) +
                       unchangedmsg;
    else if (load.result == sst_notwritable) // the packed file may well be sound
        load.message = failedmsg + writefaultcause(unpack.writeerror) + "。" + unchangedmsg;
    else if (load.result == sst_unplaceable)
        load.message = failedmsg + unplacedmessage(unpack) + unchangedmsg;
    else if (load.result == sst_inflatestoolarge)
        load.message = failedmsg +
                       (unpack.overentry.empty() ? std::string("用户配置")
                                                 : "用户配置中的文件" + shownname(printablename(unpack.overentry))) +
                       "解压后大于" + std::to_string(unpack.overcap >> 20) + "MB，太大，无法载入。" + unchangedmsg;
    else if (load.result <= 0 && readfaultnow(source, SIZE_MAX) == treadfault::unreadable) // a shut folder, no permission
        load.message = failedmsg + withcause("无法读取文件" + source, readfaultwhy(source, treadfault::unreadable));
    else if (load.result <= 0 && filemissing(source))
        load.message = failedmsg + ("文件" + source) + "不存在。";
    else if (load.result <= 0 && fs::is_directory(source, ec))
        load.message = failedmsg + source + "是文件夹，不是用户配置文件。";
    else if (load.result <= 0)
        load.message = std::string(failedmsg) + "该文件不是用户配置文件，或已损坏。";
    else if (!unpack.backup.empty())
        load.message = "用户配置已载入，原来的配置已原样备份在" + unpack.backup + "。";
    if (load.result > 0 && !check->refusednodes().empty()) {
        std::string lines = refusednodelines(check->refusednodes());
        lines.pop_back();
        load.message += (load.message.empty() ? "用户配置已载入。" : "\n") +
                        std::string("以下计划或方案无法载入，其文件已按原样放入save中：\n") + lines;
    }
    // Names the program keeps for its swap never come in from a pack nor go into the new save/.
    if (load.result > 0 && !unpack.reserved.empty())
        load.message += (load.message.empty() ? "用户配置已载入。" : "\n") + std::string("用户配置中的") +
                        shownnames(unpack.reserved) + "使用了本软件保留的名称，没有载入。";
    if (load.result > 0 && !unpack.reservedold.empty())
        load.message += (load.message.empty() ? "用户配置已载入。" : "\n") + shownnames(unpack.reservedold) +
                        "使用了本软件保留的名称，没有复制到新的save中，仍在备份中。";
    if (load.result > 0 && (!unpack.leftout.empty() || !unpack.datalessnames.empty())) {
        std::vector<std::string> lines;
        for (const std::string& entry : unpack.leftout)
            lines.push_back(leftoutline(entry));
        // An index line with no data unpacks nothing: a load that says only 已载入 would hide it.
        for (const std::string& entry : unpack.datalessnames)
            lines.push_back(shownname(printablename(entry)) + "（没有数据，可能已损坏）");
        std::string text = refusednodelines(lines);
        text.pop_back();
        load.message += (load.message.empty() ? "用户配置已载入。" : "\n") +
                        std::string("以下文件没有载入：\n") + text;
    }
    if (load.result > 0 && !unpack.notcopied.empty())
        load.message += shownnames(unpack.notcopied) + "不是普通文件或文件夹，没有复制到新的save中，仍在备份中。";
    return load;
}

int64_t configfilecap(const std::string& relative)
{
    return static_cast<int64_t>(readerof(relative).cap);
}

std::string unpackableconfigquestion(const tpublic& pub, std::string* notice, std::string* fault,
                                     std::set<std::string>* unreadable)
{
    auto check = std::make_shared<tconfigcheck>(pub);
    std::vector<tsstunfit> unfit;
    try {
        unfit = unpackablefiles(pub.path("save"), {}, packrules(check));
    } catch (const tconfigcheck::ecannotcheck& e) {
        if (fault != nullptr)
            *fault = e.what();
        return {};
    }
    const std::string nodes = refusednodelines(check->refusednodes());
    if (unfit.empty()) {
        if (notice != nullptr && !nodes.empty())
            *notice = "用户配置已保存。以下计划或方案无法载入，其文件已按原样保存，载入这份配置后仍无法载入：\n" +
                      nodes.substr(0, nodes.size() - 1);
        return {};
    }
    struct twhy {
        tsstunfitkind kind;
        const char* text;  // after the file's name
        const char* after; // after the other file or folder it names; null when it names none
    };
    static constexpr std::array<twhy, 5> whys = {{
        {tsstunfitkind::name, "的名称中有“|”、“\\”、“:”或控制字符", nullptr},
        {tsstunfitkind::gbk, "的名称中有GBK编码无法表示的字符", nullptr},
        {tsstunfitkind::samename, "与", "只有字母大小写不同"},
        {tsstunfitkind::programfile, "所在的", "是本软件的文件名，不能用作文件夹"},
        {tsstunfitkind::programfolder, "的名称是本软件的文件夹名，不能用作文件", nullptr},
    }};
    // A box of thousands of lines helps no one: the first ones and the count.
    std::string text = "以下文件无法原样保存到用户配置中，载入时不能恢复：\n";
    for (std::size_t i = 0; i < std::min(unfit.size(), shownlines); ++i) {
        const tsstunfit& f = unfit[i];
        const std::string shown = shownname(printablename(f.relative));
        if (f.kind == tsstunfitkind::reserved) {
            text += shown + "使用了本软件保留的名称";
        } else if (f.kind == tsstunfitkind::link) {
            text += shown + "是符号链接，不会保存到用户配置中";
        } else if (f.kind == tsstunfitkind::special) {
            text += shown + "不是普通文件，不会保存到用户配置中";
        } else if (f.kind == tsstunfitkind::toolarge) {
            text += readfaultcause(treadfault::toolarge, shown, static_cast<std::size_t>(f.cap));
        } else if (f.kind == tsstunfitkind::unreadable) {
            const std::string cause = errorcause(f.error);
            text += (f.folder ? "文件夹" : "") + shown + "无法读取（" +
                    (cause.empty() ? readfaultwhy(pub.path("save/" + f.relative), treadfault::unreadable) : cause) +
                    (f.folder ? "），其中的文件不会保存到用户配置中" : "），不会保存到用户配置中");
        } else if (f.kind == tsstunfitkind::refused) {
            text += f.why.ends_with("。") ? f.why.substr(0, f.why.size() - std::string_view("。").size()) : f.why;
        } else {
            const auto why = std::find_if(whys.begin(), whys.end(), [&f](const twhy& w) { return w.kind == f.kind; });
            text += "文件" + shown + why->text;
            if (why->after != nullptr)
                text += shownname(printablename(f.other)) + why->after;
        }
        text += "\n";
    }
    if (unreadable != nullptr)
        for (const tsstunfit& f : unfit)
            if (f.kind == tsstunfitkind::unreadable)
                unreadable->insert(f.relative);
    if (unfit.size() > shownlines)
        text += "……共" + std::to_string(unfit.size()) + "个文件\n";
    if (!nodes.empty())
        text += "以下计划或方案无法载入，其文件将按原样保存，载入这份配置后仍无法载入：\n" + nodes;
    return text + "是否不含这些文件，保存其余的用户配置？";
}

std::string configcheckfault(const tpublic& pub)
{
    tconfigcheck check(pub);
    return check.openfault();
}

int32_t saveuserconfig(const tpublic& pub, const std::string& target, tsstpack* pack, std::string* fault,
                       const std::set<std::string>& leaveout)
{
    try {
        tsstrules rules = packrules(std::make_shared<tconfigcheck>(pub));
        rules.leaveout = leaveout;
        return compressfolder(pub.path("save"), target, {}, rules, pack);
    } catch (const tconfigcheck::ecannotcheck& e) { // thrown before the target is touched
        if (fault != nullptr)
            *fault = e.what();
        return sst_notwritten;
    }
}

std::string configunreadmessage(const tsstpack& pack)
{
    const std::string what = pack.folder ? "文件夹" + (pack.unread.empty() ? std::string("save") : shownname(pack.unread))
                                         : "文件" + shownname(pack.unread);
    const std::string text = "用户配置保存失败：" + what + "无法读取";
    const std::string cause = errorcause(pack.unreaderror);
    return cause.empty() ? text + "。" : withcause(text, cause);
}

std::string configtoolargemessage()
{
    const tsstlimits limits;
    return "用户配置保存失败：save中的文件合计超过" + std::to_string(limits.total >> 20) + "MB、多于" +
           std::to_string(limits.files) + "个，或打包后大于" + std::to_string(limits.packed >> 20) +
           "MB，这样的用户配置无法载入。";
}

namespace {

// A folder that may hold the configuration in force before a load, left where it stands.
std::string formerkept(const tsstrecovery& recovery)
{
    if (recovery.former.empty())
        return {};
    return recovery.formerproved ? "载入前的配置在" + recovery.former + "，已保留。"
                                 : "载入前的配置可能在" + recovery.former + "，但无法确认它是载入时移开的文件夹，已保留，请自行查看。";
}

} // namespace

namespace {

// Where a hold's record left each configuration, when the start moved nothing.
std::string heldnamedmessage(const tsstrecovery& recovery)
{
    std::string text = "上次载入用户配置未能恢复原有配置，save文件夹不在了，没有移动任何文件夹：";
    if (recovery.former.empty())
        text += "载入前的配置已不在" + recovery.backup;
    else if (recovery.formerproved)
        text += "载入前的配置在" + recovery.former + "，未能放回save";
    else
        text += "载入前的配置可能在" + recovery.former + "，但无法确认它是载入时移开的文件夹";
    text += (recovery.loadedthere ? "；载入的配置在" : "；载入的配置已不在") + recovery.loaded + "。";
    return text + "本次使用新建的空配置；如要恢复原有配置，请退出本软件后自行将它改名为save。";
}

} // namespace

std::string swaprecoverymessage(const tsstrecovery& recovery)
{
    // A way back that failed was said at that load: the start says that, not that it stopped.
    const std::string last = recovery.held ? "上次载入用户配置未能恢复原有配置，" : "上次载入用户配置时程序中断，";
    const std::string marker = "发现上次载入用户配置留下的标记" + recovery.marker;
    std::string text;
    switch (recovery.kind) {
    case tsstrecovery::frombackup:
        text = last + "save文件夹不在了：已将载入前的配置从" + recovery.folder + "恢复为save。";
        break;
    case tsstrecovery::fromstaging:
        text = last + "save文件夹不在了：已将载入的配置从" + recovery.folder + "放到save。" + formerkept(recovery);
        break;
    case tsstrecovery::heldback:
        text = "上次载入用户配置未能完成，之后放在save处的不是载入前的配置，已改名为" + recovery.target +
               "保留；已将载入前的配置从" + recovery.folder + "恢复为save，载入的配置在" + recovery.loaded + "。";
        break;
    case tsstrecovery::heldaside:
        text = "上次载入用户配置未能完成，" +
               (recovery.linkto.empty() ? std::string("save") : "save是符号链接，指向" + recovery.linkto + "，") +
               "不是载入前的配置，没有移动它：" +
               (recovery.former.empty() ? "载入前的配置已不在" + recovery.backup + "。" : formerkept(recovery)) +
               "载入的配置在" + recovery.loaded + "。";
        break;
    case tsstrecovery::heldnamed:
        text = heldnamedmessage(recovery);
        break;
    case tsstrecovery::backupkept:
        text = last + "配置已载入，原来的配置已原样备份在" + recovery.folder + "。";
        break;
    case tsstrecovery::unsure:
        text = marker + "，但无法确认它是本软件所写，没有按它移动任何文件夹" +
               (recovery.folder.empty() ? std::string("。") : "；它所指的" + recovery.folder + "已保留，请自行查看。");
        break;
    case tsstrecovery::markergone:
        text = marker + "，但无法确认它是本软件所写，没有按它移动任何文件夹；它所指的文件夹不存在，已删除该标记。";
        break;
    case tsstrecovery::markernames:
        text = marker + "，但其中没有本软件所用的文件夹名，没有按它移动任何文件夹，已删除该标记。";
        break;
    case tsstrecovery::markerunread: {
        const std::string cause = errorcause(recovery.error);
        text = marker + "，但无法读取它" + (cause.empty() ? std::string() : "（" + cause + "）") +
               "，没有按它移动任何文件夹，已保留。";
        break;
    }
    case tsstrecovery::besidelink:
        text = "上次载入用户配置时程序中断，save是符号链接，它指向的" + recovery.target + "不在了：" +
               (recovery.backup.empty() ? std::string() : "载入前的配置在" + recovery.backup + "，") + "载入的配置在" +
               recovery.folder + "。";
        break;
    case tsstrecovery::none:
        break;
    }
    const auto add = [&text](const std::string& line) { text += (text.empty() ? "" : "\n") + line; };
    if (!recovery.recordunproved.empty())
        add("发现上次载入用户配置留下的记录" + recovery.recordunproved +
            "，但无法确认它是本软件为这个文件夹所写，没有按它移动任何文件夹，已删除该记录。");
    if (!recovery.newestbackup.empty())
        add("save文件夹不在了，本次使用新建的空配置；最近的备份是" + recovery.newestbackup +
            (recovery.others > 0 ? "，另有" + std::to_string(recovery.others) + "个save.bak备份" : std::string()) +
            "。如要使用备份，请退出本软件后将它改名为save。");
    return text;
}

std::string swapstartmessage(const tsstrecovery& recovery, const tswapcleaning& cleaning)
{
    std::string text = recovery.kind == tsstrecovery::unsure && cleaning.markerremoved ? std::string()
                                                                                       : swaprecoverymessage(recovery);
    const auto add = [&text](const std::string& line) { text += (text.empty() ? "" : "\n") + line; };
    // The close named it as where the loaded configuration is; it held only the pack's files.
    if (recovery.held)
        for (const std::string& folder : cleaning.removedfolders)
            add("载入的配置所在的文件夹" + folder + "中只有载入的用户配置文件，已删除。");
    for (const auto& [folder, kept] : cleaning.kept)
        add("上次载入用户配置中断时留下的文件夹" + folder + "已改名为" + kept + "保留。");
    return text;
}

int removecheckleftovers(const std::string& programfolder)
{
    std::error_code ec;
    const fs::path temp = fs::temp_directory_path(ec);
    // Checks' folders in the temporary folder, and those made beside save/ when it was unusable.
    const std::string besidesave = "." + std::string(leftover_unpackfolder) + std::string(checkmarker);
    int removed = ec ? 0 : removelockedleftovers(temp, checkprefix);
    return removed + removelockedleftovers(fs::path(programfolder), besidesave);
}
