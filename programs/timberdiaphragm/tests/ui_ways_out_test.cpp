// The real program, started as a user starts it, must end after each way out.
#include "platform/testing/ways_out.h"

namespace {

using platform::test::WayOut;

class DiaphragmWaysOut : public ::testing::TestWithParam<WayOut> {};

} // namespace

TEST_P(DiaphragmWaysOut, EndTheProcess)
{
    platform::test::expectWayOutEnds(QStringLiteral(TIMBERDIAPHRAGM_EXECUTABLE), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Timberdiaphragm, DiaphragmWaysOut,
    ::testing::Values(WayOut{"menu", {QStringLiteral("menu:Schließen")}},
                      WayOut{"toolbar", {QStringLiteral("tool:Programm beenden")}},
                      WayOut{"frame", {QStringLiteral("frame"), QStringLiteral("button:Ja")}},
                      // A new position is unsaved: the save question comes first.
                      WayOut{"menu after new",
                             {QStringLiteral("menu:Neu"), QStringLiteral("button:Zurück"),
                              QStringLiteral("menu:Schließen"), QStringLiteral("button:Nein")}},
                      WayOut{"frame after new",
                             {QStringLiteral("menu:Neu"), QStringLiteral("button:Zurück"), QStringLiteral("frame"),
                              QStringLiteral("button:Nein"), QStringLiteral("button:Ja")}}),
    platform::test::wayOutName);
