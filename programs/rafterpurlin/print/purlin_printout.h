#pragma once

#include "programs/rafterpurlin/graphics/state.h"

#include "families/roof/ui/roof_canvas_text.h"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace platform {
class PagedCanvas;
}

namespace common {
class SettingsFiles;
}

namespace rafterpurlin {

// What one print job prints, taken from the print dialog's boxes at "OK".
struct PrintOptions {
    bool PrintSystemGraphic = true;
    bool PrintCpeTable = false;
    bool PrintWindSupportForces = false;
    bool PrintBearingPressureTable = false;
    bool PrintHingeForceTable = false;
    bool PrintHingeDesign = false;
    bool RemarksPresent = false;
    bool MomentEnvelopes = true;
    bool ShearEnvelopes = true;
    bool DeflectionLines = true;
};

using roof::PrintStopped;

// The page grid every chapter of the purlin printout shares: the printer,
// the running position, the page frame and footer, chapter starts and the
// row break of tables.
class PurlinPrintout {
public:
    PurlinPrintout(platform::PagedCanvas& printer, RafterpurlinState& state, common::SettingsFiles& files,
                   QImage logo = {});

    platform::PagedCanvas& c;
    RafterpurlinState& st;
    Model& m;
    PrintOptions opt;

    // Running vertical position [mm]; 0: a new page without its frame yet.
    double PrintY = 0;
    // Position of the block being printed [mm].
    double BlockY = 0;
    // Print blocks begun in this job.
    int ChapterCount = 0;
    bool stopRequested = false;
    // Runs at every page frame: "Druck stoppen" on, the progress bar.
    std::function<void()> onFrame;
    // The main window's system picture, drawn off-screen.
    std::function<QImage()> systemPicture;

    void PrintPageFrame();
    // The footer of the current page and the page counter.
    void Projektdaten();
    // Footer, new page, PrintY = 0; throws PrintStopped after a stop.
    void finishPage();
    // A chapter start with threshold T: new page at or below it, the frame
    // on a fresh page, BlockY at 30 there; the heading (none when empty) in
    // 12 pt bold underlined, then 10 pt regular.
    void beginChapter(double threshold, const QString& heading, bool count = true);
    // A block inside a chapter: as a chapter start, but counted after the
    // frame and with its heading 10 pt bold, not underlined.
    void beginBlock(double threshold, const QString& heading);
    // After a table row: a new page with its continuation heading at y 30
    // and a line at y 40 up to right once PrintY reached limit and the row
    // was not the last. True when it broke; the rows go on at H = 40.
    bool rowBreak(bool lastRow, const QString& tableName, double right, double headingSize = 12,
                  double tableFontSize = 8, double limit = 264);
    // The remark lines in Courier New, the last chapter.
    void PrintRemarks();

    static constexpr double BodyTop = 30;
    static constexpr double RowLimit = 264;

private:
    common::SettingsFiles& files_;
    QImage logo_;
};

// --- printing helpers -----------------------------------------------------

using roof::F;
using roof::printAt;
using roof::setFont;
using roof::step;

// The chapters of one job in their order; each one decides by the options
// whether it prints. Chapters not given are left out.
struct PrintChapters {
    std::function<void(PurlinPrintout&)> systemValues;
    std::function<void(PurlinPrintout&)> loads;
    std::function<void(PurlinPrintout&)> supportForces;
    std::function<void(PurlinPrintout&)> momentEnvelopes;
    std::function<void(PurlinPrintout&)> shearEnvelopes;
    std::function<void(PurlinPrintout&)> deflectionLines;
    std::function<void(PurlinPrintout&)> design;
    std::function<void(PurlinPrintout&)> suction;
    std::function<void(PurlinPrintout&)> hingeDesign;
};

// The chapters built so far.
PrintChapters standardChapters();

// The whole job: the chapters in order, the remarks, the last footer and
// the end of the document.
void RunPurlinPrintout(PurlinPrintout& p, const PrintChapters& chapters);

} // namespace rafterpurlin
