#include "programs/rcbeam/print/print_dialog.h"

#include "programs/rcbeam/design/serviceability.h"
#include "programs/rcbeam/print/chapters.h"

#include "common/core/settings_files.h"
#include "common/ui/suite_host.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QFrame>
#include <QPainter>

#include <algorithm>

namespace rcbeam {

namespace {

QFont captionFont(double size, bool bold = true)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(size);
    f.setBold(bold);
    return f;
}

} // namespace

QImage sectionLegendPicture()
{
    QImage img(366, 154, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(QPen(Qt::black, 2));
    // The T-beam: flange 20..200, web 80..140.
    g.drawPolyline(QPolygon({{20, 30}, {200, 30}, {200, 60}, {140, 60}, {140, 130}, {80, 130}, {80, 60}, {20, 60},
                             {20, 30}}));
    // The rectangle beside it.
    g.drawRect(260, 30, 60, 100);
    g.setPen(QPen(Qt::black, 1));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(14);
    g.setFont(f);
    g.drawLine(20, 18, 200, 18);
    g.drawText(95, 14, QStringLiteral("bpo"));
    g.drawLine(208, 30, 208, 60);
    g.drawText(212, 50, QStringLiteral("hpo"));
    g.drawLine(60, 30, 60, 130);
    g.drawText(28, 100, QStringLiteral("h0"));
    g.drawLine(80, 142, 140, 142);
    g.drawText(100, 153, QStringLiteral("b0"));
    g.drawText(325, 85, QStringLiteral("= hpo"));
    g.drawText(258, 148, QStringLiteral("b0 = bpo"));
    return img;
}

Form6::Form6(Model& m, const AnalysisState& analysis, const DesignResults& design, common::SuiteHost& host,
             PrintWindowHooks hooks)
    : m_(m)
    , a_(analysis)
    , d_(design)
    , host_(host)
    , hooks_(std::move(hooks))
{
    setKeyPreview(true);

    // Top to bottom; a 0 index stands for a separator line.
    // -1 Check2, -2 Check7
    const std::vector<std::vector<ChapterBox>> groups = {
        {{8, "Bemerkungen / Bild drucken"}, {-1, "System- / Lastgrafik drucken"}, {5, "Systemdarstellung drucken"},
         {10, "Grafik mit eff. Breiten drucken"}, {11, "Tabelle mit eff. Breiten drucken"}},
        {{0, "Md - Linie drucken"}, {1, "Vd - Linie drucken"}, {4, "f - Linie drucken"},
         {6, "Mqs - Linie drucken (Rissnachw.)"}, {2, "As - Linie drucken"}, {3, "asV - Linie drucken"},
         {-2, "Grafiken mit Werten  drucken"}},
        {{7, "gewählte Bewehrung drucken"}, {9, "Lagerkräfte aus Einzel-LF drucken"},
         {14, "Querkräfte aus Einzel-LF drucken"}},
        {{12, "Bemessung drucken"}, {17, "erf. Bewehrung zusätzlich in 10-tels Punkten drucken"},
         {13, "Rißweitenbegrenzung drucken"}, {15, "Auflagerpressungen drucken"}, {16, "Aufhängebewehrung drucken"}}};
    const QFont boxFont = captionFont(8.25);
    double y = addChapterList(groups, {5700, 285, 5800, false, &boxFont}, intoBoxes(Check1, Check2, Check7));
    // The stored defaults.
    for (int i : {0, 1, 2, 3, 12})
        Check1[std::size_t(i)]->setChecked(true);
    Check2->setChecked(true);
    Check7->setChecked(true);

    addPageNumberPanel(y + 60)->setObjectName(QStringLiteral("Frame5"));
    Check12->setFont(captionFont(9));
    lowStartPages = true;
    y += 1450;

    addProgressBar(120, y, 5880, 250);
    y += 350;
    addButtons(y, 420, 120, 1900, 2110, 1900, 4100, 1900);
    platform::setTwipsSize(this, 6135, std::max(9870.0, y + 900));

    for (int i = 0; i < 18; ++i)
        connect(Check1[std::size_t(i)], &platform::CheckBox::Click, this, [this, i] { guard([&] { Check1_Click(i); }); });
    connectFrame(true);
    Picture2 = sectionLegendPicture();
}

void Form6::Form_Load()
{
    Model& m = m_;
    common::SuiteSettings& s = m.suite;
    if (!m.PrintPicturePath.isEmpty())
        Picture1 = platform::LoadPicture(m.PrintPicturePath);
    for (int i : {5, 9, 4, 6, 10, 11})
        Check1[std::size_t(i)]->setChecked(false);
    Check1[7]->setChecked(true);

    int remarks = filledLines(m.InputRemarkLines, 8);
    if (m.remarks.RemarkLineCount != 0)
        ++remarks;
    offerChapter(Check1[8], remarks != 0 || !m.PrintPicturePath.isEmpty());

    ComputeChosenReinforcement(m);
    const bool shear = d_.ShearSteelRequired;
    if ((m.SectionType == 2 && !shear) || (m.SectionType != 2 && !m.MinimumReinforcement && !shear)) {
        Check1[3]->setChecked(false);
        Check1[3]->setEnabled(false);
    }
    if (m.ChooseReinforcement == 0) {
        Check1[7]->setChecked(false);
        Check1[7]->setEnabled(false);
    }

    loadPageNumbersAfterLast(s, s.print.PrintPageNumbers == -1);
    pageNumbersOffUnlessDefault(s);
    if (!common::isNotFalse(s.header.PrintSystemPicturesByDefault))
        for (platform::CheckBox* b : {Check2, Check1[5], Check1[10]})
            b->setChecked(false);
    if (!common::isNotFalse(s.header.PrintForceDiagramsByDefault))
        for (int i : {0, 1, 2, 3, 4, 6})
            Check1[std::size_t(i)]->setChecked(false);
    const bool indirect = d_.IndirectSupportCount >= 1;
    Check1[16]->setEnabled(indirect);
    Check1[16]->setChecked(indirect);
    Check1_Click(12);
    centerOnScreen();
}

void Form6::Check1_Click(int index)
{
    (void)index;
    const bool design = Check1[12]->isChecked();
    for (int i : {13, 17}) {
        if (!design)
            Check1[std::size_t(i)]->setChecked(false);
        Check1[std::size_t(i)]->setEnabled(design);
    }
}

PrintOptions Form6::options() const
{
    auto on = [this](int i) { return Check1[std::size_t(i)]->isChecked(); };
    PrintOptions o;
    o.PrintSystemGraphic = Check2->isChecked();
    o.PrintTrueDimensionGraphic = on(5);
    o.PrintRemarksAndPicture = on(8);
    o.PrintSupportForcesPerLoadCase = on(9);
    o.PrintChosenReinforcement = on(7);
    o.PrintEffectiveWidthGraphic = on(10);
    o.PrintDesign = on(12);
    o.PrintCrackControl = on(13);
    o.PrintBearingPressures = on(15);
    o.PrintSuspension = on(16);
    o.PrintEffectiveWidthTable = on(11) ? -1 : 0;
    o.PrintTenthPointSteel = on(17) ? -1 : 0;
    o.PrintShearsPerLoadCase = on(14) ? -1 : 0;
    o.DesignMomentLine = on(0);
    o.DesignShearLine = on(1);
    o.DeflectionLine = on(4);
    o.QuasiPermanentMomentLine = on(6);
    o.RequiredSteelLine = on(2);
    o.ShearSteelLine = on(3);
    return o;
}

void Form6::Command1_Click()
{
    common::SuiteSettings& s = m_.suite;
    if (!startCommand(s, true))
        return;
    m_.GraphicValuesOn = Check7->isChecked() ? 1 : 0;
    const PrintOptions opt = options();

    platform::PrintSetup setup;
    platform::PagedCanvas* out = chooseOutput(setup);
    if (!out)
        return;

    BeamPrintout job(*out, m_, a_, d_, host_.settingsFiles(), host_.logoImage());
    job.opt = opt;
    job.printPicture = Picture1;
    job.sectionLegend = Picture2;
    job.drawGraphic = hooks_.drawGraphic;
    job.graphicPrinted = hooks_.graphicPrinted;
    // "Druck stoppen" is the one control that works while pages print.
    job.onFrame = frameShownLettingEventsThrough(job.PrintBlockCount);
    beginJob(job.stopRequested);
    try {
        RunBeamPrintout(job, designSection);
    } catch (...) {
        // The dialog has no other way out than Abbruch: give it back.
        endJob();
        out->KillDoc();
        offerAgainAfterFailure();
        throw;
    }
    endJob();
    unload();
}

} // namespace rcbeam
