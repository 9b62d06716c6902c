#include "programs/planeframe/analysis/force_lines.h"

#include "programs/planeframe/analysis/result_inputs.h"

#include <cmath>

namespace planeframe {

namespace {

constexpr double kPointTolerance = 0.001;
constexpr float kLineZero = 0.005f;

struct Forces {
    double M = 0, Q = 0, N = 0;
};

// The line-load terms of one record over [0, x]; every record contributes
// its ordinates (the fields of other kinds hold 0).
void addLineTerms(const BarShape& g, const BarLoadTerms& r, double x, Forces& f)
{
    const double L = g.L;
    const double fz1 = r.qza * x + (r.qze - r.qza) * x * x / (2 * L);
    const double fz2 = r.qza * x * x / 2 + (r.qze - r.qza) * x * x * x / (6 * L);
    const double fx1 = r.qxa * x + (r.qxe - r.qxa) * x * x / (2 * L);
    const double fx2 = r.qxa * x * x / 2 + (r.qxe - r.qxa) * x * x * x / (6 * L);
    const double c = g.c, s = g.s;
    f.M -= c * std::fabs(c) * fz2 + s * std::fabs(s) * fx2;
    f.Q -= c * std::fabs(c) * fz1 + s * std::fabs(s) * fx1;
    f.N += s * std::fabs(c) * fz1 - c * std::fabs(s) * fx1;
}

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

        r.ML[0] = r.MR[0] = float(start.M);
        r.QL[0] = r.QR[0] = float(start.Q);
        r.NL[0] = r.NR[0] = float(start.N);

        r.ML[ResultPoints] = float(endForce(m, slot, 6, b));
        r.QL[ResultPoints] = float(endForce(m, slot, 5, b));
        r.NL[ResultPoints] = float(endForce(m, slot, 4, b));
        r.MR[ResultPoints] = r.QR[ResultPoints] = r.NR[ResultPoints] = 0.0f;
        r.x[ResultPoints] = float(L);

        const std::vector<int>& own = loads.of(b);
        for (int i = 1; i < ResultPoints; ++i) {
            r.x[i] = float(i * L / ResultPoints);
            const double x = double(r.x[i]);
            Forces left{start.M + start.Q * x, start.Q, start.N};
            for (int k : own) {
                const BarLoadTerms& rec = loads.records[std::size_t(k)];
                if (hasLength)
                    addLineTerms(g, rec, x, left);
                if (rec.x > 0 && x - rec.x >= kPointTolerance)
                    addPointTerms(g, rec, x, left);
            }
            Forces right = left;
            for (int k : own) {
                const BarLoadTerms& rec = loads.records[std::size_t(k)];
                if (rec.x > 0 && std::fabs(x - rec.x) < kPointTolerance)
                    addPointTerms(g, rec, x, right);
            }
            r.ML[i] = float(left.M);
            r.MR[i] = float(right.M);
            r.QL[i] = float(left.Q);
            r.QR[i] = float(right.Q);
            r.NL[i] = float(left.N);
            r.NR[i] = float(right.N);
        }
    }

    // The normal force line runs from its first to its last interior value
    // and is 0 outside the bar.
    for (int b = 1; b <= bars; ++b) {
        const Runs r = runsOf(b);
        if (!r.valid() || !m.BarEndForces.inRange(int(slot), 6, b))
            continue;
        r.NL[0] = 0.0f;
        r.NR[0] = r.NL[1];
        r.NL[ResultPoints] = r.NR[ResultPoints - 1];
        r.NR[ResultPoints] = 0.0f;
        for (int i = 0; i <= ResultPoints; ++i)
            for (const PointRun<float>* line : {&r.NL, &r.NR, &r.QL, &r.QR, &r.ML, &r.MR})
                cutInPlace((*line)[i]);
    }
}

} // namespace planeframe
