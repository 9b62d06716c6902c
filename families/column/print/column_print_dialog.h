#pragma once

// "   Drucken " of both column programs: "Systembild drucken", the two
// reaction boxes, the start page and the run of one job. Each program keeps
// its options, which boxes it offers and its printout.

#include "common/ui/print_dialog_frame.h"

#include <array>
#include <cstdint>

namespace common {
class SuiteHost;
struct SuiteSettings;
}

namespace platform {
class CheckBox;
class PagedCanvas;
}

namespace columns {

class ColumnPrintDialog : public common::PrintDialogFrame {
public:
    platform::CheckBox* Check2 = nullptr;
    std::array<platform::CheckBox*, 2> Check1{};

    void Command1_Click() override;

protected:
    explicit ColumnPrintDialog(common::SuiteHost& host);

    // The boxes as the dialog opens: the system picture ticked unless the
    // suite's default says no, the page numbers from one, the reaction boxes
    // cleared where asked and enabled or not.
    void loadBoxes(bool clearReactions, bool offerReactions);

    // What "OK" takes from the boxes.
    virtual void takeBoxes(bool systemPicture, bool characteristicReactions, std::int16_t combinationReactions) = 0;
    // Prints the job on out; true when it ran to its end or was stopped.
    virtual bool printJob(platform::PagedCanvas& out, common::SuiteSettings& s) = 0;

    common::SuiteHost& host_;
};

} // namespace columns
