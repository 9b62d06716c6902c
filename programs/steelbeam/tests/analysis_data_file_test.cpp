#include "programs/steelbeam/model/data_file.h"
#include "programs/steelbeam/analysis/input_rules.h"

#include "platform/core/context.h"
#include "platform/core/file_save.h"
#include "platform/testing/test_environment.h"

#include "common/testing/damaged_copies.h"

#include <QFile>

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

using namespace steelbeam;

namespace {

QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(BRAMIL_TEST_DATA_DIR "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    return lines;
}

QByteArray joined(const QList<QByteArray>& lines)
{
    return lines.join('\n') + '\n';
}

} // namespace

TEST(SteelbeamDataFile, FixtureReadsIntoTheModelAndWritesBackByteForByte)
{
    const QByteArray bytes = fixture("two_spans.svt");
    ASSERT_FALSE(bytes.isEmpty());
    Model m;
    ASSERT_EQ(readDataBytes(bytes, m), ReadOutcome::Loaded);
    EXPECT_EQ(m.SpanCount, 2);
    EXPECT_EQ(m.SpanData(1, 1), 4.5);
    EXPECT_EQ(m.SpanData(2, 0), 2);
    EXPECT_EQ(m.SpanData(2, 1), 6);
    EXPECT_EQ(m.RightEndCondition, 2); // record 2 holds the right end first
    EXPECT_EQ(m.LeftEndCondition, 0);
    EXPECT_EQ(m.LeftCantileverLength, 0);
    EXPECT_EQ(m.RightCantileverLength, 1.5);
    EXPECT_EQ(m.BeamLoadG, 2.5);
    EXPECT_EQ(m.BeamLoadQ, 3);
    EXPECT_EQ(m.BeamLoadQActionType, 2);
    ASSERT_EQ(m.LoadCount, 4);
    const double rows[4][10] = {{1, 1, 10, 5, 0, 0, 2, 0, 1, 1},
                                {2, 2, 1.5, 2, 0, 0, 0, 0, 1, 1},
                                {2, 5, 1, 2, 3, 4, 1, 2, 3, 1},
                                {1, 3, 4, 0, 0, 0, 2.25, 0, 1, 1}};
    for (int i = 1; i <= 4; ++i)
        for (int c = 1; c <= 10; ++c)
            EXPECT_EQ(m.LoadTable(i, c), rows[i - 1][c - 1]) << i << "," << c;
    ASSERT_EQ(m.CantileverLoadCount, 2);
    EXPECT_EQ(m.CantileverLoadTable(1, 1), 2);
    EXPECT_EQ(m.CantileverLoadTable(1, 3), 5);
    EXPECT_EQ(m.CantileverLoadTable(2, 2), 2);
    EXPECT_EQ(m.suite.project.ProjectName.str(), QStringLiteral("Halle 3"));
    EXPECT_EQ(m.suite.project.PositionNumber.str(), QStringLiteral("12"));
    EXPECT_EQ(m.suite.project.ProjectDate.str(), QStringLiteral("19.12.2026"));
    EXPECT_EQ(m.suite.project.PositionText, QStringLiteral("Dachträger"));
    EXPECT_EQ(m.SteelGrade, 1);
    EXPECT_EQ(m.YieldStrength, 240);
    EXPECT_EQ(m.OtherMaterialModulus, 20000);
    EXPECT_EQ(m.RemarkBoxLines(2), QStringLiteral("Zeile zwei"));
    EXPECT_EQ(m.SelectedProfileIndex, 5);
    EXPECT_EQ(m.ProfileSeries, 1);
    EXPECT_EQ(m.ApplyAlphaPlStar, -1);
    EXPECT_EQ(m.PartialFactorSteel, 1.1);
    EXPECT_TRUE(m.SteelLocalPlasticity);
    EXPECT_EQ(m.ZetaChoice, 4);
    EXPECT_EQ(m.SelfWeightOn, -1);
    EXPECT_EQ(m.GirderCount, 1);
    EXPECT_EQ(m.LoadRemarks(2, 1), QStringLiteral("Wand"));
    EXPECT_EQ(m.LoadRemarks(2, 4), QStringLiteral("Moment"));
    EXPECT_EQ(m.LoadRemarks(3, 2), QStringLiteral("Rinne"));
    EXPECT_EQ(m.LoadRemarks(1, 1), QString());
    ASSERT_EQ(m.RemarkLineCount, 3);
    EXPECT_EQ(m.RemarkLines(1), QStringLiteral("Erste Bemerkung"));
    EXPECT_EQ(m.RemarkLines(3), QStringLiteral("Dritte"));
    EXPECT_EQ(dataFileBytes(m), bytes);
}

TEST(SteelbeamDataFile, UnloadedBeamWritesSpansButNoLoadRecords)
{
    const Model m;
    const QList<QByteArray> lines = linesOf(dataFileBytes(m));
    // 1 + 1 + one span + 6 records + 12..20 (1 + 1 + 8 + 1 + 1 + 1 + 1 + 1 + 1)
    // + 300 remarks + 22 + 23 + 25.
    ASSERT_EQ(lines.size(), 3 + 6 + 16 + 300 + 3);
    EXPECT_EQ(lines[2], QByteArray("1,5,1\r"));
    EXPECT_EQ(lines[8], QByteArray("0,1\r")); // q 0, action 1; no record 10 or 11 follows
    EXPECT_EQ(lines[lines.size() - 2], QByteArray("0\r")); // no remark lines
}

