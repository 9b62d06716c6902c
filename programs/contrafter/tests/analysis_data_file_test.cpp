#include "programs/contrafter/model/data_file.h"

#include "common/core/timber_strengths.h"
#include "common/testing/damaged_copies.h"
#include "common/testing/truth_fields.h"
#include "platform/core/context.h"
#include "programs/contrafter/design/fire.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include <string>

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

// The hand-written position with one of its lines (from 1) replaced.
QByteArray handWrittenWithLine(int line, const QByteArray& text)
{
    QList<QByteArray> l = linesOf(fixture("hand_written.ct3"));
    l[line - 1] = text;
    return l.join("\r\n") + "\r\n";
}

// Two additional-load rows on a cantilever and a span, partial loads,
// drift values and two remark lines: every count and list in use.
Model fullPosition()
{
    Model m = newPosition();
    Position& p = m.in;
    p.CantileverRight = 1.25f;
    p.AdditionalLoadCount = 2;
    const float rows[2][kAdditionalLoadValues] = {{100, 2, 3.5f, 3.5f, 0.75f, 1, 1, 2}, {2, 3, -1.5f, 2.25f, 0, 5, 2, 4}};
    for (int r = 1; r <= 2; ++r)
        for (int k = 1; k <= kAdditionalLoadValues; ++k)
            p.AdditionalLoads(r, k) = rows[r - 1][k - 1];
    p.SnowDriftOn = true;
    p.StepType = 3;
    p.PartialLoadValues(2, 1) = -4.5f;
    p.PartialLoadStart = 1.5;
    p.FireDesignOn = true;
    p.FireResistanceClass = 3;
    p.MaterialIndex = common::kTimberClassCount;
    m.remarks.RemarkLineCount = 2;
    m.remarks.RemarkLines(1) = QStringLiteral("erste Zeile");
    m.remarks.RemarkLines(2) = QStringLiteral("zweite Zeile");
    return m;
}

common::testing::ReadResult readCopy(const QByteArray& bytes)
{
    return common::testing::takenAndWrittenBack(
        bytes, newPosition(), [](const QByteArray& b, Model& m) { return readDataBytes(b, m); }, dataFileBytes);
}

// The lines of an older file's zeros, which read without a word as the
// reader replaces them: the edge rafter's spacing and the user material.
std::vector<common::testing::KnownDamage> olderFileValues(std::initializer_list<int> lines)
{
    std::vector<common::testing::KnownDamage> known;
    for (int line : lines)
        for (const char* kind : {"number to 0", "number to nothing", "special value"})
            known.push_back({kind, line});
    return known;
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
    m.in.SnowOverhangReduced = true;
    m.in.LeeUnderwindSuction = true;
    m.in.FinishOnRightCantilever = true;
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
    EXPECT_EQ(p.AdditionalLoads(1, 2), 3.0f);
    EXPECT_EQ(p.AdditionalLoads(1, 7), 2.0f);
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
    EXPECT_TRUE(p.UpliftCheckOn.isOn());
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
    // Not in the file: the open position's values stay.
    EXPECT_TRUE(p.ShearIncrease);
    EXPECT_TRUE(p.SnowOverhangReduced);
    EXPECT_TRUE(p.LeeUnderwindSuction);
    EXPECT_TRUE(p.FinishOnRightCantilever);
    EXPECT_EQ(p.PurlinWidth, 14.0f);
}

// The remarks dialog stores any number of lines the 16-bit count holds: the
// program saves them all, and the file opens again with every line.
TEST(ContrafterDataFile, AFileWithManyRemarkLinesOpensAgain)
{
    for (const int count : {201, 32767}) {
        Model m = fullPosition();
        m.remarks.RemarkLineCount = Int16(count);
        m.remarks.RemarkLines.redim(common::Bounds{1, count});
        for (int i = 1; i <= count; ++i)
            m.remarks.RemarkLines(i) = QStringLiteral("Zeile %1").arg(i);
        const QByteArray bytes = dataFileBytes(m);
        EXPECT_EQ(linesOf(bytes).size(), expectedLines(2, 2, count)) << count;
        Model back = newPosition();
        ASSERT_TRUE(readDataBytes(bytes, back)) << count;
        EXPECT_EQ(back.remarks.RemarkLineCount, count);
        EXPECT_EQ(back.remarks.RemarkLines(count), QStringLiteral("Zeile %1").arg(count));
        EXPECT_EQ(back.in.FireResistanceClass, 3) << count;
        EXPECT_EQ(dataFileBytes(back), bytes) << count;
    }
}

// A negative remark count has no lines: the file holds none for it, opens,
// and the count is saved as it stood.
TEST(ContrafterDataFile, ANegativeRemarkCountOpensWithNoLines)
{
    QList<QByteArray> lines = linesOf(fixture("hand_written.ct3"));
    lines[53] = "-2";
    lines.removeAt(54);
    Model m = newPosition();
    ASSERT_TRUE(readDataBytes(lines.join("\r\n") + "\r\n", m));
    EXPECT_EQ(m.remarks.RemarkLineCount, -2);
    EXPECT_EQ(m.in.FireResistanceClass, 2);
    EXPECT_EQ(m.in.PlaceName, QStringLiteral("Kassel"));
    const QList<QByteArray> saved = linesOf(dataFileBytes(m));
    EXPECT_EQ(saved.size(), expectedLines(3, 1, 0));
    EXPECT_EQ(saved[53], "-2");
    Model back = newPosition();
    ASSERT_TRUE(readDataBytes(dataFileBytes(m), back));
    EXPECT_EQ(back.remarks.RemarkLineCount, -2);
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
    // A partial load that begins before the eaves end opens again.
    back.in.PartialLoadStart = -0.75;
    Model again = newPosition();
    ASSERT_TRUE(readDataBytes(dataFileBytes(back), again));
    EXPECT_EQ(again.in.PartialLoadStart, -0.75);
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
        {"eleven spans", with(25, "11")},
        {"51 additional-load rows", with(29, "51")},
        {"201 remark lines", with(53, "201")},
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
    // An older file's 0: the fixture's own edge rafter spacing of 0 takes
    // its rafter spacing e = 62.5 cm, a user material 0 the first.
    const Position older = read(55, "0");
    EXPECT_EQ(older.EdgeRafterSpacing, 62.5);
    EXPECT_EQ(older.UserMaterialIndex.num(), 1);
}

