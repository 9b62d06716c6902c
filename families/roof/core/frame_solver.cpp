/*
 * Solves a plane frame for one load case by the displacement method with a banded stiffness
 * matrix. solveLoadCase runs the steps in a fixed order: number the unknowns, build and assemble
 * the stiffness, turn the loads into node forces, solve, then recover displacements, end forces,
 * reactions and the lines along each member. The steps hand their work on through FrameSolverState
 * and write to the slot of the load case in FrameResults. ComputeMemberGeometry, SizeLoadArrays
 * and DimensionResultArrays are not part of that run and must come before it. Lengths are in m,
 * while stored displacements are in cm.
 */
#include "families/roof/core/frame_solver.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace roof {

using common::Bounds;

namespace {

// Unit factor: kN/cm² · cm⁴ into kNm².
constexpr double kEIFactor = 1e-4;
// A point load this close to a member end acts on the node.
constexpr double kEndTolerance = 0.001;
// End forces below this are noise of the solution.
constexpr double kZeroForce = 1e-7;

// Zero gives 0, not 1, so the load terms of a horizontal or vertical member drop out for the
// direction it does not extend in.
double sgn(double v)
{
    return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0;
}

// The items of the load case grouped by member (1..MemberCount); items on a
// member the model lacks are left out.
std::vector<std::vector<const MemberLoadItem*>> itemsByMember(const BeamModel& b, const LoadStore& loads,
                                                              int loadCase)
{
    // Slot 0 stays empty so that the member number is the index. The entries point into the load
    // store, which must not change while they are in use.
    std::vector<std::vector<const MemberLoadItem*>> by(std::size_t(b.MemberCount + 1));
    // A load case outside the store counts as one without member loads, not as an error.
    if (!loads.MemberLoads.inRange(loadCase))
        return by;
    for (const MemberLoadItem& it : loads.MemberLoads(loadCase))
        if (it.MemberLoadMember >= 1 && it.MemberLoadMember <= b.MemberCount)
            by[std::size_t(it.MemberLoadMember)].push_back(&it);
    return by;
}

// Type 4 is a point force or a temperature load, depending on the option. Type 1, the line load,
// passes this test as well, so callers sort it out themselves.
bool isPointKind(const MemberLoadItem& it, const SolverOptions& o)
{
    return it.MemberLoadType != 4 || o.loadType4 == LoadType4::AxialPointForce;
}

// Such an item acts with MemberLoadPn along the member; its x and z components are not used.
bool alongAxis(const MemberLoadItem& it)
{
    return it.MemberLoadDirection == 4 || it.MemberLoadType == 4;
}

// The global components x, z and the moment of a point item that acts on a
// node of member m. An axial force is turned as the fixed-end forces are.
std::array<double, 3> nodeForce(const BeamModel& b, int m, const MemberLoadItem& it, const SolverOptions& o)
{
    if (!alongAxis(it))
        return {it.MemberLoadPx, it.MemberLoadPz, it.MemberLoadMoment};
    // A temperature load puts nothing on the node here; its effect comes from
    // ComputeFixedEndForces.
    if (!isPointKind(it, o))
        return {0, 0, 0};
    // The inverse of the rotation in ComputeMemberStiffnessMatrices: with cosine 0.8 and sine 0.6
    // an axial force of 10 becomes 8 in x and -6 in z.
    return {b.MemberCos(m) * it.MemberLoadPn, -b.MemberSin(m) * it.MemberLoadPn, 0};
}

} // namespace

// Fill the returned item before appending the next one to the same case, as a growing list may
// move its elements.
MemberLoadItem& LoadStore::append(int loadCase)
{
    return MemberLoads(loadCase).emplace_back();
}

// Count and list of the node loads are reset together, since BuildReducedLoadVector takes the
// smaller of the two.
void LoadStore::clear(int loadCase)
{
    MemberLoads(loadCase).clear();
    NodeLoadCount(loadCase) = 0;
    NodeLoads(loadCase).clear();
}

// Needed before append and clear, which index the load case directly.
void SizeLoadArrays(LoadStore& s)
{
    s.MemberLoads.redim(Bounds{1, kLoadCaseSlots});
    s.NodeLoadCount.redim(Bounds{1, kLoadCaseSlots});
    s.NodeLoads.redim(Bounds{1, kLoadCaseSlots});
}

// Columns 1 and 2 of MemberTable are the start and end node, column 3 is the section, 4 to 6 are
// the releases at the start and 7 to 9 those at the end. A member from (0, 0) to (4, 3) gets the
// length 5, sine 0.6 and cosine 0.8.
void ComputeMemberGeometry(BeamModel& b)
{
    // Without members the arrays still get a size, so that later access by index finds cells.
    const int n = b.MemberCount < 1 ? kMaxNodes : b.MemberCount;
    for (auto* a : {&b.MemberDx, &b.MemberLength, &b.MemberSin, &b.MemberCos, &b.MemberAbsDx, &b.MemberAbsDz})
        a->redim(Bounds{1, n});
    b.MemberDz.redim(Bounds{1, n});
    b.ReleasedComponentCount = 0;
    if (b.MemberCount < 1)
        return;
    for (int m = 1; m <= b.MemberCount; ++m) {
        const int i = b.MemberTable(m, 1), j = b.MemberTable(m, 2);
        // A member with an unknown node gets no geometry and no count of its releases. The solver
        // steps that divide by the length skip members whose length is not above zero.
        if (!b.NodeX.inRange(i) || !b.NodeX.inRange(j))
            continue;
        const double dx = b.NodeX(j) - b.NodeX(i);
        const float dz = b.NodeZ(j) - b.NodeZ(i);
        const double l = std::sqrt(dx * dx + double(dz) * double(dz));
        b.MemberDx(m) = dx;
        b.MemberDz(m) = dz;
        b.MemberLength(m) = l;
        // Nodes in the same place would divide by zero here.
        if (l > 0) {
            b.MemberSin(m) = dz / l;
            b.MemberCos(m) = dx / l;
        }
        b.MemberAbsDx(m) = std::fabs(dx);
        b.MemberAbsDz(m) = std::fabs(dz);
        for (int c = 4; c <= 9; ++c)
            if (b.MemberTable(m, c) == 1)
                ++b.ReleasedComponentCount;
    }
}

