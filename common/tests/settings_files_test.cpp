#include "common/core/settings_files.h"
#include "common/tests/settings_file_support.h"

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

TEST(SettingsFiles, ShortFileKeepsWhatItDoesNotHold)
{
    // The file ends inside line 2: what follows keeps its value, and so
    // does the last field, which has lost its line end and may be cut.
    writeSettingsFile(common::kHeaderSettingsFile, "2,\"a\",\"b\"\r\n\"/p/\",\"Arial\"");
    SuiteSettings s;
    s.header.HeaderLine1FontName = common::Cell(QStringLiteral("Times New Roman"));
    s.header.HeaderLine2FontName = QStringLiteral("Courier New");
    s.header.PrintProgramName = true;
    SettingsFiles(SettingsForm::Short).loadSettings(s);
    EXPECT_EQ(s.header.HeaderTemplateIndex, 2);
    EXPECT_EQ(s.header.HeaderLine1.str(), QStringLiteral("a"));
    EXPECT_EQ(s.header.DefaultPath, QStringLiteral("/p/"));
    EXPECT_EQ(s.header.HeaderLine1FontName.str(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(s.header.HeaderLine2FontName, QStringLiteral("Courier New"));
    EXPECT_TRUE(s.header.PrintProgramName);
    EXPECT_TRUE(s.header.PrintLogo.isEmpty());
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
        bool opens;
    };
    const Case cases[] = {
        {"\"/daten/pos1.fr4\"\r\n", true},
        {"\"\"\r\n", false},
        {nullptr, false}, // no file
        {"12\r\n", true}, // a bare item is still a text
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
        EXPECT_EQ(s.FileHandedOver, c.opens) << c.content;
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0);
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

TEST(SettingsFiles, PageCounterRule)
{
    SettingsFiles files(SettingsForm::Long);
    EXPECT_EQ(SettingsFiles::readLastPageNumber(), 0);
    writeSettingsFile(common::kPageCounterFile, "kaputt\r\n");
    EXPECT_EQ(SettingsFiles::readLastPageNumber(), 0);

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

    // The counter stays a 16-bit value.
    s.print.PrintPageNumbers = -1;
    s.print.FirstPageNumber = 32767;
    EXPECT_TRUE(files.updatePageCounter(s, 4));
    EXPECT_EQ(SettingsFiles::readLastPageNumber(), 32767);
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
