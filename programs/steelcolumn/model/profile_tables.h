#pragma once

#include "common/core/profile_table.h"

#include <QString>

#include <array>

namespace steelcolumn {

// The 19 families of the family list, in list order (family 18 is the
// user's own-profile file).
extern const std::array<common::ProfileSeriesInfo, 19> kProfileSeries;

inline const QString kOwnProfileFile = QStringLiteral("Profildatei2.dat");

// Reads the 19 tables from the program folder.
// problems: the tables that were damaged (see common::LoadProfileTables).
common::ProfileTable loadProfileTables(const QString& folder, QStringList* problems = nullptr);

// The own-profile file: the count, then 25 lines per row.
QByteArray ownProfileFileBytes(const common::ProfileTable& t);
// Writes it beside the program; false with a reason when it failed (the
// old file then stays).
bool saveOwnProfileFile(const QString& path, const common::ProfileTable& t, QString* error);

} // namespace steelcolumn
