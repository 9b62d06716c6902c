// Deflection lines and final deflections against hand calculations:
// w = 5 q L^4 / 384 EI, the cantilever cases q Lc^4 / 8, q Lc^4 / 30,
// 11 q Lc^4 / 120, P Lc^3 / 3, and the two-span beam with M_B = -q L^2 / 8
// (midspan w = q L^4 / 192 EI); kdef and psi to DIN 1052 / DIN 1055-100.
#include "programs/timberbeam/design/deflections.h"
#include "programs/timberbeam/tests/beam_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace timberbeam;
using timberbeam::test::beam;

namespace {

void analyse(Model& m)
{
    DesignSteps steps;
    runBeamAnalysis(m, steps);
    ASSERT_TRUE(m.AnalysisCurrent);
}

// E I = 1100 kN/cm² x 12 x 24³ / 12 cm⁴ = 1520,64 kNm².
constexpr double EI = 1520.64;

} // namespace

TEST(FinalDeflections, SingleSpanPassesAToC)
{
    Model m = beam({4});
    m.BeamLoadGz = 1;
    m.BeamLoadQz = 2;
    analyse(m);
    const auto& r = m.Results;
    const double wG = 5.0 * 1 * 256 / (384 * EI) * 100; // 0,21921 cm
    EXPECT_NEAR(wG, 0.21921, 1e-5);
    EXPECT_NEAR(r.SpanDeflections(250, m.LoadCaseCount, 1), wG, 1e-5);
    EXPECT_NEAR(r.SpanDeflections(250, 1, 1), 2 * wG, 1e-5);
    EXPECT_EQ(r.SpanDeflections(0, m.LoadCaseCount, 1), 0.0f);
    // kdef 0,6, psi2 0,3 (A, B).
    EXPECT_NEAR(r.WQInstMemberMax(3), 2 * wG, 1e-5);                                  // 0,43841
    EXPECT_NEAR(r.WFinMinusWGInstMemberMax(3), (1 + 0.3 * 0.6) * 2 * wG + 0.6 * wG, 1e-5); // 0,64885
    EXPECT_NEAR(r.WFinMemberMax(3), 0.3 * 1.6 * 2 * wG + 1.6 * wG, 1e-5);             // 0,56117
    EXPECT_NEAR(r.ExtWFinSpan, 0.56117, 1e-5);
    EXPECT_EQ(r.ExtWFinCantilever, 0.0);
    EXPECT_NEAR(r.WzFinLine(250, 1, 2), 0.56117, 1e-5);
    EXPECT_NEAR(r.WzFinLine(250, 1, 1), 1.6 * wG, 1e-5);
    EXPECT_NEAR(r.WzFinSpanExtreme(1), 0.56117, 1e-5);
    EXPECT_NEAR(r.WzFinSpanExtremeX(1), 2.0, 1e-9);
    EXPECT_NEAR(r.WzFinAbsMax, 0.56117, 1e-5);
    EXPECT_EQ(r.WyFinAbsMax, 0.0);
}

TEST(FinalDeflections, CreepFactorAndCombinationFactors)
{
    struct Case {
        int serviceClass;
        bool osb, wet;
        int category;
        double kdef, psi0, psi2;
    };
    const Case cases[] = {
        {1, false, false, 1, 0.6, 0.7, 0.3}, {2, false, false, 2, 0.8, 0.7, 0.6},
        {3, false, false, 3, 2.0, 1.0, 0.8}, {2, false, true, 4, 1.8, 0.8, 0.5},
        {1, true, false, 1, 1.5, 0.7, 0.3},  {2, true, false, 1, 2.25, 0.7, 0.3},
    };
    for (const Case& c : cases) {
        Model m = beam({4});
        m.BeamLoadGz = 1;
        m.ServiceClass = std::int16_t(c.serviceClass);
        m.OsbFactors = c.osb;
        m.KdefWetIncrease = c.wet;
        m.ImposedLoadCategory = std::int16_t(c.category);
        analyse(m);
        const auto& r = m.Results;
        EXPECT_NEAR(r.DeformationFactor, c.kdef, 1e-12) << c.serviceClass;
        EXPECT_NEAR(r.Psi0Imposed, c.psi0, 1e-12) << c.category;
        EXPECT_NEAR(r.Psi2Imposed, c.psi2, 1e-12) << c.category;
        // Permanent only: wfin = (1 + kdef) wG.
        const double wG = 5.0 * 256 / (384 * EI) * 100;
        EXPECT_NEAR(r.WFinMemberMax(3), (1 + c.kdef) * wG, 1e-5) << c.serviceClass;
    }
}

