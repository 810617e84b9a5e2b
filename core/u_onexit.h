#pragma once
// Runs f when the scope ends, on every way out: one guard per resource a command takes.
#include <utility>

template <class F>
class tonexit {
public:
    explicit tonexit(F f) : f_(std::move(f)) {}
    ~tonexit() { f_(); }
    tonexit(const tonexit&) = delete;
    tonexit& operator=(const tonexit&) = delete;

private:
    F f_;
};
