#include "u_namecheck.h"

#include "u_codec.h"
#include "u_notifier.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace {

struct tseparator {
    tnamefile file;
    std::string_view text;
    std::string_view shown; // how the message names it
    std::string_view why;
};

// The separators of each file that a name may not hold.
constexpr std::array<tseparator, 6> separators{{
    {tnamefile::planlist, "|", "“|”", "它在计划文件中分隔计划命名与类型"},
    {tnamefile::namedline, " ", "空格", "在文件中空格把名称与其后的内容分开"},
    {tnamefile::zbcollect, " ", "空格", "它在指标集文件中分隔指标名称与代码"},
    {tnamefile::zbcollect, "<<<", "“<<<”", "它在指标集文件中是分组标记"},
    {tnamefile::condgroup, "{", "“{”", "它在条件分组的文字中开始条件名称的列表"},
    {tnamefile::condgroup, "D-", "“D-”", "它在条件分组的文字中标明滤除"},
}};

// The files whose reader drops blanks at the ends of a value.
constexpr std::array<tnamefile, 3> trimmedfiles{tnamefile::ini, tnamefile::zbgroup, tnamefile::condgroup};

// The code point starting at text[i] and its length in bytes (valid UTF-8 is assumed, a
// stray byte counts as itself).
char32_t codepoint(std::string_view text, std::size_t i, std::size_t& length)
{
    const auto b = static_cast<unsigned char>(text[i]);
    length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    if (i + length > text.size())
        length = 1;
    if (length == 1)
        return b;
    char32_t c = b & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return c;
}

std::string hexcode(char32_t c)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

std::string controlname(char32_t c)
{
    switch (c) {
    case '\r': return "回车符";
    case '\n': return "换行符";
    case '\t': return "制表符";
    default: return "控制字符（" + hexcode(c) + "）";
    }
}

bool roundtrips(std::string_view text)
{
    return gbktoutf8(utf8togbk(text)) == text;
}

// The codec keeps an undecodable byte of a file as U+F780..U+F7FF: typed, such a character
// would reach the file as that bare byte.
bool keptbyte(char32_t c)
{
    return c >= 0xF780 && c <= 0xF7FF;
}

std::string refused(std::string_view what, const std::string& part, std::string_view why)
{
    return "“" + std::string(what) + "”中不能含有" + part + "（" + std::string(why) + "），请修改后再确定。";
}

} // namespace

std::string namefault(std::string_view name, tnamefile file, std::string_view what)
{
    // One conversion of the whole name; only a name that fails it is searched character by
    // character for the one to name.
    const bool whole = roundtrips(name);
    for (std::size_t i = 0, length = 0; i < name.size(); i += length) {
        const char32_t c = codepoint(name, i, length);
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
            return refused(what, controlname(c), "文件中的名称只能是一行可见的文字");
        if (keptbyte(c) || (!whole && c >= 0x80 && !roundtrips(name.substr(i, length))))
            return refused(what, "字符“" + std::string(name.substr(i, length)) + "”（" + hexcode(c) + "）",
                           "文件只能存放GBK字符");
    }
    for (const tseparator& s : separators)
        if (s.file == file && name.find(s.text) != std::string_view::npos)
            return refused(what, std::string(s.shown), s.why);
    for (tnamefile trimmed : trimmedfiles)
        if (trimmed == file && !name.empty() && (name.front() == ' ' || name.back() == ' '))
            return "“" + std::string(what) + "”的首尾不能是空格（文件读回时会去掉首尾的空格），请修改后再确定。";
    // Each character fits alone; together they must still read back the same.
    if (!whole)
        return refused(what, "这样的字符组合", "文件只能存放GBK字符");
    return {};
}

bool namefits(tnotifier& notifier, std::string_view name, tnamefile file, std::string_view what)
{
    const std::string fault = namefault(name, file, what);
    if (!fault.empty())
        notifier.showmessage(fault);
    return fault.empty();
}
