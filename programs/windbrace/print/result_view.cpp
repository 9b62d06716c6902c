#include "programs/windbrace/print/result_view.h"

#include "programs/windbrace/graphics/sketches.h"
#include "programs/windbrace/analysis/state.h"
#include "programs/windbrace/print/report.h"

#include "platform/ui/rich_text.h"

namespace windbrace {

Form23::Form23(const WindbraceState& state)
    : common::ResultViewWindow(
          [&state](platform::RichTextBox& box) {
              BuildResultReport(box, state.model, state.suite.project, reportPictures(state.model));
          },
          [&state] { return patternSketch(state.model.in.BracingPattern); }, 15375, 11145)
{
    placeControls({120, 120, 15135, 10455, 10680, {12720, 13680, 14280, 14880}});
    useCourierBase();
    useArrowOverButtons();
}

void Form23::Form_Unload(bool&)
{
    // "Zurück" leaves nothing behind; the next opening builds afresh.
    Rbox1->clear();
}

} // namespace windbrace
