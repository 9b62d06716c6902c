// The column drawings on the recording surface, against positions worked
// out by hand from the scales: s = min(3600 / H, 4800 / e_max) × Z,
// kV = 1100 / Fv, kH = 1100 / Fh with at most 60 per kN.

#include "programs/steelcolumn/graphics/column_drawing.h"
#include "families/column/graphics/drawing_print.h"

#include "common/core/settings_files.h"

#include "platform/core/colors.h"
#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace steelcolumn {
namespace {

using platform::RecordedPrimitive;
using platform::RecordingCanvas;
using Kind = RecordedPrimitive::Kind;

constexpr double kTol = 0.01;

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

RecordingCanvas draw(const Model& m, ColumnDrawingOptions o = {})
{
    RecordingCanvas c(QSizeF(384, 344));
    drawColumn(c, m, o);
    return c;
}

bool near(QPointF a, double x, double y) { return std::abs(a.x() - x) < kTol && std::abs(a.y() - y) < kTol; }

// A line between the two points, in either direction.
const RecordedPrimitive* findLine(const RecordingCanvas& c, double x1, double y1, double x2, double y2)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Line
            && ((near(p.p1, x1, y1) && near(p.p2, x2, y2)) || (near(p.p1, x2, y2) && near(p.p2, x1, y1))))
            return &p;
    return nullptr;
}

const RecordedPrimitive* findBox(const RecordingCanvas& c, Kind kind, double x1, double y1, double x2, double y2)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == kind && near(p.p1, x1, y1) && near(p.p2, x2, y2))
            return &p;
    return nullptr;
}

const RecordedPrimitive* findExactText(const RecordingCanvas& c, const QString& t)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.text == t)
            return &p;
    return nullptr;
}

std::vector<QPointF> hubCentres(const RecordingCanvas& c)
{
    std::vector<QPointF> out;
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Circle && std::abs(p.radius - 15) < kTol)
            out.push_back(p.p1);
    return out;
}

// A cantilever without loads.
Model frameless()
{
    Model m;
    m.SystemKind = 2;
    clearLoadTables(m);
    return m;
}

TEST(ColumnDrawing, DefaultPendulumColumnWithTwoStackedHeadForces)
{
    const Model m; // a new position: pendulum column, H = 3 m, G 50 and Q 20 kN
    const ColumnScales k = columnScales(m, {});
    EXPECT_NEAR(k.s, 1200, kTol);
    EXPECT_NEAR(k.kV, 1100.0 / 70, 1e-9);
    const RecordingCanvas c = draw(m);

    const RecordedPrimitive* column = findBox(c, Kind::Box, 1770, 500, 1830, 4080);
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->color, platform::QBColor(1));
    EXPECT_EQ(column->fillColor, platform::QBColor(9));
    EXPECT_EQ(column->fillStyle, platform::vbFSSolid);

    const RecordedPrimitive* h = findExactText(c, QStringLiteral("H = 3,000 m"));
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(near(h->p1, 2400, 2340));
    EXPECT_FALSE(h->fontTransparent);

    // G: 50 × 1100 / 70 = 785,71 from the head at 4100; Q on top up to 5200.
    const RecordedPrimitive* g = findLine(c, 1800, 4100, 1800, 4885.714);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->color, platform::QBColor(1));
    const RecordedPrimitive* q = findLine(c, 1800, 4885.714, 1800, 5200);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->color, platform::QBColor(6));
    // Both point down: heads at their lower ends.
    EXPECT_NE(findLine(c, 1800, 4100, 1750, 4200), nullptr);
    EXPECT_NE(findLine(c, 1800, 4885.714, 1850, 4985.714), nullptr);

    const RecordedPrimitive* navy = findBox(c, Kind::FilledBox, 3400, 300, 3500, 200);
    const RecordedPrimitive* olive = findBox(c, Kind::FilledBox, 4100, 300, 4200, 200);
    ASSERT_NE(navy, nullptr);
    ASSERT_NE(olive, nullptr);
    EXPECT_EQ(navy->color, platform::QBColor(1));
    EXPECT_EQ(olive->color, platform::QBColor(6));
    // Hinge at the foot, roller at the head.
    EXPECT_NE(findLine(c, 1564.65, 214.64, 2035.35, 214.64), nullptr);
    EXPECT_NE(findLine(c, 2085.35, 3864.65, 2085.35, 4335.35), nullptr);
}

