/*
 * Draws the structural system of one load case onto a canvas: nodes, bars, supports, overall
 * dimensions, loads, numbers and legends. DrawSystemPicture is the way in; it computes the scale
 * and offsets with FitSystem, sets the canvas units, then calls the drawing steps of the local
 * class Picture in a fixed order. Model coordinates pass through nodePoint and bar, which turn
 * table rows into drawing points and reject entries that cannot be read. Load symbols keep a fixed
 * size in drawing units, while line loads get ordinates scaled by LoadOrdinateScale. The steps
 * share the canvas pen and font state, and some rely on what an earlier step left set, so their
 * order matters.
 */
#include "programs/planeframe/graphics/system_picture.h"

#include "platform/core/number_format.h"
#include "programs/planeframe/analysis/bar_loads.h"

#include <cmath>

namespace planeframe {

using platform::Canvas;
using platform::ColorValue;
using platform::QBColor;

namespace {

// Reads of the model that a damaged or half-built model cannot break: an
// index outside an array reads 0.
template <class A, class... I> double val(const A& a, I... i)
{
    // The check covers the whole index set at once, so a load row or bar missing from just one
    // array reads 0 there and the rest of the record is still used.
    if (!a.inRange(i...))
        return 0;
    const auto& v = a(i...);
    // Table cells are read through num(); arrays of plain numbers are simply converted, so callers
    // need not know which kind an array holds.
    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Cell>)
        return v.num();
    else
        return double(v);
}

// Rounds to the nearest whole number, unlike the int(...) casts further down, which cut off the
// fraction. An empty cell gives 0, which as a node or bar number lies below 1 and is rejected by
// nodePoint or bar.
int ival(const Cell& c) { return c.isEmpty() ? 0 : int(std::lround(c.num())); }

constexpr double kArcStart = 225 * 3.1415 / 180;
constexpr double kArcEnd = 135 * 3.1415 / 180;

QString fmt(double v, const char* pattern) { return platform::formatNumber(v, pattern); }

// A whole number as a print of a number shows it: a blank for the sign and one after.
QString printedNumber(int n) { return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n) + QStringLiteral(" "); }

double sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Holds references only, so the canvas, model, fit and options must outlive it. Methods do not
// restore the pen and font settings they found; each sets what it needs or builds on the step
// before.
class Picture {
public:
    Picture(Canvas& c, const Model& m, const SystemFit& f, const SystemPictureOptions& o)
        : c(c), m(m), f(f), o(o)
    {
    }

    void system();
    void supports();
    void dimensions();
    void nodeLoads(int lc);
    void barLoads(int lc);
    void selfWeight();
    void barNumbers();
    void captions(int lc);

private:
    // One bar ready for drawing: a and e are node numbers, A and E the same nodes in drawing
    // units. The pair c, s is the direction of the bar, while length, dx and dz stay in model
    // units and must be multiplied by DrawScale before they are added to a point.
    struct Bar {
        int a = 0, e = 0;
        QPointF A, E;
        double c = 0, s = 0, length = 0, dx = 0, dz = 0;
    };

    bool nodePoint(int n, QPointF& p) const
    {
        // The number is checked against the node count as well as the array bounds, because the
        // arrays may be larger than the count. When the result is false, p is left as it was.
        if (n < 1 || n > m.nodeCount() || !m.NodeX.inRange(n) || !m.NodeZ.inRange(n))
            return false;
        p = QPointF(f.DrawScale * m.NodeX(n).num() + f.DrawOffsetX, f.DrawScale * m.NodeZ(n).num() + f.DrawOffsetY);
        return true;
    }
    // False for a bar whose number or nodes lie outside the tables: such a
    // bar, and every load on it, is left out.
    bool bar(int b, Bar& out) const
    {
        if (b < 1 || b > m.barCount() || !m.BarTable.inRange(BarEndNode, b))
            return false;
        out.a = ival(m.BarTable(BarStartNode, b));
        out.e = ival(m.BarTable(BarEndNode, b));
        if (!nodePoint(out.a, out.A) || !nodePoint(out.e, out.E))
            return false;
        // Direction and length come from the bar arrays of the model, not from A and E. Where such
        // an array has no entry the value is 0, and the bar is still accepted because its end
        // points are known.
        out.c = val(m.BarCos, b);
        out.s = val(m.BarSin, b);
        out.length = val(m.BarLength, b);
        out.dx = val(m.BarDx, b);
        out.dz = val(m.BarDz, b);
        // A bar of length 0 has no direction; nothing undefined reaches a coordinate.
        for (double* v : {&out.c, &out.s, &out.length, &out.dx, &out.dz})
            if (!std::isfinite(*v))
                *v = 0;
        return true;
    }
    // The colour is a QBColor index, not a colour value; both overloads convert it here.
    void line(QPointF a, QPointF b, int colour) { c.Line(a.x(), a.y(), b.x(), b.y(), QBColor(colour)); }
    void line(double x1, double y1, double x2, double y2, int colour) { c.Line(x1, y1, x2, y2, QBColor(colour)); }
    void text(QPointF at, const QString& t)
    {
        c.setCurrentX(at.x());
        c.setCurrentY(at.y());
        c.Print(t);
    }
    void moment(QPointF centre, double value, double e, bool smallCircle);
    void globalLoad(int lc, int j, const Bar& b, bool horizontal, double k);
    void acrossLoad(int lc, int j, const Bar& b, double k);
    void pointLoad(int lc, int j, const Bar& b, int dir);
    void pointLoad(int lc, int j, const Bar& b, int dir, double p);
    void pointMoment(int lc, int j, const Bar& b);
    void appliedFields(int lc, int j, const Bar& b, int bar, double k);

