#include "programs/rafterpurlin/graphics/force_lines.h"

#include "programs/rafterpurlin/model/model.h"

#include "families/roof/ui/roof_canvas_text.h"
#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace rafterpurlin {
namespace {

using platform::Canvas;
using platform::ColorValue;

const ColorValue kBlue = platform::RGB(0, 0, 128);
const ColorValue kDarkRed = platform::RGB(128, 0, 0);
const ColorValue kDarkGreen = platform::RGB(0, 128, 0);
const ColorValue kMagenta = platform::RGB(255, 0, 255);
const ColorValue kWhite = platform::RGB(255, 255, 255);

constexpr double kLeft = 120;
constexpr double kAxis = 200;

enum Kind { Moment = 1, Shear = 2, Deflection = 3 };

using roof::at;
using roof::orOne;
void (&text)(Canvas&, double, double, const QString&) = roof::printAt;

void disc(Canvas& c, double x, double y, double r, ColorValue outline, ColorValue fill)
{
    c.setFillStyle(platform::vbFSSolid);
    c.setFillColor(fill);
    c.Circle(x, y, r, outline);
    c.setFillStyle(platform::vbFSTransparent);
}

struct Picture {
    const BeamModel& b;
    double s = 1;

    int nodeOf(int member, int end) const { return b.MemberTable.inRange(member, end) ? b.MemberTable(member, end) : 0; }
    bool usable(int member) const
    {
        const int a = nodeOf(member, 1), e = nodeOf(member, 2);
        return b.NodeX.inRange(a) && b.NodeX.inRange(e) && b.MemberCos.inRange(member);
    }
    double nodeX(int n) const { return kLeft + s * b.NodeX(n); }
    double nodeY(int n) const { return kAxis + s * double(b.NodeZ(n)); }
    // The axis point j of a member.
    QPointF axis(const FrameResults& r, int member, int j) const
    {
        const int a = nodeOf(member, 1);
        const double x = at(r.MemberPointX, member, j);
        return QPointF(kLeft + s * (b.NodeX(a) + b.MemberCos(member) * x),
            kAxis + s * (double(b.NodeZ(a)) + b.MemberSin(member) * x));
    }
};

void drawForce(Canvas& c, const Model& m, int kind, int lc, const ForceLineZoom& z)
{
    const BeamModel& b = m.beam;
    const FrameResults& r = m.results;
    const double zoom = orOne(z.zoomStep);
    const double ts = orOne(z.textScale);
    c.Scale(0, kForcePictureHeight, kForcePictureWidth * zoom, kForcePictureHeight - kForcePictureHeight * zoom);

    // 1. Scale of the system.
    double X = 0, Z = 0;
    for (int i = 1; i <= b.NodeCount && b.NodeX.inRange(i); ++i) {
        X = std::max(X, b.NodeX(i));
        Z = std::max(Z, double(b.NodeZ(i)));
    }
    const double sx = X != 0 ? std::abs(1100 / X) : 0;
    const double sz = Z != 0 ? std::abs(709 / Z) : 0;
    Picture p{b};
    p.s = sx != 0 && sz != 0 ? std::min(sx, sz) : sx != 0 ? sx : sz != 0 ? sz : 1;

    const ColorValue colour = kind == Moment ? kDarkRed : kind == Shear ? kDarkGreen : kMagenta;
    static const char* const titles[] = {"M - Linie für ", "V - Linie für ", "w,inst - Linie für "};
    c.Cls();
    c.setFontBold(true);
    c.setFontUnderline(true);
    c.setFontSize(10 * ts);
    c.setForeColor(colour);
    text(c, 100, 950, QString::fromUtf8(titles[kind - 1]) + loadCaseName(lc));
    c.setFontBold(false);
    c.setFontUnderline(false);
    c.setDrawWidth(1);
    c.setFontSize(8 * ts);
    c.setForeColor(kBlue);

    for (int i = 1; i <= b.NodeCount && b.NodeX.inRange(i); ++i)
        disc(c, p.nodeX(i), p.nodeY(i), 5, kBlue, kBlue);

    // The largest value sets the scale of the ordinates.
    double A = 0;
    for (int k = 1; k <= b.MemberCount; ++k)
        for (int j = 0; j <= 100; ++j) {
            if (kind == Moment)
                A = std::max({A, std::abs(at(r.MomentLeft, k, j, lc)), std::abs(at(r.MomentRight, k, j, lc))});
            else if (kind == Shear)
                A = std::max({A, std::abs(at(r.ShearLeft, k, j, lc)), std::abs(at(r.ShearRight, k, j, lc))});
            else
                A = std::max(A, std::abs(at(r.DeflectionLine, k, j, lc)));
        }
    const double e = A > 0 ? (kind == Deflection ? 100 : 160) / A : 0;

    auto axes = [&] {
        c.setDrawWidth(2);
        for (int k = 1; k <= b.MemberCount; ++k)
            if (p.usable(k))
                c.Line(p.nodeX(p.nodeOf(k, 1)), p.nodeY(p.nodeOf(k, 1)), p.nodeX(p.nodeOf(k, 2)),
                    p.nodeY(p.nodeOf(k, 2)), kBlue);
        c.setDrawWidth(1);
    };
    axes();
    // Nothing to draw across the axes (no results, or all zero).
    if (!(A > 0))
        return;

    if (kind == Deflection) {
        for (int k = 1; k <= b.MemberCount; ++k) {
            if (!p.usable(k))
                continue;
            const int a = p.nodeOf(k, 1), n2 = p.nodeOf(k, 2);
            c.setDrawWidth(2);
            c.Line(p.nodeX(a), p.nodeY(a), p.nodeX(n2), p.nodeY(n2), kBlue);
            c.setDrawWidth(1);
            for (int j = 0; j <= 100; ++j) {
                const QPointF q = p.axis(r, k, j);
                const double x = q.x() + e * at(r.DisplacementLineX, k, j, lc);
                const double y = q.y() - e * at(r.DisplacementLineZ, k, j, lc);
                if (j == 0) {
                    c.setCurrentX(x);
                    c.setCurrentY(y);
                } else {
                    c.LineTo(x, y, kMagenta);
                }
            }
        }
        c.setForeColor(kMagenta);
        c.setFontTransparent(true);
        c.setFontSize(8 * ts);
        for (int i = 1; i <= b.NodeCount && b.NodeX.inRange(i); ++i) {
            const double u = at(r.NodeDeformations, i, 1, lc);
            const double w = at(r.NodeDeformations, i, 2, lc);
            text(c, p.nodeX(i) + e * u - 10, p.nodeY(i) - e * w + 40,
                platform::formatNumber(u, "0.00") + QStringLiteral(" / ") + platform::formatNumber(w, "0.00"));
        }
    } else {
        const auto& left = kind == Moment ? r.MomentLeft : r.ShearLeft;
        const auto& right = kind == Moment ? r.MomentRight : r.ShearRight;
        // Positive moments below the axis, positive shear above it.
        const double side = kind == Moment ? 1 : -1;
        for (int k = 1; k <= b.MemberCount; ++k) {
            if (!p.usable(k))
                continue;
            const double sn = b.MemberSin(k), cs = b.MemberCos(k);
            auto P = [&](int j, double v) {
                const QPointF q = p.axis(r, k, j);
                return QPointF(q.x() + side * e * v * sn, q.y() - side * e * v * cs);
            };
            c.setDrawWidth(1);
            c.setDrawStyle(platform::vbSolid);
            const QPointF a0 = p.axis(r, k, 0);
            const double start = at(right, k, 0, lc);
            const QPointF p0 = P(0, start);
            c.Line(a0.x(), a0.y(), p0.x(), p0.y(), colour);
            c.setForeColor(colour);
            c.setFontTransparent(false);
            text(c, p0.x() - 30, p0.y(), platform::formatNumber(start, "###0.00"));
            c.setCurrentX(p0.x());
            c.setCurrentY(p0.y());
            for (int j = 1; j <= 100; ++j) {
                const QPointF l = P(j, at(left, k, j, lc));
                c.LineTo(l.x(), l.y(), colour);
                const QPointF rr = P(j, at(right, k, j, lc));
                c.LineTo(rr.x(), rr.y(), colour);
            }
            const QPointF a100 = p.axis(r, k, 100);
            text(c, a100.x() - 30, a100.y(), platform::formatNumber(at(left, k, 100, lc), "###0.00"));
            for (int j : {28, 58, 88}) {
                const QPointF aj = p.axis(r, k, j);
                const QPointF pj = P(j, at(right, k, j, lc));
                c.Line(aj.x(), aj.y(), pj.x(), pj.y(), colour);
            }
        }
    }
    const Position& pos = m.in;
    c.setDrawWidth(2);
    for (int h = 1; h <= pos.HingeCount && pos.HingePosition.inRange(h); ++h)
        disc(c, kLeft + p.s * pos.HingePosition(h), kAxis, 6, kBlue, kWhite);
    c.setDrawWidth(1);
    c.setDrawStyle(platform::vbSolid);
}

} // namespace

void DrawMomentLine(Canvas& c, const Model& m, int loadCase, const ForceLineZoom& z)
{
    drawForce(c, m, Moment, loadCase, z);
}

void DrawShearLine(Canvas& c, const Model& m, int loadCase, const ForceLineZoom& z)
{
    drawForce(c, m, Shear, loadCase, z);
}

void DrawDeflectionLine(Canvas& c, const Model& m, int loadCase, const ForceLineZoom& z)
{
    drawForce(c, m, Deflection, loadCase, z);
}

void drawForceLine(Canvas& c, const Model& m, int kind, int loadCase, const ForceLineZoom& z)
{
    if (kind >= Moment && kind <= Deflection)
        drawForce(c, m, kind, loadCase, z);
}

} // namespace rafterpurlin
