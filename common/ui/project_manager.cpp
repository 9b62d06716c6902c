/*
 * Passes the project manager's program name to the platform launcher and returns its result.
 */
#include "common/ui/project_manager.h"

#include "platform/ui/program_lookup.h"

#include <QString>

namespace common {

bool startProjectManager()
{
    return platform::startInstalledProgramOrSay(QString::fromLatin1(kProjectManagerProgram), QStringLiteral("Achtung"));
}

} // namespace common
