#include "u_zbzhxt.h"

#include "u_choicelist.h"
#include "u_drawrun.h"
#include "u_errors.h"
#include "u_fxd.h"
#include "u_fxdseries.h"
#include "u_public.h"
#include "u_s_dm.h"
#include "u_selfcond.h"
#include "u_text.h"
#include "u_vergrid.h"
#include "u_zhadder.h"

#include <algorithm>

const std::array<txtradio, xt_featurekinds> xt_radios = {{
    {"rb_dxjo", "单选奇偶"},       {"rb_zxjo", "组选奇偶"},         {"rb_dxzh", "单选质合"},
    {"rb_zxzh", "组选质合"},       {"rb_wddxdx", "尾的单选大小"},   {"rb_wdzxdx", "尾的组选大小"},
    {"rb_wddxdzx", "尾的单选大中小"}, {"rb_wdzxdzx", "尾的组选大中小"}, {"rb_dx012", "单选012路"},
    {"rb_zx012", "组选012路"},     {"rb_dxfgz", "单选复隔中"},      {"rb_zxfgz", "组选复隔中"},
    {"rb_dxlgc", "单选邻孤传"},    {"rb_zxlgc", "组选邻孤传"},      {"rb_dxyy", "单选阴阳"},
    {"rb_zxyy", "组选阴阳"},       {"rb_dxsj", "单选升降"},         {"rb_zxsj", "组选升降"},
    {"rb_dxspj", "单选升平降"},    {"rb_zxspj", "组选升平降"},      {"rb_wddxlwr", "单选上下平"},
    {"rb_wdzxlwr", "组选上下平"},
}};

namespace {

constexpr char condmessage[] = "指标组合形态设置条件现已成功导出到超强组号，可在超强组号中的自定义指标列表中查看。"
                               "点击过滤即可得到投注结果。";
constexpr std::array<const char*, 3> badcode = {"第一个公式有误", "第二个公式有误", "第三个公式有误"};

} // namespace

std::string zbzhxt_formula(const std::vector<std::string>& codes, bool three, int32_t kind)
{
    const std::size_t used = three ? 3 : 2;
    std::string f = three ? "e_3zbxt(" : "e_2zbxt(";
    for (std::size_t i = 0; i < used; ++i)
        f += (i < codes.size() ? codes[i] : std::string()) + ",";
    return f + std::to_string(kind) + ")";
}

std::vector<std::string> xt_statenames(int32_t kind, bool three)
{
    std::vector<std::string> names;
    if (kind < 0 || kind >= xt_featurekinds)
        return names;
    // The features follow the vocabularies of the value picker in the same order.
    const auto alphabet = static_cast<uint8_t>(kind / 2);
    const bool ordered = kind % 2 == 0;
    const int32_t k = three ? 3 : 2;
    const int32_t n = patterncount(alphabet, ordered, k);
    for (int32_t v = 0; v < n; ++v)
        names.push_back(patternname(alphabet, ordered, k, v));
    return names;
}

std::vector<std::string> xt_stateitems(int32_t kind, bool three)
{
    std::vector<std::string> items;
    const std::vector<std::string> names = xt_statenames(kind, three);
    for (std::size_t v = 0; v < names.size(); ++v)
        items.push_back(std::to_string(v) + "=  " + names[v]);
    return items;
}

std::string zbzhxt_legend(int32_t kind, bool three)
{
    std::string legend;
    for (const std::string& item : xt_stateitems(kind, three))
        legend += "      " + item;
    return legend;
}

int32_t zhxtdb_columnkind(int32_t column, bool three)
{
    const int32_t j = column - (three ? 5 : 4);
    return j >= 0 && j < int32_t(xt_columns.size()) ? 2 * j : -1;
}

std::vector<std::string> xt_symbols(std::string_view name)
{
    std::vector<std::string> symbols;
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        const std::size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        symbols.emplace_back(name.substr(i, len));
        i += len;
    }
    return symbols;
}

std::vector<int32_t> xt_symbolclasses(std::string_view name)
{
    std::vector<int32_t> classes;
    for (const std::string& s : xt_symbols(name))
        classes.push_back(tzsymbolclass(s));
    return classes;
}


