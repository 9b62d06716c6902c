#pragma once

namespace planeframe {

// The main window's progress bar as the solver stages move it (Min, Max, Value).
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void setRange(int min, int max) = 0;
    virtual void setValue(int value) = 0;
};

} // namespace planeframe
