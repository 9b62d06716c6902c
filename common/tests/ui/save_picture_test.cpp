#include "common/ui/save_picture.h"

#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/picture_box.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using common::PictureName;
using common::SavePictureResult;

// A request for any name lets a new file be named; one for an existing file
// only refuses a new name and takes an existing one. Either asks before a
// file is replaced, and "Nein" keeps it.
TEST(SavePicture, TheDialogTakesTheNamesTheRequestAllows)
{
    const struct {
        const char* what;
        PictureName name;
        bool exists;
        const char* message; // part of the one message shown, "" for none
        int answer;
        SavePictureResult result;
        bool written;
    } cases[] = {
        {"any, new", PictureName::Any, false, "", 0, SavePictureResult::Saved, true},
        {"any, existing", PictureName::Any, true, "ist bereits vorhanden", platform::vbYes, SavePictureResult::Saved,
         true},
        {"existing only, new", PictureName::Existing, false, "Datei nicht gefunden", platform::vbOK,
         SavePictureResult::Cancelled, false},
        {"existing only, existing", PictureName::Existing, true, "ist bereits vorhanden", platform::vbYes,
         SavePictureResult::Saved, true},
        {"existing only, existing, Nein", PictureName::Existing, true, "ist bereits vorhanden", platform::vbNo,
         SavePictureResult::Cancelled, false},
    };
    const int any = platform::cdlOFNOverwritePrompt | platform::cdlOFNPathMustExist | platform::cdlOFNHideReadOnly;
    const int existing = platform::cdlOFNOverwritePrompt | platform::cdlOFNFileMustExist;
    platform::PictureBox picture;
    picture.setWidth(600);
    picture.setHeight(450);
    const QString path = platform::test::testProgramFolder() + QStringLiteral("bild.bmp");
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        QFile::remove(path);
        if (k.exists) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("alt");
        }
        platform::test::ScriptedMessages messages;
        if (*k.message)
            messages.expect(QString::fromUtf8(k.message), k.answer);
        platform::ScriptedDialogs dialogs([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
        // A refused name is asked for again: the second showing is cancelled.
        dialogs.answerFile(path);
        if (k.result == SavePictureResult::Cancelled)
            dialogs.cancelFile();
        platform::CommonDialog dialog;
        common::SavePictureRequest request = common::screenshotRequest();
        request.name = k.name;
        EXPECT_EQ(common::SavePictureWithDialog(dialog, picture, request), k.result);
        ASSERT_GE(dialogs.fileRequests().size(), 1u);
        EXPECT_EQ(dialogs.fileRequests()[0].flags, k.name == PictureName::Any ? any : existing);
        if (k.written)
            EXPECT_EQ(QImage(path, "BMP").size(), picture.Image().size());
        else
            EXPECT_EQ(QFile::exists(path), k.exists);
    }
    QFile::remove(path);
}

} // namespace
