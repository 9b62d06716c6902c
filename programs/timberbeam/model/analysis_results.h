#pragma once

#include "common/core/array.h"

#include "families/beam/analysis/load_cases.h"

#include <vector>

namespace timberbeam {

inline constexpr int PointCount = 500;
inline constexpr int CombinationCount = 10;

// What one analysis run leaves, per girder until the support forces are
// scaled at its end. The arrays are sized by the run: spans 1..n, supports
// 1..n + 1, load cases 1..LoadCaseCount + 2. Design lines number their
// members 1 left, 2 right cantilever, s + 2 span s; line 1 is the minimum,
// line 2 the maximum.
struct AnalysisResults {
    // --- load cases: case k at LoadCases.at(k); action, category, beam-wide
    // load and the span and cantilever items (loads in y with kind - 5)
    beams::LoadCaseTable LoadCases;
    common::Array<std::int16_t, 1> ActiveLoadCases;
    // The cases the solver gave the cantilevers' four end items.
    std::vector<bool> EndItemsAppended; // [case], element 0 unused

    // --- solver
    common::Array<double, 2> SupportMoments, ShearsLeftOfSupports, ShearsRightOfSupports; // (support 0.., case)
    common::Array<double, 2> SupportForces;                                               // (support 1.., case)

    // --- force lines
    common::Array<double, 3> SpanMoments, SpanShears;             // (point, span 0.., case)
    common::Array<double, 2> PointX;                              // (point, span)
    common::Array<double, 3> CantileverMoments, CantileverShears; // (point, side 0..2, case)
    common::Array<double, 2> CantileverPointX;                    // (point, side)

    // --- characteristic support forces [kN] (all girders after the run)
    common::Array<double, 3> SupportForcesMax, SupportForcesMin; // (support, action 1..4, axis 1 z | 2 y)
    common::Array<double, 3> SupportForceShares;                 // (support, 1 permanent | 2 variable, axis)
    common::Array<double, 2> SupportForceVariableMin;            // (support, axis)
    common::Array<double, 2> SupportForceTotals;                 // (support, 1 min Fz | 2 max Fz | 3 min Fy | 4 max Fy)
    common::Array<double, 2> SupportForcesFullLoad;              // (support, axis)

    // --- design moments [kNm]
    common::Array<double, 3> DesignMomentLineMy, DesignMomentLineMz; // (point, line, member)
    common::Array<double, 2> SupportMomentExtremesMy, SupportMomentExtremesMz; // (support, 1 min | 2 max)
    common::Array<double, 1> SpanMaxMomentMy, SpanMaxMomentMyX, SpanMinMomentMy, SpanMinMomentMyX;
    common::Array<double, 1> SpanMaxMomentMz, SpanMaxMomentMzX, SpanMinMomentMz, SpanMinMomentMzX;
    double MaxAbsMomentMy = 0, MaxAbsMomentMz = 0;
    common::Array<double, 2> PsiFactors; // (1 psi,1 | 2 psi,2 | 3, action)
    double AccidentalSnowFactor = 0;

    // --- design shear forces [kN]
    common::Array<double, 3> DesignShearLineVz, DesignShearLineVy;           // (point, line, member)
    common::Array<double, 3> SupportShearExtremesVz, SupportShearExtremesVy; // (support, side, line)
    common::Array<double, 1> SpanMaxShearVz, SpanMaxShearVy;
    double MaxAbsShearVz = 0, MaxAbsShearVy = 0;
    int ShearCheckSupportVz = 1, ShearCheckSideVz = 0, ShearCheckSupportVy = 1, ShearCheckSideVy = 0;
    double ShearCheckPositionVz = 0, ShearCheckPositionVy = 0;
    // The governing section lies more than 1,50 m from the nearer end.
    bool ShearCheckBeyond150Vz = false, ShearCheckBeyond150Vy = false;

