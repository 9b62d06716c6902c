#include "common/core/array.h"
#include "common/core/value_cell.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

using common::Array;
using common::Bounds;

TEST(Array, KeepsLowerBoundsAndChecksEveryDimension)
{
    Array<double, 3> a(Bounds{1, 100}, Bounds{0, 300}, Bounds{1, 2});
    EXPECT_EQ(a.size(), 100u * 301u * 2u);
    a(1, 0, 1) = 1.5;
    a(100, 300, 2) = 2.5;
    EXPECT_EQ(a(1, 0, 1), 1.5);
    EXPECT_EQ(a(100, 300, 2), 2.5);
    EXPECT_THROW(a(0, 0, 1), std::out_of_range);
    EXPECT_THROW(a(1, 301, 1), std::out_of_range);
    EXPECT_THROW(a(1, 0, 3), std::out_of_range);
    EXPECT_TRUE(a.inRange(50, 150, 2));
    EXPECT_FALSE(a.inRange(101, 0, 1));
    EXPECT_EQ(a.lbound(2), 0);
    EXPECT_EQ(a.ubound(3), 2);
}

TEST(Array, RedimClearsAndRedimPreserveKeepsTheOverlap)
{
    Array<int, 2> a(Bounds{1, 3}, Bounds{1, 3});
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            a(i, j) = 10 * i + j;
    a.redimPreserve(Bounds{1, 4}, Bounds{2, 3});
    EXPECT_EQ(a(1, 2), 12);
    EXPECT_EQ(a(3, 3), 33);
    EXPECT_EQ(a(4, 2), 0);
    EXPECT_THROW(a(1, 1), std::out_of_range);
    a.redim(Bounds{1, 2}, Bounds{1, 2});
    EXPECT_EQ(a(1, 1), 0);
}

TEST(Array, ReboundMovesTheIndicesAndKeepsTheStorage)
{
    Array<float, 3> a(Bounds{4, 4}, Bounds{0, 2}, Bounds{1, 3});
    a(4, 2, 3) = 7.0f;
    const float* storage = a.raw().data();
    ASSERT_TRUE(a.rebound(Bounds{9, 9}, Bounds{0, 2}, Bounds{1, 3}));
    EXPECT_EQ(a.raw().data(), storage);
    EXPECT_EQ(a(9, 2, 3), 7.0f);
    EXPECT_THROW(a(4, 2, 3), std::out_of_range);
    // Another shape is refused and leaves the array as it was.
    EXPECT_FALSE(a.rebound(Bounds{9, 10}, Bounds{0, 2}, Bounds{1, 3}));
    EXPECT_EQ(a.lbound(1), 9);
    EXPECT_EQ(a.ubound(1), 9);
    EXPECT_EQ(a(9, 2, 3), 7.0f);
}

TEST(Array, EmptyDimensionAndFiveDimensions)
{
    Array<common::Cell> nodes(Bounds{1, 0});
    EXPECT_TRUE(nodes.empty());
    EXPECT_THROW(nodes(1), std::out_of_range);
    nodes.redimPreserve(Bounds{1, 2});
    nodes(2) = 4.0;
    EXPECT_EQ(nodes(2).num(), 4.0);
    EXPECT_TRUE(nodes(1).isEmpty());

    Array<float, 5> five(Bounds{-1, 1}, Bounds{1, 2}, Bounds{1, 2}, Bounds{1, 2}, Bounds{0, 1});
    five(-1, 2, 1, 2, 0) = 3.f;
    five.redimPreserve(Bounds{-1, 0}, Bounds{1, 2}, Bounds{1, 2}, Bounds{1, 2}, Bounds{0, 2});
    EXPECT_EQ(five(-1, 2, 1, 2, 0), 3.f);
}

