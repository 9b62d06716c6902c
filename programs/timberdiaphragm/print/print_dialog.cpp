#include "programs/timberdiaphragm/print/print_dialog.h"

#include "common/core/settings_files.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>

namespace timberdiaphragm {

Form6::Form6(DiaphragmState& state, QImage logo, QString programLine)
    : st_(state)
    , logo_(std::move(logo))
    , programLine_(std::move(programLine))
{
    setKeyPreview(true);

    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    const auto boxes = addOptionGroup({120, 60, 4200, 1440},
                                      {QStringLiteral("Bemerkungen"), QStringLiteral("Systemgrafik drucken"),
                                       QStringLiteral("Lastgrafiken drucken"), QStringLiteral("Randbedingungen drucken")},
                                      180, 180, 300, 3900, {true, true, true, false}, &bold);
    Check1_8 = boxes[0];
    Check2 = boxes[1];
    Check3 = boxes[2];
    Check4 = boxes[3];

    addPageNumberGroup(1560);
    platform::setTwipsSize(this, 4440, 3900);

    connectFrame(true);
}

Form6::~Form6() = default;

void Form6::Form_Load()
{
    const Model& m = st_.model;
    common::SuiteSettings& s = st_.suite;
    PreliminaryRemarkCount = remarkBlocks(m.PreliminaryRemarkLines, m.RemarkLineCount);
    offerChapter(Check1_8, PreliminaryRemarkCount != 0);
    Check2->setChecked(true);

    loadPageNumbersAfterLast(s, st_.PrintPageNumbers, true);
    pageNumbersOffUnlessDefault(s);
    if (!common::isTrue(s.header.PrintSystemPicturesByDefault))
        Check2->setChecked(false);
    centerOnScreen();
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
    if (!startCommand(st_.suite, false))
        return;
    st_.PrintPageNumbers = Check12->isChecked();
    const ReportOptions opt = options();

    prtDlg_ = std::make_unique<platform::PrintSetup>();
    platform::PagedCanvas* out = chooseOutput(*prtDlg_);
    if (!out)
        return;

    DiaphragmReport job(*out, st_, logo_, programLine_);
    job.opt = opt;
    job.onHeader = [this](int stepCount) {
        showJobStarted(stepCount);
        // "Druck stoppen" is the one control that works while pages print.
        platform::doEvents();
    };
    runStoppableJob<ReportStopped>(*out, job.stopRequested, [&] { RunDiaphragmReport(job); });
}

void Form6::Form_Unload(bool&)
{
    prtDlg_.reset();
}

} // namespace timberdiaphragm
