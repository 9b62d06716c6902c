#pragma once

#include "programs/crackwidth/graphics/crack_state.h"

#include <QImage>

namespace platform {
class PagedCanvas;
}

namespace common {
class SettingsFiles;
}

namespace crackwidth {

// The page header: frames of the chosen template, logo, program line, the two
// header lines and the page mark. Leaves the canvas in millimetres.
void PrintPageFrame(platform::PagedCanvas& page, const common::SuiteSettings& s, const QImage& logo);
// The footer box with project and position, then the page counter
// "DSeite.dat" (plain page numbers only).
void PrintPageFooter(platform::PagedCanvas& page, const common::SuiteSettings& s, common::SettingsFiles& files);

// The one page of the result print, ended as a document.
void printResultPage(platform::PagedCanvas& page, const CrackState& state, const QImage& logo,
                     common::SettingsFiles& files);

} // namespace crackwidth
