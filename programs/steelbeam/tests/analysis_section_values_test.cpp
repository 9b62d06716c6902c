#include "programs/steelbeam/model/model.h"
#include "programs/steelbeam/model/section_values.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace steelbeam;

namespace {

const common::ProfileTable& shippedTables()
{
    static const common::ProfileTable t = LoadProfileTables(QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/profiles"));
    return t;
}

int rowOf(const common::ProfileTable& t, int series, const char* name)
{
    for (int r = 1; r <= t.count(series); ++r)
        if (t.value(series, 1, r).str() == QLatin1String(name))
            return r;
    return 0;
}

// A table of one row for a series.
common::ProfileTable oneRow(int series, std::initializer_list<double> values, const char* name = "X")
{
    common::ProfileTable t;
    t.setCount(series, 1);
    t.setValue(series, 1, 1, common::Cell(QString::fromLatin1(name)));
    int c = 2;
    for (double v : values)
        t.setValue(series, c++, 1, common::Cell(v));
    return t;
}

SectionValues compute(const common::ProfileTable& t, int series, int row, SectionValues s = {})
{
    ComputeSectionValues(s, SectionInput{t, series, row, 240, 1.1});
    return s;
}

} // namespace

// IPE 200 (h 200, b 100, tw 5.6, tf 8.5, r 12) against the tables: A 28.5,
// Iy 1943, Iz 142, It 6.98, Iw 12990 (rounded there); plastic values with
// fy,d = 240 / 11 kN/cm² (Wpl,y 220.6 cm³).
TEST(SteelbeamSections, RolledIpe200FromTheShippedRow)
{
    const auto& t = shippedTables();
    const int row = rowOf(t, 1, "IPE 200");
    ASSERT_GT(row, 0);
    const SectionValues s = compute(t, 1, row);
    struct Expect {
        const char* what;
        double got, want, tol;
    } expect[] = {
        {"A", s.SectionArea, 28.48, 0.005},
        {"Iy", s.SectionIy, 1943.17, 0.005},
        {"Iz", s.SectionIz, 142.37, 0.005},
        {"Wyo", s.SectionWyo, 194.32, 0.005},
        {"Wyu", s.SectionWyu, 194.32, 0.005},
        {"A-Vz", s.ShearAreaVz, 10.72, 0.005},
        {"A-Vy", s.ShearAreaVy, 11.33, 0.005},
        {"Mpl,y", s.PlasticMomentY, 4813.93, 0.005},
        {"Vpl,z", s.PlasticShearZ, 135.09, 0.005},
        {"It", s.TorsionConstant, 6.98, 0.005},
        {"Iw", s.WarpingConstant, 12988.09, 0.005},
        {"izg", s.GyrationRadiusIzg, 2.52, 0.005},
        {"web c/t", s.WebSlenderness, 28.39, 0.005},
        {"flange c/t", s.FlangeSlenderness, 4.14, 0.005},
        {"h", s.ProfileHeight, 200, 0},
        {"b", s.FlangeWidth, 100, 0},
        {"tf", s.FlangeThickness, 8.5, 0},
    };
    for (const Expect& e : expect)
        EXPECT_NEAR(e.got, e.want, e.tol) << e.what;
    // The published tables (rounded).
    EXPECT_NEAR(s.SectionIy, 1943, 1);
    EXPECT_NEAR(s.WarpingConstant, 12990, 5);
}

// A thin-walled tube: A = π/4 (D² − d²); shear areas half of it.
TEST(SteelbeamSections, CircularHollowSection)
{
    const SectionValues s = compute(oneRow(21, {100, 5}), 21, 1);
    EXPECT_NEAR(s.SectionArea, 14.92, 0.005);
    EXPECT_NEAR(s.ShearAreaVz, 7.46, 0.005);
    EXPECT_DOUBLE_EQ(s.SectionIy, s.SectionIz);
    // π/64 (100⁴ − 90⁴) mm⁴ = 168.81 cm⁴; V,pl = 2 D t fy,d / √3.
    EXPECT_NEAR(s.SectionIy, 168.81, 0.005);
    EXPECT_NEAR(s.PlasticShearZ, 10 / std::sqrt(3.0) * 240 / 11, 1e-9);
}

// An equal angle is symmetric about its diagonal; no plastic values.
TEST(SteelbeamSections, EqualAngle)
{
    SectionValues before;
    before.SectionWy = 123;
    before.PlasticMomentY = 99;
    const SectionValues s = compute(oneRow(12, {100, 100, 10, 12, 6}), 12, 1, before);
    EXPECT_NEAR(s.SectionIy, s.SectionIz, 1e-9);
    EXPECT_NEAR(s.SectionWyo, s.SectionWzu, 1e-9);
    EXPECT_NEAR(s.SectionWyu, s.SectionWzo, 1e-9);
    // L 100x100x10 of the tables: A 19.2 cm², I 177 cm⁴.
    EXPECT_NEAR(s.SectionArea, 19.2, 0.05);
    EXPECT_NEAR(s.SectionIy, 177, 1);
    EXPECT_EQ(s.SectionWy, 123); // not written for angles
    EXPECT_EQ(s.PlasticMomentY, 0);
}

// The flat part of a wall over the wall thickness: (200 − 2 (4 + 4)) / 4.
TEST(SteelbeamSections, HollowSectionSlendernessOverTheWall)
{
    const auto& t = shippedTables();
    const int row = rowOf(t, 17, "SHS 200x200x4");
    ASSERT_GT(row, 0);
    const SectionValues s = compute(t, 17, row);
    EXPECT_NEAR(s.WebSlenderness, 46.0, 1e-9);
    EXPECT_NEAR(s.FlangeSlenderness, 46.0, 1e-9);
    // Sharp corners: a box of 200 × 200 × 4 without the rounding,
    // A = 4 · 196 · 4 / 100 = 31.36 cm²; the corners take a little off.
    EXPECT_LT(s.SectionArea, 31.36);
    EXPECT_GT(s.SectionArea, 30.5);
}

// U, T, half-I and Z copy their tabulated values, set the plastic values to 0
// and leave the buckling values of the profile before.
TEST(SteelbeamSections, TabulatedSeriesCopyTheTable)
{
    SectionValues ipe = compute(shippedTables(), 1, 7);
    struct Case {
        int series;
        std::initializer_list<double> row;
        double a, iy, iz;
    } cases[] = {
        {14, {200, 75, 8.5, 11.5, 11.5, 6, 14.9, 32.2, 1910, 191, 148, 27, 16.2, 2.01}, 32.2, 1910, 148},
        {23, {100, 100, 5.6, 6.9, 20.9, 179, 24.6, 88.3, 17.7, 2.74}, 20.9, 179, 88.3},
        {24, {100, 100, 5.6, 8.5, 14.24, 131.2, 16.2, 71.2, 14.2, 8.1}, 14.24, 131.2, 71.2},
        {28, {200, 80, 9, 13, 37.4, 2300, 230, 357, 39.5}, 37.4, 2300, 357},
    };
    for (const Case& c : cases) {
        const SectionValues s = compute(oneRow(c.series, c.row), c.series, 1, ipe);
        EXPECT_DOUBLE_EQ(s.SectionArea, c.a) << c.series;
        EXPECT_DOUBLE_EQ(s.SectionIy, c.iy) << c.series;
        EXPECT_DOUBLE_EQ(s.SectionIz, c.iz) << c.series;
        EXPECT_EQ(s.PlasticMomentY, 0) << c.series;
        EXPECT_EQ(s.PlasticMomentZ, 0) << c.series;
        EXPECT_EQ(s.PlasticShearZ, 0) << c.series;
        EXPECT_EQ(s.PlasticShearY, 0) << c.series;
        EXPECT_EQ(s.TorsionConstant, ipe.TorsionConstant) << c.series;
        EXPECT_EQ(s.WarpingConstant, ipe.WarpingConstant) << c.series;
        EXPECT_EQ(s.GyrationRadiusIzg, ipe.GyrationRadiusIzg) << c.series;
    }
    // U: Wzo = Iz / e with e in column 15; T: Wyo = Iy / e (column 11).
    EXPECT_NEAR(compute(oneRow(14, cases[0].row), 14, 1).SectionWzo, 148 / 2.01, 1e-4);
    EXPECT_NEAR(compute(oneRow(23, cases[1].row), 23, 1).SectionWyo, 179 / 2.74, 1e-4);
}

// "I-Profil": A, Iy, Iz from the row, It, Iw, izg from the built-in table by
// row; a row beyond it keeps what was there.
TEST(SteelbeamSections, TaperedISeries)
{
    const auto& t = shippedTables();
    ASSERT_EQ(t.count(30), TaperedIRows);
    const SectionValues i200 = compute(t, 30, 7);
    EXPECT_EQ(t.value(30, 1, 7).str(), QStringLiteral("I 200"));
    EXPECT_DOUBLE_EQ(i200.SectionIy, 2143);
    EXPECT_NEAR(i200.SectionWy, 20 * 2143 / 200.0, 1e-9);
    EXPECT_EQ(i200.TorsionConstant, 13.5);
    EXPECT_EQ(i200.WarpingConstant, 10520);
    EXPECT_EQ(i200.GyrationRadiusIzg, 2.14);

    common::ProfileTable big;
    big.setCount(30, 21);
    for (int c = 2; c <= 11; ++c)
        big.setValue(30, c, 21, common::Cell(100.0));
    const SectionValues s = compute(big, 30, 21, i200);
    EXPECT_EQ(s.TorsionConstant, 13.5);
    EXPECT_EQ(s.WarpingConstant, 10520);
    EXPECT_EQ(s.GyrationRadiusIzg, 2.14);
    EXPECT_EQ(s.SectionArea, 100);

    // A row past the table takes its plastic values from its own h 550,
    // b 200, tw 19, tf 30, r 19 with fy,d = 240 / 11 kN/cm²:
    // Wpl,y = (520 · 30 · 200 + 19 · 490² / 4 + 0.8584 · 19² · (275 − 30 − 4.2446)) / 1000 = 4335.08 cm³,
    // Avz = 19 · 520 / 100 = 98.8 cm², Vpl,z = 98.8 · 21.818 / √3 = 1244.56 kN,
    // Wpl,z = (30 · 200² / 2 + 490 · 19² / 4 + 0.8584 · 19² · (9.5 + 4.2446)) / 1000 = 648.48 cm³,
    // Vpl,y = 2 · 200 · 30 / 100 · 21.818 / √3 = 1511.61 kN.
    common::ProfileTable longer;
    longer.setCount(30, 21);
    const double i550[] = {550, 200, 19, 30, 19, 0, 0, 213, 99260, 3461};
    for (int c = 2; c <= 11; ++c)
        longer.setValue(30, c, 21, common::Cell(i550[c - 2]));
    const SectionValues own = compute(longer, 30, 21, i200);
    EXPECT_NEAR(own.PlasticMomentY, 4335.08 * 240 / 11, 0.5);
    EXPECT_NEAR(own.PlasticShearZ, 1244.56, 0.01);
    EXPECT_NEAR(own.PlasticMomentZ, 648.48 * 240 / 11, 0.5);
    EXPECT_NEAR(own.PlasticShearY, 1511.61, 0.01);
    EXPECT_EQ(own.ProfileHeight, 550);
    EXPECT_EQ(own.GyrationRadiusIzg, 2.14);
}

// An own profile copies values 3..21; a row of zeros leaves the moduli of
// a rolled profile computed before (the divisions fail).
TEST(SteelbeamSections, OwnProfileAndRowOfZeros)
{
    const SectionValues s = compute(
        oneRow(29, {1, 30, 2000, 150, 200, 190, 30, 29, 11, 11.5, 4800, 1000, 130, 200, 13000, 7, 2.5, 220, 110, 9}),
        29, 1);
    EXPECT_EQ(s.ProfileKind, 1);
    EXPECT_EQ(s.SectionArea, 30);
    EXPECT_EQ(s.SectionWyu, 190);
    EXPECT_EQ(s.WarpingConstant, 13000);
    EXPECT_EQ(s.GyrationRadiusIzg, 2.5);
    EXPECT_EQ(s.ProfileHeight, 220);
    EXPECT_EQ(s.FlangeWidth, 110);
    EXPECT_EQ(s.FlangeThickness, 9);

    const SectionValues ipe = compute(shippedTables(), 1, 7);
    const SectionValues z = compute(oneRow(1, {0, 0, 0, 0, 0}), 1, 1, ipe);
    EXPECT_EQ(z.SectionArea, 0);
    EXPECT_EQ(z.SectionWy, ipe.SectionWy);
    EXPECT_EQ(z.GyrationRadiusIzg, ipe.GyrationRadiusIzg);
    EXPECT_EQ(z.TorsionConstant, ipe.TorsionConstant);
}
