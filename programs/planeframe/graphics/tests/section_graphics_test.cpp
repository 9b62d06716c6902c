#include "programs/planeframe/graphics/section_graphics.h"

#include "programs/planeframe/graphics/tests/picture_model.h"

#include <QStringList>

namespace planeframe::test {
namespace {

using platform::QBColor;
using platform::RecordingCanvas;

// A viewport of 15015 x 9015 twips: about 9993 drawing units wide.
constexpr double VW = 15015, VH = 9015;

struct SectionModel : PictureModel {
    ProfileTable profiles;
    SectionModel() { m.CrossSectionTable.redim(Bounds{1, CrossSectionSlots}, Bounds{1, CrossSectionRows}); }
    // A section: material code, series or shape, profile number, rows 13.. and the turn flag.
    void section(int n, int material, int series, int profile, std::vector<double> dims = {}, bool turned = false)
    {
        m.CrossSectionTable(n, CsMaterial) = Cell(material);
        m.CrossSectionTable(n, CsSeries) = Cell(series);
        m.CrossSectionTable(n, CsProfileIndex) = Cell(profile);
        for (std::size_t i = 0; i < dims.size(); ++i)
            m.CrossSectionTable(n, 13 + int(i)) = Cell(dims[i]);
        m.CrossSectionTable(n, CsOrientation) = Cell(turned ? 1 : 0);
    }
    void profile(int series, int row, double h, double b)
    {
        if (profiles.count(series) < row)
            profiles.setCount(series, std::int16_t(row));
        ASSERT_TRUE(profiles.setValue(series, 2, row, Cell(h)));
        ASSERT_TRUE(profiles.setValue(series, 3, row, Cell(b)));
    }
    void sections(int bar, int start, int end)
    {
        m.BarTable(BarStartSection, bar) = Cell(start);
        m.BarTable(BarEndSection, bar) = Cell(end);
    }
    RecordingCanvas draw(SystemGraphicKind kind, double zoom = 1, DrawingFrame* out = nullptr)
    {
        geometry();
        RecordingCanvas c(QSizeF(1001, 601));
        const DrawingFrame f = LastSystem(c, m, profiles, kind, zoom, VW, VH);
        if (out)
            *out = f;
        return c;
    }
};

TEST(SectionGraphicFrame, FitsFromTheOriginAndGrowsDownwardFromAFixedTopWithTheZoom)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> nodes;
        double zoom;
        double scale, originZ;
        QPointF top; // drawing point of the last node
    };
    // 7088 / 10 = 708.8; 4929 / 5 = 985.8; the portal takes the smaller.
    const Case cases[] = {
        {"beam", {{0, 0}, {10, 0}}, 1, 708.8, 2300, {7788, 2300}},
        {"column", {{0, 0}, {0, 5}}, 1, 985.8, 500, {700, 5429}},
        {"portal", {{0, 0}, {10, 0}, {10, 5}}, 1, 708.8, 500, {7788, 4044}},
        {"portal_zoomed", {{0, 0}, {10, 0}, {10, 5}}, 1.15, 815.12, 500, {700 + 8151.2, 500 + 5 * 815.12}},
        {"column_zoomed", {{0, 0}, {0, 5}}, 1.15, 1133.67, 500, {700, 6168.35}},
        {"no_nodes", {}, 1, 1, 2300, {}},
        {"negative_x", {{-2, 0}, {10, 0}}, 1, 708.8, 2300, {7788, 2300}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SectionModel s;
        for (auto [x, z] : k.nodes)
            s.node(x, z);
        RecordingCanvas c(QSizeF(1001, 601));
        const DrawingFrame f = SetUpDrawingFrame(c, s.m, k.zoom, VW, VH);
        EXPECT_NEAR(f.FrameScale, k.scale, 0.01);
        EXPECT_EQ(f.FrameOriginX, 700);
        EXPECT_EQ(f.FrameOriginZ, k.originZ);
        // User scale: 6000 at the top, 6000 * zoom high downwards.
        EXPECT_NEAR(c.ScaleTop(), 6000, 1e-9);
        EXPECT_NEAR(c.ScaleTop() + c.ScaleHeight(), 6000 - 6000 * k.zoom, 1e-9);
        EXPECT_NEAR(c.ScaleWidth(), 6000.0 * VW / VH * k.zoom, 0.01);
        if (!k.nodes.empty()) {
            const auto [x, z] = k.nodes.back();
            EXPECT_NEAR(f.FrameOriginX + f.FrameScale * x, k.top.x(), 0.01);
            EXPECT_NEAR(f.FrameOriginZ + f.FrameScale * z, k.top.y(), 0.01);
            // The zoomed column reaches Y 6168, above the picture's top edge.
            EXPECT_EQ(k.top.y() <= c.ScaleTop(), std::string(k.name) != "column_zoomed");
        }
    }
    // The node at x = -2 keeps the scale and lies left of the origin.
    SectionModel s;
    s.node(-2, 0);
    s.node(10, 0);
    s.bar(1, 2);
    RecordingCanvas c = s.draw(SystemGraphicKind::SectionNumbers);
    EXPECT_TRUE(hasLine(c, {700 - 2 * 708.8, 2300}, {7788, 2300}, 1e-6));
}

// In the drawing of all bars a U, T or I profile that the size table does
// not hold takes the sizes looked up last: U 200 (200 x 75 mm) before it.
TEST(SectionDrawDepth, ProfileOutsideTheTableKeepsTheLastSizes)
{
    SectionModel s;
    NominalProfileSize last{0, 0};
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned);
        last = {0, 0};
        s.section(1, 1, 14, 25, {}, turned);
        EXPECT_EQ(SectionDrawDepth(s.m, s.profiles, 1, &last), 0.0); // nothing looked up yet
        s.section(1, 1, 14, 15, {}, turned);
        EXPECT_NEAR(*SectionDrawDepth(s.m, s.profiles, 1, &last), turned ? 0.075 : 0.200, 1e-6);
        for (const auto& [series, profile] : {std::pair{14, 25}, std::pair{23, 11}, std::pair{29, 0}}) {
            s.section(1, 1, series, profile, {}, turned);
            EXPECT_NEAR(*SectionDrawDepth(s.m, s.profiles, 1, &last), turned ? 0.075 : 0.200, 1e-6) << series;
        }
    }
}

