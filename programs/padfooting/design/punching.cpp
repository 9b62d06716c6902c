/*
 * Checks a pad footing for punching around its column and passes the outcome to the calculation
 * summary. DesignPunchingShear picks the governing column force, derives depth, loaded area and
 * edge distances, and lets classifyFooting decide whether and where a perimeter is checked.
 * checkPunchingPerimeter then compares load and resistance there, and may raise the bottom bars or
 * add stirrup rows through computeRows. FormPunchingDesignN rewrites column forces that
 * DesignPunchingShear reads, so it has to run before it; fillPunchingSummary comes last. Lengths
 * are in m, forces in kN, stresses in N/mm2 and bar areas in cm2 unless a name says otherwise.
 */
#include "programs/padfooting/design/punching.h"

#include "programs/padfooting/analysis/combinations.h"

#include <algorithm>
#include <cmath>

namespace padfooting {

namespace {

constexpr double Pi = 3.1415;

struct ClassRow {
    double fck, rho;
};
constexpr ClassRow Classes[9] = {{12, 0.51}, {16, 0.61}, {20, 0.70}, {25, 0.83}, {30, 0.93},
                                 {35, 1.02}, {40, 1.12}, {45, 1.21}, {50, 1.31}};

const ClassRow& classRow(int c)
{
    // Classes count from 1, so class 3 reads index 2 (20 and 0.70). An index outside 1..9 takes
    // the last row instead of reading past the table.
    return (c >= 1 && c <= 9) ? Classes[c - 1] : Classes[8];
}

double round3(double v)
{
    // Rounds to whole millimetres, so that noise from the cm to m conversion does not decide the
    // later comparisons of edge distances with limits.
    return std::nearbyint(v * 1000) / 1000; // halves to even
}

// Corner pairs (y, x) indexed as the corner flags.
double cornerY(const PunchingInput& in, int i)
{
    // Corner order is y1x1, y2x1, y2x2, y1x2, so y1 belongs to 0 and 3, while x1 belongs to 0 and
    // 1. The corner flags set in checkPunchingPerimeter must keep this order.
    return (i == 0 || i == 3) ? in.cy1 : in.cy2;
}
double cornerX(const PunchingInput& in, int i)
{
    return (i == 0 || i == 1) ? in.cx1 : in.cx2;
}
double edgeDistance(const PunchingInput& in, int i)
{
    const double d[4] = {in.cy1, in.cy2, in.cx1, in.cx2};
    return d[i];
}

double criticalPerimeter(const PunchingInput& in, const PunchingCaseFlags& f, double r)
{
    const double a = in.a, b = in.b;
    if (f.interior)
        return 2 * a + 2 * b + 2 * Pi * r;
    if (f.isCorner()) {
        double u = a + b + Pi / 2 * r;
        for (int i = 0; i < 4; ++i)
            if (f.corner[i])
                u += cornerY(in, i) + cornerX(in, i);
        return u;
    }
    double u = Pi * r;
    for (int i = 0; i < 4; ++i)
        if (f.edge[i])
            u += i < 2 ? 2 * edgeDistance(in, i) + 2 * b + a : 2 * edgeDistance(in, i) + 2 * a + b;
    return u;
}

// Area enclosed by the perimeter of criticalPerimeter, including the strip between loaded area and
// free edge. It sets how much soil pressure is deducted from the column force.
double criticalArea(const PunchingInput& in, const PunchingCaseFlags& f, double r)
{
    const double a = in.a, b = in.b;
    if (f.interior)
        return a * b + 2 * a * r + 2 * b * r + Pi * r * r;
    if (f.isCorner()) {
        double A = a * b + a * r + b * r + Pi * r * r / 4;
        for (int i = 0; i < 4; ++i)
            if (f.corner[i]) {
                const double cy = cornerY(in, i), cx = cornerX(in, i);
                // The two edge strips overlap in the cy by cx rectangle, so that is taken off
                // once. With a = b = 0.4, r = 0.5 and cy = cx = 0.2 the total is about 1.156 m2.
                A += cy * (cx + a + r) + cx * (cy + b + r) - cy * cx;
            }
        return A;
    }
    double A = Pi * r * r / 2;
    for (int i = 0; i < 4; ++i)
        if (f.edge[i]) {
            const double c = edgeDistance(in, i);
            A += i < 2 ? a * r + (c + b) * (2 * r + a) : b * r + (c + a) * (2 * r + b);
        }
    return A;
}

// Resistance per metre of perimeter in kN/m: the stress in N/mm2 times dm in m gives MN/m, hence
// the factor 1000. rho is a plain ratio, not a percentage.
double resistance(double ku, double kappa, double rho, double fck, double dm)
{
    return ku * 0.14 * kappa * std::pow(100 * rho * fck, 1.0 / 3.0) * dm * 1000;
}

// Length of the perimeter at t around the loaded area and whether it leaves
// the footing; `outer` selects the outer-perimeter rule.
struct RowLength {
    double length = 0;
    bool leaves = false;
};

// For an interior column the outer perimeter leaves as soon as one edge is nearer than t, a
// stirrup row only when all four are. Edge and corner columns test the sides facing away from
// their near edges, since the near ones are already counted as cut.
RowLength rowLength(const PunchingInput& in, const PunchingCaseFlags& f, double t, bool outer)
{
    const double cy1 = in.cy1, cy2 = in.cy2, cx1 = in.cx1, cx2 = in.cx2;
    RowLength out;
    if (f.interior) {
        if (outer)
            out.leaves = cy1 < t || cy2 < t || cx1 < t || cx2 < t;
        else
            out.leaves = cy1 < t && cy2 < t && cx1 < t && cx2 < t;
        // A straight side counts only if its edge lies beyond t, a quarter circle only if both its
        // edges do. With a = b = 0.4, t = 0.5 and only cx1 = 0.4 too near, this gives 1.2 m of
        // sides plus two arcs, about 2.771 m.
        double u = (cy1 > t ? in.a : 0) + (cy2 > t ? in.a : 0) + (cx1 > t ? in.b : 0) + (cx2 > t ? in.b : 0);
        const bool corners[4] = {cy1 > t && cx1 > t, cy1 > t && cx2 > t, cy2 > t && cx1 > t, cy2 > t && cx2 > t};
        for (bool c : corners)
            if (c)
                u += Pi * t / 2;
        out.length = u;
        return out;
    }
    const bool allInside = cy1 < t && cy2 < t && cx1 < t && cx2 < t;
    // Leaving is accumulated over the set flags, while the length is overwritten, so the last
    // matching flag decides it.
    auto take = [&](bool leaves, double length) {
        out.leaves = out.leaves || leaves || (outer && allInside);
        out.length = length;
    };
    if (f.isCorner()) {
        const double ab = in.a + in.b + Pi * t / 2;
        if (f.corner[0])
            take(cx2 < t || cy2 < t, ab + cy1 + cx1);
        if (f.corner[1])
            take(cx2 < t || cy1 < t, ab + cy2 + cx1);
        if (f.corner[2])
            take(cy1 < t || cx1 < t, ab + cy2 + cx2);
        if (f.corner[3])
            take(cy2 < t || cx1 < t, ab + cy1 + cx2);
        return out;
    }
    const double ya = in.a + 2 * in.b + Pi * t, xb = in.b + 2 * in.a + Pi * t;
    if (f.edge[0])
        take(cy2 < t || cx1 < t || cx2 < t, ya + 2 * cy1);
    if (f.edge[1])
        take(cy1 < t || cx2 < t || cx1 < t, ya + 2 * cy2);
    if (f.edge[2])
        take(cy2 < t || cx2 < t || cy1 < t, xb + 2 * cx1);
    if (f.edge[3])
        take(cy1 < t || cy2 < t || cx1 < t, xb + 2 * cx2);
    return out;
}

// Places stirrup rows outwards until the perimeter 1.5 dm beyond the last row carries the load
// without stirrups. When the zone closes, rowCount is one more than the last filled row; on an
// early stop it can point at a row that holds only its distance. outerPerimeterChecked stays true
// only if the closing check was reached.
void computeRows(const PunchingInput& in, PunchingCheck& c, double firstRow, double baseResistance)
{
    const double dm = in.dm;
    const double sw = in.rowSpacing * dm;
    const double load = in.loadFactor * c.beta * c.vedCal;
    // Grows linearly with depth: 0.7 up to 400 mm, 0.85 at 600 mm, 1.0 from 800 mm.
    c.kappaS = std::clamp(0.7 + 0.3 * (1000 * dm - 400) / 400, 0.7, 1.0);
    for (int n = 1, k = 0;; ++n, ++k) {
        if (n > PunchingRowCapacity) {
            // Never more rows than the table holds; the zone reaches as far as it goes.
            c.outerPerimeterChecked = false;
            c.rowCount = PunchingRowCapacity;
            return;
        }
        // Without a spacing above 0 no further row reaches outwards: the zone
        // cannot be closed, so the rows are not designed.
        if (k > 0 && !(sw > 0)) {
            c.rowSpacingMissing = true;
            c.outerPerimeterChecked = false;
            return;
        }
        auto& row = c.rows[n];
        // With dm = 0.4, a first row at 0.3 dm and a spacing of 0.75 dm, the rows lie at 0.12,
        // 0.42 and 0.72 m.
        const double ai = firstRow + k * sw;
        row[1] = ai;
        c.rowCount = n;
        const RowLength at = rowLength(in, c.flags, ai, false);
        if (at.leaves || !(at.length > 0)) {
            c.outerPerimeterChecked = false;
            return;
        }
        const double ui = at.length;
        row[2] = ui;
        const double vedi = load / (1000 * ui);
        row[5] = 1000 * vedi;
        // vedi is in MN/m but vRdct in kN/m; the division brings both to MN/m, which the steel
        // formulas below need to end in cm2.
        const double excess = vedi - c.vRdct / 1000;
        if (n == 1) {
            // The first row takes the full excess over the concrete resistance. Later rows take
            // the share sw / dm of it, so a spacing of 0.75 dm asks for three quarters.
            row[3] = excess * ui / (c.kappaS * c.fyd) * 10000;
            row[4] = in.rhoWMin * dm * ui * 10000;
        } else {
            row[3] = excess * ui * sw / (c.kappaS * c.fyd * dm) * 10000;
            row[4] = in.rhoWMin * sw * ui * 10000;
        }
        c.outerPerimeterChecked = true;
        c.la = ai + 1.5 * dm;
        // Reduces the resistance with the width of the stirrup zone, from 1 at the loaded area
        // down to 0.71 once the row is 3.5 dm away.
        c.kappaA = std::max(1 - 0.29 * ai / (3.5 * dm), 0.71);
        c.vRdctA = c.kappaA * baseResistance;
        c.ua = 0;
        const RowLength outer = rowLength(in, c.flags, c.la, true);
        if (outer.leaves) {
            c.outerPerimeterChecked = false;
            return;
        }
        // A perimeter of no length checks nothing: ved,a stays as it was and
        // the next row follows, as for a perimeter that does not carry.
        if (!(outer.length > 0))
            continue;
        c.ua = outer.length;
        c.vedA = load / c.ua;
        // Equality counts as carried. Otherwise the next pass adds a row and overwrites the
        // outer-perimeter values, so they always belong to the last perimeter tried.
        if (c.vRdctA < c.vedA)
            continue;
        if (n >= 2) {
            c.rowCount = n + 1;
            return;
        }
        // One row carries it: a second row at 0.75 dm still belongs to the zone.
        const double a2 = ai + 0.75 * dm;
        c.rows[2][1] = a2;
        const RowLength second = rowLength(in, c.flags, a2, false);
        // Only edge and corner columns stop here; an interior column keeps the second row with
        // whatever length remains.
        if (!c.flags.interior && second.leaves) {
            c.outerPerimeterChecked = false;
            c.rowCount = 2;
            return;
        }
        c.rows[2][2] = second.length;
        // The second row is not needed for strength, so both required and minimum area are set to
        // the minimum for a spacing of 0.75 dm.
        c.rows[2][3] = c.rows[2][4] = in.rhoWMin * 0.75 * dm * second.length * 10000;
        c.rowCount = 3;
        return;
    }
}

// New directional ratios whose geometric mean is rho, both from the old ones.
void rescale(PunchingCheck& c, double rho)
{
    if (!(c.rhoLX > 0) || !(c.rhoLY > 0)) {
        c.rhoLX = c.rhoLY = 0; // no bars one way: nothing to scale, no extra bars
        return;
    }
    // Both old values are copied first, because the second formula still needs rhoLX after the
    // first has overwritten it.
    const double x = c.rhoLX, y = c.rhoLY;
    c.rhoLX = rho * x / y;
    c.rhoLY = rho * y / x;
}

// Finds the bars still missing in each direction inside a strip around the column. The strip is
// the loaded side plus m on both sides; towards a near edge the edge distance replaces m. Relies
// on rhoLX and rhoLY having been rescaled before.
void extraReinforcement(const PunchingInput& in, PunchingCheck& c, double m)
{
    const double ly = in.lyCm / 100, lx = in.lxCm / 100;
    double wx = ly + 2 * m, wy = lx + 2 * m;
    const auto& f = c.flags;
    if (f.isCorner()) {
        for (int i = 0; i < 4; ++i)
            if (f.corner[i]) {
                wx = ly + m + cornerY(in, i);
                wy = lx + m + cornerX(in, i);
            }
    } else if (f.isEdge()) {
        for (int i = 0; i < 4; ++i)
            if (f.edge[i]) {
                wx = ly + 2 * m;
                wy = lx + 2 * m;
                if (i < 2)
                    wx = ly + m + edgeDistance(in, i);
                else
                    wy = lx + m + edgeDistance(in, i);
            }
    }
    c.extraWidthX = wx;
    c.extraWidthY = wy;
    // The existing bars are taken as spread evenly over the footing, so the strip holds its share:
    // 40 cm2 over 200 cm give 20 cm2 in a 1 m strip.
    const double haveX = in.byCm > 0 ? in.asX * wx / (in.byCm / 100) : 0;
    const double haveY = in.bxCm > 0 ? in.asY * wy / (in.bxCm / 100) : 0;
    // Ratio times depth times strip width, both turned into cm. Steel already above the need gives
    // zero, never a negative addition.
    c.extraAsX = std::max(0.0, 100 * c.rhoLX * in.dx * wx * 100 - haveX);
    c.extraAsY = std::max(0.0, 100 * c.rhoLY * in.dy * wy * 100 - haveY);
}

} // namespace

PerimeterSet perimeterSetOneDm(double dm)
{
    return {dm, 1.0, true, dm, 0.3 * dm};
}

PerimeterSet perimeterSetOneAndHalfDm(double dm)
{
    return {1.5 * dm, 0.5, false, 1.5 * dm, 0.5 * dm};
}

double concreteFck(int concreteClass)
{
    return classRow(concreteClass).fck;
}

double concreteRhoPerMille(int concreteClass)
{
    return classRow(concreteClass).rho;
}

// Limits the sides to a ratio of 2 and a sum of 5.6 dm. The shorter side is capped first because
// the longer one is bounded by it. With dm = 0.3, a wall-like 1.5 by 0.4 m counts as 0.8 by 0.4 m.
void limitLoadedArea(double& a, double& b, double dm)
{
    if (a >= b) {
        b = std::min(b, 2.8 * dm);
        a = std::min(a, 2 * b);
        a = std::min(a, 5.6 * dm - b);
    } else {
        a = std::min(a, 2.8 * dm);
        b = std::min(b, 2 * a);
        b = std::min(b, 5.6 * dm - a);
    }
}

// Runs in a fixed order: position and beta, load on the perimeter, existing steel ratio,
// resistance, then the choice between passing, raising the bars, stirrup rows and impossible. The
// rows come last because they use the resistance after any raise.
PunchingCheck checkPunchingPerimeter(const PunchingInput& in, const PerimeterSet& set)
{
    PunchingCheck c;
    c.fyd = in.accidental ? 500 : 435;
    const double r = set.r, dm = in.dm;

    auto& f = c.flags;
    if (in.cy1 >= r && in.cy2 >= r && in.cx1 >= r && in.cx2 >= r) {
        f.interior = true;
        c.beta = 1.05;
    } else {
        // Not interior means that at least one distance is below r, so either a corner or an edge
        // flag is set. Edges are filled only without a corner, which keeps the two cases
        // exclusive.
        f.corner = {in.cy1 <= r && in.cx1 <= r, in.cx1 <= r && in.cy2 <= r, in.cy2 <= r && in.cx2 <= r,
                    in.cx2 <= r && in.cy1 <= r};
        if (f.isCorner()) {
            c.beta = 1.5;
        } else {
            f.edge = {in.cy1 <= r, in.cy2 <= r, in.cx1 <= r, in.cx2 <= r};
            c.beta = 1.4;
        }
    }
    // The eccentricity factor can only raise beta, never lower it below the value for the column
    // position.
    if (in.useNoelting && in.noeltingBeta > c.beta)
        c.beta = in.noeltingBeta;

    c.uCrit = criticalPerimeter(in, f, r);
    c.aCrit = criticalArea(in, f, r);
    // Uses the flags found at r, so both perimeters of the later ratio have the same shape even if
    // an edge lies between r and 1.5 dm.
    const double u15 = float(criticalPerimeter(in, f, 1.5 * dm));

    // Soil pressure under the perimeter area relieves the column force. For 1000 kN, 1 m2 and 200
    // kN/m2, a full share leaves 800 kN and a half share 900 kN.
    c.vedCal = in.load - set.soilShare * c.aCrit * in.soilPressure;
    if (c.uCrit > 0)
        c.vedCrit = in.loadFactor * c.beta * c.vedCal / c.uCrit;

    // Steel per metre over a 100 cm wide section: 40 cm2 over 200 cm with dx = 0.5 m gives 20 /
    // 5000 = 0.004. The X bars are spread over the Y width, hence byCm. Missing widths or depths
    // leave the ratio at 0.
    if (in.byCm > 0 && in.dx > 0)
        c.rhoLX = (in.asX / (in.byCm / 100)) / (100 * in.dx * 100);
    if (in.bxCm > 0 && in.dy > 0)
        c.rhoLY = (in.asY / (in.bxCm / 100)) / (100 * in.dy * 100);
    c.rhoL = std::sqrt(c.rhoLX * c.rhoLY);
    if (in.distribution == 1)
        c.rhoL *= 1.23;
    const double gammaC = in.accidental ? 1.3 : 1.5;
    // For fck = 20 this gives 8.5 / 652.5 = 0.0130, which governs; for fck = 35 it gives 0.0228
    // and the limit 0.02 takes over. The cap comes after the factor 1.23, so that factor cannot
    // push rhoL past it.
    const double rhoMax = 0.425 * in.fck / (gammaC * c.fyd);
    c.rhoL = std::min({c.rhoL, rhoMax, 0.02});
    c.rhoLMax = std::min(rhoMax, 0.02);
    // Everything below divides by dm. Without a depth the caller gets the loads and ratios, but no
    // resistance.
    if (!(dm > 0))
        return c;
    c.kappa = std::min(1 + std::sqrt(200 / (dm * 1000)), 2.0);
    c.ku = 1;
    if (set.perimeterFactor && c.uCrit > 0)
        c.ku = std::max(u15 / c.uCrit, 1.2);
    // Has to run again whenever rhoL changes, since all three resistances follow from it; vRdct0
    // is the resistance without the perimeter factor.
    auto evaluate = [&] {
        c.vRdct = resistance(c.ku, c.kappa, c.rhoL, in.fck, dm);
        c.vRdmax = 1.5 * c.vRdct;
        c.vRdct0 = c.vRdct / c.ku;
    };
    evaluate();

    const double ved = c.vedCrit;
    const double base = 1000 * dm * 0.14 * c.kappa;
    bool rows = false;
    if (c.vRdct >= ved) {
        c.reinforcementRequired = false;
        return c;
    }
    if (ved <= c.vRdmax && c.rhoL < c.rhoLMax) {
        // Solves the resistance formula for the ratio that just carries ved. With fck = 20, dm =
        // 0.4 and ku = 1.2, ved = 200 kN/m gives (200 / 114.7)^3 / 2000, about 0.00265.
        c.rhoRequired = std::pow(ved / (c.ku * base), 3) / (100 * in.fck);
        if (c.rhoRequired <= c.rhoLMax && in.autoRaise) {
            c.longitudinalRaised = true;
            c.reinforcementRequired = false;
            c.rhoL = c.rhoRequired;
            rescale(c, c.rhoL);
            // The ratio was chosen to meet ved exactly, so the resistance is set to it directly
            // and no rounding can leave it just below.
            c.vRdct = ved;
            c.vRdmax = 1.5 * ved;
            extraReinforcement(in, c, set.margin);
            return c;
        }
        c.reinforcementRequired = true;
        rows = true;
        // More bars alone do not suffice, so they go up to the limit and the stirrup rows take the
        // rest.
        if (c.rhoRequired > c.rhoLMax && in.autoRaise) {
            c.longitudinalRaised = true;
            c.rhoL = c.rhoLMax;
            rescale(c, c.rhoL);
            evaluate();
            extraReinforcement(in, c, set.margin);
        }
    } else if (ved <= c.vRdmax) {
        c.reinforcementRequired = true;
        rows = true;
    } else if (c.rhoL < c.rhoLMax) {
        c.reinforcementRequired = true;
        if (!in.autoRaise) {
            c.impossible = true;
            return c;
        }
        c.longitudinalRaised = true;
        // Here the bars need only lift the upper limit of 1.5 times vRdct to ved, as stirrups
        // cover the remainder. That takes 1 / 3.375 of the ratio needed to do without stirrups.
        c.rhoRequired = std::pow(ved / (c.ku * 1.5 * base), 3) / (100 * in.fck);
        if (c.rhoRequired > c.rhoLMax) {
            c.impossible = true;
            if (!f.interior)
                c.rhoL = c.rhoLMax;
            return c;
        }
        c.rhoL = c.rhoRequired;
        evaluate();
        rescale(c, c.rhoL);
        extraReinforcement(in, c, set.margin);
        rows = true;
    } else {
        c.reinforcementRequired = true;
        c.impossible = true;
        return c;
    }
    if (rows)
        computeRows(in, c, set.firstRow, set.perimeterFactor ? c.vRdct0 : c.vRdct);
    return c;
}

// Sorts the footing by comparing the edge distances with d and 1.5 d. The order of the tests
// matters: a cut at 1.5 d can turn the footing compact, and only then is the cut at d tested.
PunchingClassification classifyFooting(double cy1, double cy2, double cx1, double cx2, double d,
                                       const PunchingOptions& o)
{
    PunchingClassification k;
    const double R = 1.5 * d;
    const double y[2] = {cy1, cy2}, x[2] = {cx1, cx2};
    auto all = [&](auto pred) { return pred(cy1) && pred(cy2) && pred(cx1) && pred(cx2); };
    if (all([&](double v) { return v < d; })) {
        k.compact = true;
        k.perimeterOutside = !o.shearAtDistanceD;
        k.outcome = PunchingOutcome::PerimeterOutside;
        return k;
    }
    // Exactly one distance, or one y with one x, below the limit; all others above it.
    auto oneSideOrCorner = [&](double lim) {
        int ny = 0, nx = 0;
        for (double v : y)
            ny += v < lim;
        for (double v : x)
            nx += v < lim;
        const int n = ny + nx;
        // Opposite sides do not count as a corner, so two y distances below the limit fail here. A
        // distance exactly at the limit fails below as well.
        if (!(n == 1 || (ny == 1 && nx == 1)))
            return false;
        for (double v : {cy1, cy2, cx1, cx2})
            if (!(v < lim) && !(v > lim))
                return false;
        return true;
    };
    const bool A = all([&](double v) { return v < R; });
    // Example with d = 0.4: distances 0.3 and 0.5 in y and 1.0 in x are one side at 0.4 but two
    // opposite sides at 0.6, so the footing is compact. With the 0.5 in x instead, it is a corner
    // at 0.6 and not compact.
    k.compact = A || (oneSideOrCorner(d) && !oneSideOrCorner(R));
    // Cut off: two opposite sides within the limit, or three sides.
    auto cut = [&](double lim) {
        int le = 0;
        for (double v : {cy1, cy2, cx1, cx2})
            le += v <= lim;
        const bool ys = y[0] <= lim && y[1] <= lim, xs = x[0] <= lim && x[1] <= lim;
        const bool yo = y[0] > lim && y[1] > lim, xo = x[0] > lim && x[1] > lim;
        // All four within the limit is not a cut; that case is handled as compact.
        return (ys && xo) || (xs && yo) || le == 3;
    };
    if (!k.compact && cut(R)) {
        // The perimeter at d still fits, so the check moves inwards. With d = 0.4, y distances of
        // 0.5 and x distances of 1.0 end in CheckOneDm.
        if (all([&](double v) { return v >= d; })) {
            k.cutCheckedAsCompact = true;
            k.compact = true;
        } else {
            k.cutPerimeterCut = true;
            k.outcome = PunchingOutcome::ReplacedByShear;
            return k;
        }
    }
    if (k.compact && cut(d)) {
        k.compactPerimeterCut = true;
        k.outcome = PunchingOutcome::ReplacedByShear;
        return k;
    }
    if (o.alwaysHeft525 || (k.compact && o.heft525CompactOnly)) {
        k.outcome = PunchingOutcome::CheckOneDm;
    } else if (k.compact) {
        if (all([&](double v) { return v >= d; })) {
            k.cutCheckedAsCompact = true;
            k.outcome = PunchingOutcome::CheckOneDm;
        } else {
            k.outcome = PunchingOutcome::Dropped;
        }
    } else {
        k.outcome = PunchingOutcome::CheckOneAndHalfDm;
    }
    return k;
}

// Works only on generated combinations. The combination list may be in any order, so each entry is
// matched by its PersistentNumber and not by its position.
void FormPunchingDesignN(const Model& m, AnalysisResults& a)
{
    if (!m.GenerateCombinations)
        return;
    const double G = m.CharLoadN[KindG], S = m.CharLoadN[KindS], Q = m.CharLoadN[KindQ];
    // With G = 500, S = 100 and Q = 200, number 19 gives 890 kN and number 20 gives 1065 kN.
    for (int k : {19, 20})
        a.StandardColumnN[k] = (k == 19 ? 1.0 : 1.35) * G + 0.9 * S + 1.5 * Q;
    const int count = std::clamp(a.CombinationCount, 0, MaxCases);
    for (int i = 1; i <= count; ++i)
        if (a.PersistentNumber[i] == 19 || a.PersistentNumber[i] == 20)
            a.ColumnDesignN[i] = a.StandardColumnN[a.PersistentNumber[i]];
}

// Fills p step by step and returns early where no check is possible, so checked is true only after
// the last step. Fields set before an early return stay valid; the outcome tells how far it got.
void DesignPunchingShear(const Model& m, const AnalysisResults& a, bool gapingOrStabilityFailed,
                         PunchingResults& p)
{
    p = PunchingResults{};
    // The bars the footing gets: the required steel holds the minimum
    // reinforcement only where the minimum is to be considered.
    p.asX = a.RequiredAsXBottom != 0 ? a.RequiredAsXBottom : a.MinAsX;
    p.asY = a.RequiredAsYBottom != 0 ? a.RequiredAsYBottom : a.MinAsY;
    const int cls = int(m.ConcreteClass);
    const double fck = concreteFck(cls);
    const double rhoWMin = 0.6 * concreteRhoPerMille(cls) / 1000;
    if (gapingOrStabilityFailed)
        return;

    // Nölting beta and the governing combination.
    const double D = 2 * std::sqrt((m.ColumnWidthX / 100) * (m.ColumnWidthY / 100) / Pi);
    const int count = m.GenerateCombinations ? std::clamp(a.CombinationCount, 0, MaxCases) : EditedCollectives;
    int lifting = 0, governing = 0, scanned = 0;
    for (int k = 1; k <= count; ++k) {
        // The impact cases belong to the socket alone.
        if (a.ImpactCase[k])
            continue;
        ++scanned;
        const double N = a.ColumnDesignN[k];
        if (N < 0)
            ++lifting;
        if (N > 0 && D > 0) {
            const double e = std::hypot(a.CombinationEccentricityX[k], a.CombinationEccentricityY[k]);
            p.noeltingBeta = std::max(p.noeltingBeta, 1 + e / D);
        }
        // The strict comparison keeps the first of equal forces. A force of zero neither governs
        // nor counts as lifting, so governing can stay 0.
        if (N >= 0 && N > p.load) {
            p.load = N;
            p.soilPressure = a.DesignEffectivePressure[k];
            governing = k;
        }
    }
    if (scanned > 0 && lifting == scanned) {
        p.onlyUplift = true;
        p.classification.outcome = PunchingOutcome::OnlyUplift;
        return;
    }
    p.governingCase = governing;
    // The test for governing above 0 keeps index 0 from being read when no case has a compressive
    // force.
    p.governingAccidental = m.GenerateCombinations && governing > 0 && a.CombinationAccidental[governing];

    // Loaded area and the depth counted.
    const bool attachedProfiled = m.SocketKind == 2 && m.ProfiledSocketWalls;
    const bool smooth = (m.SocketKind == 2 || m.SocketKind == 3) && !m.ProfiledSocketWalls;
    // With attached profiled socket walls the loaded area is the outer size of the socket. With
    // smooth walls the column size stays and the socket depth is lost from the effective depth
    // below.
    const double cx = attachedProfiled ? m.SocketTopWidthX + 2 * m.SocketWallX : m.ColumnWidthX;
    const double cy = attachedProfiled ? m.SocketTopWidthY + 2 * double(m.SocketWallY) : m.ColumnWidthY;
    const double depth = smooth ? m.FootingDepth - m.SocketDepth : m.FootingDepth;
    p.dx = (depth - m.RebarCoverD2) / 100;
    p.dy = (depth - double(m.RebarCoverD4)) / 100;
    p.dm = float((p.dx + p.dy) / 2);
    // Covers beyond the depth (as a file may hold them) leave nothing to check.
    if (!(p.dx > 0 && p.dy > 0)) {
        p.noDepth = true;
        return;
    }
    p.a = cx / 100;
    p.b = cy / 100;
    limitLoadedArea(p.a, p.b, p.dm);

    // The distances use the real loaded sides, not the limited a and b. The second distance of
    // each pair is the remainder of the width, so loaded side and distances add up to it. The y
    // offset enters with a minus sign, so cy1 shrinks as ColumnAxisY grows.
    const double offX = (m.ColumnAxisX - m.FootingWidthX / 2) / 100;
    const double offY = (m.ColumnAxisY - m.FootingWidthY / 2) / 100;
    p.cx1 = round3(m.FootingWidthX / 200 + offX - cx / 200);
    // Held in single precision, as dm is: a distance equal to dm compares
    // as equal.
    p.cx2 = double(float(round3(m.FootingWidthX / 100 - p.cx1 - cx / 100)));
    p.cy1 = round3(m.FootingWidthY / 200 - offY - cy / 200);
    p.cy2 = round3(m.FootingWidthY / 100 - p.cy1 - cy / 100);

    const double dm = p.dm;
    // Index 0 is unused, and 3 stands for y2 while 4 stands for y1. A section at distance dm that
    // would fall on or beyond the footing edge is switched off.
    p.shearSectionActive = {false, true, true, true, true};
    if (m.ShearAtDistanceD) {
        p.shearSectionActive[1] = !(p.cx1 <= dm);
        p.shearSectionActive[2] = !(p.cx2 <= dm);
        p.shearSectionActive[3] = !(p.cy2 <= dm);
        p.shearSectionActive[4] = !(p.cy1 <= dm);
    }

    PunchingOptions o;
    o.alwaysHeft525 = m.PunchingAlwaysHeft525;
    o.heft525CompactOnly = m.PunchingCompactOnly;
    o.shearAtDistanceD = m.ShearAtDistanceD;
    p.classification = classifyFooting(p.cy1, p.cy2, p.cx1, p.cx2, dm, o);
    const PunchingOutcome out = p.classification.outcome;
    if (out != PunchingOutcome::CheckOneDm && out != PunchingOutcome::CheckOneAndHalfDm)
        return;

    PunchingInput in;
    in.dm = dm;
    in.dx = p.dx;
    in.dy = p.dy;
    in.a = p.a;
    in.b = p.b;
    in.cy1 = p.cy1;
    in.cy2 = p.cy2;
    in.cx1 = p.cx1;
    in.cx2 = p.cx2;
    in.load = p.load;
    in.soilPressure = p.soilPressure;
    in.noeltingBeta = p.noeltingBeta;
    in.accidental = p.governingAccidental;
    in.asX = p.asX;
    in.asY = p.asY;
    in.fck = fck;
    in.rhoWMin = rhoWMin;
    in.bxCm = m.FootingWidthX;
    in.byCm = m.FootingWidthY;
    // The extra bar widths start from the full loaded sides, unlike a and b, which limitLoadedArea
    // may have shortened.
    in.lxCm = cx;
    in.lyCm = cy;
    in.loadFactor = m.PunchingLoadFactor;
    in.rowSpacing = m.StirrupRowSpacing;
    in.distribution = int(m.RebarDistribution);
    in.autoRaise = m.AutoIncreaseLongitudinalRebar;
    in.useNoelting = m.NoeltingBeta;
    p.check = checkPunchingPerimeter(
        in, out == PunchingOutcome::CheckOneDm ? perimeterSetOneDm(dm) : perimeterSetOneAndHalfDm(dm));
    p.checked = true;
}

// Turns the result into summary flags. Check values are masked with checked, because p.check holds
// only defaults when no perimeter was examined.
void fillPunchingSummary(const PunchingResults& p, CalculationResults& r)
{
    const PunchingOutcome out = p.classification.outcome;
    // Must come before the NotRun test: a missing depth returns before classification, so its
    // outcome is still NotRun and the message would be lost.
    if (p.noDepth) {
        r.PunchingDepthMissing = true;
        return;
    }
    if (out == PunchingOutcome::NotRun)
        return;
    r.OnlyUpliftLoads = p.onlyUplift;
    r.ShearInsteadOfPunching = out == PunchingOutcome::ReplacedByShear;
    r.ShearAtFaceInsteadOfPunching = p.classification.perimeterOutside;
    // Also set for pure uplift, where no perimeter was checked at all.
    r.PunchingPerimeterInside = p.checked || out == PunchingOutcome::OnlyUplift;
    r.PunchingVRdMaxExceeded = p.checked && p.check.impossible;
    r.PunchingReinforcementNeeded = p.checked && p.check.reinforcementRequired;
    r.PunchingRowSpacingMissing = p.checked && p.check.rowSpacingMissing;
    r.PunchingRaisesReinforcement = p.checked && p.check.longitudinalRaised;
    r.LongitudinalRatioX = p.check.rhoLX;
    r.LongitudinalRatioY = p.check.rhoLY;
    r.PunchingSectionCount = p.checked ? p.check.rowCount : 0;
    // Copies the whole table, not just rowCount rows, so rows of an earlier calculation are
    // overwritten with zeros. Index 0 of rows and columns is left alone.
    for (int n = 1; n <= PunchingRowCapacity; ++n)
        for (int j = 1; j <= 5; ++j)
            r.PunchingSectionTable[n][j] = float(p.check.rows[n][j]);
}

} // namespace padfooting
