#include "programs/steelcolumn/model/data_file.h"

#include "families/column/tests/data_file_checks.h"
#include "common/testing/damaged_copies.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace steelcolumn;

using columns::testing::fixture;
using columns::testing::withLine;

TEST(DataFile, NewPositionHas326LinesAndReadsBackByteForByte)
{
    Model m;
    const QByteArray bytes = dataFileBytes(m);
    // 8 + 2 node loads of 6 + 3 + 300 remarks + 3
    EXPECT_EQ(bytes.count("\r\n"), 326);
    EXPECT_TRUE(bytes.startsWith("1,1\r\n3\r\n#TRUE#,1,1,#TRUE#,1.1\r\n\"\",\"1\",\"\",\"\"\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n2,0\r\n1\r\n1\r\n1\r\n50\r\n0\r\n0\r\n1\r\n1\r\n4\r\n20\r\n0\r\n0\r\n1\r\n1,1,#TRUE#\r\n"));
    // No remark record between the count and the impact record.
    EXPECT_TRUE(bytes.endsWith("#FALSE#,21000,240,\"\"\r\n0\r\n0,0,0,0\r\n"));
    Model back;
    back.ColumnHeight = 7;
    ASSERT_EQ(readDataFileBytes(bytes, back), DataFileRead::Read);
    EXPECT_EQ(dataFileBytes(back), bytes);
    EXPECT_EQ(back.remarks.RemarkLines.ubound(), 200);
}

TEST(DataFile, HandMadeFixtureReadsAsWritten)
{
    const QByteArray bytes = fixture("hand_made.cst");
    ASSERT_FALSE(bytes.isEmpty());
    Model m;
    m.ProjectName = QStringLiteral("vorher");
    ASSERT_EQ(readDataFileBytes(bytes, m), DataFileRead::Read);
    EXPECT_EQ(m.SystemKind, 2);
    EXPECT_EQ(m.HeadRestraint, 3);
    EXPECT_TRUE(m.HeldAtHeadOnly);
    EXPECT_EQ(m.ColumnHeight, 4.5f);
    EXPECT_FALSE(m.IncludeSelfWeight);
    EXPECT_EQ(m.BucklingFactorY, 0.7);
    EXPECT_EQ(m.BucklingFactorZ, 2.0);
    EXPECT_EQ(m.PartialFactorSteel, 1.2f);
    EXPECT_EQ(m.ProjectName, QStringLiteral("Halle"));
    EXPECT_EQ(m.PositionNumber, QStringLiteral("P7"));
    EXPECT_EQ(m.PositionText, QString::fromUtf8("Stütze"));
    EXPECT_EQ(m.remarks.PreliminaryRemarkLines(1), QStringLiteral("Vor 1"));
    ASSERT_EQ(m.NodeLoadCount, 1);
    EXPECT_EQ(m.NodeLoads(1, 4), 100.0f);
    ASSERT_EQ(m.BarLoadCount, 1);
    EXPECT_EQ(m.BarLoads(1, 1), 2.0f);
    EXPECT_EQ(m.BarLoads(1, 2), 2.0f);
    EXPECT_EQ(m.BarLoads(1, 4), 5.0f);
    EXPECT_EQ(m.BarLoads(1, 7), 3.0f);
    EXPECT_EQ(m.MaterialKind, 2);
    EXPECT_EQ(m.ProfileIndex, 12);
    EXPECT_EQ(m.ProfileFamily, 1);
    EXPECT_FALSE(m.IncreaseMplBy10Percent);
    EXPECT_TRUE(m.AccidentalSnow);
    EXPECT_EQ(m.LoadRowRemarks(2, 1), QStringLiteral("Dach"));
    EXPECT_EQ(m.LoadRowRemarks(3, 1), QStringLiteral("Wind"));
    EXPECT_EQ(m.ElasticModulus, 20000);
    EXPECT_EQ(m.YieldStrength, 300);
    EXPECT_EQ(m.FreeMaterialName, QStringLiteral("S275"));
    EXPECT_EQ(m.remarks.RemarkLineCount, 1);
    EXPECT_EQ(m.remarks.RemarkLines(1), QStringLiteral("Bemerkung eins"));
    EXPECT_EQ(m.ImpactLoadY, 2.5);
    EXPECT_EQ(m.ImpactHeightY, 1.5);
    EXPECT_EQ(m.ImpactLoadZ, 0);
}

