#pragma once

#include "programs/weldseam/model/model.h"

#include <QImage>

namespace platform {
class RichTextBox;
}

namespace weldseam {

// The result report of the open position appended at the caret of an empty
// box: title, project lines, system values with the sketch straight under
// the profile line, material, seams, loads, checks, defects and remarks.
// Ends with the caret at the start.
void BuildResultReport(platform::RichTextBox& box, const Model& m, const QImage& sketch);

} // namespace weldseam
