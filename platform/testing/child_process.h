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

} // namespace platform::test
