#pragma once

#include "programs/padfooting/analysis/collective_pass.h"

#include "common/testing/shipped_tables.h"

namespace padfooting::test {

// 400 x 100 x 60 cm, d = 55 cm both ways, a centric 40/40 column, 8000 kN and
// no soil, C20/25, through the pass on the shipped tables; sigma = 8000 / 4 =
// 2000 kN/m².
// Bars along x: Myd = 2000 * 1 * 1.8² / 2 = 3240 kNm over 1 m, kd = 55 /
// sqrt(3240) = 0.966, below the last compression row of C20/25 (1.081): not
// designable.
// Bars along y: Mxd = 2000 * 4 * 0.3² / 2 = 360 kNm over 4 m, kd = 55 / sqrt(90)
// = 5.798 between the rows 5.915 (ks 2.230) and 5.066 (2.239): ks 2.2312, As =
// 360 * 2.2312 / 55 = 14.60 cm², no top steel.
// Minimum moments (fctm 2.2): 1000 * 2.2 * b * 0.36 / 6 = 132 kNm per metre,
// kd = 55 / sqrt(132) = 4.787 between 5.066 (2.239) and 4.477 (2.249): ks
// 2.2437, so min.As,x = 132 * 2.2437 / 55 = 5.39 cm², min.As,y = 528 * 2.2437 /
// 55 = 21.54 cm²; both designable.
inline void footingUndesignableAlongX(Model& m, AnalysisResults& a, bool minimum = false)
{
    m.FootingWidthX = 400;
    m.FootingWidthY = 100;
    m.FootingDepth = 60;
    m.RebarCoverD2 = 5;
    m.RebarCoverD4 = 5;
    m.ColumnWidthX = m.ColumnWidthY = 40;
    m.ColumnAxisX = 200;
    m.ColumnAxisY = 50;
    m.ConcreteClass = 3;
    m.MinimumReinforcement = minimum;
    m.CollectiveN[1] = 8000;
    m.CollectiveSoilUnitWeight[1] = 0;
    m.CollectiveSurcharge[1] = 0;
    AnalyseDesignCollectives(m, common::test::shippedDesignTables(), a);
}

} // namespace padfooting::test
