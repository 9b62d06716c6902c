#include "programs/timberdiaphragm/design/shear_capacities.h"

#include "families/timber/core/numeric_helpers.h"

namespace timberdiaphragm {

namespace {

// Number of layers to compute: 1, 2, or 0 when a spacing is missing.
int layerCount(const ShearCapacityInput& in)
{
    if (in.layers[0].FastenerSpacing == 0)
        return 0;
    if (in.SingleSheathing)
        return 1;
    return in.layers[1].FastenerSpacing != 0 ? 2 : 0;
}

void setFactors(const ShearCapacityInput& in, int layers, ShearCapacityValues& v)
{
    v.Kv1 = in.FreePanelEdges ? 0.66 : 1.0;
    v.Kv2 = layers == 1 ? 0.33 : 0.5;
}

// Two layers: the weaker one, where they differ, counts with 80 %.
double combine(int layers, std::array<double, 2>& layer)
{
    if (layers == 1)
        return layer[0];
    if (layer[0] < layer[1])
        layer[0] *= 0.8;
    else if (layer[1] < layer[0])
        layer[1] *= 0.8;
    return layer[0] + layer[1];
}

} // namespace

void CalcShearCapacity0(const ShearCapacityInput& in, ShearCapacityValues& v)
{
    const int layers = layerCount(in);
    if (layers == 0)
        return;
    setFactors(in, layers, v);
    for (int i = 0; i < layers; ++i) {
        const ShearCapacityLayerInput& l = in.layers[std::size_t(i)];
        const double m = l.StaggeredRows ? 2 : 1;
        v.ShearCapacity0FastenerTerm[std::size_t(i)] = v.Kv1 * m * l.FastenerRd / l.FastenerSpacing;
        v.ShearCapacity0StrengthTerm[std::size_t(i)] = v.Kv1 * v.Kv2 * l.Fvd * l.Thickness;
        // A rib spacing of 0 leaves the buckling term as it was.
        if (in.RibSpacing != 0)
            v.ShearCapacity0BucklingTerm[std::size_t(i)] =
                float(v.Kv1 * v.Kv2 * l.Fvd * 35 * l.Thickness * l.Thickness / in.RibSpacing);
        v.SheathingShearCapacity0[std::size_t(i)] =
            timber::TakeMinimum(v.ShearCapacity0FastenerTerm[std::size_t(i)],
                        {v.ShearCapacity0StrengthTerm[std::size_t(i)], double(v.ShearCapacity0BucklingTerm[std::size_t(i)])});
    }
    v.ShearCapacity0 = combine(layers, v.SheathingShearCapacity0);
}

void CalcShearCapacity90(const ShearCapacityInput& in, ShearCapacityValues& v)
{
    const int layers = layerCount(in);
    if (layers == 0)
        return;
    setFactors(in, layers, v);
    for (int i = 0; i < layers; ++i) {
        const ShearCapacityLayerInput& l = in.layers[std::size_t(i)];
        const double m = l.StaggeredRows ? 2 : 1;
        v.ShearCapacity90FastenerTerm[std::size_t(i)] = m * l.FastenerRd / l.FastenerSpacing;
        v.ShearCapacity90StrengthTerm[std::size_t(i)] = v.Kv2 * l.Fcd * l.Thickness;
        if (in.RibSpacing != 0)
            v.ShearCapacity90BucklingTerm[std::size_t(i)] =
                float(v.Kv2 * l.Fcd * 20 * l.Thickness * l.Thickness / in.RibSpacing);
        v.SheathingShearCapacity90[std::size_t(i)] = timber::TakeMinimum(
            v.ShearCapacity90FastenerTerm[std::size_t(i)],
            {v.ShearCapacity90StrengthTerm[std::size_t(i)], double(v.ShearCapacity90BucklingTerm[std::size_t(i)])});
    }
    v.ShearCapacity90 = combine(layers, v.SheathingShearCapacity90);
}

} // namespace timberdiaphragm
