#pragma once

#include "programs/timbercolumn/model/model.h"

#include "common/core/filled_values.h"
#include "common/core/load_transfer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace timbercolumn {

// The position as its "*.ps3" file holds it.
QByteArray dataFileBytes(const Model& m);

enum class DataFileRead { Read, Refused };

// Reads a data file into out. The values go into a fresh record first: a
// load count outside 0 to 100, a remark count outside 0 to 200, a code
// outside its list, a field that is no value of its kind or a file that ends
// before the material record refuses the file and leaves out as it was. A
// file that ends later opens; the values after its last complete record take
// the values of a new position, and defaulted names them (unread), with the
// zeros of an older file that were replaced (replaced).
// Every whole-number field is checked against its list or range; lines
// that a record leaves unread or that follow the last record refuse the
// file too, and problem then takes the line and the reason.
DataFileRead readDataFileBytes(const QByteArray& bytes, Model& out, common::FilledValues* defaulted, QString* problem);
DataFileRead readDataFileBytes(const QByteArray& bytes, Model& out, common::FilledValues* defaulted = nullptr);
// False when the file cannot be opened (out untouched).
bool readDataFile(const QString& path, Model& out, DataFileRead* outcome, common::FilledValues* defaulted,
                  QString* problem);
bool readDataFile(const QString& path, Model& out, DataFileRead* outcome, common::FilledValues* defaulted = nullptr);

// The load-transfer file: record 1 and the foot values of actions 1 to 4
// from the support reactions.
common::LoadTransfer loadTransferOf(const Model& m);

// "Pos1.ps3" -> "Pos1.abc": the last three characters replaced.
QString loadTransferFileName(const QString& dataFile);
// Whether a name ends in "ps3" (case counts).
bool hasDataFileExtension(const QString& path);

} // namespace timbercolumn
