#pragma once

#include "programs/timberbeam/model/model.h"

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

// The ten combinations of the shear check about both axes (near-support
// point loads first, the governing shear pairs last).
void ComputeShearCombinations(Model& m);
// Design values F and beta F of the point loads near each support end, and
// their fire values.
void ComputeNearSupportPointLoads(Model& m);
// Per combination the largest Vz,d (Vy,d) at the check sections beside the
// supports, with the simultaneous Vy,d (Vz,d).
void FindGoverningShearCombinations(Model& m);

// The fire situation: G + psi1 of one leading action + psi2 of the others.
void ComputeFireMomentEnvelope(Model& m);
void ComputeFireShearEnvelope(Model& m);

// Characteristic shears beside every support per action and axis.
void ComputeSpanExtremes(Model& m);

// The root moments of the cantilevers at the end supports of the span lines
// where both agree in sign.
void TakeCantileverRootMoments(Model& m);

// Zero points of the permanent moment line My per span, seen from either
// end, with the design shear force there.
void FindMomentZeroPoints(Model& m);

} // namespace timberbeam
