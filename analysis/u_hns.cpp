#include "u_hns.h"

#include "u_btree_grid.h"
#include "u_files.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_shownlist.h"
#include "u_text.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace {

constexpr const char* kindcaptions[2][3] = {{"空行个数", "空列个数", "空行+空列个数"},
                                            {"行组合形态", "列组合形态", "行列组合形态"}};
constexpr const char* formulanames[2][2] = {{"e_hns_khkn_extend(", "e_hns_khkn_dynamic("},
                                            {"e_hns_zhxt_extend(", "e_hns_zhxt_dynamic("}};

int32_t number(const tdraw_rec& draw, int32_t i, bool tails)
{
    const int32_t n = draw.fields[i];
    return tails ? n % 10 : n;
}

bool inset(const thnsflags& set, int32_t n)
{
    return n >= 0 && n < hns_cells && n != hns_empty && set[std::size_t(n)];
}

// The whole numbers of a text, blanks and line ends between them; nullopt for anything else.
std::optional<std::vector<int32_t>> numbersof(const std::vector<std::string>& lines)
{
    std::vector<int32_t> out;
    for (const std::string& line : lines) {
        const char* p = line.data();
        const char* end = p + line.size();
        while (p < end && out.size() < std::size_t(hns_cells)) {
            if (static_cast<unsigned char>(*p) <= ' ') {
                ++p;
                continue;
            }
            int32_t v = 0;
            const auto [next, ec] = std::from_chars(p, end, v);
            if (ec != std::errc() || (next < end && static_cast<unsigned char>(*next) > ' '))
                return std::nullopt;
            out.push_back(v);
            p = next;
        }
    }
    return out;
}

} // namespace

void hns_conventional(thnssx& sx, bool tails)
{
    for (int32_t i = 0; i < hns_cells; ++i)
        sx[std::size_t(i)] = tails ? i : i + 1;
}

void hns_random(thnssx& sx, int32_t cells, bool tails, std::mt19937& gen)
{
    hns_conventional(sx, tails);
    cells = std::clamp(cells, 0, hns_cells);
    if (cells == 0)
        return;
    std::uniform_int_distribution<int32_t> pick(0, cells - 1);
    for (int32_t j = 0; j < cells; ++j)
        std::swap(sx[std::size_t(j)], sx[std::size_t(pick(gen))]);
}

void hns_dynamic(const tpublic& pub, thnssx& sx, const thnsorder& order, int32_t before)
{
    if (order.bycount)
        sorthm_bycs(pub, sx, order.desc, order.periods, order.tails, before);
    else
        sorthm_byyl(pub, sx, order.desc, order.tails, before);
}

thnssx hns_orderfor(const tpublic& pub, const thnssx& sx, const thnsorder& order, int32_t before)
{
    thnssx out = sx;
    if (order.dynamic)
        hns_dynamic(pub, out, order, before);
    return out;
}

bool hns_sizecheck(int32_t& cols, int32_t rows)
{
    if (cols * rows <= 99)
        return true;
    cols = 40 / std::max(rows, 1);
    return false;
}

thnsgeometry hns_geometry(int32_t width, int32_t height, int32_t cols, int32_t rows, int32_t perpage, int32_t perline)
{
    thnsgeometry g;
    g.perline = std::max(perline, 1);
    // Fewer per page than per line: one line, so the gaps and the height stay defined.
    g.lines = std::max(perpage / g.perline, 1);
    g.hgap = 100 / g.perline;
    g.vgap = 100 / g.lines;
    cols = std::max(cols, 1);
    rows = std::max(rows, 1);
    if (width / (cols * g.perline) < height / (rows * g.lines)) {
        g.jzwidth = (width - 100) / g.perline;
        g.cell = std::max(g.jzwidth / cols, 0);
        g.jzheight = g.cell * rows;
    } else {
        g.jzheight = (height - 110) / g.lines;
        g.cell = std::max(g.jzheight / rows, 0);
        g.jzwidth = g.cell * cols;
    }
    return g;
}

