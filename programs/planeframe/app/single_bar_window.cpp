#include "programs/planeframe/app/single_bar_window.h"

#include "programs/planeframe/graphics/bar_steps.h"

#include "programs/planeframe/analysis/bar_summaries.h"
#include "programs/planeframe/graphics/bar_diagrams.h"
#include "programs/planeframe/graphics/window_pictures.h"
#include "programs/planeframe/print/single_bar_printouts.h"
#include "programs/planeframe/print/workbook_export.h"
#include "programs/planeframe/model/messages.h"
#include "programs/planeframe/model/result_line.h"
#include "programs/planeframe/model/result_sets.h"
#include "programs/planeframe/graphics/command_pictures.h"

#include "common/core/project_data.h"
#include "common/ui/guarded.h"
#include "common/ui/save_picture.h"
#include "common/ui/tool_pictures.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/workbook.h"
#include "platform/ui/zoom_frame.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <cmath>

namespace planeframe {

namespace {

constexpr double ButtonWidth = 1335, ButtonHeight = 615;
constexpr platform::ColorValue White = platform::RGB(255, 255, 255);

QFont arial(double size, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(size);
    f.setBold(bold);
    return f;
}

QFrame* frame(QWidget* parent, double l, double t, double w, double h)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    platform::setTwipsGeometry(f, l, t, w, h);
    return f;
}

QPushButton* button(QWidget* parent, const QString& caption, const QString& tip, double l, double t, double w,
                    double h, const QIcon& icon)
{
    auto* b = new QPushButton(caption, parent);
    b->setToolTip(tip);
    b->setFont(arial(8.25, true));
    b->setIcon(icon);
    SetPickPointer(*b);
    platform::setTwipsGeometry(b, l, t, w, h);
    return b;
}

template <class F>
void onClick(QPushButton* b, QObject* ctx, F f)
{
    QObject::connect(b, &QPushButton::clicked, ctx, [f] { common::guarded(f, applicationTitle()); });
}

template <class A, class... I>
QString f3(const A& a, I... idx)
{
    return a.inRange(idx...) ? platform::formatNumber(double(a(idx...)), "0.000") : QString();
}

bool bedded(const Model& m, int bar) { return m.BarBeddingModulus.inRange(bar) && m.BarBeddingModulus(bar) != 0; }

} // namespace

// ---------------------------------------------------------------- Form9

