#pragma once

// The commit checks of the wall and load dialogs over plain values.

#include <QString>

#include <array>
#include <vector>

namespace timberdiaphragm {

struct PlanExtents {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

using WallRow = std::array<float, 4>; // xa, ya, xe, ye [m]

struct InputCheck {
    QString message;
    QString title;
    bool blocking = false; // false: a note, the commit goes on
    bool passed() const { return message.isEmpty(); }
};

// No wall: a note. Then the first of: two walls on the same segment (either
// way round), a wall without length, a wall point outside the plan.
InputCheck checkWalls(const std::vector<WallRow>& walls, const PlanExtents& plan);

struct PointLoadRow {
    int direction = 1; // 1 x, 2 y
    int side = 1;      // 1 pressure, 2 suction
    double fk = 0;     // [kN]
    double distance = 0; // from the origin [m]
};

// A point load with a force but no direction, or whose distance from the
// origin lies beyond the plan edge it acts along (bx for loads in y, by for
// loads in x), is refused.
InputCheck checkPointLoads(const std::vector<PointLoadRow>& loads, double bx, double by);

} // namespace timberdiaphragm
