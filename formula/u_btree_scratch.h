#pragma once
// Scratch space for node evaluations that keep many values at once (a pattern over 2000
// formulas, a listed grid). Frames live on a per-thread stack of blocks rather than on the
// call stack, so formulas nested two thousand deep stay within the thread's stack; the
// blocks are kept for the thread's life, so evaluations allocate only when a new
// high-water mark is reached.
#include <cstddef>
#include <cstdint>
#include <span>

class tscratch {
public:
    // n values, uninitialised, until the frame ends. Frames end in reverse order of
    // creation, as scopes do.
    explicit tscratch(std::size_t n);
    ~tscratch();
    tscratch(const tscratch&) = delete;
    tscratch& operator=(const tscratch&) = delete;

    std::span<int32_t> values() const { return {data_, size_}; }

private:
    int32_t* data_;
    std::size_t size_;
    std::size_t block_, used_; // the arena's position before this frame
};
