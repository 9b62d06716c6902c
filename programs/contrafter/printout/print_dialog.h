#pragma once

#include "programs/contrafter/printout/rafter_printout.h"

#include "platform/ui/form.h"

#include <array>
#include <memory>

class QPushButton;

namespace common {
class SuiteHost;
}

namespace platform {
class CheckBox;
class PagedCanvas;
class PrintSetup;
class ProgressBar;
class ValueBox2;
}

namespace contrafter {

// "  Drucken ": the options of the rafter printout, its page numbers and
// the job. Made for one print command and deleted once it closes.
class PrintDialog : public platform::Form {
public:
    PrintDialog(ContrafterState& state, common::SuiteHost& host);
    ~PrintDialog() override;

    platform::CheckBox* Check2 = nullptr;
    std::array<platform::CheckBox*, 5> Check1{};
    platform::CheckBox* Check12 = nullptr;
    platform::ValueBox2* Textbox1 = nullptr;
    platform::ProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command1 = nullptr; // OK
    QPushButton* Command2 = nullptr; // Abbruch
    QPushButton* Command3 = nullptr; // Druck stoppen

    // Where the job prints; none: the application's printer.
    platform::PagedCanvas* target = nullptr;
    // The chapters of the job.
    PrintChapters chapters = standardChapters();

    // Additional loads, drift or partial loads: the second picture exists.
    bool additionalLoadsExist() const;
    // The options as "OK" takes them from the boxes.
    PrintOptions options() const;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Check2_Click();
    void Check12_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    ContrafterState& st_;
    common::SuiteHost& host_;
    std::unique_ptr<platform::PrintSetup> prtDlg_;
    RafterPrintout* running_ = nullptr;
};

} // namespace contrafter
