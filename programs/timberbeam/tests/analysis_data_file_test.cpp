#include "programs/timberbeam/model/data_file.h"

#include "common/testing/damaged_copies.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace timberbeam;

namespace {

QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(BRAMIL_TEST_DATA_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& l : lines)
        l.chop(1); // CR
    return lines;
}

// The position after the start-up's transfer: F90 is the chosen option.
Model newPosition()
{
    Model m;
    m.FireDuration = 3;
    return m;
}

} // namespace

TEST(TimberDataFile, NewPositionWritesItsRecords)
{
    const QByteArray bytes = dataFileBytes(newPosition());
    const QList<QByteArray> lines = linesOf(bytes);
    // 334 + 3n + 10m + 10c + r with one span and nothing else.
    ASSERT_EQ(lines.size(), 337);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], "0,0");                                // 2
    EXPECT_EQ(lines[2], "5");                                  // 3
    EXPECT_EQ(lines[8], "0,1,#TRUE#,6");                       // 9
    EXPECT_EQ(lines[10], "6");                                 // 13
    EXPECT_EQ(lines[21], "1,20,10");                           // 17
    EXPECT_EQ(lines[23], "#TRUE#,#FALSE#,#FALSE#,300");        // 19
    EXPECT_EQ(lines[24], "12");                                // 20
    EXPECT_EQ(lines[25], "12");
    EXPECT_EQ(lines[26], "#FALSE#,1,3,6");                     // 21
    EXPECT_EQ(lines[27], "#TRUE#,,3,2,2,#TRUE#,2,1,#FALSE#,#TRUE#"); // 22
    EXPECT_EQ(lines[30], "24,2,21,2.5,11000,690,1.3,1,#TRUE#"); // 25
    for (int i = 31; i < 331; ++i)                              // 26
        ASSERT_EQ(lines[i], "\"\"") << i;
    EXPECT_EQ(lines[332], "0");                                // 28
    EXPECT_EQ(lines[333], "1,#FALSE#,#TRUE#,0,0,0,0,0,0");     // 30
    EXPECT_EQ(lines[334], "1");                                // 31
    EXPECT_EQ(lines[336], "#FALSE#");                          // 32
}

TEST(TimberDataFile, HandWrittenFileReadsRightAndSavesToTheSameBytes)
{
    const QByteArray bytes = fixture("three_spans.tb3");
    Model m;
    ASSERT_EQ(readDataBytes(bytes, m).outcome, ReadOutcome::Loaded);
    EXPECT_EQ(m.SpanCount, 3);
    EXPECT_EQ(m.RightEndCondition, 2);
    EXPECT_EQ(m.LeftEndCondition, 0);
    EXPECT_EQ(m.spanLength(2), 6.5);
    EXPECT_EQ(m.SpanData(3, 0), 3);
    EXPECT_EQ(m.RightCantileverLength, 1.5);
    ASSERT_EQ(m.LoadCount, 2);
    EXPECT_EQ(m.LoadTable(2, 1), 2);
    EXPECT_EQ(m.LoadTable(2, 7), 2.5);
    EXPECT_EQ(m.LoadTable(2, 10), 1.5);
    ASSERT_EQ(m.CantileverLoadCount, 1);
    EXPECT_EQ(m.CantileverLoadTable(1, 1), 2);
    EXPECT_EQ(m.BeamLoadGz, 1.5);
    EXPECT_EQ(m.BeamLoadGy, 0.25);
    EXPECT_EQ(m.BeamLoadQz, 2);
    EXPECT_EQ(m.TimberUnitWeight, 5);
    EXPECT_EQ(m.suite.project.ProjectName.str(), QStringLiteral("Halle"));
    EXPECT_EQ(m.suite.project.PositionNumber.str(), QStringLiteral("P-7"));
    EXPECT_EQ(m.MaterialIndex, 19);
    EXPECT_EQ(m.RemarkLines(2), QStringLiteral("Pfette"));
    EXPECT_EQ(m.suite.project.PositionText, QStringLiteral("Pfette Achse A"));
    EXPECT_EQ(m.GirderCount, 2);
    EXPECT_EQ(m.SectionHeight, 24);
    EXPECT_EQ(m.SectionWidth, 12);
    EXPECT_TRUE(m.SnowWindPerSpan);
    EXPECT_EQ(m.SiteAltitude, 3000);
    EXPECT_EQ(m.SupportWidths(4), 10);
    EXPECT_TRUE(m.FireDesign);
    EXPECT_EQ(m.FireExposureSides, 2);
    EXPECT_EQ(m.FireDuration, 2);
    EXPECT_EQ(m.LoadDurationClass, 3);
    EXPECT_EQ(m.ServiceClass, 2);
    EXPECT_FALSE(m.CantileverDoubleLimit);
    EXPECT_EQ(m.ImposedLoadCategory, 2);
    EXPECT_TRUE(m.LateralBucklingCheckOn);
    EXPECT_EQ(m.LateralBucklingLength, 2.5);
    EXPECT_TRUE(m.VibrationCheck);
    EXPECT_FALSE(m.ShearAtDistanceH);
    EXPECT_EQ(m.ElasticModulusMean, 11600);
    EXPECT_EQ(m.LoadRemarks(1, 1), QStringLiteral("gz Dach"));
    EXPECT_EQ(m.LoadRemarks(2, 2), QStringLiteral("Schnee"));
    EXPECT_EQ(m.LoadRemarks(3, 1), QStringLiteral("Kragarm"));
    ASSERT_EQ(m.AdditionalRemarkLineCount, 2);
    EXPECT_EQ(m.AdditionalRemarkLines(2), QStringLiteral("Zeile zwei"));
    EXPECT_EQ(m.BeamLoadSz, 0.8);
    EXPECT_EQ(m.SupportKc90(2), 0.9);
    EXPECT_FALSE(m.SnowExceptionalOnly);
    // The writer gives back the file as it was written by hand.
    EXPECT_EQ(dataFileBytes(m), bytes);
}

// The remarks dialog stores any number of lines the 16-bit count holds, and
// the file the program saves with them opens again with every line.
TEST(TimberDataFile, AFileWithManyRemarkLinesOpensAgain)
{
    Model saved;
    ASSERT_EQ(readDataBytes(fixture("three_spans.tb3"), saved).outcome, ReadOutcome::Loaded);
    for (const int count : {201, 32767}) {
        saved.AdditionalRemarkLineCount = std::int16_t(count);
        saved.AdditionalRemarkLines.redim(common::Bounds{1, count});
        for (int i = 1; i <= count; ++i)
            saved.AdditionalRemarkLines(i) = QStringLiteral("Zeile %1").arg(i);
        const QByteArray bytes = dataFileBytes(saved);
        Model back;
        const ReadResult r = readDataBytes(bytes, back);
        ASSERT_EQ(r.outcome, ReadOutcome::Loaded) << count << r.problem.toStdString();
        EXPECT_EQ(back.AdditionalRemarkLineCount, count);
        EXPECT_EQ(back.AdditionalRemarkLines(count), QStringLiteral("Zeile %1").arg(count));
        EXPECT_EQ(back.BeamLoadSz, 0.8) << count;
        EXPECT_EQ(dataFileBytes(back), bytes) << count;
    }
}

TEST(TimberDataFile, ExtensionIsCheckedCaseSensitively)
{
    EXPECT_EQ(withDataFileExtension(QStringLiteral("x")), QStringLiteral("x.tb3"));
    EXPECT_EQ(withDataFileExtension(QStringLiteral("x.TB3")), QStringLiteral("x.TB3.tb3"));
    EXPECT_EQ(withDataFileExtension(QStringLiteral("p.tb3")), QStringLiteral("p.tb3"));
    EXPECT_EQ(withDataFileExtension(QStringLiteral("b3")), QStringLiteral("b3.tb3"));
    // Any name gets the extension: no name, blanks, a folder.
    EXPECT_EQ(withDataFileExtension(QString()), QStringLiteral(".tb3"));
    EXPECT_EQ(withDataFileExtension(QStringLiteral("   ")), QStringLiteral("   .tb3"));
    EXPECT_EQ(withDataFileExtension(QStringLiteral("/p/")), QStringLiteral("/p/.tb3"));
    EXPECT_FALSE(hasDataFileExtension(QStringLiteral("y.TB3")));
}

