#include "programs/steelcolumn/model/data_file.h"

#include "programs/steelcolumn/app/analysis_steps.h"
#include "programs/steelcolumn/app/calculation_run.h"
#include "programs/steelcolumn/model/section_values.h"

#include "families/column/tests/data_file_checks.h"
#include "common/testing/damaged_copies.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    // What follows the last record is left unread, whatever it holds.
    Model behind;
    ASSERT_EQ(readDataFileBytes(bytes + "1\r\n\"Notiz\",2\r\n", behind), DataFileRead::Read);
    EXPECT_EQ(dataFileBytes(behind), bytes);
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

// The remarks dialog stores any number of lines the 16-bit count holds: the
// program saves them all, and the file opens again with every line.
TEST(DataFile, AFileWithManyRemarkLinesOpensAgain)
{
    Model saved;
    ASSERT_EQ(readDataFileBytes(fixture("hand_made.cst"), saved), DataFileRead::Read);
    // The lines of the position without its remark lines.
    const int otherLines = int(dataFileBytes(saved).count("\r\n")) - saved.remarks.RemarkLineCount;
    for (const int count : {201, 32767}) {
        saved.remarks.RemarkLineCount = std::int16_t(count);
        saved.remarks.RemarkLines.redim(common::Bounds{1, count});
        for (int i = 1; i <= count; ++i)
            saved.remarks.RemarkLines(i) = QStringLiteral("Zeile %1").arg(i);
        const QByteArray bytes = dataFileBytes(saved);
        EXPECT_EQ(bytes.count("\r\n"), otherLines + count) << count;
        Model back;
        ASSERT_EQ(readDataFileBytes(bytes, back), DataFileRead::Read) << count;
        EXPECT_EQ(back.remarks.RemarkLineCount, count);
        EXPECT_EQ(back.remarks.RemarkLines(count), QStringLiteral("Zeile %1").arg(count));
        EXPECT_EQ(back.ImpactLoadY, 2.5) << count;
        EXPECT_EQ(dataFileBytes(back), bytes) << count;
    }
}

// A remark count below 1 announces no line: the file opens with 200 empty
// remark lines, reads its last record from the next line and saves back.
TEST(DataFile, ARemarkCountBelowOneReadsNoLine)
{
    QByteArray bytes = withLine(fixture("hand_made.cst"), 326, "-1");
    const qsizetype remark = bytes.indexOf("\"Bemerkung eins\"\r\n");
    ASSERT_GE(remark, 0);
    bytes.remove(remark, qsizetype(sizeof("\"Bemerkung eins\"\r\n") - 1));
    Model m;
    ASSERT_EQ(readDataFileBytes(bytes, m), DataFileRead::Read);
    EXPECT_EQ(m.remarks.RemarkLineCount, -1);
    ASSERT_EQ(m.remarks.RemarkLines.ubound(1), 200);
    for (int i = 1; i <= 200; ++i)
        EXPECT_TRUE(m.remarks.RemarkLines(i).isEmpty()) << i;
    EXPECT_EQ(m.ImpactLoadY, 2.5);
    EXPECT_EQ(dataFileBytes(m), bytes);
}

