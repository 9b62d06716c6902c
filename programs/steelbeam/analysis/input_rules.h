#pragma once

#include "programs/steelbeam/model/model.h"
#include "families/beam/analysis/load_rows.h"

#include <vector>

namespace steelbeam {

// The load-table rules are the concrete beam's: one row as the rules see it.
using beams::LoadRow;

// Steel grade of an own profile from its stored V,pl,z,Rd [kN] and A-Vz
// [cm²]: fy = √3 · 1.1 · 10 · V / A, rounded in single precision. 0 when the
// row holds no shear area.
int ownProfileYieldStrength(double plasticShearZ, double shearAreaZ);
// 1 "S235" for 240, 2 "S355" for 360, 3 "anderes Material:" otherwise.
int gradeForYieldStrength(int fy);

// What the series (and, for own profiles, the kind as its cell holds it)
// offers of the design options.
struct SeriesOptions {
    bool forceElastic = false;   // "elastisch - elastisch" selected
    bool plasticOffered = true;  // "elastisch - plastisch" enabled
    bool alphaPlOffered = true;  // α*pl box enabled (else unchecked)
    bool angleIncrease = false;  // "bei Winkeln ..." checked and enabled
    bool weldedOffered = false;  // "geschweißtes Profil" enabled
};
SeriesOptions seriesOptions(int series, double ownProfileKind);

// Row of the profile list after a series change: the previous row, or the
// last row when the new series is shorter.
int profileRowFor(int previousRow, int rowCount);

// Fits the span loads to their spans (x and length at most L, a partial
// trapezoid beyond the span becomes the whole span); span numbers above
// spanCount become spanCount without counting. Returns the adjustments.
int fitSpanLoads(std::vector<LoadRow>& rows, const Model& m);

// The cantilever loads against the cantilevers: without cantilevers the
// rows go (one adjustment); a row of a cantilever that no longer exists
// moves to the other one at x 0; positions beyond a cantilever's length are
// pulled back, except on a cantilever below 0, whose rows stay. Returns the
// adjustments.
int fitCantileverLoads(Model& m);

// A variable value of action 2 (snow) anywhere.
bool hasSnowLoads(const Model& m);

} // namespace steelbeam
