#include "u_inifile.h"

#include "u_codec.h"
#include "u_files.h"
#include "u_savefault.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_set>
#include <utility>

namespace {

constexpr std::string_view utf8bom = "\xEF\xBB\xBF";

bool isblank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isblank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isblank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Windows compares profile names without case; the ASCII letters are all that occur.
std::string fold(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// One line of the file must stay one line.
std::string oneline(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c == '\r' || c == '\n')
            c = ' ';
    return r;
}

int hexdigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<int32_t> parsehex(std::string_view s, bool negative)
{
    if (s.empty())
        return std::nullopt;
    uint64_t v = 0;
    for (char c : s) {
        int d = hexdigit(c);
        if (d < 0)
            return std::nullopt;
        v = v * 16 + static_cast<uint64_t>(d);
        if (v > 0xFFFFFFFFu)
            return std::nullopt;
    }
    // Hex spells the 32 bits, so 0xFFFFFFFF is -1 as it was for the colour values.
    uint32_t u = static_cast<uint32_t>(v);
    return static_cast<int32_t>(negative ? 0u - u : u);
}

std::optional<int32_t> parseinteger(std::string_view s)
{
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        return parsehex(s.substr(2), negative);
    if (s.empty())
        return std::nullopt;
    constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > limit)
            return std::nullopt;
    }
    if (negative)
        v = -v;
    if (v > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(v);
}

std::optional<double> parsefloat(std::string_view s)
{
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // from_chars would also take "inf" and "nan", which are no numbers in a settings file.
    if (s.empty() || !((s.front() >= '0' && s.front() <= '9') || s.front() == '.'))
        return std::nullopt;
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (ec != std::errc{} || end != s.data() + s.size())
        return std::nullopt;
    return negative ? -v : v;
}

} // namespace

tinifile::tinifile(std::string filename) : filename_(std::move(filename))
{
    load();
}

void tinifile::load()
{
    tfileread read = readfilecapped(filename_, inifile_maxbytes);
    toolarge_ = read.fault == treadfault::toolarge;
    unreadable_ = !read.ok() && read.fault != treadfault::missing;
    if (unreadable_)
        return;
    const std::string bytes = std::move(read.bytes);
    std::string_view rest = bytes;
    // A file saved by a UTF-8 editor: take its text and write it back as GBK.
    const bool utf8 = rest.substr(0, utf8bom.size()) == utf8bom;
    if (utf8)
        rest.remove_prefix(utf8bom.size());
    while (!rest.empty()) {
        std::size_t nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (utf8)
            addline(utf8togbk(line), std::string(line));
        else
            addline(std::string(line), gbktoutf8(line));
    }
    reindex();
}

void tinifile::addline(std::string raw, std::string text)
{
    std::string_view t = trim(text);
    if (!t.empty() && t.front() == '[') {
        std::size_t close = t.find(']');
        if (close != std::string_view::npos) {
            sections_.push_back({std::string(trim(t.substr(1, close - 1))), std::move(raw), {}});
            return;
        }
    }
    tline line;
    std::size_t eq = t.find('=');
    // A header without ']' is no header and no key either: kept, never read.
    if (!t.empty() && t.front() != ';' && t.front() != '[' && eq != std::string_view::npos) {
        line.iskey = true;
        line.key = std::string(trim(t.substr(0, eq)));
        line.fold = fold(line.key);
        line.value = std::string(trim(t.substr(eq + 1)));
    }
    line.raw = std::move(raw);
    (sections_.empty() ? preamble_ : sections_.back().lines).push_back(std::move(line));
}

void tinifile::reindex()
{
    sectionindex_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i)
        sectionindex_.try_emplace(fold(sections_[i].name), i);
}

const tinifile::tsection* tinifile::findsection(std::string_view section) const
{
    auto it = sectionindex_.find(fold(section));
    return it == sectionindex_.end() ? nullptr : &sections_[it->second];
}

tinifile::tsection* tinifile::findsection(std::string_view section)
{
    return const_cast<tsection*>(std::as_const(*this).findsection(section));
}

// Only the first section of a name counts, and in it the first line of the key.
const tinifile::tline* tinifile::findkey(std::string_view section, std::string_view key) const
{
    const tsection* s = findsection(section);
    if (!s)
        return nullptr;
    const std::string want = fold(key);
    for (const tline& line : s->lines)
        if (line.iskey && line.fold == want)
            return &line;
    return nullptr;
}

std::string tinifile::readstring(std::string_view section, std::string_view key, std::string_view def,
                                 std::size_t maxbytes) const
{
    const tline* line = findkey(section, key);
    if (!line)
        return std::string(def);
    // A GBK text is never longer than its UTF-8 form: short values need no measuring.
    return line->value.size() <= maxbytes ? line->value : gbkcut(line->value, maxbytes);
}

