#pragma once

#include "programs/steelcolumn/print/column_printout.h"

#include "platform/ui/form.h"

#include <array>
#include <functional>

class QPushButton;

namespace common {
class SuiteHost;
}

namespace platform {
class CheckBox;
class PagedCanvas;
class ProgressBar;
class ValueBox2;
}

namespace steelcolumn {

// "   Drucken ": the options of the structural calculation, the page
// numbers and the job. Made for one print command, deleted once it closes.
class Form6 : public platform::Form {
public:
    // drawView draws a view of the column off-screen for page 1.
    Form6(Model& m, common::SuiteHost& host, std::function<QImage(ColumnView)> drawView);

    platform::CheckBox* Check2 = nullptr;
    std::array<platform::CheckBox*, 2> Check1{};
    platform::CheckBox* Check12 = nullptr;
    platform::ValueBox2* Textbox1 = nullptr;
    platform::ProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command1 = nullptr; // OK
    QPushButton* Command2 = nullptr; // Abbruch
    QPushButton* Command3 = nullptr; // Druck stoppen

    // The options as the last "OK" took them.
    ColumnPrintOptions options;

    // Where the job prints; none: the application's printer.
    platform::PagedCanvas* target = nullptr;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Check12_Click();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    Model& m_;
    common::SuiteHost& host_;
    std::function<QImage(ColumnView)> drawView_;
    ColumnPrintout* running_ = nullptr;
};

} // namespace steelcolumn
