#include "programs/contrafter/analysis/additional_loads.h"

#include "programs/contrafter/analysis/load_cases.h"
#include "programs/contrafter/analysis/snow_drift.h"

#include <algorithm>
#include <cmath>

namespace contrafter {

namespace {

constexpr int Field = 1, Kind = 2, QLeft = 3, QRight = 4, Distance = 5, Direction = 6, Reference = 7, Group = 8;

bool fieldExists(const Position& p, int f)
{
    if (f == 99)
        return p.CantileverLeft > 0;
    if (f == 100)
        return p.CantileverRight > 0;
    return f >= 1 && f <= p.SpanCount;
}

// A row goes only when its field is gone: a span beyond the span count or a
// cantilever the rafter no longer has. Rows with other codes, a field below 1
// among them, stay in the user's data.
bool keep(const Position& p, int row)
{
    const float f = p.AdditionalLoads(row, Field);
    if (f > p.SpanCount && f < 99)
        return false;
    if (f == 99 && p.CantileverLeft == 0)
        return false;
    return !(f == 100 && p.CantileverRight == 0);
}

} // namespace

int nearestField(double code)
{
    return std::abs(code) < 1e6 ? int(std::lround(code)) : 0;
}

void PrepareAdditionalLoads(Model& m)
{
    Position& p = m.in;
    auto& a = p.AdditionalLoads;
    const int n = std::clamp<int>(p.AdditionalLoadCount, 0, a.ubound(1));
    // Keep the good rows in their order and clear what is left below them.
    int kept = 0;
    for (int r = 1; r <= n; ++r) {
        if (!keep(p, r))
            continue;
        ++kept;
        if (kept != r)
            for (int c = 1; c <= kAdditionalLoadValues; ++c)
                a(kept, c) = a(r, c);
    }
    for (int r = kept + 1; r <= n; ++r)
        for (int c = 1; c <= kAdditionalLoadValues; ++c)
            a(r, c) = 0;
    p.AdditionalLoadCount = Int16(kept);

    auto clampDistance = [&](int r) {
        const float code = a(r, Field);
        const int f = nearestField(code);
        float limit;
        if (code == 99 && p.CantileverLeft > 0)
            limit = float(p.CantileverLeft);
        else if (code == 100 && p.CantileverRight > 0)
            limit = p.CantileverRight;
        // The span range is tested on the code as stored: a code below 1 has
        // no span to be pulled back into, the transfer stops it at its
        // member's end. A span of negative length cuts too: its design is
        // not made, and the transfer would stop the load there anyway.
        else if (code >= 1 && code <= p.SpanCount)
            limit = p.SpanLength(f);
        else
            return;
        if (a(r, Distance) > limit)
            a(r, Distance) = limit;
    };
    const bool flat = p.RoofPitch == 0;
    for (int r = 1; r <= kept; ++r) {
        const float kind = a(r, Kind);
        float& dir = a(r, Direction);
        if ((kind == 1 || kind == 3) && flat && (dir == 3 || dir == 4))
            dir = 1;
        if (kind == 2) {
            clampDistance(r);
            if (dir == 2)
                dir = 1;
            else if (dir == 4)
                dir = 3;
            if (flat && (dir == 3 || dir == 4))
                dir = 1;
        }
        if (kind == 4)
            clampDistance(r);
    }

    m.PartialLoadOn = hasPartialLoad(p) ? -1 : 0;
    double lt = std::max(0.0, p.CantileverLeft) + std::max(0.0f, p.CantileverRight);
    for (int i = 1; i <= p.SpanCount; ++i)
        lt += p.SpanLength(i);
    // A start that is a text cannot be compared: only the length's own
    // test can set it.
    double start = 0;
    bool startIsNumber = p.PartialLoadStart.toNumber(start);
    if (startIsNumber && start > lt) {
        p.PartialLoadStart = common::Cell(0.0);
        start = 0;
    }
    if (p.PartialLoadLength > lt) {
        p.PartialLoadStart = common::Cell(0.0);
        start = 0;
        startIsNumber = true;
        p.PartialLoadLength = float(lt);
    }
    if (startIsNumber && start + p.PartialLoadLength > lt)
        p.PartialLoadLength = float(lt - start);
}

void AddPartialTrapezoidLoads(Model& m)
{
    const Position& p = m.in;
    const RafterModel& r = m.rafter;
    // A partial load on the rafter comes with a number for its start.
    const double A = p.PartialLoadStart.num(), L = p.PartialLoadLength;
    constexpr int cases[] = {1, 2, 3, 9};
    for (int action = 1; action <= 4; ++action) {
        const double vl = p.PartialLoadValues(action, 1), vr = p.PartialLoadValues(action, 2);
        if (vl == 0 && vr == 0)
            continue;
        const int lc = cases[action - 1];
        const auto ordinate = [=](double x) { return L != 0 ? vl + (vr - vl) * (x - A) / L : vl; };
        for (int i = 1; i <= r.MemberCount; ++i) {
            const double x1 = r.NodeX(r.MemberTable(i, 1)), x2 = r.NodeX(r.MemberTable(i, 2));
            const double a = std::max(A, x1), b = std::min(A + L, x2);
            if (b - a > 0)
                appendTwentyPoints(m, lc, i, x1, a, b, ordinate);
        }
        m.FirstAdditionalItem.at(std::size_t(lc)) = Int16(m.loads.LoadItemCount(lc) + 1);
    }
}

namespace {

// One grid row as a load-case row; false when it has no member.
bool convert(const Model& m, int i, MemberLoad& row)
{
    const Position& p = m.in;
    const RafterModel& r = m.rafter;
    const auto& a = p.AdditionalLoads;
    const float code = a(i, Field);
    // Span numbers move up by one behind a left cantilever; a code that ends
    // up on no member of the rafter has nothing to act on.
    int f = 0;
    if (code == 99 || code == 100) {
        if (!fieldExists(p, int(code)))
            return false;
        f = code == 99 ? 1 : r.MemberCount;
    } else {
        const int span = nearestField(code);
        if (span > p.SpanCount || span == 99 || span == 100)
            return false;
        f = p.CantileverLeft > 0 ? span + 1 : span;
    }
    if (f < 1 || f > r.MemberCount)
        return false;
    // A kind or direction between two codes matches none of them.
    const float kind = a(i, Kind);
    const float dir = a(i, Direction);
    const double alpha = double(roofPitchRadians(m));
    const double cosA = std::cos(alpha), sinA = std::sin(alpha);
    // Every row is appended; a kind or direction outside the lists gets no
    // type or direction of the table, so the solver reads nothing of it.
    row = MemberLoad();
    row.member = f;
    row.type = kind == 1 || kind == 3 ? 1 : kind == 2 ? 2 : kind == 4 ? 3 : 0;
    row.direction = Int16(dir == 1 || dir == 2 ? 2 : dir == 3 || dir == 4 ? 1 : dir == 5 ? 3 : 0);
    row.x = std::min(double(a(i, Distance)) / cosA, r.MemberLength(f));
    const double k = a(i, Reference) == 1 ? 1.0 : p.InfluenceWidth / 100.0;
    const double q1 = a(i, QLeft) * k;
    const double q2 = (kind == 3 ? a(i, QRight) : a(i, QLeft)) * k;
    if (row.type == 1) {
        if (dir == 1) {
            row.qzStart = q1 / cosA;
            row.qzEnd = q2 / cosA;
        } else if (dir == 2) {
            row.qzStart = q1;
            row.qzEnd = q2;
        } else if (dir == 3) {
            // No vertical projection on a flat roof: the ordinates stay 0.
            if (sinA != 0) {
                row.qxStart = q1 / sinA;
                row.qxEnd = q2 / sinA;
            }
        } else if (dir == 4) {
            row.qxStart = q1;
            row.qxEnd = q2;
        } else {
            row.qnStart = q1;
            row.qnEnd = float(q2);
        }
    } else if (row.type == 2) {
        if (dir == 1 || dir == 2)
            row.pz = q1;
        else if (dir == 3 || dir == 4)
            row.px = q1;
        else
            row.pLocal = q1;
    } else if (row.type == 3) {
        row.moment = float(q1);
    }
    return true;
}

} // namespace

void TransferAdditionalLoads(Model& m)
{
    const Position& p = m.in;
    const int n = std::clamp<int>(p.AdditionalLoadCount, 0, p.AdditionalLoads.ubound(1));
    constexpr int groupCase[] = {0, 1, 2, 3, 9};
    for (int i = 1; i <= n; ++i) {
        const float code = p.AdditionalLoads(i, Group);
        const int group = code == std::floor(code) && code >= 1 && code <= 4 ? int(code) : 0;
        MemberLoad row;
        if (group == 0 || !convert(m, i, row))
            continue;
        m.loads.of(groupCase[group]).push_back(row);
        if (group == 3 && m.FlatRoof)
            m.loads.of(8).push_back(row);
    }
    if (!p.WindExtraLoadsAllDirections)
        return;
    for (int i = 1; i <= n; ++i) {
        MemberLoad row;
        if (p.AdditionalLoads(i, Group) != 3 || !convert(m, i, row))
            continue;
        for (int lc : {4, 5, 6, 12, 13})
            m.loads.of(lc).push_back(row);
    }
}

} // namespace contrafter
