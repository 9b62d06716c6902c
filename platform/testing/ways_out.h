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
    EXPECT_FALSE(run.errors.contains(QStringLiteral(" names no close action"))) << run.errors.toStdString();
}

// A window without a control box and what the window system's close request
// (its close box all the same, Alt+F4) does there: the button it presses,
// by caption or tool tip ("nothing": none), whether the window goes and,
// where a check box of the window is named, whether its change was taken
// over (the window opened again shows it) or left as it was.
struct CloseRequest {
    const char* program;
    const char* window; // its title
    QStringList open;   // the steps that open it, after the project-data dialog
    const char* pressed;
    bool closes;
    const char* changed = nullptr; // a check box's caption, ticked or cleared before the request
    bool taken = false;
};

inline void PrintTo(const CloseRequest& c, std::ostream* os)
{
    *os << c.program << ": " << c.window;
}

// Opens the window, changes it, asks it to close, looks whether it went and
// what it kept; the program is ended at once afterwards.
inline void expectCloseRequest(const QString& executable, const CloseRequest& c)
{
    const QString title = QString::fromUtf8(c.window).trimmed();
    const QString changed = c.changed ? QString::fromUtf8(c.changed) : QString();
    QStringList steps = {QStringLiteral("button:Zurück zum Hauptfenster")};
    steps += c.open;
    steps << QStringLiteral("shown:") + title;
    if (c.changed)
        steps << QStringLiteral("state:") + changed << QStringLiteral("button:") + changed
              << QStringLiteral("state:") + changed;
    steps << QStringLiteral("close:") + title << (c.closes ? QStringLiteral("gone:") : QStringLiteral("shown:")) + title;
    if (c.changed)
        steps += c.open;
    if (c.changed)
        steps << QStringLiteral("shown:") + title << QStringLiteral("state:") + changed;
    steps << QStringLiteral("quit");
    const DrivenRun run = runDriven(executable, QStringLiteral(BRAMIL_UI_DRIVER_DIR), steps, 60000);
    EXPECT_TRUE(run.ended) << run.errors.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("ui driver: %1 pressed %2\n").arg(title, QString::fromUtf8(c.pressed))))
        << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("ui driver: quit"))) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains(QStringLiteral(" names no close action"))) << run.errors.toStdString();
    if (!c.changed)
        return;
    // Before the change, after it, and in the window opened again.
    QStringList states;
    const QString prefix = QStringLiteral("ui driver: ") + changed + QStringLiteral(" is ");
    for (const QString& line : run.errors.split(QLatin1Char('\n')))
        if (line.startsWith(prefix))
            states << line.mid(prefix.size());
    ASSERT_EQ(states.size(), 3) << run.errors.toStdString();
    EXPECT_NE(states[0], states[1]) << "the change did not reach " << c.changed;
    EXPECT_EQ(states[2], c.taken ? states[1] : states[0]) << run.errors.toStdString();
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
