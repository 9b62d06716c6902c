#include "common/core/system_info.h"

#include "platform/core/context.h"

#include <gtest/gtest.h>

using common::SystemFacts;

namespace {
SystemFacts sample()
{
    SystemFacts f;
    f.totalPhysical = 34359738368ull; // 32 GiB, beyond 32 bits
    f.availablePhysical = 1234567;
    f.totalPageFile = 0;
    f.availablePageFile = 999;
    f.windowsFolder = QStringLiteral("/usr");
    f.systemFolder = QStringLiteral("/usr/lib");
    f.processorCount = 8;
    f.processorType = 586;
    f.screenWidthPixels = 1920;
    f.screenHeightPixels = 1080;
    f.paletteSize = 0;
    f.dateText = QStringLiteral("19.12.2026");
    f.timeText = QStringLiteral("04:00:00");
    return f;
}
} // namespace

TEST(SystemInfo, ConfigurationItemsInOrderWithTabs)
{
    const QStringList expected = {
        QStringLiteral("phys. Speicher \t\t34.359.738.368 Byte"),
        QStringLiteral("phys. Speicher frei\t\t1.234.567 Byte"),
        QStringLiteral("Auslagerungsspeicher\t Byte"),
        QStringLiteral("Auslagerungsspeicher frei\t999 Byte"),
        QStringLiteral("Windowsverzeichnis\t/usr"),
        QStringLiteral("Systemverzeichnis\t\t/usr/lib"),
        QStringLiteral("Prozessoren\t\t8"),
        QStringLiteral("Prozessortyp\t\tPentium (586)"),
        QStringLiteral("Bildschirmauflösung\t\t1920x1080"),
        QStringLiteral("Farben\t\t\t0"),
        QStringLiteral("Datum\t\t\t19.12.2026"),
        QStringLiteral("Uhrzeit\t\t\t04:00:00"),
    };
    EXPECT_EQ(common::systemConfigurationItems(sample()), expected);

    platform::Context::instance().setDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(common::groupedMemory(1234567), QStringLiteral("1,234,567"));
    EXPECT_EQ(common::groupedMemory(18446744073709551615ull), QStringLiteral("18,446,744,073,709,551,615"));
}

TEST(SystemInfo, ProcessorLinesAreBitTests)
{
    struct Case {
        std::uint32_t type;
        QStringList names;
    };
    const Case cases[] = {
        {586, {QStringLiteral("Pentium (586)")}},
        {486, {QStringLiteral("486")}},
        {386, {QStringLiteral("386")}},
        {8664, {}},
        {0, {}},
        {4000, {QStringLiteral("MIPS R4000")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(common::processorNames(c.type), c.names) << c.type;
    EXPECT_EQ(common::processorTypeCode(QStringLiteral("x86_64")), 8664u);
}

TEST(SystemInfo, ControlVariantItems)
{
    SystemFacts f = sample();
    f.colors = 16777216;
    f.userName = QStringLiteral("meier");
    f.computerName = QStringLiteral("buero1");
    struct Case {
        common::Cell os;
        const char* line;
    };
    const Case cases[] = {
        {common::Cell(3), "Betriebssystem: WinNT"},
        {common::Cell(1), "Betriebssystem: Win32s"},
        {common::Cell(0), "Betriebssystem: "},
        {common::Cell(4), "Betriebssystem: "},
        {common::Cell("Linux 6.1"), "Betriebssystem: "},
    };
    for (const Case& c : cases) {
        f.operatingSystem = c.os;
        const QStringList items = common::systemInformationControlItems(f);
        ASSERT_EQ(items.size(), 10);
        EXPECT_EQ(items[9], QString::fromLatin1(c.line));
    }
    const QStringList items = common::systemInformationControlItems(f);
    EXPECT_EQ(items[0], QStringLiteral("Systemverzeichnis: /usr/lib"));
    EXPECT_EQ(items[1], QStringLiteral("Windowsverzeichnis: /usr"));
    EXPECT_EQ(items[2], QStringLiteral("Auslagerungsspeicher: 0"));
    EXPECT_EQ(items[3], QStringLiteral("Auslagerungsspeicher (frei): 999"));
    EXPECT_EQ(items[4], QStringLiteral("PhysischerSpeicher: 34359738368"));
    EXPECT_EQ(items[5], QStringLiteral("PhysischerSpeicher (Frei): 1234567"));
    EXPECT_EQ(items[6], QStringLiteral("Farben: 16777216"));
    EXPECT_EQ(items[7], QStringLiteral("Username: meier"));
    EXPECT_EQ(items[8], QStringLiteral("Computername: buero1"));
}

TEST(SystemInfo, LinuxFactsAreRead)
{
    const SystemFacts f = common::readLinuxSystemFacts();
    EXPECT_GT(f.totalPhysical, 0u);
    EXPECT_LE(f.availablePhysical, f.totalPhysical);
    EXPECT_GE(f.processorCount, 1);
}

// Date and time follow the user's own formats, as the system shows them.
TEST(SystemInfo, DateAndTimeInTheUsersFormats)
{
    struct Case {
        QLocale locale;
        const char* date;
        const char* time;
    };
    const Case cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "05.03.26", "04:07:09"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "3/5/26", "4:07:09 AM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        EXPECT_EQ(common::userShortDateText(QDate(2026, 3, 5), c.locale), QString::fromUtf8(c.date));
        EXPECT_EQ(common::userTimeText(QTime(4, 7, 9), c.locale), QString::fromUtf8(c.time));
    }
}
