#include "programs/crackwidth/analysis/crack_width.h"

#include "platform/core/context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace crackwidth;

namespace {

struct Calc {
    CrackResults r;
    ResultLines lines;
};

Calc run(const CrackInputs& in)
{
    Calc out;
    for (auto& l : out.lines)
        l = QStringLiteral("stale");
    RunCalculation(in, out.r, out.lines);
    return out;
}

CrackInputs centric(int kind, int concrete, double h, float b, double d1, float ds, int wkClass)
{
    CrackInputs in;
    in.RestraintKind = static_cast<std::int16_t>(kind);
    in.ConcreteClassIndex = static_cast<std::int16_t>(concrete);
    in.SectionHeight = h;
    in.SectionWidth = b;
    in.AxisDistance = d1;
    in.BarDiameter = ds;
    in.CrackWidthClass = static_cast<float>(wkClass);
    return in;
}

CrackInputs bending(int concrete, double h, float b, double d1, float ds, int wkClass, double md, double nd)
{
    CrackInputs in = centric(3, concrete, h, b, d1, ds, wkClass);
    in.ConcreteAge = 2;
    in.DesignMoment = md;
    in.DesignNormalForce = nd;
    return in;
}

// Crack width to DIN 1045-1 (11.2.4) for a steel area As [cm²] carrying the
// force F [MN] in an effective area Ac,eff [m²]: sr,max = min(ds/(3.6 rho),
// sigma ds/(3.6 fct)), strain difference (sigma - 0.4 fct/rho (1 + ae rho))/Es,
// at least 0.6 sigma/Es. ae = 0 leaves out the modular-ratio term.
double dinCrackWidth(double asCm2, double forceMN, double acEff, double fct, double ds, double alphaE)
{
    const double es = 200000;
    const double as = asCm2 * 1e-4;
    const double sigma = forceMN / as;
    const double rho = as / acEff;
    const double sr = std::min(ds / (3.6 * rho), sigma * ds / (3.6 * fct));
    const double strain = std::max((sigma - 0.4 * fct / rho * (1 + alphaE * rho)) / es, 0.6 * sigma / es);
    return sr * strain;
}

// What the reinforcement's line says when it cannot be found.
const char* const kNoWidth = "Nachweis nicht möglich: keine zulässige Rissweite wk!";
const char* const kNoH = "Nachweis nicht möglich: Abmessung 0 oder kleiner (h)!";
const char* const kNoB = "Nachweis nicht möglich: Abmessung 0 oder kleiner (b)!";
const char* const kNoD1 = "Nachweis nicht möglich: Abmessung 0 oder kleiner (d1)!";
const char* const kNoDs = "Nachweis nicht möglich: Abmessung 0 oder kleiner (ds)!";

} // namespace

TEST(CrackWidth, DefaultsGiveTheSixLinesOfANewPosition)
{
    const Calc x = run(CrackInputs{});
    EXPECT_EQ(x.lines[0], QStringLiteral("fct,eff = 1,10 N/mm²"));
    EXPECT_EQ(x.lines[1], QStringLiteral("kc = 1,00"));
    EXPECT_EQ(x.lines[2], QStringLiteral("k = 0,68"));
    EXPECT_EQ(x.lines[3], QStringLiteral("SigmaS = 232,93 N/mm²"));
    EXPECT_EQ(x.lines[4], QStringLiteral("min.As1 = 2,01 cm²         min.As2 = 2,01 cm²"));
    EXPECT_EQ(x.lines[5], QString());
}

TEST(CrackWidth, PointAsDecimalSeparator)
{
    platform::Context::instance().setDecimalSeparator(QChar('.'));
    const Calc x = run(CrackInputs{});
    EXPECT_EQ(x.lines[3], QStringLiteral("SigmaS = 232.93 N/mm²"));
    platform::Context::instance().setDecimalSeparator(QChar(','));
}

// Values worked out by hand from the DIN 1045-1 formulas.
struct Case {
    const char* name;
    CrackInputs in;
    double minSteelArea; // cm² over b
    double steelStress;  // 0: not checked
    double spacing;      // 0: not checked
    CentricMethod method;
};

class CrackWidthCases : public ::testing::TestWithParam<Case> {};

TEST_P(CrackWidthCases, MatchHandCalculation)
{
    const Case& c = GetParam();
    const Calc x = run(c.in);
    ASSERT_TRUE(x.r.Valid);
    EXPECT_NEAR(x.r.MinSteelArea, c.minSteelArea, 0.006);
    if (c.steelStress > 0) {
        EXPECT_NEAR(x.r.SteelStress, c.steelStress, 0.006);
    }
    if (c.spacing > 0) {
        EXPECT_NEAR(x.r.BarSpacing, c.spacing, 0.051);
    }
    EXPECT_EQ(x.r.Method, c.method);
}

