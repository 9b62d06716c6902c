// The real program, started as a user starts it, must end after each way out.
#include "platform/testing/ways_out.h"

namespace {

using platform::test::WayOut;

class WaysOut : public ::testing::TestWithParam<WayOut> {};

} // namespace

TEST_P(WaysOut, EndTheProcess)
{
    platform::test::expectWayOutEnds(QStringLiteral(MASONRYWALL_EXECUTABLE), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Masonrywall, WaysOut,
    ::testing::Values(WayOut{"menu", {QStringLiteral("menu:Schließen"), QStringLiteral("button:Ja")}},
                      WayOut{"toolbar", {QStringLiteral("tool:Programm beenden"), QStringLiteral("button:Ja")}},
                      WayOut{"frame", {QStringLiteral("frame"), QStringLiteral("button:Ja")}},
                      // A new position counts as changed: the save question first.
                      WayOut{"menu after new", {QStringLiteral("menu:Neu"), QStringLiteral("button:Zurück"),
                                                QStringLiteral("menu:Schließen"), QStringLiteral("button:Nein"),
                                                QStringLiteral("button:Ja")}}),
    platform::test::wayOutName);
