#include "controls/widesheet/wide_sheet_button.h"

#include "controls/widesheet/about_box.h"
#include "controls/widesheet/ws_error.h"

#include "platform/core/colors.h"
#include "platform/core/number_format.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace widesheet {

namespace {
thread_local int buttonInstanceCount = 0;
class DefaultSite : public ContainerSite {};
const char* const ButtonProperty = "widesheetButton";
} // namespace

WideSheetButton* ButtonFromHwnd(QObject* window)
{
    if (!window)
        return nullptr;
    return static_cast<WideSheetButton*>(window->property(ButtonProperty).value<void*>());
}

bool SubclassWndProc(QObject* window, QEvent* event)
{
    WideSheetButton* b = ButtonFromHwnd(window);
    return b ? b->ButtonWindowProc(event) : false;
}

int WideSheetButton::ButtonInstanceCount() { return buttonInstanceCount; }

WideSheetButton::WideSheetButton(QWidget* parent, ContainerSite* site) : QWidget(parent), site_(site)
{
    if (!site_) {
        ownSite_ = std::make_unique<DefaultSite>();
        site_ = ownSite_.get();
    }
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(24, 22);
    InitProperties();
}

WideSheetButton::~WideSheetButton()
{
    if (counted_)
        --buttonInstanceCount;
    setProperty(ButtonProperty, QVariant());
}

void WideSheetButton::changed(const char* key)
{
    if (site_)
        site_->PropertyChanged(QString::fromLatin1(key));
}

void WideSheetButton::InitProperties()
{
    picture_ = flatPicture_ = downPicture_ = disabledPicture_ = StdPicture();
    value_ = false;
    buttonGroup_.clear();
    groupDefault_ = groupDefault2_ = false;
    enabled_ = true;
    style_ = ToolbarButton;
    backStyle_ = Opaque;
    backColor_ = site_->containerBackColor();
    UpdateEffectiveBackColor();
    clearAndPaint();
}

void WideSheetButton::ReadProperties(const PropertyBag& bag)
{
    auto rd = [&](const char* key, const QVariant& def) { return bag.ReadProperty(QString::fromLatin1(key), def); };
    auto pic = [&](const char* key) {
        const QVariant v = rd(key, QVariant());
        if (v.metaType() == QMetaType::fromType<QIcon>()) {
            const QIcon icon = v.value<QIcon>();
            if (icon.isNull())
                return StdPicture();
            const QList<QSize> sizes = icon.availableSizes();
            return sizes.isEmpty() ? StdPicture::fromIcon(icon) : StdPicture::fromIcon(icon, sizes.first());
        }
        return v.canConvert<QImage>() && !v.value<QImage>().isNull() ? StdPicture::fromImage(v.value<QImage>()) : StdPicture();
    };
    picture_ = pic("Picture");
    enabled_ = rd("Enabled", true).toBool();
    style_ = PopupButtonStyle(rd("Style", 0).toInt());
    value_ = rd("Value", false).toBool();
    buttonGroup_ = rd("ButtonGroup", QString()).toString();
    groupDefault_ = rd("ButtonGroupDefault", false).toBool();
    groupDefault2_ = rd("ButtonGroupDefault2", false).toBool();
    backStyle_ = PopupButtonBackStyle(rd("BackStyle", 1).toInt());
    backColor_ = Color(std::uint32_t(rd("BackColor", std::int32_t(0x8000000F)).toLongLong()));
    UpdateEffectiveBackColor();
    downPicture_ = pic("DownPicture");
    flatPicture_ = pic("FlatPicture");
    disabledPicture_ = pic("DisabledPicture");
    InstallToolTip();
    clearAndPaint();
}

