#include "programs/planeframe/graphics/graphic_input_surface.h"

#include "programs/planeframe/graphics/tests/picture_model.h"

#include "platform/core/colors.h"

namespace planeframe::test {
namespace {

// Nodes (0, 0), (10, 0), (10, 5): sx = 6800 / 10 = 680, sz = 4000 / 5 = 800,
// so s = 680 and node 3 lies at (500 + 6800, 500 + 3400).
struct InputSurface : ::testing::Test {
    PictureModel pm;
    platform::RecordingCanvas c;

    void SetUp() override
    {
        pm.node(0, 0);
        pm.node(10, 0);
        pm.node(10, 5);
    }

    GraphicInputDrawing draw(double zoom = 1)
    {
        pm.geometry();
        c.forget();
        return DrawGraphicInputSurface(c, pm.m, zoom, 15015, 9735);
    }

    std::vector<RecordedPrimitive> linesIn(platform::ColorValue colour)
    {
        std::vector<RecordedPrimitive> out;
        for (const RecordedPrimitive& p : primitivesOf(c, Kind::Line))
            if (p.color == colour)
                out.push_back(p);
        return out;
    }
};

TEST_F(InputSurface, FitsTheSystemFromTheOrigin)
{
    const GraphicInputDrawing d = draw();
    EXPECT_DOUBLE_EQ(d.scale, 680);
    const auto circles = primitivesOf(c, Kind::Circle);
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_TRUE(near(circles[1].p1, {7300, 500}));
    EXPECT_TRUE(near(circles[2].p1, {7300, 3900}));
    EXPECT_DOUBLE_EQ(circles[2].radius, 10);
    EXPECT_EQ(circles[2].color, platform::QBColor(1));
    const RecordedPrimitive* number = c.findText(QStringLiteral(" 3"));
    ASSERT_NE(number, nullptr);
    // 3 pt, its top left 10 to the right of the node and 100 up.
    EXPECT_DOUBLE_EQ(number->font.size, 3);
    EXPECT_DOUBLE_EQ(number->p1.x(), 7310);
    EXPECT_DOUBLE_EQ(number->p1.y(), 3900 + 100);
    ASSERT_EQ(d.markers.size(), 3u);
    EXPECT_TRUE(near(d.markers[2], {7290, 3910}));
    EXPECT_DOUBLE_EQ(c.ScaleTop(), 6000);
    EXPECT_DOUBLE_EQ(c.ScaleHeight(), -6000);
}

TEST_F(InputSurface, ScaleByTheFactorsThatExist)
{
    struct Case {
        std::vector<QPointF> nodes;
        double scale;
    };
    // A column: 4000 / 4; a beam: 6800 / 8; one node at the origin: 1.
    const Case cases[] = {{{{0, 0}, {0, 4}}, 1000}, {{{0, 0}, {8, 0}}, 850}, {{{0, 0}}, 1}};
    for (const Case& k : cases) {
        PictureModel p;
        for (QPointF n : k.nodes)
            p.node(n.x(), n.y());
        platform::RecordingCanvas rc;
        EXPECT_DOUBLE_EQ(DrawGraphicInputSurface(rc, p.m, 1, 15015, 9735).scale, k.scale);
    }
}

TEST_F(InputSurface, BeddedBarGetsSixteenStrokesAndNoSideLine)
{
    pm.bar(1, 2);
    pm.m.BarBeddingModulus(1) = 5000.0f;
    draw();
    const auto strokes = linesIn(platform::QBColor(3));
    ASSERT_EQ(strokes.size(), 16u);
    // Along the bar u = (1, 0), to its right r = (0, -1): 70 (r - u) = (-70, -70).
    EXPECT_TRUE(near(strokes.front().p1, {500, 500}));
    EXPECT_TRUE(near(strokes.front().p2, {430, 430}));
    EXPECT_TRUE(near(strokes.back().p1, {7300, 500}, 1e-6));
    for (const RecordedPrimitive& p : primitivesOf(c, Kind::Line))
        EXPECT_NE(p.drawStyle, int(platform::vbDot));

    pm.m.BarBeddingModulus(1) = 0.0f;
    draw();
    EXPECT_TRUE(linesIn(platform::QBColor(3)).empty());
    bool dotted = false;
    for (const RecordedPrimitive& p : primitivesOf(c, Kind::Line))
        if (p.drawStyle == platform::vbDot && near(p.p1, {500, 470}) && near(p.p2, {7300, 470}))
            dotted = true;
    EXPECT_TRUE(dotted);
}

TEST_F(InputSurface, HingesShortenTheBarLine)
{
    pm.bar(1, 2, 1, 1);
    pm.bar(2, 3, 2, 0); // not a flag: only its side mark and number
    draw();
    EXPECT_TRUE(hasLine(c, {550, 500}, {7250, 500}));
    int hingeCircles = 0;
    for (const RecordedPrimitive& p : primitivesOf(c, Kind::Circle))
        if (p.radius == 50)
            ++hingeCircles;
    EXPECT_EQ(hingeCircles, 2);
    EXPECT_FALSE(hasLine(c, {7300, 500}, {7300, 3900}));
    EXPECT_NE(c.findText(QStringLiteral(" 2")), nullptr);
}

TEST_F(InputSurface, ZoomScalesTheDrawingAndTheNodeNumbersOnly)
{
    pm.bar(1, 2);
    const GraphicInputDrawing d = draw(1.15);
    EXPECT_NEAR(d.scale, 782, 1e-9);
    EXPECT_NEAR(c.ScaleHeight(), -6900, 1e-9);
    const RecordedPrimitive* node = c.findText(QStringLiteral(" 3"));
    ASSERT_NE(node, nullptr);
    EXPECT_NEAR(node->font.size, 3.45, 1e-9);
    // Bar 1's number at its midpoint (500 + 782 * 5, 500).
    bool bar = false;
    for (const RecordedPrimitive& p : primitivesOf(c, Kind::Text))
        if (p.text == QStringLiteral(" 1") && p.font.size == 6)
            bar = near(p.p1, {4410, 500}, 1e-9);
    EXPECT_TRUE(bar);
}

TEST(InputSurfaceEmpty, OnlyClears)
{
    PictureModel pm;
    platform::RecordingCanvas c;
    const GraphicInputDrawing d = DrawGraphicInputSurface(c, pm.m, 1, 15015, 9735);
    EXPECT_FALSE(d.drawn);
    ASSERT_EQ(c.primitives().size(), 1u);
    EXPECT_EQ(c.primitives()[0].kind, Kind::Clear);
}

} // namespace
} // namespace planeframe::test
