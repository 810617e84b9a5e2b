#pragma once
// A job such as writing a file, done on a thread of its own while the caller goes on.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// One job at a time on a thread kept for it: starting a thread for each costs more than a
// filter run's other steps together.
class tzhlater {
public:
    tzhlater() = default;
    ~tzhlater(); // waits for the job, then joins
    tzhlater(const tzhlater&) = delete;
    tzhlater& operator=(const tzhlater&) = delete;

    // Starts job once the one before has ended.
    void post(std::function<bool()> job);
    // Waits for the job posted last: what it returned; true when there was none.
    bool wait();

private:
    void serve();

    std::mutex lock_;
    std::condition_variable changed_;
    std::function<bool()> job_;
    bool busy_ = false, result_ = true, stopping_ = false;
    std::thread thread_;
};
