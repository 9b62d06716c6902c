#include "platform/ui/form.h"

#include "platform/ui/bring_forward.h"
#include "platform/ui/button_face.h"

#include "platform/ui/canvas_fonts.h"
#include "platform/ui/keys.h"
#include "platform/ui/on_demand_library.h"
#include "platform/ui/one_line_entries.h"
#include "platform/ui/window_frame.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QPushButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPointer>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

// Types only: the functions come from the library the X platform has loaded.
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {
// Forms shown over an opener, newest last.
QList<QPointer<Form>>& openDialogs()
{
    static QList<QPointer<Form>> forms;
    return forms;
}

// The window last opened with the keys: a window that closes hands them back
// to its opener only while no window opened after it holds them.
QPointer<QWidget>& newestActivated()
{
    static QPointer<QWidget> w;
    return w;
}

// The form that last became the program's active form. The program coming
// back from another application with that form is no new activation, nor is
// a message box (no form) closed over it.
QPointer<Form>& programActiveForm()
{
    static QPointer<Form> f;
    return f;
}

bool usableWindow(const QWidget* w)
{
    return w && w->isVisible() && w->isEnabled() && !w->windowFlags().testFlag(Qt::Popup)
        && (w->windowFlags() & Qt::WindowType_Mask) != Qt::ToolTip;
}
} // namespace

namespace {
// A mouse press moves the focus before it reaches the pressed widget. An
// editor that finishes its entry on leaving may call doEvents() right then;
// taking user input there hands the button the release of that very press
// before the press itself, and the click is lost. So between a focus change
// made by a press and the delivery of that press, doEvents() leaves user
// input queued.
class PressFocusGuard : public QObject {
public:
    bool pending = false;

    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::FocusAboutToChange:
        case QEvent::FocusOut:
        case QEvent::FocusIn:
            if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason)
                pending = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            pending = false;
            break;
        default:
            break;
        }
        return false;
    }
};

PressFocusGuard* pressFocusGuard()
{
    static QPointer<PressFocusGuard> guard;
    if (!guard && QCoreApplication::instance()) {
        guard = new PressFocusGuard;
        guard->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(guard);
        // Should the press never arrive (its widget went away), the note ends
        // once the event loop waits again; doEvents() never waits.
        if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance())
            QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, guard,
                [g = guard.data()] { g->pending = false; });
    }
    return guard;
}
} // namespace

// Greying a window (a dialog shown over it) clears its focus. The control
// that had it is noted, and it gets the focus back when the window is
// enabled again, as on a return from another window.
class GreyedFocusNote : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (auto* form = qobject_cast<Form*>(w->window()); form && !form->isEnabled())
                form->greyedFocus_ = w;
        }
        return false;
    }
};

void installPressFocusGuard()
{
    pressFocusGuard();
}

void installGreyedFocusReturn()
{
    static QPointer<GreyedFocusNote> note;
    if (!note && QCoreApplication::instance()) {
        note = new GreyedFocusNote;
        note->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(note);
    }
}

