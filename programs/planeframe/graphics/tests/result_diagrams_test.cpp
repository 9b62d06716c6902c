#include "programs/planeframe/graphics/result_diagrams.h"

#include "programs/planeframe/graphics/tests/picture_model.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace planeframe::test {
namespace {

using platform::QBColor;
using platform::RecordingCanvas;
using Q = DiagramQuantity;

// A frame with result lines written straight into the arrays.
struct ResultFrame {
    PictureModel pm;
    Model& m = pm.m;

    explicit ResultFrame(std::vector<QPointF> nodes = {{0, 0}, {10, 0}}, std::vector<std::pair<int, int>> bars = {{1, 2}})
    {
        for (QPointF n : nodes)
            pm.node(n.x(), n.y());
        for (auto [a, e] : bars)
            pm.bar(a, e);
        pm.geometry();
        AllocateResultArrays(m);
        m.ResultsPresent = true;
        m.LoadCaseCount = 2;
        m.ResultSetCount = 4;
        m.ResultSetNames.redim(Bounds{1, 5});
        m.ResultSetNames(1) = QStringLiteral("LF 1");
        m.ResultSetNames(2) = QStringLiteral("LF 2");
        m.ResultSetNames(3) = QStringLiteral("Set 3");
        m.ResultSetNames(4) = QStringLiteral("Set 4");
        m.ResultSetNames(5) = QStringLiteral("Set 5");
        for (int b = 1; b <= m.barCount(); ++b)
            for (int k = 0; k <= 300; ++k)
                m.BarPointX(k, b) = float(k / 300.0 * m.BarLength(b).num());
    }

