/*
 * Checks the wind pressure coefficients picked for flat, duopitch, monopitch and hipped roofs
 * against hand-computed values. The tests fill the tables, run one procedure on a set of inputs
 * and read the resulting CpeValues. Coefficients come as pairs for 10 m² and 1 m², and a value
 * without a number is formed from its pair by the load area. The pitch tests look at the pairs,
 * the area tests at the formed values.
 */
#include "programs/contrafter/analysis/cpe_coefficients.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace contrafter;

namespace {

// One coefficient by name with its expected value.
struct Expect {
    // The macro below turns the member's name into this text, so a failure names the coefficient.
    const char* name;
    double (*get)(const CpeValues&);
    double value;
};
// The lambda captures nothing and so converts to the plain function pointer in Expect. The cast
// lets float and double members share one getter type.
#define CPE(field, value) Expect{#field, [](const CpeValues& v) { return double(v.field); }, value}

// One pitch with either the suction or the positive set. Only the listed coefficients are checked.
struct PitchCase {
    double pitch;
    bool positive;
    std::vector<Expect> expect;
};

// Spacing is in cm and length in m. The defaults give at least 1 m · 20 m = 20 m², beyond the 10
// m² limit, so the formed values equal cpe,10 unless a test passes a smaller area.
CpeInputs inputs(double pitch, bool positive, double spacing = 100, double length = 20)
{
    CpeInputs in;
    in.RoofPitch = pitch;
    in.PositiveCpeOn = positive;
    in.InfluenceWidth = spacing;
    in.TotalLength = length;
    in.UnderwindCpe10 = -0.8;
    in.UnderwindCpe1 = -1.0;
    return in;
}

using Procedure = void (*)(const CpeInputs&, const CpeTables&, CpeValues&);

// Runs one procedure over its cases. The tables are shared and read only, but each case has its
// own CpeValues, so a coefficient the procedure leaves alone cannot pass on the value of the case
// before. The tolerance of 5e-5 fits expected values rounded to four decimals.
void runCases(Procedure procedure, const std::vector<PitchCase>& cases)
{
    CpeTables t;
    FillCpeTable(t);
    for (const PitchCase& c : cases) {
        CpeValues v;
        procedure(inputs(c.pitch, c.positive), t, v);
        for (const Expect& e : c.expect)
            EXPECT_NEAR(e.get(v), e.value, 5e-5) << e.name << " at " << c.pitch << "° positive " << c.positive;
    }
}

} // namespace

// One set is filled once and the other twice: filling again must neither add to nor shift a cell.
TEST(CpeTables, FilledTwiceAlikeAndNoEmptyCellButTheSharpEaves)
{
    CpeTables a, b;
    FillCpeTable(a);
    FillCpeTable(b);
    FillCpeTable(b);
    auto check = [](const auto& x, const auto& y, const char* name, bool flat) {
        using T = std::decay_t<decltype(x)>;
        // Rows and columns count from 1.
        for (int r = 1; r <= T::rows; ++r)
            for (int c = 1; c <= T::cols; ++c) {
                EXPECT_EQ(x(r, c), y(r, c)) << name;
                // The first cell of the flat roof table is the ratio 0 of sharp eaves, the one
                // place where 0 is allowed. Elsewhere a 0 would mean a cell that was never filled.
                if (!(flat && r == 1 && c == 1)) {
                    EXPECT_NE(x(r, c), 0) << name << " " << r << "," << c;
                }
            }
    };
    check(a.FlatRoofCpeTable, b.FlatRoofCpeTable, "flat", true);
    check(a.MonopitchCpe0Table, b.MonopitchCpe0Table, "mono 0", false);
    check(a.MonopitchCpe180Table, b.MonopitchCpe180Table, "mono 180", false);
    check(a.MonopitchCpe90Table, b.MonopitchCpe90Table, "mono 90", false);
    check(a.DuopitchCpe0Table, b.DuopitchCpe0Table, "duo 0", false);
    check(a.DuopitchCpe90Table, b.DuopitchCpe90Table, "duo 90", false);
    check(a.HippedCpeTable, b.HippedCpeTable, "hipped", false);
    // F comes after N in the hipped table.
    EXPECT_FLOAT_EQ(a.HippedCpeTable(1, 12), -1.7f);
    // Columns 12 and 13 are F's cpe,10 and cpe,1, the pair -1.7 and -2.5 that the hipped test
    // expects at 5°.
    EXPECT_FLOAT_EQ(a.HippedCpeTable(1, 13), -2.5f);
}

