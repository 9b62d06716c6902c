#include "programs/planeframe/analysis/force_lines.h"

#include "programs/planeframe/analysis/bar_summaries.h"
#include "programs/planeframe/analysis/result_inputs.h"
#include "programs/planeframe/analysis/sub_bar_results.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cstdint>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

namespace planeframe {

namespace {

constexpr double kPointTolerance = 0.001;
// Below it a value is stored as 0: the doubles compare with it as a double,
// the right normal force, a single, as a single.
constexpr double kLineZero = 0.005;
constexpr float kSingleLineZero = 0.005f;
constexpr int kInterior = ResultPoints - 1; // points 1..299
// Bars built in the scratch before they are stored.
constexpr int kLineBlock = 16;

// The running sums of one bar at its interior points, index i - 1.
struct PointSums {
    double M[kInterior], Q[kInterior], N[kInterior];
};

// One record's line-load terms with what does not depend on the point
// worked out once per bar. Each term is the same product, in the same order,
// as written out at every point; a part whose ordinates are both 0 adds a
// zero there and is left out (only the sign of a zero could differ, and the
// stored lines hold no signed zero), unless a non-finite factor could turn
// it into something else.
struct LineTerms {
    double qza, dqz, qxa, dqx, twoL, sixL, cc, ss, sc, cs;
    enum Kind { Nothing, General, ZOnly, ZUniform, XOnly, XUniform } kind = General;

    LineTerms(const BarShape& g, const BarLoadTerms& r)
        : qza(r.qza), dqz(r.qze - r.qza), qxa(r.qxa), dqx(r.qxe - r.qxa), twoL(2 * g.L), sixL(6 * g.L),
          cc(g.c * std::fabs(g.c)), ss(g.s * std::fabs(g.s)), sc(g.s * std::fabs(g.c)), cs(g.c * std::fabs(g.s))
    {
        const bool finite = std::isfinite(twoL) && std::isfinite(sixL) && std::isfinite(cc) && std::isfinite(ss)
                         && std::isfinite(sc) && std::isfinite(cs) && std::isfinite(qza) && std::isfinite(dqz)
                         && std::isfinite(qxa) && std::isfinite(dqx) && twoL != 0.0;
        if (!finite)
            return;
        const bool z = qza != 0.0 || dqz != 0.0, x = qxa != 0.0 || dqx != 0.0;
        if (!z && !x)
            kind = Nothing;
        else if (!x)
            kind = dqz == 0.0 ? ZUniform : ZOnly;
        else if (!z)
            kind = dqx == 0.0 ? XUniform : XOnly;
    }

    // The terms over [0, x] at the first n interior points taken.
    void add(const double* xs, int n, PointSums& f) const
    {
        switch (kind) {
        case Nothing: return;
        case General:
            for (int i = 0; i < n; ++i) {
                const double x = xs[i];
                const double fz1 = qza * x + dqz * x * x / twoL;
                const double fz2 = qza * x * x / 2 + dqz * x * x * x / sixL;
                const double fx1 = qxa * x + dqx * x * x / twoL;
                const double fx2 = qxa * x * x / 2 + dqx * x * x * x / sixL;
                f.M[i] -= cc * fz2 + ss * fx2;
                f.Q[i] -= cc * fz1 + ss * fx1;
                f.N[i] += sc * fz1 - cs * fx1;
            }
            return;
        case ZOnly:
            for (int i = 0; i < n; ++i) {
                const double x = xs[i];
                const double fz1 = qza * x + dqz * x * x / twoL;
                const double fz2 = qza * x * x / 2 + dqz * x * x * x / sixL;
                f.M[i] -= cc * fz2;
                f.Q[i] -= cc * fz1;
                f.N[i] += sc * fz1;
            }
            return;
        case ZUniform:
            for (int i = 0; i < n; ++i) {
                const double x = xs[i];
                const double fz1 = qza * x;
                const double fz2 = qza * x * x / 2;
                f.M[i] -= cc * fz2;
                f.Q[i] -= cc * fz1;
                f.N[i] += sc * fz1;
            }
            return;
        case XOnly:
            for (int i = 0; i < n; ++i) {
                const double x = xs[i];
                const double fx1 = qxa * x + dqx * x * x / twoL;
                const double fx2 = qxa * x * x / 2 + dqx * x * x * x / sixL;
                f.M[i] -= ss * fx2;
                f.Q[i] -= ss * fx1;
                f.N[i] -= cs * fx1;
            }
            return;
        case XUniform:
            for (int i = 0; i < n; ++i) {
                const double x = xs[i];
                const double fx1 = qxa * x;
                const double fx2 = qxa * x * x / 2;
                f.M[i] -= ss * fx2;
                f.Q[i] -= ss * fx1;
                f.N[i] -= cs * fx1;
            }
            return;
        }
    }
};

// A record's point terms, with what does not depend on the point worked out.
struct PointTerms {
    double a, moment, across, dQ, dN;
    bool across4; // direction 4 acts along the axis only