void WideSheetButton::WriteProperties(PropertyBag& bag) const
{
    auto wr = [&](const char* key, const QVariant& v, const QVariant& def) {
        if (v != def)
            bag.WriteProperty(QString::fromLatin1(key), v);
    };
    auto pic = [&](const char* key, const StdPicture& p) {
        if (!p.isSet())
            return;
        if (p.Type == StdPicture::Bitmap)
            bag.WriteProperty(QString::fromLatin1(key), p.bitmap);
        else if (p.Type == StdPicture::Icon)
            bag.WriteProperty(QString::fromLatin1(key), p.icon);
    };
    pic("Picture", picture_);
    wr("Enabled", enabled_, true);
    wr("Style", int(style_), 0);
    wr("Value", value_, false);
    wr("ButtonGroup", buttonGroup_, QString());
    wr("ButtonGroupDefault", groupDefault_, false);
    wr("ButtonGroupDefault2", groupDefault2_, false);
    wr("BackStyle", int(backStyle_), 1);
    wr("BackColor", std::int32_t(backColor_), std::int32_t(site_->containerBackColor()));
    pic("DownPicture", downPicture_);
    pic("FlatPicture", flatPicture_);
    pic("DisabledPicture", disabledPicture_);
}

// ------------------------------------------------------------ properties

void WideSheetButton::setPicture(const StdPicture& p)
{
    picture_ = p;
    changed("Picture");
    if (enabled_)
        clearAndPaint();
}

void WideSheetButton::setDownPicture(const StdPicture& p)
{
    downPicture_ = p;
    changed("DownPicture");
    if (enabled_)
        clearAndPaint();
}

void WideSheetButton::setFlatPicture(const StdPicture& p)
{
    flatPicture_ = p;
    changed("FlatPicture");
    if (enabled_)
        clearAndPaint();
}

void WideSheetButton::setDisabledPicture(const StdPicture& p)
{
    disabledPicture_ = p;
    changed("DisabledPicture");
    if (!enabled_)
        clearAndPaint();
}

void WideSheetButton::setButtonGroup(const QString& g)
{
    if (g != buttonGroup_) {
        buttonGroup_ = g;
        if (style_ == UpDownButton) {
            SyncButtonGroup();
            clearAndPaint();
        }
    }
    changed("ButtonGroup");
}

void WideSheetButton::setButtonGroupDefault(bool v)
{
    if (v != groupDefault_) {
        groupDefault_ = v;
        if (style_ == UpDownButton) {
            ClearOtherGroupDefaults();
            SyncButtonGroup();
            clearAndPaint();
        }
    }
    changed("ButtonGroupDefault");
}

void WideSheetButton::setButtonGroupDefault2(bool v)
{
    if (v != groupDefault2_) {
        groupDefault2_ = v;
        if (style_ == UpDownButton) {
            ClearOtherGroupDefaults2();
            SyncButtonGroup();
            clearAndPaint();
        }
    }
    changed("ButtonGroupDefault2");
}

void WideSheetButton::setValue(bool v)
{
    if (v != value_) {
        value_ = v;
        if (style_ == UpDownButton) {
            SyncButtonGroup();
            clearAndPaint();
        }
    }
    changed("Value");
}

void WideSheetButton::setEnabledState(bool v)
{
    if (v != enabled_) {
        enabled_ = v;
        isMouseOver_ = false;
        clearAndPaint();
    }
    changed("Enabled");
}

void WideSheetButton::setStyle(PopupButtonStyle v)
{
    if (v != style_) {
        style_ = v;
        clearAndPaint();
    }
    changed("Style");
}

void WideSheetButton::setBackStyle(PopupButtonBackStyle v)
{
    if (v != backStyle_) {
        backStyle_ = v;
        UpdateEffectiveBackColor();
        clearAndPaint();
    }
    changed("BackStyle");
}

void WideSheetButton::setBackColor(Color v)
{
    if (v != backColor_) {
        backColor_ = v;
        UpdateEffectiveBackColor();
        clearAndPaint();
    }
    changed("BackColor");
}

void WideSheetButton::UpdateEffectiveBackColor()
{
    effectiveBackColor_ = backStyle_ == Opaque ? backColor_ : site_->containerBackColor();
}

void WideSheetButton::ShowAboutBox()
{
    showAboutBox(this);
}

// ----------------------------------------------------------------- groups

std::vector<WideSheetButton*> WideSheetButton::groupMembers() const
{
    std::vector<WideSheetButton*> members;
    if (buttonGroup_.isEmpty() || !parentWidget())
        return members;
    for (QObject* o : parentWidget()->children())
        if (auto* b = qobject_cast<WideSheetButton*>(o); b && b->buttonGroup_ == buttonGroup_)
            members.push_back(b);
    return members;
}