Form9::Form9(const Model& model, common::SuiteSettings& settings, ResultWindowLinks links, SingleBarLinks single)
    : ResultTableWindow(model, settings, std::move(links))
    , single_(std::move(single))
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("  Ergebniswerte der Einzelstäbe"));
    setTopmost(false);
    platform::setTwipsSize(this, 14535, 11145);
    setFixedBorder(true);

    Frame1 = frame(this, 120, 0, 14295, 6960);
    Pic2 = new platform::PictureBox(Frame1);
    Pic2->setObjectName(QStringLiteral("Pic2"));
    Pic2->setBackColor(White);
    Pic2->Move(120, 240, 8415, 6255);
    Pic1 = new platform::PictureBox(Pic2);
    Pic1->setObjectName(QStringLiteral("Pic1"));
    Pic1->setBackColor(White);
    Pic1->Move(0, 0, 8415, 6255);
    SetZoomPointer(*Pic1); // a click zooms
    VScroll1 = new platform::ScrollBar(Qt::Vertical, Frame1);
    platform::setTwipsGeometry(VScroll1, 8535, 240, 255, 6255);
    HScroll1 = new platform::ScrollBar(Qt::Horizontal, Frame1);
    platform::setTwipsGeometry(HScroll1, 120, 6495, 8415, 255);
    for (platform::ScrollBar* s : {HScroll1, VScroll1}) {
        s->setSingleStep(100);
        s->setPageStep(100);
        s->setMax(0);
    }

    struct Diagram {
        int index;
        const char* caption;
        const char* tip;
    };
    // The suite's pictures where the line is one of the beam programs' too.
    const auto picture = [](int index) {
        switch (index) {
        case 0: return common::toolPicture(common::ToolPicture::MomentLineY);
        case 1: return common::toolPicture(common::ToolPicture::ShearLineY);
        case 2: return BarCommandPicture(BarCommand::NormalForceLine);
        case 3: return common::toolPicture(common::ToolPicture::DeflectionLineY);
        case 5: return BarCommandPicture(BarCommand::SoilPressure);
        default: return BarCommandPicture(BarCommand::AllLines);
        }
    };
    static const Diagram diagrams[] = {
        {0, "M - Linie", "Grafische Darstellung der M-Linie"},
        {1, "Q- Linie", "Grafische Darstellung der Q-Linie"},
        {2, "N - Linie", "Grafische Darstellung der N-Linie"},
        {3, "v - Linie", "Grafische Darstellung der v-Linie"},
        {5, "Sigma,B", "Grafische Darstellung der Bodenpressungen"},
        {4, "M / Q / N / v", "Grafische Darstellung aller Zustands - Linien"},
    };
    double top = 240;
    const double x = 8910;
    for (const Diagram& d : diagrams) {
        QPushButton* b = button(Frame1, QString::fromUtf8(d.caption), QString::fromUtf8(d.tip), x, top, ButtonWidth,
                                ButtonHeight, picture(d.index));
        b->setObjectName(QStringLiteral("Comm1_%1").arg(d.index));
        Comm1[std::size_t(d.index)] = b;
        const int index = d.index;
        onClick(b, this, [this, index] { Comm1_Click(index); });
        top += 675;
    }
    ComZoomAus = button(Frame1, QString(), QStringLiteral("Zoom ausschalten"), x, top, ButtonWidth, ButtonHeight,
                        common::toolPicture(common::ToolPicture::ZoomReset));
    top += 675;
    ComScreenShot = button(Frame1, QString(), QStringLiteral("Screenshot speichern"), x, top, ButtonWidth,
                           ButtonHeight, common::toolPicture(common::ToolPicture::SaveGraphic));
    top += 675;
    Command1 = button(Frame1, QString(), QStringLiteral("Kurzübersicht"), x, top, ButtonWidth, ButtonHeight,
                      BarCommandPicture(BarCommand::Summary));

    QFrame* bars = frame(Frame1, 10365, 120, 3810, 3120);
    auto* barsLabel = new QLabel(QStringLiteral("Stäbe :"), bars);
    barsLabel->setFont(arial(8.25, true));
    platform::setTwipsGeometry(barsLabel, 120, 120, 3495, 255);
    List1 = new platform::ListBox(bars);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(arial(8.25, true));
    platform::setTwipsGeometry(List1, 120, 360, 3570, 2040);
    ComBack = new QPushButton(QStringLiteral("<<"), bars);
    ComBack->setToolTip(QStringLiteral("Vorheriger Stab"));
    ComBack->setFont(arial(14.25, true));
    platform::setTwipsGeometry(ComBack, 120, 2520, 1695, 495);
    ComVor = new QPushButton(QStringLiteral(">>"), bars);
    ComVor->setToolTip(QStringLiteral("Nächster Stab"));
    ComVor->setFont(arial(14.25, true));
    platform::setTwipsGeometry(ComVor, 1995, 2520, 1695, 495);
    SetPickPointer(*ComBack);
    SetPickPointer(*ComVor);

    QFrame* sets = frame(Frame1, 10365, 3360, 3810, 3480);
    auto* setsLabel = new QLabel(QStringLiteral("Lastfälle / LFK / min/max:"), sets);
    setsLabel->setFont(arial(8.25, true));
    platform::setTwipsGeometry(setsLabel, 120, 120, 3570, 255);
    LFListe = new platform::ListBox(sets);
    LFListe->setObjectName(QStringLiteral("LFListe"));
    LFListe->setFont(arial(8.25, true));
    platform::setTwipsGeometry(LFListe, 120, 360, 3570, 3000);

    ListView1 = new platform::ListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setFont(arial(8.25, false));
    platform::setTwipsGeometry(ListView1, 240, 7080, 14055, 1815);
    for (const char* h : {"x [m]", "M,li [kNm]", "M,re [kNm]", "Q,li [kN]", "Q,re [kN]", "N,li [kN]", "N,re [kN]",
                          "vz,lok [cm]", "Sigma,B [kN/m²]"})
        ListView1->addColumnHeader(QString::fromUtf8(h), 1540);

    // Top to bottom: 0, 4, 1, 2, 5, 3, 6.
    static constexpr int order[] = {0, 4, 1, 2, 5, 3, 6};
    for (int k = 0; k < 7; ++k) {
        auto* l = new QLabel(this);
        const int i = order[k];
        l->setObjectName(QStringLiteral("Label2_%1").arg(i));
        l->setFont(arial(8.25, true));
        l->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255); background: transparent;"));
        platform::setTwipsGeometry(l, 240, 8970 + 240 * k, 8200, 240);
        Label2[std::size_t(i)] = l;
    }
    ComGrenz = button(this, QStringLiteral("Grenzwerte"), QStringLiteral("Grenzwerte aus max-/min Überlagerung"), 8640,
                      9960, ButtonWidth, ButtonHeight, BarCommandPicture(BarCommand::LimitValues));
    ComGrenz->setObjectName(QStringLiteral("ComGrenz"));
    ComExport = button(this, QString(), QStringLiteral("Daten exportieren"), 10035, 9960, 1095, ButtonHeight,
                       common::toolPicture(common::ToolPicture::Export));
    Comm2[0] = button(this, QString(), QStringLiteral("Sendet Grafik und Werte an Drucker"), 11190, 9960, 1095,
                      ButtonHeight, common::toolPicture(common::ToolPicture::Print));
    Comm2[1] = button(this, QStringLiteral("Zurück"), QStringLiteral("Zurück zum Hauptfenster"), 12345, 9960, 1950,
                      ButtonHeight, common::toolPicture(common::ToolPicture::Back));

    Picture1 = new platform::PictureBox(this);
    Picture1->setBackColor(platform::RGB(224, 224, 224));
    Picture1->Move(0, 0, 1215, 855);
    Picture1->hide();

    platform::ZoomRule rule;
    rule.growth = 1.15;
    rule.factorAfter = [](int) { return 1.15; };
    rule.maxSteps = 6;
    rule.limitMessage = [] { ShowMessage(2, 0); };
    zoom_ = std::make_unique<platform::ZoomFrame>(*Pic2, *Pic1, *HScroll1, *VScroll1, rule);

    connect(List1, &platform::ListBox::Click, this, [this] { common::guarded([this] { List1_Click(); }, applicationTitle()); });
    connect(LFListe, &platform::ListBox::Click, this,
            [this] { common::guarded([this] { LFListe_Click(); }, applicationTitle()); });
    connect(Pic1, &platform::PictureBox::Click, this, [this] { common::guarded([this] { Pic1_Click(); }, applicationTitle()); });
    // Each bar moves its own edge of the picture only.
    auto toLeft = [this] { Pic1->setLeft(-HScroll1->Value()); };
    auto toTop = [this] { Pic1->setTop(-VScroll1->Value()); };
    connect(HScroll1, &platform::ScrollBar::Change, this, toLeft);
    connect(HScroll1, &platform::ScrollBar::Scroll, this, toLeft);
    connect(VScroll1, &platform::ScrollBar::Change, this, toTop);
    connect(VScroll1, &platform::ScrollBar::Scroll, this, toTop);
    onClick(ComBack, this, [this] { ComBack_Click(); });
    onClick(ComVor, this, [this] { ComVor_Click(); });
    onClick(ComZoomAus, this, [this] { ComZoomAus_Click(); });
    onClick(ComScreenShot, this, [this] { ComScreenShot_Click(); });
    onClick(Command1, this, [this] { Command1_Click(); });
    onClick(ComGrenz, this, [this] { ComGrenz_Click(); });
    onClick(ComExport, this, [this] { ComExport_Click(); });
    onClick(Comm2[0], this, [this] { Comm2_Click(0); });
    onClick(Comm2[1], this, [this] { Comm2_Click(1); });
}

