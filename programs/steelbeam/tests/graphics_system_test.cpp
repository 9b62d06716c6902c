// The load scales and the system graphic on a recording surface.
#include "programs/steelbeam/graphics/beam_graphics.h"
#include "programs/steelbeam/graphics/profile_sketches.h"
#include "programs/steelbeam/tests/beam_spans.h"

#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace steelbeam;
using platform::RecordedPrimitive;

namespace {

using Row = std::array<double, 10>; // span, kind, G l, Q l, G r, Q r, x, length, action, factor

Model beam(std::initializer_list<double> spans, double left = 0, double right = 0)
{
    Model m = test::spansModel(spans, left, right);
    m.ProfileName = QStringLiteral("IPE 200");
    return m;
}

void fill(Array<double, 2>& t, std::int16_t& count, std::initializer_list<Row> rows)
{
    count = std::int16_t(rows.size());
    t.redim(Bounds{1, std::max<int>(1, count)}, Bounds{1, 10});
    int r = 0;
    for (const Row& row : rows) {
        ++r;
        for (int c = 1; c <= 10; ++c)
            t(r, c) = row[std::size_t(c - 1)];
    }
}

void setLoads(Model& m, std::initializer_list<Row> rows) { fill(m.LoadTable, m.LoadCount, rows); }
void setCantileverLoads(Model& m, std::initializer_list<Row> rows)
{
    fill(m.CantileverLoadTable, m.CantileverLoadCount, rows);
}

bool near(QPointF p, double x, double y) { return std::abs(p.x() - x) < 1e-6 && std::abs(p.y() - y) < 1e-6; }

class Drawing : public ::testing::Test {
protected:
    void SetUp() override { platform::Context::instance().setDecimalSeparator(QLatin1Char(',')); }

    bool hasLine(double x1, double y1, double x2, double y2) const
    {
        for (const RecordedPrimitive& p : c.primitives())
            if (p.kind == RecordedPrimitive::Kind::Line && near(p.p1, x1, y1) && near(p.p2, x2, y2))
                return true;
        return false;
    }
    bool hasBox(double x1, double y1, double x2, double y2) const
    {
        for (const RecordedPrimitive& p : c.primitives())
            if (p.kind == RecordedPrimitive::Kind::Box && near(p.p1, x1, y1) && near(p.p2, x2, y2))
                return true;
        return false;
    }
    const RecordedPrimitive* text(const QString& t) const
    {
        for (const RecordedPrimitive& p : c.primitives())
            if (p.kind == RecordedPrimitive::Kind::Text && p.text == t)
                return &p;
        return nullptr;
    }
    void draw(Model& m)
    {
        c.forget();
        Zeichnen1(c, m);
    }
    platform::RecordingCanvas c{QSizeF(993, 260)};
};

} // namespace

// --- load scales ------------------------------------------------------------------