struct ScaleCase {
    const char* name;
    float height;
    float ey;         // cm, of a 10 kN head force
    double zoom;
    double s;
};

TEST(ColumnDrawing, LengthScaleByHeightEccentricityAndZoom)
{
    const ScaleCase cases[] = {
        {"3 m column", 3, 0, 1, 1200},
        {"6 m column", 6, 0, 1, 600},
        {"zoomed", 3, 0, 1.15, 1380},
        // e = 5 m > 4/3 × 3 m: s = 4800 / 5.
        {"large eccentricity", 3, 500, 1, 960},
        {"negative eccentricity", 3, -600, 1, 800},
        // e = 2 m below 4/3 H: the height rules.
        {"small eccentricity", 3, 200, 1, 1200},
    };
    for (const ScaleCase& t : cases) {
        SCOPED_TRACE(t.name);
        Model m = frameless();
        m.ColumnHeight = t.height;
        addNodeLoad(m, 1, 1, 1, 10, t.ey);
        const ColumnDrawingOptions o{ColumnView::Y, t.zoom, false};
        EXPECT_NEAR(columnScales(m, o).s, t.s, kTol);
        const RecordingCanvas c = draw(m, o);
        EXPECT_NE(findBox(c, Kind::Box, 1770, 500, 1830, 500 + t.s * t.height - 20), nullptr);
        // The force stands at x = 1800 + e × s.
        const double x = 1800 + t.ey / 100.0 * t.s, yH = 500 + t.s * t.height;
        EXPECT_NE(findLine(c, x, yH, x, yH + 1100), nullptr);
    }
}

struct HorizontalCase {
    const char* name;
    float force; // kN, one horizontal head force in y
    bool equal;
    double length; // of its arrow
};

TEST(ColumnDrawing, HorizontalLoadScaleIsCappedUnlessEqual)
{
    const HorizontalCase cases[] = {
        // 10 kN: 1100 / 10 = 110 per kN, capped at 60.
        {"small, capped", 10, false, 600},
        // 20 kN: 55 per kN, below the cap.
        {"above 18,33 kN", 20, false, 1100},
        // Equal scaling takes kV = 1100 / 10 without the cap.
        {"equal scaling", 10, true, 1100},
    };
    for (const HorizontalCase& t : cases) {
        SCOPED_TRACE(t.name);
        Model m = frameless();
        addNodeLoad(m, 1, 2, 1, t.force);
        const RecordingCanvas c = draw(m, {ColumnView::Y, 1, t.equal});
        EXPECT_NE(findLine(c, 1800, 4100, 1800 - t.length, 4100), nullptr);
        // Positive: head at the column.
        EXPECT_NE(findLine(c, 1800, 4100, 1750, 4160), nullptr);
    }
}

TEST(ColumnDrawing, FrameColumnNormalForceWithoutLegend)
{
    Model m;
    m.SystemKind = 3;
    clearLoadTables(m);
    m.FrameDesignNd = 250;
    m.FrameDesignMzdHead = 12;
    m.FrameDesignVydMax = 4.5;
    const RecordingCanvas c = draw(m);
    EXPECT_NE(findLine(c, 1800, 4100, 1800, 5200), nullptr);
    EXPECT_NE(findExactText(c, QStringLiteral("250,00")), nullptr);
    EXPECT_NE(findExactText(c, QStringLiteral("Vyd,max = 4,50 kN")), nullptr);
    EXPECT_EQ(findExactText(c, QStringLiteral("g")), nullptr);
    EXPECT_EQ(findBox(c, Kind::FilledBox, 3400, 300, 3500, 200), nullptr);
    // The head moment of the y view only; the z view has none.
    EXPECT_EQ(hubCentres(c).size(), 1u);
    EXPECT_TRUE(hubCentres(draw(m, {ColumnView::Z, 1, false})).empty());
}

