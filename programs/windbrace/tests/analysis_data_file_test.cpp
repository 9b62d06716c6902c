#include "programs/windbrace/model/data_file.h"

#include "platform/testing/test_environment.h"

#include "common/testing/damaged_copies.h"
#include "common/testing/truth_fields.h"

#include <QFile>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>

#include <gtest/gtest.h>

using namespace windbrace;

namespace {

const QByteArray kNewFile = "\"Halle\",\"1\",\"\"\r\n6\r\n0.8\r\n1\r\n15,4,10,0,5,2,0.5,2,0.5\r\n2,2,1,1,1\r\n2,1\r\n"
                            "#FALSE#\r\n0.5,0.8,0.5,0.8,0.5,0\r\n12,12,3,1,2\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n0\r\n1\r\n";

Model newModel()
{
    Model m;
    m.ProjectName = common::Cell(QStringLiteral("Halle"));
    return m;
}

Model changedModel()
{
    Model m = newModel();
    m.userMaterials.materials.resize(3);
    Inputs& in = m.in;
    in = {29, 7, 3, 22.5, 5.25, 0.75, 1.5, 1.25, 1.75, 0.5, 12.5, 0.7f, 7.5, 3, 4, 1, 4, 3, true, 3};
    m.loads = {0.65, 0.7, 0.3, 1.1, 0.6, 0.35f};
    m.foot.AngleConnectorType = 1;
    m.foot.PurlinAnchorType = 6;
    m.foot.BoltSize = 5;
    m.foot.FootPointVariant = 2;
    m.PositionNumber = QStringLiteral("12a");
    m.ProjectDate = QStringLiteral("19.12.2026");
    m.PositionText = QStringLiteral("Dach, Haus 2");
    m.remarks.PreliminaryRemarkLines(2) = QStringLiteral("Vorbemerkung");
    m.remarks.RemarkLineCount = 3;
    m.remarks.RemarkLines(1) = QStringLiteral("erste Zeile");
    m.remarks.RemarkLines(3) = QStringLiteral("dritte, mit Komma");
    return m;
}

} // namespace

TEST(DataFile, NewPositionIsSixteenRecordsAndReadsBack)
{
    const Model fresh = newModel();
    EXPECT_EQ(dataFileBytes(fresh), kNewFile);
    Model m = changedModel();
    ASSERT_TRUE(readDataBytes(kNewFile, m));
    EXPECT_EQ(m.in, fresh.in);
    EXPECT_EQ(m.loads, fresh.loads);
    EXPECT_EQ(m.remarks.RemarkLineCount, 0);
    EXPECT_EQ(m.remarks.RemarkLines.ubound(), 200);
    EXPECT_EQ(m.PositionText, QString());
    EXPECT_EQ(dataFileBytes(m), kNewFile);
}

TEST(DataFile, SaveOpenSaveKeepsTheBytes)
{
    const Model m = changedModel();
    const QString path = platform::test::testProgramFolder() + QStringLiteral("dach.bcl");
    ASSERT_TRUE(saveDataFile(path, m));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray first = f.readAll();
    // Three remark lines between the count and the foot-point variant.
    EXPECT_TRUE(first.endsWith("3\r\n\"erste Zeile\"\r\n\"\"\r\n\"dritte, mit Komma\"\r\n2\r\n"));
    Model back = newModel();
    back.userMaterials.materials.resize(3);
    ASSERT_TRUE(readDataFile(path, back));
    EXPECT_EQ(back.in, m.in);
    EXPECT_EQ(back.loads, m.loads);
    EXPECT_EQ(back.foot.AngleConnectorType, 1);
    EXPECT_EQ(back.foot.PurlinAnchorType, 6);
    EXPECT_EQ(back.foot.BoltSize, 5);
    EXPECT_EQ(back.foot.FootPointVariant, 2);
    EXPECT_EQ(back.remarks.RemarkLines(3), QStringLiteral("dritte, mit Komma"));
    EXPECT_EQ(dataFileBytes(back), first);
}

