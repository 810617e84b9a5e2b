#include "u_selfsh.h"

#include "u_btree_node.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_notifier.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_selfcond.h"
#include "u_tdsh.h"
#include "u_text.h"
#include "u_textrange.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool compiles(tpublic& pub, const std::string& code)
{
    try {
        return pub.mycompiler.compile(code) != nullptr;
    } catch (const ezizerror&) {
        return false;
    }
}

} // namespace

std::string selfshdefaultgs(int32_t from, int32_t to, const std::string& fromtext)
{
    return "ref(z_hz,1)%" + std::to_string(std::llabs(int64_t{to} - from) + 1) + "+" +
           (fromtext.empty() ? std::to_string(from) : fromtext);
}

std::string selfshrangeerror(int32_t from, int32_t to)
{
    if (std::llabs(int64_t{to} - from) + 1 <= cond_maxvalues)
        return {};
    return "取值范围" + std::to_string(from) + "～" + std::to_string(to) + "超过" + std::to_string(cond_maxvalues) +
           "个值";
}

namespace {

std::vector<std::string> scslines(const std::string& code, const std::string& name, const std::string& fromtext,
                                  const std::string& totext, const ttdsh& t)
{
    std::vector<std::string> lines{code, name, fromtext, totext};
    const std::vector<std::string> formulas = t.fa_selfsh.filelines(t.fa_selfsh.capacity());
    lines.insert(lines.end(), formulas.begin(), formulas.end());
    return lines;
}

// The bounds as the tab shows them (e_qzfrom, e_qzto).
std::string boundtext(const std::string& text, int32_t value)
{
    return text.empty() ? std::to_string(value) : text;
}

} // namespace

bool writescs(const std::string& path, const std::string& code, const std::string& name,
              const std::string& fromtext, const std::string& totext, const ttdsh& t)
{
    return savetdshlines(path, scslines(code, name, fromtext, totext, t));
}

std::vector<std::string> scsheadlines(const ttdsh& t, const std::string& name)
{
    return {t.selfsh_zbcode, name, boundtext(t.selfsh_qzfromtext, t.selfsh_qzfrom),
            boundtext(t.selfsh_qztotext, t.selfsh_qzto)};
}

bool generatescs(ttdsh& t, const std::string& path, const std::string& code, const std::string& name,
                 int32_t from, int32_t to, const std::string& fromtext, const std::string& totext)
{
    const std::string lowtext = fromtext.empty() ? std::to_string(from) : fromtext;
    const std::string hightext = totext.empty() ? std::to_string(to) : totext;
    // The schemes are written from a copy first, so a failed write leaves them as they were.
    tfaarray old = t.fa_selfsh;
    const std::string gs = selfshdefaultgs(from, to, lowtext);
    for (int32_t fa = 1; fa <= tdsh_schemes; ++fa)
        for (int32_t j = 1; j <= t.fa_selfsh.capacity(); ++j)
            t.fa_selfsh.line(fa, j) = gs;
    if (!writescs(path, code, name, lowtext, hightext, t)) {
        t.fa_selfsh = std::move(old);
        t.pub.notifier->showmessage(savefaultmessage(path, path));
        return false;
    }
    t.selfsh_zbcode = code;
    // Bounds typed upside down hold the same values, and the file is read back lower bound
    // first: the hand-over to the filter and the statistics walk the range from its lower end,
    // so taken as typed they would find no value at all.
    t.selfsh_qzfrom = std::min(from, to);
    t.selfsh_qzto = std::max(from, to);
    t.selfsh_qzfromtext = lowtext;
    t.selfsh_qztotext = hightext;
    t.selfsh_file = path;
    return true;
}

tscsload loadscs(ttdsh& t, const std::string& path)
{
    tscsload out;
    treadfault fault = treadfault::none;
    std::vector<std::string> lines = readtextlines(path, file_maxbytes, fault);
    if (fault != treadfault::none) {
        const std::string why = readfaultmessage(fault, path, path, file_maxbytes);
        t.pub.notifier->showmessage(why.empty() ? withcause("无法读取文件" + path, readfaultwhy(path, fault)) : why);
        return out;
    }
    // A longer file is read block after block, each overwriting the one before: the last
    // block holds, its missing lines empty.
    if (lines.size() > static_cast<std::size_t>(scs_lines))
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>((lines.size() - 1) / scs_lines * scs_lines));
    lines.resize(scs_lines);
    const ttextrange range = textrange(lines[2], lines[3]);
    if (!compiles(t.pub, lines[0])) {
        t.pub.notifier->showmessage("公式有误");
        return out;
    }
    if (range.notint) {
        t.pub.notifier->showmessage(range.why);
        return out;
    }
    if (const std::string wide = selfshrangeerror(range.from, range.to); !wide.empty()) {
        t.pub.notifier->showmessage(wide);
        return out;
    }
    // A file written with its bounds upside down holds the same values: every user of the
    // range reads it lower bound first.
    t.selfsh_zbcode = lines[0];
    t.selfsh_qzfrom = std::min(range.from, range.to);
    t.selfsh_qzto = std::max(range.from, range.to);
    t.selfsh_qzfromtext = std::to_string(t.selfsh_qzfrom);
    t.selfsh_qztotext = std::to_string(t.selfsh_qzto);
    t.selfsh_file = path;
    t.fa_selfsh.setfilelines(std::vector<std::string>(lines.begin() + 4, lines.end()), t.fa_selfsh.capacity());
    out.ok = true;
    out.name = lines[1];
    return out;
}

bool saveselfsh(ttdsh& t, int32_t fa, int32_t p, const std::string& text, const std::string& name)
{
    if (t.selfsh_file.empty()) {
        t.pub.notifier->showmessage("请先产生或载入指标杀值");
        return false;
    }
    std::string old = std::move(t.fa_selfsh.line(fa, p));
    t.fa_selfsh.line(fa, p) = text;
    const std::vector<std::string> head = scsheadlines(t, name);
    const std::vector<std::string> lines = scslines(head[0], head[1], head[2], head[3], t);
    if (!tdshfilefits(tdshfilebytes(lines))) {
        t.fa_selfsh.line(fa, p) = std::move(old);
        t.pub.notifier->showmessage(tdshtoolarge(fa, p, t.selfsh_file));
        return false;
    }
    if (!savetdshlines(t.selfsh_file, lines)) {
        t.pub.notifier->showmessage(savefaultmessage(t.selfsh_file, t.selfsh_file));
        return false;
    }
    return true;
}
