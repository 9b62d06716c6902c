#pragma once

// The suite's decimal separator on screen, "Dezimal.dat" in the suite's
// configuration folder: one line holding "," or "." (suitestart's "Komma
// ein" and "Komma aus" write it). The file is read and written here only;
// the platform context holds the separator taken.

#include <QByteArray>
#include <QChar>
#include <QString>

namespace common {

// Where the file lives: the suite's configuration folder of the context.
QString localeSettingPath();

// The separator the bytes hold: a line of "," or "." (bare, or quoted as
// the text form writes a text), then nothing but blank lines. False, with
// the line and the reason in problem, for anything else; decimal is then
// left as it was.
bool readLocaleSettingBytes(const QByteArray& bytes, QChar& decimal, QString* problem = nullptr);

// At a program's start: gives the platform context the separator of the
// file. A missing file means the comma and says nothing; one that cannot be
// taken is named once with its line and reason, and the comma holds.
void loadLocaleSetting();

// Writes the file and gives the context the separator; false (with a
// German reason in error) when it could not be written, and then the file
// and the separator stay as they were.
bool saveLocaleSetting(QChar decimal, QString* error = nullptr);

} // namespace common
