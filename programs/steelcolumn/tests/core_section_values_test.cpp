/*
 * Checks the section values derived from profile table rows against hand-worked numbers, then the
 * reading and writing of those tables. Most section tests build a small in-memory table, pair it
 * with a Model whose family and row index point into it, run one compute function and read the
 * results from the model's section member. The compute functions write into that member in place,
 * so several tests seed a field first to see whether it is kept. Table dimensions are in mm, while
 * areas, moduli and moments of inertia come out in cm units, which explains the factors of ten in
 * the expected values.
 */
#include "programs/steelcolumn/model/profile_tables.h"
#include "programs/steelcolumn/model/section_values.h"

#include "platform/testing/test_environment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace steelcolumn;
using common::Cell;

namespace {

// The macro has to expand to a string literal, because it is joined to "/profiles" at compile
// time.
const QString kShipped = QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/profiles");

// A table with one row in the family, as the files give it.
common::ProfileTable oneRow(int family, std::initializer_list<Cell> values)
{
    // Columns count from 1 and are filled in the order given; columns past the end of the list
    // stay empty.
    common::ProfileTable t;
    t.setCount(family, 1);
    int c = 1;
    for (const Cell& v : values)
        t.setValue(family, c++, 1, v);
    return t;
}

// Only the inputs are set here; the section values come with a later compute call. 240 N/mm² over
// 1.1 gives fyd = 21.818 kN/cm², and the default index 1 matches the single row of oneRow.
Model s235(int family, int index = 1)
{
    Model m;
    m.ProfileFamily = family;
    m.ProfileIndex = index;
    m.YieldStrength = 240;
    m.PartialFactorSteel = 1.1f;
    return m;
}

} // namespace

// Hand values: A = 2 tf b + tw (h - 2 tf) + 0.8584 r², Mpl,y = fyd (b tf (h - tf)
// + tw hw²/4 + fillets), fyd = 24 / 1.1 kN/cm².
TEST(SectionValues, RolledIRowByHand)
{
    Model m = s235(1);
    ComputeRolledISectionValues(m, oneRow(1, {"IPE 200", 200, 100, 5.6, 8.5, 12, "a", "b"}));
    const SectionValues& s = m.section;
    // In cm: 2·0.85·10 + 0.56·(20 − 1.7) + 0.8584·1.2² = 17 + 10.248 + 1.236 = 28.484; times fyd
    // this gives the 621.47 kN below.
    EXPECT_NEAR(s.SectionArea, 28.484096, 1e-9);
    EXPECT_NEAR(s.SectionIy, 1943.17, 0.005);
    EXPECT_NEAR(s.SectionIz, 142.37, 0.005);
    EXPECT_NEAR(s.TorsionConstant, 6.98, 0.005);
    EXPECT_NEAR(s.SectionWyo, 194.32, 0.005);
    EXPECT_EQ(s.SectionWyo, s.SectionWyu);
    // Plastic over elastic moment: 4813.93 / (194.32 · 21.818) = 1.135, which the tolerance just
    // admits.
    EXPECT_NEAR(s.PlasticShapeFactorY, 1.14, 0.005);
    EXPECT_NEAR(s.PlasticNormalForce, 621.47, 0.005);
    EXPECT_NEAR(s.PlasticMomentY, 4813.93, 0.005);
    // Vpl,z = tw (h - tf) fyd / √3; Iw = tf b³ (h - tf)² / 24 (published 12990 cm⁶).
    EXPECT_NEAR(s.PlasticShearZ, 0.56 * 19.15 * 240 / 11 / std::sqrt(3.0), 1e-4);
    EXPECT_NEAR(s.WarpingConstant, 12990, 15);
    EXPECT_EQ(s.BucklingCurveY, QStringLiteral("a"));
    EXPECT_EQ(s.BucklingCurveZ, QStringLiteral("b"));
    EXPECT_EQ(s.ProfileDepth, 200);
    EXPECT_EQ(s.FlangeThickness, 8.5);
}

