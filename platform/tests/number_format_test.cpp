#include "platform/core/number_format.h"

#include "platform/core/context.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char* comma; // German separators
    const char* point; // decimal point, grouping comma
};

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, BothSeparators)
{
    const FormatCase& c = GetParam();
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(platform::formatNumber(c.value, c.pattern).toStdString(), c.comma) << c.pattern << " " << c.value;
    platform::Context::instance().setDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(platform::formatNumber(c.value, c.pattern).toStdString(), c.point) << c.pattern << " " << c.value;
}

INSTANTIATE_TEST_SUITE_P(Patterns, FormatTable, ::testing::Values(
    FormatCase{2.675, "0.00", "2,68", "2.68"},           // the decimal value rounds, not its binary neighbour
    FormatCase{-2.675, "0.00", "-2,68", "-2.68"},        // half away from zero
    FormatCase{0.5, "0", "1", "1"},
    FormatCase{1.5, "0", "2", "2"},
    FormatCase{2.5, "0", "3", "3"},
    FormatCase{-0.004, "0.00", "0,00", "0.00"},          // no minus on a value that rounds to zero
    FormatCase{0.0, "0.0", "0,0", "0.0"},
    FormatCase{12.0, "0.000", "12,000", "12.000"},
    FormatCase{1234.5, "###0.000", "1234,500", "1234.500"},
    FormatCase{0.25, "###0.000", "0,250", "0.250"},
    FormatCase{1234567.8915, "####,##0.000", "1.234.567,892", "1,234,567.892"},
    FormatCase{0.0, "###,###,###,###,###,###", "", ""}, // no digit at all for 0
    FormatCase{16777216.0, "###,###,###,###,###,###", "16.777.216", "16,777,216"},
    FormatCase{0.0, "##", "", ""},
    FormatCase{7.0, "##", "7", "7"},
    FormatCase{9.9999999995, "0.000000000", "10,000000000", "10.000000000"},
    FormatCase{0.123456785, "0.00000000", "0,12345679", "0.12345679"},
    FormatCase{-1999.9996, "0.000", "-2000,000", "-2000.000"}));

TEST(NumberText, LeadingBlankWhereAPlusWouldStand)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(platform::numberText(5.0), QStringLiteral(" 5"));
    EXPECT_EQ(platform::numberText(-2.5), QStringLiteral("-2,5"));
    EXPECT_EQ(platform::numberText(0.0), QStringLiteral(" 0"));
    EXPECT_EQ(platform::numberText(1e-5), QStringLiteral(" 1E-05"));
    EXPECT_EQ(platform::numberText(1.0 / 3.0), QStringLiteral(" 0,333333333333333"));
    EXPECT_EQ(platform::numberText(1e15), QStringLiteral(" 1E+15"));
    EXPECT_EQ(platform::numberText(0.1f), QStringLiteral(" 0,1"));
    EXPECT_EQ(platform::strNumber(2.5), QStringLiteral(" 2.5"));
    EXPECT_EQ(platform::plainNumber(2.5), QStringLiteral("2,5"));
    EXPECT_EQ(platform::plainInteger(-17), QStringLiteral("-17"));
}

// A value typed, stored as a single and shown again reads as typed.
TEST(SingleDecimal, ShowsASingleAsItWasEntered)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    // The noise the widening alone shows.
    EXPECT_EQ(platform::plainNumber(double(1.3f)), QStringLiteral("1,29999995231628"));
    struct Case {
        const char* entered;
        const char* shown;
    };
    const Case cases[] = {
        {"1.3", "1,3"},
        {"78.1", "78,1"},
        {"0.1", "0,1"},
        {"-0.8", "-0,8"},
        {"0.89", "0,89"},
        {"12345.67", "12345,67"},
        {"2.5", "2,5"},       // exact in binary
        {"0", "0"},
        {"1e-7", "1E-07"},
        {"16777217", "16777216"}, // beyond a single's 24 bits: the value it holds
    };
    for (const Case& c : cases) {
        const float stored = QByteArray(c.entered).toFloat();
        const double shown = platform::singleDecimal(stored);
        EXPECT_EQ(platform::plainNumber(shown), QString::fromLatin1(c.shown)) << c.entered;
        EXPECT_EQ(float(shown), stored) << c.entered; // reads back to the same single
    }
    EXPECT_TRUE(std::isinf(platform::singleDecimal(std::numeric_limits<float>::infinity())));
}

TEST(Val, NumberAtTheStartWithAPoint)
{
    EXPECT_EQ(platform::val(u"12.5 kN"), 12.5);
    EXPECT_EQ(platform::val(u" 1 2 3"), 123.0);
    EXPECT_EQ(platform::val(u"-.5"), -0.5);
    EXPECT_EQ(platform::val(u"2,5"), 2.0); // a comma ends the number
    EXPECT_EQ(platform::val(u"1.5E2x"), 150.0);
    EXPECT_EQ(platform::val(u"abc"), 0.0);
    EXPECT_EQ(platform::val(u""), 0.0);
}

