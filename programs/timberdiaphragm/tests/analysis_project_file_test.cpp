#include "programs/timberdiaphragm/model/project_file.h"
#include "programs/timberdiaphragm/analysis/wall_lines.h"

#include "common/testing/damaged_copies.h"
#include "platform/testing/test_files.h"

#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

using namespace timberdiaphragm;

namespace {

QByteArray fixture(const char* name) { return platform::test::fixtureBytes(name); }
QList<QByteArray> lines(const QByteArray& bytes) { return platform::test::fileLines(bytes); }
QByteArray join(const QList<QByteArray>& l) { return platform::test::joinLines(l); }

// A new position as the start-up leaves it: the input preparation has set
// the corners from bx 12 and by 10.
Model newPosition()
{
    Model m;
    GroupWallsIntoLines(m);
    return m;
}

common::ProjectData newProject()
{
    common::ProjectData p;
    p.ProjectName = common::Cell(QString());
    p.PositionNumber = common::Cell(QStringLiteral("1"));
    p.ProjectDate = common::Cell(QString());
    return p;
}

} // namespace

TEST(DiaphragmProjectFile, NewPositionWritesTheThirtyRecordsInOrder)
{
    const QByteArray bytes = projectFileBytes(newPosition(), newProject());
    EXPECT_EQ(bytes, fixture("new_position.pkd"));
    EXPECT_EQ(lines(bytes).size(), 36);
}

TEST(DiaphragmProjectFile, ReadingAndWritingAgainGivesTheSameBytes)
{
    const QByteArray original = fixture("new_position.pkd");
    Model m(Model::Blank{});
    common::ProjectData p;
    ASSERT_EQ(readProjectFile(original, m, p), ProjectFileRead::Loaded);
    EXPECT_EQ(m.ZoneVelocityPressure, 0.32f);
    EXPECT_EQ(m.WindVelocityPressure.num(), 0.5);
    EXPECT_EQ(p.PositionNumber.str(), QStringLiteral("1"));
    EXPECT_EQ(m.RemarkLines.ubound(), 200);
    EXPECT_EQ(projectFileBytes(m, p), original);
}

TEST(DiaphragmProjectFile, FullTablesOfWallsLoadsAndRemarksComeBack)
{
    Model m = newPosition();
    m.WallCount = 100;
    for (int i = 1; i <= 100; ++i)
        for (int v = 1; v <= 11; ++v)
            m.WallTable(i, v) = float(i) + float(v) / 16.0f;
    m.LoadCount = 100;
    for (int i = 1; i <= 100; ++i) {
        m.LoadTable(i, 1) = float(1 + i % 2);
        m.LoadTable(i, 2) = float(2 - i % 2);
        m.LoadTable(i, 3) = 2.5f * float(i);
        m.LoadTable(i, 4) = 0.125f * float(i);
    }
    m.RemarkLineCount = 2;
    m.RemarkLines.redim(common::Bounds{1, 2});
    m.RemarkLines(1) = QStringLiteral("Decke über EG");
    m.RemarkLines(2) = QStringLiteral("Achse A–C ≤ 5 m");
    m.SiteName = QStringLiteral("Görlitz");
    m.AutomaticWindLoads = true;
    common::ProjectData p = newProject();
    p.PositionText = QStringLiteral("Dachscheibe");
    const QByteArray bytes = projectFileBytes(m, p);
    // 36 lines, 1100 wall lines, 400 load lines and 2 remark lines.
    EXPECT_EQ(lines(bytes).size(), 36 + 1100 + 400 + 2);

    Model back(Model::Blank{});
    common::ProjectData q;
    ASSERT_EQ(readProjectFile(bytes, back, q), ProjectFileRead::Loaded);
    EXPECT_EQ(back.WallTable, m.WallTable);
    EXPECT_EQ(back.LoadTable, m.LoadTable);
    // Windows-1252 holds the dash but not the sign.
    EXPECT_EQ(back.RemarkLines(2), QStringLiteral("Achse A–C ? 5 m"));
    EXPECT_EQ(back.SiteName, QStringLiteral("Görlitz"));
    EXPECT_TRUE(back.AutomaticWindLoads);
    EXPECT_EQ(q.PositionText, QStringLiteral("Dachscheibe"));
}

