#pragma once

#include "programs/rcbeam/analysis/envelopes.h"

namespace rcbeam {

// Results of the last analysis run and the design's failure flag.
struct AnalysisState {
    BeamAnalysisRun run;
    int DesignAborted = 0; // 1 when the last design run stopped
};

// Deflection line of the pass with strip loads; filled by the design.
void computeDeflectionLine(const Model& m, AnalysisState& s);

// The analysis command: does nothing on an unloaded beam; otherwise the
// results become current (not when the last design run stopped) and the
// design is always due again.
void RunBeamAnalysis(Model& m, AnalysisState& s);

} // namespace rcbeam
