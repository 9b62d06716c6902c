#pragma once

#include "programs/steelbeam/model/model.h"

#include "common/ui/printout_pages.h"

#include <QImage>

#include <cstdint>
#include <functional>

namespace common {
class SettingsFiles;
struct PageFrameStyle;
}

namespace steelbeam {

// What one print run prints, as "OK" takes it from the dialog.
struct SteelPrintOptions {
    bool PrintSystemGraphic = true;
    bool PrintRemarksAndPicture = true;
    std::int16_t PrintSupportForcesPerLoadCase = 0;
    std::int16_t PrintDesign = -1;
    std::int16_t PrintShearForcesPerLoadCase = 0;
};

// The boxes of the seven diagram blocks (their index in the dialog).
enum DiagramBox { MdBox = 0, VdBox = 1, TauBox = 2, SigmaVBox = 3, FBox = 4, SigmaBox = 6, EtaBox = 7 };

// The print state every chapter continues from.
class SteelPrintout : public common::PageFlow {
public:
    SteelPrintout(platform::PagedCanvas& printer, Model& model, common::SettingsFiles& files, QImage logo = {});

    Model& m;
    SteelPrintOptions opt;
    double& PrintY = PrintLineY;
    double& ChapterY = DiagramTopY;
    std::int16_t& PrintStepCounter = PrintBlockCount;

    // The picture inserted for the printout.
    QImage printPicture;
    // The system picture drawn off-screen, and the redraw of the window after it.
    std::function<QImage()> drawSystem;
    std::function<void()> systemPrinted;
    // Runs at every page frame: "Druck stoppen" on, the progress bar.
    std::function<void()> onFrame;
    // A diagram box at the moment its block is reached; none: all ticked.
    std::function<bool(int box)> diagramOn;
    // Stands in for the design chapter with its sub-chapters (tests); none:
    // the chapter itself.
    std::function<void(SteelPrintout&)> designBasis;

    void PrintPageFrame() override;
    void Projektdaten() override;
    // Rule 1 of the page flow: footer and new page at or beyond the
    // threshold, the frame on a fresh page (ChapterY = PrintY = 30 there),
    // else ChapterY = PrintY + gap; Arial regular black, pen 1.
    void pageCheck(double threshold, double size = 10, bool underline = false, bool count = true, double gap = 0);
    bool diagram(int box) const { return !diagramOn || diagramOn(box); }

private:
    common::SettingsFiles& files_;
    QImage logo_;
};

// Header and footer style of steelbeam's pages.
common::PageFrameStyle steelPageFrame(const common::SuiteSettings& s);

// The chapters, in the order of the run.
void PrintTitleAndSystemValues(SteelPrintout& p);
void PrintBeamLoads(SteelPrintout& p);
void PrintInternalAndSupportForces(SteelPrintout& p);
void PrintMomentDiagram(SteelPrintout& p);
void PrintShearDiagram(SteelPrintout& p);
void PrintDeflectionDiagram(SteelPrintout& p);
void PrintDesignBasis(SteelPrintout& p);
void PrintSigmaDiagram(SteelPrintout& p);
void PrintTauDiagram(SteelPrintout& p);
void PrintSigmaVDiagram(SteelPrintout& p);
void PrintEtaDiagram(SteelPrintout& p);
void PrintPositionRemarks(SteelPrintout& p);

// Where a diagram block must begin on a new page: 205 mm for Md, Vd and
// sigma, 222 for f, 220 for tau, sigma,v and eta.
double diagramEntryLimit(int box);

// The whole run from the first page to the end of the document. False when
// it was stopped or failed; the document is discarded then.
bool RunSteelPrintout(SteelPrintout& p);

} // namespace steelbeam
