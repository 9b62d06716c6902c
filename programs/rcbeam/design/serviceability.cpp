/*
 * Limits crack widths through the bar diameter and sums up the reinforcement the user has chosen.
 * For each span and support, CheckCrackControl turns the quasi-permanent moment and the steel from
 * the bending design into a steel stress, and LimitBarDiameter looks up the diameter for it.
 * Bending therefore has to run first. ComputeChosenReinforcement is independent of that and works
 * only on the model, from bar counts, spacings and the area catalogue.
 */
#include "programs/rcbeam/design/serviceability.h"

#include <algorithm>
#include <cmath>

namespace rcbeam {

// Interpolates between table stresses and rounds to whole millimetres. For class 1 and 260 N/mm²
// the value is 19 + 20 * (14 - 19) / 40 = 16.5, which becomes 16. Up to 160 the answer is 28 for
// every class, and any class other than 1 uses the second row.
int LimitBarDiameter(double sigma, int crackClass)
{
    static const double s[8] = {160, 200, 240, 280, 320, 360, 400, 450};
    static const double d[2][8] = {{42, 28, 19, 14, 11, 8, 7, 5}, {56, 36, 25, 18, 14, 11, 9, 7}};
    if (sigma <= 160)
        return 28;
    if (sigma >= 450)
        return crackClass == 1 ? 5 : 7;
    const double* row = d[crackClass == 1 ? 0 : 1];
    for (int i = 0; i < 7; ++i)
        if (s[i] <= sigma && sigma < s[i + 1]) {
            const double v = std::max(0.0, row[i] + (sigma - s[i]) * (row[i + 1] - row[i]) / (s[i + 1] - s[i]));
            return int(std::nearbyint(v)); // halves to the even millimetre
        }
    // Reached only if sigma is not a number, since the intervals cover everything between the two
    // limits above.
    return 0;
}

void CheckCrackControl(const Model& m, const Envelopes& e, DesignResults& d)
{
    const int n = m.SpanCount;
    d.CrackSpanMoment.redim(Bounds{1, n});
    d.CrackSpanSteelStress.redim(Bounds{1, n});
    d.CrackSpanAllowedDiameter.redim(Bounds{1, n});
    d.CrackSpanLimitDiameter.redim(Bounds{1, n});
    d.CrackSupportMoment.redim(Bounds{1, n + 1});
    d.CrackSupportSteelStress.redim(Bounds{1, n + 1});
    d.CrackSupportLimitDiameter.redim(Bounds{1, n + 1});
    d.CrackSupportAllowedDiameter.redim(Bounds{1, n + 1});
    // The result arrays already have their size here, so a design without steel or moment data
    // still leaves arrays that can be indexed.
    if (n < 1 || !e.SpanMaxQuasiPermanentMoment.inRange(n) || !d.SpanSteelMaxima.inRange(n, 1, 2))
        return;
    const int cls = m.CrackClass;
    const double d1 = m.AxisDistanceD1, d2 = m.AxisDistanceD2;
    for (int s = 1; s <= n; ++s) {
        const double h = m.SpanSections(s, 2), b0 = m.SpanSections(s, 1);
        const double z = 0.9 * (h - d1) / 100;
        // Steel comes in cm² and is used in m². The minimum steel replaces it only when switched
        // on and larger.
        double as = d.SpanSteelMaxima(s, 1, 2) / 10000;
        if (m.MinimumReinforcement && d.MemberMinimumSteel(s) / 10000 > as)
            as = d.MemberMinimumSteel(s) / 10000;
        // One cm² stands in for no steel at all, which keeps the stress below from dividing by
        // zero.
        if (as == 0)
            as = 0.0001;
        const double mq = e.SpanMaxQuasiPermanentMoment(s);
        d.CrackSpanMoment(s) = mq;
        if (mq != 0 && z != 0) {
            // Moment in kNm, stress in N/mm². For mq = 50, as = 5 cm² and z = 0.45 m it is 0.05 /
            // (0.0005 * 0.45) = 222, and class 1 then gives a limit of 23 mm.
            const double sigma = std::abs(mq / 1000 / (as * z));
            d.CrackSpanSteelStress(s) = sigma;
            const int ds = LimitBarDiameter(sigma, cls);
            d.CrackSpanLimitDiameter(s) = std::int16_t(ds);
            // Raises the allowed diameter where the steel force is large for the section, but
            // never lowers it. The force above is 0.111 MN; with d1 = 5 and b0 = 30 cm the divisor
            // is 0.18, so k is 0.62 and is set to 1.
            double k = b0 != 0 && d1 != 0 ? sigma * as / (3 * (4 * d1 / 100) * (b0 / 100)) : 1;
            if (k < 1)
                k = 1;
            d.CrackSpanAllowedDiameter(s) = k * ds;
        } else {
            d.CrackSpanSteelStress(s) = 0;
            d.CrackSpanLimitDiameter(s) = 28;
            d.CrackSpanAllowedDiameter(s) = 28;
        }
    }
    for (int j = 1; j <= n + 1; ++j) {
        double h = 0, b = 0, minimum = 0;
        // An inner support takes the larger height, the smaller width and the larger minimum steel
        // of its two neighbours. An end support does the same with its cantilever, or uses the end
        // span alone where there is none.
        if (j > 1 && j <= n) {
            h = std::max(m.SpanSections(j - 1, 2), m.SpanSections(j, 2));
            b = std::min(m.SpanSections(j - 1, 1), m.SpanSections(j, 1));
            minimum = std::max(d.MemberMinimumSteel(j - 1), d.MemberMinimumSteel(j));
        } else {
            const int span = j == 1 ? 1 : n;
            const bool cant = j == 1 ? m.LeftCantileverLength > 0 : m.RightCantileverLength > 0;
            h = m.SpanSections(span, 2);
            b = m.SpanSections(span, 1);
            minimum = d.MemberMinimumSteel(span);
            if (cant) {
                const int c = j == 1 ? 1 : 3;
                h = std::max(h, m.CantileverSections(c + 1));
                b = std::min(b, m.CantileverSections(c));
                minimum = std::max(minimum, d.MemberMinimumSteel(j == 1 ? n + 1 : n + 2));
            }
        }
        // Supports measure the lever arm with d2, where spans use d1.
        const double z = 0.9 * (h - d2) / 100;
        double as = d.SupportRequiredSteel(j, 1) / 10000;
        if (m.MinimumReinforcement)
            as = std::max(as, minimum / 10000);
        if (as == 0)
            as = 0.0001;
        const double mq = e.SupportQuasiPermanentMoments.inRange(j, 1) ? e.SupportQuasiPermanentMoments(j, 1) : 0;
        d.CrackSupportMoment(j) = mq;
        if (mq != 0 && z != 0) {
            const double sigma = std::abs(mq / 1000 / (as * z));
            d.CrackSupportSteelStress(j) = sigma;
            const int ds = LimitBarDiameter(sigma, cls);
            d.CrackSupportLimitDiameter(j) = std::int16_t(ds);
            double k = b != 0 && d2 != 0 ? sigma * as / (3 * (4 * d2 / 100) * (b / 100)) : 1;
            if (k < 1)
                k = 1;
            d.CrackSupportAllowedDiameter(j) = std::int16_t(std::nearbyint(k * ds));
        } else if (mq != 0) {
            // No lever arm gives no stress to look up: the limit of a zero
            // stress, as at a span.
            d.CrackSupportSteelStress(j) = 0;
            d.CrackSupportLimitDiameter(j) = 28;
            d.CrackSupportAllowedDiameter(j) = 28;
        } else {
            // A support without a moment reports an allowed diameter of 0, unlike a span, which
            // reports 28.
            d.CrackSupportAllowedDiameter(j) = 0;
        }
    }
}

// The sums are built anew and overwrite the old ones, so repeated calls do not add up. The flags
// tell whether any slot holds steel other than zero.
ChosenFlags ComputeChosenReinforcement(Model& m)
{
    ChosenFlags f;
    const auto& A = m.ReinforcementAreas;
    // A missing catalogue entry counts as no area instead of reading outside the array.
    auto area = [&](int k) { return A.inRange(k) ? A(k) : 0.0; };
    if (m.SectionType == 1) {
        for (int p = 1; p <= ChosenSlots; ++p)
            for (int l = 1; l <= 2; ++l) {
                double span = 0, sup = 0, link = 0;
                for (int k = 1; k <= 9; ++k) {
                    span += m.ChosenSpanBarCounts(p, l, k) * area(k);
                    sup += m.ChosenSupportBarCounts(p, l, k) * area(k);
                    const double e = m.ChosenLinkSpacings(p, l, k);
                    // Link steel per metre: area times legs over the spacing in m. An area of 0.5
                    // cm² with 2 legs every 20 cm gives 0.5 * 2 / 0.2 = 5 cm² per metre. A zero
                    // spacing is skipped, as it would divide by zero.
                    if (m.ChosenLinkFlags(p, l, k) == 1 && e != 0)
                        link += area(k) * m.ChosenLinkLegs(p, l, k) / (e / 100);
                }
                m.ChosenSpanSteel(p, l) = span;
                m.ChosenSupportSteel(p, l) = sup;
                m.ChosenLinkSteel(p, l) = link;
                f.span = f.span || span != 0;
                f.support = f.support || sup != 0;
                f.links = f.links || link != 0;
            }
    } else {
        for (int p = 1; p <= ChosenSlots; ++p)
            for (int l = 1; l <= 2; ++l) {
                double span = 0, sup = 0;
                for (int k = 1; k <= CatalogueEntries; ++k) {
                    // In plates the first nine entries are bars laid at a spacing in cm, so their
                    // area is divided by it to get a value per metre: 0.75 cm² every 15 cm gives
                    // 5. Later entries have no spacing and add their area as it stands, times the
                    // flag.
                    if (k <= 9) {
                        const double es = m.ChosenSpanMeshSpacings(p, l, k), et = m.ChosenSupportMeshSpacings(p, l, k);
                        if (m.ChosenSpanMeshFlags(p, l, k) == 1 && es != 0)
                            span += area(k) / (es / 100);
                        if (m.ChosenSupportMeshFlags(p, l, k) == 1 && et != 0)
                            sup += area(k) / (et / 100);
                    } else {
                        span += m.ChosenSpanMeshFlags(p, l, k) * area(k);
                        sup += m.ChosenSupportMeshFlags(p, l, k) * area(k);
                    }
                }
                m.ChosenSpanPlateSteel(p, l) = span;
                m.ChosenSupportPlateSteel(p, l) = sup;
                f.span = f.span || span != 0;
                f.support = f.support || sup != 0;
            }
    }
    return f;
}

} // namespace rcbeam
