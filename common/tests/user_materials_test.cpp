#include "common/core/user_materials.h"

#include "platform/testing/test_environment.h"
#include "common/testing/damaged_copies.h"

#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

using namespace common;

namespace {

UserMaterial material(const QString& name, double rho, double betaN, int kerto)
{
    UserMaterial m;
    m.values[UserMaterial::Name] = Cell(name);
    for (int f = UserMaterial::Fmk; f < UserMaterial::RhoK; ++f)
        m.values[std::size_t(f)] = Cell(double(f) + 0.5);
    m.values[UserMaterial::RhoK] = Cell(rho);
    m.extras[UserMaterial::BetaN] = Cell(betaN);
    m.extras[UserMaterial::KertoQ] = Cell(kerto);
    return m;
}

QByteArray lines(std::initializer_list<const char*> ls)
{
    QByteArray b;
    for (const char* l : ls)
        b += QByteArray(l) + "\r\n";
    return b;
}

} // namespace

TEST(UserMaterials, TwoMaterialsWriteThirtyOneLinesWithTheirExtras)
{
    UserMaterialTable t;
    t.materials = {material(QStringLiteral("Eiche alt"), 690, 0.65, 0), material(QStringLiteral("Furnier"), 510, 0.7, 1)};
    t.materials[1].extras[5] = Cell(QStringLiteral("frei"));
    const QByteArray bytes = userMaterialBytes(t);
    EXPECT_EQ(bytes.count("\r\n"), 31);
    EXPECT_TRUE(bytes.startsWith(lines({"2", "\"Eiche alt\"", "2.5", "3.5"})));
    // Material 2's extras close the file: 0.7, flag 1, two empty, the text.
    EXPECT_TRUE(bytes.endsWith(lines({"0.7", "1", "", "", "\"frei\""})));

    UserMaterialTable back;
    ASSERT_TRUE(readUserMaterialBytes(bytes, back));
    ASSERT_EQ(back.count(), 2);
    EXPECT_EQ(back.at(2).name(), QStringLiteral("Furnier"));
    EXPECT_DOUBLE_EQ(back.at(2).rhoK(), 510);
    EXPECT_DOUBLE_EQ(back.at(1).extras[UserMaterial::BetaN].num(), 0.65);
    EXPECT_TRUE(back.at(2).isKertoQ());
    EXPECT_FALSE(back.at(1).isKertoQ());
    EXPECT_EQ(userMaterialBytes(back), bytes);
}

struct ShortCase {
    const char* what;
    QByteArray bytes;
    int count;
    bool complete;
    const char* firstName;
    double firstRho;
};

class UserMaterialsRead : public ::testing::TestWithParam<ShortCase> {};