void doEvents()
{
    const PressFocusGuard* guard = pressFocusGuard();
    QCoreApplication::processEvents(
        guard && guard->pending ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}

QWidget* dialogOwner(QWidget* preferred)
{
    if (preferred && usableWindow(preferred->window()))
        return preferred->window();
    QWidget* active = QApplication::activeWindow();
    if (usableWindow(active))
        return active;
    const QList<QPointer<Form>>& open = openDialogs();
    for (auto it = open.crbegin(); it != open.crend(); ++it)
        if (usableWindow(it->data()))
            return it->data();
    if (active)
        return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (usableWindow(w) && qobject_cast<Form*>(w))
            return w;
    return nullptr;
}

namespace {
bool keptOnTop(const QWidget* w)
{
    return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Whether `w` was opened, directly or through other dialogs, over `below`.
bool openedOver(const QWidget* w, const QWidget* below)
{
    const Form* f = qobject_cast<const Form*>(w);
    for (int depth = 0; f && depth < 16; ++depth) {
        const QWidget* o = f->opener();
        if (!o)
            return false;
        if (o->window() == below)
            return true;
        f = qobject_cast<const Form*>(o->window());
    }
    return false;
}
} // namespace

QWidget* frontWindow(QWidget* owner)
{
    QWidget* front = nullptr;
    const QList<QPointer<Form>>& open = openDialogs();
    for (auto it = open.crbegin(); it != open.crend() && !front; ++it)
        if (*it && (*it)->isVisible())
            front = it->data();
    // A window kept on top stands over every ordinary one.
    if (!front || !keptOnTop(front)) {
        // Newest dialogs first, then the windows shown on their own.
        QList<QWidget*> candidates;
        for (auto it = open.crbegin(); it != open.crend(); ++it)
            if (*it)
                candidates << it->data();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Form*>(w) && !candidates.contains(w))
                candidates << w;
        for (QWidget* w : candidates)
            if (w != front && w->isVisible() && keptOnTop(w) && !(front && openedOver(front, w))) {
                front = w;
                break;
            }
    }
    QWidget* own = owner ? owner->window() : nullptr;
    if (!front || (own && (own == front || openedOver(own, front))))
        return own;
    return front;
}

namespace {
// A window paints its window colour unless it fills its own background.
void paintWithButtonFace(QWidget& w)
{
    w.setBackgroundRole(QPalette::Button);
    w.setAutoFillBackground(true);
}
} // namespace

void giveLoadedFormsButtonFace(QWidget& self)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Form* f = qobject_cast<Form*>(w);
        if (f && f->isLoaded())
            paintWithButtonFace(*w);
    }
    paintWithButtonFace(self);
}

void fillWithOwnColour(QWidget& w, const QColor& colour)
{
    QPalette p = w.palette();
    p.setColor(QPalette::Window, colour);
    w.setPalette(p);
    w.setBackgroundRole(QPalette::Window);
    w.setAutoFillBackground(true);
}

bool bringForward(QWidget* window)
{
    const Form* form = qobject_cast<const Form*>(window);
    if (!window || (form ? !form->isLoaded() : !window->isVisible()))
        return false;
    QWidget* front = window->isVisible() ? window : nullptr;
    if (front)
        front->raise();
    // Oldest first: each dialog comes over the one it was opened from.
    for (const QPointer<Form>& d : openDialogs()) {
        if (!d || d == window || !d->isVisible())
            continue;
        QWidget* o = d->opener();
        for (int depth = 0; o && depth < 16; ++depth) {
            QWidget* top = o->window();
            if (top == window) {
                d->raise();
                front = d;
                break;
            }
            const Form* f = qobject_cast<const Form*>(top);
            o = f && f != d ? f->opener() : nullptr;
        }
    }
    if (front)
        front->activateWindow();
    return true;
}

void keepInheritedFontsInFrames(QWidget& window)
{
    for (QGroupBox* frame : window.findChildren<QGroupBox*>())
        for (QWidget* w : frame->findChildren<QWidget*>()) {
            if (w->testAttribute(Qt::WA_SetFont) || qobject_cast<QGroupBox*>(w))
                continue;
            QWidget* from = w->parentWidget();
            while (from != &window && (qobject_cast<QGroupBox*>(from) || !from->testAttribute(Qt::WA_SetFont)))
                from = from->parentWidget();
            w->setFont(from->font());
        }
}

Form::Form(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , baseType_(windowFlags() & Qt::WindowType_Mask)
{
    // The forms' face until a form or control sets another: the layouts in
    // twips are made for it, not for the desktop's face. It is also the
    // application's, since a style sheet on a frame passes the application
    // font, not the form's, to the controls inside it.
    const QFont face = screenFont(FontSpec{});
    if (QApplication::font() != face)
        QApplication::setFont(face);
    setFont(face);
    installPressFocusGuard();
    installGreyedFocusReturn();
    installOneLineEntries();
}

Form::~Form()
{
    releaseOpener();
}

void Form::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    Form_Load();
    emit loadedForm();
}

void Form::show()
{
    QWidget::show();
    if (topmost_ && isVisible())
        raise();
}

