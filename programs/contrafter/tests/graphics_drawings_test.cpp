// The drawings of the rafter system against the recording surface; every
// expected place is worked out by hand from the geometry.
#include "programs/contrafter/analysis/rafter_model.h"
#include "programs/contrafter/graphics/additional_load_drawing.h"
#include "programs/contrafter/graphics/base_load_drawing.h"
#include "programs/contrafter/graphics/system_pictures.h"

#include "platform/core/colors.h"
#include "platform/core/context.h"
#include "platform/ui/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

using namespace contrafter;
using platform::RecordedPrimitive;
using platform::RecordingCanvas;
using Kind = platform::RecordedPrimitive::Kind;

namespace {

// The main window's picture: 10335 × 6735 twips.
RecordingCanvas mainCanvas()
{
    return RecordingCanvas(QSizeF(689, 449));
}

// The full-screen windows' picture: 15015 × 10335 twips.
RecordingCanvas fullCanvas()
{
    return RecordingCanvas(QSizeF(1001, 689));
}

Model rafter(std::vector<float> spans, double left, float right, double pitch)
{
    Model m;
    setNewPosition(m);
    Position& p = m.in;
    p.SpanCount = Int16(spans.size());
    double total = left + right;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        p.SpanLength(int(i) + 1) = spans[i];
        total += spans[i];
    }
    p.CantileverLeft = left;
    p.CantileverRight = right;
    p.RoofPitch = pitch;
    p.HorizontalSupport.fill(0);
    p.HorizontalSupport(1) = 1;
    p.SnowOverhangOn = false;
    p.SnowGuardOn = false;
    p.UnderwindOn = false;
    p.AdditionalLoadCount = 0;
    p.SnowDriftOn = false;
    m.TotalLength = total;
    m.FlatRoof = pitch < kFlatRoofPitch;
    m.StiffnessModulus = 1100;
    BuildRafterModel(m);
    DimensionLoadCaseTable(m);
    m.loadValues = LoadValues{};
    m.PartialLoadOn = 0;
    return m;
}

bool near(QPointF a, double x, double y, double tol = 1e-3)
{
    return std::abs(a.x() - x) < tol && std::abs(a.y() - y) < tol;
}

bool hasLine(const RecordingCanvas& c, double x1, double y1, double x2, double y2, platform::ColorValue colour,
    int width = -1)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Line && p.color == colour && (width < 0 || p.drawWidth == width)
            && ((near(p.p1, x1, y1) && near(p.p2, x2, y2)) || (near(p.p1, x2, y2) && near(p.p2, x1, y1))))
            return true;
    return false;
}

const RecordedPrimitive* textAt(const RecordingCanvas& c, const QString& s)
{
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.text == s)
            return &p;
    return nullptr;
}

std::vector<const RecordedPrimitive*> textsOf(const RecordingCanvas& c, const QString& s)
{
    std::vector<const RecordedPrimitive*> out;
    for (const RecordedPrimitive& p : c.primitives())
        if (p.kind == Kind::Text && p.text == s)
            out.push_back(&p);
    return out;
}

// The centre of a recorded text, measured in its own font.
double centreX(RecordingCanvas& c, const RecordedPrimitive& p)
{
    c.setFont(p.font);
    return p.p1.x() + c.TextWidth(p.text) / 2;
}

class Drawings : public ::testing::Test {
protected:
    void SetUp() override { platform::Context::instance().setDecimalSeparator(QChar(',')); }
    GraphicView view;
};

} // namespace

TEST_F(Drawings, MainPictureFitsTheRafterIntoItsProportions)
{
    // 592,3 units wide; 10 m at 30°: sx = (300 · 689/449 − 70) / 10 = 39,036,
    // sz = 230 / (10 · tan 30°) = 39,837, so s = sx.
    Model m = rafter({10}, 0, 0, 30);
    RecordingCanvas c = mainCanvas();
    Zeichnen1(c, m, view);
    EXPECT_NEAR(c.ScaleWidth(), 592.3, 0.05);
    const double s = (300 * 689.0 / 449.0 - 70) / 10;
    EXPECT_NEAR(s, 39.036, 1e-3);
    EXPECT_TRUE(hasLine(c, 85, 60, 85 + 10 * s, 60 + 10 * s * std::tan(30 * 3.1415927 / 180), platform::QBColor(1), 2));
    EXPECT_NEAR(85 + 10 * s, 475.4, 0.05);
    EXPECT_NEAR(60 + 10 * s * std::tan(30 * 3.1415927 / 180), 285.4, 0.05);
    EXPECT_EQ(view.CurrentGraphic, 1);
    EXPECT_EQ(view.GraphicDrawn, 1);
}

TEST_F(Drawings, FullScreenSystemLineOnALevelRafter)
{
    // xMax 8 m: k = 364 / 8 = 45,5, right end 85 + 364 = 449; with partial
    // loads k · 0,9, right end 85 + 327,6 = 412,6.
    const struct {
        bool additional;
        bool partial;
        double right;
    } cases[] = {{false, false, 449}, {true, false, 449}, {true, true, 412.6}};
    for (const auto& k : cases) {
        Model m = rafter({4, 4}, 0, 0, 0);
        if (k.partial) {
            m.PartialLoadOn = -1;
            m.in.PartialLoadValues(1, 1) = 1;
        }
        RecordingCanvas c = fullCanvas();
        if (k.additional)
            Form14Zeichnen111(c, m, 1, 1);
        else
            Form16Zeichnen111(c, m, 1);
        EXPECT_DOUBLE_EQ(c.ScaleWidth(), 559);
        const double mid = 85 + (k.right - 85) / 2;
        EXPECT_TRUE(hasLine(c, 85, 60, mid, 60, platform::QBColor(1), 2)) << k.right;
        EXPECT_TRUE(hasLine(c, mid, 60, k.right, 60, platform::QBColor(1), 2)) << k.right;
    }
}

