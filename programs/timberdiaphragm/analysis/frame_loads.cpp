/*
 * Turns the wind and the entered point loads of one direction into member load records for the
 * frame. BuildFrameLoads empties the list, puts pressure plus suction as one uniform load on each
 * strip member, then gives each point load of that direction to the member whose span holds it.
 * The records go through append, which takes no more than MaxMemberLoads, so the wind has first
 * claim on the space.
 */
#include "programs/timberdiaphragm/analysis/frame_loads.h"

#include <algorithm>
#include <cmath>

namespace timberdiaphragm {

namespace {

// Where the solver puts a point load on the end node.
constexpr double kEndNodeTolerance = 0.001;

void append(FrameLoads& l, const MemberLoadRecord& r)
{
    if (l.MemberLoadCount() < MaxMemberLoads)
        l.records.push_back(r);
}

} // namespace

// Clearing keeps a reused object free of old loads, and the reserve covers the most that append
// accepts.
void DimensionLoadArrays(FrameLoads& l)
{
    l.records.clear();
    l.records.reserve(MaxMemberLoads);
    l.NodeLoadCount = 0;
}

void BuildFrameLoads(const Model& m, std::int16_t direction, const FrameModel& f, FrameLoads& l)
{
    DimensionLoadArrays(l);
    const bool x = direction == DirectionX;
    const double pressure = x ? m.WindPressureX.num() : m.WindPressureY.num();
    const double suction = x ? m.WindSuctionX.num() : double(m.WindSuctionY);
    const int strip = stripMemberCount(f, x ? m.WallLineCountX : m.WallLineCountY);
    const float loadDirection = x ? 1.0f : 2.0f;

    auto startX = [&](int member) { return f.NodeX(f.MemberTable(1, member)); };
    auto endX = [&](int member) { return f.NodeX(f.MemberTable(2, member)); };
    // Both node numbers must be in range before startX or endX may read them.
    auto onStrip = [&](int member) {
        return f.NodeX.inRange(f.MemberTable(1, member)) && f.NodeX.inRange(f.MemberTable(2, member));
    };

    if (pressure != 0 || suction != 0) {
        for (int i = 1; i <= strip; ++i) {
            MemberLoadRecord r;
            r.MemberLoadMember = i;
            r.MemberLoadType = 1;
            r.MemberLoadDirection = 2;
            r.MemberLoadQzStart = r.MemberLoadQzEnd = pressure + suction;
            append(l, r);
        }
    }

    const int rows = std::min<int>(m.LoadCount, m.LoadTable.ubound(1));
    for (int row = 1; row <= rows; ++row) {
        if (m.LoadTable(row, 1) != loadDirection)
            continue;
        const double position = m.LoadTable(row, 4);
        MemberLoadRecord r;
        r.MemberLoadType = 2;
        r.MemberLoadDirection = 2;
        r.MemberLoadPz = m.LoadTable(row, 3);
        bool placed = false;
        for (int j = 1; j <= strip; ++j) {
            if (!onStrip(j))
                continue;
            // The range is half-open so that a load on a shared node counts once: with members 0
            // to 2 and 2 to 5, a load at 2 goes to the second at distance 0.
            if (startX(j) <= position && position < endX(j)) {
                r.MemberLoadMember = j;
                r.MemberLoadX = position - startX(j);
                append(l, r);
                placed = true;
            }
        }
        // The strip end lies in no member's half-open range; the input
        // accepts a load there, so it acts on the end node of the last member.
        if (!placed && strip >= 1 && onStrip(strip) && std::fabs(position - endX(strip)) < kEndNodeTolerance) {
            r.MemberLoadMember = strip;
            r.MemberLoadX = f.MemberLength(strip);
            append(l, r);
        }
    }
}

} // namespace timberdiaphragm
