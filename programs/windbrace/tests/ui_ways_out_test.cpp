// The real program, started as a user starts it, must end after each way out.
#include "platform/testing/driven_program.h"

#include <gtest/gtest.h>

namespace {

struct WayOut {
    const char* name;
    QStringList steps; // after the start-up's project-data dialog is closed
};

class WaysOut : public ::testing::TestWithParam<WayOut> {};

} // namespace

TEST_P(WaysOut, EndTheProcess)
{
    QStringList steps = {QStringLiteral("button:Zurück")};
    steps += GetParam().steps;
    const platform::test::DrivenRun run = platform::test::runDriven(
        QStringLiteral(WINDBRACE_EXECUTABLE), QStringLiteral(BRAMIL_UI_DRIVER_DIR), steps, 60000);
    EXPECT_TRUE(run.ended) << "still running after the way out\n" << run.errors.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Every step was taken, so the program ended by the way out.
    EXPECT_TRUE(run.errors.contains(QStringLiteral("ui driver: ") + steps.last())) << run.errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Windbrace, WaysOut,
    ::testing::Values(
        WayOut{"menu", {QStringLiteral("menu:Schließen"), QStringLiteral("button:Ja")}},
        WayOut{"toolbar", {QStringLiteral("tool:Programm beenden"), QStringLiteral("button:Ja")}},
        WayOut{"frame", {QStringLiteral("frame"), QStringLiteral("button:Ja")}},
        // A new position is unsaved: the save question first, then the end question.
        WayOut{"menu after new", {QStringLiteral("menu:Neu"), QStringLiteral("button:Zurück"),
                                  QStringLiteral("menu:Schließen"), QStringLiteral("button:Nein"),
                                  QStringLiteral("button:Ja")}},
        // The print dialog and the result view give the main window back.
        WayOut{"after the print dialog", {QStringLiteral("button:Werte ausdrucken"), QStringLiteral("button:Abbruch"),
                                          QStringLiteral("menu:Schließen"), QStringLiteral("button:Ja")}},
        WayOut{"after the result view", {QStringLiteral("button:Ergebnisse einsehen"),
                                         QStringLiteral("button:Zurück zum Hauptfenster"),
                                         QStringLiteral("menu:Schließen"), QStringLiteral("button:Ja")}},
        // No to the end question keeps the program; the toolbar ends it then.
        WayOut{"frame refused, then toolbar", {QStringLiteral("frame"), QStringLiteral("button:Nein"),
                                               QStringLiteral("tool:Programm beenden"), QStringLiteral("button:Ja")}}),
    [](const ::testing::TestParamInfo<WayOut>& i) {
        std::string n = i.param.name;
        for (char& c : n)
            if (c == ' ' || c == ',')
                c = '_';
        return n;
    });
