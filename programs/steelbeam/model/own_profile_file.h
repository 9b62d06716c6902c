#pragma once

#include "common/core/profile_table.h"
#include "common/core/text_records.h"

#include <QByteArray>
#include <QString>

namespace steelbeam {

inline const QString kOwnProfileFile = QStringLiteral("Profildatei.dat");

// The own-profile editor's list and boxes; the file's reader takes the
// same. A row: the designation, the kind (one of the editor's 9 options),
// then the value boxes in columns 3 to 21: the geometric values (boxes 0
// to 8), the plastic ones (9 to 12) and those for lateral torsional
// buckling (13 to 18).
inline constexpr int OwnProfileCapacity = 500;
inline constexpr int OwnProfileValues = 21;
inline constexpr int kOwnProfileNameLength = 20;
inline constexpr int kOwnProfileKinds = 9;
inline constexpr int kOwnProfileBoxCount = 19;
constexpr common::BoxRange ownProfileBox(int box)
{
    return box <= 8 ? common::BoxRange{0.01, 5000000} : common::BoxRange{common::kAnyNumber.min, 5000000};
}
// The column of a row that a box fills.
constexpr int ownProfileColumn(int box)
{
    return box + 3;
}

// Reads the own-profile file into a series, one value a line, each number,
// designation and kind as it stands; a file shorter than its count keeps
// what it holds, the other cells empty. A file that is refused gives one
// empty row, false and the line and the reason in problem (a missing one
// the empty row alone).
bool readOwnProfileSeries(common::ProfileTable& table, int series, const QString& path, QString* problem);

// The file as the editor writes it: the count, then 21 lines a profile.
QByteArray ownProfileFileBytes(const common::ProfileTable& t);

} // namespace steelbeam
