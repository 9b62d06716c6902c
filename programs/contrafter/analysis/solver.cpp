/*
 * Solves the rafter as a plane frame for each load case and writes forces, reactions and
 * deflection lines to the model's results. The rafter and its loads are first copied into the
 * shared solver's own structures, which then serve all load cases. Each case runs through
 * numbering, stiffness, load vector, equations and back-calculation in that order. The deflection
 * lines come last, because they combine the solver's end displacements with the end moments
 * already copied into the results. Geometry, load rows and result arrays must be ready before the
 * solver is called.
 */
#include "programs/contrafter/analysis/solver.h"

#include "families/roof/core/frame_solver.h"

#include <algorithm>
#include <cmath>

namespace contrafter {

using common::Bounds;
namespace rp = roof;

namespace {

// Row of the section table with the bending stiffness in the rafter's plane.
constexpr int kInertiaRow = 4;
constexpr double kEIFactor = 1e-4;

double sgn(double v)
{
    return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0;
}

rp::BeamModel beamModel(const RafterModel& r)
{
    rp::BeamModel b;
    // A rafter whose counts fall below 0 has no node and no member.
    b.NodeCount = std::max(r.NodeCount, 0);
    b.MemberCount = Int16(std::max<int>(r.MemberCount, 0));
    for (int n = 1; n <= r.NodeCount; ++n) {
        b.NodeX(n) = r.NodeX(n);
        b.NodeZ(n) = r.NodeZ(n);
        for (int c = 1; c <= 3; ++c)
            b.SupportFixity(n, c) = r.SupportFixity(n, c);
    }
    // The row selects the property and the column the section, of which there is one. The inertia
    // stands in rows 4 and 6; kInertiaRow picks row 4 for the stiffness.
    b.SectionTable(2, 1) = r.SectionE;
    b.SectionTable(3, 1) = r.SectionA;
    b.SectionTable(4, 1) = r.SectionI;
    b.SectionTable(6, 1) = r.SectionI;
    // The counts above may be 0, but the arrays keep one entry so that their bounds stay valid.
    const Bounds mb{1, std::max<int>(r.MemberCount, 1)};
    for (auto* a : {&b.MemberDx, &b.MemberLength, &b.MemberSin, &b.MemberCos, &b.MemberAbsDx, &b.MemberAbsDz})
        a->redim(mb);
    b.MemberDz.redim(mb);
    // The rafter's own geometry, so that the solver and the load builders
    // measure the members alike.
    for (int i = 1; i <= r.MemberCount; ++i) {
        for (int c = 1; c <= 9; ++c)
            b.MemberTable(i, c) = r.MemberTable(i, c);
        b.MemberDx(i) = r.MemberDx(i);
        b.MemberDz(i) = float(r.MemberDz(i));
        b.MemberLength(i) = r.MemberLength(i);
        b.MemberSin(i) = r.MemberSin(i);
        b.MemberCos(i) = r.MemberCos(i);
        b.MemberAbsDx(i) = r.MemberDxAbs(i);
        b.MemberAbsDz(i) = r.MemberDzAbs(i);
    }
    return b;
}

rp::LoadStore loadStore(const LoadCaseTable& t)
{
    rp::LoadStore s;
    rp::SizeLoadArrays(s);
    for (int lc = 1; lc <= kLoadCaseCount; ++lc) {
        for (const MemberLoad& row : t.of(lc)) {
            rp::MemberLoadItem& it = s.append(lc);
            it.MemberLoadMember = row.member;
            it.MemberLoadType = row.type;
            it.MemberLoadDirection = row.direction;
            it.MemberLoadQxStart = row.qxStart;
            it.MemberLoadQxEnd = row.qxEnd;
            it.MemberLoadQzStart = row.qzStart;
            it.MemberLoadQzEnd = row.qzEnd;
            it.MemberLoadQnStart = row.qnStart;
            it.MemberLoadQnEnd = row.qnEnd;
            it.MemberLoadX = row.x;
            it.MemberLoadPx = row.px;
            it.MemberLoadPz = row.pz;
            it.MemberLoadPn = row.pLocal;
            it.MemberLoadMoment = row.moment;
        }
        // The rafter is loaded through its members alone, so each case states that it has no node
        // loads.
        s.NodeLoadCount(lc) = 0;
    }
    return s;
}

// Copies one load case and leaves the others in the target as they are. The target arrays must
// already be dimensioned for the same rafter.
void copyResults(const RafterModel& r, const rp::FrameResults& f, int lc, ResultArrays& a)
{
    for (int i = 1; i <= r.MemberCount; ++i) {
        for (int c = 1; c <= 6; ++c)
            a.MemberEndForces(i, c, lc) = f.MemberEndForces(i, c, lc);
        for (int k = 0; k <= kResultPoints; ++k) {
            a.MomentLeft(i, k, lc) = f.MomentLeft(i, k, lc);
            a.MomentRight(i, k, lc) = f.MomentRight(i, k, lc);
            a.ShearLeft(i, k, lc) = f.ShearLeft(i, k, lc);
            a.ShearRight(i, k, lc) = f.ShearRight(i, k, lc);
            a.NormalLeft(i, k, lc) = f.NormalLeft(i, k, lc);
            a.NormalRight(i, k, lc) = f.NormalRight(i, k, lc);
        }
    }
    for (int n = 1; n <= r.NodeCount; ++n)
        for (int c = 1; c <= 3; ++c) {
            a.NodeDeformations(n, c, lc) = f.NodeDeformations(n, c, lc);
            a.SupportReactions(n, c, lc) = f.SupportReactions(n, c, lc);
        }
}

} // namespace

// Stops at the first load case that cannot be solved: cases before it keep their new results, and
// later ones are not written. Callers therefore have to look at SystemUnstable before they use the
// results.
void SolveFrame(Model& m)
{
    m.SystemUnstable = 0;
    const RafterModel& r = m.rafter;
    const rp::BeamModel b = beamModel(r);
    const rp::LoadStore loads = loadStore(m.loads);
    rp::FrameResults f;
    // One more than kResultPoints, because the points run from 0 to kResultPoints inclusive.
    rp::DimensionResultArrays(b, f, kResultPoints + 1);
    const rp::SolverOptions options{rp::LoadType4::AxialPointForce};
    for (int lc = 1; lc <= kLoadCaseCount; ++lc) {
        // Without the point load these two cases are not solved, and their results stay as they
        // were before the call.
        if ((lc == 10 || lc == 11) && !m.in.PointLoadOn.isOn())
            continue;
        // Every load case a complete system of its own.
        rp::FrameSolverState s;
        rp::NumberFreeDegreesOfFreedom(b, s);
        rp::ComputeBandwidth(b, s);
        rp::ComputeMemberStiffnessMatrices(b, kInertiaRow, s);
        rp::AssembleBandStiffnessMatrix(b, s);
        rp::ComputeFixedEndForces(b, loads, lc, options, s);
        rp::BuildReducedLoadVector(b, loads, lc, options, s);
        // A rafter of no node has no equation and nothing to carry its loads.
        if (!rp::SolveEquations(s) || s.FreeDofCount < 1) {
            m.SystemUnstable = 1;
            return;
        }
        rp::ComputeMemberEndDisplacements(b, lc, s, f);
        rp::ComputeMemberEndForces(b, lc, s, f);
        rp::ComputeSupportReactions(b, loads, lc, options, s, f);
        rp::ComputeInternalForceLines(b, loads, lc, options, s, f);
        // Has to come before the deflection lines, which read the end moments from the model's
        // results and not from f.
        copyResults(r, f, lc, m.results);
        ComputeDeflectionLines(m, lc, s.MemberEndDisplacements);
    }
}

// Superposes two parts at each point: the straight line between the displaced member ends, and the
// bending of a simply supported beam under the end moments and the member's own loads. The
// supported beam is 0 at both ends, so the line still meets the end displacements of the solver.
void ComputeDeflectionLines(Model& m, int lc, const common::Array<double, 2>& u)
{
    const RafterModel& r = m.rafter;
    ResultArrays& a = m.results;
    const float alpha = float(m.in.RoofPitch * 3.1415927 / 180.0);
    const double cosAlpha = std::cos(double(alpha));
    const double EI = r.SectionE * r.SectionI * kEIFactor;
    for (int i = 1; i <= r.MemberCount; ++i) {
        if (!u.inRange(i, 6))
            continue;
        const double l = r.MemberLength(i);
        const double c = r.MemberCos(i), s = r.MemberSin(i);
        const double dx = r.MemberDx(i), dz = r.MemberDz(i);
        const double adx = std::abs(dx), adz = std::abs(dz);
        auto store = [&](int k, double X, double Z) {
            a.DisplacementXLine(i, k, lc) = X;
            a.DisplacementZLine(i, k, lc) = Z;
            // The same displacement in the member's own directions, along it here and across it in
            // the next line.
            a.AxialDisplacementLine(i, k, lc) = c * X - s * Z;
            a.DeflectionLine(i, k, lc) = float(s * X + c * Z);
            a.RoofNormalDeflection(i, k, lc) = cosAlpha != 0 ? float(Z / cosAlpha) : 0.0f;
        };
        const double u1 = u(i, 1), u2 = u(i, 2), u4 = u(i, 4), u5 = u(i, 5);
        store(0, 100 * u1, 100 * u2);
        // Without length or stiffness the divisions below are impossible; such a member gets its
        // start point alone.
        if (!(l > 0) || !(EI != 0))
            continue;
        const double Ms = a.MemberEndForces(i, 3, lc), Me = a.MemberEndForces(i, 6, lc);
        // Ordinate across the member of a line row's start or end values.
        auto across = [&](const MemberLoad& row, double qx, double qz) {
            if (row.direction == 3)
                return (dz * adz * qx + dx * adx * qz) / (l * l);
            // For a member that is practically vertical or horizontal, one projection equals the
            // full length, so the load counts undiminished and just its sign is needed.
            if (adx < 1e-6)
                return sgn(dz) * qx;
            if (adz < 1e-6)
                return sgn(dx) * qz;
            return row.direction == 1 ? dz * adz * qx / (l * l) : dx * adx * qz / (l * l);
        };
        std::vector<const MemberLoad*> rows;
        for (const MemberLoad& row : m.loads.of(lc))
            if (row.member == i)
                rows.push_back(&row);
        for (int k = 1; k <= kResultPoints; ++k) {
            const double xi = double(k) / kResultPoints, eta = 1 - xi;
            const double x = double(a.MemberPointX(i, k));
            // w is the deflection times EI until the division at the end. Two equal end moments M
            // give M · l² / 8 at midspan.
            double w = l * l / 6 * (Ms * (eta - eta * eta * eta) + Me * (xi - xi * xi * xi));
            for (const MemberLoad* row : rows) {
                const double p = row->x;
                if (row->type == 2) {
                    // The part of the point load across the member. The part along it causes no
                    // bending and is left out.
                    const double P = row->direction == 1 ? s * row->px
                        : row->direction == 2            ? c * row->pz
                        : row->direction == 3            ? row->pLocal
                                                         : 0.0;
                    const double R = P * (l - p) / l;
                    // R is the support reaction at the member's start, and C the start slope that
                    // makes w vanish at the far end. For l = 4 and a load of 6 in the middle, R =
                    // 3 and C = (32 - 8) / 4 = 6, so w there is 6 · 2 - 3 · 8 / 6 = 8, which
                    // equals P · l³ / 48.
                    const double C = (R * l * l * l / 6 - P * std::pow(l - p, 3) / 6) / l;
                    w += C * x - R * x * x * x / 6;
                    // This term exists beyond the load alone; before it the cubic from the start
                    // applies unchanged.
                    if (x > p)
                        w += P * std::pow(x - p, 3) / 6;
                } else if (row->type == 3 && p > 0) {
                    const double M = row->moment;
                    const double R = -M / l;
                    // Same approach as for the point load: C follows from w = 0 at the far end,
                    // here with the square term of a single moment.
                    const double C = (R * l * l * l / 6 + M * (l - p) * (l - p) / 2) / l;
                    w += C * x - R * x * x * x / 6;
                    if (x > p)
                        w -= M * (x - p) * (x - p) / 2;
                } else if (row->type == 1) {
                    const double qs = across(*row, row->qxStart, row->qzStart);
                    const double qe = across(*row, row->qxEnd, row->qzEnd);
                    const double xi2 = xi * xi, eta2 = eta * eta;
                    // Closed form for a load running linearly from qs to qe over the whole member;
                    // the row's x is not used. With qs = qe = q it gives 5 / 384 · q · l⁴ at
                    // midspan.
                    w += l * l * l * l / 360
                        * (qe * xi * (7 - 10 * xi2 + 3 * xi2 * xi2) + qs * eta * (7 - 10 * eta2 + 3 * eta2 * eta2));
                }
            }
            const double f = 100 * w / EI;
            // The bending acts across the member, so it is split by dz / l and dx / l into the two
            // global directions. Projected back in store, it appears in full in the deflection
            // line and cancels out of the axial one.
            store(k, 100 * (u1 + xi * (u4 - u1)) + f * dz / l, 100 * (u2 + xi * (u5 - u2)) + f * dx / l);
        }
    }
}

} // namespace contrafter
