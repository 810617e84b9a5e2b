#include "u_mlszhset.h"

#include "u_errors.h"
#include "u_predict.h"
#include "u_public.h"
#include "u_tjgs.h"
#include "u_zbcollect.h"

#include <algorithm>
#include <random>
#include <utility>

namespace {

constexpr char quickprefix[] = "[q]";

} // namespace

void deletefa(std::vector<tmlszh_fa>& list, int32_t& cur)
{
    if (cur < 0 || cur >= static_cast<int32_t>(list.size()))
        return;
    list.erase(list.begin() + cur);
    if (cur >= static_cast<int32_t>(list.size()))
        --cur;
}

bool moveupfa(std::vector<tmlszh_fa>& list, int32_t& cur)
{
    if (cur <= 0 || cur >= static_cast<int32_t>(list.size()))
        return false;
    std::swap(list[static_cast<std::size_t>(cur)], list[static_cast<std::size_t>(cur - 1)]);
    --cur;
    return true;
}

bool movedownfa(std::vector<tmlszh_fa>& list, int32_t& cur)
{
    if (cur < 0 || cur + 1 >= static_cast<int32_t>(list.size()))
        return false;
    std::swap(list[static_cast<std::size_t>(cur)], list[static_cast<std::size_t>(cur + 1)]);
    ++cur;
    return true;
}

std::string randgsplain(const std::array<int32_t, 6>& r)
{
    std::string out;
    for (std::size_t k = 0; k < r.size(); ++k)
        out += (k ? "+" : "") + ("(" + std::to_string(r[k]) + "*ref(z_hw," + std::to_string(k + 1) + "))");
    return out;
}

std::string makerandgsplain(tpublic& pub)
{
    std::uniform_int_distribution<int32_t> weight(0, 999);
    std::array<int32_t, 6> r{};
    for (int32_t& w : r)
        w = weight(pub.randomgen);
    return randgsplain(r);
}

std::string mlszhrandgs(const std::string& plain, int32_t from, int32_t to)
{
    return std::string(quickprefix) + "(" + plain + ")%" + std::to_string(to - from + 1) + "+" + std::to_string(from);
}

bool formularange(tpublic& pub, const std::string& code, int32_t& min, int32_t& max, std::string& message)
{
    const int32_t last = pub.workdm.recordcount();
    try {
        if (code.starts_with(quickprefix)) {
            const std::string text = code.substr(std::string_view(quickprefix).size());
            int32_t value = 0;
            if (!pub.mygs.check(pub, text, value)) {
                message = mlszh_badquick;
                return false;
            }
            getqgsmaxmin(pub, text, 1, last, max, min);
            return true;
        }
        if (!getgstextmaxmin(pub, code, 1, last, max, min)) {
            message = mlszh_badformula;
            return false;
        }
        return true;
    } catch (const ezizerror& e) {
        message = std::string(mlszh_badformula) + e.what();
        return false;
    }
}

bool tmlszhset::additem(const tmlszh_fa_data& item, tnotifier& notifier)
{
    if (fa.count >= mlszh_maxitems) {
        notifier.showmessage(mlszh_full);
        return false;
    }
    fa.items[static_cast<std::size_t>(fa.count++)] = item;
    return true;
}

bool tmlszhset::copyitem(const std::vector<int32_t>& selected, tnotifier& notifier)
{
    if (selected.size() != 1 || selected[0] < 0 || selected[0] >= fa.count) {
        notifier.showmessage(mlszh_selectone);
        return false;
    }
    return additem(fa.items[static_cast<std::size_t>(selected[0])], notifier);
}

void tmlszhset::deleteitems(std::vector<int32_t> selected)
{
    std::sort(selected.begin(), selected.end());
    int32_t kept = 0;
    for (int32_t i = 0; i < fa.count; ++i)
        if (!std::binary_search(selected.begin(), selected.end(), i))
            fa.items[static_cast<std::size_t>(kept++)] = fa.items[static_cast<std::size_t>(i)];
    fa.count = kept;
}

int32_t tmlszhset::moveup(int32_t line)
{
    if (line <= 0 || line >= fa.count)
        return -1;
    std::swap(fa.items[static_cast<std::size_t>(line)], fa.items[static_cast<std::size_t>(line - 1)]);
    return line - 1;
}

int32_t tmlszhset::movedown(int32_t line)
{
    if (line < 0 || line + 1 >= fa.count)
        return -1;
    std::swap(fa.items[static_cast<std::size_t>(line)], fa.items[static_cast<std::size_t>(line + 1)]);
    return line + 1;
}

std::vector<std::string> tmlszhset::lines() const
{
    std::vector<std::string> out;
    for (int32_t i = 0; i < fa.count; ++i)
        out.push_back(mlszhsetline(fa.items[static_cast<std::size_t>(i)]));
    return out;
}
