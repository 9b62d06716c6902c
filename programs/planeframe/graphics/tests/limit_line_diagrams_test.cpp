#include "programs/planeframe/graphics/limit_line_diagrams.h"

#include "programs/planeframe/graphics/tests/picture_model.h"

#include "platform/core/context.h"

#include <cmath>
#include <functional>
#include <set>

namespace planeframe::test {
namespace {

using platform::QBColor;
using platform::RecordingCanvas;
using Q = DiagramQuantity;

// The main window's frame: 11535 x 6975 twips, 15 twips a pixel.
constexpr double kFrameW = 11535, kFrameH = 6975;

// Mode 3 with two load cases and one combination: the envelopes are slots 4 and 5.
constexpr int kMin = 4, kMax = 5;

struct EnvelopeFrame {
    PictureModel pm;
    Model& m = pm.m;

    explicit EnvelopeFrame(std::vector<QPointF> nodes = {{0, 0}, {6, 0}})
    {
        for (QPointF n : nodes)
            pm.node(n.x(), n.y());
        for (int i = 2; i <= int(nodes.size()); ++i)
            pm.bar(i - 1, i);
        pm.geometry();
        AllocateResultArrays(m);
        m.ResultsPresent = true;
        m.CalculationMode = 3;
        m.LoadCaseCount = 2;
        m.LfkCount = 1;
        m.ResultSetNames.redim(Bounds{1, 5});
        for (int s = 1; s <= 5; ++s)
            m.ResultSetNames(s) = QStringLiteral("Satz %1").arg(s);
        for (int b = 1; b <= m.barCount(); ++b)
            for (int k = 0; k <= 300; ++k)
                m.BarPointX(k, b) = float(k / 300.0 * m.BarLength(b).num());
    }

    Array<double, 3>& left(Q q) { return q == Q::Moment ? m.MomentLeft : (q == Q::Shear ? m.ShearLeft : m.NormalLeft); }
    // The right normal force holds singles.
    void setRight(Q q, int slot, int k, int b, double v)
    {
        if (q == Q::Normal)
            m.NormalRight(slot, k, b) = float(v);
        else
            (q == Q::Moment ? m.MomentRight : m.ShearRight)(slot, k, b) = v;
    }

    // A line of the slot over bar b, the same left and right of each point.
    void line(Q q, int slot, int b, const std::function<double(double)>& v)
    {
        for (int k = 0; k <= 300; ++k) {
            const float x = m.BarPointX(k, b);
            if (q == Q::Deflection) {
                m.DisplacementZLine(slot, k, b) = v(x);
            } else {
                left(q)(slot, k, b) = v(x);
                setRight(q, slot, k, b, v(x));
            }
        }
    }
};

DiagramOptions options(std::vector<int> bars = {1}, bool values = true, double scale = 1)
{
    DiagramOptions o;
    o.frameWidth = kFrameW;
    o.frameHeight = kFrameH;
    o.diagramScale = scale;
    o.values = values;
    o.bars = std::move(bars);
    return o;
}

RecordingCanvas canvas() { return RecordingCanvas(QSizeF(kFrameW / 15, kFrameH / 15)); }

std::vector<RecordedPrimitive> texts(const RecordingCanvas& c) { return primitivesOf(c, Kind::Text); }

// Line ends of one colour, width 1.
std::vector<RecordedPrimitive> thinLines(const RecordingCanvas& c, int colour)
{
    std::vector<RecordedPrimitive> out;
    for (const RecordedPrimitive& p : primitivesOf(c, Kind::Line))
        if (p.color == QBColor(colour) && p.drawWidth == 1)
            out.push_back(p);
    return out;
}

bool reaches(const RecordingCanvas& c, int colour, QPointF p, double tol = 1e-3)
{
    for (const RecordedPrimitive& l : thinLines(c, colour))
        if (near(l.p2, p, tol))
            return true;
    return false;
}

// --- the 6 m beam of 45 kNm at midspan

TEST(LimitLines, MomentOfASixMetreBeam)
{
    struct Case {
        QChar separator;
        const char* label;
    };
    const Case cases[] = {{u',', "45,00"}, {u'.', "45.00"}};
    for (const Case& k : cases) {
        platform::Context::instance().setDecimalSeparator(k.separator);
        EnvelopeFrame f;
        // 45 x(6 - x) / 9: 45 kNm at 3 m, the minimum envelope empty.
        f.line(Q::Moment, kMax, 1, [](double x) { return 45 * x * (6 - x) / 9; });
        f.m.MaxMoment(kMax, 1) = 45;
        f.m.MaxMomentX(kMax, 1) = 3;
        f.m.ResultSlotMaxima(1, kMax) = 45;
        RecordingCanvas c = canvas();
        const EnvelopeDrawing r = DrawLimitLines(c, f.m, Q::Moment, options());
        EXPECT_NEAR(c.ScaleWidth(), 992.258, 1e-3);
        EXPECT_NEAR(r.fit.s, 91, 1e-9);
        EXPECT_NEAR(r.fit.y0, 330, 1e-9);
        EXPECT_NEAR(r.k, 60.0 / 45, 1e-6);
        EXPECT_EQ(r.minSlot, kMin);
        EXPECT_EQ(r.maxSlot, kMax);
        bool node2 = false;
        for (const RecordedPrimitive& p : primitivesOf(c, Kind::Circle))
            node2 |= near(p.p1, {666, 330}, 1e-9) && p.radius == 1;
        EXPECT_TRUE(node2);
        // The maximum line, 60 units below the axis at midspan.
        EXPECT_TRUE(reaches(c, 12, {393, 270}));
        std::vector<RecordedPrimitive> labels;
        for (const RecordedPrimitive& t : texts(c))
            if (!t.font.underline)
                labels.push_back(t);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0].text, QLatin1String(k.label));
        EXPECT_TRUE(near(labels[0].p1, {388, 260}, 1e-3));
        EXPECT_EQ(labels[0].color, QBColor(12));
        EXPECT_FALSE(labels[0].fontTransparent);
    }
}

