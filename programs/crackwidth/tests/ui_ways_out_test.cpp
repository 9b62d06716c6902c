// The real program, started as a user starts it, must end after each way out.
#include "platform/testing/ways_out.h"

namespace {

using platform::test::WayOut;

class WaysOut : public ::testing::TestWithParam<WayOut> {};

} // namespace

TEST_P(WaysOut, EndTheProcess)
{
    platform::test::expectWayOutEnds(QStringLiteral(CRACKWIDTH_EXECUTABLE), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Crackwidth, WaysOut,
    ::testing::Values(
        WayOut{"menu", {QStringLiteral("menu:Schließen")}},
        WayOut{"toolbar", {QStringLiteral("tool:Programm beenden")}},
        WayOut{"frame", {QStringLiteral("frame"), QStringLiteral("button:Ja")}},
        // A changed position: the save question first, then the end.
        WayOut{"menu after new", {QStringLiteral("menu:Neu"), QStringLiteral("button:Zurück"),
                                  QStringLiteral("menu:Schließen"), QStringLiteral("button:Nein")}},
        // No to the end question keeps the program, its position now counts
        // as changed; the toolbar ends it then, after the save question.
        WayOut{"frame refused, then toolbar", {QStringLiteral("frame"), QStringLiteral("button:Nein"),
                                               QStringLiteral("tool:Programm beenden"), QStringLiteral("button:Nein")}}),
    platform::test::wayOutName);
