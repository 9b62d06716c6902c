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

namespace planeframe::test {

// Rectangular sections of 30 cm width for haunches: series 1, width and
// height in rows 13 and 14.
inline void rectangleSection(Model& m, int s, double b, double h)
{
    m.CrossSectionTable(s, CsName) = Cell(QStringLiteral("R"));
    m.CrossSectionTable(s, CsE) = Cell(3000.0);
    m.CrossSectionTable(s, CsArea) = Cell(b * h);
    m.CrossSectionTable(s, CsInertia) = Cell(b * h * h * h / 12);
    m.CrossSectionTable(s, CsSeries) = Cell(1);
    m.CrossSectionTable(s, 13) = Cell(b);
    m.CrossSectionTable(s, 14) = Cell(h);
}

// The capacity frame with beams subdivided by the run: the top beams
// haunched from 50 to 70 cm, the first storey's beams bedded.
inline void subdivideCapacityFrame(Frame& f, int haunched, int bedded)
{
    Model& m = f.m;
    const int first = ++m.CrossSectionCount;
    rectangleSection(m, first, 30, 50);
    rectangleSection(m, ++m.CrossSectionCount, 30, 70);
    int h = 0, bb = 0;
    for (int b = m.barCount(); b >= 1 && h < haunched; --b)
        if (m.BarTable(BarStartSection, b).num() == 2.0) {
            m.BarTable(BarStartSection, b) = Cell(first);
            m.BarTable(BarEndSection, b) = Cell(first + 1);
            ++h;
        }
    for (int b = 1; b <= m.barCount() && bb < bedded; ++b)
        if (m.BarTable(BarStartSection, b).num() == 2.0) {
            m.BarBeddingModulus(b) = 10000.0f;
            m.BarBeddingWidth(b) = 0.3f;
            ++bb;
        }
}

} // namespace planeframe::test
