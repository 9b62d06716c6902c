#pragma once

#include "families/column/graphics/column_drawing.h"

#include <QImage>

namespace common {
struct SuiteSettings;
struct PageFrameStyle;
}
namespace platform {
class PagedCanvas;
}

namespace columns {

// This program's header line; no page mark and no page counter.
common::PageFrameStyle columnPageFrameStyle();

// The suite's page header (without page mark) and footer with this
// program's line.
void PrintDrawingPageFrame(platform::PagedCanvas& page, const common::SuiteSettings& s, const QImage& logo);
void PrintColumnPageFooter(platform::PagedCanvas& page, const common::SuiteSettings& s);

// One page: header, the column picture at (30, 50) mm, 130 × 134 mm, footer.
// The page is left open for the caller to send. The timber column's page has its
// own program line and a footer box from 13 mm that is always printed.
void PrintDrawingPage(platform::PagedCanvas& page, const common::SuiteSettings& s, const QImage& logo,
                      const QImage& drawing, ColumnDrawingVariant variant = ColumnDrawingVariant::Steel);

} // namespace columns
