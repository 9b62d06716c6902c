/*
 * Lets the user pick which parts of the calculation to print, then runs the print job. Loading
 * resets the running positions and presets the boxes from the suite settings and the model's
 * remarks. The OK command copies the boxes into the run, asks for an output and hands both to the
 * document printer, then unloads the dialog. Main window, model and settings are reached by
 * reference, so the main window must outlive this dialog.
 */
#include "programs/windbrace/app/print_dialog.h"

#include "common/ui/tool_pictures.h"
#include "programs/windbrace/app/main_window.h"
#include "programs/windbrace/analysis/state.h"

#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QStyle>

namespace windbrace {

Form6::Form6(Form1& main)
    : main_(main)
{
    platform::setTwipsSize(this, 4815, 3240);
    // Unlike the frame's other dialogs, this one can be moved.
    setMovable(true);

    addPageNumberCheck(this, 240, 180, 2200, 300);
    addPageBox(this, QStringLiteral("Textbox1"), QStringLiteral("Startseite :"), 1, 2520, 150, 2100, 360)->setValue(1);
    Check3 = new platform::CheckBox(QStringLiteral("Angaben zum Fusspunkt drucken"), this);
    Check3->setValue(1);
    platform::setTwipsGeometry(Check3, 240, 660, 4300, 300);
    Check1[8] = new platform::CheckBox(QStringLiteral("Bemerkungen"), this);
    Check1[8]->setValue(1);
    platform::setTwipsGeometry(Check1[8], 240, 1020, 4300, 300);
    Check2 = new platform::CheckBox(QStringLiteral("Systemgrafiken drucken"), this);
    Check2->setValue(1);
    platform::setTwipsGeometry(Check2, 240, 1380, 4300, 300);
    addProgressBar(240, 1920, 4335, 300);

    addButtons(2520, 495, 240, 1335, 1740, 1335, 3240, 1335);
    Command1->setIcon(common::toolPicture(common::ToolPicture::Print));
    // Only a cancelled set-up names the dialog " Drucken" again: without a
    // printer the run's caption stays.
    keepRunCaption = true;

    connectFrame(false);
}

Form6::~Form6() = default;

void Form6::Form_Load()
{
    WindbraceState& st = main_.state();
    const common::PositionRemarks& r = st.model.remarks;
    const common::SuiteSettings& s = st.suite;
    // A fresh run drops the positions and the page handler of an earlier print.
    run = PrintRun();
    const int count = remarkBlocks(r.PreliminaryRemarkLines, r.RemarkLineCount);
    offerChapter(Check1[8], count != 0);
    Check2->setValue(1);
    PrintedPageCount = 0;
    run.PrintY = 0;
    // The setting counts as on only at -1; a 1 leaves the page numbers off.
    const bool numbers = s.print.PrintPageNumbers == -1;
    Check12->setValue(numbers ? 1 : 0);
    Textbox1->setInputenabled(numbers);
    if (numbers)
        Textbox1->setValue(1);
    if (!common::isNotFalse(s.header.PrintSystemPicturesByDefault))
        Check2->setValue(0);
    // Runs last because it overrules the block above: with PrintPageNumbers at -1 and this default
    // False, the box ends unticked and the start page locked, though still showing 1.
    if (!common::isNotFalse(s.header.PrintPageNumbersByDefault)) {
        Check12->setValue(0);
        Textbox1->setInputenabled(false);
    }
}

void Form6::Form_QueryUnload(bool&, int)
{
    prtDlg.reset();
}

void Form6::Command1_Click()
{
    common::SuiteSettings& s = main_.state().suite;
    // Page values are 16-bit; halves go to the even neighbour.
    if (!startCommand(s, false, true))
        return;
    run.PrintSystemPictures = Check2->Value() == 1;
    run.PrintFootPointPage = Check3->Value() == 1;
    run.PrintRemarksOption = Check1[8]->Value() == 1;

    // Kept in a member, since the canvas is obtained through it and is used until the job ends.
    // Without a chosen output the dialog stays open, and the next attempt replaces this set-up.
    prtDlg = std::make_unique<platform::PrintSetup>();
    platform::PagedCanvas* out = chooseOutput(*prtDlg);
    if (!out)
        return;
    run.onFrame = [this](int page) {
        Command3->setEnabled(true);
        PrintedPageCount = page;
    };
    beginJob(
        [out] {
            out->KillDoc();
            out->EndDoc();
        },
        false);
    const Model& m = main_.model();
    PrintDocument(*out, m, s, printPictures(m, main_.logoImage()), run);
    // The job ends before the unload, which leads to the release of the set-up.
    endJob();
    unload();
}

} // namespace windbrace
