#include "common/ui/result_view_window.h"

#include "test_host.h"

#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/testing/test_files.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/rich_text.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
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

// The buttons show a pointer of their own, or the ordinary arrow where the
// window asks for it.
TEST(ResultViewWindow, PointerOverTheButtons)
{
    for (const bool arrow : {false, true}) {
        common::ResultViewWindow v({}, {});
        if (arrow)
            v.useArrowOverButtons();
        for (QPushButton* b : {v.Command1, v.ComSave, v.Command2, v.ComEnde})
            EXPECT_EQ(b->cursor().shape(), arrow ? Qt::ArrowCursor : Qt::PointingHandCursor) << b->toolTip().toStdString();
    }
}

// The buttons keep the style's face unless the window is given one.
TEST(ResultViewWindow, ButtonFace)
{
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own);
        common::ResultViewWindow v({}, {});
        const QColor styleFace = v.palette().color(QPalette::Button);
        ASSERT_NE(styleFace, QColor(0x12, 0x34, 0x56));
        if (own)
            v.useButtonFace(QColor(0x12, 0x34, 0x56));
        for (QPushButton* b : {v.Command1, v.ComSave, v.Command2, v.ComEnde})
            EXPECT_EQ(b->palette().color(QPalette::Button), own ? QColor(0x12, 0x34, 0x56) : styleFace)
                << b->toolTip().toStdString();
    }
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

// The RTF save dialog proposes no name and no folder, also in a window
// opened by a main window with a project folder and after an earlier save,
// and the report is written under the name exactly as chosen: no ".rtf" is
// added, and only the dialog asks about a file that is there.
TEST(ResultViewWindow, SaveWritesUnderTheNameAsChosen)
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
    platform::test::ScriptedMessages messages;
    auto* v = new common::ResultViewWindow([](platform::RichTextBox& box) { box.setSelText(QStringLiteral("x")); }, {});
    v->setDeleteOnUnload(true);
    v->showModeless(&main);

    dialogs.answerFile(folder + QStringLiteral("Bericht"));
    EXPECT_TRUE(v->ComSave_Click());
    EXPECT_TRUE(platform::test::readAll(folder + QStringLiteral("Bericht")).startsWith("{\\rtf"));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("Bericht.rtf")));

    // "Neu.rtf" there: a save as "Neu" writes "Neu" without a question.
    platform::test::writeAll(folder + QStringLiteral("Neu.rtf"), "alt");
    dialogs.answerFile(folder + QStringLiteral("Neu"));
    EXPECT_TRUE(v->ComSave_Click());
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("Neu")));
    EXPECT_EQ(platform::test::readAll(folder + QStringLiteral("Neu.rtf")), QByteArray("alt"));

    dialogs.answerFile(folder + QStringLiteral("Stütze.rtf"));
    EXPECT_TRUE(v->ComSave_Click());
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("Stütze.rtf")));

    // The first save proposes no name, each later one the name chosen last.
    const auto& r = dialogs.fileRequests();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].fileName, QString());
    EXPECT_EQ(r[1].fileName, folder + QStringLiteral("Bericht"));
    EXPECT_EQ(r[2].fileName, folder + QStringLiteral("Neu"));
    for (const platform::FileDialogRequest& q : r) {
        EXPECT_EQ(q.initDir, QString());
        EXPECT_EQ(q.filter, QStringLiteral("Rich-Text-Format (*.RTF)|*.RTF"));
        EXPECT_EQ(q.flags & platform::cdlOFNOverwritePrompt, platform::cdlOFNOverwritePrompt);
    }
    v->unload();
    settle();
}

// A window whose save takes an existing file only refuses a new name, which
// the dialog then asks for again, and writes nothing; an existing file is
// replaced after the question, and "Nein" to it keeps the file. The other
// windows take a new name.
TEST(ResultViewWindow, SaveTakesTheNamesTheWindowAllows)
{
    const struct {
        const char* what;
        bool existingOnly;
        bool exists;
        const char* message; // "" for none
        int answer;
        bool written;
    } cases[] = {
        {"any, new", false, false, "", 0, true},
        {"existing only, new", true, false, "Bericht.rtf\nDatei nicht gefunden.", platform::vbOK, false},
        {"existing only, existing", true, true, "Bericht.rtf ist bereits vorhanden", platform::vbYes, true},
        {"existing only, existing, Nein", true, true, "Bericht.rtf ist bereits vorhanden", platform::vbNo, false},
    };
    const QString path = platform::test::testProgramFolder() + QStringLiteral("Bericht.rtf");
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        QFile::remove(path);
        if (k.exists)
            platform::test::writeAll(path, "alt");
        common::ResultViewWindow v([](platform::RichTextBox& box) { box.setSelText(QStringLiteral("x")); }, {});
        if (k.existingOnly)
            v.saveOverAnExistingFileOnly();
        v.load();
        platform::ScriptedDialogs dialogs([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
        platform::test::ScriptedMessages messages;
        if (*k.message)
            messages.expect(QString::fromUtf8(k.message), k.answer);
        dialogs.answerFile(path);
        if (!k.written)
            dialogs.cancelFile();
        EXPECT_EQ(v.ComSave_Click(), k.written);
        EXPECT_EQ(dialogs.fileRequests()[0].flags & platform::cdlOFNFileMustExist,
                  k.existingOnly ? platform::cdlOFNFileMustExist : 0);
        if (k.written) {
            EXPECT_TRUE(platform::test::readAll(path).startsWith("{\\rtf"));
        } else if (k.exists) {
            EXPECT_EQ(platform::test::readAll(path), QByteArray("alt"));
        } else {
            EXPECT_FALSE(QFileInfo::exists(path));
        }
        v.unload();
        settle();
    }
    QFile::remove(path);
}
