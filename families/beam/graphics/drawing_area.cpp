#include "families/beam/graphics/drawing_area.h"

#include "common/ui/save_picture.h"
#include "platform/core/colors.h"
#include "platform/core/message_box.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace beams {

namespace {

constexpr double BarThickness = 255; // twips

} // namespace

BeamDrawingArea::BeamDrawingArea(QWidget* parent, State state, QCursor ownCursor)
    : QObject(parent)
    , state_(state)
    , ownCursor_(std::move(ownCursor))
{
    Picture2 = new platform::PictureBox(parent);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setBackColor(platform::vbWindowBackground);
    Picture1 = new platform::PictureBox(Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColor(platform::vbWindowBackground);
    Picture1->setCursor(ownCursor_);
    HScroll1 = new platform::ScrollBar(Qt::Horizontal, parent);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    VScroll1 = new platform::ScrollBar(Qt::Vertical, parent);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    for (platform::ScrollBar* bar : {HScroll1, VScroll1}) {
        bar->setMin(0);
        bar->setMax(0);
        bar->setSingleStep(100);
        bar->setPageStep(100);
    }
    platform::ZoomRule rule;
    rule.growth = ZoomGrowth;
    rule.factorAfter = [](int) { return ZoomGrowth; };
    rule.maxSteps = CanvasZoomLimit;
    rule.limitMessage = [] {
        platform::MsgBox(QStringLiteral("Maximale Vergrößerung erreicht !"), platform::vbExclamation,
                         QStringLiteral("Hinweis"));
    };
    zoom_ = std::make_unique<platform::ZoomFrame>(*Picture2, *Picture1, *HScroll1, *VScroll1, rule);

    const auto scroll = [this] { zoom_->scrollTo(HScroll1->Value(), VScroll1->Value()); };
    for (platform::ScrollBar* bar : {HScroll1, VScroll1}) {
        connect(bar, &platform::ScrollBar::Change, this, scroll);
        connect(bar, &platform::ScrollBar::Scroll, this, scroll);
    }
    connect(Picture1, &platform::PictureBox::Click, this, [this] { Picture1_Click(); });
    connect(Picture2, &platform::PictureBox::Click, this, [this] { Picture2_Click(); });
}

BeamDrawingArea::~BeamDrawingArea() = default;

void BeamDrawingArea::place(double left, double top, double width, double height)
{
    Picture2->Move(left, top, width, height);
    platform::setTwipsGeometry(HScroll1, left, top + height, width, BarThickness);
    platform::setTwipsGeometry(VScroll1, left + width, top, BarThickness, height);
    frameResized();
}

void BeamDrawingArea::frameResized()
{
    // The surface is laid out with the window like every other control: at
    // the frame's top left in the frame's size, as it was designed. The zoom
    // state and the scroll bars stay as they were.
    Picture1->Move(0, 0, Picture2->Width(), Picture2->Height());
}

void BeamDrawingArea::updateScrollRanges()
{
    // A scroll bar holds at most 32767 units; a larger overhang scrolls as far as that.
    auto overhang = [](double canvas, double frame) {
        return int(std::clamp(std::round(canvas - frame), 0.0, 32767.0));
    };
    HScroll1->setMax(overhang(Picture1->Width(), Picture2->Width()));
    VScroll1->setMax(overhang(Picture1->Height(), Picture2->Height()));
}

void BeamDrawingArea::setProcedure(int code, Procedure procedure) { procedures_[code] = std::move(procedure); }

void BeamDrawingArea::draw(int code)
{
    state_.CurrentGraphic = std::int16_t(code);
    Picture1->setCursor(Qt::WaitCursor);
    if (!graphicsKeepZoom) {
        if (state_.ZoomFactor == 0)
            state_.ZoomFactor = 1;
        if (state_.DrawingScale == 0)
            state_.DrawingScale = 1.0;
        state_.DrawingScale *= state_.ZoomFactor;
        // The factor of a zoom step is applied by this one drawing only.
        state_.ZoomFactor = 1;
    }
    Picture1->setPicture(QImage());
    Picture1->Cls();
    if (auto p = procedures_.find(code); p != procedures_.end() && p->second) {
        try {
            p->second(*Picture1, state_.DrawingScale);
        } catch (const std::exception&) {
            // What could be drawn stays; a graphic reports nothing.
        }
    }
    Picture1->setCursor(ownCursor_);
}

void BeamDrawingArea::RedrawCurrentGraphic()
{
    const int code = state_.CurrentGraphic;
    if (code >= 1 && code <= 10 && code != 6)
        draw(code);
}

void BeamDrawingArea::fitToFrame()
{
    Picture1->Move(0, 0, Picture2->Width(), Picture2->Height());
    Picture1->Cls();
    state_.ZoomFactor = 0;
    state_.DrawingScale = 0;
    // The scroll bars keep the range and position of the last zoom step.
}

void BeamDrawingArea::freshStart()
{
    fitToFrame();
    state_.ZoomStepCount = 0;
}

void BeamDrawingArea::clearGraphic()
{
    state_.CurrentGraphic = 0;
    Picture1->Cls();
}

QImage BeamDrawingArea::drawOffscreen(int code) const
{
    platform::PictureBox picture;
    picture.Move(0, 0, Picture2->Width(), Picture2->Height());
    picture.setBackColor(platform::RGB(255, 255, 255));
    picture.Cls();
    // Graphics that keep the zoom in the state draw as after a fresh start;
    // the window's own graphic and zoom stay as they are.
    const std::int16_t graphic = state_.CurrentGraphic;
    const double factor = state_.ZoomFactor, scale = state_.DrawingScale;
    if (graphicsKeepZoom)
        state_.ZoomFactor = state_.DrawingScale = 0;
    if (auto p = procedures_.find(code); p != procedures_.end() && p->second) {
        try {
            p->second(picture, 1.0);
        } catch (const std::exception&) {
        }
    }
    state_.CurrentGraphic = graphic;
    state_.ZoomFactor = factor;
    state_.DrawingScale = scale;
    return picture.Image();
}

void BeamDrawingArea::zoomStep(bool canvasClick)
{
    zoom_->setRule([&] {
        platform::ZoomRule r = zoom_->rule();
        r.maxSteps = canvasClick ? CanvasZoomLimit : FrameZoomLimit;
        return r;
    }());
    float steps = float(state_.ZoomStepCount);
    const auto result = zoom_->step(steps, state_.ZoomFactor, canvasClick);
    state_.ZoomStepCount = int(steps);
    if (result == platform::ZoomFrame::Step::Zoomed) {
        updateScrollRanges();
        RedrawCurrentGraphic();
    }
}

void BeamDrawingArea::Picture1_Click()
{
    QCoreApplication::processEvents();
    const bool before = redrawAlways ? redrawAlways() : false;
    if (setRedrawAlways)
        setRedrawAlways(false);
    struct Restore {
        BeamDrawingArea* area;
        bool value;
        ~Restore()
        {
            if (area->setRedrawAlways)
                area->setRedrawAlways(value);
        }
    } restore{this, before};
    if (clearStatus)
        clearStatus();
    if (state_.CurrentGraphic < 1) {
        if (zoomClickTurnsRedrawOn)
            restore.value = false;
        return;
    }
    zoomStep(true);
    if (zoomClickTurnsRedrawOn)
        restore.value = true;
    Picture1->setCursor(ownCursor_);
}

void BeamDrawingArea::Picture2_Click()
{
    if (state_.CurrentGraphic < 1)
        return;
    zoomStep(false);
}

QCursor magnifierCursor(const QColor& colour, bool plus)
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::white, 4));
    g.drawEllipse(QPoint(12, 12), 8, 8);
    g.drawLine(18, 18, 28, 28);
    g.setPen(QPen(colour, 2));
    g.drawEllipse(QPoint(12, 12), 8, 8);
    g.drawLine(18, 18, 28, 28);
    if (plus) {
        g.drawLine(8, 12, 16, 12);
        g.drawLine(12, 8, 12, 16);
    }
    return QCursor(p, 12, 12);
}

void saveScreenshot(platform::CommonDialog& dialog, const platform::PictureBox& picture, common::PictureName name)
{
    dialog.FileName.clear();
    dialog.FilterIndex = 1;
    // No title of its own: the platform's save dialog title shows.
    common::SavePictureRequest request;
    request.filter = QStringLiteral("Screenshots (*.bmp)|*.bmp");
    request.defaultExt = QStringLiteral("bmp");
    request.name = name;
    common::SavePictureWithDialog(dialog, picture, request);
}

} // namespace beams