// Points run from 0 to pointCount - 1, so 11 points cut a member into 10 equal parts. The later
// steps take the count from r.PointCount, which must therefore match these bounds.
void DimensionResultArrays(const BeamModel& b, FrameResults& r, int pointCount)
{
    const Bounds members{1, b.MemberCount}, nodes{1, b.NodeCount}, cases{1, kLoadCaseSlots};
    const Bounds points{0, pointCount - 1};
    r.PointCount = pointCount;
    r.MemberEndForces.redim(members, Bounds{1, 6}, cases);
    r.SupportReactions.redim(nodes, Bounds{1, 3}, cases);
    r.NodeDeformations.redim(nodes, Bounds{1, 3}, cases);
    r.MemberPointX.redim(members, points);
    for (auto* a : {&r.MomentLeft, &r.MomentRight, &r.ShearLeft, &r.ShearRight, &r.NormalLeft, &r.DisplacementLineX,
                    &r.DisplacementLineZ, &r.DisplacementLineAxial})
        a->redim(members, points, cases);
    for (auto* a : {&r.NormalRight, &r.DisplacementLineTransverse, &r.DeflectionLine})
        a->redim(members, points, cases);
    r.DiagramScaleMax.redim(cases, Bounds{1, 8});
}

// Fixity 1 means free and gets an equation, 0 means held. Member ends at a node share its number,
// and a component without an equation must read 0, which the later steps take as zero
// displacement. A single member with held translations and free rotations gets 1 for the rotation
// at its start and 2 at its end. As numbers follow the nodes, the node order decides the
// bandwidth.
void NumberFreeDegreesOfFreedom(const BeamModel& b, FrameSolverState& s)
{
    s.FreeDofCount = 0;
    s.DofCodesFree.redim(Bounds{1, std::max(b.MemberCount, 1)}, Bounds{1, 6});
    for (int n = 1; n <= b.NodeCount; ++n) {
        for (int c = 1; c <= 3; ++c) {
            if (b.SupportFixity(n, c) == 1) {
                ++s.FreeDofCount;
                for (int m = 1; m <= b.MemberCount; ++m) {
                    if (b.MemberTable(m, 1) == n)
                        s.DofCodesFree(m, c) = s.FreeDofCount;
                    if (b.MemberTable(m, 2) == n)
                        s.DofCodesFree(m, 3 + c) = s.FreeDofCount;
                }
            }
            // Has to come after the shared numbering, because it overwrites the shared number of
            // the released end with one of its own.
            if (b.ReleasedComponentCount > 0) {
                // A released end has its own equation, held node or not.
                for (int m = 1; m <= b.MemberCount; ++m)
                    if (b.MemberTable(m, 1) == n && b.MemberTable(m, 3 + c) == 1)
                        s.DofCodesFree(m, c) = ++s.FreeDofCount;
                for (int m = 1; m <= b.MemberCount; ++m)
                    if (b.MemberTable(m, 2) == n && b.MemberTable(m, 6 + c) == 1)
                        s.DofCodesFree(m, 3 + c) = ++s.FreeDofCount;
            }
        }
    }
}

// The widest spread of equation numbers within one member: codes from 4 to 9 need 6 columns. A
// matrix assembled with a smaller width would have no place for the outer terms.
void ComputeBandwidth(const BeamModel& b, FrameSolverState& s)
{
    s.Bandwidth = 1;
    for (int m = 1; m <= b.MemberCount; ++m) {
        // A member without free components leaves these start values, which give a negative width
        // that the maximum ignores.
        int hi = 1, lo = 10000;
        for (int k = 1; k <= 6; ++k) {
            const int code = s.DofCodesFree(m, k);
            if (code >= 1) {
                hi = std::max(hi, code);
                lo = std::min(lo, code);
            }
        }
        s.Bandwidth = std::max(s.Bandwidth, hi - lo + 1);
    }
}

