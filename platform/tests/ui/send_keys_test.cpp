#include "platform/ui/send_keys.h"
#include "platform/ui/value_box.h"

#include "platform/testing/ui_input.h"

#include <QClipboard>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// Compact notation of the expected steps: "v#16" Shift down, "^#16" Shift
// up, "va" the character a down, "^a" up.
QList<KeyAction> steps(std::initializer_list<const char*> tokens)
{
    QList<KeyAction> out;
    for (const char* t : tokens) {
        const QString s = QString::fromUtf8(t);
        const bool down = s.at(0) == u'v';
        const QString rest = s.mid(1);
        const bool isCode = rest.size() > 1 && rest.at(0) == u'#';
        out.append(isCode ? KeyAction{down, rest.mid(1).toInt(), {}} : KeyAction{down, 0, rest.at(0)});
    }
    return out;
}

struct ParseCase {
    const char* keys;
    QList<KeyAction> expected;
};

class KeyStringParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(KeyStringParse, GivesTheKeyStepsOfTheString)
{
    EXPECT_EQ(parseKeyString(QString::fromUtf8(GetParam().keys)), GetParam().expected) << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, KeyStringParse,
    ::testing::Values(
        ParseCase{"{TAB}", steps({"v#9", "^#9"})},
        ParseCase{"+{TAB}", steps({"v#16", "v#9", "^#9", "^#16"})},
        ParseCase{"{TAB 3}", steps({"v#9", "^#9", "v#9", "^#9", "v#9", "^#9"})},
        ParseCase{"{tab}", steps({"v#9", "^#9"})},
        // Shift over the group, released at its end; c goes without it.
        ParseCase{"+(ab)c", steps({"v#16", "va", "^a", "vb", "^b", "^#16", "vc", "^c"})},
        // Released last pressed first.
        ParseCase{"^+x", steps({"v#17", "v#16", "vx", "^x", "^#16", "^#17"})},
        ParseCase{"{}}", steps({"v}", "^}"})},
        ParseCase{"{{}", steps({"v{", "^{"})},
        ParseCase{"{TAB 0}x", steps({})},
        ParseCase{"ab{c", steps({"va", "^a", "vb", "^b"})},
        // A held modifier is let go also when the string ends early.
        ParseCase{"%{x", steps({"v#18", "^#18"})},
        ParseCase{"~", steps({"v#13", "^#13"})},
        ParseCase{"{+}", steps({"v+", "^+"})},
        ParseCase{"{ab 2}", steps({"va", "^a", "vb", "^b", "va", "^a", "vb", "^b"})},
        ParseCase{"{TAB x}y", steps({})},
        ParseCase{"%{F4}", steps({"v#18", "v#115", "^#115", "^#18"})},
        ParseCase{"{f16}{NUMPAD7}{PrtScr}{BREAK}", steps({"v#127", "^#127", "v#103", "^#103", "v#44", "^#44", "v#19", "^#19"})},
        ParseCase{"{F17}", steps({"vF", "^F", "v1", "^1", "v7", "^7"})}));

// A count is any whole number: a million presses are a million, and a count
// below 0 presses nothing and lets the string go on.
TEST(KeyStringCount, AnyCountIsTaken)
{
    const QList<KeyAction> million = parseKeyString(QStringLiteral("{TAB 1000000}"));
    ASSERT_EQ(million.size(), 2000000);
    EXPECT_EQ(million.front(), (KeyAction{true, 9, {}}));
    EXPECT_EQ(million.back(), (KeyAction{false, 9, {}}));
    EXPECT_EQ(parseKeyString(QStringLiteral("{TAB 1e6}")).size(), 2000000);
    EXPECT_EQ(parseKeyString(QStringLiteral("{TAB -2}x")), steps({"vx", "^x"}));
    EXPECT_EQ(parseKeyString(QStringLiteral("{TAB -5000000}x")), steps({"vx", "^x"}));
    EXPECT_EQ(parseKeyString(QStringLiteral("{TAB -1e300}x")), steps({"vx", "^x"}));
}

TEST(KeyNames, CodesOfTheNamedKeys)
{
    const std::vector<std::pair<const char*, int>> cases{
        {"BACKSPACE", 8}, {"bs", 8},    {"BKSP", 8},   {"DEL", 46},    {"PGDN", 34}, {"PGUP", 33},
        {"PRTSC", 42},    {"ESC", 27},  {"HELP", 47},  {"INS", 45},    {"F1", 112},  {"F10", 121},
        {"NUMPAD0", 96},  {"CAPSLOCK", 20}, {"NUMLOCK", 144}, {"SCROLLLOCK", 145}, {"F0", 0}, {"F01", 0},
        {"TABS", 0},      {"", 0}};
    for (const auto& [name, code] : cases)
        EXPECT_EQ(keyNameCode(QString::fromLatin1(name)), code) << name;
}

} // namespace

TEST(SendKeys, TabMovesTheFocusAndQueuedKeysWaitForTheHandler)
{
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* a = new QLineEdit(&w);
    auto* box = new ValueBox4(&w);
    auto* c = new QLineEdit(&w);
    layout->addWidget(a);
    layout->addWidget(box);
    layout->addWidget(c);
    ASSERT_TRUE(platform::test::showActive(&w));
    a->setFocus();

    EXPECT_TRUE(sendKeys(QStringLiteral("{TAB}"), true));
    EXPECT_TRUE(box->field()->hasFocus()); // into the box's field
    EXPECT_TRUE(sendKeys(QStringLiteral("{TAB}"), false));
    EXPECT_TRUE(box->field()->hasFocus()); // not yet
    QApplication::processEvents();
    EXPECT_TRUE(c->hasFocus());
    EXPECT_TRUE(sendKeys(QStringLiteral("+{TAB}"), true));
    EXPECT_TRUE(box->field()->hasFocus());

    EXPECT_FALSE(sendKeys(QStringLiteral("{TAB 0}"), true)); // no key in it: nothing
    EXPECT_FALSE(sendKeys(QStringLiteral("{TAB"), true));
    EXPECT_TRUE(box->field()->hasFocus());
    EXPECT_TRUE(sendKeys(QStringLiteral("{TAB 2}"), true)); // c, then round to a
    EXPECT_TRUE(a->hasFocus());
}

TEST(SendKeys, CopySendsTheSelectionToTheClipboard)
{
    QLineEdit e;
    ASSERT_TRUE(platform::test::showActive(&e));
    e.setFocus();
    e.setText(QStringLiteral("Ergebnis"));
    e.selectAll();
    QApplication::clipboard()->clear();
    EXPECT_TRUE(sendKeys(QStringLiteral("^C"), true));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Ergebnis"));
}

TEST(SendKeys, OtherKeysReachTheFocusedWidgetAsTyped)
{
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* a = new QLineEdit(&w);
    layout->addWidget(a);
    ASSERT_TRUE(platform::test::showActive(&w));
    a->setFocus();
    EXPECT_TRUE(sendKeys(QStringLiteral("ab{BS}+c~"), false));
    EXPECT_TRUE(a->text().isEmpty()); // after the handler only
    QApplication::processEvents();
    EXPECT_EQ(a->text(), QStringLiteral("aC")); // Shift types the capital
    EXPECT_TRUE(sendKeys(QStringLiteral("{HOME}x{END}{LEFT}y"), true));
    EXPECT_EQ(a->text(), QStringLiteral("xayC"));
}