TEST_F(Drawings, SupportsNumberedFromTheEavesAndTheChainCarriesEverySegment)
{
    // Cantilevers 0,8 and 1,2 around spans 3, 4 and 2,5: 11,5 m, k = 364 / 11,5.
    const double k = 364 / 11.5;
    const double supports[] = {0.8, 3.8, 7.8, 10.3};
    for (int form : {14, 16}) {
        Model m = rafter({3, 4, 2.5f}, 0.8, 1.2f, 0);
        RecordingCanvas c = fullCanvas();
        if (form == 14)
            Form14Zeichnen111(c, m, 1, 1);
        else
            Form16Zeichnen111(c, m, 1);
        for (int i = 0; i < 4; ++i) {
            const RecordedPrimitive* n = textAt(c, QString::number(i + 1));
            ASSERT_NE(n, nullptr) << form << " " << i;
            EXPECT_TRUE(near(n->p1, 85 + k * supports[i] + 10, 60)) << form << " " << i;
            EXPECT_TRUE(n->font.bold);
        }
        EXPECT_EQ(textAt(c, QStringLiteral("5")), nullptr);
        // The tips carry no symbol: no triangle apex at x = 85 or at the right end.
        EXPECT_FALSE(hasLine(c, 85, 60, 75, 50, platform::QBColor(1)));
        EXPECT_FALSE(hasLine(c, 449, 60, 439, 50, platform::QBColor(1)));
        const struct {
            const char* text;
            double centre;
        } chain[] = {{"0,80", 0.4}, {"3,00", 2.3}, {"4,00", 5.8}, {"2,50", 9.05}, {"1,20", 10.9}};
        for (const auto& seg : chain) {
            const auto found = textsOf(c, QString::fromUtf8(seg.text));
            ASSERT_EQ(found.size(), 1u) << seg.text;
            EXPECT_NEAR(found[0]->p1.y(), 50, 1e-9);
            EXPECT_NEAR(centreX(c, *found[0]), 85 + k * seg.centre, 1e-4) << seg.text;
        }
        const RecordedPrimitive* overall = textAt(c, QStringLiteral("11,50"));
        ASSERT_NE(overall, nullptr);
        EXPECT_NEAR(overall->p1.y(), 30, 1e-9);
        EXPECT_NEAR(centreX(c, *overall), 85 + 182, 1e-4);
        // The chain ticks at the eaves end and the end of the left cantilever.
        EXPECT_TRUE(hasLine(c, 80, 30, 90, 40, platform::QBColor(0)));
        EXPECT_TRUE(hasLine(c, 85 + 0.8 * k - 5, 30, 85 + 0.8 * k + 5, 40, platform::QBColor(0)));
    }
}

// The main picture's supports and dimensions. Cantilever 1 m, one span of
// 4 m, 30°: xmax = 5, zmax = 5 tan 30° = 2,8868; sx = (300 · 689/449 − 70) / 5
// = 78,071 < sz = 230 / 2,8868 = 79,674. Support 1 (x 1 m) is held
// horizontally, support 2 (x 5 m) moves.
TEST_F(Drawings, MainPictureSupportsAndDimensionsStandAtTheirUnits)
{
    Model m = rafter({4}, 1, 0, 30);
    RecordingCanvas c = mainCanvas();
    Zeichnen1(c, m, view);
    const double s = (300 * 689.0 / 449.0 - 70) / 5, t = std::tan(30 * 3.1415927 / 180);
    const auto blue = platform::QBColor(1), black = platform::QBColor(0);
    const double p1x = 85 + s, p1y = 60 + s * t, p2x = 85 + 5 * s, p2y = 60 + 5 * s * t;
    // Held: triangle and hatch from its base; moving: a second base 2,5 below.
    EXPECT_TRUE(hasLine(c, p1x, p1y, p1x - 10, p1y - 10, blue, 1));
    EXPECT_TRUE(hasLine(c, p1x - 10, p1y - 10, p1x - 12.5, p1y - 12.5, blue, 1));
    EXPECT_TRUE(hasLine(c, p1x + 10, p1y - 10, p1x + 7.5, p1y - 12.5, blue, 1));
    EXPECT_FALSE(hasLine(c, p1x - 10, p1y - 12.5, p1x + 10, p1y - 12.5, blue));
    EXPECT_TRUE(hasLine(c, p2x - 10, p2y - 10, p2x + 10, p2y - 10, blue, 1));
    EXPECT_TRUE(hasLine(c, p2x - 10, p2y - 12.5, p2x + 10, p2y - 12.5, blue, 1));
    EXPECT_TRUE(hasLine(c, p2x + 10, p2y - 12.5, p2x + 7.5, p2y - 15, blue, 1));
    for (const auto& [number, x, y] : {std::tuple{"1", p1x, p1y}, std::tuple{"2", p2x, p2y}}) {
        const RecordedPrimitive* n = textAt(c, QString::fromLatin1(number));
        ASSERT_NE(n, nullptr) << number;
        EXPECT_TRUE(near(n->p1, x + 13, y)) << number;
        EXPECT_EQ(n->font.size, 8);
        EXPECT_TRUE(n->font.bold);
        EXPECT_EQ(n->color, blue);
    }
    // Overall 5,00 at y 33 between the lines at 15; the chain at 35 with its
    // texts at 55; the height 2,89 right of the system.
    const double xr = 85 + 5 * s, yt = 60 + 5 * s * t;
    EXPECT_TRUE(hasLine(c, 80, 15, xr + 5, 15, black, 1));
    EXPECT_TRUE(hasLine(c, xr, 52, xr, 10, black, 1));
    EXPECT_TRUE(hasLine(c, xr - 5, 10, xr + 5, 20, black, 1));
    EXPECT_TRUE(hasLine(c, 80, 35, xr + 5, 35, black, 1));
    EXPECT_TRUE(hasLine(c, 85 + s, 52, 85 + s, 30, black, 1));
    EXPECT_TRUE(hasLine(c, 80, 30, 90, 40, black, 1));
    const struct {
        const char* text;
        double centre, y;
    } texts[] = {{"5,00", 85 + 2.5 * s, 33}, {"1,00", 85 + 0.5 * s, 55}, {"4,00", 85 + 3 * s, 55}};
    for (const auto& e : texts) {
        const RecordedPrimitive* p = textAt(c, QString::fromLatin1(e.text));
        ASSERT_NE(p, nullptr) << e.text;
        EXPECT_NEAR(p->p1.y(), e.y, 1e-9) << e.text;
        EXPECT_NEAR(centreX(c, *p), e.centre, 1e-4) << e.text;
        EXPECT_EQ(p->font.name, QStringLiteral("Technic"));
        EXPECT_EQ(p->font.size, 9);
        EXPECT_FALSE(p->font.bold);
    }
    EXPECT_TRUE(hasLine(c, xr + 40, 55, xr + 40, yt + 5, black, 1));
    EXPECT_TRUE(hasLine(c, xr + 20, 60, xr + 45, 60, black, 1));
    EXPECT_TRUE(hasLine(c, xr + 35, yt + 5, xr + 45, yt - 5, black, 1));
    const RecordedPrimitive* h = textAt(c, QStringLiteral("2,89"));
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(near(h->p1, xr + 44, 60 + 2.5 * s * t + 10));
}

