#pragma once

#include "programs/padfooting/model/model.h"

#include "common/core/filled_values.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace padfooting {

// True when the name ends in exactly "pd2" (upper case does not count).
bool hasDataFileExtension(const QString& path);
// The name the writer uses: ".pd2" appended unless it ends in "pd2".
QString withDataFileExtension(const QString& path);

QByteArray dataFileBytes(const Model& m);
// Writes beside the old file and renames over it; false (old file kept) on failure.
bool saveDataFile(const QString& path, const Model& m, QString* error = nullptr);

enum class ReadOutcome { Loaded, Missing, Refused };

// Reads a position into m. Counts out of bounds, a field that is no value of
// its kind or a file that ends before the fields every version holds refuse
// the file and leave m unchanged. Values a file of an older version (or one
// cut later) lacks take the new-file defaults, and defaulted names them
// (unread), with the zeros of an older file that took working values
// (replaced).
// The concrete class and the rebar distribution are read within their
// lists; lines after the last record refuse the file too, and problem then
// takes the line and the reason.
ReadOutcome readDataBytes(const QByteArray& bytes, Model& m, common::FilledValues* defaulted = nullptr,
                          QString* problem = nullptr);
ReadOutcome readDataFile(const QString& path, Model& m, common::FilledValues* defaulted = nullptr,
                         QString* problem = nullptr);

} // namespace padfooting
