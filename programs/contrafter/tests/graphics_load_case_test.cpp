// The load case drawing of the load graphic window: one figure per row at
// its hand-computed place.
#include "programs/contrafter/analysis/rafter_model.h"
#include "programs/contrafter/graphics/load_case_drawing.h"

#include "platform/core/colors.h"
#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace contrafter;
using platform::RecordedPrimitive;
using platform::RecordingCanvas;
using Kind = platform::RecordedPrimitive::Kind;

namespace {

struct P {
    double x, y;
};

// One span of 5 m at 30°: s = 4600 / 5 = 920 units per metre.
Model slopedSpan()
{
    Model m;
    setNewPosition(m);
    m.in.SpanCount = 1;
    m.in.SpanLength(1) = 5;
    m.in.CantileverLeft = 0;
    m.in.CantileverRight = 0;
    m.in.RoofPitch = 30;
    // Only node 1 is held horizontally, so the eaves get the pin and the far end the roller. The
    // support figures expected in the second test rest on this.
    m.in.HorizontalSupport.fill(0);
    m.in.HorizontalSupport(1) = 1;
    m.StiffnessModulus = 1100;
    BuildRafterModel(m);
    DimensionLoadCaseTable(m);
    return m;
}

// A row on member 1. As the rows below use it, type 1 is a line load, 2 a point force and 3 a
// moment; directions 1 to 4 are horizontal, vertical, perpendicular and axial.
MemberLoad row(int type, int direction)
{
    MemberLoad q;
    q.member = 1;
    q.type = type;
    q.direction = Int16(direction);
    return q;
}

// True if a line of exactly this colour runs from a to b, each coordinate within 0.001. The ends
// are ordered: a line recorded from b to a does not match, so the start point must be given first.
bool hasLine(const RecordingCanvas& c, P a, P b, platform::ColorValue colour)
{
    const auto near = [](QPointF q, P p) { return std::abs(q.x() - p.x) < 1e-3 && std::abs(q.y() - p.y) < 1e-3; };
    for (const RecordedPrimitive& r : c.primitives())
        if (r.kind == Kind::Line && r.color == colour && near(r.p1, a) && near(r.p2, b))
            return true;
    return false;
}

} // namespace

