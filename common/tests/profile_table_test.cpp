#include "common/core/profile_table.h"

#include "common/core/own_profile_file.h"
#include "common/core/text_form.h"
#include "common/testing/damaged_copies.h"
#include "platform/testing/file_access.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <array>

#include <sys/stat.h>
#include <unistd.h>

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
    // leave one over, which is not read.
    EXPECT_EQ(t.count(2), 1);
    EXPECT_TRUE(t.value(2, 1, 1).isEmpty());
    EXPECT_EQ(t.count(4), 1);
    EXPECT_EQ(t.value(4, 4, 1).str(), QStringLiteral("B 1"));
    EXPECT_EQ(t.number(4, 5, 1), 30.0);
    // A missing file: one empty row without a word; series beyond the list
    // stay unread.
    EXPECT_EQ(t.count(3), 1);
    EXPECT_TRUE(t.value(3, 1, 1).isEmpty());
    EXPECT_EQ(t.count(5), 0);
    EXPECT_EQ(problems.join(QLatin1Char('\n')).toStdString(),
              (folder + QStringLiteral("a.dat, Die Datei endet nach Zeile 3, es fehlen weitere Werte.")).toStdString());
}

// A table that cannot be opened (a folder, a pipe, a file without access)
// is read as a missing one: one empty row, without a word. An own-profile
// file in a folder's or a pipe's place holds nothing either; one without
// access is named, as the editor would replace it with the empty list.
TEST(ProfileTableList, AFileThatCannotBeOpenedIsReadAsAMissingOne)
{
    const QString folder = platform::test::testProgramFolder();
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("Ordner.dat")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "Rohr.dat").constData(), 0600), 0);
    writeFile(folder + "gesperrt.dat", "1\r\n\"HEA 100\",96,100,5,8\r\n");
    ASSERT_TRUE(QFile::setPermissions(folder + "gesperrt.dat", QFileDevice::WriteOwner));
    const platform::test::WithoutRootsFileAccess asAUser;
    ASSERT_TRUE(::geteuid() != 0 || asAUser.lowered()) << "root's file access could not be given up";

    const std::array<common::ProfileSeriesInfo, 3> list = {{
        {"Ordner", "Ordner.dat", 5},
        {"Rohr", "Rohr.dat", 5},
        {"gesperrt", "gesperrt.dat", 5},
    }};
    QStringList problems;
    const common::ProfileTable t = common::LoadProfileTables(folder, list, &problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    for (int series = 1; series <= 3; ++series) {
        EXPECT_EQ(t.count(series), 1) << series;
        EXPECT_TRUE(t.value(series, 1, 1).isEmpty()) << series;
    }

    const auto readRow = [](common::TextRecords& rec, common::Cell* row) {
        rec.read({common::RecordField::value(row[0])});
    };
    for (const char* name : {"Ordner.dat", "Rohr.dat", "gesperrt.dat"}) {
        common::ProfileTable own;
        QString problem;
        const bool read = common::readOwnProfileFile(own, 1, folder + QLatin1String(name), 500, 1, readRow, &problem);
        const bool withoutAccess = QLatin1String(name) == QLatin1String("gesperrt.dat");
        EXPECT_EQ(read, !withoutAccess) << name;
        EXPECT_EQ(problem.isEmpty(), !withoutAccess) << name << " " << problem.toStdString();
        EXPECT_EQ(own.count(1), 1) << name;
        EXPECT_TRUE(own.value(1, 1, 1).isEmpty()) << name;
    }
}

