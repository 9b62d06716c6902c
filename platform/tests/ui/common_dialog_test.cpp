#include "platform/ui/common_dialog.h"
#include "platform/ui/print_setup.h"

#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/testing/wait_until.h"

#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileSystemModel>
#include <QLocale>

#include <memory>

#include <gtest/gtest.h>

using namespace platform;

namespace {

auto failTest = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };

const QString kDataFilter = QStringLiteral("Dateien von Rahmen 4.0 (*.fr4)|*.fr4|alle Dateien (*.*)|*.*");

} // namespace

TEST(CommonDialogFilter, ParsesPairsOfTextAndPatterns)
{
    const auto f = parseFileFilter(QStringLiteral("Bilder|*.bmp;*.JPG; *.gif|alle Dateien (*.*)|*.*|ohne Muster"));
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].description, QStringLiteral("Bilder"));
    EXPECT_EQ(f[0].patterns, (QStringList{"*.bmp", "*.JPG", "*.gif"}));
    EXPECT_EQ(f[1].patterns, QStringList{"*.*"});
    EXPECT_TRUE(parseFileFilter(QString()).empty());
}

TEST(CommonDialogFilter, MatchesWithoutRegardToCaseAndStarDotStarIsEveryFile)
{
    const auto f = parseFileFilter(QStringLiteral("Rich-Text-Format (*.RTF)|*.RTF|alle|*.*"));
    ASSERT_EQ(f.size(), 2u);
    struct Case {
        const char* name;
        bool rtf;
    } cases[] = {{"bericht.rtf", true}, {"BERICHT.RTF", true}, {"Bericht.Rtf", true}, {"bericht.rtf.bak", false},
        {"rtf", false}, {"bericht.txt", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(fileFilterMatches(f[0], QString::fromLatin1(c.name)), c.rtf) << c.name;
        EXPECT_TRUE(fileFilterMatches(f[1], QString::fromLatin1(c.name))) << c.name;
    }
    EXPECT_TRUE(fileFilterMatches(f[1], QStringLiteral("Makefile"))); // no dot at all
    EXPECT_EQ(qtNameFilter(f[0]), QStringLiteral("Rich-Text-Format (*.RTF) (*.[rR][tT][fF])"));
    EXPECT_EQ(qtNameFilter(f[1]), QStringLiteral("alle (*)"));
}

TEST(CommonDialog, OpenPassesItsSettingsAndTakesTheAnswer)
{
    ScriptedDialogs dialogs(failTest);
    dialogs.answerFile(QStringLiteral("/daten/halle.fr4"), 2);
    CommonDialog cd;
    cd.Filter = kDataFilter;
    cd.FilterIndex = 1;
    cd.InitDir = QStringLiteral("/daten/");
    cd.Flags = cdlOFNFileMustExist;
    cd.DialogTitle = QStringLiteral("Datei öffnen");
    EXPECT_EQ(cd.ShowOpen(), DialogResult::Accepted);
    EXPECT_FALSE(cd.cancelled());
    EXPECT_EQ(cd.FileName, QStringLiteral("/daten/halle.fr4"));
    EXPECT_EQ(cd.FilterIndex, 2);
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    const FileDialogRequest& r = dialogs.fileRequests()[0];
    EXPECT_EQ(r.kind, FileDialogRequest::Open);
    EXPECT_EQ(r.filter, kDataFilter);
    EXPECT_EQ(r.initDir, QStringLiteral("/daten/"));
    EXPECT_EQ(r.flags, int(cdlOFNFileMustExist));
    EXPECT_EQ(r.title, QStringLiteral("Datei öffnen"));
}

TEST(CommonDialog, CancelIsReportedAndKeepsTheFileName)
{
    ScriptedDialogs dialogs(failTest);
    dialogs.cancelFile().cancelFile();
    CommonDialog cd;
    cd.FileName = QStringLiteral("/daten/alt.fr4");
    cd.CancelError = true;
    EXPECT_EQ(cd.ShowOpen(), DialogResult::Cancelled);
    EXPECT_TRUE(cd.cancelled());
    EXPECT_EQ(cd.FileName, QStringLiteral("/daten/alt.fr4"));
    EXPECT_EQ(cd.ShowSave(), DialogResult::Cancelled);
    EXPECT_EQ(cd.FileName, QStringLiteral("/daten/alt.fr4"));
    // the dialog was offered the kept name
    EXPECT_EQ(dialogs.fileRequests()[1].fileName, QStringLiteral("/daten/alt.fr4"));
}

TEST(CommonDialog, DefaultExtensionOnlyWhenTheNameHasNone)
{
    struct Case {
        const char* answer;
        const char* defaultExt;
        const char* expected;
    } cases[] = {{"/d/halle", "fr4", "/d/halle.fr4"}, {"/d/halle.FR4", "fr4", "/d/halle.FR4"},
        {"/d/halle", ".fr4", "/d/halle.fr4"}, {"/d/halle", "", "/d/halle"}, {"/d.x/halle", "fr4", "/d.x/halle.fr4"}};
    for (const Case& c : cases) {
        ScriptedDialogs dialogs(failTest);
        dialogs.answerFile(QString::fromLatin1(c.answer));
        CommonDialog cd;
        cd.DefaultExt = QString::fromLatin1(c.defaultExt);
        ASSERT_EQ(cd.ShowSave(), DialogResult::Accepted);
        EXPECT_EQ(cd.FileName, QString::fromLatin1(c.expected)) << c.answer;
    }
}

TEST(CommonDialog, OverwritePromptAsksInGermanAndNoOffersTheDialogAgain)
{
    const QString existing = platform::test::testProgramFolder() + QStringLiteral("da.fr4");
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString fresh = platform::test::testProgramFolder() + QStringLiteral("neu.fr4");

    platform::test::ScriptedMessages messages;
    messages.expect(QStringLiteral("da.fr4 ist bereits vorhanden."), vbNo);
    ScriptedDialogs dialogs(failTest);
    dialogs.answerFile(existing).answerFile(fresh);
    CommonDialog cd;
    cd.Flags = cdlOFNOverwritePrompt | cdlOFNPathMustExist;
    EXPECT_EQ(cd.ShowSave(), DialogResult::Accepted);
    EXPECT_EQ(cd.FileName, fresh);

    // without the flag an existing file is taken as it is
    ScriptedDialogs again(failTest);
    again.answerFile(existing);
    cd.Flags = cdlOFNFileMustExist;
    EXPECT_EQ(cd.ShowSave(), DialogResult::Accepted);
    EXPECT_EQ(cd.FileName, existing);
}

// A save dialog whose file must exist refuses, in German, a name that does
// not exist and is shown again, with that name; the default extension comes
// before the test, so "da" names "da.fr4". Cancel after a refusal cancels.
TEST(CommonDialog, SaveWhoseFileMustExistTakesOnlyAnExistingFile)
{
    const QString folder = platform::test::testProgramFolder();
    QFile f(folder + QStringLiteral("da.fr4"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString fresh = folder + QStringLiteral("neu.fr4");
    const QString refusal
        = QStringLiteral("neu.fr4\nDatei nicht gefunden.\nÜberprüfen Sie, ob der richtige Dateiname angegeben wurde.");
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        platform::test::ScriptedMessages messages;
        messages.expectExactly(refusal, QStringLiteral("Speichern unter"));
        ScriptedDialogs dialogs(failTest);
        dialogs.answerFile(fresh);
        if (cancel)
            dialogs.cancelFile();
        else
            dialogs.answerFile(folder + QStringLiteral("da"));
        CommonDialog cd;
        cd.DefaultExt = QStringLiteral("fr4");
        cd.Flags = cdlOFNFileMustExist;
        EXPECT_EQ(cd.ShowSave(), cancel ? DialogResult::Cancelled : DialogResult::Accepted);
        EXPECT_EQ(cd.FileName, cancel ? QString() : folder + QStringLiteral("da.fr4"));
        ASSERT_EQ(dialogs.fileRequests().size(), 2u);
        EXPECT_EQ(dialogs.fileRequests()[1].fileName, fresh);
        EXPECT_FALSE(QFile::exists(fresh));
    }
}

TEST(CommonDialog, FontCancelKeepsThePresetValues)
{
    ScriptedDialogs dialogs(failTest);
    dialogs.cancelFont().answerFont(FontChoice{QStringLiteral("Courier New"), 10, true, false, true, false});
    CommonDialog cd;
    cd.Flags = cdlCFBoth | cdlCFEffects;
    cd.FontName = QStringLiteral("Arial");
    cd.FontItalic = true;
    EXPECT_EQ(cd.ShowFont(), DialogResult::Cancelled);
    EXPECT_EQ(cd.FontName, QStringLiteral("Arial"));
    EXPECT_TRUE(cd.FontItalic);
    EXPECT_EQ(cd.ShowFont(), DialogResult::Accepted);
    EXPECT_EQ(cd.FontName, QStringLiteral("Courier New"));
    EXPECT_TRUE(cd.FontBold);
    EXPECT_FALSE(cd.FontItalic);
    EXPECT_TRUE(cd.FontUnderline);
}

TEST(CommonDialog, PrinterSetupGoesToTheInstalledHandler)
{
    CommonDialog cd;
    cd.Flags = cdlPDPrintSetup;
    EXPECT_EQ(cd.ShowPrinter(), DialogResult::Cancelled); // no display, nothing scripted
    setPrintSetupHook([](PrintSetupChoice& c) {
        c.copies = 2;
        return true;
    });
    EXPECT_EQ(cd.ShowPrinter(), DialogResult::Accepted);
    setPrintSetupHook({});
    int calls = 0;
    setPrinterSetupHandler([&](QWidget*) { return ++calls == 1; });
    EXPECT_EQ(cd.ShowPrinter(), DialogResult::Accepted);
    EXPECT_EQ(cd.ShowPrinter(), DialogResult::Cancelled);
    EXPECT_EQ(calls, 2);
    setPrinterSetupHandler({});
}

TEST(CommonDialog, WithoutHookOrDisplayADialogIsACancelNotAHang)
{
    CommonDialog cd;
    cd.FileName = QStringLiteral("x.fr4");
    EXPECT_EQ(cd.ShowOpen(), DialogResult::Cancelled);
    EXPECT_EQ(cd.ShowFont(), DialogResult::Cancelled);
    EXPECT_EQ(cd.FileName, QStringLiteral("x.fr4"));
}

// The file dialog's size and date columns are German whatever the machine's
// locale (Qt's own model formats them in the process locale).
TEST(CommonDialog, FileColumnsShowGermanSizesAndDates)
{
    struct Row {
        const char* name;
        qint64 bytes;
        const char* size;
    };
    const Row rows[] = {{"a.fr4", 10, "10 Byte"}, {"b.fr4", 1024, "1 KB"}, {"c.fr4", 2049, "3 KB"}};
    const QString folder = test::testProgramFolder();
    const QDateTime stamp(QDate(2026, 3, 5), QTime(8, 7));
    for (const Row& r : rows) {
        QFile f(folder + QLatin1String(r.name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(r.bytes, 'x'));
        f.flush();
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    QLocale::setDefault(QLocale::c());
    QFileSystemModel files;
    const QModelIndex root = files.setRootPath(folder);
    // The model gathers names first and sizes and times later, in a thread.
    auto gathered = [&] {
        if (files.rowCount(root) < 3)
            return false;
        for (const Row& r : rows) {
            const QModelIndex i = files.index(folder + QLatin1String(r.name));
            if (!i.isValid() || files.size(i) != r.bytes || files.lastModified(i) != stamp)
                return false;
        }
        return true;
    };
    ASSERT_TRUE(platform::test::waitUntil(gathered, "the sizes and times of the files"));
    std::unique_ptr<QAbstractProxyModel> german(germanFileColumns(nullptr));
    german->setSourceModel(&files);
    for (const Row& r : rows) {
        const QModelIndex source = files.index(folder + QLatin1String(r.name));
        const QModelIndex shown = german->mapFromSource(source);
        EXPECT_EQ(shown.siblingAtColumn(1).data().toString(), QLatin1String(r.size)) << r.name;
        EXPECT_EQ(shown.siblingAtColumn(3).data().toString(), QStringLiteral("05.03.26 08:07")) << r.name;
        EXPECT_EQ(shown.siblingAtColumn(0).data().toString(), QLatin1String(r.name));
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}
