#include "common/ui/project_manager.h"

#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"

#include <QFile>
#include <QThread>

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
    // However loaded the machine, the started program gets there; one that
    // never does is caught by the test timeout.
    while (!QFile::exists(marker))
        QThread::msleep(20);
}
