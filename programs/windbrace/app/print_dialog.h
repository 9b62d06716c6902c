#pragma once

#include "programs/windbrace/print/printout.h"

#include "common/ui/print_dialog_frame.h"

#include <array>
#include <memory>

namespace windbrace {

class Form1;

// "   Drucken ": the options of the printed calculation and its start page;
// "OK" asks for the printer and prints the whole document.
class Form6 : public common::PrintDialogFrame {
public:
    explicit Form6(Form1& main);
    ~Form6() override;

    platform::CheckBox* Check3; // foot-point page
    std::array<platform::CheckBox*, 9> Check1{}; // only element 8, "Bemerkungen"
    platform::CheckBox* Check2; // system pictures

    void Command1_Click() override;

    // The options and running positions of the printout.
    PrintRun run;
    int PrintedPageCount = 0;
    // The printer set-up of the current run; released when the dialog closes.
    std::unique_ptr<platform::PrintSetup> prtDlg;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    Form1& main_;
};

} // namespace windbrace
