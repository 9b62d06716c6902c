/*
 * Takes one load case of a pad footing from the entered forces to soil pressures, sliding safety
 * and bending reinforcement in x and y. FootingGeometry turns the model's centimetres into the
 * metre-based geometry the later steps share. CollectiveCaseLoads builds the load set for index i
 * and also stores the eccentricities in the results, where AnalyseCase reads them back, so the
 * loads have to be built first with the same index. AnalyseCase checks the gaping limits, picks a
 * pressure distribution from the position of the resultant, and derives the sliding check and the
 * strip design from it.
 */
#include "programs/padfooting/analysis/case_steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace padfooting {

namespace {

constexpr double ConcreteUnitWeight = 25, WaterUnitWeight = 10;
constexpr double Pi = 3.1415; // the sliding check's own value
// Both limits are rounded, which decides the borderline cases: a total eccentricity of bx/3 on one
// axis gives 0.1111 and counts as exceeded, while a permanent one of bx/6 gives 0.16667 and still
// passes.
constexpr double TotalGapingLimit = 0.111, PermanentGapingLimit = 0.1667;

// Section distances from the free edges (m).
struct Sections {
    // n is measured from the low-coordinate edge and f from the opposite one, in x as in y. ux and
    // uy ignore the column offset; the cases with uniform pressure in that direction use them.
    double nx, fx, fy, ny, ux, uy;
};

// The sections lie at the column faces or, with atColumnCentre, both on the column axis. With bx
// 2.0, cx 0.4 and ex0 0.2 the faces give nx 1.0 and fx 0.6, so nx + cx + fx is bx again, while ux
// is 0.8.
Sections sectionsOf(const PassGeometry& g)
{
    Sections s{};
    if (!g.atColumnCentre) {
        s.nx = g.bx / 2 + g.ex0 - g.cx / 2;
        s.fx = g.bx - s.nx - g.cx;
        s.fy = g.by / 2 - g.ey0 - g.cy / 2;
        s.ny = g.by - s.fy - g.cy;
        s.ux = g.bx / 2 - g.cx / 2;
        s.uy = g.by / 2 - g.cy / 2;
    } else {
        s.nx = g.bx / 2 + g.ex0;
        s.fx = g.bx - s.nx;
        s.fy = g.by / 2 - g.ey0;
        s.ny = g.by - s.fy;
        s.ux = g.bx / 2;
        s.uy = g.by / 2;
    }
    return s;
}

// Linear pressure from pe at the free edge to ps at the section.
double sideLinear(double pe, double ps, double l, double b, double w, double L)
{
    // The trapezoid is split into two triangles: the one peaking at the edge has its resultant 2/3
    // l from the section, the one peaking at the section 1/3 l. Equal pressures therefore give the
    // familiar p * l * l / 2. The relief w is a line load already multiplied by the width, so b
    // does not appear in its term.
    return (pe / 3 + ps / 6) * l * l * b - w * L * L / 2;
}

// Gaping joint: the contact c measured from the loaded edge.
double sideGaping(double pmax, double c, double l, double b, double w, double L)
{
    // With the joint closed at the section the pressure there is still pmax * (c - l) / c and the
    // trapezoid formula applies. Otherwise the whole triangle lies on the cantilever, its
    // resultant pmax * c / 2 at l - c / 3 from the section. At c = l both forms give pmax * l * l
    // / 3, so the moment does not jump.
    if (c > l)
        return sideLinear(pmax, pmax * (c - l) / c, l, b, w, L);
    return (pmax * c / 2) * (l - c / 3) * b - w * L * L / 2;
}

double uniformSpan(double q, double lu, double w, double Lnear)
{
    // q is a line load, pressure times the base width, so callers multiply or divide by the width
    // beforehand.
    return q * lu * lu / 2 - w * Lnear * Lnear / 2;
}

// Moment at a section s of the pressure p on [lo, hi] within the free edge
// segment [edgeLo, edgeHi] beyond the section (the edge segment is the cantilever).
// Moment at the section s of a uniform pressure p on [lo, hi], a stretch of
// the cantilever on one side of s.
double uniformPart(double p, double b, double s, double lo, double hi)
{
    // An empty stretch means the effective area does not reach this cantilever.
    if (hi <= lo)
        return 0;
    // This is force times lever arm in one expression, valid while s is not inside the stretch;
    // abs makes it serve both sides. For s 1.0 and a stretch from 1.5 to 2.0 it gives 0.375 p b,
    // the length 0.5 times the arm 0.75.
    const double a = lo - s, e = hi - s;
    return p * b * std::abs(a * a - e * e) / 2;
}

// The no-tension pressure of a rigid base: sigma = max(0, a + b*x + c*y), x and y
// from the base centre. The plane minimises the convex
// Phi(p) = 1/2 * integral(max(0, sigma)^2) - V * (a + b*ex + c*ey), whose gradient
// is the difference between the load the pressure carries and V at (ex, ey).
struct Point {
    double x, y;
};
using Plane = std::array<double, 3>;

// One integration supplies all that a Newton step needs: the value, the gradient once the target
// load is subtracted, and the second derivative.
struct PressureIntegrals {
    Plane load{};                                   // integral(sigma * (1, x, y))
    std::array<std::array<double, 3>, 3> hessian{}; // integral(phi * phi^T) over the compressed part
    double energy = 0;                              // 1/2 * integral(sigma^2)
};

double planeAt(const Plane& p, Point q)
{
    return p[0] + p[1] * q.x + p[2] * q.y;
}

// The integrands are at most quadratic, so the edge-midpoint rule is exact on
// every triangle of the compressed part.
PressureIntegrals integrate(const Plane& p, double bx, double by)
{
    // The rectangle is clipped to the part where the plane is not negative. Its corners run
    // counter-clockwise, which makes the triangle areas below positive. A plane changes sign at
    // most twice round the rectangle, so at most five points result and the array of eight
    // suffices.
    const Point rect[4] = {{-bx / 2, -by / 2}, {bx / 2, -by / 2}, {bx / 2, by / 2}, {-bx / 2, by / 2}};
    std::array<Point, 8> poly{};
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        const Point a = rect[k], b = rect[(k + 1) % 4];
        const double sa = planeAt(p, a), sb = planeAt(p, b);
        if (sa >= 0)
            poly[std::size_t(n++)] = a;
        if ((sa >= 0) != (sb >= 0)) {
            // The zero crossing on the edge, as a fraction from a: pressures 30 and -10 give 0.75.
            // The signs differ here, so the divisor cannot be zero.
            const double t = sa / (sa - sb);
            poly[std::size_t(n++)] = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        }
    }
    PressureIntegrals out;
    // The compressed polygon is convex and can be fanned from its first point. With fewer than
    // three points the loop does not run and the integrals stay zero, which solve3 then reports as
    // singular.
    for (int k = 1; k + 1 < n; ++k) {
        const Point p0 = poly[0], p1 = poly[std::size_t(k)], p2 = poly[std::size_t(k + 1)];
        const double area = ((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y)) / 2;
        const Point mids[3] = {{(p0.x + p1.x) / 2, (p0.y + p1.y) / 2},
                               {(p1.x + p2.x) / 2, (p1.y + p2.y) / 2},
                               {(p2.x + p0.x) / 2, (p2.y + p0.y) / 2}};
        for (const Point q : mids) {
            const double w = area / 3, s = planeAt(p, q);
            const double phi[3] = {1, q.x, q.y};
            for (int a = 0; a < 3; ++a) {
                out.load[std::size_t(a)] += w * s * phi[a];
                for (int b = 0; b < 3; ++b)
                    out.hessian[std::size_t(a)][std::size_t(b)] += w * phi[a] * phi[b];
            }
            out.energy += w * s * s / 2;
        }
    }
    return out;
}

