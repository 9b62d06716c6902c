#pragma once

#include "programs/steelbeam/print/steel_printout.h"

#include "common/ui/print_dialog_frame.h"

#include <QImage>

#include <array>
#include <functional>

namespace common {
class SuiteHost;
}

namespace steelbeam {

using PrintWindowHooks = common::PrintPictureHooks;

// "   Drucken ": the options of the printout, the page numbers and the run.
// Made for one print command and deleted once it closes.
class Form6 : public common::PrintDialogFrame {
public:
    Form6(Model& m, common::SuiteHost& host, PrintWindowHooks hooks);

    std::array<platform::CheckBox*, 11> Check1{};
    platform::CheckBox* Check2 = nullptr;
    platform::CheckBox* Check7 = nullptr;
    // The picture inserted for the printout.
    QImage Picture1;
    int RemarkBlockLineCount = 0;

    // The design chapter; none: the chapter prints nothing.
    std::function<void(SteelPrintout&)> designBasis;

    void Command1_Click() override;

protected:
    void Form_Load() override;

private:
    Model& m_;
    common::SuiteHost& host_;
    PrintWindowHooks hooks_;
};

} // namespace steelbeam
