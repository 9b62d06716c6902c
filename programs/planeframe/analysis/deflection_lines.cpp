#include "programs/planeframe/analysis/deflection_lines.h"

#include "programs/planeframe/analysis/bar_summaries.h"
#include "programs/planeframe/analysis/result_inputs.h"
#include "programs/planeframe/analysis/stiffness_solver.h"
#include "programs/planeframe/analysis/sub_bar_results.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <vector>

namespace planeframe {

namespace {

double sgn(double v)
{
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

// The powers of xi = i / 300 and of 1 - xi that the beam formulas take at
// the points, the same for every bar: worked out once instead of by pow at
// every point of every bar.
struct PointPowers {
    double xi[ResultPoints + 1], xr[ResultPoints + 1];
    double endMomentXi[ResultPoints + 1], endMomentXr[ResultPoints + 1]; // xi - xi^3, xr - xr^3
    double lineXi[ResultPoints + 1], lineXr[ResultPoints + 1];           // 3 xi^4 - 10 xi^2 + 7
    PointPowers()
    {
        for (int i = 0; i <= ResultPoints; ++i) {
            const double a = double(i) / ResultPoints, r = 1.0 - a;
            xi[i] = a;
            xr[i] = r;
            endMomentXi[i] = a - a * a * a;
            endMomentXr[i] = r - r * r * r;
            const double a2 = a * a, r2 = r * r;
            lineXi[i] = 3 * (a2 * a2) - 10 * a * a + 7;
            lineXr[i] = 3 * (r2 * r2) - 10 * r * r + 7;
        }
    }
};

const PointPowers& pointPowers()
{
    static const PointPowers p;
    return p;
}

// One load of a bar with what does not depend on the point worked out: EI
// times the deflection at x of a simply supported beam of length L under the
// load [kNm3] is then a short polynomial in x or xi.
struct LoadShape {
    enum Kind { None, Force, Moment, Line } kind = None;
    double a = 0;      // place of a point load
    double P = 0, A = 0, C = 0;
    double qa = 0, qe = 0, L4 = 0;
};

LoadShape shapeOf(const BarShape& g, const BarLoadTerms& r)
{
    LoadShape t;
    const double L = g.L, c = g.c, s = g.s, dx = g.dx, dz = g.dz;
    const double a = r.x;
    t.a = a;
    if (r.type == 2) {
        double P = 0.0;
        switch (r.direction) {
        case 1: P = s * r.px; break;
        case 2: P = c * r.pz; break;
        case 3: P = r.pEntered; break;
        default: return t;
        }
        // Outside the bar the beam formula means nothing.
        if (a < 0.0 || a > L)
            return t;
        t.kind = LoadShape::Force;
        t.P = P;
        t.A = P * (L - a) / L;
        t.C = (t.A * L * L * L / 6 - P * (L - a) * (L - a) * (L - a) / 6) / L;
        return t;
    }
    if (r.type == 3) {
        const double M = r.moment;
        if (a <= 0.0 || a > L || r.direction == 4)
            return t;
        t.kind = LoadShape::Moment;
        t.P = M;
        t.A = -M / L;
        t.C = (M * (L - a) * (L - a) / 2 + t.A * L * L * L / 6) / L;
        return t;
    }
    if (r.type == 1) {
        double qa = 0.0, qe = 0.0;
        const double L2 = L * L;
        switch (r.direction) {
        case 1:
            qa = r.qxa * dz * std::fabs(dz) / L2;
            qe = r.qxe * dz * std::fabs(dz) / L2;
            break;
        case 2:
            qa = r.qza * dx * std::fabs(dx) / L2;
            qe = r.qze * dx * std::fabs(dx) / L2;
            break;
        case 3:
            qa = r.qxa * dz * std::fabs(dz) / L2 + r.qza * dx * std::fabs(dx) / L2;
            qe = r.qxe * dz * std::fabs(dz) / L2 + r.qze * dx * std::fabs(dx) / L2;
            break;
        default: return t;
        }
        if (r.direction == 1 || r.direction == 2) {
            if (std::fabs(dx) < 1e-6) {
                qa = sgn(dz) * r.qxa;
                qe = sgn(dz) * r.qxe;
            }
            if (std::fabs(float(dz)) < 1e-6f) {
                qa = sgn(dx) * r.qza;
                qe = sgn(dx) * r.qze;
            }
        }
        t.kind = LoadShape::Line;
        t.qa = qa;
        t.qe = qe;
        t.L4 = L2 * L2 / 360;
    }
    return t;
}

// The points 1..300 of a bar worked out, n of them: position as stored and
// the powers of xi there, each from its own array.
struct PointSet {
    int n = 0;
    const float* x = nullptr;
    const double *xi = nullptr, *xr = nullptr, *lineXi = nullptr, *lineXr = nullptr;
    const double *endMomentXi = nullptr, *endMomentXr = nullptr;
};

// The load's terms added at the points taken.
void addLoadTerms(const LoadShape& t, const PointSet& p, double* S)
{
    switch (t.kind) {
    case LoadShape::Force:
        for (int i = 0; i < p.n; ++i) {
            const double x = double(p.x[i]);
            double v = t.C * x - t.A * x * x * x / 6;
            if (x > t.a)
                v += t.P * (x - t.a) * (x - t.a) * (x - t.a) / 6;
            S[i] += v;
        }
        return;
    case LoadShape::Moment:
        for (int i = 0; i < p.n; ++i) {
            const double x = double(p.x[i]);
            double v = t.C * x - t.A * x * x * x / 6;
            if (x > t.a)
                v -= t.P * (x - t.a) * (x - t.a) / 2;
            S[i] += v;
        }
        return;
    case LoadShape::Line:
        for (int i = 0; i < p.n; ++i)
            S[i] += t.L4 * (t.qa * p.xr[i] * p.lineXr[i] + t.qe * p.xi[i] * p.lineXi[i]);
        return;
    case LoadShape::None: return;
    }
}

// The five lines of one bar in the scratch, point after point.
struct BarRows {
    double *X, *Z, *along, *across, *length;
};

void store(const BarRows& r, int i, const BarShape& g, double X, double Z)
{
    const double c = g.c, s = g.s;
    r.X[i] = X;
    r.Z[i] = Z;
    r.along[i] = c * X - s * Z;
    r.across[i] = s * X + c * Z;
    r.length[i] = std::sqrt(X * X + Z * Z);
}

} // namespace

void ComputeDeflectionLines(Analysis& a, Int16 slot)
{
    Model& m = a.model;
    const EndDisplacements& d = a.run.BarEnds;
    const int bars = std::max(m.barCount(), 0);
    std::vector<BarShape> barShapes;
    readBarShapes(m, bars, barShapes);
    SlotBarLoads own;
    const SlotBarLoads& loads = slotBarLoads(a, slot, own);
    ProgressSink* progress = a.progress();
    if (progress)
        progress->setRange(0, bars);

    // Built bar after bar in the run's scratch, stored row by row over a
    // block of bars (as the force lines).
    Array<double, 3>* lines[5] = {&m.DisplacementXLine, &m.DisplacementZLine, &m.AxialDisplacementLine,
                                 &m.DeflectionLine, &m.ResultantDisplacementLine};
    constexpr int block = 16;
    constexpr std::size_t points = ResultPoints + 1;
    constexpr std::size_t perBar = 5 * points;
    std::vector<double>& buf = a.run.LineScratch;
    buf.resize(std::size_t(std::min(bars, block)) * perBar);
    std::vector<char> built(std::size_t(block), 0);
    bool allBuilt = true;
    const std::vector<std::bitset<points>>& read = a.run.SlotLines.read;
    // A sub-bar's lines go into the slot store.
    SlotLineStore& kept = a.run.SlotLines;
    layOutSubBarLines(a);
    std::bitset<points> rows;
    auto storeBlock = [&](int lo, int hi) {
        // A block of sub-bars has nothing to store.
        if (!allBuilt && std::find(built.begin(), built.end(), char(1)) == built.end())
            return;
        for (std::size_t k = 0; k < 5; ++k)
            for (int i = 0; i <= ResultPoints; ++i) {
                Array<double, 3>& line = *lines[k];
                const double* from = buf.data() + k * points + std::size_t(i);
                if (!rows.test(std::size_t(i)))
                    continue;
                if (allBuilt) {
                    // The block's bars follow each other in a row.
                    double* to = &line(int(slot), i, lo);
                    for (int j = 0; j <= hi - lo; ++j)
                        to[j] = from[std::size_t(j) * perBar];
                } else {
                    for (int b = lo; b <= hi; ++b)
                        if (built[std::size_t(b - lo)])
                            line(int(slot), i, b) = from[std::size_t(b - lo) * perBar];
                }
            }
    };

    std::vector<LoadShape> shapes;
    // Of sub-bars only the points carried back are worked out (gathered into
    // these), and a block's rows that none of its bars needs are not stored.
    int taken[ResultPoints];
    float takenX[ResultPoints];
    double takenXi[ResultPoints], takenXr[ResultPoints], takenLineXi[ResultPoints], takenLineXr[ResultPoints];
    double takenEndXi[ResultPoints], takenEndXr[ResultPoints];
    // The positions of a block's bars, read row by row as they lie (a
    // bar's own column strides across the rows).
    std::vector<float> blockX(std::size_t(std::min(bars, block)) * points);
    bool blockRead = false;
    const LinePassOrder order(kept, bars, block);
    for (int step = 1; step <= bars; ++step) {
        const int b = order.bar(step);
        const int lo = order.first(b), hi = order.last(b);
        if (b == lo) {
            allBuilt = true;
            std::fill(built.begin(), built.end(), 0);
            rows.reset();
            if (read.empty())
                rows.set();
            const Array<float, 2>& at = m.BarPointX;
            // Sub-bars (numbered after the bars as entered) read only the
            // points they work out, each on its own.
            blockRead = at.lbound(1) == 0 && at.inRange(0, lo) && at.inRange(ResultPoints, hi) &&
                        !kept.holdsSubBar(lo);
            if (blockRead)
                for (int i = 0; i <= ResultPoints; ++i) {
                    const float* row = &at(i, lo);
                    for (int j = 0; j <= hi - lo; ++j)
                        blockX[std::size_t(j) * points + std::size_t(i)] = row[j];
                }
        }
        if (progress)
            progress->setValue(step);
        const bool subBar = kept.holdsSubBar(b);
        bool inRange = true;
        for (Array<double, 3>* l : lines)
            inRange = inRange && (subBar || pointRun(*l, slot, b).valid());
        const PointRun<float> px = pointRun(m.BarPointX, b);
        if (!inRange || !px.valid() || !m.BarEndForces.inRange(int(slot), 6, b) ||
            !d.BarEndDisplacementsGlobal.inRange(6, b)) {
            allBuilt = false;
            if (b == hi)
                storeBlock(lo, hi);
            continue;
        }
        built[std::size_t(b - lo)] = !subBar;
        allBuilt = allBuilt && !subBar;
        double* first = buf.data() + std::size_t(b - lo) * perBar;
        const BarRows r{first, first + points, first + 2 * points, first + 3 * points, first + 4 * points};
        const BarShape& g = barShapes[std::size_t(b)];
        const double L = g.L;
        const double u1 = d.BarEndDisplacementsGlobal(1, b), u2 = d.BarEndDisplacementsGlobal(2, b);
        const double u4 = d.BarEndDisplacementsGlobal(4, b), u5 = d.BarEndDisplacementsGlobal(5, b);
        const double Ma = m.BarEndForces(slot, 3, b).num(), Me = m.BarEndForces(slot, 6, b).num();
        // E and I as the pass's bar matrices read them (the section table is
        // cold by now), else from the table.
        const auto& formed = a.solver.BarMatrixSources;
        const bool known = std::size_t(b) < formed.size() && formed[std::size_t(b)].formed &&
                           formed[std::size_t(b)].section == barNode(m, BarStartSection, b);
        const double EI = known ? formed[std::size_t(b)].values[0] * formed[std::size_t(b)].values[2] / 10000
                                : startSectionValue(m, b, CsE) * startSectionValue(m, b, CsInertia) / 10000;
        // Without a length or a bending stiffness only the chord is left.
        const bool bends = L != 0.0 && EI != 0.0 && std::isfinite(EI);

        store(r, 0, g, 100 * u1, 100 * u2);
        shapes.clear();
        for (int k : loads.of(b))
            if (const LoadShape t = shapeOf(g, loads.records[std::size_t(k)]); t.kind != LoadShape::None)
                shapes.push_back(t);
        const PointPowers& pw = pointPowers();
        // Summaries taken in the pass read every point.
        const std::bitset<points>* need =
            std::size_t(b) < read.size() && !read[std::size_t(b)].all() && a.run.Summary.slot == 0
                ? &read[std::size_t(b)]
                : nullptr;
        float xs[ResultPoints + 1];
        if (blockRead) {
            std::copy_n(blockX.data() + std::size_t(b - lo) * points, points, xs);
        } else if (need) {
            for (std::size_t k = need->_Find_next(0); k <= std::size_t(ResultPoints); k = need->_Find_next(k))
                xs[k] = px[int(k)];
        } else {
            for (int i = 0; i <= ResultPoints; ++i)
                xs[i] = px[i];
        }
        PointSet p;
        if (need) {
            for (std::size_t k = need->_Find_next(0); k <= std::size_t(ResultPoints); k = need->_Find_next(k)) {
                const int i = int(k);
                taken[p.n] = i;
                takenX[p.n] = xs[i];
                takenXi[p.n] = pw.xi[i];
                takenXr[p.n] = pw.xr[i];
                takenLineXi[p.n] = pw.lineXi[i];
                takenLineXr[p.n] = pw.lineXr[i];
                takenEndXi[p.n] = pw.endMomentXi[i];
                takenEndXr[p.n] = pw.endMomentXr[i];
                ++p.n;
            }
            p.x = takenX;
            p.xi = takenXi;
            p.xr = takenXr;
            p.lineXi = takenLineXi;
            p.lineXr = takenLineXr;
            p.endMomentXi = takenEndXi;
            p.endMomentXr = takenEndXr;
            if (!subBar) {
                rows |= *need;
                rows.set(0);
            }
        } else {
            if (!subBar)
                rows.set();
            p = {ResultPoints, xs + 1, pw.xi + 1, pw.xr + 1, pw.lineXi + 1, pw.lineXr + 1, pw.endMomentXi + 1,
                 pw.endMomentXr + 1};
        }
        // Load after load over all points, each point summing them in the
        // loads' order.
        double S[ResultPoints];
        if (bends) {
            for (int i = 0; i < p.n; ++i)
                S[i] = L * L / 6 * (p.endMomentXi[i] * Me + p.endMomentXr[i] * Ma);
            for (const LoadShape& t : shapes)
                addLoadTerms(t, p, S);
        }
        for (int j = 0; j < p.n; ++j) {
            const int i = need ? taken[j] : j + 1;
            const double xi = p.xi[j];
            double w = 0.0;
            if (bends) {
                w = 100 * S[j] / EI;
                if (!std::isfinite(w))
                    w = 0.0;
            }
            const double X = (L != 0.0 ? w * g.dz / L : 0.0) + 100 * (u1 + xi * (u4 - u1));
            const double Z = (L != 0.0 ? w * g.dx / L : 0.0) + 100 * (u2 + xi * (u5 - u2));
            store(r, i, g, X, Z);
        }
        summariseBarDeflection(a, b, xs, r.across, r.X, r.Z);
        if (subBar) {
            const double* from[5] = {r.X, r.Z, r.along, r.across, r.length};
            const int firstPlace = kept.begin(b), last = kept.end(b);
            for (std::size_t k = 0; k < 5; ++k)
                for (int j = firstPlace; j < last; ++j)
                    kept.values[6 + k][std::size_t(j)] = from[k][kept.pointAt[std::size_t(j)]];
        } else {
            // As the force lines.
            double* const carried[5] = {r.X, r.Z, r.along, r.across, r.length};
            if (carryBackInPass(a, slot, b, false, carried))
                rows.set();
        }
        if (b == hi)
            storeBlock(lo, hi);
    }
}

} // namespace planeframe
