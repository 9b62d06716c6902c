#include "platform/core/file_read.h"

#include "platform/testing/file_access.h"
#include "platform/testing/test_environment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using platform::FileRead;
using platform::readRegularFile;

namespace {

QString folder() { return platform::test::testProgramFolder(); }

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

TEST(RegularFileRead, ReadsAFileWholeUpToTheLimit)
{
    const QString path = folder() + QStringLiteral("a.dat");
    const QByteArray bytes = QByteArray(70000, 'x') + "\r\nEnde";
    ASSERT_TRUE(writeAll(path, bytes));
    QByteArray out;
    EXPECT_EQ(readRegularFile(path, out), FileRead::Ok);
    EXPECT_EQ(out, bytes);
    // Exactly at the limit is still read; one byte over is not, and the
    // target keeps what it had.
    out = "alt";
    EXPECT_EQ(readRegularFile(path, out, bytes.size()), FileRead::Ok);
    EXPECT_EQ(out, bytes);
    out = "alt";
    EXPECT_EQ(readRegularFile(path, out, bytes.size() - 1), FileRead::TooLarge);
    EXPECT_EQ(out, "alt");
    EXPECT_TRUE(platform::fileReadProblem(FileRead::TooLarge).contains(QStringLiteral("16 MB")));
}

TEST(RegularFileRead, RefusesWhatIsNoRegularFileWithoutWaiting)
{
    const QString pipe = folder() + QStringLiteral("Posdat.dat");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Ordner.ck3")));
    struct Case {
        QString path;
        FileRead expected;
    } cases[] = {
        // A named pipe without a writer would block a plain open for good.
        {pipe, FileRead::NotAFile},
        {folder() + QStringLiteral("Ordner.ck3"), FileRead::NotAFile},
        {folder() + QStringLiteral("fehlt.ck3"), FileRead::Missing},
        {folder() + QStringLiteral("fehlt/a.ck3"), FileRead::Missing},
        {QString(), FileRead::Missing},
        {QStringLiteral("/dev/zero"), FileRead::NotAFile},
    };
    for (const Case& c : cases) {
        QByteArray out("alt");
        EXPECT_EQ(readRegularFile(c.path, out), c.expected) << c.path.toStdString();
        EXPECT_EQ(out, "alt");
        EXPECT_FALSE(platform::fileReadProblem(c.path).isEmpty()) << c.path.toStdString();
    }
}

TEST(RegularFileRead, UnreadableFileIsReported)
{
    const QString path = folder() + QStringLiteral("gesperrt.dat");
    ASSERT_TRUE(writeAll(path, "x"));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    const platform::test::WithoutRootsFileAccess asAUser;
    ASSERT_TRUE(::geteuid() != 0 || asAUser.lowered()) << "root's file access could not be given up";
    QByteArray out("alt");
    EXPECT_EQ(readRegularFile(path, out), FileRead::Unreadable);
    EXPECT_EQ(out, "alt");
}
