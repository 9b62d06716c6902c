/*
 * Checks the thumbnail's scale and the primitives that drawing it leaves on a recording canvas.
 * The scale test builds small node sets, and the drawing tests share a portal frame whose scale
 * comes to 500, so expected positions can be worked out by hand. The recorded circles and lines
 * are then compared by index, which relies on nodes and bars being drawn in number order.
 */
#include "programs/planeframe/graphics/thumbnail_picture.h"

#include "programs/planeframe/graphics/tests/picture_model.h"

namespace planeframe::test {
namespace {

using platform::QBColor;
using platform::RecordingCanvas;

TEST(Thumbnail, ScaleFromTheLargestCoordinates)
{
    struct Case {
        std::vector<QPointF> nodes;
        double scale;
    };
    const Case cases[] = {
        {{}, 1},
        {{{0, 0}}, 1},
        {{{0, 0}, {10, 0}, {10, 4}}, 500},  // 5000/10 = 500 against 5000/4 = 1250
        {{{0, 0}, {0, 5}}, 1000},           // only the vertical factor
        {{{0, 0}, {8, 0}}, 625},            // only the horizontal factor
        {{{0, 0}, {5, 5}}, 1000},           // equal factors
    };
    for (const Case& k : cases) {
        PictureModel pm;
        for (QPointF n : k.nodes)
            pm.node(n.x(), n.y());
        EXPECT_DOUBLE_EQ(ThumbnailScale(pm.m), k.scale) << k.nodes.size();
    }
}

// Nodes and bars take their numbers from the order of these calls, counting from 1, so bar 2 is
// the beam from node 2 to node 3.
struct Portal : PictureModel {
    Portal()
    {
        node(0, 0);
        node(0, 4);
        node(10, 4);
        node(10, 0);
        bar(1, 2);
        bar(2, 3);
        bar(3, 4);
    }
};

TEST(Thumbnail, MarksOneBarOrNodeOnly)
{
    struct Case {
        ThumbnailMark kind;
        // A double, because the drawing compares it with the element number exactly: 2.5 marks
        // neither bar 2 nor bar 3.
        double number;
        int markedBar;  // 0: none
        int markedNode; // 0: none
    };
    const Case cases[] = {
        {ThumbnailMark::Bar, 2, 2, 0},   {ThumbnailMark::Bar, 2.5, 0, 0}, {ThumbnailMark::Bar, 0, 0, 0},
        {ThumbnailMark::Bar, 4, 0, 0},   {ThumbnailMark::Node, 3, 0, 3},  {ThumbnailMark::Node, 3.0, 0, 3},
        {ThumbnailMark::Node, -1, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << int(k.kind) << " " << k.number);
        Portal pm;
        RecordingCanvas c(QSizeF(201, 201));
        DrawThumbnail(c, pm.m, k.kind, k.number);
        const auto circles = primitivesOf(c, Kind::Circle);
        const auto lines = primitivesOf(c, Kind::Line);
        // The counts are asserted, not expected, since the loops below index into both lists.
        ASSERT_EQ(circles.size(), 4u);
        ASSERT_EQ(lines.size(), 3u);
        // Node 3 at (10, 4) m: 500 + 500 * 10 = 5500, 500 + 500 * 4 = 2500.
        EXPECT_TRUE(near(circles[2].p1, {5500, 2500}));
        for (int i = 0; i < 4; ++i) {
            const bool marked = i + 1 == k.markedNode;
            EXPECT_DOUBLE_EQ(circles[std::size_t(i)].radius, marked ? 100 : 10);
            EXPECT_EQ(circles[std::size_t(i)].color, QBColor(marked ? 4 : 1));
            EXPECT_EQ(circles[std::size_t(i)].fillStyle, marked ? platform::vbFSSolid : platform::vbFSTransparent);
            if (marked) {
                EXPECT_EQ(circles[std::size_t(i)].fillColor, QBColor(4));
            }
        }
        for (int i = 0; i < 3; ++i) {
            const bool marked = i + 1 == k.markedBar;
            EXPECT_EQ(lines[std::size_t(i)].drawWidth, marked ? 3 : 1);
            EXPECT_EQ(lines[std::size_t(i)].color, QBColor(marked ? 4 : 1));
        }
        // Every bar line lies over every node: the marked disc is under them.
        int lastCircle = -1, firstLine = -1;
        // Positions in the full recording give the drawing order, which the lists filtered by kind
        // no longer show.
        for (int i = 0; i < c.primitives().size(); ++i) {
            if (c.primitives()[i].kind == Kind::Circle)
                lastCircle = i;
            if (c.primitives()[i].kind == Kind::Line && firstLine < 0)
                firstLine = i;
        }
        EXPECT_LT(lastCircle, firstLine);
    }
}

TEST(Thumbnail, BarWithAMissingNodeIsLeftOut)
{
    Portal pm;
    // The frame has four nodes, so end node 17 cannot be resolved and bar 2 drops out, leaving bar
    // 3 at index 1.
    pm.m.BarTable(BarEndNode, 2) = Cell(17);
    RecordingCanvas c(QSizeF(201, 201));
    DrawThumbnail(c, pm.m, ThumbnailMark::Bar, 2);
    const auto lines = primitivesOf(c, Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    // Bar 3 from (10, 4) to (10, 0) keeps its own ends, not those of bar 2.
    EXPECT_TRUE(near(lines[1].p1, {5500, 2500}));
    EXPECT_TRUE(near(lines[1].p2, {5500, 500}));
}

} // namespace
} // namespace planeframe::test