// Numbers and cells come from zeroed storage: every re-dimensioning after
// writes gives empty elements again, and a preserving one keeps texts,
// numbers and cleared cells alike.
TEST(Array, ZeroedStorageIsEmptyAfterEveryRedim)
{
    Array<double, 2> d(Bounds{1, 300}, Bounds{0, 300});
    d.fill(7.5);
    d.redim(Bounds{1, 300}, Bounds{0, 300});
    d.redimPreserve(Bounds{1, 400}, Bounds{0, 300});
    for (int i : {1, 300, 400})
        EXPECT_EQ(d(i, 150), 0.0) << i;
    d(2, 2) = -0.0;
    d.redimPreserve(Bounds{1, 2}, Bounds{0, 2});
    EXPECT_TRUE(std::signbit(d(2, 2)));

    Array<common::Cell, 2> c(Bounds{1, 100}, Bounds{1, 300});
    c(1, 1) = common::Cell(QStringLiteral("Stab"));
    c(1, 2) = common::Cell(2.5);
    c(1, 3) = common::Cell(QStringLiteral("weg"));
    c(1, 3).clear();
    c.redimPreserve(Bounds{1, 100}, Bounds{1, 600});
    EXPECT_EQ(c(1, 1).textValue(), QStringLiteral("Stab"));
    EXPECT_EQ(c(1, 2).num(), 2.5);
    for (const auto& [i, j] : {std::pair{1, 3}, {1, 600}, {100, 300}}) {
        EXPECT_TRUE(c(i, j).isEmpty()) << i << " " << j;
        EXPECT_EQ(c(i, j).num(), 0.0);
        EXPECT_TRUE(c(i, j).str().isEmpty());
        EXPECT_TRUE(c(i, j) == common::Cell());
    }
    c.redim(Bounds{1, 100}, Bounds{1, 600});
    EXPECT_TRUE(c(1, 1).isEmpty());
}

// Each row keeps its elements up to its count, held to both widths; the rest
// reads as empty, texts included (a leak of the old ones would fail the run).
TEST(Array, RedimPreserveUsedKeepsEachRowUpToItsCount)
{
    using common::Cell;
    Array<Cell, 2> c(Bounds{1, 4}, Bounds{1, 5});
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 5; ++j)
            c(i, j) = j == 1 ? Cell(QStringLiteral("Last %1").arg(i)) : Cell(10 * i + j);
    const int used[] = {0, 2, 9, 0, 3}; // row 2 counts past the old width
    c.redimPreserveUsed(Bounds{1, 3}, Bounds{1, 8}, [&](int r) { return used[r]; });
    ASSERT_EQ(c.ubound(1), 3);
    ASSERT_EQ(c.ubound(2), 8);
    EXPECT_EQ(c(1, 1).textValue(), QStringLiteral("Last 1"));
    EXPECT_EQ(c(1, 2).num(), 12.0);
    EXPECT_EQ(c(2, 1).textValue(), QStringLiteral("Last 2"));
    EXPECT_EQ(c(2, 5).num(), 25.0);
    for (const auto& [i, j] : {std::pair{1, 3}, {1, 5}, {2, 6}, {2, 8}, {3, 1}, {3, 5}})
        EXPECT_TRUE(c(i, j).isEmpty()) << i << " " << j;

    Array<float, 2> f(Bounds{1, 2}, Bounds{1, 4});
    f.fill(2.0f);
    f.redimPreserveUsed(Bounds{1, 3}, Bounds{1, 2}, [](int) { return 4; });
    EXPECT_EQ(f(1, 2), 2.0f);
    EXPECT_EQ(f(2, 1), 2.0f);
    EXPECT_EQ(f(3, 1), 0.0f);
}