TEST_F(Drawings, WithoutValuesNoDimensionIsDrawn)
{
    Model m = rafter({3, 4, 2.5f}, 0.8, 1.2f, 20);
    RecordingCanvas c = mainCanvas();
    view.GraphicValuesOn = 0;
    Zeichnen1(c, m, view);
    for (const RecordedPrimitive& p : c.primitives()) {
        if (p.kind == Kind::Text) {
            EXPECT_TRUE(p.text == "1" || p.text == "2" || p.text == "3" || p.text == "4") << p.text.toStdString();
        }
    }
}

TEST_F(Drawings, RoofingBandLabelAndSnowOverhangArrow)
{
    // Roofing 0,55 kN/m² alone at pitch 0: the band is 20 units high from
    // 8 above the rafter line; its label at the right end, 8 + 10 + 8 up.
    for (int values : {1, 0}) {
        Model m = rafter({5}, 0, 0, 0);
        m.loadValues.RafterDeadLoads[1] = 0.55f;
        m.in.SnowOverhangOn = true;
        RecordingCanvas c = fullCanvas();
        Form16Zeichnen111(c, m, values);
        const double xr = 85 + 364;
        EXPECT_TRUE(hasLine(c, 85, 68, xr, 68, platform::QBColor(0), 1));
        EXPECT_TRUE(hasLine(c, 85, 88, xr, 88, platform::QBColor(0), 1));
        EXPECT_TRUE(hasLine(c, 85, 67, 85, 97, platform::QBColor(0), 2));
        EXPECT_TRUE(hasLine(c, 85, 67, 83, 74, platform::QBColor(0), 2));
        const RecordedPrimitive* g1 = textAt(c, QStringLiteral("g1 = 0,55 kN/m²"));
        const RecordedPrimitive* se = textAt(c, QStringLiteral("Se"));
        if (values == 1) {
            ASSERT_NE(g1, nullptr);
            EXPECT_TRUE(near(g1->p1, xr + 22, 60 + 8 + 10 + 8));
            EXPECT_EQ(g1->font.name, QStringLiteral("Arial"));
            EXPECT_DOUBLE_EQ(g1->font.size, 14);
            ASSERT_NE(se, nullptr);
            EXPECT_TRUE(near(se->p1, 70, 80));
        } else {
            EXPECT_EQ(g1, nullptr);
            EXPECT_EQ(se, nullptr);
        }
    }
}

TEST_F(Drawings, DeadLoadBandsStackAndTheFinishingBandsSplitAtSpanOne)
{
    // Two spans of 4 m, pitch 0; g1 0,4, g2 0,2, g3 0,8, g4 0,4: r = 20 / 0,8.
    // g1 20·0,4/0,8 = 10 high, g2 5 high 10 above, g3 and g4 10 above g2.
    Model m = rafter({4, 4}, 0, 0, 0);
    auto& T = m.loadValues.RafterDeadLoads;
    T[1] = 0.4f;
    T[2] = 0.2f;
    T[3] = 0.8f;
    T[4] = 0.4f;
    RecordingCanvas c = mainCanvas();
    Zeichnen1(c, m, view);
    const double s = (300 * 689.0 / 449.0 - 70) / 8;
    const double x1 = 85 + 4 * s, x2 = 85 + 8 * s;
    const auto black = platform::QBColor(0);
    EXPECT_TRUE(hasLine(c, 85, 68, x2, 68, black));
    EXPECT_TRUE(hasLine(c, 85, 78, x2, 78, black));
    const double y2 = 60 + 10 + 10;
    EXPECT_TRUE(hasLine(c, 85, y2 + 8, x2, y2 + 8, black));
    EXPECT_TRUE(hasLine(c, 85, y2 + 13, x2, y2 + 13, black));
    const double y3 = y2 + 5 + 10;
    EXPECT_TRUE(hasLine(c, 85, y3 + 8, x1, y3 + 8, black));
    EXPECT_TRUE(hasLine(c, 85, y3 + 28, x1, y3 + 28, black));
    EXPECT_TRUE(hasLine(c, x1, y3 + 8, x2, y3 + 8, black));
    EXPECT_TRUE(hasLine(c, x1, y3 + 18, x2, y3 + 18, black));
    ASSERT_NE(textAt(c, QStringLiteral("g3 = 0,80 kN/m²")), nullptr);
    ASSERT_NE(textAt(c, QStringLiteral("g4 = 0,40 kN/m²")), nullptr);
}

