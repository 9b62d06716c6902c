#include "programs/timbercolumn/model/data_file.h"

#include "families/column/tests/data_file_checks.h"
#include "common/testing/damaged_copies.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace timbercolumn;

using columns::testing::fixture;
using columns::testing::withLine;

TEST(DataFile, NewPositionWritesTheFixtureAndReadsBackByteForByte)
{
    const QByteArray expected = fixture("new_position.ps3");
    ASSERT_FALSE(expected.isEmpty());
    Model m;
    EXPECT_EQ(dataFileBytes(m), expected);
    Model back;
    back.ColumnHeight = 7;
    back.SystemKind = 4;
    ASSERT_EQ(readDataFileBytes(expected, back), DataFileRead::Read);
    EXPECT_EQ(dataFileBytes(back), expected);
    // RemarkLineCount 0: no remark line is read, room for 200 stays.
    EXPECT_EQ(back.remarks.RemarkLineCount, 0);
    EXPECT_EQ(back.remarks.RemarkLines.ubound(1), 200);
}

TEST(DataFile, TwelveBarLoadsAndEveryLaterRecordReadRight)
{
    Model m;
    ASSERT_EQ(readDataFileBytes(fixture("twelve_bar_loads.ps3"), m), DataFileRead::Read);
    EXPECT_EQ(m.SystemKind, 2);
    EXPECT_EQ(m.HeadRestraint, 3);
    EXPECT_FLOAT_EQ(m.ColumnHeight, 4.5f);
    EXPECT_DOUBLE_EQ(m.BucklingFactorY, 0.7);
    EXPECT_DOUBLE_EQ(m.BucklingFactorZ, 2);
    EXPECT_FALSE(m.ShowLoadValues);
    EXPECT_FLOAT_EQ(m.GammaM, 1.25f);
    EXPECT_FLOAT_EQ(m.SelfWeightDensity, 5.5f);
    EXPECT_EQ(m.PositionText, QStringLiteral("Stütze"));
    ASSERT_EQ(m.NodeLoadCount, 1);
    EXPECT_FLOAT_EQ(m.NodeLoads(1, 6), -1.5f);
    ASSERT_EQ(m.BarLoadCount, 12);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_FLOAT_EQ(m.BarLoads(i, 1), float((i - 1) % 5 + 1)) << i;
        EXPECT_FLOAT_EQ(m.BarLoads(i, 4), float(i)) << i;
        EXPECT_FLOAT_EQ(m.BarLoads(i, 5), float(i) + 0.5f) << i;
        EXPECT_FLOAT_EQ(m.BarLoads(i, 7), 1.5f) << i;
    }
    EXPECT_DOUBLE_EQ(m.SectionWidthY, 18);
    EXPECT_FLOAT_EQ(m.SectionWidthZ, 22.5f);
    EXPECT_EQ(m.MaterialIndex, 19);
    EXPECT_TRUE(m.FireDesign);
    EXPECT_EQ(m.FireExposureSides, 1);
    EXPECT_EQ(m.FireDuration, 2);
    EXPECT_EQ(m.DeflectionLimitQInst, 4);
    EXPECT_EQ(m.DeflectionLimitFinMinusGInst, 5);
    EXPECT_EQ(m.DeflectionLimitFin, 1);
    EXPECT_FALSE(m.DoubleCantileverLimits);
    EXPECT_EQ(m.LoadDurationClass, 3);
    EXPECT_EQ(m.ServiceClass, 2);
    EXPECT_TRUE(m.WetTimberKdef);
    EXPECT_DOUBLE_EQ(m.Fc0k, 26);
    EXPECT_DOUBLE_EQ(m.GMean, 730);
    EXPECT_TRUE(m.AccidentalSnow);
    EXPECT_EQ(m.ImposedLoadCategory, 2);
    EXPECT_EQ(m.SiteAltitude, 3000);
    EXPECT_EQ(m.LoadRowRemarks(2, 1), QStringLiteral("Auflast Dach"));
    EXPECT_EQ(m.LoadRowRemarks(3, 12), QStringLiteral("letzte"));
    EXPECT_DOUBLE_EQ(m.SillFc90k, 2.7);
    EXPECT_FLOAT_EQ(m.Kc90, 1.25f);
    EXPECT_FALSE(m.IncludeOverhang1);
    EXPECT_TRUE(m.IncludeOverhang2);
    EXPECT_TRUE(m.SillPressureCheck);
    EXPECT_EQ(m.SillOverhangDirection, 2);
    EXPECT_TRUE(m.HeldAtHeadOnly);
    EXPECT_EQ(m.Kc90Choice, 4);
    EXPECT_EQ(m.SillMaterialIndex, 20);
    ASSERT_EQ(m.remarks.RemarkLineCount, 2);
    EXPECT_EQ(m.remarks.RemarkLines(2), QStringLiteral("Zeile, zwei"));
    // UserMaterialIndex 0 takes the first user material.
    EXPECT_EQ(m.UserMaterialIndex, 1);
    EXPECT_EQ(m.SillUserMaterialIndex, 3);
    // Saved again, the twelve rows stay.
    Model back;
    ASSERT_EQ(readDataFileBytes(dataFileBytes(m), back), DataFileRead::Read);
    EXPECT_EQ(back.BarLoadCount, 12);
    EXPECT_EQ(dataFileBytes(back), dataFileBytes(m));
}

