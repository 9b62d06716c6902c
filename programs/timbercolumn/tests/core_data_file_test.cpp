#include "programs/timbercolumn/model/data_file.h"
#include "programs/timbercolumn/analysis/column_analysis.h"

#include "families/column/tests/data_file_checks.h"
#include "common/testing/damaged_copies.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

using namespace timbercolumn;

using columns::testing::fixture;
using columns::testing::withLine;

TEST(DataFile, NewPositionWritesTheFixtureAndReadsBackByteForByte)
{
    const QByteArray expected = fixture("new_position.ps3");
    ASSERT_FALSE(expected.isEmpty());
    Model m;
    EXPECT_EQ(dataFileBytes(m), expected);
    Model back;
    back.ColumnHeight = 7;
    back.SystemKind = 4;
    ASSERT_EQ(readDataFileBytes(expected, back), DataFileRead::Read);
    EXPECT_EQ(dataFileBytes(back), expected);
    // RemarkLineCount 0: no remark line is read, room for 200 stays.
    EXPECT_EQ(back.remarks.RemarkLineCount, 0);
    EXPECT_EQ(back.remarks.RemarkLines.ubound(1), 200);
    // What follows the last record is left unread, whatever it holds.
    Model behind;
    ASSERT_EQ(readDataFileBytes(expected + "1\r\n\"Notiz\",2\r\n", behind), DataFileRead::Read);
    EXPECT_EQ(dataFileBytes(behind), expected);
}

TEST(DataFile, TwelveBarLoadsAndEveryLaterRecordReadRight)
{
    Model m;
    ASSERT_EQ(readDataFileBytes(fixture("twelve_bar_loads.ps3"), m), DataFileRead::Read);
    EXPECT_EQ(m.SystemKind, 2);
    EXPECT_EQ(m.HeadRestraint, 3);
    EXPECT_FLOAT_EQ(m.ColumnHeight, 4.5f);
    EXPECT_DOUBLE_EQ(m.BucklingFactorY, 0.7);
    EXPECT_DOUBLE_EQ(m.BucklingFactorZ, 2);
    EXPECT_FALSE(m.ShowLoadValues);
    EXPECT_FLOAT_EQ(m.GammaM, 1.25f);
    EXPECT_FLOAT_EQ(m.SelfWeightDensity, 5.5f);
    EXPECT_EQ(m.PositionText, QStringLiteral("Stütze"));
    ASSERT_EQ(m.NodeLoadCount, 1);
    EXPECT_FLOAT_EQ(m.NodeLoads(1, 6), -1.5f);
    ASSERT_EQ(m.BarLoadCount, 12);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_FLOAT_EQ(m.BarLoads(i, 1), float((i - 1) % 5 + 1)) << i;
        EXPECT_FLOAT_EQ(m.BarLoads(i, 4), float(i)) << i;
        EXPECT_FLOAT_EQ(m.BarLoads(i, 5), float(i) + 0.5f) << i;
        EXPECT_FLOAT_EQ(m.BarLoads(i, 7), 1.5f) << i;
    }
    EXPECT_DOUBLE_EQ(m.SectionWidthY, 18);
    EXPECT_FLOAT_EQ(m.SectionWidthZ, 22.5f);
    EXPECT_EQ(m.MaterialIndex, 19);
    EXPECT_TRUE(m.FireDesign);
    EXPECT_EQ(m.FireExposureSides, 1);
    EXPECT_EQ(m.FireDuration, 2);
    EXPECT_EQ(m.DeflectionLimitQInst, 4);
    EXPECT_EQ(m.DeflectionLimitFinMinusGInst, 5);
    EXPECT_EQ(m.DeflectionLimitFin, 1);
    EXPECT_FALSE(m.DoubleCantileverLimits);
    EXPECT_EQ(m.LoadDurationClass, 3);
    EXPECT_EQ(m.ServiceClass, 2);
    EXPECT_TRUE(m.WetTimberKdef);
    EXPECT_DOUBLE_EQ(m.Fc0k, 26);
    EXPECT_DOUBLE_EQ(m.GMean, 730);
    EXPECT_TRUE(m.AccidentalSnow);
    EXPECT_EQ(m.ImposedLoadCategory, 2);
    EXPECT_EQ(m.SiteAltitude, 3000);
    EXPECT_EQ(m.LoadRowRemarks(2, 1), QStringLiteral("Auflast Dach"));
    EXPECT_EQ(m.LoadRowRemarks(3, 12), QStringLiteral("letzte"));
    EXPECT_DOUBLE_EQ(m.SillFc90k, 2.7);
    EXPECT_FLOAT_EQ(m.Kc90, 1.25f);
    EXPECT_FALSE(overhang1Applied(m));
    EXPECT_TRUE(m.IncludeOverhang2);
    EXPECT_TRUE(m.SillPressureCheck);
    EXPECT_EQ(m.SillOverhangDirection, 2);
    EXPECT_TRUE(m.HeldAtHeadOnly);
    EXPECT_EQ(m.Kc90Choice, 4);
    EXPECT_EQ(m.SillMaterialIndex, 20);
    ASSERT_EQ(m.remarks.RemarkLineCount, 2);
    EXPECT_EQ(m.remarks.RemarkLines(2), QStringLiteral("Zeile, zwei"));
    // UserMaterialIndex 0 becomes the first, glulam column or not.
    EXPECT_EQ(m.UserMaterialIndex, 1);
    EXPECT_EQ(m.SillUserMaterialIndex, 3);
    // Saved again, the twelve rows stay.
    Model back;
    ASSERT_EQ(readDataFileBytes(dataFileBytes(m), back), DataFileRead::Read);
    EXPECT_EQ(back.BarLoadCount, 12);
    EXPECT_EQ(dataFileBytes(back), dataFileBytes(m));
    // And the file is written back as it stands, with the user material 1.
    QByteArray expected = fixture("twelve_bar_loads.ps3");
    ASSERT_TRUE(expected.endsWith("\r\n0,3\r\n"));
    expected.replace(expected.size() - 5, 1, "1");
    EXPECT_EQ(dataFileBytes(m), expected);
}

// The remarks dialog stores any number of lines the 16-bit count holds: the
// program saves them all, and the file opens again with every line.
TEST(DataFile, AFileWithManyRemarkLinesOpensAgain)
{
    Model saved;
    ASSERT_EQ(readDataFileBytes(fixture("twelve_bar_loads.ps3"), saved), DataFileRead::Read);
    // The lines of the position without its remark lines.
    const int otherLines = int(dataFileBytes(saved).count("\r\n")) - saved.remarks.RemarkLineCount;
    for (const int count : {201, 32767}) {
        saved.remarks.RemarkLineCount = std::int16_t(count);
        saved.remarks.RemarkLines.redim(common::Bounds{1, count});
        for (int i = 1; i <= count; ++i)
            saved.remarks.RemarkLines(i) = QStringLiteral("Zeile %1").arg(i);
        const QByteArray bytes = dataFileBytes(saved);
        EXPECT_EQ(bytes.count("\r\n"), otherLines + count) << count;
        Model back;
        ASSERT_EQ(readDataFileBytes(bytes, back), DataFileRead::Read) << count;
        EXPECT_EQ(back.remarks.RemarkLineCount, count);
        EXPECT_EQ(back.remarks.RemarkLines(count), QStringLiteral("Zeile %1").arg(count));
        EXPECT_EQ(back.BarLoadCount, 12) << count;
        EXPECT_EQ(dataFileBytes(back), bytes) << count;
    }
}