// The remarks dialog stores any number of lines the 16-bit count holds, and
// the file the program saves with them opens again.
TEST(DataFile, AFileWithManyRemarkLinesOpensAgain)
{
    for (const int count : {201, 32767}) {
        Model m = changedModel();
        m.remarks.RemarkLineCount = std::int16_t(count);
        m.remarks.RemarkLines.redim(common::Bounds{1, count});
        for (int i = 1; i <= count; ++i)
            m.remarks.RemarkLines(i) = QStringLiteral("Zeile %1").arg(i);
        const QByteArray bytes = dataFileBytes(m);
        Model back = newModel();
        back.userMaterials.materials.resize(3);
        QString problem;
        ASSERT_TRUE(readDataBytes(bytes, back, &problem)) << count << problem.toStdString();
        EXPECT_EQ(back.remarks.RemarkLineCount, count);
        EXPECT_EQ(back.remarks.RemarkLines(count), QStringLiteral("Zeile %1").arg(count));
        EXPECT_EQ(back.foot.FootPointVariant, 2) << count;
        EXPECT_EQ(dataFileBytes(back), bytes) << count;
    }
}

// The file is read up to the foot point's variant and no further: a value
// or line behind it leaves the position as read (a line behind it without
// its line end was cut: see the refusals).
TEST(DataFile, WhatFollowsTheLastRecordIsNotRead)
{
    QByteArray two = kNewFile;
    two.replace("\r\n0\r\n1\r\n", "\r\n0\r\n2\r\n");
    for (const QByteArray& behind : {QByteArray("1\r\n"), QByteArray("\"Ende\"\r\n7,8\r\n"), QByteArray("abc\r\n")}) {
        QByteArray bytes = two + behind;
        Model m = changedModel();
        QString problem;
        ASSERT_TRUE(readDataBytes(bytes, m, &problem)) << behind.constData() << " " << problem.toStdString();
        EXPECT_EQ(m.foot.FootPointVariant, 2) << behind.constData();
        EXPECT_EQ(dataFileBytes(m), two) << behind.constData();
    }
    // More values on the variant's line.
    QByteArray bytes = two;
    bytes.replace("\r\n0\r\n2\r\n", "\r\n0\r\n2,5\r\n");
    Model m = changedModel();
    ASSERT_TRUE(readDataBytes(bytes, m));
    EXPECT_EQ(m.foot.FootPointVariant, 2);
    EXPECT_EQ(dataFileBytes(m), two);
}

// A remark count below 1 reads no line: the next line is the foot point's
// variant, and the count is saved back as it stood.
TEST(DataFile, ARemarkCountBelowOneReadsNoLine)
{
    for (const char* count : {"-1", "-32768"}) {
        QByteArray bytes = kNewFile;
        bytes.replace("\"\"\r\n0\r\n1\r\n", "\"\"\r\n" + QByteArray(count) + "\r\n2\r\n");
        Model m = changedModel();
        QString problem;
        ASSERT_TRUE(readDataBytes(bytes, m, &problem)) << count << " " << problem.toStdString();
        EXPECT_EQ(m.remarks.RemarkLineCount, std::atoi(count));
        EXPECT_EQ(m.foot.FootPointVariant, 2) << count;
        EXPECT_TRUE(m.remarks.RemarkLines(1).isEmpty()) << count;
        EXPECT_EQ(dataFileBytes(m), bytes) << count;
    }
}

struct RefusedCase {
    const char* what;
    int line; // 1-based line of kNewFile to replace
    const char* with;
};

class DataFileRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(DataFileRefused, LeavesThePositionAsItWas)
{
    const RefusedCase& c = GetParam();
    QList<QByteArray> lines = kNewFile.split('\n');
    lines[c.line - 1] = QByteArray(c.with) + (QByteArray(c.with).endsWith('\r') ? "" : "\r");
    QByteArray bytes = lines.join('\n');
    Model m = changedModel();
    const QByteArray before = dataFileBytes(m);
    EXPECT_FALSE(readDataBytes(bytes, m)) << c.what;
    EXPECT_EQ(dataFileBytes(m), before) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Codes, DataFileRefused,
    testing::Values(RefusedCase{"material 0", 2, "0"}, RefusedCase{"strap 0", 6, "2,0,1,1,1"},
        RefusedCase{"remarks 201", 15, "201"},
        // Three remark lines announced, none there: the variant is missing.
        RefusedCase{"remarks 3 without lines", 15, "3"}, RefusedCase{"house width 0", 5, "15,4,0,0,5,2,0.5,2,0.5"},
        RefusedCase{"not a number", 3, "abc"}, RefusedCase{"short record 9", 9, "0.5,0.8"}));

