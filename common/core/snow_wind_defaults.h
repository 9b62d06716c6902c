#pragma once

// "Standard.dat": the snow and wind values a roof program starts with and a
// new position begins with; one line of nine values.

#include "common/core/text_records.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace common {

inline const QString kSnowWindDefaultsFileName = QStringLiteral("Standard.dat");

// The defaults dialog's boxes for height and altitude.
inline constexpr BoxRange kDefaultBuildingHeightBox{1, 100};
inline constexpr BoxRange kDefaultSiteAltitudeBox{0, 8000};
// What the reader takes of each value: zones and terrain as the defaults
// dialog sets them, since the rafter file refuses other codes and a new
// position saved with one would not open again; sk, qref, q, the
// altitude, the height and the lowland flag as any value of their kind, as
// every program's data file takes them (only 0 or not 0 of the flag
// counts). A negative height, which turns the rafter's wind areas inside
// out, takes the replacement of a 0, named in a note.
inline constexpr BoxRange kDefaultSnowLoadSkRange = kAnySingle;
inline constexpr BoxRange kDefaultQrefRange = kAnySingle;
inline constexpr BoxRange kDefaultVelocityPressureRange = kAnySingle;
inline constexpr BoxRange kDefaultSiteAltitudeRange = kAnyInt16;
inline constexpr BoxRange kDefaultBuildingHeightRange = kAnySingle;

// How much of the file a program reads: all nine values, or the first
// eight only (the lowland flag stays 0 and anything after the eighth value
// is not looked at). SiteSix: a program that takes only qref, q, the wind
// zone, the terrain, the altitude and the height reads the nine values
// each as any number of its kind (it copes with every zone, terrain and
// height); a file that ends after a whole value leaves the rest at 0, so
// they take their replacements. What follows the values read, on their
// line or later, is not read; reading nine, a file that ends without its
// line end was cut.
enum class SnowWindValues { Nine, FirstEight, SiteSix };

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
// of them. A file that is no record of the values read within the limits
// above gives all of them too, never a part, with the line and the reason
// in problem. A negative height (Nine, FirstEight) takes its replacement
// alone, the other values are read, and its line and value are named in
// replaced.
SnowWindDefaults readSnowWindDefaults(const QByteArray& bytes, QString* problem = nullptr,
                                      SnowWindValues values = SnowWindValues::Nine, QString* replaced = nullptr);
// The same for the file at path; a folder or a file too large there is
// named in problem, a missing file is not.
SnowWindDefaults readSnowWindDefaultsFile(const QString& path, QString* problem = nullptr,
                                          SnowWindValues values = SnowWindValues::Nine,
                                          QString* replaced = nullptr);
// The programs' start: the file at path, a refused one or a replaced
// height named in a note.
SnowWindDefaults loadSnowWindDefaults(const QString& path, SnowWindValues values = SnowWindValues::Nine);

// The nine values as the file's line.
QByteArray snowWindDefaultsBytes(const SnowWindDefaults& d);
// Replaces the file in one step; false when it could not be written, with
// the reason in error.
bool writeSnowWindDefaultsFile(const QString& path, const SnowWindDefaults& d, QString* error = nullptr);

} // namespace common