// Solves H d = r by elimination with pivoting; false when H is singular.
bool solve3(std::array<std::array<double, 3>, 3> H, Plane r, Plane& d)
{
    // H and r are copies, so the row swaps stay local. Both must be swapped together to keep the
    // equations intact.
    for (int c = 0; c < 3; ++c) {
        int pivot = c;
        for (int q = c + 1; q < 3; ++q)
            if (std::abs(H[std::size_t(q)][std::size_t(c)]) > std::abs(H[std::size_t(pivot)][std::size_t(c)]))
                pivot = q;
        std::swap(H[std::size_t(c)], H[std::size_t(pivot)]);
        std::swap(r[std::size_t(c)], r[std::size_t(pivot)]);
        const double diag = H[std::size_t(c)][std::size_t(c)];
        // Written as a negation so that a NaN pivot is rejected as well as a zero one. d is not
        // filled in that case.
        if (!(std::abs(diag) > 0))
            return false;
        for (int q = c + 1; q < 3; ++q) {
            const double f = H[std::size_t(q)][std::size_t(c)] / diag;
            for (int t = c; t < 3; ++t)
                H[std::size_t(q)][std::size_t(t)] -= f * H[std::size_t(c)][std::size_t(t)];
            r[std::size_t(q)] -= f * r[std::size_t(c)];
        }
    }
    // Back substitution from the last unknown; d[t] for t > c is already known when row c is
    // solved.
    for (int c = 2; c >= 0; --c) {
        double v = r[std::size_t(c)];
        for (int t = c + 1; t < 3; ++t)
            v -= H[std::size_t(c)][std::size_t(t)] * d[std::size_t(t)];
        d[std::size_t(c)] = v / H[std::size_t(c)][std::size_t(c)];
    }
    return true;
}

