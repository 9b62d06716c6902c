#include "programs/planeframe/graphics/limit_line_diagrams.h"

#include "programs/planeframe/graphics/system_picture.h"
#include "programs/planeframe/model/result_sets.h"

#include "platform/core/number_format.h"

#include <cmath>

namespace planeframe {

using platform::Canvas;
using platform::QBColor;

namespace {

constexpr int kBlue = 1;
constexpr int kDarkRed = 4;
constexpr int kBrightBlue = 9;
constexpr int kLastPoint = 300;
// The factor of a slot without values: it never decides against the other slot.
constexpr double kEmptySlotFactor = 100000;

using drawn::num;
using drawn::val;

int ival(const Cell& c) { return c.isEmpty() || !std::isfinite(c.num()) ? 0 : int(std::lround(c.num())); }

double sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

bool nonZeroAt(double v, int decimals) { return std::nearbyint(v * std::pow(10.0, decimals)) != 0; }

// A node number: a blank for the sign, none behind.
QString printedNumber(int n) { return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n); }

// How the three force diagrams differ.
struct ForceStyle {
    int titleColour;
    int minColour;
    int maxColour;
    const char* letter;
    const char* unit;
    double side;       // 1: positive values right of the bar, -1: left
    double labelShift; // label offset in y per sign of the value
    bool extremes;     // the bar's extreme values are labelled too
    Array<double, 3> Model::*left;
    LineView (*right)(const Model&);
};

const ForceStyle& styleOf(DiagramQuantity q)
{
    static const ForceStyle styles[3] = {
        {4, 4, 12, "M", " [kNm]", 1, -10, true, &Model::MomentLeft,
         [](const Model& m) { return LineView(m.MomentRight); }},
        {2, 2, 5, "Q", " [kN]", -1, 10, false, &Model::ShearLeft,
         [](const Model& m) { return LineView(m.ShearRight); }},
        {1, 1, 9, "N", " [kN]", -1, 10, false, &Model::NormalLeft,
         [](const Model& m) { return LineView(m.NormalRight); }},
    };
    switch (q) {
    case DiagramQuantity::Shear: return styles[1];
    case DiagramQuantity::Normal: return styles[2];
    default: return styles[0];
    }
}

// A drawn bar in picture units.
struct BarGeometry {
    QPointF A, E;
    double c = 0, n = 0;
};

// Picture units, fit, clearing, title and nodes shared by the envelope
// drawings and the soil pressure.
class Frame {
public:
    Frame(Canvas& c, const Model& m, const DiagramOptions& o) : c_(c), m_(m), o_(o)
    {
        const double zoom = o.zoomFactor == 0 ? 1 : o.zoomFactor;
        SetPictureUnits(c, zoom, o.frameWidth, o.frameHeight);
        fit = FitDiagram(m, 546, 330, 120, 600 * zoom, 30);
        // The text background stays as the drawing before left it.
        c.Cls();
    }

    void title(int colour, const QString& text)
    {
        c_.setFontBold(true);
        c_.setFontSize(10);
        c_.setForeColor(QBColor(colour));
        c_.setFontUnderline(true);
        c_.setCurrentX(120);
        c_.setCurrentY(590);
        if (!o_.printoutActive && !text.isEmpty())
            c_.Print(text);
        c_.setFontBold(false);
        c_.setFontUnderline(false);
        c_.setDrawWidth(1);
        c_.setFontSize(8);
        c_.setForeColor(QBColor(kBlue));
    }

    bool node(int n, QPointF& p) const
    {
        if (!m_.NodeX.inRange(n) || !m_.NodeZ.inRange(n))
            return false;
        p = QPointF(fit.x0 + fit.s * num(m_.NodeX(n)), fit.y0 + fit.s * num(m_.NodeZ(n)));
        return std::isfinite(p.x()) && std::isfinite(p.y());
    }

