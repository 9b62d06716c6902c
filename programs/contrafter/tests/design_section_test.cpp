#include "programs/contrafter/design/cross_section.h"
#include "programs/contrafter/design/design_rules.h"
#include "programs/contrafter/tests/design_support.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>

using namespace contrafter;

namespace {

// The governing field values of a combination with kmod 0,9.
Model governed(double b, double h, double normal, double moment)
{
    Model m = test::rafter({4});
    m.in.SectionWidth = float(b);
    m.in.SectionHeight = float(h);
    DesignResults& d = m.design;
    d.GoverningFieldMoment = moment;
    d.GoverningFieldNormalForce = float(normal);
    d.GoverningFieldKmod = 0.9f;
    d.GoverningFieldCombination = 2;
    d.GoverningSupportMoment = moment;
    d.GoverningSupportNormalForce = float(normal);
    d.GoverningSupportKmod = 0.9f;
    d.GoverningSupportCombination = 2;
    d.Kdef = 0.6f;
    return m;
}

} // namespace

TEST(ContrafterSection, LateralBucklingAndSizeFactors)
{
    const struct {
        double lambda, km;
    } km[] = {{0.75, 1.0}, {1.0, 0.81}, {1.4, 0.51}, {2.0, 0.25}};
    for (const auto& c : km)
        EXPECT_NEAR(kmFromSlenderness(c.lambda), c.km, 1e-6) << c.lambda;

    const struct {
        double mm, kh, kl;
    } size[] = {{200, 1.1, 1.0}, {400, 1.0584, 0.9661}, {300, 1.1, 1.0}, {700, 1.0, 0.9033}};
    for (const auto& c : size) {
        EXPECT_NEAR(glulamSizeFactor(c.mm, true), c.kh, 1e-4) << c.mm;
        EXPECT_NEAR(lvlSizeFactor(c.mm, true), c.kl, 1e-4) << c.mm;
        EXPECT_EQ(glulamSizeFactor(c.mm, false), 1.0);
        EXPECT_EQ(lvlSizeFactor(c.mm, false), 1.0);
    }
    // DIN 1052 kc for λrel,c 1,0, βc 0,2: k = 1,07, kc = 1/(1,07 + 0,3807).
    EXPECT_NEAR(bucklingFactor(1.0, 0.2), 0.6893, 1e-4);
    EXPECT_EQ(bucklingFactor(0.3, 0.2), 1.0);
}

// C24 8/20, kmod 0,9, γM 1,3: fc,0,d 14,54, ft,0,d 9,69, fm,d 16,62;
// σN = 0,625, σm = 9,375 N/mm².
TEST(ContrafterSection, BendingWithAxialForce)
{
    const struct {
        double normal, ft0k;
        double eta;
    } cases[] = {
        // (0,625 / 14,54)² + 9,375 / 16,62 = 0,566.
        {-10, 14, 0.56},
        // 0,625 / 9,69 + 9,375 / 16,62 = 0,629.
        {10, 14, 0.62},
        // No normal force, no tension term, whatever ft,0,k holds:
        // 9,375 / 16,62 = 0,564.
        {0, 14, 0.56},
        {0, 0, 0.56},
    };
    for (const auto& c : cases) {
        Model m = governed(8, 20, c.normal, 5);
        m.in.GammaM = 1.15f;
        m.in.Ft0k = float(c.ft0k);
        DesignCrossSection(m);
        EXPECT_DOUBLE_EQ(m.design.EtaBending, c.eta) << c.normal << " " << c.ft0k;
        EXPECT_NEAR(m.design.StressSumField, 10.0 - 0.625 * (c.normal == 0), 1e-9);
        EXPECT_DOUBLE_EQ(m.design.EtaSupport, c.eta);
        EXPECT_FLOAT_EQ(m.in.GammaM, 1.15f);
    }
}

// C24 6/24, lef 3 m, N -20 kN, M 3 kNm, kmod 0,9: λrel,m 0,8385, km 0,9311;
// weak axis λ = 300/1,732 = 173,2, λrel,c 2,950, kc,z 0,1075;
// 1,389/(0,1075·14,54) + (5,208/(0,9311·16,62))² = 1,0016.
TEST(ContrafterSection, CompressionWithLateralBucklingUsesTheBucklingForm)
{
    Model m = governed(6, 24, -20, 3);
    m.in.LateralBucklingCheckOn = true;
    m.in.LateralBucklingLength = 3;
    DesignCrossSection(m);
    const DesignResults& d = m.design;
    EXPECT_NEAR(d.RelativeSlenderness, 0.8385, 1e-4);
    EXPECT_NEAR(d.LateralBucklingFactor, 0.9311, 1e-4);
    EXPECT_NEAR(d.BucklingFactorZ, 0.1075, 1e-4);
    const BendingCheck raw = bendingWithAxialForce(-20, 3, 144, 576, 14 * 0.9 / 1.3, 21 * 0.9 / 1.3, 24 * 0.9 / 1.3,
        d.LateralBucklingFactor, d.BucklingFactorZ);
    EXPECT_NEAR(raw.eta, 1.0016, 1e-4);
    // Over 1 but cut to 1,00: it reads 1,00 and is kept a hair above 1, so
    // that it still fails.
    EXPECT_NEAR(d.EtaBending, 1.0, 1e-6);
    EXPECT_GT(d.EtaBending, 1.0);

    // Within lef·h/b² ≤ 140 there is no lateral buckling: km 1 and the
    // plain interaction: 0,0091 + 5,208 / 16,62 = 0,3226.
    m.in.LateralBucklingLength = 2;
    DesignCrossSection(m);
    EXPECT_DOUBLE_EQ(m.design.LateralBucklingFactor, 1.0);
    EXPECT_DOUBLE_EQ(m.design.EtaBending, 0.32);
}

