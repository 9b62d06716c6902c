#pragma once

// "Standard.dat": the snow and wind values a roof program starts with and a
// new position begins with; one line of nine values.

#include "common/core/text_records.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace common {

inline const QString kSnowWindDefaultsFileName = QStringLiteral("Standard.dat");

// The limits of the defaults dialog's boxes; the file's reader takes its
// values within them.
inline constexpr BoxRange kDefaultBuildingHeightBox{1, 100};
inline constexpr BoxRange kDefaultSiteAltitudeBox{0, 8000};
// sk, qref and q are worked out by the dialog and shown in locked boxes:
// up to the largest it works out at the limits above (zone 3 at 8000 m:
// sk 0.31 + 2.91 * (8140 / 760)^2 = 334.1; qref 0.56 * 8.2 = 4.59; q at
// 100 m over terrain 2: 2.6 * 4.59 * 10^0.19 = 18.5), with room.
inline constexpr BoxRange kDefaultSnowLoadSkRange{0, 400};
inline constexpr BoxRange kDefaultQrefRange{0, 5};
inline constexpr BoxRange kDefaultVelocityPressureRange{0, 20};

struct SnowWindDefaults {
    float DefaultSnowLoadSk = 0.89f;
    double DefaultQref = 0.32;
    double DefaultVelocityPressure = 0.5;
    std::int16_t DefaultWindZone = 1;
    std::int16_t DefaultTerrainCategory = 1;
    std::int16_t DefaultSnowZone = 3;
    std::int16_t DefaultSiteAltitude = 300;
    float DefaultBuildingHeight = 8;
    std::int16_t DefaultNorthLowland = 0;
};

// A value that is 0 (or an empty field) takes its replacement (0.89, 0.32,
// 0.5, 1, 1, 3, 300, 8; the lowland flag stays 0); a missing file gives all
// of them. A line that is no record of nine values within what the defaults
// dialog writes gives all of them too, never a part, with the line and the
// reason in problem.
SnowWindDefaults readSnowWindDefaults(const QByteArray& bytes, QString* problem = nullptr);
// The same for the file at path; a folder or a file too large there is
// named in problem, a missing file is not.
SnowWindDefaults readSnowWindDefaultsFile(const QString& path, QString* problem = nullptr);
// The programs' start: the file at path, a refused one named in a note.
SnowWindDefaults loadSnowWindDefaults(const QString& path);

// The nine values as the file's line.
QByteArray snowWindDefaultsBytes(const SnowWindDefaults& d);
// Replaces the file in one step; false when it could not be written, with
// the reason in error.
bool writeSnowWindDefaultsFile(const QString& path, const SnowWindDefaults& d, QString* error = nullptr);

} // namespace common
