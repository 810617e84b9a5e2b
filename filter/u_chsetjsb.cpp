#include "u_chsetjsb.h"

#include "u_chset.h"
#include "u_public.h"
#include "u_text.h"

std::vector<std::string> jsblines(const tpublic& pub)
{
    std::vector<std::string> lines;
    for (int32_t r = 1; r <= pub.selfcond_count; ++r)
        lines.push_back(chsline(pub.selfcond_list[static_cast<std::size_t>(r)]));
    return lines;
}

std::vector<std::string> jsbnonblank(const std::vector<std::string>& lines)
{
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        if (!trim(line).empty())
            kept.push_back(line);
    return kept;
}

bool jsbrows(const std::vector<std::string>& lines, std::vector<tselfcond_item>& rows, int32_t& count,
             std::string& error)
{
    const std::vector<std::string> kept = jsbnonblank(lines);
    if (kept.size() > static_cast<std::size_t>(selfcond_rows)) {
        error = "出号设置最多只能有" + std::to_string(selfcond_rows) + "行，现有" + std::to_string(kept.size()) + "行";
        return false;
    }
    rows.assign(static_cast<std::size_t>(selfcond_rows) + 1, tselfcond_item{});
    count = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        tselfcond_item row;
        if (readchsline(kept[i], false, static_cast<int32_t>(i + 1), row, error) != tchsread::row)
            return false;
        rows[static_cast<std::size_t>(++count)] = std::move(row);
    }
    return true;
}

void jsbwriteback(tpublic& pub, std::vector<tselfcond_item>&& rows, int32_t count)
{
    pub.selfcond_list = std::move(rows);
    pub.selfcond_count = count;
}

bool jsbswap(std::vector<std::string>& lines, std::string& error)
{
    lines = jsbnonblank(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t sep = chsseparator(line);
        if (sep == std::string::npos) {
            error = noseparator(static_cast<int32_t>(i + 1));
            return false;
        }
        lines[i] = trimleft(line.substr(sep + 1)) + line[sep] + trimright(line.substr(0, sep));
    }
    return true;
}

void jsbtolerance(std::vector<std::string>& lines, bool on)
{
    for (std::string& line : lines) {
        const std::size_t at = line.find("容");
        if (on && at == std::string::npos)
            line += " 容错";
        else if (!on && at != std::string::npos)
            line = trimright(line.substr(0, at));
    }
}

void jsbunify(std::vector<std::string>& lines, const std::string& v)
{
    lines = jsbnonblank(lines);
    for (std::string& line : lines) {
        const std::size_t sep = chsseparator(line);
        line = sep == std::string::npos ? line + "=" + v : trimright(line.substr(0, sep + 1)) + v;
    }
}
