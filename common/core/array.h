#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace common {

// Types whose empty value is all zero bytes, so that zeroed storage holds
// empty values without constructing them: the numbers, and what specialises
// this (the value cell).
template <typename T>
struct ZeroBytesAreEmpty : std::is_arithmetic<T> {};

namespace detail {
// Zeroed storage: large blocks as fresh pages straight from the system
// (never recycled heap memory that would have to be cleared), small ones
// from calloc.
void* allocateZeroed(std::size_t bytes);
void freeZeroed(void* p, std::size_t bytes) noexcept;
// Gives the whole pages of [p, p + bytes) back to the system when the block
// of blockBytes at base was mapped on its own; they read as zero again.
void releaseZeroed(void* base, std::size_t blockBytes, void* p, std::size_t bytes) noexcept;
// Asks for transparent huge pages for a block from allocateZeroed: fewer
// page faults for storage that is written whole, a huge page's worth of
// memory for every page touched in it.
void adviseHugePages(void* p, std::size_t bytes) noexcept;
// The exception of an index outside its dimension, built out of line so that
// the check in the indexing stays a small, inlined branch.
[[noreturn, gnu::cold, gnu::noinline]] void throwIndexOutOfRange(int index, int lo, int hi, std::size_t dim);
[[noreturn, gnu::cold, gnu::noinline]] void throwDimensionOutOfRange(std::size_t dim);
} // namespace detail

// Storage of an array. Numbers (and cells) come zeroed and are not written
// again on creation: the memory of a large array costs only the pages
// actually written (a result array sized for every slot costs the slots a
// run fills). Everything else is allocated and constructed as usual.
template <typename T>
struct ArrayAllocator {
    using value_type = T;
    static constexpr bool zeroed = ZeroBytesAreEmpty<T>::value;

    ArrayAllocator() = default;
    template <typename U>
    ArrayAllocator(const ArrayAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        if constexpr (zeroed) {
            if (n > std::size_t(-1) / sizeof(T))
                throw std::bad_alloc();
            return static_cast<T*>(detail::allocateZeroed(n * sizeof(T)));
        } else {
            return std::allocator<T>().allocate(n);
        }
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        if constexpr (zeroed)
            detail::freeZeroed(p, n * sizeof(T));
        else
            std::allocator<T>().deallocate(p, n);
    }
    // Value-initialisation of a number in fresh storage: calloc zeroed it.
    // The array only value-initialises elements of a freshly allocated vector.
    template <typename U>
    void construct(U* p)
    {
        if constexpr (!zeroed)
            ::new (static_cast<void*>(p)) U();
    }
    template <typename U, typename... Args>
        requires(sizeof...(Args) > 0)
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    bool operator==(const ArrayAllocator&) const { return true; }
};

// Inclusive index range of one dimension; hi < lo is an empty dimension.
struct Bounds {
    int lo = 1;
    int hi = 0;
    int count() const { return hi >= lo ? hi - lo + 1 : 0; }
};

// A bounds-checked array with a lower bound in every dimension (up to five),
// as the programs index their data: a node, a bar, a load case number is the
// index. Out-of-range access throws std::out_of_range.
template <typename T, std::size_t N = 1>
class Array {
    static_assert(N >= 1 && N <= 5);

public:
    Array() { bounds_.fill(Bounds{}); }
    template <typename... B>
        requires(sizeof...(B) == N && (std::convertible_to<B, Bounds> && ...))
    explicit Array(B... b) { redim(b...); }