TEST(DataFile, ShortOrMissingFileIsRefused)
{
    Model m = changedModel();
    const QByteArray before = dataFileBytes(m);
    EXPECT_FALSE(readDataBytes(kNewFile.left(kNewFile.size() - 3), m));
    EXPECT_FALSE(readDataBytes(QByteArray(), m));
    EXPECT_FALSE(readDataFile(platform::test::testProgramFolder() + QStringLiteral("fehlt.bcl"), m));
    EXPECT_EQ(dataFileBytes(m), before);
}

// The user material number is read as the file holds it, whether or not
// this machine's table (3 rows) has that row: a number beyond it gives the
// calculation no density. The empty or 0 of older files becomes 1, and a
// fraction the nearest row (2.5 the even 2).
TEST(DataFile, UserMaterialNumberAsTheFileHoldsIt)
{
    struct Case {
        const char* material;
        const char* field;
        bool read;
        int index;
    } cases[] = {
        {"6", "0", true, 1},    {"6", "", true, 1},     {"6", "4", true, 4},    {"6", "3", true, 3},
        {"29", "3", true, 3},   {"29", "0", true, 1},   {"29", "4", true, 4},   {"29", "-1", true, -1},
        {"6", "-2", true, -2},  {"6", "2.5", true, 2},  {"6", "3.5", true, 4},  {"29", "1.2", true, 1},
        {"6", "0.4", true, 1},  {"6", "1", true, 1},    {"30", "4", true, 4},   {"30", "3", true, 3},
        {"6", "abc", false, 0},
    };
    for (const Case& c : cases) {
        QByteArray bytes = kNewFile;
        bytes.replace("\"\"\r\n6\r\n0.8\r\n1\r\n15",
                      "\"\"\r\n" + QByteArray(c.material) + "\r\n0.8\r\n" + QByteArray(c.field) + "\r\n15");
        Model m = changedModel(); // 3 user materials
        m.in.UserMaterialIndex = 2;
        QString problem;
        ASSERT_EQ(readDataBytes(bytes, m, &problem), c.read) << c.material << " " << c.field << " "
                                                            << problem.toStdString();
        EXPECT_EQ(m.in.UserMaterialIndex, c.read ? c.index : 2) << c.material << " " << c.field;
    }
}

TEST(DataFile, Extension)
{
    struct Case {
        const char* path;
        bool opens;
        const char* saved;
    };
    for (const Case& c : {Case{"/a/x.bcl", true, "/a/x.bcl"}, Case{"/a/x.BCL", false, "/a/x.BCL.bcl"},
             Case{"/a/x", false, "/a/x.bcl"}, Case{"cl", false, "cl.bcl"}, Case{"/a/xbcl", true, "/a/xbcl"}}) {
        EXPECT_EQ(hasDataFileExtension(QString::fromUtf8(c.path)), c.opens) << c.path;
        EXPECT_EQ(withDataFileExtension(QString::fromUtf8(c.path)), QString::fromUtf8(c.saved)) << c.path;
    }
}