    // Every node of the system, drawn bars or not.
    void nodes()
    {
        for (int n = 1; n <= m_.nodeCount(); ++n) {
            QPointF p;
            if (!node(n, p))
                continue;
            c_.Circle(p.x(), p.y(), 1, QBColor(kBlue));
            c_.setCurrentX(p.x() + 1);
            c_.setCurrentY(p.y() + 10);
            if (o_.showNumbers)
                c_.Print(printedNumber(n));
        }
    }

    bool bar(int b, BarGeometry& g) const
    {
        if (b < 1 || !m_.BarTable.inRange(BarEndNode, b))
            return false;
        if (!node(ival(m_.BarTable(BarStartNode, b)), g.A) || !node(ival(m_.BarTable(BarEndNode, b)), g.E))
            return false;
        g.c = val(m_.BarCos, b);
        g.n = val(m_.BarSin, b);
        return true;
    }

    QPointF axis(const BarGeometry& g, double x) const { return g.A + fit.s * x * QPointF(g.c, g.n); }

    void axisLine(const BarGeometry& g)
    {
        c_.setDrawWidth(2);
        c_.Line(g.A.x(), g.A.y(), g.E.x(), g.E.y(), QBColor(kBlue));
        c_.setDrawWidth(1);
    }

    void label(QPointF at, double value, double shiftPerSign, int decimals)
    {
        if (!nonZeroAt(value, decimals))
            return;
        c_.setCurrentX(at.x() - 5);
        c_.setCurrentY(at.y() + shiftPerSign * sign(value));
        c_.Print(platform::formatNumber(value, "0.00"));
    }

    void progress(std::size_t i) const
    {
        if (o_.progress)
            o_.progress(int(i) + 1);
    }