std::vector<int32_t> hns_pagerecords(int32_t start, int32_t count, int32_t perpage)
{
    std::vector<int32_t> out;
    for (int32_t k = 0, r = std::max(start, 1); k < perpage; ++k, ++r) {
        if (r > count) {
            out.push_back(0);
            break;
        }
        out.push_back(r);
    }
    return out;
}

int32_t hns_showstart(int32_t count, int32_t perpage)
{
    return std::max(count - (perpage - 2), 1);
}

int32_t hns_prevpage(int32_t cursor, int32_t perpage)
{
    return std::max(cursor - perpage, 1);
}

int32_t hns_nextpage(int32_t cursor, int32_t perpage, int32_t count)
{
    return cursor + perpage > count ? std::max(count - 1, 1) : cursor + perpage;
}

thnsflags hns_drawflags(const tdraw_rec& draw, int32_t zcount, bool tails)
{
    thnsflags flags{};
    for (int32_t i = 1; i <= zcount && i < dm_fieldcount; ++i)
        if (const int32_t n = number(draw, i, tails); n >= 0 && n < hns_cells)
            flags[std::size_t(n)] = true;
    return flags;
}

thnsflags hns_pickflags(const std::array<int32_t, hns_cells>& hnsxhq)
{
    thnsflags flags{};
    for (int32_t n = 0; n < hns_cells; ++n)
        flags[std::size_t(n)] = hnsxhq[std::size_t(n)] == -1;
    return flags;
}

thnsmatrix hns_matrix(const thnssx& sx, int32_t cols, int32_t rows, const thnsflags& flags)
{
    thnsmatrix m;
    const int32_t n = std::clamp(cols * rows, 0, hns_cells);
    m.numbers.assign(sx.begin(), sx.begin() + n);
    m.cells.resize(std::size_t(n));
    std::vector<bool> rowlit(static_cast<std::size_t>(rows)), collit(static_cast<std::size_t>(cols));
    for (int32_t p = 0; p < n; ++p)
        if (inset(flags, m.numbers[std::size_t(p)])) {
            m.cells[std::size_t(p)] = thnscell::lit;
            rowlit[std::size_t(p / cols)] = collit[std::size_t(p % cols)] = true;
        }
    for (int32_t p = 0; p < n; ++p)
        if (!rowlit[std::size_t(p / cols)] || !collit[std::size_t(p % cols)])
            m.cells[std::size_t(p)] = thnscell::shaded;
    return m;
}

std::string hns_label(int32_t record, int32_t issue)
{
    if (record == 0)
        return "选号区";
    return issue == qh_predict ? std::string("预测区") : inttostr2(issue) + "期";
}

std::optional<thnsjz> hns_readjz(const std::string& path)
{
    const std::optional<std::vector<std::string>> lines = readtextlines(path);
    if (!lines || lines->size() < 3)
        return std::nullopt;
    const std::optional<int32_t> c = textint(trim((*lines)[1]));
    const std::optional<int32_t> r = textint(trim((*lines)[2]));
    if (!c || !r)
        return std::nullopt;
    thnsjz jz;
    jz.name = (*lines)[0];
    jz.cols = *c & 0xFF;
    jz.rows = *r & 0xFF;
    if (jz.cols * jz.rows < 1 || jz.cols * jz.rows > hns_cells)
        return std::nullopt;
    const std::optional<std::vector<int32_t>> numbers =
        numbersof(std::vector<std::string>(lines->begin() + 3, lines->end()));
    if (!numbers)
        return std::nullopt;
    for (int32_t v : *numbers)
        if (v < 0 || v > hns_empty)
            return std::nullopt;
    jz.numbers = *numbers;
    return jz;
}

std::string hns_badjz(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return withreadfaultcause("矩阵文件有误：" + (slash == std::string::npos ? path : path.substr(slash + 1)), path);
}