// Sets up the local matrix k, the rotation R and the global matrix RᵀkR of each member. The
// section table holds E in row 2 and A in row 3; inertiaRow chooses the row of the second moment
// of area, so one model can be solved with different ones.
void ComputeMemberStiffnessMatrices(const BeamModel& b, int inertiaRow, FrameSolverState& s)
{
    const Bounds members{1, std::max(b.MemberCount, 1)}, six{1, 6};
    s.MemberStiffnessLocal.redim(members, six, six);
    s.MemberRotation.redim(members, six, six);
    s.MemberStiffnessGlobal.redim(members, six, six);
    for (int m = 1; m <= b.MemberCount; ++m) {
        const int sec = b.MemberTable(m, 3);
        if (!b.SectionTable.inRange(inertiaRow, sec))
            continue;
        const double E = b.SectionTable(2, sec), A = b.SectionTable(3, sec), I = b.SectionTable(inertiaRow, sec);
        const double l = b.MemberLength(m);
        // A skipped member has no stiffness of its own, so nodes that hang on it alone leave the
        // equations unstable.
        if (!(l > 0))
            continue;
        double k[7][7] = {};
        const double ea = E * A / l;
        const double k12 = 12 * E * I / (l * l * l) * kEIFactor;
        const double k6 = 6 * E * I / (l * l) * kEIFactor;
        const double k4 = 4 * E * I / l * kEIFactor;
        const double k2 = 2 * E * I / l * kEIFactor;
        // Order of the components: axial, transverse and rotation at the start, then the same at
        // the end. Only the upper triangle is written here and mirrored afterwards.
        k[1][1] = k[4][4] = ea;
        k[1][4] = -ea;
        k[2][2] = k[5][5] = k12;
        k[2][5] = -k12;
        k[2][3] = k[2][6] = k6;
        k[3][5] = k[5][6] = -k6;
        k[3][3] = k[6][6] = k4;
        k[3][6] = k2;
        for (int i = 1; i <= 6; ++i)
            for (int j = i + 1; j <= 6; ++j)
                k[j][i] = k[i][j];
        const double c = b.MemberCos(m), sn = b.MemberSin(m);
        double R[7][7] = {};
        // One block for each end. Local axial is c·x - s·z and local transverse is s·x + c·z; the
        // rotation is the same in both systems. The load and force steps below repeat this sign
        // rule, so it cannot be changed here alone.
        for (int o : {0, 3}) {
            R[o + 1][o + 1] = c;
            R[o + 1][o + 2] = -sn;
            R[o + 2][o + 1] = sn;
            R[o + 2][o + 2] = c;
            R[o + 3][o + 3] = 1;
        }
        // First k·R, then the transposed R in front of it in the next loop.
        double kR[7][7] = {};
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j)
                for (int q = 1; q <= 6; ++q)
                    kR[i][j] += k[i][q] * R[q][j];
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j) {
                double sum = 0;
                for (int q = 1; q <= 6; ++q)
                    sum += R[q][i] * kR[q][j];
                s.MemberStiffnessGlobal(m, i, j) = sum;
                s.MemberStiffnessLocal(m, i, j) = k[i][j];
                s.MemberRotation(m, i, j) = R[i][j];
            }
    }
}

// The matrix is symmetric, so only its upper half is stored: row ci, with the diagonal in column
// 1. The term of equations 4 and 6 goes to row 4, column 3.
void AssembleBandStiffnessMatrix(const BeamModel& b, FrameSolverState& s)
{
    s.BandStiffness.reset(s.FreeDofCount, s.Bandwidth);
    for (int m = 1; m <= b.MemberCount; ++m)
        for (int i = 1; i <= 6; ++i) {
            const int ci = s.DofCodesFree(m, i);
            if (ci < 1)
                continue;
            for (int j = 1; j <= 6; ++j) {
                const int cj = s.DofCodesFree(m, j);
                // This also drops held components, whose code 0 is below ci.
                if (cj >= ci)
                    s.BandStiffness(ci, cj - ci + 1) += s.MemberStiffnessGlobal(m, i, j);
            }
        }
}