    Canvas& c;
    const Model& m;
    const SystemFit& f;
    const SystemPictureOptions& o;
};

// Draws the nodes first and then, bar by bar, the side marking followed by the bar line, so the
// thick line lies over its own marking.
void Picture::system()
{
    c.setDrawWidth(1);
    c.setFontUnderline(false);
    c.setFontSize(8);
    c.setForeColor(QBColor(4));
    for (int i = 1; i <= m.nodeCount(); ++i) {
        QPointF p;
        if (nodePoint(i, p))
            c.Circle(p.x(), p.y(), 1, QBColor(1));
    }
    const double h = 3.5;
    for (int i = 1; i <= m.barCount(); ++i) {
        Bar b;
        if (!bar(i, b))
            continue;
        if (val(m.BarBeddingModulus, i) == 0) {
            c.setDrawStyle(platform::vbDot);
            c.setDrawWidth(1);
            const QPointF off(3 * b.s, -3 * b.c);
            line(b.A + off, b.E + off, 1);
            // Back to solid before the bar line and the hinge circles, which would otherwise be
            // dotted too.
            c.setDrawStyle(platform::vbSolid);
        } else {
            c.setDrawWidth(1);
            // A bedded bar gets 41 slanted strokes instead of the dotted line. They are spaced at
            // a fortieth of the bar length, so their distance follows the scale while their size
            // stays at 7 units each way, backward and to the side.
            for (int k = 0; k <= 40; ++k) {
                const double t = k * b.length / 40;
                const QPointF q = b.A + f.DrawScale * t * QPointF(b.c, b.s);
                line(q, q - 7 * QPointF(b.c, b.s) + 7 * QPointF(b.s, -b.c), 3);
            }
        }
        c.setDrawWidth(2);
        const double flagA = val(m.BarTable, BarHingeStartM, i);
        const double flagE = val(m.BarTable, BarHingeEndM, i);
        // Only the flags 0 (rigid) and 1 (hinged) have a bar line; a bar
        // with any other flag from a file is left without one.
        const auto known = [](double flag) { return flag == 0 || flag == 1; };
        if (known(flagA) && known(flagE)) {
            const bool hingeA = flagA == 1, hingeE = flagE == 1;
            const QPointF along(b.c, b.s);
            if (hingeA)
                c.Circle(b.A.x(), b.A.y(), h, QBColor(1));
            if (hingeE)
                c.Circle(b.E.x(), b.E.y(), h, QBColor(1));
            // At a hinged end the line stops one circle radius (3.5) short of the node, so it
            // meets the rim and the circle stays open inside.
            line(hingeA ? b.A + h * along : b.A, hingeE ? b.E - h * along : b.E, 1);
        }
        c.setDrawWidth(1);
    }
    c.setDrawWidth(1);
    c.setFontUnderline(false);
    c.setForeColor(QBColor(1));
}

