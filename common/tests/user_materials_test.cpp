#include "common/core/user_materials.h"

#include "platform/testing/test_environment.h"
#include "common/testing/damaged_copies.h"

#include <QFile>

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
        // Damaged files leave the table as it was (here one empty material).
        ShortCase{"empty file", QByteArray(), 1, false, "", 0},
        ShortCase{"count only", lines({"2"}), 1, false, "", 0},
        ShortCase{"negative count", lines({"-4", "\"C\""}), 1, false, "", 0},
        ShortCase{"extras cut", lines({"1", "\"D\"", "1", "2", "3", "4", "5", "6", "7", "8", "380", "0.8"}), 1, false, "",
                  0}));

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
// behind, line ends and commas removed or added: each is refused (a value replaced is kept as it stands).
TEST(UserMaterials, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    const QByteArray good = kTwoMaterials;
    ASSERT_TRUE(readCopy(good).taken);
    expectNoDamageTakenSilently(withEachNumberReplaced(good, outOfRangeValues()), readCopy);
    expectNoDamageTakenSilently(withEachNumberReplaced(good, notANumberValues()), readCopy);
    // The cut after the values is the form of an older writer, which opens.
    const QByteArray older = lines({"2", "\"Eiche alt\"", "2.5", "3.5", "4.5", "5.5", "6.5", "7.5", "8.5", "9.5", "690",
                                    "\"Furnier\"", "2.5", "3.5", "4.5", "5.5", "6.5", "7.5", "8.5", "9.5", "510"});
    std::vector<DamagedCopy> cuts;
    for (const DamagedCopy& c : cutCopies(good))
        if (c.bytes != older)
            cuts.push_back(c);
    expectNoDamageTakenSilently(cuts, readCopy);
    expectNoDamageTakenSilently(withLineAdded(good, "32767"), readCopy);
    expectNoDamageTakenSilently(withLineAdded(good, "0"), readCopy);
    expectNoDamageTakenSilently(withStructureDamaged(good), readCopy);
    expectNoDamageTakenSilently(withCountDigitChanged(good), readCopy);
    // Line 28 is the Kerto-Q box, written as 0 or 1.
    expectNoDamageTakenSilently(withBytesNumbersAndCheckBoxesDamaged(good, {{28, 1}}), readCopy, kKnownRemaining);
    // A comma behind the box adds an empty value in front of the three
    // empty ones behind it: the same values, the last blank line an editor's.
    ASSERT_EQ(readCopy(QByteArray(good).replace("\r\n1\r\n", "\r\n1,\r\n")).saved, readCopy(good).saved);
    expectNoDamageTakenSilently(withLineEndsFieldsAndTextsDamaged(good), readCopy, kKnownRemaining);
    // Nothing where the manager always stores a value; a 0 is kept.
    expectNoDamageTakenSilently(withEachNumberReplaced(good, {"0", ""}), readCopy);
    expectEachRefused(cutInsideFields(good), readCopy);
}

// Each value is read within the limits of the manager's box: fm,k and the
// other strengths 0.1 to 1000, E0 and G 0.1 to 100000, rho 0.1 to 10000,
// beta,n 0 to 1000; 0 stands for a value never set. A material holds all its
// values or none.
TEST(UserMaterials, ValuesTheManagerWouldNotTakeAreRefusedWithTheirLine)
{
    auto with = [](int line, const QByteArray& value) {
        QList<QByteArray> l = kTwoMaterials.split('\n');
        l[line - 1] = value + "\r";
        return l.join('\n');
    };
    const QString box = QStringLiteral("liegt außerhalb des zulässigen Bereichs von %1 bis %2.");
    const QString boxOrZero
        = QStringLiteral("liegt außerhalb des zulässigen Bereichs von %1 bis %2 (0 für nicht gesetzt).");
    struct Case {
        int line;
        QByteArray value;
        QString reason;
    } cases[] = {
        {3, "-0.1", boxOrZero.arg("0,1", "1000")}, // fm,k
        {3, "1000.5", boxOrZero.arg("0,1", "1000")},
        {3, "0.05", boxOrZero.arg("0,1", "1000")}, // below the box, but no value never set
        {10, "0.09", boxOrZero.arg("0,1", "1000")},
        {6, "100001", boxOrZero.arg("0,1", "100000")}, // E0,mean
        {7, "-5", boxOrZero.arg("0,1", "100000")},     // G,mean
        {11, "12000", boxOrZero.arg("0,1", "10000")},  // rho,k
        {21, "1e308", boxOrZero.arg("0,1", "10000")},
        {22, "-0.5", box.arg("0", "1000")}, // beta,n
        {5, "", QStringLiteral("Die Werte des Materials sind nur zum Teil ausgefüllt.")},
        {23, "", QStringLiteral("Die Werte des Materials sind nur zum Teil ausgefüllt.")},
        {9, "#TRUE#", QStringLiteral("ist keine Zahl.")},
        {23, "2", box.arg("0", "1")}, // the Kerto-Q flag
        {23, "0.5", QStringLiteral("Der Schalter Kerto-Q ist weder 0 noch 1.")},
    };
    for (const Case& c : cases) {
        UserMaterialTable t;
        QString problem;
        EXPECT_FALSE(readUserMaterialBytes(with(c.line, c.value), t, &problem)) << c.line;
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile %1: ").arg(c.line))) << problem.toStdString();
        EXPECT_TRUE(problem.endsWith(c.reason)) << problem.toStdString();
    }
    // The values at the boxes' limits, and a material that holds nothing
    // (what a start without the file writes back), are taken.
    UserMaterialTable t;
    EXPECT_TRUE(readUserMaterialBytes(with(3, "0.1"), t));
    EXPECT_TRUE(readUserMaterialBytes(with(7, "0"), t));
    EXPECT_TRUE(readUserMaterialBytes(with(6, "100000"), t));
    EXPECT_TRUE(readUserMaterialBytes(with(22, "0"), t));
    const QByteArray empty = userMaterialBytes(UserMaterialTable());
    ASSERT_TRUE(readUserMaterialBytes(empty, t));
    EXPECT_EQ(userMaterialBytes(t), empty);
}

TEST(UserMaterials, DamageNamesTheLineAndTheReasonAndLeavesTheTable)
{
    struct Case {
        QByteArray bytes;
        QString problem;
    } cases[] = {
        {lines({"-1"}), QStringLiteral("Zeile 1: der Wert „-1“ liegt außerhalb des zulässigen Bereichs von 0 bis 32767.")},
        {lines({"32768"}), QStringLiteral("Zeile 1: der Wert „32768“ liegt außerhalb des zulässigen Bereichs von 0 bis 32767.")},
        {lines({"3", "\"A\"", "1"}), QStringLiteral("Zeile 1: „3“ – Die Datei hält weniger Zeilen, als diese Anzahl ankündigt.")},
        {lines({"1", "\"A\"", "1", "zwei", "3", "4", "5", "6", "7", "8", "380"}),
         QStringLiteral("Zeile 4: „zwei“ ist keine Zahl.")},
        {kTwoMaterials + "7\r\n", QStringLiteral("Zeile 32: „7“ – Nach dem letzten Datensatz folgen weitere Zeilen.")},
        {kTwoMaterials.left(kTwoMaterials.size() - 6), QStringLiteral("Die Datei endet nach Zeile 28, es fehlen weitere Werte.")},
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
