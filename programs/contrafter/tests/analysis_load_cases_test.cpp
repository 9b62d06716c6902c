#include "programs/contrafter/analysis/additional_loads.h"
#include "programs/contrafter/analysis/load_cases.h"
#include "programs/contrafter/analysis/rafter_model.h"
#include "programs/contrafter/analysis/snow_drift.h"
#include "programs/contrafter/analysis/solver.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include <cmath>

using namespace contrafter;

namespace {

// Spans of 4 m each, pitch 0, e 100 cm, no loads at all.
Model rafter(int spans = 2, double left = 0, float right = 0)
{
    Model m;
    setNewPosition(m);
    Position& p = m.in;
    p.SpanCount = Int16(spans);
    for (int i = 1; i <= spans; ++i)
        p.SpanLength(i) = 4;
    p.CantileverLeft = left;
    p.CantileverRight = right;
    p.RoofPitch = 0;
    p.InfluenceWidth = 100;
    p.SnowOverhangOn = p.SnowGuardOn = p.SnowDriftOn = false;
    p.PointLoadOn = false;
    p.HorizontalSupport.fill(0);
    p.HorizontalSupport(1) = 1;
    m.StiffnessModulus = 1100;
    m.TotalLength = 4.0 * spans + left + right;
    m.loadValues.RafterDeadLoads = {};
    m.loadValues.RafterSnowLoads = {};
    BuildRafterModel(m);
    return m;
}

// Grid row: field, kind, Q left, Q right, distance, direction, reference, group.
void gridRow(Model& m, std::array<float, 8> v)
{
    Position& p = m.in;
    ++p.AdditionalLoadCount;
    for (int c = 1; c <= 8; ++c)
        p.AdditionalLoads(p.AdditionalLoadCount, c) = v[std::size_t(c - 1)];
}

void transfer(Model& m)
{
    PrepareAdditionalLoads(m);
    BuildRafterModel(m);
    DimensionLoadCaseTable(m);
    BuildLoadCases(m);
    if (m.PartialLoadOn == -1)
        AddPartialTrapezoidLoads(m);
    TransferAdditionalLoads(m);
}

} // namespace

