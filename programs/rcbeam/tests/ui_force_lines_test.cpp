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

namespace {

// One span and a left cantilever whose length a file may hold negative;
// every moment and shear 1.
class NegativeCantilever : public beams::ForceLinesSource {
public:
    NegativeCantilever(double span, double left) : span_(span), left_(left) {}
    int spanCount() const override { return 1; }
    double spanLength(int) const override { return span_; }
    double cantileverLength(int side) const override { return side == 1 ? left_ : 0; }
    int caseCount() const override { return 40; }
    QString caseName(int) const override { return QStringLiteral("g"); }
    double spanMoment(int, int, int) const override { return 1; }
    double spanShear(int, int, int) const override { return 1; }
    double pointX(int point, int) const override { return point * span_ / 500; }
    double cantileverMoment(int, int, int) const override { return 0; }
    double cantileverShear(int, int, int) const override { return 0; }
    double cantileverPointX(int, int) const override { return 0; }
    double supportMoment(int, int) const override { return 1; }
    double zoomFactor() const override { return 1; }
    double drawingScale() const override { return 1; }

private:
    double span_, left_;
};

} // namespace

// A whole length L of 0 or less: the scale a = |8700 / L| is taken as it
// comes, and where L = 0 leaves no scale (a stays 0) the rest is drawn all
// the same. The shear axis runs from X(0) = 500 to X(L) = 500 + a L.
TEST(ForceLines, ABeamOfNoLengthOrLessIsStillDrawn)
{
    platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
    const struct {
        double span, left;
        double axisEnd;  // X(L)
        double maxLabel; // X(left + span) + 50, the span's largest moment
    } cases[] = {
        {1, -3, 500 + 4350 * -2.0, 500 + 4350 * -2.0 + 50}, // L = -2, a = 4350
        {2, -2, 500, 550},                                   // L = 0, a = 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        beams::Form10 f(std::make_unique<NegativeCantilever>(c.span, c.left));
        platform::RecordingCanvas canvas(QSizeF(777, 529));
        f.drawForceLines(canvas, 40);
        bool axis = false;
        for (const RecordedPrimitive& p : canvas.primitives())
            axis |= p.kind == RecordedPrimitive::Kind::Line && p.p1 == QPointF(500, 1300)
                    && std::abs(p.p2.x() - c.axisEnd) < 1e-6 && p.p2.y() == 1300;
        EXPECT_TRUE(axis);
        const RecordedPrimitive* label = canvas.findText(QStringLiteral("1,00"));
        ASSERT_NE(label, nullptr);
        EXPECT_NEAR(label->p1.x(), c.maxLabel, 1e-6);
    }
}
