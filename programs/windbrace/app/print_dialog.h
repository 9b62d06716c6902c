#pragma once

#include "programs/windbrace/print/printout.h"

#include "platform/ui/form.h"

#include <array>
#include <memory>

class QPushButton;

namespace platform {
class CheckBox;
class PagedCanvas;
class PrintSetup;
class ProgressBar;
class ValueBox2;
}

namespace windbrace {

class Form1;

// "   Drucken ": the options of the printed calculation and its start page;
// "OK" asks for the printer and prints the whole document.
class Form6 : public platform::Form {
public:
    explicit Form6(Form1& main);
    ~Form6() override;

    platform::CheckBox* Check12; // "Seitenzahl drucken"
    platform::ValueBox2* Textbox1;
    platform::CheckBox* Check3; // foot-point page
    std::array<platform::CheckBox*, 9> Check1{}; // only element 8, "Bemerkungen"
    platform::CheckBox* Check2; // system pictures
    platform::ProgressBar* ProgressBar1;
    QPushButton* Command1; // OK
    QPushButton* Command2; // Abbruch
    QPushButton* Command3; // Druck stoppen

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Check12_Click();

    // The options and running positions of the printout.
    PrintRun run;
    int PrintedPageCount = 0;
    // The printer set-up of the current run; released when the dialog closes.
    std::unique_ptr<platform::PrintSetup> prtDlg;
    // The document the run prints on; the application's printer unless set.
    platform::PagedCanvas* target = nullptr;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

private:
    Form1& main_;
    platform::PagedCanvas* printing_ = nullptr;
};

} // namespace windbrace
