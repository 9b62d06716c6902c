#pragma once

#include "programs/windbrace/model/model.h"

#include "common/core/settings_files.h"

#include <QImage>

namespace platform {
class RichTextBox;
}

namespace windbrace {

// The pictures the report takes in; drawn by the sketch routines.
struct ReportPictures {
    QImage footForce;
    QImage footPoint;
};
ReportPictures reportPictures(const Model& m);

// The result report of the open position, appended at the caret of an empty
// box: head, system values, strap, load parameters, checks, notes, the foot
// forces and the foot-point detail with their pictures, the remarks. Ends
// with the caret at the start.
void BuildResultReport(platform::RichTextBox& box, const Model& m, const common::ProjectData& project,
                       const ReportPictures& pictures);

} // namespace windbrace
