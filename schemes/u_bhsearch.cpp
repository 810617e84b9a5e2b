#include "u_bhsearch.h"

#include "u_bh.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_public.h"
#include "u_quitflag.h"
#include "u_savefault.h"
#include "u_tdsh.h"
#include "u_tdshfx.h"
#include "u_text.h"
#include "u_workdm.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <set>

namespace {

constexpr std::size_t maxentries = 1000;
constexpr int32_t lookback = 100; // draws before the first target that the analysed file keeps
constexpr int32_t wjjs_schemes = 10, wjjs_formulas = 15;
constexpr std::size_t maxcachebytes = std::size_t{256} << 20; // order lists kept across targets

struct tentry {
    int32_t s, p, i, j, v;
};

struct ttarget {
    std::set<int32_t> kill1, kill2;
    std::vector<tentry> list1, list2;

    void add(int32_t level, const tentry& e)
    {
        std::vector<tentry>& list = level == 1 ? list1 : list2;
        if (list.size() < maxentries)
            list.push_back(e);
    }
};

// The search stopped with its message already shown, or quietly on the quit flag.
struct tstopped {};

std::string two(int32_t v)
{
    return inttostr2(v);
}

bool holds(const tdraw_rec& rec, int32_t zcount, int32_t v)
{
    return std::find(rec.fields + 1, rec.fields + 1 + zcount, v) != rec.fields + 1 + zcount;
}

class tsearch {
public:
    tsearch(tpublic& pub, tbhsearchkind kind, const tbhsearchset& set, const tfaarray* fa)
        : pub_(pub), kind_(kind), set_(set), fa_(fa)
    {
    }

    void run();

private:
    void prepare();
    void compileformulas();
    const tbhlists& listsof(int32_t p);
    void target(int32_t q);
    void transform(const tbhlists& lists, int32_t t, bool forecast);
    void zntj(int32_t t, int32_t s, int32_t p, const tbhlists& lists, ttarget& out);
    void wjjs(int32_t t, int32_t s, int32_t p, const tbhlists& lists, ttarget& out);
    void block(int32_t t, const ttarget& out, const tbhlists* last);
    void footer();
    void save();
    [[noreturn]] void stop(const std::string& message);

