/*
 * Draws the rafter with one result line for a load case and supplies the German names and titles
 * that go with it. The public draw functions all end in drawForce, which scales the geometry,
 * draws nodes and members, finds the largest ordinate and then draws either the deflected shape or
 * a force line. The maximum has to be known before any ordinate is drawn, because it sets their
 * scale. Each pass also writes to ForceGraphicValues: the shown flag and the maximum for the load
 * case.
 */
#include "programs/contrafter/graphics/force_lines.h"

#include "programs/contrafter/model/model.h"

#include "families/roof/ui/roof_canvas_text.h"
#include "platform/core/colors.h"
#include "platform/core/number_format.h"
#include "platform/ui/canvas.h"

#include <QPointF>

#include <algorithm>
#include <cmath>

namespace contrafter {
namespace {

using platform::Canvas;
using platform::ColorValue;

const ColorValue kBlue = platform::RGB(0, 0, 128);
const ColorValue kDarkRed = platform::RGB(128, 0, 0);
const ColorValue kGreen = platform::RGB(0, 128, 0);
const ColorValue kLineBlue = platform::RGB(0, 0, 255);
const ColorValue kMagenta = platform::RGB(255, 0, 255);

// Picture position of the model's origin; with y upward, a node at x 0, z 0 lies at (120, 200).
constexpr double kLeft = 120;
constexpr double kAxis = 200;

// The values are also used as numbers: forceLineTitle indexes its letters with kind - 1, and the
// range checks rely on Moment being the first and Deflection the last.
enum Kind { Moment = 1, Shear = 2, Normal = 3, Deflection = 4 };

using roof::at;
using roof::orOne;
void (&text)(Canvas&, double, double, const QString&) = roof::printAt;

// Maps model coordinates to picture units for one drawing pass. It only refers to the model's
// arrays, so it must not outlive the model.
struct Picture {
    const RafterModel& b;
    const ResultArrays& r;
    double s = 1;

