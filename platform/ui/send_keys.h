#pragma once

#include <QChar>
#include <QList>
#include <QString>

class QWidget;

namespace platform {

// One step of a key string: a key goes down or comes up. A named key or a
// modifier carries its Windows key code (16 Shift, 17 Ctrl, 18 Alt, 9 Tab,
// 13 Enter, ...); a typed character carries code 0 and the character.
struct KeyAction {
    bool down = true;
    int code = 0;
    QChar ch;
    bool operator==(const KeyAction&) const = default;
};

// The key code of a name in braces ("TAB", "ENTER", "F5", ..., compared
// without regard to case); 0 for a name that is no key.
int keyNameCode(const QString& name);

// Parses a key string: "+", "^", "%" hold Shift, Ctrl, Alt for the next key
// or for a group in parentheses; "{NAME}" and "{NAME n}" press a named key
// (n times); "{}}" and "{{}" stand for the braces; "~" is Enter; any other
// character is typed as itself. A brace that is never closed or a count of 0
// ends the string there. Every modifier held is released at the end.
QList<KeyAction> parseKeyString(const QString& keys);

// A part of a window that runs its own tab order (a table's cell editors):
// moving the focus on from one of its parts asks it first.
class FocusChain {
public:
    virtual ~FocusChain() = default;
    // Moves the focus on from w; false when w is none of its parts or the
    // move leaves them, where the window's tab order goes on.
    virtual bool moveFocusFrom(QWidget* w, bool forward) = 0;
};

// Moves the focus to the next (or previous) field of the active window in
// its tab order; false when there is no focus or nowhere to go.
bool moveFocus(bool forward = true);

// Sends a key string within this program: Tab (with Shift: backwards) moves
// the focus in the tab order, every other key goes to the widget that has
// the focus as a key event. Lock keys are not touched and nothing reaches
// other programs. With wait false the keys are handled after the running
// handler returns. False when the string holds no key (nothing is done).
bool sendKeys(const QString& keys, bool wait = false);

} // namespace platform