TEST(SectionValues, HollowSectionsByHand)
{
    Model m = s235(12);
    m.section.WarpingConstant = 77; // kept: hollow sections set no warping constant
    // The last two values are the outer and inner corner radius: (100² − 90² − 0.8584·(10² − 5²))
    // / 100 = 18.36 cm². The row names no buckling curve, so the "b" expected below comes from the
    // family.
    ComputeRectangularHollowSectionValues(m, oneRow(12, {"SHS 100x100x5", 100, 100, 5, 10, 5}));
    EXPECT_NEAR(m.section.SectionArea, 18.36, 0.005);
    EXPECT_NEAR(m.section.SectionIy, 271.10, 0.005);
    EXPECT_NEAR(m.section.SectionIz, 271.10, 0.005);
    EXPECT_NEAR(m.section.TorsionConstant, 440.52, 0.005);
    EXPECT_EQ(m.section.WarpingConstant, 77);
    EXPECT_EQ(m.section.BucklingCurveY, QStringLiteral("b"));

    // Mpl = Wpl fyd with Wpl = (D³ - d³) / 6.
    Model c = s235(17);
    ComputeCircularHollowSectionValues(c, oneRow(17, {"CHS 168.3x8", 168.3, 8}));
    // (168.3³ − 152.3³) / 6 = 205.74 cm³, times 21.818 gives 4488.86 kNcm.
    EXPECT_NEAR(c.section.PlasticMomentY, 4488.86, 0.005);
    EXPECT_EQ(c.section.PlasticMomentZ, c.section.PlasticMomentY);
    EXPECT_NEAR(c.section.ShearAreaVz, c.section.SectionArea / 2, 1e-12);
    // The shear resistance rests on 2·D·t = 26.93 cm² with the outer diameter, not on the
    // ShearAreaVz checked above, which is about 20.14 cm².
    EXPECT_NEAR(c.section.PlasticShearY, 0.02 * 168.3 * 8 * 240 / 11 / std::sqrt(3.0), 1e-4);
    EXPECT_EQ(c.section.BucklingCurveZ, QStringLiteral("a"));
}

TEST(SectionValues, BucklingCurvesOfHollowFamilies)
{
    struct Case {
        int family;
        const char* curve;
    };
    for (const Case& k : {Case{12, "b"}, Case{13, "a"}, Case{14, "b"}, Case{15, "a"}, Case{16, "b"}, Case{17, "a"}}) {
        Model m = s235(k.family);
        // Families up to 15 have rectangular rows, 16 and 17 circular ones with fewer columns.
        // Each row carries a "d" that no case expects, so a curve read from the table instead of
        // chosen by family would fail.
        const common::ProfileTable t = k.family <= 15 ? oneRow(k.family, {"R", 120, 80, 4, 8, 4, "d", "d"})
                                                      : oneRow(k.family, {"C", 60.3, 4, "d"});
        computeSectionValues(m, t);
        EXPECT_EQ(m.section.BucklingCurveY, QString::fromLatin1(k.curve)) << k.family;
        EXPECT_EQ(m.section.BucklingCurveZ, QString::fromLatin1(k.curve)) << k.family;
    }
}

