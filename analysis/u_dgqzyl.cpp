#include "u_dgqzyl.h"

#include "u_public.h"
#include "u_zbpxz.h"

#include <algorithm>

namespace {

// Keeps the working draws in holddm and puts them back, cursor included, when it goes.
class tworksetaside {
public:
    explicit tworksetaside(tpublic& pub)
        : pub_(pub), recno_(pub.workdm.recno()), eof_(pub.workdm.eof()), bof_(pub.workdm.bof())
    {
        pub.workdm.copyto(pub.holddm);
    }
    ~tworksetaside()
    {
        pub_.holddm.copyto(pub_.workdm);
        pub_.workdm.restorecursor(recno_, eof_, bof_);
    }
    tworksetaside(const tworksetaside&) = delete;
    tworksetaside& operator=(const tworksetaside&) = delete;

private:
    tpublic& pub_;
    int32_t recno_;
    bool eof_, bof_;
};

} // namespace

tyllist calc_dgqzyl(const tpublic& pub, int32_t number)
{
    const int32_t m = std::clamp(pub.zcount, 0, dm_fieldcount - 1);
    return calcyllist(pub.workdm, [m, number](const tdraw_rec& r) {
        for (int32_t i = 1; i <= m; ++i)
            if (r.fields[i] == number)
                return true;
        return false;
    });
}

void dgqzyl_zbpxz(tpublic& pub, tzbpxzview& view, const tyllist& series, const std::string& numtext)
{
    const tworksetaside aside(pub);
    t_s_dm& dm = pub.workdm;
    dm.setrecordcount(0);
    std::vector<tylitem> items = series.items;
    if (items.empty())
        items.push_back({0, 0});
    for (const tylitem& it : items) {
        dm.append();
        dm.editrecord(dm.recordcount()).fields[0] = it.issue;
    }
    view.closeview();
    tzbpxzopen open;
    open.caption = open.zbcaption = "数字" + numtext + "的遗漏";
    open.range = std::pair{0, series.ylmax};
    open.cleargs = true;
    // An error of the series is reported before the window shows.
    (void)openzbpxz(pub, view, open, [&] { return items[std::size_t(dm.recno() - 1)].omission; });
}
