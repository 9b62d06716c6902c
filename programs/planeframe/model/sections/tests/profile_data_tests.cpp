/*
 * Checks the shipped profile tables as data and the section values computed from them. Most tests
 * read one shared table loaded from the source data folder, and look rows up by designation or
 * walk them by number. They cover the file layout, loading from the program folder, nominal sizes,
 * buckling curves and agreement with published section values. The last test needs no table and
 * probes the nominal size lookup at the ends of its lists.
 */
#include "programs/planeframe/model/sections/profile_dimensions.h"
#include "programs/planeframe/model/sections/profile_table.h"
#include "programs/planeframe/model/sections/section_values.h"

#include "common/core/text_form.h"
#include "platform/core/context.h"
#include "platform/testing/test_environment.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace planeframe {
namespace {

QString shippedFolder()
{
    // QStringLiteral accepts only string literals, so the macro has to expand to one.
    return QStringLiteral(BRAMIL_SOURCE_DATA_DIR) + QStringLiteral("/profiles");
}

const ProfileTable& shipped()
{
    // Loaded on first use and then kept for the whole run, so the tests share one constant table
    // and the files are parsed once for them.
    static const ProfileTable table = LoadProfileTables(shippedFolder());
    return table;
}

// Compares column 1 of each row and returns the first match. Rows count from 1, so 0 can stand for
// a missing designation; callers that go on to use the row should check for it.
int rowOf(int series, const char* designation)
{
    const ProfileTable& t = shipped();
    for (int row = 1; row <= t.count(series); ++row)
        if (t.value(series, 1, row).str() == QString::fromUtf8(designation))
            return row;
    return 0;
}

TEST(ShippedProfileFiles, HoldExactlyTheAnnouncedRowsOfTheirLayout)
{
    const auto& list = ProfileSeriesList();
    for (int series = 1; series <= kProfileSeriesCount; ++series) {
        // Series count from 1, the list from 0.
        const ProfileSeriesInfo& info = list[std::size_t(series - 1)];
        const int count = shipped().count(series);
        // The count is bounded with ASSERT because the loops below rely on it; a wrong count ends
        // the test instead of producing a failure for each row.
        ASSERT_GE(count, 1) << info.fileName;
        ASSERT_LE(count, kProfileRowCapacity) << info.fileName;
        for (int row = 1; row <= count; ++row) {
            const common::Cell& name = shipped().value(series, 1, row);
            // Column 1 must be non-empty text, while the other columns only have to hold
            // something, as some of them carry letters.
            EXPECT_TRUE(name.isText() && !name.textValue().isEmpty()) << info.fileName << " row " << row;
            for (int col = 2; col <= info.valuesPerRow; ++col)
                EXPECT_FALSE(shipped().value(series, col, row).isEmpty()) << info.fileName << " row " << row << " col " << col;
        }
        // Nothing follows the rows: the file holds 1 + count * k values.
        common::TextReader reader;
        ASSERT_TRUE(reader.open(QDir(shippedFolder()).filePath(QString::fromLatin1(info.fileName))));
        int values = 0;
        common::Cell c;
        // Reads the raw file again without the table loader, which would not reveal surplus
        // values. Counting stops at the end of the file or at the first value that cannot be read.
        while (!reader.atEnd() && reader.readAny(c))
            ++values;
        // The extra 1 is the leading row count: 3 rows of 8 values make 25.
        EXPECT_EQ(values, 1 + count * info.valuesPerRow) << info.fileName;
    }
}

TEST(ShippedProfileFiles, AreReadFromTheProgramFolder)
{
    // All files have to be in place before the load below, which reads the whole set in one go.
    for (const ProfileSeriesInfo& info : ProfileSeriesList())
        ASSERT_TRUE(platform::test::copyIntoProgramFolder(QDir(shippedFolder()).filePath(QString::fromLatin1(info.fileName))));
    const ProfileTable table = LoadProfileTables(platform::Context::instance().programFolder());
    for (int series = 1; series <= kProfileSeriesCount; ++series)
        EXPECT_EQ(table.count(series), shipped().count(series)) << "series " << series;
    // Equal counts alone would also hold if both loads had failed in the same way, so one series
    // has to be of real size.
    EXPECT_GT(table.count(1), 20);
}

TEST(ShippedProfileFiles, ChannelTeeAndIRowsFollowTheNominalSizeList)
{
    // The expected lengths are written out here, so a row dropped from both the file and the
    // nominal list still fails.
    const struct {
        int series;
        int sizes;
    } lists[] = {{14, 24}, {23, 10}, {29, 20}};
    for (const auto& l : lists) {
        ASSERT_EQ(shipped().count(l.series), l.sizes) << "series " << l.series;
        for (int row = 1; row <= l.sizes; ++row) {
            const auto size = NominalProfileDimensions(l.series, row);
            // Has to hold before the result is dereferenced in the next two checks.
            ASSERT_TRUE(size);
            EXPECT_EQ(shipped().number(l.series, 2, row), size->h) << "series " << l.series << " row " << row;
            // The width from the file is narrowed to float first, since a fraction such as 0.1
            // differs between float and double and would fail an exact comparison.
            EXPECT_EQ(float(shipped().number(l.series, 3, row)), size->b) << "series " << l.series << " row " << row;
        }
    }
}

TEST(ShippedProfileFiles, RolledIRowsCarryTheBucklingCurvesOfTheirShape)
{
    // HEB 200: h/b = 1 and tf 15 gives b and c; IPE 200: h/b = 2 gives a and b.
    const int heb = rowOf(7, "HEB 200");
    // Row 0 means the designation was not found, and reading on would only give misleading
    // failures.
    ASSERT_GT(heb, 0);
    // Columns 7 and 8 hold the two curve letters, here as well as in series 1 below.
    EXPECT_EQ(shipped().value(7, 7, heb).str(), QStringLiteral("b"));
    EXPECT_EQ(shipped().value(7, 8, heb).str(), QStringLiteral("c"));
    const int ipe = rowOf(1, "IPE 200");
    ASSERT_GT(ipe, 0);
    EXPECT_EQ(shipped().value(1, 7, ipe).str(), QStringLiteral("a"));
    EXPECT_EQ(shipped().value(1, 8, ipe).str(), QStringLiteral("b"));
}

using Field = double ProfileSectionValues::*;

// Values from the published section tables (EN 10365, EN 10056-1, EN 10210-2,
// EN 10219-2, DIN 1025-1, DIN 1026-1, DIN 1027, DIN EN 10055 and the producers'
// catalogues) against what the section routines make of the shipped rows.
struct Published {
    int series;
    const char* designation;
    // Name of the value, used only in messages.
    const char* what;
    // Pointer to the member to compare, which lets one test body serve every quantity.
    Field field;
    double value;
    // Allowed deviation in percent of the published value, not of the computed one.
    double percent;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Published. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Published& p, std::ostream* os)
{
    *os << p.designation << " " << p.what;
}

class PublishedValue : public ::testing::TestWithParam<Published> {};

TEST_P(PublishedValue, AgreesWithTheComputedSection)
{
    const Published& p = GetParam();
    const int row = rowOf(p.series, p.designation);
    // Stops before the section routine is asked for row 0.
    ASSERT_GT(row, 0) << p.designation << " missing";
    ProfileSectionValues v;
    ASSERT_TRUE(ComputeProfileSectionValues(shipped(), p.series, row, kDesignYieldS235, v));
    // The percentage becomes an absolute tolerance: 1943 at 0.5 percent allows 9.715 either way.
    // This needs a positive published value, since a negative one would make the tolerance
    // negative.
    EXPECT_NEAR(v.*p.field, p.value, p.value * p.percent / 100) << p.designation << " " << p.what;
}

// Expands to two initializers, the text and the member pointer, so name and field cannot drift
// apart. V(A) fills both what and field of a Published entry.
#define V(name) #name, &ProfileSectionValues::name

// Each series from 1 to 29 has at least one entry, and the half sections of 24 to 27 expect half
// the area given for their parent. For the cold-formed RHS 200x100x8 in series 19 the formula
// gives 4544 - 219.8 = 4324.2 mm², hence 43.24. Tests are named by index because designations
// contain spaces, dots and slashes, which test names do not allow; an entry inserted in the middle
// therefore renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Series, PublishedValue,
    ::testing::Values(
        Published{1, "IPE 200", V(A), 28.5, 1}, Published{1, "IPE 200", V(Iy), 1943, 0.5},
        Published{1, "IPE 200", V(Iz), 142.4, 0.5}, Published{1, "IPE 200", V(WoY), 194.3, 0.5},
        Published{1, "IPE 300", V(Iy), 8356, 0.5}, Published{2, "IPEa 200", V(A), 23.5, 1},
        Published{3, "IPEo 200", V(A), 32.0, 1}, Published{4, "IPEv 400", V(A), 107, 1},
        Published{5, "HEA 200", V(A), 53.8, 1}, Published{5, "HEA 200", V(Iy), 3692, 0.5},
        Published{6, "HEAA 200", V(A), 44.1, 1}, Published{7, "HEB 200", V(A), 78.1, 1},
        Published{7, "HEB 200", V(Iy), 5696, 0.5}, Published{7, "HEB 200", V(Iz), 2003, 0.5},
        Published{8, "HEM 200", V(A), 131.3, 1}, Published{8, "HEM 200", V(Iy), 10642, 0.5},
        Published{9, "HD 260x54.1", V(A), 69, 1}, Published{9, "HD 260x54.1", V(Iy), 7981, 0.5},
        Published{9, "HD 260x54.1", V(Iz), 2788, 0.5}, Published{10, "HL 920x344", V(A), 437.2, 1},
        Published{11, "HP 200x43", V(A), 54.1, 1}, Published{11, "HP 200x43", V(Iy), 3888, 0.5},
        Published{11, "HP 200x43", V(Iz), 1294, 0.5},
        Published{12, "L 100x100x10", V(A), 19.2, 1}, Published{12, "L 100x100x10", V(CentroidOffsetY), 2.82, 1},
        Published{12, "L 100x100x10", V(Iy), 176.7, 1},
        Published{13, "L 120x80x10", V(A), 19.1, 1}, Published{13, "L 120x80x10", V(CentroidOffsetZ), 3.92, 1},
        Published{13, "L 120x80x10", V(CentroidOffsetY), 1.95, 1.5}, Published{13, "L 120x80x10", V(Iy), 275.5, 1},
        Published{13, "L 120x80x10", V(Iz), 98.11, 1},
        Published{14, "U 200", V(A), 32.2, 1}, Published{14, "U 200", V(Iy), 1910, 1},
        Published{14, "U 200", V(Iz), 148, 1}, Published{14, "U 100", V(A), 13.5, 1},
        Published{15, "UAP 200", V(A), 32.0, 1}, Published{15, "UAP 200", V(Iy), 1946, 1.5},
        Published{16, "UPE 200", V(A), 29.0, 1}, Published{16, "UPE 200", V(Iy), 1909, 1},
        Published{16, "UPE 200", V(Iz), 187.3, 1.5}, Published{16, "UPE 200", V(CentroidOffsetY), 2.56, 1.5},
        Published{17, "SHS 100x100x5", V(A), 18.4, 1}, Published{17, "SHS 100x100x5", V(Iy), 271, 1},
        Published{18, "SHS 100x100x5", V(A), 18.7, 1}, Published{18, "SHS 100x100x5", V(Iy), 279, 1},
        // Cold-formed: 2t (b + h - 2t) - (4 - pi)(ro^2 - ri^2) with ro 20, ri 12.
        Published{19, "RHS 200x100x8", V(A), 43.24, 0.1}, Published{20, "RHS 200x100x8", V(A), 44.8, 1}, Published{20, "RHS 200x100x8", V(Iy), 2234, 1},
        Published{21, "CHS 168.3x5", V(A), 25.7, 1}, Published{22, "CHS 168.3x5", V(Iy), 856, 1},
        Published{23, "T 100", V(A), 20.9, 1.5}, Published{23, "T 100", V(Iy), 179, 2},
        Published{23, "T 100", V(Iz), 88.3, 1.5}, Published{23, "T 50", V(A), 5.66, 2},
        Published{24, "1/2 IPE 200", V(A), 28.5 / 2, 1}, Published{25, "1/2 HEA 200", V(A), 53.8 / 2, 1},
        Published{26, "1/2 HEB 200", V(A), 78.1 / 2, 1}, Published{27, "1/2 HEM 200", V(A), 131.3 / 2, 1},
        Published{28, "Z 100", V(A), 14.5, 1}, Published{28, "Z 100", V(Iy), 222, 1},
        Published{28, "Z 100", V(WoY), 44.4, 1},
        Published{29, "I 200", V(A), 33.4, 1}, Published{29, "I 200", V(Iy), 2140, 1},
        Published{29, "I 200", V(Iz), 117, 1.5}, Published{29, "I 400", V(Iy), 29210, 1}),
    [](const ::testing::TestParamInfo<Published>& info) { return std::to_string(info.index); });