// A file may carry any value of a field's kind: values beyond the input
// boxes are read as they stand and saved back to the same bytes.
TEST(ContrafterDataFile, ValuesBeyondTheInputBoxesAreReadAndSavedBack)
{
    Model saved = newPosition();
    ASSERT_TRUE(readDataBytes(fixture("hand_written.ct3"), saved));
    const QList<QByteArray> good = linesOf(dataFileBytes(saved));
    const struct {
        int line;  // from 1
        int field; // from 0
        const char* value;
        const char* what;
    } cases[] = {
        {27, 0, "35", "a span beyond 30 m"},
        {27, 0, "0.05", "a span below 0,1 m"},
        {27, 0, "0", "a span of 0, which the solver reports as unstable"},
        {33, 0, "150", "an additional load beyond 100 kN"},
        {34, 0, "-150", "an additional load below -100 kN"},
        {35, 0, "25", "a load 25 m away (a point load there acts at its field's end)"},
        {39, 0, "6", "a left cantilever beyond 5 m"},
        {40, 0, "7.5", "a right cantilever beyond 5 m"},
        {41, 0, "89.5", "a pitch beyond 89 degrees"},
        {41, 0, "-10", "a negative pitch"},
        {41, 1, "4000", "a rafter spacing beyond 3000 cm"},
        {41, 1, "2", "a rafter spacing below 5 cm"},
        {41, 2, "0", "no claw"},
        {41, 3, "6", "six sections"},
        {41, 3, "0", "no section, which the solver reports as unstable"},
        {41, 3, "40000", "a section count beyond 32767"},
        {41, 3, "-40000", "a section count below -32768"},
        {42, 0, "25", "a roofing load beyond 20 kN/m²"},
        {42, 3, "-30", "a negative finish load"},
        {44, 0, "150", "a building height beyond 100 m"},
        {44, 0, "0.5", "a building height below 1 m"},
        {44, 1, "-12", "a cpe,1 below -10"},
        {44, 2, "15", "a cpe,10 beyond 10"},
        {44, 3, "12", "a parapet beyond 10 m"},
        {44, 4, "12", "a dead-load reduction beyond 10"},
        {47, 0, "6000", "an altitude beyond 5000 m"},
        {47, 0, "-100", "an altitude below 0"},
        {49, 0, "250", "a width beyond 200 cm"},
        {49, 0, "0.5", "a width below 1 cm"},
        {49, 1, "600", "a height beyond 500 cm"},
        {50, 1, "1200", "an fm,k beyond 1000"},
        {50, 1, "0.05", "an fm,k below 0,1"},
        {50, 5, "150000", "an E0,mean beyond 100000"},
        {50, 6, "0", "a gamma,M of 0, which no check divides by"},
        {50, 6, "-1", "a negative gamma,M"},
        {51, 0, "150", "a building length beyond 100 m"},
        {51, 0, "0.5", "a building length below 1 m"},
        {51, 2, "15", "a constant wind beyond 10 kN/m²"},
        {52, 0, "150000", "a G,mean beyond 100000"},
        {52, 2, "250", "a buckling length beyond 200 m"},
        {52, 5, "4000", "an edge rafter spacing beyond 3000 cm"},
        {52, 5, "-60", "a negative edge rafter spacing"},
        {53, 1, "150", "a step beyond 100 m"},
        {53, 1, "-2", "a negative step"},
        {53, 2, "60", "an adjacent width beyond 50 m"},
        {53, 2, "0.05", "an adjacent width below 0,1 m"},
        {53, 5, "95", "an adjacent pitch beyond 89 degrees"},
        {57, 5, "1500", "a purlin fc,90,k beyond 1000"},
        {57, 5, "-2.7", "a negative purlin fc,90,k, which has no bearing check"},
        {58, 0, "150", "a partial load beyond 100 kN/m"},
        {59, 0, "-150", "a partial load below -100 kN/m"},
        {66, 0, "150", "a partial load 150 m long"},
        {66, 0, "0.05", "a partial load 0,05 m long"},
        {66, 0, "-1", "a partial load of negative length, which lies on nothing"},
        {66, 1, "150", "a partial load beginning beyond 100 m"},
        // Codes beyond their lists compute and print nothing of their own.
        {6, 0, "2", "a support neither held nor free"},
        {31, 0, "11", "a load on field 11"},
        {31, 0, "101", "a load on field 101"},
        {32, 0, "5", "a fifth load kind"},
        {36, 0, "6", "a sixth direction"},
        {37, 0, "3", "a third reference"},
        {38, 0, "5", "a fifth load group"},
        // A code between two entries matches none of them.
        {32, 0, "1.5", "a load kind between two"},
        {36, 0, "2.5", "a direction between two"},
        {37, 0, "1.5", "a reference between two"},
        {38, 0, "1.5", "a load group between two"},
        // A field code off the whole numbers stands for its nearest field.
        {31, 0, "1.3", "a field a little beyond field 1"},
        {46, 1, "5", "a fifth roof form"},
        {46, 1, "-1", "a negative roof form"},
        {57, 2, "2", "a kc,90 of 2"},
        {57, 2, "0", "a kc,90 of 0"},
        {57, 2, "1.1", "a kc,90 between the choices"},
        // A limit outside l/100 to l/500 leaves the deflection check not
        // possible; a claw as deep as h or deeper the check at the claws.
        {48, 2, "0", "a deflection limit of 0"},
        {48, 3, "6", "a deflection limit of l/600"},
        {48, 4, "-1", "a negative deflection limit"},
        {41, 2, "22", "a claw as deep as h = 22 cm"},
        {41, 2, "40", "a claw deeper than h"},
        // An option code beyond its list is the list's other choice where
        // it is used.
        {43, 0, "9", "wind zone 9"},
        {43, 0, "-1", "a negative wind zone"},
        {43, 1, "4", "terrain category 4"},
        {46, 3, "5", "a fifth load duration"},
        {47, 1, "6", "snow zone 6"},
        {48, 0, "4", "service class 4"},
        {48, 0, "0", "service class 0"},
        {51, 4, "3", "wind areas neither from the edge nor the eaves"},
        {51, 5, "5", "a fifth use category"},
        {53, 4, "4", "a fourth step type"},
        {53, 6, "3", "a third slope choice"},
        {53, 7, "3", "a third trough choice"},
        {53, 8, "3", "a third drift limit rule"},
        {57, 1, "4", "fire class 4"},
        {57, 6, "4", "a fourth bearing overhang"},
        // Values whose checks say they cannot be made.
        {27, 0, "-3", "a negative span"},
        {35, 0, "-1", "a point load before its field"},
        {41, 0, "95", "a pitch of 95 degrees"},
        {41, 0, "-91", "a pitch of -91 degrees"},
        {41, 0, "90", "a pitch of 90 degrees"},
        {41, 1, "0", "a rafter spacing of 0"},
        {41, 1, "-62.5", "a negative rafter spacing"},
        {41, 2, "-1", "a negative claw depth"},
        {41, 3, "-1", "a negative section count"},
        {41, 3, "0", "no section"},
        {41, 3, "2.5", "2,5 sections side by side"},
        {44, 0, "-5", "a negative building height"},
        {49, 0, "-10", "a negative width"},
        {49, 1, "-22", "a negative height"},
        {51, 0, "-24", "a negative building length"},
        // A cantilever of 0 or less builds no member and adds no length.
        {39, 0, "-0.5", "a negative left cantilever"},
        {40, 0, "-1", "a negative right cantilever"},
        // Strengths and moduli not above 0 leave their checks not possible.
        {50, 1, "-24", "a negative fm,k"},
        {50, 2, "-2.5", "a negative fv,k"},
        {50, 3, "-24", "a negative fc,0,k"},
        {50, 4, "-16.5", "a negative ft,0,k"},
        {50, 5, "-11600", "a negative E0,mean"},
        {52, 0, "-720", "a negative G,mean"},
        // A list code below 0 matches no entry.
        {32, 0, "-1", "a negative load kind"},
        {36, 0, "-2", "a negative direction"},
        {37, 0, "-1", "a negative reference"},
        {38, 0, "-1", "a negative load group"},
        // A material beyond the list leaves the list as it is, 0 without an
        // entry; a user material not in the table keeps the file's values.
        {50, 0, "0", "material 0"},
        {50, 0, "30", "material 30"},
        {50, 0, "-3", "a negative material"},
        {56, 0, "-3", "a negative user material"},
        {56, 0, "40", "a user material beyond the table"},
        // A user material index with a fraction is kept as read.
        {56, 0, "2.5", "a user material halfway between rows 2 and 3"},
        {56, 0, "1.25", "a user material with a fraction"},
        // A field code halfway between two fields takes the one it prints.
        {31, 0, "2.5", "a load halfway between fields 2 and 3"},
        {31, 0, "-0.5", "a load halfway below field 0"},
    };
    for (const auto& c : cases) {
        QList<QByteArray> l = good;
        QList<QByteArray> fields = common::testing::fieldsOf(l[c.line - 1]);
        fields[c.field] = c.value;
        l[c.line - 1] = fields.join(',');
        const QByteArray bytes = l.join("\r\n") + "\r\n";
        Model m = newPosition();
        QString problem;
        ASSERT_TRUE(readDataBytes(bytes, m, &problem)) << c.what << ": " << problem.toStdString();
        EXPECT_EQ(dataFileBytes(m), bytes) << c.what;
    }
}

// A truth word in a whole-number field is the number a whole-number
// variable makes of it: #TRUE# is -1, #FALSE# is 0, written back as the
// number.
TEST(ContrafterDataFile, TruthWordsInWholeNumberFieldsReadAsMinusOneAndZero)
{
    Model saved = newPosition();
    ASSERT_TRUE(readDataBytes(fixture("hand_written.ct3"), saved));
    const QList<QByteArray> good = linesOf(dataFileBytes(saved));
    const struct {
        int line;  // from 1
        int field; // from 0
        Int16 Position::*value;
    } cases[] = {
        {43, 0, &Position::WindZone},       {43, 1, &Position::TerrainCategory},
        {48, 0, &Position::ServiceClass},   {48, 2, &Position::DeflLimitQInst},
        {48, 3, &Position::DeflLimitNetFin},
    };
    const struct {
        const char* word;
        Int16 taken;
        const char* written;
    } words[] = {{"#TRUE#", -1, "-1"}, {"#FALSE#", 0, "0"}};
    for (const auto& c : cases)
        for (const auto& w : words) {
            SCOPED_TRACE(std::to_string(c.line) + " " + std::to_string(c.field) + " " + w.word);
            const auto withField = [&](const char* value) {
                QList<QByteArray> l = good;
                QList<QByteArray> fields = common::testing::fieldsOf(l[c.line - 1]);
                fields[c.field] = value;
                l[c.line - 1] = fields.join(',');
                return l.join("\r\n") + "\r\n";
            };
            Model m = newPosition();
            QString problem;
            ASSERT_TRUE(readDataBytes(withField(w.word), m, &problem)) << problem.toStdString();
            EXPECT_EQ(m.in.*c.value, w.taken);
            EXPECT_EQ(dataFileBytes(m), withField(w.written));
        }
}

TEST(ContrafterDataFile, FullPositionReadsBackToTheSameBytes)
{
    const QByteArray once = dataFileBytes(fullPosition());
    Model back = newPosition();
    ASSERT_TRUE(readDataBytes(once, back));
    EXPECT_EQ(dataFileBytes(back), once);
    EXPECT_EQ(back.in.AdditionalLoads(1, 1), float(kRightCantileverCode));
    EXPECT_EQ(back.in.AdditionalLoads(2, 3), -1.5f);
}

namespace {

// The whole-number fields of a position with n spans, a additional-load
// rows and r remark lines (line and field from 1): the horizontal supports,
// the span count, the two row counts, the reserved flags, wind zone and
// terrain category, roof form, load duration, altitude, snow zone, service
// class and the three deflection limits, wind areas, use category, step
// kind and slope choice, trough and drift rule, fire class and bearing
// overhang.
std::vector<std::pair<int, int>> wholeNumberFields(int n, int a, int r)
{
    std::vector<std::pair<int, int>> at;
    for (int line = 6; line <= 26; ++line)
        at.push_back({line, 1});
    const int g = 26 + n + 1 + 8 * a + 3; // the geometry line
    at.insert(at.end(), {{27 + n, 1}, {g, 5}, {g + 2, 1}, {g + 2, 2}, {g + 5, 2}, {g + 5, 3}, {g + 5, 4},
                         {g + 6, 1}, {g + 6, 2}, {g + 7, 1}, {g + 7, 3}, {g + 7, 4}, {g + 7, 5}, {g + 10, 5},
                         {g + 10, 6}, {g + 12, 5}, {g + 12, 7}, {g + 12, 8}, {g + 12, 9}, {g + 13, 1},
                         {g + 15 + r, 2}, {g + 15 + r, 7}});
    return at;
}

} // namespace