    PointTerms(const BarShape& g, const BarLoadTerms& r)
        : a(r.x), moment(r.moment), across(g.c * r.pz + g.s * r.px),
          dQ(r.direction == 3 ? r.pEntered : g.c * r.pz + g.s * r.px),
          dN(r.direction == 4 ? r.pEntered : g.c * r.px - g.s * r.pz), across4(r.direction == 4)
    {
    }
    void add(double x, double& M, double& Q, double& N) const
    {
        M += moment;
        if (!across4) {
            M -= (x - a) * across;
            Q -= dQ;
        }
        N -= dN;
    }
};

// What is not finite or below the zero in magnitude becomes 0, each value
// compared in the precision it is stored in. Written without a branch, so
// that the loop over a bar's lines runs in vector registers.
void cutInPlace(double* __restrict v, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        const double a = std::fabs(v[i]);
        v[i] = a >= kLineZero && a <= std::numeric_limits<double>::max() ? v[i] : 0.0;
    }
}

// The right normal force holds singles (the scratch keeps them rounded).
void cutSingleInPlace(double* __restrict v, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        const float a = std::fabs(float(v[i]));
        v[i] = a >= kSingleLineZero && a <= std::numeric_limits<float>::max() ? v[i] : 0.0;
    }
}

// The right normal force as it is stored.
double single(double v)
{
    return double(float(v));
}

double endForce(const Model& m, int slot, int comp, int bar)
{
    const double v = m.BarEndForces(slot, comp, bar).num();
    return std::isfinite(v) ? v : 0.0;
}

} // namespace

