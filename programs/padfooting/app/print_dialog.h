#pragma once

#include "common/ui/print_dialog_frame.h"

#include <array>
#include <memory>

namespace platform {
class OptionButton;
}

namespace padfooting {

class Form1;
struct PrintState;

// "   Drucken ": what the printed calculation holds and how its pages are
// numbered; "OK" asks for the printer and prints the whole document.
class Form6 : public common::PrintDialogFrame {
public:
    explicit Form6(Form1& main);
    ~Form6() override;

    std::array<platform::CheckBox*, 9> Check1{}; // 0, 5, 7 and 8 exist
    platform::CheckBox* Check2 = nullptr;
    std::array<platform::OptionButton*, 2> Option1{};

    void Command1_Click() override;

    // Read from "DSeite.dat" when the dialog opens.
    int LastPageNumber = 0;
    // The printer set-up of the current run; released when the dialog closes.
    std::unique_ptr<platform::PrintSetup> PrinterDialog;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_KeyPress(int& keyAscii) override { nextFieldOnEnter(keyAscii); }

private:
    Form1& main_;
};

} // namespace padfooting
