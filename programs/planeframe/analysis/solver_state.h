#pragma once

#include "common/core/band_solver.h"
#include "programs/planeframe/model/model.h"

#include <array>
#include <cstddef>
#include <vector>

namespace planeframe {

using common::BandMatrix;
using common::BandSolveResult;
using common::factoriseBand;
using common::kPivotLimit;
using common::solveBand;
using common::substituteBand;

// The equations of one solver pass, rebuilt at every pass. The result
// computations read the code numbers, the three bar matrices, the equivalent
// end forces and the solution of the same pass.
struct SolverState {
    // Code numbers per code position 0..6 and bar 0..BarCount (0 = held);
    // position 0 and bar 0 are never written.
    Array<int, 2> DofCodesFree;
    // The node's own equation number per direction 1..3 and node 1..NodeCount
    // (0 = held), so that node loads reach the node and not a hinge.
    Array<int, 2> NodeDofNumbers;
    // What each code stands for: displacement = factor x unknown. Empty while
    // every factor is 1; at a turned roller the node's x and z share one
    // unknown along the rolling direction, with factors cos a and -sin a.
    // Index 7 * bar + position for the bars, 3 * node + direction - 1 for
    // the nodes.
    std::vector<double> DofFactors;
    std::vector<double> NodeDofFactors;
    int FreeDofCount = 0;
    int Bandwidth = 1;
    // False: every pass factorises its matrix afresh (the plain path the
    // reuse of a factorisation is checked against).
    bool ReuseFactorisation = true;
    std::array<int, 7> BarCodeNumbers{}; // positions 1..6 of the bar in work

    // Row 1..6, column 1..6, bar 1..BarCount.
    Array<double, 3> LocalBarStiffness;
    Array<double, 3> BarTransformation;
    Array<double, 3> GlobalBarStiffness;
    // What each bar's three matrices were formed from (E, A, I, L, c, s),
    // index bar: a later pass whose values are the same bits keeps them.
    // Only ComputeBarStiffnessMatrices writes the matrices and these.
    struct BarMatrixInputs {
        std::array<double, 6> values{};
        int section = 0; // the start section the values were read from
        bool formed = false;
    };
    std::vector<BarMatrixInputs> BarMatrixSources;

    // Rows 0..FreeDofCount, band columns 0..Bandwidth, as assembled (moved
    // into Factors when it is factorised).
    BandMatrix BandStiffness;
    // The factors of the matrices factorised last, the most recent first,
    // each with what its matrix was assembled from (the code numbers and the
    // global bar matrices, which fix every entry of the band): a pass whose
    // matrix would be assembled from the same substitutes on that factor and
    // assembles nothing. At most KeptFactors, and no more than
    // KeptFactorBytes together unless it is the one.
    struct Factor {
        Array<int, 2> codes;
        Array<double, 3> bars;
        std::vector<double> dofFactors;
        BandMatrix factor;
    };
    static constexpr std::size_t KeptFactors = 4;
    static constexpr std::size_t KeptFactorBytes = std::size_t(64) << 20;
    std::vector<Factor> Factors;
    // The kept factor this pass substitutes on (index into Factors), or -1
    // when BandStiffness holds the assembled band to factorise.
    int ReusedFactor = -1;
    // Band factorisations and substitutions of the run (for the benchmark).
    int Factorisations = 0;
    int Substitutions = 0;

    double dofFactor(int position, int bar) const
    {
        const std::size_t at = std::size_t(7) * std::size_t(bar) + std::size_t(position);
        return bar >= 0 && position >= 0 && at < DofFactors.size() ? DofFactors[at] : 1.0;
    }
    double nodeDofFactor(int direction, int node) const
    {
        const std::size_t at = std::size_t(3) * std::size_t(node) + std::size_t(direction - 1);
        return node >= 0 && direction >= 1 && at < NodeDofFactors.size() ? NodeDofFactors[at] : 1.0;
    }

    // Component 1..6, bar 1..BarCount: clamped-end forces of the loads inside
    // each bar, global directions, for the slot built last.
    Array<double, 2> BarEquivalentEndForces;
    // Index 0..FreeDofCount; element 0 collects components at held freedoms.
    std::vector<double> ReducedLoadVector;
    // Index 1..FreeDofCount (element 0 unused): displacements in m and rad.
    std::vector<double> SolutionVector;
};

} // namespace planeframe
