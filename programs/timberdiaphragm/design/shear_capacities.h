#pragma once

// Shear-flow capacities of the sheathed diaphragm per unit length of panel
// edge [N/mm]: fv,0,d parallel and fv,90,d perpendicular to the panel edges,
// each the sum over the layers of the smallest of fastener, board and
// buckling term.

#include <array>

namespace timberdiaphragm {

struct ShearCapacityLayerInput {
    double FastenerRd = 0;      // [N]
    double FastenerSpacing = 0; // av [mm]
    bool StaggeredRows = false; // two staggered rows: twice the fasteners
    double Thickness = 0;       // t [mm]
    double Fvd = 0, Fcd = 0;    // [N/mm²]
};

struct ShearCapacityInput {
    bool SingleSheathing = true;
    bool FreePanelEdges = false;
    double RibSpacing = 0; // ar [mm]
    std::array<ShearCapacityLayerInput, 2> layers;
};

// Keeps its last values between calls; [0] sheathing 1, [1] sheathing 2.
struct ShearCapacityValues {
    double Kv1 = 0, Kv2 = 0;
    std::array<double, 2> ShearCapacity0FastenerTerm{}, ShearCapacity0StrengthTerm{};
    std::array<float, 2> ShearCapacity0BucklingTerm{};
    std::array<double, 2> SheathingShearCapacity0{};
    double ShearCapacity0 = 0;
    std::array<double, 2> ShearCapacity90FastenerTerm{}, ShearCapacity90StrengthTerm{};
    std::array<float, 2> ShearCapacity90BucklingTerm{};
    std::array<double, 2> SheathingShearCapacity90{};
    double ShearCapacity90 = 0;
};

void CalcShearCapacity0(const ShearCapacityInput& in, ShearCapacityValues& v);
void CalcShearCapacity90(const ShearCapacityInput& in, ShearCapacityValues& v);

} // namespace timberdiaphragm
