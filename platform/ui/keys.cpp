#include "platform/ui/keys.h"

#include <QKeyEvent>

namespace platform {

int keyCodeOf(const QKeyEvent* e)
{
    const int k = e->key();
    if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z))
        return k; // Qt uses the ASCII codes of digits and capitals here
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return vbKeyF1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    // The tables' "+" key for a new row.
    case Qt::Key_Plus: return e->modifiers().testFlag(Qt::KeypadModifier) ? vbKeyAdd : vbKeyOemPlus;
    default: return 0;
    }
}

int keyAsciiOf(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0; // moves the focus, types nothing
    default: break;
    }
    const QString t = e->text();
    if (t.isEmpty() || e->modifiers().testFlag(Qt::ControlModifier))
        return 0;
    const QChar c = t.at(0);
    return c.isPrint() ? int(c.unicode()) : 0;
}

int shiftStateOf(Qt::KeyboardModifiers m)
{
    int s = 0;
    if (m.testFlag(Qt::ShiftModifier))
        s |= 1;
    if (m.testFlag(Qt::ControlModifier))
        s |= 2;
    if (m.testFlag(Qt::AltModifier))
        s |= 4;
    return s;
}

} // namespace platform
