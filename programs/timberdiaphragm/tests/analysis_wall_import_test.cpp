#include "programs/timberdiaphragm/analysis/wall_import.h"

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
    ASSERT_EQ(readWallImport(TwoWalls, in), WallImportRead::Loaded);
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

TEST(DiaphragmWallImport, OutlineWithoutPositiveExtentLeavesThePlan)
{
    WallImport in;
    ASSERT_EQ(readWallImport("2,0,0\r\n-3,-1\r\n0,-2\r\n", in), WallImportRead::Loaded);
    Model m;
    applyWallImport(in, m);
    EXPECT_DOUBLE_EQ(m.bx(), 12.0);
    EXPECT_FLOAT_EQ(m.DiaphragmHeight, 10.0f);
    EXPECT_EQ(m.WallCount, 0);
}

TEST(DiaphragmWallImport, FileEndingEarlyGivesZeroWalls)
{
    WallImport in;
    ASSERT_EQ(readWallImport("0,2,0\r\n1,2,3\r\n", in), WallImportRead::Loaded);
    EXPECT_EQ(in.WallCount, 2);
    EXPECT_FLOAT_EQ(in.WallTable(1, 3), 3.0f);
    EXPECT_FLOAT_EQ(in.WallTable(1, 4), 0.0f);
    EXPECT_FLOAT_EQ(in.WallTable(2, 1), 0.0f);
}

TEST(DiaphragmWallImport, CountsOutsideTheTablesAreRefused)
{
    const struct {
        const char* bytes;
        WallImportRead outcome;
    } cases[] = {{"4,101,0\r\n", WallImportRead::BadCount},  {"501,1,0\r\n", WallImportRead::BadCount},
                 {"-1,1,0\r\n", WallImportRead::BadCount},   {"4,-2,0\r\n", WallImportRead::BadCount},
                 {"4,2\r\n", WallImportRead::Unreadable},     {"\"a\",2,0\r\n", WallImportRead::Unreadable},
                 {"", WallImportRead::Unreadable},             {"500,100,0\r\n", WallImportRead::Loaded}};
    for (const auto& c : cases) {
        WallImport in;
        EXPECT_EQ(readWallImport(QByteArray(c.bytes), in), c.outcome) << c.bytes;
    }
}

// Walls outside the plan's 0 to 500 m, or an outline beyond it, are refused:
// the position would be saved to a file that could not be opened again.
TEST(DiaphragmWallImport, WallsOutsideThePlanAreRefused)
{
    const struct {
        const char* wall;
        const char* outline;
    } cases[] = {
        {"-1,0,5,0,1.5,2.5,3.5,5,0,2.5,0", "15,8"},
        {"0,0,501,0,1.5,2.5,3.5,5,0,2.5,0", "15,8"},
        {"0,0,5,0,1.5,2.5,3.5,5,0,2.5,-0.5", "15,8"},
        {"0,0,5,0,2e6,2.5,3.5,5,0,2.5,0", "15,8"},
        {"0,0,5,0,1.5,2.5,3.5,5,0,2.5,0", "600,8"},
    };
    for (const auto& c : cases) {
        WallImport in;
        const QByteArray bytes = QByteArray("1,1,0\r\n") + c.wall + "\r\n" + c.outline + "\r\n";
        EXPECT_EQ(readWallImport(bytes, in), WallImportRead::OutsideThePlan) << c.wall << " " << c.outline;
    }
    // Carried values may be negative; the plan's own edge is taken.
    WallImport in;
    EXPECT_EQ(readWallImport("1,1,0\r\n0,0,500,0,-1.5,2.5,3.5,500,0,250,0\r\n500,8\r\n", in), WallImportRead::Loaded);
}
