// The real program, started as a user starts it, must end after each way out.
#include "platform/testing/ways_out.h"

namespace {

using platform::test::WayOut;

class WaysOut : public ::testing::TestWithParam<WayOut> {};

} // namespace

TEST_P(WaysOut, EndTheProcess)
{
    platform::test::expectWayOutEnds(QStringLiteral(PADFOOTING_EXECUTABLE), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Padfooting, WaysOut,
    ::testing::Values(
        WayOut{"menu", {QStringLiteral("menu:Schließen")}},
        WayOut{"toolbar", {QStringLiteral("tool:Programm beenden")}},
        WayOut{"frame", {QStringLiteral("frame"), QStringLiteral("button:Ja")}},
        // A new position is unsaved: the save question first, then the end.
        WayOut{"menu after new", {QStringLiteral("menu:Neu"), QStringLiteral("button:Zurück"),
                                  QStringLiteral("menu:Schließen"), QStringLiteral("button:Nein")}},
        // The window system's close asks the save question too, then the quit question.
        WayOut{"frame after new", {QStringLiteral("menu:Neu"), QStringLiteral("button:Zurück"), QStringLiteral("frame"),
                                   QStringLiteral("button:Nein"), QStringLiteral("button:Ja")}},
        // No to the quit question keeps the program; the toolbar ends it then.
        WayOut{"frame refused, then toolbar",
               {QStringLiteral("frame"), QStringLiteral("button:Nein"), QStringLiteral("tool:Programm beenden")}}),
    platform::test::wayOutName);