// Index 1 takes the compression and index 2 the tension reinforcement. The BendingDesign flags are
// shared by the load cases and are set here but not cleared, so one impossible section marks the
// whole result.
void storeSection(const StripDesign& s, int direction, Row<double, 2>& as, AnalysisResults& r)
{
    as[1] = s.compressionAs;
    as[2] = s.tensionAs;
    if (s.impossible()) {
        (direction == 1 ? r.BendingDesign.x : r.BendingDesign.y) = true;
        if (s.factors.tablesMissing)
            r.BendingDesign.tablesMissing = true;
    }
}

} // namespace

// Two column widths are in play: wx and wy set the lengths over which the relief acts, cx and cy
// set the design sections. They differ for an attached socket without profiled walls, where the
// relief stops at the socket but the section stays at the column.
PassGeometry FootingGeometry(const Model& m)
{
    PassGeometry g;
    g.bx = m.FootingWidthX / 100;
    g.by = m.FootingWidthY / 100;
    g.h = m.FootingDepth / 100;
    g.atColumnCentre = m.BendingDesignSection == 2;
    // Offset of the column axis from the base centre, positive towards the higher coordinate. An
    // axis at 120 cm on a 200 cm base gives 0.2 m.
    g.ex0 = (m.ColumnAxisX - m.FootingWidthX / 2) / 100;
    g.ey0 = (m.ColumnAxisY - m.FootingWidthY / 2) / 100;
    const bool attached = m.SocketKind == 2;
    const double socketX = m.SocketTopWidthX + 2 * m.SocketWallX;
    const double socketY = m.SocketTopWidthY + 2 * double(m.SocketWallY);
    // The relief cantilevers run to the socket whatever its walls.
    const double wx = attached ? socketX : m.ColumnWidthX;
    const double wy = attached ? socketY : m.ColumnWidthY;
    if (!g.atColumnCentre) {
        g.farY = g.by / 2 - g.ey0 - wy / 200;
        g.nearY = g.by - g.farY - wy / 100;
        g.nearX = g.bx / 2 + g.ex0 - wx / 200;
        g.farX = g.bx - g.nearX - wx / 100;
    } else {
        g.farY = g.by / 2 - g.ey0;
        g.nearY = g.by - g.farY - wy / 200;
        g.nearX = g.bx / 2 + g.ex0;
        g.farX = g.bx - g.nearX - wx / 200;
    }
    // Only a profiled attached socket moves the design sections to its faces.
    const bool profiled = attached && m.ProfiledSocketWalls;
    g.cx = (profiled ? socketX : m.ColumnWidthX) / 100;
    g.cy = (profiled ? socketY : m.ColumnWidthY) / 100;
    g.area = g.bx * g.by;
    // A moment about x varies the pressure along y, so by is the squared side here and bx in the
    // next line.
    g.modulusMx = g.bx * g.by * g.by / 6;
    g.modulusMy = g.by * g.bx * g.bx / 6;
    g.selfWeight = ConcreteUnitWeight * g.area * g.h + m.SocketSelfWeight;
    return g;
}

void StoreGeometry(const PassGeometry& g, AnalysisResults& r)
{
    r.FootingArea = g.area;
    r.FootingModulusMx = g.modulusMx;
    r.FootingModulusMy = g.modulusMy;
    r.FootingSelfWeight = g.selfWeight;
    r.ColumnOffsetX = g.ex0;
    r.ColumnOffsetY = g.ey0;
    // The column widths go back to centimetres, while the other stored lengths stay in metres.
    r.EffectiveColumnWidthX = g.cx * 100;
    r.EffectiveColumnWidthY = g.cy * 100;
    r.CantileverNearX = g.nearX;
    r.CantileverFarX = g.farX;
    r.CantileverNearY = g.nearY;
    r.CantileverFarY = g.farY;
}

