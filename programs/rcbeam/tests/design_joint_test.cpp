#include "programs/rcbeam/design/bending.h"
#include "programs/rcbeam/design/design_sequence.h"
#include "programs/rcbeam/design/joint.h"
#include "programs/rcbeam/design/shear.h"
#include "programs/rcbeam/tests/design_fixture.h"

#include <gtest/gtest.h>

using namespace rcbeam;
using rcbeam::test::analyse;
using rcbeam::test::beam;

namespace {

// A 6 m T-beam 30/60 with a flange 100/15 under g, C20/25.
Model tBeam(std::vector<double> spans, double g)
{
    Model m = beam(spans, g);
    for (int i = 1; i <= m.SpanCount; ++i) {
        m.SpanSections(i, 3) = 100;
        m.SpanSections(i, 4) = 15;
    }
    computeSectionValues(m);
    m.HasTSection = true;
    return m;
}

} // namespace

// Rough joint (mu 0.7, cj 0.4, nu 0.5), bF 20 cm, C20/25: vRdj,ct = 10 * 0.4 *
// 1.5 / 1.8 * 20 = 66.67 kN/m, vRdj,max = 10 * 0.5 * 0.5 * 0.85 * 20 / 1.5 * 20 =
// 566.67 kN/m; z = 0.48 m; the face of the end support at 0.084 m, the
// design section at 0.636 m. Support 2 has them at 5.928 and 5.376 m (the
// first points at or beyond 5.92 and 5.37 m), 0.675 kN/m more, so that
// support 1 takes support 2's values (less than 0.9 kN/m apart).
TEST(CompositeJoint, BeamShearFlowAndSteel)
{
    Model m = tBeam({6}, 20);
    AnalysisState s = analyse(m);
    DesignResults d;
    DesignJointShearBeam(m, s.run.results, s.run.envelopes, d);
    ASSERT_TRUE(d.JointCheckApplies);
    EXPECT_NEAR(d.JointCapacityConcrete(1, 2), 10 * 0.4 * 1.5 / 1.8 * 20, 1e-9);
    EXPECT_NEAR(d.JointCapacityStrut(1, 2), 10 * 0.5 * 0.5 * 0.85 * 20 / 1.5 * 20, 1e-9);
    EXPECT_NEAR(d.JointShearFlowAtFace(1, 2), 27 * (5.928 - 3) / 0.48, 1e-9);
    const double design = 27 * (5.376 - 3) / 0.48;
    EXPECT_NEAR(d.JointShearFlowDesign(1, 2), design, 1e-9);
    EXPECT_NEAR(d.JointSteelAtSupports(1, 2), 10 * (design - 10 * 0.4 * 1.5 / 1.8 * 20) / (0.7 * 435), 1e-9);
    EXPECT_TRUE(d.JointSteelRequired);
    EXPECT_FALSE(d.JointStrutCapacityExceeded);
    EXPECT_NEAR(d.JointSteelMaxX(1), 6.0, 1e-12); // the later of equal maxima

    // Without a flange the beam check has nothing to do.
    Model r = beam({6}, 20);
    AnalysisState rs = analyse(r);
    DesignJointShearBeam(r, rs.run.results, rs.run.envelopes, d);
    EXPECT_FALSE(d.JointCheckApplies);
    EXPECT_FALSE(d.JointSteelRequired);
}

// The end supports of one span, made unequal by a point load G at 2,5 m
// (design 1,35 G). With 1,35 * 20 = 27 kN/m: A = 81 + 1,35 G * 3,5 / 6,
// B = 81 + 1,35 G * 2,5 / 6. Supports 24 cm: the face at 24 / 300 = 0,08 m and
// the design section at 0,08 + 0,55 = 0,63 m, each taken at the first of the
// points every 0,012 m at or beyond it: 0,084 and 0,636 m from support 1,
// 5,928 and 5,376 m (0,072 and 0,624 m from support 2); z = 0,48 m. G 0,5:
// 0,44 kN/m and 0,015 cm²/m apart, support 1 takes support 2's values; G 5:
// 1,67 kN/m and 0,055 cm²/m apart, each keeps its own.
TEST(CompositeJoint, FirstSupportTakesTheLastOnesValuesWhenClose)
{
    for (const double g : {0.5, 5.0}) {
        Model m = tBeam({6}, 20);
        rcbeam::test::addLoad(m, 1, 1, g, 0, 2.5);
        AnalysisState s = analyse(m);
        DesignResults d;
        DesignJointShearBeam(m, s.run.results, s.run.envelopes, d);
        ASSERT_TRUE(d.JointCheckApplies);
        const double A = 81 + 1.35 * g * 3.5 / 6, B = 81 + 1.35 * g * 2.5 / 6;
        const double faceA = (A - 27 * 0.084) / 0.48, faceB = (B - 27 * 0.072) / 0.48;
        const double designA = (A - 27 * 0.636) / 0.48, designB = (B - 27 * 0.624) / 0.48;
        const double ct = 10 * 0.4 * 1.5 / 1.8 * 20, ks = 0.7 * 435;
        const bool close = g < 1;
        EXPECT_NEAR(d.JointShearFlowAtFace(1, 2), close ? faceB : faceA, 1e-9) << g;
        EXPECT_NEAR(d.JointShearFlowAtFace(2, 1), faceB, 1e-9) << g;
        EXPECT_NEAR(d.JointShearFlowDesign(1, 2), close ? designB : designA, 1e-9) << g;
        EXPECT_NEAR(d.JointShearFlowDesign(2, 1), designB, 1e-9) << g;
        EXPECT_NEAR(d.JointSteelAtSupports(1, 2), 10 * ((close ? designB : designA) - ct) / ks, 1e-9) << g;
        EXPECT_NEAR(d.JointSteelAtSupports(2, 1), 10 * (designB - ct) / ks, 1e-9) << g;
    }
}

