#pragma once

// The real program, started as a user starts it, must end after each way
// out: each program's table of ways, run through the ui driver.

#include "platform/testing/driven_program.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cctype>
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
    QStringList steps = {QStringLiteral("button:Zurück zum Hauptfenster")};
    steps += wayOut;
    const DrivenRun run = runDriven(executable, QStringLiteral(BRAMIL_UI_DRIVER_DIR), steps, 60000);
    EXPECT_TRUE(run.ended) << "still running after the way out\n" << run.errors.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Every step was taken, so the program ended by the way out.
    EXPECT_TRUE(run.errors.contains(QStringLiteral("ui driver: ") + steps.last())) << run.errors.toStdString();
}

// A window without a control box and the user's close request there (its
// close box all the same, Alt+F4): the window stays as it was, with no
// button pressed and, where a check box of the window is named, with the
// change made before the request still shown; its own button `leave` then
// closes it, and the steps `end` (by default the program's close from its
// frame with its questions answered) end the program.
struct CloseRequest {
    const char* program;
    const char* window; // its title
    QStringList open;   // the steps that open it, after the project-data dialog
    const char* leave;  // its own way out, by caption or tool tip
    const char* changed = nullptr; // a check box's caption, ticked or cleared before the request
    QStringList end = {};
};

inline void PrintTo(const CloseRequest& c, std::ostream* os)
{
    *os << c.program << ": " << c.window;
}

// Opens the window, changes it, asks it to close, looks that it stayed as it
// was, leaves it by its own button and ends the program by `end`, which must
// end the process.
inline void expectCloseRequestLeavesTheWindow(const QString& executable, const CloseRequest& c, const QStringList& end)
{
    const QString title = QString::fromUtf8(c.window).trimmed();
    const QString changed = c.changed ? QString::fromUtf8(c.changed) : QString();
    QStringList steps = {QStringLiteral("button:Zurück zum Hauptfenster")};
    steps += c.open;
    steps << QStringLiteral("shown:") + title;
    if (c.changed)
        steps << QStringLiteral("state:") + changed << QStringLiteral("button:") + changed
              << QStringLiteral("state:") + changed;
    steps << QStringLiteral("close:") + title << QStringLiteral("requested:") + title
          << QStringLiteral("shown:") + title;
    if (c.changed)
        steps << QStringLiteral("state:") + changed;
    steps << QStringLiteral("button:") + QString::fromUtf8(c.leave) << QStringLiteral("gone:") + title;
    steps += end;
    const DrivenRun run = runDriven(executable, QStringLiteral(BRAMIL_UI_DRIVER_DIR), steps, 60000);
    EXPECT_TRUE(run.ended) << "still running after the way out\n" << run.errors.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("ui driver: %1 pressed nothing\n").arg(title)))
        << run.errors.toStdString();
    EXPECT_FALSE(
        run.errors.contains(QStringLiteral("ui driver: %1 pressed %2\n").arg(title, QString::fromUtf8(c.leave))))
        << "the close request pressed the way out\n"
        << run.errors.toStdString();
    // Every step was taken, so the program ended by the last one.
    EXPECT_TRUE(run.errors.contains(QStringLiteral("ui driver: ") + steps.last() + QLatin1Char('\n')))
        << run.errors.toStdString();
    if (!c.changed)
        return;
    // Before the change, after it, and after the close request.
    QStringList states;
    const QString prefix = QStringLiteral("ui driver: ") + changed + QStringLiteral(" is ");
    for (const QString& line : run.errors.split(QLatin1Char('\n')))
        if (line.startsWith(prefix))
            states << line.mid(prefix.size());
    ASSERT_EQ(states.size(), 3) << run.errors.toStdString();
    EXPECT_NE(states[0], states[1]) << "the change did not reach " << c.changed;
    EXPECT_EQ(states[2], states[1]) << "the close request undid the change\n" << run.errors.toStdString();
}

// The program and the way's name as a test name: blanks and commas become
// underscores.
inline std::string testNameOf(std::string n)
{
    std::string out;
    for (char c : n) {
        if (c == ' ' || c == ',' || c == '/' || c == '-' || c == '.')
            out += '_';
        else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
            out += c;
        else if (static_cast<unsigned char>(c) >= 0xC0)
            out += 'x'; // the first byte of an umlaut
    }
    return out;
}

inline std::string wayOutName(const ::testing::TestParamInfo<WayOut>& i)
{
    return testNameOf(std::string(i.param.program) + "_" + i.param.name);
}

inline std::string closeRequestName(const ::testing::TestParamInfo<CloseRequest>& i)
{
    return testNameOf(std::string(i.param.program) + "_" + i.param.window) + "_" + std::to_string(i.index);
}

} // namespace platform::test
