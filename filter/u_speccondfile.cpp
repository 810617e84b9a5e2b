#include "u_speccondfile.h"

#include "u_bluefilter.h"
#include "u_codec.h"
#include "u_files.h"
#include "u_fqfilter.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_selfcond.h"
#include "u_text.h"
#include "u_zhgroupfiles.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// Where a record keeps its fields.
constexpr std::size_t off_text = 0, off_name = 201, off_continued = 402, off_k = 407, off_ticked = 411,
                      off_elements = 419, off_values = 615, off_count = 8619, off_lower = 8623, off_upper = 8631,
                      off_tolerance = 8639;
constexpr int32_t elementcount = 49;
constexpr int32_t yes = -1;
constexpr int32_t lzh_fixed = 14, fzh_fixed = 8; // records before the first indicator record
constexpr int32_t fzh_lists = 2;                  // records before the value-list rows

// One record as the program uses it; text and name as GBK bytes.
struct tcondrec {
    std::string text, name;
    bool continued = false;
    int32_t k = 0;
    int32_t ticked = 0;
    std::array<int32_t, elementcount + 1> elements{}; // 1-based
    std::vector<int32_t> values;
    int32_t count = 0; // as stored, checked before values are taken
    double lower = 0, upper = 0;
    int32_t tolerance = 0;
};