    DiagramFit fit;

private:
    Canvas& c_;
    const Model& m_;
    const DiagramOptions& o_;
};

// 60 units for the slot's largest value, signed by the user's scale.
double slotFactor(const Model& m, DiagramQuantity q, int slot, double scale)
{
    const double maximum = val(m.ResultSlotMaxima, int(q), slot);
    return maximum == 0 ? kEmptySlotFactor : double(float(60 / maximum * scale));
}

bool linesPresent(const Model& m, const LineView& line, int slot, int b)
{
    return m.BarPointX.inRange(kLastPoint, b) && line.inRange(slot, kLastPoint, b);
}

void drawForces(Canvas& c, const Model& m, DiagramQuantity q, const DiagramOptions& o, EnvelopeDrawing& r)
{
    const ForceStyle& st = styleOf(q);
    const LineView L = m.*st.left;
    const LineView R = st.right(m);
    Frame fr(c, m, o);
    r.fit = fr.fit;
    fr.title(st.titleColour, LimitLineTitle(m, q));
    fr.nodes();

    const int envelope[2] = {r.minSlot, r.maxSlot};
    const int colours[2] = {st.minColour, st.maxColour};
    for (std::size_t i = 0; i < o.bars.size(); ++i) {
        const int b = o.bars[i];
        c.setDrawStyle(platform::vbSolid);
        fr.progress(i);
        BarGeometry g;
        if (!fr.bar(b, g))
            continue;
        ForceLineBar line;
        line.A = g.A;
        line.E = g.E;
        line.direction = QPointF(g.c, g.n);
        line.s = r.fit.s;
        line.side = st.side * QPointF(g.n, -g.c);
        line.f = r.k;
        for (int e = 0; e < 2; ++e) {
            fr.axisLine(g);
            if (linesPresent(m, L, envelope[e], b) && R.inRange(envelope[e], kLastPoint, b))
                DrawForceLine(c, m, L, R, envelope[e], b, line, QBColor(colours[e]), true);
        }
    }

    // The labels lie over every line.
    for (std::size_t i = 0; i < o.bars.size(); ++i) {
        const int b = o.bars[i];
        fr.progress(i);
        BarGeometry g;
        if (!o.values || !fr.bar(b, g))
            continue;
        const QPointF side = st.side * QPointF(g.n, -g.c);
        auto at = [&](double x, double v) { return fr.axis(g, x) + r.k * v * side; };
        for (int e = 0; e < 2; ++e) {
            const int slot = envelope[e];
            if (!linesPresent(m, L, slot, b))
                continue;
            c.setForeColor(QBColor(colours[e]));
            c.setFontTransparent(false);
            c.setFontBold(false);
            const double start = val(R, slot, 0, b);
            const double end = val(L, slot, kLastPoint, b);
            fr.label(at(0, start), start, st.labelShift, 3);
            fr.label(at(val(m.BarPointX, kLastPoint, b), end), end, st.labelShift, 3);
            if (!st.extremes)
                continue;
            const double maxM = val(m.MaxMoment, slot, b);
            const double minM = val(m.MinMoment, slot, b);
            fr.label(at(val(m.MaxMomentX, slot, b), maxM), maxM, st.labelShift, 3);
            fr.label(at(val(m.MinMomentX, slot, b), minM), minM, st.labelShift, 3);
        }
    }
}

void drawDeformations(Canvas& c, const Model& m, const DiagramOptions& o, EnvelopeDrawing& r)
{
    Frame fr(c, m, o);
    r.fit = fr.fit;
    fr.title(kBlue, LimitLineTitle(m, DiagramQuantity::Deflection));
    c.setFontTransparent(false);
    fr.nodes();

    const int envelope[2] = {r.minSlot, r.maxSlot};
    const int colours[2] = {kBlue, kBrightBlue};
    for (int e = 0; e < 2; ++e) {
        const int slot = envelope[e];
        const platform::ColorValue colour = QBColor(colours[e]);
        for (std::size_t i = 0; i < o.bars.size(); ++i) {
            const int b = o.bars[i];
            // The progress follows the first pass only.
            if (e == 0)
                fr.progress(i);
            BarGeometry g;
            if (!fr.bar(b, g))
                continue;
            fr.axisLine(g);
            if (!linesPresent(m, m.DisplacementXLine, slot, b) || !m.DisplacementZLine.inRange(slot, kLastPoint, b))
                continue;
            for (int j = 0; j <= kLastPoint; ++j) {
                const QPointF p = fr.axis(g, val(m.BarPointX, j, b))
                                  + r.k * QPointF(val(m.DisplacementXLine, slot, j, b), -val(m.DisplacementZLine, slot, j, b));
                if (j == 0)
                    c.PSet(p.x(), p.y(), colour);
                else
                    c.LineTo(p.x(), p.y(), colour);
            }
            if (!o.values)
                continue;
            c.setForeColor(colour);
            c.setFontTransparent(false);
            const double f = val(m.MaxDeflection, slot, b);
            const QPointF q = fr.axis(g, val(m.MaxDeflectionX, slot, b)) + r.k * f * QPointF(g.n, -g.c);
            fr.label(q, f, -10, 6);
        }
    }
}

} // namespace

void EnvelopeSlots(const Model& m, int& minSlot, int& maxSlot)
{
    const ResultSetLayout l = resultSetLayout(m);
    minSlot = l.minimumSlot();
    maxSlot = l.maximumSlot();
}

QString LimitLineTitle(const Model& m, DiagramQuantity q)
{
    QString source;
    // A mode the program does not know gets no title, as the single-case mode.
    if (m.CalculationMode == 2)
        source = QStringLiteral("aus Extremierung");
    else if (m.CalculationMode == 3)
        source = QStringLiteral("aus LFK");
    else
        return {};
    if (q == DiagramQuantity::Deflection)
        return QStringLiteral("Verformungs - Grenzlinien ") + source + QStringLiteral(" [cm]");
    const ForceStyle& st = styleOf(q);
    return QLatin1String(st.letter) + QStringLiteral(" - Grenzlinien ") + source + QLatin1String(st.unit);
}

