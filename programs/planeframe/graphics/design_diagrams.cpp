#include "programs/planeframe/graphics/design_diagrams.h"

#include "programs/planeframe/model/material_classes.h"

#include "common/core/utilisation.h"
#include "platform/core/colors.h"
#include "platform/core/number_format.h"

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <functional>

namespace planeframe {

namespace {

using platform::QBColor;

constexpr int Points = ResultPoints;

template <typename T>
double at(const Array<T, 2>& a, int bar, int point)
{
    return a.inRange(bar, point) ? double(a(bar, point)) : 0.0;
}

template <typename T>
double at(const Array<T, 1>& a, int bar)
{
    return a.inRange(bar) ? double(a(bar)) : 0.0;
}

template <typename T>
bool flagAt(const Array<T, 1>& a, int bar)
{
    return a.inRange(bar) && bool(a(bar));
}

template <typename T>
bool flagAt(const Array<T, 2>& a, int bar, int end)
{
    return a.inRange(bar, end) && bool(a(bar, end));
}

double sgn(double v)
{
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

// A label is printed only when the value does not round to zero.
bool roundsToZero(double v, int decimals)
{
    const double f = decimals == 3 ? 1000.0 : 100.0;
    return platform::roundHalfEven(v * f) == 0;
}

// Which bars a kind draws, judged by the start section.
enum class Filter {
    NotConcrete,   // kinds 3, 14, 5
    Steel,         // kind 4: steel or steel free section
    StressChecked, // kinds 6, 12: e-e steel, timber, free sections, steel marker
    ElasticSteel,  // kind 7: e-e steel or steel free section
    Designed,      // kind 11: steel, timber, free sections, steel marker
    Buckling,      // kind 13: steel, timber, steel marker, not haunched
    PlasticSteel,  // kinds 8, 9, 10, 15
    RolledSteel,   // kinds 16, 17: steel codes, not haunched
    Concrete,      // kinds 1, 2
};

bool haunched(const Model& m, int bar)
{
    if (!m.BarTable.inRange(BarEndSection, bar))
        return true;
    return m.BarTable(BarEndSection, bar).num() != m.BarTable(BarStartSection, bar).num();
}

int designMethod(const Model& m, int bar)
{
    return m.SteelDesignMethod.inRange(bar) ? m.SteelDesignMethod(bar) : 0;
}

bool passes(const Model& m, int bar, Filter f)
{
    const int s = startSectionOf(m, bar);
    if (s == 0)
        return false;
    const double c = materialCodeOf(m, s);
    // A free section that the member design counts as steel.
    const bool steelFree = c == FreeSectionCode && countsAsSteel(m, s);
    switch (f) {
    case Filter::NotConcrete: return !isConcreteCode(c);
    case Filter::Steel: return shownAsSteel(m, s);
    case Filter::StressChecked:
        return (isSteelDesignCode(c) && designMethod(m, bar) == 1) || isTimberCode(c) || c == FreeSectionCode
            || hasSteelMarker(m, s);
    case Filter::ElasticSteel: return (isSteelDesignCode(c) && designMethod(m, bar) == 1) || steelFree;
    // The steel marker admits a bar whatever its code.
    case Filter::Designed:
        return isSteelDesignCode(c) || isTimberCode(c) || c == FreeSectionCode || hasSteelMarker(m, s);
    case Filter::Buckling:
        return !haunched(m, bar) && (isSteelDesignCode(c) || isTimberCode(c) || hasSteelMarker(m, s));
    case Filter::PlasticSteel: return isSteelDesignCode(c) && designMethod(m, bar) == 2;
    case Filter::RolledSteel: return !haunched(m, bar) && isSteelDesignCode(c);
    case Filter::Concrete: return isConcreteCode(c);
    }
    return false;
}

// How a value label is placed and marked.
enum class Labels {
    Three,   // start, end and bar maximum
    Middle,  // one label at mid-bar (the buckling band)
    Maximum, // the bar maximum alone (b/t)
};

// One diagram kind drawn by the shared branch.
struct BranchKind {
    int kind;
    Filter filter;
    int side;      // +1: positive values on (sin, -cos), -1: on (-sin, cos)
    int colour;    // palette index
    bool bold;     // bold label above 1
    int labelSign; // label at x + 5 s, y + 15 s sgn(v)
    Labels labels;
    std::function<double(const DesignState&, int bar, int point)> value;
    std::function<double(const DesignState&, int bar)> barMax;
    std::function<double(const DesignState&, int bar)> barMaxX;
    std::function<double(const DesignState&)> maxAll;
    std::function<bool(const Model&, const DesignState&, int bar)> notCheckable;
};

#define POINTS(arr) [](const DesignState& d, int b, int i) { return at(d.arr, b, i); }
#define PERBAR(arr) [](const DesignState& d, int b) { return at(d.arr, b); }
#define ALL(name) [](const DesignState& d) { return double(d.name); }
#define FLAG(arr) [](const Model&, const DesignState& d, int b) { return flagAt(d.arr, b); }
#define NOFLAG [](const Model&, const DesignState&, int) { return false; }

const BranchKind* branchKind(int kind)
{
    static const BranchKind kinds[] = {
        // No strength enters a stress, so a bar without one keeps its labels.
        {3, Filter::NotConcrete, +1, 4, false, -1, Labels::Three, POINTS(StressTop), PERBAR(MaxStressTop),
         PERBAR(MaxStressTopX), ALL(MaxStressTopAll), NOFLAG},
        {14, Filter::NotConcrete, +1, 12, false, -1, Labels::Three, POINTS(StressBottom), PERBAR(MaxStressBottom),
         PERBAR(MaxStressBottomX), ALL(MaxStressBottomAll), NOFLAG},
        {5, Filter::NotConcrete, -1, 9, false, +1, Labels::Three, POINTS(ShearStress), PERBAR(MaxTau), PERBAR(MaxTauX),
         ALL(MaxTauAll), NOFLAG},
        {4, Filter::Steel, -1, 4, false, +1, Labels::Three, POINTS(EquivalentStress), PERBAR(MaxEquivalentStress),
         PERBAR(MaxEquivalentStressX), ALL(MaxEquivalentStressAll), NOFLAG},
        {6, Filter::StressChecked, -1, 4, true, +1, Labels::Three, POINTS(UtilizationStress),
         PERBAR(MaxUtilizationStress), PERBAR(MaxUtilizationStressX), ALL(MaxUtilizationStressAll),
         FLAG(StressNotCheckable)},
        {12, Filter::StressChecked, -1, 9, true, +1, Labels::Three, POINTS(UtilizationShear),
         PERBAR(MaxUtilizationShear), PERBAR(MaxUtilizationShearX), ALL(MaxUtilizationShearAll),
         FLAG(ShearNotCheckable)},
        {7, Filter::ElasticSteel, -1, 4, true, +1, Labels::Three, POINTS(UtilizationEquivalent),
         PERBAR(MaxUtilizationEquivalent), PERBAR(MaxUtilizationEquivalentX), ALL(MaxUtilizationEquivalentAll),
         FLAG(EquivalentNotCheckable)},
        {11, Filter::Designed, -1, 4, true, +1, Labels::Three, POINTS(MaxUtilizationPerPoint),
         PERBAR(MaxUtilizationBar), PERBAR(MaxUtilizationBarX), ALL(MaxUtilizationAll),
         // The maximum is formed only by a run of combinations; after any
         // other run no bar shows a figure that could read as passed.
         [](const Model& m, const DesignState& d, int b) {
             return m.CalculationMode == 3
                 && (flagAt(d.StressNotCheckable, b) || flagAt(d.ShearNotCheckable, b)
                     || flagAt(d.EquivalentNotCheckable, b) || flagAt(d.BucklingNotCheckable, b)
                     || flagAt(d.PlasticNotCheckable, b) || flagAt(d.BtWebNotCheckable, b)
                     || flagAt(d.BtFlangeNotCheckable, b));
         }},
        {15, Filter::PlasticSteel, -1, 9, true, +1, Labels::Three, POINTS(UtilizationNpl), PERBAR(MaxUtilizationNpl),
         PERBAR(MaxUtilizationNplX), ALL(MaxUtilizationNplAll), FLAG(NplNotCheckable)},
        {9, Filter::PlasticSteel, -1, 4, true, +1, Labels::Three, POINTS(UtilizationMpl), PERBAR(MaxUtilizationMpl),
         PERBAR(MaxUtilizationMplX), ALL(MaxUtilizationMplAll), FLAG(MplNotCheckable)},
        {8, Filter::PlasticSteel, -1, 9, true, +1, Labels::Three, POINTS(UtilizationVpl), PERBAR(MaxUtilizationVpl),
         PERBAR(MaxUtilizationVplX), ALL(MaxUtilizationVplAll), FLAG(VplNotCheckable)},
        {10, Filter::PlasticSteel, -1, 4, true, +1, Labels::Three, POINTS(UtilizationInteraction),
         PERBAR(MaxUtilizationInteraction), PERBAR(MaxUtilizationInteractionX), ALL(MaxUtilizationInteractionAll),
         FLAG(PlasticNotCheckable)},
        {13, Filter::Buckling, -1, 4, true, +1, Labels::Middle,
         [](const DesignState& d, int b, int) { return at(d.MaxUtilizationBuckling, b); },
         PERBAR(MaxUtilizationBuckling), [](const DesignState&, int) { return 0.0; }, ALL(MaxUtilizationBucklingAll),
         FLAG(BucklingNotCheckable)},
        {16, Filter::RolledSteel, -1, 4, false, +1, Labels::Maximum, POINTS(UtilizationWebSlenderness),
         PERBAR(MaxUtilizationWebSlenderness), PERBAR(MaxUtilizationWebSlendernessX),
         ALL(MaxUtilizationWebSlendernessAll), FLAG(BtWebNotCheckable)},
        {17, Filter::RolledSteel, -1, 4, false, +1, Labels::Maximum, POINTS(UtilizationFlangeSlenderness),
         PERBAR(MaxUtilizationFlangeSlenderness), PERBAR(MaxUtilizationFlangeSlendernessX),
         ALL(MaxUtilizationFlangeSlendernessAll), FLAG(BtFlangeNotCheckable)},
    };
    for (const auto& k : kinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

#undef POINTS
#undef PERBAR
#undef ALL
#undef FLAG
#undef NOFLAG

// The geometry of one bar in picture units (offsets included): a value v at
// x metres lies at A + s x t + a v side.
struct BarFrame {
    bool valid = false;
    QPointF A, B, t, side;
    double s = 1, a = 0;
    const Model* m = nullptr;
    int bar = 0;

    double xAt(int i) const { return m->BarPointX.inRange(i, bar) ? double(m->BarPointX(i, bar)) : 0.0; }
    QPointF axis(double x) const { return A + s * x * t; }
    QPointF ordinate(double x, double v) const { return axis(x) + a * v * side; }
};

QPointF nodePoint(const Model& m, const DesignDiagramView& v, int node, bool& ok)
{
    if (!m.NodeX.inRange(node) || !m.NodeZ.inRange(node)) {
        ok = false;
        return {};
    }
    return {v.SystemScale * m.NodeX(node).num() + v.OffsetX, v.SystemScale * m.NodeZ(node).num() + v.OffsetZ};
}

int nodeOf(const Model& m, int column, int bar)
{
    return m.BarTable.inRange(column, bar) ? int(std::nearbyint(m.BarTable(column, bar).num())) : 0;
}

BarFrame barFrame(const Model& m, const DesignDiagramView& v, int bar, int side)
{
    BarFrame f;
    f.m = &m;
    f.bar = bar;
    f.s = v.SystemScale;
    f.a = v.DiagramScale;
    bool ok = true;
    f.A = nodePoint(m, v, nodeOf(m, BarStartNode, bar), ok);
    f.B = nodePoint(m, v, nodeOf(m, BarEndNode, bar), ok);
    const double sn = m.BarSin.inRange(bar) ? m.BarSin(bar).num() : 0.0;
    const double cs = m.BarCos.inRange(bar) ? m.BarCos(bar).num() : 0.0;
    f.t = {cs, sn};
    // side +1 is the right-hand side looking along the bar.
    f.side = side > 0 ? QPointF(sn, -cs) : QPointF(-sn, cs);
    f.valid = ok;
    return f;
}

void drawAxis(platform::Canvas& c, const BarFrame& f)
{
    c.setDrawStyle(platform::vbSolid);
    c.setDrawWidth(2);
    c.Line(f.A.x(), f.A.y(), f.B.x(), f.B.y(), QBColor(1));
}

// Closing lines, outline and hatching of one bar; pointAt gives P_i for
// i = 0..300, hatchValue the value a hatch line reaches.
void drawOutline(platform::Canvas& c, const BarFrame& f, platform::ColorValue colour,
                 const std::function<QPointF(int)>& pointAt, const std::function<double(int)>& hatchValue)
{
    c.setDrawWidth(1);
    const QPointF p0 = pointAt(0);
    c.Line(f.A.x(), f.A.y(), p0.x(), p0.y(), colour);
    c.PSet(p0.x(), p0.y());
    for (int i = 1; i <= Points; ++i) {
        const QPointF p = pointAt(i);
        c.LineTo(p.x(), p.y(), colour);
    }
    c.LineTo(f.B.x(), f.B.y(), colour);
    int counter = 1;
    for (int j = -10; j <= 290; ++j) {
        ++counter;
        if (counter == 10) {
            const int k = j + 10;
            const double x = f.xAt(k);
            const QPointF from = f.axis(x);
            const QPointF to = f.ordinate(x, hatchValue(k));
            c.Line(from.x(), from.y(), to.x(), to.y(), colour);
            counter = 0;
        }
    }
}

// The stress kinds; every other branch kind draws a utilisation.
bool isStress(int kind)
{
    return kind == 3 || kind == 4 || kind == 5 || kind == 14;
}

// The area of one bar's diagram: axis start, the ordinates, axis end.
QPainterPath bandOf(const BarFrame& f, const std::function<QPointF(int)>& pointAt)
{
    QPolygonF poly;
    poly << f.A;
    for (int i = 0; i <= Points; ++i)
        poly << pointAt(i);
    poly << f.B;
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    return path;
}

// Records how far down the picture the text just printed reaches: Print
// leaves the current point one text height further down the device.
void noteTextDepth(const platform::Canvas& c, DesignDiagramView& v)
{
    const double height = c.deviceSize().height();
    if (height <= 0)
        return;
    const double below = c.toDevice(c.CurrentX(), c.CurrentY()).y() / height;
    v.TextDepth = std::max(v.TextDepth, std::clamp(below, 0.0, 1.0));
}

// A label at (at + d) unless its box would touch the hatched band: a hatch
// line ending at the text reads as a minus sign ("0,36" as "-0,36"), so the
// label then moves outwards, away from the axis, until it stands clear.
void label(platform::Canvas& c, DesignDiagramView& v, const QPainterPath& band, QPointF outward, QPointF at, double dx,
           double dy, const QString& text)
{
    const QSizeF size(c.TextWidth(text), c.TextHeight(text));
    // The text hangs from its point in device terms: on a scale whose y
    // grows upwards it covers the units below that point.
    const QSizeF extent(c.pixelsPerUnitX() < 0 ? -size.width() : size.width(),
                        c.pixelsPerUnitY() < 0 ? -size.height() : size.height());
    constexpr double Gap = 1;
    QPointF topLeft = at + QPointF(dx, dy);
    const double reach = size.width() + size.height() + std::fabs(dx) + std::fabs(dy) + 4 * Gap;
    for (double moved = 0; moved <= reach; moved += 1) {
        const QRectF box = QRectF(topLeft, extent).normalized().adjusted(-Gap, -Gap, Gap, Gap);
        if (!band.intersects(box))
            break;
        topLeft += outward;
    }
    c.setCurrentX(topLeft.x());
    c.setCurrentY(topLeft.y());
    c.Print(text);
    noteTextDepth(c, v);
}

void label(platform::Canvas& c, DesignDiagramView& v, const QPainterPath& band, QPointF outward, QPointF at, double dx,
           double dy, double value, bool utilisation)
{
    label(c, v, band, outward, at, dx, dy,
          utilisation ? common::utilisationText(value) : platform::formatNumber(value, "0.00"));
}

// P_i of a branch kind's outline.
std::function<QPointF(int)> branchPoint(const BarFrame& f, const BranchKind& k, const DesignState& d)
{
    return [&f, &k, &d](int i) {
        return i == 0 ? f.A + f.a * k.value(d, f.bar, 0) * f.side : f.ordinate(f.xAt(i), k.value(d, f.bar, i));
    };
}

bool valuesOn(const DesignDiagramView& v)
{
    return v.ShowValues == 1 || v.PrintValuesDesign == 1;
}

void drawBranch(platform::Canvas& c, const Model& m, const DesignState& d, DesignDiagramView& v, const BranchKind& k)
{
    const double maxAll = k.maxAll(d);
    v.DiagramScale = maxAll != 0 ? 60.0 / std::fabs(maxAll) : 0.0;
    const platform::ColorValue colour = QBColor(k.colour);
    const int bars = m.barCount();
    for (int bar = 1; bar <= bars; ++bar) {
        const BarFrame f = barFrame(m, v, bar, k.side);
        if (!f.valid)
            continue;
        drawAxis(c, f);
        if (!passes(m, bar, k.filter))
            continue;
        drawOutline(c, f, colour, branchPoint(f, k, d), [&](int i) { return k.value(d, bar, i); });
    }
    if (!valuesOn(v))
        return;
    c.setForeColor(colour);
    c.setFontTransparent(false);
    const double dx = 5.0 * k.labelSign;
    for (int bar = 1; bar <= bars; ++bar) {
        const BarFrame f = barFrame(m, v, bar, k.side);
        if (!f.valid || !passes(m, bar, k.filter))
            continue;
        const QPainterPath band = bandOf(f, branchPoint(f, k, d));
        // A check that could not be made shows so in place of the figures of
        // the points that could, which would read as passed.
        if (k.notCheckable(m, d, bar)) {
            const double vMax = k.barMax(d, bar);
            const QPointF at = k.labels == Labels::Middle ? (f.A + f.B) / 2 + f.a * vMax * f.side
                                                          : f.ordinate(k.barMaxX(d, bar), vMax);
            const double toward = sgn(vMax) != 0 ? sgn(vMax) : 1.0;
            c.setFontBold(false);
            label(c, v, band, toward * f.side, at, dx, 15.0 * k.labelSign * toward, kNotCheckable);
            continue;
        }
        auto put = [&](QPointF at, double value) {
            if (roundsToZero(value, 3))
                return;
            c.setFontBold(k.bold && value > 1);
            label(c, v, band, sgn(value) * f.side, at, dx, 15.0 * k.labelSign * sgn(value), value, !isStress(k.kind));
        };
        switch (k.labels) {
        case Labels::Three: {
            const double v0 = k.value(d, bar, 0);
            put(f.A + f.a * v0 * f.side, v0);
            const double vEnd = k.value(d, bar, Points);
            put(f.ordinate(f.xAt(Points), vEnd), vEnd);
            const double vMax = k.barMax(d, bar);
            put(f.ordinate(k.barMaxX(d, bar), vMax), vMax);
            break;
        }
        case Labels::Middle: {
            const double eta = k.barMax(d, bar);
            put((f.A + f.B) / 2 + f.a * eta * f.side, eta);
            break;
        }
        case Labels::Maximum: {
            const double vMax = k.barMax(d, bar);
            put(f.ordinate(k.barMaxX(d, bar), vMax), vMax);
            break;
        }
        }
    }
}

// The reinforcement diagrams: kind 1 As,1 below and As,2 above the axis on
// one scale, kind 2 the shear reinforcement above it; "x" where a point fails.
struct ReinforcementPass {
    int side;
    int colour;
    double labelOffset;
    int marks; // 0 none, 1 opaque at the axis, 2 transparent 2 units above it
    std::function<double(int bar, int point)> value;
    std::function<double(int bar)> barMax, barMaxX;
    std::function<bool(int bar)> notCheckable = {}; // none: every bar designed
    std::function<bool(int bar, int end)> endNotCheckable = {};
};

// P_i of a reinforcement outline: on the axis where the point fails.
std::function<QPointF(int)> reinforcementPoint(const BarFrame& f, const ReinforcementPass& p,
                                               const std::function<bool(int bar, int point)>& exceeded)
{
    return [&f, &p, &exceeded](int i) {
        if (i == 0)
            return f.A + f.a * p.value(f.bar, 0) * f.side;
        return exceeded(f.bar, i) ? f.axis(f.xAt(i)) : f.ordinate(f.xAt(i), p.value(f.bar, i));
    };
}

void drawReinforcementPass(platform::Canvas& c, const Model& m, DesignDiagramView& v, const ReinforcementPass& p,
                           const std::function<bool(int bar, int point)>& exceeded)
{
    const platform::ColorValue colour = QBColor(p.colour);
    const int bars = m.barCount();
    for (int bar = 1; bar <= bars; ++bar) {
        const BarFrame f = barFrame(m, v, bar, p.side);
        if (!f.valid)
            continue;
        drawAxis(c, f);
        if (!passes(m, bar, Filter::Concrete))
            continue;
        drawOutline(c, f, colour, reinforcementPoint(f, p, exceeded), [&](int i) { return p.value(bar, i); });
    }
    const bool values = valuesOn(v);
    c.setForeColor(colour);
    c.setFontTransparent(false);
    c.setFontBold(false);
    for (int bar = 1; bar <= bars; ++bar) {
        const BarFrame f = barFrame(m, v, bar, p.side);
        if (!f.valid || !passes(m, bar, Filter::Concrete))
            continue;
        if (values) {
            const QPainterPath band = bandOf(f, reinforcementPoint(f, p, exceeded));
            auto put = [&](QPointF at, double value) {
                if (!roundsToZero(value, 2))
                    label(c, v, band, sgn(value) * f.side, at, 5.0, p.labelOffset * sgn(value), value, false);
            };
            // A design not made keeps its zeros, which would read as no steel
            // needed: an end not designed loses its label, and a bar with any
            // such point shows the note in place of its maximum.
            const auto designed = [&](int end) { return !(p.endNotCheckable && p.endNotCheckable(bar, end)); };
            if (!exceeded(bar, 0) && designed(1))
                put(f.A + f.a * p.value(bar, 0) * f.side, p.value(bar, 0));
            if (!exceeded(bar, Points) && designed(2))
                put(f.ordinate(f.xAt(Points), p.value(bar, Points)), p.value(bar, Points));
            if (p.notCheckable && p.notCheckable(bar)) {
                const double vMax = p.barMax(bar);
                const double toward = sgn(vMax) != 0 ? sgn(vMax) : 1.0;
                label(c, v, band, toward * f.side, f.ordinate(p.barMaxX(bar), vMax), 5.0, p.labelOffset * toward,
                      kNotCheckable);
            } else {
                put(f.ordinate(p.barMaxX(bar), p.barMax(bar)), p.barMax(bar));
            }
        }
        // The marks tell a failing point from one that needs nothing, so
        // they stand with or without value labels.
        if (p.marks == 0)
            continue;
        for (int i = 0; i <= Points; ++i) {
            if (!exceeded(bar, i))
                continue;
            QPointF at = f.axis(f.xAt(i));
            if (p.marks == 2) {
                at.ry() += 2;
                c.setFontTransparent(true);
            }
            c.setCurrentX(at.x());
            c.setCurrentY(at.y());
            c.Print(QStringLiteral("x"));
            noteTextDepth(c, v);
            c.setFontTransparent(false);
        }
    }
}

void Zeichnen555(platform::Canvas& c, const Model& m, const DesignState& d, DesignDiagramView& v, int k)
{
    if (k == 1) {
        v.DiagramScale = d.MaxReinforcementAll != 0 ? 60.0 / std::fabs(d.MaxReinforcementAll) : 0.0;
        auto ratio = [&](int bar, int i) { return at(d.ReinforcementRatio, bar, i) > 9; };
        const ReinforcementPass as1{+1,
                                    1,
                                    -3,
                                    1,
                                    [&](int b, int i) { return at(d.ReinforcementBottom, b, i); },
                                    [&](int b) { return at(d.MaxReinforcementBottom, b); },
                                    [&](int b) { return at(d.MaxReinforcementBottomX, b); },
                                    [&](int b) { return flagAt(d.ConcreteNotCheckable, b); },
                                    [&](int b, int e) { return flagAt(d.ConcreteNotCheckableEnds, b, e); }};
        const ReinforcementPass as2{-1,
                                    9,
                                    15,
                                    0,
                                    [&](int b, int i) { return at(d.ReinforcementTop, b, i); },
                                    [&](int b) { return at(d.MaxReinforcementTop, b); },
                                    [&](int b) { return at(d.MaxReinforcementTopX, b); }};
        // The ratio belongs to the point: both outlines drop to the axis there.
        drawReinforcementPass(c, m, v, as1, ratio);
        drawReinforcementPass(c, m, v, as2, ratio);
    } else if (k == 2) {
        v.DiagramScale = d.MaxShearReinforcementAll != 0 ? 60.0 / std::fabs(d.MaxShearReinforcementAll) : 0.0;
        auto exceeded = [&](int bar, int i) {
            return d.ShearCapacityExceeded.inRange(bar, i) && bool(d.ShearCapacityExceeded(bar, i));
        };
        const ReinforcementPass asv{-1,
                                    9,
                                    15,
                                    2,
                                    [&](int b, int i) { return at(d.ShearReinforcement, b, i); },
                                    [&](int b) { return at(d.MaxShearReinforcement, b); },
                                    [&](int b) { return at(d.MaxShearReinforcementX, b); },
                                    [&](int b) { return flagAt(d.ConcreteShearNotCheckable, b); },
                                    [&](int b, int e) { return flagAt(d.ConcreteShearNotCheckableEnds, b, e); }};
        drawReinforcementPass(c, m, v, asv, exceeded);
    }
}

} // namespace

QString Zeichnen56(int kind)
{
    static const char* const titles[DesignDiagramKinds] = {
        "Längsbewehrung As,1 / As,2 [cm²]    (x = zul. Bewehrungsgrad überschritten)",
        "Querkraftbewehrung as,v [cm²/m]    (x = VRd,max überschritten)",
        "Längsspannungen Sigma oben [kN/cm²]",
        "Vergleichsspannungen Sigma,v [kN/cm²]",
        "Schubspannungen Tau [kN/cm²]",
        "Ausnutzung eta Längsspannungen",
        "Ausnutzung eta Vergleichsspannungen",
        "Ausnutzung eta V,pl",
        "Ausnutzung eta M,pl",
        "Ausnutzung eta Interaktion e-p",
        "maximale Ausnutzung",
        "Ausnutzung eta Schubspannungen",
        "Ausnutzung eta Knicknachweis",
        "Längsspannungen Sigma unten [kN/cm²]",
        "Ausnutzung eta N,pl",
        "Ausnutzung b/t für Stege",
        "Ausnutzung b/t für Flansche",
    };
    if (kind < 1 || kind > DesignDiagramKinds)
        return {};
    return QString::fromUtf8(titles[kind - 1]);
}

void Zeichnen55(platform::Canvas& c, const Model& m, const DesignState& d, DesignDiagramView& v, int kind,
                double frameWidth, double frameHeight)
{
    if (v.ZoomStep == 0)
        v.ZoomStep = 1;
    v.TextDepth = 0;
    double maxX = 0, maxZ = 0;
    const int nodes = m.nodeCount();
    for (int n = 1; n <= nodes; ++n) {
        if (!m.NodeX.inRange(n) || !m.NodeZ.inRange(n))
            continue;
        maxX = std::max(maxX, m.NodeX(n).num());
        maxZ = std::max(maxZ, m.NodeZ(n).num());
    }
    const double aspect = frameHeight > 0 && frameWidth > 0 ? frameWidth * 600.0 / frameHeight : 892.0;
    c.Scale(0, 600, v.ZoomStep * aspect, 600 - 600 * v.ZoomStep);
    // A scale that cannot be computed keeps its value from the call before.
    if (maxX != 0)
        v.ScaleX = std::fabs(588.0 / maxX);
    if (maxZ != 0)
        v.ScaleZ = std::fabs(330.0 / maxZ);
    if ((v.ScaleZ == 0 && v.ScaleX > v.ScaleZ) || (v.ScaleX != 0 && v.ScaleX < v.ScaleZ) || v.ScaleZ == v.ScaleX)
        v.SystemScale = v.ScaleX;
    else
        v.SystemScale = v.ScaleZ;
    if (v.SystemScale == 0)
        v.SystemScale = 1;
    v.OffsetX = 120;
    v.OffsetZ = (600 * v.ZoomStep - v.SystemScale * maxZ) / 2 - 20;

    c.Cls();
    c.setFontBold(true);
    c.setFontSize(10);
    c.setForeColor(QBColor(0));
    c.setFontUnderline(true);
    c.setCurrentX(120);
    c.setCurrentY(590);
    const QString title = Zeichnen56(kind);
    if (!title.isEmpty())
        c.Print(title);
    c.setFontBold(false);
    c.setFontUnderline(false);
    c.setDrawWidth(1);
    c.setFontSize(8);
    c.setForeColor(QBColor(1));

    for (int n = 1; n <= nodes; ++n) {
        bool ok = true;
        const QPointF p = nodePoint(m, v, n, ok);
        if (ok)
            c.Circle(p.x(), p.y(), 1, QBColor(1));
    }

    if (kind == 1 || kind == 2)
        Zeichnen555(c, m, d, v, kind);
    else if (const BranchKind* k = branchKind(kind))
        drawBranch(c, m, d, v, *k);
    c.setDrawStyle(platform::vbSolid);
}

} // namespace planeframe