    // Re-dimensions and empties every element.
    template <typename... B>
        requires(sizeof...(B) == N && (std::convertible_to<B, Bounds> && ...))
    void redim(B... b)
    {
        bounds_ = {Bounds(b)...};
        Storage fresh;
        fresh.resize(total(bounds_));
        data_.swap(fresh);
    }
    // New bounds of the same shape (as many indices in every dimension):
    // every element stays where it lies and nothing is allocated. False,
    // and nothing changed, when the shape differs.
    template <typename... B>
        requires(sizeof...(B) == N && (std::convertible_to<B, Bounds> && ...))
    bool rebound(B... b)
    {
        const std::array<Bounds, N> nb = {Bounds(b)...};
        for (std::size_t d = 0; d < N; ++d)
            if (nb[d].count() != bounds_[d].count())
                return false;
        bounds_ = nb;
        return true;
    }
    // Re-dimensions and keeps every element whose index lies in both shapes.
    template <typename... B>
        requires(sizeof...(B) == N && (std::convertible_to<B, Bounds> && ...))
    void redimPreserve(B... b)
    {
        const std::array<Bounds, N> nb = {Bounds(b)...};
        Storage nd;
        nd.resize(total(nb));
        copyOverlap(nb, nd);
        bounds_ = nb;
        data_.swap(nd);
    }

    // Re-dimensions a table of rows (first index) and keeps of each row r
    // only the elements up to column used(r), for callers that know the rest
    // of a row holds nothing they read (a load table past its row's count):
    // the rest of the old storage is neither read nor copied.
    template <typename Used>
        requires(N == 2 && std::is_invocable_r_v<int, Used, int>)
    void redimPreserveUsed(Bounds rows, Bounds columns, Used used)
    {
        const std::array<Bounds, N> nb = {rows, columns};
        Storage nd;
        nd.resize(total(nb));
        if (!data_.empty() && !nd.empty()) {
            const int rowLo = std::max(rows.lo, bounds_[0].lo), rowHi = std::min(rows.hi, bounds_[0].hi);
            const int colLo = std::max(columns.lo, bounds_[1].lo), colHi = std::min(columns.hi, bounds_[1].hi);
            const std::size_t oldCols = std::size_t(bounds_[1].count()), newCols = std::size_t(columns.count());
            for (int r = rowLo; r <= rowHi; ++r) {
                const int last = std::min(colHi, int(used(r)));
                T* from = data_.data() + std::size_t(r - bounds_[0].lo) * oldCols;
                T* to = nd.data() + std::size_t(r - rows.lo) * newCols;
                for (int c = colLo; c <= last; ++c)
                    to[std::size_t(c - columns.lo)] = std::move(from[std::size_t(c - bounds_[1].lo)]);
            }
        }
        bounds_ = nb;
        data_.swap(nd);
    }

    template <typename... I>
        requires(sizeof...(I) == N && (std::integral<I> && ...))
    T& operator()(I... idx)
    {
        return data_[offset({int(idx)...})];
    }
    template <typename... I>
        requires(sizeof...(I) == N && (std::integral<I> && ...))
    const T& operator()(I... idx) const
    {
        return data_[offset({int(idx)...})];
    }
    template <typename... I>
        requires(sizeof...(I) == N && (std::integral<I> && ...))
    bool inRange(I... idx) const
    {
        const std::array<int, N> ix = {int(idx)...};
        for (std::size_t d = 0; d < N; ++d)
            if (ix[d] < bounds_[d].lo || ix[d] > bounds_[d].hi)
                return false;
        return true;
    }

    int lbound(std::size_t dim = 1) const { return bounds(dim).lo; }
    int ubound(std::size_t dim = 1) const { return bounds(dim).hi; }
    const Bounds& bounds(std::size_t dim = 1) const
    {
        if (dim < 1 || dim > N) [[unlikely]]
            detail::throwDimensionOutOfRange(dim);
        return bounds_[dim - 1];
    }
    std::size_t size() const { return data_.size(); }
    bool empty() const { return data_.empty(); }

