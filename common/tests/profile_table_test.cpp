#include "common/core/profile_table.h"

#include "common/core/text_form.h"
#include "common/testing/damaged_copies.h"
#include "platform/testing/test_environment.h"

#include <QFile>

#include <gtest/gtest.h>

#include <array>

namespace {

// Damages the reader still takes without a word, until it is mended; the
// list only ever shrinks.
const std::vector<common::testing::KnownDamage> kKnownRemaining = {};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The list decides which file fills which series and how many values a row
// takes: the same file read as 3 and as 5 values a row.
TEST(ProfileTableList, SeriesFollowTheirListEntry)
{
    const QString folder = platform::test::testProgramFolder();
    writeFile(folder + "a.dat", "2\r\n\"A 1\",10,20,\"B 1\",30\r\n40\r\n");
    writeFile(folder + "b.dat", "1\r\n\"A 1\",10,20,\"B 1\",30\r\n40\r\n");
    const std::array<common::ProfileSeriesInfo, 4> list = {{
        {"drei", "a.dat", 3},
        {"fünf", "a.dat", 5},
        {"fehlt", "none.dat", 4},
        {"fünf", "b.dat", 5},
    }};
    QStringList problems;
    const common::ProfileTable t = common::LoadProfileTables(folder, list, &problems);
    EXPECT_EQ(t.count(1), 2);
    EXPECT_EQ(t.value(1, 1, 2).str(), QStringLiteral("B 1"));
    EXPECT_EQ(t.number(1, 2, 2), 30.0);
    // Two rows of five are ten values; the file holds six: refused, one
    // empty row, never a row cut short. The same six as one row of five
    // leave one over: refused too.
    EXPECT_EQ(t.count(2), 1);
    EXPECT_TRUE(t.value(2, 1, 1).isEmpty());
    EXPECT_EQ(t.count(4), 1);
    EXPECT_TRUE(t.value(4, 1, 1).isEmpty());
    // A missing file: one empty row without a word; series beyond the list
    // stay unread.
    EXPECT_EQ(t.count(3), 1);
    EXPECT_TRUE(t.value(3, 1, 1).isEmpty());
    EXPECT_EQ(t.count(5), 0);
    EXPECT_EQ(problems.join(QLatin1Char('\n')).toStdString(),
              QStringList({folder + QStringLiteral("a.dat, Die Datei endet nach Zeile 3, es fehlen weitere Werte."),
                           folder + QStringLiteral("b.dat, Zeile 3: „40“ – Nach dem letzten Datensatz folgen "
                                                   "weitere Zeilen.")})
                  .join(QLatin1Char('\n'))
                  .toStdString());
}

// Counts outside 0 to 500 (a list of 32767 rows, -1), files cut inside their
// rows and lines after the last row are refused with their line and reason:
// the series keeps one empty row, never blank rows or a wrong count.
TEST(ProfileTableList, DamagedSeriesAreRefusedWithTheLineAndTheReason)
{
    const QString path = platform::test::testProgramFolder() + "Profildatei2.dat";
    const QByteArray row = "\"HEA 100\",96,100,5,8\r\n";
    struct Case {
        QByteArray bytes;
        QString problem;
    } cases[] = {
        {"32767\r\n" + row, QStringLiteral("Zeile 1: der Wert „32767“ liegt außerhalb des zulässigen Bereichs von 0 bis 500.")},
        {"-1\r\n" + row, QStringLiteral("Zeile 1: der Wert „-1“ liegt außerhalb des zulässigen Bereichs von 0 bis 500.")},
        {"501\r\n" + row.repeated(501), QStringLiteral("Zeile 1: der Wert „501“ liegt außerhalb des zulässigen Bereichs von 0 bis 500.")},
        {"2\r\n" + row + "\"HEA 120\",114,", QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 3.")},
        {"1\r\n" + row + row, QStringLiteral("Zeile 3: „HEA 100“ – Nach dem letzten Datensatz folgen weitere Zeilen.")},
        {"x\r\n" + row, QStringLiteral("Zeile 1: „x“ ist keine Zahl.")},
        // A count with a fraction is no count the lists write: not read as 2.
        {"2.5\r\n" + row + row, QStringLiteral("Zeile 1: „2.5“ ist keine ganze Zahl.")},
        {"1.4\r\n" + row, QStringLiteral("Zeile 1: „1.4“ ist keine ganze Zahl.")},
        // A line end or a comma where none stands, though the count of
        // values still matches.
        {"1,\r\n" + row, QStringLiteral("Zeile 1: „1“ – Die Zeile hält mehr als die Anzahl der Profile.")},
        {"1\r\n\"HEA 100\",96,100,5,,\r\n", QStringLiteral("Zeile 2: „“ – Die letzte Zeile hält mehr Werte als ein Profil.")},
        {"1\r\n\"HEA 100\"\r\n96\r\n100\r\n5\r\n8,\r\n", QStringLiteral("Zeile 6: „8“ – Die Zeile hält mehr als einen Wert.")},
        {"1\r\n\"HEA 100\"\r\n96\r\n100,5\r\n8\r\n", QStringLiteral("Zeile 4: „100“ – Die Zeile hält mehr als einen Wert.")},
        {"1\r\n\"HEA 100\"\r\n96\r\n100\r\n5\r\n8\n\r\n",
         QStringLiteral("Zeile 6: die Zeile endet mit LF ohne CR, die Zeilen davor mit CR LF.")},
    };
    for (const Case& c : cases) {
        writeFile(path, c.bytes);
        common::ProfileTable t;
        QString problem;
        EXPECT_FALSE(t.readSeries(1, path, 5, &problem)) << c.problem.toStdString();
        EXPECT_EQ(problem.toStdString(), c.problem.toStdString());
        EXPECT_EQ(t.count(1), 1);
        EXPECT_TRUE(t.value(1, 1, 1).isEmpty());
    }
    // 500 rows are the limit; blank lines behind are an editor's.
    writeFile(path, "500\r\n" + row.repeated(500) + "\r\n");
    common::ProfileTable t;
    QString problem;
    EXPECT_TRUE(t.readSeries(1, path, 5, &problem));
    EXPECT_EQ(t.count(1), 500);
    EXPECT_EQ(t.number(1, 5, 500), 8.0);
    EXPECT_TRUE(problem.isEmpty());
}

// A profile file of the program's own profiles with each of its bytes, its
// numbers and its structure damaged: refused, or the value kept where it
// stood.
TEST(ProfileTableList, NoDamagedCopyIsTakenWithoutAWord)
{
    QFile shipped(QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/profiles/Profildatei.dat"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray good = shipped.readAll();
    constexpr int kValues = 21; // three rows of 21 values, one a line
    const QString path = platform::test::testProgramFolder() + "Profildatei2.dat";
    const auto readCopy = [&](const QByteArray& bytes) {
        writeFile(path, bytes);
        common::ProfileTable t;
        common::testing::ReadResult r;
        r.taken = t.readSeries(1, path, kValues);
        if (r.taken) {
            r.saved = QByteArray::number(t.count(1)) + "\r\n";
            for (int row = 1; row <= t.count(1); ++row)
                for (int c = 1; c <= kValues; ++c)
                    r.saved += common::TextWriter::fieldText(t.value(1, c, row)) + "\r\n";
        }
        return r;
    };
    ASSERT_EQ(readCopy(good).saved, good);
    using namespace common::testing;
    expectNoDamageTakenSilently(withBytesNumbersAndCheckBoxesDamaged(good), readCopy, kKnownRemaining);
    expectNoDamageTakenSilently(withFractionsInWholeNumbers(good), readCopy);
}

} // namespace
