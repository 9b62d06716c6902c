#include "programs/masonrywall/model/data_file.h"
#include "programs/masonrywall/analysis/check_wall.h"

#include "platform/core/context.h"
#include "platform/testing/test_environment.h"
#include "common/testing/damaged_copies.h"
#include "common/testing/truth_fields.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <memory>
#include <set>

#include <gtest/gtest.h>

using namespace masonrywall;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

common::ProjectData neubau()
{
    common::ProjectData p;
    p.ProjectName = common::Cell(QStringLiteral("Neubau"));
    p.PositionNumber = common::Cell(QStringLiteral("1"));
    p.ProjectDate = common::Cell(QString());
    return p;
}

// A position that uses every part of the file.
Model fullPosition()
{
    Model m;
    m.SupportKind = 3;
    m.WallOrPier = 2;
    m.SupportPosition = 2;
    m.WallHeight = 3.1f;
    m.WallWidth = 0.74f;
    m.WallThickness = 17.5f;
    m.SlabSpan = 4.35f;
    m.MaterialIndex = 30;
    m.CompressiveStrength = 3.9; // typed over the table's 5
    m.BrickType = 2;
    m.ShearWallKind = 1;
    m.HeadJointsMortared = false;
    m.DesignSituation = 2;
    m.AccidentalCombination = true;
    m.UnitWeight = 14;
    m.AxialLoad = 22.875f;
    m.SlabBearsFully = false;
    m.RoofSlab = true;
    m.DesignMoment = -12.5;
    m.ShearForce = 7.25f;
    m.MinAxialLoad = 0.1;
    m.PermanentLoads.redim(common::Bounds{1, 3}, common::Bounds{1, 20});
    m.PermanentLoads(1, 1) = common::Cell(QStringLiteral("Decke über EG"));
    m.PermanentLoads(2, 1) = common::Cell(10.0f);
    m.PermanentLoads(3, 1) = common::Cell(QStringLiteral("(2*5)"));
    m.PermanentLoads(1, 2) = common::Cell(QStringLiteral(""));
    m.PermanentLoads(2, 2) = common::Cell(2.5f);
    m.PermanentLoadCount = 2;
    m.VariableLoads(1, 1) = common::Cell(QStringLiteral("Nutzlast"));
    m.VariableLoads(2, 1) = common::Cell(4.0f);
    m.VariableLoadCount = 1;
    m.PermanentLoadSum = 12.5f;
    m.VariableLoadSum = 4;
    m.remarks.PreliminaryRemarkLines(2) = QStringLiteral("Vorbemerkung");
    m.remarks.RemarkLines(1) = QStringLiteral("erste Zeile");
    m.remarks.RemarkLines(2) = QStringLiteral("zweite, mit Komma");
    m.remarks.RemarkLineCount = 2;
    return m;
}

TEST(DataFile, NewPositionIsTheDefaultFileByteForByte)
{
    Model m;
    const QByteArray expected = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/neubau.bk3"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(dataFileBytes(m, neubau()), expected);

    Model back;
    back.WallHeight = 4;
    common::ProjectData p;
    ASSERT_TRUE(readDataBytes(expected, back, p));
    EXPECT_EQ(back.WallHeight, 2.65f);
    EXPECT_EQ(p.ProjectName.str().toStdString(), "Neubau");
    EXPECT_EQ(dataFileBytes(back, p), expected);
}

TEST(DataFile, SaveOpenSaveKeepsTheBytesAndTheValues)
{
    const Model m = fullPosition();
    common::ProjectData p = neubau();
    p.PositionText = QStringLiteral("Innenwand Achse B");
    const QByteArray once = dataFileBytes(m, p);
    Model back;
    common::ProjectData q;
    ASSERT_TRUE(readDataBytes(once, back, q));
    EXPECT_EQ(dataFileBytes(back, q), once);
    EXPECT_EQ(back.MaterialIndex, 30);
    EXPECT_EQ(back.CompressiveStrength, 3.9);
    EXPECT_TRUE(back.AccidentalCombination);
    EXPECT_FALSE(back.HeadJointsMortared);
    EXPECT_EQ(back.PermanentLoadCount.num(), 2);
    EXPECT_EQ(back.PermanentLoads(1, 1).str().toStdString(), "Decke über EG");
    EXPECT_EQ(back.PermanentLoads(2, 2).num(), 2.5);
    // The formula is not stored: the table comes back with two columns.
    EXPECT_FALSE(back.PermanentLoads.inRange(3, 1));
    EXPECT_EQ(back.remarks.RemarkLineCount, 2);
    EXPECT_EQ(back.remarks.RemarkLines(2).toStdString(), "zweite, mit Komma");
    EXPECT_EQ(q.PositionText.toStdString(), "Innenwand Achse B");
}