// A remark count below 1 announces no line: the file opens with 200 empty
// remark lines and reads its last record from the next line.
TEST(DataFile, ARemarkCountBelowOneReadsNoLine)
{
    const QByteArray good = fixture("new_position.ps3");
    for (const char* count : {"-1", "-32768"}) {
        Model m;
        m.remarks.RemarkLines.redim(common::Bounds{1, 3});
        m.remarks.RemarkLines(1) = QStringLiteral("alt");
        QString problem;
        ASSERT_EQ(readDataFileBytes(withLine(withLine(good, 329, count), 330, "3,2"), m, nullptr, &problem),
                  DataFileRead::Read)
            << count << " " << problem.toStdString();
        EXPECT_EQ(m.remarks.RemarkLineCount, QByteArray(count).toInt()) << count;
        ASSERT_EQ(m.remarks.RemarkLines.ubound(1), 200) << count;
        for (int i = 1; i <= 200; ++i)
            EXPECT_TRUE(m.remarks.RemarkLines(i).isEmpty()) << count << " " << i;
        EXPECT_EQ(m.UserMaterialIndex, 3) << count;
        EXPECT_EQ(m.SillUserMaterialIndex, 2) << count;
        EXPECT_EQ(dataFileBytes(m), withLine(withLine(good, 329, count), 330, "3,2")) << count;
    }
}

TEST(DataFile, DamagedFilesAreRefusedAndChangeNothing)
{
    const QByteArray good = fixture("new_position.ps3");
    // Line numbers of new_position.ps3: 1 system, 8 counts, 22 timber,
    // 23 fire, 24 limits, 329 remark count.
    const columns::testing::DamagedLine cases[] = {
        {"node loads -1", 8, "-1,0"},
        {"bar loads 101", 8, "2,101"},
        {"system beyond 16 bits", 1, "32768,1"},
        {"deflection limit beyond 16 bits", 24, "3,2,-32769,-1,2,1,0,#TRUE#"},
        {"timber beyond 16 bits", 22, "32768"},
        {"remark lines 201", 329, "201"},
        {"text in a number", 2, "\"drei\""},
    };
    columns::testing::expectDamagedLinesRefused(
        good, cases,
        [](Model& m) {
            m.PositionText = QStringLiteral("vorher");
            m.ColumnHeight = 5;
        },
        readDataFileBytes, dataFileBytes);
    // Each is refused at the line it damaged, for the value it changed.
    const char* const problems[] = {
        "Zeile 8: der Wert „-1“ liegt außerhalb des zulässigen Bereichs von 0 bis 100.",
        "Zeile 8: der Wert „101“ liegt außerhalb des zulässigen Bereichs von 0 bis 100.",
        "Zeile 1: der Wert „32768“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767.",
        "Zeile 24: der Wert „-32769“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767.",
        "Zeile 22: der Wert „32768“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767.",
        "Zeile 329: „201“ – Die Datei hält weniger Zeilen, als diese Anzahl ankündigt.",
        "Zeile 2: „drei“ ist keine Zahl.",
    };
    static_assert(std::size(problems) == std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const columns::testing::DamagedLine& c = cases[i];
        Model m;
        QString problem;
        EXPECT_EQ(readDataFileBytes(columns::testing::withLine(good, c.line, c.text), m, nullptr, &problem),
                  DataFileRead::Refused)
            << c.what;
        EXPECT_EQ(problem, QString::fromUtf8(problems[i])) << c.what;
    }
    Model m;
    EXPECT_EQ(readDataFileBytes(QByteArray(), m), DataFileRead::Refused);
}

// The altitude is only told apart by whether it lies above 1000 m.
TEST(DataFile, AnyAltitudeIsRead)
{
    const QByteArray good = fixture("new_position.ps3");
    ASSERT_EQ(columns::testing::firstLines(good, 27).right(9), QByteArray("0,1,300\r\n"));
    for (int altitude : {5000, -20}) {
        Model m;
        const QByteArray bytes =
            columns::testing::withLine(good, 27, "0,1," + QByteArray::number(altitude));
        ASSERT_EQ(readDataFileBytes(bytes, m), DataFileRead::Read) << altitude;
        EXPECT_EQ(m.SiteAltitude, altitude);
        EXPECT_EQ(dataFileBytes(m), bytes) << altitude;
    }
}

TEST(DataFile, FileCutBeforeTheMaterialIsRefused)
{
    const QByteArray good = fixture("new_position.ps3");
    auto lines = [&](int n) { return columns::testing::firstLines(good, n); };
    const columns::testing::RefusedFile cases[] = {
        {"6 bytes", good.left(6)},
        {"12 lines", lines(12)},
        {"three records", "2,1\r\n4.25\r\n#FALSE#,2,2,0,1.3,6\r\n"},
        // Line 21 holds the section widths, 22 the timber.
        {"before the timber record", lines(21)},
    };
    columns::testing::expectRefusedAndUnchanged(
        cases,
        [](Model& m) {
            m.ColumnHeight = 8;
            m.ServiceClass = 3;
        },
        readDataFileBytes, dataFileBytes);
}

TEST(DataFile, FileCutAfterTheMaterialOpensAndNamesWhatTookTheDefaults)
{
    const QByteArray good = fixture("new_position.ps3");
    qsizetype at = 0;
    for (int i = 0; i < 22; ++i)
        at = good.indexOf('\n', at) + 1;
    Model m;
    m.ServiceClass = 3;
    common::FilledValues defaulted;
    ASSERT_EQ(readDataFileBytes(good.left(at), m, &defaulted), DataFileRead::Read);
    EXPECT_EQ(m.ServiceClass, 1);
    ASSERT_FALSE(defaulted.unread.isEmpty());
    EXPECT_EQ(defaulted.unread.first(), QStringLiteral("Brandschutz"));
    EXPECT_EQ(defaulted.unread.last(), QStringLiteral("eigene Baustoffe"));
    EXPECT_TRUE(defaulted.replaced.isEmpty());
    ASSERT_EQ(readDataFileBytes(good, m, &defaulted), DataFileRead::Read);
    EXPECT_TRUE(defaulted.isEmpty());
}

// Line 25 holds a flag the file only carries: a file that ends before it
// names the strengths behind it, as one that ends before them does.
TEST(DataFile, FileCutBeforeTheCarriedFlagNamesTheStrengths)
{
    const QByteArray good = fixture("new_position.ps3");
    for (int lines : {24, 25}) {
        Model m;
        common::FilledValues defaulted;
        ASSERT_EQ(readDataFileBytes(columns::testing::firstLines(good, lines), m, &defaulted), DataFileRead::Read)
            << lines;
        ASSERT_FALSE(defaulted.unread.isEmpty());
        EXPECT_EQ(defaulted.unread.first(), QStringLiteral("Festigkeitswerte")) << lines;
    }
}

// A record that ends before its last field, or without its line end, is no
// record of an older version: the file is refused, not opened with the
// record's defaults. So is a file whose last whole record ends in a comma
// in place of its line end.
TEST(DataFile, FileCutInsideALaterRecordIsRefused)
{
    const QByteArray good = fixture("new_position.ps3");
    auto lines = [&](int n) { return columns::testing::firstLines(good, n); };
    const QByteArray fire = columns::testing::firstLines(good, 23).mid(lines(22).size());
    const columns::testing::RefusedFile cases[] = {
        {"fire record of two values", lines(22) + fire.left(fire.lastIndexOf(',')) + "\r\n"},
        {"fire record cut after a comma", lines(22) + fire.left(fire.indexOf(',') + 1)},
        {"the timber record ending in a comma", lines(22).chopped(2) + ","},
        {"the line before the strengths ending in a comma", lines(24).chopped(2) + ","},
        {"last line without its line end", good.chopped(2)},
    };
    columns::testing::expectRefusedAndUnchanged(
        cases, [](Model& m) { m.ServiceClass = 3; }, readDataFileBytes, dataFileBytes);
}

