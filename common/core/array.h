#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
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
// Moves the pages of [from, from + bytes) to [to, to + bytes) inside a block
// of blockBytes at base that was mapped on its own, when both ranges are
// whole pages and no page of the second is in memory (it reads as zero);
// the first reads as zero afterwards. False, and nothing moved, otherwise.
bool movePages(void* base, std::size_t blockBytes, void* from, void* to, std::size_t bytes) noexcept;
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

namespace detail {
// True when every byte of v is zero (word by word where the size allows).
template <typename T>
bool allZeroBytes(const T& v) noexcept
{
    if constexpr (sizeof(T) % sizeof(std::uint64_t) == 0) {
        std::uint64_t any = 0;
        for (std::size_t k = 0; k < sizeof(T) / sizeof(std::uint64_t); ++k) {
            std::uint64_t w;
            std::memcpy(&w, reinterpret_cast<const unsigned char*>(&v) + k * sizeof w, sizeof w);
            any |= w;
        }
        return any == 0;
    } else {
        const unsigned char* b = reinterpret_cast<const unsigned char*>(&v);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            if (b[i])
                return false;
        return true;
    }
}

// Storage of the types whose empty value is all zero bytes: one zeroed block,
// never filled element by element. Plain numbers are copied as bytes and
// need no destruction. Other elements (the value cell) are marked in chunks
// of 64 as they are handed out for writing, and copying, comparing and
// destroying visit only the marked chunks: an unmarked chunk was never
// written and holds empty elements, so a large table of which a position
// fills a corner costs that corner, not the table.
template <typename T>
class ZeroedStorage {
    static constexpr bool plain = std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>;
    static_assert(plain || std::is_nothrow_copy_constructible_v<T>);
    static constexpr std::size_t kChunkShift = 6;

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    ZeroedStorage() = default;
    ZeroedStorage(const ZeroedStorage& o)
    {
        if (o.n_ == 0)
            return;
        allocate(o.n_);
        if constexpr (plain) {
            std::memcpy(static_cast<void*>(p_), o.p_, n_ * sizeof(T));
        } else {
            std::copy(o.marks_.get(), o.marks_.get() + markWords(), marks_.get());
            o.forMarkedChunks([&](std::size_t first, std::size_t last) {
                for (std::size_t i = first; i < last; ++i)
                    if (!allZeroBytes(o.p_[i]))
                        ::new (static_cast<void*>(p_ + i)) T(o.p_[i]);
            });
        }
    }
    ZeroedStorage(ZeroedStorage&& o) noexcept
        : p_(std::exchange(o.p_, nullptr)), n_(std::exchange(o.n_, 0)), marks_(std::move(o.marks_))
    {
    }
    ZeroedStorage& operator=(const ZeroedStorage& o)
    {
        if (this != &o) {
            ZeroedStorage copy(o);
            swap(copy);
        }
        return *this;
    }
    ZeroedStorage& operator=(ZeroedStorage&& o) noexcept
    {
        ZeroedStorage moved(std::move(o));
        swap(moved);
        return *this;
    }
    ~ZeroedStorage() { release(); }

    void swap(ZeroedStorage& o) noexcept
    {
        std::swap(p_, o.p_);
        std::swap(n_, o.n_);
        std::swap(marks_, o.marks_);
    }

    // New elements are empty; the first min(n, size()) are kept.
    void resize(std::size_t n)
    {
        if (n == n_)
            return;
        ZeroedStorage fresh;
        if (n > 0)
            fresh.allocate(n);
        const std::size_t keep = std::min(n, n_);
        if constexpr (plain) {
            if (keep > 0)
                std::memcpy(static_cast<void*>(fresh.p_), p_, keep * sizeof(T));
        } else {
            forMarkedChunks([&](std::size_t first, std::size_t last) {
                for (std::size_t i = first; i < std::min(last, keep); ++i)
                    if (!allZeroBytes(p_[i])) {
                        fresh.p_[i] = std::move(p_[i]);
                        fresh.mark(i);
                    }
            });
        }
        swap(fresh);
    }
    void assign(std::size_t n, const T& v)
    {
        if (n != n_) {
            ZeroedStorage fresh;
            if (n > 0)
                fresh.allocate(n);
            swap(fresh);
        }
        if (allZeroBytes(v)) {
            if constexpr (plain) {
                if (n_ > 0)
                    std::memset(static_cast<void*>(p_), 0, n_ * sizeof(T));
            } else {
                forMarkedChunks([&](std::size_t first, std::size_t last) {
                    for (std::size_t i = first; i < last; ++i)
                        p_[i] = v;
                });
            }
            return;
        }
        markAll();
        for (std::size_t i = 0; i < n_; ++i)
            p_[i] = v;
    }
    // Drops the storage.
    void clear() noexcept { release(); }