std::string tzhxtdb::cell(int32_t row, int32_t column) const
{
    const int32_t used = fixed - 2;
    if (row < 0 || row >= rowcount() || column < 0 || column >= columncount())
        return {};
    if (row > drawrows())
        return {};
    if (row == 0) {
        static const std::array<const char*, 5> captions = {"期数", "开奖号码", "指标一", "指标二", "指标三"};
        return column < fixed ? captions[std::size_t(column)] : xt_columns[std::size_t(column - fixed)];
    }
    const int32_t* v = &values_[std::size_t(row - 1) * std::size_t(stride_)];
    if (column == 0)
        return v[0] == qh_predict ? "预测区" : inttostr2(v[0]);
    if (column == 1) {
        std::string text;
        for (int32_t i = 1; i <= zcount_; ++i)
            text += inttostr2(v[i]) + " ";
        if (fcount_ > 0) {
            text += "-";
            for (int32_t i = 1; i <= fcount_; ++i)
                text += inttostr2(v[zcount_ + i]) + " ";
        }
        return text;
    }
    const int32_t* after = v + 1 + zcount_ + fcount_;
    if (column < fixed)
        return std::to_string(after[column - 2]);
    const auto j = std::size_t(column - fixed);
    const int32_t shape = after[used + int32_t(j)];
    return shape >= 0 && shape < int32_t(names_[j].size()) ? names_[j][std::size_t(shape)] : std::to_string(shape);
}

bool fillzhxtdb(tpublic& pub, const std::vector<std::string>& codes, bool three, std::string_view fromtext,
                std::string_view totext, tzhxtdb& table)
{
    table = {};
    table.fixed = three ? 5 : 4;
    int32_t from = 0, to = 0;
    if (!fxd_range(pub, fromtext, totext, from, to, tfxdorder::fromfirst, tfxdreversed::countfromstart))
        return false;
    table.header_ = true;
    // The rows the range sets up; they are filled until the draws end.
    const int32_t rows = std::max(0, to - from + 1);
    to = std::min(to, pub.workdm.recordcount());
    table.blank_ = rows;
    const int32_t used = three ? 3 : 2;
    std::vector<tnodeptr> zb;
    for (int32_t i = 0; i < used; ++i) {
        zb.push_back(compiletext(pub, i < int32_t(codes.size()) ? codes[std::size_t(i)] : std::string()));
        if (!zb.back()) {
            pub.notifier->showmessage(badcode[std::size_t(i)]);
            return false;
        }
    }
    std::vector<tnodeptr> shapes;
    for (int32_t j = 0; j < int32_t(xt_columns.size()); ++j) {
        shapes.push_back(compiletext(pub, zbzhxt_formula(codes, three, 2 * j)));
        table.names_[std::size_t(j)] = xt_statenames(2 * j, three);
        if (!shapes.back()) {
            pub.notifier->showmessage(fxd_badformula);
            return false;
        }
    }
    const int32_t numbers = std::clamp(pub.zcount + pub.fcount, 0, dm_fieldcount - 1);
    table.zcount_ = std::clamp(pub.zcount, 0, numbers);
    table.fcount_ = numbers - table.zcount_;
    table.stride_ = 1 + numbers + used + int32_t(shapes.size());
    if (to >= from)
        table.values_.reserve(std::size_t(to - from + 1) * std::size_t(table.stride_));
    table.blank_ = 0;
    const auto leaveblank = [&] { table.blank_ = rows - table.drawrows(); };
    try {
        rundraws(pub.workdm, from, to, [&](int32_t r) {
            const tdraw_rec& rec = pub.workdm.record(r);
            table.values_.insert(table.values_.end(), rec.fields, rec.fields + 1 + numbers);
            for (const tnodeptr& node : zb)
                table.values_.push_back(node->evaluate());
            for (const tnodeptr& node : shapes)
                table.values_.push_back(node->evaluate());
        });
    } catch (const equit&) {
        table.values_.clear(); // a stopped run keeps nothing
        return false;
    } catch (const ezizerror& e) {
        // The rows before the failing draw stay, whole.
        table.values_.resize(std::size_t(table.drawrows()) * std::size_t(table.stride_));
        leaveblank();
        pub.notifier->showmessage(e.what());
        return false;
    }
    leaveblank();
    return true;
}

std::string xt_condline(const std::string& name, const std::vector<int32_t>& values, bool tolerance)
{
    std::string line = name + (tolerance ? "  容错" : "") + "  取值: ";
    for (int32_t v : values)
        line += std::to_string(v) + "  ";
    return line;
}

bool xt_addcond(tpublic& pub, const std::string& name, const std::string& formula, const std::vector<int32_t>& values,
                bool tolerance)
{
    tselfzbnode row{name, formula, uint8_t(tolerance ? 1 : 0), values};
    if (!appendcondrow(pub.selfzb_list, pub.selfzb_count, std::move(row), *pub.notifier))
        return false;
    if (pub.zhadder) {
        pub.zhadder->addselfzbline(false, xt_condline(name, values, tolerance));
        pub.zhadder->showplace(tzhplace::selfzb);
    }
    pub.notifier->showmessage(condmessage);
    return true;
}