// The permanent sum is a variant: a value from a file is held, saved back
// and added to the self weight as it stands; the dialog's own sum (a
// single) is saved as a single.
TEST(DataFile, PermanentLoadSumIsSavedAsItIsHeld)
{
    const struct {
        const char* what;
        const char* line; // the sums' line as the file holds it
        double value;
    } cases[] = {
        {"more digits than a single holds", "12.3456789,4\r\n", 12.3456789},
        {"a whole number", "12,4\r\n", 12},
        {"a single's digits", "12.35,4\r\n", 12.35},
    };
    const QByteArray full = dataFileBytes(fullPosition(), neubau());
    ASSERT_EQ(full.count("\r\n12.5,4\r\n"), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = full;
        bytes.replace("\r\n12.5,4\r\n", QByteArray("\r\n") + c.line);
        Model m;
        common::ProjectData p;
        ASSERT_TRUE(readDataBytes(bytes, m, p));
        EXPECT_EQ(common::Cell(m.PermanentLoadSum).num(), c.value);
        EXPECT_EQ(dataFileBytes(m, p), bytes);
        // The foot's permanent load takes the sum as the file gives it.
        CheckWall(m);
        EXPECT_NEAR(m.results.PermanentAxialLoad - double(m.results.WallSelfWeight), c.value, 1e-9);
    }
    // The dialog sums in single precision: 12.35 as a single is saved with
    // the single's own digits.
    Model m = fullPosition();
    m.PermanentLoadSum = 12.35f;
    EXPECT_EQ(dataFileBytes(m, neubau()).count("\r\n12.35,4\r\n"), 1);
}

TEST(DataFile, Line13DecidesTheAccidentalCombination)
{
    QByteArray bytes = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/neubau.bk3"));
    bytes.replace("2.2,#FALSE#,1\r\n", "2.2,#TRUE#,1\r\n");
    Model m;
    common::ProjectData p;
    ASSERT_TRUE(readDataBytes(bytes, m, p));
    EXPECT_FALSE(m.AccidentalCombination);
    bytes.replace("#TRUE#\r\n#FALSE#\r\n0,0,5", "#TRUE#\r\n#TRUE#\r\n0,0,5");
    bytes.replace("2.2,#TRUE#,1\r\n", "2.2,#FALSE#,1\r\n");
    ASSERT_TRUE(readDataBytes(bytes, m, p));
    EXPECT_TRUE(m.AccidentalCombination);
}

TEST(DataFile, RefusedFilesChangeNothing)
{
    const QByteArray good = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/neubau.bk3"));
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QByteArray noRemarkCount = good;
    noRemarkCount.chop(3);
    auto with = [&good](const char* from, const char* to) {
        QByteArray b = good;
        b.replace(from, to);
        return b;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"short", good.left(good.size() / 2)},
        {"no remark count", noRemarkCount},
        {"text for a number", with("2.65\r\n", "\"hoch\"\r\n")},
        {"material 0", with("8,1,2,#TRUE#", "0,1,2,#TRUE#")},
        {"material 63", with("8,1,2,#TRUE#", "63,1,2,#TRUE#")},
        // Counts that announce rows the file does not hold.
        {"21 permanent loads", with("\"\"\r\n0\r\n0\r\n0,0", "\"\"\r\n21\r\n0\r\n0,0")},
        {"21 variable loads", with("\"\"\r\n0\r\n0\r\n0,0", "\"\"\r\n0\r\n21\r\n0,0")},
        {"201 remark lines", with("#FALSE#\r\n0\r\n", "#FALSE#\r\n201\r\n")},
        {"remark lines missing", with("#FALSE#\r\n0\r\n", "#FALSE#\r\n2\r\n\"eine\"\r\n")},
    };
    for (const Case& c : cases) {
        Model m = fullPosition();
        common::ProjectData p = neubau();
        p.PositionText = QStringLiteral("bleibt");
        const QByteArray before = dataFileBytes(m, p);
        EXPECT_FALSE(readDataBytes(c.bytes, m, p)) << c.name;
        EXPECT_EQ(dataFileBytes(m, p), before) << c.name;
        EXPECT_TRUE(m.PermanentLoads.inRange(3, 1)) << c.name;
    }
}

