#pragma once

#include "programs/masonrywall/model/model.h"

#include "common/core/settings_files.h"

namespace platform {
class RichTextBox;
}

namespace masonrywall {

// The result report of the open position, appended at the caret of an
// empty box: title, project, system values, material, loads, the checks and
// the remarks. Ends with the caret at the start.
void BuildResultReport(platform::RichTextBox& box, const Model& m, const common::ProjectData& project);

} // namespace masonrywall
