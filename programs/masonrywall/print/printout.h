#pragma once

#include "programs/masonrywall/model/model.h"

#include "common/core/settings_files.h"

#include <QImage>

namespace platform {
class PagedCanvas;
}

namespace masonrywall {

// What the printouts paint besides text.
struct PrintPictures {
    QImage wall;    // the wall section on white, as the canvas holds it
    QImage loading; // the sketch of the loading
    QImage logo;    // the page header's logo; empty: none loaded
};

// The page header: the frames of the chosen template, logo, "Brickora 3.1",
// the header lines and, when page numbers are on, "Seite " and the number.
// Leaves the page in millimetres, Arial 10 pt regular, line width 1.
void Kopfdruck(platform::PagedCanvas& page, const common::SuiteSettings& s, const QImage& logo,
               bool withPageNumber = true);
// The footer band with project and position when the footer is on. Keeps no
// page counter.
void PrintPageFooter(platform::PagedCanvas& page, const common::SuiteSettings& s);

// The one page of the wall drawing under a header without page number; the
// caller ends the document.
void PrintDrawingPage(platform::PagedCanvas& page, const common::SuiteSettings& s, const PrintPictures& pictures);

// The calculation page from its header to the loads at the wall foot. A block
// that would pass 264 mm goes whole to a new page. Returns the running
// position of the last line printed.
double PrintCalculationPage(platform::PagedCanvas& page, const Model& m, const common::SuiteSettings& s,
                            const PrintPictures& pictures);
// From the running position on: the load compilation when asked for, the
// remarks of the position, the last footer and the end of the document.
void PrintLoadPages(platform::PagedCanvas& page, const Model& m, const common::SuiteSettings& s,
                    const PrintPictures& pictures, double y);
// The whole printed calculation, ended as a document.
void PrintCalculation(platform::PagedCanvas& page, const Model& m, const common::SuiteSettings& s,
                      const PrintPictures& pictures);

} // namespace masonrywall