// --- the envelope slots follow the load cases, and the combinations in mode 3

TEST(LimitLines, EnvelopeSlotsByMode)
{
    struct Case {
        int mode, loadCases, combinations;
        int minSlot, maxSlot;
    };
    const Case cases[] = {{2, 3, 4, 4, 5}, {3, 3, 4, 8, 9}, {3, 2, 1, kMin, kMax}};
    for (const Case& k : cases) {
        EnvelopeFrame f;
        f.m.CalculationMode = Int16(k.mode);
        f.m.LoadCaseCount = Int16(k.loadCases);
        f.m.LfkCount = Int16(k.combinations);
        RecordingCanvas c = canvas();
        const EnvelopeDrawing r = DrawLimitLines(c, f.m, Q::Normal, options());
        EXPECT_EQ(r.minSlot, k.minSlot) << k.mode;
        EXPECT_EQ(r.maxSlot, k.maxSlot) << k.mode;
    }
}

// --- titles

TEST(LimitLines, Titles)
{
    struct Case {
        int what; // 1..4 limit lines, 5 soil pressure
        int mode;
        bool printout;
        const char* title; // nullptr: none
        int colour;
    };
    const Case cases[] = {
        {1, 3, false, "M - Grenzlinien aus LFK [kNm]", 4},
        {1, 2, false, "M - Grenzlinien aus Extremierung [kNm]", 4},
        {2, 3, false, "Q - Grenzlinien aus LFK [kN]", 2},
        {2, 2, false, "Q - Grenzlinien aus Extremierung [kN]", 2},
        {3, 3, false, "N - Grenzlinien aus LFK [kN]", 1},
        {3, 2, false, "N - Grenzlinien aus Extremierung [kN]", 1},
        {4, 3, false, "Verformungs - Grenzlinien aus LFK [cm]", 1},
        {4, 2, false, "Verformungs - Grenzlinien aus Extremierung [cm]", 1},
        {5, 3, false, "Bodenpressungen für Satz 2 [kN/m²]", 4},
        {1, 1, false, nullptr, 0},
        {4, 1, false, nullptr, 0},
        {1, 4, false, nullptr, 0},
        {2, 0, false, nullptr, 0},
        {4, 4, false, nullptr, 0},
        {1, 3, true, nullptr, 0},
        {4, 2, true, nullptr, 0},
        {5, 3, true, nullptr, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what * 10 + k.mode);
        EnvelopeFrame f;
        f.m.CalculationMode = Int16(k.mode);
        RecordingCanvas c = canvas();
        DiagramOptions o = options();
        o.printoutActive = k.printout;
        o.slot = 2;
        if (k.what == 5)
            DrawSoilPressureDiagram(c, f.m, o);
        else
            DrawLimitLines(c, f.m, Q(k.what), o);
        const std::vector<RecordedPrimitive> t = texts(c);
        if (!k.title) {
            EXPECT_TRUE(t.empty());
            continue;
        }
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].text, QString::fromUtf8(k.title));
        EXPECT_TRUE(near(t[0].p1, {120, 590}));
        EXPECT_TRUE(t[0].font.bold);
        EXPECT_TRUE(t[0].font.underline);
        EXPECT_EQ(t[0].font.size, 10);
        EXPECT_EQ(t[0].color, QBColor(k.colour));
    }
}

