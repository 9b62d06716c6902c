// Material classes, design section values, buckling data, timber strengths,
// kmod and the characteristic values, against the standards' tables and
// hand-worked values.
#include "design_fixture.h"

#include "programs/planeframe/model/material_classes.h"
#include "programs/planeframe/model/sections/section_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace planeframe;
using namespace planeframe::test;

namespace {

enum Class { None, Steel, Timber, Concrete, Free };

struct ClassCase {
    int code;
    double row30;
    int endCode; // material of the end section
    Class expected;
};

} // namespace

TEST(MaterialClasses, EachBarCountsOnceByItsStartSection)
{
    const ClassCase cases[] = {
        {1, 0, 1, Steel},       {4, 0, 4, Steel},     {42, 21.8, 42, Steel}, {42, 32.7, 42, Steel},
        {42, 21.9, 42, Free},   {42, 0, 42, Free},    {43, 0, 43, Timber},   {44, 0, 44, Timber},
        {11, 21.8, 11, Timber}, {6, 0, 37, Timber},   {37, 0, 37, Concrete}, {5, 0, 5, None},
        {45, 0, 45, None},
    };
    for (const ClassCase& c : cases) {
        DesignFixture x;
        const int a = x.rectangle(c.code, 10, 20);
        x.m.CrossSectionTable(a, 30) = Cell(c.row30);
        const int e = x.rectangle(c.endCode, 10, 30);
        x.beam(3, a, c.endCode == c.code ? a : e);
        for (int twice = 0; twice < 2; ++twice)
            CountBarsByMaterial(x.m);
        const int counts[5] = {0, x.m.SteelBarCount, x.m.TimberBarCount, x.m.ConcreteBarCount, x.m.FreeSectionBarCount};
        for (int k = Steel; k <= Free; ++k)
            EXPECT_EQ(counts[k], k == c.expected ? 1 : 0) << "code " << c.code << " row 30 " << c.row30 << " class " << k;
    }
}

TEST(TimberStrengths, TableRowsPerBarAndTheSectionsModulus)
{
    struct Case {
        int code;
        double fm, ft, fc, fv;
    };
    // DIN 1052:2008 Tab. F.5, F.7, F.9 (C24, D40, GL28c) and the LVL values of the table.
    const Case cases[] = {{11, 24, 14, 21, 2}, {20, 40, 24, 26, 3.8}, {27, 28, 16.5, 24, 2.5},
                          {32, 48, 38, 38, 4.4}, {43, 32, 20, 20, 4.8}, {2, 0, 0, 0, 0}};
    DesignFixture x;
    for (const Case& c : cases)
        x.beam(2, x.rectangle(c.code, 10, 20, c.code == 2 ? 21000 : 1100));
    x.prepare();
    LoadTimberStrengths(x.m, x.d);
    for (int i = 1; i <= int(std::size(cases)); ++i) {
        const Case& c = cases[i - 1];
        EXPECT_EQ(x.d.TimberBendingStrength(i), c.fm) << c.code;
        EXPECT_EQ(x.d.TimberTensionStrength(i), c.ft) << c.code;
        EXPECT_EQ(x.d.TimberCompressionStrength(i), c.fc) << c.code;
        EXPECT_EQ(x.d.TimberShearStrength(i), c.fv) << c.code;
        EXPECT_EQ(x.d.TimberElasticModulus(i), c.code == 2 ? 210000.0f : 11000.0f) << c.code;
    }
}

TEST(TimberStrengths, WithoutTimberBarsEveryEntryStaysEmpty)
{
    DesignFixture x;
    x.beam(2, x.rectangle(2, 10, 20, 21000));
    x.beam(2, x.rectangle(37, 30, 50, 3300));
    x.prepare();
    LoadTimberStrengths(x.m, x.d);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(x.d.TimberElasticModulus(i), 0.0f) << i;
        EXPECT_EQ(x.d.TimberBendingStrength(i), 0.0) << i;
    }
}

