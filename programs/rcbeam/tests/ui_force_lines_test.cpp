#include "ui_test_support.h"

#include "programs/rcbeam/graphics/force_lines_source.h"
#include "programs/rcbeam/tests/design_fixture.h"

#include "platform/core/context.h"
#include "platform/ui/controls.h"
#include "platform/ui/recording_canvas.h"

using namespace rcbeam;
using namespace rcbeam::test;
using platform::RecordedPrimitive;

// One span: 13 span cases, 13 per cantilever, the permanent one: 40 cases.
TEST(ForceLinesEntries, ListEntryToLoadCase)
{
    const struct {
        bool left, right;
        int entry, loadCase;
    } cases[] = {
        {false, false, 1, 1},  {false, false, 13, 13}, {false, false, 14, 40}, // spans, then g
        {true, false, 14, 14}, {true, false, 26, 26},  {true, false, 27, 40},  // left cantilever 14..26
        {false, true, 13, 13}, {false, true, 14, 27},  {false, true, 26, 39},  {false, true, 27, 40},
        {true, true, 14, 14},  {true, true, 27, 27},   {true, true, 40, 40},
    };
    for (const auto& c : cases)
        EXPECT_EQ(beams::Form10::caseForEntry(c.entry, 40, c.left, c.right), c.loadCase)
            << c.left << c.right << " entry " << c.entry;
}

// 10 kN at the middle of a 5 m span: M = 10 * 5 / 4 = 12.5 kNm, V = 5 kN.
// Both lines scale to their largest value, 12.5: sv = 600 / 12.5 = 48 per
// kNm; a = 8700 / 5 = 1740 per metre, so midspan lies at 500 + 4350 = 4850.
TEST(ForceLines, PermanentCaseDrawnWithHandValues)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    platform::test::ScriptedMessages messages;
    Model m = beam({5}, 0);
    addLoad(m, 1, 1, 10, 0, 2.5);
    AnalysisState s = analyse(m);
    ASSERT_EQ(m.ZoomFactor, 0); // fitted view: taken as 1
    QWidget opener;
    auto* f = new beams::Form10(std::make_unique<BeamForceLines>(m, s), &opener);
    f->setDeleteOnUnload(true);
    f->show();
    EXPECT_FALSE(opener.isEnabled());
    ASSERT_EQ(f->Combo1->ListCount(), 14);
    EXPECT_EQ(f->Combo1->ListIndex(), 13);
    EXPECT_EQ(f->ShownLoadCase, 40);

    platform::RecordingCanvas c(QSizeF(777, 529));
    f->drawForceLines(c, f->ShownLoadCase);
    const RecordedPrimitive* moment = c.findText(QStringLiteral("12,50"));
    ASSERT_NE(moment, nullptr);
    EXPECT_NEAR(moment->p1.x(), 4850 + 50, 1e-6);
    EXPECT_NEAR(moment->p1.y(), 3300 - 600 - 50, 1e-6);
    EXPECT_EQ(moment->color, platform::QBColor(12));
    // End shears +5 and -5 kN above and below the shear axis.
    int shears = 0;
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == RecordedPrimitive::Kind::Text && (p.text == QStringLiteral("5,00") || p.text == QStringLiteral("-5,00"))) {
            ++shears;
            EXPECT_NEAR(p.p1.y(), 1300 + 48 * (p.text.startsWith(QLatin1Char('-')) ? -5 : 5) + 150, 1e-6);
        }
    EXPECT_EQ(shears, 2);
    f->ComEnde->click();
    settle();
    EXPECT_TRUE(opener.isEnabled());
}