QMargins windowFrame(const QWidget* w)
{
    auto margins = [](const QWidget* x) {
        const QRect f = x->frameGeometry();
        const QRect g = x->geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    };
    if (w->frameGeometry() != w->geometry())
        return margins(w);
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != w && other->isVisible() && qobject_cast<const Form*>(other)
            && other->frameGeometry() != other->geometry()
            && (other->windowFlags() & Qt::FramelessWindowHint) == (w->windowFlags() & Qt::FramelessWindowHint))
            return margins(other);
    return {};
}

namespace {
// A splash, frameless, stands in front of its program's start-up.
bool splash(const QWidget* w)
{
    return (w->windowFlags() & Qt::WindowType_Mask) == Qt::SplashScreen || w->windowFlags().testFlag(Qt::FramelessWindowHint);
}

// Windows that a window the user opens comes in front of.
bool keptOnTopOfProgram(const QWidget* w)
{
    return w->isVisible() && keptOnTop(w) && !splash(w);
}

} // namespace

// The same hint on the native window only: the window manager moves the
// window into the layer of the windows kept on top, or out of it, without
// the native window being built anew.
void Form::keepNativeOnTop(bool on)
{
    if (QWindow* native = windowHandle()) {
        native->setFlag(Qt::WindowStaysOnTopHint, on);
        if (!movable_)
            applyMovable();
    }
}

void Form::setVisible(bool visible)
{
    if (visible && !loaded_) {
        load();
        if (!loaded_) // Form_Load unloaded it at once
            return;
    }
    if (!visible) {
        QWidget::setVisible(false);
        // Shown again, it becomes the active form anew.
        if (programActiveForm() == this)
            programActiveForm() = nullptr;
        if (onTopForNow_) {
            onTopForNow_ = false;
            keepNativeOnTop(false);
        }
        if (isWindow() && keptOnTop(this))
            leaveFrontToOthers();
        return;
    }
    const bool opening = isWindow() && !isVisible();
    if (opening) {
        // Laid out before it is placed: a window sized by its layout takes
        // that size only now.
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        centreAsAsked();
        comeInFront();
    }
    keepAboveOpener();
    if (opening && !movable_) {
        // Read by the window manager when the window is mapped; a window
        // created by the showing would get the platform's hints anew.
        if (!testAttribute(Qt::WA_WState_Created))
            create();
        applyMovable();
    }
    // Qt sends the first resize from inside the show; a handler that changes
    // the window flags there re-creates the window half shown. Run it once
    // the window stands.
    showing_ = true;
    resizeDuringShow_ = false;
    QWidget::setVisible(true);
    showing_ = false;
    // The X platform builds the window anew in the showing once its
    // stacking flags have changed, with hints of its own.
    if (opening && !movable_)
        applyMovable();
    if (resizeDuringShow_ && loaded_)
        Form_Resize();
    if (opening && isVisible()) {
        // The native window takes the hint only once it is shown.
        if (onTopForNow_)
            keepNativeOnTop(true);
        giveFirstBoxTheKeys();
        // A window greyed under a dialog of its own leaves the keys there; a
        // splash is left to the window system.
        if (isEnabled() && !testAttribute(Qt::WA_ShowWithoutActivating)
            && (windowFlags() & Qt::WindowType_Mask) != Qt::SplashScreen) {
            raise();
            activateWindow();
            newestActivated() = this;
        }
    }
}

