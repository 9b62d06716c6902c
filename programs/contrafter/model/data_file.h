#pragma once

#include "programs/contrafter/model/model.h"

#include <QByteArray>
#include <QString>

namespace contrafter {

inline const QString kDataFileFilter =
    QStringLiteral("Dateien von Contira 4.1 (*.ct3)|*.ct3|alle Dateien (*.*)|*.*");

// Whether a file may be opened as a position: its name ends in "ct3"
// (case-sensitive, so "x.CT3" is refused).
bool hasDataFileExtension(const QString& path);
// The name as it is saved: ".ct3" appended unless it ends in "ct3".
QString withDataFileExtension(const QString& path);

// The file of one position: project data, supports, spans, additional loads,
// the fixed records, the remark lines, the partial loads.
QByteArray dataFileBytes(const Model& m);
// Writes through a temporary file beside the target; false (with a German
// reason in error) on failure, and the previous file stays.
bool saveDataFile(const QString& path, const Model& m, QString* error = nullptr);

// Reads a position into a fresh record and hands it to m only when the whole
// file read: a short file, a count beyond its table (more than 10 spans or
// 50 additional-load rows), a value beyond its kind or lines after the last
// record refuse it and leave m as it was; problem then takes the line and
// the reason ("Zeile 26: ..."). Other values are read as they stand, a
// whole-number field's fraction rounded half to even. A rafter spacing of
// the edge rafter of 0 becomes e and a user material 0 the first; the
// values the file does not hold keep those of the open position.
bool readDataBytes(const QByteArray& bytes, Model& m, QString* problem = nullptr);
bool readDataFile(const QString& path, Model& m, QString* problem = nullptr);

} // namespace contrafter
