#include "programs/contrafter/design/fire.h"
#include "programs/contrafter/analysis/calculation.h"
#include "programs/contrafter/tests/design_support.h"
#include "programs/contrafter/design/design_stages.h"

#include "common/core/timber_strengths.h"

#include <gtest/gtest.h>

using namespace contrafter;

namespace {

// A single 10 m rafter of the given class and section, pitch 0.
Model fire(int material, double b, double h, int fireClass)
{
    Model m = test::rafter({10});
    Position& p = m.in;
    p.MaterialIndex = Int16(material);
    const common::TimberStrengths s = common::timberClassStrengths(material);
    p.Fmk = s.fmk;
    p.Ft0k = s.ft0k;
    p.Fc0k = s.fc0k;
    p.Fvk = s.fvk;
    p.SectionWidth = float(b);
    p.SectionHeight = float(h);
    p.FireDesignOn = true;
    p.FireResistanceClass = Int16(fireClass);
    return m;
}

} // namespace

// def = (βn · t + 7 mm) / 10.
TEST(ContrafterFire, CharringAndResidualSection)
{
    const struct {
        int material, fireClass;
        double b, h;
        double def, kfi, width, height;
        bool burnt;
    } cases[] = {
        {6, 1, 10, 24, 3.1, 1.25, 3.8, 20.9, false},
        {6, 3, 10, 24, 7.9, 1.25, 0, 0, true},
        // A class from a file other than 1 to 3 is F90, as the printout says.
        {6, 0, 10, 24, 7.9, 1.25, 0, 0, true},
        {6, 4, 10, 24, 7.9, 1.25, 0, 0, true},
        {19, 2, 12, 24, 4.9, 1.15, 2.2, 19.1, false},
        {15, 1, 10, 24, 2.2, 1.25, 5.6, 21.8, false},
        {14, 1, 10, 24, 2.8, 1.25, 4.4, 21.2, false},
    };
    for (const auto& c : cases) {
        Model m = fire(c.material, c.b, c.h, c.fireClass);
        DesignFireResistance(m);
        const DesignResults& d = m.design;
        EXPECT_NEAR(d.EffectiveCharringDepth, c.def, 1e-9) << c.material << " F" << c.fireClass;
        EXPECT_DOUBLE_EQ(d.Kfi, c.kfi);
        EXPECT_EQ(d.SectionBurntThrough != 0, c.burnt);
        if (!c.burnt) {
            EXPECT_NEAR(d.FireWidth, c.width, 1e-5);
            EXPECT_NEAR(d.FireHeight, c.height, 1e-9);
        }
    }
    // Wfi = 3,8 · 20,9² / 6.
    Model m = fire(6, 10, 24, 1);
    DesignFireResistance(m);
    EXPECT_NEAR(m.design.FireWy, 276.65f, 0.01);
}

// M(g) 3,0 and M(s) 4,0 kNm on C24 10/24 in F30: with snow leading at ψ1 0,2
// M = 3,8 kNm; 3800 / 276,65 = 13,74 N/mm² against 24 · 1,25 = 30: 0,458.
TEST(ContrafterFire, SnowEntersTheFireSituation)
{
    const struct {
        int altitude, category;
        double q;
        double moment;
    } cases[] = {
        {300, 1, 0, 3.8},
        // Above 1000 m ψ1,s = 0,5.
        {1100, 1, 0, 5.0},
        // Category E: snow leading with q at ψ2 0,8, 3 + 0,8 + 1,6 = 5,4,
        // over q leading at ψ1 0,9 with snow at ψ2 0, 3 + 1,8 = 4,8.
        {300, 3, 2, 5.4},
    };
    for (const auto& c : cases) {
        Model m = fire(6, 10, 24, 1);
        m.in.SiteAltitude = Int16(c.altitude);
        m.in.ImposedLoadCategory = Int16(c.category);
        m.results.MomentLeft(1, 150, 1) = 3.0;
        m.results.MomentLeft(1, 150, 2) = 4.0;
        m.results.MomentLeft(1, 150, 9) = c.q;
        CombineFireSituation(m);
        EXPECT_NEAR(m.design.FireFieldMoment, c.moment, 1e-9) << c.altitude << " " << c.category;
    }
    Model m = fire(6, 10, 24, 1);
    m.results.MomentLeft(1, 150, 1) = 3.0;
    m.results.MomentLeft(1, 150, 2) = 4.0;
    CombineFireSituation(m);
    DesignFireResistance(m);
    EXPECT_NEAR(m.design.FireStressSumField, 3800 / 276.647, 1e-3);
    EXPECT_DOUBLE_EQ(m.design.EtaFireField, 0.45);
}

