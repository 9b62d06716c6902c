#include "common/core/settings_files.h"
#include "common/tests/settings_file_support.h"
#include "common/testing/damaged_copies.h"
#include "common/testing/not_a_file.h"

#include "platform/core/context.h"
#include "platform/testing/child_process.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using common::test::readSettingsFile;
using common::test::writeSettingsFile;

using common::Cell;
using common::SettingsFiles;
using common::SettingsForm;
using common::SuiteSettings;

namespace {

QByteArray cp1252(const QString& s)
{
    QByteArray out;
    for (QChar c : s)
        out.append(c.unicode() < 256 ? char(c.unicode()) : '?');
    return out;
}

// The settings as "Voreinstellung" followed by "Übernehmen" leave them.
SuiteSettings factorySettings()
{
    SuiteSettings s;
    auto& h = s.header;
    common::applyHeaderTemplate(h, 0, QString(), QString());
    h.DefaultPath = common::documentsFolder();
    h.HeaderLine1FontName = Cell("Arial");
    h.HeaderLine2FontName = QStringLiteral("Arial");
    h.HeaderLine1Underline = Cell(false);
    h.HeaderLine2Underline = false;
    h.HeaderLine1Bold = h.HeaderLine2Bold = h.HeaderLine1Italic = h.HeaderLine2Italic = Cell(false);
    h.PrintLogo = Cell(false);
    h.PrintFooter = h.PrintPageNumbersByDefault = h.PrintSystemPicturesByDefault = h.PrintForceDiagramsByDefault = Cell(true);
    h.PrintProgramName = true;
    h.PrintSheetInsteadOfPage = false;
    return s;
}

QByteArray factoryBytes(bool longForm)
{
    QByteArray b = "0,\"" + cp1252(common::predefinedHeaderLine1()) + "\",\"" + cp1252(common::predefinedHeaderLine2()) + "\"\r\n";
    b += "\"" + cp1252(common::documentsFolder()) + "\",\"Arial\",\"Arial\",#FALSE#,#FALSE#\r\n";
    b += ",,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#\r\n";
    b += longForm ? "#TRUE#,#TRUE#,#TRUE#,#TRUE#,#FALSE#,0\r\n" : "#TRUE#,#TRUE#,#TRUE#,#TRUE#\r\n";
    return b;
}

} // namespace

TEST(SettingsFiles, FirstStartWithoutFilesWritesThreeLineProjectList)
{
    SettingsFiles files(SettingsForm::Short);
    SuiteSettings s;
    files.loadSettings(s);
    EXPECT_EQ(s.header.HeaderTemplateIndex, 0);
    EXPECT_EQ(s.header.HeaderLine1.str(), common::predefinedHeaderLine1());
    EXPECT_EQ(s.header.HeaderLine2.str(), common::predefinedHeaderLine2());
    EXPECT_TRUE(s.header.PrintLogo.isEmpty());
    EXPECT_EQ(s.projects.ProjectCount, 1);

    ASSERT_TRUE(files.writeProjectList(s.project, s.projects));
    EXPECT_EQ(readSettingsFile(common::kProjectListFile), QByteArray(",1\r\n\r\n\"\"\r\n"));
}

TEST(SettingsFiles, ProjectListRoundTripAndCountZero)
{
    SettingsFiles files(SettingsForm::Short);
    SuiteSettings s;
    s.project.ProjectName = Cell("Halle Süd");
    s.projects.reset(1);
    s.projects.ProjectNames(1) = Cell("Halle Süd");
    s.projects.ProjectPaths(1) = QStringLiteral("/daten/halle/");
    s.projects.append(Cell("Brücke"), QStringLiteral("/daten/brücke/"));
    ASSERT_TRUE(files.writeProjectList(s.project, s.projects));
    EXPECT_EQ(readSettingsFile(common::kProjectListFile),
        cp1252(QStringLiteral("\"Halle Süd\",2\r\n\"Halle Süd\"\r\n\"Brücke\"\r\n\"/daten/halle/\"\r\n\"/daten/brücke/\"\r\n")));

    SuiteSettings back;
    files.readProjectList(back.project, back.projects);
    EXPECT_EQ(back.project.ProjectName.str(), QStringLiteral("Halle Süd"));
    ASSERT_EQ(back.projects.ProjectCount, 2);
    EXPECT_EQ(back.projects.name(2), QStringLiteral("Brücke"));
    EXPECT_EQ(back.projects.path(2), QStringLiteral("/daten/brücke/"));

    // A count of 0 is one project: the next line its name, the one after its folder.
    writeSettingsFile(common::kProjectListFile, "\"P\",0\r\n\"Alt\"\r\n\"/alt/\"\r\n");
    SuiteSettings zero;
    files.readProjectList(zero.project, zero.projects);
    ASSERT_EQ(zero.projects.ProjectCount, 1);
    EXPECT_EQ(zero.projects.name(1), QStringLiteral("Alt"));
    EXPECT_EQ(zero.projects.path(1), QStringLiteral("/alt/"));
}

TEST(SettingsFiles, FactorySettingsBytesInBothForms)
{
    const SuiteSettings s = factorySettings();
    SettingsFiles shortFiles(SettingsForm::Short);
    ASSERT_TRUE(shortFiles.writeHeaderSettings(s.header));
    EXPECT_EQ(readSettingsFile(common::kHeaderSettingsFile), factoryBytes(false));

    SettingsFiles longFiles(SettingsForm::Long);
    ASSERT_TRUE(longFiles.writeHeaderSettings(s.header));
    EXPECT_EQ(readSettingsFile(common::kHeaderSettingsFile), factoryBytes(true));
}