TEST_P(UserMaterialsRead, CountAndValues)
{
    const ShortCase& c = GetParam();
    UserMaterialTable t;
    EXPECT_EQ(readUserMaterialBytes(c.bytes, t), c.complete) << c.what;
    EXPECT_EQ(t.count(), c.count) << c.what;
    EXPECT_EQ(t.at(1).name(), QString::fromUtf8(c.firstName)) << c.what;
    EXPECT_DOUBLE_EQ(t.at(1).rhoK(), c.firstRho) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Files, UserMaterialsRead,
    ::testing::Values(
        // A count of 0 stands for the one material behind it.
        ShortCase{"count 0", lines({"0", "\"A\"", "1", "2", "3", "4", "5", "6", "7", "8", "420", "0.8", "0", "", "", ""}),
                  1, true, "A", 420},
        // Without the extras (an older writer): the values are there, the extras empty.
        ShortCase{"no extras", lines({"1", "\"B\"", "1", "2", "3", "4", "5", "6", "7", "8", "380"}), 1, true, "B", 380},
        // A file shorter than its count is read as far as it goes.
        ShortCase{"empty file", QByteArray(), 1, true, "", 0},
        ShortCase{"count only", lines({"2"}), 2, true, "", 0},
        ShortCase{"extras cut", lines({"1", "\"D\"", "1", "2", "3", "4", "5", "6", "7", "8", "380", "0.8"}), 1, true, "D",
                  380},
        ShortCase{"values cut", lines({"3", "\"F\"", "1", "2", "3", "4", "5", "6", "7", "8", "410", "\"G\"", "1"}), 3,
                  true, "F", 410},
        // The user keeps the file by hand too: a last value without its line
        // end is read as it stands.
        ShortCase{"last value without its line end",
                  lines({"1", "\"D\"", "1", "2", "3", "4", "5", "6", "7", "8"}) + "420", 1, true, "D", 420},
        ShortCase{"last value without its line end, lone CRs", QByteArray("1\r\"D\"\r1\r2\r3\r4\r5\r6\r7\r8\r420"), 1,
                  true, "D", 420},
        // A count with a fraction converts half to even.
        ShortCase{"count 2.5", lines({"2.5", "\"F\"", "1", "2", "3", "4", "5", "6", "7", "8", "410"}), 2, true, "F",
                  410},
        ShortCase{"count 0.5", lines({"0.5", "\"F\"", "1", "2", "3", "4", "5", "6", "7", "8", "410"}), 1, true, "F",
                  410},
        ShortCase{"count 1.6", lines({"1.6", "\"F\"", "1", "2", "3", "4", "5", "6", "7", "8", "410"}), 2, true, "F",
                  410},
        // A count read as a whole number takes #FALSE# as 0: one material.
        ShortCase{"count #FALSE#", lines({"#FALSE#", "\"H\"", "1", "2", "3", "4", "5", "6", "7", "8", "450"}), 1, true,
                  "H", 450},
        // Damaged files leave the table as it was (here one empty material).
        ShortCase{"negative count", lines({"-4", "\"C\""}), 1, false, "", 0},
        ShortCase{"count beyond 16 bits", lines({"32768", "\"C\""}), 1, false, "", 0},
        ShortCase{"text for a value", lines({"1", "\"C\"", "zwei"}), 1, false, "", 0},
        // What follows the last extra is not read, on its line or after it.
        ShortCase{"lines behind",
                  lines({"1", "\"E\"", "1", "2", "3", "4", "5", "6", "7", "8", "380", "0.8", "0", "", "", "", "7", "\"x\""}),
                  1, true, "E", 380},
        ShortCase{"values behind on the last line",
                  lines({"1", "\"E\"", "1", "2", "3", "4", "5", "6", "7", "8", "380", "0.8", "0", "", "", ",7,8"}), 1,
                  true, "E", 380},
        // A last line that stops at a comma reads as it does with its line
        // end: a comma behind the last extra, refused.
        ShortCase{"last line a comma without its line end",
                  lines({"1", "\"E\"", "1", "2", "3", "4", "5", "6", "7", "8", "380", "0.8", "0", "", ""}) + ",", 1,
                  false, "", 0}));

// What a cut file leaves: the values it holds, every later one empty, so
// that the manager writes back what was read and no more.
TEST(UserMaterials, ACutFileKeepsItsValuesAndLeavesTheRestEmpty)
{
    const QByteArray cut = lines({"2", "\"Eiche alt\"", "2.5", "3.5", "4.5", "5.5", "6.5", "7.5", "8.5", "9.5", "690",
                                  "\"Furnier\"", "2.5", "3.5"});
    UserMaterialTable t;
    QString problem;
    ASSERT_TRUE(readUserMaterialBytes(cut, t, &problem));
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    ASSERT_EQ(t.count(), 2);
    EXPECT_DOUBLE_EQ(t.at(1).rhoK(), 690);
    EXPECT_EQ(t.at(2).name(), QStringLiteral("Furnier"));
    EXPECT_DOUBLE_EQ(t.at(2).values[UserMaterial::Ft0k].num(), 3.5);
    for (int f = UserMaterial::Fc0k; f <= UserMaterial::RhoK; ++f)
        EXPECT_TRUE(t.at(2).values[std::size_t(f)].isEmpty()) << f;
    for (int i = 1; i <= 2; ++i)
        for (int e = 1; e <= UserMaterialTable::kExtras; ++e)
            EXPECT_TRUE(t.at(i).extras[std::size_t(e)].isEmpty()) << i << " " << e;
    // Written back: the lines read, then empty lines up to 2 x 15 values.
    EXPECT_EQ(userMaterialBytes(t), cut + QByteArray(17, '\n').replace("\n", "\r\n"));
}

