#include "u_zhconds.h"

#include "u_errors.h"
#include "u_evalstate.h"
#include "u_quitflag.h"
#include "u_zhplan.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>

namespace {

// What every chunk gives back besides its own result.
struct tchunk {
    std::exception_ptr error; // the error of the candidate the chunk stopped at
    int64_t weight = 0;       // groups it adds to the result list
    // Sets what the chunk gives when a candidate raised.
    void raised(std::exception_ptr e) { error = std::move(e); }
    // Called once the results of every chunk its thread ran so far are merged.
    void reuse() {}
};

// Groups a chunk accepted: rows from..from + weight - 1 of its thread's buffer.
struct trowschunk : tchunk {
    std::vector<tzh_result_item>* buffer = nullptr;
    std::size_t from = 0;
    // The groups accepted before the candidate that raised stay: one thread stores them too.
    void raised(std::exception_ptr e)
    {
        error = std::move(e);
        if (buffer)
            weight = static_cast<int64_t>(buffer->size() - from);
    }
    void reuse()
    {
        if (buffer)
            buffer->clear();
    }
};

struct tcountchunk : tchunk {
    int64_t fails = 0;
};

struct tcountschunk : tchunk {
    std::vector<int64_t> fails;
};

// Chunks small enough that threads stay busy to the end, large enough that taking one costs
// nothing against its candidates.
struct tsplit {
    int64_t size = 1;
    int64_t chunks = 0;
    int64_t first(int64_t c) const { return c * size; }
};

constexpr int64_t minchunk = 256;

tsplit split(int64_t total, int32_t threads)
{
    tsplit s;
    s.size = std::max<int64_t>(minchunk, total / (int64_t{threads} * 32) + 1);
    s.chunks = (total + s.size - 1) / s.size;
    return s;
}

// Appends the groups of the run's numbers and each last number in lasts, ascending. The
// rows are made in registers from the run's words: bytes written one by one and read back
// as a word would stall.
void keeprun(std::vector<tzh_result_item>& rows, const tzhrun& run, int32_t k, uint64_t lasts)
{
    const int32_t shift = 8 * ((k - 1) % 8);
    const bool low = k - 1 < 8;
    for (; lasts != 0; lasts &= lasts - 1) {
        const auto c = static_cast<uint64_t>(std::countr_zero(lasts));
        const uint64_t rowlow = low ? run.words[0] | c << shift : run.words[0];
        const uint64_t rowhigh = low ? run.words[1] : run.words[1] | c << shift;
        tzh_result_item& row = rows.emplace_back();
        std::memcpy(row.data(), &rowlow, 8);
        std::memcpy(row.data() + 8, &rowhigh, row.size() - 8);
    }
}

// Compares the first n bytes of rows (n below the row's size) as two words, without a
// byte loop.
class theadbytes {
public:
    explicit theadbytes(int32_t n) : keep_{keep(n), n > 8 ? keep(n - 8) : 0} {}
    std::array<uint64_t, 2> of(const tzh_result_item& row) const { return {words(row)[0] & keep_[0], words(row)[1] & keep_[1]}; }
    bool same(const tzh_result_item& row, const std::array<uint64_t, 2>& head) const
    {
        const std::array<uint64_t, 2> w = words(row);
        return (((w[0] ^ head[0]) & keep_[0]) | ((w[1] ^ head[1]) & keep_[1])) == 0;
    }

private:
    static_assert(tzh_result::rowsize >= 11);
    static uint64_t keep(int32_t bytes) { return bytes >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * bytes)) - 1; }
    // bytes 0..7, and bytes 8..10 in the low bits
    static std::array<uint64_t, 2> words(const tzh_result_item& row)
    {
        std::array<uint64_t, 2> w;
        std::memcpy(&w[0], row.data(), 8);
        std::memcpy(&w[1], row.data() + 3, 8);
        w[1] >>= 40;
        return w;
    }
    std::array<uint64_t, 2> keep_;
};

// Appends a copy of row to rows, in moves of fixed size.
void copyrow(std::vector<tzh_result_item>& rows, const tzh_result_item& row)
{
    tzh_result_item& to = rows.emplace_back();
    std::memcpy(to.data(), row.data(), 8);
    std::memcpy(to.data() + 8, row.data() + 8, tzh_result::rowsize - 8);
}

