/*
 * Checks that looking up and starting an installed program pays no heed to the current folder. A
 * script of the wanted name lies in a temporary folder that is made current, where the lookup has
 * to return nothing and the start has to fail with a message. The same script written to the test
 * program folder is then found.
 */
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "platform/ui/program_lookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The owner's execute bit makes the script a runnable program. Without it the lookup could pass it
// over for that reason alone, and the empty result would prove nothing about the current folder.
bool writeScript(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(ProjectManagerStart, NeverFromTheCurrentFolder)
{
    QTemporaryDir cwd;
    ASSERT_TRUE(cwd.isValid());
    ASSERT_TRUE(writeScript(QDir(cwd.path()).filePath(QStringLiteral("dossiva"))));
    // The current folder belongs to the whole process, so it is noted here and put back in the
    // last step, before cwd is removed.
    const QString before = QDir::currentPath();
    QDir::setCurrent(cwd.path());
    EXPECT_TRUE(platform::findInstalledProgram(QStringLiteral("Dossiva.exe")).isEmpty());
    {
        platform::test::ScriptedMessages messages;
        messages.expectExactly(QStringLiteral("Programm nicht gefunden !"), QStringLiteral("Achtung"));
        EXPECT_FALSE(platform::startInstalledProgramOrSay(QStringLiteral("Dossiva.exe"), QStringLiteral("Achtung")));
        EXPECT_EQ(messages.shown().front().icon(), platform::vbCritical);
    }
    // A path, relative or absolute, is no bare program name.
    EXPECT_TRUE(platform::findInstalledProgram(QStringLiteral("./dossiva")).isEmpty());

    // The name is appended without a separator, so the folder has to end in one. "Dossiva.exe" is
    // expected to match the file "dossiva", without its suffix and in lower case.
    const QString installed = platform::test::testProgramFolder() + QStringLiteral("dossiva");
    ASSERT_TRUE(writeScript(installed));
    EXPECT_EQ(platform::findInstalledProgram(QStringLiteral("Dossiva.exe")), installed);
    QDir::setCurrent(before);
}

} // namespace
