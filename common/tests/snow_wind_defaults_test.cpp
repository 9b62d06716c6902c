#include "common/core/snow_wind_defaults.h"

#include "common/testing/damaged_copies.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace common;

namespace {

const QByteArray kGood = "0.85,0.39,0.65,2,3,2,180,12,-1\r\n";

common::testing::ReadResult readCopy(const QByteArray& bytes)
{
    QString problem, replaced;
    const SnowWindDefaults d = readSnowWindDefaults(bytes, &problem, SnowWindValues::Nine, &replaced);
    return {problem.isEmpty(), !replaced.isEmpty(), snowWindDefaultsBytes(d)};
}

// A value that a program's data file could not hold again, or a file that
// ends before nine values or is cut, gives every default of the program,
// never a part of the file, and names the line and the reason.
TEST(SnowWindDefaultsFile, AValueTheProgramsCannotKeepIsRefusedWhole)
{
    struct Case {
        QByteArray bytes;
        const char* problem;
    } cases[] = {
        {"0.85,0.39,0.65,9,3,2,180,12,-1\r\n",
         "Zeile 1: der Wert „9“ liegt außerhalb des zulässigen Bereichs von 0 bis 8."},
        {"0.85,0.39,0.65,2,4,2,180,12,-1\r\n",
         "Zeile 1: der Wert „4“ liegt außerhalb des zulässigen Bereichs von 0 bis 3."},
        {"0.85,0.39,0.65,2,3,6,180,12,-1\r\n",
         "Zeile 1: der Wert „6“ liegt außerhalb des zulässigen Bereichs von 0 bis 5."},
        {"0.85,0.39,0.65,2,3,2,40000,12,-1\r\n",
         "Zeile 1: der Wert „40000“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767."},
        {"0.85,0.39,0.65,2,3,2,180,12,40000\r\n",
         "Zeile 1: der Wert „40000“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767."},
        {"0.85,0.39,0.65,2,3,2,180,12\r\n", "Die Datei endet nach Zeile 1, es fehlen weitere Werte."},
        {"0.85,0.39,0.65,2,3,2,180,12,", "Die Datei ist abgeschnitten: sie endet mitten in Zeile 1."},
        {"0.85,0.39,0.65,2,3,2,180,12,-1", "Die Datei ist abgeschnitten: sie endet mitten in Zeile 1."},
        {"0.85,0.39,0.65,2,3,2,180,12,-1,0\r\nmore", "Die Datei ist abgeschnitten: sie endet mitten in Zeile 2."},
        {"0.85,0.39,0.65,2,3,2,18x,12,-1\r\n", "Zeile 1: „18x“ ist keine Zahl."},
        {"", "Die Datei ist leer."},
    };
    const SnowWindDefaults programs;
    for (const Case& c : cases) {
        QString problem;
        const SnowWindDefaults d = readSnowWindDefaults(c.bytes, &problem);
        EXPECT_EQ(problem.toStdString(), c.problem) << c.bytes.toStdString();
        EXPECT_EQ(snowWindDefaultsBytes(d), snowWindDefaultsBytes(programs)) << c.bytes.toStdString();
    }
    // Taken as they stand: the dialog's own limits, and beyond them the sk,
    // qref, q, altitude, height and lowland flag the data files hold.
    for (const QByteArray& edge : {QByteArray("334.1,4.59,18.5,8,3,5,8000,1,0\r\n"),
                                   QByteArray("0.85,0.39,0.65,2,3,2,180,100,-1\r\n"),
                                   QByteArray("40000,500,65,2,3,2,180,12,12345\r\n"),
                                   QByteArray("-0.85,-0.39,650,2,3,2,8001,120,-1\r\n"),
                                   QByteArray("0.85,0.39,0.65,2,3,2,-300,0.5,-1\r\n")}) {
        QString problem;
        const SnowWindDefaults d = readSnowWindDefaults(edge, &problem);
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        EXPECT_EQ(snowWindDefaultsBytes(d), edge);
    }
    // A fraction in a whole-number field is taken rounded half to even; the
    // limits judge the rounded value, and a 0 it gives takes the replacement.
    struct Rounded {
        QByteArray bytes, taken; // taken empty: refused, every replacement
    } rounded[] = {
        {"0.85,0.39,0.65,2.5,2,3.5,300.5,12,-1.5\r\n", "0.85,0.39,0.65,2,2,4,300,12,-2\r\n"},
        {"0.85,0.39,0.65,8.5,2.5,4.5,301.5,12,-0.5\r\n", "0.85,0.39,0.65,8,2,4,302,12,0\r\n"},
        {"0.85,0.39,0.65,0.4,0.5,1.5,32766.5,12,-32768.5\r\n", "0.85,0.39,0.65,1,1,2,32766,12,-32768\r\n"},
        {"0.85,0.39,0.65,2,3.5,2,180,12,-1\r\n", ""},
        {"0.85,0.39,0.65,2,3,2,32767.5,12,-1\r\n", ""},
        {"0.85,0.39,0.65,2,3,2,180,12,32767.5\r\n", ""},
    };
    for (const Rounded& c : rounded) {
        QString problem;
        const SnowWindDefaults d = readSnowWindDefaults(c.bytes, &problem);
        EXPECT_EQ(problem.isEmpty(), !c.taken.isEmpty()) << c.bytes.toStdString() << " " << problem.toStdString();
        EXPECT_EQ(snowWindDefaultsBytes(d), c.taken.isEmpty() ? snowWindDefaultsBytes(programs) : c.taken)
            << c.bytes.toStdString();
    }
    // The nine values over two lines read as on one; what follows the ninth
    // value, on its line or later, is not read.
    for (const QByteArray& nine :
         {QByteArray("0.85,0.39,0.65,2,3\r\n2,180,12,-1\r\n"), QByteArray("0.85,0.39,0.65,2,3,2,180,12,-1,0\r\n"),
          QByteArray("0.85,0.39,0.65,2,3,2,180,12,-1,\r\n"), QByteArray("0.85,0.39,0.65,2,3,2,180,12,-1\r\n0\r\n"),
          QByteArray("0.85,0.39,0.65,2,3,2,180,12,-1,x,7\r\nmore\r\n")}) {
        QString problem;
        const SnowWindDefaults d = readSnowWindDefaults(nine, &problem);
        EXPECT_TRUE(problem.isEmpty()) << nine.toStdString() << " " << problem.toStdString();
        EXPECT_EQ(snowWindDefaultsBytes(d), QByteArray("0.85,0.39,0.65,2,3,2,180,12,-1\r\n")) << nine.toStdString();
    }
}

// A negative height would turn the rafter's wind areas inside out: it alone
// takes the height of a 0 (8 m), the other values are read as they stand,
// and the note names its line and value.
TEST(SnowWindDefaultsFile, ANegativeHeightAloneTakesItsReplacement)
{
    struct Case {
        QByteArray bytes;
        SnowWindValues values;
        QByteArray taken;
        const char* replaced;
    } cases[] = {
        {"0.85,0.39,0.65,2,3,2,180,-5,-1\r\n", SnowWindValues::Nine, "0.85,0.39,0.65,2,3,2,180,8,-1\r\n",
         "Zeile 1: der Wert „-5“ liegt unter dem zulässigen Mindestwert 0."},
        {"0.85,0.39,0.65,2,3\r\n2,180\r\n-0.5,-1\r\n", SnowWindValues::Nine, "0.85,0.39,0.65,2,3,2,180,8,-1\r\n",
         "Zeile 3: der Wert „-0.5“ liegt unter dem zulässigen Mindestwert 0."},
        {"0.85,0.39,0.65,2,3,2,180,-12\r\n", SnowWindValues::FirstEight, "0.85,0.39,0.65,2,3,2,180,8,0\r\n",
         "Zeile 1: der Wert „-12“ liegt unter dem zulässigen Mindestwert 0."},
        // A height too small for a single is a 0, not a negative height.
        {"0.85,0.39,0.65,2,3,2,180,-1E-60,-1\r\n", SnowWindValues::Nine, "0.85,0.39,0.65,2,3,2,180,8,-1\r\n", ""},
        {"0.85,0.39,0.65,2,3,2,180,0.5,-1\r\n", SnowWindValues::Nine, "0.85,0.39,0.65,2,3,2,180,0.5,-1\r\n", ""},
        // The program that copes with any height keeps it.
        {"0.85,0.39,0.65,2,3,2,180,-5,-1\r\n", SnowWindValues::SiteSix, "0.85,0.39,0.65,2,3,2,180,-5,-1\r\n", ""},
    };
    for (const Case& c : cases) {
        QString problem, replaced;
        const SnowWindDefaults d = readSnowWindDefaults(c.bytes, &problem, c.values, &replaced);
        EXPECT_TRUE(problem.isEmpty()) << c.bytes.toStdString() << " " << problem.toStdString();
        EXPECT_EQ(replaced.toStdString(), c.replaced) << c.bytes.toStdString();
        EXPECT_EQ(snowWindDefaultsBytes(d), c.taken) << c.bytes.toStdString();
    }
}

// Read for the first eight values, nothing after the eighth is looked at:
// the lowland flag stays 0, a file that ends there is whole, and only a
// fault within the eight refuses it.
TEST(SnowWindDefaultsFile, TheFirstEightValuesAloneLeaveTheRestUnread)
{
    const QByteArray eight = "0.85,0.39,0.65,2,3,2,180,12,0\r\n";
    for (const QByteArray& taken :
         {QByteArray("0.85,0.39,0.65,2,3,2,180,12,-1\r\n"), QByteArray("0.85,0.39,0.65,2,3,2,180,12\r\n"),
          QByteArray("0.85,0.39,0.65,2,3,2,180,12,x,7\r\nmore\r\n")}) {
        QString problem;
        const SnowWindDefaults d = readSnowWindDefaults(taken, &problem, SnowWindValues::FirstEight);
        EXPECT_TRUE(problem.isEmpty()) << taken.toStdString() << " " << problem.toStdString();
        EXPECT_EQ(snowWindDefaultsBytes(d), eight) << taken.toStdString();
    }
    QString problem;
    // Whole-number fields take a fraction rounded half to even here too.
    const SnowWindDefaults rounded =
        readSnowWindDefaults("0.85,0.39,0.65,2.5,2,3.5,300.5,12\r\n", &problem, SnowWindValues::FirstEight);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    EXPECT_EQ(snowWindDefaultsBytes(rounded), QByteArray("0.85,0.39,0.65,2,2,4,300,12,0\r\n"));
    const SnowWindDefaults cut = readSnowWindDefaults("0.85,0.39,0.65,2,3,2,180\r\n", &problem, SnowWindValues::FirstEight);
    EXPECT_EQ(problem.toStdString(), "Die Datei endet nach Zeile 1, es fehlen weitere Werte.");
    EXPECT_EQ(snowWindDefaultsBytes(cut), snowWindDefaultsBytes(SnowWindDefaults()));
    const SnowWindDefaults zone = readSnowWindDefaults("0.85,0.39,0.65,9,3,2,180,12\r\n", &problem, SnowWindValues::FirstEight);
    EXPECT_EQ(problem.toStdString(), "Zeile 1: der Wert „9“ liegt außerhalb des zulässigen Bereichs von 0 bis 8.");
    EXPECT_EQ(snowWindDefaultsBytes(zone), snowWindDefaultsBytes(SnowWindDefaults()));
}

// Cuts, merged or split fields, values no box takes and texts are each
// refused; a digit changed inside a valid value is kept where it stood.
TEST(SnowWindDefaultsFile, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    ASSERT_TRUE(readCopy(kGood).taken);
    ASSERT_EQ(readCopy(kGood).saved, kGood);
    // sk, qref, q, the altitude, a height from 0 and the lowland flag are
    // values the programs keep: they are taken as they stand; a negative
    // height is taken as 8 with a note.
    std::vector<DamagedCopy> outOfRange;
    for (DamagedCopy& c : withEachNumberReplaced(kGood, outOfRangeValues())) {
        const std::optional<double> v = numberOf(c.value);
        const bool whole = v && *v == std::trunc(*v);
        const bool kept = v && ((c.field <= 2 && std::abs(*v) <= 3.4e38) || (c.field == 7 && *v >= 0 && *v <= 3.4e38) ||
                                ((c.field == 6 || c.field == 8) && whole && *v >= -32768 && *v <= 32767));
        if (c.field == 7 && v && *v < 0 && *v >= -3.4e38 && float(*v) != 0) {
            const ReadResult r = readCopy(c.bytes);
            EXPECT_TRUE(r.taken && r.noted) << c.what.toStdString();
            EXPECT_EQ(fieldsOf(r.saved.split('\n')[0]).value(c.field), "8") << c.what.toStdString();
        } else if (kept) {
            const ReadResult r = readCopy(c.bytes);
            EXPECT_TRUE(r.taken) << c.what.toStdString();
            const std::optional<double> saved = numberOf(fieldsOf(r.saved.split('\n')[0]).value(c.field));
            ASSERT_TRUE(saved) << c.what.toStdString();
            EXPECT_EQ(float(*saved), float(*v)) << c.what.toStdString();
        } else {
            outOfRange.push_back(std::move(c));
        }
    }
    expectNoDamageTakenSilently(outOfRange, readCopy);
    expectNoDamageTakenSilently(withEachNumberReplaced(kGood, notANumberValues()), readCopy);
    expectNoDamageTakenSilently(cutCopies(kGood), readCopy);
    expectEachRefused(cutInsideFields(kGood), readCopy);
    expectNoDamageTakenSilently(withStructureDamaged(kGood), readCopy);
    expectNoDamageTakenSilently(withCountDigitChanged(kGood), readCopy);
    expectNoDamageTakenSilently(withLineAdded(kGood, "0"), readCopy);
}

// Every damage of bytes, line ends, blanks, exponents and special values:
// each is refused, but a 0 or an empty field, which asks for the program's
// value. The line ending in an LF alone or a lone CR is the same record.
TEST(SnowWindDefaultsFile, EveryDamageKindIsRefusedOrTakesTheProgramsValue)
{
    using namespace common::testing;
    std::vector<DamagedCopy> copies = withBytesNumbersAndCheckBoxesDamaged(kGood);
    for (DamagedCopy& c : withLineEndsFieldsAndTextsDamaged(kGood))
        copies.push_back(std::move(c));
    const QList<QByteArray> replacements = {"0.89", "0.32", "0.5", "1", "1", "3", "300", "8", "0"};
    std::vector<DamagedCopy> rest;
    int zeros = 0;
    for (const DamagedCopy& c : copies) {
        const std::optional<double> v = numberOf(c.value);
        if (c.line == 1 && (c.value.trimmed().isEmpty() || (v && *v == 0))) {
            ++zeros;
            const ReadResult r = readCopy(c.bytes);
            EXPECT_TRUE(r.taken) << c.what.toStdString();
            EXPECT_EQ(fieldsOf(r.saved.split('\n')[0]).value(c.field), replacements[c.field]) << c.what.toStdString();
            continue;
        }
        // "2.4" in a whole-number field is taken as 2.
        if (c.kind == QLatin1String("fraction in a whole number") && c.field != 7) {
            const ReadResult r = readCopy(c.bytes);
            EXPECT_TRUE(r.taken) << c.what.toStdString();
            EXPECT_EQ(fieldsOf(r.saved.split('\n')[0]).value(c.field), fieldsOf(kGood.split('\n')[0]).value(c.field))
                << c.what.toStdString();
            continue;
        }
        // The lowland flag takes any whole number: a digit behind it is one.
        if (c.kind == QLatin1String("CR to a digit")) {
            EXPECT_TRUE(readCopy(c.bytes).taken) << c.what.toStdString();
            continue;
        }
        rest.push_back(c);
    }
    EXPECT_GT(zeros, 0);
    for (const char* end : {"\n", "\r"})
        EXPECT_EQ(readCopy(QByteArray(kGood).replace("\r\n", end)).saved, kGood) << end;
    expectNoDamageTakenSilently(rest, readCopy);
}

} // namespace

