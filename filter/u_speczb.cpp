#include "u_speczb.h"

#include "u_btree_node.h"
#include "u_errors.h"
#include "u_public.h"
#include "u_zh.h"
#include "u_text.h"
#include "u_zhcheck.h"
#include "u_zhlines.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int32_t maxzbvalue = 2000;

} // namespace

ttempdraw::ttempdraw(t_s_dm& dm, int32_t issue) : dm_(dm), cursor_(dm), count_(dm.recordcount())
{
    dm.append();
    dm.editrecord(count_ + 1).fields[0] = issue;
}

ttempdraw::~ttempdraw()
{
    dm_.editrecord(count_ + 1) = tdraw_rec{};
    dm_.setrecordcount(count_);
}

struct tspectests::tentry {
    tnodeptr tree;
    tvalueset values;
    bool rc;
};

tspectests::tspectests() = default;
tspectests::~tspectests() = default;

bool tspectests::compile(tzhpage& page, bool blue, const std::vector<const char*>& formulas,
                         const std::vector<tspecrow>& rows)
{
    entries_.clear();
    std::vector<tnodeptr> trees;
    if (!(blue ? page.compilelhconds(trees) : page.compilefqconds(trees)))
        return false;
    for (std::size_t i = 0; i < formulas.size() && i < rows.size(); ++i)
        if (rows[i].ticked && !rows[i].values.empty())
            entries_.push_back({page.pub.mycompiler.compile(formulas[i]), tvalueset(rows[i].values), rows[i].rc});
    const tspeczb table(page, blue);
    for (int32_t r = 1; r <= table.count; ++r) {
        const tselfzbnode& row = table.list[static_cast<std::size_t>(r)];
        if (!row.values.empty())
            entries_.push_back({std::move(trees[static_cast<std::size_t>(r - 1)]), tvalueset(row.values), row.tolerance != 0});
    }
    return true;
}

bool tspectests::test(int32_t& failures) const
{
    for (const tentry& e : entries_) {
        if (e.values.contains(e.tree->evaluate()))
            continue;
        if (!e.rc)
            return false;
        ++failures;
    }
    return true;
}

bool tspecrc::read(int32_t& lo, int32_t& hi, tnotifier& notifier) const
{
    const std::optional<int32_t> a = textint(from), b = textint(to);
    if (!a || !b) {
        notifier.showmessage(notintmsg(trim(a ? to : from)));
        return false;
    }
    lo = *a;
    hi = *b;
    return true;
}

tspeczb::tspeczb(tzhpage& page, bool blue)
    : list(blue ? page.pub.lhselfzb_list : page.pub.fqselfzb_list),
      count(blue ? page.pub.lhselfzb_count : page.pub.fqselfzb_count),
      lines(blue ? page.lb_lhgl_selfzb : page.lb_fqgl_selfzb), pub_(page.pub)
{
}

bool tspeczb::add(const std::string& name, const std::string& code, bool tolerance, std::vector<int32_t> values)
{
    tselfzbnode row;
    row.name = name.empty() ? code : name;
    row.code = code;
    row.tolerance = tolerance;
    row.values = std::move(values);
    const std::string line = addselfzbline(row.name, tolerance, row.values);
    if (!appendcondrow(list, count, std::move(row), *pub_.notifier))
        return false;
    if (static_cast<int32_t>(lines.size()) != count - 1)
        reloadlines(); // rows another page appended without their lines
    else
        lines.push_back(line);
    return true;
}

bool tspeczb::remove(int32_t line)
{
    if (line < 0 || line >= count) {
        pub_.notifier->showmessage("请先在自定义指标列表框中选择一项要删除的条件");
        return false;
    }
    for (int32_t r = line + 1; r < count; ++r)
        list[static_cast<std::size_t>(r)] = std::move(list[static_cast<std::size_t>(r + 1)]);
    list[static_cast<std::size_t>(count)] = tselfzbnode{};
    --count;
    lines.clear();
    for (int32_t r = 1; r <= count; ++r)
        lines.push_back(showfqselfzbline(list[static_cast<std::size_t>(r)]));
    return true;
}

bool tspeczb::canmodify(int32_t line) const
{
    if (line >= 0 && line < count)
        return true;
    pub_.notifier->showmessage("请先在自定义指标列表框中选择一项要修改的条件");
    return false;
}

void tspeczb::modify(int32_t line, const std::string& name, bool tolerance, std::vector<int32_t> values)
{
    if (line < 0 || line >= count)
        return;
    tselfzbnode& row = list[static_cast<std::size_t>(line + 1)];
    row.name = name;
    row.tolerance = tolerance;
    row.values = std::move(values);
    if (static_cast<int32_t>(lines.size()) != count)
        reloadlines();
    lines[static_cast<std::size_t>(line)] = addselfzbline(name.empty() ? row.code : name, tolerance, row.values);
}

void tspeczb::reloadlines()
{
    lines.clear();
    for (int32_t r = 1; r <= count; ++r)
        lines.push_back(selfzbline(list[static_cast<std::size_t>(r)]));
}

void tspeczb::widenrange(const std::vector<int32_t>& values, int32_t& min, int32_t& max)
{
    if (!values.empty() && (values.front() < min || values.back() > max)) {
        min = 0;
        max = maxzbvalue;
    }
}
