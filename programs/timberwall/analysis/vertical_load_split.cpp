#include "programs/timberwall/analysis/vertical_load_split.h"

#include "programs/timberwall/analysis/construction_rules.h"
#include "programs/timberwall/analysis/design_checks.h"
#include "programs/timberwall/analysis/shear_capacities.h"

#include "families/timber/core/panel_rules.h"
#include "families/timber/core/numeric_helpers.h"

#include <algorithm>
#include <cmath>

namespace timberwall {

namespace {

// Loaded board edge and rib end distance of a sheathing's fastener; values
// the shared routine does not set keep what they held.
void fastenerSpacings(Model& m, int layer)
{
    const bool first = layer == 1;
    double& edge = first ? m.BoardEdgeDistance1 : m.BoardEdgeDistance2;
    double& end = first ? m.RibEndDistance1 : m.RibEndDistance2;
    timber::FastenerSpacings s;
    s.MinBoardEdgeDistanceLoaded = edge;
    s.MinEndDistanceUnloaded = end;
    timber::CalcFastenerSpacings(ruleLayer(m, layer), first ? m.Predrilled1 : m.Predrilled2,
                                          m.Materials.rib.RibDensity, m.StapleAngle, s);
    edge = s.MinBoardEdgeDistanceLoaded;
    end = s.MinEndDistanceUnloaded;
}

double countAlong(double length, double edge, double end, double spacing)
{
    const double margin = timber::TakeMaximum(edge, {end});
    return std::floor((length * 1000 - 2 * margin) / spacing);
}

} // namespace

void CalcFastenerCounts(Model& m)
{
    fastenerSpacings(m, 1);
    fastenerSpacings(m, 2);
    if (m.FastenerSpacing1 != 0)
        m.FastenerCount1 = countAlong(m.WallLength, m.BoardEdgeDistance1, m.RibEndDistance1, m.FastenerSpacing1);
    if (m.SingleSheathing)
        m.FastenerCount2 = 0;
    else if (m.FastenerSpacing2 != 0)
        m.FastenerCount2 = countAlong(m.WallLength, m.BoardEdgeDistance2, m.RibEndDistance2, m.FastenerSpacing2);
}

VerticalLoads CalcVerticalLoadSplit(Model& m, const VerticalLoads& full)
{
    if (m.VerticalLoadDistribution != 2)
        return full;
    CalcShearCapacity90(m);
    CalcSillPressureFactor(m);
    CalcFastenerCounts(m);
    CalcRibBucklingFactor(m);
    CalcRibLateralBucklingFactor(m);

    const auto& r = m.Materials.rib;
    const int n = int(std::lround(m.RibCount));
    const int last = std::clamp(n, 0, MaxRibs);
    double ribs = 0;
    for (int i = 1; i <= last; ++i) {
        const bool edge = i == 1 || i == n;
        const double as = i == 1 ? m.EdgeRibSillAreaLeft : i == n ? m.EdgeRibSillAreaRight : m.InnerRibBearingArea;
        const double sill = m.SillKc90 * as * r.RibFc90d * 1.2 * 100;
        const double kcrit = edge ? m.EdgeRibKcrit : m.InnerRibKcrit;
        const double w = edge ? m.EdgeRibSectionModulusY : m.InnerRibSectionModulusY;
        const double a = edge ? m.EdgeRibArea : m.InnerRibArea;
        const double bendingDivisor = kcrit * r.RibFmd * w;
        if (bendingDivisor == 0)
            continue;
        const double compression =
            (1 - 1000 * m.RibWindMoment(i) / bendingDivisor) * m.RibKc * r.RibFc0d * a * 100;
        m.RibVerticalResistance(i) = timber::TakeMinimum(sill, {compression});
        ribs += m.RibVerticalResistance(i);
    }
    m.RibsVerticalResistance = ribs;

    // The fastener terms against the total decide which terms govern; the
    // comparisons are exact, as the total is formed from the same products.
    const double rd1 = m.FastenerCount1 * m.FastenerRd1, rd2 = m.FastenerCount2 * m.FastenerRd2;
    const double f1 = m.Sheathing1FastenerCapacity90, f2 = m.Sheathing2FastenerCapacity90;
    const double fv90 = m.ShearCapacity90;
    const bool av1 = m.FastenerSpacing1 != 0, both = av1 && m.FastenerSpacing2 != 0;
    double sheathing = m.WallLength * 1000 * fv90;
    if (av1 && f1 == fv90)
        sheathing = rd1;
    else if (both && f1 + f2 == fv90)
        sheathing = rd1 + rd2;
    else if (both && f1 + 0.8 * f2 == fv90)
        sheathing = rd1 + 0.8 * rd2;
    else if (both && 0.8 * f1 + f2 == fv90)
        sheathing = 0.8 * rd1 + rd2;
    m.SheathingVerticalResistance = sheathing;

    if (ribs + sheathing != 0) {
        m.RibVerticalShare = ribs / (ribs + sheathing);
        m.SheathingVerticalShare = sheathing / (ribs + sheathing);
    }
    const double L = m.WallLength;
    if (L != 0)
        m.ShearFlow90 = (full.LineG + full.LineQ + n * full.PointG / L + n * full.PointQ / L) * m.SheathingVerticalShare;
    const double k = m.RibVerticalShare;
    m.DesignLineLoadG = full.LineG * k;
    m.DesignLineLoadQ = full.LineQ * k;
    m.DesignPointLoadG = full.PointG * k;
    m.DesignPointLoadQ = full.PointQ * k;
    return {m.DesignLineLoadG, m.DesignLineLoadQ, m.DesignPointLoadG, m.DesignPointLoadQ};
}

} // namespace timberwall