TEST_F(Drawings, FlatRoofWindBandsStandOutsideTheDeadLoads)
{
    // Pitch 0, 8 m; g1 0,5, zone G −1,00 over 1 m, H −0,50 over 3 m, I over
    // the rest: r = 20, D0 = 0,5 · 20 + 32 = 42; G from y 102 to 122.
    Model m = rafter({8}, 0, 0, 0);
    LoadValues& lv = m.loadValues;
    lv.RafterDeadLoads[1] = 0.5f;
    lv.windLoad(7) = -1.0f;
    lv.windLoad(1) = -0.5f;
    lv.windLoad(13) = -0.25f;
    lv.windLoad(21) = 0.2f;
    lv.WindEdgeAreaEnd = 1;
    lv.WindMiddleAreaLength = 3;
    lv.WindInnerAreaLength = 4;
    const double k = 45.5;
    const auto black = platform::QBColor(0);
    for (int form : {1, 16}) {
        RecordingCanvas c = form == 1 ? mainCanvas() : fullCanvas();
        const double kk = form == 1 ? (300 * 689.0 / 449.0 - 70) / 8 : k;
        if (form == 1)
            Zeichnen1(c, m, view);
        else
            Form16Zeichnen111(c, m, 1);
        EXPECT_TRUE(hasLine(c, 85, 102, 85 + kk, 102, black)) << form;
        EXPECT_TRUE(hasLine(c, 85, 122, 85 + kk, 122, black)) << form;
        EXPECT_TRUE(hasLine(c, 85 + kk, 102, 85 + 4 * kk, 102, black)) << form;
        EXPECT_TRUE(hasLine(c, 85 + kk, 112, 85 + 4 * kk, 112, black)) << form;
        // Area I: entry 13 in the main window, the positive value 21 full-screen.
        const double hI = form == 1 ? 5 : 4;
        EXPECT_TRUE(hasLine(c, 85 + 4 * kk, 102 + hI, 85 + 8 * kk, 102 + hI, black)) << form;
        // The G label's leader ends in the left margin at x 45.
        EXPECT_TRUE(hasLine(c, 85, 112, 45, 102 - 10 - 10, black)) << form;
        EXPECT_NE(textAt(c, QStringLiteral("w = -1,00 kN/m²")), nullptr) << form;
        EXPECT_NE(textAt(c, QStringLiteral("w = -0,50 kN/m²")), nullptr) << form;
    }
}

TEST_F(Drawings, SnowBandRisesOverLowPitches)
{
    // 5 m at pitch 10 and 11: the band's base 70 above the top, plus 30 up to 10°.
    for (double pitch : {10.0, 11.0}) {
        Model m = rafter({5}, 0, 0, pitch);
        m.loadValues.RafterSnowLoads[1] = 0.68f;
        RecordingCanvas c = fullCanvas();
        Form16Zeichnen111(c, m, 1);
        const double a = pitch * 3.1415927 / 180;
        const double k = std::min(364 / 5.0, 230 / (5 * std::tan(a)));
        const double yb = 60 + k * 5 * std::tan(a) + 70 + (pitch <= 10 ? 30 : 0);
        EXPECT_TRUE(hasLine(c, 85, yb, 85 + 5 * k, yb, platform::QBColor(0), 1)) << pitch;
        EXPECT_TRUE(hasLine(c, 85, yb + 20, 85 + 5 * k, yb + 20, platform::QBColor(0), 1)) << pitch;
        EXPECT_NE(textAt(c, QStringLiteral("s = 0,68 kN/m²")), nullptr);
    }
}

TEST_F(Drawings, AdditionalUniformLoadsScaleToTheLargestOfTheGroup)
{
    // Group g: 2 and 4 kN/m vertical on the two spans: m 4, LS 3,75, bands
    // 7,5 and 15 high above the members' ends plus 8.
    Model m = rafter({4, 4}, 0, 0, 0);
    m.in.AdditionalLoadCount = 2;
    auto& rows = m.loads.of(1);
    for (int i = 1; i <= 2; ++i) {
        MemberLoad q;
        q.member = i;
        q.type = 1;
        q.direction = 2;
        q.qzStart = q.qzEnd = 2.0 * i;
        rows.push_back(q);
    }
    m.FirstAdditionalItem[1] = 1;
    RecordingCanvas c = mainCanvas();
    Zeichnen2(c, m, view);
    const double k = (300 * 689.0 / 449.0 - 70) / 8;
    const auto black = platform::QBColor(0);
    EXPECT_TRUE(hasLine(c, 85, 68, 85 + 4 * k, 68, black));
    EXPECT_TRUE(hasLine(c, 85, 75.5, 85 + 4 * k, 75.5, black));
    EXPECT_TRUE(hasLine(c, 85 + 4 * k, 83, 85 + 8 * k, 83, black));
    // The uniform band's arrow: tip on the base line in the middle.
    EXPECT_TRUE(hasLine(c, 85 + 2 * k, 68, 85 + 2 * k - 5, 73, black));
    EXPECT_EQ(textsOf(c, QStringLiteral("g")).size(), 2u);
    EXPECT_EQ(view.CurrentGraphic, 2);
    EXPECT_EQ(view.GraphicDrawn, 2);
}

