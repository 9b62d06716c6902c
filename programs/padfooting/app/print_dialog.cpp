/*
 * Collects what a printout should contain and runs it as one job. The constructor builds the
 * controls with their presets, and Form_Load then adjusts them to the model and the suite
 * settings. Command1_Click copies the choices into a PrintState, prints, and ends in one of three
 * outcomes: done, stopped or failed. The job has to be ended before the dialog unloads, because
 * Form_QueryUnload refuses to close while printing.
 */
#include "programs/padfooting/app/print_dialog.h"

#include "common/core/settings_files.h"
#include "programs/padfooting/app/main_window.h"
#include "programs/padfooting/print/printout.h"

#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QStyle>

namespace padfooting {

namespace {

const QString kCaption = QStringLiteral("   Drucken ");

} // namespace

Form6::Form6(Form1& main)
    : main_(main)
{
    setDeleteOnUnload(true);
    platform::setTwipsSize(this, 5295, 5250);
    setKeyPreview(true);

    // Captions pass through fromUtf8 because some hold umlauts. Slots of Check1 that get no box
    // here stay null, so a loop over the array has to name its indices, as the one below does.
    auto check = [this](const char* caption, int top) {
        auto* c = new platform::CheckBox(QString::fromUtf8(caption), this);
        platform::setTwipsGeometry(c, 240, top, 4800, 300);
        return c;
    };
    Check1[8] = check("Bemerkungen drucken", 120);
    Check2 = check("Systembild drucken", 420);
    Check1[5] = check("Kontrollgrafik drucken", 720);
    Check1[0] = check("Kontrollgrafik Zusatzlast drucken", 1020);
    Check1[7] = check("gewählte Bewehrung drucken", 1320);
    for (int i : {8, 5, 7})
        Check1[std::size_t(i)]->setValue(1);
    Check2->setValue(1);
    Option1[0] = new platform::OptionButton(QStringLiteral("nur max. Werte für LFK drucken"), this);
    platform::setTwipsGeometry(Option1[0], 240, 1680, 4800, 300);
    Option1[1] = new platform::OptionButton(QStringLiteral("alle Werte für LFK drucken"), this);
    platform::setTwipsGeometry(Option1[1], 240, 1980, 4800, 300);
    Option1[0]->setValue(true);

    addPageNumberCheck(this, 240, 2400, 2200, 300);
    addPageBox(this, QStringLiteral("Textbox1"), QStringLiteral("Startseite :"), 1, 2520, 2370, 2500, 360);
    addPageBox(this, QStringLiteral("Textbox100"), QStringLiteral("Suffix :"), common::kPageSubNumberBox.min, 2520, 2790,
               2500, 360);
    addIndexBox(this, 2520, 900, 300, 3480, 3210, 450, 330, 3240);

    addProgressBar(240, 3840, 4815, 300);
    addButtons(4440, 495, 240, 1500, 1897, 1500, 3555, 1500);

    connectFrame(false);
}

Form6::~Form6() = default;

void Form6::Form_Load()
{
    centerOnScreen();
    const PadState& st = main_.state();
    const Model& m = st.model;
    const common::SuiteSettings& s = st.suite;
    Check1[7]->setValue(1);
    int blocks = filledLines(st.remarks.PreliminaryRemarkLines, 3);
    if (st.remarks.RemarkLineCount > 0)
        ++blocks;
    offerChapter(Check1[8], blocks != 0);
    // Without generated combinations both options are greyed, and the run uses the constructor's
    // preset, maximum values only.
    Option1[0]->setEnabled(m.GenerateCombinations);
    Option1[1]->setEnabled(m.GenerateCombinations);
    Check1[0]->setValue(0);
    // Overrides the tick set above: with no reinforcement chosen there is nothing to print for it.
    if (!m.ReinforcementChosen) {
        Check1[7]->setValue(0);
        Check1[7]->setEnabled(false);
    }
    LastPageNumber = common::SettingsFiles::readLastPageNumber();
    // Numbering continues from the stored page: 12 read from the file proposes 13.
    Textbox1->setValue(LastPageNumber + 1);
    // The setting holds -1 for on, so any other value, 1 included, counts as off.
    const bool numbers = s.print.PrintPageNumbers == -1;
    Check12->setValue(numbers ? 1 : 0);
    if (numbers)
        clearSuffix();
    Check12_Click();
    Check1[0]->setEnabled(m.PointLoadCount != 0 || m.LineLoadCount != 0);
    // These defaults can only take ticks away; the constructor has already set them.
    if (!common::isNotFalse(s.header.PrintSystemPicturesByDefault)) {
        Check2->setValue(0);
        Check1[5]->setValue(0);
    }
    // Comes after the stored setting so that a default of "no" wins. The handler runs again so
    // that the controls depending on Check12 follow the new value.
    if (!common::isNotFalse(s.header.PrintPageNumbersByDefault)) {
        Check12->setValue(0);
        Check12_Click();
    }
}

void Form6::Form_QueryUnload(bool& cancel, int)
{
    // A running printout finishes or stops first.
    if (printing()) {
        cancel = true;
        return;
    }
    PrinterDialog.reset();
}

void Form6::Command1_Click()
{
    PadState& st = main_.state();
    common::SuiteSettings& s = st.suite;
    // Page values are 16-bit; halves go to the even neighbour.
    if (!startCommand(s, false, true))
        return;

    // Held in a member so that the set-up outlasts this call; the next run replaces it.
    PrinterDialog = std::make_unique<platform::PrintSetup>();
    platform::PagedCanvas* out = chooseOutput(*PrinterDialog);
    if (!out)
        return;

    PrintState p(*out, st.model, st.analysis, st.design, st.results, s, st.remarks, main_.settingsFiles());
    p.logo = main_.logoImage();
    p.PrintSystemPicture = Check2->Value() == 1;
    p.PrintCheckGraphic = Check1[5]->Value() == 1;
    // This field takes -1 for yes, unlike the bool fields around it.
    p.PrintExtraLoadGraphic = Check1[0]->Value() == 1 ? -1 : 0;
    p.PrintRemarkTexts = Check1[8]->Value() == 1;
    p.PrintChosenReinforcement = Check1[7]->Value() == 1;
    p.PrintMaxValuesOnly = Option1[0]->Value();
    p.onFrame = [this](PrintState& run) { showJobStarted(run.SectionCounter, false); };
    beginJob(p.StopRequested, false);
    // The outcome is kept here so that endJob and KillDoc are each written once, after the try
    // block.
    enum class End { Done, Stopped, Failed } end = End::Done;
    try {
        PrintCalculation(p);
        // A stop can show up in two ways: as this flag after a normal return, or as PrintStopped
        // thrown from inside.
        if (p.StopRequested)
            end = End::Stopped;
        else
            out->EndDoc();
    } catch (const PrintStopped&) {
        // Stands before the general handler so that a stop is not reported as a failure, whatever
        // PrintStopped derives from.
        end = End::Stopped;
    } catch (const std::exception&) {
        end = End::Failed;
    }
    endJob();
    if (end != End::Done)
        out->KillDoc();
    if (end == End::Failed) {
        // The document is not left half open: it is discarded, the failure is
        // named, and the dialog stays as the failed run left it.
        platform::MsgBox(QStringLiteral("Der Ausdruck konnte nicht abgeschlossen werden!"),
                         platform::vbOKOnly | platform::vbCritical, kCaption);
        return;
    }
    // Reached after a stopped run too, which closes the dialog without a message.
    unload();
}

} // namespace padfooting