CaseLoadSet CollectiveCaseLoads(const Model& m, const PassGeometry& g, int i, AnalysisResults& r)
{
    const double N = m.CollectiveN[i], Hx = m.CollectiveHx[i], Hy = m.CollectiveHy[i];
    const double Mx = m.CollectiveMx[i], My = m.CollectiveMy[i];
    // f brings the entered design forces to the level of the stability checks; p is the fraction
    // of them that is permanent.
    const double f = m.CollectiveStabilityFactor[i], p = m.CollectivePermanentShare[i];
    const double gamma = m.CollectiveSoilUnitWeight[i], t = m.CollectiveSoilHeight[i] / 100;
    const double q = m.CollectiveSurcharge[i];
    const double G = g.selfWeight, S = m.SocketSelfWeight, h = g.h;
    // Soil and surcharge rest on the base outside the column or profiled socket.
    const double soilArea = g.area - g.cx * g.cy;

    CaseLoadSet c;
    // Weights on the base act against the soil pressure in bending. The permanent ones are raised
    // by 1.35 to the design level, while q is taken as entered, at the design level like the
    // column forces.
    const double relief = 1.35 * G + 1.35 * soilArea * t * gamma + soilArea * q;
    // Spread over the base and gathered across the other width, this is a load per metre of
    // cantilever: a relief of 270 on a base of 2 by 3 m gives 135 per metre in x and 90 in y.
    c.reliefX = relief / g.area * g.by;
    c.reliefY = relief / g.area * g.bx;

    double B = 0;
    if (m.GroundwaterAboveBase) {
        const double w = m.GroundwaterLevel;
        // The level counts from the top of the footing. Above it, the soil under water loses the
        // difference of its unit weights and the footing is fully immersed; below it, only the
        // immersed depth counts: h 0.8 and w -0.3 leave 0.5 m.
        B = w > 0 ? soilArea * w * (gamma - m.BuoyantSoilUnitWeight) + WaterUnitWeight * g.area * h
                  : WaterUnitWeight * g.area * (h - std::abs(w));
    }
    r.BuoyancyForce = B;

    const double soil = soilArea * t * gamma;
    const double surcharge = soilArea * q * f;
    const double V = G + N * f + soil + surcharge - B;
    r.BaseVerticalLoad[i] = V;
    r.DesignColumnLoad[i] = std::max(N, 0.0);

    // The forces are moved from the top of the footing to the centre of its base: the horizontal
    // force gains the lever arm h, the column load its offset. The socket weight is added
    // separately below because f does not apply to it.
    const double mx = Mx + Hy * h + N * g.ey0;
    const double my = My - Hx * h - N * g.ex0;
    r.BaseMomentX[i] = mx * f + S * g.ey0;
    r.DesignBaseMomentX[i] = mx + 1.35 * S * g.ey0;
    r.BaseMomentY[i] = my * f - S * g.ex0;
    r.DesignBaseMomentY[i] = my - 1.35 * S * g.ex0;

    if (V != 0) {
        // The minus sign follows from the sign of My: a column load of 500 at ex0 0.2 gives My
        // -100, and with V 1000 the resultant lies at +0.1, on the column's side.
        r.CombinationEccentricityX[i] = -r.BaseMomentY[i] / V;
        r.CombinationEccentricityY[i] = r.BaseMomentX[i] / V;
    }
    const double ex = r.CombinationEccentricityX[i], ey = r.CombinationEccentricityY[i];
    // The effective area is the rectangle centred on the resultant: 2 by 2 m with ex 0.1 leaves
    // 1.8 by 2.0. It vanishes once the resultant reaches an edge, hence the test before dividing.
    const double effectiveArea = (g.bx - 2 * std::abs(ex)) * (g.by - 2 * std::abs(ey));
    if (effectiveArea > 0)
        r.DesignEffectivePressure[i] = N / effectiveArea;

    // For the permanent check the weights count in full, the column load and the surcharge with
    // their share p, and buoyancy is not deducted. CheckGapingLimits uses the magnitudes of the
    // resulting eccentricities.
    const double VG = G + N * f * p + soil + surcharge * p;
    if (VG != 0) {
        r.PermanentEccentricityY[i] = (mx * f * p + S * g.ey0) / VG;
        r.PermanentEccentricityX[i] = (my * f * p - S * g.ex0) / VG;
    }

    c.V = V;
    c.Mx = r.BaseMomentX[i];
    c.My = r.BaseMomentY[i];
    // Dividing by f returns the vertical load to the design level; V 1000 with f 0.8 becomes 1250.
    // A zero factor has no such value, so the flag tells AnalyseCase to drop the design pressures
    // and report it.
    c.pressureV = f != 0 ? V / f : 0;
    c.noDesignPressure = f == 0;
    c.designMx = r.DesignBaseMomentX[i];
    c.designMy = r.DesignBaseMomentY[i];
    c.designN = r.DesignColumnLoad[i];
    c.columnN = N;
    c.exG = r.PermanentEccentricityX[i];
    c.eyG = r.PermanentEccentricityY[i];
    c.Hx = Hx;
    c.Hy = Hy;
    c.slidingFactor = f;
    // A favourable variable load does not hold the base by friction: the imposed
    // share of a downward column load and the surcharge drop out; a lifting
    // imposed share stays, as it lowers the friction.
    c.frictionV = V - std::max(N * f * (1 - p), 0.0) - std::max(surcharge, 0.0);
    return c;
}

