#include "u_btree_scratch.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct tscratchblock {
    std::unique_ptr<int32_t[]> data;
    std::size_t size;
};

// Frames are taken from the current block onward; a frame never spans two blocks, so the
// blocks never move and outer frames stay valid while inner ones are taken.
struct tscratcharena {
    static constexpr std::size_t minblock = 16 * 1024;

    std::vector<tscratchblock> blocks;
    std::size_t block = 0, used = 0;

    int32_t* take(std::size_t n)
    {
        for (;;) {
            if (block < blocks.size()) {
                if (used + n <= blocks[block].size) {
                    int32_t* p = blocks[block].data.get() + used;
                    used += n;
                    return p;
                }
                if (block + 1 < blocks.size() || used > 0) {
                    ++block;
                    used = 0;
                    continue;
                }
            }
            const std::size_t size = std::max(n, minblock);
            blocks.push_back({std::make_unique_for_overwrite<int32_t[]>(size), size});
            block = blocks.size() - 1;
            used = 0;
        }
    }
};

thread_local tscratcharena arena;

} // namespace

tscratch::tscratch(std::size_t n) : size_(n), block_(arena.block), used_(arena.used)
{
    data_ = arena.take(n);
}

tscratch::~tscratch()
{
    arena.block = block_;
    arena.used = used_;
}