TEST(SectionDrawDepth, ProfilesShapesAndTurnedSections)
{
    struct Case {
        const char* name;
        int material, series, profile;
        std::vector<double> dims;
        std::optional<double> depth, turned;
    };
    const Case cases[] = {
        {"U_200", 1, 14, 15, {}, 0.200, 0.075},
        {"I_600", 2, 29, 20, {}, 0.600, 0.215},
        {"T_140", 1, 23, 10, {}, 0.140, 0.140},
        {"HEB_300", 1, 7, 1, {}, 0.300, 0.300},
        // A round tube is as deep as its outside diameter either way.
        {"tube_168", 1, 22, 1, {}, 0.1683, 0.1683},
        {"double_T", 3, 6, 0, {30, 1, 20, 2, 40, 2}, 0.44, 0.30},
        {"T_shape", 33, 2, 0, {100, 30, 20, 60}, 0.80, 1.00},
        {"rectangle", 33, 1, 0, {20, 50}, 0.50, 0.20},
        {"L_shape", 20, 4, 0, {10, 12, 30, 5}, 0.35, 0.22},
        {"circle", 5, 7, 0, {25}, 0.50, 0.50},
        {"tube_shape", 42, 8, 0, {30, 25}, 0.0, 0.60},
        {"free_rectangle", 42, 1, 0, {20, 50}, 0.0, 0.20},
        {"series_30", 1, 30, 1, {}, std::nullopt, std::nullopt},
        {"U_beyond_list", 1, 14, 25, {}, std::nullopt, std::nullopt},
        {"shape_9", 33, 9, 0, {20, 50}, std::nullopt, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SectionModel s;
        s.profile(7, 1, 300, 300);
        s.profile(22, 1, 168.3, 7.1);
        for (bool turned : {false, true}) {
            s.section(1, k.material, k.series, k.profile, k.dims, turned);
            const auto d = SectionDrawDepth(s.m, s.profiles, 1);
            const auto& want = turned ? k.turned : k.depth;
            ASSERT_EQ(d.has_value(), want.has_value()) << turned;
            if (want) {
                EXPECT_NEAR(*d, *want, 1e-6) << turned;
            }
        }
    }
}

// Series and shape codes as stored: a series range takes a fraction and
// reads the rounded series, a single series or a shape matches a whole code
// only.
TEST(SectionDrawDepth, FractionalCodes)
{
    struct Case {
        const char* name;
        int material;
        double code;
        std::vector<double> dims;
        std::optional<double> depth;
    };
    const Case cases[] = {
        {"series_6.6_reads_HEB", 1, 6.6, {}, 0.300},
        {"series_14.4_is_no_U", 1, 14.4, {}, std::nullopt},
        {"series_13.5_beyond_the_range", 1, 13.5, {}, std::nullopt},
        {"shape_1.5_is_no_rectangle", 33, 1.5, {20, 50}, std::nullopt},
        {"shape_1", 33, 1.0, {20, 50}, 0.50},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SectionModel s;
        s.profile(7, 15, 300, 300);
        s.section(1, k.material, 0, 15, k.dims);
        s.m.CrossSectionTable(1, CsSeries) = Cell(k.code);
        const auto d = SectionDrawDepth(s.m, s.profiles, 1);
        EXPECT_EQ(d.has_value(), k.depth.has_value());
        if (d && k.depth) {
            EXPECT_NEAR(*d, *k.depth, 1e-9);
        }
    }
    SectionModel s;
    s.section(1, 33, 1, 0, {20, 50});
    EXPECT_EQ(HaunchedSectionDrawDepth(s.m, 1.5, 1), std::nullopt);
    EXPECT_NEAR(*HaunchedSectionDrawDepth(s.m, 1.0, 1), 0.50, 1e-9);
}

TEST(SectionBarColor, ByMaterialAndSteelStrength)
{
    struct Case {
        int material;
        double row30;
        int colour;
    };
    const Case cases[] = {{1, 0, 9}, {5, 0, 9}, {6, 0, 10}, {32, 0, 10}, {33, 0, 7}, {42, 0, 7},
                          {43, 0, 10}, {44, 0, 10}, {20, 32.7, 9}, {33, 21.8, 9}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.material);
        SectionModel s;
        s.section(1, k.material, 1, 1);
        s.m.CrossSectionTable(1, 30) = Cell(k.row30);
        EXPECT_EQ(SectionBarColor(s.m, 1), k.colour);
    }
}

