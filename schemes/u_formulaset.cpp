#include "u_formulaset.h"

#include "u_files.h"
#include "u_notifier.h"
#include "u_savefault.h"
#include "u_text.h"

#include <algorithm>

std::optional<std::vector<std::string>> readformulaset(const std::string& path, tnotifier& notifier)
{
    treadfault fault = treadfault::none;
    std::vector<std::string> lines = readtextlines(path, listfile_maxbytes, fault);
    if (fault == treadfault::none)
        return lines;
    const std::string why = readfaultmessage(fault, path, listfile_maxbytes);
    notifier.showmessage(why.empty() ? withcause("无法读取文件" + path, readfaultwhy(path, fault)) : why);
    return std::nullopt;
}

int32_t importlimit(ttdshtab tab)
{
    return tabinfo(tab).capacity;
}

int32_t wholecount(const ttdsh& t, ttdshtab tab)
{
    return t.filecapacity(tab);
}

int32_t importgs(tfaarray& a, int32_t fa, const std::vector<std::string>& file, int32_t limit, bool skipblank)
{
    const int32_t lines = std::min({limit, a.capacity(), static_cast<int32_t>(file.size())});
    int32_t n = 0;
    for (int32_t k = 0; k < lines; ++k) {
        const std::string& line = file[static_cast<std::size_t>(k)];
        if (skipblank && trim(line).empty())
            continue;
        a.line(fa, ++n) = line;
    }
    return n;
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
