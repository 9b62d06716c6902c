#include "programs/timberwall/analysis/fastener_dispatch.h"

#include "families/timber/core/fastener_dispatch.h"

#include <cmath>

namespace timberwall {

namespace {

// A ratio present / required whose division could not be made (nothing
// required, the present value not above it) leaves the factor as it stands.
void takeRatio(double& factor, double ratio, double present, double required)
{
    if (present > required || (required != 0 && std::isfinite(present / required)))
        factor = ratio;
}

void dispatch(Model& m, int layer, const timber::FastenerLayerInput& in)
{
    const bool first = layer == 1;
    const int type = first ? m.FastenerType1 : m.FastenerType2;
    double& t = first ? m.Sheathing1ThicknessValue : m.Sheathing2ThicknessValue;
    const timber::FastenerCapacityRoutine routine =
        timber::SelectFastenerRoutine(in.Material, type, m.FastenerMethod);
    if (routine) {
        const timber::FastenerResult r = routine(in);
        m.FastenerResults[first ? 0 : 1] = r;
        (first ? m.FastenerRd1 : m.FastenerRd2) = r.FastenerRd;
        // A countersunk head in the exact method works with t - 2 mm, which
        // the rest of the calculation then uses.
        if (r.Thickness > 0)
            t = r.Thickness;
        // The simplified method sets both factors on every call, a ratio of 0
        // too; the exact method leaves them at the 1 the calculation starts
        // with.
        if (m.FastenerMethod == 1) {
            double& thickness = first ? m.Fastener1ThicknessFactor : m.Fastener2ThicknessFactor;
            double& penetration = first ? m.Fastener1PenetrationFactor : m.Fastener2PenetrationFactor;
            takeRatio(thickness, r.SheathingThicknessRatio, in.t, r.RequiredSheathingThickness);
            takeRatio(penetration, r.PenetrationDepthRatio, in.l - in.t, r.RequiredPenetrationDepth);
        }
    }
    ApplyFastenerRdRules(m, layer, t);
}

} // namespace

void DispatchFastenerCapacity1(Model& m, const timber::FastenerLayerInput& in) { dispatch(m, 1, in); }
void DispatchFastenerCapacity2(Model& m, const timber::FastenerLayerInput& in) { dispatch(m, 2, in); }

void ApplyFastenerRdRules(Model& m, int layer, double t)
{
    const bool first = layer == 1;
    // A one-sided wall has no second board: its hidden layer-2 values must
    // not weaken sheathing 1.
    if (!m.SingleSheathing) {
        const double t1 = first ? t : m.Sheathing1ThicknessValue;
        const double t2 = first ? m.Sheathing2ThicknessValue : t;
        const bool fibre1 = boardCodeOf(materialCodeOf(m.Sheathing1Material)) == timber::kGypsumFibre;
        const bool fibre2 = m.Sheathing2Material == timber::kGypsumFibre;
        if (fibre1 && !fibre2 && t2 < 12)
            m.FastenerRd2 = 0;
        else if (fibre2 && !fibre1 && t1 < 12)
            m.FastenerRd1 = 0;
    }
    double& rd = first ? m.FastenerRd1 : m.FastenerRd2;
    if (rd < 20)
        rd = 0;
    if (m.RdIncrease20)
        rd *= 1.2;
}

} // namespace timberwall