// Values beyond the boxes or their kinds, cuts after every line and field,
// and lines added in front or behind: each is refused or kept as it stands.
// A whole-number field takes a fraction rounded to its nearest whole number
// (x.4 to x) and saves that; every other number keeps its fraction or
// refuses the file.
TEST(ContrafterDataFile, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    const struct {
        QByteArray file;
        std::vector<KnownDamage> older;
        int spans, rows, remarks;
        int materialLine, userMaterialLine;
    } files[] = {
        {fixture("hand_written.ct3"), olderFileValues({52, 56}), 3, 1, 1, 50, 56},
        {fixture("beyond_the_boxes.ct3"), olderFileValues({52, 56}), 3, 1, 1, 50, 56},
        {dataFileBytes(newPosition()), olderFileValues({43, 46}), 2, 0, 0, 41, 46},
        {dataFileBytes(fullPosition()), olderFileValues({59, 64}), 2, 2, 2, 57, 64},
    };
    for (const auto& [file, olderOnly, spans, rows, remarks, materialLine, userMaterialLine] : files) {
        std::vector<KnownDamage> older = olderOnly;
        // A material index with a fraction takes the list entry it rounds to
        // (AFractionalMaterialIndexTakesTheListEntryItRoundsTo).
        older.push_back({"fraction in a whole number", materialLine});
        // The five switches hold any value, a text or a word too
        // (TruthFieldsTakeAnyNumber): a copy changed only there is read.
        const std::vector<TruthField> switches = {
            {materialLine - 5, 1, "UnderwindOn", true, true},  {materialLine - 5, 2, "UpliftCheckOn", true, true},
            {materialLine - 5, 3, "PointLoadOn", true, true},  {materialLine - 2, 5, "GlulamFmIncrease", true, true},
            {materialLine + 1, 3, "Underwind90On", true, true},
        };
        const QByteArray goodSaved = readCopy(file).saved;
        // A strength holding a text takes the value of the file's timber
        // class (AStrengthHoldingATextTakesTheChosenTimbersValue) or user
        // material: a copy changed only there and saved with the file's
        // value or the material's is read as it should be. GL24h (19) and
        // C24 (6) by DIN 1052.
        const QList<QByteArray> goodLines = linesOf(goodSaved);
        const int material = goodLines.value(materialLine - 1).split(',').value(0).toInt();
        const std::map<int, std::vector<QByteArray>> classValues = {
            {19, {"24", "2.5", "24", "16.5", "11600", "720"}}, {6, {"24", "2", "21", "14", "11000", "690"}},
            // The user material: the first one, never set, as its boxes
            // show it; its fv,k holds no value and is written as nothing.
            {29, {"24", "", "15", "10", "10000", "700"}}};
        const std::vector<TruthField> strengths = {
            {materialLine, 1, "Fmk", true, true},    {materialLine, 2, "Fvk", true, true},
            {materialLine, 3, "Fc0k", true, true},   {materialLine, 4, "Ft0k", true, true},
            {materialLine, 5, "E0Mean", true, true}, {materialLine + 2, 0, "GMean", true, true},
        };
        const auto isStrengthTakenFromTheClass = [&](const DamagedCopy& c, const ReadResult& r) {
            if (!classValues.contains(material))
                return false;
            for (std::size_t i = 0; i < strengths.size(); ++i) {
                const TruthField& f = strengths[i];
                if (!isOnlyAnyValueFieldChanged(file, goodSaved, c, r, {f}))
                    continue;
                const QByteArray now = linesOf(r.saved).value(f.line - 1).split(',').value(f.field);
                const QByteArray was = goodLines.value(f.line - 1).split(',').value(f.field);
                if (now == was || now == classValues.at(material)[i])
                    return true;
            }
            return false;
        };
        // The user material's number holds any value
        // (AUserMaterialIndexHoldsAText).
        std::vector<TruthField> anyValue = switches;
        anyValue.push_back({userMaterialLine, 0, "UserMaterialIndex", true, true});
        // cpe,1, the factor on g, the edge spacing, hv, b1 and the partial
        // load's start hold a text where no step computes with it
        // (AValueHoldsATextWhereNoStepComputesWithIt).
        const int lastLine = int(goodLines.size());
        anyValue.insert(anyValue.end(), {{materialLine - 6, 1, "UnderwindCpe1", true, true},
                                         {materialLine - 6, 4, "DeadLoadReduction", true, true},
                                         {materialLine + 2, 5, "EdgeRafterSpacing", true, true},
                                         {materialLine + 3, 1, "StepHeight", true, true},
                                         {materialLine + 3, 2, "AdjacentWidth", true, true},
                                         {lastLine, 1, "PartialLoadStart", true, true}});
        const auto withoutSwitchesOnly = [&](std::vector<DamagedCopy> copies) {
            std::erase_if(copies, [&](const DamagedCopy& c) {
                const ReadResult r = readCopy(c.bytes);
                return isOnlyAnyValueFieldChanged(file, goodSaved, c, r, anyValue) || isStrengthTakenFromTheClass(c, r);
            });
            return copies;
        };
        expectNoDamageTakenSilently(withoutSwitchesOnly(withEachNumberReplaced(file, outOfRangeValues())), readCopy,
                                    older);
        expectNoDamageTakenSilently(cutCopies(file), readCopy);
        expectNoDamageTakenSilently(withLineAdded(file, "32767"), readCopy);
        expectNoDamageTakenSilently(withLineAdded(file, "0"), readCopy);
        expectNoDamageTakenSilently(withoutSwitchesOnly(withStructureDamaged(file)), readCopy);
        expectNoDamageTakenSilently(withCountDigitChanged(file), readCopy);
        // Every field written as #TRUE# or #FALSE# is a truth field, which
        // takes any number (TruthFieldsTakeAnyNumber): no damage.
        std::vector<DamagedCopy> damaged = withoutSwitchesOnly(withBytesNumbersAndCheckBoxesDamaged(file));
        std::erase_if(damaged, [](const DamagedCopy& c) { return c.kind.startsWith(QLatin1String("check box to ")); });
        expectNoDamageTakenSilently(damaged, readCopy, older);
        expectEachRefused(cutInsideFields(file), readCopy);
        const std::vector<std::pair<int, int>> whole = wholeNumberFields(spans, rows, remarks);
        std::vector<DamagedCopy> rest = withoutSwitchesOnly(withLineEndsFieldsAndTextsDamaged(file));
        std::erase_if(rest, [&](const DamagedCopy& c) {
            if (c.kind != QLatin1String("fraction in a whole number")
                || std::find(whole.begin(), whole.end(), std::pair{c.line, c.field + 1}) == whole.end())
                return false;
            const ReadResult r = readCopy(c.bytes);
            EXPECT_TRUE(r.taken) << c.what.toStdString();
            const QList<QByteArray> saved = r.saved.split('\n');
            const QByteArray expected = QByteArray::number(std::trunc(*numberOf(c.value)), 'f', 0);
            EXPECT_EQ(c.line <= saved.size() ? fieldsOf(saved[c.line - 1]).value(c.field) : QByteArray(), expected)
                << c.what.toStdString();
            return true;
        });
        expectNoDamageTakenSilently(rest, readCopy, older);
    }
}

// A material index with a fraction is read: the material list stands on the
// index less one, rounded half to even, and the inputs take the index back
// from the list, so the file is saved with that whole index.
TEST(ContrafterDataFile, AFractionalMaterialIndexTakesTheListEntryItRoundsTo)
{
    const struct {
        const char* read;
        int index;
    } cases[] = {
        {"19", 19}, {"19.4", 19}, {"19.6", 20}, {"19.5", 19}, // list 18.5 -> 18
        {"20.5", 21},                                         // list 19.5 -> 20
        {"5.5", 5},   {"6.5", 7}, {"0.5", 1},                 // list -0.5 -> 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        const QByteArray line = QByteArray(c.read) + ",24,2.5,24,16.5,11600,1.25";
        Model m = newPosition();
        QString problem;
        ASSERT_TRUE(readDataBytes(handWrittenWithLine(50, line), m, &problem)) << problem.toStdString();
        EXPECT_EQ(m.in.MaterialIndex, c.index);
        Model whole = newPosition();
        ASSERT_TRUE(readDataBytes(handWrittenWithLine(50, QByteArray::number(c.index) + ",24,2.5,24,16.5,11600,1.25"), whole));
        EXPECT_EQ(dataFileBytes(m), dataFileBytes(whole));
    }
}

