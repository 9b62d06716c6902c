/*
 * Checks that a save which fails partway reports failure with a message and leaves the bytes
 * already on disk untouched. Both tests first save a default position, remember its bytes, then
 * try to save a larger one over it. One test sets a disk fault on the shared context, the other
 * uses a tmpfs that is really full.
 */
#include "programs/crackwidth/model/position_file.h"

#include "platform/core/context.h"
#include "platform/testing/child_process.h"
#include "platform/testing/test_environment.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace crackwidth;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // The marker keeps a file that has vanished from comparing equal to an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

PositionData changed()
{
    PositionData p;
    p.inputs.SectionHeight = 80;
    // 4000 characters push the file well past the 50 bytes of the first fault.
    p.PositionText = QString(4000, QLatin1Char('w'));
    return p;
}

} // namespace

TEST(DataFileSave, AFailingDiskKeepsThePreviousFile)
{
    const QString path = platform::test::testProgramFolder() + QStringLiteral("wand.ck3");
    ASSERT_TRUE(savePositionFile(path, PositionData{}));
    const QByteArray old = readAll(path);
    for (const platform::DiskFault fault : {platform::DiskFault{50, false}, platform::DiskFault{-1, true}}) {
        platform::Context::instance().setDiskFault(fault);
        QString error;
        EXPECT_FALSE(savePositionFile(path, changed(), &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(readAll(path), old) << fault.bytesTaken;
    }
}

TEST(DataFileSave, AFullTmpfsKeepsThePreviousFile)
{
    const QString disk = platform::test::testProgramFolder() + QStringLiteral("disk");
    QByteArray old;
    const int code = platform::test::runOnFullTmpfs(disk,
        [&] {
            if (!savePositionFile(disk + QStringLiteral("/wand.ck3"), PositionData{}))
                return false;
            old = readAll(disk + QStringLiteral("/wand.ck3"));
            return true;
        },
        [&](const QStringList&) {
            // The exit code names the failed check: 10 the save succeeded, 11 the old bytes
            // changed, 12 the message is wrong.
            QString error;
            if (savePositionFile(disk + QStringLiteral("/wand.ck3"), changed(), &error))
                return 10;
            if (readAll(disk + QStringLiteral("/wand.ck3")) != old)
                return 11;
            return error.contains(QStringLiteral("kein Platz mehr frei")) ? 0 : 12;
        });
    if (code == platform::test::kChildCannotRun)
        GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    EXPECT_EQ(code, 0);
}
