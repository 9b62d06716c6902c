#pragma once

#include "programs/rcbeam/print/beam_printout.h"

#include "common/ui/print_dialog_frame.h"

#include <QImage>

#include <array>
#include <functional>

namespace common {
class SuiteHost;
}

namespace rcbeam {

// What the print run needs of the main window: its graphics drawn
// off-screen for page 1, and the redraw once one was printed.
struct PrintWindowHooks {
    std::function<QImage(int)> drawGraphic;
    std::function<void(int)> graphicPrinted;
};

// "   Drucken ": the options of the printout, the page numbers and the run.
// Made for one print command and deleted once it closes.
class Form6 : public common::PrintDialogFrame {
public:
    Form6(Model& m, const AnalysisState& analysis, const DesignResults& design, common::SuiteHost& host,
          PrintWindowHooks hooks);

    std::array<platform::CheckBox*, 18> Check1{};
    platform::CheckBox* Check2 = nullptr;
    platform::CheckBox* Check7 = nullptr;
    // Picture1: the print picture; Picture2: the cross-section legend.
    QImage Picture1;
    QImage Picture2;

    // The options of the coming run, as OK takes them from the boxes.
    PrintOptions options() const;

    // The design chapter of the run; none: its closing tables alone.
    std::function<void(BeamPrintout&)> designSection;

    void Command1_Click() override;
    void Check1_Click(int index);

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override { nextFieldOnEnter(keyAscii); }

private:
    Model& m_;
    const AnalysisState& a_;
    const DesignResults& d_;
    common::SuiteHost& host_;
    PrintWindowHooks hooks_;
};

// The cross-section legend of the system values: a T-beam with bpo, hpo,
// h0 and b0 beside a rectangular section.
QImage sectionLegendPicture();

} // namespace rcbeam