TEST(DiaphragmProjectFile, MissingRecordsAtTheEndKeepTheValuesGiven)
{
    // A file of an older writer that ends after record 26.
    QList<QByteArray> l = lines(fixture("new_position.pkd"));
    l[15] = "500,100,100,100,200,200,200";
    l = l.mid(0, 33);
    Model m;
    m.LayingDirection = 3;
    m.Sheathing1PanelWidth = 1000;
    common::ProjectData p;
    ProjectFileReport report;
    ASSERT_EQ(readProjectFile(join(l), m, p, &report), ProjectFileRead::Loaded);
    EXPECT_EQ(m.RibSpacing, 500);
    EXPECT_EQ(m.LayingDirection, 3);
    EXPECT_EQ(m.Sheathing1PanelWidth, 1000);
    // The notice names every group the file left as it was, and no other.
    EXPECT_EQ(report.defaulted.unread,
              QStringList({QStringLiteral("Plattenformat und Verlegerichtung"),
                           QStringLiteral("Biegemomente in Randgurten und Verteilern"),
                           QStringLiteral("Flächenlasten und Plattenwahl")}));
    EXPECT_TRUE(report.defaulted.replaced.isEmpty());
}

// Older versions wrote the records up to the point loads (33 of 36 lines
// here): a file that ends there or after a later whole record opens with
// the notice; one that ends before lacks values every version wrote and is
// refused with its line, changing nothing.
TEST(DiaphragmProjectFile, OnlyAnEndAfterThePointLoadsOpens)
{
    struct Case {
        int linesKept;
        bool opens;
        QStringList defaulted; // or the reason of the refusal
    };
    const Case cases[] = {
        {10, false, {QStringLiteral("Die Datei endet nach Zeile 10, es fehlen weitere Werte.")}},
        {16, false, {QStringLiteral("Die Datei endet nach Zeile 16, es fehlen weitere Werte.")}},
        {32, false, {QStringLiteral("Die Datei endet nach Zeile 32, es fehlen weitere Werte.")}},
        {33, true,
         {QStringLiteral("Plattenformat und Verlegerichtung"), QStringLiteral("Biegemomente in Randgurten und Verteilern"),
          QStringLiteral("Flächenlasten und Plattenwahl")}},
        {35, true, {QStringLiteral("Flächenlasten und Plattenwahl")}},
        {36, true, {}},
    };
    const QList<QByteArray> l = lines(fixture("new_position.pkd"));
    for (const Case& c : cases) {
        Model m;
        m.RibSpacing = 400;
        common::ProjectData p;
        ProjectFileReport report;
        const ProjectFileRead read = readProjectFile(join(l.mid(0, c.linesKept)), m, p, &report);
        if (c.opens) {
            EXPECT_EQ(read, ProjectFileRead::Loaded) << c.linesKept;
            EXPECT_EQ(report.defaulted, (common::FilledValues{c.defaulted, {}})) << c.linesKept;
        } else {
            EXPECT_EQ(read, ProjectFileRead::Unreadable) << c.linesKept;
            EXPECT_EQ(report.reason, c.defaulted.first()) << c.linesKept;
            EXPECT_EQ(m.RibSpacing, 400) << c.linesKept;
        }
    }
}