    // One force line of a slot over bar b: value(x) left and right of each point.
    template <class L, class R>
    void line(Array<L, 3>& left, Array<R, 3>& right, int slot, int b, const std::function<double(double)>& v)
    {
        for (int k = 0; k <= 300; ++k) {
            left(slot, k, b) = L(v(m.BarPointX(k, b)));
            right(slot, k, b) = R(v(m.BarPointX(k, b)));
        }
    }
    // Both lines of a force quantity.
    void line(Q q, int slot, int b, const std::function<double(double)>& v)
    {
        if (q == Q::Moment)
            line(m.MomentLeft, m.MomentRight, slot, b, v);
        else if (q == Q::Shear)
            line(m.ShearLeft, m.ShearRight, slot, b, v);
        else
            line(m.NormalLeft, m.NormalRight, slot, b, v);
    }
};

DiagramOptions options(int slot, std::vector<int> bars = {1}, bool values = false, double scale = 1)
{
    DiagramOptions o;
    o.slot = slot;
    o.frameWidth = 1000;
    o.frameHeight = 600;
    o.diagramScale = scale;
    o.values = values;
    o.bars = std::move(bars);
    return o;
}

std::vector<RecordedPrimitive> linesIn(const RecordingCanvas& c, int colour, int style = platform::vbSolid)
{
    std::vector<RecordedPrimitive> out;
    for (const RecordedPrimitive& p : primitivesOf(c, Kind::Line))
        if (p.color == QBColor(colour) && p.drawStyle == style)
            out.push_back(p);
    return out;
}

std::vector<QString> textsOf(const RecordingCanvas& c)
{
    std::vector<QString> out;
    for (const RecordedPrimitive& p : primitivesOf(c, Kind::Text))
        out.push_back(p.text);
    return out;
}

// --- titles

TEST(ResultDiagrams, Titles)
{
    struct Case {
        Q q;
        int slot;
        int mode;
        int lfk;
        bool printout;
        const char* title; // nullptr: no text at all
        bool bent = false; // the deflection's bent bar line drawn
    };
    const Case cases[] = {
        {Q::Moment, 1, 1, 0, false, "M - Linien für LF 1 [kNm]"},
        {Q::Shear, 2, 1, 0, false, "Q - Linien für LF 2 [kN]"},
        {Q::Normal, 1, 1, 0, false, "N - Linien für LF 1 [kN]"},
        {Q::Deflection, 2, 1, 0, false, "Verformungen für LF 2 [cm]", true},
        // Extremization: the envelopes follow the load cases, whatever LfkCount holds.
        {Q::Deflection, 3, 2, 1, false, "Verformungen für min/max nicht vorhanden!"},
        {Q::Deflection, 4, 2, 3, false, "Verformungen für min/max nicht vorhanden!"},
        // Above them, up to the combinations on file, a shape as in every mode.
        {Q::Deflection, 5, 2, 3, false, "Verformungen für Set 5 [cm]", true},
        {Q::Deflection, 5, 2, 2, false, "Verformungen für min/max nicht vorhanden!"},
        // Combinations: slot 3 is combination 1, slot 4 its minimum.
        {Q::Deflection, 3, 3, 1, false, "Verformungen für Set 3 [cm]", true},
        {Q::Deflection, 4, 3, 1, false, "Verformungen für min/max nicht vorhanden!"},
        // Single load cases with the result sets of a combination run kept.
        {Q::Deflection, 3, 1, 1, false, "Verformungen für Set 3 [cm]", true},
        {Q::Deflection, 4, 1, 1, false, "Verformungen für min/max nicht vorhanden!"},
        {Q::Moment, 1, 1, 0, true, nullptr},
        {Q::Deflection, 4, 3, 1, true, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.q) * 100 + k.slot);
        ResultFrame f;
        f.m.CalculationMode = Int16(k.mode);
        f.m.LfkCount = Int16(k.lfk);
        RecordingCanvas c(QSizeF(1000, 600));
        DiagramOptions o = options(k.slot);
        o.printoutActive = k.printout;
        DrawResultDiagram(c, f.m, k.q, o);
        const std::vector<QString> texts = textsOf(c);
        // The bar axis, and the bent line's 300 segments.
        if (k.q == Q::Deflection)
            EXPECT_EQ(linesIn(c, 1).size(), k.bent ? 301u : 1u);
        if (!k.title) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], QString::fromUtf8(k.title));
        const RecordedPrimitive t = primitivesOf(c, Kind::Text)[0];
        EXPECT_TRUE(near(t.p1, {120, 590}));
        EXPECT_TRUE(t.font.bold);
        EXPECT_TRUE(t.font.underline);
    }
}

TEST(ResultDiagrams, CombinedViewTitles)
{
    struct Case {
        Q q;
        int slot;
        int mode;
        const char* title;
        int colour;
        bool bent = false; // the deflection's bent bar line drawn
        int lfk = 1;
    };
    const Case cases[] = {
        {Q::Moment, 1, 3, "M - Linien für LF 1", 4},
        {Q::Shear, 1, 3, "Q - Linien für LF 1", 2},
        {Q::Normal, 1, 3, "N - Linien für LF 1", 13},
        {Q::Deflection, 3, 3, "v - Figur für Set 3", 13, true},
        {Q::Deflection, 4, 3, "Verformungen für min/max nicht vorhanden!", 13},
        // Single load cases with the result sets of a combination run kept.
        {Q::Deflection, 3, 1, "v - Figur für Set 3", 13, true},
        {Q::Deflection, 4, 1, "Verformungen für min/max nicht vorhanden!", 13},
        {Q::Deflection, 3, 2, "Verformungen für min/max nicht vorhanden!", 13},
        // extremization with three combinations on file: slot 5 is none of the envelopes
        {Q::Deflection, 5, 2, "v - Figur für Set 5", 13, true, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode * 10 + k.slot);
        ResultFrame f;
        f.m.CalculationMode = Int16(k.mode);
        f.m.LfkCount = Int16(k.lfk);
        RecordingCanvas c(QSizeF(500, 300));
        DrawQuarterDiagram(c, f.m, k.q, options(k.slot));
        if (k.q == Q::Deflection)
            EXPECT_EQ(linesIn(c, 13).size(), k.bent ? 300u : 0u);
        const std::vector<RecordedPrimitive> texts = primitivesOf(c, Kind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, QString::fromUtf8(k.title));
        EXPECT_EQ(texts[0].color, QBColor(k.colour));
        EXPECT_TRUE(near(texts[0].p1, {1000, 500}));
    }
}

