#include "common/ui/project_manager.h"

#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/testing/wait_until.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(ProjectManager, MissingOneIsReported)
{
    platform::test::ScriptedMessages messages;
    messages.expectExactly(QStringLiteral("Programm nicht gefunden !"), QStringLiteral("Achtung"));
    EXPECT_FALSE(common::startProjectManager());
}

TEST(ProjectManager, InstalledOneIsStartedFromTheProgramFolder)
{
    const QString folder = platform::test::testProgramFolder();
    const QString marker = folder + QStringLiteral("started");
    QFile script(folder + QStringLiteral("Dossiva.exe"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

    ASSERT_TRUE(common::startProjectManager());
    // The program is started detached: what it writes is all there is to wait for.
    EXPECT_TRUE(platform::test::waitUntil([&] { return QFile::exists(marker); }, "the started program's mark"));
}