TEST(CpeTables, LoadAreaAlongTheSlope)
{
    // 0,8 m × 5 m / cos α.
    const struct { double pitch; double area; } cases[] = {{60, 8.0}, {30, 4.618802}, {0, 4.0}};
    // The length is horizontal and is stretched to the slope: at 60° 0.8 · 5 / 0.5 = 8 m².
    for (const auto& c : cases)
        EXPECT_NEAR(rafterLoadArea(inputs(c.pitch, false, 80, 5)), c.area, 1e-5) << c.pitch;
}

// cpe(A) = cpe,1 + (cpe,10 − cpe,1)·lg A between 1 and 10 m² (DIN 1055-4):
// a flat roof without parapet at A = 4 m² gives F −2,5 + 0,7·0,60206.
TEST(FlatRoofCpe, LoadAreaRule)
{
    CpeTables t;
    FillCpeTable(t);
    const struct { double spacing; double f, g, h, iNeg, iPos, under; } cases[] = {
        {80, -2.0785580, -1.5183520, -0.8989700, -0.6, 0.2, -0.8795880}, // A = 4 m²
        {20, -2.5, -2.0, -1.2, -0.6, 0.2, -1.0},                          // A = 1 m²
        {10, -2.5, -2.0, -1.2, -0.6, 0.2, -1.0},                          // A = 0,5 m²
        {200, -1.8, -1.2, -0.7, -0.6, 0.2, -0.8},                         // A = 10 m²
        {400, -1.8, -1.2, -0.7, -0.6, 0.2, -0.8},                         // A = 20 m²
        {0, -2.5, -2.0, -1.2, -0.6, 0.2, -1.0},                           // no area
    };
    for (const auto& c : cases) {
        CpeValues v;
        PickFlatRoofCpe(inputs(0, false, c.spacing, 5), t, v);
        EXPECT_NEAR(v.CpeF, c.f, 5e-6) << c.spacing;
        EXPECT_NEAR(v.CpeG, c.g, 5e-6) << c.spacing;
        EXPECT_NEAR(v.CpeH, c.h, 5e-6) << c.spacing;
        EXPECT_NEAR(v.CpeINeg, c.iNeg, 5e-6) << c.spacing;
        EXPECT_NEAR(v.CpeIPos, c.iPos, 5e-6) << c.spacing;
        EXPECT_NEAR(v.UnderwindCpe, c.under, 5e-6) << c.spacing;
    }
}

TEST(FlatRoofCpe, ByParapetRatio)
{
    CpeTables t;
    FillCpeTable(t);
    // hp at h = 8 m: any parapet takes at least the 0,025 row.
    const struct { double hp; double f10, f1, g10, g1; } cases[] = {
        {0, -1.8, -2.5, -1.2, -2.0},   {0.1, -1.6, -2.2, -1.1, -1.8}, {0.3, -1.5, -2.1, -1.0, -1.7},
        {0.4, -1.4, -2.0, -0.9, -1.6}, {0.6, -1.3, -1.9, -0.85, -1.5}, {1.0, -1.2, -1.8, -0.8, -1.4},
    };
    for (const auto& c : cases) {
        CpeInputs in = inputs(2, false);
        in.ParapetHeight = c.hp;
        in.BuildingHeight = 8;
        CpeValues v;
        PickFlatRoofCpe(in, t, v);
        EXPECT_NEAR(v.CpeF10, c.f10, 1e-6) << c.hp;
        EXPECT_NEAR(v.CpeF1, c.f1, 1e-6) << c.hp;
        EXPECT_NEAR(v.CpeG10, c.g10, 1e-6) << c.hp;
        EXPECT_NEAR(v.CpeG1, c.g1, 1e-6) << c.hp;
        EXPECT_NEAR(v.CpeH10, -0.7, 1e-6);
        EXPECT_NEAR(v.CpeINeg10, -0.6, 1e-6);
        EXPECT_NEAR(v.CpeIPos10, 0.2, 1e-6);
    }
}

