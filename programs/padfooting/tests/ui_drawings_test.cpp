// The footing drawing, the dimension sketch and the load graphics on the
// recording surface, against positions worked out by hand from the layout
// rules: plan point (x, u) at (85 + k x, 60 + k u), k = min(364/bx, 230/by).
#include "programs/padfooting/graphics/footing_drawing.h"
#include "programs/padfooting/graphics/load_graphics.h"

#include "platform/core/colors.h"
#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace padfooting::test {
namespace {

using platform::RecordedPrimitive;
using Kind = RecordedPrimitive::Kind;

platform::RecordingCanvas boxCanvas()
{
    return platform::RecordingCanvas(QSizeF(DrawingBoxWidthTwips / 15.0, DrawingBoxHeightTwips / 15.0));
}

Model footing(double bx, double by, double bsx = 40, double bsy = 40, double ax = -1, double ay = -1)
{
    Model m;
    m.FootingWidthX = bx;
    m.FootingWidthY = by;
    m.ColumnWidthX = bsx;
    m.ColumnWidthY = bsy;
    m.ColumnAxisX = ax < 0 ? bx / 2 : ax;
    m.ColumnAxisY = ay < 0 ? by / 2 : ay;
    m.SocketKind = 1;
    return m;
}

QList<RecordedPrimitive> ofKind(const platform::RecordingCanvas& c, Kind k)
{
    QList<RecordedPrimitive> out;
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == k)
            out << p;
    return out;
}

bool near(QPointF a, QPointF b, double tol = 1e-6)
{
    return std::abs(a.x() - b.x()) < tol && std::abs(a.y() - b.y()) < tol;
}

bool hasLine(const platform::RecordingCanvas& c, QPointF a, QPointF b)
{
    for (const RecordedPrimitive& p : ofKind(c, Kind::Line))
        if ((near(p.p1, a) && near(p.p2, b)) || (near(p.p1, b) && near(p.p2, a)))
            return true;
    return false;
}

struct ScaleCase {
    double bx, by, k, right, top;
};

class FootingScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(FootingScale, PlanFillsTheFitWindow)
{
    const ScaleCase c = GetParam();
    EXPECT_NEAR(planFitFactor(c.bx, c.by), c.k, 1e-9);
    auto canvas = boxCanvas();
    Zeichnen111(canvas, footing(c.bx, c.by), PunchingFigure{});
    const auto boxes = ofKind(canvas, Kind::Box);
    ASSERT_GE(boxes.size(), 2);
    EXPECT_TRUE(near(boxes[0].p1, QPointF(85, 60), 1e-9));
    EXPECT_TRUE(near(boxes[0].p2, QPointF(c.right, c.top), 1e-9));
    EXPECT_EQ(boxes[0].fillColor, platform::QBColor(7));
    EXPECT_EQ(boxes.last().fillColor, platform::QBColor(3)); // the column last
}

INSTANTIATE_TEST_SUITE_P(Footings, FootingScale,
                         ::testing::Values(ScaleCase{300, 200, 1.15, 430, 290}, ScaleCase{364, 230, 1, 449, 290},
                                           ScaleCase{400, 200, 0.91, 449, 242}));

TEST(FootingDrawing, OverhangsAreMeasuredToTheColumnOrTheProfiledSocket)
{
    Model m = footing(250, 180, 40, 30, 125, 90);
    PlanOverhangs o = planOverhangs(m);
    EXPECT_DOUBLE_EQ(o.Left, 1.05);
    EXPECT_EQ(o.Right, double(1.05f)); // held in single precision
    EXPECT_DOUBLE_EQ(o.Bottom, 0.75); // (180 - 90 - 15) / 100
    EXPECT_DOUBLE_EQ(o.Top, 0.75);

    // Profiled attached socket 40 + 2 x 20 wide: 125 - 40 = 85 cm to the outer wall.
    m.SocketKind = 2;
    m.ProfiledSocketWalls = true;
    m.SocketTopWidthX = 40;
    m.SocketWallX = 20;
    m.SocketTopWidthY = 30;
    m.SocketWallY = 15;
    o = planOverhangs(m);
    EXPECT_DOUBLE_EQ(o.Left, 0.85);
    EXPECT_EQ(o.Right, double(0.85f));
    EXPECT_DOUBLE_EQ(o.Bottom, 0.60); // 180 - 90 - 30 = 60 cm
    // Smooth walls: back to the column faces.
    m.ProfiledSocketWalls = false;
    EXPECT_DOUBLE_EQ(planOverhangs(m).Left, 1.05);
}

