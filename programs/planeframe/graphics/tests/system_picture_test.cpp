#include "programs/planeframe/graphics/system_picture.h"

#include "programs/planeframe/graphics/tests/picture_model.h"

#include <QStringList>

#include <cmath>

namespace planeframe::test {
namespace {

using platform::QBColor;
using platform::RecordingCanvas;

RecordingCanvas draw(const Model& m, int lc, bool values = true, bool numbers = false, SystemFit* fit = nullptr)
{
    RecordingCanvas c(QSizeF(1000, 600));
    SystemPictureOptions o;
    o.loadCase = lc;
    o.frameWidth = 11535;
    o.frameHeight = 6975;
    o.loadValues = values;
    o.showNumbers = numbers;
    DrawSystemPicture(c, m, o, fit);
    return c;
}

const RecordedPrimitive* textAt(const RecordingCanvas& c, const QString& text)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.text == text)
            return &p;
    return nullptr;
}

// --- the fit of the model into the picture

struct DimensionText {
    const char* text;
    QPointF at;
};

struct FitCase {
    const char* name;
    std::vector<QPointF> nodes;
    double scale;
    double offsetY;
    std::vector<DimensionText> dimensions;
};

class Fit : public ::testing::TestWithParam<FitCase> {};

TEST_P(Fit, ScaleOffsetAndOverallDimensions)
{
    const FitCase& k = GetParam();
    PictureModel pm;
    for (QPointF n : k.nodes)
        pm.node(n.x(), n.y());
    pm.geometry();
    SystemFit f;
    // A number above the load cases: system and dimensions only, so the texts are the dimensions.
    const RecordingCanvas c = draw(pm.m, 3, true, true, &f);
    EXPECT_NEAR(f.DrawScale, k.scale, 1e-9);
    EXPECT_DOUBLE_EQ(f.DrawOffsetX, 120);
    EXPECT_NEAR(f.DrawOffsetY, k.offsetY, 1e-4);
    const std::vector<RecordedPrimitive> texts = primitivesOf(c, Kind::Text);
    ASSERT_EQ(texts.size(), k.dimensions.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, QString::fromUtf8(k.dimensions[i].text));
        EXPECT_TRUE(near(texts[i].p1, k.dimensions[i].at, 1e-3)) << texts[i].p1.x() << ", " << texts[i].p1.y();
    }
}

