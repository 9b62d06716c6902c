#include "programs/planeframe/analysis/deflection_lines.h"

#include "programs/planeframe/analysis/result_inputs.h"

#include <cmath>

namespace planeframe {

namespace {

double sgn(double v)
{
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

// EI times the deflection at x of a simply supported beam of length L under
// one load [kNm3]; xi = x / L.
double loadTerm(const BarShape& g, const BarLoadTerms& r, double x, double xi)
{
    const double L = g.L, c = g.c, s = g.s, dx = g.dx, dz = g.dz;
    const double a = r.x;
    if (r.type == 2) {
        double P = 0.0;
        switch (r.direction) {
        case 1: P = s * r.px; break;
        case 2: P = c * r.pz; break;
        case 3: P = r.pEntered; break;
        default: return 0.0;
        }
        // Outside the bar the beam formula means nothing.
        if (a < 0.0 || a > L)
            return 0.0;
        const double A = P * (L - a) / L;
        const double C = (A * L * L * L / 6 - P * (L - a) * (L - a) * (L - a) / 6) / L;
        double t = C * x - A * x * x * x / 6;
        if (x > a)
            t += P * (x - a) * (x - a) * (x - a) / 6;
        return t;
    }
    if (r.type == 3) {
        const double M = r.moment;
        if (a <= 0.0 || a > L || r.direction == 4)
            return 0.0;
        const double A = -M / L;
        const double C = (M * (L - a) * (L - a) / 2 + A * L * L * L / 6) / L;
        double t = C * x - A * x * x * x / 6;
        if (x > a)
            t -= M * (x - a) * (x - a) / 2;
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
        default: return 0.0;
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
        const double xr = 1.0 - xi;
        return L2 * L2 / 360 *
               (qa * xr * (3 * std::pow(xr, 4) - 10 * xr * xr + 7) + qe * xi * (3 * std::pow(xi, 4) - 10 * xi * xi + 7));
    }
    return 0.0;
}

struct Runs {
    PointRun<float> X, Z, along, across, length;
    bool valid() const { return X.valid() && Z.valid() && along.valid() && across.valid() && length.valid(); }
};

void store(const Runs& r, int i, const BarShape& g, double X, double Z)
{
    const double c = g.c, s = g.s;
    r.X[i] = float(X);
    r.Z[i] = float(Z);
    r.along[i] = float(c * X - s * Z);
    r.across[i] = float(s * X + c * Z);
    r.length[i] = float(std::sqrt(X * X + Z * Z));
}

} // namespace

void ComputeDeflectionLines(Analysis& a, Int16 slot)
{
    Model& m = a.model;
    const EndDisplacements& d = a.run.BarEnds;
    const int bars = std::max(m.barCount(), 0);
    const SlotBarLoads loads = readSlotBarLoads(m, slot);
    ProgressSink* progress = a.progress();
    if (progress)
        progress->setRange(0, bars);

    for (int b = 1; b <= bars; ++b) {
        if (progress)
            progress->setValue(b);
        const Runs r{pointRun(m.DisplacementXLine, slot, b), pointRun(m.DisplacementZLine, slot, b),
                     pointRun(m.AxialDisplacementLine, slot, b), pointRun(m.DeflectionLine, slot, b),
                     pointRun(m.ResultantDisplacementLine, slot, b)};
        const PointRun<float> px = pointRun(m.BarPointX, b);
        if (!r.valid() || !px.valid() || !m.BarEndForces.inRange(int(slot), 6, b) ||
            !d.BarEndDisplacementsGlobal.inRange(6, b))
            continue;
        const BarShape g = barShapeOf(m, b);
        const double L = g.L;
        const double u1 = d.BarEndDisplacementsGlobal(1, b), u2 = d.BarEndDisplacementsGlobal(2, b);
        const double u4 = d.BarEndDisplacementsGlobal(4, b), u5 = d.BarEndDisplacementsGlobal(5, b);
        const double Ma = m.BarEndForces(slot, 3, b).num(), Me = m.BarEndForces(slot, 6, b).num();
        const double EI = startSectionValue(m, b, CsE) * startSectionValue(m, b, CsInertia) / 10000;
        // Without a length or a bending stiffness only the chord is left.
        const bool bends = L != 0.0 && EI != 0.0 && std::isfinite(EI);

        store(r, 0, g, 100 * u1, 100 * u2);
        const std::vector<int>& own = loads.of(b);
        for (int i = 1; i <= ResultPoints; ++i) {
            const double xi = double(i) / ResultPoints;
            const double xr = 1.0 - xi;
            const double x = double(px[i]);
            double w = 0.0;
            if (bends) {
                double S = L * L / 6 * ((xi - xi * xi * xi) * Me + (xr - xr * xr * xr) * Ma);
                for (int k : own)
                    S += loadTerm(g, loads.records[std::size_t(k)], x, xi);
                w = 100 * S / EI;
                if (!std::isfinite(w))
                    w = 0.0;
            }
            const double X = (L != 0.0 ? w * g.dz / L : 0.0) + 100 * (u1 + xi * (u4 - u1));
            const double Z = (L != 0.0 ? w * g.dx / L : 0.0) + 100 * (u2 + xi * (u5 - u2));
            store(r, i, g, X, Z);
        }
    }
}

} // namespace planeframe
