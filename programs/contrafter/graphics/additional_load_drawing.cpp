/*
 * Draws the rafter system with its additional loads: member loads by load case, snow drift and
 * partial loads. Both entry points lead to drawAdditional, which sets up the canvas, measures and
 * fits the system, draws it and then passes one AddFrame through the load parts. That frame
 * carries the largest ordinate met so far and the load scale derived from it. The ordinates of
 * drift and partial loads are therefore collected before the first load is drawn, and each part
 * brings the scale up to date before using it.
 */
#include "programs/contrafter/graphics/additional_load_drawing.h"

#include "programs/contrafter/model/model.h"
#include "programs/contrafter/graphics/drawing_frame.h"

#include "platform/ui/canvas.h"

#include <cmath>

namespace contrafter {
namespace {

using namespace drawing;
using platform::Canvas;
using platform::ColorValue;

// One action: its load case selects the rows of m.loads, its colour is an index for colour(), and
// the suffix follows the right-hand value of a partial load.
struct Group {
    int loadCase;
    int colour;
    const char* line;
    const char* point;
    const char* moment;
    const char* legend;
    const char* suffix;
};
// The order is fixed: partialLoads takes row gi of the partial load values with entry gi - 1. The
// legend boxes in groups repeat the colour indices as literals and have to be changed along with
// these.
const Group kGroups[4] = {
    {1, 0, "g", "G", "Mg", "LF g", "(aus g)"},
    {2, 2, "s", "S", "Ms", "LF s", "(aus s)"},
    {3, 4, "w", "W", "Mw", "LF w", "(aus w)"},
    {9, 9, "q", "Q", "Mq", "LF q", "(aus q)"},
};

// The state shared by the load parts of one drawing. It is passed by reference where the maximum
// or the scale may change and as const where a symbol is only drawn.
struct AddFrame {
    SystemFrame f;
    bool full = false;
    // Largest ordinate so far and the load scale it gives.
    double m = 0;
    // Stays 0 until an ordinate above 0 is known; line loads drawn before that would have no
    // height.
    double LS = 0;
    double labelSize() const { return full ? 12 : 10; }
    double smallSize() const { return full ? 12 : 8; }
    double legendX() const { return full ? 490 : 550; }
};

// Compares with the sign, so a load that may be negative has to be passed as its magnitude.
void takeMax(AddFrame& a, double v)
{
    if (v > a.m)
        a.m = v;
}

// The largest ordinate becomes 15 canvas units high: a maximum of 3 gives scale 5, and an ordinate
// of 1.5 is then 7.5 high. Without any ordinate the scale is left alone, which avoids the division
// by 0.
void updateScale(AddFrame& a)
{
    if (a.m != 0)
        a.LS = 15 / a.m;
}

// Zero gives 0, not 1. In lineLoad this takes away both the offset and the ordinates when the
// member has no extent across the load.
double sign(double v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// Draws a line load as a hatched strip beside the member. Direction 1 acts horizontally and is
// spread over the member's height, direction 2 acts vertically over its horizontal projection, and
// direction 3 acts square to the member along its length. Any other direction draws nothing.
void lineLoad(Canvas& c, const Model& m, const AddFrame& a, const MemberLoad& q, int member, ColorValue col,
              const QString& label)
{
    const RafterModel& r = m.rafter;
    const SystemFrame& f = a.f;
    const int ns = r.MemberTable(member, 1), ne = r.MemberTable(member, 2);
    const double xs = f.X(r.NodeX(ns)), zs = f.Y(r.NodeZ(ns));
    const double xe = f.X(r.NodeX(ne)), ze = f.Y(r.NodeZ(ne));
    const double dx = r.MemberDx(member), dz = r.MemberDz(member);
    const double LS = a.LS, k = f.k;
    c.setDrawWidth(1);
    if (q.direction == 1) {
        // The base line stands at the x of the lower end, 8 units off: to the left of a member
        // that rises from start to end, to the right of one that falls. The ordinates then grow
        // away from it on the same side.
        const double sg = sign(dz);
        double xref = xs;
        if (dz < 0)
            xref = xe;
        const double xa = xref - 8 * sg;
        const double q1 = q.qxStart, q2 = q.qxEnd;
        c.Line(xa, zs, xa, ze, col);
        c.Line(xa - sg * LS * q1, zs, xa - sg * LS * q2, ze, col);
        c.Line(xa, zs, xa - sg * LS * q1, zs, col);
        c.Line(xa, ze, xa - sg * LS * q2, ze, col);
        // Hatching at eighths of the member with the ordinate interpolated: from 1 to 3, the
        // fourth line has 2.
        for (int i = 1; i <= 8; ++i) {
            const double z = zs + k * i * dz / 8;
            c.Line(xa, z, xa - sg * LS * (q1 + (q2 - q1) * i / 8), z, col);
        }
        // Only a constant load gets an arrow at mid-height.
        if (q1 == q2) {
            const double zm = zs + k * dz / 2;
            const double end = xa - sg * LS * q1;
            c.Line(xa, zm, end, zm, col);
            if (q1 != 0) {
                // A positive load points to the right on either side of the member. Left of it the
                // tip lies on the base line, right of it on the outer edge, as the strip grows the
                // other way there.
                const double tip = sg < 0 ? end : xa;
                const double back = q1 > 0 ? -5 : 5;
                c.Line(tip, zm, tip + back, zm + 5, col);
                c.Line(tip, zm, tip + back, zm - 5, col);
            }
        }
        text(c, xs - 18, zs + 15, label);
    } else if (q.direction == 2) {
        const double sg = sign(dx);
        // The higher end sets the base line, so that for a member running to the right the strip
        // lies 8 units above its highest point.
        const double zr = dz > 0 ? ze : zs;
        const double zb = zr + 8 * sg;
        const double q1 = q.qzStart, q2 = q.qzEnd;
        c.Line(xs, zb, xe, zb, col);
        c.Line(xs, zb + sg * LS * q1, xe, zb + sg * LS * q2, col);
        c.Line(xs, zb, xs, zb + sg * LS * q1, col);
        c.Line(xe, zb, xe, zb + sg * LS * q2, col);
        for (int i = 1; i <= 8; ++i) {
            const double x = xs + k * i * dx / 8;
            c.Line(x, zb, x, zb + sg * LS * (q1 + (q2 - q1) * i / 8), col);
        }
        if (q1 == q2) {
            const double xm = xs + k * dx / 2;
            const double end = zb + sg * LS * q1;
            c.Line(xm, zb, xm, end, col);
            if (q1 != 0) {
                // A positive load points down whichever way the member runs; the tip changes
                // between base line and outer edge for the same reason as in direction 1.
                const double tip = sg < 0 ? end : zb;
                const double back = q1 > 0 ? 5 : -5;
                c.Line(xm, tip, xm - 5, tip + back, col);
                c.Line(xm, tip, xm + 5, tip + back, col);
            }
        }
        text(c, xs + 5, ze + 25, label);
    } else if (q.direction == 3) {
        const double ux = r.MemberCos(member), uz = r.MemberSin(member);
        // The member's direction turned by a quarter: a horizontal member running right, (1, 0),
        // has the normal (0, 1), which points up on this canvas.
        const double nx = -uz, nz = ux;
        // The strip has one height throughout, the magnitude of the start value. The sign shows in
        // the arrow alone.
        const double w = LS * std::abs(q.qnStart);
        // Turns a distance along the member and an offset along its normal into a canvas point, so
        // the strip can be drawn as if the member lay flat.
        const auto P = [&](double along, double off) { return QPointF(xs + along * ux + off * nx, zs + along * uz + off * nz); };
        const auto line = [&](QPointF p, QPointF q2) { c.Line(p.x(), p.y(), q2.x(), q2.y(), col); };
        const double L = k * r.MemberLength(member);
        line(P(0, 8), P(L, 8));
        line(P(0, 8 + w), P(L, 8 + w));
        line(P(0, 8), P(0, 8 + w));
        line(P(L, 8), P(L, 8 + w));
        for (int i = 1; i <= 8; ++i)
            line(P(L * i / 8, 8), P(L * i / 8, 8 + w));
        const double am = L / 2;
        line(P(am, 8), P(am, 8 + w));
        // A positive load has its tip on the edge next to the member, a negative one on the outer
        // edge, 8 + w away.
        if (q.qnStart > 0) {
            line(P(am, 8), P(am - 5, 13));
            line(P(am, 8), P(am + 5, 13));
        } else if (q.qnStart < 0) {
            line(P(am, 8 + w), P(am - 5, 3 + w));
            line(P(am, 8 + w), P(am + 5, 3 + w));
        }
        text(c, xs - 4, zs + 25, label);
    }
}

// The shaft is 30 units long whatever the force, so point loads need no load scale; the sign alone
// changes the picture. A force of 0 in directions 1 and 2 still gets shaft and label but no head,
// while in direction 3 it draws nothing.
void pointLoad(Canvas& c, const Model& m, const AddFrame& a, const MemberLoad& q, int member, ColorValue col,
               const QString& label)
{
    const RafterModel& r = m.rafter;
    const SystemFrame& f = a.f;
    const int ns = r.MemberTable(member, 1);
    const double ux = r.MemberCos(member), uz = r.MemberSin(member);
    const double nx = -uz, nz = ux;
    // q.x is measured along the member from its start node, so it is split by cosine and sine
    // before it is added.
    const double px = f.X(r.NodeX(ns)) + f.k * q.x * ux, pz = f.Y(r.NodeZ(ns)) + f.k * q.x * uz;
    c.setDrawWidth(2);
    if (q.direction == 1) {
        // The shaft stays to the left of the load point. A positive force has its head at the
        // point, a negative one at the far end.
        const double F = q.px;
        c.Line(px, pz, px - 30, pz, col);
        if (F > 0) {
            c.Line(px, pz, px - 5, pz + 5, col);
            c.Line(px, pz, px - 5, pz - 5, col);
        } else if (F < 0) {
            c.Line(px - 30, pz, px - 25, pz + 5, col);
            c.Line(px - 30, pz, px - 25, pz - 5, col);
        }
        text(c, px - 30, pz + 17, label);
    } else if (q.direction == 2) {
        // The shaft stands above the load point: a positive force points down onto it, a negative
        // one up and away.
        const double F = q.pz;
        c.Line(px, pz, px, pz + 30, col);
        if (F > 0) {
            c.Line(px, pz, px - 5, pz + 5, col);
            c.Line(px, pz, px + 5, pz + 5, col);
        } else if (F < 0) {
            c.Line(px, pz + 30, px - 5, pz + 25, col);
            c.Line(px, pz + 30, px + 5, pz + 25, col);
        }
        text(c, px + 2, pz + 33, label);
    } else if (q.direction == 3) {
        // Here the shaft changes sides instead of the head: both signs point at the load point, a
        // positive force from the side of the normal, a negative one from the opposite side.
        const double F = q.pLocal;
        if (F > 0) {
            c.Line(px, pz, px + 30 * nx, pz + 30 * nz, col);
            c.Line(px, pz, px + 5 * ux + 5 * nx, pz + 5 * uz + 5 * nz, col);
            c.Line(px, pz, px - 5 * ux + 5 * nx, pz - 5 * uz + 5 * nz, col);
            text(c, px + 30 * nx + 7, pz + 30 * nz + 7, label);
        } else if (F < 0) {
            c.Line(px, pz, px - 30 * nx, pz - 30 * nz, col);
            c.Line(px, pz, px + 5 * ux - 5 * nx, pz + 5 * uz - 5 * nz, col);
            c.Line(px, pz, px - 5 * ux - 5 * nx, pz - 5 * uz - 5 * nz, col);
            text(c, px - 30 * nx + 5, pz - 30 * nz, label);
        }
    }
}

// Draws a moment as an open circle of fixed size around its point of action. As with point loads,
// the value sets only the arrowhead.
void moment(Canvas& c, const Model& m, const AddFrame& a, const MemberLoad& q, int member, ColorValue col,
            const QString& label)
{
    const RafterModel& r = m.rafter;
    const SystemFrame& f = a.f;
    const int ns = r.MemberTable(member, 1);
    const double ux = r.MemberCos(member), uz = r.MemberSin(member);
    const double px = f.X(r.NodeX(ns)) + f.k * q.x * ux, pz = f.Y(r.NodeZ(ns)) + f.k * q.x * uz;
    c.setDrawWidth(2);
    // The angles are about 225° and 135°, so the ends of the arc lie at the lower left and the
    // upper left.
    c.Circle(px, pz, 12, col, 3.926875, 2.356125);
    c.Circle(px, pz, 1.5, col);
    // 12/√2 = 8.49 is the distance of the arc's ends from the centre in x and y. The head is set
    // 1.5 closer in y, at 6.99.
    const double cc = 12 / std::sqrt(2.0), d = cc - 1.5;
    // A positive moment has its head at the lower end of the arc, a negative one at the upper end.
    if (q.moment > 0) {
        c.Line(px - cc - 0.5, pz - d - 0.5, px - cc + 5.5, pz - d - 0.5, col);
        c.Line(px - cc, pz - d, px - cc, pz - d - 6, col);
    } else if (q.moment < 0) {
        c.Line(px - cc, pz + d, px - cc + 5, pz + d, col);
        c.Line(px - cc, pz + d, px - cc, pz + d + 5, col);
    }
    text(c, px, pz + 28, label);
}

// The filled box needs a solid fill style, which the caller sets before and takes back after. The
// fore colour is left at index 0.
void legendBox(Canvas& c, const AddFrame& a, double y, int colourIndex, const char* caption)
{
    const double x = a.legendX();
    c.setFillColor(colour(colourIndex));
    c.Line(x, y, x + 10, y + 10, colour(colourIndex), platform::LineKind::FilledBox);
    c.setForeColor(colour(0));
    text(c, x + 15, y + 12, QString::fromUtf8(caption));
}

// Draws the additional member loads, one load case after the other, and then the legend. The scale
// follows the largest ordinate up to the current group: a maximum of 2 in the first gives 7.5, and
// a 3 in the next gives 5 for that group and those after it.
void groups(Canvas& c, const Model& m, AddFrame& a)
{
    for (const Group& g : kGroups) {
        step([&] {
            const auto& rows = m.loads.of(g.loadCase);
            // Counted from 1: the rows before it are not additional loads and are left out. With
            // first 3 and four rows, the elements at 2 and 3 are drawn. A first below 1 or past
            // the end means that the group has none.
            const int first = m.FirstAdditionalItem.at(std::size_t(g.loadCase));
            const int count = int(rows.size());
            if (count < first || first < 1)
                return;
            for (int i = first; i <= count; ++i) {
                const MemberLoad& q = rows.at(std::size_t(i - 1));
                // The cast gives the list a single element type, without which the loop would not
                // compile. Point loads and moments are left out, as their symbols have a fixed
                // size.
                for (double v : {q.qxStart, q.qzStart, q.qxEnd, q.qzEnd, q.qnStart, double(q.qnEnd)})
                    takeMax(a, std::abs(v));
            }
            updateScale(a);
            const ColorValue col = colour(g.colour);
            for (int i = first; i <= count; ++i) {
                step([&] {
                    const MemberLoad& q = rows.at(std::size_t(i - 1));
                    // Set anew for each load, because a point load or a moment leaves the line
                    // width at 2.
                    c.setDrawWidth(1);
                    c.setForeColor(col);
                    c.setFontUnderline(false);
                    c.setFontName(QStringLiteral("Arial"));
                    c.setFontSize(a.labelSize());
                    c.setFontBold(false);
                    c.setFillStyle(platform::vbFSTransparent);
                    if (q.type == 1)
                        lineLoad(c, m, a, q, q.member, col, QString::fromUtf8(g.line));
                    else if (q.type == 2)
                        pointLoad(c, m, a, q, q.member, col, QString::fromUtf8(g.point));
                    else if (q.type == 3)
                        moment(c, m, a, q, q.member, col, QString::fromUtf8(g.moment));
                });
            }
        });
    }
    c.setDrawWidth(1);
    c.setFontUnderline(false);
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(a.smallSize());
    c.setFillStyle(platform::vbFSSolid);
    c.setForeColor(colour(0));
    // The four boxes are drawn whether or not their load case has loads. The y axis runs upwards,
    // so LF g stands on top.
    legendBox(c, a, 260, 0, "LF g");
    legendBox(c, a, 240, 2, "LF s");
    legendBox(c, a, 220, 4, "LF w");
    legendBox(c, a, 200, 9, "LF q");
    c.setFillStyle(platform::vbFSTransparent);
}

// The variant means the higher roof's pitch for step type 1 and the trough formation for step type
// 2. Any other stepType asks for type 3 and ignores it, so callers pass 0 there.
bool driftCase(const Position& in, int stepType, int variant)
{
    if (stepType == 1)
        return in.StepType == 1 && in.HigherRoofPitchedToAnnex == variant;
    if (stepType == 2)
        return in.StepType == 2 && in.TroughFormation == variant;
    return in.StepType == 3;
}

// Takes in the leading ordinates of the drift case that applies. The branches must match those in
// snowDrift, or a wedge could be drawn higher than the scale allows for.
void driftMaximum(const Model& m, AddFrame& a)
{
    const Position& in = m.in;
    const LoadValues& lv = m.loadValues;
    if (!in.SnowDriftOn)
        return;
    if (driftCase(in, 1, 1)) {
        takeMax(a, lv.DriftS2);
        takeMax(a, lv.DriftS3);
    } else if (driftCase(in, 1, 2)) {
        takeMax(a, lv.DriftS3);
    } else if (driftCase(in, 2, 2)) {
        takeMax(a, lv.DriftS2);
        takeMax(a, lv.DriftS3);
    } else if (driftCase(in, 2, 1) || driftCase(in, 3, 0)) {
        takeMax(a, lv.DriftS2);
    }
}

// A wedge over [xa, xb] on the base height zb from ordinate ya to yb.
void wedge(Canvas& c, const AddFrame& a, double xa, double xb, double zb, double ya, double yb, bool closeLeft,
           bool closeRight, bool fromRight)
{
    const auto col = colour(2);
    const double LS = a.LS;
    c.Line(xa, zb, xb, zb, col);
    c.Line(xa, zb + LS * ya, xb, zb + LS * yb, col);
    if (closeLeft)
        c.Line(xa, zb, xa, zb + LS * ya, col);
    if (closeRight)
        c.Line(xb, zb, xb, zb + LS * yb, col);
    // 21 lines including both ends. fromRight reverses only the order in which they are drawn; the
    // ordinates are the same. From 4 to 0, the line at t = 0.25 is 3 high.
    for (int i = 0; i <= 20; ++i) {
        const double t = fromRight ? 1.0 - i / 20.0 : i / 20.0;
        const double x = xa + (xb - xa) * t;
        c.Line(x, zb, x, zb + LS * (ya + (yb - ya) * t), col);
    }
}

// Draws the drift as wedges above the roof. Step type and variant choose the case, and the drift
// length against the roof length decides between a triangle that ends on the roof and a trapezium
// cut off at its edge.
void snowDrift(Canvas& c, const Model& m, AddFrame& a)
{
    const Position& in = m.in;
    const LoadValues& lv = m.loadValues;
    const SystemFrame& f = a.f;
    c.setDrawWidth(1);
    // Needed here because groups, which also sets the scale, does not run without additional
    // loads. It has to come before LS is copied below.
    updateScale(a);
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(a.smallSize());
    c.setFontBold(false);
    c.setForeColor(colour(2));
    const double k = f.k, LS = a.LS, TL = m.TotalLength, ls = lv.DriftLength;
    // The right-hand edge and the highest point of the system on the canvas; the wedges are
    // stacked upwards from there.
    const double xR = kX0 + k * f.xmax, zT = kY0 + k * f.zmax;
    const double s2 = lv.DriftS2, s3 = lv.DriftS3, s4 = lv.DriftS4, s5 = lv.DriftS5;
    const auto label = [](const char* prefix, double v) {
        return QString::fromUtf8(prefix) + value(v) + QStringLiteral(" kN/m²");
    };
    const auto right = [&](double y, const QString& s) { text(c, xR + 20, y, s); };
    // Shifted by its own width so that the text ends 2 units before the system. The width depends
    // on the font, which is therefore set above.
    const auto left = [&](double y, const QString& s) { text(c, kX0 - c.TextWidth(s) - 2, y, s); };
    // The triangle shared by three cases: s2 at the left edge, falling to 0 at the right edge over
    // the full width.
    const auto falling = [&] {
        wedge(c, a, kX0, xR, zT + 20, s2, 0, true, false, true);
        left(zT + 22 + LS * s2, label("s2 = ", s2));
    };
    step([&] {
        if (driftCase(in, 1, 1)) {
            const double zb = zT + 28;
            // A drift no longer than the roof covers just its last stretch: with TL = 10 and ls =
            // 6 the wedge starts at 4 with ordinate 0. A longer one covers the whole roof and
            // still has s4 at the left edge.
            if (ls <= TL) {
                wedge(c, a, kX0 + k * (TL - ls), xR, zb, 0, s2, false, true, false);
                right(zT + 30 + LS * s2, label("s2+s3 = ", s2));
            } else {
                wedge(c, a, kX0, xR, zb, s4, s2, true, true, false);
                right(zT + 15 + LS * s2, label("s2+s3 = ", s2));
                left(zT + 32 + LS * s4, label("s4+s5 = ", s4));
            }
        } else if (driftCase(in, 1, 2)) {
            const double zb = zT + 20;
            if (ls <= TL) {
                wedge(c, a, kX0 + k * (TL - ls), xR, zb, 0, s3, false, true, false);
                right(zT + 20 + LS * s3, label("s3 = ", s3));
            } else {
                wedge(c, a, kX0, xR, zb, s5, s3, true, true, false);
                right(zT + 20 + LS * s3, label("s3 = ", s3));
                left(zT + 22 + LS * s5, label("s5 = ", s5));
            }
        } else if (driftCase(in, 2, 1)) {
            falling();
        } else if (driftCase(in, 2, 2)) {
            falling();
            // The second wedge stands on the first: its base lies 8 units above the first one's
            // highest ordinate. If s2 is the largest load, that is 20 + 15 + 8 = 43 above the
            // system.
            const double zb2 = zT + 20 + LS * s2 + 8;
            if (ls <= TL) {
                wedge(c, a, kX0, kX0 + k * ls, zb2, s3, 0, true, false, true);
                left(zT + 22 + LS * s3 + LS * s2 + 8, label("s3 = ", s3));
            } else {
                wedge(c, a, kX0, xR, zb2, s3, s4, true, true, true);
                right(zT + 24 + LS * s4 + LS * s2 + 8, label("s4 = ", s4));
                left(zT + 22 + LS * s3 + LS * s2 + 8, label("s3 = ", s3));
            }
        } else if (driftCase(in, 3, 0)) {
            falling();
        }
    });
    c.setFontUnderline(false);
    c.setFillStyle(platform::vbFSSolid);
    // Drawn here too, since without additional loads groups has drawn no legend. The position is
    // the same, so with both the boxes coincide.
    legendBox(c, a, 240, 2, "LF s");
    c.setFillStyle(platform::vbFSTransparent);
}

// Draws up to four partial loads as strips above the loaded stretch, stacked in the order of
// kGroups.
void partialLoads(Canvas& c, const Model& m, AddFrame& a)
{
    const Position& in = m.in;
    const SystemFrame& f = a.f;
    c.setDrawWidth(1);
    updateScale(a);
    const double k = f.k, LS = a.LS, A = in.PartialLoadStart.num(), L = in.PartialLoadLength;
    // Height used up by the strips so far. It lives outside the loop body so that each strip finds
    // the sum of those below it.
    double h = 0;
    for (int gi = 1; gi <= 4; ++gi) {
        step([&] {
            const Group& g = kGroups[gi - 1];
            const double li = in.PartialLoadValues(gi, 1), re = in.PartialLoadValues(gi, 2);
            // A group with both values 0 draws nothing and takes no height in the stack.
            if (li == 0 && re == 0)
                return;
            const auto col = colour(g.colour);
            const double xa = kX0 + k * A, xb = kX0 + k * (A + L);
            // Height of the roof at the right end of the stretch: start 1 and length 2 at 45° give
            // 3. The level base line lies 5 units above it and so clears the rising roof.
            const double zE = (A + L) * std::tan(f.a);
            const double zb = kY0 + k * zE + 5 + h;
            c.Line(xa, zb, xb, zb, col);
            c.Line(xa, zb + LS * li, xb, zb + LS * re, col);
            c.Line(xb, zb, xb, zb + LS * re, col);
            c.Line(xa, zb, xa, zb + LS * li, col);
            for (int i = 0; i <= 20; ++i) {
                const double x = xa + k * i * L / 20;
                c.Line(x, zb, x, zb + LS * (li + i * (re - li) / 20), col);
            }
            c.setFontName(QStringLiteral("Arial"));
            c.setFontSize(a.smallSize());
            c.setFontBold(false);
            c.setForeColor(col);
            // The figures get an opaque background while they are written; the transparent one is
            // restored afterwards for later texts.
            c.setFontTransparent(false);
            const double y = kY0 + k * zE + 15 + h;
            text(c, xb + 3, y, value(re) + QString::fromUtf8(g.suffix));
            const QString l = value(li);
            text(c, xa - c.TextWidth(l) - 3, y, l);
            c.setFontTransparent(true);
            // The larger magnitude of the two ends counts, plus a gap of 16: at scale 5, the
            // values 1 and 3 move the next strip up by 31.
            h += (std::abs(li) > std::abs(re) ? LS * std::abs(li) : LS * std::abs(re)) + 16;
        });
    }
}

// Draws the whole picture for both entry points. full selects the layout of the large form with
// its fixed width, larger texts and title at the top; values adds the dimensions.
void drawAdditional(Canvas& c, const Model& m, bool full, bool values, double fontZoom)
{
    AddFrame a;
    a.full = full;
    a.f = measureSystem(m);
    const QSizeF d = c.deviceSize();
    // A canvas without height is taken as square, which avoids the division by 0.
    const double wh = d.height() > 0 ? d.width() / d.height() : 1.0;
    // The y axis runs from 386 at the top to 0 at the bottom, so larger values lie higher. In the
    // small view the width follows the canvas: a ratio of 1.5 gives 579 units, and a unit is
    // equally long both ways.
    c.Scale(0, 386, full ? 559 : 386 * wh, 0);
    a.f.k = fitScale(full ? 434 : 300 * wh, a.f.xmax, a.f.zmax);
    const Position& in = m.in;
    const bool partial = m.PartialLoadOn != 0;
    // Leaves room above the system for the stacked strips. It must come before any drawing, since
    // members, supports and loads all use this k.
    if (partial)
        a.f.k *= 0.9;
    c.Cls();
    c.setDrawWidth(1);
    c.setDrawStyle(platform::vbSolid);
    c.setFontUnderline(false);
    c.setFontSize(8);
    c.setForeColor(colour(0));
    SystemStyle st;
    st.numberSize = 8 * fontZoom;
    st.numberDx = full ? 10 : 13;
    st.dimensionSize = full ? 12 : 9 * fontZoom;
    st.overallTextY = full ? 30 : 33;
    st.chainTextY = full ? 50 : 55;
    if (a.f.hasNodes) {
        step([&] { drawMembers(c, m, a.f); });
        step([&] { drawSupports(c, m, a.f, st); });
    }
    // Written even when there are no nodes, so an empty system still gets its title or the note
    // that no loads exist.
    step([&] {
        c.setFontName(QStringLiteral("Arial"));
        c.setFontBold(true);
        if (in.AdditionalLoadCount != 0 || in.SnowDriftOn || partial) {
            c.setFontSize(full ? 16 : 12);
            c.setFontUnderline(true);
            c.setForeColor(colour(0));
            if (full)
                text(c, 90, 380,
                    in.NorthLowlandSnow ? QStringLiteral("Zusatzlasten: (Werte für Schneelasten immer 1,00-fach!)")
                                        : QStringLiteral("Zusatzlasten:"));
            else
                text(c, 490, 30, QStringLiteral("Zusatzlasten"));
        } else {
            c.setFontSize(full ? 12 : 9);
            c.setForeColor(colour(6));
            text(c, 70, full ? 380 : 360, QStringLiteral("Es sind keine Zusatzlasten vorhanden !"));
        }
        c.setForeColor(colour(0));
        c.setFontBold(false);
        c.setFontUnderline(false);
    });
    if (!a.f.hasNodes)
        return;
    if (values)
        step([&] { drawDimensions(c, m, a.f, st); });
    // Collected before the first load is drawn, so that member loads, drift and partial loads
    // start from a common maximum. The partial load values may be negative and enter as
    // magnitudes.
    step([&] {
        driftMaximum(m, a);
        if (partial)
            for (int gi = 1; gi <= 4; ++gi)
                for (int side = 1; side <= 2; ++side)
                    takeMax(a, std::abs(double(in.PartialLoadValues(gi, side))));
    });
    // Member loads come first, because they may still raise the maximum; drift and partial loads
    // then use the final scale.
    if (in.AdditionalLoadCount > 0)
        step([&] { groups(c, m, a); });
    if (in.SnowDriftOn)
        step([&] { snowDrift(c, m, a); });
    if (partial)
        step([&] { partialLoads(c, m, a); });
}

} // namespace

void Zeichnen2(Canvas& c, const Model& m, GraphicView& v)
{
    // Every drawing multiplies the text factor by the zoom factor, so after a
    // zoom click each later redraw enlarges the texts once more.
    roof::beginGraphic(v, 2, true);
    // A zoom scale not above 0 counts as 1, so the texts keep a usable size. Only the value 1
    // switches the dimensions on.
    drawAdditional(c, m, false, v.GraphicValuesOn == 1, v.ZoomScale > 0 ? v.ZoomScale : 1.0);
}

// The large layout takes its switches from the caller and needs no GraphicView; a text factor not
// above 0 counts as 1 here too.
void Form14Zeichnen111(Canvas& c, const Model& m, int showValues, double fontZoom)
{
    drawAdditional(c, m, true, showValues == 1, fontZoom > 0 ? fontZoom : 1.0);
}

} // namespace contrafter