void put32(std::string& b, std::size_t at, int32_t v)
{
    std::memcpy(b.data() + at, &v, sizeof v);
}
int32_t get32(std::string_view b, std::size_t at)
{
    int32_t v = 0;
    std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

std::string encode(const tcondrec& r)
{
    std::string b(condrec_size, '\0');
    std::memcpy(b.data() + off_text, r.text.data(), std::min<std::size_t>(r.text.size(), condrec_textsize));
    std::memcpy(b.data() + off_name, r.name.data(), std::min<std::size_t>(r.name.size(), condrec_textsize));
    b[off_continued] = r.continued ? 1 : 0;
    put32(b, off_k, r.k);
    put32(b, off_ticked, r.ticked);
    for (int32_t j = 1; j <= elementcount; ++j)
        put32(b, off_elements + 4 * static_cast<std::size_t>(j - 1), r.elements[static_cast<std::size_t>(j)]);
    const std::size_t n = std::min<std::size_t>(r.values.size(), cond_maxvalues);
    for (std::size_t i = 0; i < n; ++i)
        put32(b, off_values + 4 * i, r.values[i]);
    put32(b, off_count, static_cast<int32_t>(n));
    std::memcpy(b.data() + off_lower, &r.lower, sizeof r.lower);
    std::memcpy(b.data() + off_upper, &r.upper, sizeof r.upper);
    put32(b, off_tolerance, r.tolerance);
    return b;
}

// A 0-ended text field of 201 bytes.
std::string cstring(std::string_view b, std::size_t at)
{
    const std::string_view f = b.substr(at, condrec_textsize + 1);
    return std::string(f.substr(0, std::min(f.find('\0'), static_cast<std::size_t>(condrec_textsize))));
}

tcondrec decode(std::string_view b)
{
    tcondrec r;
    r.text = cstring(b, off_text);
    r.name = cstring(b, off_name);
    r.continued = b[off_continued] != 0;
    r.k = get32(b, off_k);
    r.ticked = get32(b, off_ticked);
    for (int32_t j = 1; j <= elementcount; ++j)
        r.elements[static_cast<std::size_t>(j)] = get32(b, off_elements + 4 * static_cast<std::size_t>(j - 1));
    r.count = get32(b, off_count);
    if (r.count >= 0 && r.count <= cond_maxvalues)
        for (int32_t i = 0; i < r.count; ++i)
            r.values.push_back(get32(b, off_values + 4 * static_cast<std::size_t>(i)));
    std::memcpy(&r.lower, b.data() + off_lower, sizeof r.lower);
    std::memcpy(&r.upper, b.data() + off_upper, sizeof r.upper);
    r.tolerance = get32(b, off_tolerance);
    return r;
}

// The 自定义指标 rows as records: a code longer than a record holds goes on in the next ones.
void appendzbrecords(const tselfzb& list, int32_t count, std::vector<tcondrec>& out)
{
    const std::size_t first = out.size();
    for (int32_t r = 1; r <= count; ++r) {
        const tselfzbnode& row = list[static_cast<std::size_t>(r)];
        std::string rest = utf8togbk(row.code);
        while (rest.size() > static_cast<std::size_t>(condrec_textsize)) {
            tcondrec piece;
            piece.text = gbkcutbytes(rest, condrec_textsize);
            piece.continued = true;
            rest.erase(0, piece.text.size());
            out.push_back(std::move(piece));
        }
        tcondrec last;
        last.text = rest;
        last.name = utf8togbk(gbkcut(row.name, condrec_textsize));
        last.values = row.values;
        last.tolerance = row.tolerance ? yes : 0;
        out.push_back(std::move(last));
    }
    if (out.size() == first)
        out.emplace_back(); // K = 0
    out[first].k = static_cast<int32_t>(out.size() - first);
    if (count == 0)
        out[first].k = 0;
}

// The indicator rows from record first on (which must be there), in order, until the K its
// first record counts: 0 when all were read, else the number (from 1) of the record that
// ended the reading, with why. rows holds those read before it.
std::size_t readzbrecords(const std::vector<tcondrec>& recs, std::size_t first, std::vector<tselfzbnode>& rows,
                          std::string& why)
{
    const int32_t k = recs[first].k;
    if (k < 0) {
        why = "指标条件的记录数" + std::to_string(k) + "有误";
        return first + 1;
    }
    std::string code;
    for (std::size_t i = first; i < first + static_cast<std::size_t>(k); ++i) {
        if (i >= recs.size()) {
            why = pastendmsg;
            return i + 1;
        }
        const tcondrec& r = recs[i];
        code += r.text;
        if (r.continued)
            continue;
        if (r.count < 0 || r.count > cond_maxvalues) {
            why = "取值个数" + std::to_string(r.count) + "有误";
            return i + 1;
        }
        if (rows.size() >= static_cast<std::size_t>(selfzb_rows)) {
            why = condtablefull(selfzb_rows);
            return i + 1;
        }
        tselfzbnode row;
        row.code = gbktoutf8(code);
        row.name = gbktoutf8(r.name);
        row.values = r.values;
        row.tolerance = r.tolerance != 0;
        rows.push_back(std::move(row));
        code.clear();
    }
    if (!code.empty()) {
        why = "最后一个指标条件的公式没有结束";
        return first + static_cast<std::size_t>(k);
    }
    return 0;
}

bool valuesok(const tcondrec& r)
{
    return r.count >= 0 && r.count <= cond_maxvalues;
}

bool writerecords(tpublic& pub, const std::vector<tcondrec>& recs, const std::string& path)
{
    if (recs.size() > static_cast<std::size_t>(condrec_maxrecords)) {
        pub.notifier->showmessage("条件太多，一个条件文件最多只能保存5000条记录");
        return false;
    }
    std::string bytes;
    bytes.reserve(recs.size() * condrec_size);
    for (const tcondrec& r : recs)
        bytes += encode(r);
    if (savefileatomic(path, bytes))
        return true;
    pub.notifier->showmessage(withsavefaultcause("文件" + path + "无法写入！", path));
    return false;
}

// The file's whole records; nullopt after a message when it cannot be read or is too long.
std::optional<std::vector<tcondrec>> readrecords(tpublic& pub, const std::string& path)
{
    const std::optional<std::string> bytes = readfilebytes(path);
    if (!bytes) {
        pub.notifier->showmessage(withcause("文件" + path + "无法读取！", readfaultwhy(path)));
        return std::nullopt;
    }
    if (bytes->size() > static_cast<std::size_t>(condrec_maxrecords) * condrec_size) {
        pub.notifier->showmessage("文件" + path + "的记录超过5000条，不是有效的条件文件");
        return std::nullopt;
    }
    std::vector<tcondrec> recs;
    for (std::size_t at = 0; at + condrec_size <= bytes->size(); at += condrec_size)
        recs.push_back(decode(std::string_view(*bytes).substr(at, condrec_size)));
    return recs;
}

void applyzbrows(tspeczb table, std::vector<tselfzbnode>& rows);

// A load that ended at a record (from 1): what was read before it stays.
tpartload stoppedat(tpublic& pub, const std::string& path, std::size_t record, const std::string& why)
{
    pub.notifier->showmessage(partialreadmsg(path, "第" + std::to_string(record) + "条记录", why));
    return tpartload::partial;
}

// A tab's indicator conditions from record first on: the rows read before a faulty record
// take the table's place. The load's end.
tpartload loadzbrows(tpublic& pub, const std::string& path, const std::vector<tcondrec>& recs, std::size_t first,
                     tspeczb table)
{
    if (recs.size() <= first)
        return stoppedat(pub, path, first + 1, pastendmsg);
    std::vector<tselfzbnode> rows;
    std::string why;
    const std::size_t stopped = readzbrecords(recs, first, rows, why);
    applyzbrows(table, rows);
    return stopped == 0 ? tpartload::whole : stoppedat(pub, path, stopped, why);
}

constexpr char recordfault[] = "记录中的数据有误";

tcondrec rcrecord(const tspecrc& rc, tpublic& pub, bool& ok)
{
    tcondrec r;
    int32_t lo = 0, hi = 0;
    ok = rc.read(lo, hi, *pub.notifier);
    r.ticked = rc.on ? yes : 0;
    r.elements[1] = lo;
    r.elements[2] = hi;
    return r;
}

void applyrc(tspecrc& rc, const tcondrec& r)
{
    if (!r.ticked)
        return;
    rc.on = true;
    rc.from = std::to_string(r.elements[1]);
    rc.to = std::to_string(r.elements[2]);
}

tcondrec listrecord(const tspecrow& row)
{
    tcondrec r;
    r.ticked = row.ticked ? yes : 0;
    if (row.ticked) {
        r.values = row.values;
        r.tolerance = row.rc ? yes : 0;
    }
    return r;
}

// The 自定义指标 of a tab replaced by rows, with the lines a load shows.
void applyzbrows(tspeczb table, std::vector<tselfzbnode>& rows)
{
    table.count = 0;
    for (tselfzbnode& row : rows)
        table.list[static_cast<std::size_t>(++table.count)] = std::move(row);
    table.reloadlines();
}

// A tab's file: its own records, then the total-tolerance record and the 自定义指标 rows.
bool writetab(tpublic& pub, const tspecrc& rc, const tspeczb& table, std::vector<tcondrec>& recs,
              const std::string& path)
{
    bool ok = true;
    recs.push_back(rcrecord(rc, pub, ok));
    if (!ok)
        return false;
    appendzbrecords(table.list, table.count, recs);
    return writerecords(pub, recs, path);
}

} // namespace