// Collects the symbol of each node as segments relative to the node, with v upward, and then turns
// and draws them together. The three freedoms select the symbol: 0 is held and 1 is free. A
// combination without a branch, such as both displacements free, leaves the list empty and draws
// nothing.
void Picture::supports()
{
    struct Seg {
        double u1, v1, u2, v2;
    };
    for (int i = 1; i <= m.nodeCount(); ++i) {
        QPointF p;
        if (!nodePoint(i, p))
            continue;
        // A freedom that lies outside the array reads 0 and so counts as held.
        const int fx = int(val(m.NodeFreedom, 1, i));
        const int fz = int(val(m.NodeFreedom, 2, i));
        const int fr = int(val(m.NodeFreedom, 3, i));
        const float r = float(val(m.SupportRotation, i));
        std::vector<Seg> segs;
        // Nine short strokes from the base line at height t down to t - d, starting at u = -10,
        // -7.5 and so on up to 10, each leaning 2.5 to the left.
        auto hatch = [&](double t, double d) {
            for (int k = 0; k <= 8; ++k) {
                const double a = 20.0 * k / 8;
                segs.push_back({-10 + a, t, -12.5 + a, t - d});
            }
        };
        auto triangle = [&] {
            segs.push_back({0, 0, -10, -10});
            segs.push_back({0, 0, 10, -10});
            segs.push_back({-10, -10, 10, -10});
        };
        bool turned = false;
        if (fx == 0 && fz == 0 && fr == 1) {
            triangle();
            hatch(-10, 2.5);
            // Only the two upright triangle symbols follow the support rotation; the other
            // branches leave turned false and are drawn unrotated.
            turned = r != 0;
        } else if (fx == 1 && fz == 0 && fr == 1) {
            triangle();
            segs.push_back({-10, -12.5, 10, -12.5});
            hatch(-12.5, 2.5);
            turned = r != 0;
        } else if (fx == 0 && fz == 1 && fr == 1) {
            segs = {{0, 0, 10, 10}, {0, 0, 10, -10}, {10, -10, 10, 10}, {13.5, -10, 13.5, 10}};
        } else if (fx == 0 && fz == 0 && fr == 0) {
            segs.push_back({-10, 0, 10, 0});
            hatch(0, 5);
        } else if (fx == 1 && fz == 0 && fr == 0) {
            segs = {{-10, 0, 10, 0}, {-10, -3.5, 10, -3.5}};
            hatch(-3.5, 2.5);
        } else if (fx == 0 && fz == 1 && fr == 0) {
            segs = {{0, -10, 0, 10}, {3.5, -10, 3.5, 10}};
        }
        // The turn is counterclockwise on the screen, worked in single precision.
        const float phi = (360.0f - r) * 3.141592654f / 180.0f;
        // Without a turn the exact values 1 and 0 are used, so an upright symbol picks up no
        // rounding error from the cosine and sine of a full circle.
        const double cs = turned ? double(std::cos(phi)) : 1.0;
        const double sn = turned ? double(std::sin(phi)) : 0.0;
        // Turns a symbol point by -phi, which equals +r, and moves it to the node. With r = 90,
        // phi is 270 degrees, cs is about 0 and sn about -1, so the point (0, -10) below the node
        // lands at (10, 0) on its right.
        auto at = [&](double u, double v) { return p + QPointF(u * cs + v * sn, -u * sn + v * cs); };
        for (const Seg& s : segs)
            line(at(s.u1, s.v1), at(s.u2, s.v2), 1);
        // Tested apart from the freedoms, so a node without a support symbol is marked as well as
        // soon as one of its three spring values is positive.
        if (val(m.NodeSpring, 1, i) > 0 || val(m.NodeSpring, 2, i) > 0 || val(m.NodeSpring, 3, i) > 0) {
            c.setFontBold(true);
            c.setForeColor(QBColor(1));
            c.setFontSize(8);
            text(p + QPointF(-2, -15), QStringLiteral("cf"));
            c.setFontBold(false);
        }
    }
}

// Draws the overall width below the system and the overall height to its right. The distances from
// the system are in drawing units, and the printed values are the model extents themselves.
void Picture::dimensions()
{
    c.setForeColor(QBColor(0));
    c.setFontSize(8);
    c.setDrawWidth(1);
    // Without nodes the extents keep their start values: nothing to measure.
    if (m.nodeCount() < 1)
        return;
    const double W = f.Width;
    const double H = f.Height;
    const double XL = f.DrawScale * f.Xmin + f.DrawOffsetX;
    const double XR = f.DrawScale * (f.Xmin + W) + f.DrawOffsetX;
    const double YB = f.DrawScale * f.Zmin + f.DrawOffsetY;
    const double YT = f.DrawScale * (f.Zmin + H) + f.DrawOffsetY;
    // An extent of zero, as for a single straight bar along one axis, gets no dimension line in
    // that direction.
    if (W != 0) {
        line(XL - 5, YB - 55, XR + 5, YB - 55, 0);
        line(XL, YB - 35, XL, YB - 60, 0);
        line(XR, YB - 35, XR, YB - 60, 0);
        line(XL - 5, YB - 60, XL + 5, YB - 50, 0);
        line(XR - 5, YB - 60, XR + 5, YB - 50, 0);
        text(QPointF(f.DrawScale * (f.Xmin + W / 2) + f.DrawOffsetX - 20, YB - 40), fmt(W, "##0.000"));
    }
    if (H != 0) {
        line(XR + 90, YB - 5, XR + 90, YT + 5, 0);
        line(XR + 70, YB, XR + 95, YB, 0);
        line(XR + 70, YT, XR + 95, YT, 0);
        line(XR + 85, YB + 5, XR + 95, YB - 5, 0);
        line(XR + 85, YT + 5, XR + 95, YT - 5, 0);
        text(QPointF(XR + 92, f.DrawScale * (f.Zmin + H / 2.0) + f.DrawOffsetY + 10), fmt(H, "##0.000"));
    }
}

// The three-quarter arc of a moment, open on the left, with its head by the sign.
void Picture::moment(QPointF C, double M, double e, bool smallCircle)
{
    // The arc has radius 17 and ends at 45 degrees to the axes, so its end points lie at (-d, d)
    // and (-d, -d) with d about 12.02. Callers pass e slightly below d to seat the head. A
    // positive moment has its head at the lower end and turns clockwise on the screen, a negative
    // one at the upper end and turns counterclockwise; zero leaves the arc without a head.
    const double d = 17 / std::sqrt(2.0);
    c.Circle(C.x(), C.y(), 17, QBColor(4), kArcStart, kArcEnd);
    if (smallCircle)
        c.Circle(C.x(), C.y(), 1.5, QBColor(4));
    if (M > 0) {
        line(C + QPointF(-d - 0.5, -e - 0.5), C + QPointF(-d + 6.5, -e - 0.5), 4);
        line(C + QPointF(-d, -e), C + QPointF(-d, -e - 7), 4);
    } else if (M < 0) {
        line(C + QPointF(-d, e), C + QPointF(-d + 7, e), 4);
        line(C + QPointF(-d, e), C + QPointF(-d, e + 7), 4);
    }
}

