#pragma once

#include "programs/crackwidth/model/crack_values.h"

#include "common/core/filled_values.h"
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

// The diameters of the window's list, in mm.
inline constexpr float kListedDiameters[9] = {6, 8, 10, 12, 14, 16, 20, 25, 28};

// The entry of the crack-width list that a stored class chooses, as a list
// position takes a number: rounded half to even. -1 chooses none; a class
// beyond the list gives kCrackWidthClasses, which leaves the choice as it is.
int crackWidthEntry(float crackWidthClass);

enum class ReadOutcome { Complete, Damaged, Refused, Missing };

// Reads a position. Each line holds exactly its values; a box's value and an
// entry of a list or an option are taken as they stand, so an entry beyond
// its list leaves the window's choice. A value that does not convert,
// a line with a value too many or too few, a file cut inside a line,
// an empty file or lines after the last refuse the file: p stays as it was
// and `problem` says why ("Zeile 4 (Betonfestigkeitsklasse): ..."). A file
// that ends early after a whole line or value (an older, shorter file) is
// Damaged: the inputs it lacks keep those in p (the position open before),
// its project data, remarks and position text those of a new position (the
// project name: the one in p); all are named in filled (unread). So is one
// whose restraint or concrete age an older version wrote as 0, which takes 1
// (replaced). A missing file leaves p as it was.
ReadOutcome readPositionFile(const QString& path, PositionData& p, common::FilledValues* filled = nullptr,
                             QString* problem = nullptr);
ReadOutcome readPositionBytes(const QByteArray& bytes, PositionData& p, common::FilledValues* filled = nullptr,
                              QString* problem = nullptr);

} // namespace crackwidth
