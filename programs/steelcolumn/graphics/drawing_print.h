#pragma once

#include <QImage>

namespace common {
struct SuiteSettings;
struct PageFrameStyle;
}
namespace platform {
class PagedCanvas;
}

namespace steelcolumn {

// This program's header line; no page mark and no page counter.
common::PageFrameStyle columnPageFrameStyle();

// The suite's page header (without page mark) and footer with this
// program's line.
void PrintDrawingPageFrame(platform::PagedCanvas& page, const common::SuiteSettings& s, const QImage& logo);
void PrintColumnPageFooter(platform::PagedCanvas& page, const common::SuiteSettings& s);

// One page: header, the column picture at (30, 50) mm, 130 × 134 mm, footer.
// The page is left open for the caller to send.
void PrintDrawingPage(platform::PagedCanvas& page, const common::SuiteSettings& s, const QImage& logo,
                      const QImage& drawing);

} // namespace steelcolumn
