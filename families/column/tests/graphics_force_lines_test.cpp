// The force-line windows: lists, titles, restraint messages and the line
// against hand-worked places. Column H = 4 m: v = 3500 / 4 = 875 per metre.

#include "families/column/graphics/force_line_windows.h"

#include "platform/core/colors.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/recording_canvas.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace columns {
namespace {

using platform::RecordedPrimitive;
using platform::RecordingCanvas;
using Kind = RecordedPrimitive::Kind;

constexpr double kH = 4.0;

// A uniform load q = 2 kN/m on a pendulum column as set 1:
// M(x) = q·x·(H − x) / 2, 4 kNm at mid-height; V(x) = q·(H/2 − x).
ColumnAnalysis parabola()
{
    ColumnAnalysis a;
    InitAnalysisArrays(a);
    // The combination step dimensions its own lines.
    const common::Bounds points{0, kLinePoints}, combos{1, 2}, dirs{1, 2};
    a.CombinationMomentLines.redim(points, combos, dirs);
    a.CombinationShearLines.redim(points, combos, dirs);
    a.CombinationNormalLine.redim(points, combos);
    a.CombinationDesignValues.redim(combos, common::Bounds{1, 5});
    for (int p = 0; p <= kLinePoints; ++p) {
        const float x = float(kH * p / kLinePoints);
        a.PointX(p, 1) = x;
        a.ForceLineM(p, 1, 1) = float(2 * x * (kH - x) / 2);
        a.ForceLineV(p, 1, 1) = float(2 * (kH / 2 - x));
        a.ForceLineM(p, 1, 10) = -float(3 * x / kH);
        a.CombinationMomentLines(p, 1, 1) = float(1.35 * 2 * x * (kH - x) / 2);
    }
    a.CombinationCount = 2;
    a.CombinationNames = {"", "Bemessungslasten", "1,35*G + 1,50*W"};
    a.CombinationDesignValues(1, 1) = 5.4f;
    return a;
}

ForceLineColumn column(int system = 1, int restraint = 1)
{
    ForceLineColumn c;
    c.SystemKind = system;
    c.ColumnHeight = kH;
    c.HeadRestraint = restraint;
    return c;
}

const RecordedPrimitive* text(const RecordingCanvas& c, const QString& t)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.text == t)
            return &p;
    return nullptr;
}

bool hasLine(const RecordingCanvas& c, double x1, double y1, double x2, double y2)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Line && std::abs(p.p1.x() - x1) < 0.5 && std::abs(p.p1.y() - y1) < 0.5
            && std::abs(p.p2.x() - x2) < 0.5 && std::abs(p.p2.y() - y2) < 0.5)
            return true;
    return false;
}

std::array<QString, 11> titles()
{
    std::array<QString, 11> t;
    t[1] = QStringLiteral("Eigengewicht My");
    t[10] = QStringLiteral("Anprall My");
    return t;
}

TEST(ForceLine, MomentLineAgainstHandValues)
{
    const ColumnAnalysis a = parabola();
    RecordingCanvas c;
    int set = 1;
    DrawForceLine(c, 11, a, column(), titles(), set, 1);
    // u = 600 / 4: the extreme at x = 2 m lies 600 beside the axis.
    EXPECT_TRUE(hasLine(c, 5000, 2250, 5600, 2250));
    const RecordedPrimitive* extreme = text(c, QStringLiteral("4,00"));
    ASSERT_NE(extreme, nullptr);
    EXPECT_NEAR(extreme->p1.x(), 5650, 0.5);
    EXPECT_NEAR(extreme->p1.y(), 2300, 0.5);
    // Column with both bars of the pendulum column.
    EXPECT_TRUE(hasLine(c, 5000, 500, 5000, 4000));
    EXPECT_TRUE(hasLine(c, 4950, 4000, 5050, 4000));
    // Hatching at point 48: x = 0,384 m, M = 0,384 · 3,616 = 1,3885 kNm.
    EXPECT_TRUE(hasLine(c, 5000, 500 + 875 * 0.384, 5000 + 150 * 1.388544, 500 + 875 * 0.384));
    const RecordedPrimitive* title = text(c, QStringLiteral("M - Linie für LF Eigengewicht My"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->color, platform::QBColor(4));
    EXPECT_NEAR(title->p1.y(), 200, 0.5);
}

TEST(ForceLine, ZeroLineHasItsExtremeLabelAtTheHead)
{
    ColumnAnalysis a = parabola();
    RecordingCanvas c;
    int set = 2; // nothing in set 2
    DrawForceLine(c, 10, a, column(), {}, set, 1);
    int zeros = 0;
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.text == QStringLiteral("0,00"))
            ++zeros;
    EXPECT_EQ(zeros, 3); // extreme, foot and head
    // The last point of largest magnitude wins: the head, y = 4000 + 50.
    bool atHead = false;
    for (const RecordedPrimitive& p : c.primitives())
        atHead = atHead || (p.kind == Kind::Text && std::abs(p.p1.y() - 4050) < 0.5 && std::abs(p.p1.x() - 5050) < 0.5);
    EXPECT_TRUE(atHead);
}

