#include "programs/timberdiaphragm/graphics/result_diagrams.h"

#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace timberdiaphragm {

namespace {

template <class A, class... I>
double at(const A& a, I... i)
{
    return a.inRange(int(i)...) ? double(a(int(i)...)) : 0.0;
}

int startNode(const FrameModel& f, int m) { return f.MemberTable.inRange(1, m) ? f.MemberTable(1, m) : 0; }
int endNode(const FrameModel& f, int m) { return f.MemberTable.inRange(2, m) ? f.MemberTable(2, m) : 0; }

// Members beyond the result lines read as 0.
int lineMembers(const FrameModel& f, const FrameSolution&) { return f.MemberCount; }

void label(platform::Canvas& c, double x, double y, double v)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.Print(platform::formatNumber(v, "0.00"), false);
}

// Nodes as navy dots and members as navy lines 2 wide, through the
// picture point of a plan point.
template <class P>
void drawFrame(platform::Canvas& c, const FrameModel& f, P point)
{
    const platform::ColorValue navy = platform::QBColor(1);
    c.setDrawWidth(1);
    for (int i = 1; i <= f.NodeCount; ++i) {
        const QPointF p = point(at(f.NodeX, i), at(f.NodeZ, i));
        c.setFillColor(navy);
        c.setFillStyle(platform::vbFSSolid);
        c.Circle(p.x(), p.y(), 5, navy);
        c.setFillStyle(platform::vbFSTransparent);
    }
}

template <class P>
void drawMembers(platform::Canvas& c, const FrameModel& f, P point)
{
    const platform::ColorValue navy = platform::QBColor(1);
    c.setDrawWidth(2);
    for (int m = 1; m <= f.MemberCount; ++m) {
        const int a = startNode(f, m), b = endNode(f, m);
        if (a < 1 || b < 1)
            continue;
        const QPointF pa = point(at(f.NodeX, a), at(f.NodeZ, a)), pb = point(at(f.NodeX, b), at(f.NodeZ, b));
        c.Line(pa.x(), pa.y(), pb.x(), pb.y(), navy);
    }
    c.setDrawWidth(1);
}

void setUp(platform::Canvas& c, double zoomFactor, double labelScale)
{
    c.Scale(0, 992.3, 1472 * zoomFactor, 992.3 - 992.3 * zoomFactor);
    c.Cls();
    c.setFontName(QStringLiteral("Arial"));
    c.setFontBold(false);
    c.setFontUnderline(false);
    c.setFontSize(8 * labelScale);
    c.setDrawWidth(1);
    c.setDrawStyle(platform::vbSolid);
}

} // namespace

float DrawForceDiagram(platform::Canvas& c, const FrameModel& f, const FrameSolution& r, int mode, double zoomFactor,
                       double labelScale)
{
    if (zoomFactor == 0)
        zoomFactor = 1;
    if (labelScale == 0)
        labelScale = 1;
    double xMax = 0, yMax = 0;
    for (int i = 1; i <= f.NodeCount; ++i) {
        xMax = std::max(xMax, at(f.NodeX, i));
        yMax = std::max(yMax, at(f.NodeZ, i));
    }
    setUp(c, zoomFactor, labelScale);
    const double sx = xMax != 0 ? std::abs(1100 / xMax) : 0, sy = yMax != 0 ? std::abs(709 / yMax) : 0;
    const double s = sx > 0 && sy > 0 ? std::min(sx, sy) : sx > 0 ? sx : sy > 0 ? sy : 1;
    auto point = [s](double x, double y) { return QPointF(120 + s * x, 10 + s * y); };
    drawFrame(c, f, point);

    const common::Array<double, 2>* left = &r.MomentLeft;
    platform::ColorValue color = platform::QBColor(4);
    double side = 1; // moment: (sin, -cos); forces: (-sin, cos)
    if (mode == GraphicShear) {
        left = &r.ShearLeft;
        color = platform::QBColor(2);
        side = -1;
    } else if (mode == GraphicNormalForce) {
        left = &r.NormalLeft;
        color = platform::QBColor(9);
        side = -1;
    }
    auto rightAt = [&](int j, int m) {
        if (mode == GraphicShear)
            return at(r.ShearRight, j, m);
        if (mode == GraphicNormalForce)
            return at(r.NormalRight, j, m);
        return at(r.MomentRight, j, m);
    };
    auto leftAt = [&](int j, int m) { return at(*left, j, m); };

    const int members = lineMembers(f, r);
    double largest = 0;
    for (int m = 1; m <= members; ++m)
        for (int j = 0; j <= FrameLastStation; ++j)
            largest = std::max({largest, std::abs(leftAt(j, m)), std::abs(rightAt(j, m))});
    drawMembers(c, f, point);
    if (largest == 0)
        return 0;
    const double d = 160 / largest;

    // Opaque labels on the picture's own white; setting the back colour
    // here would clear the picture.
    c.setFontTransparent(false);
    c.setForeColor(color);
    for (int m = 1; m <= members; ++m) {
        const int a = startNode(f, m);
        if (a < 1)
            continue;
        const double sn = at(f.MemberSin, m), cs = at(f.MemberCos, m);
        const QPointF p0 = point(at(f.NodeX, a), at(f.NodeZ, a));
        const QPointF n(side * sn, -side * cs);
        auto axis = [&](int j) { return p0 + s * at(r.MemberPointX, j, m) * QPointF(cs, sn); };
        auto diagram = [&](int j, double v) { return axis(j) + d * v * n; };
        const QPointF start = diagram(0, rightAt(0, m));
        c.Line(p0.x(), p0.y(), start.x(), start.y(), color);
        label(c, start.x() - 30, start.y(), rightAt(0, m));
        c.PSet(start.x(), start.y(), color);
        for (int j = 1; j <= FrameLastStation; ++j) {
            const QPointF l = diagram(j, leftAt(j, m)), rr = diagram(j, rightAt(j, m));
            c.LineTo(l.x(), l.y(), color);
            c.LineTo(rr.x(), rr.y(), color);
        }
        const QPointF end = diagram(FrameLastStation, rightAt(FrameLastStation, m));
        label(c, end.x() - 30, end.y(), leftAt(FrameLastStation, m));
        for (int j = 28; j <= 268; j += 30) {
            const QPointF p = axis(j), q = diagram(j, rightAt(j, m));
            c.Line(p.x(), p.y(), q.x(), q.y(), color);
        }
    }
    c.setFontTransparent(true);
    return float(largest);
}

