#pragma once
// The threads of the page's filter runs, kept from run to run. A run lasts a few
// milliseconds: starting and joining threads for each (stacks mapped and unmapped on every
// core) and growing row buffers anew would cost as much as the candidates. Between runs the
// helpers sleep; each thread's own data sits on cache lines of its own, since it is written
// for every accepted row.
#include "u_zhtable.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

struct tpublic;

// Waits until a holds another value than old: spinning for a few microseconds (the chunks
// of a run end within them), then asleep.
constexpr std::chrono::microseconds zhspin{50};
void awaitchange(const std::atomic<uint32_t>& a, uint32_t old, std::chrono::microseconds spin = zhspin);
// Spins while a holds old, for spin at most: whether it changed.
[[nodiscard]] bool spinwhile(const std::atomic<uint32_t>& a, uint32_t old, std::chrono::microseconds spin = zhspin);

// n threads meet once; the last to come runs done(). A thread that waits longer than a spin
// for the last leaves without it: sleeping there would make the run wait for its waking.
class tzhmeeting {
public:
    explicit tzhmeeting(int32_t n) : left_(static_cast<uint32_t>(n)) {}
    // Whether this thread saw done() run: the last to come, or one that waited for it.
    template <class Done>
    bool arrive(Done done)
    {
        if (left_.fetch_sub(1, std::memory_order_acq_rel) != 1)
            return spinwhile(met_, 0);
        done();
        met_.store(1, std::memory_order_release);
        return true;
    }

private:
    alignas(64) std::atomic<uint32_t> left_;
    alignas(64) std::atomic<uint32_t> met_{0};
};

// Counts down to 0 from n; wait() returns at 0.
class tzhcountdown {
public:
    explicit tzhcountdown(int32_t n) : left_(static_cast<uint32_t>(n)) {}
    void arrive()
    {
        if (left_.fetch_sub(1, std::memory_order_acq_rel) == 1)
            left_.notify_all();
    }
    void wait() const
    {
        for (uint32_t v = left_.load(std::memory_order_acquire); v != 0; v = left_.load(std::memory_order_acquire))
            awaitchange(left_, v);
    }

private:
    alignas(64) std::atomic<uint32_t> left_;
};

class tzhteam {
public:
    // What one thread of a run keeps between runs.
    struct alignas(64) tseat {
        std::vector<tzh_result_item> rows; // accepted rows
        std::unique_ptr<tpublic> state;     // the evaluation state of a helper
        tseat();
        ~tseat();
    };

    tzhteam();
    ~tzhteam(); // wakes and joins the helpers
    tzhteam(const tzhteam&) = delete;
    tzhteam& operator=(const tzhteam&) = delete;

    // Runs job(i) for i = 0..n-1 at once, n - 1 on the caller's thread, the others on helpers;
    // returns when every one has returned. job must not throw.
    template <class Job>
    void run(int32_t n, Job& job)
    {
        dispatch(n, &job, [](void* j, int32_t i) { (*static_cast<Job*>(j))(i); });
    }
    // Wakes the helpers of a run that is about to come: waking a sleeping thread takes
    // longer than setting up a run, so the two overlap.
    void wake();
    // Thread i's seat; valid for i below the largest n of the runs so far, or after seats(n).
    tseat& seat(std::size_t i) { return *seats_[i]; }
    void seats(std::size_t n);

private:
    using tcall = void (*)(void*, int32_t);
    void dispatch(int32_t n, void* job, tcall call);
    void serve(uint32_t index);

    std::vector<std::unique_ptr<tseat>> seats_;
    std::vector<std::thread> helpers_;
    void* job_ = nullptr;
    tcall call_ = nullptr;
    // The round in the high half, the helpers it needs in the low half: a helper wakes on a
    // change and runs the job only when its index is below that count.
    alignas(64) std::atomic<uint32_t> round_{0};
    alignas(64) std::atomic<uint32_t> pending_{0}; // helpers of the round still running
    std::atomic<bool> stopping_{false};
};
