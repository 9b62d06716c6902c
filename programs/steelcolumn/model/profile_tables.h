#pragma once

#include "common/core/profile_table.h"
#include "common/core/text_records.h"

#include <QString>

#include <array>

namespace steelcolumn {

inline const QString kOwnProfileFile = QStringLiteral("Profildatei2.dat");

// The own-profile editor's boxes, in the order of its value boxes: the
// geometric values (0 to 8), the plastic ones (9 to 12 and 19) and those for
// lateral torsional buckling (13 to 18).
inline constexpr int kOwnProfileBoxCount = 20;
constexpr common::BoxRange ownProfileBox(int box)
{
    return box <= 8 ? common::BoxRange{0.01, 5000000} : common::BoxRange{common::kAnyNumber.min, 5000000};
}
// The column of a row that a box fills.
constexpr int ownProfileColumn(int box) { return box <= 18 ? box + 3 : 25; }
// The designation's box, the kinds of profile (column 2) and the buckling
// curves (columns 22 and 23).
inline constexpr int kOwnProfileNameLength = 20;
inline constexpr int kOwnProfileKinds = 5;
inline constexpr const char* kBucklingCurves[] = {"a", "b", "c", "d"};

// Reads the own-profile file into a series, one value a line, each as it
// stands; one shorter than its count keeps the values it holds, the other
// cells empty. A file that is refused gives one empty row, false and the
// line and the reason in problem (a missing one the empty row alone).
bool readOwnProfileSeries(common::ProfileTable& table, int series, const QString& path, QString* problem);

// The 19 families of the family list, in list order (family 18 is the
// user's own-profile file).
extern const std::array<common::ProfileSeriesInfo, 19> kProfileSeries;

// Reads the 19 tables from the program folder.
// problems: the tables that were damaged (see common::LoadProfileTables);
// ownProfilesUnread: whether the own-profile file was one of them.
common::ProfileTable loadProfileTables(const QString& folder, QStringList* problems = nullptr,
                                       bool* ownProfilesUnread = nullptr);

// The own-profile file: the count, then 25 lines per row.
QByteArray ownProfileFileBytes(const common::ProfileTable& t);
// Writes it beside the program; false with a reason when it failed (the
// old file then stays).
bool saveOwnProfileFile(const QString& path, const common::ProfileTable& t, QString* error);

} // namespace steelcolumn
