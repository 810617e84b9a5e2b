#include "u_zh.h"

#include "u_checkedint.h"
#include "u_czb.h"
#include "u_errors.h"
#include "u_text.h"
#include "u_zhconds.h"
#include "u_zhgen.h"

#include <algorithm>

tzhpage::tzhpage(tpublic& p) : pub(p)
{
    for (int32_t c = std::max(pub.zmin, 0); c <= std::min(pub.zmax, zh_maxnum); ++c)
        zsel[static_cast<std::size_t>(c)] = 1;
}

tzhpage::~tzhpage() = default;

void tzhpage::countdm()
{
    int32_t n = 0;
    for (int32_t c = std::max(pub.zmin, 0); c <= std::min(pub.zmax, zh_maxnum); ++c)
        n += zdm[static_cast<std::size_t>(c)] != 0;
    dmcount = static_cast<uint8_t>(n);
}

std::vector<int32_t> tzhpage::selnums() const
{
    std::vector<int32_t> nums;
    for (int32_t c = std::max(pub.zmin, 0); c <= std::min(pub.zmax, zh_maxnum); ++c)
        if (zsel[static_cast<std::size_t>(c)])
            nums.push_back(c);
    return nums;
}

void tzhpage::fillhist()
{
    history.clear();
    const int32_t k = std::clamp(pub.zcount, 0, tzh_result::rowsize);
    std::array<uint8_t, tzh_result::rowsize> nums{};
    for (int32_t r = pub.workdm.recordcount(); r >= 1; --r) {
        const tdraw_rec& rec = pub.workdm.record(r);
        bool usable = true;
        for (int32_t j = 0; j < k; ++j) {
            const int32_t c = rec.fields[j + 1];
            usable &= c >= 0 && c < 64; // a draw with another number equals no candidate
            nums[static_cast<std::size_t>(j)] = static_cast<uint8_t>(c);
        }
        if (usable)
            history.insert(groupmask(nums.data(), k));
    }
}

bool tzhpage::compileconds()
{
    freeconds();
    if (pub.zmax > zh_maxnum || pub.zmin < 0) {
        pub.notifier->showmessage("当前彩种的号码超出0到" + std::to_string(zh_maxnum) + "的范围，不能组号过滤。");
        return false;
    }
    auto compiled = std::make_unique<tzhconds>(*this);
    if (!compiled->error().empty()) {
        pub.notifier->showmessage(compiled->error());
        return false;
    }
    conds = std::move(compiled);
    return true;
}

void tzhpage::freeconds()
{
    conds.reset();
}

tzhconds& tzhpage::compiled()
{
    if (!conds)
        throw ezizerror("过滤条件尚未编译。");
    return *conds;
}

void tzhpage::genzh(std::span<const int32_t> zselnums)
{
    compiled().genzh(zselnums);
}

void tzhpage::filterresult()
{
    compiled().filterresult();
}

bool tzhpage::checkzh()
{
    return compiled().checkzh(curgroup.data() + 1);
}

bool tzhpage::checkcondzh(int32_t a)
{
    return compiled().checkcondzh(a, cur_zh.data() + 1);
}

void tzhpage::countcondzh(int32_t start, int32_t end, int32_t& counter, int32_t a)
{
    counter = checkedint32(int64_t{counter} + compiled().countfails(a, start, end));
}

void tzhpage::jxzh()
{
    jxzhgroups(pub, jxcount(me_jxzh));
}

void tzhpage::xzsgl(std::span<const int32_t> zselnums)
{
    const int32_t k = jxcount(me_jxzh);
    genzh(zselnums);
    jxafterfilter(pub, k);
}

int32_t jxcount(const std::string& text)
{
    const std::string t = trim(text);
    if (t.empty())
        return 10;
    const int32_t k = czbparam(t);
    if (k < 0 || k > tzh_result::capacity)
        throw erangeerror("机选注数应在0到" + std::to_string(tzh_result::capacity) + "之间。");
    return k;
}
