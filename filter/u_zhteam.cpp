#include "u_zhteam.h"

#include "u_public.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// After wake(), a helper spins for the run this long: a run's setup takes less; and the
// caller for the helpers' last chunks.
constexpr auto spinforrun = std::chrono::microseconds(250);
constexpr uint32_t countbits = 0xffff;

void relax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

} // namespace

bool spinwhile(const std::atomic<uint32_t>& a, uint32_t old, std::chrono::microseconds spin)
{
    const auto until = std::chrono::steady_clock::now() + spin;
    for (uint32_t i = 1; a.load(std::memory_order_acquire) == old; ++i) {
        if (i % 64 == 0 && std::chrono::steady_clock::now() > until)
            return false;
        relax();
    }
    return true;
}

void awaitchange(const std::atomic<uint32_t>& a, uint32_t old, std::chrono::microseconds spin)
{
    if (!spinwhile(a, old, spin))
        a.wait(old, std::memory_order_acquire);
}

tzhteam::tseat::tseat() = default;
tzhteam::tseat::~tseat() = default;

tzhteam::tzhteam() = default;

tzhteam::~tzhteam()
{
    stopping_.store(true);
    round_.fetch_add(countbits + 1, std::memory_order_release);
    round_.notify_all();
    for (std::thread& t : helpers_)
        t.join();
}

void tzhteam::seats(std::size_t n)
{
    while (seats_.size() < n)
        seats_.push_back(std::make_unique<tseat>());
}

void tzhteam::wake()
{
    if (helpers_.empty())
        return;
    round_.store((round_.load(std::memory_order_relaxed) & ~countbits) + countbits + 1, std::memory_order_release);
    round_.notify_one(); // the helper that wakes wakes the others: waking one is costly enough
}

void tzhteam::dispatch(int32_t n, void* job, tcall call)
{
    const auto helpers = static_cast<uint32_t>(std::clamp<int32_t>(n - 1, 0, countbits));
    seats(helpers + 1);
    while (helpers_.size() < helpers)
        helpers_.emplace_back([this, i = static_cast<uint32_t>(helpers_.size())] { serve(i); });
    if (helpers > 0) {
        job_ = job;
        call_ = call;
        pending_.store(helpers, std::memory_order_relaxed);
        const uint32_t round = (round_.load(std::memory_order_relaxed) & ~countbits) + countbits + 1;
        round_.store(round | helpers, std::memory_order_release);
        round_.notify_one();
    }
    call(job, static_cast<int32_t>(helpers));
    // The caller's wait is the run's own time: it spins longer before it sleeps.
    for (uint32_t v = pending_.load(std::memory_order_acquire); v != 0; v = pending_.load(std::memory_order_acquire))
        awaitchange(pending_, v, spinforrun);
}

void tzhteam::serve(uint32_t index)
{
    uint32_t seen = 0;
    for (;;) {
        // A round of no helper is wake()'s: the run follows.
        awaitchange(round_, seen, seen != 0 && (seen & countbits) == 0 ? spinforrun : zhspin);
        round_.notify_all(); // those still asleep; nothing to do when none is
        seen = round_.load(std::memory_order_acquire);
        if (stopping_.load())
            return;
        if (index < (seen & countbits)) {
            call_(job_, static_cast<int32_t>(index));
            if (pending_.fetch_sub(1, std::memory_order_acq_rel) == 1)
                pending_.notify_all();
        }
    }
}
