#pragma once

#include "programs/timbercolumn/print/column_printout.h"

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

namespace timbercolumn {

// "   Drucken ": the options of the structural calculation, the page
// numbers and the job. Made for one print command, deleted once it closes.
class Form6 : public platform::Form {
public:
    // drawView draws a view of the column (1 y, 2 z) off-screen for page 1;
    // the names are those of the column's and the sill's timber.
    Form6(Model& m, common::SuiteHost& host, std::function<QImage(int view)> drawView, QString materialName,
          QString sillMaterialName);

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
    std::function<QImage(int)> drawView_;
    QString materialName_, sillMaterialName_;
    ColumnPrintout* running_ = nullptr;
};

} // namespace timbercolumn