TEST(DataFile, DamagedFilesAreRefusedAndChangeNothing)
{
    const QByteArray good = fixture("new_position.ps3");
    // Line numbers of new_position.ps3: 1 system, 8 counts, 23 timber,
    // 24 fire, 25 limits, 329 remark count.
    const columns::testing::DamagedLine cases[] = {
        {"system 3", 1, "3,1"},
        {"restraint 4", 1, "1,4"},
        {"node loads -1", 8, "-1,0"},
        {"bar loads 101", 8, "2,101"},
        {"timber 30", 23, "30"},
        {"fire duration 4", 24, "0,2,4"},
        {"deflection limit 6", 25, "6,2,2,-1,2,1,0,#TRUE#"},
        {"deflection limit 0", 25, "3,2,0,-1,2,1,0,#TRUE#"},
        {"KLED 5", 25, "3,2,2,-1,5,1,0,#TRUE#"},
        {"service class 4", 25, "3,2,2,-1,2,4,0,#TRUE#"},
        {"remark lines 201", 329, "201"},
        {"remark lines -1", 329, "-1"},
        {"text in a number", 2, "\"drei\""},
    };
    columns::testing::expectDamagedLinesRefused(
        good, cases,
        [](Model& m) {
            m.PositionText = QStringLiteral("vorher");
            m.ColumnHeight = 5;
        },
        readDataFileBytes, dataFileBytes);
    Model m;
    EXPECT_EQ(readDataFileBytes(QByteArray(), m), DataFileRead::Refused);
}

TEST(DataFile, FileCutBeforeTheMaterialIsRefused)
{
    const QByteArray good = fixture("new_position.ps3");
    auto lines = [&](int n) { return columns::testing::firstLines(good, n); };
    const columns::testing::RefusedFile cases[] = {
        {"6 bytes", good.left(6)},
        {"12 lines", lines(12)},
        {"three records", "2,1\r\n4.25\r\n#FALSE#,2,2,0,1.3,6\r\n"},
        // Line 21 holds the section widths, 22 the timber.
        {"before the timber record", lines(21)},
    };
    columns::testing::expectRefusedAndUnchanged(
        cases,
        [](Model& m) {
            m.ColumnHeight = 8;
            m.ServiceClass = 3;
        },
        readDataFileBytes, dataFileBytes);
}

TEST(DataFile, FileCutAfterTheMaterialOpensAndNamesWhatTookTheDefaults)
{
    const QByteArray good = fixture("new_position.ps3");
    qsizetype at = 0;
    for (int i = 0; i < 22; ++i)
        at = good.indexOf('\n', at) + 1;
    Model m;
    m.ServiceClass = 3;
    QStringList defaulted;
    ASSERT_EQ(readDataFileBytes(good.left(at), m, &defaulted), DataFileRead::Read);
    EXPECT_EQ(m.ServiceClass, 1);
    ASSERT_FALSE(defaulted.isEmpty());
    EXPECT_EQ(defaulted.first(), QStringLiteral("Brandschutz"));
    EXPECT_EQ(defaulted.last(), QStringLiteral("eigene Baustoffe"));
    ASSERT_EQ(readDataFileBytes(good, m, &defaulted), DataFileRead::Read);
    EXPECT_TRUE(defaulted.isEmpty());
}

namespace {

common::testing::ReadResult readCopy(const QByteArray& bytes)
{
    Model m;
    QStringList defaulted;
    const bool taken = readDataFileBytes(bytes, m, &defaulted) == DataFileRead::Read;
    return {taken, !defaulted.isEmpty(), dataFileBytes(m)};
}

} // namespace

