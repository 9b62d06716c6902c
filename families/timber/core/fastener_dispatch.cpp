#include "families/timber/core/fastener_dispatch.h"

namespace timber {

FastenerCapacityRoutine SelectFastenerRoutine(int material, int fastenerType, int method)
{
    const bool simplified = method == 1;
    if (material == kGypsumFibre) {
        switch (fastenerType) {
        case kNails:
            return simplified ? CalcGypsumFibreNailCapacitySimplified : CalcGypsumFibreNailCapacityExact;
        case kSpecialNails:
            return simplified ? CalcGypsumFibreSpecialNailCapacitySimplified : CalcGypsumFibreSpecialNailCapacityExact;
        case kStaples:
            return simplified ? CalcGypsumFibreStapleCapacitySimplified : CalcGypsumFibreStapleCapacityExact;
        default:
            return nullptr;
        }
    }
    switch (fastenerType) {
    case kNails:
        return simplified ? CalcNailCapacitySimplified : CalcNailCapacityExact;
    case kSpecialNails:
        return simplified ? CalcSpecialNailCapacitySimplified : CalcSpecialNailCapacityExact;
    case kStaples:
        return simplified ? CalcStapleCapacitySimplified : CalcStapleCapacityExact;
    case kWoodScrews:
        return simplified ? CalcWoodScrewCapacitySimplified : CalcWoodScrewCapacityExact;
    case kApprovedScrews:
        return simplified ? CalcApprovedScrewCapacitySimplified : CalcApprovedScrewCapacityExact;
    case kDrywallScrews:
        return simplified ? CalcDrywallScrewCapacitySimplified : CalcDrywallScrewCapacityExact;
    case kDin18182Nails:
        return simplified ? CalcDin18182NailCapacitySimplified : CalcDin18182NailCapacityExact;
    case kDin18182Staples:
        return simplified ? CalcDin18182StapleCapacitySimplified : CalcDin18182StapleCapacityExact;
    default:
        return nullptr;
    }
}

void ApplyFastenerRdRules(FastenerCalculation& calc, int layer)
{
    FastenerResult& r = calc.results.at(layer - 1);

    // A layer beside a gypsum fibre board needs 12 mm.
    if (!calc.SingleSheathing) {
        const FastenerLayerInput& s1 = calc.layers[0];
        const FastenerLayerInput& s2 = calc.layers[1];
        if (s1.Material == kGypsumFibre && s2.Material != kGypsumFibre && s2.t < 12)
            calc.results[1].FastenerRd = 0;
        else if (s1.Material != kGypsumFibre && s2.Material == kGypsumFibre && s1.t < 12)
            calc.results[0].FastenerRd = 0;
    }

    if (r.FastenerRd < 20)
        r.FastenerRd = 0;
    if (calc.RdIncrease20 && !calc.FreePanelEdges)
        r.FastenerRd *= 1.2;
}

namespace {

void dispatchLayer(FastenerCalculation& calc, int layer)
{
    FastenerLayerInput& in = calc.layers[layer - 1];
    FastenerResult& r = calc.results.at(layer - 1);
    const FastenerCapacityRoutine routine =
        SelectFastenerRoutine(in.Material, calc.FastenerTypes[layer - 1], calc.FastenerMethod);
    if (routine) {
        r = routine(in);
        in.t = r.Thickness;
    } else {
        // No routine, no capacity; and nothing was reduced for thickness or
        // penetration, so no printout notes a reduction.
        r = FastenerResult{};
        r.SheathingThicknessRatio = 1;
        r.PenetrationDepthRatio = 1;
    }
    ApplyFastenerRdRules(calc, layer);
}

} // namespace

void DispatchFastenerCapacity1(FastenerCalculation& calc) { dispatchLayer(calc, 1); }
void DispatchFastenerCapacity2(FastenerCalculation& calc) { dispatchLayer(calc, 2); }

} // namespace timber
