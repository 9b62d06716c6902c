#include "programs/padfooting/app/column_loads.h"

#include <gtest/gtest.h>

using namespace padfooting;
using common::LoadTransfer;

namespace {

// Action a, component c (N, Hy, Hz, My, Mz) holds 10 a + c + 1.
LoadTransfer numbered(bool snow)
{
    LoadTransfer t;
    for (int a = 1; a <= 6; ++a)
        for (int c = 0; c < 5; ++c)
            t.foot[a][c] = 10 * a + c + 1;
    t.AccidentalSnow = snow;
    t.PositionNumber = common::Cell(QStringLiteral("S3"));
    return t;
}

struct Expected {
    int kind;
    double n, hx, hy, mx, my;
};

struct MapCase {
    const char* name;
    bool alternating;
    std::int16_t socket;
    std::vector<Expected> kinds; // all nine
};

class PadfootingColumnLoads : public ::testing::TestWithParam<MapCase> {};

} // namespace

TEST_P(PadfootingColumnLoads, MapsAxesAndActions)
{
    Model m;
    m.SocketKind = GetParam().socket;
    m.CharLoadN[5] = 99; // old values never survive an import
    applyColumnLoads(numbered(false), GetParam().alternating, ColumnLoadUse::Import, m);
    EXPECT_EQ(m.ColumnPositionNumber.str(), QStringLiteral("S3"));
    for (const Expected& e : GetParam().kinds) {
        EXPECT_EQ(m.CharLoadN[e.kind], e.n) << e.kind;
        EXPECT_EQ(m.CharLoadHx[e.kind], e.hx) << e.kind;
        EXPECT_EQ(m.CharLoadHy[e.kind], e.hy) << e.kind;
        EXPECT_EQ(m.CharLoadMx[e.kind], e.mx) << e.kind;
        EXPECT_EQ(m.CharLoadMy[e.kind], e.my) << e.kind;
    }
}

// Column z is footing x; the y moment changes sign; snow is action 3, wind action 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, PadfootingColumnLoads,
    ::testing::Values(
        MapCase{"alternatingWithSocket", true, 2,
                {{1, 11, 13, 12, 15, -14}, {2, 31, 33, 32, 35, -34}, {3, 21, 23, 0, 0, -24},
                 {4, 41, 43, 42, 45, -44}, {5, 21, -23, 0, 0, 24}, {6, 21, 0, 22, 25, 0},
                 {7, 21, 0, -22, -25, 0}, {8, 0, 63, 0, 0, -64}, {9, 0, 0, 52, 55, 0}}},
        MapCase{"oneWayNoSocket", false, 1,
                {{1, 11, 13, 12, 15, -14}, {3, 21, 23, 0, 0, -24}, {5, 0, 0, 0, 0, 0}, {6, 21, 0, 22, 25, 0},
                 {7, 0, 0, 0, 0, 0}, {8, 0, 0, 0, 0, 0}, {9, 0, 0, 0, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PadfootingColumnLoadsSnow, ImportFollowsTheFlagRefreshOnlySetsIt)
{
    struct Case {
        ColumnLoadUse use;
        bool before, flag, after;
    };
    const Case cases[] = {
        {ColumnLoadUse::Import, true, false, false},
        {ColumnLoadUse::Import, false, true, true},
        {ColumnLoadUse::Refresh, true, false, true},
        {ColumnLoadUse::Refresh, false, true, true},
        {ColumnLoadUse::Refresh, false, false, false},
    };
    for (const Case& c : cases) {
        Model m;
        m.SnowAccidental = c.before;
        applyColumnLoads(numbered(c.flag), false, c.use, m);
        EXPECT_EQ(m.SnowAccidental, c.after) << int(c.use) << c.before << c.flag;
    }
}

// A flag of 1 in the column's file is no accidental snow: an import clears
// the option, a refresh leaves it as it was.
TEST(PadfootingColumnLoadsSnow, AFlagOfOneClearsTheOptionOnImportOnly)
{
    QByteArray bytes = "\"S3\",\"\",1\r\n";
    for (int i = 1; i <= 20; ++i)
        bytes += "1\r\n";
    LoadTransfer t;
    ASSERT_EQ(common::readLoadTransferBytes(bytes, t), common::LoadTransferRead::Complete);
    for (const ColumnLoadUse use : {ColumnLoadUse::Import, ColumnLoadUse::Refresh}) {
        Model m;
        m.SnowAccidental = true;
        applyColumnLoads(t, false, use, m);
        EXPECT_EQ(m.SnowAccidental, use == ColumnLoadUse::Refresh) << int(use);
    }
}

// A column's file with N of G 200000000753664 kN (a node load of 2e14 kN as
// its single): the footing takes it as its G load.
TEST(PadfootingColumnLoads, AHugeColumnLoadIsImported)
{
    QByteArray bytes = "\"S3\",\"\",#FALSE#\r\n200000000753664\r\n";
    for (int i = 2; i <= 20; ++i)
        bytes += "0\r\n";
    LoadTransfer t;
    QString problem;
    ASSERT_EQ(common::readLoadTransferBytes(bytes, t, &problem), common::LoadTransferRead::Complete)
        << problem.toStdString();
    Model m;
    applyColumnLoads(t, false, ColumnLoadUse::Import, m);
    EXPECT_EQ(m.CharLoadN[1], 200000000753664.0);
}
