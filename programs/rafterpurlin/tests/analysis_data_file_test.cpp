#include "programs/rafterpurlin/model/data_file.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace rafterpurlin;

namespace {

QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(BRAMIL_TEST_DATA_DIR "/") + QString::fromLatin1(name));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

Model newPosition()
{
    Model m;
    setNewPosition(m);
    return m;
}

// The fixture with record number line (1-based) replaced.
QByteArray withLine(int line, const QByteArray& text)
{
    QList<QByteArray> lines = fixture("new_position.rt3").split('\n');
    lines[line - 1] = text + '\r';
    return lines.join('\n');
}

} // namespace

TEST(DataFile, NewPositionWritesThe33LinesOfTheFixture)
{
    const QByteArray bytes = dataFileBytes(newPosition());
    EXPECT_EQ(bytes, fixture("new_position.rt3"));
    EXPECT_EQ(bytes.count("\r\n"), 33);
}

TEST(DataFile, PositionWithHingesRemarksAndFlagsReadsBackToTheSameBytes)
{
    Model m = newPosition();
    Position& p = m.in;
    p.SpanCount = 3;
    p.SpanLength(3) = 4.125;
    p.SupportWidth(4) = 16.5f;
    p.CantileverLeft = 0.75;
    p.HingeCount = 2;
    p.HingePosition(1) = 2.4;
    p.HingePosition(2) = 6.1;
    p.EdgePurlin = -1;
    p.HeldInY = -1;
    p.UpliftCheckOn = true;
    p.MaterialIndex = 29;
    p.UserMaterialIndex = 2;
    p.AxialForceSource = QStringLiteral("Pos. \"7\", Dach");
    p.PlaceName = QStringLiteral("Würzburg");
    m.remarks.RemarkLineCount = 2;
    m.remarks.RemarkLines(1) = QStringLiteral("erste Zeile");
    m.remarks.RemarkLines(2) = QStringLiteral("zweite, mit Komma");
    m.PositionText = QStringLiteral("Pfette Achse B");
    const QByteArray once = dataFileBytes(m);
    // 28 fixed lines, 3 spans and 4 supports, 2 hinges, 2 remark lines.
    EXPECT_EQ(once.count("\r\n"), 28 + 7 + 2 + 2);

    Model back;
    back.in.DeflLimitFin = 3;
    ASSERT_TRUE(readDataBytes(once, back));
    EXPECT_EQ(dataFileBytes(back), once);
    EXPECT_EQ(back.in.SpanCount, 3);
    EXPECT_EQ(back.in.HingePosition(2), 6.1);
    EXPECT_EQ(back.in.SupportWidth.ubound(), kLoadedSupportSlots);
    EXPECT_EQ(back.in.SupportWidth(4), 16.5f);
    EXPECT_EQ(back.in.SupportWidth(5), 12.0f);
    EXPECT_EQ(back.in.AxialForceSource, QStringLiteral("Pos. '7', Dach"));
    EXPECT_EQ(back.in.PlaceName, QStringLiteral("Würzburg"));
    // Not in the file: kept.
    EXPECT_EQ(back.in.DeflLimitFin, 3);
}

TEST(DataFile, FlagsAndBooleansReadInEitherForm)
{
    // Record 26: ShearAtDistanceH, ShearIncrease, BearingOverhang, Kc90,
    // EdgePurlin, FlatRoofArea, HeldInY.
    Model m;
    ASSERT_TRUE(readDataBytes(withLine(26, "-1,0,-1,1.25,#TRUE#,2,#TRUE#"), m));
    EXPECT_TRUE(m.in.ShearAtDistanceH);
    EXPECT_FALSE(m.in.ShearIncrease);
    EXPECT_TRUE(m.in.BearingOverhang);
    EXPECT_EQ(m.in.Kc90, 1.25);
    EXPECT_EQ(m.in.EdgePurlin, -1);
    EXPECT_EQ(m.in.FlatRoofArea, 2);
    EXPECT_EQ(m.in.HeldInY, -1);
}

TEST(DataFile, ZeroModesAndUserMaterialBecomeOne)
{
    Model m;
    ASSERT_TRUE(readDataBytes(withLine(33, "0,\"Ort\",-1,0,0"), m));
    EXPECT_EQ(m.in.UserMaterialIndex, 1);
    EXPECT_EQ(m.in.AxialCheckMode, 1);
    EXPECT_EQ(m.in.BucklingField, 1);
    EXPECT_EQ(m.in.FlatRoofPositiveCpe, -1);
    // No remark lines: room for 200.
    EXPECT_EQ(m.remarks.RemarkLines.ubound(), kMaxRemarkLines);
}

struct Damaged {
    const char* what;
    QByteArray bytes;
};

class DamagedFile : public ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedFile, IsRefusedAndTheOpenPositionStays)
{
    Model m = newPosition();
    m.in.SpanLength(1) = 7.5;
    m.PositionText = QStringLiteral("offen");
    const QByteArray before = dataFileBytes(m);
    EXPECT_FALSE(readDataBytes(GetParam().bytes, m)) << GetParam().what;
    EXPECT_EQ(dataFileBytes(m), before) << GetParam().what;
}

const QByteArray kGood = fixture("new_position.rt3");

INSTANTIATE_TEST_SUITE_P(DataFile, DamagedFile,
    ::testing::Values(Damaged{"no spans", withLine(6, "0")}, Damaged{"21 spans", withLine(6, "21")},
        Damaged{"21 hinges", withLine(27, "21")}, Damaged{"negative hinges", withLine(27, "-1")},
        Damaged{"201 remark lines", withLine(32, "201")}, Damaged{"negative remark lines", withLine(32, "-3")},
        Damaged{"material 30", withLine(23, "30,24,2,2.5,0.4,21,11000,1.3")},
        Damaged{"text for a number", withLine(14, "\"zehn\",300")},
        Damaged{"short file", kGood.left(kGood.lastIndexOf("22,22"))}, Damaged{"empty file", QByteArray()},
        Damaged{"not a number", withLine(7, "nan")}));

TEST(DataFile, ExtensionIsMatchedWithCase)
{
    EXPECT_TRUE(hasDataFileExtension(QStringLiteral("/a/x.rt3")));
    EXPECT_FALSE(hasDataFileExtension(QStringLiteral("/a/x.RT3")));
    EXPECT_FALSE(hasDataFileExtension(QStringLiteral("/a/x.txt")));
    EXPECT_EQ(withDataFileExtension(QStringLiteral("/a/x")), QStringLiteral("/a/x.rt3"));
    EXPECT_EQ(withDataFileExtension(QStringLiteral("/a/x.RT3")), QStringLiteral("/a/x.RT3.rt3"));
    EXPECT_EQ(withDataFileExtension(QStringLiteral("/a/x.rt3")), QStringLiteral("/a/x.rt3"));
}

