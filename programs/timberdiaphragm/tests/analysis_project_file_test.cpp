#include "programs/timberdiaphragm/model/project_file.h"
#include "programs/timberdiaphragm/analysis/wall_lines.h"
#include "programs/timberdiaphragm/analysis/wind_loads.h"

#include "common/testing/damaged_copies.h"
#include "common/testing/truth_fields.h"
#include "platform/core/context.h"
#include "platform/testing/test_files.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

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

// The load dialog stores a row appended with "+" and left empty as
// direction 0 and side 0; the position saved with it opens again.
TEST(DiaphragmProjectFile, AnEmptyPointLoadRowComesBack)
{
    Model m = newPosition();
    m.LoadCount = 2;
    const float rows[2][LoadValues] = {{0, 0, 0, 0}, {1, 0, 5, 2.5f}};
    for (int i = 1; i <= 2; ++i)
        for (int v = 1; v <= LoadValues; ++v)
            m.LoadTable(i, v) = rows[i - 1][v - 1];
    const QByteArray bytes = projectFileBytes(m, newProject());
    Model back(Model::Blank{});
    common::ProjectData q;
    ASSERT_EQ(readProjectFile(bytes, back, q), ProjectFileRead::Loaded);
    EXPECT_EQ(back.LoadCount, 2);
    EXPECT_EQ(back.LoadTable, m.LoadTable);
    EXPECT_EQ(projectFileBytes(back, q), bytes);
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
// refused with its line, changing nothing. Every version ends each record
// with its line end: one that ends in a comma in its place was cut there,
// and so was one whose blanks behind the end lack it.
TEST(DiaphragmProjectFile, OnlyAnEndAfterThePointLoadsOpens)
{
    struct Case {
        int linesKept;
        bool opens;
        QStringList defaulted; // or the reason of the refusal
        bool commaForTheLastLineEnd = false;
        QByteArray behind = {};
    };
    const QStringList olderThanPanels = {QStringLiteral("Plattenformat und Verlegerichtung"),
                                         QStringLiteral("Biegemomente in Randgurten und Verteilern"),
                                         QStringLiteral("Flächenlasten und Plattenwahl")};
    const Case cases[] = {
        {10, false, {QStringLiteral("Die Datei endet nach Zeile 10, es fehlen weitere Werte.")}},
        {16, false, {QStringLiteral("Die Datei endet nach Zeile 16, es fehlen weitere Werte.")}},
        {32, false, {QStringLiteral("Die Datei endet nach Zeile 32, es fehlen weitere Werte.")}},
        {33, true, olderThanPanels},
        {35, true, {QStringLiteral("Flächenlasten und Plattenwahl")}},
        {36, true, {}},
        {33, false, {QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 33.")}, true},
        {35, false, {QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 35.")}, true},
        {33, false, {QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 35.")}, false, "\r\n\t"},
        {33, true, olderThanPanels, false, "\r\n\t\r\n"},
    };
    const QList<QByteArray> l = lines(fixture("new_position.pkd"));
    for (const Case& c : cases) {
        Model m;
        m.RibSpacing = 400;
        common::ProjectData p;
        ProjectFileReport report;
        QByteArray bytes = join(l.mid(0, c.linesKept));
        if (c.commaForTheLastLineEnd) {
            ASSERT_TRUE(bytes.endsWith("\r\n"));
            bytes.chop(2);
            bytes += ',';
        }
        bytes += c.behind;
        const ProjectFileRead read = readProjectFile(bytes, m, p, &report);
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

// The separator texts in the fields are converted with, restored after.
struct CommaSetting {
    QChar before = platform::Context::instance().decimalSeparator();
    CommaSetting() { platform::Context::instance().setDecimalSeparator(QLatin1Char(',')); }
    ~CommaSetting() { platform::Context::instance().setDecimalSeparator(before); }
};

// A field held as a variant takes a quoted number or a truth word as the
// number it converts to and saves it as it stood; a text that converts to
// no number is refused where the steps would go on without its value.
TEST(DiaphragmProjectFile, VariantFieldsTakeWhatConvertsToANumber)
{
    const CommaSetting comma;
    const struct {
        int line; // index into the new position's lines
        int field;
        QByteArray value;
        bool taken;
        double used; // the number the steps read
    } cases[] = {
        {0, 1, "\"12\"", true, 12},        // bx
        {0, 1, "#TRUE#", true, -1},
        {0, 1, "\"12,5\"", true, 12.5},    // the comma setting's decimal mark
        {0, 1, "\"abc\"", false, 0},
        {0, 1, "\"6.8\"", false, 0},       // a point is no decimal mark under the comma
        {16, 1, "\"5\"", true, 5},         // sheathing material
        {16, 1, "#TRUE#", true, -1},       // -1: no board's values
        {16, 1, "\"7,5\"", true, 7.5},     // between two codes: no board's values
        {17, 2, "\"15\"", true, 15},       // thickness t
        {18, 0, "#FALSE#", true, 0},       // rib service class
        {18, 0, "\"abc\"", true, 0},       // only shown, never worked with
        {18, 0, "40000", true, 40000},
        {18, 1, "40000", true, 40000},     // sheathing 1's class: any but 1 is 2
        {18, 1, "-2147483647", true, -2147483647},
        {25, 0, "\"0,5\"", true, 0.5},     // wind pressure q
        {26, 0, "\"2\"", true, 2},         // wind zone
        {26, 0, "\"40000\"", true, 40000}, // a zone beyond the table
        {26, 0, "2147483647", true, 2147483647},
        {26, 1, "40000", true, 40000},     // terrain: any but 1 and 2 is the third
        {30, 2, "\"1,5\"", true, 1.5},     // additional wind load wx
        {31, 0, "\"abc\"", false, 0},      // wind pressure wx,d,k
        {31, 1, "abc", false, 0},          // wind suction wx,s,k
        {31, 2, "\"abc\"", false, 0},      // wind pressure wy,d,k
        {34, 0, "\"abc\"", false, 0},      // chord moment
        {35, 0, "\"abc\"", false, 0},      // area load g
        {34, 0, "\"3\"", true, 3},         // chord moment
        {35, 0, "\"0,2\"", true, 0.2},     // area load g
        {35, 3, "\"2\"", true, 2},         // board of sheathing 1
        {35, 3, "40000", true, 40000},     // beyond the board list: no board
    };
    for (const auto& c : cases) {
        QList<QByteArray> l = lines(fixture("new_position.pkd"));
        QList<QByteArray> fields = common::testing::fieldsOf(l[c.line]);
        fields[c.field] = c.value;
        l[c.line] = fields.join(',');
        const QByteArray bytes = join(l);
        Model m = newPosition();
        common::ProjectData p = newProject();
        const QByteArray before = projectFileBytes(m, p);
        ProjectFileReport report;
        const bool taken = readProjectFile(bytes, m, p, &report) == ProjectFileRead::Loaded;
        EXPECT_EQ(taken, c.taken) << c.value.constData() << " " << report.reason.toStdString();
        if (!c.taken) {
            EXPECT_TRUE(report.reason.startsWith(QStringLiteral("Zeile %1: ").arg(c.line + 1)))
                << report.reason.toStdString();
            EXPECT_EQ(projectFileBytes(m, p), before);
            continue;
        }
        const common::Cell* cell = nullptr;
        switch (c.line * 10 + c.field) {
        case 1: cell = &m.DiaphragmLength; break;
        case 161: cell = &m.Sheathing1Material; break;
        case 172: cell = &m.Sheathing1Thickness; break;
        case 180: cell = &m.RibServiceClass; break;
        case 181: cell = &m.Sheathing1ServiceClass; break;
        case 250: cell = &m.WindVelocityPressure; break;
        case 260: cell = &m.WindZone; break;
        case 261: cell = &m.TerrainCategory; break;
        case 302: cell = &m.AdditionalWindLoadX; break;
        case 340: cell = &m.ChordMomentMyd; break;
        case 350: cell = &m.AreaLoadG; break;
        case 353: cell = &m.Sheathing1BoardIndex; break;
        }
        ASSERT_NE(cell, nullptr);
        EXPECT_DOUBLE_EQ(cell->num(), c.used) << c.value.constData();
        EXPECT_EQ(projectFileBytes(m, p), bytes) << c.value.constData();
    }
}

// The top layer's service class and board number, the wind zone, the
// terrain category, q, the influence heights and wx take a text that is no
// number too, quoted or a bare word, and keep it as read; it is written
// back quoted. The terrain text gives category 1's
// profile: zone 1 at 300 m, z = 30 m: 1,7 * 0,32 * 3^0,37 = 0,8168, stored
// as 0,82 (the third profile would give 2,6 * 0,32 * 3^0,19 = 1,03).
TEST(DiaphragmProjectFile, ShownOrGuardedVariantsKeepATextOrAWord)
{
    const struct {
        int line;
        int field;
        QByteArray value;
        QString held;
        QByteArray written;
    } cases[] = {
        {18, 1, "\"abc\"", QStringLiteral("abc"), "\"abc\""},
        {18, 1, "NKL", QStringLiteral("NKL"), "\"NKL\""},
        {26, 0, "\"abc\"", QStringLiteral("abc"), "\"abc\""},
        {26, 0, "Binnen", QStringLiteral("Binnen"), "\"Binnen\""},
        {26, 1, "\"abc\"", QStringLiteral("abc"), "\"abc\""},
        {26, 1, "Wald", QStringLiteral("Wald"), "\"Wald\""},
        {35, 3, "abc", QStringLiteral("abc"), "\"abc\""},
        {35, 3, "\"Platte\"", QStringLiteral("Platte"), "\"Platte\""},
        {35, 3, "NaN", QStringLiteral("NaN"), "\"NaN\""},
        {35, 3, "inf", QStringLiteral("inf"), "\"inf\""},
        {25, 0, "\"hoch\"", QStringLiteral("hoch"), "\"hoch\""},
        {30, 0, "abc", QStringLiteral("abc"), "\"abc\""},
        {30, 1, "\"drei\"", QStringLiteral("drei"), "\"drei\""},
        {30, 2, "Dach", QStringLiteral("Dach"), "\"Dach\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        QList<QByteArray> l = lines(fixture("new_position.pkd"));
        QList<QByteArray> fields = common::testing::fieldsOf(l[c.line]);
        fields[c.field] = c.value;
        l[c.line] = fields.join(',');
        Model m = newPosition();
        common::ProjectData p = newProject();
        ProjectFileReport report;
        ASSERT_EQ(readProjectFile(join(l), m, p, &report), ProjectFileRead::Loaded) << report.reason.toStdString();
        const common::Cell* found = nullptr;
        switch (c.line * 10 + c.field) {
        case 181: found = &m.Sheathing1ServiceClass; break;
        case 250: found = &m.WindVelocityPressure; break;
        case 260: found = &m.WindZone; break;
        case 261: found = &m.TerrainCategory; break;
        case 300: found = &m.WindInfluenceHeightX; break;
        case 301: found = &m.WindInfluenceHeightY; break;
        case 302: found = &m.AdditionalWindLoadX; break;
        case 353: found = &m.Sheathing1BoardIndex; break;
        }
        ASSERT_NE(found, nullptr);
        const common::Cell& cell = *found;
        EXPECT_TRUE(cell.isText());
        EXPECT_EQ(cell.textValue(), c.held);
        fields[c.field] = c.written;
        l[c.line] = fields.join(',');
        EXPECT_EQ(projectFileBytes(m, p), join(l));
        if (c.line == 26 && c.field == 1) {
            m.WindZone = common::Cell(1);
            m.SiteAltitude = 300;
            m.ReferenceHeight = 30;
            CalcVelocityPressure(m);
            EXPECT_DOUBLE_EQ(m.WindVelocityPressure.num(), 0.82);
        }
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

// A remark count below 1 stands for no line: the table gets 200 empty lines,
// the next line is the rib record, and the count saves back as it stood.
TEST(DiaphragmProjectFile, NegativeRemarkCountReadsNoLineAndSavesBack)
{
    for (const char* count : {"-1", "-200", "-32768"}) {
        QList<QByteArray> l = lines(fixture("new_position.pkd"));
        ASSERT_EQ(l[14], QByteArray("0"));
        l[14] = count;
        l[15] = "500,60,60,100,160,160,200";
        const QByteArray bytes = join(l);
        Model m = newPosition();
        m.RemarkLineCount = 1;
        m.RemarkLines.redim(common::Bounds{1, 1});
        m.RemarkLines(1) = QStringLiteral("alt");
        common::ProjectData p = newProject();
        ProjectFileReport report;
        ASSERT_EQ(readProjectFile(bytes, m, p, &report), ProjectFileRead::Loaded)
            << count << " " << report.reason.toStdString();
        EXPECT_EQ(m.RemarkLineCount, QByteArray(count).toInt());
        ASSERT_EQ(m.RemarkLines.ubound(), 200);
        EXPECT_TRUE(m.RemarkLines(1).isEmpty());
        EXPECT_EQ(m.RibSpacing, 500);
        EXPECT_EQ(m.EdgeRibWidth, 60);
        EXPECT_EQ(projectFileBytes(m, p), bytes) << count;
    }
}

// An integer field takes a number with a fraction rounded half to even, as
// a whole-number conversion does; the limits judge the rounded value. A
// variant keeps the number as it stands.
TEST(DiaphragmProjectFile, IntegerFieldsTakeAFractionRoundedHalfToEven)
{
    const struct {
        int line;  // from 0
        int field; // from 0
        const char* value;
        std::int16_t Model::*target;
        int want;
    } cases[] = {
        {0, 0, "0.5", &Model::WallCount, 0},
        {14, 0, "0.5", &Model::RemarkLineCount, 0},
        {14, 0, "-1.5", &Model::RemarkLineCount, -2},
        {16, 0, "2.5", &Model::RibMaterial, 2},
        {16, 2, "1.5", &Model::Sheathing2Material, 2},
        {18, 2, "1.4", &Model::Sheathing2ServiceClass, 1},
        {19, 8, "3.5", &Model::FastenerType1, 4},
        {20, 1, "2.5", &Model::FastenerVariant2, 2},
        {21, 4, "4.5", &Model::NailSize1, 4},
        {22, 0, "4.6", &Model::LoadDurationClass, 5},
        {23, 0, "1.5", &Model::FastenerMethod, 2},
        {23, 4, "0.6", &Model::StapleAngleClass, 1},
        {28, 0, "300.5", &Model::SiteAltitude, 300},
        {32, 0, "0.4", &Model::LoadCount, 0},
        {33, 4, "1.5", &Model::LayingDirection, 2},
        {34, 2, "1.5", &Model::EffectiveHeightOption, 2},
        {35, 4, "0.4", &Model::Sheathing2BoardIndex, 1}, // a 0 names the first board
    };
    for (const auto& c : cases) {
        QList<QByteArray> l = lines(fixture("new_position.pkd"));
        QList<QByteArray> fields = l[c.line].split(',');
        fields[c.field] = c.value;
        l[c.line] = fields.join(',');
        Model m = newPosition();
        common::ProjectData p = newProject();
        ProjectFileReport report;
        ASSERT_EQ(readProjectFile(join(l), m, p, &report), ProjectFileRead::Loaded)
            << c.line << "," << c.field << " " << c.value << ": " << report.reason.toStdString();
        EXPECT_EQ(m.*c.target, c.want) << c.line << "," << c.field << " " << c.value;
    }
    // A fraction that rounds beyond its table stays refused.
    QList<QByteArray> l = lines(fixture("new_position.pkd"));
    ASSERT_EQ(l[33], QByteArray("1250,1250,#TRUE#,#FALSE#,1"));
    l[33] = "1250,1250,#TRUE#,#FALSE#,4.6";
    Model m = newPosition();
    common::ProjectData p = newProject();
    ProjectFileReport report;
    EXPECT_EQ(readProjectFile(join(l), m, p, &report), ProjectFileRead::Unreadable);
    EXPECT_TRUE(report.reason.startsWith(QStringLiteral("Zeile 34"))) << report.reason.toStdString();
}

// A load duration class outside 1..5 opens (the calculation has no k,mod
// for it) and saves back as it stood; a fraction rounds half to even.
TEST(DiaphragmProjectFile, LoadDurationClassOutsideTheTableOpensAndSavesBack)
{
    const struct {
        const char* value;
        std::int16_t want;
        const char* saved;
    } cases[] = {
        {"0", 0, "0"}, {"6", 6, "6"}, {"-1", -1, "-1"}, {"5.5", 6, "6"}, {"0.5", 0, "0"},
        {"32767", 32767, "32767"}, {"-32768", -32768, "-32768"},
    };
    for (const auto& c : cases) {
        QList<QByteArray> l = lines(fixture("new_position.pkd"));
        ASSERT_EQ(l[22], QByteArray("4"));
        l[22] = c.value;
        Model m = newPosition();
        common::ProjectData p = newProject();
        ProjectFileReport report;
        ASSERT_EQ(readProjectFile(join(l), m, p, &report), ProjectFileRead::Loaded)
            << c.value << ": " << report.reason.toStdString();
        EXPECT_EQ(m.LoadDurationClass, c.want) << c.value;
        l[22] = c.saved;
        EXPECT_EQ(projectFileBytes(m, p), join(l)) << c.value;
    }
}

// A wall or load count below 1 stands for no row: none is read, the line
// after it is the next record, and the count saves back as it stood.
TEST(DiaphragmProjectFile, NegativeWallAndLoadCountsReadNoRowAndSaveBack)
{
    for (const char* count : {"-1", "-100", "-32768"}) {
        QList<QByteArray> l = lines(fixture("new_position.pkd"));
        ASSERT_EQ(l[0], QByteArray("0,12,10"));
        ASSERT_EQ(l[32], QByteArray("0"));
        l[0] = QByteArray(count) + ",12,10";
        l[32] = count;
        const QByteArray bytes = join(l);
        Model m = newPosition();
        common::ProjectData p = newProject();
        ProjectFileReport report;
        ASSERT_EQ(readProjectFile(bytes, m, p, &report), ProjectFileRead::Loaded)
            << count << " " << report.reason.toStdString();
        EXPECT_EQ(m.WallCount, QByteArray(count).toInt());
        EXPECT_EQ(m.LoadCount, QByteArray(count).toInt());
        EXPECT_EQ(m.PlanCorners(2, 1), 12.0f);
        EXPECT_EQ(m.Sheathing1PanelWidth, 1250);
        EXPECT_EQ(projectFileBytes(m, p), bytes) << count;
    }
}

// What follows the last record on later lines is not read: the file opens
// with its own values and saves back without those lines. More values on
// the last record's own line stay refused (see the refused files), and so
// does a later line without its line end, which was cut (see the bytes that
// end inside a line).
TEST(DiaphragmProjectFile, LinesBehindTheLastRecordAreNotRead)
{
    const QByteArray saved = fixture("new_position.pkd");
    for (const QByteArray& behind :
         {QByteArray("7\r\n"), QByteArray("\"Zusatz\",1,2\r\n3\r\n"), QByteArray("x\n"), QByteArray("x\r\n")}) {
        Model m = newPosition();
        m.RibSpacing = 500;
        common::ProjectData p = newProject();
        ProjectFileReport report;
        ASSERT_EQ(readProjectFile(saved + behind, m, p, &report), ProjectFileRead::Loaded)
            << behind.toStdString() << " " << report.reason.toStdString();
        EXPECT_EQ(m.RibSpacing, 625);
        EXPECT_TRUE(report.defaulted.isEmpty());
        EXPECT_EQ(projectFileBytes(m, p), saved) << behind.toStdString();
    }
}

// Commas behind the last value leave empty fields that nothing reads: the
// file opens as without them, and the next save writes the line without.
TEST(DiaphragmProjectFile, EmptyFieldsBehindTheLastValueAreNotRead)
{
    const QByteArray good = fixture("new_position.pkd");
    for (const QByteArray behind : {",", ",,"}) {
        QList<QByteArray> l = lines(good);
        l.last() += behind;
        const QByteArray bytes = join(l);
        Model m(Model::Blank{});
        common::ProjectData p;
        ProjectFileReport report;
        ASSERT_EQ(readProjectFile(bytes, m, p, &report), ProjectFileRead::Loaded)
            << behind.constData() << " " << report.reason.toStdString();
        EXPECT_EQ(projectFileBytes(m, p), good) << behind.constData();
    }
    // Cut right after the comma: no line end behind it.
    QByteArray cut = good;
    cut.chop(2);
    Model m = newPosition();
    common::ProjectData p = newProject();
    EXPECT_EQ(readProjectFile(cut + ",", m, p), ProjectFileRead::Unreadable);
}

// Every line of a saved file ends with its line end: bytes that end without
// one were cut inside their last line, whether an older file ends there
// before the later records or the line stands behind the last record and
// would not be read. Each is refused with the line it was cut in, the
// position unchanged, and opens with its line end added. The two files of
// LF lines are fuzz findings: an older file that ends early with a tab, and
// one with every record and a number behind it.
TEST(DiaphragmProjectFile, BytesThatEndInsideALineAreRefused)
{
    const QByteArray tabAfterAnEarlyEnd("\n11111111\n12,\n\n\n\n\n,\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n3\n1\n"
                                        "1,1\n1\n\n\n111\n\n\n\n\n\n\n\n\n\n\n\n\n\n2\n1\n1,1\n\n\n\n\n\n\n\n"
                                        "\n2\n1\n1,1\n1\n\n\n05555\n\n1\n1\n1,1\n1\n\n\n1\n\n11111\n"
                                        "\n1\n1\n1,1\n101\n,\n\n\t",
                                        138);
    const QByteArray numberBehindTheLastRecord(
        "\n11111111\n12,\n\n\n\n\n,\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n3\n1\n1,1\n1\n\n\n111\n\n\n\n\n\n\n"
        "\n\n\n\n\n\n\n2\n\n\n\n\n\n\n\n\n\n\n\n\n\n2\n\n\n\n\n\n\n\n\n\n3\n1\n\n4\n\n\n\n\n\n2\n\n\n\n"
        "\n\n\n\n\n\n\n1\n\n1,1\n\n1\n1\n\n\n11",
        131);
    ASSERT_TRUE(tabAfterAnEarlyEnd.endsWith(",\n\n\t"));
    ASSERT_TRUE(numberBehindTheLastRecord.endsWith("\n\n\n11"));
    // The saved fixture has 36 lines; an older file ends after line 33.
    const QList<QByteArray> l = lines(fixture("new_position.pkd"));
    ASSERT_EQ(l.size(), 36);
    const QByteArray older = join(l.mid(0, 33)), saved = join(l);
    const QByteArray crlf("\r\n"), lf("\n");
    struct Case {
        const char* what;
        QByteArray bytes, lineEnd;
        int line;
    } cases[] = {
        {"older, after a number", older.chopped(2), crlf, 33},
        {"older, after blanks", older + "  ", crlf, 34},
        {"older, after a tab", older + "\t", crlf, 34},
        {"older, LF, after a tab", tabAfterAnEarlyEnd, lf, int(tabAfterAnEarlyEnd.count('\n')) + 1},
        {"saved, the last value", saved.chopped(2), crlf, 36},
        {"saved, after a comma", saved.chopped(2) + ",", crlf, 36},
        {"a number behind the last record", saved + "11", crlf, 37},
        {"a text behind the last record", saved + "\"Zusatz\"", crlf, 37},
        {"a word behind the last record", saved + "x", crlf, 37},
        {"blanks behind the last record", saved + "  ", crlf, 37},
        {"a tab behind the last record", saved + "\t", crlf, 37},
        {"older, LF, a number behind the last record", numberBehindTheLastRecord, lf,
         int(numberBehindTheLastRecord.count('\n')) + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = newPosition();
        m.RibSpacing = 500;
        common::ProjectData p = newProject();
        p.PositionText = QStringLiteral("offen");
        const QByteArray before = projectFileBytes(m, p);
        ProjectFileReport report;
        EXPECT_EQ(readProjectFile(c.bytes, m, p, &report), ProjectFileRead::Unreadable);
        EXPECT_EQ(report.reason,
                  QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile %1.").arg(c.line));
        EXPECT_EQ(projectFileBytes(m, p), before);
        Model n = newPosition();
        common::ProjectData q = newProject();
        EXPECT_EQ(readProjectFile(c.bytes + c.lineEnd, n, q, &report), ProjectFileRead::Loaded)
            << report.reason.toStdString();
    }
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
                                  "Zeile 1: der Wert „101“ liegt außerhalb des zulässigen Bereichs von -32768 bis 100."},
                      RefusedFile{"WallCountText", 0, "\"zwei\",12,10", ProjectFileRead::Unreadable},
                      RefusedFile{"LengthWithALetter", 0, "0,1O,6", ProjectFileRead::Unreadable},
                      RefusedFile{"RibSpacingText", 15, "\"breit\"", ProjectFileRead::Unreadable},
                      RefusedFile{"RemarkLineCountBelowInt16", 14, "-32769", ProjectFileRead::Unreadable, "Zeile 15"},
                      RefusedFile{"RemarkLineCount32768", 14, "32768", ProjectFileRead::Unreadable, "Zeile 15"},
                      RefusedFile{"LoadCount101", 32, "101", ProjectFileRead::Unreadable, "Zeile 33"},
                      // Cut inside a line: in the wind loads, the load count, the last value.
                      RefusedFile{"CutInWindLoads", -2, "300", ProjectFileRead::Unreadable,
                                  "Die Datei ist abgeschnitten: sie endet mitten in Zeile"},
                      RefusedFile{"CutInLastValue", -2, "385", ProjectFileRead::Unreadable,
                                  "Die Datei ist abgeschnitten: sie endet mitten in Zeile 36."},
                      RefusedFile{"CutInRemarkText", -2, "57", ProjectFileRead::Unreadable,
                                  "Die Datei ist abgeschnitten"},
                      // A value that is no number of its kind, or a code refused.
                      RefusedFile{"WindPressureWithALetter", 31, "1.x5,0,0,0", ProjectFileRead::Unreadable,
                                  "Zeile 32: „1.x5“ ist keine Zahl."},
                      RefusedFile{"FreeEdgesText", 33, "1250,1250,ja,#FALSE#,1", ProjectFileRead::Unreadable,
                                  "Zeile 34"},
                      RefusedFile{"LoadDurationClassBeyondInt16", 22, "32768", ProjectFileRead::Unreadable,
                                  "Zeile 23"},
                      // A value behind the last one (a decimal comma splitting "1,5") or a line merged into
                      // the next: the values would stand off their place.
                      RefusedFile{"ValueBehindTheLastValue", 35, "0,0,#FALSE#,1,1,5", ProjectFileRead::Unreadable,
                                  "Zeile 36: „5“ – Die Zeile hält mehr Werte als an dieser Stelle erwartet."},
                      RefusedFile{"ValueBehindEmptyFields", 35, "0,0,#FALSE#,1,1,,,2", ProjectFileRead::Unreadable,
                                  "Zeile 36: „2“ – Die Zeile hält mehr Werte als an dieser Stelle erwartet."},
                      // Three values too many: each field behind takes the
                      // value three before its own (a number fits a truth
                      // field, a text the fields that keep one), until the
                      // panel width 1250 of line 34 falls on its laying
                      // direction.
                      RefusedFile{"RibLineHoldingTheNextRecord", 15, "200,100,100,100,200,200,2002,1,1,#FALSE#",
                                  ProjectFileRead::Unreadable,
                                  "Zeile 34: der Wert „1250“ liegt außerhalb des zulässigen Bereichs von 1 bis 4."}),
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

// The truth fields (lines of a file without walls, loads and remark lines;
// each wall moves them on by 11, each remark line by 1, each load those
// from record 28 on by 4). The free panel edges and the first reserved
// sheathing flag are Variants, which keep the value as they read it; the
// reserved flag, which nothing tests, takes a text as well.
std::vector<common::testing::TruthField> truthFields(int walls, int loads, int remarkLines)
{
    std::vector<common::testing::TruthField> fields = {
        {17, 3, "SingleSheathing"},     {18, 0, "ReservedSheathingFlag1", true, true},
        {18, 1, "ReservedSheathingFlag2"}, {22, 0, "Predrilled1"},
        {22, 1, "Predrilled2"},         {22, 2, "Countersunk1"},
        {22, 3, "Countersunk2"},        {24, 1, "RdIncrease20"},
        {24, 2, "RopeEffect"},          {25, 0, "StaggeredRows1"},
        {25, 1, "StaggeredRows2"},      {34, 2, "FreePanelEdges", true},
        {34, 3, "ReservedPanelFlag"},   {36, 2, "AutomaticWindLoads"}};
    for (auto& f : fields)
        f.line += 11 * walls + remarkLines + (f.line >= 34 ? 4 * loads : 0);
    return fields;
}

// The Variant fields that take a text as well (the top layer's service
// class, q, the wind zone, the terrain category, the influence heights, wx,
// the top layer's board number): whatever stands there is read.
std::vector<common::testing::TruthField> anyValueFields(int walls, int loads, int remarkLines)
{
    const int o = 11 * walls + remarkLines;
    return {{19 + o, 1, "Sheathing1ServiceClass", true, true},
            {26 + o, 0, "WindVelocityPressure", true, true},
            {27 + o, 0, "WindZone", true, true},
            {27 + o, 1, "TerrainCategory", true, true},
            {31 + o, 0, "WindInfluenceHeightX", true, true},
            {31 + o, 1, "WindInfluenceHeightY", true, true},
            {31 + o, 2, "AdditionalWindLoadX", true, true},
            {36 + o + 4 * loads, 3, "Sheathing1BoardIndex", true, true}};
}

// The 16-bit integer fields by line and field (from 1): the counts of walls,
// remark lines and loads, the rib grade, the second layer's material and
// class, the fasteners, the load duration, the design method, the staple
// angle class, the altitude, the laying direction, the effective height
// option and the second board; every other number keeps its fraction.
std::vector<std::pair<int, int>> integerFields(int walls, int loads, int remarkLines)
{
    const int o = 11 * walls + remarkLines;
    const int q = o + 4 * loads;
    return {{1, 1},      {15 + 11 * walls, 1}, {17 + o, 1}, {17 + o, 3}, {19 + o, 3}, {20 + o, 9},
            {20 + o, 10}, {21 + o, 1},         {21 + o, 2}, {22 + o, 5}, {22 + o, 6}, {23 + o, 1},
            {24 + o, 1}, {24 + o, 5},          {29 + o, 1}, {33 + o, 1}, {34 + q, 5}, {35 + q, 3},
            {36 + q, 5}};
}


} // namespace

// A point load row acts in x for direction 1 and in y for 2; any other
// direction with a force is refused, the row named. Without a force any
// direction opens, and any side is read as written.
TEST(DiaphragmProjectFile, PointLoadWithAForceButNoDirectionIsRefused)
{
    const struct {
        float direction, side, fk;
        bool taken;
    } rows[] = {
        {1, 1, 10, true}, {2, 2, 10, true}, {1, 0, 10, true},  {2, 3, 10, true},   {1, -1, 10, true},
        {0, 0, 0, true},  {3, 1, 0, true},  {-2, 5, 0, true},  {3, 1, 10, false},  {0, 0, 10, false},
        {0, 1, -4, false}, {1.5f, 1, 2, false}, {-1, 2, 0.001f, false},
    };
    for (const auto& r : rows) {
        Model m = newPosition();
        // Row 1 a plain load in x; the row under test is row 2.
        m.LoadCount = 2;
        const float row1[LoadValues] = {1, 1, 5, 2};
        const float row2[LoadValues] = {r.direction, r.side, r.fk, 6};
        for (int v = 1; v <= LoadValues; ++v) {
            m.LoadTable(1, v) = row1[v - 1];
            m.LoadTable(2, v) = row2[v - 1];
        }
        const QByteArray bytes = projectFileBytes(m, newProject());
        Model back = newPosition();
        common::ProjectData q = newProject();
        const QByteArray before = projectFileBytes(back, q);
        ProjectFileReport report;
        const ProjectFileRead read = readProjectFile(bytes, back, q, &report);
        const std::string what = "direction " + std::to_string(r.direction) + ", side " + std::to_string(r.side) +
                                 ", Fk " + std::to_string(r.fk);
        if (r.taken) {
            ASSERT_EQ(read, ProjectFileRead::Loaded) << what << ": " << report.reason.toStdString();
            EXPECT_EQ(back.LoadTable, m.LoadTable) << what;
            EXPECT_EQ(projectFileBytes(back, q), bytes) << what;
        } else {
            EXPECT_EQ(read, ProjectFileRead::Unreadable) << what;
            EXPECT_TRUE(report.reason.contains(QStringLiteral("Die Einzellast Nr. 2 hat die Richtung ")))
                << what << ": " << report.reason.toStdString();
            EXPECT_EQ(projectFileBytes(back, q), before) << what;
        }
    }
}

// Values no input allows, cuts, lines added, line ends and commas removed
// or added, counts changed: each copy is refused, opens with what it left
// named, or keeps the value as it stands.
TEST(DiaphragmProjectFile, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    for (const QByteArray& good : {fixture("new_position.pkd"), fullPosition()}) {
        ASSERT_FALSE(readCopy(good).noted);
        ASSERT_TRUE(readCopy(good).taken);
        // A number in a truth field is read (TruthFieldsTakeAnyNumber).
        const bool isNew = good == fixture("new_position.pkd");
        std::vector<TruthField> truths = isNew ? truthFields(0, 0, 0) : truthFields(2, 1, 2);
        const std::vector<TruthField> codes = isNew ? anyValueFields(0, 0, 0) : anyValueFields(2, 1, 2);
        truths.insert(truths.end(), codes.begin(), codes.end());
        const QByteArray goodSaved = readCopy(good).saved;
        expectNoDamageTakenSilently(withEachNumberReplaced(good, outOfRangeValues()), readCopy);
        // A text in a field that takes any value is read.
        std::vector<DamagedCopy> texts = withEachNumberReplaced(good, notANumberValues());
        std::erase_if(texts, [&](const DamagedCopy& c) {
            return isOnlyAnyValueFieldChanged(good, goodSaved, c, readCopy(c.bytes), codes);
        });
        expectNoDamageTakenSilently(texts, readCopy);
        expectNoDamageTakenSilently(cutCopies(good), readCopy);
        expectEachRefused(cutInsideFields(good), readCopy);
        expectNoDamageTakenSilently(withLineAdded(good, "32767"), readCopy);
        expectNoDamageTakenSilently(withLineAdded(good, "0"), readCopy);
        expectNoDamageTakenSilently(withStructureDamaged(good), readCopy);
        expectNoDamageTakenSilently(withCountDigitChanged(good), readCopy);
        // The last line end turned into a quote or a letter leaves a line
        // behind the last record without its line end: cut, and refused.
        // Whatever stands in the reserved Variant is read.
        std::vector<DamagedCopy> damaged = withBytesNumbersAndCheckBoxesDamaged(good);
        std::erase_if(damaged, [&](const DamagedCopy& c) {
            return isNumberInTruthField(c, truths) || isOnlyAnyValueFieldChanged(good, goodSaved, c, readCopy(c.bytes), truths);
        });
        expectNoDamageTakenSilently(damaged, readCopy, kKnownRemaining);
        // An integer field takes a fraction rounded half to even; whatever
        // stands in the reserved Variant is read.
        const std::vector<std::pair<int, int>> integers =
            good == fixture("new_position.pkd") ? integerFields(0, 0, 0) : integerFields(2, 1, 2);
        std::vector<DamagedCopy> around = withLineEndsFieldsAndTextsDamaged(good);
        std::erase_if(around, [&](const DamagedCopy& c) {
            return isOnlyAnyValueFieldChanged(good, goodSaved, c, readCopy(c.bytes), truths);
        });
        expectNoDamageTakenSilently(around, wholeNumberFieldsChecked(good, readCopy, integers), kKnownRemaining);
    }
}

// A Boolean takes any number, not 0 on, and is saved as #TRUE# or
// #FALSE#; a Variant takes the same and is saved as it was read. A word
// that is no number refuses the file.
TEST(DiaphragmProjectFile, TruthFieldsTakeAnyNumber)
{
    common::testing::expectTruthFieldsRead(fixture("new_position.pkd"), truthFields(0, 0, 0), readCopy);
}

// A file may carry any value of its fields' kinds: numbers beyond the input
// boxes and codes that the later steps give a meaning are taken as they
// stand. Refused are the codes whose steps would keep an earlier
// calculation's values, or leave a load or a check out while the printout
// names it, and values no field of their kind holds.
TEST(DiaphragmProjectFile, ValuesBeyondTheInputBoxesAreTaken)
{
    using common::testing::fieldsOf;
    const QList<QByteArray> good = fullPosition().split('\n');
    // Lines of the full position (from 1): two walls (lines 2 to 23), four
    // corners, the project record, four text lines, two remark lines, then
    // the ribs on line 40; the point load stands on lines 58 to 61.
    ASSERT_TRUE(good[39].startsWith("625,")) << "the rib record stands elsewhere";
    struct Case {
        int line;  // from 1
        int field; // from 0
        QByteArray value;
        bool taken;
        const char* what;
    } cases[] = {
        {1, 1, "600", true, "bx beyond 500 m"},
        {1, 2, "0.1", true, "by below 0,5 m"},
        {2, 0, "-5", true, "a wall end outside the plan"},
        {24, 0, "-3", true, "a plan corner"},
        {40, 0, "60000", true, "rib spacing beyond 5000 cm"},
        {40, 0, "0", true, "rib spacing 0, which the rules refuse to calculate"},
        {40, 1, "20", true, "edge rib width below 4 cm"},
        {40, 3, "-99999", true, "reserved rib value"},
        {42, 2, "5", true, "board thickness below 6 mm"},
        {42, 4, "50000", true, "panel length beyond 40 m"},
        {43, 0, "3", true, "rib service class 3"},
        {43, 1, "0", true, "service class 0 works as class 2"},
        {43, 2, "7", true, "service class 7 works as class 2"},
        {44, 0, "300", true, "fastener spacing beyond 200 mm"},
        {44, 2, "0.1", true, "diameter below 0,5 mm"},
        {44, 7, "9000", true, "fu,k beyond 5000 N/mm²"},
        {44, 8, "9", true, "fastener type without a capacity routine"},
        {45, 1, "12", true, "load-bearing class without a row"},
        {45, 2, "1", true, "head diameter below 2 mm"},
        {46, 4, "40", true, "nail size without a row"},
        {48, 0, "3", true, "method 3 works as the exact one"},
        {48, 3, "10", true, "staple angle below 30°"},
        {48, 3, "1E39", true, "staple angle: a Double holds it"},
        {48, 4, "0", true, "angle class 0 works as the second"},
        {50, 0, "600", true, "velocity pressure beyond 500 kN/m²"},
        {51, 0, "9", true, "wind zone 9: the wind dialogs form no q from it"},
        {51, 0, "0", true, "wind zone 0"},
        {51, 0, "-4", true, "wind zone -4"},
        {51, 1, "5", true, "terrain category 5"},
        {52, 0, "0.2", true, "reference height below 0,5 m"},
        {55, 2, "-600", true, "additional wind load below -500 kN"},
        {55, 4, "700", true, "building height beyond 500 m"},
        {56, 0, "600", true, "wind line load beyond 500 kN/m"},
        {60, 0, "20000", true, "point load beyond 10000 kN"},
        {61, 0, "-1", true, "point load distance below 0"},
        {62, 0, "30000", true, "panel width beyond 20 m"},
        {63, 0, "6000", true, "moment beyond 5000 kNm"},
        {64, 1, "60", true, "area load beyond 50 kN/m²"},
        {64, 3, "-1", true, "board below 1: no board, as one beyond the list"},
        {64, 4, "-32768", true, "second board below 1"},
        {47, 0, "6", true, "load duration class 6: no k,mod, the checks fail"},
        // Refused codes and values.
        {41, 0, "14", true, "rib grade without values: the checks cannot be made"},
        {41, 0, "-32768", true, "rib grade below 1"},
        {41, 1, "0", true, "sheathing material 0: no board's values"},
        {41, 1, "1.5", true, "sheathing material between two codes: no board's values"},
        {41, 1, "1E10", true, "sheathing material beyond an int"},
        {41, 1, "12.0", true, "sheathing material written with a point"},
        {41, 2, "0", true, "second sheathing's material, one sheathing: nothing reads it"},
        {41, 2, "99", true, "second sheathing's material, one sheathing"},
        {41, 2, "32768", false, "second sheathing's material beyond a 16-bit field"},
        {41, 0, "32768", false, "rib grade beyond a 16-bit field"},
        {58, 0, "3", false, "point load direction 3 with a force: printed, acting nowhere"},
        {58, 0, "0", false, "point load direction 0 with a force"},
        {58, 0, "1.5", false, "point load direction 1,5 with a force"},
        {59, 0, "3", true, "point load side 3: only decides whether both sides are loaded"},
        {59, 0, "0", true, "point load side 0"},
        {59, 0, "-7", true, "point load side -7"},
        {62, 4, "5", false, "laying direction: no panel size test"},
        {63, 2, "3", false, "height option: sv,90,d printed, not checked"},
        {44, 8, "32768", false, "beyond a 16-bit field"},
        {1, 2, "1e39", false, "beyond a Single"},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = common::testing::withFieldReplaced(good, c.line - 1, c.field, c.value);
        const common::testing::ReadResult r = readCopy(bytes);
        EXPECT_EQ(r.taken, c.taken) << c.what;
        if (c.taken && r.taken) {
            // Kept as it stands: the next save writes it back.
            const QList<QByteArray> saved = r.saved.split('\n');
            ASSERT_GE(saved.size(), c.line) << c.what;
            EXPECT_EQ(common::testing::numberOf(fieldsOf(saved[c.line - 1]).value(c.field)),
                      common::testing::numberOf(c.value))
                << c.what;
        }
    }
}

// Two sheathings whose boards name no row of the board list open as they
// stand; the calculation gives those layers no values.
TEST(DiaphragmProjectFile, SheathingCodesWithoutABoardOpenAsTheyStand)
{
    const struct {
        const char* line;
        double material1;
        std::int16_t material2;
    } cases[] = {
        {"2,1,99,#FALSE#", 1, 99},
        {"2,1,0,0", 1, 0},
        {"2,7.5,1,#FALSE#", 7.5, 1},
        {"2,14,-4,#FALSE#", 14, -4},
    };
    for (const auto& c : cases) {
        QList<QByteArray> l = lines(fixture("new_position.pkd"));
        l[16] = c.line;
        Model m = newPosition();
        common::ProjectData p = newProject();
        ProjectFileReport report;
        ASSERT_EQ(readProjectFile(join(l), m, p, &report), ProjectFileRead::Loaded)
            << c.line << ": " << report.reason.toStdString();
        EXPECT_FALSE(m.SingleSheathing) << c.line;
        EXPECT_EQ(m.Sheathing1Material.num(), c.material1) << c.line;
        EXPECT_EQ(m.Sheathing2Material, c.material2) << c.line;
        const QList<QByteArray> saved = projectFileBytes(m, p).split('\n');
        ASSERT_GT(saved.size(), 16);
        EXPECT_EQ(common::testing::numberOf(common::testing::fieldsOf(saved[16]).value(1)), c.material1) << c.line;
    }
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