CrackInputs withDbv(CrackInputs in, bool dbv)
{
    in.ThickMemberDbv = dbv;
    return in;
}
CrackInputs aged(CrackInputs in)
{
    in.ConcreteAge = 2;
    return in;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CrackWidthCases,
    ::testing::Values(
        Case{"Kind1DirectSingleCrack", centric(1, 4, 30, 100, 5, 12, 2), 7.90, 197.48, 14.3, CentricMethod::Direct},
        Case{"Kind2HardenedCompleted", aged(centric(2, 4, 25, 100, 4, 10, 2)), 10.87, 345.13, 7.2, CentricMethod::Direct},
        Case{"Kind2HardenedWk020", aged(centric(2, 5, 40, 100, 5, 12, 4)), 21.65, 277.13, 5.2, CentricMethod::Direct},
        Case{"Kind1ThickMember", withDbv(centric(1, 5, 70, 100, 5, 16, 2), true), 13.65, 180.62, 0,
             CentricMethod::ThickMember},
        Case{"Kind1DirectStress", withDbv(centric(1, 5, 70, 100, 5, 16, 2), false), 15.73, 180.62, 0,
             CentricMethod::DirectStress},
        Case{"Kind2ThickMemberYieldGoverns", withDbv(aged(centric(2, 4, 120, 100, 5, 20, 2)), true), 36.00, 0, 0,
             CentricMethod::ThickMember},
        Case{"Kind2DirectStressThick", withDbv(aged(centric(2, 4, 120, 100, 5, 20, 2)), false), 77.46, 0, 0,
             CentricMethod::DirectStress},
        Case{"Kind3Completed", bending(4, 50, 30, 5, 16, 2, 100, 0), 7.26, 0, 0, CentricMethod::None},
        Case{"Kind3Single", bending(4, 50, 30, 5, 16, 2, 20, 0), 1.71, 0, 0, CentricMethod::None},
        Case{"Kind3WithTension", bending(3, 60, 40, 6, 20, 3, 180, 50), 14.31, 0, 0, CentricMethod::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CrackWidth, IntermediateValuesOfTheThickMemberRule)
{
    const Calc x = run(withDbv(centric(1, 5, 70, 100, 5, 16, 2), true));
    EXPECT_NEAR(x.r.EffectiveTensileStrength, 1.45, 1e-6);
    EXPECT_NEAR(x.r.KFactor, 0.56, 1e-9);
    EXPECT_NEAR(x.r.EffectiveHeightRatio, 3.4, 1e-9);
    EXPECT_NEAR(x.r.EffectiveTensionArea, 0.170, 1e-9);
    EXPECT_EQ(x.lines[1], QStringLiteral("Ac,eff = 0,170 m²"));
    EXPECT_EQ(x.lines[4], QStringLiteral("min.As1 = 13,65 cm²/m         min.As2 = 13,65 cm²/m"));
    const Calc y = run(withDbv(aged(centric(2, 4, 120, 100, 5, 20, 2)), true));
    EXPECT_NEAR(y.r.EffectiveHeightRatio, 4.4, 1e-9);
    EXPECT_NEAR(y.r.EffectiveTensionArea, 0.22, 1e-9);
    EXPECT_NEAR(y.r.SteelStress, 232.38, 0.006);
}

TEST(CrackWidth, BendingLinesAndIntermediateValues)
{
    Calc x = run(bending(4, 50, 30, 5, 16, 2, 100, 0));
    EXPECT_NEAR(x.r.SteelTensileForce, 222.22, 0.006);
    EXPECT_NEAR(x.r.EffectiveTensionArea, 0.0435, 1e-9);
    EXPECT_NEAR(x.r.CrackingForce, 130.50, 0.006);
    EXPECT_FALSE(x.r.SingleCrackState);
    EXPECT_EQ(x.lines[0], QStringLiteral("fct,eff = 3,00 N/mm²"));
    EXPECT_EQ(x.lines[1], QStringLiteral("Fs = 222,22 kN"));
    EXPECT_EQ(x.lines[2], QStringLiteral("Fcr = 130,50 kN"));
    EXPECT_EQ(x.lines[3], QStringLiteral("Ac,eff = 0,0435 m²"));
    EXPECT_EQ(x.lines[4], QStringLiteral("min.As = 7,26 cm² (abgeschl. Rissbild -> Fcr <= Fs)"));
    x = run(bending(4, 50, 30, 5, 16, 2, 20, 0));
    EXPECT_TRUE(x.r.SingleCrackState);
    EXPECT_EQ(x.lines[4], QStringLiteral("min.As = 1,71 cm² (Einzelriss bei Fcr > Fs)"));
    x = run(bending(4, 50, 100, 5, 16, 2, 400, 0));
    EXPECT_TRUE(x.lines[4].endsWith(QStringLiteral(" cm²/m (abgeschl. Rissbild -> Fcr <= Fs)")));
    EXPECT_TRUE(x.lines[5].startsWith(QStringLiteral("(entspricht Ø16,0/")));
}

TEST(CrackWidth, PerMetreFromAWidthOf100)
{
    Calc x = run(centric(1, 4, 30, 100, 5, 12, 2));
    EXPECT_EQ(x.lines[4], QStringLiteral("min.As1 = 7,90 cm²/m         min.As2 = 7,90 cm²/m"));
    EXPECT_EQ(x.lines[5], QStringLiteral("(entspricht Ø12,0/14,3 cm)"));
    x = run(centric(1, 4, 30, 99.9f, 5, 12, 2));
    EXPECT_TRUE(x.lines[4].endsWith(QStringLiteral(" cm²")));
    EXPECT_FALSE(x.lines[4].contains(QStringLiteral("cm²/m")));
    EXPECT_EQ(x.lines[5], QString());
    // Per metre: the total over 1.5 m shown divided by 1.5.
    x = run(centric(1, 4, 30, 150, 5, 12, 2));
    EXPECT_NEAR(x.r.MinSteelArea, 7.899 * 1.5, 0.01);
    EXPECT_TRUE(x.lines[4].startsWith(QStringLiteral("min.As1 = 7,90 cm²/m")));
}

TEST(CrackWidth, FactorsAndStrengths)
{
    struct K { double h; double k; };
    for (const K& c : {K{30, 0.80}, K{55, 0.65}, K{80, 0.50}, K{25, 0.80}, K{100, 0.50}}) {
        const Calc x = run(centric(1, 3, c.h, 25, 4.5, 12, 1));
        EXPECT_NEAR(x.r.KFactor, c.k, 1e-9) << c.h;
        EXPECT_NEAR(x.r.KcFactor, 1.0, 1e-12) << c.h;
    }
    EXPECT_NEAR(run(centric(2, 3, 55, 25, 4.5, 12, 1)).r.KFactor, 1.0, 1e-12);

    struct Q { double h; double d1; double ratio; };
    for (const Q& c : {Q{60, 12, 2.5}, Q{70, 5, 3.4}, Q{150, 5, 5.0}, Q{200, 5, 5.0}}) {
        const Calc x = run(centric(1, 3, c.h, 25, c.d1, 12, 1));
        EXPECT_NEAR(x.r.EffectiveHeightRatio, c.ratio, 1e-9) << c.h;
    }

    CrackInputs early = centric(1, 1, 30, 100, 5, 12, 1);
    EXPECT_NEAR(run(early).r.EffectiveTensileStrength, 0.80, 1e-6);
    early.EarlyAgeMinFcteff = true;
    EXPECT_NEAR(run(early).r.EffectiveTensileStrength, 1.50, 1e-12);
    EXPECT_NEAR(run(aged(centric(2, 4, 30, 100, 5, 12, 1))).r.EffectiveTensileStrength, 3.00, 1e-12);
    EXPECT_NEAR(run(bending(6, 50, 30, 5, 16, 2, 100, 0)).r.EffectiveTensileStrength, 3.20, 1e-6);
    // No concrete row chosen: the last row of the table.
    const Calc none = run(centric(1, 0, 30, 100, 5, 12, 1));
    EXPECT_NEAR(none.r.MeanTensileStrength, 4.1, 1e-6);
    EXPECT_DOUBLE_EQ(none.r.ConcreteModulus, 34266);
}

TEST(CrackWidth, HeightOf50IsStillTheDirectMethod)
{
    EXPECT_EQ(run(withDbv(centric(1, 3, 50, 25, 4.5, 12, 1), true)).r.Method, CentricMethod::Direct);
    EXPECT_EQ(run(withDbv(centric(1, 3, 50.1, 25, 4.5, 12, 1), true)).r.Method, CentricMethod::ThickMember);
    EXPECT_EQ(run(withDbv(centric(1, 3, 50.1, 25, 4.5, 12, 1), false)).r.Method, CentricMethod::DirectStress);
    // Kind 3 ignores both.
    EXPECT_EQ(run(bending(3, 80, 25, 4.5, 12, 1, 50, 0)).r.Method, CentricMethod::None);
}

TEST(CrackWidth, CompressedSectionShowsNoReinforcementAndNoSpacing)
{
    Calc x = run(bending(3, 40, 100, 5, 12, 1, 10, -300));
    EXPECT_NEAR(x.r.SteelAxisMoment, 55, 1e-9);
    EXPECT_NEAR(x.r.SteelTensileForce, -142.857, 0.001);
    EXPECT_TRUE(x.r.SectionCompressed);
    EXPECT_EQ(x.r.MinSteelArea, 0);
    EXPECT_EQ(x.r.BarSpacing, 0);
    EXPECT_EQ(x.lines[4], QStringLiteral("min.As = 0,00 cm² (Querschnitt überdrückt)"));
    for (int i = 0; i <= 3; ++i)
        EXPECT_EQ(x.lines[i], QStringLiteral(" "));
    EXPECT_EQ(x.lines[5], QString());
}

TEST(CrackWidth, NoSteelForceIsASingleCrackWithoutSteel)
{
    // Fs = 0 is not compression: Fcr = 3,0 · 0,14 m² = 420 kN > 0, As = 0; no spacing for no steel.
    Calc x = run(bending(3, 40, 100, 5, 12, 1, 0, 0));
    EXPECT_FALSE(x.r.SectionCompressed);
    EXPECT_TRUE(x.r.SingleCrackState);
    EXPECT_EQ(x.r.MinSteelArea, 0);
    EXPECT_EQ(x.lines[0], QStringLiteral("fct,eff = 3,00 N/mm²"));
    EXPECT_EQ(x.lines[1], QStringLiteral("Fs = 0,00 kN"));
    EXPECT_EQ(x.lines[2], QStringLiteral("Fcr = 420,00 kN"));
    EXPECT_EQ(x.lines[3], QStringLiteral("Ac,eff = 0,1400 m²"));
    EXPECT_EQ(x.lines[4], QStringLiteral("min.As = 0,00 cm²/m (Einzelriss bei Fcr > Fs)"));
    EXPECT_EQ(x.lines[5], QString());
}

TEST(CrackWidth, EveryRunStartsFromClearedResults)
{
    CrackResults r;
    ResultLines lines;
    RunCalculation(centric(1, 4, 30, 100, 5, 12, 2), r, lines);
    ASSERT_GT(r.KcFactor, 0);
    RunCalculation(bending(4, 50, 100, 5, 16, 2, 100, 0), r, lines);
    EXPECT_EQ(r.KcFactor, 0);
    EXPECT_EQ(r.SteelStress, 0);
    // No crack-width class: nothing of the earlier run's steel.
    RunCalculation(centric(1, 4, 30, 100, 5, 12, 2), r, lines);
    ASSERT_GT(r.MinSteelArea, 0);
    RunCalculation(centric(1, 4, 30, 100, 5, 12, 0), r, lines);
    EXPECT_EQ(r.MinSteelArea, 0);
    EXPECT_EQ(r.SteelStress, 0);
    EXPECT_EQ(r.BarSpacing, 0);
}

// Without a permitted crack width (a class outside 1 to 6) the values that do
// not need it are still found and shown; the steel stress, the reinforcement
// and the bar spacing are left out, and the reinforcement's line says why.
// By hand (DIN 1045-1):
//  kind 1, C25/30, h 30: fct,eff = 0,5 · 2,6 = 1,30; kc = 0,4 · (1 + 1/(2/3)) = 1,00;
//    k = 0,80 (h <= 30); Act = 1,0 · 0,15 = 0,150 m²; Ac,eff = 2,5 · 0,05 · 1,0 = 0,125 m²
//  kind 1, C30/37, h 70, DBV-07: fct,eff = 1,45; q = 70/5 = 14, h,eff/d1 = 2,5 + 0,9 = 3,4;
//    Ac,eff = 1,0 · 3,4 · 0,05 = 0,170 m²; k = 0,98 - 0,6 · 0,7 = 0,56
//  kind 2 hardened, C25/30, h 120, no DBV-07: fct,eff = 3,00 (2,6 raised); kc = 1,00; k = 1,00
//  kind 3, C25/30, h 50, b 30, d1 5, ds 16, Md 100: fct,eff = 3,00; zs = 0,20 m,
//    Fs = 100/0,45 = 222,22 kN; a = 0,058 m, Ac,eff = min(2,5 · 0,058 · 0,3; 0,221 · 0,3)
//    = 0,0435 m²; Fcr = 1000 · 3,0 · 0,0435 = 130,50 kN
//  kind 3, h 40, Md 10, Nd -300: Fs = 55/0,35 - 300 < 0, the section is in compression,
//    which needs no crack width.
TEST(CrackWidth, WithoutACrackWidthOnlyWhatNeedsItIsLeftOut)
{
    struct Row {
        const char* name;
        CrackInputs in;
        std::array<const char*, 5> lines;
        double acEff;
    };
    const Row rows[] = {
        {"kind1Direct", centric(1, 4, 30, 100, 5, 12, 0),
         {"fct,eff = 1,30 N/mm²", "kc = 1,00", "k = 0,80", " ", kNoWidth}, 0.125},
        {"kind1ThickMember", withDbv(centric(1, 5, 70, 100, 5, 16, 7), true),
         {"fct,eff = 1,45 N/mm²", "Ac,eff = 0,170 m²", "k = 0,56", " ", kNoWidth}, 0.170},
        {"kind2DirectStress", withDbv(aged(centric(2, 4, 120, 100, 5, 20, 0)), false),
         {"fct,eff = 3,00 N/mm²", "kc = 1,00", "k = 1,00", " ", kNoWidth}, 0.125},
        {"kind3", bending(4, 50, 30, 5, 16, 0, 100, 0),
         {"fct,eff = 3,00 N/mm²", "Fs = 222,22 kN", "Fcr = 130,50 kN", "Ac,eff = 0,0435 m²", kNoWidth}, 0.0435},
        {"kind3Compressed", bending(3, 40, 100, 5, 12, 0, 10, -300),
         {" ", " ", " ", " ", "min.As = 0,00 cm² (Querschnitt überdrückt)"}, 0.140},
    };
    for (const Row& row : rows) {
        const Calc x = run(row.in);
        EXPECT_TRUE(x.r.Valid) << row.name;
        EXPECT_TRUE(x.r.CrackWidthMissing) << row.name;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(x.lines[i], QString::fromUtf8(row.lines[i])) << row.name << " line " << i;
        EXPECT_EQ(x.lines[5], QString()) << row.name;
        EXPECT_NEAR(x.r.EffectiveTensionArea, row.acEff, 5e-4) << row.name;
        EXPECT_EQ(x.r.MinSteelArea, 0) << row.name;
        EXPECT_EQ(x.r.SteelStress, 0) << row.name;
    }
    const Calc direct = run(centric(1, 4, 30, 100, 5, 12, 0));
    EXPECT_NEAR(direct.r.TensionZoneArea, 0.150, 1e-9);
    EXPECT_NEAR(direct.r.KcFactor, 1.0, 1e-9);
    EXPECT_NEAR(run(withDbv(centric(1, 5, 70, 100, 5, 16, 7), true)).r.EffectiveHeightRatio, 3.4, 1e-9);
    EXPECT_FALSE(run(centric(1, 4, 30, 100, 5, 12, 2)).r.CrackWidthMissing);
}

// A size of 0 or less (only a file gives one) leaves out the steel stress,
// the reinforcement and the spacing, and each value that needs that size;
// the reinforcement's line names the size.
//  kind 1, C25/30, h 30: fct,eff = 0,5 · 2,6 = 1,30; kc = 1,00; k = 0,80 (h <= 30);
//    with b 100: Act = 1,0 · 0,30/2 = 0,150 m²; with d1 5: Ac,eff = 2,5 · 0,05 · 1,0 = 0,125 m².
//    d1 0 or less: Ac,eff = 2,5 · d1 · b is 0 or negative, so sigma = F / As divides by 0 or
//    As is the root of a negative number.
//  kind 1, C30/37, h 70, thick-member rule: fct,eff = 0,5 · 2,9 = 1,45; k = 0,98 - 0,6 · 0,70 = 0,56;
//    Act = 1,0 · 0,35 = 0,350 m²; d1 0: h,eff/d1 takes h / d1, and Ac,eff with it; d1 -1e-310:
//    h / d1 = -7e311 overflows.
//  kind 2, hardened: k = 1,00 whatever h.
//  h -10: h' = h, k1 = 2/3 · (-10)/(-10) = 2/3, kc = 0,4 · (1 + 1/(2/3)) = 1,00; k of kind 1
//    0,80 (h <= 30). h 0: kc is 0/0 and left out, k still 0,80.
//  kind 3, C25/30, h 50, d1 5, Md 100: Fs = 100 / (0,50 - 0,05) = 222,22 kN, without b and ds;
//    d1 0: Fs = 100 / 0,50 = 200,00 kN, and d1 is no missing size there;
//    h 40, Md 10, Nd -300: Fs = (10 + 300 · 0,15) / 0,35 - 300 = -142,86 kN, in compression.
TEST(CrackWidth, ASizeOfNoneLeavesOutOnlyWhatNeedsIt)
{
    struct Row {
        const char* name;
        CrackInputs in;
        std::array<const char*, 5> lines;
        double act, acEff;
    };
    const Row rows[] = {
        {"kind1NoWidth", centric(1, 4, 30, 0, 5, 12, 2), {"fct,eff = 1,30 N/mm²", "kc = 1,00", "k = 0,80", " ", kNoB}, 0, 0},
        {"kind1NoBar", centric(1, 4, 30, 100, 5, 0, 2), {"fct,eff = 1,30 N/mm²", "kc = 1,00", "k = 0,80", " ", kNoDs}, 0.150, 0.125},
        {"kind1NoAxisDistance", centric(1, 4, 30, 100, -2, 12, 2),
         {"fct,eff = 1,30 N/mm²", "kc = 1,00", "k = 0,80", " ", kNoD1}, 0.150, 0},
        {"kind1ZeroAxisDistance", centric(1, 4, 30, 100, 0, 12, 2),
         {"fct,eff = 1,30 N/mm²", "kc = 1,00", "k = 0,80", " ", kNoD1}, 0.150, 0},
        {"kind1NoHeight", centric(1, 4, 0, 100, 5, 12, 2), {"fct,eff = 1,30 N/mm²", " ", "k = 0,80", " ", kNoH}, 0, 0.125},
        {"kind1NegativeHeight", centric(1, 4, -10, 100, 5, 12, 2),
         {"fct,eff = 1,30 N/mm²", "kc = 1,00", "k = 0,80", " ", kNoH}, 0, 0.125},
        {"kind2NoHeight", aged(centric(2, 4, -10, 100, 5, 12, 2)),
         {"fct,eff = 3,00 N/mm²", "kc = 1,00", "k = 1,00", " ", kNoH}, 0, 0.125},
        {"kind1ThickNoAxisDistance", withDbv(centric(1, 5, 70, 100, 0, 16, 2), true),
         {"fct,eff = 1,45 N/mm²", " ", "k = 0,56", " ", kNoD1}, 0.350, 0},
        {"kind1ThickOverflowingRatio", withDbv(centric(1, 5, 70, 100, -1e-310, 16, 2), true),
         {"fct,eff = 1,45 N/mm²", " ", "k = 0,56", " ", kNoD1}, 0.350, 0},
        {"kind3NoWidth", bending(4, 50, 0, 5, 16, 2, 100, 0), {"fct,eff = 3,00 N/mm²", "Fs = 222,22 kN", " ", " ", kNoB}, 0, 0},
        {"kind3NoBar", bending(4, 50, 30, 5, -16, 2, 100, 0), {"fct,eff = 3,00 N/mm²", "Fs = 222,22 kN", " ", " ", kNoDs}, 0, 0},
        {"kind3NoWidthZeroAxisDistance", bending(4, 50, 0, 0, 16, 2, 100, 0),
         {"fct,eff = 3,00 N/mm²", "Fs = 200,00 kN", " ", " ", kNoB}, 0, 0},
        {"kind3CompressedNoWidth", bending(3, 40, 0, 5, 12, 2, 10, -300),
         {" ", " ", " ", " ", "min.As = 0,00 cm² (Querschnitt überdrückt)"}, 0, 0},
    };
    for (const Row& row : rows) {
        const Calc x = run(row.in);
        EXPECT_TRUE(x.r.Valid) << row.name;
        EXPECT_TRUE(x.r.SizeMissing) << row.name;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(x.lines[i], QString::fromUtf8(row.lines[i])) << row.name << " line " << i;
        EXPECT_EQ(x.lines[5], QString()) << row.name;
        EXPECT_NEAR(x.r.TensionZoneArea, row.act, 1e-9) << row.name;
        EXPECT_NEAR(x.r.EffectiveTensionArea, row.acEff, 1e-9) << row.name;
        EXPECT_EQ(x.r.MinSteelArea, 0) << row.name;
        EXPECT_EQ(x.r.SteelStress, 0) << row.name;
    }
    EXPECT_NEAR(run(bending(4, 50, 0, 5, 16, 2, 100, 0)).r.SteelTensileForce, 100 / 0.45, 1e-9);
    EXPECT_TRUE(run(bending(3, 40, 0, 5, 12, 2, 10, -300)).r.SectionCompressed);
    EXPECT_FALSE(run(centric(1, 4, 30, 100, 5, 12, 2)).r.SizeMissing);
    // Each reason that holds is named.
    EXPECT_EQ(run(centric(1, 4, 30, 0, 5, 0, 0)).lines[4],
              QStringLiteral("Nachweis nicht möglich: keine zulässige Rissweite wk, Abmessung 0 oder kleiner (b, ds)!"));
}

// An axis distance of 0 or less (only a file gives one) is missing only
// where a formula needs it positive (the rows above); elsewhere it computes.
//  kind 3, C25/30, h 50, b 30, d1 0, ds 16, wk 0,30, Md 100: d = 0,50 m, Fs = 100 / 0,50 = 200,00 kN;
//    a = 0 + 0,008 = 0,008 m, Ac,eff = min(2,5 · 0,008 · 0,30; (0,50 - 0,008)/2 · 0,30) = 0,0060 m²;
//    Fcr = 1000 · 3,0 · 0,0060 = 18,00 kN <= Fs: completed crack pattern; ae = 200000/26663 = 7,501,
//    A = 3,6 · 0,30 · 200000 = 216000, B = 7,501 · 0,4 · 18 · 16/1000 = 0,8641,
//    C = 0,0060 · 16 · (200 - 7,2)/1000 = 0,018509, As = 10000 · (sqrt((B/2A)² + C/A) - B/2A) = 2,91 cm².
//  kind 1, C30/37, h 70, b 100, ds 16, wk 0,30: fct,eff = 1,45, kc = 1,00, k = 0,56, Act = 0,350 m²,
//    sigma = sqrt(3,6e6 · 0,30 · 1,45 / (3 · 16)) = 180,62 N/mm².
//    Direct stress, d1 0: Ac,eff = 0, As = 10000 · 0,56 · 1,45 · 0,350 / 180,62 = 15,73 cm²;
//      d1 -1: Ac,eff = 2,5 · (-0,01) · 1,0 = -0,025 m², the same As.
//    Thick member, d1 -1: q = 70/(-1) = -70 <= 5, h,eff/d1 = -35, Ac,eff = 1,0 · (-35) · (-0,01) = 0,350 m²;
//      As,1 = 10000 · 1,45 · 0,350 / 180,62 = 28,10, As,2 = 10000 · 0,56 · 1,45 · 0,350 / 500 = 5,68;
//      F = 0,56 · 1,45 · 0,350 = 0,2842 MN <= Fcr = 1,45 · 0,350 = 0,5075 MN: single crack,
//      As' = 10000 · sqrt(0,6 · 16 · 0,2842² / (3,6 · 0,30 · 200000 · 1,45)) = 15,73 < 28,10,
//      sigma' = 10000 · 0,2842 / 15,73 = 180,62.
//    Bar spacing for ds 16: 100 · 3,14159 · 1,6²/4 / 15,734 = 12,8 cm.
TEST(CrackWidth, AnAxisDistanceOfNoneOrLessComputesWhereNoFormulaNeedsItPositive)
{
    const char* const centricSteel = "min.As1 = 15,73 cm²/m         min.As2 = 15,73 cm²/m";
    struct Row {
        const char* name;
        CrackInputs in;
        std::array<const char*, 6> lines;
        double acEff, minSteelArea, steelStress;
    };
    const Row rows[] = {
        {"bending", bending(4, 50, 30, 0, 16, 2, 100, 0),
         {"fct,eff = 3,00 N/mm²", "Fs = 200,00 kN", "Fcr = 18,00 kN", "Ac,eff = 0,0060 m²",
          "min.As = 2,91 cm² (abgeschl. Rissbild -> Fcr <= Fs)", ""},
         0.0060, 2.907, 0},
        {"directStressZero", withDbv(centric(1, 5, 70, 100, 0, 16, 2), false),
         {"fct,eff = 1,45 N/mm²", "kc = 1,00", "k = 0,56", "SigmaS = 180,62 N/mm²", centricSteel,
          "(entspricht Ø16,0/12,8 cm)"},
         0, 15.734, 180.624},
        {"directStressNegative", withDbv(centric(1, 5, 70, 100, -1, 16, 2), false),
         {"fct,eff = 1,45 N/mm²", "kc = 1,00", "k = 0,56", "SigmaS = 180,62 N/mm²", centricSteel,
          "(entspricht Ø16,0/12,8 cm)"},
         -0.025, 15.734, 180.624},
        {"thickMemberNegative", withDbv(centric(1, 5, 70, 100, -1, 16, 2), true),
         {"fct,eff = 1,45 N/mm²", "Ac,eff = 0,350 m²", "k = 0,56", "SigmaS = 180,62 N/mm²", centricSteel,
          "(entspricht Ø16,0/12,8 cm)"},
         0.350, 15.734, 180.624},
    };
    for (const Row& row : rows) {
        const Calc x = run(row.in);
        EXPECT_TRUE(x.r.Valid) << row.name;
        EXPECT_FALSE(x.r.SizeMissing) << row.name;
        EXPECT_FALSE(x.r.EffectiveAreaMissing) << row.name;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(x.lines[i], QString::fromUtf8(row.lines[i])) << row.name << " line " << i;
        EXPECT_NEAR(x.r.EffectiveTensionArea, row.acEff, 1e-9) << row.name;
        EXPECT_NEAR(x.r.MinSteelArea, row.minSteelArea, 0.001) << row.name;
        if (row.steelStress > 0) {
            EXPECT_NEAR(x.r.SteelStress, row.steelStress, 0.001) << row.name;
        }
    }
    const Calc bent = run(bending(4, 50, 30, 0, 16, 2, 100, 0));
    EXPECT_NEAR(bent.r.SteelTensileForce, 200, 1e-9);
    EXPECT_NEAR(bent.r.CrackingForce, 18, 1e-4);
    EXPECT_FALSE(bent.r.SingleCrackState);
    const Calc thick = run(withDbv(centric(1, 5, 70, 100, -1, 16, 2), true));
    EXPECT_NEAR(thick.r.EffectiveHeightRatio, -35, 1e-9);
    EXPECT_FALSE(thick.r.HeightRatioMissing);
}

TEST(CrackWidth, AxisDistanceFromHalfTheHeightOnGivesNoResult)
{
    for (int kind : {1, 3}) {
        CrackInputs in = centric(kind, 3, 10, 100, 5, 12, 1);
        const Calc x = run(in);
        EXPECT_FALSE(x.r.Valid) << kind;
        EXPECT_EQ(x.r.MinSteelArea, 0);
        EXPECT_EQ(x.lines[5], QString());
    }
}

// A bar too thick for the section (only a file gives one) leaves no
// effective area below the tension face, though the reinforcement is in
// tension: fct,eff and Fs stand, Fcr, Ac,eff and the reinforcement, which
// would read "none needed", are left out and the last line says why.
// By hand, C20/25 (fct,eff = 3,00, the kind-3 minimum):
//  h 5, b 100, d1 2,4, ds 60, Md 50, Nd 0: d = 0,026 m, Fs = 50 / 0,026 = 1923,08 kN;
//    a = 0,024 + 0,030 = 0,054 m, Ac,eff = min(2,5 · 0,054 · 1,0; (0,05 - 0,054)/2 · 1,0) = -0,002 m².
//  h 4, b 100, d1 1,5, ds 50, Md 5, Nd 0: d = 0,025 m, Fs = 5 / 0,025 = 200,00 kN;
//    a = 0,015 + 0,025 = 0,04 m = h, Ac,eff = 0.
//  h 50, b 30, d1 -1, ds 16, Md 100, Nd 0: d = 0,51 m, Fs = 100 / 0,51 = 196,08 kN;
//    a = -0,010 + 0,008 = -0,002 m, Ac,eff = min(2,5 · (-0,002) · 0,30; 0,502/2 · 0,30) = -0,0015 m².
// With Nd -10 kN, Fs = (0 + 10 · 0,001)/0,026 - 10 = -9,62 kN: a compressed section.
TEST(CrackWidth, AnEffectiveAreaOfNoneLeavesOutWhatNeedsIt)
{
    struct Row {
        const char* name;
        CrackInputs in;
        double fs, acEff;
        const char* fsLine;
    };
    const Row rows[] = {
        {"negative", bending(3, 5, 100, 2.4, 60, 1, 50, 0), 50 / 0.026, -0.002, "Fs = 1923,08 kN"},
        {"none", bending(3, 4, 100, 1.5, 50, 1, 5, 0), 200, 0, "Fs = 200,00 kN"},
        {"axisDistanceBelowHalfTheBar", bending(3, 50, 30, -1, 16, 1, 100, 0), 100 / 0.51, -0.0015, "Fs = 196,08 kN"},
    };
    for (const Row& row : rows) {
        const Calc x = run(row.in);
        EXPECT_NEAR(x.r.SteelTensileForce, row.fs, 1e-6) << row.name;
        EXPECT_NEAR(x.r.EffectiveTensionArea, row.acEff, 1e-12) << row.name;
        EXPECT_TRUE(x.r.Valid) << row.name;
        EXPECT_FALSE(x.r.SectionCompressed) << row.name;
        EXPECT_EQ(x.r.MinSteelArea, 0) << row.name;
        EXPECT_EQ(x.lines[0], QStringLiteral("fct,eff = 3,00 N/mm²")) << row.name;
        EXPECT_EQ(x.lines[1], QString::fromUtf8(row.fsLine)) << row.name;
        EXPECT_EQ(x.lines[2], QStringLiteral(" ")) << row.name;
        EXPECT_EQ(x.lines[3], QStringLiteral(" ")) << row.name;
        EXPECT_EQ(x.lines[4], QStringLiteral("Nachweis nicht möglich: keine wirksame Zugzone (Ac,eff <= 0)!")) << row.name;
        EXPECT_EQ(x.lines[5], QString()) << row.name;
    }

    const Calc pressed = run(bending(3, 5, 100, 2.4, 60, 1, 0, -10));
    EXPECT_NEAR(pressed.r.SteelTensileForce, 0.01 / 0.026 - 10, 1e-9);
    EXPECT_TRUE(pressed.r.Valid);
    EXPECT_TRUE(pressed.r.SectionCompressed);
    EXPECT_EQ(pressed.lines[4], QStringLiteral("min.As = 0,00 cm² (Querschnitt überdrückt)"));
}

// With the computed reinforcement the crack-width formula must give back the
// permitted width (to the three decimals that matter for "0,30").
enum class Governs {
    CrackWidth,  // the full relation gives back wk
    SingleCrack, // the steel stress is that of a single crack of width wk
    Yield,       // the yield-strength minimum governs: a narrower crack
};

struct Back {
    const char* name;
    CrackInputs in;
    Governs governs;
};

// Single-crack relation: sr = sigma ds/(3.6 fct), strain 0.6 sigma/Es.
double singleCrackWidth(double asCm2, double forceMN, double fct, double ds)
{
    const double sigma = forceMN / (asCm2 * 1e-4);
    return sigma * ds / (3.6 * fct) * 0.6 * sigma / 200000;
}

class CrackWidthBackSubstitution : public ::testing::TestWithParam<Back> {};

TEST_P(CrackWidthBackSubstitution, GivesBackThePermittedWidth)
{
    const Back& c = GetParam();
    const Calc x = run(c.in);
    ASSERT_TRUE(x.r.Valid);
    const double wk = PermittedCrackWidth(c.in.CrackWidthClass);
    const double fct = x.r.EffectiveTensileStrength;
    const double ds = c.in.BarDiameter;
    const double b = c.in.SectionWidth / 100.0;
    const double h = c.in.SectionHeight / 100.0;
    const double d1 = c.in.AxisDistance / 100.0;
    const double alphaE = 200000 / ConcreteModulusOf(c.in.ConcreteClassIndex);
    double force = 0; // MN
    double acEff = 0; // m²
    double ae = 0;
    if (c.in.RestraintKind == 3) {
        const double a = d1 + ds / 2000;
        acEff = std::min(2.5 * a * b, (h - a) / 2 * b);
        const double zs = h / 2 - d1;
        force = ((c.in.DesignMoment - c.in.DesignNormalForce * zs) / (h - d1) + c.in.DesignNormalForce) / 1000;
        ae = alphaE;
    } else {
        const double k = x.r.KFactor;
        const double act = b * h / 2;
        if (x.r.Method == CentricMethod::ThickMember) {
            acEff = b * x.r.EffectiveHeightRatio * d1;
            // Thick-member rule: the reinforcement takes the cracking force of
            // the effective area, unless the restraint force needs less.
            force = std::min(fct * acEff, k * fct * act);
        } else {
            acEff = 2.5 * d1 * b;
            force = k * fct * act;
        }
    }
    const double w = dinCrackWidth(x.r.MinSteelArea, force, acEff, fct, ds, ae);
    switch (c.governs) {
    case Governs::CrackWidth:
        EXPECT_NEAR(w, wk, 5e-4) << "area " << x.r.MinSteelArea;
        break;
    case Governs::SingleCrack:
        EXPECT_NEAR(singleCrackWidth(x.r.MinSteelArea, force, fct, ds), wk, 5e-4);
        EXPECT_LE(w, wk + 5e-4);
        break;
    case Governs::Yield:
        EXPECT_LT(w, wk) << "area " << x.r.MinSteelArea;
        break;
    }
    // The full relation with the modular ratio never gives a wider crack.
    EXPECT_LE(dinCrackWidth(x.r.MinSteelArea, force, acEff, fct, ds, alphaE), wk + 5e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CrackWidthBackSubstitution,
    ::testing::Values(
        Back{"Kind1DirectSingle", centric(1, 4, 30, 100, 5, 12, 2), Governs::CrackWidth},
        Back{"Kind1DirectCompleted", CrackInputs{}, Governs::CrackWidth},
        Back{"Kind2DirectCompleted", aged(centric(2, 4, 25, 100, 4, 10, 2)), Governs::CrackWidth},
        Back{"Kind2EarlyAge", centric(2, 2, 40, 60, 5, 14, 5), Governs::CrackWidth},
        Back{"Kind1ThickMember", withDbv(centric(1, 5, 70, 100, 5, 16, 2), true), Governs::CrackWidth},
        Back{"Kind2ThickMember", withDbv(aged(centric(2, 4, 120, 100, 5, 20, 2)), true), Governs::Yield},
        Back{"Kind1DirectStress", withDbv(centric(1, 5, 70, 100, 5, 16, 2), false), Governs::SingleCrack},
        Back{"Kind2DirectStress", withDbv(aged(centric(2, 4, 120, 100, 5, 20, 2)), false), Governs::SingleCrack},
        Back{"Kind3Completed", bending(4, 50, 30, 5, 16, 2, 100, 0), Governs::CrackWidth},
        Back{"Kind3Single", bending(4, 50, 30, 5, 16, 2, 20, 0), Governs::CrackWidth},
        Back{"Kind3WithTension", bending(3, 60, 40, 6, 20, 3, 180, 50), Governs::CrackWidth},
        Back{"Kind3Wk010", bending(7, 80, 100, 5, 25, 6, 400, -100), Governs::CrackWidth}),
    [](const auto& info) { return std::string(info.param.name); });
