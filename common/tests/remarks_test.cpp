#include "common/core/remarks.h"
#include "common/core/settings_files.h"
#include "common/testing/damaged_copies.h"
#include "common/testing/not_a_file.h"
#include "common/tests/settings_file_support.h"

#include "platform/core/context.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"

#include <QDir>

#include <gtest/gtest.h>

using common::test::readSettingsFile;

using common::PositionRemarks;
using common::RemarkTemplateList;

TEST(RemarkLines, BoxColumnsFollowWidthAndScrollBar)
{
    // (9975 - 90) / 120 and (9975 - 90 - 255) / 120 characters.
    EXPECT_EQ(common::kPreliminaryBoxColumns, 82);
    EXPECT_EQ(common::kRemarkBoxColumns, 80);
}

TEST(RemarkLines, SplitTable)
{
    struct Case {
        const char* text;
        int columns;
        QStringList lines;
    };
    const Case cases[] = {
        {"", 10, {""}},
        {"abc", 10, {"abc"}},
        {"a\r\nb", 10, {"a", "b"}},
        {"a\n", 10, {"a", ""}},
        {"\n\n", 10, {"", "", ""}},
        {"eins zwei drei vier", 10, {"eins zwei ", "drei vier"}},
        {"eins  zwei", 5, {"eins  ", "zwei"}},
        {"abcdefghijkl", 5, {"abcde", "fghij", "kl"}},
        {"ab cdefghijkl", 5, {"ab ", "cdefg", "hijkl"}},
        {"0123456789", 10, {"0123456789"}},
    };
    for (const Case& c : cases) {
        common::Array<QString, 1> lines;
        const int n = common::RemarkLineSplit(QString::fromUtf8(c.text), c.columns, lines);
        ASSERT_EQ(n, c.lines.size()) << c.text;
        EXPECT_EQ(lines.lbound(), 0);
        EXPECT_EQ(lines.ubound(), n);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(lines(i), c.lines[i]) << c.text << " line " << i;
        EXPECT_TRUE(lines(n).isEmpty());
    }
}

TEST(RemarkLines, StoreRules)
{
    PositionRemarks r;
    common::storeRemarks(common::storeOf(r), QString(), QString());
    EXPECT_EQ(r.RemarkLineCount, 0);
    EXPECT_EQ(r.RemarkLines.ubound(), 2); // one empty line found
    EXPECT_EQ(r.PreliminaryRemarkLines.ubound(), 4);

    // Only line breaks: that many empty lines plus one.
    common::storeRemarks(common::storeOf(r), QStringLiteral("\n\n"), QString());
    EXPECT_EQ(r.RemarkLineCount, 3);
    EXPECT_EQ(r.RemarkLines.ubound(), 4);

    // A long paragraph becomes several lines broken where the box wraps.
    const QString para = QString(50, QLatin1Char('x')) + QLatin1Char(' ') + QString(50, QLatin1Char('y'));
    common::storeRemarks(common::storeOf(r), para, QStringLiteral("\nzwei\ndrei"));
    ASSERT_EQ(r.RemarkLineCount, 2);
    EXPECT_EQ(r.RemarkLines(1), QString(50, QLatin1Char('x')) + QLatin1Char(' '));
    EXPECT_EQ(r.RemarkLines(2), QString(50, QLatin1Char('y')));
    EXPECT_EQ(r.PreliminaryRemarkLines.ubound(), 4);
    EXPECT_EQ(r.PreliminaryRemarkLines(1), QString());
    EXPECT_EQ(r.PreliminaryRemarkLines(3), QStringLiteral("drei"));

    // Opening and closing without an edit keeps the stored lines.
    const PositionRemarks before = r;
    common::storeRemarks(common::storeOf(r), common::remarksText(common::storeOf(r)), common::preliminaryRemarksText(common::storeOf(r)));
    EXPECT_EQ(r.RemarkLineCount, before.RemarkLineCount);
    EXPECT_EQ(r.RemarkLines, before.RemarkLines);
    EXPECT_EQ(r.PreliminaryRemarkLines, before.PreliminaryRemarkLines);
    EXPECT_EQ(common::preliminaryRemarksText(common::storeOf(r)), QStringLiteral("\nzwei\ndrei"));
}

