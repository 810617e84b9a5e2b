#include "u_zntj.h"

#include "u_errors.h"
#include "u_files.h"
#include "u_notifier.h"
#include "u_public.h"
#include "u_quitflag.h"
#include "u_savefault.h"
#include "u_s_dm.h"
#include "u_text.h"
#include "u_zhadder.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <random>

namespace {

constexpr int binom_n = 257, binom_k = 13;
constexpr int64_t binom_cap = int64_t{1} << 62;

// Both terms are at most the cap, so the check comes before the sum: the cap plus the cap
// would not fit a signed 64-bit value.
int64_t saturatedsum(int64_t a, int64_t b)
{
    return a > binom_cap - b ? binom_cap : a + b;
}

// Pascal's triangle up to the largest play way, saturating so that sums never overflow.
const std::array<std::array<int64_t, binom_k>, binom_n>& binomtable()
{
    static const auto table = [] {
        std::array<std::array<int64_t, binom_k>, binom_n> t{};
        for (int n = 0; n < binom_n; ++n) {
            t[n][0] = 1;
            for (int k = 1; k < binom_k && k <= n; ++k)
                t[n][k] = saturatedsum(t[n - 1][k - 1], k < n ? t[n - 1][k] : 0);
        }
        return t;
    }();
    return table;
}

int64_t binom(int32_t n, int32_t k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    if (n >= binom_n || k >= binom_k)
        return binom_cap;
    return binomtable()[n][k];
}

int64_t grouprank(const int32_t* fields, int32_t count, int32_t base, int32_t n, bool sorted)
{
    std::array<int32_t, 16> v{};
    for (int32_t i = 0; i < count; ++i)
        v[i] = fields[i] - base + 1;
    if (sorted)
        std::sort(v.begin(), v.begin() + count);
    return combrank(std::span<const int32_t>(v.data(), count), n);
}

std::vector<int32_t> groupat(int64_t row, int32_t n, int32_t k, int32_t base)
{
    std::vector<int32_t> out(k);
    combunrank(row, n, k, out);
    for (int32_t& v : out)
        v += base - 1;
    return out;
}

int32_t recordofissue(const tpublic& pub, int32_t issue)
{
    for (int32_t r = 1; r <= pub.workdm.recordcount(); ++r)
        if (pub.workdm.record(r).fields[0] == issue)
            return r;
    return 0;
}

int32_t countin(const std::vector<int32_t>& a, const std::vector<int32_t>& b)
{
    int32_t c = 0;
    for (int32_t v : a)
        c += std::count(b.begin(), b.end(), v) > 0 ? 1 : 0;
    return c;
}

std::string numbers2(const std::vector<int32_t>& v, const std::string& after)
{
    std::string s;
    for (int32_t x : v)
        s += inttostr2(x) + after;
    return s;
}

void seedfa(tpublic& pub, const tzntj_space& sp, tzntj_falist& fa, int first, int from)
{
    const int64_t top = std::clamp<int64_t>(sp.total, 1, std::numeric_limits<int32_t>::max());
    std::uniform_int_distribution<int64_t> pick(1, top);
    for (int i = from; i < 20; ++i)
        fa[first + i] = {8, static_cast<int32_t>(pick(pub.randomgen))};
}

std::string faBytes(const tzntj_falist& fa, int first)
{
    std::string bytes(160, '\0');
    std::memcpy(bytes.data(), &fa[first], 160);
    return bytes;
}

// Whole records of bytes into the page's schemes; how many were taken.
int readrecords(const std::string& bytes, tzntj_falist& fa, int first)
{
    const int count = static_cast<int>(std::min<std::size_t>(bytes.size() / 8, 20));
    std::memcpy(&fa[first], bytes.data(), static_cast<std::size_t>(count) * 8);
    return count;
}

// Writes one scheme file under save/; a failure is reported, naming the file and why.
bool savefafile(tpublic& pub, const std::string& path, const std::string& bytes)
{
    (void)makefolders(pub.path("save")); // the save below names the failure
    if (savefileatomic(path, bytes))
        return true;
    pub.notifier->showmessage(savefaultmessage(path, path));
    return false;
}

void loadone(tpublic& pub, const tzntj_space& sp, const std::string& path, tzntj_falist& fa, int first)
{
    const tfileread read = readfilecapped(path, file_maxbytes);
    if (read.fault == treadfault::missing) {
        seedfa(pub, sp, fa, first, 0);
        (void)savefafile(pub, path, faBytes(fa, first)); // reported; the seeded schemes show all the same
        return;
    }
    // A pipe or a folder in its place is said as such; the schemes are seeded for this showing.
    if (!read.ok()) {
        pub.notifier->showmessage(readfaultmessage(read.fault, path, path, file_maxbytes));
        seedfa(pub, sp, fa, first, 0);
        return;
    }
    const std::optional<std::string> bytes = read.bytes;
    const int taken = readrecords(*bytes, fa, first);
    if (bytes->size() < 160) {
        pub.notifier->showmessage("推荐方案文件" + path + "的大小不对，缺少的方案已重新生成。");
        seedfa(pub, sp, fa, first, taken);
    }
}

std::string separator(const std::string& text)
{
    if (text == "无")
        return "";
    return text == "空格" ? " " : text;
}

} // namespace

