#pragma once

// The page frames of timberbeam's printouts, over the suite's one frame.

namespace common {
class SuiteHost;
struct PageFrameStyle;
} // namespace common

namespace platform {
class PagedCanvas;
}

namespace timberbeam {

// The printout of the print dialog: "Timbrava - DIN 1052 (2008)", the page
// number "Seite n" at (175, 6); no page counter file.
const common::PageFrameStyle& printoutPageFrame();
// The printout of the force table: "Timbrava 4.5 - DIN 1052 (2008)", "Seite "
// or "Blatt " with sub-number and index at (170, 6); no page counter file.
const common::PageFrameStyle& forceTablePageFrame();

// The header of a page of the printout (the print dialog's member).
void PrintPageFrame(platform::PagedCanvas& page, common::SuiteHost& host);
// The footer with project and position, when it is switched on.
void Projektdaten(platform::PagedCanvas& page, common::SuiteHost& host);
// The header of a page of the force table's printout.
void PrintTablePageHeader(platform::PagedCanvas& page, common::SuiteHost& host);

} // namespace timberbeam