// Despite the name, these are the loads the member passes to its nodes, so BuildReducedLoadVector
// adds them with a plus sign and the force steps subtract them. Point and temperature loads are
// summed in member axes and turned; line loads are then added straight in global axes.
void ComputeFixedEndForces(const BeamModel& b, const LoadStore& loads, int loadCase, const SolverOptions& o,
                           FrameSolverState& s)
{
    s.MemberFixedEndForces.redim(Bounds{1, std::max(b.MemberCount, 1)}, Bounds{1, 6});
    const auto by = itemsByMember(b, loads, loadCase);
    for (int m = 1; m <= b.MemberCount; ++m) {
        const double l = b.MemberLength(m);
        if (!(l > 0))
            continue;
        const double c = b.MemberCos(m), sn = b.MemberSin(m);
        const int sec = b.MemberTable(m, 3);
        double Ns = 0, Qs = 0, Ms = 0, Ne = 0, Qe = 0, Me = 0;
        for (const MemberLoadItem* it : by[std::size_t(m)]) {
            // A heated member pushes both its nodes outward with E·A times the factor in row 5
            // times the load value. Without that row the item has no effect.
            if (it->MemberLoadType == 4 && o.loadType4 == LoadType4::Temperature) {
                if (b.SectionTable.inRange(5, sec)) {
                    const double f = b.SectionTable(2, sec) * b.SectionTable(3, sec) * b.SectionTable(5, sec)
                                     * it->MemberLoadPn;
                    Ns -= f;
                    Ne += f;
                }
                continue;
            }
            const double a = it->MemberLoadX, bb = l - a;
            // Loads at an end are left to BuildReducedLoadVector, which puts them on the node. The
            // two tests have to fit together, or a load would count twice or not at all.
            if (!(a > 0) || std::fabs(a - l) < kEndTolerance)
                continue;
            if (alongAxis(*it)) {
                // Lever rule: 10 at 1 m of a 4 m member gives 7.5 to the start and 2.5 to the end.
                Ns += it->MemberLoadPn * bb / l;
                Ne += it->MemberLoadPn * a / l;
                continue;
            }
            const double Px = it->MemberLoadPx, Pz = it->MemberLoadPz;
            const double pax = c * Px - sn * Pz, ptr = sn * Px + c * Pz;
            const double l3 = l * l * l;
            Ns += pax * bb / l;
            Ne += pax * a / l;
            // The share of a clamped beam: a load of 10 in the middle of 4 m gives 5 to each end,
            // with moments of 5 and -5, which is P·l/8.
            const double share = bb * bb * (l + 2 * a) / l3;
            Qs += ptr * share;
            Qe += ptr * (1 - share);
            Ms += ptr * a * bb * bb / (l * l);
            Me -= ptr * a * a * bb / (l * l);
            const double M0 = it->MemberLoadMoment;
            // A moment gives the ends a pair of opposite forces: 8 in the middle of 4 m makes -3
            // and 3, and takes 2 from each end moment.
            Qs -= 6 * M0 * a * bb / l3;
            Qe += 6 * M0 * a * bb / l3;
            Ms -= M0 * (bb / l) * (3 * a / l - 1);
            Me -= M0 * (a / l) * (3 * bb / l - 1);
        }
        double* P[7] = {nullptr};
        // The assignments overwrite the entries with the sums turned to global axes. The line
        // loads below add to them, so this has to come first.
        for (int k = 1; k <= 6; ++k)
            P[k] = &s.MemberFixedEndForces(m, k);
        *P[1] = c * Ns + sn * Qs;
        *P[2] = -sn * Ns + c * Qs;
        *P[3] = Ms;
        *P[4] = c * Ne + sn * Qe;
        *P[5] = -sn * Ne + c * Qe;
        *P[6] = Me;
        // Line loads are given per projected metre: qz acts over the width in x, qx over the
        // height in z. A qz of 2 on a level member of 4 m gives 4 to each node and moments of
        // 2.667 and -2.667, which is q·l²/12. The sign of dx turns the moments of a member that
        // runs backwards.
        const double dx = b.MemberDx(m), dz = b.MemberDz(m);
        const double adx = b.MemberAbsDx(m), adz = b.MemberAbsDz(m);
        for (const MemberLoadItem* it : by[std::size_t(m)]) {
            const double qx1 = it->MemberLoadQxStart, qx2 = it->MemberLoadQxEnd;
            const double qz1 = it->MemberLoadQzStart, qz2 = it->MemberLoadQzEnd;
            if (qx1 == 0 && qx2 == 0 && qz1 == 0 && qz2 == 0)
                continue;
            *P[1] += (7 * qx1 + 3 * qx2) * adz / 20;
            *P[4] += (3 * qx1 + 7 * qx2) * adz / 20;
            *P[2] += (7 * qz1 + 3 * qz2) * adx / 20;
            *P[5] += (3 * qz1 + 7 * qz2) * adx / 20;
            *P[3] += (sgn(dx) * (qz1 / 2 + qz2 / 3) * dx * dx + sgn(dz) * (qx1 / 2 + qx2 / 3) * dz * dz) / 10;
            *P[6] -= (sgn(dx) * (qz1 / 3 + qz2 / 2) * dx * dx + sgn(dz) * (qx1 / 3 + qx2 / 2) * dz * dz) / 10;
        }
    }
}

// Gathers three sources in the equations: point loads at member ends, node loads and the forces of
// ComputeFixedEndForces, which must have run for the same load case. Index 0 stays unused, as
// equations count from 1.
void BuildReducedLoadVector(const BeamModel& b, const LoadStore& loads, int loadCase, const SolverOptions& opt,
                            FrameSolverState& s)
{
    s.ReducedLoadVector.assign(std::size_t(s.FreeDofCount + 1), 0.0);
    // A held component has no equation; its load appears in the support reactions instead.
    auto add = [&](int m, int k, double v) {
        const int code = s.DofCodesFree(m, k);
        if (code >= 1)
            s.ReducedLoadVector[std::size_t(code)] += v;
    };
    const auto by = itemsByMember(b, loads, loadCase);
    const std::vector<NodeLoad> none;
    const std::vector<NodeLoad>& nodeLoads = loads.NodeLoads.inRange(loadCase) ? loads.NodeLoads(loadCase) : none;
    // The count may be larger than the list, so the smaller one limits the loop.
    const int nodeLoadCount =
        loads.NodeLoadCount.inRange(loadCase) ? std::min(loads.NodeLoadCount(loadCase), int(nodeLoads.size())) : 0;
    // A node load belongs to one node, but several members can meet there. The mark keeps it from
    // being added once per member; the first member found takes it.
    std::vector<char> applied(std::size_t(nodeLoadCount), 0);
    for (int m = 1; m <= b.MemberCount; ++m) {
        const double l = b.MemberLength(m);
        for (const MemberLoadItem* it : by[std::size_t(m)]) {
            // Line loads already reach the nodes through the fixed-end forces.
            if (it->MemberLoadType == 1)
                continue;
            // The offset of the end in the six components: 0 for the start, 3 for the end, -1 for
            // a load within the span.
            int o = -1;
            if (it->MemberLoadX == 0)
                o = 0;
            else if (std::fabs(it->MemberLoadX - l) < kEndTolerance)
                o = 3;
            if (o < 0)
                continue;
            const std::array<double, 3> f = nodeForce(b, m, *it, opt);
            for (int k = 0; k < 3; ++k)
                add(m, o + 1 + k, f[std::size_t(k)]);
        }
        for (int q = 0; q < nodeLoadCount; ++q) {
            if (applied[std::size_t(q)])
                continue;
            const NodeLoad& nl = nodeLoads[std::size_t(q)];
            int o = -1;
            if (nl.NodeLoadNode == b.MemberTable(m, 1))
                o = 0;
            else if (nl.NodeLoadNode == b.MemberTable(m, 2))
                o = 3;
            if (o < 0)
                continue;
            add(m, o + 1, nl.NodeLoadFx);
            add(m, o + 2, nl.NodeLoadFz);
            add(m, o + 3, nl.NodeLoadM);
            applied[std::size_t(q)] = 1;
        }
        for (int k = 1; k <= 6; ++k)
            add(m, k, s.MemberFixedEndForces(m, k));
    }
}

