#pragma once

#include "programs/timberbeam/analysis/model.h"

namespace timberbeam {

// Design moment lines My,d and Mz,d of one girder: the fundamental
// combination (permanent loads 1,35-fold where they act unfavourably and
// 1,0-fold where they relieve), with the support and span extremes.
void ComputeMomentEnvelope(Model& m);
// Widens them by the accidental combination with snow as accidental action.
void ComputeMomentEnvelopeAccidental(Model& m);

// Design shear lines Vz,d and Vy,d, the support values, the span maxima and
// the governing sections of the shear check.
void ComputeShearEnvelope(Model& m);
void ComputeShearEnvelopeAccidental(Model& m);

// The ten load combinations of the biaxial bending check about both axes,
// and their governing moment pairs.
void ComputeMomentCombinations(Model& m);
void FindGoverningMomentCombinations(Model& m);

// Zero points of the permanent moment line My per span, seen from either
// end, with the design shear force there.
void FindMomentZeroPoints(Model& m);

} // namespace timberbeam
