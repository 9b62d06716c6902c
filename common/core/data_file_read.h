#pragma once

#include "common/core/settings_files.h"
#include "platform/core/file_read.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <utility>

namespace common {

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
