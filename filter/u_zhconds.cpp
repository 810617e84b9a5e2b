#include "u_zhconds.h"

#include "u_errors.h"
#include "u_evalstate.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <latch>
#include <limits>
#include <mutex>
#include <thread>

namespace {

// What every chunk gives back besides its own result.
struct tchunk {
    std::exception_ptr error; // the error of the candidate the chunk stopped at
    int64_t weight = 0;       // groups it adds to the result list
};

struct tgenchunk : tchunk {
    std::vector<uint8_t> groups; // zcount bytes each
};

struct tkeepchunk : tchunk {
    std::vector<int32_t> rows;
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

tsplit split(int64_t total, int32_t threads)
{
    tsplit s;
    s.size = std::max<int64_t>(256, total / (int64_t{threads} * 32) + 1);
    s.chunks = (total + s.size - 1) / s.size;
    return s;
}

} // namespace

struct tzhconds::tworker {
    std::unique_ptr<tpublic> state;
    std::unique_ptr<tzhcheck> check;
};

tzhconds::tzhconds(tzhpage& page) : page_(page), main_(page.pub)
{
    error_ = main_.compile(page);
}

tzhconds::~tzhconds() = default;

int32_t tzhconds::threadcount(int64_t chunks) const
{
    const int32_t wanted = page_.threads > 0 ? page_.threads : static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
    return static_cast<int32_t>(std::min<int64_t>(wanted, std::max<int64_t>(chunks, 1)));
}

void tzhconds::readyworkers(int32_t count)
{
    while (static_cast<int32_t>(workers_.size()) < count)
        workers_.push_back(std::make_unique<tworker>());
}

template <class Result, class Work, class Merge>
void tzhconds::runchunks(int64_t chunks, int64_t limit, Work work, Merge merge)
{
    const tzhcheckdata data(page_, page_.pub);
    const auto runone = [&](const tzhcheck& check, int64_t c, Result& r) {
        try {
            work(check, data, c, r);
        } catch (...) {
            r.error = std::current_exception();
        }
    };
    const int32_t n = threadcount(chunks);
    if (n <= 1) {
        for (int64_t c = 0; c < chunks; ++c) {
            Result r;
            runone(main_, c, r);
            merge(r);
            if (r.error)
                std::rethrow_exception(r.error);
        }
        return;
    }

    std::vector<Result> results(static_cast<std::size_t>(chunks));
    std::atomic<int64_t> next{0};
    // Chunks after stopat are not needed: an earlier one raised an error, or the chunks up
    // to it already give more groups than fit.
    std::atomic<int64_t> stopat{chunks};
    std::mutex donelock;
    int64_t total = 0, lastdone = -1;
    const auto takechunks = [&](const tzhcheck& check) {
        for (;;) {
            const int64_t c = next.fetch_add(1);
            if (c >= chunks || c > stopat.load())
                return;
            Result& r = results[static_cast<std::size_t>(c)];
            runone(check, c, r);
            const std::lock_guard lock(donelock);
            total += r.weight;
            lastdone = std::max(lastdone, c);
            int64_t stop = stopat.load();
            if (r.error)
                stop = std::min(stop, c);
            if (total > limit)
                stop = std::min(stop, lastdone);
            stopat.store(stop);
        }
    };

    // Workers copy the page's state before its own thread starts evaluating on it.
    readyworkers(n - 1);
    std::latch copied(n - 1);
    std::vector<std::exception_ptr> setup(static_cast<std::size_t>(n - 1));
    std::vector<std::jthread> threads;
    for (int32_t i = 0; i < n - 1; ++i) {
        threads.emplace_back([&, i] {
            tworker& w = *workers_[static_cast<std::size_t>(i)];
            bool ready = false;
            try {
                if (!w.state) {
                    w.state = makeevalstate(page_.pub);
                } else {
                    copyevalstate(page_.pub, *w.state);
                }
                if (!w.check) {
                    auto check = std::make_unique<tzhcheck>(*w.state);
                    const std::string why = check->compile(page_);
                    if (!why.empty())
                        throw ezizerror(why);
                    w.check = std::move(check);
                }
                ready = true;
            } catch (...) {
                setup[static_cast<std::size_t>(i)] = std::current_exception();
            }
            copied.count_down();
            if (ready)
                takechunks(*w.check);
        });
    }
    copied.wait();
    takechunks(main_);
    threads.clear(); // joins
    for (const std::exception_ptr& e : setup)
        if (e)
            std::rethrow_exception(e);

    const int64_t last = std::min(chunks - 1, stopat.load());
    for (int64_t c = 0; c <= last; ++c) {
        Result& r = results[static_cast<std::size_t>(c)];
        merge(r);
        if (r.error)
            std::rethrow_exception(r.error);
    }
}

void tzhconds::genzh(std::span<const int32_t> zselnums)
{
    tpublic& pub = page_.pub;
    const tzhspace space = genzhspace(pub, zselnums, page_.zsel);
    const int32_t k = space.k;
    const tsplit parts = split(space.total, threadcount(space.total));
    runchunks<tgenchunk>(
        parts.chunks, int64_t{tzh_result::capacity} - pub.zh_result_count,
        [&](const tzhcheck& check, const tzhcheckdata& d, int64_t c, tgenchunk& r) {
            const int64_t first = parts.first(c);
            walkspace(space, true, first, std::min(space.total, first + parts.size), [&](const uint8_t* g) {
                if (check.check(d, g)) {
                    r.groups.insert(r.groups.end(), g, g + k);
                    ++r.weight;
                }
            });
        },
        [&](const tgenchunk& r) {
            for (std::size_t i = 0; i < r.groups.size(); i += static_cast<std::size_t>(k)) {
                tzh_result_item& row = pub.zh_result->row(pub.zh_result_count + 1);
                row.fill(0);
                std::copy_n(r.groups.begin() + static_cast<std::ptrdiff_t>(i), k, row.begin());
                ++pub.zh_result_count;
            }
        });
}

void tzhconds::filterresult()
{
    tpublic& pub = page_.pub;
    const int32_t count = pub.zh_result_count;
    const tsplit parts = split(count, threadcount(count));
    std::vector<int32_t> kept;
    runchunks<tkeepchunk>(
        parts.chunks, std::numeric_limits<int64_t>::max(),
        [&](const tzhcheck& check, const tzhcheckdata& d, int64_t c, tkeepchunk& r) {
            const auto first = static_cast<int32_t>(parts.first(c)) + 1;
            const auto last = static_cast<int32_t>(std::min<int64_t>(count, parts.first(c) + parts.size));
            for (int32_t row = first; row <= last; ++row) {
                const tzh_result_item& item = pub.zh_result->row(row);
                if (check.check(d, item.data()))
                    r.rows.push_back(row);
            }
        },
        [&](const tkeepchunk& r) { kept.insert(kept.end(), r.rows.begin(), r.rows.end()); });
    int32_t w = 0;
    for (const int32_t row : kept)
        if (++w != row)
            pub.zh_result->row(w) = pub.zh_result->row(row);
    pub.zh_result_count = w;
}

int64_t tzhconds::countfails(int32_t a, int32_t start, int32_t end)
{
    const tzhspace space = countzhspace(page_.pub, start, end);
    const tsplit parts = split(space.total, threadcount(space.total));
    int64_t fails = 0;
    runchunks<tcountchunk>(
        parts.chunks, std::numeric_limits<int64_t>::max(),
        [&](const tzhcheck& check, const tzhcheckdata& d, int64_t c, tcountchunk& r) {
            const int64_t first = parts.first(c);
            walkspace(space, false, first, std::min(space.total, first + parts.size), [&](const uint8_t* g) {
                if (!check.checkcond(d, a, g))
                    ++r.fails;
            });
        },
        [&](const tcountchunk& r) { fails += r.fails; });
    return fails;
}

std::vector<int64_t> tzhconds::countfailseach(int32_t n, int32_t start, int32_t end)
{
    const tzhspace space = countzhspace(page_.pub, start, end);
    const tsplit parts = split(space.total, threadcount(space.total));
    std::vector<int64_t> fails(static_cast<std::size_t>(std::max(n, 0)));
    runchunks<tcountschunk>(
        parts.chunks, std::numeric_limits<int64_t>::max(),
        [&](const tzhcheck& check, const tzhcheckdata& d, int64_t c, tcountschunk& r) {
            r.fails.assign(fails.size(), 0);
            const int64_t first = parts.first(c);
            walkspace(space, false, first, std::min(space.total, first + parts.size),
                      [&](const uint8_t* g) { check.countfails(d, g, r.fails); });
        },
        [&](const tcountschunk& r) {
            for (std::size_t i = 0; i < r.fails.size() && i < fails.size(); ++i)
                fails[i] += r.fails[i];
        });
    return fails;
}

bool tzhconds::checkzh(const uint8_t* group)
{
    return main_.check(tzhcheckdata(page_, page_.pub), group);
}

bool tzhconds::checkcondzh(int32_t a, const uint8_t* group)
{
    return main_.checkcond(tzhcheckdata(page_, page_.pub), a, group);
}