namespace {

// The user material number on line 4: older files hold it empty or 0, and
// either reads as the first user material without a word.
const std::vector<common::testing::KnownDamage> kOlderFileValues = {
    {"number to 0", 4},
    {"number to nothing", 4},
    {"special value", 4},
};

common::testing::ReadResult readCopy(const QByteArray& bytes)
{
    Model m = changedModel();
    const bool taken = readDataBytes(bytes, m);
    return {taken, false, dataFileBytes(m)};
}

// Copies damaged only behind the variant's line end hold every value the
// reader takes: each that ends with a line end is read as the good file;
// one that ends without was cut inside its last line and is refused. The
// others are returned.
std::vector<common::testing::DamagedCopy> damagedBeforeTheEnd(const std::vector<common::testing::DamagedCopy>& copies,
                                                              const QByteArray& good)
{
    std::vector<common::testing::DamagedCopy> before;
    const QByteArray variantRead = good.left(good.size() - 1);
    for (const auto& c : copies) {
        if (!c.bytes.startsWith(variantRead)) {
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

// The knee-wall switch is a Boolean.
const std::vector<common::testing::TruthField> kTruthFields = {{8, 0, "HalfKneeWall"}};

} // namespace

// Values beyond the boxes or their kinds, fields that are no number, the
// file cut anywhere and lines added in front or behind: each is refused or
// kept as it stands.
TEST(DataFile, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    const QByteArray good = dataFileBytes(changedModel());
    std::vector<DamagedCopy> damaged = withBytesNumbersAndCheckBoxesDamaged(good);
    std::erase_if(damaged, [](const DamagedCopy& c) { return isNumberInTruthField(c, kTruthFields); });
    expectNoDamageTakenSilently(withEachNumberReplaced(good, outOfRangeValues()), readCopy);
    expectNoDamageTakenSilently(withEachNumberReplaced(good, notANumberValues()), readCopy);
    expectEachRefused(cutCopies(good), readCopy);
    expectEachRefused(cutInsideFields(good), readCopy);
    expectNoDamageTakenSilently(withLineAdded(good, "32767"), readCopy);
    expectNoDamageTakenSilently(withLineAdded(good, "0"), readCopy);
    expectNoDamageTakenSilently(withStructureDamaged(good), readCopy);
    expectNoDamageTakenSilently(withCountDigitChanged(good), readCopy);
    expectNoDamageTakenSilently(damagedBeforeTheEnd(damaged, good), readCopy, kOlderFileValues);
    // The Integers take a fraction rounded (FractionsInWholeNumberFields):
    // the material, the user material's row, the roof, strap, nail, pattern
    // and dormer codes, the strap count, the angle connector, the remark
    // count and the foot point's variant. The purlin anchor and the bolt,
    // variants, keep it.
    const int last = int(good.count('\n'));
    const std::vector<std::pair<int, int>> integers = {{2, 1}, {4, 1}, {6, 1}, {6, 2},  {6, 3},
                                                       {6, 4}, {6, 5}, {7, 2}, {10, 3}, {15, 1}, {last, 1}};
    expectNoDamageTakenSilently(damagedBeforeTheEnd(withLineEndsFieldsAndTextsDamaged(good), good),
                                wholeNumberFieldsChecked(good, readCopy, integers), kOlderFileValues);
}

// The knee-wall switch takes any number, not 0 on, and is saved as #TRUE#
// or #FALSE#; a word that is no number refuses the file.
TEST(DataFile, TruthFieldsTakeAnyNumber)
{
    common::testing::expectTruthFieldsRead(dataFileBytes(changedModel()), kTruthFields, readCopy);
}

// The refusal names the line and the reason; the open position stays.
// A code beyond its list or option group is taken as the file holds it:
// the window then keeps its shown choice.
TEST(DataFile, CodesBeyondTheirListsAreRead)
{
    struct Case {
        const char* what;
        int line;
        const char* with;
        std::int16_t Inputs::*code;
        std::int16_t value;
    } cases[] = {
        {"material 30", 2, "30", &Inputs::MaterialIndex, 30},
        {"material -3", 2, "-3", &Inputs::MaterialIndex, -3},
        {"strap 9", 6, "2,9,1,1,1", &Inputs::StrapProduct, 9},
        {"nail 4", 6, "2,2,4,1,1", &Inputs::NailProduct, 4},
        {"nail 0", 6, "2,2,0,1,1", &Inputs::NailProduct, 0},
        {"roof 3", 6, "3,2,1,1,1", &Inputs::RoofType, 3},
        {"pattern 0", 6, "2,2,1,0,1", &Inputs::BracingPattern, 0},
        {"dormers 7", 6, "2,2,1,1,7", &Inputs::DormerOption, 7},
    };
    for (const Case& c : cases) {
        QList<QByteArray> lines = kNewFile.split('\n');
        lines[c.line - 1] = QByteArray(c.with) + "\r";
        const QByteArray bytes = lines.join('\n');
        Model m = changedModel();
        ASSERT_TRUE(readDataBytes(bytes, m)) << c.what;
        EXPECT_EQ(m.in.*c.code, c.value) << c.what;
        EXPECT_EQ(dataFileBytes(m), bytes) << c.what;
    }
    QList<QByteArray> lines = kNewFile.split('\n');
    lines[15] = "3\r";
    Model m = changedModel();
    ASSERT_TRUE(readDataBytes(lines.join('\n'), m));
    EXPECT_EQ(m.foot.FootPointVariant, 3);
}

// A whole-number field takes a fraction rounded half to even, the limits
// and the refusals of 0 judge the rounded value, and the save writes it
// whole. The carried spare value, a variant, keeps its fraction.
TEST(DataFile, FractionsInWholeNumberFields)
{
    struct Case {
        int line;
        const char* read;
        const char* saved; // nullptr: refused at the line
    } cases[] = {
        {2, "2.5", "2"},
        {2, "3.5", "4"},
        {2, "0.5", nullptr}, // the list has no entry 0
        {6, "2.5,2,1,1,1", "2,2,1,1,1"},
        {6, "3.5,2,1,1,1", "4,2,1,1,1"},
        {6, "2,2.5,1,1,1", "2,2,1,1,1"},
        {6, "2,3.5,1,1,1", "2,4,1,1,1"},
        {6, "2,2,2.5,1,1", "2,2,2,1,1"},
        {6, "2,2,3.5,1,1", "2,2,4,1,1"},
        {6, "2,2,1,2.5,1", "2,2,1,2,1"},
        {6, "2,2,1,3.5,1", "2,2,1,4,1"},
        {6, "2,2,1,1,2.5", "2,2,1,1,2"},
        {6, "2,2,1,1,3.5", "2,2,1,1,4"},
        {7, "2,2.5", "2,2"},
        {7, "2,3.5", "2,4"},
        {7, "2,0.5", nullptr}, // no strap to share the force
        {10, "2.5,12,3,1,2", "2.5,12,3,1,2"},
        {10, "3.5,12,3,1,2", "3.5,12,3,1,2"},
        {10, "12,12,2.5,1,2", "12,12,2,1,2"},
        {10, "12,12,3.5,1,2", nullptr}, // angle connector 4
        // The purlin anchor and the bolt are variants: saved as read; the
        // row they round to, half to even, and the list entry of the value
        // less one must be the list's.
        {10, "12,12,3,2.5,2", "12,12,3,2.5,2"},
        {10, "12,12,3,3.5,2", "12,12,3,3.5,2"},
        {10, "12,12,3,6.5,2", nullptr},         // row 6, but list entry 7
        {10, "12,12,3,0.5,2", nullptr},         // row 0
        {10, "12,12,3,6.6,2", nullptr},         // row 7
        {10, "12,12,3,1,2.5", "12,12,3,1,2.5"},
        {10, "12,12,3,1,3.5", "12,12,3,1,3.5"},
        {10, "12,12,3,1,4.5", "12,12,3,1,4.5"}, // row 4
        {10, "12,12,3,1,5.5", nullptr},         // row 6
        {15, "0.5", "0"},
        {16, "2.5", "2"},
        {16, "3.5", "4"},
    };
    for (const Case& c : cases) {
        QList<QByteArray> lines = kNewFile.split('\n');
        lines[c.line - 1] = QByteArray(c.read) + "\r";
        Model m = changedModel();
        const QByteArray before = dataFileBytes(m);
        QString problem;
        const bool read = readDataBytes(lines.join('\n'), m, &problem);
        if (!c.saved) {
            EXPECT_FALSE(read) << c.line << " " << c.read;
            EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.line))) << problem.toStdString();
            EXPECT_EQ(dataFileBytes(m), before) << c.line << " " << c.read;
            continue;
        }
        ASSERT_TRUE(read) << c.line << " " << c.read << " " << problem.toStdString();
        lines[c.line - 1] = QByteArray(c.saved) + "\r";
        EXPECT_EQ(dataFileBytes(m), lines.join('\n')) << c.line << " " << c.read;
    }
    // A remark count of 2.5: two lines follow.
    QByteArray two = QByteArray(kNewFile).replace("\"\"\r\n0\r\n1\r\n", "\"\"\r\n2.5\r\n\"a\"\r\n\"b\"\r\n1\r\n");
    Model m = changedModel();
    QString problem;
    ASSERT_TRUE(readDataBytes(two, m, &problem)) << problem.toStdString();
    EXPECT_EQ(dataFileBytes(m), QByteArray(two).replace("2.5", "2"));
}