void WideSheetButton::ClearOtherGroupDefaults()
{
    if (!groupDefault_)
        return;
    for (WideSheetButton* b : groupMembers())
        if (b != this)
            b->groupDefault_ = false;
}

void WideSheetButton::ClearOtherGroupDefaults2()
{
    if (!groupDefault2_)
        return;
    for (WideSheetButton* b : groupMembers())
        if (b != this)
            b->groupDefault2_ = false;
}

void WideSheetButton::SyncButtonGroup()
{
    const auto members = groupMembers();
    if (members.empty())
        return;
    if (value_) {
        for (WideSheetButton* b : members)
            if (b != this)
                b->setValue(false);
        return;
    }
    WideSheetButton* d = nullptr;
    WideSheetButton* d2 = nullptr;
    for (WideSheetButton* b : members) {
        if (b->value_)
            return;
        if (b->groupDefault_)
            d = b;
        else if (b->groupDefault2_)
            d2 = b;
    }
    if (!d)
        return;
    if (!d2 || !groupDefault_)
        d->setValue(true);
    else
        d2->setValue(true);
}

// --------------------------------------------------------------- painting

void WideSheetButton::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    clearAndPaint();
}

void WideSheetButton::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    clearAndPaint();
}

void WideSheetButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

void WideSheetButton::clearAndPaint()
{
    if (surface_.size() != size()) {
        surface_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    }
    surface_.fill(toQColor(effectiveBackColor_));
    paintSurface();
    update();
}

void WideSheetButton::fillBox(int x1, int y1, int x2, int y2, Color c)
{
    QPainter p(&surface_);
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), toQColor(c));
}

void WideSheetButton::line(int x1, int y1, int x2, int y2, Color c)
{
    // The end point is not painted.
    const QRgb rgb = toQColor(c).rgb();
    auto put = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < surface_.width() && y < surface_.height())
            surface_.setPixel(x, y, rgb);
    };
    if (y1 == y2)
        for (int x = std::min(x1, x2); x < std::max(x1, x2); ++x)
            put(x, y1);
    else if (x1 == x2)
        for (int y = std::min(y1, y2); y < std::max(y1, y2); ++y)
            put(x1, y);
}

void WideSheetButton::DrawButtonFrame(int x, int y, int w, int h, bool pressed, bool standard)
{
    using namespace platform;
    if (!standard) {
        const Color c1 = pressed ? vbButtonShadow : vb3DHighlight, c2 = pressed ? vb3DHighlight : vbButtonShadow;
        line(x, y, x + w - 1, y, c1);
        line(x, y, x, y + h - 1, c1);
        line(x + w - 1, y, x + w - 1, y + h, c2);
        line(x, y + h - 1, x + w, y + h - 1, c2);
    } else if (!pressed) {
        line(x, y, x + w - 1, y, vb3DHighlight);
        line(x, y, x, y + h - 1, vb3DHighlight);
        line(x + w - 2, y + 1, x + w - 2, y + h - 1, vbButtonShadow);
        line(x + 1, y + h - 2, x + w - 1, y + h - 2, vbButtonShadow);
        line(x + w - 1, y, x + w - 1, y + h, vb3DDKShadow);
        line(x, y + h - 1, x + w, y + h - 1, vb3DDKShadow);
    } else {
        line(x, y, x + w - 1, y, vb3DDKShadow);
        line(x, y, x, y + h - 1, vb3DDKShadow);
        line(x + 1, y + 1, x + w - 2, y + 1, vbButtonShadow);
        line(x + 1, y + 1, x + 1, y + h - 2, vbButtonShadow);
        line(x + w - 1, y, x + w - 1, y + h, vb3DHighlight);
        line(x, y + h - 1, x + w, y + h - 1, vb3DHighlight);
    }
}

void WideSheetButton::DrawSeparatorLine(int x, int y, int h)
{
    line(x + 1, y, x + 1, y + h, platform::vb3DHighlight);
    line(x, y, x, y + h, platform::vbButtonShadow);
}