void ComputeInternalForceLines(Analysis& a, Int16 slot)
{
    Model& m = a.model;
    const int bars = std::max(m.barCount(), 0);
    std::vector<BarShape> barShapes;
    readBarShapes(m, bars, barShapes);
    SlotBarLoads own;
    const SlotBarLoads& loads = slotBarLoads(a, slot, own);
    ProgressSink* progress = a.progress();
    if (progress)
        progress->setRange(0, bars);

    // The lines of a block of bars are built bar after bar in the run's
    // scratch and stored point after point over the block's bars: the
    // stores run along the slot's rows instead of striding across them.
    constexpr std::size_t points = ResultPoints + 1;
    constexpr std::size_t perBar = 7 * points; // ML, MR, QL, QR, NL, NR, x
    // Every row in doubles; NR and x hold the singles they are stored as.
    std::vector<double>& buf = a.run.LineScratch;
    buf.resize(std::size_t(std::min(bars, kLineBlock)) * perBar);
    // built: the positions are stored; lined: the lines too (a sub-bar's
    // go into the slot store instead).
    std::vector<char> built(std::size_t(kLineBlock), 0), lined(std::size_t(kLineBlock), 0);
    bool allBuilt = true, allLined = true;
    Array<double, 3>* lines[5] = {&m.MomentLeft, &m.MomentRight, &m.ShearLeft, &m.ShearRight, &m.NormalLeft};
    // Of sub-bars only the points carried back are worked out; a block's
    // rows that none of its bars needs are not stored.
    const std::vector<std::bitset<points>>& read = a.run.SlotLines.read;
    SlotLineStore& kept = a.run.SlotLines;
    layOutSubBarLines(a);
    std::bitset<points> rows;
    // Point 0 of the positions is never written.
    auto store = [&](int lo, int hi) {
        // Positions kept from an earlier slot leave a block nothing to store,
        // and a block of sub-bars no lines (theirs go into the slot store).
        const bool anyBuilt = std::find(built.begin(), built.end(), char(1)) != built.end();
        const bool anyLined = allLined || std::find(lined.begin(), lined.end(), char(1)) != lined.end();
        // Row k at point i into the array element at(b) of each bar.
        auto storeRow = [&](std::size_t k, int i, auto at) {
            const double* from = buf.data() + k * points + std::size_t(i);
            const std::vector<char>& done = k == 6 ? built : lined;
            if (k == 6 ? allBuilt : allLined) {
                // The block's bars follow each other in a row.
                auto* to = &at(lo);
                for (int j = 0; j <= hi - lo; ++j)
                    to[j] = std::remove_reference_t<decltype(*to)>(from[std::size_t(j) * perBar]);
            } else {
                for (int b = lo; b <= hi; ++b)
                    if (done[std::size_t(b - lo)])
                        at(b) = std::remove_reference_t<decltype(at(b))>(from[std::size_t(b - lo) * perBar]);
            }
        };
        for (std::size_t k = anyLined ? 0u : 6u; k < (anyBuilt ? 7u : 6u); ++k)
            for (int i = k == 6 ? 1 : 0; i <= ResultPoints; ++i) {
                if (k < 6 && !rows.test(std::size_t(i)))
                    continue;
                if (k == 6)
                    storeRow(k, i, [&](int b) -> float& { return m.BarPointX(i, b); });
                else if (k == 5)
                    storeRow(k, i, [&](int b) -> float& { return m.NormalRight(int(slot), i, b); });
                else
                    storeRow(k, i, [&](int b) -> double& { return (*lines[k])(int(slot), i, b); });
            }
    };

    struct Term {
        LineTerms line;
        PointTerms point;
        bool hasPoint;
    };
    beginSlotSummary(a, slot);
    std::vector<Term> terms;
    PointSums left, right;
    double xs[kInterior];
    int taken[kInterior];

    const LinePassOrder order(kept, bars, kLineBlock);
    for (int step = 1; step <= bars; ++step) {
        const int b = order.bar(step);
        const int lo = order.first(b), hi = order.last(b);
        if (b == lo) {
            allBuilt = allLined = true;
            std::fill(built.begin(), built.end(), 0);
            std::fill(lined.begin(), lined.end(), 0);
            rows.reset();
            if (read.empty())
                rows.set();
        }
        if (progress)
            progress->setValue(step);
        const bool subBar = kept.holdsSubBar(b);
        const bool inRange = subBar ? pointRun(m.BarPointX, b).valid() : pointRun(m.MomentLeft, slot, b).valid() && pointRun(m.MomentRight, slot, b).valid()
                          && pointRun(m.ShearLeft, slot, b).valid() && pointRun(m.ShearRight, slot, b).valid()
                          && pointRun(m.NormalLeft, slot, b).valid() && pointRun(m.NormalRight, slot, b).valid()
                          && pointRun(m.BarPointX, b).valid();
        if (!inRange || !m.BarEndForces.inRange(int(slot), 6, b)) {
            allBuilt = allLined = false;
            if (b == hi)
                store(lo, hi);
            continue;
        }
        lined[std::size_t(b - lo)] = !subBar;
        allLined = allLined && !subBar;
        const BarShape& g = barShapes[std::size_t(b)];
        const double L = g.L;
        const bool hasLength = L != 0.0;
        // Positions stored in an earlier slot of the run stay; only the
        // points worked out take them.
        std::vector<double>& storedFor = a.run.PositionsStoredFor;
        if (storedFor.size() <= std::size_t(b))
            storedFor.resize(std::size_t(b) + 1, std::numeric_limits<double>::quiet_NaN());
        const bool positionsKept = std::bit_cast<std::uint64_t>(storedFor[std::size_t(b)]) ==
                                       std::bit_cast<std::uint64_t>(L) &&
                                   m.BarPointX(ResultPoints, b) == float(L);
        if (positionsKept) {
            allBuilt = false;
        } else {
            built[std::size_t(b - lo)] = 1;
            storedFor[std::size_t(b)] = L;
        }
        const double mA = endForce(m, slot, 3, b), qA = endForce(m, slot, 2, b), nA = endForce(m, slot, 1, b);
        double* mL = buf.data() + std::size_t(b - lo) * perBar;
        double *mR = mL + points, *qL = mR + points, *qR = qL + points, *nL = qR + points, *nR = nL + points,
               *px = nR + points;

        mL[0] = mR[0] = mA;
        qL[0] = qR[0] = qA;
        nL[0] = nA;
        nR[0] = single(nA);
        mL[ResultPoints] = endForce(m, slot, 6, b);
        qL[ResultPoints] = endForce(m, slot, 5, b);
        nL[ResultPoints] = endForce(m, slot, 4, b);
        mR[ResultPoints] = qR[ResultPoints] = nR[ResultPoints] = 0.0;
        px[0] = 0.0;
        px[ResultPoints] = double(float(L));

        terms.clear();
        bool pointLoads = false;
        for (int k : loads.of(b)) {
            const BarLoadTerms& rec = loads.records[std::size_t(k)];
            terms.push_back(Term{LineTerms(g, rec), PointTerms(g, rec), rec.x > 0});
            pointLoads = pointLoads || rec.x > 0;
        }
        // Summaries taken in the pass read every point.
        const std::bitset<points>* need =
            std::size_t(b) < read.size() && !read[std::size_t(b)].all() && a.run.Summary.slot == 0
                ? &read[std::size_t(b)]
                : nullptr;
        int n = 0;
        if (need) {
            // The normal force's ends take points 1 and 299; the marked
            // points between them in their order.
            taken[n++] = 1;
            for (std::size_t i = need->_Find_next(1); i < std::size_t(ResultPoints - 1); i = need->_Find_next(i))
                taken[n++] = int(i);
            taken[n++] = ResultPoints - 1;
            if (!subBar) {
                for (int j = 0; j < n; ++j)
                    rows.set(std::size_t(taken[j]));
                rows.set(0);
                rows.set(ResultPoints);
            }
        } else {
            if (!subBar)
                rows.set();
            for (int i = 1; i < ResultPoints; ++i)
                taken[n++] = i;
        }
        // Every term takes the stored single-precision position, read back
        // through volatile: GCC 12 at -O3 forwarded the unrounded double of
        // the vectorised loop's tail instead.
        if (positionsKept)
            for (int j = 0; j < n; ++j)
                px[taken[j]] = double(float(taken[j] * L / ResultPoints));
        else
            for (int i = 1; i < ResultPoints; ++i)
                px[i] = double(float(i * L / ResultPoints));
        const volatile double* stored = px;
        for (int j = 0; j < n; ++j) {
            const double x = double(stored[taken[j]]);
            xs[j] = x;
            left.M[j] = mA + qA * x;
            left.Q[j] = qA;
            left.N[j] = nA;
        }
        // Record after record, each point summing its terms in the records'
        // order: the line terms, then the point terms of a record left of it.
        for (const Term& t : terms) {
            if (hasLength)
                t.line.add(xs, n, left);
            if (t.hasPoint)
                for (int i = 0; i < n; ++i)
                    if (xs[i] - t.point.a >= kPointTolerance)
                        t.point.add(xs[i], left.M[i], left.Q[i], left.N[i]);
        }
        // The right values differ only at a point load; else they are the left.
        if (pointLoads) {
            std::copy_n(left.M, n, right.M);
            std::copy_n(left.Q, n, right.Q);
            std::copy_n(left.N, n, right.N);
            for (const Term& t : terms)
                if (t.hasPoint)
                    for (int i = 0; i < n; ++i)
                        if (std::fabs(xs[i] - t.point.a) < kPointTolerance)
                            t.point.add(xs[i], right.M[i], right.Q[i], right.N[i]);
        }
        const PointSums& r = pointLoads ? right : left;
        auto put = [&](int j, int i) {
            mL[i] = left.M[j];
            mR[i] = r.M[j];
            qL[i] = left.Q[j];
            qR[i] = r.Q[j];
            nL[i] = left.N[j];
            nR[i] = single(r.N[j]);
        };
        if (need)
            for (int j = 0; j < n; ++j)
                put(j, taken[j]);
        else
            for (int i = 1; i < ResultPoints; ++i)
                put(i - 1, i);

        // The normal force line runs from its first to its last interior
        // value and is 0 outside the bar.
        nL[0] = 0.0;
        nR[0] = single(nL[1]);
        nL[ResultPoints] = nR[ResultPoints - 1];
        nR[ResultPoints] = 0.0;
        if (need && subBar) {
            // Of a sub-bar only its points worked out are read.
            for (std::size_t k = 0; k < 6; ++k)
                for (int j = kept.begin(b); j < kept.end(b); ++j) {
                    double* v = mL + k * points + std::size_t(kept.pointAt[std::size_t(j)]);
                    if (k == 5)
                        cutSingleInPlace(v, 1);
                    else
                        cutInPlace(v, 1);
                }
        } else {
            cutInPlace(mL, 5 * points);
            cutSingleInPlace(nR, points);
        }
        summariseBarForces(a, b, mL);
        if (subBar) {
            // Left M, Q, N, then right, as the slot store keeps them.
            const double* from[6] = {mL, qL, nL, mR, qR, nR};
            const int first = kept.begin(b), last = kept.end(b);
            for (std::size_t k = 0; k < 6; ++k)
                for (int j = first; j < last; ++j)
                    kept.values[k][std::size_t(j)] = from[k][kept.pointAt[std::size_t(j)]];
        } else {
            // A bar as entered whose sub-bars are in the slot store takes its
            // lines from them now (its own values are its first sub-bar's).
            double* const carried[6] = {mL, qL, nL, mR, qR, nR};
            if (carryBackInPass(a, slot, b, true, carried))
                rows.set();
        }
        if (b == hi)
            store(lo, hi);
    }
}

} // namespace planeframe
