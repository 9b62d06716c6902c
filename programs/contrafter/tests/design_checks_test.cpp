#include "programs/contrafter/design/deflection_checks.h"
#include "programs/contrafter/design/support_forces.h"
#include "programs/contrafter/tests/design_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace contrafter;

namespace {

// A span of 4 m with a left cantilever of 1,5 m at 30°.
Model withCantilever()
{
    Model m = test::rafter({4}, 30);
    m.in.CantileverLeft = 1.5;
    BuildRafterModel(m);
    DimensionResultArrays(m);
    return m;
}

} // namespace

TEST(ContrafterDeflections, CreepFactorByServiceClass)
{
    const struct {
        int serviceClass;
        bool wet;
        float kdef;
    } cases[] = {{1, false, 0.6f}, {2, false, 0.8f}, {3, false, 2.0f}, {3, true, 3.0f}, {1, true, 1.6f}};
    for (const auto& c : cases) {
        Model m = test::rafter({4});
        m.in.ServiceClass = Int16(c.serviceClass);
        m.in.KdefWetIncrease = c.wet;
        CheckDeflections(m);
        EXPECT_FLOAT_EQ(m.design.Kdef, c.kdef) << c.serviceClass << c.wet;
    }
}

// 1,5 m / cos 30° / 200 = 0,866 cm, doubled 1,732 cm for the cantilever.
TEST(ContrafterDeflections, CantileverLimitDoubledAndSignRule)
{
    EXPECT_NEAR(2 * allowedDeflection(1.5, 30, 2), 1.732, 5e-4);
    EXPECT_EQ(allowedDeflection(1.5, 30, 0), 0);

    const struct {
        double w;
        bool positiveOnly;
        double eta;
    } cases[] = {
        // wfin = 1,6 · 0,5 = 0,8 cm against 1,732 cm: 0,4619 cut to 0,46.
        {0.5, true, 0.46},
        {-0.5, true, 0.0},
        {-0.5, false, 0.46},
    };
    for (const auto& c : cases) {
        Model m = withCantilever();
        m.in.CantileverPositiveOnly = c.positiveOnly;
        m.results.RoofNormalDeflection(1, 0, 1) = float(c.w);
        CheckDeflections(m);
        EXPECT_NEAR(m.design.CantileverDeflFin, 1.6 * c.w, 1e-6) << c.w;
        EXPECT_DOUBLE_EQ(m.design.CantileverEtaFin, c.eta) << c.w << c.positiveOnly;
        EXPECT_DOUBLE_EQ(m.design.SpanDeflFin, 0);
    }
}

// A negative E0,mean turns every deflection over with its magnitude: the
// check stands, except where a cantilever's sign decides. The dead load
// turned up to -0,5 cm at the tip: 1,6 · 0,5 = 0,8 on 1,732 cm, 0,46.
TEST(ContrafterDeflections, ANegativeModulusLeavesOnlyTheCantileverSignTestUnmade)
{
    const struct {
        double e0Mean, w;
        bool positiveOnly, possible;
        double eta;
    } cases[] = {
        {-11000, -0.5, true, false, 0.0},
        {-11000, -0.5, false, true, 0.46},
        {-11000, 0.0, true, true, 0.0},
        {11000, -0.5, true, true, 0.0},
    };
    for (const auto& c : cases) {
        Model m = withCantilever();
        m.in.E0Mean = c.e0Mean;
        m.in.CantileverPositiveOnly = c.positiveOnly;
        m.results.RoofNormalDeflection(1, 0, 1) = float(c.w);
        CheckDeflections(m);
        EXPECT_EQ(m.design.DeflectionCheckPossible, c.possible) << c.e0Mean << " " << c.w << " " << c.positiveOnly;
        EXPECT_EQ(m.design.DeflectionModulusMissing, !c.possible) << c.e0Mean << " " << c.w;
        EXPECT_DOUBLE_EQ(m.design.CantileverEtaFin, c.eta) << c.e0Mean << " " << c.w << " " << c.positiveOnly;
    }
    // A span alone: its magnitude is checked as it stands, l/300 = 1,333 cm.
    Model m = test::rafter({4});
    m.in.E0Mean = -11000;
    m.results.RoofNormalDeflection(1, 150, 2) = -1.0f;
    CheckDeflections(m);
    EXPECT_TRUE(m.design.DeflectionCheckPossible);
    EXPECT_DOUBLE_EQ(m.design.SpanEtaQInst, 0.75);
}

