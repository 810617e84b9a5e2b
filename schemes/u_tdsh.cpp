#include "u_tdsh.h"

#include "u_codec.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_public.h"
#include "u_refusedsaves.h"
#include "u_savefault.h"

#include <filesystem>
#include <random>

const std::array<ttdshtabinfo, tdsh_tabcount> tdsh_tabs = {{
    {"ts_hmsh", "不定位杀号", "hmsh", "cb_hmsh_shgs", "Button2", 60, "save/tdsh/hmsh", "ref(z_hw,1)", 5},
    {"ts_lmsh", "蓝码杀号", "lmsh", "cb_lmsh_shgs", "Button5", 60, "save/tdsh/lmsh", "ref(z_hw,1)", 10},
    {"ts_hmtd", "不定位定胆", "hmtd", "cb_hmtd_tdgs", "Button8", 15, "save/tdsh/hmtd", "ref(z_hw,1)", 5},
    {"ts_fqtd", "副区定胆", "fqtd", "cb_fqtd_tdgs", "Button4", 10, "save/tdsh/fqtd", "ref(z_hw,1)", 2},
    {"ts_hmsw", "红码杀尾", "hmsw", "cb_hmsw_shgs", "Button6", 30, "save/tdsh/hmsw", "ref(z_hw,1)", 5},
    {"ts_ddtj", "大底推荐", "ddtj", "cb_ddtj_ddgs", "Button7", 1000, nullptr, "ref(z_hw,1)+1", 50},
    {"ts_xtjs", "形态及常用指标荐杀", "xtjs", "cb_xtjs_shgs", "Button9", 100, nullptr, nullptr, 5},
    {"ts_selfsh", "自定义杀", "selfsh", "cb_selfsh_shgs", "Button11", 100, nullptr, nullptr, 5},
}};

const std::array<tddtjstyle, 4> ddtj_styles = {{
    {"单选", "save/tdsh/ddtj_dx", 1000},
    {"组六", "save/tdsh/ddtj_z6", 120},
    {"组三", "save/tdsh/ddtj_z3", 90},
    {"组选", "save/tdsh/ddtj_zx", 220},
}};

namespace {

constexpr int32_t period_draws = 50;
constexpr int32_t randweight_max = 99;

std::size_t slot(int32_t capacity, int32_t fa, int32_t j)
{
    if (fa < 1 || fa > tdsh_schemes || j < 1 || j > capacity)
        throw erangeerror();
    return static_cast<std::size_t>(fa - 1) * static_cast<std::size_t>(capacity) + static_cast<std::size_t>(j - 1);
}

} // namespace

std::string& tfaarray::line(int32_t fa, int32_t j)
{
    return lines_[slot(capacity_, fa, j)];
}

const std::string& tfaarray::line(int32_t fa, int32_t j) const
{
    return lines_[slot(capacity_, fa, j)];
}

std::vector<std::string> tfaarray::filelines(int32_t perscheme) const
{
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(perscheme) * tdsh_schemes);
    for (int32_t fa = 1; fa <= tdsh_schemes; ++fa)
        for (int32_t j = 1; j <= perscheme; ++j)
            out.push_back(line(fa, j));
    return out;
}

void tfaarray::setfilelines(const std::vector<std::string>& lines, int32_t perscheme)
{
    std::size_t i = 0;
    for (int32_t fa = 1; fa <= tdsh_schemes; ++fa)
        for (int32_t j = 1; j <= perscheme; ++j, ++i)
            line(fa, j) = i < lines.size() ? lines[i] : std::string();
}

bool savetdshlines(const std::string& path, const std::vector<std::string>& lines)
{
    (void)makefolders(std::filesystem::path(path).parent_path().string()); // the save below names the failure
    return savetextlines(path, lines);
}

uint64_t tdshfilebytes(const std::vector<std::string>& lines)
{
    uint64_t bytes = 0;
    for (const std::string& line : lines)
        bytes += gbklength(line) + 2;
    return bytes;
}

bool tdshfilefits(uint64_t bytes)
{
    return bytes <= file_maxbytes;
}

std::string tdshtoolarge(int32_t fa, int32_t j, const std::string& path)
{
    return "方案" + std::to_string(fa) + "第" + std::to_string(j) + "行的公式未保存：文件" + path + "将大于" +
           std::to_string(file_maxbytes >> 20) + "MB，以后无法读取。";
}

std::string randgstext(const std::array<int32_t, 7>& r, int32_t from, int32_t to)
{
    std::string text = "(";
    for (int i = 1; i <= 6; ++i)
        text += "(" + std::to_string(r[static_cast<std::size_t>(i - 1)]) + "*ref(z_hw," + std::to_string(i) + "))+";
    return text + std::to_string(r[6]) + ")%" + std::to_string(int64_t{to} - from + 1) + "+" + std::to_string(from);
}

ttdshtabview tdshtabview(const tpublic& pub)
{
    const tcpstyle& cp = pub.cpstylelist[pub.cur_cpindex];
    const bool lotto = cp.ltorsz == 1;
    ttdshtabview v;
    for (std::size_t i = 0; i < tdsh_tabs.size(); ++i) {
        v.visible[i] = true;
        v.captions[i] = tdsh_tabs[i].caption;
    }
    auto set = [&v](ttdshtab t, bool visible, std::string caption) {
        v.visible[static_cast<std::size_t>(t)] = visible;
        v.captions[static_cast<std::size_t>(t)] = std::move(caption);
    };
    set(ttdshtab::hmsh, true, cp.zh_label + "杀号");
    set(ttdshtab::hmtd, true, cp.zh_label + "定胆");
    set(ttdshtab::lmsh, pub.fcount >= 1, cp.spec_label + "杀号");
    set(ttdshtab::fqtd, pub.fcount >= 2, cp.spec_label + "定胆");
    // Tail kills exist for the two-digit numbers of lotto kinds only.
    set(ttdshtab::hmsw, lotto, cp.zh_label + "杀尾");
    set(ttdshtab::ddtj, !lotto, tabinfo(ttdshtab::ddtj).caption);
    return v;
}

