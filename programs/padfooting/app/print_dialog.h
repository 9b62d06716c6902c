#pragma once

#include "platform/ui/form.h"

#include <array>
#include <memory>

class QLineEdit;
class QPushButton;

namespace platform {
class CheckBox;
class OptionButton;
class PagedCanvas;
class PrintSetup;
class ProgressBar;
class ValueBox2;
}

namespace padfooting {

class Form1;
struct PrintState;

// "   Drucken ": what the printed calculation holds and how its pages are
// numbered; "OK" asks for the printer and prints the whole document.
class Form6 : public platform::Form {
public:
    explicit Form6(Form1& main);
    ~Form6() override;

    std::array<platform::CheckBox*, 9> Check1{}; // 0, 5, 7 and 8 exist
    platform::CheckBox* Check2 = nullptr;
    std::array<platform::OptionButton*, 2> Option1{};
    platform::CheckBox* Check12 = nullptr;
    platform::ValueBox2* Textbox1 = nullptr;   // "Startseite :"
    platform::ValueBox2* Textbox100 = nullptr; // "Suffix :"
    QLineEdit* Text200 = nullptr;              // "Index :"
    platform::ProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command1 = nullptr; // OK
    QPushButton* Command2 = nullptr; // Abbruch
    QPushButton* Command3 = nullptr; // Druck stoppen

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Check12_Click();

    // Read from "DSeite.dat" when the dialog opens.
    int LastPageNumber = 0;
    // The printer set-up of the current run; released when the dialog closes.
    std::unique_ptr<platform::PrintSetup> PrinterDialog;
    // The document the run prints on; the application's printer unless set.
    platform::PagedCanvas* target = nullptr;

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;
    void Form_KeyPress(int& keyAscii) override;

private:
    Form1& main_;
    PrintState* printing_ = nullptr;
};

} // namespace padfooting
