#include "programs/padfooting/model/data_file.h"

#include "platform/core/context.h"

#include <algorithm>
#include <QDir>
#include "platform/testing/test_files.h"
#include "common/testing/damaged_copies.h"

#include <QFile>
#include <QTemporaryDir>

#include <limits>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace padfooting;

namespace {

QByteArray fixture(const char* name) { return platform::test::fixtureBytes(name); }
QList<QByteArray> lines(const QByteArray& bytes) { return platform::test::fileLines(bytes); }
QByteArray join(const QList<QByteArray>& l) { return platform::test::joinLines(l); }

} // namespace

TEST(PadfootingDataFile, NewPositionHasTheFixedLayout)
{
    const Model m;
    const QList<QByteArray> l = lines(dataFileBytes(m));
    ASSERT_EQ(l.size(), 551);
    EXPECT_EQ(l[0], "3");
    EXPECT_EQ(l[9], "#FALSE#");  // line 10: reinforcement not chosen
    EXPECT_EQ(l[178], "#TRUE#"); // line 179: combinations generated
    EXPECT_EQ(l[2], "250,30,5,6,5,6");
    EXPECT_EQ(l[10], "200,200,80,30,30,100,100");
    EXPECT_EQ(l[13], "500"); // collective 1 N
}

// The collectives' loads and soil stay empty until a value is taken over:
// a new position saves them as empty lines, and an empty line and a 0 each
// read back as they were written.
TEST(PadfootingDataFile, CollectiveSlotsNotTakenOverAreSavedEmpty)
{
    const QList<QByteArray> l = lines(dataFileBytes(Model()));
    ASSERT_GE(l.size(), 113);
    // Lines 14 to 113: per collective N, Hx, Hy, My, Mx, soil unit weight,
    // soil height, surcharge, stability factor, permanent share.
    const QList<QByteArray> first{"500", "", "", "", "", "19", "80", "5", "0.7", "0.6"};
    const QList<QByteArray> other{"", "", "", "", "", "", "", "0", "0.7", "0.6"};
    for (int k = 1; k <= 10; ++k)
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(l[13 + 10 * (k - 1) + i], (k == 1 ? first : other)[i]) << "collective " << k << " line " << i;
    QList<QByteArray> typed = l;
    typed[24] = "0"; // collective 2 Hx
    Model m;
    ASSERT_EQ(readDataBytes(join(typed), m), ReadOutcome::Loaded);
    EXPECT_TRUE(m.CollectiveN[2].isEmpty());
    EXPECT_EQ(m.CollectiveN[2], 0);
    EXPECT_FALSE(m.CollectiveHx[2].isEmpty());
    EXPECT_EQ(lines(dataFileBytes(m)), typed);
}

TEST(PadfootingDataFile, SaveOpenSaveKeepsTheBytes)
{
    for (const QByteArray& bytes : {dataFileBytes(Model()), fixture("loads.pd2")}) {
        Model m;
        ASSERT_EQ(readDataBytes(bytes, m), ReadOutcome::Loaded);
        const QByteArray once = dataFileBytes(m);
        Model back;
        ASSERT_EQ(readDataBytes(once, back), ReadOutcome::Loaded);
        EXPECT_EQ(dataFileBytes(back), once);
    }
}

// Bar counts are read as whole numbers: one whose shortest form has an
// exponent (100000 is "1E+05") is saved as its digits and opens again, a
// strip, uniform or punching count of 100000 and a socket count of
// 3000000000 alike.
TEST(PadfootingDataFile, WholeNumbersAreSavedAsDigitsThatOpenAgain)
{
    Model saved;
    ASSERT_EQ(readDataBytes(fixture("loads.pd2"), saved), ReadOutcome::Loaded);
    QList<QByteArray> l = lines(dataFileBytes(saved));
    for (const int line : {116, 117, 164, 172, 173})
        l[line - 1] = "100000";
    // A socket count is any number; the group's closing count a 16-bit one.
    l[566 - 1] = "3000000000,2,4,32767";
    const QByteArray bytes = join(l);
    Model m;
    ASSERT_EQ(readDataBytes(bytes, m), ReadOutcome::Loaded);
    EXPECT_EQ(m.SocketRebarCounts[1], 3e9);
    EXPECT_EQ(m.SocketRebarCounts[2], 2);
    EXPECT_EQ(m.SocketRebarCounts[4], 32767);
    EXPECT_EQ(dataFileBytes(m), bytes);
    Model back;
    ASSERT_EQ(readDataBytes(dataFileBytes(m), back), ReadOutcome::Loaded);
    EXPECT_EQ(back.BendingBarsX[1][1], 1e5f);
}

TEST(PadfootingDataFile, HandWrittenFixtureReadsAsWritten)
{
    const QByteArray bytes = fixture("loads.pd2");
    ASSERT_EQ(lines(bytes).size(), 568); // 551 + 2 * 4 + 1 * 6 + 3
    Model m;
    ASSERT_EQ(readDataBytes(bytes, m), ReadOutcome::Loaded);
    EXPECT_EQ(m.ConcreteClass, 4);
    EXPECT_EQ(m.AllowableSoilPressure, 300);
    EXPECT_EQ(m.RebarCoverD1, 5);
    EXPECT_EQ(m.RebarCoverD3, 6); // second cover on line 3 is d3
    EXPECT_EQ(m.ProjectName.str(), QStringLiteral("Halle"));
    EXPECT_EQ(m.PositionNumber.str(), QStringLiteral("7"));
    EXPECT_TRUE(m.MinimumReinforcement);
    EXPECT_EQ(m.PreliminaryRemarkLines[1], QStringLiteral("Vorbemerkung 1"));
    EXPECT_EQ(m.PositionText, QStringLiteral("Einzelfundament"));
    EXPECT_EQ(m.FootingWidthX, 240);
    EXPECT_EQ(m.FootingWidthY, 220);
    EXPECT_EQ(m.ColumnAxisY, 110);
    EXPECT_FLOAT_EQ(m.StirrupRowSpacing, 0.8f);
    EXPECT_EQ(m.CollectiveN[1], 700);
    EXPECT_DOUBLE_EQ(m.CollectiveStabilityFactor[3], 0.7);
    EXPECT_EQ(m.CharLoadN[1], 400);
    EXPECT_EQ(m.CharLoadMx[1], 12.5); // Mx comes before My
    EXPECT_EQ(m.CharLoadMy[1], 0);
    ASSERT_EQ(m.PointLoadCount, 2);
    ASSERT_EQ(m.LineLoadCount, 1);
    EXPECT_EQ(m.PointLoads[1][2], -20);
    EXPECT_EQ(m.PointLoads[2][4], 4);
    EXPECT_EQ(m.LineLoads[1][5], 8);
    EXPECT_EQ(m.LoadRemarks[2][2], QStringLiteral("Wand B"));
    EXPECT_EQ(m.LoadRemarks[1][3], QStringLiteral("Riegel"));
    ASSERT_EQ(m.RemarkLineCount, 3);
    EXPECT_EQ(m.RemarkLines[3], QStringLiteral("Zeile 3"));
    EXPECT_EQ(m.SocketDesignMethod, 2);
    EXPECT_EQ(m.SocketRebarCounts[14], 4);
    EXPECT_EQ(m.DataSaved, 0);
}

TEST(PadfootingDataFile, ShortFileTakesNewFileValuesNotThePreviousOnes)
{
    // The first 216 lines of a position: everything after the column-file
    // link is missing.
    QList<QByteArray> l = lines(fixture("loads.pd2"));
    l.resize(215);
    Model m;
    m.SocketKind = 3;
    m.GammaGl = 1.3;
    m.RemarkLineCount = 5;
    m.Din1054Edition = 1;
    m.OverturningCheck = false;
    m.BuoyantSoilUnitWeight = 9;
    m.ProfiledSocketWalls = false;
    m.SocketHeight = 90;
    ASSERT_EQ(readDataBytes(join(l), m), ReadOutcome::Loaded);
    EXPECT_EQ(m.FootingWidthX, 240); // read
    EXPECT_EQ(m.SocketKind, 1);
    EXPECT_EQ(m.GammaGl, 1.1);
    EXPECT_EQ(m.RemarkLineCount, 0);
    EXPECT_EQ(m.Din1054Edition, 2);
    EXPECT_TRUE(m.OverturningCheck);
    EXPECT_EQ(m.BuoyantSoilUnitWeight, 12);
    EXPECT_TRUE(m.ProfiledSocketWalls);
    EXPECT_EQ(m.SocketHeight, 60);
    EXPECT_EQ(m.PointLoadCount, 0);
    // The reader names what took the new-file values.
    common::FilledValues defaulted;
    Model n;
    ASSERT_EQ(readDataBytes(join(l), n, &defaulted), ReadOutcome::Loaded);
    ASSERT_FALSE(defaulted.unread.isEmpty());
    EXPECT_EQ(defaulted.unread.first(),
              QStringLiteral("Zusatzlasten, Bemerkungen der Lastzeilen, Teilsicherheitsbeiwerte, passiver Erddruck"));
    EXPECT_EQ(defaulted.unread.last(), QStringLiteral("Köcherbewehrung"));
    ASSERT_EQ(readDataBytes(fixture("loads.pd2"), n, &defaulted), ReadOutcome::Loaded);
    EXPECT_TRUE(defaulted.isEmpty());
}