// The total load is held to an ellipse and the permanent load to a rhombus. Relative
// eccentricities of 0.3 and 0.2 give 0.13 and exceed the total limit; permanent ones of 0.1 and
// 0.05 give 0.15 and pass. A base without width fails both, which also avoids the division.
Admissibility CheckGapingLimits(double ex, double ey, double exG, double eyG, double bx, double by)
{
    Admissibility a;
    if (bx <= 0 || by <= 0) {
        a.totalExceeded = a.permanentExceeded = true;
        return a;
    }
    a.totalExceeded = (ex / bx) * (ex / bx) + (ey / by) * (ey / by) > TotalGapingLimit;
    a.permanentExceeded = std::abs(eyG) / by + std::abs(exG) / bx > PermanentGapingLimit;
    return a;
}

Row<double, 4> BiaxialGapingPressure(double V, double bx, double by, double ex, double ey)
{
    Row<double, 4> corners{};
    // A resultant on or outside the edge cannot be balanced by compression alone, so the corners
    // stay zero. The negated comparisons reject NaN too.
    if (!(V > 0) || !(bx > 0) || !(by > 0) || !(std::abs(ex) < bx / 2) || !(std::abs(ey) < by / 2))
        return corners;
    // Corners 1 to 4 run (-x, +y), (-x, -y), (+x, -y), (+x, +y), the numbering AnalyseCase relies
    // on; index 0 is unused.
    const Point cornerAt[5] = {{0, 0}, {-bx / 2, by / 2}, {-bx / 2, -by / 2}, {bx / 2, -by / 2}, {bx / 2, by / 2}};
    // The linear distribution is the start, and the answer inside the core.
    const double A = bx * by;
    // For V 400 on 2 by 2 m with ex 0.2 the plane is 100 + 60 x, giving 160 and 40 at the edges.
    // It is exact while no corner is negative.
    Plane p = {V / A, 12 * V * ex / (by * bx * bx * bx), 12 * V * ey / (bx * by * by * by)};
    bool inCore = true;
    for (int k = 1; k <= 4; ++k)
        inCore = inCore && planeAt(p, cornerAt[k]) >= 0;
    if (!inCore) {
        const Plane target = {V, V * ex, V * ey};
        // Dividing the force error by V and the moment errors by V times the side makes one
        // tolerance fit all three; the guard above keeps these divisors positive.
        const Plane scale = {V, V * bx, V * by};
        auto objective = [&](const Plane& q, const PressureIntegrals& I) {
            return I.energy - (q[0] * target[0] + q[1] * target[1] + q[2] * target[2]);
        };
        PressureIntegrals I = integrate(p, bx, by);
        for (int iteration = 0; iteration < 100; ++iteration) {
            Plane g{};
            double residual = 0;
            for (std::size_t a = 0; a < 3; ++a) {
                g[a] = I.load[a] - target[a];
                residual = std::max(residual, std::abs(g[a]) / scale[a]);
            }
            if (residual < 1e-13)
                break;
            Plane d{};
            // A singular matrix ends the search with the last accepted plane.
            if (!solve3(I.hessian, {-g[0], -g[1], -g[2]}, d))
                break;
            // Newton step, halved until the convex objective falls.
            const double start = objective(p, I), slope = g[0] * d[0] + g[1] * d[1] + g[2] * d[2];
            double t = 1;
            bool moved = false;
            for (int halving = 0; halving < 60; ++halving, t /= 2) {
                const Plane q = {p[0] + t * d[0], p[1] + t * d[1], p[2] + t * d[2]};
                const PressureIntegrals J = integrate(q, bx, by);
                // The step must achieve a small part of the decrease the slope predicts; slope is
                // negative for a Newton direction of this convex function. The integrals of the
                // accepted plane are kept for the next round.
                if (objective(q, J) <= start + 1e-4 * t * slope) {
                    p = q;
                    I = J;
                    moved = true;
                    break;
                }
            }
            if (!moved)
                break;
        }
    }
    // The plane runs on below zero over the lifted part, where the soil carries nothing.
    for (int k = 1; k <= 4; ++k)
        corners[std::size_t(k)] = std::max(0.0, planeAt(p, cornerAt[k]));
    return corners;
}

