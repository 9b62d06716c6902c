#pragma once

#include <Qt>

class QKeyEvent;

namespace platform {

// Key codes and shift states of the key events the handlers take (vbKey numbering).
enum KeyCode : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKeyMultiply = 106, // "*" of the number pad
    vbKeyAdd = 107, // "+" of the number pad
    vbKeySubtract = 109, // "-" of the number pad
    vbKeyDecimal = 110, // "," of the number pad
    vbKeyDivide = 111, // "/" of the number pad
    vbKeyF1 = 112,
    // The keys of the main keyboard beside the letters and digits, as a
    // German layout places them.
    vbKeyOem1 = 186, // "ü"
    vbKeyOemPlus = 187, // "+", "*", "~"
    vbKeyOemComma = 188, // ",", ";"
    vbKeyOemMinus = 189, // "-", "_"
    vbKeyOemPeriod = 190, // ".", ":"
    vbKeyOem2 = 191, // "#", "'"
    vbKeyOem3 = 192, // "ö"
    vbKeyOem4 = 219, // "ß", "?", "\"
    vbKeyOem5 = 220, // "^", "°"
    vbKeyOem6 = 221, // "´", "`"
    vbKeyOem7 = 222, // "ä"
    vbKeyOem102 = 226, // "<", ">", "|"
    vbKeyPacket = 231, // a character that no key of the layout types
};

// The key code of a key-down event: the key of a German layout that types the
// character, whatever Shift or AltGr add ("!" is the key 1); 0 for keys
// without one.
int keyCodeOf(const QKeyEvent* e);
// The character code of a key-press event (Enter 13, Ctrl+Enter 10,
// Backspace 8, Escape 27, Ctrl+A to Ctrl+Z 1 to 26); 0 when the key types
// no character.
int keyAsciiOf(const QKeyEvent* e);
// The shift state: 1 Shift, 2 Ctrl, 4 Alt (the masks vbShiftMask, vbCtrlMask
// and vbAltMask are declared with the mouse events in picture_box.h).
int shiftStateOf(Qt::KeyboardModifiers m);

} // namespace platform