TEST(FootingDrawing, ChainsLabelEveryDistanceButTheZeroOnes)
{
    // Column flush with the left edge: a = 0 loses its label, b = 260 keeps it.
    Model m = footing(300, 200, 40, 40, 20, 100);
    auto c = boxCanvas();
    Zeichnen111(c, m, PunchingFigure{});
    const QStringList t = c.texts();
    EXPECT_TRUE(t.contains(QStringLiteral("300,0")));
    EXPECT_TRUE(t.contains(QStringLiteral("260,0")));
    EXPECT_TRUE(t.contains(QStringLiteral("200,0")));
    EXPECT_EQ(t.count(QStringLiteral("40,0")), 2); // bsx and bsy
    EXPECT_EQ(t.count(QStringLiteral("80,0")), 2); // c and d in y
    EXPECT_FALSE(t.contains(QStringLiteral("0,0")));
    // No socket: nothing above or right of the plan.
    for (const RecordedPrimitive& p : c.primitives())
        EXPECT_LE(p.p1.x(), 430 + 5 + 1e-9);
    // The extension line at the flush face stands on the edge.
    EXPECT_TRUE(hasLine(c, QPointF(85, 50), QPointF(85, 35)));
}

TEST(FootingDrawing, AttachedSocketGetsOutlinesAndBothSocketChains)
{
    Model m = footing(300, 200, 30, 30, 150, 100);
    m.SocketKind = 2;
    m.SocketTopWidthX = 50;
    m.SocketWallX = 25;
    m.SocketTopWidthY = 40;
    m.SocketWallY = 20;
    auto c = boxCanvas();
    Zeichnen111(c, m, PunchingFigure{});
    const auto boxes = ofKind(c, Kind::Box);
    ASSERT_EQ(boxes.size(), 4);
    EXPECT_EQ(boxes[1].fillColor, platform::RGB(224, 224, 224));
    EXPECT_EQ(boxes[2].fillColor, platform::QBColor(8));
    // Outer outline 100 x 80 around (150, 100): x 100..200, u 60..140, k 1.15.
    EXPECT_TRUE(near(boxes[1].p1, QPointF(85 + 1.15 * 100, 60 + 1.15 * 60), 1e-9));
    EXPECT_TRUE(near(boxes[1].p2, QPointF(85 + 1.15 * 200, 60 + 1.15 * 140), 1e-9));
    const QStringList t = c.texts();
    EXPECT_TRUE(t.contains(QStringLiteral("50,0")));
    EXPECT_EQ(t.count(QStringLiteral("25,0")), 2);
    EXPECT_EQ(t.count(QStringLiteral("20,0")), 2);
    EXPECT_TRUE(t.contains(QStringLiteral("40,0")));
    // The socket chain above: dimension line at Yt + 22 = 312.
    EXPECT_TRUE(hasLine(c, QPointF(85 + 115 - 3, 312), QPointF(85 + 230 + 3, 312)));
}

TEST(FootingDrawing, PlanAloneWhenNeitherPunchingNorShear)
{
    auto c = boxCanvas();
    EXPECT_FALSE(Zeichnen111(c, footing(300, 200), PunchingFigure{}));
    for (const RecordedPrimitive& p : c.primitives())
        EXPECT_EQ(p.drawStyle, platform::vbSolid);
    EXPECT_TRUE(ofKind(c, Kind::Arc).isEmpty());
}

// Footing 300 x 200, column 40 x 40 at ax 150, ay 100: xL 130, xR 170, uB 80, uT 120.
struct PerimeterCase {
    const char* name;
    bool compact;
    double r; // cm, from dm = 0.4
};

class InteriorPerimeter : public ::testing::TestWithParam<PerimeterCase> {};

