#pragma once

#include "programs/timberbeam/model/model.h"

#include "common/core/filled_values.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace timberbeam {

// True when the name ends in exactly "tb3" (upper case does not count).
bool hasDataFileExtension(const QString& path);
// The name the writer uses: ".tb3" appended unless it ends in "tb3".
QString withDataFileExtension(const QString& path);

// The 32 records of a position as the writer puts them on disk.
QByteArray dataFileBytes(const Model& m);
// Writes the file beside itself and renames it over the old one; false (and
// the old file untouched) when that fails.
bool saveDataFile(const QString& path, const Model& m, QString* error = nullptr);

enum class ReadOutcome { Loaded, Missing, Damaged };

struct ReadResult {
    ReadOutcome outcome = ReadOutcome::Damaged;
    // Load rows whose action (above 4) was read as 4, "sonstige".
    int actionsTakenAsOther = 0;
    // The groups of values a file cut after the section left at the new-file
    // values (unread), and the zeros of an older file that took working
    // values (replaced).
    common::FilledValues defaulted;
    // Why a damaged file was refused, with its line ("Zeile 24: ...").
    QString problem;
    // The end conditions no option offers, each with its line and code, that
    // took a new position's choice.
    QStringList takenAsNew;
};

// Reads a position into m. A file with a count, choice (an end condition
// aside), box value or load kind out of range, a field that is no value of its kind, lines after the
// last record, or an end before the section is refused and m stays as it was, as it does for a missing file. A
// file that ends later gives the new-file values for what it does not hold.
ReadResult readDataBytes(const QByteArray& bytes, Model& m);
ReadResult readDataFile(const QString& path, Model& m);

} // namespace timberbeam
