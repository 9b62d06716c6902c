#pragma once

// The first-order direct stiffness method of the plane frame that the purlin
// runs load case by load case: numbering, member matrices, band assembly,
// fixed-end forces, solution, end forces, reactions and the lines of forces
// and deflections. contrafter runs the same steps on its own model, with its
// own point count and its own meaning of load type 4.

#include "common/core/array.h"
#include "common/core/band_solver.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace roof {

// Limits of the model.
inline constexpr int kMaxNodes = 100;
inline constexpr int kMaxSupports = 25;
// Load-case slots of every per-load-case array; the last one stays 0.
inline constexpr int kLoadCaseSlots = 14;
// Result points per member of the purlin (0 .. 100).
inline constexpr int kPurlinPointCount = 101;
// Pivots below this magnitude mark a mechanism.
inline constexpr double kUnstablePivot = common::kPivotLimit;

// The plane-frame model: nodes on x, members between them, supports, releases
// and the one cross-section.
struct BeamModel {
    int NodeCount = 0;
    int MemberCount = 0;
    common::Array<double, 1> NodeX{common::Bounds{1, kMaxNodes}};
    common::Array<float, 1> NodeZ{common::Bounds{1, kMaxNodes}};
    common::Array<float, 1> SupportX{common::Bounds{1, kMaxSupports}};
    // Per node and component (1 x, 2 z, 3 rotation): 0 held, 1 free.
    common::Array<int, 2> SupportFixity{common::Bounds{1, kMaxNodes}, common::Bounds{1, 3}};
    // Per member: 1 start node, 2 end node, 3 section, 4..6 releases at the
    // start, 7..9 at the end (1 released).
    common::Array<int, 2> MemberTable{common::Bounds{1, kMaxNodes}, common::Bounds{1, 9}};
    // Row 1 is the name, rows 2..6 E [kN/cm²], A [cm²], Iy [cm⁴], αT, Iz [cm⁴].
    QString SectionName;
    common::Array<double, 2> SectionTable{common::Bounds{1, 6}, common::Bounds{1, 1}};
    common::Array<double, 1> MemberDx{common::Bounds{1, kMaxNodes}};
    common::Array<float, 1> MemberDz{common::Bounds{1, kMaxNodes}};
    common::Array<double, 1> MemberLength{common::Bounds{1, kMaxNodes}};
    common::Array<double, 1> MemberSin{common::Bounds{1, kMaxNodes}};
    common::Array<double, 1> MemberCos{common::Bounds{1, kMaxNodes}};
    common::Array<double, 1> MemberAbsDx{common::Bounds{1, kMaxNodes}};
    common::Array<double, 1> MemberAbsDz{common::Bounds{1, kMaxNodes}};
    int ReleasedComponentCount = 0;
};

// Direction, length, projections of every member and the released count.
void ComputeMemberGeometry(BeamModel& b);

// One member load item. Type: 1 line load over the whole member, 2 point
// load, 3 point moment, 4 temperature or axial point force (by the solver's
// options). Direction: 1 global x, 2 global z, 3 across the member, 4 along
// its axis.
struct MemberLoadItem {
    int MemberLoadMember = 0;
    int MemberLoadType = 0;
    std::int16_t MemberLoadDirection = 0;
    double MemberLoadQxStart = 0, MemberLoadQxEnd = 0;
    double MemberLoadQzStart = 0, MemberLoadQzEnd = 0;
    double MemberLoadQnStart = 0;
    float MemberLoadQnEnd = 0;
    double MemberLoadX = 0;
    double MemberLoadPx = 0, MemberLoadPz = 0, MemberLoadPn = 0;
    float MemberLoadMoment = 0;
};

struct NodeLoad {
    int NodeLoadNode = 0;
    double NodeLoadFx = 0, NodeLoadFz = 0, NodeLoadM = 0;
};

// The loads of every load case: one growing item list per load case, so no
// generator ever runs out of slots.
struct LoadStore {
    int LoadCaseCount = 0;
    common::Array<std::vector<MemberLoadItem>, 1> MemberLoads{common::Bounds{1, kLoadCaseSlots}};
    common::Array<int, 1> NodeLoadCount{common::Bounds{1, kLoadCaseSlots}};
    common::Array<std::vector<NodeLoad>, 1> NodeLoads{common::Bounds{1, kLoadCaseSlots}};

    int MemberLoadCount(int loadCase) const { return int(MemberLoads(loadCase).size()); }
    // Appends an empty item to the load case and returns it.
    MemberLoadItem& append(int loadCase);
    void clear(int loadCase);
};