TEST(LoadScales, StacksPerMember)
{
    struct Case {
        const char* name;
        Model m;
        int row;
        std::array<double, 6> expected; // count, sum, point count, point sum, partial count, partial sum
    };
    Model g4 = beam({5, 4}, 0, 2);
    g4.BeamLoadG = 4;
    Model points = beam({6});
    setLoads(points, {{1, 1, 10, 5, 0, 0, 1.5, 0, 1, 1}, {1, 1, 4, 0, 0, 0, 1.5, 0, 1, 1}, {1, 1, 7, 0, 0, 0, 1.6, 0, 1, 1}});
    Model overlap = beam({6});
    setLoads(overlap, {{1, 5, 3, 0, 1, 0, 0, 2, 1, 1}, {1, 5, 0, 0, 4, 0, 1, 2, 1, 1}});
    Model touch = beam({6});
    setLoads(touch, {{1, 5, 3, 0, 1, 0, 0, 2, 1, 1}, {1, 5, 0, 0, 4, 0, 2, 2, 1, 1}});
    Model trapezoid = beam({6});
    setLoads(trapezoid, {{1, 4, 2, 0, -3, 0, 0, 0, 1, 1}, {1, 4, 2, 0, 3, 0, 0, 0, 1, 1}});
    Model factorZero = beam({6});
    setLoads(factorZero, {{1, 2, 5, 0, 0, 0, 0, 0, 1, 0}, {1, 3, 9, 9, 0, 0, 2, 0, 1, 1}});
    Model negative = beam({6});
    setLoads(negative, {{1, 1, 10, 0, 0, 0, 2, 0, 1, -1}, {1, 2, 3, 0, 0, 0, 0, 0, 1, -2}});
    const Case cases[] = {
        {"g on spans and right cantilever", g4, 1, {1, 4, 0, 0, 0, 0}},
        {"g, second span", g4, 2, {1, 4, 0, 0, 0, 0}},
        {"g, missing left cantilever", g4, 3, {0, 0, 0, 0, 0, 0}},
        {"g, right cantilever", g4, 4, {1, 4, 0, 0, 0, 0}},
        {"point loads at one x", points, 1, {0, 0, 3, 19, 0, 0}},
        {"overlapping partial trapezoids", overlap, 1, {2, 7, 0, 0, 2, 7}},
        {"touching partial trapezoids", touch, 1, {1, 4, 0, 0, 1, 4}},
        {"trapezoids 2 to -3 and 2 to 3", trapezoid, 1, {2, 8, 0, 0, 0, 0}},
        {"factor 0 counts, moment adds nothing", factorZero, 1, {1, 0, 0, 0, 0, 0}},
        {"negative factors count with their sign; a stack below 0 is no maximum", negative, 1, {1, -6, 0, 0, 0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const LoadDrawingScales s = FindLoadDrawingScales(k.m);
        for (int col = 1; col <= 6; ++col)
            EXPECT_DOUBLE_EQ(s.LoadScaleTable(k.row, col), k.expected[std::size_t(col - 1)]) << "column " << col;
    }
    const LoadDrawingScales s = FindLoadDrawingScales(g4);
    EXPECT_EQ(s.LineLoadSumMax, 4);
    EXPECT_EQ(s.LineLoadCountMax, 1);
    EXPECT_EQ(s.PointLoadSumMax, 0);
    EXPECT_EQ(s.PointLoadCountMax, 0);
    EXPECT_EQ(s.pointLoadScale(), 1);
}

// Room for line loads: 2100 − 1350 − 50 n − 50 with one layer, 3300 − ... with more, never below 0.
TEST(LoadScales, RoomByLayers)
{
    const struct {
        double layers, room;
    } cases[] = {{1, 650}, {2, 1800}, {37, 50}, {38, 0}, {45, 0}};
    for (const auto& k : cases) {
        LoadDrawingScales s;
        s.LineLoadCountMax = k.layers;
        s.LineLoadSumMax = 10;
        EXPECT_DOUBLE_EQ(s.lineLoadScale(), k.room / 10) << k.layers;
    }
}

// --- system -----------------------------------------------------------------------

TEST_F(Drawing, FirstDrawingAfterAReset)
{
    Model m = beam({6});
    draw(m);
    EXPECT_EQ(m.CurrentGraphic, 1);
    EXPECT_EQ(m.ZoomFactor, 1);
    EXPECT_EQ(m.DrawingScale, 1);
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 10000);
    EXPECT_DOUBLE_EQ(c.ScaleHeight(), -4455);
    EXPECT_DOUBLE_EQ(c.ScaleTop(), 4455);
    EXPECT_TRUE(hasLine(500, 1300, 9500, 1300));
    const RecordedPrimitive* label = text(QStringLiteral("6,00"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font.size, 10);
    EXPECT_DOUBLE_EQ(label->p1.x(), 500 + 1500 * 3 - 300);
    // One span: no overall dimension, no legend without loads.
    EXPECT_FALSE(hasLine(400, 300, 9600, 300));
    EXPECT_EQ(text(QStringLiteral("ständige Einwirkungen")), nullptr);

    // A zoom step redraws wider; a redraw without a reset grows the text again.
    m.ZoomFactor = 1.15;
    draw(m);
    EXPECT_NEAR(m.DrawingScale, 1.15, 1e-12);
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 11500);
    EXPECT_TRUE(hasLine(500, 1300, 500 + 9000 * 1.15, 1300));
    draw(m);
    EXPECT_NEAR(m.DrawingScale, 1.15 * 1.15, 1e-12);
}

// Spans 5 and 4 m after a 1.5 m cantilever: 10.5 m over 9000 units.
TEST_F(Drawing, SupportsAndDimensionsWithALeftCantilever)
{
    Model m = beam({5, 4}, 1.5);
    draw(m);
    const double kx = 9000 / 10.5;
    auto X = [kx](double x) { return 500 + x * kx; };
    // Fixed bearing at the cantilever's support: no second base line.
    EXPECT_TRUE(hasLine(X(1.5), 1300, X(1.5) - 200, 1100));
    EXPECT_FALSE(hasLine(X(1.5) - 200, 1050, X(1.5) + 200, 1050));
    for (double x : {6.5, 10.5}) {
        EXPECT_TRUE(hasLine(X(x) - 200, 1050, X(x) + 200, 1050)) << x;
        EXPECT_TRUE(hasLine(X(x), 900, X(x), 600)) << x;
    }
    EXPECT_TRUE(hasLine(X(0), 900, X(0), 600));
    const struct {
        const char* label;
        double x, y;
    } labels[] = {{"1,50", X(0.75) - 200, 1000}, {"5,00", X(4) - 300, 1000}, {"4,00", X(8.5) - 300, 1000},
                  {"10,50", X(5.25) - 200, 550}};
    for (const auto& l : labels) {
        const RecordedPrimitive* t = text(QString::fromLatin1(l.label));
        ASSERT_NE(t, nullptr) << l.label;
        EXPECT_TRUE(near(t->p1, l.x, l.y)) << l.label;
    }
    EXPECT_TRUE(hasLine(X(0) - 100, 300, X(10.5) + 100, 300));
}

// The length labels keep the bold the picture has: bold on a picture still in
// its bold font, plain after a drawing switched it off; the profile text is
// never bold, and Zeichnen1 leaves the picture plain.
TEST_F(Drawing, LengthLabelsKeepThePicturesBold)
{
    Model m = beam({6});
    for (const bool bold : {true, false}) {
        SCOPED_TRACE(bold);
        c.setFontBold(bold);
        draw(m);
        const RecordedPrimitive* length = text(QStringLiteral("6,00"));
        ASSERT_NE(length, nullptr);
        EXPECT_EQ(length->font.bold, bold);
        EXPECT_FALSE(text(QStringLiteral("IPE 200"))->font.bold);
        EXPECT_FALSE(c.FontBold());
    }
}

TEST_F(Drawing, ProfileTextAndSelfWeightLegend)
{
    Model m = beam({6});
    m.GirderCount = 3;
    m.ProfileRotated = -1;
    m.SelfWeightOn = -1;
    draw(m);
    const RecordedPrimitive* profile = text(QStringLiteral("3 x IPE 200 (90° gedreht)"));
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(near(profile->p1, 900, 1250));
    EXPECT_FALSE(profile->font.bold);
    const RecordedPrimitive* self = text(QStringLiteral("--> Eigengewicht berücksichtigt"));
    ASSERT_NE(self, nullptr);
    EXPECT_TRUE(near(self->p1, 5500, 4400));
    m.GirderCount = 1;
    draw(m);
    EXPECT_NE(text(QStringLiteral("IPE 200 (90° gedreht)")), nullptr);
}

// g 10 alone has 650 units; with q 10 the two share 1800.
TEST_F(Drawing, BeamWideLoadsFillTheirRoom)
{
    Model m = beam({6});
    m.BeamLoadG = 10;
    draw(m);
    EXPECT_TRUE(hasBox(500, 1400, 9500, 2050));
    EXPECT_TRUE(hasLine(500, 1400, 460, 1500)); // heads at the lower end
    const RecordedPrimitive* left = text(QStringLiteral("10,00"));
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(near(left->p1, 530, 2030));
    EXPECT_FALSE(left->fontTransparent);
    EXPECT_EQ(left->font.size, 7);
    m.BeamLoadQ = 10;
    draw(m);
    EXPECT_TRUE(hasBox(500, 1400, 9500, 2300));
    EXPECT_TRUE(hasBox(500, 2350, 9500, 3250));
    m.GraphicValuesOn = 0;
    draw(m);
    EXPECT_EQ(text(QStringLiteral("10,00")), nullptr);
    EXPECT_NE(text(QStringLiteral("6,00")), nullptr);
}

// Two point loads at x 2 (G 10 Q 5, then G 4): three values, 1750 units over 19 kN.
TEST_F(Drawing, PointLoadsPileAtOneX)
{
    Model m = beam({6});
    setLoads(m, {{1, 1, 10, 5, 0, 0, 2, 0, 1, 1}, {1, 1, 4, 0, 0, 0, 2, 0, 1, 1}, {1, 1, 0, 3, 0, 0, 4, 0, 1, 1}});
    draw(m);
    const double sP = float(1750.0 / 19);
    const double y0 = 1350, x = 500 + 2 * 1500;
    EXPECT_TRUE(hasLine(x, y0, x, y0 + 10 * sP));
    EXPECT_TRUE(hasLine(x, y0 + 10 * sP + 50, x, y0 + 15 * sP + 50));
    const double second = y0 + 15 * sP + 100;
    EXPECT_TRUE(hasLine(x, second, x, second + 4 * sP));
    EXPECT_TRUE(hasLine(x, second, x + 70, second + 150));
    // Q alone starts 50 above the base line.
    EXPECT_TRUE(hasLine(500 + 4 * 1500, y0 + 50, 500 + 4 * 1500, y0 + 50 + 3 * sP));
}

// A factor keeps its sign: G 10 with factor −1 hangs 10 units below the base
// line with its head still at the base, as for G 10, and is labelled −10.
// Alone it stacks to −10, which no maximum takes, so the point scale is 1.
TEST_F(Drawing, NegativeFactorHangsTheLoadBelowItsBase)
{
    struct Case {
        const char* what;
        Model m;
        double x;
    };
    Case cases[] = {{"span row", beam({6}), 3500}, {"right cantilever row", beam({6}, 0, 2), 8375}};
    setLoads(cases[0].m, {{1, 1, 10, 0, 0, 0, 2, 0, 1, -1}});
    setCantileverLoads(cases[1].m, {{2, 1, 10, 0, 0, 0, 1, 0, 1, -1}}); // 500 + 7 · 9000 / 8
    for (Case& k : cases) {
        SCOPED_TRACE(k.what);
        draw(k.m);
        EXPECT_TRUE(hasLine(k.x, 1350, k.x, 1340));
        EXPECT_TRUE(hasLine(k.x, 1350, k.x + 70, 1500));
        EXPECT_FALSE(hasLine(k.x, 1340, k.x + 70, 1190));
        const RecordedPrimitive* label = text(QStringLiteral("-10,00"));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(near(label->p1, k.x + 80, 1290));
    }
}

// Uniform loads pile on g; a partial trapezoid stands on every line load of its span.
TEST_F(Drawing, LineLoadsPile)
{
    Model m = beam({6});
    m.BeamLoadQ = 3;
    // Partial trapezoid first: it still stands above the uniform load after it.
    setLoads(m, {{1, 5, 2, 0, 2, 0, 1, 2, 1, 1}, {1, 2, 1, 0, 0, 0, 0, 0, 1, 1}, {1, 2, 2, 0, 0, 0, 0, 0, 1, 1}});
    draw(m);
    // Layers: q, the two uniform loads and the largest partial stack: 4; sum 3 + 1 + 2 + 2 = 8.
    const double sL = (3300.0 - 1350 - 200 - 50) / 8;
    const double y0 = 1350;
    const double first = y0 + 3 * sL + 150;
    EXPECT_TRUE(hasBox(500, first, 9500, first + sL));
    const double second = first + sL + 50;
    EXPECT_TRUE(hasBox(500, second, 9500, second + 2 * sL));
    const double partial = second + 2 * sL + 50;
    EXPECT_TRUE(hasLine(500 + 1500, partial, 500 + 4500, partial));
    EXPECT_TRUE(hasLine(500 + 1500, partial + 2 * sL, 500 + 4500, partial + 2 * sL));
}

// A partial trapezoid from 2 to −2: the outline on magnitudes, the shafts
// from the base line up to it, the heads at the far end where it is negative.
TEST_F(Drawing, PartialTrapezoidWithANegativeEnd)
{
    Model m = beam({6});
    setLoads(m, {{1, 5, 2, 0, -2, 0, 0, 2, 1, 1}});
    draw(m);
    const double sL = 650.0 / 2, yb = 1350, xe = 500 + 3000;
    EXPECT_TRUE(hasLine(500, yb + 2 * sL, xe, yb + 2 * sL));
    // Last shaft at t = 2: v = −2, shaft to the outline, head at its top pointing up.
    EXPECT_TRUE(hasLine(xe, yb, xe, yb + 2 * sL));
    EXPECT_TRUE(hasLine(xe, yb + 2 * sL, xe - 50, yb + 2 * sL - 100));
    // Middle shaft at t = 0.8: v = 0.4 → 130 units, head at the base pointing down.
    const double xi = 500 + 0.8 * 1500;
    EXPECT_TRUE(hasLine(xi, yb, xi, yb + 2 * sL));
    EXPECT_TRUE(hasLine(xi, yb, xi - 50, yb + 100));
}

// A partial trapezoid's shafts stand at values interpolated over its length,
// so a load of length 0 keeps its outline and labels but has no shafts and
// no heads. The load runs from G 2 to G 1 (the 650 units of room hold a
// stack of 2 kN/m: 325 units per kN/m); its first shaft is 650 high with a
// head at the base, and the second stands a fifth of the length on,
// 1,8 x 325 = 585 high. On a 6 m span alone (1500 units a metre) a load at
// x 1 m starts at x 2000; on a 2 m right cantilever (8 m in all, 1125 units
// a metre) one 0,5 m from the support starts at x 500 + 6,5 x 1125 = 7812,5.
// A negative length runs the shafts back from the start, still interpolated:
// at -2 m the second stands 0,4 m before it at 2 + (-0,4)(-1)/(-2) = 1,8.
TEST_F(Drawing, PartialTrapezoidOfNoLengthHasNoShafts)
{
    struct Member {
        bool cantilever;
        double x, xs, unitsPerMetre;
    };
    struct Case {
        double length;
        bool shafts;
    };
    for (const Member& mb : {Member{false, 1, 2000, 1500}, Member{true, 0.5, 7812.5, 1125}})
        for (const Case& k : {Case{0, false}, Case{2, true}, Case{-2, true}}) {
            SCOPED_TRACE(testing::Message() << (mb.cantilever ? "cantilever" : "span") << ", length " << k.length);
            Model m = beam({6}, 0, mb.cantilever ? 2 : 0);
            const Row r{mb.cantilever ? 2.0 : 1.0, 5, 2, 0, 1, 0, mb.x, k.length, 1, 1};
            if (mb.cantilever)
                setCantileverLoads(m, {r});
            else
                setLoads(m, {r});
            draw(m);
            const double yb = 1350, xs = mb.xs, xe = xs + mb.unitsPerMetre * k.length;
            // The outline: base, top and both end lines.
            EXPECT_TRUE(hasLine(xs, yb, xe, yb));
            EXPECT_TRUE(hasLine(xs, yb + 650, xe, yb + 325));
            EXPECT_TRUE(hasLine(xe, yb, xe, yb + 325));
            // The start's end line, and the first shaft over it when there are shafts.
            int atStart = 0;
            for (const RecordedPrimitive& p : c.primitives())
                if (p.kind == RecordedPrimitive::Kind::Line && near(p.p1, xs, yb) && near(p.p2, xs, yb + 650))
                    ++atStart;
            EXPECT_EQ(atStart, k.shafts ? 2 : 1);
            EXPECT_EQ(hasLine(xs, yb, xs - 50, yb + 100), k.shafts);
            EXPECT_EQ(hasLine(xs, yb, xs + 50, yb + 100), k.shafts);
            const double x1 = xs + mb.unitsPerMetre * k.length / 5;
            EXPECT_EQ(hasLine(x1, yb, x1, yb + 585), k.shafts);
            EXPECT_NE(text(QStringLiteral("2,00")), nullptr);
            EXPECT_NE(text(QStringLiteral("1,00")), nullptr);
        }
}

// Point moments are never piled; the arc runs from 1.25 π to 134.5° (π as 3.1415).
TEST_F(Drawing, PointMomentSymbols)
{
    Model m = beam({6});
    setLoads(m, {{1, 3, 5, -5, 0, 0, 3, 0, 1, 1}, {1, 2, 4, 0, 0, 0, 0, 0, 1, 1}});
    draw(m);
    int arcs = 0;
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == RecordedPrimitive::Kind::Arc && p.radius == 300) {
            ++arcs;
            EXPECT_DOUBLE_EQ(p.start, 3.926875);
            EXPECT_DOUBLE_EQ(p.end, 2.3473986);
            EXPECT_TRUE(near(p.p1, 5000, arcs == 1 ? 1600 : 2350));
        }
    EXPECT_EQ(arcs, 2);
    const RecordedPrimitive* q = text(QStringLiteral("-5,00"));
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(near(q->p1, 5350, 2450));
}

