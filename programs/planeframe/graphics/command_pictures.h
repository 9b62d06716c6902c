#pragma once

#include <QIcon>

namespace planeframe {

// The single-bar window's commands that the suite's set has no picture for.
enum class BarCommand {
    NormalForceLine, // the N line: a constant band along the bar
    SoilPressure,    // the soil pressures under a bedded bar
    AllLines,        // M, Q, N and v in one drawing
    Summary,         // the short list of the bar's values
    LimitValues,     // the envelope of the max/min superposition
};
QIcon BarCommandPicture(BarCommand command);

} // namespace planeframe
