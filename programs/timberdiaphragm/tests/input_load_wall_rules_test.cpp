#include "programs/timberdiaphragm/app/load_wall_rules.h"

#include <gtest/gtest.h>

using namespace timberdiaphragm;

namespace {

const QString kSame =
    QStringLiteral("Mindestens eine Wand ist deckungsgleich mit einer weiteren Wand, bitte korrigieren!");
const QString kNoLength = QStringLiteral("Mindestens eine Wand hat keine Länge, bitte korrigieren!");
const QString kOutside =
    QStringLiteral("Mindestens eine Wand liegt zumindest teilweise außerhalb vom Grundriss, bitte korrigieren!");

struct WallCase {
    const char* what;
    std::vector<WallRow> walls;
    QString expected;
};

class WallChecks : public ::testing::TestWithParam<WallCase> {};

TEST_P(WallChecks, FirstRefusalOrNone)
{
    const WallCase& c = GetParam();
    const PlanExtents plan{0, 0, 12, 10};
    const InputCheck r = checkWalls(c.walls, plan);
    EXPECT_EQ(r.message, c.expected) << c.what;
    EXPECT_EQ(r.blocking, !c.expected.isEmpty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WallChecks,
    ::testing::Values(WallCase{"edge wall along y = 0", {{0, 0, 12, 0}, {0, 10, 12, 10}}, QString()},
                      WallCase{"wall along y", {{0, 0, 0, 10}}, QString()},
                      WallCase{"two equal rows", {{0, 0, 12, 0}, {0, 0, 12, 0}}, kSame},
                      WallCase{"same wall with ends swapped", {{0, 0, 12, 0}, {12, 0, 0, 0}}, QString()},
                      WallCase{"two empty rows: coincident first", {{0, 0, 0, 0}, {0, 0, 0, 0}}, kSame},
                      WallCase{"one empty row", {{0, 0, 0, 0}}, kNoLength},
                      WallCase{"beyond bx", {{0, 0, 12.001f, 0}}, kOutside},
                      WallCase{"below y = 0", {{0, -0.5f, 0, 5}}, kOutside}));

TEST(WallChecks, NoWallIsANoteOnly)
{
    const InputCheck r = checkWalls({}, PlanExtents{0, 0, 12, 10});
    EXPECT_EQ(r.message, QStringLiteral("Es wurde noch keine Wand eingegeben!"));
    EXPECT_EQ(r.title, QStringLiteral("Hinweis"));
    EXPECT_FALSE(r.blocking);
}

TEST(PointLoadChecks, DistanceAlongTheEdgeItActsOn)
{
    // bx 12, by 10: loads in x lie along by, loads in y along bx.
    const struct {
        std::vector<PointLoadRow> loads;
        QString expected;
    } cases[] = {
        {{{1, 1, 10, 10}, {2, 1, 10, 12}}, QString()},
        {{{1, 1, 10, 2}, {1, 2, 10, 10.5}},
         QStringLiteral("Bei Einzellast Nr.2 ist der Abstand vom Nullpunkt zu groß, bitte korrigieren!")},
        {{{2, 1, 5, 12.5}}, QStringLiteral("Bei Einzellast Nr.1 ist der Abstand vom Nullpunkt zu groß, bitte korrigieren!")},
        // A row whose direction cell was left empty: without a force it is
        // harmless, with one it would act nowhere.
        {{{1, 1, 10, 2}, {0, 0, 0, 6}}, QString()},
        {{{1, 1, 10, 2}, {0, 0, 10, 6}}, QStringLiteral("Bei Einzellast Nr.2 ist keine Richtung gewählt, bitte ergänzen!")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkPointLoads(c.loads, 12, 10).message, c.expected);
}

} // namespace