// A ratio that cannot be formed counts as 0 and takes the 0,025 row; the
// values of an earlier roof never stay.
TEST(FlatRoofCpe, OddHeights)
{
    CpeTables t;
    FillCpeTable(t);
    // Height 0 alone does not mean sharp eaves: 0.5 over 0 takes the 0.025 row, while a parapet of
    // exactly 0 keeps the first row with -1.8.
    const struct { double hp, h; double f10, f1, g10, g1; } cases[] = {
        {0.5, 0, -1.6, -2.2, -1.1, -1.8},   // hp / 0
        {-0.5, 0, -1.6, -2.2, -1.1, -1.8},
        {10, 1e-40, -1.6, -2.2, -1.1, -1.8}, // beyond single precision
        {-0.1, 8, -1.6, -2.2, -1.1, -1.8},  // r -0,0125
        {0, 0, -1.8, -2.5, -1.2, -2.0},     // no parapet
    };
    for (const auto& c : cases) {
        CpeValues v;
        // Leaves other numbers in v first, so a flat roof value that is not written again shows
        // up.
        InterpolateCpeMonopitch(inputs(30, true), t, v); // an earlier roof's values
        CpeInputs in = inputs(2, false);
        in.ParapetHeight = c.hp;
        in.BuildingHeight = c.h;
        PickFlatRoofCpe(in, t, v);
        EXPECT_NEAR(v.CpeF10, c.f10, 1e-6) << c.hp << " " << c.h;
        EXPECT_NEAR(v.CpeF1, c.f1, 1e-6) << c.hp << " " << c.h;
        EXPECT_NEAR(v.CpeG10, c.g10, 1e-6) << c.hp << " " << c.h;
        EXPECT_NEAR(v.CpeG1, c.g1, 1e-6) << c.hp << " " << c.h;
        EXPECT_NEAR(v.CpeH10, -0.7, 1e-6);
        EXPECT_NEAR(v.CpeINeg1, -0.6, 1e-6);
        EXPECT_NEAR(v.CpeIPos10, 0.2, 1e-6);
        EXPECT_NEAR(v.CpeF, c.f10, 1e-6); // 20 m²: cpe,10
    }
}

TEST(DuopitchCpe, ByPitch)
{
    // The positive set rises from 0 at 10° to 0.2 at 15°, hence 0.1 / 5 · 0.2 = 0.004 at 10.1°.
    // The suction set fades from -0.5 at 30° to 0 at 45°, and above 45° both sets give pressure.
    // At 80° the last row holds.
    runCases(InterpolateCpeDuopitch, {
        {12.5, true, {CPE(CpeF10, 0.1), CPE(CpeF1, 0.1), CPE(CpeG10, 0.1), CPE(CpeG1, 0.1), CPE(CpeH10, 0.1),
                      CPE(CpeH1, 0.1), CPE(CpeI10, 0.2), CPE(CpeI1, 0.2), CPE(CpeJ10, 0.2), CPE(CpeJ1, 0.2)}},
        {12.5, false, {CPE(CpeF10, -1.1), CPE(CpeF1, -2.1), CPE(CpeI10, -0.45), CPE(CpeJ1, -1.15)}},
        // The positive set keeps the suction row at 10° and jumps just above.
        {10, true, {CPE(CpeF10, -1.3)}},
        {10.1, true, {CPE(CpeF10, 0.004)}},
        {37.5, false, {CPE(CpeF10, -0.25), CPE(CpeF1, -0.75), CPE(CpeH10, -0.1), CPE(CpeI10, -0.4),
                       CPE(CpeJ10, -0.5)}},
        {45, false, {CPE(CpeF10, 0), CPE(CpeF1, 0), CPE(CpeG10, 0), CPE(CpeG1, 0), CPE(CpeH10, 0), CPE(CpeH1, 0),
                     CPE(CpeI10, -0.4), CPE(CpeJ10, -0.5)}},
        {45, true, {CPE(CpeF10, 0.7), CPE(CpeH10, 0.6)}},
        {50, false, {CPE(CpeF10, 0.7)}},
        {50, true, {CPE(CpeF10, 0.7)}},
        {60, false, {CPE(Cpe90F10, -1.1), CPE(Cpe90G10, -1.2), CPE(Cpe90H1, -1.0)}},
        {80, false, {CPE(CpeF10, 0.8), CPE(CpeJ10, -0.5), CPE(Cpe90H10, -0.8), CPE(Cpe90H1, -1.0)}},
        // Half-way in the 90° table: (−1,6 − 1,4) / 2.
        {7.5, false, {CPE(Cpe90F10, -1.5), CPE(Cpe90F1, -2.15)}},
    });
}

