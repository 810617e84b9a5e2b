#include "u_jzfile.h"

#include "u_files.h"
#include "u_text.h"

#include <charconv>

namespace {

// The integer a line begins with (blanks before it skipped), the rest ignored.
std::optional<int32_t> leadingint(const std::string& line)
{
    const std::string t = trim(line);
    int32_t v = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || ptr == t.data())
        return std::nullopt;
    return v;
}

// The blank-separated words of a line.
std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && static_cast<unsigned char>(line[i]) <= ' ')
            ++i;
        std::size_t j = i;
        while (j < line.size() && static_cast<unsigned char>(line[j]) > ' ')
            ++j;
        if (j > i)
            out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

std::string valuetext(uint8_t v, tjzform form)
{
    return form == tjzform::twodigit ? inttostr2(v) : std::to_string(v);
}

} // namespace

std::optional<tjzmatrix> readjzfile(const std::string& path, const tjzlimits& limits)
{
    const std::optional<std::vector<std::string>> lines = readtextlines(path);
    if (!lines || lines->size() < 3)
        return std::nullopt;
    tjzmatrix m;
    m.name = (*lines)[0];
    const std::optional<int32_t> c = leadingint((*lines)[1]);
    const std::optional<int32_t> r = leadingint((*lines)[2]);
    if (!c || !r || *c < 1 || *c > limits.maxcols || *r < 1 || *r > limits.maxrows)
        return std::nullopt;
    m.cols = *c;
    m.rows = *r;
    for (auto& column : m.cells)
        column.fill(jz_empty);
    // The values run on across line ends: a row need not stand on a line of its own.
    const std::size_t wanted = std::size_t(m.cols * m.rows);
    std::size_t taken = 0;
    for (std::size_t l = 3; l < lines->size() && taken < wanted; ++l)
        for (const std::string& word : words((*lines)[l])) {
            const std::optional<int32_t> v = textint(word);
            if (!v || *v < 0 || *v > limits.maxvalue)
                return std::nullopt;
            m.at(int32_t(taken % std::size_t(m.cols)), int32_t(taken / std::size_t(m.cols))) = static_cast<uint8_t>(*v);
            if (++taken == wanted)
                break;
        }
    if (taken < wanted)
        return std::nullopt;
    return m;
}

std::vector<std::string> jzlines(const tjzmatrix& m, tjzform form)
{
    std::vector<std::string> lines = {m.name, std::to_string(m.cols), std::to_string(m.rows)};
    for (int32_t r = 0; r < m.rows; ++r) {
        std::string line;
        for (int32_t c = 0; c < m.cols; ++c)
            line += valuetext(m.at(c, r), form) + " ";
        lines.push_back(line);
    }
    return lines;
}

bool writejzfile(const std::string& path, const tjzmatrix& m, tjzform form)
{
    return savetextlines(path, jzlines(m, form));
}

tjzmatrix defaultjzmatrix(const std::string& name)
{
    tjzmatrix m;
    m.name = name;
    m.cols = m.rows = 6;
    for (auto& column : m.cells)
        column.fill(jz_empty);
    for (int32_t r = 0; r < 6; ++r)
        for (int32_t c = 0; c < 6; ++c)
            m.at(c, r) = static_cast<uint8_t>(r * 6 + c + 1);
    return m;
}

std::optional<std::string> jzboxtext(const std::string& box)
{
    if (box == "空")
        return std::string("99");
    for (char ch : box)
        if (ch < '0' || ch > '9')
            return std::nullopt;
    if (box.size() < 2)
        return "0" + box;
    return box.substr(box.size() - 2);
}