// The fill strokes of the bands (lines at width 2), in drawing order.
std::vector<RecordedPrimitive> strokes(const RecordingCanvas& c)
{
    std::vector<RecordedPrimitive> out;
    for (const RecordedPrimitive& p : primitivesOf(c, Kind::Line))
        if (p.drawWidth == 2)
            out.push_back(p);
    return out;
}

// Stroke k of a bar from x 700 to 7788 along y 2300 stands at x 700 + 3.544 k
// and runs from 2300 - below to 2300 + above, in the bar colour; a band is
// strokes only, never an area fill.
void expectStroke(const RecordedPrimitive& p, int k, double below, double above, platform::ColorValue colour)
{
    const double x = 700 + 3.544 * k;
    EXPECT_TRUE(near(p.p1, {x, 2300 - below}, 1e-6)) << k << ": " << p.p1.x() << " " << p.p1.y();
    EXPECT_TRUE(near(p.p2, {x, 2300 + above}, 1e-6)) << k << ": " << p.p2.x() << " " << p.p2.y();
    EXPECT_EQ(p.color, colour) << k;
}

TEST(SectionDimensionGraphic, ConstantBandAndADepthThatIsNotFoundIsALine)
{
    SectionModel s;
    s.profile(7, 1, 300, 300);
    s.section(1, 1, 7, 1); // HEB 300
    s.section(2, 1, 30, 1); // a series the table does not know
    s.node(0, 0);
    s.node(10, 0);
    s.bar(1, 2);
    s.bar(1, 2);
    s.sections(2, 2, 2);
    RecordingCanvas c = s.draw(SystemGraphicKind::SectionDimensions);
    // h = 0.15 m at 708.8 units per metre: 106.32 on either side of y 2300.
    for (double y : {2300 - 106.32, 2300 + 106.32}) {
        EXPECT_TRUE(hasLine(c, {700, y}, {7788, y}, 1e-6)) << y;
        EXPECT_TRUE(hasLine(c, {700, 2300}, {700, y}, 1e-6)) << y;
        EXPECT_TRUE(hasLine(c, {7788, 2300}, {7788, y}, 1e-6)) << y;
    }
    EXPECT_TRUE(primitivesOf(c, Kind::FilledPolygon).empty());
    // 2001 strokes per bar, 1/2000 of the bar apart, both ends included.
    const auto st = strokes(c);
    ASSERT_EQ(st.size(), 2u * 2001u);
    for (int k : {0, 1, 1000, 2000})
        expectStroke(st[size_t(k)], k, 106.32, 106.32, QBColor(9));
    // The second bar is drawn as a line, not with the first bar's depth.
    for (int k : {0, 2000})
        expectStroke(st[size_t(2001 + k)], k, 0, 0, QBColor(9));
    int outlines = 0;
    for (const RecordedPrimitive& p : primitivesOf(c, Kind::Line))
        outlines += p.color == QBColor(9) && p.drawWidth == 1 ? 1 : 0;
    EXPECT_EQ(outlines, 12);
    EXPECT_EQ(c.DrawWidth(), 1);
}

