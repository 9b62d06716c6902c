#pragma once

#include "programs/padfooting/analysis/kd_design.h"
#include "programs/padfooting/analysis/results.h"

namespace padfooting {

// Footing geometry of a pass, in m unless noted.
struct PassGeometry {
    double bx = 0, by = 0, h = 0;
    double area = 0, modulusMx = 0, modulusMy = 0, selfWeight = 0;
    double ex0 = 0, ey0 = 0;
    double cx = 0, cy = 0;                           // effective column widths: the design sections' faces
    double nearX = 0, farX = 0, nearY = 0, farY = 0; // relief cantilevers
    bool atColumnCentre = false;
};

// Cantilevers, effective widths, area, moduli, self weight and column offsets.
PassGeometry FootingGeometry(const Model& m);
// Writes the pass-wide values of g into r.
void StoreGeometry(const PassGeometry& g, AnalysisResults& r);

// The loads of one case as its steps use them: soil-check loads (V and the
// moments at the base centre), design loads for the bending design, the
// horizontal forces of the sliding check and the relief of the cantilevers.
struct CaseLoadSet {
    double V = 0;          // vertical load of the soil checks, kN
    double Mx = 0, My = 0; // moments of the soil checks at the base centre
    double pressureV = 0;  // vertical load of the design corner pressures
    // A stability factor of 0 leaves no load for the design corner pressures
    // of an eccentric case: its bending cannot be designed.
    bool noDesignPressure = false;
    double designMx = 0, designMy = 0;
    double designN = 0;              // design column load, not below 0
    double columnN = 0;              // column load as entered (centric design at the axis, A')
    double exG = 0, eyG = 0;         // eccentricities of the permanent share
    double Hx = 0, Hy = 0;           // horizontal forces of the sliding check
    double slidingFactor = 1;        // turns them into the forces of the DIN 1054 (11.76) check
    double reliefX = 0, reliefY = 0; // relief per metre for spans in x and in y, kN/m
    double frictionV = 0;            // vertical load of the friction resistance, after buoyancy
    // Generated combinations: the DIN 1054 (01.2005) check takes the design forces.
    bool generated = false;
    double designHx = 0, designHy = 0;
};

// The loads of collective i: relief, buoyancy, loads and moments at the
// base. Stores V, the design column load, the base moments, the eccentricities,
// A' pressure and the permanent eccentricities of case i.
CaseLoadSet CollectiveCaseLoads(const Model& m, const PassGeometry& g, int i, AnalysisResults& r);

// The two gaping-joint limits, of the total and of the permanent loads.
struct Admissibility {
    bool totalExceeded = false, permanentExceeded = false;
    int exceeded() const { return int(totalExceeded) + int(permanentExceeded); }
};
Admissibility CheckGapingLimits(double ex, double ey, double exG, double eyG, double bx, double by);

// Pressures at the corners 1..4 of a rigid rectangular base bx x by (m) that
// takes no tension, under V (kN) at (ex, ey) from the base centre: the linear
// pressure plane cut off at 0 whose compressed part carries V at (ex, ey).
// Inside the core it is the linear distribution. All 0 when V <= 0 or the
// resultant lies outside the base.
Row<double, 4> BiaxialGapingPressure(double V, double bx, double by, double ex, double ey);

// Sliding safety of one case; writes the action and resistance of
// the DIN 1054 (01.2005) check into case i.
double SlidingSafetyOf(const Model& m, const PassGeometry& g, const CaseLoadSet& c, double ex, double ey, int i,
                       AnalysisResults& r);

// The gaping-joint limits, the soil pressure case with sliding, the design moments
// and their section design for case i with the loads c. Eccentricities are
// read from r (the case loads stored them).
void AnalyseCase(const Model& m, const common::DesignTables& t, const PassGeometry& g, const CaseLoadSet& c, int i,
                 AnalysisResults& r);

// Designs the footing section of direction 1 (bars along x, width by, d2) or
// 2 (bars along y, width bx, d4) for the moment over the whole width.
StripDesign DesignBendingSection(const Model& m, const common::DesignTables& t, double moment, int direction);

} // namespace padfooting
