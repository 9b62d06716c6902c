#include "common/ui/result_view_window.h"

#include "test_host.h"

#include "platform/testing/test_environment.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/rich_text.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>

#include <gtest/gtest.h>

using common::test::settle;

namespace {

QImage picture()
{
    QImage img(8, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    return img;
}

} // namespace

// The window serves every program's report: its own texts, a picture that
// goes straight into the report, and a fresh report on every build.
TEST(ResultViewWindow, ReportPictureAndRebuild)
{
    int writes = 0;
    common::ResultViewWindow v(
        [&writes](platform::RichTextBox& box) {
            ++writes;
            box.setSelText(QStringLiteral("Eingabedaten und Ergebnisse :\n"));
        },
        picture, 15270, 11145);
    v.load();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("  Ergebnis - Einsicht"));
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(v.Rbox1->Locked());
    EXPECT_EQ(v.Rbox1->SelStart(), 0);

    QGuiApplication::clipboard()->setText(QStringLiteral("meins"));
    v.Command1->click();
    EXPECT_FALSE(v.Rbox1->Locked());
    EXPECT_EQ(v.Rbox1->Text(), QString(QChar(0xFFFC)) + QStringLiteral("Eingabedaten und Ergebnisse :\n"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("meins"));

    v.BuildResultView();
    EXPECT_EQ(v.Rbox1->Text(), QStringLiteral("Eingabedaten und Ergebnisse :\n"));
    EXPECT_TRUE(v.Rbox1->Locked());

    // The buttons stand in the bottom row, the last one at the right edge.
    const QRect end = v.ComEnde->geometry();
    EXPECT_LE(end.right(), v.width());
    EXPECT_LE(end.bottom(), v.height());
    EXPECT_GT(end.top(), v.Rbox1->geometry().bottom());
    v.unload();
    settle();
}

// Without a picture the insert only unlocks the box.
TEST(ResultViewWindow, NoPictureInsertsNothing)
{
    common::ResultViewWindow v([](platform::RichTextBox& box) { box.setSelText(QStringLiteral("x")); }, {});
    v.load();
    v.Command1->click();
    EXPECT_EQ(v.Rbox1->Text(), QStringLiteral("x"));
    EXPECT_FALSE(v.Rbox1->Locked());
    v.unload();
    settle();
}

// The RTF save dialog opens in the project folder of the main window that
// opened the view, in every program.
TEST(ResultViewWindow, SaveDialogOpensInTheProjectFolder)
{
    struct HostWindow : QWidget, common::SuiteHost {
        QWidget* mainWindow() override { return this; }
        common::SuiteSettings& suite() override { return settings; }
        common::SuiteSettings settings;
    } main;
    const QString folder = platform::test::testProgramFolder() + QStringLiteral("projekt/");
    ASSERT_TRUE(QDir().mkpath(folder));
    main.settings.project.ProjectPath = folder;
    main.show();
    platform::ScriptedDialogs dialogs([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
    dialogs.answerFile(folder + QStringLiteral("Bericht.rtf"));
    auto* v = new common::ResultViewWindow([](platform::RichTextBox& box) { box.setSelText(QStringLiteral("x")); }, {});
    v->setDeleteOnUnload(true);
    v->showModeless(&main);
    EXPECT_TRUE(v->ComSave_Click());
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    EXPECT_EQ(dialogs.fileRequests()[0].initDir, folder);
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("Bericht.rtf")));
    v->unload();
    settle();
}

// The first save proposes no name; every later save of the same window
// proposes the one chosen last, as written and in its folder, also after a
// cancel. A new window starts without one.
TEST(ResultViewWindow, LaterSaveProposesTheNameChosenLast)
{
    const QString first = platform::test::testProgramFolder() + QStringLiteral("erster/");
    const QString second = platform::test::testProgramFolder() + QStringLiteral("zweiter/");
    ASSERT_TRUE(QDir().mkpath(first));
    ASSERT_TRUE(QDir().mkpath(second));
    platform::ScriptedDialogs dialogs([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
    auto write = [](platform::RichTextBox& box) { box.setSelText(QStringLiteral("x")); };
    {
        common::ResultViewWindow v(write, {});
        v.load();
        dialogs.answerFile(first + QStringLiteral("Bericht"));
        EXPECT_TRUE(v.ComSave_Click());
        dialogs.cancelFile();
        EXPECT_FALSE(v.ComSave_Click());
        dialogs.answerFile(second + QStringLiteral("Stütze.rtf"));
        EXPECT_TRUE(v.ComSave_Click());
        dialogs.cancelFile();
        EXPECT_FALSE(v.ComSave_Click());
        const auto& r = dialogs.fileRequests();
        ASSERT_EQ(r.size(), 4u);
        EXPECT_EQ(r[0].fileName, QString());
        for (std::size_t i : {1u, 2u}) {
            EXPECT_EQ(r[i].fileName, first + QStringLiteral("Bericht.rtf")) << i;
            EXPECT_EQ(QDir(r[i].initDir), QDir(first)) << i;
        }
        EXPECT_EQ(r[3].fileName, second + QStringLiteral("Stütze.rtf"));
        EXPECT_EQ(QDir(r[3].initDir), QDir(second));
        EXPECT_EQ(r[3].flags & platform::cdlOFNOverwritePrompt, platform::cdlOFNOverwritePrompt);
        v.unload();
    }
    common::ResultViewWindow fresh(write, {});
    fresh.load();
    dialogs.cancelFile();
    EXPECT_FALSE(fresh.ComSave_Click());
    ASSERT_EQ(dialogs.fileRequests().size(), 5u);
    EXPECT_EQ(dialogs.fileRequests()[4].fileName, QString());
    fresh.unload();
    settle();
}
