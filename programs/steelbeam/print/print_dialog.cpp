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

namespace {

QFont captionFont(double size)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(size);
    f.setBold(true);
    return f;
}

} // namespace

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
    const QFont boxFont = captionFont(8.25);
    const double y = addChapterList(groups, {3600, 300, 3720, true, &boxFont}, intoBoxes(Check1, Check2, Check7));
    Check1[5]->setChecked(true);

    addNarrowFoot(y, 120, 480, 960, 7680.0);
    Check12->setFont(captionFont(9));

    connectFrame(true);
}

void Form6::Form_Load()
{
    Model& m = m_;
    common::SuiteSettings& s = m.suite;
    if (!m.PrintPicturePath.isEmpty()) {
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

    RemarkBlockLineCount = filledLines(m.RemarkBoxLines, RemarkBoxLineCount);
    if (m.RemarkLineCount != 0)
        ++RemarkBlockLineCount;
    if (RemarkBlockLineCount == 0 && m.PrintPicturePath.isEmpty()) {
        Check1[8]->setChecked(false);
        Check1[8]->setEnabled(false);
    }

    loadPageNumbersFromOne(s);
    if (!common::isTrue(s.header.PrintSystemPicturesByDefault))
        Check2->setChecked(false);
    if (!common::isTrue(s.header.PrintForceDiagramsByDefault))
        for (int i : {0, 1, 4, 6, 2, 3, 7})
            Check1[std::size_t(i)]->setChecked(false);
    centerOnScreen();
}

void Form6::Command1_Click()
{
    common::SuiteSettings& s = m_.suite;
    if (!startCommand(s, true))
        return;
    m_.GraphicValuesOn = Check7->isChecked() ? 1 : 0;
    SteelPrintOptions opt;
    opt.PrintSystemGraphic = Check2->isChecked();
    opt.PrintRemarksAndPicture = Check1[8]->isChecked();
    opt.PrintSupportForcesPerLoadCase = Check1[9]->isChecked() ? -1 : 0;
    opt.PrintDesign = Check1[5]->isChecked() ? -1 : 0;
    opt.PrintShearForcesPerLoadCase = Check1[10]->isChecked() ? -1 : 0;

    platform::PrintSetup setup;
    platform::PagedCanvas* out = chooseOutput(setup);
    if (!out)
        return;

    SteelPrintout job(*out, m_, host_.settingsFiles(), host_.logoImage());
    job.opt = opt;
    job.printPicture = Picture1;
    job.drawSystem = hooks_.drawSystem;
    job.systemPrinted = hooks_.systemPrinted;
    job.designBasis = designBasis;
    job.diagramOn = [this](int box) { return Check1[std::size_t(box)]->isChecked(); };
    job.onFrame = frameShown(job.PrintStepCounter);
    if (runJob(job.stopRequested, [&] { return RunSteelPrintout(job); })) {
        unload();
        return;
    }
    // The document was discarded; the dialog stays for another try.
    if (job.stopRequested)
        offerAnotherTry();
    else
        reportUnfinished(QStringLiteral("Der Ausdruck konnte nicht abgeschlossen werden!"));
}

} // namespace steelbeam