TEST(SectionCharacteristics, MaterialColumnsByCodeAndMarker)
{
    DesignFixture x;
    Model& m = x.m;
    const int gl = x.rectangle(27, 10, 20);
    const int kerto = x.rectangle(32, 10, 20);
    const int concrete = x.rectangle(37, 30, 50);
    const int s355 = x.rectangle(2, 10, 20, 21000);
    m.CrossSectionTable(s355, 24) = Cell(1000.0);
    m.CrossSectionTable(s355, 25) = Cell(5000.0);
    m.CrossSectionTable(s355, 27) = Cell(2);
    m.CrossSectionTable(s355, 28) = Cell(3);
    const int marked = x.rectangle(42, 10, 20, 21000);
    m.CrossSectionTable(marked, 30) = Cell(32.7);
    const int unmarked = x.rectangle(42, 10, 20, 21000);
    m.CrossSectionTable(unmarked, 30) = Cell(32.71);
    m.CrossSectionTable(concrete, 22) = Cell(4.5);
    CopySectionProperties(m, x.d);
    const auto& t = x.d.SectionCharacteristicValues;
    const auto num = [&](int s, int c) { return t(s, c).num(); };

    const double glValues[] = {24, 16.5, 28, 2.5}, kertoValues[] = {38, 38, 48, 4.4};
    for (int c = 7; c <= 10; ++c) {
        EXPECT_EQ(num(gl, c), glValues[c - 7]);
        EXPECT_EQ(num(kerto, c), kertoValues[c - 7]);
        EXPECT_TRUE(t(concrete, c).isEmpty());
        EXPECT_TRUE(t(s355, c).isEmpty());
    }
    EXPECT_EQ(num(concrete, 6), 30.0);
    EXPECT_EQ(num(concrete, 15), 2.9);
    EXPECT_EQ(num(concrete, 13), 4.5);
    EXPECT_EQ(num(concrete, 20), 1500.0);
    EXPECT_EQ(num(s355, 5), 360.0);
    EXPECT_EQ(t(s355, 16).str(), QStringLiteral("b"));
    EXPECT_EQ(t(s355, 17).str(), QStringLiteral("c"));
    EXPECT_EQ(num(s355, 4), 50.0);
    EXPECT_TRUE(t(s355, 6).isEmpty());
    EXPECT_EQ(num(marked, 5), 360.0);
    EXPECT_TRUE(t(unmarked, 5).isEmpty());
    EXPECT_TRUE(t(unmarked, 2).isEmpty());
    EXPECT_EQ(num(unmarked, 18), 2000.0 / 3);
}

TEST(SectionCharacteristics, BucklingCurveLettersOnlyForOneToFour)
{
    const struct {
        double curve;
        const char* letter; // "" for an empty cell
    } cases[] = {{1, "a"}, {4, "d"}, {0, ""}, {2.5, ""}, {3.9, ""}, {5, ""}};
    for (const auto& c : cases) {
        DesignFixture x;
        const int s = x.rectangle(1, 10, 20, 21000);
        x.m.CrossSectionTable(s, 27) = Cell(c.curve);
        x.m.CrossSectionTable(s, 28) = Cell(c.curve);
        CopySectionProperties(x.m, x.d);
        for (int column : {16, 17}) {
            const Cell& cell = x.d.SectionCharacteristicValues(s, column);
            if (*c.letter == '\0')
                EXPECT_TRUE(cell.isEmpty()) << c.curve << " column " << column;
            else
                EXPECT_EQ(cell.str(), QString::fromLatin1(c.letter)) << c.curve << " column " << column;
        }
    }
}

namespace {

// Load-case categories: 1 permanent, 2 snow, 3 wind, 4 imposed.
struct KmodCase {
    int serviceClass;
    int altitude;
    int imposedCategory;
    std::vector<std::array<double, 3>> terms; // category, Gamma,F, Psi,0
    float expected;
};

} // namespace