    // --- moments of the biaxial check [kNm]
    common::Array<double, 4> CombinationMomentLineMy, CombinationMomentLineMz; // (point, member, combination, line)
    common::Array<double, 3> GoverningCombinationMoments; // (combination, 1 governing | 2 accompanying, 1 My | 2 Mz)

    // --- zero points of the permanent moment line My
    common::Array<double, 1> ZeroPointX1, ZeroPointX2; // [m] from the span's left support
    common::Array<double, 2> ZeroPointHingeForces;     // (span, 1 at x1 | 2 at x2) [kN]
    // --- shear check: combinations, near-support point loads, governing pairs
    common::Array<double, 4> ShearCombinationsZ, ShearCombinationsY; // (point, member, combination, 1 min | 2 max)
    // (member row 1..50, combination, 1 F | 2 beta F, end): the share the load
    // puts into the shear at that support, per girder.
    common::Array<double, 4> NearSupportPointLoadsZ, NearSupportPointLoadsY;
    common::Array<double, 3> FireNearSupportPointLoadsZ, FireNearSupportPointLoadsY; // (row, value, end)
    // Distance a [m] of the qualifying load from the support axis (row, end).
    common::Array<double, 2> NearSupportPointLoadDistanceZ, NearSupportPointLoadDistanceY;
    common::Array<double, 3> GoverningShearForces; // (combination, 1 governing | 2 simultaneous, 1 Vz | 2 Vy)
    common::Array<std::int16_t, 1> ReducedPointLoadUsed; // per combination, -1 when set
    bool ShearWithReducedPointLoad = false;

    // --- fire situation
    common::Array<double, 3> FireMomentLineY, FireMomentLineZ; // (point, line, member)
    common::Array<double, 4> FireAssociatedMoments;            // (point, member, line, 1 Mz at My | 2 My at Mz)
    common::Array<double, 2> FireDesignMoments;                // (1 governing | 2 associated, 1 My | 2 Mz)
    common::Array<double, 3> FireShearLineZ, FireShearLineY;   // (point, line, member)
    common::Array<double, 4> FireAssociatedShears;             // (point, member, line, 1 Vy at Vz | 2 Vz at Vy)
    common::Array<double, 2> FireDesignShears;                 // (1 governing | 2 simultaneous, 1 Vz | 2 Vy)

    // --- characteristic shears beside the supports, per girder [kN]
    common::Array<double, 4> SpanExtremesTable; // (support 1..50, 1 g | 2..5 action, axis, 1 left | 2 right)

    // --- deflections [cm]
    double SectionIy = 0, SectionIz = 0; // [cm^4]
    common::Array<float, 3> SpanDeflections;        // (point, case, span)
    common::Array<double, 3> CantileverDeflections; // (point, case, side); point 0 at the free end
    double DeformationFactor = 0;
    double Psi0Imposed = 0, Psi2Imposed = 0, Psi0Snow = 0, Psi2Snow = 0, Psi0Wind = 0, Psi2Wind = 0;
    // Per member (1, 2 cantilevers, s + 2 span s): the resultant of largest magnitude.
    common::Array<double, 1> WQInstMemberMax, WFinMinusWGInstMemberMax, WFinMemberMax;
    double ExtWQInstSpan = 0, ExtWQInstCantilever = 0;
    double ExtWFinMinusWGInstSpan = 0, ExtWFinMinusWGInstCantilever = 0;
    double ExtWFinSpan = 0, ExtWFinCantilever = 0;
    // Quasi-permanent final deflection (point, line index: s span s, n + 1
    // left, n + 2 right cantilever, 1 lower | 2 upper).
    common::Array<double, 3> WzFinLine, WyFinLine;
    common::Array<double, 1> WzFinSpanExtreme, WyFinSpanExtreme, WzFinSpanExtremeX, WyFinSpanExtremeX;
    common::Array<double, 1> WzFinCantileverExtreme, WyFinCantileverExtreme; // 1 left, 2 right
    double WzFinAbsMax = 0, WyFinAbsMax = 0;
};


} // namespace timberbeam
