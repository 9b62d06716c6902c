#pragma once

#include "programs/crackwidth/model/crack_values.h"

#include "common/core/value_cell.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// Reads a position line by line, each of the 13 lines on its own. A field
// that is missing, does not convert or lies outside its range takes the
// value of a new position (the project name: the one in p), every other
// field its value from the file, so a damaged file never mixes in values of
// the position open before. Damaged names the replaced fields in
// `replaced`. A missing file leaves p as it was.
ReadOutcome readPositionFile(const QString& path, PositionData& p, QStringList* replaced = nullptr);
ReadOutcome readPositionBytes(const QByteArray& bytes, PositionData& p, QStringList* replaced = nullptr);

} // namespace crackwidth
