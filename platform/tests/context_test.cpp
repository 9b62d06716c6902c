#include "platform/core/context.h"

#include <gtest/gtest.h>

using platform::Context;

// The file behind the separator is common's locale setting.
TEST(Context, TheSeparatorGroupsWithTheOther)
{
    Context& c = Context::instance();
    EXPECT_EQ(c.decimalSeparator(), QLatin1Char(',')); // a fresh start: the German comma
    EXPECT_EQ(c.thousandsSeparator(), QLatin1Char('.'));
    c.setDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(c.decimalSeparator(), QLatin1Char('.'));
    EXPECT_EQ(c.thousandsSeparator(), QLatin1Char(','));
}

TEST(Context, ProgramFilesLiveInTheProgramFolder)
{
    Context& c = Context::instance();
    c.setProgramFolder(QStringLiteral("/tmp/x"));
    EXPECT_EQ(c.programFile(QStringLiteral("Bset.dat")), QStringLiteral("/tmp/x/Bset.dat"));
}