// A depth that cannot be read keeps the one found last, even past a bar
// whose series is not known, and h is half of it.
TEST(SectionDimensionGraphic, DepthThatCannotBeReadKeepsTheOneFoundLast)
{
    SectionModel s;
    s.profile(7, 1, 300, 300);
    s.profile(7, 2, 400, 300);
    ASSERT_TRUE(s.profiles.setValue(7, 2, 2, Cell("x")));
    s.section(1, 1, 7, 1);               // HEB 300: 0.30 m
    s.section(2, 1, 7, 0);               // no profile row 0
    s.section(3, 1, 7, 2);               // height no number
    s.section(4, 1, 30, 1);              // series not known: a line
    s.section(6, 33, 1, 0, {30, 60});    // haunch from 0.60 m
    s.section(7, 33, 1, 0, {30, 30});    // to 0.30 m
    s.m.BarHaunchArrangement.redim(Bounds{1, BarSlots});
    s.node(0, 0);
    s.node(10, 0);
    struct Bar {
        int start, end;
        double half; // drawing units either side of the axis at the first stroke
    };
    // 708.8 units per metre: 0.15 m is 106.32, 0.30 m is 212.64.
    const Bar bars[] = {{1, 1, 106.32}, {2, 2, 106.32}, {3, 3, 106.32}, {901, 901, 106.32},
                        {4, 4, 0},      {2, 2, 106.32}, {6, 7, 212.64}, {2, 2, 212.64}};
    int i = 0;
    for (const Bar& b : bars) {
        s.bar(1, 2);
        s.sections(++i, b.start, b.end);
    }
    RecordingCanvas c = s.draw(SystemGraphicKind::SectionDimensions);
    const auto st = strokes(c);
    ASSERT_EQ(st.size(), std::size(bars) * 2001u);
    for (std::size_t k = 0; k < std::size(bars); ++k) {
        SCOPED_TRACE(k + 1);
        const platform::ColorValue colour = QBColor(bars[k].start == 6 ? 7 : 9);
        expectStroke(st[k * 2001], 0, bars[k].half, bars[k].half, colour);
        expectStroke(st[k * 2001 + 2000], 2000, bars[k].start == 6 ? 106.32 : bars[k].half,
                     bars[k].start == 6 ? 106.32 : bars[k].half, colour);
    }
}

TEST(SectionDimensionGraphic, ColumnOfConcreteRectangle)
{
    for (bool turned : {false, true}) {
        SectionModel s;
        s.section(1, 33, 1, 0, {20, 50}, turned);
        s.node(0, 0);
        s.node(0, 5);
        s.bar(1, 2);
        RecordingCanvas c = s.draw(SystemGraphicKind::SectionDimensions);
        // 985.8 units per metre: half of 0.5 m is 246.45, half of 0.2 m 98.58.
        const double u = turned ? 98.58 : 246.45;
        EXPECT_TRUE(hasLine(c, {700 + u, 500}, {700 + u, 5429}, 1e-3)) << turned;
        EXPECT_TRUE(hasLine(c, {700 - u, 500}, {700 - u, 5429}, 1e-3)) << turned;
        const auto st = strokes(c);
        ASSERT_EQ(st.size(), 2001u);
        // The middle stroke crosses the column at z 2.5 m.
        EXPECT_TRUE(near(st[1000].p1, {700 + u, 500 + 985.8 * 2.5}, 1e-3)) << turned;
        EXPECT_TRUE(near(st[1000].p2, {700 - u, 500 + 985.8 * 2.5}, 1e-3)) << turned;
        EXPECT_EQ(st[1000].color, QBColor(7));
    }
}