TEST(CompositeJoint, VerySmoothJointFailsItsStruts)
{
    Model m = tBeam({6}, 20);
    m.JointRoughness = 1;
    AnalysisState s = analyse(m);
    DesignResults d;
    DesignJointShearBeam(m, s.run.results, s.run.envelopes, d);
    EXPECT_TRUE(d.JointStrutCapacityExceeded);
    EXPECT_EQ(d.JointCheckAborted, 0);

    Model p = beam({6}, 20, 0, 100, 20);
    p.SectionType = 2;
    p.JointRoughness = 1;
    p.CheckJoint = -1;
    AnalysisState ps;
    DesignOutcome o = RunDesignSequence(p, ps, d, DesignCommand::Choice);
    EXPECT_EQ(d.JointCheckAborted, 1);
    EXPECT_EQ(d.JointAbortMember, 1);
    ASSERT_FALSE(o.messages.empty());
    EXPECT_EQ(o.messages.back().text,
              QStringLiteral("Tragfähigkeit der Betondruckstreben bei Verbundfuge überschritten(vRdj,max) in Feld 1 "
                             "überschritten! "));
    EXPECT_FALSE(o.proceed);
}

// Four parts of a 6 m span: the first runs from 0 to 1.5 m, where
// M = 1.35 * 10 * 1.5 * 4.5 / 2.
TEST(FlangeShear, SubSections)
{
    Model m = tBeam({6}, 10);
    AnalysisState s = analyse(m);
    DesignResults d;
    DesignFlangeShear(m, s.run.results, s.run.envelopes, d);
    ASSERT_EQ(d.SpanFlangeShearChecked(1), -1);
    const auto& t = d.FlangeShearTable;
    EXPECT_NEAR(t(1, 1, 3), 1.5, 1e-12);
    EXPECT_NEAR(t(1, 4, 2), 4.5, 1e-12);
    EXPECT_NEAR(t(1, 1, 5), 13.5 * 1.5 * 4.5 / 2, 1e-9);
    const double beff = t(1, 1, 7) / 100, ba = (beff - 0.3) / 2, dF = 13.5 * 1.5 * 4.5 / 2 / 0.495 * ba / beff;
    EXPECT_NEAR(t(1, 1, 8), dF, 1e-9);
    EXPECT_NEAR(t(1, 1, 9), 1000 * 0.492 * 0.75 * 0.85 * 20 / 1.5 * 0.15 * 1.5, 1e-9);
    EXPECT_NEAR(t(1, 1, 10), 10 * dF / (1.2 * 435 * 1.5), 1e-9);

    // Two spans in five parts: the last part of span 1 (4.8 to 6 m) is hogging at both ends.
    Model two = tBeam({6, 6}, 10);
    two.FlangeShearSectionCount = 5;
    AnalysisState ts = analyse(two);
    DesignFlangeShear(two, ts.run.results, ts.run.envelopes, d);
    EXPECT_EQ(d.FlangeShearTable(1, 5, 10), NoFlangeCompression);
    EXPECT_EQ(d.FlangeShearTable(1, 5, 8), 0);
    EXPECT_NE(d.FlangeShearTable(1, 4, 10), NoFlangeCompression);

    // More parts than the dialog's 20 divide the span as given: 25 parts of
    // 6 m are 0.24 m long, the first ends where M = 13.5 * 0.24 * 5.76 / 2.
    Model many = tBeam({6}, 10);
    many.FlangeShearSectionCount = 25;
    AnalysisState ms = analyse(many);
    DesignFlangeShear(many, ms.run.results, ms.run.envelopes, d);
    ASSERT_TRUE(d.FlangeShearTable.inRange(1, 25, 10));
    EXPECT_NEAR(d.FlangeShearTable(1, 1, 3), 0.24, 1e-12);
    EXPECT_NEAR(d.FlangeShearTable(1, 1, 6), 0.24, 1e-12);
    EXPECT_NEAR(d.FlangeShearTable(1, 1, 5), 9.3312, 1e-9);
    EXPECT_NEAR(d.FlangeShearTable(1, 25, 3), 6.0, 1e-12);
}