TEST(SettingsFiles, HeaderSettingsRoundTripKeepsReservedValuesAndKinds)
{
    SuiteSettings s = factorySettings();
    s.header.HeaderTemplateIndex = 3;
    s.header.HeaderLine1 = Cell("Ing.-Büro Meier");
    s.header.HeaderLine2 = Cell("Statik, Tragwerksplanung");
    s.header.SettingsReserved1 = Cell(7);
    s.header.SettingsReserved2 = Cell("frei");
    s.header.HeaderLine1Bold = Cell(true);
    s.header.PrintSheetInsteadOfPage = true;
    s.header.PageSubNumberStart = 4;
    SettingsFiles files(SettingsForm::Long);
    ASSERT_TRUE(files.writeHeaderSettings(s.header));

    SuiteSettings back;
    files.loadSettings(back);
    const QByteArray again = files.headerSettingsBytes(back.header);
    EXPECT_EQ(again, readSettingsFile(common::kHeaderSettingsFile));
    EXPECT_EQ(back.header.HeaderTemplateIndex, 3);
    EXPECT_EQ(back.header.HeaderLine1.str(), QStringLiteral("Ing.-Büro Meier"));
    EXPECT_TRUE(common::isTrue(back.header.HeaderLine1Bold));
    EXPECT_TRUE(back.header.PrintSheetInsteadOfPage);
    EXPECT_EQ(back.header.PageSubNumberStart, 4);
}

// Underlining header line 2, printing the program line and the sheet mark
// are the file's truth values: any number other than 0 (1, -1, 5, 2.5)
// reads as True, an empty item or 0 as False, and each is written back as
// #TRUE# or #FALSE#. The switch kept as a value beside them (line 1's
// underline) is written back as it stood.
TEST(SettingsFiles, TheTruthValuesReadAndWriteAsTruthValues)
{
    const struct {
        const char* item;
        const char* written;
    } cases[] = {{"1", "#TRUE#"},  {"-1", "#TRUE#"},  {"5", "#TRUE#"},  {"-7", "#TRUE#"},
                 {"2.5", "#TRUE#"}, {"#TRUE#", "#TRUE#"}, {"", "#FALSE#"}, {"0", "#FALSE#"},
                 {"#FALSE#", "#FALSE#"}};
    for (const SettingsForm form : {SettingsForm::Short, SettingsForm::Long}) {
        const auto longTail = [&](const QByteArray& flag) {
            return form == SettingsForm::Long ? "," + flag + ",0" : QByteArray();
        };
        const auto file = [&](const QByteArray& flag) {
            return "1,\"a\",\"b\"\r\n\"/p/\",\"Arial\",\"Arial\",1," + flag + "\r\n,,,,,,,\r\n,,," + flag + longTail(flag)
                + "\r\n";
        };
        for (const auto& k : cases) {
            SCOPED_TRACE(std::string(k.item) + (form == SettingsForm::Long ? " long" : " short"));
            common::PageHeaderSettings h;
            ASSERT_TRUE(common::readHeaderSettingsBytes(file(k.item), form, h));
            EXPECT_EQ(SettingsFiles(form).headerSettingsBytes(h), file(k.written));
        }
    }
}

// The switches kept as values (line 1's underline, the bold and italic
// flags, logo, footer and the three print defaults) take whatever the file
// holds, as it stands: a number other than 0, -1 and 1, a point number or a
// text. None of them is the Boolean true, so the dialog shows each one
// unchecked, and the next save writes each back as it was read.
TEST(SettingsFiles, ValueCellSwitchesTakeAnyItemAsItStands)
{
    for (const SettingsForm form : {SettingsForm::Short, SettingsForm::Long}) {
        for (const char* item : {"5", "-7", "2.5", "\"ja\""}) {
            SCOPED_TRACE(std::string(item) + (form == SettingsForm::Long ? " long" : " short"));
            const QByteArray x(item);
            const QByteArray file = "1,\"a\",\"b\"\r\n\"/p/\",\"Arial\",\"Arial\"," + x + ",#FALSE#\r\n,," + x + "," + x
                + "," + x + "," + x + "," + x + "," + x + "\r\n" + x + "," + x + "," + x + ",#TRUE#"
                + (form == SettingsForm::Long ? ",#FALSE#,0" : "") + "\r\n";
            common::PageHeaderSettings h;
            QString problem;
            ASSERT_TRUE(common::readHeaderSettingsBytes(file, form, h, &problem)) << problem.toStdString();
            for (const Cell* c : {&h.HeaderLine1Underline, &h.HeaderLine1Bold, &h.HeaderLine2Bold, &h.HeaderLine1Italic,
                                  &h.HeaderLine2Italic, &h.PrintLogo, &h.PrintFooter, &h.PrintPageNumbersByDefault,
                                  &h.PrintSystemPicturesByDefault, &h.PrintForceDiagramsByDefault}) {
                if (x.startsWith('"')) {
                    EXPECT_TRUE(c->isText());
                    EXPECT_EQ(c->str(), QStringLiteral("ja"));
                } else {
                    EXPECT_TRUE(c->isNumber());
                    EXPECT_DOUBLE_EQ(c->num(), x.toDouble());
                }
                EXPECT_FALSE(common::isTrue(*c));
            }
            EXPECT_TRUE(h.PrintProgramName);
            EXPECT_EQ(SettingsFiles(form).headerSettingsBytes(h), file);
        }
    }
}

// The sub-number box has no lower limit, so the long form takes back a
// negative start it saved, down to the 16-bit end.
TEST(SettingsFiles, ANegativeSubNumberStartReadsBack)
{
    for (const int sub : {-1, -9999, -32768}) {
        SuiteSettings s = factorySettings();
        s.header.PageSubNumberStart = std::int16_t(sub);
        SettingsFiles files(SettingsForm::Long);
        ASSERT_TRUE(files.writeHeaderSettings(s.header));
        SuiteSettings back;
        platform::test::ScriptedMessages noMessage;
        files.loadSettings(back);
        EXPECT_EQ(back.header.PageSubNumberStart, sub);
    }
}

TEST(SettingsFiles, CrossReadingShortAndLongForms)
{
    SuiteSettings s = factorySettings();
    s.header.PrintSheetInsteadOfPage = true;
    s.header.PageSubNumberStart = 9;

    // A short form read by a long-form program: the two long values stay reset.
    SettingsFiles(SettingsForm::Short).writeHeaderSettings(s.header);
    SuiteSettings longHost;
    longHost.header.PrintSheetInsteadOfPage = true;
    longHost.header.PageSubNumberStart = 5;
    SettingsFiles(SettingsForm::Long).loadSettings(longHost);
    EXPECT_FALSE(longHost.header.PrintSheetInsteadOfPage);
    EXPECT_EQ(longHost.header.PageSubNumberStart, 0);
    EXPECT_TRUE(longHost.header.PrintProgramName);
    EXPECT_TRUE(common::isTrue(longHost.header.PrintForceDiagramsByDefault));

    // A long form read by a short-form program: its next save is the short form.
    SettingsFiles(SettingsForm::Long).writeHeaderSettings(s.header);
    SettingsFiles shortFiles(SettingsForm::Short);
    SuiteSettings shortHost;
    shortFiles.loadSettings(shortHost);
    EXPECT_TRUE(shortHost.header.PrintProgramName);
    EXPECT_FALSE(shortHost.header.PrintSheetInsteadOfPage);
    shortFiles.writeHeaderSettings(shortHost.header);
    EXPECT_EQ(readSettingsFile(common::kHeaderSettingsFile), factoryBytes(false));
}

