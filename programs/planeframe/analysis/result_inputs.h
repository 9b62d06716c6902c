#pragma once

// What the result computations read of the working system and its loads,
// with every index checked: a missing entry reads as 0.
#include "programs/planeframe/analysis/bar_loads.h"
#include "programs/planeframe/model/model.h"

#include <cmath>
#include <type_traits>
#include <vector>

namespace planeframe {

struct Analysis;

inline double cellAt(const Array<Cell, 1>& a, int i)
{
    if (!a.inRange(i))
        return 0.0;
    const double v = a(i).num();
    return std::isfinite(v) ? v : 0.0;
}
BarShape barShapeOf(const Model& m, int bar);
// barShapeOf for bars 1..bars (index 0 unused), read in bar order: a pass
// over many bars then finds each bar's shape in one place.
void readBarShapes(const Model& m, int bars, std::vector<BarShape>& shapes);
// Value of the bar's start cross-section (0 when there is none or it is no number).
double startSectionValue(const Model& m, int bar, int value);
// Hinge flag of a bar-table column: released only for exactly 1.
bool barEndReleased(const Model& m, int column, int bar);

SlotBarLoads readSlotBarLoads(const Model& m, int slot);
// The slot's bar loads: those the run read for the slot being solved (the
// force and the deflection lines read the same), else read into own.
const SlotBarLoads& slotBarLoads(const Analysis& a, int slot, SlotBarLoads& own);

// The 301 points of one bar in a line array (slot, point, bar) or in
// BarPointX (point, bar), bounds checked once: the hot loops over the points
// go through this instead of the checked element access.
template <typename T>
class PointRun {
public:
    PointRun() = default;
    PointRun(T* first, std::size_t stride) : first_(first), stride_(stride) {}
    bool valid() const { return first_ != nullptr; }
    T& operator[](int point) const { return first_[std::size_t(point) * stride_]; }

private:
    T* first_ = nullptr;
    std::size_t stride_ = 0;
};

template <typename A>
auto pointRun(A& line, int slot, int bar)
{
    using T = std::remove_reference_t<decltype(line(slot, 0, bar))>;
    if (line.lbound(2) != 0 || !line.inRange(slot, 0, bar) || !line.inRange(slot, ResultPoints, bar))
        return PointRun<T>();
    return PointRun<T>(&line(slot, 0, bar), std::size_t(line.bounds(3).count()));
}

template <typename A>
auto pointRun(A& points, int bar)
{
    using T = std::remove_reference_t<decltype(points(0, bar))>;
    if (points.lbound(1) != 0 || !points.inRange(0, bar) || !points.inRange(ResultPoints, bar))
        return PointRun<T>();
    return PointRun<T>(&points(0, bar), std::size_t(points.bounds(2).count()));
}

// A result line's value at (slot, point, bar), 0 outside.
template <typename T>
T lineAt(const Array<T, 3>& a, int slot, int point, int bar)
{
    return a.inRange(slot, point, bar) ? a(slot, point, bar) : T(0);
}

// One result line of either precision (the right normal force holds
// singles, the other lines doubles), read and written as doubles; a value
// written into a line of singles is rounded to one.
class AnyLine {
public:
    AnyLine() = default;
    AnyLine(Array<double, 3>* d) : d_(d) {}
    AnyLine(Array<float, 3>* f) : f_(f) {}
    bool inRange(int slot, int point, int bar) const
    {
        return d_ ? d_->inRange(slot, point, bar) : f_->inRange(slot, point, bar);
    }
    double operator()(int slot, int point, int bar) const
    {
        return d_ ? (*d_)(slot, point, bar) : double((*f_)(slot, point, bar));
    }
    void set(int slot, int point, int bar, double v) const
    {
        if (d_)
            (*d_)(slot, point, bar) = v;
        else
            (*f_)(slot, point, bar) = float(v);
    }
    Array<double, 3>* doubles() const { return d_; }
    Array<float, 3>* singles() const { return f_; }

private:
    Array<double, 3>* d_ = nullptr;
    Array<float, 3>* f_ = nullptr;
};

// The 301 points of one bar in an AnyLine.
class AnyPointRun {
public:
    AnyPointRun() = default;
    AnyPointRun(PointRun<double> d) : d_(d) {}
    AnyPointRun(PointRun<float> f) : f_(f) {}
    bool valid() const { return d_.valid() || f_.valid(); }
    double get(int point) const { return d_.valid() ? d_[point] : double(f_[point]); }
    void set(int point, double v) const
    {
        if (d_.valid())
            d_[point] = v;
        else
            f_[point] = float(v);
    }
    const PointRun<double>& doubles() const { return d_; }
    const PointRun<float>& singles() const { return f_; }

private:
    PointRun<double> d_;
    PointRun<float> f_;
};

inline AnyPointRun anyPointRun(const AnyLine& line, int slot, int bar)
{
    return line.doubles() ? AnyPointRun(pointRun(*line.doubles(), slot, bar))
                          : AnyPointRun(pointRun(*line.singles(), slot, bar));
}

} // namespace planeframe
