#include "programs/contrafter/print/print_dialog.h"

#include "programs/contrafter/graphics/system_pictures.h"

#include "common/ui/suite_host.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QFont>
#include <QFrame>

namespace contrafter {

namespace {

QFont arialBold(double pt)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pt);
    f.setBold(true);
    return f;
}

} // namespace

PrintDialog::PrintDialog(ContrafterState& state, common::SuiteHost& host)
    : common::PrintDialogFrame(QStringLiteral("PrintDialog"), QStringLiteral("  Drucken "))
    , st_(state)
    , host_(host)
{
    // A job that finds no printer leaves the run's caption.
    keepRunCaption = true;

    struct Box {
        int index; // -1: Check2
        const char* caption;
    };
    const Box boxes[] = {
        {-1, "Systemgrafik drucken"},
        {0, "Grafik mit Zusatzlasten drucken"},
        {4, "Tabelle mit cpe - Werten und Windlasten drucken"},
        {2, "Auflagerkräfte für Leeseite bzw. Anströmung unter 90° / 180° drucken"},
        {3, "Auflagerkräfte auch in [kN] drucken"},
        {1, "Zusatzhinweise DIN 1052 drucken"},
    };
    double y = 180;
    for (const Box& b : boxes) {
        auto* box = new platform::CheckBox(QString::fromUtf8(b.caption), this);
        box->setFont(arialBold(8.25));
        platform::setTwipsGeometry(box, 240, y, 6700, 270);
        y += 300;
        if (b.index == -1)
            Check2 = box;
        else
            Check1[std::size_t(b.index)] = box;
    }

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    platform::setTwipsGeometry(frame, 120, y + 60, 6900, 900);
    addPageNumberCheck(frame, 120, 90, 3000)->setFont(arialBold(9));
    addPageBox(frame, QStringLiteral("Textbox1"), QStringLiteral("Startseite :"), 1, 120, 450, 2600, 330);
    // Five digits; a start page beyond 32767 is printed as 32767.
    Textbox1->setMaxvalue(99999);
    y += 1080;

    addProgressBar(120, y, 6900, 250);
    y += 400;
    addButtons(y, 420, 120, 2100, 2520, 2100, 4920, 2100);
    platform::setTwipsSize(this, 7215, 5220);

    connect(Check2, &platform::CheckBox::Click, this, [this] { guard([&] { Check2_Click(); }); });
    connectFrame(true);
}

PrintDialog::~PrintDialog() = default;

bool PrintDialog::additionalLoadsExist() const
{
    const Model& m = st_.model;
    return m.in.AdditionalLoadCount > 0 || m.in.SnowDriftOn || m.PartialLoadOn != 0;
}

void PrintDialog::Form_Load()
{
    const common::SuiteSettings& s = st_.suite;
    Check2->setChecked(true);
    Check1[4]->setChecked(true);
    Check1[2]->setChecked(true);
    Check1[3]->setChecked(false);
    Check1[1]->setChecked(false);
    const bool extra = additionalLoadsExist();
    Check1[0]->setEnabled(extra);
    Check1[0]->setChecked(extra);
    // Only a False setting (or none) clears them; a -1 in the file counts as set.
    if (!common::isNotFalse(s.header.PrintSystemPicturesByDefault))
        Check2->setChecked(false);
    Check2_Click();

    Check12->setChecked(s.print.PrintPageNumbers == -1 && common::isNotFalse(s.header.PrintPageNumbersByDefault));
    Textbox1->setValue(1);
    Check12_Click();
    centerOnScreen();
}

void PrintDialog::Check2_Click()
{
    if (Check2->isChecked()) {
        if (additionalLoadsExist()) {
            Check1[0]->setEnabled(true);
            Check1[0]->setChecked(true);
        }
    } else {
        Check1[0]->setChecked(false);
        Check1[0]->setEnabled(false);
    }
}

PrintOptions PrintDialog::options() const
{
    auto on = [this](int i) { return Check1[std::size_t(i)]->isChecked(); };
    PrintOptions o;
    o.PrintSystemGraphic = Check2->isChecked();
    o.PrintAdditionalLoadsGraphic = o.PrintSystemGraphic && on(0) && Check1[0]->isEnabled();
    o.PrintCpeTable = on(4);
    o.PrintWindSupportForces = on(2);
    o.PrintSupportForcesInKN = on(3);
    o.PrintConstructionNotes = on(1);
    o.RemarksToPrint = st_.model.remarks.RemarkLineCount != 0;
    return o;
}

QImage PrintDialog::systemPicture(int graphic) const
{
    return systemPictureImage(st_.model, graphic, st_.GraphicValuesOn, st_.ZoomScale);
}

void PrintDialog::Command1_Click()
{
    common::SuiteSettings& s = st_.suite;
    if (!startCommand(s, false))
        return;

    prtDlg_ = std::make_unique<platform::PrintSetup>();
    platform::PagedCanvas* out = chooseOutput(*prtDlg_);
    if (!out)
        return;

    RafterPrintout job(*out, st_, host_.logoImage());
    job.opt = options();
    job.systemPicture = [this](int graphic) { return systemPicture(graphic); };
    job.onFrame = frameShown(job.PrintSectionCount);
    // The run returns false only where it ends at a step it cannot take; the
    // dialog then stays as the run left it, without a message.
    runStoppableJob<PrintStopped>(*out, job.stopRequested, [&] {
        return RunRafterPrintout(job, chapters) ? JobEnd::Ended : JobEnd::StoppedAtStep;
    });
}

void PrintDialog::Form_Unload(bool& cancel)
{
    // The frame's own unload step discards a failed run's pages.
    common::PrintDialogFrame::Form_Unload(cancel);
    prtDlg_.reset();
}

} // namespace contrafter