    tpublic& pub_;
    tbhsearchkind kind_;
    tbhsearchset set_;
    const tfaarray* fa_;
    t_s_dm source_; // the analysed draws, untransformed
    int32_t n_ = 0, t0_ = 0, smax_ = 0;
    std::map<int32_t, tbhlists> lists_;
    std::vector<uint64_t> masks_;
    std::vector<std::unique_ptr<tschemeline>> formulas_;
    std::vector<std::string> report_;
    std::string path_;
    std::chrono::steady_clock::time_point started_;
};

void tsearch::stop(const std::string& message)
{
    pub_.notifier->showmessage(message);
    throw tstopped{};
}

void tsearch::save()
{
    if (!savetextlines(path_, report_))
        stop(savefaultmessage(path_, path_));
}

void tsearch::prepare()
{
    (void)rebuildworkdm(pub_); // reported; the search runs on the working set as it is
    t_s_dm& work = pub_.workdm;
    const int32_t c = work.recordcount();
    const int32_t f = std::clamp(set_.from, 0, c);
    const int32_t e = std::clamp(set_.to, f, c);
    set_.from = f;
    set_.to = e;
    n_ = std::min(c - f + lookback, c);
    t_s_dm temp;
    temp.setfilename(pub_.path(bh_tempfile));
    (void)makefolders(pub_.path("database")); // the temporary table's save names the failure
    const int32_t fields = std::min(pub_.zcount + pub_.fcount, dm_fieldcount - 1);
    for (int32_t r = c - n_ + 1; r <= c; ++r) {
        temp.append();
        std::copy(work.record(r).fields, work.record(r).fields + fields + 1, temp.editrecord(temp.recordcount()).fields);
    }
    temp.sortandsave();
    work.setfilename(temp.filename());
    work.loadfromfile();
    work.copyto(source_);
    t0_ = f + 1 + n_ - c;
    smax_ = std::min(pub_.zmax, bh_count);
    masks_.assign(static_cast<std::size_t>(n_) + 2, 0);
    started_ = std::chrono::steady_clock::now();
    path_ = bhsearchreport(pub_, kind_);
    save();
}

void tsearch::compileformulas()
{
    if (kind_ != tbhsearchkind::wjjs || !set_.repeat || !fa_)
        return;
    for (int32_t i = 1; i <= wjjs_schemes; ++i)
        for (int32_t j = 1; j <= wjjs_formulas; ++j) {
            auto line = std::make_unique<tschemeline>(pub_, fa_->line(i, j));
            if (!line->compiled())
                stop("方案" + std::to_string(i) + "的公式" + std::to_string(j) + "无效，搜索已终止。");
            formulas_.push_back(std::move(line));
        }
}

const tbhlists& tsearch::listsof(int32_t p)
{
    if (auto it = lists_.find(p); it != lists_.end())
        return it->second;
    // The parameter's formula reads the untransformed draws.
    t_s_dm& work = pub_.workdm;
    work.setrecordcount(n_);
    for (int32_t r = 1; r <= n_; ++r)
        work.editrecord(r) = source_.record(r);
    tbhlists lists;
    if (!buildbhlists(pub_, p, lists))
        throw tstopped{};
    // Kept for the later targets while they fit; a long range rebuilds them per target.
    const std::size_t bytes = lists.data.size() * sizeof(int32_t);
    if ((lists_.size() + 1) * bytes > maxcachebytes)
        lists_.clear();
    return lists_.emplace(p, std::move(lists)).first->second;
}

// The records the analysis reads, transformed: only the last limit + 1 before the target
// for 变换荐杀 (nothing else is read), every one for the formulas of 胆变荐杀.
void tsearch::transform(const tbhlists& lists, int32_t t, bool forecast)
{
    t_s_dm& work = pub_.workdm;
    const int32_t last = std::min(t - 1, n_);
    const int32_t first = kind_ == tbhsearchkind::zntj ? std::max(1, t - set_.limit - 1) : 1;
    // Only the main numbers change, and transformdraws writes them all from the source.
    if (work.recordcount() < n_)
        work.setrecordcount(n_);
    transformdraws(lists, pub_.zmin, pub_.zcount, source_, work, first, kind_ == tbhsearchkind::zntj ? last : n_);
    if (forecast && work.recordcount() == n_) {
        work.append();
        work.editrecord(n_ + 1) = tdraw_rec{};
        work.editrecord(n_ + 1).fields[0] = qh_predict;
    }
    for (int32_t r = first; r <= last; ++r) {
        uint64_t m = 0;
        for (int32_t i = 1; i <= pub_.zcount; ++i) {
            const int32_t x = work.record(r).fields[i] - pub_.zmin;
            if (x >= 0 && x < bh_maxlist)
                m |= uint64_t{1} << x;
        }
        masks_[static_cast<std::size_t>(r)] = m;
    }
}

void tsearch::zntj(int32_t t, int32_t s, int32_t p, const tbhlists& lists, ttarget& out)
{
    constexpr tbhfeature features[] = {tbhfeature::repeat, tbhfeature::left, tbhfeature::right};
    const bool ticked[] = {set_.repeat, set_.left, set_.right};
    const auto list = lists.list(t - 1);
    for (int32_t d = 0; d < lists.n; ++d)
        for (int f = 0; f < 3; ++f) {
            if (!ticked[f])
                continue;
            const int32_t run = zntjrun(masks_, t, d, features[f], set_.limit);
            if (run < set_.limit)
                continue;
            const int32_t number = list[static_cast<std::size_t>(d)];
            out.kill1.insert(number);
            out.add(1, {s, p, 0, 0, number});
            if (run > set_.limit) {
                out.kill2.insert(number);
                out.add(2, {s, p, 0, 0, number});
            }
        }
}

void tsearch::wjjs(int32_t t, int32_t s, int32_t p, const tbhlists& lists, ttarget& out)
{
    t_s_dm& work = pub_.workdm;
    const auto list = lists.list(t - 1);
    auto value = [&](std::size_t k, int32_t r) {
        work.setrecno(r);
        int32_t v = 0;
        std::string error;
        if (!formulas_[k]->evaluate(v, error))
            stop("方案" + std::to_string(k / wjjs_formulas + 1) + "的公式" + std::to_string(k % wjjs_formulas + 1) +
                 "计算出错：" + error);
        return v;
    };
    for (std::size_t k = 0; k < formulas_.size(); ++k) {
        const int32_t v = value(k, t);
        int32_t count = 0;
        for (int32_t r = t - 1; r >= 1 && count <= set_.limit; --r) {
            if (!holds(work.record(r), pub_.zcount, value(k, r)))
                break;
            if (++count < set_.limit)
                continue;
            if (v < 0 || v > 49)
                stop("方案" + std::to_string(k / wjjs_formulas + 1) + "的公式" + std::to_string(k % wjjs_formulas + 1) +
                     "的值" + std::to_string(v) + "超出0～49，搜索已终止。");
            const int32_t l = v - pub_.zmin;
            const bool ranged = l >= 0 && l < lists.n;
            const int32_t number = ranged ? list[static_cast<std::size_t>(l)] : v;
            const int32_t level = count == set_.limit ? 1 : 2;
            // A value outside the number range stands for no draw number: it is listed, never killed.
            if (ranged)
                (level == 1 ? out.kill1 : out.kill2).insert(number);
            out.add(level, {s, p, static_cast<int32_t>(k / wjjs_formulas + 1), static_cast<int32_t>(k % wjjs_formulas + 1),
                            number});
        }
    }
}

void tsearch::target(int32_t q)
{
    const int32_t t = t0_ + q;
    const int32_t targets = set_.to - set_.from + 1;
    const int32_t params = set_.pmax - set_.pmin + 1;
    ttarget out;
    const tbhlists* last = nullptr;
    tbhlists permuted;
    for (int32_t p = set_.pmin; p <= set_.pmax; ++p) {
        if (quitrequested())
            throw tstopped{}; // the report keeps the blocks written so far
        pub_.notifier->showwait("总进度：" + std::to_string(q + 1) + " / " + std::to_string(targets) + "，子进度：" +
                                std::to_string(p - set_.pmin + 1) + " / " + std::to_string(params) + "      ");
        const tbhlists& base = listsof(p);
        if (t < 2)
            continue; // the first analysed draw has no draw before it
        // 变换荐杀 reads the lists of the last limit + 2 draws only.
        const int32_t first = kind_ == tbhsearchkind::zntj ? t - set_.limit - 2 : 1;
        permuted = base;
        for (int32_t s = 1; s <= smax_; ++s) {
            if (quitrequested())
                throw tstopped{};
            permutebhlists(base, permuted, s, first, t - 1);
            transform(permuted, t, t > n_);
            if (kind_ == tbhsearchkind::zntj)
                zntj(t, s, p, permuted, out);
            else
                wjjs(t, s, p, permuted, out);
        }
        last = &permuted;
    }
    if (pub_.workdm.recordcount() > n_)
        pub_.workdm.setrecordcount(n_);
    block(t, out, last);
}

void tsearch::block(int32_t t, const ttarget& out, const tbhlists* last)
{
    const bool drawn = t <= n_;
    std::vector<int32_t> numbers;
    if (drawn) {
        const tdraw_rec& rec = source_.record(t);
        numbers.assign(rec.fields + 1, rec.fields + 1 + std::min(pub_.zcount, 10));
        // In the order of their transformed values under the last transform.
        if (last && t >= 2) {
            const auto list = last->list(t - 1);
            auto position = [&](int32_t x) { return std::find(list.begin(), list.end(), x) - list.begin(); };
            std::stable_sort(numbers.begin(), numbers.end(), [&](int32_t a, int32_t b) { return position(a) < position(b); });
        }
    }
    std::string head = bhsearch_undrawn;
    if (drawn) {
        head = std::to_string(source_.record(t).fields[0]) + "期  开奖号：";
        for (int32_t x : numbers)
            head += two(x) + ",";
    }
    auto killline = [&](const char* caption, const std::set<int32_t>& kills) {
        std::string line = caption;
        int32_t wrong = 0;
        for (int32_t x : kills) {
            line += two(x) + "  ";
            wrong += drawn && holds(source_.record(t), pub_.zcount, x) ? 1 : 0;
        }
        if (wrong > 0)
            line += "(杀错" + std::to_string(wrong) + "个)";
        return line;
    };
    auto entryline = [&](const char* caption, const std::vector<tentry>& list) {
        std::string line = caption;
        for (const tentry& e : list) {
            line += "(变换" + std::to_string(e.s) + ",参数" + std::to_string(e.p);
            line += kind_ == tbhsearchkind::zntj
                        ? std::string("),")
                        : ",方案" + std::to_string(e.i) + ",公式" + std::to_string(e.j) + ")" + std::to_string(e.v) + ",";
        }
        return line;
    };
    report_.push_back(head);
    report_.push_back(killline("所杀号码：", out.kill1));
    report_.push_back(killline("绝杀号码：", out.kill2));
    report_.push_back(entryline("杀号所用变换：", out.list1));
    report_.push_back(entryline("绝杀所用变换：", out.list2));
    report_.emplace_back();
    save();
}

void tsearch::footer()
{
    std::string features = "以上结果源于对以下特性的分析：";
    if (set_.repeat)
        features += "重复特性，";
    if (kind_ == tbhsearchkind::zntj) {
        if (set_.left)
            features += "左斜特性，";
        if (set_.right)
            features += "右斜特性";
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started_).count();
    report_.push_back(features);
    report_.push_back("杀号标准：次数>=" + std::to_string(set_.limit));
    report_.push_back("绝杀标准：次数>=" + std::to_string(set_.limit + 1));
    report_.push_back(std::to_string(set_.pmin) + "<=使用参数范围<=" + std::to_string(set_.pmax));
    report_.push_back("共耗时：" + std::to_string(seconds / 3600) + "时" + std::to_string(seconds % 3600 / 60) + "分" +
                      std::to_string(seconds % 60) + "秒");
    save();
}

void tsearch::run()
{
    prepare();
    pub_.notifier->showwait(bhsearch_wait);
    compileformulas();
    for (int32_t q = 0; q <= set_.to - set_.from; ++q)
        target(q);
    footer();
    pub_.notifier->showwait("");
    pub_.notifier->opentext(path_);
}

// The end steps, on every way out of a search.
class tendsteps {
public:
    explicit tendsteps(tpublic& pub)
        : pub_(pub), file_(pub.workdm.filename()), recno_(pub.workdm.recno()), eof_(pub.workdm.eof()),
          bof_(pub.workdm.bof())
    {
    }
    ~tendsteps()
    {
        pub_.notifier->showwait("");
        pub_.workdm.setfilename(file_);
        try {
            (void)rebuildbhworkdm(pub_); // one that cannot apply leaves none in force
        } catch (const ezizerror& e) {
            pub_.notifier->showmessage(e.what());
        }
        pub_.workdm.restorecursor(recno_, eof_, bof_);
    }
    tendsteps(const tendsteps&) = delete;
    tendsteps& operator=(const tendsteps&) = delete;

private:
    tpublic& pub_;
    std::string file_;
    int32_t recno_;
    bool eof_, bof_;
};

} // namespace

