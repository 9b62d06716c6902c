#include "platform/ui/keys.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

// The key codes the handlers compare: the "+" of the main keyboard and of the
// number pad are told apart, as the tables take only the first for a new row.
TEST(Keys, CodesOfThePlusKeysAndTheirNeighbours)
{
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        int code;
    } cases[] = {
        {Qt::Key_Plus, Qt::NoModifier, platform::vbKeyOemPlus},
        {Qt::Key_Plus, Qt::ShiftModifier, platform::vbKeyOemPlus},
        {Qt::Key_Plus, Qt::KeypadModifier, platform::vbKeyAdd},
        {Qt::Key_Return, Qt::NoModifier, platform::vbKeyReturn},
        {Qt::Key_Minus, Qt::NoModifier, platform::vbKeyOemMinus},
        {Qt::Key_A, Qt::NoModifier, 'A'},
    };
    for (const auto& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
        EXPECT_EQ(platform::keyCodeOf(&e), c.code) << c.key << " " << int(c.mods);
    }
    EXPECT_EQ(platform::vbKeyOemPlus, 187);
    EXPECT_EQ(platform::vbKeyAdd, 107);
}

// Every key that types a character has a key-down: the code of the key of a
// German layout that types it, with Shift or AltGr too; the number pad's
// signs have their own.
TEST(Keys, EveryKeyThatTypesACharacterHasACode)
{
    const struct {
        int key;
        const char* text;
        Qt::KeyboardModifiers mods;
        int code;
    } cases[] = {
        {Qt::Key_Comma, ",", Qt::NoModifier, 188},
        {Qt::Key_Semicolon, ";", Qt::ShiftModifier, 188},
        {Qt::Key_Minus, "-", Qt::NoModifier, 189},
        {Qt::Key_Underscore, "_", Qt::ShiftModifier, 189},
        {Qt::Key_Period, ".", Qt::NoModifier, 190},
        {Qt::Key_Colon, ":", Qt::ShiftModifier, 190},
        {Qt::Key_Adiaeresis, "ä", Qt::NoModifier, 222},
        {Qt::Key_Adiaeresis, "Ä", Qt::ShiftModifier, 222},
        {Qt::Key_Odiaeresis, "ö", Qt::NoModifier, 192},
        {Qt::Key_Udiaeresis, "ü", Qt::NoModifier, 186},
        {Qt::Key_ssharp, "ß", Qt::NoModifier, 219},
        {Qt::Key_Question, "?", Qt::ShiftModifier, 219},
        {Qt::Key_Backslash, "\\", Qt::NoModifier, 219},
        {Qt::Key_NumberSign, "#", Qt::NoModifier, 191},
        {Qt::Key_Apostrophe, "'", Qt::ShiftModifier, 191},
        {Qt::Key_Asterisk, "*", Qt::ShiftModifier, 187},
        {Qt::Key_AsciiTilde, "~", Qt::NoModifier, 187},
        {Qt::Key_Less, "<", Qt::NoModifier, 226},
        {Qt::Key_Greater, ">", Qt::ShiftModifier, 226},
        {Qt::Key_Bar, "|", Qt::NoModifier, 226},
        {Qt::Key_AsciiCircum, "^", Qt::NoModifier, 220},
        {Qt::Key_Dead_Circumflex, "", Qt::NoModifier, 220},
        {Qt::Key_degree, "°", Qt::ShiftModifier, 220},
        {Qt::Key_Dead_Acute, "", Qt::NoModifier, 221},
        {Qt::Key_QuoteLeft, "`", Qt::ShiftModifier, 221},
        {Qt::Key_Exclam, "!", Qt::ShiftModifier, '1'},
        {Qt::Key_QuoteDbl, "\"", Qt::ShiftModifier, '2'},
        {Qt::Key_section, "§", Qt::ShiftModifier, '3'},
        {Qt::Key_Dollar, "$", Qt::ShiftModifier, '4'},
        {Qt::Key_Percent, "%", Qt::ShiftModifier, '5'},
        {Qt::Key_Ampersand, "&", Qt::ShiftModifier, '6'},
        {Qt::Key_Slash, "/", Qt::ShiftModifier, '7'},
        {Qt::Key_BraceLeft, "{", Qt::NoModifier, '7'},
        {Qt::Key_ParenLeft, "(", Qt::ShiftModifier, '8'},
        {Qt::Key_BracketRight, "]", Qt::NoModifier, '9'},
        {Qt::Key_Equal, "=", Qt::ShiftModifier, '0'},
        {Qt::Key_At, "@", Qt::NoModifier, 'Q'},
        {0x20AC, "€", Qt::NoModifier, 'E'},
        {Qt::Key_mu, "µ", Qt::NoModifier, 'M'},
        {Qt::Key_Asterisk, "*", Qt::KeypadModifier, 106},
        {Qt::Key_Minus, "-", Qt::KeypadModifier, 109},
        {Qt::Key_Comma, ",", Qt::KeypadModifier, 110},
        {Qt::Key_Period, ".", Qt::KeypadModifier, 110},
        {Qt::Key_Slash, "/", Qt::KeypadModifier, 111},
        // A character that no key of the layout types.
        {Qt::Key_Eacute, "é", Qt::NoModifier, 231},
        // Keys that type nothing keep none.
        {Qt::Key_AltGr, "", Qt::NoModifier, 0},
        {Qt::Key_Meta, "", Qt::NoModifier, 0},
    };
    for (const auto& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, QString::fromUtf8(c.text));
        EXPECT_EQ(platform::keyCodeOf(&e), c.code) << c.text << " " << c.key;
    }
}

