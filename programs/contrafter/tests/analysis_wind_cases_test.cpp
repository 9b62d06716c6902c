#include "programs/contrafter/analysis/load_cases.h"
#include "programs/contrafter/analysis/rafter_model.h"
#include "programs/contrafter/analysis/wind_load_cases.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace contrafter;

namespace {

// Spans of 4 m at 30°, e 50 cm, wind pressure n = n / 10 kN/m² for area n.
Model windRafter(int form, int spans = 2, double left = 0, float right = 0)
{
    Model m;
    setNewPosition(m);
    Position& p = m.in;
    p.RoofForm = Int16(form);
    p.SpanCount = Int16(spans);
    for (int i = 1; i <= spans; ++i)
        p.SpanLength(i) = 4;
    p.CantileverLeft = left;
    p.CantileverRight = right;
    p.RoofPitch = 30;
    p.InfluenceWidth = 50;
    p.UnderwindOn = p.Underwind90On = p.GableUnderwindOn = p.UpperCantileverUnderwind = false;
    p.ConstantWindOn = false;
    m.TotalLength = 4.0 * spans + left + right;
    for (int n = 1; n <= kRafterWindLoadCount; ++n)
        m.loadValues.windLoad(n) = float(n) / 10;
    BuildRafterModel(m);
    DimensionLoadCaseTable(m);
    return m;
}

double sumOf(const std::vector<MemberLoad>& rows, std::size_t from, std::size_t to)
{
    double s = 0;
    for (std::size_t i = from; i < to; ++i)
        s += rows[i].pLocal;
    return s;
}

constexpr double kCos30 = 0.8660254;

} // namespace

// Load case 3: H on the rafter, G - H over the eaves strip of 1 m plan: the
// strip is 1 / cos 30° long along the rafter and carries (0,7 - 0,1) · 0,5
// kN/m of it in twenty forces, the outer two at half weight.
TEST(PitchedWindCases, EavesStripInsideASpanBecomesTwentyForces)
{
    Model m = windRafter(1);
    m.loadValues.WindEdgeAreaEnd = 1.0;
    BuildDuopitchWindLoadCases(m);
    const auto& r = m.loads.of(3);
    ASSERT_EQ(r.size(), 2u + 20u);
    EXPECT_EQ(r[0].direction, 3);
    EXPECT_NEAR(r[0].qnStart, 0.1 * 0.5, 1e-6);
    const double d = 1.0 / kCos30;
    EXPECT_NEAR(sumOf(r, 2, 22), 0.6 * 0.5 * d, 1e-6);
    EXPECT_NEAR(r[2].pLocal, 0.6 * 0.5 * d / 19 / 2, 1e-6);
    EXPECT_NEAR(r[3].pLocal, 0.6 * 0.5 * d / 19, 1e-6);
    EXPECT_NEAR(r[21].x, d, 1e-6);
    EXPECT_EQ(r[21].member, 1);
    EXPECT_EQ(m.FirstAdditionalItem[3], 23);
    // Duopitch: 5, 8 and 13 empty.
    for (int lc : {5, 8, 13}) {
        EXPECT_EQ(m.loads.LoadItemCount(lc), 0);
        EXPECT_EQ(m.FirstAdditionalItem[std::size_t(lc)], 1);
    }
}

TEST(PitchedWindCases, ZoneEndingAtASupportLoadsThatSpanWholeAndTheNextNothing)
{
    Model m = windRafter(1);
    m.loadValues.WindEdgeAreaEnd = 4.0;
    BuildDuopitchWindLoadCases(m);
    const auto& r = m.loads.of(3);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[2].type, 1);
    EXPECT_EQ(r[2].member, 1);
    EXPECT_NEAR(r[2].qnStart, 0.6 * 0.5, 1e-6);
}

// Lee cases reach the upper cantilever; the windward zone never does.
TEST(PitchedWindCases, OnlyTheLeeZoneReachesIntoTheUpperCantilever)
{
    Model m = windRafter(1, 2, 0, 1.0f);
    m.loadValues.WindEdgeAreaEnd = 8.5;
    m.loadValues.WindInnerAreaLength = 8.5;
    BuildDuopitchWindLoadCases(m);
    // 3: three base rows, the two spans whole, nothing on the cantilever.
    EXPECT_EQ(m.loads.LoadItemCount(3), 5);
    // 7: three base rows, two spans, twenty forces over 0,5 m of the cantilever.
    const auto& lee = m.loads.of(7);
    ASSERT_EQ(lee.size(), 25u);
    EXPECT_EQ(lee[5].member, 3);
    EXPECT_NEAR(sumOf(lee, 5, 25), (1.3 - 1.5) * 0.5 * 0.5 / kCos30, 1e-6);
}

