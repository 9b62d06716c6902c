#pragma once

#include "programs/rcbeam/analysis/analysis_run.h"
#include "programs/rcbeam/design/design_results.h"

#include "common/ui/printout_pages.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>

namespace platform {
class PagedCanvas;
}

namespace common {
class SettingsFiles;
}

namespace rcbeam {

using common::at;
using common::F;
using common::heading;
using common::PageFlow;
using common::printAt;
using common::PrintStopped;
using common::RuledTable;
using common::setFont;
using common::step;
using common::TableLayout;
using common::tickBox;
using common::valueOr0;

// What one print run prints, taken from the print dialog's boxes at OK.
struct PrintOptions {
    bool PrintSystemGraphic = true;
    bool PrintTrueDimensionGraphic = false;
    bool PrintRemarksAndPicture = true;
    bool PrintSupportForcesPerLoadCase = false;
    bool PrintChosenReinforcement = false;
    bool PrintEffectiveWidthGraphic = false;
    bool PrintDesign = true;
    bool PrintCrackControl = false;
    bool PrintBearingPressures = false;
    bool PrintSuspension = false;
    std::int16_t PrintEffectiveWidthTable = 0;
    std::int16_t PrintTenthPointSteel = 0;
    std::int16_t PrintShearsPerLoadCase = 0;
    // The line diagrams, by their boxes.
    bool DesignMomentLine = true;
    bool DesignShearLine = true;
    bool DeflectionLine = false;
    bool QuasiPermanentMomentLine = false;
    bool RequiredSteelLine = true;
    bool ShearSteelLine = true;
};

// The state every chapter of the printout continues from: the printer, the
// data printed, the options and the page flow.
class BeamPrintout : public PageFlow {
public:
    BeamPrintout(platform::PagedCanvas& printer, Model& model, const AnalysisState& analysis,
                 const DesignResults& design, common::SettingsFiles& files, QImage logo = {});

    Model& m;
    const AnalysisState& a;
    const DesignResults& d;
    PrintOptions opt;

    // The print picture and the cross-section legend of page 1.
    QImage printPicture;
    QImage sectionLegend;
    // A graphic of the main window by its code, drawn off-screen for page 1,
    // and what the window does once a graphic was printed.
    std::function<QImage(int)> drawGraphic;
    std::function<void(int)> graphicPrinted;
    // Runs at every page frame: "Druck stoppen" on, pending events through.
    std::function<void()> onFrame;

    void PrintPageFrame() override;
    // The footer of the current page and the page counter.
    void Projektdaten() override;

private:
    common::SettingsFiles& files_;
    QImage logo_;
};

} // namespace rcbeam