// A strength that is a text, no number, is the value the chosen timber
// class gives (DIN 1052 / EN 338: C24 fm,k 24, ft,0,k 14, fc,0,k 21,
// fv,k 2,0, E0,mean 11000, G,mean 690; GL24h G,mean 720), and the file is
// saved with that number. Under the user material (29) the user material
// gives it, here the first one, never set, whose fm,k 0 the box shows as 24.
// Without a material nothing gives it, and the file is refused.
TEST(ContrafterDataFile, AStrengthHoldingATextTakesTheChosenTimbersValue)
{
    using Strength = double Position::*;
    const struct {
        const char* what;
        int line;
        QByteArray text;
        Strength field;
        double expected; // 0: refused
        QByteArray saved;
    } cases[] = {
        {"C24, fm,k a text", 50, "6,\"abc\",2,21,14,11000,1.3", &Position::Fmk, 24, "6,24,2,21,14,11000,1.3"},
        {"C24, fm,k a word", 50, "6,abc,2,21,14,11000,1.3", &Position::Fmk, 24, "6,24,2,21,14,11000,1.3"},
        {"C24, fv,k a word", 50, "6,24,abc,21,14,11000,1.3", &Position::Fvk, 2, "6,24,2,21,14,11000,1.3"},
        {"C24, fc,0,k a text", 50, "6,24,2,\"x\",14,11000,1.3", &Position::Fc0k, 21, "6,24,2,21,14,11000,1.3"},
        {"C24, ft,0,k a word", 50, "6,24,2,21,abc,11000,1.3", &Position::Ft0k, 14, "6,24,2,21,14,11000,1.3"},
        {"C24, E0,mean a text", 50, "6,24,2,21,14,\"abc\",1.3", &Position::E0Mean, 11000,
         "6,24,2,21,14,11000,1.3"},
        {"GL24h, G,mean a word", 52, "abc,#TRUE#,2.4,#FALSE#,#TRUE#,0,#FALSE#,#TRUE#", &Position::GMean, 720,
         "720,#TRUE#,2.4,#FALSE#,#TRUE#,"},
        // An empty text and a truth word in quotes are texts, no numbers.
        {"C24, fm,k an empty text", 50, "6,\"\",2,21,14,11000,1.3", &Position::Fmk, 24, "6,24,2,21,14,11000,1.3"},
        {"C24, E0,mean a quoted truth word", 50, "6,24,2,21,14,\"#TRUE#\",1.3", &Position::E0Mean, 11000,
         "6,24,2,21,14,11000,1.3"},
        // A quoted number is that number.
        {"C24, a quoted fm,k", 50, "6,\"25.5\",2,21,14,11000,1.3", &Position::Fmk, 25.5,
         "6,25.5,2,21,14,11000,1.3"},
        {"the user material, a text", 50, "29,\"abc\",2,21,14,11000,1.3", &Position::Fmk, 24,
         "29,24,2,21,14,11000,1.3"},
        {"no material, a text", 50, "0,24,2,21,14,abc,1.3", &Position::E0Mean, 0, {}},
        // Blanks in front of a field are no part of it.
        {"C24, a blank before fm,k", 50, "6, 30,2,21,14,11000,1.3", &Position::Fmk, 30, "6,30,2,21,14,11000,1.3"},
        // A number with a tab in front is a damaged number.
        {"C24, a tab before fm,k", 50, "6,\t30,2,21,14,11000,1.3", &Position::Fmk, 0, {}},
        {"C24, a tab before fv,k", 50, "6,24,\t3,21,14,11000,1.3", &Position::Fvk, 0, {}},
        {"C24, a blank behind fv,k", 50, "6,24,3 ,21,14,11000,1.3", &Position::Fvk, 0, {}},
        // In quotes it is a text; fv,k has no box, and the timber gives it.
        {"C24, fv,k a quoted number, a blank before", 50, "6,24,\" 3\",21,14,11000,1.3", &Position::Fvk, 2,
         "6,24,2,21,14,11000,1.3"},
        {"C24, fv,k a quoted number, a blank behind", 50, "6,24,\"3 \",21,14,11000,1.3", &Position::Fvk, 2,
         "6,24,2,21,14,11000,1.3"},
        {"C24, fv,k a quoted number, a tab before", 50, "6,24,\"\t3\",21,14,11000,1.3", &Position::Fvk, 2,
         "6,24,2,21,14,11000,1.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = newPosition();
        m.PositionText = QStringLiteral("vorher");
        const QByteArray before = dataFileBytes(m);
        QString problem;
        const bool taken = readDataBytes(handWrittenWithLine(c.line, c.text), m, &problem);
        if (c.expected == 0) {
            EXPECT_FALSE(taken);
            EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.line))) << problem.toStdString();
            EXPECT_EQ(dataFileBytes(m), before);
            continue;
        }
        ASSERT_TRUE(taken) << problem.toStdString();
        EXPECT_DOUBLE_EQ(m.in.*c.field, c.expected);
        EXPECT_TRUE(linesOf(dataFileBytes(m)).value(c.line - 1).startsWith(c.saved))
            << linesOf(dataFileBytes(m)).value(c.line - 1).toStdString();
    }
}

