/*
 * Turns the full design loads of the wall into forces per rib. The rib count and the last field
 * width are renewed first, because the tributary widths depend on them. Racking then gives the
 * edge shear flow and a tension force, wind gives rib and sheathing bending, and the vertical
 * loads are added last to decide whether a rib ends in compression or tension.
 */
#include "programs/timberwall/analysis/panel_actions.h"

#include "programs/timberwall/analysis/section_values.h"

#include <cmath>

namespace timberwall {

double RibTributaryWidth(const Model& m, int i)
{
    // Spacing 625 mm on a 3 m wall gives 6 ribs and a remainder of 500 mm: 312.5 for the first
    // rib, 625 for ribs 2 to 4, 562.5 for rib 5 and 250 for rib 6, together 3000 mm.
    const double e = m.WallRibSpacing, r = m.RibSpacingRemainder;
    const int n = int(std::lround(m.RibCount));
    if (i == 1)
        return e / 2;
    if (i == n)
        return r != 0 ? r / 2 : e / 2;
    if (i == n - 1)
        return r != 0 ? (e + r) / 2 : e;
    return e;
}

void CalcWallPanelActions(Model& m, const VerticalLoadSplit& split)
{
    CalcRibCount(m);
    CalcRibSpacingRemainder(m);
    const int n = int(std::lround(m.RibCount));
    // The tables end at MaxRibs; the construction rules refuse longer walls.
    const int last = std::min(n, MaxRibs);
    const double L = m.WallLength, H = m.WallHeight, e = m.WallRibSpacing;

    m.ShearFlow0 = 0;
    m.ShearFlow90 = 0;
    for (int i = 1; i <= last; ++i) {
        m.RibCompressionPermanent(i) = 0;
        m.RibCompressionVariable(i) = 0;
        m.RibSillCompressionForce(i) = 0;
        m.RibFastenerPullOutForce(i) = 0;
        m.RibTensionForce(i) = 0;
    }

    const double fv = m.DesignRackingLoad;
    // The overturning moment fv·H is resisted over the lever arm L: 10 kN on a wall 2.5 m high and
    // 5 m long gives 5 kN tension and a flow of 2 kN/m.
    if (L != 0) {
        m.ShearFlow0 = std::fabs(fv) / L;
        m.RackingTensionForce = std::fabs(fv) * H / L;
    }
    const double fr = m.RackingTensionForce;

    const double wd = m.DesignWindAcrossLoad;
    for (int i = 1; i <= last; ++i) {
        const double qw = std::fabs(wd) * RibTributaryWidth(m, i) / 1000;
        m.RibWindLineLoad(i) = qw;
        m.RibWindMoment(i) = qw * H * H / 8;
        // Only a negative wind load pulls the sheathing off the ribs. Line load in kN/m times
        // spacing in mm gives the force per fastener in N.
        if (wd < 0)
            m.RibFastenerPullOutForce(i) = (i == 1 || i == n ? 1.0 : 1.25) * qw * m.FastenerSpacing1;
    }
    m.SheathingWindMoment = (e / 1000) * (e / 1000) * std::fabs(wd) / 8;
    if (m.SheathingSectionModulus != 0)
        m.SheathingWindStress = m.SheathingWindMoment * 1e6 / m.SheathingSectionModulus;

    const VerticalLoads full{m.FullDesignLineLoadG, m.FullDesignLineLoadQ, m.FullDesignPointLoadG,
                             m.FullDesignPointLoadQ};
    // The split runs after ShearFlow90 was cleared above, so the value it sets survives. Testing
    // the function first matters, since calling an empty std::function throws.
    const VerticalLoads v = m.VerticalLoadDistribution == 2 && split ? split(m, full) : full;

    const int tensionSide = fv >= 0 ? 1 : n;
    const int compressionSide = fv >= 0 ? n : 1;
    double c = 1.0;
    if (L > H / 2)
        c = m.SingleSheathing ? 0.75 : 0.67;
    for (int i = 1; i <= last; ++i) {
        double& g = m.RibCompressionPermanent(i);
        double& q = m.RibCompressionVariable(i);
        double& fc = m.RibSillCompressionForce(i);
        double& ft = m.RibTensionForce(i);
        if (i == tensionSide) {
            fc = 0;
        } else if (i == compressionSide) {
            q = fr;
            // The factor c lowers only the sill force; the variable compression of the rib itself
            // keeps the full racking force.
            fc = c * fr;
        } else {
            q = 0.2 * fr;
            fc = 0.2 * fr;
        }
        const double b = RibTributaryWidth(m, i) / 1000;
        g += v.LineG * b;
        q += v.LineQ * b;
        fc += (v.LineG + v.LineQ) * b;
        g += v.PointG;
        q += v.PointQ;
        fc += v.PointG + v.PointQ;
        const double s = g + q;
        if (s < 0) {
            // Net uplift becomes tension and clears the compressions. On the tension side, g = -3
            // and q = 1 with a racking force of 5 give 7 kN. Without uplift, compression and
            // racking tension stand side by side and are not offset.
            ft = -s + (i == tensionSide ? fr : 0.0);
            g = q = fc = 0;
        } else {
            ft = i == tensionSide ? fr : 0.0;
        }
    }
}

} // namespace timberwall
