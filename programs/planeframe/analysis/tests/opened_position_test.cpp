// A position saved to its project file, opened again and calculated with
// the run's own services, as the main window does it.
#include "frame_fixture.h"

#include "platform/testing/scripted_messages.h"
#include "platform/testing/test_environment.h"
#include "programs/planeframe/model/project_file.h"

#include <gtest/gtest.h>

using namespace planeframe;
using namespace planeframe::test;
using platform::test::ScriptedMessages;

TEST(OpenedPosition, CalculatesEndToEnd)
{
    // Simple beam of 6 m, 4 kN/m and 12 kN at 2 m, on a pin and a roller.
    {
        Frame f;
        f.section();
        f.node(0, 0, 0, 0, 1);
        f.node(6, 0, 1, 0, 1);
        f.bar(1, 2);
        f.lineLoadZ(1, 1, 4, 4);
        f.pointLoadZ(1, 1, 2, 12);
        MainWindowHooks window;
        f.m.project().CurrentFileName = Cell(platform::test::testProgramFolder() + QStringLiteral("balken"));
        ASSERT_TRUE(saveFile(f.m, window));
    }
    Model m;
    MainWindowHooks window;
    ASSERT_TRUE(OpenProjectFile(m, window, platform::test::testProgramFolder() + QStringLiteral("balken.fr4")));
    Analysis a{m};
    CalculationRun run{a};
    ScriptedMessages msgs;
    msgs.expect(QStringLiteral("Soll die Berechnung"), platform::vbYes);
    run.Form_Load();
    run.ComStartCal_Click();
    ASSERT_TRUE(m.ResultsPresent);

    // By hand: RA = 12 + 12 * 4/6 = 20, RB = 12 + 12 * 2/6 = 16;
    // M(2 m) = 20 * 2 - 4 * 4 / 2 = 32 kNm, the largest moment.
    EXPECT_NEAR(m.SupportReactions(1, 2, 1), 20.0, 1e-3);
    EXPECT_NEAR(m.SupportReactions(1, 2, 2), 16.0, 1e-3);
    EXPECT_NEAR(m.MomentLeft(1, 100, 1), 32.0, 1e-3);
    EXPECT_NEAR(m.ShearLeft(1, 100, 1), 12.0, 1e-3);
    EXPECT_NEAR(m.ShearRight(1, 100, 1), 0.0, 1e-3);
    EXPECT_NEAR(m.MaxMoment(1, 1), 32.0, 1e-3);
    EXPECT_FLOAT_EQ(m.MaxMomentX(1, 1), 2.0f);
    EXPECT_NEAR(m.BarShortFormValues(3, 1, 1), 20.0, 1e-3);
    EXPECT_NEAR(m.BarShortFormValues(4, 1, 1), -16.0, 1e-3);
    // w(3 m) = 5qL^4/384EI + P a x' (L^2 - a^2 - x'^2) / 6 L EI, a = 2, x' = L - x = 3.
    const double EI = kE * kI * 1e-4;
    const double w = 5 * 4 * 1296 / (384 * EI) + 12 * 2 * 3 * (36 - 4 - 9) / (6 * 6 * EI);
    EXPECT_NEAR(m.DeflectionLine(1, 150, 1), 100 * w, 1e-5);
    EXPECT_EQ(m.barCount(), 1);
    EXPECT_EQ(m.BarLoadCount(1), 2);
}
