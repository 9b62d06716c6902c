#pragma once

#include "programs/crackwidth/app/crack_state.h"

#include "platform/ui/form.h"

#include <QString>

class QPushButton;

namespace platform {
class RichTextBox;
}

namespace crackwidth {

// Writes the report of the open position into an empty box.
void BuildResultReport(platform::RichTextBox& box, const CrackState& state);

// "  Ergebnis - Einsicht": the report in a rich-text box, with the sketch,
// save as RTF and copy.
class Form23 : public platform::Form {
    Q_OBJECT
public:
    explicit Form23(const CrackState& state);

    platform::RichTextBox* Rbox1;
    QPushButton* Command1;
    QPushButton* ComSave;
    QPushButton* Command2;
    QPushButton* ComEnde;

    void BuildResultView();
    // Puts the sketch at the caret, straight into the report.
    void Command1_Click();
    void Command2_Click();
    // Save dialog: ".rtf" added when missing, an existing file replaced only
    // after a question. False when nothing was written.
    bool ComSave_Click();
    void ComEnde_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    const CrackState& state_;
};

} // namespace crackwidth