// A board number 0 or an empty one (an older file's) takes the first board,
// and the notice names the boards so filled as zeros replaced.
TEST(DiaphragmProjectFile, BoardIndexZeroBecomesOneWithANotice)
{
    struct Case {
        QByteArray line;
        int board1, board2;
        QStringList defaulted;
    };
    const Case cases[] = {
        {"0,0,#FALSE#,0,0", 1, 1,
         {QStringLiteral("Zeile 36: Platte der Beplankung 1 = 1"),
          QStringLiteral("Zeile 36: Platte der Beplankung 2 = 1")}},
        {"0,0,#FALSE#,,", 1, 1,
         {QStringLiteral("Zeile 36: Platte der Beplankung 1 = 1"),
          QStringLiteral("Zeile 36: Platte der Beplankung 2 = 1")}},
        {"0,0,#FALSE#,3,0", 3, 1, {QStringLiteral("Zeile 36: Platte der Beplankung 2 = 1")}},
        {"0,0,#FALSE#,0,2", 1, 2, {QStringLiteral("Zeile 36: Platte der Beplankung 1 = 1")}},
        {"0,0,#FALSE#,1,1", 1, 1, {}},
    };
    for (const Case& c : cases) {
        QList<QByteArray> l = lines(fixture("new_position.pkd"));
        l.last() = c.line;
        Model m(Model::Blank{});
        common::ProjectData p;
        ProjectFileReport report;
        ASSERT_EQ(readProjectFile(join(l), m, p, &report), ProjectFileRead::Loaded) << c.line.constData();
        EXPECT_EQ(m.Sheathing1BoardIndex.num(), c.board1) << c.line.constData();
        EXPECT_EQ(m.Sheathing2BoardIndex, c.board2) << c.line.constData();
        EXPECT_EQ(report.defaulted, (common::FilledValues{{}, c.defaulted})) << c.line.constData();
    }
}

// The free panel edges and the reserved sheathing flag are kept as the
// file holds them: every state of a check box opens and saves as it stood.
TEST(DiaphragmProjectFile, CheckBoxCellsSaveAsTheyStood)
{
    for (const QByteArray state : {"#TRUE#", "#FALSE#", "-1", "1", "0", ""}) {
        QList<QByteArray> l = lines(fixture("new_position.pkd"));
        l[17] = state + ",#FALSE#,15,15,2500,2500";
        l[33] = "1250,1250," + state + ",#FALSE#,1";
        const QByteArray bytes = join(l);
        Model m(Model::Blank{});
        common::ProjectData p;
        ASSERT_EQ(readProjectFile(bytes, m, p), ProjectFileRead::Loaded) << state.constData();
        EXPECT_EQ(m.FreePanelEdges.isOn(), state == "#TRUE#" || state == "-1" || state == "1") << state.constData();
        EXPECT_EQ(projectFileBytes(m, p), bytes) << state.constData();
    }
}

struct RefusedFile {
    const char* name;
    int line;          // index of the line to replace, -1: cut to whole lines, -2: cut to bytes
    const char* text;  // the new line, or the number of lines or bytes kept
    ProjectFileRead outcome;
    const char* reason = ""; // the start of the reason given, when one is
};

class DiaphragmProjectFileRefused : public ::testing::TestWithParam<RefusedFile> {};

// The program opens what it saved: negative wind line loads, moments and
// area loads (their boxes set no lower limit) and more than 200 remark lines.
TEST(DiaphragmProjectFile, OwnSavedValuesOpenAgain)
{
    Model m = newPosition();
    m.WindSuctionX = -1.5;
    m.ChordMomentMyd = -2;
    m.AreaLoadG = -0.5;
    m.RemarkLineCount = 201;
    m.RemarkLines.redim(common::Bounds{1, 202});
    for (int i = 1; i <= 201; ++i)
        m.RemarkLines(i) = QStringLiteral("Zeile %1").arg(i);
    const common::ProjectData p = newProject();
    const QByteArray saved = projectFileBytes(m, p);
    Model back = newPosition();
    common::ProjectData q = newProject();
    ProjectFileReport report;
    ASSERT_EQ(readProjectFile(saved, back, q, &report), ProjectFileRead::Loaded) << report.reason.toStdString();
    EXPECT_EQ(back.WindSuctionX, -1.5);
    EXPECT_EQ(back.ChordMomentMyd, -2);
    EXPECT_EQ(back.AreaLoadG, -0.5);
    EXPECT_EQ(back.RemarkLineCount, 201);
    EXPECT_EQ(back.RemarkLines(201), QStringLiteral("Zeile 201"));
    EXPECT_EQ(projectFileBytes(back, q), saved);
}