// A damaged file (here one that ends inside line 2, or after a whole
// line) is named once at the start with its line and reason; every value
// keeps what it held and the file stays as it is.
TEST(SettingsFiles, ADamagedHeaderFileIsNamedOnceAndChangesNothing)
{
    struct Case {
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"2,\"a\",\"b\"\r\n\"/p/\",\"Arial\"", QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 2.")},
        {"2,\"a\",\"b\"\r\n", QStringLiteral("Die Datei endet nach Zeile 1, es fehlen weitere Werte.")},
        {factoryBytes(false).replace("#TRUE#,#TRUE#,#TRUE#,#TRUE#", "#TRUE#,#TRUE#,#TRUE#,\"ja\""),
         QStringLiteral("Zeile 4: „ja“ ist kein Wahrheitswert.")},
        {factoryBytes(false).replace("0,\"", "32768,\""),
         QStringLiteral("Zeile 1: der Wert „32768“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767.")},
    };
    for (const Case& c : cases) {
        writeSettingsFile(common::kHeaderSettingsFile, c.bytes);
        SuiteSettings s;
        s.header.HeaderLine1FontName = common::Cell(QStringLiteral("Times New Roman"));
        s.header.HeaderLine2FontName = QStringLiteral("Courier New");
        s.header.PrintProgramName = true;
        {
            platform::test::ScriptedMessages messages;
            messages.expect(QStringLiteral("Bset.dat wurde nicht gelesen; es gelten die Standardwerte des Programms"));
            SettingsFiles(SettingsForm::Short).loadSettings(s);
            ASSERT_EQ(messages.shown().size(), 1);
            EXPECT_TRUE(messages.shown()[0].text.endsWith(QStringLiteral("\n") + c.reason))
                << messages.shown()[0].text.toStdString();
        }
        EXPECT_EQ(s.header.HeaderTemplateIndex, 0);
        EXPECT_EQ(s.header.HeaderLine1.str(), common::predefinedHeaderLine1());
        EXPECT_TRUE(s.header.DefaultPath.isEmpty());
        EXPECT_EQ(s.header.HeaderLine1FontName.str(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(s.header.HeaderLine2FontName, QStringLiteral("Courier New"));
        EXPECT_TRUE(s.header.PrintProgramName);
        EXPECT_TRUE(s.header.PrintLogo.isEmpty());
        EXPECT_EQ(readSettingsFile(common::kHeaderSettingsFile), c.bytes);
    }
}

// An item left empty reads as 0 into a 16-bit field: the template index,
// the sub-number start, the project count (then one project) and the page
// counter. The file is taken without a word.
TEST(SettingsFiles, AnEmptyWholeNumberReadsAsZero)
{
    common::PageHeaderSettings h;
    h.HeaderTemplateIndex = 3;
    ASSERT_TRUE(common::readHeaderSettingsBytes(factoryBytes(false).replace("0,\"", ",\""), SettingsForm::Short, h));
    EXPECT_EQ(h.HeaderTemplateIndex, 0);
    EXPECT_EQ(h.HeaderLine1.str(), common::predefinedHeaderLine1());

    h.PageSubNumberStart = 4;
    ASSERT_TRUE(common::readHeaderSettingsBytes(factoryBytes(true).replace("#FALSE#,0\r\n", "#FALSE#,\r\n"),
                                                SettingsForm::Long, h));
    EXPECT_EQ(h.PageSubNumberStart, 0);

    common::ProjectData project;
    common::ProjectList list;
    list.append(Cell("Alt"), QStringLiteral("/alt/"));
    ASSERT_TRUE(common::readProjectListBytes("\"P\",\r\n\"Halle\"\r\n\"/p/halle/\"\r\n", project, list));
    EXPECT_EQ(list.ProjectCount, 1);
    EXPECT_EQ(list.name(1), QStringLiteral("Halle"));
    EXPECT_EQ(list.path(1), QStringLiteral("/p/halle/"));

    writeSettingsFile(common::kPageCounterFile, "\r\n");
    platform::test::ScriptedMessages none;
    EXPECT_EQ(SettingsFiles::readLastPageNumber(), 0);
}

TEST(SettingsFiles, TemplateAtLoad)
{
    struct Case {
        int index;
        const char* line1;
        QString expected1;
    };
    const Case cases[] = {
        {0, "eigene", common::predefinedHeaderLine1()},
        {2, "eigene", QStringLiteral("eigene")},
        {5, "eigene", QString()},
    };
    for (const Case& c : cases) {
        common::PageHeaderSettings h;
        h.HeaderLine1 = Cell(c.line1);
        EXPECT_TRUE(common::applyHeaderTemplate(h, c.index, h.HeaderLine1.str(), QString()));
        EXPECT_EQ(h.HeaderLine1.str(), c.expected1) << c.index;
        EXPECT_TRUE(h.HeaderLine1.isText());
    }
    common::PageHeaderSettings h;
    h.HeaderLine1 = Cell("bleibt");
    EXPECT_FALSE(common::applyHeaderTemplate(h, 6, QString(), QString()));
    EXPECT_EQ(h.HeaderLine1.str(), QStringLiteral("bleibt"));
}

TEST(SettingsFiles, HandOverOpensNamedFileOnce)
{
    struct Case {
        const char* content;
        const char* opens; // the path opened, or none
    };
    // The project manager writes the file: a path without quotes or without
    // a line end behind it is handed over as it stands.
    const Case cases[] = {
        {"\"/daten/pos1.fr4\"\r\n", "/daten/pos1.fr4"},
        {"\"/daten/pos1.fr4\"", "/daten/pos1.fr4"},
        {"/daten/pos1.fr4\r\n", "/daten/pos1.fr4"},
        {"/daten/pos1.fr4", "/daten/pos1.fr4"},
        {"\"\"\r\n", nullptr},
        {"\"\"", nullptr},
        {nullptr, nullptr}, // no file
        {"12\r\n", "12"}, // a bare item is still a text
        // Only the first item is read; what follows it is not looked at.
        {"\"/daten/pos1.fr4\"x\r\n", "/daten/pos1.fr4"},
        {"\"/daten/pos1.fr4\" alt.fr4,\"b\"\r\n", "/daten/pos1.fr4"},
        {"\"/daten/pos1.fr4\",\"/daten/pos2.fr4\"\r\n", "/daten/pos1.fr4"},
        {"\"/daten/pos1.fr4\"x", "/daten/pos1.fr4"},
        {"/daten/pos1.fr4,x\r\n", "/daten/pos1.fr4"},
    };
    for (const Case& c : cases) {
        QFile::remove(SettingsFiles::path(common::kHandOverFile));
        if (c.content)
            writeSettingsFile(common::kHandOverFile, c.content);
        SettingsFiles files(SettingsForm::Short);
        SuiteSettings s;
        QStringList opened, dialogNames;
        int enabled = 0;
        auto run = [&] {
            s.FileHandedOver = false;
            files.openHandedOverFile(
                s, [&](const QString& p) { dialogNames << p; }, [&](const QString& p) { opened << p; }, [&] { ++enabled; });
        };
        run();
        EXPECT_EQ(s.FileHandedOver, c.opens != nullptr) << c.content;
        EXPECT_EQ(opened, c.opens ? QStringList{QString::fromLatin1(c.opens)} : QStringList()) << c.content;
        EXPECT_EQ(dialogNames, opened);
        EXPECT_EQ(enabled, 1);
        if (c.opens) {
            EXPECT_EQ(readSettingsFile(common::kHandOverFile), QByteArray("\"\"\r\n"));
            EXPECT_EQ(s.project.CurrentFileName.str(), opened.first());
            run(); // a second start opens nothing
            EXPECT_FALSE(s.FileHandedOver);
            EXPECT_EQ(opened.size(), 1);
            EXPECT_EQ(enabled, 2);
        }
    }
}

// The counter file holds one whole number: a value after it is not read,
// a fraction is rounded half to even, and a file that ends without its line
// end was cut.
TEST(SettingsFiles, PageCounterReadsItsOneNumber)
{
    const std::pair<const char*, int> cases[] = {
        {"12,3\r\n", 12}, {"12.7\r\n", 13}, {"12.5\r\n", 12}, {"13.5\r\n", 14},
        {"12\r\n7\r\n", 12}, {"-3\r\n", -3}, {"12", 0}};
    for (const auto& [bytes, expected] : cases) {
        std::int16_t n = 0;
        common::readPageCounterBytes(bytes, n);
        EXPECT_EQ(n, expected) << bytes;
    }
}

TEST(SettingsFiles, PageCounterRule)
{
    SettingsFiles files(SettingsForm::Long);
    EXPECT_EQ(SettingsFiles::readLastPageNumber(), 0);
    writeSettingsFile(common::kPageCounterFile, "kaputt\r\n");
    {
        // Named once a run: every print dialog reads the counter.
        platform::test::ScriptedMessages messages;
        messages.expect(QStringLiteral("DSeite.dat wurde nicht gelesen; die Seitenzählung beginnt mit Seite 1."));
        EXPECT_EQ(SettingsFiles::readLastPageNumber(), 0);
        EXPECT_EQ(SettingsFiles::readLastPageNumber(), 0);
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_TRUE(messages.shown()[0].text.endsWith(QStringLiteral("\nZeile 1: „kaputt“ ist keine Zahl.")));
    }

    SuiteSettings s;
    s.print.PrintPageNumbers = -1;
    s.print.FirstPageNumber = 12;
    EXPECT_TRUE(files.updatePageCounter(s, 3));
    EXPECT_EQ(readSettingsFile(common::kPageCounterFile), QByteArray("14\r\n"));
    EXPECT_EQ(SettingsFiles::readLastPageNumber(), 14);

    s.header.PageSubNumberStart = 3;
    EXPECT_FALSE(files.updatePageCounter(s, 5));
    s.header.PageSubNumberStart = 0;
    s.print.PrintPageNumbers = 0;
    EXPECT_FALSE(files.updatePageCounter(s, 5));
    EXPECT_EQ(SettingsFiles::readLastPageNumber(), 14);

    // The counter is a 16-bit value: a last page beyond it is not written,
    // without a word, and the counter of the printout before stays.
    platform::test::ScriptedMessages none;
    s.print.PrintPageNumbers = -1;
    s.print.FirstPageNumber = 32767;
    EXPECT_FALSE(files.updatePageCounter(s, 4));
    EXPECT_EQ(readSettingsFile(common::kPageCounterFile), QByteArray("14\r\n"));
    // Stepwise the sum overflows at first page + page count, before the 1
    // comes off; by value only the last page number itself must fit.
    using Sum = SettingsFiles::PageSum;
    struct Case {
        Sum sum;
        int first, pages;
        int stored; // 0: not written, the counter stays 14
    };
    const Case cases[] = {
        {Sum::Stepwise, 32765, 2, 32766}, {Sum::Stepwise, 32765, 3, 0},     {Sum::Stepwise, 32767, 1, 0},
        {Sum::Stepwise, -32768, 1, -32768}, {Sum::ByValue, 32765, 3, 32767}, {Sum::ByValue, 32767, 1, 32767},
        {Sum::ByValue, 32766, 2, 32767},    {Sum::ByValue, 32766, 3, 0},     {Sum::ByValue, 32767, 2, 0},
        {Sum::ByValue, -32768, 1, -32768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sum == Sum::ByValue ? "by value" : "stepwise") + " from " + std::to_string(c.first)
                     + " over " + std::to_string(c.pages));
        writeSettingsFile(common::kPageCounterFile, "14\r\n");
        s.print.FirstPageNumber = std::int16_t(c.first);
        std::int16_t last = 0;
        EXPECT_EQ(SettingsFiles::lastPageNumber(s.print.FirstPageNumber, c.pages, last, c.sum), c.stored != 0);
        EXPECT_EQ(files.updatePageCounter(s, c.pages, c.sum), c.stored != 0);
        EXPECT_EQ(SettingsFiles::readLastPageNumber(), c.stored != 0 ? c.stored : 14);
    }
}

TEST(SettingsFiles, PageMarks)
{
    struct Case {
        int first, sub;
        const char* index;
        bool sheet;
        int page;
        const char* mark;
    };
    const Case cases[] = {
        {12, 3, "a", false, 3, "Seite 12.5a"},
        {12, 3, "a", true, 3, "Blatt 12.5a"},
        {12, 0, "", false, 3, "Seite 14"},
        {1, 0, "b", true, 1, "Blatt 1b"},
    };
    for (const Case& c : cases) {
        SuiteSettings s;
        s.print.FirstPageNumber = std::int16_t(c.first);
        s.header.PageSubNumberStart = std::int16_t(c.sub);
        s.print.PageNumberIndex = QString::fromLatin1(c.index);
        s.header.PrintSheetInsteadOfPage = c.sheet;
        EXPECT_EQ(common::pageMark(s, c.page), QString::fromLatin1(c.mark));
    }
}

TEST(SettingsFiles, WriteFailureIsReportedAtEverySave)
{
    // A folder in the way makes the settings file unwritable, also for root.
    ASSERT_TRUE(QDir(platform::test::testProgramFolder()).mkdir(common::kHeaderSettingsFile));
    ASSERT_TRUE(QDir(platform::test::testProgramFolder()).mkdir(common::kProjectListFile));
    SettingsFiles files(SettingsForm::Short);
    SuiteSettings s;
    platform::test::ScriptedMessages messages;
    messages.expect(QStringLiteral("Bset.dat")).expect(QStringLiteral("Bset.dat"));
    messages.expect(QStringLiteral("Bdat.dat")).expect(QStringLiteral("Bdat.dat"));
    EXPECT_FALSE(files.writeHeaderSettings(s.header));
    EXPECT_FALSE(files.writeHeaderSettings(s.header));
    EXPECT_FALSE(files.writeProjectList(s.project, s.projects));
    EXPECT_FALSE(files.writeProjectList(s.project, s.projects));
    ASSERT_EQ(messages.shown().size(), 4);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Achtung"));
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("nicht gespeichert")));
}