TEST(SteelbeamDataFile, ExtensionRules)
{
    struct Case {
        const char* name;
        bool accepted;
        const char* written;
    };
    const Case cases[] = {
        {"x", false, "x.svt"},
        {"x.svt", true, "x.svt"},
        {"x.SVT", false, "x.SVT.svt"},
        {"y.SVT", false, "y.SVT.svt"},
        {"vt", false, "vt.svt"},
        {"abcsvt", true, "abcsvt"},
        // Any name gets the extension: no name, blanks, a folder.
        {"", false, ".svt"},
        {"   ", false, "   .svt"},
        {"/p/", false, "/p/.svt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hasDataFileExtension(QString::fromLatin1(c.name)), c.accepted) << c.name;
        EXPECT_EQ(withDataFileExtension(QString::fromLatin1(c.name)), QString::fromLatin1(c.written)) << c.name;
    }
}

// The remarks dialog stores any number of lines the 16-bit count holds, and
// the file the program saves with them opens again with every line.
TEST(SteelbeamDataFile, AFileWithManyRemarkLinesOpensAgain)
{
    Model saved;
    ASSERT_EQ(readDataBytes(fixture("two_spans.svt"), saved), ReadOutcome::Loaded);
    for (const int count : {201, 32767}) {
        saved.RemarkLineCount = std::int16_t(count);
        saved.RemarkLines.redim(Bounds{1, count});
        for (int i = 1; i <= count; ++i)
            saved.RemarkLines(i) = QStringLiteral("Zeile %1").arg(i);
        const QByteArray bytes = dataFileBytes(saved);
        Model back;
        ASSERT_EQ(readDataBytes(bytes, back), ReadOutcome::Loaded) << count;
        EXPECT_EQ(back.RemarkLineCount, count);
        EXPECT_EQ(back.RemarkLines(count), QStringLiteral("Zeile %1").arg(count));
        EXPECT_EQ(back.RightCantileverLength, 1.5) << count;
        EXPECT_EQ(dataFileBytes(back), bytes) << count;
    }
}

// A count below 1, a negative one too, gives 200 empty lines and reads
// none; the next save writes the file as it was.
TEST(SteelbeamDataFile, NoRemarkLinesGiveTwoHundredEmptyOnes)
{
    for (const std::int16_t count : {std::int16_t(0), std::int16_t(-2)}) {
        Model saved;
        saved.RemarkLineCount = count;
        const QByteArray bytes = dataFileBytes(saved);
        Model m;
        m.RemarkLineCount = 5;
        m.RemarkLines.redim(Bounds{1, 5});
        ASSERT_EQ(readDataBytes(bytes, m), ReadOutcome::Loaded) << count;
        EXPECT_EQ(m.RemarkLineCount, count);
        ASSERT_TRUE(m.RemarkLines.inRange(200));
        EXPECT_FALSE(m.RemarkLines.inRange(201));
        for (int i = 1; i <= 200; ++i)
            EXPECT_TRUE(m.RemarkLines(i).isEmpty()) << i;
        EXPECT_EQ(m.SnowExceptionalOnly, saved.SnowExceptionalOnly) << count;
        EXPECT_EQ(dataFileBytes(m), bytes) << count;
    }
}

// Damaged files are refused and the open position stays; short files take
// the new-file values for what they lack.
TEST(SteelbeamDataFile, DamagedAndShortFiles)
{
    const QList<QByteArray> good = linesOf(fixture("two_spans.svt"));
    ASSERT_EQ(good.size(), 392);
    auto with = [&](int line, const char* text) {
        QList<QByteArray> l = good;
        l[line] = QByteArray(text) + '\r';
        return joined(l);
    };
    auto firstLines = [&](int n) { return joined(good.mid(0, n)); };
    // Line numbers (from 0): 0 spans, 6 loads, 7 cantilever loads, 9 q and its
    // action, 10.. load rows (kind at 11, action at 18), 82 record 17,
    // 387 remark count.
    struct Case {
        const char* what;
        QByteArray bytes;
        ReadOutcome outcome;
    };
    const Case cases[] = {
        {"empty file", QByteArray(), ReadOutcome::Damaged},
        {"no spans", with(0, "0"), ReadOutcome::Damaged},
        {"eleven spans", with(0, "11"), ReadOutcome::Damaged},
        {"span count text", with(0, "\"zwei\""), ReadOutcome::Damaged},
        {"load rows 101", with(6, "101"), ReadOutcome::Damaged},
        {"load rows -1", with(6, "-1"), ReadOutcome::Damaged},
        {"cantilever rows 101", with(7, "101"), ReadOutcome::Damaged},
        {"beam q action 5", with(9, "3,5"), ReadOutcome::Damaged},
        {"load kind 6", with(11, "6"), ReadOutcome::Damaged},
        {"load action 13", with(18, "13"), ReadOutcome::Damaged},
        {"cantilever action 5", with(58, "5"), ReadOutcome::Damaged},
        {"series 31", with(82, "5,31,0"), ReadOutcome::Damaged},
        {"series 0", with(82, "5,0,0"), ReadOutcome::Damaged},
        {"remark lines 201", with(387, "201"), ReadOutcome::Damaged},
        {"all but record 25", firstLines(391), ReadOutcome::Loaded},
        {"up to record 17", firstLines(83), ReadOutcome::Loaded},
        // Cut before the profile, or letters where a number belongs.
        {"spans only", firstLines(4), ReadOutcome::Damaged},
        {"up to the project record", firstLines(82), ReadOutcome::Damaged},
        {"120 bytes", fixture("two_spans.svt").left(120), ReadOutcome::Damaged},
        {"letters for a span length", with(2, "1,4.5m,1"), ReadOutcome::Damaged},
        {"letters for g", with(8, "zwei"), ReadOutcome::Damaged},
    };
    for (const Case& c : cases) {
        Model m;
        m.SpanCount = 3;
        m.SnowExceptionalOnly = -1;
        m.FireProtection = 3;
        const QByteArray before = dataFileBytes(m);
        EXPECT_EQ(readDataBytes(c.bytes, m), c.outcome) << c.what;
        if (c.outcome == ReadOutcome::Damaged) {
            EXPECT_EQ(dataFileBytes(m), before) << c.what;
        } else {
            EXPECT_EQ(m.SpanCount, 2) << c.what;
            // Not in the file: the new-file values, never the old position's.
            EXPECT_EQ(m.SnowExceptionalOnly, 0) << c.what;
            EXPECT_EQ(m.FireProtection, 1) << c.what;
        }
    }
    // What a file cut after the profile left at the new-file values is named.
    Model m;
    QStringList defaulted;
    ASSERT_EQ(readDataBytes(firstLines(391), m, &defaulted), ReadOutcome::Loaded);
    EXPECT_EQ(defaulted, QStringList{QStringLiteral("Schnee als außergewöhnliche Einwirkung")});
    ASSERT_EQ(readDataBytes(firstLines(83), m, &defaulted), ReadOutcome::Loaded);
    EXPECT_EQ(defaulted.first(), QStringLiteral("Profillage, Nachweisverfahren, Kippen, Teilsicherheitsbeiwert"));
    ASSERT_EQ(readDataBytes(fixture("two_spans.svt"), m, &defaulted), ReadOutcome::Loaded);
    EXPECT_TRUE(defaulted.isEmpty());
}

TEST(SteelbeamDataFile, FailedSaveKeepsTheOldFile)
{
    const QString path = platform::test::testProgramFolder() + "pos.svt";
    ASSERT_TRUE(saveDataFile(path, Model()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    Model other;
    other.SpanCount = 2;
    platform::Context::instance().setDiskFault(platform::DiskFault{50, false});
    EXPECT_FALSE(saveDataFile(path, other));
    platform::Context::instance().setDiskFault(platform::DiskFault{});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST(SteelbeamProfiles, ThirtySeriesFromTheShippedTables)
{
    QStringList problems;
    const common::ProfileTable t = LoadProfileTables(QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/profiles"), &problems);
    // Each shipped table holds exactly its rows of this program's values.
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(t.value(1, 1, 1).str(), QStringLiteral("IPE 80"));
    // Our own-profile file: an I profile, a square tube and a T, each with
    // the plastic shear of S235 (fy = 10 · 1.1 · √3 · V,pl,z / A-Vz = 240).
    ASSERT_EQ(t.count(OwnProfileSeries), 3);
    const int kinds[3] = {1, 4, 7};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(t.number(OwnProfileSeries, 2, r), kinds[r - 1]);
        EXPECT_EQ(ownProfileYieldStrength(t.number(OwnProfileSeries, 14, r), t.number(OwnProfileSeries, 10, r)), 240)
            << r;
    }
    // "I.dat" is series 30 with 11 values a row: I 80 h 80, b 42, A 7.6, Iy 77.86.
    EXPECT_EQ(t.count(30), 20);
    EXPECT_EQ(t.value(30, 1, 1).str(), QStringLiteral("I 80"));
    EXPECT_EQ(t.number(30, 2, 1), 80);
    EXPECT_EQ(t.number(30, 3, 1), 42);
    EXPECT_EQ(t.number(30, 9, 1), 7.6);
    EXPECT_EQ(t.number(30, 10, 1), 77.86);
    EXPECT_EQ(t.count(31), 0);
}

// A table edited by hand is read as far as it goes, without a word: a count
// with a fraction is rounded to a whole one (halves to the even neighbour),
// one that is no number reads as 0 and so 1, missing values and a file cut
// inside a row leave their cells empty, and any line end ends a value.
TEST(SteelbeamProfiles, ADamagedTableIsReadAsFarAsItGoes)
{
    const QString folder = platform::test::testProgramFolder();
    const QByteArray first = "\"IPE 80\",80,46,3.8,5.2,5,7.64,6\r\n";
    const QByteArray second = "\"IPE 100\",100,55,4.1,5.7,7,10.3,8.1\r\n";
    struct Case {
        const char* what;
        QByteArray bytes;
        int count;
        int secondValues; // values of row 2 read, from the front
    } cases[] = {
        {"a count of 2.5", "2.5\r\n" + first + second, 2, 8},
        {"a count of 1.6", "1.6\r\n" + first + second, 2, 8},
        {"a count of 1.4", "1.4\r\n" + first + second, 1, 0},
        {"a count that is no number", "x\r\n" + first, 1, 0},
        {"fewer values than the count", "3\r\n" + first + second, 3, 8},
        {"the file ends inside row 2", "2\r\n" + first + "\"IPE 100\",100,55,", 2, 3},
        {"the last value without its line end", "2\r\n" + first + "\"IPE 100\",100,55,4.1", 2, 4},
        {"an LF among CR LF", "2\r\n" + QByteArray(first).replace("5.2,", "5.2\n") + second, 2, 8},
        {"a lone CR", "2\r\n" + first + QByteArray(second).replace("55,", "55\r"), 2, 8},
    };
    const double secondRow[8] = {0, 100, 55, 4.1, 5.7, 7, 10.3, 8.1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile f(folder + QStringLiteral("IPE.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        QStringList problems;
        const common::ProfileTable t = LoadProfileTables(folder, &problems);
        EXPECT_FALSE(problems.join(QLatin1Char(' ')).contains(QStringLiteral("IPE.dat")));
        EXPECT_EQ(t.count(1), c.count);
        EXPECT_EQ(t.value(1, 1, 1).str(), QStringLiteral("IPE 80"));
        EXPECT_EQ(t.number(1, 4, 1), 3.8);
        EXPECT_EQ(t.number(1, 8, 1), 6);
        if (c.count < 2)
            continue;
        EXPECT_EQ(t.value(1, 1, 2).str(), c.secondValues > 0 ? QStringLiteral("IPE 100") : QString());
        for (int v = 2; v <= 8; ++v) {
            if (v <= c.secondValues)
                EXPECT_EQ(t.number(1, v, 2), secondRow[v - 1]) << v;
            else
                EXPECT_TRUE(t.value(1, v, 2).isEmpty()) << v;
        }
        EXPECT_TRUE(t.value(1, 1, 3).isEmpty());
    }
    QFile::remove(folder + QStringLiteral("IPE.dat"));
}

namespace {

common::testing::ReadResult readCopy(const QByteArray& bytes)
{
    Model m;
    QStringList defaulted, takenAsNew;
    const bool taken = readDataBytes(bytes, m, &defaulted, nullptr, &takenAsNew) == ReadOutcome::Loaded;
    return {taken, !defaulted.isEmpty() || !takenAsNew.isEmpty(), dataFileBytes(m)};
}

} // namespace

// Values no box allows, cuts after every line and field, and lines added
// in front or behind: each is refused, named, or kept as it stands.
TEST(DataFile, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    const QByteArray good = fixture("two_spans.svt");
    // The whole-number fields take a fraction rounded half to even, and the
    // counts then read as many rows: the span count and the ends (lines 1,
    // 2), the counts of load and cantilever rows (7, 8), the action of q
    // (10), the material (72), the profile's row and series (83), the stress
    // method and the restraint (84), the load position (85), zeta and the
    // girder count (86), the fire protection (387) and the count of remark
    // lines (388); the -1/0 switches on lines 83, 85, 86, 387 and 392.
    std::vector<KnownDamage> rounded;
    for (int line : {1, 2, 7, 8, 10, 72, 83, 84, 85, 86, 387, 388, 392})
        rounded.push_back({"fraction in a whole number", line});
    // The fields written as #TRUE# or #FALSE# are truth fields, which take
    // any number (TruthFieldsTakeAnyNumber): a number there is no damage.
    for (const DamageKind& kind : damageKinds())
        if (std::string_view(kind.name) != "CheckBoxes")
            expectNoCopyTakenWithoutAWord(kind, good, readCopy, rounded);
}

// A truth field takes any number, as a Boolean variable does: True where
// it is not 0, False for 0 and an empty field, besides #TRUE# and #FALSE#.
// It is written back as #TRUE# or #FALSE#. A word that is no number, a
// quoted text among them, refuses the file.
TEST(DataFile, TruthFieldsTakeAnyNumber)
{
    const QList<QByteArray> good = fixture("two_spans.svt").split('\n');
    const struct {
        int line; // from 1
        int field;
        bool Model::*value;
        const char* what;
    } fields[] = {
        {85, 4, &Model::SteelLocalPlasticity, "SteelLocalPlasticity"},
        {85, 5, &Model::SteelAngleStressIncrease, "SteelAngleStressIncrease"},
        {86, 1, &Model::SimplifiedCriticalMoment, "SimplifiedCriticalMoment"},
    };
    const struct {
        QByteArray text;
        bool on;
    } read[] = {{"2", true},   {"0.5", true},   {"-3", true},   {"-1", true}, {"1", true},  {"1E3", true},
                {"0", false}, {"0.0", false}, {"", false}, {"#TRUE#", true}, {"#FALSE#", false}};
    const QByteArray refused[] = {"ja", "\"1\"", "\"#TRUE#\"", "#JA#", "2x"};
    const auto withField = [&](int line, int field, const QByteArray& text) {
        QList<QByteArray> lines = good;
        QByteArray l = lines[line - 1];
        l.chop(1); // CR
        QList<QByteArray> parts = l.split(',');
        parts[field] = text;
        lines[line - 1] = parts.join(',') + '\r';
        return lines.join('\n');
    };
    for (const auto& f : fields) {
        for (const auto& c : read) {
            SCOPED_TRACE(std::string(f.what) + " = " + c.text.toStdString());
            Model m;
            ASSERT_EQ(readDataBytes(withField(f.line, f.field, c.text), m), ReadOutcome::Loaded);
            EXPECT_EQ(m.*f.value, c.on);
            EXPECT_EQ(dataFileBytes(m), withField(f.line, f.field, c.on ? "#TRUE#" : "#FALSE#"));
        }
        for (const QByteArray& text : refused) {
            SCOPED_TRACE(std::string(f.what) + " = " + text.toStdString());
            Model m;
            EXPECT_EQ(readDataBytes(withField(f.line, f.field, text), m), ReadOutcome::Damaged);
        }
    }
}

// A value the checks cannot take, a number beyond its kind and a line after
// the last record refuse the file, naming the line and the reason.
TEST(DataFile, RefusalNamesTheLineAndTheReason)
{
    const QList<QByteArray> good = linesOf(fixture("two_spans.svt"));
    struct Case {
        int line;
        QByteArray text;
        QString problem;
    } cases[] = {
        {83, "40000,1,0",
         QStringLiteral("Zeile 83: der Wert „40000“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767.")},
        {2, "40000,0\r",
         QStringLiteral("Zeile 2: der Wert „40000“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767.")},
        {72, "3,\"\",-240,20000\r", QStringLiteral("Zeile 72: „-240“ – Der Wert muss größer als 0 sein.")},
        {85, "0,1,-1,0,#TRUE#,#TRUE#\r", QStringLiteral("Zeile 85: „0“ – Der Wert muss größer als 0 sein.")},
        {86, "4,#TRUE#,-1,0,40000,0\r",
         QStringLiteral("Zeile 86: der Wert „40000“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767.")},
        // Two records merged into one line move the values on (the 1.1 of
        // line 85 a switch, rounded to 1) until a line is left after the
        // last record; a cantilever load kind no kind matches.
        {84, "1,2,0,-1,1,-1,1.1,#TRUE#,#TRUE#\r",
         QStringLiteral("Zeile 385: „“ – Nach dem letzten Datensatz folgen weitere Zeilen.")},
        {52, "1.5\r",
         QStringLiteral("Zeile 52: „1.5“ – Eine Lastzeile hält eine Lastart oder Einwirkung außerhalb ihrer Liste.")},
    };
    for (const Case& c : cases) {
        QList<QByteArray> lines = good;
        lines[c.line - 1] = c.text;
        Model m;
        m.GirderCount = 7;
        QString problem;
        EXPECT_EQ(readDataBytes(joined(lines), m, nullptr, &problem), ReadOutcome::Damaged) << c.text.constData();
        EXPECT_EQ(problem.toStdString(), c.problem.toStdString()) << c.text.constData();
        EXPECT_EQ(m.GirderCount, 7);
    }
    Model m;
    QString problem;
    EXPECT_EQ(readDataBytes(joined(good) + "1\r\n", m, nullptr, &problem), ReadOutcome::Damaged);
    EXPECT_EQ(problem, QStringLiteral("Zeile 393: „1“ – Nach dem letzten Datensatz folgen weitere Zeilen."));
    // A profile row opens as stored, also one beyond the 18 IPE (the profile
    // list takes the series' last row then). Blank lines behind are an
    // editor's.
    for (const int row : {18, 19, 99, 501, 32767}) {
        QList<QByteArray> last = good;
        last[82] = QByteArray::number(row) + ",1,0\r";
        ASSERT_EQ(readDataBytes(joined(last) + "\r\n", m, nullptr, &problem), ReadOutcome::Loaded)
            << problem.toStdString();
        EXPECT_EQ(m.SelectedProfileIndex, row);
        EXPECT_EQ(m.ProfileSeries, 1);
        EXPECT_TRUE(problem.isEmpty());
    }
    // Line 12 ending in an LF alone, or in a lone CR, among CR LF lines:
    // the line ends there all the same.
    for (const bool loneCr : {false, true}) {
        QList<QByteArray> changed = good;
        if (loneCr)
            changed[11] += changed.takeAt(12);
        else
            changed[11].chop(1);
        const QByteArray bytes = joined(changed);
        Model read;
        ASSERT_EQ(readDataBytes(bytes, read, nullptr, &problem), ReadOutcome::Loaded) << problem.toStdString();
        EXPECT_EQ(dataFileBytes(read), joined(good));
    }
}

// A code that its option group or the ζ list does not offer opens as a new
// position's choice, not the open position's: both ends hinged, S235, the
// compression flange held continuously, the load on top, ζ found by the
// program, no fire protection. The notice names the line, the code and the
// choice taken; every other value stays as the file holds it.
TEST(DataFile, ACodeNoOptionOffersOpensAsANewPositionsChoiceWithANotice)
{
    const QList<QByteArray> good = linesOf(fixture("two_spans.svt"));
    struct Case {
        int line; // from 1
        const char* text;
        const char* saved;
        QStringList notice;
    };
    const Case cases[] = {
        {2, "3,-1", "0,0",
         {QStringLiteral("Zeile 2: Lagerung rechts = 3, gelesen als „gelenkig gelagert“"),
          QStringLiteral("Zeile 2: Lagerung links = -1, gelesen als „gelenkig gelagert“")}},
        {72, "4,\"Alu\",160,7000", "1,\"Alu\",160,7000", {QStringLiteral("Zeile 72: Material = 4, gelesen als „S235“")}},
        {84, "2,0,3.5", "2,1,3.5",
         {QStringLiteral("Zeile 84: Kippen = 0, gelesen als „Druckgurt kontinuierlich gehalten“")}},
        {85, "0,-2,-1,1.1,#TRUE#,#TRUE#", "0,1,-1,1.1,#TRUE#,#TRUE#",
         {QStringLiteral("Zeile 85: Lastangriff = -2, gelesen als „Lastangriff oben“")}},
        {86, "5,#TRUE#,-1,0,1,0", "4,#TRUE#,-1,0,1,0",
         {QStringLiteral("Zeile 86: Zeta = 5, gelesen als „Zeta automatisch ermitteln“")}},
        {387, "0,-1", "1,-1", {QStringLiteral("Zeile 387: Brandschutz = 0, gelesen als „keine Brandschutzanforderung“")}},
    };
    for (const Case& c : cases) {
        QList<QByteArray> lines = good;
        lines[c.line - 1] = QByteArray(c.text) + '\r';
        // The open position holds other choices than a new one.
        Model m;
        m.LeftEndCondition = m.RightEndCondition = 1;
        m.SteelGrade = 2;
        m.CompressionFlangeRestraint = 2;
        m.LoadPosition = 3;
        m.ZetaChoice = 1;
        m.FireProtection = 3;
        QString problem;
        QStringList taken;
        ASSERT_EQ(readDataBytes(joined(lines), m, nullptr, &problem, &taken), ReadOutcome::Loaded)
            << c.text << ": " << problem.toStdString();
        EXPECT_EQ(taken, c.notice) << c.text;
        lines[c.line - 1] = QByteArray(c.saved) + '\r';
        EXPECT_EQ(dataFileBytes(m), joined(lines)) << c.text;
    }
}

// A file that ends early is refused with its line and the reason: before
// the profile, or anywhere inside a line (a cut file, whatever it holds).
TEST(DataFile, ACutFileIsRefusedNamingWhereItEnds)
{
    const QByteArray whole = fixture("two_spans.svt");
    const QList<QByteArray> good = linesOf(whole);
    // The line a cut after n bytes stops in: one more than the line ends before it.
    auto lineOfCut = [&](qsizetype n) { return int(whole.left(n).count('\n')) + 1; };
    struct Case {
        QByteArray bytes;
        QString problem;
    };
    // Inside line 3 (a span "1,4.5,1"), inside the last number and inside
    // the last quoted text of the remarks.
    const qsizetype inSpan = whole.indexOf('\n', whole.indexOf('\n') + 1) + 3;
    ASSERT_TRUE(whole.endsWith("\"Dritte\"\r\n0\r\n"));
    const Case cases[] = {
        {whole.left(inSpan), QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile %1.").arg(lineOfCut(inSpan))},
        {whole.left(whole.size() - 2),
         QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile %1.").arg(good.size())},
        {whole.left(whole.size() - 7),
         QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile %1.").arg(good.size() - 1)},
        {joined(good.mid(0, 4)), QStringLiteral("Die Datei endet nach Zeile 4, es fehlen weitere Werte.")},
    };
    for (const Case& c : cases) {
        Model m;
        m.GirderCount = 7;
        QString problem;
        EXPECT_EQ(readDataBytes(c.bytes, m, nullptr, &problem), ReadOutcome::Damaged) << c.bytes.size();
        EXPECT_EQ(problem.toStdString(), c.problem.toStdString()) << c.bytes.size();
        EXPECT_EQ(m.GirderCount, 7);
    }
}

// Every number field is read within its kind: a 16-bit field, a count, a
// code of a list or a check box refuses what it cannot hold. A double of a
// box or a table column takes any number, the span lengths, fy,k, E and γM
// any above 0, the restraint spacing any from 0, the picture's size any;
// a span load's span any whole from 1 on; the action of a row with G only
// any an int holds; a cantilever row's side any an int holds, since its G
// and Q go to the right on any side but 1.
TEST(DataFile, EveryNumberBeyondItsKindIsRefused)
{
    using namespace common::testing;
    // line and field from 1.
    const auto takes = [](int line, int field, double v) {
        if (line == 3 || line == 4)
            return field != 2 || v > 0;
        if (line == 5 || line == 6 || line == 9)
            return true;
        if (line == 10)
            return field == 1;
        if (line >= 11 && line <= 70) {
            const int column = (line - 11) % 10 + 1;
            // Span row 4 and cantilever row 2 hold G only: their action
            // enters no case.
            const bool gOnly = (line >= 41 && line <= 50) || line >= 61;
            if (column == 1)
                return line <= 50 ? v >= 1 && v <= 32767 : v >= -2147483648.0 && v <= 2147483647;
            if (column == 9)
                return gOnly && v >= -2147483648.0 && v <= 2147483647;
            return column != 2;
        }
        if (line == 72)
            return (field == 3 || field == 4) && v > 0;
        if (line == 81)
            return field == 2 || field == 3;
        if (line == 84)
            return field == 3 && v >= 0;
        if (line == 85)
            return field == 4 && v > 0;
        return false;
    };
    std::vector<DamagedCopy> refused, kept;
    for (DamagedCopy& c : withEachNumberReplaced(fixture("two_spans.svt"), outOfRangeValues()))
        (takes(c.line, c.field + 1, c.value.toDouble()) ? kept : refused).push_back(std::move(c));
    ASSERT_FALSE(kept.empty());
    ASSERT_FALSE(refused.empty());
    expectEachRefused(refused, readCopy);
    for (const DamagedCopy& c : kept)
        EXPECT_TRUE(readCopy(c.bytes).taken) << c.what.toStdString();
    expectNoDamageTakenSilently(kept, readCopy);
}

// The whole-number fields take a fraction rounded half to even; a count
// then reads as many rows as it rounds to, so 1.5 and 2.5 spans both read
// the two spans of the file, 3.5 and 4.5 load rows its four rows.
TEST(DataFile, WholeNumberFieldsTakeAFractionRoundedHalfToEven)
{
    const QList<QByteArray> good = fixture("two_spans.svt").split('\n');
    const struct {
        int line, field; // from 1, from 0
        const char* text;
        std::int16_t Model::*target;
        int taken;
    } cases[] = {
        {1, 0, "1.5", &Model::SpanCount, 2},           {1, 0, "2.5", &Model::SpanCount, 2},
        {2, 0, "1.5", &Model::RightEndCondition, 2},   {2, 1, "0.5", &Model::LeftEndCondition, 0},
        {7, 0, "3.5", &Model::LoadCount, 4},           {7, 0, "4.5", &Model::LoadCount, 4},
        {8, 0, "1.5", &Model::CantileverLoadCount, 2}, {8, 0, "2.5", &Model::CantileverLoadCount, 2},
        {10, 1, "1.5", &Model::BeamLoadQActionType, 2},
        {72, 0, "1.5", &Model::SteelGrade, 2},         {83, 0, "4.5", &Model::SelectedProfileIndex, 4},
        {83, 1, "0.6", &Model::ProfileSeries, 1},      {84, 0, "0.5", &Model::StressMethod, 0},
        {84, 1, "1.5", &Model::CompressionFlangeRestraint, 2}, {85, 1, "2.5", &Model::LoadPosition, 2},
        {86, 0, "3.5", &Model::ZetaChoice, 4},         {86, 4, "2.5", &Model::GirderCount, 2},
        {387, 0, "1.5", &Model::FireProtection, 2},
        // The switches written as -1 and 0 are whole numbers too: 0.5 and
        // -0.5 are 0 (off), 1.5 and -1.5 are 2 and -2 (on).
        {83, 2, "0.5", &Model::ProfileRotated, 0},      {85, 0, "-1.5", &Model::WeldedProfile, -2},
        {85, 2, "-0.5", &Model::ApplyAlphaPlStar, 0},   {86, 2, "0.5", &Model::SelfWeightOn, 0},
        {86, 3, "1.5", &Model::SnowWindPerSpan, 2},     {86, 5, "-0.6", &Model::SnowExceptional23, -1},
        {387, 1, "2.5", &Model::CorrosionProtectionNote, 2}, {392, 0, "0.4", &Model::SnowExceptionalOnly, 0},
        {392, 0, "-1.5", &Model::SnowExceptionalOnly, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + " " + c.text);
        QList<QByteArray> lines = good;
        QList<QByteArray> parts = lines[c.line - 1].trimmed().split(',');
        parts[c.field] = c.text;
        lines[c.line - 1] = parts.join(',') + '\r';
        Model m;
        QString problem;
        ASSERT_EQ(readDataBytes(lines.join('\n'), m, nullptr, &problem), ReadOutcome::Loaded) << problem.toStdString();
        EXPECT_EQ(m.*c.target, c.taken);
    }
}

// A count of load rows below 0 holds no rows, as 0 does: the file opens
// with empty tables and saves back as it was.
TEST(DataFile, NegativeLoadCountsHoldNoRows)
{
    Model unloaded;
    resetInput(unloaded);
    QList<QByteArray> lines = linesOf(dataFileBytes(unloaded));
    // Lines (from 1): 6 the load rows, 7 the cantilever load rows.
    ASSERT_EQ(lines[5], "0\r");
    ASSERT_EQ(lines[6], "0\r");
    lines[5] = "-3\r";
    lines[6] = "-1\r";
    const QByteArray bytes = joined(lines);
    Model m;
    QString problem;
    ASSERT_EQ(readDataBytes(bytes, m, nullptr, &problem), ReadOutcome::Loaded) << problem.toStdString();
    EXPECT_EQ(m.LoadCount, -3);
    EXPECT_EQ(m.CantileverLoadCount, -1);
    EXPECT_EQ(dataFileBytes(m), bytes);
}

// Values the checks cannot take and codes and columns beyond their lists:
// refused with the line, the open position as it was. The limits themselves
// open.
TEST(DataFile, ValuesTheChecksCannotTakeAreRefusedWithTheirLine)
{
    const QList<QByteArray> good = linesOf(fixture("two_spans.svt"));
    // Lines (from 1): 3 span 1, 11 to 20 the first load row, 51 the first
    // cantilever load's side, 72 the material, 81 the picture, 84 method and
    // restraint, 85 γM.
    struct Case {
        const char* what;
        int line;
        const char* text;
    };
    const Case refused[] = {
        // Stresses and buckling would come out as 0 and read as passed.
        {"span length 0", 3, "1,0,1"},
        {"span length -4.5", 3, "1,-4.5,1"},
        {"fy,k -240", 72, "3,\"\",-240,20000"},
        {"E -20000", 72, "3,\"\",240,-20000"},
        {"gamma M 0", 85, "0,1,-1,0,#TRUE#,#TRUE#"},
        {"gamma M -1.1", 85, "0,1,-1,-1.1,#TRUE#,#TRUE#"},
        // A cantilever's buckling check would be left out.
        {"restraint spacing -2", 84, "1,3,-2"},
        // Rows the table shows that no case or another case computes.
        {"load on span 0", 11, "0"},
        {"load kind -1", 12, "-1"},
        {"load kind 6", 12, "6"},
        {"action -1", 19, "-1"},
        {"action 5", 19, "5"},
        {"cantilever side beyond an int", 51, "2147483648"},
    };
    for (const Case& c : refused) {
        QList<QByteArray> lines = good;
        lines[c.line - 1] = QByteArray(c.text) + '\r';
        Model m;
        m.GirderCount = 7;
        QString problem;
        EXPECT_EQ(readDataBytes(joined(lines), m, nullptr, &problem), ReadOutcome::Damaged) << c.what;
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.line)))
            << c.what << ": " << problem.toStdString();
        EXPECT_EQ(m.GirderCount, 7) << c.what;
    }
    // The limits themselves, and the cells a table leaves empty.
    QList<QByteArray> edge = good;
    edge[2] = "1,0.1,1\r";
    edge[3] = "2,300,1\r";
    edge[10] = "2\r"; // the last span
    edge[12] = "-5000\r";
    edge[16] = "300\r";
    edge[19] = "5000\r";
    edge[50] = "1\r";
    edge[80] = "\"\",240,170\r";
    edge[82] = "5,1,1\r"; // a check box held as 1 is on
    edge[391] = "-1\r";
    Model m;
    QString problem;
    ASSERT_EQ(readDataBytes(joined(edge), m, nullptr, &problem), ReadOutcome::Loaded) << problem.toStdString();
    EXPECT_EQ(m.SpanData(1, 1), 0.1);
    EXPECT_EQ(m.SpanData(2, 1), 300);
    EXPECT_EQ(m.LoadTable(1, 1), 2);
    EXPECT_EQ(m.LoadTable(1, 3), -5000);
    EXPECT_EQ(m.LoadTable(1, 7), 300);
    EXPECT_EQ(m.LoadTable(1, 10), 5000);
    EXPECT_EQ(m.CantileverLoadTable(1, 1), 1);
    EXPECT_EQ(m.PrintPictureHeight.num(), 240);
    EXPECT_EQ(m.PrintPictureWidth, 170);
    EXPECT_NE(m.ProfileRotated, 0);
    EXPECT_EQ(m.SnowExceptionalOnly, -1);
}

// A load row whose four load values are all 0, or whose factor is 0,
// carries nothing: it may name any span and action (0, as a row left empty
// is saved, or negative, or beyond the list) and is written back as it
// stands. A row that carries a load on span 0, or of no action, still
// refuses the file.
TEST(DataFile, ARowThatCarriesNoLoadMayNameAnySpanAndAction)
{
    const QList<QByteArray> good = fixture("two_spans.svt").split('\n');
    // Row 1 (lines 11 to 20): span, kind, G left, Q left, G right, Q right,
    // x, length, action, factor.
    const struct {
        const char* what;
        QList<QByteArray> row;
        int refusedLine; // 0: read
    } cases[] = {
        {"all zeros", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, 0},
        {"zeros on span -2, action 7", {"-2", "1", "0", "0", "0", "0", "2", "0", "7", "1"}, 0},
        {"factor 0, G and Q on span 0", {"0", "1", "10", "5", "0", "0", "2", "0", "1", "0"}, 0},
        {"factor 0, Q on span 1, action -1", {"1", "1", "10", "5", "0", "0", "2", "0", "-1", "0"}, 0},
        {"G and Q on span 0", {"0", "1", "10", "5", "0", "0", "2", "0", "1", "1"}, 11},
        {"Q of action 5", {"1", "1", "10", "5", "0", "0", "2", "0", "5", "1"}, 19},
        // The programs take the span and the action as an int.
        {"zeros on the int's ends", {"-2147483648", "1", "0", "0", "0", "0", "0", "0", "2147483647", "1"}, 0},
        {"zeros on a span beyond an int", {"1E+300", "1", "0", "0", "0", "0", "0", "0", "1", "1"}, 11},
        {"zeros with an action beyond an int", {"1", "1", "0", "0", "0", "0", "0", "0", "-1E+300", "1"}, 19},
        {"G only, action beyond an int", {"1", "1", "10", "0", "0", "0", "2", "0", "2147483648", "1"}, 19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QByteArray> lines = good;
        for (int k = 0; k < 10; ++k)
            lines[10 + k] = c.row[k] + '\r';
        Model m;
        QString problem;
        const ReadOutcome r = readDataBytes(lines.join('\n'), m, nullptr, &problem);
        if (c.refusedLine) {
            EXPECT_EQ(r, ReadOutcome::Damaged);
            EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.refusedLine))) << problem.toStdString();
            continue;
        }
        ASSERT_EQ(r, ReadOutcome::Loaded) << problem.toStdString();
        EXPECT_EQ(m.LoadTable(1, 1), c.row[0].toDouble());
        EXPECT_EQ(m.LoadTable(1, 9), c.row[8].toDouble());
        EXPECT_EQ(dataFileBytes(m), lines.join('\n'));
    }
}

// A fraction in a load row's kind or action refuses the file only where the
// load cases would drop a load or compute another kind than the list shows:
// an action with a fraction drops the row's Q (G enters whatever the
// action); a span load's kind enters the cases as the entry the table shows,
// so any fraction there is read; a cantilever load's kind enters as it
// stands and matches no kind with any fraction. A row that carries nothing
// holds any fraction. Limits hold the same way: an action outside the list
// drops only a Q, and a cantilever side may be any code an int holds (G and
// Q go to the right cantilever on any side but 1).
TEST(DataFile, AFractionInALoadRowsKindOrActionIsRefusedOnlyWhereALoadIsLost)
{
    const QList<QByteArray> good = fixture("two_spans.svt").split('\n');
    // Span row 1 stands on lines 11 to 20, cantilever row 1 on 51 to 60:
    // span or side, kind, G left, Q left, G right, Q right, x, length,
    // action, factor.
    const struct {
        const char* what;
        int firstLine;
        QList<QByteArray> row;
        int refusedLine; // 0: read
    } cases[] = {
        {"span kind 1.5 with G and Q", 11, {"1", "1.5", "10", "5", "0", "0", "2", "0", "1", "1"}, 0},
        {"span kind 3.5 with Q right", 11, {"1", "3.5", "0", "0", "0", "4", "2", "0", "1", "1"}, 0},
        {"span kind 2.5 without loads", 11, {"1", "2.5", "0", "0", "0", "0", "0", "0", "1", "1"}, 0},
        {"span kind 1.5, loads with factor 0", 11, {"1", "1.5", "10", "5", "0", "0", "2", "0", "1", "0"}, 0},
        {"span kind 2.7 with G", 11, {"1", "2.7", "10", "0", "0", "0", "0", "0", "1", "1"}, 0},
        {"span kind 4.4 with Q", 11, {"1", "4.4", "0", "5", "0", "5", "0", "0", "1", "1"}, 0},
        {"span action 1.5 with Q left", 11, {"1", "1", "10", "5", "0", "0", "2", "0", "1.5", "1"}, 19},
        {"span action 2.5 with G only", 11, {"1", "1", "10", "0", "0", "0", "2", "0", "2.5", "1"}, 0},
        {"cantilever kind 1.3 with G", 51, {"2", "1.3", "5", "0", "0", "0", "1", "0", "1", "1"}, 52},
        {"cantilever kind 2.5 with Q", 51, {"2", "2.5", "0", "2", "0", "0", "0", "0", "1", "1"}, 52},
        {"cantilever kind 1.3 without loads", 51, {"2", "1.3", "0", "0", "0", "0", "1", "0", "1", "1"}, 0},
        {"cantilever kind 2.5, loads with factor 0", 51, {"2", "2.5", "5", "2", "0", "0", "0", "0", "1", "0"}, 0},
        {"cantilever action 1.5 with Q", 51, {"2", "1", "5", "2", "0", "0", "1", "0", "1.5", "1"}, 59},
        {"cantilever action 1.5 with G only", 51, {"2", "1", "5", "0", "0", "0", "1", "0", "1.5", "1"}, 0},
        {"span action 7 with G only", 11, {"1", "1", "10", "0", "0", "0", "2", "0", "7", "1"}, 0},
        {"span action -1 with G only", 11, {"1", "1", "10", "0", "4", "0", "2", "0", "-1", "1"}, 0},
        {"span kind 9 without loads", 11, {"1", "9", "0", "0", "0", "0", "0", "0", "1", "1"}, 0},
        {"span kind -1, loads with factor 0", 11, {"1", "-1", "10", "5", "0", "0", "0", "0", "1", "0"}, 0},
        {"span kind 9 with G", 11, {"1", "9", "10", "0", "0", "0", "0", "0", "1", "1"}, 12},
        {"cantilever action 5 with G only", 51, {"2", "1", "5", "0", "0", "0", "1", "0", "5", "1"}, 0},
        {"cantilever side 3 with G only", 51, {"3", "1", "5", "0", "0", "0", "1", "0", "1", "1"}, 0},
        {"cantilever side 3 with Q: Q and G right", 51, {"3", "1", "0", "2", "0", "0", "1", "0", "1", "1"}, 0},
        {"cantilever side -1 with Q: Q and G right", 51, {"-1", "1", "5", "2", "0", "0", "1", "0", "1", "1"}, 0},
        {"cantilever side beyond an int with Q", 51, {"2147483648", "1", "0", "2", "0", "0", "1", "0", "1", "1"}, 51},
        {"cantilever side -1 with G only", 51, {"-1", "1", "5", "0", "0", "0", "1", "0", "1", "1"}, 0},
        {"cantilever side -2147483648 with G only", 51, {"-2147483648", "1", "5", "0", "0", "0", "1", "0", "1", "1"}, 0},
        {"cantilever side below an int with G only", 51, {"-2147483649", "1", "5", "0", "0", "0", "1", "0", "1", "1"}, 51},
        {"cantilever side 7, kind 8, action 9, loads with factor 0", 51,
         {"7", "8", "5", "2", "0", "0", "1", "0", "9", "0"}, 0},
        // The programs take side, kind and action as an int.
        {"span kind -2147483648 without loads", 11, {"1", "-2147483648", "0", "0", "0", "0", "0", "0", "1", "1"}, 0},
        {"span kind beyond an int without loads", 11, {"1", "1E+300", "0", "0", "0", "0", "0", "0", "1", "1"}, 12},
        {"cantilever side 2147483647 with G only", 51, {"2147483647", "1", "5", "0", "0", "0", "1", "0", "1", "1"}, 0},
        {"cantilever side beyond an int with G only", 51, {"2147483648", "1", "5", "0", "0", "0", "1", "0", "1", "1"}, 51},
        {"cantilever side, kind and action beyond an int, factor 0", 51,
         {"-1E+300", "1E+300", "5", "2", "0", "0", "1", "0", "1E+300", "0"}, 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QByteArray> lines = good;
        for (int k = 0; k < 10; ++k)
            lines[c.firstLine - 1 + k] = c.row[k] + '\r';
        Model m;
        QString problem;
        const ReadOutcome r = readDataBytes(lines.join('\n'), m, nullptr, &problem);
        if (c.refusedLine) {
            EXPECT_EQ(r, ReadOutcome::Damaged);
            EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.refusedLine))) << problem.toStdString();
            continue;
        }
        ASSERT_EQ(r, ReadOutcome::Loaded) << problem.toStdString();
        const auto& t = c.firstLine == 11 ? m.LoadTable : m.CantileverLoadTable;
        EXPECT_EQ(t(1, 2), c.row[1].toDouble());
        EXPECT_EQ(t(1, 9), c.row[8].toDouble());
        EXPECT_EQ(dataFileBytes(m), lines.join('\n'));
    }
}

// With both cantilevers the side list shows every side from 0.5 to 1.5 as
// "links", while the load cases put any side but 1 on the right cantilever:
// a loaded row there is refused. With one cantilever the list shows its
// only entry, and the transfer moves a row of any side but 1 to the left
// cantilever when the right one is gone, so the row reads.
TEST(DataFile, ACantileverSideShownLeftButComputedRightIsRefused)
{
    const QList<QByteArray> good = fixture("two_spans.svt").split('\n');
    // Line 2 the end conditions (right, left), lines 5 and 6 the cantilever
    // lengths (left, right); cantilever row 1 on lines 51 to 60: side, kind,
    // G left, Q left, G right, Q right, x, length, action, factor.
    const QByteArray both = "2,2", rightOnly = "2,0", leftOnly = "0,2";
    const struct {
        const char* what;
        QByteArray ends;
        const char *left, *right;
        QList<QByteArray> row;
        bool refused;
    } cases[] = {
        {"both, side 1.5 with G", both, "2", "1.5", {"1.5", "1", "5", "0", "0", "0", "1", "0", "1", "1"}, true},
        {"both, side 0.5 with G", both, "2", "1.5", {"0.5", "1", "5", "0", "0", "0", "1", "0", "1", "1"}, true},
        {"both, side 1.3 with Q", both, "2", "1.5", {"1.3", "1", "0", "2", "0", "0", "1", "0", "1", "1"}, true},
        {"both, side 1.2 with G right", both, "2", "1.5", {"1.2", "4", "0", "0", "3", "0", "0", "0", "1", "1"}, true},
        {"both, side 0.4 with G: shown none", both, "2", "1.5", {"0.4", "1", "5", "0", "0", "0", "1", "0", "1", "1"}, false},
        {"both, side 1.6 with G: shown right", both, "2", "1.5", {"1.6", "1", "5", "0", "0", "0", "1", "0", "1", "1"}, false},
        {"both, side 1 with G", both, "2", "1.5", {"1", "1", "5", "0", "0", "0", "1", "0", "1", "1"}, false},
        {"both, side 1.5 carrying nothing", both, "2", "1.5", {"1.5", "1", "0", "0", "0", "0", "1", "0", "1", "1"}, false},
        {"both, side 1.5, factor 0", both, "2", "1.5", {"1.5", "1", "5", "2", "0", "0", "1", "0", "1", "0"}, false},
        {"right only, side 1.5 with G", rightOnly, "0", "1.5", {"1.5", "1", "5", "0", "0", "0", "1", "0", "1", "1"}, false},
        {"left only, side 1.5 with G", leftOnly, "2", "0", {"1.5", "1", "5", "0", "0", "0", "1", "0", "1", "1"}, false},
        {"left length at a hinged end, side 1.5 with G", rightOnly, "2", "1.5",
         {"1.5", "1", "5", "0", "0", "0", "1", "0", "1", "1"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QByteArray> lines = good;
        lines[1] = c.ends + '\r';
        lines[4] = QByteArray(c.left) + '\r';
        lines[5] = QByteArray(c.right) + '\r';
        for (int k = 0; k < 10; ++k)
            lines[50 + k] = c.row[k] + '\r';
        Model m;
        QString problem;
        const ReadOutcome r = readDataBytes(lines.join('\n'), m, nullptr, &problem);
        if (c.refused) {
            EXPECT_EQ(r, ReadOutcome::Damaged);
            EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile 51: "))) << problem.toStdString();
            continue;
        }
        ASSERT_EQ(r, ReadOutcome::Loaded) << problem.toStdString();
        EXPECT_EQ(m.CantileverLoadTable(1, 1), c.row[0].toDouble());
        EXPECT_EQ(dataFileBytes(m), lines.join('\n'));
    }
}

// A file may hold any value of a field's kind: values beyond the main
// window's boxes and the tables' columns, codes the later steps give a
// meaning and check boxes of any number open as they stand, and the next
// save writes the file as it was.
TEST(DataFile, ValuesBeyondTheInputBoxesOpenAndSaveBack)
{
    const QList<QByteArray> good = linesOf(fixture("two_spans.svt"));
    struct Case {
        const char* what;
        int line; // from 1
        const char* text;
        double (*value)(const Model&);
        double want;
    };
    const Case cases[] = {
        {"span number 11", 3, "11,4.5,1", [](const Model& m) { return m.SpanData(1, 0); }, 11},
        {"span length 0.09", 3, "1,0.09,1", [](const Model& m) { return m.SpanData(1, 1); }, 0.09},
        {"span length 400", 3, "1,400,1", [](const Model& m) { return m.SpanData(1, 1); }, 400},
        {"left cantilever -1.5", 5, "-1.5", [](const Model& m) { return m.LeftCantileverLength; }, -1.5},
        {"right cantilever 0.05", 6, "0.05", [](const Model& m) { return m.RightCantileverLength; }, 0.05},
        {"right cantilever 150", 6, "150", [](const Model& m) { return m.RightCantileverLength; }, 150},
        {"g 20000", 9, "20000", [](const Model& m) { return m.BeamLoadG; }, 20000},
        {"q -1500", 10, "-1500,2", [](const Model& m) { return m.BeamLoadQ; }, -1500},
        {"load on span 3", 11, "3", [](const Model& m) { return m.LoadTable(1, 1); }, 3},
        {"G left 5000.5", 13, "5000.5", [](const Model& m) { return m.LoadTable(1, 3); }, 5000.5},
        {"Q left -5001", 14, "-5001", [](const Model& m) { return m.LoadTable(1, 4); }, -5001},
        {"Q right 6000", 16, "6000", [](const Model& m) { return m.LoadTable(1, 6); }, 6000},
        {"x -2", 17, "-2", [](const Model& m) { return m.LoadTable(1, 7); }, -2},
        {"x 301", 17, "301", [](const Model& m) { return m.LoadTable(1, 7); }, 301},
        {"load length 301", 18, "301", [](const Model& m) { return m.LoadTable(1, 8); }, 301},
        {"factor 5001", 20, "5001", [](const Model& m) { return m.LoadTable(1, 10); }, 5001},
        {"cantilever G 5001", 53, "5001", [](const Model& m) { return m.CantileverLoadTable(1, 3); }, 5001},
        {"fy,k 12000", 72, "3,\"\",12000,20000", [](const Model& m) { return m.YieldStrength; }, 12000},
        {"fy,k 0.05", 72, "3,\"\",0.05,20000", [](const Model& m) { return m.YieldStrength; }, 0.05},
        {"E 1500000", 72, "3,\"\",240,1500000", [](const Model& m) { return m.OtherMaterialModulus; }, 1500000},
        {"picture height 300", 81, "\"\",300,0", [](const Model& m) { return m.PrintPictureHeight.num(); }, 300},
        // The printout fits a picture its page cannot hold.
        {"picture height -1", 81, "\"\",-1,0", [](const Model& m) { return m.PrintPictureHeight.num(); }, -1},
        {"picture width 171", 81, "\"\",0,171", [](const Model& m) { return m.PrintPictureWidth; }, 171},
        {"picture width -1", 81, "\"\",0,-1", [](const Model& m) { return m.PrintPictureWidth; }, -1},
        {"profile row -3", 83, "-3,1,0", [](const Model& m) { return double(m.SelectedProfileIndex); }, -3},
        {"turned 2", 83, "5,1,2", [](const Model& m) { return double(m.ProfileRotated); }, 2},
        {"method 3", 84, "3,1,0", [](const Model& m) { return double(m.StressMethod); }, 3},
        {"restraint spacing 150", 84, "1,3,150", [](const Model& m) { return m.RestraintSpacing; }, 150},
        {"welded -2", 85, "-2,1,-1,1.1,#TRUE#,#TRUE#", [](const Model& m) { return double(m.WeldedProfile); }, -2},
        {"alpha pl 2", 85, "0,1,2,1.1,#TRUE#,#TRUE#", [](const Model& m) { return double(m.ApplyAlphaPlStar); }, 2},
        {"gamma M 0.05", 85, "0,1,-1,0.05,#TRUE#,#TRUE#", [](const Model& m) { return m.PartialFactorSteel; }, 0.05},
        {"gamma M 12", 85, "0,1,-1,12,#TRUE#,#TRUE#", [](const Model& m) { return m.PartialFactorSteel; }, 12},
        {"self weight 2", 86, "4,#TRUE#,2,0,1,0", [](const Model& m) { return double(m.SelfWeightOn); }, 2},
        {"per span 2", 86, "4,#TRUE#,-1,2,1,0", [](const Model& m) { return double(m.SnowWindPerSpan); }, 2},
        {"girders 0", 86, "4,#TRUE#,-1,0,0,0", [](const Model& m) { return double(m.GirderCount); }, 0},
        {"girders 25", 86, "4,#TRUE#,-1,0,25,0", [](const Model& m) { return double(m.GirderCount); }, 25},
        {"snow 2.3-fold 2", 86, "4,#TRUE#,-1,0,1,2", [](const Model& m) { return double(m.SnowExceptional23); }, 2},
        {"corrosion note 2", 387, "1,2", [](const Model& m) { return double(m.CorrosionProtectionNote); }, 2},
        {"snow only accidental 2", 392, "2", [](const Model& m) { return double(m.SnowExceptionalOnly); }, 2},
    };
    for (const Case& c : cases) {
        QList<QByteArray> lines = good;
        lines[c.line - 1] = QByteArray(c.text) + '\r';
        const QByteArray bytes = joined(lines);
        Model m;
        QString problem;
        ASSERT_EQ(readDataBytes(bytes, m, nullptr, &problem), ReadOutcome::Loaded)
            << c.what << ": " << problem.toStdString();
        EXPECT_EQ(c.value(m), c.want) << c.what;
        EXPECT_EQ(dataFileBytes(m), bytes) << c.what;
    }
}
