#include "programs/weldseam/model/data_file.h"

#include "common/testing/damaged_copies.h"
#include "common/testing/truth_fields.h"

#include <QFile>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>

#include <gtest/gtest.h>

using namespace weldseam;

namespace {

QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(BRAMIL_TEST_DATA_DIR "/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

QList<QByteArray> lines(const QByteArray& bytes)
{
    QList<QByteArray> l = bytes.split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    for (QByteArray& line : l)
        if (line.endsWith('\r'))
            line.chop(1);
    return l;
}

QByteArray withLine(const QByteArray& bytes, int number, const QByteArray& text)
{
    QList<QByteArray> l = lines(bytes);
    l[number - 1] = text;
    return l.join("\r\n") + "\r\n";
}

} // namespace

TEST(WeldseamDataFile, NewPositionHasItsTwentyFourLines)
{
    WeldPosition p;
    p.ProjectName = common::Cell(QStringLiteral("Projekt A"));
    p.PositionNumber = common::Cell(QStringLiteral("1"));
    p.ProjectDate = common::Cell(QString());
    for (int i = 0; i < kSeamCount; ++i)
        p.Seams[std::size_t(i)] = {kDefaultSeams[i][0], kDefaultSeams[i][1]};
    for (int i = 0; i < 5; ++i)
        p.OwnSectionDims[std::size_t(i)] = kDefaultOwnSectionDims[i];
    const QByteArray bytes = weldFileBytes(p);
    EXPECT_EQ(bytes, fixture("new_position.wds"));
    const QList<QByteArray> l = lines(bytes);
    ASSERT_EQ(l.size(), 24);
    EXPECT_EQ(l[7], QByteArray("1,1,#FALSE#,2,\"\""));
    EXPECT_EQ(l[22], QByteArray("0"));
    EXPECT_EQ(l[23], QByteArray("0,1,10,16,1"));
}

TEST(WeldseamDataFile, OpenThenSaveGivesTheSameBytes)
{
    for (const char* name : {"new_position.wds", "full_position.wds"}) {
        const QByteArray bytes = fixture(name);
        WeldPosition p;
        ASSERT_EQ(readWeldBytes(bytes, p), ReadOutcome::Read) << name;
        EXPECT_EQ(weldFileBytes(p), bytes) << name;
    }
    // The first line holds My, Mz, Vy, Vz, Nd; the boxes go Nd, My, Mz, Vz, Vy.
    WeldPosition p;
    ASSERT_EQ(readWeldBytes(fixture("full_position.wds"), p), ReadOutcome::Read);
    EXPECT_EQ(p.DesignMy, 12.5);
    EXPECT_EQ(p.DesignMz, -3);
    EXPECT_EQ(p.DesignVy, 4);
    EXPECT_EQ(p.DesignVz, 25);
    EXPECT_EQ(p.DesignNd, -80);
    EXPECT_EQ(p.ProjectName.str(), QStringLiteral("Halle Süd"));
    EXPECT_EQ(p.SteelGrade, 3);
    EXPECT_EQ(p.YieldStrength, 180.5);
    EXPECT_FLOAT_EQ(p.WeldFactorAlpha, 0.7f);
    EXPECT_EQ(p.SelectedProfile, 9);
    EXPECT_EQ(p.ProfileFamily, 26);
    EXPECT_EQ(p.OwnSectionShape, 5);
    EXPECT_EQ(p.RemarkLines, QStringList({QStringLiteral("Bemerkung eins"), QStringLiteral("Bemerkung zwei")}));
    EXPECT_FLOAT_EQ(p.DesignMt, 1.5f);
    EXPECT_EQ(p.WeldVariant, 2);
    EXPECT_EQ(p.PlateThickness, 12);
    EXPECT_EQ(p.ButtSeamType, 4);
    EXPECT_FLOAT_EQ(p.Seams[0][0], 5);
    EXPECT_FLOAT_EQ(p.Seams[3][1], 50);
}

// The remarks dialog stores any number of lines the 16-bit count holds, and
// the file the program saves with them opens again.
TEST(WeldseamDataFile, AFileWithManyRemarkLinesOpensAgain)
{
    WeldPosition saved;
    ASSERT_EQ(readWeldBytes(fixture("full_position.wds"), saved), ReadOutcome::Read);
    for (const int count : {201, 32767}) {
        saved.RemarkLines.clear();
        for (int i = 1; i <= count; ++i)
            saved.RemarkLines << QStringLiteral("Zeile %1").arg(i);
        saved.RemarkLineCount = std::int16_t(count);
        const QByteArray bytes = weldFileBytes(saved);
        WeldPosition p;
        QString problem;
        ASSERT_EQ(readWeldBytes(bytes, p, &problem), ReadOutcome::Read) << count << problem.toStdString();
        EXPECT_EQ(p.RemarkLines, saved.RemarkLines) << count;
        EXPECT_EQ(p.ButtSeamType, 4) << count;
        EXPECT_EQ(weldFileBytes(p), bytes) << count;
    }
}

// A count below 1 reads no remark line: the next line is the last one, and
// the count is saved back as it stood.
TEST(WeldseamDataFile, ARemarkCountBelowOneReadsNoLine)
{
    const QByteArray good = fixture("new_position.wds");
    for (const char* count : {"0", "-1", "-32768"}) {
        const QByteArray bytes = withLine(withLine(good, 23, count), 24, "1.5,2,12,20,4");
        WeldPosition p;
        p.RemarkLines << QStringLiteral("vorher");
        QString problem;
        ASSERT_EQ(readWeldBytes(bytes, p, &problem), ReadOutcome::Read) << count << " " << problem.toStdString();
        EXPECT_EQ(p.RemarkLineCount, std::atoi(count)) << count;
        EXPECT_TRUE(p.RemarkLines.isEmpty()) << count;
        EXPECT_FLOAT_EQ(p.DesignMt, 1.5f) << count;
        EXPECT_EQ(p.ButtSeamType, 4) << count;
        EXPECT_EQ(weldFileBytes(p), bytes) << count;
        // The position keeps the count and 200 empty lines.
        Model m;
        applyPosition(m, p);
        EXPECT_EQ(m.remarks.RemarkLineCount, std::atoi(count)) << count;
        EXPECT_EQ(m.remarks.RemarkLines.ubound(), 200) << count;
        EXPECT_TRUE(m.remarks.RemarkLines(1).isEmpty()) << count;
        EXPECT_EQ(weldFileBytes(positionOf(m)), bytes) << count;
    }
    // A line announced by a count of 1 is a remark, not the last line.
    WeldPosition p;
    EXPECT_EQ(readWeldBytes(withLine(good, 23, "1"), p), ReadOutcome::Damaged);
}

TEST(WeldseamDataFile, MissingValuesOfOlderFilesTakeTheirDefaults)
{
    const QByteArray good = fixture("new_position.wds");
    WeldPosition p;
    // The notice names each value so filled, with its line, as a 0 replaced.
    common::FilledValues filled;
    ASSERT_EQ(readWeldBytes(withLine(good, 24, "0,0,0,0,0"), p, nullptr, &filled), ReadOutcome::Read);
    EXPECT_EQ(p.WeldVariant, 1);
    EXPECT_EQ(p.PlateThickness, 10);
    EXPECT_EQ(p.RoundBarDiameter, 16);
    EXPECT_EQ(p.ButtSeamType, 1);
    EXPECT_EQ(filled,
              (common::FilledValues{
                  {},
                  {QStringLiteral("Zeile 24: Variante = 1"), QStringLiteral("Zeile 24: Blechdicke t = 10"),
                   QStringLiteral("Zeile 24: Durchmesser d = 16"), QStringLiteral("Zeile 24: Art der Naht = 1")}}));
    ASSERT_EQ(readWeldBytes(withLine(good, 24, "0,1,,16,1"), p, nullptr, &filled), ReadOutcome::Read);
    EXPECT_EQ(p.PlateThickness, 10);
    EXPECT_EQ(filled, (common::FilledValues{{}, {QStringLiteral("Zeile 24: Blechdicke t = 10")}}));
    ASSERT_EQ(readWeldBytes(good, p, nullptr, &filled), ReadOutcome::Read);
    EXPECT_TRUE(filled.isEmpty());
    // An empty last field (a date that holds nothing) reads and writes back.
    const QByteArray noDate = withLine(good, 2, "\"Projekt A\",\"1\",");
    ASSERT_EQ(readWeldBytes(noDate, p), ReadOutcome::Read);
    EXPECT_TRUE(p.ProjectDate.isEmpty());
    EXPECT_EQ(weldFileBytes(p), noDate);
}

// fy,k and alpha,W of a file: S235 and S355 calculate with their own, so
// whatever they store is read and kept as it stands; another material's
// alpha,W must be above 0 and its fy,k not negative, also outside the
// boxes' limits.
TEST(WeldseamDataFile, OnlyAnotherMaterialNeedsAWeldFactorAboveZero)
{
    const QByteArray good = fixture("new_position.wds");
    const struct {
        const char* line3;
        ReadOutcome outcome;
        double fy;
        float alpha;
    } cases[] = {
        {"1,\"\",240,,0", ReadOutcome::Read, 240, 0},
        {"2,\"\",360,,0", ReadOutcome::Read, 360, 0},
        {"1,\"\",240,,0.7", ReadOutcome::Read, 240, 0.7f},
        {"1,\"\",240,,-0.95", ReadOutcome::Read, 240, -0.95f},
        {"2,\"\",360,,-3", ReadOutcome::Read, 360, -3},
        {"1,\"\",-240,,0", ReadOutcome::Read, -240, 0},
        {"2,\"\",-360,,-0.8", ReadOutcome::Read, -360, -0.8f},
        {"3,\"Aluminium\",180,,0.7", ReadOutcome::Read, 180, 0.7f},
        {"3,\"Aluminium\",180,,0.1", ReadOutcome::Read, 180, 0.1f},
        {"3,\"Aluminium\",180,,2", ReadOutcome::Read, 180, 2.0f},
        {"3,\"Aluminium\",180,,0.05", ReadOutcome::Read, 180, 0.05f},
        {"3,\"Aluminium\",180,,2.5", ReadOutcome::Read, 180, 2.5f},
        {"3,\"Aluminium\",0,,0.7", ReadOutcome::Read, 0, 0.7f},
        {"2,\"\",360,,1E+30", ReadOutcome::Read, 360, 1e30f},
        {"3,\"Aluminium\",180,,0", ReadOutcome::Damaged, 0, 0},
        {"3,\"Aluminium\",180,,-0.7", ReadOutcome::Damaged, 0, 0},
        {"3,\"Aluminium\",-180,,0.7", ReadOutcome::Damaged, 0, 0},
    };
    for (const auto& c : cases) {
        WeldPosition p;
        p.PositionText = QStringLiteral("offen");
        const QByteArray bytes = withLine(good, 3, c.line3);
        ASSERT_EQ(readWeldBytes(bytes, p), c.outcome) << c.line3;
        if (c.outcome == ReadOutcome::Read) {
            EXPECT_EQ(p.YieldStrength, c.fy) << c.line3;
            EXPECT_EQ(p.WeldFactorAlpha, c.alpha) << c.line3;
            EXPECT_EQ(weldFileBytes(p), bytes) << c.line3;
        } else {
            EXPECT_EQ(p.PositionText, QStringLiteral("offen")) << c.line3;
        }
    }
}

TEST(WeldseamDataFile, DamagedOrShortFilesAreRefusedWhole)
{
    const QByteArray good = fixture("new_position.wds");
    QList<QByteArray> l = lines(good);
    const QByteArray shortFile = l.mid(0, 20).join("\r\n") + "\r\n";
    const QByteArray noLastLine = l.mid(0, 23).join("\r\n") + "\r\n";
    struct Case {
        const char* what;
        QByteArray bytes;
        ReadOutcome outcome;
    };
    const Case cases[] = {
        {"empty file", QByteArray(), ReadOutcome::Damaged},
        {"ends after line 20", shortFile, ReadOutcome::Damaged},
        {"without its last line", noLastLine, ReadOutcome::Damaged},
        {"text for a force", withLine(good, 1, "20,abc,0,20,50"), ReadOutcome::Damaged},
        {"family 0", withLine(good, 8, "1,0,#FALSE#,2,\"\""), ReadOutcome::Damaged},
        {"family 32", withLine(good, 8, "1,32,#FALSE#,2,\"\""), ReadOutcome::Damaged},
        {"family 31", withLine(good, 8, "1,31,#FALSE#,2,\"\""), ReadOutcome::Read},
        // A row is read as it stands, whatever its family holds.
        {"row 501", withLine(good, 8, "501,1,#FALSE#,2,\"\""), ReadOutcome::Read},
        {"row 32767 of the own section", withLine(good, 8, "32767,29,#FALSE#,2,\"\""), ReadOutcome::Read},
        {"row -1", withLine(good, 8, "-1,1,#FALSE#,2,\"\""), ReadOutcome::Read},
        {"row -32768", withLine(good, 8, "-32768,1,#FALSE#,2,\"\""), ReadOutcome::Read},
        {"row 0", withLine(good, 8, "0,1,#FALSE#,2,\"\""), ReadOutcome::Read},
        {"row 500", withLine(good, 8, "500,1,#FALSE#,2,\"\""), ReadOutcome::Read},
        {"own shape 0", withLine(good, 8, "1,1,#FALSE#,0,\"\""), ReadOutcome::Damaged},
        {"own shape 11", withLine(good, 8, "1,1,#FALSE#,11,\"\""), ReadOutcome::Damaged},
        {"butt seam 9", withLine(good, 24, "0,1,10,16,9"), ReadOutcome::Damaged},
        {"butt seam 8", withLine(good, 24, "0,1,10,16,8"), ReadOutcome::Read},
        {"remark count 201", withLine(good, 23, "201"), ReadOutcome::Damaged},
        {"two remarks announced, one there", withLine(good, 23, "2"), ReadOutcome::Damaged},
        {"remark count 70000", withLine(good, 23, "70000"), ReadOutcome::Damaged},
        // A broken quote or line end: the text or the number would read as
        // another value.
        {"text without its closing quote", withLine(good, 7, "\"Anschluss"), ReadOutcome::Damaged},
        {"closing quote a letter", withLine(good, 2, "\"Projekt A\",\"1\",\"x"), ReadOutcome::Damaged},
        {"digit a quote", withLine(good, 1, "20,0,0,20,\"0"), ReadOutcome::Damaged},
        {"last digit a CR", QByteArray(good).replace("20,50\r\n", "20,5\r\r\n"), ReadOutcome::Damaged},
        {"line end CR a blank", QByteArray(good).replace("20,50\r\n", "20,50 \n"), ReadOutcome::Damaged},
    };
    for (const Case& c : cases) {
        WeldPosition p;
        p.OwnSectionName = QStringLiteral("vorher");
        p.DesignNd = 777;
        EXPECT_EQ(readWeldBytes(c.bytes, p), c.outcome) << c.what;
        if (c.outcome == ReadOutcome::Damaged) {
            EXPECT_EQ(p.OwnSectionName, QStringLiteral("vorher")) << c.what;
            EXPECT_EQ(p.DesignNd, 777) << c.what;
        }
    }
}

TEST(WeldseamDataFile, ExtensionIsTestedCaseSensitively)
{
    EXPECT_TRUE(hasWeldFileExtension(QStringLiteral("/tmp/x.wds")));
    EXPECT_FALSE(hasWeldFileExtension(QStringLiteral("/tmp/y.WDS")));
    EXPECT_FALSE(hasWeldFileExtension(QStringLiteral("ds")));
    EXPECT_EQ(withWeldFileExtension(QStringLiteral("/tmp/x")), QStringLiteral("/tmp/x.wds"));
    EXPECT_EQ(withWeldFileExtension(QStringLiteral("/tmp/y.WDS")), QStringLiteral("/tmp/y.WDS.wds"));
    EXPECT_EQ(withWeldFileExtension(QStringLiteral("/tmp/x.wds")), QStringLiteral("/tmp/x.wds"));
}

namespace {

common::testing::ReadResult readCopy(const QByteArray& bytes)
{
    WeldPosition p;
    common::FilledValues filled;
    const bool taken = readWeldBytes(bytes, p, nullptr, &filled) == ReadOutcome::Read;
    return {taken, !filled.isEmpty(), weldFileBytes(p)};
}

// The reserved profile flag is a Boolean.
const std::vector<common::testing::TruthField> kTruthFields = {{8, 2, "ProfileFlagReserved"}};

} // namespace

// Values no box allows, cuts after every line and field, and lines added
// in front: each is refused or kept as it stands. What stands behind the
// last line end is not read, so such a copy reads as the file itself when
// it ends with a line end; without one it was cut and is refused.
TEST(WeldseamDataFile, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    for (const char* name : {"new_position.wds", "full_position.wds"}) {
        SCOPED_TRACE(name);
        const QByteArray good = fixture(name);
        WeldPosition whole;
        ASSERT_EQ(readWeldBytes(good, whole), ReadOutcome::Read);
        const auto read = [&](const QByteArray& bytes) -> ReadResult {
            // The last CR ends the last line: whatever stands behind it.
            if (bytes.size() >= good.size() && bytes.startsWith(good.chopped(1)) && bytes != good) {
                WeldPosition p;
                if (!bytes.endsWith('\n') && !bytes.endsWith('\r')) {
                    EXPECT_EQ(readWeldBytes(bytes, p), ReadOutcome::Damaged);
                    return {};
                }
                EXPECT_EQ(readWeldBytes(bytes, p), ReadOutcome::Read);
                EXPECT_EQ(weldFileBytes(p), weldFileBytes(whole));
                return {};
            }
            return readCopy(bytes);
        };
        // The grade, the profile row and family, the own section's shape,
        // the remark count, the weld variant and the butt seam type are
        // whole numbers; every other number keeps its fraction.
        const int last = int(good.count('\n'));
        const auto checked = wholeNumberFieldsChecked(good, read, {{3, 1}, {8, 1}, {8, 2}, {8, 4}, {23, 1}, {last, 2}, {last, 5}});
        expectNoDamagedCopyTakenWithoutAWord(good, checked, kTruthFields);
    }
}

// The reserved profile flag takes any number, not 0 on, and is saved as
// #TRUE# or #FALSE#; a word that is no number refuses the file.
TEST(WeldseamDataFile, TruthFieldsTakeAnyNumber)
{
    common::testing::expectTruthFieldsRead(fixture("full_position.wds"), kTruthFields, readCopy);
}

// Values beyond the input boxes are taken as they stand and saved again.
TEST(WeldseamDataFile, ValuesBeyondTheInputBoxesAreTaken)
{
    const QByteArray good = fixture("full_position.wds");
    struct Case {
        int line;
        QByteArray text;
        double (*value)(const WeldPosition&);
        double want;
    } cases[] = {
        {1, "20000,0,0,20,-50", [](const WeldPosition& p) { return p.DesignMy; }, 20000},
        {1, "20,0,0,20,-15000", [](const WeldPosition& p) { return p.DesignNd; }, -15000},
        {3, "3,\"Guss\",0.05,,0.7", [](const WeldPosition& p) { return p.YieldStrength; }, 0.05},
        {3, "3,\"Guss\",20000,,0.7", [](const WeldPosition& p) { return p.YieldStrength; }, 20000},
        {9, "0.05", [](const WeldPosition& p) { return double(p.PartialFactorWeld); }, double(0.05f)},
        {9, "20", [](const WeldPosition& p) { return double(p.PartialFactorWeld); }, 20},
        {18, "6000", [](const WeldPosition& p) { return double(p.OwnSectionDims[0]); }, 6000},
        {18, "-100", [](const WeldPosition& p) { return double(p.OwnSectionDims[0]); }, -100},
        {22, "-12", [](const WeldPosition& p) { return double(p.OwnSectionDims[4]); }, -12},
        {26, "99999,2,6000,7000,4", [](const WeldPosition& p) { return double(p.DesignMt); }, 99999},
        {26, "1.5,2,6000,7000,4", [](const WeldPosition& p) { return p.PlateThickness; }, 6000},
        {26, "1.5,2,6000,7000,4", [](const WeldPosition& p) { return double(p.RoundBarDiameter); }, 7000},
        {26, "1.5,3,12,20,4", [](const WeldPosition& p) { return double(p.WeldVariant); }, 3},
        {26, "1.5,2,12,-20,4", [](const WeldPosition& p) { return double(p.RoundBarDiameter); }, -20},
    };
    for (const Case& c : cases) {
        WeldPosition p;
        QString problem;
        const QByteArray bytes = withLine(good, c.line, c.text);
        ASSERT_EQ(readWeldBytes(bytes, p, &problem), ReadOutcome::Read)
            << c.line << " " << c.text.constData() << " " << problem.toStdString();
        EXPECT_EQ(c.value(p), c.want) << c.line << " " << c.text.constData();
        EXPECT_EQ(weldFileBytes(p), bytes) << c.line << " " << c.text.constData();
    }
}

// A seam's a and La are taken as they stand, beyond the boxes (a up to 100,
// La from 5 to 5000), the seam buttons' detailing limits and below 0 too, in
// a family with detailing rules (own section) as in the plate-to-plate one.
TEST(WeldseamDataFile, SeamValuesAreReadAsTheyStand)
{
    const QByteArray own = fixture("full_position.wds");
    const QByteArray plates = withLine(own, 8, "1,30,#FALSE#,5,\"eigen\"");
    struct Case {
        int line;
        QByteArray text;
    } cases[] = {
        {10, "100"},   {10, "101"},  {10, "3500"}, {10, "3500.1"}, {10, "100000"}, {10, "-2"},
        {14, "99999"}, {16, "3500"}, {11, "99999"}, {11, "-50"},   {11, "1"},      {11, "0"},
        {11, "5000"},  {11, "5000.5"}, {17, "-0.1"}, {17, "5000"}, {13, "-190"},
    };
    for (const bool platePlate : {false, true})
        for (const Case& c : cases) {
            const QByteArray& good = platePlate ? plates : own;
            WeldPosition p;
            QString problem;
            const QByteArray bytes = withLine(good, c.line, c.text);
            // The plate-to-plate seam has no detailing rule to stop a
            // negative length: there the file is refused.
            if (platePlate && c.line % 2 == 1 && c.text.startsWith('-')) {
                EXPECT_EQ(readWeldBytes(bytes, p, &problem), ReadOutcome::Damaged) << c.line << " " << c.text.constData();
                EXPECT_TRUE(problem.contains(QStringLiteral("Die Nahtlänge La darf nicht negativ sein.")))
                    << problem.toStdString();
                continue;
            }
            ASSERT_EQ(readWeldBytes(bytes, p, &problem), ReadOutcome::Read)
                << c.line << " " << c.text.constData() << " " << problem.toStdString();
            const int seam = (c.line - 10) / 2;
            EXPECT_FLOAT_EQ(p.Seams[std::size_t(seam)][std::size_t((c.line - 10) % 2)], c.text.toFloat());
            if (c.text.startsWith('-')) {
                EXPECT_EQ(weldFileBytes(p), bytes) << c.line << " " << c.text.constData();
            }
        }
}

// A negative plate thickness is read where no seam computes with it (own
// section, round bar to plate) and refused for the plate-to-plate seam.
TEST(WeldseamDataFile, NegativePlateThicknessOnlyRefusedForPlateToPlate)
{
    const QByteArray own = withLine(fixture("full_position.wds"), 26, "1.5,2,-12,20,4");
    for (const QByteArray family : {"26", "31"}) {
        const QByteArray bytes = withLine(own, 8, "9," + family + ",#FALSE#,5,\"eigen\"");
        WeldPosition p;
        QString problem;
        ASSERT_EQ(readWeldBytes(bytes, p, &problem), ReadOutcome::Read) << family.constData() << problem.toStdString();
        EXPECT_EQ(p.PlateThickness, -12);
        EXPECT_EQ(weldFileBytes(p), bytes);
    }
    WeldPosition p;
    p.DesignNd = 777;
    QString problem;
    EXPECT_EQ(readWeldBytes(withLine(own, 8, "1,30,#FALSE#,5,\"eigen\""), p, &problem), ReadOutcome::Damaged);
    EXPECT_EQ(problem, QStringLiteral("Zeile 26: „-12“ – Die Blechdicke t darf nicht negativ sein."));
    EXPECT_EQ(p.DesignNd, 777);
}

// A refusal names the line and the reason; a row beyond its family's
// table is read as it stands.
TEST(WeldseamDataFile, RefusalNamesTheLineAndTheReason)
{
    const QByteArray good = fixture("new_position.wds");
    struct Case {
        int line;
        QByteArray text;
        QString problem;
    } cases[] = {
        // A value more moves the values behind it on, until the file ends
        // before its last value.
        {8, "1,1,#FALSE#,2,\"\",5", QStringLiteral("Die Datei endet nach Zeile 24, es fehlen weitere Werte.")},
        {3, "3,\"Guss\",-240,,0.7", QStringLiteral("Zeile 3: „-240“ – Die Streckgrenze fy,k darf nicht negativ sein.")},
        {3, "4,\"\",240,,0", QStringLiteral("Zeile 3: der Wert „4“ liegt außerhalb des zulässigen Bereichs von 1 bis 3.")},
        {3, "3,\"Guss\",240,,-3", QStringLiteral("Zeile 3: „-3“ – Der Beiwert alpha,W muss größer als 0 sein.")},
        {9, "0", QStringLiteral("Zeile 9: „0“ – Der Teilsicherheitsbeiwert gamma,M muss größer als 0 sein.")},
        {23, "32768", QStringLiteral("Zeile 23: der Wert „32768“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767.")},
        {24, "0,1,10,16,9", QStringLiteral("Zeile 24: der Wert „9“ liegt außerhalb des zulässigen Bereichs von 0 bis 8.")},
        {15, "15D1", QStringLiteral("Zeile 15: „15D1“ ist keine Zahl.")},
    };
    for (const Case& c : cases) {
        WeldPosition p;
        p.DesignNd = 777;
        QString problem;
        EXPECT_EQ(readWeldBytes(withLine(good, c.line, c.text), p, &problem), ReadOutcome::Damaged)
            << c.text.constData();
        EXPECT_EQ(problem.toStdString(), c.problem.toStdString()) << c.text.constData();
        EXPECT_EQ(p.DesignNd, 777);
    }
    // A row beyond the family's rows, or in a family without rows, is kept.
    WeldPosition p;
    QString problem = QStringLiteral("alt");
    // Line 15's "150" ending in an LF alone, or in a lone CR, among CR LF
    // lines: the line ends there all the same.
    QList<QByteArray> l = lines(good);
    ASSERT_EQ(l[14], QByteArray("150"));
    for (const QByteArray end : {"\n", "\r"}) {
        QList<QByteArray> changed = l;
        changed[14] = "150" + end + changed[15];
        changed.removeAt(15);
        WeldPosition read;
        EXPECT_EQ(readWeldBytes(changed.join("\r\n") + "\r\n", read, &problem), ReadOutcome::Read)
            << problem.toStdString();
        EXPECT_EQ(read.Seams[2][1], 150.0f);
    }
    ASSERT_EQ(readWeldBytes(withLine(good, 8, "99,1,#FALSE#,2,\"\""), p, &problem), ReadOutcome::Read);
    EXPECT_EQ(p.SelectedProfile, 99);
    EXPECT_TRUE(problem.isEmpty());
    ASSERT_EQ(readWeldBytes(withLine(good, 8, "3,31,#FALSE#,2,\"\""), p, &problem), ReadOutcome::Read);
    ASSERT_EQ(readWeldBytes(withLine(good, 8, "600,29,#FALSE#,2,\"\""), p, &problem), ReadOutcome::Read)
        << problem.toStdString();
    EXPECT_EQ(p.SelectedProfile, 600);
    // Cut inside the last line, and a line after it.
    const QByteArray cut = good.left(good.size() - 3);
    ASSERT_TRUE(cut.endsWith(','));
    EXPECT_EQ(readWeldBytes(cut, p, &problem), ReadOutcome::Damaged);
    EXPECT_EQ(problem, QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 24."));
    // Without its line end the last value may be cut short ("12" to "1").
    EXPECT_EQ(readWeldBytes(good.chopped(2), p, &problem), ReadOutcome::Damaged);
    EXPECT_EQ(problem, QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 24."));
    // What follows the last line's values is not read.
    for (const QByteArray& behind : {QByteArray("\r\n1\r\n"), QByteArray("\r\n\"x\",7,8\r\n")}) {
        WeldPosition after;
        EXPECT_EQ(readWeldBytes(good + behind, after, &problem), ReadOutcome::Read) << problem.toStdString();
        EXPECT_EQ(after.ButtSeamType, 1);
        EXPECT_EQ(after.RoundBarDiameter, 16.0f);
    }
    {
        WeldPosition after;
        QByteArray comma = good;
        comma.insert(comma.size() - 2, ",");
        EXPECT_EQ(readWeldBytes(comma, after, &problem), ReadOutcome::Read) << problem.toStdString();
        EXPECT_EQ(after.ButtSeamType, 1);
    }
    // Blank lines behind are an editor's.
    EXPECT_EQ(readWeldBytes(good + "\r\n\r\n", p, &problem), ReadOutcome::Read);
    // Every line of a saved file ends with its line end: a later line
    // without one was cut, and the file is refused; with it, it opens.
    for (const char* behind : {"1", "\"x\"", "x", "  ", "\t"}) {
        WeldPosition after;
        after.ButtSeamType = 5;
        EXPECT_EQ(readWeldBytes(good + behind, after, &problem), ReadOutcome::Damaged) << behind;
        EXPECT_EQ(problem, QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 25.")) << behind;
        EXPECT_EQ(after.ButtSeamType, 5) << behind;
        EXPECT_EQ(readWeldBytes(good + behind + "\r\n", after, &problem), ReadOutcome::Read) << behind;
        EXPECT_EQ(after.ButtSeamType, 1) << behind;
    }
}

// A whole-number field takes a number with a fraction rounded half to even,
// as a conversion into a whole number does; the limits judge the rounded
// value.
TEST(WeldseamDataFile, WholeNumberFieldsTakeAFractionRoundedHalfToEven)
{
    const QByteArray good = fixture("new_position.wds");
    using Get = int (*)(const WeldPosition&);
    const Get grade = [](const WeldPosition& p) { return int(p.SteelGrade); };
    const Get row = [](const WeldPosition& p) { return int(p.SelectedProfile); };
    const Get family = [](const WeldPosition& p) { return int(p.ProfileFamily); };
    const Get shape = [](const WeldPosition& p) { return int(p.OwnSectionShape); };
    const Get remarks = [](const WeldPosition& p) { return int(p.RemarkLineCount); };
    const Get variant = [](const WeldPosition& p) { return int(p.WeldVariant); };
    const Get butt = [](const WeldPosition& p) { return int(p.ButtSeamType); };
    const QByteArray twoRemarks = "\r\n\"a\"\r\n\"b\"";
    const struct {
        int line;
        QByteArray text;
        Get value;
        int want; // below 0: refused
    } cases[] = {
        {3, "2.5,\"\",240,,0", grade, 2},
        {3, "1.5,\"\",240,,0", grade, 2},
        {3, "3.5,\"\",240,,0", grade, -1}, // 4: no grade
        {8, "2.5,1,#FALSE#,2,\"\"", row, 2},
        {8, "3.5,1,#FALSE#,2,\"\"", row, 4},
        {8, "1,2.5,#FALSE#,2,\"\"", family, 2},
        {8, "1,3.5,#FALSE#,2,\"\"", family, 4},
        {8, "1,0.5,#FALSE#,2,\"\"", family, -1},
        {8, "1,31.5,#FALSE#,2,\"\"", family, -1},
        {8, "1,1,#FALSE#,2.5,\"\"", shape, 2},
        {8, "1,1,#FALSE#,3.5,\"\"", shape, 4},
        {8, "1,1,#FALSE#,10.5,\"\"", shape, 10},
        {23, "2.5" + twoRemarks, remarks, 2},
        {23, "1.5" + twoRemarks, remarks, 2},
        {23, "0.5", remarks, 0},
        {24, "0,2.5,10,16,1", variant, 2},
        {24, "0,3.5,10,16,1", variant, 4},
        {24, "0,1,10,16,2.5", butt, 2},
        {24, "0,1,10,16,3.5", butt, 4},
        {24, "0,1,10,16,8.5", butt, 8},
        {24, "0,1,10,16,8.6", butt, -1},
        {24, "0,1,10,16,0.4", butt, 1}, // 0: the working value of older files
    };
    for (const auto& c : cases) {
        WeldPosition p;
        QString problem;
        const ReadOutcome outcome = readWeldBytes(withLine(good, c.line, c.text), p, &problem);
        if (c.want < 0) {
            EXPECT_EQ(outcome, ReadOutcome::Damaged) << c.text.constData();
            EXPECT_TRUE(problem.contains(QStringLiteral("außerhalb des zulässigen Bereichs")))
                << c.text.constData() << " " << problem.toStdString();
            continue;
        }
        ASSERT_EQ(outcome, ReadOutcome::Read) << c.text.constData() << " " << problem.toStdString();
        EXPECT_EQ(c.value(p), c.want) << c.text.constData();
    }
}