TEST(ForceLine, NegativeExtremeLabelEndsLeftOfTheLine)
{
    const ColumnAnalysis a = parabola();
    RecordingCanvas c;
    int set = 10; // −3 kNm at the head: u = 200
    ForceLineColumn col = column();
    col.ImpactLoadZ = 5;
    DrawForceLine(c, 11, a, col, titles(), set, 1);
    const RecordedPrimitive* label = text(c, QStringLiteral("-3,00"));
    ASSERT_NE(label, nullptr);
    EXPECT_LT(label->p1.x(), 5000 - 600 - 50);
    EXPECT_NE(text(c, QStringLiteral("M - Linie für LF Anprall My")), nullptr);
}

struct RestraintCase {
    int window, restraint, set, direction;
    bool headOnly;
    const char* message; // nullptr: the line is drawn
};

TEST(ForceLine, RestraintMessages)
{
    const ColumnAnalysis a = parabola();
    const RestraintCase cases[] = {
        {11, 2, 5, 1, false, "Stütze ist in y-Richtung gehalten!"},
        {11, 2, 9, 1, false, "Stütze ist in y-Richtung gehalten!"},
        {11, 2, 1, 1, false, nullptr},
        {11, 2, 5, 1, true, nullptr},
        {11, 3, 10, 1, false, "Stütze ist in z-Richtung gehalten!"},
        {16, 2, 1, 1, false, "Stütze ist in y-Richtung gehalten!"},
        {13, 2, 1, 2, false, "Stütze ist in y-Richtung gehalten!"},
        {13, 3, 1, 1, false, "Stütze ist in z-Richtung gehalten!"},
        {14, 2, 1, 1, false, "Stütze ist in y-Richtung gehalten!"},
        {10, 2, 1, 1, false, nullptr},
    };
    for (const RestraintCase& t : cases) {
        SCOPED_TRACE(testing::Message() << "Form" << t.window << " set " << t.set);
        ForceLineColumn col = column(1, t.restraint);
        col.HeldAtHeadOnly = t.headOnly;
        col.ImpactLoadY = 1; // set 9 stays 9
        RecordingCanvas c;
        int set = t.set;
        DrawForceLine(c, t.window, a, col, titles(), set, t.direction);
        if (t.message) {
            const RecordedPrimitive* m = text(c, QString::fromUtf8(t.message));
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->color, platform::QBColor(4));
            EXPECT_NEAR(m->p1.y(), 2300, 0.5);
            EXPECT_FALSE(hasLine(c, 5000, 500, 5000, 4000));
        } else {
            EXPECT_TRUE(hasLine(c, 5000, 500, 5000, 4000));
        }
    }
}

