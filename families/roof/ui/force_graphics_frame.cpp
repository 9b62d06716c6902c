/*
 * Shows a force or deformation graphic for a chosen load case, with zoom, scrolling and printing.
 * The constructor builds the controls and sends their signals to the handlers; Form_Load then
 * fills both lists and draws for the first time. The handlers change the shared state, that is
 * load case, graphic kind, zoom step and text scale, and end in redraw(), which has to bring the
 * picture in line with it. Printing copies the picture as it was last drawn, so the page shows the
 * current choice and zoom.
 */
#include "families/roof/ui/force_graphics_frame.h"

#include "common/ui/guarded.h"
#include "common/ui/print_settings_dialog.h"
#include "families/roof/ui/roof_zoom.h"
#include "common/ui/suite_host.h"
#include "common/ui/tool_pictures.h"
#include "platform/core/colors.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/print_setup.h"
#include "platform/ui/printer.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_shrink.h"

#include <QLabel>
#include <QPushButton>

namespace roof {
namespace {

// Gives every handler connected in the constructor the same error title; a handler called
// directly, as from a test, does not pass through here.
template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), QStringLiteral(" Fehler"));
}

QFont boldArial9()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9);
    f.setBold(true);
    return f;
}

} // namespace

ForceGraphicsFrame::ForceGraphicsFrame(common::SuiteHost& host, int& shownLoadCase, const ForceGraphicsLayout& g,
                                       QStringList graphicKinds, common::PageFrameStyle pageStyle)
    : platform::Form(nullptr)
    , host_(host)
    , shownLoadCase_(shownLoadCase)
    , graphicKinds_(std::move(graphicKinds))
    , pageStyle_(std::move(pageStyle))
{
    setWindowTitle(QStringLiteral("  Grafiken für Schnittgrößen und Verformungen (charakt. Werte)"));
    platform::setTwipsSize(this, g.formWidth, g.formHeight);
    setFixedBorder(true);
    setControlBox(false);

    Picture2 = new platform::PictureBox(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setBackColor(platform::QBColor(15));
    platform::setTwipsGeometry(Picture2, 120, 120, g.pictureWidth, g.pictureHeight);
    // Picture1 is a child of Picture2, which clips it: Picture2 is the fixed viewport, and
    // Picture1 may grow beyond it and be moved about inside it.
    Picture1 = new platform::PictureBox(Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColor(platform::QBColor(15));
    platform::setTwipsGeometry(Picture1, 0, 0, g.pictureWidth, g.pictureHeight);
    Picture1->setFontName(QStringLiteral("Arial"));
    Picture1->setFontSize(9.75);
    Picture1->setMousePointer(platform::vbCrosshair);
    // Both bars start 15 twips inside the picture's edge, so they overlap it and leave no gap: a
    // width of 9000 ends at 9120, and the vertical bar begins at 9105.
    const double right = 120 + g.pictureWidth - 15;
    const double bottom = 120 + g.pictureHeight - 15;
    VScroll1 = new platform::ScrollBar(Qt::Vertical, this);
    VScroll1->setSingleStep(100);
    VScroll1->setPageStep(100);
    platform::setTwipsGeometry(VScroll1, right, 120, 255, g.pictureHeight);
    HScroll1 = new platform::ScrollBar(Qt::Horizontal, this);
    HScroll1->setSingleStep(100);
    HScroll1->setPageStep(100);
    platform::setTwipsGeometry(HScroll1, 120, bottom, g.pictureWidth, 255);
    // Both signals are needed for the picture to follow the bar during a drag as well as after it.
    // The offset is negated: a bar value of 300 puts the picture's top at -300, which brings lower
    // parts into view.
    for (auto signal : {&platform::ScrollBar::Change, &platform::ScrollBar::Scroll}) {
        connect(VScroll1, signal, this, [this] { Picture1->setTop(-VScroll1->Value()); });
        connect(HScroll1, signal, this, [this] { Picture1->setLeft(-HScroll1->Value()); });
    }

    const double labelTop = bottom + 480;
    auto* l0 = new QLabel(QStringLiteral("Lastfall :"), this);
    l0->setFont(boldArial9());
    platform::setTwipsGeometry(l0, 360, labelTop, 975, 255);
    Combo1 = new platform::ComboBox(this);
    Combo1->setFont(boldArial9());
    platform::setTwipsGeometry(Combo1, 1200, g.comboTop, 5415, 345);
    auto* l1 = new QLabel(QStringLiteral("Grafik für :"), this);
    l1->setFont(boldArial9());
    platform::setTwipsGeometry(l1, 6720, labelTop, 975, 255);
    Combo2 = new platform::ComboBox(this);
    Combo2->setFont(boldArial9());
    platform::setTwipsGeometry(Combo2, 7680, g.comboTop, g.kindComboWidth, 345);

    // Captures g by reference, which holds because the lambda is used only within the constructor.
    // Buttons are 735 wide and placed 840 apart, leaving 105 twips between them.
    auto button = [this, &g](const QString& tip, common::ToolPicture icon, double left) {
        auto* b = new QPushButton(this);
        b->setToolTip(tip);
        b->setIcon(common::toolPicture(icon));
        platform::setTwipsGeometry(b, left, g.buttonTop, 735, 375);
        return b;
    };
    Comm2 = button(QStringLiteral("aktuelle Grafik drucken"), common::ToolPicture::PrintGraphic, g.firstButtonLeft);
    ComZoomAus = button(QStringLiteral("Zoom ausschalten"), common::ToolPicture::ZoomReset, g.firstButtonLeft + 840);
    Command1 = button(QStringLiteral("Zurück zur Lasteingabe"), common::ToolPicture::Back, g.firstButtonLeft + 1680);

    connect(Combo1, &platform::ComboBox::Click, this, [this] { guarded([this] { Combo1_Click(); }); });
    connect(Combo2, &platform::ComboBox::Click, this, [this] { guarded([this] { Combo2_Click(); }); });
    connect(Picture1, &platform::PictureBox::Click, this, [this] { guarded([this] { Picture1_Click(); }); });
    connect(ComZoomAus, &QPushButton::clicked, this, [this] { guarded([this] { ComZoomAus_Click(); }); });
    connect(Comm2, &QPushButton::clicked, this, [this] { guarded([this] { Comm2_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([this] { Command1_Click(); }); });
}

ForceGraphicsFrame::~ForceGraphicsFrame() = default;

platform::ZoomFrame& ForceGraphicsFrame::zoomFrame()
{
    return zoomFrameOf(zoom_, *Picture2, *Picture1, *HScroll1, *VScroll1, 6, true);
}

void ForceGraphicsFrame::Form_Load()
{
    // Filling the lists and setting their index may raise Click; while loading_ is set, the combo
    // handlers return at once, so nothing is drawn from half-filled lists and the single redraw
    // comes at the end.
    loading_ = true;
    shownLoadCase_ = 1;
    GraphicKind = 1;
    Picture1->Move(0, 0, Picture2->Width(), Picture2->Height());
    ZoomStep = 1;
    TextScale = 1;
    Combo1->Clear();
    for (const QString& entry : loadCaseEntries())
        Combo1->AddItem(entry);
    Combo1->setListIndex(0);
    Combo2->Clear();
    for (const QString& kind : graphicKinds_)
        Combo2->AddItem(kind);
    Combo2->setListIndex(0);
    loading_ = false;
    redraw();
}

void ForceGraphicsFrame::Combo1_Click()
{
    if (loading_ || Combo1->ListIndex() < 0)
        return;
    // List rows count from 0 and load cases from 1: row 2 is load case 3. With no row chosen the
    // index is negative, and the guard above keeps the last case.
    shownLoadCase_ = Combo1->ListIndex() + 1;
    redraw();
}

void ForceGraphicsFrame::Combo2_Click()
{
    if (loading_ || Combo2->ListIndex() < 0)
        return;
    GraphicKind = Combo2->ListIndex() + 1;
    redraw();
}

void ForceGraphicsFrame::Picture1_Click()
{
    // step() works on a copy, so a click that does not zoom leaves ZoomStep, TextScale and the
    // drawing untouched.
    double factor = ZoomStep;
    if (zoomFrame().step(ZoomClickCount, factor, true) != platform::ZoomFrame::Step::Zoomed)
        return;
    // ZoomStep is set, not multiplied: the first click passes 1 to step(), later ones 1.15.
    // TextScale does accumulate, so two zooming clicks give 1.15 * 1.15 = 1.3225.
    ZoomStep = 1.15;
    if (zoomClickScalesText_)
        TextScale *= 1.15;
    redraw();
}

void ForceGraphicsFrame::ComZoomAus_Click()
{
    double factor = 1;
    // reset() is handed the click count as it stands, so the count may be cleared only afterwards.
    // The factor it receives is a local that is dropped.
    zoomFrame().reset(ZoomClickCount, factor);
    ZoomClickCount = 0;
    ZoomStep = 1;
    TextScale = 1;
    redraw();
}

void ForceGraphicsFrame::Comm2_Click()
{
    // Set before the dialog opens, so that it is already in place while the dialog runs. The page
    // itself is produced in Druck.
    host_.suite().print.PendingPrintJob = 1;
    common::showPrintSettingsDialog(host_);
}

void ForceGraphicsFrame::Druck()
{
    prtDlg = std::make_unique<platform::PrintSetup>();
    prtDlg->PD_PrintSetup = true;
    // The page is printed whatever the user did in the set-up: after Cancel
    // on the printer that was current before.
    prtDlg->ShowPrinter(nullptr);
    // A target that has been set takes the printer's place, so the check for an available printer
    // applies only without one.
    if (!target && !platform::Printer::instance().available()) {
        platform::MsgBox(QStringLiteral("Es ist kein Drucker verfügbar. Die Grafik wurde nicht gedruckt."),
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
        // The picture is drawn anew as after a print.
        Picture1->Cls();
        redraw();
        return;
    }
    platform::PagedCanvas& page = target ? *target : platform::Printer::instance();
    common::PrintPageFrame(page, host_.suite(), host_.logoImage(), pageStyle_);
    // The whole picture, the part scrolled out of view included.
    page.PaintPicture(Picture1->Image(), 15, 80, 180, 121);
    // The image has to be on the page before this clears the picture; the redraw then restores the
    // window. The footer follows the picture, and EndDoc comes last because it closes the page.
    Picture1->Cls();
    redraw();
    common::PrintPageFooter(page, host_.suite(), host_.settingsFiles(), pageStyle_);
    page.EndDoc();
}

void ForceGraphicsFrame::Command1_Click()
{
    // If shrinkWindow returns false, the window stays loaded and its state is kept.
    if (!platform::shrinkWindow(*this, 2000, 2000))
        return;
    unload();
}

} // namespace roof
