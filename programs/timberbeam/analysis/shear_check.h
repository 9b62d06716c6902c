#pragma once

// The check sections beside the supports that the shear checks of the
// design and of the fire situation share.

#include "programs/timberbeam/model/model.h"

#include <vector>

namespace timberbeam {

// One support end: the member (1, 2 cantilevers, s + 2 span s), its row in
// the point-load tables (the same number), the end (1 the support end of a
// cantilever or a span's left end, 2 a span's right end), its check point,
// the distance of the check section from the support axis [m] and that of
// the check point [m].
struct CheckSection {
    int member = 0;
    int end = 1;
    int point = 0;
    double distance = 0;
    double pointDistance = 0;
};

// The support ends in the order of the search: left, right cantilever, then
// each span's left and right end. t: the section dimension [cm] (h for Vz,
// b for Vy). zeroWidthOnAxis: a support of width 0 puts the section on its
// axis whatever the option says.
std::vector<CheckSection> checkSections(const Model& m, double t, bool zeroWidthOnAxis);

// F - beta F of a near-support point load that the reduction takes off at
// a check section: nothing for a load between the support axis and the
// check point (the shear line there does not hold it). table: (row, 1 F |
// 2 beta F, end) of one combination.
struct PointLoadShare {
    double full = 0;
    double reduced = 0;
};
PointLoadShare nearSupportShare(const common::Array<double, 4>& table, const common::Array<double, 2>& distance,
                                const CheckSection& c, int combination);
PointLoadShare nearSupportShare(const common::Array<double, 3>& fireTable, const common::Array<double, 2>& distance,
                                const CheckSection& c);

} // namespace timberbeam
