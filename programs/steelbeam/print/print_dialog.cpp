/*
 * The print dialog of the steel beam program: it offers the chapters as check boxes and turns the
 * ticked ones into a print job. The constructor builds the boxes, Form_Load sets their starting
 * state from the model, and Command1_Click copies them into SteelPrintOptions and runs the job.
 * The box numbers link the parts: the index in Check1 is also the number by which the printout
 * asks for a diagram.
 */
#include "programs/steelbeam/print/print_dialog.h"

#include "common/core/settings_files.h"
#include "common/ui/suite_host.h"
#include "platform/ui/controls.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QFrame>
#include <QImageReader>

namespace steelbeam {

Form6::Form6(Model& m, common::SuiteHost& host, PrintWindowHooks hooks)
    : BeamPrintDialog(m, host, std::move(hooks))
{
    // -1 Check2, -2 Check7
    const std::vector<std::vector<ChapterBox>> groups = {
        {{8, "Bemerkungen / Bild drucken"}},
        {{-1, "System- / Lastgrafik drucken"},
         {9, "Lagerkräfte aus Einzel-LF drucken"},
         {10, "Querkräfte aus Einzel-LF drucken"}},
        {{0, "Md - Linie drucken"},
         {1, "Vd - Linie drucken"},
         {4, "f - Linie drucken"},
         {6, "Sigma - Linie drucken"},
         {2, "Tau - Linie drucken"},
         {3, "SigmaV - Linie drucken"},
         {7, "eta - Linie drucken"},
         {-2, "Grafiken mit Werten  drucken"}},
        {{5, "Bemessung drucken"}}};
    const double y = addBeamChapters(groups);
    Check1[5]->setChecked(true);
    addBeamFoot(y, 120, 480, 960, 7680.0);
    // The box takes five digits; a start page past the 16-bit page counter
    // is refused at OK.
    Textbox1->setMaxvalue(99999);
}

void Form6::Form_Load()
{
    Model& m = m_;
    if (!m.PrintPicturePath.isEmpty()) {
        // The reader applies the orientation stored in the picture file. A file it can't read
        // yields a null image.
        QImageReader r(m.PrintPicturePath);
        r.setAutoTransform(true);
        Picture1 = r.read();
    }
    Check2->setChecked(true);
    Check1[8]->setChecked(true);
    Check1[8]->setEnabled(true);
    Check1[9]->setChecked(false);
    Check1[10]->setChecked(false);
    for (int i : {0, 1, 4, 6, 2, 3, 7})
        Check1[std::size_t(i)]->setChecked(true);
    Check7->setChecked(true);

    // Counts the filled remark lines, plus one more line if the model has further remarks of its
    // own.
    RemarkBlockLineCount = filledLines(m.RemarkBoxLines, RemarkBoxLineCount);
    if (m.RemarkLineCount != 0)
        ++RemarkBlockLineCount;
    offerRemarks(RemarkBlockLineCount);
    finishLoad({0, 1, 4, 6, 2, 3, 7});
}

void Form6::Command1_Click()
{
    if (!startBeamCommand())
        return;
    SteelPrintOptions opt;
    opt.PrintSystemGraphic = Check2->isChecked();
    opt.PrintRemarksAndPicture = Check1[8]->isChecked();
    opt.PrintSupportForcesPerLoadCase = Check1[9]->isChecked() ? -1 : 0;
    opt.PrintDesign = Check1[5]->isChecked() ? -1 : 0;
    opt.PrintShearForcesPerLoadCase = Check1[10]->isChecked() ? -1 : 0;

    platform::PrintSetup setup;
    // Without an output the command ends here and nothing is printed.
    platform::PagedCanvas* out = chooseOutput(setup);
    if (!out)
        return;

    SteelPrintout job(*out, m_, host_.settingsFiles(), host_.logoImage());
    job.opt = opt;
    job.designBasis = designBasis;
    // Reads the check box at the moment the printout asks, so the dialog must stay alive until the
    // job is done.
    job.diagramOn = [this](int box) { return Check1[std::size_t(box)]->isChecked(); };
    runBeamJob(job, job.PrintStepCounter, RunSteelPrintout);
}

} // namespace steelbeam
