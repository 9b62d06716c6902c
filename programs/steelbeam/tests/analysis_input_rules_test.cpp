#include "programs/steelbeam/analysis/input_rules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace steelbeam;

namespace {

LoadRow row(double span, double kind, double x, double length)
{
    LoadRow r;
    r.v = {0, span, kind, 1, 1, 0, 0, x, length, 1, 1};
    return r;
}

Model beam(std::initializer_list<double> spans)
{
    Model m;
    m.SpanCount = std::int16_t(spans.size());
    int i = 0;
    for (double L : spans) {
        ++i;
        m.SpanData(i, 0) = i;
        m.SpanData(i, 1) = L;
        m.SpanData(i, 2) = 1;
    }
    return m;
}

} // namespace

// V,pl,z,Rd = fy · A-Vz / (√3 · 1.1 · 10) for the grade asked: 240 N/mm²
// on 10 cm² gives 125.97 kN.
TEST(SteelbeamRules, OwnProfileGrade)
{
    struct Case {
        double fy;
        int expectedFy;
        int grade;
    };
    const Case cases[] = {{240, 240, 1}, {360, 360, 2}, {355, 355, 3}, {239.6, 240, 1}, {100, 100, 3}};
    for (const Case& c : cases) {
        const double v = c.fy * 10.0 / (std::sqrt(3.0) * 11.0);
        const int fy = ownProfileYieldStrength(v, 10.0);
        EXPECT_EQ(fy, c.expectedFy) << c.fy;
        EXPECT_EQ(gradeForYieldStrength(fy), c.grade) << c.fy;
    }
    EXPECT_EQ(ownProfileYieldStrength(125.97, 0), 0); // an empty own profile
    // Both values below 0: sqrt 3 x 1,1 x 10 x 125,97 / 10 = 240,0, S235.
    EXPECT_EQ(ownProfileYieldStrength(-125.97, -10), 240);
}

