#include "programs/timberdiaphragm/analysis/wall_import.h"

#include "common/core/text_form.h"
#include "common/testing/damaged_copies.h"

#include <cmath>
#include <memory>
#include <set>

#include <gtest/gtest.h>

using namespace timberdiaphragm;

namespace {

// n points, m walls, an ignored integer, the walls, the outline.
const QByteArray TwoWalls = "4,2,7\r\n"
                            "0,0,5,0,1.5,2.5,3.5,5,0,2.5,0\r\n"
                            "15,0,15,8,0,0,0,0,8,15,4\r\n"
                            "0,0\r\n15,0\r\n15,8\r\n0,8\r\n";

} // namespace

TEST(DiaphragmWallImport, OutlineGivesThePlanAndWallsKeepTheirElevenValues)
{
    WallImport in;
    ASSERT_TRUE(readWallImport(TwoWalls, in));
    EXPECT_EQ(in.WallCount, 2);
    EXPECT_FLOAT_EQ(in.MaxX, 15.0f);
    EXPECT_FLOAT_EQ(in.MaxY, 8.0f);
    EXPECT_FLOAT_EQ(in.WallTable(1, 5), 1.5f);
    EXPECT_FLOAT_EQ(in.WallTable(2, 4), 8.0f);
    EXPECT_FLOAT_EQ(in.WallTable(3, 1), 0.0f);

    Model m;
    m.LoadCount = 3;
    m.RibSpacing = 500;
    applyWallImport(in, m);
    EXPECT_DOUBLE_EQ(m.bx(), 15.0);
    EXPECT_FLOAT_EQ(m.DiaphragmHeight, 8.0f);
    EXPECT_EQ(m.WallCount, 2);
    EXPECT_FLOAT_EQ(m.WallTable(2, 3), 15.0f);
    EXPECT_EQ(m.LoadCount, 3);
    EXPECT_EQ(m.RibSpacing, 500);
}

// A count below 1 reads no wall or no point: the walls become that count
// (none to draw or check), and an outline without points leaves bx and by.
TEST(DiaphragmWallImport, ACountBelowOneReadsNothing)
{
    const struct {
        const char* bytes;
        int walls;
        double bx;
        float by;
    } cases[] = {
        {"-1,1,0\r\n0,0,5,0,0,0,0,5,0,2.5,0\r\n", 1, 12.0, 10.0f},
        {"1,-2,0\r\n15,8\r\n", -2, 15.0, 8.0f},
        {"-3,-1.0,7\r\n", -1, 12.0, 10.0f},
        {"0,0,0\r\n", 0, 12.0, 10.0f},
    };
    for (const auto& c : cases) {
        WallImport in;
        QString problem;
        ASSERT_TRUE(readWallImport(QByteArray(c.bytes), in, &problem)) << c.bytes << " " << problem.toStdString();
        Model m;
        applyWallImport(in, m);
        EXPECT_EQ(m.WallCount, c.walls) << c.bytes;
        EXPECT_DOUBLE_EQ(m.bx(), c.bx) << c.bytes;
        EXPECT_FLOAT_EQ(m.DiaphragmHeight, c.by) << c.bytes;
    }
}

TEST(DiaphragmWallImport, OutlineWithoutPositiveExtentLeavesThePlan)
{
    WallImport in;
    ASSERT_TRUE(readWallImport("2,0,0\r\n-3,-1\r\n0,-2\r\n", in));
    Model m;
    applyWallImport(in, m);
    EXPECT_DOUBLE_EQ(m.bx(), 12.0);
    EXPECT_FLOAT_EQ(m.DiaphragmHeight, 10.0f);
    EXPECT_EQ(m.WallCount, 0);
}