// Storage of a huge page and more starts on a huge-page boundary, so that
// asking for huge pages covers it from its first element; it reads as zero
// and is written like any other.
TEST(Array, LargeStorageStartsOnAHugePageBoundary)
{
    Array<float, 3> lines(Bounds{1, 10}, Bounds{0, 300}, Bounds{1, 490});
    lines.preferHugePages();
    const std::uintptr_t huge = std::uintptr_t(2) << 20;
    EXPECT_EQ(std::uintptr_t(&lines(1, 0, 1)) % huge, 0u);
    EXPECT_EQ(lines(10, 300, 490), 0.0f);
    lines(10, 300, 490) = 1.5f;
    lines(1, 0, 1) = -1.0f;
    EXPECT_EQ(lines(10, 300, 490), 1.5f);
    EXPECT_EQ(lines(1, 0, 1), -1.0f);
    Array<float, 1> small(Bounds{1, 1000});
    small.preferHugePages(); // a small block ignores the wish
    small(1000) = 2.0f;
    EXPECT_EQ(small(1000), 2.0f);
}

// Emptied slices read as empty and their neighbours keep their values; the
// whole pages among them of a large array go back to the system, and texts
// in them are released first (a leak would fail the test run).
TEST(Array, EmptySlicesGiveTheirPagesBack)
{
    using common::Cell;
    Array<Cell, 2> c(Bounds{1, 100}, Bounds{1, 2000});
    for (int i = 1; i <= 100; ++i)
        for (int j = 1; j <= 2000; ++j)
            c(i, j) = j % 7 == 0 ? Cell(QStringLiteral("Last %1").arg(j)) : Cell(i + j * 0.5);
    c.emptySlices(40, 42);
    // Looked at before anything reads it (a read maps a zero page in).
    const long page = sysconf(_SC_PAGESIZE);
    void* inside = reinterpret_cast<void*>(std::uintptr_t(&c(41, 1000)) / std::uintptr_t(page) * std::uintptr_t(page));
    unsigned char resident = 1;
    ASSERT_EQ(mincore(inside, std::size_t(page), &resident), 0);
    EXPECT_EQ(resident & 1, 0);
    for (int i = 40; i <= 42; ++i)
        for (int j : {1, 7, 1000, 2000})
            EXPECT_TRUE(c(i, j).isEmpty()) << i << " " << j;
    EXPECT_EQ(c(39, 1995).textValue(), QStringLiteral("Last 1995"));
    EXPECT_EQ(c(43, 1).num(), 43.5);
    c(41, 1000) = Cell(3.0);
    EXPECT_EQ(c(41, 1000).num(), 3.0);

    Array<float, 2> small(Bounds{1, 3}, Bounds{1, 4});
    small.fill(1.0f);
    small.emptySlices(2, 2);
    small.emptySlices(5, 9);
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(small(1, j), 1.0f);
        EXPECT_EQ(small(2, j), 0.0f);
        EXPECT_EQ(small(3, j), 1.0f);
    }
}

// A slice emptied into another: both read empty, their neighbours keep their
// values, texts are released (a leak would fail the run), and the target
// takes what is written next. A target that holds something keeps it.
TEST(Array, SliceEmptiedIntoAnotherLeavesBothEmpty)
{
    using common::Cell;
    Array<Cell, 2> c(Bounds{1, 6}, Bounds{1, 1024});
    auto fill = [&](int i) {
        for (int j = 1; j <= 1024; ++j)
            c(i, j) = j % 7 == 0 ? Cell(QStringLiteral("Last %1").arg(j)) : Cell(i + j * 0.5);
    };
    for (int i : {1, 2, 5, 6})
        fill(i);
    c.emptySliceInto(2, 3);
    for (int i : {2, 3})
        for (int j : {1, 7, 512, 1024})
            EXPECT_TRUE(c(i, j).isEmpty()) << i << " " << j;
    EXPECT_EQ(c(1, 1022).textValue(), QStringLiteral("Last 1022"));
    EXPECT_EQ(c(5, 1).num(), 5.5);
    fill(3);
    EXPECT_EQ(c(3, 1024).num(), 3 + 512.0);
    EXPECT_EQ(c(3, 1015).textValue(), QStringLiteral("Last 1015"));

    c.emptySliceInto(5, 6); // 6 holds values: only 5 is emptied
    EXPECT_TRUE(c(5, 2).isEmpty());
    EXPECT_EQ(c(6, 2).num(), 7.0);
    EXPECT_EQ(c(6, 1022).textValue(), QStringLiteral("Last 1022"));
    c.emptySliceInto(3, 3);
    c.emptySliceInto(3, 9); // no row 9: emptied in place
    EXPECT_TRUE(c(3, 1024).isEmpty());
    EXPECT_TRUE(c(3, 1015).isEmpty());

    Array<float, 2> small(Bounds{1, 3}, Bounds{1, 4});
    small.fill(1.0f);
    small.emptySliceInto(1, 2);
    small.emptySliceInto(2, 3);
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(small(1, j), 0.0f);
        EXPECT_EQ(small(2, j), 0.0f);
        EXPECT_EQ(small(3, j), 1.0f);
    }
}