TEST(SectionValues, SlopedFlangeListByPosition)
{
    const common::ProfileTable shipped = loadProfileTables(kShipped);
    // The built-in list assumes rows 1 and 20 are I 80 and I 600.
    EXPECT_EQ(shipped.value(19, 1, 1).str(), QStringLiteral("I 80"));
    EXPECT_EQ(shipped.value(19, 1, 20).str(), QStringLiteral("I 600"));

    common::ProfileTable t;
    t.setCount(19, 21);
    // Rows 1 and 21 hold identical values, so any difference between the two results can only come
    // from the row number. Row 21 is the first one past the built-in list of 20.
    for (int row : {1, 21}) {
        int c = 1;
        for (const Cell& v : {Cell("I 80"), Cell(80), Cell(42), Cell(3.9), Cell(5.9), Cell(3.9), Cell("a"), Cell("b"),
                              Cell(7.6), Cell(77.86), Cell(6.231)})
            t.setValue(19, c++, row, v);
    }
    Model first = s235(19, 1);
    ComputeSlopedFlangeISectionValues(first, t);
    // Area and moments of inertia are taken from columns 9 to 11 as stored, not computed from the
    // dimensions.
    EXPECT_EQ(first.section.SectionArea, 7.6);
    EXPECT_EQ(first.section.SectionIy, 77.86);
    EXPECT_NEAR(first.section.SectionWyo, 20 * 77.86 / 80, 1e-12);
    EXPECT_EQ(first.section.TorsionConstant, 0.87);
    EXPECT_EQ(first.section.WarpingConstant, 87.5);
    EXPECT_EQ(first.section.GyrationRadiusIzg, 1.02);
    Model later = s235(19, 21);
    ComputeSlopedFlangeISectionValues(later, t);
    EXPECT_NE(later.section.TorsionConstant, 0.87);
    // Iw = tf b³ (h - tf)² / 24 from the dimensions.
    EXPECT_NEAR(later.section.WarpingConstant, 1e-6 * 5.9 * 42 * 42 * 42 * 74.1 * 74.1 / 24, 1e-9);
}

// The kind is taken as a whole number takes it: a fraction rounded half to
// even.
TEST(SectionValues, OwnProfileKindWithAFractionIsRoundedHalfToEven)
{
    const struct {
        double stored;
        int kind;
    } cases[] = {{2.5, 2}, {3.5, 4}, {1.5, 2}, {4.4, 4}, {4.6, 5}, {0.5, 0}, {-2.5, -2}};
    // 2.5 and 0.5 rule out rounding half up, 3.5 and 4.6 rule out truncation.
    for (const auto& c : cases) {
        common::ProfileTable t;
        t.setCount(18, 1);
        t.setValue(18, 2, 1, Cell(c.stored));
        Model m = s235(18);
        TakeOwnProfileValues(m, t);
        EXPECT_EQ(m.section.ProfileKind, c.kind) << c.stored;
    }
}

TEST(SectionValues, OwnProfileTakesItsStoredValues)
{
    common::ProfileTable t;
    t.setCount(18, 1);
    // Entry c − 1 belongs to column c; the leading 0 only holds the place of column 1, the
    // designation, which is set separately as text.
    const double values[] = {0, 1, 40, 3000, 500, 220, 200, 60, 50, 12, 20, 5000, 1500, 150, 250, 10000, 15, 3, 300, 150, 10};
    for (int c = 2; c <= 21; ++c)
        t.setValue(18, c, 1, Cell(values[c - 1]));
    t.setValue(18, 1, 1, Cell("Eigen"));
    t.setValue(18, 22, 1, Cell("c"));
    t.setValue(18, 23, 1, Cell("d"));
    // Column 25 holds the plastic normal force. A · fyd would be 40 · 21.818 = 872.7, so 777 can
    // only be the stored value.
    t.setValue(18, 25, 1, Cell(777.0));
    Model m = s235(18);
    TakeOwnProfileValues(m, t);
    EXPECT_EQ(m.section.ProfileKind, 1);
    EXPECT_EQ(m.section.PlasticNormalForce, 777.0); // not A · fyd
    EXPECT_EQ(m.section.ProfileDepth, 300);
    EXPECT_EQ(m.section.ProfileWidth, 150);
    EXPECT_EQ(m.section.BucklingCurveY, QStringLiteral("c"));
    // The smaller modulus: Wyu 200.
    EXPECT_FLOAT_EQ(m.section.PlasticShapeFactorY, float(5000 / (200 * 240 / 11.0)));
    EXPECT_NEAR(m.section.RadiusOfGyrationY, std::sqrt(3000 / 40.0), 1e-12);
    // The grade does not change stored resistances, but the computed ones.
    Model h = m;
    h.YieldStrength = 360;
    TakeOwnProfileValues(h, t);
    EXPECT_EQ(h.section.PlasticMomentY, 5000);
    Model rolled = s235(1);
    ComputeRolledISectionValues(rolled, oneRow(1, {"IPE 200", 200, 100, 5.6, 8.5, 12, "a", "b"}));
    Model rolled355 = rolled;
    rolled355.YieldStrength = 360;
    ComputeRolledISectionValues(rolled355, oneRow(1, {"IPE 200", 200, 100, 5.6, 8.5, 12, "a", "b"}));
    // Resistance scales with the yield strength at an unchanged partial factor: 360 / 240 = 1.5.
    EXPECT_NEAR(rolled355.section.PlasticNormalForce, rolled.section.PlasticNormalForce * 1.5, 1e-9);
}