namespace {

common::testing::ReadResult readCopy(const QByteArray& bytes)
{
    Model m;
    common::ProjectData p;
    const bool taken = readDataBytes(bytes, m, p);
    return {taken, false, dataFileBytes(m, p)};
}

// The truth values of the new position's file (neubau.bk3): head joints,
// the slab's bearing, the accidental combination and the roof slab.
const std::vector<common::testing::TruthField> kTruthFields = {
    {8, 3, "HeadJointsMortared"}, {12, 0, "SlabBearsFully"}, {23, 0, "RoofSlab"}};
// The accidental combination stands on line 9 and again on line 13, which
// overwrites it; it is saved on both.
const common::testing::TruthField kFirstAccidental = {9, 1, "AccidentalCombination (line 9)"};
const common::testing::TruthField kAccidental = {13, 0, "AccidentalCombination"};

} // namespace

// Values no box allows, cuts after every line and field, and lines added
// in front or behind: each is refused or kept as it stands.
TEST(DataFile, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    const QByteArray good = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/neubau.bk3"));
    common::ProjectData p = neubau();
    Model full = fullPosition();
    // The last line end turned into a character: that character stands on
    // a line after the last record, which is not read, and every value of
    // the file is read whole.
    const QByteArray fullFile = dataFileBytes(full, p);
    const int lastLine = int(fullFile.count('\n'));
    ASSERT_EQ(lastLine, 32);
    // A number in a truth field is read (TruthFieldsTakeAnyNumber).
    std::vector<TruthField> truthFields = kTruthFields;
    truthFields.push_back(kFirstAccidental);
    truthFields.push_back(kAccidental);
    // The system, the material, brick and wall kinds, the design situation,
    // the variable-load count and the remark count are 16-bit integers,
    // which take a fraction rounded (FractionsInWholeNumberFields); the
    // permanent-load count, a variant, keeps it.
    const auto wholeIn = [](int variableCount, int remarkCount) {
        return std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {8, 1}, {8, 2}, {8, 3}, {9, 3},
                                                {variableCount, 1}, {remarkCount, 1}};
    };
    expectNoDamagedCopyTakenWithoutAWord(good, wholeNumberFieldsChecked(good, readCopy, wholeIn(17, 24)), truthFields,
                                         {{"byte to quote", 24}, {"byte to letter", 24}});
    // The full position's roof slab stands behind its three load rows.
    std::vector<TruthField> fullTruthFields(truthFields.begin(), truthFields.end());
    std::erase_if(fullTruthFields, [](const TruthField& f) { return f.line == 23; });
    fullTruthFields.push_back({lastLine - 3, 0, "RoofSlab"});
    expectNoDamagedCopyTakenWithoutAWord(fullFile,
                                         wholeNumberFieldsChecked(fullFile, readCopy, wholeIn(21, lastLine - 2)),
                                         fullTruthFields, {{"byte to quote", lastLine}, {"byte to letter", lastLine}});
}

// A truth value takes any number, not 0 on, and is saved as #TRUE# or
// #FALSE#; a word that is no number refuses the file. The first copy of
// the accidental combination reads by the same rule and gives way to the
// second.
TEST(DataFile, TruthFieldsTakeAnyNumber)
{
    using namespace common::testing;
    const QByteArray good = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/neubau.bk3"));
    expectTruthFieldsRead(good, kTruthFields, readCopy);
    const struct {
        QByteArray line9, line13;
        bool on;
    } accidental[] = {
        {"#FALSE#", "2", true},  {"#FALSE#", "0.5", true}, {"#FALSE#", "-3", true}, {"#TRUE#", "0", false},
        {"#TRUE#", "", false},   {"2", "#FALSE#", false},  {"-3", "0", false},      {"0", "1", true},
        {"", "#TRUE#", true},    {"0.5", "-1", true},
    };
    for (const auto& c : accidental) {
        SCOPED_TRACE(c.line9.toStdString() + " / " + c.line13.toStdString());
        const ReadResult r = readCopy(withTruthField(withTruthField(good, 9, 1, c.line9), 13, 0, c.line13));
        ASSERT_TRUE(r.taken);
        const QByteArray saved = c.on ? "#TRUE#" : "#FALSE#";
        EXPECT_EQ(r.saved, withTruthField(withTruthField(good, 9, 1, saved), 13, 0, saved));
    }
    for (const QByteArray text : {"ja", "\"1\"", "#JA#"}) {
        EXPECT_FALSE(readCopy(withTruthField(good, 9, 1, text)).taken) << text.toStdString();
        EXPECT_FALSE(readCopy(withTruthField(good, 13, 0, text)).taken) << text.toStdString();
    }
}

