// The real program, started as a user starts it, must end after each way out.
#include "platform/testing/ways_out.h"

namespace {

using platform::test::WayOut;

class WaysOut : public ::testing::TestWithParam<WayOut> {};

} // namespace

TEST_P(WaysOut, EndTheProcess)
{
    platform::test::expectWayOutEnds(QStringLiteral(PLANEFRAME_EXECUTABLE), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Planeframe, WaysOut,
    ::testing::Values(
        WayOut{"menu", {QStringLiteral("menu:Schließen")}},
        WayOut{"toolbar", {QStringLiteral("tool:Programm beenden")}},
        WayOut{"frame", {QStringLiteral("frame"), QStringLiteral("button:Ja")}},
        // A new position counts as changed: the save question first.
        WayOut{"menu after new", {QStringLiteral("menu:Neu"), QStringLiteral("button:Zurück"),
                                  QStringLiteral("menu:Schließen"), QStringLiteral("button:Nein")}},
        WayOut{"frame refused, then menu", {QStringLiteral("frame"), QStringLiteral("button:Nein"),
                                            QStringLiteral("menu:Schließen")}}),
    platform::test::wayOutName);
