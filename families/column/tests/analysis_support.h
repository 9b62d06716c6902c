#pragma once

// The column's analysis as the tests drive it.

#include "families/column/analysis/column_analysis.h"

namespace columns::testing {

inline ColumnInput column(int system, double h)
{
    ColumnInput in;
    in.SystemKind = system;
    in.ColumnHeight = h;
    return in;
}

// The chain as the calculation driver runs it, up to the reactions.
inline void solveToReactions(ColumnAnalysis& a, const ColumnInput& in)
{
    InitAnalysisArrays(a);
    BuildLoadSets(a, in);
    for (int s = 1; s <= 10; ++s) {
        if ((s == 9 && in.ImpactLoadY == 0) || (s == 10 && in.ImpactLoadZ == 0))
            continue;
        if (solvedAsCantilever(in, s)) {
            ComputeCantileverForceLines(a, in, 1, s);
            ComputeCantileverReactions(a, in, s);
        } else {
            ComputeFixedEndForces(a, in, s);
            ComputeFieldForceLines(a, in, 1, 500, s);
        }
    }
    CollectSupportReactions(a, in);
}

inline ColumnAnalysis solvedToReactions(const ColumnInput& in)
{
    ColumnAnalysis a;
    solveToReactions(a, in);
    return a;
}

} // namespace columns::testing