TEST_P(DiaphragmProjectFileRefused, FileIsNotTaken)
{
    const RefusedFile& c = GetParam();
    QList<QByteArray> l = lines(fixture("new_position.pkd"));
    QByteArray bytes;
    if (c.line == -2) {
        bytes = join(l).left(QByteArray(c.text).toInt());
    } else {
        if (c.line == -1)
            l = l.mid(0, QByteArray(c.text).toInt());
        else
            l[c.line] = c.text;
        bytes = join(l);
    }
    Model m = newPosition();
    m.RibSpacing = 500;
    common::ProjectData p = newProject();
    p.PositionText = QStringLiteral("offen");
    const QByteArray before = projectFileBytes(m, p);
    ProjectFileReport report;
    EXPECT_EQ(readProjectFile(bytes, m, p, &report), c.outcome);
    if (*c.reason) {
        EXPECT_TRUE(report.reason.startsWith(QString::fromUtf8(c.reason))) << report.reason.toStdString();
    }
    // The open position stays as it was.
    EXPECT_EQ(projectFileBytes(m, p), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiaphragmProjectFileRefused,
    ::testing::Values(RefusedFile{"ShortFile", -1, "5", ProjectFileRead::Unreadable},
                      RefusedFile{"NoProjectRecord", -1, "9", ProjectFileRead::Unreadable},
                      RefusedFile{"Empty", -1, "0", ProjectFileRead::Unreadable},
                      RefusedFile{"WallCount101", 0, "101,12,10", ProjectFileRead::Unreadable,
                                  "Zeile 1: der Wert „101“ liegt außerhalb des zulässigen Bereichs von 0 bis 100."},
                      RefusedFile{"WallCountNegative", 0, "-1,12,10", ProjectFileRead::Unreadable, "Zeile 1"},
                      RefusedFile{"WallCountText", 0, "\"zwei\",12,10", ProjectFileRead::Unreadable},
                      RefusedFile{"LengthWithALetter", 0, "0,1O,6", ProjectFileRead::Unreadable},
                      RefusedFile{"RibSpacingText", 15, "\"breit\"", ProjectFileRead::Unreadable},
                      RefusedFile{"RemarkLineCountNegative", 14, "-1", ProjectFileRead::Unreadable, "Zeile 15"},
                      RefusedFile{"RemarkLineCount32768", 14, "32768", ProjectFileRead::Unreadable, "Zeile 15"},
                      RefusedFile{"LoadCount101", 32, "101", ProjectFileRead::Unreadable, "Zeile 33"},
                      // Cut inside a line: in the wind loads, the load count, the last value.
                      RefusedFile{"CutInWindLoads", -2, "300", ProjectFileRead::Unreadable,
                                  "Die Datei ist abgeschnitten: sie endet mitten in Zeile"},
                      RefusedFile{"CutInLastValue", -2, "385", ProjectFileRead::Unreadable,
                                  "Die Datei ist abgeschnitten: sie endet mitten in Zeile 36."},
                      RefusedFile{"CutInRemarkText", -2, "57", ProjectFileRead::Unreadable,
                                  "Die Datei ist abgeschnitten"},
                      // A value that is no number of its kind, or outside its input's range.
                      RefusedFile{"WindPressureWithALetter", 31, "1.x5,0,0,0", ProjectFileRead::Unreadable,
                                  "Zeile 32: „1.x5“ ist keine Zahl."},
                      RefusedFile{"BoardIndexText", 35, "0,0,#FALSE#,abc,1", ProjectFileRead::Unreadable,
                                  "Zeile 36: „abc“"},
                      RefusedFile{"BoardIndexNaN", 35, "0,0,#FALSE#,NaN,1", ProjectFileRead::Unreadable, "Zeile 36"},
                      RefusedFile{"BoardIndexInf", 35, "0,0,#FALSE#,inf,1", ProjectFileRead::Unreadable, "Zeile 36"},
                      RefusedFile{"FreeEdgesText", 33, "1250,1250,ja,#FALSE#,1", ProjectFileRead::Unreadable,
                                  "Zeile 34"},
                      RefusedFile{"ServiceClass4", 18, "1,4,1", ProjectFileRead::Unreadable,
                                  "Zeile 19: der Wert „4“ liegt außerhalb des zulässigen Bereichs"},
                      RefusedFile{"LoadDurationClass0", 22, "0", ProjectFileRead::Unreadable, "Zeile 23"},
                      RefusedFile{"AreaLoadQ51", 35, "0,51,#FALSE#,1,1", ProjectFileRead::Unreadable, "Zeile 36"},
                      RefusedFile{"WindZone9", 26, "9,1,", ProjectFileRead::Unreadable, "Zeile 27"},
                      RefusedFile{"StapleAngle1E39", 23, "2,#FALSE#,#FALSE#,1E39,1", ProjectFileRead::Unreadable,
                                  "Zeile 24"},
                      RefusedFile{"RibSpacingZero", 15, "0,100,100,100,200,200,200", ProjectFileRead::Unreadable,
                                  "Zeile 16"},
                      // A comma too many or a line merged into the next: the values would stand off their place.
                      RefusedFile{"CommaBehindTheLastValue", 35, "0,0,#FALSE#,1,1,", ProjectFileRead::Unreadable,
                                  "Zeile 36: Die Zeile hält mehr Werte als an dieser Stelle erwartet."},
                      RefusedFile{"RibLineHoldingTheNextRecord", 15, "200,100,100,100,200,200,2002,1,1,#FALSE#",
                                  ProjectFileRead::Unreadable, "Zeile 16"},
                      RefusedFile{"LineBehindTheLastRecord", 35, "0,0,#FALSE#,1,1\r\n7", ProjectFileRead::Unreadable,
                                  "Zeile 37: „7“ – Nach dem letzten Datensatz folgen weitere Zeilen."}),
    [](const ::testing::TestParamInfo<RefusedFile>& i) { return std::string(i.param.name); });

namespace {

common::testing::ReadResult readCopy(const QByteArray& bytes)
{
    Model m = newPosition();
    common::ProjectData p = newProject();
    ProjectFileReport report;
    const bool taken = readProjectFile(bytes, m, p, &report) == ProjectFileRead::Loaded;
    // An early end opens with the groups left at their values named.
    return {taken, !report.defaulted.isEmpty(), projectFileBytes(m, p)};
}

// Walls, loads and remark lines: counts that move the records behind them.
QByteArray fullPosition()
{
    QList<QByteArray> l = lines(fixture("new_position.pkd"));
    Model m = newPosition();
    common::ProjectData p = newProject();
    EXPECT_EQ(readProjectFile(join(l), m, p), ProjectFileRead::Loaded);
    m.WallCount = 2;
    for (int i = 1; i <= 2; ++i)
        for (int v = 1; v <= WallValues; ++v)
            m.WallTable(i, v) = float(i * 10 + v);
    // In x, suction, Fk 3.5 kN at 4.5 m.
    m.LoadCount = 1;
    const float load[LoadValues] = {1, 2, 3.5f, 4.5f};
    for (int v = 1; v <= LoadValues; ++v)
        m.LoadTable(1, v) = load[v - 1];
    m.RemarkLineCount = 2;
    m.RemarkLines.redim(common::Bounds{1, 2});
    m.RemarkLines(1) = QStringLiteral("erste Zeile");
    m.RemarkLines(2) = QStringLiteral("zweite, mit Komma");
    p.PositionText = QStringLiteral("Dach");
    return projectFileBytes(m, p);
}

} // namespace

namespace {

// Damages this reader still takes without a word, until it is mended; the
// list only ever shrinks.
const std::vector<common::testing::KnownDamage> kKnownRemaining = {
};

} // namespace

// Values no input allows, cuts, lines added, line ends and commas removed
// or added, counts changed: each copy is refused, opens with what it left
// named, or keeps the value as it stands.
TEST(DiaphragmProjectFile, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    for (const QByteArray& good : {fixture("new_position.pkd"), fullPosition()}) {
        ASSERT_FALSE(readCopy(good).noted);
        ASSERT_TRUE(readCopy(good).taken);
        expectNoDamageTakenSilently(withEachNumberReplaced(good, outOfRangeValues()), readCopy);
        expectNoDamageTakenSilently(withEachNumberReplaced(good, notANumberValues()), readCopy);
        expectNoDamageTakenSilently(cutCopies(good), readCopy);
        expectEachRefused(cutInsideFields(good), readCopy);
        expectNoDamageTakenSilently(withLineAdded(good, "32767"), readCopy);
        expectNoDamageTakenSilently(withLineAdded(good, "0"), readCopy);
        expectNoDamageTakenSilently(withStructureDamaged(good), readCopy);
        expectNoDamageTakenSilently(withCountDigitChanged(good), readCopy);
        expectNoDamageTakenSilently(withBytesNumbersAndCheckBoxesDamaged(good), readCopy, kKnownRemaining);
        expectNoDamageTakenSilently(withLineEndsFieldsAndTextsDamaged(good), readCopy, kKnownRemaining);
    }
}

// A number no input allows refuses the file, except where a box or the
// program itself lets the value stand.
TEST(DiaphragmProjectFile, EveryValueOutsideItsInputRefusesTheFile)
{
    using namespace common::testing;
    struct Free {
        int line;  // from 1
        int field; // from 0
        QList<QByteArray> taken;
        const char* why;
    };
    const QList<QByteArray> inBox = {"32768", "40000"};
    const QList<QByteArray> anyReal = {"32768", "-32769", "40000", "-99999"};
    // Lines of the full position: two walls (lines 2 to 23), four corners,
    // the project record, four text lines, two remark lines.
    const int ribs = 1 + 2 * WallValues + 8 + 1 + 4 + 1 + 2 + 1;
    std::vector<Free> freeFields = {
        {ribs, 0, inBox, "rib spacing: the box takes up to 5000 cm"},
        {ribs, 3, anyReal, "reserved rib value, no box sets it"},
        {ribs, 6, anyReal, "reserved rib value, no box sets it"},
        {ribs + 2, 4, inBox, "panel length: the box takes up to 40 m"},
        {ribs + 2, 5, inBox, "panel length: the box takes up to 40 m"},
    };
    // The wind line loads (line 56), the moments (63) and the area loads
    // (64) take any value below their upper limit: their boxes set no lower
    // one.
    const QList<QByteArray> below = {"-32769", "-99999"};
    for (int f = 1; f <= 4; ++f)
        freeFields.push_back({56, f - 1, below, "wind line load: no lower limit"});
    for (int line : {63, 64})
        for (int f = 1; f <= 2; ++f)
            freeFields.push_back({line, f - 1, below, "moment or area load: no lower limit"});
    // The wall table's values 5 to 7 come from a wall import as they stand.
    for (int wall = 0; wall < 2; ++wall)
        for (int v = 5; v <= 7; ++v)
            freeFields.push_back({2 + wall * WallValues + v - 1, 0, anyReal, "value carried from a wall import"});
    const QByteArray good = fullPosition();
    ASSERT_TRUE(lines(good)[ribs - 1].startsWith("625,")) << "the rib record stands elsewhere";
    std::vector<DamagedCopy> refused, taken;
    for (DamagedCopy& c : withEachNumberReplaced(good, outOfRangeValues())) {
        const bool isFree = std::any_of(freeFields.begin(), freeFields.end(), [&](const Free& f) {
            return f.line == c.line && f.field == c.field && f.taken.contains(c.value);
        });
        (isFree ? taken : refused).push_back(std::move(c));
    }
    expectEachRefused(refused, readCopy);
    // The free ones are taken and kept as they stand.
    for (const DamagedCopy& c : taken)
        EXPECT_TRUE(readCopy(c.bytes).taken) << c.what.toStdString();
    expectNoDamageTakenSilently(taken, readCopy);
}

TEST(DiaphragmProjectFile, ExtensionIsTestedWithCase)
{
    const struct {
        const char* path;
        bool accepted;
        const char* saved;
    } cases[] = {{"/p/x.pkd", true, "/p/x.pkd"},
                 {"/p/x.PKD", false, "/p/x.PKD.pkd"},
                 {"/p/xpkd", true, "/p/xpkd"},
                 {"/p/x.pk", false, "/p/x.pk.pkd"},
                 // No name, no file: a save never writes ".pkd".
                 {"", false, ""},
                 {"/p/", false, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(hasProjectFileExtension(QString::fromUtf8(c.path)), c.accepted) << c.path;
        EXPECT_EQ(withProjectFileExtension(QString::fromUtf8(c.path)), QString::fromUtf8(c.saved)) << c.path;
    }
}