// A count that is no number, and a file cut inside its rows, are refused with their line and reason: the series keeps one empty row,
// never blank rows or a wrong count.
TEST(ProfileTableList, DamagedSeriesAreRefusedWithTheLineAndTheReason)
{
    const QString path = platform::test::testProgramFolder() + "Profildatei2.dat";
    const QByteArray row = "\"HEA 100\",96,100,5,8\r\n";
    struct Case {
        QByteArray bytes;
        QString problem;
    } cases[] = {
        {"32767\r\n" + row, QStringLiteral("Zeile 1: „32767“ – Die Datei hält weniger Werte als die Anzahl 32767 ankündigt.")},
        {"2\r\n" + row + "\"HEA 120\",114,", QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 3.")},
        {"2\r\n" + row + "\"HEA 120\",114\r\n", QStringLiteral("Die Datei endet nach Zeile 3, es fehlen weitere Werte.")},
        {"x\r\n" + row, QStringLiteral("Zeile 1: „x“ ist keine Zahl.")},
        // 3.5 rounds to 4 rows, which the file does not hold.
        {"3.5\r\n" + row + row + row, QStringLiteral("Die Datei endet nach Zeile 4, es fehlen weitere Werte.")},
        // The designation of row 2 is there, its values are not.
        {"2\r\n" + row + "\"HEA 120\"", QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 3.")},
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
}

// The count is read into a 16-bit whole number: a fraction is taken rounded
// half to even and reads as many rows, what follows them unread; one that
// rounds beyond 16 bits counts as 0, which reads the row behind it.
TEST(ProfileTableList, ACountWithAFractionReadsItsRoundedRows)
{
    const QString path = platform::test::testProgramFolder() + "Profildatei2.dat";
    const QByteArray rows = "\"A 1\",1,2,3,4\r\n\"A 2\",5,6,7,8\r\n\"A 3\",9,10,11,12\r\n\"A 4\",13,14,15,16\r\n";
    const struct {
        const char* count;
        int rows;
    } cases[] = {
        {"2.5", 2}, {"3.5", 4}, {"1.4", 1}, {"1.6", 2}, {"2.0", 2}, {"0.5", 1}, {"0.4", 1}, {"32767.5", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        writeFile(path, QByteArray(c.count) + "\r\n" + rows);
        common::ProfileTable t;
        QString problem;
        EXPECT_TRUE(t.readSeries(1, path, 5, &problem));
        EXPECT_EQ(problem.toStdString(), "");
        EXPECT_EQ(t.count(1), c.rows);
        for (int r = 1; r <= c.rows; ++r) {
            EXPECT_EQ(t.value(1, 1, r).str(), QStringLiteral("A %1").arg(r));
            EXPECT_EQ(t.number(1, 5, r), 4.0 * r);
        }
        EXPECT_TRUE(t.value(1, 1, c.rows + 1).isEmpty());
    }
    QFile::remove(path);
}

// Where a program asks to keep a short table, a file that ends before its
// count's rows keeps the values it holds and leaves the rest empty, without
// a word, and a file without a count reads as a missing one; a count that
// is no whole number stays refused.
TEST(ProfileTableList, AShortTableKeepsItsValuesWhereAsked)
{
    const QString path = platform::test::testProgramFolder() + "Profildatei2.dat";
    const QByteArray row = "\"HEA 100\",96,100,5,8\r\n";
    const struct {
        QByteArray bytes;
        int count;
        const char* name2; // row 2's designation, empty where none
        double value2;     // row 2's second value (0: empty)
        const char* problem = "";
    } cases[] = {
        {"32767\r\n" + row, 500, "", 0},
        {"3\r\n" + row, 3, "", 0},
        {"2\r\n" + row + "\"HEA 120\",114,", 2, "HEA 120", 114},
        {"2\r\n" + row + "\"HEA 120\",114\r\n", 2, "HEA 120", 114},
        {"2\r\n" + row + "\"HEA 120\"", 2, "HEA 120", 0},
        {"2\r\n" + row + "\r\n\r\n", 2, "", 0},
        {"", 1, "", 0},
        {" \r\n\r\n", 1, "", 0},
        {"x\r\n" + row, 1, "", 0, "Zeile 1: „x“ ist keine Zahl."},
        // A fraction in the count is taken rounded half to even.
        {"2.5\r\n" + row, 2, "", 0},
        {"3.5\r\n" + row, 4, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.constData());
        writeFile(path, c.bytes);
        common::ProfileTable t;
        QString problem = QStringLiteral("alt");
        EXPECT_EQ(t.readSeries(1, path, 5, &problem, common::DamagedProfileFile::ShortTableKept), !*c.problem);
        EXPECT_EQ(problem.toStdString(), std::string(c.problem));
        EXPECT_EQ(t.count(1), c.count);
        const bool rows = c.count > 1;
        EXPECT_EQ(t.value(1, 1, 1).str(), rows ? QStringLiteral("HEA 100") : QString());
        EXPECT_EQ(t.number(1, 5, 1), rows ? 8.0 : 0.0);
        EXPECT_EQ(t.value(1, 1, 2).str(), QString::fromUtf8(c.name2));
        EXPECT_EQ(t.number(1, 2, 2), c.value2);
        for (int column = 3; column <= 5; ++column)
            EXPECT_TRUE(t.value(1, column, 2).isEmpty()) << column;
        if (c.count > 2) {
            EXPECT_TRUE(t.value(1, 1, c.count).isEmpty());
        }
    }
}

// A negative count reads no row, without a word: the series keeps the count
// as read and lists no profile, and what follows is not read.
TEST(ProfileTableList, ANegativeCountReadsNoRow)
{
    const QString path = platform::test::testProgramFolder() + "Profildatei2.dat";
    const QByteArray row = "\"HEA 100\",96,100,5,8\r\n";
    const struct {
        QByteArray bytes;
        int count;
    } cases[] = {
        {"-1\r\n" + row, -1},
        {"-3\r\n", -3},
        {"-32768\r\n" + row + row, -32768},
        // Written with a point, and followed by a cut text that is not read.
        {"-2.0\r\n\"HEA", -2},
    };
    for (const auto& [bytes, count] : cases) {
        SCOPED_TRACE(bytes.constData());
        writeFile(path, bytes);
        common::ProfileTable t;
        t.setCount(1, 1);
        t.setValue(1, 1, 1, common::Cell(QStringLiteral("alt")));
        QString problem = QStringLiteral("alt");
        EXPECT_TRUE(t.readSeries(1, path, 5, &problem));
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        EXPECT_EQ(t.count(1), count);
        for (int r : {-1, 0, 1, 2})
            EXPECT_TRUE(t.value(1, 1, r).isEmpty()) << r;
    }
}

// The values are taken one after the other: a row on the count's line, a
// row over lines of any kind, lines ending in CR LF, LF or a lone CR mixed,
// a designation without quotes, blanks around the values (behind a
// designation's closing quote too), a last value without its line end, and
// values or lines behind the last row (not read) give the table of the
// plain file.
TEST(ProfileTableList, ValuesAreTakenInOrderWhateverTheirLines)
{
    const QString path = platform::test::testProgramFolder() + "Profildatei2.dat";
    const QByteArray row = "\"HEA 100\",96,100,5,8\r\n";
    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"one row a line", "1\r\n" + row},
        {"the row on the count's line", "1,\"HEA 100\",96,100,5,8\r\n"},
        {"one value a line, then two", "1\r\n\"HEA 100\"\r\n96\r\n100,5\r\n8\r\n"},
        {"a designation without quotes", "1\r\nHEA 100,96,100,5,8\r\n"},
        {"blanks around the values", "1 \r\n \"HEA 100\", 96 ,100 , 5,+8 \r\n"},
        {"a blank behind the designation", "1\r\n\"HEA 100\" ,96,100,5,8\r\n"},
        {"blanks behind the designation at its line end", "1\r\n\"HEA 100\"  \r\n96,100,5,8\r\n"},
        {"the last value without its line end", "1\r\n\"HEA 100\",96,100,5,8"},
        {"lines ending in CR LF and LF", "1\r\n\"HEA 100\"\r\n96\n100\r\n5\r\n8\n\r\n"},
        {"lines ending in a lone CR", "1\r\"HEA 100\"\r96\r100\r5\r8\r"},
        {"values behind the last row", "1\r\n\"HEA 100\",96,100,5,8,,9\r\n"},
        {"lines behind the last row", "1\r\n" + row + row + "Ende\r\n"},
        {"a count of 0 with its row", "0\r\n" + row},
        {"a whole count written with a point", "1.0\r\n" + row},
        {"a whole count written with an exponent", "1E0\r\n" + row},
        {"a count beyond 16 bits, read as 0", "40000\r\n" + row + row + row},
        {"a count far beyond 16 bits, read as 0", "1E12\r\n" + row},
        {"a count below 16 bits, read as 0", "-40000\r\n" + row},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path, c.bytes);
        common::ProfileTable t;
        QString problem;
        EXPECT_TRUE(t.readSeries(1, path, 5, &problem));
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        EXPECT_EQ(t.count(1), 1);
        EXPECT_EQ(t.value(1, 1, 1).str(), QStringLiteral("HEA 100"));
        const double values[] = {96, 100, 5, 8};
        for (int column = 2; column <= 5; ++column)
            EXPECT_EQ(t.number(1, column, 1), values[column - 2]) << column;
    }
    // A count above 500 keeps rows 1 to 500: the list shows 500 profiles.
    writeFile(path, "501\r\n" + row.repeated(500) + "\"HEA 999\",1,2,3,4\r\n\r\n");
    common::ProfileTable t;
    QString problem;
    EXPECT_TRUE(t.readSeries(1, path, 5, &problem));
    EXPECT_EQ(t.count(1), 500);
    EXPECT_EQ(t.number(1, 5, 500), 8.0);
    EXPECT_TRUE(t.value(1, 1, 501).isEmpty());
    EXPECT_TRUE(problem.isEmpty());
}

// A table is read as far as its values go, however large its file: what
// follows them is not read, and a value may lie beyond the first 16 MB.
TEST(ProfileTableList, AFileOfAnySizeIsReadAsFarAsItsTable)
{
    const QString path = platform::test::testProgramFolder() + "Profildatei2.dat";
    const QByteArray row = "\"HEA 100\",96,100,5,8\r\n";
    const qsizetype beyond = platform::kMaxReadFileSize + 1024;
    const struct {
        const char* what;
        QByteArray bytes;
    } files[] = {
        {"lines behind the table", "1\r\n" + row + QByteArray("Ende,,\"x\r\n").repeated(beyond / 8)},
        {"the last value behind 16 MB of blanks", "1\r\n\"HEA 100\",96,100,5," + QByteArray(beyond, ' ') + "8\r\n"},
    };
    for (const auto& f : files) {
        writeFile(path, f.bytes);
        ASSERT_GT(QFileInfo(path).size(), platform::kMaxReadFileSize);
        for (const auto damaged : {common::DamagedProfileFile::Refused, common::DamagedProfileFile::ShortTableKept,
                                   common::DamagedProfileFile::ReadAsFarAsItGoes}) {
            SCOPED_TRACE(std::string(f.what) + ", as " + std::to_string(int(damaged)));
            common::ProfileTable t;
            QString problem;
            EXPECT_TRUE(t.readSeries(1, path, 5, &problem, damaged));
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
            EXPECT_EQ(t.count(1), 1);
            EXPECT_EQ(t.value(1, 1, 1).str(), QStringLiteral("HEA 100"));
            const double values[] = {96, 100, 5, 8};
            for (int column = 2; column <= 5; ++column)
                EXPECT_EQ(t.number(1, column, 1), values[column - 2]) << column;
        }
    }
    QFile::remove(path);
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
    // A byte of an unquoted value replaced gives another value or a text,
    // and a comma put in adds a value that moves the rest on: the tables
    // take both as their layout says (an unquoted value that is no number
    // is a text; what follows the last row is not read); so do an opening
    // quote and a line end replaced (a CR or an LF alone still ends a line,
    // a blank behind a value is left out, any other byte joins the value).
    // Left are the commas and the closing quotes replaced.
    // A count of 0 (or none, read as 0) stands for the first row alone.
    std::vector<DamagedCopy> copies = withBytesNumbersAndCheckBoxesDamaged(good);
    std::erase_if(copies, [&](const DamagedCopy& c) {
        if (c.line == 1 && c.field == 0 && (c.value == "0" || c.value.isEmpty()))
            return true;
        if (!c.kind.startsWith(QLatin1String("byte to ")))
            return false;
        qsizetype at = 0;
        while (at < good.size() && good[at] == c.bytes[at])
            ++at;
        const char was = good[at];
        const bool closingQuote = was == '"' && good.left(at).count('"') % 2 == 1;
        const bool delimiter = was == ',' || closingQuote;
        return !delimiter || c.bytes[at] == ',';
    });
    expectNoDamageTakenSilently(copies, readCopy, kKnownRemaining);
    // The count takes a fraction rounded (3.4 reads the three rows); every
    // other whole number of the file is a value that keeps its fraction.
    std::vector<DamagedCopy> fractions = withFractionsInWholeNumbers(good);
    std::erase_if(fractions, [&](const DamagedCopy& c) {
        if (c.line != 1)
            return false;
        const common::testing::ReadResult r = readCopy(c.bytes);
        EXPECT_TRUE(r.taken) << c.what.toStdString();
        EXPECT_EQ(r.saved, good) << c.what.toStdString();
        return true;
    });
    expectNoDamageTakenSilently(fractions, readCopy);
}

} // namespace
