#include "platform/testing/test_environment.h"

#include "platform/core/context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace platform::test {

namespace {
std::unique_ptr<QTemporaryDir> g_folder;

class PerTestListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        g_folder = std::make_unique<QTemporaryDir>();
        Context& c = Context::instance();
        c.reset();
        const QString root = withTrailingSlash(g_folder->path());
        QDir().mkpath(root + QStringLiteral("program"));
        QDir().mkpath(root + QStringLiteral("config"));
        c.setProgramFolder(root + QStringLiteral("program"));
        c.setSuiteConfigFolder(root + QStringLiteral("config"));
        c.setDecimalSeparator(QLatin1Char(','));
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        Context::instance().reset();
        g_folder.reset();
    }
};
} // namespace

void installPerTestEnvironment()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new PerTestListener);
}

QString testProgramFolder()
{
    return Context::instance().programFolder();
}

bool copyIntoProgramFolder(const QString& sourcePath, const QString& name)
{
    const QString target = testProgramFolder() + (name.isEmpty() ? QFileInfo(sourcePath).fileName() : name);
    QFile::remove(target);
    return QFile::copy(sourcePath, target);
}

} // namespace platform::test
