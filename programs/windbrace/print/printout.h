#pragma once

#include "programs/windbrace/model/model.h"

#include "common/core/settings_files.h"

#include <QImage>

#include <functional>

namespace platform {
class PagedCanvas;
}

namespace windbrace {

// What the printout paints besides text.
struct PrintPictures {
    QImage pattern;   // the bracing pattern of the roof side
    QImage roof;      // the roof type with its dormers
    QImage footForce; // the forces at the foot point
    QImage footPoint; // the detail of the chosen foot-point variant
    QImage logo;      // the page header's logo; empty: none loaded
};

// The pictures of the position, drawn off-screen by the sketch routines.
PrintPictures printPictures(const Model& m, const QImage& logo);

// The state of one print run: the options of the dialog and the running
// positions, handed to every routine of the run.
struct PrintRun {
    bool PrintSystemPictures = true;
    bool PrintRemarksOption = true;
    bool PrintFootPointPage = true;
    double PrintY = 0;   // mm, the current line
    double TextEndY = 0; // mm, where the text ended; 0: the remarks start a page
    int RemarkCount = 0;
    // Called by every page frame with the printer's page number.
    std::function<void(int page)> onFrame;
};

// The page header: frames of the chosen template, logo, the program line,
// the two header lines and "Seite " with the number when page numbers are on.
// Leaves the page in millimetres, Arial 10 pt regular, line width 1.
void PrintPageFrame(platform::PagedCanvas& page, const common::SuiteSettings& s, const QImage& logo, PrintRun& run);
// The footer band with project and position when the footer is on. Keeps no
// page counter.
void PrintPageFooter(platform::PagedCanvas& page, const common::SuiteSettings& s);

// The calculation from the first page's frame to the foot forces, then the
// foot-point page when asked for; TextEndY is set, the document stays open.
// A block that would pass 264 mm goes whole to a new page.
void PrintCalculation(platform::PagedCanvas& page, const Model& m, const common::SuiteSettings& s,
                      const PrintPictures& pictures, PrintRun& run);
// The remark lines from TextEndY on, over as many pages as they need.
void PrintRemarks(platform::PagedCanvas& page, const Model& m, const common::SuiteSettings& s, const QImage& logo,
                  PrintRun& run);
// The whole run after the printer set-up: calculation, remarks when chosen,
// the last footer and the end of the document.
void PrintDocument(platform::PagedCanvas& page, const Model& m, const common::SuiteSettings& s,
                   const PrintPictures& pictures, PrintRun& run);

} // namespace windbrace