double SlidingSafetyOf(const Model& m, const PassGeometry& g, const CaseLoadSet& c, double ex, double ey, int i,
                       AnalysisResults& r)
{
    // Without a horizontal force there is no ratio to form, so a marker value is returned.
    if (c.Hx == 0 && c.Hy == 0)
        return NoHorizontalForce;
    double R = 0;
    // Undrained soil resists by cohesion over the effective area, independent of the vertical
    // load; otherwise friction under frictionV counts.
    if (m.GroundwaterAboveBase && m.SoilKind == 2)
        R = double(m.UndrainedCohesion) * (g.bx - 2 * std::abs(ex)) * (g.by - 2 * std::abs(ey));
    else
        R = c.frictionV * std::tan(m.BaseFrictionAngle * Pi / 180);
    const double Ep = m.UsePassiveEarthPressure ? m.PassiveEarthPressure : 0;
    // This edition compares unreduced resistances with the horizontal force at the stability level
    // in one global ratio. It returns before the partial-factor results below are written.
    if (m.Din1054Edition == 1) {
        const double H = std::hypot(c.Hx * c.slidingFactor, c.Hy * c.slidingFactor);
        return H > 0 ? (R + Ep) / H : 0;
    }
    // Generated combinations bring their own design forces; those of a collective are entered at
    // the design level already.
    const double Td = c.generated ? std::hypot(c.designHx, c.designHy) : std::hypot(c.Hx, c.Hy);
    r.SlidingAction[i] = Td;
    if (m.GammaGl != 0)
        r.SlidingResistance[i] = R / m.GammaGl;
    if (m.GammaEp != 0)
        r.PassiveResistanceDesign = m.PassiveEarthPressure / m.GammaEp;
    const double Epd = m.UsePassiveEarthPressure ? r.PassiveResistanceDesign : 0;
    // With R 110, GammaGl 1.1, no passive pressure and Td 50 the result is 100 / 50 = 2.0.
    return (r.SlidingResistance[i] + Epd) / Td;
}

// Direction 1 means bars along x, which work across the width by and have their own cover. The
// width is passed in metres, the depths in centimetres.
StripDesign DesignBendingSection(const Model& m, const common::DesignTables& t, double moment, int direction)
{
    const bool alongX = direction == 1;
    const double width = (alongX ? m.FootingWidthY : m.FootingWidthX) / 100;
    const double d = m.FootingDepth - (alongX ? m.RebarCoverD2 : double(m.RebarCoverD4));
    return DesignStrip(t, int(m.ConcreteClass), moment, width, d, m.FootingDepth);
}

