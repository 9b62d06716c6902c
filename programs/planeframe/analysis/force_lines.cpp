#include "programs/planeframe/analysis/force_lines.h"

#include "programs/planeframe/analysis/result_inputs.h"

#include <cmath>
#include <vector>

namespace planeframe {

namespace {

constexpr double kPointTolerance = 0.001;
constexpr float kLineZero = 0.005f;

struct Forces {
    double M = 0, Q = 0, N = 0;
};

// One record's line-load terms with what does not depend on the point
// worked out once per bar; every record contributes its ordinates (the
// fields of other kinds hold 0). Each term is the same product, in the same
// order, as written out at every point.
struct LineTerms {
    double qza, dqz, qxa, dqx, twoL, sixL, cc, ss, sc, cs;

    LineTerms(const BarShape& g, const BarLoadTerms& r)
        : qza(r.qza), dqz(r.qze - r.qza), qxa(r.qxa), dqx(r.qxe - r.qxa), twoL(2 * g.L), sixL(6 * g.L),
          cc(g.c * std::fabs(g.c)), ss(g.s * std::fabs(g.s)), sc(g.s * std::fabs(g.c)), cs(g.c * std::fabs(g.s))
    {
    }
    // The terms over [0, x].
    void add(double x, Forces& f) const
    {
        const double fz1 = qza * x + dqz * x * x / twoL;
        const double fz2 = qza * x * x / 2 + dqz * x * x * x / sixL;
        const double fx1 = qxa * x + dqx * x * x / twoL;
        const double fx2 = qxa * x * x / 2 + dqx * x * x * x / sixL;
        f.M -= cc * fz2 + ss * fx2;
        f.Q -= cc * fz1 + ss * fx1;
        f.N += sc * fz1 - cs * fx1;
    }
};

void addPointTerms(const BarShape& g, const BarLoadTerms& r, double x, Forces& f)
{
    const double across = g.c * r.pz + g.s * r.px;
    const double along = g.c * r.px - g.s * r.pz;
    f.M += r.moment;
    if (r.direction != 4)
        f.M -= (x - r.x) * across;
    if (r.direction == 3)
        f.Q -= r.pEntered;
    else if (r.direction != 4)
        f.Q -= across;
    f.N -= r.direction == 4 ? r.pEntered : along;
}

// The lines are stored as singles and compared as such.
void cutInPlace(float& v)
{
    if (!std::isfinite(v) || std::fabs(v) < kLineZero)
        v = 0.0f;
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
    const SlotBarLoads loads = readSlotBarLoads(m, slot);
    ProgressSink* progress = a.progress();
    if (progress)
        progress->setRange(0, bars);

    struct Runs {
        PointRun<float> ML, MR, QL, QR, NL, NR, x;
        bool valid() const
        {
            return ML.valid() && MR.valid() && QL.valid() && QR.valid() && NL.valid() && NR.valid() && x.valid();
        }
    };
    auto runsOf = [&](int b) {
        return Runs{pointRun(m.MomentLeft, slot, b), pointRun(m.MomentRight, slot, b), pointRun(m.ShearLeft, slot, b),
                    pointRun(m.ShearRight, slot, b), pointRun(m.NormalLeft, slot, b), pointRun(m.NormalRight, slot, b),
                    pointRun(m.BarPointX, b)};
    };

    // The six lines of a block of bars, built here and stored point by
    // point, so that the stores of neighbouring bars share their cache lines.
    constexpr std::size_t points = ResultPoints + 1;
    constexpr int block = 16;
    std::vector<float> buf(std::size_t(block) * 6 * points);
    std::vector<Runs> pending;
    pending.reserve(block);
    auto flush = [&] {
        for (int k = 0; k < 6; ++k)
            for (int i = 0; i <= ResultPoints; ++i)
                for (std::size_t j = 0; j < pending.size(); ++j) {
                    const Runs& o = pending[j];
                    const PointRun<float>* lines[6] = {&o.ML, &o.MR, &o.QL, &o.QR, &o.NL, &o.NR};
                    (*lines[k])[i] = buf[(j * 6 + std::size_t(k)) * points + std::size_t(i)];
                }
        pending.clear();
    };
    struct Term {
        LineTerms line;
        const BarLoadTerms* rec;
    };
    std::vector<Term> terms;

    for (int b = 1; b <= bars; ++b) {
        if (progress)
            progress->setValue(b);
        const Runs r = runsOf(b);
        if (!r.valid() || !m.BarEndForces.inRange(int(slot), 6, b))
            continue;
        const BarShape g = barShapeOf(m, b);
        const double L = g.L;
        const bool hasLength = L != 0.0;
        const Forces start{endForce(m, slot, 3, b), endForce(m, slot, 2, b), endForce(m, slot, 1, b)};
        float* mL = buf.data() + pending.size() * 6 * points;
        float *mR = mL + points, *qL = mR + points, *qR = qL + points, *nL = qR + points, *nR = nL + points;

        mL[0] = mR[0] = float(start.M);
        qL[0] = qR[0] = float(start.Q);
        nL[0] = nR[0] = float(start.N);
        mL[ResultPoints] = float(endForce(m, slot, 6, b));
        qL[ResultPoints] = float(endForce(m, slot, 5, b));
        nL[ResultPoints] = float(endForce(m, slot, 4, b));
        mR[ResultPoints] = qR[ResultPoints] = nR[ResultPoints] = 0.0f;
        r.x[ResultPoints] = float(L);

        terms.clear();
        bool pointLoads = false;
        for (int k : loads.of(b)) {
            const BarLoadTerms& rec = loads.records[std::size_t(k)];
            terms.push_back(Term{LineTerms(g, rec), &rec});
            pointLoads = pointLoads || rec.x > 0;
        }
        for (int i = 1; i < ResultPoints; ++i) {
            const float xf = float(i * L / ResultPoints);
            r.x[i] = xf;
            const double x = double(xf);
            // Line and point terms record after record, as one sum.
            Forces left{start.M + start.Q * x, start.Q, start.N};
            for (const Term& t : terms) {
                if (hasLength)
                    t.line.add(x, left);
                if (t.rec->x > 0 && x - t.rec->x >= kPointTolerance)
                    addPointTerms(g, *t.rec, x, left);
            }
            Forces right = left;
            if (pointLoads)
                for (const Term& t : terms)
                    if (t.rec->x > 0 && std::fabs(x - t.rec->x) < kPointTolerance)
                        addPointTerms(g, *t.rec, x, right);
            mL[i] = float(left.M);
            mR[i] = float(right.M);
            qL[i] = float(left.Q);
            qR[i] = float(right.Q);
            nL[i] = float(left.N);
            nR[i] = float(right.N);
        }

        // The normal force line runs from its first to its last interior
        // value and is 0 outside the bar.
        nL[0] = 0.0f;
        nR[0] = nL[1];
        nL[ResultPoints] = nR[ResultPoints - 1];
        nR[ResultPoints] = 0.0f;
        for (std::size_t i = 0; i < 6 * points; ++i)
            cutInPlace(mL[i]);
        pending.push_back(r);
        if (int(pending.size()) == block)
            flush();
    }
    flush();
}

} // namespace planeframe
