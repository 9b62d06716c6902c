#pragma once

// The design checks of the wall panel: shear of the panel, sill pressure,
// stability and tension of the ribs, sheathing bending, fastener
// withdrawal, the tie-down force and its anchors, and the summary.

#include "programs/timberwall/model/model.h"

namespace timberwall {

// Fresh panel actions (with the vertical-load split), then the checks in
// their order, the tie-down force and the two deflections.
void RunDesignChecks(Model& m);

void CheckShearParallel(Model& m);
void CheckCompressionPerpendicular(Model& m);
void CheckShearCombined(Model& m);

void CalcSillPressureFactor(Model& m);
void CheckSillPressure(Model& m);

void CalcRibBucklingFactor(Model& m);
void CalcRibLateralBucklingFactor(Model& m);
void CheckRibStability(Model& m);

void CheckRibTension(Model& m);

void CheckSheathingBending(Model& m);
// The force per fastener is halved with two staggered rows; a rib without
// withdrawal force has nothing to check.
void CheckFastenerWithdrawal(Model& m);

// Both leave the panel actions as they are.
void CalcTieDownForceSimplified(Model& m);
void CalcTieDownForceExact(Model& m);
// Rd of one anchor (anchors 1 to 12) and the force of the anchor bolt.
void CheckAnchoring(Model& m);

// The largest values over the ribs and AllChecksPassed.
void EvaluateCheckResults(Model& m);

} // namespace timberwall