// Each load row can carry a vertical force, a horizontal force and a moment together; each nonzero
// one is drawn with its own symbol at the node. A row whose node cannot be placed is skipped.
void Picture::nodeLoads(int lc)
{
    const int count = m.NodeLoadCount.inRange(lc) ? m.NodeLoadCount(lc).toInt() : 0;
    if (count <= 0)
        return;
    c.setFontSize(8);
    c.setFontBold(false);
    c.setFontTransparent(true);
    c.setForeColor(QBColor(4));
    c.setDrawWidth(2);
    const double d = 17 / std::sqrt(2.0);
    for (int j = 1; j <= count; ++j) {
        QPointF P;
        if (!m.NodeLoadNode.inRange(lc, j) || !nodePoint(ival(m.NodeLoadNode(lc, j)), P))
            continue;
        const double fz = val(m.NodeLoadFz, lc, j);
        const double fx = val(m.NodeLoadFx, lc, j);
        const double mo = val(m.NodeLoadM, lc, j);
        if (fz != 0) {
            // The shaft always stands above the node and only the head moves: at the node for a
            // positive force, which points down, and at the far end for a negative one, which
            // points up. The value can therefore keep one place. The horizontal force works alike,
            // with its shaft on the left and positive pointing right.
            line(P, P + QPointF(0, 40), 4);
            if (fz > 0) {
                line(P, P + QPointF(-7, 7), 4);
                line(P, P + QPointF(7, 7), 4);
            } else {
                line(P + QPointF(0, 40), P + QPointF(-7, 33), 4);
                line(P + QPointF(0, 40), P + QPointF(7, 33), 4);
            }
            if (o.loadValues)
                text(P + QPointF(4, 35), fmt(fz, "0.00"));
        }
        if (fx != 0) {
            line(P, P + QPointF(-40, 0), 4);
            if (fx > 0) {
                line(P, P + QPointF(-7, -7), 4);
                line(P, P + QPointF(-7, 7), 4);
            } else {
                line(P + QPointF(-40, 0), P + QPointF(-33, -7), 4);
                line(P + QPointF(-40, 0), P + QPointF(-33, 7), 4);
            }
            if (o.loadValues)
                text(P + QPointF(-25, 8), fmt(fx, "0.00"));
        }
        if (mo != 0) {
            moment(P, mo, d - 1, false);
            if (o.loadValues)
                text(P + QPointF(17.5, 11), fmt(mo, "0.00"));
        }
    }
}

