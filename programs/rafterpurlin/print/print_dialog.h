#pragma once

#include "programs/rafterpurlin/print/purlin_printout.h"

#include "common/ui/print_dialog_frame.h"

#include <array>
#include <memory>

namespace common {
class SuiteHost;
}

namespace rafterpurlin {

// "  Drucken ": the options of the printout, its page numbers and the job.
// Made for one print command and deleted once it closes.
class PrintDialog : public common::PrintDialogFrame {
public:
    PrintDialog(RafterpurlinState& state, common::SuiteHost& host);
    ~PrintDialog() override;

    platform::CheckBox* Check2 = nullptr;
    std::array<platform::CheckBox*, 8> Check1{};
    platform::CheckBox* Check7 = nullptr;

    // The main window's system picture, fitted to its box.
    std::function<QImage()> systemPicture;
    // The chapters of the job.
    PrintChapters chapters = standardChapters();

    // The options as "OK" takes them from the boxes.
    PrintOptions options() const;

    void Command1_Click() override;

protected:
    void Form_Load() override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Unload(bool& cancel) override;

private:
    RafterpurlinState& st_;
    common::SuiteHost& host_;
    std::unique_ptr<platform::PrintSetup> prtDlg_;
};

} // namespace rafterpurlin