// The rows first..last of list that pass the check, appended to rows in order. Rows that
// share all numbers but the last, the last ascending, are checked as one run.
void keeppassing(tzhbatch& batch, const tzh_result& list, int32_t first, int32_t last, int32_t k, std::vector<tzh_result_item>& rows)
{
    if (first > last)
        return;
    const tzh_result_item* items = &list.row(first);
    const int32_t n = last - first + 1;
    std::array<uint8_t, tzh_result::rowsize> g{};
    const theadbytes heads(std::max(k - 1, 0));
    for (int32_t i = 0; i < n;) {
        const tzh_result_item& head = items[i];
        const std::array<uint64_t, 2> prefix = heads.of(head);
        uint64_t lasts = 0;
        int32_t end = i;
        for (int32_t previous = -1; k >= 2 && end < n; ++end) {
            const tzh_result_item& item = items[end];
            const int32_t c = item[static_cast<std::size_t>(k - 1)];
            if (c >= 64 || c <= previous || !heads.same(item, prefix))
                break;
            lasts |= uint64_t{1} << c;
            previous = c;
        }
        if (end == i) { // no run: one group, checked alone
            if (batch.check(head.data()))
                copyrow(rows, head);
            ++i;
            continue;
        }
        std::copy_n(head.begin(), k - 1, g.begin());
        const tzhbatch::trunresult r = batch.checkrun(g.data(), lasts);
        for (; i < end; ++i)
            if ((r.passed >> items[i][static_cast<std::size_t>(k - 1)]) & 1)
                copyrow(rows, items[i]);
        if (r.error)
            std::rethrow_exception(r.error); // after the groups before it
    }
}

// Copies the rows of a chunk to the result list from row first on, none past row last.
void placerows(tzh_result& list, const trowschunk& r, int64_t first, int64_t last)
{
    const int64_t n = std::min(r.weight, last - first + 1);
    if (n > 0)
        std::copy_n(r.buffer->begin() + static_cast<std::ptrdiff_t>(r.from), n, &list.row(static_cast<int32_t>(first)));
}

} // namespace

// A helper's trees, compiled on the state of its seat.
struct tzhconds::tworker {
    std::unique_ptr<tzhcheck> check;
};

tzhconds::tzhconds(tzhpage& page, tzhteam& team) : page_(page), main_(page.pub), team_(team)
{
    error_ = main_.compile(page);
}

tzhconds::~tzhconds() = default;

int32_t tzhconds::threadcount(int64_t chunks) const
{
    // Asking the system reads a file each time: once is enough.
    static const auto cores = static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
    const int32_t wanted = page_.threads > 0 ? page_.threads : cores;
    return static_cast<int32_t>(std::min<int64_t>(wanted, std::max<int64_t>(chunks, 1)));
}

void tzhconds::prewake(int64_t candidates)
{
    if (woken_ || candidates <= minchunk || threadcount(candidates) <= 1)
        return;
    team_.wake();
    woken_ = true;
}

void tzhconds::readyworkers(int32_t count)
{
    while (static_cast<int32_t>(workers_.size()) < count)
        workers_.push_back(std::make_unique<tworker>());
}

const tzhcheck& tzhconds::workercheck(tworker& w, tzhteam::tseat& seat, bool needstate)
{
    if (!needstate)
        return main_; // nothing reads a state: the page's compiled trees are only looked at
    if (!seat.state)
        seat.state = makeevalstate(page_.pub);
    else
        copyevalstate(page_.pub, *seat.state);
    if (!w.check) {
        auto check = std::make_unique<tzhcheck>(*seat.state);
        const std::string why = check->compile(page_);
        if (!why.empty())
            throw ezizerror(why);
        w.check = std::move(check);
    }
    return *w.check;
}

std::vector<tzh_result_item>& tzhconds::startbuffer(std::size_t thread)
{
    std::vector<tzh_result_item>& rows = team_.seat(thread).rows;
    rows.clear();
    return rows;
}

