// The graphic of the system on a recording surface.
#include "programs/timberbeam/graphics/load_drawing.h"
#include "programs/timberbeam/graphics/system_drawing.h"

#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace timberbeam;
using platform::RecordedPrimitive;

namespace {

class SystemGraphic : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Context::instance().setDecimalSeparator(QLatin1Char(','));
        m.SpanCount = 1;
        m.SpanData.redim(Bounds{1, 20}, Bounds{0, 2});
        m.SpanData(1, 1) = 6.0;
        m.SectionWidth = 12;
        m.SectionHeight = 24;
        // After a reset of the drawing.
        m.ZoomFactor = 0;
        m.DrawingScale = 0;
    }
    bool hasLine(double x1, double y1, double x2, double y2, int width = 0) const
    {
        for (const RecordedPrimitive& p : c.primitives())
            if (p.kind == RecordedPrimitive::Kind::Line && std::abs(p.p1.x() - x1) < 1e-6
                && std::abs(p.p1.y() - y1) < 1e-6 && std::abs(p.p2.x() - x2) < 1e-6
                && std::abs(p.p2.y() - y2) < 1e-6 && (width == 0 || p.drawWidth == width))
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
    Model m;
    platform::RecordingCanvas c{QSizeF(993, 385)};
};

TEST_F(SystemGraphic, OneHingedSpan)
{
    Zeichnen1(c, m);
    EXPECT_EQ(m.CurrentGraphic, 1);
    EXPECT_EQ(m.ZoomFactor, 1);
    EXPECT_EQ(m.DrawingScale, 1);
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 10000);
    EXPECT_DOUBLE_EQ(c.ScaleHeight(), -4455);
    EXPECT_DOUBLE_EQ(c.ScaleTop(), 4455);
    EXPECT_TRUE(hasLine(500, 1300, 9500, 1300, 2));
    // Pin on the left, roller with its line 50 lower on the right.
    EXPECT_TRUE(hasLine(500, 1300, 300, 1100));
    EXPECT_FALSE(hasLine(300, 1050, 700, 1050));
    EXPECT_TRUE(hasLine(9300, 1050, 9700, 1050));
    // One span: ticks at both ends, no overall dimension.
    EXPECT_TRUE(hasLine(500, 900, 500, 600));
    EXPECT_TRUE(hasLine(9500, 900, 9500, 600));
    EXPECT_FALSE(hasLine(400, 300, 9600, 300));
    const RecordedPrimitive* span = text(QStringLiteral("6,00"));
    ASSERT_NE(span, nullptr);
    EXPECT_DOUBLE_EQ(span->p1.x(), 4700); // 500 + 1500·3 − 300
    EXPECT_DOUBLE_EQ(span->p1.y(), 1000);
    EXPECT_EQ(span->font.size, 10);
    const RecordedPrimitive* section = text(QStringLiteral("12,0 / 24,0"));
    ASSERT_NE(section, nullptr);
    EXPECT_DOUBLE_EQ(section->p1.x(), 900);
    EXPECT_DOUBLE_EQ(section->p1.y(), 1250);
}

TEST_F(SystemGraphic, CantileverGirdersAndTheOverallDimension)
{
    // A 1,5 m cantilever on the left of the 6 m span: 7,5 m in all, 1200 units a metre.
    m.LeftEndCondition = 2;
    m.LeftCantileverLength = 1.5;
    m.GirderCount = 3;
    m.SectionWidth = 10;
    m.SectionHeight = 20;
    Zeichnen1(c, m);
    EXPECT_DOUBLE_EQ(beamScale(m), 1200);
    EXPECT_TRUE(hasLine(2300, 1300, 2100, 1100)); // the pin at 500 + 1200·1,5
    EXPECT_FALSE(hasLine(500, 1300, 300, 1100));
    EXPECT_TRUE(hasLine(400, 300, 9600, 300));
    ASSERT_NE(text(QStringLiteral("7,50")), nullptr);
    EXPECT_DOUBLE_EQ(text(QStringLiteral("7,50"))->p1.x(), 4800); // 500 + 4500 − 200
    EXPECT_DOUBLE_EQ(text(QStringLiteral("1,50"))->p1.x(), 1200); // 500 + 900 − 200
    const RecordedPrimitive* section = text(QStringLiteral("3 x 10,0 / 20,0"));
    ASSERT_NE(section, nullptr);
    EXPECT_DOUBLE_EQ(section->p1.x(), 2700);
}

