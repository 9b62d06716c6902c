/*
 * Declares a widget that keeps its picture in an image of its own, surface_, together with the
 * look, the value and the pointer state that go with it. Much of the interface is inline getters
 * that hand out the private fields, while each property has a setter defined out of line. Pointer
 * input can come in through Qt's protected event handlers or through the public buttonMouse
 * methods. Results go out to a single WideSheetButtonEvents sink. The two free functions at the
 * end lead from a window object back to its button.
 */
#pragma once

#include "controls/widesheet/container.h"
#include "controls/widesheet/paint_effects.h"

#include <QImage>
#include <QWidget>

#include <cstdint>

namespace widesheet {

// The enumerators are unscoped, so names such as Separator sit directly in the namespace and
// convert to integers without a cast.
enum PopupButtonStyle : std::int16_t {
    ToolbarButton = 0, FlatButton = 1, Separator = 2, ToolbarHandle = 3, UpDownButton = 4, StandardButton = 5,
};
enum PopupButtonBackStyle : std::int16_t { Transparent = 0, Opaque = 1 };

// Each handler has an empty body, so a sink overrides just the ones it needs.
class WideSheetButtonEvents {
public:
    virtual ~WideSheetButtonEvents() = default;
    // The arguments are non-const references: what a sink writes to them lands in the caller's
    // variables.
    virtual void MouseMove(std::int16_t& /*Button*/, std::int16_t& /*Shift*/, float& /*X*/, float& /*Y*/) {}
    virtual void Click() {}
};

// A small picture button for tool bars with six styles, state pictures,
// exclusive groups of up-down buttons and a tool tip from its container.
class WideSheetButton : public QWidget {
    Q_OBJECT
public:
    explicit WideSheetButton(QWidget* parent = nullptr, ContainerSite* site = nullptr);
    ~WideSheetButton() override;

    // Keeps the bare pointer and replaces any earlier one, so there is one sink at a time. The
    // sink must stay alive for as long as it is set here.
    void setEventSink(WideSheetButtonEvents* sink) { events_ = sink; }

    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // The picture getters return references to the members, so a caller that needs the old picture
    // after a set must take a copy.
    const StdPicture& Picture() const { return picture_; }
    void setPicture(const StdPicture& p);
    const StdPicture& DownPicture() const { return downPicture_; }
    void setDownPicture(const StdPicture& p);
    const StdPicture& FlatPicture() const { return flatPicture_; }
    void setFlatPicture(const StdPicture& p);
    const StdPicture& DisabledPicture() const { return disabledPicture_; }
    void setDisabledPicture(const StdPicture& p);
    QString ButtonGroup() const { return buttonGroup_; }
    void setButtonGroup(const QString& g);
    bool ButtonGroupDefault() const { return groupDefault_; }
    void setButtonGroupDefault(bool v);
    bool ButtonGroupDefault2() const { return groupDefault2_; }
    void setButtonGroupDefault2(bool v);
    bool value() const { return value_; }
    void setValue(bool v);
    // Reads the button's own flag, not QWidget::isEnabled(); the two are separate states.
    bool Enabled() const { return enabled_; }
    void setEnabledState(bool v);
    PopupButtonStyle Style() const { return style_; }
    void setStyle(PopupButtonStyle v);
    PopupButtonBackStyle BackStyle() const { return backStyle_; }
    void setBackStyle(PopupButtonBackStyle v);
    Color BackColor() const { return backColor_; }
    void setBackColor(Color v);
    void ShowAboutBox();

    // The handling of the pointer, public so tests and hosts can drive it.
    void buttonMouseMove(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void buttonMouseDown(std::int16_t Button, std::int16_t Shift, float X, float Y);
    void buttonMouseUp(std::int16_t Button, std::int16_t Shift, float X, float Y);

    // The kept image the button paints on.
    const QImage& surface() const { return surface_; }
    Color EffectiveBackColor() const { return effectiveBackColor_; }
    // Reports the flag kept here and does not ask Qt which widget holds the mouse.
    bool HasCapture() const { return hasCapture_; }
    // Answers the button's window events: the tool tip and the rest.
    bool ButtonWindowProc(QEvent* event);
    static int ButtonInstanceCount();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    // Qt calls this just for objects on which the button was installed as a filter; returning true
    // stops the event there.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changed(const char* key);
    void clearAndPaint();
    void paintSurface();
    void fillBox(int x1, int y1, int x2, int y2, Color c);
    void line(int x1, int y1, int x2, int y2, Color c);
    void DrawButtonFrame(int x, int y, int w, int h, bool pressed, bool standard);
    void DrawSeparatorLine(int x, int y, int h);
    void DrawGripBar(int x, int y, int h);
    void FillCheckerRect(int x, int y, int w, int h);
    void UpdateEffectiveBackColor();
    // Returns a list by value with bare pointers: a snapshot that owns none of the buttons.
    std::vector<WideSheetButton*> groupMembers() const;
    void ClearOtherGroupDefaults();
    void ClearOtherGroupDefaults2();
    void SyncButtonGroup();
    void InstallToolTip();
    static bool HasPicture(const StdPicture& p) { return p.isSet(); }

    WideSheetButtonEvents* events_ = nullptr;
    ContainerSite* site_ = nullptr;
    // Deletes its site along with the button, whereas site_ is a bare pointer that deletes
    // nothing. Members die in reverse order, so effects_ and the pictures go before this site.
    std::unique_ptr<ContainerSite> ownSite_;
    PaintEffects effects_;
    QImage surface_;

    StdPicture picture_, downPicture_, flatPicture_, disabledPicture_;
    QString buttonGroup_;
    bool groupDefault_ = false, groupDefault2_ = false, value_ = false, enabled_ = true;
    PopupButtonStyle style_ = ToolbarButton;
    PopupButtonBackStyle backStyle_ = Opaque;
    Color backColor_ = 0x8000000Fu;
    // Kept apart from backColor_, though both start with the same value.
    Color effectiveBackColor_ = 0x8000000Fu;

    // The starting state is a raised button, not pressed and without the pointer over it.
    bool isPressed_ = false, isMouseOver_ = false, isHoverDrawn_ = false, isRaised_ = true;
    bool justReleased_ = false, hasCapture_ = false;
    bool toolTipInstalled_ = false, counted_ = false;
};

// The button a widget belongs to, or nullptr.
WideSheetButton* ButtonFromHwnd(QObject* window);
// Hands an event of a button's window to the button; false when the
// window belongs to no button.
bool SubclassWndProc(QObject* window, QEvent* event);

} // namespace widesheet
