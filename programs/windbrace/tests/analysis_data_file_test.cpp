#include "programs/windbrace/model/data_file.h"

#include "platform/testing/test_environment.h"

#include <QFile>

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
    testing::Values(RefusedCase{"material 0", 2, "0"}, RefusedCase{"material 30", 2, "30"},
        RefusedCase{"strap 8", 6, "2,8,1,1,1"}, RefusedCase{"nail 4", 6, "2,2,4,1,1"},
        RefusedCase{"roof 3", 6, "3,2,1,1,1"}, RefusedCase{"pattern 0", 6, "2,2,1,0,1"},
        RefusedCase{"dormers 7", 6, "2,2,1,1,7"}, RefusedCase{"variant 3", 16, "3"},
        RefusedCase{"remarks 201", 15, "201"}, RefusedCase{"remarks -1", 15, "-1"},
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

TEST(DataFile, UserMaterialNumberOutsideTheTableBecomesOne)
{
    for (const char* field : {"0", "", "4", "-2", "2.5"}) {
        QByteArray bytes = kNewFile;
        bytes.replace("0.8\r\n1\r\n15", "0.8\r\n" + QByteArray(field) + "\r\n15");
        Model m = changedModel(); // 3 user materials
        ASSERT_TRUE(readDataBytes(bytes, m)) << field;
        EXPECT_EQ(m.in.UserMaterialIndex, 1) << field;
    }
    QByteArray bytes = kNewFile;
    bytes.replace("0.8\r\n1\r\n15", "0.8\r\n3\r\n15");
    Model m = changedModel();
    ASSERT_TRUE(readDataBytes(bytes, m));
    EXPECT_EQ(m.in.UserMaterialIndex, 3);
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