TEST_P(InteriorPerimeter, FourArcsAroundTheColumnCorners)
{
    const PerimeterCase pc = GetParam();
    Model m = footing(300, 200);
    m.PunchingAlwaysHeft525 = false;
    PunchingFigure f;
    f.checkRequired = true;
    f.inside = true;
    f.compact = pc.compact;
    f.dm = 0.4;
    f.a = f.b = 0.4;
    auto c = boxCanvas();
    ASSERT_TRUE(Zeichnen111(c, m, f));
    const double k = 1.15;
    const auto arcs = ofKind(c, Kind::Arc);
    ASSERT_EQ(arcs.size(), 4);
    const QPointF centres[4] = {{170, 120}, {130, 120}, {130, 80}, {170, 80}};
    const double starts[4] = {0, 1.571, 3.1416, 4.7124};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(near(arcs[i].p1, QPointF(85 + k * centres[i].x(), 60 + k * centres[i].y()), 1e-9)) << i;
        EXPECT_NEAR(arcs[i].radius, k * pc.r, 1e-9);
        EXPECT_DOUBLE_EQ(arcs[i].start, starts[i]);
        EXPECT_EQ(arcs[i].drawStyle, platform::vbDot);
    }
    // The lower side's two pieces meet in the middle (100 a = w); the upper one lies 1 cm higher.
    EXPECT_TRUE(hasLine(c, QPointF(85 + k * 130, 60 + k * (80 - pc.r)), QPointF(85 + k * 150, 60 + k * (80 - pc.r))));
    const double up = 60 + k * (120 + pc.r + 1);
    EXPECT_TRUE(hasLine(c, QPointF(85 + k * 170, up), QPointF(85 + k * 150, up)));
}

