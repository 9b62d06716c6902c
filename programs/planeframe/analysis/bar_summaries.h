#pragma once

#include "programs/planeframe/analysis/analysis_context.h"

namespace planeframe {

// Per result slot and bar as entered: the extremes of moment, shear and
// normal force, deflection and soil pressure with their places (each place
// a BarPointX value, or the bar length at the end, so that a reader finds
// the point again by equality), the short-form values of the bar and the
// largest absolute values of the slot over all bars. Covers the load cases,
// the combinations and the two envelope slots.
//
// MaxShearX is the place of MaxShear alone (and MinShearX that of
// MinShear); the place of MaxAbsShear is the one of whichever of the two is
// larger in magnitude, see MaxAbsShearX.
void ComputeBarSummaryValues(Analysis& a);

// The summaries of one slot taken in its lines' pass instead, bar after bar
// with the points in their order along the bar, so that no line is read
// back: the force lines give moment, shear and normal force, the deflection
// lines the deflection and the slot's largest displacement, and finishing
// stores what ComputeBarSummaryValues would, which then leaves the slot out.
// Only while Summary.enabled (a run whose lines stay as computed) and only
// when every bar as entered went through both passes of the slot.
void beginSlotSummary(Analysis& a, int slot);
// lines: ML, MR, QL, QR, NL, NR and the positions, 301 points each.
void summariseBarForces(Analysis& a, int bar, const double* lines);
void summariseBarDeflection(Analysis& a, int bar, const float* x, const double* w, const double* dx,
                            const double* dz);
void finishSlotSummary(Analysis& a, int slot);

// With sub-bars, a slot's extremes taken from its lines as they are carried
// back (while they are at hand) instead, with point numbers for the places:
// ComputeBarSummaryValues then looks up the positions, summarises the
// bedded bars (whose soil pressure comes after the run) and stores what it
// would have. Only in a run whose lines stay as carried back.
void takeSlotExtremes(Analysis& a, int slot);

// Where the largest absolute shear force of the bar lies [m].
float MaxAbsShearX(const Model& m, int slot, int bar);

} // namespace planeframe
