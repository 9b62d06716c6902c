#pragma once

#include "programs/timberdiaphragm/print/report.h"

#include "common/ui/print_dialog_frame.h"

#include <memory>

namespace timberdiaphragm {

// "   Drucken ": the options and page numbers of the printout of the
// calculation just made, and the job. Made for one print command and
// deleted once it closes.
class Form6 : public common::PrintDialogFrame {
public:
    Form6(DiaphragmState& state, QImage logo = {}, QString programLine = kDiaphragmProgramLine);
    ~Form6() override;

    platform::CheckBox* Check1_8 = nullptr; // "Bemerkungen"
    platform::CheckBox* Check2 = nullptr;
    platform::CheckBox* Check3 = nullptr;
    platform::CheckBox* Check4 = nullptr;
    int PreliminaryRemarkCount = 0;
    ReportOptions options() const;

    void Command1_Click() override;

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override { nextFieldOnEnter(keyAscii); }
    void Form_Unload(bool& cancel) override;

private:
    DiaphragmState& st_;
    QImage logo_;
    QString programLine_;
    std::unique_ptr<platform::PrintSetup> prtDlg_;
};

} // namespace timberdiaphragm
