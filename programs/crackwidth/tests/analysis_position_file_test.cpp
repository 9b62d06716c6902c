#include "programs/crackwidth/analysis/position_file.h"

#include "platform/testing/test_environment.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace crackwidth;

namespace {

PositionData newPosition()
{
    PositionData p;
    p.PositionNumber = QStringLiteral("1");
    return p;
}

const QByteArray kDefaultFile = "50\r\n25\r\n4.5\r\n3\r\n1\r\n12,1\r\n,\"1\",\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n1\r\n\"\"\r\n"
                                "50,0,#FALSE#,#FALSE#,#TRUE#\r\n";

} // namespace

TEST(PositionFile, NewPositionIsThirteenLines)
{
    EXPECT_EQ(positionFileBytes(newPosition()), kDefaultFile);
}

TEST(PositionFile, SaveThenOpenGivesTheSameBytes)
{
    PositionData p;
    p.inputs.SectionHeight = 70.5;
    p.inputs.SectionWidth = 99.9f;
    p.inputs.AxisDistance = 5;
    p.inputs.ConcreteClassIndex = 9;
    p.inputs.RestraintKind = 3;
    p.inputs.BarDiameter = 7.5f;
    p.inputs.FreeBarDiameter = true;
    p.inputs.CrackWidthClass = 6;
    p.inputs.ConcreteAge = 2;
    p.inputs.DesignMoment = -12.25;
    p.inputs.DesignNormalForce = -300;
    p.inputs.EarlyAgeMinFcteff = true;
    p.inputs.ThickMemberDbv = false;
    p.ProjectName = common::Cell(QStringLiteral("Halle Süd"));
    p.PositionNumber = QStringLiteral("12a");
    p.ProjectDate = QStringLiteral("19.12.2026");
    p.PositionText = QStringLiteral("Wand, Achse 3");
    p.RemarkLines = {QStringLiteral("erste"), QString(), QStringLiteral("dritte Zeile")};

    const QString path = platform::test::testProgramFolder() + QStringLiteral("pos.ck3");
    ASSERT_TRUE(savePositionFile(path, p));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray first = f.readAll();
    EXPECT_EQ(first.count('\n'), 13);

    PositionData back;
    EXPECT_EQ(readPositionFile(path, back), ReadOutcome::Complete);
    EXPECT_EQ(back.ProjectName.str(), QStringLiteral("Halle Süd"));
    EXPECT_EQ(back.RemarkLines[2], QStringLiteral("dritte Zeile"));
    EXPECT_EQ(back.inputs.RestraintKind, 3);
    EXPECT_TRUE(back.inputs.FreeBarDiameter);
    EXPECT_EQ(positionFileBytes(back), first);
}

TEST(PositionFile, ExtensionRules)
{
    EXPECT_EQ(withDataFileExtension(QStringLiteral("/a/x")), QStringLiteral("/a/x.ck3"));
    EXPECT_EQ(withDataFileExtension(QStringLiteral("/a/x.ck3")), QStringLiteral("/a/x.ck3"));
    EXPECT_EQ(withDataFileExtension(QStringLiteral("/a/x.CK3")), QStringLiteral("/a/x.CK3.ck3"));
    EXPECT_TRUE(hasDataFileExtension(QStringLiteral("/a/x.ck3")));
    EXPECT_FALSE(hasDataFileExtension(QStringLiteral("/a/x.CK3")));
    EXPECT_FALSE(hasDataFileExtension(QStringLiteral("/a/x.txt")));
    EXPECT_FALSE(hasDataFileExtension(QStringLiteral("k3")));
}

TEST(PositionFile, ShortOrDamagedFilesStartFromTheDefaults)
{
    // Twelve lines: the thirteenth (Md, Nd and the switches) is missing.
    QByteArray twelve = kDefaultFile;
    twelve.replace("50\r\n25\r\n4.5", "30\r\n25\r\n4.5");
    twelve.truncate(twelve.lastIndexOf("50,0"));
    PositionData p;
    p.inputs.DesignMoment = 999; // a value of the position open before
    p.inputs.ThickMemberDbv = false;
    EXPECT_EQ(readPositionBytes(twelve, p), ReadOutcome::Damaged);
    EXPECT_EQ(p.inputs.SectionHeight, 30);
    EXPECT_EQ(p.inputs.DesignMoment, 50);
    EXPECT_TRUE(p.inputs.ThickMemberDbv);

    struct Bad { const char* what; QByteArray bytes; };
    QByteArray text = kDefaultFile;
    text.replace("\r\n3\r\n", "\r\n\"C20\"\r\n");
    QByteArray range = kDefaultFile;
    range.replace("\r\n3\r\n", "\r\n10\r\n");
    QByteArray flat = kDefaultFile;
    flat.replace("50\r\n25\r\n4.5", "8\r\n25\r\n4.5");
    QByteArray wk = kDefaultFile;
    wk.replace("12,1", "12,7");
    for (const Bad& b : {Bad{"empty", QByteArray()}, Bad{"text for a number", text}, Bad{"class 10", range},
                         Bad{"wk 7", wk}, Bad{"d1 beyond h/2", flat}, Bad{"garbage", QByteArray("\x01\xff,,\"\"\"")}}) {
        PositionData q;
        q.inputs.ConcreteClassIndex = 7;
        q.inputs.CrackWidthClass = 4;
        q.RemarkLines[0] = QStringLiteral("alt");
        EXPECT_EQ(readPositionBytes(b.bytes, q), ReadOutcome::Damaged) << b.what;
        EXPECT_EQ(q.inputs.ConcreteClassIndex, 3) << b.what;
        EXPECT_EQ(q.inputs.CrackWidthClass, 1) << b.what;
        EXPECT_EQ(q.RemarkLines[0], QString()) << b.what;
        EXPECT_LT(q.inputs.AxisDistance, q.inputs.SectionHeight / 2) << b.what;
    }
    PositionData m;
    EXPECT_EQ(readPositionFile(platform::test::testProgramFolder() + QStringLiteral("none.ck3"), m),
              ReadOutcome::Missing);
}
