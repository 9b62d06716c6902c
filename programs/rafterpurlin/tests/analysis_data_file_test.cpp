#include "programs/rafterpurlin/model/data_file.h"

#include "common/testing/damaged_copies.h"
#include "common/testing/truth_fields.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>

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

// Three spans, two hinges, flags set and two remark lines.
Model fullPosition()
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
    p.AxialForceSource = QStringLiteral("Pos. 7, Dach");
    p.PlaceName = QStringLiteral("Würzburg");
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

// The last line holds the user material and the kind and field of the
// buckling check: older files hold them empty or 0, and either reads as 1
// without a word (line 33 of the new position, 39 of the full one).
const std::vector<common::testing::KnownDamage> kOlderFileValues = {
    {"number to 0", 33}, {"number to nothing", 33}, {"special value", 33},
    {"number to 0", 39}, {"number to nothing", 39}, {"special value", 39},
};

// The six flags written as numbers, by line and field (from 1): their
// lines follow the spans, hinges and remark lines of the position.
std::vector<std::pair<int, int>> numericFlagsOf(const Model& m)
{
    const int b = 8 + 2 * m.in.SpanCount;
    const int h = m.in.HingeCount;
    return {{b + 12, 2}, {b + 14, 5}, {b + 14, 7}, {b + 18 + h, 1}, {b + 19 + h, 6},
            {b + 21 + h + m.remarks.RemarkLineCount, 3}};
}