bool savelzhfile(const tbluefilter& tab, const std::string& name)
{
    tpublic& pub = tab.pub;
    std::vector<tcondrec> recs;
    for (int32_t i = 0; i < lh_rowcount; ++i) {
        const tspecrow& row = tab.rows[static_cast<std::size_t>(i)];
        tcondrec r = listrecord(row);
        r.values.clear();
        if (row.ticked && i < lh_firstlist) {
            r.elements[1] = row.combo;
        } else if (row.ticked && i < lh_firstaverage) {
            r.values = row.values;
        } else if (row.ticked) {
            if (const std::string fault = averageboundsfault(row.from, row.to); !fault.empty()) {
                pub.notifier->showmessage(fault);
                return false;
            }
            r.lower = std::strtod(trim(row.from).c_str(), nullptr);
            r.upper = std::strtod(trim(row.to).c_str(), nullptr);
        }
        recs.push_back(std::move(r));
    }
    return writetab(pub, tab.rc, tab.selfzb(), recs, withext(name, ".lzh"));
}

tpartload loadlzhfile(tbluefilter& tab, const std::string& name)
{
    tpublic& pub = tab.pub;
    const auto recs = readrecords(pub, name);
    if (!recs)
        return tpartload::none;
    // Records in order onto the reset tab, up to one that is missing or holds what no control takes.
    tab.b_lhgl_resetclick();
    for (int32_t i = 0; i < lh_rowcount; ++i) {
        if (static_cast<std::size_t>(i) >= recs->size())
            return stoppedat(pub, name, static_cast<std::size_t>(i) + 1, pastendmsg);
        const tcondrec& r = (*recs)[static_cast<std::size_t>(i)];
        if (!r.ticked)
            continue;
        if (i < lh_firstlist ? r.elements[1] != 0 && r.elements[1] != 1 : i < lh_firstaverage && !valuesok(r))
            return stoppedat(pub, name, static_cast<std::size_t>(i) + 1, recordfault);
        tab.tick(i, true);
        tspecrow& row = tab.rows[static_cast<std::size_t>(i)];
        if (i < lh_firstlist) {
            row.combo = r.elements[1];
        } else if (i < lh_firstaverage) {
            row.values = r.values;
        } else {
            row.from = floattostr(r.lower);
            row.to = floattostr(r.upper);
        }
        row.rc = r.tolerance != 0;
    }
    if (recs->size() < static_cast<std::size_t>(lzh_fixed))
        return stoppedat(pub, name, lzh_fixed, pastendmsg);
    applyrc(tab.rc, (*recs)[lzh_fixed - 1]);
    return loadzbrows(pub, name, *recs, lzh_fixed, tab.selfzb());
}