// A load value is a variant: a truth word stays the Boolean it reads as,
// -1 or 0 in every sum, and is written back as the word.
TEST(DataFile, ACheckBoxWordForALoadValueIsKeptAsTheWord)
{
    const common::ProjectData p = neubau();
    QList<QByteArray> lines = dataFileBytes(fullPosition(), p).split('\n');
    // Line 16 counts the permanent loads, 17 and 18 are the first one's
    // remark and value.
    ASSERT_EQ(lines[17], QByteArray("10\r"));
    const struct {
        const char* word;
        double value;
        const char* written;
    } cases[] = {{"#TRUE#", -1, "#TRUE#\r"}, {"#FALSE#", 0, "#FALSE#\r"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        QList<QByteArray> changed = lines;
        changed[17] = QByteArray(c.word) + '\r';
        Model m;
        common::ProjectData q;
        QString problem;
        ASSERT_TRUE(readDataBytes(changed.join('\n'), m, q, &problem)) << problem.toStdString();
        EXPECT_EQ(m.PermanentLoads(2, 1).num(), c.value);
        changed[17] = c.written;
        EXPECT_EQ(dataFileBytes(m, q), changed.join('\n'));
    }
}

// Values that no entry or 16-bit field can hold, and a shifted file, name
// their line.
TEST(DataFile, DamagedValuesAreRefusedWithTheirLine)
{
    const QByteArray good = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/neubau.bk3"));
    auto withLine = [&](int n, const QByteArray& text) {
        QList<QByteArray> lines = good.split('\n');
        lines[n - 1] = text + '\r';
        return lines.join('\n');
    };
    struct Case {
        QByteArray bytes;
        int line;
    } cases[] = {
        {withLine(2, "32768"), 2},          // wall or pier: 16 bits would wrap
        {withLine(8, "0,1,2,#TRUE#"), 8},   // material row
        {withLine(4, "1e39"), 4},           // no Single holds it
        {withLine(16, "32768"), 16},        // a load count beyond 16 bits
        // A line in front: the brick type takes the material row, the
        // truth words read as the numbers -1 and 0, and the count of the
        // permanent loads takes the empty date.
        {"32767\r\n" + good, 16},
        {good.chopped(3) + "\n\r\n", 24},     // the remark count's digit a line end
    };
    for (const Case& c : cases) {
        Model m;
        m.WallHeight = 3;
        common::ProjectData p;
        QString problem;
        EXPECT_FALSE(readDataBytes(c.bytes, m, p, &problem)) << c.line;
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.line))) << c.line << " " << problem.toStdString();
        EXPECT_EQ(m.WallHeight, 3.0f);
    }
}

// More values on the line of the last record are damage, not a later line:
// the file is refused at that line and the position stays as it was.
TEST(DataFile, MoreValuesOnTheLastRecordsLineAreRefused)
{
    const QByteArray good = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/neubau.bk3"));
    const QByteArray head = good.chopped(3);
    struct Case {
        const char* name;
        QByteArray bytes;
        int line;
    } cases[] = {
        {"a second value on the last remark line", head + "1\r\n\"eine Zeile\",\"zweite\"\r\n", 25},
        {"a number behind the last remark", head + "2\r\n\"eins\"\r\n\"zwei\",5\r\n", 26},
        {"a second value on the count line without remarks", head + "0,5\r\n", 24},
    };
    for (const Case& c : cases) {
        Model m;
        m.WallHeight = 3;
        common::ProjectData p;
        QString problem;
        EXPECT_FALSE(readDataBytes(c.bytes, m, p, &problem)) << c.name;
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.line))) << c.name << " " << problem.toStdString();
        EXPECT_TRUE(problem.endsWith(QStringLiteral("Die Zeile hält mehr Werte als an dieser Stelle erwartet.")))
            << c.name << " " << problem.toStdString();
        EXPECT_EQ(m.WallHeight, 3.0f) << c.name;
        EXPECT_EQ(m.remarks.RemarkLineCount, 0) << c.name;
    }
}

