#pragma once

#include "programs/timberbeam/print/timber_printout.h"

#include "platform/ui/form.h"

#include <QImage>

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

namespace timberbeam {

// What the run needs of the main window: the system picture drawn
// off-screen, and the window's drawing redrawn after it.
struct PrintWindowHooks {
    std::function<QImage()> drawSystem;
    std::function<void()> systemPrinted;
};

// "   Drucken ": the options of the printout, the page numbers and the run.
// Made for one print command and deleted once it closes.
class Form6 : public platform::Form {
public:
    Form6(Model& m, common::SuiteHost& host, PrintWindowHooks hooks);

    std::array<platform::CheckBox*, 10> Check1{};
    platform::CheckBox* Check2 = nullptr;
    platform::CheckBox* Check7 = nullptr;
    platform::CheckBox* Check12 = nullptr;
    platform::ValueBox2* Textbox1 = nullptr;
    platform::ProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command1 = nullptr; // OK
    QPushButton* Command2 = nullptr; // Abbruch
    QPushButton* Command3 = nullptr; // Druck stoppen
    // The picture inserted for the printout.
    QImage Picture1;
    int RemarkLineTally = 0;

    // Where the run prints; none: the application's printer.
    platform::PagedCanvas* target = nullptr;
    // The chapters after the loads; none: left out.
    std::function<void(TimberPrintout&)> forcesChapter;
    std::function<void(TimberPrintout&, int box)> lineChapter;
    std::function<void(TimberPrintout&)> designChapter;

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
    PrintWindowHooks hooks_;
    TimberPrintout* running_ = nullptr;
};

// The zero-point table is offered only for z loads with snow or wind as
// full loads and no imposed loads.
bool zeroPointTableOffered(const Model& m);

} // namespace timberbeam
