#include "u_quitflag.h"

#include <atomic>

namespace {
std::atomic<bool> quitflag{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler stores the flag");
} // namespace

void requestquit() noexcept
{
    quitflag.store(true, std::memory_order_relaxed);
}

bool quitrequested() noexcept
{
    return quitflag.load(std::memory_order_relaxed);
}

void clearquitrequest() noexcept
{
    quitflag.store(false, std::memory_order_relaxed);
}