TEST(SettingsFiles, QuitQuestion)
{
    EXPECT_TRUE(common::confirmProgramEnd(true));
    EXPECT_TRUE(common::confirmProgramEnd(false, false));
    platform::test::ScriptedMessages messages;
    messages.expectExactly(QStringLiteral("Wollen Sie das Programm wirklich beenden ?"), QStringLiteral("Achtung"), platform::vbNo)
        .expectExactly(QStringLiteral("Wollen Sie das Programm wirklich beenden ?"), QStringLiteral("Achtung"), platform::vbYes);
    EXPECT_FALSE(common::confirmProgramEnd(false));
    EXPECT_TRUE(common::confirmProgramEnd(false));
    EXPECT_EQ(messages.shown()[0].style, platform::vbYesNo | platform::vbQuestion);
}

namespace {

// Each writer of a settings file, run once on a sound and once on a full disk.
struct SettingsWriter {
    const char* label;
    QString file;
    std::function<bool(SettingsFiles&, SuiteSettings&)> write;
};

class SettingsOnAFullDisk : public ::testing::TestWithParam<SettingsWriter> {};

} // namespace

TEST_P(SettingsOnAFullDisk, KeepsTheOldFileAndSaysSo)
{
    const SettingsWriter& w = GetParam();
    SettingsFiles files(SettingsForm::Long);
    SuiteSettings s = factorySettings();
    s.print.PrintPageNumbers = -1;
    s.print.FirstPageNumber = 7;
    ASSERT_TRUE(w.write(files, s));
    const QByteArray old = readSettingsFile(w.file);
    ASSERT_NE(old, QByteArray("<missing>"));

    // Changed settings, written while the disk takes only a few bytes.
    s.header.HeaderLine1 = Cell(QStringLiteral("Ingenieurbüro Neu"));
    s.project.ProjectName = Cell(QStringLiteral("Neubau"));
    s.print.FirstPageNumber = 20;
    platform::Context::instance().setDiskFault({3, false});
    platform::test::ScriptedMessages messages;
    messages.expect(w.file);
    EXPECT_FALSE(w.write(files, s));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("kein Platz mehr frei")));
    EXPECT_EQ(readSettingsFile(w.file), old);
    // The next save command that fails says so again; the page counter,
    // written page by page while a printout runs, only once.
    const bool counter = w.file == common::kPageCounterFile;
    if (!counter)
        messages.expect(w.file);
    EXPECT_FALSE(w.write(files, s));
    EXPECT_EQ(messages.shown().size(), counter ? 1u : 2u);
    EXPECT_EQ(readSettingsFile(w.file), old);
}