TEST(PadfootingDataFile, ShortFileLeavesTheClearedArraysEmpty)
{
    // A file that ends after the column-file link holds no impact loads:
    // the load arrays are cleared before reading, so kinds 8 and 9 stay
    // empty (counting 0) and are saved as empty items, the My single as 0.
    QList<QByteArray> l = lines(fixture("loads.pd2"));
    l.resize(215);
    Model m;
    ASSERT_EQ(readDataBytes(join(l), m), ReadOutcome::Loaded);
    const QList<QByteArray> saved = lines(dataFileBytes(m));
    ASSERT_EQ(saved.size(), 551); // no point or line loads, no remark lines
    const int kind8 = 551 - 15 - 6 - 10; // the ten lines before SocketKind
    struct Case {
        int kind;
        const char* what;
        const NumberSlot& slot;
        int line;
    };
    const Case cases[] = {
        {8, "N", m.CharLoadN[8], kind8},      {8, "Hx", m.CharLoadHx[8], kind8 + 1},
        {8, "Hy", m.CharLoadHy[8], kind8 + 2}, {8, "Mx", m.CharLoadMx[8], kind8 + 3},
        {9, "N", m.CharLoadN[9], kind8 + 5},  {9, "Hx", m.CharLoadHx[9], kind8 + 6},
        {9, "Hy", m.CharLoadHy[9], kind8 + 7}, {9, "Mx", m.CharLoadMx[9], kind8 + 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("kind %1 %2").arg(c.kind).arg(QLatin1String(c.what)).toStdString());
        EXPECT_TRUE(c.slot.isEmpty());
        EXPECT_EQ(c.slot.value(), 0.0);
        EXPECT_EQ(saved[c.line], QByteArray());
    }
    EXPECT_EQ(saved[kind8 + 4], "0");
    EXPECT_EQ(saved[kind8 + 9], "0");
    // What the file holds is read over the cleared arrays as before.
    EXPECT_EQ(m.CharLoadN[1], 400);
    EXPECT_EQ(m.CollectiveN[1], 700);
}

TEST(PadfootingDataFile, ZeroValuesTakeTheirReadingDefaults)
{
    QList<QByteArray> l = lines(dataFileBytes(Model()));
    const int socket = 551 - 15 - 6; // first socket line: SocketKind
    ASSERT_EQ(l[socket], "1");
    l[socket] = "0";
    l[socket + 2] = "0,0,0,0";
    l[socket + 4] = "0,0,0";
    l[socket + 5] = "0,6,6";
    Model m;
    m.ColumnWidthX = 50;
    common::FilledValues filled;
    ASSERT_EQ(readDataBytes(join(l), m, &filled), ReadOutcome::Loaded);
    EXPECT_EQ(m.SocketKind, 1);
    EXPECT_EQ(m.SocketTopWidthX, 40); // column 30 + 10 from the file
    EXPECT_EQ(m.SocketBottomWidthY, 40);
    EXPECT_EQ(m.SocketHeight, 50);
    EXPECT_EQ(m.SocketDepth, 0); // no default for tk
    EXPECT_EQ(m.SocketCoverDs, 5);
    // The notice names each value so filled as a 0 replaced, and nothing else.
    const auto at = [&](int index, const char* what) {
        return QStringLiteral("Zeile %1: ").arg(index + 1) + QString::fromUtf8(what);
    };
    EXPECT_TRUE(filled.unread.isEmpty());
    EXPECT_EQ(
        filled.replaced,
        QStringList({at(socket, "Köcherart = 1"), at(socket + 2, "Köcherbreite oben in x = 40"),
                     at(socket + 2, "Köcherbreite unten in x = 40"), at(socket + 2, "Köcherbreite oben in y = 40"),
                     at(socket + 2, "Köcherbreite unten in y = 40"), at(socket + 4, "Köcherhöhe = 50"),
                     at(socket + 5, "Betondeckung ds = 5")}));
    // An empty field is a 0 too; a position as the program writes it names nothing.
    l = lines(dataFileBytes(Model()));
    l[socket + 2] = "40,,40,40";
    ASSERT_EQ(readDataBytes(join(l), m, &filled), ReadOutcome::Loaded);
    EXPECT_EQ(filled, (common::FilledValues{{}, {at(socket + 2, "Köcherbreite unten in x = 40")}}));
    for (const QByteArray& whole : {dataFileBytes(Model()), fixture("loads.pd2")}) {
        ASSERT_EQ(readDataBytes(whole, m, &filled), ReadOutcome::Loaded);
        EXPECT_TRUE(filled.isEmpty()) << (filled.unread + filled.replaced).join(QStringLiteral("; ")).toStdString();
    }
}

// A remark count below 1 reads no remark line and leaves 200 empty ones.
TEST(PadfootingDataFile, ANegativeRemarkCountOpensWithEmptyRemarks)
{
    QList<QByteArray> l = lines(dataFileBytes(Model()));
    ASSERT_EQ(l[517], "0");
    l[517] = "-1";
    Model m;
    m.RemarkLines.assign(5, QStringLiteral("alt"));
    ASSERT_EQ(readDataBytes(join(l), m), ReadOutcome::Loaded);
    EXPECT_EQ(m.RemarkLineCount, -1);
    ASSERT_EQ(m.RemarkLines.size(), 201u);
    EXPECT_TRUE(std::all_of(m.RemarkLines.begin(), m.RemarkLines.end(), [](const QString& t) { return t.isEmpty(); }));
    EXPECT_EQ(dataFileBytes(m), dataFileBytes(Model())); // saved with the count 0
}

struct BadCount {
    const char* name;
    int line; // 0-based
    QByteArray text;
};

class PadfootingRefusedFile : public ::testing::TestWithParam<BadCount> {};

TEST_P(PadfootingRefusedFile, LeavesThePositionAlone)
{
    QList<QByteArray> l = lines(dataFileBytes(Model()));
    // A negative line cuts the file to the number of lines in text.
    if (GetParam().line < 0)
        l.resize(GetParam().text.toInt());
    else
        l[GetParam().line] = GetParam().text;
    Model m;
    m.FootingWidthX = 333;
    m.PointLoadCount = 1;
    m.PointLoads[1][1] = 7;
    ASSERT_EQ(readDataBytes(join(l), m), ReadOutcome::Refused);
    EXPECT_EQ(m.FootingWidthX, 333);
    EXPECT_EQ(m.PointLoadCount, 1);
    EXPECT_EQ(m.PointLoads[1][1], 7);
}

