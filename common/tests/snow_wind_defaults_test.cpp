#include "common/core/snow_wind_defaults.h"

#include "common/testing/damaged_copies.h"

#include <gtest/gtest.h>

using namespace common;

namespace {

const QByteArray kGood = "0.85,0.39,0.65,2,3,2,180,12,-1\r\n";

common::testing::ReadResult readCopy(const QByteArray& bytes)
{
    QString problem;
    const SnowWindDefaults d = readSnowWindDefaults(bytes, &problem);
    return {problem.isEmpty(), false, snowWindDefaultsBytes(d)};
}

// A line that is no record of the defaults dialog gives every default of
// the program, never a part of the file, and names the line and the reason.
TEST(SnowWindDefaultsFile, ALineTheDialogCannotWriteIsRefusedWhole)
{
    struct Case {
        QByteArray bytes;
        const char* problem;
    } cases[] = {
        {"40000,0.39,0.65,2,3,2,180,12,-1\r\n",
         "Zeile 1: der Wert „40000“ liegt außerhalb des zulässigen Bereichs von 0 bis 400."},
        {"0.85,-0.39,0.65,2,3,2,180,12,-1\r\n",
         "Zeile 1: der Wert „-0.39“ liegt außerhalb des zulässigen Bereichs von 0 bis 5."},
        {"0.85,0.39,65,2,3,2,180,12,-1\r\n",
         "Zeile 1: der Wert „65“ liegt außerhalb des zulässigen Bereichs von 0 bis 20."},
        {"0.85,0.39,0.65,9,3,2,180,12,-1\r\n",
         "Zeile 1: der Wert „9“ liegt außerhalb des zulässigen Bereichs von 0 bis 8."},
        {"0.85,0.39,0.65,2,4,2,180,12,-1\r\n",
         "Zeile 1: der Wert „4“ liegt außerhalb des zulässigen Bereichs von 0 bis 3."},
        {"0.85,0.39,0.65,2,3,6,180,12,-1\r\n",
         "Zeile 1: der Wert „6“ liegt außerhalb des zulässigen Bereichs von 0 bis 5."},
        {"0.85,0.39,0.65,2,3,2,8001,12,-1\r\n",
         "Zeile 1: der Wert „8001“ liegt außerhalb des zulässigen Bereichs von 0 bis 8000."},
        {"0.85,0.39,0.65,2,3,2,180,0.5,-1\r\n",
         "Zeile 1: „0.5“ – Der Wert liegt außerhalb des zulässigen Bereichs von 1 bis 100 (0 für nicht gesetzt)."},
        {"0.85,0.39,0.65,2,3,2,180,120,-1\r\n",
         "Zeile 1: „120“ – Der Wert liegt außerhalb des zulässigen Bereichs von 1 bis 100 (0 für nicht gesetzt)."},
        {"0.85,0.39,0.65,2.5,3,2,180,12,-1\r\n", "Zeile 1: „2.5“ ist keine ganze Zahl."},
        {"0.85,0.39,0.65,2,3,2,180,12,12345\r\n",
         "Zeile 1: der Wert „12345“ liegt außerhalb des zulässigen Bereichs von -1 bis 0."},
        {"0.85,0.39,0.65,2,3,2,180,12,-1,0\r\n", "Zeile 1: Die Zeile hält mehr Werte als an dieser Stelle erwartet."},
        {"0.85,0.39,0.65,2,3,2,180,12\r\n", "Die Datei endet nach Zeile 1, es fehlen weitere Werte."},
        {"0.85,0.39,0.65,2,3,2,180,12,", "Die Datei ist abgeschnitten: sie endet mitten in Zeile 1."},
        {"0.85,0.39,0.65,2,3,2,180,12,-1\r\n0\r\n", "Zeile 2: „0“ – Nach dem letzten Datensatz folgen weitere Zeilen."},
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
    // The dialog's limits themselves are taken: zone 8, terrain 3, zone 5,
    // 8000 m, 1 m and 100 m, and the largest sk it computes (334.1 at 8000 m).
    for (const QByteArray& edge : {QByteArray("334.1,4.59,18.5,8,3,5,8000,1,0\r\n"),
                                   QByteArray("0.85,0.39,0.65,2,3,2,180,100,-1\r\n")}) {
        QString problem;
        const SnowWindDefaults d = readSnowWindDefaults(edge, &problem);
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        EXPECT_EQ(snowWindDefaultsBytes(d), edge);
    }
    // The nine values over two lines read as on one.
    QString problem;
    const SnowWindDefaults split = readSnowWindDefaults("0.85,0.39,0.65,2,3\r\n2,180,12,-1\r\n", &problem);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    EXPECT_EQ(snowWindDefaultsBytes(split), QByteArray("0.85,0.39,0.65,2,3,2,180,12,-1\r\n"));
}

// Cuts, merged or split fields, values no box takes and texts are each
// refused; a digit changed inside a valid value is kept where it stood.
TEST(SnowWindDefaultsFile, NoDamagedCopyIsTakenWithoutAWord)
{
    using namespace common::testing;
    ASSERT_TRUE(readCopy(kGood).taken);
    ASSERT_EQ(readCopy(kGood).saved, kGood);
    expectNoDamageTakenSilently(withEachNumberReplaced(kGood, outOfRangeValues()), readCopy);
    expectNoDamageTakenSilently(withEachNumberReplaced(kGood, notANumberValues()), readCopy);
    expectNoDamageTakenSilently(cutCopies(kGood), readCopy);
    expectEachRefused(cutInsideFields(kGood), readCopy);
    expectNoDamageTakenSilently(withStructureDamaged(kGood), readCopy);
    expectNoDamageTakenSilently(withCountDigitChanged(kGood), readCopy);
    expectNoDamageTakenSilently(withLineAdded(kGood, "0"), readCopy);
}

// Every damage of bytes, line ends, blanks, exponents and special values:
// each is refused, but a 0 or an empty field, which asks for the program's
// value, and the one line with an LF alone, which is the same record.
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
        if (c.bytes == QByteArray(kGood).replace("\r\n", "\n")) {
            EXPECT_EQ(readCopy(c.bytes).saved, kGood) << c.what.toStdString();
            continue;
        }
        rest.push_back(c);
    }
    EXPECT_GT(zeros, 0);
    expectNoDamageTakenSilently(rest, readCopy);
}

} // namespace
