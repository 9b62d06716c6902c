#include "platform/ui/program_lookup.h"

#include "platform/core/message_box.h"
#include "platform/ui/shell.h"

#include <QChar>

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
    MsgBox(QStringLiteral("Programm nicht gefunden !"), vbCritical, title);
    return false;
}

} // namespace platform
