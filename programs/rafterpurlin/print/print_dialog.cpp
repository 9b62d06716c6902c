/*
 * Shows the tick boxes for the purlin printout and starts the job from them. The constructor
 * builds the boxes, Form_Load sets ticks from the settings and the model, and Command1_Click turns
 * them into a PrintOptions for a PurlinPrintout. Dialog and job work on the same st_. The printer
 * setup stays in prtDlg_ from the click until Form_Unload.
 */
#include "programs/rafterpurlin/print/print_dialog.h"

#include "common/core/settings_files.h"
#include "common/ui/suite_host.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QApplication>
#include <QFrame>

namespace rafterpurlin {

PrintDialog::PrintDialog(RafterpurlinState& state, common::SuiteHost& host)
    : common::PrintDialogFrame(QStringLiteral("PrintDialog"), QStringLiteral("  Drucken "))
    , st_(state)
    , host_(host)
{
    setKeyPreview(true);

    // -1 Check2, -2 Check7
    const std::vector<std::vector<ChapterBox>> groups = {
        {{-1, "Systemgrafik drucken"},
         {4, "Tabelle mit cpe - Werten und Windlasten drucken"},
         {2, "Auflagerkräfte für Anströmung unter 90° / 180° drucken"},
         {5, "Tabelle mit Auflagerpressungen drucken"},
         {6, "Tabelle mit Gelenkkräften drucken"}},
        {{3, "Md -Linien drucken"}, {0, "Vd - Linien drucken"}, {1, "w,fin - Linien drucken"},
         {-2, "Grafiken mit Werten  drucken"}},
        {{7, "Angaben / Grafik für Gelenkausbildung drucken"}}};
    // Numbers from 0 up are slots of Check1, so the listed order differs from the index: slot 4
    // follows Check2 directly. Each slot from 0 to 7 must appear once, as Form_Load needs them
    // filled.
    double y = addChapterList(groups, {5700, 285, 5800}, intoBoxes(Check1, Check2, Check7));
    Check2->setChecked(true);
    // Form_Load leaves this tick alone, so it is the starting state.
    Check7->setChecked(true);

    addPageNumberPanel(y + 60);
    // Only the start page is held to five characters.
    Textbox100->setMaxlength(0);
    // A counter file below 0 proposes a start page below 1; it prints as
    // proposed.
    lowStartPages = true;
    y += 1450;

    addProgressBar(120, y, 5880, 250);
    y += 350;
    addButtons(y, 420, 120, 1900, 2110, 1900, 4100, 1900);
    platform::setTwipsSize(this, 6135, y + 900);

    connectFrame(true);
}

PrintDialog::~PrintDialog() = default;

void PrintDialog::Form_Load()
{
    common::SuiteSettings& s = st_.suite;
    const Position& in = st_.model.in;
    for (int i : {2, 4, 5, 6, 7})
        Check1[std::size_t(i)]->setChecked(false);
    for (int i : {0, 1, 3})
        Check1[std::size_t(i)]->setChecked(true);

    loadPageNumbersAfterLast(s, s.print.PrintPageNumbers == -1);
    pageNumbersOffUnlessDefault(s);
    // Without hinges both hinge boxes are greyed; with them, box 7 also needs a joint type of 2 or
    // more. HingeCount 2 with type 1 frees box 6 only.
    if (in.HingeCount != 0) {
        Check1[6]->setEnabled(true);
        Check1[7]->setEnabled(in.HingeJointType >= 2);
    } else {
        Check1[6]->setEnabled(false);
        Check1[7]->setEnabled(false);
    }
    // Only a False setting (or none) clears them; a -1 in the file counts as set.
    if (!common::isNotFalse(s.header.PrintSystemPicturesByDefault))
        Check2->setChecked(false);
    // The three were ticked above, so this setting can only take ticks away and has to be applied
    // after that loop.
    if (!common::isNotFalse(s.header.PrintForceDiagramsByDefault))
        for (int i : {0, 1, 3})
            Check1[std::size_t(i)]->setChecked(false);
    centerOnScreen();
}

void PrintDialog::Form_KeyPress(int& keyAscii)
{
    if (keyAscii != 13)
        return;
    // The focus may sit in a child of the named field, so the parents are searched too, stopping
    // short of the dialog itself. If no name matches, Enter keeps its code.
    for (QWidget* w = QApplication::focusWidget(); w && w != this; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name.startsWith(QStringLiteral("Text")) || name.startsWith(QStringLiteral("Comb"))) {
            keyAscii = 0;
            focusNextField();
            return;
        }
    }
}

PrintOptions PrintDialog::options() const
{
    auto on = [this](int i) { return Check1[std::size_t(i)]->isChecked(); };
    PrintOptions o;
    o.PrintSystemGraphic = Check2->isChecked();
    o.PrintWindSupportForces = on(2);
    o.PrintBearingPressureTable = on(5);
    // A disabled box prints nothing, whatever its tick.
    o.PrintHingeForceTable = on(6) && Check1[6]->isEnabled();
    o.PrintHingeDesign = on(7) && Check1[7]->isEnabled();
    o.PrintCpeTable = on(4);
    // Comes from the model, since no box stands for the remarks.
    o.RemarksPresent = st_.model.remarks.RemarkLineCount != 0;
    o.MomentEnvelopes = on(3);
    o.ShearEnvelopes = on(0);
    o.DeflectionLines = on(1);
    return o;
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
    const PrintOptions opt = options();
    // Written to the shared state before the run, because the job holds st_ by reference.
    st_.GraphicValuesOn = Check7->isChecked() ? 1 : 0;

    PurlinPrintout job(*out, st_, host_.settingsFiles(), host_.logoImage());
    job.opt = opt;
    job.systemPicture = systemPicture;
    job.onFrame = frameShown(job.ChapterCount);
    // finishPage tests stopRequested and throws PrintStopped, the type named here, so a stop takes
    // hold at a page end.
    runStoppableJob<PrintStopped>(*out, job.stopRequested, [&] { RunPurlinPrintout(job, chapters); });
}

void PrintDialog::Form_Unload(bool& cancel)
{
    // The frame's own unload step discards a failed run's pages.
    common::PrintDialogFrame::Form_Unload(cancel);
    // Released last, so the setup still exists while the frame discards pages.
    prtDlg_.reset();
}

} // namespace rafterpurlin
