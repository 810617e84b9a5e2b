#include "u_bhgrid.h"

#include "u_bh.h"
#include "u_files.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_tdshexport.h"
#include "u_text.h"
#include "u_workdm.h"
#include "u_zones.h"

#include <algorithm>

tbhtable bhtable(const tpublic& pub)
{
    tbhtable t;
    const t_s_dm& work = pub.workdm;
    t.zmin = pub.zmin;
    t.n = std::max(0, pub.zmax - pub.zmin + 1);
    t.cols = t.n + 2;
    t.rows = work.recordcount() + 2;
    t.places = std::clamp(pub.zcount, 0, dm_fieldcount - 1);
    t.fields.reserve(static_cast<std::size_t>(work.recordcount()) * static_cast<std::size_t>(t.places + 1));
    for (int32_t r = 1; r <= work.recordcount(); ++r) {
        const tdraw_rec& rec = work.record(r);
        t.fields.insert(t.fields.end(), rec.fields, rec.fields + t.places + 1);
    }
    return t;
}

std::string tbhtable::cell(int32_t col, int32_t row) const
{
    if (row == 0)
        return col == 0 ? "期号" : numbercol(col) ? inttostr2(number(col)) : std::string();
    if (row == pickrow())
        return col == 0 ? "选号区" : std::string();
    const int32_t* f = fields.data() + static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(places + 1);
    if (col == 0)
        return f[0] == qh_predict ? "预测区" : std::to_string(f[0]);
    std::string text;
    for (int32_t i = 1; i <= places; ++i) {
        if (numbercol(col) && f[i] == number(col))
            return inttostr2(f[i]);
        text += inttostr2(f[i]) + " ";
    }
    return col == n + 1 ? text : std::string();
}

bool bhpinkzone(int32_t k, int32_t zmin, int32_t zmax, int32_t number)
{
    tfqbound bound{};
    splitfq(std::clamp(k, 1, fq_maxzones), zmin, zmax, bound);
    for (int32_t z = 1; z <= std::clamp(k, 1, fq_maxzones); ++z)
        if (number <= bound[static_cast<std::size_t>(z)])
            return z % 2 == 1;
    return true;
}

void tbhpicks::reset(int32_t zmin, int32_t zmax)
{
    zmin_ = zmin;
    on_.assign(static_cast<std::size_t>(std::max(0, zmax - zmin + 1)), 0);
}

bool tbhpicks::picked(int32_t number) const
{
    const int32_t i = number - zmin_;
    return i >= 0 && i < static_cast<int32_t>(on_.size()) && on_[static_cast<std::size_t>(i)];
}

void tbhpicks::set(int32_t number, bool on)
{
    const int32_t i = number - zmin_;
    if (i >= 0 && i < static_cast<int32_t>(on_.size()))
        on_[static_cast<std::size_t>(i)] = on ? 1 : 0;
}

void tbhpicks::toggle(int32_t number)
{
    set(number, !picked(number));
}

void tbhpicks::clear()
{
    std::fill(on_.begin(), on_.end(), 0);
}

std::vector<int32_t> tbhpicks::numbers() const
{
    std::vector<int32_t> out;
    for (std::size_t i = 0; i < on_.size(); ++i)
        if (on_[i])
            out.push_back(zmin_ + static_cast<int32_t>(i));
    return out;
}

bool picks_to_forecast(tpublic& pub, const tbhpicks& picks)
{
    const std::vector<int32_t> numbers = picks.numbers();
    if (static_cast<int32_t>(numbers.size()) != pub.zcount) {
        pub.notifier->showmessage(bh_pickcount_prefix + std::to_string(pub.zcount) + "个");
        return false;
    }
    setforecastrow(pub, numbers);
    return true;
}

void clear_forecast(tpublic& pub)
{
    removeforecastrow(pub);
}

bool bhtransformchange(tpublic& pub, int32_t s, int32_t p, tbhpicks& picks)
{
    const tcursorguard cursor(pub.workdm);
    std::vector<int32_t> drawn;
    const int32_t last = pub.bhdm.recordcount();
    for (int32_t j : picks.numbers())
        drawn.push_back(pub.bhno != 0 ? bhdrawnumber(pub, last, j) : j);
    const bool ok = applyinforce(pub, s, p);
    picks.clear();
    for (int32_t x : drawn)
        picks.set(pub.bhno != 0 ? bhvalue(pub, pub.bhdm.recordcount(), x) : x, true);
    return ok;
}

std::vector<std::string> bhexportlines(const tpublic& pub, bool withspecial)
{
    std::vector<std::string> lines;
    const t_s_dm& work = pub.workdm;
    const int32_t last = pub.zcount + (withspecial ? pub.fcount : 0);
    for (int32_t r = 1; r <= work.recordcount(); ++r) {
        std::string line;
        for (int32_t i = 0; i <= last && i < dm_fieldcount; ++i) {
            const int32_t v = work.record(r).fields[i];
            line += (v > 9 ? std::to_string(v) : "0" + std::to_string(v)) + " ";
        }
        lines.push_back(line);
    }
    return lines;
}

void bhexport(tpublic& pub)
{
    const std::string name = picksavewithext(*pub.notifier, "导出到文本文件", "文本文件(*.txt)|*.txt", pub.exepath, ".txt");
    if (name.empty())
        return;
    const bool special =
        pub.notifier->ask("是否有" + pub.curcp().spec_label + "？", "选择", taskbuttons::yesno) == tanswer::yes;
    if (!savetextlines(name, bhexportlines(pub, special)))
        pub.notifier->showmessage(savefaultmessage(name, name));
}
