#include "common/ui/save_question.h"

#include "platform/core/message_box.h"

namespace common {

QString fileCommandTitle(const QString& pendingCommand)
{
    if (pendingCommand == QLatin1String("N"))
        return QStringLiteral("Neue Datei");
    if (pendingCommand == QLatin1String("E"))
        return QStringLiteral("Datei Schließen");
    if (pendingCommand == QLatin1String("O"))
        return QStringLiteral("Datei öffnen");
    return QString();
}

SaveChoice askToSaveBeforeFileCommand(const QString& pendingCommand)
{
    const int answer = platform::MsgBox(QStringLiteral("Soll die geöffnete Datei gesichert werden ?"),
                                        platform::vbYesNoCancel | platform::vbQuestion,
                                        fileCommandTitle(pendingCommand));
    if (answer == platform::vbYes)
        return SaveChoice::Save;
    if (answer == platform::vbNo)
        return SaveChoice::Discard;
    return SaveChoice::Cancel;
}

} // namespace common