// Under the user material (29) a strength that is a text takes the value
// of the user material the file names, as its box shows it: a 0 there is
// fm,k 24, ft,0,k 10, fc,0,k 15, E0,mean 10000, G,mean 700; fv,k is the
// user material's own. Where the file names no user material, or that one
// holds no number, the file is refused at a strength with a box.
TEST(ContrafterDataFile, AStrengthHoldingATextUnderTheUserMaterialTakesItsValue)
{
    using U = common::UserMaterial;
    using common::Cell;
    using Strength = double Position::*;
    const struct {
        const char* what;
        QByteArray material; // line 50
        QByteArray gmean;    // line 52
        QByteArray index;    // line 56
        Strength field;
        double expected;
        int refusedAt = 0; // the line refused at, 0 when read
        bool noCharringRate = false;
        QByteArray saved = {}; // line 50 as saved, where the file's text stays
        std::optional<Cell> userFvk = {}; // user material 1's fv,k, where not 3.5
    } cases[] = {
        {"fm,k a text", "29,\"abc\",2,21,14,11000,1.3", {}, "1", &Position::Fmk, 30},
        {"fv,k a word", "29,24,abc,21,14,11000,1.3", {}, "1", &Position::Fvk, 3.5},
        {"fc,0,k an empty text", "29,24,2,\"\",14,11000,1.3", {}, "1", &Position::Fc0k, 23},
        {"ft,0,k a word", "29,24,2,21,abc,11000,1.3", {}, "1", &Position::Ft0k, 18},
        {"E0,mean a quoted truth word", "29,24,2,21,14,\"#TRUE#\",1.3", {}, "1", &Position::E0Mean, 12000},
        {"G,mean a word", {}, "abc,#TRUE#,2.4,#FALSE#,#TRUE#,0,#FALSE#,#TRUE#", "1", &Position::GMean, 750},
        // An older file's 0 is the first user material.
        {"fm,k a text, user material 0", "29,\"abc\",2,21,14,11000,1.3", {}, "0", &Position::Fmk, 30},
        {"fm,k a text, user material 2 at 0", "29,\"abc\",2,21,14,11000,1.3", {}, "2", &Position::Fmk, 24},
        {"ft,0,k a text, user material 2 at 0", "29,24,2,21,\"x\",11000,1.3", {}, "2", &Position::Ft0k, 10},
        {"fc,0,k a text, user material 2 at 0", "29,24,2,\"x\",14,11000,1.3", {}, "2", &Position::Fc0k, 15},
        {"E0,mean a text, user material 2 at 0", "29,24,2,21,14,\"x\",1.3", {}, "\"2\"", &Position::E0Mean,
         10000},
        {"G,mean a text, user material 2 at 0", {}, "\"x\",#TRUE#,2.4,#FALSE#,#TRUE#,0,#FALSE#,#TRUE#", "2",
         &Position::GMean, 700},
        {"fv,k a text, user material 2 at 0", "29,24,\"x\",21,14,11000,1.3", {}, "2", &Position::Fvk, 0},
        {"fm,k a text, no such user material", "29,\"abc\",2,21,14,11000,1.3", {}, "4", &Position::Fmk, 0, 50},
        {"fm,k a text, the user material a text", "29,\"abc\",2,21,14,11000,1.3", {}, "\"abc\"", &Position::Fmk,
         0, 50},
        {"G,mean a text, no such user material", {}, "abc,#TRUE#,2.4,#FALSE#,#TRUE#,0,#FALSE#,#TRUE#", "4",
         &Position::GMean, 0, 52},
        {"fm,k a text, the user material's fm,k a text", "29,\"abc\",2,21,14,11000,1.3", {}, "3", &Position::Fmk,
         0, 50},
        // Only fm,k fails there; the number in the file stands.
        {"fc,0,k a text, the user material's fm,k a text", "29,24,2,\"x\",14,11000,1.3", {}, "3",
         &Position::Fc0k, 23},
        {"a blank behind a quoted fm,k", "29,\"24 \",2,21,14,11000,1.3", {}, "1", &Position::Fmk, 0, 50},
        // fv,k has no box and is the user material's own at every read of
        // the inputs, its text there 0 and saved as that text, so the
        // file's text is never used.
        {"fv,k a text, the user material's fv,k a text", "29,24,\"x\",21,14,11000,1.3", {}, "3", &Position::Fvk, 0,
         0, false, "29,24,\"hoch\",21,14,11000,1.3"},
        {"fv,k a word, material 0, the user material's fv,k a text", "0,24,abc,21,14,11000,1.3", {}, "3",
         &Position::Fvk, 0, 0, false, "0,24,\"hoch\",21,14,11000,1.3"},
        // So is its empty value (0 to the checks), saved as nothing, and
        // its truth word (#TRUE# -1), saved as the word.
        {"fv,k a word, the user material's fv,k empty", "29,24,abc,21,14,11000,1.3", {}, "1", &Position::Fvk, 0, 0,
         false, "29,24,,21,14,11000,1.3", Cell()},
        {"fv,k a text, material 30, the user material's fv,k empty", "30,24,\"x\",21,14,11000,1.3", {}, "1",
         &Position::Fvk, 0, 0, false, "30,24,,21,14,11000,1.3", Cell()},
        {"fv,k a word, the user material's fv,k #TRUE#", "29,24,abc,21,14,11000,1.3", {}, "1", &Position::Fvk, -1,
         0, false, "29,24,#TRUE#,21,14,11000,1.3", Cell(true)},
        {"fv,k a text, material 0, the user material's fv,k #FALSE#", "0,24,\"x\",21,14,11000,1.3", {}, "1",
         &Position::Fvk, 0, 0, false, "0,24,#FALSE#,21,14,11000,1.3", Cell(false)},
        // The file's own empty field or truth word under a user material
        // stays as read until the inputs take the material's value.
        {"fv,k empty, user material 1", "29,24,,21,14,11000,1.3", {}, "1", &Position::Fvk, 0, 0, false,
         "29,24,,21,14,11000,1.3"},
        {"fv,k #TRUE#, material 0, user material 1", "0,24,#TRUE#,21,14,11000,1.3", {}, "1", &Position::Fvk, -1, 0,
         false, "0,24,#TRUE#,21,14,11000,1.3"},
        // Outside the timbers' list every index takes fv,k from the user
        // material, so the same holds there. With no such row no material
        // gives it: the checks hold 0, or the number the field spells, which
        // none uses (without a row there is no charring rate and the fire
        // design is not made), and the file's value is saved again as read:
        // a text, a quoted number, a truth word, an empty field.
        {"fv,k a text, material 0", "0,24,\"x\",21,14,11000,1.3", {}, "1", &Position::Fvk, 3.5},
        {"fv,k a text, material 30", "30,24,\"x\",21,14,11000,1.3", {}, "1", &Position::Fvk, 3.5},
        {"fv,k a word, material 30, user material 2 at 0", "30,24,abc,21,14,11000,1.3", {}, "2", &Position::Fvk, 0},
        {"fv,k a text, material 0, no such user material", "0,24,\"x\",21,14,11000,1.3", {}, "4", &Position::Fvk, 0,
         0, true, "0,24,\"x\",21,14,11000,1.3"},
        {"fv,k a text, material 30, no such user material", "30,24,\"x\",21,14,11000,1.3", {}, "4", &Position::Fvk,
         0, 0, true, "30,24,\"x\",21,14,11000,1.3"},
        {"fv,k a text, no such user material", "29,24,\"x\",21,14,11000,1.3", {}, "4", &Position::Fvk, 0, 0, true,
         "29,24,\"x\",21,14,11000,1.3"},
        {"fv,k a word, no such user material", "29,24,abc,21,14,11000,1.3", {}, "4", &Position::Fvk, 0, 0, true,
         "29,24,\"abc\",21,14,11000,1.3"},
        {"fv,k a quoted number, no such user material", "29,24,\"2.5\",21,14,11000,1.3", {}, "4", &Position::Fvk,
         2.5, 0, true, "29,24,\"2.5\",21,14,11000,1.3"},
        {"fv,k a quoted number, material 30, no such user material", "30,24,\"2.5\",21,14,11000,1.3", {}, "4",
         &Position::Fvk, 2.5, 0, true, "30,24,\"2.5\",21,14,11000,1.3"},
        {"fv,k #TRUE#, no such user material", "29,24,#TRUE#,21,14,11000,1.3", {}, "4", &Position::Fvk, -1, 0,
         true, "29,24,#TRUE#,21,14,11000,1.3"},
        {"fv,k #FALSE#, material 0, no such user material", "0,24,#FALSE#,21,14,11000,1.3", {}, "4",
         &Position::Fvk, 0, 0, true, "0,24,#FALSE#,21,14,11000,1.3"},
        {"fv,k empty, no such user material", "29,24,,21,14,11000,1.3", {}, "4", &Position::Fvk, 0, 0, true,
         "29,24,,21,14,11000,1.3"},
        // A plain number is saved as the number.
        {"fv,k a number, no such user material", "29,24,2.5,21,14,11000,1.3", {}, "4", &Position::Fvk, 2.5, 0,
         true, "29,24,2.5,21,14,11000,1.3"},
        // A number with a blank or tab about it is a text in quotes, read as
        // any other text: the row's fv,k where the row exists, else held.
        {"fv,k \" 2\", user material 1", "29,24,\" 2\",21,14,11000,1.3", {}, "1", &Position::Fvk, 3.5, 0, false,
         "29,24,3.5,21,14,11000,1.3"},
        {"fv,k \"2 \", user material 1", "29,24,\"2 \",21,14,11000,1.3", {}, "1", &Position::Fvk, 3.5, 0, false,
         "29,24,3.5,21,14,11000,1.3"},
        {"fv,k \"\\t2\", material 0, user material 1", "0,24,\"\t2\",21,14,11000,1.3", {}, "1", &Position::Fvk,
         3.5, 0, false, "0,24,3.5,21,14,11000,1.3"},
        {"fv,k \" 2\", material 0, no such user material", "0,24,\" 2\",21,14,11000,1.3", {}, "4",
         &Position::Fvk, 0, 0, true, "0,24,\" 2\",21,14,11000,1.3"},
        {"fv,k \"2 \", no such user material", "29,24,\"2 \",21,14,11000,1.3", {}, "4", &Position::Fvk, 0, 0,
         true, "29,24,\"2 \",21,14,11000,1.3"},
        {"fv,k \"\\t2\", material 30, no such user material", "30,24,\"\t2\",21,14,11000,1.3", {}, "4",
         &Position::Fvk, 0, 0, true, "30,24,\"\t2\",21,14,11000,1.3"},
        // The row's own fv,k such a text: saved so, and opened again. In the
        // comma setting "3.5" reads as no number (the point groups
        // thousands), so the checks take 0.
        {"fv,k a text, the user material's fv,k \"3.5 \"", "29,24,\"x\",21,14,11000,1.3", {}, "1", &Position::Fvk,
         0, 0, false, "29,24,\"3.5 \",21,14,11000,1.3", Cell(QStringLiteral("3.5 "))},
        {"fv,k a text, the user material's fv,k \"\\t3.5\"", "29,24,\"x\",21,14,11000,1.3", {}, "1",
         &Position::Fvk, 0, 0, false, "29,24,\"\t3.5\",21,14,11000,1.3", Cell(QStringLiteral("\t3.5"))},
        // Unquoted, it is a damaged number.
        {"fv,k a tab before a number, user material 1", "29,24,\t2,21,14,11000,1.3", {}, "1", &Position::Fvk, 0,
         50},
        {"fv,k a blank behind a number, no such user material", "0,24,2 ,21,14,11000,1.3", {}, "4",
         &Position::Fvk, 0, 50},
    };
    common::UserMaterialTable table;
    table.materials.resize(3);
    const auto set = [&table](int row, std::initializer_list<std::pair<int, common::Cell>> values) {
        for (const auto& [field, v] : values)
            table.at(row).values[std::size_t(field)] = v;
    };
    set(1, {{U::Fmk, Cell(30.0)}, {U::Ft0k, Cell(18.0)}, {U::Fc0k, Cell(23.0)}, {U::E0mean, Cell(12000.0)},
            {U::Gmean, Cell(750.0)}, {U::Fvk, Cell(3.5)}});
    set(2, {{U::Fmk, Cell(0.0)}, {U::Fc0k, Cell(0.0)}, {U::E0mean, Cell(0.0)}, {U::Gmean, Cell(0.0)},
            {U::Fvk, Cell(0.0)}});
    set(3, {{U::Fmk, Cell(QStringLiteral("hoch"))}, {U::Fc0k, Cell(23.0)}, {U::Fvk, Cell(QStringLiteral("hoch"))}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QByteArray> lines = linesOf(fixture("hand_written.ct3"));
        lines[49] = c.material.isNull() ? QByteArray("29,24,2,21,14,11000,1.3") : c.material;
        if (!c.gmean.isNull())
            lines[51] = c.gmean;
        lines[55] = c.index;
        const QByteArray bytes = lines.join("\r\n") + "\r\n";
        common::UserMaterialTable materials = table;
        if (c.userFvk)
            materials.at(1).values[U::Fvk] = *c.userFvk;
        Model m = newPosition();
        m.userMaterials = materials;
        m.PositionText = QStringLiteral("vorher");
        const QByteArray before = dataFileBytes(m);
        QString problem;
        const bool taken = readDataBytes(bytes, m, &problem);
        if (c.refusedAt != 0) {
            EXPECT_FALSE(taken);
            EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.refusedAt))) << problem.toStdString();
            EXPECT_EQ(dataFileBytes(m), before);
            continue;
        }
        ASSERT_TRUE(taken) << problem.toStdString();
        EXPECT_DOUBLE_EQ(m.in.*c.field, c.expected);
        if (c.noCharringRate) {
            EXPECT_FALSE(charringValues(m).known);
        }
        // Saved with that number, or the file's text, and opens again the same.
        const QByteArray saved = dataFileBytes(m);
        if (!c.saved.isNull()) {
            EXPECT_EQ(linesOf(saved).value(49), c.saved);
        }
        Model again = newPosition();
        again.userMaterials = materials;
        ASSERT_TRUE(readDataBytes(saved, again));
        EXPECT_DOUBLE_EQ(again.in.*c.field, c.expected);
        EXPECT_EQ(dataFileBytes(again), saved);
    }
}