// --- loads ------------------------------------------------------------------

void setLoads(Model& m, const std::vector<std::array<double, 10>>& rows)
{
    m.LoadCount = std::int16_t(rows.size());
    m.LoadTable.redim(Bounds{1, std::max<int>(1, int(rows.size()))}, Bounds{1, 10});
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 1; c <= 10; ++c)
            m.LoadTable(int(r) + 1, c) = rows[r][std::size_t(c - 1)];
}

// span, kind, G left, Q left, G right, Q right, x, length, action, factor
std::array<double, 10> row(double span, double kind, double gl, double gr = 0, double x = 0, double f = 1)
{
    return {span, kind, gl, 0, gr, 0, x, 0, 1, f};
}

TEST_F(SystemGraphic, LoadStacksGiveTheScales)
{
    m.SpanCount = 2;
    m.SpanData(2, 1) = 4.0;
    struct Case {
        const char* what;
        double gz, qz;
        std::vector<std::array<double, 10>> rows;
        double levels, sum, pointLevels, pointSum;
    };
    const Case cases[] = {
        {"strips only", 2, 3, {}, 2, 5, 0, 0},
        {"a uniform load on them", 2, 3, {row(1, 2, 1.5)}, 3, 6.5, 0, 0},
        {"point loads at one x", 0, 0, {row(1, 1, 10, 0, 2), row(1, 1, 20, 0, 2), row(1, 1, 5, 0, 3)}, 0, 0, 2, 30},
        {"trapezoid through zero", 0, 0, {row(1, 4, 2, -3)}, 1, 5, 0, 0},
        {"trapezoid from zero", 0, 0, {row(1, 4, 0, 4)}, 1, 4, 0, 0},
        {"trapezoid one sign", 0, 0, {row(1, 4, 2, 4)}, 1, 4, 0, 0},
        {"factor two", 0, 0, {row(2, 1, 10, 0, 1, 2)}, 0, 0, 1, 20},
        {"negative factor: a stack below 0 is no maximum", 0, 0, {row(2, 1, 10, 0, 1, -1)}, 0, 0, 0, 0},
        {"negative factor lowers the strip sum", 0, 0, {row(1, 2, 4), row(1, 2, 1.5, 0, 0, -1)}, 2, 2.5, 0, 0},
        {"factor zero: a level of height 0", 0, 0, {row(1, 2, 1.5, 0, 0, 0)}, 1, 0, 0, 0},
        // Only a whole kind has a stack; any other value adds nothing.
        {"uniform of kind 2,3", 0, 0, {row(1, 2.3, 1.5)}, 0, 0, 0, 0},
        {"trapezoid of kind 4,4", 0, 0, {row(1, 4.4, 2, 4)}, 0, 0, 0, 0},
        {"trapezoid of kind 8,6", 0, 0, {row(1, 8.6, 2, 4)}, 0, 0, 0, 0},
        {"point load of kind 1,2", 0, 0, {row(1, 1.2, 10, 0, 2)}, 0, 0, 0, 0},
        {"partial of kind 9,6", 0, 0, {row(1, 9.6, 2, 4, 1)}, 0, 0, 0, 0},
        {"uniform of kind 11", 0, 0, {row(1, 11, 1.5)}, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        m.BeamLoadGz = k.gz;
        m.BeamLoadQz = k.qz;
        setLoads(m, k.rows);
        const LoadDrawingScales s = FindLoadDrawingScales(m);
        EXPECT_DOUBLE_EQ(s.MaxBeamLoadLevels, k.levels);
        EXPECT_DOUBLE_EQ(s.MaxBeamLoadSum, k.sum);
        EXPECT_DOUBLE_EQ(s.MaxTableLoadLevels, k.pointLevels);
        EXPECT_DOUBLE_EQ(s.MaxTableLoadSum, k.pointSum);
    }
}

TEST_F(SystemGraphic, OneVariableStripAndTheLegend)
{
    m.BeamLoadQz = 5;
    m.SelfWeightOn = true;
    Zeichnen1(c, m);
    // One level of 5 kN/m: room 750 − 50 − 50 = 650, 130 units per kN/m.
    EXPECT_DOUBLE_EQ(lineLoadScale(FindLoadDrawingScales(m)), 130);
    bool box = false;
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == RecordedPrimitive::Kind::Box && p.p1 == QPointF(500, 1450) && p.p2 == QPointF(9500, 2100)
            && p.color == platform::QBColor(3))
            box = true;
    EXPECT_TRUE(box);
    const RecordedPrimitive* l = text(QStringLiteral("5,00 z"));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->p1, QPointF(530, 2080));
    EXPECT_FALSE(l->fontTransparent);
    EXPECT_EQ(text(QStringLiteral("veränderliche Einwirkungen"))->p1, QPointF(550, 4400));
    EXPECT_EQ(text(QStringLiteral("ständige Einwirkungen"))->p1, QPointF(3150, 4400));
    EXPECT_EQ(text(QStringLiteral("--> Eigengewicht berücksichtigt"))->p1, QPointF(5500, 4400));
    EXPECT_EQ(text(QStringLiteral("y"))->p1, QPointF(9140, 4320));
    EXPECT_EQ(text(QStringLiteral("z"))->p1, QPointF(8770, 4040));
    EXPECT_TRUE(hasLine(8700, 4250, 9100, 4250));

    c.forget();
    m.SelfWeightOn = false;
    m.GraphicValuesOn = 0;
    m.ZoomFactor = m.DrawingScale = 0;
    Zeichnen1(c, m);
    EXPECT_EQ(text(QStringLiteral("5,00 z")), nullptr);
    EXPECT_EQ(text(QStringLiteral("--> Eigengewicht berücksichtigt")), nullptr);
}

