#include "u_text.h"

#include "u_codec.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <charconv>

std::string inttostr2(int32_t n)
{
    std::string s = std::to_string(n);
    return s.size() == 1 ? "0" + s : s;
}

std::string padnum(int32_t number, int32_t width, bool blank)
{
    if (width <= 0)
        return {};
    std::string s = std::to_string(number);
    const auto w = static_cast<std::size_t>(width);
    if (s.size() >= w)
        return s.substr(s.size() - w);
    const std::size_t missing = w - s.size();
    if (blank)
        return std::string(missing, ' ') + s;
    // Zeros go between the sign and the digits: "-05", never "0-5".
    const std::size_t sign = number < 0 ? 1 : 0;
    return s.substr(0, sign) + std::string(missing, '0') + s.substr(sign);
}

std::string padstr(std::string_view text, std::string_view fill, int32_t length, bool right)
{
    const int64_t k = int64_t{length} - static_cast<int64_t>(gbklength(text));
    if (k <= 0 || fill.empty())
        return std::string(text);
    std::string pad;
    pad.reserve(static_cast<std::size_t>(k) * fill.size());
    for (int64_t i = 0; i < k; ++i)
        pad += fill;
    return right ? std::string(text) + pad : pad + std::string(text);
}

namespace {

bool isblankbyte(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// p stands on the opening quote; leaves p after the closing quote (or at the end).
std::string readquoted(std::string_view text, std::size_t& p)
{
    std::string field;
    ++p;
    while (p < text.size()) {
        std::size_t q = text.find('"', p);
        if (q == std::string_view::npos)
            break;
        field.append(text.substr(p, q - p));
        p = q + 1;
        if (p >= text.size() || text[p] != '"')
            return field;
        field.push_back('"');
        ++p;
    }
    field.append(text.substr(std::min(p, text.size())));
    p = text.size();
    return field;
}

} // namespace

std::vector<std::string> splitlist(std::string_view text, char sep)
{
    std::vector<std::string> fields;
    const std::size_t n = text.size();
    std::size_t p = 0;
    auto skipblanks = [&] {
        while (p < n && isblankbyte(text[p]))
            ++p;
    };
    skipblanks();
    while (p < n) {
        if (text[p] == '"') {
            fields.push_back(readquoted(text, p));
        } else {
            const std::size_t start = p;
            while (p < n && !isblankbyte(text[p]) && text[p] != sep)
                ++p;
            fields.emplace_back(text.substr(start, p - start));
        }
        skipblanks();
        if (p < n && text[p] == sep) {
            if (p + 1 == n)
                fields.emplace_back();
            ++p;
            skipblanks();
        }
    }
    return fields;
}

std::vector<std::string> splitat(std::string_view text, char sep)
{
    std::vector<std::string> parts;
    if (text.empty())
        return parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(sep, start)) != std::string_view::npos; start = at + 1)
        parts.emplace_back(text.substr(start, at - start));
    parts.emplace_back(text.substr(start));
    return parts;
}

std::string oneline(std::string_view text)
{
    std::string r(text);
    for (char& c : r)
        if (c == '\r' || c == '\n')
            c = ' ';
    return r;
}

std::string quotefield(std::string_view text, char sep)
{
    bool quote = !text.empty() && text.front() == '"';
    for (const char c : text)
        quote = quote || isblankbyte(c) || c == sep;
    if (!quote)
        return std::string(text);
    std::string r = "\"";
    for (const char c : text) {
        if (c == '"')
            r += '"';
        r += c;
    }
    return r + '"';
}

namespace {

bool blankchar(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

} // namespace

std::string trim(std::string_view s)
{
    return trimleft(trimright(s));
}

std::string trimright(std::string_view s)
{
    while (!s.empty() && blankchar(s.back()))
        s.remove_suffix(1);
    return std::string(s);
}

std::string trimleft(std::string_view s)
{
    while (!s.empty() && blankchar(s.front()))
        s.remove_prefix(1);
    return std::string(s);
}

namespace {

// A finite, non-zero value to 15 significant digits, rounded once: its digits without
// trailing zeros and the exponent of the first. to_chars rounds exactly as printf's
// "%.14e" does, without its locale and parsing cost.
struct tfloatparts {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

tfloatparts floatparts(double v)
{
    char buf[40];
    const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14).ptr;
    const std::string_view text(buf, static_cast<std::size_t>(end - buf));
    const std::size_t e = text.find('e');
    tfloatparts p;
    p.negative = text.front() == '-';
    const char* exp = buf + e + 1;
    if (*exp == '+')
        ++exp;
    std::from_chars(exp, end, p.exponent);
    for (char c : text.substr(0, e))
        if (c >= '0' && c <= '9')
            p.digits.push_back(c);
    while (p.digits.size() > 1 && p.digits.back() == '0')
        p.digits.pop_back();
    return p;
}

bool fixedform(int exponent)
{
    return exponent >= -5 && exponent < 15;
}

} // namespace

std::string floattostr(double v)
{
    if (std::isnan(v))
        return "NAN";
    if (std::isinf(v))
        return v < 0 ? "-INF" : "INF";
    if (v == 0)
        return "0";
    const tfloatparts p = floatparts(v);
    const std::string& digits = p.digits;
    const int exponent = p.exponent;
    std::string out = p.negative ? "-" : "";
    if (fixedform(exponent)) {
        if (exponent < 0) {
            out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else {
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole)
                out += digits + std::string(whole - digits.size(), '0');
            else
                out += digits.substr(0, whole) + "." + digits.substr(whole);
        }
        return out;
    }
    out += digits.substr(0, 1);
    if (digits.size() > 1)
        out += "." + digits.substr(1);
    return out + "E" + std::to_string(exponent);
}

std::string floatdigits(double v)
{
    if (!std::isfinite(v))
        return {};
    if (v == 0)
        return "0";
    tfloatparts p = floatparts(v);
    if (!fixedform(p.exponent))
        return p.digits + std::to_string(std::abs(p.exponent));
    if (p.exponent < 0)
        return std::string(static_cast<std::size_t>(-p.exponent), '0') + p.digits;
    const auto whole = static_cast<std::size_t>(p.exponent) + 1;
    if (p.digits.size() < whole)
        p.digits.append(whole - p.digits.size(), '0');
    return p.digits;
}

std::string accuracytext(int64_t hits, int64_t count)
{
    if (count <= 0)
        return "0";
    // Thousandths, rounded half to even in integers: no binary fraction decides a tie.
    int64_t q = hits * 1000 / count;
    const int64_t twice = 2 * (hits * 1000 % count);
    if (twice > count || (twice == count && q % 2 != 0))
        ++q;
    return floattostr(static_cast<double>(q) / 10.0);
}

std::optional<int32_t> textint(std::string_view text)
{
    const std::string t = trim(text);
    const char* b = t.data();
    const char* e = b + t.size();
    if (b != e && *b == '+')
        ++b;
    int32_t v = 0;
    const auto [ptr, ec] = std::from_chars(b, e, v);
    if (b == e || ec != std::errc() || ptr != e)
        return std::nullopt;
    return v;
}
