#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>

class QKeyEvent;
class QListWidget;
class QTimer;

namespace widesheet {

// Carries the pop-up list's events back to one grid. Each grid owns one;
// the pop-up list reports to the relay of the grid that opened it.
class list : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The window that was active when the list was opened.
    QWidget* hwnd() const { return hwnd_; }
    void setHwnd(QWidget* w) { hwnd_ = w; }

    void DoLostFocus() { emit LostFocus(); }
    void DoMouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) { emit MouseUp(Button, Shift, X, Y); }
    void DoKeyDown(std::int16_t& KeyCode, std::int16_t& Shift) { emit KeyDown(KeyCode, Shift); }

signals:
    void LostFocus();
    void MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);
    void KeyDown(std::int16_t& KeyCode, std::int16_t& Shift);

private:
    QPointer<QWidget> hwnd_;
};

// The one pop-up list window shared by all grids of the program.
class ListForm : public QWidget {
    Q_OBJECT
public:
    // Created on first use, lives until the application ends.
    static ListForm* instance();
    static bool exists();

    QListWidget* List1() const { return list1_; }
    QTimer* Timer1() const { return timer1_; }

    list* relay() const { return relay_; }
    void setRelay(list* r) { relay_ = r; }

    // One tick of the focus poll.
    void Timer1_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ListForm();
    QListWidget* list1_ = nullptr;
    QTimer* timer1_ = nullptr;
    QPointer<list> relay_;
};

// The widget with the keyboard focus and its screen rectangle.
QWidget* GetFocusedWindowRect(int& left, int& top, int& width, int& height);

// The key code the table's key handlers use (vbKey numbering): every key
// that types a character has one, as a German layout gives it.
std::int16_t vbKeyCode(const QKeyEvent* e);
std::int16_t vbShift(Qt::KeyboardModifiers m);
std::int16_t vbButton(Qt::MouseButtons b);

} // namespace widesheet