// The fields are read one after another: how the file spreads them over
// its lines does not matter.
TEST(DiaphragmWallImport, FieldsReadAlikeOnWhateverLinesTheyStand)
{
    WallImport lines;
    ASSERT_TRUE(readWallImport(TwoWalls, lines));
    QByteArray onePerLine = TwoWalls;
    onePerLine.replace(",", "\r\n");
    QByteArray oneLine = TwoWalls;
    oneLine.replace("\r\n", ",");
    oneLine.chop(1);
    oneLine += "\r\n";
    for (const QByteArray& bytes : {onePerLine, oneLine, QByteArray(TwoWalls).replace("\r\n", "\n")}) {
        WallImport in;
        ASSERT_TRUE(readWallImport(bytes, in)) << bytes.constData();
        EXPECT_EQ(in.WallTable, lines.WallTable);
        EXPECT_EQ(in.Points, lines.Points);
        EXPECT_EQ(in.MaxX, 15.0f);
    }
}

// A file that ends before the walls and points its counts announce is
// refused with its line and leaves the import as it was (it opened with
// zero walls from the end on, which no such file holds).
TEST(DiaphragmWallImport, AFileThatEndsEarlyIsRefused)
{
    const struct {
        const char* bytes;
        const char* problem;
    } cases[] = {
        {"0,2,0\r\n1,2,3\r\n", "Die Datei endet nach Zeile 2, es fehlen weitere Werte."},
        {"1,1,0\r\n0,0,5,0,1.5,2.5,3.5,5,0,2.5,0\r\n", "Die Datei endet nach Zeile 2, es fehlen weitere Werte."},
        {"0,0\r\n", "Die Datei endet nach Zeile 1, es fehlen weitere Werte."},
        {"", "Die Datei ist leer."},
    };
    for (const auto& c : cases) {
        WallImport in;
        in.WallCount = 7;
        QString problem;
        EXPECT_FALSE(readWallImport(QByteArray(c.bytes), in, &problem)) << c.bytes;
        EXPECT_EQ(problem.toStdString(), std::string(c.problem)) << c.bytes;
        EXPECT_EQ(in.WallCount, 7) << c.bytes;
    }
}

// The import reads the walls and points its counts announce and nothing
// after them: what follows the last point, on its line or below, is left.
TEST(DiaphragmWallImport, WhatFollowsTheLastPointIsNotRead)
{
    for (const char* bytes : {"1,0,0\r\n5,8\r\n6,9\r\n", "1,0,0\r\n5,8,\r\n", "1,0,0\r\n5,8,", "1,0,0\r\n5,8,abc\r\n",
                              "1,0,0\r\n5,8\r\n\"Ende\"\r\n"}) {
        WallImport in;
        QString problem;
        ASSERT_TRUE(readWallImport(QByteArray(bytes), in, &problem)) << bytes << " " << problem.toStdString();
        EXPECT_EQ(in.PointCount, 1) << bytes;
        EXPECT_EQ(in.WallCount, 0) << bytes;
        Model m;
        applyWallImport(in, m);
        EXPECT_DOUBLE_EQ(m.bx(), 5.0) << bytes;
        EXPECT_FLOAT_EQ(m.DiaphragmHeight, 8.0f) << bytes;
    }
    // With a wall the same: its eleven values are read whole first.
    WallImport in;
    ASSERT_TRUE(readWallImport(QByteArray(TwoWalls) + "3,4\r\n", in));
    EXPECT_EQ(in.WallCount, 2);
    EXPECT_FLOAT_EQ(in.WallTable(2, 11), 4.0f);
    EXPECT_FLOAT_EQ(in.MaxX, 15.0f);
    EXPECT_FLOAT_EQ(in.MaxY, 8.0f);
}

