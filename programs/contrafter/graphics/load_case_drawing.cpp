/*
 * Draws the rafter system and, for a valid load case, the loads on its members as blocks, arrows
 * and moment arcs. Geometry comes first, so the system is shown even if the load case is invalid
 * or has no loads. A first pass over the loads finds the largest value and with it the load scale;
 * a second pass draws each load by its type and direction. Each node, member, support and load has
 * its own step, so one that throws a std::exception does not stop the others.
 */
#include "programs/contrafter/graphics/load_case_drawing.h"

#include "programs/contrafter/model/model.h"
#include "programs/contrafter/graphics/drawing_frame.h"

#include "platform/ui/canvas.h"

#include <cmath>

namespace contrafter {

using namespace drawing;

namespace {

// A point or a direction in picture units; the operators let the symbols below be written as
// offsets from a point.
struct V {
    double x = 0, y = 0;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator*(double s, V a) { return {s * a.x, s * a.y}; }

} // namespace

void DrawLoadCase(platform::Canvas& c, const Model& m, int loadCase, double& zoomStep)
{
    // zoomStep is a reference, so the caller's 0 becomes 1 as well.
    if (zoomStep == 0)
        zoomStep = 1;
    const double Z = zoomStep;
    const RafterModel& r = m.rafter;
    const auto c1 = colour(1), c2 = colour(2);
    c.Scale(0, 6000, 6000 * Z, 6000 - 6000 * Z);
    double xmax = 0, zmax = 0;
    for (int i = 1; i <= r.NodeCount && r.NodeX.inRange(i) && r.NodeZ.inRange(i); ++i) {
        xmax = std::max(xmax, r.NodeX(i));
        zmax = std::max(zmax, double(r.NodeZ(i)));
    }
    const double big = std::max(xmax, zmax);
    // One scale serves both axes and keeps angles true. With a largest extent of 10 and zoom 1, s
    // is 460 and a node at x 10 lies at 700 + 4600 = 5300, inside the range of 6000. Zoom doubles
    // range and scale alike, but not the fixed offsets and symbol sizes.
    const double s = big != 0 ? Z * 4600 / big : Z;
    // Indexes the node arrays without a check, so it is called only inside step blocks.
    const auto node = [&](int i) { return V{700 + s * r.NodeX(i), 1200 + s * r.NodeZ(i)}; };
    const auto line = [&](V a, V b, platform::ColorValue col) { c.Line(a.x, a.y, b.x, b.y, col); };

    c.Cls();
    c.setDrawStyle(platform::vbSolid);
    c.setDrawWidth(1);
    for (int i = 1; i <= r.NodeCount; ++i)
        step([&] {
            const V p = node(i);
            c.Circle(p.x, p.y, 10, c1);
        });
    for (int i = 1; i <= r.MemberCount; ++i)
        step([&] {
            const V a = node(r.MemberTable(i, 1)), b = node(r.MemberTable(i, 2));
            const V n{-r.MemberSin(i), r.MemberCos(i)};
            c.setDrawStyle(platform::vbDot);
            c.setDrawWidth(1);
            line(a - 30 * n, b - 30 * n, c1);
            c.setDrawStyle(platform::vbSolid);
            c.setDrawWidth(2);
            line(a, b, c1);
            c.setDrawWidth(1);
        });
    for (int i = 1; i <= r.NodeCount; ++i)
        step([&] {
            const int fx = r.SupportFixity(i, 1), fz = r.SupportFixity(i, 2), fr = r.SupportFixity(i, 3);
            const bool hinged = fx == 0 && fz == 0 && fr == 1;
            const bool roller = fx == 1 && fz == 0 && fr == 1;
            if (!hinged && !roller)
                return;
            const V p = node(i);
            line(p, p + V{-100, -100}, c1);
            line(p, p + V{100, -100}, c1);
            line(p + V{100, -100}, p + V{-100, -100}, c1);
            const double base = hinged ? -100 : -125;
            if (roller)
                line(p + V{-100, -125}, p + V{100, -125}, c1);
            for (int k = 0; k <= 8; ++k)
                line(p + V{-100 + 25.0 * k, base}, p + V{-125 + 25.0 * k, base - 25}, c1);
        });

    if (loadCase < 1 || loadCase > kLoadCaseCount)
        return;
    const auto& rows = m.loads.of(loadCase);
    if (rows.empty())
        return;
    double mmax = 0;
    // px, pLocal and moment are not part of the maximum because their symbols have a fixed size.
    for (const MemberLoad& q : rows)
        for (double v : {q.qxStart, q.qzStart, q.qxEnd, q.qzEnd, q.qnStart, double(q.qnEnd), q.pz})
            mmax = std::max(mmax, std::abs(v));
    // The largest value becomes 400 units at zoom 1: with a maximum of 2, cs is 200 and a load of
    // 0.5 is 100 units high. If all values are 0, cs is 0 and the scaled shapes have no height.
    const double cs = mmax != 0 ? Z * 400 / mmax : 0;

    c.setDrawWidth(1);
    c.setDrawStyle(platform::vbSolid);
    for (const MemberLoad& q : rows) {
        step([&] {
            const int mb = q.member;
            const V A = node(r.MemberTable(mb, 1)), B = node(r.MemberTable(mb, 2));
            // t points along the member from its first node and n across it; the symbols that
            // follow the member's slope are built from these two.
            const V t{r.MemberCos(mb), r.MemberSin(mb)};
            const V n{-t.y, t.x};
            const double L = s * r.MemberLength(mb);
            if (q.type == 1 && q.direction == 1) {
                const double qa = q.qxStart, qb = q.qxEnd, xb = A.x - 80;
                line({xb, A.y}, {xb, B.y}, c2);
                line({xb - cs * qa, A.y}, {xb - cs * qb, B.y}, c2);
                line({xb, A.y}, {xb - cs * qa, A.y}, c2);
                line({xb, B.y}, {xb - cs * qb, B.y}, c2);
                for (int j = 1; j <= 8; ++j) {
                    const double y = A.y + j * (B.y - A.y) / 8;
                    // Interpolates between the end values: qa 1 and qb 3 give 2 at j = 4.
                    line({xb, y}, {xb - cs * (qa + (qb - qa) * j / 8), y}, c2);
                }
                // Only a constant load gets a middle arrow. Its tip is on the base line, and the
                // sign decides on which side the head opens.
                if (qa == qb) {
                    const double ym = A.y + (B.y - A.y) / 2;
                    line({xb, ym}, {xb - cs * qa, ym}, c2);
                    if (qa != 0) {
                        const double back = qa > 0 ? -50 : 50;
                        line({xb, ym}, {xb + back, ym - 50}, c2);
                        line({xb, ym}, {xb + back, ym + 50}, c2);
                    }
                }
            } else if (q.type == 1 && q.direction == 2) {
                // Vertical load over the horizontal projection of the member, based 80 units above
                // its higher end. Positive values rise from there, with the arrow pointing down.
                const double qa = q.qzStart, qb = q.qzEnd, yb = std::max(A.y, B.y) + 80;
                line({A.x, yb}, {B.x, yb}, c2);
                line({A.x, yb + cs * qa}, {B.x, yb + cs * qb}, c2);
                line({A.x, yb}, {A.x, yb + cs * qa}, c2);
                line({B.x, yb}, {B.x, yb + cs * qb}, c2);
                for (int j = 1; j <= 8; ++j) {
                    const double x = A.x + j * (B.x - A.x) / 8;
                    line({x, yb}, {x, yb + cs * (qa + (qb - qa) * j / 8)}, c2);
                }
                if (qa == qb) {
                    const double xm = A.x + (B.x - A.x) / 2;
                    line({xm, yb}, {xm, yb + cs * qa}, c2);
                    if (qa != 0) {
                        const double dy = qa > 0 ? 50 : -50;
                        line({xm, yb}, {xm - 50, yb + dy}, c2);
                        line({xm, yb}, {xm + 50, yb + dy}, c2);
                    }
                }
            } else if (q.type == 1 && q.direction == 3) {
                // The block uses the absolute value, so it stays on the n side for either sign;
                // with cs 200 and p -1 it reaches from 80 to 280 units. The sign shows only in the
                // arrow: toward the member if positive, away from it if negative.
                const double p = q.qnStart, d = 80 + cs * std::abs(p);
                line(A + 80 * n, B + 80 * n, c2);
                line(A + d * n, B + d * n, c2);
                line(A + 80 * n, A + d * n, c2);
                line(B + 80 * n, B + d * n, c2);
                for (int j = 1; j <= 8; ++j) {
                    const V P = A + (j * L / 8) * t;
                    line(P + 80 * n, P + d * n, c2);
                }
                const V H = A + (L / 2) * t;
                line(H + 80 * n, H + d * n, c2);
                if (p > 0) {
                    line(H + 80 * n, H + 130 * n - 50 * t, c2);
                    line(H + 80 * n, H + 130 * n + 50 * t, c2);
                } else if (p < 0) {
                    line(H + d * n, H + (d - 50) * n - 50 * t, c2);
                    line(H + d * n, H + (d - 50) * n + 50 * t, c2);
                }
            } else if (q.type == 2) {
                // q.x is the distance from the member's first node, scaled like the geometry.
                const V P = A + (s * q.x) * t;
                if (q.direction == 1) {
                    const double F = q.px;
                    // The shaft is 550 units long whatever the force; the sign only moves the head
                    // from P to the far end.
                    line(P, P + V{-550, 0}, c2);
                    if (F > 0) {
                        line(P, P + V{-100, 100}, c2);
                        line(P, P + V{-100, -100}, c2);
                    } else if (F < 0) {
                        line(P + V{-550, 0}, P + V{-450, 100}, c2);
                        line(P + V{-550, 0}, P + V{-450, -100}, c2);
                    }
                } else if (q.direction == 2) {
                    const double F = q.pz;
                    // Unlike the other point loads, this shaft is scaled with cs. A positive force
                    // comes from above and a negative one from below, and both heads have their
                    // tip at P.
                    line(P, P + V{0, cs * F}, c2);
                    if (F > 0) {
                        line(P, P + V{-40, 60}, c2);
                        line(P, P + V{40, 60}, c2);
                    } else if (F < 0) {
                        line(P, P + V{-40, -60}, c2);
                        line(P, P + V{40, -60}, c2);
                    }
                } else if (q.direction == 3) {
                    const double F = q.pLocal;
                    if (F > 0) {
                        // The shaft lies on the side the force comes from: along n for a positive
                        // value, opposite for a negative one. A force of 0 draws nothing here.
                        line(P, P + 550 * n, c2);
                        line(P, P + 100 * (n + t), c2);
                        line(P, P + 100 * (n - t), c2);
                    } else if (F < 0) {
                        line(P, P - 550 * n, c2);
                        line(P, P + 100 * (t - n), c2);
                        line(P, P - 100 * (t + n), c2);
                    }
                } else if (q.direction == 4) {
                    const double F = q.pLocal;
                    if (F > 0) {
                        // A force along the member: positive acts in the direction of t, so its
                        // shaft lies behind P.
                        line(P, P - 550 * t, c2);
                        line(P, P + 100 * (n - t), c2);
                        line(P, P - 100 * (n + t), c2);
                    } else if (F < 0) {
                        line(P, P + 550 * t, c2);
                        line(P, P + 100 * (t + n), c2);
                        line(P, P + 100 * (t - n), c2);
                    }
                }
            } else if (q.type == 3) {
                const V P = A + (s * q.x) * t;
                // d is the offset of the arc's ends from P in x and y: 200 / 1.414 = 141.4 for an
                // arc that ends at 135 and 225 degrees. e is 15 less and sets the height of the
                // arrow tips.
                const double d = 200 / std::sqrt(2.0), e = d - 15;
                c.Circle(P.x, P.y, 200, c2, 1.25 * 3.1415, 0.75 * 3.1415);
                c.Circle(P.x, P.y, 15, c2);
                // The head sits at the lower end for a clockwise, positive moment and at the upper
                // end for a counterclockwise, negative one. With 0 the arc has no head.
                if (q.moment > 0) {
                    line(P + V{-d - 5, -e - 5}, P + V{-d + 95, -e - 5}, c2);
                    line(P + V{-d, -e}, P + V{-d, -e - 100}, c2);
                } else if (q.moment < 0) {
                    line(P + V{-d, e}, P + V{-d + 100, e}, c2);
                    line(P + V{-d, e}, P + V{-d, e + 100}, c2);
                }
            }
        });
    }
}

} // namespace contrafter