// More lines than a 16-bit count holds: the count takes the most it can, so
// that the lines it counts are printed and saved, not only the count from
// before (two here), which an overflowing count would keep.
TEST(RemarkLines, MoreLinesThanASixteenBitCountKeepTheMostItCounts)
{
    PositionRemarks r;
    common::storeRemarks(common::storeOf(r), QStringLiteral("a\nb"), QString());
    ASSERT_EQ(r.RemarkLineCount, 2);
    QStringList lines;
    for (int i = 1; i <= 32770; ++i)
        lines << QString::number(i);
    common::storeRemarks(common::storeOf(r), lines.join(QLatin1Char('\n')), QString());
    EXPECT_EQ(r.RemarkLineCount, 32767);
    EXPECT_EQ(r.RemarkLines(1), QStringLiteral("1"));
    EXPECT_EQ(r.RemarkLines(32767), QStringLiteral("32767"));
}

TEST(RemarkLines, ThreeLineLimit)
{
    EXPECT_TRUE(common::fitsPreliminaryLines(QStringLiteral("a\nb\nc"), 82));
    EXPECT_FALSE(common::fitsPreliminaryLines(QStringLiteral("a\nb\nc\n"), 82));
    EXPECT_TRUE(common::fitsPreliminaryLines(QString(82 * 3, QLatin1Char('z')), 82));
    EXPECT_FALSE(common::fitsPreliminaryLines(QString(82 * 3 + 1, QLatin1Char('z')), 82));
}

TEST(RemarkTemplates, MultiLineTextAndQuotesReadBackWhole)
{
    common::SettingsFiles files(common::SettingsForm::Short);
    RemarkTemplateList list;
    common::readTemplates(common::kRemarkTemplateFile, list);
    EXPECT_EQ(list.count, 0);
    ASSERT_TRUE(common::appendTemplate(files, common::kRemarkTemplateFile, list, {QStringLiteral("T"), QStringLiteral("x\r\ny")}));
    EXPECT_EQ(readSettingsFile(common::kRemarkTemplateFile), QByteArray("1\r\n\"T\"\r\n\"x\r\ny\"\r\n"));

    // A double quote is written as a single one, so the next template survives.
    ASSERT_TRUE(common::appendTemplate(files, common::kRemarkTemplateFile, list,
        {QStringLiteral("Zitat \"A\""), QStringLiteral("er sagte \"nein\"\r\nund ging")}));
    ASSERT_TRUE(common::appendTemplate(files, common::kRemarkTemplateFile, list, {QStringLiteral("T"), QStringLiteral("ä")}));

    RemarkTemplateList back;
    common::readTemplates(common::kRemarkTemplateFile, back);
    ASSERT_EQ(back.count, 3);
    EXPECT_EQ(back.templates[0].text, QStringLiteral("x\r\ny"));
    EXPECT_EQ(back.templates[1].name, QStringLiteral("Zitat 'A'"));
    EXPECT_EQ(back.templates[1].text, QStringLiteral("er sagte 'nein'\r\nund ging"));
    EXPECT_EQ(back.templates[2].name, QStringLiteral("T")); // duplicates stay
    EXPECT_EQ(back.templates[2].text, QStringLiteral("ä"));
}

TEST(RemarkTemplates, MissingFileAndUnwritableFile)
{
    RemarkTemplateList list;
    list.count = 2;
    common::readTemplates(common::kPreliminaryTemplateFile, list);
    ASSERT_EQ(list.templates.size(), 2);
    EXPECT_TRUE(list.templates[0].name.isEmpty());

    ASSERT_TRUE(QDir(platform::test::testProgramFolder()).mkdir(common::kPreliminaryTemplateFile));
    common::SettingsFiles files(common::SettingsForm::Short);
    platform::test::ScriptedMessages messages;
    messages.expect(common::kPreliminaryTemplateFile);
    EXPECT_FALSE(common::appendTemplate(files, common::kPreliminaryTemplateFile, list, {QStringLiteral("neu"), QString()}));
    EXPECT_EQ(list.count, 3);
    EXPECT_EQ(list.templates.last().name, QStringLiteral("neu"));
}