// A negative count, width or height turns EI over as a negative E0,mean
// does: b -10, h 24, n 1 gives A = -240 cm² and I = -10 · 24³ / 12 =
// -11520 cm⁴, so every deflection, w ~ 1/EI, keeps its size and turns its
// sign, while the forces stay. Two negatives turn it back. The dead load
// at the tip is -0,5 cm: 1,6 · 0,5 = 0,8 on 1,732 cm, 0,46.
TEST(ContrafterDeflections, ATurnedSectionLeavesOnlyTheCantileverSignTestUnmade)
{
    const struct {
        double n, b, h, e0Mean, w;
        bool positiveOnly;
        const char* unmade; // null: the check is made
        double eta;
    } cases[] = {
        {1, -10, 24, 11000, -0.5, true, "b <= 0", 0.0},
        {1, -10, 24, 11000, -0.5, false, nullptr, 0.46},
        {1, -10, 24, 11000, 0.0, true, nullptr, 0.0},
        {1, 10, -24, 11000, -0.5, true, "h <= 0", 0.0},
        {1, 10, -24, 11000, -0.5, false, nullptr, 0.46},
        {-1, 10, 24, 11000, -0.5, true, "Anzahl <= 0", 0.0},
        {-1, 10, 24, 11000, 0.5, false, nullptr, 0.46},
        // EI positive again: the sign rule holds as it stands.
        {-1, -10, 24, 11000, -0.5, true, nullptr, 0.0},
        {1, -10, 24, -11000, -0.5, true, nullptr, 0.0},
        {1, -10, 24, -11000, 0.5, true, nullptr, 0.46},
        // No section at all: nothing to check.
        {0, 10, 24, 11000, 0.0, false, "Anzahl <= 0", 0.0},
        {1, 0, 24, 11000, 0.0, false, "b <= 0", 0.0},
        {1, 10, 0, 11000, 0.0, false, "h <= 0", 0.0},
    };
    for (const auto& c : cases) {
        Model m = withCantilever();
        m.in.SectionCount = c.n;
        m.in.SectionWidth = float(c.b);
        m.in.SectionHeight = float(c.h);
        m.in.E0Mean = c.e0Mean;
        m.in.CantileverPositiveOnly = c.positiveOnly;
        m.results.RoofNormalDeflection(1, 0, 1) = float(c.w);
        CheckDeflections(m);
        const std::string what = std::to_string(c.n) + " " + std::to_string(c.b) + " " + std::to_string(c.h) + " "
            + std::to_string(c.e0Mean) + " " + std::to_string(c.w) + " " + std::to_string(c.positiveOnly);
        EXPECT_EQ(m.design.DeflectionCheckPossible, c.unmade == nullptr) << what;
        EXPECT_EQ(m.design.DeflectionNotPossible, c.unmade ? QString::fromUtf8(c.unmade) : QString()) << what;
        EXPECT_FALSE(m.design.DeflectionModulusMissing) << what;
        EXPECT_DOUBLE_EQ(m.design.CantileverEtaFin, c.eta) << what;
        EXPECT_NEAR(m.design.CantileverDeflFin, 1.6 * c.w, 1e-6) << what;
    }
    // A span alone: its magnitude is checked as it stands, l/300 = 1,333 cm.
    Model m = test::rafter({4});
    m.in.SectionWidth = -10;
    m.results.RoofNormalDeflection(1, 150, 2) = -1.0f;
    CheckDeflections(m);
    EXPECT_TRUE(m.design.DeflectionCheckPossible);
    EXPECT_DOUBLE_EQ(m.design.SpanEtaQInst, 0.75);
}

// Snow of 1,0 cm: ψ2,s is 0 up to 1000 m and 0,2 above, so wfin is
// 0 or 1,6 · 0,2 = 0,32 cm; wQ,inst is the snow itself either way.
TEST(ContrafterDeflections, SnowFactorsChangeAbove1000m)
{
    for (int altitude : {1000, 1001}) {
        Model m = test::rafter({4});
        m.in.SiteAltitude = Int16(altitude);
        m.results.RoofNormalDeflection(1, 150, 2) = 1.0f;
        CheckDeflections(m);
        EXPECT_NEAR(m.design.SpanDeflFin, altitude > 1000 ? 0.32 : 0.0, 1e-6) << altitude;
        EXPECT_NEAR(m.design.SpanDeflQInst, 1.0, 1e-6);
        // l/300 = 1,333 cm: 0,75.
        EXPECT_DOUBLE_EQ(m.design.SpanEtaQInst, 0.75);
    }
}

TEST(ContrafterDeflections, EqualSpansOfOppositeSignReportTheLater)
{
    Model m = test::rafter({4, 4});
    m.results.RoofNormalDeflection(1, 150, 9) = 0.4f;
    m.results.RoofNormalDeflection(2, 150, 9) = -0.4f;
    CheckDeflections(m);
    EXPECT_NEAR(m.design.SpanDeflQInst, -0.4, 1e-6);
    EXPECT_DOUBLE_EQ(m.design.CantileverDeflQInst, 0);
}

TEST(ContrafterSupportForces, TablesPerRafterAndPerMetre)
{
    Model m = withCantilever();
    m.in.InfluenceWidth = 62.5;
    // Nodes: 1 the cantilever tip, 2 and 3 the supports.
    m.results.SupportReactions(2, 1, 1) = -2.0f;
    m.results.SupportReactions(2, 2, 1) = 1.0f;
    m.results.SupportReactions(3, 2, 9) = -0.5f;
    m.results.SupportReactions(1, 2, 1) = 9.0f;
    CollectSupportForces(m);
    const DesignResults& d = m.design;
    EXPECT_FLOAT_EQ(d.SupportForces(2, 1, 1), 2.0f);
    EXPECT_FLOAT_EQ(m.results.SupportReactions(2, 1, 1), 2.0f);
    EXPECT_FLOAT_EQ(d.SupportForcesPerMetre(2, 1, 2), 1.6f);
    // q is row 11 and keeps its sign.
    EXPECT_FLOAT_EQ(d.SupportForces(3, 11, 2), -0.5f);
    EXPECT_FLOAT_EQ(d.SupportForces(1, 1, 2), 0.0f);
    EXPECT_EQ(supportForceLoadCase(4), 8);
    EXPECT_EQ(supportForceLoadCase(9), 4);
}