// Draws a line load in a global direction as a block over the bar's projection: a base line, the
// sloping load line, nine ordinates and arrow heads. Horizontal loads use the projection dz,
// vertical ones dx.
void Picture::globalLoad(int lc, int j, const Bar& b, bool horizontal, double k)
{
    const double qS = horizontal ? val(m.BarLoadQxStart, lc, j) : val(m.BarLoadQzStart, lc, j);
    const double qE = horizontal ? val(m.BarLoadQxEnd, lc, j) : val(m.BarLoadQzEnd, lc, j);
    const double Xa = b.A.x(), Ya = b.A.y(), Xe = b.E.x(), Ye = b.E.y();
    const double D = horizontal ? b.dz : b.dx;
    // A horizontal load on a horizontal bar or a vertical one on a vertical
    // bar has no projection; the analysis leaves it out, so does the picture.
    if (D == 0)
        return;
    const double g = sign(D);
    const bool same = qS == qE || (qS >= 0 && qE >= 0) || (qS <= 0 && qE <= 0);
    const bool positive = qS > 0 || qE > 0;
    // When both ends share a sign the block is built from magnitudes, so it stays on one side of
    // the base line and only the heads show the direction. When the sign changes, the signed
    // values are kept and the load line crosses the base line.
    const double vS = same ? std::fabs(qS) : qS;
    const double vE = same ? std::fabs(qE) : qE;
    // Change of the load per unit of projection. With vS = 10, vE = 20 and D = 4 it is 2.5, so at
    // t = 2 the load is 15; with k = 2.5 the ordinate there is 37.5 units.
    const double r = (same && qS == qE) ? 0 : (vE - vS) / D;
    const double ordS = g * k * vS;
    const double ordE = g * k * vE;
    c.setDrawWidth(1);
    if (horizontal) {
        // Finds the end from which the base line is set off by 8. For dz > 0 this is the leftmost
        // end and the block grows to the left; for dz < 0 it is the rightmost end and the block
        // grows to the right. Either way the block keeps clear of an inclined bar.
        double XR = Xa;
        if ((b.dx < 0 && b.dz > 0) || (b.dx > 0 && b.dz < 0))
            XR = Xe;
        const double B = XR - 8 * g;
        line(B, Ya, B, Ye, 4);
        line(B - ordS, Ya, B - ordE, Ye, 4);
        line(B, Ya, B - ordS, Ya, 4);
        line(B, Ye, B - ordE, Ye, 4);
        const bool rising = b.s > 0;
        for (int a = 0; a <= 8; ++a) {
            // t carries the sign of D, so the ordinates run from the start node to the end node
            // whichever way the bar points.
            const double t = a * D / 8;
            const double L = k * (vS + r * t);
            const double Y = Ya + f.DrawScale * t;
            const double Xo = B - g * L;
            line(B, Y, Xo, Y, 4);
            if (same) {
                if (rising) {
                    // Ordinates of up to 4 units get no head, since the head itself is 4 units
                    // long.
                    if (L > 4) {
                        if (positive) {
                            line(B, Y, B - 4, Y + 2, 4);
                            line(B, Y, B - 4, Y - 2, 4);
                        } else {
                            line(Xo, Y, Xo + 4, Y + 2, 4);
                            line(Xo, Y, Xo + 4, Y - 2, 4);
                        }
                    }
                } else if (b.dz < 0) {
                    if (positive) {
                        line(Xo, Y, Xo - 4, Y + 2, 4);
                        line(Xo, Y, Xo - 4, Y - 2, 4);
                    } else {
                        line(B, Y, B + 4, Y + 2, 4);
                        line(B, Y, B + 4, Y - 2, 4);
                    }
                }
            } else if (b.dz < 0) {
                // With a change of sign the head sits at the outer end of each ordinate and points
                // away from the base line, on whichever side the ordinate lies.
                const double u = Xo > B ? -1 : 1;
                line(Xo, Y, Xo + 4 * u, Y + 2, 4);
                line(Xo, Y, Xo + 4 * u, Y - 2, 4);
            }
        }
        if (o.loadValues) {
            text(QPointF(B - ordS - 13, Ya), fmt(qS, "0.00"));
            text(QPointF(B - ordE - 13, Ye), fmt(qE, "0.00"));
        }
    } else {
        // The base line is measured from the higher of the two ends, so on a sloping bar that runs
        // to the right the block stands above the whole bar.
        const double YR = b.dz > 0 ? Ye : Ya;
        const double BY = YR + 8 * g;
        line(Xa, BY, Xe, BY, 4);
        line(Xa, BY + ordS, Xe, BY + ordE, 4);
        line(Xa, BY, Xa, BY + ordS, 4);
        line(Xe, BY, Xe, BY + ordE, 4);
        for (int a = 0; a <= 8; ++a) {
            const double t = a * D / 8;
            const double L = k * (vS + r * t);
            const double X = Xa + f.DrawScale * t;
            const double Yo = BY + g * L;
            line(X, BY, X, Yo, 4);
            if (same) {
                if (g * L > 4) {
                    if (positive) {
                        line(X, BY, X + 2, BY + 4, 4);
                        line(X, BY, X - 2, BY + 4, 4);
                    } else {
                        line(X, Yo, X - 2, Yo - 4, 4);
                        line(X, Yo, X + 2, Yo - 4, 4);
                    }
                }
            } else if (b.dx > 0) {
                // Here the heads sit on the base line with their barbs towards the ordinate:
                // positive parts point down from above, negative parts point up from below.
                const double u = Yo > BY ? 1 : -1;
                line(X, BY, X - 2, BY + 4 * u, 4);
                line(X, BY, X + 2, BY + 4 * u, 4);
            }
        }
        if (o.loadValues) {
            text(QPointF(Xa, YR + 15 * g + ordS), fmt(qS, "0.00"));
            const QString end = fmt(qE, "0.00");
            // Moves the end value left by its own width and 3 more units, so the text finishes
            // before the end of the block.
            text(QPointF(Xe - c.TextWidth(end) - 3, YR + 15 * g + ordE), end);
        }
    }
}

// Draws a load perpendicular to the bar as a block of constant height, using the start value
// alone. The normal n points to the left of the bar's direction, which is upward for a bar running
// left to right.
void Picture::acrossLoad(int lc, int j, const Bar& b, double k)
{
    const double q = val(m.BarLoadQnStart, lc, j);
    const QPointF t(b.c, b.s);
    const QPointF n(-b.s, b.c);
    const double h = k * std::fabs(q);
    c.setDrawWidth(1);
    line(b.A + 8 * n, b.E + 8 * n, 4);
    line(b.A + (8 + h) * n, b.E + (8 + h) * n, 4);
    line(b.A + 8 * n, b.A + (8 + h) * n, 4);
    line(b.E + 8 * n, b.E + (8 + h) * n, 4);
    for (int a = 0; a <= 8; ++a) {
        // Distance along the bar in drawing units, already scaled, so the 2 unit offsets of the
        // heads can be added to it directly.
        const double s = f.DrawScale * b.length * a / 8;
        line(b.A + s * t + 8 * n, b.A + s * t + (8 + h) * n, 4);
        // A positive load has its heads at the inner line, pointing at the bar; a negative one has
        // them at the outer line, pointing away. The block stays on the same side in both cases.
        if (q > 0) {
            line(b.A + s * t + 8 * n, b.A + (s - 2) * t + 13 * n, 4);
            line(b.A + s * t + 8 * n, b.A + (s + 2) * t + 13 * n, 4);
        } else if (q < 0) {
            line(b.A + s * t + (8 + h) * n, b.A + (s - 2) * t + (2 + h) * n, 4);
            line(b.A + s * t + (8 + h) * n, b.A + (s + 2) * t + (2 + h) * n, 4);
        }
    }
    if (o.loadValues) {
        text(b.E + (8 + h) * n + QPointF(-5, 8), fmt(q, "0.00"));
        text(b.A + (8 + h) * n + QPointF(-5, -5), fmt(q, "0.00"));
    }
}