// A negative height: every window, of the sets and of the combinations,
// says so in place of its line.
TEST(ForceLine, ANegativeHeightShowsItsMessageInPlaceOfEveryLine)
{
    const ColumnAnalysis a = parabola();
    for (const int window : {10, 11, 12, 13, 14, 16}) {
        SCOPED_TRACE(testing::Message() << "Form" << window);
        ForceLineColumn col = column();
        col.ColumnHeight = -4;
        RecordingCanvas c;
        int set = 1;
        DrawForceLine(c, window, a, col, titles(), set, 1);
        const RecordedPrimitive* m = text(c, QStringLiteral("Schnittgrößen: keine Angabe möglich (H < 0)!"));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->color, platform::QBColor(4));
        for (const RecordedPrimitive& p : c.primitives())
            EXPECT_NE(p.kind, Kind::Line);
    }
}

TEST(ForceLine, FrameColumnDrawsOnlyCombinations)
{
    const ColumnAnalysis a = parabola();
    RecordingCanvas single;
    int set = 1;
    DrawForceLine(single, 11, a, column(3), titles(), set, 1);
    EXPECT_TRUE(single.primitives().isEmpty());
    RecordingCanvas combined;
    DrawForceLine(combined, 13, a, column(3), titles(), set, 1);
    EXPECT_NE(text(combined, QStringLiteral("Md - Linie für LFK Bemessungslasten")), nullptr);
    EXPECT_TRUE(hasLine(combined, 4950, 4000, 5050, 4000));
    // m from the stored extreme 5,4 kNm: 1,35 · 4 at mid-height lies 600 out.
    EXPECT_TRUE(hasLine(combined, 5000, 2250, 5600, 2250));
}

class Host : public ForceLineHost {
public:
    const ColumnAnalysis& forceLineAnalysis() const override { return a; }
    ForceLineColumn forceLineColumn() const override { return col; }
    QWidget* forceLineOpener() override { return &opener; }
    ColumnAnalysis a = parabola();
    ForceLineColumn col = column();
    QWidget opener;
};

TEST(ForceLineWindows, ListsByWindow)
{
    struct {
        int window;
        double impactY, impactZ;
        int system;
        int entries;
        const char* last;
    } cases[] = {
        {10, 0, 0, 1, 4, "sonstige veränderliche Einwirkungen"},
        {11, 0, 0, 1, 8, "sonstige veränderliche Einwirkungen Mz"},
        {11, 0, 5, 1, 9, "Anprall My"},
        {11, 5, 5, 1, 10, "Anprall My"},
        {16, 5, 0, 1, 9, "Anprall Vy"},
        {12, 0, 0, 1, 2, "1,35*G + 1,50*W"},
        {13, 0, 0, 3, 1, "Bemessungslasten"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << "Form" << t.window);
        Host h;
        h.col.ImpactLoadY = t.impactY;
        h.col.ImpactLoadZ = t.impactZ;
        h.col.SystemKind = t.system;
        ForceLineWindow w(t.window, h);
        w.load();
        ASSERT_EQ(w.Combo1->ListCount(), t.entries);
        EXPECT_EQ(w.Combo1->List(t.entries - 1), QString::fromUtf8(t.last));
        EXPECT_EQ(w.Combo1->ListIndex(), 0);
        EXPECT_EQ(w.SelectedCase, 1);
    }
}

TEST(ForceLineWindows, NinthEntryWithOnlyZImpactDrawsSetTen)
{
    Host h;
    h.col.ImpactLoadZ = 5;
    Form11 w(h);
    w.load();
    // Drawn at the picture's full size before the window is shown: the
    // column line reaches from near the bottom to near the top.
    const QImage image = w.Picture1->Image();
    ASSERT_GT(image.height(), 400);
    int darkRows = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) {
                ++darkRows;
                break;
            }
    EXPECT_GT(darkRows, image.height() / 2);
    w.Combo1->setListIndex(8);
    EXPECT_EQ(w.SelectedCase, 10);
    Form13 m(h);
    m.load();
    ASSERT_NE(m.Combo2, nullptr);
    EXPECT_EQ(m.Combo2->List(1), QStringLiteral("um z"));
    m.Combo2->setListIndex(1);
    EXPECT_EQ(m.SelectedDirection, 2);
    EXPECT_EQ(m.windowTitle(), QStringLiteral("   M - Linien aus Überlagerungen (gamma-fach)"));
}

} // namespace
} // namespace columns