TEST(DeflectionLines, CantileverOfARigidSpan)
{
    // Only the cantilever carries load and the span's support moments are
    // held at 0: the span does not rotate, the cantilever acts as fixed.
    struct Case {
        const char* what;
        int side, kind;
        double x, left, right;
        double tip; // E I w at the free end [kNm³]
    };
    const double Lc = 2, q = 3, P = 5;
    const Case cases[] = {
        {"uniform", 1, 2, 0, q, q, q * std::pow(Lc, 4) / 8},
        {"triangle rising to the support", 1, 4, 0, 0, q, q * std::pow(Lc, 4) / 30},
        {"triangle falling to the support", 1, 4, 0, q, 0, 11 * q * std::pow(Lc, 4) / 120},
        {"negative triangle counts once", 1, 4, 0, -q, 0, -11 * q * std::pow(Lc, 4) / 120},
        {"right cantilever: free end is its right value", 2, 4, 0, 0, q, 11 * q * std::pow(Lc, 4) / 120},
        {"point load at the free end", 1, 1, 0, P, 0, P * std::pow(Lc, 3) / 3},
        {"trapezoid q + rising triangle", 1, 4, 0, q, 2 * q, q * std::pow(Lc, 4) / 8 + q * std::pow(Lc, 4) / 30},
    };
    for (const Case& c : cases) {
        Model m = beam({4});
        (c.side == 1 ? m.LeftCantileverLength : m.RightCantileverLength) = Lc;
        m.LoadCaseCount = m.PermanentLoadCase = 8 * 3 + 2;
        auto& r = m.Results;
        r.LoadCases.cases.assign(std::size_t(m.LoadCaseCount), beams::LoadCase{});
        r.LoadCases.at(m.LoadCaseCount).cantileverLoads.push_back(
            beams::CaseLoad{c.side, c.kind, c.x, 0, c.left, c.right});
        r.ActiveLoadCases.redim(common::Bounds{1, m.LoadCaseCount});
        for (int k = 1; k <= m.LoadCaseCount; ++k)
            r.ActiveLoadCases(k) = std::int16_t(k);
        r.SpanMoments.redim(common::Bounds{0, PointCount}, common::Bounds{0, 1}, common::Bounds{1, m.LoadCaseCount});
        ComputeDeflectionLine(m);
        EXPECT_NEAR(r.CantileverDeflections(0, m.LoadCaseCount, c.side), 100 * c.tip / EI, 1e-9) << c.what;
        EXPECT_NEAR(r.CantileverDeflections(PointCount, m.LoadCaseCount, c.side), 0.0, 1e-9) << c.what;
        EXPECT_EQ(r.CantileverDeflections(0, m.LoadCaseCount, 3 - c.side), 0.0) << c.what;
    }
}

TEST(DeflectionLines, SpanLoadsAgainstClosedForms)
{
    // 4 m span, permanent loads. A point load P at midspan: P L³ / 48 EI;
    // the loads in y bend about z (E Iz = 1100 x 24 x 12³ / 12 / 1e4 = 380,16 kNm²).
    Model m = beam({4});
    test::setRows(m, {{1, 1, 6, 0, 0, 0, 2, 0, 1, 1}, {1, 7, 1, 0, 1, 0, 0, 0, 1, 1}});
    analyse(m);
    const auto& r = m.Results;
    EXPECT_NEAR(r.SpanDeflections(250, m.LoadCaseCount, 1),
                100 * 6 * 64.0 / (48 * EI), 1e-5);
    EXPECT_NEAR(r.SpanDeflections(250, m.LoadCaseCount - 1, 1), 100 * 5.0 * 256 / (384 * 380.16), 1e-5);
}

