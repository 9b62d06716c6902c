#pragma once

#include "programs/steelbeam/model/model.h"

#include "families/beam/analysis/continuous_beam.h"
#include "families/beam/analysis/load_rows.h"

namespace steelbeam {

// The load cases of the entered beam, per girder: 4 per span and per
// cantilever, then the permanent one (4 (n + 2) + 1 in all).
beams::LoadCaseTable BuildLoadCases(const Model& m);
// A load row's span, kind or action as the load cases take it: rounded
// half to even; 0 for a value that is no number.
inline int wholeLoadNumber(double v) { return beams::nearestSpan(v); }
// Self weight [kN/m] of a section of A [cm²].
double SteelSelfWeight(double area);

// The system the solver and the force lines see.
beams::BeamSystem SteelBeamSystem(const Model& m);

// The result arrays of one run, sized by the spans and load cases, all 0.
void AllocateAnalysisArrays(Model& m);
// Support moments, end shears and support forces of load case k; appends
// the cantilevers' four end loads to the case when it needs them and
// records that it did.
void SolveSupportMoments(Model& m, int k);
void ComputeSupportForces(Model& m);
void ComputeCharacteristicSupportShears(Model& m);
void ScaleSupportForcesByGirderCount(Model& m);
void ComputeMomentEnvelope(Model& m);
void ComputeShearEnvelope(Model& m);
void ComputeMomentEnvelopeAccidental(Model& m);
void ComputeShearEnvelopeAccidental(Model& m);
void ComputeDeflectionLine(Model& m);

// The analysis after the input transfer, from load cases already built:
// false (and nothing changed) for a beam without any load; false, with the
// results out of date, for a cantilever below 0.
bool AnalyseBeam(Model& m);

} // namespace steelbeam