TEST(DataFile, DamagedFilesAreRefusedAndChangeNothing)
{
    const QByteArray good = fixture("hand_made.cst");
    const columns::testing::DamagedLine cases[] = {
        {"node count above 10", 8, "11,1"},
        {"system kind beyond 16 bits", 1, "32768,1"},
        {"restraint beyond 16 bits", 1, "1,-32769"},
        {"node-load kind no single holds", 9, "1E39"},
        {"bar-load action no single holds", 17, "-1E39"},
        {"material beyond 16 bits", 22, "40000"},
        {"remark count 201", 326, "201"},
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
    common::FilledValues defaulted{{QStringLiteral("alt")}, {QStringLiteral("alt")}};
    ASSERT_EQ(readDataFileBytes(cut, m, &defaulted), DataFileRead::Read);
    EXPECT_EQ(m.SystemKind, 2);
    EXPECT_EQ(m.NodeLoadCount, 1);
    EXPECT_EQ(m.ProfileIndex, 12);
    EXPECT_EQ(m.ImpactLoadY, 0);
    EXPECT_FALSE(m.AccidentalSnow);
    EXPECT_EQ(defaulted,
              (common::FilledValues{{QStringLiteral("Bemessungslasten der Rahmenstütze, außergewöhnliche "
                                                    "Schneelast"),
                                     QStringLiteral("Bemerkungen der Lastzeilen"),
                                     QStringLiteral("Kopfhalterung, freies Material"),
                                     QStringLiteral("Bemerkungszeilen"), QStringLiteral("Anpralllasten")},
                                    {}}));
    // Only the last record missing: only it is named.
    const QByteArray noImpact = good.left(good.lastIndexOf("\r\n", good.size() - 3) + 2);
    Model n;
    ASSERT_EQ(readDataFileBytes(noImpact, n, &defaulted), DataFileRead::Read);
    EXPECT_EQ(defaulted, (common::FilledValues{{QStringLiteral("Anpralllasten")}, {}}));
    ASSERT_EQ(readDataFileBytes(good, n, &defaulted), DataFileRead::Read);
    EXPECT_TRUE(defaulted.isEmpty());
}

// A record that ends before its last field, or without its line end, is no
// record of an older version: the file is refused, not opened with the
// record's defaults. So is a file whose last whole record ends in a comma
// in place of its line end.
TEST(DataFile, FileCutInsideALaterRecordIsRefused)
{
    const QByteArray good = fixture("hand_made.cst");
    const qsizetype impact = good.lastIndexOf("\r\n", good.size() - 3) + 2;
    const qsizetype frame = good.indexOf("12,1,#FALSE#\r\n") + 14;
    const columns::testing::RefusedFile cases[] = {
        {"impact record of two values", good.left(impact) + "0,2.5\r\n"},
        {"impact record cut after a comma", good.left(impact) + "0,2.5,"},
        {"the record before the impact loads ending in a comma", good.left(impact).chopped(2) + ","},
        {"the profile record ending in a comma", good.left(frame).chopped(2) + ","},
        {"frame record of three values", good.left(frame) + "0,0,0\r\n"},
        {"material record without its name", good.left(good.indexOf("#TRUE#,20000,300")) + "#TRUE#,20000,300\r\n"},
        {"last line without its line end", good.chopped(2)},
    };
    columns::testing::expectRefusedAndUnchanged(
        cases, [](Model& m) { m.ColumnHeight = 6; }, readDataFileBytes, dataFileBytes);
}

namespace {
QByteArray withLines(QByteArray bytes, std::initializer_list<std::pair<int, const char*>> lines);
} // namespace

// A load code no single holds is refused with its line.
TEST(DataFile, LoadCodesNoSingleHoldsAreRefused)
{
    const QByteArray good = fixture("hand_made.cst");
    // Lines of hand_made.cst: 9 to 11 kind, direction and action of the
    // node load (1, 1, 1), 15 to 17 those of the bar load (2, 2, 2).
    const struct {
        const char* what;
        int line;
        std::initializer_list<std::pair<int, const char*>> lines;
    } cases[] = {
        {"node direction 1E39", 10, {{10, "1E39"}}},
        {"point load in y, action 3.5E38", 11, {{10, "2"}, {11, "3.5E38"}}},
        {"bar action -1E39", 17, {{17, "-1E39"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        QString problem;
        EXPECT_EQ(readDataFileBytes(withLines(good, c.lines), m, nullptr, &problem, nullptr), DataFileRead::Refused);
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.line))) << problem.toStdString();
    }
}

// A load row the calculation cannot take (a code outside its list or not
// whole, a point load, moment or partial load starting below the foot, a
// partial load of negative length) opens as written and saves back so;
// every check, the deflections and the support reactions name the row in
// place of values formed without it, or with it in another load set.
TEST(DataFile, LoadRowsTheCalculationCannotTakeOpenAndEveryCheckNamesThem)
{
    const QByteArray good = withLines(fixture("hand_made.cst"), {{22, "1"}, {23, "1,1,#FALSE#"}});
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, const char*>> lines;
        const char* row; // empty: none
    } cases[] = {
        {"as it stands", {}, ""},
        {"node kind 3: drops out", {{9, "3"}}, "Lastzeile Knotenlast 1"},
        {"node direction 4", {{10, "4"}}, "Lastzeile Knotenlast 1"},
        {"node action 5: drops out", {{11, "5"}}, "Lastzeile Knotenlast 1"},
        {"node action 1.5", {{11, "1.5"}}, "Lastzeile Knotenlast 1"},
        {"point load in y, action 20", {{10, "2"}, {11, "20"}}, "Lastzeile Knotenlast 1"},
        {"point load in z, action -3", {{10, "3"}, {11, "-3"}}, "Lastzeile Knotenlast 1"},
        {"node kind -32768", {{9, "-32768"}}, "Lastzeile Knotenlast 1"},
        {"node kind 40000", {{9, "40000"}}, "Lastzeile Knotenlast 1"},
        {"node direction 3E+09", {{10, "3E+09"}}, "Lastzeile Knotenlast 1"},
        {"node direction 1E+30", {{10, "1E+30"}}, "Lastzeile Knotenlast 1"},
        {"point load in y, action 21", {{10, "2"}, {11, "21"}}, "Lastzeile Knotenlast 1"},
        {"point load in y, action 0", {{10, "2"}, {11, "0"}}, "Lastzeile Knotenlast 1"},
        {"point load in y, action -1E+30", {{10, "2"}, {11, "-1E+30"}}, "Lastzeile Knotenlast 1"},
        {"point load in z, action 17", {{10, "3"}, {11, "17"}}, "Lastzeile Knotenlast 1"},
        {"point load in z, action -4", {{10, "3"}, {11, "-4"}}, "Lastzeile Knotenlast 1"},
        {"bar kind -32769", {{15, "-32769"}}, "Lastzeile Stablast 1"},
        {"bar kind -3E+09", {{15, "-3E+09"}}, "Lastzeile Stablast 1"},
        {"bar action -1E+30", {{17, "-1E+30"}}, "Lastzeile Stablast 1"},
        {"bar kind 6", {{15, "6"}}, "Lastzeile Stablast 1"},
        {"bar direction 3", {{16, "3"}}, "Lastzeile Stablast 1"},
        {"bar action 0", {{17, "0"}}, "Lastzeile Stablast 1"},
        {"bar direction 1.5", {{16, "1.5"}}, "Lastzeile Stablast 1"},
        {"point load at -0.1 m, below the foot", {{15, "1"}, {20, "-0.1"}}, "Lastzeile Stablast 1"},
        {"partial load from -1 m", {{15, "4"}, {20, "-1"}}, "Lastzeile Stablast 1"},
        {"point moment at -2 m", {{15, "5"}, {20, "-2"}}, "Lastzeile Stablast 1"},
        {"partial load of length -3 m", {{15, "4"}, {21, "-3"}}, "Lastzeile Stablast 1"},
        {"a uniform load at -1 m, which it does not use", {{20, "-1"}, {21, "-3"}}, ""},
        {"a trapezoid load at -1 m, which it does not use", {{15, "3"}, {20, "-1"}, {21, "-3"}}, ""},
        {"a point load of length -3 m, which it does not use", {{15, "1"}, {21, "-3"}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = withLines(good, c.lines);
        Model m;
        QString problem;
        ASSERT_EQ(readDataFileBytes(bytes, m, nullptr, &problem, nullptr), DataFileRead::Read) << problem.toStdString();
        EXPECT_EQ(dataFileBytes(m), bytes);
        const QString row = QString::fromUtf8(c.row);
        EXPECT_EQ(unusableLoadRow(m), row);
        // An IPE 200 in family 1, row 1.
        common::ProfileTable t;
        t.setCount(1, 1);
        int col = 1;
        for (const common::Cell& v : {common::Cell("IPE 200"), common::Cell(200), common::Cell(100),
                                      common::Cell(5.6), common::Cell(8.5), common::Cell(12), common::Cell("a"),
                                      common::Cell("b")})
            t.setValue(1, col++, 1, v);
        ComputeRolledISectionValues(m, t);
        AnalysisSteps steps;
        RunCalculation(m, steps);
        EXPECT_EQ(dataFileBytes(m), bytes) << "after the calculation";
        if (row.isEmpty()) {
            EXPECT_FALSE(m.ResultLines[0].contains(QStringLiteral("Lastzeile")));
            continue;
        }
        EXPECT_FALSE(m.NoLoadsEntered);
        EXPECT_EQ(m.ResultLines[0], QStringLiteral("Spannungsnachweis: kein Nachweis möglich (%1)!").arg(row));
        EXPECT_EQ(m.ResultLines[1], QStringLiteral("Biegeknicken: kein Nachweis möglich (%1)!").arg(row));
        EXPECT_EQ(m.ResultLines[2], QStringLiteral("Biegedrillknicken: kein Nachweis möglich (%1)!").arg(row));
        EXPECT_EQ(m.ResultLines[4], QStringLiteral("Verformungen: keine Angabe möglich (%1)!").arg(row));
        for (int i = 0; i < 5; ++i)
            EXPECT_FALSE(m.ResultLineRed[std::size_t(i)]) << i;
    }
}

// A profile index 0, an empty one (older files) or one below 0 stands for
// the first row, and the reader names it as a 0 replaced.
TEST(DataFile, ProfileIndexZeroBecomesTheFirstRowAndIsNamed)
{
    Model m;
    m.ProfileIndex = 0;
    const QByteArray zero = dataFileBytes(m);
    QList<QByteArray> files{zero};
    for (const char* index : {"", "-1", "-32768"}) {
        QByteArray other = zero;
        other.replace("\r\n0,1,", QByteArray("\r\n") + index + ",1,");
        ASSERT_NE(other, zero);
        files << other;
    }
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes.constData());
        Model back;
        back.ProfileIndex = 9;
        common::FilledValues defaulted;
        ASSERT_EQ(readDataFileBytes(bytes, back, &defaulted), DataFileRead::Read);
        EXPECT_EQ(back.ProfileIndex, 1);
        EXPECT_EQ(defaulted, (common::FilledValues{{}, {QStringLiteral("Profil Nr. = 1")}}));
    }
}