TEST_F(Drawings, LegendOfTheLoadGroups)
{
    const struct {
        bool full;
        double box;
        double textX;
        double size;
    } cases[] = {{false, 550, 565, 8}, {true, 490, 505, 12}};
    const struct {
        double y;
        int colour;
        const char* text;
    } rows[] = {{260, 0, "LF g"}, {240, 2, "LF s"}, {220, 4, "LF w"}, {200, 9, "LF q"}};
    for (const auto& k : cases) {
        Model m = rafter({4}, 0, 0, 0);
        m.in.AdditionalLoadCount = 1;
        MemberLoad q;
        q.member = 1;
        q.type = 2;
        q.direction = 2;
        q.x = 2;
        q.pz = 5;
        m.loads.of(9).push_back(q);
        m.FirstAdditionalItem[9] = 1;
        RecordingCanvas c = k.full ? fullCanvas() : mainCanvas();
        if (k.full)
            Form14Zeichnen111(c, m, 1, 1);
        else
            Zeichnen2(c, m, view);
        for (const auto& r : rows) {
            bool box = false;
            for (const RecordedPrimitive& p : c.primitives())
                if (p.kind == Kind::FilledBox && p.color == platform::QBColor(r.colour)
                    && near(p.p1, k.box, r.y) && near(p.p2, k.box + 10, r.y + 10))
                    box = true;
            EXPECT_TRUE(box) << r.text;
            const RecordedPrimitive* t = textAt(c, QString::fromUtf8(r.text));
            ASSERT_NE(t, nullptr);
            EXPECT_TRUE(near(t->p1, k.textX, r.y + 12));
            EXPECT_EQ(t->color, platform::QBColor(0));
            EXPECT_EQ(t->font.name, QStringLiteral("Arial"));
            EXPECT_DOUBLE_EQ(t->font.size, k.size);
        }
        // The point load of group q: a 30-unit shaft down onto the span's middle.
        const double x = k.full ? 85 + 2 * 91.0 : 85 + 2 * (300 * 689.0 / 449.0 - 70) / 4;
        EXPECT_TRUE(hasLine(c, x, 60, x, 90, platform::QBColor(9), 2));
        EXPECT_NE(textAt(c, QStringLiteral("Q")), nullptr);
    }
}

TEST_F(Drawings, TitleOfTheAdditionalLoadPicture)
{
    const RecordedPrimitive* t = nullptr;
    {
        Model m = rafter({4}, 0, 0, 0);
        RecordingCanvas c = mainCanvas();
        Zeichnen2(c, m, view);
        t = textAt(c, QStringLiteral("Es sind keine Zusatzlasten vorhanden !"));
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(near(t->p1, 70, 360));
        EXPECT_EQ(t->font.name, QStringLiteral("Arial"));
        EXPECT_DOUBLE_EQ(t->font.size, 9);
        EXPECT_TRUE(t->font.bold);
        EXPECT_EQ(t->color, platform::QBColor(6));
        EXPECT_EQ(c.findText(QStringLiteral("LF g")), nullptr);
    }
    {
        Model m = rafter({4}, 0, 0, 0);
        RecordingCanvas c = fullCanvas();
        Form14Zeichnen111(c, m, 1, 1);
        t = textAt(c, QStringLiteral("Es sind keine Zusatzlasten vorhanden !"));
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(near(t->p1, 70, 380));
        EXPECT_DOUBLE_EQ(t->font.size, 12);
    }
    for (bool lowland : {true, false}) {
        Model m = rafter({4}, 0, 0, 0);
        m.in.SnowDriftOn = true;
        m.in.NorthLowlandSnow = lowland;
        RecordingCanvas c = fullCanvas();
        Form14Zeichnen111(c, m, 1, 1);
        t = textAt(c, lowland ? QStringLiteral("Zusatzlasten: (Werte für Schneelasten immer 1,00-fach!)")
                              : QStringLiteral("Zusatzlasten:"));
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(near(t->p1, 90, 380));
        EXPECT_DOUBLE_EQ(t->font.size, 16);
        EXPECT_TRUE(t->font.bold);
        EXPECT_TRUE(t->font.underline);
    }
}

TEST_F(Drawings, DriftWedgeOverTheLastPartOfTheRafter)
{
    // Step towards the higher roof, ls 5 m on an 8 m rafter at pitch 0:
    // the wedge runs from x 85 + 3k to the right end, rising to s2; s2 = 1,6
    // is the largest ordinate, so 15 units at the right end, base 28 above.
    Model m = rafter({8}, 0, 0, 0);
    m.in.SnowDriftOn = true;
    m.in.StepType = 1;
    m.in.HigherRoofPitchedToAnnex = 1;
    m.loadValues.DriftLength = 5;
    m.loadValues.DriftS2 = 1.6;
    m.loadValues.DriftS3 = 0.4;
    RecordingCanvas c = mainCanvas();
    Zeichnen2(c, m, view);
    const double k = (300 * 689.0 / 449.0 - 70) / 8;
    const auto green = platform::QBColor(2);
    EXPECT_TRUE(hasLine(c, 85 + 3 * k, 88, 85 + 8 * k, 88, green));
    EXPECT_TRUE(hasLine(c, 85 + 3 * k, 88, 85 + 8 * k, 103, green));
    EXPECT_TRUE(hasLine(c, 85 + 8 * k, 88, 85 + 8 * k, 103, green));
    const RecordedPrimitive* t = textAt(c, QStringLiteral("s2+s3 = 1,60 kN/m²"));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(near(t->p1, 85 + 8 * k + 20, 60 + 30 + 15));
    EXPECT_NE(textAt(c, QStringLiteral("LF s")), nullptr);
}