// The switch keeps what a file gave it: any number but 0 builds the point
// load, 1 kN at mid-span of a 4 m span.
TEST(PointLoadCases, AnyNumberButZeroSwitchesThemOn)
{
    const struct {
        common::Cell on;
        bool built;
    } cases[] = {
        {common::Cell(true), true}, {common::Cell(-1), true}, {common::Cell(2), true},
        {common::Cell(0.5), true},  {common::Cell(-3), true}, {common::Cell(false), false},
        {common::Cell(0), false},   {common::Cell(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.on.str().toStdString());
        Model m = rafter();
        m.in.PointLoadOn = c.on;
        BuildLoadCases(m);
        EXPECT_EQ(m.PointLoadFieldCaseOn, c.built);
        EXPECT_EQ(m.PointLoadCantileverCaseOn, c.built ? -1 : 0);
        ASSERT_EQ(m.loads.LoadItemCount(10), c.built ? 1 : 0);
        if (c.built) {
            EXPECT_DOUBLE_EQ(m.loads.of(10)[0].x, 2.0);
            EXPECT_DOUBLE_EQ(m.loads.of(10)[0].pz, 1.0);
        }
    }
}

TEST(PointLoadCases, StandAtMidSpanOfTheLongestSpanAndAtTheRightTipOfEqualCantilevers)
{
    Model m = rafter();
    BuildLoadCases(m);
    EXPECT_EQ(m.loads.LoadItemCount(10), 0);
    EXPECT_EQ(m.loads.LoadItemCount(11), 0);
    EXPECT_FALSE(m.PointLoadFieldCaseOn);

    m.in.PointLoadOn = true;
    BuildLoadCases(m);
    ASSERT_EQ(m.loads.LoadItemCount(10), 1);
    const MemberLoad& f = m.loads.of(10)[0];
    EXPECT_EQ(f.member, 1);
    EXPECT_DOUBLE_EQ(f.x, 2.0);
    EXPECT_DOUBLE_EQ(f.pz, 1.0);
    // No cantilever: nothing in 11, but the case is switched on.
    EXPECT_EQ(m.loads.LoadItemCount(11), 0);
    EXPECT_EQ(m.PointLoadCantileverCaseOn, -1);

    Model c = rafter(2, 1.0, 1.0f);
    c.in.PointLoadOn = true;
    BuildLoadCases(c);
    ASSERT_EQ(c.loads.LoadItemCount(11), 1);
    EXPECT_EQ(c.loads.of(11)[0].member, 4);
    EXPECT_DOUBLE_EQ(c.loads.of(11)[0].x, 1.0);
    // Span 1 is member 2 behind the left cantilever.
    EXPECT_EQ(c.loads.of(10)[0].member, 2);

    // Negative cantilevers build no member: member 1 is span 1, and case 11
    // has no tip to load.
    Model none = rafter(2, -1.0, -2.0f);
    none.in.PointLoadOn = true;
    BuildLoadCases(none);
    EXPECT_EQ(none.loads.LoadItemCount(11), 0);
    EXPECT_EQ(none.PointLoadCantileverCaseOn, -1);
    ASSERT_EQ(none.loads.LoadItemCount(10), 1);
    EXPECT_EQ(none.loads.of(10)[0].member, 1);
}

TEST(PointLoadCases, AreSolvedOnlyWhenSwitchedOnWhileWindCase12IsSolved)
{
    Model m = rafter();
    m.in.WindExtraLoadsAllDirections = true;
    gridRow(m, {1, 2, 2.0f, 0, 2.0f, 1, 1, 3});
    transfer(m);
    DimensionResultArrays(m);
    SolveFrame(m);
    ASSERT_EQ(m.SystemUnstable, 0);
    const auto& r = m.results.SupportReactions;
    for (int lc : {10, 11})
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(r(n, 2, lc), 0);
    // 2 kN at the middle of span 1 of a two-span beam: 13/32, 22/32, -3/32 P.
    EXPECT_NEAR(r(1, 2, 12), 2.0 * 13 / 32, 1e-5);
    EXPECT_NEAR(r(2, 2, 12), 2.0 * 22 / 32, 1e-5);
    EXPECT_NEAR(r(3, 2, 12), -2.0 * 3 / 32, 1e-5);
}

TEST(DeadAndSnowCases, RowsPerMemberWithFinishingOnTheSpansOnly)
{
    Model m = rafter(3, 0.8, 0.5f);
    m.in.InfluenceWidth = 62.5;
    m.loadValues.RafterDeadLoads = {0, 0.6f, 0.2f, 0.4f, 0.3f};
    m.loadValues.RafterSnowLoads = {0, 0.8f, 0, 0};
    m.loadValues.SnowOverhangLoad = 1.6;
    m.in.SnowOverhangOn = true;
    BuildLoadCases(m);
    // 5 members of 0,8 kN/m², finishing 0,4 on span 1, 0,3 on spans 2 and 3.
    const auto& g = m.loads.of(1);
    ASSERT_EQ(g.size(), 8u);
    EXPECT_NEAR(g[0].qzStart, 0.5, 1e-6);
    EXPECT_EQ(g[5].member, 2);
    EXPECT_NEAR(g[5].qzEnd, 0.25, 1e-6);
    EXPECT_EQ(g[7].member, 4);
    EXPECT_NEAR(g[7].qzStart, 0.1875, 1e-6);
    EXPECT_EQ(m.FirstAdditionalItem[1], 9);
    // Snow on the five members, then the overhang at the eaves tip.
    const auto& s = m.loads.of(2);
    ASSERT_EQ(s.size(), 6u);
    EXPECT_NEAR(s[4].qzStart, 0.5, 1e-6);
    EXPECT_EQ(s[5].type, 2);
    EXPECT_EQ(s[5].member, 1);
    EXPECT_DOUBLE_EQ(s[5].x, 0);
    EXPECT_NEAR(s[5].pz, 1.0, 1e-6);
    EXPECT_EQ(m.FirstAdditionalItem[9], 1);
}

TEST(PartialTrapezoidLoad, TwentyPointsSumToTheLoadAndStartAtTheSupportItBeginsAt)
{
    Model m = rafter();
    m.in.PartialLoadValues(4, 1) = m.in.PartialLoadValues(4, 2) = 3.0f;
    m.in.PartialLoadStart = 4.0;
    m.in.PartialLoadLength = 1.9f;
    transfer(m);
    const auto& q = m.loads.of(9);
    ASSERT_EQ(q.size(), 20u);
    const double step = double(1.9f) / 19;
    double sum = 0;
    for (const MemberLoad& row : q) {
        EXPECT_EQ(row.member, 2);
        sum += row.pz;
    }
    EXPECT_NEAR(q.front().pz, 3.0 * step / 2, 1e-9);
    EXPECT_NEAR(q.back().pz, 3.0 * step / 2, 1e-9);
    EXPECT_NEAR(q[5].pz, 3.0 * step, 1e-9);
    EXPECT_NEAR(sum, 3.0 * double(1.9f), 1e-9);
    EXPECT_DOUBLE_EQ(q.front().x, 0);
    EXPECT_EQ(m.FirstAdditionalItem[9], 21);
    // Only the imposed-load row is set: the other load cases stay as built.
    Model plain = rafter();
    transfer(plain);
    for (int lc = 1; lc <= 8; ++lc)
        EXPECT_EQ(m.loads.LoadItemCount(lc), plain.loads.LoadItemCount(lc)) << lc;

    // On a 30° roof the positions are plan positions over cos 30°.
    Model t = rafter();
    t.in.RoofPitch = 30;
    t.in.PartialLoadValues(1, 1) = 1.0f;
    t.in.PartialLoadStart = 1.0;
    t.in.PartialLoadLength = 1.0f;
    transfer(t);
    EXPECT_NEAR(t.loads.of(1)[2].x, 1.0 / 0.8660254, 1e-6);
    EXPECT_NEAR(t.loads.of(1).back().x, 2.0 / 0.8660254, 1e-6);
}

TEST(SnowDrift, Type1WedgeStartingInsideASpanBecomesTwentyPoints)
{
    Model m = rafter();
    m.in.SnowDriftOn = true;
    m.in.StepType = 1;
    m.in.HigherRoofPitchedToAnnex = 1;
    m.loadValues.DriftLength = 5;
    m.loadValues.DriftS2 = 2.0;
    BuildLoadCases(m);
    // Wedge from x 3 to 8: points on [3, 4] of span 1, a line 0,4 to 2 on span 2.
    const auto& s = m.loads.of(2);
    ASSERT_EQ(s.size(), 2u + 20u + 1u);
    double sum = 0;
    for (std::size_t i = 2; i < 22; ++i) {
        EXPECT_EQ(s[i].member, 1);
        sum += s[i].pz;
    }
    EXPECT_NEAR(sum, 0.5 * 1.0 * 0.4, 1e-9);
    EXPECT_NEAR(s[2].x, 3.0, 1e-9);
    EXPECT_NEAR(s[22].qzStart, 0.4, 1e-9);
    EXPECT_NEAR(s[22].qzEnd, 2.0, 1e-9);
}

TEST(SnowDrift, Type2TroughWedgeEndingInTheLeftCantileverAndTheTriangleEverywhere)
{
    Model m = rafter(2, 1.0, 0);
    m.TotalLength = 9;
    m.in.SnowDriftOn = true;
    m.in.StepType = 2;
    m.in.TroughFormation = 2;
    m.loadValues.DriftS2 = 0.9;
    m.loadValues.DriftS3 = 1.5;
    m.loadValues.DriftLength = 0.5;
    BuildLoadCases(m);
    const auto& s = m.loads.of(2);
    // 3 snow rows, 3 triangle rows, 20 points on [0, 0,5].
    ASSERT_EQ(s.size(), 26u);
    EXPECT_NEAR(s[3].qzStart, 0.9, 1e-9);
    EXPECT_NEAR(s[3].qzEnd, 0.8, 1e-9);
    EXPECT_NEAR(s[5].qzEnd, 0.0, 1e-9);
    double sum = 0;
    for (std::size_t i = 6; i < 26; ++i) {
        EXPECT_EQ(s[i].member, 1);
        sum += s[i].pz;
    }
    EXPECT_NEAR(sum, 0.5 * 1.5 * 0.5, 1e-9);
}

TEST(AdditionalLoads, ConvertPerRunningMetreAndReachTheirLoadCases)
{
    Model m = rafter(2, 1.0, 0);
    m.in.InfluenceWidth = 62.5;
    gridRow(m, {1, 1, 2.0f, 0, 0, 2, 2, 1});
    gridRow(m, {99, 1, 2.0f, 0, 0, 2, 1, 4});
    gridRow(m, {2, 3, 1.0f, 3.0f, 0, 2, 1, 2});
    gridRow(m, {2, 2, 5.0f, 0, 9.0f, 1, 1, 2});
    transfer(m);
    const MemberLoad& g = m.loads.of(1).back();
    EXPECT_EQ(g.member, 2);
    EXPECT_NEAR(g.qzStart, 1.25, 1e-6);
    EXPECT_NEAR(g.qzEnd, 1.25, 1e-6);
    EXPECT_EQ(m.loads.of(9).back().member, 1);
    EXPECT_NEAR(m.loads.of(9).back().qzStart, 2.0, 1e-6);
    const auto& s = m.loads.of(2);
    EXPECT_NEAR(s[s.size() - 2].qzStart, 1.0, 1e-6);
    EXPECT_NEAR(s[s.size() - 2].qzEnd, 3.0, 1e-6);
    // Pulled back to the span's end.
    EXPECT_EQ(s.back().member, 3);
    EXPECT_NEAR(s.back().x, 4.0, 1e-6);
    EXPECT_NEAR(s.back().pz, 5.0, 1e-6);
}

TEST(AdditionalLoads, WindRowsGoToCase8OnAFlatRoofAndWithTheOptionToTheOtherWindCases)
{
    Model m = rafter();
    m.FlatRoof = true;
    m.in.WindExtraLoadsAllDirections = true;
    for (int i = 0; i < 3; ++i)
        gridRow(m, {1, 1, 0.5f, 0, 0, 5, 1, 3});
    for (int i = 0; i < 2; ++i)
        gridRow(m, {2, 1, 0.7f, 0, 0, 2, 1, 2});
    PrepareAdditionalLoads(m);
    DimensionLoadCaseTable(m);
    BuildLoadCases(m);
    std::array<int, kLoadCaseCount + 1> before{};
    for (int lc = 1; lc <= kLoadCaseCount; ++lc)
        before[std::size_t(lc)] = m.loads.LoadItemCount(lc);
    TransferAdditionalLoads(m);
    auto gained = [&](int lc) { return m.loads.LoadItemCount(lc) - before[std::size_t(lc)]; };
    for (int lc : {3, 8, 4, 5, 6, 12, 13})
        EXPECT_EQ(gained(lc), 3) << lc;
    EXPECT_EQ(gained(2), 2);
    EXPECT_EQ(m.loads.LoadItemCount(7), 0);
    EXPECT_EQ(m.loads.LoadItemCount(14), 0);
    EXPECT_NEAR(m.loads.of(8).back().qnStart, 0.5, 1e-6);
    EXPECT_EQ(m.loads.of(8).back().member, 1);
}

TEST(AdditionalLoads, PreparationRemovesOnlyRowsOfVanishedFieldsKeepingTheOrder)
{
    Model m = rafter(4);
    m.in.InfluenceWidth = 62.5;
    // 20 rows on a fifth span that is gone, more than any short list holds.
    for (int i = 0; i < 20; ++i)
        gridRow(m, {5, 1, 1.0f, 0, 0, 2, 1, 1});
    gridRow(m, {1, 1, 1.0f, 0, 0, 2, 1, 1});
    gridRow(m, {2, 7, 1.0f, 0, 0, 2, 1, 1});
    gridRow(m, {0, 1, 1.0f, 0, 0, 2, 1, 1});
    gridRow(m, {2, 2, 2.0f, 0, 6.0f, 2, 1, 4});
    gridRow(m, {3, 1, 1.0f, 0, 0, 9, 1, 1});
    gridRow(m, {3, 1, 1.0f, 0, 0, 2, 3, 1});
    gridRow(m, {3, 1, 1.0f, 0, 0, 2, 1, 0});
    gridRow(m, {99, 1, 1.0f, 0, 0, 2, 1, 1});
    gridRow(m, {4, 1, 2.0f, 0, 0, 2, 0, 1});
    gridRow(m, {4, 4, 3.0f, 0, 1.0f, 1, 1, 4});
    PrepareAdditionalLoads(m);
    const auto& a = m.in.AdditionalLoads;
    // Only the rows of span 5 and of the missing left cantilever go; the row
    // of field 0 stays in the user's data.
    ASSERT_EQ(m.in.AdditionalLoadCount, 9);
    const float fields[] = {1, 2, 0, 2, 3, 3, 3, 4, 4};
    const float kinds[] = {1, 7, 1, 2, 1, 1, 1, 1, 4};
    for (int r = 1; r <= 9; ++r) {
        EXPECT_EQ(a(r, 1), fields[r - 1]) << r;
        EXPECT_EQ(a(r, 2), kinds[r - 1]) << r;
    }
    EXPECT_EQ(a(5, 6), 9);
    EXPECT_EQ(a(6, 7), 3);
    EXPECT_EQ(a(7, 8), 0);
    EXPECT_EQ(a(8, 7), 0);
    // The point load moved into its span and lost its projection.
    EXPECT_EQ(a(4, 5), 4.0f);
    EXPECT_EQ(a(4, 6), 1.0f);
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(a(10, c), 0);

    // In the load cases every row of a group 1 to 4 is appended: kind 7 with
    // no type and no value, direction 9 with no direction and its value as
    // the perpendicular ordinate; a reference other than "je Balken" takes
    // e/100 = 0,625; group 0 and the row of field 0, which names no member,
    // go nowhere.
    BuildRafterModel(m);
    DimensionLoadCaseTable(m);
    TransferAdditionalLoads(m);
    std::vector<std::tuple<int, int, int, float, float>> g;
    for (const MemberLoad& row : m.loads.of(1))
        g.push_back({row.member, row.type, row.direction, float(row.qzStart), float(row.qnStart)});
    const std::vector<std::tuple<int, int, int, float, float>> expected = {
        {1, 1, 2, 1.0f, 0}, {2, 0, 2, 0, 0}, {3, 1, 0, 0, 1.0f}, {3, 1, 2, 0.625f, 0}, {4, 1, 2, 1.25f, 0}};
    EXPECT_EQ(g, expected);
}

TEST(AdditionalLoads, ARowOfFieldZeroMovesUpBehindALeftCantilever)
{
    // Field numbers below 99 count one up behind a left cantilever, so field
    // 0 lands on member 1; without a cantilever it names no member at all.
    const struct {
        double left;
        std::vector<std::pair<int, double>> rows; // member, qz
    } cases[] = {
        {1.0, {{1, 1.0}, {2, 2.0}}},
        {0.0, {{1, 2.0}}},
    };
    for (const auto& c : cases) {
        Model m = rafter(2, c.left);
        gridRow(m, {0, 1, 1.0f, 0, 0, 2, 1, 1});
        gridRow(m, {1, 1, 2.0f, 0, 0, 2, 1, 1});
        PrepareAdditionalLoads(m);
        ASSERT_EQ(m.in.AdditionalLoadCount, 2);
        EXPECT_EQ(m.in.AdditionalLoads(1, 1), 0);
        DimensionLoadCaseTable(m);
        TransferAdditionalLoads(m);
        ASSERT_EQ(m.loads.LoadItemCount(1), int(c.rows.size())) << c.left;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(m.loads.of(1)[i].member, c.rows[i].first) << c.left;
            EXPECT_NEAR(m.loads.of(1)[i].qzStart, c.rows[i].second, 1e-6) << c.left;
        }
    }
}