TEST_F(SystemGraphic, AZoomStepEnlargesTheTextOfEachLoadDrawingOnceMore)
{
    // Zeichnen1, the span loads, the left and the right cantilever each
    // multiply the text scale by the step: 1,15, 1,15², 1,15³, 1,15⁴.
    m.RightCantileverLength = 2;
    m.RightEndCondition = 2;
    m.BeamLoadQz = 5;
    m.CantileverLoadCount = 1;
    m.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
    const double pointLoad[10] = {2, 1, 3, 0, 0, 0, 1, 0, 1, 1};
    for (int col = 1; col <= 10; ++col)
        m.CantileverLoadTable(1, col) = pointLoad[col - 1];
    m.ZoomFactor = 1.15;
    m.DrawingScale = 1;
    Zeichnen1(c, m);
    EXPECT_NEAR(m.DrawingScale, 1.74900625, 1e-12);
    EXPECT_NEAR(c.ScaleWidth(), 11500, 1e-9);
    EXPECT_NEAR(c.ScaleHeight(), -5123.25, 1e-9);
    const RecordedPrimitive* strip = text(QStringLiteral("5,00 z"));
    ASSERT_NE(strip, nullptr);
    EXPECT_NEAR(strip->font.size, 8 * 1.3225, 1e-9);
    const RecordedPrimitive* point = text(QStringLiteral("3,00 z"));
    ASSERT_NE(point, nullptr);
    EXPECT_NEAR(point->font.size, 8 * 1.74900625, 1e-9);
    const RecordedPrimitive* section = text(QStringLiteral("12,0 / 24,0"));
    ASSERT_NE(section, nullptr);
    EXPECT_NEAR(section->font.size, 8 * 1.15, 1e-9);
}

