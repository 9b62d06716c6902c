#pragma once

// The plane frame of one load direction: the diaphragm strip as a chain of
// very stiff members over the wall lines, one wall member per line hanging
// from it to a held foot node. The wall members are axial springs whose
// stiffness follows the line's total wall length.

#include "programs/timberdiaphragm/model/model.h"

#include "common/core/array.h"

#include <QString>

#include <cstdint>

namespace timberdiaphragm {

// Direction codes: 1 is wind in x, any other value wind in y.
inline constexpr std::int16_t DirectionX = 1;
inline constexpr std::int16_t DirectionY = 2;

struct FrameSection {
    QString name;
    double E = 0;      // [kN/cm²]
    double A = 0;      // [cm²]
    double I = 0;      // [cm⁴]
    double alphaT = 0; // read only for temperature loads
};

struct FrameModel {
    int NodeCount = 0;
    std::int16_t MemberCount = 0;
    // Nodes 1..NodeCount, model x along the strip and z across it [m].
    common::Array<double, 1> NodeX;
    common::Array<float, 1> NodeZ;
    // (direction 1 x, 2 z, 3 rotation; node): 1 free, anything else held.
    common::Array<std::int16_t, 2> SupportFixity;
    // (column 1..9, member): 1 start node, 2 end node, 3 section, 4..6
    // releases at the start (N, V, M), 7..9 at the end; 1 is released.
    common::Array<int, 2> MemberTable;
    std::int16_t SectionCount = 0;
    common::Array<FrameSection, 1> SectionTable;

    // Member geometry (ComputeMemberGeometry).
    common::Array<double, 1> MemberDx;
    common::Array<float, 1> MemberDz;
    common::Array<double, 1> MemberLength, MemberSin, MemberCos, MemberAbsDx, MemberAbsDz;
    int HingeCount = 0;
};

// The frame of the direction from the wall lines of the model: strip nodes
// (with an end node at each overhang), foot nodes, strip members, wall
// members with the start moment released, supports and the two sections.
void BuildFrameModel(const Model& m, std::int16_t direction, FrameModel& f);

// Projections, length, direction and the released-end count of every member.
void ComputeMemberGeometry(FrameModel& f);

// Members 1 .. this are the strip members.
int stripMemberCount(const FrameModel& f, int wallLineCount);

} // namespace timberdiaphragm