TEST(ContrafterSection, AccidentalSnowIsMultipliedBackWithGammaOne)
{
    Model m = governed(8, 20, 0, 2.0 / 1.3);
    m.in.NorthLowlandSnow = true;
    m.design.FieldAccidental = true;
    DesignCrossSection(m);
    // 3,75 / (24 · 0,9 / 1,0) = 0,1736.
    EXPECT_NEAR(m.design.GoverningFieldMoment, 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(m.design.EtaBending, 0.17);
    // The support combination was not accidental: 3,75·(1/1,3) / 16,62.
    EXPECT_DOUBLE_EQ(m.design.EtaSupport, 0.17);
    EXPECT_NEAR(m.design.GoverningSupportMoment, 2.0 / 1.3, 1e-12);
}

TEST(ContrafterSection, ClawsTakeTheSupportSection)
{
    Model m = governed(8, 20, 0, 2);
    m.in.ClawDepth = 4;
    DesignCrossSection(m);
    // W,net = 8 · 16² / 6 = 341,33 cm³: 5,859 / 16,62 = 0,3526.
    EXPECT_NEAR(m.design.RafterWyNet, 341.333f, 1e-3);
    EXPECT_DOUBLE_EQ(m.design.EtaSupport, 0.35);
    EXPECT_TRUE(m.design.SupportCheckPossible);
    EXPECT_TRUE(m.design.SupportStressFormed);

    // No section at the claws, so no stress there either.
    m.in.ClawDepth = 20;
    DesignCrossSection(m);
    EXPECT_FALSE(m.design.SupportCheckPossible);
    EXPECT_FALSE(m.design.SupportStressFormed);
    EXPECT_EQ(m.design.EtaSupport, 0);
    EXPECT_TRUE(m.design.FieldStressFormed);
}

// A section of no or negative size, a claw of negative depth or a system
// that means nothing gives no check: 8/16 with c = -4 cm would take
// W,net = 8 · 20² / 6 = 533 cm³ for the 341 cm³ of the whole section, and
// n = 0 an area of 0 whose check came out as 0,00.
TEST(ContrafterSection, SectionsAndSystemsWithoutMeaningAreNotChecked)
{
    const struct {
        void (*breakIt)(Model&);
        const char* field;   // null: the field check is made
        const char* support;
    } cases[] = {
        {[](Model& m) { m.in.SectionCount = 0; }, "Anzahl <= 0", "Anzahl <= 0"},
        {[](Model& m) { m.in.SectionCount = -1; }, "Anzahl <= 0", "Anzahl <= 0"},
        {[](Model& m) { m.in.SectionWidth = 0; }, "b <= 0", "b <= 0"},
        {[](Model& m) { m.in.SectionWidth = -8; }, "b <= 0", "b <= 0"},
        {[](Model& m) { m.in.SectionHeight = -16; }, "h <= 0", "h <= 0"},
        {[](Model& m) { m.in.ClawDepth = -4; }, nullptr, "Klauentiefe < 0"},
        {[](Model& m) { m.in.SpanLength(1) = -4; }, "Feldlänge < 0", "Feldlänge < 0"},
        {[](Model& m) { m.in.RoofPitch = 120; }, "|Dachneigung| >= 90°", "|Dachneigung| >= 90°"},
        {[](Model& m) { m.in.RoofPitch = 90; }, "|Dachneigung| >= 90°", "|Dachneigung| >= 90°"},
        {[](Model& m) { m.in.InfluenceWidth = 0; }, "Sparrenabstand <= 0", "Sparrenabstand <= 0"},
        {[](Model& m) { m.in.BuildingHeight = -5; }, "Gebäudehöhe < 0", "Gebäudehöhe < 0"},
        {[](Model& m) { m.in.BuildingLength = -24; }, "Gebäudelänge < 0", "Gebäudelänge < 0"},
    };
    for (const auto& c : cases) {
        Model m = governed(8, 16, 0, 2);
        c.breakIt(m);
        DesignCrossSection(m);
        const DesignResults& d = m.design;
        const char* support = c.support;
        EXPECT_EQ(d.FieldNotPossible, c.field ? QString::fromUtf8(c.field) : QString()) << support;
        EXPECT_EQ(d.SupportNotPossible, QString::fromUtf8(support)) << support;
        EXPECT_FALSE(d.SupportCheckPossible) << support;
        EXPECT_EQ(d.EtaSupport, 0.0) << support;
        if (c.field) {
            EXPECT_EQ(d.EtaBending, 0.0) << support;
        }
    }
    // The field keeps its check beside a negative claw: 8/16, M 2, kmod 0,9:
    // W = 341,33 cm³, 5,859 / 16,62 = 0,35.
    Model m = governed(8, 16, 0, 2);
    m.in.ClawDepth = -4;
    DesignCrossSection(m);
    EXPECT_DOUBLE_EQ(m.design.EtaBending, 0.35);
}

// Cut to two decimals from 0,01 on, a failing value too: 1,009 reads 1,00.
// What is kept of a failing value stays above 1, also in single precision,
// so that the verdicts taken from it fail.
TEST(ContrafterSection, UtilisationsAreCutAndAFailingOneStillFails)
{
    const struct {
        double eta;
        const char* shown;
    } cases[] = {{1.009, "1.00"}, {1 + 1e-12, "1.00"}, {1.239, "1.23"}, {1.0, "1.00"},
                 {0.996, "0.99"}, {0.4579, "0.45"}, {0.004, "0.00"}, {0.57, "0.57"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eta);
        const double kept = cutUtilisation(c.eta);
        EXPECT_EQ(QString::number(kept, 'f', 2), QString::fromLatin1(c.shown));
        EXPECT_EQ(kept > 1, c.eta > 1);
        EXPECT_EQ(float(kept) > 1, c.eta > 1);
    }
    EXPECT_DOUBLE_EQ(cutUtilisation(0.004), 0.004);
    EXPECT_DOUBLE_EQ(cutUtilisation(0.57), 0.57);
}

// A user material's value not above 0 must not let the bending checks pass:
// fm,k < 0 gives a negative term, fc,0,k < 0 is squared away, and E0,05 or
// G05 ≤ 0 would keep km 1 for a rafter that tilts (6/24, lef 3 m:
// 3 · 0,24 / 0,06² = 200 > 140; lef 2 m: 133 ≤ 140, no tilting).
TEST(ContrafterSection, AStrengthOrTiltingModulusNotAboveZeroIsNotPossible)
{
    const struct {
        const char* what;
        double normal, lef;
        void (*breakIt)(Model&);
        const char* missing; // null: the check is made
    } cases[] = {
        {"fm,k -24", -10, 0, [](Model& m) { m.in.Fmk = -24; }, "fm,k <= 0"},
        {"fm,k 0", 10, 0, [](Model& m) { m.in.Fmk = 0; }, "fm,k <= 0"},
        {"ft,0,k -14 under tension", 10, 0, [](Model& m) { m.in.Ft0k = -14; }, "ft,0,k <= 0"},
        {"fc,0,k -21 under compression", -10, 0, [](Model& m) { m.in.Fc0k = -21; }, "fc,0,k <= 0"},
        {"fc,0,k -21 under tension", 10, 0, [](Model& m) { m.in.Fc0k = -21; }, nullptr},
        {"E0,05 negative, tilts", -10, 3, [](Model& m) { m.E005 = -7400; }, "E0,05 <= 0"},
        {"G05 0, tilts", -10, 3, [](Model& m) { m.G005 = 0; }, "G05 <= 0"},
        {"E0,05 negative, too short to tilt", -10, 2, [](Model& m) { m.E005 = -7400; }, nullptr},
    };
    for (const auto& c : cases) {
        Model m = governed(6, 24, c.normal, 3);
        m.in.LateralBucklingCheckOn = c.lef > 0;
        m.in.LateralBucklingLength = c.lef;
        c.breakIt(m);
        DesignCrossSection(m);
        const DesignResults& d = m.design;
        const QString missing = c.missing ? QString::fromLatin1(c.missing) : QString();
        EXPECT_EQ(d.FieldNotPossible, missing) << c.what;
        EXPECT_EQ(d.SupportNotPossible, missing) << c.what;
        EXPECT_EQ(d.SupportCheckPossible, c.missing == nullptr) << c.what;
        if (c.missing) {
            EXPECT_EQ(d.EtaBending, 0.0) << c.what;
            EXPECT_EQ(d.EtaSupport, 0.0) << c.what;
        }
        // The stresses need no strength: 10 · 10 / 144 + 1000 · 3 / 576 =
        // 0,694 + 5,208 = 5,903 N/mm², in the field and at the claws (no claw).
        EXPECT_TRUE(d.FieldStressFormed) << c.what;
        EXPECT_TRUE(d.SupportStressFormed) << c.what;
        EXPECT_NEAR(d.StressSumField, 100.0 / 144 + 3000.0 / 576, 1e-9) << c.what;
        EXPECT_NEAR(d.StressSumSupport, 100.0 / 144 + 3000.0 / 576, 1e-5) << c.what;
    }
    // The made case still carries its value: 6/24 C24, N +10, M 3, kmod 0,9,
    // γM 1,3: 0,694 / 9,69 + 5,208 / 16,62 = 0,385.
    Model m = governed(6, 24, 10, 3);
    m.in.Fc0k = -21;
    DesignCrossSection(m);
    EXPECT_DOUBLE_EQ(m.design.EtaBending, 0.38);
}
