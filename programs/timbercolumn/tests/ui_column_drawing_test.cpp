// The column drawings of this program on the recording surface, against
// positions worked out by hand: S = 3600·Z / H without eccentricity,
// SV = 1100 / V_max, SH = 1100 / H_max with at most 60 per kN.

#include "programs/timbercolumn/graphics/column_view.h"

#include "platform/core/colors.h"
#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace timbercolumn {
namespace {

using platform::RecordedPrimitive;
using platform::RecordingCanvas;
using Kind = RecordedPrimitive::Kind;

Model column(float height)
{
    Model m;
    clearLoadTables(m);
    m.SystemKind = 1;
    m.ColumnHeight = height;
    return m;
}

void addNodeLoad(Model& m, int kind, int dir, int action, float value, float ey = 0, float ez = 0)
{
    const int r = ++m.NodeLoadCount;
    const float row[6] = {float(kind), float(dir), float(action), value, ey, ez};
    for (int c = 1; c <= 6; ++c)
        m.NodeLoads(r, c) = row[c - 1];
}

void addBarLoad(Model& m, int kind, int dir, int action, float lower, float upper, float start, float length)
{
    const int r = ++m.BarLoadCount;
    const float row[7] = {float(kind), float(dir), float(action), lower, upper, start, length};
    for (int c = 1; c <= 7; ++c)
        m.BarLoads(r, c) = row[c - 1];
}

RecordingCanvas draw(const Model& m, int view = 1, double zoom = 1, bool equal = false)
{
    RecordingCanvas c(QSizeF(409, 377));
    columns::drawColumn(c, columnDrawingData(m), columnDrawingOptions(view, zoom, equal));
    return c;
}

bool near(QPointF a, double x, double y) { return std::abs(a.x() - x) < 0.01 && std::abs(a.y() - y) < 0.01; }

const RecordedPrimitive* findLine(const RecordingCanvas& c, double x1, double y1, double x2, double y2)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Line
            && ((near(p.p1, x1, y1) && near(p.p2, x2, y2)) || (near(p.p1, x2, y2) && near(p.p2, x1, y1))))
            return &p;
    return nullptr;
}

int countKind(const RecordingCanvas& c, Kind k)
{
    int n = 0;
    for (const RecordedPrimitive& p : c.primitives())
        n += p.kind == k;
    return n;
}

TEST(ColumnDrawing, PermanentAndVariableHeadLoadsStackInTheirColours)
{
    // H 3 m: S = 1200, Yh = 500 + 3600 = 4100; V_max = 50, SV = 22.
    Model m = column(3);
    addNodeLoad(m, 1, 1, 1, 30);
    addNodeLoad(m, 1, 1, 4, 20);
    const RecordingCanvas c = draw(m);
    const RecordedPrimitive* g = findLine(c, 1800, 4100, 1800, 4100 + 30 * 22.0);
    const RecordedPrimitive* q = findLine(c, 1800, 4760, 1800, 4100 + 50 * 22.0);
    ASSERT_NE(g, nullptr);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(g->color, platform::RGB(0, 0, 128));
    EXPECT_EQ(q->color, platform::RGB(128, 128, 0));
}

TEST(ColumnDrawing, LengthAndLoadScales)
{
    struct Case {
        const char* name;
        double zoom;
        bool equal;
        double yHead, shaftEnd; // head level, far end of a 5 kN horizontal head load
    };
    // Alone, 5 kN would give SH = 220, capped at 60: 1800 - 300 = 1500.
    // With equal scales SH = SV = 1100 / 5 = 220: 1800 - 1100 = 700.
    // Zoom 1,15: S = 3600·1,15 / 3 = 1380, Yh = 4640.
    const Case cases[] = {
        {"capped", 1, false, 4100, 1500},
        {"equal scales", 1, true, 4100, 700},
        {"zoomed", 1.15, false, 4640, 1500},
    };
    for (const Case& t : cases) {
        Model m = column(3);
        addNodeLoad(m, 1, 2, 2, 5);
        const RecordingCanvas c = draw(m, 1, t.zoom, t.equal);
        EXPECT_NE(findLine(c, 1800, t.yHead, t.shaftEnd, t.yHead), nullptr) << t.name;
    }
}

TEST(ColumnDrawing, NodeMomentsStandApart)
{
    Model m = column(3);
    for (int i = 0; i < 3; ++i)
        addNodeLoad(m, 2, 2, 1, 4);
    const RecordingCanvas c = draw(m);
    std::vector<double> centres;
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Arc && std::abs(p.radius - 300) < 0.01)
            centres.push_back(p.p1.y());
    ASSERT_EQ(centres.size(), 3u);
    EXPECT_NEAR(centres[0], 4100, 0.01);
    EXPECT_GT(centres[1], centres[0]);
    EXPECT_GT(centres[2], centres[1]);
}

TEST(ColumnDrawing, EachViewShowsOnlyItsOwnLoads)
{
    // A horizontal head load in y and a bar moment in z.
    Model m = column(3);
    addNodeLoad(m, 1, 2, 1, 5);
    addBarLoad(m, 5, 2, 1, 3, 0, 1.5f, 0);
    const RecordingCanvas y = draw(m, 1);
    const RecordingCanvas z = draw(m, 2);
    EXPECT_NE(findLine(y, 1800, 4100, 1500, 4100), nullptr);
    EXPECT_EQ(findLine(z, 1800, 4100, 1500, 4100), nullptr);
    EXPECT_EQ(countKind(y, Kind::Arc), 0);
    EXPECT_EQ(countKind(z, Kind::Arc), 1);
    // Axis label of the view.
    auto hasText = [](const RecordingCanvas& c, const QString& t) {
        for (const RecordedPrimitive& p : c.primitives())
            if (p.kind == Kind::Text && p.text == t)
                return true;
        return false;
    };
    EXPECT_TRUE(hasText(y, QStringLiteral("y")));
    EXPECT_TRUE(hasText(z, QStringLiteral("z")));
}

TEST(ColumnDrawing, HeadHingeOfACantileverHeldAtTheHeadOnlyInTheHeldView)
{
    Model m = column(3);
    m.SystemKind = 2;
    m.HeldAtHeadOnly = true;
    m.HeadRestraint = 2;
    // The head hinge's circle at (X0 + 50, Yh) with radius 50.
    auto hinge = [](const RecordingCanvas& c) {
        for (const RecordedPrimitive& p : c.primitives())
            if (p.kind == Kind::Circle && near(p.p1, 1850, 4100))
                return true;
        return false;
    };
    EXPECT_TRUE(hinge(draw(m, 1)));
    EXPECT_FALSE(hinge(draw(m, 2)));
    m.HeadRestraint = 3;
    EXPECT_FALSE(hinge(draw(m, 1)));
    EXPECT_TRUE(hinge(draw(m, 2)));
}

} // namespace
} // namespace timbercolumn