// Cantilever loads start at the support of the right cantilever.
TEST_F(Drawing, RightCantileverLoads)
{
    Model m = beam({6}, 0, 2);
    setCantileverLoads(m, {{2, 1, 7, 0, 0, 0, 1, 0, 1, 1}, {1, 1, 7, 0, 0, 0, 1, 0, 1, 1}, {2, 2, 3, 0, 0, 0, 0, 0, 1, 1}});
    draw(m);
    const double kx = 9000 / 8.0, sP = float(650.0 / 7), sL = 650.0 / 3;
    EXPECT_TRUE(hasLine(500 + 7 * kx, 1350, 500 + 7 * kx, 1350 + 7 * sP));
    // The row of the missing left cantilever is not drawn: one 7,00 label only.
    int sevens = 0;
    for (const QString& t : c.texts())
        sevens += t == QStringLiteral("7,00");
    EXPECT_EQ(sevens, 1);
    // Uniform load over the cantilever with six shafts.
    EXPECT_TRUE(hasBox(500 + 6 * kx, 1350, 9500, 1350 + 3 * sL));
    EXPECT_TRUE(hasLine(500 + 6.4 * kx, 1350, 500 + 6.4 * kx, 1350 + 3 * sL));
}

// End conditions: a clamped end hatched on its outer side; a right
// cantilever of 2 m after 6 m puts the roller under its support.
TEST_F(Drawing, EndConditions)
{
    Model clamped = beam({6});
    clamped.LeftEndCondition = 1;
    clamped.RightEndCondition = 1;
    draw(clamped);
    EXPECT_TRUE(hasLine(500, 1100, 500, 1500));
    EXPECT_TRUE(hasLine(500, 1100, 400, 1050));
    EXPECT_TRUE(hasLine(9500, 1100, 9600, 1050));
    EXPECT_FALSE(hasLine(500, 1300, 300, 1100));

    Model right = beam({6}, 0, 2);
    draw(right);
    const double x6 = 500 + 6 * 9000 / 8.0;
    EXPECT_TRUE(hasLine(x6 - 200, 1050, x6 + 200, 1050));
    EXPECT_FALSE(hasLine(9300, 1050, 9700, 1050));
    for (double x : {500.0, x6, 9500.0})
        EXPECT_TRUE(hasLine(x, 900, x, 600)) << x;
    const RecordedPrimitive* cantilever = text(QStringLiteral("2,00"));
    ASSERT_NE(cantilever, nullptr);
    EXPECT_TRUE(near(cantilever->p1, 500 + 7 * 9000 / 8.0 - 200, 1000));
    EXPECT_NE(text(QStringLiteral("8,00")), nullptr);
}

// An own profile's kind picks its sketch; a kind of 0 or less has none and
// leaves the box white.
TEST(ProfileSketches, OwnProfileKindPicksTheSketch)
{
    const struct {
        int kind, sketch;
    } cases[] = {{1, 0}, {2, 5}, {3, 4}, {4, 2},  {5, 3},        {6, 1},
                 {7, 7}, {8, 8}, {9, 9}, {10, 9}, {0, NoSketch}, {-3, NoSketch}};
    for (const auto& c : cases)
        EXPECT_EQ(SketchForSeries(OwnProfileSeries, c.kind), c.sketch) << c.kind;
    const QImage none = ProfileSketch(NoSketch, 40, 30).toImage();
    ASSERT_EQ(none.size(), QSize(40, 30));
    for (int y = 0; y < none.height(); ++y)
        for (int x = 0; x < none.width(); ++x)
            ASSERT_EQ(none.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
    EXPECT_NE(ProfileSketch(9, 40, 30).toImage(), none);
}