int64_t combcount(int32_t n, int32_t k)
{
    return binom(n, k);
}

int64_t combrank(std::span<const int32_t> set, int32_t n)
{
    const auto k = static_cast<int32_t>(set.size());
    int64_t rank = 0;
    int32_t prev = 0;
    for (int32_t i = 0; i < k; ++i) {
        const int32_t a = set[i];
        if (a <= prev || a > n)
            return 0;
        // Sets that agree before i and have a smaller number at i (hockey-stick sum).
        rank += binom(n - prev, k - i) - binom(n - a + 1, k - i);
        prev = a;
    }
    return rank + 1;
}

void combunrank(int64_t row, int32_t n, int32_t k, std::span<int32_t> out)
{
    int64_t rest = row - 1;
    int32_t v = 1;
    for (int32_t i = 0; i < k; ++i) {
        for (;; ++v) {
            const int64_t below = binom(n - v, k - i - 1);
            if (rest < below)
                break;
            rest -= below;
        }
        out[i] = v++;
    }
}

tzntj_space zntjspace(const tpublic& pub)
{
    tzntj_space sp;
    sp.k = pub.zcount;
    sp.zmin = pub.zmin;
    sp.n = pub.zmax - pub.zmin + 1;
    sp.hasf = pub.fcount > 0;
    sp.kf = sp.hasf ? pub.fcount : 0;
    sp.fmin = pub.fmin;
    sp.nf = sp.hasf ? pub.fmax - pub.fmin + 1 : 0;
    sp.zlabel = pub.cpstylelist[pub.cur_cpindex].zh_label;
    sp.flabel = pub.cpstylelist[pub.cur_cpindex].spec_label;
    sp.total = sp.k > 0 ? combcount(sp.n, sp.k) : 0;
    sp.ftotal = sp.hasf ? combcount(sp.nf, sp.kf) : 1;
    if (sp.total < 1 || sp.ftotal < 1)
        sp.error = "当前玩法没有可推荐的组号。";
    else if (sp.total > std::numeric_limits<int32_t>::max() || sp.ftotal > std::numeric_limits<int32_t>::max())
        sp.error = "当前玩法的组号超过2147483647注，不能进行智能推荐。";
    return sp;
}

int64_t mainrank(const tpublic& pub, const tzntj_space& sp, int32_t rec)
{
    return grouprank(&pub.workdm.record(rec).fields[1], sp.k, sp.zmin, sp.n, true);
}

// A pair of specials drawn descending has no row (0).
int64_t specrank(const tpublic& pub, const tzntj_space& sp, int32_t rec)
{
    return grouprank(&pub.workdm.record(rec).fields[1 + sp.k], sp.kf, sp.fmin, sp.nf, false);
}

