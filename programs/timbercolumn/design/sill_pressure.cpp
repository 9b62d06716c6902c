#include "programs/timbercolumn/design/column_design.h"

#include <algorithm>
#include <cmath>

namespace timbercolumn {

void CheckSillPressure(Model& m)
{
    DesignResults& d = m.design;
    m.SillPressureChecked = false;
    m.EtaSillPressure = 0;
    const double by = m.SectionWidthY, bz = m.SectionWidthZ;
    const double overhangs = (overhang1Applied(m) ? 3.0 : 0.0) + (m.IncludeOverhang2 ? 3.0 : 0.0);
    switch (m.SillOverhangDirection) {
    case 1: d.SillBearingArea = bz * (by + overhangs); break;
    case 2: d.SillBearingArea = by * (bz + overhangs); break;
    default: d.SillBearingArea = by * bz; break;
    }
    // Every combination is checked with its own kmod and gamma,M: the
    // largest force with the largest kmod need not give the largest
    // utilisation.
    auto strength = [&](int c) { return m.SillFc90k * combinationKmod(m, c) / combinationGammaM(m, c); };
    const int governing = d.GoverningCombination;
    d.SillCombination = governing;
    d.SillKmod = combinationKmod(m, governing);
    d.Fc90d = strength(governing);
    d.SillAccidental = m.AccidentalSnow && (governing == 11 || governing == 12);
    d.SillNormalForce = d.SillStress = 0;
    // A gamma,M of 0 gives no finite strength: the check cannot be made, and
    // an utilisation of 0 would pass it.
    auto usable = [](double f) { return f > 0 && std::isfinite(f); };
    // A negative height or a load row the calculation cannot take leaves
    // the normal force unknown.
    if (resultsGap(m))
        return;
    const int count = m.analysis.CombinationCount;
    const common::Array<float, 3>& g = m.results.GoverningValues;
    bool pressed = false, pulledInEach = count > 0;
    for (int c = 1; c <= count; ++c) {
        pressed = pressed || (g.inRange(c, 1, 2) && g(c, 1, 2) < 0);
        pulledInEach = pulledInEach && g.inRange(c, 1, 2) && g(c, 1, 2) > 0;
    }
    // A pressing force needs a bearing area above 0. One width below 0
    // makes the section's area negative, and with it the self weight an
    // uplift: the force pressing the sill is then not the column's.
    const bool liftingWeight = m.IncludeSelfWeight && by * bz < 0;
    if (pressed && (liftingWeight || !(d.SillBearingArea > 0)))
        return;
    // Nothing presses the sill: eta is 0 whatever its strength and area,
    // except that a force of 0 over no area or no resistance (0 / 0) forms
    // no eta. A pulled column needs no division. Without a section the
    // governing force is not this calculation's: only a column pulled in
    // every combination counts as pulled then.
    if (!pressed) {
        const double resistance = double(m.Kc90) * d.Fc90d;
        const bool pulled = pulledInEach || (sectionFormed(m) && d.GoverningNormalForce > 0);
        m.SillPressureChecked = pulled || (d.SillBearingArea != 0 && resistance != 0 && !std::isnan(resistance));
        return;
    }
    if (!(m.Kc90 > 0) || !usable(d.Fc90d))
        return;
    for (int c = 1; c <= count; ++c) {
        if (!g.inRange(c, 1, 2) || !(g(c, 1, 2) < 0))
            continue;
        if (!usable(strength(c)))
            return;
        const double nd = std::fabs(double(g(c, 1, 2)));
        const double stress = 10 * nd / d.SillBearingArea;
        const double eta = stress / (double(m.Kc90) * strength(c));
        if (eta > m.EtaSillPressure) {
            m.EtaSillPressure = eta;
            d.SillCombination = c;
            d.SillKmod = combinationKmod(m, c);
            d.Fc90d = strength(c);
            d.SillAccidental = m.AccidentalSnow && (c == 11 || c == 12);
            d.SillNormalForce = nd;
            d.SillStress = stress;
        }
    }
    m.SillPressureChecked = true;
}

} // namespace timbercolumn
