#pragma once

#include "programs/rcbeam/design/design_results.h"

namespace rcbeam {

// Shear through the joint between two concreting stages: a beam over its
// T-sections (JointWidth), a plate per metre. A plate whose joint struts
// fail stops with JointCheckAborted and JointAbortMessage.
void DesignJointShearBeam(const Model& m, const BeamResults& r, const Envelopes& e, DesignResults& d);
void DesignJointShearPlate(const Model& m, const BeamResults& r, const Envelopes& e, DesignResults& d);

// Shear between web and flange of T-beams per sub-section of every span
// with a flange; column 10 holds 1000000 where the flange is not in
// compression.
void DesignFlangeShear(const Model& m, const BeamResults& r, const Envelopes& e, DesignResults& d);

inline constexpr double NoFlangeCompression = 1000000;

} // namespace rcbeam