// Between two rows of a double table the value is (a − p0)·(y1 − y0) / (p1 − p0)
// + y0 in that order: at 9,25° G's cpe,1 between −2,0 (5°) and −1,7 (10°)
// comes out −1,7450000000000001 and prints "-1,75" (divided first: "-1,74").
TEST(DuopitchCpe, ARowValueIsMultipliedBeforeItIsDivided)
{
    CpeTables t;
    FillCpeTable(t);
    CpeValues v;
    InterpolateCpeDuopitch(inputs(9.25, false), t, v);
    // Compared exactly, since the two orders of calculation differ only in the last digits and a
    // tolerance would accept both. The cells must also enter as the doubles -1.7 and -2.0.
    EXPECT_EQ(v.CpeG1, (9.25 - 5.0) * (-1.7 - -2.0) / (10.0 - 5.0) + -2.0);
}

TEST(DuopitchCpe, BelowFiveDegreesKeepsThePairsButFormsTheAreaValues)
{
    CpeTables t;
    FillCpeTable(t);
    CpeValues v;
    // Values set beforehand, which the call at 0° must leave in place.
    v.CpeF10 = -1.7;
    v.CpeF1 = -2.5;
    v.CpeJ10 = -0.3f;
    v.Cpe90G1 = -2.0;
    InterpolateCpeDuopitch(inputs(0, false, 25, 20), t, v); // A = 5,0 m²
    EXPECT_DOUBLE_EQ(v.CpeF10, -1.7);
    EXPECT_FLOAT_EQ(v.CpeJ10, -0.3f);
    EXPECT_DOUBLE_EQ(v.Cpe90G1, -2.0);
    // Formed from the kept pair: -2.5 + 0.8 · lg 5 = -2.5 + 0.8 · 0.69897 = -1.9408.
    EXPECT_NEAR(v.CpeF, -1.9408, 5e-5);
}

TEST(MonopitchCpe, ByPitch)
{
    // 20° lies a third of the way from the 15° row to the 30° row: the positive F is 0.2 + 0.5 / 3
    // = 0.3667. At 5° and 7.5° the positive set changes only H's cpe,10 to 0.2; F keeps its
    // suction until the pitch passes 10°.
    runCases(InterpolateCpeMonopitch, {
        {20, false, {CPE(Cpe180F10, -1.9667), CPE(Cpe180F1, -2.6333), CPE(Cpe180G10, -1.1333),
                     CPE(Cpe180G1, -1.8333), CPE(Cpe180H10, -0.8), CPE(Cpe180H1, -1.0667),
                     CPE(Cpe90FHigh10, -2.3), CPE(Cpe90FHigh1, -2.9), CPE(Cpe90FLow10, -1.5),
                     CPE(Cpe90FLow1, -2.2667), CPE(Cpe90G10, -1.7667), CPE(Cpe90G1, -2.3333),
                     CPE(Cpe90H10, -0.8667), CPE(Cpe90H1, -1.2333), CPE(CpeF10, -0.7667), CPE(CpeF1, -1.8333)}},
        {20, true, {CPE(CpeF10, 0.3667), CPE(CpeG1, 0.3667), CPE(CpeH10, 0.2667)}},
        {5, true, {CPE(CpeH10, 0.2), CPE(CpeH1, -1.2), CPE(CpeF10, -1.7)}},
        {5, false, {CPE(CpeH10, -0.6)}},
        {7.5, true, {CPE(CpeF10, -1.5), CPE(CpeF1, -2.35), CPE(CpeH10, 0.2), CPE(CpeH1, -0.95)}},
        {7.5, false, {CPE(CpeH10, -0.5), CPE(CpeH1, -0.95)}},
        {12, true, {CPE(CpeF10, 0.08), CPE(CpeF1, 0.08), CPE(CpeH10, 0.08), CPE(CpeH1, 0.08)}},
        {12, false, {CPE(CpeF10, -1.14), CPE(CpeF1, -2.12), CPE(CpeH1, -0.54)}},
        {40, false, {CPE(CpeF10, -0.1667), CPE(CpeF1, -0.5), CPE(CpeH10, -0.0667)}},
        {45, false, {CPE(CpeF10, 0), CPE(CpeG1, 0), CPE(CpeH10, 0)}},
        {50, false, {CPE(CpeF10, 0.7), CPE(CpeH10, 0.6333)}},
        {65, true, {CPE(CpeF10, 0.7333), CPE(CpeH1, 0.7333)}},
        {89, false, {CPE(CpeF10, 0.8), CPE(Cpe180F1, -1.0), CPE(Cpe90FHigh1, -2.0)}},
    });
}

