#pragma once

#include "programs/timberdiaphragm/design/state.h"

#include "common/ui/result_view_window.h"

#include <QImage>

namespace platform {
class RichTextBox;
}

namespace timberdiaphragm {

// The whole calculated position into the box: head, chapters 1 to 5, the
// verdict and the remarks, with the laying sketch, the sheathing sketch and
// the load graphics; the caret goes back to the start.
void WriteResultReport(platform::RichTextBox& box, const DiaphragmState& s);


// "  Ergebnis - Einsicht": the report of the last calculation, with the plan
// picture on request.
class Form23 : public common::ResultViewWindow {
    Q_OBJECT
public:
    // plan: the main window's plan drawing.
    Form23(const DiaphragmState& s, PictureSource plan);
};

} // namespace timberdiaphragm
