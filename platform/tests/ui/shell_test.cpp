#include "platform/ui/shell.h"

#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/testing/wait_until.h"

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {

QString makeExecutable(const QString& name)
{
    const QString path = platform::test::testProgramFolder() + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

TEST(StartProgram, WindowsNameIsFoundInTheProgramFolder)
{
    const QString path = makeExecutable(QStringLiteral("dossiva"));
    EXPECT_EQ(findProgram(QStringLiteral("Dossiva.exe")), path);
    EXPECT_EQ(findProgram(QStringLiteral("dossiva")), path);
    EXPECT_TRUE(findProgram(QStringLiteral("Nirgends123.exe")).isEmpty());
    EXPECT_TRUE(findProgram(QString()).isEmpty());
}

TEST(StartProgram, TheCurrentFolderIsNotSearched)
{
    QTemporaryDir elsewhere;
    QFile f(elsewhere.filePath(QStringLiteral("fremd")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    EXPECT_TRUE(findProgram(QStringLiteral("fremd.exe")).isEmpty());
    // Nor through an empty or relative entry of the search path.
    const QByteArray path = qgetenv("PATH");
    for (const char* entry : {".", "", "./"}) {
        SCOPED_TRACE(entry);
        qputenv("PATH", QByteArray(entry) + ':' + path);
        EXPECT_TRUE(findProgram(QStringLiteral("fremd.exe")).isEmpty());
    }
    qputenv("PATH", path);
    QDir::setCurrent(before);
}

TEST(StartProgram, MissingProgramIsReported)
{
    platform::test::ScriptedMessages messages;
    messages.expectExactly(QStringLiteral("Programm nicht gefunden !"), QStringLiteral("Achtung"));
    EXPECT_FALSE(startProgramOrSay(QStringLiteral("Nirgends123.exe"), QStringLiteral("Achtung")));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].icon(), int(vbCritical));
}

TEST(StartProgram, ArgumentsAreNotInterpretedByAShell)
{
    // a name with shell syntax is just a missing file, nothing runs
    const QString marker = platform::test::testProgramFolder() + QStringLiteral("marker");
    EXPECT_FALSE(startProgram(QStringLiteral("true; touch ") + marker));
    EXPECT_FALSE(QFile::exists(marker));
}

TEST(Help, ReplacementDocumentOrAMessage)
{
    QList<QUrl> opened;
    setDocumentOpener([&](const QUrl& u) {
        opened << u;
        return true;
    });
    {
        platform::test::ScriptedMessages messages;
        messages.expect(QStringLiteral("\"fr40.hlp\" ist nicht installiert"));
        EXPECT_FALSE(showHelpContents(QStringLiteral("fr40.hlp")));
    }
    // A caller that ignores a failing help call sees no message.
    {
        platform::test::ScriptedMessages messages;
        EXPECT_FALSE(showHelpContents(QStringLiteral("fr40.hlp"), false));
    }
    QFile doc(platform::test::testProgramFolder() + QStringLiteral("fr40.pdf"));
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.close();
    EXPECT_TRUE(showHelpContents(QStringLiteral("fr40.hlp")));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(doc.fileName()));

    EXPECT_FALSE(openAddress(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_TRUE(openAddress(QUrl(QStringLiteral("https://example.org/forum"))));
    EXPECT_EQ(opened.size(), 2);
    setDocumentOpener({});
}

// The desktop's opener starts, then may find no browser: its exit code says
// so, and the caller learns it once the opener has ended.
TEST(OpenAddress, AnOpenerThatFindsNoBrowserIsReported)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString seen = bin.filePath(QStringLiteral("seen"));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ":/usr/bin:/bin");
    const struct {
        const char* exitCode;
        bool reported;
    } cases[] = {{"3", true}, {"0", false}};
    for (const auto& c : cases) {
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + QFile::encodeName(seen) + "\"\nexit " + c.exitCode + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::remove(seen);
        int reported = 0;
        ASSERT_TRUE(QCoreApplication::instance()->findChildren<QProcess*>().isEmpty());
        EXPECT_TRUE(openAddress(QUrl(QStringLiteral("https://example.org/forum")), [&] { ++reported; }));
        const auto openers = QCoreApplication::instance()->findChildren<QProcess*>();
        ASSERT_EQ(openers.size(), 1) << c.exitCode;
        // The shell reports from the opener's end and then lets it go: once
        // it is gone, any report has arrived.
        const QPointer<QProcess> opener = openers.front();
        ASSERT_TRUE(platform::test::waitUntil([&] { return opener.isNull(); }, "the opener to end"))
            << c.exitCode;
        EXPECT_EQ(reported, c.reported ? 1 : 0) << c.exitCode;
        QFile out(seen);
        ASSERT_TRUE(out.open(QIODevice::ReadOnly)) << c.exitCode;
        EXPECT_EQ(out.readAll(), QByteArray("https://example.org/forum"));
    }
    qputenv("PATH", oldPath);
}
