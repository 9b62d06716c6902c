#include "programs/contrafter/model/data_file.h"

#include <QFile>
#include <QList>

#include <gtest/gtest.h>

using namespace contrafter;

namespace {

QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(BRAMIL_TEST_DATA_DIR "/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray& l : lines)
        l.chop(1);
    return lines;
}

Model newPosition()
{
    Model m;
    setNewPosition(m);
    return m;
}

// The lines of a position with its counts: 54 fixed lines, one per span,
// eight per additional-load row and one per remark line.
int expectedLines(int spans, int rows, int remarks)
{
    return 54 + spans + 8 * rows + remarks;
}

} // namespace

TEST(ContrafterDataFile, NamesTakeTheExtensionOnlyWhenTheyLackItInLowerCase)
{
    const struct {
        const char* name;
        const char* saved;
        bool opens;
    } cases[] = {
        {"Dach", "Dach.ct3", false},
        {"Dach.ct3", "Dach.ct3", true},
        {"Dach.CT3", "Dach.CT3.ct3", false},
        {"x.rt3", "x.rt3.ct3", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withDataFileExtension(QString::fromLatin1(c.name)), QString::fromLatin1(c.saved)) << c.name;
        EXPECT_EQ(hasDataFileExtension(QString::fromLatin1(c.name)), c.opens) << c.name;
    }
}

TEST(ContrafterDataFile, NewPositionHasItsLinesAndDefaults)
{
    const QList<QByteArray> lines = linesOf(dataFileBytes(newPosition()));
    ASSERT_EQ(lines.size(), expectedLines(2, 0, 0));
    const struct {
        int line;
        const char* text;
    } expected[] = {
        {0, ",\"1\",\"\""}, // the project name is still empty
        {5, "1"}, // support 1 held horizontally, the others not
        {6, "0"},
        {24, "0"},
        {25, "2"},
        {26, "3"},
        {27, "2.5"},
        {28, "0"},
        {29, "0.8"},
        {30, "0"},
        {31, "35,67,3,1,1"},
        {32, "0.55,0.15,0.3,0,0.89,0.5,0.32"},
        {33, "1,1,#TRUE#"},
        {34, "8,-1,-0.8,0,0.8"},
        {35, "1,#TRUE#,#FALSE#,#TRUE#,#TRUE#"},
        {36, "#FALSE#,1,1,2"},
        {37, "300,3"},
        {38, "1,#TRUE#,3,2,2,#TRUE#,#TRUE#,#FALSE#,#TRUE#"},
        {39, "8,16"},
        {40, "6,24,2,21,14,11000,1.3"},
        {41, "10,#FALSE#,0,#FALSE#,1,1"},
        {42, "690,#FALSE#,1,#FALSE#,#TRUE#,67,#FALSE#,#FALSE#"},
        {43, "#FALSE#,2,6,,1,20,1,1,1"},
        {44, "0"},
        {45, "1"},
        {46, "#FALSE#,1,1,#FALSE#,#FALSE#,2.5,1"},
        {47, "0"},
        {55, "0.5,0,\"\""},
    };
    for (const auto& e : expected)
        EXPECT_EQ(lines[e.line], QByteArray(e.text)) << "line " << e.line + 1;
}

TEST(ContrafterDataFile, CountsDecideTheLinesOfSpansLoadsAndRemarks)
{
    Model m = newPosition();
    m.in.SpanCount = 3;
    m.in.SpanLength(3) = 4.25f;
    m.in.AdditionalLoadCount = 2;
    for (int k = 1; k <= 8; ++k) {
        m.in.AdditionalLoads(1, k) = float(k);
        m.in.AdditionalLoads(2, k) = float(10 + k);
    }
    const QList<QByteArray> lines = linesOf(dataFileBytes(m));
    ASSERT_EQ(lines.size(), expectedLines(3, 2, 0));
    EXPECT_EQ(lines[25], "3");
    EXPECT_EQ(lines[28], "4.25");
    EXPECT_EQ(lines[29], "2");
    // Sixteen lines of one value each, row after row.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(lines[30 + i].toInt(), i < 8 ? i + 1 : 10 + i - 7) << i;
    EXPECT_EQ(lines[46], "0.8");
}

