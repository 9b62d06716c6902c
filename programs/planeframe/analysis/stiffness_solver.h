#pragma once

#include "programs/planeframe/analysis/analysis_context.h"

#include <cmath>
#include <limits>

namespace planeframe {

// The stiffness method over the current (working) system, one load set at a
// time. Each stage rebuilds its part of Analysis::solver from the model.

// Equation numbers of every free node component and every released hinge
// component, node by node; the code numbers of every bar.
void NumberFreeDegreesOfFreedom(Analysis& a);
// Band columns of the system matrix, diagonal included (at least 1).
void ComputeBandwidth(Analysis& a);
// Local, transformation and global matrix of every bar (rigid ends).
void ComputeBarStiffnessMatrices(Analysis& a);
// The system matrix over the free degrees of freedom, assembled straight
// into its upper band (nothing else reads the full matrix).
void AssembleBandStiffnessMatrix(Analysis& a);
// Clamped-end forces of the loads inside every bar for the slot.
void ComputeBarEquivalentEndForces(Analysis& a, Int16 slot);
// Right-hand side of the slot: node loads on the nodes' own equations,
// point loads at bar ends, equivalent end forces of the loads inside bars.
void BuildReducedLoadVector(Analysis& a, Int16 slot);
// Both of the above from one reading of the slot's loads, with the same values.
void FormSlotLoadTerms(Analysis& a, Int16 slot);
// Banded Gauss elimination. An unstable system shows "Das eingegebene System
// ist instabil!", locks the output and sets CalcErrorFlag.
void SolveEquations(Analysis& a);

// Helpers shared with the other stages of a run.
// A whole number held by a cell, or 0 when it holds anything else.
inline int exactIndex(const Cell& c)
{
    const double v = c.num();
    if (!(v >= 1.0) || v > double(std::numeric_limits<int>::max()) || v != std::floor(v))
        return 0;
    return int(v);
}
// Direction cosines of a support turned by the given angle (degrees): a
// turned roller moves by q along (c, -s) in x and z (z pointing down) and
// reacts along (s, c). The solver and the reactions both take them here.
struct TurnedDirection {
    double c = 1.0, s = 0.0;
};
TurnedDirection turnedDirection(double degrees);

// Start (column 1) or end (column 2) node of a bar, 0 when there is none.
inline int barNode(const Model& m, int column, int bar)
{
    return m.BarTable.inRange(column, bar) ? exactIndex(m.BarTable(column, bar)) : 0;
}

} // namespace planeframe
