#pragma once

#include "common/core/settings_files.h"
#include "platform/core/file_read.h"
#include "platform/core/message_box.h"
#include "platform/core/number_format.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <type_traits>
#include <utility>

namespace common {

// The notice after a file that lacks values older versions did not write:
// it names the file and the values that stand at their new-file values.
// after: a sentence that follows the list, or nothing.
inline void showFilledValues(const QString& path, const QStringList& filled, const QString& after = QString())
{
    if (filled.isEmpty())
        return;
    platform::MsgBox(QStringLiteral("Die Datei ") + (path.isEmpty() ? QString() : path + QLatin1Char(' '))
                         + QStringLiteral("ist unvollständig. Diese Werte konnten nicht gelesen werden "
                                          "und stehen auf den Vorgabewerten:\n")
                         + filled.join(QStringLiteral("; ")) + (after.isEmpty() ? QString() : QLatin1Char('\n') + after),
                     platform::vbOKOnly | platform::vbExclamation, QStringLiteral(" Hinweis"));
}

// The same notice for a reader that tells apart what a shorter file lacks
// (unread, at the new-file values) and the zeros an older version wrote that
// were read and replaced ("Zeile 130: Höhe über NN = 100").
inline void showUnreadAndReplacedValues(const QString& path, const QStringList& unread, const QStringList& replaced)
{
    if (unread.isEmpty() && replaced.isEmpty())
        return;
    QString text = QStringLiteral("Die Datei ") + (path.isEmpty() ? QString() : path + QLatin1Char(' '));
    if (!unread.isEmpty())
        text += QStringLiteral("ist unvollständig. Diese Werte konnten nicht gelesen werden "
                               "und stehen auf den Vorgabewerten:\n")
                + unread.join(QStringLiteral("; "));
    if (!replaced.isEmpty())
        text += (unread.isEmpty() ? QStringLiteral("hält") : QStringLiteral("\nAußerdem hält sie"))
                + QStringLiteral(" an diesen Stellen eine 0, wie ältere Versionen sie schrieben; "
                                 "die 0 wurde ersetzt:\n")
                + replaced.join(QStringLiteral("; "));
    platform::MsgBox(text, platform::vbOKOnly | platform::vbExclamation, QStringLiteral(" Hinweis"));
}

// A position file read whole and handed to the program's reader of its
// bytes, read(bytes, args...); a file that is not there, not a regular file
// or cannot be read gives missing.
template <class Outcome, class Read, class... Args>
Outcome readDataFileWith(const QString& path, Outcome missing, Read&& read, Args&&... args)
{
    QByteArray bytes;
    if (platform::readRegularFile(path, bytes) != platform::FileRead::Ok)
        return missing;
    return std::invoke(std::forward<Read>(read), bytes, std::forward<Args>(args)...);
}

// What a reader reports beside its outcome, both empty as a read starts:
// the groups a short file left at their new-file values, and why a file
// was refused.
inline void clearReadReports(QStringList* defaulted, QString* problem)
{
    if (defaulted)
        defaulted->clear();
    if (problem)
        problem->clear();
}

// readDataFileWith for a reader read(bytes, m, defaulted, problem) that
// reports: no reason of an earlier read stays behind, not even when the
// file is missing.
template <class Outcome, class Read, class Model>
Outcome readReportingDataFile(const QString& path, Outcome missing, Read&& read, Model& m, QStringList* defaulted,
                              QString* problem)
{
    if (problem)
        problem->clear();
    return readDataFileWith(path, missing, std::forward<Read>(read), m, defaulted, problem);
}

// A value the file leaves at zero takes the value a new position has.
template <class T>
void zeroTo(T& v, T replacement)
{
    if (v == T(0))
        v = replacement;
}

// The same for a value older versions did not write: the one taken is
// named in filled ("Zwangsart = 1"), so that the file opens with a notice
// and never becomes another value without a word.
template <class T>
void zeroTo(T& v, T replacement, QStringList* filled, const QString& name)
{
    if (v != T(0))
        return;
    v = replacement;
    // A single is named with its own digits (0.8f, not 0.800000011920929).
    if (filled) {
        if constexpr (std::is_same_v<T, float>)
            *filled << name + QStringLiteral(" = ") + platform::plainNumber(replacement);
        else
            *filled << name + QStringLiteral(" = ") + platform::plainNumber(double(replacement));
    }
}

// The position fields of the project data as a read starts them: position
// "1", no date, no text (the project stays).
inline void resetPositionFields(ProjectData& pd)
{
    pd.PositionNumber = Cell(QStringLiteral("1"));
    pd.ProjectDate = Cell(QString());
    pd.PositionText.clear();
}

} // namespace common