// The user material's number holds a text under any material, "anderes
// Material" (29) too, where it names no row of the table. The text is
// saved as read and opens again the same; the strengths stay the file's.
TEST(ContrafterDataFile, AUserMaterialIndexHoldsAText)
{
    const struct {
        const char* what;
        QByteArray material; // line 50
        QByteArray index;    // line 56
        bool taken;
        QByteArray saved;
    } cases[] = {
        {"C24, a text", "6,24,2,21,14,11000,1.3", "\"abc\"", true, "\"abc\""},
        {"C24, a word", "6,24,2,21,14,11000,1.3", "abc", true, "\"abc\""},
        {"GL24h, a text", "19,24,2.5,24,16.5,11600,1.25", "\"x\"", true, "\"x\""},
        {"user material, a number", "29,24,2,21,14,11000,1.3", "2", true, "2"},
        {"user material, a quoted number", "29,24,2,21,14,11000,1.3", "\"2\"", true, "\"2\""},
        {"user material, a text", "29,24,2,21,14,11000,1.3", "\"abc\"", true, "\"abc\""},
        {"user material, a word", "29,24,2,21,14,11000,1.3", "abc", true, "\"abc\""},
        // An empty text and a truth word in quotes are texts too.
        {"user material, an empty text", "29,24,2,21,14,11000,1.3", "\"\"", true, "\"\""},
        {"user material, a quoted truth word", "29,24,2,21,14,11000,1.3", "\"#TRUE#\"", true, "\"#TRUE#\""},
        {"C24, an empty text", "6,24,2,21,14,11000,1.3", "\"\"", true, "\"\""},
        // A number beyond 16 bits, quoted or not, names no row and no list
        // entry: it is held as read.
        {"C24, beyond 16 bits", "6,24,2,21,14,11000,1.3", "40000", true, "40000"},
        {"user material, beyond 16 bits", "29,24,2,21,14,11000,1.3", "-40000", true, "-40000"},
        {"C24, quoted beyond 16 bits", "6,24,2,21,14,11000,1.3", "\"40000\"", true, "\"40000\""},
        {"user material, quoted beyond 16 bits", "29,24,2,21,14,11000,1.3", "\"-40000\"", true, "\"-40000\""},
        // A bare truth word is held as read too.
        {"user material, a truth word", "29,24,2,21,14,11000,1.3", "#TRUE#", true, "#TRUE#"},
        // A quoted number with a blank or tab about it is a text as well;
        // unquoted it is a damaged number.
        {"user material, quoted with a blank before", "29,24,2,21,14,11000,1.3", "\" 2\"", true, "\" 2\""},
        {"user material, quoted with a blank after", "29,24,2,21,14,11000,1.3", "\"2 \"", true, "\"2 \""},
        {"C24, quoted with a tab before", "6,24,2,21,14,11000,1.3", "\"\t2\"", true, "\"\t2\""},
        // A held 0 becomes the first user material, as a 0 does.
        {"user material, quoted zero with a blank", "29,24,2,21,14,11000,1.3", "\" 0\"", true, "1"},
        {"user material, a tab before", "29,24,2,21,14,11000,1.3", "\t2", false, ""},
        {"user material, a blank after", "29,24,2,21,14,11000,1.3", "2 ", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QByteArray> lines = linesOf(handWrittenWithLine(50, c.material));
        lines[55] = c.index;
        const QByteArray bytes = lines.join("\r\n") + "\r\n";
        Model m = newPosition();
        m.PositionText = QStringLiteral("vorher");
        const QByteArray before = dataFileBytes(m);
        QString problem;
        const bool taken = readDataBytes(bytes, m, &problem);
        ASSERT_EQ(taken, c.taken) << problem.toStdString();
        if (!taken) {
            EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile 56: "))) << problem.toStdString();
            EXPECT_EQ(dataFileBytes(m), before);
            continue;
        }
        // The file's strengths stand, whatever the index.
        EXPECT_EQ(m.in.Fmk, 24);
        const QByteArray saved = dataFileBytes(m);
        EXPECT_EQ(linesOf(saved).value(55), c.saved);
        Model again = newPosition();
        ASSERT_TRUE(readDataBytes(saved, again));
        EXPECT_EQ(again.in.UserMaterialIndex, m.in.UserMaterialIndex);
        EXPECT_EQ(dataFileBytes(again), saved);
    }
}

// cpe,1 of the underwind, the factor on g, the edge rafter's spacing, hv,
// b1 and the partial load's start hold a text where no step computes with
// it, and save it as read. Where a step would (an underwind switch, the
// suction check, the drift, a partial load), that step could not be
// carried out and an earlier value would stand in: the file is refused at
// the text's line. hand_written.ct3 has the underwind at 90°, the gable and
// the upper cantilever on, the suction check on, the drift off and partial
// loads on the rafter.
TEST(ContrafterDataFile, AValueHoldsATextWhereNoStepComputesWithIt)
{
    using Lines = std::vector<std::pair<int, QByteArray>>;
    const Lines noUnderwind = {{51, "24,#FALSE#,0,#FALSE#,2,1"}, {52, "720,#TRUE#,2.4,#FALSE#,#FALSE#,0,#FALSE#,#FALSE#"}};
    const Lines noPartialLoad = {{58, "0"}, {59, "0"}, {64, "0"}, {65, "0"}};
    const struct {
        const char* what;
        Lines lines;
        common::Cell Position::*field;
        int line, field_; // where the value stands (from 1, from 0)
        bool taken;
    } cases[] = {
        {"cpe,1 a text, underwind used", {{44, "9.5,\"abc\",-0.9,0,0.75"}}, &Position::UnderwindCpe1, 44, 1, false},
        {"cpe,1 a word, only the gable uses it",
         {{44, "9.5,abc,-0.9,0,0.75"}, {51, "24,#FALSE#,0,#FALSE#,2,1"},
          {52, "720,#TRUE#,2.4,#FALSE#,#FALSE#,0,#FALSE#,#TRUE#"}},
         &Position::UnderwindCpe1, 44, 1, false},
        {"cpe,1 a text, no underwind", [&] { Lines l = noUnderwind; l.push_back({44, "9.5,\"abc\",-0.9,0,0.75"}); return l; }(),
         &Position::UnderwindCpe1, 44, 1, true},
        {"factor on g a text, suction check on", {{44, "9.5,-1.2,-0.9,0,\"abc\""}}, &Position::DeadLoadReduction, 44, 4,
         true},
        {"factor on g a word", {{44, "9.5,-1.2,-0.9,0,abc"}}, &Position::DeadLoadReduction, 44, 4, true},
        {"edge spacing a text, suction check on", {{52, "720,#TRUE#,2.4,#FALSE#,#TRUE#,\"abc\",#FALSE#,#TRUE#"}},
         &Position::EdgeRafterSpacing, 52, 5, false},
        {"edge spacing a text, suction check off",
         {{45, "1.5,#FALSE#,#FALSE#,#TRUE#,#FALSE#"}, {52, "720,#TRUE#,2.4,#FALSE#,#TRUE#,\"abc\",#FALSE#,#TRUE#"}},
         &Position::EdgeRafterSpacing, 52, 5, true},
        {"hv a text, drift off", {{53, "#FALSE#,\"abc\",6,,1,20,1,1,1"}}, &Position::StepHeight, 53, 1, true},
        {"hv a text, drift on", {{53, "#TRUE#,\"abc\",6,,1,20,1,1,1"}}, &Position::StepHeight, 53, 1, false},
        {"b1 a word, drift off", {{53, "#FALSE#,2,abc,,1,20,1,1,1"}}, &Position::AdjacentWidth, 53, 2, true},
        {"b1 a word, drift on", {{53, "#TRUE#,2,abc,,1,20,1,1,1"}}, &Position::AdjacentWidth, 53, 2, false},
        {"start a text, partial loads on", {{66, "1.25,\"abc\",\"Kassel\""}}, &Position::PartialLoadStart, 66, 1, false},
        {"start a text, no partial load",
         [&] { Lines l = noPartialLoad; l.push_back({66, "1.25,\"abc\",\"Kassel\""}); return l; }(),
         &Position::PartialLoadStart, 66, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QByteArray> lines = linesOf(fixture("hand_written.ct3"));
        for (const auto& [line, text] : c.lines)
            lines[line - 1] = text;
        const QByteArray bytes = lines.join("\r\n") + "\r\n";
        Model m = newPosition();
        m.PositionText = QStringLiteral("vorher");
        const QByteArray before = dataFileBytes(m);
        QString problem;
        const bool taken = readDataBytes(bytes, m, &problem);
        ASSERT_EQ(taken, c.taken) << problem.toStdString();
        if (!taken) {
            EXPECT_EQ(problem, QStringLiteral("Zeile %1: „abc“ – keine Zahl.").arg(c.line));
            EXPECT_EQ(dataFileBytes(m), before);
            continue;
        }
        const common::Cell& held = m.in.*c.field;
        ASSERT_TRUE(held.isText());
        EXPECT_EQ(held.textValue(), QStringLiteral("abc"));
        const QByteArray saved = dataFileBytes(m);
        EXPECT_EQ(linesOf(saved).value(c.line - 1).split(',').value(c.field_), QByteArray("\"abc\""));
        Model again = newPosition();
        ASSERT_TRUE(readDataBytes(saved, again));
        EXPECT_EQ(again.in.*c.field, held);
        EXPECT_EQ(dataFileBytes(again), saved);
    }
}

// In those values a quoted number is a text: it is held and saved quoted as
// read, and the steps compute with the number it spells in the suite's
// locale, blanks about it aside. Where a step computes with it and it spells
// none there, the file is refused at its line; an unquoted number with a tab
// before it is a damaged number and refused anywhere. hand_written.ct3 has
// the underwind, the suction check and partial loads on, the drift off.
TEST(ContrafterDataFile, AHeldValueKeepsAQuotedNumberAsItsText)
{
    const struct {
        const char* what;
        char decimal;
        int line, field_; // where the value stands (from 1, from 0)
        QByteArray text;
        common::Cell Position::*field;
        bool taken;
        QByteArray held; // the text held and saved in quotes, "" for a number
        double number;
    } cases[] = {
        {"factor on g, quoted, point set", '.', 44, 4, "\"0.6\"", &Position::DeadLoadReduction, true, "0.6", 0.6},
        {"factor on g, a quoted number with a blank", '.', 44, 4, "\"0.6 \"", &Position::DeadLoadReduction, true,
         "0.6 ", 0.6},
        {"factor on g, a plain number", ',', 44, 4, "0.6", &Position::DeadLoadReduction, true, "", 0.6},
        {"factor on g, a tab before", '.', 44, 4, "\t0.6", &Position::DeadLoadReduction, false, "", 0},
        {"cpe,1 quoted, underwind used", ',', 44, 1, "\"-1,2\"", &Position::UnderwindCpe1, true, "-1,2", -1.2},
        {"cpe,1 quoted with a point, comma set, underwind used", ',', 44, 1, "\"-1.2\"", &Position::UnderwindCpe1,
         false, "", 0},
        {"edge spacing quoted, suction check on", ',', 52, 5, "\"67,5\"", &Position::EdgeRafterSpacing, true, "67,5",
         67.5},
        {"edge spacing quoted with a blank, suction check on", '.', 52, 5, "\" 62.5\"", &Position::EdgeRafterSpacing,
         true, " 62.5", 62.5},
        {"start quoted, partial loads on", ',', 66, 1, "\"0,5\"", &Position::PartialLoadStart, true, "0,5", 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Context::instance().setDecimalSeparator(QChar(QLatin1Char(c.decimal)));
        QList<QByteArray> fields = linesOf(fixture("hand_written.ct3")).value(c.line - 1).split(',');
        fields[c.field_] = c.text;
        Model m = newPosition();
        QString problem;
        ASSERT_EQ(readDataBytes(handWrittenWithLine(c.line, fields.join(',')), m, &problem), c.taken)
            << problem.toStdString();
        if (!c.taken) {
            EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.line))) << problem.toStdString();
            continue;
        }
        const common::Cell& held = m.in.*c.field;
        double v = 0;
        ASSERT_TRUE(heldNumber(held, v));
        EXPECT_NEAR(v, c.number, 1e-9);
        const QByteArray saved = dataFileBytes(m);
        if (c.held.isEmpty()) {
            EXPECT_TRUE(held.isNumber());
            EXPECT_EQ(linesOf(saved).value(c.line - 1).split(',').value(c.field_), c.text);
        } else {
            ASSERT_TRUE(held.isText());
            EXPECT_EQ(held.textValue(), QString::fromLatin1(c.held));
            EXPECT_TRUE(linesOf(saved).value(c.line - 1).contains("\"" + c.held + "\""))
                << linesOf(saved).value(c.line - 1).toStdString();
        }
        Model again = newPosition();
        ASSERT_TRUE(readDataBytes(saved, again));
        EXPECT_EQ(again.in.*c.field, held);
        EXPECT_EQ(dataFileBytes(again), saved);
    }
    platform::Context::instance().setDecimalSeparator(QChar(QLatin1Char(',')));
}

