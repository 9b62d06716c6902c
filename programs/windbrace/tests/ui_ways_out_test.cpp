// The real program, started as a user starts it, must end after each way out.
#include "platform/testing/ways_out.h"

namespace {

using platform::test::WayOut;

class WaysOut : public ::testing::TestWithParam<WayOut> {};

} // namespace

TEST_P(WaysOut, EndTheProcess)
{
    platform::test::expectWayOutEnds(QStringLiteral(WINDBRACE_EXECUTABLE), GetParam().steps);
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
    platform::test::wayOutName);
