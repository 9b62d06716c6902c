#pragma once

#include "programs/rcbeam/analysis/analysis_run.h"

#include <QString>

#include <vector>

namespace rcbeam {

// Stands in place of every result that rests on a stopped bending design.
inline QString GeometryStopMessage()
{
    return QStringLiteral("Bemessung kann nicht durchgeführt werden, da die Geometrie unzulässig ist !");
}

// Marks a table cell resting on a stopped bending design; a footnote under
// the table gives the message.
inline QString GeometryStopMark() { return QStringLiteral("**)"); }
inline QString GeometryStopFootnote() { return GeometryStopMark() + QStringLiteral(" ") + GeometryStopMessage(); }
// Under a shear table whose marked cells rest on a lever arm not above zero.
inline QString LeverArmFootnote()
{
    return GeometryStopMark() + QStringLiteral(" Nachweis nicht möglich, da der innere Hebelarm z nicht größer als 0 ist !");
}

// What the design of one beam leaves for the dialogs, the graphics and the
// printout. Members: spans 1..n, n + 1 left and n + 2 right cantilever;
// supports 1..n + 1 with side 1 left and side 2 right of the support.
struct DesignResults {
    // --- bending
    Array<double, 3> RequiredSteelLine;    // (member, point, 1 top | 2 bottom | 3, 4 the largest-moment pass)
    Array<double, 2> SupportRequiredSteel; // (support, layer as above)
    Array<double, 1> SupportDesignMoments;
    Array<std::int16_t, 1> MinimumSupportMomentGoverns;
    // (support) 1: the pass-1 design moment was formed there, in every
    // situation of the design
    Array<std::int16_t, 1> SupportDesignMomentFormed;
    Array<double, 1> MemberMinimumSteel;
    Array<std::int16_t, 1> MemberMinimumSteelShallow; // 1: formed on an effective depth below 1 cm
    Array<double, 3> SpanSteelMaxima; // (span, 1 value | 2 x, 1 top | 2 bottom)
    double MaxRequiredSteel = 0;
    bool ReinforcementRatioExceeded = false;
    bool BendingDesignImpossible = false;
    int DesignAborted = 0; // 1: stopped at a support; the steel above is left part formed
    int DesignAbortSupport = 0; // the support it stopped at; the supports before it are designed
    double SectionHeight = 0, SectionWidth = 0, EffectiveDepth = 0, FlangeThickness = 0;

    // --- shear
    Array<double, 2> ShearSteelLine; // (member, point) [cm²/m]
    Array<std::int16_t, 2> ShearSteelWithoutLeverArmLine; // (member, point) 1: links needed, no lever arm
    // (member, point) 1: whether links are needed was decided on a VRd,ct
    // formed on a member's minimum steel of no meaning as its As,l
    Array<std::int16_t, 2> ShearCapacityCtShallowLine;
    // (member, point) there: the links a sound VRd,ct would need, those at
    // the point's own reduced shear [cm²/m]
    Array<double, 2> ShearSteelShallowBoundLine;
    Array<double, 2> SupportShearSteel, SupportFaceShear, SupportReducedShear, SupportShearCapacityCt,
        SupportShearCapacityMax, SupportStrutAngle, SupportStrutCot; // (support, side)
    Array<double, 2> SupportStrutShear; // (support, side) the VEd the strut angle was formed from [kN]
    // (support, side) 1: VRd,ct formed on a member's minimum steel of no
    // meaning (formed on an effective depth below 1 cm) as its As,l
    Array<std::int16_t, 2> SupportShearCapacityCtShallow;
    Array<double, 1> MemberMinimumShearSteel;
    Array<double, 1> SpanMaxShearSteel, SpanMaxShearSteelX;
    Array<double, 2> SupportShearUtilisation, SupportMaxLinkSpacing;
    double PlateShearCapacityCt = 0, PlateMaxShear = 0;
    bool PlateShearCapacityCtShallow = false; // PlateShearCapacityCt rests on a minimum of no meaning
    double MaxShearSteel = 0, MaxMinimumShearSteel = 0;
    bool ShearSteelRequired = false;
    bool StrutCapacityExceeded = false;
    Array<double, 1> EndAnchorageSteel; // 1 left, 2 right end support
    Array<float, 1> SuspensionForce;
    Array<double, 1> SuspensionSteel;
    int IndirectSupportCount = 0;

    // --- crack-width limitation
    Array<double, 1> CrackSpanMoment, CrackSpanSteelStress, CrackSpanAllowedDiameter;
    Array<std::int16_t, 1> CrackSpanLimitDiameter;
    Array<double, 1> CrackSupportMoment, CrackSupportSteelStress;
    Array<std::int16_t, 1> CrackSupportLimitDiameter, CrackSupportAllowedDiameter;

    // --- composite joint
    bool JointCheckApplies = false;
    Array<std::int16_t, 1> SpanHasFlange;       // (span)
    Array<std::int16_t, 1> CantileverHasFlange; // 1 left, 2 right
    Array<double, 2> JointSteelLine;            // (member, point) [cm²/m]; plates [cm²/m²]
    Array<double, 2> JointSteelAtSupports, JointShearFlowAtFace, JointShearFlowDesign, JointCapacityConcrete,
        JointCapacityStrut; // (support, side)
    Array<double, 1> JointSteelMaxPerSpan, JointSteelMaxX;
    bool JointSteelRequired = false;
    int JointCheckAborted = 0;
    bool JointStrutCapacityExceeded = false;
    QString JointAbortMessage; // the plate check's stop, to show
    int JointAbortMember = 0;  // the member it stopped in: span, n + 1 left, n + 2 right cantilever
    double JointMu = 0, JointCj = 0, JointNu = 0;

    // --- flange shear of T-beams
    Array<std::int16_t, 1> SpanFlangeShearChecked;
    Array<double, 3> FlangeShearTable; // (span, sub-section, column 1..10)

    // The moment lines of the situation under design (the shear design reads
    // their signs for the chosen steel); set only while it runs.
    const Array<double, 3>* momentLine = nullptr;
};

// One design combination: the lines it takes and whether its partial
// factors are the accidental ones.
struct DesignSituation {
    const Array<double, 3>* momentLine = nullptr;
    const Array<double, 2>* supportMoments = nullptr;
    const Array<double, 3>* shearLine = nullptr;
    const Array<double, 3>* supportShears = nullptr;
    bool accidental = false;
};

// The merged design lines with the persistent factors; where the accidental
// combination ran with snow loads and governs (governs: the flag that the
// caller's check reads), the fundamental and the accidental lines apart,
// each with its own factors.
std::vector<DesignSituation> designSituations(const Model& m, const Envelopes& e, bool governs);

} // namespace rcbeam
