#include "programs/rcbeam/model/data_file.h"

#include "programs/rcbeam/analysis/analysis_run.h"
#include "programs/rcbeam/analysis/beam_analysis.h"
#include "programs/rcbeam/analysis/section_values.h"

#include "common/testing/damaged_copies.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

using namespace rcbeam;

namespace {

QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(BRAMIL_TEST_DATA_DIR "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first lines of a file (CR LF lines).
QByteArray firstLines(const QByteArray& bytes, qsizetype dropAtEnd)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // after the final line end
    lines.resize(lines.size() - dropAtEnd);
    return lines.join('\n') + '\n';
}

} // namespace

TEST(RcbeamModel, NewFileHasTheDocumentedDefaults)
{
    const Model m;
    EXPECT_EQ(m.SpanCount, 1);
    EXPECT_EQ(m.SpanData(1, 1), 5);
    EXPECT_EQ(m.SpanData(1, 2), 1);
    EXPECT_EQ(m.SpanSections(1, 1), 30);
    EXPECT_EQ(m.SpanSections(1, 2), 70);
    EXPECT_EQ(m.SpanSections(1, 3), 0); // the table row shows 30 / 70
    EXPECT_EQ(concreteClassName(m.ConcreteClass), QStringLiteral("C20/25"));
    EXPECT_EQ(m.AxisDistanceD1, 5);
    EXPECT_EQ(m.AxisDistanceD2, 5);
    EXPECT_EQ(m.ConcreteCoverTop, 3.5);
    EXPECT_EQ(m.FaceMoments, -1);
    EXPECT_EQ(m.MomentRounding, 0);
    EXPECT_TRUE(m.MinimumReinforcement);
    EXPECT_FALSE(m.FixedStrutAngle);
    EXPECT_EQ(m.StrutAngle, 45);
    EXPECT_EQ(m.NoPsi0, -1);
    EXPECT_EQ(m.CrackClass, 2);
    EXPECT_EQ(m.CheckFlangeShear, -1);
    EXPECT_EQ(m.FlangeShearSectionCount, 4);
    EXPECT_EQ(m.CheckJoint, 0);
    EXPECT_EQ(m.JointWidth, 20);
    EXPECT_EQ(m.JointReinforcementAngle, 90);
    EXPECT_EQ(m.JointSteelYieldStrength, 500);
    EXPECT_EQ(m.JointRoughness, 3);
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(m.SupportKinds(i), 1) << i;
        EXPECT_EQ(m.SupportWidths(i), 24) << i;
    }
    EXPECT_EQ(m.LoadCount, 0);
    EXPECT_EQ(m.ChosenLinkSpacings(3, 2, 9), 5);
    EXPECT_EQ(m.ChosenSpanBarCounts(1, 1, 1), 0);
}

TEST(RcbeamModel, CatalogueNamesFollowTheDuctilityAndKeepTheAreas)
{
    Model m;
    struct Entry { int i; const char* a; const char* b; double area; };
    const Entry entries[] = {{1, "Ø6", "Ø6", 0.283}, {9, "Ø28", "Ø28", 6.16}, {10, "Q188A", "Q188B", 1.88},
                             {19, "R513A", "R513B", 5.13}, {22, "Q636A", "Q636B", 6.36}, {24, "R524A", "R524B", 5.24}};
    for (const Entry& e : entries) {
        EXPECT_EQ(m.ReinforcementNames(e.i), QString::fromUtf8(e.a));
        EXPECT_DOUBLE_EQ(m.ReinforcementAreas(e.i), e.area);
    }
    // Only 1 names the meshes A; any other value a file holds names them B.
    for (int ductility : {2, 0, 3, -1}) {
        m.MeshDuctility = ductility;
        nameReinforcement(m);
        for (const Entry& e : entries) {
            EXPECT_EQ(m.ReinforcementNames(e.i), QString::fromUtf8(e.b)) << ductility;
            EXPECT_DOUBLE_EQ(m.ReinforcementAreas(e.i), e.area);
        }
    }
    m.MeshDuctility = 1;
    nameReinforcement(m);
    EXPECT_EQ(m.ReinforcementNames(10), QStringLiteral("Q188A"));
}

TEST(RcbeamDataFile, ExtensionRule)
{
    struct Case { const char* name; bool accepted; const char* written; };
    const Case cases[] = {{"/p/a.cc2", true, "/p/a.cc2"}, {"/p/x.CC2", false, "/p/x.CC2.cc2"},
                          {"/p/a", false, "/p/a.cc2"}, {"cc", false, "cc.cc2"}, {"acc2", true, "acc2"},
                          // Any name gets the extension: no name, blanks, a folder.
                          {"", false, ".cc2"}, {"   ", false, "   .cc2"}, {"/p/", false, "/p/.cc2"}};
    for (const Case& c : cases) {
        EXPECT_EQ(hasDataFileExtension(QString::fromLatin1(c.name)), c.accepted) << c.name;
        EXPECT_EQ(withDataFileExtension(QString::fromLatin1(c.name)), QString::fromLatin1(c.written)) << c.name;
    }
}

TEST(RcbeamDataFile, HandWrittenFileReadsIntoItsValuesAndWritesBackTheSameBytes)
{
    const QByteArray bytes = fixture("two_spans.cc2");
    ASSERT_FALSE(bytes.isEmpty());
    Model m;
    ASSERT_EQ(readDataBytes(bytes, m), ReadOutcome::Loaded);
    EXPECT_EQ(m.SpanCount, 2);
    EXPECT_EQ(m.LeftEndCondition, 2);
    EXPECT_EQ(m.RightEndCondition, 0);
    EXPECT_EQ(m.SpanData(2, 1), 6);
    EXPECT_EQ(m.SpanData(2, 2), 1.25);
    EXPECT_EQ(m.SpanSections(1, 2), 60);
    EXPECT_EQ(m.SpanSections(1, 3), 80); // flanges come from record 38
    EXPECT_EQ(m.SpanSections(1, 4), 15);
    EXPECT_EQ(m.LeftCantileverLength, 1.5);
    EXPECT_EQ(m.BeamLoadG, 2.5);
    EXPECT_EQ(m.BeamLoadQ, 3);
    EXPECT_EQ(m.BeamLoadQActionType, 6);
    ASSERT_EQ(m.LoadCount, 1);
    EXPECT_EQ(m.LoadTable(1, 1), 2);
    EXPECT_EQ(m.LoadTable(1, 2), 5);
    EXPECT_EQ(m.LoadTable(1, 5), 12);
    EXPECT_EQ(m.LoadTable(1, 8), 3);
    ASSERT_EQ(m.CantileverLoadCount, 1);
    EXPECT_EQ(m.CantileverLoadTable(1, 3), 7);
    EXPECT_EQ(m.CantileverLoadTable(1, 9), 8);
    EXPECT_EQ(m.suite.project.ProjectName.str(), QStringLiteral("Haus Berg"));
    EXPECT_EQ(m.suite.project.PositionNumber.str(), QStringLiteral("12a"));
    EXPECT_EQ(m.suite.project.PositionText, QStringLiteral("Unterzug"));
    EXPECT_EQ(m.ConcreteClass, 4);
    EXPECT_EQ(m.AxisDistanceD1, 4.5);
    EXPECT_EQ(m.AxisDistanceD2, 5.5);
    EXPECT_EQ(m.StaggerSpanReinforcement, -1);
    EXPECT_EQ(m.SupportKinds(2), 2);
    EXPECT_EQ(m.SupportWidths(2), 30);
    EXPECT_EQ(m.SupportWidths(4), 0); // beyond the supports the reader renews the storage
    EXPECT_TRUE(m.MinimumReinforcement);
    EXPECT_EQ(m.SelfWeightOn, -1);
    EXPECT_EQ(m.InputRemarkLines(2), QStringLiteral("Zeile zwei"));
    EXPECT_EQ(m.CrackClass, 1);
    EXPECT_EQ(m.NoPsi0, 0);
    EXPECT_EQ(m.SnowWindPerSpan, -1);
    EXPECT_EQ(m.LoadRemarks(1, 1), QStringLiteral("g-Last"));
    EXPECT_EQ(m.LoadRemarks(2, 1), QStringLiteral("Wand"));
    EXPECT_EQ(m.LoadRemarks(3, 1), QStringLiteral("Brüstung"));
    EXPECT_EQ(m.MeshDuctility, 2);
    EXPECT_EQ(m.ReinforcementNames(10), QStringLiteral("Q188B"));
    EXPECT_EQ(m.remarks.RemarkLineCount, 1);
    EXPECT_EQ(m.remarks.RemarkLines(1), QStringLiteral("Zusatz"));
    EXPECT_EQ(m.DryDensity, 1800);
    EXPECT_EQ(m.ConcreteCoverBottom, 4);
    EXPECT_EQ(m.CheckJoint, -1);
    EXPECT_EQ(m.JointWidth, 25);
    EXPECT_EQ(m.JointRoughness, 2);
    EXPECT_EQ(m.FlangeShearSectionCount, 6);
    EXPECT_EQ(m.LeftUpperColumnWidth, 30);
    EXPECT_EQ(m.LeftLowerColumnWidth, 35);
    EXPECT_EQ(m.LeftUpperColumnDepth, 40);
    EXPECT_EQ(m.LeftUpperColumnHeight, 3.5);
    EXPECT_EQ(m.LeftColumnArrangement, 2);
    EXPECT_EQ(m.LeftColumnFarEnds, 2);

    EXPECT_EQ(dataFileBytes(m), bytes);
}

