#pragma once

#include "programs/timberdiaphragm/print/report.h"

#include "families/timber/ui/chapter_print_dialog.h"

#include <memory>

namespace timberdiaphragm {

// "   Drucken ": the options and page numbers of the printout of the
// calculation just made, and the job. Made for one print command and
// deleted once it closes.
class Form6 : public timber::ChapterPrintDialog {
public:
    Form6(DiaphragmState& state, QImage logo = {}, QString programLine = kDiaphragmProgramLine);
    ~Form6() override;

    ReportOptions options() const;

    void Command1_Click() override;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    DiaphragmState& st_;
    QImage logo_;
    QString programLine_;
    std::unique_ptr<platform::PrintSetup> prtDlg_;
};

} // namespace timberdiaphragm
