#pragma once

// The commands of the column programs' drawing area: zoom by click, the
// screenshot and the printed page of the drawing.

#include "families/column/graphics/column_drawing.h"

#include "common/ui/save_picture.h"

#include <QImage>

#include <functional>
#include <memory>

namespace common {
struct SuiteSettings;
}
namespace platform {
class CommonDialog;
class PictureBox;
class ScrollBar;
class ZoomFrame;
}

namespace columns {

// Seven steps of 1.15; a click past them shows limitMessage.
std::unique_ptr<platform::ZoomFrame> makeZoomFrame(platform::PictureBox& frame, platform::PictureBox& canvas,
                                                   platform::ScrollBar& horizontal, platform::ScrollBar& vertical,
                                                   std::function<void()> limitMessage);

// "Screenshot sichern": the drawing as a bitmap file the user chooses,
// among the names the program's dialog takes.
void saveScreenshot(platform::CommonDialog& dialog, const platform::PictureBox& picture, common::PictureName name);

// The printer set-up, then the drawing page on the printer. False when no
// printer is there, or for steelcolumn when the set-up was cancelled (nothing
// printed); true when the page was sent or could not be, and the screen wants
// its drawing again. timbercolumn prints after a cancelled set-up too, on the
// printer that was current before.
bool printDrawing(const common::SuiteSettings& s, const QImage& logo, const std::function<QImage()>& drawing,
                  ColumnDrawingVariant variant);

} // namespace columns
