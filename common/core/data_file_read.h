#pragma once

#include "common/core/filled_values.h"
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

// The notice after an older file: it names the file, the values a shorter
// file did not hold (at their new-file values) and, worded apart, the zeros
// that were read and replaced. after: a sentence that follows the lists, or
// nothing; separator: between the values of a list.
inline QString filledValuesNotice(const QString& path, const FilledValues& filled, const QString& after = QString(),
                                  const QString& separator = QStringLiteral("; "))
{
    QString text = QStringLiteral("Die Datei ") + (path.isEmpty() ? QString() : path + QLatin1Char(' '));
    if (!filled.unread.isEmpty())
        text += QStringLiteral("ist unvollständig. Diese Werte konnten nicht gelesen werden "
                               "und stehen auf den Vorgabewerten:\n")
            + filled.unread.join(separator);
    if (!filled.replaced.isEmpty())
        text += (filled.unread.isEmpty() ? QStringLiteral("hält") : QStringLiteral("\nAußerdem hält sie"))
            + QStringLiteral(" an diesen Stellen eine 0, wie ältere Versionen sie schrieben; "
                             "die 0 wurde ersetzt:\n")
            + filled.replaced.join(separator);
    return text + (after.isEmpty() ? QString() : QLatin1Char('\n') + after);
}

// Shows that notice (nothing when both lists are empty).
inline void showFilledValues(const QString& path, const FilledValues& filled, const QString& after = QString(),
                             const QString& separator = QStringLiteral("; "))
{
    if (filled.isEmpty())
        return;
    platform::MsgBox(filledValuesNotice(path, filled, after, separator), platform::vbOKOnly | platform::vbExclamation,
                     QStringLiteral(" Hinweis"));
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
// what a short or older file left at new-file values (a FilledValues or a
// list), and why a file was refused.
template <class Defaulted>
void clearReadReports(Defaulted* defaulted, QString* problem)
{
    if (defaulted)
        defaulted->clear();
    if (problem)
        problem->clear();
}

// readDataFileWith for a reader read(bytes, m, defaulted, problem) that
// reports: no reason of an earlier read stays behind, not even when the
// file is missing.
template <class Outcome, class Read, class Model, class Defaulted>
Outcome readReportingDataFile(const QString& path, Outcome missing, Read&& read, Model& m, Defaulted* defaulted,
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
