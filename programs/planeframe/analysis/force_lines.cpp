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

    auto inArrays = [&](int b) {
        for (const auto* line : {&m.MomentLeft, &m.MomentRight, &m.ShearLeft, &m.ShearRight, &m.NormalLeft,
                                 &m.NormalRight})
            if (!line->inRange(int(slot), ResultPoints, b))
                return false;
        return m.BarPointX.inRange(ResultPoints, b) && m.BarEndForces.inRange(int(slot), 6, b);
    };

    for (int b = 1; b <= bars; ++b) {
        if (progress)
            progress->setValue(b);
        if (!inArrays(b))
            continue;
        const BarShape g = barShapeOf(m, b);
        const double L = g.L;
        const bool hasLength = L != 0.0;
        const Forces start{endForce(m, slot, 3, b), endForce(m, slot, 2, b), endForce(m, slot, 1, b)};

        m.MomentLeft(slot, 0, b) = m.MomentRight(slot, 0, b) = float(start.M);
        m.ShearLeft(slot, 0, b) = m.ShearRight(slot, 0, b) = float(start.Q);
        m.NormalLeft(slot, 0, b) = m.NormalRight(slot, 0, b) = float(start.N);

        m.MomentLeft(slot, ResultPoints, b) = float(endForce(m, slot, 6, b));
        m.ShearLeft(slot, ResultPoints, b) = float(endForce(m, slot, 5, b));
        m.NormalLeft(slot, ResultPoints, b) = float(endForce(m, slot, 4, b));
        m.MomentRight(slot, ResultPoints, b) = m.ShearRight(slot, ResultPoints, b) =
            m.NormalRight(slot, ResultPoints, b) = 0.0f;
        m.BarPointX(ResultPoints, b) = float(L);

        const std::vector<int>& own = loads.of(b);
        for (int i = 1; i < ResultPoints; ++i) {
            m.BarPointX(i, b) = float(i * L / ResultPoints);
            const double x = double(m.BarPointX(i, b));
            Forces left{start.M + start.Q * x, start.Q, start.N};
            for (int k : own) {
                const BarLoadTerms& r = loads.records[std::size_t(k)];
                if (hasLength)
                    addLineTerms(g, r, x, left);
                if (r.x > 0 && x - r.x >= kPointTolerance)
                    addPointTerms(g, r, x, left);
            }
            Forces right = left;
            for (int k : own) {
                const BarLoadTerms& r = loads.records[std::size_t(k)];
                if (r.x > 0 && std::fabs(x - r.x) < kPointTolerance)
                    addPointTerms(g, r, x, right);
            }
            m.MomentLeft(slot, i, b) = float(left.M);
            m.MomentRight(slot, i, b) = float(right.M);
            m.ShearLeft(slot, i, b) = float(left.Q);
            m.ShearRight(slot, i, b) = float(right.Q);
            m.NormalLeft(slot, i, b) = float(left.N);
            m.NormalRight(slot, i, b) = float(right.N);
        }
    }

    // The normal force line runs from its first to its last interior value
    // and is 0 outside the bar.
    for (int b = 1; b <= bars; ++b) {
        if (!inArrays(b))
            continue;
        m.NormalLeft(slot, 0, b) = 0.0f;
        m.NormalRight(slot, 0, b) = m.NormalLeft(slot, 1, b);
        m.NormalLeft(slot, ResultPoints, b) = m.NormalRight(slot, ResultPoints - 1, b);
        m.NormalRight(slot, ResultPoints, b) = 0.0f;
        for (int i = 0; i <= ResultPoints; ++i)
            for (auto* line : {&m.NormalLeft, &m.NormalRight, &m.ShearLeft, &m.ShearRight, &m.MomentLeft,
                               &m.MomentRight})
                cutInPlace((*line)(slot, i, b));
    }
}

} // namespace planeframe
