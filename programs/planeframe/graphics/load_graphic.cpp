/*
 * Draws the structure of a frame model and the loads of one load case as arrows, arcs and
 * line-load figures. A single Drawing object lives for one call and carries the canvas, the model
 * and the frame that goes back to the caller. The frame step has to run first, because the later
 * steps turn model coordinates into drawing units with its scale; the scale of the line loads is
 * found later, from the loads themselves. Larger y lies towards the top of the picture, so a node
 * with a larger z stands higher.
 */
#include "programs/planeframe/graphics/load_graphic.h"

#include "programs/planeframe/graphics/section_graphics.h"

#include "platform/core/colors.h"

#include <algorithm>
#include <cmath>

namespace planeframe {

using platform::ColorValue;
using platform::QBColor;

namespace {

const ColorValue Blue = QBColor(1);
const ColorValue Red = QBColor(4);
const ColorValue Black = QBColor(0);

// An index outside the array reads as 0, which the drawing code takes as no load, no hinge or no
// extent. A table shorter than its count therefore leaves out symbols instead of stopping the
// drawing.
double num(const Array<Cell, 1>& a, int i) { return a.inRange(i) ? a(i).num() : 0.0; }
double num(const Array<Cell, 2>& a, int i, int j) { return a.inRange(i, j) ? a(i, j).num() : 0.0; }

// Node numbers start at 1. The count and both coordinate arrays are tested because at() and the
// load figures read NodeX and NodeZ without a test of their own.
bool validNode(const Model& m, int n) { return n >= 1 && n <= m.nodeCount() && m.NodeX.inRange(n) && m.NodeZ.inRange(n); }

// The bar's nodes, or false when the bar or one of its nodes is not in the model.
bool barNodes(const Model& m, int bar, int& a, int& e)
{
    if (bar < 1 || bar > m.barCount() || !m.BarTable.inRange(BarEndNode, bar))
        return false;
    // Both numbers are written before they are tested, so a and e can be used as nodes only after
    // a true result.
    a = int(m.BarTable(BarStartNode, bar).num());
    e = int(m.BarTable(BarEndNode, bar).num());
    return validNode(m, a) && validNode(m, e);
}

// Gives 0 for 0 and also for NaN, since both comparisons fail then.
double sign(double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; }

// Holds references to the canvas, the model and the style, so it must not outlive the call that
// builds it. DrawLoadGraphic fills it as an aggregate, so the members down to f have to keep the
// order used there. zoom is a copy that frame() may correct, and the two arc angles stay 0 until
// frame() has set them.
struct Drawing {
    platform::Canvas& c;
    const Model& m;
    const LoadDrawingStyle& style;
    int lc;
    double zoom;
    double userWidth;
    LoadDrawingFrame f;
    double arcStart = 0, arcEnd = 0;

    QPointF at(int node) const
    {
        // With a DrawScale of 400 and the offsets 700 and 500 a node at (5, 2) is drawn at (2700,
        // 1300).
        return QPointF(f.DrawScale * m.NodeX(node).num() + f.DrawOffsetX, f.DrawScale * m.NodeZ(node).num() + f.DrawOffsetZ);
    }
    void line(QPointF a, QPointF b, ColorValue colour) { line(a.x(), a.y(), b.x(), b.y(), colour); }
    // A value a damaged file left unusable draws nothing rather than a stray line.
    void line(double x1, double y1, double x2, double y2, ColorValue colour)
    {
        if (std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))
            c.Line(x1, y1, x2, y2, colour);
    }

    // The load tables are indexed by load case first and by the number of the load within the case
    // second.
    double load(const Array<Cell, 2>& a, int i) const { return num(a, lc, i); }