TEST(SectionValues, EmptyRowKeepsWhatCannotBeComputed)
{
    Model m = s235(1);
    // Seeded so that a skipped division shows: a model used again keeps the earlier profile's
    // value in such fields, while area and normal force go to 0.
    m.section.SectionWyo = 55;
    m.section.PlasticShapeFactorY = 1.2f;
    common::ProfileTable t;
    t.setCount(1, 1);
    computeSectionValues(m, t);
    EXPECT_EQ(m.section.SectionArea, 0);
    EXPECT_EQ(m.section.SectionWyo, 55); // 20 · I / h with h = 0
    EXPECT_EQ(m.section.PlasticShapeFactorY, 1.2f);
    EXPECT_EQ(m.section.PlasticNormalForce, 0);
}

TEST(ProfileTables, NineteenFamiliesFromTheProgramFolder)
{
    QStringList problems;
    const common::ProfileTable t = loadProfileTables(kShipped, &problems);
    // Each shipped table holds exactly its rows of this program's values.
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(t.value(1, 1, 1).str(), QStringLiteral("IPE 80"));
    EXPECT_EQ(t.value(12, 1, 44).str(), QStringLiteral("SHS 100x100x5"));
    // No own-profile file: one empty entry.
    EXPECT_EQ(t.count(18), 1);
    EXPECT_TRUE(t.value(18, 1, 1).isEmpty());
    // The series array counts from 0 and families from 1, so entry 11 is family 12.
    EXPECT_EQ(QString::fromLatin1(kProfileSeries[11].label), QStringLiteral("Quadratrohr - kalt"));
}

TEST(ProfileTables, OwnProfileFileHasTwentyFiveLinesARow)
{
    common::ProfileTable t;
    // Row 1 stays empty on purpose: its blank cells must still take up their 25 lines, or the
    // values of row 2 would be read back into the wrong columns.
    t.setCount(18, 2);
    t.setValue(18, 1, 2, Cell("P2"));
    t.setValue(18, 2, 2, Cell(3));
    t.setValue(18, 22, 2, Cell("c"));
    const QByteArray bytes = ownProfileFileBytes(t);
    // One line for the count and 25 for each of the two rows, 51 in all.
    EXPECT_EQ(bytes.count("\r\n"), 1 + 25 * 2);
    const QString path = platform::test::testProgramFolder() + kOwnProfileFile;
    QString error;
    ASSERT_TRUE(saveOwnProfileFile(path, t, &error));
    const common::ProfileTable back = loadProfileTables(platform::test::testProgramFolder());
    EXPECT_EQ(back.count(18), 2);
    EXPECT_EQ(back.value(18, 1, 2).str(), QStringLiteral("P2"));
    EXPECT_EQ(back.number(18, 2, 2), 3);
    EXPECT_EQ(back.value(18, 22, 2).str(), QStringLiteral("c"));
}