// The reader stops after the remark lines the file announces: what
// follows them is not read, and the file opens with its own values.
TEST(DataFile, WhatFollowsTheLastRemarkLineIsNotRead)
{
    const QByteArray good = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/neubau.bk3"));
    const QByteArray withRemark = good.chopped(3) + "1\r\n\"eine Zeile\"\r\n";
    struct Case {
        const char* name;
        QByteArray file;
        QByteArray bytes;
    } cases[] = {
        {"a line behind", good, good + "0\r\n"},
        {"a line behind that is no value", good, good + "x\"\r\n"},
        {"two lines behind", good, good + "5,8\r\n6,9\r\n"},
        {"more remark lines than announced", withRemark, withRemark + "\"noch eine\"\r\n"},
    };
    for (const Case& c : cases) {
        Model m;
        m.WallHeight = 3;
        common::ProjectData p;
        ASSERT_TRUE(readDataBytes(c.bytes, m, p)) << c.name;
        EXPECT_EQ(m.WallHeight, 2.65f) << c.name;
        EXPECT_EQ(dataFileBytes(m, p), c.file) << c.name;
    }
}

// A file may carry any value of a field's kind: values beyond the input
// boxes and codes without an option are taken as they stand (the main window
// decides what it shows for them).
TEST(DataFile, ValuesBeyondTheInputBoxesAreTaken)
{
    const QByteArray good = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/neubau.bk3"));
    auto withLine = [&](int n, const QByteArray& text) {
        QList<QByteArray> lines = good.split('\n');
        lines[n - 1] = text + '\r';
        return lines.join('\n');
    };
    struct Case {
        int line;
        QByteArray text;
        double (*value)(const Model&);
        double want;
    } cases[] = {
        {1, "4", [](const Model& m) { return double(m.SupportKind); }, 4},
        {2, "3", [](const Model& m) { return double(m.WallOrPier); }, 3},
        {3, "0", [](const Model& m) { return double(m.SupportPosition); }, 0},
        {4, "-2.65", [](const Model& m) { return double(m.WallHeight); }, double(-2.65f)},
        {4, "5.01", [](const Model& m) { return double(m.WallHeight); }, double(5.01f)},
        {5, "0.1", [](const Model& m) { return double(m.WallWidth); }, double(0.1f)},
        {6, "11", [](const Model& m) { return double(m.WallThickness); }, 11},
        {7, "12", [](const Model& m) { return double(m.SlabSpan); }, 12},
        {8, "8,1,3,#TRUE#", [](const Model& m) { return double(m.ShearWallKind); }, 3},
        {8, "8,4,2,#TRUE#", [](const Model& m) { return double(m.BrickType); }, 4},
        {8, "8,0,2,#TRUE#", [](const Model& m) { return double(m.BrickType); }, 0},
        {8, "8,-7,2,#TRUE#", [](const Model& m) { return double(m.BrickType); }, -7},
        {9, "0,#FALSE#,1", [](const Model& m) { return m.CompressiveStrength; }, 0},
        {9, "2.2,#FALSE#,3", [](const Model& m) { return double(m.DesignSituation); }, 3},
        {10, "99999", [](const Model& m) { return double(m.UnitWeight); }, 99999},
        {11, "10000.5", [](const Model& m) { return double(m.AxialLoad); }, 10000.5},
        {14, "20000.1,0,5", [](const Model& m) { return m.DesignMoment; }, 20000.1},
        {14, "0,20001,5", [](const Model& m) { return double(m.ShearForce); }, 20001},
        {14, "0,0,0.09", [](const Model& m) { return m.MinAxialLoad; }, 0.09},
        {14, "0,0,99999", [](const Model& m) { return m.MinAxialLoad; }, 99999},
        {14, "0,0,", [](const Model& m) { return m.MinAxialLoad; }, 0}, // an empty variant
        {16, "-1", [](const Model& m) { return m.PermanentLoadCount.num(); }, -1},
        // A remark count below 1: no lines, and the 200 empty ones stay.
        {24, "-1", [](const Model& m) { return double(m.remarks.RemarkLineCount); }, -1},
        {24, "-1", [](const Model& m) { return double(m.remarks.RemarkLines.ubound()); }, 200},
    };
    for (const Case& c : cases) {
        Model m;
        common::ProjectData p;
        QString problem;
        ASSERT_TRUE(readDataBytes(withLine(c.line, c.text), m, p, &problem))
            << c.line << " " << c.text.constData() << " " << problem.toStdString();
        EXPECT_EQ(c.value(m), c.want) << c.line << " " << c.text.constData();
    }
}

