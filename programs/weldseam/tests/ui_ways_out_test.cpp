// The real program, started as a user starts it, must end after each way out.
#include "platform/testing/ways_out.h"

namespace {

using platform::test::WayOut;

class WeldseamWaysOut : public ::testing::TestWithParam<WayOut> {};

} // namespace

TEST_P(WeldseamWaysOut, EndTheProcess)
{
    platform::test::expectWayOutEnds(QStringLiteral(WELDSEAM_EXECUTABLE), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Weldseam, WeldseamWaysOut,
                         ::testing::Values(WayOut{"menu", {QStringLiteral("menu:Schließen")}},
                                           WayOut{"toolbar", {QStringLiteral("tool:Programm beenden")}},
                                           WayOut{"frame", {QStringLiteral("frame"), QStringLiteral("button:Ja")}},
                                           // A new position counts as saved: the end follows at once.
                                           WayOut{"menu after new",
                                                  {QStringLiteral("menu:Neu"), QStringLiteral("button:Zurück"),
                                                   QStringLiteral("menu:Schließen")}},
                                           // No to the end question keeps the program; the toolbar ends it then.
                                           WayOut{"frame refused, then toolbar",
                                                  {QStringLiteral("frame"), QStringLiteral("button:Nein"),
                                                   QStringLiteral("tool:Programm beenden")}}),
                         platform::test::wayOutName);
