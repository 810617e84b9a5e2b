#include "u_zhlines.h"

#include "u_text.h"

#include <algorithm>

namespace {

bool isgroup(const tselfzbnode& row)
{
    return row.name.find("E|") != std::string::npos;
}

std::string zbline(const std::string& shown, const char* rc, bool tolerance, const std::vector<int32_t>& values)
{
    return shown + (tolerance ? rc : "") + " 取值: " + valueslist(values);
}

// prefix, the row's numbers (two digits when twodigit), ";命中个数: ", the counts, "容错".
std::string hitline(const char* prefix, const tselfcond_item& row, bool twodigit, const std::string& sep)
{
    std::string text = prefix;
    for (const int32_t n : rownumbers(row))
        text += (twodigit ? inttostr2(n) : std::to_string(n)) + sep;
    return text + ";命中个数: " + valueslist(row.hits, sep) + (row.tolerance ? "容错" : "");
}

} // namespace

std::string valueslist(const std::vector<int32_t>& values, const std::string& sep)
{
    std::string text;
    for (const int32_t v : values)
        text += std::to_string(v) + sep;
    return text;
}

std::vector<int32_t> rownumbers(const tselfcond_item& row)
{
    const auto n = static_cast<std::size_t>(std::min<int32_t>(row.n, selfcond_maxnums));
    return {row.numbers.begin(), row.numbers.begin() + static_cast<std::ptrdiff_t>(n)};
}

std::string showselfzbline(const tselfzbnode& row)
{
    return isgroup(row) ? row.name : showfqselfzbline(row);
}

std::string showfqselfzbline(const tselfzbnode& row)
{
    return zbline(row.name.empty() ? row.code : row.name, " 容错", row.tolerance, row.values);
}

std::string addselfzbline(const std::string& name, bool tolerance, const std::vector<int32_t>& values)
{
    return zbline(name, " 容错", tolerance, values);
}

std::string modifyselfzbline(const std::string& name, const std::string& code, bool tolerance,
                             const std::vector<int32_t>& values)
{
    return zbline(name.empty() ? code : name, "  容错", tolerance, values);
}

std::string showselfcondline(const tselfcond_item& row)
{
    return hitline("号码组: ", row, true, " ");
}

std::string addforselfcondline(const tselfcond_item& row)
{
    return hitline("号码组: ", row, true, "  ");
}

std::string showwssetline(const tselfcond_item& row)
{
    return hitline("尾号组: ", row, false, " ") + (row.isdistinct() ? "(重复号码不累加)" : "");
}

std::string addforwssetline(const tselfcond_item& row)
{
    return hitline("尾号组: ", row, false, " ") + (row.isdistinct() ? "(相同尾数仅计算一次)" : "");
}

std::string reloadwssetline(const tselfcond_item& row, bool lotto)
{
    const char* distinct = lotto ? "(重复尾数不累加)" : "(重复号码不累加)";
    return hitline(lotto ? "尾号组: " : "号码组: ", row, false, " ") + (row.isdistinct() ? distinct : "");
}

tselfcond_item hitrow(const std::vector<int32_t>& numbers, std::vector<int32_t> hits, bool tolerance, bool distinct)
{
    tselfcond_item row;
    const std::size_t n = std::min(numbers.size(), row.numbers.size());
    for (std::size_t i = 0; i < n; ++i)
        row.numbers[i] = static_cast<uint8_t>(std::clamp(numbers[i], 0, 255));
    row.n = static_cast<uint8_t>(std::min<std::size_t>(numbers.size(), 255));
    row.tolerance = tolerance;
    row.distinct = distinct;
    row.hits = std::move(hits);
    return row;
}
