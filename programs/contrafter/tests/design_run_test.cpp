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