TEST_F(SystemGraphic, PointLoadsStackAndAFactorKeepsItsSign)
{
    // 10 and 20 kN at x 2 of the 6 m span: one stack of 30 kN, two values,
    // room 1950 − 100 − 50 = 1800, 60 units per kN; the arrows at 500 + 1500·2.
    setLoads(m, {row(1, 1, 10, 0, 2), row(1, 1, 20, 0, 2)});
    Zeichnen1(c, m);
    EXPECT_TRUE(hasLine(3500, 1350, 3500, 1950, 2));
    EXPECT_TRUE(hasLine(3500, 2000, 3500, 3200, 2));
    EXPECT_TRUE(hasLine(3500, 1350, 3430, 1500)); // the head on the beam
    EXPECT_EQ(text(QStringLiteral("20,00 z"))->p1, QPointF(3580, 3150));

    // A factor keeps its sign: G 10 with factor −1 hangs below its base
    // with the head still at the base, and the label reads −10. Alone it
    // stacks to −10, which no maximum takes, so the scale is 1 unit per kN
    // (and per kN/m for the partial load from x 1, 2 m long).
    Model n = m;
    n.ZoomFactor = n.DrawingScale = 0;
    setLoads(n, {row(1, 1, 10, 0, 2, -1), row(1, 5, 10, 10, 1, -1)});
    n.LoadTable(2, 8) = 2;
    platform::RecordingCanvas rc{QSizeF(993, 385)};
    Zeichnen1(rc, n);
    const auto line = [&rc](double x1, double y1, double x2, double y2) {
        for (const RecordedPrimitive& p : rc.primitives())
            if (p.kind == RecordedPrimitive::Kind::Line && p.p1 == QPointF(x1, y1) && p.p2 == QPointF(x2, y2))
                return true;
        return false;
    };
    EXPECT_TRUE(line(3500, 1350, 3500, 1340));
    EXPECT_TRUE(line(3500, 1350, 3430, 1500));
    EXPECT_FALSE(line(3500, 1340, 3430, 1190));
    EXPECT_TRUE(line(2000, 1340, 5000, 1340)); // the partial load's top, 10 below its base
    QList<QPointF> labels;
    for (const RecordedPrimitive& p : rc.primitives())
        if (p.kind == RecordedPrimitive::Kind::Text && p.text == QStringLiteral("-10,00 z"))
            labels << p.p1;
    EXPECT_TRUE(labels.contains(QPointF(3580, 1290)));
    EXPECT_TRUE(labels.contains(QPointF(2030, 1320)));
}

// The legend's colour boxes are outlined with the line width the loads
// left: a point moment and the start of the cantilever drawings set 2, the
// other span loads 1.
TEST_F(SystemGraphic, TheLegendBoxesTakeTheLineWidthTheLoadsLeft)
{
    struct Case {
        const char* what;
        std::vector<std::array<double, 10>> rows;
        bool cantileverRow;
        int width;
    };
    const Case cases[] = {
        {"a uniform load", {row(1, 2, 2)}, false, 1},
        {"a point moment last", {row(1, 2, 2), row(1, 3, 5, 0, 2)}, false, 2},
        {"a uniform load after the moment", {row(1, 3, 5, 0, 2), row(1, 2, 2)}, false, 1},
        {"a point load last", {row(1, 3, 5, 0, 2), row(1, 1, 5, 0, 2)}, false, 1},
        {"a uniform load on the left cantilever", {row(1, 2, 2)}, true, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Model n = m;
        setLoads(n, k.rows);
        if (k.cantileverRow) {
            n.LeftEndCondition = 2;
            n.LeftCantileverLength = 1.5;
            n.CantileverLoadCount = 1;
            n.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
            const double uniform[10] = {1, 2, 3, 0, 0, 0, 0, 0, 1, 1};
            for (int col = 1; col <= 10; ++col)
                n.CantileverLoadTable(1, col) = uniform[col - 1];
        }
        platform::RecordingCanvas rc{QSizeF(993, 385)};
        Zeichnen1(rc, n);
        const RecordedPrimitive* box = nullptr;
        for (const RecordedPrimitive& p : rc.primitives())
            if (p.kind == RecordedPrimitive::Kind::Box && p.p1 == QPointF(400, 4250))
                box = &p;
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->drawWidth, k.width);
    }
}

// An earlier row of kind 0 is drawn as a partial trapezoid but does not
// raise a later partial trapezoid: on the span and on a cantilever both
// stand on the same base, so their labels coincide.
TEST_F(SystemGraphic, OnlyEarlierPartialTrapezoidsOfKindFiveOrTenRaiseOne)
{
    m.LeftEndCondition = 2;
    m.LeftCantileverLength = 1.5;
    for (const bool cantilever : {false, true}) {
        SCOPED_TRACE(cantilever);
        Model n = m;
        const std::array<double, 10> first = {1, 0, 10, 0, 10, 0, 0.5, 1, 1, 1};
        std::array<double, 10> second = first;
        second[1] = 5;
        if (cantilever) {
            n.CantileverLoadCount = 2;
            n.CantileverLoadTable.redim(Bounds{1, 2}, Bounds{1, 10});
            for (int c = 1; c <= 10; ++c) {
                n.CantileverLoadTable(1, c) = first[std::size_t(c - 1)];
                n.CantileverLoadTable(2, c) = second[std::size_t(c - 1)];
            }
        } else {
            setLoads(n, {first, second});
        }
        platform::RecordingCanvas rc{QSizeF(993, 385)};
        Zeichnen1(rc, n);
        QList<QPointF> kindZero, kindFive;
        for (const RecordedPrimitive& p : rc.primitives()) {
            if (p.kind != RecordedPrimitive::Kind::Text)
                continue;
            if (p.text == QStringLiteral("10,00 y"))
                kindZero << p.p1;
            else if (p.text == QStringLiteral("10,00 z"))
                kindFive << p.p1;
        }
        ASSERT_EQ(kindZero.size(), 2);
        EXPECT_EQ(kindFive, kindZero);
    }
}

