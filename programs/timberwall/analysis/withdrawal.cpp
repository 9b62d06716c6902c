#include "programs/timberwall/analysis/withdrawal.h"

#include "families/timber/core/numeric_helpers.h"

namespace timberwall {

namespace {

using timber::TakeMinimum;

// Withdrawal class 1..3 and head pull-through class 0..2 (A..C); a variant
// outside 1..9 counts as class 1A.
int withdrawalClass(int variant) { return variant >= 1 && variant <= 9 ? (variant - 1) / 3 + 1 : 1; }
int headClass(int variant) { return variant >= 1 && variant <= 9 ? (variant - 1) % 3 : 0; }

} // namespace

void CalcFastenerWithdrawalCapacity(Model& m)
{
    const int type = m.FastenerType1;
    const double d = m.FastenerDiameter1, l = m.FastenerLength1, lg = m.ThreadLength1, dk = m.HeadDiameter1;
    const double t = m.Sheathing1ThicknessValue, rho = m.Materials.rib.RibDensity;
    const int variant = m.FastenerVariant1;
    const bool staple = type == 3;
    double rk = NoWithdrawal;
    if (type >= 1 && type <= 5) {
        double lef = type == 1 || type == 3 ? l - t : TakeMinimum(l - t, {lg});
        if (type <= 3 && 20 * d < lef)
            lef = 20 * d;
        m.EffectiveLength1 = lef;

        double c1 = 0;
        switch (type) {
        case 1: c1 = m.Predrilled1 ? 0 : 18; break;
        case 2: c1 = (20 + 10 * withdrawalClass(variant)) * (m.Predrilled1 ? 0.7 : 1.0); break;
        case 3: c1 = 40; break;
        case 4: c1 = 70; break;
        default: c1 = 50 + 10 * withdrawalClass(variant); break;
        }
        const double f1 = c1 * 1e-6 * rho * rho;
        m.WithdrawalParameter1 = f1;

        const double lmin = (type <= 2 ? 8 : staple ? 12 : 4) * d;
        const double shank = f1 * d * lef;
        if (lef < lmin || (staple && t < 8)) {
            rk = NoWithdrawal;
        } else if (t < 12) {
            // 400 N stands for head pull-through; withdrawal from the rib still limits.
            rk = TakeMinimum(shank, {400.0});
        } else {
            double f2 = 8;
            if (t > 20) {
                const bool byClass = type == 2 || type == 5;
                const double c2 = byClass ? 60 + 20 * headClass(variant) : 60;
                f2 = c2 * 1e-6 * 380 * 380;
            }
            m.HeadPullThroughParameter1 = f2;
            const double head = staple ? 5.8 * f2 * d * d : f2 * dk * dk;
            rk = TakeMinimum(shank, {head});
        }
        if (staple)
            rk *= m.StapleAngle >= 30 ? 2 : 2 * 0.7;
    }
    m.WithdrawalRk1 = rk;
    m.WithdrawalRd1 = m.Materials.KmodConnection[0] * rk / 1.3;
}

} // namespace timberwall