// The node numbers and the title are written on the text background that
// the drawing before left; the deformation limit lines write them opaque.
// A node number has the sign's blank in front and none behind.
TEST(LimitLines, TextBackgroundAsTheDrawingBeforeLeftIt)
{
    for (int what = 1; what <= 5; ++what)
        for (const bool before : {true, false}) {
            SCOPED_TRACE(what * 10 + int(before));
            EnvelopeFrame f;
            RecordingCanvas c = canvas();
            c.setFontTransparent(before);
            DiagramOptions o = options({1}, false);
            o.showNumbers = true;
            o.slot = 2;
            if (what == 5)
                DrawSoilPressureDiagram(c, f.m, o);
            else
                DrawLimitLines(c, f.m, Q(what), o);
            const bool expected = what == 4 ? false : before;
            const std::vector<RecordedPrimitive> t = texts(c);
            ASSERT_EQ(t.size(), 3u); // the title and the two node numbers
            EXPECT_EQ(t[0].fontTransparent, before);
            EXPECT_EQ(t[1].text, QStringLiteral(" 1"));
            EXPECT_EQ(t[2].text, QStringLiteral(" 2"));
            EXPECT_EQ(t[1].fontTransparent, expected);
            EXPECT_EQ(t[2].fontTransparent, expected);
        }
}

// --- hatching

TEST(LimitLines, ThirtyHatchLinesPerLine)
{
    struct Case {
        Q q;
        int minColour, maxColour;
        int hatches; // per line
    };
    const Case cases[] = {{Q::Moment, 4, 12, 30}, {Q::Shear, 2, 5, 30}, {Q::Normal, 1, 9, 30}, {Q::Deflection, 1, 9, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.q));
        EnvelopeFrame f;
        f.line(k.q, kMin, 1, [](double) { return -2; });
        f.line(k.q, kMax, 1, [](double) { return 3; });
        f.m.ResultSlotMaxima(int(k.q), kMin) = 2;
        f.m.ResultSlotMaxima(int(k.q), kMax) = 3;
        RecordingCanvas c = canvas();
        DrawLimitLines(c, f.m, k.q, options());
        for (int colour : {k.minColour, k.maxColour}) {
            // Lines that leave the axis (y 330) across the bar, inside the bar.
            std::set<long> xs;
            int count = 0;
            for (const RecordedPrimitive& l : thinLines(c, colour))
                if (std::abs(l.p1.y() - 330) < 1e-9 && std::abs(l.p2.y() - 330) > 1 && l.p1.x() > 121 && l.p1.x() < 665) {
                    ++count;
                    xs.insert(std::lround(l.p1.x() * 1000));
                }
            EXPECT_EQ(count, k.hatches) << colour;
            std::set<long> want;
            for (int j = 8; k.hatches && j <= 298; j += 10)
                want.insert(std::lround((120 + 91 * 6.0 * j / 300) * 1000));
            EXPECT_EQ(xs, want) << colour;
        }
        if (k.q == Q::Deflection) {
            // Only the 300 segments of each displaced axis.
            EXPECT_EQ(thinLines(c, 9).size(), 300u);
            EXPECT_EQ(thinLines(c, 1).size(), 300u);
        }
    }
}

// --- the ordinate factor

TEST(LimitLines, OrdinateFactor)
{
    struct Case {
        Q q;
        double minMax, maxMax; // the slot maxima
        double scale;
        double k;
    };
    const Case cases[] = {
        {Q::Normal, 120, 300, 1, 0.2},
        {Q::Normal, 120, 300, 2, 0.4},
        {Q::Normal, 120, 300, -1, -0.5},
        {Q::Normal, 120, 300, 0, 0},
        {Q::Moment, 0, 0, 1, 100000},
        {Q::Shear, 0, 48, 1, 1.25},
        {Q::Deflection, 2, 0, 1, 30},
        {Q::Deflection, 2, 0, -1, -30},
    };
    for (const Case& k : cases) {
        EnvelopeFrame f;
        f.m.ResultSlotMaxima(int(k.q), kMin) = float(k.minMax);
        f.m.ResultSlotMaxima(int(k.q), kMax) = float(k.maxMax);
        RecordingCanvas c = canvas();
        EXPECT_NEAR(DrawLimitLines(c, f.m, k.q, options({1}, true, k.scale)).k, k.k, 1e-6 * std::abs(k.k) + 1e-7)
            << int(k.q) << " " << k.scale;
    }
}

