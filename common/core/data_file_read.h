#pragma once

#include "common/core/settings_files.h"
#include "platform/core/file_read.h"

#include <QByteArray>
#include <QString>

namespace common {

// A position file read whole and handed to the program's reader; a file that
// is not there, not a regular file or cannot be read gives missing.
template <class Outcome, class Read>
Outcome readDataFileWith(const QString& path, Outcome missing, Read&& read)
{
    QByteArray bytes;
    if (platform::readRegularFile(path, bytes) != platform::FileRead::Ok)
        return missing;
    return read(bytes);
}

// A value the file leaves at zero takes the value a new position has.
template <class T>
void zeroTo(T& v, T replacement)
{
    if (v == T(0))
        v = replacement;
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