void WideSheetButton::DrawGripBar(int x, int y, int h)
{
    using namespace platform;
    const int e = y + h;
    for (int k = 0; k < 3; ++k)
        line(x + k, y, x + k, e, vb3DHighlight);
    for (int k = 0; k < 3; ++k)
        line(x + k, y + 1, x + k, e, vbButtonShadow);
    line(x, y, x, e - 1, vb3DHighlight);
    line(x + 1, y + 1, x + 1, e - 1, vbButtonFace);
}

void WideSheetButton::FillCheckerRect(int x, int y, int w, int h)
{
    const QRgb bf = toQColor(platform::vbButtonFace).rgb(), hl = toQColor(platform::vb3DHighlight).rgb();
    for (int j = y; j < y + h && j < surface_.height(); ++j)
        for (int i = x; i < x + w && i < surface_.width(); ++i)
            if (i >= 0 && j >= 0)
                surface_.setPixel(i, j, (i + j) % 2 == 0 ? bf : hl);
}

void WideSheetButton::paintSurface()
{
    using namespace platform;
    const int W = surface_.width(), H = surface_.height();
    const bool pushStyle = style_ == ToolbarButton || style_ == FlatButton || style_ == UpDownButton || style_ == StandardButton;
    if (pushStyle) {
        isRaised_ = !(isPressed_ && isMouseOver_);
        if (isHoverDrawn_) {
            if (style_ == ToolbarButton || style_ == UpDownButton || isRaised_)
                fillBox(1, 1, W - 2, H - 2, vbButtonFace);
            else
                fillBox(2, 2, W - 2, H - 2, vbButtonFace);
        } else if (style_ == UpDownButton && value_) {
            if (isMouseOver_)
                fillBox(1, 1, W - 2, H - 2, vbButtonFace);
            else
                FillCheckerRect(1, 1, W - 2, H - 2);
            DrawButtonFrame(0, 0, W, H, true, false);
        } else if (style_ == UpDownButton) {
            fillBox(0, 0, W, H, effectiveBackColor_);
        } else if (style_ == StandardButton) {
            if (isRaised_)
                fillBox(1, 1, W - 2, H - 2, vbButtonFace);
            else
                fillBox(2, 2, W - 1, H - 1, vbButtonFace);
            DrawButtonFrame(0, 0, W, H, false, true);
        } else {
            fillBox(0, 0, W, H, effectiveBackColor_);
        }
        if (HasPicture(picture_)) {
            const StdPicture* shown = &picture_;
            bool disabledLook = false;
            if (enabled_) {
                if (HasPicture(downPicture_) && ((style_ == UpDownButton && value_) || isPressed_))
                    shown = &downPicture_;
                else if (HasPicture(flatPicture_) && !isMouseOver_)
                    shown = &flatPicture_;
            } else {
                isRaised_ = true;
                if (HasPicture(disabledPicture_))
                    shown = &disabledPicture_;
                else
                    disabledLook = true;
            }
            const QSize ps = shown->pixelSize();
            const double offset = isRaised_ ? 0 : 1;
            const int x = int(roundHalfEven((W - ps.width()) / 2.0 + offset));
            const int y = int(roundHalfEven((H - ps.height()) / 2.0 + offset));
            try {
                if (disabledLook)
                    effects_.PaintDisabledCornerStdPic(surface_, x, y, ps.width(), ps.height(), *shown, 0, 0);
                else
                    effects_.PaintTransCornerStdPic(surface_, x, y, ps.width(), ps.height(), *shown, 0, 0);
            } catch (const WsError&) {
                // A picture that is neither bitmap nor icon is not drawn.
            }
        }
    } else if (style_ == Separator) {
        fillBox(0, 0, W, H, effectiveBackColor_);
        DrawSeparatorLine(W / 2 - 1, 0, H);
    } else if (style_ == ToolbarHandle) {
        fillBox(0, 0, W, H, effectiveBackColor_);
        DrawGripBar(W / 2 - 4, 0, H);
        DrawGripBar(W / 2, 0, H);
    }
}

// ------------------------------------------------------------ the pointer