namespace {

// The full position with n rows of each load table and n remark lines.
QByteArray withRows(int permanent, int variable, int remarks)
{
    Model m = fullPosition();
    m.PermanentLoads.redim(common::Bounds{1, 3}, common::Bounds{1, 20});
    m.VariableLoads.redim(common::Bounds{1, 2}, common::Bounds{1, 20});
    for (int i = 1; i <= 4; ++i) {
        m.PermanentLoads(1, i) = common::Cell(QStringLiteral("g%1").arg(i));
        m.PermanentLoads(2, i) = common::Cell(float(i));
        m.VariableLoads(1, i) = common::Cell(QStringLiteral("q%1").arg(i));
        m.VariableLoads(2, i) = common::Cell(float(10 * i));
        m.remarks.RemarkLines(i) = QStringLiteral("Zeile %1").arg(i);
    }
    m.PermanentLoadCount = Int16(permanent);
    m.VariableLoadCount = Int16(variable);
    m.remarks.RemarkLineCount = Int16(remarks);
    return dataFileBytes(m, neubau());
}

QByteArray withLineOf(const QByteArray& file, int n, const QByteArray& text)
{
    QList<QByteArray> lines = file.split('\n');
    lines[n - 1] = text + '\r';
    return lines.join('\n');
}

} // namespace

// A whole-number field takes a fraction rounded half to even, the limits
// judge the rounded value, and the save writes it as a whole number. The
// permanent-load count, a variant, reads the rows from 1 up to it and is
// saved as read.
TEST(DataFile, FractionsInWholeNumberFields)
{
    const QByteArray good = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/neubau.bk3"));
    // Line 16 counts the permanent loads (P), 17 + 2P the variable loads
    // (V), 24 + 2P + 2V the remark lines.
    struct Case {
        QByteArray file;
        int line;
        QByteArray read;
        const char* saved; // nullptr: refused at the line
    } cases[] = {
        {good, 1, "2.5", "2"},
        {good, 1, "3.5", "4"},
        {good, 2, "2.5", "2"},
        {good, 2, "3.5", "4"},
        {good, 3, "2.5", "2"},
        {good, 3, "3.5", "4"},
        {good, 2, "32767.5", nullptr}, // rounds beyond 16 bits
        {good, 8, "2.5,1,2,#TRUE#", "2,1,2,#TRUE#"},
        {good, 8, "3.5,1,2,#TRUE#", "4,1,2,#TRUE#"},
        {good, 8, "0.5,1,2,#TRUE#", nullptr}, // material row 0
        {good, 8, "62.5,1,2,#TRUE#", "62,1,2,#TRUE#"},
        {good, 8, "8,2.5,2,#TRUE#", "8,2,2,#TRUE#"},
        {good, 8, "8,3.5,2,#TRUE#", "8,4,2,#TRUE#"},
        {good, 8, "8,1,2.5,#TRUE#", "8,1,2,#TRUE#"},
        {good, 8, "8,1,3.5,#TRUE#", "8,1,4,#TRUE#"},
        {good, 9, "2.2,#FALSE#,2.5", "2.2,#FALSE#,2"},
        {good, 9, "2.2,#FALSE#,3.5", "2.2,#FALSE#,4"},
        // The permanent-load count is a variant: it keeps its fraction, and
        // the rows are those from 1 up to it.
        {withRows(2, 0, 0), 16, "2.5", "2.5"},
        {withRows(3, 0, 0), 16, "3.5", "3.5"},
        {withRows(0, 0, 0), 16, "0.5", "0.5"},
        {withRows(0, 2, 0), 17, "2.5", "2"},
        {withRows(0, 4, 0), 17, "3.5", "4"},
        {withRows(0, 0, 2), 24, "2.5", "2"},
        {withRows(0, 0, 4), 24, "3.5", "4"},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = withLineOf(c.file, c.line, c.read);
        Model m;
        m.WallHeight = 3;
        common::ProjectData p;
        QString problem;
        const bool read = readDataBytes(bytes, m, p, &problem);
        if (!c.saved) {
            EXPECT_FALSE(read) << c.line << " " << c.read.constData();
            EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.line))) << problem.toStdString();
            EXPECT_EQ(m.WallHeight, 3.0f);
            continue;
        }
        ASSERT_TRUE(read) << c.line << " " << c.read.constData() << " " << problem.toStdString();
        EXPECT_EQ(dataFileBytes(m, p), withLineOf(c.file, c.line, c.saved)) << c.line << " " << c.read.constData();
    }
}

