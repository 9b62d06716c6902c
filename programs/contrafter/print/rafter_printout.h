#pragma once

#include "programs/contrafter/graphics/state.h"

#include "common/core/value_cell.h"
#include "common/ui/rich_text_writer.h"
#include "families/roof/ui/roof_canvas_text.h"

#include <QImage>
#include <QString>

#include <functional>

namespace platform {
class PagedCanvas;
class RichTextBox;
}

namespace contrafter {

// What one print job prints, taken from the print dialog's boxes at "OK".
struct PrintOptions {
    bool PrintSystemGraphic = true;
    bool PrintAdditionalLoadsGraphic = false;
    bool PrintCpeTable = true;
    bool PrintWindSupportForces = true;
    bool PrintSupportForcesInKN = false;
    bool PrintConstructionNotes = false;
    bool RemarksToPrint = false;
};

using roof::PrintStopped;

// The position state every chapter of the rafter printout shares: the
// printer, the running y, the page frame and footer, section starts and
// the page break inside tables.
class RafterPrintout {
public:
    RafterPrintout(platform::PagedCanvas& printer, ContrafterState& state, QImage logo = {});

    platform::PagedCanvas& c;
    ContrafterState& st;
    Model& m;
    PrintOptions opt;

    // Carried from section to section [mm]; 0: top of a fresh page.
    double PrintY = 0;
    // Running y inside a section [mm].
    double LineY = 0;
    // Running y of text beside a sketch [mm].
    float BlockLineY = 0;
    int PrintSectionCount = 0;
    bool stopRequested = false;
    // Runs at every page frame: "Druck stoppen" on, the progress bar.
    std::function<void()> onFrame;
    // The base-load (1) and additional-load (2) system pictures.
    std::function<QImage(int graphic)> systemPicture;

    void PrintPageFrame();
    // The footer of the current page, when the footer is on.
    void Projektdaten();
    // Footer and new page; PrintY = 0. Throws PrintStopped after a stop.
    void finishPage();
    // A section start with threshold T; the heading font as given.
    void StartPrintSection(double threshold, bool underline, double size, bool count = true);
    // After a table row at text y `rowY`: when it reached `limit` and more
    // rows follow, a new page with the continuation heading at (20, 30) and
    // a rule at y 40 up to `right`. True when it broke; rows go on at 40.
    bool tableBreak(double rowY, bool lastRow, const QString& heading, double right, double headingSize = 10,
                    double limit = 264);

    static constexpr double BodyTop = 30;

private:
    QImage logo_;
};

// --- printing helpers -----------------------------------------------------

using roof::F;
// A value held as read: a text that reads as a number in the suite's
// locale is formatted as that number, any other text is printed as it
// stands, as formatting gives it back.
inline QString F(const common::Cell& c, const char* pattern)
{
    if (switchTestFails(c))
        return c.str();
    return F(c.num(), pattern);
}
using roof::printAt;
using roof::setFont;
using roof::step;

// Where a chapter writes: the printout or the report. Each chapter is one
// routine with its printed and its report wording side by side.
struct ChapterOut {
    RafterPrintout* p = nullptr;
    common::RichTextWriter* w = nullptr;
    ContrafterState& st;
    Model& m;
};

// The held supports as "1, 3, 4" (empty when none).
QString horizontalSupportList(const Position& in);

// --- the chapters ------------------------------------------------------------

// Page 1: position, preliminary remarks, system pictures, system values;
// in the report its head and system values.
void SystemChapter(ChapterOut& o);

// The loads chapter: heading, dead loads, snow, drift, then the sections
// below.
void LoadsChapter(ChapterOut& o);
void DeadLoadsSnowAndDrift(ChapterOut& o);
// The partial trapezoid loads, the imposed and special loads and the table
// of additional loads that close the loads chapter.
void PartialLoadsSection(ChapterOut& o);
// The wind parameters and notes.
void WindParametersSection(ChapterOut& o);
// The coefficients and wind loads of the roof form's areas; the rows of
// its table.
void WindCoefficientsSection(ChapterOut& o);
int cpeRowCount(const Model& m);
// (h > 10 m in zone 8) or h > 25 m: the simplified method does not apply.
bool terrainCategoryRequired(const Position& in);
void ImposedAndSpecialLoadsSections(ChapterOut& o);
void AdditionalLoadsTable(ChapterOut& o);
// The roof-step sketch of picture holder 3 to 7 for the page and the report.
QImage loadSketchImage(int picture);

// The characteristic support forces per metre and per rafter, base and
// wind load cases.
void SupportForcesChapter(ChapterOut& o);

// The timber design: section, material, parameters, checks, bearing.
void DesignChapter(ChapterOut& o);
// The fire design that closes the design chapter.
void FireDesignSection(ChapterOut& o);
// The marker in front of every printed design-parameter line.
QImage parameterBullet();

// The suction check of the edge rafter.
void UpliftChapter(ChapterOut& o);
// The page of construction notes with the strap detail, and its picture.
void ConstructionNotesChapter(RafterPrintout& p);
QImage strapDetailPicture();

// The chapters of one job in their order; a chapter not given is left out.
struct PrintChapters {
    std::function<void(RafterPrintout&)> system;
    std::function<void(RafterPrintout&)> loads;
    std::function<void(RafterPrintout&)> supportForces;
    std::function<void(RafterPrintout&)> design;
    std::function<void(RafterPrintout&)> uplift;
    std::function<void(RafterPrintout&)> constructionNotes;
    std::function<void(RafterPrintout&)> remarks;
};

// The chapters built so far.
PrintChapters standardChapters();

// The remark lines in Courier New, the last chapter.
void PrintRemarks(RafterPrintout& p);

// The report of the result view: the chapters' report wording in the
// printout's order, then the remark lines; the caret at its start.
void BuildResultView(platform::RichTextBox& box, ContrafterState& st);

// The whole job: the chapters in order, the last footer and the end of
// the document; false where the run ended before them, the document open.
bool RunRafterPrintout(RafterPrintout& p, const PrintChapters& chapters);

} // namespace contrafter