TEST(ColumnDrawing, EachViewShowsItsOwnDirections)
{
    Model m = frameless();
    addNodeLoad(m, 1, 2, 1, 11); // y
    addNodeLoad(m, 1, 3, 1, 13); // z
    addNodeLoad(m, 2, 1, 1, 17); // about the vertical axis: never
    addBarLoad(m, 1, 1, 1, 7, 0, 1, 0);  // y
    addBarLoad(m, 1, 2, 1, 9, 0, 1, 0);  // z
    struct {
        ColumnView view;
        const char* shown[2];
        const char* hidden[3];
    } cases[] = {
        {ColumnView::Y, {"11,00", "7,00"}, {"13,00", "9,00", "17,00"}},
        {ColumnView::Z, {"13,00", "9,00"}, {"11,00", "7,00", "17,00"}},
    };
    for (const auto& t : cases) {
        const RecordingCanvas c = draw(m, {t.view, 1, false});
        for (const char* s : t.shown)
            EXPECT_NE(findExactText(c, QString::fromLatin1(s)), nullptr) << s;
        for (const char* s : t.hidden)
            EXPECT_EQ(findExactText(c, QString::fromLatin1(s)), nullptr) << s;
        EXPECT_NE(findExactText(c, t.view == ColumnView::Y ? QStringLiteral("y") : QStringLiteral("z")), nullptr);
    }
}

TEST(ColumnDrawing, NodeMomentsStandOneTextHeightApart)
{
    Model m = frameless();
    addNodeLoad(m, 2, 2, 1, 5);
    addNodeLoad(m, 2, 2, 2, -3);
    addNodeLoad(m, 2, 2, 1, 0);
    const std::vector<QPointF> hubs = hubCentres(draw(m));
    ASSERT_EQ(hubs.size(), 3u);
    EXPECT_NEAR(hubs[0].y(), 4100, kTol);
    const double step = hubs[1].y() - hubs[0].y();
    EXPECT_GT(step, 0);
    EXPECT_NEAR(hubs[2].y() - hubs[1].y(), step, kTol);
    for (const QPointF& p : hubs)
        EXPECT_NEAR(p.x(), 1800, kTol);
}

// 1000 kN below 20 kN at one eccentricity: kV = 1100 / 1020. Each value
// stands 20 below its own arrow's top, however short the arrow above is.
TEST(ColumnDrawing, StackedHeadForceValuesStandAtTheirArrowTops)
{
    Model m = frameless();
    addNodeLoad(m, 1, 1, 1, 1000);
    addNodeLoad(m, 1, 1, 4, 20);
    const RecordingCanvas c = draw(m);
    const RecordedPrimitive* big = findExactText(c, QStringLiteral("1000,00"));
    const RecordedPrimitive* small = findExactText(c, QStringLiteral("20,00"));
    ASSERT_NE(big, nullptr);
    ASSERT_NE(small, nullptr);
    // 4100 + 1000 × 1100 / 1020 − 20 = 5158,43; 4100 + 1020 × 1100 / 1020 − 20 = 5180.
    EXPECT_NEAR(big->p1.y(), 5158.43, 0.01);
    EXPECT_NEAR(small->p1.y(), 5180, 0.01);
    EXPECT_NEAR(small->p1.x(), 1800 + 60, kTol);

    // G 50, Q 20 kN: the upper value at 4100 + 1100 − 20.
    const RecordingCanvas d = draw(Model{});
    EXPECT_NEAR(findExactText(d, QStringLiteral("20,00"))->p1.y(), 5200 - 20, kTol);
}

