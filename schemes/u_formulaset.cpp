#include "u_formulaset.h"

#include "u_codec.h"
#include "u_files.h"
#include "u_notifier.h"
#include "u_savefault.h"
#include "u_text.h"

#include <algorithm>
#include <cstdio>
#include <limits>

std::optional<std::vector<std::string>> readformulaset(const std::string& path, tnotifier& notifier)
{
    treadfault fault = treadfault::none;
    std::vector<std::string> lines = readtextlines(path, listfile_maxbytes, fault);
    if (fault == treadfault::none)
        return lines;
    const std::string why = readfaultmessage(fault, path, path, listfile_maxbytes);
    notifier.showmessage(why.empty() ? withcause("无法读取文件" + path, readfaultwhy(path, fault)) : why);
    return std::nullopt;
}

std::optional<std::vector<std::string>> readformulasetlines(const std::string& path, int32_t count,
                                                            const std::string& schemepath, tnotifier& notifier)
{
    constexpr std::size_t anysize = std::numeric_limits<std::size_t>::max();
    const auto unreadable = [&](treadfault fault) {
        const std::string why = readfaultmessage(fault, path, path, anysize);
        notifier.showmessage(why.empty() ? withcause("无法读取文件" + path, readfaultwhy(path, fault)) : why);
        return std::nullopt;
    };
    treadfault fault = treadfault::none;
    uint64_t size = 0;
    std::FILE* f = openfilecapped(path, anysize, fault, size);
    if (!f)
        return unreadable(fault);
    // Lines are kept whole; only a text the scheme's file could not hold (each line with its
    // line break) ends the read, so memory stays within that cap whatever the file's size.
    std::vector<std::string> lines;
    std::string raw;
    uint64_t stored = 0;
    bool toolarge = false;
    char buf[65536];
    const auto endline = [&] {
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        lines.push_back(gbktoutf8(raw));
        raw.clear();
    };
    const auto wanted = [&] { return !toolarge && static_cast<int32_t>(lines.size()) < count; };
    std::size_t n = 0;
    while (wanted() && (n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        for (std::size_t i = 0; i < n && wanted(); ++i) {
            const bool end = buf[i] == '\n';
            stored += !end ? 1 : raw.ends_with('\r') ? 1 : 2; // stored with CR LF
            toolarge = !tdshfilefits(stored);
            if (!end)
                raw.push_back(buf[i]);
            else if (!toolarge)
                endline();
        }
    }
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed)
        return unreadable(treadfault::unreadable);
    if (toolarge) {
        notifier.showmessage(importtoolarge(path, static_cast<int32_t>(lines.size()) + 1, schemepath));
        return std::nullopt;
    }
    if (wanted() && !raw.empty())
        endline(); // the last line without its line break
    return lines;
}

int32_t importlimit(ttdshtab tab)
{
    return tabinfo(tab).capacity;
}

int32_t wholecount(const ttdsh& t, ttdshtab tab)
{
    return t.filecapacity(tab);
}

namespace {

// step(k, n, line) for each line of file an import takes, in order: k its index in the file,
// n its line in the scheme (1-based, blank lines skipped when asked).
template <class F>
void forimportedlines(const tfaarray& a, const std::vector<std::string>& file, int32_t limit, bool skipblank, F&& step)
{
    const int32_t lines = std::min({limit, a.capacity(), static_cast<int32_t>(file.size())});
    int32_t n = 0;
    for (int32_t k = 0; k < lines; ++k) {
        const std::string& line = file[static_cast<std::size_t>(k)];
        if (!(skipblank && trim(line).empty()))
            step(k, ++n, line);
    }
}

} // namespace

int32_t importgs(tfaarray& a, int32_t fa, const std::vector<std::string>& file, int32_t limit, bool skipblank)
{
    int32_t count = 0;
    forimportedlines(a, file, limit, skipblank, [&](int32_t, int32_t n, const std::string& line) {
        a.line(fa, n) = line;
        count = n;
    });
    return count;
}

int32_t importoverflowline(const tfaarray& a, int32_t fa, const std::vector<std::string>& file, int32_t limit,
                           bool skipblank, int32_t perscheme, const std::vector<std::string>& head)
{
    uint64_t bytes = tdshfilebytes(head) + tdshfilebytes(a.filelines(perscheme));
    int32_t over = 0;
    forimportedlines(a, file, limit, skipblank, [&](int32_t k, int32_t n, const std::string& line) {
        if (n > perscheme)
            return; // a line the file does not hold
        const bool fitted = tdshfilefits(bytes);
        bytes = bytes - gbklength(a.line(fa, n)) + gbklength(line);
        if (fitted && !tdshfilefits(bytes))
            over = k + 1;
        else if (tdshfilefits(bytes))
            over = 0;
    });
    if (over == 0 && !tdshfilefits(bytes))
        over = 1; // over before the import already
    return over;
}

std::string importtoolarge(const std::string& path, int32_t line, const std::string& schemepath)
{
    return "文件" + path + "未导入：导入到第" + std::to_string(line) + "行时，文件" + schemepath + "将大于" +
           std::to_string(file_maxbytes >> 20) + "MB，以后无法读取。";
}

std::vector<std::string> schemegs(const tfaarray& a, int32_t fa, int32_t count)
{
    std::vector<std::string> out;
    for (int32_t j = 1; j <= std::min(count, a.capacity()); ++j)
        out.push_back(a.line(fa, j));
    return out;
}

void tcollectgs::add(const std::string& text)
{
    items_.push_back(trim(text));
}

bool tcollectgs::modify(int32_t index, const std::string& text)
{
    if (index < 0 || index >= static_cast<int32_t>(items_.size()))
        return false;
    items_[static_cast<std::size_t>(index)] = trim(text);
    return true;
}

void tcollectgs::remove(int32_t index)
{
    if (index >= 0 && index < static_cast<int32_t>(items_.size()))
        items_.erase(items_.begin() + index);
}

std::string tcollectgs::caption() const
{
    return "已收集公式" + std::to_string(items_.size()) + "条";
}