int32_t tinifile::readinteger(std::string_view section, std::string_view key, int32_t def) const
{
    const tline* line = findkey(section, key);
    return line ? parseinteger(line->value).value_or(def) : def;
}

double tinifile::readfloat(std::string_view section, std::string_view key, double def) const
{
    const tline* line = findkey(section, key);
    return line ? parsefloat(line->value).value_or(def) : def;
}

bool tinifile::readbool(std::string_view section, std::string_view key, bool def) const
{
    return readinteger(section, key, def ? 1 : 0) != 0;
}

void tinifile::writestring(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string name = oneline(section);
    const std::string k(trim(oneline(key)));
    const std::string v = oneline(value);
    if (tline* line = const_cast<tline*>(findkey(name, k))) {
        // The line keeps its place and the key its spelling.
        line->value = std::string(trim(v));
        line->raw = utf8togbk(line->key + "=" + v);
        return;
    }
    tsection* s = findsection(name);
    if (!s) {
        sections_.push_back({name, utf8togbk("[" + name + "]"), {}});
        sectionindex_.try_emplace(fold(name), sections_.size() - 1);
        s = &sections_.back();
    }
    tline line;
    line.iskey = true;
    line.key = k;
    line.fold = fold(k);
    line.value = std::string(trim(v));
    line.raw = utf8togbk(k + "=" + v);
    // After the last non-blank line, so blank lines before the next header stay there.
    auto pos = s->lines.end();
    while (pos != s->lines.begin() && trim(std::prev(pos)->raw).empty())
        --pos;
    s->lines.insert(pos, std::move(line));
}

void tinifile::writeinteger(std::string_view section, std::string_view key, int32_t value)
{
    writestring(section, key, std::to_string(value));
}

void tinifile::writefloat(std::string_view section, std::string_view key, double value)
{
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    writestring(section, key, std::string_view(buf, ec == std::errc{} ? end - buf : 0));
}

void tinifile::writebool(std::string_view section, std::string_view key, bool value)
{
    writestring(section, key, value ? "1" : "0");
}

bool tinifile::blank() const
{
    return sections_.empty() && std::all_of(preamble_.begin(), preamble_.end(),
                                            [](const tline& line) { return trim(line.raw).empty(); });
}

bool tinifile::sectionexists(std::string_view section) const
{
    return findsection(section) != nullptr;
}

bool tinifile::valueexists(std::string_view section, std::string_view key) const
{
    return findkey(section, key) != nullptr;
}

std::vector<std::string> tinifile::readsection(std::string_view section) const
{
    std::vector<std::string> keys;
    const tsection* s = findsection(section);
    if (!s)
        return keys;
    std::unordered_set<std::string_view> seen;
    for (const tline& line : s->lines)
        if (line.iskey && seen.insert(line.fold).second)
            keys.push_back(line.key);
    return keys;
}

std::vector<std::string> tinifile::readsections() const
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < sections_.size(); ++i)
        if (sectionindex_.at(fold(sections_[i].name)) == i)
            names.push_back(sections_[i].name);
    return names;
}

void tinifile::erasesection(std::string_view section)
{
    const std::string want = fold(section);
    std::erase_if(sections_, [&](const tsection& s) { return fold(s.name) == want; });
    reindex();
}

void tinifile::deletekey(std::string_view section, std::string_view key)
{
    tsection* s = findsection(section);
    if (!s)
        return;
    // Every line of the key, so that no later duplicate comes to light.
    const std::string want = fold(key);
    std::erase_if(s->lines, [&](const tline& line) { return line.iskey && line.fold == want; });
}

std::string tinifile::text() const
{
    std::string bytes;
    auto put = [&bytes](const std::string& raw) {
        bytes += raw;
        bytes += "\r\n";
    };
    for (const tline& line : preamble_)
        put(line.raw);
    for (const tsection& s : sections_) {
        put(s.header);
        for (const tline& line : s.lines)
            put(line.raw);
    }
    return bytes;
}

bool tinifile::updatefile(tsavewhen when)
{
    return !unreadable_ && savefileatomic(filename_, text(), when);
}

std::string inireadfault(const tinifile& ini, std::string_view shown)
{
    const std::string name = "设置文件" + std::string(shown);
    if (ini.toolarge())
        return name + "大于" + std::to_string(inifile_maxbytes >> 20) + "MB，未读取。";
    if (ini.unreadable())
        return withcause(name + "无法读取", readfaultwhy(ini.filename(), inifile_maxbytes));
    return {};
}
