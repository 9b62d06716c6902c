#pragma once

#include "common/core/settings_files.h"
#include "platform/ui/canvas.h"

#include <QImage>

namespace planeframe {

// The small header of the one-page print of the current graphic, by the
// header template: frame, shadow and inner frame, the program name and the
// two header lines. Not the page frame of the printout.
void PrintGraphicHeader(platform::Canvas& c, const common::SuiteSettings& s);

// The page of the graphic print: header, the picture stretched to
// 245 x 148 mm at (5, 60), and the footer.
void PrintGraphicPage(platform::Canvas& c, const common::SuiteSettings& s, const QImage& picture);

} // namespace planeframe
