/*
 * Sorts the solver's reactions into tables by support, row and direction, and divides them by the
 * rafter spacing. On the way it overwrites the horizontal reactions in m.results with their
 * magnitudes, so later readers of that array find no sign there.
 */
#include "programs/contrafter/design/support_forces.h"

#include "programs/contrafter/model/model.h"

#include <cmath>

namespace contrafter {

int supportForceLoadCase(int row)
{
    // Row 4 reads load case 8 and row 11 load case 9; a row outside 1..11 gives 0.
    static constexpr int kLoadCases[11] = {1, 2, 3, 8, 12, 13, 7, 14, 4, 5, 9};
    return row >= 1 && row <= 11 ? kLoadCases[row - 1] : 0;
}

void CollectSupportForces(Model& m)
{
    DesignResults& d = m.design;
    const RafterModel& r = m.rafter;
    auto& reactions = m.results.SupportReactions;
    const common::Bounds nb{1, std::max(r.NodeCount, 1)}, rows{1, 11}, comps{1, 2};
    d.SupportForces.redim(nb, rows, comps);
    d.SupportForcesPerMetre.redim(nb, rows, comps);
    const double spacing = m.in.InfluenceWidth / 100;
    for (int i = 1; i <= r.NodeCount; ++i) {
        if (!reactions.inRange(i, 1, 1))
            continue;
        // Done for all load cases, before the nodes without table values are passed over.
        for (int lc = 1; lc <= kLoadCaseCount; ++lc)
            reactions(i, 1, lc) = std::abs(reactions(i, 1, lc));
        if (r.SupportFixity(i, 1) != 0 && r.SupportFixity(i, 2) != 0)
            continue;
        for (int row = 1; row <= 11; ++row) {
            const int lc = supportForceLoadCase(row);
            d.SupportForces(i, row, 1) = reactions(i, 1, lc);
            d.SupportForces(i, row, 2) = reactions(i, 2, lc);
            // A width of 80 gives spacing 0.8, so a force of 4 becomes 5 per metre. A spacing not
            // above 0 writes nothing here.
            for (int c = 1; c <= 2; ++c)
                if (spacing > 0)
                    d.SupportForcesPerMetre(i, row, c) = float(d.SupportForces(i, row, c) / spacing);
        }
    }
}

} // namespace contrafter
