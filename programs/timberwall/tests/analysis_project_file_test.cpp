#include "programs/timberwall/model/project_file.h"

#include "programs/timberwall/analysis/calculation.h"
#include "programs/timberwall/analysis/construction_rules.h"

#include "common/testing/damaged_copies.h"
#include "common/testing/truth_fields.h"

#include <QFile>

#include <cmath>
#include <memory>
#include <set>

#include <gtest/gtest.h>

using namespace timberwall;

namespace {

QByteArray fixture()
{
    QFile f(QStringLiteral(BRAMIL_TEST_DATA_DIR "/new_wall.wlt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

QList<QByteArray> lines(const QByteArray& bytes)
{
    QList<QByteArray> l = bytes.split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    for (QByteArray& s : l)
        s.chop(s.endsWith('\r') ? 1 : 0);
    return l;
}

QByteArray joined(const QList<QByteArray>& l)
{
    return l.join("\r\n") + "\r\n";
}

} // namespace

TEST(WallProjectFile, NewWallWritesTheEighteenRecordsOfItsStartValues)
{
    const Model m;
    const common::ProjectData p;
    const QByteArray bytes = projectFileBytes(m, p);
    const QList<QByteArray> l = lines(bytes);
    const QList<QByteArray> want = lines(fixture());
    ASSERT_EQ(l.size(), want.size());
    for (int i = 0; i < l.size(); ++i)
        EXPECT_EQ(l[i], want[i]) << "line " << i + 1;
    EXPECT_EQ(bytes, fixture());
    ASSERT_EQ(l.size(), 18);
    EXPECT_EQ(l[7], QByteArray("#FALSE#,#FALSE#"));
    EXPECT_EQ(l[15], QByteArray("3,0,0,0,0,0,1,#FALSE#,0.35,4"));
    EXPECT_EQ(bytes.count("\r\n"), 18);
}

TEST(WallProjectFile, RemarkLinesAddLinesAndTheFileReadsBackWhole)
{
    Model m;
    common::ProjectData p;
    p.ProjectName = common::Cell(QStringLiteral("Halle Süd"));
    p.PositionNumber = common::Cell(QStringLiteral("3"));
    p.PositionText = QStringLiteral("Außenwand");
    m.RemarkLineCount = 2;
    m.RemarkLines(1) = QStringLiteral("erste Zeile");
    m.RemarkLines(2) = QStringLiteral("zweite, mit Komma");
    m.WallLength = 4.2;
    m.RackingLoad = 7.3f;
    m.AnchorName = QStringLiteral("Winkel 90");
    m.SingleSheathing = true;
    const QByteArray bytes = projectFileBytes(m, p);
    ASSERT_EQ(lines(bytes).size(), 20);
    // Windows-1252 on disk.
    EXPECT_TRUE(bytes.contains("\"Halle S\xfc" "d\""));

    Model r;
    common::ProjectData q;
    ASSERT_TRUE(readProjectFile(bytes, r, q));
    EXPECT_EQ(r.RemarkLines(2), QStringLiteral("zweite, mit Komma"));
    EXPECT_EQ(r.WallLength, 4.2);
    EXPECT_EQ(r.RackingLoad, 7.3f);
    EXPECT_TRUE(r.SingleSheathing);
    EXPECT_EQ(q.PositionText, QStringLiteral("Außenwand"));
    EXPECT_EQ(projectFileBytes(r, q), bytes);
}

// The remarks dialog stores any number of lines the 16-bit count holds, and
// the file the program saves with them opens again.
TEST(WallProjectFile, AFileWithManyRemarkLinesOpensAgain)
{
    for (const int count : {201, 32767}) {
        Model m;
        const common::ProjectData p;
        m.RemarkLineCount = std::int16_t(count);
        m.RemarkLines.redim(common::Bounds{1, count});
        for (int i = 1; i <= count; ++i)
            m.RemarkLines(i) = QStringLiteral("Zeile %1").arg(i);
        const QByteArray bytes = projectFileBytes(m, p);
        Model r;
        common::ProjectData q;
        ASSERT_TRUE(readProjectFile(bytes, r, q)) << count;
        EXPECT_EQ(r.RemarkLineCount, count);
        EXPECT_EQ(r.RemarkLines(count), QStringLiteral("Zeile %1").arg(count));
        EXPECT_EQ(projectFileBytes(r, q), bytes) << count;
    }
}

// A remark count below 1 stands for no line: the table gets 200 empty lines,
// the next line is the wall record, and the count saves back as it stood.
TEST(WallProjectFile, NegativeRemarkCountReadsNoLineAndSavesBack)
{
    for (const char* count : {"-1", "-200", "-32768"}) {
        QList<QByteArray> l = lines(fixture());
        ASSERT_EQ(l[5], QByteArray("0"));
        l[5] = count;
        l[6] = "4.5,2.75,625,80,80,60,160,160";
        const QByteArray bytes = joined(l);
        Model m;
        m.RemarkLineCount = 1;
        m.RemarkLines.redim(common::Bounds{1, 1});
        m.RemarkLines(1) = QStringLiteral("alt");
        common::ProjectData p;
        QString problem;
        ASSERT_TRUE(readProjectFile(bytes, m, p, &problem)) << count << " " << problem.toStdString();
        EXPECT_EQ(m.RemarkLineCount, QByteArray(count).toInt());
        ASSERT_EQ(m.RemarkLines.ubound(), 200);
        EXPECT_TRUE(m.RemarkLines(1).isEmpty());
        EXPECT_EQ(m.WallLength, 4.5);
        EXPECT_EQ(m.WallHeight, 2.75);
        EXPECT_EQ(projectFileBytes(m, p), bytes) << count;
    }
}

// An older file without the last record keeps the new wall's values there,
// and a 0 (or an empty field) for the anchors or boards takes the working
// value; the notice names what was not read and, apart, the zeros replaced.
TEST(WallProjectFile, MissingLastRecordAndZerosTakeWorkingValuesWithANotice)
{
    struct Case {
        const char* last; // line 18, or nullptr for a file without it
        std::int16_t anchors, board1, board2;
        common::FilledValues filled;
    };
    const Case cases[] = {
        {nullptr, 1, 1, 1, {{QStringLiteral("versetzte Nagelreihen, Anzahl Anker, Platten der Beplankung")}, {}}},
        {"#TRUE#,#FALSE#,0,0,0",
         1,
         1,
         1,
         {{},
          {QStringLiteral("Zeile 18: Anzahl Anker = 1"), QStringLiteral("Zeile 18: Platte der Beplankung 1 = 1"),
           QStringLiteral("Zeile 18: Platte der Beplankung 2 = 1")}}},
        {"#TRUE#,#FALSE#,,,",
         1,
         1,
         1,
         {{},
          {QStringLiteral("Zeile 18: Anzahl Anker = 1"), QStringLiteral("Zeile 18: Platte der Beplankung 1 = 1"),
           QStringLiteral("Zeile 18: Platte der Beplankung 2 = 1")}}},
        {"#TRUE#,#FALSE#,2,0,4", 2, 1, 4, {{}, {QStringLiteral("Zeile 18: Platte der Beplankung 1 = 1")}}},
        {"#TRUE#,#FALSE#,2,3,4", 2, 3, 4, {}},
    };
    for (const Case& c : cases) {
        QList<QByteArray> l = lines(fixture());
        if (c.last)
            l[17] = c.last;
        else
            l.removeLast();
        l[15] = ".5,0,0,0,0,0,1,#FALSE#,.35,4";
        Model m;
        common::ProjectData p;
        common::FilledValues filled{{QStringLiteral("vorher")}, {QStringLiteral("vorher")}};
        ASSERT_TRUE(readProjectFile(joined(l), m, p, nullptr, &filled)) << (c.last ? c.last : "none");
        EXPECT_EQ(m.AnchorCount, c.anchors);
        EXPECT_EQ(m.Sheathing1BoardIndex.num(), c.board1);
        EXPECT_EQ(m.Sheathing2BoardIndex, c.board2);
        EXPECT_EQ(filled, c.filled) << (c.last ? c.last : "none");
        EXPECT_EQ(m.RackingLoad, 0.5f);
        EXPECT_EQ(m.WallSelfWeightLoad, 0.35f);
        if (c.last) {
            EXPECT_TRUE(m.StaggeredRows1);
        }
    }
}

TEST(WallProjectFile, ShortDamagedOrOutOfTableFilesAreRefused)
{
    const struct {
        int line;
        const char* text; // nullptr cuts the file before this line
    } cases[] = {
        {11, nullptr},                                         // ends inside the data records
        {5, "201"},                                            // more remark lines than the file holds
        {5, "zwei"},                                           // remark count not a number
        {5, "-32769"},                                         // remark count beyond 16 bits
        {6, "201"},                                            // wall record of one value
        {6, "-1"},
        {6, "zwei"},
        {8, "2,1,32768,#FALSE#"},                              // material beyond 16 bits
        {17, "#FALSE#,#FALSE#,1,1,32768"},                     // second board number beyond 16 bits
        {17, "#FALSE#,#FALSE#,1"},                             // short last record
        {15, "3,0,0,0,0,0,1,#FALSE#,x,4"},                     // not a number
    };
    for (const auto& c : cases) {
        QList<QByteArray> l = lines(fixture());
        if (c.text)
            l[c.line] = c.text;
        else
            l = l.mid(0, c.line);
        Model m;
        m.WallLength = 7.25;
        common::ProjectData p;
        p.PositionText = QStringLiteral("offen");
        const QByteArray before = projectFileBytes(m, p);
        EXPECT_FALSE(readProjectFile(joined(l), m, p)) << c.line << " " << (c.text ? c.text : "cut");
        // The open wall stays as it was.
        EXPECT_EQ(projectFileBytes(m, p), before) << c.line;
    }
}

namespace {

common::testing::ReadResult readCopy(const QByteArray& bytes)
{
    Model m;
    common::ProjectData p;
    common::FilledValues filled;
    const bool taken = readProjectFile(bytes, m, p, nullptr, &filled);
    return {taken, !filled.isEmpty(), projectFileBytes(m, p)};
}

// A wall with remark lines (a count that moves the records behind it) and
// values away from the new wall's.
QByteArray fullWall()
{
    Model m;
    common::ProjectData p;
    p.ProjectName = common::Cell(QStringLiteral("Halle Süd"));
    p.PositionNumber = common::Cell(QStringLiteral("3"));
    p.PositionText = QStringLiteral("Außenwand");
    m.RemarkLineCount = 2;
    m.RemarkLines(1) = QStringLiteral("erste Zeile");
    m.RemarkLines(2) = QStringLiteral("zweite, mit Komma");
    m.WallLength = 4.2;
    m.RackingLoad = 7.3f;
    m.LineLoadG = 2.5;
    m.AnchorName = QStringLiteral("Winkel 90");
    m.SingleSheathing = true;
    m.RibMaterial = 5;
    m.FastenerType2 = 3;
    m.AnchorType = 4;
    m.AnchorCount = 2;
    m.Sheathing2BoardIndex = 3;
    return projectFileBytes(m, p);
}

// Copies damaged only behind the last record's line end hold every value
// the reader reads: each that ends with a line end is taken as the good
// file; one that ends without was cut inside its last line and is refused.
// The others are returned.
std::vector<common::testing::DamagedCopy> damagedBeforeTheEnd(const std::vector<common::testing::DamagedCopy>& copies,
                                                              const QByteArray& good)
{
    std::vector<common::testing::DamagedCopy> before;
    const QByteArray lastRecordRead = good.left(good.size() - 1);
    for (const auto& c : copies) {
        if (!c.bytes.startsWith(lastRecordRead)) {
            before.push_back(c);
            continue;
        }
        const common::testing::ReadResult r = readCopy(c.bytes);
        const bool lineEnded = c.bytes.endsWith('\n') || c.bytes.endsWith('\r');
        EXPECT_EQ(r.taken, lineEnded) << c.what.toStdString();
        if (lineEnded) {
            EXPECT_EQ(r.saved, good) << c.what.toStdString();
        }
    }
    return before;
}

// The Booleans of the file (lines of a file without remark lines; each
// remark line moves them one on).
std::vector<common::testing::TruthField> truthFields(int remarkLines)
{
    std::vector<common::testing::TruthField> fields = {
        {8, 0, "BottomRibOverhangLeft"}, {8, 1, "BottomRibOverhangRight"}, {9, 3, "SingleSheathing"},
        {10, 0, "Sheathing1HorizontalJoint", true, true}, {10, 1, "Sheathing2HorizontalJoint"}, {14, 0, "Predrilled1"}, {14, 1, "Predrilled2"},
        {14, 2, "Countersunk1"}, {14, 3, "Countersunk2"}, {15, 1, "AnchoringCheckOn"},
        {16, 7, "WindAcrossPresent"}, {17, 1, "RdIncrease20"}, {17, 2, "RopeEffect"},
        {18, 0, "StaggeredRows1"}, {18, 1, "StaggeredRows2"}};
    for (auto& f : fields)
        f.line += remarkLines;
    return fields;
}

// The Integer fields by line and field (from 1); the variants, Singles
// and Doubles keep a fraction.
std::vector<std::pair<int, int>> integerFields(int remarkLines)
{
    std::vector<std::pair<int, int>> fields = {
        {9, 1},  {9, 3},  {11, 3}, {12, 9}, {12, 10}, {13, 1}, {13, 2}, {14, 5}, {14, 6}, {15, 1}, {15, 3}, {15, 5},
        {15, 8}, {16, 7}, {16, 10}, {17, 1}, {17, 5}, {17, 6}, {17, 7}, {18, 3}, {18, 5}};
    for (auto& f : fields)
        f.first += remarkLines;
    fields.push_back({6, 1});
    return fields;
}

} // namespace

// Values no box allows, cuts after every line and field, lines added, line
// ends and commas removed or added, counts changed: each copy is refused
// or keeps the value as it stands.
TEST(WallProjectFile, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    for (const QByteArray& good : {fixture(), fullWall()}) {
        ASSERT_TRUE(readCopy(good).taken);
        // A number in a Boolean is read (TruthFieldsTakeAnyNumber).
        const std::vector<TruthField> booleans = truthFields(good == fixture() ? 0 : 2);
        // The file without its last record is an older writer's, which opens.
        QList<QByteArray> l = lines(good);
        l.removeLast();
        const QByteArray older = joined(l);
        expectNoDamageTakenSilently(withEachNumberReplaced(good, outOfRangeValues()), readCopy);
        std::vector<DamagedCopy> cuts;
        for (const DamagedCopy& c : cutCopies(good))
            if (c.bytes != older)
                cuts.push_back(c);
        expectNoDamageTakenSilently(cuts, readCopy);
        expectNoDamageTakenSilently(withLineAdded(good, "32767"), readCopy);
        expectNoDamageTakenSilently(withLineAdded(good, "0"), readCopy);
        expectNoDamageTakenSilently(withStructureDamaged(good), readCopy);
        expectNoDamageTakenSilently(withCountDigitChanged(good), readCopy);
        // Whatever stands in the ribs' service class, the first layer's
        // material code, joint flag and service class, or its board number
        // of a layer not of code 13, is read (a text or a word too) and saved
        // back as held: no damage.
        const int moved = good == fixture() ? 0 : 2;
        const std::vector<TruthField> anyValue = {{9 + moved, 1, "Sheathing1Material", true, true},
                                                  {10 + moved, 0, "Sheathing1HorizontalJoint", true, true},
                                                  {11 + moved, 0, "RibServiceClass", true, true},
                                                  {11 + moved, 1, "Sheathing1ServiceClass", true, true},
                                                  {18 + moved, 3, "Sheathing1BoardIndex", true, true}};
        const QByteArray goodSaved = readCopy(good).saved;
        const auto onlyAnAnyValueField = [&](const DamagedCopy& c) {
            return isOnlyAnyValueFieldChanged(good, goodSaved, c, readCopy(c.bytes), anyValue);
        };
        std::vector<DamagedCopy> damaged = withBytesNumbersAndCheckBoxesDamaged(good);
        std::erase_if(damaged, [&](const DamagedCopy& c) { return isNumberInTruthField(c, booleans) || onlyAnAnyValueField(c); });
        expectNoDamageTakenSilently(damagedBeforeTheEnd(damaged, good), readCopy);
        // An Integer field takes a fraction rounded half to even.
        std::vector<DamagedCopy> around = withLineEndsFieldsAndTextsDamaged(good);
        std::erase_if(around, onlyAnAnyValueField);
        expectNoDamageTakenSilently(around, wholeNumberFieldsChecked(good, readCopy, integerFields(good == fixture() ? 0 : 2)));
    }
}

// A Boolean takes any number, not 0 on, and is saved as #TRUE# or
// #FALSE#; a word that is no number refuses the file.
TEST(WallProjectFile, TruthFieldsTakeAnyNumber)
{
    common::testing::expectTruthFieldsRead(fixture(), truthFields(0), readCopy);
}

// The refusal names the line and the reason.
TEST(WallProjectFile, RefusalNamesTheLineAndTheReason)
{
    const struct {
        int line;
        const char* text;
        const char* problem;
    } cases[] = {
        {18, "#FALSE#,#FALSE#,1,1,32768", "Zeile 18: der Wert „32768“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767."},
        // A Boolean takes any number, but no word.
        {14, "ja,#FALSE#,#FALSE#,#FALSE#,4,4", "Zeile 14: „ja“ ist kein Wahrheitswert."},
        // A value more or less moves the values behind it on, until one is
        // not of its kind or the file ends. Here the missing duration class
        // moves the values of lines 17 and 18 back by one, and the last
        // board index finds no value.
        {16, "3,0,0,0,0,0,1,#FALSE#,0.35", "Die Datei endet nach Zeile 18, es fehlen weitere Werte."},
    };
    for (const auto& c : cases) {
        QList<QByteArray> l = lines(fixture());
        l[c.line - 1] = c.text;
        Model m;
        common::ProjectData p;
        QString problem;
        EXPECT_FALSE(readProjectFile(joined(l), m, p, &problem)) << c.text;
        EXPECT_EQ(problem.toStdString(), c.problem);
    }
    // An older file ends before line 18; one whose line end stands there as
    // a comma was cut inside line 17.
    QList<QByteArray> older = lines(fixture());
    older.removeLast();
    QByteArray cut = joined(older);
    cut.chop(2);
    cut += ',';
    Model m;
    common::ProjectData p;
    QString problem;
    EXPECT_FALSE(readProjectFile(cut, m, p, &problem));
    EXPECT_EQ(problem, QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 17."));
}

// What follows the last record is not read: the records are taken as they
// stand. Every line of a saved file ends with its line end: a later line
// without one was cut, and the file is refused, the position unchanged;
// with its line end it opens.
TEST(WallProjectFile, WhatFollowsTheLastRecordIsNotRead)
{
    for (const char* last : {"#TRUE#,#FALSE#,2,3,4\r\n7", "#TRUE#,#FALSE#,2,3,4,", "#TRUE#,#FALSE#,2,3,4,9\r\n\r\nx"}) {
        QList<QByteArray> l = lines(fixture());
        l[17] = last;
        Model m;
        common::ProjectData p;
        QString problem;
        ASSERT_TRUE(readProjectFile(joined(l), m, p, &problem)) << last << " " << problem.toStdString();
        EXPECT_TRUE(m.StaggeredRows1);
        EXPECT_FALSE(m.StaggeredRows2);
        EXPECT_EQ(m.AnchorCount, 2);
        EXPECT_EQ(m.Sheathing1BoardIndex, 3);
        EXPECT_EQ(m.Sheathing2BoardIndex, 4);
        EXPECT_DOUBLE_EQ(m.WallLength, 5.0);
    }
    const QByteArray saved = fixture();
    for (const char* behind : {"7", "\"Zusatz\"", "x", "  ", "\t"}) {
        SCOPED_TRACE(behind);
        Model m;
        m.WallLength = 7;
        common::ProjectData p;
        QString problem;
        EXPECT_FALSE(readProjectFile(saved + behind, m, p, &problem));
        EXPECT_EQ(problem, QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 19."));
        EXPECT_EQ(m.WallLength, 7);
        EXPECT_TRUE(readProjectFile(saved + behind + "\r\n", m, p, &problem)) << problem.toStdString();
        EXPECT_DOUBLE_EQ(m.WallLength, 5.0);
    }
}

namespace {

// The fixture with field f (from 0) of line i (from 1) set to value.
QByteArray fixtureWith(std::initializer_list<std::tuple<int, int, const char*>> fields)
{
    QList<QByteArray> l = lines(fixture());
    for (const auto& [line, field, value] : fields) {
        QList<QByteArray> f = common::testing::fieldsOf(l[line - 1]);
        f[field] = value;
        l[line - 1] = f.join(',');
    }
    return joined(l);
}

// What the main window does with an opened wall: Zuweisen, then a result
// button's rules and, when they pass, the calculation. True when it ran.
bool calculate(Model& m)
{
    PrepareCalculationInput(m, m.WallLength, m.WallHeight, m.WallRibSpacing / 1000);
    CalcDesignLoads(m);
    MessageList list;
    CheckConstructionRules(m, UserBoards{}, list);
    if (list.MessageCount > 0)
        return false;
    RunCalculation(m, UserBoards{});
    return true;
}

} // namespace

// A value beyond its input box is taken as it stands: the wall is formed
// from it (or the construction rules refuse to calculate it) and the next
// save writes the file as it was.
TEST(WallProjectFile, ValuesBeyondTheInputBoxesOpenComputeAndSaveBack)
{
    const struct {
        int line;  // from 1
        int field; // from 0
        const char* value;
        const char* what;
    } cases[] = {
        {7, 0, "101", "wall length beyond 100 m"},
        {7, 0, "0", "wall length 0, which the rules refuse to calculate"},
        {7, 0, "-5", "negative wall length, which the rules refuse"},
        {7, 1, "0", "wall height 0"},
        {7, 1, "150", "wall height beyond 100 m"},
        {7, 1, "-2.5", "negative wall height"},
        {7, 2, "0", "rib spacing 0"},
        {7, 2, "-625", "negative rib spacing"},
        {7, 3, "0", "edge rib width 0"},
        {7, 3, "-80", "negative edge rib width"},
        {7, 4, "0", "inner rib width 0"},
        {7, 5, "-60", "negative head and bottom rib height"},
        {7, 7, "0", "inner rib depth 0"},
        {7, 2, "100", "rib spacing below 200 mm"},
        {7, 2, "6000", "rib spacing beyond 5 m"},
        {7, 3, "30", "edge rib width below 4 cm"},
        {7, 4, "12000", "inner rib width beyond 1000 cm"},
        {7, 5, "0", "head and bottom rib height 0"},
        {7, 6, "-160", "negative wall depth, which the rules refuse"},
        {7, 7, "20", "inner rib depth below 4 cm"},
        {10, 2, "5", "board thickness below 6 mm"},
        {10, 3, "250", "board thickness beyond 200 mm"},
        {10, 2, "-15", "negative board thickness 1"},
        {10, 3, "-15", "negative board thickness 2"},
        {10, 4, "0", "panel width 0, which the rules refuse"},
        {10, 4, "30000", "panel width beyond 20 m"},
        {10, 5, "-1250", "negative panel width"},
        {11, 0, "3", "rib service class 3 works as class 2"},
        {11, 1, "0", "service class 0 works as class 2"},
        {11, 2, "-7", "service class -7 works as class 2"},
        {12, 0, "300", "fastener spacing beyond 200 mm"},
        {12, 0, "0", "fastener spacing 0, which the rules refuse"},
        {12, 2, "-2.7", "negative diameter, which the rules refuse"},
        {12, 4, "400", "fastener length beyond 300 mm"},
        {12, 6, "9000", "fu,k beyond 5000 N/mm²"},
        {13, 0, "12", "load-bearing class without a row"},
        {13, 1, "-1", "load-bearing class -1"},
        {13, 2, "1", "head diameter below 2 mm"},
        {13, 4, "-25", "negative thread length"},
        {14, 4, "40", "nail size without a row"},
        {14, 5, "-3", "nail size -3"},
        {15, 0, "14", "anchor type beyond the list: the file's Rd counts"},
        {15, 0, "-2", "anchor type -2"},
        {15, 2, "150", "anchor nails beyond 100"},
        {15, 2, "-16", "negative anchor nails"},
        {15, 3, "6000", "anchor Rd beyond 5000 kN"},
        {15, 3, "-12", "negative anchor Rd"},
        {15, 4, "7", "anchor nail size without a row"},
        {15, 5, "2E+05", "anchor stiffness beyond 100000 kN/mm"},
        {15, 5, "0.05", "anchor stiffness below 0,1 kN/mm"},
        {15, 5, "-5", "negative anchor stiffness"},
        {16, 0, "1500", "racking load beyond 1000 kN"},
        {16, 1, "-150", "line load below -100 kN/m"},
        {16, 2, "150", "line load beyond 100 kN/m"},
        {16, 3, "-120", "wind across below -100 kN/m²"},
        {16, 4, "2000", "point load beyond 1000 kN"},
        {16, 5, "-2000", "point load below -1000 kN"},
        {16, 8, "-5", "negative self weight"},
        {16, 8, "2E+05", "self weight beyond 100000 kN/m"},
        {17, 0, "3", "method 3 works as the exact one"},
        {17, 3, "10", "staple angle below 30°"},
        {17, 3, "120", "staple angle beyond 90°"},
        {17, 4, "0", "angle class 0 works as the second"},
        {18, 2, "3", "three anchors per wall end"},
        {18, 2, "-1", "anchor count -1"},
        {18, 3, "500", "board number beyond the boards"},
        {18, 3, "-1", "negative board number"},
        {18, 4, "-32768", "negative board number of sheathing 2"},
        {9, 0, "14", "rib material beyond the table"},
        {9, 1, "0", "sheathing material 1 of 0"},
        {9, 2, "-3", "sheathing material 2 below the table"},
        {12, 8, "9", "fastener type without a capacity routine"},
        {12, 9, "0", "fastener type 0"},
        {15, 7, "3", "nailing mode 3"},
        {15, 7, "0", "nailing mode 0"},
        {16, 6, "4", "loading kind 4"},
        {16, 6, "0", "loading kind 0"},
        {16, 9, "6", "load duration class 6"},
        {16, 9, "0", "load duration class 0"},
        {16, 9, "-300", "load duration class -300"},
        {17, 5, "3", "vertical load distribution 3"},
        {17, 5, "0", "vertical load distribution 0"},
        {17, 6, "0", "tie-down method 0"},
        {17, 6, "3", "tie-down method 3"},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = fixtureWith({{c.line, c.field, c.value}});
        Model m;
        common::ProjectData p;
        QString problem;
        ASSERT_TRUE(readProjectFile(bytes, m, p, &problem)) << c.what << ": " << problem.toStdString();
        EXPECT_EQ(projectFileBytes(m, p), bytes) << c.what;
        calculate(m);
        EXPECT_EQ(projectFileBytes(m, p), bytes) << c.what << ", after the calculation";
    }
}

// An integer field takes a number with a fraction rounded half to even, as
// a whole-number conversion does; the limits judge the rounded value.
TEST(WallProjectFile, IntegerFieldsTakeAFractionRoundedHalfToEven)
{
    const struct {
        int line;  // from 1
        int field; // from 0
        const char* value;
        std::int16_t Model::*target;
        int want;
    } cases[] = {
        {6, 0, "0.5", &Model::RemarkLineCount, 0},
        {6, 0, "-1.5", &Model::RemarkLineCount, -2},
        {9, 0, "2.5", &Model::RibMaterial, 2},
        {12, 8, "3.5", &Model::FastenerType1, 4},
        {15, 2, "16.5", &Model::AnchorNailCount, 16},
        {16, 9, "4.6", &Model::LoadDurationClass, 5},
        {17, 6, "1.5", &Model::TieDownForceMethod, 2},
        {18, 2, "2.4", &Model::AnchorCount, 2},
    };
    for (const auto& c : cases) {
        Model m;
        common::ProjectData p;
        QString problem;
        ASSERT_TRUE(readProjectFile(fixtureWith({{c.line, c.field, c.value}}), m, p, &problem))
            << c.value << ": " << problem.toStdString();
        EXPECT_EQ(m.*c.target, c.want) << c.line << "," << c.field << " " << c.value;
    }
    // A fraction that rounds beyond the table is read as it rounds.
    Model m;
    common::ProjectData p;
    ASSERT_TRUE(readProjectFile(fixtureWith({{9, 0, "13.5"}}), m, p));
    EXPECT_EQ(m.RibMaterial, 14);
}

// The first layer's service class, material code and board number are
// variants: a number with a fraction stands
// as read and is saved back so. The material steps take a class of 1 as
// NKL 1 and any other as NKL 2 (OSB/3, "kurz": kmod 0,90 in NKL 1, 0,70 in
// NKL 2, DIN 1052:2008 table F.1); a code with a fraction is none of the
// board codes they test, so the layer gets no values; a board number
// names the row it rounds to, and only a 0 is read as the first.
TEST(WallProjectFile, VariantFieldsKeepAFraction)
{
    const struct {
        int line;  // from 1
        int field; // from 0
        const char* value;
        double held;
        float kmod1;    // kmod of the first layer
        double density; // ρk of the first layer [kg/m³]
        int boardRow;
    } cases[] = {
        {11, 1, "1.4", 1.4, 0.70f, 550, 1},
        {11, 1, "0.5", 0.5, 0.70f, 550, 1},
        {11, 1, "1", 1, 0.90f, 550, 1},
        {9, 1, "1.5", 1.5, 0.0f, 0, 1},
        {9, 1, "2.5", 2.5, 0.0f, 0, 1},
        {18, 3, "2.5", 2.5, 0.90f, 550, 2},
        {18, 3, "3.5", 3.5, 0.90f, 550, 4},
        {18, 3, "0.4", 0.4, 0.90f, 550, 0},
        {18, 3, "0", 1, 0.90f, 550, 1},
        {18, 3, "32768", 32768, 0.90f, 550, 32768}, // names no board
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " on line " + std::to_string(c.line));
        const QByteArray bytes = fixtureWith({{c.line, c.field, c.value}});
        Model m;
        common::ProjectData p;
        QString problem;
        ASSERT_TRUE(readProjectFile(bytes, m, p, &problem)) << problem.toStdString();
        // The three fields stand on lines 9, 11 and 18.
        const double held = c.line == 11 ? m.Sheathing1ServiceClass.num()
            : c.line == 9                ? m.Sheathing1Material.num()
                                         : m.Sheathing1BoardIndex.num();
        EXPECT_EQ(held, c.held);
        if (c.held != 1) {
            EXPECT_EQ(projectFileBytes(m, p), bytes);
        }
        const timber::MaterialInput in = materialInput(m, UserBoards{});
        timber::MaterialValues v;
        timber::CalcKmod1(in, v);
        timber::SetSheathingMaterialValues1(in, v);
        if (c.density != 0) {
            EXPECT_FLOAT_EQ(v.KmodSheathing[0], c.kmod1);
        }
        EXPECT_DOUBLE_EQ(v.sheathing[0].Density, c.density);
        EXPECT_EQ(listEntryOf(m.Sheathing1BoardIndex.num()), c.boardRow);
    }
}

// The first layer's material code and service class are variants: a text
// or a word stands as read and is saved back as held (a word as a quoted
// text). A text that is no number names no board, or no class, so the layer
// gets no board values, or no kmod, and a one-sided wall fails its checks;
// never the values a wall calculated before left behind. Worked values,
// OSB/3 15 mm, "kurz" (DIN 1052:2008 table F.1, γM 1,3): NKL 1 kmod 0,90,
// fv,d = 0,90 · 6,8 / 1,3 = 4,7077 N/mm²; NKL 2 kmod 0,70, fv,d = 3,6615
// N/mm²; OSB weighs 6,0 kN/m³, and a layer that names no board gets no
// weight from the calculation.
TEST(WallProjectFile, SheathingCodeAndClassTakeATextThatNamesNothing)
{
    const struct {
        int field; // of line 9 (material) or 11 (class), from 0
        const char* value;
        const char* held;  // as str() gives it
        const char* saved; // the field as written back
        float kmod;        // of the first layer
        double density;    // ρk of the first layer [kg/m³]
        double fvd;        // [N/mm²]
        double weight;     // unit weight after the calculation [kN/m³]
    } cases[] = {
        {9, "\"ja\"", "ja", "\"ja\"", 0.0f, 0, 0, 0},
        {9, "ja", "ja", "\"ja\"", 0.0f, 0, 0, 0},
        {9, "#TRUE#", "Wahr", "#TRUE#", 0.0f, 0, 0, 0}, // True is -1, no board
        {9, "\"1\"", "1", "\"1\"", 0.90f, 550, 4.7077, 6.0},
        {11, "\"ja\"", "ja", "\"ja\"", 0.0f, 550, 0, 6.0},
        {11, "ja", "ja", "\"ja\"", 0.0f, 550, 0, 6.0},
        {11, "#TRUE#", "Wahr", "#TRUE#", 0.70f, 550, 3.6615, 6.0}, // True is not 1: NKL 2
        {11, "\"1\"", "1", "\"1\"", 0.90f, 550, 4.7077, 6.0},
    };
    // The material values an OSB/3 wall in NKL 1 leaves behind.
    Model previous;
    previous.SingleSheathing = true;
    ASSERT_TRUE(calculate(previous));
    ASSERT_FLOAT_EQ(previous.Materials.KmodSheathing[0], 0.90f);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.value);
        const bool material = c.field == 9;
        const QByteArray bytes = fixtureWith({{c.field, 1, c.value}, {9, 3, "#TRUE#"}});
        Model m;
        common::ProjectData p;
        QString problem;
        ASSERT_TRUE(readProjectFile(bytes, m, p, &problem)) << problem.toStdString();
        const common::Cell& held = material ? m.Sheathing1Material : m.Sheathing1ServiceClass;
        EXPECT_EQ(held.str(), QString::fromUtf8(c.held));
        EXPECT_EQ(projectFileBytes(m, p), fixtureWith({{c.field, 1, c.saved}, {9, 3, "#TRUE#"}}));
        m.Materials = previous.Materials;
        ASSERT_TRUE(calculate(m));
        EXPECT_FLOAT_EQ(m.Materials.KmodSheathing[0], c.kmod);
        EXPECT_DOUBLE_EQ(m.Materials.sheathing[0].Density, c.density);
        EXPECT_NEAR(m.Materials.sheathing[0].Fvd, c.fvd, 5e-5);
        EXPECT_DOUBLE_EQ(m.Sheathing1UnitWeight, c.weight);
        if (c.fvd == 0) {
            EXPECT_EQ(m.Materials.KmodConnection[0], 0);
            EXPECT_EQ(m.ShearCapacity0Sheathing1, 0);
            EXPECT_FALSE(m.AllChecksPassed);
        }
    }
}

// The ribs' service class is only printed and shown: it keeps a fraction,
// a quoted text, a word, a truth word or nothing as the file holds it, and
// is saved back in the notation of what it holds (a word as a quoted text).
TEST(WallProjectFile, RibServiceClassKeepsWhatTheFieldHolds)
{
    const struct {
        const char* value;
        const char* held; // as printed
        const char* saved;
    } cases[] = {
        {"2.5", "2,5", "2.5"},
        {"2", "2", "2"},
        {"\"ja\"", "ja", "\"ja\""},
        {"ja", "ja", "\"ja\""},
        {"#TRUE#", "Wahr", "#TRUE#"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Model m;
        common::ProjectData p;
        QString problem;
        ASSERT_TRUE(readProjectFile(fixtureWith({{11, 0, c.value}}), m, p, &problem)) << problem.toStdString();
        EXPECT_EQ(m.RibServiceClass.str(), QString::fromUtf8(c.held));
        EXPECT_EQ(projectFileBytes(m, p), fixtureWith({{11, 0, c.saved}}));
    }
}

// The first layer's board number is a variant: a text or a word stands as
// read and is saved back as a quoted text, on the user board (code 13) too,
// where it names no board and the construction rules say so.
TEST(WallProjectFile, BoardNumberKeepsATextOnEveryMaterial)
{
    const struct {
        const char* material;
        const char* value;
        const char* held;  // as str() gives it
        const char* saved; // the field as written back
    } cases[] = {
        {"1", "\"ja\"", "ja", "\"ja\""},
        {"1", "ja", "ja", "\"ja\""},
        {"12", "\"2\"", "2", "\"2\""},
        {"12.5", "ja", "ja", "\"ja\""},
        {"13.5", "ja", "ja", "\"ja\""},
        {"13", "\"2\"", "2", "\"2\""},
        {"13", "#TRUE#", "Wahr", "#TRUE#"},
        {"13", "\"ja\"", "ja", "\"ja\""},
        {"13", "ja", "ja", "\"ja\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.material) + " / " + c.value);
        Model m;
        m.WallLength = 7.25;
        common::ProjectData p;
        QString problem;
        ASSERT_TRUE(readProjectFile(fixtureWith({{9, 1, c.material}, {18, 3, c.value}}), m, p, &problem))
            << problem.toStdString();
        EXPECT_EQ(m.Sheathing1BoardIndex.str(), QString::fromUtf8(c.held));
        EXPECT_EQ(projectFileBytes(m, p), fixtureWith({{9, 1, c.material}, {18, 3, c.saved}}));
    }
}

// Refused stays what no field of its kind holds. The open wall stays as it was.
TEST(WallProjectFile, ValuesNoFieldOfTheirKindHoldsStayRefused)
{
    const struct {
        int line;  // from 1
        int field; // from 0
        const char* value;
        const char* what;
    } cases[] = {
        {12, 8, "32768", "beyond a 16-bit field"},
        {16, 0, "1E+39", "beyond a Single"},
        {7, 0, "1e309", "beyond a Double"},
    };
    for (const auto& c : cases) {
        Model m;
        m.WallLength = 7.25;
        common::ProjectData p;
        p.PositionText = QStringLiteral("offen");
        const QByteArray before = projectFileBytes(m, p);
        QString problem;
        EXPECT_FALSE(readProjectFile(fixtureWith({{c.line, c.field, c.value}}), m, p, &problem)) << c.what;
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1").arg(c.line)))
            << c.what << ": " << problem.toStdString();
        EXPECT_EQ(projectFileBytes(m, p), before) << c.what;
    }
}

// A wall of 101 m with a racking load of 1500 kN and a line load of
// 150 kN/m, all beyond their boxes, among other values beyond theirs.
// By hand: 101000 / 625 = 161.6, so 161 whole fields and one of
// 101000 - 161 · 625 = 375 mm, 163 ribs; Fv,d = 1.5 · 1500 = 2250 kN,
// t0,d = 2250 / 101 = 22.2772 N/mm, Ft = 2250 · 2.5 / 101 = 55.6931 kN;
// gd = 1.35 · (150 + 0.35) = 202.9725 kN/m. The anchor beyond the products
// keeps the Rd of the file.
TEST(WallProjectFile, AWallBeyondItsBoxesComputesAsWorkedOutByHand)
{
    const QByteArray bytes = fixtureWith({{7, 0, "101"},
                                          {11, 0, "3"},
                                          {13, 0, "12"},
                                          {14, 4, "40"},
                                          {15, 0, "20"},
                                          {15, 1, "#TRUE#"},
                                          {15, 2, "150"},
                                          {15, 3, "6000"},
                                          {15, 5, "2E+05"},
                                          {16, 0, "1500"},
                                          {16, 1, "150"},
                                          {17, 0, "3"},
                                          {18, 2, "3"}});
    Model m;
    common::ProjectData p;
    ASSERT_TRUE(readProjectFile(bytes, m, p));
    ASSERT_TRUE(calculate(m));
    EXPECT_EQ(m.RibCount, 163.0f);
    EXPECT_NEAR(m.RibSpacingRemainder, 375, 1e-9);
    EXPECT_NEAR(m.DesignRackingLoad, 2250, 1e-9);
    EXPECT_NEAR(m.ShearFlow0, 22.2772, 5e-5);
    EXPECT_NEAR(m.RackingTensionForce, 55.6931, 5e-5);
    EXPECT_NEAR(m.DesignLineLoadG, 202.9725, 1e-6);
    EXPECT_EQ(m.AnchorCapacity, 6000);
    EXPECT_EQ(projectFileBytes(m, p), bytes);
}

// A code beyond its table gives no strength, kmod or Rd: the wall fails its
// checks. kmod 0 outside the load-duration classes makes fv,d 0 and so the
// shear capacity 0 (shear check at 10), and the anchor Rd 0. A fastener
// without a capacity routine leaves Rd 0: both layers of it carry no shear.
TEST(WallProjectFile, CodesBeyondTheirTablesFailTheChecks)
{
    const struct {
        int line;  // from 1
        int field; // from 0
        const char* value;
        int field2; // a second field of the line set to the value, or -1
    } cases[] = {
        {9, 0, "14", -1}, {9, 1, "0", -1},  {9, 2, "14", -1}, {12, 8, "9", 9},
        {12, 8, "0", 9},  {16, 9, "6", -1}, {16, 9, "0", -1}, {16, 9, "-1", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + "," + std::to_string(c.field) + " " + c.value);
        Model m;
        common::ProjectData p;
        const QByteArray bytes = c.field2 < 0 ? fixtureWith({{c.line, c.field, c.value}, {15, 1, "#TRUE#"}})
                                              : fixtureWith({{c.line, c.field, c.value},
                                                             {c.line, c.field2, c.value},
                                                             {15, 1, "#TRUE#"}});
        ASSERT_TRUE(readProjectFile(bytes, m, p));
        ASSERT_TRUE(calculate(m));
        EXPECT_FALSE(m.AllChecksPassed);
        if (c.line == 16) {
            EXPECT_EQ(m.Materials.KmodRib, 0);
            EXPECT_EQ(m.ShearCapacity0, 0);
            EXPECT_EQ(m.ShearUtilisation0, 10);
            EXPECT_EQ(m.AnchorCapacity, 0);
        }
        if (c.line == 12) {
            EXPECT_EQ(m.FastenerRd1, 0);
            EXPECT_EQ(m.FastenerRd2, 0);
            EXPECT_EQ(m.ShearCapacity0, 0);
        }
    }
}

TEST(WallProjectFile, ExtensionCountsOnlyInLowerCase)
{
    EXPECT_TRUE(hasProjectFileExtension(QStringLiteral("/w/a.wlt")));
    EXPECT_FALSE(hasProjectFileExtension(QStringLiteral("/w/x.WLT")));
    EXPECT_FALSE(hasProjectFileExtension(QStringLiteral("lt")));
    EXPECT_EQ(withProjectFileExtension(QStringLiteral("/w/x.WLT")), QStringLiteral("/w/x.WLT.wlt"));
    EXPECT_EQ(withProjectFileExtension(QStringLiteral("/w/a.wlt")), QStringLiteral("/w/a.wlt"));
}