TEST(RcbeamDataFile, NewFileRoundTripsByteForByte)
{
    Model m;
    m.suite.project.PositionNumber = Cell(QStringLiteral("1"));
    const QByteArray first = dataFileBytes(m);
    EXPECT_TRUE(first.contains("\r\n#TRUE#,#FALSE#\r\n"));
    EXPECT_TRUE(first.contains(",\"1\","));
    Model again;
    ASSERT_EQ(readDataBytes(first, again), ReadOutcome::Loaded);
    EXPECT_EQ(dataFileBytes(again), first);
}

TEST(RcbeamDataFile, ShortFileGivesNewFileValuesForWhatItLacks)
{
    // The open position carries other values; none of them may survive.
    Model m;
    m.JointWidth = 77;
    m.CheckFlangeShear = 0;
    m.DryDensity = 1500;
    ASSERT_EQ(readDataBytes(firstLines(fixture("two_spans.cc2"), 10), m), ReadOutcome::Loaded);
    EXPECT_EQ(m.SpanCount, 2);               // read
    EXPECT_EQ(m.LoadRemarks(3, 1), QStringLiteral("Brüstung"));
    EXPECT_EQ(m.JointWidth, 20);             // new-file value
    EXPECT_EQ(m.CheckFlangeShear, -1);
    EXPECT_EQ(m.DryDensity, 2200);
    EXPECT_EQ(m.MeshDuctility, 1);
    EXPECT_EQ(m.remarks.RemarkLineCount, 0);
    // The notice names what took the new-file values.
    common::FilledValues defaulted;
    Model n;
    ASSERT_EQ(readDataBytes(firstLines(fixture("two_spans.cc2"), 10), n, &defaulted), ReadOutcome::Loaded);
    ASSERT_FALSE(defaulted.unread.isEmpty());
    EXPECT_EQ(defaulted.unread.last(),
              QStringLiteral("Schnee als außergewöhnliche Einwirkung, Stützen, Einspanngrade"));
    EXPECT_TRUE(defaulted.replaced.isEmpty()); // the groups of the zeros were not read
    ASSERT_EQ(readDataBytes(fixture("two_spans.cc2"), n, &defaulted), ReadOutcome::Loaded);
    EXPECT_TRUE(defaulted.isEmpty());
}

TEST(RcbeamDataFile, CutOrUnconvertibleFilesAreRefusedAndTheOpenPositionStays)
{
    const QByteArray good = fixture("two_spans.cc2");
    QList<QByteArray> lines = good.split('\n');
    auto withLine = [&](int line, const char* value) {
        QList<QByteArray> l = lines;
        l[line] = value;
        return l.join('\n');
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"blank lines only", "\r\n\r\n"},
        {"spans only", firstLines(good, 978 - 6)},
        {"before the project record", good.left(good.indexOf("\"Haus Berg"))},
        {"letters for a span length", withLine(2, "1,4.5x,1\r")},
        {"letters for g", withLine(10, "zwei\r")},
        {"letters for a load value", withLine(13, "fünf\r")},
    };
    for (const auto& c : cases) {
        Model m;
        m.SpanData(1, 1) = 7.5;
        m.BeamLoadG = 4;
        EXPECT_EQ(readDataBytes(c.bytes, m), ReadOutcome::Damaged) << c.what;
        EXPECT_EQ(m.SpanCount, 1) << c.what;
        EXPECT_EQ(m.SpanData(1, 1), 7.5) << c.what;
        EXPECT_EQ(m.BeamLoadG, 4) << c.what;
    }
}

// A 0 an older file holds becomes the working value, and the notice names
// each value so filled as a 0 replaced.
TEST(RcbeamDataFile, StoredZerosBecomeTheWorkingValuesWithANotice)
{
    struct Case {
        void (*zero)(Model&);
        bool (*filled)(const Model&);
        const char* named;
    } cases[] = {
        {[](Model& m) { m.JointWidth = 0; }, [](const Model& m) { return m.JointWidth == 10; }, "Fugenbreite = 10"},
        {[](Model& m) { m.ConcreteCoverTop = 0; }, [](const Model& m) { return m.ConcreteCoverTop == 3.5; },
         "Betondeckung oben = 3,5"},
        {[](Model& m) { m.RightLowerColumnHeight = 0; },
         [](const Model& m) { return m.RightLowerColumnHeight == 3.0f; }, "Höhe der Stütze rechts unten = 3"},
        {[](Model& m) { m.LeftColumnArrangement = 0; }, [](const Model& m) { return m.LeftColumnArrangement == 1; },
         "Anordnung der Stützen links = 1"},
        {[](Model& m) { m.DryDensity = 0; }, [](const Model& m) { return m.DryDensity == 2200; },
         "Trockenrohdichte = 2200"},
        {[](Model& m) { m.LeftUpperColumnWidth = 0; }, [](const Model& m) { return m.LeftUpperColumnWidth == 30; },
         "Breite der Stütze links oben = 30"},
        {[](Model& m) { m.KeptOneRight = 0; }, [](const Model& m) { return m.KeptOneRight == 1; },
         "Kennwert vor der Lagerung der Stützenenden rechts = 1"},
    };
    for (const Case& c : cases) {
        Model m;
        c.zero(m);
        Model read;
        common::FilledValues defaulted;
        ASSERT_EQ(readDataBytes(dataFileBytes(m), read, &defaulted), ReadOutcome::Loaded) << c.named;
        EXPECT_TRUE(c.filled(read)) << c.named;
        EXPECT_EQ(defaulted, (common::FilledValues{{}, {QString::fromUtf8(c.named)}})) << c.named;
    }
    // An empty field reads as 0; a file without zeros names nothing.
    QList<QByteArray> lines = fixture("two_spans.cc2").split('\n');
    ASSERT_TRUE(lines[975].startsWith("30,35,"));
    lines[975] = "," + lines[975].mid(3);
    Model read;
    common::FilledValues defaulted;
    ASSERT_EQ(readDataBytes(lines.join('\n'), read, &defaulted), ReadOutcome::Loaded);
    EXPECT_EQ(defaulted, (common::FilledValues{{}, {QStringLiteral("Breite der Stütze links oben = 30")}}));
    ASSERT_EQ(readDataBytes(fixture("two_spans.cc2"), read, &defaulted), ReadOutcome::Loaded);
    EXPECT_TRUE(defaulted.isEmpty());
}