void WideSheetButton::buttonMouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y)
{
    const int W = width(), H = height();
    const bool pushStyle = style_ == ToolbarButton || style_ == FlatButton || style_ == UpDownButton || style_ == StandardButton;
    if (pushStyle) {
        const bool standard = style_ == StandardButton || style_ == FlatButton;
        isMouseOver_ = X > 0 && Y > 0 && X < W && Y < H;
        if (isMouseOver_ && enabled_) {
            if (isRaised_ || !isHoverDrawn_) {
                isHoverDrawn_ = true;
                clearAndPaint();
            }
            DrawButtonFrame(0, 0, W, H, (style_ == UpDownButton && value_) ? true : isPressed_, standard);
        } else if (isPressed_ && enabled_) {
            if (!isRaised_ || !isHoverDrawn_) {
                isHoverDrawn_ = true;
                clearAndPaint();
            }
            DrawButtonFrame(0, 0, W, H, false, standard);
        } else {
            if (isHoverDrawn_) {
                isHoverDrawn_ = false;
                clearAndPaint();
            }
            if (!(style_ == UpDownButton && value_) && style_ != StandardButton) {
                QPainter p(&surface_);
                p.setPen(toQColor(effectiveBackColor_));
                p.drawRect(0, 0, W - 1, H - 1);
                p.drawRect(1, 1, W - 3, H - 3);
            }
        }
        const bool wanted = ((!justReleased_ && isMouseOver_) || isPressed_) && enabled_;
        justReleased_ = false;
        hasCapture_ = wanted; // Qt keeps the pointer while a button is held
        update();
    }
    if (events_)
        events_->MouseMove(Button, Shift, X, Y);
}

void WideSheetButton::buttonMouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y)
{
    isPressed_ = true;
    buttonMouseMove(Button, Shift, X, Y);
    paintSurface();
    update();
}

void WideSheetButton::buttonMouseUp(std::int16_t Button, std::int16_t Shift, float, float)
{
    if (isPressed_ && enabled_) {
        if (style_ == UpDownButton) {
            value_ = !value_;
            SyncButtonGroup();
        }
        if (events_)
            events_->Click();
    }
    isPressed_ = false;
    justReleased_ = true;
    buttonMouseMove(Button, Shift, -1, -1);
    paintSurface();
    update();
}

void WideSheetButton::mousePressEvent(QMouseEvent* e)
{
    buttonMouseDown(vbButton(e->button()), vbShift(e->modifiers()), float(e->position().x()), float(e->position().y()));
}

void WideSheetButton::mouseMoveEvent(QMouseEvent* e)
{
    buttonMouseMove(vbButton(e->buttons()), vbShift(e->modifiers()), float(e->position().x()), float(e->position().y()));
}

void WideSheetButton::mouseReleaseEvent(QMouseEvent* e)
{
    buttonMouseUp(vbButton(e->button()), vbShift(e->modifiers()), float(e->position().x()), float(e->position().y()));
}

void WideSheetButton::leaveEvent(QEvent* e)
{
    QWidget::leaveEvent(e);
    // A button that holds the pointer sees its next move outside; Qt sends
    // moves outside only while a mouse button is held, so the leave stands in
    // for that move. Separators, handles and disabled buttons hold nothing.
    if (hasCapture_ && !isPressed_)
        buttonMouseMove(0, 0, -1, -1);
}

// ---------------------------------------------------------------- tool tip

void WideSheetButton::InstallToolTip()
{
    if (!counted_) {
        ++buttonInstanceCount;
        counted_ = true;
    }
    if (!site_->ambientUserMode())
        return;
    setProperty(ButtonProperty, QVariant::fromValue<void*>(this));
    if (!toolTipInstalled_) {
        toolTipInstalled_ = true;
        installEventFilter(this);
    }
}

bool WideSheetButton::eventFilter(QObject* watched, QEvent* event)
{
    return SubclassWndProc(watched, event) || QWidget::eventFilter(watched, event);
}

bool WideSheetButton::ButtonWindowProc(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        // The tip follows the pointer only over an enabled button.
        const QString text = enabled_ ? site_->ToolTipText() : QString();
        auto* help = static_cast<QHelpEvent*>(event);
        if (!text.isEmpty())
            QToolTip::showText(help->globalPos(), text, this);
        else
            QToolTip::hideText();
        return true;
    }
    return false;
}

} // namespace widesheet
