#pragma once

#include "programs/steelcolumn/print/column_printout.h"

#include "common/ui/print_dialog_frame.h"

#include <array>
#include <functional>

namespace common {
class SuiteHost;
}

namespace steelcolumn {

// "   Drucken ": the options of the structural calculation, the page
// numbers and the job. Made for one print command, deleted once it closes.
class Form6 : public common::PrintDialogFrame {
public:
    // drawView draws a view of the column off-screen for page 1.
    Form6(Model& m, common::SuiteHost& host, std::function<QImage(ColumnView)> drawView);

    platform::CheckBox* Check2 = nullptr;
    std::array<platform::CheckBox*, 2> Check1{};

    // The options as the last "OK" took them.
    ColumnPrintOptions options;

    void Command1_Click() override;

protected:
    void Form_Load() override;

private:
    Model& m_;
    common::SuiteHost& host_;
    std::function<QImage(ColumnView)> drawView_;
};

} // namespace steelcolumn
