// The graphics of the main window on the recording surface, checked against
// hand values. The surface is Picture2's design size, 14895 x 5775 twips
// (993 x 385 pixels), so W / H = 2.57922 and the beam ends at
// 4000 W / H = 10316.88.
#include "programs/rcbeam/graphics/beam_graphics.h"
#include "programs/rcbeam/design/design_sequence.h"
#include "programs/rcbeam/tests/design_fixture.h"

#include "platform/core/context.h"
#include "platform/core/number_format.h"
#include "platform/testing/scripted_messages.h"
#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <functional>

namespace rcbeam::test {
namespace {

using platform::QBColor;
using platform::RecordedPrimitive;
using Kind = RecordedPrimitive::Kind;

constexpr double Ratio = 14895.0 / 5775.0;
constexpr double BeamEnd = 4000 * Ratio; // 10316.883

platform::RecordingCanvas frameCanvas() { return platform::RecordingCanvas(QSizeF(993, 385)); }

struct Drawn {
    platform::RecordingCanvas canvas = frameCanvas();
    QList<RecordedPrimitive> of(Kind kind, platform::ColorValue color) const
    {
        QList<RecordedPrimitive> out;
        for (const RecordedPrimitive& p : canvas.primitives())
            if (p.kind == kind && p.color == color)
                out << p;
        return out;
    }
    const RecordedPrimitive* textAt(const QString& t, double x, double y) const
    {
        for (const RecordedPrimitive& p : canvas.primitives())
            if (p.kind == Kind::Text && p.text == t && std::abs(p.p1.x() - x) < 0.01 && std::abs(p.p1.y() - y) < 0.01)
                return &p;
        return nullptr;
    }
    bool hasText(const QString& t) const { return canvas.texts().contains(t); }
};

Drawn draw(void (*graphic)(platform::Canvas&, const GraphicInput&), Model& m, const AnalysisState& s = {},
           const DesignResults& d = {}, double drawingScale = 1)
{
    Drawn out;
    graphic(out.canvas, GraphicInput{m, s, d, drawingScale});
    return out;
}

class BeamGraphics : public ::testing::Test {
protected:
    void SetUp() override { platform::Context::instance().setDecimalSeparator(QLatin1Char(',')); }
};

// --- scales ------------------------------------------------------------------

TEST_F(BeamGraphics, TenMetreBeamFillsTheFrame)
{
    EXPECT_NEAR(LengthScale(Ratio, 10), (BeamEnd - 500) / 10, 1e-9);
    EXPECT_NEAR(LengthScale(Ratio, 10), 981.69, 0.005);
    EXPECT_EQ(LengthScale(Ratio, 0), 0);

    Model m = beam({10}, 0);
    Drawn d = draw(Zeichnen1, m);
    bool beamLine = false, dashed = false;
    for (const RecordedPrimitive& p : d.of(Kind::Line, QBColor(1))) {
        const bool along = std::abs(p.p1.x() - 500) < 1e-9 && std::abs(p.p2.x() - 10316.88) < 0.01;
        beamLine |= along && p.p1.y() == 1300 && p.p2.y() == 1300 && p.drawWidth == 2;
        dashed |= along && p.p1.y() == 1250 && p.drawStyle == platform::vbDash && p.drawWidth == 1;
    }
    EXPECT_TRUE(beamLine);
    EXPECT_TRUE(dashed);
    // One span: pin and roller, no overall dimension, nothing loaded so no legend.
    EXPECT_NE(d.textAt(QStringLiteral("10,00"), 500 + (BeamEnd - 500) / 2 - 300, 1000), nullptr);
    EXPECT_EQ(d.canvas.texts().count(QStringLiteral("10,00")), 1);
    EXPECT_FALSE(d.hasText(QStringLiteral("ständige Einwirkungen")));
}

struct StackCase {
    const char* name;
    std::function<void(Model&)> build;
    int member;
    std::array<double, 6> columns;
};

void addRow(Model& m, std::array<double, 10> row)
{
    const int r = m.LoadCount + 1;
    m.LoadTable.redimPreserve(Bounds{1, r}, Bounds{1, 10});
    for (int c = 1; c <= 10; ++c)
        m.LoadTable(r, c) = row[std::size_t(c - 1)];
    m.LoadCount = std::int16_t(r);
}

class LoadStacks : public ::testing::TestWithParam<StackCase> {};

TEST_P(LoadStacks, TableRowOfMember)
{
    const StackCase& c = GetParam();
    Model m = beam({5, 5}, 0);
    c.build(m);
    const LoadDrawingScales s = FindLoadDrawingScales(m);
    for (int col = 1; col <= 6; ++col)
        EXPECT_NEAR(s.LoadStackTable(c.member, col), c.columns[std::size_t(col - 1)], 1e-9) << "column " << col;
}

// Rows: span, kind, G left, Q left, G right, Q right, x, length, type, factor.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadStacks,
    ::testing::Values(
        StackCase{"nothing", [](Model&) {}, 1, {0, 0, 0, 0, 0, 0}},
        StackCase{"beam-wide g 5 and q 3 with a left cantilever",
                  [](Model& m) {
                      m.BeamLoadG = 5;
                      m.BeamLoadQ = 3;
                      m.LeftCantileverLength = 1;
                  },
                  3, {2, 8, 0, 0, 0, 0}},
        StackCase{"beam-wide loads leave a missing right cantilever empty",
                  [](Model& m) {
                      m.BeamLoadG = 5;
                      m.BeamLoadQ = 3;
                      m.LeftCantileverLength = 1;
                  },
                  4, {0, 0, 0, 0, 0, 0}},
        // A (10 + 5) and B (4) at x 2 give 19 in three layers; C alone 20.
        StackCase{"heaviest point group",
                  [](Model& m) {
                      addRow(m, {1, 1, 10, 5, 0, 0, 2, 0, 1, 1});
                      addRow(m, {1, 1, 4, 0, 0, 0, 2, 0, 1, 1});
                      addRow(m, {1, 1, 20, 0, 0, 0, 3, 0, 1, 1});
                  },
                  1, {0, 0, 1, 20, 0, 0}},
        StackCase{"trapezoids of mixed, equal and zero signs",
                  [](Model& m) {
                      addRow(m, {1, 4, -2, 0, 4, 0, 0, 0, 1, 1});
                      addRow(m, {1, 4, 2, 0, 4, 0, 0, 0, 1, 1});
                      addRow(m, {1, 4, 0, 0, 4, 0, 0, 0, 1, 1});
                  },
                  1, {3, 6 + 4 + 4, 0, 0, 0, 0}},
        // P1 [1, 3] G 3, P2 [2, 4] G 5, P3 [3.5, 4.5] G 1: the group of P2
        // holds all three, 3 + 5 + 1 = 9.
        StackCase{"overlapping partial trapezoids",
                  [](Model& m) {
                      addRow(m, {1, 5, 3, 0, 3, 0, 1, 2, 1, 1});
                      addRow(m, {1, 5, 5, 0, 5, 0, 2, 2, 1, 1});
                      addRow(m, {1, 5, 1, 0, 1, 0, 3.5, 1, 1, 1});
                  },
                  1, {3, 9, 0, 0, 3, 9}},
        StackCase{"factor 2 doubles, factor 0 keeps the layer",
                  [](Model& m) {
                      addRow(m, {2, 2, 10, 0, 0, 0, 0, 0, 1, 2});
                      addRow(m, {2, 2, 7, 0, 0, 0, 0, 0, 1, 0});
                  },
                  2, {2, 20, 0, 0, 0, 0}},
        // |value| x factor as entered: -2 x (10 + 5) = -30; the point group's
        // -10 is not above the column's 0 and leaves it.
        StackCase{"negative factor reduces the stack",
                  [](Model& m) {
                      addRow(m, {1, 2, 10, 5, 0, 0, 0, 0, 1, -2});
                      addRow(m, {1, 1, 10, 0, 0, 0, 2, 0, 1, -1});
                  },
                  1, {2, -30, 0, 0, 0, 0}},
        StackCase{"point moments never count",
                  [](Model& m) { addRow(m, {1, 3, 50, 20, 0, 0, 1, 0, 1, 1}); }, 1, {0, 0, 0, 0, 0, 0}}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST_F(BeamGraphics, CantileverRowsStayOnTheirSide)
{
    Model m = beam({5}, 0);
    m.LeftCantileverLength = 1;
    m.RightCantileverLength = 2;
    m.CantileverLoadCount = 2;
    m.CantileverLoadTable.redim(Bounds{1, 2}, Bounds{1, 10});
    const double left[10] = {1, 1, 10, 0, 0, 0, 0.5, 0, 1, 1}, right[10] = {2, 1, 4, 0, 0, 0, 0.5, 0, 1, 1};
    for (int c = 1; c <= 10; ++c) {
        m.CantileverLoadTable(1, c) = left[c - 1];
        m.CantileverLoadTable(2, c) = right[c - 1];
    }
    const LoadDrawingScales s = FindLoadDrawingScales(m);
    EXPECT_EQ(s.LoadStackTable(2, 4), 10);
    EXPECT_EQ(s.LoadStackTable(3, 4), 4);
    EXPECT_EQ(s.MaxPointLoadStack, 10);
    // One layer: room 2100 - 1350 - 50 - 50 = 650 over 10 kN.
    EXPECT_NEAR(s.PointLoadScale(), 65, 1e-9);
}

// --- system and loads --------------------------------------------------------

struct UniformCase {
    const char* name;
    double g, q, factor;
    double scale;                    // hand: room / stack
    std::vector<std::pair<double, double>> gBox, qBox; // y ranges
};

class UniformLoads : public BeamGraphics, public ::testing::WithParamInterface<UniformCase> {};

TEST_P(UniformLoads, BoxesStackByTheLineLoadScale)
{
    const UniformCase& c = GetParam();
    Model m = beam({5}, 0);
    addRow(m, {1, 2, c.g, c.q, 0, 0, 0, 0, 1, c.factor});
    EXPECT_NEAR(FindLoadDrawingScales(m).LineLoadScale(), c.scale, 1e-9);
    Drawn d = draw(Zeichnen1, m);
    auto boxes = [&](platform::ColorValue col) {
        std::vector<std::pair<double, double>> out;
        for (const RecordedPrimitive& p : d.of(Kind::Box, col))
            out.emplace_back(p.p1.y(), p.p2.y());
        return out;
    };
    EXPECT_EQ(boxes(QBColor(0)), c.gBox);
    EXPECT_EQ(boxes(QBColor(3)), c.qBox);
}

// G 10: one layer, room 2100 - 1350 - 50 - 50 = 650, s = 65, box 1350..2000.
// G 10 and Q 5: room 3300 - 1350 - 100 - 50 = 1800, s = 1800 / 15 = 120;
// G 1350..2550, Q from 2550 + 50 up 600 to 3200.
INSTANTIATE_TEST_SUITE_P(Cases, UniformLoads,
                         ::testing::Values(UniformCase{"G", 10, 0, 1, 65, {{1350, 2000}}, {}},
                                           UniformCase{"GQ", 10, 5, 1, 120, {{1350, 2550}}, {{2600, 3200}}},
                                           UniformCase{"GQfactor2", 5, 2.5, 2, 120, {{1350, 2550}}, {{2600, 3200}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BeamGraphics, UniformLoadLabelsAndHeads)
{
    Model m = beam({5}, 0);
    addRow(m, {1, 2, 10, 0, 0, 0, 0, 0, 1, 1});
    Drawn d = draw(Zeichnen1, m);
    const RecordedPrimitive* left = d.textAt(QStringLiteral("10,00"), 530, 1980);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->font.name, QStringLiteral("Technic"));
    EXPECT_FALSE(left->fontTransparent);
    // The right label ends 30 before the span's end.
    int rightLabels = 0;
    for (const RecordedPrimitive& p : d.canvas.primitives())
        if (p.kind == Kind::Text && p.text == QStringLiteral("10,00") && p.p1.y() == 1980 && p.p1.x() > 5000)
            ++rightLabels;
    EXPECT_EQ(rightLabels, 1);
    // Height 650 > 100: heads from the lower end at every one of the 11 lines.
    int heads = 0;
    for (const RecordedPrimitive& p : d.of(Kind::Line, QBColor(0)))
        heads += p.p1.y() == 1350 && p.p2.y() == 1450 && std::abs(std::abs(p.p2.x() - p.p1.x()) - 40) < 1e-9;
    EXPECT_EQ(heads, 22);
}

// A small load on a large one: the layers stand 50 apart (about 4 pixels),
// less than a label's height, so their labels met at both ends of the span.
struct LabelCase {
    const char* name;
    std::function<void(Model&)> build;
    int labels; // value labels written
};

class LoadLabels : public BeamGraphics, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LoadLabels, StandApart)
{
    const LabelCase& c = GetParam();
    Model m = beam({5}, 0);
    c.build(m);
    Drawn d = draw(Zeichnen1, m);
    QList<QRectF> boxes;
    for (const RecordedPrimitive& p : d.canvas.primitives())
        if (p.kind == Kind::Text && p.font.name == QStringLiteral("Technic")
            && (p.text == QStringLiteral("5,00") || p.text == QStringLiteral("9999,00"))) {
            d.canvas.setFont(p.font);
            boxes << QRectF(d.canvas.toDevice(p.p1.x(), p.p1.y()),
                            QSizeF(d.canvas.TextWidth(p.text) * std::abs(d.canvas.pixelsPerUnitX()),
                                   d.canvas.TextHeight(p.text) * std::abs(d.canvas.pixelsPerUnitY())));
        }
    ASSERT_EQ(boxes.size(), c.labels);
    for (int i = 0; i < boxes.size(); ++i)
        for (int j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " " << j;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadLabels,
    ::testing::Values(LabelCase{"beam_wide_g_under_a_span_load",
                                [](Model& m) {
                                    m.BeamLoadG = 9999;
                                    addRow(m, {1, 2, 5, 0, 0, 0, 0, 0, 1, 1});
                                },
                                4},
                      LabelCase{"span_loads_g_and_q", [](Model& m) { addRow(m, {1, 2, 9999, 5, 0, 0, 0, 0, 1, 1}); },
                                4},
                      LabelCase{"point_loads_at_one_place",
                                [](Model& m) {
                                    addRow(m, {1, 1, 9999, 0, 0, 0, 2, 0, 1, 1});
                                    addRow(m, {1, 1, 5, 0, 0, 0, 2, 0, 1, 1});
                                },
                                2}),
    [](const auto& info) { return std::string(info.param.name); });

// One line of a load symbol, worked out by hand.
struct SymbolCase {
    const char* name;
    std::function<void(Model&)> build;
    QPointF from, to;
    int colour;
};

class LoadSymbols : public BeamGraphics, public ::testing::WithParamInterface<SymbolCase> {};

TEST_P(LoadSymbols, LineAtHandPlace)
{
    const SymbolCase& c = GetParam();
    Model m = beam({5}, 0);
    c.build(m);
    Drawn d = draw(Zeichnen1, m);
    bool found = false;
    for (const RecordedPrimitive& p : d.of(Kind::Line, QBColor(c.colour)))
        found |= std::abs(p.p1.x() - c.from.x()) < 0.01 && std::abs(p.p1.y() - c.from.y()) < 0.01 &&
                 std::abs(p.p2.x() - c.to.x()) < 0.01 && std::abs(p.p2.y() - c.to.y()) < 0.01;
    EXPECT_TRUE(found);
}

void cantileverRow(Model& m, std::array<double, 10> row)
{
    const int r = m.CantileverLoadCount + 1;
    m.CantileverLoadTable.redimPreserve(Bounds{1, r}, Bounds{1, 10});
    for (int k = 1; k <= 10; ++k)
        m.CantileverLoadTable(r, k) = row[std::size_t(k - 1)];
    m.CantileverLoadCount = std::int16_t(r);
}

// 5 m span: u = 9816.88 / 5 = 1963.377 per metre. With 1 m cantilevers on
// both sides the beam is 7 m: u = 1402.412.
constexpr double U5 = (BeamEnd - 500) / 5, U7 = (BeamEnd - 500) / 7;

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadSymbols,
    ::testing::Values(
        // Ends -2 and 4: one layer of 4, s = 650 / 4 = 162.5; drawn signed, on a
        // base raised by 2 s + 50 = 375 to 1725: top from 1400 to 2375.
        SymbolCase{"partial_trapezoid_of_opposite_signs",
                   [](Model& m) { addRow(m, {1, 5, -2, 0, 4, 0, 1, 2, 1, 1}); }, {500 + U5, 1400},
                   {500 + 3 * U5, 2375}, 0},
        // Ends 2 and 4 at x 1: one layer of 4, s = 162.5, base 1350. Over
        // 2 m the second of its six lines stands at x 1,4 m, (2 + 2 / 5) s =
        // 390 high. Of no length, its slope is not formed: all six lines
        // stand at x 1 m with the start's height 2 s = 325, so with heads.
        SymbolCase{"partial_trapezoid_second_line", [](Model& m) { addRow(m, {1, 5, 2, 0, 4, 0, 1, 2, 1, 1}); },
                   {500 + 1.4 * U5, 1350}, {500 + 1.4 * U5, 1740}, 0},
        SymbolCase{"partial_trapezoid_head_of_its_first_line",
                   [](Model& m) { addRow(m, {1, 5, 2, 0, 4, 0, 1, 2, 1, 1}); }, {500 + U5, 1350},
                   {500 + U5 - 50, 1450}, 0},
        SymbolCase{"partial_trapezoid_of_no_length_heads_its_lines",
                   [](Model& m) { addRow(m, {1, 5, 2, 0, 4, 0, 1, 0, 1, 1}); }, {500 + U5, 1350},
                   {500 + U5 + 50, 1450}, 0},
        // Ends -2 and -4: s = 162.5, base raised by 4 s + 50 = 700 to 2050.
        SymbolCase{"trapezoid_below_a_raised_base", [](Model& m) { addRow(m, {1, 4, -2, 0, -4, 0, 0, 0, 1, 1}); },
                   {500, 1725}, {500 + 5 * U5, 1400}, 0},
        // G 10 and 5 at x 2: two layers of 15, r = 1800 / 15 = 120; the second
        // row starts 1200 + 50 above the first.
        SymbolCase{"second_point_load_stacks_on_the_first",
                   [](Model& m) {
                       addRow(m, {1, 1, 10, 0, 0, 0, 2, 0, 1, 1});
                       addRow(m, {1, 1, 5, 0, 0, 0, 2, 0, 1, 1});
                   },
                   {500 + 2 * U5, 2600}, {500 + 2 * U5, 3200}, 0},
        SymbolCase{"variable_point_load_50_above_its_permanent_part",
                   [](Model& m) { addRow(m, {1, 1, 10, 5, 0, 0, 2, 0, 1, 1}); }, {500 + 2 * U5, 2600},
                   {500 + 2 * U5, 3200}, 3},
        // A point load at x 0 stands at the free end of the left cantilever
        // and at the support of the right one; one layer of 10: r = 65.
        SymbolCase{"left_cantilever_point_load_at_the_free_end",
                   [](Model& m) {
                       m.LeftCantileverLength = m.RightCantileverLength = 1;
                       cantileverRow(m, {1, 1, 10, 0, 0, 0, 0, 0, 1, 1});
                   },
                   {500, 1350}, {500, 2000}, 0},
        SymbolCase{"right_cantilever_point_load_at_the_support",
                   [](Model& m) {
                       m.LeftCantileverLength = m.RightCantileverLength = 1;
                       cantileverRow(m, {2, 1, 10, 0, 0, 0, 0, 0, 1, 1});
                   },
                   {500 + 6 * U7, 1350}, {500 + 6 * U7, 2000}, 0},
        // Cantilever uniform load: six hatch lines, the fourth at 3/5 of it.
        SymbolCase{"cantilever_uniform_load_hatch",
                   [](Model& m) {
                       m.LeftCantileverLength = m.RightCantileverLength = 1;
                       cantileverRow(m, {2, 2, 10, 0, 0, 0, 0, 0, 1, 1});
                   },
                   {500 + 6.6 * U7, 1350}, {500 + 6.6 * U7, 2000}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Heights take the factor as entered (s f |G|), heads the sign of G: factor
// -1 on G 10 is not the load G -10. The stack of -10 leaves no positive
// stack, so s = 1: the box hangs from 1350 to 1340, too low for heads, its
// label -10,00 at 1340 - 20. A trapezoid with factor 0 is flat but keeps its
// labels 0,00.
TEST_F(BeamGraphics, ARowsFactorScalesItsHeightsAsEntered)
{
    auto primitivesFor = [](double g, double factor) {
        Model m = beam({5}, 0);
        addRow(m, {1, 2, g, 0, 0, 0, 0, 0, 1, factor});
        addRow(m, {1, 1, g, 0, 0, 0, 2, 0, 1, factor});
        Drawn d = draw(Zeichnen1, m);
        QList<std::tuple<int, QPointF, QPointF, QString>> out;
        for (const RecordedPrimitive& p : d.canvas.primitives())
            out.append({int(p.kind), p.p1, p.p2, p.text});
        return out;
    };
    EXPECT_NE(primitivesFor(10, -1), primitivesFor(-10, 1));
    Model m = beam({5}, 0);
    addRow(m, {1, 2, 10, 0, 0, 0, 0, 0, 1, -1});
    Drawn d = draw(Zeichnen1, m);
    ASSERT_EQ(d.of(Kind::Box, QBColor(0)).size(), 1);
    EXPECT_EQ(d.of(Kind::Box, QBColor(0))[0].p1.y(), 1350);
    EXPECT_EQ(d.of(Kind::Box, QBColor(0))[0].p2.y(), 1340);
    EXPECT_NE(d.textAt(QStringLiteral("-10,00"), 530, 1320), nullptr);

    Model z = beam({5}, 0);
    addRow(z, {1, 4, 3, 0, 3, 0, 0, 0, 1, 0});
    Drawn dz = draw(Zeichnen1, z);
    EXPECT_EQ(dz.canvas.texts().count(QStringLiteral("0,00")), 2);
}

// Span loads are drawn in table order, each stacked among its own span's
// rows. Two 5 m spans, u = 9816.88 / 10 = 981.688; rows: span 2 G 10, span 1
// G 10, span 2 G 5. Span 2 holds two layers of 15 kN/m: room 3300 - 1350 -
// 100 - 50 = 1800, s = 120. Row 1: 1350..2550; row 2 on span 1: 1350..2550;
// row 3 on row 1: 2550 + 50 up 600 to 3200.
TEST_F(BeamGraphics, SpanLoadsAreDrawnInTableOrder)
{
    Model m = beam({5, 5}, 0);
    addRow(m, {2, 2, 10, 0, 0, 0, 0, 0, 1, 1});
    addRow(m, {1, 2, 10, 0, 0, 0, 0, 0, 1, 1});
    addRow(m, {2, 2, 5, 0, 0, 0, 0, 0, 1, 1});
    Drawn d = draw(Zeichnen1, m);
    const double u = (BeamEnd - 500) / 10;
    const QList<RecordedPrimitive> boxes = d.of(Kind::Box, QBColor(0));
    ASSERT_EQ(boxes.size(), 3);
    const double expected[3][3] = {{500 + 5 * u, 1350, 2550}, {500, 1350, 2550}, {500 + 5 * u, 2600, 3200}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(boxes[i].p1.x(), expected[i][0], 0.01) << i;
        EXPECT_NEAR(boxes[i].p1.y(), expected[i][1], 1e-9) << i;
        EXPECT_NEAR(boxes[i].p2.y(), expected[i][2], 1e-9) << i;
    }
}

TEST_F(BeamGraphics, LegendOnlyWhenSomethingIsLoaded)
{
    Model m = beam({5}, 0);
    m.StripLoadG = 3;
    EXPECT_FALSE(draw(Zeichnen1, m).hasText(QStringLiteral("ständige Einwirkungen")));
    m.SelfWeightOn = -1;
    Drawn d = draw(Zeichnen1, m);
    EXPECT_NE(d.textAt(QStringLiteral("--> Eigengewicht mit 25,0 kN/m³ berücksichtigt"), 5500, 4400), nullptr);
    EXPECT_NE(d.textAt(QStringLiteral("--> Streichlasten grafisch nicht dargestellt!"), 8400, 4400), nullptr);
    EXPECT_NE(d.textAt(QStringLiteral("veränderliche Einwirkungen"), 550, 4400), nullptr);
}

// --- true dimensions and effective widths -----------------------------------

// Two 5 m spans 50 and 30 cm deep: s = min(9816.88 / 10, 1500 / 0.5) = 981.69.
// The top line lies at 1900 + 0.5 s = 2390.84; span 2 hangs down to
// 1900 + 0.2 s = 2096.34; the middle support reaches the 50 cm span's underside 1900.
TEST_F(BeamGraphics, TrueDimensionsHangFromOneTopLine)
{
    Model m = beam({5, 5}, 0, 0, 30, 50);
    m.SpanSections(2, 2) = m.SpanSections(2, 4) = 30;
    m.SupportWidths.redim(Bounds{1, 25});
    for (int k = 1; k <= 3; ++k)
        m.SupportWidths(k) = 30;
    const double s = (BeamEnd - 500) / 10;
    Drawn d = draw(Zeichnen8, m);
    const auto webs = d.of(Kind::FilledBox, QBColor(7));
    ASSERT_EQ(webs.size(), 2);
    EXPECT_NEAR(webs[0].p1.y(), 1900, 1e-6);
    EXPECT_NEAR(webs[1].p1.y(), 1900 + 0.2 * s, 1e-6);
    EXPECT_NEAR(webs[0].p2.y(), 1900 + 0.5 * s, 1e-6);
    EXPECT_NEAR(webs[1].p2.y(), 1900 + 0.5 * s, 1e-6);
    const auto supports = d.of(Kind::Box, QBColor(4));
    ASSERT_EQ(supports.size(), 3);
    const double undersides[3] = {1900, 1900, 1900 + 0.2 * s};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(supports[k].p1.y(), 1550);
        EXPECT_NEAR(supports[k].p2.y(), undersides[k], 1e-6);
        EXPECT_EQ(supports[k].fillStyle, platform::vbHorizontalLine);
        EXPECT_EQ(supports[k].fillColor, platform::RGB(4, 0, 0));
        EXPECT_NEAR(supports[k].p2.x() - supports[k].p1.x(), 0.3 * s, 1e-6);
    }
    // Two spans: the overall dimension 10,00 as well.
    EXPECT_NE(d.textAt(QStringLiteral("10,00"), 500 + 5 * s - 200, 1150), nullptr);
}

struct TrueDimensionCase {
    const char* name;
    std::function<void(Model&)> build;
    int greyBoxes, flangeBoxes, supportBoxes;
    std::vector<double> dottedHeads; // heights of the columns' dotted end lines
    bool overall;
};

class TrueDimensions : public BeamGraphics, public ::testing::WithParamInterface<TrueDimensionCase> {};

TEST_P(TrueDimensions, MembersSupportsAndColumns)
{
    const TrueDimensionCase& c = GetParam();
    Model m = beam({5}, 0, 0, 30, 50);
    m.SupportWidths.redim(Bounds{1, 25});
    m.SupportWidths(1) = m.SupportWidths(2) = 30;
    c.build(m);
    Drawn d = draw(Zeichnen8, m);
    EXPECT_EQ(d.of(Kind::FilledBox, QBColor(7)).size(), c.greyBoxes);
    EXPECT_EQ(d.of(Kind::FilledBox, QBColor(8)).size(), c.flangeBoxes);
    EXPECT_EQ(d.of(Kind::Box, QBColor(4)).size(), c.supportBoxes);
    std::vector<double> dotted;
    for (const RecordedPrimitive& p : d.of(Kind::Line, QBColor(0)))
        if (p.drawStyle == platform::vbDot)
            dotted.push_back(p.p1.y());
    EXPECT_EQ(dotted, c.dottedHeads);
    EXPECT_EQ(d.canvas.findText(QStringLiteral("6,00")) != nullptr, c.overall);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrueDimensions,
    ::testing::Values(
        TrueDimensionCase{"one_span", [](Model&) {}, 1, 0, 2, {}, false},
        TrueDimensionCase{"flange_by_its_depth_alone", [](Model& m) { m.SpanSections(1, 4) = 15; }, 1, 1, 2, {}, false},
        TrueDimensionCase{"upper_column_only",
                          [](Model& m) {
                              m.LeftEndCondition = 3;
                              m.LeftColumnArrangement = 2;
                          },
                          2, 0, 1, {4200}, false},
        TrueDimensionCase{"columns_below_and_above",
                          [](Model& m) {
                              m.LeftEndCondition = 3;
                              m.LeftColumnArrangement = 3;
                          },
                          3, 0, 1, {400, 4200}, false},
        // A file's arrangement between the codes is neither 1 or 3 nor 2 or 3:
        // no column is drawn.
        TrueDimensionCase{"arrangement_between_the_codes",
                          [](Model& m) {
                              m.LeftEndCondition = 3;
                              m.LeftColumnArrangement = 1.5;
                          },
                          1, 0, 1, {}, false},
        TrueDimensionCase{"cantilever_without_flange",
                          [](Model& m) {
                              m.LeftCantileverLength = 1;
                              m.CantileverSections(1) = m.CantileverSections(5) = 30;
                              m.CantileverSections(2) = m.CantileverSections(6) = 50;
                          },
                          2, 0, 2, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// One span with a cantilever shorter than 0 (only from a file): the
// cantilever exists, so the overall dimension 5 - 1 = 4,00 stands.
TEST_F(BeamGraphics, TrueDimensionsOverallWithACantileverBelow0)
{
    Model m = beam({5}, 0, 0, 30, 50);
    m.SupportWidths.redim(Bounds{1, 25});
    m.SupportWidths(1) = m.SupportWidths(2) = 30;
    m.LeftCantileverLength = -1;
    EXPECT_NE(draw(Zeichnen8, m).canvas.findText(QStringLiteral("4,00")), nullptr);
}

TEST_F(BeamGraphics, EffectiveWidthsOfATBeamSpan)
{
    Model m = beam({5}, 0, 0, 30, 50);
    m.SpanSections(1, 3) = 130;
    m.SpanSections(1, 4) = 15;
    m.SupportWidths.redim(Bounds{1, 25});
    m.SupportWidths(1) = m.SupportWidths(2) = 20;
    Drawn d = draw(Zeichnen10, m);
    const RecordedPrimitive* title = d.textAt(QStringLiteral("effektive Breiten beff [cm]"), 500, 350);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.size, 12);
    EXPECT_EQ(title->color, QBColor(1));
    // One span, l0 = 5 m: beff = 2 min(0.2 * 0.5 + 0.5, 1, 0.5) + 0.3 = 1.3 m,
    // the whole flange: "130,0" at the start, middle and end.
    EXPECT_EQ(d.canvas.texts().count(QStringLiteral("130,0")), 3);
    // 500 strips of flange and web, and the end strips over both supports.
    EXPECT_EQ(d.of(Kind::FilledBox, QBColor(7)).size(), 502);
    EXPECT_EQ(d.of(Kind::FilledBox, QBColor(3)).size(), 502);
    m.GraphicValuesOn = 0;
    EXPECT_EQ(draw(Zeichnen10, m).canvas.texts(), QStringList{QStringLiteral("effektive Breiten beff [cm]")});
}

// A scale that cannot be formed stays 0, and the smaller scale with it: a
// beam of depth 0 (true dimensions) or of width 0 (effective widths) is
// drawn at the origin x = 500, not at the length scale alone.
TEST_F(BeamGraphics, AScaleThatCannotBeFormedIs0)
{
    struct Case {
        void (*graphic)(platform::Canvas&, const GraphicInput&);
        int first, second; // SpanSections columns set to 0
    };
    for (const Case& c : {Case{Zeichnen8, 2, 4}, Case{Zeichnen10, 1, 3}}) {
        Model m = beam({5}, 0, 0, 30, 50);
        m.SpanSections(1, c.first) = m.SpanSections(1, c.second) = 0;
        m.SupportWidths.redim(Bounds{1, 25});
        m.SupportWidths(1) = m.SupportWidths(2) = 30;
        Drawn d = draw(c.graphic, m);
        const auto boxes = d.of(Kind::FilledBox, QBColor(7));
        ASSERT_FALSE(boxes.empty()) << c.first;
        for (const RecordedPrimitive& b : boxes) {
            EXPECT_DOUBLE_EQ(b.p1.x(), 500) << c.first;
            EXPECT_DOUBLE_EQ(b.p2.x(), 500) << c.first;
        }
    }
}

// --- result lines ------------------------------------------------------------

// A beam whose result arrays are dimensioned but all zero.
AnalysisState zeroResults(const Model& m)
{
    AnalysisState s;
    const int n = m.SpanCount;
    BeamResults& r = s.run.results;
    r.PointX.redim(Bounds{0, PointCount}, Bounds{0, 25});
    r.CantileverPointX.redim(Bounds{0, PointCount}, Bounds{1, 2});
    for (int j = 0; j <= PointCount; ++j)
        for (int i = 1; i <= n; ++i)
            r.PointX(j, i) = j * m.SpanData(i, 1) / PointCount;
    Envelopes& e = s.run.envelopes;
    for (auto* a : {&e.DesignMomentLine, &e.QuasiPermanentMomentLine, &e.DesignShearLine})
        a->redim(Bounds{0, PointCount}, Bounds{1, 2}, Bounds{1, n + 2});
    for (auto* a : {&e.SpanMaxDesignMoment, &e.SpanMaxDesignMomentX, &e.SpanMaxQuasiPermanentMoment,
                    &e.SpanMaxQuasiPermanentMomentX})
        a->redim(Bounds{1, n});
    e.SupportShearExtremes.redim(Bounds{1, n + 1}, Bounds{1, 2}, Bounds{1, 2});
    return s;
}

TEST_F(BeamGraphics, MomentTitleAxisAndFlatLines)
{
    Model m = beam({5, 5}, 0);
    const AnalysisState s = zeroResults(m);
    Drawn d = draw(Zeichnen4, m, s);
    const RecordedPrimitive* first = d.textAt(QStringLiteral("Md [kNm]"), 500, 500);
    const RecordedPrimitive* greek = d.textAt(QStringLiteral("g"), 1600, 500);
    const RecordedPrimitive* last = d.textAt(QStringLiteral("- fach"), 1800, 500);
    ASSERT_TRUE(first && greek && last);
    EXPECT_EQ(greek->font.name, QStringLiteral("Symbol"));
    for (const RecordedPrimitive* t : {first, greek, last}) {
        EXPECT_EQ(t->font.size, 12);
        EXPECT_EQ(t->color, QBColor(9));
    }
    const auto axis = d.of(Kind::Line, QBColor(1));
    ASSERT_FALSE(axis.isEmpty());
    EXPECT_EQ(axis[0].p1.y(), 2300);
    EXPECT_EQ(axis[0].drawWidth, 2);
    // Maximum 0 taken as 0.0001: every point of both lines on the axis.
    for (int col : {4, 6})
        for (const RecordedPrimitive& p : d.of(Kind::Line, QBColor(col))) {
            EXPECT_EQ(p.p1.y(), 2300);
            EXPECT_EQ(p.p2.y(), 2300);
        }
    EXPECT_EQ(d.canvas.texts().count(QStringLiteral("0,00")), 2 * 3 + 2);
}

// Labels that would fall on each other (the maximum and minimum line of a
// flat diagram both 0 at every support) are set one below the other.
TEST_F(BeamGraphics, ValueLabelsDoNotOverlap)
{
    Model m = beam({5, 5}, 0);
    const AnalysisState s = zeroResults(m);
    Drawn d = draw(Zeichnen4, m, s);
    QList<QRectF> boxes;
    for (const RecordedPrimitive& p : d.canvas.primitives())
        if (p.kind == Kind::Text && p.text == QStringLiteral("0,00")) {
            d.canvas.setFont(p.font);
            boxes << QRectF(d.canvas.toDevice(p.p1.x(), p.p1.y()),
                            QSizeF(d.canvas.TextWidth(p.text) * std::abs(d.canvas.pixelsPerUnitX()),
                                   d.canvas.TextHeight(p.text) * std::abs(d.canvas.pixelsPerUnitY())));
        }
    ASSERT_EQ(boxes.size(), 2 * 3 + 2);
    for (int i = 0; i < boxes.size(); ++i)
        for (int j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " " << j;
}

struct TitleCase {
    const char* name;
    void (*graphic)(platform::Canvas&, const GraphicInput&);
    const char* first;
    const char* greek; // empty: a title of one run
    QPointF greekAt;
    const char* last;
    double lastX;
    double axisY;
};

class DiagramTitles : public BeamGraphics, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(DiagramTitles, RunsAndAxis)
{
    const TitleCase& c = GetParam();
    Model m = beam({5}, 0);
    m.MinimumReinforcement = true; // the asv diagram rather than its message
    const AnalysisState s = zeroResults(m);
    DesignResults r;
    r.RequiredSteelLine.redim(Bounds{1, 3}, Bounds{0, PointCount}, Bounds{1, 4});
    r.SpanSteelMaxima.redim(Bounds{1, 1}, Bounds{1, 2}, Bounds{1, 2});
    r.ShearSteelLine.redim(Bounds{1, 3}, Bounds{0, PointCount});
    r.SpanMaxShearSteel.redim(Bounds{1, 1});
    r.SpanMaxShearSteelX.redim(Bounds{1, 1});
    AnalysisState withDeflection = s;
    withDeflection.deflection.DeflectionLine.redim(Bounds{0, PointCount}, Bounds{1, 3}, Bounds{1, 2});
    withDeflection.deflection.SpanMaxDeflection.redim(Bounds{1, 1});
    withDeflection.deflection.SpanMaxDeflectionX.redim(Bounds{1, 1});
    Drawn d = draw(c.graphic, m, withDeflection, r);
    const RecordedPrimitive* first = d.textAt(QString::fromUtf8(c.first), 500, 500);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->font.size, 12);
    EXPECT_EQ(first->color, QBColor(9));
    EXPECT_FALSE(first->font.bold);
    if (*c.greek) {
        const RecordedPrimitive* greek = d.textAt(QString::fromUtf8(c.greek), c.greekAt.x(), c.greekAt.y());
        ASSERT_NE(greek, nullptr);
        EXPECT_EQ(greek->font.name, QStringLiteral("Symbol"));
        EXPECT_NE(d.textAt(QString::fromUtf8(c.last), c.lastX, 500), nullptr);
    }
    const auto axis = d.of(Kind::Line, QBColor(1));
    ASSERT_FALSE(axis.isEmpty());
    EXPECT_EQ(axis[0].p1, QPointF(500, c.axisY));
    EXPECT_NEAR(axis[0].p2.x(), BeamEnd, 0.01);
    EXPECT_EQ(axis[0].drawWidth, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiagramTitles,
    ::testing::Values(TitleCase{"Md", Zeichnen4, "Md [kNm]", "g", {1600, 500}, "- fach", 1800, 2300},
                      TitleCase{"Mqs", Zeichnen9, "Mqs [kNm]", "y", {1600, 510}, "- fach (quasi-ständig)", 1800, 2300},
                      TitleCase{"Vd", Zeichnen5, "Vd [kN]", "g", {1400, 500}, "- fach", 1600, 2300},
                      TitleCase{"f", Zeichnen7, "f [cm]", "g", {1600, 500}, " = 1,00 (Zustand I)", 1800, 2300},
                      TitleCase{"As", Zeichnen2, "As - Linie [cm²]", "", {}, "", 0, 2300},
                      TitleCase{"asv", Zeichnen3, "asq - Linie [cm²/m]", "", {}, "", 0, 1800}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShearMessageCase {
    const char* name;
    int sectionType;
    bool minimum, required, checkJoint, jointRequired, jointPresent;
    const char* message; // empty: the diagram
};

class ShearMessages : public BeamGraphics, public ::testing::WithParamInterface<ShearMessageCase> {};

TEST_P(ShearMessages, MessageOrDiagram)
{
    const ShearMessageCase& c = GetParam();
    Model m = beam({5}, 0);
    m.SectionType = std::int16_t(c.sectionType);
    m.MinimumReinforcement = c.minimum;
    m.CheckJoint = c.checkJoint ? -1 : 0;
    AnalysisState s = zeroResults(m);
    DesignResults r;
    r.ShearSteelLine.redim(Bounds{1, 3}, Bounds{0, PointCount});
    r.JointSteelLine.redim(Bounds{1, 3}, Bounds{0, PointCount});
    r.SpanMaxShearSteel.redim(Bounds{1, 1});
    r.SpanMaxShearSteelX.redim(Bounds{1, 1});
    r.ShearSteelRequired = c.required;
    r.JointSteelRequired = c.jointRequired;
    r.JointCheckApplies = c.jointPresent;
    Drawn d = draw(Zeichnen3, m, s, r);
    const QString message = QString::fromUtf8(c.message);
    if (message.isEmpty()) {
        EXPECT_EQ(d.canvas.findText(QStringLiteral("erforderlich")), nullptr);
        EXPECT_NE(d.canvas.findText(QStringLiteral("asq - Linie")), nullptr);
        return;
    }
    ASSERT_EQ(d.canvas.texts(), QStringList{message});
    const RecordedPrimitive& t = *d.canvas.findText(message);
    EXPECT_EQ(t.p1.y(), 2500);
    EXPECT_TRUE(t.font.bold);
    EXPECT_EQ(t.font.size, 12);
    EXPECT_EQ(t.color, QBColor(1));
    // Centred: its middle at half the width, 4455 W / H / 2.
    EXPECT_NEAR(t.p1.x() + d.canvas.TextWidth(message) / 2, 4455 * Ratio / 2, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShearMessages,
    ::testing::Values(
        ShearMessageCase{"beam_nothing", 1, false, false, false, false, false, "Keine Querkraftbewehrung erforderlich !"},
        ShearMessageCase{"beam_joint_checked", 1, false, false, true, false, false,
                         "Keine Querkraftbewehrung / Fugenbewehrung erforderlich !"},
        ShearMessageCase{"beam_joint_steel", 1, false, false, true, true, true, ""},
        ShearMessageCase{"beam_minimum", 1, true, false, false, false, false, ""},
        ShearMessageCase{"plate_joint_absent", 2, false, false, true, false, false,
                         "Keine Querkraftbewehrung erforderlich !"},
        ShearMessageCase{"plate_joint_present", 2, false, false, true, false, true,
                         "Keine Querkraftbewehrung / Fugenbewehrung erforderlich !"},
        ShearMessageCase{"plate_required", 2, false, true, false, false, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// --- through the analysis and the design ------------------------------------

// 2 x 6 m, g 10 and q 5: over the middle support min Md = 1.35 (-45) + 1.5
// (-22.5) = -94.5 kNm, and Vd = 1.35 * 37.5 + 1.5 * 18.75 = 78.75 kN on either side.
TEST_F(BeamGraphics, RealAnalysisLabelsTheMiddleSupport)
{
    platform::test::ScriptedMessages messages;
    Model m = beam({6, 6}, 10, 5);
    AnalysisState s = analyse(m);
    const double u = (BeamEnd - 500) / 12;
    const double x2 = 500 + 6 * u + 50;
    Drawn md = draw(Zeichnen4, m, s);
    const RecordedPrimitive* support = md.canvas.findText(QStringLiteral("-94,50"));
    ASSERT_NE(support, nullptr);
    EXPECT_NEAR(support->p1.x(), x2, 1e-6);
    EXPECT_EQ(support->color, QBColor(4));
    // Y(-94.5) = 2300 + 1600 = 3900 (the largest value), label 150 higher.
    EXPECT_NEAR(support->p1.y(), 3900 + 150, 1e-6);
    EXPECT_TRUE(md.hasText(QStringLiteral("59,67")));

    Drawn vd = draw(Zeichnen5, m, s);
    int beside = 0;
    for (const RecordedPrimitive& p : vd.canvas.primitives())
        if (p.kind == Kind::Text && (p.text == QStringLiteral("-78,75") || p.text == QStringLiteral("78,75")) &&
            std::abs(p.p1.x() - x2) < 1e-6)
            ++beside;
    EXPECT_EQ(beside, 2);
    EXPECT_NE(vd.textAt(QStringLiteral("Vd [kN]"), 500, 500), nullptr);
}

// A 5 m span pinned on the left and clamped on the right: the end moment
// -q l² / 8 gives min Md = 1.35 (-31.25) + 1.5 (-15.625) = -65.625 kNm. The
// As label of the last support takes the span's own end, not the missing
// right cantilever, and the first support's other layer the span's start.
TEST_F(BeamGraphics, SteelLabelsAtEndsWithoutCantilevers)
{
    platform::test::ScriptedMessages messages;
    Model m = beam({5}, 10, 5);
    m.RightEndCondition = 1;
    AnalysisState s = analyse(m);
    EXPECT_NE(draw(Zeichnen4, m, s).canvas.findText(QStringLiteral("-65,63")), nullptr);
    DesignResults d;
    RunDesignSequence(m, s, d, DesignCommand::SteelLine);
    ASSERT_EQ(d.DesignAborted, 0);
    const double endSteel = d.RequiredSteelLine(1, PointCount, 1), startSteel = d.RequiredSteelLine(1, 0, 2);
    ASSERT_GT(endSteel, 0.05); // the clamped end needs steel in layer 1
    Drawn as = draw(Zeichnen2, m, s, d);
    const double u = (BeamEnd - 500) / 5, sy = 1600 / d.MaxRequiredSteel;
    const RecordedPrimitive* last = as.textAt(platform::formatNumber(endSteel, "0.0"), 500 + 5 * u + 50,
                                              2300 + sy * endSteel + 200);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->color, QBColor(4));
    EXPECT_NE(as.textAt(platform::formatNumber(startSteel, "0.0"), 550, 2300 - sy * startSteel + 200), nullptr);
    EXPECT_NE(as.textAt(QStringLiteral("As - Linie [cm²]"), 500, 500), nullptr);
    // The other layer at the span's start, set apart from anything else.
    d.RequiredSteelLine(1, 0, 2) = 0.25 * d.MaxRequiredSteel;
    const double top = d.RequiredSteelLine(1, 0, 2);
    Drawn marked = draw(Zeichnen2, m, s, d);
    const RecordedPrimitive* first = marked.textAt(platform::formatNumber(top, "0.0"), 550, 2300 - 400 + 200);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->color, QBColor(6));
    // A cantilever shorter than 0 (only from a file) is designed: its own
    // values stand at the end supports.
    m.LeftCantileverLength = m.RightCantileverLength = -0.5;
    d.RequiredSteelLine(3, PointCount, 1) = 0.61 * d.MaxRequiredSteel;
    d.RequiredSteelLine(2, PointCount, 2) = 0.37 * d.MaxRequiredSteel;
    Drawn negative = draw(Zeichnen2, m, s, d);
    for (double v : {d.RequiredSteelLine(3, PointCount, 1), d.RequiredSteelLine(2, PointCount, 2)})
        EXPECT_NE(negative.canvas.findText(platform::formatNumber(v, "0.0")), nullptr) << v;
}

// The unloaded span 30/20,5 cm beside the cantilever with 10 kN at its tip:
// the span's minimum 0,185 · 2,2 / 500 · 30 · 20,5² / 0,5 = 20,53 cm² rests
// on its hinged end's depth of 0,5 cm and has no meaning, so both its labels
// carry the mark in place of 20,5; the cantilever in top tension, on
// d = 60 - 5 = 55 cm, keeps its 0,185 · 2,2 / 500 · 30 · 60² / 55 =
// 1,60 cm². On 30/60 cm the span's bottom depth is 40 cm:
// 0,185 · 2,2 / 500 · 30 · 60² / 40 = 2,20 cm², unmarked.
TEST_F(BeamGraphics, SteelLineMarksAMinimumSteelOnADepthBelow1cm)
{
    platform::test::ScriptedMessages messages;
    Model deep = shallowSpanBesideACantilever();
    deep.SpanSections(1, 2) = deep.SpanSections(1, 4) = 60;
    const struct {
        const char* name;
        Model model;
        int marks;   // labels reading the mark
        int value22; // labels reading 2,2
    } cases[] = {
        {"shallow span", shallowSpanBesideACantilever(), 2, 0},
        {"deep span", deep, 0, 2},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Model m = k.model;
        m.MinimumReinforcement = true;
        m.GraphicValuesOn = 1;
        computeSectionValues(m);
        AnalysisState s = analyse(m);
        DesignResults d;
        RunDesignSequence(m, s, d, DesignCommand::SteelLine);
        ASSERT_EQ(d.DesignAborted, 0);
        ASSERT_NEAR(d.MemberMinimumSteel(3), 1.60, 0.005);
        Drawn as = draw(Zeichnen2, m, s, d);
        int marks = 0, value205 = 0, value22 = 0, value16 = 0;
        for (const RecordedPrimitive& p : as.canvas.primitives()) {
            if (p.kind != Kind::Text)
                continue;
            marks += p.text == QStringLiteral("**)");
            value205 += p.text == QStringLiteral("20,5");
            value22 += p.text == QStringLiteral("2,2");
            value16 += p.text == QStringLiteral("1,6");
        }
        EXPECT_EQ(marks, k.marks);
        EXPECT_EQ(value205, 0);
        EXPECT_EQ(value22, k.value22);
        EXPECT_GE(value16, 1); // the cantilever's label
    }
}

// The 6 m span 30/20,5 cm clamped at both ends under g = -0,005 kN/m (VEd
// at most 1,35 · 0,005 · 3 = 0,02 kN), without minimum links. With the top
// steel 20 cm down VRd,ct rests on the minimum 0,185 · 2,2 / 500 · 30 ·
// 20,5² / 0,5 = 20,53 cm², of no meaning, but any sound VRd,ct is at least
// VRd,ct,min = 20,59 kN: no links is the result and the message stands, as
// with the top steel 5 cm down. Under a point uplift of 18 kN beside
// support 1 VEd there is 24,32 kN, between 20,59 and the marked 31,81 kN:
// the line stands in place of the message, support 1's label marked.
TEST_F(BeamGraphics, ShearLineDecidedOnAMinimumSteelOfNoMeaningIsMarked)
{
    const struct {
        const char* name;
        Model model;
        int marks;
        bool message;
    } cases[] = {
        {"top depth 0,5", clampedSpanUnderUplift(20), 0, true},
        {"top depth 15,5", clampedSpanUnderUplift(5), 0, true},
        {"VEd between", clampedSpanUnderAnUpliftBesideSupport1(18), 1, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Model m = k.model;
        m.MinimumReinforcement = false;
        m.GraphicValuesOn = 1;
        AnalysisState s = analyse(m);
        DesignResults d;
        RunDesignSequence(m, s, d, DesignCommand::SteelLine);
        ASSERT_EQ(d.DesignAborted, 0);
        ASSERT_FALSE(d.ShearSteelRequired);
        Drawn asv = draw(Zeichnen3, m, s, d);
        int marks = 0;
        for (const RecordedPrimitive& p : asv.canvas.primitives())
            marks += p.kind == Kind::Text && p.text == QStringLiteral("**)");
        EXPECT_EQ(marks, k.marks);
        EXPECT_EQ(asv.canvas.findText(QStringLiteral("Keine Querkraftbewehrung erforderlich !")) != nullptr, k.message);
        EXPECT_EQ(asv.canvas.findText(QStringLiteral("asq - Linie")) != nullptr, !k.message);
    }
}

// The clamped span 30/20,5 cm under the slight uplift, without minimum
// links, needs none (VEd at most 0,02 kN). Its midspan is then taken as
// decided on a VRd,ct of no meaning, with the links a sound VRd,ct could
// need there: below the 0,1 cm²/m that the line cuts to 0 a sound design
// needs none either and the message stands; from 0,1 on, or without a
// lever arm (top steel 20 cm down: z < 0), the line stands in its place.
TEST_F(BeamGraphics, ShearMessageStandsWhereNoFlaggedPointCouldNeedLinks)
{
    const struct {
        const char* name;
        double topAxis;
        bool flagged;
        double bound;
        bool message;
    } cases[] = {
        {"nothing flagged", 5, false, 0, true},
        {"could need 0,08", 5, true, 0.08, true},
        {"could need 0,1", 5, true, 0.1, false},
        {"could need 2,0", 5, true, 2.0, false},
        {"no lever arm", 20, true, 0, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Model m = clampedSpanUnderUplift(k.topAxis);
        m.MinimumReinforcement = false;
        m.GraphicValuesOn = 1;
        AnalysisState s = analyse(m);
        DesignResults d;
        RunDesignSequence(m, s, d, DesignCommand::SteelLine);
        ASSERT_EQ(d.DesignAborted, 0);
        ASSERT_FALSE(d.ShearSteelRequired);
        if (k.flagged) {
            d.ShearCapacityCtShallowLine(1, 250) = 1;
            d.ShearSteelShallowBoundLine(1, 250) = k.bound;
        }
        Drawn asv = draw(Zeichnen3, m, s, d);
        EXPECT_EQ(asv.canvas.findText(QStringLiteral("Keine Querkraftbewehrung erforderlich !")) != nullptr, k.message);
        EXPECT_EQ(asv.canvas.findText(QStringLiteral("asq - Linie")) != nullptr, !k.message);
    }
}

// The 6 m span 30/60 cm under g 60 kN/m, without minimum links, needs links
// at both ends. With the top steel 54 cm down (z -1 cm) none is formed and
// every asv is 0, but "none needed" is no result: the line stands in place
// of the message, both support labels marked (the largest value, 0, is not
// labelled). With the top steel 5 cm down (z 48 cm) the links are formed.
TEST_F(BeamGraphics, ShearLineNeededWithoutALeverArmIsMarked)
{
    const struct {
        const char* name;
        double topAxis;
        int marks;
    } cases[] = {{"no lever arm", 54, 2}, {"lever arm 48 cm", 5, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Model m = spanWithTopSteelAt(k.topAxis);
        m.MinimumReinforcement = false;
        m.GraphicValuesOn = 1;
        AnalysisState s = analyse(m);
        DesignResults d;
        RunDesignSequence(m, s, d, DesignCommand::SteelLine);
        ASSERT_EQ(d.DesignAborted, 0);
        Drawn asv = draw(Zeichnen3, m, s, d);
        int marks = 0;
        for (const RecordedPrimitive& p : asv.canvas.primitives())
            marks += p.kind == Kind::Text && p.text == QStringLiteral("**)");
        EXPECT_EQ(marks, k.marks);
        EXPECT_EQ(asv.canvas.findText(QStringLiteral("Keine Querkraftbewehrung erforderlich !")), nullptr);
        EXPECT_NE(asv.canvas.findText(QStringLiteral("asq - Linie")), nullptr);
    }
}

} // namespace
} // namespace rcbeam::test