// --- where a positive value lies

TEST(LimitLines, SideOfThePositiveValue)
{
    struct Case {
        const char* name;
        Q q;
        double value;  // constant in both slots
        QPointF end;   // the second node; the first is the origin
        QPointF axis;  // the axis at midspan
        QPointF shift; // of the line from it
    };
    // A 6 m beam: s 91, axis at y 330; a 6 m column: s 55, y0 165.
    const Case cases[] = {
        {"tension over a beam", Q::Normal, 10, {6, 0}, {393, 330}, {0, 60}},
        {"compression under a beam", Q::Normal, -10, {6, 0}, {393, 330}, {0, -60}},
        {"tension left of a column", Q::Normal, 10, {0, 6}, {120, 330}, {-60, 0}},
        {"shear over a beam", Q::Shear, 10, {6, 0}, {393, 330}, {0, 60}},
        {"moment under a beam", Q::Moment, 10, {6, 0}, {393, 330}, {0, -60}},
        {"moment right of a column", Q::Moment, 10, {0, 6}, {120, 330}, {60, 0}},
        {"deflection under a beam", Q::Deflection, 10, {6, 0}, {393, 330}, {0, -60}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EnvelopeFrame f({{0, 0}, k.end});
        for (int slot : {kMin, kMax})
            f.line(k.q, slot, 1, [&](double) { return k.value; });
        f.m.ResultSlotMaxima(int(k.q), kMin) = f.m.ResultSlotMaxima(int(k.q), kMax) = 10;
        RecordingCanvas c = canvas();
        EXPECT_NEAR(DrawLimitLines(c, f.m, k.q, options({1}, false)).k, 6, 1e-9);
        const int maxColour = k.q == Q::Moment ? 12 : (k.q == Q::Shear ? 5 : 9);
        EXPECT_TRUE(reaches(c, maxColour, k.axis + k.shift));
        EXPECT_FALSE(reaches(c, maxColour, k.axis - k.shift));
    }
}

// --- labels

TEST(LimitLines, Labels)
{
    struct Case {
        const char* name;
        Q q;
        double start, end, maxM, minM; // deflection: maxM is the extreme deflection at 3 m
        double slotMaximum;
        bool values;
        std::vector<const char*> texts; // of the max slot, in drawing order
        QPointF first;                  // top left of the first
    };
    // 6 m beam, axis y 330; values in the max slot only.
    const Case cases[] = {
        // M: k 60 / 12.5; the start value 60 below the bar, its label 10 below the point.
        {"moment, four", Q::Moment, 12.5, -5, 7.5, -2.5, 12.5, true, {"12,50", "-5,00", "7,50", "-2,50"}, {115, 260}},
        {"moment, values off", Q::Moment, 12.5, -5, 7.5, -2.5, 12.5, false, {}, {}},
        {"moment, 0.0004 and 0.004", Q::Moment, 0.0004, 0.004, 0, 0, 0.004, true, {"0,00"}, {661, 260}},
        // Q and N: a positive value above the bar, its label 10 above the point.
        {"shear, two", Q::Shear, 12.5, -12.5, 0, 0, 12.5, true, {"12,50", "-12,50"}, {115, 400}},
        {"normal, compression", Q::Normal, -3, 0, 0, 0, 3, true, {"-3,00"}, {115, 260}},
        {"normal, 0.0004 and 0.004", Q::Normal, 0.0004, 0.004, 0, 0, 0.004, true, {"0,00"}, {661, 400}},
        {"both slots empty", Q::Normal, 0, 0, 0, 0, 0, true, {}, {}},
        // The deflection: one label at the extreme, 10 below its point.
        {"deflection", Q::Deflection, 0, 0, 1.5, 0, 1.5, true, {"1,50"}, {388, 260}},
        {"deflection 0.0000004", Q::Deflection, 0, 0, 0.0000004, 0, 1, true, {}, {}},
        {"deflection 0.000001", Q::Deflection, 0, 0, 0.000001, 0, 1, true, {"0,00"}, {388, 320}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EnvelopeFrame f;
        Model& m = f.m;
        if (k.q == Q::Deflection) {
            m.MaxDeflection(kMax, 1) = Cell(k.maxM);
            m.MaxDeflectionX(kMax, 1) = 3;
        } else {
            f.line(k.q, kMax, 1, [&](double x) { return x == 0 ? k.start : (x >= 6 ? k.end : 0); });
            m.MaxMoment(kMax, 1) = float(k.maxM);
            m.MaxMomentX(kMax, 1) = 2;
            m.MinMoment(kMax, 1) = float(k.minM);
            m.MinMomentX(kMax, 1) = 4;
        }
        m.ResultSlotMaxima(int(k.q), kMax) = float(k.slotMaximum);
        RecordingCanvas c = canvas();
        DiagramOptions o = options({1}, k.values);
        o.printoutActive = true; // no title among the texts
        DrawLimitLines(c, m, k.q, o);
        const std::vector<RecordedPrimitive> t = texts(c);
        ASSERT_EQ(t.size(), k.texts.size());
        for (std::size_t i = 0; i < t.size(); ++i)
            EXPECT_EQ(t[i].text, QLatin1String(k.texts[i])) << i;
        if (!t.empty()) {
            EXPECT_TRUE(near(t[0].p1, k.first, 1e-3)) << t[0].p1.x() << " " << t[0].p1.y();
        }
    }
}

TEST(LimitLines, LabelsOfBothSlotsPerBar)
{
    // Values in both slots of two bars: per bar four moment labels of the
    // minimum slot, then four of the maximum; two per slot for the forces.
    struct Case {
        Q q;
        int perSlot;
        int minColour, maxColour;
    };
    const Case cases[] = {{Q::Moment, 4, 4, 12}, {Q::Shear, 2, 2, 5}, {Q::Normal, 2, 1, 9}, {Q::Deflection, 1, 1, 9}};
    for (const Case& k : cases) {
        EnvelopeFrame f({{0, 0}, {3, 0}, {6, 0}});
        Model& m = f.m;
        for (int b = 1; b <= 2; ++b)
            for (int slot : {kMin, kMax}) {
                const double v = slot == kMin ? -1 : 1;
                f.line(k.q, slot, b, [&](double) { return v; });
                m.MaxMoment(slot, b) = m.MinMoment(slot, b) = float(v);
                m.MaxDeflection(slot, b) = Cell(v);
                m.ResultSlotMaxima(int(k.q), slot) = 1;
            }
        RecordingCanvas c = canvas();
        DiagramOptions o = options({1, 2});
        o.printoutActive = true;
        DrawLimitLines(c, m, k.q, o);
        const std::vector<RecordedPrimitive> t = texts(c);
        ASSERT_EQ(int(t.size()), 4 * k.perSlot) << int(k.q);
        if (k.q == Q::Deflection)
            continue; // drawn slot by slot: all minimum labels first
        for (int i = 0; i < int(t.size()); ++i)
            EXPECT_EQ(t[std::size_t(i)].color, QBColor((i / k.perSlot) % 2 == 0 ? k.minColour : k.maxColour)) << i;
    }
}

// --- soil pressure

TEST(SoilPressure, BeddedBeam)
{
    struct Case {
        const char* name;
        double pressure;     // at every point of the 5 m beam
        bool bedded;
        double f;
        double y;            // of the figure
        std::vector<QPointF> labels;
    };
    // s 546 / 5 = 109.2; the extreme at point 299, x 4.98333 m.
    const double extremeX = 120 + 109.2 * 5.0 * 299 / 300 - 5;
    const Case cases[] = {
        {"50 kN/m2", 50, true, 1.2, 270, {{115, 260}, {661, 260}, {extremeX, 260}}},
        {"empty slot", 0, true, 0, 330, {}},
        {"not bedded", 50, false, 1.2, 0, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EnvelopeFrame f({{0, 0}, {5, 0}});
        Model& m = f.m;
        m.BarBeddingModulus(1) = k.bedded ? 10000.0f : 0.0f;
        for (int j = 0; j <= 300; ++j)
            m.SoilPressureLine(2, j, 1) = float(k.pressure);
        m.MaxSoilPressure(2, 1) = float(k.pressure);
        m.MaxSoilPressureX(2, 1) = Cell(double(m.BarPointX(299, 1)));
        m.ResultSlotMaxima(5, 2) = float(k.pressure);
        RecordingCanvas c = canvas();
        DiagramOptions o = options();
        o.slot = 2;
        o.printoutActive = true;
        const EnvelopeDrawing r = DrawSoilPressureDiagram(c, m, o);
        EXPECT_NEAR(r.fit.s, 109.2, 1e-9);
        EXPECT_NEAR(r.k, k.f, 1e-6);
        const std::vector<RecordedPrimitive> red = thinLines(c, 4);
        if (!k.bedded) {
            EXPECT_TRUE(red.empty());
        } else {
            // Outline 302 lines and 30 hatch lines, the outline at midspan on y.
            EXPECT_EQ(red.size(), 332u);
            EXPECT_TRUE(reaches(c, 4, {120 + 109.2 * 2.5, k.y}));
        }
        const std::vector<RecordedPrimitive> t = texts(c);
        ASSERT_EQ(t.size(), k.labels.size());
        for (std::size_t i = 0; i < t.size(); ++i) {
            EXPECT_EQ(t[i].text, QStringLiteral("50,00"));
            EXPECT_TRUE(near(t[i].p1, k.labels[i], 1e-3)) << i << ": " << t[i].p1.x() << " " << t[i].p1.y();
        }
    }
}

// "Speichern unter" and a refused open clear the results flag but keep the
// results and the view: the lines and labels are drawn from the slots as
// long as they hold the bar.
TEST(LimitLines, DrawnFromTheSlotsWhateverTheResultsFlag)
{
    platform::Context::instance().setDecimalSeparator(u',');
    {
        EnvelopeFrame f;
        f.m.ResultsPresent = false;
        f.line(Q::Moment, kMax, 1, [](double x) { return 45 * x * (6 - x) / 9; });
        f.m.MaxMoment(kMax, 1) = 45;
        f.m.MaxMomentX(kMax, 1) = 3;
        f.m.ResultSlotMaxima(1, kMax) = 45;
        RecordingCanvas c = canvas();
        DrawLimitLines(c, f.m, Q::Moment, options());
        EXPECT_TRUE(reaches(c, 12, {393, 270}));
        EXPECT_TRUE(c.findText(QStringLiteral("45,00")));
    }
    {
        EnvelopeFrame f({{0, 0}, {5, 0}});
        Model& m = f.m;
        m.ResultsPresent = false;
        m.BarBeddingModulus(1) = 10000.0f;
        for (int j = 0; j <= 300; ++j)
            m.SoilPressureLine(2, j, 1) = 50.0f;
        m.MaxSoilPressure(2, 1) = 50.0f;
        m.MaxSoilPressureX(2, 1) = Cell(double(m.BarPointX(299, 1)));
        m.ResultSlotMaxima(5, 2) = 50.0f;
        RecordingCanvas c = canvas();
        DiagramOptions o = options();
        o.slot = 2;
        o.printoutActive = true;
        DrawSoilPressureDiagram(c, m, o);
        EXPECT_EQ(thinLines(c, 4).size(), 332u);
        EXPECT_EQ(texts(c).size(), 3u);
    }
}

TEST(SoilPressure, SmallValuesAndScaling)
{
    struct Case {
        double pressure;
        double maximum;
        double scale;
        int labels;
        double y; // of the figure
    };
    const Case cases[] = {
        {0.0004, 0.0004, 1, 0, 270},
        {0.004, 0.004, 1, 3, 270},
        {50, 50, -1, 3, 390},
        {50, 50, 0, 3, 330},
    };
    for (const Case& k : cases) {
        EnvelopeFrame f({{0, 0}, {5, 0}});
        Model& m = f.m;
        m.BarBeddingModulus(1) = 10000.0f;
        for (int j = 0; j <= 300; ++j)
            m.SoilPressureLine(2, j, 1) = float(k.pressure);
        m.MaxSoilPressure(2, 1) = float(k.pressure);
        m.ResultSlotMaxima(5, 2) = float(k.maximum);
        RecordingCanvas c = canvas();
        DiagramOptions o = options({1}, true, k.scale);
        o.slot = 2;
        o.printoutActive = true;
        DrawSoilPressureDiagram(c, m, o);
        const std::vector<RecordedPrimitive> t = texts(c);
        EXPECT_EQ(int(t.size()), k.labels) << k.pressure;
        EXPECT_TRUE(reaches(c, 4, {120 + 109.2 * 2.5, k.y}, 1e-3)) << k.pressure << " " << k.scale;
        // Labels stay below the tip of a positive value, whatever the scale.
        for (const RecordedPrimitive& p : t)
            EXPECT_NEAR(p.p1.y(), k.y - 10, 1e-3);
    }
}

} // namespace
} // namespace planeframe::test