// Portal: fx = 546/6 = 91, fz = 330/4.5 = 73.33 governs; offset (600 - 330)/2 + 30.
// Width text at (73.33 * 3 + 120 - 20, 165 - 40), height text at
// (73.33 * 6 + 120 + 92, 73.33 * 2.25 + 165 + 10).
INSTANTIATE_TEST_SUITE_P(
    SystemPicture, Fit,
    ::testing::Values(FitCase{"portal", {{0, 0}, {6, 0}, {6, 4.5}}, 330 / 4.5, 165, {{"6,000", {320, 125}}, {"4,500", {652, 340}}}},
                      FitCase{"beam", {{0, 0}, {6, 0}}, 91, 330, {{"6,000", {373, 290}}}},
                      FitCase{"column", {{0, 0}, {0, 5}}, 66, 165, {{"5,000", {212, 340}}}},
                      FitCase{"single_node", {{0, 0}}, 1, 330, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the caption row

TEST(SystemPicture, CaptionRowByLoadCase)
{
    struct Case {
        int lc;
        bool bedded;
        bool caption, selfWeight, bedding;
    };
    const Case cases[] = {
        {2, false, true, false, false},
        {1, false, true, true, false}, // load case 1 without any self weight
        {2, true, true, false, true},
        {3, true, false, false, false}, // above the load cases: no captions, no numbers
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lc);
        PictureModel pm;
        pm.node(0, 0, 0, 0, 1);
        pm.node(6, 0);
        pm.bar(1, 2);
        pm.geometry();
        pm.m.BarBeddingModulus(1) = k.bedded ? 5000.0f : 0.0f;
        pm.m.BeddedBarCount = k.bedded ? 1 : 0;
        const RecordingCanvas c = draw(pm.m, k.lc, true, true);

        const RecordedPrimitive* lc = textAt(c, QStringLiteral("Lastfall Nr. %1").arg(k.lc));
        const RecordedPrimitive* cf = textAt(c, QStringLiteral("cf = Lager mit Feder(n)"));
        ASSERT_EQ(lc != nullptr, k.caption);
        ASSERT_EQ(cf != nullptr, k.caption);
        EXPECT_EQ(textAt(c, QStringLiteral(" 1 ")) != nullptr, k.caption);
        if (k.caption) {
            EXPECT_TRUE(near(lc->p1, {120, 95}));
            EXPECT_EQ(lc->font.size, 12);
            EXPECT_TRUE(lc->font.bold);
            EXPECT_EQ(lc->color, QBColor(1));
            EXPECT_TRUE(near(cf->p1, {560, 95}));
            EXPECT_EQ(cf->font.size, 8);
            EXPECT_TRUE(cf->font.bold);
        }
        const RecordedPrimitive* sw = textAt(c, QStringLiteral("Stäbe mit Eigengewicht"));
        ASSERT_EQ(sw != nullptr, k.selfWeight);
        EXPECT_EQ(hasLine(c, {400, 90}, {440, 90}), k.selfWeight);
        if (sw) {
            EXPECT_TRUE(near(sw->p1, {450, 95}));
            EXPECT_EQ(sw->font.size, 10);
            EXPECT_FALSE(sw->font.bold);
            EXPECT_EQ(sw->color, QBColor(0));
        }
        const RecordedPrimitive* bed = textAt(c, QStringLiteral("Stäbe mit Bettung"));
        ASSERT_EQ(bed != nullptr, k.bedding);
        int legendStrokes = 0;
        for (int i = 0; i <= 10; ++i)
            legendStrokes += hasLine(c, {660.0 + 4 * i, 93}, {655.0 + 4 * i, 88});
        EXPECT_EQ(legendStrokes, k.bedding ? 11 : 0);
        if (bed) {
            EXPECT_TRUE(near(bed->p1, {705, 95}));
        }
    }
}

// --- support symbols: one node at the origin, so P = (120, 330) and every
// solid 1-pixel line in dark blue belongs to the symbol.

struct SupportCase {
    const char* name;
    int fx, fz, fr;
    float rotation;
    float spring;
    int lines;
    std::vector<std::pair<QPointF, QPointF>> some; // offsets from P
    bool cf;
};

class Supports : public ::testing::TestWithParam<SupportCase> {};

TEST_P(Supports, SymbolByFreedomAndRotation)
{
    const SupportCase& k = GetParam();
    PictureModel pm;
    pm.node(0, 0, k.fx, k.fz, k.fr);
    pm.m.SupportRotation(1) = k.rotation;
    pm.m.NodeSpring(2, 1) = k.spring;
    pm.geometry();
    const RecordingCanvas c = draw(pm.m, 3);
    const QPointF P(120, 330);
    int lines = 0;
    for (const RecordedPrimitive& p : primitivesOf(c, Kind::Line))
        lines += p.drawWidth == 1 && p.drawStyle == platform::vbSolid && p.color == QBColor(1);
    EXPECT_EQ(lines, k.lines);
    for (const auto& [a, b] : k.some)
        EXPECT_TRUE(hasLine(c, P + a, P + b, 1e-4)) << a.x() << "," << a.y() << " - " << b.x() << "," << b.y();
    const RecordedPrimitive* cf = textAt(c, QStringLiteral("cf"));
    ASSERT_EQ(cf != nullptr, k.cf);
    if (cf) {
        EXPECT_TRUE(near(cf->p1, P + QPointF(-2, -15)));
        EXPECT_TRUE(cf->font.bold);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SystemPicture, Supports,
    ::testing::Values(
        // Triangle, base 10 below, nine strokes from (-10 + 2.5k, -10) to (-12.5 + 2.5k, -12.5).
        SupportCase{"pinned", 0, 0, 1, 0, 0, 12,
                    {{{0, 0}, {-10, -10}}, {{-10, -10}, {10, -10}}, {{-10, -10}, {-12.5, -12.5}}, {{10, -10}, {7.5, -12.5}}}, false},
        // A quarter turn counterclockwise: (u, v) -> (-v, u).
        SupportCase{"pinned_turned_90", 0, 0, 1, 90, -5, 12,
                    {{{10, -10}, {10, 10}}, {{0, 0}, {10, -10}}, {{10, -10}, {12.5, -12.5}}}, false},
        SupportCase{"roller", 1, 0, 1, 0, 0, 13, {{{-10, -12.5}, {10, -12.5}}, {{-10, -12.5}, {-12.5, -15}}}, false},
        SupportCase{"wall_roller_ignores_rotation", 0, 1, 1, 30, 0, 4, {{{10, -10}, {10, 10}}, {{13.5, -10}, {13.5, 10}}}, false},
        SupportCase{"fixed", 0, 0, 0, 0, 0, 10, {{{-10, 0}, {10, 0}}, {{-10, 0}, {-12.5, -5}}}, false},
        SupportCase{"fixed_sliding_x", 1, 0, 0, 0, 0, 11, {{{-10, -3.5}, {10, -3.5}}, {{-10, -3.5}, {-12.5, -6}}}, false},
        SupportCase{"fixed_sliding_z", 0, 1, 0, 0, 0, 2, {{{3.5, -10}, {3.5, 10}}}, false},
        SupportCase{"rotation_held_only_with_spring", 1, 1, 0, 0, 1000, 0, {}, true},
        SupportCase{"free", 1, 1, 1, 0, 0, 0, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- bars: fibre line, bedding strokes and hinges on a 6 m beam, DrawScale 91
// and DrawOffsetY 330, so S = (120, 330) and E = (666, 330).

TEST(SystemPicture, BarLineFibreBeddingAndHinges)
{
    struct Case {
        bool bedded;
        int hingeA, hingeE;
        bool barLine;
        QPointF lineFrom, lineTo;
        int circles;
    };
    const Case cases[] = {
        {false, 0, 0, true, {120, 330}, {666, 330}, 0},
        {true, 0, 0, true, {120, 330}, {666, 330}, 0},
        {false, 1, 0, true, {123.5, 330}, {666, 330}, 1},
        {false, 1, 1, true, {123.5, 330}, {662.5, 330}, 2},
        {false, 0, 1, true, {120, 330}, {662.5, 330}, 1},
        // A flag that is neither 0 nor 1 (a file may hold one) matches no
        // pair of flags: neither the bar line nor a circle is drawn.
        {false, 2, 0, false, {}, {}, 0},
        {false, 0, 2, false, {}, {}, 0},
        {false, 1, 2, false, {}, {}, 0},
        {false, 2, 1, false, {}, {}, 0},
        {true, 2, 2, false, {}, {}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.bedded << k.hingeA << k.hingeE);
        PictureModel pm;
        pm.node(0, 0);
        pm.node(6, 0);
        pm.bar(1, 2, k.hingeA, k.hingeE);
        pm.geometry();
        pm.m.BarBeddingModulus(1) = k.bedded ? 1000.0f : 0.0f;
        const RecordingCanvas c = draw(pm.m, 3);

        std::vector<RecordedPrimitive> strokes, dotted, wide;
        for (const RecordedPrimitive& p : primitivesOf(c, Kind::Line)) {
            if (p.color == QBColor(3))
                strokes.push_back(p);
            if (p.drawStyle == platform::vbDot)
                dotted.push_back(p);
            if (p.drawWidth == 2)
                wide.push_back(p);
        }
        if (k.bedded) {
            ASSERT_EQ(strokes.size(), 41u);
            // 7 back along the bar and 7 to the fibre side (below).
            EXPECT_TRUE(near(strokes.front().p1, {120, 330}));
            EXPECT_TRUE(near(strokes.front().p2, {113, 323}));
            EXPECT_TRUE(near(strokes.back().p1, {666, 330}, 1e-9));
            EXPECT_TRUE(dotted.empty());
        } else {
            EXPECT_TRUE(strokes.empty());
            ASSERT_EQ(dotted.size(), 1u);
            EXPECT_TRUE(near(dotted[0].p1, {120, 327}));
            EXPECT_TRUE(near(dotted[0].p2, {666, 327}));
        }
        ASSERT_EQ(wide.size(), k.barLine ? 1u : 0u);
        if (k.barLine) {
            EXPECT_TRUE(near(wide[0].p1, k.lineFrom));
            EXPECT_TRUE(near(wide[0].p2, k.lineTo));
        }
        int hingeCircles = 0;
        for (const RecordedPrimitive& p : primitivesOf(c, Kind::Circle))
            hingeCircles += std::abs(p.radius - 3.5) < 1e-9;
        EXPECT_EQ(hingeCircles, k.circles);
    }
}

// --- node loads at a node at the origin: P = (120, 330)

TEST(SystemPicture, NodeLoadArrowsArcAndValues)
{
    const double d = 17 / std::sqrt(2.0), e = d - 1;
    struct Case {
        double fx, fz, m;
        int lines;
        std::vector<std::pair<QPointF, QPointF>> some;
        const char* value;
        QPointF valueAt;
    };
    const Case cases[] = {
        {0, 10, 0, 3, {{{0, 0}, {0, 40}}, {{0, 0}, {-7, 7}}, {{0, 0}, {7, 7}}}, "10,00", {4, 35}},
        {-5, 0, 0, 3, {{{0, 0}, {-40, 0}}, {{-40, 0}, {-33, -7}}, {{-40, 0}, {-33, 7}}}, "-5,00", {-25, 8}},
        {0, 0, 3, 2, {{{-d - 0.5, -e - 0.5}, {-d + 6.5, -e - 0.5}}, {{-d, -e}, {-d, -e - 7}}}, "3,00", {17.5, 11}},
    };
    const QPointF P(120, 330);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value);
        PictureModel pm;
        pm.node(0, 0);
        pm.geometry();
        pm.nodeLoad(2, 1, k.fx, k.fz, k.m);
        const RecordingCanvas c = draw(pm.m, 2);
        int loadLines = 0;
        for (const RecordedPrimitive& p : primitivesOf(c, Kind::Line))
            loadLines += p.color == QBColor(4);
        EXPECT_EQ(loadLines, k.lines);
        for (const auto& [a, b] : k.some)
            EXPECT_TRUE(hasLine(c, P + a, P + b));
        const RecordedPrimitive* v = textAt(c, QString::fromUtf8(k.value));
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(near(v->p1, P + k.valueAt));
        const std::vector<RecordedPrimitive> arcs = primitivesOf(c, Kind::Arc);
        ASSERT_EQ(arcs.size(), k.m != 0 ? 1u : 0u);
        if (k.m != 0) {
            EXPECT_TRUE(near(arcs[0].p1, P));
            EXPECT_NEAR(arcs[0].radius, 17, 1e-9);
            EXPECT_NEAR(arcs[0].start, 225 * 3.1415 / 180, 1e-12);
            EXPECT_NEAR(arcs[0].end, 135 * 3.1415 / 180, 1e-12);
        }
    }
}

// A node-load count held with a fraction that rounds to its whole part
// draws the loads up to that whole part (2.5 draws two, not three).
TEST(SystemPicture, NodeLoadCountWithAFractionDrawsItsWholePart)
{
    const struct {
        double count;
        int drawn;
    } cases[] = {{2, 2}, {2.4, 2}, {2.5, 2}, {0.5, 0}, {3, 3}};
    const char* values[] = {"10,00", "20,00", "30,00"};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.count);
        PictureModel pm;
        pm.node(0, 0);
        pm.geometry();
        for (int j = 1; j <= 3; ++j)
            pm.nodeLoad(2, 1, 0, 10.0 * j, 0);
        pm.m.NodeLoadCount(2) = Cell(k.count);
        const RecordingCanvas c = draw(pm.m, 2);
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(textAt(c, QString::fromUtf8(values[j])) != nullptr, j < k.drawn) << values[j];
    }
}

// --- line loads on the 6 m beam: S = (120, 330), E = (666, 330)

const RecordedPrimitive* ordinateLine(const RecordingCanvas& c)
{
    // The only load line that runs from the start to the end projection off the base line.
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Line && p.color == QBColor(4) && std::abs(p.p1.x() - 120) < 1e-9 &&
            std::abs(p.p2.x() - 666) < 1e-9 && std::abs(p.p1.y() - 338) > 1e-9)
            return &p;
    return nullptr;
}

TEST(SystemPicture, LineLoadsShareTheOrdinateScale)
{
    PictureModel pm;
    pm.node(0, 0);
    pm.node(6, 0);
    pm.bar(1, 2);
    pm.geometry();
    const int z = pm.barLoad(2, 1, 1, 2);
    pm.m.BarLoadQzStart(2, z) = Cell(5.0);
    pm.m.BarLoadQzEnd(2, z) = Cell(5.0);
    const int n = pm.barLoad(2, 1, 1, 3);
    pm.m.BarLoadQnStart(2, n) = Cell(10.0);
    EXPECT_DOUBLE_EQ(LoadOrdinateScale(pm.m, 2), 5);
    const RecordingCanvas c = draw(pm.m, 2);
    // The largest value (10 across the bar) gets a block 50 high, 8 off the bar.
    EXPECT_TRUE(hasLine(c, {120, 388}, {666, 388}));
    // Half of it (5, vertical) an ordinate of 25 over the base line 8 above the bar.
    EXPECT_TRUE(hasLine(c, {120, 363}, {666, 363}));
    EXPECT_TRUE(hasLine(c, {120, 338}, {666, 338}));
}

TEST(SystemPicture, OppositeSignsCrossTheBaseLineAtTheirRatio)
{
    PictureModel pm;
    pm.node(0, 0);
    pm.node(6, 0);
    pm.bar(1, 2);
    pm.geometry();
    const int j = pm.barLoad(2, 1, 1, 2);
    pm.m.BarLoadQzStart(2, j) = Cell(2.0);
    pm.m.BarLoadQzEnd(2, j) = Cell(-3.0);
    const RecordingCanvas c = draw(pm.m, 2);
    const RecordedPrimitive* o = ordinateLine(c);
    ASSERT_NE(o, nullptr);
    // k = 50 / 3: the ordinates are +2k and -3k over the base line y = 338.
    EXPECT_NEAR(o->p1.y(), 338 + 2 * 50.0 / 3, 1e-9);
    EXPECT_NEAR(o->p2.y(), 338 - 3 * 50.0 / 3, 1e-9);
    const double t = (338 - o->p1.y()) / (o->p2.y() - o->p1.y());
    EXPECT_NEAR(t, 0.4, 1e-12);
}

TEST(SystemPicture, HorizontalLoadOnAFallingBarHasNineHeadsEvenAtZero)
{
    // Bar (0, 4)-(3, 0) m: scale min(546/3, 330/4) = 82.5, offset 165, so
    // A = (120, 495), E = (367.5, 165); the base line lies 8 right of E at x = 375.5.
    PictureModel pm;
    pm.node(0, 4);
    pm.node(3, 0);
    pm.bar(1, 2);
    pm.geometry();
    pm.barLoad(2, 1, 1, 1);
    const RecordingCanvas c = draw(pm.m, 2, false);
    EXPECT_TRUE(hasLine(c, {375.5, 495}, {375.5, 165}, 1e-9));
    for (int j = 0; j <= 8; ++j) {
        const double y = 495 - 41.25 * j; // 82.5 units per metre, 0.5 m per arrow
        EXPECT_TRUE(hasLine(c, {375.5, y}, {379.5, y + 2}, 1e-9)) << j;
        EXPECT_TRUE(hasLine(c, {375.5, y}, {379.5, y - 2}, 1e-9)) << j;
    }
}

// --- point loads at 2 m on the 6 m beam: P = (120 + 2 * 91, 330) = (302, 330),
// t = (1, 0) along and n = (0, 1) across the bar.

TEST(SystemPicture, PointLoadArrowsByDirection)
{
    struct Case {
        int direction;
        double value;
        std::vector<std::pair<QPointF, QPointF>> lines;
        const char* label;
        QPointF labelAt;
    };
    const Case cases[] = {
        {1, 5, {{{302, 330}, {262, 330}}, {{302, 330}, {295, 337}}, {{302, 330}, {295, 323}}}, "5,00", {277, 338}},
        {2, -5, {{{302, 330}, {302, 370}}, {{302, 370}, {295, 363}}, {{302, 370}, {309, 363}}}, "-5,00", {306, 365}},
        {3, -5, {{{302, 330}, {302, 290}}, {{302, 330}, {309, 323}}, {{302, 330}, {295, 323}}}, "-5,00", {292, 378}},
        {4, 5, {{{302, 330}, {262, 330}}, {{302, 330}, {295, 337}}, {{302, 330}, {295, 323}}}, "5,00", {251, 338}},
        {7, 5, {}, nullptr, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.direction);
        PictureModel pm;
        pm.node(0, 0);
        pm.node(6, 0);
        pm.bar(1, 2);
        pm.geometry();
        const int j = pm.barLoad(2, 1, 2, k.direction);
        pm.m.BarLoadX(2, j) = Cell(2.0);
        pm.m.BarLoadPx(2, j) = Cell(k.direction == 1 ? k.value : 99.0);
        pm.m.BarLoadPz(2, j) = Cell(k.direction == 2 ? k.value : 99.0);
        pm.m.BarLoadPEntered(2, j) = Cell(k.direction >= 3 ? k.value : 99.0);
        const RecordingCanvas c = draw(pm.m, 2);
        std::vector<RecordedPrimitive> load;
        for (const RecordedPrimitive& p : c.primitives())
            if (p.color == QBColor(4))
                load.push_back(p);
        ASSERT_EQ(load.size(), k.lines.size() + (k.label ? 1 : 0));
        for (const auto& [a, b] : k.lines)
            EXPECT_TRUE(hasLine(c, a, b, 1e-9)) << a.x() << "," << a.y() << " - " << b.x() << "," << b.y();
        for (const RecordedPrimitive& p : load) {
            if (p.kind == Kind::Line) {
                EXPECT_EQ(p.drawWidth, 2);
            }
        }
        if (k.label) {
            const RecordedPrimitive* v = textAt(c, QString::fromUtf8(k.label));
            ASSERT_NE(v, nullptr);
            EXPECT_TRUE(near(v->p1, k.labelAt, 1e-9));
        }
    }
}

// --- point moment and temperature

TEST(SystemPicture, PointMomentAndTemperatureMark)
{
    {
        // 546 / 27.3 = 20 units per metre; the moment at 2 m lies 40 right of S = (120, 330).
        PictureModel pm;
        pm.node(0, 0);
        pm.node(27.3, 0);
        pm.bar(1, 2);
        pm.geometry();
        const int j = pm.barLoad(2, 1, 3, 0);
        pm.m.BarLoadX(2, j) = Cell(2.0);
        pm.m.BarLoadMoment(2, j) = 4;
        SystemFit f;
        const RecordingCanvas c = draw(pm.m, 2, true, false, &f);
        ASSERT_NEAR(f.DrawScale, 20, 1e-9);
        const QPointF C(160, 330);
        const std::vector<RecordedPrimitive> arcs = primitivesOf(c, Kind::Arc);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_TRUE(near(arcs[0].p1, C, 1e-9));
        bool small = false;
        for (const RecordedPrimitive& p : primitivesOf(c, Kind::Circle))
            small = small || (near(p.p1, C, 1e-9) && std::abs(p.radius - 1.5) < 1e-9);
        EXPECT_TRUE(small);
        const double d = 17 / std::sqrt(2.0), e = d - 1.5;
        EXPECT_TRUE(hasLine(c, C + QPointF(-d - 0.5, -e - 0.5), C + QPointF(-d + 6.5, -e - 0.5), 1e-9));
        const RecordedPrimitive* v = textAt(c, QStringLiteral("4,00"));
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(near(v->p1, C + QPointF(18, 11), 1e-9));
    }
    {
        // Bar (0, 0)-(4, 3): scale min(546/4, 330/3) = 110, offset (600 - 330)/2 + 30 = 165;
        // its middle (2, 1.5) m lies at (340, 330).
        PictureModel pm;
        pm.node(0, 0);
        pm.node(4, 3);
        pm.bar(1, 2);
        pm.geometry();
        pm.barLoad(2, 1, 4, 0);
        const RecordingCanvas c = draw(pm.m, 2);
        const RecordedPrimitive* dT = textAt(c, QStringLiteral("dT"));
        ASSERT_NE(dT, nullptr);
        EXPECT_TRUE(near(dT->p1, {344, 332}, 1e-9));
        EXPECT_TRUE(dT->font.bold);
    }
}

// --- a type that is no whole number (a file may hold one): the analysis
// applies the load's fields, and the picture draws those that carry a value.
// On the 6 m beam: A = (120, 330), 91 units per metre.

TEST(SystemPicture, ATypeThatIsNoWholeNumberIsDrawnByTheFieldsThatAct)
{
    struct Case {
        const char* what;
        double type;
        int direction;
        double x, qz, pz;
        std::vector<std::pair<QPointF, QPointF>> lines;
    };
    const Case cases[] = {
        // 5 kN/m down: base line 8 above the bar, ordinate 50 (k = 50 / 5)
        {"line near 2", 1.6, 2, 0, 5, 0, {{{120, 338}, {666, 338}}, {{120, 388}, {666, 388}}}},
        // -5 kN up at 2 m: the vertical arrow with its head at the far end
        {"force at a half", 2.5, 2, 2, 0, -5,
         {{{302, 330}, {302, 370}}, {{302, 370}, {295, 363}}, {{302, 370}, {309, 363}}}},
        {"force before the start", 2.4, 2, -1, 0, 5, {}},
        // nothing acts: no mark for a temperature
        {"empty near 4", 3.6, 1, 0, 0, 0, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PictureModel pm;
        pm.node(0, 0);
        pm.node(6, 0);
        pm.bar(1, 2);
        pm.geometry();
        const int j = pm.barLoad(2, 1, 1, k.direction);
        pm.m.BarLoadType(2, j) = Cell(k.type);
        pm.m.BarLoadX(2, j) = Cell(k.x);
        pm.m.BarLoadQzStart(2, j) = Cell(k.qz);
        pm.m.BarLoadQzEnd(2, j) = Cell(k.qz);
        pm.m.BarLoadPz(2, j) = Cell(k.pz);
        const RecordingCanvas c = draw(pm.m, 2, false);
        for (const auto& [a, b] : k.lines)
            EXPECT_TRUE(hasLine(c, a, b, 1e-9)) << a.x() << "," << a.y() << " - " << b.x() << "," << b.y();
        // A force is drawn 2 wide, a line load 1 wide.
        std::size_t forceLines = 0, lineLoadLines = 0;
        for (const RecordedPrimitive& p : c.primitives())
            if (p.kind == Kind::Line && p.color == QBColor(4))
                ++(p.drawWidth == 2 ? forceLines : lineLoadLines);
        EXPECT_EQ(forceLines, k.pz != 0 && k.x >= 0 ? k.lines.size() : 0u);
        EXPECT_EQ(lineLoadLines > 0, k.qz != 0);
        EXPECT_TRUE(primitivesOf(c, Kind::Arc).empty());
        EXPECT_EQ(textAt(c, QStringLiteral("dT")), nullptr);
    }
}

// Only what the analysis applies is drawn: a force along the axis inside the
// bar without its moment, at a bar end as the node load (Px, -Pz), and on a
// haunched or bedded bar nothing, for the sub-bars get no record of it. A
// whole type on such a bar is drawn as ever. On the 6 m beam: A = (120, 330),
// 91 units per metre; values on.
TEST(SystemPicture, ATypeThatIsNoWholeNumberIsDrawnOnlyWhereItActs)
{
    struct Label {
        const char* text;
        QPointF at;
    };
    struct Case {
        const char* what;
        double type;
        int direction;
        double x, qz, px, pz, entered, moment;
        int kind; // 0 plain, 1 haunched, 2 bedded
        std::vector<std::pair<QPointF, QPointF>> lines;
        int arcs;
        std::vector<Label> labels;
    };
    const double d = 17 / std::sqrt(2.0), e = d - 1.5;
    const QPointF A(120, 330);
    const Case cases[] = {
        // P = (302, 330): the arrow along t, no arc for the unused 4 kNm
        {"along inside", 2.4, 4, 2, 0, 0, 0, 5, 4, 0,
         {{{302, 330}, {262, 330}}, {{302, 330}, {295, 337}}, {{302, 330}, {295, 323}}}, 0, {{"5,00", {251, 338}}}},
        // at the end (666, 330): Px = 3 to the right, -Pz = -4 upward
        {"along at the end", 2.4, 4, 6, 0, 3, 4, 5, 0, 0,
         {{{666, 330}, {626, 330}}, {{666, 330}, {659, 337}}, {{666, 330}, {659, 323}},
          {{666, 330}, {666, 370}}, {{666, 370}, {659, 363}}, {{666, 370}, {673, 363}}},
         0, {{"3,00", {641, 338}}, {"-4,00", {670, 365}}}},
        // at the start a node moment acts, the along force (no Px, Pz) not
        {"along at the start", 2.4, 4, 0, 0, 0, 0, 5, 2, 0,
         {{A + QPointF(-d - 0.5, -e - 0.5), A + QPointF(-d + 6.5, -e - 0.5)}, {A + QPointF(-d, -e), A + QPointF(-d, -e - 7)}},
         1, {{"2,00", A + QPointF(18, 11)}}},
        {"line on a haunched bar", 1.6, 2, 0, 5, 0, 0, 0, 0, 1, {}, 0, {}},
        {"force on a bedded bar", 2.4, 2, 2, 0, 0, 5, 0, 0, 2, {}, 0, {}},
        {"whole force on a bedded bar", 2, 2, 2, 0, 0, 5, 0, 0, 2,
         {{{302, 330}, {302, 370}}, {{302, 330}, {295, 337}}, {{302, 330}, {309, 337}}}, 0, {{"5,00", {306, 365}}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PictureModel pm;
        pm.node(0, 0);
        pm.node(6, 0);
        pm.bar(1, 2);
        if (k.kind == 1)
            pm.m.BarTable(BarEndSection, 1) = Cell(2);
        if (k.kind == 2) {
            pm.m.BarBeddingModulus.redim(Bounds{1, BarSlots});
            pm.m.BarBeddingModulus(1) = 10000.0f;
        }
        pm.geometry();
        const int j = pm.barLoad(2, 1, 1, k.direction);
        pm.m.BarLoadType(2, j) = Cell(k.type);
        pm.m.BarLoadX(2, j) = Cell(k.x);
        pm.m.BarLoadQzStart(2, j) = Cell(k.qz);
        pm.m.BarLoadQzEnd(2, j) = Cell(k.qz);
        pm.m.BarLoadPx(2, j) = Cell(k.px);
        pm.m.BarLoadPz(2, j) = Cell(k.pz);
        pm.m.BarLoadPEntered(2, j) = Cell(k.entered);
        pm.m.BarLoadMoment(2, j) = float(k.moment);
        const RecordingCanvas c = draw(pm.m, 2);
        std::size_t lines = 0, texts = 0;
        for (const RecordedPrimitive& p : c.primitives()) {
            if (p.color != QBColor(4))
                continue;
            lines += p.kind == Kind::Line;
            texts += p.kind == Kind::Text;
        }
        EXPECT_EQ(lines, k.lines.size());
        for (const auto& [a, b] : k.lines)
            EXPECT_TRUE(hasLine(c, a, b, 1e-9)) << a.x() << "," << a.y() << " - " << b.x() << "," << b.y();
        EXPECT_EQ(primitivesOf(c, Kind::Arc).size(), std::size_t(k.arcs));
        ASSERT_EQ(texts, k.labels.size());
        for (const Label& l : k.labels) {
            const RecordedPrimitive* v = textAt(c, QString::fromUtf8(l.text));
            ASSERT_NE(v, nullptr) << l.text;
            EXPECT_TRUE(near(v->p1, l.at, 1e-9)) << l.text;
        }
    }
}

// --- a damaged file: loads and bars that name missing nodes or bars

TEST(SystemPicture, ReferencesOutsideTheTablesDrawNothing)
{
    PictureModel pm;
    pm.node(0, 0);
    pm.node(6, 0);
    pm.node(0, 0);
    pm.bar(1, 2);
    pm.bar(2, 1);
    pm.bar(1, 3); // length 0
    pm.geometry();
    pm.m.BarTable(BarEndNode, 2) = Cell(99); // end node missing
    pm.nodeLoad(2, 99, 1, 1, 1);
    const int a = pm.barLoad(2, 7, 1, 2); // bar missing
    pm.m.BarLoadQzStart(2, a) = Cell(4.0);
    pm.m.BarLoadQzEnd(2, a) = Cell(4.0);
    pm.barLoad(2, 2, 2, 2);                // on the bar without an end node
    const int z = pm.barLoad(2, 3, 1, 2); // vertical load on the bar of length 0
    pm.m.BarLoadQzStart(2, z) = Cell(1.0);
    pm.barLoad(2, 3, 1, 3); // across the bar of length 0
    const RecordingCanvas c = draw(pm.m, 2);
    for (const RecordedPrimitive& p : c.primitives()) {
        EXPECT_TRUE(std::isfinite(p.p1.x()) && std::isfinite(p.p1.y()) && std::isfinite(p.p2.x()) && std::isfinite(p.p2.y()));
        // Only the block across the bar of length 0 is drawn, shrunk to its node.
        if (p.kind == Kind::Line && p.color == QBColor(4)) {
            EXPECT_TRUE(near(p.p1, p.p2));
        }
    }
    EXPECT_TRUE(primitivesOf(c, Kind::Arc).empty());
    int bars = 0;
    for (const RecordedPrimitive& p : primitivesOf(c, Kind::Line))
        bars += p.drawWidth == 2 && p.color == QBColor(1);
    EXPECT_EQ(bars, 2); // bar 1 and the point bar 3; bar 2 is left out
}

} // namespace
} // namespace planeframe::test