namespace {

const QByteArray kTwoMaterials = lines({"2", "\"Eiche alt\"", "2.5", "3.5", "4.5", "5.5", "6.5", "7.5", "8.5", "9.5",
                                        "690", "\"Furnier\"", "2.5", "3.5", "4.5", "5.5", "6.5", "7.5", "8.5", "9.5",
                                        "510", "0.65", "0", "", "", "", "0.7", "1", "", "", ""});

// Damages the reader still takes without a word, until it is mended; the
// list only ever shrinks.
const std::vector<common::testing::KnownDamage> kKnownRemaining = {};

common::testing::ReadResult readCopy(const QByteArray& bytes)
{
    UserMaterialTable t;
    const bool taken = readUserMaterialBytes(bytes, t);
    return {taken, false, userMaterialBytes(t)};
}

} // namespace

// Counts beyond the limits, cuts after every line, texts for values, lines
// behind, line ends and commas removed or added: each is refused (a value
// replaced is kept as it stands, a word where a text may stand is a text).
TEST(UserMaterials, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    const QByteArray good = kTwoMaterials;
    ASSERT_TRUE(readCopy(good).taken);
    // The names and the three extras behind the Kerto-Q flag hold any word
    // as its text. A copy damaged only on such a line (or the line feed in
    // front of it) may be taken, but every other value stays as it was.
    UserMaterialTable goodTable;
    ASSERT_TRUE(readUserMaterialBytes(good, goodTable));
    const auto lineStart = [&good](int line) {
        qsizetype at = 0;
        for (int l = 1; l < line; ++l)
            at = good.indexOf('\n', at) + 1;
        return at;
    };
    const int carriedLines[] = {2, 12, 24, 25, 26, 29, 30, 31};
    // The carried lines whose span holds all of a copy's damage; none for a
    // copy that adds or loses a field (judged as every other such copy).
    const auto damagedCarried = [&](const DamagedCopy& c) {
        std::vector<int> lines;
        if (c.movesFields)
            return lines;
        qsizetype front = 0, back = 0;
        while (front < c.bytes.size() && front < good.size() && c.bytes[front] == good[front])
            ++front;
        while (back < c.bytes.size() - front && back < good.size() - front
               && c.bytes[c.bytes.size() - 1 - back] == good[good.size() - 1 - back])
            ++back;
        for (int line : carriedLines)
            if (front >= lineStart(line) - 1 && good.size() - back <= lineStart(line + 1))
                lines.push_back(line);
        return lines;
    };
    const auto checked = [&](std::vector<DamagedCopy> copies) {
        for (const DamagedCopy& c : copies) {
            const std::vector<int> lines = damagedCarried(c);
            const auto carried = [&lines](int line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
            UserMaterialTable t;
            if (lines.empty() || !readUserMaterialBytes(c.bytes, t))
                continue;
            EXPECT_EQ(t.count(), 2) << c.what.toStdString();
            if (t.count() != 2)
                continue;
            for (int i = 1; i <= 2; ++i) {
                for (int f = 1; f <= UserMaterialTable::kFields; ++f)
                    if (!carried(2 + 10 * (i - 1) + (f - 1)))
                        EXPECT_TRUE(t.at(i).values[std::size_t(f)] == goodTable.at(i).values[std::size_t(f)])
                            << c.what.toStdString() << " material " << i << " value " << f;
                for (int e = 1; e <= UserMaterialTable::kExtras; ++e)
                    if (!carried(22 + 5 * (i - 1) + (e - 1)))
                        EXPECT_TRUE(t.at(i).extras[std::size_t(e)] == goodTable.at(i).extras[std::size_t(e)])
                            << c.what.toStdString() << " material " << i << " extra " << e;
            }
        }
        std::erase_if(copies, [&](const DamagedCopy& c) { return !damagedCarried(c).empty(); });
        return copies;
    };
    expectNoDamageTakenSilently(withEachNumberReplaced(good, outOfRangeValues()), readCopy);
    expectNoDamageTakenSilently(withEachNumberReplaced(good, notANumberValues()), readCopy);
    // A file cut after a line is read as far as it goes, the rest left empty.
    for (const DamagedCopy& c : cutCopies(good)) {
        const ReadResult r = readCopy(c.bytes);
        EXPECT_TRUE(r.taken) << c.what.toStdString();
        EXPECT_EQ(r.saved, c.bytes + QByteArray(31 - c.bytes.count('\n'), '\n').replace("\n", "\r\n"))
            << c.what.toStdString();
    }
    // Cut inside a line: the last value is read as it stands, as with its
    // line end behind it; a name cut before its closing quote is refused.
    for (const DamagedCopy& c : cutInsideFields(good)) {
        const ReadResult r = readCopy(c.bytes), ended = readCopy(c.bytes + "\r\n");
        EXPECT_EQ(r.taken, c.bytes.count('"') % 2 == 0) << c.what.toStdString();
        EXPECT_EQ(r.saved, ended.saved) << c.what.toStdString();
    }
    // A line in front shifts every value: refused. One behind is not read.
    for (const QByteArray& line : {QByteArray("32767"), QByteArray("0")}) {
        const std::vector<DamagedCopy> added = withLineAdded(good, line);
        EXPECT_FALSE(readCopy(added[0].bytes).taken) << added[0].what.toStdString();
        EXPECT_EQ(readCopy(added[1].bytes).saved, readCopy(good).saved) << added[1].what.toStdString();
    }
    expectNoDamageTakenSilently(withStructureDamaged(good), readCopy);
    expectNoDamageTakenSilently(withCountDigitChanged(good), readCopy);
    // The file's last LF is no part of a value: a lone CR ends the last one,
    // and what follows the last value is not read.
    std::vector<DamagedCopy> bytesDamaged;
    for (DamagedCopy& c : withBytesNumbersAndCheckBoxesDamaged(good))
        if (c.bytes.size() != good.size() || c.bytes.first(good.size() - 1) != good.first(good.size() - 1))
            bytesDamaged.push_back(std::move(c));
    // Blank space over the last lines reads as the end of a cut file: the
    // values there stay empty.
    const qsizetype tail = good.lastIndexOf("\r\n1\r\n") + 2;
    const auto onlyBlankBehind = [&](const DamagedCopy& c) {
        return c.bytes.left(tail) == good.left(tail)
            && (c.bytes.mid(tail).trimmed().isEmpty() || c.bytes.mid(tail).trimmed() == "1");
    };
    std::erase_if(bytesDamaged, onlyBlankBehind);
    expectNoDamageTakenSilently(checked(std::move(bytesDamaged)), readCopy, kKnownRemaining);
    // A comma behind the box adds an empty value in front of the three
    // empty ones behind it: the same values, the last blank line an editor's.
    ASSERT_EQ(readCopy(QByteArray(good).replace("\r\n1\r\n", "\r\n1,\r\n")).saved, readCopy(good).saved);
    std::vector<DamagedCopy> fieldsDamaged = withLineEndsFieldsAndTextsDamaged(good);
    std::erase_if(fieldsDamaged, onlyBlankBehind);
    // The count takes a fraction rounded half to even: no damage there.
    std::vector<common::testing::KnownDamage> rounded = kKnownRemaining;
    rounded.push_back({"fraction in a whole number", 1});
    expectNoDamageTakenSilently(checked(std::move(fieldsDamaged)), readCopy, rounded);
    // A 0 is kept, and so is nothing (read as 0).
    std::vector<DamagedCopy> zeroOrEmpty = withEachNumberReplaced(good, {"0", ""});
    for (DamagedCopy& c : zeroOrEmpty)
        if (c.value.isEmpty())
            c.kind = QStringLiteral("number to nothing");
    expectNoDamageTakenSilently(zeroOrEmpty, readCopy);
}

// A text where a number belongs, quoted or not, is refused with its line.
// Every number is taken as it stands: below 0, beyond the manager's boxes, a
// material filled only in part (an empty value reads as 0), a Kerto-Q flag
// other than 0 or 1 (not Kerto-Q), a truth word as -1 or 0.
TEST(UserMaterials, TextsForNumbersAreRefusedAndAnyNumberTakenAsItStands)
{
    auto with = [](int line, const QByteArray& value) {
        QList<QByteArray> l = kTwoMaterials.split('\n');
        l[line - 1] = value + "\r";
        return l.join('\n');
    };
    struct Refused {
        int line;
        QByteArray value;
        QString reason;
    } refused[] = {
        {23, "\"ja\"", QStringLiteral("ist keine Zahl.")}, // the Kerto-Q flag
        {4, "zwei", QStringLiteral("„zwei“ ist keine Zahl.")},
        {22, "schnell", QStringLiteral("„schnell“ ist keine Zahl.")}, // beta,n
    };
    for (const Refused& c : refused) {
        UserMaterialTable t;
        QString problem;
        EXPECT_FALSE(readUserMaterialBytes(with(c.line, c.value), t, &problem)) << c.line;
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.line))) << problem.toStdString();
        EXPECT_TRUE(problem.contains(c.reason)) << problem.toStdString();
    }
    struct Taken {
        int line;
        QByteArray value;
        double read;
    } taken[] = {
        {3, "1000.5", 1000.5}, {3, "0.05", 0.05}, {10, "0.09", 0.09}, {6, "100001", 100001}, {11, "12000", 12000},
        {21, "1e308", 1e308},  {22, "1500", 1500}, {3, "0", 0},       {5, "", 0},           {27, "", 0},
        {23, "2", 2},          {23, "0.5", 0.5},   {28, "-1", -1},
        // Truth words: fc,90,k, rho,k, the Kerto-Q flag.
        {9, "#TRUE#", -1},     {11, "#FALSE#", 0}, {21, "#TRUE#", -1}, {23, "#TRUE#", -1},
        // Below 0: fm,k, ft,0,k, E0,mean, G,mean, rho,k, material 2's fv,k,
        // both beta,n.
        {3, "-0.1", -0.1},     {4, "-1", -1},      {6, "-100", -100},  {7, "-5", -5},        {11, "-450", -450},
        {16, "-0.5", -0.5},    {22, "-0.5", -0.5}, {27, "-0.01", -0.01},
    };
    for (const Taken& c : taken) {
        UserMaterialTable t;
        QString problem;
        const QByteArray bytes = with(c.line, c.value);
        ASSERT_TRUE(readUserMaterialBytes(bytes, t, &problem)) << c.line << " " << problem.toStdString();
        const int number = c.line <= 21 ? (c.line - 2) / 10 + 1 : (c.line - 22) / 5 + 1;
        const UserMaterial& m = t.at(number);
        const Cell& cell = c.line <= 21 ? m.values[std::size_t((c.line - 2) % 10 + 1)]
                                        : m.extras[std::size_t((c.line - 22) % 5 + 1)];
        EXPECT_EQ(cell.num(), c.read) << c.line;
        EXPECT_EQ(cell.isEmpty(), c.value.isEmpty()) << c.line;
        // Written back as it was read (an exponent in the writer's form).
        if (!c.value.contains('e')) {
            EXPECT_EQ(userMaterialBytes(t), bytes) << c.line;
        }
    }
    // Only a flag of 1 marks a Kerto-Q cross-section.
    UserMaterialTable t;
    ASSERT_TRUE(readUserMaterialBytes(with(28, "2"), t));
    EXPECT_FALSE(t.at(2).isKertoQ());
    ASSERT_TRUE(readUserMaterialBytes(with(23, "1"), t));
    EXPECT_TRUE(t.at(1).isKertoQ());
    ASSERT_TRUE(readUserMaterialBytes(with(23, "#TRUE#"), t));
    EXPECT_FALSE(t.at(1).isKertoQ());
    // A material that holds nothing (what a start without the file writes
    // back) is taken.
    const QByteArray empty = userMaterialBytes(UserMaterialTable());
    ASSERT_TRUE(readUserMaterialBytes(empty, t));
    EXPECT_EQ(userMaterialBytes(t), empty);
}

