#pragma once

#include "programs/rcbeam/model/model.h"

#include "common/core/filled_values.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace rcbeam {

// True when the name ends in exactly "cc2" (upper case does not count).
bool hasDataFileExtension(const QString& path);
// The name the writer uses: ".cc2" appended unless it ends in "cc2".
QString withDataFileExtension(const QString& path);

// The 54 records of a position as the writer puts them on disk.
QByteArray dataFileBytes(const Model& m);
// Writes the file beside itself and renames it over the old one; false (and
// the old file untouched) when that fails.
bool saveDataFile(const QString& path, const Model& m, QString* error = nullptr);

enum class ReadOutcome { Loaded, Missing, Damaged };

// Reads a position into m. A file whose counts are out of range, with a field
// that is no value of its kind, or that ends before the project record is
// refused and m stays as it was, as it does for a missing file. A file that
// ends later gives the new-file values for what it does not hold, and
// defaulted names those groups (unread) and the zeros of an older file
// that took working values (replaced).
// Choices are read within their lists; lines after the last record refuse
// the file too, and problem then takes the line and the reason.
ReadOutcome readDataBytes(const QByteArray& bytes, Model& m, common::FilledValues* defaulted = nullptr,
                          QString* problem = nullptr);
ReadOutcome readDataFile(const QString& path, Model& m, common::FilledValues* defaulted = nullptr,
                         QString* problem = nullptr);

} // namespace rcbeam
