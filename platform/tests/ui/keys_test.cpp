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
        {Qt::Key_Minus, Qt::NoModifier, 0},
        {Qt::Key_A, Qt::NoModifier, 'A'},
    };
    for (const auto& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
        EXPECT_EQ(platform::keyCodeOf(&e), c.code) << c.key << " " << int(c.mods);
    }
    EXPECT_EQ(platform::vbKeyOemPlus, 187);
    EXPECT_EQ(platform::vbKeyAdd, 107);
}

} // namespace