TEST(MonopitchCpe, LoadAreaAtThirtyDegrees)
{
    // A = 0,8 · 5 / cos 30° = 4,6188 m², lg A = 0,66453.
    CpeTables t;
    FillCpeTable(t);
    CpeValues v;
    InterpolateCpeMonopitch(inputs(30, false, 80, 5), t, v);
    // The 30° pair is -0.5 and -1.5, so F is -1.5 + 1.0 · 0.66453 = -0.8355.
    EXPECT_NEAR(v.CpeF, -0.8355, 5e-5);
    EXPECT_NEAR(v.Cpe90FHigh, -2.3684, 5e-5);
}

TEST(HippedCpe, ByPitch)
{
    // Here the positive set leaves suction just above 5°, not 10°: at 5.5° F is 0.5 / 10 · 0.2 =
    // 0.01. I, K and N stay negative in it. The suction set ends at 0 for 45° and jumps to 0.7
    // right above, which the cases at 44.9°, 45° and 45.1° pin down.
    runCases(InterpolateCpeHipped, {
        {22.5, false, {CPE(CpeF10, -0.7), CPE(CpeF1, -1.75), CPE(CpeG10, -0.65), CPE(CpeG1, -1.5),
                       CPE(CpeH10, -0.25), CPE(CpeI10, -0.45), CPE(CpeK10, -0.85), CPE(CpeK1, -1.25),
                       CPE(CpeN10, -0.25)}},
        {22.5, true, {CPE(CpeF10, 0.35), CPE(CpeG10, 0.45), CPE(CpeH10, 0.3), CPE(CpeK1, -1.25)}},
        {5, true, {CPE(CpeF10, -1.7), CPE(CpeF1, -2.5)}},
        {5.5, true, {CPE(CpeF10, 0.01), CPE(CpeG1, 0.01), CPE(CpeH10, 0.01), CPE(CpeI10, -0.31)}},
        {10, true, {CPE(CpeF10, 0.1), CPE(CpeI10, -0.4), CPE(CpeK10, -0.9), CPE(CpeK1, -1.3), CPE(CpeN10, -0.35)}},
        {10, false, {CPE(CpeF10, -1.3), CPE(CpeF1, -2.25), CPE(CpeG10, -1.0), CPE(CpeH1, -0.75)}},
        {44.9, false, {CPE(CpeF10, -0.0033), CPE(CpeF1, -0.01)}},
        {45, false, {CPE(CpeF10, 0), CPE(CpeH1, 0), CPE(CpeI10, -0.3)}},
        {45.1, false, {CPE(CpeF10, 0.7), CPE(CpeF1, 0.7)}},
        {40, true, {CPE(CpeF10, 0.6333), CPE(CpeH10, 0.5333)}},
        {80, false, {CPE(CpeF10, 0.8), CPE(CpeN1, -0.2)}},
    });
}
