#include "common/core/utilisation.h"

#include "platform/core/context.h"

#include <gtest/gtest.h>

#include <utility>

using common::PassingDigits;

// A failing check never shows a number that reads as the limit; otherwise a
// utilisation is shown as its program shows it, rounded or cut to its digits.
TEST(ShownUtilisation, FailingNeverReadsAsTheLimitOtherwiseRoundsOrCuts)
{
    struct Case {
        double eta;
        int decimals;
        PassingDigits passing;
        double shown;
    };
    const PassingDigits R = PassingDigits::Rounded, C = PassingDigits::Cut;
    for (const Case& k : {Case{1.004, 2, R, 1.01}, Case{1.0004, 3, R, 1.001}, Case{1.0, 2, R, 1.0},
                          Case{0.999, 2, R, 0.999}, Case{2.257, 2, R, 2.257}, Case{1.01, 2, R, 1.01},
                          Case{1.2, 3, R, 1.2},
                          // Just above 1 is never shown as 1,00, however close.
                          Case{1 + 1e-12, 2, R, 1.01}, Case{1 + 1e-12, 3, C, 1.001}, Case{1.001, 2, C, 1.01},
                          // Cut: the integer part of 100 * eta over 100; 0.29 is 28.999... in binary.
                          Case{0.6384, 2, C, 0.63}, Case{0.2662, 2, C, 0.26}, Case{0.29, 2, C, 0.29},
                          Case{0.999, 2, C, 0.99}, Case{1.0, 2, C, 1.0}, Case{0.0605, 3, C, 0.060},
                          // below the last digit a cut value stays as it is
                          Case{0.007, 2, C, 0.007}, Case{0.01, 2, C, 0.01},
                          // single-precision values handed on as doubles keep their digit
                          Case{double(1.2f), 2, R, 1.2}, Case{double(1.35f), 2, R, 1.35},
                          Case{double(0.29f), 2, C, 0.29}, Case{double(1.006f), 2, R, 1.006},
                          // a failing value past the limit's next digit is rounded or cut
                          Case{1.239, 2, C, 1.23}, Case{1.009, 2, C, 1.01}, Case{1.1800000001, 2, C, 1.18},
                          Case{1.0049, 2, C, 1.01}, Case{2.999, 2, C, 2.99}}) {
        EXPECT_NEAR(common::shownUtilisation(k.eta, k.decimals, k.passing), k.shown, 1e-12)
            << k.eta << " " << k.decimals << " " << int(k.passing);
    }
    EXPECT_DOUBLE_EQ(common::shownUtilisation(1.004), 1.01);
}

// A Single shows the digits it was given: 1.2f is 1,200, not 1,201.
TEST(ShownUtilisation, SingleKeepsItsDecimals)
{
    for (const auto& [eta, shown] : {std::pair{1.2f, 1.2}, std::pair{1.0004f, 1.001}, std::pair{1.0f, 1.0},
                                     std::pair{0.25f, 0.25}}) {
        EXPECT_NEAR(common::shownUtilisation(common::singleUtilisation(eta), 3), shown, 1e-12) << eta;
    }
    EXPECT_EQ(common::singleUtilisation(1.2f), 1.2);
}

TEST(ShownUtilisation, TextInBothSeparators)
{
    auto& context = platform::Context::instance();
    context.setDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(common::utilisationText(1.001), QStringLiteral("1,01"));
    EXPECT_EQ(common::utilisationText(1.0), QStringLiteral("1,00"));
    EXPECT_EQ(common::utilisationText(0.6384), QStringLiteral("0,64"));
    EXPECT_EQ(common::utilisationText(0.6384, 2, PassingDigits::Cut), QStringLiteral("0,63"));
    EXPECT_EQ(common::utilisationText(0.0605, 3, PassingDigits::Cut), QStringLiteral("0,060"));
    EXPECT_EQ(common::utilisationText(1.0001, 3), QStringLiteral("1,001"));
    // failing values: rounded or cut as passing ones, never shown as the limit
    EXPECT_EQ(common::utilisationText(1.231), QStringLiteral("1,23"));
    EXPECT_EQ(common::utilisationText(2.257), QStringLiteral("2,26"));
    EXPECT_EQ(common::utilisationText(1.235), QStringLiteral("1,24"));
    EXPECT_EQ(common::utilisationText(1.1800000001), QStringLiteral("1,18"));
    EXPECT_EQ(common::utilisationText(1.004), QStringLiteral("1,01"));
    EXPECT_EQ(common::utilisationText(1.239, 2, PassingDigits::Cut), QStringLiteral("1,23"));
    EXPECT_EQ(common::utilisationText(1.0004, 3, PassingDigits::Cut), QStringLiteral("1,001"));
    // Around the step above the limit: only what would read 1,00 is lifted.
    const struct {
        double eta;
        PassingDigits digits;
        const char* shown;
    } steps[] = {{1.0049, PassingDigits::Rounded, "1,01"}, {1.005, PassingDigits::Rounded, "1,01"},
                 {1.0149, PassingDigits::Rounded, "1,01"}, {1.015, PassingDigits::Rounded, "1,02"},
                 {1.0099, PassingDigits::Cut, "1,01"},     {1.0199, PassingDigits::Cut, "1,01"},
                 {1.02, PassingDigits::Cut, "1,02"}};
    for (const auto& k : steps)
        EXPECT_EQ(common::utilisationText(k.eta, 2, k.digits), QString::fromLatin1(k.shown)) << k.eta;
    EXPECT_EQ(common::utilisationText(0.007, 2, PassingDigits::Cut), QStringLiteral("0,01"));
    // A single-precision value shows as the decimal it was stored from.
    EXPECT_EQ(common::utilisationText(0.0605f, 3), QStringLiteral("0,061"));
    EXPECT_EQ(common::utilisationText(0.0605, 3), QStringLiteral("0,061"));
    EXPECT_EQ(common::utilisationText(0.29f, 2, PassingDigits::Cut), QStringLiteral("0,29"));
    EXPECT_EQ(common::utilisationText(1.0001f, 3), QStringLiteral("1,001"));
    context.setDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(common::utilisationText(1.001), QStringLiteral("1.01"));
    context.reset();
}
