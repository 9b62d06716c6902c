#pragma once

#include "programs/timberwall/print/report.h"

#include "common/ui/print_dialog_frame.h"

#include <memory>

namespace platform {
class OptionButton;
}

namespace timberwall {

// "   Drucken ": the options and page numbers of the printout of the wall
// just calculated, and the job. Made for one print command and deleted
// once it closes.
class Form6 : public common::PrintDialogFrame {
public:
    explicit Form6(WallState& state, QImage logo = {});
    ~Form6() override;

    platform::CheckBox* Check1_8 = nullptr; // "Bemerkungen"
    platform::CheckBox* Check2 = nullptr;
    platform::CheckBox* Check3 = nullptr;
    platform::CheckBox* Check4 = nullptr;
    platform::OptionButton* Option1_0 = nullptr; // "Kurzausdruck"
    platform::OptionButton* Option1_1 = nullptr;
    int PreliminaryRemarkCount = 0;
    // The options as OK takes them, into a report.
    void applyOptions(WallReport& r) const;

    void Command1_Click() override;

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override { nextFieldOnEnter(keyAscii); }
    void Form_Unload(bool& cancel) override;

private:
    WallState& st_;
    QImage logo_;
    std::unique_ptr<platform::PrintSetup> prtDlg_;
};

} // namespace timberwall