float DrawDeformationGraphic(platform::Canvas& c, const FrameModel& f, const FrameSolution& r, double zoomFactor,
                             double labelScale)
{
    if (zoomFactor == 0)
        zoomFactor = 1;
    if (labelScale == 0)
        labelScale = 1;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    for (int i = 1; i <= f.NodeCount; ++i) {
        const double x = at(f.NodeX, i), y = at(f.NodeZ, i);
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }
    setUp(c, zoomFactor, labelScale);
    const bool hasX = xMax != xMin, hasY = yMax != yMin;
    const double sx = hasX ? 1100 / (xMax - xMin) : 0, sy = hasY ? 709 / (yMax - yMin) : 0;
    const double s = hasX && hasY ? std::min(sx, sy) : hasX ? sx : hasY ? sy : 1;
    auto point = [s](double x, double y) { return QPointF(120 + s * x, 10 + s * y); };
    drawFrame(c, f, point);

    const int members = lineMembers(f, r);
    double largest = 0;
    for (int m = 1; m <= members; ++m)
        for (int j = 0; j <= FrameLastStation; ++j)
            largest = std::max(largest, std::abs(at(r.DisplacementLineZ, j, m)));
    drawMembers(c, f, point);
    if (largest == 0)
        return 0;
    const double sw = 100 / largest;
    const platform::ColorValue magenta = platform::QBColor(13), navy = platform::QBColor(1);
    for (int m = 1; m <= members; ++m) {
        const int a = startNode(f, m), b = endNode(f, m);
        if (a < 1 || b < 1)
            continue;
        const QPointF pa = point(at(f.NodeX, a), at(f.NodeZ, a)), pb = point(at(f.NodeX, b), at(f.NodeZ, b));
        c.setDrawWidth(2);
        c.Line(pa.x(), pa.y(), pb.x(), pb.y(), navy);
        c.setDrawWidth(1);
        const double sn = at(f.MemberSin, m), cs = at(f.MemberCos, m);
        // The deflection in model y is drawn reversed, as the plan shows it.
        auto deformed = [&](int j) {
            const double x = at(r.MemberPointX, j, m);
            return QPointF(pa.x() + s * x * cs + sw * at(r.DisplacementLineX, j, m),
                           pa.y() + s * x * sn - sw * at(r.DisplacementLineZ, j, m));
        };
        const QPointF p0 = deformed(0);
        c.PSet(p0.x(), p0.y(), magenta);
        for (int j = 1; j <= FrameLastStation; ++j) {
            const QPointF p = deformed(j);
            c.LineTo(p.x(), p.y(), magenta);
        }
    }
    c.setFontTransparent(true);
    c.setForeColor(magenta);
    for (int i = 1; i <= f.NodeCount; ++i) {
        const double u = at(r.NodeDeformations, 1, i), w = at(r.NodeDeformations, 2, i);
        const QPointF p = point(at(f.NodeX, i), at(f.NodeZ, i));
        c.setCurrentX(p.x() + sw * u - 10);
        c.setCurrentY(p.y() - sw * w + 40);
        c.Print(platform::formatNumber(u, "0.00") + QStringLiteral(" / ") + platform::formatNumber(w, "0.00"), false);
    }
    return float(largest);
}

