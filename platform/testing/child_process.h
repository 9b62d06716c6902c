#pragma once

#include <QString>

#include <functional>

namespace platform::test {

// Runs body in a forked copy of the test process and returns its exit code
// (128 + the signal when a signal ended it). Expectations inside body do not
// reach the parent: body reports through its exit code.
int runInChild(const std::function<int()>& body);

// Exit code of a child that could not set up what it needed (no mount rights).
inline constexpr int kChildCannotRun = 77;

// In a child only: gives it a mount namespace of its own and mounts a tmpfs of
// the given size on folder. False where mounting is not allowed.
bool mountPrivateTmpfs(const QString& folder, int kib);

// Fills the file system of folder up to its last byte with a filler file.
bool fillFileSystem(const QString& folder);

// In a child: mounts a 64 KiB tmpfs on folder, runs prepare (which writes the
// old files), fills the disk, then runs body with the messages recorded in
// shown. Returns body's exit code, kChildCannotRun where mounting is not
// allowed, or 3 when prepare or filling failed.
int runOnFullTmpfs(const QString& folder, const std::function<bool()>& prepare,
    const std::function<int(const QStringList& shown)>& body);

} // namespace platform::test
