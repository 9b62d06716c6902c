/*
 * Draws the moment, shear, normal force and deflection lines of one result slot over the bars of a
 * frame model, as a full picture or as a smaller one for a quarter view. Both pictures fit the
 * model first, scale the values by the slot's stored maximum, and then use a Diagram object to
 * turn nodes and bar positions into picture points. A bar without results still gets its axis. The
 * force lines run through one shared routine that needs only the geometry of a bar and two value
 * lines. The full picture makes a second pass for its labels and also returns a marker for each
 * requested bar when it draws moments.
 */
#include "programs/planeframe/graphics/result_diagrams.h"

#include "programs/planeframe/graphics/system_picture.h"

#include "platform/core/number_format.h"

#include <cmath>

namespace planeframe {

using platform::Canvas;
using platform::QBColor;

namespace {

constexpr int kBlue = 1;
constexpr int kGreen = 2;
constexpr int kRed = 4;
constexpr int kMagenta = 13;
// Each bar has the points 0 to 300, so 301 values per line.
constexpr int kLastPoint = 300;

using drawn::num;
using drawn::val;

// An empty cell gives 0, which the callers here use as a node number; rounding keeps a number
// stored as 2.9999 from becoming node 2.
int ival(const Cell& c) { return c.isEmpty() ? 0 : int(std::lround(c.num())); }

double sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Rounded to the given decimals, as the value tests of the labels do.
bool nonZeroAt(double v, int decimals)
{
    const double f = std::pow(10.0, decimals);
    // With three decimals 0.0004 becomes 0.4 and rounds to 0, so it gets no label, while 0.0006
    // becomes 0.6 and rounds to 1.
    return std::nearbyint(v * f) != 0;
}

// A number that is not negative gets a leading space in the place of the sign, so 7 is written as
// " 7".
QString printedNumber(int n) { return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n); }

// The left and right lines hold the values just before and just after each point. They differ
// where a value jumps, and drawing both shows the jump as a step. Deflection has no such pair and
// gets an empty view, so callers must branch off before they use it.
LineView leftLine(const Model& m, DiagramQuantity q)
{
    switch (q) {
    case DiagramQuantity::Moment: return m.MomentLeft;
    case DiagramQuantity::Shear: return m.ShearLeft;
    case DiagramQuantity::Normal: return m.NormalLeft;
    default: return {};
    }
}

LineView rightLine(const Model& m, DiagramQuantity q)
{
    switch (q) {
    case DiagramQuantity::Moment: return m.MomentRight;
    case DiagramQuantity::Shear: return m.ShearRight;
    case DiagramQuantity::Normal: return m.NormalRight;
    default: return {};
    }
}

// A drawn bar: its ends and direction; `results` tells whether the slot's
// lines of the bar exist.
struct BarView {
    QPointF A, E;
    double c = 0, s = 0;
    bool results = false;
};

class Diagram {
public:
    // The canvas, the model and the options are kept as references and have to outlive the object;
    // the fit is copied.
    Diagram(Canvas& c, const Model& m, DiagramQuantity q, const DiagramOptions& o, const DiagramFit& fit)
        : c_(c), m_(m), q_(q), o_(o), fit_(fit)
    {
    }

    bool node(int n, QPointF& p) const
    {
        if (!m_.NodeX.inRange(n) || !m_.NodeZ.inRange(n))
            return false;
        p = QPointF(fit_.x0 + fit_.s * num(m_.NodeX(n)), fit_.y0 + fit_.s * num(m_.NodeZ(n)));
        // Coordinates that are not finite reject the node, and with it each bar that ends there.
        return std::isfinite(p.x()) && std::isfinite(p.y());
    }

    bool bar(int b, BarView& v) const
    {
        if (b < 1 || !m_.BarTable.inRange(BarEndNode, b))
            return false;
        if (!node(ival(m_.BarTable(BarStartNode, b)), v.A) || !node(ival(m_.BarTable(BarEndNode, b)), v.E))
            return false;
        v.c = val(m_.BarCos, b);
        v.s = val(m_.BarSin, b);
        // Tests the last point of one moment line and one displacement line for the slot and takes
        // them as a sign that the bar's other lines are there too. False still lets the caller
        // draw the axis.
        v.results = m_.ResultsPresent && m_.BarPointX.inRange(kLastPoint, b) && m_.MomentLeft.inRange(o_.slot, kLastPoint, b)
                    && m_.DisplacementXLine.inRange(o_.slot, kLastPoint, b);
        return true;
    }