// Every truth field takes any number, not 0 on, and is saved as #TRUE# or
// #FALSE#; the five switches (true, true in the table) hold any value and are
// saved as they were read, 2 as 2, 0.5 as 0.5 and a text or a word as that
// text; in the others a word that is no number refuses the file (lines of
// hand_written.ct3 as saved again).
TEST(ContrafterDataFile, TruthFieldsTakeAnyNumber)
{
    const common::testing::ReadResult good = readCopy(fixture("hand_written.ct3"));
    ASSERT_TRUE(good.taken);
    common::testing::expectTruthFieldsRead(good.saved,
                                           {
                                               {43, 2, "PositiveCpeOn"},
                                               {45, 1, "UnderwindOn", true, true},
                                               {45, 2, "UpliftCheckOn", true, true},
                                               {45, 3, "PointLoadOn", true, true},
                                               {45, 4, "SnowOverhangOn"},
                                               {46, 0, "SnowGuardOn"},
                                               {48, 1, "CantileverPositiveOnly"},
                                               {48, 5, "GlulamFmIncrease", true, true},
                                               {48, 6, "KertoFmReduction"},
                                               {48, 7, "KdefWetIncrease"},
                                               {48, 8, "CantileverDoubleLimit"},
                                               {51, 1, "ConstantWindOn"},
                                               {51, 3, "Underwind90On", true, true},
                                               {52, 1, "LateralBucklingCheckOn"},
                                               {52, 3, "NorthLowlandSnow"},
                                               {52, 4, "GableUnderwindOn"},
                                               {52, 6, "WindExtraLoadsAllDirections"},
                                               {52, 7, "UpperCantileverUnderwind"},
                                               {53, 0, "SnowDriftOn"},
                                               {57, 0, "FireDesignOn"},
                                               {57, 3, "BearingCheckOn"},
                                               {57, 4, "ClawCharReduction"},
                                           },
                                           readCopy);
}

// A switch given a text or a word holds that text: it is off wherever it is
// tested, is written back as the text and opens again as the same value.
TEST(ContrafterDataFile, ASwitchHoldingATextIsOffAndKeepsIt)
{
    using Switch = common::Cell Position::*;
    const struct {
        const char* what;
        Switch field;
        int line;
        QByteArray text;
    } cases[] = {
        {"UnderwindOn", &Position::UnderwindOn, 45, "1.5,ja,#TRUE#,#TRUE#,#FALSE#"},
        {"UpliftCheckOn", &Position::UpliftCheckOn, 45, "1.5,#FALSE#,ja,#TRUE#,#FALSE#"},
        {"PointLoadOn", &Position::PointLoadOn, 45, "1.5,#FALSE#,#TRUE#,ja,#FALSE#"},
        {"GlulamFmIncrease", &Position::GlulamFmIncrease, 48, "2,#TRUE#,4,3,2,ja,#FALSE#,#TRUE#,#FALSE#"},
        {"Underwind90On", &Position::Underwind90On, 51, "24,#FALSE#,0,ja,2,1"},
    };
    for (const auto& c : cases) {
        for (const QByteArray& word : {QByteArray("ja"), QByteArray("\"nein\""), QByteArray("\"#TRUE#\"")}) {
            SCOPED_TRACE(std::string(c.what) + " = " + word.toStdString());
            QByteArray line = c.text;
            line.replace("ja", word);
            Model m = newPosition();
            QString problem;
            ASSERT_TRUE(readDataBytes(handWrittenWithLine(c.line, line), m, &problem)) << problem.toStdString();
            const common::Cell& held = m.in.*c.field;
            ASSERT_TRUE(held.isText());
            EXPECT_EQ(held.textValue(), QString::fromLatin1(word).remove(QLatin1Char('"')));
            EXPECT_FALSE(held.isOn());
            const QByteArray saved = dataFileBytes(m);
            QByteArray quoted = c.text;
            quoted.replace("ja", word.startsWith('"') ? word : "\"" + word + "\"");
            EXPECT_TRUE(linesOf(saved).contains(quoted));
            Model again = newPosition();
            ASSERT_TRUE(readDataBytes(saved, again));
            EXPECT_EQ(again.in.*c.field, held);
            EXPECT_EQ(dataFileBytes(again), saved);
        }
    }
}

// Each refusal names its line and why, and the open position stays.
TEST(ContrafterDataFile, RefusalNamesTheLineAndTheReason)
{
    const QByteArray good = fixture("hand_written.ct3");
    const struct {
        const char* what;
        QByteArray bytes;
        const char* problem; // the start of the reason
    } cases[] = {
        {"a letter in a number", handWrittenWithLine(27, "3.x5"), "Zeile 27: „3.x5“ ist keine Zahl."},
        {"a word", handWrittenWithLine(41, "30,abc,2.5,2,1"), "Zeile 41: „abc“ ist keine Zahl."},
        {"NaN", handWrittenWithLine(44, "NaN,-1.2,-0.9,0,0.75"), "Zeile 44: „NaN“ ist keine Zahl."},
        // A D exponent is no form the saver writes.
        {"a D exponent", handWrittenWithLine(44, "1D1,-1.2,-0.9,0,0.75"), "Zeile 44: „1D1“ ist keine Zahl."},
        {"inf", handWrittenWithLine(49, "10,inf"), "Zeile 49: „inf“ ist keine Zahl."},
        {"a load group beyond 16 bits", handWrittenWithLine(38, "40000"), "Zeile 38: der Wert „40000“"},
        // Beyond what a field of its kind holds.
        {"a load beyond a single", handWrittenWithLine(42, "0.6,0.2,0.35,1E+39,0.85,0.65,0.39"),
         "Zeile 42: „1E+39“ ist keine Zahl einfacher Genauigkeit."},
        {"an altitude beyond 16 bits", handWrittenWithLine(47, "40000,2"), "Zeile 47: der Wert „40000“"},
        {"a material beyond 16 bits", handWrittenWithLine(50, "40000,24,2.5,24,16.5,11600,1.25"),
         "Zeile 50: der Wert „40000“"},
        {"a line behind the last record", good + "0\r\n", "Zeile 67: „0“ – Nach dem letzten"},
        {"cut inside the last text", good.left(good.lastIndexOf("ssel")), "Die Datei ist abgeschnitten"},
        {"cut after the last line's last field", good.left(good.size() - 2), "Die Datei ist abgeschnitten"},
        {"cut inside a number", good.left(good.indexOf("\r\n9.5,") + 4), "Die Datei ist abgeschnitten"},
    };
    for (const auto& c : cases) {
        Model m = newPosition();
        m.PositionText = QStringLiteral("vorher");
        const QByteArray before = dataFileBytes(m);
        QString problem;
        EXPECT_FALSE(readDataBytes(c.bytes, m, &problem)) << c.what;
        EXPECT_TRUE(problem.startsWith(QString::fromUtf8(c.problem))) << c.what << ": " << problem.toStdString();
        EXPECT_EQ(dataFileBytes(m), before) << c.what;
    }
}