template <class Result, class Make, class Place>
tzhconds::tmerged tzhconds::runchunks(int64_t chunks, const trunrules& rules, Make makework, Place place)
{
    // A chunk's result on cache lines of its own: threads finish neighbouring chunks at once.
    struct alignas(64) tslot {
        Result r;
        int64_t offset = 0;
        std::atomic<bool> done{false};
        bool placed = false;
    };
    std::vector<tslot> slots(static_cast<std::size_t>(chunks));
    const auto slot = [&](int64_t c) -> tslot& { return slots[static_cast<std::size_t>(c)]; };
    // Written by several threads, each on a line of its own.
    struct alignas(64) tcounter {
        std::atomic<int64_t> v;
    };
    tmerged merged;
    // The chunks before settledto have their offsets; the last of them raised or passed the
    // limit when stopped.
    tcounter settledto{0};
    std::atomic<bool> stopped{false}; // read outside the flag below
    const auto advance = [&] {
        int64_t c = settledto.v.load(std::memory_order_relaxed);
        for (; !stopped.load(std::memory_order_relaxed) && c < chunks && slot(c).done.load(std::memory_order_acquire); ++c) {
            tslot& s = slot(c);
            s.offset = merged.total;
            merged.total += s.r.weight;
            if (s.r.error || merged.total > rules.limit) {
                merged.error = s.r.error;
                stopped.store(true, std::memory_order_relaxed);
            }
        }
        settledto.v.store(c, std::memory_order_release);
    };
    // Whoever finds the flag free advances; one who finds it taken leaves the chunk it marked
    // done to the holder, who looks again after letting go.
    struct alignas(64) tflag {
        std::atomic<bool> v{false};
    } settling;
    const auto tryadvance = [&] {
        while (!settling.v.exchange(true)) {
            advance();
            settling.v.store(false);
            const int64_t c = settledto.v.load();
            if (stopped.load(std::memory_order_relaxed) || c >= chunks || !slot(c).done.load())
                return;
        }
    };
    // The chunks whose results go to the list: up to the first that raised or passed the
    // limit; none when a thread's setup failed or an error ends the run without its results.
    int64_t placeto = -1;
    const auto settle = [&](bool setupfailed) noexcept {
        advance();
        placeto = settledto.v.load() - 1;
        if (setupfailed || (merged.error && !rules.partial))
            placeto = -1;
    };
    const auto runone = [&](auto& work, int64_t c, Result& r) {
        try {
            checkquit(); // the session ends: the run ends as on an error, on every thread
            work(c, r);
        } catch (...) {
            r.raised(std::current_exception());
        }
        slot(c).done.store(true);
    };
    const auto placeone = [&](int64_t c) {
        slot(c).placed = true;
        place(slot(c).r, slot(c).offset);
    };
    const int32_t n = threadcount(chunks);
    team_.seats(static_cast<std::size_t>(n));
    if (n <= 1) {
        {
            auto work = makework(main_, 0);
            int64_t total = 0;
            for (int64_t c = 0; c < chunks; ++c) {
                Result& r = slot(c).r;
                runone(work, c, r);
                total += r.weight;
                if (r.error || total > rules.limit)
                    break;
            }
        }
        settle(false);
        for (int64_t c = 0; c <= placeto; ++c)
            placeone(c);
        return merged;
    }

    tcounter next{0}, nextplace{0}, lastdone{-1}, total{0};
    // Chunks after stopat are not needed: an earlier one raised an error, or the chunks up
    // to it already give more groups than the limit.
    tcounter stopat{chunks};
    const auto lowerstop = [&](int64_t to) {
        for (int64_t s = stopat.v.load(); to < s && !stopat.v.compare_exchange_weak(s, to);) {
        }
    };
    // Each thread's chunks, in the order taken; with rules.early the thread places those
    // settled while it goes on (its row buffer grows on, so no other thread reads it yet).
    const auto takechunks = [&](auto& work) {
        std::vector<int64_t> own;
        std::size_t ownplaced = 0;
        for (;;) {
            const int64_t c = next.v.fetch_add(1);
            if (c >= chunks || c > stopat.v.load())
                return;
            Result& r = slot(c).r;
            runone(work, c, r);
            if (r.error)
                lowerstop(c);
            // lastdone first: whoever sees a total past the limit then sees every chunk in it.
            for (int64_t d = lastdone.v.load(); d < c && !lastdone.v.compare_exchange_weak(d, c);) {
            }
            if (total.v.fetch_add(r.weight) + r.weight > rules.limit)
                lowerstop(lastdone.v.load());
            if (!rules.early)
                continue;
            own.push_back(c);
            tryadvance();
            for (const int64_t to = settledto.v.load(std::memory_order_acquire); ownplaced < own.size() && own[ownplaced] < to;)
                placeone(own[ownplaced++]);
            // Every chunk the thread took is placed: the next one writes over their rows
            // while those still sit in the core's cache.
            if (ownplaced == own.size())
                r.reuse();
        }
    };
    const auto placechunks = [&] {
        for (int64_t c = nextplace.v.fetch_add(1); c <= placeto; c = nextplace.v.fetch_add(1))
            if (!slot(c).placed)
                placeone(c);
    };
    // setup[n - 1] is the caller's thread.
    std::vector<std::exception_ptr> setup(static_cast<std::size_t>(n));
    const auto failedsetup = [&] {
        return std::any_of(setup.begin(), setup.end(), [](const std::exception_ptr& e) { return e != nullptr; });
    };
    // Helpers copy the page's state before the caller's thread starts evaluating on it.
    readyworkers(n - 1);
    tzhcountdown copied(rules.needstate ? n - 1 : 0);
    tzhmeeting settled(n);
    auto job = [&](int32_t t) noexcept {
        const auto i = static_cast<std::size_t>(t);
        const tzhcheck* check = nullptr;
        try {
            if (t == n - 1) {
                copied.wait();
                check = &main_;
            } else {
                check = &workercheck(*workers_[i], team_.seat(i), rules.needstate);
            }
        } catch (...) {
            setup[i] = std::current_exception();
        }
        if (t != n - 1 && rules.needstate)
            copied.arrive();
        // Each thread's work: made on its thread, gone before the results are placed.
        try {
            if (check) {
                auto work = makework(*check, i);
                takechunks(work);
            }
        } catch (...) {
            setup[i] = std::current_exception();
        }
        if (settled.arrive([&] { settle(failedsetup()); }))
            placechunks();
    };
    team_.run(n, job);
    for (const std::exception_ptr& e : setup)
        if (e)
            std::rethrow_exception(e);
    return merged;
}