// Re-creates the store empty.
void SizeLoadArrays(LoadStore& s);

// The results of every load case.
struct FrameResults {
    int PointCount = kPurlinPointCount;
    // (member, 1..6, load case): N, Q, M at the start, then at the end.
    common::Array<double, 3> MemberEndForces;
    // (node, 1..3, load case): along +x, against the load, moment.
    common::Array<float, 3> SupportReactions;
    // (node, 1..3, load case): x [cm], z [cm], rotation [rad].
    common::Array<double, 3> NodeDeformations;
    // (member, point 0..PointCount-1).
    common::Array<float, 2> MemberPointX;
    // (member, point, load case).
    common::Array<double, 3> MomentLeft, MomentRight, ShearLeft, ShearRight, NormalLeft;
    common::Array<float, 3> NormalRight;
    common::Array<double, 3> DisplacementLineX, DisplacementLineZ, DisplacementLineAxial;
    common::Array<float, 3> DisplacementLineTransverse, DeflectionLine;
    // (load case, diagram 1..8).
    common::Array<float, 2> DiagramScaleMax;
};

// Re-creates every result array empty for the model's members and nodes.
void DimensionResultArrays(const BeamModel& b, FrameResults& r, int pointCount = kPurlinPointCount);

enum class LoadType4 {
    // ΔT of the member (°C) in MemberLoadPn.
    Temperature,
    // A point force along the member axis, MemberLoadPn at MemberLoadX.
    AxialPointForce,
};

struct SolverOptions {
    LoadType4 loadType4 = LoadType4::Temperature;
};

// The working data of one load case.
struct FrameSolverState {
    // (member, 1..6): equation of each end component, 0 held.
    common::Array<int, 2> DofCodesFree;
    int FreeDofCount = 0;
    int Bandwidth = 1;
    // (member, 1..6, 1..6).
    common::Array<double, 3> MemberStiffnessLocal, MemberRotation, MemberStiffnessGlobal;
    common::BandMatrix BandStiffness;
    // (member, 1..6), global components.
    common::Array<double, 2> MemberFixedEndForces;
    // 1..FreeDofCount, entry 0 unused.
    std::vector<double> ReducedLoadVector, SolutionVector;
    common::Array<double, 2> MemberEndDisplacements, MemberEndDisplacementsLocal, MemberEndForcesLocal;
};

void NumberFreeDegreesOfFreedom(const BeamModel& b, FrameSolverState& s);
void ComputeBandwidth(const BeamModel& b, FrameSolverState& s);
// inertiaRow: the row of SectionTable (4 Iy, 6 Iz) of the load case.
void ComputeMemberStiffnessMatrices(const BeamModel& b, int inertiaRow, FrameSolverState& s);
// The upper band of the stiffness over the free equations, assembled directly.
void AssembleBandStiffnessMatrix(const BeamModel& b, FrameSolverState& s);
void ComputeFixedEndForces(const BeamModel& b, const LoadStore& loads, int loadCase, const SolverOptions& o,
                           FrameSolverState& s);
void BuildReducedLoadVector(const BeamModel& b, const LoadStore& loads, int loadCase, const SolverOptions& o,
                            FrameSolverState& s);
// False when a pivot vanishes: the system is a mechanism.
bool SolveEquations(FrameSolverState& s);
void ComputeMemberEndDisplacements(const BeamModel& b, int loadCase, FrameSolverState& s, FrameResults& r);
void ComputeMemberEndForces(const BeamModel& b, int loadCase, FrameSolverState& s, FrameResults& r);
void ComputeSupportReactions(const BeamModel& b, const LoadStore& loads, int loadCase, const SolverOptions& o,
                             const FrameSolverState& s, FrameResults& r);
void ComputeInternalForceLines(const BeamModel& b, const LoadStore& loads, int loadCase, const SolverOptions& o,
                               const FrameSolverState& s, FrameResults& r);
void ComputeDeflectionLines(const BeamModel& b, const LoadStore& loads, int loadCase, int inertiaRow,
                            const FrameSolverState& s, FrameResults& r);

// All steps of one load case in their order; false when the system is
// unstable, and then the results of the load case stay as they were.
bool solveLoadCase(const BeamModel& b, const LoadStore& loads, int loadCase, int inertiaRow, const SolverOptions& o,
                   FrameSolverState& s, FrameResults& r);

} // namespace roof
