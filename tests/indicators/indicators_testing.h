#pragma once
// A stand-in for the indicator analysis window: records what it was shown and where the
// cursor of the working draws stood.
#include "u_filterzs.h"
#include "u_public.h"

#include <vector>

class tfakezbpxz final : public tzbpxzview {
public:
    explicit tfakezbpxz(tpublic& pub) : pub_(pub) {}

    std::vector<tzbpxzseries> shown;
    int32_t recnowhenshown = 0;
    std::vector<int32_t> series; // field 23 of every working draw when shown

    void showseries(const tzbpxzseries& s) override
    {
        shown.push_back(s);
        recnowhenshown = pub_.workdm.recno();
        series.clear();
        for (int32_t r = 1; r <= pub_.workdm.recordcount(); ++r)
            series.push_back(pub_.workdm.record(r).fields[filterzs_field]);
    }

private:
    tpublic& pub_;
};