TEST(KmodPerCombination, LargestKmodOfTheLoadCarryingCategories)
{
    // DIN 1052:2008 Tab. F.1 with the load-duration classes of DIN 1055-100:
    // permanent "ständig", imposed "mittel" (storage "lang"), snow "kurz"
    // (above 1000 m "mittel"), wind "kurz".
    const KmodCase cases[] = {
        {1, 100, 1, {{1, 1.35, 1}}, 0.6f},
        {1, 100, 1, {{1, 1.35, 1}, {4, 1.5, 1}}, 0.8f},
        {1, 100, 3, {{1, 1.35, 1}, {4, 1.5, 1}}, 0.7f},
        {1, 100, 1, {{1, 1.35, 1}, {2, 1.5, 1}}, 0.9f},
        {1, 1100, 1, {{1, 1.35, 1}, {2, 1.5, 1}}, 0.8f},
        {1, 100, 1, {{1, 1.35, 1}, {3, 1.5, 0.6}}, 0.9f},
        {3, 100, 1, {{1, 1.35, 1}, {3, 1.5, 1}}, 0.7f},
        {3, 100, 1, {{1, 1.35, 1}}, 0.5f},
        {2, 100, 1, {{2, 1.5, 1}}, 0.9f},
        {4, 100, 1, {{1, 1.35, 1}, {4, 1.5, 1}}, 0.65f},
        {1, 100, 1, {}, 0.0f},
        {1, 100, 1, {{1, 1.35, 1}, {3, 1.5, 0}}, 0.6f}, // wind with Psi,0 0 carries no load
        {1, 100, 1, {{1, 1.35, 1}, {3, 0, 1}}, 0.6f},
    };
    for (const KmodCase& c : cases) {
        DesignFixture x;
        Model& m = x.m;
        m.ServiceClass = Int16(c.serviceClass);
        m.SiteAltitude = Int16(c.altitude);
        m.ImposedLoadCategory = Int16(c.imposedCategory);
        m.LoadCaseCount = Int16(c.terms.size());
        m.LfkCount = 1;
        m.LfkTermCount(1) = 0;
        for (std::size_t t = 0; t < c.terms.size(); ++t) {
            const int lc = int(t) + 1;
            m.LoadCaseCategory(lc) = Int16(c.terms[t][0]);
            x.setTerm(1, lc, lc, c.terms[t][1], c.terms[t][2]);
        }
        PrepareLfkDesignData(m, x.d);
        EXPECT_FLOAT_EQ(x.d.LfkKmod(1), c.expected) << "NKL " << c.serviceClass << " terms " << c.terms.size();
    }
}

TEST(DesignSectionValues, ConstantTurnedAndHaunchedBars)
{
    DesignFixture x;
    Model& m = x.m;
    const int start = x.rectangle(36, 30, 40, 3000);
    const int end = x.rectangle(36, 30, 60, 3000);
    const int turned = x.rectangle(11, 20, 40, 1100, true);
    m.CrossSectionTable(turned, 26) = Cell(7.0);
    m.CrossSectionTable(turned, 30) = Cell(8.0);
    const int angleA = x.rectangle(11, 10, 20);
    const int angleE = x.rectangle(11, 10, 30);
    m.CrossSectionTable(angleA, CsSeries) = Cell(ShapeL);
    // T 100 of S235: the profile table gives A 21.1 cm² and no N,pl.
    const int tee = x.rectangle(1, 10, 10, 21000);
    m.CrossSectionTable(tee, CsArea) = Cell(21.1);
    m.CrossSectionTable(tee, 24) = Cell(0.0);
    x.beam(4, start, end);
    x.beam(4, turned);
    x.beam(4, angleA, angleE);
    x.beam(4, tee);
    x.prepare();
    ProfileSectionValues record;
    record.Iy = record.Iz = -1;
    m.SectionValuesRecord = &record;
    AllocateDesignArrays(m, x.d);
    PrepareDesignSectionValues(m, x.d);
    const auto& v = x.d.DesignSectionValues;
    // The last station computed, 30 x 60 at the end of bar 1, leaves its
    // Iy = 30 * 60^3 / 12 and Iz = 60 * 30^3 / 12 behind.
    EXPECT_NEAR(record.Iy, 540000, 0.05);
    EXPECT_NEAR(record.Iz, 135000, 0.05);

    const int points[] = {0, 150, 300};
    const float heights[] = {40, 50, 60};
    for (int p = 0; p < 3; ++p) {
        EXPECT_NEAR(v(DsDepth, points[p], 1), heights[p], 1e-4);
        EXPECT_EQ(v(DsWidth, points[p], 1), 30.0f);
        EXPECT_NEAR(v(DsArea, points[p], 1), 30 * heights[p], 1e-2);
        // Rectangle: W = b h² / 6.
        EXPECT_NEAR(v(DsWo, points[p], 1), 30 * heights[p] * heights[p] / 6, 0.5);
    }
    for (int j : {0, 300}) {
        EXPECT_EQ(v(DsWidth, j, 2), 40.0f);
        EXPECT_EQ(v(DsDepth, j, 2), 20.0f);
        EXPECT_EQ(v(DsArea, j, 2), 800.0f);
        EXPECT_EQ(v(DsVpl, j, 2), 8.0f);
        EXPECT_EQ(v(DsMpl, j, 2), 7.0f);
        for (int slot = 1; slot <= DesignSectionSlots; ++slot)
            EXPECT_EQ(v(slot, j, 3), 0.0f) << slot;
        EXPECT_NEAR(v(DsNpl, j, 4), 460.0, 0.05);
    }
}