    void frame();
    void system();
    void nodeLoads();
    void barLoads();
    void horizontalLineLoad(int i, int bar, QPointF sa, QPointF se);
    void verticalLineLoad(int i, int bar, QPointF sa, QPointF se);
    void perpendicularLineLoad(int i, int bar, QPointF sa, QPointF se);
    void pointLoad(int i, int bar, int a);
    void pointMoment(int i, int bar, int a);
    void temperature(int bar, int a);
    void momentArc(QPointF p, double moment);
    void selfWeight();
};

void Drawing::frame()
{
    // A zoom of 0 would give a user scale without width or height.
    if (zoom == 0)
        zoom = 1;
    // The extents start at 0 and look for the largest coordinate, so the picture is fitted from
    // the model's origin and negative coordinates do not enlarge it.
    double extentX = 0, extentZ = 0;
    for (int i = 1; i <= m.nodeCount(); ++i) {
        extentX = std::max(extentX, num(m.NodeX, i));
        extentZ = std::max(extentZ, num(m.NodeZ, i));
    }
    const double scaleX = extentX != 0 ? std::abs(style.fitWidth / extentX) : 0.0;
    const double scaleZ = extentZ != 0 ? double(float(std::abs(4000.0 / extentZ))) : 0.0;
    // The smaller scale wins so that both directions fit. With a fitWidth of 4000, a largest x of
    // 10 and a largest z of 5 the scales are 400 and 800, and 400 is used. A direction without
    // extent has the scale 0, which must not win, so the other one is taken then; with no extent
    // at all the scale becomes 1.
    double s = ((scaleX < scaleZ && scaleX != 0) || (scaleZ == 0 && scaleX > scaleZ)) ? scaleX : scaleZ;
    if (s == 0)
        s = 1;
    // zoom enters both this scale and the user scale set below, so the bars keep their share of
    // the picture while symbols of fixed size shrink against them: a 400-unit arrow takes 400 of
    // 6000 units at zoom 1, but 400 of 12000 at zoom 2.
    f.DrawScale = zoom * s;
    arcStart = 225 * 3.1415 / 180;
    arcEnd = 135 * 3.1415 / 180;
    if (style.singleEndAngle)
        arcEnd = double(float(arcEnd));

    c.Cls();
    // The top edge stays at 6000 and the bottom edge moves down with the zoom: it is 0 at zoom 1
    // and -6000 at zoom 2.
    c.Scale(0, 6000, userWidth * zoom, 6000 - 6000 * zoom);
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(style.firstTextSize);
    c.setForeColor(Red);
    c.setDrawWidth(1);
    c.setDrawStyle(platform::vbSolid);
    c.setFontUnderline(false);
    c.setFontBold(false);
}

void Drawing::system()
{
    for (int i = 1; i <= m.nodeCount(); ++i) {
        // Each node adds its point, so node i is found at index i - 1. Skipping a node here would
        // shift the numbers of all nodes after it.
        f.NodePoints.push_back(at(i));
        c.Circle(f.NodePoints.back().x(), f.NodePoints.back().y(), 10, Blue);
    }
    for (int b = 1; b <= m.barCount(); ++b) {
        int a = 0, e = 0;
        if (!barNodes(m, b, a, e))
            continue;
        const double sn = num(m.BarSin, b), cs = num(m.BarCos, b);
        // side lies 30 units at a right angle to the bar: for a bar from left to right (cosine 1,
        // sine 0) it is (0, -30), so the dotted line runs below the bar. hinge reaches 50 units
        // along the bar, which is the radius of the hinge circles, so the bar line starts at the
        // edge of the circle and not in its centre.
        const QPointF A = at(a), E = at(e), side(30 * sn, -30 * cs), hinge(50 * cs, 50 * sn);
        c.setDrawStyle(platform::vbDot);
        line(A + side, E + side, Blue);
        c.setDrawStyle(platform::vbSolid);
        const double hs = num(m.BarTable, BarHingeStartM, b), he = num(m.BarTable, BarHingeEndM, b);
        if (hs == 0 && he == 0) {
            line(A, E, Blue);
        } else if (hs == 1 && he == 0) {
            c.Circle(A.x(), A.y(), 50, Blue);
            line(A + hinge, E, Blue);
        } else if (hs == 1 && he == 1) {
            c.Circle(A.x(), A.y(), 50, Blue);
            c.Circle(E.x(), E.y(), 50, Blue);
            line(A + hinge, E - hinge, Blue);
        } else if (hs == 0 && he == 1) {
            c.Circle(E.x(), E.y(), 50, Blue);
            line(A, E - hinge, Blue);
        }
    }
    c.setFontSize(10);
    c.setForeColor(Blue);
    c.setFontBold(false);
    DrawSupportSymbols(c, m, f.DrawScale, f.DrawOffsetX, f.DrawOffsetZ);
}

// Arc 225 -> 135 degrees of radius 200 and the head by the moment's sign.
void Drawing::momentArc(QPointF p, double moment)
{
    const double x = p.x(), y = p.y();
    c.Circle(x, y, 200, Red, arcStart, arcEnd);
    // The arc's ends lie 200 / sqrt(2), about 141 units, left of the centre and as far above and
    // below it. b pulls the head 15 units back from that height. A negative moment has its head at
    // the upper end, a positive one at the lower end.
    const double a = 200 / std::sqrt(2.0), b = a - 15;
    if (moment < 0) {
        line(x - a, y + b, x - a + 100, y + b, Red);
        line(x - a, y + b, x - a, y + b + 100, Red);
    } else if (moment > 0) {
        line(x - a - 5, y - b - 5, x - a + 95, y - b - 5, Red);
        line(x - a, y - b, x - a, y - b - 100, Red);
    }
}

void Drawing::nodeLoads()
{
    const int count = int(num(m.NodeLoadCount, lc));
    if (count > 0) {
        c.setDrawWidth(2);
        for (int i = 1; i <= count; ++i) {
            const int n = int(load(m.NodeLoadNode, i));
            if (!validNode(m, n))
                continue;
            const QPointF N = at(n);
            const double x = N.x(), y = N.y();
            const double fz = load(m.NodeLoadFz, i), fx = load(m.NodeLoadFx, i), mo = load(m.NodeLoadM, i);
            if (fz != 0) {
                // The shaft stands above the node for both signs and only the head changes place:
                // a positive force has its tip at the node and points down, a negative one has it
                // at the outer end and points up. The horizontal force below works the same way
                // with its shaft on the left.
                line(x, y, x, y + 400, Red);
                if (fz > 0) {
                    line(x, y, x - 70, y + 70, Red);
                    line(x, y, x + 70, y + 70, Red);
                } else if (fz < 0) {
                    line(x, y + 400, x - 70, y + 330, Red);
                    line(x, y + 400, x + 70, y + 330, Red);
                }
            }
            if (fx != 0) {
                line(x, y, x - 400, y, Red);
                if (fx > 0) {
                    line(x, y, x - 70, y - 70, Red);
                    line(x, y, x - 70, y + 70, Red);
                } else if (fx < 0) {
                    line(x - 400, y, x - 330, y - 70, Red);
                    line(x - 400, y, x - 330, y + 70, Red);
                }
            }
            if (mo != 0)
                momentArc(N, mo);
        }
    }
    c.setDrawWidth(1);
}

void Drawing::barLoads()
{
    const int count = m.BarLoadCount.inRange(lc) ? int(m.BarLoadCount(lc)) : 0;
    if (count <= 0)
        return;
    // One scale serves the whole load case, so that the heights of its line loads can be compared.
    // The six ordinates of each load are read whatever its type, and a NaN never becomes the
    // largest value because its comparison fails.
    double largest = 0;
    for (int i = 1; i <= count; ++i) {
        const double values[6] = {load(m.BarLoadQxStart, i), load(m.BarLoadQzStart, i), load(m.BarLoadQxEnd, i),
                                  load(m.BarLoadQzEnd, i),   load(m.BarLoadQnStart, i),
                                  m.BarLoadQnEnd.inRange(lc, i) ? double(m.BarLoadQnEnd(lc, i)) : 0.0};
        for (double v : values)
            if (std::abs(v) > largest)
                largest = std::abs(v);
    }
    // The largest ordinate becomes 400 units high at zoom 1: if it is 8, the scale is 50 and a
    // load of 2 stands 100 units high. The tests keep a largest value of 0 out of the division.
    f.LoadOrdinateScale = largest != 0 && std::isfinite(largest) ? zoom * (400 / largest) : 0.0;
    c.setForeColor(Red);
    c.setDrawWidth(1);
    for (int i = 1; i <= count; ++i) {
        const int bar = int(load(m.BarLoadBar, i));
        int a = 0, e = 0;
        if (!barNodes(m, bar, a, e))
            continue;
        const double type = load(m.BarLoadType, i);
        const int direction = m.BarLoadDirection.inRange(lc, i) ? int(m.BarLoadDirection(lc, i)) : 0;
        if (type == 1) {
            // These points are scaled but not shifted. The three line-load figures add the drawing
            // offsets themselves, so passing at(a) and at(e) would shift the figures twice.
            const QPointF sa(f.DrawScale * m.NodeX(a).num(), f.DrawScale * m.NodeZ(a).num());
            const QPointF se(f.DrawScale * m.NodeX(e).num(), f.DrawScale * m.NodeZ(e).num());
            if (direction == 1)
                horizontalLineLoad(i, bar, sa, se);
            else if (direction == 2)
                verticalLineLoad(i, bar, sa, se);
            else if (direction == 3)
                perpendicularLineLoad(i, bar, sa, se);
        } else if (type == 2) {
            pointLoad(i, bar, a);
        } else if (type == 3) {
            pointMoment(i, bar, a);
        } else if (type == 4) {
            temperature(bar, a);
        }
    }
}

// The ordinates of one line-load figure: magnitudes when both ends share a
// sign, signed values otherwise, and the value of arrow k.
struct Ordinates {
    bool sameSign = true;
    bool positive = false;
    double start = 0, end = 0, slope = 0;