tzntj_group betat(const tzntj_space& sp, int64_t z, int64_t f, int64_t shift)
{
    tzntj_group bet;
    bet.z = groupat(zntjmod(z + shift, sp.total) + 1, sp.n, sp.k, sp.zmin);
    if (sp.hasf)
        bet.f = groupat(zntjmod(f + shift, sp.ftotal) + 1, sp.nf, sp.kf, sp.fmin);
    return bet;
}

tzntj_group drawgroup(const tpublic& pub, int32_t rec)
{
    const tdraw_rec& r = pub.workdm.record(rec);
    tzntj_group g;
    g.z.assign(&r.fields[1], &r.fields[1] + pub.zcount);
    if (pub.fcount > 0)
        g.f.assign(&r.fields[1 + pub.zcount], &r.fields[1 + pub.zcount] + pub.fcount);
    return g;
}

std::vector<tzntj_group> zntjbets(const tpublic& pub, const tzntj_space& sp, tzntj_fa fa, int32_t target,
                                  int32_t count)
{
    std::vector<tzntj_group> bets;
    if (target <= 1 || !sp.error.empty())
        return bets;
    const int64_t d = mainrank(pub, sp, target - 1);
    const int64_t shift = int64_t{fa.lucky} * d + fa.offset - 1;
    for (int32_t r = target - 1; r >= 1 && static_cast<int32_t>(bets.size()) < count; --r)
        bets.push_back(betat(sp, mainrank(pub, sp, r), sp.hasf ? specrank(pub, sp, r) : 0, shift));
    return bets;
}

std::string betline(const tzntj_group& bet, bool hasf)
{
    const std::string z = numbers2(bet.z, " ");
    return hasf ? trimright(z) + ":" + numbers2(bet.f, " ") : z;
}

std::pair<int32_t, int32_t> hits(const tzntj_group& bet, const tzntj_group& draw)
{
    return {countin(bet.z, draw.z), countin(bet.f, draw.f)};
}

std::string rewardline(const std::string& line, const tzntj_group& bet, const tzntj_group& draw,
                       const tzntj_space& sp)
{
    const auto [h, k] = hits(bet, draw);
    std::string out = line;
    for (int32_t i = 0; i < h; ++i)
        out += "－";
    out += "  中出" + sp.zlabel + std::to_string(h) + "个；";
    if (k > 0)
        out += "中出" + sp.flabel + std::to_string(k) + "个";
    return out;
}

bool rewardcheck(const tpublic& pub, const tzntj_space& sp, const std::vector<tzntj_group>& bets,
                 std::string_view issuetext, std::vector<std::string>& lines)
{
    const std::optional<int32_t> issue = textint(issuetext);
    if (!issue) {
        pub.notifier->showmessage(notintmsg(trim(issuetext)));
        return false;
    }
    const int32_t r = recordofissue(pub, *issue);
    if (r == 0)
        return false;
    const tzntj_group draw = drawgroup(pub, r);
    for (std::size_t i = 0; i < bets.size() && i < lines.size(); ++i)
        lines[i] = rewardline(lines[i], bets[i], draw, sp);
    return true;
}

tzntj_report historycheck(const tpublic& pub, const tzntj_space& sp, tzntj_fa fa, int32_t count, int32_t from,
                          int32_t to)
{
    tzntj_report rep;
    rep.caption = "历史验证结果（预测期范围从" + std::to_string(from) + "期至" + std::to_string(to) + "期)";
    std::map<int32_t, int32_t, std::greater<>> table; // 10 × main hits + special hits
    for (int32_t t = recordofissue(pub, to); t >= 1 && pub.workdm.record(t).fields[0] >= from; --t) {
        if (quitrequested())
            return {}; // no caption: nothing to show
        const tzntj_group draw = drawgroup(pub, t);
        for (const tzntj_group& bet : zntjbets(pub, sp, fa, t, count)) {
            const auto [h, k] = hits(bet, draw);
            ++table[10 * h + k];
        }
    }
    for (const auto& [entry, n] : table) {
        std::string line = "中出" + sp.zlabel + std::to_string(entry / 10) + "个";
        if (entry % 10 != 0)
            line += "，中" + std::to_string(entry % 10) + "个" + sp.flabel;
        rep.lines.push_back(line + ",共" + std::to_string(n) + "注");
    }
    return rep;
}

