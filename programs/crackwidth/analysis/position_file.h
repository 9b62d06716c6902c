#pragma once

#include "programs/crackwidth/analysis/crack_width.h"

#include "common/core/value_cell.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace crackwidth {

// Everything the data file "*.ck3" holds of one position.
struct PositionData {
    CrackInputs inputs;
    common::Cell ProjectName;
    QString PositionNumber;
    QString ProjectDate;
    QString PositionText;
    std::array<QString, 3> RemarkLines; // remark lines 1 to 3
};

inline const QString kDataFileExtension = QStringLiteral("ck3");

// The name as it is saved: ".ck3" appended unless it already ends in "ck3"
// (case-sensitive, so "x.CK3" becomes "x.CK3.ck3").
QString withDataFileExtension(const QString& path);
// Whether a file may be opened as a position: it ends in "ck3".
bool hasDataFileExtension(const QString& path);

// The 13 lines of the file.
QByteArray positionFileBytes(const PositionData& p);
// Writes through a temporary file beside the target; false on failure, and
// the previous file stays as it was.
bool savePositionFile(const QString& path, const PositionData& p, QString* error = nullptr);

enum class ReadOutcome { Complete, Damaged, Missing };

// Reads a position. The reading starts from the defaults of a new position,
// so a short or damaged file never mixes in values of another position:
// what it holds up to the damage is kept, the rest are defaults (Damaged). A
// value outside its range counts as damage and keeps its default.
ReadOutcome readPositionFile(const QString& path, PositionData& p);
ReadOutcome readPositionBytes(const QByteArray& bytes, PositionData& p);

} // namespace crackwidth