// A file may carry any value of a field's kind: sizes, kmod, counts and
// loads beyond the input boxes are read as they stand and saved back.
TEST(DataFile, ValuesBeyondTheInputBoxesAreTaken)
{
    struct Case {
        const char* what;
        int line;
        const char* with;
        double (*value)(const Model&);
        double want;
    } cases[] = {
        {"kmod 12", 3, "12", [](const Model& m) { return double(m.in.Kmod); }, 12},
        {"kmod 0.05", 3, "0.05", [](const Model& m) { return double(m.in.Kmod); }, double(0.05f)},
        {"kmod -0.8", 3, "-0.8", [](const Model& m) { return double(m.in.Kmod); }, double(-0.8f)},
        {"L 150", 5, "150,4,10,0,5,2,0.5,2,0.5", [](const Model& m) { return m.in.HouseLength; }, 150},
        {"L 0.5", 5, "0.5,4,10,0,5,2,0.5,2,0.5", [](const Model& m) { return m.in.HouseLength; }, 0.5},
        {"L -15", 5, "-15,4,10,0,5,2,0.5,2,0.5", [](const Model& m) { return m.in.HouseLength; }, -15},
        {"H 120", 5, "15,120,10,0,5,2,0.5,2,0.5", [](const Model& m) { return m.in.RidgeHeight; }, 120},
        {"H 0.1", 5, "15,0.1,10,0,5,2,0.5,2,0.5", [](const Model& m) { return m.in.RidgeHeight; }, 0.1},
        {"H 0", 5, "15,0,10,0,5,2,0.5,2,0.5", [](const Model& m) { return m.in.RidgeHeight; }, 0},
        {"B 250", 5, "15,4,250,0,5,2,0.5,2,0.5", [](const Model& m) { return m.in.HouseWidth; }, 250},
        {"B 0.8", 5, "15,4,0.8,0,5,2,0.5,2,0.5", [](const Model& m) { return m.in.HouseWidth; }, 0.8},
        {"B 0.5, B,li 0.2", 5, "15,4,0.5,0,0.2,2,0.5,2,0.5", [](const Model& m) { return m.in.HouseWidth; }, 0.5},
        {"H,D 110", 5, "15,4,10,110,5,2,0.5,2,0.5", [](const Model& m) { return m.in.KneeWallHeight; }, 110},
        {"H,D -150", 5, "15,4,10,-150,5,2,0.5,2,0.5", [](const Model& m) { return m.in.KneeWallHeight; }, -150},
        {"B,li 200", 5, "15,4,250,0,200,2,0.5,2,0.5", [](const Model& m) { return m.in.LeftRoofWidth; }, 200},
        {"B,li 0.2", 5, "15,4,10,0,0.2,2,0.5,2,0.5", [](const Model& m) { return m.in.LeftRoofWidth; }, 0.2},
        {"H1 150", 5, "15,4,10,0,5,150,0.5,2,0.5", [](const Model& m) { return m.in.LeftDormerHeight; }, 150},
        {"b1 -120", 5, "15,4,10,0,5,2,-120,2,0.5", [](const Model& m) { return m.in.LeftDormerDistance; }, -120},
        {"H2 101", 5, "15,4,10,0,5,2,0.5,101,0.5", [](const Model& m) { return m.in.RightDormerHeight; }, 101},
        {"b2 130", 5, "15,4,10,0,5,2,0.5,2,130", [](const Model& m) { return m.in.RightDormerDistance; }, 130},
        {"15 nails", 7, "15,1", [](const Model& m) { return m.in.NailsPerRafter; }, 15},
        {"0 nails", 7, "0,1", [](const Model& m) { return m.in.NailsPerRafter; }, 0},
        {"6 straps", 7, "2,6", [](const Model& m) { return double(m.in.StrapCount); }, 6},
        {"-1 straps", 7, "2,-1", [](const Model& m) { return double(m.in.StrapCount); }, -1},
        {"q 250", 9, "250,0.8,0.5,0.8,0.5,0", [](const Model& m) { return m.loads.VelocityPressure; }, 250},
        {"q -250", 9, "-250,0.8,0.5,0.8,0.5,0", [](const Model& m) { return m.loads.VelocityPressure; }, -250},
        {"cpe 25", 9, "0.5,25,0.5,0.8,0.5,0", [](const Model& m) { return m.loads.CpePressureGable; }, 25},
        {"cpe -21", 9, "0.5,0.8,-21,0.8,0.5,0", [](const Model& m) { return m.loads.CpeSuctionGable; }, -21},
        {"cpe 30", 9, "0.5,0.8,0.5,30,0.5,0", [](const Model& m) { return m.loads.CpePressureDormer; }, 30},
        {"cpe 22", 9, "0.5,0.8,0.5,0.8,22,0", [](const Model& m) { return m.loads.CpeSuctionDormer; }, 22},
        {"qs,d 250", 9, "0.5,0.8,0.5,0.8,0.5,250", [](const Model& m) { return double(m.loads.LateralLoad); }, 250},
        {"qs,d -300", 9, "0.5,0.8,0.5,0.8,0.5,-300", [](const Model& m) { return double(m.loads.LateralLoad); }, -300},
    };
    for (const Case& c : cases) {
        QList<QByteArray> lines = kNewFile.split('\n');
        lines[c.line - 1] = QByteArray(c.with) + "\r";
        const QByteArray bytes = lines.join('\n');
        Model m = changedModel();
        QString problem;
        ASSERT_TRUE(readDataBytes(bytes, m, &problem)) << c.what << " " << problem.toStdString();
        EXPECT_EQ(c.value(m), c.want) << c.what;
        EXPECT_EQ(dataFileBytes(m), bytes) << c.what;
    }
}