TEST(SteelbeamRules, OptionsBySeries)
{
    struct Case {
        int series;
        double kind;
        bool forceElastic, plastic, alphaPl, angle, welded;
    };
    const Case cases[] = {
        {1, 0, false, true, true, false, false},   {11, 0, false, true, true, false, false},
        {12, 0, true, false, false, true, false},  {13, 0, true, false, false, true, false},
        {14, 0, true, false, false, false, false}, {16, 0, true, false, false, false, false},
        {17, 0, false, true, false, false, false}, {22, 0, false, true, false, false, false},
        {23, 0, true, false, false, false, false}, {28, 0, true, false, false, false, false},
        {29, 1, true, true, true, false, true},    {29, 4, true, true, false, false, true},
        // Only a kind of exactly 1 is an I section for α*: 1,4 and 0,6 are not.
        {29, 1.4, true, true, false, false, true}, {29, 0.6, true, true, false, false, true},
        // Every own profile starts elastic with the plastic method offered.
        {29, 2, true, true, false, false, true},   {29, 3, true, true, false, false, true},
        {29, 7, true, true, false, false, true},   {29, 8, true, true, false, false, true},
        {29, 9, true, true, false, false, true},   {30, 0, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        const SeriesOptions o = seriesOptions(c.series, c.kind);
        EXPECT_EQ(o.forceElastic, c.forceElastic) << c.series << "/" << c.kind;
        EXPECT_EQ(o.plasticOffered, c.plastic) << c.series << "/" << c.kind;
        EXPECT_EQ(o.alphaPlOffered, c.alphaPl) << c.series << "/" << c.kind;
        EXPECT_EQ(o.angleIncrease, c.angle) << c.series << "/" << c.kind;
        EXPECT_EQ(o.weldedOffered, c.welded) << c.series << "/" << c.kind;
    }
}

TEST(SteelbeamRules, ProfileRowAfterSeriesChange)
{
    EXPECT_EQ(profileRowFor(5, 26), 5); // fifth IPE → fifth HEB
    EXPECT_EQ(profileRowFor(25, 20), 20); // beyond the new series: its last row
    EXPECT_EQ(profileRowFor(0, 20), 1);
    EXPECT_EQ(profileRowFor(3, 0), 1);
}

TEST(SteelbeamRules, SpanLoadFitting)
{
    struct Case {
        const char* what;
        LoadRow in;
        double x, length, span;
        int adjustments;
    };
    // Spans of 4 m and 6 m.
    const Case cases[] = {
        {"point load at 5 m on 4 m", row(1, 1, 5, 0), 4, 0, 1, 1},
        {"fits", row(2, 1, 5, 0), 5, 0, 2, 0},
        {"partial trapezoid 3 + 2 on 4 m", row(1, 5, 3, 2), 0, 4, 1, 1},
        {"partial trapezoid longer than the span", row(1, 5, 1, 5), 0, 4, 1, 2},
        {"x and length beyond", row(1, 5, 6, 7), 0, 4, 1, 3},
        {"span 3 of two", row(3, 1, 5, 0), 5, 0, 2, 0},
    };
    const Model m = beam({4, 6});
    for (const Case& c : cases) {
        std::vector<LoadRow> rows{c.in};
        EXPECT_EQ(fitSpanLoads(rows, m), c.adjustments) << c.what;
        EXPECT_EQ(rows[0].x(), c.x) << c.what;
        EXPECT_EQ(rows[0].length(), c.length) << c.what;
        EXPECT_EQ(rows[0].span(), c.span) << c.what;
    }
}

// A fractional span number (only from a file) is fitted to the span that
// the analysis puts the row on: rounded half to even, 2,5 to span 2 of
// 6 m, where a point load at 5 m fits; 1,5 to span 2 as well.
TEST(SteelbeamRules, SpanLoadFittingRoundsTheSpanNumberHalfToEven)
{
    const Model m = beam({4, 6, 3});
    for (const double span : {1.5, 2.5}) {
        std::vector<LoadRow> rows{row(span, 1, 5, 0)};
        EXPECT_EQ(fitSpanLoads(rows, m), 0) << span;
        EXPECT_EQ(rows[0].x(), 5) << span;
    }
    // 2,6 is span 3 of 3 m.
    std::vector<LoadRow> rows{row(2.6, 1, 5, 0)};
    EXPECT_EQ(fitSpanLoads(rows, m), 1);
    EXPECT_EQ(rows[0].x(), 3);
}

TEST(SteelbeamRules, CantileverLoadFitting)
{
    struct Case {
        const char* what;
        double left, right;
        int rows, adjusted;
        double firstSide, firstX;
    };
    // Rows: left point load at 2 m, right partial trapezoid x 0.5 length 1,
    // right point load at 0.2 m. A row of a missing cantilever moves to the
    // other one at x 0; without cantilevers the rows go, one adjustment.
    const Case cases[] = {
        {"both long enough", 3, 2, 3, 0, 1, 2},
        {"left shortened", 1.5, 2, 3, 1, 1, 1.5},
        {"right shortened: the partial load covers it", 3, 1, 3, 1, 1, 2},
        {"left removed: its load moves right", 0, 2, 3, 1, 2, 0},
        {"right removed: both loads move left", 3, 0, 3, 2, 1, 2},
        {"both removed", 0, 0, 0, 1, 0, 0},
        // A length below 0 (only from a file) is no missing cantilever, and
        // no length to fit to: its rows stay as they stand.
        {"left below 0: every row stays", -1.5, 2, 3, 0, 1, 2},
        {"both below 0: every row stays", -1.5, -1, 3, 0, 1, 2},
        {"left below 0, right removed: the right rows move left", -1.5, 0, 3, 2, 1, 2},
    };
    for (const Case& c : cases) {
        Model m;
        m.LeftCantileverLength = c.left;
        m.RightCantileverLength = c.right;
        m.CantileverLoadCount = 3;
        m.CantileverLoadTable.redim(Bounds{1, 3}, Bounds{1, 10});
        const double table[3][10] = {{1, 1, 5, 0, 0, 0, 2, 0, 1, 1}, {2, 5, 1, 1, 2, 2, 0.5, 1, 1, 1},
                                     {2, 1, 3, 0, 0, 0, 0.2, 0, 1, 1}};
        for (int i = 1; i <= 3; ++i) {
            for (int k = 1; k <= 10; ++k)
                m.CantileverLoadTable(i, k) = table[i - 1][k - 1];
            m.LoadRemarks(3, i) = QString::number(i);
        }
        EXPECT_EQ(fitCantileverLoads(m), c.adjusted) << c.what;
        EXPECT_EQ(m.CantileverLoadCount, c.rows) << c.what;
        if (c.rows > 0) {
            EXPECT_EQ(m.CantileverLoadTable(1, 1), c.firstSide) << c.what;
            EXPECT_EQ(m.CantileverLoadTable(1, 7), c.firstX) << c.what;
            EXPECT_EQ(m.LoadRemarks(3, 1), QStringLiteral("1")) << c.what;
        }
        if (c.adjusted == 0) {
            for (int i = 1; i <= 3; ++i) {
                for (int k = 1; k <= 10; ++k)
                    EXPECT_EQ(m.CantileverLoadTable(i, k), table[i - 1][k - 1]) << c.what << " row " << i;
            }
        }
    }
    // Right shortened to 1 m: the partial trapezoid at 0.5, 1 long, runs
    // past its end and covers it from 0.
    Model m;
    m.LeftCantileverLength = 3;
    m.RightCantileverLength = 1;
    m.CantileverLoadCount = 1;
    m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
    const double partial[10] = {2, 5, 1, 1, 2, 2, 0.5, 1, 1, 1};
    for (int k = 1; k <= 10; ++k)
        m.CantileverLoadTable(1, k) = partial[k - 1];
    EXPECT_EQ(fitCantileverLoads(m), 1);
    EXPECT_EQ(m.CantileverLoadTable(1, 7), 0);
    EXPECT_EQ(m.CantileverLoadTable(1, 8), 1);
}

TEST(SteelbeamRules, SnowLoads)
{
    struct Case {
        const char* what;
        int beamAction;
        double beamQ;
        double rowAction, rowQLeft, rowQRight;
        bool snow;
    };
    const Case cases[] = {
        {"beam-wide q as snow", 2, 3, 1, 0, 0, true},
        {"beam-wide snow of 0", 2, 0, 1, 0, 0, false},
        {"row of snow with Q right", 1, 3, 2, 0, 4, true},
        {"row of snow without Q", 1, 3, 2, 0, 0, false},
        {"row of wind", 1, 3, 3, 5, 5, false},
    };
    for (const Case& c : cases) {
        Model m;
        m.BeamLoadQActionType = std::int16_t(c.beamAction);
        m.BeamLoadQ = c.beamQ;
        m.LoadCount = 1;
        m.LoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
        m.LoadTable(1, 9) = c.rowAction;
        m.LoadTable(1, 4) = c.rowQLeft;
        m.LoadTable(1, 6) = c.rowQRight;
        EXPECT_EQ(hasSnowLoads(m), c.snow) << c.what;
    }
}

// The load cases put a row of any side but 1 on the right cantilever. With
// the right cantilever gone, such a row moves to the left one at x 0, as a
// row of side 2 does; with it, the row stays where the cases take it.
TEST(SteelbeamRules, ARowOfAnySideButOneMovesLeftWithoutTheRightCantilever)
{
    const struct {
        double right, side;
        double wantSide, wantX;
        int adjusted;
    } cases[] = {
        {0, 2, 1, 0, 1},   {0, 0, 1, 0, 1},   {0, 1.5, 1, 0, 1}, {0, 0.4, 1, 0, 1},
        {0, 3, 1, 0, 1},   {0, 1, 1, 0.5, 0}, {2, 1.5, 1.5, 0.5, 0}, {2, 0, 0, 0.5, 0},
    };
    for (const auto& c : cases) {
        Model m;
        m.LeftCantileverLength = 2;
        m.RightCantileverLength = c.right;
        m.CantileverLoadCount = 1;
        m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
        const double row[10] = {c.side, 1, 5, 0, 0, 0, 0.5, 0, 1, 1};
        for (int k = 1; k <= 10; ++k)
            m.CantileverLoadTable(1, k) = row[k - 1];
        EXPECT_EQ(fitCantileverLoads(m), c.adjusted) << c.right << " " << c.side;
        EXPECT_EQ(m.CantileverLoadTable(1, 1), c.wantSide) << c.right << " " << c.side;
        EXPECT_EQ(m.CantileverLoadTable(1, 7), c.wantX) << c.right << " " << c.side;
        EXPECT_EQ(m.CantileverLoadTable(1, 3), 5) << c.right << " " << c.side;
    }
}
