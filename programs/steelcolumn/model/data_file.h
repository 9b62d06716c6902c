#pragma once

#include "programs/steelcolumn/model/model.h"

#include "common/core/filled_values.h"
#include "common/core/profile_table.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace steelcolumn {

// The position as its "*.cst" file holds it.
QByteArray dataFileBytes(const Model& m);

enum class DataFileRead { Read, Refused };

// Reads a data file into out. The values go into a fresh record first: a
// load count above 10, a remark count outside 0 to 200, a load-row code
// outside its list, a field that is no value of its kind, a negative height,
// buckling factor, modulus or impact height, a load row that works off the
// column, or a file that ends before the profile record refuses the file and
// leaves out as it was, and
// problem then takes the line and the reason. A file that ends later opens;
// the values after its last complete record take the defaults of a new
// position, and defaulted names them (unread), with the zeros of an older
// file that were replaced (replaced). Lines that follow the last record are
// left unread. The system, restraint, material and profile family codes and
// the profile's position are taken as written; profiles is not consulted.
DataFileRead readDataFileBytes(const QByteArray& bytes, Model& out, common::FilledValues* defaulted, QString* problem,
                               const common::ProfileTable* profiles);
DataFileRead readDataFileBytes(const QByteArray& bytes, Model& out, common::FilledValues* defaulted = nullptr);
// False when the file cannot be opened (out untouched).
bool readDataFile(const QString& path, Model& out, DataFileRead* outcome, common::FilledValues* defaulted,
                  QString* problem, const common::ProfileTable* profiles);
bool readDataFile(const QString& path, Model& out, DataFileRead* outcome, common::FilledValues* defaulted = nullptr);

// The load-transfer file of the position: record 1 and the foot values of
// actions 1 to 4.
common::LoadTransfer loadTransferOf(const Model& m);

// "Pos1.cst" -> "Pos1.abc": the last three characters replaced.
QString loadTransferFileName(const QString& dataFile);
// Whether a name ends in "cst" (case counts).
bool hasDataFileExtension(const QString& path);

} // namespace steelcolumn