// The codes and counts of the file are whole numbers: a fraction is taken
// rounded half to even (2.5 is 2, 3.5 is 4, -0.5 is 0), and the file is
// written back with the whole number. A value that rounds beyond its field
// is refused as one written so.
TEST(DataFile, AFractionInAWholeNumberIsTakenRoundedHalfToEven)
{
    // Lines of hand_made.cst: 1 system and restraint (2, 3), 8 the load
    // counts (1, 1), 22 the material (2), 23 the profile and its family
    // (12, 1), 326 the remark count (1). A new position holds two node
    // loads and no bar load.
    const QByteArray good = fixture("hand_made.cst");
    const QByteArray fresh = dataFileBytes(Model());
    const struct {
        const QByteArray* file;
        int line;
        const char* text;
        int Model::*value;
        int taken;
        const char* written;
    } cases[] = {
        {&good, 1, "2.5,3", &Model::SystemKind, 2, "2,3"},
        {&good, 1, "3.5,3", &Model::SystemKind, 4, "4,3"},
        {&good, 1, "-0.5,3", &Model::SystemKind, 0, "0,3"},
        {&good, 1, "2,3.5", &Model::HeadRestraint, 4, "2,4"},
        {&good, 1, "2,2.5", &Model::HeadRestraint, 2, "2,2"},
        {&good, 8, "0.6,1.4", &Model::NodeLoadCount, 1, "1,1"},
        {&good, 8, "0.6,1.4", &Model::BarLoadCount, 1, "1,1"},
        {&fresh, 8, "2.5,-0.5", &Model::NodeLoadCount, 2, "2,0"},
        {&fresh, 8, "1.5,0.4", &Model::BarLoadCount, 0, "2,0"},
        {&good, 22, "2.5", &Model::MaterialKind, 2, "2"},
        {&good, 22, "2.6", &Model::MaterialKind, 3, "3"},
        {&good, 23, "12.5,1,#FALSE#", &Model::ProfileIndex, 12, "12,1,#FALSE#"},
        {&good, 23, "11.5,1,#FALSE#", &Model::ProfileIndex, 12, "12,1,#FALSE#"},
        {&good, 23, "12,2.5,#FALSE#", &Model::ProfileFamily, 2, "12,2,#FALSE#"},
        {&good, 23, "12,3.5,#FALSE#", &Model::ProfileFamily, 4, "12,4,#FALSE#"},
        {&good, 23, "12,-0.5,#FALSE#", &Model::ProfileFamily, 0, "12,0,#FALSE#"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        SCOPED_TRACE(c.text);
        Model m;
        QString problem;
        ASSERT_EQ(readDataFileBytes(withLine(*c.file, c.line, c.text), m, nullptr, &problem, nullptr),
                  DataFileRead::Read)
            << problem.toStdString();
        EXPECT_EQ(m.*c.value, c.taken);
        EXPECT_EQ(dataFileBytes(m), withLine(*c.file, c.line, c.written));
    }
    // The remark count reads as many lines as it rounds to.
    for (const char* count : {"1.4", "0.5001", "1.5"}) {
        SCOPED_TRACE(count);
        QByteArray bytes = withLine(good, 326, count);
        const bool two = std::string_view(count) == "1.5";
        if (two)
            bytes.replace("\"Bemerkung eins\"\r\n", "\"Bemerkung eins\"\r\n\"zwei\"\r\n");
        Model m;
        QString problem;
        ASSERT_EQ(readDataFileBytes(bytes, m, nullptr, &problem, nullptr), DataFileRead::Read) << problem.toStdString();
        EXPECT_EQ(m.remarks.RemarkLineCount, two ? 2 : 1);
        EXPECT_EQ(m.remarks.RemarkLines(1), QStringLiteral("Bemerkung eins"));
        EXPECT_EQ(m.ImpactLoadY, 2.5);
        EXPECT_EQ(dataFileBytes(m), withLine(bytes, 326, two ? "2" : "1"));
    }
    const struct {
        int line;
        const char* text;
        const char* reason;
    } beyond[] = {
        {1, "32767.5,3", "Zeile 1: der Wert „32767.5“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767."},
        {1, "2,-32768.6", "Zeile 1: der Wert „-32768.6“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767."},
        {8, "10.6,1", "Zeile 8: der Wert „10.6“ liegt außerhalb des zulässigen Bereichs von 0 bis 10."},
        {8, "1,-0.6", "Zeile 8: der Wert „-0.6“ liegt außerhalb des zulässigen Bereichs von 0 bis 10."},
        {22, "32767.5", "Zeile 22: der Wert „32767.5“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767."},
        {23, "12,32767.5,#FALSE#",
         "Zeile 23: der Wert „32767.5“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767."},
        {326, "32767.5",
         "Zeile 326: der Wert „32767.5“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767."},
    };
    for (const auto& c : beyond) {
        SCOPED_TRACE(c.text);
        Model m;
        m.ColumnHeight = 6;
        const QByteArray before = dataFileBytes(m);
        QString problem;
        EXPECT_EQ(readDataFileBytes(withLine(good, c.line, c.text), m, nullptr, &problem, nullptr),
                  DataFileRead::Refused);
        EXPECT_EQ(problem.toStdString(), c.reason);
        EXPECT_EQ(dataFileBytes(m), before);
    }
}

namespace {

common::testing::ReadResult readCopy(const QByteArray& bytes)
{
    Model m;
    common::FilledValues defaulted;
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
    // The fields written as #TRUE# or #FALSE# are Boolean, which take any
    // number (TruthFieldsTakeAnyNumber): a number there is no damage.
    // The codes and counts take a fraction rounded half to even
    // (AFractionInAWholeNumberIsTakenRoundedHalfToEven): system and
    // restraint, the load counts, the material, the profile and its family,
    // the remark count.
    std::vector<KnownDamage> rounded;
    for (const int line : {1, 8, 22, 23, 326})
        rounded.push_back({"fraction in a whole number", line});
    for (const DamageKind& kind : damageKinds())
        if (std::string_view(kind.name) != "CheckBoxes")
            expectNoCopyTakenWithoutAWord(kind, good, readCopy, rounded);
}

// The Boolean fields take any number, as a Boolean variable does: True
// where it is not 0, False for 0 and an empty field, besides #TRUE# and
// #FALSE#. They are written back as #TRUE# or #FALSE#. A word that is no
// number, a quoted text among them, refuses the file.
TEST(DataFile, TruthFieldsTakeAnyNumber)
{
    const QByteArray good = fixture("hand_made.cst");
    const struct {
        int line; // from 1
        int field;
        bool Model::*value;
        const char* what;
    } fields[] = {
        {3, 0, &Model::IncludeSelfWeight, "IncludeSelfWeight"},
        {3, 3, &Model::ShowLoadValues, "ShowLoadValues"},
        {23, 2, &Model::IncreaseMplBy10Percent, "IncreaseMplBy10Percent"},
        {24, 7, &Model::AccidentalSnow, "AccidentalSnow"},
        {325, 0, &Model::HeldAtHeadOnly, "HeldAtHeadOnly"},
    };
    const struct {
        QByteArray text;
        bool on;
    } read[] = {{"2", true},   {"0.5", true}, {"-3", true}, {"-1", true},     {"1", true},
                {"1E3", true}, {"0", false},  {"", false},  {"#TRUE#", true}, {"#FALSE#", false}};
    const QByteArray refused[] = {"ja", "\"1\"", "#JA#", "2x"};
    const QList<QByteArray> lines = good.split('\n');
    const auto withField = [&](int line, int field, const QByteArray& text) {
        QByteArray l = lines[line - 1];
        l.chop(1); // CR
        QList<QByteArray> parts = l.split(',');
        parts[field] = text;
        return withLine(good, line, parts.join(','));
    };
    for (const auto& f : fields) {
        for (const auto& c : read) {
            SCOPED_TRACE(std::string(f.what) + " = " + c.text.toStdString());
            Model m;
            QString problem;
            ASSERT_EQ(readDataFileBytes(withField(f.line, f.field, c.text), m, nullptr, &problem, nullptr), DataFileRead::Read)
                << problem.toStdString();
            EXPECT_EQ(m.*f.value, c.on);
            EXPECT_EQ(dataFileBytes(m), withField(f.line, f.field, c.on ? "#TRUE#" : "#FALSE#"));
        }
        for (const QByteArray& text : refused) {
            SCOPED_TRACE(std::string(f.what) + " = " + text.toStdString());
            Model m;
            EXPECT_EQ(readDataFileBytes(withField(f.line, f.field, text), m), DataFileRead::Refused);
        }
    }
}

// A number no field of its kind holds refuses the file, and so does one the
// calculation cannot take; the copies below stand where the field takes the
// value, and they are taken and kept as written.
TEST(DataFile, EveryNumberBeyondItsFieldIsRefused)
{
    using namespace common::testing;
    constexpr double open = std::numeric_limits<double>::max(), single = std::numeric_limits<float>::max();
    struct Allowed {
        int line, field; // from 1
        double min, max;
        const char* why;
    };
    const Allowed allowed[] = {
        {2, 1, -single, single, "height"},
        {3, 2, -open, open, "beta,y"},
        {3, 3, -open, open, "beta,z"},
        {3, 5, -single, single, "gamma,M: any single"},
        {12, 1, -single, single, "node load F or M"},
        {13, 1, -single, single, "node load ey"},
        {14, 1, -single, single, "node load ez"},
        {18, 1, -single, single, "bar load F,unten"},
        {19, 1, -single, single, "bar load F,oben"},
        {20, 1, -single, single, "a uniform load's distance"},
        {21, 1, -single, single, "a uniform load's length"},
        {24, 1, -open, open, "Nd"},
        {24, 2, -open, open, "My,d head"},
        {24, 3, -open, open, "Mz,d head"},
        {24, 4, -open, open, "My,d foot"},
        {24, 5, -open, open, "Mz,d foot"},
        {24, 6, -open, open, "Vyd,max"},
        {24, 7, -open, open, "Vzd,max"},
        {325, 2, -open, open, "E of the free material"},
        {325, 3, -open, open, "fy of the free material"},
        {328, 1, -open, open, "impact load z"},
        {328, 2, -open, open, "impact load y"},
        {328, 3, -open, open, "impact height z"},
        {328, 4, -open, open, "impact height y"},
        // Load codes: any single (the checks name a row outside the lists).
        {9, 1, -single, single, "node load kind"},
        {10, 1, -single, single, "node load direction"},
        {11, 1, -single, single, "node load action"},
        {15, 1, -single, single, "bar load kind"},
        {16, 1, -single, single, "bar load direction"},
        {17, 1, -single, single, "bar load action"},
        // Codes outside the options and a profile beyond its family: any
        // 16-bit whole number.
        {1, 1, -32768, 32767, "system"},
        {1, 2, -32768, 32767, "restraint"},
        {22, 1, -32768, 32767, "material"},
        {23, 1, -32768, 32767, "profile position"},
        {23, 2, -32768, 32767, "profile family"},
    };
    std::vector<DamagedCopy> refused, within;
    for (DamagedCopy& c : withEachNumberReplaced(fixture("hand_made.cst"), outOfRangeValues())) {
        const double v = c.value.toDouble();
        const bool in = std::any_of(std::begin(allowed), std::end(allowed), [&](const Allowed& a) {
            return a.line == c.line && a.field == c.field + 1 && v >= a.min && v <= a.max;
        });
        (in ? within : refused).push_back(std::move(c));
    }
    expectEachRefused(refused, readCopy);
    for (const DamagedCopy& c : within)
        EXPECT_TRUE(readCopy(c.bytes).taken) << c.what.toStdString();
    expectNoDamageTakenSilently(within, readCopy);
}

namespace {

// A file with some of its lines replaced: line (from 1), text.
QByteArray withLines(QByteArray bytes, std::initializer_list<std::pair<int, const char*>> lines)
{
    for (const auto& [line, text] : lines)
        bytes = withLine(bytes, line, text);
    return bytes;
}

} // namespace

// Values the calculation cannot take, and flags that are none: refused with
// the line, and the open position stays as it was.
TEST(DataFile, ValuesTheCalculationCannotTakeAreRefusedWithTheirLine)
{
    const QByteArray good = fixture("hand_made.cst");
    // Lines of hand_made.cst: 2 height, 3 buckling factors and gamma,M,
    // 15 to 21 the bar load (a uniform one), 325 the free material, 328 the
    // impact loads.
    const struct {
        const char* what;
        int line; // the refused one
        std::initializer_list<std::pair<int, const char*>> lines;
    } refused[] = {
        {"height beyond a single", 2, {{2, "1E+39"}}},
        {"node load beyond a single", 12, {{12, "-4E+38"}}},
        {"self weight flag ja", 3, {{3, "ja,0.7,2,#TRUE#,1.2"}}},
        {"show values flag #JA#", 3, {{3, "#FALSE#,0.7,2,#JA#,1.2"}}},
        {"M,pl increase flag as a quoted 5", 23, {{23, "12,1,\"5\""}}},
        {"snow flag -2x", 24, {{24, "0,0,0,0,0,0,0,-2x"}}},
        {"held at the head flag nein", 325, {{325, "nein,20000,300,\"S275\""}}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        Model m;
        m.ColumnHeight = 6;
        const QByteArray before = dataFileBytes(m);
        QString problem;
        EXPECT_EQ(readDataFileBytes(withLines(good, c.lines), m, nullptr, &problem, nullptr), DataFileRead::Refused);
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.line))) << problem.toStdString();
        EXPECT_EQ(dataFileBytes(m), before);
    }
}

