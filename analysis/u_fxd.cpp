#include "u_fxd.h"

#include "u_codec.h"
#include "u_drawentry.h"
#include "u_text.h"
#include "u_workdm.h"

#include <algorithm>
#include <charconv>

bool fxd_tabvisible(const tfxdtab& tab, bool ordinary, int32_t zcount)
{
    switch (tab.show) {
    case tfxdshow::always:
        return true;
    case tfxdshow::kind:
        return !ordinary;
    case tfxdshow::kindmulti:
        return !ordinary && zcount != 1;
    }
    return false;
}

int32_t tzsymbolclass(std::string_view symbol)
{
    if (symbol.empty())
        return 0;
    // Positions count code-page bytes: each Chinese symbol takes two, each digit one.
    static const std::string symbols = utf8togbk(tz_symbols);
    const std::size_t at = symbols.find(utf8togbk(symbol));
    return at == std::string::npos ? 0 : static_cast<int32_t>((at + 1) % 3);
}

std::vector<int32_t> xhq_picks(const tfxdstate& state, int32_t zmax, int32_t zcount)
{
    std::vector<int32_t> picks;
    for (int32_t v = 1; v <= std::min(zmax, xhq_maxnum) && static_cast<int32_t>(picks.size()) <= zcount; ++v)
        if (state.xhq_flags[v])
            picks.push_back(v);
    return picks;
}

bool wholenumber(std::string_view text, int32_t& value)
{
    const std::string t = trim(text);
    const char* b = t.data();
    const char* e = b + t.size();
    if (b != e && *b == '+')
        ++b;
    const auto [end, ec] = std::from_chars(b, e, value);
    return b != e && ec == std::errc() && end == e;
}

std::string fxd_rangeerror(const tpublic& pub, std::string_view fromtext, std::string_view totext, int32_t& from,
                           int32_t& to, tfxdorder order, tfxdreversed reversed)
{
    const std::string_view texts[2] = {fromtext, totext};
    // Both texts are numbers before either is looked up: a text that is none is named first.
    int32_t issues[2] = {};
    for (int k = 0; k < 2; ++k) {
        const int i = order == tfxdorder::tofirst ? 1 - k : k;
        if (!wholenumber(texts[i], issues[i]))
            return notintmsg(trim(texts[i]));
    }
    int32_t recs[2] = {};
    for (int i = 0; i < 2; ++i) {
        recs[i] = findissue(pub.workdm, issues[i]);
        if (recs[i] == 0)
            return "期号" + trim(texts[i]) + "不存在";
    }
    if (recs[0] > recs[1] && reversed == tfxdreversed::refuse)
        return "起始期号不能大于终止期号";
    from = recs[0];
    to = recs[0] > recs[1] ? 2 * recs[0] - recs[1] - 2 : recs[1];
    return {};
}

bool fxd_range(const tpublic& pub, std::string_view fromtext, std::string_view totext, int32_t& from, int32_t& to,
               tfxdorder order, tfxdreversed reversed)
{
    const std::string error = fxd_rangeerror(pub, fromtext, totext, from, to, order, reversed);
    if (!error.empty())
        pub.notifier->showmessage(error);
    return error.empty();
}

bool fxd_writeforecast(tpublic& pub, const std::vector<int32_t>& picks, std::string_view message)
{
    if (static_cast<int32_t>(picks.size()) != pub.zcount) {
        pub.notifier->showmessage(std::string(message) + std::to_string(pub.zcount) + "个");
        return false;
    }
    const tcursorguard guard(pub.workdm);
    std::vector<int32_t> fields = picks;
    fields.push_back(1);
    fields.push_back(2);
    setforecastrow(pub, fields);
    return true;
}