TEST(ShippedProfileFiles, HalfSectionsAreHalfTheirParent)
{
    // Half the area and the part of the parent's Iz that one flange and half the web carry.
    const struct {
        // Series numbers of the half section and of the profile it is cut from.
        int half, parent;
        const char* halfName;
        const char* parentName;
    } pairs[] = {{24, 1, "1/2 IPE 300", "IPE 300"}, {26, 7, "1/2 HEB 300", "HEB 300"}};
    for (const auto& p : pairs) {
        ProfileSectionValues half, parent;
        ComputeProfileSectionValues(shipped(), p.half, rowOf(p.half, p.halfName), kDesignYieldS235, half);
        ComputeProfileSectionValues(shipped(), p.parent, rowOf(p.parent, p.parentName), kDesignYieldS235, parent);
        // The tolerance is 0.2 percent of the parent, which is 0.4 percent of the half: a parent
        // area of 100 allows 49.8 to 50.2.
        EXPECT_NEAR(half.A, parent.A / 2, parent.A * 0.002) << p.halfName;
        // Cutting across the web leaves the vertical axis in place, so Iz halves just as the area
        // does. Iy has no such simple relation, as the centroid moves towards the flange.
        EXPECT_NEAR(half.Iz, parent.Iz / 2, parent.Iz * 0.002) << p.halfName;
    }
}

