#include "programs/contrafter/analysis/calculation.h"
#include "programs/contrafter/design/design_stages.h"
#include "programs/contrafter/tests/design_support.h"

#include "platform/core/context.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace contrafter;

// Two spans of 4 m under roofing 1,0 kN/m² (e 1 m), C24 8/20, SC 1. By hand:
// M_B = -qL²/8 = -2,0 and max M_F = 9/128 qL² = 1,125 kNm; with 1,35 and
// kmod 0,6: fm,d = 24·0,6/1,3 = 11,077, W = 533,33 cm³,
// σ = 2700/533,33 = 5,06 → 0,457; 1518,75/533,33 = 2,85 → 0,257;
// w = qL⁴/(185 EI) = 0,236 cm, wfin = 1,6·0,236 = 0,378 cm against l/200 = 2,0.
TEST(ContrafterDesignRun, TwoSpansUnderRoofingShowTheirResultLines)
{
    Model m = test::rafter({4, 4});
    BuildLoadCases(m);
    for (int lc = 1; lc <= kLoadCaseCount; ++lc)
        PrepareBarLoadComponents(m, lc);
    DesignStages stages;
    ASSERT_EQ(runCalculation(m, stages), RunEnd::Calculated);
    const DesignResults& d = m.design;
    EXPECT_NEAR(std::abs(d.GoverningSupportMoment), 2.70, 1e-4);
    EXPECT_NEAR(d.GoverningFieldMoment, 1.35 * 9.0 / 128 * 16, 2e-3);
    EXPECT_DOUBLE_EQ(d.EtaSupport, 0.45);
    EXPECT_DOUBLE_EQ(d.EtaBending, 0.25);
    EXPECT_NEAR(d.SpanDeflFin, 1.6 * 0.236, 1e-3);
    EXPECT_DOUBLE_EQ(d.EtaDeflection, 0.18);
    EXPECT_FLOAT_EQ(d.Kdef, 0.6f);

    const ResultLabels l = resultLabels(m);
    EXPECT_EQ(l[1].text, QStringLiteral("Md + Nd Stütze :  eta = 0,45 < 1,00    LFK=g    |max.Sigma,d| = 5,06 N/mm²"));
    EXPECT_EQ(l[4].text, QStringLiteral("Md + Nd Feld   :  eta = 0,25 < 1,00    LFK=g    |max.Sigma,d| = 2,85 N/mm²"));
    EXPECT_EQ(l[3].text, QStringLiteral("Durchbiegung :  max.eta = 0,18 < 1,00"));
    EXPECT_EQ(l[5].text, QStringLiteral("ext.w,fin Feld = 0,38 cm (quasi-ständig)"));
    EXPECT_TRUE(l[0].text.endsWith(QStringLiteral("2,70 / 0,00 (Stütze) --> Grundkombination"))) << l[0].text.toStdString();
    EXPECT_EQ(l[2].text, QStringLiteral("Md,F / Nd,F = 1,52 / 0,00 (Feld) --> Grundkombination"));
}

// The same rafter with a deflection limit outside l/100 … l/500 (a value
// read from a file): no allowed deflection, so the check is not made; with
// l/200 again it is 0,378 / 2,0 = 0,18 as above.
TEST(ContrafterDesignRun, DeflectionWithoutALimitIsSaidToBeImpossible)
{
    Model m = test::rafter({4, 4});
    BuildLoadCases(m);
    for (int lc = 1; lc <= kLoadCaseCount; ++lc)
        PrepareBarLoadComponents(m, lc);
    DesignStages stages;
    for (Int16* limit : {&m.in.DeflLimitQInst, &m.in.DeflLimitNetFin, &m.in.DeflLimitFin}) {
        for (Int16 outside : {Int16(0), Int16(6)}) {
            const Int16 kept = *limit;
            *limit = outside;
            ASSERT_EQ(runCalculation(m, stages), RunEnd::Calculated);
            const ResultLabels l = resultLabels(m);
            EXPECT_EQ(l[3].text, QStringLiteral("Durchbiegung :  kein Nachweis möglich!")) << outside;
            EXPECT_EQ(l[3].colour, LabelColour::DarkRed);
            EXPECT_FALSE(m.design.DeflectionCheckPossible);
            *limit = kept;
        }
    }
    ASSERT_EQ(runCalculation(m, stages), RunEnd::Calculated);
    EXPECT_TRUE(m.design.DeflectionCheckPossible);
    EXPECT_EQ(resultLabels(m)[3].text, QStringLiteral("Durchbiegung :  max.eta = 0,18 < 1,00"));
}