Form9::~Form9() = default;

void Form9::Form_Load()
{
    centerOnScreen();
    if (links_.opener) {
        links_.opener->setEnabled(false);
        links_.opener->hide();
    }
    Pic1->Move(0, 0, Pic2->Width(), Pic2->Height());
    const int bars = model_.barCount();
    List1->Clear();
    for (int b = 1; b <= bars; ++b)
        List1->AddItem(QString::number(b));
    ComVor->setEnabled(bars > 1);
    CurrentBar = 1;
    LFListe->Clear();
    for (int i = 1; i <= model_.ResultSetCount; ++i)
        LFListe->AddItem(model_.ResultSetNames.inRange(i) ? model_.ResultSetNames(i) : QString());
    // The selection counts as a choice of set, while no diagram is chosen yet.
    LFListe->setListIndex(0);
    CurrentResultSet = 1;
    DiagramKind = 1;
    CurrentBar = 1;
    BarZoomFactor = 1;
    BarZoomCount = 0;
    ShowBarResults(1);
    if (links_.showThumbnail)
        links_.showThumbnail();
    if (links_.markBar)
        links_.markBar(1);
    ComGrenz->setEnabled(model_.CalculationMode != 1);
}

void Form9::Form_Unload(bool& cancel)
{
    (void)cancel;
    if (links_.opener) {
        links_.opener->show();
        links_.opener->setEnabled(true);
    }
    if (links_.closeThumbnail)
        links_.closeThumbnail();
}

