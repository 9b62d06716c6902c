#pragma once

// The project file "*.wlt": 18 records plus one per remark line, no header.

#include "programs/timberwall/model/model.h"

#include "common/core/filled_values.h"
#include "common/core/settings_files.h"

#include <QByteArray>
#include <QStringList>
#include <QString>

namespace timberwall {

inline const QString ProjectFileExtension = QStringLiteral("wlt");

// The last three characters are exactly "wlt" (case counts).
bool hasProjectFileExtension(const QString& path);
// The path with ".wlt" appended unless it ends in "wlt" already.
QString withProjectFileExtension(const QString& path);

QByteArray projectFileBytes(const Model& m, const common::ProjectData& project);

// Reads a whole file into m and project, which should hold the values of a
// new wall: a file without its last record keeps them for that record's
// values. False for any other short or unreadable record, a record that
// does not fill its line, a value outside its box or list, or lines after
// the last record; m and project are then left as they were, and problem
// says where and why ("Zeile 9: ..."). filled names, for the notice, the
// values an older file did not hold (unread) and the zeros it held that
// took their working values (replaced).
bool readProjectFile(const QByteArray& bytes, Model& m, common::ProjectData& project, QString* problem = nullptr,
                     common::FilledValues* filled = nullptr);

} // namespace timberwall
