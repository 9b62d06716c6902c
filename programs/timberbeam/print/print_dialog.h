#pragma once

#include "programs/timberbeam/print/timber_printout.h"

#include "common/ui/print_dialog_frame.h"

#include <QImage>

#include <array>
#include <functional>

namespace common {
class SuiteHost;
}

namespace timberbeam {

using PrintWindowHooks = common::PrintPictureHooks;

// "   Drucken ": the options of the printout, the page numbers and the run.
// Made for one print command and deleted once it closes.
class Form6 : public common::PrintDialogFrame {
public:
    Form6(Model& m, common::SuiteHost& host, PrintWindowHooks hooks);

    std::array<platform::CheckBox*, 10> Check1{};
    platform::CheckBox* Check2 = nullptr;
    platform::CheckBox* Check7 = nullptr;
    // The picture inserted for the printout.
    QImage Picture1;
    int RemarkLineTally = 0;

    // The chapters after the loads; none: left out.
    std::function<void(TimberPrintout&)> forcesChapter;
    std::function<void(TimberPrintout&, int box)> lineChapter;
    std::function<void(TimberPrintout&)> designChapter;

    void Command1_Click() override;

protected:
    void Form_Load() override;

private:
    Model& m_;
    common::SuiteHost& host_;
    PrintWindowHooks hooks_;
};

// The zero-point table is offered only for z loads with snow or wind as
// full loads and no imposed loads.
bool zeroPointTableOffered(const Model& m);

} // namespace timberbeam
