#pragma once

#include "programs/timbercolumn/shell/model.h"

#include "common/core/load_transfer.h"

#include <QByteArray>
#include <QString>

namespace timbercolumn {

// The position as its "*.ps3" file holds it.
QByteArray dataFileBytes(const Model& m);

enum class DataFileRead { Read, Refused };

// Reads a data file into out. The values go into a fresh record first: a
// load count outside 0 to 100, a remark count outside 0 to 200, a code
// outside its list or a field that is no value of its kind refuses the file
// and leaves out as it was. Values after the last complete record take the
// values of a new position.
DataFileRead readDataFileBytes(const QByteArray& bytes, Model& out);
// False when the file cannot be opened (out untouched).
bool readDataFile(const QString& path, Model& out, DataFileRead* outcome);

// The load-transfer file: record 1 and the foot values of actions 1 to 4
// from the support reactions.
common::LoadTransfer loadTransferOf(const Model& m);

// "Pos1.ps3" -> "Pos1.abc": the last three characters replaced.
QString loadTransferFileName(const QString& dataFile);
// Whether a name ends in "ps3" (case counts).
bool hasDataFileExtension(const QString& path);

} // namespace timbercolumn