namespace {

// The user material number on the last line: older files hold it empty or
// 0, and either reads as the first user material without a word. A remark
// count below 1 (line 329 of the new position) stands for no remark line and
// saves as 0. A Boolean field holding another whole number is read as set
// and saves as #TRUE#, the overhang u1 keeps it as written (off), so
// the copies with 2 or 12345 in a #TRUE# field are no damage.
const std::vector<common::testing::KnownDamage> kOlderFileValues = {
    {"number to 0", 330},  {"number to nothing", 330},  {"special value", 330},
    {"number to 0", 410},  {"number to nothing", 410},  {"special value", 410},
    {"special value", 329}, {"check box to 2"},        {"check box to 12345"},
};

// The -1/0 flags the main window rewrites from its check boxes: another
// whole number there reads as off and saves as 0. Accidental snow and held
// at the head only.
std::vector<common::testing::FlagSetByMinusOneOnly> minusOneFlags(int fireLine, int sillLine)
{
    return {{fireLine + 4, 1}, {sillLine, 7}};
}

common::testing::ReadResult readCopy(const QByteArray& bytes)
{
    Model m;
    common::FilledValues defaulted;
    const bool taken = readDataFileBytes(bytes, m, &defaulted) == DataFileRead::Read;
    return {taken, !defaulted.isEmpty(), dataFileBytes(m)};
}

} // namespace

// Values no box allows, cuts after every line and field, and lines added
// in front or behind: each is refused, named, or kept as it stands.
TEST(DataFile, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    const struct {
        const char* name;
        int fireLine, sillLine;
    } files[] = {{"new_position.ps3", 23, 328}, {"twelve_bar_loads.ps3", 101, 406}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const QByteArray good = fixture(f.name);
        // The integer fields take a fraction rounded half to even
        // (FlagsHoldingOtherNumbersAreRead, IntegerFieldsTakeAFractionRounded
        // HalfToEven): a fraction there is no damage. Line and field (from
        // 0): system and restraint, the load counts, the load values'
        // switch, the material, fire, its sides and duration, the three
        // deflection limits, double limits, KLED, service class, wet timber,
        // reserved flag B, snow, imposed load category, altitude, overhang
        // u2, the sill check, the overhang direction, held at the head, the
        // kc,90 choice, the sill material, the two user materials and the
        // remark count, which reads as many lines as it rounds to.
        const int last = f.sillLine + 2 + (f.sillLine == 406 ? 2 : 0);
        const std::pair<int, int> integerFields[] = {{1, 0},
                                                     {1, 1},
                                                     {8, 0},
                                                     {8, 1},
                                                     {3, 3},
                                                     {f.fireLine - 1, 0},
                                                     {f.fireLine, 0},
                                                     {f.fireLine, 1},
                                                     {f.fireLine, 2},
                                                     {f.fireLine + 1, 0},
                                                     {f.fireLine + 1, 1},
                                                     {f.fireLine + 1, 2},
                                                     {f.fireLine + 1, 3},
                                                     {f.fireLine + 1, 4},
                                                     {f.fireLine + 1, 5},
                                                     {f.fireLine + 1, 6},
                                                     {f.fireLine + 2, 0},
                                                     {f.fireLine + 4, 0},
                                                     {f.fireLine + 4, 1},
                                                     {f.fireLine + 4, 2},
                                                     {f.sillLine, 3},
                                                     {f.sillLine, 4},
                                                     {f.sillLine, 5},
                                                     {f.sillLine, 6},
                                                     {f.sillLine, 7},
                                                     {f.sillLine, 8},
                                                     {last, 0},
                                                     {last, 1},
                                                     {f.sillLine + 1, 0}};
        for (const DamageKind& kind : damageKinds()) {
            std::vector<DamagedCopy> copies = kind.copies(good);
            std::erase_if(copies, [&](const DamagedCopy& c) {
                return c.kind == QLatin1String("fraction in a whole number")
                    && std::find(std::begin(integerFields), std::end(integerFields), std::pair{c.line, c.field})
                    != std::end(integerFields);
            });
            expectNoDamageTakenSilently(copies, readCopy, kOlderFileValues, minusOneFlags(f.fireLine, f.sillLine));
        }
    }
}

// A number no field of its kind holds refuses the file, and so does one the
// calculation cannot take; the copies below stand where the field takes the
// value, and they are taken and kept as written.
TEST(DataFile, EveryNumberBeyondItsFieldIsRefused)
{
    using namespace common::testing;
    constexpr double open = std::numeric_limits<double>::max(), single = std::numeric_limits<float>::max();
    // A field that takes some of the values: those are kept.
    struct Allowed {
        int line, field; // from 1
        double min, max;
        const char* why;
    };
    struct File {
        const char* name;
        std::vector<Allowed> allowed;
    };
    // The fields before the load rows, those of a node-load row from its
    // first line, and those after the load rows from the widths' line.
    const auto head = [&] {
        return std::vector<Allowed>{{2, 1, -single, single, "height"},
                                    {3, 2, -open, open, "beta,y"},
                                    {3, 3, -open, open, "beta,z"},
                                    {3, 5, -single, single, "gamma,M"},
                                    {3, 6, -single, single, "density"}};
    };
    // The codes of a load row: any single (the checks name a row outside
    // the lists).
    const auto rowCodes = [&](std::vector<Allowed>& a, int first) {
        for (int i = 0; i < 3; ++i)
            a.push_back({first + i, 1, -single, single, "load code"});
    };
    const auto nodeRow = [&](std::vector<Allowed>& a, int first) {
        rowCodes(a, first);
        for (int i = 3; i < 6; ++i)
            a.push_back({first + i, 1, -single, single, "node load F, ey or ez"});
    };
    // A bar-load row: a distance or length below 0 is read, and the checks
    // name the row where the load uses it.
    const auto barRow = [&](std::vector<Allowed>& a, int first) {
        rowCodes(a, first);
        a.push_back({first + 3, 1, -single, single, "F,unten"});
        a.push_back({first + 4, 1, -single, single, "F,oben"});
        a.push_back({first + 5, 1, -single, single, "distance"});
        a.push_back({first + 6, 1, -single, single, "length"});
    };
    // Codes the lists do not hold: any 16-bit whole number.
    const auto codes = [&](std::vector<Allowed>& a, int fire, int sill) {
        constexpr double lo = -32768, hi = 32767;
        a.push_back({1, 1, lo, hi, "system"});
        a.push_back({1, 2, lo, hi, "restraint"});
        a.push_back({fire, 3, lo, hi, "fire duration"});
        for (int f : {1, 2, 3})
            a.push_back({fire + 1, f, lo, hi, "deflection limit"});
        a.push_back({fire + 1, 5, lo, hi, "KLED"});
        a.push_back({fire + 1, 6, lo, hi, "service class"});
        a.push_back({sill, 6, lo, hi, "overhang direction"});
    };
    const auto tail = [&](std::vector<Allowed>& a, int widths, int strengths, int sill) {
        a.push_back({widths, 1, -open, open, "by"});
        a.push_back({widths, 2, -single, single, "bz"});
        for (int f = 1; f <= 3; ++f)
            a.push_back({strengths, f, -open, open, "fm,k, ft,0,k, fc,0,k"});
        a.push_back({strengths, 4, -open, open, "E0,mean"});
        a.push_back({strengths, 5, -open, open, "G,mean"});
        a.push_back({sill, 1, -open, open, "fc,90,k"});
        a.push_back({sill, 2, -single, single, "kc,90"});
    };
    std::vector<Allowed> newPosition = head(), twelve = head();
    nodeRow(newPosition, 9);
    nodeRow(newPosition, 15);
    tail(newPosition, 21, 26, 328);
    codes(newPosition, 23, 328);
    nodeRow(twelve, 9);
    for (int i = 1; i <= 12; ++i)
        barRow(twelve, 15 + 7 * (i - 1));
    tail(twelve, 99, 104, 406);
    codes(twelve, 101, 406);
    const File files[] = {{"new_position.ps3", newPosition}, {"twelve_bar_loads.ps3", twelve}};
    for (const File& f : files) {
        SCOPED_TRACE(f.name);
        std::vector<DamagedCopy> refused, within;
        for (DamagedCopy& c : withEachNumberReplaced(fixture(f.name), outOfRangeValues())) {
            const double v = c.value.toDouble();
            const bool allowed = std::any_of(f.allowed.begin(), f.allowed.end(), [&](const Allowed& a) {
                return a.line == c.line && a.field == c.field + 1 && v >= a.min && v <= a.max;
            });
            (allowed ? within : refused).push_back(std::move(c));
        }
        expectEachRefused(refused, readCopy);
        for (const DamagedCopy& c : within)
            EXPECT_TRUE(readCopy(c.bytes).taken) << c.what.toStdString();
        expectNoDamageTakenSilently(within, readCopy);
    }
}