// A count of spans or load rows with a fraction: the rows that follow are
// read up to it and the table takes it rounded half to even, so 2.4 and 2.5
// spans read two spans and three supports. Where the rounding of the span
// count goes up (1.6) the table's last span would stay without a length or
// section, and the file is refused. The cantilever rows and the other
// whole-number fields take a fraction rounded half to even.
TEST(RcbeamDataFile, ACountWithAFractionReadsItsRowsOrIsRefused)
{
    const QList<QByteArray> good = fixture("two_spans.cc2").split('\n');
    const QString empty = QStringLiteral("Zeile %1: „%2“ – Mit dieser Anzahl bliebe die letzte Zeile der Tabelle leer.");
    const struct {
        int line; // from 1
        QByteArray text;
        bool refused;
    } cases[] = {
        {1, "2.4", false}, {1, "2.5", false}, {9, "1.4", false}, {10, "0.6", false}, {10, "1.4", false},
        {1, "1.6", true},
    };
    Model whole;
    ASSERT_EQ(readDataBytes(good.join('\n'), whole), ReadOutcome::Loaded);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.constData());
        QList<QByteArray> lines = good;
        lines[c.line - 1] = c.text + '\r';
        Model m;
        QString problem;
        const ReadOutcome r = readDataBytes(lines.join('\n'), m, nullptr, &problem);
        if (c.refused) {
            EXPECT_EQ(r, ReadOutcome::Damaged);
            EXPECT_EQ(problem, empty.arg(c.line).arg(QString::fromLatin1(c.text)));
            continue;
        }
        ASSERT_EQ(r, ReadOutcome::Loaded) << problem.toStdString();
        EXPECT_EQ(m.SpanCount, 2);
        EXPECT_EQ(m.LoadCount, 1);
        EXPECT_EQ(m.CantileverLoadCount, 1);
        // Written back with the whole count.
        EXPECT_EQ(dataFileBytes(m), good.join('\n'));
    }
    // Codes and flags: 2.5 is 2, 1.5 is 2, -0.5 is 0.
    const struct {
        int line, field; // from 1, from 0
        const char* text;
        std::int16_t Model::*target;
        int taken;
    } fields[] = {
        {2, 0, "0.5", &Model::RightEndCondition, 0},  {2, 1, "1.5", &Model::LeftEndCondition, 2},
        {12, 1, "2.5", &Model::BeamLoadQActionType, 2}, {34, 3, "3.5", &Model::ConcreteClass, 4},
        {586, 0, "1.5", &Model::CrackClass, 2},       {969, 0, "1.5", &Model::MeshDuctility, 2},
        {973, 3, "2.5", &Model::JointRoughness, 2},    {974, 1, "6.5", &Model::FlangeShearSectionCount, 6},
        {978, 6, "50.5", &Model::RightRestraintPercent, 50},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.line);
        QList<QByteArray> lines = good;
        QList<QByteArray> parts = lines[f.line - 1].trimmed().split(',');
        parts[f.field] = f.text;
        lines[f.line - 1] = parts.join(',') + '\r';
        Model m;
        QString problem;
        ASSERT_EQ(readDataBytes(lines.join('\n'), m, nullptr, &problem), ReadOutcome::Loaded) << problem.toStdString();
        EXPECT_EQ(m.*f.target, f.taken);
    }
}

// A load count whose rounding goes up: the file holds the rows up to the
// count (1.5 and 0.6 one fewer than the table takes), and the table's last
// row stays all 0, a row that carries no load. It is written back with the
// whole count and ten zeros, and that file reads again as the same position.
// A row that carries nothing (its four values or its factor 0) may name any
// span and action, and is written back as it stands; a row with a load on
// span 0 is refused.
TEST(RcbeamDataFile, ALoadCountThatRoundsUpKeepsARowOfZeros)
{
    const QList<QByteArray> good = fixture("two_spans.cc2").split('\n');
    const struct {
        QByteArray text;
        int rowsInFile; // of the fixture's one
        int loads;      // as read
    } cases[] = {{"1.5", 1, 2}, {"0.6", 0, 1}, {"0.5", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.constData());
        QList<QByteArray> lines = good;
        lines[8] = c.text + '\r';
        lines.remove(12 + 10 * c.rowsInFile, 10 * (1 - c.rowsInFile));
        Model m;
        QString problem;
        ASSERT_EQ(readDataBytes(lines.join('\n'), m, nullptr, &problem), ReadOutcome::Loaded) << problem.toStdString();
        ASSERT_EQ(m.LoadCount, c.loads);
        // Row 1 of the fixture: span 2, kind 5, G 10 and 12.
        if (c.loads >= 1) {
            EXPECT_EQ(m.LoadTable(1, 3), c.rowsInFile >= 1 ? 10 : 0);
        }
        for (int k = 1; k <= 10 && c.rowsInFile < c.loads; ++k)
            EXPECT_EQ(m.LoadTable(c.loads, k), 0) << k;
        EXPECT_EQ(m.CantileverLoadCount, 1);
        QList<QByteArray> written = lines;
        written[8] = QByteArray::number(c.loads) + '\r';
        for (int i = c.rowsInFile; i < c.loads; ++i)
            for (int k = 0; k < 10; ++k)
                written.insert(12 + 10 * c.rowsInFile, "0\r");
        const QByteArray saved = dataFileBytes(m);
        EXPECT_EQ(saved, written.join('\n'));
        Model again;
        ASSERT_EQ(readDataBytes(saved, again, nullptr, &problem), ReadOutcome::Loaded) << problem.toStdString();
        EXPECT_EQ(dataFileBytes(again), saved);
    }
    const struct {
        const char* what;
        QList<QByteArray> row; // span, kind, G, Q left, G, Q right, x, c, action, factor
        const char* problem; // the refusal, or none where the row is taken
    } rows[] = {
        {"all zeros", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, nullptr},
        {"kind and place kept", {"0", "5", "0", "0", "0", "0", "1", "3", "1", "1"}, nullptr},
        {"zeros on span -1, action 1.5", {"-1", "2", "0", "0", "0", "0", "0", "0", "1.5", "1"}, nullptr},
        {"zeros on span 0.5, action -3", {"0.5", "2", "0", "0", "0", "0", "0", "0", "-3", "1"}, nullptr},
        {"factor 0, G on span 0", {"0", "1", "7", "0", "0", "0", "1", "0", "1", "0"}, nullptr},
        {"factor 0, Q right on span -2, action 99", {"-2", "5", "0", "0", "0", "4", "1", "3", "99", "0"}, nullptr},
        {"zeros on the int's ends", {"-2147483648", "2", "0", "0", "0", "0", "0", "0", "2147483647", "1"}, nullptr},
        {"Q right on span 0", {"0", "5", "0", "0", "0", "4", "1", "3", "1", "1"},
         "Zeile 13: der Wert „0“ liegt außerhalb des zulässigen Bereichs von 1 bis 2147483647."},
        {"zeros on a span beyond an int", {"-1E+300", "2", "0", "0", "0", "0", "0", "0", "1", "1"},
         "Zeile 13: der Wert „-1E+300“ liegt außerhalb des zulässigen Bereichs von -2147483648 bis 2147483647."},
        {"zeros on an action beyond an int", {"0", "2", "0", "0", "0", "0", "0", "0", "2147483648", "1"},
         "Zeile 21: der Wert „2147483648“ liegt außerhalb des zulässigen Bereichs von -2147483648 bis 2147483647."},
    };
    for (const auto& c : rows) {
        SCOPED_TRACE(c.what);
        QList<QByteArray> lines = good;
        for (int k = 0; k < 10; ++k)
            lines[12 + k] = c.row[k] + '\r';
        Model m;
        QString problem;
        const ReadOutcome r = readDataBytes(lines.join('\n'), m, nullptr, &problem);
        if (c.problem) {
            EXPECT_EQ(r, ReadOutcome::Damaged);
            EXPECT_EQ(problem.toStdString(), c.problem);
            continue;
        }
        ASSERT_EQ(r, ReadOutcome::Loaded) << problem.toStdString();
        EXPECT_EQ(m.LoadTable(1, 1), c.row[0].toDouble());
        EXPECT_EQ(m.LoadTable(1, 9), c.row[8].toDouble());
        EXPECT_EQ(dataFileBytes(m), lines.join('\n'));
    }
}

