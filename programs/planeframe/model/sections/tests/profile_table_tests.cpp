/*
 * Writes small series files into a test folder, loads them with LoadProfileTables and checks the
 * counts and cells of the resulting table. Cells are addressed by series, column and row, each
 * counted from 1, with the designation in column 1. The loader cases all go through series 21 and
 * cover damaged, short and oddly laid out content; the separate tests cover missing files, the row
 * limit, folder spelling, the decimal separator and the list of series. A series whose file is
 * missing or refused still offers one blank row, so a count of 1 alone does not prove that
 * anything was read.
 */
#include "programs/planeframe/model/sections/profile_table.h"

#include "platform/core/context.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace planeframe {
namespace {

// Expected cell: nullptr empty, "'text" a text, otherwise a number.
using Expected = const char*;

// The apostrophe separates a text from a number that looks the same: "'10" would demand the text
// 10, "10" the number. The null check has to come first because the next branch reads e[0].
void expectCell(const common::Cell& cell, Expected e, const std::string& where)
{
    if (e == nullptr) {
        EXPECT_TRUE(cell.isEmpty()) << where << " holds " << cell.str().toStdString();
    } else if (e[0] == '\'') {
        EXPECT_TRUE(cell.isText()) << where;
        EXPECT_EQ(cell.textValue().toStdString(), std::string(e + 1)) << where;
    } else {
        EXPECT_TRUE(cell.isNumber()) << where;
        EXPECT_DOUBLE_EQ(cell.num(), QByteArray(e).toDouble()) << where;
    }
}

// Opened without QIODevice::Text, so the "\r\n" in the cases reaches the disk unchanged. The file
// is closed when f goes out of scope, which puts the bytes in place before the loader opens it. A
// failed ASSERT leaves only this helper, not the calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Series 21 ("ROk.dat") has three values a row: designation, D, t.
struct LoaderCase {
    const char* name;
    const char* content; // nullptr: no file
    int count;
    // May be shorter than count suggests: the negative count case expects -2 with no rows, so the
    // comparison runs over this list and not over count.
    std::vector<std::vector<Expected>> rows;
};

class ProfileLoader : public ::testing::TestWithParam<LoaderCase> {};

// MissingFile needs a folder that holds no ROk.dat yet, so cases must not see each other's files.
TEST_P(ProfileLoader, ReadsSeriesAsTheFileLaysItOut)
{
    const LoaderCase& c = GetParam();
    const QString folder = platform::test::testProgramFolder();
    if (c.content)
        writeFile(folder + "ROk.dat", QByteArray(c.content));
    platform::test::ScriptedMessages noMessages;
    const ProfileTable table = LoadProfileTables(folder);
    EXPECT_EQ(table.count(21), c.count);
    for (std::size_t r = 0; r < c.rows.size(); ++r)
        for (std::size_t col = 0; col < 3; ++col)
            expectCell(table.value(21, int(col + 1), int(r + 1)), c.rows[r][col],
                       "row " + std::to_string(r + 1) + " column " + std::to_string(col + 1));
    // Nothing beyond the row's values, nothing beyond the rows.
    EXPECT_TRUE(table.value(21, 4, 1).isEmpty());
    EXPECT_TRUE(table.value(21, 1, int(c.rows.size()) + 1).isEmpty());
}

// The count is read first, then three values for each row, and a count of 0 still reads one row if
// there is one. That explains -40000: it lies below -32768, the smallest signed 16-bit number, is
// taken as 0 and so yields row A, while -2 fits and is kept. "3" with two rows offers 6 of the 9
// values needed and is refused as a whole.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ProfileLoader,
    ::testing::Values(
        LoaderCase{"MissingFile", nullptr, 1, {{nullptr, nullptr, nullptr}}},
        LoaderCase{"CountZero", "0\r\n", 1, {{nullptr, nullptr, nullptr}}},
        LoaderCase{"CountZeroWithARow", "0\r\n\"R 1\",10,2\r\n", 1, {{"'R 1", "10", "2"}}},
        // A damaged file is refused: one empty row, never rows cut short.
        LoaderCase{"FewerRowsThanAnnouncedAreRefused", "3\r\n\"A\",1,2\r\n\"B\",3.5,4\r\n", 1,
                   {{nullptr, nullptr, nullptr}}},
        LoaderCase{"RowPerLine", "2\r\n\"A\",48.3,3.2\r\n\"B\",60.3,4\r\n", 2, {{"'A", "48.3", "3.2"}, {"'B", "60.3", "4"}}},
        LoaderCase{"ValuePerLine", "2\r\n\"A\"\r\n48.3\r\n3.2\r\n\"B\"\r\n60.3\r\n4\r\n", 2,
                   {{"'A", "48.3", "3.2"}, {"'B", "60.3", "4"}}},
        // The count shares its line with the rows, and blanks stand around a
        // number: how the lines hold the values does not matter.
        LoaderCase{"AllOnOneLine", "2,\"A\", 48.3 ,3.2,\"B\",60.3,4\r\n", 2, {{"'A", "48.3", "3.2"}, {"'B", "60.3", "4"}}},
        LoaderCase{"QuotedComma", "1\r\n\"L 100,5\",1,2\r\n", 1, {{"'L 100,5", "1", "2"}}},
        // An empty line is an empty value and shifts every value behind it by
        // one; the one left over is not read.
        LoaderCase{"EmptyLineShiftsTheRest", "2\r\n\"A\",1,2\r\n\r\n\"B\",3,4\r\n", 2,
                   {{"'A", "1", "2"}, {nullptr, "'B", "3"}}},
        // A value without quotes that is no number is a text.
        LoaderCase{"UnquotedTextIsAText", "1\r\nX7,a,2\r\n", 1, {{"'X7", "'a", "2"}}},
        LoaderCase{"CountThatIsNoNumberIsRefused", "abc\r\n\"A\",1,2\r\n", 1, {{nullptr, nullptr, nullptr}}},
        // A negative count reads no row and stays as read: the list is empty.
        LoaderCase{"NegativeCountReadsNoRow", "-2\r\n\"A\",1,2\r\n", -2, {}},
        LoaderCase{"CountBelowSixteenBitsCountsAsZero", "-40000\r\n\"A\",1,2\r\n", 1, {{"'A", "1", "2"}}},
        LoaderCase{"UnterminatedQuoteIsRefused", "1\r\n\"abc,1,2", 1, {{nullptr, nullptr, nullptr}}},
        LoaderCase{"ValuesAfterTheRowsAreNotRead", "1\r\n\"A\",1,2\r\n\"B\",3,4\r\n", 1, {{"'A", "1", "2"}}}),
    [](const ::testing::TestParamInfo<LoaderCase>& info) { return std::string(info.param.name); });

