#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace platform {

// Where a program given by bare file name is found: the program folder, then
// the search path; not the current folder, which on Linux is arbitrary and
// may hold anything. A Windows name ("Dossiva.exe") is also looked for
// without ".exe" and in lower case. Empty when not found.
QString findProgram(const QString& fileName);
// A bare program name looked for on the search path only (its absolute
// entries), also without ".exe" and in lower case. Empty when not found.
QString findOnSearchPath(const QString& fileName);

// Starts a program by file name with its arguments, detached, without a
// shell (nothing in a name or argument is interpreted). Pending events are
// let through first. False when it is missing or would not start.
bool startProgram(const QString& fileName, const QStringList& arguments = {});
// As startProgram, and "Programm nicht gefunden !" when it fails.
bool startProgramOrSay(const QString& fileName, const QString& title = QString(), const QStringList& arguments = {});

// How a found program is started (its path, arguments and working folder);
// tests replace it to see what would run.
using ProgramStarter = std::function<bool(const QString& path, const QStringList& arguments, const QString& folder)>;
void setProgramStarter(ProgramStarter starter);

// Opens a web address (http and https only) with the desktop's browser.
// False when nothing could be started. The desktop's opener may start and
// then find no browser; `failed` is called when it ends so (the call itself
// returns at once).
bool openAddress(const QUrl& address, std::function<void()> failed = {});

// Opens the contents of a help file. The old help files are replaced by a
// document of the same name beside the program (".pdf", ".html", ".htm",
// ".txt", or the name itself); when there is none the user is told so,
// unless `reportMissing` is false: then a failing call is ignored.
bool showHelpContents(const QString& helpFile, bool reportMissing = true);
// The document that stands in for a help file; empty when none is installed.
QString helpDocumentFor(const QString& helpFile);

// How documents and addresses are handed to the desktop; tests replace it.
using DocumentOpener = std::function<bool(const QUrl&)>;
void setDocumentOpener(DocumentOpener opener);

} // namespace platform
