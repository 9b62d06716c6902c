#pragma once

#include "common/core/array.h"

#include "families/beam/analysis/load_cases.h"

#include <vector>

namespace steelbeam {

inline constexpr int PointCount = 500;

// What one analysis run leaves, per girder unless said: the arrays are
// sized by the run (spans 1..n, supports 1..n + 1, load cases 1..count).
// Design lines number their members 1 left, 2 right cantilever, s + 2 span
// s; lines 1 minimum, 2 maximum.
struct AnalysisResults {
    // --- load cases (rebuilt by every input transfer)
    beams::LoadCaseTable LoadCases; // case k: name, action type, category, uniform load, load lists
    int LoadCaseCount = 0;
    // The cases the solver gave the four end loads of the cantilevers.
    std::vector<bool> EndLoadsAppended; // [case 1..count], element 0 unused

    // --- solver
    common::Array<double, 2> SupportMoments, ShearLeftOfSupport, ShearRightOfSupport; // (support 0.., case)
    common::Array<double, 2> SupportForces;                                           // (support 1.., case)
    common::Array<double, 1> SpanStiffness, SupportRotations;
    double LeftCantileverMoment = 0, RightCantileverMoment = 0;
    double LeftCantileverForce = 0, RightCantileverForce = 0;

    // --- force lines
    common::Array<double, 3> SpanMoments, SpanShears;             // (point, span, case)
    common::Array<double, 2> PointX;                              // (point, span)
    common::Array<double, 3> CantileverMoments, CantileverShears; // (point, side, case)
    common::Array<double, 2> CantileverPointX;                    // (point, side)

    // --- characteristic support forces (all girders after the run) and shears
    common::Array<double, 2> SupportForceTotals; // (support, 1 min | 2 max)
    common::Array<double, 2> SupportForceParts;  // (support, 1 permanent | 2 positive maxima)
    common::Array<double, 1> SupportForceQMin, SupportForceFullLoad;
    common::Array<double, 2> SupportForcesMax, SupportForcesMin; // (support, action 1..13)
    common::Array<double, 3> CharacteristicSupportShears;        // (support, 1 g | a + 1, side)

    // --- design envelopes
    common::Array<double, 3> DesignMomentLine, DesignShearLine; // (point, line, member)
    common::Array<double, 2> SupportMomentExtremes;             // (support, line)
    common::Array<double, 1> SpanMaxDesignMoment, SpanMaxDesignMomentX, SpanMinDesignMoment, SpanMinDesignMomentX;
    double MaxAbsDesignMoment = 0;
    bool AccidentalMomentGoverns = false;
    common::Array<double, 3> SupportShearExtremes; // (support, side, line)
    common::Array<double, 1> SpanMaxAbsDesignShear;
    double MaxAbsDesignShear = 0;
    bool AccidentalShearGoverns = false;
    double AccidentalSnowFactor = 0;

    // --- deflection [cm]
    double DeflectionInertia = 0;
    common::Array<double, 3> SpanDeflections;       // (point, case, span)
    common::Array<double, 3> CantileverDeflections; // (point, case, side)
    common::Array<double, 3> DeflectionLine;        // (point, member: spans, n + 1 left, n + 2 right, line)
    common::Array<double, 1> SpanMaxDeflection, SpanMaxDeflectionX, CantileverMaxDeflection;
    common::Array<double, 2> MemberDeflectionTable; // (1 left, 2 right, s + 2 span s; 1 f | 2 L / f)
    double MaxAbsDeflection = 0;
    double SpanMaxAbsDeflection = 0, SpanMaxDeflectionRatio = 0;
    double CantileverMaxAbsDeflection = 0, CantileverMaxDeflectionRatio = 0;
};

} // namespace steelbeam
