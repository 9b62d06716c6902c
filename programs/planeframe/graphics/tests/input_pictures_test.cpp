#include "programs/planeframe/graphics/input_pictures.h"

#include "programs/planeframe/graphics/tests/picture_model.h"

namespace planeframe::test {
namespace {

using platform::QBColor;
using platform::RecordingCanvas;

const RecordedPrimitive* textAt(const RecordingCanvas& c, const QString& text, QPointF at)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.text == text && near(p.p1, at, 1e-6))
            return &p;
    return nullptr;
}

TEST(FitInputPicture, OneScaleFromTheOrigin)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> nodes;
        InputPictureLayout layout;
        double scale;
    };
    const Case cases[] = {
        {"frame_10_by_5", {{0, 0}, {10, 0}, {10, 5}}, NodesPictureLayout, 500},
        {"beam_in_bar_picture", {{0, 0}, {10, 0}}, BarsPictureLayout, 1924},
        {"column_in_bar_picture", {{0, 0}, {0, 5}}, BarsPictureLayout, 1000},
        {"wide_support_picture", {{0, 0}, {20, 5}}, SupportsPictureLayout, 250},
        {"z_axis_only", {{0, 0}, {0, 10}}, SupportsPictureLayout, 500},
        {"single_node", {{0, 0}}, NodesPictureLayout, 1},
        {"negative_only", {{-4, -2}}, NodesPictureLayout, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PictureModel p;
        for (auto [x, z] : k.nodes)
            p.node(x, z);
        for (double zoom : {1.0, 1.15}) {
            RecordingCanvas c;
            EXPECT_DOUBLE_EQ(FitInputPicture(c, p.m, k.layout.frameWidth, k.layout.fitEdge, zoom), k.scale);
            EXPECT_DOUBLE_EQ(c.ScaleTop(), 6000);
            EXPECT_NEAR(c.ScaleHeight(), -6000 * zoom, 1e-9);
            EXPECT_NEAR(c.ScaleWidth(), k.layout.frameWidth * zoom, 1e-9);
        }
    }
}