void Form::showModeless(QWidget* opener)
{
    if (opener && opener != this && !opener_) {
        opener_ = opener;
        opener->setEnabled(false);
        // Window managers keep only dialogs above the window they belong to.
        if (!isVisible() && (windowFlags() & Qt::WindowType_Mask) == Qt::Window) {
            Qt::WindowFlags f = (windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog;
            if (!f.testFlag(Qt::CustomizeWindowHint))
                f |= Qt::WindowMinMaxButtonsHint;
            setWindowFlags(f);
            baseType_ = Qt::Dialog;
        }
        openDialogs().removeAll(this);
        openDialogs().append(this);
    }
    show();
}

// Set on every showing: a change of the window flags builds a new native
// window without it.
void Form::keepAboveOpener()
{
    QWidget* o = opener_.data();
    if (!o || !isWindow() || o->window() == this)
        return;
    // An opener that hid itself behind this window hands the place to the
    // window it stands over, so that this one stays over what is left shown.
    QWidget* top = o->window();
    for (int guard = 0; guard < 16 && !top->isVisible(); ++guard) {
        const Form* f = qobject_cast<const Form*>(top);
        QWidget* next = f ? f->opener_.data() : nullptr;
        if (!next || next->window() == this || next->window() == top)
            break;
        top = next->window();
    }
    if (!top->windowHandle() && top->isVisible())
        top->winId();
    if (!windowHandle())
        create();
    if (QWindow* w = windowHandle())
        w->setTransientParent(top->windowHandle());
}


// A dialog that its code has not placed opens over its opener; code that
// moved the window after asking for a centre placed it itself.
void Form::centreAsAsked()
{
    if (centre_ != Centre::No && pos() != centreAskedAt_)
        centre_ = Centre::No;
    QWidget* o = opener_.data();
    if (centre_ == Centre::No && o && o->window() != this && !testAttribute(Qt::WA_Moved)) {
        centre_ = Centre::Over;
        centreOver_ = o->window();
    }
    const Centre how = centre_;
    centre_ = Centre::No;
    const QWidget* over = how == Centre::Over ? centreOver_.data() : nullptr;
    centreOver_.clear();
    if (how == Centre::No)
        return;
    const QScreen* s = over && over->screen() ? over->screen() : (screen() ? screen() : QGuiApplication::primaryScreen());
    if (!s)
        return;
    QRect r = QRect(QPoint(0, 0), size()).marginsAdded(windowFrame(this));
    r.moveCenter(over ? over->frameGeometry().center() : s->availableGeometry().center());
    if (over) {
        const QRect area = s->availableGeometry();
        r.moveLeft(std::clamp(r.left(), area.left(), std::max(area.left(), area.right() + 1 - r.width())));
        r.moveTop(std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() + 1 - r.height())));
    }
    move(r.topLeft());
}

// Stays in front of the program's windows kept on top while any is shown.
void Form::comeInFront()
{
    if (keptOnTop(this) || splash(this))
        return;
    bool behind = false;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != this && keptOnTopOfProgram(w))
            behind = true;
    onTopForNow_ = behind; // on the native window once it is shown
}

// The last window kept on top has gone: those that stood in front of it for
// now go back among the ordinary ones.
void Form::leaveFrontToOthers()
{
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != this && keptOnTopOfProgram(w))
            return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (Form* f = qobject_cast<Form*>(w); f && f->onTopForNow_) {
            f->onTopForNow_ = false;
            f->keepNativeOnTop(false);
        }
}