// U-section of S235, legs b1 = b3 = 10 over a clear width of 80, legs 40 ->
// 60 high on a base h2 = 10: A = 100 * 10 + 2 * 10 * h1, the base included.
TEST(DesignSectionValues, HaunchedUSectionKeepsItsBase)
{
    DesignFixture x;
    Model& m = x.m;
    const int start = x.rectangle(3, 10, 10, 21000);
    const int end = x.rectangle(3, 10, 10, 21000);
    for (int s : {start, end}) {
        m.CrossSectionTable(s, CsSeries) = Cell(ShapeU);
        m.CrossSectionTable(s, 13) = Cell(10.0);
        m.CrossSectionTable(s, 14) = Cell(80.0);
        m.CrossSectionTable(s, 15) = Cell(10.0);
        m.CrossSectionTable(s, 17) = Cell(10.0);
    }
    m.CrossSectionTable(start, 16) = Cell(40.0);
    m.CrossSectionTable(end, 16) = Cell(60.0);
    x.beam(4, start, end);
    x.prepare();
    AllocateDesignArrays(m, x.d);
    PrepareDesignSectionValues(m, x.d);
    const auto& v = x.d.DesignSectionValues;
    EXPECT_NEAR(v(DsArea, 0, 1), 1800.0, 1e-2);
    EXPECT_NEAR(v(DsArea, 150, 1), 2000.0, 1e-2);
    EXPECT_NEAR(v(DsArea, 300, 1), 2200.0, 1e-2);
    EXPECT_NEAR(v(DsNpl, 150, 1), 2000.0 * 21.8, 0.5);
}

// A haunched rectangle 10 x 20 -> 10 x 40: at point 150, 10 x 30, A = 300
// cm², N,pl = A fy,d. fy,d is 21.8 kN/cm² for code 3 alone; every other
// material, marked by row 30 or not, gets 32.7: 6540 or 9810 kN.
TEST(DesignSectionValues, HaunchedYieldStrengthByCodeThreeAlone)
{
    struct Case {
        int code;
        double row30;
        double npl;
    };
    const Case cases[] = {{3, 0, 6540},      {4, 0, 9810},  {1, 0, 9810},  {0, 0, 9810},
                          {0, 21.8, 9810},   {42, 21.8, 9810}, {42, 0, 9810}, {11, 0, 9810}};
    for (const Case& c : cases) {
        DesignFixture x;
        Model& m = x.m;
        const int start = x.rectangle(c.code, 10, 20, 21000);
        const int end = x.rectangle(c.code, 10, 40, 21000);
        m.CrossSectionTable(start, 30) = Cell(c.row30);
        x.beam(4, start, end);
        x.prepare();
        AllocateDesignArrays(m, x.d);
        PrepareDesignSectionValues(m, x.d);
        EXPECT_NEAR(x.d.DesignSectionValues(DsArea, 150, 1), 300.0, 1e-3) << c.code << " " << c.row30;
        EXPECT_NEAR(x.d.DesignSectionValues(DsNpl, 150, 1), c.npl, 0.05) << c.code << " " << c.row30;
    }
}

