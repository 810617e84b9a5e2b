#include "u_zhgroupfiles.h"

#include "u_errors.h"
#include "u_files.h"
#include "u_notifier.h"
#include "u_savefault.h"
#include "u_text.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr char liststays[] = "，组号列表未改变。";

std::string lineerror(std::size_t line, const std::string& what)
{
    return "第" + std::to_string(line + 1) + "行" + what + liststays;
}

// One more group into out; false when the list is full.
bool addgroup(tzhgroups& out, std::span<const int32_t> numbers)
{
    if (out.rows.size() >= static_cast<std::size_t>(tzh_result::capacity))
        return false;
    tzh_result_item& row = out.rows.emplace_back();
    for (std::size_t j = 0; j < numbers.size(); ++j)
        row[j] = static_cast<uint8_t>(numbers[j]);
    out.size = static_cast<int32_t>(numbers.size());
    return true;
}

const std::string toomany = "超过" + std::to_string(tzh_result::capacity) + "注";

// A number text as the group tools take it: trimmed, a whole number of 0..255.
std::string numbererror(std::string_view text, int32_t& value)
{
    const std::optional<int32_t> v = textint(text);
    if (!v)
        return notintmsg(text);
    if (*v < 0)
        return "“" + std::string(text) + "”不是号码";
    if (*v > 255)
        return "号码" + std::to_string(*v) + "大于255";
    value = *v;
    return {};
}

// Lines compare with ASCII letters folded to lower case.
std::string foldkey(std::string_view line)
{
    std::string key(line);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

std::unordered_set<std::string> foldedset(const std::vector<std::string>& lines)
{
    std::unordered_set<std::string> keys;
    keys.reserve(lines.size());
    for (const std::string& line : lines)
        keys.insert(foldkey(line));
    return keys;
}

// Keeps the lines of a whose presence in b equals inb.
void keepby(std::vector<std::string>& a, const std::vector<std::string>& b, bool inb)
{
    const std::unordered_set<std::string> keys = foldedset(b);
    std::erase_if(a, [&](const std::string& line) { return keys.contains(foldkey(line)) != inb; });
}

void apply(std::vector<std::string>& a, const std::vector<std::string>& b, tsetop op)
{
    switch (op) {
    case tsetop::jq: keepby(a, b, true); break;
    case tsetop::cq: keepby(a, b, false); break;
    case tsetop::ja: a.insert(a.end(), b.begin(), b.end()); break;
    case tsetop::pq: {
        std::unordered_set<std::string> keys = foldedset(a);
        for (const std::string& line : b)
            if (keys.insert(foldkey(line)).second)
                a.push_back(line);
        break;
    }
    }
}

} // namespace

std::vector<std::string> zhgrouplines(std::span<const tzh_result_item> rows, int32_t size, bool lotto, int32_t perrow,
                                      std::string_view sep)
{
    const auto n = static_cast<std::size_t>(std::clamp(size, 0, tzh_result::rowsize));
    std::vector<std::string> lines;
    std::string line;
    const int32_t per = lotto ? 1 : std::max(1, perrow);
    int32_t onrow = 0;
    for (const tzh_result_item& row : rows) {
        if (onrow > 0)
            line += ' ';
        for (std::size_t j = 0; j < n; ++j) {
            if (lotto && j > 0)
                line += sep;
            line += lotto ? inttostr2(row[j]) : std::to_string(row[j]);
        }
        if (++onrow == per) {
            lines.push_back(std::move(line));
            line.clear();
            onrow = 0;
        }
    }
    if (onrow > 0)
        lines.push_back(std::move(line));
    return lines;
}

std::string separator(const std::string& box)
{
    if (box == "无")
        return {};
    if (box == "空格")
        return " ";
    return box;
}

std::string withtxt(std::string path)
{
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find(".txt") == std::string::npos)
        path += ".txt";
    return path;
}

void rememberfolder(std::string& folder, const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
        folder = parent.string() + "/";
}

std::string pickresultfile(tnotifier& notifier, const std::string& caption, std::string& folder, bool save)
{
    const std::string filter = "组号结果文件(*.txt)|*.txt";
    const std::string path =
        save ? picksavefile(notifier, caption, filter, folder, withtxt) : notifier.pickfilein(caption, filter, folder, false);
    if (!path.empty())
        rememberfolder(folder, path);
    return path;
}

std::string filegroup(const std::vector<std::string>& pieces, std::size_t w, const std::string& line, uint8_t* out)
{
    for (std::size_t n = 0; n < w && n < pieces.size(); ++n) {
        const std::optional<int32_t> v = textint(pieces[n]);
        if (!v)
            return notintmsg(pieces[n]);
        if (*v < 0 || *v > 255) // a group holds bytes
            return erangeerror().what();
        out[n] = static_cast<uint8_t>(*v);
    }
    return pieces.size() < w ? "不是" + std::to_string(w) + "个号码：" + line : std::string();
}

