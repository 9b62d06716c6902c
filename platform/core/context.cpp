#include "platform/core/context.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace platform {

QString withTrailingSlash(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

namespace {
QString defaultProgramFolder()
{
    if (QCoreApplication::instance())
        return withTrailingSlash(QCoreApplication::applicationDirPath());
    return withTrailingSlash(QDir::currentPath());
}

QString defaultSuiteConfigFolder()
{
    return withTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) + QStringLiteral("bramil/");
}
} // namespace

Context& Context::instance()
{
    static Context context;
    return context;
}

Context::Context()
{
    reset();
}

void Context::reset()
{
    programFolder_ = defaultProgramFolder();
    suiteConfigFolder_ = defaultSuiteConfigFolder();
    decimal_ = QLatin1Char(',');
    presenter_ = nullptr;
    diskFault_ = DiskFault();
}

void Context::setProgramFolder(const QString& folder)
{
    programFolder_ = withTrailingSlash(folder);
}

void Context::setSuiteConfigFolder(const QString& folder)
{
    suiteConfigFolder_ = withTrailingSlash(folder);
}

void Context::setDecimalSeparator(QChar c)
{
    decimal_ = (c == QLatin1Char('.')) ? QLatin1Char('.') : QLatin1Char(',');
}

} // namespace platform