// A count of 0 or below holds no rows: the file is read with no lines for
// it and saved back with the count as it was.
TEST(ContrafterDataFile, CountsOfNoRowsAreReadAndSavedAsTheyStand)
{
    const struct {
        int spans;
        int loads;
        const char* what;
    } cases[] = {
        {0, 0, "no spans"},
        {-2, 0, "a negative span count"},
        {2, -1, "a negative number of additional loads"},
        {-1, -3, "both negative"},
    };
    for (const auto& c : cases) {
        Model m = newPosition();
        m.in.SpanCount = Int16(c.spans);
        m.in.AdditionalLoadCount = Int16(c.loads);
        const QByteArray bytes = dataFileBytes(m);
        const QList<QByteArray> lines = linesOf(bytes);
        const int spanLines = std::max(c.spans, 0);
        ASSERT_EQ(lines.size(), expectedLines(spanLines, 0, 0)) << c.what;
        EXPECT_EQ(lines[25].toInt(), c.spans) << c.what;
        EXPECT_EQ(lines[26 + spanLines].toInt(), c.loads) << c.what;
        Model back = newPosition();
        ASSERT_TRUE(readDataBytes(bytes, back)) << c.what;
        EXPECT_EQ(back.in.SpanCount, c.spans) << c.what;
        EXPECT_EQ(back.in.AdditionalLoadCount, c.loads) << c.what;
        EXPECT_EQ(back.in.CantileverLeft, 0.8) << c.what;
        EXPECT_EQ(dataFileBytes(back), bytes) << c.what;
    }
}

// A whole-number field takes a fraction rounded half to even (2.5 to 2,
// 3.5 to 4, -0.5 to 0, -1.5 to -2) and saves the whole number; a fraction
// that rounds beyond 16 bits is refused as that number would be.
TEST(ContrafterDataFile, WholeNumberFieldsTakeAFractionRoundedHalfToEven)
{
    Model saved = newPosition();
    ASSERT_TRUE(readDataBytes(fixture("hand_written.ct3"), saved));
    const QList<QByteArray> good = linesOf(dataFileBytes(saved));
    const auto withField = [&](int line, int field, const QByteArray& value) {
        QList<QByteArray> l = good;
        QList<QByteArray> fields = common::testing::fieldsOf(l[line - 1]);
        fields[field] = value;
        l[line - 1] = fields.join(',');
        return l.join("\r\n") + "\r\n";
    };
    const struct {
        int line;  // from 1
        int field; // from 0
        const char* value;
        int taken;
        std::function<int(const Position&)> held;
    } cases[] = {
        {6, 0, "2.5", 2, [](const Position& p) { return p.HorizontalSupport(1); }},
        {7, 0, "-0.5", 0, [](const Position& p) { return p.HorizontalSupport(2); }},
        {41, 4, "3.5", 4, [](const Position& p) { return p.ReservedFlagA; }},
        {43, 0, "2.5", 2, [](const Position& p) { return p.WindZone; }},
        {43, 0, "3.5", 4, [](const Position& p) { return p.WindZone; }},
        {43, 1, "1.5", 2, [](const Position& p) { return p.TerrainCategory; }},
        {43, 1, "2.5", 2, [](const Position& p) { return p.TerrainCategory; }},
        {46, 1, "2.5", 2, [](const Position& p) { return p.RoofForm; }},
        {46, 2, "-1.5", -2, [](const Position& p) { return p.ReservedFlagB; }},
        {46, 3, "3.5", 4, [](const Position& p) { return p.ImposedLoadDuration; }},
        {47, 0, "450.5", 450, [](const Position& p) { return p.SiteAltitude; }},
        {47, 0, "-32768.5", -32768, [](const Position& p) { return p.SiteAltitude; }},
        {47, 1, "4.5", 4, [](const Position& p) { return p.SnowZone; }},
        {48, 0, "1.5", 2, [](const Position& p) { return p.ServiceClass; }},
        {48, 0, "2.5", 2, [](const Position& p) { return p.ServiceClass; }},
        {48, 2, "2.5", 2, [](const Position& p) { return p.DeflLimitQInst; }},
        {48, 2, "3.5", 4, [](const Position& p) { return p.DeflLimitQInst; }},
        {48, 3, "1.5", 2, [](const Position& p) { return p.DeflLimitNetFin; }},
        {48, 3, "3.5", 4, [](const Position& p) { return p.DeflLimitNetFin; }},
        {48, 4, "2.5", 2, [](const Position& p) { return p.DeflLimitFin; }},
        {51, 4, "1.5", 2, [](const Position& p) { return p.WindAreasFromBuildingEdge; }},
        {51, 5, "2.6", 3, [](const Position& p) { return p.ImposedLoadCategory; }},
        {53, 4, "1.5", 2, [](const Position& p) { return p.StepType; }},
        {53, 4, "2.5", 2, [](const Position& p) { return p.StepType; }},
        {53, 6, "0.5", 0, [](const Position& p) { return p.HigherRoofPitchedToAnnex; }},
        {53, 6, "1.5", 2, [](const Position& p) { return p.HigherRoofPitchedToAnnex; }},
        {53, 7, "0.5", 0, [](const Position& p) { return p.TroughFormation; }},
        {53, 8, "1.4", 1, [](const Position& p) { return p.DriftLimitRule; }},
        {57, 1, "2.5", 2, [](const Position& p) { return p.FireResistanceClass; }},
        {57, 6, "3.5", 4, [](const Position& p) { return p.BearingOverhang; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + " " + c.value);
        Model m = newPosition();
        QString problem;
        if (!readDataBytes(withField(c.line, c.field, c.value), m, &problem)) {
            ADD_FAILURE() << "refused: " << problem.toStdString();
            continue;
        }
        EXPECT_EQ(c.held(m.in), c.taken);
        EXPECT_EQ(dataFileBytes(m), withField(c.line, c.field, QByteArray::number(c.taken)));
    }
    const struct {
        int line, field;
        const char* value;
    } beyond[] = {
        {47, 0, "32767.5"},
        {46, 1, "-32768.6"},
        {6, 0, "32767.6"},
    };
    for (const auto& c : beyond) {
        Model m = newPosition();
        const QByteArray before = dataFileBytes(m);
        QString problem;
        EXPECT_FALSE(readDataBytes(withField(c.line, c.field, c.value), m, &problem)) << c.value;
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: der Wert „%2“").arg(c.line).arg(c.value)))
            << c.value << ": " << problem.toStdString();
        EXPECT_EQ(dataFileBytes(m), before) << c.value;
    }
}

// A count with a fraction is taken rounded half to even and reads as many
// rows: 2,5 spans the two span lines, 3,5 spans four. A count that rounds
// beyond what its table holds is refused.
TEST(ContrafterDataFile, CountsWithAFractionReadTheirRoundedRows)
{
    enum Count { Spans, Loads, Remarks };
    const struct {
        Count count;
        int rows;
        const char* value;
        const char* what;
    } cases[] = {
        {Spans, 2, "2.5", "2,5 spans"},
        {Spans, 2, "1.5", "1,5 spans"},
        {Spans, 4, "3.5", "3,5 spans"},
        {Spans, 10, "10.5", "10,5 spans"},
        {Loads, 2, "2.5", "2,5 load rows"},
        {Loads, 2, "1.5", "1,5 load rows"},
        {Loads, 0, "-0.5", "-0,5 load rows"},
        {Remarks, 2, "2.5", "2,5 remark lines"},
        {Remarks, 4, "3.5", "3,5 remark lines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m = newPosition();
        Position& p = m.in;
        int line = 0; // from 1
        if (c.count == Spans) {
            p.SpanCount = Int16(c.rows);
            for (int i = 1; i <= c.rows; ++i)
                p.SpanLength(i) = 1.25f * float(i);
            line = 26;
        } else if (c.count == Loads) {
            p.AdditionalLoadCount = Int16(c.rows);
            for (int r = 1; r <= c.rows; ++r)
                for (int k = 1; k <= kAdditionalLoadValues; ++k)
                    p.AdditionalLoads(r, k) = float(10 * r + k);
            line = 29;
        } else {
            m.remarks.RemarkLineCount = Int16(c.rows);
            for (int i = 1; i <= c.rows; ++i)
                m.remarks.RemarkLines(i) = QStringLiteral("Zeile %1").arg(i);
            line = 45;
        }
        const QByteArray whole = dataFileBytes(m);
        QList<QByteArray> l = linesOf(whole);
        ASSERT_EQ(l[line - 1], QByteArray::number(c.rows));
        l[line - 1] = c.value;
        Model back = newPosition();
        QString problem;
        if (!readDataBytes(l.join("\r\n") + "\r\n", back, &problem)) {
            ADD_FAILURE() << "refused: " << problem.toStdString();
            continue;
        }
        const int held = c.count == Spans ? back.in.SpanCount
                         : c.count == Loads ? back.in.AdditionalLoadCount
                                            : back.remarks.RemarkLineCount;
        EXPECT_EQ(held, c.rows);
        EXPECT_EQ(dataFileBytes(back), whole);
    }
    // 10,6 spans round to 11, beyond the ten the table holds; 50,6 load
    // rows to 51, beyond its fifty.
    const struct {
        int line;
        const char* value;
    } beyond[] = {{26, "10.6"}, {29, "50.6"}};
    for (const auto& c : beyond) {
        QList<QByteArray> l = linesOf(dataFileBytes(newPosition()));
        l[c.line - 1] = c.value;
        Model m = newPosition();
        QString problem;
        EXPECT_FALSE(readDataBytes(l.join("\r\n") + "\r\n", m, &problem)) << c.value;
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: der Wert „%2“").arg(c.line).arg(c.value)))
            << c.value << ": " << problem.toStdString();
    }
}