    // The axis point at x metres from the bar start.
    QPointF axis(const BarView& v, double x) const { return v.A + fit_.s * x * QPointF(v.c, v.s); }
    ForceLineBar forceLine(const BarView& v, QPointF side, double f) const
    {
        ForceLineBar g;
        g.A = v.A;
        g.E = v.E;
        g.direction = QPointF(v.c, v.s);
        g.s = fit_.s;
        g.side = side;
        g.f = f;
        return g;
    }
    double pointX(int k, int b) const { return val(m_.BarPointX, k, b); }

    void nodes(double radius, QPointF numberOffset)
    {
        for (int n = 1; n <= m_.nodeCount(); ++n) {
            QPointF p;
            if (!node(n, p))
                continue;
            c_.Circle(p.x(), p.y(), radius, QBColor(kBlue));
            c_.setCurrentX(p.x() + numberOffset.x());
            c_.setCurrentY(p.y() + numberOffset.y());
            if (o_.showNumbers)
                c_.Print(printedNumber(n));
        }
    }

    void axisLine(const BarView& v)
    {
        // The width goes back to 1 at once because the result lines that follow rely on it.
        c_.setDrawWidth(2);
        c_.Line(v.A.x(), v.A.y(), v.E.x(), v.E.y(), QBColor(kBlue));
        c_.setDrawWidth(1);
    }

    void label(QPointF at, const QString& text)
    {
        c_.setCurrentX(at.x());
        c_.setCurrentY(at.y());
        c_.Print(text);
    }

protected:
    Canvas& c_;
    const Model& m_;
    DiagramQuantity q_;
    const DiagramOptions& o_;
    DiagramFit fit_;
};

// The numeric value of the quantity is the first index into the table, so the order of the
// enumerators must match the table's rows.
double slotMaximum(const Model& m, DiagramQuantity q, int slot) { return val(m.ResultSlotMaxima, int(q), slot); }

int colourOf(DiagramQuantity q)
{
    switch (q) {
    case DiagramQuantity::Moment: return kRed;
    case DiagramQuantity::Shear: return kGreen;
    default: return kBlue;
    }
}

// The side on which a positive value lies: right of the bar for the
// moment, left of it for the forces.
QPointF sideOf(DiagramQuantity q, const BarView& v)
{
    // Both vectors have length 1 if c and s are the bar's cosine and sine. For a bar from left to
    // right they are (0, -1) for the moment and (0, 1) for the forces.
    return q == DiagramQuantity::Moment ? QPointF(v.s, -v.c) : QPointF(-v.s, v.c);
}

void title(Canvas& c, int colour, const QString& text, bool write)
{
    // The state is set even when the text is not written, and the lines after the print leave the
    // plain 8-point blue font and the width 1 that the node numbers and bars start from.
    c.setFontBold(true);
    c.setFontSize(10);
    c.setFontUnderline(true);
    c.setForeColor(QBColor(colour));
    c.setCurrentX(120);
    c.setCurrentY(590);
    if (write)
        c.Print(text);
    c.setFontBold(false);
    c.setFontUnderline(false);
    c.setDrawWidth(1);
    c.setFontSize(8);
    c.setForeColor(QBColor(kBlue));
}

} // namespace

void DrawForceLine(Canvas& c, const Model& m, const LineView& left, const LineView& right, int slot, int bar,
                   const ForceLineBar& g, platform::ColorValue colour, bool markStart)
{
    auto axis = [&](double x) { return g.A + g.s * x * g.direction; };
    auto ordinate = [&](double x, double value) { return axis(x) + g.f * value * g.side; };
    auto pointX = [&](int k) { return val(m.BarPointX, k, bar); };
    // The outline begins with the right value at point 0, the one just inside the bar; the left
    // value there is not used.
    const QPointF D0 = g.A + g.f * val(right, slot, 0, bar) * g.side;
    c.Line(g.A.x(), g.A.y(), D0.x(), D0.y(), colour);
    if (markStart)
        c.PSet(D0.x(), D0.y());
    for (int k = 1; k <= kLastPoint; ++k) {
        const double x = pointX(k);
        const QPointF pl = ordinate(x, val(left, slot, k, bar));
        const QPointF pr = ordinate(x, val(right, slot, k, bar));
        // Left before right, so that a jump at a point becomes a line at a right angle to the bar.
        // LineTo goes on from the last point drawn, so nothing that moves it may come between
        // these calls.
        c.LineTo(pl.x(), pl.y(), colour);
        c.LineTo(pr.x(), pr.y(), colour);
    }
    c.LineTo(g.E.x(), g.E.y(), colour);
    // Thirty hatch lines, at the points 8, 18 and so on up to 298. They come after the outline is
    // closed because each of them moves the current point.
    for (int k = 8; k <= 298; k += 10) {
        const double x = pointX(k);
        const QPointF a = axis(x);
        const QPointF p = ordinate(x, val(right, slot, k, bar));
        c.Line(a.x(), a.y(), p.x(), p.y(), colour);
    }
}