// The integer fields, the counts and the six flags, by line and field
// (from 1); every other number keeps its fraction.
std::vector<std::pair<int, int>> integerFieldsOf(const Model& m)
{
    const int b = 8 + 2 * m.in.SpanCount;
    const int h = m.in.HingeCount;
    const int r = m.remarks.RemarkLineCount;
    std::vector<std::pair<int, int>> at = {{6, 1},      {b + 4, 1},     {b + 4, 2},      {b + 7, 2},      {b + 7, 3},
                                           {b + 7, 4},  {b + 8, 1},     {b + 8, 2},      {b + 9, 1},      {b + 9, 3},
                                           {b + 9, 4},  {b + 11, 1},    {b + 12, 5},     {b + 12, 6},     {b + 14, 6},
                                           {b + 15, 1}, {b + 16 + h, 1}, {b + 19 + h, 1}, {b + 19 + h, 2}, {b + 19 + h, 4},
                                           {b + 20 + h, 1}, {b + 21 + h + r, 1}, {b + 21 + h + r, 4}, {b + 21 + h + r, 5}};
    for (int f = 3; f <= 7; ++f)
        at.push_back({b + 18 + h, f});
    at.insert(at.end(), {{b + 18 + h, 10}, {b + 18 + h, 11}});
    const std::vector<std::pair<int, int>> flags = numericFlagsOf(m);
    at.insert(at.end(), flags.begin(), flags.end());
    return at;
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

// The remarks dialog stores any number of lines the 16-bit count holds, and
// the file the program saves with them opens again with every line.
TEST(DataFile, AFileWithManyRemarkLinesOpensAgain)
{
    for (const int count : {201, 32767}) {
        Model m = fullPosition();
        m.remarks.RemarkLineCount = Int16(count);
        m.remarks.RemarkLines.redim(common::Bounds{1, count});
        for (int i = 1; i <= count; ++i)
            m.remarks.RemarkLines(i) = QStringLiteral("Zeile %1").arg(i);
        const QByteArray bytes = dataFileBytes(m);
        Model back;
        QString problem;
        ASSERT_TRUE(readDataBytes(bytes, back, &problem)) << count << problem.toStdString();
        EXPECT_EQ(back.remarks.RemarkLineCount, count);
        EXPECT_EQ(back.remarks.RemarkLines(count), QStringLiteral("Zeile %1").arg(count));
        EXPECT_EQ(back.in.PlaceName, QStringLiteral("Würzburg")) << count;
        EXPECT_EQ(dataFileBytes(back), bytes) << count;
    }
}

TEST(DataFile, ZeroModesAndUserMaterialBecomeOne)
{
    Model m;
    ASSERT_TRUE(readDataBytes(withLine(33, "0,\"Ort\",-1,0,0"), m));
    EXPECT_EQ(m.in.FlatRoofPositiveCpe, -1);
    // No remark lines: room for 200.
    EXPECT_EQ(m.remarks.RemarkLines.ubound(), kEmptyRemarkLines);
    // User material, kind and field of the buckling check: a 0 or nothing
    // reads as 1, any other value as it stands.
    const struct {
        QByteArray line;
        int material, kind, field;
    } cases[] = {
        {"0,\"Ort\",-1,0,0", 1, 1, 1},
        {",\"Ort\",-1,2,", 1, 2, 1},
        {"3,\"Ort\",-1,2,2", 3, 2, 2},
    };
    for (const auto& c : cases) {
        Model read;
        ASSERT_TRUE(readDataBytes(withLine(33, c.line), read)) << c.line.constData();
        EXPECT_EQ(read.in.UserMaterialIndex, c.material) << c.line.constData();
        EXPECT_EQ(read.in.AxialCheckMode, c.kind) << c.line.constData();
        EXPECT_EQ(read.in.BucklingField, c.field) << c.line.constData();
    }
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

INSTANTIATE_TEST_SUITE_P(
    DataFile, DamagedFile,
    ::testing::Values(Damaged{"21 spans", withLine(6, "21")}, Damaged{"21 hinges", withLine(27, "21")},
                      Damaged{"201 remark lines", withLine(32, "201")},
                      Damaged{"material beyond 16 bits", withLine(23, "32768,24,2,2.5,0.4,21,11000,1.3")},
                      Damaged{"text for a number", withLine(14, "\"zehn\",300")},
                      Damaged{"short file", kGood.left(kGood.lastIndexOf("22,22"))},
                      Damaged{"empty file", QByteArray()}, Damaged{"not a number", withLine(7, "nan")}));

// A negative count has no rows: the file holds none for it, opens, and is
// written back as it stood.
TEST(DataFile, NegativeCountsOpenWithNoRows)
{
    QList<QByteArray> lines = fixture("new_position.rt3").split('\n');
    lines[31] = "-3\r";     // remark lines
    lines[26] = "-1\r";     // hinges
    lines[5] = "-1\r";      // spans
    lines.remove(6, 5); // two spans and three supports
    const QByteArray file = lines.join('\n');
    Model m = newPosition();
    m.remarks.RemarkLineCount = 1;
    ASSERT_TRUE(readDataBytes(file, m));
    EXPECT_EQ(m.in.SpanCount, -1);
    EXPECT_EQ(m.in.HingeCount, -1);
    EXPECT_EQ(m.remarks.RemarkLineCount, -3);
    EXPECT_EQ(m.remarks.RemarkLines.ubound(), 200);
    // The records behind each count are read in their places.
    EXPECT_EQ(m.in.RoofPitch, 10);
    EXPECT_EQ(m.in.InfluenceWidth, 300);
    EXPECT_EQ(m.in.HighEaves, 2);
    EXPECT_EQ(m.in.BucklingField, 1);
    EXPECT_EQ(dataFileBytes(m), file);
}

TEST(DataFile, ExtensionIsMatchedWithCase)
{
    EXPECT_TRUE(hasDataFileExtension(QStringLiteral("/a/x.rt3")));
    EXPECT_FALSE(hasDataFileExtension(QStringLiteral("/a/x.RT3")));
    EXPECT_FALSE(hasDataFileExtension(QStringLiteral("/a/x.txt")));
    EXPECT_EQ(withDataFileExtension(QStringLiteral("/a/x")), QStringLiteral("/a/x.rt3"));
    EXPECT_EQ(withDataFileExtension(QStringLiteral("/a/x.RT3")), QStringLiteral("/a/x.RT3.rt3"));
    EXPECT_EQ(withDataFileExtension(QStringLiteral("/a/x.rt3")), QStringLiteral("/a/x.rt3"));
}

// Values beyond the boxes or their kinds, cuts after every line and field,
// and lines added in front or behind: each is refused or kept as it stands.
TEST(DataFile, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    for (const Model& position : {newPosition(), fullPosition()}) {
        const QByteArray file = dataFileBytes(position);
        expectNoDamageTakenSilently(withEachNumberReplaced(file, outOfRangeValues()), readCopy);
        expectNoDamageTakenSilently(cutCopies(file), readCopy);
        expectNoDamageTakenSilently(withLineAdded(file, "32767"), readCopy);
        expectNoDamageTakenSilently(withLineAdded(file, "0"), readCopy);
        expectNoDamageTakenSilently(withStructureDamaged(file), readCopy);
        expectNoDamageTakenSilently(withCountDigitChanged(file), readCopy);
        // The fields written as #TRUE# or #FALSE# are Booleans, which take
        // any number (TruthFieldsTakeAnyNumber): no damage there.
        // The six flags are integers, which take any number they can hold
        // (FlagsTakeAnyWholeNumber).
        std::vector<DamagedCopy> damaged = withBytesNumbersAndCheckBoxesDamaged(file);
        const std::vector<TruthField> booleans = truthWordFields(file);
        std::erase_if(damaged, [&](const DamagedCopy& c) { return isNumberInTruthField(c, booleans); });
        expectNoDamageTakenSilently(damaged, readCopy, kOlderFileValues);
        expectEachRefused(cutInsideFields(file), readCopy);
        // An integer field takes any number whole, rounded half to even.
        expectNoDamageTakenSilently(withLineEndsFieldsAndTextsDamaged(file),
                                    wholeNumberFieldsChecked(file, readCopy, integerFieldsOf(position)), kOlderFileValues);
    }
}

// Every Boolean (the fields the new position's file holds as #TRUE# or
// #FALSE#) takes any number, not 0 on, and is saved as #TRUE# or #FALSE#;
// a word that is no number refuses the file.
TEST(DataFile, TruthFieldsTakeAnyNumber)
{
    const QByteArray good = fixture("new_position.rt3");
    const std::vector<common::testing::TruthField> booleans = common::testing::truthWordFields(good);
    ASSERT_FALSE(booleans.empty());
    common::testing::expectTruthFieldsRead(good, booleans, readCopy);
}

// The six flags (EdgePurlin, HeldInY, ConstantWindOn, CrackBoltOn,
// PredrilledHooked, FlatRoofPositiveCpe) are integers holding -1 or 0: a
// number is taken rounded half to even and saved back as that integer, the
// truth words as -1 and 0; a number beyond 16 bits or a word refuses the file.
TEST(DataFile, FlagsTakeAnyWholeNumber)
{
    const QByteArray good = fixture("new_position.rt3");
    const struct {
        const char* written;
        const char* saved;
    } taken[] = {{"2", "2"},    {"1", "1"},       {"-1", "-1"},    {"0.5", "0"},  {"1.5", "2"},
                 {"2.5", "2"},  {"-1.5", "-2"},   {"-0.5", "0"},   {"1E3", "1000"}, {"", "0"},
                 {"#TRUE#", "-1"}, {"#FALSE#", "0"}, {"32767", "32767"}, {"-32768", "-32768"}};
    const char* refused[] = {"32768", "-32769", "ja", "#JA#", "2x"};
    const QList<QByteArray> lines = good.split('\n');
    for (const auto& [line, field] : numericFlagsOf(newPosition())) {
        const auto with = [&](const char* value) {
            QList<QByteArray> l = lines;
            QList<QByteArray> fields = common::testing::fieldsOf(l[line - 1].trimmed());
            fields[field - 1] = value;
            l[line - 1] = fields.join(',') + '\r';
            return l.join('\n');
        };
        for (const auto& c : taken) {
            SCOPED_TRACE(std::to_string(line) + ":" + std::to_string(field) + " = " + c.written);
            Model m = newPosition();
            QString problem;
            ASSERT_TRUE(readDataBytes(with(c.written), m, &problem)) << problem.toStdString();
            EXPECT_EQ(dataFileBytes(m), with(c.saved));
        }
        for (const char* value : refused) {
            SCOPED_TRACE(std::to_string(line) + ":" + std::to_string(field) + " = " + value);
            Model m = newPosition();
            EXPECT_FALSE(readDataBytes(with(value), m));
        }
    }
}

namespace {

// The fixture with field (from 0) of line (from 1) set to value.
QByteArray withField(int line, int field, const QByteArray& value)
{
    QList<QByteArray> lines = fixture("new_position.rt3").split('\n');
    QList<QByteArray> fields = common::testing::fieldsOf(lines[line - 1].trimmed());
    fields[field] = value;
    lines[line - 1] = fields.join(',') + '\r';
    return lines.join('\n');
}

struct FieldCase {
    int line;  // from 1
    int field; // from 0
    const char* value;
    const char* what;
};

} // namespace

// A value beyond its input box is taken as it stands and saved back as it
// was; a calculation may then stop with its message or call a check not
// possible.
TEST(DataFile, ValuesBeyondTheInputBoxesAreTakenAndSavedBack)
{
    const FieldCase cases[] = {
        {7, 0, "31", "span beyond 30 m"},
        {7, 0, "0.05", "span below 0,1 m"},
        {7, 0, "0", "span 0, which the run refuses"},
        {7, 0, "-3", "negative span, which the run refuses"},
        {9, 0, "150", "support width beyond 100 cm"},
        {10, 0, "-12", "negative support width"},
        {12, 0, "5.01", "left cantilever beyond 5 m"},
        {12, 0, "-0.5", "negative left cantilever"},
        {13, 0, "7.5", "right cantilever beyond 5 m"},
        {14, 0, "90", "pitch of 90 degrees"},
        {14, 0, "-5", "negative pitch"},
        {14, 1, "4", "influence width below 5 cm"},
        {14, 1, "3500", "influence width beyond 3000 cm"},
        {15, 0, "25", "roofing beyond 20 kN/m²"},
        {15, 1, "-0.3", "negative roof finish"},
        {15, 2, "-0.5", "negative sk"},
        {15, 3, "-0.2", "negative q"},
        {15, 5, "60", "timber unit weight beyond 50 kN/m³"},
        {16, 0, "9", "wind zone 9, which no table row has"},
        {16, 0, "-1", "wind zone -1"},
        {16, 1, "4", "terrain category 4"},
        {17, 0, "0.5", "building height below 1 m"},
        {17, 0, "150", "building height beyond 100 m"},
        {17, 1, "-12", "cpe,1 below -10"},
        {17, 2, "11", "cpe,10 beyond 10"},
        {17, 3, "12", "parapet beyond 10 m"},
        {17, 4, "-1", "negative dead-load reduction"},
        {20, 0, "5001", "altitude beyond 5000 m"},
        {20, 0, "-20", "negative altitude"},
        {20, 1, "6", "snow zone 6"},
        {20, 2, "0.05", "snow increase below 0,1"},
        {20, 2, "60", "snow increase beyond 50"},
        {21, 0, "4", "service class 4 works as class 3"},
        {21, 2, "6", "deflection limit 6: the check is not possible"},
        {21, 3, "0", "deflection limit 0"},
        {22, 0, "0.5", "section width below 1 cm"},
        {22, 1, "501", "section height beyond 500 cm"},
        {22, 1, "0", "section height 0, which the run refuses"},
        {23, 1, "1200", "fm,k beyond 1000"},
        {23, 2, "0.05", "fv,k below 0,1"},
        {23, 3, "-2.5", "negative fc,90,k: the bearing check is not possible"},
        {23, 4, "0.05", "ft,90,k below 0,1"},
        {23, 5, "-21", "negative fc,0,k"},
        {23, 6, "150000", "E0,mean beyond 100000"},
        {23, 6, "-11000", "negative E0,mean, which the run refuses"},
        {23, 7, "0.05", "gamma,M below 0,1"},
        {24, 0, "0.5", "building depth below 1 m"},
        {24, 0, "120", "building depth beyond 100 m"},
        {24, 2, "-12", "constant wind below -10 kN/m²"},
        {25, 3, "12", "eaves overhang beyond 10"},
        {26, 3, "2", "kc,90 of 2"},
        {26, 3, "0.5", "kc,90 of 0,5"},
        {28, 0, "5", "high-eaves code 5 works as low eaves"},
        {29, 0, "0.1", "beta,y below 0,2"},
        {29, 1, "12", "beta,z beyond 10"},
        {29, 2, "1500", "Nd beyond 1000 kN"},
        {29, 2, "-10", "negative Nd"},
        {30, 1, "4", "joint length below 5 cm"},
        {30, 1, "60", "joint length beyond 50 cm"},
        {30, 2, "-1", "joint type -1 works as no check"},
        {30, 7, "500", "washer beyond 400 mm"},
        {31, 2, "1", "one straight nail"},
        {31, 2, "2.5", "2,5 straight nails, a number field"},
        {31, 3, "150", "150 hooked nails"},
        {33, 0, "-2", "user material -2"},
        {23, 0, "0", "material 0: the list shows no entry"},
        {33, 4, "25", "buckling field beyond the spans"},
        {33, 4, "-1", "buckling field -1"},
        // Values no dialog offers: the run takes them as they stand.
        {19, 1, "5", "roof form 5: a pitched roof without wind loads, as 0 and 4"},
        {19, 1, "-3", "roof form -3"},
        {26, 5, "3", "flat-roof area 3"},
        {26, 5, "0", "flat-roof area 0"},
        {33, 3, "3", "axial check mode 3: span BucklingField alone"},
        {33, 3, "-2", "axial check mode -2"},
        {30, 2, "6", "joint type 6: no joint check"},
        {30, 9, "7", "seven straight bolts"},
        {30, 10, "12", "twelve hooked bolts"},
        {30, 10, "-3", "negative hooked bolt count"},
        {31, 2, "-5", "negative straight nail count: the joint check not possible"},
        {31, 3, "-5", "negative hooked nail count"},
        {30, 1, "-10", "negative joint length: the joint check not possible"},
        {23, 4, "-0.4", "negative ft,90,k: the hooked joint check not possible"},
        {30, 7, "20", "straight washer below 30 mm: no enlargement"},
        {30, 8, "20", "hooked washer below 30 mm"},
        {30, 8, "-5", "negative washer"},
        // Sizes beyond their tables: only that joint check is not possible.
        {30, 3, "6", "crack bolt size beyond M24"},
        {30, 4, "-1", "bolt size -1"},
        {30, 6, "9", "hooked bolt size beyond M24"},
        {31, 0, "28", "nail size beyond the table"},
        {31, 1, "-3", "hooked nail size -3"},
    };
    for (const FieldCase& c : cases) {
        const QByteArray bytes = withField(c.line, c.field, c.value);
        Model m = newPosition();
        QString problem;
        ASSERT_TRUE(readDataBytes(bytes, m, &problem)) << c.what << ": " << problem.toStdString();
        EXPECT_EQ(dataFileBytes(m), bytes) << c.what;
    }
    // No spans: one support line; the span table is left empty.
    Model none = newPosition();
    none.in.SpanCount = 0;
    const QByteArray empty = dataFileBytes(none);
    Model back = newPosition();
    ASSERT_TRUE(readDataBytes(empty, back));
    EXPECT_EQ(back.in.SpanCount, 0);
    EXPECT_EQ(dataFileBytes(back), empty);
    // A hinge outside the purlin (5,5 m long) is no node of the frame: the
    // purlin is computed as it lies.
    for (const QByteArray hinge : {"6", "-0.5", "5.5"}) {
        const QByteArray bytes = withLine(27, "1\r\n" + hinge);
        Model m = newPosition();
        QString problem;
        ASSERT_TRUE(readDataBytes(bytes, m, &problem)) << hinge.constData() << ": " << problem.toStdString();
        EXPECT_EQ(m.in.HingeCount, 1);
        EXPECT_EQ(dataFileBytes(m), bytes) << hinge.constData();
    }
}

// A number in an integer field is taken whole, rounded half to even, and
// saved back as that whole number.
TEST(DataFile, NumbersInIntegerFieldsAreTakenWholeHalfToEven)
{
    const struct {
        int line, field;
        const char *value, *taken;
    } cases[] = {
        {20, 1, "2.5", "2"},    {20, 1, "3.5", "4"},     {20, 1, "2.6", "3"},   {16, 0, "1.5", "2"},
        {20, 0, "300.5", "300"}, {20, 0, "-0.5", "0"},   {20, 0, "-1.5", "-2"}, {31, 3, "5.4", "5"},
        {23, 0, "28.5", "28"},  {21, 0, "1.49", "1"},    {33, 4, "1.5", "2"},   {16, 0, "2e0", "2"},
    };
    for (const auto& c : cases) {
        Model m = newPosition();
        QString problem;
        ASSERT_TRUE(readDataBytes(withField(c.line, c.field, c.value), m, &problem))
            << c.value << ": " << problem.toStdString();
        EXPECT_EQ(dataFileBytes(m), withField(c.line, c.field, c.taken)) << c.line << " " << c.value;
    }
    Model m = newPosition();
    ASSERT_TRUE(readDataBytes(withField(20, 1, "2.5"), m));
    EXPECT_EQ(m.in.SnowZone, 2);
    ASSERT_TRUE(readDataBytes(withField(31, 3, "5.4"), m));
    EXPECT_EQ(m.in.NailCountHooked, 5);
}

// A count with a fraction is taken as the integer fields take one, rounded
// half to even: that many rows are read, and it is saved back whole.
TEST(DataFile, CountsWithAFractionAreTakenHalfToEven)
{
    // The fixture with the count on line `line` set to count and the rows
    // behind it (rowsNow lines in the fixture) replaced by rows.
    const auto withCount = [](int line, int rowsNow, const QByteArray& count, const QList<QByteArray>& rows) {
        QList<QByteArray> lines = fixture("new_position.rt3").split('\n');
        lines[line - 1] = count + '\r';
        lines.remove(line, rowsNow);
        for (qsizetype i = 0; i < rows.size(); ++i)
            lines.insert(line + i, rows[i] + '\r');
        return lines.join('\n');
    };
    const auto spanRows = [](int n) {
        QList<QByteArray> rows(n, "4.5");
        return rows + QList<QByteArray>(n + 1, "14");
    };
    const auto hingeRows = [](int n) { return QList<QByteArray>(n, "1.25"); };
    const auto remarkRows = [](int n) {
        QList<QByteArray> rows;
        for (int i = 1; i <= n; ++i)
            rows << "\"Zeile " + QByteArray::number(i) + '"';
        return rows;
    };
    const struct {
        const char* what;
        int line, rowsNow;
        std::function<QList<QByteArray>(int)> rows;
        std::function<int(const Model&)> count;
    } counts[] = {
        {"spans", 6, 5, spanRows, [](const Model& m) { return int(m.in.SpanCount); }},
        {"hinges", 27, 0, hingeRows, [](const Model& m) { return int(m.in.HingeCount); }},
        {"remark lines", 32, 0, remarkRows, [](const Model& m) { return int(m.remarks.RemarkLineCount); }},
    };
    const struct {
        const char* value;
        int taken;
    } values[] = {{"2.5", 2}, {"3.5", 4}, {"-0.5", 0}, {"20.5", 20}};
    for (const auto& c : counts) {
        for (const auto& v : values) {
            const QByteArray file = withCount(c.line, c.rowsNow, v.value, c.rows(v.taken));
            Model m = newPosition();
            QString problem;
            ASSERT_TRUE(readDataBytes(file, m, &problem)) << c.what << " " << v.value << ": " << problem.toStdString();
            EXPECT_EQ(c.count(m), v.taken) << c.what << " " << v.value;
            EXPECT_EQ(dataFileBytes(m), withCount(c.line, c.rowsNow, QByteArray::number(v.taken), c.rows(v.taken)))
                << c.what << " " << v.value;
        }
    }
    // The rows read are the file's, and no count reads one for -0.5.
    Model m = newPosition();
    ASSERT_TRUE(readDataBytes(withCount(6, 5, "3.5", spanRows(4)), m));
    EXPECT_EQ(m.in.SpanLength(4), 4.5);
    EXPECT_EQ(m.in.SupportWidth(5), 14.0f);
    ASSERT_TRUE(readDataBytes(withCount(27, 0, "3.5", hingeRows(4)), m));
    EXPECT_EQ(m.in.HingePosition(4), 1.25);
    ASSERT_TRUE(readDataBytes(withCount(32, 0, "3.5", remarkRows(4)), m));
    EXPECT_EQ(m.remarks.RemarkLines(4), QStringLiteral("Zeile 4"));
    ASSERT_TRUE(readDataBytes(withCount(32, 0, "-0.5", {}), m));
    EXPECT_EQ(m.remarks.RemarkLineCount, 0);
    EXPECT_EQ(m.remarks.RemarkLines.ubound(), kEmptyRemarkLines);
    ASSERT_TRUE(readDataBytes(withCount(6, 5, "-0.5", spanRows(0)), m));
    EXPECT_EQ(m.in.SpanCount, 0);
}

// A material beyond the list is read as it stands, with the file's own
// strengths; the list keeps the entry it shows (the window's test).
TEST(DataFile, MaterialBeyondTheListIsReadAsItStands)
{
    const QByteArray strengths = ",30,2.2,2.8,0.45,25,11500,1.1";
    const struct {
        const char* text;
        int material; // as a whole-number conversion takes it
        const char* saved;
    } cases[] = {
        {"30", 30, "30"}, {"-1", -1, "-1"}, {"29.5", 30, "30"}, {"32767", 32767, "32767"}, {"-32768", -32768, "-32768"},
    };
    for (const auto& c : cases) {
        Model m = newPosition();
        m.PositionText = QStringLiteral("offen");
        m.in.MaterialIndex = 19;
        QString problem;
        ASSERT_TRUE(readDataBytes(withLine(23, c.text + strengths), m, &problem))
            << c.text << ": " << problem.toStdString();
        EXPECT_EQ(m.in.MaterialIndex, c.material) << c.text;
        EXPECT_EQ(m.in.Fmk, 30) << c.text;
        EXPECT_EQ(m.in.E0Mean, 11500) << c.text;
        EXPECT_EQ(dataFileBytes(m), withLine(23, QByteArray(c.saved) + strengths)) << c.text;
    }
}

// Refused stays what no field of its kind holds. The open position stays as
// it was.
TEST(DataFile, ValuesTheCalculationCannotTakeStayRefused)
{
    const FieldCase cases[] = {
        {23, 0, "32768", "material beyond a 16-bit field"},
        {23, 0, "-32769", "material below a 16-bit field"},
        {15, 2, "1E+39", "beyond a Single"},
        {16, 0, "32768", "beyond a 16-bit field"},
        {7, 0, "1e309", "beyond a Double"},
    };
    for (const FieldCase& c : cases) {
        Model m = newPosition();
        m.PositionText = QStringLiteral("offen");
        const QByteArray before = dataFileBytes(m);
        QString problem;
        EXPECT_FALSE(readDataBytes(withField(c.line, c.field, c.value), m, &problem)) << c.what;
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1").arg(c.line)))
            << c.what << ": " << problem.toStdString();
        EXPECT_EQ(dataFileBytes(m), before) << c.what;
    }
}

// A field that is no number, a span no table allows, a line too many and a
// file cut inside its last line: each refusal says where and why.
TEST(DataFile, RefusalNamesTheLineAndTheReason)
{
    const QByteArray good = fixture("new_position.rt3");
    const struct {
        const char* what;
        QByteArray bytes;
        const char* problem; // the start of the reason
    } cases[] = {
        {"a letter in a number", withLine(7, "3.x5"), "Zeile 7: „3.x5“ ist keine Zahl."},
        {"a word", withLine(14, "abc,300"), "Zeile 14: „abc“ ist keine Zahl."},
        {"NaN", withLine(12, "NaN"), "Zeile 12: „NaN“ ist keine Zahl."},
        {"inf", withLine(8, "inf"), "Zeile 8: „inf“ ist keine Zahl."},
        {"a span count beyond 16 bits", withLine(6, "32768"),
         "Zeile 6: der Wert „32768“ liegt außerhalb des zulässigen Bereichs von -32768 bis 20."},
        // A count is judged as it rounds: 20.6 is 21 spans or hinges, and
        // 32766.5 remark lines are more than the file holds.
        {"a span count of 20.6", withLine(6, "20.6"),
         "Zeile 6: der Wert „20.6“ liegt außerhalb des zulässigen Bereichs von -32768 bis 20."},
        {"a hinge count of 20.6", withLine(27, "20.6"),
         "Zeile 27: der Wert „20.6“ liegt außerhalb des zulässigen Bereichs von -32768 bis 20."},
        {"a remark count of 32766.5", withLine(32, "32766.5"),
         "Zeile 32: „32766.5“ – Die Datei hält weniger Zeilen, als diese Anzahl ankündigt."},
        {"a snow zone that rounds beyond 16 bits", withField(20, 1, "32767.5"),
         "Zeile 20: „32767.5“ – der Wert liegt außerhalb des zulässigen Bereichs von -32768 bis 32767."},
        // A D exponent is no form the saver writes: not read as 3.
        {"a D exponent", withLine(20, "3D0,3,1"), "Zeile 20: „3D0“ ist keine Zahl."},
        {"a line behind the last record", good + "0\r\n", "Zeile 34: „0“ – Nach dem letzten"},
        {"cut after the last line's last field", good.left(good.size() - 2), "Die Datei ist abgeschnitten"},
        {"0.55 cut to 0.5", good.left(good.indexOf("\r\n0.55,") + 5), "Die Datei ist abgeschnitten"},
        {"0.55 cut to 0.", good.left(good.indexOf("\r\n0.55,") + 4), "Die Datei ist abgeschnitten"},
    };
    for (const auto& c : cases) {
        Model m = newPosition();
        m.PositionText = QStringLiteral("offen");
        const QByteArray before = dataFileBytes(m);
        QString problem;
        EXPECT_FALSE(readDataBytes(c.bytes, m, &problem)) << c.what;
        EXPECT_TRUE(problem.startsWith(QString::fromUtf8(c.problem))) << c.what << ": " << problem.toStdString();
        EXPECT_EQ(dataFileBytes(m), before) << c.what;
    }
}