TEST(SectionDimensionGraphic, HaunchArrangements)
{
    struct Case {
        const char* name;
        std::optional<int> arrangement; // empty: no element for the bar
        double aPlus, aMinus, ePlus, eMinus; // below (+) and above (-) the axis
        double midBelow, midAbove;
    };
    // 60 -> 30 cm at 708.8 units per metre; c = 0.15 m = 106.32 units.
    const Case cases[] = {
        {"upper_edge", 1, 318.96, 106.32, 106.32, 106.32, 212.64, 106.32},
        {"lower_edge", 2, 106.32, 318.96, 106.32, 106.32, 106.32, 212.64},
        {"other_value", 3, 106.32, 318.96, 106.32, 106.32, 106.32, 212.64},
        {"negative", -1, 106.32, 318.96, 106.32, 106.32, 106.32, 212.64},
        {"symmetric", 0, 212.64, 212.64, 106.32, 106.32, 159.48, 159.48},
        {"no_element", std::nullopt, 212.64, 212.64, 106.32, 106.32, 159.48, 159.48},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SectionModel s;
        s.section(1, 33, 1, 0, {30, 60});
        s.section(2, 33, 1, 0, {30, 30});
        s.node(0, 0);
        s.node(10, 0);
        s.bar(1, 2);
        s.sections(1, 1, 2);
        if (k.arrangement) {
            s.m.BarHaunchArrangement.redim(Bounds{1, BarSlots});
            s.m.BarHaunchArrangement(1) = Int16(*k.arrangement);
        } else {
            s.m.BarHaunchArrangement.redim(Bounds{1, 0});
        }
        RecordingCanvas c = s.draw(SystemGraphicKind::SectionDimensions);
        const QPointF Ap(700, 2300 - k.aPlus), Am(700, 2300 + k.aMinus), Ep(7788, 2300 - k.ePlus),
            Em(7788, 2300 + k.eMinus);
        EXPECT_TRUE(hasLine(c, Ap, Ep, 1e-6));
        EXPECT_TRUE(hasLine(c, Am, Em, 1e-6));
        EXPECT_TRUE(hasLine(c, {700, 2300}, Ap, 1e-6));
        EXPECT_TRUE(hasLine(c, {7788, 2300}, Em, 1e-6));
        const auto st = strokes(c);
        ASSERT_EQ(st.size(), 2001u);
        expectStroke(st[0], 0, k.aPlus, k.aMinus, QBColor(7));
        // Halfway along the bar (x 4244) the stroke spans the middle depth.
        expectStroke(st[1000], 1000, k.midBelow, k.midAbove, QBColor(7));
        expectStroke(st[2000], 2000, k.ePlus, k.eMinus, QBColor(7));
    }
}

const RecordedPrimitive* textAt(const RecordingCanvas& c, const QString& text, QPointF at)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.text == text && near(p.p1, at, 1e-6))
            return &p;
    return nullptr;
}

TEST(SectionNumberGraphic, NumbersHingesAndSideLine)
{
    SectionModel s;
    s.node(0, 0);
    s.node(10, 0);
    s.bar(1, 2, 1, 1);
    s.sections(1, 3, 3);
    s.node(0, 5);
    s.bar(1, 3);
    s.sections(2, 3, 5);
    s.bar(3, 2, 2, 0); // a flag other than 0 and 1: only the side line
    RecordingCanvas c = s.draw(SystemGraphicKind::SectionNumbers);
    // Portal scale 708.8, origin (700, 500): beam at y 500, node 3 at (700, 4044).
    const RecordedPrimitive* mid = textAt(c, QStringLiteral(" 3 "), {4244 + 50, 500 + 180});
    ASSERT_NE(mid, nullptr);
    EXPECT_EQ(mid->font.size, 10);
    EXPECT_TRUE(mid->font.bold);
    EXPECT_NE(textAt(c, QStringLiteral(" 3 "), {700, 680}), nullptr);
    EXPECT_NE(textAt(c, QStringLiteral(" 5 "), {700, 4044 + 180}), nullptr);
    // Moment hinges at both ends: circles of 50 and a line 50 short of each node.
    int hingeCircles = 0;
    for (const RecordedPrimitive& p : primitivesOf(c, Kind::Circle))
        hingeCircles += p.radius == 50 ? 1 : 0;
    EXPECT_EQ(hingeCircles, 2);
    EXPECT_TRUE(hasLine(c, {750, 500}, {7738, 500}, 1e-6));
    // The dotted side line 30 below the beam.
    bool dotted = false;
    for (const RecordedPrimitive& p : primitivesOf(c, Kind::Line))
        dotted = dotted || (p.drawStyle == platform::vbDot && near(p.p1, {700, 470}) && near(p.p2, {7788, 470}));
    EXPECT_TRUE(dotted);
    EXPECT_FALSE(hasLine(c, {700, 4044}, {7788, 500}, 1e-3)) << "flag 2 draws no bar line";
    EXPECT_EQ(primitivesOf(c, Kind::Circle).size(), 3u + 2u);
}

