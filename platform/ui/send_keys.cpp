#include "platform/ui/send_keys.h"

#include "platform/core/number_format.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace platform {

namespace {

constexpr int kShift = 16;
constexpr int kControl = 17;
constexpr int kAlt = 18;
constexpr int kEnter = 13;
constexpr int kTab = 9;

struct KeyName {
    const char* name;
    int code;
};

constexpr KeyName kKeyNames[] = {
    {"BACKSPACE", 8}, {"BS", 8},        {"BKSP", 8},       {"BREAK", 19},      {"CAPSLOCK", 20},
    {"DELETE", 46},   {"DEL", 46},      {"DOWN", 40},      {"END", 35},        {"ENTER", 13},
    {"ESC", 27},      {"HELP", 47},     {"HOME", 36},      {"INS", 45},        {"INSERT", 45},
    {"LEFT", 37},     {"NUMLOCK", 144}, {"PGDN", 34},      {"PGUP", 33},       {"PRTSC", 42},
    {"PRTSCR", 44},   {"RIGHT", 39},    {"SCROLLLOCK", 145}, {"TAB", 9},       {"UP", 38},
};

// Runs through the actions of one string, handing each to a sink as it
// comes, so that a key repeated any number of times takes no room; the sink
// stops the run by returning false. The held modifiers are released as a
// user's fingers would, last pressed first.
class Parser {
public:
    explicit Parser(std::function<bool(const KeyAction&)> sink)
        : sink_(std::move(sink))
    {
    }

    void run(const QString& keys)
    {
        int i = 0;
        const int n = int(keys.size());
        while (i < n && !stopped_) {
            const QChar c = keys.at(i++);
            if (c == u'+' || c == u'^' || c == u'%') {
                const int code = c == u'+' ? kShift : c == u'^' ? kControl : kAlt;
                held_.push_back(code);
                put({true, code, {}});
            } else if (c == u'(') {
                group_ = true;
            } else if (c == u')') {
                group_ = false;
                releaseModifiers();
            } else if (c == u'{') {
                if (!braced(keys, i))
                    break;
            } else if (c == u'~') {
                tap(kEnter, {});
                if (!group_)
                    releaseModifiers();
            } else {
                tap(0, c);
                if (!group_)
                    releaseModifiers();
            }
        }
        releaseModifiers();
    }

private:
    void put(const KeyAction& a)
    {
        if (!stopped_ && !sink_(a))
            stopped_ = true;
    }

    void tap(int code, QChar ch)
    {
        put({true, code, ch});
        put({false, code, ch});
    }

    void releaseModifiers()
    {
        while (!held_.empty()) {
            put({false, held_.back(), {}});
            held_.pop_back();
        }
    }

    // A key in braces from position i (just after the opening brace); false
    // when the string ends here.
    bool braced(const QString& keys, int& i)
    {
        // The closing brace is the last "}" before a "{" that follows one,
        // so that "{}}" and "{{}" are the braces themselves.
        int close = -1;
        for (int j = i; j < int(keys.size()); ++j) {
            if (keys.at(j) == u'}')
                close = j;
            else if (keys.at(j) == u'{' && close >= 0)
                break;
        }
        if (close < 0)
            return false;
        QString content = keys.mid(i, close - i);
        i = close + 1;
        long long count = 1;
        if (const int blank = int(content.indexOf(u' ')); blank >= 0) {
            bool ok = false;
            const double d = content.mid(blank + 1).trimmed().toDouble(&ok);
            // Any whole number is a count; one below 0 presses nothing.
            count = !ok || !std::isfinite(d) ? 0
                : d >= 9e18                  ? std::numeric_limits<long long>::max()
                : d <= -9e18                 ? -1
                                             : static_cast<long long>(roundHalfEven(d));
            content = content.left(blank);
        }
        if (count == 0)
            return false;
        if (const int code = keyNameCode(content); code > 0) {
            for (long long k = 0; k < count && !stopped_; ++k)
                tap(code, {});
        } else {
            for (long long k = 0; k < count && !stopped_; ++k)
                for (QChar ch : content)
                    tap(0, ch);
        }
        if (!group_)
            releaseModifiers();
        return true;
    }