INSTANTIATE_TEST_SUITE_P(Writers, SettingsOnAFullDisk,
    ::testing::Values(
        SettingsWriter{"HeaderSettings", common::kHeaderSettingsFile,
            [](SettingsFiles& f, SuiteSettings& s) { return f.writeHeaderSettings(s.header); }},
        SettingsWriter{"ProjectList", common::kProjectListFile,
            [](SettingsFiles& f, SuiteSettings& s) { return f.writeProjectList(s.project, s.projects); }},
        SettingsWriter{"PageCounter", common::kPageCounterFile,
            [](SettingsFiles& f, SuiteSettings& s) { return f.updatePageCounter(s, 3); }},
        SettingsWriter{"HandOver", common::kHandOverFile,
            [](SettingsFiles& f, SuiteSettings& s) {
                return f.save(common::kHandOverFile, s.print.FirstPageNumber == 7 ? "\"/tmp/a.fr4\"\r\n" : "\"\"\r\n");
            }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ProjectList, RefusesTheEntryBeyondTheSixteenBitLimit)
{
    common::ProjectList list;
    list.reset(common::kMaxListEntries - 1);
    EXPECT_TRUE(list.append(Cell(QStringLiteral("letztes")), QStringLiteral("/p/")));
    ASSERT_EQ(list.ProjectCount, 32767);
    EXPECT_FALSE(list.append(Cell(QStringLiteral("zu viel")), QStringLiteral("/q/")));
    EXPECT_EQ(list.ProjectCount, 32767);
    EXPECT_EQ(list.name(32767), QStringLiteral("letztes"));
    EXPECT_EQ(list.path(32767), QStringLiteral("/p/"));

    // The full list is written and read back whole.
    SettingsFiles files(SettingsForm::Short);
    common::ProjectData project;
    ASSERT_TRUE(files.writeProjectList(project, list));
    common::ProjectList back;
    files.readProjectList(project, back);
    EXPECT_EQ(back.ProjectCount, 32767);
    EXPECT_EQ(back.name(32767), QStringLiteral("letztes"));
}

TEST(SettingsFiles, AFullTmpfsKeepsTheFileAndSaysSo)
{
    const QString disk = platform::test::testProgramFolder() + QStringLiteral("disk");
    SettingsFiles files(SettingsForm::Long);
    SuiteSettings s = factorySettings();
    QByteArray old;
    const int code = platform::test::runOnFullTmpfs(disk,
        [&] {
            platform::Context::instance().setProgramFolder(disk);
            if (!files.writeHeaderSettings(s.header))
                return false;
            old = readSettingsFile(common::kHeaderSettingsFile);
            return true;
        },
        [&](const QStringList& shown) {
            s.header.HeaderLine1 = Cell(QString(3000, QLatin1Char('x')));
            if (files.writeHeaderSettings(s.header))
                return 10;
            if (readSettingsFile(common::kHeaderSettingsFile) != old)
                return 11;
            return shown.size() == 1 && shown[0].contains(QStringLiteral("kein Platz mehr frei")) ? 0 : 12;
        });
    if (code == platform::test::kChildCannotRun)
        GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    EXPECT_EQ(code, 0);
}

namespace {

// Each reader of a settings file at the start, and what it leaves.
struct StartRead {
    QString file;
    QByteArray damaged;
    QString goesOnWith;
    QString reason;
    // Reads the file as the start does; true when the values stayed as
    // they were (for the damaged file and for none at all).
    std::function<bool()> readKeeps;
};

std::vector<StartRead> startReads()
{
    return {
        {common::kHeaderSettingsFile, "0,\"a\",\"b\"\r\n\"/p/\",\"Arial\",\"Arial\",#FALSE#,#FALSE#\r\n",
         QStringLiteral("es gelten die Standardwerte des Programms für Seitenkopf und Ausdruck."),
         QStringLiteral("Die Datei endet nach Zeile 2, es fehlen weitere Werte."),
         [] {
             common::PageHeaderSettings h;
             SettingsFiles(SettingsForm::Long).readHeaderSettings(h);
             return h.DefaultPath.isEmpty() && h.HeaderLine1.isEmpty();
         }},
        {common::kProjectListFile, "\"P\",2\r\n\"A\"\r\n\"B\"\r\n\"/a/\"\r\n",
         QStringLiteral("die Projektliste bleibt leer."), QStringLiteral("Die Datei endet nach Zeile 4, es fehlen weitere Werte."),
         [] {
             common::ProjectData project;
             project.ProjectName = Cell(QStringLiteral("bleibt"));
             common::ProjectList list;
             SettingsFiles(SettingsForm::Short).readProjectList(project, list);
             return project.ProjectName.str() == QStringLiteral("bleibt") && list.ProjectCount == 1 && list.name(1).isEmpty();
         }},
        {common::kPageCounterFile, "99999\r\n", QStringLiteral("die Seitenzählung beginnt mit Seite 1."),
         QStringLiteral("Zeile 1: der Wert „99999“ liegt außerhalb des zulässigen Bereichs von -32768 bis 32767."),
         [] { return SettingsFiles::readLastPageNumber() == 0; }},
        {common::kHandOverFile, "\"/daten/pos1.fr4\r\n", QStringLiteral("es wird keine Datei geöffnet."),
         QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 1."),
         [] {
             SettingsFiles files(SettingsForm::Short);
             SuiteSettings s;
             s.project.CurrentFileName = Cell(QStringLiteral("bleibt"));
             int opened = 0;
             files.openHandedOverFile(s, {}, [&](const QString&) { ++opened; }, {});
             return opened == 0 && s.project.CurrentFileName.str() == QStringLiteral("bleibt");
         }},
    };
}

} // namespace

// A missing settings file says nothing, and so does a folder or a pipe in
// its place: the file cannot be opened and reads as a missing one. A
// damaged one or a file too large in its place is named once at the start.
// Each time the program goes on with its own values and the file stays as
// it is.
TEST(SettingsFiles, ADamagedOrMissingFileAtTheStart)
{
    for (const StartRead& r : startReads()) {
        const QString path = SettingsFiles::path(r.file);
        {
            platform::test::ScriptedMessages none;
            EXPECT_TRUE(r.readKeeps()) << r.file.toStdString();
        }
        writeSettingsFile(r.file, r.damaged);
        {
            platform::test::ScriptedMessages messages;
            messages.expect(QStringLiteral("Die Datei ") + path + QStringLiteral(" wurde nicht gelesen; ") + r.goesOnWith);
            EXPECT_TRUE(r.readKeeps()) << r.file.toStdString();
            ASSERT_EQ(messages.shown().size(), 1) << r.file.toStdString();
            EXPECT_TRUE(messages.shown()[0].text.endsWith(QStringLiteral("\n") + r.reason))
                << messages.shown()[0].text.toStdString();
        }
        EXPECT_EQ(readSettingsFile(r.file), r.damaged);
        QFile::remove(path);
        for (const common::testing::NotAFile& n : common::testing::notAFileCases()) {
            const bool tooLarge = QString::fromUtf8(n.what) == QStringLiteral("a file too large");
            // The page counter names its file once a run.
            if (tooLarge && r.file == common::kPageCounterFile)
                continue;
            ASSERT_TRUE(n.place(path)) << n.what;
            platform::test::ScriptedMessages messages;
            if (tooLarge)
                messages.expect(QString::fromUtf8(n.reason));
            EXPECT_TRUE(r.readKeeps()) << r.file.toStdString() << ", " << n.what;
            EXPECT_EQ(messages.shown().size(), tooLarge ? 1 : 0) << r.file.toStdString() << ", " << n.what;
            common::testing::removeNotAFile(path);
        }
    }
}

// A file of the other form of line 4 is read by a program of either form;
// the hand-off file holds one path on its one line (a bare number is a
// path too), a file that holds nothing hands nothing over.
TEST(SettingsFiles, TheReadersTakeWhatTheirFilesHold)
{
    SuiteSettings s = factorySettings();
    s.header.PageSubNumberStart = 4;
    const QByteArray longForm = SettingsFiles(SettingsForm::Long).headerSettingsBytes(s.header);
    common::PageHeaderSettings h;
    h.PageSubNumberStart = 2;
    ASSERT_TRUE(common::readHeaderSettingsBytes(longForm, SettingsForm::Short, h));
    EXPECT_EQ(h.PageSubNumberStart, 2);
    EXPECT_TRUE(h.PrintProgramName);

    QString named = QStringLiteral("vorher");
    QString problem;
    // Only the first item counts; what follows it is not read.
    for (const QByteArray& more : {QByteArray("\"/a.fr4\"\r\n\"/b.fr4\"\r\n"), QByteArray("\"/a.fr4\",\"x\"\r\n")}) {
        named = QStringLiteral("vorher");
        EXPECT_TRUE(common::readHandOverBytes(more, named, &problem)) << problem.toStdString();
        EXPECT_EQ(named, QStringLiteral("/a.fr4"));
    }
    named = QStringLiteral("vorher");
    EXPECT_FALSE(common::readHandOverBytes("\"/a.fr4\r\n", named, &problem));
    EXPECT_EQ(named, QStringLiteral("vorher"));
    EXPECT_TRUE(common::readHandOverBytes("12\r\n", named));
    EXPECT_EQ(named, QStringLiteral("12"));
    for (const QByteArray& nothing : {QByteArray(), QByteArray("\r\n"), QByteArray(" \t")}) {
        named = QStringLiteral("vorher");
        EXPECT_TRUE(common::readHandOverBytes(nothing, named));
        EXPECT_TRUE(named.isEmpty());
    }

    common::ProjectData project;
    common::ProjectList list;
    EXPECT_FALSE(common::readProjectListBytes("\"P\",-1\r\n\"A\"\r\n\"/a/\"\r\n", project, list, &problem));
    EXPECT_EQ(problem, QStringLiteral("Zeile 1: der Wert „-1“ liegt außerhalb des zulässigen Bereichs von 0 bis 32767."));
    EXPECT_FALSE(common::readProjectListBytes("\"P\",30000\r\n\"A\"\r\n\"/a/\"\r\n", project, list, &problem));
    EXPECT_EQ(problem, QStringLiteral("Zeile 1: „30000“ – Die Datei hält weniger Zeilen, als diese Anzahl ankündigt."));
}

namespace {

using common::testing::DamagedCopy;
using common::testing::ReadResult;

// Every kind of damage of damaged_copies.h: each copy is refused, or its
// value is kept where it stood. A number other than 0 in place of a truth
// value reads as True and is written back as #TRUE#; a switch kept as a
// value takes it as it stands and writes it back so.
void expectEveryDamageRefused(const QByteArray& good, const std::function<ReadResult(const QByteArray&)>& read)
{
    using namespace common::testing;
    const std::vector<KnownDamage> none;
    ASSERT_TRUE(read(good).taken);
    ASSERT_EQ(read(good).saved, good);
    expectNoDamageTakenSilently(withEachNumberReplaced(good, outOfRangeValues()), read, none);
    expectNoDamageTakenSilently(withEachNumberReplaced(good, notANumberValues()), read, none);
    expectNoDamageTakenSilently(cutCopies(good), read, none);
    expectEachRefused(cutInsideFields(good), read);
    expectNoDamageTakenSilently(withStructureDamaged(good), read, none);
    expectNoDamageTakenSilently(withCountDigitChanged(good), read, none);
    expectNoDamageTakenSilently(withLineAdded(good, "0"), read, none);
    expectNoDamageTakenSilently(withLineAdded(good, "32767"), read, none);
    expectNoDamageTakenSilently(withEachByteReplaced(good), read, none);
    expectNoDamageTakenSilently(withEachNumberZeroOrEmpty(good), read, none);
    for (const DamagedCopy& c : withEachCheckBoxReplaced(good)) {
        const ReadResult r = read(c.bytes);
        if (r.taken && r.saved != c.bytes) {
            // Only the replaced field may differ, written back as True.
            const QList<QByteArray> in = c.bytes.split('\n'), out = r.saved.split('\n');
            ASSERT_EQ(in.size(), out.size()) << c.what.toStdString();
            for (int i = 0; i < in.size(); ++i) {
                if (i + 1 != c.at) {
                    EXPECT_EQ(out[i], in[i]) << c.what.toStdString();
                    continue;
                }
                const QList<QByteArray> a = in[i].split(','), b = out[i].split(',');
                ASSERT_EQ(a.size(), b.size()) << c.what.toStdString();
                int changed = 0;
                for (int f = 0; f < a.size(); ++f) {
                    if (a[f] == b[f])
                        continue;
                    ++changed;
                    EXPECT_EQ(b[f].chopped(b[f].endsWith('\r') ? 1 : 0), "#TRUE#") << c.what.toStdString();
                }
                EXPECT_EQ(changed, 1) << c.what.toStdString();
            }
        }
    }
    // A file of one line whose CR is turned into a digit is a whole file
    // with an LF line end: when taken, it is read as it stands and saves in
    // CR LF.
    std::vector<DamagedCopy> rest;
    for (DamagedCopy& c : withLineEndsFieldsAndTextsDamaged(good)) {
        // A 16-bit number takes "2.4" as 2: the file saves as it was.
        if (c.kind == QLatin1String("fraction in a whole number")) {
            const ReadResult r = read(c.bytes);
            if (r.taken && r.saved != good)
                rest.push_back(std::move(c));
            continue;
        }
        if (!c.bytes.contains('\r') && c.bytes.count('\n') == 1 && c.bytes.endsWith('\n')) {
            const ReadResult r = read(c.bytes);
            if (r.taken) {
                EXPECT_EQ(r.saved, QByteArray(c.bytes).replace("\n", "\r\n")) << c.what.toStdString();
            }
            continue;
        }
        rest.push_back(std::move(c));
    }
    expectNoDamageTakenSilently(rest, read, none);
}

} // namespace

// The 16-bit numbers of the settings files take a fraction rounded half to
// even (2.5 is 2, 3.5 is 4, -0.5 is 0) and save the whole number; the
// project count reads as many projects as it rounds to.
TEST(SettingsFiles, SixteenBitNumbersTakeAFractionRoundedHalfToEven)
{
    SuiteSettings s = factorySettings();
    s.header.HeaderTemplateIndex = 3;
    s.header.PageSubNumberStart = 4;
    const SettingsFiles files(SettingsForm::Long);
    const QList<QByteArray> header = files.headerSettingsBytes(s.header).split('\n');
    const auto withField = [](QList<QByteArray> lines, int line, int field, const QByteArray& text) {
        QList<QByteArray> parts = lines[line].split(',');
        parts[field] = text + (parts[field].endsWith('\r') ? "\r" : "");
        lines[line] = parts.join(',');
        return lines.join('\n');
    };
    const struct {
        int line, field; // from 0
        const char* text;
        int taken;
        std::int16_t common::PageHeaderSettings::*value;
    } cases[] = {
        {0, 0, "2.5", 2, &common::PageHeaderSettings::HeaderTemplateIndex},
        {0, 0, "3.5", 4, &common::PageHeaderSettings::HeaderTemplateIndex},
        {0, 0, "-0.5", 0, &common::PageHeaderSettings::HeaderTemplateIndex},
        {3, 5, "4.5", 4, &common::PageHeaderSettings::PageSubNumberStart},
        {3, 5, "5.5", 6, &common::PageHeaderSettings::PageSubNumberStart},
        {3, 5, "32767.5", 0x7fff + 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        common::PageHeaderSettings h;
        const bool taken
            = common::readHeaderSettingsBytes(withField(header, c.line, c.field, c.text), SettingsForm::Long, h);
        if (!c.value) {
            EXPECT_FALSE(taken);
            continue;
        }
        ASSERT_TRUE(taken);
        EXPECT_EQ(h.*c.value, c.taken);
        EXPECT_EQ(files.headerSettingsBytes(h), withField(header, c.line, c.field, QByteArray::number(c.taken)));
    }

    s.projects.append(Cell(QStringLiteral("Halle")), QStringLiteral("/p/halle/"));
    s.projects.append(Cell(QStringLiteral("Brücke")), QStringLiteral("/p/b/"));
    s.projects.append(Cell(QStringLiteral("Steg")), QStringLiteral("/p/s/"));
    const QByteArray list = SettingsFiles::projectListBytes(s.project, s.projects);
    ASSERT_EQ(s.projects.ProjectCount, 4);
    for (const QByteArray& text : {QByteArray("4.4"), QByteArray("3.5"), QByteArray("4.5")}) {
        SCOPED_TRACE(text.toStdString());
        common::ProjectData project;
        common::ProjectList read;
        ASSERT_TRUE(common::readProjectListBytes(withField(list.split('\n'), 0, 1, text), project, read));
        EXPECT_EQ(read.ProjectCount, 4);
        EXPECT_EQ(SettingsFiles::projectListBytes(project, read), list);
    }
}

TEST(SettingsFiles, NoDamagedCopyIsTakenWithoutAWord)
{
    SuiteSettings s = factorySettings();
    s.header.HeaderTemplateIndex = 3;
    s.header.HeaderLine1 = Cell(QStringLiteral("Ingenieurbüro Nord"));
    s.header.SettingsReserved1 = Cell(7);
    s.header.SettingsReserved2 = Cell(QStringLiteral("frei"));
    s.header.HeaderLine1Underline = Cell(true);
    s.header.PrintLogo = Cell();
    s.header.PageSubNumberStart = 4;
    for (SettingsForm form : {SettingsForm::Short, SettingsForm::Long}) {
        const SettingsFiles files(form);
        expectEveryDamageRefused(files.headerSettingsBytes(s.header), [&](const QByteArray& bytes) {
            common::PageHeaderSettings h;
            const bool taken = common::readHeaderSettingsBytes(bytes, form, h);
            return ReadResult{taken, false, files.headerSettingsBytes(h)};
        });
    }

    s.projects.append(Cell(QStringLiteral("Halle")), QStringLiteral("/p/halle/"));
    s.projects.append(Cell(QStringLiteral("Brücke")), QStringLiteral("/p/b/"));
    s.project.ProjectName = Cell(QStringLiteral("Halle"));
    expectEveryDamageRefused(SettingsFiles::projectListBytes(s.project, s.projects), [](const QByteArray& bytes) {
        common::ProjectData project;
        common::ProjectList list;
        const bool taken = common::readProjectListBytes(bytes, project, list);
        return ReadResult{taken, false, SettingsFiles::projectListBytes(project, list)};
    });

    // The page counter's one number is read, a fraction rounded, and what
    // follows it is not read; a cut file is refused.
    {
        const QByteArray counter = "14\r\n";
        const auto readCounter = [](const QByteArray& bytes) {
            std::int16_t n = 0;
            const bool taken = common::readPageCounterBytes(bytes, n);
            common::TextWriter w;
            w.record({common::Field::int16(n)});
            return ReadResult{taken, false, w.bytes()};
        };
        using namespace common::testing;
        expectEachRefused(cutInsideFields(counter), readCounter);
        expectNoDamagedCopyTakenWithoutAWord(counter, readCounter, {{"fraction in a whole number", 0}});
    }

    // Only the hand-off's first item is read: what stands behind it, or a
    // number in its place, is a valid file that hands that item over (the
    // open then names a file that is not there). A text cut is refused; one
    // whose CR is turned into a digit is refused or hands over the path.
    const QByteArray handOff = "\"/home/anna/Statik/1-Binder.fr4\"\r\n";
    const auto readHandOff = [](const QByteArray& bytes) {
        QString named;
        const bool taken = common::readHandOverBytes(bytes, named) && named != QStringLiteral("/home/anna/Statik/1-Binder.fr4");
        return ReadResult{taken, false, {}};
    };
    using namespace common::testing;
    expectEachRefused(cutInsideFields(handOff), readHandOff);
    expectNoDamageTakenSilently(withLineEndsDamaged(handOff), readHandOff);
}