// Node numbers are plain numbers: the sign position's blank in front, none
// behind.
TEST(ResultDiagrams, NodeNumbers)
{
    ResultFrame f;
    const QStringList numbers{QStringLiteral(" 1"), QStringLiteral(" 2")};
    for (Q q : {Q::Moment, Q::Shear, Q::Normal, Q::Deflection}) {
        SCOPED_TRACE(int(q));
        DiagramOptions o = options(1);
        o.showNumbers = true;
        o.printoutActive = true; // no title among the texts
        RecordingCanvas c(QSizeF(1000, 600));
        DrawResultDiagram(c, f.m, q, o);
        const std::vector<QString> single = textsOf(c);
        EXPECT_EQ(QStringList(single.begin(), single.end()), numbers);
        RecordingCanvas quarter(QSizeF(500, 300));
        DrawQuarterDiagram(quarter, f.m, q, o);
        const std::vector<QString> small = textsOf(quarter); // the title first
        EXPECT_EQ(QStringList(small.begin() + 1, small.end()), numbers);
    }
}

// --- the fit

TEST(ResultDiagrams, FitOfATenByThreeFrame)
{
    ResultFrame f({{0, 0}, {0, 3}, {10, 3}, {10, 0}}, {{1, 2}, {2, 3}, {3, 4}});
    RecordingCanvas c(QSizeF(1000, 600));
    const DiagramFit single = DrawResultDiagram(c, f.m, Q::Normal, options(1)).fit;
    EXPECT_NEAR(single.s, 54.6, 1e-9);
    EXPECT_DOUBLE_EQ(single.x0, 120);
    EXPECT_NEAR(single.y0, 248.1, 1e-9);
    const DiagramFit quarter = DrawQuarterDiagram(c, f.m, Q::Moment, options(1, {1, 2, 3}));
    EXPECT_NEAR(quarter.s, 430, 1e-9);
    EXPECT_DOUBLE_EQ(quarter.x0, 1200);
    EXPECT_NEAR(quarter.y0, 2655, 1e-9);
    // The frame spans x from 1200 to 5500: the beam from node 2 to node 3.
    EXPECT_TRUE(hasLine(c, {1200, 2655 + 1290}, {5500, 2655 + 1290}, 1e-6));
}

// --- outline, hatching and ordinates

struct OrdinateCase {
    const char* name;
    Q q;
    double value;     // constant along the bar
    double maximum;   // the slot maximum
    double scale;
    double offsetY;   // the line's distance above the axis
};

class Ordinates : public ::testing::TestWithParam<OrdinateCase> {};

TEST_P(Ordinates, OutlineAndHatching)
{
    const OrdinateCase& k = GetParam();
    ResultFrame f;
    f.line(k.q, 1, 1, [&](double) { return k.value; });
    f.m.ResultSlotMaxima(int(k.q), 1) = float(k.maximum);
    RecordingCanvas c(QSizeF(1000, 600));
    DrawResultDiagram(c, f.m, k.q, options(1, {1}, false, k.scale));
    const int colour = k.q == Q::Moment ? 4 : (k.q == Q::Shear ? 2 : 1);
    std::vector<RecordedPrimitive> lines = linesIn(c, colour);
    if (colour == 1) // the axis shares the colour of the normal force
        lines.erase(lines.begin());
    // Beam from x 120 to 666 at y 330 (546 units over 10 m, centred on 330).
    ASSERT_EQ(lines.size(), 632u);
    const double y = 330 + k.offsetY;
    EXPECT_TRUE(near(lines[0].p1, {120, 330}));
    EXPECT_TRUE(near(lines[0].p2, {120, y}, 1e-4));
    for (int i = 1; i <= 600; ++i)
        EXPECT_NEAR(lines[i].p2.y(), y, 1e-4) << i;
    EXPECT_TRUE(near(lines[601].p2, {666, 330}, 1e-4));
    for (int h = 0; h < 30; ++h) {
        const double x = 120 + 54.6 * 10 * (8 + 10 * h) / 300.0;
        EXPECT_TRUE(near(lines[602 + h].p1, {x, 330}, 1e-3)) << h;
        EXPECT_TRUE(near(lines[602 + h].p2, {x, y}, 1e-3)) << h;
    }
}

