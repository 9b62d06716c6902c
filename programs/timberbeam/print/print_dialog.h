#pragma once

#include "programs/timberbeam/print/timber_printout.h"

#include "families/beam/print/beam_print_dialog.h"

#include <functional>

namespace common {
class SuiteHost;
}

namespace timberbeam {

using PrintWindowHooks = common::PrintPictureHooks;

// "   Drucken ": the options of the printout, the page numbers and the run.
// Made for one print command and deleted once it closes.
class Form6 : public beams::BeamPrintDialog<Model, 10> {
public:
    Form6(Model& m, common::SuiteHost& host, PrintWindowHooks hooks);

    int RemarkLineTally = 0;

    // The chapters after the loads; none: left out.
    std::function<void(TimberPrintout&)> forcesChapter;
    std::function<void(TimberPrintout&, int box)> lineChapter;
    std::function<void(TimberPrintout&)> designChapter;

    void Command1_Click() override;

protected:
    void Form_Load() override;
};

// The zero-point table is offered only for z loads with snow or wind as
// full loads and no imposed loads.
bool zeroPointTableOffered(const Model& m);

} // namespace timberbeam
