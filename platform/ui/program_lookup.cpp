/*
 * Finds and starts programs by bare name. Installed programs go through the shared lookup once
 * names with a slash are refused; suite programs are first sought in their own folder beside the
 * running program's, then on the search path.
 */
#include "platform/ui/program_lookup.h"

#include "platform/core/message_box.h"
#include "platform/ui/shell.h"

#include "platform/core/context.h"

#include <QChar>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace platform {

QString findInstalledProgram(const QString& fileName)
{
    // A path would name a file outside the program folder and the search path.
    return fileName.contains(QLatin1Char('/')) ? QString() : findProgram(fileName);
}

bool startInstalledProgramOrSay(const QString& fileName, const QString& title, const QStringList& arguments)
{
    if (!fileName.contains(QLatin1Char('/')))
        return startProgramOrSay(fileName, title, arguments);
    // A name with a slash is reported as a missing program, without any lookup.
    MsgBox(QStringLiteral("Programm nicht gefunden !"), vbCritical, title);
    return false;
}

QString suiteProgramPath(const QString& fileName)
{
    QString name = fileName.trimmed();
    // " RCBeam.EXE " becomes "rcbeam" and leads to <suite folder>/rcbeam/rcbeam.
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    name = name.toLower();
    QDir suite(Context::instance().programFolder());
    suite.cdUp();
    // A name must stay one folder of the suite.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String(".."))
        return suite.absolutePath() + QLatin1Char('/');
    return suite.absoluteFilePath(name + QLatin1Char('/') + name);
}

bool startSuiteProgram(const QString& fileName)
{
    QString path = suiteProgramPath(fileName);
    if (const QFileInfo fi(path); !fi.isFile() || !fi.isExecutable())
        path = findOnSearchPath(fileName.trimmed());
    if (path.isEmpty())
        return false;
    return QProcess::startDetached(path, {}, QFileInfo(path).absolutePath());
}

} // namespace platform
