#pragma once

// The real program, started as a user starts it, must end after each way
// out: each program's table of ways, run through the ui driver.

#include "platform/testing/driven_program.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace platform::test {

struct WayOut {
    const char* program; // the program's target name
    const char* name;
    QStringList steps; // after the start-up's project-data dialog is closed
};

// A way as gtest prints it (and ctest lists it): program and name, not bytes.
inline void PrintTo(const WayOut& w, std::ostream* os)
{
    *os << w.program << ": " << w.name;
}

// Closes the start-up's project-data dialog, takes the steps and expects the
// program to have ended by itself after the last one.
inline void expectWayOutEnds(const QString& executable, const QStringList& wayOut)
{
    QStringList steps = {QStringLiteral("button:Zurück")};
    steps += wayOut;
    const DrivenRun run = runDriven(executable, QStringLiteral(BRAMIL_UI_DRIVER_DIR), steps, 60000);
    EXPECT_TRUE(run.ended) << "still running after the way out\n" << run.errors.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Every step was taken, so the program ended by the way out.
    EXPECT_TRUE(run.errors.contains(QStringLiteral("ui driver: ") + steps.last())) << run.errors.toStdString();
}

// The program and the way's name as a test name: blanks and commas become
// underscores.
inline std::string wayOutName(const ::testing::TestParamInfo<WayOut>& i)
{
    std::string n = std::string(i.param.program) + "_" + i.param.name;
    for (char& c : n)
        if (c == ' ' || c == ',')
            c = '_';
    return n;
}

} // namespace platform::test
