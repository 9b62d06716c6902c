/*
 * Feeds blank-separated key captions to a calculator and compares the display text, counting
 * division-by-zero callbacks on the way. Each key sequence runs on a new calculator, so no entry
 * or pending operator carries over between cases. The decimal separator comes from the shared
 * platform context, not from the calculator.
 */
#include "common/core/calculator.h"

#include "platform/core/context.h"
#include "platform/testing/scripted_messages.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* keys; // captions separated by blanks
    const char* display;
    bool divisionByZero = false;
};

QString run(const char* keys, int* divisions)
{
    common::Calculator calc;
    calc.onDivisionByZero = [&] {
        ++*divisions;
        common::showCalculatorDivisionMessage();
    };
    // Skipping empty parts makes "" press no key at all, so that case returns the initial display.
    for (const QString& k : QString::fromUtf8(keys).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        calc.press(k);
    return calc.display();
}

} // namespace

TEST(Calculator, KeySequencesInCommaLocale)
{
    // Percent after plus yields the percentage itself: 200 * 5 / 100 = 10, not 210. CE drops just
    // the current entry, so 5 + 3 CE 4 gives 9.
    const KeyCase cases[] = {
        {"", "0,"},
        {"0 5", "05,"},
        {"7 , , 5", "7,5"},
        {"-", "-0,"},
        {"- 4 + 1 =", "-3"},
        {"5 + - 3 =", "2"},
        {"6 = 4 =", "4"},
        {"2 0 0 X 5 % =", "10"},
        {"2 0 0 + 5 % =", "10"},
        {"2 0 0 + 5 % % =", "0,0005"},
        {"5 + 3 CE 4 =", "9"},
        {"8 / , =", "8,", true},
        {"1 / 3 =", "0,333333333333333"},
        {"1 , 5 X 4 =", "6"},
        {"9 - 1 2 =", "-3"},
        {"2 + 3 = + 4 =", "9"},
        {"2 + 3 C", "0,"},
        {"2 + 3 C 4 + 1 =", "5"},
        {"1 0 0 0 0 0 0 X 1 0 0 0 0 0 0 0 0 0 =", "1E+15"},
        {", 5", "0,5"},
    };
    for (const KeyCase& c : cases) {
        // Scoped to one case, so an expected message cannot satisfy a later one.
        platform::test::ScriptedMessages messages;
        if (c.divisionByZero)
            messages.expectExactly(QStringLiteral("Division durch Null ist nicht möglich"), QStringLiteral("Bramil-Taschenrechner"));
        int divisions = 0;
        EXPECT_EQ(run(c.keys, &divisions), QString::fromUtf8(c.display)) << c.keys;
        EXPECT_EQ(divisions, c.divisionByZero ? 1 : 0) << c.keys;
    }
}

TEST(Calculator, PointLocaleAndState)
{
    // Must precede the calculators below, whose expected texts use the point.
    platform::Context::instance().setDecimalSeparator(QLatin1Char('.'));
    int divisions = 0;
    EXPECT_EQ(run("7 . 2 5 + 1 =", &divisions), QStringLiteral("8.25"));
    EXPECT_EQ(run("", &divisions), QStringLiteral("0."));

    common::Calculator calc;
    calc.press(QStringLiteral("5"));
    calc.press(QStringLiteral("+"));
    EXPECT_EQ(calc.pendingOperator(), QLatin1Char('+'));
    EXPECT_EQ(calc.operandCount(), 1);
    calc.press(QStringLiteral("CE"));
    EXPECT_EQ(calc.lastKeyKind(), QStringLiteral("CE"));
    // CE after an operator leaves that operator pending.
    EXPECT_EQ(calc.pendingOperator(), QLatin1Char('+'));
}
