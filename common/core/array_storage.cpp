#include "common/core/array.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>

namespace common::detail {

namespace {

// From here on a block is mapped on its own: its pages cost memory only
// once written, and unmapping gives them back at once. (The C library's own
// threshold for mapping; a checking allocator would clear such a block
// byte by byte.)
constexpr std::size_t kMappedFrom = std::size_t(128) << 10;
// Blocks of at least a huge page start on a huge-page boundary, so that a
// block asked to use huge pages is covered by them from its first byte.
constexpr std::size_t kHugePage = std::size_t(2) << 20;

} // namespace

void* allocateZeroed(std::size_t bytes)
{
    if (bytes >= kHugePage) {
        // Mapped with a huge page to spare, the ends beyond the aligned
        // block given back at once.
        const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
        const std::size_t length = (bytes + page - 1) / page * page;
        void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED)
            throw std::bad_alloc();
        const std::uintptr_t base = std::uintptr_t(raw);
        const std::uintptr_t aligned = (base + kHugePage - 1) / kHugePage * kHugePage;
        if (aligned > base)
            munmap(raw, aligned - base);
        const std::uintptr_t end = base + length + kHugePage;
        if (end > aligned + length)
            munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
        return reinterpret_cast<void*>(aligned);
    }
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

void throwIndexOutOfRange(int index, int lo, int hi, std::size_t dim)
{
    throw std::out_of_range("index " + std::to_string(index) + " outside " + std::to_string(lo) + ".."
                            + std::to_string(hi) + " in dimension " + std::to_string(dim));
}

void throwDimensionOutOfRange(std::size_t dim)
{
    throw std::out_of_range("array dimension " + std::to_string(dim));
}

void releaseZeroed(void* base, std::size_t blockBytes, void* p, std::size_t bytes) noexcept
{
    if (!base || blockBytes < kMappedFrom || bytes == 0)
        return;
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = (std::uintptr_t(p) + page - 1) / page * page;
    const std::uintptr_t to = (std::uintptr_t(p) + bytes) / page * page;
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

bool movePages(void* base, std::size_t blockBytes, void* from, void* to, std::size_t bytes) noexcept
{
#if defined(MREMAP_DONTUNMAP)
    if (!base || blockBytes < kMappedFrom || bytes == 0 || from == to)
        return false;
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t a = std::uintptr_t(from), b = std::uintptr_t(to), lo = std::uintptr_t(base);
    if (a % page != 0 || b % page != 0 || bytes % page != 0)
        return false;
    // Both ranges inside the block and apart.
    if (a < lo || b < lo || a + bytes > lo + blockBytes || b + bytes > lo + blockBytes || (a < b + bytes && b < a + bytes))
        return false;
    // A page of the target in memory may hold something: it is not given up.
    unsigned char resident[256];
    for (std::size_t done = 0; done < bytes;) {
        const std::size_t n = std::min(bytes - done, sizeof resident * page);
        if (mincore(reinterpret_cast<void*>(b + done), n, resident) != 0)
            return false;
        for (std::size_t i = 0; i < n / page; ++i)
            if (resident[i] & 1)
                return false;
        done += n;
    }
    // The source stays mapped and reads as zero; the target takes its pages.
    return mremap(from, bytes, bytes, MREMAP_MAYMOVE | MREMAP_FIXED | MREMAP_DONTUNMAP, to) == to;
#else
    (void)base, (void)blockBytes, (void)from, (void)to, (void)bytes;
    return false;
#endif
}

void adviseHugePages(void* p, std::size_t bytes) noexcept
{
    // Only blocks mapped on their own; the advice is a hint the system may
    // ignore (transparent huge pages off).
    if (p && bytes >= kHugePage)
        madvise(p, bytes, MADV_HUGEPAGE);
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
