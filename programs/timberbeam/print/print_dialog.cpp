#include "programs/timberbeam/print/print_dialog.h"

#include "common/ui/suite_host.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QFrame>

namespace timberbeam {

namespace {

QFont captionFont(double size)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(size);
    f.setBold(true);
    return f;
}

} // namespace

bool zeroPointTableOffered(const Model& m)
{
    return m.LoadsOnZOnly && !m.SnowWindPerSpan && !m.HasImposedOrOtherLoads && (m.HasSnowLoads || m.HasWindLoads);
}

Form6::Form6(Model& m, common::SuiteHost& host, PrintWindowHooks hooks)
    : m_(m)
    , host_(host)
    , hooks_(std::move(hooks))
{
    forgetJobOnClose = true;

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
    const QFont boxFont = captionFont(8.25);
    const double y = addChapterList(groups, {3600, 300, 3720, true, &boxFont}, intoBoxes(Check1, Check2, Check7));

    addNarrowFoot(y, 60, 400, 860, 6855.0);
    Check12->setFont(captionFont(9));

    connectFrame(true);
}

void Form6::Form_Load()
{
    Model& m = m_;
    common::SuiteSettings& s = m.suite;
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
    if (m.AdditionalRemarkLineCount > 0)
        ++RemarkLineTally;
    if (RemarkLineTally == 0 && m.PrintPicturePath.isEmpty()) {
        Check1[8]->setChecked(false);
        Check1[8]->setEnabled(false);
    }

    loadPageNumbersFromOne(s);
    if (!common::isTrue(s.header.PrintSystemPicturesByDefault))
        Check2->setChecked(false);
    if (!common::isTrue(s.header.PrintForceDiagramsByDefault))
        for (int i : {0, 1, 4})
            Check1[std::size_t(i)]->setChecked(false);
    centerOnScreen();
}

void Form6::Command1_Click()
{
    common::SuiteSettings& s = m_.suite;
    if (!startCommand(s, true))
        return;
    m_.GraphicValuesOn = Check7->isChecked() ? 1 : 0;
    TimberPrintOptions opt;
    opt.OptSystemGraphic = Check2->isChecked();
    opt.OptRemarks = Check1[8]->isChecked();
    opt.OptSupportForcesPerCase = Check1[9]->isChecked();
    opt.OptZeroPoints = Check1[2]->isChecked() ? -1 : 0;
    opt.OptSupportPressures = Check1[3]->isChecked();
    opt.OptDesign = Check1[5]->isChecked() ? -1 : 0;
    opt.OptShearPerCase = Check1[6]->isChecked() ? -1 : 0;
    opt.lineOn = [this](int box) { return Check1[std::size_t(box)]->isChecked(); };

    platform::PrintSetup setup;
    platform::PagedCanvas* out = chooseOutput(setup);
    if (!out)
        return;

    TimberPrintout job(*out, m_, host_);
    job.opt = opt;
    job.printPicture = Picture1;
    job.drawSystem = hooks_.drawSystem;
    job.systemPrinted = hooks_.systemPrinted;
    job.forcesChapter = forcesChapter;
    job.lineChapter = lineChapter;
    job.designChapter = designChapter;
    job.onFrame = frameShown(job.FrameCount);
    if (runJob(job.stopRequested, [&] { return RunTimberPrintout(job); })) {
        unload();
        return;
    }
    // The document was killed; the dialog stays for another try.
    if (job.stopRequested)
        offerAnotherTry();
    else
        reportUnfinished(QStringLiteral("Der Ausdruck konnte nicht abgeschlossen werden!"));
}

} // namespace timberbeam
