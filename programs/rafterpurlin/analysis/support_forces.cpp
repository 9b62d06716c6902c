/*
 * Collects the vertical support reactions by action and forms the design force of each support
 * from them. The first pass copies reactions of the solved load cases into SupportForcesByAction,
 * the second combines them, so SolveFrame must have run before. Nodes that are not supports are
 * skipped in both passes.
 */
#include "programs/rafterpurlin/analysis/support_forces.h"

#include "programs/rafterpurlin/analysis/combinations.h"
#include "programs/rafterpurlin/model/model.h"

#include <algorithm>

namespace rafterpurlin {

using common::Bounds;

bool isSupportNode(const Model& m, int node)
{
    const BeamModel& b = m.beam;
    // A fixity of 0 means held; a node outside the array is no support.
    return b.SupportFixity.inRange(node, 2) && (b.SupportFixity(node, 1) == 0 || b.SupportFixity(node, 2) == 0);
}

void CollectSupportForces(Model& m)
{
    SupportForceResults& s = m.supports;
    const BeamModel& b = m.beam;
    const Position& p = m.in;
    const FrameResults& r = m.results;
    const int nodes = std::max(b.NodeCount, 1);
    s.SupportForcesByAction.redim(Bounds{1, nodes}, Bounds{1, 6}, Bounds{1, 2});
    s.DesignSupportForces.redim(Bounds{1, nodes}, Bounds{1, 2});

    // Rows are the two directions, columns the actions; 0 marks an action without a load case in
    // that direction.
    constexpr int kCases[2][6] = {{1, 3, 8, 6, 7, 13}, {2, 4, 0, 0, 0, 0}};
    for (int n = 1; n <= b.NodeCount; ++n) {
        if (!isSupportNode(m, n))
            continue;
        for (int d = 0; d < 2; ++d)
            for (int a = 0; a < 6; ++a)
                if (kCases[d][a] != 0)
                    s.SupportForcesByAction(n, a + 1, d + 1) = r.SupportReactions(n, 2, kCases[d][a]);
    }

    for (int n = 1; n <= b.NodeCount; ++n) {
        if (!isSupportNode(m, n))
            continue;
        for (int d = 1; d <= 2; ++d) {
            const double G = s.SupportForcesByAction(n, 1, d), S = s.SupportForcesByAction(n, 2, d),
                         W = s.SupportForcesByAction(n, 3, d);
            // Starting at 0 means that a combination giving a negative force never replaces R.
            float R = 0;
            auto raise = [&R](double candidate) {
                if (R < float(candidate))
                    R = float(candidate);
            };
            raise(1.35 * G);
            raise(1.35 * G + 1.5 * W);
            // The accidental force is compared divided by 1.3 but stored in full. With G = 2, S =
            // 3 and W = 0, R is 2.7, below 8.9 / 1.3 = 6.85, so R becomes 8.9, and the 7.2 of the
            // next combination no longer raises it.
            if (p.NorthLowlandSnow && R < float((G + 2.3 * S) / 1.3))
                R = float(G + 2.3 * S);
            // The snow combinations come after the accidental test: in the
            // lowland they still hold, and without them the force could fall
            // below 1,35 g + 1,5 s.
            raise(1.35 * G + 1.5 * S);
            raise(1.35 * G + 1.35 * S + 1.35 * W);
            if (R < 0)
                R = 0;
            // Results are stored by support number, not by node, so the node is matched by
            // position. NodeX is narrowed to float because the comparison with SupportX is exact.
            for (int sp = 1; sp <= p.SpanCount + 1; ++sp)
                if (b.SupportX.inRange(sp) && s.DesignSupportForces.inRange(sp, d)
                    && float(b.NodeX(n)) == b.SupportX(sp))
                    s.DesignSupportForces(sp, d) = R;
        }
    }
}

} // namespace rafterpurlin
