#pragma once
// Fakes the analysis tests share: the number-group page's adders and the indicator
// analysis window, each recording what it was handed.
#include "u_fxd.h"
#include "u_public.h"
#include "u_zbpxz.h"
#include "ziz_adder.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The main window as the analysis page sees it: notices are recorded and handed to tell,
// chart-set applications and showings counted.
struct trecordinghost : tfxdhost {
    std::vector<int32_t> notices;
    std::function<void(int32_t)> tell;
    int shown = 0;
    int applied = 0;
    void notifyviews(int32_t m) override
    {
        notices.push_back(m);
        if (tell)
            tell(m);
    }
    void applychartset() override { ++applied; }
    void showfxd() override { ++shown; }
    std::vector<std::pair<int32_t, std::string>> rows; // zone, line
    int selfzbchanges = 0;
    void selfzbchanged() override { ++selfzbchanges; }
    void selfzbrowadded(int32_t zone, const std::string& line) override { rows.emplace_back(zone, line); }
    // The number-group page: offered when a test says so, its dialog counted.
    bool zhpage = false;
    int selfconds = 0;
    bool canaddforselfcond() const override { return zhpage; }
    void addforselfcond() override { ++selfconds; }
};

class tfakeadder final : public tnulladder {
public:
    std::vector<std::pair<std::string, std::string>> selfzb, fqselfzb; // code, caption
    std::vector<std::pair<bool, std::string>> lines;                   // special, line
    std::vector<tzhplace> places;                                       // brought forward

    void addforselfzb(const std::string& code, const std::string& caption) override
    {
        selfzb.emplace_back(code, caption);
    }
    void addforfqselfzb(const std::string& code, const std::string& caption) override
    {
        fqselfzb.emplace_back(code, caption);
    }
    void addforselfcond() override {}
    void addforselfcond_ws() override {}
    void showselfzblist() override {}
    void showfqselfzblist() override {}
    void addselfzbline(bool special, const std::string& line) override { lines.emplace_back(special, line); }
    void showplace(tzhplace place) override { places.push_back(place); }
};

// Records each series it is shown with the values of its field and the issues of the draws.
class tfakeview final : public tzbpxzview {
public:
    tfakeview(tpublic& pub, int field) : pub_(pub), field_(field) {}

    std::vector<tzbpxzseries> shown;
    std::vector<std::pair<int32_t, int32_t>> records; // issue, field value
    std::function<void()> onshow;                     // may throw, as a failing window would
    int closed = 0;

    int viewfield() const override { return field_; }
    void showseries(const tzbpxzseries& s) override
    {
        shown.push_back(s);
        records.clear();
        for (int32_t r = 1; r <= pub_.workdm.recordcount(); ++r)
            records.emplace_back(pub_.workdm.record(r).fields[0], pub_.workdm.record(r).fields[field_]);
        if (onshow)
            onshow();
    }
    void closeview() override { ++closed; }

private:
    tpublic& pub_;
    int field_;
};