TEST_F(Drawings, PartialTrapezoidLoadsStackByGroup)
{
    // g 1 → 2 and w 3 → 0 kN/m over 2 m from 1 m, 4 m rafter at pitch 0:
    // m 3, LS 5; k = 0,9 · 364 / 4 = 81,9. g on 65, w 5·2 + 16 higher.
    Model m = rafter({4}, 0, 0, 0);
    m.PartialLoadOn = -1;
    m.in.PartialLoadStart = 1;
    m.in.PartialLoadLength = 2;
    m.in.PartialLoadValues(1, 1) = 1;
    m.in.PartialLoadValues(1, 2) = 2;
    m.in.PartialLoadValues(3, 1) = 3;
    m.in.PartialLoadValues(3, 2) = 0;
    RecordingCanvas c = fullCanvas();
    Form14Zeichnen111(c, m, 1, 1);
    const double k = 0.9 * 364 / 4, xa = 85 + k, xb = 85 + 3 * k;
    EXPECT_TRUE(hasLine(c, xa, 65, xb, 65, platform::QBColor(0)));
    EXPECT_TRUE(hasLine(c, xa, 70, xb, 75, platform::QBColor(0)));
    EXPECT_TRUE(hasLine(c, xa, 91, xb, 91, platform::QBColor(4)));
    EXPECT_TRUE(hasLine(c, xa, 106, xb, 91, platform::QBColor(4)));
    const RecordedPrimitive* r = textAt(c, QStringLiteral("2,00(aus g)"));
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(near(r->p1, xb + 3, 75));
    EXPECT_FALSE(r->fontTransparent);
    EXPECT_NE(textAt(c, QStringLiteral("0,00(aus w)")), nullptr);
}

TEST_F(Drawings, TextsGrowPerZoomClickOrPerRedraw)
{
    // The base-load drawing enlarges its texts once per zoom click; the
    // additional-load drawing multiplies them by 1,15 at every redraw after a
    // click. The zoom reset brings back 8 in both.
    Model m = rafter({4, 4}, 0, 0, 0);
    const auto sizes = [&](bool additional, bool zoomStep) {
        RecordingCanvas c = mainCanvas();
        if (additional)
            Zeichnen2(c, m, view);
        else
            Zeichnen1(c, m, view, zoomStep);
        const RecordedPrimitive* n = textAt(c, QStringLiteral("1"));
        const RecordedPrimitive* d = textAt(c, QStringLiteral("8,00"));
        return std::pair{n ? n->font.size : 0.0, d ? d->font.size : 0.0};
    };
    const double f = 1.15;
    struct Case {
        bool additional;
        double afterClick, afterThreeRedraws;
    };
    for (const Case& k : {Case{false, f, f}, Case{true, f, f * f * f * f}}) {
        SCOPED_TRACE(k.additional);
        view = GraphicView{};
        EXPECT_DOUBLE_EQ(sizes(k.additional, false).first, 8);
        view.ZoomFactor = 1.15;
        EXPECT_NEAR(sizes(k.additional, true).first, 8 * k.afterClick, 1e-4);
        sizes(k.additional, false);
        sizes(k.additional, false);
        const auto [number, dimension] = sizes(k.additional, false);
        EXPECT_NEAR(number, 8 * k.afterThreeRedraws, 1e-4);
        EXPECT_NEAR(dimension, 9 * k.afterThreeRedraws, 1e-4);
        view.ZoomFactor = 0;
        view.ZoomScale = 0;
        EXPECT_DOUBLE_EQ(sizes(k.additional, false).first, 8);
    }
    // The full-screen picture of the additional loads takes the factor the
    // main window's drawings left for its support numbers alone.
    RecordingCanvas c = fullCanvas();
    Form14Zeichnen111(c, m, 1, 1.15);
    ASSERT_NE(textAt(c, QStringLiteral("1")), nullptr);
    EXPECT_NEAR(textAt(c, QStringLiteral("1"))->font.size, 9.2, 1e-9);
    EXPECT_DOUBLE_EQ(textAt(c, QStringLiteral("4,00"))->font.size, 12);
}

TEST_F(Drawings, AnEmptyModelDrawsNoSystem)
{
    Model m;
    RecordingCanvas c = mainCanvas();
    Zeichnen1(c, m, view);
    Zeichnen2(c, m, view);
    EXPECT_NE(textAt(c, QStringLiteral("Es sind keine Zusatzlasten vorhanden !")), nullptr);
    for (const RecordedPrimitive& p : c.primitives())
        EXPECT_NE(p.kind, Kind::Line);
}

TEST_F(Drawings, OffScreenPicturesForThePrintout)
{
    // 15015 × 10335 twips are 1001 × 689 pixels; the rafter line, dark blue,
    // runs at y 60 of 386 units (pixel row (386 − 60) · 689 / 386 ≈ 582) to
    // x 449 of 559 units, pixel 449 · 1001 / 559 ≈ 804.
    Model m = rafter({4, 4}, 0, 0, 0);
    for (int graphic : {1, 2}) {
        const QImage image = systemPictureImage(m, graphic, 1, 1);
        ASSERT_EQ(image.size(), QSize(1001, 689));
        EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
        int right = 0;
        for (int y = 580; y <= 584; ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == 0x000080)
                    right = std::max(right, x);
        EXPECT_NEAR(right, 449 * 1001.0 / 559, 3) << graphic;
    }
}

