#include "programs/rcbeam/model/data_file.h"

#include "common/testing/damaged_copies.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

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
    m.MeshDuctility = 2;
    nameReinforcement(m);
    for (const Entry& e : entries) {
        EXPECT_EQ(m.ReinforcementNames(e.i), QString::fromUtf8(e.b));
        EXPECT_DOUBLE_EQ(m.ReinforcementAreas(e.i), e.area);
    }
}

TEST(RcbeamDataFile, ExtensionRule)
{
    struct Case { const char* name; bool accepted; const char* written; };
    const Case cases[] = {{"/p/a.cc2", true, "/p/a.cc2"}, {"/p/x.CC2", false, "/p/x.CC2.cc2"},
                          {"/p/a", false, "/p/a.cc2"}, {"cc", false, "cc.cc2"}, {"acc2", true, "acc2"}};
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

TEST_P(RcbeamDamagedCopies, NoneIsTakenWithoutAWord)
{
    common::testing::expectNoCopyTakenWithoutAWord(GetParam(), fixture("two_spans.cc2"), readCopy);
}

INSTANTIATE_TEST_SUITE_P(EachKind, RcbeamDamagedCopies, ::testing::ValuesIn(common::testing::damageKinds()),
                         common::testing::damageKindName);

// Every number beyond the box, table column or list it is entered in is
// refused. The values the program computes itself and no box limits above
// are kept as written.
TEST(RcbeamDataFile, EveryValueBeyondItsInputIsRefused)
{
    using namespace common::testing;
    const QByteArray good = fixture("two_spans.cc2");
    struct Free {
        int firstLine, lastLine, field; // lines from 1, field from 0
        const char* why;
    };
    const Free free[] = {
        {3, 3, 2, "stiffness ratio of span 1, computed from the sections"},
        {5, 5, 2, "stiffness ratio of span 2"},
        {34, 34, 9, "section height of the last design"},
        {34, 34, 10, "section width of the last design"},
        {587, 612, 0, "steel areas of the chosen reinforcement, sums of the choice"},
    };
    std::vector<DamagedCopy> refused, kept;
    for (DamagedCopy& c : withEachNumberReplaced(good, outOfRangeValues())) {
        const bool isFree = std::any_of(std::begin(free), std::end(free), [&](const Free& f) {
            return c.line >= f.firstLine && c.line <= f.lastLine && c.field == f.field;
        });
        // Those sides stay bound below: no area or dimension is negative.
        (isFree && !c.value.startsWith('-') ? kept : refused).push_back(std::move(c));
    }
    expectEachRefused(refused, readCopy);
    expectNoDamageTakenSilently(kept, readCopy);
}

// Each end condition of the option lists opens, the column and percentage
// restraints too; the next number is none of them.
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
    EXPECT_EQ(readDataBytes(withLine(good, 2, "5,2"), m), ReadOutcome::Damaged);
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
        {34, "1,1,1,99,0,-1,0,4.5,5.5,0,0,-1", QStringLiteral("Zeile 34: der Wert „99“ liegt außerhalb des zulässigen Bereichs von 1 bis 18.")},
        {34, "1,1,1,0,0,-1,0,4.5,5.5,0,0,-1", QStringLiteral("Zeile 34: der Wert „0“ liegt außerhalb des zulässigen Bereichs von 1 bis 18.")},
        {34, "3,1,1,4,0,-1,0,4.5,5.5,0,0,-1", QStringLiteral("Zeile 34: der Wert „3“ liegt außerhalb des zulässigen Bereichs von 1 bis 2.")},
        {2, "0,5", QStringLiteral("Zeile 2: der Wert „5“ liegt außerhalb des zulässigen Bereichs von 0 bis 4.")},
        {12, "3,14", QStringLiteral("Zeile 12: der Wert „14“ liegt außerhalb des zulässigen Bereichs von 1 bis 13.")},
        {586, "3", QStringLiteral("Zeile 586: der Wert „3“ liegt außerhalb des zulässigen Bereichs von 1 bis 2.")},
        {969, "3", QStringLiteral("Zeile 969: der Wert „3“ liegt außerhalb des zulässigen Bereichs von 1 bis 2.")},
        // A load names one of the file's two spans.
        {13, "3", QStringLiteral("Zeile 13: der Wert „3“ liegt außerhalb des zulässigen Bereichs von 1 bis 2.")},
        {13, "0", QStringLiteral("Zeile 13: der Wert „0“ liegt außerhalb des zulässigen Bereichs von 1 bis 2.")},
        // Values too many on a span's line move the others on, until one
        // does not fit its box.
        {3, "1,4.5,1,30,60", QStringLiteral("Zeile 4: der Wert „30“ liegt außerhalb des zulässigen Bereichs von 0 bis 10.")},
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