TEST(ContrafterDesignRun, BearingThatCannotBeFormedIsSaidSo)
{
    // Claw depth 0: no seat on the purlin.
    Model m = test::rafter({4, 4}, 30);
    m.in.BearingCheckOn = true;
    BuildLoadCases(m);
    for (int lc = 1; lc <= kLoadCaseCount; ++lc)
        PrepareBarLoadComponents(m, lc);
    DesignStages stages;
    ASSERT_EQ(runCalculation(m, stages), RunEnd::Calculated);
    ResultLabels l = resultLabels(m);
    EXPECT_EQ(l[8].text, QStringLiteral("Auflagerpressung :  kein Nachweis möglich!"));
    EXPECT_EQ(l[8].colour, LabelColour::DarkRed);

    // With a claw of 3 cm the check runs: 10·Fd / (8 · min(3 / sin 30°, B)).
    m.in.ClawDepth = 3;
    m.in.PurlinWidth = 10;
    ASSERT_EQ(runCalculation(m, stages), RunEnd::Calculated);
    l = resultLabels(m);
    EXPECT_TRUE(l[8].text.startsWith(QStringLiteral("Auflagerpressung :  max.eta = "))) << l[8].text.toStdString();
    EXPECT_NEAR(m.design.BearingLength, 6.0, 1e-5);
    EXPECT_NEAR(m.design.BearingForce, 1.35 * 5.0, 1e-3);
}

TEST(ContrafterDesignRun, FireLineShowsTheResidualSectionOrItsLoss)
{
    const struct {
        int fireClass;
        const char* line;
    } cases[] = {
        // C24 10/24 in F30, g alone: field 1125 / 276,65 / 30 = 0,136; at
        // the inner support (no claw) W = 3,8 · 24² / 6 = 364,8 cm³,
        // 2000 / 364,8 / 30 = 0,183; shear 15 · 2,5 / 91,2 / 2,5 = 0,164.
        {1, "Brandbemessung :  max.eta = 0,18 < 1,00"},
        {3, "Brandbemessung nicht möglich, Sparren brennt komplett ab!"},
    };
    for (const auto& c : cases) {
        Model m = test::rafter({4, 4});
        m.in.SectionWidth = 10;
        m.in.SectionHeight = 24;
        m.in.FireDesignOn = true;
        m.in.FireResistanceClass = Int16(c.fireClass);
        BuildLoadCases(m);
        for (int lc = 1; lc <= kLoadCaseCount; ++lc)
            PrepareBarLoadComponents(m, lc);
        DesignStages stages;
        ASSERT_EQ(runCalculation(m, stages), RunEnd::Calculated);
        const ResultLabels l = resultLabels(m);
        EXPECT_EQ(l[7].text, QString::fromUtf8(c.line)) << c.fireClass;
        if (c.fireClass == 1) {
            EXPECT_NEAR(m.design.FireFieldMoment, 9.0 / 128 * 16, 2e-3);
            EXPECT_NEAR(m.design.FireSupportMoment, -2.0, 1e-4);
            EXPECT_DOUBLE_EQ(m.design.EtaFireField, 0.13);
            EXPECT_FLOAT_EQ(m.design.EtaFireShear, 0.16f);
        }
    }
}


// The field value is an extreme of the field itself, sagging or uplift; next
// to a support the moment line is the run of the support moment.
TEST(ContrafterDesignRun, FieldMomentFromTheInteriorPoints)
{
    // Three spans of 3,5 m at 22°, 10/20, roofing 1,0 kN/m per plan metre:
    // M_B = M_C = -0,1 qL² = -1,225; the end spans peak at 0,4 L with
    // 0,08 qL² = 0,980, where the shear and with it Nd vanish; the middle span
    // peaks at 0,025 qL² = 0,306. With 1,35: Md,F = 1,323, W = 666,67 cm³,
    // 132,3 / 666,67 = 1,98 N/mm², 1,98 / (24 · 0,6 / 1,3) = 0,179. The
    // middle span's line next to B, -1,225 + 1,75 · 0,0117 = -1,205 (-1,63
    // with 1,35), runs into the support moment and is no uplift trough.
    Model m = test::rafter({3.5, 3.5, 3.5}, 22);
    m.in.SectionWidth = 10;
    BuildLoadCases(m);
    for (int lc = 1; lc <= kLoadCaseCount; ++lc)
        PrepareBarLoadComponents(m, lc);
    DesignStages stages;
    ASSERT_EQ(runCalculation(m, stages), RunEnd::Calculated);
    const DesignResults& d = m.design;
    EXPECT_NEAR(d.GoverningFieldMoment, 1.35 * 0.08 * 3.5 * 3.5, 1e-3);
    EXPECT_NEAR(d.GoverningFieldNormalForce, 0, 1e-3);
    EXPECT_EQ(d.GoverningFieldCombination, 1);
    EXPECT_NEAR(d.GoverningSupportMoment, -1.35 * 0.1 * 3.5 * 3.5, 1e-3);
    EXPECT_DOUBLE_EQ(d.EtaBending, 0.17);
    ResultLabels l = resultLabels(m);
    EXPECT_EQ(l[2].text, QStringLiteral("Md,F / Nd,F = 1,32 / 0,00 (Feld) --> Grundkombination"));
    EXPECT_EQ(l[4].text, QStringLiteral("Md + Nd Feld   :  eta = 0,17 < 1,00    LFK=g    |max.Sigma,d| = 1,98 N/mm²"));

    // Three spans of 3 / 4 / 2,5 m, flat, 8/20, g 0,3 and wind suction
    // -1,0 kN/m throughout; 1,00 g + 1,50 w = -1,2 kN/m governs (kmod 0,9).
    // Three moments: 14 M_B + 4 M_C = 1,2 · 91 / 4 = 27,3 and
    // 4 M_B + 13 M_C = 1,2 · 79,625 / 4 = 23,8875 give M_B = 1,5623,
    // M_C = 1,3568. The middle span: V_B = (M_C - M_B) / 4 - 2,4 = -2,4514,
    // zero shear at 2,043 m, uplift 1,5623 - 2,4514 · 2,043 + 0,6 · 2,043²
    // = -0,9415; the end spans reach -0,682 and -0,382. The largest signed
    // value is in span 1 beside B, at 2,99 m: -0,6 · 2,99 · 0,01 + 1,5623 ·
    // 2,99 / 3 = 1,5392, larger than the uplift, so it stays.
    // 153,92 / 533,33 = 2,886 N/mm², 2,886 / (24 · 0,9 / 1,3) = 0,174.
    Model n = test::rafter({3, 4, 2.5});
    n.loadValues.RafterDeadLoads[1] = 0.3f;
    BuildLoadCases(n);
    n.loads.of(3).clear();
    for (int member = 1; member <= 3; ++member)
        appendLineRow(n, 3, member, -1.0);
    for (int lc = 1; lc <= kLoadCaseCount; ++lc)
        PrepareBarLoadComponents(n, lc);
    ASSERT_EQ(runCalculation(n, stages), RunEnd::Calculated);
    const DesignResults& e = n.design;
    EXPECT_NEAR(e.GoverningFieldMoment, 1.5392, 1e-3);
    EXPECT_EQ(e.GoverningFieldCombination, kRelievingOffset + 5);
    EXPECT_FLOAT_EQ(e.GoverningFieldKmod, 0.9f);
    EXPECT_NEAR(e.GoverningSupportMoment, 1.5623, 1e-3);
    EXPECT_DOUBLE_EQ(e.EtaBending, 0.17);
    l = resultLabels(n);
    EXPECT_EQ(l[2].text, QStringLiteral("Md,F / Nd,F = 1,54 / 0,00 (Feld) --> Grundkombination"));
}

