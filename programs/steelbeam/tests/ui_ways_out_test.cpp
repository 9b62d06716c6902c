// The real program, started as a user starts it, must end after each way out.
#include "platform/testing/ways_out.h"

namespace {

using platform::test::WayOut;

class WaysOut : public ::testing::TestWithParam<WayOut> {};

} // namespace

TEST_P(WaysOut, EndTheProcess)
{
    platform::test::expectWayOutEnds(QStringLiteral(STEELBEAM_EXECUTABLE), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Steelbeam, WaysOut,
    ::testing::Values(
        WayOut{"menu", {QStringLiteral("menu:Schließen")}},
        WayOut{"toolbar", {QStringLiteral("tool:Programm beenden")}},
        WayOut{"frame", {QStringLiteral("frame"), QStringLiteral("button:Ja")}},
        // A new position: the save question first, then the end.
        WayOut{"toolbar after new", {QStringLiteral("menu:Neu"), QStringLiteral("button:Zurück"),
                                     QStringLiteral("tool:Programm beenden"), QStringLiteral("button:Nein")}}),
    platform::test::wayOutName);