// What a table of cells has emptied is neither read nor written again:
// copying it later (as freeing it does) leaves the pages of an emptied slice
// and of one emptied into another out of memory, where a read would bring
// each in as a zero page; and widening the rows in use writes only the cells
// that hold something.
TEST(Array, EmptiedCellsAreNotTouchedAgain)
{
    QFile thp(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    if (thp.open(QIODevice::ReadOnly) && thp.readAll().contains("[always]"))
        GTEST_SKIP() << "huge pages for every mapping: a touched page is 2 MiB";
    using common::Cell;
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    // Pages in memory among the whole pages of [from, to].
    auto resident = [page](const void* from, const void* to) {
        const std::uintptr_t first = (std::uintptr_t(from) + page - 1) / page * page;
        const std::uintptr_t end = std::uintptr_t(to) / page * page;
        std::vector<unsigned char> in(end > first ? (end - first) / page : 0);
        if (!in.empty()) {
            EXPECT_EQ(mincore(reinterpret_cast<void*>(first), end - first, in.data()), 0);
        }
        std::size_t n = 0;
        for (unsigned char r : in)
            n += r & 1;
        return n;
    };

    Array<Cell, 2> c(Bounds{1, 8}, Bounds{1, 4096});
    for (int i : {1, 2, 3, 4, 5, 7, 8})
        for (int j = 1; j <= 4096; ++j)
            c(i, j) = j % 7 == 0 ? Cell(QStringLiteral("Last %1").arg(j)) : Cell(i + j * 0.5);
    c.emptySlices(3, 3);
    c.emptySliceInto(5, 6);
    ASSERT_GT(resident(&c(2, 1), &c(2, 4096)), 40u);
    const Array<Cell, 2> copy = c;
    EXPECT_EQ(resident(&c(3, 1), &c(3, 4096)), 0u);
    EXPECT_EQ(resident(&c(5, 1), &c(5, 4096)), 0u);
    EXPECT_TRUE(copy(3, 7).isEmpty());
    EXPECT_TRUE(copy(5, 4095).isEmpty());
    EXPECT_EQ(copy(4, 4095).textValue(), QStringLiteral("Last 4095"));
    EXPECT_EQ(copy(7, 1).num(), 7.5);

    Array<Cell, 2> t(Bounds{1, 4}, Bounds{1, 4096});
    for (int i = 1; i <= 4; ++i)
        t(i, 1) = Cell(QStringLiteral("Lastfall %1").arg(i));
    t.redimPreserveUsed(Bounds{1, 4}, Bounds{1, 8192}, [](int) { return 4096; });
    EXPECT_EQ(resident(&t(2, 2), &t(2, 8192)), 0u);
    EXPECT_EQ(t(2, 1).textValue(), QStringLiteral("Lastfall 2"));
    EXPECT_TRUE(t(2, 4096).isEmpty());
}

// However a text gets into a table of cells, a copy carries it, compares
// equal until one side changes, and freeing either releases it (a leak
// would fail the run). Each way writes far from the table's start.
TEST(Array, CellsWrittenAnyWayAreCopiedComparedAndFreed)
{
    using common::Cell;
    using Table = Array<Cell, 2>;
    const QString text = QStringLiteral("Querschnitt 899");
    struct Way {
        const char* name;
        void (*write)(Table&, const QString&);
        int row, column; // where the text ends up
    } ways[] = {
        {"element", [](Table& t, const QString& s) { t(899, 30) = Cell(s); }, 899, 30},
        {"raw", [](Table& t, const QString& s) { t.raw()[t.raw().size() - 1] = Cell(s); }, 900, 30},
        {"fill", [](Table& t, const QString& s) { t.fill(Cell(s)); }, 450, 15},
        {"redimPreserve",
            [](Table& t, const QString& s) {
                t(1, 1) = Cell(s);
                t.redimPreserve(Bounds{-20, 900}, Bounds{1, 30});
            },
            1, 1},
        {"redimPreserveUsed",
            [](Table& t, const QString& s) {
                t(899, 2) = Cell(s);
                t.redimPreserveUsed(Bounds{1, 900}, Bounds{1, 40}, [](int) { return 2; });
            },
            899, 2},
    };
    for (const Way& w : ways) {
        Table a(Bounds{1, 900}, Bounds{1, 30});
        w.write(a, text);
        const Table copy = a;
        EXPECT_EQ(copy(w.row, w.column).textValue(), text) << w.name;
        EXPECT_TRUE(copy == a) << w.name;
        Table assigned;
        assigned = copy;
        assigned(w.row, w.column) = Cell(2.5);
        EXPECT_FALSE(assigned == copy) << w.name;
        Table moved = std::move(assigned);
        EXPECT_EQ(moved(w.row, w.column).num(), 2.5) << w.name;
        EXPECT_EQ(copy(w.row, w.column).textValue(), text) << w.name;
        a.clear();
        EXPECT_TRUE(a(w.row, w.column).isEmpty()) << w.name;
        EXPECT_FALSE(a == copy) << w.name;
    }
}

// A copy of a large table of cells writes only where the original was
// written: the pages of its empty part are never touched.
TEST(Array, CopyOfAMostlyEmptyCellTableTouchesOnlyItsWrittenPart)
{
    QFile thp(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    if (thp.open(QIODevice::ReadOnly) && thp.readAll().contains("[always]"))
        GTEST_SKIP() << "huge pages for every mapping: a touched page is 2 MiB";
    using common::Cell;
    Array<Cell, 2> a(Bounds{1, 900}, Bounds{1, 30});
    a(1, 1) = Cell(QStringLiteral("HEB 200"));
    const Array<Cell, 2> copy = a;
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = std::uintptr_t(&copy(1, 1)) / page * page;
    const std::uintptr_t last = std::uintptr_t(&copy(900, 30));
    const std::size_t pages = (last - first) / page + 1;
    std::vector<unsigned char> resident(pages);
    ASSERT_EQ(mincore(reinterpret_cast<void*>(first), last - first + 1, resident.data()), 0);
    std::size_t touched = 0;
    for (unsigned char r : resident)
        touched += r & 1;
    EXPECT_LE(touched, 2u) << "of " << pages;
    EXPECT_EQ(copy(1, 1).textValue(), QStringLiteral("HEB 200"));
}

// Numbers copy as they are, and compare as numbers do.
TEST(Array, NumbersCopyBitForBitAndCompareAsNumbers)
{
    Array<double, 1> a(Bounds{1, 3});
    a(1) = -0.0;
    a(3) = 1.5;
    Array<double, 1> b = a;
    EXPECT_TRUE(std::signbit(b(1)));
    EXPECT_EQ(b(3), 1.5);
    b(1) = 0.0;
    EXPECT_TRUE(a == b); // -0 equals 0
    b(2) = std::nan("");
    a(2) = b(2);
    EXPECT_FALSE(a == b); // NaN equals nothing
}