// Picks the stored value that belongs to the direction: the components Px and Pz for 1 and 2, the
// value as entered for the others. The overload with p exists because appliedFields draws
// components that do not match the direction of the record.
void Picture::pointLoad(int lc, int j, const Bar& b, int dir)
{
    const double p = dir == 1   ? val(m.BarLoadPx, lc, j)
                     : dir == 2 ? val(m.BarLoadPz, lc, j)
                                : val(m.BarLoadPEntered, lc, j);
    pointLoad(lc, j, b, dir, p);
}

// The arrow of direction dir for the value p at the load's position.
void Picture::pointLoad(int lc, int j, const Bar& b, int dir, double p)
{
    c.setDrawWidth(2);
    const QPointF t(b.c, b.s);
    const QPointF n(-b.s, b.c);
    // The load position is a distance along the bar from its start node, in model units.
    const QPointF P = b.A + f.DrawScale * val(m.BarLoadX, lc, j) * t;
    QPointF label;
    switch (dir) {
    case 1:
        line(P, P + QPointF(-40, 0), 4);
        if (p > 0) {
            line(P, P + QPointF(-7, 7), 4);
            line(P, P + QPointF(-7, -7), 4);
        } else if (p < 0) {
            line(P + QPointF(-40, 0), P + QPointF(-33, 7), 4);
            line(P + QPointF(-40, 0), P + QPointF(-33, -7), 4);
        }
        label = P + QPointF(-25, 8);
        break;
    case 2:
        line(P, P + QPointF(0, 40), 4);
        if (p > 0) {
            line(P, P + QPointF(-7, 7), 4);
            line(P, P + QPointF(7, 7), 4);
        } else if (p < 0) {
            line(P + QPointF(0, 40), P + QPointF(-7, 33), 4);
            line(P + QPointF(0, 40), P + QPointF(7, 33), 4);
        }
        label = P + QPointF(4, 35);
        break;
    case 3:
        // Across the bar the whole arrow changes sides with the sign, and its tip stays on the
        // bar. The label does not follow: it remains at the far end on the side of n.
        if (p > 0) {
            line(P, P + 40 * n, 4);
            line(P, P + 7 * t + 7 * n, 4);
            line(P, P - 7 * t + 7 * n, 4);
        } else if (p < 0) {
            line(P, P - 40 * n, 4);
            line(P, P + 7 * t - 7 * n, 4);
            line(P, P - 7 * t - 7 * n, 4);
        }
        label = P + 40 * n + QPointF(-10, 8);
        break;
    case 4:
        // Along the bar the shaft lies behind the tip: towards the start node for a positive
        // force, towards the end node for a negative one.
        if (p > 0) {
            line(P, P - 40 * t, 4);
            line(P, P - 7 * t + 7 * n, 4);
            line(P, P - 7 * t - 7 * n, 4);
        } else if (p < 0) {
            line(P, P + 40 * t, 4);
            line(P, P + 7 * t + 7 * n, 4);
            line(P, P + 7 * t - 7 * n, 4);
        }
        label = P - 41 * t + QPointF(-10, 8);
        break;
    default:
        // An unknown direction leaves before the label, so no value is printed without an arrow.
        return;
    }
    if (o.loadValues)
        text(label, fmt(p, "0.00"));
}

void Picture::pointMoment(int lc, int j, const Bar& b)
{
    c.setDrawWidth(2);
    const QPointF C = b.A + f.DrawScale * val(m.BarLoadX, lc, j) * QPointF(b.c, b.s);
    const double M = val(m.BarLoadMoment, lc, j);
    // The small circle marks the exact point on the bar, which the open arc alone would not show.
    moment(C, M, 17 / std::sqrt(2.0) - 1.5, true);
    if (o.loadValues)
        text(C + QPointF(18, 11), fmt(M, "0.00"));
}

// A type that is no whole number names no load type, yet the analysis
// applies every field of such a load: each field that carries a value is
// drawn as the load it makes, the line loads on the projections, and from
// x = 0 on the force and the moment. A force along the axis acts inside the
// bar without its moment, at a bar end as the node load (Px, -Pz). A
// haunched or bedded bar is replaced by sub-bars that get no record of such
// a load: there nothing acts.
void Picture::appliedFields(int lc, int j, const Bar& b, int bar, double k)
{
    const bool haunched = val(m.BarTable, BarEndSection, bar) != val(m.BarTable, BarStartSection, bar);
    if (haunched || val(m.BarBeddingModulus, bar) != 0)
        return;
    if (val(m.BarLoadQxStart, lc, j) != 0 || val(m.BarLoadQxEnd, lc, j) != 0)
        globalLoad(lc, j, b, true, k);
    if (val(m.BarLoadQzStart, lc, j) != 0 || val(m.BarLoadQzEnd, lc, j) != 0)
        globalLoad(lc, j, b, false, k);
    const double x = val(m.BarLoadX, lc, j);
    if (x < 0)
        return;
    // The start counts as an end only at exactly x = 0, while the far end has a tolerance. A bar
    // of length 0 with its load at x = 0 is therefore at an end and passes the next test.
    const bool atEnd = x == 0 || std::fabs(x - b.length) < kBarEndTolerance;
    if (!atEnd && b.length == 0)
        return; // no terms inside a bar of length 0
    const bool along = int(val(m.BarLoadDirection, lc, j)) == 4;
    const double px = val(m.BarLoadPx, lc, j), pz = val(m.BarLoadPz, lc, j);
    // Leaves before the moment is reached, because a force along the axis inside the bar acts
    // without it.
    if (along && !atEnd) {
        if (val(m.BarLoadPEntered, lc, j) != 0)
            pointLoad(lc, j, b, 4);
        return;
    }
    if (px != 0)
        pointLoad(lc, j, b, 1, px);
    if (pz != 0)
        pointLoad(lc, j, b, 2, along ? -pz : pz);
    if (val(m.BarLoadMoment, lc, j) != 0)
        pointMoment(lc, j, b);
}