TEST(DataFile, DamagedFilesAreRefusedAndChangeNothing)
{
    const QByteArray good = fixture("hand_made.cst");
    const columns::testing::DamagedLine cases[] = {
        {"node count above 10", 8, "11,1"},
        {"system kind 5", 1, "5,1"},
        {"restraint 0", 1, "1,0"},
        {"load kind 3 of a node load", 9, "3"},
        {"bar-load action 5", 17, "5"},
        {"material 4", 22, "4"},
        {"family 20", 23, "12,20,#FALSE#"},
        {"remark count 201", 326, "201"},
        {"remark count -1", 326, "-1"},
        {"text for a number", 2, "\"hoch\""},
    };
    columns::testing::expectDamagedLinesRefused(
        good, cases, [](Model& m) { m.ColumnHeight = 6; }, readDataFileBytes, dataFileBytes);
    Model m;
    EXPECT_EQ(readDataFileBytes(QByteArray(), m), DataFileRead::Refused);
}

TEST(DataFile, FileCutBeforeTheProfileIsRefused)
{
    const QByteArray good = fixture("hand_made.cst");
    auto lines = [&](int n) { return columns::testing::firstLines(good, n); };
    const columns::testing::RefusedFile cases[] = {
        {"12 lines", lines(12)},
        {"100 bytes", good.left(100)},
        {"three records", good.left(good.indexOf("\"Halle\""))},
        {"a node-load row cut in the middle", good.left(good.indexOf("\r\n100\r\n") + 2)},
        {"before the profile record", lines(22)},
        {"only blank lines after the material", lines(22) + "\r\n\r\n"},
    };
    columns::testing::expectRefusedAndUnchanged(
        cases,
        [](Model& m) {
            m.ColumnHeight = 6;
            m.NodeLoadCount = 0;
        },
        readDataFileBytes, dataFileBytes);
}

TEST(DataFile, FileCutAfterTheProfileOpensAndNamesWhatTookTheDefaults)
{
    const QByteArray good = fixture("hand_made.cst");
    const QByteArray cut = good.left(good.indexOf("12,1,#FALSE#\r\n") + 14);
    Model m;
    m.ImpactLoadY = 9;
    m.AccidentalSnow = true;
    QStringList defaulted{QStringLiteral("alt")};
    ASSERT_EQ(readDataFileBytes(cut, m, &defaulted), DataFileRead::Read);
    EXPECT_EQ(m.SystemKind, 2);
    EXPECT_EQ(m.NodeLoadCount, 1);
    EXPECT_EQ(m.ProfileIndex, 12);
    EXPECT_EQ(m.ImpactLoadY, 0);
    EXPECT_FALSE(m.AccidentalSnow);
    EXPECT_EQ(defaulted, (QStringList{QStringLiteral("Bemessungslasten der Rahmenstütze, außergewöhnliche Schneelast"),
                                      QStringLiteral("Bemerkungen der Lastzeilen"),
                                      QStringLiteral("Kopfhalterung, freies Material"),
                                      QStringLiteral("Bemerkungszeilen"), QStringLiteral("Anpralllasten")}));
    // Only the last record missing: only it is named.
    const QByteArray noImpact = good.left(good.lastIndexOf("\r\n", good.size() - 3) + 2);
    Model n;
    ASSERT_EQ(readDataFileBytes(noImpact, n, &defaulted), DataFileRead::Read);
    EXPECT_EQ(defaulted, QStringList{QStringLiteral("Anpralllasten")});
    ASSERT_EQ(readDataFileBytes(good, n, &defaulted), DataFileRead::Read);
    EXPECT_TRUE(defaulted.isEmpty());
}

TEST(DataFile, LoadCodesOutOfEveryRangeAreRefused)
{
    const QByteArray good = fixture("hand_made.cst");
    for (const QByteArray& code : {QByteArray("2147483647"), QByteArray("-2147483649"), QByteArray("1E30"),
                                  QByteArray("1.5"), QByteArray("-1E30")}) {
        Model m;
        EXPECT_EQ(readDataFileBytes(withLine(good, 10, code), m), DataFileRead::Refused) << code.constData();
        EXPECT_EQ(readDataFileBytes(withLine(good, 17, code), m), DataFileRead::Refused) << code.constData();
    }
}

