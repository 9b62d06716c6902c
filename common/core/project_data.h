#pragma once

#include "common/core/settings_files.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace common {

// What the project-data dialog shows.
struct ProjectDialogFields {
    QStringList projects;
    QString project;
    QString path;
    QString position;
    QString remark;
    QString date;
};

// The load of the project-data dialog: the list, the current project (the
// last equal entry wins) and its recorded folder.
ProjectDialogFields loadProjectDialog(SuiteSettings& s, const QString& today);
// Choosing entry (from 1) of the project list: its recorded folder.
QString chooseProject(SuiteSettings& s, int entry);
// The commit of the fields: a new, non-empty project is appended with the
// path field's folder; an empty project folder becomes the default folder.
void commitProjectDialog(SuiteSettings& s, const ProjectDialogFields& f);
// The file name proposed for saving: position, "-" and remark, every
// character as typed. A '/' names a folder, which the save dialog shows
// before anything is written.
QString proposedFileName(const ProjectData& p);

// The name a data file is saved under: name with ".ext" appended unless it
// already ends in ext (case counts). A name without a file part (empty,
// blanks, a folder) gives an empty name: a save never writes ".ext".
QString withFileExtension(const QString& name, const QString& ext);
// The same, but a name without a file part gets ".ext" too, for the
// programs whose save writes the position whatever its name.
QString withFileExtensionEvenAlone(const QString& name, const QString& ext);

} // namespace common