void Picture::barLoads(int lc)
{
    const int count = m.BarLoadCount.inRange(lc) ? m.BarLoadCount(lc) : 0;
    if (count <= 0)
        return;
    // One scale for the whole load case, so the heights of different line loads can be compared
    // with each other.
    const double k = LoadOrdinateScale(m, lc);
    c.setFontSize(8);
    c.setFontBold(false);
    c.setDrawWidth(1);
    c.setForeColor(QBColor(4));
    c.setFontTransparent(true);
    for (int j = 1; j <= count; ++j) {
        if (!m.BarLoadBar.inRange(lc, j))
            continue;
        Bar b;
        const int number = ival(m.BarLoadBar(lc, j));
        if (!bar(number, b))
            continue;
        // Kept as a double so that a fractional type can be told apart before the whole numbers
        // are compared; converting it first would turn 1.5 into 1.
        const double type = val(m.BarLoadType, lc, j);
        const int dir = int(val(m.BarLoadDirection, lc, j));
        if (type != std::floor(type)) {
            appliedFields(lc, j, b, number, k);
        } else if (type == 1) {
            if (dir == 1 || dir == 2)
                globalLoad(lc, j, b, dir == 1, k);
            else if (dir == 3)
                acrossLoad(lc, j, b, k);
        } else if (type == 2) {
            pointLoad(lc, j, b, dir);
        } else if (type == 3) {
            pointMoment(lc, j, b);
        } else if (type == 4) {
            c.setFontSize(8);
            c.setForeColor(QBColor(4));
            c.setFontBold(true);
            // Half of dx and dz, scaled, leads from the start node to the middle of the bar; the 4
            // and 2 move the text off the line.
            text(b.A + f.DrawScale * QPointF(b.dx / 2, b.dz / 2) + QPointF(4, 2), QStringLiteral("dT"));
            // Bold is switched off again because the load values of the following rows are printed
            // in normal type.
            c.setFontBold(false);
        }
    }
}

// Draws the bars that carry self-weight a second time in black, over the line from system(), and
// adds the legend at a fixed place. The legend appears even if no bar is marked.
void Picture::selfWeight()
{
    c.setDrawWidth(2);
    for (int i = 1; i <= m.barCount(); ++i) {
        Bar b;
        if (val(m.BarSelfWeight, i) != 0 && bar(i, b))
            line(b.A, b.E, 0);
    }
    line(400, 90, 440, 90, 0);
    c.setFontSize(10);
    c.setFontBold(false);
    c.setForeColor(QBColor(0));
    text(QPointF(450, 95), QStringLiteral("Stäbe mit Eigengewicht"));
    c.setDrawWidth(1);
}

void Picture::barNumbers()
{
    c.setFontSize(8);
    // An opaque text background blanks the bar line behind the number, which stands at the middle
    // of the bar.
    c.setFontTransparent(false);
    c.setForeColor(QBColor(1));
    c.setFontBold(true);
    for (int i = 1; i <= m.barCount(); ++i) {
        Bar b;
        if (o.showNumbers && bar(i, b))
            text(b.A + f.DrawScale * QPointF(b.dx / 2, b.dz / 2) + QPointF(-4, 4), printedNumber(i));
    }
}

// The node numbers take their size 8, bold type and opaque background from barNumbers, which sets
// them even when numbers are switched off. Calling this step without it would change how they
// look.
void Picture::captions(int lc)
{
    c.setForeColor(QBColor(4));
    c.setDrawWidth(1);
    for (int i = 1; i <= m.nodeCount(); ++i) {
        QPointF p;
        if (o.showNumbers && nodePoint(i, p))
            text(p + QPointF(2, 11), printedNumber(i));
    }
    c.setForeColor(QBColor(1));
    c.setFontBold(true);
    c.setFontSize(12);
    text(QPointF(120, 95), QStringLiteral("Lastfall Nr. ") + QString::number(lc));
    c.setFontBold(true);
    c.setForeColor(QBColor(1));
    c.setFontSize(8);
    text(QPointF(560, 95), QStringLiteral("cf = Lager mit Feder(n)"));
    c.setFontBold(false);
    // The bedding legend repeats the bar line with its slanted strokes in small and appears only
    // when the model has bedded bars.
    if (m.BeddedBarCount > 0) {
        c.setDrawWidth(2);
        line(660, 93, 700, 93, 1);
        c.setDrawWidth(1);
        for (int k = 0; k <= 10; ++k)
            line(660 + 4 * k, 93, 655 + 4 * k, 88, 3);
        c.setFontBold(true);
        c.setForeColor(QBColor(1));
        c.setFontSize(8);
        text(QPointF(705, 95), QStringLiteral("Stäbe mit Bettung"));
        c.setFontBold(false);
    }
}

} // namespace