TEST(RcbeamDataFile, DamagedCountsAreRefusedAndTheOpenPositionStays)
{
    const QByteArray good = fixture("two_spans.cc2");
    QList<QByteArray> lines = good.split('\n');
    // Line numbers (from 0) of the counts: spans, loads, cantilever loads.
    struct Case { int line; const char* value; };
    const Case cases[] = {{0, "11\r"}, {0, "-1\r"}, {0, "zwei\r"}, {8, "101\r"}, {8, "-3\r"}, {9, "101\r"}};
    for (const Case& c : cases) {
        QList<QByteArray> bad = lines;
        bad[c.line] = c.value;
        Model m;
        m.SpanData(1, 1) = 7.5;
        m.BeamLoadG = 4;
        EXPECT_EQ(readDataBytes(bad.join('\n'), m), ReadOutcome::Damaged) << c.line << " " << c.value;
        EXPECT_EQ(m.SpanCount, 1);
        EXPECT_EQ(m.SpanData(1, 1), 7.5);
        EXPECT_EQ(m.BeamLoadG, 4);
    }
}

namespace {

common::testing::ReadResult readCopy(const QByteArray& bytes)
{
    Model m;
    common::FilledValues defaulted;
    const bool taken = readDataBytes(bytes, m, &defaulted) == ReadOutcome::Loaded;
    return {taken, !defaulted.isEmpty(), dataFileBytes(m)};
}

// The always-1 number: line 34 (from 1), field 2 (from 0).
constexpr int kAlwaysOneLine = 34, kAlwaysOneField = 2;

QByteArray withLine(const QByteArray& bytes, int number, const QByteArray& text)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines[number - 1] = text + '\r';
    return lines.join('\n');
}

} // namespace

// Values no box allows, cuts after every line and field, and lines added
// in front or behind: each is refused, named, or kept as it stands. The
// file is long, so each kind of damage is a test of its own.
class RcbeamDamagedCopies : public ::testing::TestWithParam<common::testing::DamageKind> {};

// The third number of the section record is used nowhere and set to 1
// after reading, whatever it holds (its own test below).
static bool isTheAlwaysOneNumber(const common::testing::DamagedCopy& c)
{
    return c.line == kAlwaysOneLine && c.field == kAlwaysOneField && !c.movesFields;
}

TEST_P(RcbeamDamagedCopies, NoneIsTakenWithoutAWord)
{
    std::vector<common::testing::DamagedCopy> copies = GetParam().copies(fixture("two_spans.cc2"));
    std::erase_if(copies, isTheAlwaysOneNumber);
    // The fields written as #TRUE# or #FALSE# (line 39) are truth fields,
    // which take any number (TruthFieldsTakeAnyNumber): a number there is no
    // damage.
    std::erase_if(copies, [](const common::testing::DamagedCopy& c) {
        return c.kind.startsWith(QLatin1String("check box to "));
    });
    // The whole-number fields take a fraction rounded half to even: the span
    // count and the ends (lines 1, 2), the counts of load and cantilever rows
    // (9, 10), the action of q (12), the section's codes and flags (34), the
    // support kinds (36 to 38), the self-weight flags (40), the choice flag
    // and the bar counts, mesh flags, link flags and legs of the chosen
    // reinforcement (52 to 440), the crack class (586), the psi flag (613),
    // the web-only and snow flags (617, 618), the mesh flags of entries 20 to
    // 24 and the ductility (919 to 969), the count of remark lines (970, the
    // lines that follow read by the rounded count), the joint's and the
    // flange's codes (973, 974), the snow flag (975), the right column
    // arrangement (977) and the right far ends, the precast flag and the
    // right restraint (978).
    std::vector<common::testing::KnownDamage> rounded;
    const std::pair<int, int> wholeNumberLines[] = {{1, 2},     {9, 10},    {12, 12},   {34, 34},   {36, 38},
                                                    {40, 40},   {52, 440},  {586, 586}, {613, 613}, {617, 618},
                                                    {919, 970}, {973, 975}, {977, 978}};
    for (const auto& [first, last] : wholeNumberLines)
        for (int line = first; line <= last; ++line)
            rounded.push_back({"fraction in a whole number", line});
    common::testing::expectNoDamageTakenSilently(copies, readCopy, rounded);
}

INSTANTIATE_TEST_SUITE_P(EachKind, RcbeamDamagedCopies, ::testing::ValuesIn(common::testing::damageKinds()),
                         common::testing::damageKindName);

namespace {

// The fixture with field f (from 0) of line i (from 1) set to value.
QByteArray withField(const QByteArray& bytes, int line, int field, const QByteArray& value)
{
    QList<QByteArray> l = bytes.split('\n');
    QList<QByteArray> f = common::testing::fieldsOf(l[line - 1]);
    f[field] = value;
    l[line - 1] = f.join(',') + '\r';
    return l.join('\n');
}

} // namespace

