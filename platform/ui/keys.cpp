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
    default: break;
    }
    const bool keypad = e->modifiers().testFlag(Qt::KeypadModifier);
    switch (k) {
    // The number pad's signs have codes of their own; the tables' "+" key
    // for a new row is the main keyboard's.
    case Qt::Key_Asterisk: return keypad ? vbKeyMultiply : vbKeyOemPlus;
    case Qt::Key_Plus: return keypad ? vbKeyAdd : vbKeyOemPlus;
    case Qt::Key_Minus: return keypad ? vbKeySubtract : vbKeyOemMinus;
    case Qt::Key_Comma: return keypad ? vbKeyDecimal : vbKeyOemComma;
    case Qt::Key_Period: return keypad ? vbKeyDecimal : vbKeyOemPeriod;
    case Qt::Key_Slash: return keypad ? int(vbKeyDivide) : '7';
    case Qt::Key_AsciiTilde: return vbKeyOemPlus;
    case Qt::Key_Semicolon: return vbKeyOemComma;
    case Qt::Key_Underscore: return vbKeyOemMinus;
    case Qt::Key_Colon: return vbKeyOemPeriod;
    case Qt::Key_Udiaeresis: return vbKeyOem1;
    case Qt::Key_Odiaeresis: return vbKeyOem3;
    case Qt::Key_Adiaeresis: return vbKeyOem7;
    case Qt::Key_ssharp:
    case Qt::Key_Question:
    case Qt::Key_Backslash: return vbKeyOem4;
    case Qt::Key_NumberSign:
    case Qt::Key_Apostrophe: return vbKeyOem2;
    case Qt::Key_AsciiCircum:
    case Qt::Key_Dead_Circumflex:
    case Qt::Key_degree: return vbKeyOem5;
    case Qt::Key_acute:
    case Qt::Key_Dead_Acute:
    case Qt::Key_QuoteLeft:
    case Qt::Key_Dead_Grave: return vbKeyOem6;
    case Qt::Key_Less:
    case Qt::Key_Greater:
    case Qt::Key_Bar: return vbKeyOem102;
    // Shift and AltGr on the digits and letters.
    case Qt::Key_Exclam: return '1';
    case Qt::Key_QuoteDbl:
    case Qt::Key_twosuperior: return '2';
    case Qt::Key_section:
    case Qt::Key_threesuperior: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_Ampersand: return '6';
    case Qt::Key_BraceLeft: return '7';
    case Qt::Key_ParenLeft:
    case Qt::Key_BracketLeft: return '8';
    case Qt::Key_ParenRight:
    case Qt::Key_BracketRight: return '9';
    case Qt::Key_Equal:
    case Qt::Key_BraceRight: return '0';
    case Qt::Key_At: return 'Q';
    case 0x20AC: return 'E'; // "€"
    case Qt::Key_mu: return 'M';
    default: break;
    }
    // Any other key that types a character still has a key-down.
    const QString t = e->text();
    return !t.isEmpty() && t.at(0).isPrint() ? vbKeyPacket : 0;
}

int keyAsciiOf(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Ctrl+Enter types a line feed, which no Enter rule takes.
        return e->modifiers().testFlag(Qt::ControlModifier) ? 10 : vbKeyReturn;
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0; // moves the focus, types nothing
    default: break;
    }
    // Ctrl with a letter types its control character (Ctrl+A 1 ... Ctrl+Z 26,
    // Ctrl+V 22), whatever text the window system sent with it; Ctrl with
    // any other key types nothing.
    const Qt::KeyboardModifiers m = e->modifiers();
    if (m.testFlag(Qt::ControlModifier)) {
        const int k = e->key();
        return !m.testFlag(Qt::AltModifier) && k >= Qt::Key_A && k <= Qt::Key_Z ? k - Qt::Key_A + 1 : 0;
    }
    const QString t = e->text();
    if (t.isEmpty())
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