int32_t periodindex(int32_t itemcount)
{
    return std::max(0, itemcount - period_draws);
}

ttdsh::ttdsh(tpublic& p) : pub(p)
{
    buildzxtables(pub.zxtables);
}

tfaarray& ttdsh::fa(ttdshtab t)
{
    static constexpr tfaarray ttdsh::*arrays[] = {&ttdsh::fa_hmsh, &ttdsh::fa_lmsh, &ttdsh::fa_hmtd,
                                                  &ttdsh::fa_fqtd, &ttdsh::fa_hmsw, &ttdsh::fa_ddtj,
                                                  &ttdsh::fa_xtjs, &ttdsh::fa_selfsh};
    return this->*arrays[static_cast<std::size_t>(t)];
}

int32_t ttdsh::filecapacity(ttdshtab t) const
{
    if (t == ttdshtab::ddtj)
        return ddtj_styles[static_cast<std::size_t>(std::clamp(ddtjstyle, 0, 3))].lines;
    return tabinfo(t).capacity;
}

std::string ttdsh::filename(ttdshtab t)
{
    const std::string kind = std::to_string(pub.cur_cpindex) + ".txt";
    switch (t) {
    case ttdshtab::ddtj:
        return pub.path(ddtj_styles[static_cast<std::size_t>(std::clamp(ddtjstyle, 0, 3))].stem + kind);
    case ttdshtab::xtjs: {
        txtjskind k;
        return getxtjskind(pub, xtjschoice, xtjszb, k) ? k.file : std::string();
    }
    case ttdshtab::selfsh:
        return {};
    default:
        return pub.path(tabinfo(t).stem + kind);
    }
}

bool tdshpathmissing(const std::string& path)
{
    return filemissing(path);
}

namespace {

// Why a scheme file is not read: what is at the path when it is no file (a folder, a pipe),
// else the reader's fault.
std::string unreadablemessage(const std::string& path, treadfault fault)
{
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec))
        fault = treadfault::notregular;
    return "方案" + readfaultmessage(fault, path, path, file_maxbytes, true);
}

} // namespace

bool ttdsh::loadfile(const std::string& path, tfaarray& a, int32_t perscheme, const std::function<std::string()>& line)
{
    if (tdshpathmissing(path)) {
        std::vector<std::string> lines(static_cast<std::size_t>(perscheme) * tdsh_schemes);
        for (std::string& l : lines)
            l = line();
        if (!savetdshlines(path, lines)) {
            pub.notifier->showmessage(savefaultmessage(path, path));
            return false;
        }
    }
    treadfault fault = treadfault::none;
    const auto lines = readtextlines(path, file_maxbytes, fault);
    if (fault != treadfault::none) {
        pub.notifier->showmessage(unreadable_[path] = unreadablemessage(path, fault));
        return false;
    }
    unreadable_.erase(path);
    loadedwhole(path); // read whole into the schemes: what a save writes comes from it
    a.setfilelines(lines, perscheme);
    return true;
}

bool ttdsh::loadtab(ttdshtab t)
{
    const std::string line = tabinfo(t).defaultline;
    return loadfile(filename(t), fa(t), tabinfo(t).capacity, [&line] { return line; });
}

bool ttdsh::loadallfa()
{
    // A file that cannot be read is reported and its array keeps what it held; the other
    // tabs load all the same.
    for (ttdshtab t : {ttdshtab::hmsh, ttdshtab::hmsw, ttdshtab::lmsh, ttdshtab::hmtd, ttdshtab::fqtd})
        (void)loadtab(t);
    (void)loadddtjfa();
    return loadxtjsfa();
}

bool ttdsh::loadddtjfa()
{
    const std::string line = tabinfo(ttdshtab::ddtj).defaultline;
    return loadfile(filename(ttdshtab::ddtj), fa_ddtj, filecapacity(ttdshtab::ddtj), [&line] { return line; });
}

bool ttdsh::loadxtjsfa()
{
    txtjskind k;
    if (!getxtjskind(pub, xtjschoice, xtjszb, k))
        return false;
    return loadfile(k.file, fa_xtjs, fa_xtjs.capacity(), [&] { return makerandgs(k.min, k.max); });
}

bool ttdsh::saveline(ttdshtab t, int32_t fa_, int32_t j, const std::string& text)
{
    const std::string path = filename(t);
    if (path.empty())
        return false;
    tfaarray& a = fa(t);
    std::string old = std::move(a.line(fa_, j));
    a.line(fa_, j) = text;
    std::vector<std::string> lines = a.filelines(filecapacity(t));
    if (!tdshfilefits(tdshfilebytes(lines))) {
        a.line(fa_, j) = std::move(old);
        pub.notifier->showmessage(tdshtoolarge(fa_, j, path));
        return false;
    }
    if (const auto refused = unreadable_.find(path); refused != unreadable_.end()) {
        pub.notifier->showmessage(refused->second);
        return false;
    }
    if (!savetdshlines(path, lines)) {
        pub.notifier->showmessage(savefaultmessage(path, path));
        return false;
    }
    return true;
}

std::string ttdsh::makerandgs(int32_t from, int32_t to)
{
    std::uniform_int_distribution<int32_t> weight(0, randweight_max);
    std::array<int32_t, 7> r{};
    for (int32_t& w : r)
        w = weight(pub.randomgen);
    return randgstext(r, from, to);
}