TEST(ProfileLoaderTest, WithoutAnyFileEverySeriesOffersOneBlankRow)
{
    platform::test::ScriptedMessages noMessages;
    const ProfileTable table = LoadProfileTables(platform::test::testProgramFolder());
    for (int s = 1; s <= kProfileSeriesCount; ++s) {
        EXPECT_EQ(table.count(s), 1) << "series " << s;
        EXPECT_TRUE(table.value(s, 1, 1).isEmpty());
    }
    // Series numbers past the known ones have storage but no file, so they have no rows at all,
    // not even the blank one.
    for (int s = kProfileSeriesCount + 1; s <= kProfileSeriesCapacity; ++s)
        EXPECT_EQ(table.count(s), 0) << "series " << s;
    EXPECT_EQ(table.count(0), 0);
    EXPECT_EQ(table.count(51), 0);
}

// 7919 is odd, so 256 consecutive steps hit each byte value once, and 2048 bytes hold eight such
// rounds. The content is the same on each run, which makes a failure repeatable. What the loader
// makes of it is left open; only a count of 0 is ruled out.
TEST(ProfileLoaderTest, ForeignBytesGiveSomeTableAndNoCrash)
{
    const QString folder = platform::test::testProgramFolder();
    QByteArray bytes;
    for (int i = 0; i < 2048; ++i)
        bytes += char((i * 7919 + 13) % 256);
    for (const ProfileSeriesInfo& info : ProfileSeriesList())
        writeFile(folder + QString::fromLatin1(info.fileName), bytes);
    const ProfileTable table = LoadProfileTables(folder);
    for (int s = 1; s <= kProfileSeriesCount; ++s)
        EXPECT_NE(table.count(s), 0);
}