std::vector<std::string> hns_jzlines(const std::string& name, int32_t cols, int32_t rows, const thnssx& sx,
                                     bool twodigit)
{
    std::vector<std::string> lines = {name, std::to_string(cols), std::to_string(rows)};
    for (int32_t r = 0; r < rows; ++r) {
        std::string line;
        for (int32_t c = 0; c < cols && r * cols + c < hns_cells; ++c) {
            const int32_t v = sx[std::size_t(r * cols + c)];
            line += (twodigit ? inttostr2(v) : std::to_string(v)) + " ";
        }
        lines.push_back(line);
    }
    return lines;
}

std::string hns_slotpath(const std::string& savefolder, int32_t slot)
{
    return savefolder + "/inthns" + std::to_string(slot) + ".jz";
}

std::string hns_sortpath(const std::string& savefolder)
{
    return savefolder + "/hnssort.txt";
}

std::vector<std::string> hns_sortnames(const std::string& savefolder, tnotifier& notifier)
{
    const std::string path = hns_sortpath(savefolder);
    treadfault readfault = treadfault::none;
    std::vector<std::string> lines = readtextlines(path, listfile_maxbytes, readfault);
    if (readfault == treadfault::none) {
        // The file is rewritten with the first eleven names only, so the cut loses nothing.
        if (const std::string cut = shownlistmessage("save/hnssort.txt", lines.size()); !cut.empty()) {
            notifier.showmessage(cut);
            lines.resize(shownlist_maxitems);
        }
        return lines;
    }
    if (readfault != treadfault::missing) {
        // The file that is there stays as it is.
        notifier.showmessage(readfaultmessage(readfault, path, "save/hnssort.txt", listfile_maxbytes));
        return {};
    }
    std::vector<std::string> names = {"常规行列式"};
    for (int32_t n = 1; n <= 10; ++n)
        names.push_back("内置行列式" + std::to_string(n));
    (void)makefolders(savefolder); // the save below names the failure
    if (!savetextlines(path, names)) {
        notifier.showmessage(withsavefaultcause("无法写入文件：save/hnssort.txt", path));
        return {};
    }
    return names;
}

bool hns_anychosen(int32_t cols, int32_t rows, const std::vector<bool>& chosenrows, const std::vector<bool>& chosencols)
{
    for (int32_t i = 1; i < static_cast<int32_t>(chosenrows.size()) && i <= rows; ++i)
        if (chosenrows[std::size_t(i)])
            return true;
    for (int32_t i = 1; i < static_cast<int32_t>(chosencols.size()) && i <= cols; ++i)
        if (chosencols[std::size_t(i)])
            return true;
    return false;
}

thnsflags hns_choiceset(const thnssx& sx, int32_t cols, int32_t rows, const std::vector<bool>& chosenrows,
                        const std::vector<bool>& chosencols)
{
    thnsflags set{};
    const auto chosen = [](const std::vector<bool>& v, int32_t i) { return i < static_cast<int32_t>(v.size()) && v[std::size_t(i)]; };
    for (int32_t r = 1; r <= rows; ++r)
        for (int32_t c = 1; c <= cols; ++c) {
            const int32_t p = (r - 1) * cols + c - 1;
            if (p < hns_cells && (chosen(chosenrows, r) || chosen(chosencols, c)))
                if (const int32_t n = sx[std::size_t(p)]; n >= 0 && n < hns_cells && n != hns_empty)
                    set[std::size_t(n)] = true;
        }
    return set;
}

std::vector<int32_t> hns_allowedcounts(std::string_view text, int32_t zcount)
{
    std::vector<int32_t> out;
    for (int32_t k = 0; k <= zcount; ++k)
        if (text.find(std::to_string(k)) != std::string_view::npos)
            out.push_back(k);
    return out;
}

thnscond hns_selfcond(const thnsflags& set, const std::vector<int32_t>& counts, bool tolerance, bool lotto,
                      bool tails, bool distinct)
{
    thnscond c;
    c.row.hits = counts;
    c.row.tolerance = tolerance;
    c.row.distinct = tails && distinct;
    c.line = tails ? "尾号组: " : "号码组: ";
    const int32_t lo = tails ? 0 : 1, hi = tails ? 9 : 49;
    for (int32_t n = lo; n <= hi; ++n)
        if (set[std::size_t(n)] && c.row.n < selfcond_maxnums) {
            c.row.numbers[c.row.n++] = static_cast<uint8_t>(n);
            c.line += (lotto && !tails ? inttostr2(n) : std::to_string(n)) + " ";
        }
    c.line += ";命中个数: ";
    for (int32_t k : counts)
        c.line += std::to_string(k) + " ";
    if (tolerance)
        c.line += "容错";
    if (c.row.isdistinct())
        c.line += "(相同尾数仅计算一次)";
    return c;
}

