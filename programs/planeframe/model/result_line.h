#pragma once

#include "programs/planeframe/model/model.h"

namespace planeframe {

// One result line (slot, point, bar) read as doubles, whichever precision it
// holds: the right normal force holds singles, the other lines doubles. A
// view of nothing holds no index.
class LineView {
public:
    LineView() = default;
    LineView(const Array<double, 3>& a) : d_(&a) {}
    LineView(const Array<float, 3>& a) : f_(&a) {}

    bool inRange(int slot, int point, int bar) const
    {
        return d_ ? d_->inRange(slot, point, bar) : f_ && f_->inRange(slot, point, bar);
    }
    double operator()(int slot, int point, int bar) const
    {
        return d_ ? (*d_)(slot, point, bar) : double((*f_)(slot, point, bar));
    }
    bool empty() const { return !d_ && !f_; }

private:
    const Array<double, 3>* d_ = nullptr;
    const Array<float, 3>* f_ = nullptr;
};

} // namespace planeframe