TEST(ParseLocaleNumber, FollowsTheSuiteSeparator)
{
    const struct {
        char separator;
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {',', "2,5", 2.5},
        {',', " -1.234,5 ", -1234.5},
        {',', "1E3", 1000.0},
        {',', "1.500", 1500.0},
        {',', "1.5", {}}, // not a valid grouping: refused, not 15
        {',', "2,5x", {}},
        {',', "", {}},
        // No locale groups a number whose first group starts with 0.
        {',', "0.750", {}},
        {',', "-0.500", {}},
        {',', "00.750", {}},
        {',', "01.500", {}},
        {',', "0,750", 0.75},
        {'.', "2.5", 2.5},
        {'.', "12,345.5", 12345.5},
        {'.', "2,5", {}},
        {'.', "0,750", {}},
        {'.', "-0,500", {}},
        {'.', "1,500", 1500.0},
        {'.', "0.750", 0.75},
    };
    for (const auto& c : cases) {
        platform::Context::instance().setDecimalSeparator(QLatin1Char(c.separator));
        EXPECT_EQ(platform::parseLocaleNumber(QString::fromLatin1(c.text)), c.value)
            << c.separator << " \"" << c.text << '"';
    }
    platform::Context::instance().setDecimalSeparator(QLatin1Char('.'));
}

// Typed entries: point and comma are both the decimal separator, never a
// grouping mark; the setting does not matter.
TEST(ParseTypedNumber, BothSeparatorsAreDecimal)
{
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {{"4.5", 4.5},     {"4,5", 4.5},       {"1.25", 1.25},   {"1,500", 1.5},   {" -2,25 ", -2.25},
                 {"1.2345", 1.2345}, {"0.125", 0.125}, {"1234.567", 1234.567}, {"1.500e3", 1500.0}, {".500", 0.5},
                 {"+3", 3.0},      {"1e5", 1e5},       {"2,5E-2", 0.025}, {",5", 0.5},     {"7.", 7.0},
                 {"1.500,5", {}},  {"1,2,3", {}},      {"abc", {}},      {"", {}},         {"-", {}},
                 {"e5", {}},       {"1e", {}},         {"15x", {}},      {"1 5", {}},      {"1e999", {}}};
    for (const char sep : {',', '.'}) {
        platform::Context::instance().setDecimalSeparator(QLatin1Char(sep));
        for (const auto& c : cases)
            EXPECT_EQ(platform::parseTypedNumber(QString::fromLatin1(c.text)), c.value) << c.text << " " << sep;
    }
    platform::Context::instance().reset();
}

// Under the comma setting a point before exactly three digits may be a
// thousands mark (1.500 kN meant as 1500 kN): refused, and the reason names
// both readings. Under the point setting it is a decimal.
TEST(ParseTypedNumber, PointBeforeThreeDigitsIsAmbiguousUnderTheComma)
{
    const struct {
        const char* text;
        const char* refusal;
        double pointValue; // what the point setting reads
    } cases[] = {{"1.500", "Mehrdeutige Eingabe 1.500: bitte 1,5 oder 1500 eingeben.", 1.5},
                 {"12.345", "Mehrdeutige Eingabe 12.345: bitte 12,345 oder 12345 eingeben.", 12.345},
                 {" -2.000 ", "Mehrdeutige Eingabe -2.000: bitte -2 oder -2000 eingeben.", -2.0},
                 {"+999.001", "Mehrdeutige Eingabe +999.001: bitte 999,001 oder 999001 eingeben.", 999.001}};
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        EXPECT_FALSE(platform::parseTypedNumber(text)) << c.text;
        EXPECT_EQ(platform::typedNumberRefusal(text), QString::fromLatin1(c.refusal)) << c.text;
        platform::Context::instance().setDecimalSeparator(QLatin1Char('.'));
        EXPECT_EQ(platform::parseTypedNumber(text), c.pointValue) << c.text;
        EXPECT_TRUE(platform::typedNumberRefusal(text).isEmpty()) << c.text;
    }
    platform::Context::instance().reset();
}

TEST(ParseTypedNumber, RefusalSaysWhy)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(platform::typedNumberRefusal(u"x7y"), QStringLiteral("\"x7y\" ist keine Zahl."));
    EXPECT_EQ(platform::typedNumberRefusal(u" 1o "), QStringLiteral("\"1o\" ist keine Zahl."));
    EXPECT_EQ(platform::typedNumberRefusal(u"  "), QStringLiteral("Es ist kein Wert eingegeben."));
    EXPECT_TRUE(platform::typedNumberRefusal(u"4,5").isEmpty());
    platform::Context::instance().reset();
}

TEST(WholeNumbers, HalvesToEvenAndSixteenBits)
{
    EXPECT_EQ(platform::roundHalfEven(2.5), 2.0);
    EXPECT_EQ(platform::roundHalfEven(3.5), 4.0);
    EXPECT_EQ(platform::roundHalfEven(-0.5), 0.0);
    EXPECT_EQ(platform::toInt16(32767.4), short(32767));
    EXPECT_FALSE(platform::toInt16(32767.5));
    EXPECT_FALSE(platform::toInt16(std::nan("")));
}

} // namespace