    std::function<bool(const KeyAction&)> sink_;
    std::vector<int> held_;
    bool group_ = false;
    bool stopped_ = false;
};

bool takesTabFocus(const QWidget* w, const QWidget* window)
{
    return w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && !w->focusProxy();
}

int qtKeyOf(int code)
{
    if (code >= 112 && code <= 127)
        return Qt::Key_F1 + (code - 112);
    if (code >= 96 && code <= 105)
        return Qt::Key_0 + (code - 96);
    switch (code) {
    case 8: return Qt::Key_Backspace;
    case 19: return Qt::Key_Pause;
    case 46: return Qt::Key_Delete;
    case 40: return Qt::Key_Down;
    case 35: return Qt::Key_End;
    case kEnter: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    case 47: return Qt::Key_Help;
    case 36: return Qt::Key_Home;
    case 45: return Qt::Key_Insert;
    case 37: return Qt::Key_Left;
    case 34: return Qt::Key_PageDown;
    case 33: return Qt::Key_PageUp;
    case 42:
    case 44: return Qt::Key_Print;
    case 39: return Qt::Key_Right;
    case 38: return Qt::Key_Up;
    default: return 0;
    }
}

// Hands the actions one by one to the program, the modifiers held between them.
class Delivery {
public:
    void operator()(const KeyAction& a)
    {
        if (a.code == kShift || a.code == kControl || a.code == kAlt) {
            const Qt::KeyboardModifier m = a.code == kShift ? Qt::ShiftModifier
                : a.code == kControl                        ? Qt::ControlModifier
                                                            : Qt::AltModifier;
            mods_.setFlag(m, a.down);
            return;
        }
        if (a.code == 20 || a.code == 144 || a.code == 145)
            return; // the user's lock keys stay as they are
        if (a.code == kTab) {
            if (a.down)
                moveFocus(!(mods_ & Qt::ShiftModifier));
            return;
        }
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return;
        int key = 0;
        QString text;
        Qt::KeyboardModifiers eventMods = mods_;
        if (a.code == 0) {
            const QChar up = a.ch.toUpper();
            key = up >= u'A' && up <= u'Z' ? Qt::Key_A + (up.unicode() - u'A') : int(a.ch.unicode());
            text = mods_ & Qt::ShiftModifier ? QString(a.ch.toUpper()) : QString(a.ch);
        } else {
            key = qtKeyOf(a.code);
            if (a.code == kEnter)
                text = QStringLiteral("\r");
            else if (a.code >= 96 && a.code <= 105) {
                text = QString(QChar(u'0' + (a.code - 96)));
                eventMods |= Qt::KeypadModifier;
            }
        }
        if (key == 0)
            return;
        QKeyEvent e(a.down ? QEvent::KeyPress : QEvent::KeyRelease, key, eventMods, text);
        QApplication::sendEvent(focus, &e);
    }

private:
    Qt::KeyboardModifiers mods_;
};

void deliver(const QString& keys)
{
    Delivery delivery;
    Parser([&delivery](const KeyAction& a) {
        delivery(a);
        return true;
    }).run(keys);
}

} // namespace

int keyNameCode(const QString& name)
{
    const QString upper = name.toUpper();
    for (const KeyName& k : kKeyNames)
        if (upper == QLatin1String(k.name))
            return k.code;
    if (upper.size() >= 2 && upper.at(0) == u'F') {
        bool ok = false;
        const int f = upper.mid(1).toInt(&ok);
        if (ok && f >= 1 && f <= 16 && upper.mid(1) == QString::number(f))
            return 111 + f;
    }
    if (upper.size() == 7 && upper.startsWith(QLatin1String("NUMPAD")) && upper.at(6).isDigit())
        return 96 + upper.at(6).digitValue();
    return 0;
}

QList<KeyAction> parseKeyString(const QString& keys)
{
    QList<KeyAction> out;
    Parser([&out](const KeyAction& a) {
        out.append(a);
        return true;
    }).run(keys);
    return out;
}

bool moveFocus(bool forward)
{
    QWidget* start = QApplication::focusWidget();
    if (!start)
        return false;
    for (QWidget* p = start; p; p = p->parentWidget()) {
        if (auto* chain = dynamic_cast<FocusChain*>(p); chain && chain->moveFocusFrom(start, forward))
            return true;
        if (p->isWindow())
            break;
    }
    const QWidget* window = start->window();
    QWidget* w = start;
    for (;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == start)
            return false;
        if (takesTabFocus(w, window)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

bool sendKeys(const QString& keys, bool wait)
{
    bool anyKey = false;
    Parser([&anyKey](const KeyAction& a) {
        anyKey = a.code != kShift && a.code != kControl && a.code != kAlt;
        return !anyKey;
    }).run(keys);
    if (!anyKey)
        return false;
    if (wait)
        deliver(keys);
    else
        QTimer::singleShot(0, qApp, [keys] { deliver(keys); });
    return true;
}

} // namespace platform
