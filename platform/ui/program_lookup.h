#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Where a program given by bare file name is found: the program folder, then
// the search path; never the current folder, which on Linux is arbitrary and
// may hold anything. A Windows name ("Dossiva.exe") is also looked for
// without ".exe" and in lower case. Empty when not found.
QString findInstalledProgram(const QString& fileName);

// Starts such a program detached, without a shell; "Programm nicht gefunden !"
// with the error icon when it is missing or would not start.
bool startInstalledProgramOrSay(const QString& fileName, const QString& title, const QStringList& arguments = {});

// The suite's programs stand side by side: "rcbeam.exe" is
// <suite folder>/rcbeam/rcbeam, where the suite folder is the parent of the
// running program's folder.
QString suiteProgramPath(const QString& fileName);
// Starts a suite program detached, without a shell, with its own folder as
// working folder: the suite's own file, else the name on the search path
// (never the current folder); false, and nothing said, when it is missing or
// will not start.
bool startSuiteProgram(const QString& fileName);

} // namespace platform
