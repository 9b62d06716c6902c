#pragma once

#include "programs/steelcolumn/model/model.h"

#include <QString>

namespace platform {
class RichTextBox;
}

namespace steelcolumn {

// The project lines of the report.
struct ReportProject {
    QString ProjectName, PositionNumber, ProjectDate, PositionText;
};

// Writes the whole report of the result view into the empty box: heading,
// system values and loads; the caret ends at its start.
void BuildResultView(platform::RichTextBox& box, const Model& m, const ReportProject& project);

} // namespace steelcolumn