// The control its code gave the keys to, else its first box, else the first
// control that takes them (as the window system would).
void Form::giveFirstBoxTheKeys()
{
    if (QWidget* given = focusWidget(); given && given != this && given->isVisibleTo(this) && given->isEnabled())
        return;
    auto isBox = [](const QWidget* w) {
        if (const auto* e = qobject_cast<const QLineEdit*>(w))
            return !e->isReadOnly();
        if (const auto* e = qobject_cast<const QPlainTextEdit*>(w))
            return !e->isReadOnly();
        if (const auto* e = qobject_cast<const QTextEdit*>(w))
            return !e->isReadOnly();
        return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w);
    };
    auto takesKeys = [this](const QWidget* w) {
        return w->window() == this && !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(this);
    };
    QWidget* first = nullptr;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (!takesKeys(w))
            continue;
        if (isBox(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
        if (!first)
            first = w;
    }
    // In a group of options the keys go to the chosen one, so that an arrow
    // key moves the choice from there.
    if (auto* option = qobject_cast<QAbstractButton*>(first); option && option->autoExclusive() && !option->isChecked())
        if (const QWidget* group = option->parentWidget())
            for (QAbstractButton* b : group->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
                if (b->autoExclusive() && b->isChecked() && takesKeys(b)) {
                    first = b;
                    break;
                }
    if (first)
        first->setFocus(Qt::OtherFocusReason);
}

bool Form::unload(int mode)
{
    if (!loaded_ || unloading_)
        return true;
    unloading_ = true;
    bool cancel = false;
    Form_QueryUnload(cancel, mode);
    if (!cancel)
        Form_Unload(cancel);
    unloading_ = false;
    if (cancel)
        return false;
    loaded_ = false;
    hide();
    doEvents();
    // Loaded again, it starts where its code puts the keys, not where they
    // were left.
    if (QWidget* f = focusWidget(); f && f != this)
        f->clearFocus();
    releaseOpener();
    emit unloadedForm();
    if (deleteOnUnload_)
        deleteLater();
    return true;
}

void Form::releaseOpener()
{
    openDialogs().removeAll(this);
    openDialogs().removeAll(nullptr);
    if (QWidget* o = opener_.data()) {
        opener_.clear();
        // Another dialog shown over the same window (the next step, opened
        // before this one goes) keeps it greyed until it goes itself.
        const QList<QPointer<Form>>& open = openDialogs();
        const bool stillHeld = std::any_of(open.cbegin(), open.cend(), [o](const QPointer<Form>& d) {
            return d && d->isVisible() && d->opener_.data() == o;
        });
        if (!stillHeld)
            o->setEnabled(true);
        // A window opened after this one (the next step, shown before this
        // one goes) keeps the keys and its place in front.
        const QWidget* newest = newestActivated().data();
        const bool laterOpened = newest && newest != this && newest != o->window() && newest->isVisible();
        if (!stillHeld && o->isVisible() && !laterOpened) {
            o->raise();
            o->activateWindow();
        }
    }
}

void Form::changeFlag(Qt::WindowType flag, bool on)
{
    if (windowFlags().testFlag(flag) == on)
        return;
    const bool wasVisible = isVisible();
    setWindowFlag(flag, on);
    if (wasVisible) // changing the flags hides a shown window
        QWidget::show();
}

void Form::setTopmost(bool on)
{
    topmost_ = on;
    changeFlag(Qt::WindowStaysOnTopHint, on);
}

void Form::setControlBox(bool on)
{
    // Without a control box the title bar asks for no button at all: the
    // system menu would bring the close entry back.
    constexpr Qt::WindowFlags titleButtons = Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
        | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint;
    Qt::WindowFlags f = windowFlags();
    if (on)
        f = (f & ~Qt::CustomizeWindowHint) | Qt::WindowCloseButtonHint;
    else
        f = (f & ~titleButtons) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (f == windowFlags())
        return;
    const bool wasVisible = isVisible();
    setWindowFlags(f);
    if (wasVisible) // changing the flags hides a shown window
        QWidget::show();
}

bool Form::controlBox() const
{
    const Qt::WindowFlags f = windowFlags();
    return !f.testFlag(Qt::CustomizeWindowHint) || f.testFlag(Qt::WindowCloseButtonHint);
}

void Form::setShowInTaskbar(bool on)
{
    showInTaskbar_ = on;
    // A tool window would keep it out too, but window managers give a tool
    // window no keys when it opens. A dialog belongs to its opener (or to its
    // program), and task bars leave such a window out.
    // A splash, which takes no input, stays a tool window: Qt paints a
    // splash screen at once when it is shown, before its lines are laid out.
    Qt::WindowFlags type = baseType_;
    if (!on)
        type = type == Qt::Window || type == Qt::Dialog ? Qt::Dialog : Qt::Tool;
    if ((windowFlags() & Qt::WindowType_Mask) == type)
        return;
    const bool wasVisible = isVisible();
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | type);
    if (wasVisible)
        QWidget::show();
}