// A truth word as a count is its -1 or 0: no rows follow, and a remark
// count below 1 keeps the 200 empty lines. The permanent-load count, a
// variant, keeps the word and is saved as it; the 16-bit counts save the
// number.
TEST(DataFile, ATruthWordAsACountHoldsNoRows)
{
    const QByteArray none = withRows(0, 0, 0);
    using Get = double (*)(const Model&);
    const Get permanent = [](const Model& m) { return m.PermanentLoadCount.num(); };
    const Get variable = [](const Model& m) { return double(m.VariableLoadCount); };
    const Get remarks = [](const Model& m) { return double(m.remarks.RemarkLineCount); };
    const Get remarkLines = [](const Model& m) { return double(m.remarks.RemarkLines.ubound()); };
    const struct {
        int line;
        const char* read;
        const char* saved;
        Get value;
        double want;
    } cases[] = {
        {16, "#TRUE#", "#TRUE#", permanent, -1},  {16, "#FALSE#", "#FALSE#", permanent, 0},
        {17, "#TRUE#", "-1", variable, -1},       {17, "#FALSE#", "0", variable, 0},
        {24, "#TRUE#", "-1", remarks, -1},        {24, "#FALSE#", "0", remarks, 0},
        {24, "#TRUE#", "-1", remarkLines, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + " " + c.read);
        Model m;
        common::ProjectData p;
        QString problem;
        const bool read = readDataBytes(withLineOf(none, c.line, c.read), m, p, &problem);
        EXPECT_TRUE(read) << problem.toStdString();
        if (!read)
            continue;
        EXPECT_EQ(c.value(m), c.want);
        EXPECT_EQ(dataFileBytes(m, p), withLineOf(none, c.line, c.saved));
    }
    // An empty count is still refused: it is what a line end lost behind
    // the last count leaves.
    for (int line : {16, 17, 24}) {
        Model m;
        common::ProjectData p;
        QString problem;
        EXPECT_FALSE(readDataBytes(withLineOf(none, line, ""), m, p, &problem)) << line;
    }
}

// #TRUE# and #FALSE# in a whole-number or number field read as -1 and 0,
// as the variable takes them, and the box's range judges them so.
TEST(DataFile, TruthWordsInNumberFieldsReadAsMinusOneAndZero)
{
    const QByteArray good = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/neubau.bk3"));
    struct Case {
        int line;
        QByteArray read;
        const char* saved; // nullptr: refused at the line
    } cases[] = {
        {1, "#TRUE#", "-1"},
        {3, "#FALSE#", "0"},
        {4, "#TRUE#", "-1"},
        {8, "8,#TRUE#,2,#TRUE#", "8,-1,2,#TRUE#"},
        {8, "8,1,#FALSE#,#TRUE#", "8,1,0,#TRUE#"},
        {9, "#TRUE#,#FALSE#,1", "-1,#FALSE#,1"},
        {9, "2.2,#FALSE#,#TRUE#", "2.2,#FALSE#,-1"},
        {8, "#TRUE#,1,2,#TRUE#", nullptr}, // material row -1
        {8, "#FALSE#,1,2,#TRUE#", nullptr}, // material row 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.read.toStdString());
        Model m;
        m.WallHeight = 3;
        common::ProjectData p;
        QString problem;
        const bool read = readDataBytes(withLineOf(good, c.line, c.read), m, p, &problem);
        if (!c.saved) {
            EXPECT_FALSE(read);
            EXPECT_EQ(problem.toStdString(), "Zeile 8: der Wert „" + c.read.left(c.read.indexOf(',')).toStdString()
                                                 + "“ liegt außerhalb des zulässigen Bereichs von 1 bis "
                                                 + std::to_string(kMaterialCount) + ".");
            EXPECT_EQ(m.WallHeight, 3.0f);
            continue;
        }
        ASSERT_TRUE(read) << problem.toStdString();
        EXPECT_EQ(dataFileBytes(m, p), withLineOf(good, c.line, c.saved));
    }
    Model m;
    common::ProjectData p;
    ASSERT_TRUE(readDataBytes(withLineOf(good, 8, "8,#TRUE#,2,#TRUE#"), m, p));
    EXPECT_EQ(m.BrickType, -1);
}