// V 25 kN at 4 m of a 10 m rafter, F30, section 10/24 without claw:
// D30 (fv,k 3,0, def 2,8): τ = 15 · 25 / (4,4 · 24) = 3,551 against
// 1,25 · 3,0 = 3,75: 0,947, with no increase for hardwood; C24 (fv,k 2,0,
// def 3,1): τ = 375 / 91,2 = 4,112 against 1,3 · 2,5: 1,265, cut to 1,26;
// at 1,2 m, within 1,50 m of the end grain, against 2,5: 1,645, cut to 1,64.
TEST(ContrafterFire, ShearIncreaseOnlyForSoftwoodAndGlulam)
{
    const struct {
        int material;
        float position;
        double eta;
    } cases[] = {
        {13, 4.0f, 0.94},
        {6, 4.0f, 1.26},
        {6, 1.2f, 1.64},
    };
    for (const auto& c : cases) {
        Model m = fire(c.material, 10, 24, 1);
        m.in.ShearIncrease = true;
        m.design.FireShearForce = 25;
        m.design.FireShearPosition = c.position;
        DesignFireResistance(m);
        EXPECT_FLOAT_EQ(m.design.EtaFireShear, float(c.eta)) << c.material << " " << c.position;
        EXPECT_FLOAT_EQ(m.design.EtaFireMax, float(c.eta));
    }
}

TEST(ContrafterFire, ShearAndSupportOfTheFireSituation)
{
    // Two spans: the governing shear at the inner support, 4 m along the axis.
    Model m = test::rafter({4, 4});
    auto& f = m.results.MemberEndForces;
    f(1, 2, 1) = 1.5;
    f(1, 5, 1) = -2.5;
    f(2, 2, 1) = 2.5;
    f(1, 6, 1) = -2.0;
    f(2, 3, 1) = -2.0;
    f(1, 4, 1) = -3.0;
    f(2, 1, 1) = -1.0;
    CombineFireSituation(m);
    const DesignResults& d = m.design;
    EXPECT_FLOAT_EQ(d.FireShearForce, 2.5f);
    EXPECT_FLOAT_EQ(d.FireShearPosition, 4.0f);
    EXPECT_DOUBLE_EQ(d.FireSupportMoment, -2.0);
    EXPECT_FLOAT_EQ(d.FireSupportNormalForce, -3.0f);
}

// A user material may carry fv,k or fm,k 0: that check has no strength to
// compare with, so it is marked as not made, not passed with 0.
TEST(ContrafterFire, ChecksWithoutStrengthAreNotMade)
{
    const struct {
        double fmk, fvk;
        bool bending, shear;
    } cases[] = {
        {24, 2.0, true, true},
        {24, 0, true, false},
        {0, 2.0, false, true},
        {-1, -1, false, false},
    };
    for (const auto& c : cases) {
        Model m = fire(6, 10, 24, 1);
        m.in.Fmk = float(c.fmk);
        m.in.Fvk = float(c.fvk);
        m.design.FireShearForce = 25;
        m.design.FireShearPosition = 4;
        m.design.FireFieldMoment = 3.8;
        DesignFireResistance(m);
        EXPECT_EQ(m.design.FireBendingCheckPossible, c.bending) << c.fmk << " " << c.fvk;
        EXPECT_EQ(m.design.FireShearCheckPossible, c.shear) << c.fmk << " " << c.fvk;
        publishResults(m);
        EXPECT_EQ(m.res.FireCheckPossible, c.bending && c.shear) << c.fmk << " " << c.fvk;
    }
}