// The character a key types, as the KeyPress handlers see it: Ctrl with a
// letter types its control character and Ctrl+Enter a line feed, whatever
// text the window system sends with it (the X server sends "\x16" with
// Ctrl+V, a synthesised key none).
TEST(Keys, CharacterCodesOfTypedKeysAndOfCtrlWithALetter)
{
    const struct {
        int key;
        const char* text;
        Qt::KeyboardModifiers mods;
        int ascii;
    } cases[] = {
        {Qt::Key_A, "a", Qt::NoModifier, 'a'},
        {Qt::Key_A, "A", Qt::ShiftModifier, 'A'},
        {Qt::Key_Return, "\r", Qt::NoModifier, 13},
        {Qt::Key_Enter, "\r", Qt::KeypadModifier, 13},
        // Ctrl+Enter types a line feed, no Enter.
        {Qt::Key_Return, "\r", Qt::ControlModifier, 10},
        {Qt::Key_Enter, "\r", Qt::ControlModifier | Qt::KeypadModifier, 10},
        {Qt::Key_Backspace, "\b", Qt::NoModifier, 8},
        {Qt::Key_Escape, "\x1b", Qt::NoModifier, 27},
        {Qt::Key_Tab, "\t", Qt::NoModifier, 0},
        {Qt::Key_A, "\x01", Qt::ControlModifier, 1},
        {Qt::Key_C, "\x03", Qt::ControlModifier, 3},
        {Qt::Key_M, "\r", Qt::ControlModifier, 13},
        {Qt::Key_Q, "\x11", Qt::ControlModifier, 17},
        {Qt::Key_V, "\x16", Qt::ControlModifier, 22},
        {Qt::Key_V, "", Qt::ControlModifier, 22},
        {Qt::Key_V, "\x16", Qt::ControlModifier | Qt::ShiftModifier, 22},
        {Qt::Key_X, "\x18", Qt::ControlModifier, 24},
        {Qt::Key_Z, "\x1a", Qt::ControlModifier, 26},
        // Ctrl with a key that is no letter types nothing.
        {Qt::Key_1, "1", Qt::ControlModifier, 0},
        {Qt::Key_Plus, "+", Qt::ControlModifier, 0},
        {Qt::Key_Left, "", Qt::ControlModifier, 0},
        {Qt::Key_Control, "", Qt::ControlModifier, 0},
    };
    for (const auto& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, QString::fromUtf8(c.text));
        EXPECT_EQ(platform::keyAsciiOf(&e), c.ascii) << c.key << " " << int(c.mods);
    }
}

} // namespace
