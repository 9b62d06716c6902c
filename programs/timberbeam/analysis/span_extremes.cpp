/*
 * Fills a table of support shear magnitudes, split by permanent load and action, by axis and by
 * the side of the support. It reads the shear lines of the single load cases, so the cases
 * numbered by BuildLoadCases must have been solved before. Variable cases are summed per action
 * first, and only the larger magnitude is stored, without its sign.
 */
#include "programs/timberbeam/analysis/envelopes.h"
#include "programs/timberbeam/analysis/line_access.h"

#include <cmath>

namespace timberbeam {

using common::Bounds;
using namespace lines;

namespace {

// Negative and positive sums per action (1..4) of one support side.
struct SideSums {
    double neg[5] = {};
    double pos[5] = {};
    void add(const Model& m, int a, double v)
    {
        // Cases without an action from 1 to 4 are skipped, which also keeps the index inside the
        // arrays.
        if (a < 1 || a > 4)
            return;
        // An action in full nets both signs: +5 and -3 give 2. Otherwise relieving cases drop out
        // and the result is 5.
        if (actsInFull(m, a)) {
            neg[a] += v;
            pos[a] += v;
        } else if (v < 0) {
            neg[a] += v;
        } else if (v > 0) {
            pos[a] += v;
        }
    }
    double extreme(int a) const { return std::max(std::abs(neg[a]), std::abs(pos[a])); }
};

} // namespace

void ComputeSpanExtremes(Model& m)
{
    AnalysisResults& r = m.Results;
    auto& T = r.SpanExtremesTable;
    T.redim(Bounds{1, SupportSlots}, Bounds{1, 5}, Bounds{1, 2}, Bounds{1, 2});
    const int n = spanCountOf(m);
    const int N = 4 * (n + 2);
    const int P = m.PermanentLoadCase;
    // The permanent case in y is P - 1, so a smaller P leaves no valid pair.
    if (P < 2)
        return;
    const auto span = [&](int p, int s, int k) { return force(r, Kind::Shear, s + 2, p, k); };
    const auto cant = [&](int side, int k) { return force(r, Kind::Shear, side, PointCount, k); };
    const bool left = m.LeftCantileverLength > 0, right = m.RightCantileverLength > 0;
    for (int s = 1; s <= n; ++s) {
        for (int axis = 1; axis <= 2; ++axis) {
            const int g = permanentCaseOf(m, axis);
            T(s, 1, axis, 2) = std::abs(span(0, s, g));
            T(s + 1, 1, axis, 1) = std::abs(span(PointCount, s, g));
            if (s == 1 && left)
                T(1, 1, axis, 1) = std::abs(cant(1, g));
            if (s == n && right)
                T(n + 1, 1, axis, 2) = std::abs(cant(2, g));
        }
        for (int axis = 1; axis <= 2; ++axis) {
            SideSums start, end, outerLeft, outerRight;
            for (int j = 1; j <= N; ++j) {
                // With two spans N is 16: cases 1 to 16 act in z, 17 to 32 in y.
                const int k = j + (axis - 1) * N;
                const int a = actionOf(r, k);
                start.add(m, a, span(0, s, k));
                end.add(m, a, span(PointCount, s, k));
                outerLeft.add(m, a, cant(1, k));
                outerRight.add(m, a, cant(2, k));
            }
            for (int a = 1; a <= 4; ++a) {
                T(s, a + 1, axis, 2) = start.extreme(a);
                T(s + 1, a + 1, axis, 1) = end.extreme(a);
                if (s == 1 && left)
                    T(1, a + 1, axis, 1) = outerLeft.extreme(a);
                if (s == n && right)
                    T(n + 1, a + 1, axis, 2) = outerRight.extreme(a);
            }
        }
    }
}

} // namespace timberbeam