    Ordinates(double qa, double qe, double projection)
    {
        // A zero end goes with either sign. A load from 0 to -5 counts as one sign, with start 0,
        // end 5 and positive false, so the figure is built from heights and the direction is kept
        // apart in positive.
        sameSign = qa == qe || (qa >= 0 && qe >= 0) || (qa <= 0 && qe <= 0);
        positive = qa > 0 || qe > 0;
        start = sameSign ? std::abs(qa) : qa;
        end = sameSign ? std::abs(qe) : qe;
        slope = qa == qe || projection == 0 ? 0.0 : (end - start) / projection;
    }
    // Nine arrows, k from 0 to 8, divide the bar into eight equal parts. With 2 at the start, 6 at
    // the end and a projection of 4 the slope is 1, and the middle arrow k = 4 gets 2 + 1 * (4 * 4
    // / 8) = 4.
    double at(int k, double projection) const { return start + slope * (k * projection / 8); }
};

void Drawing::horizontalLineLoad(int i, int bar, QPointF sa, QPointF se)
{
    c.setDrawWidth(1);
    const double dx = num(m.BarDx, bar);
    const double dz = m.BarDz.inRange(bar) ? double(m.BarDz(bar)) : 0.0;
    // A horizontal load along a horizontal bar has no projection to stand on.
    if (dz == 0 && dx != 0) {
        c.setDrawWidth(1);
        return;
    }
    // s picks the side of the figure: left of the bar when z grows from start to end, right of it
    // when z falls. xr is the end that lies furthest out on that side, so the baseline, 80 units
    // beyond it, clears the whole bar.
    const double s = sign(dz);
    double xr = sa.x();
    if (dx > 0 && dz < 0)
        xr = se.x();
    else if (dx < 0 && dz > 0)
        xr = se.x();
    const double S = f.LoadOrdinateScale;
    const double B = xr + f.DrawOffsetX - 80 * s;
    const double Ya = sa.y() + f.DrawOffsetZ, Ye = se.y() + f.DrawOffsetZ;
    const Ordinates q(load(m.BarLoadQxStart, i), load(m.BarLoadQxEnd, i), dz);
    line(B, Ya, B, Ye, Red);
    line(B - s * S * q.start, Ya, B - s * S * q.end, Ye, Red);
    line(B, Ya, B - s * S * q.start, Ya, Red);
    line(B, Ye, B - s * S * q.end, Ye, Red);
    const bool rising = num(m.BarSin, bar) > 0;
    for (int k = 0; k <= 8; ++k) {
        const double Yk = Ya + f.DrawScale * k * dz / 8;
        const double value = q.at(k, dz);
        const double L = S * value;
        const double xo = B - s * L;
        line(B, Yk, xo, Yk, Red);
        double tip = 0, dir = 0;
        if (q.sameSign) {
            // On a rising bar a shaft of 40 units or less is no longer than its head and stays
            // without one. The negated comparison also skips a NaN length.
            if (rising && !(L > 40))
                continue;
            dir = q.positive ? 1 : -1;
            // The head has to point the way the load acts, to the right for a positive value. On a
            // rising bar the figure lies to the left, so that tip is on the baseline; on a falling
            // bar it lies to the right, so the tip is at the outer end. A negative load swaps the
            // two.
            tip = (rising == q.positive) ? B : xo;
        } else {
            // Opposite signs: heads only on a bar that falls, at the outer
            // end pointing away from the baseline.
            if (dz >= 0)
                continue;
            const double d = xo > B ? -1 : 1;
            line(xo, Yk, xo + 40 * d, Yk + 20, Red);
            line(xo, Yk, xo + 40 * d, Yk - 20, Red);
            continue;
        }
        line(tip, Yk, tip - 40 * dir, Yk + 20, Red);
        line(tip, Yk, tip - 40 * dir, Yk - 20, Red);
    }
    c.setDrawWidth(1);
}

void Drawing::verticalLineLoad(int i, int bar, QPointF sa, QPointF se)
{
    c.setDrawWidth(1);
    const double dx = num(m.BarDx, bar);
    const double dz = m.BarDz.inRange(bar) ? double(m.BarDz(bar)) : 0.0;
    // A vertical load on a column stands at its upper end, all nine arrows
    // in one. The graphic input has no reference for a column drawn downward.
    if (style.verticalLoadSideByDx && dx == 0 && dz < 0) {
        c.setDrawWidth(1);
        return;
    }
    const double s = style.verticalLoadSideByDx ? sign(dx) : 1.0;
    // The baseline is measured from the end with the larger z, so that a sloping bar does not cut
    // through a figure standing above it.
    const double zr = dz > 0 ? se.y() : sa.y();
    const double S = f.LoadOrdinateScale;
    const double Yb = zr + f.DrawOffsetZ + 80 * s;
    const double Xa = sa.x() + f.DrawOffsetX, Xe = se.x() + f.DrawOffsetX;
    const Ordinates q(load(m.BarLoadQzStart, i), load(m.BarLoadQzEnd, i), dx);
    line(Xa, Yb, Xe, Yb, Red);
    line(Xa, Yb + s * S * q.start, Xe, Yb + s * S * q.end, Red);
    line(Xa, Yb, Xa, Yb + s * S * q.start, Red);
    line(Xe, Yb, Xe, Yb + s * S * q.end, Red);
    for (int k = 0; k <= 8; ++k) {
        const double Xk = Xa + f.DrawScale * k * dx / 8;
        const double value = q.at(k, dx);
        const double yo = Yb + s * S * value;
        line(Xk, Yb, Xk, yo, Red);
        if (q.sameSign) {
            // A positive load points down with its tip on the baseline, a negative one points up
            // with its tip at the outer end yo.
            if (q.positive) {
                line(Xk, Yb, Xk + 20, Yb + 40, Red);
                line(Xk, Yb, Xk - 20, Yb + 40, Red);
            } else {
                line(Xk, yo, Xk - 20, yo - 40, Red);
                line(Xk, yo, Xk + 20, yo - 40, Red);
            }
        } else if (dx > 0) {
            // Opposite signs: heads only on a bar drawn left to right, at
            // the baseline, their lines on the shaft's side.
            const double d = yo > Yb ? 1 : -1;
            line(Xk, Yb, Xk - 20, Yb + 40 * d, Red);
            line(Xk, Yb, Xk + 20, Yb + 40 * d, Red);
        }
    }
    c.setDrawWidth(1);
}

void Drawing::perpendicularLineLoad(int i, int bar, QPointF sa, QPointF se)
{
    c.setDrawWidth(1);
    // Only the start value is drawn, so the figure has the same height over the whole bar.
    const double q = load(m.BarLoadQnStart, i);
    const double L = num(m.BarLength, bar), cs = num(m.BarCos, bar), sn = num(m.BarSin, bar);
    const QPointF A = sa + QPointF(f.DrawOffsetX, f.DrawOffsetZ), E = se + QPointF(f.DrawOffsetX, f.DrawOffsetZ);
    const QPointF u(cs, sn), n(-sn, cs);
    const double h = f.LoadOrdinateScale * std::abs(q);
    line(A + 80 * n, E + 80 * n, Red);
    line(A + (80 + h) * n, E + (80 + h) * n, Red);
    line(A + 80 * n, A + (80 + h) * n, Red);
    line(E + 80 * n, E + (80 + h) * n, Red);
    // Turns a distance t along the bar and d at a right angle to it into a picture point, so the
    // arrows can be written as if the bar lay flat. For a bar from left to right d counts upwards.
    auto P = [&](double t, double d) { return A + t * u + d * n; };
    for (int k = 0; k <= 8; ++k) {
        const double t = f.DrawScale * k * L / 8;
        line(P(t, 80), P(t, 80 + h), Red);
        // The tip of a positive load is on the inner line at 80 and points to the bar; that of a
        // negative load is on the outer line at 80 + h and points away from it.
        if (q > 0) {
            line(P(t, 80), P(t - 20, 130), Red);
            line(P(t, 80), P(t + 20, 130), Red);
        } else if (q < 0) {
            line(P(t, 80 + h), P(t - 20, h + 20), Red);
            line(P(t, 80 + h), P(t + 20, h + 20), Red);
        }
    }
}

void Drawing::pointLoad(int i, int bar, int a)
{
    c.setDrawWidth(2);
    const double cs = num(m.BarCos, bar), sn = num(m.BarSin, bar), x1 = load(m.BarLoadX, i);
    // x1 is the distance from the start node along the bar in model units, so it is split by
    // cosine and sine before it is scaled.
    const double X = f.DrawOffsetX + f.DrawScale * m.NodeX(a).num() + f.DrawScale * (cs * x1);
    const double Y = f.DrawOffsetZ + f.DrawScale * m.NodeZ(a).num() + f.DrawScale * (sn * x1);
    const QPointF P(X, Y), u(cs, sn), n(-sn, cs);
    const int direction = m.BarLoadDirection.inRange(lc, i) ? int(m.BarLoadDirection(lc, i)) : 0;
    // Directions 1 and 2 are the picture's horizontal and vertical. Their shaft keeps its side and
    // the sign moves the head from one end to the other.
    if (direction == 1) {
        const double v = load(m.BarLoadPx, i);
        line(X, Y, X - 400, Y, Red);
        if (v > 0) {
            line(X, Y, X - 70, Y + 70, Red);
            line(X, Y, X - 70, Y - 70, Red);
        } else if (v < 0) {
            line(X - 400, Y, X - 330, Y + 70, Red);
            line(X - 400, Y, X - 330, Y - 70, Red);
        }
    } else if (direction == 2) {
        const double v = load(m.BarLoadPz, i);
        line(X, Y, X, Y + 400, Red);
        if (v > 0) {
            line(X, Y, X - 70, Y + 70, Red);
            line(X, Y, X + 70, Y + 70, Red);
        } else if (v < 0) {
            line(X, Y + 400, X - 70, Y + 330, Red);
            line(X, Y + 400, X + 70, Y + 330, Red);
        }
    } else if (direction == 3) {
        // Directions 3 and 4 follow the bar's normal and its axis. Here the head stays at the load
        // point and the shaft changes sides with the sign, and a value of 0 draws nothing. Each
        // stroke of the head is 70 * (u + n) or a like sum, which gives it the size of the upright
        // heads.
        const double v = load(m.BarLoadPEntered, i);
        if (v > 0) {
            line(P, P + 400 * n, Red);
            line(P, P + 70 * (u + n), Red);
            line(P, P + 70 * (n - u), Red);
        } else if (v < 0) {
            line(P, P - 400 * n, Red);
            line(P, P + 70 * (u - n), Red);
            line(P, P - 70 * (u + n), Red);
        }
    } else if (direction == 4) {
        const double v = load(m.BarLoadPEntered, i);
        if (v > 0) {
            line(P, P - 400 * u, Red);
            line(P, P + 70 * (n - u), Red);
            line(P, P - 70 * (u + n), Red);
        } else if (v < 0) {
            line(P, P + 400 * u, Red);
            line(P, P + 70 * (u + n), Red);
            line(P, P + 70 * (u - n), Red);
        }
    }
}

void Drawing::pointMoment(int i, int bar, int a)
{
    c.setDrawWidth(2);
    const double cs = num(m.BarCos, bar), sn = num(m.BarSin, bar), x1 = load(m.BarLoadX, i);
    const double X = f.DrawOffsetX + f.DrawScale * m.NodeX(a).num() + f.DrawScale * (cs * x1);
    const double Y = f.DrawOffsetZ + f.DrawScale * m.NodeZ(a).num() + f.DrawScale * (sn * x1);
    const double moment = m.BarLoadMoment.inRange(lc, i) ? double(m.BarLoadMoment(lc, i)) : 0.0;
    // The circles go straight to the canvas and do not pass the test in line(), so the point is
    // tested here.
    if (!std::isfinite(X) || !std::isfinite(Y))
        return;
    c.Circle(X, Y, 200, Red, arcStart, arcEnd);
    c.Circle(X, Y, 15, Red);
    // The head follows the same rule as in momentArc: the lower end for a positive moment, the
    // upper end for a negative one. The small circle marks the point on the bar, which has no node
    // there to show it.
    const double ha = 200 / std::sqrt(2.0), hb = ha - 15;
    if (moment > 0) {
        line(X - ha - 5, Y - hb - 5, X - ha + 95, Y - hb - 5, Red);
        line(X - ha, Y - hb, X - ha, Y - hb - 100, Red);
    } else if (moment < 0) {
        line(X - ha, Y + hb, X - ha + 100, Y + hb, Red);
        line(X - ha, Y + hb, X - ha, Y + hb + 100, Red);
    }
}

void Drawing::temperature(int bar, int a)
{
    c.setFontSize(8);
    c.setForeColor(QBColor(13));
    c.setFontBold(true);
    // The mark stands at half the bar's length, found from the start node and half of the bar's dx
    // and dz. It only shows that the bar has a temperature load; no value is written.
    const double dz = m.BarDz.inRange(bar) ? double(float(m.BarDz(bar) / 2)) : 0.0;
    const double mx = f.DrawOffsetX + f.DrawScale * m.NodeX(a).num() + f.DrawScale * (num(m.BarDx, bar) / 2);
    const double my = f.DrawOffsetZ + f.DrawScale * m.NodeZ(a).num() + f.DrawScale * dz;
    if (!std::isfinite(mx) || !std::isfinite(my))
        return;
    c.setCurrentX(mx + 20);
    c.setCurrentY(my + 20);
    c.Print(QStringLiteral("dT"));
}

void Drawing::selfWeight()
{
    if (lc != 1)
        return;
    c.setDrawWidth(3);
    for (int b = 1; b <= m.barCount(); ++b) {
        int a = 0, e = 0;
        if (!m.BarSelfWeight.inRange(b) || m.BarSelfWeight(b) == 0 || !barNodes(m, b, a, e))
            continue;
        // The black line of width 3 lies over the blue bar drawn earlier, which is why this step
        // comes last.
        line(at(a), at(e), Black);
    }
    // The legend sits at fixed units near the lower left corner at zoom 1 and does not move with
    // the model.
    line(600, 200, 1000, 200, Black);
    c.setFontSize(10);
    c.setForeColor(Black);
    c.setCurrentX(1050);
    c.setCurrentY(280);
    c.Print(QStringLiteral("Stäbe mit Eigengewicht"));
    c.setDrawWidth(1);
}

} // namespace

// The defaults of the struct's members are this style, so changing one of them changes the load
// graphic window.
LoadDrawingStyle LoadGraphicStyle() { return {}; }

LoadDrawingStyle GraphicLoadInputStyle()
{
    LoadDrawingStyle s;
    s.fitWidth = 6800;
    s.firstTextSize = 10;
    s.verticalLoadSideByDx = true;
    s.singleEndAngle = true;
    return s;
}

LoadDrawingFrame DrawLoadGraphic(platform::Canvas& c, const Model& m, int loadCase, double zoom,
                                 const LoadDrawingStyle& style, double userWidth)
{
    // The arc angles are left out of the list and keep their 0 until frame() runs. The result is a
    // copy of the frame, so it stays valid after the Drawing is gone.
    Drawing d{c, m, style, loadCase, zoom, userWidth, {}};
    d.frame();
    d.system();
    d.nodeLoads();
    d.barLoads();
    d.selfWeight();
    return d.f;
}

} // namespace planeframe
