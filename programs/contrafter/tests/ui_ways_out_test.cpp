// The real program, started as a user starts it, must end after each way out.
#include "platform/testing/ways_out.h"

namespace {

using platform::test::WayOut;

class WaysOut : public ::testing::TestWithParam<WayOut> {};

} // namespace

TEST_P(WaysOut, EndTheProcess)
{
    platform::test::expectWayOutEnds(QStringLiteral(CONTRAFTER_EXECUTABLE), GetParam().steps);
}

// Every way out asks the end question; unsaved data are offered for saving first.
INSTANTIATE_TEST_SUITE_P(
    Contrafter, WaysOut,
    ::testing::Values(WayOut{"menu", {QStringLiteral("menu:Schließen"), QStringLiteral("button:Ja")}},
        WayOut{"toolbar", {QStringLiteral("tool:Programm beenden"), QStringLiteral("button:Ja")}},
        WayOut{"frame", {QStringLiteral("frame"), QStringLiteral("button:Ja")}},
        WayOut{"menu after new", {QStringLiteral("menu:Neu"), QStringLiteral("button:Zurück"),
                                  QStringLiteral("menu:Schließen"), QStringLiteral("button:Nein"),
                                  QStringLiteral("button:Ja")}},
        WayOut{"frame refused, then toolbar", {QStringLiteral("frame"), QStringLiteral("button:Nein"),
                                               QStringLiteral("tool:Programm beenden"), QStringLiteral("button:Ja")}}),
    platform::test::wayOutName);
