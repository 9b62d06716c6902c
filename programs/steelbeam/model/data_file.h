#pragma once

#include "programs/steelbeam/model/model.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace steelbeam {

// True when the name ends in exactly "svt" (upper case does not count).
bool hasDataFileExtension(const QString& path);
// The name the writer uses: ".svt" appended unless it ends in "svt".
QString withDataFileExtension(const QString& path);

// The 25 records of a position as the writer puts them on disk.
QByteArray dataFileBytes(const Model& m);
// Writes the file beside itself and renames it over the old one; false (and
// the old file untouched) when that fails.
bool saveDataFile(const QString& path, const Model& m, QString* error = nullptr);

enum class ReadOutcome { Loaded, Missing, Damaged };

// Reads a position into m. A file with a count, series, load kind or action
// out of range, a field that is no value of its kind, or an end before the
// profile series is refused and m stays as it was, as it does for a missing
// file. A file that ends later gives the new-file values for what it does not
// hold, and defaulted names those groups.
// A code of an option group or of the ζ list that the group does not offer
// takes the new position's choice, and takenAsNew names each ("Zeile 2:
// Lagerung rechts = 5, gelesen als „gelenkig gelagert“"). Every other
// choice and every value of a box is read within its list or the box's
// limits; lines after the last record refuse the file too, and problem then
// takes the line and the reason. A profile row beyond its series is read as
// stored: the profile list takes the series' last row.
ReadOutcome readDataBytes(const QByteArray& bytes, Model& m, QStringList* defaulted = nullptr,
                          QString* problem = nullptr, QStringList* takenAsNew = nullptr);
ReadOutcome readDataFile(const QString& path, Model& m, QStringList* defaulted = nullptr, QString* problem = nullptr,
                         QStringList* takenAsNew = nullptr);

} // namespace steelbeam
