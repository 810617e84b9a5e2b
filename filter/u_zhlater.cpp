#include "u_zhlater.h"

#include <utility>

tzhlater::~tzhlater()
{
    {
        const std::lock_guard hold(lock_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void tzhlater::post(std::function<bool()> job)
{
    wait();
    if (!thread_.joinable())
        thread_ = std::thread([this] { serve(); });
    {
        const std::lock_guard hold(lock_);
        job_ = std::move(job);
        busy_ = true;
    }
    changed_.notify_all();
}

bool tzhlater::wait()
{
    std::unique_lock hold(lock_);
    changed_.wait(hold, [this] { return !busy_; });
    return std::exchange(result_, true);
}

void tzhlater::serve()
{
    std::unique_lock hold(lock_);
    for (;;) {
        changed_.wait(hold, [this] { return busy_ || stopping_; });
        if (busy_) {
            std::function<bool()> job = std::move(job_);
            hold.unlock();
            const bool result = job();
            hold.lock();
            result_ = result;
            busy_ = false;
            changed_.notify_all();
        } else if (stopping_) {
            return;
        }
    }
}