// A haunched bar's shape is read as stored: 1.5 or 1.2 in row 11 is no
// rectangle, and every slot stays 0.
TEST(DesignSectionValues, HaunchedShapeAsStored)
{
    for (const auto& [shape, computed] : {std::pair{1.0, true}, {1.5, false}, {1.2, false}}) {
        DesignFixture x;
        Model& m = x.m;
        const int start = x.rectangle(36, 30, 40, 3000);
        const int end = x.rectangle(36, 30, 60, 3000);
        m.CrossSectionTable(start, CsSeries) = Cell(shape);
        x.beam(4, start, end);
        x.prepare();
        AllocateDesignArrays(m, x.d);
        PrepareDesignSectionValues(m, x.d);
        EXPECT_NEAR(x.d.DesignSectionValues(DsArea, 150, 1), computed ? 1500.0 : 0.0, 1e-2) << shape;
        EXPECT_EQ(x.d.DesignSectionValues(DsDepth, 150, 1), computed ? 50.0f : 0.0f) << shape;
        bool allZero = true;
        for (int j : {0, 150, 300})
            for (int slot = 1; slot <= DesignSectionSlots; ++slot)
                allZero = allZero && x.d.DesignSectionValues(slot, j, 1) == 0.0f;
        EXPECT_EQ(allZero, !computed) << shape;
    }
}

TEST(BucklingData, SteelReductionFactorsByCurve)
{
    // DIN 18800-2 Tab. 4 at lambda-bar 1.0: 0.666, 0.597, 0.540, 0.467.
    const double kappa[] = {0.6656, 0.5970, 0.5399, 0.4671};
    for (int curve = 1; curve <= 4; ++curve)
        EXPECT_NEAR(steelBucklingReduction(1.0, imperfectionFactor(curve)), kappa[curve - 1], 5e-5) << curve;
    // The curve is read as stored: only the whole numbers 1 to 4 name one,
    // any other value is curve a.
    const double alpha[][2] = {{1, 0.21}, {2, 0.34}, {3, 0.49}, {4, 0.76}, {0, 0.21},
                               {2.5, 0.21}, {3.5, 0.21}, {4.9, 0.21}, {7, 0.21}};
    for (const auto& [curve, expected] : alpha)
        EXPECT_EQ(imperfectionFactor(curve), expected) << curve;
    EXPECT_EQ(steelBucklingReduction(0.2, 0.34), 1.0);
    // Above 3: 1 / (3.5 (3.5 + 0.34)).
    EXPECT_NEAR(steelBucklingReduction(3.5, 0.34), 0.074404, 1e-6);
}

TEST(BucklingData, SlendernessAndCountsPerBar)
{
    DesignFixture x;
    Model& m = x.m;
    const int s235 = x.rectangle(1, 10, 20, 21000);
    m.CrossSectionTable(s235, 19) = Cell(8.26);
    m.CrossSectionTable(s235, 27) = Cell(1);
    const int s355 = x.rectangle(4, 10, 20, 21000);
    const int timber = x.rectangle(11, 10, 20);
    const int noRadius = x.rectangle(11, 10, 20);
    m.CrossSectionTable(noRadius, 19) = Cell(0.0);
    x.beam(4, s235);
    x.beam(4, s355);
    x.beam(3, timber);
    x.beam(3, noRadius);
    m.BarBucklingBetaY(1) = Cell(1.0);
    m.BarBucklingBetaY(3) = Cell(1.0);
    m.BarBucklingBetaZ(3) = 1.0f;
    m.BarBucklingBetaY(4) = Cell(1.0);
    // One combination compresses every bar.
    m.LoadCaseCount = 1;
    m.CalculationMode = 3;
    x.setTerm(1, 1, 1, 1.0, 1.0);
    x.prepare();
    for (int b = 1; b <= 4; ++b)
        x.forces(m.LoadCaseCount + 1, b, 0, -50, 0);
    AllocateDesignArrays(m, x.d);
    PrepareBucklingData(m, x.d);
    const DesignState& d = x.d;
    // lambda,a = pi sqrt(E / fy): 92.93 for 240, 75.88 for 360 N/mm².
    EXPECT_NEAR(d.ReferenceSlenderness(1), 92.93, 5e-3);
    EXPECT_NEAR(d.ReferenceSlenderness(2), 75.88, 5e-3);
    // 400 / 8.26 = 48.43, / 92.93 = 0.5211; curve a: kappa 0.9176.
    EXPECT_NEAR(d.RelativeSlendernessY(1), 0.5211, 5e-5);
    EXPECT_NEAR(d.BucklingReductionY(1), 0.9176, 5e-5);
    EXPECT_EQ(d.BucklingLengthZ(1), 0.0);
    EXPECT_EQ(d.BucklingReductionZ(1), 1.0);
    EXPECT_EQ(d.BucklingReductionY(2), 1.0);
    // 300 / (20 / sqrt 12) = 51.96 and 300 / (10 / sqrt 12) = 103.92.
    EXPECT_NEAR(d.BucklingSlendernessY(3), 51.96, 5e-3);
    EXPECT_NEAR(d.BucklingSlendernessZ(3), 103.92, 5e-3);
    EXPECT_EQ(d.ReferenceSlenderness(3), 0.0);
    EXPECT_EQ(d.BucklingBarCount, 3);
    EXPECT_EQ(d.SteelBucklingBarCount, 1);
    EXPECT_EQ(d.TimberBucklingBarCount, 2);
    EXPECT_FALSE(d.BucklingNotCheckable(3));
    EXPECT_TRUE(d.BucklingNotCheckable(4));
    // Only the axis whose buckling length meets no radius of gyration.
    EXPECT_TRUE(d.BucklingNotCheckableY(4));
    EXPECT_FALSE(d.BucklingNotCheckableZ(4));
}

