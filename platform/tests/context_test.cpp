#include "platform/core/context.h"

#include <QFile>

#include <gtest/gtest.h>

using platform::Context;

// The programs read the file back at their start (common's locale setting).
TEST(Context, LocaleSettingIsSavedAndTaken)
{
    Context& c = Context::instance();
    EXPECT_EQ(c.decimalSeparator(), QLatin1Char(',')); // a fresh start: the German comma
    EXPECT_EQ(c.thousandsSeparator(), QLatin1Char('.'));
    ASSERT_TRUE(c.saveLocaleSetting(QLatin1Char('.')));
    EXPECT_EQ(c.decimalSeparator(), QLatin1Char('.'));
    EXPECT_EQ(c.thousandsSeparator(), QLatin1Char(','));
    QFile f(c.suiteConfigFolder() + QStringLiteral("Dezimal.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(".\r\n"));
}

TEST(Context, ProgramFilesLiveInTheProgramFolder)
{
    Context& c = Context::instance();
    c.setProgramFolder(QStringLiteral("/tmp/x"));
    EXPECT_EQ(c.programFile(QStringLiteral("Bset.dat")), QStringLiteral("/tmp/x/Bset.dat"));
}

TEST(Context, AFailedLocaleSaveKeepsFileAndSeparator)
{
    Context& c = Context::instance();
    ASSERT_TRUE(c.saveLocaleSetting(QLatin1Char(',')));
    c.setDiskFault({-1, true});
    QString error;
    EXPECT_FALSE(c.saveLocaleSetting(QLatin1Char('.'), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("kein Platz mehr frei")));
    EXPECT_EQ(c.decimalSeparator(), QLatin1Char(','));
    QFile f(c.suiteConfigFolder() + QStringLiteral("Dezimal.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(",\r\n"));
}