EnvelopeDrawing DrawLimitLines(Canvas& c, const Model& m, DiagramQuantity q, const DiagramOptions& o)
{
    EnvelopeDrawing r;
    EnvelopeSlots(m, r.minSlot, r.maxSlot);
    const double fMin = slotFactor(m, q, r.minSlot, o.diagramScale);
    const double fMax = slotFactor(m, q, r.maxSlot, o.diagramScale);
    r.k = fMin <= fMax ? fMin : fMax;
    if (q == DiagramQuantity::Deflection)
        drawDeformations(c, m, o, r);
    else
        drawForces(c, m, q, o, r);
    c.setDrawStyle(platform::vbSolid);
    return r;
}

QString SoilPressureTitle(const Model& m, int slot)
{
    const QString name = m.ResultSetNames.inRange(slot) ? m.ResultSetNames(slot) : QString();
    return QStringLiteral("Bodenpressungen für ") + name + QStringLiteral(" [kN/m²]");
}

EnvelopeDrawing DrawSoilPressureDiagram(Canvas& c, const Model& m, const DiagramOptions& o)
{
    EnvelopeDrawing r;
    const int slot = o.slot;
    const double maximum = val(m.ResultSlotMaxima, 5, slot);
    r.k = maximum != 0 ? double(float(60 / maximum * o.diagramScale)) : 0;
    Frame fr(c, m, o);
    r.fit = fr.fit;
    fr.title(kDarkRed, SoilPressureTitle(m, slot));
    fr.nodes();

    auto bedded = [&](int b) { return val(m.BarBeddingModulus, b) != 0; };
    const platform::ColorValue red = QBColor(kDarkRed);
    for (std::size_t i = 0; i < o.bars.size(); ++i) {
        const int b = o.bars[i];
        c.setDrawStyle(platform::vbSolid);
        fr.progress(i);
        BarGeometry g;
        if (!fr.bar(b, g))
            continue;
        fr.axisLine(g);
        if (!bedded(b) || !linesPresent(m, m.SoilPressureLine, slot, b))
            continue;
        const QPointF side(g.n, -g.c);
        auto P = [&](int k) {
            return fr.axis(g, val(m.BarPointX, k, b)) + r.k * val(m.SoilPressureLine, slot, k, b) * side;
        };
        const QPointF P0 = g.A + r.k * val(m.SoilPressureLine, slot, 0, b) * side;
        c.Line(g.A.x(), g.A.y(), P0.x(), P0.y(), red);
        c.PSet(P0.x(), P0.y());
        for (int k = 1; k <= kLastPoint; ++k) {
            const QPointF p = P(k);
            c.LineTo(p.x(), p.y(), red);
        }
        c.LineTo(g.E.x(), g.E.y(), red);
        for (int k = 8; k <= 298; k += 10) {
            const QPointF a = fr.axis(g, val(m.BarPointX, k, b));
            const QPointF p = P(k);
            c.Line(a.x(), a.y(), p.x(), p.y(), red);
        }
    }

    for (std::size_t i = 0; i < o.bars.size(); ++i) {
        const int b = o.bars[i];
        c.setDrawStyle(platform::vbSolid);
        fr.progress(i);
        BarGeometry g;
        if (!o.values || !fr.bar(b, g) || !bedded(b) || !linesPresent(m, m.SoilPressureLine, slot, b))
            continue;
        c.setForeColor(red);
        c.setFontTransparent(false);
        const QPointF side(g.n, -g.c);
        const double p0 = val(m.SoilPressureLine, slot, 0, b);
        const double p300 = val(m.SoilPressureLine, slot, kLastPoint, b);
        const double extreme = val(m.MaxSoilPressure, slot, b);
        fr.label(g.A + r.k * p0 * side, p0, -10, 3);
        fr.label(fr.axis(g, val(m.BarPointX, kLastPoint, b)) + r.k * p300 * side, p300, -10, 3);
        fr.label(fr.axis(g, val(m.MaxSoilPressureX, slot, b)) + r.k * extreme * side, extreme, -10, 3);
    }
    c.setDrawStyle(platform::vbSolid);
    return r;
}

} // namespace planeframe