// Without an E above 0 there is no lambda,a: the bars the steel buckling
// check reads (codes below 5, a free section marked by row 30) are marked
// where a combination compresses them; a concrete or aluminium section
// marked by row 30 takes buckling data but no check, and keeps its 0.
TEST(BucklingData, NoLambdaAMarksOnlyBarsTheSteelCheckReads)
{
    struct Case {
        double code;
        bool marked;
    };
    for (const Case c : {Case{1, true}, Case{42, true}, Case{37, false}, Case{5, false}}) {
        DesignFixture x;
        Model& m = x.m;
        const int s = x.rectangle(1, 10, 20, 0.0);
        m.CrossSectionTable(s, CsMaterial) = Cell(c.code);
        m.CrossSectionTable(s, 30) = Cell(21.8);
        x.beam(4, s);
        m.BarBucklingBetaY(1) = Cell(1.0);
        m.LoadCaseCount = 1;
        m.CalculationMode = 3;
        x.setTerm(1, 1, 1, 1.0, 1.0);
        x.prepare();
        x.forces(m.LoadCaseCount + 1, 1, 0, -50, 0);
        AllocateDesignArrays(m, x.d);
        PrepareBucklingData(m, x.d);
        EXPECT_EQ(x.d.ReferenceSlenderness(1), 0.0) << c.code;
        EXPECT_EQ(bool(x.d.BucklingNotCheckable(1)), c.marked) << c.code;
        EXPECT_EQ(bool(x.d.BucklingNotCheckableY(1)), c.marked) << c.code;
    }
}

// A code between 4 and 5 without the row-30 marker names no steel grade:
// the buckling data take it for no steel, so it keeps no lambda,a and a kappa of 0 on both axes,
// where code 4 (S355) gets lambda,a 75.88 and 400 / 8.26 / 75.88 = 0.6382,
// curve a: kappa 0.8749.
TEST(BucklingData, ACodeBetweenFourAndFiveGetsNoKappa)
{
    for (const double code : {4.0, 4.4}) {
        DesignFixture x;
        Model& m = x.m;
        const int s = x.rectangle(4, 10, 20, 21000);
        m.CrossSectionTable(s, CsMaterial) = Cell(code);
        m.CrossSectionTable(s, 19) = Cell(8.26);
        m.CrossSectionTable(s, 27) = Cell(1);
        m.CrossSectionTable(s, 30) = Cell(0.0); // no steel marker
        x.beam(4, s);
        m.BarBucklingBetaY(1) = Cell(1.0);
        m.BarBucklingBetaZ(1) = 1.0f;
        m.LoadCaseCount = 1;
        m.CalculationMode = 3;
        x.setTerm(1, 1, 1, 1.0, 1.0);
        x.prepare();
        x.forces(m.LoadCaseCount + 1, 1, 0, -50, 0);
        AllocateDesignArrays(m, x.d);
        PrepareBucklingData(m, x.d);
        const DesignState& d = x.d;
        if (code == 4.0) {
            EXPECT_NEAR(d.ReferenceSlenderness(1), 75.88, 5e-3);
            EXPECT_NEAR(d.BucklingReductionY(1), 0.8749, 5e-5);
        } else {
            EXPECT_EQ(d.ReferenceSlenderness(1), 0.0);
            EXPECT_EQ(d.BucklingReductionY(1), 0.0);
            EXPECT_EQ(d.BucklingReductionZ(1), 0.0);
        }
    }
}

