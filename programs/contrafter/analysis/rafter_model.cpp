/*
 * Turns the position's spans, cantilevers and pitch into nodes, members, supports and one
 * cross-section, and sizes the tables that loads and results are written to. The geometry has to
 * be built first, because the result arrays take their bounds and point positions from its counts
 * and member lengths. Resolving perpendicular loads likewise reads the member projections, so it
 * follows both the geometry and the filling of the load case. Node and member numbers start at 1.
 */
#include "programs/contrafter/analysis/rafter_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace contrafter {

using common::Bounds;

namespace {

double sign(double v)
{
    return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0;
}

} // namespace

void BuildRafterModel(Model& m)
{
    const Position& p = m.in;
    RafterModel& r = m.rafter;
    const int spans = p.SpanCount;
    const bool left = p.CantileverLeft > 0;
    const bool right = p.CantileverRight > 0;
    // Two spans with a left cantilever alone give 2 + 1 + 1 = 4 nodes and 3 members.
    r.NodeCount = spans + 1 + (left ? 1 : 0) + (right ? 1 : 0);
    r.MemberCount = Int16(r.NodeCount - 1);
    // A span count far enough below 0 gives a count below 0: such a rafter
    // has no node, and no table is sized below empty.
    const int nodes = std::max(r.NodeCount, 0);
    r.NodeX.redim(Bounds{1, nodes});
    r.NodeZ.redim(Bounds{1, nodes});
    // The pitch in single precision with the short π, as the load builders take it.
    const float alpha = float(p.RoofPitch * 3.1415927 / 180.0);
    const double tanPitch = std::tan(double(alpha));
    // A span count below 0 leaves fewer nodes than the cantilevers would
    // place; those beyond the count are not placed.
    int node = 1;
    double x = 0;
    auto place = [&](int k) {
        if (r.NodeX.inRange(k))
            r.NodeX(k) = x;
    };
    place(node);
    // x is the running plan distance from node 1. A left cantilever of 0.5 with spans of 3 and 4
    // places the nodes at 0, 0.5, 3.5 and 7.5.
    if (left) {
        x += p.CantileverLeft;
        place(++node);
    }
    for (int i = 1; i <= spans; ++i) {
        // A span without a stored length counts as 0: its two nodes coincide, and the length tests
        // further down keep its sine and cosine at 0.
        x += p.SpanLength.inRange(i) ? p.SpanLength(i) : 0.0f;
        place(++node);
    }
    if (right) {
        x += p.CantileverRight;
        place(++node);
    }
    for (int k = 1; k <= r.NodeCount; ++k)
        r.NodeZ(k) = float(r.NodeX(k) * tanPitch);

    const int members = std::max<int>(r.MemberCount, 0);
    // One row is kept even without a member, so the table is not sized empty.
    r.MemberTable.redim(Bounds{1, std::max(members, 1)}, Bounds{1, 9});
    for (int i = 1; i <= members; ++i) {
        r.MemberTable(i, 1) = i;
        r.MemberTable(i, 2) = i + 1;
        r.MemberTable(i, 3) = 1;
    }

    r.SupportFixity.redim(Bounds{1, nodes}, Bounds{1, 3});
    // A 1 leaves a direction free and a 0 holds it. Cantilever ends keep the 1 in all three
    // columns.
    r.SupportFixity.fill(1);
    for (int j = 1; j <= spans + 1; ++j) {
        // With a left cantilever node 1 is its free end, so support 1 sits on node 2 and the later
        // ones shift alike.
        const int n = j + (left ? 1 : 0);
        r.SupportFixity(n, 2) = 0;
        if (p.HorizontalSupport.inRange(j) && p.HorizontalSupport(j) == 1)
            r.SupportFixity(n, 1) = 0;
    }

    r.CrossSectionCount = 1;
    r.SectionE = m.StiffnessModulus;
    r.SectionA = double(p.SectionCount) * p.SectionWidth * p.SectionHeight;
    // The pieces act side by side, so their inertias add up: one piece of 10 by 20 gives 10 · 8000
    // / 12 = 6666.7.
    r.SectionI = double(p.SectionCount) * p.SectionWidth * std::pow(double(p.SectionHeight), 3) / 12.0;

    for (auto* a : {&r.MemberDx, &r.MemberDz, &r.MemberDxAbs, &r.MemberDzAbs, &r.MemberLength, &r.MemberSin,
             &r.MemberCos, &r.MemberAngle})
        a->redim(Bounds{1, std::max(members, 1)});
    for (int i = 1; i <= members; ++i) {
        const double dx = r.NodeX(i + 1) - r.NodeX(i);
        const double dz = double(r.NodeZ(i + 1)) - double(r.NodeZ(i));
        const double l = std::sqrt(dx * dx + dz * dz);
        r.MemberDx(i) = dx;
        r.MemberDz(i) = dz;
        r.MemberDxAbs(i) = std::abs(dx);
        r.MemberDzAbs(i) = std::abs(dz);
        r.MemberLength(i) = l;
        r.MemberSin(i) = l > 0 ? dz / l : 0;
        r.MemberCos(i) = l > 0 ? dx / l : 0;
        // Members with a horizontal extent get an angle between -90 and 90. The division is
        // avoided for vertical ones, which get 90 or 270, and a member without length gets 0.
        r.MemberAngle(i) = dx != 0 ? std::atan(dz / dx) * 180.0 / 3.141592654 : dz > 0 ? 90.0 : dz < 0 ? 270.0 : 0.0;
    }
}