// C24 10/24 in F30 leaves 3,8/20,9. A tensile or compressive strength not
// above 0 gives a negative or squared-away term, and without E0,05 or G05 a
// tilting rafter would keep km 1 (lef 1 m: 1 · 0,209 / 0,038² = 144,7 > 140;
// lef 0,9 m: 130,3, no tilting): such a check is not made.
TEST(ContrafterFire, BendingWithoutAnAxialStrengthOrTiltingModulusIsNotMade)
{
    const struct {
        const char* what;
        double fieldN, supportN, lef;
        void (*breakIt)(Model&);
        const char *field, *support; // null: the check is made
    } cases[] = {
        {"ft,0,k -14 under tension", 10, -10, 0, [](Model& m) { m.in.Ft0k = -14; }, "ft,0,k <= 0", nullptr},
        {"ft,0,k 0 under tension", 10, 10, 0, [](Model& m) { m.in.Ft0k = 0; }, "ft,0,k <= 0", "ft,0,k <= 0"},
        {"fc,0,k -21 under compression", 10, -10, 0, [](Model& m) { m.in.Fc0k = -21; }, nullptr, "fc,0,k <= 0"},
        {"ft,0,k 0 without axial force", 0, 0, 0, [](Model& m) { m.in.Ft0k = 0; }, nullptr, nullptr},
        {"fm,k 0 before the rest", 10, -10, 0,
         [](Model& m) {
             m.in.Fmk = 0;
             m.in.Ft0k = -14;
         },
         "fm,fi <= 0", "fm,fi <= 0"},
        {"E0,05 negative, tilts", 10, -10, 1, [](Model& m) { m.E005 = -7400; }, "E0,05 <= 0", "E0,05 <= 0"},
        {"both moduli negative, tilts", 10, -10, 1,
         [](Model& m) {
             m.E005 = -7400;
             m.G005 = -460;
         },
         "E0,05 <= 0", "E0,05 <= 0"},
        {"G05 0, tilts", 10, -10, 1, [](Model& m) { m.G005 = 0; }, "G05 <= 0", "G05 <= 0"},
        {"E0,05 negative, too short to tilt", 10, -10, 0.9, [](Model& m) { m.E005 = -7400; }, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        Model m = fire(6, 10, 24, 1);
        m.in.LateralBucklingCheckOn = c.lef > 0;
        m.in.LateralBucklingLength = float(c.lef);
        m.design.FireFieldMoment = 3.8;
        m.design.FireFieldNormalForce = c.fieldN;
        m.design.FireSupportMoment = -3.8;
        m.design.FireSupportNormalForce = float(c.supportN);
        c.breakIt(m);
        DesignFireResistance(m);
        const DesignResults& d = m.design;
        EXPECT_EQ(d.FireFieldNotPossible, c.field ? QString::fromLatin1(c.field) : QString()) << c.what;
        EXPECT_EQ(d.FireSupportNotPossible, c.support ? QString::fromLatin1(c.support) : QString()) << c.what;
        EXPECT_EQ(d.FireBendingCheckPossible, !c.field && !c.support) << c.what;
        if (c.field) {
            EXPECT_EQ(d.EtaFireField, 0.0) << c.what;
        } else {
            EXPECT_GT(d.EtaFireField, 0.0) << c.what;
        }
        if (c.support) {
            EXPECT_EQ(d.EtaFireSupport, 0.0) << c.what;
        }
        publishResults(m);
        EXPECT_EQ(m.res.FireCheckPossible, !c.field && !c.support) << c.what;
    }
    // Made under tension with fc,0,k -21 unused: N +10 kN, M 3,8 kNm:
    // 100 / 79,42 / (14 · 1,25) + 3800 / 276,65 / 30 = 0,072 + 0,458 = 0,530.
    Model m = fire(6, 10, 24, 1);
    m.in.Fc0k = -21;
    m.design.FireFieldMoment = 3.8;
    m.design.FireFieldNormalForce = 10;
    DesignFireResistance(m);
    EXPECT_TRUE(m.design.FireFieldNotPossible.isEmpty());
    EXPECT_DOUBLE_EQ(m.design.EtaFireField, 0.52);
}

// A claw as deep as the height that is left: burnt through only when the
// claws char too. Without it the supports keep h - c, and at h - c <= 0 only
// the field is checked.
// C24 in F30: def = (0,8 · 30 + 7) / 10 = 3,1 cm; 10/24: bfi = 3,8, hfi = 20,9,
// Wfi = 3,8 · 20,9² / 6 = 276,65 cm³, 3800 / 276,65 / 30 = 0,458 (kept 0,45).
// C24 in F60: def = (0,8 · 60 + 7) / 10 = 5,5 cm; 12/24: bfi = 1, hfi = 18,5.
TEST(ContrafterFire, AClawAsDeepAsTheRafterBurnsItThroughOnlyWhenTheClawsChar)
{
    const struct {
        int fireClass;
        double b, claw;
        bool clawsChar, burnt, supportMade;
    } cases[] = {
        {2, 12, 18.5, true, true, false},
        {2, 12, 18.5, false, false, true}, // hs = 24 - 18,5 = 5,5 cm
        {1, 10, 24, true, true, false},
        {1, 10, 24, false, false, false}, // hs = 0
        {1, 10, 25, false, false, false},
    };
    for (const auto& c : cases) {
        Model m = fire(6, c.b, 24, c.fireClass);
        m.in.ClawDepth = float(c.claw);
        m.in.ClawCharReduction = c.clawsChar;
        m.design.FireFieldMoment = 3.8;
        m.design.FireSupportMoment = -1;
        m.design.FireShearForce = 2;
        m.design.FireShearPosition = 4;
        DesignFireResistance(m);
        const DesignResults& d = m.design;
        const std::string what = std::to_string(c.claw) + (c.clawsChar ? " charred" : "");
        ASSERT_EQ(d.SectionBurntThrough != 0, c.burnt) << what;
        publishResults(m);
        const QString line = resultLabels(m)[7].text;
        if (c.burnt) {
            EXPECT_EQ(line, QStringLiteral("Brandbemessung nicht möglich, Sparren brennt komplett ab!")) << what;
            continue;
        }
        EXPECT_GT(d.EtaFireField, 0.0) << what;
        EXPECT_TRUE(d.FireFieldNotPossible.isEmpty()) << what;
        EXPECT_EQ(d.FireSupportNotPossible.isEmpty(), c.supportMade) << what;
        EXPECT_EQ(d.FireShearCheckPossible, c.supportMade) << what;
        if (c.supportMade)
            continue;
        EXPECT_EQ(d.FireSupportNotPossible, QStringLiteral("Klauentiefe >= Sparrenhöhe")) << what;
        EXPECT_EQ(d.EtaFireSupport, 0.0) << what;
        EXPECT_EQ(d.EtaFireShear, 0.0f) << what;
        EXPECT_DOUBLE_EQ(d.EtaFireField, 0.45) << what;
        EXPECT_EQ(line, QStringLiteral("Brandbemessung :  kein Nachweis möglich!")) << what;
    }
}

// Without a charring rate for the material there is no residual section:
// the fire design is not made. A user material with βn 0,65 in F30 chars
// (0,65 · 30 + 7) / 10 = 2,65 cm.
TEST(ContrafterFire, AMaterialWithoutACharringRateIsNotDesigned)
{
    // kfi of "anderes Material" is 1,1 only for a user material flagged as
    // KERTO-Q; one no longer in the table has no such flag, so 1,25. A
    // material without a row has none, nor has a user material's number
    // that is a text. A βn that is a text but no number is no charring rate.
    const struct {
        int material;
        common::Cell userMaterial;
        common::Cell betaN;
        bool made;
        double def, kfi;
    } cases[] = {
        {29, 1, common::Cell(0.65), true, 2.65, 1.25},
        {29, 2, common::Cell(0.65), false, 0, 1.25},
        {29, -3, common::Cell(0.65), false, 0, 1.25},
        {29, common::Cell("abc"), common::Cell(0.65), false, 0, 1.25},
        {0, 1, common::Cell(0.65), false, 0, 0},
        {29, 1, common::Cell(QStringLiteral("schnell")), false, 0, 1.25},
    };
    for (const auto& c : cases) {
        Model m = fire(6, 10, 24, 1);
        m.in.MaterialIndex = Int16(c.material);
        m.in.UserMaterialIndex = c.userMaterial;
        m.userMaterials.materials.resize(1);
        m.userMaterials.at(1).extras[common::UserMaterial::BetaN] = c.betaN;
        m.design.FireFieldMoment = 3.8;
        m.design.FireShearForce = 2;
        m.design.FireShearPosition = 4;
        DesignFireResistance(m);
        const DesignResults& d = m.design;
        const std::string what = std::to_string(c.material) + "/" + c.userMaterial.str().toStdString();
        EXPECT_EQ(d.SectionBurntThrough, 0) << what;
        EXPECT_EQ(d.Kfi, c.kfi) << what;
        publishResults(m);
        EXPECT_EQ(m.res.FireCheckPossible, c.made) << what;
        if (c.made) {
            EXPECT_NEAR(d.EffectiveCharringDepth, c.def, 1e-9) << what;
            continue;
        }
        EXPECT_EQ(d.FireFieldNotPossible, QStringLiteral("Abbrandrate unbekannt")) << what;
        EXPECT_EQ(d.FireSupportNotPossible, QStringLiteral("Abbrandrate unbekannt")) << what;
        EXPECT_FALSE(d.FireResidualFormed) << what;
        EXPECT_EQ(resultLabels(m)[7].text, QStringLiteral("Brandbemessung :  kein Nachweis möglich!")) << what;
    }
}

// A system without meaning still has its residual section, formed anew.
// C24 12/28, c 3, F30: def 3,1 cm; bfi = 12 - 6,2 = 5,8, hfi = 24,9,
// Afi = 144,42, Wfi = 5,8 · 24,9² / 6 = 599,34; at the claws hs = 28 - 3 = 25:
// 145,0 and 5,8 · 25² / 6 = 604,17. A width or height used up burns the
// rafter through.
TEST(ContrafterFire, AnUnmadeSystemKeepsItsOwnResidualSection)
{
    Model m = fire(6, 12, 28, 1);
    m.in.ClawDepth = 3;
    m.in.InfluenceWidth = 0;
    m.design.FireWidth = 3.8f;
    m.design.FireWyNet = 279.3f;
    DesignFireResistance(m);
    const DesignResults& d = m.design;
    EXPECT_EQ(d.SectionBurntThrough, 0);
    EXPECT_TRUE(d.FireResidualFormed);
    EXPECT_NEAR(d.FireWidth, 5.8, 1e-5);
    EXPECT_NEAR(d.FireHeight, 24.9, 1e-9);
    EXPECT_NEAR(d.FireArea, 144.42, 1e-3);
    EXPECT_NEAR(d.FireWy, 599.343, 1e-3);
    EXPECT_NEAR(d.FireAreaNet, 145.0, 1e-3);
    EXPECT_NEAR(d.FireWyNet, 604.167, 1e-3);
    EXPECT_EQ(d.FireFieldNotPossible, QStringLiteral("Sparrenabstand <= 0"));
    EXPECT_FALSE(d.FireStressesFormed);
    // Its tilting values are this run's too: without moduli no tilting,
    // km 1 and no slenderness, where an earlier run left 0,5 and 1,7.
    for (const bool tilting : {false, true}) {
        Model x = m;
        x.in.LateralBucklingCheckOn = tilting;
        x.E005 = x.G005 = 0;
        x.design.FireLateralBucklingFactor = 0.5f;
        x.design.FireRelativeSlenderness = 1.7f;
        DesignFireResistance(x);
        EXPECT_EQ(x.design.FireLateralBucklingFactor, 1) << tilting;
        EXPECT_EQ(x.design.FireRelativeSlenderness, 0) << tilting;
    }

    const struct {
        double count, b, h;
        bool burnt;
    } sections[] = {
        {1, -10, 24, true},
        {1, 0, 24, true},
        {1, 10, 0, true},
        {1, 10, -24, true},
        {0, 10, 24, false}, // the count keeps its note
    };
    for (const auto& s : sections) {
        Model x = fire(6, s.b, s.h, 1);
        x.in.SectionCount = s.count;
        DesignFireResistance(x);
        EXPECT_EQ(x.design.SectionBurntThrough != 0, s.burnt) << s.count << " " << s.b << "/" << s.h;
        if (!s.burnt)
            EXPECT_EQ(x.design.FireFieldNotPossible, QStringLiteral("Anzahl <= 0"));
    }
}