TEST(DataFile, ProfileIndexZeroBecomesTheFirstRow)
{
    Model m;
    m.ProfileIndex = 0;
    Model back;
    back.ProfileIndex = 9;
    ASSERT_EQ(readDataFileBytes(dataFileBytes(m), back), DataFileRead::Read);
    EXPECT_EQ(back.ProfileIndex, 1);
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
    const QByteArray good = fixture("hand_made.cst");
    using namespace common::testing;
    expectNoDamageTakenSilently(withEachNumberReplaced(good, outOfRangeValues()), readCopy);
    expectNoDamageTakenSilently(cutCopies(good), readCopy);
    expectNoDamageTakenSilently(withLineAdded(good, "32767"), readCopy);
    expectNoDamageTakenSilently(withLineAdded(good, "0"), readCopy);
    expectNoDamageTakenSilently(withStructureDamaged(good), readCopy);
    expectNoDamageTakenSilently(withCountDigitChanged(good), readCopy);
}

// Counts that no longer fit the records, profiles beyond their family and
// 16-bit wraps are refused, and the refusal names the line and the reason.
TEST(DataFile, RefusalNamesTheLineAndTheReason)
{
    const QByteArray good = fixture("hand_made.cst");
    common::ProfileTable profiles;
    profiles.setCount(17, 20);
    profiles.setCount(1, 18);
    struct Case {
        int line;
        QByteArray text;
        QString problem;
    } cases[] = {
        // One node load fewer: the loads shift by a row, so the profile
        // record starts on line 17 (the bar load's last value).
        {8, "0,1", QStringLiteral("Zeile 17: Die Zeile hält weniger Werte als an dieser Stelle erwartet.")},
        {23, "2147483647,17,#FALSE#",
         QStringLiteral("Zeile 23: der Wert „2147483647“ liegt außerhalb des zulässigen Bereichs von 0 bis 500.")},
        {23, "40000,17,#FALSE#", QStringLiteral("Zeile 23: der Wert „40000“ liegt außerhalb des zulässigen Bereichs von 0 bis 500.")},
        {23, "99,17,#FALSE#", QStringLiteral("Zeile 23: Das Profil Nr. 99 steht nicht in der Profilreihe (sie hält 20 Profile).")},
        {23, "-1,1,#FALSE#", QStringLiteral("Zeile 23: der Wert „-1“ liegt außerhalb des zulässigen Bereichs von 0 bis 500.")},
        {1, "2,3,4", QStringLiteral("Zeile 1: Die Zeile hält mehr Werte als an dieser Stelle erwartet.")},
    };
    for (const Case& c : cases) {
        Model m;
        m.ColumnHeight = 6;
        QString problem;
        EXPECT_EQ(readDataFileBytes(withLine(good, c.line, c.text), m, nullptr, &problem, &profiles), DataFileRead::Refused)
            << c.text.constData();
        EXPECT_EQ(problem.toStdString(), c.problem.toStdString()) << c.text.constData();
        EXPECT_EQ(m.ColumnHeight, 6.0f);
    }
    // The last profile of the family is taken.
    Model m;
    QString problem = QStringLiteral("alt");
    ASSERT_EQ(readDataFileBytes(withLine(good, 23, "20,17,#FALSE#"), m, nullptr, &problem, &profiles), DataFileRead::Read);
    EXPECT_EQ(m.ProfileIndex, 20);
    EXPECT_TRUE(problem.isEmpty());
    QString cut;
    EXPECT_EQ(readDataFileBytes(columns::testing::firstLines(good, 12), m, nullptr, &cut, &profiles), DataFileRead::Refused);
    EXPECT_EQ(cut, QStringLiteral("Die Datei endet nach Zeile 12, es fehlen weitere Werte."));
}

TEST(LoadTransferFile, NameAndFirstRecord)
{
    EXPECT_EQ(loadTransferFileName(QStringLiteral("/p/Pos1.cst")), QStringLiteral("/p/Pos1.abc"));
    EXPECT_TRUE(hasDataFileExtension(QStringLiteral("a.cst")));
    EXPECT_FALSE(hasDataFileExtension(QStringLiteral("A.CST")));
    Model m;
    m.FootValues[2][common::LoadTransfer::Mz] = 30;
    const QByteArray bytes = common::loadTransferBytes(loadTransferOf(m));
    EXPECT_EQ(bytes.count("\r\n"), 21);
    EXPECT_TRUE(bytes.startsWith("\"1\",\"\",#FALSE#\r\n"));
    // Action W, fifth value: the foot moment from loads in y.
    EXPECT_EQ(bytes.split('\n')[10], QByteArray("30\r"));
}