    // Notes that element i may be written (the callers that hand out a
    // writable element or write one themselves).
    void mark(std::size_t i) noexcept
    {
        if constexpr (!plain)
            marks_[i >> (kChunkShift + 6)] |= std::uint64_t(1) << ((i >> kChunkShift) & 63);
    }
    void markAll() noexcept
    {
        if constexpr (!plain)
            std::fill(marks_.get(), marks_.get() + markWords(), ~std::uint64_t(0));
    }
    // Calls f(first, last) for the runs of elements in [lo, hi) that may
    // hold something: of marked chunks only, so that what was never written
    // is not read (a read maps a page in).
    template <typename F>
    void forMarkedIn(std::size_t lo, std::size_t hi, F f) const
    {
        hi = std::min(hi, n_);
        if (lo >= hi)
            return;
        if constexpr (plain) {
            f(lo, hi);
        } else {
            for (std::size_t c = lo >> kChunkShift; c <= (hi - 1) >> kChunkShift; ++c)
                if (marked(c))
                    f(std::max(lo, c << kChunkShift), std::min(hi, (c + 1) << kChunkShift));
        }
    }
    // Forgets the marks of the chunks wholly inside [lo, hi), which the
    // caller has emptied: destroying or copying the storage later does not
    // read them (pages given back would come in again as zero pages).
    void unmarkWithin(std::size_t lo, std::size_t hi) noexcept
    {
        if constexpr (!plain) {
            hi = std::min(hi, n_);
            const std::size_t chunk = std::size_t(1) << kChunkShift;
            const std::size_t first = (lo + chunk - 1) >> kChunkShift;
            // The last chunk may be short: it is whole when it ends at n_.
            const std::size_t end = hi == n_ ? (hi + chunk - 1) >> kChunkShift : hi >> kChunkShift;
            for (std::size_t c = first; c < end; ++c)
                marks_[c >> 6] &= ~(std::uint64_t(1) << (c & 63));
        }
    }

    T* data() noexcept { return p_; }
    const T* data() const noexcept { return p_; }
    std::size_t size() const noexcept { return n_; }
    // The elements the block holds: the block is never larger than its size.
    std::size_t capacity() const noexcept { return n_; }
    bool empty() const noexcept { return n_ == 0; }
    // Unmarked element access: for what the storage's owner marks itself.
    T& operator[](std::size_t i) noexcept { return p_[i]; }
    const T& operator[](std::size_t i) const noexcept { return p_[i]; }
    const T* begin() const noexcept { return p_; }
    const T* end() const noexcept { return p_ + n_; }

    bool operator==(const ZeroedStorage& o) const
    {
        if (n_ != o.n_)
            return false;
        if constexpr (plain) {
            for (std::size_t i = 0; i < n_; ++i)
                if (!(p_[i] == o.p_[i]))
                    return false;
            return true;
        } else {
            // A chunk neither side marked is empty on both.
            const std::size_t chunks = (n_ + (std::size_t(1) << kChunkShift) - 1) >> kChunkShift;
            for (std::size_t c = 0; c < chunks; ++c) {
                if (!marked(c) && !o.marked(c))
                    continue;
                const std::size_t last = std::min(n_, (c + 1) << kChunkShift);
                for (std::size_t i = c << kChunkShift; i < last; ++i)
                    if (!(p_[i] == o.p_[i]))
                        return false;
            }
            return true;
        }
    }

private:
    std::size_t markWords() const noexcept { return (n_ + (std::size_t(1) << (kChunkShift + 6)) - 1) >> (kChunkShift + 6); }
    bool marked(std::size_t chunk) const noexcept { return (marks_[chunk >> 6] >> (chunk & 63)) & 1; }
    // Calls f(first, last) for each run of marked chunks, elements first..last-1.
    template <typename F>
    void forMarkedChunks(F f) const
    {
        const std::size_t words = markWords();
        for (std::size_t w = 0; w < words; ++w) {
            std::uint64_t bits = marks_[w];
            while (bits) {
                const int b = __builtin_ctzll(bits);
                bits &= bits - 1;
                const std::size_t first = ((w << 6) + std::size_t(b)) << kChunkShift;
                f(first, std::min(n_, first + (std::size_t(1) << kChunkShift)));
            }
        }
    }
    void allocate(std::size_t n)
    {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_alloc();
        if constexpr (!plain)
            marks_.reset(new std::uint64_t[(n + (std::size_t(1) << (kChunkShift + 6)) - 1) >> (kChunkShift + 6)]());
        p_ = static_cast<T*>(allocateZeroed(n * sizeof(T)));
        n_ = n;
    }
    void release() noexcept
    {
        if (!p_)
            return;
        if constexpr (!plain)
            forMarkedChunks([&](std::size_t first, std::size_t last) {
                for (std::size_t i = first; i < last; ++i)
                    p_[i].~T();
            });
        freeZeroed(p_, n_ * sizeof(T));
        p_ = nullptr;
        n_ = 0;
        marks_.reset();
    }

