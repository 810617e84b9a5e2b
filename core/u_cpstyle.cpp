#include "u_cpstyle.h"

#include "u_text.h"

#include "u_codec.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_namecheck.h"
#include "u_savefault.h"

#include <charconv>
#include <cstring>
#include <optional>

namespace {

// Byte offsets inside one record of the kind table.
constexpr int at_defcp = 0;
constexpr int at_name = 1;
constexpr int at_numbers = 52; // zhgs, zh_from, zh_to, fhgs, spec_from, spec_to, hasspec, ltorsz
constexpr int at_zhlabel = 60;
constexpr int at_speclabel = 111;

std::string numstr(int n)
{
    return std::to_string(n);
}

void puttext(std::string& rec, int at, const std::string& utf8)
{
    const std::string gbk = gbkcutbytes(utf8togbk(utf8), cpstyle_textsize);
    rec[at] = static_cast<char>(gbk.size());
    std::memcpy(rec.data() + at + 1, gbk.data(), gbk.size());
}

std::optional<std::string> gettext(std::string_view rec, int at)
{
    const auto len = static_cast<uint8_t>(rec[at]);
    if (len > cpstyle_textsize)
        return std::nullopt;
    return gbktoutf8(rec.substr(at + 1, len));
}

struct tlabelrule {
    std::string_view name;
    std::string_view zh;
    std::string_view spec;
};

constexpr tlabelrule labelbyname[] = {
    {"双色球", "红号", "蓝号"},
    {"超级大乐透", "主号", "副号"},
    {"香港六合彩", "主号", "特码"},
};

// A box of the kind dialog as a byte, the way the dialog reads it.
struct tbytebox {
    std::string_view caption;
    const std::string tcpstyletexts::*text;
    uint8_t tcpstyle::*field;
};

// Empty when the box holds a number 0..255, else the message for it: the conversion message
// (notnumber set) for a text that is no whole number, the range refusal for one outside 0..255.
std::string readbyte(const tbytebox& box, const tcpstyletexts& texts, tcpstyle& cp, bool& notnumber)
{
    const std::string t = trim(texts.*box.text);
    const std::optional<int32_t> v = textint(t);
    if (!v) {
        notnumber = true;
        return notintmsg(t);
    }
    if (*v < 0 || *v > 255)
        return "“" + std::string(box.caption) + "”必须在0到255之间";
    cp.*box.field = static_cast<uint8_t>(*v);
    return {};
}

bool writecpstyles(tpublic& pub, uint8_t defcpindex)
{
    std::string bytes;
    bytes.reserve(cpstyle_filesize);
    for (const tcpstyle& cp : pub.cpstylelist)
        bytes += encodecpstyle(cp, defcpindex);
    const std::string file = pub.path(cpstyle_file);
    (void)makefolders(file.substr(0, file.find_last_of('/') + 1)); // the save below names the failure
    if (savefileatomic(file, bytes))
        return true;
    // Refused at the start's read: only the next start reads it, whatever stands there now.
    if (const std::string refused = refusedfilemessage(file, cpstyle_file); !refused.empty()) {
        pub.notifier->showmessage(refused + "彩种设置未保存。重新启动本软件后会读入该文件。");
        return false;
    }
    // A file that is there but cannot be read (a folder, a pipe, a link to a device) is named
    // as such: "cannot write" would send the user looking for a permission problem.
    const std::string why = readfaultmessage(readfaultnow(file, listfile_maxbytes), file, cpstyle_file,
                                             listfile_maxbytes);
    pub.notifier->showmessage(
        why.empty() ? withsavefaultcause("无法写入彩种文件" + std::string(cpstyle_file) + "，彩种设置未保存。", file)
                    : why + "彩种设置未保存。");
    return false;
}

} // namespace

tcpstyle defaultcpstyle(int n)
{
    tcpstyle cp;
    cp.cpname = "自定义彩种" + numstr(n);
    cp.zhgs = 6;
    cp.zh_from = 1;
    cp.zh_to = 33;
    cp.fhgs = 1;
    cp.spec_from = 1;
    cp.spec_to = 16;
    cp.hasspec = 1;
    cp.ltorsz = 1;
    return cp;
}

