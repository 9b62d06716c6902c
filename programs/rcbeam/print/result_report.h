#pragma once

#include "programs/rcbeam/print/beam_printout.h"

namespace platform {
class RichTextBox;
}

namespace rcbeam {

// What the result view reports: the model, its analysis and design.
struct ReportSource {
    const Model& m;
    const AnalysisState& a;
    const DesignResults& d;
};

// The whole report into the box: input and analysis, then the design half;
// the caret goes back to the start.
void ShowInputAndResults(platform::RichTextBox& box, const ReportSource& s);
// The design half, appended at the caret.
void ShowDesignResults(platform::RichTextBox& box, const ReportSource& s);
// "Bewehrungswahl: " with the chosen bars, links and meshes.
void ShowChosenReinforcement(platform::RichTextBox& box, const Model& m);

} // namespace rcbeam