INSTANTIATE_TEST_SUITE_P(Counts, PadfootingRefusedFile,
                         ::testing::Values(BadCount{"points51", 215, "51,0"}, BadCount{"lines51", 215, "0,51"},
                                           // Cut before the fields every version holds.
                                           BadCount{"empty", -1, "0"}, BadCount{"cut100", -1, "100"},
                                           BadCount{"cut214", -1, "214"},
                                           // Fields that are no numbers.
                                           BadCount{"lettersForN", 13, "5OO"},
                                           BadCount{"lettersForAWidth", 10, "200,2OO,80,30,30,100,100"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PadfootingDataFile, ExtensionIsCaseSensitive)
{
    struct Case {
        QString name;
        bool accepted;
        QString saved;
    };
    const Case cases[] = {
        {"Pos1", false, "Pos1.pd2"},
        {"Pos1.pd2", true, "Pos1.pd2"},
        {"x.PD2", false, "x.PD2.pd2"},
        {"a.txt", false, "a.txt.pd2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hasDataFileExtension(c.name), c.accepted) << c.name.toStdString();
        EXPECT_EQ(withDataFileExtension(c.name), c.saved) << c.name.toStdString();
    }
}

TEST(PadfootingDataFile, FailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Pos1.pd2"));
    Model first;
    ASSERT_TRUE(saveDataFile(path, first));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray old = f.readAll();
    f.close();
    Model second;
    second.FootingWidthX = 400;
    platform::Context::instance().setDiskFault({old.size() / 2, false});
    const bool saved = saveDataFile(path, second);
    platform::Context::instance().setDiskFault({});
    EXPECT_FALSE(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
}

namespace {

common::testing::ReadResult readCopy(const QByteArray& bytes)
{
    Model m;
    common::FilledValues defaulted;
    const bool taken = readDataBytes(bytes, m, &defaulted) == ReadOutcome::Loaded;
    return {taken, !defaulted.isEmpty(), dataFileBytes(m)};
}

} // namespace

// Values no box allows, cuts after every line and field, and lines added
// in front or behind: each is refused, named, or kept as it stands. The
// file is long, so each kind of damage is a test of its own.
class PadfootingDamagedCopies : public ::testing::TestWithParam<common::testing::DamageKind> {};

TEST_P(PadfootingDamagedCopies, NoneIsTakenWithoutAWord)
{
    using namespace common::testing;
    std::vector<DamagedCopy> copies = GetParam().copies(fixture("loads.pd2"));
    // The Boolean fields take any number (BooleanFieldsTakeAnyNumber): a
    // number there is no damage.
    std::erase_if(copies, [](const DamagedCopy& c) { return c.kind.startsWith(QLatin1String("check box to ")); });
    // The 16-bit integer fields take a fraction rounded half to even
    // (IntegerFieldsTakeAFractionRoundedHalfToEven): the bending section
    // (line 13), the line load count (216), the DIN 1054 edition (531), the
    // remark count (532), the soil kind (536), the socket kind (548), the
    // column's bar size (554), its concrete, anchorage and bond and the
    // socket's design method (557 to 560) and the closing item of each
    // socket bar line (563 to 568).
    std::vector<KnownDamage> known;
    const std::pair<int, int> integerLines[]
        = {{13, 13}, {216, 216}, {531, 532}, {536, 536}, {548, 548}, {554, 554}, {557, 560}, {563, 568}};
    for (const auto& [first, last] : integerLines)
        for (int line = first; line <= last; ++line)
            known.push_back({"fraction in a whole number", line});
    expectNoDamageTakenSilently(copies, readCopy, known);
}

// A 16-bit integer field of the file takes a number with a fraction rounded
// half to even, as the integer it is read into takes it: the rounded value
// reaches the position and is saved as a whole number; a 0 it rounds to
// takes the reading default; a count reads as many rows as it rounds to;
// a value that rounds beyond its field is refused with the field's range.
TEST(PadfootingDataFile, IntegerFieldsTakeAFractionRoundedHalfToEven)
{
    const QList<QByteArray> good = lines(fixture("loads.pd2"));
    const auto withField = [](QList<QByteArray> l, int line, int field, const QByteArray& text) {
        QList<QByteArray> parts = l[line - 1].split(',');
        parts[field] = text;
        l[line - 1] = parts.join(',');
        return l;
    };
    const struct {
        int line, field; // from 1, from 0
        const char* text;
        double taken;
        double (*value)(const Model&);
        int dropFrom, dropCount; // lines (from 1) the rounded count no longer reads
    } cases[] = {
        {13, 1, "2.5", 2, [](const Model& m) { return double(m.BendingDesignSection); }, 0, 0},
        {536, 7, "1.5", 2, [](const Model& m) { return double(m.SoilKind); }, 0, 0},
        {531, 0, "-0.5", 0, [](const Model& m) { return double(m.Din1054Edition); }, 0, 0},
        {548, 0, "3.5", 4, [](const Model& m) { return double(m.SocketKind); }, 0, 0},
        // 0 after reading: the socket kind's default 1.
        {548, 0, "0.4", 1, [](const Model& m) { return double(m.SocketKind); }, 0, 0},
        {554, 0, "-0.5", 0, [](const Model& m) { return double(m.ColumnMaxBarSize); }, 0, 0},
        {557, 0, "2.5", 2, [](const Model& m) { return double(m.ColumnConcreteClass); }, 0, 0},
        {560, 0, "1.5", 2, [](const Model& m) { return double(m.SocketDesignMethod); }, 0, 0},
        {563, 3, "3.5", 4, [](const Model& m) { return double(m.SocketRebarSizes[4]); }, 0, 0},
        // Below the first bar none, as 0 in the list, the areas and the names.
        {563, 3, "-1.5", -2, [](const Model& m) { return double(m.SocketRebarSizes[4]); }, 0, 0},
        // Past the tables' 23 rows (23,5 goes to 24) none either.
        {563, 3, "23.5", 24, [](const Model& m) { return double(m.SocketRebarSizes[4]); }, 0, 0},
        {565, 5, "32767.4", 32767, [](const Model& m) { return double(m.SocketRebarSizes[14]); }, 0, 0},
        {566, 3, "4.5", 4, [](const Model& m) { return double(m.SocketRebarCounts[4]); }, 0, 0},
        // The one line load (lines 225 to 230) is not read for a count of 0.
        {216, 1, "0.5", 0, [](const Model& m) { return double(m.LineLoadCount); }, 225, 6},
        // Two of the three remark lines (533 to 535) are read.
        {532, 0, "2.5", 2, [](const Model& m) { return double(m.RemarkLineCount); }, 535, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + c.text);
        QList<QByteArray> fraction = withField(good, c.line, c.field, c.text);
        QList<QByteArray> whole = withField(good, c.line, c.field, QByteArray::number(c.taken));
        if (c.dropCount > 0) {
            fraction.remove(c.dropFrom - 1, c.dropCount);
            whole.remove(c.dropFrom - 1, c.dropCount);
        }
        Model m;
        QString problem;
        const ReadOutcome r = readDataBytes(join(fraction), m, nullptr, &problem);
        EXPECT_EQ(r, ReadOutcome::Loaded) << problem.toStdString();
        if (r != ReadOutcome::Loaded)
            continue;
        EXPECT_EQ(c.value(m), c.taken);
        Model wholeRead;
        ASSERT_EQ(readDataBytes(join(whole), wholeRead), ReadOutcome::Loaded);
        EXPECT_EQ(dataFileBytes(m), dataFileBytes(wholeRead));
    }
    const QString range
        = QStringLiteral("Zeile %1: der Wert „%2“ liegt außerhalb des zulässigen Bereichs von %3 bis %4.");
    const struct {
        int line, field;
        const char* text;
        QString problem;
    } beyond[] = {
        {13, 1, "32767.5", range.arg(13).arg("32767.5", "-32768", "32767")},
        {216, 1, "50.6", range.arg(216).arg("50.6", "-32768", "50")},
    };
    for (const auto& c : beyond) {
        Model m;
        m.FootingDepth = 77;
        QString problem;
        EXPECT_EQ(readDataBytes(join(withField(good, c.line, c.field, c.text)), m, nullptr, &problem),
                  ReadOutcome::Refused)
            << c.text;
        EXPECT_EQ(problem.toStdString(), c.problem.toStdString());
        EXPECT_EQ(m.FootingDepth, 77);
    }
}

// The point load count is a number slot: a fraction is kept as read and
// saved back, and the rows that follow are those up to its whole part, as
// a loop from 1 to the count reads them, up to the table's 50 rows. The
// file holds two point loads (lines 217 to 224, four lines each) and one
// line load; more rows are added behind them.
TEST(PadfootingDataFile, PointLoadCountKeepsItsFraction)
{
    const QList<QByteArray> good = lines(fixture("loads.pd2"));
    const struct {
        const char* count;
        double taken;
        int rows; // point loads read
    } cases[] = {
        {"2.5", 2.5, 2}, {"2.9", 2.9, 2},   {"1.5", 1.5, 1},    {"0.5", 0.5, 0},
        {".7", 0.7, 0},  {"-0.5", -0.5, 0}, {"50.6", 50.6, 50}, {"50.99", 50.99, 50},
        // Below what an int holds: no rows, as any count below 1.
        {"-3000000000", -3e9, 0}, {"-2147483521", -2147483521.0, 0}, {"-1E+300", -1e300, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // The same position with a whole count of rows, and with the fraction.
        QList<QByteArray> whole = good;
        if (c.rows <= 2)
            whole.remove(216 + 4 * c.rows, 4 * (2 - c.rows));
        for (int i = 3; i <= c.rows; ++i) {
            const QByteArray row[] = {"4", QByteArray::number(i), QByteArray::number(i - 30), "-5"};
            for (int k = 0; k < 4; ++k)
                whole.insert(216 + 4 * (i - 1) + k, row[k]);
        }
        whole[215] = QByteArray::number(c.rows) + ",1";
        QList<QByteArray> fraction = whole;
        fraction[215] = QByteArray(c.count) + ",1";
        Model m;
        QString problem;
        ASSERT_EQ(readDataBytes(join(fraction), m, nullptr, &problem), ReadOutcome::Loaded) << problem.toStdString();
        EXPECT_EQ(m.PointLoadCount, c.taken);
        Model wholeRead;
        ASSERT_EQ(readDataBytes(join(whole), wholeRead), ReadOutcome::Loaded);
        for (int i = 1; i <= std::max(2, c.rows); ++i)
            EXPECT_EQ(m.PointLoads[i], wholeRead.PointLoads[i]) << i;
        if (c.rows == 50) {
            // The last row as written: code 4, 50 kN at x 20, y -5.
            EXPECT_EQ(m.PointLoads[50][1], 4);
            EXPECT_EQ(m.PointLoads[50][2], 50);
            EXPECT_EQ(m.PointLoads[50][3], 20);
            EXPECT_EQ(m.PointLoads[50][4], -5);
        }
        EXPECT_EQ(m.LineLoads[1], wholeRead.LineLoads[1]);
        EXPECT_EQ(m.RemarkLineCount, wholeRead.RemarkLineCount);
        // Saved back with its fraction; everything else as the whole count.
        QList<QByteArray> saved = lines(dataFileBytes(m));
        QList<QByteArray> savedWhole = lines(dataFileBytes(wholeRead));
        ASSERT_EQ(saved.size(), savedWhole.size());
        EXPECT_EQ(saved[215].split(',')[0].toDouble(), c.taken);
        saved[215] = savedWhole[215];
        EXPECT_EQ(saved, savedWhole);
    }
}

// A diameter or mesh entry of the chosen bars is a number: a fraction is
// kept and saved back, from half below 0 (a socket's bars: short of a half
// below its first) to short of a half past the last entry, unless it lies
// halfway between two entries (or, for the mesh, between 0 and 0.5 where
// the list shows none). A count of bars stays a whole number, however it
// is spelt.
TEST(PadfootingDataFile, ListEntriesTakeAFractionNotHalfway)
{
    const QList<QByteArray> good = lines(fixture("loads.pd2"));
    const auto withField = [](QList<QByteArray> l, int line, int field, const QByteArray& text) {
        QList<QByteArray> parts = l[line - 1].split(',');
        parts[field] = text;
        l[line - 1] = parts.join(',');
        return l;
    };
    const struct {
        int line, field; // from 1, from 0
        const char* text;
        double (*value)(const Model&);
    } taken[] = {
        {118, 0, "2.4", [](const Model& m) { return double(m.BendingBarsX[1][2]); }},
        {119, 0, "2.6", [](const Model& m) { return double(m.BendingBarsY[1][2]); }},
        {166, 0, "3.6", [](const Model& m) { return double(m.UniformBarsX[2]); }},
        {175, 0, "0.7", [](const Model& m) { return double(m.PunchingExtraBars[2][2]); }},
        {170, 0, "2.4", [](const Model& m) { return double(m.BaseMesh[1]); }},
        {170, 0, "13.6", [](const Model& m) { return double(m.BaseMesh[1]); }},
        {563, 0, "2.6", [](const Model& m) { return double(m.SocketRebarSizes[1]); }},
        {565, 4, "8.6", [](const Model& m) { return double(m.SocketRebarSizes[13]); }},
        // Short of a half past the last entry: the last entry.
        {118, 0, "9.3", [](const Model& m) { return double(m.BendingBarsX[1][2]); }},
        {167, 0, "9.4", [](const Model& m) { return double(m.UniformBarsY[2]); }},
        {174, 0, "9.2", [](const Model& m) { return double(m.PunchingExtraBars[2][1]); }},
        {170, 0, "14.3", [](const Model& m) { return double(m.BaseMesh[1]); }},
        {563, 0, "9.4", [](const Model& m) { return double(m.SocketRebarSizes[1]); }},
        // Down to half below 0 a bar or mesh entry names none, as 0 does (the
        // list position d - 1 is -1 or -2, no entry, the name row 0 none);
        // short of a half below a socket's first bar (1) that bar.
        {118, 0, "-0.3", [](const Model& m) { return double(m.BendingBarsX[1][2]); }},
        {167, 0, "-0.5", [](const Model& m) { return double(m.UniformBarsY[2]); }},
        {175, 0, "-0.4", [](const Model& m) { return double(m.PunchingExtraBars[2][2]); }},
        {170, 0, "-0.3", [](const Model& m) { return double(m.BaseMesh[1]); }},
        {170, 0, "-0.5", [](const Model& m) { return double(m.BaseMesh[1]); }},
        // Further below 0 the same: the list position is -2 or below, which
        // the list refuses, and the names take a row below 0; a mesh list
        // left without a selection stores its position -1, with area 0.
        {118, 0, "-0.6", [](const Model& m) { return double(m.BendingBarsX[1][2]); }},
        {166, 0, "-1", [](const Model& m) { return double(m.UniformBarsX[2]); }},
        {167, 0, "-4294967295", [](const Model& m) { return double(m.UniformBarsY[2]); }},
        {175, 0, "-2.5", [](const Model& m) { return double(m.PunchingExtraBars[2][2]); }},
        {170, 0, "-0.51", [](const Model& m) { return double(m.BaseMesh[1]); }},
        {170, 0, "-7", [](const Model& m) { return double(m.BaseMesh[1]); }},
        // Below a half a socket's list, area and name name no bar.
        {563, 0, "0.3", [](const Model& m) { return double(m.SocketRebarSizes[1]); }},
        {563, 0, "-0.5", [](const Model& m) { return double(m.SocketRebarSizes[1]); }},
        {565, 4, "-1", [](const Model& m) { return double(m.SocketRebarSizes[13]); }},
        {564, 3, "-1", [](const Model& m) { return double(m.SocketRebarSizes[8]); }},
        // Half past the last mesh the list shows the last, Q636B, and only
        // the name row (23,5 goes to 24) is past the names.
        {170, 0, "14.5", [](const Model& m) { return double(m.BaseMesh[1]); }},
        // Further past the last mesh both lists show none and the names take
        // a row past the table.
        {170, 0, "14.51", [](const Model& m) { return double(m.BaseMesh[1]); }},
        {170, 0, "14.7", [](const Model& m) { return double(m.BaseMesh[1]); }},
        {170, 0, "15", [](const Model& m) { return double(m.BaseMesh[1]); }},
        {170, 0, "1e30", [](const Model& m) { return double(m.BaseMesh[1]); }},
        {563, 0, "0.7", [](const Model& m) { return double(m.SocketRebarSizes[1]); }},
        // Past the tables' last row (23,5 goes to 24, past row 23) a bar
        // entry names none in the list, the names and the areas, as below 0.
        {118, 0, "23.5", [](const Model& m) { return double(m.BendingBarsX[1][2]); }},
        {119, 0, "24.5", [](const Model& m) { return double(m.BendingBarsY[1][2]); }},
        {166, 0, "1E+300", [](const Model& m) { return double(m.UniformBarsX[2]); }},
        {175, 0, "40000", [](const Model& m) { return double(m.PunchingExtraBars[2][2]); }},
        {563, 0, "23.5", [](const Model& m) { return double(m.SocketRebarSizes[1]); }},
        {565, 4, "1e9", [](const Model& m) { return double(m.SocketRebarSizes[13]); }},
        {565, 4, "0.51", [](const Model& m) { return double(m.SocketRebarSizes[13]); }},
        // A count of bars with a point or an exponent is taken when whole.
        {566, 1, "4.0", [](const Model& m) { return double(m.SocketRebarCounts[2]); }},
        {567, 0, "1E+01", [](const Model& m) { return double(m.SocketRebarCounts[5]); }},
        {568, 2, "3.", [](const Model& m) { return double(m.SocketRebarCounts[11]); }},
    };
    for (const auto& c : taken) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + c.text);
        Model m;
        QString problem;
        ASSERT_EQ(readDataBytes(join(withField(good, c.line, c.field, c.text)), m, nullptr, &problem), ReadOutcome::Loaded)
            << problem.toStdString();
        EXPECT_FLOAT_EQ(float(c.value(m)), QByteArray(c.text).toFloat());
        Model again;
        ASSERT_EQ(readDataBytes(dataFileBytes(m), again), ReadOutcome::Loaded);
        EXPECT_EQ(dataFileBytes(again), dataFileBytes(m));
        EXPECT_FLOAT_EQ(float(c.value(again)), QByteArray(c.text).toFloat());
    }
    const QString halfway = QStringLiteral("Zeile %1: „%2“ – der Wert liegt genau zwischen zwei Einträgen der Liste.");
    const QString whole = QStringLiteral("Zeile %1: „%2“ ist keine ganze Zahl.");
    const QString halfPast
        = QStringLiteral("Zeile %1: „%2“ – der Wert liegt eine halbe Stelle hinter dem letzten Eintrag der Liste.");
    const QString halfBefore
        = QStringLiteral("Zeile %1: „%2“ – der Wert liegt eine halbe Stelle vor dem ersten Eintrag der Liste.");
    const struct {
        int line, field;
        const char* text;
        QString problem;
    } refused[] = {
        {118, 0, "2.5", halfway.arg(118).arg("2.5")},
        {167, 0, "0.5", halfway.arg(167).arg("0.5")},
        {174, 0, "8.5", halfway.arg(174).arg("8.5")},
        {170, 0, "1.5", halfway.arg(170).arg("1.5")},
        {170, 0, "0.3", QStringLiteral("Zeile 170: „0.3“ – der Wert ist kein Eintrag der Mattenliste.")},
        {564, 2, "3.5", halfway.arg(564).arg("3.5")},
        // Half past the last entry: the list shows the last, the names none.
        {119, 0, "9.5", halfPast.arg(119).arg("9.5")},
        {170, 0, "13.5", halfway.arg(170).arg("13.5")},
        {565, 4, "9.5", halfPast.arg(565).arg("9.5")},
        // Between none and the first bar: the list shows the first bar
        // (position -0,5 goes to 0), the names none (row 0,5 goes to 0).
        {119, 0, "0.5", halfway.arg(119).arg("0.5")},
        {170, 0, "0.5", halfway.arg(170).arg("0.5")},
        // Half before a socket's first bar: the list shows it, the area and
        // the name take none.
        {563, 0, "0.5", halfBefore.arg(563).arg("0.5")},
        {564, 1, "0.5", halfBefore.arg(564).arg("0.5")},
        // Counts of bars.
        {116, 0, "2.5", whole.arg(116).arg("2.5")},
        {164, 0, "3.3", whole.arg(164).arg("3.3")},
        {173, 0, "0.1", whole.arg(173).arg("0.1")},
        // Socket bar counts: 2,5 bars of 10 mm in item 1 would print
        // "3Ø10 (= 3,93 cm²)", where three bars hold 4,71 and two 3,14.
        {566, 1, "2.5", whole.arg(566).arg("2.5")},
        {567, 0, "2.3", whole.arg(567).arg("2.3")},
    };
    for (const auto& c : refused) {
        Model m;
        m.FootingDepth = 77;
        QString problem;
        EXPECT_EQ(readDataBytes(join(withField(good, c.line, c.field, c.text)), m, nullptr, &problem),
                  ReadOutcome::Refused)
            << c.line << " " << c.text;
        EXPECT_EQ(problem.toStdString(), c.problem.toStdString());
        EXPECT_EQ(m.FootingDepth, 77);
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, PadfootingDamagedCopies, ::testing::ValuesIn(common::testing::damageKinds()),
                         common::testing::damageKindName);

// The fields are read in order: a record split over two lines or merged
// with the next reads as the file whose records stand a line each.
TEST(PadfootingDataFile, RecordOverOtherLinesReadsAsOnItsLine)
{
    const QByteArray bytes = fixture("loads.pd2");
    const QList<QByteArray> good = lines(bytes);
    Model whole;
    ASSERT_EQ(readDataBytes(bytes, whole), ReadOutcome::Loaded);
    struct Case {
        const char* name;
        int index; // 0-based line changed
        QList<QByteArray> replacement;
    } cases[] = {
        {"widths split", 10, {"240,220,90", "40,35,120,110"}},
        {"punching merged with the next line", 11, {good[11] + "," + good[12]}},
        {"socket widths split", 549, {"40,40", "40,40"}},
    };
    for (const Case& c : cases) {
        QList<QByteArray> l = good;
        l.removeAt(c.index);
        for (int k = int(c.replacement.size()) - 1; k >= 0; --k)
            l.insert(c.index, c.replacement[k]);
        if (QByteArray(c.name).contains("merged"))
            l.removeAt(c.index + 1);
        Model m;
        QString problem;
        EXPECT_EQ(readDataBytes(join(l), m, nullptr, &problem), ReadOutcome::Loaded) << c.name << problem.toStdString();
        EXPECT_EQ(dataFileBytes(m), dataFileBytes(whole)) << c.name;
    }
}

// A socket kind or design method that none of the options names, and a
// negative count of point or line loads (no load line follows), open and
// are saved back as written.
TEST(PadfootingDataFile, OddSocketChoicesAndNegativeLoadCountsOpenAsWritten)
{
    const QList<QByteArray> plain = lines(dataFileBytes(Model()));
    // From 1; the socket kind and the design method stand 21 and 9 lines
    // before the end.
    const int kind = int(plain.size()) - 20, method = int(plain.size()) - 8;
    struct Case {
        int line;
        QByteArray text;
    } cases[] = {{216, "-1,-2"}, {216, "-7,0"}, {kind, "4"},     {kind, "-2"},
                 {method, "-1"}, {method, "7"},  {kind + 6, "-2"}, {kind + 9, "-3"}};
    for (const Case& c : cases) {
        QList<QByteArray> l = plain;
        l[c.line - 1] = c.text;
        Model m;
        QString problem;
        ASSERT_EQ(readDataBytes(join(l), m, nullptr, &problem), ReadOutcome::Loaded) << c.text.constData();
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        const QList<QByteArray> saved = lines(dataFileBytes(m));
        ASSERT_EQ(saved.size(), plain.size()) << c.text.constData();
        for (const auto& [i, want] : {std::pair{c.line - 1, c.text.split(',')}})
            for (int f = 0; f < want.size(); ++f)
                EXPECT_EQ(saved[i].split(',')[f].toDouble(), want[f].toDouble()) << c.text.constData();
    }
    QList<QByteArray> l = plain;
    l[kind - 1] = "4";
    l[method - 1] = "-1";
    l[215] = "-1,-2";
    Model m;
    ASSERT_EQ(readDataBytes(join(l), m), ReadOutcome::Loaded);
    EXPECT_EQ(m.SocketKind, 4);
    EXPECT_EQ(m.SocketDesignMethod, -1);
    EXPECT_EQ(m.PointLoadCount, -1);
    EXPECT_EQ(m.LineLoadCount, -2);
    // The column's bar size and concrete below their lists are kept too: the
    // socket design takes its fallback bar and concrete for them.
    l[kind + 5] = "-2";
    l[kind + 8] = "-3";
    Model n;
    ASSERT_EQ(readDataBytes(join(l), n), ReadOutcome::Loaded);
    EXPECT_EQ(n.ColumnMaxBarSize, -2);
    EXPECT_EQ(n.ColumnConcreteClass, -3);
}

// A footing width of 0 (also as an empty item) and covers that leave no
// effective depth open with their values as written and save back to them:
// the calculation says what it cannot check.
TEST(PadfootingDataFile, AZeroWidthAndCoversBeyondTheDepthOpenAsWritten)
{
    const QList<QByteArray> good = lines(fixture("loads.pd2"));
    struct Case {
        int line;
        QByteArray text;
        double bx, by, d1, d3, d2;
        float d4;
    } cases[] = {
        {11, "0,220,90,40,35,120,110", 0, 220, 5, 6, 5, 6},
        {11, "240,,90,40,35,120,110", 240, 0, 5, 6, 5, 6},
        // d1 -100 lets d2 95 pass the depth of 90: d = 90 - 95 < 0.
        {3, "300,35,-100,-100,95,95", 240, 220, -100, -100, 95, 95},
    };
    for (const Case& c : cases) {
        QList<QByteArray> l = good;
        l[c.line - 1] = c.text;
        Model m;
        QString problem;
        ASSERT_EQ(readDataBytes(join(l), m, nullptr, &problem), ReadOutcome::Loaded) << problem.toStdString();
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        EXPECT_EQ(m.FootingWidthX, c.bx);
        EXPECT_EQ(m.FootingWidthY, c.by);
        EXPECT_EQ(m.FootingDepth, 90);
        EXPECT_EQ(m.RebarCoverD1, c.d1);
        EXPECT_EQ(m.RebarCoverD3, c.d3);
        EXPECT_EQ(m.RebarCoverD2, c.d2);
        EXPECT_EQ(m.RebarCoverD4, c.d4);
        Model again;
        ASSERT_EQ(readDataBytes(dataFileBytes(m), again), ReadOutcome::Loaded);
        EXPECT_EQ(dataFileBytes(again), dataFileBytes(m));
    }
}

// A value that does not fit its kind, a list entry past its table, a count
// past the load tables and a line after the last record refuse the file,
// naming the line and the reason.
TEST(PadfootingDataFile, RefusalNamesTheLineAndTheReason)
{
    const QList<QByteArray> good = lines(fixture("loads.pd2"));
    const QString range
        = QStringLiteral("Zeile %1: der Wert „%2“ liegt außerhalb des zulässigen Bereichs von %3 bis %4.");
    const QString meshRow
        = QStringLiteral("Zeile %1: „%2“ – der Wert ist kein Eintrag der Durchmesserliste, er nennt eine Matte.");
    const QString pointCount = QStringLiteral("Zeile 216: „%1“ – der Wert muss kleiner als 51 sein.");
    struct Case {
        int line;
        QByteArray text;
        QString problem;
    } cases[] = {
        // A concrete class whose list position (class less 1, rounded half
        // to even) lies beyond the nine classes; an empty field is a class 0.
        {1, "12", range.arg(1).arg("12", "0,5", "9,5")},
        {1, "0", range.arg(1).arg("0", "0,5", "9,5")},
        {1, "-3", range.arg(1).arg("-3", "0,5", "9,5")},
        {1, "9.6", range.arg(1).arg("9.6", "0,5", "9,5")},
        {1, "0.4", range.arg(1).arg("0.4", "0,5", "9,5")},
        {1, "", range.arg(1).arg("", "0,5", "9,5")},
        {1, "\"\"", QStringLiteral("Zeile 1: „“ ist keine Zahl.")},
        // A 16-bit field (the section) or a single (d4) cannot hold it.
        {13, "1,32768,#FALSE#", range.arg(13).arg("32768", "-32768", "32767")},
        {3, "300,35,5,6,5,1e39", QStringLiteral("Zeile 3: „1e39“ ist keine Zahl einfacher Genauigkeit.")},
        // A Boolean switch takes any number and the truth words, not a word.
        {5, "#TRUE#,ja", QStringLiteral("Zeile 5: „ja“ ist kein Wahrheitswert.")},
        {178, "jein,#TRUE#", QStringLiteral("Zeile 178: „jein“ ist kein Wahrheitswert.")},
        {178, "#TRUE#,\"ja\"", QStringLiteral("Zeile 178: „ja“ ist kein Wahrheitswert.")},
        // Bar diameters that round to a row of the meshes (10 to 23): 10
        // would print "Q188A" as a bar, with its 1,88 cm²/m as a bar's area.
        {118, "10", meshRow.arg(118).arg("10")},
        {118, "9.6", meshRow.arg(118).arg("9.6")},
        {166, "23.4", meshRow.arg(166).arg("23.4")},
        {174, "12", meshRow.arg(174).arg("12")},
        // Counts beyond what an int holds.
        {116, "2147483647", range.arg(116).arg("2147483647", "-2147483520", "2147483520")},
        // A point count whose rows would pass the table's 50.
        {216, "51,1", pointCount.arg("51")},
        {216, "51.3,1", pointCount.arg("51.3")},
        // A socket bar diameter that names a mesh row, also as a line's
        // closing 16-bit number, rounded (9,5 goes to 10, 23,4 to 23).
        {563, "10,3,3,3", meshRow.arg(563).arg("10")},
        {565, "3,3,3,3,23.49,3", meshRow.arg(565).arg("23.49")},
        {563, "3,3,3,9.5", meshRow.arg(563).arg("9.5")},
        {564, "3,3,3,23.4", meshRow.arg(564).arg("23.4")},
        // The closing count of a socket group is a 16-bit number.
        {566, "4,4,4,32768", range.arg(566).arg("32768", "-32768", "32767")},
        {566, "4,4,4,3000000000",
         QStringLiteral("Zeile 566: „3000000000“ ist keine ganze Zahl im Bereich des Programms.")},
    };
    for (const Case& c : cases) {
        QList<QByteArray> l = good;
        l[c.line - 1] = c.text;
        Model m;
        m.FootingDepth = 77;
        QString problem;
        EXPECT_EQ(readDataBytes(join(l), m, nullptr, &problem), ReadOutcome::Refused) << c.text.constData();
        EXPECT_EQ(problem.toStdString(), c.problem.toStdString()) << c.text.constData();
        EXPECT_EQ(m.FootingDepth, 77);
    }
    Model m;
    QString problem;
    // What follows the last record is left unread, whatever it holds.
    QList<QByteArray> behind = good;
    behind << "1" << "\"Notiz\",2";
    ASSERT_EQ(readDataBytes(join(behind), m, nullptr, &problem), ReadOutcome::Loaded) << problem.toStdString();
    Model plain;
    ASSERT_EQ(readDataBytes(join(good), plain), ReadOutcome::Loaded);
    EXPECT_EQ(dataFileBytes(m), dataFileBytes(plain));
    // More values on the last record's own line still refuse the file.
    QList<QByteArray> longer = good;
    longer.back() += ",1";
    Model kept;
    kept.FootingDepth = 77;
    EXPECT_EQ(readDataBytes(join(longer), kept, nullptr, &problem), ReadOutcome::Refused);
    EXPECT_EQ(kept.FootingDepth, 77);
    // An older file ends after line 215; one whose line end stands there as
    // a comma was cut inside that line.
    QByteArray cut = join(good.mid(0, 215));
    cut.chop(2);
    cut += ',';
    EXPECT_EQ(readDataBytes(cut, m, nullptr, &problem), ReadOutcome::Refused);
    EXPECT_EQ(problem, QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 215."));
    // The last values that stay allowed open.
    QList<QByteArray> edge = good;
    edge[0] = "9.5"; // position 8,5 rounds to 8, the last class
    edge[11] = "1.2,.03";
    edge[117] = "9";
    edge[169] = "14";
    edge[547] = "3";
    edge[553] = "0"; // the column's bar size the socket dialog leaves unchosen
    edge[559] = "3";
    ASSERT_EQ(readDataBytes(join(edge), m, nullptr, &problem), ReadOutcome::Loaded);
    EXPECT_EQ(m.StirrupRowSpacing, 0.03f);
    EXPECT_EQ(m.ConcreteClass, 9.5);
    // A row spacing of 0 or below reads as it stands; the punching design copes.
    for (const auto& [text, spacing] : {std::pair{"1.2,0", 0.0f}, std::pair{"1.2,-0.5", -0.5f}}) {
        QList<QByteArray> lines = edge;
        lines[11] = text;
        ASSERT_EQ(readDataBytes(join(lines), m, nullptr, &problem), ReadOutcome::Loaded) << text;
        EXPECT_EQ(m.StirrupRowSpacing, spacing);
    }
    EXPECT_EQ(m.BendingBarsX[1][2], 9);
    EXPECT_EQ(m.BaseMesh[1], 14);
    EXPECT_EQ(m.SocketKind, 3);
    EXPECT_EQ(m.ColumnMaxBarSize, 0);
    EXPECT_EQ(m.SocketDesignMethod, 3);
    EXPECT_TRUE(problem.isEmpty());
}

// The Boolean fields take any number, as a Boolean variable does: True
// where it is not 0, False for 0 and an empty field, besides #TRUE# and
// #FALSE#. They are written back as #TRUE# or #FALSE#. A word that is no
// number, a quoted text among them, refuses the file. The two switches in
// number slots (minimum reinforcement, compact footings) take a quoted text
// holding a number as that number, as their check boxes do; any other text
// is refused there too (see ATextThatIsNoNumberInANumberSlotIsRefused).
TEST(PadfootingDataFile, BooleanFieldsTakeAnyNumber)
{
    const QList<QByteArray> good = lines(fixture("loads.pd2"));
    const struct {
        int line; // from 1
        int field;
        bool Model::*value;
        const char* what;
        bool numberSlot = false;
    } fields[] = {
        {5, 0, &Model::MinimumReinforcement, "MinimumReinforcement", true},
        {13, 2, &Model::PunchingCompactOnly, "PunchingCompactOnly", true},
        {5, 1, &Model::UsePassiveEarthPressure, "UsePassiveEarthPressure"},
        {114, 0, &Model::AutoIncreaseLongitudinalRebar, "AutoIncreaseLongitudinalRebar"},
        {178, 0, &Model::ColumnConnectionRebar, "ColumnConnectionRebar"},
        {178, 1, &Model::PunchingAlwaysHeft525, "PunchingAlwaysHeft525"},
        {179, 0, &Model::GenerateCombinations, "GenerateCombinations"},
        {215, 0, &Model::SnowAccidental, "SnowAccidental"},
        {215, 1, &Model::ColumnLoadsRead, "ColumnLoadsRead"},
        {215, 3, &Model::WindAlternating, "WindAlternating"},
        {215, 5, &Model::AutoRefreshColumnLoads, "AutoRefreshColumnLoads"},
        {536, 0, &Model::GroundwaterAboveBase, "GroundwaterAboveBase"},
        {536, 8, &Model::DeductBuoyancy, "DeductBuoyancy"},
        {536, 9, &Model::OverturningCheck, "OverturningCheck"},
        {537, 0, &Model::NoeltingBeta, "NoeltingBeta"},
        {549, 0, &Model::ProfiledSocketWalls, "ProfiledSocketWalls"},
        {561, 0, &Model::CheckColumnAnchorage, "CheckColumnAnchorage"},
        {562, 0, &Model::ShearAtDistanceD, "ShearAtDistanceD"},
        {562, 1, &Model::FootingHeldX, "FootingHeldX"},
        {562, 2, &Model::FootingHeldY, "FootingHeldY"},
        {562, 4, &Model::AutoColumnRebar, "AutoColumnRebar"},
        {562, 6, &Model::ReservedSocketFlag, "ReservedSocketFlag"},
    };
    const struct {
        QByteArray text;
        bool on;
    } read[] = {{"2", true},   {"0.5", true}, {"-3", true}, {"-1", true},     {"1", true},
                {"1E3", true}, {"0", false},  {"", false},  {"#TRUE#", true}, {"#FALSE#", false}};
    const struct {
        QByteArray text;
        bool on;
    } quotedNumbers[] = {{"\"1\"", true}, {"\"-1\"", true}, {"\"0\"", false}};
    const QByteArray refused[] = {"ja", "\"1\"", "#JA#", "2x"};
    const QByteArray refusedInASlot[] = {"#JA#", "#TRUE"};
    const auto withField = [&](int line, int field, const QByteArray& text) {
        QList<QByteArray> l = good;
        QList<QByteArray> parts = l[line - 1].split(',');
        parts[field] = text;
        l[line - 1] = parts.join(',');
        return join(l);
    };
    for (const auto& f : fields) {
        std::vector<std::pair<QByteArray, bool>> taken;
        for (const auto& c : read)
            taken.emplace_back(c.text, c.on);
        if (f.numberSlot)
            for (const auto& c : quotedNumbers)
                taken.emplace_back(c.text, c.on);
        for (const auto& [text, on] : taken) {
            const struct {
                const QByteArray& text;
                bool on;
            } c{text, on};
            SCOPED_TRACE(std::string(f.what) + " = " + c.text.toStdString());
            Model m;
            QString problem;
            ASSERT_EQ(readDataBytes(withField(f.line, f.field, c.text), m, nullptr, &problem), ReadOutcome::Loaded)
                << problem.toStdString();
            EXPECT_EQ(m.*f.value, c.on);
            // The fixture is written by an older version, so the save is
            // compared with the save of the same file holding the word.
            const QByteArray word = c.on ? "#TRUE#" : "#FALSE#";
            Model asWord;
            ASSERT_EQ(readDataBytes(withField(f.line, f.field, word), asWord), ReadOutcome::Loaded);
            const QByteArray saved = dataFileBytes(m);
            EXPECT_EQ(saved, dataFileBytes(asWord));
            EXPECT_EQ(lines(saved)[f.line - 1].split(',')[f.field], word);
        }
        for (const QByteArray& text :
             f.numberSlot ? std::span<const QByteArray>(refusedInASlot) : std::span<const QByteArray>(refused)) {
            SCOPED_TRACE(std::string(f.what) + " = " + text.toStdString());
            Model m;
            EXPECT_EQ(readDataBytes(withField(f.line, f.field, text), m), ReadOutcome::Refused);
        }
    }
}

// A text that is no number in a number slot refuses the file, naming the
// line, and the open position stays as it was. This holds for the slots the
// main window shows in a box, list or option (the control could not take the
// text and would keep the open position's value, which would then be
// computed and saved as this footing's) as for those read straight from the
// data, and for the two switches in number slots, quoted or a bare word.
// The empty text "" counts as a text here, and a bare word as no number.
// In the design-load mode this holds for the forces of every collective;
// with characteristic loads a bare word there is refused too.
TEST(PadfootingDataFile, ATextThatIsNoNumberInANumberSlotIsRefused)
{
    const QList<QByteArray> good = lines(fixture("loads.pd2"));
    struct Case {
        std::string what;
        int line; // from 1
        int field;
        QByteArray text;
        QString problem; // empty: only the line and the reason are known
        bool designLoads = false; // the file in the design-load mode
    };
    const auto withField = [&](const Case& c) {
        QList<QByteArray> l = good;
        QList<QByteArray> parts = l[c.line - 1].split(',');
        parts[c.field] = c.text;
        l[c.line - 1] = parts.join(',');
        if (c.designLoads)
            l[178] = "#FALSE#";
        return join(l);
    };
    std::vector<Case> cases;
    const QString noNumber = QStringLiteral("Zeile %1: „%2“ ist keine Zahl.");
    const struct {
        const char* what;
        int line;
        int field;
        bool designLoads;
    } numberSlots[] = {
        // Shown in a list or box of the main window.
        {"ConcreteClass", 1, 0, false},
        {"FootingDepth", 11, 2, false},
        {"CollectiveN(1)", 14, 0, false},
        {"CollectiveN(1), design loads", 14, 0, true},
        {"GroundwaterLevel", 536, 1, false},
        // Computed and shown on browsing in the design-load mode.
        {"CollectiveN(2), design loads", 24, 0, true},
        {"CollectiveMx(10), design loads", 108, 0, true},
        // Used in both modes.
        {"CollectiveSoilUnitWeight(2)", 29, 0, false},
        {"CollectiveStabilityFactor(10)", 112, 0, false},
        // Read straight from the data.
        {"CharLoadN(1)", 180, 0, false},
        {"UniformBarsX count", 164, 0, false},
        {"SocketTopWidthX", 550, 0, false},
        {"GammaGl", 531, 1, false},
    };
    // The empty text "" is a text as any other, not an empty item; a word
    // without quotes is no number either.
    const struct {
        QByteArray text;
        const char* shown;
    } numberTexts[] = {{"\"abc\"", "abc"}, {"\"1x\"", "1x"}, {"\"\"", ""}, {"abc", "abc"}, {"1x", "1x"}};
    for (const auto& s : numberSlots)
        for (const auto& t : numberTexts)
            cases.push_back({s.what, s.line, s.field, t.text, noNumber.arg(s.line).arg(QString::fromUtf8(t.shown)),
                             s.designLoads});
    // A bare word fits no kind of field, whatever the mode.
    for (const auto& [what, line] : {std::pair{"CollectiveN(2)", 24}, std::pair{"CollectiveMx(10)", 108}})
        for (const char* word : {"abc", "1x"})
            cases.push_back({what, line, 0, word, noNumber.arg(line).arg(QString::fromLatin1(word))});
    // The fields of a fixed kind take no text either: a single, a 16-bit
    // whole number.
    const struct {
        const char* what;
        int line;
        int field;
    } typedFields[] = {{"RebarCoverD4", 3, 5}, {"BendingDesignSection", 13, 1}, {"CollectiveSurcharge(1)", 21, 0},
                       {"SocketKind", 548, 0}};
    for (const auto& s : typedFields)
        for (const char* text : {"\"abc\"", "abc"})
            cases.push_back({s.what, s.line, s.field, text,
                             noNumber.arg(s.line).arg(QString::fromLatin1(text).remove(QLatin1Char('"')))});
    const QString noTruth = QStringLiteral("Zeile %1: „%2“ ist kein Wahrheitswert.");
    const struct {
        const char* what;
        int line;
        int field;
    } switchSlots[] = {{"MinimumReinforcement", 5, 0}, {"PunchingCompactOnly", 13, 2}};
    const struct {
        QByteArray text;
        const char* shown; // nullptr: not checked word for word
    } switchTexts[] = {{"\"ja\"", "ja"}, {"\"\"", ""},    {"\"#TRUE#\"", "#TRUE#"}, {"\"#JA#\"", "#JA#"},
                       {"\"1x\"", "1x"}, {"ja", "ja"},    {"nein  ", nullptr},      {"2x", "2x"}};
    for (const auto& s : switchSlots)
        for (const auto& t : switchTexts)
            cases.push_back({s.what, s.line, s.field, t.text,
                             t.shown ? noTruth.arg(s.line).arg(QString::fromUtf8(t.shown)) : QString()});
    for (const auto& c : cases) {
        for (const bool ticked : {true, false}) {
            SCOPED_TRACE(c.what + " = " + c.text.toStdString() + (ticked ? ", ticked" : ", not ticked"));
            // The open position shows collective 2 in the load boxes.
            Model open;
            open.ConcreteClass = 7;
            open.FootingDepth = 65;
            open.ActiveCollective = 2;
            open.CollectiveN[1] = 111;
            open.CollectiveN[2] = 555;
            open.GroundwaterLevel = -2.5;
            open.MinimumReinforcement = ticked;
            open.PunchingCompactOnly = ticked;
            Model m = open;
            QString problem;
            EXPECT_EQ(readDataBytes(withField(c), m, nullptr, &problem), ReadOutcome::Refused);
            if (!c.problem.isEmpty()) {
                EXPECT_EQ(problem, c.problem);
            } else {
                EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.line))) << problem.toStdString();
                EXPECT_TRUE(problem.endsWith(QStringLiteral(" ist kein Wahrheitswert."))) << problem.toStdString();
            }
            EXPECT_EQ(m.FootingDepth, 65);
            EXPECT_EQ(m.MinimumReinforcement, ticked);
            EXPECT_EQ(m.PunchingCompactOnly, ticked);
            EXPECT_EQ(dataFileBytes(m), dataFileBytes(open));
        }
    }
}

// With characteristic loads the forces of collectives 2 to 10 are replaced
// by the calculation before any step reads them and no control shows them:
// a quoted text there is kept and saved back as it stood, the rest of the
// file as without it.
TEST(PadfootingDataFile, AQuotedTextInALaterCollectivesForceIsKeptWithCharacteristicLoads)
{
    const QByteArray fixtureBytes = fixture("loads.pd2");
    Model plain;
    ASSERT_EQ(readDataBytes(fixtureBytes, plain), ReadOutcome::Loaded);
    const QList<QByteArray> savedPlain = lines(dataFileBytes(plain));
    const struct {
        const char* what;
        int line; // from 1
        NumberSlot& (*slot)(Model&);
    } forceSlots[] = {
        {"CollectiveN(2)", 24, [](Model& m) -> NumberSlot& { return m.CollectiveN[2]; }},
        {"CollectiveHx(2)", 25, [](Model& m) -> NumberSlot& { return m.CollectiveHx[2]; }},
        {"CollectiveHy(5)", 56, [](Model& m) -> NumberSlot& { return m.CollectiveHy[5]; }},
        {"CollectiveMy(7)", 77, [](Model& m) -> NumberSlot& { return m.CollectiveMy[7]; }},
        {"CollectiveMx(10)", 108, [](Model& m) -> NumberSlot& { return m.CollectiveMx[10]; }},
    };
    const struct {
        QByteArray text;
        const char* held;
    } texts[] = {{"\"abc\"", "abc"}, {"\"1x\"", "1x"}, {"\"\"", ""}, {"\"a,b\"", "a,b"}};
    for (const auto& s : forceSlots)
        for (const auto& t : texts) {
            SCOPED_TRACE(std::string(s.what) + " = " + t.text.toStdString());
            QList<QByteArray> l = lines(fixtureBytes);
            l[s.line - 1] = t.text;
            Model m;
            m.CollectiveN[2] = 555; // the open position's
            QString problem;
            ASSERT_EQ(readDataBytes(join(l), m, nullptr, &problem), ReadOutcome::Loaded) << problem.toStdString();
            const Cell& held = s.slot(m).cell();
            EXPECT_TRUE(held.isText());
            EXPECT_EQ(held.textValue(), QString::fromUtf8(t.held));
            QList<QByteArray> expected = savedPlain;
            expected[s.line - 1] = t.text;
            EXPECT_EQ(lines(dataFileBytes(m)), expected);
        }
}

// A truth word in a number slot stays a truth word: it computes as -1 or 0
// and is saved as the keyword it was read as.
TEST(PadfootingDataFile, ATruthWordInANumberSlotIsSavedAsTheKeyword)
{
    const QByteArray fixtureBytes = fixture("loads.pd2");
    Model plain;
    ASSERT_EQ(readDataBytes(fixtureBytes, plain), ReadOutcome::Loaded);
    const QList<QByteArray> savedPlain = lines(dataFileBytes(plain));
    const struct {
        QByteArray word;
        double value;
    } words[] = {{"#TRUE#", -1}, {"#FALSE#", 0}};
    for (const auto& w : words) {
        SCOPED_TRACE(w.word.toStdString());
        QList<QByteArray> l = lines(fixtureBytes);
        l[23] = w.word; // CollectiveN(2)
        Model m;
        QString problem;
        ASSERT_EQ(readDataBytes(join(l), m, nullptr, &problem), ReadOutcome::Loaded) << problem.toStdString();
        EXPECT_TRUE(m.CollectiveN[2].cell().isBoolean());
        EXPECT_EQ(m.CollectiveN[2].value(), w.value);
        QList<QByteArray> expected = savedPlain;
        expected[23] = w.word;
        EXPECT_EQ(lines(dataFileBytes(m)), expected);
    }
}

// The number slots that no main-window box takes over on opening keep an
// empty item and a truth word: they compute as 0 (empty, #FALSE#) or -1
// (#TRUE#) and are saved in the form they were read in. A slot that takes a value in place of 0 on reading is checked
// with #TRUE# only (an empty item or #FALSE# there takes that value).
TEST(PadfootingDataFile, EmptyItemsAndTruthWordsInNumberSlotsAreSavedAsRead)
{
    const QByteArray fixtureBytes = fixture("loads.pd2");
    Model plain;
    ASSERT_EQ(readDataBytes(fixtureBytes, plain), ReadOutcome::Loaded);
    const QList<QByteArray> savedPlain = lines(dataFileBytes(plain));
    using Value = double (*)(const Model&);
    const struct {
        const char* what;
        int line, field; // from 1, from 0
        bool zeroTakesAValue;
        Value value;
        int rowsAfter = 0; // lines after it that a count of 0 or -1 leaves out
    } fields[] = {
        {"CollectiveN(2)", 24, 0, false, [](const Model& m) { return double(m.CollectiveN[2]); }},
        {"CollectiveStabilityFactor(2)", 32, 0, false,
         [](const Model& m) { return double(m.CollectiveStabilityFactor[2]); }},
        {"CharLoadN(1)", 180, 0, false, [](const Model& m) { return double(m.CharLoadN[1]); }},
        {"CharLoadHx(1)", 181, 0, false, [](const Model& m) { return double(m.CharLoadHx[1]); }},
        {"CharLoadHy(1)", 182, 0, false, [](const Model& m) { return double(m.CharLoadHy[1]); }},
        {"CharLoadMx(1)", 183, 0, false, [](const Model& m) { return double(m.CharLoadMx[1]); }},
        {"CharLoadN(8)", 538, 0, false, [](const Model& m) { return double(m.CharLoadN[8]); }},
        {"UniformBarsX(1)", 164, 0, false, [](const Model& m) { return double(m.UniformBarsX[1]); }},
        {"UniformBarsY(2)", 167, 0, false, [](const Model& m) { return double(m.UniformBarsY[2]); }},
        {"UniformBarsY(3)", 169, 0, false, [](const Model& m) { return double(m.UniformBarsY[3]); }},
        {"PointLoads(1, 2)", 218, 0, false, [](const Model& m) { return double(m.PointLoads[1][2]); }},
        // The two point loads' eight lines go with their count.
        {"PointLoadCount", 216, 0, false, [](const Model& m) { return double(m.PointLoadCount); }, 8},
        {"GammaGl", 531, 1, true, [](const Model& m) { return double(m.GammaGl); }},
        {"GammaEp", 531, 2, true, [](const Model& m) { return double(m.GammaEp); }},
        {"GammaGStb", 536, 4, true, [](const Model& m) { return double(m.GammaGStb); }},
        {"GammaGDst", 536, 5, true, [](const Model& m) { return double(m.GammaGDst); }},
        {"SocketTopWidthX", 550, 0, true, [](const Model& m) { return double(m.SocketTopWidthX); }},
        {"SocketBottomWidthX", 550, 1, true, [](const Model& m) { return double(m.SocketBottomWidthX); }},
        {"SocketTopWidthY", 550, 2, true, [](const Model& m) { return double(m.SocketTopWidthY); }},
        {"SocketWallX", 551, 0, true, [](const Model& m) { return double(m.SocketWallX); }},
        {"SocketDepth", 552, 0, false, [](const Model& m) { return double(m.SocketDepth); }},
        {"SocketHeight", 552, 1, true, [](const Model& m) { return double(m.SocketHeight); }},
        {"SocketCoverDs", 553, 0, true, [](const Model& m) { return double(m.SocketCoverDs); }},
        {"SocketCoverD1", 553, 1, true, [](const Model& m) { return double(m.SocketCoverD1); }},
        {"ColumnRebarRequired12", 555, 0, false, [](const Model& m) { return double(m.ColumnRebarRequired12); }},
        {"ColumnRebarProvided12", 556, 0, true, [](const Model& m) { return double(m.ColumnRebarProvided12); }},
        {"SocketRebarSizes(1)", 563, 0, true, [](const Model& m) { return double(m.SocketRebarSizes[1]); }},
        {"SocketRebarCounts(2)", 566, 1, true, [](const Model& m) { return double(m.SocketRebarCounts[2]); }},
    };
    const struct {
        QByteArray item;
        double value;
        bool fraction = false;
    } items[] = {{"", 0}, {"#TRUE#", -1}, {"#FALSE#", 0},
                 // A number in quotes is a text: saved back in quotes, and
                 // computed with as the number it spells.
                 {"\"2\"", 2}, {"\"0\"", 0}, {"\"2.25\"", 2.25, true}};
    // The counts of bars take no fraction.
    const auto wholeOnly = [](const char* what) {
        return QByteArray(what).startsWith("UniformBarsX(1)") || QByteArray(what).startsWith("SocketRebarCounts");
    };
    for (const auto& s : fields)
        for (const auto& it : items) {
            if (s.zeroTakesAValue && it.value == 0)
                continue;
            if (it.fraction && wholeOnly(s.what))
                continue;
            SCOPED_TRACE(std::string(s.what) + " <" + it.item.toStdString() + ">");
            const auto withItem = [&](QList<QByteArray> l) {
                QList<QByteArray> parts = l[s.line - 1].split(',');
                parts[s.field] = it.item;
                l[s.line - 1] = parts.join(',');
                if (it.value < 1)
                    l.erase(l.begin() + s.line, l.begin() + s.line + s.rowsAfter);
                return l;
            };
            Model m;
            QString problem;
            ASSERT_EQ(readDataBytes(join(withItem(lines(fixtureBytes))), m, nullptr, &problem), ReadOutcome::Loaded)
                << problem.toStdString();
            EXPECT_EQ(s.value(m), it.value);
            EXPECT_EQ(lines(dataFileBytes(m)), withItem(savedPlain));
        }
}

// A field of a fixed kind (a single) reads the empty text "" as 0, as an
// empty field, where a number slot refuses it.
TEST(PadfootingDataFile, TheEmptyTextInAFieldOfAFixedKindReadsAsZero)
{
    const QList<QByteArray> good = lines(fixture("loads.pd2"));
    const struct {
        const char* what;
        int line; // from 1
        int field;
        float Model::*value;
    } fields[] = {{"RebarCoverD4", 3, 5, &Model::RebarCoverD4}, {"UndrainedCohesion", 536, 3, &Model::UndrainedCohesion}};
    for (const auto& f : fields) {
        SCOPED_TRACE(f.what);
        QList<QByteArray> l = good;
        QList<QByteArray> parts = l[f.line - 1].split(',');
        parts[f.field] = "\"\"";
        l[f.line - 1] = parts.join(',');
        Model m;
        QString problem;
        ASSERT_EQ(readDataBytes(join(l), m, nullptr, &problem), ReadOutcome::Loaded) << problem.toStdString();
        EXPECT_EQ(m.*f.value, 0.0f);
    }
    QList<QByteArray> l = good;
    l[20] = "\"\"";
    Model m;
    ASSERT_EQ(readDataBytes(join(l), m), ReadOutcome::Loaded);
    EXPECT_EQ(m.CollectiveSurcharge[1], 0.0f);
}

// Every number beyond the input boxes is read as it stands and saved back:
// a value is refused only where it does not fit its field's kind (a single,
// a 16-bit whole number) or lies outside a list, count or limit that stays.
TEST(PadfootingDataFile, NumbersBeyondTheBoxesAreTakenUnlessTheyDoNotFit)
{
    using namespace common::testing;
    constexpr double single = std::numeric_limits<float>::max();
    constexpr double any = std::numeric_limits<double>::max();
    struct Field {
        int first, last, step; // lines (from 1) first, first + step, ... last
        int field;             // from 1
        double lo, hi;         // the values taken there
        const char* what;
    };
    const Field fields[] = {
        {1, 1, 1, 1, 0.5, 9.5, "concrete class: a position in the list of nine"},
        {3, 3, 1, 6, -single, single, "cover d4: a single"},
        {12, 12, 1, 2, -single, single, "stirrup row spacing: a single"},
        {13, 13, 1, 2, -32768, 32767, "design section: a 16-bit number"},
        {21, 111, 10, 1, -single, single, "surcharge: a single"},
        {23, 113, 10, 1, -single, single, "permanent share: a single"},
        {116, 158, 6, 1, -2147483520, 2147483520, "strip bar counts in x: taken as an int"},
        {117, 159, 6, 1, -2147483520, 2147483520, "strip bar counts in y"},
        {118, 160, 6, 1, -single, single, "strip bar diameters in x: the list, none past the mesh rows"},
        {119, 161, 6, 1, -single, single, "strip bar diameters in y: the list"},
        {120, 162, 6, 1, -single, single, "strip bar areas in x: singles"},
        {121, 163, 6, 1, -single, single, "strip bar areas in y: singles"},
        {164, 165, 1, 1, -2147483520, 2147483520, "uniform bar counts"},
        {166, 167, 1, 1, -any, any, "uniform bar diameters: the list"},
        {170, 170, 1, 1, -single, single, "base mesh: a single, past the list none"},
        {171, 171, 1, 1, -single, single, "base mesh area: a single"},
        {172, 173, 1, 1, -2147483520, 2147483520, "punching bar counts"},
        {174, 175, 1, 1, -single, single, "punching bar diameters: the list"},
        {176, 177, 1, 1, -single, single, "punching bar areas: singles"},
        {184, 214, 5, 1, -single, single, "My of actions 1 to 7: singles"},
        // A negative count is read, but then reads none of this file's loads,
        // and those lines stand where the following records belong.
        {216, 216, 1, 1, 0, 50, "point load count: the table"},
        {216, 216, 1, 2, 0, 50, "line load count: the table"},
        {225, 230, 1, 1, -single, single, "line load table: singles"},
        {531, 531, 1, 1, -32768, 32767, "DIN 1054 edition: a 16-bit number"},
        {532, 532, 1, 1, 0, 3, "remark line count: the lines the file holds"},
        {536, 536, 1, 4, -single, single, "undrained cohesion: a single"},
        {536, 536, 1, 7, -single, single, "gamma Q,dst: a single"},
        {536, 536, 1, 8, -32768, 32767, "soil kind: a 16-bit number"},
        {542, 547, 5, 1, -single, single, "My of actions 8 and 9: singles"},
        {548, 548, 1, 1, -32768, 32767, "socket kind: a 16-bit number"},
        {550, 550, 1, 4, -single, single, "socket width bu,y: a single"},
        {551, 551, 1, 2, -single, single, "socket wall in y: a single"},
        {552, 552, 1, 3, -single, single, "socket tf: a single"},
        {553, 553, 1, 3, -single, single, "socket cover d2: a single"},
        {554, 554, 1, 1, -32768, 32767, "column bar size: a 16-bit number"},
        {555, 556, 1, 2, -single, single, "column rebar of sides 3 and 4: singles"},
        {557, 557, 1, 1, -32768, 32767, "column concrete: a 16-bit number"},
        {558, 559, 1, 1, -32768, 32767, "anchorage, bond: 16-bit numbers"},
        {560, 560, 1, 1, -32768, 32767, "socket design method: a 16-bit number"},
        {562, 562, 1, 4, -single, single, "column moment factor: a single"},
        {562, 562, 1, 6, -single, single, "socket strut angle: a single"},
        {563, 565, 1, 1, -any, any, "socket bar diameters: the list"},
        {563, 565, 1, 2, -any, any, "socket bar diameters"},
        {563, 565, 1, 3, -any, any, "socket bar diameters"},
        {565, 565, 1, 4, -any, any, "socket bar diameters"},
        {565, 565, 1, 5, -any, any, "socket bar diameters"},
        {563, 564, 1, 4, -32768, 32767, "socket bar diameters, 16-bit"},
        {565, 565, 1, 6, -32768, 32767, "socket bar diameters, 16-bit"},
        // The socket bar counts are any number (1e308 is a whole number);
        // each line's last is 16-bit.
        {566, 567, 1, 4, -32768, 32767, "socket bar counts closing a line: 16-bit numbers"},
        {568, 568, 1, 6, -32768, 32767, "socket bar counts closing a line: 16-bit numbers"},
    };
    const auto fieldOf = [&](const DamagedCopy& c) -> const Field* {
        for (const Field& f : fields)
            if (c.field + 1 == f.field && c.line >= f.first && c.line <= f.last && (c.line - f.first) % f.step == 0)
                return &f;
        return nullptr; // a double
    };
    const auto taken = [&](const DamagedCopy& c) {
        const double v = *numberOf(c.value);
        const Field* f = fieldOf(c);
        return !f || (v >= f->lo && v <= f->hi);
    };
    int read = 0;
    for (const DamagedCopy& c : withEachNumberReplaced(fixture("loads.pd2"), outOfRangeValues())) {
        Model m;
        const bool loaded = readDataBytes(c.bytes, m) == ReadOutcome::Loaded;
        ASSERT_EQ(loaded, taken(c)) << c.what.toStdString();
        if (!loaded)
            continue;
        ++read;
        // Saved back as read, in the program's digits.
        const QList<QByteArray> saved = lines(dataFileBytes(m));
        ASSERT_GE(saved.size(), c.line) << c.what.toStdString();
        const QList<QByteArray> items = saved[c.line - 1].split(',');
        ASSERT_GT(items.size(), c.field) << c.what.toStdString();
        const double was = *numberOf(c.value), is = *numberOf(items[c.field]);
        if (const Field* f = fieldOf(c); f && f->hi == single)
            EXPECT_EQ(float(is), float(was)) << c.what.toStdString();
        else
            EXPECT_EQ(is, was) << c.what.toStdString();
    }
    EXPECT_GT(read, 0);
}