std::string cpstyleerror(const tcpstyle& cp)
{
    if (cp.zhgs == 0)
        return "主号个数为0";
    if (cp.hasspec > 1)
        return "“是否有特别号码”的值" + numstr(cp.hasspec) + "无效";
    const int total = cp.zhgs + (cp.hasspec == 1 ? cp.fhgs : 0);
    if (total > cpstyle_maxnumbers)
        return "号码个数合计" + numstr(total) + "，超过" + numstr(cpstyle_maxnumbers) + "个";
    if (cp.zh_from > cp.zh_to)
        return "主号取值范围" + numstr(cp.zh_from) + "大于" + numstr(cp.zh_to);
    if (cp.hasspec == 1 && cp.spec_from > cp.spec_to)
        return "特别号取值范围" + numstr(cp.spec_from) + "大于" + numstr(cp.spec_to);
    return {};
}

std::string encodecpstyle(const tcpstyle& cp, uint8_t defcpindex)
{
    std::string rec(cpstyle_recsize, '\0');
    rec[at_defcp] = static_cast<char>(defcpindex);
    puttext(rec, at_name, cp.cpname);
    const uint8_t numbers[] = {cp.zhgs, cp.zh_from, cp.zh_to, cp.fhgs,
                               cp.spec_from, cp.spec_to, cp.hasspec, cp.ltorsz};
    std::memcpy(rec.data() + at_numbers, numbers, sizeof numbers);
    puttext(rec, at_zhlabel, cp.zh_label);
    puttext(rec, at_speclabel, cp.spec_label);
    return rec;
}

std::string decodecpstyle(std::string_view rec, tcpstyle& cp)
{
    if (rec.size() < static_cast<std::size_t>(cpstyle_recsize))
        return "记录不完整";
    const auto name = gettext(rec, at_name);
    const auto zhlabel = gettext(rec, at_zhlabel);
    const auto speclabel = gettext(rec, at_speclabel);
    if (!name)
        return "名称长度超过" + numstr(cpstyle_textsize) + "字节";
    if (!zhlabel || !speclabel)
        return "号码名称长度超过" + numstr(cpstyle_textsize) + "字节";
    tcpstyle read;
    read.cpname = *name;
    uint8_t numbers[8];
    std::memcpy(numbers, rec.data() + at_numbers, sizeof numbers);
    read.zhgs = numbers[0];
    read.zh_from = numbers[1];
    read.zh_to = numbers[2];
    read.fhgs = numbers[3];
    read.spec_from = numbers[4];
    read.spec_to = numbers[5];
    read.hasspec = numbers[6];
    read.ltorsz = numbers[7];
    read.zh_label = *zhlabel;
    read.spec_label = *speclabel;
    std::string why = cpstyleerror(read);
    if (why.empty())
        cp = std::move(read);
    return why;
}

bool loadcpstyles(tpublic& pub)
{
    for (int n = 0; n < cp_kindcount; ++n)
        pub.cpstylelist[n] = defaultcpstyle(n);
    const std::string file = pub.path(cpstyle_file);
    tfileread read = readfilecapped(file, listfile_maxbytes);
    if (read.fault == treadfault::missing) {
        if (!writecpstyles(pub, 0)) // reported there; the defaults stay in use
            return false;
        read = readfilecapped(file, listfile_maxbytes);
    }
    if (!read.ok()) {
        const std::string why = readfaultmessage(read.fault, file, cpstyle_file, listfile_maxbytes);
        pub.notifier->showmessage((why.empty() ? withcause("无法读取彩种文件" + std::string(cpstyle_file), readfaultwhy(file, read.fault)) : why) +
                                  "本次使用默认的彩种设置。");
        return false;
    }
    const std::string* bytes = &read.bytes;
    std::string report;
    const int whole = static_cast<int>(std::min<std::size_t>(bytes->size() / cpstyle_recsize, cp_kindcount));
    for (int n = 0; n < whole; ++n) {
        const std::string why = decodecpstyle(std::string_view(*bytes).substr(n * cpstyle_recsize, cpstyle_recsize),
                                              pub.cpstylelist[n]);
        if (!why.empty())
            report += "彩种" + numstr(n) + "的设置无效（" + why + "），已改用默认设置。\n";
    }
    if (whole < cp_kindcount)
        report += "文件不完整：只有" + numstr(whole) + "个完整的彩种记录，其余彩种使用默认设置。\n";
    if (report.empty())
        return true;
    report.pop_back();
    pub.notifier->showmessage("彩种文件" + std::string(cpstyle_file) + "有误：\n" + report);
    return false;
}

