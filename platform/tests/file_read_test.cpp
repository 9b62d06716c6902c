#include "platform/core/file_read.h"

#include "platform/testing/test_environment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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

// Root reads every file whatever its permissions say: for as long as this
// lives, the calling thread does without the two capabilities that let it,
// as an ordinary user does (they stay permitted and come back at the end).
class WithoutRootsFileAccess {
public:
    WithoutRootsFileAccess()
    {
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~WithoutRootsFileAccess()
    {
        if (lowered_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    WithoutRootsFileAccess(const WithoutRootsFileAccess&) = delete;
    WithoutRootsFileAccess& operator=(const WithoutRootsFileAccess&) = delete;
    bool lowered() const { return lowered_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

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
    const WithoutRootsFileAccess asAUser;
    ASSERT_TRUE(::geteuid() != 0 || asAUser.lowered()) << "root's file access could not be given up";
    QByteArray out("alt");
    EXPECT_EQ(readRegularFile(path, out), FileRead::Unreadable);
    EXPECT_EQ(out, "alt");
}