// S235 with lambda-bar,k,y = 1: sk,y 4 m, iy = 400 / 92.93 = 4.3043 cm. Row
// 27 as stored: 3 is curve c (kappa 0.5399), 3.5 names no curve and is
// curve a (0.6656, DIN 18800-2 Tab. 4).
TEST(BucklingData, CurveOfAFractionalRowIsCurveA)
{
    for (const auto& [curve, kappa] : {std::pair{3.0, 0.5399}, {3.5, 0.6656}}) {
        DesignFixture x;
        Model& m = x.m;
        const int s = x.rectangle(1, 10, 20, 21000);
        m.CrossSectionTable(s, 19) = Cell(400.0 / (3.141592654 * std::sqrt(210000.0 / 240.0)));
        m.CrossSectionTable(s, 27) = Cell(curve);
        x.beam(4, s);
        m.BarBucklingBetaY(1) = Cell(1.0);
        x.prepare();
        AllocateDesignArrays(m, x.d);
        PrepareBucklingData(m, x.d);
        EXPECT_NEAR(x.d.RelativeSlendernessY(1), 1.0, 1e-9) << curve;
        EXPECT_NEAR(x.d.BucklingReductionY(1), kappa, 5e-5) << curve;
    }
}

// A buckling length without a radius of gyration leaves a bar not
// checkable only where a buckling check reads its slenderness: timber and
// the steel of the member design (codes below 5, a free section marked by
// row 30). A free section, concrete or aluminium has no buckling check.
TEST(BucklingData, NoRadiusOfGyrationMarksOnlyBarsWithABucklingCheck)
{
    struct Case {
        int code;
        double row30;
        bool marked;
    };
    const Case cases[] = {{11, 0, true},  {1, 0, true},  {0, 0, true}, {42, 21.8, true},
                          {42, 0, false}, {37, 0, false}, {5, 0, false}};
    // A bar that no combination compresses is checked nowhere: its 0 is
    // right, and it carries no mark.
    for (const Case& c : cases)
        for (const double N : {-50.0, 50.0}) {
            DesignFixture x;
            Model& m = x.m;
            const int s = x.rectangle(c.code, 10, 20, c.code == 11 ? 1100 : 21000);
            m.CrossSectionTable(s, 30) = Cell(c.row30);
            m.CrossSectionTable(s, 19) = Cell(0.0);
            x.beam(4, s);
            m.BarBucklingBetaY(1) = Cell(1.0);
            m.LoadCaseCount = 1;
            m.CalculationMode = 3;
            x.setTerm(1, 1, 1, 1.0, 1.0);
            x.prepare();
            x.forces(m.LoadCaseCount + 1, 1, 0, N, 0);
            AllocateDesignArrays(m, x.d);
            PrepareBucklingData(m, x.d);
            const bool marked = c.marked && N < 0;
            EXPECT_EQ(bool(x.d.BucklingNotCheckable(1)), marked) << "code " << c.code << " row 30 " << c.row30 << " N " << N;
            EXPECT_EQ(bool(x.d.BucklingNotCheckableY(1)), marked) << "code " << c.code << " row 30 " << c.row30 << " N " << N;
            EXPECT_FALSE(x.d.BucklingNotCheckableZ(1)) << "code " << c.code;
        }
}