// The load vector is copied because the solver replaces its right side with the solution. False
// means the band solver found the frame unstable.
bool SolveEquations(FrameSolverState& s)
{
    s.SolutionVector = s.ReducedLoadVector;
    // With every component held there is nothing to solve: the displacements are zero, and that
    // counts as success.
    if (s.FreeDofCount <= 0)
        return true;
    return common::solveBand(s.BandStiffness, s.SolutionVector) != common::BandSolveResult::Unstable;
}

// Brings the solution back to the member ends, in global and in local axes. A component without an
// equation stays at zero.
void ComputeMemberEndDisplacements(const BeamModel& b, int loadCase, FrameSolverState& s, FrameResults& r)
{
    const Bounds members{1, std::max(b.MemberCount, 1)}, six{1, 6};
    s.MemberEndDisplacements.redim(members, six);
    s.MemberEndDisplacementsLocal.redim(members, six);
    for (int m = 1; m <= b.MemberCount; ++m) {
        for (int k = 1; k <= 6; ++k) {
            const int code = s.DofCodesFree(m, k);
            if (code >= 1 && code < int(s.SolutionVector.size()))
                s.MemberEndDisplacements(m, k) = s.SolutionVector[std::size_t(code)];
        }
        for (int i = 1; i <= 6; ++i) {
            double sum = 0;
            for (int j = 1; j <= 6; ++j)
                sum += s.MemberRotation(m, i, j) * s.MemberEndDisplacements(m, j);
            s.MemberEndDisplacementsLocal(m, i) = sum;
        }
        for (int end = 0; end < 2; ++end) {
            const int node = b.MemberTable(m, 1 + end);
            if (!r.NodeDeformations.inRange(node, 1, loadCase))
                continue;
            for (int c = 1; c <= 3; ++c) {
                // A released end moves on its own, so its value is not that of the node. Only
                // members joined to the node in this component report it.
                if (b.MemberTable(m, 3 + 3 * end + c) != 0)
                    continue;
                const double v = s.MemberEndDisplacements(m, 3 * end + c);
                // Translations go from m to cm, the rotation stays as solved.
                r.NodeDeformations(node, c, loadCase) = c < 3 ? 100 * v : v;
            }
        }
    }
}

// Stiffness times local displacement, less the load part turned into local axes, gives the end
// forces. The signs then change from node forces to section forces: a level, simply supported beam
// of 4 m under a qz of 2 has the shear 4 at the start and -4 at the end.
void ComputeMemberEndForces(const BeamModel& b, int loadCase, FrameSolverState& s, FrameResults& r)
{
    const Bounds members{1, std::max(b.MemberCount, 1)}, six{1, 6};
    s.MemberEndForcesLocal.redim(members, six);
    for (int m = 1; m <= b.MemberCount; ++m) {
        double F[7] = {}, P[7] = {};
        for (int i = 1; i <= 6; ++i) {
            double sum = 0;
            for (int j = 1; j <= 6; ++j)
                sum += s.MemberStiffnessLocal(m, i, j) * s.MemberEndDisplacementsLocal(m, j);
            F[i] = s.MemberEndForcesLocal(m, i) = sum;
            P[i] = s.MemberFixedEndForces(m, i);
        }
        const double c = b.MemberCos(m), sn = b.MemberSin(m);
        double v[7];
        v[1] = -F[1] + (c * P[1] - sn * P[2]);
        v[2] = -F[2] + (sn * P[1] + c * P[2]);
        v[3] = F[3] - P[3];
        v[4] = F[4] - (c * P[4] - sn * P[5]);
        v[5] = F[5] - (sn * P[4] + c * P[5]);
        v[6] = -F[6] + P[6];
        // Clears rounding residue so that an unloaded end shows a plain zero.
        for (int k = 1; k <= 6; ++k)
            r.MemberEndForces(m, k, loadCase) = std::fabs(v[k]) < kZeroForce ? 0.0 : v[k];
    }
}

