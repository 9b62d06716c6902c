#pragma once

// Steps that the capacity routines share: guarded arithmetic, the embedment
// strengths of boards and ribs, the ratios of method 1 and the six failure
// modes of method 2. Internal to the fastener library.

#include "families/timber/core/fastener_capacity.h"

#include <cmath>

namespace timber::steps {

// A failed operation (a negative power of 0, a division by 0, the root of a
// negative number, an overflow) gives 0, never NaN or infinity.
inline double fin(double v) { return std::isfinite(v) ? v : 0.0; }
inline double pw(double base, double e) { return fin(std::pow(base, e)); }
inline double dv(double a, double b) { return b == 0 ? 0.0 : fin(a / b); }
inline double rt(double x) { return x < 0 ? 0.0 : fin(std::sqrt(x)); }

inline bool isGypsumPlasterboard(int material) { return material >= kGkb && material <= kGkfi; }
// An entered diameter compared with a size of a rule, exactly as entered: a
// diameter of any other value has none of that size's limits.
inline bool sameDiameter(double d, double size) { return d == size; }

// My,k = factor x fu,k x d^2.6
inline double yieldMoment(double factor, double fuk, double d) { return fin(factor * fuk * pw(d, 2.6)); }

// fh,1,k of OSB and particle boards.
inline double fhOsb(double d, double t, bool predrilled)
{
    return predrilled ? fin(50 * pw(d, -0.6) * pw(t, 0.2)) : fin(65 * pw(d, -0.7) * pw(t, 0.1));
}
// fh,1,k of gypsum plasterboard, predrilled or not.
inline double fhGypsum(double d, double t) { return fin(3.9 * pw(d, -0.6) * pw(t, 0.7)); }
// 7 x d^-0.7 x t^0.9: the gypsum fibre board, and the wood-board row of some kinds.
inline double fhGypsumFibre(double d, double t) { return fin(7 * pw(d, -0.7) * pw(t, 0.9)); }
// fh,1,k of a user board by its embedment rule; 0 without a board row.
double fhFreeMaterial(const FastenerLayerInput& in, double t, bool predrilled);
// fh,2,k of the rib timber.
inline double fhRib(double rhok, double d, bool predrilled)
{
    return predrilled ? fin(0.082 * (1 - 0.01 * d) * rhok) : fin(0.082 * rhok * pw(d, -0.3));
}

struct BoardValues {
    double fh = 0;
    double A = 0;
    double t1req = 0;
    double t2req = 0;
};

// Board values of nails, special nails and staples by material code.
// method1 with sheathing 2 gives gypsum plasterboards A = 0 and no fh.
BoardValues nailBoardValues(const FastenerLayerInput& in, double t, bool method1);

// Method 1: stores the board values, adds 2 mm to t1,req for a countersunk
// head and forms both ratios and Rk = A sqrt(2 My fh d) kt kl factor.
void simplifiedSteps(const FastenerLayerInput& in, const BoardValues& b, FastenerResult& r, double factor = 1.0);

// Method 2: the thickness a routine works with (entered minus 2 mm for a
// countersunk head; sheathing 2 holds it in single precision).
double exactThickness(const FastenerLayerInput& in);

// Method 2: beta and the six failure modes with Rd,i = legs x Rk,i x kmod / gamma.
void failureModes(const FastenerLayerInput& in, double t, double fh1, double fh2, FastenerResult& r, int legs);
// The smallest Rd,i; a tie keeps the earlier mode.
double smallestMode(const FastenerResult& r);

// Method 2 of the kinds with a rope effect: when mode 4, 5 or 6 governs
// (in this order, by equality), the rope routine runs and its increase is
// added to that mode's design value.
template<typename Rope>
void addRopeToGoverningMode(FastenerResult& r, Rope rope)
{
    for (int i = 3; i < 6; ++i) {
        if (r.FastenerRd == r.FailureModeRd[i]) {
            rope(r);
            r.FastenerRd = r.RopeDeltaRdExact + r.FailureModeRd[i];
            return;
        }
    }
}

} // namespace timber::steps
