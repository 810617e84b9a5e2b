#include "u_zbzhxt.h"

#include "u_choicelist.h"
#include "u_errors.h"
#include "u_fxd.h"
#include "u_fxdseries.h"
#include "u_public.h"
#include "u_s_dm.h"
#include "u_selfcond.h"
#include "u_text.h"
#include "u_vergrid.h"
#include "u_zhadder.h"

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

namespace {

std::string numberstext(const tdraw_rec& r, int32_t zcount, int32_t fcount)
{
    std::string text;
    for (int32_t i = 1; i <= zcount; ++i)
        text += inttostr2(r.fields[i]) + " ";
    if (fcount > 0) {
        text += "-";
        for (int32_t i = 1; i <= fcount; ++i)
            text += inttostr2(r.fields[zcount + i]) + " ";
    }
    return text;
}

std::vector<std::string> tableheader(bool three)
{
    std::vector<std::string> header = {"期数", "开奖号码", "指标一", "指标二"};
    if (three)
        header.push_back("指标三");
    header.insert(header.end(), xt_columns.begin(), xt_columns.end());
    return header;
}

} // namespace

bool fillzhxtdb(tpublic& pub, const std::vector<std::string>& codes, bool three, std::string_view fromtext,
                std::string_view totext, tzhxtdb& table)
{
    table = {};
    table.fixed = three ? 5 : 4;
    int32_t from = 0, to = 0;
    if (!fxd_range(pub, fromtext, totext, from, to))
        return false;
    table.cells.push_back(tableheader(three));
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
    std::vector<std::vector<std::string>> names;
    for (int32_t j = 0; j < int32_t(xt_columns.size()); ++j) {
        shapes.push_back(compiletext(pub, zbzhxt_formula(codes, three, 2 * j)));
        names.push_back(xt_statenames(2 * j, three));
        if (!shapes.back()) {
            pub.notifier->showmessage(fxd_badformula);
            return false;
        }
    }
    t_s_dm& dm = pub.workdm;
    try {
        const tcursorguard guard(dm);
        for (int32_t r = from; r <= to; ++r) {
            dm.setrecno(r);
            const tdraw_rec& rec = dm.record(r);
            std::vector<std::string> row;
            row.push_back(rec.fields[0] == qh_predict ? "预测区" : inttostr2(rec.fields[0]));
            row.push_back(numberstext(rec, pub.zcount, pub.fcount));
            for (const tnodeptr& node : zb)
                row.push_back(std::to_string(node->evaluate()));
            for (std::size_t j = 0; j < shapes.size(); ++j) {
                const int32_t v = shapes[j]->evaluate();
                row.push_back(v >= 0 && v < int32_t(names[j].size()) ? names[j][std::size_t(v)] : std::to_string(v));
            }
            table.cells.push_back(std::move(row));
        }
    } catch (const ezizerror& e) {
        pub.notifier->showmessage(e.what());
        return false;
    }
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
