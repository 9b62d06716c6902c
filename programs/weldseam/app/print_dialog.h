#pragma once

#include "common/ui/print_dialog_frame.h"

#include <array>
#include <cstdint>
#include <memory>

namespace weldseam {

class Form1;

// "   Drucken ": what the printed calculation holds and its page numbers;
// "OK" asks for the printer and prints the whole document.
class Form6 : public common::PrintDialogFrame {
public:
    explicit Form6(Form1& main);
    ~Form6() override;

    std::array<platform::CheckBox*, 9> Check1{}; // only element 8, "Bemerkungen"
    platform::CheckBox* Check2;                  // "Systemgrafik drucken"
    platform::CheckBox* Check3;                  // "Mängelliste drucken"

    void Command1_Click() override;

    bool IncludeRemarks = true;
    bool IncludeSystemGraphic = true;
    std::int16_t IncludeDefectList = 0;
    std::int16_t LastPageNumber = 0;
    // The printer set-up of the last "OK"; released when the dialog closes.
    std::unique_ptr<platform::PrintSetup> prtDlg;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_KeyPress(int& keyAscii) override { nextFieldOnEnter(keyAscii); }

private:
    Form1& main_;
    // The document a failed run left open, for "Druck stoppen" to discard.
    platform::PagedCanvas* unfinished_ = nullptr;
};

} // namespace weldseam
