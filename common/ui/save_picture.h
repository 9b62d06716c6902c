#pragma once

#include <QString>

namespace platform {
class CommonDialog;
class PictureBox;
} // namespace platform

namespace common {

// Which names the save dialog takes: any (a new file too), or an existing
// file only.
enum class PictureName { Any, Existing };

// What the save dialog of a picture shows.
struct SavePictureRequest {
    QString title;                                               // e.g. "Screenshot sichern"
    QString filter = QStringLiteral("Bitmap (*.bmp)|*.bmp");     // Windows filter string
    QString defaultExt = QStringLiteral("bmp");
    PictureName name = PictureName::Any;
};

// "Screenshot sichern", "Screenshots (*.bmp)|*.bmp", "bmp".
SavePictureRequest screenshotRequest();

enum class SavePictureResult { Saved, Cancelled, Failed };

// Saves the whole image of a picture box as a Windows bitmap under a name
// chosen in a save dialog: a new file may be named where the request takes
// any name, an existing one is replaced only after the question, a failed
// write is reported in German and leaves an existing file as it was; cancel
// writes nothing and says nothing.
SavePictureResult SavePictureWithDialog(platform::CommonDialog& dialog, const platform::PictureBox& picture,
                                        const SavePictureRequest& request);

} // namespace common