// Values no box allows, cuts after every line and field, and lines added
// in front or behind: each is refused, named, or kept as it stands.
TEST(DataFile, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    for (const char* name : {"new_position.ps3", "twelve_bar_loads.ps3"}) {
        SCOPED_TRACE(name);
        const QByteArray good = fixture(name);
        expectNoDamageTakenSilently(withEachNumberReplaced(good, outOfRangeValues()), readCopy);
        expectNoDamageTakenSilently(cutCopies(good), readCopy);
        expectNoDamageTakenSilently(withLineAdded(good, "32767"), readCopy);
        expectNoDamageTakenSilently(withLineAdded(good, "0"), readCopy);
        expectNoDamageTakenSilently(withStructureDamaged(good), readCopy);
        expectNoDamageTakenSilently(withCountDigitChanged(good), readCopy);
    }
}

// The whole-number fields after the material, each beyond what its list or
// box allows (and where 16 bits would wrap it), refuse the file and name
// their line.
TEST(DataFile, WholeNumbersOutsideTheirListsAreRefusedWithTheirLine)
{
    const QByteArray good = fixture("twelve_bar_loads.ps3");
    struct Case {
        int line;
        QByteArray text;
    } cases[] = {
        {101, "-1,3,2"},                            // fire sides
        {101, "-1,2147483647,2"},
        {105, "-1,99,3000"},                        // category
        {105, "-1,5,3000"},
        {105, "-1,2,32768"},                        // altitude
        {105, "-1,2,2147483647"},
        {406, "2.7,1.25,#FALSE#,-1,-1,4,-1,4,20"},  // overhang direction
        {406, "2.7,1.25,#FALSE#,-1,-1,2,-1,8,20"},  // kc90 choice
        {406, "2.7,1.25,#FALSE#,-1,-1,2,-1,4,30"},  // sill material
        {406, "2.7,1.25,#FALSE#,-1,-1,2,-1,4,32768"},
        {410, "2147483647,3"},                      // user materials
        {410, "0,32768"},
        {410, "-1,3"},
    };
    for (const Case& c : cases) {
        Model m;
        m.ColumnHeight = 6;
        QString problem;
        EXPECT_EQ(readDataFileBytes(withLine(good, c.line, c.text), m, nullptr, &problem), DataFileRead::Refused)
            << c.text.constData();
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.line))) << problem.toStdString();
        EXPECT_EQ(m.ColumnHeight, 6.0f);
    }
    // The lists' last entries are taken.
    Model m;
    QByteArray edge = withLine(good, 105, "-1,4,3000");
    edge = withLine(edge, 406, "2.7,1.25,#FALSE#,-1,-1,3,-1,7,29");
    ASSERT_EQ(readDataFileBytes(edge, m), DataFileRead::Read);
    EXPECT_EQ(m.ImposedLoadCategory, 4);
    EXPECT_EQ(m.SillOverhangDirection, 3);
    EXPECT_EQ(m.Kc90Choice, 7);
    EXPECT_EQ(m.SillMaterialIndex, 29);
}

TEST(LoadTransferFile, NameAndTwentyOneLinesWithTheFootValues)
{
    EXPECT_EQ(loadTransferFileName(QStringLiteral("/p/Pos1.ps3")), QStringLiteral("/p/Pos1.abc"));
    EXPECT_TRUE(hasDataFileExtension(QStringLiteral("a.ps3")));
    EXPECT_FALSE(hasDataFileExtension(QStringLiteral("A.PS3")));
    EXPECT_FALSE(hasDataFileExtension(QStringLiteral("x.txt")));

    Model m;
    m.PositionNumber = QStringLiteral("7");
    m.PositionText = QStringLiteral("Stütze");
    m.AccidentalSnow = true;
    m.analysis.SupportReactions.redim(common::Bounds{1, 2}, common::Bounds{1, 3}, common::Bounds{1, 2},
        common::Bounds{1, 4});
    // Action W: N 0, Hy 10, Hz 0, My 0, Mz 30 (a free cantilever of 3 m under
    // 10 kN at its head in y).
    m.analysis.SupportReactions(1, 2, 1, 2) = 10;
    m.analysis.SupportReactions(1, 3, 2, 2) = 30;
    // Action G: N 50.5, My 4.
    m.analysis.SupportReactions(1, 1, 1, 1) = 50.5;
    m.analysis.SupportReactions(1, 3, 1, 1) = 4;
    const QByteArray bytes = common::loadTransferBytes(loadTransferOf(m));
    EXPECT_EQ(bytes.count("\r\n"), 21);
    EXPECT_EQ(bytes, QByteArray("\"7\",\"St\xfctze\",-1\r\n"
                                "50.5\r\n0\r\n0\r\n4\r\n0\r\n"
                                "0\r\n10\r\n0\r\n0\r\n30\r\n"
                                "0\r\n0\r\n0\r\n0\r\n0\r\n"
                                "0\r\n0\r\n0\r\n0\r\n0\r\n"));
}