TEST(DeflectionLines, TwoSpansAgainstTheThreeMomentSolution)
{
    // Two equal spans under g: M_B = -g L² / 8, w(x) = g L⁴ / 48 EI
    // (xi - 3 xi³ + 2 xi⁴); at midspan g L⁴ / 192 EI, at 0,4 L 0,0052 g L⁴ / EI.
    Model m = beam({4, 4});
    m.BeamLoadGz = 2;
    analyse(m);
    const auto& r = m.Results;
    const auto w = [](double xi) { return 100 * 2 * 256.0 / (48 * EI) * (xi - 3 * xi * xi * xi + 2 * std::pow(xi, 4)); };
    EXPECT_NEAR(w(0.5), 100 * 2 * 256.0 / (192 * EI), 1e-12);
    for (int i : {100, 200, 250, 400})
        EXPECT_NEAR(r.SpanDeflections(i, m.LoadCaseCount, 1), w(i / 500.0), 1e-5) << i;
    // The second span mirrors the first.
    EXPECT_NEAR(r.SpanDeflections(400, m.LoadCaseCount, 2), w(0.2), 1e-5);
}

TEST(DeflectionLines, CantileverTipWithTheRotationOfItsSpan)
{
    // Left cantilever 1,5 m with g 2 kN/m on it alone, span 4 m: the root
    // moment M = -g Lc² / 2 turns the span end; the turn is the difference
    // quotient of the span's line w = M x (L - x)(2L - x) / 6 EI L over its
    // first L/500, M L / 6 EI (2 - 3/500 + 1/500²), so the tip sinks by
    // g Lc⁴ / 8 EI + g Lc³ L / 12 EI (2 - 3/500 + 1/500²).
    Model m = beam({4});
    m.LeftEndCondition = 2;
    m.LeftCantileverLength = 1.5;
    m.CantileverLoadCount = 1;
    m.CantileverLoadTable.redim(common::Bounds{1, 1}, common::Bounds{1, 10});
    const double row[10] = {1, 2, 2, 0, 0, 0, 0, 1.5, 1, 1};
    for (int c = 1; c <= 10; ++c)
        m.CantileverLoadTable(1, c) = row[c - 1];
    analyse(m);
    const double g = 2, Lc = 1.5, L = 4;
    const double eta = 1.0 / 500;
    const double own = g * std::pow(Lc, 4) / 8, turned = g * std::pow(Lc, 3) * L / 12 * (2 - 3 * eta + eta * eta);
    const auto& r = m.Results;
    EXPECT_NEAR(r.CantileverDeflections(0, m.LoadCaseCount, 1), 100 * (own + turned) / EI, 1e-4 * 100 * (own + turned) / EI);
    // The span rises: at midspan -M L² / 16 EI with M = g Lc² / 2.
    EXPECT_NEAR(r.SpanDeflections(250, m.LoadCaseCount, 1), -100 * g * Lc * Lc / 2 * L * L / 16 / EI, 1e-5);
    // Final deflection of the cantilever: (1 + kdef) w, with its sign.
    EXPECT_NEAR(r.WFinMemberMax(1), 1.6 * r.CantileverDeflections(0, m.LoadCaseCount, 1), 1e-9);
    EXPECT_NEAR(r.WzFinCantileverExtreme(1), 1.6 * r.CantileverDeflections(0, m.LoadCaseCount, 1), 1e-9);
    EXPECT_NEAR(r.WzFinLine(0, 2, 1), r.WzFinCantileverExtreme(1), 1e-12); // line index n + 1
}