bool savefzhfile(const tfqfilter& tab, const std::string& name)
{
    tpublic& pub = tab.pub;
    std::vector<tcondrec> recs(fzh_lists);
    for (int32_t j = std::max(pub.fmin, 1); j <= std::min(pub.fmax, elementcount); ++j) {
        const auto i = static_cast<std::size_t>(j);
        recs[0].elements[i] = tab.fsel[i] ? j : 0;
        recs[1].elements[i] = tab.fdm[i] ? j : 0;
    }
    for (const tspecrow& row : tab.rows)
        recs.push_back(listrecord(row));
    return writetab(pub, tab.rc, tab.selfzb(), recs, withext(name, ".fzh"));
}

tpartload loadfzhfile(tfqfilter& tab, const std::string& name)
{
    tpublic& pub = tab.pub;
    const auto recs = readrecords(pub, name);
    if (!recs)
        return tpartload::none;
    tab.resetfqgl();
    // The selectable numbers, then the 胆码: each record shown as it is taken.
    for (std::size_t k = 0; k < fzh_lists; ++k) {
        if (k >= recs->size()) {
            tab.memos();
            return stoppedat(pub, name, k + 1, pastendmsg);
        }
        for (int32_t j = std::max(pub.fmin, 1); j <= std::min(pub.fmax, elementcount); ++j) {
            const auto i = static_cast<std::size_t>(j);
            if (k == 0)
                tab.fsel[i] = (*recs)[0].elements[i] != 0 ? -1 : 0;
            else
                tab.fdm[i] = (*recs)[1].elements[i] == j ? -1 : 0;
        }
    }
    tab.memos();
    for (std::size_t i = 0; i < tab.rows.size(); ++i) {
        if (fzh_lists + i >= recs->size())
            return stoppedat(pub, name, fzh_lists + i + 1, pastendmsg);
        const tcondrec& r = (*recs)[fzh_lists + i];
        if (!r.ticked)
            continue;
        if (!valuesok(r))
            return stoppedat(pub, name, fzh_lists + i + 1, recordfault);
        tspecrow& row = tab.rows[i];
        row.ticked = true;
        tab.setvalues(i, r.values);
        row.rc = r.tolerance != 0;
    }
    if (recs->size() < static_cast<std::size_t>(fzh_fixed))
        return stoppedat(pub, name, fzh_fixed, pastendmsg);
    applyrc(tab.rc, (*recs)[fzh_fixed - 1]);
    return loadzbrows(pub, name, *recs, fzh_fixed, tab.selfzb());
}