TEST(LoadCaseDrawing, OneFigurePerRowAtItsPlace)
{
    Model m = slopedSpan();
    auto& rows = m.loads.of(3);
    MemberLoad q = row(1, 1);
    q.qxStart = q.qxEnd = 1;
    rows.push_back(q);
    // row() begins with a new MemberLoad, so no ordinate of the previous row carries over.
    q = row(1, 2);
    q.qzStart = q.qzEnd = 2;
    rows.push_back(q);
    q = row(1, 3);
    q.qnStart = 1.5;
    q.qnEnd = 1.5f;
    rows.push_back(q);
    q = row(2, 1);
    q.x = 1;
    q.px = 1;
    rows.push_back(q);
    q = row(2, 2);
    q.x = 2;
    // The largest value of the case, which sets the common scale: at zoom 1 one unit of load is
    // 400 / 4 = 100 long. A larger load in another row would shift the ordinates expected below.
    q.pz = 4;
    rows.push_back(q);
    q = row(2, 3);
    q.x = 3;
    q.pLocal = 1;
    rows.push_back(q);
    q = row(2, 4);
    q.x = 4;
    q.pLocal = -1;
    rows.push_back(q);
    q = row(3, 0);
    q.x = 2.5;
    q.moment = 2;
    rows.push_back(q);

    // At 1.15 the member and the scaled ordinates grow, while the gap of 80, the lengths 550 and
    // 100 and the radius 200 stay as they are. Zoom 1 alone could not tell the two apart.
    for (double zoom : {1.0, 1.15}) {
        RecordingCanvas c(QSizeF(513, 513));
        // A copy, because DrawLoadCase can change the zoom it is given.
        double z = zoom;
        DrawLoadCase(c, m, 3, z);
        // Largest scanned value 4 kN: c = 400 · Z / 4.
        const double cs = 100 * zoom, s = 920 * zoom;
        const double sn = 0.5, cn = std::cos(3.1415927 / 6);
        const double by = 1200 + s * double(m.rafter.NodeZ(2));
        const P A{700, 1200}, B{700 + 5 * s, by};
        // The point d along the axis from A and off to its upper left. At zoom 1, along(0, 230) is
        // (700 - 115, 1200 + 199.2), the start of the perpendicular load's outer line.
        const auto along = [&](double d, double off) {
            return P{A.x + d * cn - off * sn, A.y + d * sn + off * cn};
        };
        const auto green = platform::QBColor(2);
        // Horizontal: baseline 80 left of the member, ordinate 1 · c further left.
        EXPECT_TRUE(hasLine(c, {620, A.y}, {620, B.y}, green)) << zoom;
        EXPECT_TRUE(hasLine(c, {620 - cs, A.y}, {620 - cs, B.y}, green)) << zoom;
        // Vertical: baseline 80 above the higher end, ordinate 2 · c above it.
        EXPECT_TRUE(hasLine(c, {A.x, by + 80 + 2 * cs}, {B.x, by + 80 + 2 * cs}, green)) << zoom;
        // Perpendicular: outer line 80 + 1,5 · c off the axis.
        EXPECT_TRUE(hasLine(c, along(0, 80 + 1.5 * cs), along(5 * s / cn, 80 + 1.5 * cs), green)) << zoom;
        // Point forces: horizontal 550 long, vertical c · 4, perpendicular 550, axial 550.
        const P p1 = along(1 * s, 0), p2 = along(2 * s, 0), p3 = along(3 * s, 0), p4 = along(4 * s, 0);
        EXPECT_TRUE(hasLine(c, p1, {p1.x - 550, p1.y}, green)) << zoom;
        // One barb of the arrow head, which sits at the loaded point.
        EXPECT_TRUE(hasLine(c, p1, {p1.x - 100, p1.y + 100}, green)) << zoom;
        EXPECT_TRUE(hasLine(c, p2, {p2.x, p2.y + 4 * cs}, green)) << zoom;
        EXPECT_TRUE(hasLine(c, p3, {p3.x - 550 * sn, p3.y + 550 * cn}, green)) << zoom;
        // The axial force is -1, so its shaft lies up the slope from the point.
        EXPECT_TRUE(hasLine(c, p4, {p4.x + 550 * cn, p4.y + 550 * sn}, green)) << zoom;
        // The moment: three quarters of a circle of radius 200 about its point.
        const P pm = along(2.5 * s, 0);
        bool arc = false;
        for (const RecordedPrimitive& r : c.primitives())
            if (r.kind == Kind::Arc && r.color == green && std::abs(r.radius - 200) < 1e-9
                && std::abs(r.p1.x() - pm.x) < 1e-3 && std::abs(r.p1.y() - pm.y) < 1e-3)
                arc = true;
        EXPECT_TRUE(arc) << zoom;
    }
}

TEST(LoadCaseDrawing, ACaseWithoutRowsShowsTheSystemAlone)
{
    Model m = slopedSpan();
    RecordingCanvas c(QSizeF(513, 513));
    double z = 0;
    DrawLoadCase(c, m, 5, z);
    // A zoom of 0 is replaced by 1 and handed back to the caller.
    EXPECT_DOUBLE_EQ(z, 1);
    const auto blue = platform::QBColor(1);
    int circles = 0;
    for (const RecordedPrimitive& r : c.primitives()) {
        EXPECT_NE(r.color, platform::QBColor(2));
        if (r.kind == Kind::Circle && std::abs(r.radius - 10) < 1e-9)
            ++circles;
    }
    EXPECT_EQ(circles, 2);
    // The pin at the eaves hatches from its base 100 below; the roller 125 below.
    EXPECT_TRUE(hasLine(c, {700 - 100, 1100}, {700 - 125, 1075}, blue));
    // The right end: 5 m · 920 = 4600 across and, at 30°, about 2.887 m · 920 = 2656 up.
    const double bx = 700 + 4600, by = 1200 + 920 * double(m.rafter.NodeZ(2));
    EXPECT_TRUE(hasLine(c, {bx - 100, by - 125}, {bx + 100, by - 125}, blue));
    EXPECT_FALSE(hasLine(c, {600, 1075}, {800, 1075}, blue));
}