void Form9::resetZoom()
{
    // The scroll bars keep their ranges and positions.
    zoom_->reset(BarZoomCount, BarZoomFactor);
}

void Form9::DrawBarDiagrams(int kind, Int16 bar)
{
    planeframe::DrawBarDiagrams(*Pic1, model_, kind, bar, CurrentResultSet, BarZoomFactor);
}

void Form9::ShowBarResults(Int16 bar)
{
    const Model& m = model_;
    if (const std::optional<QString> suffix = resultSetSuffix(m, CurrentResultSet))
        setWindowTitle(QStringLiteral("  Ergebniswerte /-grafiken für Stab ") + QString::number(bar) + *suffix);
    ListView1->clearItems();
    if (CurrentResultSet == 0)
        CurrentResultSet = 1;
    const int s = CurrentResultSet;
    const bool soil = bedded(m, bar);
    for (int p = 0; p <= ResultPoints; p += 10) {
        const int row = ListView1->addItem(f3(m.BarPointX, p, bar));
        const LineView lines[] = {m.MomentLeft, m.MomentRight, m.ShearLeft, m.ShearRight, m.NormalLeft, m.NormalRight};
        for (int i = 0; i < 6; ++i)
            ListView1->setSubItem(row, i + 1, f3(lines[i], s, p, bar));
        ListView1->setSubItem(row, 7, m.DeflectionLine.inRange(s, p, bar)
                                          ? platform::formatNumber(double(m.DeflectionLine(s, p, bar)), "0.0000")
                                          : QString());
        ListView1->setSubItem(row, 8, soil ? f3(m.SoilPressureLine, s, p, bar) : QStringLiteral("---"));
    }
    SetListViewStripes(*ListView1);

    Label2[0]->setText(QStringLiteral("max.M bei x = ") + f3(m.MaxMomentX, s, bar) + QStringLiteral("m :  ")
                       + f3(m.MaxMoment, s, bar) + QStringLiteral(" kNm"));
    Label2[4]->setText(QStringLiteral("min.M bei x = ") + f3(m.MinMomentX, s, bar) + QStringLiteral("m :  ")
                       + f3(m.MinMoment, s, bar) + QStringLiteral(" kNm"));
    Label2[1]->setText(QStringLiteral("max.Q (absolut) :  ") + f3(m.MaxAbsShear, s, bar) + QStringLiteral(" kN"));
    Label2[2]->setText(QStringLiteral("max.N :  ") + f3(m.MaxNormal, s, bar) + QStringLiteral(" kN"));
    const QString deflection = m.MaxDeflection.inRange(s, bar)
                                   ? platform::formatNumber(std::abs(m.MaxDeflection(s, bar).num()), "0.0000")
                                   : QString();
    Label2[3]->setText(QStringLiteral("abs.maximale Durchbiegung bei x = ") + f3(m.MaxDeflectionX, s, bar)
                       + QStringLiteral("    :  ") + deflection + QStringLiteral(" cm"));
    Label2[5]->setText(QStringLiteral("min.N :  ") + f3(m.MinNormal, s, bar) + QStringLiteral(" kN"));
    Comm1[5]->setEnabled(soil);
    if (soil && m.MaxSoilPressure.inRange(s, bar))
        Label2[6]->setText(QStringLiteral("max.Sigma,B (absolut) :  ")
                           + platform::formatNumber(std::abs(double(m.MaxSoilPressure(s, bar))), "0.000")
                           + QStringLiteral(" kN/m²"));
    else
        Label2[6]->setText(QString());
    resetZoom();
    DrawBarDiagrams(DiagramKind, bar);
}

