#pragma once

#include "programs/crackwidth/graphics/crack_state.h"

#include "common/ui/result_view_window.h"

namespace platform {
class RichTextBox;
}

namespace crackwidth {

// Writes the report of the open position into an empty box.
void BuildResultReport(platform::RichTextBox& box, const CrackState& state);

// "  Ergebnis - Einsicht" with the report of the open position and its sketch.
class Form23 : public common::ResultViewWindow {
    Q_OBJECT
public:
    explicit Form23(const CrackState& state);
};

} // namespace crackwidth
