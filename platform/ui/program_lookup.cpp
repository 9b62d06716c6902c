#include "platform/ui/program_lookup.h"

#include "platform/core/context.h"
#include "platform/core/message_box.h"
#include "platform/ui/form.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {

QStringList nameVariants(const QString& fileName)
{
    QStringList names{fileName};
    if (fileName.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        names << fileName.left(fileName.size() - 4);
    const QStringList base = names;
    for (const QString& n : base)
        if (n.toLower() != n)
            names << n.toLower();
    return names;
}

bool runnable(const QString& path)
{
    const QFileInfo fi(path);
    return fi.isFile() && fi.isExecutable();
}

// The search path without its empty and relative entries, which would
// stand for the current folder.
QStringList absoluteSearchPath()
{
    QStringList out;
    const QString path = qEnvironmentVariable("PATH");
    for (const QString& entry : path.split(QDir::listSeparator(), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(entry))
            out << entry;
    return out;
}

} // namespace

QString findInstalledProgram(const QString& fileName)
{
    if (fileName.trimmed().isEmpty() || fileName.contains(QLatin1Char('/')))
        return QString();
    const QStringList names = nameVariants(fileName);
    for (const QString& n : names)
        if (const QString p = QDir(Context::instance().programFolder()).filePath(n); runnable(p))
            return QFileInfo(p).absoluteFilePath();
    const QStringList path = absoluteSearchPath();
    if (path.isEmpty())
        return QString();
    for (const QString& n : names)
        if (const QString p = QStandardPaths::findExecutable(n, path); !p.isEmpty())
            return p;
    return QString();
}

bool startInstalledProgramOrSay(const QString& fileName, const QString& title, const QStringList& arguments)
{
    doEvents();
    const QString path = findInstalledProgram(fileName);
    if (!path.isEmpty() && QProcess::startDetached(path, arguments, QFileInfo(path).absolutePath()))
        return true;
    MsgBox(QStringLiteral("Programm nicht gefunden !"), vbCritical, title);
    return false;
}

} // namespace platform