    int nodeOf(int member, int end) const { return b.MemberTable.inRange(member, end) ? b.MemberTable(member, end) : 0; }
    // Must hold before nodeX, nodeY or axis is called for a member, since those index the node,
    // cosine and sine arrays without a check.
    bool usable(int member) const
    {
        const int a = nodeOf(member, 1), e = nodeOf(member, 2);
        return b.NodeX.inRange(a) && b.NodeX.inRange(e) && b.NodeZ.inRange(a) && b.NodeZ.inRange(e) &&
            b.MemberCos.inRange(member) && b.MemberSin.inRange(member);
    }
    double nodeX(int n) const { return kLeft + s * b.NodeX(n); }
    double nodeY(int n) const { return kAxis + s * double(b.NodeZ(n)); }
    // Result point j on the undeformed member, found by walking its distance x from the start
    // node. With s 100, a start node at the origin, cosine 0.8, sine 0.6 and x 5 the point is (120
    // + 400, 200 + 300) = (520, 500).
    QPointF axis(int member, int j) const
    {
        const int a = nodeOf(member, 1);
        const double x = at(r.MemberPointX, member, j);
        return QPointF(kLeft + s * (b.NodeX(a) + b.MemberCos(member) * x),
            kAxis + s * (double(b.NodeZ(a)) + b.MemberSin(member) * x));
    }
};

void drawForce(Canvas& c, const Model& m, ForceGraphicValues& v, int kind, int lc, const ForceLineZoom& z)
{
    const RafterModel& b = m.rafter;
    const ResultArrays& r = m.results;
    v.GraphicShown = 2;
    const double zoom = orOne(z.zoomStep);
    const double ts = orOne(z.textScale);
    // The upper left corner stays fixed while the range grows to the right and downward: zoom 2
    // gives x from 0 to 2944 and y from 992.3 down to -992.3.
    c.Scale(0, kForcePictureHeight, kForcePictureWidth * zoom, kForcePictureHeight - kForcePictureHeight * zoom);

    double X = 0, Z = 0;
    for (int i = 1; i <= b.NodeCount && b.NodeX.inRange(i) && b.NodeZ.inRange(i); ++i) {
        X = std::max(X, b.NodeX(i));
        Z = std::max(Z, double(b.NodeZ(i)));
    }
    const double sx = X != 0 ? 1100 / X : 0;
    const double sz = Z != 0 ? 709 / Z : 0;
    // The smaller scale wins if both exist: X 10 and Z 5 give 110 and 141.8, so 110. A flat system
    // has Z 0 and no vertical scale, so the horizontal one is used alone.
    double s = (sz == 0 && sx > 0) || (sx != 0 && sx < sz) ? sx : sz;
    if (s == 0 || !std::isfinite(s))
        s = 1;
    Picture p{b, r, s};

    const ColorValue colour = kind == Moment ? kDarkRed : kind == Shear ? kGreen : kind == Normal ? kLineBlue : kMagenta;
    c.Cls();
    c.setFontBold(true);
    c.setFontUnderline(true);
    c.setFontSize(10 * ts);
    c.setForeColor(colour);
    text(c, 100, 950, forceLineTitle(kind, lc));
    c.setFontBold(false);
    c.setFontUnderline(false);
    c.setDrawWidth(1);
    c.setDrawStyle(platform::vbSolid);
    c.setFontSize(8 * ts);
    c.setForeColor(kBlue);

    for (int i = 1; i <= b.NodeCount && b.NodeX.inRange(i) && b.NodeZ.inRange(i); ++i) {
        c.setFillStyle(platform::vbFSSolid);
        c.setFillColor(kBlue);
        c.Circle(p.nodeX(i), p.nodeY(i), 5, kBlue);
        c.setFillStyle(platform::vbFSTransparent);
    }

    // The largest ordinate sets the scale; the deflection maximum is the
    // displacement across the member.
    double A = 0;
    // Both sides of each point are scanned because a force can jump there, and the larger side may
    // be either one.
    for (int k = 1; k <= b.MemberCount; ++k)
        for (int j = 0; j <= kResultPoints; ++j) {
            if (kind == Moment)
                A = std::max({A, std::abs(at(r.MomentLeft, k, j, lc)), std::abs(at(r.MomentRight, k, j, lc))});
            else if (kind == Shear)
                A = std::max({A, std::abs(at(r.ShearLeft, k, j, lc)), std::abs(at(r.ShearRight, k, j, lc))});
            else if (kind == Normal)
                A = std::max({A, std::abs(at(r.NormalLeft, k, j, lc)), std::abs(at(r.NormalRight, k, j, lc))});
            else
                A = std::max(A, std::abs(at(r.DeflectionLine, k, j, lc)));
        }
    // The columns do not follow the kind numbers: deflection (4) is stored in column 3 and normal
    // force (3) in column 4.
    const int column = kind == Moment ? 1 : kind == Shear ? 2 : kind == Deflection ? 3 : 4;
    if (v.LineMaximum.inRange(lc, column))
        v.LineMaximum(lc, column) = float(A);
    // Stretches the largest ordinate to 160 units, or 100 for deflection. A maximum of 20 gives t
    // = 8 for a force line, so a value of 5 is drawn 40 units long.
    const double t = A > 0 ? (kind == Deflection ? 100 : 160) / A : 0;

    c.setDrawWidth(2);
    for (int k = 1; k <= b.MemberCount; ++k)
        if (p.usable(k))
            c.Line(p.nodeX(p.nodeOf(k, 1)), p.nodeY(p.nodeOf(k, 1)), p.nodeX(p.nodeOf(k, 2)), p.nodeY(p.nodeOf(k, 2)),
                kBlue);
    c.setDrawWidth(1);
    // With no ordinate to show, the pass ends with the title and the bare system; the maximum of 0
    // has already been stored.
    if (!(A > 0))
        return;

    if (kind == Deflection) {
        for (int k = 1; k <= b.MemberCount; ++k) {
            if (!p.usable(k))
                continue;
            for (int j = 0; j <= kResultPoints; ++j) {
                const QPointF q = p.axis(k, j);
                const double x = q.x() + t * at(r.DisplacementXLine, k, j, lc);
                // The picture's y points upward, so subtracting draws a positive z displacement
                // downward.
                const double y = q.y() - t * at(r.DisplacementZLine, k, j, lc);
                // The first point only moves the pen. Without this, LineTo would join the member
                // to the end of the previous one.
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
        for (int i = 1; i <= b.NodeCount && b.NodeX.inRange(i) && b.NodeZ.inRange(i); ++i) {
            const double u = at(r.NodeDeformations, i, 1, lc);
            const double w = at(r.NodeDeformations, i, 2, lc);
            // The label moves with the displaced node, but its two numbers are the deformations
            // without the drawing scale t.
            text(c, p.nodeX(i) + t * u - 10, p.nodeY(i) - t * w + 40,
                platform::formatNumber(u, "0.00") + QStringLiteral(" / ") + platform::formatNumber(w, "0.00"));
        }
        return;
    }

    for (int k = 1; k <= b.MemberCount; ++k) {
        if (!p.usable(k))
            continue;
        const double sn = b.MemberSin(k), cs = b.MemberCos(k);
        // Positive moments below the rafter, positive shear and normal forces above it.
        const double dx = kind == Moment ? sn : -sn;
        // (dx, dy) is a unit vector across the member. A horizontal member with cosine 1 and sine
        // 0 gives (0, -1) for moments and (0, 1) for the other forces.
        const double dy = kind == Moment ? -cs : cs;
        auto value = [&](bool left, int j) {
            if (kind == Moment)
                return at(left ? r.MomentLeft : r.MomentRight, k, j, lc);
            if (kind == Shear)
                return at(left ? r.ShearLeft : r.ShearRight, k, j, lc);
            return left ? at(r.NormalLeft, k, j, lc) : at(r.NormalRight, k, j, lc);
        };
        auto P = [&](int j, double val) {
            const QPointF q = p.axis(k, j);
            return QPointF(q.x() + t * val * dx, q.y() + t * val * dy);
        };
        const QPointF a0 = p.axis(k, 0);
        // The line begins with the right-hand value of point 0, the side that lies inside the
        // member; the number at the far end is for the same reason the left-hand value of the last
        // point.
        const double start = value(false, 0);
        const QPointF p0 = P(0, start);
        c.Line(a0.x(), a0.y(), p0.x(), p0.y(), colour);
        c.setForeColor(colour);
        c.setFontTransparent(false);
        text(c, p0.x() - 30, p0.y(), platform::formatNumber(start, "###0.00"));
        // LineTo continues from the current position, so the pen is put back on the curve after
        // the number is printed.
        c.setCurrentX(p0.x());
        c.setCurrentY(p0.y());
        QPointF last = p0;
        for (int j = 1; j <= kResultPoints; ++j) {
            // Going to the left value first and then to the right value of the same point draws a
            // jump as a step: 5 on the left and -3 on the right at t = 8 go from 40 to -24 units.
            // Where both are equal, the second line has no length.
            const QPointF l = P(j, value(true, j));
            c.LineTo(l.x(), l.y(), colour);
            last = P(j, value(false, j));
            c.LineTo(last.x(), last.y(), colour);
        }
        text(c, last.x() - 30, last.y(), platform::formatNumber(value(true, kResultPoints), "###0.00"));
        // Nine ordinates, at points 28, 58 and so on up to 268, tie the curve to the member.
        for (int j = 28; j <= 268; j += 30) {
            const QPointF aj = p.axis(k, j);
            const QPointF pj = P(j, value(false, j));
            c.Line(aj.x(), aj.y(), pj.x(), pj.y(), colour);
        }
    }
    // Undoes the opaque text background that was set for the numbers.
    c.setFontTransparent(true);
}

} // namespace

QString resultLoadCaseEntry(int loadCase)
{
    static const char* const entries[kLoadCaseCount] = {
        "g",
        "s (Werte immer für Grundkombination)",
        "w - 0° Luvseite (Flachdach +cpe,10 im Bereich I) ",
        "w - 90° (Auflager mit cpe)",
        "w - 180° (Auflager mit cpe)",
        "w - Ecksog / Randsog 90° (Auflager mit cpe)",
        "w - 0° Leeseite (Auflager mit cpe,10)",
        "w - 0° Luvseite (Flachdach -cpe,10 im Bereich I) ",
        "q",
        "Qk - Feld (Mannlast)",
        "Qk - Kragarm (Mannlast)",
        "w - 0° Auflager (Flachdach +cpe im Bereich I) ",
        "w - 0° Auflager (Flachdach -cpe im Bereich I) ",
        "w - 0° Leeseite (Auflager mit cpe)",
    };
    // Keeps the index loadCase - 1 within the table; load case 1 is entry 0.
    if (loadCase < 1 || loadCase > kLoadCaseCount)
        return QString();
    return QString::fromUtf8(entries[loadCase - 1]);
}

QString resultLoadCaseName(int loadCase)
{
    QString s = resultLoadCaseEntry(loadCase);
    // Removes one blank at most; the empty result for an invalid load case passes through
    // unchanged.
    if (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

QString forceLineTitle(int kind, int loadCase)
{
    if (kind < Moment || kind > Deflection || loadCase < 1 || loadCase > kLoadCaseCount)
        return QString();
    // This title has two blanks before the bracket, while the general form below would give one.
    if (kind == Moment && loadCase == 2)
        return QStringLiteral("M - Linie für LF s  (Werte immer für Grundkombination)");
    static const char* const letters[] = {"M", "V", "N", "w"};
    // Kind 2 with load case 9 gives "V - Linie für LF q".
    return QString::fromUtf8(letters[kind - 1]) + QStringLiteral(" - Linie für LF ") + resultLoadCaseName(loadCase);
}

void DrawMomentLine(Canvas& c, const Model& m, ForceGraphicValues& v, int loadCase, const ForceLineZoom& z)
{
    drawForce(c, m, v, Moment, loadCase, z);
}

void DrawShearLine(Canvas& c, const Model& m, ForceGraphicValues& v, int loadCase, const ForceLineZoom& z)
{
    drawForce(c, m, v, Shear, loadCase, z);
}

void DrawNormalLine(Canvas& c, const Model& m, ForceGraphicValues& v, int loadCase, const ForceLineZoom& z)
{
    drawForce(c, m, v, Normal, loadCase, z);
}

void DrawDeflectionLine(Canvas& c, const Model& m, ForceGraphicValues& v, int loadCase, const ForceLineZoom& z)
{
    drawForce(c, m, v, Deflection, loadCase, z);
}

void drawForceLine(Canvas& c, const Model& m, ForceGraphicValues& v, int kind, int loadCase, const ForceLineZoom& z)
{
    // An unknown kind leaves everything untouched: the old picture is not cleared and GraphicShown
    // keeps its value.
    if (kind >= Moment && kind <= Deflection)
        drawForce(c, m, v, kind, loadCase, z);
}

} // namespace contrafter