// The last point may end with the file, without a line end; a count may
// be written as a whole number with a point.
TEST(DiaphragmWallImport, LastFieldAtTheFilesEndAndCountsWithAPointAreRead)
{
    for (const char* bytes : {"1,0,0\r\n5,8", "1.0,0,0\r\n5,8\r\n", "1,0.0,0\r\n5,8\r\n", "1e0,0,0\r\n5,8"}) {
        WallImport in;
        QString problem;
        ASSERT_TRUE(readWallImport(QByteArray(bytes), in, &problem)) << bytes << " " << problem.toStdString();
        EXPECT_EQ(in.PointCount, 1) << bytes;
        EXPECT_EQ(in.WallCount, 0) << bytes;
        EXPECT_FLOAT_EQ(in.MaxX, 5.0f) << bytes;
        EXPECT_FLOAT_EQ(in.MaxY, 8.0f) << bytes;
    }
    // A wall's last value at the end of a file without points.
    WallImport in;
    ASSERT_TRUE(readWallImport("0,1.0,0\r\n15,0,15,8,0,0,0,0,8,15,4", in));
    EXPECT_EQ(in.WallCount, 1);
    EXPECT_FLOAT_EQ(in.WallTable(1, 11), 4.0f);
    // Still short of its announced values without a line end: refused.
    const struct {
        const char* bytes;
        const char* problem;
    } cut[] = {
        {"2,0,0\r\n5,8", "Die Datei ist abgeschnitten: sie endet mitten in Zeile 2."},
        {"1,0,0\r\n5", "Die Datei ist abgeschnitten: sie endet mitten in Zeile 2."},
    };
    for (const auto& c : cut) {
        WallImport w;
        QString problem;
        EXPECT_FALSE(readWallImport(QByteArray(c.bytes), w, &problem)) << c.bytes;
        EXPECT_EQ(problem.toStdString(), std::string(c.problem)) << c.bytes;
    }
}

TEST(DiaphragmWallImport, CountsOutsideTheTablesAreRefused)
{
    const struct {
        const char* bytes;
        const char* problem;
    } cases[] = {
        {"0,101,0\r\n", "Zeile 1: der Wert „101“ liegt außerhalb des zulässigen Bereichs von -32768 bis 100."},
        {"501,1,0\r\n", "Zeile 1: der Wert „501“ liegt außerhalb des zulässigen Bereichs von -32768 bis 500."},
        {"\"a\",2,0\r\n", "Zeile 1: „a“ ist keine Zahl."},
        // The limits judge the rounded count: 100.6 is 101 walls.
        {"0,100.6,0\r\n", "Zeile 1: der Wert „100.6“ liegt außerhalb des zulässigen Bereichs von -32768 bis 100."},
        {"500.6,0,0\r\n", "Zeile 1: der Wert „500.6“ liegt außerhalb des zulässigen Bereichs von -32768 bis 500."},
        {"0,-32769,0\r\n",
         "Zeile 1: der Wert „-32769“ liegt außerhalb des zulässigen Bereichs von -32768 bis 100."},
    };
    for (const auto& c : cases) {
        WallImport in;
        QString problem;
        EXPECT_FALSE(readWallImport(QByteArray(c.bytes), in, &problem)) << c.bytes;
        EXPECT_EQ(problem.toStdString(), std::string(c.problem)) << c.bytes;
    }
    // The full tables: 100 walls and 500 points, also as 100.5 and 500.5
    // rounded half to even.
    for (const QByteArray head : {"500,100,0", "500.5,100.5,0"}) {
        QByteArray full = head + "\r\n";
        for (int i = 0; i < 100; ++i)
            full += "0,0,5,0,1.5,2.5,3.5,5,0,2.5,0\r\n";
        for (int i = 0; i < 500; ++i)
            full += QByteArray::number(i % 20) + ",8\r\n";
        WallImport in;
        ASSERT_TRUE(readWallImport(full, in)) << head.constData();
        EXPECT_EQ(in.WallCount, 100);
        EXPECT_EQ(in.PointCount, 500);
        EXPECT_FLOAT_EQ(in.WallTable(100, 3), 5.0f);
        EXPECT_FLOAT_EQ(in.MaxX, 19.0f);
    }
}

