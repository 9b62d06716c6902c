/*
 * Words the message boxes a beam program shows when a data file does not fit, cannot be read, or
 * was loaded with replaced values. The functions only report; loading and the choice of message
 * lie with the caller.
 */
#include "families/beam/app/data_file_messages.h"

#include "common/core/data_file_read.h"
#include "platform/core/file_read.h"
#include "platform/core/message_box.h"

namespace beams {

using platform::MsgBox;

void showUnfitDataFile()
{
    MsgBox(QStringLiteral("Datei passt nicht zum Programm!"), platform::vbOKOnly | platform::vbCritical,
           QStringLiteral(" Fehler"));
}

void showUnreadDataFile(const QString& path, bool missing, const QString& problem)
{
    // For a missing file the reason is asked of the platform by path and problem is ignored.
    // Otherwise problem is appended on its own line, or left out together with its line break when
    // empty.
    MsgBox(missing ? QStringLiteral("Die Datei konnte nicht gelesen werden:\n") + path + QLatin1Char('\n')
                         + platform::fileReadProblem(path)
                   : QStringLiteral("Die Datei ist unvollständig oder beschädigt und wurde nicht geladen:\n") + path
                         + (problem.isEmpty() ? QString() : QLatin1Char('\n') + problem),
           platform::vbOKOnly | platform::vbCritical, QStringLiteral(" Fehler"));
}

void showDefaultedValues(const QString& path, const common::FilledValues& defaulted)
{
    common::showFilledValues(path, defaulted);
}

void showChoicesTakenAsNew(const QString& path, const QStringList& taken)
{
    // Callers can pass their list unconditionally, since an empty one opens no box.
    if (taken.isEmpty())
        return;
    MsgBox(QStringLiteral("Die Datei ") + path
               + QStringLiteral(" hält an diesen Stellen eine Auswahl, die es im Programm nicht gibt; "
                                "gewählt ist die einer neuen Datei:\n")
               + taken.join(QLatin1Char('\n')),
           platform::vbOKOnly | platform::vbExclamation, QStringLiteral(" Hinweis"));
}

} // namespace beams