std::string bhsearchreport(const tpublic& pub, tbhsearchkind kind)
{
    return pub.exepath + (kind == tbhsearchkind::zntj ? "智能荐杀结果（源于数据变换）.txt"
                                                      : "胆变荐杀结果（源于数据变换及胆变挖掘）.txt");
}

void bhsearchdefaults(int32_t draws, int32_t& from, int32_t& to)
{
    from = draws <= 5 ? 0 : draws - 5;
    to = draws;
}

int32_t zntjrun(std::span<const uint64_t> masks, int32_t t, int32_t d, tbhfeature f, int32_t limit)
{
    const int32_t dir = f == tbhfeature::left ? -1 : f == tbhfeature::right ? 1 : 0;
    int32_t count = 0;
    for (int32_t r = t - 1, j = 1; r >= 1 && count <= limit; --r, ++j) {
        const int32_t want = d + dir * j;
        if (want < 0 || want >= 64 || !(masks[static_cast<std::size_t>(r)] >> want & 1))
            break;
        ++count;
    }
    return count;
}

bool bhsearch(tpublic& pub, tbhsearchkind kind, const tbhsearchset& set, const tfaarray* fa)
{
    const tendsteps end(pub);
    try {
        tsearch(pub, kind, set, fa).run();
        return true;
    } catch (const tstopped&) {
    } catch (const ezizerror& e) {
        pub.notifier->showmessage(e.what());
    }
    return false;
}

void bhsearchend(tpublic& pub)
{
    const tendsteps end(pub);
}