void AnalyseCase(const Model& m, const common::DesignTables& t, const PassGeometry& g, const CaseLoadSet& c, int i,
                 AnalysisResults& r)
{
    double ex = r.CombinationEccentricityX[i], ey = r.CombinationEccentricityY[i];
    const Admissibility adm = CheckGapingLimits(ex, ey, c.exG, c.eyG, g.bx, g.by);
    if (adm.totalExceeded) {
        r.GapingJoint[i] = true;
        r.GapingJointInadmissibleTotal[i] = true;
    }
    if (adm.permanentExceeded) {
        r.GapingJoint[i] = true;
        r.GapingJointInadmissiblePermanent[i] = true;
    }
    // An inadmissible case ends with its flags: no pressures, sliding safety or reinforcement are
    // computed for index i.
    if (adm.exceeded() != 0)
        return;

    const double bx = g.bx, by = g.by, A = g.area, V = c.V;
    auto& sigma = r.SoilPressureCorners[i];
    auto& design = r.DesignSoilPressureCorners[i];
    const double effectiveArea = (bx - 2 * std::abs(ex)) * (by - 2 * std::abs(ey));
    auto linearCorners = [&] {
        // A positive My loads corners 1 and 2 at -x, in keeping with ex = -My / V; a positive Mx
        // loads corners 1 and 4 at +y.
        static constexpr int sy[5] = {0, 1, -1, -1, 1};
        static constexpr int sx[5] = {0, 1, 1, -1, -1};
        for (int k = 1; k <= 4; ++k) {
            sigma[k] = V / A + sy[k] * c.Mx / g.modulusMx + sx[k] * c.My / g.modulusMy;
            design[k] = c.pressureV / A + sy[k] * c.designMx / g.modulusMx + sx[k] * c.designMy / g.modulusMy;
        }
    };
    auto maxCornerAndEffective = [&] {
        r.MaxCornerPressure[i] = std::max({0.0, sigma[1], sigma[2], sigma[3], sigma[4]});
        if (effectiveArea > 0)
            r.EffectiveSoilPressure[i] = V / effectiveArea;
    };

    enum class Kind { Centric, LinearY, GapY, LinearX, GapX, Linear, BiaxialGap } kind;
    // The uniaxial formulas need the other eccentricity to be exactly zero, hence the comparisons
    // without tolerance. With both present the relative values add up: 0.1 and 0.1 make 0.2,
    // beyond 1/6, so the joint gapes although either alone would not open it.
    if (ex == 0 && ey == 0)
        kind = Kind::Centric;
    else if (ex == 0)
        kind = std::abs(ey) <= by / 6 ? Kind::LinearY : Kind::GapY;
    else if (ey == 0)
        kind = std::abs(ex) <= bx / 6 ? Kind::LinearX : Kind::GapX;
    else
        // Beyond the core the linear formula would leave a tension corner.
        kind = std::abs(ex) / bx + std::abs(ey) / by > 1.0 / 6 ? Kind::BiaxialGap : Kind::Linear;

    double cy = 0, cx = 0; // contact lengths of the uniaxial gaping joints
    switch (kind) {
    case Kind::Centric:
        r.CentricCase[i] = true;
        // The negation in ex can leave a negative zero, which also compares equal to zero; a plain
        // zero is stored instead.
        r.CombinationEccentricityX[i] = r.CombinationEccentricityY[i] = ex = ey = 0;
        for (int k = 1; k <= 4; ++k) {
            sigma[k] = V / A;
            // The column load alone is used, since evenly spread weights cause no bending. The
            // centric moments below therefore subtract no relief.
            design[k] = c.designN / A;
        }
        r.EffectiveSoilPressure[i] = V / A;
        r.MaxCornerPressure[i] = V / A;
        break;
    case Kind::LinearY:
    case Kind::LinearX:
    case Kind::Linear:
        linearCorners();
        maxCornerAndEffective();
        break;
    case Kind::GapY: {
        r.GapingJoint[i] = true;
        // The pressure triangle has its centroid under the resultant, a third of the contact
        // length from the loaded edge. With by 3.0 and ey 0.75 the contact is 2.25; V 450 on bx
        // 2.0 then gives an edge pressure of 200.
        cy = 3 * (by / 2 - std::abs(ey));
        const double s = 2 * V / (cy * bx), sd = 2 * c.pressureV / (cy * bx);
        // The loaded edge is at +y for a positive ey. The two lifted corners are not written, so
        // they must come in as zero for the maximum to hold.
        const int a = ey > 0 ? 1 : 2, b = ey > 0 ? 4 : 3;
        sigma[a] = sigma[b] = s;
        design[a] = design[b] = sd;
        maxCornerAndEffective();
        break;
    }
    case Kind::GapX: {
        r.GapingJoint[i] = true;
        cx = 3 * (bx / 2 - std::abs(ex));
        const double s = 2 * V / (cx * by), sd = 2 * c.pressureV / (cx * by);
        const int a = ex > 0 ? 3 : 1, b = ex > 0 ? 4 : 2;
        sigma[a] = sigma[b] = s;
        design[a] = design[b] = sd;
        maxCornerAndEffective();
        break;
    }
    case Kind::BiaxialGap: {
        r.GapingJoint[i] = true;
        sigma = BiaxialGapingPressure(V, bx, by, ex, ey);
        design = BiaxialGapingPressure(c.pressureV, bx, by, ex, ey);
        r.MaxCornerPressure[i] = std::max({0.0, sigma[1], sigma[2], sigma[3], sigma[4]});
        if (effectiveArea > 0)
            r.EffectiveSoilPressure[i] = V / effectiveArea;
        break;
    }
    }

    // The centric case does not use pressureV and keeps its design pressures when the factor is
    // zero.
    if (kind != Kind::Centric && c.noDesignPressure) {
        design = {};
        r.BendingDesign.noStabilityFactor = true;
    }

    r.SlidingSafety[i] = SlidingSafetyOf(m, g, c, ex, ey, i, r);

    // Design moments: spans in x (Myd, width by), spans in y (Mxd, width bx).
    const Sections s = sectionsOf(g);
    // The upward pressure acts over the section distances in s, the relief over the cantilever
    // lengths in g.
    const double wx = c.reliefX, wy = c.reliefY;
    double myd = 0, mxd = 0;
    switch (kind) {
    case Kind::Centric: {
        const double sd = design[1];
        if (!g.atColumnCentre) {
            myd = by * s.ux * s.ux / 2 * sd;
            mxd = bx * s.uy * s.uy / 2 * sd;
        } else {
            // Half the load at bx / 4 less half the load at cx / 4, both from the axis: N 800, bx
            // 2.0 and cx 0.4 give 200 - 40 = 160.
            myd = c.columnN * bx / 8 * (1 - g.cx / bx);
            mxd = c.columnN * by / 8 * (1 - g.cy / by);
        }
        break;
    }
    case Kind::LinearY: {
        // Here y runs from the low edge, where corner 2 lies, up to corner 1. Either cantilever
        // can govern, the steeper pressure or the longer arm, so the larger moment is taken.
        auto p = [&](double y) { return design[2] + (design[1] - design[2]) * y / by; };
        mxd = std::max(sideLinear(design[1], p(by - s.fy), s.fy, bx, wy, g.farY),
                       sideLinear(design[2], p(s.ny), s.ny, bx, wy, g.nearY));
        // Across the eccentric direction the mean pressure is taken as uniform and gathered over
        // by into a line load.
        myd = uniformSpan((design[1] + design[2]) / 2 * by, s.ux, wx, g.nearX);
        break;
    }
    case Kind::GapY: {
        // Only the cantilever on the loaded side is examined; the relief may outweigh its
        // pressure, so the moment is cut off at zero.
        const double M = ey > 0 ? sideGaping(design[1], cy, s.fy, bx, wy, g.farY)
                                : sideGaping(design[2], cy, s.ny, bx, wy, g.nearY);
        mxd = std::max(M, 0.0);
        myd = uniformSpan(c.designN / bx, s.ux, wx, g.nearX);
        break;
    }
    case Kind::LinearX: {
        auto p = [&](double x) { return design[1] + (design[4] - design[1]) * x / bx; };
        myd = std::max(sideLinear(design[1], p(s.nx), s.nx, by, wx, g.nearX),
                       sideLinear(design[4], p(bx - s.fx), s.fx, by, wx, g.farX));
        mxd = uniformSpan((design[1] + design[4]) / 2 * bx, s.uy, wy, g.nearY);
        break;
    }
    case Kind::GapX: {
        const double M = ex > 0 ? sideGaping(design[3], cx, s.fx, by, wx, g.farX)
                                : sideGaping(design[1], cx, s.nx, by, wx, g.nearX);
        myd = std::max(M, 0.0);
        mxd = uniformSpan(c.designN / by, s.uy, wy, g.nearY);
        break;
    }
    case Kind::Linear: {
        // The pressure also varies across the width, so the mean of the two edges at x is used.
        auto px = [&](double x) {
            return ((design[1] + (design[4] - design[1]) * x / bx) + (design[2] + (design[3] - design[2]) * x / bx))
                / 2;
        };
        myd = std::max(sideLinear((design[1] + design[2]) / 2, px(s.nx), s.nx, by, wx, g.nearX),
                       sideLinear((design[3] + design[4]) / 2, px(bx - s.fx), s.fx, by, wx, g.farX));
        auto py = [&](double y) {
            return ((design[2] + (design[1] - design[2]) * y / by) + (design[3] + (design[4] - design[3]) * y / by))
                / 2;
        };
        mxd = std::max(sideLinear((design[1] + design[4]) / 2, py(by - s.fy), s.fy, bx, wy, g.farY),
                       sideLinear((design[2] + design[3]) / 2, py(s.ny), s.ny, bx, wy, g.nearY));
        break;
    }
    case Kind::BiaxialGap: {
        // The column load spread uniformly over the effective area, which lies
        // against the edges towards the resultant.
        const double p = r.DesignEffectivePressure[i];
        // With bx 2.0 and ex 0.4 the area runs from 0.8 to 2.0 and its centre 1.4 is the
        // resultant's position; for ex -0.4 it runs from 0 to 1.2.
        const double x0 = ex > 0 ? 2 * ex : 0, x1 = ex > 0 ? bx : bx + 2 * ex;
        const double y0 = ey > 0 ? 2 * ey : 0, y1 = ey > 0 ? by : by + 2 * ey;
        const double bEffY = by - 2 * std::abs(ey), bEffX = bx - 2 * std::abs(ex);
        const double nearSx = s.nx, farSx = bx - s.fx, nearSy = s.ny, farSy = by - s.fy;
        // The effective area is cut to each cantilever in turn, so a side it does not reach is
        // left with the relief alone.
        myd = std::max(uniformPart(p, bEffY, nearSx, std::max(0.0, x0), std::min(nearSx, x1))
                           - wx * g.nearX * g.nearX / 2,
                       uniformPart(p, bEffY, farSx, std::max(farSx, x0), std::min(bx, x1)) - wx * g.farX * g.farX / 2);
        mxd = std::max(uniformPart(p, bEffX, nearSy, std::max(0.0, y0), std::min(nearSy, y1))
                           - wy * g.nearY * g.nearY / 2,
                       uniformPart(p, bEffX, farSy, std::max(farSy, y0), std::min(by, y1)) - wy * g.farY * g.farY / 2);
        break;
    }
    }
    // The moments are stored with their sign, while the strip design gets zero in place of a
    // negative one.
    r.DesignMomentMy[i] = myd;
    r.DesignMomentMx[i] = mxd;
    storeSection(DesignBendingSection(m, t, std::max(myd, 0.0), 1), 1, r.CombinationAsX[i], r);
    storeSection(DesignBendingSection(m, t, std::max(mxd, 0.0), 2), 2, r.CombinationAsY[i], r);
}

} // namespace padfooting
