#pragma once

#include "programs/timberbeam/analysis/analysis_driver.h"
#include "programs/timberbeam/model/model.h"

namespace timberbeam {

// The solution arrays of one run, sized by the spans and load cases, all 0.
void AllocateAnalysisArrays(Model& m);
// Load case k on the beam family's continuous-beam solver; records whether the
// solver appended the cantilevers' four end items to the case.
void SolveSupportMoments(Model& m, int k);
// Moments and shears at points 0..500 of span s (cantilever c) of case k.
void ComputeSpanForces(Model& m, int s, int k);
void ComputeCantileverForces(Model& m, int c, int k);
// The end items the solver appended come off again, exactly where it did.
void RemoveCantileverEndItems(Model& m);

// Characteristic support forces per support, action and axis, and the
// start moment of span 1 from the left end condition.
void ComputeSupportForces(Model& m);
void EmptyAnalysisStep(Model& m);
void ScaleSupportForcesByGirderCount(Model& m);

// The steps of the analysis as this subsystem carries them out; the
// deflections and the design are the design's steps.
class AnalysisSteps : public BeamSteps {
public:
    void run(Step step, Model& m, int loadCase = 0, int index = 0) override;
};

} // namespace timberbeam
