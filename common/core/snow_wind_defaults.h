#pragma once

// "Standard.dat": the snow and wind values a roof program starts with and a
// new position begins with; one line of nine values.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace common {

inline const QString kSnowWindDefaultsFileName = QStringLiteral("Standard.dat");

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
