#include "common/core/data_file_read.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

enum class Outcome { Read, Missing };

struct Target {
    QByteArray seen;
};

// A reader that reports the way the programs' readers do.
Outcome readBytes(const QByteArray& bytes, Target& t, QStringList* defaulted, QString* problem)
{
    common::clearReadReports(defaulted, problem);
    t.seen = bytes;
    defaulted->append(QStringLiteral("Gruppe"));
    return Outcome::Read;
}

} // namespace

// A file that cannot be read never reaches the reader, yet the reason of an
// earlier read is gone; one that can hands its bytes and both reports on.
TEST(ReportingDataFile, MissingClearsTheReasonAndReadPassesTheReportsOn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("pos.dat"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1\r\n2\r\n");
    }
    struct Case {
        QString path;
        Outcome outcome;
        QByteArray seen;
        QStringList defaulted;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("fehlt.dat")), Outcome::Missing, "unberührt", {QStringLiteral("alt")}},
        {dir.path(), Outcome::Missing, "unberührt", {QStringLiteral("alt")}},
        {file, Outcome::Read, "1\r\n2\r\n", {QStringLiteral("Gruppe")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        Target t{"unberührt"};
        QStringList defaulted{QStringLiteral("alt")};
        QString problem = QStringLiteral("Zeile 3: alter Grund");
        EXPECT_EQ(common::readReportingDataFile(c.path, Outcome::Missing, readBytes, t, &defaulted, &problem), c.outcome);
        EXPECT_EQ(t.seen, c.seen);
        EXPECT_EQ(defaulted, c.defaulted);
        EXPECT_TRUE(problem.isEmpty());
    }
}