double DrawFrameLoadGraphic(platform::Canvas& c, const FrameModel& f, const FrameLoads& l, double zoomFactor)
{
    if (zoomFactor == 0)
        zoomFactor = 1;
    double maxX = 0, maxZ = 0;
    for (int n = 1; n <= f.NodeCount; ++n) {
        maxX = std::max(maxX, at(f.NodeX, n));
        maxZ = std::max(maxZ, at(f.NodeZ, n));
    }
    const double fitX = maxX != 0 ? std::abs(4600 / maxX) : 0;
    const double fitZ = maxZ != 0 ? double(std::abs(float(4600 / maxZ))) : 0;
    double fit = (fitX != 0 && fitX < fitZ) || (fitZ == 0 && fitX > 0) ? fitX : fitZ;
    if (fit == 0)
        fit = 1;
    const double k = fit * zoomFactor, x0 = 700, y0 = 300;
    auto P = [&](int n) { return QPointF(float(k * at(f.NodeX, n) + x0), float(k * at(f.NodeZ, n) + y0)); };

    c.Cls();
    c.Scale(0, 6000, 6000 * zoomFactor, 6000 - 6000 * zoomFactor);
    c.setDrawWidth(1);
    c.setDrawStyle(platform::vbSolid);
    const platform::ColorValue navy = platform::QBColor(1);
    for (int n = 1; n <= f.NodeCount; ++n)
        c.Circle(P(n).x(), P(n).y(), 10, navy);

    for (int m = 1; m <= f.MemberCount; ++m) {
        const int a = startNode(f, m), b = endNode(f, m);
        if (a < 1 || b < 1)
            continue;
        const double s = at(f.MemberSin, m), co = at(f.MemberCos, m);
        const int rA = f.MemberTable.inRange(6, m) ? f.MemberTable(6, m) : 0;
        const int rE = f.MemberTable.inRange(9, m) ? f.MemberTable(9, m) : 0;
        const QPointF pa = P(a), pb = P(b), under(30 * s, -30 * co), hinge(55 * co, 55 * s);
        c.setDrawStyle(platform::vbDot);
        c.Line(pa.x() + under.x(), pa.y() + under.y(), pb.x() + under.x(), pb.y() + under.y(), navy);
        c.setDrawStyle(platform::vbSolid);
        c.setDrawWidth(2);
        if (rA == 0 && rE == 0) {
            c.Line(pa.x(), pa.y(), pb.x(), pb.y(), navy);
        } else if (rA == 1 && rE == 0) {
            c.Circle(pa.x(), pa.y(), 55, navy);
            c.Line(pa.x() + hinge.x(), pa.y() + hinge.y(), pb.x(), pb.y(), navy);
        } else if (rA == 1 && rE == 1) {
            c.Circle(pa.x(), pa.y(), 55, navy);
            c.Circle(pb.x(), pb.y(), 55, navy);
            c.Line(pa.x() + hinge.x(), pa.y() + hinge.y(), pb.x() - hinge.x(), pb.y() - hinge.y(), navy);
        } else if (rA == 0 && rE == 1) {
            c.Circle(pb.x(), pb.y(), 55, navy);
            c.Line(pa.x(), pa.y(), pb.x() - hinge.x(), pb.y() - hinge.y(), navy);
        }
        c.setDrawWidth(1);
    }

    // Supports: 0 held, 1 free in x, z and rotation.
    auto free = [&](int dof, int n) { return f.SupportFixity.inRange(dof, n) && f.SupportFixity(dof, n) == 1 ? 1 : 0; };
    for (int n = 1; n <= f.NodeCount; ++n) {
        const int fx = free(1, n), fz = free(2, n), fr = free(3, n);
        const double px = P(n).x(), py = P(n).y();
        auto line = [&](double x1, double y1, double x2, double y2) { c.Line(x1, y1, x2, y2, navy); };
        auto hatch = [&](double y1, double dy2) {
            for (int i = 0; i <= 8; ++i) {
                const double d = i * 200.0 / 8;
                line(px - 100 + d, y1, px - 125 + d, y1 - dy2);
            }
        };
        auto triangle = [&] {
            line(px, py, px - 100, py - 100);
            line(px, py, px + 100, py - 100);
            line(px - 100, py - 100, px + 100, py - 100);
        };
        if (fx == 0 && fz == 0 && fr == 1) {
            triangle();
            hatch(py - 100, 25);
        } else if (fx == 1 && fz == 0 && fr == 1) {
            triangle();
            line(px - 100, py - 125, px + 100, py - 125);
            hatch(py - 125, 25);
        } else if (fx == 0 && fz == 1 && fr == 1) {
            line(px, py, px + 100, py + 100);
            line(px, py, px + 100, py - 100);
            line(px + 100, py - 100, px + 100, py + 100);
            line(px + 135, py - 100, px + 135, py + 100);
        } else if (fx == 0 && fz == 0 && fr == 0) {
            line(px - 100, py, px + 100, py);
            hatch(py, 50);
        } else if (fx == 1 && fz == 0 && fr == 0) {
            line(px - 100, py, px + 100, py);
            line(px - 100, py - 35, px + 100, py - 35);
            hatch(py - 35, 25);
        } else if (fx == 0 && fz == 1 && fr == 0) {
            line(px, py - 100, px, py + 100);
            line(px + 35, py - 100, px + 35, py + 100);
        }
    }

    c.setDrawWidth(1);
    if (l.MemberLoadCount() < 1)
        return k;
    double largest = 0;
    for (const MemberLoadRecord& r : l.records)
        largest = std::max({largest, std::abs(r.MemberLoadQzStart), std::abs(r.MemberLoadQzEnd), std::abs(r.MemberLoadPz)});
    const double L = largest != 0 ? zoomFactor * 400 / largest : 0;
    const platform::ColorValue green = platform::QBColor(2);
    auto line = [&](double x1, double y1, double x2, double y2) { c.Line(x1, y1, x2, y2, green); };
    double yr = 0; // a member straight down keeps the previous reference
    for (const MemberLoadRecord& r : l.records) {
        const int m = r.MemberLoadMember;
        const int a = startNode(f, m), b = endNode(f, m);
        const double xs = k * at(f.NodeX, a), ys = k * at(f.NodeZ, a);
        const double xe = k * at(f.NodeX, b), ye = k * at(f.NodeZ, b);
        if (r.MemberLoadDirection != 2 || (r.MemberLoadType != 1 && r.MemberLoadType != 2))
            continue;
        if (r.MemberLoadType == 1) {
            const double dx = at(f.MemberDx, m), dz = at(f.MemberDz, m);
            const double s = dx > 0 ? 1 : dx < 0 ? -1 : 0;
            if (dz > 0)
                yr = ye;
            else if (dz == 0 || dx != 0)
                yr = ys;
            const double yb = yr + y0 + 80 * s;
            const double qa = r.MemberLoadQzStart, qb = r.MemberLoadQzEnd;
            line(xs + x0, yb, xe + x0, yb);
            line(xs + x0, yb + s * L * qa, xe + x0, yb + s * L * qb);
            line(xs + x0, yb, xs + x0, yb + s * L * qa);
            line(xe + x0, yb, xe + x0, yb + s * L * qb);
            const double g = dx != 0 ? (qb - qa) / dx : 0;
            for (int i = 1; i <= 8; ++i) {
                const double u = i * dx / 8;
                line(xs + x0 + k * u, yb, xs + x0 + k * u, yb + s * L * qa + s * L * g * u);
            }
            if (qa == qb) {
                const double xm = xs + x0 + k * dx / 2;
                line(xm, yb, xm, yb + s * L * qa);
                if (qa != 0 && s != 0) {
                    const double tip = s > 0 ? yb : yb - L * qa;
                    const double leg = qa > 0 ? 50 : -50;
                    line(xm, tip, xm - 50, tip + leg);
                    line(xm, tip, xm + 50, tip + leg);
                }
            }
        } else {
            const double px = xs + k * at(f.MemberCos, m) * r.MemberLoadX + x0;
            const double py = ys + k * at(f.MemberSin, m) * r.MemberLoadX + y0;
            const double F = r.MemberLoadPz;
            line(px, py, px, py + L * F);
            if (F != 0) {
                const double leg = F > 0 ? 60 : -60;
                line(px, py, px - 40, py + leg);
                line(px, py, px + 40, py + leg);
            }
        }
    }
    return k;
}

} // namespace timberdiaphragm
