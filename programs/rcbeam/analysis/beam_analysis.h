#pragma once

#include "programs/rcbeam/analysis/load_cases.h"
#include "programs/rcbeam/model/model.h"

#include "families/beam/analysis/continuous_beam.h"

#include <vector>

namespace rcbeam {

using beams::BeamSystem;
using beams::CaseSolution;
using beams::cantileverForces;
using beams::PointCount;
using beams::solveSupportMoments;
using beams::spanForces;

// Second moment of area [cm⁴] of a rectangle or of a T-section (cm).
double sectionInertia(double b0, double h0, double bpo, double hpo);

// A substitute span that stands in for a restrained end.
struct RestraintSpan {
    double length = 0;
    double stiffness = 0; // I_sub / I_1
    int farEnd = 0;       // 0 pinned, 1 fixed
};

// The substitute span at one end (side 1 left, 2 right) of the entered beam
// for an end condition of 3 (columns) or 4 (percent).
RestraintSpan restraintSpan(const Model& m, int side);

// Everything the design reads, in the entered numbering: spans 1..n,
// supports 1..n+1, cantilever sides 1 and 2, load cases 1..count.
struct BeamResults {
    bool computed = false;
    int spanCount = 0;
    int caseCount = 0;
    LoadCaseTable loadCases; // as generated, without the run's appended loads
    Array<double, 2> SupportMoments, SpanStartShears, SpanEndShears, CaseSupportForces; // (support, case)
    Array<double, 3> SpanMoments, SpanShears;                                         // (point, span, case)
    Array<double, 2> PointX;                                                          // (point, span)
    Array<double, 3> CantileverMoments, CantileverShears;                             // (point, side, case)
    Array<double, 2> CantileverPointX;                                                // (point, side)

    Array<double, 2> SupportForcesMax, SupportForcesMin; // (support, action type)
    Array<double, 2> SupportForceSums;                   // (support, 1 G | 2 sum of positive maxima)
    Array<double, 2> SupportForceExtremes;               // (support, 1 min | 2 max)
    Array<double, 1> SupportForcesQMin, SupportForceTotals;
    Array<double, 2> EndMomentsMax, EndMomentsMin; // (end, action type)
    Array<double, 2> EndMomentSums;                // (end, 1 permanent | 2 sum of maxima)
    Array<double, 1> EndMomentMinSum;
    Array<double, 1> SupportPressureForces, SupportPressures; // -1: only uplift
};

// Solves every load case of the entered beam (strip loads included) and,
// without strip loads, forms the support forces; computed stays false for a
// beam without loads.
BeamResults runBeamAnalysis(const Model& m);
// After the envelopes: with strip loads the load cases are solved again
// without them for the support forces; then the bearing pressures.
void finishSupportForces(const Model& m, BeamResults& r);

} // namespace rcbeam
