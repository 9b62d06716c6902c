/*
 * Lays out the chapter boxes of the print dialog, sets their defaults on load and turns their
 * state into the options of one TimberPrintout run. A box number is an index into Check1 and is
 * used alike by the layout, the defaults, the options and lineOn, so a number changed in one place
 * has to change in the others too.
 */
#include "programs/timberbeam/print/print_dialog.h"

#include "common/ui/suite_host.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QFrame>

namespace timberbeam {

// WriteResultReport tests the same condition for its own zero-point table, so the two have to
// change together.
bool zeroPointTableOffered(const Model& m)
{
    return m.LoadsOnZOnly && !m.SnowWindPerSpan && !m.HasImposedOrOtherLoads && (m.HasSnowLoads || m.HasWindLoads);
}

Form6::Form6(Model& m, common::SuiteHost& host, PrintWindowHooks hooks)
    : BeamPrintDialog(m, host, std::move(hooks))
{
    // -1 Check2, -2 Check7
    const std::vector<std::vector<ChapterBox>> groups = {
        {{8, "Bemerkungen / Bild drucken"}},
        {{-1, "System- / Lastgrafik drucken"},
         {9, "Lagerkräfte aus Einzel-LF drucken"},
         {6, "Querkräfte aus Einzel-LF drucken"},
         {2, "Tabelle mit M-Nullpunkten drucken"},
         {3, "Tabelle mit Auflagerpressungen"}},
        {{0, "Md - Linie drucken"}, {1, "Vd - Linie drucken"}, {4, "w,fin - Linie drucken"},
         {-2, "Grafiken mit Werten  drucken"}},
        {{5, "Bemessung drucken"}}};
    addBeamFoot(addBeamChapters(groups), 60, 400, 860, 6855.0);
}

void Form6::Form_Load()
{
    Model& m = m_;
    if (!m.PrintPicturePath.isEmpty())
        Picture1 = platform::LoadPicture(m.PrintPicturePath);
    Check2->setChecked(true);
    Check1[8]->setChecked(true);
    Check1[8]->setEnabled(true);
    for (int i : {9, 6, 2, 3})
        Check1[std::size_t(i)]->setChecked(false);
    for (int i : {0, 1, 4, 5})
        Check1[std::size_t(i)]->setChecked(true);
    Check7->setChecked(true);
    Check1[2]->setEnabled(zeroPointTableOffered(m));

    RemarkLineTally = filledLines(m.RemarkLines, RemarkBoxLineCount);
    // The additional lines count as one, however many there are: a tally of 3 with five additional
    // lines becomes 4.
    if (m.AdditionalRemarkLineCount > 0)
        ++RemarkLineTally;
    offerRemarks(RemarkLineTally);
    finishLoad({0, 1, 4});
}

void Form6::Command1_Click()
{
    if (!startBeamCommand())
        return;
    TimberPrintOptions opt;
    opt.OptSystemGraphic = Check2->isChecked();
    opt.OptRemarks = Check1[8]->isChecked();
    opt.OptSupportForcesPerCase = Check1[9]->isChecked();
    opt.OptZeroPoints = Check1[2]->isChecked() ? -1 : 0;
    opt.OptSupportPressures = Check1[3]->isChecked();
    opt.OptDesign = Check1[5]->isChecked() ? -1 : 0;
    opt.OptShearPerCase = Check1[6]->isChecked() ? -1 : 0;
    // Reads the box at the time of the call, not a copy taken here, so the dialog has to live
    // until the run is over.
    opt.lineOn = [this](int box) { return Check1[std::size_t(box)]->isChecked(); };

    platform::PrintSetup setup;
    platform::PagedCanvas* out = chooseOutput(setup);
    if (!out)
        return;

    TimberPrintout job(*out, m_, host_);
    job.opt = opt;
    job.forcesChapter = forcesChapter;
    job.lineChapter = lineChapter;
    job.designChapter = designChapter;
    runBeamJob(job, job.FrameCount, RunTimberPrintout);
}

} // namespace timberbeam
