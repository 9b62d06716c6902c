/*
 * Fills the load store with the member loads the frame solver reads. BuildLoadCases empties the
 * cases, appends dead load, snow and unit point loads with direction 2, and leaves wind to the
 * builder of the roof form. Items with direction 3 hold only a value across the member until
 * ResolvePerpendicularLoads writes their x and z parts, so it must run after the building and
 * before the solving. The members in m.beam have to exist beforehand.
 */
#include "programs/rafterpurlin/analysis/load_cases.h"

#include <cmath>

namespace rafterpurlin {

namespace {

double sign(double v)
{
    return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0;
}

void lineItems(Model& m, int loadCase, double q)
{
    for (int mb = 1; mb <= m.beam.MemberCount; ++mb) {
        MemberLoadItem& it = m.loads.append(loadCase);
        it.MemberLoadType = 1;
        it.MemberLoadDirection = 2;
        it.MemberLoadMember = mb;
        it.MemberLoadQzStart = it.MemberLoadQzEnd = q;
    }
}

void pointItem(Model& m, int loadCase, int member, double x, double pz)
{
    MemberLoadItem& it = m.loads.append(loadCase);
    it.MemberLoadType = 2;
    it.MemberLoadDirection = 2;
    it.MemberLoadMember = member;
    it.MemberLoadX = x;
    it.MemberLoadPz = pz;
}

// The unit load at mid-span of the longest span.
void fieldPointLoad(Model& m, int loadCase, double pz)
{
    const Position& p = m.in;
    const BeamModel& b = m.beam;
    int longest = 0;
    double best = 0;
    // The strict comparison keeps the first of equally long spans. Spans 4, 6 and 6 after a
    // cantilever of 1 give longest = 2 and x = 1 + 4 + 3 = 8.
    for (int i = 1; i <= p.SpanCount && p.SpanLength.inRange(i); ++i)
        if (longest == 0 || p.SpanLength(i) > best) {
            longest = i;
            best = p.SpanLength(i);
        }
    if (longest == 0)
        return;
    double x = p.CantileverLeft;
    for (int i = 1; i < longest; ++i)
        x += p.SpanLength(i);
    x += best / 2;
    const int first = p.CantileverLeft > 0 ? 2 : 1;
    const int last = p.CantileverRight > 0 ? b.MemberCount - 1 : b.MemberCount;
    // A point on a shared node fits two members, as both ends are included; returning at the first
    // match keeps the load from being applied twice.
    for (int mb = first; mb <= last; ++mb) {
        const double xs = b.NodeX(b.MemberTable(mb, 1)), xe = b.NodeX(b.MemberTable(mb, 2));
        if (xs <= x && x <= xe) {
            pointItem(m, loadCase, mb, x - xs, pz);
            return;
        }
    }
}

// The unit load at the tip of the longer cantilever (a tie goes right).
void cantileverPointLoad(Model& m, int loadCase, double pz)
{
    const Position& p = m.in;
    if (p.CantileverLeft > p.CantileverRight) {
        if (p.CantileverLeft > 0)
            pointItem(m, loadCase, 1, 0, pz);
    } else if (p.CantileverRight > 0) {
        pointItem(m, loadCase, m.beam.MemberCount, p.CantileverRight, pz);
    }
}

} // namespace

void BuildLoadCases(Model& m)
{
    const Position& p = m.in;
    LoadStore& s = m.loads;
    const RoofLoadResults& r = m.roofLoads;
    const float alpha = float(3.1415927 * p.RoofPitch / 180);
    const double ca = std::cos(alpha), sa = std::sin(alpha);
    const bool heldInY = p.HeldInY != 0;

    s.LoadCaseCount = kLoadCaseCount;
    // Items are only appended below, so a second run without this clearing would double the loads.
    for (int lc = 1; lc <= kLoadCaseCount; ++lc)
        s.clear(lc);

    lineItems(m, 1, r.DeadLoadComponents[4]);
    if (!heldInY)
        lineItems(m, 2, r.DeadLoadComponents[5]);
    // The overhang needs both switches at -1, not merely set.
    const bool overhang = p.SnowOverhangOn && p.EdgePurlin == -1;
    lineItems(m, 3, r.SnowLoadComponents[2]);
    if (overhang)
        lineItems(m, 3, r.SnowLoadComponents[4]);
    if (!heldInY) {
        lineItems(m, 4, r.SnowLoadComponents[3]);
        if (overhang)
            lineItems(m, 4, r.SnowLoadComponents[5]);
    }

    m.FieldPointLoadOn = p.PointLoadOn;
    m.CantileverPointLoadOn = 0;
    if (p.PointLoadOn) {
        // At a pitch of 30 degrees the unit load leaves 0.75 in case 9 and about 0.433 in case 10.
        fieldPointLoad(m, 9, 1 * ca * ca);
        if (!heldInY)
            fieldPointLoad(m, 10, 1 * ca * sa);
        cantileverPointLoad(m, 11, 1 * ca * ca);
        if (!heldInY) {
            m.CantileverPointLoadOn = -1;
            cantileverPointLoad(m, 12, 1 * ca * sa);
        }
    }

    if (p.RoofForm == 1 || p.RoofForm == 2)
        BuildDuopitchWindItems(m);
    else if (p.RoofForm == 3)
        BuildMonopitchWindItems(m);
    // This has to follow the pitched layouts: the flat-roof builder clears cases 5 to 8 and 13
    // before writing, which discards what they put there.
    if (m.FlatRoof)
        BuildFlatRoofWindItems(m);
}

void ResolvePerpendicularLoads(Model& m, int loadCase)
{
    const BeamModel& b = m.beam;
    for (MemberLoadItem& it : m.loads.MemberLoads(loadCase)) {
        if (it.MemberLoadDirection != 3)
            continue;
        const int mb = it.MemberLoadMember;
        if (mb < 1 || mb > b.MemberCount)
            continue;
        if (it.MemberLoadType == 1) {
            // A line load keeps its full size and takes only the sign of the member's extent: a
            // horizontal member running to the right gets 0 in x and the whole value in z. Point
            // loads below are split by sine and cosine instead.
            it.MemberLoadQxStart = it.MemberLoadQxEnd = sign(b.MemberDz(mb)) * it.MemberLoadQnStart;
            it.MemberLoadQzStart = it.MemberLoadQzEnd = sign(b.MemberDx(mb)) * it.MemberLoadQnStart;
        } else if (it.MemberLoadType == 2) {
            it.MemberLoadPx = b.MemberSin(mb) * it.MemberLoadPn;
            it.MemberLoadPz = b.MemberCos(mb) * it.MemberLoadPn;
        }
    }
}

} // namespace rafterpurlin
