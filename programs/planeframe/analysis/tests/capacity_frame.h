#pragma once

// A frame at the data model's capacities: 24 bays of 5 m and 10 storeys of
// 3.5 m (275 nodes, 490 bars, numbered storey by storey, about 750
// equations in a band of about 78), 10 load cases with self weight in load
// case 1, 50 combinations of three load cases each. Fewer bays and storeys
// give the same frame smaller, for quick runs.
#include "frame_fixture.h"

namespace planeframe::test {

inline constexpr int kBays = 24;
inline constexpr int kStoreys = 10;

inline void buildCapacityFrame(Frame& f, int bays = kBays, int storeys = kStoreys)
{
    Model& m = f.m;
    f.section(21000, 84.5, 11770);  // columns
    f.section(21000, 53.8, 8360);   // beams
    for (int s = 0; s <= storeys; ++s)
        for (int i = 0; i <= bays; ++i) {
            if (s == 0)
                f.node(5.0 * i, 0, 0, 0, 0);
            else
                f.node(5.0 * i, 3.5 * s);
        }
    auto nodeAt = [bays](int i, int s) { return s * (bays + 1) + i + 1; };
    for (int s = 0; s < storeys; ++s) {
        for (int i = 0; i <= bays; ++i)
            f.bar(nodeAt(i, s), nodeAt(i, s + 1), 1);
        for (int i = 0; i < bays; ++i)
            f.bar(nodeAt(i, s + 1), nodeAt(i + 1, s + 1), 2);
    }
    for (int b = 1; b <= m.barCount(); ++b)
        m.BarSelfWeight(b) = 78.5f;

    m.LoadCaseCount = MaxLoadCases;
    for (int lc = 1; lc <= MaxLoadCases; ++lc) {
        if (m.LoadCaseName.inRange(lc))
            m.LoadCaseName(lc) = QStringLiteral("LF %1").arg(lc);
        for (int b = 1; b <= m.barCount(); ++b)
            if (m.BarTable(BarStartSection, b).num() == 2.0)
                f.lineLoadZ(lc, b, 2.0 + lc, 2.0 + lc);
        for (int s = 1; s <= storeys; ++s)
            f.nodeLoad(lc, nodeAt(0, s), 1.0 * lc, 0);
    }
    m.LfkCount = LfkSlots;
    for (int k = 1; k <= LfkSlots; ++k) {
        const int terms[3] = {1, 2 + k % 9, 2 + (k + 3) % 9};
        const double gamma[3] = {1.35, 1.5, 1.5};
        const double psi[3] = {1.0, 1.0, 0.7};
        m.LfkTermCount(k) = 3;
        for (int t = 1; t <= 3; ++t) {
            m.LfkTerms(1, t, k) = terms[t - 1];
            m.LfkTerms(2, t, k) = gamma[t - 1];
            m.LfkTerms(3, t, k) = psi[t - 1];
        }
    }
}

} // namespace planeframe::test