void Form9::List1_Click()
{
    ChooseBar(CurrentBar, List1->ListIndex(), model_.barCount(), *ComVor, *ComBack, [this] { showCurrentBar(); });
}

void Form9::ComVor_Click()
{
    StepBar(CurrentBar, +1, model_.barCount(), *ComVor, *ComBack, [this] { showCurrentBar(); });
}

void Form9::ComBack_Click()
{
    StepBar(CurrentBar, -1, model_.barCount(), *ComVor, *ComBack, [this] { showCurrentBar(); });
}

// The bar stepped to or chosen, here and marked in the main window.
void Form9::showCurrentBar()
{
    ShowBarResults(CurrentBar);
    if (links_.markBar)
        links_.markBar(CurrentBar);
}

void Form9::LFListe_Click()
{
    if (LFListe->ListIndex() < 0)
        return;
    CurrentResultSet = Int16(LFListe->ListIndex() + 1);
    ShowBarResults(CurrentBar);
}

void Form9::Comm1_Click(int index)
{
    if (index == 4) {
        if (single_.showLineDiagrams)
            single_.showLineDiagrams(CurrentBar, CurrentResultSet);
        return;
    }
    if (index < 0 || index > 5)
        return;
    DiagramKind = Int16(index == 5 ? BarSoilPressure : index + 1);
    resetZoom();
    DrawBarDiagrams(DiagramKind, CurrentBar);
}

void Form9::Command1_Click()
{
    if (single_.showShortOverview)
        single_.showShortOverview(CurrentBar, CurrentResultSet);
}

void Form9::ComZoomAus_Click()
{
    resetZoom();
    DrawBarDiagrams(DiagramKind, CurrentBar);
}

void Form9::Pic1_Click()
{
    if (DiagramKind < 1)
        return;
    if (zoom_->step(BarZoomCount, BarZoomFactor, true) == platform::ZoomFrame::Step::Zoomed)
        DrawBarDiagrams(DiagramKind, CurrentBar);
}

void Form9::ComScreenShot_Click()
{
    // No title: the platform's own shows. Only an existing file can be
    // named; it is replaced after the question.
    common::SavePictureRequest r;
    r.filter = QStringLiteral("Screenshots (*.bmp)|*.bmp");
    r.defaultExt = QStringLiteral("bmp");
    r.name = common::PictureName::Existing;
    common::SavePictureWithDialog(CmDialog1, *Pic1, r);
}

void Form9::ComGrenz_Click()
{
    if (single_.showLimitValues)
        single_.showLimitValues();
}

QImage Form9::diagramPicture(int kind, int bar)
{
    // The window's own picture, unzoomed: the page and the workbook get
    // what the window draws, and the window stays blank afterwards.
    Pic1->Cls();
    resetZoom();
    planeframe::DrawBarDiagrams(*Pic1, model_, kind, bar, CurrentResultSet, BarZoomFactor);
    const QImage picture = Pic1->Image();
    blankPicture();
    return picture;
}

void Form9::blankPicture()
{
    resetZoom();
    Pic1->setPicture(QImage());
    Pic1->Cls();
}

void Form9::ComExport_Click()
{
    ComExport->setCursor(Qt::WaitCursor);
    if (std::unique_ptr<platform::Workbook> wb = platform::Workbook::create()) {
        const int bar = CurrentBar;
        ExportSingleBar(*wb, model_, bar, CurrentResultSet, [this, bar](int kind) { return diagramPicture(kind, bar); });
        wb->release(settings_.project.PositionNumber.str());
    }
    SetPickPointer(*ComExport);
}

