#include "common/ui/save_picture.h"

#include "platform/core/message_box.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/picture_box.h"

#include <QFileInfo>

namespace common {

SavePictureRequest screenshotRequest()
{
    SavePictureRequest r;
    r.title = QStringLiteral("Screenshot sichern");
    r.filter = QStringLiteral("Screenshots (*.bmp)|*.bmp");
    r.defaultExt = QStringLiteral("bmp");
    return r;
}

SavePictureResult SavePictureWithDialog(platform::CommonDialog& dialog, const platform::PictureBox& picture,
                                        const SavePictureRequest& request)
{
    dialog.DialogTitle = request.title;
    dialog.FileName.clear();
    dialog.Filter = request.filter;
    dialog.FilterIndex = 1;
    dialog.DefaultExt = request.defaultExt;
    // The question before a file is replaced, whatever else the dialog takes.
    dialog.Flags = platform::cdlOFNOverwritePrompt
        | (request.name == PictureName::Existing ? platform::cdlOFNFileMustExist
                                                 : platform::cdlOFNPathMustExist | platform::cdlOFNHideReadOnly);
    if (dialog.ShowSave() == platform::DialogResult::Cancelled || dialog.FileName.isEmpty())
        return SavePictureResult::Cancelled;
    if (!picture.SavePicture(dialog.FileName)) {
        platform::MsgBox(QStringLiteral("Die Grafik konnte nicht in die Datei\n%1\ngeschrieben werden.")
                             .arg(QFileInfo(dialog.FileName).absoluteFilePath()),
                         platform::vbOKOnly | platform::vbExclamation, request.title);
        return SavePictureResult::Failed;
    }
    return SavePictureResult::Saved;
}

} // namespace common