// The counts and the third field take a fraction rounded half to even, as
// a whole-number conversion does.
TEST(DiaphragmWallImport, FractionsInTheCountsAreRoundedHalfToEven)
{
    const QByteArray wall = "0,0,5,0,1.5,2.5,3.5,5,0,2.5,0\r\n";
    const struct {
        QByteArray bytes;
        int points, walls, ignored;
        float maxX, maxY;
    } cases[] = {
        {"2.5,0,0\r\n15,8\r\n0,9\r\n", 2, 0, 0, 15, 9},         // 2.5 is 2: the third point is not read
        {"1.5,0,0\r\n15,8\r\n0,9\r\n", 2, 0, 0, 15, 9},         // 1.5 is 2
        {"3.5,0,0\r\n1,1\r\n2,2\r\n3,3\r\n4,4\r\n", 4, 0, 0, 4, 4}, // 3.5 is 4
        {"1,0.5,0\r\n15,8\r\n", 1, 0, 0, 15, 8},                  // 0.5 walls is none
        {"1,1.5,0\r\n" + wall + wall + "15,8\r\n", 1, 2, 0, 15, 8}, // 1.5 is 2 walls
        {"1,-1.5,0\r\n15,8\r\n", 1, -2, 0, 15, 8},                // below 1: no wall
        {"1,0,7.5\r\n15,8\r\n", 1, 0, 8, 15, 8},                  // the third field
        {"1,0,4.0\r\n15,8\r\n", 1, 0, 4, 15, 8},
    };
    for (const auto& c : cases) {
        WallImport in;
        QString problem;
        ASSERT_TRUE(readWallImport(c.bytes, in, &problem)) << c.bytes.constData() << problem.toStdString();
        EXPECT_EQ(in.PointCount, c.points) << c.bytes.constData();
        EXPECT_EQ(in.WallCount, c.walls) << c.bytes.constData();
        EXPECT_EQ(in.Ignored, c.ignored) << c.bytes.constData();
        EXPECT_FLOAT_EQ(in.MaxX, c.maxX) << c.bytes.constData();
        EXPECT_FLOAT_EQ(in.MaxY, c.maxY) << c.bytes.constData();
    }
}
// Walls outside the plan's 0 to 500 m, or an outline beyond it, are refused:
// the position would be saved to a file that could not be opened again.
// Every value read is taken: walls outside 0 to 500 m, carried values of any
// size, an outline beyond 500 m; bx is the largest outline x.
TEST(DiaphragmWallImport, WallsAndOutlineAreTakenAsRead)
{
    const struct {
        const char* wall;
        const char* outline;
        float firstEnd, maxX;
    } cases[] = {
        {"-1,0,5,0,1.5,2.5,3.5,5,0,2.5,0", "15,8", -1, 15},
        {"0,0,501,0,1.5,2.5,3.5,5,0,2.5,0", "15,8", 0, 15},
        {"0,0,5,0,1.5,2.5,3.5,5,0,2.5,-0.5", "15,8", 0, 15},
        {"0,0,5,0,2e6,2.5,3.5,5,0,2.5,0", "15,8", 0, 15},
        {"0,0,5,0,1.5,2.5,3.5,5,0,2.5,0", "600,8", 0, 600},
    };
    for (const auto& c : cases) {
        WallImport in;
        const QByteArray bytes = QByteArray("1,1,0\r\n") + c.wall + "\r\n" + c.outline + "\r\n";
        QString problem;
        ASSERT_TRUE(readWallImport(bytes, in, &problem)) << c.wall << " " << c.outline << problem.toStdString();
        EXPECT_EQ(in.WallTable(1, 1), c.firstEnd) << c.wall;
        EXPECT_EQ(in.MaxX, c.maxX) << c.outline;
    }
}