// A user material with E0,mean < 0 turns the deflections over with their
// magnitudes, so the spans' check is made as above (0,18); one with fm,k < 0
// gives a negative bending term: the main window says that check cannot be
// made.
TEST(ContrafterDesignRun, ANegativeModulusOrStrength)
{
    Model m = test::rafter({4, 4});
    BuildLoadCases(m);
    for (int lc = 1; lc <= kLoadCaseCount; ++lc)
        PrepareBarLoadComponents(m, lc);
    DesignStages stages;
    m.in.E0Mean = -11000;
    m.StiffnessModulus = -1100;
    BuildRafterModel(m);
    m.in.Fmk = -24;
    ASSERT_EQ(runCalculation(m, stages), RunEnd::Calculated);
    const ResultLabels l = resultLabels(m);
    EXPECT_EQ(l[3].text, QStringLiteral("Durchbiegung :  max.eta = 0,18 < 1,00"));
    EXPECT_NEAR(m.design.SpanDeflFin, -1.6 * 0.236, 1e-3);
    EXPECT_EQ(l[4].text, QStringLiteral("Md + Nd Feld   :  kein Nachweis möglich!"));
    EXPECT_EQ(l[4].colour, LabelColour::DarkRed);
    EXPECT_EQ(l[1].text, QStringLiteral("Md + Nd Stütze :  kein Nachweis möglich!"));
    EXPECT_FALSE(m.design.DeflectionModulusMissing);
}

// A tilting rafter in fire without E0,05: C24 10/24 in F30 leaves 3,8/20,9,
// lef 1 m: 1 · 0,209 / 0,038² = 144,7 > 140, while the whole section does
// not tilt (1 · 0,24 / 0,10² = 24): only the fire check cannot be made.
TEST(ContrafterDesignRun, FireCheckOfATiltingRafterWithoutModulusIsNotPossible)
{
    Model m = test::rafter({4, 4});
    m.in.SectionWidth = 10;
    m.in.SectionHeight = 24;
    m.in.FireDesignOn = true;
    m.in.FireResistanceClass = 1;
    m.in.LateralBucklingCheckOn = true;
    m.in.LateralBucklingLength = 1;
    BuildLoadCases(m);
    for (int lc = 1; lc <= kLoadCaseCount; ++lc)
        PrepareBarLoadComponents(m, lc);
    DesignStages stages;
    m.E005 = -7400;
    ASSERT_EQ(runCalculation(m, stages), RunEnd::Calculated);
    const ResultLabels l = resultLabels(m);
    EXPECT_EQ(l[7].text, QStringLiteral("Brandbemessung :  kein Nachweis möglich!"));
    EXPECT_EQ(l[7].colour, LabelColour::DarkRed);
    EXPECT_TRUE(l[4].text.startsWith(QStringLiteral("Md + Nd Feld   :  eta = "))) << l[4].text.toStdString();
    EXPECT_EQ(m.design.FireFieldNotPossible, QStringLiteral("E0,05 <= 0"));
}