TEST(DataFile, RefusalNamesTheLineAndTheReason)
{
    const QList<QByteArray> good = kNewFile.split('\n');
    const QString range
        = QStringLiteral("Zeile %1: der Wert „%2“ liegt außerhalb des zulässigen Bereichs von %3 bis %4.");
    struct Case {
        int line; // from 1
        QByteArray text;
        QString problem;
    } cases[] = {
        {2, "0\r", QStringLiteral("Zeile 2: „0“ – Die Liste hat keinen Eintrag 0.")},
        // A 0 the calculation divides by.
        {3, "0\r", QStringLiteral("Zeile 3: „0“ – Mit 0 lässt sich die Tragfähigkeit der Nägel nicht berechnen.")},
        {5, "0,4,10,0,5,2,0.5,2,0.5\r",
         QStringLiteral("Zeile 5: „0“ – Mit 0 lässt sich die Neigung der Windrispen nicht berechnen.")},
        {5, "15,4,,0,5,2,0.5,2,0.5\r",
         QStringLiteral("Zeile 5: „“ – Mit 0 lässt sich die Dachneigung nicht berechnen.")},
        {5, "15,4,10,0,0,2,0.5,2,0.5\r",
         QStringLiteral("Zeile 5: „0“ – Die linke Dachseite wird 0 breit: so lässt sich die Dachneigung nicht "
                        "berechnen.")},
        // B,li >= B would be narrowed to B - 0.5 = 0.
        {5, "15,4,0.5,0,5,2,0.5,2,0.5\r",
         QStringLiteral("Zeile 5: „5“ – Die linke Dachseite wird 0 breit: so lässt sich die Dachneigung nicht "
                        "berechnen.")},
        {7, "2,0\r", QStringLiteral("Zeile 7: „0“ – Mit 0 lässt sich die Ausnutzung der Bänder nicht berechnen.")},
        {6, "2,0,1,1,5\r", QStringLiteral("Zeile 6: „0“ – Die Liste hat keinen Eintrag 0.")},
        {7, "2,40000\r", range.arg(7).arg("40000", "-32768", "32767")},
        {9, "0.5,0.8,0.5,0.8,0.5,1e308\r", QStringLiteral("Zeile 9: „1e308“ ist keine Zahl einfacher Genauigkeit.")},
        {9, "0.5,0.8,NaN,0.8,0.5,0\r", QStringLiteral("Zeile 9: „NaN“ ist keine Zahl.")},
        // A D exponent is no form the saver writes: not read as 0.
        {9, "0D5,0.8,0.5,0.8,0.5,0\r", QStringLiteral("Zeile 9: „0D5“ ist keine Zahl.")},
        // The purlin anchor, a variant, is judged by the row it rounds to.
        {10, "12,12,3,7,2\r",
         QStringLiteral("Zeile 10: „7“ – der Wert liegt außerhalb des zulässigen Bereichs von 1 bis 6.")},
        // The file holds no 201 remark lines.
        {15, "201\r", QStringLiteral("Zeile 15: „201“ – Die Datei hält weniger Zeilen, als diese Anzahl ankündigt.")},
        {15, "32768\r", range.arg(15).arg("32768", "-32768", "32767")},
    };
    for (const Case& c : cases) {
        QList<QByteArray> lines = good;
        lines[c.line - 1] = c.text;
        Model m = changedModel();
        const QByteArray before = dataFileBytes(m);
        QString problem;
        EXPECT_FALSE(readDataBytes(lines.join('\n'), m, &problem)) << c.text.constData();
        EXPECT_EQ(problem.toStdString(), c.problem.toStdString()) << c.text.constData();
        EXPECT_EQ(dataFileBytes(m), before) << c.text.constData();
    }
    // Cut inside the last field, or inside a line behind the last record:
    // every line of a saved file ends with its line end. With it, a line
    // behind the last record is not read.
    Model m = changedModel();
    const QByteArray before = dataFileBytes(m);
    QString problem;
    EXPECT_FALSE(readDataBytes(kNewFile.left(kNewFile.size() - 2), m, &problem));
    EXPECT_EQ(problem, QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 16."));
    for (const char* behind : {"2", "\"x\"", "x", "  ", "\t"}) {
        EXPECT_FALSE(readDataBytes(kNewFile + behind, m, &problem)) << behind;
        EXPECT_EQ(problem, QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 17.")) << behind;
        EXPECT_EQ(dataFileBytes(m), before) << behind;
        Model read = changedModel();
        EXPECT_TRUE(readDataBytes(kNewFile + behind + "\r\n", read, &problem)) << behind;
        EXPECT_EQ(dataFileBytes(read), kNewFile) << behind;
    }
    // Blank lines behind are an editor's.
    EXPECT_TRUE(readDataBytes(kNewFile + "\r\n", m, &problem));
    EXPECT_TRUE(problem.isEmpty());
    // Line 9 ending in an LF alone, or in a lone CR, among CR LF lines: the
    // line ends there all the same, and the file saves as the new one.
    for (const QByteArray end : {"0.5,0\n12,", "0.5,0\r12,"}) {
        Model read = changedModel();
        EXPECT_TRUE(readDataBytes(QByteArray(kNewFile).replace("0.5,0\r\n12,", end), read, &problem))
            << problem.toStdString();
        EXPECT_EQ(dataFileBytes(read), kNewFile);
    }
}

// A file of an older version: negative heights, distances and loads, an
// empty user material and the project name as a number. It opens as it
// stands and saves back to the same values (the user material as 1).
TEST(DataFile, OlderFileOpensAsBefore)
{
    const QByteArray older = "1234,\"7\",\"01.02.2003\"\r\n12\r\n0.9\r\n\r\n12,5,9,-0.5,4.5,1.5,-0.25,1.5,0.5\r\n"
                             "2,3,2,2,4\r\n3,2\r\n#TRUE#\r\n0.39,0.8,-0.3,0.8,0.5,-1\r\n12,12,2,3,4\r\n"
                             "\"a\"\r\n\"\"\r\n\"\"\r\n\"Dach\"\r\n1\r\n\"eine Zeile\"\r\n2\r\n";
    Model m = changedModel();
    ASSERT_TRUE(readDataBytes(older, m));
    EXPECT_EQ(m.in.MaterialIndex, 12);
    EXPECT_EQ(m.in.KneeWallHeight, -0.5);
    EXPECT_EQ(m.in.LeftDormerDistance, -0.25);
    EXPECT_EQ(m.loads.CpeSuctionGable, -0.3);
    EXPECT_EQ(m.loads.LateralLoad, -1.0f);
    EXPECT_EQ(m.in.UserMaterialIndex, 1);
    EXPECT_EQ(m.foot.BoltSize, 4);
    EXPECT_EQ(m.remarks.RemarkLines(1), QStringLiteral("eine Zeile"));
    QByteArray saved = older;
    saved.replace("0.9\r\n\r\n12", "0.9\r\n1\r\n12");
    EXPECT_EQ(dataFileBytes(m), saved);
}