namespace {

// The import as the file would be written again: the counts, a line a
// wall and a line a point.
QByteArray writtenAgain(const WallImport& in)
{
    using common::Field;
    common::TextWriter w;
    w.record({Field::int32(in.PointCount), Field::int32(in.WallCount), Field::int32(in.Ignored)});
    for (int i = 1; i <= in.WallCount; ++i)
        w.record({Field::dbl(in.WallTable(i, 1)), Field::dbl(in.WallTable(i, 2)), Field::dbl(in.WallTable(i, 3)),
                  Field::dbl(in.WallTable(i, 4)), Field::dbl(in.WallTable(i, 5)), Field::dbl(in.WallTable(i, 6)),
                  Field::dbl(in.WallTable(i, 7)), Field::dbl(in.WallTable(i, 8)), Field::dbl(in.WallTable(i, 9)),
                  Field::dbl(in.WallTable(i, 10)), Field::dbl(in.WallTable(i, 11))});
    for (int i = 1; i <= in.PointCount; ++i)
        w.record({Field::dbl(in.Points(i, 1)), Field::dbl(in.Points(i, 2))});
    return w.bytes();
}

common::testing::ReadResult importCopy(const QByteArray& bytes)
{
    WallImport in;
    const bool taken = readWallImport(bytes, in);
    return {taken, false, taken ? writtenAgain(in) : QByteArray()};
}

// Copies damaged only behind the last point's line end hold every value the
// import reads: each is taken as the good file. The others are returned.
std::vector<common::testing::DamagedCopy> damagedBeforeTheEnd(const std::vector<common::testing::DamagedCopy>& copies,
                                                              const QByteArray& good)
{
    std::vector<common::testing::DamagedCopy> before;
    const QByteArray lastPointRead = good.left(good.size() - 1);
    for (const auto& c : copies) {
        if (!c.bytes.startsWith(lastPointRead)) {
            before.push_back(c);
            continue;
        }
        const common::testing::ReadResult r = importCopy(c.bytes);
        EXPECT_TRUE(r.taken) << c.what.toStdString();
        EXPECT_EQ(r.saved, good) << c.what.toStdString();
    }
    return before;
}

// Damages the import still takes without a word; the list only ever shrinks.
const std::vector<common::testing::KnownDamage> kKnownRemaining = {
};

} // namespace

// Every damaged copy of a wall file is refused or keeps the value as it
// stands; none imports walls or an outline other than the file's.
TEST(DiaphragmWallImport, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    ASSERT_EQ(writtenAgain([] {
                  WallImport in;
                  EXPECT_TRUE(readWallImport(TwoWalls, in));
                  return in;
              }()),
              TwoWalls);
    const QByteArray good = TwoWalls;
    expectNoDamageTakenSilently(damagedBeforeTheEnd(withEachNumberReplaced(good, outOfRangeValues()), good), importCopy,
                                kKnownRemaining);
    expectNoDamageTakenSilently(damagedBeforeTheEnd(withEachNumberReplaced(good, notANumberValues()), good), importCopy,
                                kKnownRemaining);
    expectNoDamageTakenSilently(cutCopies(good), importCopy, kKnownRemaining);
    // Cut right before the last line end, the file still holds every value.
    std::vector<DamagedCopy> cutInside;
    for (const DamagedCopy& c : cutInsideFields(good))
        if (c.bytes != good.left(good.size() - 2))
            cutInside.push_back(c);
    expectEachRefused(cutInside, importCopy);
    EXPECT_EQ(importCopy(good.left(good.size() - 2)).saved, good);
    expectNoDamageTakenSilently(damagedBeforeTheEnd(withLineAdded(good, "32767"), good), importCopy, kKnownRemaining);
    expectNoDamageTakenSilently(damagedBeforeTheEnd(withLineAdded(good, "0"), good), importCopy, kKnownRemaining);
    expectNoDamageTakenSilently(damagedBeforeTheEnd(withStructureDamaged(good), good), importCopy, kKnownRemaining);
    expectNoDamageTakenSilently(damagedBeforeTheEnd(withCountDigitChanged(good), good), importCopy, kKnownRemaining);
    expectNoDamageTakenSilently(damagedBeforeTheEnd(withBytesNumbersAndCheckBoxesDamaged(good), good), importCopy,
                                kKnownRemaining);
    // The point and wall counts and the third field are integers, which take
    // a fraction rounded; the walls' values and the points keep it.
    expectNoDamageTakenSilently(damagedBeforeTheEnd(withLineEndsFieldsAndTextsDamaged(good), good),
                                wholeNumberFieldsChecked(good, importCopy, {{1, 1}, {1, 2}, {1, 3}}), kKnownRemaining);
}