// A template file that cannot be opened (a folder, a pipe or a file too
// large in its place) is taken as a missing one, without a word: the count
// stays and that many empty templates are set up.
TEST(RemarkTemplates, AFileThatCannotBeOpenedIsReadAsAMissingOne)
{
    const QString path = common::SettingsFiles::path(common::kRemarkTemplateFile);
    for (const common::testing::NotAFile& n : common::testing::notAFileCases()) {
        SCOPED_TRACE(n.what);
        ASSERT_TRUE(n.place(path));
        RemarkTemplateList list;
        list.count = 2;
        list.templates = {{QStringLiteral("alt"), QStringLiteral("a")}, {QStringLiteral("b"), QStringLiteral("b")}};
        {
            platform::test::ScriptedMessages noMessage;
            common::readTemplates(common::kRemarkTemplateFile, list);
            EXPECT_TRUE(noMessage.shown().isEmpty());
        }
        EXPECT_EQ(list.count, 2);
        ASSERT_EQ(list.templates.size(), 2);
        EXPECT_TRUE(list.templates[0].name.isEmpty());
        EXPECT_TRUE(list.templates[1].text.isEmpty());
        common::testing::removeNotAFile(path);
    }
}

TEST(RemarkTemplates, AFullListRefusesTheNextTemplateAndKeepsTheFile)
{
    common::SettingsFiles files(common::SettingsForm::Short);
    RemarkTemplateList list;
    list.count = common::kMaxListEntries - 1;
    list.templates = QList<common::RemarkTemplate>(list.count);
    ASSERT_TRUE(common::appendTemplate(files, common::kRemarkTemplateFile, list, {QStringLiteral("letzte"), QStringLiteral("x")}));
    ASSERT_EQ(list.count, 32767);
    const QByteArray full = readSettingsFile(common::kRemarkTemplateFile);
    ASSERT_TRUE(full.startsWith("32767\r\n"));

    platform::test::ScriptedMessages messages;
    messages.expect(QStringLiteral("höchstens 32767 Vorlagen"));
    EXPECT_FALSE(common::appendTemplate(files, common::kRemarkTemplateFile, list, {QStringLiteral("zu viel"), QString()}));
    EXPECT_EQ(list.count, 32767);
    EXPECT_EQ(list.templates.size(), 32767);
    EXPECT_EQ(list.templates.last().name, QStringLiteral("letzte"));
    EXPECT_EQ(readSettingsFile(common::kRemarkTemplateFile), full);
}

TEST(RemarkTemplates, AFullDiskKeepsTheTemplateFile)
{
    common::SettingsFiles files(common::SettingsForm::Short);
    RemarkTemplateList list;
    ASSERT_TRUE(common::appendTemplate(files, common::kPreliminaryTemplateFile, list, {QStringLiteral("A"), QStringLiteral("a")}));
    const QByteArray old = readSettingsFile(common::kPreliminaryTemplateFile);
    platform::Context::instance().setDiskFault({-1, true});
    platform::test::ScriptedMessages messages;
    messages.expect(QStringLiteral("kein Platz mehr frei"));
    EXPECT_FALSE(common::appendTemplate(files, common::kPreliminaryTemplateFile, list, {QStringLiteral("B"), QStringLiteral("b")}));
    EXPECT_EQ(readSettingsFile(common::kPreliminaryTemplateFile), old);
}

// A lone CR and an LF alone inside a text end lines of it as CR LF does:
// the file is read without a word, the text keeps each line end as it
// stands, and the file written again holds the same bytes.
TEST(RemarkTemplates, ALoneLineEndInsideATextIsKeptAsRead)
{
    const QByteArray bytes = "1\r\n\"T\"\r\n\"a\r\r\nb\nc\"\r\n";
    common::test::writeSettingsFile(common::kRemarkTemplateFile, bytes);
    RemarkTemplateList list;
    list.count = 2;
    platform::test::ScriptedMessages messages;
    common::readTemplates(common::kRemarkTemplateFile, list);
    EXPECT_EQ(list.count, 1);
    ASSERT_EQ(list.templates.size(), 1);
    EXPECT_EQ(list.templates[0].name, QStringLiteral("T"));
    EXPECT_EQ(list.templates[0].text, QStringLiteral("a\r\r\nb\nc"));
    EXPECT_EQ(common::displayLines(list.templates[0].text, 80), (QList<QString>{"a", "", "b", "c"}));
    EXPECT_EQ(common::templateBytes(list), bytes);
    EXPECT_EQ(readSettingsFile(common::kRemarkTemplateFile), bytes);
}