TEST(PitchedWindCases, UnderwindRowsAndTheEmptyCasesOfEachRoofForm)
{
    Model m = windRafter(1, 1, 0.8, 0.6f);
    m.in.UnderwindOn = m.in.Underwind90On = m.in.GableUnderwindOn = m.in.UpperCantileverUnderwind = true;
    m.loadValues.WindGableAreaEnd = 10;
    BuildDuopitchWindLoadCases(m);
    // 6: base on 3 members, gable underwind behind span and right cantilever,
    // eaves -W(25), the zone on every member up to the end (10 > 6), upper W(25).
    const auto& c6 = m.loads.of(6);
    ASSERT_EQ(c6.size(), 3u + 2u + 1u + 2u + 1u);
    EXPECT_EQ(c6[1].member, 2);
    EXPECT_NEAR(c6[2].qnStart, 2.5 * 0.5, 1e-6);
    EXPECT_NEAR(c6[5].qnStart, -2.5 * 0.5, 1e-6);
    EXPECT_EQ(c6[5].member, 1);
    EXPECT_NEAR(c6.back().qnStart, 2.5 * 0.5, 1e-6);
    EXPECT_EQ(c6.back().member, 3);

    Model h = windRafter(2);
    BuildHippedWindLoadCases(h);
    EXPECT_EQ(h.loads.LoadItemCount(6), 0);
    EXPECT_NEAR(h.loads.of(4)[0].qnStart, 1.8 * 0.5, 1e-6);
    EXPECT_NEAR(h.loads.of(7)[0].qnStart, 2.6 * 0.5, 1e-6);

    Model p = windRafter(3);
    BuildMonopitchWindLoadCases(p);
    EXPECT_EQ(p.loads.LoadItemCount(7), 0);
    EXPECT_EQ(p.loads.LoadItemCount(14), 0);
    EXPECT_NEAR(p.loads.of(5)[0].qnStart, 1.0 * 0.5, 1e-6);
}

// The eaves rows come only with their switch on: any number but 0 is on, a
// text that is no number is off. Over the 0,8 m left cantilever, e 0,5 m:
// case 3 carries W(1) · e = 0,05 and the underwind W(3) · e = 0,15 kN/m,
// case 4 carries W(11) · e = 0,55 and the underwind -W(25) · e = -1,25 kN/m.
TEST(PitchedWindCases, EavesUnderwindRowsOnlyWhileTheirSwitchIsOn)
{
    const struct {
        const char* what;
        common::Cell value;
        bool on;
    } cases[] = {
        {"True", common::Cell(true), true},
        {"2", common::Cell(2), true},
        {"\"1\"", common::Cell(QStringLiteral("1")), true},
        {"False", common::Cell(false), false},
        {"empty", common::Cell(), false},
        {"ja", common::Cell(QStringLiteral("ja")), false},
        {"\"#TRUE#\"", common::Cell(QStringLiteral("#TRUE#")), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = windRafter(1, 1, 0.8, 0);
        m.in.UnderwindOn = c.value;
        m.in.Underwind90On = c.value;
        BuildDuopitchWindLoadCases(m);
        auto onCantilever = [&](int lc) {
            double s = 0;
            for (const MemberLoad& r : m.loads.of(lc))
                if (r.member == 1)
                    s += r.qnStart;
            return s;
        };
        EXPECT_NEAR(onCantilever(3), 0.05 + (c.on ? 0.15 : 0.0), 1e-6);
        EXPECT_NEAR(onCantilever(4), 0.55 + (c.on ? -1.25 : 0.0), 1e-6);
    }
}

TEST(FlatRoofWindCases, ReplaceThePitchedCasesAndCarryEdgeHAndIAreas)
{
    Model m = windRafter(1, 1, 0.8, 0);
    m.in.RoofPitch = 0;
    BuildRafterModel(m);
    m.FlatRoof = true;
    m.in.GableUnderwindOn = true;
    m.in.Underwind90On = true;
    m.loadValues.WindEdgeAreaEnd = 0.5;
    m.loadValues.WindMiddleAreaLength = 2.0;
    BuildDuopitchWindLoadCases(m);
    BuildFlatRoofWindLoadCases(m);
    for (int lc : {4, 5, 7, 14}) {
        EXPECT_EQ(m.loads.LoadItemCount(lc), 0) << lc;
        EXPECT_EQ(m.FirstAdditionalItem[std::size_t(lc)], 1);
    }
    // 3: I (+) on both members; H - I up to 2,5 m: cantilever whole, span
    // 1,7 m as a strip; edge G - H inside the cantilever as a strip.
    const auto& c3 = m.loads.of(3);
    ASSERT_EQ(c3.size(), 2u + 1u + 20u + 20u);
    EXPECT_NEAR(c3[0].qnStart, 2.1 * 0.5, 1e-6);
    EXPECT_NEAR(c3[2].qnStart, (0.1 - 2.1) * 0.5, 1e-6);
    EXPECT_NEAR(sumOf(c3, 3, 23), (0.1 - 2.1) * 0.5 * 1.7, 1e-6);
    EXPECT_EQ(c3[23].member, 1);
    EXPECT_NEAR(sumOf(c3, 23, 43), (0.7 - 0.1) * 0.5 * 0.5, 1e-6);
    // 6: the cantilever carries W(24), W(25) and -W(25).
    const auto& c6 = m.loads.of(6);
    EXPECT_NEAR(c6[0].qnStart, 2.4 * 0.5, 1e-6);
    EXPECT_NEAR(c6[1].qnStart, 2.5 * 0.5, 1e-6);
    EXPECT_EQ(c6[4].member, 1);
    EXPECT_NEAR(c6[4].qnStart, -2.5 * 0.5, 1e-6);
}
