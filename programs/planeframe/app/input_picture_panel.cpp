#include "programs/planeframe/app/input_picture_panel.h"

#include "programs/planeframe/model/messages.h"
#include "programs/planeframe/graphics/window_pictures.h"

#include "common/ui/guarded.h"
#include "common/ui/save_picture.h"
#include "common/ui/tool_pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/zoom_frame.h"

#include <QToolButton>

namespace planeframe {

namespace {

QToolButton* iconButton(QWidget* page, const QIcon& icon, const QString& tip)
{
    auto* b = new QToolButton(page);
    b->setIcon(icon);
    b->setToolTip(tip);
    return b;
}

template <class F>
void guarded(F&& f)
{
    common::guarded(std::forward<F>(f), applicationTitle());
}

} // namespace

InputPicturePanel::InputPicturePanel(QWidget* page, Parts p, InputPictureLayout layout, double& factor, float& clicks)
    : QObject(page)
    , parts(p)
    , layout_(layout)
    , factor_(factor)
    , clicks_(clicks)
{
    HScroll = new platform::ScrollBar(Qt::Horizontal, page);
    VScroll = new platform::ScrollBar(Qt::Vertical, page);
    for (platform::ScrollBar* s : {HScroll, VScroll}) {
        s->setSingleStep(100);
        s->setPageStep(100);
        // The full range until the first zoom click sets its own.
        s->setMax(32767);
        connect(s, &platform::ScrollBar::Change, this, [this] { zoom_->scrollTo(HScroll->Value(), VScroll->Value()); });
        connect(s, &platform::ScrollBar::Scroll, this, [this] { zoom_->scrollTo(HScroll->Value(), VScroll->Value()); });
    }
    ComGrafik = iconButton(page, InputToolPicture(InputTool::SystemPicture), QStringLiteral("Aktuelle Grafik"));
    ComZoomAus = iconButton(page, common::toolPicture(common::ToolPicture::ZoomReset), QStringLiteral("Zoom ausschalten"));
    platform::ZoomRule rule;
    rule.growth = 1.15;
    rule.factorAfter = [](int) { return 1.15; };
    rule.maxSteps = layout.maxClicks;
    rule.limitMessage = [] { ShowMessage(2); };
    zoom_ = std::make_unique<platform::ZoomFrame>(*parts.outer, *parts.inner, *HScroll, *VScroll, rule);
    SetZoomPointer(*parts.inner);
    SetZoomPointer(*parts.outer);
    for (QToolButton* b : {ComGrafik, ComZoomAus, parts.print, parts.screenshot})
        SetZoomPointer(*b);
    connect(parts.inner, &platform::PictureBox::Click, this, [this] { guarded([this] { click(); }); });
    connect(ComGrafik, &QToolButton::clicked, this, [this] {
        guarded([this] {
            if (draw_)
                draw_();
        });
    });
    connect(ComZoomAus, &QToolButton::clicked, this, [this] { guarded([this] { zoomOff(); }); });
    connect(parts.print, &QToolButton::clicked, this, [this] {
        guarded([this] {
            if (print_)
                print_();
        });
    });
    connect(parts.screenshot, &QToolButton::clicked, this, [this] { guarded([this] { save(); }); });
}

InputPicturePanel::~InputPicturePanel() = default;

void InputPicturePanel::place(QRectF frame, QPointF buttons, bool column, bool saveBeforePrint)
{
    platform::setTwipsGeometry(parts.outer, frame.x(), frame.y(), frame.width(), frame.height());
    platform::setTwipsGeometry(VScroll, frame.right(), frame.y(), 255, frame.height());
    platform::setTwipsGeometry(HScroll, frame.x(), frame.bottom(), frame.width(), 255);
    QToolButton* order[4] = {ComGrafik, ComZoomAus, saveBeforePrint ? parts.screenshot : parts.print,
                             saveBeforePrint ? parts.print : parts.screenshot};
    for (int i = 0; i < 4; ++i) {
        const double step = 720.0 * i;
        platform::setTwipsGeometry(order[i], buttons.x() + (column ? 0 : step), buttons.y() + (column ? step : 0), 615, 615);
    }
}

void InputPicturePanel::click()
{
    if (zoom_->step(clicks_, factor_, true) == platform::ZoomFrame::Step::Zoomed && draw_)
        draw_();
}

void InputPicturePanel::zoomOff()
{
    platform::PictureBox& inner = *parts.inner;
    const QSize client(platform::twipsToPixels(parts.outer->InnerWidth()), platform::twipsToPixels(parts.outer->InnerHeight()));
    inner.setGeometry(0, 0, client.width(), client.height());
    factor_ = 1;
    clicks_ = 0;
    // The scroll thumbs stay where they were.
    inner.move(0, 0);
    if (draw_)
        draw_();
}

void InputPicturePanel::reset()
{
    factor_ = 1;
    clicks_ = 0;
    parts.print->setEnabled(false);
    parts.screenshot->setEnabled(false);
    const QSize client(platform::twipsToPixels(parts.outer->InnerWidth()), platform::twipsToPixels(parts.outer->InnerHeight()));
    parts.inner->setGeometry(0, 0, client.width(), client.height());
    parts.inner->Cls();
    parts.inner->move(0, 0);
}

void InputPicturePanel::drawn()
{
    parts.print->setEnabled(true);
    parts.screenshot->setEnabled(true);
}

void InputPicturePanel::save()
{
    // No title: the platform's own shows. Only an existing file can be
    // named; it is replaced after the question.
    common::SavePictureRequest r;
    r.filter = QStringLiteral("Screenshots (*.bmp)|*.bmp");
    r.defaultExt = QStringLiteral("bmp");
    r.name = common::PictureName::Existing;
    common::SavePictureWithDialog(CmDialog1, *parts.inner, r);
}

} // namespace planeframe