// For each held component the member forces at the node are summed from the global stiffness and
// displacements. Loads that sit on the held node are not in that sum and follow in the second
// part.
void ComputeSupportReactions(const BeamModel& b, const LoadStore& loads, int loadCase, const SolverOptions& o,
                             const FrameSolverState& s, FrameResults& r)
{
    auto held = [&](int n, int c) { return b.SupportFixity(n, c) == 0; };
    for (int n = 1; n <= b.NodeCount; ++n) {
        double R[4] = {};
        for (int c = 1; c <= 3; ++c) {
            if (!held(n, c))
                continue;
            for (int end = 0; end < 2; ++end)
                for (int m = 1; m <= b.MemberCount; ++m) {
                    if (b.MemberTable(m, 1 + end) != n)
                        continue;
                    const int comp = 3 * end + c;
                    double sum = 0;
                    // Reads the column in place of the row, which is the same for a symmetric
                    // matrix.
                    for (int k = 1; k <= 6; ++k)
                        sum += s.MemberStiffnessGlobal(m, k, comp) * s.MemberEndDisplacements(m, k);
                    R[c] += sum - s.MemberFixedEndForces(m, comp);
                }
        }
        // Turns the vertical reaction so that it is positive against a load in +z: a load part of
        // 4 with no displacement gives a reaction of 4.
        R[2] = -R[2];
        for (int c = 1; c <= 3; ++c)
            r.SupportReactions(n, c, loadCase) = float(R[c]);
    }
    // Loads on a held node never entered the equations there: straight into
    // the reaction, and only into components that are held.
    const auto by = itemsByMember(b, loads, loadCase);
    for (int m = 1; m <= b.MemberCount; ++m) {
        const double l = b.MemberLength(m);
        for (const MemberLoadItem* it : by[std::size_t(m)]) {
            if (it->MemberLoadType == 1)
                continue;
            int node = 0;
            const int start = b.MemberTable(m, 1), end = b.MemberTable(m, 2);
            auto anyHeld = [&](int n) { return held(n, 1) || held(n, 2) || held(n, 3); };
            // The node counts if one of its components is held. Its free components were loaded
            // through the equations, so the tests below pass over them.
            if (it->MemberLoadX == 0 && anyHeld(start))
                node = start;
            else if (std::fabs(it->MemberLoadX - l) < kEndTolerance && anyHeld(end))
                node = end;
            if (node == 0)
                continue;
            const std::array<double, 3> f = nodeForce(b, m, *it, o);
            if (held(node, 1))
                r.SupportReactions(node, 1, loadCase) -= float(f[0]);
            // Added and not subtracted, because the vertical reaction was turned round above.
            if (held(node, 2))
                r.SupportReactions(node, 2, loadCase) += float(f[1]);
            if (held(node, 3))
                r.SupportReactions(node, 3, loadCase) += f[2];
        }
    }
}