TEST(AdditionalLoads, ACodeBetweenTwoEntriesMatchesNoneAndAFieldCodeTakesItsNearestField)
{
    // Left cantilever: member 1; span 1 is member 2, span 2 member 3.
    Model m = rafter(2, 1.0);
    gridRow(m, {1, 1.5f, 2.0f, 0, 0, 2, 1, 1});    // kind between uniform and point load
    gridRow(m, {1, 1, 5.0f, 0, 0, 2, 1, 1.5f});    // group between dead load and snow
    gridRow(m, {1.3f, 1, 3.0f, 0, 0, 2, 1, 1});    // field 1,3: span 1
    gridRow(m, {1.7f, 1, 4.0f, 0, 0, 2, 1, 1});    // field 1,7: span 2
    gridRow(m, {2, 1, 6.0f, 0, 0, 1.5f, 1, 1});    // direction between two
    gridRow(m, {1.5f, 1, 7.0f, 0, 0, 2, 1, 1});    // field 1,5, printed as 2: span 2
    PrepareAdditionalLoads(m);
    ASSERT_EQ(m.in.AdditionalLoadCount, 6);
    DimensionLoadCaseTable(m);
    TransferAdditionalLoads(m);
    ASSERT_EQ(m.loads.LoadItemCount(1), 5);
    for (int lc : {2, 3, 9})
        EXPECT_EQ(m.loads.LoadItemCount(lc), 0) << lc;
    const MemberLoad& kind = m.loads.of(1)[0];
    EXPECT_EQ(kind.type, 0);
    EXPECT_EQ(kind.qzStart, 0);
    EXPECT_EQ(kind.pz, 0);
    // Pitch 0: a vertical uniform load keeps its value, q / cos 0.
    EXPECT_EQ(m.loads.of(1)[1].member, 2);
    EXPECT_NEAR(m.loads.of(1)[1].qzStart, 3.0, 1e-6);
    EXPECT_EQ(m.loads.of(1)[2].member, 3);
    EXPECT_NEAR(m.loads.of(1)[2].qzStart, 4.0, 1e-6);
    const MemberLoad& dir = m.loads.of(1)[3];
    EXPECT_EQ(dir.member, 3);
    EXPECT_EQ(dir.direction, 0);
    EXPECT_EQ(dir.qzStart, 0);
    EXPECT_EQ(m.loads.of(1)[4].member, 3);
    EXPECT_NEAR(m.loads.of(1)[4].qzStart, 7.0, 1e-6);
}