bool savecpstyles(tpublic& pub)
{
    return writecpstyles(pub, pub.defcpindex);
}

uint8_t startcpindex(const tcpdatainfo& info)
{
    return info.b_cur_cpindex < cp_kindcount ? info.b_cur_cpindex : 0;
}

void setcplabels(tpublic& pub)
{
    tcpstyle& cp = pub.curcp();
    for (const tlabelrule& rule : labelbyname) {
        if (cp.cpname == rule.name) {
            cp.zh_label = rule.zh;
            cp.spec_label = rule.spec;
            return;
        }
    }
    if (cp.cpname.find("ziZIz") != std::string::npos) {
        cp.zh_label = cp.spec_label = "奖号";
        return;
    }
    cp.zh_label = cp.ltorsz == 1 ? "主号" : "位";
    cp.spec_label = "特别号";
}

void setcurcpvalues(tpublic& pub)
{
    const tcpstyle& cp = pub.curcp();
    pub.cp_zcount = cp.zhgs;
    pub.cp_fcount = cp.hasspec == 1 ? cp.fhgs : 0;
    pub.zmin = cp.zh_from;
    pub.zmax = cp.zh_to;
    pub.fmin = cp.spec_from;
    pub.fmax = cp.spec_to;
    pub.hasf = cp.hasspec == 1;
}

tcpstyletexts cpstyletexts(const tcpstyle& cp)
{
    tcpstyletexts t;
    t.cpmm = cp.cpname;
    t.zhgs = numstr(cp.zhgs);
    t.fhgs = numstr(cp.fhgs);
    t.zh_from = numstr(cp.zh_from);
    t.zh_to = numstr(cp.zh_to);
    t.spec_from = numstr(cp.spec_from);
    t.spec_to = numstr(cp.spec_to);
    t.hasspec = cp.hasspec != 0;
    t.ltorsz = cp.ltorsz == 1 ? cpstyle_lt : cpstyle_sz;
    return t;
}

bool applycpstyletexts(tpublic& pub, int n, const tcpstyletexts& texts)
{
    static constexpr tbytebox counts[] = {
        {"主号个数", &tcpstyletexts::zhgs, &tcpstyle::zhgs},
        {"特别号个数", &tcpstyletexts::fhgs, &tcpstyle::fhgs},
    };
    static constexpr tbytebox ranges[] = {
        {"主号取值范围起点", &tcpstyletexts::zh_from, &tcpstyle::zh_from},
        {"主号取值范围终点", &tcpstyletexts::zh_to, &tcpstyle::zh_to},
        {"特别号取值范围起点", &tcpstyletexts::spec_from, &tcpstyle::spec_from},
        {"特别号取值范围终点", &tcpstyletexts::spec_to, &tcpstyle::spec_to},
    };
    if (n < 0 || n >= cp_kindcount)
        return false;
    if (!namefits(*pub.notifier, texts.cpmm, tnamefile::textfield, "彩种名称"))
        return false;
    // Taken into a copy in the dialog's order, so that a bad box leaves the kind as it was.
    tcpstyle cp = pub.cpstylelist[n];
    std::string why;
    bool notnumber = false;
    for (const tbytebox& box : counts)
        if (why.empty())
            why = readbyte(box, texts, cp, notnumber);
    if (why.empty()) {
        cp.cpname = texts.cpmm;
        cp.hasspec = texts.hasspec ? 1 : 0;
        if (!texts.hasspec)
            cp.fhgs = 0;
    }
    for (const tbytebox& box : ranges)
        if (why.empty())
            why = readbyte(box, texts, cp, notnumber);
    if (why.empty()) {
        cp.ltorsz = texts.ltorsz == cpstyle_lt ? 1 : 0;
        why = cpstyleerror(cp);
    }
    if (!why.empty()) {
        // A text that is no number gets the conversion message as it stands.
        pub.notifier->showmessage(notnumber ? why : "彩种设置未修改：" + why + "。");
        return false;
    }
    pub.cpstylelist[n] = std::move(cp);
    if (texts.run)
        pub.defcpindex = static_cast<uint8_t>(n);
    return savecpstyles(pub);
}