TEST(ContrafterDataFile, HandWrittenFileReadsIntoItsValues)
{
    Model m = newPosition();
    m.in.ShearIncrease = true;
    m.in.PurlinWidth = 14;
    ASSERT_TRUE(readDataBytes(fixture("hand_written.ct3"), m));
    const Position& p = m.in;
    EXPECT_EQ(m.ProjectName.str(), QStringLiteral("Halle Nord"));
    EXPECT_EQ(m.PositionNumber, QStringLiteral("P 12"));
    EXPECT_EQ(m.PositionText, QStringLiteral("Sparren Achse 3"));
    EXPECT_EQ(m.remarks.PreliminaryRemarkLines(1), QStringLiteral("Vorbemerkung eins"));
    EXPECT_EQ(p.HorizontalSupport(1), 1);
    EXPECT_EQ(p.HorizontalSupport(2), 0);
    EXPECT_EQ(p.HorizontalSupport(3), 1);
    ASSERT_EQ(p.SpanCount, 3);
    EXPECT_EQ(p.SpanLength(2), 3.5f);
    EXPECT_EQ(p.SpanLength(3), 2.75f);
    ASSERT_EQ(p.AdditionalLoadCount, 1);
    EXPECT_EQ(p.AdditionalLoads(1, 4), 0.5f);
    EXPECT_EQ(p.AdditionalLoads(1, 7), 2.5f);
    EXPECT_EQ(p.CantileverLeft, 0.6); // written without the leading zero
    EXPECT_EQ(p.CantileverRight, 0.25f);
    EXPECT_EQ(p.RoofPitch, 30);
    EXPECT_EQ(p.InfluenceWidth, 62.5);
    EXPECT_EQ(p.ClawDepth, 2.5f);
    EXPECT_EQ(p.SectionCount, 2);
    EXPECT_EQ(p.SnowLoadSk, 0.85f);
    EXPECT_EQ(p.WindZone, 2);
    EXPECT_FALSE(p.PositiveCpeOn);
    EXPECT_EQ(p.BuildingHeight, 9.5f);
    EXPECT_EQ(p.SnowGuardPosition, 1.5f);
    EXPECT_TRUE(p.UpliftCheckOn);
    EXPECT_TRUE(p.SnowGuardOn);
    EXPECT_EQ(p.RoofForm, 2);
    EXPECT_EQ(p.ImposedLoadDuration, 3);
    EXPECT_EQ(p.SiteAltitude, 450);
    EXPECT_EQ(p.ServiceClass, 2);
    EXPECT_EQ(p.DeflLimitQInst, 4);
    EXPECT_EQ(p.DeflLimitNetFin, 3);
    EXPECT_EQ(p.SectionWidth, 10);
    EXPECT_EQ(p.SectionHeight, 22);
    EXPECT_EQ(p.MaterialIndex, 19);
    EXPECT_EQ(p.Fvk, 2.5);
    EXPECT_EQ(p.Ft0k, 16.5);
    EXPECT_EQ(p.E0Mean, 11600);
    EXPECT_EQ(p.GammaM, 1.25f);
    EXPECT_EQ(p.BuildingLength, 24);
    EXPECT_EQ(p.WindAreasFromBuildingEdge, 2);
    EXPECT_EQ(p.GMean, 720);
    EXPECT_TRUE(p.LateralBucklingCheckOn);
    EXPECT_EQ(p.LateralBucklingLength, 2.4f);
    EXPECT_TRUE(p.UpperCantileverUnderwind);
    // The edge rafter spacing of 0 of older files: the rafter spacing.
    EXPECT_EQ(p.EdgeRafterSpacing, 62.5);
    EXPECT_TRUE(p.ReservedDriftValue.isEmpty());
    ASSERT_EQ(m.remarks.RemarkLineCount, 1);
    EXPECT_EQ(m.remarks.RemarkLines(1), QStringLiteral("Bemerkung, mit Komma"));
    EXPECT_TRUE(p.FireDesignOn);
    EXPECT_EQ(p.FireResistanceClass, 2);
    EXPECT_EQ(p.Kc90, 1.5f);
    EXPECT_TRUE(p.BearingCheckOn);
    EXPECT_EQ(p.PurlinFc90k, 2.7f);
    EXPECT_EQ(p.PartialLoadValues(1, 2), 0.5f);
    EXPECT_EQ(p.PartialLoadValues(4, 1), 1);
    EXPECT_EQ(p.PartialLoadLength, 1.25f);
    EXPECT_EQ(p.PartialLoadStart, 0.5);
    EXPECT_EQ(p.PlaceName, QStringLiteral("Kassel"));
    // Not in the file: the start values, not the previous position's.
    EXPECT_FALSE(p.ShearIncrease);
    EXPECT_EQ(p.PurlinWidth, 10.0f);
}