TEST(AdditionalLoads, PreparationKeepsAMomentWithoutDirection)
{
    Model m = rafter();
    gridRow(m, {1, 4, 2.0f, 0, 1.0f, 0, 1, 1});
    gridRow(m, {1, 1, 1.0f, 0, 0, 0, 1, 1});
    PrepareAdditionalLoads(m);
    // The line load without a direction stays too, as a row with its value
    // perpendicular and no direction of the list.
    ASSERT_EQ(m.in.AdditionalLoadCount, 2);
    EXPECT_EQ(m.in.AdditionalLoads(1, 2), 4);
    DimensionLoadCaseTable(m);
    TransferAdditionalLoads(m);
    ASSERT_EQ(m.loads.LoadItemCount(1), 2);
    EXPECT_FLOAT_EQ(m.loads.of(1)[0].moment, 2.0f);
    const MemberLoad& line = m.loads.of(1)[1];
    EXPECT_EQ(line.type, 1);
    EXPECT_EQ(line.direction, 0);
    EXPECT_EQ(line.qnStart, 1.0);
    EXPECT_EQ(line.qnEnd, 1.0f);
    EXPECT_EQ(line.qzStart, 0);
}

TEST(AdditionalLoads, TransferNeverWritesARowWithoutItsMember)
{
    Model m = rafter();
    gridRow(m, {0, 1, 1.0f, 0, 0, 2, 1, 1});
    gridRow(m, {100, 1, 1.0f, 0, 0, 2, 1, 1});
    gridRow(m, {1, 1, 1.0f, 0, 0, 2, 1, 1});
    DimensionLoadCaseTable(m);
    TransferAdditionalLoads(m);
    ASSERT_EQ(m.loads.LoadItemCount(1), 1);
    EXPECT_EQ(m.loads.of(1)[0].member, 1);
}

