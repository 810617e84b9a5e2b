#include "u_codec.h"

#include <cerrno>
#include <iconv.h>

namespace {

// A byte that is no GBK is kept in memory as one private-use character that GBK cannot hold,
// U+F700 plus the byte, so that writing the text back gives the byte again.
constexpr char32_t keptbyte_base = 0xF700;

void appendkeptbyte(std::string& out, unsigned char byte)
{
    const char32_t c = keptbyte_base + byte; // 0xF780..0xF7FF: three bytes of UTF-8
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
}

// The byte a kept character at the start of utf8 stands for, or -1.
int keptbyte(const char* utf8, std::size_t size)
{
    if (size < 3 || static_cast<unsigned char>(utf8[0]) != 0xEF)
        return -1;
    const auto b1 = static_cast<unsigned char>(utf8[1]), b2 = static_cast<unsigned char>(utf8[2]);
    if ((b1 != 0x9E && b1 != 0x9F) || (b2 & 0xC0) != 0x80)
        return -1;
    const char32_t c = 0xF000 | ((b1 & 0x3F) << 6) | (b2 & 0x3F);
    return c >= keptbyte_base + 0x80 ? static_cast<int>(c - keptbyte_base) : -1;
}

// One conversion; an invalid or incomplete input character is skipped and replaced: from
// GBK (badstep 1) by its first byte kept, from UTF-8 (badstep 0) by that byte when it is a
// kept one, else by '?'.
std::string convert(const char* to, const char* from, std::string_view in, std::size_t badstep)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string(in);
    std::string out;
    out.reserve(in.size() * 3 / 2 + 4);
    char* src = const_cast<char*>(in.data());
    std::size_t srcleft = in.size();
    char buf[1024];
    while (srcleft > 0) {
        char* dst = buf;
        std::size_t dstleft = sizeof buf;
        std::size_t r = iconv(cd, &src, &srcleft, &dst, &dstleft);
        out.append(buf, dst - buf);
        if (r != static_cast<std::size_t>(-1))
            continue;
        if (errno == E2BIG)
            continue;
        // EILSEQ or EINVAL: one bad character.
        std::size_t skip = badstep;
        if (badstep == 1) {
            appendkeptbyte(out, static_cast<unsigned char>(*src));
        } else if (const int byte = keptbyte(src, srcleft); byte >= 0) {
            out.push_back(static_cast<char>(byte));
            skip = 3;
        } else { // UTF-8 input: skip the whole bad sequence head plus continuations
            out.push_back('?');
            skip = 1;
            while (skip < srcleft && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80)
                ++skip;
        }
        if (skip > srcleft)
            skip = srcleft;
        src += skip;
        srcleft -= skip;
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    iconv_close(cd);
    return out;
}

bool isleadbyte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

} // namespace

std::string gbktoutf8(std::string_view gbk)
{
    bool plain = true;
    for (unsigned char c : gbk)
        if (c >= 0x80) { plain = false; break; }
    if (plain)
        return std::string(gbk);
    return convert("UTF-8", "CP936", gbk, 1);
}

std::string utf8togbk(std::string_view utf8)
{
    bool plain = true;
    for (unsigned char c : utf8)
        if (c >= 0x80) { plain = false; break; }
    if (plain)
        return std::string(utf8);
    return convert("CP936", "UTF-8", utf8, 0);
}

std::size_t gbklength(std::string_view utf8)
{
    return utf8togbk(utf8).size();
}

std::string gbkcutbytes(std::string_view gbk, std::size_t maxbytes)
{
    std::size_t i = 0;
    while (i < gbk.size()) {
        std::size_t width = isleadbyte(static_cast<unsigned char>(gbk[i])) && i + 1 < gbk.size() ? 2 : 1;
        if (i + width > maxbytes)
            break;
        i += width;
    }
    return std::string(gbk.substr(0, i));
}

std::string gbkcut(std::string_view utf8, std::size_t maxbytes)
{
    return gbktoutf8(gbkcutbytes(utf8togbk(utf8), maxbytes));
}