void tzhconds::genzh(std::span<const int32_t> zselnums)
{
    prewake(std::numeric_limits<int64_t>::max());
    tpublic& pub = page_.pub;
    const tzhcheckdata data(page_, pub);
    const tzhplan plan(data, main_);
    const tzhspace space = genzhspace(pub, zselnums, page_.zsel);
    const int32_t k = space.k;
    const int64_t room = int64_t{tzh_result::capacity} - pub.zh_result_count;
    const bool byruns = runwalkable(space);
    const tsplit parts = split(space.total, threadcount(space.total));
    const auto makework = [&](const tzhcheck& check, std::size_t thread) {
        std::vector<tzh_result_item>& rows = startbuffer(thread);
        return [&, batch = std::make_shared<tzhbatch>(plan, check)](int64_t c, trowschunk& r) {
            r.buffer = &rows;
            r.from = rows.size();
            const int64_t first = parts.first(c);
            const int64_t last = std::min(space.total, first + parts.size);
            const auto keep = [&](const uint8_t* g) {
                tzh_result_item& row = rows.emplace_back();
                std::copy_n(g, k, row.begin());
            };
            if (byruns)
                walkruns(space, first, last,
                         [&](const tzhrun& run) {
                             const tzhbatch::trunresult r = batch->checkrun(run.g, run.lasts, run.same);
                             keeprun(rows, run, k, r.passed);
                             if (r.error)
                                 std::rethrow_exception(r.error); // after the groups before it
                         });
            else
                walkspace(space, true, first, last, [&](const uint8_t* g) {
                    if (batch->check(g))
                        keep(g);
                });
            r.weight = static_cast<int64_t>(rows.size() - r.from);
        };
    };
    const int32_t count = pub.zh_result_count;
    const tmerged merged = runchunks<trowschunk>(parts.chunks,
                                                 {.limit = room, .partial = true, .early = true, .needstate = plan.hastrees},
                                                 makework, [&](const trowschunk& r, int64_t offset) {
                                                     placerows(*pub.zh_result, r, count + offset + 1, tzh_result::capacity);
                                                 });
    pub.zh_result_count = static_cast<int32_t>(count + std::min(merged.total, room));
    if (merged.total > room)
        throw erangeerror();
    if (merged.error)
        std::rethrow_exception(merged.error);
}

