/*
 * Checks how the decimal separator travels between the setting file and the shared
 * platform::Context: saveLocaleSetting must change both together or neither, and loadLocaleSetting
 * must set the separator from the file or fall back to the comma. The tests put raw bytes in place
 * with writeSetting, read them back with settingBytes, and compare them with the separator the
 * context then holds. Since context and file are shared state, the load tests first set a
 * separator other than the one they expect.
 */
#include "common/core/locale_setting.h"

#include "common/testing/not_a_file.h"
#include "platform/core/context.h"
#include "platform/core/number_format.h"
#include "platform/testing/scripted_messages.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace common;

namespace {

QString settingPath()
{
    return localeSettingPath();
}

// The asserts need a void return type, and a failing one leaves only this helper: the calling test
// runs on with whatever file is there.
void writeSetting(const QByteArray& bytes)
{
    // Opening a file for writing does not create its folder, so the folder has to exist first;
    // mkpath also succeeds when it already does.
    ASSERT_TRUE(QDir().mkpath(platform::Context::instance().suiteConfigFolder()));
    QFile f(settingPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A file that cannot be opened gives the same empty array as an empty file, so comparing with
// empty bytes does not tell the two apart.
QByteArray settingBytes()
{
    QFile f(settingPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// suitestart's switch writes one line and the separator is taken at once.
TEST(LocaleSetting, SavingWritesTheLineAndTakesTheSeparator)
{
    platform::Context& c = platform::Context::instance();
    ASSERT_TRUE(saveLocaleSetting(QLatin1Char('.')));
    EXPECT_EQ(c.decimalSeparator(), QLatin1Char('.'));
    EXPECT_EQ(settingBytes(), QByteArray(".\r\n"));
    ASSERT_TRUE(saveLocaleSetting(QLatin1Char(',')));
    EXPECT_EQ(c.decimalSeparator(), QLatin1Char(','));
    // The second save has to replace the first line: appending would leave ".\r\n,\r\n" here.
    EXPECT_EQ(settingBytes(), QByteArray(",\r\n"));
}

TEST(LocaleSetting, AFailedSaveKeepsFileAndSeparator)
{
    platform::Context& c = platform::Context::instance();
    ASSERT_TRUE(saveLocaleSetting(QLatin1Char(',')));
    // Set only after the comma is saved, so file and context hold a known state that the failing
    // save of the point must leave alone.
    c.setDiskFault({-1, true});
    QString error;
    EXPECT_FALSE(saveLocaleSetting(QLatin1Char('.'), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("kein Platz mehr frei")));
    EXPECT_EQ(c.decimalSeparator(), QLatin1Char(','));
    EXPECT_EQ(settingBytes(), QByteArray(",\r\n"));
}

// What suitestart's switch writes is what every program takes at its start.
TEST(LocaleSetting, TheSavedSeparatorIsTakenAtTheStart)
{
    platform::Context& c = platform::Context::instance();
    for (const QChar d : {QLatin1Char('.'), QLatin1Char(',')}) {
        ASSERT_TRUE(saveLocaleSetting(d));
        // The save has already set d in the context; without switching to the other separator, the
        // check below would pass even if loading did nothing.
        c.setDecimalSeparator(d == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.'));
        platform::test::ScriptedMessages none;
        loadLocaleSetting();
        EXPECT_EQ(c.decimalSeparator(), d);
    }
    // The loop ends with the comma saved and loaded, so the pattern's point becomes a decimal
    // comma and its grouping comma a point: 1234.5 gives 1.234,50.
    EXPECT_EQ(platform::formatNumber(1234.5, "#,##0.00"), QStringLiteral("1.234,50"));
}

// A missing file is the German comma without a word; the forms the suite
// writes or wrote are taken; anything else is named once with its line and
// reason, the comma holds and the file stays as it is.
TEST(LocaleSetting, ADamagedFileIsNamedOnceAndTheCommaHolds)
{
    platform::Context& c = platform::Context::instance();
    c.setDecimalSeparator(QLatin1Char('.'));
    {
        platform::test::ScriptedMessages none;
        loadLocaleSetting();
        EXPECT_EQ(c.decimalSeparator(), QLatin1Char(','));
    }
    const struct {
        QByteArray bytes;
        // The separator expected after loading, which for each refused row is the comma, even
        // where the bytes start with a point.
        char decimal;
        QString problem; // empty: taken without a word
    } cases[] = {
        {".\r\n", '.', QString()},
        {",\r\n", ',', QString()},
        {".\n", '.', QString()},
        {"\".\"\r\n", '.', QString()},
        {",\r\n\r\n", ',', QString()},
        {".\r\n\r\n", '.', QString()},
        // Any byte of the line damaged, the line end or what follows it.
        {"1.5\r\n", ',', QStringLiteral("Zeile 1: „1.5“ – die Zeile darf nur ein Komma oder einen Punkt enthalten.")},
        {";\r\n", ',', QStringLiteral("Zeile 1: „;“ – die Zeile darf nur ein Komma oder einen Punkt enthalten.")},
        {". \r\n", ',', QStringLiteral("Zeile 1: „. “ – die Zeile darf nur ein Komma oder einen Punkt enthalten.")},
        {"\r\n", ',', QStringLiteral("Zeile 1: „“ – die Zeile darf nur ein Komma oder einen Punkt enthalten.")},
        {".", ',', QStringLiteral("Die Datei ist abgeschnitten: sie endet mitten in Zeile 1.")},
        {"", ',', QStringLiteral("Die Datei ist leer.")},
        {".\r", '.', QString()},
        {".\r\n.\r\n", ',', QStringLiteral("Zeile 2: „.“ – Nach dem letzten Datensatz folgen weitere Zeilen.")},
        {".\r\n\n", '.', QString()},
        {",\r\r\n", ',', QString()},
        {".\r.\r", ',', QStringLiteral("Zeile 2: „.“ – Nach dem letzten Datensatz folgen weitere Zeilen.")},
    };
    for (const auto& c0 : cases) {
        writeSetting(c0.bytes);
        // Starts from the opposite of the expected result, so a refused file must actively set the
        // comma: for ";" the context holds the point before loading.
        c.setDecimalSeparator(c0.decimal == '.' ? QLatin1Char(',') : QLatin1Char('.'));
        {
            platform::test::ScriptedMessages messages;
            if (!c0.problem.isEmpty())
                messages.expectExactly(QStringLiteral("Die Datei ") + QDir::toNativeSeparators(settingPath())
                                           + QStringLiteral(" wurde nicht gelesen; es gilt das Komma als "
                                                            "Dezimaltrennzeichen. Die Datei bleibt unverändert.\n")
                                           + c0.problem,
                                       QStringLiteral(" Hinweis"));
            loadLocaleSetting();
            EXPECT_EQ(messages.shown().size(), c0.problem.isEmpty() ? 0 : 1) << c0.bytes.toStdString();
        }
        EXPECT_EQ(c.decimalSeparator(), QLatin1Char(c0.decimal)) << c0.bytes.toStdString();
        // Holds for accepted rows too: loading a quoted point or extra blank lines does not
        // rewrite the file into the form that saving gives.
        EXPECT_EQ(settingBytes(), c0.bytes);
    }
    // The last row's regular file still occupies the path, which the cases below need for what
    // they place there.
    QFile::remove(settingPath());
    for (const common::testing::NotAFile& n : common::testing::notAFileCases()) {
        ASSERT_TRUE(n.place(settingPath())) << n.what;
        c.setDecimalSeparator(QLatin1Char('.'));
        {
            platform::test::ScriptedMessages messages;
            messages.expect(QStringLiteral(" wurde nicht gelesen; es gilt das Komma als Dezimaltrennzeichen."));
            loadLocaleSetting();
        }
        EXPECT_EQ(c.decimalSeparator(), QLatin1Char(',')) << n.what;
        // rmdir takes only an empty folder and remove only what is not a folder, so both are tried
        // and their results ignored; the path must be free again for the next case.
        QDir().rmdir(settingPath());
        QFile::remove(settingPath());
    }
}

} // namespace