void Form::setFixedBorder(bool on)
{
    if (on)
        setFixedSize(size());
    else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void Form::setMovable(bool on)
{
    if (movable_ == on)
        return;
    movable_ = on;
    applyMovable();
}

namespace {
enum : std::uint32_t {
    mwmHintsFunctions = 1,
    mwmFuncAll = 1,
    mwmFuncResize = 2,
    mwmFuncMove = 4,
    mwmFuncMinimize = 8,
    mwmFuncMaximize = 16,
    mwmFuncClose = 32,
};
constexpr std::uint32_t mwmEveryFunction = mwmFuncResize | mwmFuncMove | mwmFuncMinimize | mwmFuncMaximize | mwmFuncClose;

// The functions of the window manager's that a window names, one by one.
std::uint32_t namedFunctions(const std::array<std::uint32_t, 5>& hints)
{
    if (!(hints[0] & mwmHintsFunctions))
        return mwmEveryFunction;
    const std::uint32_t f = hints[1];
    return f & mwmFuncAll ? mwmEveryFunction & ~f : f & mwmEveryFunction;
}

// The few calls of the X protocol library that the hints take.
struct Xcb {
    decltype(&xcb_intern_atom) internAtom = nullptr;
    decltype(&xcb_intern_atom_reply) internAtomReply = nullptr;
    decltype(&xcb_get_property) getProperty = nullptr;
    decltype(&xcb_get_property_reply) getPropertyReply = nullptr;
    decltype(&xcb_get_property_value) propertyValue = nullptr;
    decltype(&xcb_get_property_value_length) propertyValueLength = nullptr;
    decltype(&xcb_change_property) changeProperty = nullptr;
    decltype(&xcb_flush) flush = nullptr;
    bool ok = false;
};

const Xcb& xcb()
{
    static const Xcb x = [] {
        static OnDemandLibrary lib("libxcb.so.1");
        Xcb x;
        x.ok = lib.function(x.internAtom, "xcb_intern_atom") && lib.function(x.internAtomReply, "xcb_intern_atom_reply")
            && lib.function(x.getProperty, "xcb_get_property") && lib.function(x.getPropertyReply, "xcb_get_property_reply")
            && lib.function(x.propertyValue, "xcb_get_property_value")
            && lib.function(x.propertyValueLength, "xcb_get_property_value_length")
            && lib.function(x.changeProperty, "xcb_change_property") && lib.function(x.flush, "xcb_flush");
        return x;
    }();
    return x;
}
} // namespace

std::array<std::uint32_t, 5> motifHintsWithoutMove(std::array<std::uint32_t, 5> hints)
{
    hints[1] = namedFunctions(hints) & ~std::uint32_t(mwmFuncMove);
    hints[0] |= mwmHintsFunctions;
    return hints;
}

// The X platform writes the window's Motif hints anew whenever its flags
// change, so a window that is not movable writes them again at every
// showing and after every change of its flags while it is shown.
void Form::applyMovable()
{
    // The offscreen platform answers for X11 too, without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !isWindow() || !windowHandle() || !windowHandle()->handle() || !xcb().ok)
        return;
    const Xcb& x = xcb();
    xcb_connection_t* c = x11->connection();
    const auto window = xcb_window_t(windowHandle()->winId());
    static constexpr char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atomReply = x.internAtomReply(c, x.internAtom(c, 0, sizeof name - 1, name), nullptr);
    if (!atomReply)
        return;
    const xcb_atom_t atom = atomReply->atom;
    std::free(atomReply);
    std::array<std::uint32_t, 5> hints{};
    if (xcb_get_property_reply_t* r = x.getPropertyReply(c, x.getProperty(c, 0, window, atom, atom, 0, 5), nullptr)) {
        if (r->format == 32 && x.propertyValueLength(r) >= int(sizeof hints))
            std::memcpy(hints.data(), x.propertyValue(r), sizeof hints);
        std::free(r);
    }
    std::array<std::uint32_t, 5> wanted = hints;
    if (!movable_)
        wanted = motifHintsWithoutMove(hints);
    else if ((hints[0] & mwmHintsFunctions) && !(hints[1] & mwmFuncAll))
        wanted[1] |= mwmFuncMove;
    if (wanted == hints)
        return;
    x.changeProperty(c, XCB_PROP_MODE_REPLACE, window, atom, atom, 32, 5, wanted.data());
    x.flush(c);
}

void Form::centerOnScreen()
{
    centre_ = Centre::OnScreen;
    centreOver_.clear();
    centreAskedAt_ = pos();
    if (isVisible())
        centreAsAsked();
}

void Form::centerOver(const QWidget* other)
{
    if (!other || other->window() == this) {
        centerOnScreen();
        return;
    }
    centre_ = Centre::Over;
    centreOver_ = other->window();
    centreAskedAt_ = pos();
    if (isVisible())
        centreAsAsked();
}

void Form::setKeyPreview(bool on)
{
    if (on == keyPreview_)
        return;
    keyPreview_ = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool Form::focusNextField() { return focusNextPrevChild(true); }
bool Form::focusPreviousField() { return focusNextPrevChild(false); }

QList<QWidget*> Form::controls() const
{
    return findChildren<QWidget*>();
}

void Form::closeEvent(QCloseEvent* e)
{
    if (unloading_ || !loaded_) {
        e->accept();
        return;
    }
    // A window greyed under an open dialog takes no close request from the
    // window manager (close box, Alt+F4): it is left by way of that dialog.
    if (e->spontaneous() && !isEnabled()) {
        e->ignore();
        return;
    }
    // The user's close request on a window that asked for no close button
    // (the one a window manager draws all the same, Alt+F4): only the
    // window's own buttons lead out of it.
    if (e->spontaneous() && isWindow() && !controlBox()) {
        e->ignore();
        return;
    }
    if (unload(vbFormControlMenu))
        e->accept();
    else
        e->ignore();
}

void Form::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (showing_)
        resizeDuringShow_ = true;
    else if (loaded_)
        Form_Resize();
}

void Form::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // A window that asked for no minimise or maximise button (no control
    // box, or a fixed dialog) and is minimised or maximised all the same by
    // a window manager that draws those buttons gets back as it was:
    // minimised, a dialog would leave its greyed opener looking hung.
    const Qt::WindowFlags f = windowFlags();
    const Qt::WindowStates state = windowState();
    const bool refused = (state.testFlag(Qt::WindowMinimized) && (!controlBox() || !f.testFlag(Qt::WindowMinimizeButtonHint)))
        || ((state & (Qt::WindowMaximized | Qt::WindowFullScreen))
            && (!controlBox() || !f.testFlag(Qt::WindowMaximizeButtonHint)));
    if (e->type() == QEvent::WindowStateChange && isWindow() && refused)
        QTimer::singleShot(0, this, [this] {
            if (!isVisible() && !isMinimized())
                return;
            setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
            show();
            raise();
            activateWindow();
        });
    // Greying cleared the focus; the control it was in takes it back, unless
    // the code has given it to another one meanwhile.
    if (e->type() == QEvent::EnabledChange && isEnabled() && greyedFocus_) {
        QWidget* back = greyedFocus_;
        greyedFocus_.clear();
        if (!focusWidget() && back->window() == this && back->isVisible() && back->isEnabled())
            back->setFocus(Qt::ActiveWindowFocusReason);
    }
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && programActiveForm() != this) {
        programActiveForm() = this;
        Form_Activate();
    }
}