namespace {

// A file with some of its lines replaced: line (from 1), text.
QByteArray withLines(QByteArray bytes, std::initializer_list<std::pair<int, const char*>> lines)
{
    for (const auto& [line, text] : lines)
        bytes = withLine(bytes, line, text);
    return bytes;
}

} // namespace

// Values the calculation cannot take, and flags that are none: refused with
// the line, and the open position stays as it was.
TEST(DataFile, ValuesTheCalculationCannotTakeAreRefusedWithTheirLine)
{
    // Lines of new_position.ps3: 2 height, 3 self weight and buckling,
    // 9 to 14 the first node load, 21 the widths, 23 fire, 26 the strengths,
    // 328 the sill; of twelve_bar_loads.ps3: 15 to 21 the first bar load.
    const QByteArray good = fixture("new_position.ps3");
    const QByteArray bars = fixture("twelve_bar_loads.ps3");
    const struct {
        const char* what;
        const QByteArray& file;
        int line; // the refused one
        std::initializer_list<std::pair<int, const char*>> lines;
    } refused[] = {
        {"height beyond a single", good, 2, {{2, "1E+39"}}},
        {"node load beyond a single", good, 12, {{12, "-4E+38"}}},
        {"node load kind no single holds", good, 9, {{9, "1E+39"}}},
        {"point load in y, action no single holds", good, 11, {{10, "2"}, {11, "-1E+39"}}},
        {"bar load direction no single holds", bars, 16, {{16, "4E+38"}}},
        {"sill check 40000", good, 328, {{328, "2.5,1,#TRUE#,-1,40000,1,0,2,6"}}},
        {"self weight as a word", good, 3, {{3, "ja,1,1,-1,1.3,6"}}},
        {"fire flag as a word", good, 23, {{23, "#JA#,2,1"}}},
        {"show values beyond 16 bits", good, 3, {{3, "#TRUE#,1,1,40000,1.3,6"}}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        Model m;
        m.ColumnHeight = 6;
        const QByteArray before = dataFileBytes(m);
        QString problem;
        EXPECT_EQ(readDataFileBytes(withLines(c.file, c.lines), m, nullptr, &problem), DataFileRead::Refused);
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.line))) << problem.toStdString();
        EXPECT_EQ(dataFileBytes(m), before);
    }
}

