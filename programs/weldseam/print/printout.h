#pragma once

#include "programs/weldseam/model/model.h"

#include "common/core/settings_files.h"

#include <QImage>

#include <cstdint>
#include <functional>

namespace platform {
class PagedCanvas;
}

namespace weldseam {

inline const QString kProgramLine = QStringLiteral("Weldira 2.0 - DIN 18800");

// One print run: the document, what it prints, the options of the print
// dialog and the running positions, handed to every routine of the run.
struct PrintState {
    PrintState(platform::PagedCanvas& c, const Model& model, const common::SuiteSettings& s, common::SettingsFiles& f)
        : page(c)
        , m(model)
        , suite(s)
        , files(f)
    {
    }

    platform::PagedCanvas& page;
    const Model& m;
    const common::SuiteSettings& suite;
    common::SettingsFiles& files;
    QImage logo;
    QImage systemPicture;   // the weld-group picture of the main window
    QImage ownShapePicture; // the own section's shape, family 29

    bool IncludeRemarks = true;
    bool IncludeSystemGraphic = true;
    std::int16_t IncludeDefectList = 0; // -1 chosen
    double PrintLineY = 0;              // mm, the next line
    double PageLineY = 0;               // mm, what the page-break test reads; 0: a page was just started
    std::int16_t PrintStepCount = 0;
    // Called by every page frame before it draws.
    std::function<void(PrintState&)> onFrame;
};

// The header of the current page on the suite's frame with the page label.
void PrintPageFrame(PrintState& p);
// The footer of the current page and the page counter; false when the
// counter could not be written or its page does not fit 16 bits.
bool PrintPageFooter(PrintState& p);
// The whole calculation from the first page's frame to the defect list.
void PrintCalculation(PrintState& p);
// The remark lines from PageLineY on, over as many pages as they need.
void PrintRemarks(PrintState& p);
// The run after the printer set-up: calculation, remarks when chosen, the
// last footer and the end of the document.
void PrintDocument(PrintState& p);

} // namespace weldseam
