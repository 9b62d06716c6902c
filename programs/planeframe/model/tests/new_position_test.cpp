/*
 * Runs NewProject on a model that already holds data and checks what it clears, what it sets to a
 * starting value and what it leaves alone. The first test gives the model values that differ from
 * the expected ones, so a field the reset skips shows up as a failure. It then reads the model
 * back and compares the calls recorded by the window. The second test does the same for the
 * section presets of applyStartupPresets.
 */
#include "programs/planeframe/model/new_position.h"

#include "programs/planeframe/model/tests/recording_window.h"

#include <gtest/gtest.h>

using namespace planeframe;
using planeframe::test::RecordingWindow;

TEST(NewProject, EmptiesAFullPosition)
{
    Model m;
    m.NodeCount = Cell(MaxNodes);
    m.NodeX.redim(Bounds{1, MaxNodes});
    m.NodeZ.redim(Bounds{1, MaxNodes});
    m.NodeX.fill(Cell(3.5));
    m.NodeZ.fill(Cell(1.0));
    m.BarCount = Cell(MaxBars);
    m.BarTable.redim(Bounds{1, 10}, Bounds{1, BarSlots});
    m.BarTable.fill(Cell(7));
    m.CrossSectionCount = 12;
    m.CrossSectionTable(1, CsName) = Cell(QStringLiteral("HEB 200"));
    // Section 50 lies beyond the count of 12 set above, so the check on it fails if the reset
    // clears only the counted rows. Combination 50 with a count of 2 does the same for LfkTerms.
    m.CrossSectionTable(50, 17) = Cell(10);
    m.LoadCaseCount = 4;
    // Sized to 100 so that the upper bound of 10 expected later proves the reset sizes the list
    // anew and does not merely blank its texts.
    m.LoadCaseName.redim(Bounds{1, 100});
    m.LoadCaseName(1) = QStringLiteral("Schnee");
    m.BarLoadCount(1) = 3;
    m.LfkCount = 2;
    m.LfkTerms(2, 20, 50) = 1.35;
    m.CalculationMode = 3;
    m.PureTruss = 1;
    m.SteelDesignMethod(1500) = 2;
    m.BarDesignAsPlate(1499) = 2;
    m.BarBucklingBetaY(3) = Cell(2.0);
    m.BarCompressionFailure(5) = true;
    m.BeddedBarCount = 3;
    m.SiteAltitude = 1100;
    m.TimberGammaM = 2.0f;
    m.KmodTable(1, 1) = 0.1f;
    m.ActionGammaF(1) = 9.0;
    m.RemarkLineCount = 5;
    m.project().PositionText = QStringLiteral("Binder");
    m.project().PositionNumber = Cell(QStringLiteral("17"));
    m.project().ProjectDate = Cell(QStringLiteral("1.1.2026"));
    m.project().ProjectName = Cell(QStringLiteral("Halle"));
    m.project().CurrentFileName = Cell(QStringLiteral("/a/b.fr4"));
    m.ResultsFlagFileName = Cell(QStringLiteral("/a/b.fq4"));
    m.ResultsPresent = true;
    m.DesignResultsPresent = -1;
    m.DataSaved = Cell(1);
    m.ShowValues.fill(0);
    m.ValuesToggle = 1;
    m.ShowNumbers = 0;
    m.ZoomFactor = 3.0;
    // A single result value, at point 0, that must survive the reset.
    m.MomentLeft.redim(Bounds{1, 1}, Bounds{0, 0}, Bounds{1, 1});
    m.MomentLeft(1, 0, 1) = 4.0f;

    RecordingWindow window;
    NewProject(m, window);

    EXPECT_EQ(m.nodeCount(), 0);
    EXPECT_EQ(m.barCount(), 0);
    // The count is 0 by now, yet the last slot must still be readable: the tables keep room for
    // MaxNodes entries.
    EXPECT_EQ(m.NodeX(MaxNodes).num(), 0.0);
    EXPECT_EQ(m.NodeZ(1).num(), 0.0);
    EXPECT_EQ(m.BarTable(10, MaxBars).num(), 0.0);
    EXPECT_EQ(m.CrossSectionCount, 0);
    EXPECT_TRUE(m.CrossSectionTable(1, CsName).isEmpty());
    EXPECT_TRUE(m.CrossSectionTable(50, 17).isEmpty());
    EXPECT_EQ(m.LoadCaseCount, 0);
    EXPECT_EQ(m.LoadCaseName.ubound(), 10);
    EXPECT_TRUE(m.LoadCaseName(1).isEmpty());
    EXPECT_EQ(m.BarLoadCount(1), 0);
    EXPECT_EQ(m.LfkCount, 0);
    EXPECT_EQ(m.LfkTerms(2, 20, 50), 0.0);
    EXPECT_EQ(m.CalculationMode, 1);
    EXPECT_EQ(m.PureTruss, 0);
    // The starting value is 1, so filling with zeros would not do. ASSERT ends the test at the
    // first wrong slot instead of reporting each one.
    for (int i = 1; i <= BarSlots; ++i) {
        ASSERT_EQ(m.SteelDesignMethod(i), 1);
        ASSERT_EQ(m.BarDesignAsPlate(i), 1);
    }
    EXPECT_EQ(m.BarBucklingBetaY(3).num(), 0.0);
    EXPECT_FALSE(m.BarCompressionFailure(5));
    EXPECT_EQ(m.BeddedBarCount, 0);
    EXPECT_EQ(m.SiteAltitude, 100);
    EXPECT_FLOAT_EQ(m.TimberGammaM, 1.3f);
    EXPECT_FLOAT_EQ(m.KmodTable(1, 1), 0.6f);
    EXPECT_DOUBLE_EQ(m.ActionGammaF(1), 1.35);
    EXPECT_EQ(m.RemarkLineCount, 0);
    EXPECT_EQ(m.RemarkLines.ubound(), 200);
    EXPECT_TRUE(m.project().PositionText.isEmpty());
    EXPECT_EQ(m.project().PositionNumber.str(), QStringLiteral("1"));
    EXPECT_TRUE(m.project().ProjectDate.isEmpty());
    EXPECT_EQ(m.project().ProjectName.str(), QStringLiteral("Halle")); // kept
    EXPECT_TRUE(m.project().CurrentFileName.isEmpty());
    EXPECT_TRUE(m.ResultsFlagFileName.isEmpty());
    EXPECT_FALSE(m.ResultsPresent);
    EXPECT_EQ(m.DesignResultsPresent, 0);
    EXPECT_EQ(m.DataSaved.toInt(), 0);
    EXPECT_EQ(m.ValuesToggle, 2);
    for (int v : {1, 2, 3, 4, 5, 7, 8, 9, 10})
        EXPECT_EQ(m.ShowValues(v), 1) << v;
    EXPECT_EQ(m.ShowValues(6), 0);
    // The model holds -1 for on, while the window is called with 1.
    EXPECT_EQ(m.ShowNumbers, -1);
    EXPECT_EQ(m.ZoomFactor, 3.0);                // not the reset's
    EXPECT_EQ(m.MomentLeft(1, 0, 1), 4.0f);      // results are left alone

    // The lists must match in order and length, so an added, dropped or swapped window call fails
    // here.
    EXPECT_EQ(window.calls, QStringList({"buttonsonandoff1(1)", "buttonsonandoff2(1)", "clearDrawing", "projectData",
                                         "caption(<Neue Datei>)", "showNumbers(1)"}));
}

TEST(NewProject, StartupPresetsAreGoneAfterAReset)
{
    Model m;
    m.applyStartupPresets();
    EXPECT_EQ(m.CrossSectionTable(1, 11).num(), 1.0);
    EXPECT_EQ(m.CrossSectionTable(50, 13).num(), 16.0);
    EXPECT_EQ(m.CrossSectionTable(50, 14).num(), 20.0);
    // Samples at the edges: column 17 is preset but 18 is not, and section 50 is but 51 is not.
    EXPECT_EQ(m.CrossSectionTable(7, 17).num(), 10.0);
    EXPECT_TRUE(m.CrossSectionTable(7, 18).isEmpty());
    EXPECT_TRUE(m.CrossSectionTable(51, 11).isEmpty());
    RecordingWindow window;
    NewProject(m, window);
    for (int s = 1; s <= 50; ++s)
        for (int r = 1; r <= 30; ++r)
            ASSERT_TRUE(m.CrossSectionTable(s, r).isEmpty()) << s << " " << r;
}
