#include "u_zhgljh.h"

#include "u_public.h"
#include "u_text.h"
#include "u_zhgl.h"

#include <algorithm>

namespace {

constexpr char crlf[] = "\r\n";

std::vector<std::string> specials(const tpublic& pub, const tdraw_rec& d, std::string (*text)(int32_t))
{
    std::vector<std::string> out;
    for (int32_t k = 1; k <= pub.fcount && pub.zcount + k < dm_fieldcount; ++k)
        out.push_back(text(d.fields[pub.zcount + k]));
    return out;
}

std::string plain(int32_t v)
{
    return std::to_string(v);
}

std::string digitsof(const tdraw_rec& d, int32_t from, int32_t to)
{
    std::string s;
    for (int32_t k = from; k <= to && k < dm_fieldcount; ++k)
        s += std::to_string(d.fields[k]);
    return s;
}

std::string twodigits(const tdraw_rec& d, int32_t from, int32_t to)
{
    std::string s;
    for (int32_t k = from; k <= to && k < dm_fieldcount; ++k)
        s += inttostr2(d.fields[k]) + " ";
    return s;
}

// The first row shown of an item's rows; flagged when two wrong plans stand together at
// the end and the settings handle that.
int32_t firstshown(const tpublic& pub, const std::vector<std::string>& rows, bool& flagged)
{
    const auto k = static_cast<int32_t>(rows.size());
    int32_t s = std::max(0, k - 1 - static_cast<int32_t>(pub.cpdatainfo.b_jhcs_zhjhgs));
    flagged = false;
    if (pub.cpdatainfo.b_jhcs_lccl == 0)
        return s;
    int32_t wrong = 0, r = k - 1;
    for (int32_t row = k - 1; row >= s; --row) {
        if (rows[static_cast<std::size_t>(row)].find("错") != std::string::npos)
            ++wrong;
        else {
            wrong = 0;
            r = row;
        }
        if (wrong > 1) {
            flagged = true;
            return r;
        }
    }
    return s;
}

std::vector<std::string> splitlines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find(crlf); at != std::string::npos; at = text.find(crlf, from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    if (from < text.size())
        lines.push_back(text.substr(from));
    return lines;
}

} // namespace

std::string zhjhseparator(const tpublic& pub)
{
    std::string s;
    for (int32_t k = 0; k < pub.cpdatainfo.b_jhcs_zhjhjg; ++k)
        s += pub.cpdatainfo.str_jhcs_zhjhjg + " ";
    return s;
}

std::vector<std::string> zhjhlines(const tzhgl& page, int32_t g)
{
    tpublic& pub = page.pub;
    if (g < 0 || g >= static_cast<int32_t>(pub.cpdatainfo.zhjh.size()))
        return {};
    tzhgl engine(pub);
    engine.sort = page.sort;
    engine.nolong = page.nolong;
    engine.searchgs_zb = page.searchgs_zb;
    engine.random = page.random;
    const std::string sep = zhjhseparator(pub);
    std::string text;
    for (const std::string& name : splitlist(pub.cpdatainfo.zhjh[static_cast<std::size_t>(g)].content, '\\')) {
        int32_t i = 0;
        while (i < zhgl_maxitems && pub.zhgl_ssjh.items[static_cast<std::size_t>(i)].mm != name)
            ++i;
        tssjhrun run;
        if (name.empty() || i == zhgl_maxitems || !engine.runssjh(i, run))
            continue;
        bool flagged = false;
        const int32_t s = firstshown(pub, run.lines, flagged);
        if (flagged && pub.cpdatainfo.b_jhcs_lccl == 2)
            continue;
        for (std::size_t r = static_cast<std::size_t>(s); r < run.lines.size(); ++r)
            text += run.lines[r] + crlf;
        text += sep + crlf;
    }
    std::vector<std::string> lines = splitlines(text + pub.cpdatainfo.str_jhcs_hint);
    const t_s_dm& dm = pub.workdm;
    if (pub.cpdatainfo.b_jhcs_last == 1 && dm.recordcount() > 0) {
        const tdraw_rec& d = dm.record(dm.recordcount());
        std::string draw = pub.curcp().cpname + "第" + std::to_string(d.fields[0]) + "期开奖号 ";
        for (int32_t k = 1; k <= pub.zcount; ++k)
            draw += (k > 1 ? "," : "") + inttostr2(d.fields[k]);
        const std::vector<std::string> spec = specials(pub, d, inttostr2);
        for (std::size_t k = 0; k < spec.size(); ++k)
            draw += (k == 0 ? "-" : ",") + spec[k];
        lines.push_back(sep);
        lines.push_back(draw);
    }
    return lines;
}

std::string ssjhdrawtext(tpublic& pub, const tdraw_rec& d)
{
    if (pub.curcp().ltorsz != 1)
        return digitsof(d, 1, pub.zcount);
    const int32_t half = pub.zcount / 2;
    std::string s = twodigits(d, 1, half) + crlf + twodigits(d, half + 1, pub.zcount);
    if (pub.fcount > 0) {
        s += "- ";
        for (const std::string& v : specials(pub, d, inttostr2))
            s += v + " ";
    }
    return s;
}

std::string zhjhdrawtext(tpublic& pub, const tdraw_rec& d)
{
    if (pub.curcp().ltorsz != 1) {
        std::string s = digitsof(d, 1, pub.zcount);
        if (pub.fcount > 0)
            s += " - " + digitsof(d, pub.zcount + 1, pub.zcount + pub.fcount);
        return s;
    }
    std::string s = twodigits(d, 1, pub.zcount);
    if (pub.fcount > 0) {
        s += "- ";
        for (const std::string& v : specials(pub, d, plain))
            s += v + " ";
    }
    return s;
}
