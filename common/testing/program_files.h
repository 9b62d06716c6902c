#pragma once

// The shipped tables in the test's program folder, as an installation has them.

#include "platform/testing/test_environment.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

namespace common::test {

// The concrete design tables.
inline void installDesignTables()
{
    for (const char* name : {"kdTab.dat", "kdTab2.dat", "RhoTab.dat"})
        ASSERT_TRUE(platform::test::copyIntoProgramFolder(QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/design-tables/")
                                                          + QLatin1String(name)));
}

// Every steel profile table.
inline void installProfiles()
{
    const QDir shipped(QStringLiteral(BRAMIL_SOURCE_DATA_DIR "/profiles"));
    for (const QString& name : shipped.entryList({QStringLiteral("*.dat")}, QDir::Files))
        ASSERT_TRUE(platform::test::copyIntoProgramFolder(shipped.filePath(name)));
}

} // namespace common::test
