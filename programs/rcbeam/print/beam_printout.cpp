/*
 * Draws the frame and footer of the beam printout's pages, both from the same beamPageFrame() and
 * the model's suite data.
 */
#include "programs/rcbeam/print/beam_printout.h"

#include "programs/rcbeam/graphics/limit_values_source.h"

#include "common/ui/page_frame.h"

namespace rcbeam {

// Model, results and settings files are kept as references and must outlive the printout.
BeamPrintout::BeamPrintout(platform::PagedCanvas& printer, Model& model, const AnalysisState& analysis,
                           const DesignResults& design, common::SettingsFiles& files, QImage logo)
    : PageFlow(printer)
    , m(model)
    , a(analysis)
    , d(design)
    , files_(files)
    , logo_(std::move(logo))
{
}

void BeamPrintout::PrintPageFrame()
{
    // The callback is optional and runs before the frame is drawn.
    if (onFrame)
        onFrame();
    common::PrintPageFrame(c, m.suite, logo_, beamPageFrame());
}

void BeamPrintout::Projektdaten()
{
    common::PrintPageFooter(c, m.suite, files_, beamPageFrame());
}

} // namespace rcbeam
