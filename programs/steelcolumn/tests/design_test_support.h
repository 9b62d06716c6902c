#pragma once

#include "families/column/analysis/column_analysis.h"
#include "programs/steelcolumn/design/column_design.h"
#include "programs/steelcolumn/tests/solved_column.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace steelcolumn::test {

// IPE 200 in S235 with γM 1,1 (fyd = 21,818 kN/cm²), from the published
// section values: A 28,48 cm², Iy 1943, Iz 142,4, It 6,98 cm⁴, Iw 12990 cm⁶,
// Wpl,z 44,61 cm³; Npl,d, Mpl,y,d and Vpl,z,d as the section values give
// them for the row, Vpl,y,d = 2·b·tf·fyd/√3.
inline DesignInput ipe200(double height)
{
    DesignInput in;
    in.ColumnHeight = height;
    in.ProfileFamily = 1;
    in.SectionArea = 28.484096;
    in.SectionIy = 1943.17;
    in.SectionIz = 142.37;
    in.RadiusOfGyrationY = std::sqrt(1943.17 / 28.484096);
    in.RadiusOfGyrationZ = std::sqrt(142.37 / 28.484096);
    in.TorsionConstant = 6.98;
    in.WarpingConstant = 12990;
    in.BucklingCurveY = "a";
    in.BucklingCurveZ = "b";
    in.PlasticNormalForce = 621.47;
    in.PlasticMomentY = 4813.93;
    in.PlasticMomentZ = 44.61 * 24 / 1.1; // 973,3 kNcm
    in.PlasticShearZ = 135.09;
    in.PlasticShearY = 2 * 10 * 0.85 * (24 / 1.1) / std::sqrt(3.0);
    in.PlasticShapeFactorY = 1.14f;
    in.PlasticShapeFactorZ = 1.57;
    in.ProfileDepth = 200;
    in.ProfileWidth = 100;
    in.FlangeThickness = 8.5;
    return in;
}

// A pendulum column (or another system) with its loads, analysed as the
// calculation driver does, ready for the design steps.
struct Column {
    ColumnInput loads;
    DesignInput in;
    ColumnAnalysis a;
    ColumnDesign d;

    explicit Column(double height, int system = 1)
    {
        loads.SystemKind = system;
        loads.ColumnHeight = height;
        in = ipe200(height);
        in.SystemKind = system;
    }

    void analyse()
    {
        in.barLoads = loads.barLoads;
        in.SystemKind = loads.SystemKind;
        in.HeadRestraint = loads.HeadRestraint;
        in.HeldAtHeadOnly = loads.HeldAtHeadOnly;
        in.AccidentalSnow = loads.AccidentalSnow;
        in.ImpactLoadY = loads.ImpactLoadY;
        in.ImpactLoadZ = loads.ImpactLoadZ;
        in.ImpactHeightY = loads.ImpactHeightY;
        in.ImpactHeightZ = loads.ImpactHeightZ;
        in.ColumnHeight = loads.ColumnHeight;
        solveToReactions(a, loads);
        BuildLoadCombinations(a, loads);
        PrepareDesignParameters(d, in, a);
    }

    void check()
    {
        analyse();
        if (in.HeadRestraint == 2 && !in.HeldAtHeadOnly)
            CheckColumnDesignHeldInY(d, in, a);
        else if (in.HeadRestraint == 3 && !in.HeldAtHeadOnly)
            CheckColumnDesignHeldInZ(d, in, a);
        else
            CheckColumnDesign(d, in, a);
    }
};

// Design values and moment lines of combination 1 set by hand (the rest
// empty): My line, Mz line over x from the foot.
inline void setCombination(ColumnAnalysis& a, int k, double my, double n, double mz, double vy, double vz,
                           const std::function<double(double)>& myLine = {},
                           const std::function<double(double)>& mzLine = {}, double height = 4)
{
    if (!a.CombinationDesignValues.inRange(k, 5)) {
        a.CombinationMomentLines.redim(common::Bounds{0, kLinePoints}, common::Bounds{1, kCombinationSlots},
                                       common::Bounds{1, 2});
        a.CombinationDesignValues.redim(common::Bounds{1, kDesignValueRows}, common::Bounds{1, 5});
    }
    a.CombinationCount = std::max(a.CombinationCount, k);
    a.CombinationDesignValues(k, 1) = float(my);
    a.CombinationDesignValues(k, 2) = float(n);
    a.CombinationDesignValues(k, 3) = float(mz);
    a.CombinationDesignValues(k, 4) = float(vy);
    a.CombinationDesignValues(k, 5) = float(vz);
    for (int p = 0; p <= kLinePoints; ++p) {
        const double x = p * height / kLinePoints;
        a.CombinationMomentLines(p, k, 1) = float(myLine ? myLine(x) : my);
        a.CombinationMomentLines(p, k, 2) = float(mzLine ? mzLine(x) : mz);
    }
}

// The line as the window shows it, with a comma.
inline std::string shown(const ResultLabel& l)
{
    std::string s = l.text;
    if (l.hasValue) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", l.value);
        std::string v = buf;
        for (char& c : v)
            if (c == '.')
                c = ',';
        s += v;
    }
    return s + l.tail;
}

} // namespace steelcolumn::test