TEST(TimberDataFile, DamagedFilesAreRefusedAndLeaveThePosition)
{
    const QByteArray good = fixture("three_spans.tb3");
    QList<QByteArray> base = good.split('\n');
    struct Case {
        const char* what;
        int line; // 0-based
        const char* text;
    };
    const Case cases[] = {
        {"eleven spans", 0, "11\r"},
        {"no span", 0, "0\r"},
        {"101 load rows", 7, "101\r"},
        {"no cantilever rows where one follows", 8, "-1\r"},
        {"load kind 11", 12, "11\r"},
        {"201 remark lines", 366, "201\r"},
        {"text for a count", 0, "\"drei\"\r"},
        {"letters for a span length", 3, "6.5m\r"},
        {"letters for g", 9, "1.5,0.2S,0\r"},
    };
    for (const Case& c : cases) {
        QList<QByteArray> lines = base;
        lines[c.line] = c.text;
        Model m;
        m.SectionHeight = 33;
        const QByteArray before = dataFileBytes(m);
        EXPECT_EQ(readDataBytes(lines.join('\n'), m).outcome, ReadOutcome::Damaged) << c.what;
        EXPECT_EQ(dataFileBytes(m), before) << c.what;
    }
    // Cut before the section: refused too.
    for (const QByteArray& cut : {good.left(120), base.mid(0, 53).join('\n') + '\n'}) {
        Model m;
        m.SectionHeight = 33;
        const QByteArray before = dataFileBytes(m);
        EXPECT_EQ(readDataBytes(cut, m).outcome, ReadOutcome::Damaged) << cut.size();
        EXPECT_EQ(dataFileBytes(m), before);
    }
    Model m;
    EXPECT_EQ(readDataBytes(QByteArray(), m).outcome, ReadOutcome::Damaged);
    EXPECT_EQ(readDataFile(QStringLiteral("/nonexistent/x.tb3"), m).outcome, ReadOutcome::Missing);
    // Cut right after it: opened, with the rest named.
    const ReadResult read = readDataBytes(base.mid(0, 54).join('\n') + '\n', m);
    ASSERT_EQ(read.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(m.SectionHeight, 24);
    ASSERT_FALSE(read.defaulted.unread.isEmpty());
    EXPECT_TRUE(read.defaulted.replaced.isEmpty());
    EXPECT_EQ(read.defaulted.unread.first(),
              QStringLiteral("Materialbeiwert, Eigengewicht, Schnee und Wind, Geländehöhe, Auflagerbreiten"));
    EXPECT_TRUE(readDataBytes(good, m).defaulted.isEmpty());
}

// Codes without their option or list entry open: an end condition as
// hinged with a notice naming line and code, a cantilever row's side as it
// stands (any side but 1 is the right cantilever), any action above 4 as 4.
// An end condition no option offers fails that step of the reading, so the
// loads near the supports are reduced though the file holds the choice off.
TEST(TimberDataFile, CodesWithoutAnOptionOpen)
{
    QList<QByteArray> base = fixture("three_spans.tb3").split('\n');
    base[369] = "1,#FALSE#,#FALSE#,0.8,0,0,0,0,0\r";
    struct Case {
        int line; // 0-based
        const char* text;
        int right, left;
        double side, action, cantileverAction;
        int takenAsOther;
        const char* notice;
        bool reduced;
    };
    const Case cases[] = {
        {1, "3,0\r", 0, 0, 2, 1, 1, 0, "Zeile 2: Lagerung rechts = 3, gelesen als „gelenkig gelagert“", true},
        {1, "1,-1\r", 1, 0, 2, 1, 1, 0, "Zeile 2: Lagerung links = -1, gelesen als „gelenkig gelagert“", true},
        {1, "1,2\r", 1, 2, 2, 1, 1, 0, "", false},
        {31, "3\r", 2, 0, 3, 1, 1, 0, "", false},
        {31, "-2\r", 2, 0, -2, 1, 1, 0, "", false},
        {19, "14\r", 2, 0, 2, 4, 1, 1, "", false},
        {39, "99\r", 2, 0, 2, 1, 4, 1, "", false},
    };
    for (const Case& c : cases) {
        QList<QByteArray> lines = base;
        lines[c.line] = c.text;
        Model m;
        const ReadResult r = readDataBytes(lines.join('\n'), m);
        ASSERT_EQ(r.outcome, ReadOutcome::Loaded) << c.text << r.problem.toStdString();
        EXPECT_EQ(m.RightEndCondition, c.right) << c.text;
        EXPECT_EQ(m.LeftEndCondition, c.left) << c.text;
        EXPECT_EQ(m.CantileverLoadTable(1, 1), c.side) << c.text;
        EXPECT_EQ(m.LoadTable(1, 9), c.action) << c.text;
        EXPECT_EQ(m.CantileverLoadTable(1, 9), c.cantileverAction) << c.text;
        EXPECT_EQ(r.actionsTakenAsOther, c.takenAsOther) << c.text;
        EXPECT_EQ(r.takenAsNew.join('\n'), QString::fromUtf8(c.notice)) << c.text;
        EXPECT_EQ(m.SpanCount, 3) << c.text;
        EXPECT_EQ(m.ReduceNearSupportLoads, c.reduced) << c.text;
    }
}

TEST(TimberDataFile, ShortOlderFileTakesNewFileValues)
{
    // Without records 31 and 32: kc,90 from the beam's one value (or 1), and
    // the exceptional snow of the open position does not stay.
    for (const char* common : {"0.75", "0"}) {
        QList<QByteArray> lines = fixture("three_spans.tb3").split('\n').mid(0, 370);
        lines[64] = QByteArray("24,2.5,24,2.7,11600,720,1.3,") + common + ",#TRUE#\r";
        lines[369] = "1,#FALSE#,#FALSE#,0.8,0,0,0,0,0\r";
        Model m;
        m.SnowExceptionalOnly = true;
        ASSERT_EQ(readDataBytes(lines.join('\n') + '\n', m).outcome, ReadOutcome::Loaded) << common;
        const double expected = QByteArray(common) == "0" ? 1.0 : 0.75;
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(m.SupportKc90(i), expected) << common;
        EXPECT_FALSE(m.SnowExceptionalOnly);
        EXPECT_EQ(m.BeamLoadSz, 0.8); // record 30 was there
        EXPECT_TRUE(m.ReduceNearSupportLoads) << common; // the file ended early
    }
}

TEST(TimberDataFile, OlderActionKindsMoveToTheirBoxes)
{
    struct Case {
        int kind;
        double Model::*z;
        double Model::*y;
    };
    for (const Case& c : {Case{2, &Model::BeamLoadSz, &Model::BeamLoadSy}, Case{3, &Model::BeamLoadWz, &Model::BeamLoadWy},
                          Case{4, &Model::BeamLoadQsz, &Model::BeamLoadQsy}}) {
        Model w;
        w.BeamLoadQz = 2.5;
        w.BeamLoadQy = 0.5;
        QList<QByteArray> lines = dataFileBytes(w).split('\n');
        lines[8] = "2.5," + QByteArray::number(c.kind) + ",#TRUE#,6\r";
        Model m;
        ASSERT_EQ(readDataBytes(lines.join('\n'), m).outcome, ReadOutcome::Loaded);
        EXPECT_EQ(m.*c.z, 2.5) << c.kind;
        EXPECT_EQ(m.*c.y, 0.5) << c.kind;
        EXPECT_EQ(m.BeamLoadQz, 0) << c.kind;
        EXPECT_EQ(m.BeamLoadQy, 0) << c.kind;
        EXPECT_EQ(linesOf(dataFileBytes(m))[8], "0,1,#TRUE#,6") << c.kind;
    }
}

// An older file's beam-wide q of action 2 to 4 moves into that action's
// boxes of line 370, in place of what the file holds there.
TEST(TimberDataFile, OlderActionOfQTakesThePlaceOfItsOwnBox)
{
    const QList<QByteArray> good = fixture("three_spans.tb3").split('\n');
    struct Case {
        std::vector<std::pair<int, QByteArray>> lines; // from 1
        double sz = 0, wz = 0, qz = 0, sy = 0, wy = 0;
    } cases[] = {
        // The fixture's qz aus s is 0.8.
        {{{11, "2,2,#TRUE#,5\r"}}, 2, 0, 0, 0, 0},
        {{{11, "0.8,2,#TRUE#,5\r"}}, 0.8, 0, 0, 0, 0},
        {{{11, "2,3,#TRUE#,5\r"}}, 0.8, 2, 0, 0, 0},
        {{{10, "1.5,0.25,0.4\r"}, {11, "2,3,#TRUE#,5\r"}, {370, "1,#FALSE#,#TRUE#,0.8,0,0,0,0.3,0\r"}}, 0.8, 2, 0, 0, 0.4},
        {{{10, "1.5,0.25,0.4\r"}, {11, "0,2,#TRUE#,5\r"}, {370, "1,#FALSE#,#TRUE#,0,0,0,0.5,0,0\r"}}, 0, 0, 0, 0.4, 0},
    };
    for (const Case& c : cases) {
        QList<QByteArray> lines = good;
        for (const auto& [line, text] : c.lines)
            lines[line - 1] = text;
        Model m;
        const ReadResult r = readDataBytes(lines.join('\n'), m);
        const std::string what = c.lines.back().second.toStdString();
        ASSERT_EQ(r.outcome, ReadOutcome::Loaded) << what << r.problem.toStdString();
        EXPECT_EQ(m.BeamLoadSz, c.sz) << what;
        EXPECT_EQ(m.BeamLoadWz, c.wz) << what;
        EXPECT_EQ(m.BeamLoadQz, c.qz) << what;
        EXPECT_EQ(m.BeamLoadSy, c.sy) << what;
        EXPECT_EQ(m.BeamLoadWy, c.wy) << what;
        EXPECT_EQ(m.BeamLoadQy, 0) << what;
    }
}

TEST(TimberDataFile, StoredActionsBeyondFourReadAsOther)
{
    QList<QByteArray> lines = fixture("three_spans.tb3").split('\n');
    lines[29] = "9\r"; // action of load row 2
    Model m;
    const ReadResult r = readDataBytes(lines.join('\n'), m);
    ASSERT_EQ(r.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(r.actionsTakenAsOther, 1);
    EXPECT_EQ(m.LoadTable(2, 9), 4);
    EXPECT_EQ(m.LoadTable(1, 9), 1);
}

// The switch for the self weight, the unit weight and the material factor
// stand twice in a file, written from one value: where the copies differ,
// the later one is taken.
TEST(TimberDataFile, TheLaterOfTwoCopiesIsTaken)
{
    const QList<QByteArray> good = fixture("three_spans.tb3").split('\n');
    struct Case {
        int line; // from 1
        QByteArray text;
        double materialFactor, unitWeight;
        bool selfWeight;
    } cases[] = {
        {55, "1.4\r", 1.3, 5, true},
        {65, "24,2.5,24,2.7,11600,720,1.31,1,#TRUE#\r", 1.31, 5, true},
        {11, "2,1,#TRUE#,0\r", 1.3, 5, true},
        {61, "#TRUE#,2,2,6\r", 1.3, 6, true},
        {11, "2,1,#FALSE#,5\r", 1.3, 5, true},
        {56, "#FALSE#,#FALSE#,#FALSE#,300\r", 1.3, 5, false},
    };
    for (const Case& c : cases) {
        QList<QByteArray> lines = good;
        lines[c.line - 1] = c.text;
        Model m;
        const ReadResult r = readDataBytes(lines.join('\n'), m);
        ASSERT_EQ(r.outcome, ReadOutcome::Loaded) << c.text.constData() << r.problem.toStdString();
        EXPECT_EQ(m.MaterialFactor, c.materialFactor) << c.text.constData();
        EXPECT_EQ(m.TimberUnitWeight, c.unitWeight) << c.text.constData();
        EXPECT_EQ(m.SelfWeightOn, c.selfWeight) << c.text.constData();
    }
    // An older file that ends before the second copies takes the first.
    QList<QByteArray> older = good.mid(0, 54);
    older[10] = "2,1,#FALSE#,4.5\r";
    Model m;
    ASSERT_EQ(readDataBytes(older.join('\n') + '\n', m).outcome, ReadOutcome::Loaded);
    EXPECT_FALSE(m.SelfWeightOn);
    EXPECT_EQ(m.TimberUnitWeight, 4.5);
}

// A kc,90 of 0 in the last lines takes the beam's one value (line 65 field
// 8, or 1 where that is 0 too), and a user material 0 the first one; the
// reader lists each value so taken as a 0 replaced, the user material whatever the beam's
// material (a beam of another material keeps it for that choice).
TEST(TimberDataFile, ZerosOfOlderFilesTakeWorkingValues)
{
    const QList<QByteArray> good = fixture("three_spans.tb3").split('\n');
    struct Case {
        std::vector<std::pair<int, QByteArray>> lines;
        std::vector<double> kc90; // supports 1 to 4
        int userMaterial;
        QStringList defaulted;
    } cases[] = {
        {{{372, "0\r"}}, {1, 1, 1, 1}, 1, {QStringLiteral("kc,90 des Auflagers 2 = 1")}},
        {{{372, "\r"}, {374, "0\r"}, {65, "24,2.5,24,2.7,11600,720,1.3,0.75,#TRUE#\r"}},
         {1, 0.75, 1, 0.75},
         1,
         {QStringLiteral("kc,90 des Auflagers 2 = 0,75"), QStringLiteral("kc,90 des Auflagers 4 = 0,75")}},
        // A negative value of the whole beam is taken as it stands too: the
        // bearing check says it cannot be made.
        {{{372, "0\r"}, {65, "24,2.5,24,2.7,11600,720,1.3,-1,#TRUE#\r"}},
         {1, -1, 1, 1},
         1,
         {QStringLiteral("kc,90 des Auflagers 2 = -1")}},
        {{{370, "0,#FALSE#,#TRUE#,0.8,0,0,0,0,0\r"}}, {1, 0.9, 1, 1}, 1, {QStringLiteral("eigener Baustoff Nr. = 1")}},
        {{{370, "0,#FALSE#,#TRUE#,0.8,0,0,0,0,0\r"}, {43, "29\r"}},
         {1, 0.9, 1, 1},
         1,
         {QStringLiteral("eigener Baustoff Nr. = 1")}},
    };
    for (const Case& c : cases) {
        QList<QByteArray> lines = good;
        for (const auto& [n, text] : c.lines)
            lines[n - 1] = text;
        Model m;
        const ReadResult r = readDataBytes(lines.join('\n'), m);
        ASSERT_EQ(r.outcome, ReadOutcome::Loaded) << r.problem.toStdString();
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(m.SupportKc90(i), c.kc90[std::size_t(i - 1)]) << i;
        EXPECT_EQ(m.UserMaterialIndex, c.userMaterial);
        EXPECT_EQ(r.defaulted, (common::FilledValues{{}, c.defaulted}));
    }
}

namespace {

common::testing::ReadResult readCopy(const QByteArray& bytes)
{
    Model m;
    const ReadResult r = readDataBytes(bytes, m);
    const bool taken = r.outcome == ReadOutcome::Loaded;
    return {taken, !r.defaulted.isEmpty() || r.actionsTakenAsOther > 0 || !r.takenAsNew.isEmpty(), dataFileBytes(m)};
}

} // namespace

// Values no field of their kind holds, fields that are no number, cuts
// after every line and field, and lines added in front or behind: each is
// refused, named, or kept as it stands. A file cut inside a line is always
// refused.
TEST(DataFile, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    const QByteArray good = fixture("three_spans.tb3");
    // Record 9 (line 11): its second field names the action of older files'
    // beam-wide q, which moves to that action's box; any other value leaves
    // q where it is, and the field is written as 1. Its last two fields and
    // line 55 are the first copies of values that stand again further on,
    // which are the ones taken.
    auto expectNone = [](std::vector<DamagedCopy> copies) {
        std::erase_if(copies, [](const DamagedCopy& c) { return (c.line == 11 && c.field >= 1) || c.line == 55; });
        expectNoDamageTakenSilently(copies, readCopy);
    };
    expectNone(withEachNumberReplaced(good, outOfRangeValues()));
    expectNone(withEachNumberReplaced(good, notANumberValues()));
    expectNone(cutCopies(good));
    expectEachRefused(cutInsideFields(good), readCopy);
    expectNone(withLineAdded(good, "32767"));
    expectNone(withLineAdded(good, "0"));
    expectNone(withStructureDamaged(good));
    expectNone(withCountDigitChanged(good));
    // A truth field takes any number as a Boolean does
    // (TruthFieldsTakeAnyNumber), so a number in place of #TRUE# or #FALSE#
    // is no damage.
    std::vector<DamagedCopy> damaged = withBytesNumbersAndCheckBoxesDamaged(good);
    std::erase_if(damaged, [](const DamagedCopy& c) { return c.kind.startsWith(QLatin1String("check box to ")); });
    expectNone(damaged);
    // The whole-number fields take a fraction rounded half to even: the span
    // count (line 1), the end conditions (2), the counts of load and
    // cantilever rows (8, 9), the material (43), the girder count (54), the
    // altitude (56), the fire sides and duration (61), the third deflection
    // limit and the load duration class (62), the imposed-load category (63)
    // and the count of remark lines (367). A fraction anywhere else is kept
    // or refused.
    std::vector<DamagedCopy> copies = withLineEndsFieldsAndTextsDamaged(good);
    std::erase_if(copies, [](const DamagedCopy& c) { return (c.line == 11 && c.field >= 1) || c.line == 55; });
    std::vector<KnownDamage> rounded;
    for (int line : {1, 2, 8, 9, 43, 54, 56, 61, 62, 63, 367})
        rounded.push_back({"fraction in a whole number", line});
    expectNoDamageTakenSilently(copies, readCopy, rounded);
}

// A whole-number field outside the load table takes a fraction as a
// whole-number conversion does, half to even: 1.5 and 2.5 both read as 2.
TEST(DataFile, WholeNumberFieldsTakeAFractionRoundedHalfToEven)
{
    const QList<QByteArray> good = fixture("three_spans.tb3").split('\n');
    const struct {
        int line;  // from 1
        int field; // from 0
        std::int16_t Model::*target;
    } cases[] = {
        {2, 0, &Model::RightEndCondition}, {2, 1, &Model::LeftEndCondition}, {54, 0, &Model::GirderCount},
        {61, 1, &Model::FireExposureSides}, {61, 2, &Model::FireDuration}, {62, 4, &Model::DeflLimitFin},
        {62, 6, &Model::LoadDurationClass}, {63, 1, &Model::ImposedLoadCategory},
        {11, 1, nullptr}, {56, 3, &Model::SiteAltitude},
        // The two remark lines that follow are read.
        {367, 0, &Model::AdditionalRemarkLineCount},
    };
    for (const auto& c : cases)
        for (const char* value : {"1.5", "2.5"}) {
            QList<QByteArray> lines = good;
            QList<QByteArray> fields = lines[c.line - 1].trimmed().split(',');
            fields[c.field] = value;
            lines[c.line - 1] = fields.join(',') + '\r';
            Model m;
            const ReadResult r = readDataBytes(lines.join('\n'), m);
            ASSERT_EQ(r.outcome, ReadOutcome::Loaded) << c.line << " " << c.field << " " << value << " " << r.problem.toStdString();
            // The beam-wide q's action moves q to its box and is kept as 1.
            if (c.target)
                EXPECT_EQ(m.*c.target, 2) << c.line << " " << c.field << " " << value;
        }
}

// The material number is a list position + 1: the list takes the number
// less one, half to even, so 1.5 is the first entry and 2.5 the third; the
// own material's number is kept as it stands and written back so, its
// values taken from row 2 for 2.5 (half to even).
TEST(DataFile, AMaterialNumberWithAFractionIsTheEntryItsListShows)
{
    const QList<QByteArray> good = fixture("three_spans.tb3").split('\n');
    const struct {
        QByteArray text;
        int material;
    } cases[] = {{"1.5", 1}, {"2.5", 3}, {"0.5", 1}, {"29.5", 29}, {"12.4", 12}, {"12.6", 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.constData());
        QList<QByteArray> lines = good;
        lines[42] = c.text + '\r';
        Model m;
        const ReadResult r = readDataBytes(lines.join('\n'), m);
        ASSERT_EQ(r.outcome, ReadOutcome::Loaded) << r.problem.toStdString();
        EXPECT_EQ(m.MaterialIndex, c.material);
        lines[42] = QByteArray::number(c.material) + '\r';
        EXPECT_EQ(dataFileBytes(m), lines.join('\n'));
    }
    const struct {
        QByteArray text;
        double held;
        int row;
    } own[] = {{"2.5", 2.5, 2},       {"1.5", 1.5, 2},       {"3", 3, 3},
               {"0.3", 0.3, 0},       {"40000", 40000, 40000}, {"-40000", -40000, -40000},
               {"3000000000", 3e9, 0}, {"-3000000000", -3e9, 0}};
    for (const auto& c : own) {
        SCOPED_TRACE(c.text.constData());
        QList<QByteArray> lines = good;
        lines[369] = c.text + ",#FALSE#,#TRUE#,0.8,0,0,0,0,0\r";
        Model m;
        const ReadResult r = readDataBytes(lines.join('\n'), m);
        ASSERT_EQ(r.outcome, ReadOutcome::Loaded) << r.problem.toStdString();
        EXPECT_EQ(m.UserMaterialIndex, c.held);
        EXPECT_EQ(m.userMaterialRow(), c.row);
        EXPECT_TRUE(dataFileBytes(m).split('\n').at(369).startsWith(c.text + ','));
    }
}

// A count with a fraction: the spans and load rows are read up to it and
// their tables take it rounded half to even, so 3.4 spans read three span
// lengths and four support widths, 2.5 load rows twenty lines. Where the
// rounding of the span count goes up (3.5) the table's last span would stay
// without a length, and the file is refused. The cantilever rows take their
// count rounded half to even (0.5 none, 1.4 one).
TEST(DataFile, ACountWithAFractionReadsItsRowsOrIsRefused)
{
    const QList<QByteArray> good = fixture("three_spans.tb3").split('\n');
    const QString empty = QStringLiteral("Zeile %1: „%2“ – Mit dieser Anzahl bliebe die letzte Zeile der Tabelle leer.");
    const struct {
        int line; // from 1
        QByteArray text;
        int spans, loads, cantileverLoads; // as read; 0, 0, 0 when refused
        bool withoutCantileverRows;
    } cases[] = {
        {1, "3.4", 3, 2, 1, false},
        {8, "2.4", 3, 2, 1, false},
        {8, "2.5", 3, 2, 1, false},
        {9, "1.4", 3, 2, 1, false},
        {9, "0.5", 3, 2, 0, true},
        {1, "3.5", 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.constData());
        QList<QByteArray> lines = good;
        lines[c.line - 1] = c.text + '\r';
        if (c.withoutCantileverRows)
            lines.remove(31, 10);
        Model m;
        const ReadResult r = readDataBytes(lines.join('\n'), m);
        if (c.spans == 0) {
            EXPECT_EQ(r.outcome, ReadOutcome::Damaged);
            EXPECT_EQ(r.problem, empty.arg(c.line).arg(QString::fromLatin1(c.text)));
            continue;
        }
        ASSERT_EQ(r.outcome, ReadOutcome::Loaded) << r.problem.toStdString();
        EXPECT_EQ(m.SpanCount, c.spans);
        EXPECT_EQ(m.LoadCount, c.loads);
        EXPECT_EQ(m.CantileverLoadCount, c.cantileverLoads);
        EXPECT_EQ(m.spanLength(3), 3);
        EXPECT_EQ(m.SupportWidths(4), 10);
        EXPECT_EQ(m.SupportKc90(4), 1);
        // Written back with the whole count.
        lines[c.line - 1] = QByteArray::number(c.line == 1 ? c.spans : c.line == 8 ? c.loads : c.cantileverLoads) + '\r';
        EXPECT_EQ(dataFileBytes(m), lines.join('\n'));
    }
}

// A load count whose rounding goes up: the file holds the rows up to the
// count (1.5 and 0.6 one fewer than the table takes), and the table's last
// row stays all 0, a row that carries no load. It is written back with the
// whole count and ten zeros, and that file reads again as the same position.
TEST(DataFile, ALoadCountThatRoundsUpKeepsARowOfZeros)
{
    const QList<QByteArray> good = fixture("three_spans.tb3").split('\n');
    const struct {
        QByteArray text;
        int rowsInFile; // of the fixture's two
        int loads;      // as read
    } cases[] = {{"1.5", 1, 2}, {"0.6", 0, 1}, {"2.6", 2, 3}, {"2.5", 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.constData());
        QList<QByteArray> lines = good;
        lines[7] = c.text + '\r';
        lines.remove(11 + 10 * c.rowsInFile, 10 * (2 - c.rowsInFile));
        Model m;
        const ReadResult r = readDataBytes(lines.join('\n'), m);
        ASSERT_EQ(r.outcome, ReadOutcome::Loaded) << r.problem.toStdString();
        ASSERT_EQ(m.LoadCount, c.loads);
        // Row 1 of the fixture: span 1, kind 2, G 1; row 2: span 2, G 5, Q 3.
        EXPECT_EQ(m.LoadTable(1, 3), c.rowsInFile >= 1 ? 1 : 0);
        if (c.loads >= 2) {
            EXPECT_EQ(m.LoadTable(2, 3), c.rowsInFile >= 2 ? 5 : 0);
        }
        for (int k = 1; k <= 10 && c.rowsInFile < c.loads; ++k)
            EXPECT_EQ(m.LoadTable(c.loads, k), 0) << k;
        // The cantilever row after the table is read as it stands (G 2).
        EXPECT_EQ(m.CantileverLoadCount, 1);
        EXPECT_EQ(m.CantileverLoadTable(1, 3), 2);
        QList<QByteArray> written = lines;
        written[7] = QByteArray::number(c.loads) + '\r';
        for (int i = c.rowsInFile; i < c.loads; ++i)
            for (int k = 0; k < 10; ++k)
                written.insert(11 + 10 * c.rowsInFile, "0\r");
        const QByteArray saved = dataFileBytes(m);
        EXPECT_EQ(saved, written.join('\n'));
        Model again;
        const ReadResult back = readDataBytes(saved, again);
        ASSERT_EQ(back.outcome, ReadOutcome::Loaded) << back.problem.toStdString();
        EXPECT_EQ(dataFileBytes(again), saved);
    }
}

// A load row whose four load values are all 0, or whose factor is 0,
// carries nothing: it may name any span and action (0, as a row left empty
// is saved, negative or fractional), and is written back as it stands. A
// row that carries a load on no span of the beam, or a Q of no action,
// still refuses the file; G enters the permanent case whatever the action.
TEST(DataFile, ARowThatCarriesNoLoadMayNameNoSpanAndNoAction)
{
    const QList<QByteArray> good = fixture("three_spans.tb3").split('\n');
    const QString above = QStringLiteral("Zeile %1: der Wert „0“ liegt unter dem zulässigen Mindestwert 1.");
    const QString beyond =
        QStringLiteral("Zeile %1: der Wert „%2“ liegt außerhalb des zulässigen Bereichs von -2147483648 bis 2147483647.");
    const QString whole = QStringLiteral("Zeile 22: „1.5“ – Die Feldnummer muss eine ganze Zahl sein.");
    // Row 2 (lines 22 to 31): span, kind, G left, Q left, G right, Q right,
    // x, length, action, factor.
    const struct {
        const char* what;
        QList<QByteArray> row;
        QString problem; // empty: read
    } cases[] = {
        {"all zeros", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, {}},
        {"kind, place and factor kept", {"0", "5", "0", "0", "0", "0", "1.5", "2", "0", "1.5"}, {}},
        {"zeros on span -1, action -2", {"-1", "2", "0", "0", "0", "0", "0", "0", "-2", "1"}, {}},
        {"zeros on span 1.5, action 2.5", {"1.5", "2", "0", "0", "0", "0", "0", "0", "2.5", "1"}, {}},
        {"factor 0, G left on span 0", {"0", "1", "5", "0", "0", "0", "0", "0", "0", "0"}, {}},
        {"factor 0, Q right on span -3", {"-3", "5", "0", "0", "0", "-2", "0", "1", "1", "0"}, {}},
        {"factor 0, Q left on span 1.5, action 0", {"1.5", "2", "0", "3", "0", "0", "0", "0", "0", "0"}, {}},
        {"zeros of kind 99", {"2", "99", "0", "0", "0", "0", "0", "0", "1", "1"}, {}},
        {"factor 0, G left of kind -3", {"2", "-3", "5", "0", "0", "0", "0", "0", "1", "0"}, {}},
        {"span 0 with G left", {"0", "1", "5", "0", "0", "0", "0", "0", "0", "1"}, above.arg(22)},
        {"span 0 with Q right", {"0", "5", "0", "0", "0", "-2", "0", "1", "1", "1"}, above.arg(22)},
        {"span 1.5 with G left", {"1.5", "2", "5", "0", "0", "0", "0", "0", "1", "1"}, whole},
        {"action 0 with Q left", {"2", "1", "0", "3", "0", "0", "0", "0", "0", "1"}, above.arg(30)},
        {"action 0 with G left only", {"2", "1", "5", "0", "0", "0", "0", "0", "0", "1"}, {}},
        {"action -2 with G right only", {"2", "4", "0", "0", "5", "0", "0", "0", "-2", "1"}, {}},
        {"action 0.5 with G, Q with factor 0", {"2", "4", "5", "3", "5", "0", "0", "0", "0.5", "0"}, {}},
        // The programs take the span and the action as an int.
        {"zeros on the int's ends", {"2147483647", "2", "0", "0", "0", "0", "0", "0", "-2147483648", "1"}, {}},
        {"action -2147483648 with G only", {"2", "1", "5", "0", "0", "0", "0", "0", "-2147483648", "1"}, {}},
        {"zeros on a span beyond an int", {"-1E+300", "2", "0", "0", "0", "0", "0", "0", "1", "1"},
         beyond.arg(22).arg("-1E+300")},
        {"zeros on an action beyond an int", {"1", "2", "0", "0", "0", "0", "0", "0", "1E+300", "1"},
         beyond.arg(30).arg("1E+300")},
        {"G only, action beyond an int", {"2", "1", "5", "0", "0", "0", "0", "0", "-2147483649", "1"},
         beyond.arg(30).arg("-2147483649")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QByteArray> lines = good;
        for (int k = 0; k < 10; ++k)
            lines[21 + k] = c.row[k] + '\r';
        Model m;
        const ReadResult r = readDataBytes(lines.join('\n'), m);
        if (!c.problem.isEmpty()) {
            EXPECT_EQ(r.outcome, ReadOutcome::Damaged);
            EXPECT_EQ(r.problem, c.problem);
            continue;
        }
        ASSERT_EQ(r.outcome, ReadOutcome::Loaded) << r.problem.toStdString();
        EXPECT_EQ(m.LoadTable(2, 1), c.row[0].toDouble());
        EXPECT_EQ(m.LoadTable(2, 9), c.row[8].toDouble());
        EXPECT_EQ(dataFileBytes(m), lines.join('\n'));
    }
}

// A cantilever row that carries nothing (its load values or its factor 0)
// loads no kind, so its kind may be any code an int holds; a row that
// carries a load keeps the kinds of the list.
TEST(DataFile, ACantileverRowThatCarriesNoLoadMayNameAnyKind)
{
    const QList<QByteArray> good = fixture("three_spans.tb3").split('\n');
    // The cantilever row on lines 32 to 41: side, kind, G left, Q left,
    // G right, Q right, x, length, action, factor.
    const struct {
        const char* what;
        QList<QByteArray> row;
        bool read;
    } cases[] = {
        {"kind 12 without loads", {"2", "12", "0", "0", "0", "0", "0.5", "0", "1", "1"}, true},
        {"kind -3, G with factor 0", {"2", "-3", "2", "0", "0", "0", "0.5", "0", "1", "0"}, true},
        {"kind 2147483647 without loads", {"2", "2147483647", "0", "0", "0", "0", "0.5", "0", "1", "1"}, true},
        {"kind 12 with G", {"2", "12", "2", "0", "0", "0", "0.5", "0", "1", "1"}, false},
        {"kind -1 with Q", {"2", "-1", "0", "1", "0", "0", "0.5", "0", "1", "1"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QByteArray> lines = good;
        for (int k = 0; k < 10; ++k)
            lines[31 + k] = c.row[k] + '\r';
        Model m;
        const ReadResult r = readDataBytes(lines.join('\n'), m);
        if (!c.read) {
            EXPECT_EQ(r.outcome, ReadOutcome::Damaged);
            EXPECT_TRUE(r.problem.startsWith(QStringLiteral("Zeile 33:"))) << r.problem.toStdString();
            continue;
        }
        ASSERT_EQ(r.outcome, ReadOutcome::Loaded) << r.problem.toStdString();
        EXPECT_EQ(m.CantileverLoadTable(1, 2), c.row[1].toDouble());
        EXPECT_EQ(dataFileBytes(m), lines.join('\n'));
    }
}

// A fraction in a load row's codes refuses the file only where the load
// cases would drop a load or compute another kind than the list shows: an
// action with a fraction drops the row's Q (G enters whatever the action;
// one above 4 becomes 4), a cantilever kind with a half lies between two
// entries of the list. A span kind enters the cases as the table's entry,
// so any fraction there is read as it stands, as is any other fraction.
TEST(DataFile, AFractionInALoadRowsCodesIsRefusedOnlyWhereALoadIsLost)
{
    const QList<QByteArray> good = fixture("three_spans.tb3").split('\n');
    // Span row 2 stands on lines 22 to 31, the cantilever row on 32 to 41:
    // span or side, kind, G left, Q left, G right, Q right, x, length,
    // action, factor.
    const struct {
        const char* what;
        int firstLine;
        QList<QByteArray> row;
        int refusedLine; // 0: read
        double action;   // as taken
    } cases[] = {
        {"span kind 2.5 with G", 22, {"2", "2.5", "5", "0", "0", "0", "0", "0", "1", "1"}, 0, 1},
        {"span kind 7.5 with Q", 22, {"2", "7.5", "0", "3", "0", "0", "0", "0", "1", "1"}, 0, 1},
        {"span kind 2.5 without loads", 22, {"2", "2.5", "0", "0", "0", "0", "0", "0", "1", "1"}, 0, 1},
        {"span kind 2.5, Q with factor 0", 22, {"2", "2.5", "0", "3", "0", "0", "0", "0", "1", "0"}, 0, 1},
        {"span kind 2.7 with G", 22, {"2", "2.7", "5", "0", "0", "0", "0", "0", "1", "1"}, 0, 1},
        {"span action 1.5 with Q left", 22, {"2", "2", "0", "3", "0", "0", "0", "0", "1.5", "1"}, 30, 0},
        {"span action 2.5 with Q right", 22, {"2", "4", "0", "0", "0", "3", "0", "0", "2.5", "1"}, 30, 0},
        {"span action 1.5 with G only", 22, {"2", "2", "5", "0", "5", "0", "0", "0", "1.5", "1"}, 0, 1.5},
        {"span action 4.5 with Q", 22, {"2", "2", "0", "3", "0", "0", "0", "0", "4.5", "1"}, 0, 4},
        {"cantilever action 1.5 with Q", 32, {"2", "1", "0", "1", "0", "0", "0.5", "0", "1.5", "1"}, 40, 0},
        {"cantilever action 1.5 with G only", 32, {"2", "1", "2", "0", "0", "0", "0.5", "0", "1.5", "1"}, 0, 1.5},
        {"cantilever action 2.5, Q with factor 0", 32, {"2", "1", "0", "1", "0", "0", "0.5", "0", "2.5", "0"}, 0, 2.5},
        {"cantilever kind 3.5 with G", 32, {"2", "3.5", "2", "0", "0", "0", "0.5", "0", "1", "1"}, 33, 0},
        {"cantilever kind 3.5 without loads", 32, {"2", "3.5", "0", "0", "0", "0", "0.5", "0", "1", "1"}, 0, 1},
        {"cantilever kind 3.4 with Q", 32, {"2", "3.4", "0", "1", "0", "0", "0.5", "0", "1", "1"}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QByteArray> lines = good;
        for (int k = 0; k < 10; ++k)
            lines[c.firstLine - 1 + k] = c.row[k] + '\r';
        Model m;
        const ReadResult r = readDataBytes(lines.join('\n'), m);
        if (c.refusedLine != 0) {
            EXPECT_EQ(r.outcome, ReadOutcome::Damaged);
            EXPECT_TRUE(r.problem.startsWith(QStringLiteral("Zeile %1:").arg(c.refusedLine)))
                << r.problem.toStdString();
            continue;
        }
        ASSERT_EQ(r.outcome, ReadOutcome::Loaded) << r.problem.toStdString();
        const auto& t = c.firstLine == 22 ? m.LoadTable : m.CantileverLoadTable;
        const int row = c.firstLine == 22 ? 2 : 1;
        EXPECT_EQ(t(row, 2), c.row[1].toDouble());
        EXPECT_EQ(t(row, 9), c.action);
    }
}

// With both cantilevers the side list shows every side from 0.5 to 1.5 as
// "links", while the load cases put any side but 1 on the right cantilever:
// a loaded row there is refused. With one cantilever the list shows its
// only entry, and the transfer moves a row of any side but 1 to the left
// cantilever when the right one is gone, so the row reads.
TEST(DataFile, ACantileverSideShownLeftButComputedRightIsRefused)
{
    const QList<QByteArray> good = fixture("three_spans.tb3").split('\n');
    // Line 2 the end conditions (right, left), lines 6 and 7 the cantilever
    // lengths (left, right); the cantilever row on lines 32 to 41: side,
    // kind, G left, Q left, G right, Q right, x, length, action, factor.
    const QByteArray both = "2,2", rightOnly = "2,0", leftOnly = "0,2";
    const struct {
        const char* what;
        QByteArray ends;
        const char *left, *right;
        QList<QByteArray> row;
        bool refused;
    } cases[] = {
        {"both, side 1.5 with G", both, "2", "1.5", {"1.5", "1", "2", "0", "0", "0", "0.5", "0", "1", "1"}, true},
        {"both, side 0.5 with G", both, "2", "1.5", {"0.5", "1", "2", "0", "0", "0", "0.5", "0", "1", "1"}, true},
        {"both, side 1.3 with Q", both, "2", "1.5", {"1.3", "1", "0", "1", "0", "0", "0.5", "0", "1", "1"}, true},
        {"both, side 0.4 with G: shown none", both, "2", "1.5", {"0.4", "1", "2", "0", "0", "0", "0.5", "0", "1", "1"}, false},
        {"both, side 1.6 with G: shown right", both, "2", "1.5", {"1.6", "1", "2", "0", "0", "0", "0.5", "0", "1", "1"}, false},
        {"both, side 1 with G", both, "2", "1.5", {"1", "1", "2", "0", "0", "0", "0.5", "0", "1", "1"}, false},
        {"both, side 1.5 carrying nothing", both, "2", "1.5", {"1.5", "1", "0", "0", "0", "0", "0.5", "0", "1", "1"}, false},
        {"both, side 1.5, factor 0", both, "2", "1.5", {"1.5", "1", "2", "1", "0", "0", "0.5", "0", "1", "0"}, false},
        {"right only, side 1.5 with G", rightOnly, "0", "1.5", {"1.5", "1", "2", "0", "0", "0", "0.5", "0", "1", "1"}, false},
        {"left only, side 1.5 with G", leftOnly, "2", "0", {"1.5", "1", "2", "0", "0", "0", "0.5", "0", "1", "1"}, false},
        {"left length at a hinged end, side 1.5 with G", rightOnly, "2", "1.5",
         {"1.5", "1", "2", "0", "0", "0", "0.5", "0", "1", "1"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QByteArray> lines = good;
        lines[1] = c.ends + '\r';
        lines[5] = QByteArray(c.left) + '\r';
        lines[6] = QByteArray(c.right) + '\r';
        for (int k = 0; k < 10; ++k)
            lines[31 + k] = c.row[k] + '\r';
        Model m;
        const ReadResult r = readDataBytes(lines.join('\n'), m);
        if (c.refused) {
            EXPECT_EQ(r.outcome, ReadOutcome::Damaged);
            EXPECT_TRUE(r.problem.startsWith(QStringLiteral("Zeile 32:"))) << r.problem.toStdString();
            continue;
        }
        ASSERT_EQ(r.outcome, ReadOutcome::Loaded) << r.problem.toStdString();
        EXPECT_EQ(m.CantileverLoadTable(1, 1), c.row[0].toDouble());
        EXPECT_EQ(dataFileBytes(m), lines.join('\n'));
    }
}

// A truth field takes any number, as a Boolean variable does: True where
// it is not 0, False for 0 and an empty field, besides #TRUE# and #FALSE#.
// It is written back as #TRUE# or #FALSE#. A word that is no number, a
// quoted text among them, refuses the file. Of the two copies of the self
// weight switch the later one is taken and both are written from it.
TEST(DataFile, TruthFieldsTakeAnyNumber)
{
    const QList<QByteArray> good = fixture("three_spans.tb3").split('\n');
    const struct {
        int line; // from 1
        int field;
        bool Model::*value; // null: the earlier copy
        const char* what;
    } fields[] = {
        {11, 2, nullptr, "SelfWeightOn, first copy"},
        {56, 0, &Model::SelfWeightOn, "SelfWeightOn"},
        {56, 1, &Model::SnowWindPerSpan, "SnowWindPerSpan"},
        {56, 2, &Model::AccidentalSnow, "AccidentalSnow"},
        {61, 0, &Model::FireDesign, "FireDesign"},
        {62, 0, &Model::CantileverPositiveOnly, "CantileverPositiveOnly"},
        {62, 5, &Model::CantileverDoubleLimit, "CantileverDoubleLimit"},
        {62, 8, &Model::KdefWetIncrease, "KdefWetIncrease"},
        {62, 9, &Model::GlulamFmIncrease, "GlulamFmIncrease"},
        {63, 0, &Model::KertoFmReduction, "KertoFmReduction"},
        {63, 2, &Model::LateralBucklingCheckOn, "LateralBucklingCheckOn"},
        {64, 0, &Model::VibrationCheck, "VibrationCheck"},
        {64, 1, &Model::ShearAtDistanceH, "ShearAtDistanceH"},
        {65, 8, &Model::BearingOverhang, "BearingOverhang"},
        {366, 0, &Model::ShearIncrease, "ShearIncrease"},
        {366, 1, &Model::ReservedFlag, "ReservedFlag"},
        {370, 1, &Model::OsbFactors, "OsbFactors"},
        {370, 2, &Model::ReduceNearSupportLoads, "ReduceNearSupportLoads"},
        {375, 0, &Model::SnowExceptionalOnly, "SnowExceptionalOnly"},
    };
    const struct {
        QByteArray text;
        bool on;
    } read[] = {{"2", true},   {"0.5", true},     {"-3", true},     {"-1", true},      {"1", true},
                {"1E3", true}, {"0", false},      {"0.0", false},   {"", false},       {"#TRUE#", true},
                {"#FALSE#", false}};
    const QByteArray refused[] = {"ja", "\"1\"", "\"#TRUE#\"", "#JA#", "2x"};
    const auto withField = [&](int line, int field, const QByteArray& text) {
        QList<QByteArray> lines = good;
        QByteArray l = lines[line - 1];
        l.chop(1); // CR
        QList<QByteArray> parts = l.split(',');
        parts[field] = text;
        lines[line - 1] = parts.join(',') + '\r';
        return lines;
    };
    for (const auto& f : fields) {
        for (const auto& c : read) {
            SCOPED_TRACE(std::string(f.what) + " = " + c.text.toStdString());
            Model m;
            const ReadResult r = readDataBytes(withField(f.line, f.field, c.text).join('\n'), m);
            ASSERT_EQ(r.outcome, ReadOutcome::Loaded) << r.problem.toStdString();
            if (!f.value) {
                EXPECT_EQ(dataFileBytes(m), good.join('\n'));
                continue;
            }
            EXPECT_EQ(m.*f.value, c.on);
            // The first copy of the self weight switch is written from it too.
            QList<QByteArray> written = withField(f.line, f.field, c.on ? "#TRUE#" : "#FALSE#");
            if (f.value == &Model::SelfWeightOn)
                written[10] = c.on ? "2,1,#TRUE#,5\r" : "2,1,#FALSE#,5\r";
            EXPECT_EQ(dataFileBytes(m), written.join('\n'));
        }
        for (const QByteArray& text : refused) {
            SCOPED_TRACE(std::string(f.what) + " = " + text.toStdString());
            Model m;
            EXPECT_EQ(readDataBytes(withField(f.line, f.field, text).join('\n'), m).outcome, ReadOutcome::Damaged);
        }
    }
}

// A value beyond its input box or table cell is taken as it stands, and
// written back as it was read.
TEST(DataFile, ValuesBeyondTheInputBoxesAreTakenAsTheyStand)
{
    const QList<QByteArray> good = fixture("three_spans.tb3").split('\n');
    const struct {
        std::vector<std::pair<int, QByteArray>> lines; // from 1
        const char* what;
    } cases[] = {
        {{{4, "300.5"}}, "span beyond 300 m"},
        {{{5, "0.05"}}, "span below 0,1 m"},
        {{{7, "10.5"}}, "cantilever beyond 10 m"},
        {{{7, "0.05"}}, "cantilever below 0,1 m"},
        {{{10, "1.5,-10001,0"}}, "gy below -10000 kN/m"},
        {{{11, "12000,1,#TRUE#,5"}}, "qz beyond 10000 kN/m"},
        {{{11, "2,1,#TRUE#,101"}, {61, "#TRUE#,2,2,101"}}, "unit weight beyond 100 kN/m³, both copies"},
        {{{12, "4"}}, "load on a span the beam lacks: the transfer puts it on the last"},
        {{{12, "3.5"}}, "load on a fractional span beyond the last: the transfer puts it on the last"},
        {{{13, "2.7"}}, "fractional load kind: the list's and the load cases' kind 3"},
        {{{32, "1.5"}}, "fractional cantilever side: the right cantilever"},
        {{{12, "3000000000"}}, "load on span 3000000000: written back as its digits"},
        {{{32, "-2147483648"}}, "cantilever side -2147483648: the right cantilever"},
        {{{14, "6000"}}, "load beyond 5000"},
        {{{28, "300.5"}}, "position beyond 300 m"},
        {{{31, "-1.5"}}, "negative row factor"},
        {{{52, "\"\",300,-20"}}, "print picture beyond the page"},
        {{{54, "11,24,12"}}, "eleven girders"},
        {{{54, "0,24,12"}}, "no girder: one"},
        {{{54, "2,501,12"}}, "h beyond 500 cm"},
        {{{54, "2,24,0.5"}}, "b below 1 cm"},
        {{{55, "1000.5"}, {65, "24,2.5,24,2.7,11600,720,1000.5,1,#TRUE#"}}, "gamma M beyond 1000, both copies"},
        {{{57, "100.5"}}, "support width beyond 100 cm"},
        // No cantilever at that end: the transfer makes the length 0.
        {{{6, "-1"}}, "left cantilever below 0 at a hinged end"},
        {{{2, "0,0"}, {7, "-1.5"}}, "right cantilever below 0 at a hinged end"},
        {{{61, "#TRUE#,3,4,5"}}, "fire sides 3 and duration 4"},
        {{{62, "#TRUE#,,3,2,2,#FALSE#,5,2,#FALSE#,#TRUE#"}}, "load duration class 5: very short"},
        {{{62, "#TRUE#,,3,2,2,#FALSE#,-1,2,#FALSE#,#TRUE#"}}, "load duration class -1"},
        {{{63, "#TRUE#,0,#TRUE#,201"}}, "category 0 and a tilting length beyond 200 m"},
        {{{65, "1200,0.05,-3,2.7,100001,720,1.3,11,#TRUE#"}}, "strengths and E beyond their boxes, kc,90 beyond 10"},
        // The checks that need them say that they cannot be made.
        {{{65, "0,2.5,24,2.7,11600,720,1.3,1,#TRUE#"}}, "fm,k 0"},
        {{{65, "24,-2.5,24,2.7,11600,720,1.3,1,#TRUE#"}}, "fv,k below 0"},
        {{{65, "24,2.5,24,0,11600,720,1.3,1,#TRUE#"}}, "fc,90,k 0"},
        {{{65, "24,2.5,24,2.7,0,720,1.3,1,#TRUE#"}}, "E0,mean 0"},
        {{{65, "24,2.5,24,2.7,11600,-720,1.3,1,#TRUE#"}}, "G,mean below 0"},
        {{{62, "#TRUE#,,3,2,2,#FALSE#,3,4,#FALSE#,#TRUE#"}}, "service class 4"},
        {{{62, "#TRUE#,,6,2.5,7,#FALSE#,3,2,#FALSE#,#TRUE#"}}, "deflection limits l/600, l/250 and l/700"},
        {{{62, "#TRUE#,,0,-1,0,#FALSE#,3,2,#FALSE#,#TRUE#"}}, "deflection limits 0 and below"},
        {{{54, "2,0,12"}}, "h 0"},
        {{{54, "2,24,-12"}}, "b below 0"},
        {{{55, "0"}, {65, "24,2.5,24,2.7,11600,720,0,1,#TRUE#"}}, "gamma M 0, both copies"},
        {{{55, "-1.3"}, {65, "24,2.5,24,2.7,11600,720,-1.3,1,#TRUE#"}}, "gamma M below 0, both copies"},
        {{{62, "#TRUE#,,3,2,2,#FALSE#,3,0,#FALSE#,#TRUE#"}}, "service class 0"},
        {{{62, "#TRUE#,,3,2,2,#FALSE#,3,2.5,#FALSE#,#TRUE#"}}, "service class 2.5"},
        {{{62, "#TRUE#,,3,2,2,#FALSE#,3,0.4,#FALSE#,#TRUE#"}}, "service class 0.4"},
        {{{57, "-1"}}, "support width below 0"},
        {{{372, "-0.5"}}, "kc,90 of a support below 0"},
        {{{65, "24,2.5,24,2.7,11600,720,1.3,-1,#TRUE#"}}, "kc,90 of the whole beam below 0, every support its own"},
        {{{370, "-3,#FALSE#,#TRUE#,0.8,0,0,0,0,10001"}}, "user material -3, qy aus qs beyond 10000"},
        {{{372, "10.5"}}, "kc,90 beyond 10"},
    };
    for (const auto& c : cases) {
        QList<QByteArray> lines = good;
        for (const auto& [line, text] : c.lines)
            lines[line - 1] = text + '\r';
        const QByteArray bytes = lines.join('\n');
        Model m;
        const ReadResult r = readDataBytes(bytes, m);
        ASSERT_EQ(r.outcome, ReadOutcome::Loaded) << c.what << ": " << r.problem.toStdString();
        EXPECT_TRUE(r.defaulted.isEmpty()) << c.what;
        EXPECT_EQ(dataFileBytes(m), bytes) << c.what;
    }
    // An action of the beam-wide q other than 2 to 4 leaves q imposed load.
    for (const char* kind : {"5", "0", "-7"}) {
        QList<QByteArray> lines = good;
        lines[10] = QByteArray("2,") + kind + ",#TRUE#,5\r";
        Model m;
        ASSERT_EQ(readDataBytes(lines.join('\n'), m).outcome, ReadOutcome::Loaded) << kind;
        EXPECT_EQ(m.BeamLoadQz, 2) << kind;
        EXPECT_EQ(m.BeamLoadSz, 0.8) << kind;
        EXPECT_EQ(m.BeamLoadWz, 0) << kind;
        EXPECT_EQ(m.BeamLoadQsz, 0) << kind;
        EXPECT_EQ(m.UniformLoadActionKind, 1) << kind;
    }
}

// A choice outside its list, a value a check cannot work with, one beyond
// its field's kind and a line after the last record refuse the file, naming
// the line and the reason; the open position stays as it was.
TEST(DataFile, RefusalNamesTheLineAndTheReason)
{
    const QList<QByteArray> good = fixture("three_spans.tb3").split('\n');
    const QString range = QStringLiteral("der Wert „%1“ liegt außerhalb des zulässigen Bereichs von %2 bis %3.");
    const QString above = QStringLiteral("der Wert „%1“ liegt unter dem zulässigen Mindestwert %2.");
    const QString positive = QStringLiteral("„%1“ – Der Wert muss größer als 0 sein.");
    struct Case {
        int line; // from 1
        QByteArray text;
        QString problem;
    } cases[] = {
        // Load rows: a span 0 or below, a cantilever side between two whole
        // numbers, a kind between two of the list or beyond it, a start
        // before the span, a negative length.
        {12, "0\r", above.arg("0", "1")},
        {12, "-1\r", above.arg("-1", "1")},
        // A fractional span below the last names no span; an action 0,
        // negative or fractional is none of the load cases' actions for the
        // cantilever row's Q.
        {12, "1.5\r", QStringLiteral("„1.5“ – Die Feldnummer muss eine ganze Zahl sein.")},
        {12, "2.5\r", QStringLiteral("„2.5“ – Die Feldnummer muss eine ganze Zahl sein.")},
        {40, "0\r", above.arg("0", "1")},
        {40, "-1\r", above.arg("-1", "1")},
        {40, "2.5\r", QStringLiteral("„2.5“ ist keine ganze Zahl.")},
        // A cantilever kind with a half where the row carries a load: the
        // list shows 3, the load cases round it to 4.
        {33, "3.5\r", QStringLiteral("„3.5“ ist keine ganze Zahl.")},
        {13, "11\r", range.arg("11", "0", "10")},
        {28, "-1\r", above.arg("-1", "0")},
        {29, "-2\r", above.arg("-2", "0")},
        {4, "0\r", positive.arg("0")},
        {5, "-6.5\r", positive.arg("-6.5")},
        {7, "-1.5\r", above.arg("-1.5", "0")},
        {43, "30\r", range.arg("30", "0,5", "29,5")},
        {43, "29.6\r", range.arg("29.6", "0,5", "29,5")},
        {43, "0\r", range.arg("0", "0,5", "29,5")},
        // Beyond what a field of its kind holds.
        {54, "32768,24,12\r", range.arg("32768", "-32768", "32767")},
    };
    for (const Case& c : cases) {
        QList<QByteArray> lines = good;
        lines[c.line - 1] = c.text;
        Model m;
        m.SectionHeight = 33;
        const ReadResult r = readDataBytes(lines.join('\n'), m);
        EXPECT_EQ(r.outcome, ReadOutcome::Damaged) << c.text.constData();
        EXPECT_EQ(r.problem.toStdString(), QStringLiteral("Zeile %1: %2").arg(c.line).arg(c.problem).toStdString())
            << c.text.constData();
        EXPECT_EQ(m.SectionHeight, 33);
    }
    // Two records merged into one line move the values on until one is not
    // of its kind: γM of line 55 lands in the self weight switch, which
    // takes any number, and the first field that does not fit is the last
    // load remark (an empty text, line 365) in the switch of record 27.
    {
        QList<QByteArray> lines = good;
        lines[53] = "2,24,12,1.3\r";
        Model merged;
        const ReadResult r = readDataBytes(lines.join('\n'), merged);
        EXPECT_EQ(r.outcome, ReadOutcome::Damaged);
        EXPECT_EQ(r.problem.toStdString(), "Zeile 365: „“ ist kein Wahrheitswert.");
    }
    Model m;
    const QByteArray whole = good.join('\n');
    ReadResult r = readDataBytes(whole + "1\r\n", m);
    EXPECT_EQ(r.outcome, ReadOutcome::Damaged);
    EXPECT_EQ(r.problem.toStdString(), "Zeile 376: „1“ – Nach dem letzten Datensatz folgen weitere Zeilen.");
    // A user material beyond this machine's table (two rows) is read as it
    // stands, whether or not the position uses it (material 29).
    for (const char* material : {"29\r", "19\r"}) {
        QList<QByteArray> lines = good;
        lines[42] = material;
        lines[369] = "3,#FALSE#,#TRUE#,0.8,0,0,0,0,0\r";
        Model user;
        user.UserMaterials.materials.resize(2);
        r = readDataBytes(lines.join('\n'), user);
        EXPECT_EQ(r.outcome, ReadOutcome::Loaded) << material;
        EXPECT_EQ(user.UserMaterialIndex, 3) << material;
    }
    // No number where one stands, and a file cut inside its fourth line
    // ("6.5" cut to "6."): refused, the open position kept.
    QList<QByteArray> letters = good;
    letters[3] = "1.x5\r";
    const QByteArray cut = whole.left(whole.indexOf("6.5") + 2);
    struct Refused {
        QByteArray bytes;
        const char* problem;
    } refused[] = {
        {letters.join('\n'), "Zeile 4: „1.x5“ ist keine Zahl."},
        {cut, "Die Datei ist abgeschnitten: sie endet mitten in Zeile 4."},
    };
    for (const Refused& c : refused) {
        m.SectionHeight = 33;
        r = readDataBytes(c.bytes, m);
        EXPECT_EQ(r.outcome, ReadOutcome::Damaged) << c.problem;
        EXPECT_EQ(r.problem.toStdString(), c.problem);
        EXPECT_EQ(m.SectionHeight, 33) << c.problem;
    }
    // Blank lines behind are an editor's; the boxes' own limits read.
    QList<QByteArray> limits = good;
    limits[53] = "10,500,200\r";
    r = readDataBytes(limits.join('\n') + "\r\n", m);
    ASSERT_EQ(r.outcome, ReadOutcome::Loaded);
    EXPECT_EQ(m.GirderCount, 10);
    EXPECT_EQ(m.SectionHeight, 500);
    EXPECT_TRUE(r.problem.isEmpty());
    // A negative tilting length reads as it stands: the tilting rule takes
    // it for a beam braced that closely (kcrit 1, as for 0).
    QList<QByteArray> tilting = good;
    tilting[62] = "#TRUE#,2,#TRUE#,-1\r";
    r = readDataBytes(tilting.join('\n'), m);
    ASSERT_EQ(r.outcome, ReadOutcome::Loaded) << r.problem.toStdString();
    EXPECT_EQ(m.LateralBucklingLength, -1);
}