DiagramFit FitDiagram(const Model& m, double boxWidth, double boxHeight, double x0, double pictureHeight, double yShift)
{
    // As the search starts at 0, the size is measured from the model's origin and negative
    // coordinates are not counted.
    double xmax = 0, zmax = 0;
    for (int n = 1; n <= m.nodeCount(); ++n) {
        const double x = val(m.NodeX, n);
        const double z = val(m.NodeZ, n);
        if (x > xmax)
            xmax = x;
        if (z > zmax)
            zmax = z;
    }
    const double sx = xmax != 0 ? std::fabs(boxWidth / xmax) : 0;
    const double sz = zmax != 0 ? std::fabs(boxHeight / zmax) : 0;
    DiagramFit f;
    if (sx != 0 && sz != 0)
        f.s = std::min(sx, sz);
    else if (sx != 0)
        f.s = sx;
    else if (sz != 0)
        f.s = sz;
    else
        f.s = 1;
    f.x0 = x0;
    // Centres the height in the picture and then shifts it. For a box of 546 by 330, a picture
    // height of 600, a shift of 30 and a model 10 wide and 5 high the scales are 54.6 and 66; 54.6
    // is used, and y0 is (600 - 273) / 2 + 30 = 193.5.
    f.y0 = (pictureHeight - f.s * zmax) / 2 + yShift;
    return f;
}

bool SlotHasDeflection(const Model& m, int slot)
{
    // The extremization's two envelopes follow the load cases directly;
    // every other slot up to the combinations on file has a shape, also when
    // a run left another mode's result sets standing.
    if (m.CalculationMode == 2 && (slot == m.LoadCaseCount + 1 || slot == m.LoadCaseCount + 2))
        return false;
    // With 3 load cases and an LfkCount of 4 the slots 1 to 7 have a shape; in mode 2 the slots 4
    // and 5 are taken out above.
    return slot >= 1 && slot <= m.LoadCaseCount + m.LfkCount;
}

QString DiagramTitle(const Model& m, DiagramQuantity q, int slot)
{
    // A slot without a name leaves the name empty and the rest of the title stands.
    const QString name = m.ResultSetNames.inRange(slot) ? m.ResultSetNames(slot) : QString();
    switch (q) {
    case DiagramQuantity::Moment: return QStringLiteral("M - Linien für ") + name + QStringLiteral(" [kNm]");
    case DiagramQuantity::Shear: return QStringLiteral("Q - Linien für ") + name + QStringLiteral(" [kN]");
    case DiagramQuantity::Normal: return QStringLiteral("N - Linien für ") + name + QStringLiteral(" [kN]");
    case DiagramQuantity::Deflection:
        if (!SlotHasDeflection(m, slot))
            return QStringLiteral("Verformungen für min/max nicht vorhanden!");
        return QStringLiteral("Verformungen für ") + name + QStringLiteral(" [cm]");
    }
    return {};
}

