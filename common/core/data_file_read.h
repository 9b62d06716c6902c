#pragma once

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

} // namespace common