// A load row the calculation cannot take opens as written and is saved as
// it was read; the calculation names it (see the checks' tests).
TEST(DataFile, LoadRowsTheCalculationCannotTakeAreReadAsWritten)
{
    const QByteArray good = fixture("new_position.ps3");
    // Lines of twelve_bar_loads.ps3: the first bar load (a point load) on 15
    // to 21, the fourth (a partial load) on 36 to 42.
    const QByteArray bars = fixture("twelve_bar_loads.ps3");
    const struct {
        const char* what;
        const QByteArray& file;
        std::initializer_list<std::pair<int, const char*>> lines;
        const char* row;
    } cases[] = {
        {"point load below the foot", bars, {{20, "-0.1"}}, "Lastzeile Stablast 1"},
        {"partial load from below the foot", bars, {{41, "-1"}}, "Lastzeile Stablast 4"},
        {"partial load of negative length", bars, {{42, "-1.5"}}, "Lastzeile Stablast 4"},
        {"node load kind 3", good, {{9, "3"}}, "Lastzeile Knotenlast 1"},
        {"node load kind 0", good, {{9, "0"}}, "Lastzeile Knotenlast 1"},
        {"node load kind 1.5", good, {{9, "1.5"}}, "Lastzeile Knotenlast 1"},
        {"node load direction 4", good, {{10, "4"}}, "Lastzeile Knotenlast 1"},
        {"node load action 5", good, {{11, "5"}}, "Lastzeile Knotenlast 1"},
        {"point load in y, action 20", good, {{10, "2"}, {11, "20"}}, "Lastzeile Knotenlast 1"},
        {"point load in y, action 21", good, {{10, "2"}, {11, "21"}}, "Lastzeile Knotenlast 1"},
        {"point load in y, action 0", good, {{10, "2"}, {11, "0"}}, "Lastzeile Knotenlast 1"},
        {"point load in z, action -4", good, {{10, "3"}, {11, "-4"}}, "Lastzeile Knotenlast 1"},
        {"point load in z, action 40000", good, {{10, "3"}, {11, "40000"}}, "Lastzeile Knotenlast 1"},
        {"node load kind 32768", good, {{9, "32768"}}, "Lastzeile Knotenlast 1"},
        {"node load direction 2^31", good, {{10, "2.1474836E+09"}}, "Lastzeile Knotenlast 1"},
        {"node load action -1E+30", good, {{11, "-1E+30"}}, "Lastzeile Knotenlast 1"},
        {"bar load kind 1E+30", bars, {{15, "1E+30"}}, "Lastzeile Stablast 1"},
        {"bar load kind -2^31", bars, {{15, "-2.1474836E+09"}}, "Lastzeile Stablast 1"},
        {"as written", good, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = withLines(c.file, c.lines);
        Model m;
        QString problem;
        ASSERT_EQ(readDataFileBytes(bytes, m, nullptr, &problem), DataFileRead::Read) << problem.toStdString();
        EXPECT_EQ(unusableLoadRow(m), QString::fromUtf8(c.row));
        // Saved and read again, the row stays as it was.
        Model again;
        ASSERT_EQ(readDataFileBytes(dataFileBytes(m), again, nullptr, &problem), DataFileRead::Read);
        EXPECT_EQ(dataFileBytes(again), dataFileBytes(m));
        EXPECT_EQ(unusableLoadRow(again), QString::fromUtf8(c.row));
    }
}

// An integer flag field may hold any 16-bit number, a fraction rounded half
// to even. A -1/0 flag is set by -1 or #TRUE# only: 2, 3 or -2 leave the
// option off, so no fire or sill check runs and the column is not held at
// its head. The load values' switch is set by any number but 0. A Boolean
// field (self weight, reserved flag A) is set by any number but 0, a
// fraction or one beyond 16 bits too.
TEST(DataFile, FlagsHoldingOtherNumbersAreRead)
{
    const QByteArray good = fixture("new_position.ps3");
    const struct {
        const char* what;
        int line;
        const char* text;
        bool Model::*flag;
        bool on;
    } cases[] = {
        {"show values 2", 3, "#TRUE#,1,1,2,1.3,6", &Model::ShowLoadValues, true},
        {"show values #TRUE#", 3, "#TRUE#,1,1,#TRUE#,1.3,6", &Model::ShowLoadValues, true},
        {"self weight 5", 3, "5,1,1,-1,1.3,6", &Model::IncludeSelfWeight, true},
        {"self weight -1", 3, "-1,1,1,-1,1.3,6", &Model::IncludeSelfWeight, true},
        {"self weight 0", 3, "0,1,1,-1,1.3,6", &Model::IncludeSelfWeight, false},
        {"self weight 0.5", 3, "0.5,1,1,-1,1.3,6", &Model::IncludeSelfWeight, true},
        {"self weight -3", 3, "-3,1,1,-1,1.3,6", &Model::IncludeSelfWeight, true},
        {"self weight -32769", 3, "-32769,1,1,-1,1.3,6", &Model::IncludeSelfWeight, true},
        {"self weight 0.0", 3, "0.0,1,1,-1,1.3,6", &Model::IncludeSelfWeight, false},
        {"show values 0.5", 3, "#TRUE#,1,1,0.5,1.3,6", &Model::ShowLoadValues, false},
        {"show values 1.5", 3, "#TRUE#,1,1,1.5,1.3,6", &Model::ShowLoadValues, true},
        {"show values -3", 3, "#TRUE#,1,1,-3,1.3,6", &Model::ShowLoadValues, true},
        {"fire flag -0.6", 23, "-0.6,2,1", &Model::FireDesign, true},
        {"fire flag -0.5", 23, "-0.5,2,1", &Model::FireDesign, false},
        {"fire flag -1.5", 23, "-1.5,2,1", &Model::FireDesign, false},
        {"wet timber 0.5", 24, "3,2,2,-1,2,1,0.5,#TRUE#", &Model::WetTimberKdef, false},
        {"double limits -1.4", 24, "3,2,2,-1.4,2,1,0,#TRUE#", &Model::DoubleCantileverLimits, true},
        {"reserved flag A 0.5", 24, "3,2,2,-1,2,1,0,0.5", &Model::ReservedFlagA, true},
        {"reserved flag A 40000", 24, "3,2,2,-1,2,1,0,40000", &Model::ReservedFlagA, true},
        {"reserved flag B -0.7", 25, "-0.7", &Model::ReservedFlagB, true},
        {"accidental snow -1.2", 27, "-1.2,1,300", &Model::AccidentalSnow, true},
        {"sill check -0.5", 328, "2.5,1,#TRUE#,-1,-0.5,1,0,2,6", &Model::SillPressureCheck, false},
        {"held at the head -1.4", 328, "2.5,1,#TRUE#,-1,0,1,-1.4,2,6", &Model::HeldAtHeadOnly, true},
        {"fire flag 3", 23, "3,2,1", &Model::FireDesign, false},
        {"fire flag 1", 23, "1,2,1", &Model::FireDesign, false},
        {"fire flag -1", 23, "-1,2,1", &Model::FireDesign, true},
        {"fire flag #TRUE#", 23, "#TRUE#,2,1", &Model::FireDesign, true},
        {"double limits -7", 24, "3,2,2,-7,2,1,0,#TRUE#", &Model::DoubleCantileverLimits, false},
        {"double limits -1", 24, "3,2,2,-1,2,1,0,#TRUE#", &Model::DoubleCantileverLimits, true},
        {"wet timber 2", 24, "3,2,2,-1,2,1,2,#TRUE#", &Model::WetTimberKdef, false},
        {"wet timber -1", 24, "3,2,2,-1,2,1,-1,#TRUE#", &Model::WetTimberKdef, true},
        {"reserved flag A 7", 24, "3,2,2,-1,2,1,0,7", &Model::ReservedFlagA, true},
        {"reserved flag B 2", 25, "2", &Model::ReservedFlagB, false},
        {"accidental snow 4", 27, "4,1,300", &Model::AccidentalSnow, false},
        {"accidental snow -1", 27, "-1,1,300", &Model::AccidentalSnow, true},
        {"overhang 2 as 1", 328, "2.5,1,#TRUE#,1,0,1,0,2,6", &Model::IncludeOverhang2, false},
        {"sill check 2", 328, "2.5,1,#TRUE#,-1,2,1,0,2,6", &Model::SillPressureCheck, false},
        {"sill check -1", 328, "2.5,1,#TRUE#,-1,-1,1,0,2,6", &Model::SillPressureCheck, true},
        {"held at the head -2", 328, "2.5,1,#TRUE#,-1,0,1,-2,2,6", &Model::HeldAtHeadOnly, false},
        {"held at the head -1", 328, "2.5,1,#TRUE#,-1,0,1,-1,2,6", &Model::HeldAtHeadOnly, true},
        {"held at the head #FALSE#", 328, "2.5,1,#TRUE#,-1,0,1,#FALSE#,2,6", &Model::HeldAtHeadOnly, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        m.*c.flag = !c.on;
        QString problem;
        ASSERT_EQ(readDataFileBytes(withLines(good, {{c.line, c.text}}), m, nullptr, &problem), DataFileRead::Read)
            << problem.toStdString();
        EXPECT_EQ(m.*c.flag, c.on);
    }
    // An option left off by such a number keeps it on a save; accidental
    // snow and held at the head only are written as their check boxes
    // hold them.
    const struct {
        const char* what;
        int line;
        const char* text;
        const char* saved;
    } saves[] = {
        {"fire flag 3", 23, "3,2,1", "3,2,1"},
        {"fire flag 2.5", 23, "2.5,2,1", "2,2,1"},
        {"fire flag 3.5", 23, "3.5,2,1", "4,2,1"},
        {"self weight 0.5", 3, "0.5,1,1,-1,1.3,6", "#TRUE#,1,1,-1,1.3,6"},
        {"self weight -3", 3, "-3,1,1,-1,1.3,6", "#TRUE#,1,1,-1,1.3,6"},
        {"reserved flag A 2", 24, "3,2,2,-1,2,1,0,2", "3,2,2,-1,2,1,0,#TRUE#"},
        {"reserved flag A 0", 24, "3,2,2,-1,2,1,0,0", "3,2,2,-1,2,1,0,#FALSE#"},
        {"double limits -7, wet timber 2", 24, "3,2,2,-7,2,1,2,#TRUE#", "3,2,2,-7,2,1,2,#TRUE#"},
        {"reserved flag B 2", 25, "2", "2"},
        {"overhang 2 as 1, sill check 2", 328, "2.5,1,#TRUE#,1,2,1,0,2,6", "2.5,1,#TRUE#,1,2,1,0,2,6"},
        {"overhang 1 as 5", 328, "2.5,1,5,-1,0,1,0,2,6", "2.5,1,5,-1,0,1,0,2,6"},
        {"overhang 1 as -1", 328, "2.5,1,-1,-1,0,1,0,2,6", "2.5,1,-1,-1,0,1,0,2,6"},
        {"overhang 1 as 0", 328, "2.5,1,0,-1,0,1,0,2,6", "2.5,1,0,-1,0,1,0,2,6"},
        {"overhang 1 as #FALSE#", 328, "2.5,1,#FALSE#,-1,0,1,0,2,6", "2.5,1,#FALSE#,-1,0,1,0,2,6"},
        {"accidental snow 4", 27, "4,1,300", "0,1,300"},
        {"held at the head -2", 328, "2.5,1,#TRUE#,-1,0,1,-2,2,6", "2.5,1,#TRUE#,-1,0,1,0,2,6"},
    };
    for (const auto& c : saves) {
        SCOPED_TRACE(c.what);
        Model m;
        ASSERT_EQ(readDataFileBytes(withLines(good, {{c.line, c.text}}), m), DataFileRead::Read);
        EXPECT_EQ(dataFileBytes(m), withLines(good, {{c.line, c.saved}}));
    }
    // The overhang u1 takes any number or truth word, and a quoted number,
    // and keeps it as written; only True (-1) applies the overhang.
    const struct {
        const char* text;
        bool applied;
    } overhangs[] = {
        {"#TRUE#", true},   {"-1", true},        {"#FALSE#", false}, {"0", false},        {"1", false},
        {"5", false},       {"0.5", false},      {"-1.5", false},    {"40000", false},    {"-32769", false},
        {"\"-1\"", true}, {"\"1\"", false},  {"\"0\"", false}, {"\"-1,5\"", false},
    };
    for (const auto& c : overhangs) {
        SCOPED_TRACE(c.text);
        const QByteArray line = QByteArray("2.5,1,") + c.text + ",-1,0,1,0,2,6";
        Model m;
        m.IncludeOverhang1 = common::Cell(!c.applied);
        QString problem;
        ASSERT_EQ(readDataFileBytes(withLines(good, {{328, line.constData()}}), m, nullptr, &problem),
                  DataFileRead::Read)
            << problem.toStdString();
        EXPECT_EQ(overhang1Applied(m), c.applied);
        EXPECT_EQ(dataFileBytes(m), withLines(good, {{328, line.constData()}}));
    }
    // A text that is no number, quoted or bare, is no truth value.
    for (const char* text : {"\"ja\"", "\"\"", "\"#TRUE#\"", "ja"}) {
        SCOPED_TRACE(text);
        const QByteArray line = QByteArray("2.5,1,") + text + ",-1,0,1,0,2,6";
        Model m;
        QString problem;
        EXPECT_NE(readDataFileBytes(withLines(good, {{328, line.constData()}}), m, nullptr, &problem),
                  DataFileRead::Read);
        EXPECT_TRUE(problem.contains(QStringLiteral("ist kein Wahrheitswert"))) << problem.toStdString();
    }
    // Switched on, it is written as -1.
    Model m;
    ASSERT_EQ(readDataFileBytes(withLines(good, {{23, "3,2,1"}}), m), DataFileRead::Read);
    m.FireDesign = true;
    EXPECT_EQ(dataFileBytes(m), withLines(good, {{23, "-1,2,1"}}));
}

// A 16-bit integer field (codes, classes, limits, materials, counts) takes
// a number with a fraction rounded half to even, as the integer it is read
// into takes it: the rounded value reaches the position and is saved as a
// whole number, a load count reads as many rows as it rounds to, a user
// material rounding to 0 takes the first, and a value that rounds beyond
// its field is refused with the field's range.
TEST(DataFile, IntegerFieldsTakeAFractionRoundedHalfToEven)
{
    const QByteArray good = fixture("new_position.ps3");
    using Get = int (*)(const Model&);
    const struct {
        int line;
        const char* text;
        const char* whole;
        std::vector<std::pair<Get, int>> taken;
    } cases[] = {
        {1,
         "2.5,3.5",
         "2,4",
         {{[](const Model& m) { return m.SystemKind; }, 2}, {[](const Model& m) { return m.HeadRestraint; }, 4}}},
        // Two node rows read for 2.5, none of the bar rows for 0.5.
        {8,
         "2.5,0.5",
         "2,0",
         {{[](const Model& m) { return m.NodeLoadCount; }, 2}, {[](const Model& m) { return m.BarLoadCount; }, 0}}},
        {22, "6.5", "6", {{[](const Model& m) { return m.MaterialIndex; }, 6}}},
        {23,
         "0,1.5,-0.5",
         "0,2,0",
         {{[](const Model& m) { return m.FireExposureSides; }, 2}, {[](const Model& m) { return m.FireDuration; }, 0}}},
        {24,
         "3.5,2.5,-0.5,-1,2.5,1.5,0,#TRUE#",
         "4,2,0,-1,2,2,0,#TRUE#",
         {{[](const Model& m) { return m.DeflectionLimitQInst; }, 4},
          {[](const Model& m) { return m.DeflectionLimitFinMinusGInst; }, 2},
          {[](const Model& m) { return m.DeflectionLimitFin; }, 0},
          {[](const Model& m) { return m.LoadDurationClass; }, 2},
          {[](const Model& m) { return m.ServiceClass; }, 2}}},
        // 1000.5 is 1000, so the site lies at 1000 m or below.
        {27,
         "0,2.5,1000.5",
         "0,2,1000",
         {{[](const Model& m) { return m.ImposedLoadCategory; }, 2},
          {[](const Model& m) { return m.SiteAltitude; }, 1000}}},
        {328,
         "2.5,1,#TRUE#,-1,0,1.5,0,2.5,6.5",
         "2.5,1,#TRUE#,-1,0,2,0,2,6",
         {{[](const Model& m) { return m.SillOverhangDirection; }, 2},
          {[](const Model& m) { return m.Kc90Choice; }, 2},
          {[](const Model& m) { return m.SillMaterialIndex; }, 6}}},
        {330,
         "1.5,2.5",
         "2,2",
         {{[](const Model& m) { return m.UserMaterialIndex; }, 2},
          {[](const Model& m) { return m.SillUserMaterialIndex; }, 2}}},
        {330,
         "0.4,-0.5",
         "1,0",
         {{[](const Model& m) { return m.UserMaterialIndex; }, 1},
          {[](const Model& m) { return m.SillUserMaterialIndex; }, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Model m;
        QString problem;
        const DataFileRead r = readDataFileBytes(withLines(good, {{c.line, c.text}}), m, nullptr, &problem);
        EXPECT_EQ(r, DataFileRead::Read) << problem.toStdString();
        if (r != DataFileRead::Read)
            continue;
        for (const auto& [get, value] : c.taken)
            EXPECT_EQ(get(m), value);
        EXPECT_EQ(dataFileBytes(m), withLines(good, {{c.line, c.whole}}));
    }
    const QString range
        = QStringLiteral("Zeile %1: der Wert „%2“ liegt außerhalb des zulässigen Bereichs von %3 bis %4.");
    const struct {
        int line;
        const char* text;
        QString problem;
    } beyond[] = {
        {1, "32767.5,1", range.arg(1).arg("32767.5", "-32768", "32767")},
        {8, "-0.6,0", range.arg(8).arg("-0.6", "0", "100")},
        {8, "2,100.6", range.arg(8).arg("100.6", "0", "100")},
    };
    for (const auto& c : beyond) {
        SCOPED_TRACE(c.text);
        Model m;
        m.ColumnHeight = 7;
        QString problem;
        EXPECT_NE(readDataFileBytes(withLines(good, {{c.line, c.text}}), m, nullptr, &problem), DataFileRead::Read);
        EXPECT_EQ(problem.toStdString(), c.problem.toStdString());
        EXPECT_EQ(m.ColumnHeight, 7);
    }
}

// Values beyond the boxes of the main window and the sill dialog and beyond
// the load tables' columns are taken as they stand and saved back as they
// were.
TEST(DataFile, ValuesBeyondTheInputBoxesAreTakenAndSavedBack)
{
    const QByteArray good = fixture("new_position.ps3");
    const QByteArray bars = fixture("twelve_bar_loads.ps3");
    const struct {
        const char* what;
        const QByteArray& file;
        std::initializer_list<std::pair<int, const char*>> lines;
    } cases[] = {
        {"height 0 m", good, {{2, "0"}}},
        {"height 0.09 m", good, {{2, "0.09"}}},
        {"height 12 m", good, {{2, "12"}}},
        // A negative height: every result says it cannot be made.
        {"height -0.5 m", good, {{2, "-0.5"}}},
        {"height -3 m under twelve bar loads", bars, {{2, "-3"}}},
        {"beta,y 0, beta,z 10.5", good, {{3, "#TRUE#,0,10.5,-1,1.3,6"}}},
        {"gamma,M 0, which the calculation names as no check", good, {{3, "#TRUE#,1,1,-1,0,6"}}},
        {"gamma,M -1.3", good, {{3, "#TRUE#,1,1,-1,-1.3,6"}}},
        {"gamma,M 20", good, {{3, "#TRUE#,1,1,-1,20,6"}}},
        {"density -1", good, {{3, "#TRUE#,1,1,-1,1.3,-1"}}},
        {"density 101", good, {{3, "#TRUE#,1,1,-1,1.3,101"}}},
        {"node load F 50001", good, {{12, "50001"}}},
        {"node load ey -5001", good, {{13, "-5001"}}},
        {"node load ez 6000", good, {{14, "6000"}}},
        {"width y 0.5", good, {{21, "0.5,16"}}},
        {"width y 201", good, {{21, "201,16"}}},
        {"width z 501", good, {{21, "16,501"}}},
        {"fm,k 0, which the calculation names as no check", good, {{26, "0,14,21,11000,690"}}},
        {"ft,0,k -14", good, {{26, "24,-14,21,11000,690"}}},
        {"fc,0,k 1001", good, {{26, "24,14,1001,11000,690"}}},
        {"E0,mean 100001", good, {{26, "24,14,21,100001,690"}}},
        {"G,mean 0.05", good, {{26, "24,14,21,11000,0.05"}}},
        // Moduli not above 0: the checks that need them say so.
        {"E0,mean 0", good, {{26, "24,14,21,0,690"}}},
        {"E0,mean -11000", good, {{26, "24,14,21,-11000,690"}}},
        {"G,mean 0", good, {{26, "24,14,21,11000,0"}}},
        {"G,mean -690", good, {{26, "24,14,21,11000,-690"}}},
        {"fc,90,k 0.05", good, {{328, "0.05,1,#TRUE#,-1,0,1,0,2,6"}}},
        {"fc,90,k 1001", good, {{328, "1001,1,#TRUE#,-1,0,1,0,2,6"}}},
        {"kc,90 5.01", good, {{328, "2.5,5.01,#TRUE#,-1,0,1,0,2,6"}}},
        {"kc,90 0.05", good, {{328, "2.5,0.05,#TRUE#,-1,0,1,0,2,6"}}},
        {"bar load F,unten 5001", bars, {{18, "5001"}}},
        {"bar load F,oben -5001", bars, {{19, "-5001"}}},
        {"bar load distance 6000", bars, {{20, "6000"}}},
        {"a point load's length -1.5, which it does not use", bars, {{21, "-1.5"}}},
        {"a uniform load's distance -1, which it does not use", bars, {{27, "-1"}}},
        {"partial load of 5001 m", bars, {{42, "5001"}}},
        // Codes outside their lists: the calculation and the printouts take
        // them as their last or no entry.
        {"system 3", good, {{1, "3,1"}}},
        {"system 0", good, {{1, "0,1"}}},
        {"restraint 4", good, {{1, "1,4"}}},
        {"fire duration 4", good, {{23, "0,2,4"}}},
        {"deflection limits 0, 6 and -1", good, {{24, "0,6,-1,-1,2,1,0,#TRUE#"}}},
        {"KLED 5", good, {{24, "3,2,2,-1,5,1,0,#TRUE#"}}},
        {"service class 4", good, {{24, "3,2,2,-1,2,4,0,#TRUE#"}}},
        {"overhang direction 4", good, {{328, "2.5,1,#TRUE#,-1,0,4,0,2,6"}}},
        {"overhang direction 4 after twelve rows", bars, {{406, "2.7,1.25,#FALSE#,-1,-1,4,-1,4,20"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = withLines(c.file, c.lines);
        Model m;
        QString problem;
        ASSERT_EQ(readDataFileBytes(bytes, m, nullptr, &problem), DataFileRead::Read) << problem.toStdString();
        // The twelve rows' file is written back with the user material 1.
        QByteArray expected = bytes;
        if (&c.file == &bars)
            expected.replace(expected.size() - 5, 1, "1");
        EXPECT_EQ(dataFileBytes(m), expected);
    }
}

// The limits of the boxes and the load tables' columns are taken as they
// were.
TEST(DataFile, TheBoxesLimitsAreTaken)
{
    const QByteArray good = fixture("new_position.ps3");
    QByteArray edge = withLine(good, 2, "10");
    edge = withLine(edge, 3, "#TRUE#,0.2,10,1,10,100");
    edge = withLine(edge, 12, "-50000");
    edge = withLine(edge, 13, "5000");
    edge = withLine(edge, 21, "200,500");
    edge = withLine(edge, 26, "1000,0.1,1000,100000,0.1");
    edge = withLine(edge, 328, "1000,5,#TRUE#,-1,0,1,0,2,6");
    Model m;
    ASSERT_EQ(readDataFileBytes(edge, m), DataFileRead::Read);
    EXPECT_FLOAT_EQ(m.ColumnHeight, 10);
    EXPECT_DOUBLE_EQ(m.BucklingFactorY, 0.2);
    EXPECT_DOUBLE_EQ(m.BucklingFactorZ, 10);
    EXPECT_TRUE(m.ShowLoadValues); // a 1 is taken as on
    EXPECT_FLOAT_EQ(m.GammaM, 10);
    EXPECT_FLOAT_EQ(m.SelfWeightDensity, 100);
    EXPECT_FLOAT_EQ(m.NodeLoads(1, 4), -50000);
    EXPECT_FLOAT_EQ(m.NodeLoads(1, 5), 5000);
    EXPECT_DOUBLE_EQ(m.SectionWidthY, 200);
    EXPECT_FLOAT_EQ(m.SectionWidthZ, 500);
    EXPECT_DOUBLE_EQ(m.Fmk, 1000);
    EXPECT_DOUBLE_EQ(m.E0Mean, 100000);
    EXPECT_DOUBLE_EQ(m.GMean, 0.1);
    EXPECT_DOUBLE_EQ(m.SillFc90k, 1000);
    EXPECT_FLOAT_EQ(m.Kc90, 5);
}

TEST(DataFile, TheBarLoadColumnsLimitsAreTaken)
{
    const QByteArray good = fixture("twelve_bar_loads.ps3");
    QByteArray edge = withLine(good, 15, "5");
    edge = withLine(edge, 18, "-5000");
    edge = withLine(edge, 21, "5000");
    Model m;
    ASSERT_EQ(readDataFileBytes(edge, m), DataFileRead::Read);
    EXPECT_FLOAT_EQ(m.BarLoads(1, 1), 5);
    EXPECT_FLOAT_EQ(m.BarLoads(1, 4), -5000);
    EXPECT_FLOAT_EQ(m.BarLoads(1, 7), 5000);
}

// The codes after the height are whole numbers of 16 bits: one beyond that
// does not fit its field and refuses the file, naming its line.
TEST(DataFile, WholeNumbersBeyondSixteenBitsAreRefusedWithTheirLine)
{
    const QByteArray good = fixture("twelve_bar_loads.ps3");
    struct Case {
        int line;
        QByteArray text;
    } cases[] = {
        {101, "-1,2147483647,2"},                   // fire sides
        {105, "-1,32768,3000"},                     // category
        {105, "-1,2,32768"},                        // altitude
        {105, "-1,2,2147483647"},
        {406, "2.7,1.25,#FALSE#,-1,-1,2,-1,32768,20"}, // kc90 choice
        {406, "2.7,1.25,#FALSE#,-1,-1,2,-1,4,32768"},  // sill material
        {410, "2147483647,3"},                      // user materials
        {410, "0,32768"},
    };
    for (const Case& c : cases) {
        Model m;
        m.ColumnHeight = 6;
        QString problem;
        EXPECT_EQ(readDataFileBytes(withLine(good, c.line, c.text), m, nullptr, &problem), DataFileRead::Refused)
            << c.text.constData();
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.line))) << problem.toStdString();
        EXPECT_EQ(m.ColumnHeight, 6.0f);
    }
}

// A code none of its list's entries names indexes no table: the file opens
// with the code as written.
TEST(DataFile, CodesOutsideTheirListsAreReadAsWritten)
{
    const QByteArray good = fixture("twelve_bar_loads.ps3");
    QByteArray odd = withLine(good, 100, "30");
    odd = withLine(odd, 101, "-1,3,2");
    odd = withLine(odd, 105, "-1,5,3000");
    odd = withLine(odd, 406, "2.7,1.25,#FALSE#,-1,-1,3,-1,8,30");
    odd = withLine(odd, 410, "-1,-2");
    Model m;
    ASSERT_EQ(readDataFileBytes(odd, m), DataFileRead::Read);
    EXPECT_EQ(m.MaterialIndex, 30);
    EXPECT_EQ(m.FireExposureSides, 3);
    EXPECT_EQ(m.ImposedLoadCategory, 5);
    EXPECT_EQ(m.SillOverhangDirection, 3);
    EXPECT_EQ(m.Kc90Choice, 8);
    EXPECT_EQ(m.SillMaterialIndex, 30);
    EXPECT_EQ(m.UserMaterialIndex, -1);
    EXPECT_EQ(m.SillUserMaterialIndex, -2);
    QByteArray low = withLine(good, 100, "0");
    low = withLine(low, 101, "-1,0,2");
    low = withLine(low, 105, "-1,0,3000");
    low = withLine(low, 406, "2.7,1.25,#FALSE#,-1,-1,3,-1,-1,0");
    Model n;
    ASSERT_EQ(readDataFileBytes(low, n), DataFileRead::Read);
    EXPECT_EQ(n.MaterialIndex, 0);
    EXPECT_EQ(n.FireExposureSides, 0);
    EXPECT_EQ(n.ImposedLoadCategory, 0);
    EXPECT_EQ(n.Kc90Choice, -1);
    EXPECT_EQ(n.SillMaterialIndex, 0);
    // The lists' last entries are taken as well.
    Model e;
    QByteArray edge = withLine(good, 105, "-1,4,3000");
    edge = withLine(edge, 406, "2.7,1.25,#FALSE#,-1,-1,3,-1,7,29");
    ASSERT_EQ(readDataFileBytes(edge, e), DataFileRead::Read);
    EXPECT_EQ(e.ImposedLoadCategory, 4);
    EXPECT_EQ(e.Kc90Choice, 7);
    EXPECT_EQ(e.SillMaterialIndex, 29);
}

// A user material number 0 or empty (a file without one) takes the first,
// whatever the column's timber, and says nothing of it.
TEST(DataFile, UserMaterialZeroTakesTheFirst)
{
    struct Case {
        int material;
        bool emptyField;
    };
    const Case cases[] = {{kOtherMaterial, false}, {kOtherMaterial, true}, {19, false}, {19, true}};
    for (const Case& c : cases) {
        Model m;
        m.MaterialIndex = c.material;
        m.UserMaterialIndex = 0;
        m.SillUserMaterialIndex = 1;
        QByteArray bytes = dataFileBytes(m);
        ASSERT_TRUE(bytes.endsWith("\r\n0,1\r\n"));
        if (c.emptyField)
            bytes.replace(bytes.size() - 5, 1, "");
        Model back;
        common::FilledValues defaulted;
        ASSERT_EQ(readDataFileBytes(bytes, back, &defaulted), DataFileRead::Read) << c.material;
        EXPECT_EQ(back.UserMaterialIndex, 1) << c.material;
        EXPECT_EQ(back.SillUserMaterialIndex, 1) << c.material;
        EXPECT_EQ(defaulted, common::FilledValues{}) << c.material;
    }
}

TEST(LoadTransferFile, NameAndTwentyOneLinesWithTheFootValues)
{
    EXPECT_EQ(loadTransferFileName(QStringLiteral("/p/Pos1.ps3")), QStringLiteral("/p/Pos1.abc"));
    EXPECT_TRUE(hasDataFileExtension(QStringLiteral("a.ps3")));
    EXPECT_FALSE(hasDataFileExtension(QStringLiteral("A.PS3")));
    EXPECT_FALSE(hasDataFileExtension(QStringLiteral("x.txt")));

    Model m;
    m.PositionNumber = QStringLiteral("7");
    m.PositionText = QStringLiteral("Stütze");
    m.AccidentalSnow = true;
    m.analysis.SupportReactions.redim(common::Bounds{1, 2}, common::Bounds{1, 3}, common::Bounds{1, 2},
        common::Bounds{1, 4});
    // Action W: N 0, Hy 10, Hz 0, My 0, Mz 30 (a free cantilever of 3 m under
    // 10 kN at its head in y).
    m.analysis.SupportReactions(1, 2, 1, 2) = 10;
    m.analysis.SupportReactions(1, 3, 2, 2) = 30;
    // Action G: N 50.5, My 4.
    m.analysis.SupportReactions(1, 1, 1, 1) = 50.5;
    m.analysis.SupportReactions(1, 3, 1, 1) = 4;
    const QByteArray bytes = common::loadTransferBytes(loadTransferOf(m));
    EXPECT_EQ(bytes.count("\r\n"), 21);
    EXPECT_EQ(bytes, QByteArray("\"7\",\"St\xfctze\",-1\r\n"
                                "50.5\r\n0\r\n0\r\n4\r\n0\r\n"
                                "0\r\n10\r\n0\r\n0\r\n30\r\n"
                                "0\r\n0\r\n0\r\n0\r\n0\r\n"
                                "0\r\n0\r\n0\r\n0\r\n0\r\n"));
}
