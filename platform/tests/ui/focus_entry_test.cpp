#include "platform/ui/focus_entry.h"

#include "platform/testing/ui_input.h"
#include "platform/ui/main_form.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/value_box.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>

#include <memory>

#include <gtest/gtest.h>

namespace {

enum class Trigger { ToolbarButton, MenuShortcut, MenuClick };

struct EntryCase {
    const char* what;
    Trigger trigger;
    bool cellEditor; // ValueBox4, else ValueBox2
    bool taking; // the window asks its commands to take the entry
};

class CommandTakesFocusedEntry : public ::testing::TestWithParam<EntryCase> {};

} // namespace

// The engineer types 20 over 10 and presses Enter, which leaves the focus in
// the box; the box's lostFocus handler is what copies a value into the
// program's data. In a window that asks for it, a command started from the
// toolbar or a menu then runs on 20; in any other it leaves the box alone,
// its leave to come when the focus moves on. The focus stays in the box.
TEST_P(CommandTakesFocusedEntry, TheCommandSeesTheTypedValue)
{
    const EntryCase c = GetParam();
    platform::MainForm main;
    main.setCommandsTakeFocusedEntry(c.taking);
    main.resize(400, 200);
    int leaves = 0;
    double data = 10, seen = 0;
    int commands = 0;
    const auto command = [&] {
        ++commands;
        seen = data;
    };
    QMenu* menu = platform::addMenu(main.menuBar(), QStringLiteral("&Berechnung"));
    QAction* item = platform::addMenuCommand(menu, QStringLiteral("&Rechnen"), QKeySequence(QStringLiteral("Ctrl+R")), command);
    platform::Toolbar* tb = main.toolbar();
    const int button = tb->addButton(QStringLiteral("Rechnen"));
    QObject::connect(tb, &platform::Toolbar::ButtonClick, [&](int i) {
        if (i == button)
            command();
    });
    std::unique_ptr<platform::ValueBoxBase> box;
    if (c.cellEditor)
        box = std::make_unique<platform::ValueBox4>(main.client());
    else
        box = std::make_unique<platform::ValueBox2>(main.client());
    box->setValue(10);
    QObject::connect(box.get(), &platform::ValueBoxBase::lostFocus, [&] {
        ++leaves;
        data = box->value();
    });
    ASSERT_TRUE(platform::test::showActive(&main));
    box->field()->setFocus();
    box->field()->selectAll();
    platform::test::typeText(box->field(), QStringLiteral("20"));
    platform::test::pressEnter(box->field());
    ASSERT_EQ(data, 10) << "Enter alone takes the entry into the box only";

    switch (c.trigger) {
    case Trigger::ToolbarButton: tb->action(button)->trigger(); break;
    case Trigger::MenuShortcut:
        platform::test::pressKey(box->field(), Qt::Key_R, QStringLiteral("\x12"), Qt::ControlModifier);
        break;
    case Trigger::MenuClick: item->trigger(); break;
    }
    EXPECT_EQ(commands, 1) << c.what;
    EXPECT_EQ(seen, c.taking ? 20 : 10) << c.what;
    EXPECT_EQ(leaves, c.taking ? 1 : 0) << c.what;
    EXPECT_TRUE(box->field()->hasFocus()) << c.what;
    EXPECT_EQ(box->value(), 20) << c.what;
}

INSTANTIATE_TEST_SUITE_P(ToolbarAndMenus, CommandTakesFocusedEntry,
    ::testing::Values(EntryCase{"toolbar, input box", Trigger::ToolbarButton, false, true},
        EntryCase{"toolbar, cell editor", Trigger::ToolbarButton, true, true},
        EntryCase{"menu shortcut, input box", Trigger::MenuShortcut, false, true},
        EntryCase{"menu shortcut, cell editor", Trigger::MenuShortcut, true, true},
        EntryCase{"menu item, input box", Trigger::MenuClick, false, true},
        EntryCase{"toolbar, not asked", Trigger::ToolbarButton, false, false},
        EntryCase{"menu shortcut, not asked", Trigger::MenuShortcut, true, false},
        EntryCase{"menu item, not asked", Trigger::MenuClick, false, false}));

// A typed entry not yet taken with Enter is taken too; a refused one leaves
// the old value; without a focused box nothing happens.
TEST(TakeFocusedEntry, PendingAndRefusedEntries)
{
    platform::MainForm main;
    main.resize(400, 200);
    platform::ValueBox2 box(main.client());
    box.setMaxvalue(100);
    box.setValue(10);
    int lost = 0;
    QObject::connect(&box, &platform::ValueBoxBase::lostFocus, [&] { ++lost; });
    platform::takeFocusedEntry();
    EXPECT_EQ(lost, 0);
    ASSERT_TRUE(platform::test::showActive(&main));
    box.field()->setFocus();
    box.field()->selectAll();
    platform::test::typeText(box.field(), QStringLiteral("30"));
    platform::takeFocusedEntry();
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(box.text(), QStringLiteral("30"));
    box.field()->selectAll();
    platform::test::typeText(box.field(), QStringLiteral("300"));
    platform::takeFocusedEntry();
    EXPECT_EQ(lost, 2);
    EXPECT_EQ(box.value(), 30);
}
