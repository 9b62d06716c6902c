#include "programs/planeframe/graphics/load_graphic.h"

#include "programs/planeframe/graphics/tests/picture_model.h"

#include "platform/core/colors.h"

#include <cmath>

namespace planeframe::test {
namespace {

using platform::QBColor;

const platform::ColorValue Red = QBColor(4);

std::vector<RecordedPrimitive> redLines(const platform::RecordingCanvas& c)
{
    std::vector<RecordedPrimitive> out;
    for (const RecordedPrimitive& p : primitivesOf(c, Kind::Line))
        if (p.color == Red)
            out.push_back(p);
    return out;
}

enum class Drawer { LoadGraphic, GraphicInput };

LoadDrawingFrame draw(platform::RecordingCanvas& c, const Model& m, int lc, Drawer d, double zoom = 1)
{
    return d == Drawer::LoadGraphic ? DrawLoadGraphic(c, m, lc, zoom, LoadGraphicStyle())
                                    : DrawLoadGraphic(c, m, lc, zoom, GraphicLoadInputStyle(), 6000.0 * 15015 / 9255);
}

// --- frame and scale ---

struct FitCase {
    const char* name;
    Drawer drawer;
    std::vector<QPointF> nodes;
    double zoom;
    double scale;   // hand value
    QPointF last;   // drawn point of the last node
};

class LoadDrawingFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LoadDrawingFit, ScaleAndNodePoint)
{
    const FitCase& k = GetParam();
    PictureModel p;
    for (QPointF n : k.nodes)
        p.node(n.x(), n.y());
    platform::RecordingCanvas c;
    const LoadDrawingFrame f = draw(c, p.m, 2, k.drawer, k.zoom);
    EXPECT_NEAR(f.DrawScale, k.scale, 1e-3);
    ASSERT_EQ(f.NodePoints.size(), k.nodes.size());
    if (!k.nodes.empty()) {
        EXPECT_TRUE(near(f.NodePoints.back(), k.last, 1e-3)) << f.NodePoints.back().x() << " " << f.NodePoints.back().y();
        EXPECT_TRUE(near(NodeMarkerTopLeft(f.NodePoints.back()), k.last + QPointF(-10, 10), 1e-3));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadDrawingFit,
    ::testing::Values(
        // 4000 / 12 = 333.33; 700 + 12 * 333.33 = 4700.
        FitCase{"beam12", Drawer::LoadGraphic, {{0, 0}, {12, 0}}, 1, 4000.0 / 12, {4700, 500}},
        FitCase{"beam12zoomed", Drawer::LoadGraphic, {{0, 0}, {12, 0}}, 1.15, 1.15 * 4000.0 / 12, {700 + 1.15 * 4000, 500}},
        FitCase{"oneNode", Drawer::LoadGraphic, {{0, 0}}, 1, 1, {700, 500}},
        FitCase{"noNode", Drawer::LoadGraphic, {}, 1, 1, {}},
        // z 4 m gives 1000, x 2 m gives 2000: the smaller wins.
        FitCase{"tallFrame", Drawer::LoadGraphic, {{0, 0}, {2, 4}}, 1, 1000, {2700, 4500}},
        // min(6800 / 10, 4000 / 2) = 680; (700 + 6800, 500 + 1360).
        FitCase{"inputWide", Drawer::GraphicInput, {{0, 0}, {10, 2}}, 1, 680, {7500, 1860}},
        FitCase{"inputZoomed", Drawer::GraphicInput, {{0, 0}, {10, 2}}, 1.15, 782, {700 + 7820, 500 + 1564}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadDrawingFrame, UserScaleGrowsWithZoomAndSymbolsKeepTheirSize)
{
    PictureModel p;
    p.node(0, 0, 0, 0, 0);
    p.node(12, 0);
    p.bar(1, 2);
    p.geometry();
    for (Drawer d : {Drawer::LoadGraphic, Drawer::GraphicInput}) {
        const double width = d == Drawer::LoadGraphic ? 6000 : 6000.0 * 15015 / 9255;
        for (double zoom : {1.0, 1.15}) {
            platform::RecordingCanvas c;
            draw(c, p.m, 2, d, zoom);
            EXPECT_DOUBLE_EQ(c.ScaleTop(), 6000);
            EXPECT_NEAR(c.ScaleHeight(), -6000 * zoom, 1e-9);
            EXPECT_NEAR(c.ScaleWidth(), width * zoom, 1e-6);
            // The fixed support at the left node: its bar 200 wide whatever the zoom.
            EXPECT_TRUE(hasLine(c, {600, 500}, {800, 500}));
            for (const RecordedPrimitive& circle : primitivesOf(c, Kind::Circle))
                EXPECT_DOUBLE_EQ(circle.radius, 10);
        }
    }
}

// --- line loads ---

struct OrdinateCase {
    const char* name;
    Drawer drawer;
    double span;
    std::vector<double> loads; // uniform vertical loads on the one bar
    double zoom;
    std::vector<double> ordinates; // hand values
};

class LineLoadOrdinates : public ::testing::TestWithParam<OrdinateCase> {};

// A beam drawn left to right, vertical loads: base 80 above the beam, the
// start ordinate of each figure standing on it.
TEST_P(LineLoadOrdinates, LargestIs400TimesZoom)
{
    const OrdinateCase& k = GetParam();
    PictureModel p;
    p.node(0, 0);
    p.node(k.span, 0);
    p.bar(1, 2);
    p.geometry();
    for (double q : k.loads) {
        const int j = p.barLoad(2, 1, 1, 2);
        p.m.BarLoadQzStart(2, j) = Cell(q);
        p.m.BarLoadQzEnd(2, j) = Cell(q);
    }
    platform::RecordingCanvas c;
    const LoadDrawingFrame f = draw(c, p.m, 2, k.drawer, k.zoom);
    const double xe = 700 + f.DrawScale * k.span;
    for (double h : k.ordinates) {
        EXPECT_TRUE(hasLine(c, {700, 580}, {700, 580 + h}, 1e-6)) << h;
        EXPECT_TRUE(hasLine(c, {700, 580 + h}, {xe, 580 + h}, 1e-6)) << h;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineLoadOrdinates,
    ::testing::Values(OrdinateCase{"graphic", Drawer::LoadGraphic, 12, {10, 5}, 1, {400, 200}},
                      OrdinateCase{"graphicZoomed", Drawer::LoadGraphic, 12, {10, 5}, 1.15, {460, 230}},
                      OrdinateCase{"input", Drawer::GraphicInput, 10, {5, 2.5}, 1, {400, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineLoadFigure, UniformVerticalLoadHasNineHeadsOnTheBaseLinePointingDown)
{
    PictureModel p;
    p.node(0, 0);
    p.node(10, 2);
    p.node(10, 0);
    p.bar(1, 3);
    p.geometry();
    const int j = p.barLoad(2, 1, 1, 2);
    p.m.BarLoadQzStart(2, j) = Cell(5.0);
    p.m.BarLoadQzEnd(2, j) = Cell(5.0);
    platform::RecordingCanvas c;
    draw(c, p.m, 2, Drawer::GraphicInput);
    // Scale 680: arrow k at 700 + 850 k, base line at 580, ordinate 400.
    for (int k = 0; k <= 8; ++k) {
        const double x = 700 + 850.0 * k;
        EXPECT_TRUE(hasLine(c, {x, 580}, {x, 980})) << k;
        EXPECT_TRUE(hasLine(c, {x, 580}, {x + 20, 620})) << k;
        EXPECT_TRUE(hasLine(c, {x, 580}, {x - 20, 620})) << k;
    }
    EXPECT_EQ(redLines(c).size(), 4u + 9 * 3);
}

// Sign-change figures: a horizontal one has heads only on a falling bar, at
// the outer ends; a vertical one only on a bar drawn left to right, at the
// baseline with its lines on the shaft's side. Four lines of the figure and
// nine shafts; two lines for each head.
struct SignChangeCase {
    const char* name;
    Drawer drawer;
    QPointF start, end;
    int direction;
    bool heads;
    // wing lines of arrow 0 (value +4) and arrow 8 (value -4), hand values
    QPointF tip0, wing0, tip8, wing8;
};

class SignChangeHeads : public ::testing::TestWithParam<SignChangeCase> {};

TEST_P(SignChangeHeads, HeadsOnlyWhereTheFigureHasThem)
{
    const SignChangeCase& k = GetParam();
    PictureModel p;
    const int a = p.node(k.start.x(), k.start.y());
    const int e = p.node(k.end.x(), k.end.y());
    p.bar(a, e);
    p.geometry();
    const int j = p.barLoad(2, 1, 1, k.direction);
    auto& qa = k.direction == 1 ? p.m.BarLoadQxStart : p.m.BarLoadQzStart;
    auto& qe = k.direction == 1 ? p.m.BarLoadQxEnd : p.m.BarLoadQzEnd;
    qa(2, j) = Cell(4.0);
    qe(2, j) = Cell(-4.0);
    platform::RecordingCanvas c;
    draw(c, p.m, 2, k.drawer);
    EXPECT_EQ(redLines(c).size(), 4u + 9 + (k.heads ? 18 : 0));
    if (k.heads) {
        EXPECT_TRUE(hasLine(c, k.tip0, k.wing0));
        EXPECT_TRUE(hasLine(c, k.tip8, k.wing8));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignChangeHeads,
    ::testing::Values(
        // Column 0 -> 4 m up: no heads.
        SignChangeCase{"horizontalOnRisingColumn", Drawer::LoadGraphic, {0, 0}, {0, 4}, 1, false, {}, {}, {}, {}},
        // The same column drawn down: base line right at 780, tips at the
        // outer ends 780 + 400 and 780 - 400, pointing away from it.
        SignChangeCase{"horizontalOnFallingColumn", Drawer::LoadGraphic, {0, 4}, {0, 0}, 1, true,
                       {1180, 4500}, {1140, 4520}, {380, 500}, {420, 520}},
        // Beams drawn right to left: no heads, in both drawers.
        SignChangeCase{"verticalOnLeftwardBeam", Drawer::LoadGraphic, {10, 0}, {0, 0}, 2, false, {}, {}, {}, {}},
        SignChangeCase{"verticalInputLeftwardBeam", Drawer::GraphicInput, {10, 0}, {0, 0}, 2, false, {}, {}, {}, {}},
        // Left to right, scale 400: base at 580, the tips on it at x 700 and
        // 4700, the wings towards the +4 shaft (to 980) and the -4 one (to 180).
        SignChangeCase{"verticalOnRightwardBeam", Drawer::LoadGraphic, {0, 0}, {10, 0}, 2, true,
                       {700, 580}, {680, 620}, {4700, 580}, {4680, 540}}),
    [](const auto& info) { return std::string(info.param.name); });

// A horizontal load along a beam draws nothing. A vertical load on a column
// drawn upward stands on its upper end: the load window draws one line from
// 80 above it, as long as the larger ordinate (400), the graphic input all
// nine arrows in one point (its side sign is 0); nine coinciding heads each.
TEST(LineLoadFigure, LoadsAlongTheirBar)
{
    PictureModel p;
    p.node(0, 0);
    p.node(6, 0);
    p.node(6, 3);
    p.bar(1, 2);
    p.bar(2, 3);
    p.geometry();
    const int h = p.barLoad(2, 1, 1, 1); // horizontal on the beam
    p.m.BarLoadQxStart(2, h) = Cell(3.0);
    const int v = p.barLoad(2, 2, 1, 2); // vertical on the column
    p.m.BarLoadQzStart(2, v) = Cell(3.0);
    struct Case {
        Drawer drawer;
        QPointF tip, end;
    };
    for (const Case& k : {Case{Drawer::LoadGraphic, {4700, 2580}, {4700, 2980}},
                          Case{Drawer::GraphicInput, {7500, 3900}, {7500, 3900}}}) {
        platform::RecordingCanvas c;
        draw(c, p.m, 2, k.drawer);
        EXPECT_EQ(redLines(c).size(), 4u + 9 + 18);
        EXPECT_TRUE(hasLine(c, k.tip, k.end));
        int heads = 0;
        for (const RecordedPrimitive& l : redLines(c))
            heads += l.p1 == k.tip && (l.p2 == k.tip + QPointF(20, 40) || l.p2 == k.tip + QPointF(-20, 40));
        EXPECT_EQ(heads, 18);
    }
}

// A bar whose two nodes lie at one point has a reference for both figures
// all the same: with the side sign 0 the figure shrinks to the node, and its
// nine heads coincide there. Node 2 lies at 6 m: 6 * 6800 / 6 + 700 = 7500
// in the graphic input, 6 * 4000 / 6 + 700 = 4700 in the load window; z 0
// is drawn at 500.
TEST(LineLoadFigure, LoadOnABarOfLengthZeroShrinksToItsNode)
{
    struct Case {
        const char* name;
        Drawer drawer;
        int direction;
        QPointF tip, wing1, wing2;
    };
    const Case cases[] = {
        {"input, horizontal", Drawer::GraphicInput, 1, {7500, 500}, {7460, 520}, {7460, 480}},
        {"input, vertical", Drawer::GraphicInput, 2, {7500, 500}, {7520, 540}, {7480, 540}},
        {"load window, horizontal", Drawer::LoadGraphic, 1, {4700, 500}, {4660, 520}, {4660, 480}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PictureModel p;
        p.node(0, 0);
        p.node(6, 0);
        p.node(6, 0);
        p.bar(1, 2);
        p.bar(2, 3);
        p.geometry();
        const int j = p.barLoad(2, 2, 1, k.direction);
        (k.direction == 1 ? p.m.BarLoadQxStart : p.m.BarLoadQzStart)(2, j) = Cell(3.0);
        platform::RecordingCanvas c;
        draw(c, p.m, 2, k.drawer);
        // Base line, load line, two end lines, nine shafts, nine heads.
        EXPECT_EQ(redLines(c).size(), 4u + 9 + 18);
        int heads = 0;
        for (const RecordedPrimitive& l : redLines(c))
            heads += near(l.p1, k.tip) && (near(l.p2, k.wing1) || near(l.p2, k.wing2));
        EXPECT_EQ(heads, 18);
    }
}

// The load window draws the same figure on the column drawn downward: its
// upper end is then the start node.
TEST(LineLoadFigure, VerticalLoadOnAColumnDrawnDownwardStandsOnItsUpperEnd)
{
    PictureModel p;
    p.node(0, 0);
    p.node(6, 0);
    p.node(6, 3);
    p.bar(1, 2);
    p.bar(3, 2);
    p.geometry();
    const int v = p.barLoad(2, 2, 1, 2);
    p.m.BarLoadQzStart(2, v) = Cell(3.0);
    platform::RecordingCanvas c;
    draw(c, p.m, 2, Drawer::LoadGraphic);
    const QPointF tip(4700, 2580);
    EXPECT_EQ(redLines(c).size(), 4u + 9 + 18);
    EXPECT_TRUE(hasLine(c, tip, {4700, 2980}));
    int heads = 0;
    for (const RecordedPrimitive& l : redLines(c))
        heads += l.p1 == tip && (l.p2 == tip + QPointF(20, 40) || l.p2 == tip + QPointF(-20, 40));
    EXPECT_EQ(heads, 18);
}

TEST(LineLoadFigure, PerpendicularBandStandsLeftOfTheBar)
{
    // Column drawn upward from (0, 0) to (0, 4): n = (-1, 0), scale 1000.
    PictureModel p;
    p.node(0, 0);
    p.node(0, 4);
    p.bar(1, 2);
    p.geometry();
    const int j = p.barLoad(2, 1, 1, 3);
    p.m.BarLoadQnStart(2, j) = Cell(2.0);
    p.m.BarLoadQnEnd(2, j) = 2.0f;
    platform::RecordingCanvas c;
    draw(c, p.m, 2, Drawer::LoadGraphic);
    EXPECT_TRUE(hasLine(c, {620, 500}, {620, 4500}));  // base line
    EXPECT_TRUE(hasLine(c, {220, 500}, {220, 4500}));  // outer line, h = 400
    EXPECT_TRUE(hasLine(c, {620, 2500}, {220, 2500})); // middle shaft
    EXPECT_TRUE(hasLine(c, {620, 2500}, {570, 2480})); // head towards the bar
    EXPECT_TRUE(hasLine(c, {620, 2500}, {570, 2520}));
}

// --- point loads, node loads, pen state ---

// A beam drawn left to right, 12 m, point at x' = 3: P = (1700, 500).
TEST(PointLoadFigure, AcrossTheBarOnARightwardBarIsTheVerticalFigure)
{
    auto figure = [](int direction) {
        PictureModel p;
        p.node(0, 0);
        p.node(12, 0);
        p.bar(1, 2);
        p.geometry();
        const int j = p.barLoad(2, 1, 2, direction);
        p.m.BarLoadX(2, j) = Cell(3.0);
        p.m.BarLoadPz(2, j) = Cell(direction == 2 ? 10.0 : 0.0);
        p.m.BarLoadPEntered(2, j) = Cell(10.0);
        platform::RecordingCanvas c;
        draw(c, p.m, 2, Drawer::LoadGraphic);
        return redLines(c);
    };
    const auto across = figure(3), vertical = figure(2);
    ASSERT_EQ(vertical.size(), 3u);
    ASSERT_EQ(across.size(), 3u);
    const QPointF P(1700, 500);
    const QPointF ends[3] = {{1700, 900}, {1630, 570}, {1770, 570}};
    for (const auto& lines : {across, vertical}) {
        for (const RecordedPrimitive& l : lines) {
            EXPECT_TRUE(near(l.p1, P, 1e-9));
            EXPECT_EQ(l.drawWidth, 2);
        }
        int hits = 0;
        for (QPointF e : ends)
            for (const RecordedPrimitive& l : lines)
                hits += near(l.p2, e, 1e-9);
        EXPECT_EQ(hits, 3);
    }
}

struct NodeLoadCase {
    const char* name;
    Drawer drawer;
    double fx, fz;
    std::vector<std::pair<QPointF, QPointF>> lines; // offsets from the node
};

class NodeLoadFigure : public ::testing::TestWithParam<NodeLoadCase> {};

TEST_P(NodeLoadFigure, ArrowOf400WithItsHead)
{
    const NodeLoadCase& k = GetParam();
    PictureModel p;
    p.node(0, 0);
    p.node(10, 2);
    p.nodeLoad(2, 2, k.fx, k.fz, 0);
    platform::RecordingCanvas c;
    const LoadDrawingFrame f = draw(c, p.m, 2, k.drawer);
    const QPointF N = f.NodePoints[1];
    const auto red = redLines(c);
    EXPECT_EQ(red.size(), k.lines.size());
    for (const auto& [a, b] : k.lines)
        EXPECT_TRUE(hasLine(c, N + a, N + b)) << a.x() << "," << a.y();
    EXPECT_EQ(c.DrawWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NodeLoadFigure,
    ::testing::Values(NodeLoadCase{"fxNegative", Drawer::GraphicInput, -5, 0,
                                   {{{0, 0}, {-400, 0}}, {{-400, 0}, {-330, -70}}, {{-400, 0}, {-330, 70}}}},
                      NodeLoadCase{"fzPositive", Drawer::LoadGraphic, 0, 8,
                                   {{{0, 0}, {0, 400}}, {{0, 0}, {-70, 70}}, {{0, 0}, {70, 70}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PenState, PointLoadLeavesWidthTwoAndTemperatureLeavesBoldMagenta)
{
    PictureModel p;
    p.node(0, 0);
    p.node(8, 0);
    p.bar(1, 2);
    p.geometry();
    p.m.BarSelfWeight.redim(Bounds{1, BarSlots});
    p.m.BarSelfWeight(1) = 25;
    p.barLoad(1, 1, 4, 0);
    {
        // Load case 2: temperature, then the point load leaves width 2.
        PictureModel q;
        q.node(0, 0);
        q.node(8, 0);
        q.bar(1, 2);
        q.geometry();
        q.barLoad(2, 1, 4, 0);
        q.barLoad(2, 1, 2, 9);
        platform::RecordingCanvas c;
        draw(c, q.m, 2, Drawer::LoadGraphic);
        EXPECT_EQ(c.DrawWidth(), 2);
        const RecordedPrimitive* dT = c.findText(QStringLiteral("dT"));
        ASSERT_NE(dT, nullptr);
        // Middle of the bar (4 m at scale 500): (2700, 500) + (20, 20).
        EXPECT_TRUE(near(dT->p1, {2720, 520}));
        EXPECT_EQ(dT->color, platform::ColorValue(0xFF00FF));
        EXPECT_TRUE(dT->font.bold);
        EXPECT_DOUBLE_EQ(dT->font.size, 8);
        EXPECT_EQ(c.findText(QStringLiteral("Stäbe mit Eigengewicht")), nullptr);
    }
    platform::RecordingCanvas c;
    draw(c, p.m, 1, Drawer::LoadGraphic);
    // Load case 1: the legend after "dT" keeps bold; black self-weight bar.
    const RecordedPrimitive* legend = c.findText(QStringLiteral("Stäbe mit Eigengewicht"));
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(legend->font.bold);
    EXPECT_EQ(legend->color, platform::ColorValue(0));
    bool selfWeightBar = false;
    for (const RecordedPrimitive& l : primitivesOf(c, Kind::Line))
        selfWeightBar |= l.color == 0 && l.drawWidth == 3 && near(l.p1, {700, 500}) && near(l.p2, {4700, 500});
    EXPECT_TRUE(selfWeightBar);
    EXPECT_EQ(c.DrawWidth(), 1);
}

struct LegendCase {
    const char* name;
    Drawer drawer;
    int loadCase;
    bool selfWeight;
    bool legend;
};

class SelfWeightLegend : public ::testing::TestWithParam<LegendCase> {};

TEST_P(SelfWeightLegend, OnlyForLoadCaseOne)
{
    const LegendCase& k = GetParam();
    PictureModel p;
    p.node(0, 0);
    p.node(5, 0);
    p.bar(1, 2);
    p.bar(1, 2);
    p.geometry();
    p.m.BarSelfWeight.redim(Bounds{1, BarSlots});
    p.m.BarSelfWeight(2) = k.selfWeight ? 25.0f : 0.0f;
    platform::RecordingCanvas c;
    const LoadDrawingFrame f = draw(c, p.m, k.loadCase, k.drawer);
    const QPointF end(700 + 5 * f.DrawScale, 500);
    int black = 0;
    for (const RecordedPrimitive& l : primitivesOf(c, Kind::Line))
        black += l.color == 0 && l.drawWidth == 3 && near(l.p1, {700, 500}) && near(l.p2, end, 1e-6);
    // Only the second bar carries self weight.
    EXPECT_EQ(black, k.legend && k.selfWeight ? 1 : 0);
    const RecordedPrimitive* text = c.findText(QStringLiteral("Stäbe mit Eigengewicht"));
    bool line = false;
    for (const RecordedPrimitive& l : primitivesOf(c, Kind::Line))
        line |= l.color == 0 && l.drawWidth == 3 && near(l.p1, {600, 200}) && near(l.p2, {1000, 200});
    EXPECT_EQ(line, k.legend);
    ASSERT_EQ(text != nullptr, k.legend);
    if (text) {
        EXPECT_TRUE(near(text->p1, {1050, 280}));
        EXPECT_DOUBLE_EQ(text->font.size, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SelfWeightLegend,
                         ::testing::Values(LegendCase{"graphic1", Drawer::LoadGraphic, 1, true, true},
                                           LegendCase{"graphic1NoSelfWeight", Drawer::LoadGraphic, 1, false, true},
                                           LegendCase{"graphic2", Drawer::LoadGraphic, 2, true, false},
                                           LegendCase{"input1", Drawer::GraphicInput, 1, true, true},
                                           LegendCase{"input1NoSelfWeight", Drawer::GraphicInput, 1, false, true},
                                           LegendCase{"input2", Drawer::GraphicInput, 2, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SupportSymbols, PinTurnedBy90HasItsBaseRightOfTheNode)
{
    PictureModel p;
    p.node(0, 0, 0, 0, 1);
    p.m.SupportRotation.redim(Bounds{1, NodeSlots});
    p.m.SupportRotation(1) = 90;
    platform::RecordingCanvas c;
    draw(c, p.m, 2, Drawer::LoadGraphic);
    // One node: scale 1, node at (700, 500).
    EXPECT_TRUE(hasLine(c, {800, 400}, {800, 600}, 1e-4));
    for (int k = 0; k <= 8; ++k) {
        const double a = 25.0 * k;
        EXPECT_TRUE(hasLine(c, {800, 400 + a}, {825, 375 + a}, 1e-4)) << a;
    }
}

// Loads that name a bar or node the model lacks are left out.
TEST(DamagedLoads, MissingBarOrNodeDrawsNothing)
{
    PictureModel p;
    for (int i = 0; i < 4; ++i)
        p.node(i * 2.0, i == 1 || i == 2 ? 2.0 : 0.0);
    p.bar(1, 2);
    p.bar(2, 3);
    p.bar(3, 4);
    p.geometry();
    p.nodeLoad(2, 12, 5, 5, 5);
    for (int type = 1; type <= 4; ++type) {
        const int j = p.barLoad(2, 9, type, 2);
        p.m.BarLoadQzStart(2, j) = Cell(4.0);
        p.m.BarLoadPz(2, j) = Cell(4.0);
        p.m.BarLoadMoment(2, j) = 4;
    }
    for (Drawer d : {Drawer::LoadGraphic, Drawer::GraphicInput}) {
        platform::RecordingCanvas c;
        draw(c, p.m, 2, d);
        EXPECT_TRUE(redLines(c).empty());
        EXPECT_TRUE(c.texts().isEmpty());
        for (const RecordedPrimitive& circle : primitivesOf(c, Kind::Circle))
            EXPECT_NE(circle.color, Red);
    }
    // Unusable values on a real bar leave out what they would place.
    const double nan = std::nan("");
    int j = p.barLoad(2, 1, 1, 2);
    p.m.BarLoadQzStart(2, j) = Cell(nan);
    p.m.BarLoadQzEnd(2, j) = Cell(1.0);
    j = p.barLoad(2, 2, 2, 3);
    p.m.BarLoadX(2, j) = Cell(nan);
    p.m.BarLoadPEntered(2, j) = Cell(5.0);
    j = p.barLoad(2, 3, 3, 0);
    p.m.BarLoadX(2, j) = Cell(nan);
    p.m.BarLoadMoment(2, j) = 4;
    for (Drawer d : {Drawer::LoadGraphic, Drawer::GraphicInput}) {
        platform::RecordingCanvas c;
        draw(c, p.m, 2, d);
        for (const RecordedPrimitive& l : redLines(c))
            EXPECT_TRUE(std::isfinite(l.p1.x() + l.p1.y() + l.p2.x() + l.p2.y()));
        for (const RecordedPrimitive& circle : primitivesOf(c, Kind::Circle))
            EXPECT_TRUE(std::isfinite(circle.p1.x() + circle.p1.y()));
    }
}

} // namespace
} // namespace planeframe::test