INSTANTIATE_TEST_SUITE_P(Distances, InteriorPerimeter,
                         ::testing::Values(PerimeterCase{"compact", true, 40}, PerimeterCase{"plain", false, 60}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(FootingDrawing, CornerPerimeterRunsOnToBothCutEdges)
{
    // Column 40 x 40 near the lower left corner: ax 60, ay 140, so xL = 40, uB = 40.
    Model m = footing(300, 200, 40, 40, 60, 140);
    m.PunchingAlwaysHeft525 = false;
    PunchingFigure f;
    f.checkRequired = true;
    f.corner[0] = true;
    f.dm = 0.4; // r = 60 cm
    f.a = f.b = 0.4;
    auto c = boxCanvas();
    Zeichnen111(c, m, f);
    const double k = 1.15;
    auto P = [&](double x, double u) { return QPointF(85 + k * x, 60 + k * u); };
    const auto arcs = ofKind(c, Kind::Arc);
    ASSERT_EQ(arcs.size(), 1);
    EXPECT_TRUE(near(arcs[0].p1, P(80, 80), 1e-9));
    EXPECT_DOUBLE_EQ(arcs[0].start, 0);
    EXPECT_TRUE(hasLine(c, P(0, 141), P(40, 141)));   // upper side on to x = 0
    EXPECT_TRUE(hasLine(c, P(140, 40), P(140, 0)));   // right side down to u = 0
    EXPECT_FALSE(hasLine(c, P(40, -20), P(60, -20))); // no lower side
}

TEST(FootingDrawing, ShearSectionsOnlyWhereTheOverhangExceedsTheDistance)
{
    // ax 150, ay 100, column 40 x 40 on 300 x 200: overhangs 1.3 m in x, 0.8 m in y.
    Model m = footing(300, 200);
    m.ShearAtDistanceD = true;
    PunchingFigure f;
    f.cutOff = true;
    f.cutOffAtDm = true;
    f.dm = 0.8; // s = 80 cm: equal to the y overhangs, so no section there
    auto c = boxCanvas();
    Zeichnen111(c, m, f);
    const double k = 1.15;
    auto P = [&](double x, double u) { return QPointF(85 + k * x, 60 + k * u); };
    EXPECT_TRUE(hasLine(c, P(50, 0), P(50, 200)));
    EXPECT_TRUE(hasLine(c, P(250, 0), P(250, 200)));
    EXPECT_FALSE(hasLine(c, P(0, 0), P(300, 0)));
    EXPECT_TRUE(ofKind(c, Kind::Arc).isEmpty());
}

// The right overhang is a single-precision value: equal to a single-precision
// distance d it is not beyond it, while the left one (a double) is.
TEST(FootingDrawing, RightOverhangEqualToTheDistanceInSinglePrecisionHasNoSection)
{
    // Column 130 wide at ax 100 on 200: 0.35 m to either edge.
    Model m = footing(200, 200, 130, 40, 100, 100);
    m.ShearAtDistanceD = true;
    PunchingFigure f;
    f.cutOff = true;
    f.cutOffAtDm = true;
    f.dm = 0.35f;
    auto c = boxCanvas();
    Zeichnen111(c, m, f);
    const double k = 1.15, s = 100 * double(0.35f);
    auto P = [&](double x, double u) { return QPointF(85 + k * x, 60 + k * u); };
    EXPECT_TRUE(hasLine(c, P(35 - s, 0), P(35 - s, 200)));
    EXPECT_FALSE(hasLine(c, P(165 + s, 0), P(165 + s, 200)));
}

TEST(FootingDrawing, ProfiledSocketCarriesThePerimeter)
{
    Model m = footing(300, 200, 30, 30, 150, 100);
    m.SocketKind = 2;
    m.ProfiledSocketWalls = true;
    m.SocketTopWidthX = 40;
    m.SocketWallX = 20;
    m.SocketTopWidthY = 40;
    m.SocketWallY = 20;
    m.PunchingAlwaysHeft525 = true;
    PunchingFigure f;
    f.checkRequired = true;
    f.inside = true;
    f.dm = 0.3;
    f.a = f.b = 0.8;
    auto c = boxCanvas();
    Zeichnen111(c, m, f);
    // Socket outline 80 x 80: x 110..190, u 60..140; r = 30 cm.
    const auto arcs = ofKind(c, Kind::Arc);
    ASSERT_EQ(arcs.size(), 4);
    EXPECT_TRUE(near(arcs[0].p1, QPointF(85 + 1.15 * 190, 60 + 1.15 * 140), 1e-9));
    EXPECT_NEAR(arcs[0].radius, 1.15 * 30, 1e-9);
}

// A box draws its labels transparent until the by label only on its first
// drawing: it keeps the opaque background afterwards. The boxes lent to the
// report and the printout have always drawn before.
TEST(FootingDrawing, LabelsAreOpaqueFromTheBoxsSecondDrawingOn)
{
    Model m = footing(300, 200, 30, 30, 150, 100);
    m.SocketKind = 2;
    m.PointLoadCount = 1;
    m.LineLoadCount = 1;
    auto opaqueTexts = [](const platform::RecordingCanvas& c) {
        int texts = 0, opaque = 0;
        for (const RecordedPrimitive& p : c.primitives())
            if (p.kind == Kind::Text) {
                ++texts;
                opaque += !p.fontTransparent;
            }
        return std::pair{texts, opaque};
    };
    const std::function<void(platform::Canvas&)> drawings[] = {
        [&](platform::Canvas& c) { Zeichnen111(c, m, PunchingFigure{}); },
        [&](platform::Canvas& c) { ZeichneLast1(c, m); },
    };
    for (const auto& draw : drawings) {
        auto c = boxCanvas();
        draw(c);
        // The labels below the plan are transparent; by's followers opaque.
        const RecordedPrimitive* bx = c.findText(QStringLiteral("300,0"));
        ASSERT_NE(bx, nullptr);
        EXPECT_TRUE(bx->fontTransparent);
        const auto [texts, opaque] = opaqueTexts(c);
        EXPECT_GT(opaque, 0);
        EXPECT_LT(opaque, texts);
        c.forget();
        draw(c);
        const auto [again, opaqueAgain] = opaqueTexts(c);
        EXPECT_EQ(again, texts);
        EXPECT_EQ(opaqueAgain, again);
    }
    {
        auto c = boxCanvas();
        drawLentFootingDrawing(c, m, PunchingFigure{});
        const auto [texts, opaque] = opaqueTexts(c);
        EXPECT_GT(texts, 0);
        EXPECT_EQ(opaque, texts);
    }
    // The load pictures' box stays loaded from its first use on: whatever
    // drew in it before, its drawing after the next one is all opaque.
    for (LoadGraphicKind kind : {LoadGraphicKind::PointLoads, LoadGraphicKind::LineLoads}) {
        auto first = boxCanvas();
        drawLentLoadGraphic(first, m, kind);
        auto c = boxCanvas();
        drawLentLoadGraphic(c, m, kind);
        const auto [texts, opaque] = opaqueTexts(c);
        EXPECT_GT(texts, 0);
        EXPECT_EQ(opaque, texts);
    }
}

TEST(DimensionSketch, SevenNumbersAtTheirPlaces)
{
    Model m = footing(250, 180, 40, 30, 125, 90);
    m.FootingDepth = 60;
    struct Place {
        const char* text;
        double x, y;
    };
    const Place places[] = {{"180,0", 2800, 4250}, {"250,0", 6300, 4660}, {"125,0", 4760, 3300},
                            {"90,0", 6700, 1600},  {"30,0", 6200, 500},   {"40,0", 4550, 200},
                            {"60,0", 8100, 3380}};
    platform::RecordingCanvas c(QSizeF(745, 382));
    Zeichnen1111(c, m);
    const QStringList order = c.texts();
    ASSERT_EQ(order.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(order[i], QString::fromUtf8(places[i].text));
        const RecordedPrimitive* p = c.findText(QString::fromUtf8(places[i].text));
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(near(p->p1, QPointF(places[i].x, places[i].y), 1e-9)) << places[i].text;
        EXPECT_TRUE(p->fontTransparent);
    }
    EXPECT_EQ(ofKind(c, Kind::Picture).size(), 1);

    m.SocketKind = 2;
    c.forget();
    Zeichnen1111(c, m);
    EXPECT_TRUE(near(c.findText(QStringLiteral("125,0"))->p1, QPointF(4540, 3380), 1e-9));
}

TEST(LoadGraphics, PointLoadsAsNumberedDiscs)
{
    // 300 x 300: f = 230 / 300. Load 3 at x 50, y -30 from the centre:
    // P = (85 + f (150 + 50), 60 + f (150 + 30)).
    Model m = footing(300, 300);
    m.PointLoadCount = 3;
    m.PointLoads[3][3] = 50;
    m.PointLoads[3][4] = -30;
    auto c = boxCanvas();
    ZeichneLast1(c, m);
    const double f = 230.0 / 300;
    EXPECT_NEAR(f, 0.7667, 1e-4);
    const QPointF P(85 + f * 200, 60 + f * 180);
    const auto discs = ofKind(c, Kind::Circle);
    ASSERT_EQ(discs.size(), 3);
    EXPECT_TRUE(near(discs[2].p1, P, 1e-9));
    EXPECT_DOUBLE_EQ(discs[2].radius, 3);
    EXPECT_EQ(discs[2].fillStyle, platform::vbFSSolid);
    EXPECT_EQ(discs[2].fillColor, platform::QBColor(1));
    const RecordedPrimitive* label = c.findText(QStringLiteral("F3"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(near(label->p1, P + QPointF(4, 3), 1e-9));
    EXPECT_EQ(label->color, platform::QBColor(1));
}

TEST(LoadGraphics, LineLoadsThickAndTheReportPictureWithoutSocketOutlines)
{
    // 400 x 200: f = 0.91. Line from (-100, 50) to (100, -50): A = (85 + 91, 60 + 45.5).
    Model m = footing(400, 200, 30, 30, 200, 100);
    m.SocketKind = 2;
    m.SocketWallY = 15;
    m.LineLoadCount = 1;
    m.LineLoads[1][3] = -100;
    m.LineLoads[1][4] = 50;
    m.LineLoads[1][5] = 100;
    m.LineLoads[1][6] = -50;
    auto window = boxCanvas();
    ZeichneLast2(window, m);
    bool thick = false;
    for (const RecordedPrimitive& p : ofKind(window, Kind::Line))
        if (p.drawWidth == 5) {
            thick = true;
            EXPECT_TRUE(near(p.p1, QPointF(85 + 91, 60 + 45.5), 1e-9));
            EXPECT_TRUE(near(p.p2, QPointF(85 + 273, 60 + 136.5), 1e-9));
            EXPECT_EQ(p.color, platform::QBColor(1));
        }
    EXPECT_TRUE(thick);
    EXPECT_TRUE(near(window.findText(QStringLiteral("q1"))->p1, QPointF(85 + 182 + 10, 60 + 91 + 6), 1e-9));
    EXPECT_EQ(ofKind(window, Kind::Box).size(), 4);

    auto report = boxCanvas();
    ZeichneLast22(report, m);
    EXPECT_EQ(ofKind(report, Kind::Box).size(), 2); // footing and column
    EXPECT_EQ(report.texts().count(QStringLiteral("15,0")), 2); // socket walls still dimensioned
}

} // namespace
} // namespace padfooting::test
