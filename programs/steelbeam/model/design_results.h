#pragma once

#include "common/core/array.h"

namespace steelbeam {

// Shown in place of a utilisation whose check could not be made.
inline constexpr const char* CheckNotPossibleText = "Nachweis nicht möglich: Querschnittswerte fehlen!";
// The buckling table's cell of a member whose check could not be made.
inline constexpr const char* MemberNotPossibleText = "nicht möglich";

// What one design run leaves. Members are numbered as the design lines:
// 1 left, 2 right cantilever, s + 2 span s; points 0..500.
struct DesignResults {
    // Whether the checks could be made with the section values at hand.
    bool DesignPossible = false;   // false: no section (no area)
    bool StressesPossible = false; // moduli and shear area of the axis are known
    bool PlasticPossible = false;  // Mpl and Vpl of the section are known
    // Each stress whose own section value is known: σ side 1, σ side 2, τ.
    bool CompressionStressPossible = false, TensionStressPossible = false, ShearStressPossible = false;
    bool LtbValuesPossible = false; // Mpl,y and the buckling values are the chosen profile's
    bool LtbPossible = false;       // those values, and some member could be checked

    // --- strengths and stress lines [kN/cm²]
    double DesignYieldStrength = 0, DesignShearStrength = 0;
    double PlasticShapeFactorY = 0, PlasticShapeFactorZ = 0;
    common::Array<double, 3> NormalStressLine;     // (point, 1 compression | 2 tension side, member)
    common::Array<double, 2> ShearStressLine;      // (point, member)
    common::Array<double, 2> EquivalentStressLine; // (point, member)
    // (row 1 σ side 1, 2 σ side 2, 3 τ, 4 σv, 5 ησ, 6 ητ, 7 ησV, 8 η; place 1..3; member)
    common::Array<double, 3> StressSummaryTable;
    double MaxCompressiveStress = 0, MaxCompressiveStressX = 0;
    double MaxTensileStress = 0, MaxTensileStressX = 0;
    double MaxAbsNormalStress = 0;
    double BeamMaxShearStress = 0, BeamMaxShearStressX = 0;
    double MaxEquivalentStress = 0, MaxEquivalentStressX = 0;

    // --- stress check
    common::Array<double, 2> StressUtilization; // (point, member)
    double StressUtilizationMax = 0, StressUtilizationMaxX = 0;
    common::Array<double, 3> PlasticCheckTable; // (1 |M|, 2 |V|, 3 rM, 4 rV, 5 η; place; member)

    // --- width-to-thickness
    double WebSlendernessLimit = 0, FlangeSlendernessLimit = 0;
    double WebSlendernessRatio = 0, FlangeSlendernessRatio = 0;

    // --- lateral-torsional buckling
    bool LtbCheckNeeded = true;
    bool LtbAnyMemberRequired = false;
    double LtbMaxUtilization = 0;
    common::Array<int, 1> LtbRequired; // (member) 1 yes, 0 no
    common::Array<double, 1> LtbActualSpacing, LtbPermittedSpacing, LtbZeta, LtbCorrectionFactor, LtbEndMomentRatio;
    common::Array<double, 1> LtbCriticalMoment, LtbSlenderness, LtbReductionFactor, LtbBeamFactorN, LtbExponentFactor;
    common::Array<double, 1> LtbUtilization;
    common::Array<int, 1> LtbUnchecked;     // (member) 1: required, but MKi,y,d <= 0 leaves no check
    common::Array<double, 1> LtbSpanMoment; // (span) largest value of the maximum line [kNm]
    double LoadPointOffset = 0;             // zp [cm]
    double ReferenceSlenderness = 0;        // λa

    // --- moment factor of a span in a continuous system
    double ZetaEndMomentLeft = 0, ZetaEndMomentRight = 0, ZetaFieldMoment = 0;
    double ZetaFromMoments = 0;

    bool ltbUnchecked(int member) const { return LtbUnchecked.inRange(member) && LtbUnchecked(member) != 0; }
    bool ltbAnyUnchecked() const
    {
        const auto b = LtbUnchecked.bounds(1);
        for (int i = b.lo; i <= b.hi; ++i)
            if (LtbUnchecked(i) != 0)
                return true;
        return false;
    }
};

} // namespace steelbeam