// A truth field takes any number, as a Boolean variable does: True where
// it is not 0, False for 0 and an empty field, besides #TRUE# and #FALSE#.
// It is written back as #TRUE# or #FALSE#. A word that is no number, a
// quoted text among them, refuses the file.
TEST(RcbeamDataFile, TruthFieldsTakeAnyNumber)
{
    const QList<QByteArray> good = fixture("two_spans.cc2").split('\n');
    const struct {
        int line; // from 1
        int field;
        bool Model::*value;
        const char* what;
    } fields[] = {
        {39, 0, &Model::MinimumReinforcement, "MinimumReinforcement"},
        {39, 1, &Model::FixedStrutAngle, "FixedStrutAngle"},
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

// Every number of the fixture replaced by values beyond the boxes, table
// columns and 16-bit fields: a number that fits its field and is none of
// those kept refused (a code, a count, a 0 or a negative the calculation
// cannot take) opens and saves back as it stood; every other is refused.
TEST(RcbeamDataFile, ValuesBeyondTheBoxesOpenAndSaveBackAsTheyStand)
{
    using namespace common::testing;
    const QByteArray good = fixture("two_spans.cc2");
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kAnyMin = -kMax;
    // Lines from 1 and fields from 0 of the fields taken as they stand,
    // with the values each takes.
    struct Free {
        int firstLine, lastLine, field;
        double min, max;
        const char* what;
        bool single = false; // held as a single: saved back as the single it reads as
        bool digits = false; // a whole-number column: saved as its digits, which read back as the value
    };
    const Free free[] = {
        {3, 3, 0, kAnyMin, kMax, "span number 1"},
        {5, 5, 0, kAnyMin, kMax, "span number 2"},
        {3, 3, 1, 1e-300, kMax, "span length 1"},
        {5, 5, 1, 1e-300, kMax, "span length 2"},
        {3, 3, 2, kAnyMin, kMax, "stiffness ratio 1"},
        {5, 5, 2, kAnyMin, kMax, "stiffness ratio 2"},
        {4, 4, 0, 1e-300, kMax, "b0 1"},
        {4, 4, 1, 1e-300, kMax, "h0 1"},
        {6, 6, 0, 1e-300, kMax, "b0 2"},
        {6, 6, 1, 1e-300, kMax, "h0 2"},
        {7, 8, 0, kAnyMin, kMax, "cantilever lengths"},
        {11, 11, 0, kAnyMin, kMax, "g"},
        {12, 12, 0, kAnyMin, kMax, "q"},
        {13, 13, 0, 1, 2147483647, "load span, taken back to the last span by the transfer"},
        {15, 18, 0, kAnyMin, kMax, "load values"},
        {19, 20, 0, 0, kMax, "load positions"},
        {21, 21, 0, -2147483648.0, 2147483647, "action of a load row with G only", false, true},
        {22, 22, 0, kAnyMin, kMax, "load factor"},
        {25, 28, 0, kAnyMin, kMax, "cantilever load values"},
        {29, 30, 0, 0, kMax, "cantilever load positions"},
        {32, 32, 0, kAnyMin, kMax, "cantilever load factor"},
        {34, 34, 7, kAnyMin, kMax, "d1"},
        {34, 34, 8, kAnyMin, kMax, "d2"},
        {34, 34, 9, kAnyMin, kMax, "design height"},
        {34, 34, 10, kAnyMin, kMax, "design width"},
        {35, 35, 0, kAnyMin, kMax, "cantilever b0 left"},
        {35, 35, 1, kAnyMin, kMax, "cantilever h0 left"},
        {35, 35, 2, kAnyMin, kMax, "cantilever b0 right"},
        {35, 35, 3, kAnyMin, kMax, "cantilever h0 right"},
        {40, 40, 0, kAnyMin, kMax, "strut angle, not fixed in this file"},
        {41, 43, 0, 0, kMax, "support widths"},
        {441, 584, 0, 0, kMax, "spacings of the chosen links and meshes"},
        {585, 585, 1, kAnyMin, kMax, "picture height"},
        {585, 585, 2, kAnyMin, kMax, "picture width"},
        {587, 612, 0, kAnyMin, kMax, "steel areas of the choice"},
        {614, 615, 0, 0, kMax, "bpo"},
        {614, 615, 1, 0, kMax, "hpo"},
        {616, 616, 0, kAnyMin, kMax, "cantilever bpo left"},
        {616, 616, 1, kAnyMin, kMax, "cantilever hpo left"},
        {616, 616, 2, kAnyMin, kMax, "cantilever bpo right"},
        {616, 616, 3, kAnyMin, kMax, "cantilever hpo right"},
        {972, 972, 0, 0, kMax, "dry density"},
        {972, 972, 1, kAnyMin, kMax, "strip load g"},
        {972, 972, 2, kAnyMin, kMax, "strip load q"},
        {972, 972, 3, kAnyMin, kMax, "cover top"},
        {972, 972, 4, kAnyMin, kMax, "cover bottom"},
        {973, 973, 1, 0, kMax, "joint width"},
        {973, 973, 4, 0, kMax, "joint steel yield strength"},
        {976, 976, 0, 0, kMax, "column widths"},
        {976, 976, 1, 0, kMax, "column widths"},
        {976, 976, 2, 0, kMax, "column widths"},
        {976, 976, 3, 0, kMax, "column widths"},
        {976, 976, 4, 0, kMax, "column depths"},
        {976, 976, 5, 0, kMax, "column depths"},
        {976, 976, 6, 0, kMax, "column depths"},
        {976, 976, 7, 0, kMax, "column depths"},
        {976, 976, 8, 0, kMax, "column heights"},
        {976, 976, 9, 0, kMax, "column heights"},
        {976, 976, 10, 0, kMax, "column heights"},
        {976, 976, 11, 0, std::numeric_limits<float>::max(), "column height", true},
        {977, 977, 0, kAnyMin, kMax, "left column arrangement"},
        {978, 978, 0, kAnyMin, kMax, "value kept at 1 beside the left far ends"},
        {978, 978, 1, kAnyMin, kMax, "left far ends"},
        {978, 978, 2, kAnyMin, kMax, "value kept at 1 beside the right far ends"},
        {978, 978, 5, kAnyMin, kMax, "left restraint percent"},
    };
    std::vector<DamagedCopy> refused;
    int kept = 0;
    // The values no box or 16-bit field takes, as the writer writes them.
    QList<QByteArray> values = outOfRangeValues();
    values.replace(values.indexOf("1e308"), "1E+308");
    for (DamagedCopy& c : withEachNumberReplaced(good, values)) {
        if (isTheAlwaysOneNumber(c))
            continue;
        const double v = c.value.toDouble();
        const Free* f = nullptr;
        for (const Free& e : free)
            if (c.line >= e.firstLine && c.line <= e.lastLine && c.field == e.field && v >= e.min && v <= e.max)
                f = &e;
        if (!f) {
            refused.push_back(std::move(c));
            continue;
        }
        ++kept;
        Model m;
        ASSERT_EQ(readDataBytes(c.bytes, m), ReadOutcome::Loaded) << c.what.toStdString();
        if (f->single) {
            EXPECT_EQ(m.RightLowerColumnHeight, float(v)) << c.what.toStdString();
        } else if (f->digits) {
            Model again;
            ASSERT_EQ(readDataBytes(dataFileBytes(m), again), ReadOutcome::Loaded) << c.what.toStdString();
            EXPECT_EQ(again.LoadTable(1, 9), v) << c.what.toStdString();
        } else
            EXPECT_TRUE(dataFileBytes(m) == c.bytes) << c.what.toStdString();
    }
    EXPECT_GT(kept, 500);
    expectEachRefused(refused, readCopy);
}

// Values beyond the boxes in the fields of codes and flags the program reads
// as yes / no or as one of two cases, and codes beyond the window's options
// and lists (the window keeps its choice, which the transfer takes): they
// open and save back as they stood.
TEST(RcbeamDataFile, CodesTheStepsTakeAsOneOfTheirCasesOpen)
{
    const QByteArray good = fixture("two_spans.cc2");
    const struct {
        int line, field;
        const char* value;
        const char* what;
    } cases[] = {
        {2, 0, "5", "right end condition beyond the options"},
        {2, 1, "-1", "left end condition before the options"},
        {12, 1, "14", "action type of q beyond the list"},
        {13, 0, "3", "a load on a span the beam lacks"},
        {13, 0, "2147483647", "a load on span 2147483647, written back as its digits"},
        {34, 0, "3", "section type 3"},
        {34, 3, "19", "concrete class beyond the list"},
        {36, 0, "3", "support kind 3, shown as 1"},
        {586, 0, "3", "crack class 3, taken as class F"},
        {974, 1, "21", "flange shear parts beyond 20"},
        {34, 4, "5", "moment rounding, a flag"},
        {34, 5, "-7", "face moments, a flag"},
        {34, 11, "3", "staggered span steel, a flag"},
        {40, 0, "10", "strut angle below 18.4 degrees"},
        {40, 0, "80", "strut angle beyond 60 degrees"},
        // The angle is not fixed here: no step takes it, the box shows 45.
        {40, 0, "0", "strut angle 0, not fixed"},
        {40, 0, "90", "strut angle 90, not fixed"},
        {40, 0, "-30", "negative strut angle, not fixed"},
        {40, 2, "2", "self weight, a flag"},
        {53, 0, "150", "a bar count beyond 100"},
        {387, 0, "12", "link legs beyond 10"},
        {441, 0, "80", "link spacing beyond 50 cm"},
        {969, 0, "3", "mesh ductility 3 names the meshes A"},
        {972, 0, "12000", "dry density beyond 10000"},
        {972, 1, "-20000", "strip load below -10000 kN/m"},
        {972, 3, "20", "cover beyond 15 cm"},
        {972, 4, "0.5", "cover below 1 cm"},
        {973, 1, "800", "joint width beyond 500 cm"},
        {973, 4, "1200", "yield strength beyond 999"},
        {974, 1, "1", "one flange shear part"},
        {976, 0, "2000", "column width beyond 1000 cm"},
        {976, 8, "150", "column height beyond 100 m"},
        {978, 1, "3", "far ends 3, fixed"},
        {977, 0, "4", "left column arrangement 4, both columns"},
        {977, 1, "-3", "right column arrangement -3, both columns"},
        {978, 5, "150", "restraint beyond 100 %, a clamp"},
        {978, 5, "-20", "restraint below 0 %, a hinge"},
        {978, 6, "250", "right restraint beyond 100 %"},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = withField(good, c.line, c.field, c.value);
        Model m;
        QString problem;
        ASSERT_EQ(readDataBytes(bytes, m, nullptr, &problem), ReadOutcome::Loaded)
            << c.what << ": " << problem.toStdString();
        EXPECT_TRUE(dataFileBytes(m) == bytes) << c.what;
    }
}

// The left end's column codes and the two values kept at 1 beside the far
// ends are numbers as the file holds them, a fraction too; the right end's
// codes are whole numbers and take a fraction rounded half to even. An
// arrangement other than 1 (below) and 2 (above) restrains the end by both
// columns, a far-end code other than 1 fixes the far ends. Fixture columns
// at the left end: below b 35, h 30, H 3 m; above b 30, h 40, H 3.5 m:
// I below = 35 * 30^3 / 12 = 78750 cm4, above = 30 * 40^3 / 12 = 160000 cm4.
TEST(RcbeamDataFile, ColumnCodesReadAsTheirKindsTakeThem)
{
    const QByteArray good = withField(fixture("two_spans.cc2"), 2, 1, "3"); // left end on columns
    const double below = 35.0 * 30 * 30 * 30 / 12, above = 30.0 * 40 * 40 * 40 / 12;
    const struct {
        const char* arrangements; // line 977
        const char* farEnds;      // line 978
        double left, right, leftFar, rightFar, keptLeft, keptRight;
        double length, inertia; // of the left substitute span [m], [cm4]
        int farEnd;             // 0 pinned, 1 fixed
        const char* savedArrangements;
        const char* savedFarEnds;
    } cases[] = {
        {"1,1", "1,1,1,1,0,0,0", 1, 1, 1, 1, 1, 1, 3.0, below, 0, "1,1", "1,1,1,1,0,0,0"},
        {"2,1", "1,2,1,1,0,0,0", 2, 1, 2, 1, 1, 1, 3.5, above, 1, "2,1", "1,2,1,1,0,0,0"},
        {"1.5,1", "1,1,1,1,0,0,0", 1.5, 1, 1, 1, 1, 1, 3.25, below + above, 0, "1.5,1", "1,1,1,1,0,0,0"},
        {"2.25,1", "1,1,1,1,0,0,0", 2.25, 1, 1, 1, 1, 1, 3.25, below + above, 0, "2.25,1", "1,1,1,1,0,0,0"},
        {"-2,1", "1,1,1,1,0,0,0", -2, 1, 1, 1, 1, 1, 3.25, below + above, 0, "-2,1", "1,1,1,1,0,0,0"},
        {"1,2.5", "1,1,1,1,0,0,0", 1, 2, 1, 1, 1, 1, 3.0, below, 0, "1,2", "1,1,1,1,0,0,0"},
        {"1,3.5", "1,1,1,1,0,0,0", 1, 4, 1, 1, 1, 1, 3.0, below, 0, "1,4", "1,1,1,1,0,0,0"},
        // 1.4 is not 1: the far ends are fixed (rounded it would read as pinned).
        {"1,1", "1,1.4,1,1,0,0,0", 1, 1, 1.4, 1, 1, 1, 3.0, below, 1, "1,1", "1,1.4,1,1,0,0,0"},
        {"1,1", "1,0.5,1,1.5,0,0,0", 1, 1, 0.5, 2, 1, 1, 3.0, below, 1, "1,1", "1,0.5,1,2,0,0,0"},
        // The right far ends 0.5 round to 0, which opens as 1.
        {"1,1", "0.5,1,2.5,0.5,0,0,0", 1, 1, 1, 1, 0.5, 2.5, 3.0, below, 0, "1,1", "0.5,1,2.5,1,0,0,0"},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = withLine(withLine(good, 977, c.arrangements), 978, c.farEnds);
        Model m;
        QString problem;
        ASSERT_EQ(readDataBytes(bytes, m, nullptr, &problem), ReadOutcome::Loaded)
            << c.arrangements << " " << c.farEnds << ": " << problem.toStdString();
        EXPECT_EQ(m.LeftColumnArrangement, c.left) << c.arrangements;
        EXPECT_EQ(m.RightColumnArrangement, c.right) << c.arrangements;
        EXPECT_EQ(m.LeftColumnFarEnds, c.leftFar) << c.farEnds;
        EXPECT_EQ(m.RightColumnFarEnds, c.rightFar) << c.farEnds;
        EXPECT_EQ(m.KeptOneLeft, c.keptLeft) << c.farEnds;
        EXPECT_EQ(m.KeptOneRight, c.keptRight) << c.farEnds;
        const RestraintSpan r = restraintSpan(m, 1);
        EXPECT_DOUBLE_EQ(r.length, c.length) << c.arrangements;
        const RestraintSpan lowerOnly = [&] {
            Model one = m;
            one.LeftColumnArrangement = 1;
            return restraintSpan(one, 1);
        }();
        EXPECT_NEAR(r.stiffness / lowerOnly.stiffness, c.inertia / below, 1e-12) << c.arrangements;
        EXPECT_EQ(r.farEnd, c.farEnd) << c.farEnds;
        const QByteArray saved = dataFileBytes(m);
        EXPECT_TRUE(saved == withLine(withLine(good, 977, c.savedArrangements), 978, c.savedFarEnds))
            << c.arrangements << " " << c.farEnds;
    }
}

// A remark count below 1, a negative one too, gives 200 empty lines and
// reads none; the file saves back as it was.
TEST(RcbeamDataFile, ANegativeRemarkCountOpensWithTheEmptyLines)
{
    QList<QByteArray> lines = fixture("two_spans.cc2").split('\n');
    ASSERT_EQ(lines[969], QByteArray("1\r"));
    ASSERT_EQ(lines[970], QByteArray("\"Zusatz\"\r"));
    lines[969] = "-1\r";
    lines.removeAt(970);
    const QByteArray bytes = lines.join('\n');
    Model m;
    QString problem;
    ASSERT_EQ(readDataBytes(bytes, m, nullptr, &problem), ReadOutcome::Loaded) << problem.toStdString();
    EXPECT_EQ(m.remarks.RemarkLineCount, -1);
    ASSERT_TRUE(m.remarks.RemarkLines.inRange(200));
    EXPECT_FALSE(m.remarks.RemarkLines.inRange(201));
    for (int i = 1; i <= 200; ++i)
        EXPECT_TRUE(m.remarks.RemarkLines(i).isEmpty()) << i;
    EXPECT_EQ(m.DryDensity, 1800); // the record after the lines
    EXPECT_TRUE(dataFileBytes(m) == bytes);
}

// A fraction in a load row's span, side, kind or action opens where the
// row holds none of the values it would drop from the load cases, and is
// refused where it does. The fixture's span row carries G only (10 and 12
// kN), its cantilever row G 7 and Q 2 on the left, the only cantilever.
TEST(RcbeamDataFile, FractionalLoadCodesOpenWhereNoLoadIsLost)
{
    const struct {
        std::vector<std::pair<int, const char*>> edits; // line, first field
        bool opens;
        const char* what;
    } cases[] = {
        {{{13, "1.5"}, {15, "0"}, {17, "0"}}, true, "span 1.5 of a row carrying nothing"},
        {{{13, "1.5"}}, false, "span 1.5 of a row carrying G"},
        {{{13, "1.5"}, {15, "0"}, {17, "0"}, {18, "3"}}, false, "span 1.5 of a row carrying Q"},
        {{{14, "2.5"}, {15, "0"}, {17, "0"}}, true, "kind 2.5 of a row carrying nothing"},
        {{{14, "2.5"}}, true, "kind 2.5: the table shows 3, which the transfer takes"},
        {{{14, "1.5"}}, true, "kind 1.5: the table shows 1, which the transfer takes"},
        {{{14, "2.3"}}, true, "kind 2.3: list and case both 2"},
        {{{14, "4.7"}}, true, "kind 4.7: list and case both 5"},
        {{{21, "3.5"}}, true, "action 3.5 of a row without Q"},
        {{{21, "3.5"}, {16, "4"}}, false, "action 3.5 with Q on the left"},
        {{{21, "3.5"}, {18, "4"}}, false, "action 3.5 with Q on the right"},
        {{{21, "14"}}, true, "action 14 of a row with G only"},
        {{{21, "-1"}}, true, "action -1 of a row with G only"},
        {{{21, "14"}, {16, "4"}}, false, "action 14 with Q"},
        {{{21, "14"}, {16, "4"}, {22, "0"}}, true, "action 14 with Q, factor 0"},
        {{{23, "1.5"}}, false, "cantilever side 1.5 with Q"},
        {{{23, "1.6"}}, false, "cantilever side 1.6 with Q: the Q enters no case"},
        // Line 2 starts with the right end, line 8 is the right cantilever:
        // with both cantilevers the side list shows 0.5 to 1.5 as "links",
        // the cases put the G of any side but 1 on the right one.
        {{{23, "1.5"}, {26, "0"}, {2, "2"}, {8, "2"}}, false, "both, side 1.5 with G: shown left, G right"},
        {{{23, "0.5"}, {26, "0"}, {2, "2"}, {8, "2"}}, false, "both, side 0.5 with G: shown left, G right"},
        {{{23, "1.5"}, {26, "0"}, {2, "2"}}, false, "both, the right of length 0 taken as 1 m"},
        {{{23, "0.4"}, {26, "0"}, {2, "2"}, {8, "2"}}, true, "both, side 0.4 with G: shown none, G right"},
        {{{23, "1.6"}, {26, "0"}, {2, "2"}, {8, "2"}}, true, "both, side 1.6 with G: shown and taken right"},
        // Side 0 shows no entry with both cantilevers; its Q enters no case.
        {{{23, "0"}, {2, "2"}, {8, "2"}}, false, "both, side 0 with Q: shown none, Q in no case"},
        {{{23, "0"}, {26, "0"}, {2, "2"}, {8, "2"}}, true, "both, side 0 with G only: G right"},
        {{{23, "0"}, {32, "0"}, {2, "2"}, {8, "2"}}, true, "both, side 0 with Q, factor 0"},
        {{{23, "0"}}, true, "the left cantilever alone, side 0 with Q: shown and moved left"},
        {{{23, "1.5"}, {25, "0"}, {26, "0"}, {2, "2"}, {8, "2"}}, true, "both, side 1.5 carrying nothing"},
        {{{23, "1.5"}, {32, "0"}, {2, "2"}, {8, "2"}}, true, "both, side 1.5, factor 0"},
        {{{23, "1.5"}, {26, "0"}}, true, "the left cantilever alone, side 1.5 with G: taken left"},
        {{{23, "0.4"}, {26, "0"}}, true, "the left cantilever alone, side 0.4 with G: taken left"},
        {{{23, "3"}, {26, "0"}}, true, "cantilever side 3 with G only: G right"},
        {{{23, "-1"}, {26, "0"}}, true, "cantilever side -1 with G only: G right"},
        {{{23, "2147483648"}, {26, "0"}}, false, "cantilever side beyond an int with G only"},
        {{{23, "7"}, {24, "99"}, {25, "0"}, {26, "0"}}, true, "cantilever side 7, kind 99 carrying nothing"},
        {{{14, "99"}, {15, "0"}, {17, "0"}}, true, "span kind 99 of a row carrying nothing"},
        {{{14, "-3"}, {22, "0"}}, true, "span kind -3, factor 0"},
        {{{23, "1.5"}, {25, "0"}, {26, "0"}}, true, "cantilever side 1.5 carrying nothing"},
        {{{24, "1.4"}, {26, "0"}}, false, "cantilever kind 1.4 with G: no kind matches"},
        {{{24, "1.4"}, {25, "0"}, {26, "0"}}, true, "cantilever kind 1.4 carrying nothing"},
        {{{31, "8.5"}}, false, "cantilever action 8.5 with Q"},
        {{{31, "8.5"}, {26, "0"}}, true, "cantilever action 8.5 without Q"},
        {{{31, "14"}, {26, "0"}}, true, "cantilever action 14 with G only"},
        {{{23, "1.5"}, {32, "0"}}, true, "cantilever side 1.5, factor 0"},
        {{{24, "1.4"}, {32, "0"}}, true, "cantilever kind 1.4, factor 0"},
        {{{31, "8.5"}, {32, "0"}}, true, "cantilever action 8.5, factor 0"},
    };
    for (const auto& c : cases) {
        QByteArray bytes = fixture("two_spans.cc2");
        for (const auto& [line, value] : c.edits)
            bytes = withField(bytes, line, 0, value);
        Model m;
        const ReadOutcome o = readDataBytes(bytes, m);
        if (!c.opens) {
            EXPECT_EQ(o, ReadOutcome::Damaged) << c.what;
            continue;
        }
        ASSERT_EQ(o, ReadOutcome::Loaded) << c.what;
        const auto& [line, value] = c.edits.front();
        const double expected = QByteArray(value).toDouble();
        if (line <= 22)
            EXPECT_EQ(m.LoadTable(1, line == 21 ? 9 : line - 12), expected) << c.what;
        else
            EXPECT_EQ(m.CantileverLoadTable(1, line == 31 ? 9 : line - 22), expected) << c.what;
        EXPECT_TRUE(dataFileBytes(m) == bytes) << c.what;
    }
}

// Refused stay the values a later step cannot take: 0 or negative sizes it
// divides by or takes the sign of, codes the controls cannot show or the
// steps take differently, counts beyond their tables. The open position
// stays as it was.
TEST(RcbeamDataFile, ValuesTheCalculationCannotTakeStayRefused)
{
    // A fixed strut angle is the design's: 0 or 90 degrees and more make cot theta
    // infinite or negative.
    const QByteArray fixed = withField(fixture("two_spans.cc2"), 39, 1, "#TRUE#");
    for (const char* angle : {"0", "90", "-30"}) {
        Model m;
        EXPECT_EQ(readDataBytes(withField(fixed, 40, 0, angle), m), ReadOutcome::Damaged) << angle;
    }
    Model held;
    ASSERT_EQ(readDataBytes(withField(fixed, 40, 0, "30"), held), ReadOutcome::Loaded);
    EXPECT_TRUE(held.FixedStrutAngle);

    const QByteArray good = fixture("two_spans.cc2");
    const struct {
        int line, field;
        const char* value;
        const char* what;
    } cases[] = {
        {3, 1, "0", "span length 0"},
        {3, 1, "-4.5", "negative span length"},
        {4, 0, "0", "b0 0"},
        {6, 1, "-50", "negative h0"},
        {614, 0, "-80", "negative bpo"},
        {13, 0, "0", "a load on span 0"},
        {14, 0, "99", "load kind beyond the list"},
        {31, 0, "14", "action type beyond the list of a load with Q"},
        {19, 0, "-1", "a load before the start of its span"},
        {23, 0, "3", "a cantilever load on a third side"},
        // The load rows' codes are matched as they stand: a fraction puts a
        // load, or its Q, into no load case.
        {13, 0, "1.5", "a load on span 1.5"},
        {23, 0, "1.5", "a cantilever load on side 1.5"},
        {24, 0, "1.4", "cantilever load kind 1.4"},
        {31, 0, "8.5", "cantilever load action type 8.5"},
        {30, 0, "-2", "a negative cantilever load length"},
        {41, 0, "-24", "negative support width"},
        {53, 0, "-2", "negative bar count"},
        {143, 0, "2", "bar flag 2 of the plate choice"},
        {333, 0, "2", "link flag 2"},
        {387, 0, "-2", "negative link legs"},
        {441, 0, "-10", "negative link spacing"},
        {972, 0, "-1800", "negative dry density"},
        {973, 1, "-25", "negative joint width"},
        {973, 2, "120", "joint steel angle beyond 90 degrees"},
        {973, 3, "5", "joint roughness beyond the list"},
        {973, 4, "-420", "negative yield strength"},
        {974, 1, "0", "no flange shear part"},
        {976, 4, "-40", "negative column depth"},
        {976, 9, "-3", "negative column height"},
        {1, 0, "11", "spans beyond the table"},
        {9, 0, "101", "loads beyond the table"},
        {34, 4, "32768", "beyond a 16-bit field"},
        {976, 11, "1E+39", "beyond a single"},
        {11, 0, "1e309", "beyond a double"},
    };
    for (const auto& c : cases) {
        Model m;
        m.ConcreteClass = 5;
        m.SpanData(1, 1) = 7.5;
        const QByteArray before = dataFileBytes(m);
        QString problem;
        EXPECT_EQ(readDataBytes(withField(good, c.line, c.field, c.value), m, nullptr, &problem), ReadOutcome::Damaged)
            << c.what;
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile "))) << c.what << ": " << problem.toStdString();
        EXPECT_TRUE(dataFileBytes(m) == before) << c.what;
    }
}

// The third number of the section record is written as 1 by every save
// and read by no step: whatever a file holds there, it opens, the number
// is 1 and the next save writes 1.
TEST(RcbeamDataFile, TheAlwaysOneNumberOpensAsOne)
{
    const QByteArray good = fixture("two_spans.cc2");
    for (const char* value : {"7", "0", "-1", "2.5", "1E+308"}) {
        Model m;
        m.AlwaysOneNumber = 3;
        QString problem;
        ASSERT_EQ(readDataBytes(withField(good, kAlwaysOneLine, kAlwaysOneField, value), m, nullptr, &problem),
                  ReadOutcome::Loaded)
            << value << ": " << problem.toStdString();
        EXPECT_EQ(m.AlwaysOneNumber, 1) << value;
        EXPECT_TRUE(dataFileBytes(m) == good) << value;
    }
}

// One span of 400 m (beyond 300 m) with h0 600 cm (beyond 500 cm) under a
// point load G of 8000 kN (beyond 5000 kN) at x = 350 m (beyond 300 m), no
// self weight. By hand: A = P b / L = 8000 * 50 / 400 = 1000 kN, and at
// midspan M = A * 200 = 200000 kNm.
TEST(RcbeamDataFile, ABeamBeyondItsBoxesComputesAsWorkedOutByHand)
{
    Model w;
    w.SpanData(1, 1) = 400;
    w.SpanSections(1, 1) = w.SpanSections(1, 3) = 30;
    w.SpanSections(1, 2) = w.SpanSections(1, 4) = 600;
    w.SelfWeightOn = 0;
    w.BeamLoadG = w.BeamLoadQ = 0;
    w.LoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
    const double row[10] = {1, 1, 8000, 0, 0, 0, 350, 0, 1, 1};
    for (int k = 0; k < 10; ++k)
        w.LoadTable(1, k + 1) = row[k];
    w.LoadCount = 1;
    const QByteArray bytes = dataFileBytes(w);

    Model m;
    ASSERT_EQ(readDataBytes(bytes, m), ReadOutcome::Loaded);
    EXPECT_EQ(m.SpanData(1, 1), 400);
    EXPECT_EQ(m.LoadTable(1, 3), 8000);
    EXPECT_EQ(m.LoadTable(1, 7), 350);
    computeSectionValues(m);
    const BeamResults r = analyseBeam(m).results;
    const int p = r.caseCount;
    EXPECT_NEAR(r.SpanShears(1, 1, p), 1000, 1e-6);
    EXPECT_NEAR(r.SpanMoments(250, 1, p), 200000, 1e-6);
    EXPECT_NEAR(r.PointX(250, 1), 200, 1e-9);
    EXPECT_EQ(dataFileBytes(m), bytes);
}

// Each end condition of the option lists opens, the column and percentage
// restraints too; the next number, which no button shows, opens as well.
TEST(RcbeamDataFile, EveryEndConditionOfTheListOpens)
{
    const QByteArray good = fixture("two_spans.cc2");
    for (int right = 0; right <= 4; ++right) {
        Model m;
        const QByteArray line = QByteArray::number(right) + ",2";
        ASSERT_EQ(readDataBytes(withLine(good, 2, line), m), ReadOutcome::Loaded) << right;
        EXPECT_EQ(m.RightEndCondition, right);
    }
    Model m;
    ASSERT_EQ(readDataBytes(withLine(good, 2, "5,2"), m), ReadOutcome::Loaded);
    EXPECT_EQ(m.RightEndCondition, 5);
}

// A choice outside its list (concrete class 99 is none of the 18) and a
// line after the last record refuse the file, naming the line and the reason.
TEST(RcbeamDataFile, RefusalNamesTheLineAndTheReason)
{
    const QByteArray good = fixture("two_spans.cc2");
    struct Case {
        int line;
        QByteArray text;
        QString problem;
    } cases[] = {
        {14, "6", QStringLiteral("Zeile 14: der Wert „6“ liegt außerhalb des zulässigen Bereichs von 0 bis 5.")},
        {31, "14", QStringLiteral("Zeile 31: der Wert „14“ liegt außerhalb des zulässigen Bereichs von 0 bis 13.")},
        {977, "1,40000", QStringLiteral("Zeile 977: der Wert „40000“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767.")},
        {973, "-1,25,45,5,420",
         QStringLiteral("Zeile 973: der Wert „5“ liegt außerhalb des zulässigen Bereichs von 0 bis 4.")},
        // A load lies on a span from the first on.
        {13, "0", QStringLiteral("Zeile 13: der Wert „0“ liegt außerhalb des zulässigen Bereichs von 1 bis 2147483647.")},
        // The programs take a load's span as an int.
        {13, "2147483648",
         QStringLiteral("Zeile 13: der Wert „2147483648“ liegt außerhalb des zulässigen Bereichs von 1 bis 2147483647.")},
        // Values too many on a span's line move the others on, until one
        // does not fit its field: 1.5 load rows read one row, whose kind is
        // the 6 of line 12, beyond the list.
        {3, "1,4.5,1,30,60",
         QStringLiteral("Zeile 12: der Wert „6“ liegt außerhalb des zulässigen Bereichs von 0 bis 5.")},
    };
    for (const Case& c : cases) {
        Model m;
        m.ConcreteClass = 5;
        QString problem;
        EXPECT_EQ(readDataBytes(withLine(good, c.line, c.text), m, nullptr, &problem), ReadOutcome::Damaged)
            << c.text.constData();
        EXPECT_EQ(problem.toStdString(), c.problem.toStdString()) << c.text.constData();
        EXPECT_EQ(m.ConcreteClass, 5);
    }
    // A span's record split over two lines reads as on one.
    {
        const QList<QByteArray> l = good.split('\n');
        const QByteArray line3 = l[2].chopped(1);
        const qsizetype comma = line3.indexOf(',', line3.indexOf(',') + 1);
        ASSERT_GT(comma, 0);
        Model whole, split;
        ASSERT_EQ(readDataBytes(good, whole, nullptr, nullptr), ReadOutcome::Loaded);
        EXPECT_EQ(readDataBytes(withLine(good, 3, line3.left(comma) + "\r\n" + line3.mid(comma + 1)), split, nullptr, nullptr),
                  ReadOutcome::Loaded);
        EXPECT_EQ(dataFileBytes(split), dataFileBytes(whole));
    }
    Model m;
    QString problem;
    EXPECT_EQ(readDataBytes(good + "1\r\n", m, nullptr, &problem), ReadOutcome::Damaged);
    EXPECT_EQ(problem, QStringLiteral("Zeile 979: „1“ – Nach dem letzten Datensatz folgen weitere Zeilen."));
    // The list's last class opens; blank lines behind are an editor's.
    ASSERT_EQ(readDataBytes(withLine(good, 34, "1,1,1,18,0,-1,0,4.5,5.5,0,0,-1") + "\r\n", m, nullptr, &problem),
              ReadOutcome::Loaded);
    EXPECT_EQ(m.ConcreteClass, 18);
    EXPECT_TRUE(problem.isEmpty());
}
