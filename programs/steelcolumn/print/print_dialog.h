#pragma once

#include "programs/steelcolumn/print/column_printout.h"

#include "families/column/print/column_print_dialog.h"

#include <functional>

namespace common {
class SuiteHost;
}

namespace steelcolumn {

// "   Drucken ": the options of the structural calculation, the page
// numbers and the job. Made for one print command, deleted once it closes.
class Form6 : public columns::ColumnPrintDialog {
public:
    // drawView draws a view of the column off-screen for page 1.
    Form6(Model& m, common::SuiteHost& host, std::function<QImage(ColumnView)> drawView);

    // The options as the last "OK" took them.
    ColumnPrintOptions options;

protected:
    void Form_Load() override;
    void takeBoxes(bool systemPicture, bool characteristicReactions, std::int16_t combinationReactions) override;
    bool printJob(platform::PagedCanvas& out, common::SuiteSettings& s) override;

private:
    Model& m_;
    std::function<QImage(ColumnView)> drawView_;
};

} // namespace steelcolumn