// 10 kNm at most: 6 units per kNm; a positive moment lies below the bar.
// Forces lie above it; +50 kN of a 50 kN slot at 60 units.
INSTANTIATE_TEST_SUITE_P(ResultDiagrams, Ordinates,
                         ::testing::Values(OrdinateCase{"moment", Q::Moment, 5, 10, 1, -30},
                                           OrdinateCase{"moment_mirrored", Q::Moment, 5, 10, -1, 30},
                                           OrdinateCase{"shear", Q::Shear, -4, 8, 1, -30},
                                           OrdinateCase{"normal", Q::Normal, 50, 50, 1, 60},
                                           OrdinateCase{"normal_flat", Q::Normal, 50, 50, 0, 0},
                                           OrdinateCase{"no_values", Q::Moment, 0, 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- labels

TEST(ResultDiagrams, EndValueLabels)
{
    struct Case {
        Q q;
        double start, end;
        std::vector<const char*> texts;
        std::vector<QPointF> at;
    };
    // Slot maximum 10: 6 units per kNm (or kN), axis at y 330 from x 120 to 666.
    const Case cases[] = {
        {Q::Moment, 0.0004, 0.006, {"0,01"}, {{661, 330 - 0.036 - 10}}},
        {Q::Moment, -10, 0, {"-10,00"}, {{115, 330 + 60 + 10}}},
        {Q::Shear, 10, -0.0004, {"10,00"}, {{115, 330 + 60 + 10}}},
        {Q::Normal, -10, -10, {"-10,00", "-10,00"}, {{115, 330 - 60 - 10}, {661, 330 - 60 - 10}}},
    };
    for (const Case& k : cases) {
        ResultFrame f;
        f.line(k.q, 1, 1, [&](double x) { return k.start + (k.end - k.start) * x / 10; });
        f.m.ResultSlotMaxima(int(k.q), 1) = 10;
        RecordingCanvas c(QSizeF(1000, 600));
        DiagramOptions o = options(1, {1}, true);
        o.printoutActive = true; // no title among the texts
        DrawResultDiagram(c, f.m, k.q, o);
        const std::vector<RecordedPrimitive> texts = primitivesOf(c, Kind::Text);
        ASSERT_EQ(texts.size(), k.texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].text, QString::fromUtf8(k.texts[i]));
            EXPECT_TRUE(near(texts[i].p1, k.at[i], 1e-3)) << texts[i].p1.x() << ", " << texts[i].p1.y();
        }
    }
}

TEST(ResultDiagrams, DeflectionValueAndShape)
{
    struct Case {
        double maxDeflection;
        const char* text; // nullptr: none
        double shift;     // of the text above the anchor
    };
    const Case cases[] = {{-0.004, "0,00", 10}, {0.0000004, nullptr, 0}, {2, "2,00", -10}};
    for (const Case& k : cases) {
        ResultFrame f;
        // Sagging by 2 cm at midspan; the slot maximum 2 cm draws 60 units.
        for (int p = 0; p <= 300; ++p)
            f.m.DisplacementZLine(1, p, 1) = float(2 * std::sin(3.14159265358979 * p / 300));
        f.m.ResultSlotMaxima(4, 1) = 2;
        f.m.MaxDeflection(1, 1) = Cell(k.maxDeflection);
        f.m.MaxDeflectionX(1, 1) = 5;
        RecordingCanvas c(QSizeF(1000, 600));
        DiagramOptions o = options(1, {1}, true);
        o.printoutActive = true;
        DrawResultDiagram(c, f.m, Q::Deflection, o);
        // Points 1..300 of the bent line: the middle one 60 units below the axis.
        const std::vector<RecordedPrimitive> lines = linesIn(c, 1);
        ASSERT_EQ(lines.size(), 301u);
        EXPECT_TRUE(near(lines[150].p2, {393, 270}, 1e-3));
        const std::vector<RecordedPrimitive> texts = primitivesOf(c, Kind::Text);
        if (!k.text) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, QString::fromUtf8(k.text));
        const QPointF anchor(393, 330 - 30 * k.maxDeflection);
        EXPECT_TRUE(near(texts[0].p1, anchor + QPointF(-5, k.shift), 1e-3)) << texts[0].p1.y();
    }
}

