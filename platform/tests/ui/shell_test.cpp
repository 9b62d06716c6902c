#include "platform/ui/shell.h"

#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <QFile>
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
