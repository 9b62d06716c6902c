#include "programs/timberwall/print/print_dialog.h"

#include "common/core/settings_files.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>

namespace timberwall {

Form6::Form6(WallState& state, QImage logo)
    : st_(state)
    , logo_(std::move(logo))
{
    setKeyPreview(true);

    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    const auto boxes = addOptionGroup({120, 60, 4200, 2040},
                                      {QStringLiteral("Bemerkungen"), QStringLiteral("Systemgrafik drucken"),
                                       QStringLiteral("Nachweis der Lagesicherheit drucken"), QStringLiteral("Randbedingungen drucken")},
                                      180, 180, 300, 3900, {true, true, true, false}, &bold);
    Check1_8 = boxes[0];
    Check2 = boxes[1];
    Check3 = boxes[2];
    Check4 = boxes[3];
    QWidget* options = boxes[0]->parentWidget();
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
    if (!startCommand(st_.suite, false))
        return;
    st_.PrintPageNumbers = Check12->isChecked();

    prtDlg_ = std::make_unique<platform::PrintSetup>();
    platform::PagedCanvas* out = chooseOutput(*prtDlg_);
    if (!out)
        return;

    WallReport job(*out, st_, logo_);
    applyOptions(job);
    job.onHeader = [this](int stepCount) {
        showJobStarted(stepCount);
        // "Druck stoppen" is the one control that works while pages print.
        platform::doEvents();
    };
    runStoppableJob<ReportStopped>(*out, job.stopRequested, [&] { RunWallReport(job); });
}

void Form6::Form_Unload(bool&)
{
    prtDlg_.reset();
}

} // namespace timberwall
