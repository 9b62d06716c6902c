#include "common/core/array.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace common::detail {

namespace {

// From here on a block is mapped on its own: its pages cost memory only
// once written, and unmapping gives them back at once.
constexpr std::size_t kMappedFrom = std::size_t(1) << 20;

} // namespace

void* allocateZeroed(std::size_t bytes)
{
    if (bytes >= kMappedFrom) {
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        return p;
    }
    if (void* p = std::calloc(bytes ? bytes : 1, 1))
        return p;
    throw std::bad_alloc();
}

void freeZeroed(void* p, std::size_t bytes) noexcept
{
    if (!p)
        return;
    if (bytes >= kMappedFrom)
        munmap(p, bytes);
    else
        std::free(p);
}

} // namespace common::detail
