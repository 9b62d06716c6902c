#pragma once

#include <QString>

namespace platform::test {

// Registers a listener that gives every test a fresh temporary program folder
// and suite configuration folder, the comma as decimal separator and no
// message presenter; the folders are removed after the test.
void installPerTestEnvironment();

// The temporary program folder of the running test (with a trailing '/').
QString testProgramFolder();

// Copies a file into the running test's program folder.
bool copyIntoProgramFolder(const QString& sourcePath, const QString& name = QString());

} // namespace platform::test
