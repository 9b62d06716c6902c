#pragma once

// The rich-text result view of a calculated wall panel: the report writer
// over the program's state and its window.

#include "programs/timberwall/model/state.h"

#include "common/ui/result_view_window.h"

namespace platform {
class RichTextBox;
}

namespace timberwall {

// The title block and chapters 1 to 4 at the caret, then chapter 5 through
// BuildResultViewChecks. The pictures go straight into the text.
void BuildResultView(platform::RichTextBox& box, const WallState& s);
// Chapter 5, the verdict and the remarks; the caret ends at the start.
void BuildResultViewChecks(platform::RichTextBox& box, const WallState& s);

// "  Ergebnis - Einsicht": the report of the calculation that has just run.
class Form23 : public common::ResultViewWindow {
    Q_OBJECT
public:
    // systemPicture: the main window's picture of the wall.
    Form23(const WallState& s, PictureSource systemPicture);

    // Empties the text, then closes.
    void ComEnde_Click() override;
};

} // namespace timberwall
