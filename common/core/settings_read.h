#pragma once

// The suite's own settings and table files in the program folder: a file
// that is missing is the normal first start and says nothing; one that is
// there but cannot be taken (no regular file, too large, unreadable or
// damaged) is reported once, and the program goes on with the values it
// has without that file. The file itself is left as it is.

#include "platform/core/file_read.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace common {

enum class SettingsRead { Read, Missing, Refused };

// Reads the whole file at path into bytes. Missing when there is no such
// file; Refused, with the reason in problem, when something else stands
// there, it cannot be read or it is larger than limit bytes (a file far
// larger than any its writer writes is refused before it is read).
SettingsRead readSettingsBytes(const QString& path, QByteArray& bytes, QString* problem = nullptr,
                               std::int64_t limit = platform::kMaxReadFileSize);

// The note for a settings file that was not taken: its path, what the
// program goes on with (a full sentence) and the reason.
void reportRefusedSettingsFile(const QString& path, const QString& goesOnWith, const QString& problem);
// The same for a list file whose entries before the damage were taken.
void reportPartlyReadSettingsFile(const QString& path, const QString& goesOnWith, const QString& problem);

} // namespace common