void DimensionLoadCaseTable(Model& m)
{
    m.loads = LoadCaseTable();
}

void DimensionResultArrays(Model& m)
{
    ResultArrays& a = m.results;
    const int members = std::max<int>(m.rafter.MemberCount, 1);
    const int nodes = std::max(m.rafter.NodeCount, 1);
    const Bounds mb{1, members}, pts{0, kResultPoints}, lc{1, kLoadCaseCount};
    a.MemberEndForces.redim(mb, Bounds{1, 6}, lc);
    a.MemberPointX.redim(mb, pts);
    for (auto* d : {&a.MomentLeft, &a.MomentRight, &a.ShearLeft, &a.ShearRight, &a.NormalLeft, &a.DisplacementXLine,
             &a.DisplacementZLine, &a.AxialDisplacementLine})
        d->redim(mb, pts, lc);
    for (auto* f : {&a.NormalRight, &a.DeflectionLine, &a.RoofNormalDeflection})
        f->redim(mb, pts, lc);
    a.NodeDeformations.redim(Bounds{1, nodes}, Bounds{1, 3}, lc);
    a.SupportReactions.redim(Bounds{1, nodes}, Bounds{1, 3}, lc);
    a.LoadCaseMaxAbs.redim(lc, Bounds{1, 4});
    for (int i = 1; i <= m.rafter.MemberCount; ++i) {
        // Point 0 is the member's start and point kResultPoints its end, measured along the member
        // and not in plan.
        const double l = m.rafter.MemberLength.inRange(i) ? m.rafter.MemberLength(i) : 0.0;
        for (int k = 0; k <= kResultPoints; ++k)
            a.MemberPointX(i, k) = float(l * k / kResultPoints);
    }
}

void PrepareBarLoadComponents(Model& m, int loadCase)
{
    const RafterModel& r = m.rafter;
    for (MemberLoad& row : m.loads.of(loadCase)) {
        if (row.direction != 3 || !r.MemberDx.inRange(row.member))
            continue;
        if (row.type == 1) {
            // Line loads are per projected length, so qnStart goes undiminished into both parts
            // and just the signs come from the geometry. With dx 4, dz 3 and a load of 2, the
            // forces are 2 · 3 = 6 and 2 · 4 = 8, together 10, which is 2 over the length of 5.
            // Both ends take the start value, so the row is uniform.
            row.qxStart = row.qxEnd = sign(r.MemberDz(row.member)) * row.qnStart;
            row.qzStart = row.qzEnd = sign(r.MemberDx(row.member)) * row.qnStart;
        } else if (row.type == 2) {
            // A point load has no projected length and is split by sine and cosine: 10 on a member
            // with dx 4 and dz 3 gives 6 and 8.
            row.px = r.MemberSin(row.member) * row.pLocal;
            row.pz = r.MemberCos(row.member) * row.pLocal;
        }
    }
}

} // namespace contrafter
