#pragma once

#include "programs/padfooting/analysis/results.h"
#include "programs/padfooting/model/model.h"
#include "programs/padfooting/analysis/rules.h"

#include <array>

namespace padfooting {

// Column or socket face widths (cm) and the clear overhangs to the four edges
// (m: I towards x1, II x2, III y2, IV y1), optionally shifted by d.
struct Overhangs {
    double widthX = 0, widthY = 0;    // face widths, enlarged by 2d when shifted
    double faceX = 0, faceY = 0;      // face widths as built
    std::array<double, 5> a{};        // 1..4
};
Overhangs footingOverhangs(const Model& m, bool atDistanceD);

// Resistance of one section for one design shear force (kN).
struct ShearSectionCheck {
    double theta = 0, tanTheta = 0, cotTheta = 0;
    double vRdctPlain = 0, vRdct = 0, vRdctMin = 0, vRdmax = 0; // vRdct: after the lower bound
    bool vRdmaxExceeded = false;
    double asv = 0; // cm2/m
};
ShearSectionCheck checkShearSection(double ved, double asCm2, double bwCm, double dCm, double fck, bool accidental);

// Design shear forces V1..V4 (kN) of one combination from its corner
// pressures sigma[1..4], eccentricities and column force.
struct ShearLoad {
    double ex = 0, ey = 0, N = 0;
    std::array<double, 5> sigma{};
    double qx = 0, qy = 0; // own load per metre in x and y
};
std::array<double, 5> sectionShearForces(double bxM, double byM, const Overhangs& o, const ShearLoad& l);

struct ShearResults {
    Overhangs overhangs;
    std::array<std::array<double, 5>, MaxCases + 1> ved{}, asv{};
    std::array<double, 5> maxVed{}, maxAsv{};
    std::array<bool, 5> vRdmaxExceeded{};
    double maxShearReinforcement = 0;
};

// One-way shear of the four sections for every combination, where the
// punching design sent the footing to it. active[1..4]: sections to design.
void DesignShear(const Model& m, const AnalysisResults& a, const std::array<bool, 5>& active,
                 bool stabilityBelowOne, ShearResults& out);

void fillShearSummary(const ShearResults& s, CalculationResults& r);

} // namespace padfooting