// A value beyond its input box is taken as it stands, and the next save
// writes the file as it was: also after a calculation, which works with the
// values as they stand.
TEST(DataFile, ValuesBeyondTheInputBoxesOpenComputeAndSaveBack)
{
    const QByteArray good = fixture("hand_made.cst");
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, const char*>> lines;
    } cases[] = {
        {"height 0 m", {{2, "0"}}},
        {"height 0.005 m", {{2, "0.005"}}},
        {"height 150 m", {{2, "150"}}},
        {"beta,y 0, beta,z 15", {{3, "#FALSE#,0,15,#TRUE#,1.2"}}},
        {"gamma,M 0.05", {{3, "#FALSE#,0.7,2,#TRUE#,0.05"}}},
        {"gamma,M 20", {{3, "#FALSE#,0.7,2,#TRUE#,20"}}},
        {"gamma,M 0: no check, and the calculation says so", {{3, "#FALSE#,0.7,2,#TRUE#,0"}}},
        {"gamma,M -1.1", {{3, "#FALSE#,0.7,2,#TRUE#,-1.1"}}},
        {"node load F 60000", {{12, "60000"}}},
        {"node load F -60000", {{12, "-60000"}}},
        {"node load ey 6000 cm", {{13, "6000"}}},
        {"node load ez -5000.5 cm", {{14, "-5000.5"}}},
        {"bar load F,unten 6000", {{18, "6000"}}},
        {"bar load F,oben -6000", {{19, "-6000"}}},
        {"a uniform load's distance -0.1 m, which it does not use", {{20, "-0.1"}}},
        {"a uniform load's length -3 m, which it does not use", {{21, "-3"}}},
        {"point load at 6000 m, brought down to the head", {{15, "1"}, {20, "6000"}}},
        {"partial load of 6000 m", {{15, "4"}, {20, "0"}, {21, "6000"}}},
        {"Nd 20000", {{24, "20000,0,0,0,0,0,0,#TRUE#"}}},
        {"Mzd,Fuss -10001", {{24, "0,0,0,0,-10001,0,0,#TRUE#"}}},
        {"Vyd,max 10001", {{24, "0,0,0,0,0,10001,0,#TRUE#"}}},
        {"E 0.05", {{325, "#TRUE#,0.05,300,\"S275\""}}},
        {"E 2000000", {{325, "#TRUE#,2E+06,300,\"S275\""}}},
        {"fy 0.05", {{325, "#TRUE#,20000,0.05,\"S275\""}}},
        {"fy 20000", {{325, "#TRUE#,20000,20000,\"S275\""}}},
        {"fy -240: no check, and the calculation says so", {{325, "#TRUE#,20000,-240,\"S275\""}}},
        {"impact load z 20000", {{328, "20000,2.5,2,1.5"}}},
        {"impact load y -20000", {{328, "0,-20000,0,1.5"}}},
        {"impact height 150 m, brought down to the head", {{328, "10,2.5,150,1.5"}}},
        // Inputs some checks cannot take: those checks say so.
        {"height -0.5 m", {{2, "-0.5"}}},
        {"height -150 m, a point load at 2 m", {{2, "-150"}, {15, "1"}, {20, "2"}}},
        {"beta,y -0.1", {{3, "#FALSE#,-0.1,2,#TRUE#,1.2"}}},
        {"beta,z -2", {{3, "#FALSE#,0.7,-2,#TRUE#,1.2"}}},
        {"E -1 of the free material", {{22, "3"}, {325, "#TRUE#,-1,300,\"S275\""}}},
        {"impact height y -0.1", {{328, "0,2.5,0,-0.1"}}},
        {"impact height z -0.5", {{328, "10,2.5,-0.5,1.5"}}},
        // Codes outside the options: the calculation and the printouts take
        // them as no entry of their lists.
        {"system 5", {{1, "5,1"}}},
        {"system 0", {{1, "0,1"}}},
        {"restraint 0", {{1, "2,0"}}},
        {"restraint 4", {{1, "2,4"}}},
        {"material 4", {{22, "4"}}},
        {"material 0", {{22, "0"}}},
        {"profile 32767, beyond every family", {{23, "32767,17,#FALSE#"}}},
        {"family 20", {{23, "12,20,#FALSE#"}}},
        {"family 0", {{23, "12,0,#FALSE#"}}},
        {"family 51, beyond the table", {{23, "12,51,#FALSE#"}}},
        {"family -32768", {{23, "12,-32768,#FALSE#"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = withLines(good, c.lines);
        Model m;
        QString problem;
        ASSERT_EQ(readDataFileBytes(bytes, m, nullptr, &problem, nullptr), DataFileRead::Read) << problem.toStdString();
        EXPECT_EQ(dataFileBytes(m), bytes);
        AnalysisSteps steps;
        RunCalculation(m, steps);
        EXPECT_EQ(dataFileBytes(m), bytes) << "after the calculation";
        for (const QString& line : m.ResultLines)
            EXPECT_FALSE(line.contains(QLatin1String("nan"), Qt::CaseInsensitive)
                         || line.contains(QLatin1String("inf"), Qt::CaseInsensitive))
                << line.toStdString();
    }
}

// A negative buckling factor, a negative E or an impact load below the foot
// is taken as it stands; the checks it breaks say they cannot be made, the
// others are those of the column without it. The file's column is a
// cantilever held at the head only, so both buckling factors count; its
// impact load in y is 2,5 kN, the one in z 0.
TEST(DataFile, InputsTheChecksCannotTakeOpenAndTheirChecksSayIt)
{
    const QByteArray good = withLines(fixture("hand_made.cst"), {{22, "3"}, {23, "1,1,#FALSE#"}});
    const auto linesOf = [](const QByteArray& bytes) {
        Model m;
        EXPECT_EQ(readDataFileBytes(bytes, m), DataFileRead::Read);
        // An IPE 200 in family 1, row 1.
        common::ProfileTable t;
        t.setCount(1, 1);
        int c = 1;
        for (const common::Cell& v : {common::Cell("IPE 200"), common::Cell(200), common::Cell(100),
                                      common::Cell(5.6), common::Cell(8.5), common::Cell(12), common::Cell("a"),
                                      common::Cell("b")})
            t.setValue(1, c++, 1, v);
        ComputeRolledISectionValues(m, t);
        AnalysisSteps steps;
        RunCalculation(m, steps);
        return m.ResultLines;
    };
    const auto plain = linesOf(good);
    ASSERT_TRUE(plain[2].startsWith(QStringLiteral("max. Ausnutzung für Biegedrillknicken = ")))
        << (plain[0] + "/" + plain[1] + "/" + plain[2]).toStdString();
    const QString stress = QStringLiteral("Spannungsnachweis: kein Nachweis möglich (%1)!");
    const QString buckling = QStringLiteral("Biegeknicken: kein Nachweis möglich (%1)!");
    const QString ltb = QStringLiteral("Biegedrillknicken: kein Nachweis möglich (%1)!");
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, const char*>> lines;
        QString l0, l1, l2;       // empty: as without the input
        QString deflections = {}; // empty: not looked at
    } cases[] = {
        {"beta,y -0.1", {{3, "#FALSE#,-0.1,2,#TRUE#,1.2"}}, {}, buckling.arg("beta < 0"), {}},
        {"beta,z -2", {{3, "#FALSE#,0.7,-2,#TRUE#,1.2"}}, {}, buckling.arg("beta < 0"), ltb.arg("beta < 0")},
        {"E -1", {{325, "#TRUE#,-1,300,\"S275\""}}, {}, buckling.arg("E < 0"), ltb.arg("E < 0")},
        {"impact height y -0.1",
         {{328, "0,2.5,0,-0.1"}},
         stress.arg(QStringLiteral("Anprallhöhe < 0")),
         buckling.arg(QStringLiteral("Anprallhöhe < 0")),
         ltb.arg(QStringLiteral("Anprallhöhe < 0"))},
        {"height -3 m",
         {{2, "-3"}},
         stress.arg("H < 0"),
         buckling.arg("H < 0"),
         ltb.arg("H < 0"),
         QStringLiteral("Verformungen: keine Angabe möglich (H < 0)!")},
        {"impact height z -0.5 without a load z", {{328, "0,2.5,-0.5,1.5"}}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = good;
        for (const auto& [line, text] : c.lines)
            bytes = withLine(bytes, line, text);
        const auto lines = linesOf(bytes);
        EXPECT_EQ(lines[0], c.l0.isEmpty() ? plain[0] : c.l0);
        EXPECT_EQ(lines[1], c.l1.isEmpty() ? plain[1] : c.l1);
        if (!c.deflections.isEmpty()) {
            EXPECT_EQ(lines[4], c.deflections);
        }
        EXPECT_EQ(lines[2], c.l2.isEmpty() ? plain[2] : c.l2);
    }
}

// A free cantilever of 120 m with G 60000 kN at the head and a wind load of
// 6000 kN/m in z, all beyond their boxes. By hand at the foot: N = 60000 kN,
// Hz = 6000 · 120 = 720000 kN, My = 6000 · 120² / 2 = 43200000 kNm.
TEST(DataFile, AColumnBeyondItsBoxesComputesAsWorkedOutByHand)
{
    const QByteArray bytes = withLines(
        fixture("hand_made.cst"),
        {{1, "2,1"}, {2, "120"}, {12, "60000"}, {18, "6000"}, {19, "6000"}, {325, "#FALSE#,20000,300,\"S275\""}});
    Model m;
    ASSERT_EQ(readDataFileBytes(bytes, m), DataFileRead::Read);
    AnalysisSteps steps;
    RunCalculation(m, steps);
    using LT = common::LoadTransfer;
    EXPECT_NEAR(m.FootValues[1][LT::N], 60000, 1e-6);
    EXPECT_NEAR(std::abs(m.FootValues[2][LT::Hz]), 720000, 1e-3);
    EXPECT_NEAR(std::abs(m.FootValues[2][LT::My]), 43200000, 1);
    EXPECT_EQ(m.FootValues[2][LT::Hy], 0);
    EXPECT_EQ(dataFileBytes(m), bytes);
}

// The limits of the boxes are taken as they were.
TEST(DataFile, TheBoxesLimitsAreTaken)
{
    const QByteArray good = fixture("hand_made.cst");
    // The limits themselves; a shear box takes any value downwards, fy 0
    // stands for a free material not yet set, and a check box takes -1, 0
    // and 1.
    QByteArray edge = withLine(good, 2, "0.01");
    edge = withLine(edge, 3, "-1,0.01,10,1,10");
    edge = withLine(edge, 12, "-50000");
    edge = withLine(edge, 13, "5000");
    edge = withLine(edge, 18, "5000");
    edge = withLine(edge, 20, "0");
    edge = withLine(edge, 21, "5000");
    edge = withLine(edge, 24, "-10000,10000,0,0,0,-1000000,10000,#TRUE#");
    edge = withLine(edge, 325, "0,1000000,0,\"S275\"");
    edge = withLine(edge, 328, "-10000,10000,100,0");
    Model m;
    ASSERT_EQ(readDataFileBytes(edge, m), DataFileRead::Read);
    EXPECT_FLOAT_EQ(m.ColumnHeight, 0.01f);
    EXPECT_DOUBLE_EQ(m.BucklingFactorY, 0.01);
    EXPECT_DOUBLE_EQ(m.BucklingFactorZ, 10);
    EXPECT_FLOAT_EQ(m.PartialFactorSteel, 10);
    EXPECT_TRUE(m.IncludeSelfWeight);
    EXPECT_TRUE(m.ShowLoadValues);
    EXPECT_FALSE(m.HeldAtHeadOnly);
    EXPECT_FLOAT_EQ(m.NodeLoads(1, 4), -50000);
    EXPECT_FLOAT_EQ(m.NodeLoads(1, 5), 5000);
    EXPECT_FLOAT_EQ(m.BarLoads(1, 4), 5000);
    EXPECT_FLOAT_EQ(m.BarLoads(1, 6), 0);
    EXPECT_FLOAT_EQ(m.BarLoads(1, 7), 5000);
    EXPECT_DOUBLE_EQ(m.FrameDesignNd, -10000);
    EXPECT_DOUBLE_EQ(m.FrameDesignMydHead, 10000);
    EXPECT_DOUBLE_EQ(m.FrameDesignVydMax, -1000000);
    EXPECT_DOUBLE_EQ(m.FrameDesignVzdMax, 10000);
    EXPECT_DOUBLE_EQ(m.ElasticModulus, 1000000);
    EXPECT_DOUBLE_EQ(m.YieldStrength, 0);
    EXPECT_DOUBLE_EQ(m.ImpactLoadZ, -10000);
    EXPECT_DOUBLE_EQ(m.ImpactLoadY, 10000);
    EXPECT_DOUBLE_EQ(m.ImpactHeightZ, 100);
    // E and fy take 0.1 as their least set value.
    ASSERT_EQ(readDataFileBytes(withLine(good, 325, "#TRUE#,0.1,0.1,\"S275\""), m), DataFileRead::Read);
    EXPECT_DOUBLE_EQ(m.ElasticModulus, 0.1);
    EXPECT_DOUBLE_EQ(m.YieldStrength, 0.1);
}

// Counts that no longer fit the records and 16-bit wraps are refused, and
// the refusal names the line and the reason; a profile beyond its family
// opens as written.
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
        // One node load fewer: the loads shift by a row, so the values
        // move on until the flag held at the head meets a remark's text.
        {8, "0,1", QStringLiteral("Zeile 319: „“ ist kein Wahrheitswert.")},
        {23, "2147483647,17,#FALSE#",
         QStringLiteral("Zeile 23: der Wert „2147483647“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767.")},
        {23, "40000,17,#FALSE#",
         QStringLiteral("Zeile 23: der Wert „40000“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767.")},
        {1, "2,3,4", QStringLiteral("Zeile 318: „“ ist kein Wahrheitswert.")},
        {2, "1E+39", QStringLiteral("Zeile 2: „1E+39“ ist keine Zahl einfacher Genauigkeit.")},
        {3, "#FALSE#,0.7,2,ja,1.2", QStringLiteral("Zeile 3: „ja“ ist kein Wahrheitswert.")},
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
    // The last profile of the family, and one beyond it, are taken as
    // written.
    Model m;
    for (const auto& [line, index] : {std::pair{QByteArray("20,17,#FALSE#"), 20}, std::pair{QByteArray("99,17,#FALSE#"), 99}}) {
        QString problem = QStringLiteral("alt");
        ASSERT_EQ(readDataFileBytes(withLine(good, 23, line), m, nullptr, &problem, &profiles), DataFileRead::Read)
            << problem.toStdString();
        EXPECT_EQ(m.ProfileIndex, index);
        EXPECT_TRUE(problem.isEmpty());
        EXPECT_EQ(dataFileBytes(m), withLine(good, 23, line));
    }
    // A table read with a negative count lists no profile: a position saved
    // with it (profile 0, no entry chosen) or before it opens.
    profiles.setCount(2, -3);
    for (const QByteArray& line : {QByteArray("0,2,#FALSE#"), QByteArray("7,2,#FALSE#")}) {
        Model n;
        QString none;
        EXPECT_EQ(readDataFileBytes(withLine(good, 23, line), n, nullptr, &none, &profiles), DataFileRead::Read)
            << line.constData();
        EXPECT_EQ(n.ProfileFamily, 2);
        EXPECT_TRUE(none.isEmpty()) << none.toStdString();
    }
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