    // Every element back to its empty value; the shape stays.
    void clear() { data_.assign(data_.size(), T{}); }
    void fill(const T& v) { data_.assign(data_.size(), v); }
    // Empties every element whose first index lies in lo..hi (the shape
    // stays); of zeroed storage their whole pages go back to the system and
    // cost nothing until written again.
    void emptySlices(int lo, int hi)
    {
        const Bounds& b = bounds_[0];
        lo = std::max(lo, b.lo);
        hi = std::min(hi, b.hi);
        if (hi < lo || data_.empty())
            return;
        const std::size_t per = data_.size() / std::size_t(b.count());
        T* first = data_.data() + std::size_t(lo - b.lo) * per;
        const std::size_t n = std::size_t(hi - lo + 1) * per;
        for (std::size_t i = 0; i < n; ++i)
            if (!ArrayAllocator<T>::zeroed || !allZeroBytes(first[i]))
                first[i] = T{};
        if constexpr (ArrayAllocator<T>::zeroed)
            detail::releaseZeroed(data_.data(), data_.capacity() * sizeof(T), first, n * sizeof(T));
    }
    // For large zeroed storage that is written whole (result lines): huge
    // pages, so that writing it takes a fault per huge page, not per page.
    // Storage written here and there should not ask: every page it touches
    // costs a whole huge page.
    void preferHugePages()
    {
        if constexpr (ArrayAllocator<T>::zeroed)
            detail::adviseHugePages(data_.data(), data_.capacity() * sizeof(T));
    }
    // Drops the storage (an unallocated array).
    void erase()
    {
        bounds_.fill(Bounds{});
        data_.clear();
    }

    using Storage = std::vector<T, ArrayAllocator<T>>;
    Storage& raw() { return data_; }
    const Storage& raw() const { return data_; }

    bool operator==(const Array& o) const
    {
        for (std::size_t d = 0; d < N; ++d)
            if (bounds_[d].lo != o.bounds_[d].lo || bounds_[d].hi != o.bounds_[d].hi)
                return false;
        return data_ == o.data_;
    }

private:
    static std::size_t total(const std::array<Bounds, N>& b)
    {
        std::size_t n = 1;
        for (const Bounds& x : b)
            n *= std::size_t(x.count());
        return n;
    }

    [[gnu::always_inline]] std::size_t offset(const std::array<int, N>& ix) const
    {
        std::size_t off = 0;
        for (std::size_t d = 0; d < N; ++d) {
            const Bounds& b = bounds_[d];
            if (ix[d] < b.lo || ix[d] > b.hi) [[unlikely]]
                detail::throwIndexOutOfRange(ix[d], b.lo, b.hi, d + 1);
            off = off * std::size_t(b.hi - b.lo + 1) + std::size_t(ix[d] - b.lo);
        }
        return off;
    }

    static bool allZeroBytes(const T& v)
    {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(&v);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            if (p[i])
                return false;
        return true;
    }

    void copyOverlap(const std::array<Bounds, N>& nb, Storage& nd)
    {
        if (data_.empty() || nd.empty())
            return;
        std::array<Bounds, N> common;
        for (std::size_t d = 0; d < N; ++d) {
            common[d].lo = std::max(nb[d].lo, bounds_[d].lo);
            common[d].hi = std::min(nb[d].hi, bounds_[d].hi);
            if (common[d].count() == 0)
                return;
        }
        // Row by row along the last dimension, which is contiguous in both.
        const std::size_t run = std::size_t(common[N - 1].count());
        std::array<int, N> ix;
        for (std::size_t d = 0; d < N; ++d)
            ix[d] = common[d].lo;
        while (true) {
            std::size_t newOff = 0, oldOff = 0;
            for (std::size_t d = 0; d < N; ++d) {
                newOff = newOff * std::size_t(nb[d].count()) + std::size_t(ix[d] - nb[d].lo);
                oldOff = oldOff * std::size_t(bounds_[d].count()) + std::size_t(ix[d] - bounds_[d].lo);
            }
            T* from = data_.data() + oldOff;
            T* to = nd.data() + newOff;
            for (std::size_t k = 0; k < run; ++k)
                // An empty element of zeroed storage stays unwritten: its
                // page in the new storage costs nothing until it is written.
                if (!ArrayAllocator<T>::zeroed || !allZeroBytes(from[k]))
                    to[k] = std::move(from[k]);
            if constexpr (N == 1)
                return;
            std::size_t d = N - 1;
            while (d > 0) {
                --d;
                if (++ix[d] <= common[d].hi)
                    break;
                ix[d] = common[d].lo;
                if (d == 0)
                    return;
            }
        }
    }

    std::array<Bounds, N> bounds_;
    Storage data_;
};

} // namespace common
