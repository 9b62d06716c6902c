#include "common/core/profile_table.h"
#include "common/core/snow_wind_defaults.h"
#include "common/core/user_materials.h"

#include "common/testing/not_a_file.h"
#include "platform/core/context.h"
#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace common;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// How each settings reader of this library answers for a path: the reason
// it gives (empty when it says nothing).
struct Reader {
    const char* file;
    std::function<QString(const QString& path)> problemFor;
    // A folder or a pipe holds no table: read as a missing file; and a
    // table is read however large its file, so the zero bytes of one too
    // large are a count that is no number.
    bool isAProfileTable = false;
};

std::vector<Reader> readers()
{
    return {
        {"Holzwerte.dat",
         [](const QString& p) {
             UserMaterialTable t;
             QString problem;
             EXPECT_FALSE(readUserMaterialFile(p, t, &problem));
             EXPECT_EQ(t.count(), 1);
             return problem;
         }},
        {"Standard.dat",
         [](const QString& p) {
             QString problem;
             const SnowWindDefaults d = readSnowWindDefaultsFile(p, &problem);
             EXPECT_EQ(snowWindDefaultsBytes(d), snowWindDefaultsBytes(SnowWindDefaults()));
             return problem;
         }},
        {"Profildatei2.dat",
         [](const QString& p) {
             ProfileTable t;
             QString problem;
             const bool read = t.readSeries(1, p, 25, &problem);
             EXPECT_EQ(read, problem.isEmpty());
             EXPECT_EQ(t.count(1), 1);
             return problem;
         },
         true},
    };
}

// A missing file is the normal first start; a folder, a named pipe or a
// file too large in its place is named, never taken as "nothing yet" (but a
// profile table's folder or pipe, read as a missing table, and its file too
// large, read as any other).
TEST(SettingsFilesRead, SomethingElseAtThePathIsNamedAndAMissingFileIsNot)
{
    for (const Reader& r : readers()) {
        const QString path = platform::test::testProgramFolder() + QString::fromLatin1(r.file);
        EXPECT_TRUE(r.problemFor(path).isEmpty()) << r.file;
        for (const common::testing::NotAFile& n : common::testing::notAFileCases()) {
            ASSERT_TRUE(n.place(path)) << n.what;
            const bool tooLarge = std::string(n.what) == "a file too large";
            const QString problem = r.problemFor(path);
            if (r.isAProfileTable && tooLarge)
                EXPECT_TRUE(problem.startsWith(QStringLiteral("Zeile 1: „")) && problem.endsWith(QStringLiteral("“ ist keine Zahl.")))
                    << problem.toStdString();
            else
                EXPECT_EQ(problem.toStdString(), r.isAProfileTable ? std::string() : std::string(n.reason))
                    << r.file << ", " << n.what;
            common::testing::removeNotAFile(path);
        }
    }
}

// At the start a damaged file is named once with its line and reason, the
// program goes on with its own values for that file, and the file stays as
// it was until the user saves.
TEST(SettingsFilesRead, TheStartNamesADamagedFileOnceAndLeavesIt)
{
    struct Case {
        QString name;
        QByteArray bytes;
        QString note;
        std::function<void(const QString& path)> load;
    } cases[] = {
        {kUserMaterialFileName, "1\r\n\"Eiche\"\r\nzwei\r\n", QStringLiteral("Zeile 3: „zwei“ ist keine Zahl."),
         [](const QString&) {
             UserMaterialTable t;
             t.materials.resize(3);
             loadUserMaterialTable(t);
             EXPECT_EQ(t.count(), 1);
             EXPECT_TRUE(t.at(1).name().isEmpty());
         }},
        {kSnowWindDefaultsFileName, "1.1,0.39,0.65,9,3,2,180,12,-1\r\n",
         QStringLiteral("Zeile 1: der Wert „9“ liegt außerhalb des zulässigen Bereichs von 0 bis 8."),
         [](const QString& path) {
             EXPECT_EQ(snowWindDefaultsBytes(loadSnowWindDefaults(path)), snowWindDefaultsBytes(SnowWindDefaults()));
         }},
    };
    for (const Case& c : cases) {
        const QString path = platform::Context::instance().programFile(c.name);
        writeFile(path, c.bytes);
        {
            platform::test::ScriptedMessages messages;
            messages.expect(QStringLiteral("Die Datei ") + path + QStringLiteral(" wurde nicht gelesen"));
            c.load(path);
            ASSERT_EQ(messages.shown().size(), 1) << c.name.toStdString();
            EXPECT_TRUE(messages.shown()[0].text.endsWith(QStringLiteral("\n") + c.note))
                << messages.shown()[0].text.toStdString();
        }
        EXPECT_EQ(contentOf(path), c.bytes) << c.name.toStdString();
        // A missing file says nothing.
        QFile::remove(path);
        platform::test::ScriptedMessages none;
        c.load(path);
    }
}

