// The real program, started as a user starts it, must end after each way out.
#include "platform/testing/ways_out.h"

namespace {

using platform::test::WayOut;

class WaysOut : public ::testing::TestWithParam<WayOut> {};

} // namespace

TEST_P(WaysOut, EndTheProcess)
{
    platform::test::expectWayOutEnds(QStringLiteral(STEELCOLUMN_EXECUTABLE), GetParam().steps);
}

// A saved position ends without a question; an unsaved one asks to save first.
INSTANTIATE_TEST_SUITE_P(
    Steelcolumn, WaysOut,
    ::testing::Values(WayOut{"menu", {QStringLiteral("menu:Schließen")}},
        WayOut{"toolbar", {QStringLiteral("tool:Programm beenden")}},
        WayOut{"frame", {QStringLiteral("frame")}},
        WayOut{"frame after new", {QStringLiteral("menu:Neu"), QStringLiteral("button:Zurück"),
                                   QStringLiteral("frame"), QStringLiteral("button:Nein")}},
        WayOut{"toolbar after new", {QStringLiteral("menu:Neu"), QStringLiteral("button:Zurück"),
                                     QStringLiteral("tool:Programm beenden"), QStringLiteral("button:Nein")}}),
    platform::test::wayOutName);