TEST(InputPictures, NodePicture)
{
    PictureModel p;
    p.node(0, 0);
    p.node(10, 0);
    p.node(10, 5);
    RecordingCanvas c;
    DrawNodesPictureOn(c, p.m, 1);
    const auto circles = primitivesOf(c, Kind::Circle);
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_TRUE(near(circles[2].p1, {5500, 3000}));
    EXPECT_EQ(circles[2].radius, 40);
    EXPECT_EQ(circles[2].color, QBColor(1));
    EXPECT_EQ(circles[2].fillStyle, platform::vbFSSolid);
    EXPECT_EQ(circles[2].fillColor, QBColor(4));
    const RecordedPrimitive* number = c.findText(QStringLiteral(" 3"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->color, QBColor(1));
    // Its top left at x + 10, z + 100.
    EXPECT_DOUBLE_EQ(number->p1.x(), 5510);
    EXPECT_DOUBLE_EQ(number->p1.y(), 3000 + 100);
    EXPECT_TRUE(hasLine(c, {200, 200}, {1200, 200}));
    EXPECT_TRUE(hasLine(c, {200, 1200}, {340, 1070}));
    EXPECT_NE(textAt(c, QStringLiteral("x"), {1250, 300}), nullptr);
    EXPECT_NE(textAt(c, QStringLiteral("z"), {210, 1500}), nullptr);
}

TEST(InputPictures, BarPictureHingesUndersideAndBedding)
{
    for (bool bedded : {false, true}) {
        SCOPED_TRACE(bedded);
        PictureModel p;
        p.node(0, 0);
        p.node(10, 0);
        p.bar(1, 2, 1, 0);
        p.m.BarBeddingModulus.redim(Bounds{1, BarSlots});
        p.m.BarBeddingModulus(1) = bedded ? 5000.0f : 0.0f;
        RecordingCanvas c;
        DrawBarsPictureOn(c, p.m, 1);
        // 19240 / 10 m = 1924 units per metre.
        EXPECT_NEAR(p.m.BarLength(1).num(), 10, 1e-12);
        EXPECT_NEAR(p.m.BarCos(1).num(), 1, 1e-12);
        bool hinge = false;
        for (const RecordedPrimitive& k : primitivesOf(c, Kind::Circle))
            hinge = hinge || (k.radius == 70 && near(k.p1, {500, 500}));
        EXPECT_TRUE(hinge);
        EXPECT_TRUE(hasLine(c, {570, 500}, {19740, 500}));
        EXPECT_NE(textAt(c, QStringLiteral(" 1"), {10120, 500}), nullptr);
        const RecordedPrimitive* node = c.findText(QStringLiteral(" 2"));
        ASSERT_NE(node, nullptr);
        EXPECT_DOUBLE_EQ(node->p1.x(), 19750);
        EXPECT_DOUBLE_EQ(node->p1.y(), 500 + 100);
        EXPECT_EQ(node->color, QBColor(4));
        int cyan = 0;
        for (const RecordedPrimitive& k : primitivesOf(c, Kind::Line))
            cyan += k.color == QBColor(3) ? 1 : 0;
        EXPECT_EQ(cyan, bedded ? 31 : 0);
        EXPECT_EQ(hasLine(c, {500, 450}, {19740, 450}), !bedded);
        if (bedded) {
            EXPECT_TRUE(hasLine(c, {500, 500}, {400, 400}));
            EXPECT_TRUE(hasLine(c, {19740, 500}, {19640, 400}, 1e-3));
        }
    }
}

TEST(InputPictures, SupportPictureSymbols)
{
    struct Case {
        const char* name;
        int fx, fz, fr;
        float alpha;
        std::vector<std::pair<QPointF, QPointF>> lines; // offsets from the node at (500, 500)
    };
    const Case cases[] = {
        {"pin", 0, 0, 1, 0, {{{-200, -200}, {200, -200}}, {{-200, -200}, {-250, -250}}}},
        {"pin_90", 0, 0, 1, 90, {{{200, -200}, {200, 200}}}},
        // Base from about 283 left of the node to about 283 below it.
        {"pin_minus_45", 0, 0, 1, -45, {{{-282.8427, 0}, {0, -282.8427}}}},
        {"roller_z", 1, 0, 1, 0, {{{-200, -250}, {200, -250}}, {{200, -250}, {150, -300}}}},
        {"roller_x_unturned", 0, 1, 1, 30, {{{200, -200}, {200, 200}}, {{270, -200}, {270, 200}}}},
        {"fixed", 0, 0, 0, 30, {{{-200, 0}, {200, 0}}, {{-200, 0}, {-250, -50}}}},
        {"clamped_free_x", 1, 0, 0, 0, {{{-200, -70}, {200, -70}}, {{200, -70}, {150, -120}}}},
        {"clamped_free_z", 0, 1, 0, 0, {{{0, -200}, {0, 200}}, {{70, -200}, {70, 200}}}},
        {"free", 1, 1, 0, 0, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PictureModel p;
        p.node(0, 0, k.fx, k.fz, k.fr);
        p.m.SupportRotation.redim(Bounds{1, NodeSlots});
        p.m.SupportRotation(1) = k.alpha;
        RecordingCanvas c;
        DrawSupportsPictureOn(c, p.m, 1);
        const QPointF P(500, 500);
        for (const auto& [a, b] : k.lines)
            EXPECT_TRUE(hasLine(c, P + a, P + b, 1e-3)) << a.x() << "," << a.y();
        if (k.lines.empty()) {
            EXPECT_TRUE(primitivesOf(c, Kind::Line).empty());
        }
        for (const RecordedPrimitive& l : primitivesOf(c, Kind::Line))
            EXPECT_EQ(l.color, QBColor(1));
    }
}

} // namespace
} // namespace planeframe::test