TEST(AdditionalLoads, ADistanceIsCutToItsSpanAlsoWhereThatSpanIsNegative)
{
    // Span 1 of 4 m, span 2 as given; a point load and a moment on span 2.
    const struct {
        float span2, kind, given, kept;
    } cases[] = {
        {3, 2, 5, 3}, {3, 4, 2, 2}, {-3, 2, 2, -3}, {-3, 4, 0, -3}, {-3, 2, -5, -5},
    };
    for (const auto& c : cases) {
        Model m = rafter(2, 0);
        m.in.SpanLength(2) = c.span2;
        gridRow(m, {2, c.kind, 5.0f, 0, c.given, 1, 1, 1});
        PrepareAdditionalLoads(m);
        ASSERT_EQ(m.in.AdditionalLoadCount, 1) << c.span2 << " " << c.given;
        EXPECT_EQ(m.in.AdditionalLoads(1, 5), c.kept) << c.span2 << " " << c.kind << " " << c.given;
    }
}

TEST(AdditionalLoads, APointLoadIsPulledBackOnlyWhenItsCodeLiesWithinTheSpans)
{
    // Two spans of 4 m at 30°: each span member is 4 / cos 30° = 4,6188 m
    // long. A code below 1 is no span the preparation clamps to and keeps its
    // distance; the transfer still puts it on the nearest span's member, no
    // further out than that member's end. Behind a left cantilever span 1 is
    // member 2.
    const struct {
        double left;  // left cantilever, m
        float code;
        float given;  // distance entered, m
        float kept;   // distance after the preparation, m
        int member;
        double x;     // position on the member, m
    } cases[] = {
        {0, 0.6f, 6.0f, 6.0f, 1, 4.6188},
        {0, 0.6f, 2.0f, 2.0f, 1, 2.3094},
        {0, 1.3f, 6.0f, 4.0f, 1, 4.6188},
        {0, 2.0f, 6.0f, 4.0f, 2, 4.6188},
        {1.0, 0.6f, 6.0f, 6.0f, 2, 4.6188},
    };
    for (const auto& c : cases) {
        Model m = rafter(2, c.left);
        m.in.RoofPitch = 30;
        BuildRafterModel(m);
        gridRow(m, {c.code, 2, 5.0f, 0, c.given, 1, 1, 1});
        PrepareAdditionalLoads(m);
        ASSERT_EQ(m.in.AdditionalLoadCount, 1) << c.code;
        EXPECT_EQ(m.in.AdditionalLoads(1, 5), c.kept) << c.code << " " << c.given;
        DimensionLoadCaseTable(m);
        TransferAdditionalLoads(m);
        ASSERT_EQ(m.loads.LoadItemCount(1), 1) << c.code;
        EXPECT_EQ(m.loads.of(1)[0].member, c.member) << c.code;
        EXPECT_NEAR(m.loads.of(1)[0].x, c.x, 1e-4) << c.code << " " << c.given;
        EXPECT_NEAR(m.loads.of(1)[0].pz, 5.0, 1e-6) << c.code;
    }
}
