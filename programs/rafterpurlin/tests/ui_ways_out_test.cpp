// The real program, started as a user starts it, must end after each way out.
#include "platform/testing/ways_out.h"

namespace {

using platform::test::WayOut;

class WaysOut : public ::testing::TestWithParam<WayOut> {};

} // namespace

TEST_P(WaysOut, EndTheProcess)
{
    platform::test::expectWayOutEnds(QStringLiteral(RAFTERPURLIN_EXECUTABLE), GetParam().steps);
}

// "Schließen" ends without the end question; the close box asks it.
INSTANTIATE_TEST_SUITE_P(
    Rafterpurlin, WaysOut,
    ::testing::Values(WayOut{"menu", {QStringLiteral("menu:Schließen")}},
        WayOut{"toolbar", {QStringLiteral("tool:Programm beenden")}},
        WayOut{"frame", {QStringLiteral("frame"), QStringLiteral("button:Ja")}},
        // A new position is unsaved: the save question first.
        WayOut{"menu after new", {QStringLiteral("menu:Neu"), QStringLiteral("button:Zurück"),
                                  QStringLiteral("menu:Schließen"), QStringLiteral("button:Nein")}},
        WayOut{"frame after new", {QStringLiteral("menu:Neu"), QStringLiteral("button:Zurück"),
                                   QStringLiteral("frame"), QStringLiteral("button:Nein"),
                                   QStringLiteral("button:Ja")}},
        // No to the end question keeps the program; the toolbar ends it then.
        WayOut{"frame refused, then toolbar", {QStringLiteral("frame"), QStringLiteral("button:Nein"),
                                               QStringLiteral("tool:Programm beenden")}}),
    platform::test::wayOutName);
