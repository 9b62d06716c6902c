#pragma once

// The diaphragm's plane-frame stiffness solver: numbering of the free degrees
// of freedom (a released member end gets one of its own), member matrices,
// band assembly, fixed-end forces and right-hand side, banded elimination,
// end forces, support reactions and the lines of forces and deflections at
// 301 stations per member.

#include "programs/timberdiaphragm/analysis/frame_loads.h"
#include "programs/timberdiaphragm/analysis/frame_model.h"

#include "common/core/array.h"
#include "common/core/band_solver.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace timberdiaphragm {

inline constexpr int FrameLastStation = 300;

inline const QString kUnstableSystemMessage = QStringLiteral("Das eingegebene System ist instabil!");

// What the solver writes, sized from the model it solved.
struct FrameSolution {
    // (component 1..6, member): N, V, M at the start, then at the end [kN, kNm].
    common::Array<double, 2> MemberEndForces;
    // (component 1..3, node): x and z [cm], rotation [rad].
    common::Array<double, 2> NodeDeformations;
    // (component 1..3, node): x on the structure, z of the structure on the
    // support, moment [kN, kNm].
    common::Array<float, 2> SupportReactions;
    // (station 0..300, member) [m].
    common::Array<float, 2> MemberPointX;
    // (station 0..300, member): just left and just right of the station.
    common::Array<double, 2> MomentLeft, MomentRight, ShearLeft, ShearRight, NormalLeft;
    common::Array<float, 2> NormalRight;
    // (station 0..300, member): displacement in global x and z [cm].
    common::Array<double, 2> DisplacementLineX, DisplacementLineZ;
    common::Array<float, 2> DisplacementLineZSingle;
};

// The solver's working data of one solution.
struct FrameSolverState {
    // (position 1..6, member): the free degree of freedom of each end
    // component, 0 where it is held.
    common::Array<int, 2> DofCodesFree;
    std::int16_t FreeDofCount = 0;
    std::int16_t Bandwidth = 1;
    // (row 1..6, column 1..6, member).
    common::Array<double, 3> MemberLocalStiffness, MemberTransformation, MemberGlobalStiffness;
    common::BandMatrix BandStiffness;
    // (component 1..6, member), global components, in the sense of the loads.
    common::Array<double, 2> FixedEndForces;
    // Entries 1..FreeDofCount; entry 0 unused.
    std::vector<double> ReducedLoadVector, SolutionVector;
    // (component 1..6, member).
    common::Array<double, 2> MemberGlobalEndDisplacements, MemberLocalEndDisplacements, MemberDisplacementEndForces;
};

enum class FrameSolveStatus { Solved, Unstable };

// Every result array, zero, for the members and nodes of the model.
void DimensionMemberResultArrays(const FrameModel& f, FrameSolution& r);

void NumberFreeDegreesOfFreedom(const FrameModel& f, FrameSolverState& s);
void ComputeBandwidth(const FrameModel& f, FrameSolverState& s);
void ComputeBarStiffnessMatrices(const FrameModel& f, FrameSolverState& s);
// The upper band of the stiffness over the free degrees of freedom.
void AssembleBandStiffnessMatrix(const FrameModel& f, FrameSolverState& s);
// Fixed-end forces; a point load within 0.001 m of an end node sits on it.
void BuildFullLoadVector(const FrameModel& f, const FrameLoads& l, FrameSolverState& s);
// Right-hand side; here a point load within 0.01 m of the end node sits on it.
void BuildReducedLoadVector(const FrameModel& f, const FrameLoads& l, FrameSolverState& s);
// On Unstable the solution vector still holds the right-hand side.
FrameSolveStatus SolveEquations(FrameSolverState& s);
void ComputeBarEndDisplacements(const FrameModel& f, FrameSolverState& s, FrameSolution& r);
void ComputeBarEndForces(const FrameModel& f, FrameSolverState& s, FrameSolution& r);
void ComputeSupportReactions(const FrameModel& f, const FrameLoads& l, const FrameSolverState& s, FrameSolution& r);
void ComputeInternalForceLines(const FrameModel& f, const FrameLoads& l, FrameSolution& r);
void ComputeDeflectionLines(const FrameModel& f, const FrameLoads& l, const FrameSolverState& s, FrameSolution& r);

// All steps in their order. An unstable system stops after the elimination
// and leaves the results at zero: nothing computed from an unsolved system
// reaches a reader.
FrameSolveStatus SolveFrameModel(const FrameModel& f, const FrameLoads& l, FrameSolverState& s, FrameSolution& r);

} // namespace timberdiaphragm
