#include "common/core/utilisation.h"

#include "platform/core/context.h"

#include <gtest/gtest.h>

#include <utility>

using common::PassingDigits;

// A utilisation is shown as its program shows it, rounded or cut to its
// digits, a failing one too: 1,004 reads 1,00. The value handed back for a
// failing check stays above 1, so that a verdict taken from it still fails.
TEST(ShownUtilisation, RoundedOrCutAlsoWhenFailingAndStillAboveOne)
{
    struct Case {
        double eta;
        int decimals;
        PassingDigits passing;
        const char* text;
    };
    const PassingDigits R = PassingDigits::Rounded, C = PassingDigits::Cut;
    auto& context = platform::Context::instance();
    context.setDecimalSeparator(QLatin1Char(','));
    for (const Case& k : {Case{1.004, 2, R, "1,00"}, Case{1.0004, 3, R, "1,000"}, Case{1.0, 2, R, "1,00"},
                          Case{0.999, 2, R, "1,00"}, Case{2.257, 2, R, "2,26"}, Case{1.01, 2, R, "1,01"},
                          Case{1.2, 3, R, "1,200"},
                          // just above 1 reads as the limit, however it is shown
                          Case{1 + 1e-12, 2, R, "1,00"}, Case{1 + 1e-12, 3, C, "1,000"}, Case{1.001, 2, C, "1,00"},
                          // Cut: the integer part of 100 * eta over 100; 0.29 is 28.999... in binary.
                          Case{0.6384, 2, C, "0,63"}, Case{0.2662, 2, C, "0,26"}, Case{0.29, 2, C, "0,29"},
                          Case{0.999, 2, C, "0,99"}, Case{1.0, 2, C, "1,00"}, Case{0.0605, 3, C, "0,060"},
                          // below the last digit a cut value stays as it is and the format rounds it
                          Case{0.007, 2, C, "0,01"}, Case{0.01, 2, C, "0,01"},
                          // single-precision values handed on as doubles keep their digit
                          Case{double(1.2f), 2, R, "1,20"}, Case{double(1.35f), 2, R, "1,35"},
                          Case{double(0.29f), 2, C, "0,29"}, Case{double(1.006f), 2, R, "1,01"},
                          // failing values around the steps above the limit
                          Case{1.239, 2, C, "1,23"}, Case{1.009, 2, C, "1,00"}, Case{1.1800000001, 2, C, "1,18"},
                          Case{1.0049, 2, C, "1,00"}, Case{2.999, 2, C, "2,99"}, Case{1.0049, 2, R, "1,00"},
                          Case{1.005, 2, R, "1,01"}, Case{1.0149, 2, R, "1,01"}, Case{1.015, 2, R, "1,02"},
                          Case{1.0099, 2, C, "1,00"}, Case{1.0199, 2, C, "1,01"}, Case{1.02, 2, C, "1,02"}}) {
        SCOPED_TRACE(testing::Message() << k.eta << " " << k.decimals << " " << int(k.passing));
        const double shown = common::shownUtilisation(k.eta, k.decimals, k.passing);
        EXPECT_EQ(common::utilisationText(k.eta, k.decimals, k.passing), QString::fromLatin1(k.text));
        EXPECT_EQ(shown > 1, k.eta > 1);
        // a cut figure, which programs store as their result, still fails when
        // kept in single precision
        if (k.passing == C) {
            EXPECT_EQ(float(shown) > 1, k.eta > 1);
        }
    }
    context.reset();
    // A cut figure is the cut value itself; a rounded one is left to the format.
    EXPECT_NEAR(common::shownUtilisation(1.239, 2, C), 1.23, 1e-12);
    EXPECT_NEAR(common::shownUtilisation(0.6384, 2, C), 0.63, 1e-12);
    EXPECT_EQ(common::shownUtilisation(0.007, 2, C), 0.007);
    EXPECT_EQ(common::shownUtilisation(1.004), 1.004);
    EXPECT_NEAR(common::shownUtilisation(1.004, 2, C), 1.0, 1e-6);
}

// A Single shows the digits it was given: 1.2f is 1,200, not 1,201.
TEST(ShownUtilisation, SingleKeepsItsDecimals)
{
    for (const auto& [eta, shown] : {std::pair{1.2f, 1.2}, std::pair{1.0004f, 1.0004}, std::pair{1.0f, 1.0},
                                     std::pair{0.25f, 0.25}}) {
        EXPECT_NEAR(common::shownUtilisation(common::singleUtilisation(eta), 3), shown, 1e-12) << eta;
    }
    EXPECT_EQ(common::singleUtilisation(1.2f), 1.2);
}

TEST(ShownUtilisation, TextInBothSeparators)
{
    auto& context = platform::Context::instance();
    context.setDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(common::utilisationText(1.001), QStringLiteral("1,00"));
    EXPECT_EQ(common::utilisationText(0.6384), QStringLiteral("0,64"));
    EXPECT_EQ(common::utilisationText(1.0001, 3), QStringLiteral("1,000"));
    EXPECT_EQ(common::utilisationText(1.0004, 3, PassingDigits::Cut), QStringLiteral("1,000"));
    // A single-precision value shows as the decimal it was stored from.
    EXPECT_EQ(common::utilisationText(0.0605f, 3), QStringLiteral("0,061"));
    EXPECT_EQ(common::utilisationText(0.0605, 3), QStringLiteral("0,061"));
    EXPECT_EQ(common::utilisationText(0.29f, 2, PassingDigits::Cut), QStringLiteral("0,29"));
    EXPECT_EQ(common::utilisationText(1.0001f, 3), QStringLiteral("1,000"));
    EXPECT_EQ(common::utilisationText(1.0016f, 3), QStringLiteral("1,002"));
    context.setDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(common::utilisationText(1.001), QStringLiteral("1.00"));
    EXPECT_EQ(common::utilisationText(1.239, 2, PassingDigits::Cut), QStringLiteral("1.23"));
    context.reset();
}
