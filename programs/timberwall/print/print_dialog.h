#pragma once

#include "programs/timberwall/print/report.h"

#include "families/timber/ui/chapter_print_dialog.h"

#include <memory>

namespace platform {
class OptionButton;
}

namespace timberwall {

// "   Drucken ": the options and page numbers of the printout of the wall
// just calculated, and the job. Made for one print command and deleted
// once it closes.
class Form6 : public timber::ChapterPrintDialog {
public:
    explicit Form6(WallState& state, QImage logo = {});
    ~Form6() override;

    platform::OptionButton* Option1_0 = nullptr; // "Kurzausdruck"
    platform::OptionButton* Option1_1 = nullptr;
    // The options as OK takes them, into a report.
    void applyOptions(WallReport& r) const;

    void Command1_Click() override;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    WallState& st_;
    QImage logo_;
    std::unique_ptr<platform::PrintSetup> prtDlg_;
};

} // namespace timberwall
