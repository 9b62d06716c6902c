/*
 * Feeds profile rows built in memory to ComputeProfileSectionValues and compares the record it
 * fills. tableWithRow builds a table with a single row, the parameterised test sends it through
 * the routine with a yield strength, and expectValue compares the fields that a case names. Row
 * dimensions are in millimetres, while areas, moduli and second moments are expected in cm2, cm3
 * and cm4. Several of the other tests preset fields with marker values before the call, so that a
 * field left alone can be told from one that was written.
 */
#include "programs/planeframe/model/sections/section_values.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace planeframe {
namespace {

using Field = double ProfileSectionValues::*;

// An expected value, good to the decimals it is written with.
struct Expect {
    const char* name;
    Field field;
    const char* value;
};

void expectValue(const ProfileSectionValues& v, const Expect& e)
{
    const char* dot = std::strchr(e.value, '.');
    const int decimals = dot ? int(std::strlen(dot + 1)) : 0;
    // The factor 1.0001 leaves room for a value exactly half a unit away, where rounding in the
    // subtraction could push the difference just past the limit.
    const double tolerance = 0.5 * std::pow(10.0, -decimals) * 1.0001;
    EXPECT_NEAR(v.*(e.field), QByteArray(e.value).toDouble(), tolerance) << e.name;
}

// Lays the row out as a loaded one: the designation as text in column 1, the numbers from column 2
// on, so columns[0] lands in column 2 and columns[4] in column 6. Cells past the list are not set,
// so a case that needs a later column has to fill the earlier ones, as Tee does with two leading
// zeros.
ProfileTable tableWithRow(int series, const std::vector<double>& columns)
{
    ProfileTable t;
    t.setCount(series, 1);
    t.setValue(series, 1, 1, common::Cell(QStringLiteral("Test")));
    for (std::size_t i = 0; i < columns.size(); ++i)
        t.setValue(series, int(i + 2), 1, common::Cell(columns[i]));
    return t;
}

// Expands to two initialisers, the name as a string and the pointer to the member, so {F(A),
// "31.6584"} fills all three members of Expect and the printed name cannot differ from the field
// compared.
#define F(name) #name, &ProfileSectionValues::name

struct RoutineCase {
    const char* name;
    int series;
    std::vector<double> columns; // from column 2 on
    float fyd;
    // Only the fields listed are compared. They depend on each other: in UnequalAngle WoY =
    // 123.362 / (10 - 3.3680) = 18.601 and WuY = 123.362 / 3.3680 = 36.628, so a changed centroid
    // offset moves several expected values.
    std::vector<Expect> expected;
    // ColdTube and HotTube share one row but expect 2 and 1, so there the series alone decides the
    // curve.
    int curveY;
    int curveZ;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of RoutineCase; without it a failing case would be printed as raw bytes.
void PrintTo(const RoutineCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProfileRoutine : public ::testing::TestWithParam<RoutineCase> {};

// When a row changes, the dependent values have to be worked out again with it. RolledI has A
// 31.6584 and fy,d 21.8, hence Npl = 31.6584 * 21.8 = 690.15; its AqZ 11.4 gives VplZ = 11.4 *
// 21.8 / sqrt(3) = 143.48.
TEST_P(ProfileRoutine, GivesTheWorkedExample)
{
    const RoutineCase& c = GetParam();
    const ProfileTable t = tableWithRow(c.series, c.columns);
    ProfileSectionValues v;
    // A refused series ends the test here, before the unfilled record produces a failure for each
    // field.
    ASSERT_TRUE(ComputeProfileSectionValues(t, c.series, 1, c.fyd, v));
    for (const Expect& e : c.expected)
        expectValue(v, e);
    EXPECT_EQ(v.BucklingCurveY, c.curveY);
    EXPECT_EQ(v.BucklingCurveZ, c.curveZ);
}

// Worked examples with made-up rows, recomputed by hand from the formulas of
// each family (fillet constants, powers of ten, fy,d as a float).
INSTANTIATE_TEST_SUITE_P(
    Families, ProfileRoutine,
    ::testing::Values(
        RoutineCase{"RolledI", 1, {200, 100, 6, 10, 10}, kDesignYieldS235,
                    {{F(A), "31.6584"}, {F(AqZ), "11.4"}, {F(AqY), "13.3333"}, {F(Iy), "2164.418"}, {F(Iz), "167.256"},
                     {F(WoY), "216.442"}, {F(WuY), "216.442"}, {F(WoZ), "33.451"}, {F(WuZ), "33.451"}, {F(iy), "8.2685"},
                     {F(iz), "2.2985"}, {F(Npl), "690.15"}, {F(VplZ), "143.48"}, {F(VplY), "251.72"},
                     {F(MplY), "5365.72"}, {F(MplZ), "1135.11"}},
                    1, 2},
        // Three plain rectangles: A = 6*180 + 2*100*10, Iy = (100*200^3 - 94*180^3)/12,
        // Wpl,y = (100*200^2 - 94*180^2)/4 = 238.6 cm3.
        RoutineCase{"RolledIWithoutFillets", 7, {200, 100, 6, 10, 0}, 1.0f,
                    {{F(A), "30.8"}, {F(Iy), "2098.2667"}, {F(MplY), "238.6"}}, 1, 2},
        RoutineCase{"ParallelChannel", 15, {200, 75, 8, 11, 12}, kDesignYieldS235,
                    {{F(A), "31.358"}, {F(AqZ), "15.12"}, {F(AqY), "11.0"}, {F(CentroidOffsetY), "2.1759"},
                     {F(Iy), "1897.22"}, {F(WoY), "189.722"}, {F(Iz), "164.687"}, {F(WoZ), "75.688"},
                     {F(WuZ), "30.932"}, {F(iy), "7.7783"}, {F(iz), "2.2917"}, {F(Npl), "683.61"}, {F(VplZ), "190.30"},
                     {F(MplY), "4432.91"}, {F(VplY), "196.60"}, {F(MplZ), "1219.48"}},
                    3, 3},
        // The other three positions of the plastic axis about z (fy,d 1 gives Wpl,z).
        RoutineCase{"ChannelAxisInTheFlanges", 16, {100, 60, 5, 9, 9}, 1.0f, {{F(MplZ), "25.527"}}, 3, 3},
        RoutineCase{"ChannelAxisInTheFilletsBeyond", 16, {120, 60, 5, 8, 10}, 1.0f, {{F(MplZ), "24.728"}}, 3, 3},
        RoutineCase{"ChannelAxisInTheFillets", 16, {240, 90, 7, 12, 12}, 1.0f, {{F(MplZ), "87.745"}}, 3, 3},
        RoutineCase{"UnequalAngle", 13, {100, 60, 8, 10, 5}, kDesignYieldS235,
                    {{F(A), "12.2673"}, {F(AqZ), "5.12"}, {F(AqY), "2.9867"}, {F(CentroidOffsetY), "1.4030"},
                     {F(CentroidOffsetZ), "3.3680"}, {F(Iy), "123.362"}, {F(Iz), "33.370"}, {F(WoY), "18.601"},
                     {F(WuY), "36.628"}, {F(WoZ), "23.785"}, {F(WuZ), "7.259"}, {F(iy), "3.1711"}, {F(iz), "1.6493"},
                     {F(Npl), "267.43"}, {F(MplY), "738.01"}, {F(MplZ), "288.01"}, {F(VplZ), "64.44"},
                     {F(VplY), "37.59"}},
                    3, 3},
        RoutineCase{"EqualAngle", 12, {80, 80, 8, 10, 5}, kDesignYieldS235,
                    {{F(CentroidOffsetY), "2.2551"}, {F(CentroidOffsetZ), "2.2551"}, {F(Iy), "72.247"}, {F(Iz), "72.247"},
                     {F(WoY), "12.576"}, {F(WuZ), "12.576"}, {F(WuY), "32.038"}, {F(WoZ), "32.038"}, {F(MplY), "498.96"},
                     {F(MplZ), "498.96"}},
                    3, 3},
        // Two plain legs 60x8 and 52x8, no fillets: A = 480 + 416 mm2,
        // ey = ez = (480*4 + 416*34)/896 = 17.929 mm,
        // Iy = 8*60^3/12 + 480*(30 - 17.929)^2 + 52*8^3/12 + 416*(4 - 17.929)^2 = 29.6870 cm4.
        RoutineCase{"AngleWithoutRadii", 12, {60, 60, 8, 0, 0}, kDesignYieldS235,
                    {{F(A), "8.96"}, {F(CentroidOffsetY), "1.7929"}, {F(CentroidOffsetZ), "1.7929"}, {F(Iy), "29.687"}},
                    3, 3},
        RoutineCase{"ColdTube", 21, {100, 5}, kDesignYieldS235,
                    {{F(A), "14.9226"}, {F(AqZ), "7.4613"}, {F(AqY), "7.4613"}, {F(Iy), "168.8115"}, {F(Iz), "168.8115"},
                     {F(WoY), "33.7623"}, {F(WuZ), "33.7623"}, {F(Sy), "22.5833"}, {F(Sz), "22.5833"}, {F(iy), "3.3634"},
                     {F(Npl), "325.3119"}, {F(MplY), "984.6333"}, {F(MplZ), "984.6333"}, {F(VplZ), "125.8624"},
                     {F(VplY), "125.8624"}},
                    2, 2},
        RoutineCase{"HotTube", 22, {100, 5}, kDesignYieldS235, {{F(A), "14.9226"}, {F(VplZ), "125.8624"}}, 1, 1},
        RoutineCase{"ColdRectangularTube", 19, {200, 100, 8, 16, 8}, kDesignYieldS235,
                    {{F(A), "43.7919"}, {F(AqZ), "25.6"}, {F(AqY), "9.6"}, {F(Iy), "2146.21"}, {F(Iz), "719.1874"},
                     {F(Wy), "214.6214"}, {F(Wz), "143.8375"}, {F(iy), "7.0007"}, {F(iz), "4.0525"},
                     {F(Npl), "954.6625"}, {F(MplY), "5946.83"}, {F(MplZ), "3650.00"}, {F(VplZ), "402.7595"},
                     {F(VplY), "201.3798"}},
                    2, 2},
        RoutineCase{"HotRectangularTube", 20, {200, 100, 8, 16, 8}, kDesignYieldS235, {{F(A), "43.7919"}}, 1, 1},
        RoutineCase{"HotSquareTube", 18, {100, 100, 5, 10, 5}, kDesignYieldS355,
                    {{F(A), "18.3562"}, {F(AqZ), "7.5"}, {F(AqY), "7.5"}, {F(Iy), "271.1021"}, {F(Iz), "271.1021"},
                     {F(iy), "3.8430"}, {F(MplY), "2112.14"}, {F(MplZ), "2112.14"}},
                    1, 1},
        RoutineCase{"ColdSquareTube", 17, {100, 100, 5, 10, 5}, kDesignYieldS355, {{F(A), "18.3562"}}, 2, 2},
        // Sharp corners: a plain tube 100x60x5, A = 100*60 - 90*50, Iy = (60*100^3 - 50*90^3)/12.
        RoutineCase{"SharpCorneredTube", 19, {100, 60, 5, 0, 0}, 1.0f,
                    {{F(A), "15"}, {F(Iy), "196.25"}, {F(MplY), "48.75"}}, 2, 2},
        RoutineCase{"SlopedFlangeChannel", 14, {0, 0, 0, 0, 0, 0, 10, 32.2, 1910, 191, 148, 27, 8, 2.01}, kDesignYieldS235,
                    {{F(WoZ), "73.6318"}, {F(WuZ), "27"}, {F(MplY), "4871.65"}, {F(MplZ), "1071.25"},
                     {F(VplZ), "125.8624"}, {F(VplY), "100.6899"}, {F(Npl), "0"}},
                    3, 3},
        RoutineCase{"SlopedFlangeI", 29, {200, 90, 7.5, 11.3, 7.5, 0, 0, 33.4, 2140, 117}, kDesignYieldS235,
                    {{F(AqZ), "14.1525"}, {F(AqY), "13.56"}, {F(Wy), "214"}, {F(Wz), "26"}, {F(iy), "8.0045"},
                     {F(iz), "1.8716"}, {F(Npl), "728.12"}, {F(VplZ), "178.1267"}, {F(VplY), "256.004"},
                     {F(MplY), "5561.56"}, {F(MplZ), "1057.77"}},
                    1, 2},
        RoutineCase{"Tee", 23, {0, 0, 6.5, 7.3, 20.9, 179, 24.6, 88.3, 17.7, 2.74}, kDesignYieldS235,
                    {{F(WoY), "65.3285"}, {F(WuY), "24.6"}, {F(iy), "2.9265"}, {F(iz), "2.0555"}, {F(MplY), "992.118"},
                     {F(MplZ), "640.5276"}, {F(VplZ), "81.8105"}, {F(VplY), "91.8795"}, {F(Npl), "0"}},
                    3, 3},
        RoutineCase{"HalfI", 24, {150, 150, 7.1, 10.7, 26.9, 433, 38.2, 301, 40.2, 3.66}, kDesignYieldS235,
                    {{F(AqZ), "6.8468"}, {F(AqY), "10.7"}, {F(WoY), "118.306"}, {F(MplY), "1582.24"},
                     {F(MplZ), "1340.83"}, {F(VplZ), "86.175"}, {F(VplY), "134.6727"}, {F(Npl), "0"}},
                    3, 3},
        RoutineCase{"Zed", 28, {100, 55, 6.5, 8, 13.4, 222, 44.4, 82.7, 10.4}, kDesignYieldS355,
                    {{F(AqZ), "5.98"}, {F(AqY), "5.8667"}, {F(MplY), "1727.74"}, {F(MplZ), "530.5248"},
                     {F(VplZ), "112.8985"}, {F(VplY), "110.7589"}, {F(Npl), "0"}},
                    3, 3}),
    [](const ::testing::TestParamInfo<RoutineCase>& info) { return std::string(info.param.name); });

struct CurveCase {
    double h, b, tf;
    int y, z;
};

// The cases sit on each limit and 0.1 beyond it, so a changed comparison operator shows up. With
// h/b = 300/100 = 3, tf 40 gives curves 1 and 2, while 40.1 gives 2 and 3.
TEST(RolledICurves, FollowHeightToWidthAndFlangeThickness)
{
    const CurveCase cases[] = {
        {300, 250, 20, 2, 3},   // h/b exactly 1.2 counts as stocky
        {300, 100, 40, 1, 2},   // tf exactly 40
        {300, 100, 40.1, 2, 3},
        {300, 100, 80, 2, 3},   // tf exactly 80
        {300, 100, 80.1, 4, 4}, // beyond 80 whatever the ratio
        {200, 200, 80, 2, 3},
        {200, 200, 80.1, 4, 4},
    };
    for (const CurveCase& c : cases) {
        // Both series have to choose the same curves although their rows differ. Series 29 takes
        // area and second moments from columns 9 to 11 of the row: SlopedFlangeI has 33.4 and 2140
        // there, and iy = sqrt(2140 / 33.4) = 8.0045. The longer row therefore supplies 50, 1000
        // and 100.
        for (int series : {1, 29}) {
            const ProfileTable t = series == 1 ? tableWithRow(1, {c.h, c.b, 10, c.tf, 10})
                                               : tableWithRow(29, {c.h, c.b, 10, c.tf, 10, 0, 0, 50, 1000, 100});
            ProfileSectionValues v;
            ComputeProfileSectionValues(t, series, 1, kDesignYieldS235, v);
            EXPECT_EQ(v.BucklingCurveY, c.y) << "series " << series << " h " << c.h << " b " << c.b << " tf " << c.tf;
            EXPECT_EQ(v.BucklingCurveZ, c.z) << "series " << series << " h " << c.h << " b " << c.b << " tf " << c.tf;
        }
    }
}

// With h 300 and tf 80 the result is 1 and 1, whereas the same flange with b = 100 gives 2 and 3.
// The step for flanges beyond 80 needs no width and still gives 4 and 4.
TEST(RolledICurves, WithoutAWidthOnlyTheFlangeThicknessDecides)
{
    // b = 0: h/b cannot be formed, so neither ratio branch runs.
    struct WidthlessCase {
        double h, tf;
        int y, z;
    };
    const WidthlessCase cases[] = {{0, 0, 1, 1}, {300, 20, 1, 1}, {300, 80, 1, 1}, {300, 80.1, 4, 4}};
    for (const WidthlessCase& c : cases) {
        for (int series : {1, 29}) {
            const ProfileTable t = series == 1 ? tableWithRow(1, {c.h, 0, 10, c.tf, 10})
                                               : tableWithRow(29, {c.h, 0, 10, c.tf, 10, 0, 0, 50, 1000, 100});
            ProfileSectionValues v;
            // No case expects 9, so a result of 1 was written by the call and is not left over
            // from the record.
            v.BucklingCurveY = v.BucklingCurveZ = 9;
            ComputeProfileSectionValues(t, series, 1, kDesignYieldS235, v);
            EXPECT_EQ(v.BucklingCurveY, c.y) << "series " << series << " h " << c.h << " tf " << c.tf;
            EXPECT_EQ(v.BucklingCurveZ, c.z) << "series " << series << " h " << c.h << " tf " << c.tf;
        }
    }
}

TEST(ProfileDispatch, OtherSteelScalesOnlyThePlasticValues)
{
    const ProfileTable t = tableWithRow(7, {200, 200, 9, 15, 18});
    ProfileSectionValues s235, s355;
    ComputeProfileSectionValues(t, 7, 1, kDesignYieldS235, s235);
    ComputeProfileSectionValues(t, 7, 1, kDesignYieldS355, s355);
    // Formed from the float constants themselves, because decimal literals lack their rounding
    // error, which is large enough to break the relative limit of 1e-9.
    const double ratio = double(kDesignYieldS355) / double(kDesignYieldS235);
    for (Field f : {&ProfileSectionValues::Npl, &ProfileSectionValues::MplY, &ProfileSectionValues::MplZ,
                    &ProfileSectionValues::VplZ, &ProfileSectionValues::VplY})
        EXPECT_NEAR(s355.*f, s235.*f * ratio, 1e-9 * s355.*f);
    // Exact equality: the yield strength must not enter the geometry, not even by being multiplied
    // in and divided out again.
    for (Field f : {&ProfileSectionValues::A, &ProfileSectionValues::Iy, &ProfileSectionValues::Iz,
                    &ProfileSectionValues::WoY, &ProfileSectionValues::AqZ, &ProfileSectionValues::iz})
        EXPECT_EQ(s355.*f, s235.*f);
}

// 0 and 30 lie directly beside the known series 1 and 29. The preset 7 and 9 show that the record
// is not cleared before the series is refused.
TEST(ProfileDispatch, UnknownSeriesLeavesTheRecord)
{
    const ProfileTable t = tableWithRow(1, {200, 100, 6, 10, 10});
    for (int series : {0, 30, -1}) {
        ProfileSectionValues v;
        v.A = 7;
        v.BucklingCurveY = 9;
        EXPECT_FALSE(ComputeProfileSectionValues(t, series, 1, kDesignYieldS235, v));
        EXPECT_EQ(v.A, 7);
        EXPECT_EQ(v.BucklingCurveY, 9);
    }
}

// With all dimensions 0 the area is still written, replacing the 5 by 0. The radii would need I /
// A = 0 / 0, so they keep their earlier content.
TEST(ProfileDispatch, ZeroRowKeepsEveryValueThatWouldDivideByZero)
{
    // A row that does not exist reads as zeros in every family.
    const ProfileTable empty;
    for (int series = 1; series <= kProfileSeriesCount; ++series) {
        ProfileSectionValues v;
        // A radius of gyration is a root and cannot be -1, so finding -1 again proves that the
        // step was skipped.
        v.iy = v.iz = v.WoY = v.WuZ = -1;
        v.A = 5;
        ComputeProfileSectionValues(empty, series, 3, kDesignYieldS235, v);
        EXPECT_EQ(v.A, 0) << "series " << series;
        EXPECT_EQ(v.Iy, 0) << "series " << series;
        EXPECT_EQ(v.iy, -1) << "series " << series;
        EXPECT_EQ(v.iz, -1) << "series " << series;
        EXPECT_TRUE(std::isfinite(v.MplY) && std::isfinite(v.MplZ)) << "series " << series;
    }
}

// A text cell costs only the values computed from it. Column 3 holds b, which AqZ does without:
// (20 - 1) * 0.6 = 11.4 cm2 from h, tf and the web thickness.
TEST(ProfileDispatch, TextWhereANumberBelongsSkipsOnlyItsSteps)
{
    ProfileTable t = tableWithRow(1, {200, 100, 6, 10, 10});
    t.setValue(1, 3, 1, common::Cell(QStringLiteral("breit")));
    ProfileSectionValues v;
    v.Iz = 11;
    ComputeProfileSectionValues(t, 1, 1, kDesignYieldS235, v);
    EXPECT_EQ(v.Iz, 11); // needs b
    EXPECT_NEAR(v.AqZ, 11.4, 1e-9); // does not
}

TEST(ProfileDispatch, TurningIsNotPartOfTheRecord)
{
    // The record has no orientation: the same row always gives the same values.
    const ProfileTable t = tableWithRow(13, {100, 60, 8, 10, 5});
    ProfileSectionValues a, b;
    ComputeProfileSectionValues(t, 13, 1, kDesignYieldS235, a);
    // Starting b from other content than a also shows that nothing left in the record feeds into
    // the calculation.
    b.A = 123;
    ComputeProfileSectionValues(t, 13, 1, kDesignYieldS235, b);
    EXPECT_EQ(a.A, b.A);
    EXPECT_EQ(a.WuZ, b.WuZ);
}

} // namespace
} // namespace planeframe
