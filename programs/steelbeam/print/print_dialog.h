#pragma once

#include "programs/steelbeam/print/steel_printout.h"

#include "families/beam/print/beam_print_dialog.h"

#include <functional>

namespace common {
class SuiteHost;
}

namespace steelbeam {

using PrintWindowHooks = common::PrintPictureHooks;

// "   Drucken ": the options of the printout, the page numbers and the run.
// Made for one print command and deleted once it closes.
class Form6 : public beams::BeamPrintDialog<Model, 11> {
public:
    Form6(Model& m, common::SuiteHost& host, PrintWindowHooks hooks);

    int RemarkBlockLineCount = 0;

    // The design chapter; none: the chapter prints nothing.
    std::function<void(SteelPrintout&)> designBasis;

    void Command1_Click() override;

protected:
    void Form_Load() override;
};

} // namespace steelbeam
