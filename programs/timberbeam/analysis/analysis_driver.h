#pragma once

#include "programs/timberbeam/model/model.h"

namespace timberbeam {

// The steps of the continuous-beam analysis and of the design that the
// driver calls, in the order of a run.
enum class Step {
    AllocateAnalysisArrays,
    BuildLoadCases,
    SolveSupportMoments,     // per load case
    ComputeSpanForces,       // per load case and span
    ComputeCantileverForces, // per load case and cantilever
    RemoveCantileverEndItems,
    ComputeSupportForces,
    ComputeMomentEnvelope,
    ComputeMomentEnvelopeAccidental,
    ComputeMomentCombinations,
    ComputeShearEnvelope,
    ComputeShearEnvelopeAccidental,
    ComputeShearCombinations,
    ComputeDeflectionLine,
    ComputeSpanExtremes,
    FindMomentZeroPoints,
    ComputeFireMomentEnvelope,
    ComputeFireShearEnvelope,
    CheckVibration,
    ScaleSupportForcesByGirderCount,
    DesignTimberBeam,
    CheckBearingPressure,
    DesignForFire,
    CheckDeflection,
};

// Who carries out the steps: the analysis and design subsystems.
class BeamSteps {
public:
    virtual ~BeamSteps() = default;
    // loadCase, index: the load case and the span (1..n) or cantilever
    // (1 left, 2 right) of the per-case steps; 0 otherwise.
    virtual void run(Step step, Model& m, int loadCase = 0, int index = 0) = 0;
};

// The analysis after the input transfer: the combination texts made anew,
// nothing more without loads; else every step in its order, and the
// results current at the end.
void runBeamAnalysis(Model& m, BeamSteps& steps);
// The design steps a result command and "Bemessung starten" run.
void runDesignSteps(Model& m, BeamSteps& steps);

} // namespace timberbeam