TEST(ColumnDrawing, MomentHeadShowsTheSense)
{
    // r = 300 / √2 = 212,13, q = r − 20 = 192,13; legs of 100.
    Model m = frameless();
    addNodeLoad(m, 2, 2, 1, -5);
    RecordingCanvas c = draw(m);
    EXPECT_NE(findLine(c, 1587.87, 4292.13, 1687.87, 4292.13), nullptr);
    EXPECT_NE(findLine(c, 1587.87, 4292.13, 1587.87, 4392.13), nullptr);
    m.NodeLoads(1, 4) = 5;
    c = draw(m);
    EXPECT_NE(findLine(c, 1587.87, 3907.87, 1687.87, 3907.87), nullptr);
    EXPECT_NE(findLine(c, 1587.87, 3907.87, 1587.87, 3807.87), nullptr);
}

TEST(ColumnDrawing, DistributedLoadsStandSideBySide)
{
    // Fh = 5 + max(2, 4) = 9 kN: 122 per kN, capped at 60.
    Model m = frameless();
    addBarLoad(m, 2, 1, 1, 5, 5, 0, 3);
    addBarLoad(m, 3, 1, 2, 2, 4, 0, 3);
    const RecordingCanvas c = draw(m);
    // Uniform: inner edge 100 left of the axis, 5 × 60 = 300 wide, full height.
    EXPECT_NE(findBox(c, Kind::Box, 1700, 500, 1400, 4100), nullptr);
    // Trapezoid: 30 beyond it, 2 × 60 at the foot, 4 × 60 at the top.
    EXPECT_NE(findLine(c, 1370, 500, 1370, 4100), nullptr);
    EXPECT_NE(findLine(c, 1370, 500, 1250, 500), nullptr);
    EXPECT_NE(findLine(c, 1370, 4100, 1130, 4100), nullptr);
    // Middle arrow: 120 + (240 − 120) × 5 / 10 = 180 at y = 500 + 1800.
    EXPECT_NE(findLine(c, 1370, 2300, 1190, 2300), nullptr);
}

TEST(ColumnDrawing, BarPointLoadsStackAtOneHeight)
{
    // Point loads 5 and 10 at 1 m: Fh = 15, kH = 73,3 capped at 60.
    Model m = frameless();
    addBarLoad(m, 1, 1, 1, 5, 0, 1, 0);
    addBarLoad(m, 1, 1, 1, -10, 0, 1, 0);
    const RecordingCanvas c = draw(m);
    EXPECT_NE(findLine(c, 1700, 1700, 1400, 1700), nullptr);
    EXPECT_NE(findLine(c, 1400, 1700, 800, 1700), nullptr);
    // The negative one points away from the column: head at its outer end.
    EXPECT_NE(findLine(c, 800, 1700, 870, 1760), nullptr);
}

TEST(ColumnDrawing, ImpactArrowHasFixedLengthAndLabelWithValuesOnly)
{
    Model m = frameless();
    m.ImpactLoadY = 100;
    m.ImpactHeightY = 1.5f;
    for (bool values : {true, false}) {
        m.ShowLoadValues = values;
        const RecordingCanvas c = draw(m);
        // y = 500 + 1,5 × 1200.
        const RecordedPrimitive* arrow = findLine(c, 1700, 2300, 1200, 2300);
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->color, platform::QBColor(1));
        EXPECT_EQ(findExactText(c, QStringLiteral("Fy,Anprall")) != nullptr, values);
        EXPECT_EQ(findExactText(c, QStringLiteral("100,00")), nullptr);
        EXPECT_NE(findExactText(c, QStringLiteral("H = 3,000 m")), nullptr);
    }
    // The z view shows the z impact only.
    EXPECT_EQ(findLine(draw(m, {ColumnView::Z, 1, false}), 1700, 2300, 1200, 2300), nullptr);
}