// A name, as a text, is read up to its closing quote: one that runs over
// lines (a file edited by hand) keeps its lines, each line end as it
// stands (LF, CR LF or a lone CR), and what is saved opens again with every
// template and saves the same bytes; the records end in CR LF. A name
// pasted into the name box is one line, as the box holds it.
TEST(RemarkTemplates, ANameKeepsItsLinesAndTheSavedFileReadsBack)
{
    const struct {
        const char* what;
        QByteArray bytes;
        QStringList names;
        QByteArray saved;
    } cases[] = {
        {"a name over four lines, in a file of LF lines", "2\n\n\n\"$\n\n\n\"\n\n", {"", "$\n\n\n"},
         "2\r\n\"\"\r\n\"\"\r\n\"$\n\n\n\"\r\n\"\"\r\n"},
        {"a name over two CR LF lines", "1\r\n\"Wind\r\nlast\"\r\n\"a\r\nb\"\r\n", {"Wind\r\nlast"},
         "1\r\n\"Wind\r\nlast\"\r\n\"a\r\nb\"\r\n"},
        {"a name and a text with lone CRs", "1\r\n\"Wind\rlast\"\r\n\"a\rb\r\"\r\n", {"Wind\rlast"},
         "1\r\n\"Wind\rlast\"\r\n\"a\rb\r\"\r\n"},
    };
    for (const auto& f : cases) {
        SCOPED_TRACE(f.what);
        RemarkTemplateList list;
        QString problem;
        ASSERT_TRUE(common::readTemplateBytes(f.bytes, list, &problem)) << problem.toStdString();
        QStringList names;
        for (const common::RemarkTemplate& t : list.templates)
            names << t.name;
        EXPECT_EQ(names, f.names);
        const QByteArray saved = common::templateBytes(list);
        EXPECT_EQ(saved, f.saved);
        RemarkTemplateList back;
        ASSERT_TRUE(common::readTemplateBytes(saved, back, &problem)) << problem.toStdString();
        EXPECT_EQ(common::templateBytes(back), saved);
    }

    // A new template: a pasted name with its line ends goes on one line, the
    // text is written as given.
    common::SettingsFiles files(common::SettingsForm::Short);
    RemarkTemplateList list;
    ASSERT_TRUE(common::appendTemplate(files, common::kRemarkTemplateFile, list,
        {QStringLiteral("Dach\r\nSchnee\nWind\rRegen"), QStringLiteral("eins\r\nzwei\r\ndrei")}));
    EXPECT_EQ(list.templates[0].name, QStringLiteral("Dach Schnee Wind Regen"));
    const QByteArray written = readSettingsFile(common::kRemarkTemplateFile);
    EXPECT_EQ(written, QByteArray("1\r\n\"Dach Schnee Wind Regen\"\r\n\"eins\r\nzwei\r\ndrei\"\r\n"));
    RemarkTemplateList back;
    common::readTemplates(common::kRemarkTemplateFile, back);
    ASSERT_EQ(back.count, 1);
    EXPECT_EQ(back.templates[0].text, QStringLiteral("eins\r\nzwei\r\ndrei"));
}

// "Vorlage sichern" rewrites the file: a template read with LF lines or a
// lone CR keeps them, beside the new one.
TEST(RemarkTemplates, SavingANewTemplateKeepsTheLineEndsOfTheOthers)
{
    const QByteArray old = "2\r\n\"Schnee\"\r\n\"s 1\ns 2\"\r\n\"Wind\"\r\n\"w 1\rw 2\"\r\n";
    common::test::writeSettingsFile(common::kRemarkTemplateFile, old);
    RemarkTemplateList list;
    common::readTemplates(common::kRemarkTemplateFile, list);
    common::SettingsFiles files(common::SettingsForm::Short);
    ASSERT_TRUE(common::appendTemplate(files, common::kRemarkTemplateFile, list,
                                       {QStringLiteral("neu"), QStringLiteral("n 1\r\nn 2")}));
    EXPECT_EQ(readSettingsFile(common::kRemarkTemplateFile),
              QByteArray("3") + old.mid(1) + "\"neu\"\r\n\"n 1\r\nn 2\"\r\n");
}

