#pragma once

#include "programs/planeframe/design/design_state.h"

namespace planeframe {

// Section values at the 301 points of every bar into DesignSectionValues:
// constant bars from their section's rows, haunched ones from the outline
// with the varying height interpolated.
void PrepareDesignSectionValues(const Model& m, DesignState& d);

// Buckling lengths and slenderness of every bar, for steel bars the relative
// slenderness and kappa, and the three buckling-bar counts.
void PrepareBucklingData(const Model& m, DesignState& d);
// The bars with a buckling factor, in all and of steel and of timber.
void CountBucklingBars(const Model& m, DesignState& d);
// DIN 18800-2 reduction factor at relative slenderness lambdaBar.
double steelBucklingReduction(double lambdaBar, double alpha);
// Imperfection factor of buckling curve 1..4 (a..d); curve a otherwise.
double imperfectionFactor(double curve);

// Characteristic strengths [N/mm²] of a timber strength class.
struct TimberStrengths {
    double fmk, ft0k, fc0k, fvk;
};
// The row of the built-in table for a timber code, nullptr for any other code.
const TimberStrengths* timberStrengthsOf(double code);

// Strengths and modulus per bar.
void LoadTimberStrengths(const Model& m, DesignState& d);

// kmod per combination: the largest kmod among the action categories of the
// combination's terms that carry load (Gamma,F * Psi,0 not 0).
void PrepareLfkDesignData(const Model& m, DesignState& d);

// The characteristic values per section for the printout.
void CopySectionProperties(const Model& m, DesignState& d);

} // namespace planeframe
