#pragma once

// The project file "*.pkd": thirty records in a fixed order, no header.

#include "programs/timberdiaphragm/model/model.h"

#include "common/core/filled_values.h"
#include "common/core/settings_files.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace timberdiaphragm {

inline const QString ProjectFileExtension = QStringLiteral("pkd");

// The last three characters are exactly "pkd" (case counts).
bool hasProjectFileExtension(const QString& path);
// The path with ".pkd" appended unless it ends in "pkd" already.
QString withProjectFileExtension(const QString& path);

QByteArray projectFileBytes(const Model& m, const common::ProjectData& project);

enum class ProjectFileRead {
    Loaded,
    // A record short, split or merged, a value not of its kind or outside
    // its box or table (a count of walls, loads or remark lines too), lines
    // after the last record, or an end before the records older versions
    // did not write.
    Unreadable,
};

struct ProjectFileReport {
    // Why an unreadable file was refused: its line and what is wrong there.
    QString reason;
    // The groups of values a file that ends early leaves as they were
    // (unread), and the board numbers an older file held as 0 with their
    // line (replaced).
    common::FilledValues defaulted;
};

// Reads over m and project, which hold the values a record missing at the
// end of the file keeps (the file must end after the point loads or a later
// whole record; one cut inside its last line is unreadable). On anything
// but Loaded both are left as they were.
ProjectFileRead readProjectFile(const QByteArray& bytes, Model& m, common::ProjectData& project,
                                ProjectFileReport* report = nullptr);

} // namespace timberdiaphragm