// Of a list of more than 500 rows rows 1 to 500 are kept: the profile list
// shows 500 entries.
TEST(ProfileLoaderTest, OfMoreThanFiveHundredRowsTheFirstFiveHundredAreKept)
{
    const QString folder = platform::test::testProgramFolder();
    QByteArray bytes = "501\r\n";
    for (int i = 1; i <= 501; ++i)
        bytes += "\"P " + QByteArray::number(i) + "\"," + QByteArray::number(i) + ",1\r\n";
    writeFile(folder + "ROw.dat", bytes);
    QStringList problems;
    const ProfileTable table = LoadProfileTables(folder, &problems);
    EXPECT_EQ(table.count(22), 500);
    EXPECT_EQ(table.value(22, 1, 500).str(), QStringLiteral("P 500"));
    EXPECT_TRUE(table.value(22, 1, 501).isEmpty());
    // Cutting the list at 500 is not reported as a problem.
    EXPECT_TRUE(problems.isEmpty());
}

TEST(ProfileLoaderTest, FolderWithOrWithoutTrailingSeparatorReadsTheSame)
{
    const QString folder = platform::test::testProgramFolder();
    writeFile(folder + "T.dat", "1\r\n\"T 30\",30,30,0.7,0.8,2.29,1.75,0.815,0.873,0.582,0.859\r\n");
    QString bare = folder;
    while (bare.endsWith('/'))
        bare.chop(1);
    for (const QString& f : {bare, bare + "/"}) {
        const ProfileTable table = LoadProfileTables(f);
        // A wrongly joined path would also give a count of 1, from the blank row; the designation
        // and the last of the eleven values show that the file was really read.
        EXPECT_EQ(table.count(23), 1);
        EXPECT_EQ(table.value(23, 1, 1).str(), QStringLiteral("T 30"));
        EXPECT_DOUBLE_EQ(table.value(23, 11, 1).num(), 0.859);
    }
}

TEST(ProfileLoaderTest, NumbersUseThePointWhateverTheLocale)
{
    const QString folder = platform::test::testProgramFolder();
    writeFile(folder + "ROk.dat", "1\r\n\"CHS 48.3x3.2\",48.3,3.2\r\n");
    for (QChar sep : {QChar(','), QChar('.')}) {
        // The separator belongs to a shared instance and outlives the test; the loop ends with the
        // point.
        platform::Context::instance().setDecimalSeparator(sep);
        const ProfileTable table = LoadProfileTables(folder);
        EXPECT_DOUBLE_EQ(table.number(21, 2, 1), 48.3);
        EXPECT_TRUE(std::isnan(table.number(21, 1, 1))) << "a designation is no number";
        EXPECT_EQ(table.number(21, 2, 7), 0.0) << "a row that does not exist reads as zero";
    }
}

// Series numbers start at 1 and the list at 0, so series 21 is list[20]. valuesPerRow includes the
// designation: the 10 of series 28 means nine numbers. As lines do not delimit rows, a wrong
// length would shift each row after the first.
TEST(ProfileSeriesListTest, FilesAndRowLengthsInLoadingOrder)
{
    const auto& list = ProfileSeriesList();
    EXPECT_STREQ(list[0].fileName, "IPE.dat");
    EXPECT_STREQ(list[11].label, "L - gleichsch.");
    EXPECT_STREQ(list[13].fileName, "U.dat");
    EXPECT_EQ(list[13].valuesPerRow, 15);
    EXPECT_STREQ(list[16].label, "Quadratrohr - kalt");
    EXPECT_STREQ(list[20].fileName, "ROk.dat");
    EXPECT_EQ(list[20].valuesPerRow, 3);
    EXPECT_STREQ(list[23].fileName, "IPEhalb.dat");
    EXPECT_EQ(list[27].valuesPerRow, 10);
    EXPECT_STREQ(list[28].label, "I-Profil");
    EXPECT_EQ(list[28].valuesPerRow, 11);
}

} // namespace
} // namespace planeframe
