#pragma once

#include "programs/steelbeam/model/model.h"

namespace platform {
class RichTextBox;
}

namespace steelbeam {

// The result view's system values and loads, appended at the caret.
void ShowSystemAndLoads(platform::RichTextBox& box, const Model& m);
// The result view's internal and support forces, appended at the caret.
void ShowInternalAndSupportForces(platform::RichTextBox& box, const Model& m);

} // namespace steelbeam
