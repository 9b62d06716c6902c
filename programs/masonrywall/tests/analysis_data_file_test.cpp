#include "programs/masonrywall/model/data_file.h"

#include "platform/core/context.h"
#include "platform/testing/test_environment.h"
#include "common/testing/damaged_copies.h"

#include <QDir>
#include <QFile>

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
    EXPECT_EQ(back.PermanentLoadCount, 2);
    EXPECT_EQ(back.PermanentLoads(1, 1).str().toStdString(), "Decke über EG");
    EXPECT_EQ(back.PermanentLoads(2, 2).num(), 2.5);
    // The formula is not stored: the table comes back with two columns.
    EXPECT_FALSE(back.PermanentLoads.inRange(3, 1));
    EXPECT_EQ(back.remarks.RemarkLineCount, 2);
    EXPECT_EQ(back.remarks.RemarkLines(2).toStdString(), "zweite, mit Komma");
    EXPECT_EQ(q.PositionText.toStdString(), "Innenwand Achse B");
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
        {"21 permanent loads", with("\"\"\r\n0\r\n0\r\n0,0", "\"\"\r\n21\r\n0\r\n0,0")},
        {"negative permanent loads", with("\"\"\r\n0\r\n0\r\n0,0", "\"\"\r\n-1\r\n0\r\n0,0")},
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

} // namespace

// Values no box allows, cuts after every line and field, and lines added
// in front or behind: each is refused or kept as it stands.
TEST(DataFile, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    const QByteArray good = readAll(QStringLiteral(BRAMIL_TEST_DATA_DIR "/neubau.bk3"));
    common::ProjectData p = neubau();
    Model full = fullPosition();
    for (const QByteArray& file : {good, dataFileBytes(full, p)}) {
        expectNoDamagedCopyTakenWithoutAWord(file, readCopy);
    }
}

// A load value is a number: a check box's word there (which would read as
// -1) refuses the file at its line, and the position open stays.
TEST(DataFile, ACheckBoxWordForALoadValueIsRefused)
{
    const common::ProjectData p = neubau();
    QList<QByteArray> lines = dataFileBytes(fullPosition(), p).split('\n');
    // Line 16 counts the permanent loads, 17 and 18 are the first one's
    // remark and value.
    ASSERT_EQ(lines[17], QByteArray("10\r"));
    for (const QByteArray& word : {QByteArray("#TRUE#"), QByteArray("#FALSE#")}) {
        lines[17] = word + '\r';
        Model m;
        m.WallHeight = 4;
        common::ProjectData q;
        QString problem;
        EXPECT_FALSE(readDataBytes(lines.join('\n'), m, q, &problem)) << word.constData();
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile 18: "))) << problem.toStdString();
        EXPECT_EQ(m.WallHeight, 4.0f);
    }
}

// Values beyond their boxes and lists, and a shifted file, name their line.
TEST(DataFile, ValuesOutsideTheirBoxesAreRefusedWithTheirLine)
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
        {withLine(4, "-2.65"), 4},          // wall height below 0,5 m
        {withLine(4, "5.01"), 4},
        {withLine(1, "4"), 1},              // support kind
        {withLine(2, "32768"), 2},          // wall or pier: 16 bits would wrap
        {withLine(6, "11"), 6},             // thickness below 11,5 cm
        {withLine(8, "8,4,2,#TRUE#"), 8},   // brick type
        {withLine(9, "2.2,#FALSE#,3"), 9},  // design situation
        {withLine(9, "0,#FALSE#,1"), 9},    // strength
        {"32767\r\n" + good, 1},           // a line in front
        {good + "0\r\n", 25},              // a line behind
        {good + "x\"\r\n", 25},             // a line behind that is no value
        {good.chopped(3) + "\n\r\n", 24},     // the remark count's digit a line end
    };
    for (const Case& c : cases) {
        Model m;
        m.WallHeight = 3;
        common::ProjectData p;
        QString problem;
        EXPECT_FALSE(readDataBytes(c.bytes, m, p, &problem)) << c.line;
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.line))) << problem.toStdString();
        EXPECT_EQ(m.WallHeight, 3.0f);
    }
    // The boxes' limits themselves are taken.
    Model m;
    common::ProjectData p;
    ASSERT_TRUE(readDataBytes(withLine(4, "5"), m, p));
    EXPECT_EQ(m.WallHeight, 5.0f);
}

// γ, Nd, MEd, VEd and min Nd are read within their boxes (γ up to 50 kN/m³,
// Nd up to 10000, which the load compilation keeps too, MEd and VEd up to
// 20000, min Nd 0,1 to 20000; no lower limit but for min Nd): the limits
// open, a value past them refuses the file with its line.
TEST(DataFile, LoadsAndUnitWeightAreReadWithinTheirBoxes)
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
        bool taken;
    } cases[] = {
        {10, "50", true},          {10, "50.01", false},       {10, "99999", false},        {10, "-3", true},
        {11, "10000", true},       {11, "10000.5", false},     {11, "-20000", true},        {14, "20000,0,5", true},
        {14, "20000.1,0,5", false}, {14, "0,20000,5", true},   {14, "0,20001,5", false},    {14, "0,0,20000", true},
        {14, "0,0,99999", false},  {14, "0,0,0.1", true},      {14, "0,0,0.09", false},     {14, "0,0,", false},
        {14, "-5000,-7,5", true},
    };
    for (const Case& c : cases) {
        Model m;
        m.WallHeight = 3;
        common::ProjectData p;
        QString problem;
        EXPECT_EQ(readDataBytes(withLine(c.line, c.text), m, p, &problem), c.taken)
            << c.line << " " << c.text.constData() << " " << problem.toStdString();
        if (!c.taken) {
            EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.line))) << problem.toStdString();
            EXPECT_EQ(m.WallHeight, 3.0f);
        }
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
        {"ab", "", false},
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
