#pragma once

#include "bar_matrices.h"

#include <span>
#include <vector>

namespace planeframe {

// What the load terms need of one bar's geometry (m).
struct BarShape {
    double L = 0, c = 0, s = 0;
    double dx = 0, dz = 0, absDx = 0, absDz = 0;
};

// One bar load in the solver's fields: type 1 line load, 2 point force,
// 3 point moment, 4 temperature; direction 1 horizontal, 2 vertical,
// 3 across, 4 along the bar axis.
struct BarLoadTerms {
    int type = 0;
    int direction = 0;
    double x = 0;
    double px = 0, pz = 0, pEntered = 0, moment = 0;
    double qxa = 0, qxe = 0, qza = 0, qze = 0;
};

// The bar loads of a slot in their order, and per bar the indexes of its
// own (bar b's at index[start[b]] .. index[start[b + 1]] - 1).
struct SlotBarLoads {
    std::vector<BarLoadTerms> records;
    std::vector<int> start, index;
    // Every value read was a number: the records are then what a reading
    // without finiteOnly gives as well.
    bool allFinite = true;

    std::span<const int> of(int bar) const
    {
        if (bar < 0 || std::size_t(bar) + 1 >= start.size())
            return {};
        return {index.data() + start[std::size_t(bar)], index.data() + start[std::size_t(bar) + 1]};
    }
};

struct Model;

// Bar load j of a load slot in the solver's fields. A place outside the
// arrays reads 0; with finiteOnly, so does a value that is not finite.
BarLoadTerms readBarLoadTerms(const Model& m, int slot, int j, bool finiteOnly);

// Bar loads 1..count of a load slot, as readBarLoadTerms reads them place by
// place (up to the end of the slot's bar column), each row checked once;
// bars receives each load's bar number (0 when it is none); allFinite, when
// given, whether every value read was a number.
void readSlotBarLoadTerms(const Model& m, int slot, int count, bool finiteOnly, std::vector<BarLoadTerms>& terms,
                          std::vector<int>& bars, bool* allFinite = nullptr);

// A point load this close to the bar end stands at the end (m). The load
// vector, the stored end forces and the support reactions share it, so a
// load is never inside the bar for one and at the node for another.
inline constexpr double kBarEndTolerance = 0.001;

// Clamped-end forces of the point loads, point moments and temperature loads
// inside one bar, in global directions. eaAlphaT is E*A*alphaT of the bar's
// section (kN/K).
Vector6 pointLoadEndForces(const BarShape& bar, std::span<const BarLoadTerms* const> loads, double tolerance,
                           double eaAlphaT);

// Clamped-end forces of one load's projected line-load intensities, global:
// the part along the bar axis is split as a bar's axial load, (2q1 + q2)/6
// and (q1 + 2q2)/6, the part across it as a beam's, 7/20 and 3/20.
Vector6 lineLoadEndForces(const BarShape& bar, const BarLoadTerms& load);

// Both parts together: the equivalent end forces of a bar's loads without
// the point loads at its ends.
Vector6 equivalentEndForces(const BarShape& bar, const std::vector<const BarLoadTerms*>& loads, double tolerance,
                            double eaAlphaT);

} // namespace planeframe
