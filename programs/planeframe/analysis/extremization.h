#pragma once

#include "programs/planeframe/analysis/analysis_context.h"

#include <algorithm>
#include <vector>

namespace planeframe {

// The design-value rule of the extremization for one value (a bar point, a
// node component): three combinations with snow, wind or imposed loads
// leading, each on a minimum and a maximum side. A variable load case enters
// a side only where it is unfavourable there (negative on the minimum side,
// positive on the maximum side): with Gamma,F when it leads, Gamma,F x Psi,0
// when it accompanies. The permanent load cases enter both sides under one
// factor, set by the sign of their total at the value: Gamma,F on the side
// where the total is unfavourable, 1.0 where it is favourable. Load cases of
// one category add up. The sums are single precision, each addition formed
// in double precision, load case after load case.
class CategorySuperposition {
public:
    // Factors of load cases 1..LoadCaseCount; a load case whose category is
    // outside 1..4 adds to no sum.
    explicit CategorySuperposition(const Model& m);

    // The six sums of one value from value(i) of load cases 1..count.
    template <typename F>
    void combine(int count, F&& value)
    {
        count = std::min(count, loadCaseCount());
        double permanent = 0;
        for (int i = 1; i <= count; ++i)
            if (cases_[std::size_t(i - 1)].category == 1)
                permanent += value(i);
        reset();
        for (int i = 1; i <= count; ++i)
            add(i, value(i), permanent);
    }
    // side 1 minimum, 2 maximum; leading 1 snow, 2 wind, 3 imposed loads.
    float sum(int side, int leading) const { return sums_[side - 1][leading - 1]; }

    // Minimum and maximum slot, both starting from 0: each takes a sum that
    // is strictly beyond it, leading action 1, 2, 3 in turn.
    template <typename T>
    void fold(T& minimum, T& maximum) const
    {
        for (int a = 0; a < 3; ++a)
            if (minimum > T(sums_[0][a]))
                minimum = T(sums_[0][a]);
        for (int a = 0; a < 3; ++a)
            if (maximum < T(sums_[1][a]))
                maximum = T(sums_[1][a]);
    }

    int loadCaseCount() const { return int(cases_.size()); }

private:
    void reset();
    void add(int loadCase, double v, double permanentTotal);

    struct Factors {
        int category = 0;
        double unfavourable = 0, favourable = 0; // permanent loads
        double leading[3] = {};                   // variable loads per leading action
    };
    std::vector<Factors> cases_;
    float sums_[2][3] = {};
};

// Minimum (slot LF + 1) and maximum (LF + 2) of the ten bar lines at every
// point of bars 1..BarCount, the six sums of every point of the six force
// lines into ExtremizationBookkeeping (allocated here for those bars), then
// the node values and the soil pressure (ExtremizeNodeValues).
void ExtremizeBarInternalForces(Analysis& a);

// The same rule on the three support reactions and node deformations of
// every node, then on the soil pressure line of every bar.
void ExtremizeNodeValues(Analysis& a);

// BarExtremeTable from the bookkeeping: per bar and kind the first point and
// leading action with the extreme value, x and the two accompanying forces
// (the larger magnitude of their two sides, the minimum side at a tie).
// Moments are compared right of the points and left of point 300, shear
// and normal forces left of the points and right of point 0.
void BuildExtremizationExtremeTable(Analysis& a);

} // namespace planeframe