// For a program that takes only the six site values: each of the nine is
// read as any number of its kind, a file that ends after a whole value
// leaves the rest at 0 (their replacements), and lines after the ninth
// value are not read; damage is refused as in the other readings.
TEST(SnowWindDefaultsFile, TheSixSiteValuesTakeAnyNumberOfTheirKindAShortFileAndNoLaterLine)
{
    struct Case {
        QByteArray bytes;
        QByteArray taken; // empty: refused, every replacement
        const char* problem;
    } cases[] = {
        {"0.85,0.39,0.65,9,5,9,180,-5,2\r\n", "0.85,0.39,0.65,9,5,9,180,-5,2\r\n", ""},
        {"0.85,0.39,0.65,-1,-3,-2,-300,12,-1\r\n", "0.85,0.39,0.65,-1,-3,-2,-300,12,-1\r\n", ""},
        {"0.85,0.39,0.65,2,3,2,180,12,-1\r\n0\r\nmore\r\n", "0.85,0.39,0.65,2,3,2,180,12,-1\r\n", ""},
        {"0.85,0.39,0.65,2,3\r\n2,180,12,-1\r\nx\r\n", "0.85,0.39,0.65,2,3,2,180,12,-1\r\n", ""},
        // The values the file does not hold count as 0.
        {"0.85,0.39,0.65,2,3,2,180,12\r\n", "0.85,0.39,0.65,2,3,2,180,12,0\r\n", ""},
        {"0.85,0.39,0.65\r\n", "0.85,0.39,0.65,1,1,3,300,8,0\r\n", ""},
        {"0.85,0.39,0.65\r\n\r\n", "0.85,0.39,0.65,1,1,3,300,8,0\r\n", ""},
        {"", "0.89,0.32,0.5,1,1,3,300,8,0\r\n", ""},
        // What follows the nine on their line is not read either: empty
        // fields, another value.
        {"0.85,0.39,0.65,2,3,2,180,12,-1,\r\n", "0.85,0.39,0.65,2,3,2,180,12,-1\r\n", ""},
        {"0.85,0.39,0.65,2,3,2,180,12,-1,\r\nmore\r\n", "0.85,0.39,0.65,2,3,2,180,12,-1\r\n", ""},
        {"0.85,0.39,0.65,2,3,2,180,12,-1,,\r\n5\r\n", "0.85,0.39,0.65,2,3,2,180,12,-1\r\n", ""},
        {"0.85,0.39,0.65,2,3,2,180,12,-1,0.5,x\r\n", "0.85,0.39,0.65,2,3,2,180,12,-1\r\n", ""},
        // Damage: cut inside the line, a value not of its kind.
        {"0.85,0.39,0.65", "", "Die Datei ist abgeschnitten: sie endet mitten in Zeile 1."},
        {"0.85,0.39,0.65,2,3,2,180,12,", "", "Die Datei ist abgeschnitten: sie endet mitten in Zeile 1."},
        {"0.85,0.39,0.65,2,3,2,180,12,-1", "", "Die Datei ist abgeschnitten: sie endet mitten in Zeile 1."},
        {"0.85,0.39,0.65,2,3,2,180,12,-1,", "", "Die Datei ist abgeschnitten: sie endet mitten in Zeile 1."},
        // A fraction in a whole-number field is taken rounded half to even.
        {"0.85,0.39,0.65,2.5,3.5,2,180.5,12,-1\r\n", "0.85,0.39,0.65,2,4,2,180,12,-1\r\n", ""},
        {"0.85,0.39,0.65,2,3,40000,180,12,-1\r\n", "",
         "Zeile 1: der Wert „40000“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767."},
        {"0.85,0.39,0.65,2,3,2,18x,12,-1\r\n", "", "Zeile 1: „18x“ ist keine Zahl."},
    };
    for (const Case& c : cases) {
        QString problem;
        const SnowWindDefaults d = readSnowWindDefaults(c.bytes, &problem, SnowWindValues::SiteSix);
        EXPECT_EQ(problem.toStdString(), c.problem) << c.bytes.toStdString();
        EXPECT_EQ(snowWindDefaultsBytes(d), c.taken.isEmpty() ? snowWindDefaultsBytes(SnowWindDefaults()) : c.taken)
            << c.bytes.toStdString();
    }
}
