#include "controls/widesheet/list_form.h"
#include "controls/widesheet/wide_sheet.h"

#include "platform/core/colors.h"
#include "platform/ui/focus_moves.h"
#include "platform/ui/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>

namespace widesheet {

namespace {
QPointer<ListForm> theListForm;

void destroyListForm()
{
    delete theListForm.data();
}
} // namespace

ListForm* ListForm::instance()
{
    if (!theListForm) {
        theListForm = new ListForm;
        qAddPostRoutine(destroyListForm);
    }
    return theListForm;
}

bool ListForm::exists() { return !theListForm.isNull(); }

ListForm::ListForm()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    resize(2970 / 15, 3195 / 15);
    // Title-bar text behind, highlighted text in front: what shows beside
    // the list, a pixel wide, is in these colours.
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(platform::vbTitleBarText));
    p.setColor(QPalette::WindowText, toQColor(platform::vbHighlightText));
    setPalette(p);
    setAutoFillBackground(true);
    list1_ = new QListWidget(this);
    list1_->setGeometry(0, 0, 2055 / 15, 2565 / 15);
    list1_->setVisible(false);
    list1_->installEventFilter(this);
    list1_->viewport()->installEventFilter(this);
    timer1_ = new QTimer(this);
    timer1_->setInterval(5000);
    connect(timer1_, &QTimer::timeout, this, &ListForm::Timer1_Timer);
    timer1_->start();
}

bool ListForm::eventFilter(QObject* watched, QEvent* event)
{
    if (!relay_)
        return QWidget::eventFilter(watched, event);
    if (watched == list1_ && event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        std::int16_t code = vbKeyCode(ke);
        std::int16_t shift = vbShift(ke->modifiers());
        QPointer<list> r = relay_;
        r->DoKeyDown(code, shift);
        // Enter and Esc end the list; the other keys move in it.
        return code == 13 || code == 27;
    }
    if (watched == list1_ && event->type() == QEvent::FocusOut) {
        // A switch to another window or program, or a dialog over the
        // window, is no loss of the focus: the timer's next tick hides the
        // list and tells the grid only when the grid's window is the active
        // one.
        const bool away = platform::isWindowSwitch(list1_, *static_cast<QFocusEvent*>(event));
        if (list1_->isVisible() && !away)
            relay_->DoLostFocus();
    }
    if (watched == list1_->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return true; // only the left button picks an item
    if (watched == list1_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        std::int16_t button = vbButton(me->button());
        std::int16_t shift = vbShift(me->modifiers());
        float x = float(me->position().x() * 15);
        float y = float(me->position().y() * 15);
        // The left click selects the item under the pointer before the grid takes it.
        if (me->button() == Qt::LeftButton)
            if (auto* item = list1_->itemAt(me->position().toPoint()))
                list1_->setCurrentItem(item);
        relay_->DoMouseUp(button, shift, x, y);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ListForm::Timer1_Timer()
{
    if (QApplication::focusWidget() == list1_ && list1_->isVisible())
        return;
    QWidget* remembered = relay_ ? relay_->hwnd() : nullptr;
    if (remembered && remembered == QApplication::activeWindow()) {
        hide();
        timer1_->stop();
        relay_->DoLostFocus();
    } else {
        hide();
        timer1_->stop();
    }
}

QWidget* GetFocusedWindowRect(int& left, int& top, int& width, int& height)
{
    QWidget* w = QApplication::focusWidget();
    if (!w) {
        left = top = width = height = 0;
        return nullptr;
    }
    const QPoint p = w->mapToGlobal(QPoint(0, 0));
    left = p.x();
    top = p.y();
    width = w->width();
    height = w->height();
    return w;
}

std::int16_t vbKeyCode(const QKeyEvent* e)
{
    return std::int16_t(platform::keyCodeOf(e));
}

std::int16_t vbShift(Qt::KeyboardModifiers m)
{
    std::int16_t s = 0;
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::ControlModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

std::int16_t vbButton(Qt::MouseButtons b)
{
    std::int16_t r = 0;
    if (b & Qt::LeftButton) r |= 1;
    if (b & Qt::RightButton) r |= 2;
    if (b & Qt::MiddleButton) r |= 4;
    return r;
}

} // namespace widesheet
