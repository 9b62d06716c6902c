#include "programs/planeframe/app/main_window.h"
#include "programs/planeframe/graphics/window_pictures.h"
#include "programs/planeframe/print/graphic_page.h"
#include "programs/planeframe/model/messages.h"

#include "common/ui/save_picture.h"
#include "platform/core/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/printer.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/twips.h"
#include "platform/ui/value_box.h"

#include <QToolButton>

namespace planeframe {

platform::ControlArray<platform::PictureBox>& Drawings::Picture7()
{
    if (!markers_) {
        markers_ = std::make_unique<platform::ControlArray<platform::PictureBox>>();
        if (w_.Picture7)
            markers_->adopt(0, w_.Picture7);
    }
    return *markers_;
}

platform::ZoomFrame& Drawings::zoomFrame()
{
    if (!zoom_) {
        platform::ZoomRule rule;
        rule.limitMessage = [] { ShowMessage(2); };
        rule.wholeOverhang = true;
        zoom_ = std::make_unique<platform::ZoomFrame>(*w_.Picture2, *w_.Picture1, *w_.HScroll1, *w_.VScroll1, rule);
    }
    return *zoom_;
}

void Drawings::Zeichnen1(Int16& lfall)
{
    Model& m = w_.model();
    ShellValues& v = w_.values();
    if (v.ValueMarkerCount > 0) {
        for (int i = 1; i <= v.ValueMarkerCount; ++i)
            Picture7().unload(i);
        v.ValueMarkerCount = 0;
    }
    w_.CurrentView = 1;
    if (m.ZoomFactor == 0)
        m.ZoomFactor = 1;
    platform::PictureBox& c = *w_.Picture1;
    SetZoomPointer(c);
    c.setPicture(QImage());
    SystemPictureOptions o;
    o.loadCase = lfall;
    o.zoomFactor = m.ZoomFactor;
    o.frameWidth = w_.Picture2->Width();
    o.frameHeight = w_.Picture2->Height();
    o.loadValues = (m.ShowValues.inRange(1) && m.ShowValues(1) == 1) || v.PrintValuesLoads == 1;
    o.showNumbers = m.ShowNumbers == -1;
    const bool complete = DrawSystemPicture(c, m, o, &fit);
    lastView = 1;
    lastResultSet = lfall;
    ++drawCount;
    if (!complete)
        return;
    w_.ComScreenshot->setEnabled(true);
    w_.ComDruck->setEnabled(true);
    SetZoomPointer(c);
    SetZoomPointer(*w_.Picture2);
}

void Drawings::unloadMarkers()
{
    ShellValues& v = w_.values();
    for (int i = 1; i <= v.ValueMarkerCount; ++i)
        Picture7().unload(i);
    v.ValueMarkerCount = 0;
}

void Drawings::startDiagram(int view)
{
    Model& m = w_.model();
    ShellValues& v = w_.values();
    w_.CurrentView = Int16(view);
    if (m.ZoomFactor == 0)
        m.ZoomFactor = 1;
    if (v.ZoomScale == 0)
        v.ZoomScale = 1;
    v.ZoomScale *= m.ZoomFactor;
    if (m.ShowValues.inRange(view))
        m.ShowValues(view) = m.ValuesToggle == 2 ? 1 : 0;
    lastView = view;
    ++drawCount;
}

DiagramOptions Drawings::diagramOptions(int lfall, bool values)
{
    const Model& m = w_.model();
    const ShellValues& v = w_.values();
    DiagramOptions o;
    o.slot = lfall;
    o.zoomFactor = m.ZoomFactor;
    o.frameWidth = w_.Picture2->Width();
    o.frameHeight = w_.Picture2->Height();
    o.diagramScale = v.DiagramScale;
    o.showNumbers = m.ShowNumbers == -1;
    o.values = values;
    o.printoutActive = v.PrintoutActive;
    for (int i = 1; i <= v.BarGroupCount; ++i)
        if (v.BarGroupBars.inRange(i))
            o.bars.push_back(v.BarGroupBars(i));
    return o;
}

void Drawings::singleDiagram(int view, DiagramQuantity q, int lfall, Int16 printValues)
{
    Model& m = w_.model();
    ShellValues& v = w_.values();
    // The moment diagram keeps the markers it finds (below); every other
    // diagram drops them.
    const bool moment = q == DiagramQuantity::Moment;
    if (!moment)
        unloadMarkers();
    startDiagram(view);
    lastResultSet = lfall;
    const bool shown = m.ShowValues.inRange(view) && m.ShowValues(view) == 1;
    DiagramOptions o = diagramOptions(lfall, shown || printValues == 1);
    platform::ProgressBar& bar = *w_.ProgressBar1;
    bar.setMin(0);
    bar.setMax(double(o.bars.size()));
    o.progress = [&bar](int i) { bar.setValue(i); };
    platform::PictureBox& c = *w_.Picture1;
    c.setPicture(QImage());
    const DiagramResult r = DrawResultDiagram(c, m, q, o);

    if (moment) {
        const int count = int(r.markers.size());
        // Markers beyond this drawing's count stay loaded where they are;
        // the pointer looks at the counted ones only.
        v.ValueMarkerCount = 0;
        platform::PictureBox* templ = w_.Picture7;
        for (int index = 1; index <= count; ++index) {
            const bool existed = Picture7().exists(index);
            Picture7().load(index);
            platform::PictureBox* marker = Picture7().find(index);
            if (!marker)
                continue;
            const DiagramMarker& mk = r.markers[std::size_t(index - 1)];
            // Without values a marker keeps its place and text while the text
            // still tells this drawing's maximum. One left by another set or
            // bar list would name a wrong moment: it is parked with the
            // template, out of sight, with an empty text, as a new one.
            const bool stillTrue = existed && !mk.text.isEmpty() && marker->toolTip() == mk.text;
            if (mk.placed && !mk.text.isEmpty()) {
                c.placeChild(marker, mk.at.x(), mk.at.y());
                marker->setToolTipText(mk.text);
            } else if (!stillTrue) {
                if (templ)
                    marker->setGeometry(templ->geometry());
                marker->setToolTipText(QString());
            }
            marker->show();
            v.ValueMarkerCount = Int16(index);
        }
    }
    SetZoomPointer(c);
    SetZoomPointer(*w_.Picture2);
    bar.setValue(0);
    w_.ComDruck->setEnabled(true);
    w_.ComScreenshot->setEnabled(true);
}

void Drawings::Zeichnen2(Int16& lfall) { singleDiagram(2, DiagramQuantity::Moment, lfall, w_.values().PrintValuesM); }
void Drawings::Zeichnen3(Int16& lfall) { singleDiagram(3, DiagramQuantity::Shear, lfall, w_.values().PrintValuesQ); }
void Drawings::Zeichnen4(Int16& lfall) { singleDiagram(4, DiagramQuantity::Normal, lfall, w_.values().PrintValuesN); }
void Drawings::Zeichnen5(Int16& lfall)
{
    singleDiagram(5, DiagramQuantity::Deflection, lfall, w_.values().PrintValuesV);
}

void Drawings::Zeichnen6(Int16& lfall)
{
    unloadMarkers();
    Model& m = w_.model();
    w_.CurrentView = 6;
    m.ZoomFactor = 1;
    w_.values().ZoomScale = 1;
    lastView = 6;
    lastResultSet = lfall;
    ++drawCount;
    const DiagramQuantity quantities[4] = {DiagramQuantity::Moment, DiagramQuantity::Shear, DiagramQuantity::Normal,
                                           DiagramQuantity::Deflection};
    for (std::size_t i = 0; i < w_.PictureQuarter.size(); ++i) {
        platform::PictureBox* p = w_.PictureQuarter[i];
        if (!p)
            continue;
        DiagramOptions o = diagramOptions(lfall, false);
        o.frameWidth = p->Width();
        o.frameHeight = p->Height();
        DrawQuarterDiagram(*p, m, quantities[i], o);
    }
    w_.ComDruck->setEnabled(false);
}

void Drawings::zoomStep(bool canvasClick)
{
    if (w_.CurrentView < 1)
        return;
    w_.values().DiagramScale = float(w_.Textbox1->value());
    platform::PictureBox& clicked = canvasClick ? *w_.Picture1 : *w_.Picture2;
    clicked.setMousePointer(platform::vbHourglass);
    const auto step = zoomFrame().step(w_.ZoomStep, w_.model().ZoomFactor, canvasClick);
    // After a step the drawing sets the pointers it ends with.
    if (step == platform::ZoomFrame::Step::Zoomed)
        w_.redrawCurrentView(false);
    else
        SetZoomPointer(clicked);
}

void Drawings::Picture1_Click() { zoomStep(true); }
void Drawings::Picture2_Click() { zoomStep(false); }

void Drawings::ComZoomAus_Click()
{
    w_.ComZoomAus->setCursor(Qt::WaitCursor);
    zoomFrame().reset(w_.ZoomStep, w_.model().ZoomFactor);
    // The four small diagrams of the combined view are not zoomed.
    w_.redrawCurrentView(false);
    SetZoomPointer(*w_.ComZoomAus);
}

void Drawings::Picture1_MouseMove(int button, int shift, double x, double y)
{
    (void)button;
    (void)shift;
    const int count = w_.values().ValueMarkerCount;
    if (count == 0)
        return;
    QString text;
    for (int i = 1; i <= count; ++i) {
        platform::PictureBox* marker = Picture7()(i);
        const QRectF place = w_.Picture1->childPlace(marker);
        if (place.left() >= x - 20 && place.left() <= x + 20 && place.top() >= y - 20 && place.top() <= y + 20) {
            text = marker->toolTip();
            break;
        }
    }
    w_.StatusBar1->setPanelText(2, text);
    w_.Picture1->setToolTipText(text);
}

void Drawings::ComScreenshot_Click()
{
    common::SavePictureRequest r;
    r.title = QStringLiteral("Screenshot sichern");
    r.filter = QStringLiteral("Screenshots (*.bmp)|*.bmp");
    r.defaultExt = QStringLiteral("bmp");
    common::SavePictureWithDialog(w_.CmDialog2, *w_.Picture1, r);
}

void Drawings::ComDruck_Click()
{
    ComDialog2.Flags = platform::cdlPDPrintSetup;
    // Cancel keeps the printer as it was, and the page is printed all the same.
    ComDialog2.ShowPrinter();
    PrintCurrentGraphic();
}

QImage Drawings::PrintPicture()
{
    platform::PictureBox& c = *w_.Picture1;
    // The picture is drawn at the print size on a white canvas.
    const platform::ColorValue back = c.BackColor();
    const double W = platform::pixelsToTwips(w_.client()->width());
    const double H = platform::pixelsToTwips(w_.client()->height());
    // A window too small for the margins leaves that side of the canvas as
    // it is: the canvas takes no negative size.
    c.setWidth(W - 255);
    c.setHeight(H - 1125);
    c.setBackColor(platform::QBColor(15));
    c.Cls();
    w_.redrawCurrentView(false);
    const QImage picture = c.Image();
    c.setBackColor(back);
    c.Cls();
    w_.redrawCurrentView(false);
    return picture;
}

bool Drawings::PrintCurrentGraphic()
{
    // The limit lines of the deformations and the soil pressure give no page.
    const int view = w_.CurrentView;
    if (view < 1 || view > 9)
        return false;
    // Without a printer nothing is printed, and the user is told so: a
    // print that did not happen would pass for done.
    const QImage picture = PrintPicture();
    platform::Printer& p = platform::Printer::instance();
    if (!p.available()) {
        platform::MsgBox(QStringLiteral("Es ist kein Drucker verfügbar. Die Grafik wurde nicht gedruckt."),
                         platform::vbOKOnly | platform::vbExclamation, QStringLiteral("Drucken"));
        return false;
    }
    p.setPrintQuality(4);
    p.setColorMode(platform::vbPRCMColor);
    PrintGraphicPage(p, w_.model().Suite, picture);
    if (!p.documentOpen())
        return false;
    p.EndDoc();
    return true;
}

} // namespace planeframe