    T* p_ = nullptr;
    std::size_t n_ = 0;
    std::unique_ptr<std::uint64_t[]> marks_;
};
} // namespace detail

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
                for (int c = colLo; c <= last; ++c) {
                    T& value = from[std::size_t(c - bounds_[1].lo)];
                    if constexpr (ArrayAllocator<T>::zeroed) {
                        // An empty element is there already, and writing it
                        // would bring in a page that holds nothing.
                        if (detail::allZeroBytes(value))
                            continue;
                        nd.mark(std::size_t(to - nd.data()) + std::size_t(c - columns.lo));
                    }
                    to[std::size_t(c - columns.lo)] = std::move(value);
                }
            }
        }
        bounds_ = nb;
        data_.swap(nd);
    }

    template <typename... I>
        requires(sizeof...(I) == N && (std::integral<I> && ...))
    T& operator()(I... idx)
    {
        const std::size_t off = offset({int(idx)...});
        if constexpr (ArrayAllocator<T>::zeroed)
            data_.mark(off);
        return data_[off];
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
        const std::size_t start = std::size_t(lo - b.lo) * per;
        const std::size_t n = std::size_t(hi - lo + 1) * per;
        T* first = data_.data() + start;
        if constexpr (ArrayAllocator<T>::zeroed) {
            emptyMarked(start, start + n);
            detail::releaseZeroed(data_.data(), data_.capacity() * sizeof(T), first, n * sizeof(T));
        } else {
            for (std::size_t i = 0; i < n; ++i)
                first[i] = T{};
        }
    }
    // Empties every element whose first index is from, as emptySlices does,
    // and hands its pages on to the elements of first index to, which hold
    // nothing and stay empty: writing them next finds their pages in memory.
    // Where the storage cannot move pages (not mapped on its own, a slice
    // not on whole pages, pages of to in memory) from's pages go back to the
    // system instead.
    void emptySliceInto(int from, int to)
    {
        const Bounds& b = bounds_[0];
        if (from < b.lo || from > b.hi || data_.empty())
            return;
        if constexpr (ArrayAllocator<T>::zeroed) {
            if (to != from && to >= b.lo && to <= b.hi) {
                const std::size_t per = data_.size() / std::size_t(b.count());
                const std::size_t start = std::size_t(from - b.lo) * per;
                T* first = data_.data() + start;
                emptyMarked(start, start + per);
                T* target = data_.data() + std::size_t(to - b.lo) * per;
                if (!detail::movePages(data_.data(), data_.capacity() * sizeof(T), first, target, per * sizeof(T)))
                    detail::releaseZeroed(data_.data(), data_.capacity() * sizeof(T), first, per * sizeof(T));
                return;
            }
        }
        emptySlices(from, from);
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

    using Storage = std::conditional_t<ZeroBytesAreEmpty<T>::value, detail::ZeroedStorage<T>, std::vector<T, ArrayAllocator<T>>>;
    // Every element counts as written from here on.
    Storage& raw()
    {
        if constexpr (ArrayAllocator<T>::zeroed)
            data_.markAll();
        return data_;
    }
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

    // Empties the elements [lo, hi) of zeroed storage, visiting only those
    // that may hold something, and forgets the marks of the chunks emptied
    // whole.
    void emptyMarked(std::size_t lo, std::size_t hi)
    {
        T* p = data_.data();
        data_.forMarkedIn(lo, hi, [p](std::size_t first, std::size_t last) {
            for (std::size_t i = first; i < last; ++i)
                if (!detail::allZeroBytes(p[i]))
                    p[i] = T{};
        });
        data_.unmarkWithin(lo, hi);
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
                if (!ArrayAllocator<T>::zeroed || !detail::allZeroBytes(from[k])) {
                    to[k] = std::move(from[k]);
                    if constexpr (ArrayAllocator<T>::zeroed)
                        nd.mark(newOff + k);
                }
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
