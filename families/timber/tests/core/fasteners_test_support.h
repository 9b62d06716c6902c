/*
 * Supplies the input presets that the boundary tests and the worked examples start from. A preset
 * calls layer() for the common values and then sets what its fastener needs beyond them. Each call
 * returns a new value, so a test may change its copy freely, but a changed preset shifts the
 * expected figures in both test files.
 */
#pragma once

#include "families/timber/core/fastener_capacity.h"

namespace timber::testing {

// A fastener in a board of thickness t over a rib 100 mm high of
// rho,k 350 kg/m³, not predrilled, not countersunk.
inline FastenerLayerInput layer(int material, double d, double fuk, double t, double l, float kmod)
{
    FastenerLayerInput in;
    in.Material = material;
    in.d = d;
    in.fuk = fuk;
    in.t = t;
    // Equal to t at the start; the worked examples that change the board set both fields together.
    in.EnteredThickness = t;
    in.l = l;
    in.kmod = kmod;
    in.RibDensity = 350;
    in.EdgeRibHeight = 100;
    return in;
}

inline FastenerLayerInput osbNail() { return layer(kOsb3, 3.1, 600, 15, 70, 0.75f); }
inline FastenerLayerInput osbStaple() { return layer(kOsb3, 1.53, 800, 15, 50, 0.8f); }
inline FastenerLayerInput gkbNail() { return layer(kGkb, 2.5, 600, 12.5, 45, 0.9f); }
inline FastenerLayerInput gkbStaple() { return layer(kGkb, 1.5, 680, 12.5, 45, 0.9f); }
inline FastenerLayerInput fibreNail()
{
    FastenerLayerInput in = layer(kGypsumFibre, 2.5, 600, 12.5, 50, 0.8f);
    in.EdgeRibHeight = 60;
    return in;
}
inline FastenerLayerInput fibreStaple() { return layer(kGypsumFibre, 1.53, 800, 12.5, 50, 0.8f); }
inline FastenerLayerInput drywallScrew()
{
    FastenerLayerInput in = layer(kGkb, 4, 400, 12.5, 45, 0.8f);
    in.EdgeRibHeight = 60;
    return in;
}
inline FastenerLayerInput osbScrew()
{
    FastenerLayerInput in = layer(kOsb3, 5, 600, 15, 60, 0.8f);
    // Exactly 0.6 x 60, the least thread length that still carries in the boundary tests.
    in.lg = 36;
    in.dk = 9.2;
    return in;
}
// Class 3B, OSB 22 mm, rope effect on.
inline FastenerLayerInput osbSpecialNail()
{
    FastenerLayerInput in = layer(kOsb3, 4, 600, 22, 60, 0.9f);
    in.lg = 40;
    in.dk = 8;
    in.FastenerVariant = 8;
    in.RopeEffect = true;
    return in;
}

} // namespace timber::testing