TEST_F(Drawings, PrintedPicturesNumberTheSupportsInTheFaceOfTheWindowsFirstDrawing)
{
    // Opening a window draws its picture once, its support numbers in the
    // designed "MS Sans Serif"; the printout draws the loaded window's picture
    // again, in the face the first drawing set last: "Arial" for the loads of
    // the base-load picture, "Technic" for the dimension chains of an
    // additional-load picture without loads.
    Model m = rafter({4, 4}, 0, 0, 0);
    for (int graphic : {1, 2}) {
        RecordingCanvas window = fullCanvas();
        window.setFontName(QStringLiteral("MS Sans Serif"));
        if (graphic == 2)
            Form14Zeichnen111(window, m, 1, 1);
        else
            Form16Zeichnen111(window, m, 1);
        const RecordedPrimitive* shown = textAt(window, QStringLiteral("1"));
        ASSERT_NE(shown, nullptr) << graphic;
        EXPECT_EQ(shown->font.name, QStringLiteral("MS Sans Serif")) << graphic;

        RecordingCanvas print = fullCanvas();
        drawSystemPicture(print, m, graphic, 1, 1);
        int lastClear = -1;
        for (int i = 0; i < print.primitives().size(); ++i)
            if (print.primitives()[i].kind == Kind::Clear)
                lastClear = i;
        ASSERT_GE(lastClear, 0) << graphic;
        EXPECT_EQ(print.primitives()[lastClear].backColor, platform::QBColor(15)) << graphic;
        int numbers = 0;
        for (int i = lastClear; i < print.primitives().size(); ++i) {
            const RecordedPrimitive& p = print.primitives()[i];
            if (p.kind == Kind::Text && (p.text == QStringLiteral("1") || p.text == QStringLiteral("3"))) {
                ++numbers;
                EXPECT_EQ(p.font.name, graphic == 2 ? QStringLiteral("Technic") : QStringLiteral("Arial"))
                    << graphic << " " << p.text.toStdString();
                EXPECT_TRUE(p.font.bold) << graphic;
            }
        }
        EXPECT_EQ(numbers, 2) << graphic;
    }
}

TEST_F(Drawings, FinishingBandOfTheOtherSpans)
{
    // Finishing load 0,5 alone (20 units high): the main window runs it to
    // the right end; the full-screen picture onto the right cantilever only
    // when the finishing is declared there.
    const double kMain5 = (300 * 689.0 / 449.0 - 70) / 5;
    const struct {
        std::vector<float> spans;
        bool finishOnCantilever;
        bool full;
        bool drawn;
        double from, to;
    } cases[] = {
        {{4}, false, false, true, 85 + 4 * kMain5, 85 + 5 * kMain5},
        {{4}, false, true, false, 0, 0},
        {{4}, true, true, true, 85 + 4 * 72.8, 449},
        {{4, 4}, false, true, true, 85 + 4 * 364 / 9.0, 85 + 8 * 364 / 9.0},
    };
    for (const auto& k : cases) {
        Model m = rafter(k.spans, 0, 1, 0);
        m.in.FinishOnRightCantilever = k.finishOnCantilever;
        m.loadValues.RafterDeadLoads[4] = 0.5f;
        RecordingCanvas c = k.full ? fullCanvas() : mainCanvas();
        if (k.full)
            Form16Zeichnen111(c, m, 1);
        else
            Zeichnen1(c, m, view);
        const bool label = textAt(c, QStringLiteral("g4 = 0,50 kN/m²")) != nullptr;
        EXPECT_EQ(label, k.drawn);
        if (k.drawn) {
            EXPECT_TRUE(hasLine(c, k.from, 68, k.to, 68, platform::QBColor(0)));
            EXPECT_TRUE(hasLine(c, k.from, 88, k.to, 88, platform::QBColor(0)));
        }
    }
}

TEST_F(Drawings, WithoutASpanOnlyTheFinishingBandsAreLeftOut)
{
    // Cantilevers 0,8 and 0,5 m alone, pitch 0: L = 1,3 m fills the width,
    // 85 to 85 + 300 x 689 / 449 - 70. g1 0,4, g3 0,8, g4 0,4: r = 20 / 0,8,
    // so g1 is 10 high over the whole length.
    Model m = rafter({}, 0.8, 0.5f, 0);
    m.in.SpanLength.redim(common::Bounds{1, 0});
    BuildRafterModel(m);
    auto& T = m.loadValues.RafterDeadLoads;
    T[1] = 0.4f;
    T[3] = 0.8f;
    T[4] = 0.4f;
    RecordingCanvas c = mainCanvas();
    Zeichnen1(c, m, view);
    const double x = 85 + 300 * 689.0 / 449.0 - 70;
    const auto black = platform::QBColor(0);
    EXPECT_TRUE(hasLine(c, 85, 68, x, 68, black));
    EXPECT_TRUE(hasLine(c, 85, 78, x, 78, black));
    EXPECT_NE(textAt(c, QStringLiteral("g1 = 0,40 kN/m²")), nullptr);
    EXPECT_EQ(textAt(c, QStringLiteral("g3 = 0,80 kN/m²")), nullptr);
    EXPECT_EQ(textAt(c, QStringLiteral("g4 = 0,40 kN/m²")), nullptr);
}