// A program that takes only rho,k keeps a text, a word without quotes or a
// truth word in any other value as it stands and writes it back so (a word
// in quotes); a text for rho,k, quoted or not, is refused, a truth word
// there is -1 or 0.
TEST(UserMaterials, OnlyRhoKReadingKeepsTheOtherValuesAsTheyStand)
{
    auto with = [](int line, const QByteArray& value) {
        QList<QByteArray> l = kTwoMaterials.split('\n');
        l[line - 1] = value + "\r";
        return l.join('\n');
    };
    const UserMaterialReading how = UserMaterialReading::numbersIn({UserMaterial::RhoK});
    struct Kept {
        int line;
        QByteArray value;
        Cell cell;
        QByteArray written; // when not as read
        bool refusedByDefault;
    } kept[] = {
        {3, "\"hoch\"", Cell(QStringLiteral("hoch")), "", true},        // fm,k of material 1
        {9, "#TRUE#", Cell(true), "", false},                          // fc,90,k of material 1
        {20, "\"8,5\"", Cell(QStringLiteral("8,5")), "", true},         // ft,90,k of material 2
        {22, "\"schnell\"", Cell(QStringLiteral("schnell")), "", true}, // beta,n of material 1
        {23, "\"ja\"", Cell(QStringLiteral("ja")), "", true},           // the Kerto-Q flag
        // Words without quotes, the blanks behind left out.
        {2, "Eiche alt ", Cell(QStringLiteral("Eiche alt")), "\"Eiche alt\"", false}, // a name
        {4, "zwei", Cell(QStringLiteral("zwei")), "\"zwei\"", true},                 // ft,0,k of material 1
        {25, "frei", Cell(QStringLiteral("frei")), "\"frei\"", false},               // extra 4 of material 1
    };
    for (const Kept& c : kept) {
        UserMaterialTable t;
        QString problem;
        const QByteArray bytes = with(c.line, c.value);
        ASSERT_TRUE(readUserMaterialBytes(bytes, t, &problem, how)) << c.line << " " << problem.toStdString();
        const int number = c.line <= 21 ? (c.line - 2) / 10 + 1 : (c.line - 22) / 5 + 1;
        const UserMaterial& m = t.at(number);
        const Cell& cell = c.line <= 21 ? m.values[std::size_t((c.line - 2) % 10 + 1)]
                                        : m.extras[std::size_t((c.line - 22) % 5 + 1)];
        EXPECT_TRUE(cell == c.cell) << c.line;
        EXPECT_DOUBLE_EQ(t.at(1).rhoK(), 690) << c.line;
        EXPECT_DOUBLE_EQ(t.at(2).rhoK(), 510) << c.line;
        EXPECT_EQ(userMaterialBytes(t), c.written.isEmpty() ? bytes : with(c.line, c.written)) << c.line;
        // The default reading takes every value but the name as a number.
        EXPECT_EQ(readUserMaterialBytes(bytes, t), !c.refusedByDefault) << c.line;
    }
    for (const QByteArray& heavy : {QByteArray("\"schwer\""), QByteArray("schwer")})
        for (int line : {11, 21}) {
            UserMaterialTable t;
            QString problem;
            EXPECT_FALSE(readUserMaterialBytes(with(line, heavy), t, &problem, how)) << line;
            EXPECT_EQ(problem, QStringLiteral("Zeile %1: „schwer“ ist keine Zahl.").arg(line));
        }
    // A truth word for rho,k is the number a calculation takes it as.
    struct Truth {
        int line;
        QByteArray value;
        double rho1, rho2;
    } truths[] = {{11, "#TRUE#", -1, 510}, {21, "#FALSE#", 690, 0}};
    for (const Truth& c : truths) {
        UserMaterialTable t;
        const QByteArray bytes = with(c.line, c.value);
        ASSERT_TRUE(readUserMaterialBytes(bytes, t, nullptr, how)) << c.line;
        EXPECT_DOUBLE_EQ(t.at(1).rhoK(), c.rho1) << c.line;
        EXPECT_DOUBLE_EQ(t.at(2).rhoK(), c.rho2) << c.line;
        EXPECT_EQ(userMaterialBytes(t), bytes) << c.line;
    }
}