// Each bar's value is written right after its bent line, before the next
// bar's line is drawn over it.
TEST(ResultDiagrams, DeflectionValueFollowsItsOwnBar)
{
    ResultFrame f({{0, 0}, {10, 0}, {20, 0}}, {{1, 2}, {2, 3}});
    for (int b = 1; b <= 2; ++b) {
        for (int p = 0; p <= 300; ++p)
            f.m.DisplacementZLine(1, p, b) = float(2 * std::sin(3.14159265358979 * p / 300));
        f.m.MaxDeflection(1, b) = Cell(2.0);
        f.m.MaxDeflectionX(1, b) = 5;
    }
    f.m.ResultSlotMaxima(4, 1) = 2;
    RecordingCanvas c(QSizeF(1000, 600));
    DiagramOptions o = options(1, {1, 2}, true);
    o.printoutActive = true;
    DrawResultDiagram(c, f.m, Q::Deflection, o);
    std::vector<int> order; // 1 a blue line, 2 a text
    for (const RecordedPrimitive& p : c.primitives()) {
        if (p.kind == Kind::Text)
            order.push_back(2);
        else if (p.kind == Kind::Line && p.color == QBColor(1) && p.drawStyle == platform::vbSolid)
            order.push_back(1);
    }
    ASSERT_EQ(std::count(order.begin(), order.end(), 2), 2);
    const auto firstText = std::find(order.begin(), order.end(), 2);
    // The 301 blue lines of bar 1 (as in DeflectionValueAndShape), its label,
    // those of bar 2, its label.
    EXPECT_EQ(firstText - order.begin(), 301);
    EXPECT_EQ(order.back(), 2);
    EXPECT_EQ(std::count(firstText, order.end(), 1), 301);
}

// The text background is never reset at the start of a diagram: after a
// diagram with values, the next one's title is written opaque too.
TEST(ResultDiagrams, OpaqueTextBackgroundCarriesOver)
{
    ResultFrame f;
    f.line(f.m.MomentLeft, f.m.MomentRight, 1, 1, [](double x) { return x * (10 - x); });
    f.m.ResultSlotMaxima(1, 1) = 25;
    f.m.MaxMoment(1, 1) = 25.0f;
    f.m.MaxMomentX(1, 1) = 5;
    RecordingCanvas c(QSizeF(1000, 600));
    ASSERT_TRUE(c.FontTransparent());
    DrawResultDiagram(c, f.m, Q::Moment, options(1, {1}, false));
    EXPECT_TRUE(primitivesOf(c, Kind::Text).front().fontTransparent); // nothing made it opaque yet
    DrawResultDiagram(c, f.m, Q::Moment, options(1, {1}, true));
    c.forget();
    DrawResultDiagram(c, f.m, Q::Shear, options(1, {1}, false));
    const std::vector<RecordedPrimitive> texts = primitivesOf(c, Kind::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().text, DiagramTitle(f.m, Q::Shear, 1));
    EXPECT_FALSE(texts.front().fontTransparent);
}