// Row 30 = 21.8 or 32.7 marks steel for the buckling data and the
// characteristic values whatever the code; a marked code 1-4 profile counts
// twice. C24 marked 32.7: lambda,a = pi sqrt(11000 / 360) = 17.366. A free
// section holding 21.8 only in single precision carries no marker.
TEST(BucklingData, SteelMarkerWhateverTheCode)
{
    DesignFixture x;
    Model& m = x.m;
    const int timber = x.rectangle(11, 10, 20);
    m.CrossSectionTable(timber, 30) = Cell(32.7);
    m.CrossSectionTable(timber, 24) = Cell(500.0);
    const int rolled = x.rectangle(1, 10, 20, 21000);
    m.CrossSectionTable(rolled, 30) = Cell(21.8);
    const int single = x.rectangle(42, 10, 20, 21000);
    m.CrossSectionTable(single, 30) = Cell(double(21.8f));
    for (int s : {timber, rolled, single})
        x.beam(3, s);
    for (int b = 1; b <= 3; ++b)
        m.BarBucklingBetaY(b) = Cell(1.0);
    x.prepare();
    AllocateDesignArrays(m, x.d);
    PrepareBucklingData(m, x.d);
    CopySectionProperties(m, x.d);
    const DesignState& d = x.d;
    EXPECT_NEAR(d.ReferenceSlenderness(1), 17.366, 5e-3);
    EXPECT_NEAR(d.ReferenceSlenderness(2), 92.93, 5e-3);
    EXPECT_EQ(d.ReferenceSlenderness(3), 0.0);
    EXPECT_EQ(d.SteelBucklingBarCount, 3);
    const auto& t = d.SectionCharacteristicValues;
    EXPECT_EQ(t(timber, 5).num(), 360.0);
    EXPECT_EQ(t(timber, 2).num(), 500.0);
    EXPECT_EQ(t(rolled, 5).num(), 240.0);
    EXPECT_TRUE(t(single, 5).isEmpty());
    EXPECT_TRUE(t(single, 2).isEmpty());
}

TEST(DesignStore, EveryRunStartsAfreshForItsBars)
{
    DesignFixture x;
    Model& m = x.m;
    const int s = x.rectangle(11, 10, 20);
    x.beam(4, s);
    x.beam(4, s);
    x.prepare();
    AllocateDesignArrays(m, x.d);
    x.d.UtilizationStress(2, 300) = 3.0f;
    x.d.MaxUtilizationAll = 2.0f;
    x.d.GoverningLfkShear(1) = 4.0;
    m.BarCount = Cell(1);
    AllocateDesignArrays(m, x.d);
    EXPECT_EQ(x.d.UtilizationStress.ubound(1), 1);
    EXPECT_EQ(x.d.MaxUtilizationAll, 0.0f);
    EXPECT_EQ(x.d.GoverningLfkShear(1), 1.0);
    EXPECT_EQ(x.d.GoverningLfkPerPoint(1, 300), 1);
    EXPECT_EQ(x.d.UtilizationStress(1, 300), 0.0f);
}

TEST(DesignStore, FiveHundredBarsAndFiftyCombinationsStayUnder64MB)
{
    DesignFixture x;
    Model& m = x.m;
    const int s = x.rectangle(11, 10, 20);
    m.BarCount = Cell(MaxBars);
    for (int b = 1; b <= MaxBars; ++b) {
        m.BarTable(BarStartSection, b) = Cell(s);
        m.BarTable(BarEndSection, b) = Cell(s);
    }
    m.LoadCaseCount = 1;
    m.LoadCaseCategory(1) = 1;
    for (int k = 1; k <= LfkSlots; ++k)
        x.setTerm(k, 1, 1, 1.35, 1);
    LoadTimberStrengths(m, x.d);
    PrepareLfkDesignData(m, x.d);
    AllocateDesignArrays(m, x.d);
    PrepareDesignSectionValues(m, x.d);
    CopySectionProperties(m, x.d);
    EXPECT_EQ(x.d.DesignSectionValues.size(), std::size_t(DesignSectionSlots) * 301 * MaxBars);
    EXPECT_LT(x.d.byteSize(), std::size_t(64) << 20);
}