// A negative height draws the column as long as its magnitude, with the
// height as written, and every kind of load and an impact in both views
// without reading past a row.
TEST(ColumnDrawing, NegativeHeightDrawsTheColumnWithItsHeightAsWritten)
{
    Model m = frameless();
    m.ColumnHeight = -3;
    addNodeLoad(m, 1, 2, 1, 5, 2, 0);
    addNodeLoad(m, 2, 3, 2, 3);
    addBarLoad(m, 1, 1, 1, 5, 0, 1, 0);
    addBarLoad(m, 2, 2, 1, 2, 2, 0, 3);
    addBarLoad(m, 3, 1, 2, 2, 4, 0, 3);
    addBarLoad(m, 4, 2, 3, 1, 2, 0.5f, 1);
    addBarLoad(m, 5, 1, 4, 3, 0, 2, 0);
    m.ImpactLoadY = m.ImpactLoadZ = 100;
    m.ImpactHeightY = m.ImpactHeightZ = 1.5f;
    for (const ColumnView view : {ColumnView::Y, ColumnView::Z}) {
        const RecordingCanvas c = draw(m, {view, 1, false});
        EXPECT_NE(findExactText(c, QStringLiteral("H = -3,000 m")), nullptr);
        EXPECT_NE(findLine(c, 2700, 440, 2700, 4160), nullptr); // the height's dimension line
    }
}

TEST(ColumnDrawing, ZoomGrowsTextsBySquareOfFactor)
{
    Model m = frameless();
    const RecordingCanvas c = draw(m, {ColumnView::Y, 1.15, false});
    const RecordedPrimitive* h = findExactText(c, QStringLiteral("H = 3,000 m"));
    ASSERT_NE(h, nullptr);
    EXPECT_NEAR(h->font.size, 10 * 1.3225, 0.01);
    // The axis symbol keeps its place and size.
    EXPECT_NE(findLine(c, 200, 200, 700, 200), nullptr);
    // The height text: 500 + 3 × 1380 / 2 + 40.
    EXPECT_TRUE(near(h->p1, 2400, 2610));
}

} // namespace
} // namespace steelcolumn

namespace steelcolumn {
namespace {

TEST(DrawingPrint, PicturePlacedOnThePage)
{
    RecordingCanvas page = RecordingCanvas::printerPage();
    common::SuiteSettings s;
    s.header.HeaderTemplateIndex = 5;
    s.header.PrintProgramName = true;
    s.header.PrintFooter = common::Cell(true);
    s.print.PrintPageNumbers = -1;
    const QImage drawing = columnPicture(Model(), {}, 5760, 5160);
    ASSERT_FALSE(drawing.isNull());
    // White ground with the column on it.
    EXPECT_EQ(drawing.pixelColor(2, 2), QColor(Qt::white));
    PrintDrawingPage(page, s, QImage(), drawing);
    const RecordedPrimitive* picture = nullptr;
    for (const RecordedPrimitive& p : page.primitives())
        if (p.kind == Kind::Picture)
            picture = &p;
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(near(picture->p1, 30, 50));
    EXPECT_TRUE(near(picture->p2, 160, 184));
    // Template 5 has no frame and no program line; no page mark either.
    EXPECT_EQ(page.findText(QStringLiteral("Colsteva")), nullptr);
    EXPECT_EQ(findBox(page, Kind::Box, 20, 5, 195, 23), nullptr);
    EXPECT_NE(findBox(page, Kind::Box, 20, 274, 195, 280), nullptr);
    EXPECT_NE(page.findText(QStringLiteral("Projekt :  ")), nullptr);
    for (const QString& t : page.texts())
        EXPECT_FALSE(t.startsWith(QStringLiteral("Seite"))) << t.toStdString();
}

} // namespace
} // namespace steelcolumn
