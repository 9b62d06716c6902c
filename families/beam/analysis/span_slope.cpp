#include "families/beam/analysis/span_slope.h"

#include <cmath>

namespace beams {

namespace {

double mac(double y)
{
    return y > 0 ? y : 0;
}

// The slope of a full-length linear load, q1 at the left and q2 at the
// right support.
double linearLoadSlope(double q1, double q2, double L, int end)
{
    const double l3 = L * L * L / 360;
    return end == 1 ? l3 * (8 * q1 + 7 * q2) : -l3 * (7 * q1 + 8 * q2);
}

// E I w = C x - A x³/6 + F(x) with A the left reaction, so
// E I w' = C - A x²/2 + F'(x) and C = (A L³/6 - F(L)) / L.
double loadSlope(const CaseLoad& l, double L, int end)
{
    double A = 0, FL = 0, dF0 = 0, dFL = 0;
    const double a = l.x;
    switch (l.kind) {
    case 1: {
        const double P = l.left;
        A = P * (L - a) / L;
        FL = P * std::pow(mac(L - a), 3) / 6;
        dF0 = P * std::pow(mac(-a), 2) / 2;
        dFL = P * std::pow(mac(L - a), 2) / 2;
        break;
    }
    case 3: {
        if (!(a > 0 && a < L))
            return 0;
        const double M = l.left;
        A = -M / L;
        FL = -M * std::pow(L - a, 2) / 2;
        dFL = -M * (L - a);
        break;
    }
    case 2: return linearLoadSlope(l.left, l.left, L, end);
    case 4: return linearLoadSlope(l.left, l.right, L, end);
    case 5: {
        const double c = l.length;
        if (c <= 0)
            return 0;
        const double e = a + c, b = L - e, q1 = l.left, q2 = l.right, dq = q2 - q1;
        A = (q1 * c * (b + c / 2) + dq * (c / 2) * (b + c / 3)) / L;
        const auto F = [&](double t) {
            return q1 * std::pow(mac(t - a), 4) / 24 + dq * std::pow(mac(t - a), 5) / (120 * c)
                - q2 * std::pow(mac(t - e), 4) / 24 - dq * std::pow(mac(t - e), 5) / (120 * c);
        };
        const auto dF = [&](double t) {
            return q1 * std::pow(mac(t - a), 3) / 6 + dq * std::pow(mac(t - a), 4) / (24 * c)
                - q2 * std::pow(mac(t - e), 3) / 6 - dq * std::pow(mac(t - e), 4) / (24 * c);
        };
        FL = F(L);
        dF0 = dF(0);
        dFL = dF(L);
        break;
    }
    default: return 0;
    }
    const double C = (A * L * L * L / 6 - FL) / L;
    return end == 1 ? C + dF0 : C - A * L * L / 2 + dFL;
}

} // namespace

double spanEndSlope(const LoadCase& c, int span, double L, double ml, double mr, int end)
{
    if (!(L > 0))
        return 0;
    double s = end == 1 ? L / 6 * (2 * ml + mr) : -L / 6 * (ml + 2 * mr);
    for (const CaseLoad& l : c.spanLoads)
        if (l.member == span)
            s += loadSlope(l, L, end);
    if (c.beamLoad != 0)
        s += linearLoadSlope(c.beamLoad, c.beamLoad, L, end);
    return s;
}

} // namespace beams
