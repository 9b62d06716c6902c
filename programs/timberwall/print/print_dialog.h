#pragma once

#include "programs/timberwall/print/report.h"

#include "platform/ui/form.h"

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

namespace timberwall {

// "   Drucken ": the options and page numbers of the printout of the wall
// just calculated, and the job. Made for one print command and deleted
// once it closes.
class Form6 : public platform::Form {
public:
    explicit Form6(WallState& state, QImage logo = {});
    ~Form6() override;

    platform::CheckBox* Check1_8 = nullptr; // "Bemerkungen"
    platform::CheckBox* Check2 = nullptr;
    platform::CheckBox* Check3 = nullptr;
    platform::CheckBox* Check4 = nullptr;
    platform::OptionButton* Option1_0 = nullptr; // "Kurzausdruck"
    platform::OptionButton* Option1_1 = nullptr;
    platform::CheckBox* Check12 = nullptr;
    platform::ValueBox2* Textbox1 = nullptr;
    platform::ValueBox2* Textbox100 = nullptr;
    QLineEdit* Text200 = nullptr;
    platform::ProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command1 = nullptr; // OK
    QPushButton* Command2 = nullptr; // Abbruch
    QPushButton* Command3 = nullptr; // Druck stoppen

    // Where the job prints; none: the application's printer.
    platform::PagedCanvas* target = nullptr;

    int PreliminaryRemarkCount = 0;
    // The options as OK takes them, into a report.
    void applyOptions(WallReport& r) const;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Check12_Click();

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Unload(bool& cancel) override;

private:
    WallState& st_;
    QImage logo_;
    std::unique_ptr<platform::PrintSetup> prtDlg_;
    WallReport* running_ = nullptr;
};

} // namespace timberwall