void Form9::Comm2_Click(int index)
{
    if (index == 1) {
        closeAnimated(1600, 2000, {}, [this] { if (single_.enableCalculate) single_.enableCalculate(); });
        return;
    }
    askBarPrintJob(QStringLiteral("Werte und Grafiken für alle Stäbe drucken ?"), 11, 10, CurrentBar);
}

void Form9::Druck(Int16& bar)
{
    const int b = bar;
    const int slot = CurrentResultSet;
    printDocument([this, b, slot](Printout& p) {
        PrintSingleBarPage(p, model_, b, slot, [this](int kind, int pictureBar) {
            return diagramPicture(kind, pictureBar);
        });
    });
    // The pictures are the window's own steps: without a printer to take
    // the pages the window ends unzoomed and blank all the same.
    blankPicture();
}

void Form9::druck2()
{
    platform::doEvents();
    const int slot = CurrentResultSet;
    printDocument([this, slot](Printout& p) {
        PrintAllSingleBarPages(p, model_, slot,
                               [this](int kind, int bar) { return diagramPicture(kind, bar); });
    });
    blankPicture();
}

// ---------------------------------------------------------------- Form32

Form32::Form32(const Model& model, common::SuiteSettings& settings, ResultWindowLinks links, Int16 bar, Int16 slot)
    : ResultTableWindow(model, settings, std::move(links))
    , LineDiagramBar(bar)
    , LineDiagramSlot(slot)
{
    setObjectName(QStringLiteral("Form32"));
    setWindowTitle(QStringLiteral(" M / Q / N / v - Linien"));
    // It does not keep itself above the other windows.
    setTopmost(false);
    setShowInTaskbar(false);
    platform::setTwipsSize(this, 10455, 11160);
    setFixedBorder(true);
    Pic1 = new platform::PictureBox(this);
    Pic1->setObjectName(QStringLiteral("Pic1"));
    Pic1->setBackColor(White);
    Pic1->Move(0, 0, 10455, 10455);
    ComDruck = button(this, QString(), QStringLiteral("Grafik  drucken"), 8160, 10560, 1095, 570,
                      common::toolPicture(common::ToolPicture::PrintGraphic));
    ComDruck->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192);"));
    Command1 = button(this, QStringLiteral("Zurück"), QStringLiteral("Zurück"), 9360, 10560, 1095, 570,
                      common::toolPicture(common::ToolPicture::Back));
    Command1->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192);"));
    onClick(ComDruck, this, [this] { ComDruck_Click(); });
    onClick(Command1, this, [this] { Command1_Click(); });
}

void Form32::Form_Load()
{
    centerOnScreen();
    if (links_.opener)
        links_.opener->setEnabled(false);
    if (const std::optional<QString> title = BarLinesTitle(model_, LineDiagramBar, LineDiagramSlot))
        setWindowTitle(*title);
    DrawBarLineDiagrams(*Pic1, model_, LineDiagramBar, LineDiagramSlot);
}

void Form32::Form_Unload(bool& cancel)
{
    (void)cancel;
    if (links_.opener)
        links_.opener->setEnabled(true);
}

void Form32::ComDruck_Click()
{
    settings_.print.PendingPrintJob = 14;
    if (links_.showPrintSettings)
        links_.showPrintSettings();
}

void Form32::Command1_Click() { closeAnimated(500, 600, {}, {}); }

void Form32::Druck()
{
    // Unlike the other result printouts, this one is left at Cancel.
    const bool wentOn = printDocument([this](Printout& p) {
        // The page gets the picture the window holds.
        PrintBarLinesPage(p, model_, LineDiagramBar, LineDiagramSlot, Pic1->Image());
    }, /*stopOnCancel=*/true);
    if (!wentOn)
        return;
    // The window draws its picture again, also when no printer took it.
    Pic1->setPicture(QImage());
    Pic1->Cls();
    DrawBarLineDiagrams(*Pic1, model_, LineDiagramBar, LineDiagramSlot);
}

} // namespace planeframe