void tzhconds::filterresult(std::unique_ptr<tzh_result>& spare)
{
    prewake(page_.pub.zh_result_count);
    tpublic& pub = page_.pub;
    const tzhcheckdata data(page_, pub);
    const tzhplan plan(data, main_);
    const int32_t count = pub.zh_result_count;
    const tsplit parts = split(count, threadcount(count));
    const auto makework = [&](const tzhcheck& check, std::size_t thread) {
        std::vector<tzh_result_item>& rows = startbuffer(thread);
        return [&, batch = std::make_shared<tzhbatch>(plan, check)](int64_t c, trowschunk& r) {
            r.buffer = &rows;
            r.from = rows.size();
            const auto first = static_cast<int32_t>(parts.first(c)) + 1;
            const auto last = static_cast<int32_t>(std::min<int64_t>(count, parts.first(c) + parts.size));
            keeppassing(*batch, *pub.zh_result, first, last, pub.zcount, rows);
            r.weight = static_cast<int64_t>(rows.size() - r.from);
        };
    };
    // The kept groups go to a list apart, so that they are placed while the run goes on and
    // a failed run leaves the list untouched.
    if (!spare)
        spare = std::make_unique<tzh_result>();
    const tmerged merged = runchunks<trowschunk>(parts.chunks, {.early = true, .needstate = plan.hastrees}, makework,
                                                 [&](const trowschunk& r, int64_t offset) { placerows(*spare, r, offset + 1, count); });
    if (merged.error)
        std::rethrow_exception(merged.error);
    std::swap(pub.zh_result, spare);
    pub.zh_result_count = static_cast<int32_t>(merged.total);
}

int64_t tzhconds::countfails(int32_t a, int32_t start, int32_t end)
{
    const tzhcheckdata data(page_, page_.pub);
    const tzhspace space = countzhspace(page_.pub, start, end);
    const tsplit parts = split(space.total, threadcount(space.total));
    std::atomic<int64_t> fails{0};
    const auto makework = [&](const tzhcheck& check, std::size_t) {
        return [&](int64_t c, tcountchunk& r) {
            const int64_t first = parts.first(c);
            walkspace(space, false, first, std::min(space.total, first + parts.size), [&](const uint8_t* g) {
                if (!check.checkcond(data, a, g))
                    ++r.fails;
            });
        };
    };
    const tmerged merged = runchunks<tcountchunk>(parts.chunks, {}, makework,
                                                  [&](const tcountchunk& r, int64_t) { fails += r.fails; });
    if (merged.error)
        std::rethrow_exception(merged.error);
    return fails;
}

std::vector<int64_t> tzhconds::countfailseach(int32_t n, int32_t start, int32_t end)
{
    const tzhcheckdata data(page_, page_.pub);
    const tzhspace space = countzhspace(page_.pub, start, end);
    const tsplit parts = split(space.total, threadcount(space.total));
    std::vector<int64_t> fails(static_cast<std::size_t>(std::max(n, 0)));
    std::mutex addlock;
    const auto makework = [&](const tzhcheck& check, std::size_t) {
        return [&](int64_t c, tcountschunk& r) {
            r.fails.assign(fails.size(), 0);
            const int64_t first = parts.first(c);
            walkspace(space, false, first, std::min(space.total, first + parts.size),
                      [&](const uint8_t* g) { check.countfails(data, g, r.fails); });
        };
    };
    const tmerged merged = runchunks<tcountschunk>(parts.chunks, {}, makework, [&](const tcountschunk& r, int64_t) {
        const std::lock_guard lock(addlock);
        for (std::size_t i = 0; i < r.fails.size() && i < fails.size(); ++i)
            fails[i] += r.fails[i];
    });
    if (merged.error)
        std::rethrow_exception(merged.error);
    return fails;
}

bool tzhconds::checkzh(const uint8_t* group)
{
    const tzhcheckdata data(page_, page_.pub);
    const tzhplan plan(data, main_);
    return tzhbatch(plan, main_).check(group);
}

bool tzhconds::checkcondzh(int32_t a, const uint8_t* group)
{
    return main_.checkcond(tzhcheckdata(page_, page_.pub), a, group);
}