TEST(ContrafterDataFile, SaveOpenSaveKeepsTheBytes)
{
    Model m = newPosition();
    ASSERT_TRUE(readDataBytes(fixture("hand_written.ct3"), m));
    m.remarks.RemarkLineCount = 2;
    m.remarks.RemarkLines(2) = QStringLiteral("Zitat \"so\" und €");
    m.in.ReservedDriftValue = common::Cell(QStringLiteral("alt"));
    const QByteArray once = dataFileBytes(m);
    Model back = newPosition();
    ASSERT_TRUE(readDataBytes(once, back));
    EXPECT_EQ(dataFileBytes(back), once);
    EXPECT_EQ(back.remarks.RemarkLines(2), QStringLiteral("Zitat 'so' und €"));
}

TEST(ContrafterDataFile, DamagedFilesAreRefusedWithoutTouchingThePosition)
{
    const QList<QByteArray> good = linesOf(fixture("hand_written.ct3"));
    auto with = [&](int line, const QByteArray& text) {
        QList<QByteArray> l = good;
        l[line] = text;
        return l.join("\r\n") + "\r\n";
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"no spans", with(25, "0")},
        {"eleven spans", with(25, "11")},
        {"51 additional-load rows", with(29, "51")},
        {"negative rows", with(29, "-1")},
        {"201 remark lines", with(53, "201")},
        {"material 30", with(49, "30,24,2.5,24,16.5,11600,1.25")},
        {"a text for a number", with(26, "\"vier\"")},
        {"cut short", good.mid(0, 40).join("\r\n")},
        {"empty", QByteArray()},
    };
    for (const auto& c : cases) {
        Model m = newPosition();
        m.PositionText = QStringLiteral("vorher");
        const QByteArray before = dataFileBytes(m);
        EXPECT_FALSE(readDataBytes(c.bytes, m)) << c.what;
        EXPECT_EQ(dataFileBytes(m), before) << c.what;
    }
}

TEST(ContrafterDataFile, ReadingMendsValuesTheInputWouldNotAllow)
{
    const QList<QByteArray> good = linesOf(fixture("hand_written.ct3"));
    auto read = [&](int line, const QByteArray& text) {
        QList<QByteArray> l = good;
        l[line] = text;
        Model m = newPosition();
        EXPECT_TRUE(readDataBytes(l.join("\r\n") + "\r\n", m)) << text.constData();
        return m.in;
    };
    // Deflection limits outside the lists take 3, 2 and 2.
    const Position limits = read(47, "2,#TRUE#,0,6,-1,#TRUE#,#FALSE#,#TRUE#,#FALSE#");
    EXPECT_EQ(limits.DeflLimitQInst, 3);
    EXPECT_EQ(limits.DeflLimitNetFin, 2);
    EXPECT_EQ(limits.DeflLimitFin, 2);
    // A claw depth not below h: h / 4 as at input.
    EXPECT_EQ(read(40, "30,62.5,22,2,1").ClawDepth, 5.5f);
    EXPECT_EQ(read(40, "30,62.5,40,2,1").ClawDepth, 5.5f);
    EXPECT_EQ(read(40, "30,62.5,21.5,2,1").ClawDepth, 21.5f);
}