// A damaged file is read as far as it goes: the count, then name and text
// of each template; a read that fails leaves its entry empty, a count that
// does not read keeps the list's, and what follows the last template is not
// read. The list held before is "alt" with its text "a".
TEST(RemarkTemplates, DamagedFilesAreReadAsFarAsTheyGo)
{
    using T = common::RemarkTemplate;
    const struct {
        const char* what;
        QByteArray bytes;
        std::int16_t count;
        QList<T> templates;
    } cases[] = {
        {"a negative count", "-1\r\n", 0, {}},
        {"the last text missing", "2\r\n\"T\"\r\n\"x\"\r\n\"U\"\r\n", 2, {{"T", "x"}, {"U", ""}}},
        {"a line behind the last template", "1\r\n\"T\"\r\n\"x\"\r\n\"U\"\r\n", 1, {{"T", "x"}}},
        {"no line end after the last text", "3\r\n\"T\"\r\n\"x\"", 3, {{"T", "x"}, {}, {}}},
        {"the last text without its closing quote", "1\r\n\"T\"\r\n\"x\r\ny", 1, {{"T", ""}}},
        {"a count that is no number", "\"zwei\"\r\n\"T\"\r\n\"x\"\r\n", 1, {{"T", "x"}}},
        {"an empty file", "", 1, {{}}},
        {"the title and the text on one line", "1\r\n\"T\",\"x\"\r\n", 1, {{"T", "x"}}},
        {"no templates", "0\r\n", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RemarkTemplateList list;
        list.count = 1;
        list.templates = {{QStringLiteral("alt"), QStringLiteral("a")}};
        common::readTemplateBytes(c.bytes, list);
        EXPECT_EQ(list.count, c.count);
        ASSERT_EQ(list.templates.size(), c.templates.size());
        for (qsizetype i = 0; i < c.templates.size(); ++i) {
            EXPECT_EQ(list.templates[i].name, c.templates[i].name) << i;
            EXPECT_EQ(list.templates[i].text, c.templates[i].text) << i;
        }
    }
}

// "Vorlage sichern" after a damaged file: the file is read without a word,
// and written back with every template read and the new one.
TEST(RemarkTemplates, SavingAfterADamagedFileKeepsItsTemplates)
{
    common::test::writeSettingsFile(common::kPreliminaryTemplateFile, "2\r\n\"Schnee\"\r\n\"s\"\r\n\"Wind\"\r\n");
    platform::test::ScriptedMessages noMessage;
    RemarkTemplateList list;
    common::readTemplates(common::kPreliminaryTemplateFile, list);
    ASSERT_EQ(list.count, 2);
    common::SettingsFiles files(common::SettingsForm::Short);
    ASSERT_TRUE(common::appendTemplate(files, common::kPreliminaryTemplateFile, list,
                                       {QStringLiteral("neu"), QStringLiteral("n")}));
    EXPECT_EQ(readSettingsFile(common::kPreliminaryTemplateFile),
              QByteArray("3\r\n\"Schnee\"\r\n\"s\"\r\n\"Wind\"\r\n\"\"\r\n\"neu\"\r\n\"n\"\r\n"));
}

// A template file with each of its bytes, its count, its line ends, fields
// and texts and its structure damaged: each copy reads without a word into
// as many templates as its count (none for a negative one), and what is
// saved of them reads back to the same bytes.
TEST(RemarkTemplates, EveryDamagedCopyReadsIntoAListThatSavesAlike)
{
    RemarkTemplateList list;
    list.count = 3;
    list.templates = {{QStringLiteral("Schnee"), QStringLiteral("Zeile 1\nZeile 2, mit Komma\n\nEnde")},
                      {QStringLiteral("leer"), QString()},
                      {QStringLiteral("12"), QStringLiteral("Wind")}};
    const QByteArray good = common::templateBytes(list);
    using namespace common::testing;
    std::vector<DamagedCopy> copies = withBytesNumbersAndCheckBoxesDamaged(good);
    for (auto&& more : {withLineEndsDamaged(good), withDExponents(good),
                        withSpecialValues(good), cutCopies(good), cutInsideFields(good), withCountDigitChanged(good),
                        withLineAdded(good, "1"), withBlanksAroundFields(good), withStructureDamaged(good)})
        copies.insert(copies.end(), more.begin(), more.end());
    ASSERT_FALSE(copies.empty());
    for (const DamagedCopy& c : copies) {
        SCOPED_TRACE(c.what.toStdString());
        RemarkTemplateList read;
        common::readTemplateBytes(c.bytes, read);
        ASSERT_GE(read.count, 0);
        ASSERT_EQ(read.templates.size(), read.count);
        const QByteArray saved = common::templateBytes(read);
        RemarkTemplateList back;
        EXPECT_TRUE(common::readTemplateBytes(saved, back));
        EXPECT_EQ(common::templateBytes(back), saved);
    }
}