// Starts from the end forces at the member's start and takes off the loads between there and each
// point. Left and right values differ only where a point load sits on the point, so a diagram can
// show the jump.
void ComputeInternalForceLines(const BeamModel& b, const LoadStore& loads, int loadCase, const SolverOptions& o,
                               const FrameSolverState&, FrameResults& r)
{
    const int last = r.PointCount - 1;
    const auto by = itemsByMember(b, loads, loadCase);
    const int L = loadCase;
    for (int m = 1; m <= b.MemberCount; ++m) {
        const double l = b.MemberLength(m);
        const double c = b.MemberCos(m), sn = b.MemberSin(m);
        const double sdx = sgn(b.MemberDx(m)), sdz = sgn(b.MemberDz(m));
        const double N1 = r.MemberEndForces(m, 1, L), Q1 = r.MemberEndForces(m, 2, L), M1 = r.MemberEndForces(m, 3, L);
        r.MomentLeft(m, 0, L) = r.MomentRight(m, 0, L) = M1;
        r.ShearLeft(m, 0, L) = r.ShearRight(m, 0, L) = Q1;
        r.NormalLeft(m, 0, L) = N1;
        r.NormalRight(m, 0, L) = float(N1);
        // The last point takes the solved end forces and not the sum along the member. There is
        // nothing to its right, hence the zeros.
        r.MomentLeft(m, last, L) = r.MemberEndForces(m, 6, L);
        r.ShearLeft(m, last, L) = r.MemberEndForces(m, 5, L);
        r.NormalLeft(m, last, L) = r.MemberEndForces(m, 4, L);
        r.MomentRight(m, last, L) = r.ShearRight(m, last, L) = 0;
        r.NormalRight(m, last, L) = 0;
        r.MemberPointX(m, 0) = 0;
        r.MemberPointX(m, last) = float(l);
        const auto& items = by[std::size_t(m)];
        for (int i = 1; i < last; ++i) {
            // The position is rounded to float before use, so the forces belong exactly to the
            // stored point. With 10 parts on 4 m, point 3 lies at 1.2.
            const float xs = float(i * l / last);
            r.MemberPointX(m, i) = xs;
            const double x = xs;
            double M = M1 + x * Q1, Q = Q1, N = N1;
            double dM = 0, dQ = 0, dN = 0;
            for (const MemberLoadItem* it : items) {
                const double qz1 = it->MemberLoadQzStart, qz2 = it->MemberLoadQzEnd;
                const double qx1 = it->MemberLoadQxStart, qx2 = it->MemberLoadQxEnd;
                if (qz1 != 0 || qz2 != 0 || qx1 != 0 || qx2 != 0) {
                    // Resultant and moment of the line load up to x, with the intensity changing
                    // linearly over the member: a constant 2 at x = 1 gives 2 and 1.
                    const double Tz = qz1 * x + (qz2 - qz1) * x * x / (2 * l);
                    const double Mz = qz1 * x * x / 2 + (qz2 - qz1) * x * x * x / (6 * l);
                    const double Tx = qx1 * x + (qx2 - qx1) * x * x / (2 * l);
                    const double Mx = qx1 * x * x / 2 + (qx2 - qx1) * x * x * x / (6 * l);
                    // One cosine turns the projected metre into a metre along the member, the
                    // second takes the transverse part. The sine does the same for the x load.
                    M -= sdx * c * c * Mz + sdz * sn * sn * Mx;
                    Q -= sdx * c * c * Tz + sdz * sn * sn * Tx;
                    N += c * sn * Tz - sn * c * Tx;
                }
                if (it->MemberLoadType == 1 || !isPointKind(*it, o))
                    continue;
                const double a = it->MemberLoadX;
                // A load at the start is already contained in the end forces.
                if (!(a > 0))
                    continue;
                // Within 1 mm the load counts as lying on the point and changes just the right
                // side. Loads farther along have no effect yet.
                const bool at = std::fabs(a - x) < kEndTolerance;
                const bool before = a < x && !at;
                if (!at && !before)
                    continue;
                const double Px = it->MemberLoadPx, Pz = it->MemberLoadPz, Pn = it->MemberLoadPn;
                double m0 = it->MemberLoadMoment, mP = 0, qP = 0, nP = 0;
                if (alongAxis(*it)) {
                    nP = -Pn;
                } else {
                    mP = -(x - a) * (c * Pz + sn * Px);
                    nP = sn * Pz - c * Px;
                    // For direction 3 the shear takes MemberLoadPn, while the moment above uses
                    // the x and z components. The item must carry both in agreement, that is Pn =
                    // c·Pz + s·Px.
                    qP = it->MemberLoadDirection == 3 ? -Pn : -(c * Pz + sn * Px);
                }
                // A load already passed changes both sides, one on the point only the jump.
                if (before) {
                    M += m0 + mP;
                    Q += qP;
                    N += nP;
                } else {
                    dM += m0 + mP;
                    dQ += qP;
                    dN += nP;
                }
            }
            r.MomentLeft(m, i, L) = M;
            r.ShearLeft(m, i, L) = Q;
            r.NormalLeft(m, i, L) = N;
            r.MomentRight(m, i, L) = M + dM;
            r.ShearRight(m, i, L) = Q + dQ;
            r.NormalRight(m, i, L) = float(N + dN);
        }
    }
    // The normal force shows no end values of its own.
    for (int m = 1; m <= b.MemberCount; ++m) {
        // Without an inner point there is no neighbour to copy from. The number of points is the
        // same for each member, so the loop can end altogether.
        if (last < 2)
            break;
        // The values next to the ends come from the nearest inner points, replacing the solved
        // normal forces set above.
        r.NormalLeft(m, 0, L) = 0;
        r.NormalRight(m, 0, L) = float(r.NormalLeft(m, 1, L));
        r.NormalLeft(m, last, L) = r.NormalRight(m, last - 1, L);
        r.NormalRight(m, last, L) = 0;
    }
}

