/*
 * Solves a continuous beam for one load case, then evaluates moment and shear at evenly spaced
 * points. solveSupportMoments reduces the loads to fixed-end terms, carries moment and rotation
 * from support to support, and derives shears and support forces from the result. It has to run
 * before spanForces on the same LoadCase, because it appends the cantilever end loads that
 * spanForces reads back, and its CaseSolution supplies the support moments and end shears.
 * cantileverForces needs only the system and the case. Positive loads give positive moments in a
 * simple span and negative ones on a cantilever.
 */
#include "families/beam/analysis/continuous_beam.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace beams {

namespace {

// Fixed-end moments and simple-beam end shears of one span load.
struct EndTerms {
    double fa = 0, fb = 0, vl = 0, vr = 0;
};

// Both end moments come out negative for a positive load. With p = 10, a = 2 and len = 5, al is
// 0.4 and be 0.6, so fa = -7.2, fb = -4.8, vl = 6 and vr = -4.
EndTerms pointTerms(double p, double a, double len)
{
    const double al = a / len, be = 1 - al;
    return {-p * len * al * be * be, -p * len * al * al * be, p * be, -p * al};
}

EndTerms loadTerms(const CaseLoad& l, double len)
{
    const double al = l.x / len, be = 1 - al;
    switch (l.kind) {
    case 1:
        return pointTerms(l.left, l.x, len);
    case 2: {
        const double q = l.left;
        return {-q * len * len / 12, -q * len * len / 12, q * len / 2, -q * len / 2};
    }
    case 3: {
        const double m0 = l.left;
        return {m0 * be * (3 * al - 1), -m0 * al * (3 * be - 1), -m0 / len, -m0 / len};
    }
    case 4: {
        const double q1 = l.left, q2 = l.right;
        return {-len * len * (3 * q1 + 2 * q2) / 60, -len * len * (2 * q1 + 3 * q2) / 60, len * (2 * q1 + q2) / 6,
                -len * (q1 + 2 * q2) / 6};
    }
    case 5: {
        // The point-load terms integrated over the linear load; three Gauss
        // points are exact for these polynomials.
        EndTerms t;
        // A load without extent contributes nothing; spanForces skips it in the same way, so both
        // stay consistent.
        if (l.length <= 0)
            return t;
        static const double gx[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
        static const double gw[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
        for (int g = 0; g < 3; ++g) {
            const double u = 0.5 * (gx[g] + 1);
            const double q = l.left + (l.right - l.left) * u;
            // Each Gauss point acts as a point load of intensity times weight times half the
            // length. The integrand is a linear load times a cubic, so degree four, and three
            // points are exact up to degree five.
            const EndTerms e = pointTerms(q * 0.5 * l.length * gw[g], l.x + u * l.length, len);
            t.fa += e.fa;
            t.fb += e.fb;
            t.vl += e.vl;
            t.vr += e.vr;
        }
        return t;
    }
    default:
        return {};
    }
}

} // namespace

// Changes lc when cantilever loads, a beam load on a cantilever or selfWeightOn call for it: four
// span loads are appended. A second call on the same case would append them again, so solve a case
// once per build of its loads.
CaseSolution solveSupportMoments(const BeamSystem& sys, LoadCase& lc)
{
    const int n = sys.spanCount;
    CaseSolution sol;
    // Supports run from 1 to n + 1 and index 0 stays unused, hence n + 2 entries. Without spans
    // the zero-filled vectors are returned as they are.
    sol.supportMoments.assign(std::size_t(n + 2), 0.0);
    sol.startShears = sol.endShears = sol.supportForces = sol.supportMoments;
    if (n < 1)
        return sol;
    const double w = lc.beamLoad, lk = sys.leftCantilever, lr = sys.rightCantilever;
    // Moment and force that the cantilevers pass to the outer supports. mr has the opposite sign
    // of the bending moment, because a moment load at the right end of a span lowers the moment
    // just left of it by its value.
    double ml = 0, vl = 0, mr = 0, vr = 0;
    if (w != 0) {
        ml = -w * lk * lk / 2;
        vl = w * lk;
        mr = w * lr * lr / 2;
        vr = w * lr;
    }
    if (!lc.cantileverLoads.empty() || (w != 0 && (lk != 0 || lr != 0)) || sys.selfWeightOn) {
        for (const CaseLoad& l : lc.cantileverLoads) {
            const double a = l.x, c = l.length, q1 = l.left, q2 = l.right;
            const bool left = l.member == 1;
            switch (l.kind) {
            case 1:
                if (left) {
                    // Cantilever positions count from the free end, so lk - a is the lever arm to
                    // the support.
                    ml += -q1 * (lk - a);
                    vl += q1;
                } else {
                    mr += q1 * (lr - a);
                    vr += q1;
                }
                break;
            case 2:
                if (left) {
                    ml += -q1 * lk * lk / 2;
                    vl += q1 * lk;
                } else {
                    mr += q1 * lr * lr / 2;
                    vr += q1 * lr;
                }
                break;
            case 3:
                (left ? ml : mr) += q1;
                break;
            case 4:
                if (left) {
                    // left and right follow the beam from left to right: q1 is at the free end of
                    // the left cantilever but at the support of the right one, which swaps the
                    // weights below.
                    ml += -lk * lk * (2 * q1 + q2) / 6;
                    vl += lk * (q1 + q2) / 2;
                } else {
                    mr += lr * lr * (q1 + 2 * q2) / 6;
                    vr += lr * (q1 + q2) / 2;
                }
                break;
            case 5:
                if (left) {
                    ml += -q1 * c * (lk - a - c / 2) - (q2 - q1) * (c / 2) * (lk - a - 2 * c / 3);
                    vl += c * (q1 + q2) / 2;
                } else {
                    // On the right cantilever x marks the load's inner edge and the load runs
                    // outwards from there. With lr = 3, a = 2 and c = 1.5 it covers 1 to 2.5 from
                    // the support.
                    mr += q1 * c * (lr - a + c / 2) + (q2 - q1) * (c / 2) * (lr - a + 2 * c / 3);
                    vr += c * (q1 + q2) / 2;
                }
                break;
            default:
                break;
            }
        }
        // The cantilever acts on the spans as a moment and a point load at the outer support. The
        // support moment there therefore stays 0 for an end that is not fixed; the cantilever
        // moment reaches the span diagram through the moment load.
        lc.spanLoads.push_back(CaseLoad{1, 3, 0, 0, ml, 0});
        lc.spanLoads.push_back(CaseLoad{1, 1, 0, 0, vl, 0});
        lc.spanLoads.push_back(CaseLoad{n, 3, sys.length[std::size_t(n)], 0, mr, 0});
        lc.spanLoads.push_back(CaseLoad{n, 1, sys.length[std::size_t(n)], 0, vr, 0});
    }

    std::vector<double> s(std::size_t(n + 1)), a(s), b(s), v0l(s), v0r(s);
    for (int i = 1; i <= n; ++i) {
        const double len = sys.length[std::size_t(i)];
        // Relative stiffness 2I/L of the span. It scales moments against rotations in the sweep,
        // so span lengths and stiffnesses must not be zero.
        s[i] = 2 * sys.stiffness[std::size_t(i)] / len;
        // Equals 2 * fa + fb for the uniform beam load, the same combination that the loop below
        // adds for each span load.
        a[i] = -3 * w * len * len / 12;
        b[i] = (w * len * len / 12) / s[i];
        v0l[i] = w * len / 2;
        v0r[i] = -w * len / 2;
    }
    for (const CaseLoad& l : lc.spanLoads) {
        if (l.member < 1 || l.member > n)
            continue;
        const std::size_t i = std::size_t(l.member);
        const EndTerms t = loadTerms(l, sys.length[i]);
        a[i] += 2 * t.fa + t.fb;
        b[i] += -t.fa / s[i];
        v0l[i] += t.vl;
        v0r[i] += t.vr;
    }

    const bool fixedLeft = sys.leftEnd == 1, fixedRight = sys.rightEnd == 1;
    // x holds the moment and y the rotation at each support. A sweep starts from the one unknown
    // at the left end, the moment if fixed or else the rotation, and returns the quantity that
    // must vanish at the right end.
    std::vector<double> x(std::size_t(n + 2)), y(x);
    auto sweep = [&](double u, bool loaded) {
        x[1] = fixedLeft ? u : 0;
        y[1] = fixedLeft ? 0 : u;
        for (int i = 1; i <= n; ++i) {
            x[i + 1] = -2 * x[i] + 3 * s[i] * y[i] + (loaded ? a[i] : 0);
            y[i + 1] = x[i] / s[i] - 2 * y[i] + (loaded ? b[i] : 0);
        }
        return fixedRight ? y[n + 1] : x[n + 1];
    };
    // The end value is linear in the start value u, so two sweeps determine it. h is the change
    // per unit of u and p the loaded result at u = 1; starting from 1 - p / h brings the end value
    // to zero.
    const double h = sweep(1, false);
    const double p = sweep(1, true);
    const double lambda = h != 0 ? -p / h : 0;
    // This last sweep is run for its side effect: it leaves the final moments in x.
    sweep(1 + lambda, true);
    for (int i = 1; i <= n + 1; ++i)
        sol.supportMoments[i] = x[i];
    if (!fixedRight)
        sol.supportMoments[n + 1] = 0; // exact zero, not the round-off of the sweep
    if (!fixedLeft)
        sol.supportMoments[1] = 0;
    for (int i = 1; i <= n; ++i) {
        // Slope of the moment line between the supports, added to the simple-beam shears. Two
        // spans of 4 under a load of 10 have -20 at the middle support, so the shears beside it
        // are -25 and 25 and the support force is 50.
        const double d = (sol.supportMoments[i + 1] - sol.supportMoments[i]) / sys.length[std::size_t(i)];
        sol.startShears[i] = v0l[i] + d;
        sol.endShears[i + 1] = v0r[i] + d;
        sol.supportForces[i] = sol.startShears[i] - (i > 1 ? sol.endShears[i] : 0);
    }
    sol.supportForces[n + 1] = -sol.endShears[n + 1];
    // Point loads on a support go into the support force, not the span.
    for (const CaseLoad& l : lc.spanLoads) {
        // This has to follow the support forces, which still need these loads in the shears. The
        // exact comparison catches the appended right-end load because its x is copied from the
        // span length.
        if (l.kind != 1 || l.member < 1 || l.member > n)
            continue;
        if (l.x == 0)
            sol.startShears[l.member] -= l.left;
        if (l.x == sys.length[std::size_t(l.member)])
            sol.endShears[l.member + 1] += l.left;
    }
    return sol;
}

// Overwrites PointCount + 1 values in mo and sh. The line between the support moments and the beam
// load come first, then each span load is superposed as on a simple beam.
void spanForces(const BeamSystem& sys, const LoadCase& lc, const CaseSolution& sol, int span, double* mo,
                double* sh)
{
    const double len = sys.length[std::size_t(span)];
    const double w = lc.beamLoad;
    const double mj = sol.supportMoments[span], mk = sol.supportMoments[span + 1];
    const double step = len / PointCount;
    const double v0 = (mk - mj) / len + len / 2 * w;
    for (int i = 0; i <= PointCount; ++i) {
        const double x = i * step;
        sh[i] = (mk - mj) / len + (len / 2 - x) * w;
        mo[i] = mj + x * v0 - w * x * x / 2;
    }
    for (const CaseLoad& l : lc.spanLoads) {
        if (l.member != span)
            continue;
        const double a = l.x, al = a / len, be = 1 - al;
        for (int i = 0; i <= PointCount; ++i) {
            const double x = i * step;
            double v = 0, m = 0;
            switch (l.kind) {
            case 1:
                if (x <= a) {
                    v = be * l.left;
                    m = x * be * l.left;
                } else {
                    v = -al * l.left;
                    m = x * be * l.left - (x - a) * l.left;
                }
                break;
            case 2:
                v = (len / 2 - x) * l.left;
                m = x * l.left * len / 2 - l.left * x * x / 2;
                break;
            case 3: {
                v = -l.left / len;
                // At a load position the moment already includes the jump, except at the last
                // point for a load on the right support: there the value just left of the jump is
                // wanted.
                const bool right = x >= a && !(a >= len && i == PointCount);
                m = -l.left * x / len + (right ? l.left : 0);
                break;
            }
            case 4: {
                const double q1 = l.left, q2 = l.right;
                v = len * (2 * q1 + q2) / 6 - q1 * x - (q2 - q1) * x * x / (2 * len);
                m = x * len * (2 * q1 + q2) / 6 - q1 * x * x / 2 - (q2 - q1) * x * x * x / (6 * len);
                break;
            }
            case 5: {
                const double c = l.length, q1 = l.left, q2 = l.right;
                if (c <= 0)
                    break;
                // The load is split into a uniform part q1 and a triangle q2 - q1 whose resultant
                // lies at a + 2c/3. With len = 10, a = 2, c = 3 and q1 = q2 = 4, ac is 0.35, va
                // 7.8 and vb 4.2.
                const double ac = (a + c / 2) / len, bc = 1 - ac;
                const double va = bc * c * q1 + (q2 - q1) * (c / 2) * (len - a - 2 * c / 3) / len;
                const double vb = ac * c * q1 + (q2 - q1) * (c / 2) * (a + 2 * c / 3) / len;
                if (x <= a) {
                    v = va;
                    m = x * va;
                } else if (x <= a + c) {
                    const double t = x - a;
                    v = va - q1 * t - (q2 - q1) * t * t / (2 * c);
                    m = x * va - q1 * t * t / 2 - (q2 - q1) * t * t * t / (6 * c);
                } else {
                    v = -vb;
                    m = (len - x) * vb;
                }
                break;
            }
            default:
                break;
            }
            sh[i] += v;
            mo[i] += m;
        }
    }
    // The solved end shears replace the sampled ones, so point loads standing on a support do not
    // show up in the span's shear.
    sh[0] = sol.startShears[span];
    sh[PointCount] = sol.endShears[span + 1];
}

void cantileverForces(const BeamSystem& sys, const LoadCase& lc, int side, double* mo, double* sh)
{
    const double lc_ = side == 1 ? sys.leftCantilever : sys.rightCantilever;
    // Shear changes sign with the side because x runs from the free end on both, while the bending
    // moment keeps its sign.
    const double sg = side == 1 ? -1.0 : 1.0;
    const double w = lc.beamLoad;
    for (int i = 0; i <= PointCount; ++i) {
        const double x = i * (lc_ / PointCount);
        double m = 0, v = 0;
        if (w != 0) {
            m -= w * x * x / 2;
            v += sg * w * x;
        }
        for (const CaseLoad& l : lc.cantileverLoads) {
            if (l.member != side)
                continue;
            const double a = l.x, c = l.length, q1 = l.left, q2 = l.right;
            switch (l.kind) {
            case 1:
                // The strict comparison leaves the value at the load itself as it is before the
                // load acts.
                if (x > a) {
                    m -= (x - a) * q1;
                    v += sg * q1;
                }
                break;
            case 2:
                m -= q1 * x * x / 2;
                v += sg * q1 * x;
                break;
            case 3:
                if (x > a)
                    m += side == 1 ? q1 : -q1;
                break;
            case 4: {
                // Reorders the intensities to free end first, support second, so one formula
                // serves both sides. A cantilever of zero length skips the division.
                const double qs = side == 1 ? q1 : q2, qe = side == 1 ? q2 : q1;
                const double qx = lc_ > 0 ? qs + (qe - qs) * x / lc_ : qs;
                m -= x * x * (2 * qs + qx) / 6;
                v += sg * x * (qs + qx) / 2;
                break;
            }
            case 5: {
                if (c <= 0)
                    break;
                if (side == 1) {
                    if (x > a && x <= a + c) {
                        const double t = x - a, qx = q1 + (q2 - q1) * t / c;
                        m -= t * t * (2 * q1 + qx) / 6;
                        v += sg * t * (q1 + qx) / 2;
                    } else if (x > a + c) {
                        m -= q1 * c * (x - a - c / 2) + (q2 - q1) * (c / 2) * (x - a - 2 * c / 3);
                        v += sg * c * (q1 + q2) / 2;
                    }
                } else {
                    // Seen from the free end, the load on the right cantilever covers a - c to a
                    // and begins with q2.
                    if (x > a - c && x <= a) {
                        const double t = x - a + c, qx = q2 + (q1 - q2) * t / c;
                        m -= t * t * (2 * q2 + qx) / 6;
                        v += sg * t * (q2 + qx) / 2;
                    } else if (x > a) {
                        m -= q2 * c * (x - a + c / 2) + (q1 - q2) * (c / 2) * (x - a + c / 3);
                        v += sg * c * (q1 + q2) / 2;
                    }
                }
                break;
            }
            default:
                break;
            }
        }
        mo[i] = m;
        sh[i] = v;
    }
}

} // namespace beams
