#pragma once

#include "programs/padfooting/design/pad_state.h"

#include "common/ui/result_view_window.h"

namespace padfooting {

// "  Ergebnis - Einsicht": the report of the last calculation, with the
// dimension sketch and the footing drawing on request.
class Form23 : public common::ResultViewWindow {
    Q_OBJECT
public:
    explicit Form23(const PadState& state);

    // The sketch, then the footing drawing, at the caret; the box stays locked.
    void Command1_Click() override;
    // The whole report to the clipboard; the box is left open to editing.
    void Command2_Click() override;

private:
    void InsertSystemPictures();
    void CopyReport();
    const PadState& state_;
};

} // namespace padfooting