TEST(UserMaterials, DamageNamesTheLineAndTheReasonAndLeavesTheTable)
{
    struct Case {
        QByteArray bytes;
        QString problem;
    } cases[] = {
        {lines({"-1"}), QStringLiteral("Zeile 1: der Wert „-1“ liegt außerhalb des zulässigen Bereichs von 0 bis 32767.")},
        {lines({"32768"}), QStringLiteral("Zeile 1: der Wert „32768“ liegt außerhalb des zulässigen Bereichs von 0 bis 32767.")},
        {lines({"1", "\"A\"", "1", "zwei", "3", "4", "5", "6", "7", "8", "380"}),
         QStringLiteral("Zeile 4: „zwei“ ist keine Zahl.")},
        // #TRUE# is -1 as a whole number: below 0.
        {lines({"#TRUE#", "\"A\""}),
         QStringLiteral("Zeile 1: der Wert „#TRUE#“ liegt außerhalb des zulässigen Bereichs von 0 bis 32767.")},
        // A count in quotes holds its digits, nothing or a word is none.
        {lines({"\"\"", "\"A\""}), QStringLiteral("Zeile 1: „“ ist keine Zahl.")},
        {lines({"\"#FALSE#\"", "\"A\""}), QStringLiteral("Zeile 1: „#FALSE#“ ist keine Zahl.")},
        {lines({"\"-1\"", "\"A\""}),
         QStringLiteral("Zeile 1: der Wert „-1“ liegt außerhalb des zulässigen Bereichs von 0 bis 32767.")},
    };
    for (const Case& c : cases) {
        UserMaterialTable t;
        t.materials = {material(QStringLiteral("bleibt"), 400, 0.8, 0)};
        QString problem;
        EXPECT_FALSE(readUserMaterialBytes(c.bytes, t, &problem)) << c.problem.toStdString();
        EXPECT_EQ(problem.toStdString(), c.problem.toStdString());
        ASSERT_EQ(t.count(), 1);
        EXPECT_EQ(t.at(1).name(), QStringLiteral("bleibt"));
    }
}

