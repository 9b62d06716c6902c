#pragma once

#include "common/core/filled_values.h"

#include <QString>
#include <QStringList>

namespace beams {

// The messages of a beam program when it opens a data file.

// The file's extension is not the program's.
void showUnfitDataFile();
// The file was not loaded: it could not be read (missing) or is damaged;
// problem names the line and the reason of the damage.
void showUnreadDataFile(const QString& path, bool missing, const QString& problem = QString());
// The file at path was loaded, but these values stand on their defaults or
// replaced a 0 of an older file; nothing when both lists are empty.
void showDefaultedValues(const QString& path, const common::FilledValues& defaulted);
// The file at path was loaded, but these choices (line, code and the choice
// taken) hold a code the program does not offer and took a new position's
// choice; nothing when the list is empty.
void showChoicesTakenAsNew(const QString& path, const QStringList& taken);

} // namespace beams