// A row is drawn by its kind as it stands: a whole kind by its symbol,
// any other value (0, 11, a fraction) as a partial trapezoid with " y".
// The row carries G 2 at both ends. Such a row adds to no stack, so the
// line scale is 1 unit per kN/m and its trapezoid rises from 1350 to 1352.
// On the 6 m span alone (1500 units a metre) the row stands at x 1 over
// 2 m: 2000 to 5000, its start label at 2030, 1352 − 20. On a 1,5 m left
// cantilever before the span (1200 units a metre) at x 0,25 over 1 m: 800
// to 2000, its start label at 830, 1352 − 15.
TEST_F(SystemGraphic, ARowIsDrawnByItsKindAsItStands)
{
    enum class Symbol { Moment, WholeMember, Partial };
    struct Case {
        double kind;
        Symbol symbol;
        const char* label;
    };
    const Case cases[] = {
        {3, Symbol::Moment, "2,00 um y"},
        {8, Symbol::Moment, "2,00 um z"},
        {4, Symbol::WholeMember, "2,00 z"},
        {3.3, Symbol::Partial, "2,00 y"},
        {4.4, Symbol::Partial, "2,00 y"},
        {8.6, Symbol::Partial, "2,00 y"},
        {5.2, Symbol::Partial, "2,00 y"},
        {0, Symbol::Partial, "2,00 y"},
        {11, Symbol::Partial, "2,00 y"},
    };
    struct Member {
        bool cantilever;
        double x, len;
        double a, b, memberEnd;
        QPointF partialLabel;
    };
    const Member members[] = {
        {false, 1, 2, 2000, 5000, 9500, QPointF(2030, 1332)},
        {true, 0.25, 1, 800, 2000, 2300, QPointF(830, 1337)},
    };
    for (const Member& mb : members)
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << (mb.cantilever ? "cantilever, kind " : "span, kind ") << k.kind);
            Model n = m;
            std::array<double, 10> r = row(1, k.kind, 2, 2, mb.x);
            r[7] = mb.len;
            if (mb.cantilever) {
                n.LeftEndCondition = 2;
                n.LeftCantileverLength = 1.5;
                n.CantileverLoadCount = 1;
                n.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
                for (int col = 1; col <= 10; ++col)
                    n.CantileverLoadTable(1, col) = r[std::size_t(col - 1)];
            } else {
                setLoads(n, {r});
            }
            platform::RecordingCanvas rc{QSizeF(993, 385)};
            Zeichnen1(rc, n);
            bool circle = false;
            for (const RecordedPrimitive& p : rc.primitives())
                if (p.kind == RecordedPrimitive::Kind::Circle && p.p1 == QPointF(mb.a, 1600))
                    circle = true;
            const auto has = [&rc](double x1, double y1, double x2, double y2) {
                for (const RecordedPrimitive& p : rc.primitives())
                    if (p.kind == RecordedPrimitive::Kind::Line && std::abs(p.p1.x() - x1) < 1e-6
                        && std::abs(p.p1.y() - y1) < 1e-6 && std::abs(p.p2.x() - x2) < 1e-6
                        && std::abs(p.p2.y() - y2) < 1e-6)
                        return true;
                return false;
            };
            // The first label of the row, at its start.
            const RecordedPrimitive* l = nullptr;
            for (const RecordedPrimitive& p : rc.primitives())
                if (!l && p.kind == RecordedPrimitive::Kind::Text && p.text == QString::fromUtf8(k.label))
                    l = &p;
            EXPECT_NE(l, nullptr);
            if (!l)
                continue;
            EXPECT_EQ(circle, k.symbol == Symbol::Moment);
            // A load over the whole member has its base from the member's start to its end.
            EXPECT_EQ(has(500, 1350, mb.memberEnd, 1350), k.symbol == Symbol::WholeMember);
            EXPECT_EQ(has(mb.a, 1350, mb.b, 1350), k.symbol == Symbol::Partial);
            if (k.symbol == Symbol::Moment) {
                EXPECT_EQ(l->p1, QPointF(mb.a + 350, 1650));
            }
            if (k.symbol == Symbol::Partial) {
                EXPECT_TRUE(has(mb.a, 1352, mb.b, 1352));
                EXPECT_EQ(l->p1, mb.partialLabel);
            }
        }
}