// A count in quotes is the same number: the materials behind it are read,
// and written back with the count in digits.
TEST(UserMaterials, AQuotedCountReadsAsItsNumber)
{
    QByteArray quoted = kTwoMaterials;
    quoted.replace(0, 1, "\"2\"");
    UserMaterialTable t;
    QString problem;
    ASSERT_TRUE(readUserMaterialBytes(quoted, t, &problem)) << problem.toStdString();
    ASSERT_EQ(t.count(), 2);
    EXPECT_EQ(t.at(2).name(), QStringLiteral("Furnier"));
    EXPECT_TRUE(t.at(2).isKertoQ());
    EXPECT_EQ(userMaterialBytes(t), kTwoMaterials);
}

TEST(UserMaterials, MissingFileGivesOneEmptyMaterialAndSaveReplacesTheFile)
{
    const QString path = platform::test::testProgramFolder() + kUserMaterialFileName;
    UserMaterialTable t;
    t.materials.push_back(material(QStringLiteral("x"), 1, 1, 1));
    EXPECT_FALSE(readUserMaterialFile(path, t));
    EXPECT_EQ(t.count(), 1);
    EXPECT_TRUE(t.at(1).name().isEmpty());

    t.materials = {material(QStringLiteral("Lärche"), 450, 0.8, 0)};
    ASSERT_TRUE(saveUserMaterialFile(path, t));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Windows-1252 on disk.
    EXPECT_TRUE(f.readAll().contains("\"L\xE4rche\""));
    UserMaterialTable back;
    EXPECT_TRUE(readUserMaterialFile(path, back));
    EXPECT_EQ(back.at(1).name(), QStringLiteral("Lärche"));
}