tzntj_group zntjduplex(const tpublic& pub, const tzntj_space& sp, tzntj_fa fa, int32_t target, int32_t K, int32_t L)
{
    // Shuffles 1..size by one swap per earlier draw; ranks of the draws pick the partners.
    const auto shuffle = [&](int32_t size, auto rankof) {
        std::vector<int32_t> a(static_cast<std::size_t>(size) + 1);
        for (int32_t v = 1; v <= size; ++v)
            a[v] = v;
        if (target > 1) {
            const int64_t shift = int64_t{fa.lucky} * mainrank(pub, sp, target - 1) + fa.offset;
            for (int32_t q = 1, r = target - 1; q <= size && r >= 1; ++q, --r)
                std::swap(a[q], a[zntjmod(rankof(r) + shift, size) + 1]);
        }
        return a;
    };
    const auto firstof = [](const std::vector<int32_t>& a, int32_t count, int32_t base) {
        std::vector<int32_t> out(a.begin() + 1, a.begin() + 1 + std::clamp<int32_t>(count, 0, int32_t(a.size()) - 1));
        std::sort(out.begin(), out.end());
        for (int32_t& v : out)
            v += base - 1;
        return out;
    };
    tzntj_group g;
    g.z = firstof(shuffle(sp.n, [&](int32_t r) { return mainrank(pub, sp, r); }), K, sp.zmin);
    if (sp.hasf)
        g.f = firstof(shuffle(sp.nf, [&](int32_t r) { return specrank(pub, sp, r); }), L, sp.fmin);
    return g;
}

std::string duplextext(const tzntj_group& g, bool hasf)
{
    std::string s = numbers2(g.z, ",");
    if (hasf) {
        if (!s.empty())
            s.pop_back();
        s += " ：" + numbers2(g.f, ",");
    }
    if (!s.empty() && s.back() == ',')
        s.pop_back();
    return s;
}

tzntj_fsgrid calcfs(const tpublic& pub, const tzntj_space& sp, tzntj_fa fa, int32_t start, int32_t K, int32_t L)
{
    tzntj_fsgrid grid;
    grid.rows.push_back({"序号", "期号", "开奖号码", "推荐复式", "中出个数"});
    if (!sp.error.empty())
        return grid;
    std::map<int32_t, int32_t, std::greater<>> table;
    const int32_t last = pub.workdm.recordcount();
    for (int32_t t = std::max(start, 1), r = 1; t <= last + 1; ++t, ++r) {
        if (quitrequested()) {
            grid.rows.resize(1);
            return grid;
        }
        const tzntj_group rec = zntjduplex(pub, sp, fa, t, K, L);
        std::array<std::string, 5> row{std::to_string(r), "预测期", "", duplextext(rec, sp.hasf), ""};
        if (t <= last) {
            const tzntj_group draw = drawgroup(pub, t);
            row[1] = std::to_string(pub.workdm.record(t).fields[0]);
            row[2] = numbers2(draw.z, " ") + (sp.hasf ? "-" + numbers2(draw.f, " ") : "");
            const auto [h, k] = hits(rec, draw);
            row[4] = "中出" + std::to_string(h) + "个" + sp.zlabel;
            if (sp.hasf)
                row[4] += "," + std::to_string(k) + "个" + sp.flabel;
            ++table[10 * h + k];
        }
        grid.rows.push_back(std::move(row));
    }
    for (const auto& [entry, n] : table) {
        std::string line = "中出" + std::to_string(entry / 10) + "个" + sp.zlabel;
        if (entry % 10 != 0)
            line += "和" + std::to_string(entry % 10) + "个" + sp.flabel;
        grid.memo.push_back(line + "共" + std::to_string(n) + "次");
    }
    return grid;
}