// Adds the bending of a simple beam, from the end moments and the span loads, to the straight line
// between the displaced ends. It needs the end moments of ComputeMemberEndForces and the point
// positions of ComputeInternalForceLines, so it runs after both. inertiaRow has to be the one used
// for the stiffness, or bending and end displacements would not belong together.
void ComputeDeflectionLines(const BeamModel& b, const LoadStore& loads, int loadCase, int inertiaRow,
                            const FrameSolverState& s, FrameResults& r)
{
    const int last = r.PointCount - 1;
    const auto by = itemsByMember(b, loads, loadCase);
    const int L = loadCase;
    for (int m = 1; m <= b.MemberCount; ++m) {
        const double l = b.MemberLength(m);
        const double c = b.MemberCos(m), sn = b.MemberSin(m);
        const double dx = b.MemberDx(m), dz = b.MemberDz(m);
        const double adx = b.MemberAbsDx(m), adz = b.MemberAbsDz(m);
        const int sec = b.MemberTable(m, 3);
        // Without a valid section the stiffness is 0, and the bending part below is then left out
        // instead of divided by it.
        const double EI = b.SectionTable.inRange(inertiaRow, sec)
                              ? b.SectionTable(2, sec) * b.SectionTable(inertiaRow, sec) * kEIFactor
                              : 0.0;
        const double d1 = s.MemberEndDisplacements(m, 1), d2 = s.MemberEndDisplacements(m, 2);
        const double d4 = s.MemberEndDisplacements(m, 4), d5 = s.MemberEndDisplacements(m, 5);
        const double M1 = r.MemberEndForces(m, 3, L), M2 = r.MemberEndForces(m, 6, L);
        auto store = [&](int i, double X, double Z) {
            r.DisplacementLineX(m, i, L) = X;
            r.DisplacementLineZ(m, i, L) = Z;
            r.DeflectionLine(m, i, L) = float(Z);
            // Back to member axes: the bending part cancels out of the axial value and goes fully
            // into the transverse one.
            r.DisplacementLineAxial(m, i, L) = c * X - sn * Z;
            r.DisplacementLineTransverse(m, i, L) = float(sn * X + c * Z);
        };
        store(0, 100 * d1, 100 * d2);
        // A member without length has no line; it keeps only the displacement of its start at
        // point 0.
        if (!(l > 0))
            continue;
        // Transverse line values of an item at its start and end.
        auto transverse = [&](const MemberLoadItem& it, double qx, double qz) {
            if (it.MemberLoadDirection == 3)
                return qx * dz * adz / (l * l) + qz * dx * adx / (l * l);
            if (adx < 1e-6)
                return sgn(dz) * qx;
            if (adz < 1e-6)
                return sgn(dx) * qz;
            return it.MemberLoadDirection == 1 ? qx * dz * adz / (l * l) : qz * dx * adx / (l * l);
        };
        const auto& items = by[std::size_t(m)];
        for (int i = 1; i <= last; ++i) {
            const double xi = double(i) / last, eta = 1 - xi;
            // The last point uses the full length and not its rounded copy, so that the load terms
            // close to zero at the end.
            const double x = i == last ? l : double(r.MemberPointX(m, i));
            // This sum is the stiffness EI times the deflection, and EI is divided out once at the
            // end. Two equal end moments M give M·l²/8 in the middle.
            float eiw = float(l * l / 6 * ((eta - eta * eta * eta) * M1 + (xi - xi * xi * xi) * M2));
            for (const MemberLoadItem* it : items) {
                const double a = it->MemberLoadX;
                if (it->MemberLoadType == 2) {
                    double P = it->MemberLoadDirection == 1   ? sn * it->MemberLoadPx
                               : it->MemberLoadDirection == 2 ? c * it->MemberLoadPz
                               : it->MemberLoadDirection == 3 ? it->MemberLoadPn
                                                              : 0.0;
                    // A is the support force of the simple beam at the start, and C is chosen so
                    // that the line returns to zero at x = l. P = 3 in the middle of 4 m gives A =
                    // 1.5, C = 3 and 4 in the middle, which is P·l³/48.
                    const double A = P * (l - a) / l;
                    const double C = (A * l * l * l / 6 - P * (l - a) * (l - a) * (l - a) / 6) / l;
                    double v = -A * x * x * x / 6 + C * x;
                    if (x > a)
                        v += P * (x - a) * (x - a) * (x - a) / 6;
                    eiw += float(v);
                } else if (it->MemberLoadType == 3 && a > 0) {
                    const double M0 = it->MemberLoadMoment;
                    const double A = -M0 / l;
                    const double C = (A * l * l * l / 6 + M0 * (l - a) * (l - a) / 2) / l;
                    double v = -A * x * x * x / 6 + C * x;
                    if (x > a)
                        v += -M0 * (x - a) * (x - a) / 2;
                    eiw += float(v);
                } else if (it->MemberLoadType == 1) {
                    const double q1 = transverse(*it, it->MemberLoadQxStart, it->MemberLoadQzStart);
                    const double q2 = transverse(*it, it->MemberLoadQxEnd, it->MemberLoadQzEnd);
                    const double xi2 = xi * xi, eta2 = eta * eta;
                    // The closed form for a linearly varying load. With q1 = q2 the middle gets
                    // 4.6875 / 360 of q·l⁴, the known 5/384.
                    eiw += float(l * l * l * l / 360
                                 * (q2 * xi * (7 - 10 * xi2 + 3 * xi2 * xi2) + q1 * eta * (7 - 10 * eta2 + 3 * eta2 * eta2)));
                }
            }
            const double w = EI != 0 ? 100 * double(eiw) / EI : 0.0;
            // The bending acts across the member, so its share in x goes with the sine and its
            // share in z with the cosine.
            store(i, 100 * (d1 + xi * (d4 - d1)) + w * dz / l, 100 * (d2 + xi * (d5 - d2)) + w * dx / l);
        }
    }
}

// Each step uses what the ones before it left in s, so the order is fixed. The stiffness is
// rebuilt on each call, which lets successive calls use different inertia rows.
bool solveLoadCase(const BeamModel& b, const LoadStore& loads, int loadCase, int inertiaRow, const SolverOptions& o,
                   FrameSolverState& s, FrameResults& r)
{
    NumberFreeDegreesOfFreedom(b, s);
    ComputeBandwidth(b, s);
    ComputeMemberStiffnessMatrices(b, inertiaRow, s);
    AssembleBandStiffnessMatrix(b, s);
    ComputeFixedEndForces(b, loads, loadCase, o, s);
    BuildReducedLoadVector(b, loads, loadCase, o, s);
    // Up to here nothing was written to r, so an unstable frame leaves the earlier results of this
    // load case in place. The caller has to check the return value before reading them.
    if (!SolveEquations(s))
        return false;
    ComputeMemberEndDisplacements(b, loadCase, s, r);
    ComputeMemberEndForces(b, loadCase, s, r);
    ComputeSupportReactions(b, loads, loadCase, o, s, r);
    ComputeInternalForceLines(b, loads, loadCase, o, s, r);
    ComputeDeflectionLines(b, loads, loadCase, inertiaRow, s, r);
    return true;
}

} // namespace roof