DiagramResult DrawResultDiagram(Canvas& c, const Model& m, DiagramQuantity q, const DiagramOptions& o)
{
    DiagramResult r;
    const double zoom = o.zoomFactor == 0 ? 1 : o.zoomFactor;
    const double maximum = slotMaximum(m, q, o.slot);
    // The slot's maximum is drawn 60 units from the axis at a diagramScale of 1: with a maximum of
    // 120 the factor is 0.5 and a value of 80 lies 40 units out. Without a maximum the factor is 0
    // and the line falls onto the axis.
    const double f = maximum != 0 ? float(60 / maximum * o.diagramScale) : 0;
    SetPictureUnits(c, zoom, o.frameWidth, o.frameHeight);
    r.fit = FitDiagram(m, 546, 330, 120, 600 * zoom, 30);
    c.Cls();
    // The text background stays as the last drawing left it: once values
    // were written it is opaque.
    const bool deflection = q == DiagramQuantity::Deflection;
    const int colour = deflection ? kBlue : colourOf(q);
    title(c, colour, DiagramTitle(m, q, o.slot), !o.printoutActive);
    if (deflection)
        c.setFontTransparent(false);

    Diagram d(c, m, q, o, r.fit);
    d.nodes(1, QPointF(1, 10));

    const LineView L = leftLine(m, q);
    const LineView R = rightLine(m, q);
    const int slot = o.slot;
    const bool shape = deflection && SlotHasDeflection(m, slot);
    // With a factor of 0 no ordinate has a length, so no markers are returned at all.
    const bool markers = q == DiagramQuantity::Moment && f != 0;

    // First pass: axes and lines.
    for (std::size_t i = 0; i < o.bars.size(); ++i) {
        const int b = o.bars[i];
        c.setDrawStyle(platform::vbSolid);
        // Reported before the bar is looked up, so the count also runs on over bars that are
        // skipped and ends at the number of bars asked for.
        if (o.progress)
            o.progress(int(i) + 1);
        BarView v;
        if (!d.bar(b, v))
            continue;
        d.axisLine(v);
        if (!v.results)
            continue;
        if (deflection) {
            if (!shape)
                continue;
            for (int k = 0; k <= kLastPoint; ++k) {
                // The displacements are added to the point on the undeformed axis with the same
                // factor for x and z. z is subtracted, so a positive value moves the point towards
                // smaller y. Point 0 only sets the start for the LineTo chain.
                const QPointF p = d.axis(v, d.pointX(k, b))
                                  + f * QPointF(val(m.DisplacementXLine, slot, k, b), -val(m.DisplacementZLine, slot, k, b));
                if (k == 0)
                    c.PSet(p.x(), p.y(), QBColor(kBlue));
                else
                    c.LineTo(p.x(), p.y(), QBColor(kBlue));
            }
            // The bar's value right after its line: the lines of later bars
            // are drawn over its label.
            if (o.values) {
                const double dv = val(m.MaxDeflection, slot, b);
                // The label hangs at the bar's largest deflection, at a right angle to the axis.
                // It is written without its sign; the sign only decides on which side of the curve
                // the text goes.
                const QPointF anchor = d.axis(v, val(m.MaxDeflectionX, slot, b)) + f * dv * QPointF(v.s, -v.c);
                c.setForeColor(QBColor(kBlue));
                c.setFontTransparent(false);
                if (nonZeroAt(dv, 6))
                    d.label(anchor + QPointF(-5, -10 * sign(dv)), platform::formatNumber(std::fabs(dv), "0.00"));
            }
            continue;
        }
        DrawForceLine(c, m, L, R, slot, b, d.forceLine(v, sideOf(q, v), f), QBColor(colour), true);
    }

    // Second pass: maximum ordinates, values and markers.
    if (q == DiagramQuantity::Moment)
        c.setDrawStyle(platform::vbDot);
    // A pass of its own, so that the opaque labels of the force lines are written after all the
    // lines and no later bar is drawn across them.
    for (std::size_t i = 0; i < o.bars.size(); ++i) {
        const int b = o.bars[i];
        BarView v;
        const bool drawn = d.bar(b, v) && v.results;
        DiagramMarker marker;
        // The position stays NaN for a bar that is not drawn or has no results, which tells the
        // caller that this entry has no place in the picture.
        marker.at = QPointF(qQNaN(), qQNaN());
        if (drawn && !deflection) {
            const QPointF side = sideOf(q, v);
            auto ordinate = [&](double x, double value) { return d.axis(v, x) + f * value * side; };
            const double maxM = val(m.MaxMoment, slot, b);
            const double maxX = val(m.MaxMomentX, slot, b);
            const QPointF Dmax = ordinate(maxX, maxM);
            if (q == DiagramQuantity::Moment) {
                const QPointF a = d.axis(v, maxX);
                c.Line(a.x(), a.y(), Dmax.x(), Dmax.y(), QBColor(kRed));
            }
            if (o.values) {
                c.setForeColor(QBColor(colour));
                c.setFontTransparent(false);
                // Moment labels lie beyond the point on the side of the value
                // below a bar for a positive value, force labels above.
                const double up = q == DiagramQuantity::Moment ? -10 : 10;
                auto write = [&](QPointF at, double value) {
                    if (nonZeroAt(value, 3))
                        d.label(at + QPointF(-5, up * sign(value)), platform::formatNumber(value, "0.00"));
                };
                // The right value at the first point and the left value at the last are the ones
                // just inside the bar, so jumps at its ends do not get into the labels.
                const double start = val(R, slot, 0, b);
                const double end = val(L, slot, kLastPoint, b);
                write(v.A + f * start * side, start);
                write(ordinate(d.pointX(kLastPoint, b), end), end);
                if (q == DiagramQuantity::Moment) {
                    write(Dmax, maxM);
                    const double minM = val(m.MinMoment, slot, b);
                    write(ordinate(val(m.MinMomentX, slot, b), minM), minM);
                }
            }
            if (q == DiagramQuantity::Moment) {
                marker.at = Dmax;
                marker.text = QStringLiteral("maxM = ") + platform::formatNumber(maxM, "0.00") + QStringLiteral("  bei ")
                              + platform::formatNumber(maxX, "###0.000") + QStringLiteral(" m vom Stabanfang");
                marker.placed = o.values;
            }
        }
        // One entry is added for each requested bar, drawn or not, so that a marker has the same
        // index as its bar in the options.
        if (markers)
            r.markers.push_back(marker);
    }
    c.setDrawStyle(platform::vbSolid);
    return r;
}

