#pragma once

#include "programs/timberbeam/model/model.h"

#include "common/ui/result_view_window.h"

namespace timberbeam {

// The whole calculation into the box: head, input, forces, the design
// heading and its parameters; the caret goes back to the start.
void WriteResultReport(platform::RichTextBox& box, const Model& m);

// "  Ergebnis - Einsicht": the report of the current results, with the
// system picture on request.
class Form23 : public common::ResultViewWindow {
    Q_OBJECT
public:
    // picture: the system with its loads, drawn off-screen.
    Form23(const Model& m, PictureSource picture);
};

} // namespace timberbeam
