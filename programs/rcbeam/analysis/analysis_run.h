#pragma once

#include "programs/rcbeam/analysis/envelopes.h"

#include <functional>

namespace rcbeam {

// Deflection limit lines in state I [cm]: (point, member, 1 lower | 2
// upper line); members spans 1..n, n + 1 left, n + 2 right cantilever
// (cantilever points from the free end).
struct DeflectionResults {
    double ConcreteModulus = 0; // [kN/cm²]
    Array<double, 3> DeflectionLine;
    Array<double, 1> SpanMaxDeflection, SpanMaxDeflectionX;
    Array<double, 1> CantileverMaxDeflection;
    double MaxAbsDeflection = 0;
};

// Modulus of elasticity [kN/cm²] of a concrete class (lightweight scaled
// by the dry density).
double concreteModulus(int concreteClass, double dryDensity);

// Results of the last analysis run and the design's failure flag.
struct AnalysisState {
    BeamAnalysisRun run;
    DeflectionResults deflection;
    int DesignAborted = 0; // 1 when the last design run stopped
};

// Deflection line of the pass with strip loads; filled by the design.
void computeDeflectionLine(const Model& m, AnalysisState& s);

// The analysis command: first the input transfer (transferInput, when
// given: it also sets HasSnowLoads); then nothing on an unloaded beam;
// otherwise the results become current (not when the last design run
// stopped) and the design is always due again.
void RunBeamAnalysis(Model& m, AnalysisState& s, const std::function<void()>& transferInput = {});

} // namespace rcbeam