// A file of 21 load rows (the dialog has 20) reads every row, and the
// program saves them all again.
TEST(DataFile, MoreLoadRowsThanTheDialogShowsAreRead)
{
    Model m = fullPosition();
    m.PermanentLoads.redim(common::Bounds{1, 3}, common::Bounds{1, 21});
    for (int i = 1; i <= 21; ++i) {
        m.PermanentLoads(1, i) = common::Cell(QStringLiteral("Last %1").arg(i));
        m.PermanentLoads(2, i) = common::Cell(float(i));
    }
    m.PermanentLoadCount = 21;
    const common::ProjectData p = neubau();
    const QByteArray bytes = dataFileBytes(m, p);
    Model back;
    common::ProjectData q;
    QString problem;
    ASSERT_TRUE(readDataBytes(bytes, back, q, &problem)) << problem.toStdString();
    EXPECT_EQ(back.PermanentLoadCount.num(), 21);
    EXPECT_EQ(back.PermanentLoads(1, 21).str(), QStringLiteral("Last 21"));
    EXPECT_EQ(back.PermanentLoads(2, 21).num(), 21);
    EXPECT_EQ(back.VariableLoadCount, 1);
    EXPECT_EQ(dataFileBytes(back, q), bytes);
}

// The remarks dialog stores any number of lines the 16-bit count holds, and
// the file the program saves with them opens again.
TEST(DataFile, AFileWithManyRemarkLinesOpensAgain)
{
    for (const int count : {201, 32767}) {
        Model m = fullPosition();
        m.remarks.RemarkLineCount = std::int16_t(count);
        m.remarks.RemarkLines.redim(common::Bounds{1, count});
        for (int i = 1; i <= count; ++i)
            m.remarks.RemarkLines(i) = QStringLiteral("Zeile %1").arg(i);
        const common::ProjectData p = neubau();
        const QByteArray bytes = dataFileBytes(m, p);
        Model back;
        common::ProjectData q;
        QString problem;
        ASSERT_TRUE(readDataBytes(bytes, back, q, &problem)) << count << problem.toStdString();
        EXPECT_EQ(back.remarks.RemarkLineCount, count);
        EXPECT_EQ(back.remarks.RemarkLines(count), QStringLiteral("Zeile %1").arg(count));
        EXPECT_EQ(dataFileBytes(back, q), bytes) << count;
    }
}

TEST(DataFile, ExtensionRules)
{
    struct Case {
        const char* name;
        const char* saved;
        bool opens;
    };
    const Case cases[] = {
        {"/tmp/wand.bk3", "/tmp/wand.bk3", true}, {"/tmp/wallbk3", "/tmp/wallbk3", true},
        {"/tmp/WALL.BK3", "/tmp/WALL.BK3.bk3", false}, {"/tmp/wand", "/tmp/wand.bk3", false},
        // Shorter than three characters: no name to save under.
        {"ab", "", false}, {"", "", false},
        // Any longer name takes the extension, blanks and a folder's name too.
        {"   ", "   .bk3", false}, {"/tmp/   ", "/tmp/   .bk3", false}, {"/tmp/dir/", "/tmp/dir/.bk3", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withDataFileExtension(QString::fromLatin1(c.name)).toStdString(), c.saved);
        EXPECT_EQ(hasDataFileExtension(QString::fromLatin1(c.name)), c.opens) << c.name;
    }
}

TEST(DataFile, AFailedSaveKeepsTheOldFile)
{
    const QString path = platform::test::testProgramFolder() + QStringLiteral("wand.bk3");
    ASSERT_TRUE(saveDataFile(path, Model(), neubau()));
    const QByteArray before = readAll(path);
    platform::Context::instance().setDiskFault(platform::DiskFault{50, false});
    EXPECT_FALSE(saveDataFile(path, fullPosition(), neubau()));
    platform::Context::instance().setDiskFault(platform::DiskFault{});
    EXPECT_EQ(readAll(path), before);
}

} // namespace
