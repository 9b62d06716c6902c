#include "programs/timberwall/print/print_dialog.h"

#include "common/core/settings_files.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QGroupBox>
#include <QLabel>

namespace timberwall {

Form6::Form6(WallState& state, QImage logo)
    : st_(state)
    , logo_(std::move(logo))
{
    addChapterChecks(2040, QStringLiteral("Nachweis der Lagesicherheit drucken"));
    QWidget* options = Check1_8->parentWidget();
    auto option = [&](const QString& text, double top) {
        auto* b = new platform::OptionButton(text, options);
        platform::setTwipsGeometry(b, 180, top, 3900, 270);
        return b;
    };
    Option1_0 = option(QStringLiteral("Kurzausdruck"), 1380);
    Option1_1 = option(QStringLiteral("ausführlicher Ausdruck"), 1680);
    Option1_0->setValue(true);

    addPageNumberGroup(2160);
    platform::setTwipsSize(this, 4440, 4500);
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

void Form6::applyOptions(WallReport& r) const
{
    r.SystemGraphicOption = Check2->isChecked();
    r.AnchoringCheckOption = Check3->isChecked() ? -1 : 0;
    r.RemarksOption = Check1_8->isChecked() && Check1_8->isEnabled();
    r.ShortPrintoutOption = Option1_0->isChecked();
    r.BoundaryConditionsOption = Check4->isChecked() ? -1 : 0;
}

void Form6::Command1_Click()
{
    // The page boxes become whole page values, halves to the even one.
    if (!startCommand(st_.suite, true, true))
        return;
    st_.PrintPageNumbers = Check12->isChecked();

    prtDlg_ = std::make_unique<platform::PrintSetup>();
    platform::PagedCanvas* out = chooseOutput(*prtDlg_);
    if (!out)
        return;

    WallReport job(*out, st_, logo_);
    applyOptions(job);
    // The run lets no events through: the dialog reacts to input again once
    // OK has returned.
    job.onHeader = [this](int stepCount) { showJobStarted(stepCount); };
    runStoppableJob<ReportStopped>(*out, job.stopRequested, [&] { return RunWallReport(job); });
}

void Form6::Form_Unload(bool& cancel)
{
    // The frame's own unload step discards a failed run's pages.
    common::PrintDialogFrame::Form_Unload(cancel);
    prtDlg_.reset();
}

} // namespace timberwall