std::vector<int32_t> duplexnumbers(const std::string& text)
{
    std::string main = trim(text);
    if (const std::size_t at = main.find(" ："); at != std::string::npos)
        main.resize(at);
    std::vector<int32_t> out;
    for (const std::string& part : splitlist(main, ','))
        if (const std::optional<int32_t> v = textint(part))
            out.push_back(*v);
    return out;
}

std::string dzfile(const tpublic& pub)
{
    return pub.path("save/dztj" + std::to_string(pub.cur_cpindex) + ".dz");
}

std::string fsfile(const tpublic& pub)
{
    return pub.path("save/fstj" + std::to_string(pub.cur_cpindex) + ".fs");
}

void loadfa(tpublic& pub, const tzntj_space& sp, tzntj_falist& fa)
{
    loadone(pub, sp, dzfile(pub), fa, 0);
    loadone(pub, sp, fsfile(pub), fa, zntj_fsbase);
}

bool savefa(tpublic& pub, const tzntj_falist& fa)
{
    const bool dz = savefafile(pub, dzfile(pub), faBytes(fa, 0));
    const bool fs = savefafile(pub, fsfile(pub), faBytes(fa, zntj_fsbase));
    return dz && fs;
}

bool loaduserfa(tpublic& pub, const std::string& path, tzntj_falist& fa, int first)
{
    const tfileread read = readfilecapped(path, file_maxbytes);
    if (!read.ok()) { // a file that cannot be read at all is named with its cause
        pub.notifier->showmessage(readfaultmessage(read.fault, path, path, file_maxbytes, true));
        return false;
    }
    // The first 20 records count; a shorter file leaves the schemes alone.
    if (read.bytes.size() < 160) {
        pub.notifier->showmessage("方案配置文件" + path + "的大小不对，方案未改变。");
        return false;
    }
    readrecords(read.bytes, fa, first);
    return true;
}

bool saveuserfa(tpublic& pub, const std::string& path, const tzntj_falist& fa, int first)
{
    if (savefileatomic(path, faBytes(fa, first)))
        return true;
    pub.notifier->showmessage(withsavefaultcause("无法写入文件" + path, path));
    return false;
}

std::vector<std::string> resultlines(const std::vector<tzntj_group>& bets, const std::string& numsep,
                                     const std::string& zonesep, bool hasf)
{
    const std::string ns = separator(numsep), zs = separator(zonesep);
    const auto join = [&](const std::vector<int32_t>& v) {
        std::string s;
        for (std::size_t i = 0; i < v.size(); ++i)
            s += (i ? ns : "") + inttostr2(v[i]);
        return s;
    };
    std::vector<std::string> lines;
    for (const tzntj_group& b : bets)
        lines.push_back(join(b.z) + (hasf ? zs + join(b.f) : ""));
    return lines;
}

void zntjhandover(tpublic& pub, const tzntj_export& ex)
{
    if (!ex.requested || !pub.zhadder)
        return;
    if (!ex.duplex) {
        std::vector<std::vector<uint8_t>> groups;
        for (const tzntj_group& b : ex.bets)
            groups.emplace_back(b.z.begin(), b.z.end());
        if (pub.zhadder->replaceresult(groups))
            pub.notifier->showmessage("推荐结果已导出到超级组号的投注结果列表中。");
        return;
    }
    tselfcond_item row;
    std::string line = "号码组: ";
    for (int32_t v : ex.numbers) {
        if (row.n < row.numbers.size())
            row.numbers[row.n++] = static_cast<uint8_t>(v);
        line += std::to_string(v) + "  ";
    }
    row.hits = {pub.zcount};
    line += ";出现个数: " + std::to_string(pub.zcount) + "  ";
    if (!pub.zhadder->appendselfcond(row, line))
        return;
    pub.notifier->showmessage("预测期推荐复式已导出到超强组号的出号设置中");
}
