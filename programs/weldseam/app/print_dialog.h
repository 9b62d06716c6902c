#pragma once

#include "platform/ui/form.h"

#include <array>
#include <cstdint>
#include <memory>

class QLineEdit;
class QPushButton;

namespace platform {
class CheckBox;
class PagedCanvas;
class PrintSetup;
class ProgressBar;
class ValueBox2;
} // namespace platform

namespace weldseam {

class Form1;

// "   Drucken ": what the printed calculation holds and its page numbers;
// "OK" asks for the printer and prints the whole document.
class Form6 : public platform::Form {
public:
    explicit Form6(Form1& main);
    ~Form6() override;

    std::array<platform::CheckBox*, 9> Check1{}; // only element 8, "Bemerkungen"
    platform::CheckBox* Check2;                  // "Systemgrafik drucken"
    platform::CheckBox* Check3;                  // "Mängelliste drucken"
    platform::CheckBox* Check12;                 // "Seitenzahl drucken"
    platform::ValueBox2* Textbox1;               // start page
    platform::ValueBox2* Textbox100;             // suffix
    QLineEdit* Text200;                          // index
    platform::ProgressBar* ProgressBar1;
    QPushButton* Command1; // OK
    QPushButton* Command2; // Abbruch
    QPushButton* Command3; // Druck stoppen

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Check12_Click();

    bool IncludeRemarks = true;
    bool IncludeSystemGraphic = true;
    std::int16_t IncludeDefectList = 0;
    std::int16_t LastPageNumber = 0;
    // The printer set-up of the last "OK"; released when the dialog closes.
    std::unique_ptr<platform::PrintSetup> prtDlg;
    // The document the run prints on; the application's printer unless set.
    platform::PagedCanvas* target = nullptr;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    Form1& main_;
    platform::PagedCanvas* printing_ = nullptr;
};

} // namespace weldseam
