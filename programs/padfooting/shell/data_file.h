#pragma once

#include "programs/padfooting/shell/model.h"

#include <QByteArray>
#include <QString>

namespace padfooting {

// True when the name ends in exactly "pd2" (upper case does not count).
bool hasDataFileExtension(const QString& path);
// The name the writer uses: ".pd2" appended unless it ends in "pd2".
QString withDataFileExtension(const QString& path);

QByteArray dataFileBytes(const Model& m);
// Writes beside the old file and renames over it; false (old file kept) on failure.
bool saveDataFile(const QString& path, const Model& m, QString* error = nullptr);

enum class ReadOutcome { Loaded, Missing, Refused };

// Reads a position into m. Values a short file lacks take the new-file
// defaults; counts out of bounds refuse the file and leave m unchanged.
ReadOutcome readDataBytes(const QByteArray& bytes, Model& m);
ReadOutcome readDataFile(const QString& path, Model& m);

} // namespace padfooting