bool Form::previewKey(QObject* receiver, QKeyEvent* e)
{
    // A key travels up from the focus widget through its parents; the form
    // looks at it once, on its way to the first of them.
    QWidget* w = qobject_cast<QWidget*>(receiver);
    if (!w || w->window() != this || !isEnabled())
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (focus ? w != focus : w != this)
        return false;

    int code = keyCodeOf(e);
    if (code != 0) {
        Form_KeyDown(code, shiftStateOf(e->modifiers()));
        if (code == 0)
            return true;
    }
    int ascii = keyAsciiOf(e);
    if (ascii == 0)
        return false;
    Form_KeyPress(ascii);
    if (ascii == 0)
        return true;
    if (ascii == vbKeyReturn && enterMovesFocusFrom(focus)) {
        focusNextField();
        return true;
    }
    return false;
}

void Form::keyPressEvent(QKeyEvent* e)
{
    // An Enter that the focused control and the form's own key handling
    // left presses a focused button, as on the window system the forms come
    // from (Qt presses one only in a QDialog).
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (button && isAncestorOf(button) && button->isEnabled()) {
            button->click();
            e->accept();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

bool Form::enterMovesFocusFrom(const QWidget* control) const
{
    if (!enterMovesFocus_)
        return false;
    if (enterPrefixes_.isEmpty())
        return true;
    for (const QWidget* w = control; w && w != this; w = w->parentWidget()) {
        for (const QString& prefix : enterPrefixes_)
            if (w->objectName().startsWith(prefix))
                return true;
    }
    return false;
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (keyPreview_ && event->type() == QEvent::KeyPress && previewKey(watched, static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