// A partial trapezoid's ordinates stand at xk / len along it, so a row of
// length 0 keeps its outline and labels but has no ordinates and no
// arrowheads. The row (kind 0 or 3,3, drawn as a partial trapezoid that
// adds to no stack, so 1 unit per kN/m) carries G 200 at its start and 600
// at its end: the ordinates are 200, 280, 360, 440, 520 and 600 high, and
// each of them, at least 100, carries an arrowhead. On the span (1500
// units a metre) the row starts at x 1, 2000; on the 1,5 m cantilever
// (1200 units a metre) at x 0,25, 800. With a length of 1 m the second
// ordinate stands 0,2 m further on.
TEST_F(SystemGraphic, APartialTrapezoidOfNoLengthHasNoOrdinates)
{
    struct Member {
        bool cantilever;
        double x, a, unitsPerMetre;
    };
    const Member members[] = {{false, 1, 2000, 1500}, {true, 0.25, 800, 1200}};
    struct Case {
        double kind, len;
        bool ordinates;
    };
    const Case cases[] = {{0, 0, false}, {3.3, 0, false}, {0, 1, true}, {3.3, 1, true}};
    for (const Member& mb : members)
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << (mb.cantilever ? "cantilever" : "span") << ", kind " << k.kind
                                            << ", length " << k.len);
            Model n = m;
            std::array<double, 10> r = row(1, k.kind, 200, 600, mb.x);
            r[7] = k.len;
            if (mb.cantilever) {
                n.LeftEndCondition = 2;
                n.LeftCantileverLength = 1.5;
                n.CantileverLoadCount = 1;
                n.CantileverLoadTable.redim(Bounds{1, 1}, Bounds{1, 10});
                for (int col = 1; col <= 10; ++col)
                    n.CantileverLoadTable(1, col) = r[std::size_t(col - 1)];
            } else {
                setLoads(n, {r});
            }
            platform::RecordingCanvas rc{QSizeF(993, 385)};
            Zeichnen1(rc, n);
            const auto has = [&rc](double x1, double y1, double x2, double y2) {
                for (const RecordedPrimitive& p : rc.primitives())
                    if (p.kind == RecordedPrimitive::Kind::Line && std::abs(p.p1.x() - x1) < 1e-6
                        && std::abs(p.p1.y() - y1) < 1e-6 && std::abs(p.p2.x() - x2) < 1e-6
                        && std::abs(p.p2.y() - y2) < 1e-6)
                        return true;
                return false;
            };
            const double b = mb.a + mb.unitsPerMetre * k.len, x1 = mb.a + mb.unitsPerMetre * k.len / 5;
            // The outline: base, top and the edges at both ends.
            EXPECT_TRUE(has(mb.a, 1350, b, 1350));
            EXPECT_TRUE(has(mb.a, 1550, b, 1950));
            EXPECT_TRUE(has(mb.a, 1350, mb.a, 1550));
            EXPECT_TRUE(has(b, 1350, b, 1950));
            // The second ordinate, 280 high, and the arrowhead of the first.
            EXPECT_EQ(has(x1, 1350, x1, 1630), k.ordinates);
            EXPECT_EQ(has(mb.a, 1350, mb.a - 50, 1450), k.ordinates);
            EXPECT_EQ(has(mb.a, 1350, mb.a + 50, 1450), k.ordinates);
            // Both labels of the row are written.
            int labels = 0;
            for (const RecordedPrimitive& p : rc.primitives())
                if (p.kind == RecordedPrimitive::Kind::Text
                    && (p.text == QStringLiteral("200,00 y") || p.text == QStringLiteral("600,00 y")))
                    ++labels;
            EXPECT_EQ(labels, 2);
        }
}

} // namespace