// Finds the extents of the nodes and the scale and offsets that place them on the picture. The
// extents begin with the default values of the struct, not with the first node, so those defaults
// take part in the result.
SystemFit FitSystem(const Model& m, double zoomFactor)
{
    SystemFit f;
    for (int i = 1; i <= m.nodeCount(); ++i) {
        if (!m.NodeX.inRange(i) || !m.NodeZ.inRange(i))
            continue;
        const double x = m.NodeX(i).num();
        const double z = m.NodeZ(i).num();
        if (x >= f.Xmax)
            f.Xmax = x;
        if (z >= f.Zmax)
            f.Zmax = z;
        if (x <= f.Xmin)
            f.Xmin = x;
        if (z <= f.Zmin)
            f.Zmin = z;
    }
    f.Width = f.Xmax - f.Xmin;
    f.Height = float(f.Zmax - f.Zmin);
    // The scale depends on the distance of the farthest node from the model origin, not on the
    // width, and 0 means that a direction sets no limit. The smaller nonzero factor wins: Xmax =
    // 10 and Zmax = 5 give 54.6 and 66, so the scale is 54.6.
    const double fx = f.Xmax != 0 ? std::fabs(546 / f.Xmax) : 0;
    const double fz = f.Zmax != 0 ? std::fabs(330 / f.Zmax) : 0;
    if (fx == 0 && fz == 0)
        f.DrawScale = 1;
    else if (fz == 0 || (fx != 0 && fx <= fz))
        f.DrawScale = fx;
    else
        f.DrawScale = fz;
    f.DrawOffsetX = 120;
    // At zoom 1 this centres the height of the system in the 600 units and lifts it by 30. A
    // height of 5 at scale 54.6 takes 273 units, which gives an offset of 193.5.
    f.DrawOffsetY = (600 * zoomFactor - f.DrawScale * double(f.Height)) / 2 + 30;
    return f;
}

void SetPictureUnits(Canvas& c, double zoomFactor, double frameWidth, double frameHeight)
{
    // Taking the width from the proportions of the frame keeps a unit equally long in both
    // directions, so circles stay round. A frame of 1200 x 800 at zoom 1 gives x from 0 to 900.
    // Without a usable height a square is assumed.
    const double aspect = frameHeight > 0 ? frameWidth / frameHeight : 1;
    // The top stays at 600 and the bottom moves down with the zoom factor. A larger factor puts
    // more units into the same frame, so the system appears smaller.
    c.Scale(0, 600, zoomFactor * 600 * aspect, 600 - 600 * zoomFactor);
}

// Drawing units per unit of load, chosen so that the largest line load value of the case, by
// magnitude, is 50 units high: a largest value of 25 gives 2. Without any line load the result is
// 0, which also avoids a division by zero.
double LoadOrdinateScale(const Model& m, int lc)
{
    const int count = m.BarLoadCount.inRange(lc) ? m.BarLoadCount(lc) : 0;
    double mx = 0;
    for (int j = 1; j <= count; ++j)
        for (double v : {val(m.BarLoadQxStart, lc, j), val(m.BarLoadQzStart, lc, j), val(m.BarLoadQxEnd, lc, j),
                         val(m.BarLoadQzEnd, lc, j), val(m.BarLoadQnStart, lc, j), val(m.BarLoadQnEnd, lc, j)})
            if (std::fabs(v) > mx)
                mx = std::fabs(v);
    return mx > 0 ? 50 / mx : 0;
}

bool DrawSystemPicture(Canvas& c, const Model& m, const SystemPictureOptions& o, SystemFit* fitOut)
{
    const double zoom = o.zoomFactor == 0 ? 1 : o.zoomFactor;
    const SystemFit f = FitSystem(m, zoom);
    // Filled before the load case is checked, so the caller has the fit even when the result is
    // false.
    if (fitOut)
        *fitOut = f;
    SetPictureUnits(c, zoom, o.frameWidth, o.frameHeight);
    c.Cls();
    c.setFontName(QStringLiteral("Arial"));
    Picture p(c, m, f, o);
    p.system();
    p.supports();
    p.dimensions();
    // The system, its supports and the dimensions are already on the canvas at this point; false
    // means that loads, numbers and captions were left out.
    if (o.loadCase > m.LoadCaseCount)
        return false;
    p.nodeLoads(o.loadCase);
    p.barLoads(o.loadCase);
    // The self-weight marking belongs to load case 1 only. It comes before the bar numbers, so the
    // black lines do not run across them.
    if (o.loadCase == 1)
        p.selfWeight();
    p.barNumbers();
    p.captions(o.loadCase);
    return true;
}

} // namespace planeframe
