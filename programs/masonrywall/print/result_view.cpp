/*
 * Builds the report window: the lambda handed to common::ResultViewWindow fills its text box
 * through BuildResultReport. It captures the state by reference, so that state must still exist
 * whenever the base class runs the lambda.
 */
#include "programs/masonrywall/print/result_view.h"

#include "programs/masonrywall/model/wall_state.h"
#include "programs/masonrywall/print/report.h"

#include "platform/ui/rich_text.h"

#include <QPushButton>

namespace masonrywall {

Form23::Form23(const WallState& state)
    : common::ResultViewWindow(
          [&state](platform::RichTextBox& box) { BuildResultReport(box, state.model, state.suite.project); }, {}, 12870,
          10200)
{
    placeControls({120, 120, 12615, 9495, 9720, {10320, 11160, 11760, 12360}});
    useCourierBase();
    saveOverAnExistingFileOnly();
    Command1->setEnabled(false);
    ComSave->setEnabled(false);
    Command2->setEnabled(false);
}

} // namespace masonrywall