TEST(NominalProfileSizes, LookUpByRow)
{
    struct Case {
        int series, index;
        bool known;
        double h;
        float b;
    };
    // Each list is tried at its last row and one past it, 24 and 25, 10 and 11, 20 and 21. Index 0
    // and a series without a list must be unknown too. Rows 1 and 2 of series 14 share the height
    // 30 and differ only in width, so a lookup by height would be caught.
    const Case cases[] = {
        {14, 1, true, 30, 15},    {14, 2, true, 30, 33},    {14, 24, true, 400, 110}, {14, 25, false, 0, 0},
        {14, 0, false, 0, 0},     {23, 10, true, 140, 140}, {23, 11, false, 0, 0},    {29, 16, true, 400, 155},
        {29, 20, true, 600, 215}, {29, 21, false, 0, 0},    {1, 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        // No real size is negative, so -1 shows whether the lookup wrote anything; for an unknown
        // row both arguments must come back unchanged.
        double h = -1;
        float b = -1;
        LookupProfileDimensions(c.series, c.index, h, b);
        EXPECT_EQ(h, c.known ? c.h : -1) << c.series << "/" << c.index;
        EXPECT_EQ(b, c.known ? c.b : -1.0f) << c.series << "/" << c.index;
    }
}

} // namespace
} // namespace planeframe
