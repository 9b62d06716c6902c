#pragma once

// The member loads of the frame model: one load case, the wind line load of
// the direction on every strip member and each point load on the strip
// member that holds it.

#include "programs/timberdiaphragm/analysis/frame_model.h"

#include <cstdint>
#include <vector>

namespace timberdiaphragm {

inline constexpr int MaxMemberLoads = 300;

// One member load. Type 1 line load over the whole member, 2 point load,
// 3 point moment, 4 temperature change; direction 1 global x, 2 global z,
// 3 across the member, 4 along its axis. Unused fields stay 0.
struct MemberLoadRecord {
    int MemberLoadMember = 0;
    int MemberLoadType = 0;
    std::int16_t MemberLoadDirection = 0;
    // [kN/m]: x per metre of the z projection, z per metre of the x projection.
    double MemberLoadQxStart = 0, MemberLoadQxEnd = 0;
    double MemberLoadQzStart = 0, MemberLoadQzEnd = 0;
    // Distance of a point load or moment from the member start [m].
    double MemberLoadX = 0;
    double MemberLoadPx = 0, MemberLoadPz = 0;
    // The value as entered for directions 3 and 4; the temperature for type 4.
    double MemberLoadPEntered = 0;
    float MemberLoadMoment = 0;
};

struct FrameLoads {
    // At most MaxMemberLoads; the diaphragm writes at most 101 line loads
    // and 100 point loads.
    std::vector<MemberLoadRecord> records;
    // The frame carries no node loads.
    int NodeLoadCount = 0;

    int MemberLoadCount() const { return int(records.size()); }
};

// Empties the load case.
void DimensionLoadArrays(FrameLoads& l);

// The characteristic loads of the direction on the frame built for it: the
// sum of pressure and suction on every strip member, then the point loads of
// the direction in the order of the load table. A point load at the strip end
// goes on the last strip member at its full length.
void BuildFrameLoads(const Model& m, std::int16_t direction, const FrameModel& f, FrameLoads& l);

} // namespace timberdiaphragm