// --- markers

TEST(ResultDiagrams, MomentMarkers)
{
    ResultFrame f;
    f.line(f.m.MomentLeft, f.m.MomentRight, 1, 1, [](double x) { return 0.2 * x * (10 - x); });
    f.m.ResultSlotMaxima(1, 1) = 5;
    f.m.MaxMoment(1, 1) = 5;
    f.m.MaxMomentX(1, 1) = 5;
    RecordingCanvas c(QSizeF(1000, 600));
    const DiagramResult with = DrawResultDiagram(c, f.m, Q::Moment, options(1, {1}, true));
    ASSERT_EQ(with.markers.size(), 1u);
    EXPECT_TRUE(near(with.markers[0].at, {393, 330 - 60}, 1e-3));
    EXPECT_EQ(with.markers[0].text, QString::fromUtf8("maxM = 5,00  bei 5,000 m vom Stabanfang"));
    // The dotted ordinate at the maximum.
    const std::vector<RecordedPrimitive> dotted = linesIn(c, 4, platform::vbDot);
    ASSERT_EQ(dotted.size(), 1u);
    EXPECT_TRUE(near(dotted[0].p1, {393, 330}, 1e-3));
    const DiagramResult without = DrawResultDiagram(c, f.m, Q::Moment, options(1, {1}, false));
    ASSERT_EQ(without.markers.size(), 1u);
    EXPECT_TRUE(with.markers[0].placed);
    // Without values the marker is not placed; what it would show is known.
    EXPECT_FALSE(without.markers[0].placed);
    EXPECT_EQ(without.markers[0].at, with.markers[0].at);
    EXPECT_EQ(without.markers[0].text, with.markers[0].text);
    f.m.ResultSlotMaxima(1, 1) = 0;
    EXPECT_TRUE(DrawResultDiagram(c, f.m, Q::Moment, options(1, {1}, true)).markers.empty());
}

// --- missing results

TEST(ResultDiagrams, WithoutResultsOnlyTheFrame)
{
    struct Case {
        const char* name;
        int slot;
        std::vector<int> bars;
        bool results;
        bool barOneDrawn;
    };
    const Case cases[] = {
        {"before_results", 1, {1}, false, false},
        {"slot_outside", 101, {1}, true, false},
        {"bar_outside", 1, {1, 99}, true, true},
    };
    struct Drawn {
        Q q;
        std::size_t lines; // of bar 1 besides its axis
    };
    // Outline and hatching 632, the moment's dotted maximum 1; the bent line 300.
    const Drawn quantities[] = {{Q::Moment, 633}, {Q::Normal, 632}, {Q::Deflection, 300}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ResultFrame f;
        f.line(f.m.MomentLeft, f.m.MomentRight, 1, 1, [](double) { return 5; });
        f.line(f.m.NormalLeft, f.m.NormalRight, 1, 1, [](double) { return 5; });
        f.m.ResultSlotMaxima(1, 1) = 5;
        f.m.ResultSlotMaxima(3, 1) = 5;
        f.m.ResultsPresent = k.results;
        for (const Drawn& q : quantities) {
            RecordingCanvas c(QSizeF(1000, 600));
            const DiagramResult r = DrawResultDiagram(c, f.m, q.q, options(k.slot, k.bars, true, 1));
            EXPECT_EQ(primitivesOf(c, Kind::Line).size(), 1 + (k.barOneDrawn ? q.lines : 0));
            EXPECT_EQ(primitivesOf(c, Kind::Circle).size(), 2u);
            if (!k.barOneDrawn) {
                for (const DiagramMarker& mk : r.markers)
                    EXPECT_TRUE(mk.text.isEmpty());
            }
        }
    }
}

} // namespace
} // namespace planeframe::test
