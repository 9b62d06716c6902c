/*
 * Builds small diaphragm models, draws their plans on a recording canvas and checks the recorded
 * primitives instead of pixels. Each test fills a Model through plan(), checks PlanScale, runs
 * drawPlan and then looks up boxes, lines and texts by their content. Expected positions are an
 * origin of (450, 650) plus metres times the scale plus a fixed text offset. The canvas keeps
 * state between drawings, which the second test relies on.
 */
#include "programs/timberdiaphragm/analysis/wall_lines.h"
#include "programs/timberdiaphragm/graphics/plan_drawing.h"

#include "platform/core/colors.h"
#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

using namespace timberdiaphragm;
using platform::RecordedPrimitive;

namespace {

struct Wall {
    float xa, ya, xe, ye;
};

// Walls take table rows from 1 in list order, so the first wall in the list is the one drawn as
// "1". An empty list gives a WallCount of 0.
Model plan(double bx, float by, std::initializer_list<Wall> walls)
{
    Model m;
    m.DiaphragmLength = common::Cell(bx);
    m.DiaphragmHeight = by;
    int i = 0;
    for (const Wall& w : walls) {
        ++i;
        m.WallTable(i, 1) = w.xa;
        m.WallTable(i, 2) = w.ya;
        m.WallTable(i, 3) = w.xe;
        m.WallTable(i, 4) = w.ye;
    }
    // After the loop i equals the number of rows filled. The geometry is computed before the walls
    // are grouped into lines.
    m.WallCount = std::int16_t(i);
    CalcWallGeometry(m);
    GroupWallsIntoLines(m);
    return m;
}

// A picture box of 9495 x 7500 twips.
platform::RecordingCanvas picture()
{
    // At 15 twips per pixel, 9495 / 15 = 633 and 7500 / 15 = 500.
    return platform::RecordingCanvas(QSizeF(633, 500));
}

// The whole string must match, so "1" does not find "12,000 m". With several equal texts the
// earliest recorded one is returned, or null if there is none.
const RecordedPrimitive* text(const platform::RecordingCanvas& c, const QString& t)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == RecordedPrimitive::Kind::Text && p.text == t)
            return &p;
    return nullptr;
}

void expectAt(const RecordedPrimitive* p, double x, double y)
{
    // A missing text ends only this helper, before p is dereferenced; the calling test carries on.
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->p1.x(), x, 0.01);
    EXPECT_NEAR(p->p1.y(), y, 0.01);
}

} // namespace

TEST(DiaphragmPlanDrawing, TwelveByTenPlan)
{
    const Model m = plan(12, 10, {});
    // The longer side spans 4600 units: 4600 / 12.
    EXPECT_NEAR(PlanScale(m), 383.3333, 1e-3);
    platform::RecordingCanvas c = picture();
    drawPlan(c, m);
    const RecordedPrimitive* box = nullptr;
    // Only the first box recorded is kept as the diaphragm outline.
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == RecordedPrimitive::Kind::Box && !box)
            box = &p;
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->p1.x(), 450, 0.01);
    EXPECT_NEAR(box->p1.y(), 650, 0.01);
    EXPECT_NEAR(box->p2.x(), 5050, 0.01);
    EXPECT_NEAR(box->p2.y(), 650 + 10 * 4600.0 / 12, 0.01); // 4483.33
    EXPECT_EQ(box->fillStyle, platform::vbFSSolid);
    EXPECT_EQ(box->fillColor, platform::RGB(255, 255, 192));
    expectAt(text(c, QStringLiteral("x=0/y=0")), 485, 605);
    // x dimension at 450 + 383.33 * 12 / 2 - 280; y dimension at 5050 + 270
    // and 650 + 383.33 * 10 / 2 + 30.
    expectAt(text(c, QStringLiteral("12,000 m")), 2470, 350);
    expectAt(text(c, QStringLiteral("10,000 m")), 5320, 2596.6667);
    EXPECT_FALSE(text(c, QStringLiteral("10,000 m"))->fontTransparent);
}

TEST(DiaphragmPlanDrawing, WallNumbersSitByTheWallsDirection)
{
    // 20 x 5 m: scale 4600 / 20 = 230.
    const Model m = plan(20, 5, {{5, 0, 15, 0}, {2, 1, 2, 4}, {14, 1, 18, 4}});
    EXPECT_DOUBLE_EQ(PlanScale(m), 230.0);
    platform::RecordingCanvas c = picture();
    drawPlan(c, m);
    // Along x: 20 left of and 240 above the centre (10, 0).
    expectAt(text(c, QStringLiteral("1")), 450 + 2300 - 20, 650 + 240);
    // Along y: 70 right of the centre (2, 2.5).
    expectAt(text(c, QStringLiteral("2")), 450 + 460 + 70, 650 + 575 + 10);
    // Oblique: 40 right of the centre (16, 2.5).
    expectAt(text(c, QStringLiteral("3")), 450 + 3680 + 40, 650 + 575 + 10);
    int walls = 0;
    // The pen width of 6 tells wall lines from the other lines.
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == RecordedPrimitive::Kind::Line && p.drawWidth == 6) {
            ++walls;
            EXPECT_EQ(p.color, platform::RGB(0, 128, 128));
        }
    EXPECT_EQ(walls, 3);
    // The first drawing writes the numbers transparent, the next one finds
    // the opaque text the dimension left behind.
    EXPECT_TRUE(text(c, QStringLiteral("1"))->fontTransparent);
    // Without emptying the recording, text() would find the transparent "1" of the first drawing
    // again.
    c.forget();
    drawPlan(c, m);
    EXPECT_FALSE(text(c, QStringLiteral("1"))->fontTransparent);
}
