#pragma once

#include "programs/masonrywall/model/model.h"

#include "common/core/settings_files.h"

#include <QByteArray>
#include <QString>

namespace masonrywall {

// The name as it is saved: ".bk3" appended unless the last three characters
// are "bk3" (case-sensitive, so "WALL.BK3" becomes "WALL.BK3.bk3"). Empty
// for a name shorter than three characters, which cannot be saved.
QString withDataFileExtension(const QString& path);
// Whether the reader takes the file: it ends in "bk3".
bool hasDataFileExtension(const QString& path);

// The lines of the data file of a position.
QByteArray dataFileBytes(const Model& m, const common::ProjectData& project);
// Writes through a temporary file beside the target: a failure keeps the
// previous file. False on failure.
bool saveDataFile(const QString& path, const Model& m, const common::ProjectData& project, QString* error = nullptr);

// Reads a whole position. On success the file's values replace those of m
// and project; on a short or damaged file, a load count outside 0 to 20, a
// remark count outside 0 to 200, a material row outside 1 to 62, any other
// value outside its list or box, records that do not fill their lines or
// lines after the last record it returns false and changes nothing; problem
// then takes the line and the reason.
bool readDataBytes(const QByteArray& bytes, Model& m, common::ProjectData& project, QString* problem);
bool readDataBytes(const QByteArray& bytes, Model& m, common::ProjectData& project);
bool readDataFile(const QString& path, Model& m, common::ProjectData& project, QString* problem);
bool readDataFile(const QString& path, Model& m, common::ProjectData& project);

} // namespace masonrywall