std::string digitsonly(std::string_view line)
{
    std::string digits;
    for (char c : line)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

std::string readzhgrouplines(const std::vector<std::string>& lines, bool lotto, int32_t zcount, tzhgroups& out)
{
    out = {};
    std::vector<int32_t> numbers;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        numbers.clear();
        if (lotto) {
            const std::string digits = digitsonly(lines[l]);
            if (digits.empty())
                continue;
            for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
                numbers.push_back((digits[i] - '0') * 10 + digits[i + 1] - '0');
            if (numbers.size() > static_cast<std::size_t>(tzh_result::rowsize))
                return lineerror(l, "的号码超过" + std::to_string(tzh_result::rowsize) + "个");
            if (!addgroup(out, numbers))
                return lineerror(l, toomany);
            continue;
        }
        for (const std::string& piece : splitlist(lines[l], ' ')) {
            if (static_cast<int32_t>(piece.size()) != zcount || zcount > tzh_result::rowsize)
                continue;
            numbers.clear();
            for (char c : piece) {
                if (c < '0' || c > '9')
                    return lineerror(l, "：" + notintmsg(std::string(1, c)));
                numbers.push_back(c - '0');
            }
            if (!addgroup(out, numbers))
                return lineerror(l, toomany);
        }
    }
    if (!lotto)
        out.size = zcount;
    return {};
}

std::string readzhsetlines(const std::vector<std::string>& lines, bool lotto, int32_t zcount, tzhgroups& out)
{
    out = {};
    out.size = zcount;
    const std::size_t width = lotto ? 3 : 1;
    const std::size_t digits = lotto ? 2 : 1;
    std::vector<int32_t> numbers(static_cast<std::size_t>(std::clamp(zcount, 0, tzh_result::rowsize)));
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::string& line = lines[l];
        for (std::size_t j = 0; j < numbers.size(); ++j) {
            const std::size_t at = j * width;
            const std::string_view text =
                at < line.size() ? std::string_view(line).substr(at, digits) : std::string_view();
            const std::string what = numbererror(text, numbers[j]);
            if (!what.empty())
                return lineerror(l, "的" + what);
        }
        if (!addgroup(out, numbers))
            return lineerror(l, toomany);
    }
    return {};
}

std::string readtypedgroup(std::string_view text, char sep, std::vector<int32_t>& numbers)
{
    numbers.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find(sep, start), text.size());
        int32_t value = 0;
        const std::string piece = trim(text.substr(start, end - start));
        const std::string what = numbererror(piece, value);
        if (!what.empty())
            return what;
        numbers.push_back(value);
        if (end == text.size())
            break;
        start = end + 1;
    }
    if (numbers.size() > static_cast<std::size_t>(tzh_result::rowsize))
        return "号码超过" + std::to_string(tzh_result::rowsize) + "个";
    return {};
}

std::vector<std::string> getlczhlist(const std::vector<std::string>& lines, int32_t zcount)
{
    std::vector<std::string> list;
    for (const std::string& line : lines) {
        const std::string digits = digitsonly(line);
        if (digits.empty())
            continue;
        std::string text;
        for (int32_t j = 0; j < zcount; ++j) {
            const auto at = static_cast<std::size_t>(2 * j);
            if (at < digits.size())
                text += digits.substr(at, 2);
            text += ' ';
        }
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        list.push_back(std::move(text));
    }
    return list;
}

std::vector<std::string> setoplines(const std::vector<std::vector<std::string>>& files, tsetop op)
{
    std::vector<std::string> a;
    for (std::size_t f = 0; f < files.size(); ++f) {
        if (f == 0)
            a = files[0];
        else
            apply(a, files[f], op);
    }
    return a;
}

bool groupfilesetop(const std::vector<std::string>& files, tsetop op, std::vector<std::string>& result,
                    tnotifier& notifier)
{
    std::vector<std::string> a;
    for (std::size_t f = 0; f < files.size(); ++f) {
        const std::string& path = files[f];
        if (filemissing(path)) {
            notifier.showmessage("文件" + path + "不存在！");
            return false;
        }
        treadfault fault = treadfault::none;
        std::vector<std::string> lines = readtextlines(path, file_maxbytes, fault);
        if (fault == treadfault::unreadable) {
            notifier.showmessage(withcause("文件" + path + "无法读取！", readfaultwhy(path, fault)));
            return false;
        }
        if (fault != treadfault::none) {
            // A file that opens but cannot be taken in whole: what A holds stays, the next file goes on.
            notifier.showmessage("运算过程中出现错误！");
            continue;
        }
        if (f == 0)
            a = std::move(lines);
        else
            apply(a, lines, op);
    }
    result = std::move(a);
    return true;
}