TEST_F(Drawings, ConstantWindTakesThePlaceOfTheZones)
{
    // 30°, 6 m; constant 0,60 and a zone G value 0,90 that is not drawn but
    // sets r = 20 / 0,9. Without dead loads the band stands 32 units off the
    // rafter, perpendicular to it.
    Model m = rafter({6}, 0, 0, 30);
    m.in.ConstantWindOn = true;
    LoadValues& lv = m.loadValues;
    lv.windLoad(1) = 0.6f;
    lv.windLoad(7) = 0.9f;
    lv.WindEdgeAreaEnd = 1;
    lv.WindMiddleAreaLength = 5;
    RecordingCanvas c = fullCanvas();
    Form16Zeichnen111(c, m, 1);
    const double a = 30 * 3.1415927 / 180, t = std::tan(a);
    const double k = std::min(364 / 6.0, 230 / (6 * t));
    const double d = 32 * std::cos(a);
    const double x0 = 85 - d * std::sin(a), y0 = 60 + d * std::cos(a);
    const double h = 0.6f * float(20 / 0.9f);
    const auto black = platform::QBColor(0);
    EXPECT_TRUE(hasLine(c, x0, y0, x0 + 6 * k, y0 + 6 * k * t, black));
    EXPECT_TRUE(hasLine(c, x0 - h * std::sin(a), y0 + h * std::cos(a), x0 + 6 * k - h * std::sin(a),
        y0 + 6 * k * t + h * std::cos(a), black));
    // No band over the edge zone alone.
    EXPECT_FALSE(hasLine(c, x0, y0, x0 + k, y0 + k * t, black));
    EXPECT_NE(textAt(c, QStringLiteral("w = 0,60 kN/m²")), nullptr);
    EXPECT_EQ(textAt(c, QStringLiteral("w = 0,90 kN/m²")), nullptr);
}

TEST_F(Drawings, UnderwindAtTheUpperCantileverHangsBelowWhileItIsLow)
{
    // g1 0,5 alone sets r = 40. Its base lies 25 − |w27| · r below the rafter:
    // 0,50 → 5 below, 0,625 → on the line.
    for (const auto& k : {std::pair{-0.5f, 55.0}, std::pair{-0.625f, 60.0}}) {
        Model m = rafter({4}, 0, 1, 0);
        m.in.UpperCantileverUnderwind = true;
        m.loadValues.RafterDeadLoads[1] = 0.5f;
        m.loadValues.windLoad(27) = k.first;
        RecordingCanvas c = fullCanvas();
        Form16Zeichnen111(c, m, 1);
        const double x4 = 85 + 4 * 72.8;
        EXPECT_TRUE(hasLine(c, x4, k.second, 449, k.second, platform::QBColor(0))) << k.first;
        EXPECT_TRUE(hasLine(c, x4, k.second + std::abs(k.first) * 40, 449, k.second + std::abs(k.first) * 40,
            platform::QBColor(0)))
            << k.first;
        EXPECT_NE(textAt(c, QStringLiteral("wu = ") + QString(k.first == -0.5f ? "0,50" : "0,63") + " kN/m²"), nullptr);
    }
}

// The eaves underwind band stands over the left cantilever only while its
// switch is on, as its load cases carry it: a text that is no number is off.
// On, the band adds its four sides, six strokes and the label's leader.
TEST_F(Drawings, EavesUnderwindBandOnlyWhileItsSwitchIsOn)
{
    auto lines = [](const RecordingCanvas& c) {
        return std::count_if(c.primitives().begin(), c.primitives().end(),
            [](const RecordedPrimitive& p) { return p.kind == Kind::Line; });
    };
    auto picture = [](const common::Cell& on) {
        Model m = rafter({4}, 0.8, 0, 30);
        m.in.UnderwindOn = on;
        m.loadValues.windLoad(3) = -0.4f;
        RecordingCanvas c = fullCanvas();
        Form16Zeichnen111(c, m, 1);
        return c;
    };
    const RecordingCanvas off = picture(common::Cell(false));
    EXPECT_EQ(textAt(off, QStringLiteral("wu = -0,40 kN/m²")), nullptr);
    const struct {
        const char* what;
        common::Cell value;
        bool on;
    } cases[] = {
        {"True", common::Cell(true), true},
        {"2", common::Cell(2), true},
        {"ja", common::Cell(QStringLiteral("ja")), false},
        {"\"#TRUE#\"", common::Cell(QStringLiteral("#TRUE#")), false},
        {"empty", common::Cell(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RecordingCanvas p = picture(c.value);
        EXPECT_EQ(lines(p), lines(off) + (c.on ? 4 + 6 + 1 : 0));
        EXPECT_EQ(textAt(p, QStringLiteral("wu = -0,40 kN/m²")) != nullptr, c.on);
    }
}

TEST_F(Drawings, SnowGuardArrowPointsDownTheSlope)
{
    // 1 m from the eaves on a level 5 m rafter: tip 5 above the rafter line.
    Model m = rafter({5}, 0, 0, 0);
    m.in.SnowGuardOn = true;
    m.in.SnowGuardPosition = 1;
    RecordingCanvas c = mainCanvas();
    Zeichnen1(c, m, view);
    const double s = (300 * 689.0 / 449.0 - 70) / 5;
    EXPECT_TRUE(hasLine(c, 85 + s, 65, 85 + s + 25, 65, platform::QBColor(0), 2));
    EXPECT_TRUE(hasLine(c, 85 + s, 65, 85 + s + 7, 67, platform::QBColor(0), 2));
    const RecordedPrimitive* fs = textAt(c, QStringLiteral("Fs"));
    ASSERT_NE(fs, nullptr);
    EXPECT_TRUE(near(fs->p1, 85 + s + 1, 88));
}