TEST(SupportSymbols, KindsTurningAndFixedSize)
{
    struct Case {
        const char* name;
        int fx, fz, fr;
        float rotation;
        std::vector<std::pair<QPointF, QPointF>> lines; // offsets from the node
        std::size_t total; // lines and hatch strokes
    };
    const Case cases[] = {
        {"Lager1", 0, 0, 1, 0, {{{0, 0}, {-100, -100}}, {{-100, -100}, {100, -100}}, {{-100, -100}, {-125, -125}}}, 12},
        {"Lager1_90", 0, 0, 1, 90, {{{100, -100}, {100, 100}}, {{100, -100}, {125, -125}}, {{0, 0}, {100, 100}}}, 12},
        {"Lager2", 1, 0, 1, 0, {{{-100, -125}, {100, -125}}, {{100, -125}, {75, -150}}}, 13},
        {"Lager3_turn_ignored", 0, 1, 1, 30, {{{100, -100}, {100, 100}}, {{135, -100}, {135, 100}}}, 4},
        {"Lager4", 0, 0, 0, 30, {{{-100, 0}, {100, 0}}, {{100, 0}, {75, -50}}}, 10},
        {"Lager5", 1, 0, 0, 0, {{{-100, -35}, {100, -35}}, {{-100, -35}, {-125, -60}}}, 11},
        {"Lager6", 0, 1, 0, 0, {{{0, -100}, {0, 100}}, {{35, -100}, {35, 100}}}, 2},
        {"free", 1, 1, 0, 0, {}, 0},
        {"not_0_or_1", 0, 2, 1, 0, {}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        for (double f : {1.0, 708.8}) {
            SectionModel s;
            s.node(2, 1, k.fx, k.fz, k.fr);
            s.m.SupportRotation.redim(Bounds{1, NodeSlots});
            s.m.SupportRotation(1) = k.rotation;
            RecordingCanvas c;
            DrawSupportSymbols(c, s.m, f, 700, 500);
            const QPointF P(700 + 2 * f, 500 + f);
            for (const auto& [a, b] : k.lines)
                EXPECT_TRUE(hasLine(c, P + a, P + b, 1e-3)) << a.x() << "," << a.y() << " f " << f;
            const auto lines = primitivesOf(c, Kind::Line);
            EXPECT_EQ(lines.size(), k.total);
            for (const RecordedPrimitive& p : lines)
                EXPECT_EQ(p.color, QBColor(1));
        }
    }
}

TEST(SystemGraphicImage, OffScreenAtTheViewportSize)
{
    SectionModel s;
    s.section(1, 33, 1, 0, {20, 50});
    s.node(0, 0, 0, 0, 1);
    s.node(10, 0, 1, 0, 1);
    s.bar(1, 2);
    s.geometry();
    for (SystemGraphicKind kind : {SystemGraphicKind::SectionDimensions, SystemGraphicKind::SectionNumbers}) {
        const QImage image = SystemGraphicImage(s.m, s.profiles, kind);
        // 15 twips a pixel.
        EXPECT_EQ(image.size(), QSize(1001, 601));
        // The band's middle (x 4244, y 2300 of 6000 units up) is light grey, or
        // the line of the number graphic blue.
        const QPoint mid(int(4244.0 / 9993.34 * 1001), int((6000.0 - 2300.0) / 6000.0 * 601));
        EXPECT_EQ(image.pixel(mid), kind == SystemGraphicKind::SectionDimensions ? qRgb(192, 192, 192) : qRgb(0, 0, 128));
    }
}

} // namespace
} // namespace planeframe::test