int32_t hns_hitcount(const tdraw_rec& draw, int32_t zcount, const thnsflags& set, bool tails, bool distinct)
{
    thnsflags seen{};
    int32_t count = 0;
    for (int32_t i = 1; i <= zcount && i < dm_fieldcount; ++i) {
        const int32_t n = number(draw, i, tails);
        if (!inset(set, n) || (distinct && seen[std::size_t(n)]))
            continue;
        seen[std::size_t(n)] = true;
        ++count;
    }
    return count;
}

std::string hns_historytitle(const std::vector<bool>& chosenrows, const std::vector<bool>& chosencols, int32_t cols,
                             int32_t rows, bool tails, bool distinct)
{
    std::string title = "行：";
    for (int32_t i = 1; i < static_cast<int32_t>(chosenrows.size()) && i <= rows; ++i)
        if (chosenrows[std::size_t(i)])
            title += std::to_string(i) + ",";
    title += " 列：";
    for (int32_t i = 1; i < static_cast<int32_t>(chosencols.size()) && i <= cols; ++i)
        if (chosencols[std::size_t(i)])
            title += std::to_string(i) + ",";
    if (!tails)
        return title + " 的奖号出现个数走势图（过滤助手）";
    return title + " 的开奖尾号" + (distinct ? "(重复号仅计算一次)出现个数走势图(过滤助手)" : "出现个数走势图(过滤助手)");
}

int32_t hns_historyvalue(const tpublic& pub, const thnssx& sx, const thnsorder& order, const thnschoice& choice,
                         int32_t record)
{
    const thnssx o = hns_orderfor(pub, sx, order, record);
    const thnsflags set = hns_choiceset(o, choice.cols, choice.rows, choice.chosenrows, choice.chosencols);
    return hns_hitcount(pub.workdm.record(record), pub.zcount, set, order.tails, choice.distinct);
}

thnsformula hns_formula(bool pattern, int32_t kind, int32_t cols, int32_t rows, const thnssx& sx,
                        const thnsorder& order)
{
    thnsformula f;
    kind = std::clamp(kind, 0, 2);
    f.caption = std::to_string(cols) + "列Ｘ" + std::to_string(rows) + "行（";
    const std::string periods = order.periodtext.empty() ? std::to_string(order.periods) : order.periodtext;
    const std::string direction = order.desc ? "降序" : "升序";
    if (!order.dynamic) {
        for (std::size_t i = 0; i < 7; ++i)
            f.caption += (order.tails ? std::to_string(sx[i]) : inttostr2(sx[i])) + ",";
        f.caption += "...）";
    } else if (order.bycount)
        f.caption += "按出现次数排序 " + periods + "期 " + direction + "）";
    else
        f.caption += std::string(order.kindchosen ? "按遗漏值排序" : "按遗漏排序") + " " + direction + "）";
    if (order.tails)
        f.caption += "尾的";
    f.caption += kindcaptions[pattern][kind];

    f.formula = std::string(formulanames[pattern][order.dynamic]) + std::to_string(kind) + "," + std::to_string(cols) +
                "," + std::to_string(rows) + "," + (order.tails ? "1" : "0");
    if (!order.dynamic) {
        for (int32_t i = 0; i < cols * rows && i < hns_cells; ++i)
            f.formula += "," + std::to_string(sx[std::size_t(i)]);
    } else if (order.bycount)
        f.formula += ",1," + std::string(order.desc ? "1" : "0") + "," + trim(periods);
    else
        f.formula += ",0," + std::string(order.desc ? "1" : "0");
    f.formula += ")";
    return f;
}
