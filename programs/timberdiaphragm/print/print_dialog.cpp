#include "programs/timberdiaphragm/print/print_dialog.h"

#include "common/core/settings_files.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>
#include <QLabel>

namespace timberdiaphragm {

Form6::Form6(DiaphragmState& state, QImage logo, QString programLine)
    : st_(state)
    , logo_(std::move(logo))
    , programLine_(std::move(programLine))
{
    addChapterChecks(1440, QStringLiteral("Lastgrafiken drucken"));

    addPageNumberGroup(1560);
    // The index letter is typed in the font of the two page boxes.
    Text200->setFont(Textbox1->font());
    platform::setTwipsSize(this, 4440, 3900);
    // A page counter below 0 proposes a start page below 1: printed as proposed.
    lowStartPages = true;
    // Only a cancelled set-up names the dialog " Drucken" again: without a
    // printer, or after a run that could not end, the run's caption stays.
    keepRunCaption = true;
    runCaptionBeforeRangeCheck = true;

    connectFrame(true);
}

Form6::~Form6() = default;

void Form6::Form_Load()
{
    loadChapterChecks(st_.model, st_.suite, st_.PrintPageNumbers);
}

ReportOptions Form6::options() const
{
    ReportOptions o;
    o.PrintSystemGraphicOption = Check2->isChecked();
    o.PrintLoadGraphicsOption = Check3->isChecked();
    o.PrintRemarksOption = Check1_8->isChecked() && Check1_8->isEnabled();
    o.PrintBoundaryConditionsOption = Check4->isChecked();
    return o;
}

void Form6::Command1_Click()
{
    // The page boxes become whole page values, halves to the even one.
    if (!startCommand(st_.suite, true, true))
        return;
    st_.PrintPageNumbers = Check12->isChecked();
    const ReportOptions opt = options();

    prtDlg_ = std::make_unique<platform::PrintSetup>();
    platform::PagedCanvas* out = chooseOutput(*prtDlg_);
    if (!out)
        return;

    DiaphragmReport job(*out, st_, logo_, programLine_);
    job.opt = opt;
    // The run lets no events through: the dialog reacts to input again once
    // OK has returned.
    job.onHeader = [this](int stepCount) { showJobStarted(stepCount); };
    runStoppableJob<ReportStopped>(*out, job.stopRequested, [&] { return RunDiaphragmReport(job); });
}

void Form6::Form_Unload(bool& cancel)
{
    // The frame's own unload step discards a failed run's pages.
    common::PrintDialogFrame::Form_Unload(cancel);
    prtDlg_.reset();
}

} // namespace timberdiaphragm