DiagramFit DrawQuarterDiagram(Canvas& c, const Model& m, DiagramQuantity q, const DiagramOptions& o)
{
    const double w = o.frameWidth, h = o.frameHeight;
    // The height is always 6000 units and the width follows the shape of the frame, so one unit is
    // equally long both ways: a frame of 800 by 400 gets 12000 by 6000. A height of 0 falls back
    // to a square scale.
    c.Scale(0, 6000, 6000 * (h > 0 ? w / h : 1), 0);
    const DiagramFit fit = FitDiagram(m, 4300, 4300, 1200, 6000, 300);
    const double maximum = slotMaximum(m, q, o.slot);
    // 600 of 6000 units, a tenth of the picture height, for the slot's maximum at a diagramScale
    // of 1.
    const double f = maximum != 0 ? float(600 / maximum * o.diagramScale) : 0;
    const int slot = o.slot;
    const bool deflection = q == DiagramQuantity::Deflection;
    // Normal forces and deflections are magenta here, so they stand out from the blue bar axes.
    const int colour = deflection || q == DiagramQuantity::Normal ? kMagenta : colourOf(q);
    const QString name = m.ResultSetNames.inRange(slot) ? m.ResultSetNames(slot) : QString();
    QString text;
    switch (q) {
    case DiagramQuantity::Moment: text = QStringLiteral("M - Linien für ") + name; break;
    case DiagramQuantity::Shear: text = QStringLiteral("Q - Linien für ") + name; break;
    case DiagramQuantity::Normal: text = QStringLiteral("N - Linien für ") + name; break;
    case DiagramQuantity::Deflection:
        text = SlotHasDeflection(m, slot) ? QStringLiteral("v - Figur für ") + name
                                          : QStringLiteral("Verformungen für min/max nicht vorhanden!");
        break;
    }
    c.Cls();
    // Text is transparent in this picture, so the node numbers do not cover lines; the full
    // picture may have left the canvas opaque.
    c.setFontTransparent(true);
    c.setFontBold(false);
    c.setFontUnderline(false);
    c.setFontSize(8);
    c.setForeColor(QBColor(colour));
    c.setCurrentX(1000);
    c.setCurrentY(500);
    c.Print(text);
    c.setDrawWidth(1);
    c.setForeColor(QBColor(kBlue));

    Diagram d(c, m, q, o, fit);
    d.nodes(10, QPointF(10, 100));
    const LineView L = leftLine(m, q);
    const LineView R = rightLine(m, q);
    // One pass is enough because no values or markers are written here.
    for (const int b : o.bars) {
        BarView v;
        if (!d.bar(b, v))
            continue;
        d.axisLine(v);
        if (!v.results)
            continue;
        if (deflection) {
            if (!SlotHasDeflection(m, slot))
                continue;
            for (int k = 0; k <= kLastPoint; ++k) {
                const QPointF p = d.axis(v, d.pointX(k, b))
                                  + f * QPointF(val(m.DisplacementXLine, slot, k, b), -val(m.DisplacementZLine, slot, k, b));
                if (k == 0)
                    c.PSet(p.x(), p.y(), QBColor(kMagenta));
                else
                    c.LineTo(p.x(), p.y(), QBColor(kMagenta));
            }
            continue;
        }
        DrawForceLine(c, m, L, R, slot, b, d.forceLine(v, sideOf(q, v), f), QBColor(colour), false);
    }
    return fit;
}

} // namespace planeframe