// The start takes a user-material file it cannot read as a missing one: no
// message, but the file stays as it is; a damaged file is still named.
TEST(SettingsFilesRead, AnUnreadableUserMaterialFileIsLeftWithoutAWord)
{
    const QString path = platform::Context::instance().programFile(kUserMaterialFileName);
    for (const common::testing::NotAFile& n : common::testing::notAFileCases()) {
        ASSERT_TRUE(n.place(path)) << n.what;
        {
            platform::test::ScriptedMessages none;
            UserMaterialTable t;
            t.materials.resize(3);
            loadUserMaterialTable(t);
            EXPECT_EQ(t.count(), 1) << n.what;
            EXPECT_TRUE(t.at(1).name().isEmpty()) << n.what;
            EXPECT_TRUE(t.standsForARefusedFile) << n.what;
            EXPECT_TRUE(none.shown().empty()) << n.what;
        }
        common::testing::removeNotAFile(path);
    }
    const QByteArray damaged = "1\r\n\"Eiche\"\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\nzwei\r\n";
    writeFile(path, damaged);
    {
        platform::test::ScriptedMessages messages;
        messages.expect(QStringLiteral("Die Datei ") + path + QStringLiteral(" wurde nicht gelesen"));
        UserMaterialTable t;
        loadUserMaterialTable(t, UserMaterialReading::numbersIn({UserMaterial::RhoK}));
        ASSERT_EQ(messages.shown().size(), 1);
        EXPECT_TRUE(messages.shown()[0].text.endsWith(QStringLiteral("\nZeile 11: „zwei“ ist keine Zahl.")))
            << messages.shown()[0].text.toStdString();
        EXPECT_TRUE(t.standsForARefusedFile);
    }
    EXPECT_EQ(contentOf(path), damaged);
    QFile::remove(path);
}

// A negative height in the defaults is named at the start; the program goes
// on with 8 m for it and the file's other values.
TEST(SettingsFilesRead, TheStartNamesANegativeDefaultHeightAndReadsTheRest)
{
    const QString path = platform::Context::instance().programFile(kSnowWindDefaultsFileName);
    const QByteArray bytes = "1.1,0.39,0.65,2,3,2,180,-5,-1\r\n";
    writeFile(path, bytes);
    platform::test::ScriptedMessages messages;
    messages.expect(QStringLiteral("Die Datei ") + path
                    + QStringLiteral(" wurde nur zum Teil gelesen; für die Höhe über Grund gilt 8 m."));
    const SnowWindDefaults d = loadSnowWindDefaults(path);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_TRUE(messages.shown()[0].text.endsWith(
        QStringLiteral("\nZeile 1: der Wert „-5“ liegt unter dem zulässigen Mindestwert 0.")))
        << messages.shown()[0].text.toStdString();
    EXPECT_EQ(snowWindDefaultsBytes(d), QByteArray("1.1,0.39,0.65,2,3,2,180,8,-1\r\n"));
    EXPECT_EQ(contentOf(path), bytes);
    QFile::remove(path);
}

} // namespace
