#pragma once

#include "common/core/array.h"

#include <QString>

#include <cstdint>

namespace contrafter {

// Combinations 1..20 as the standard forms them; 21..40 are the same
// combinations with the permanent load at 1,00 where it relieves.
inline constexpr int kCombinationCount = 20;
inline constexpr int kRelievingOffset = 20;

// What the combinations, checks and the fire design leave for the result
// lines, the printout and the result windows. Moments in kNm, forces in kN,
// stresses in N/mm², lengths in cm unless said otherwise.
struct DesignResults {
    // Combinations: (member, point 0..300, combination 1..40).
    common::Array<double, 3> CombinationMoments;
    common::Array<float, 3> CombinationNormalForces;
    common::Array<QString, 1> CombinationNames{common::Bounds{1, 2 * kCombinationCount}};
    common::Array<QString, 1> CombinationTitles{common::Bounds{1, 2 * kCombinationCount}};
    common::Array<double, 1> CombinationKmod{common::Bounds{1, kCombinationCount}};
    std::int16_t CombinationCount = 0;
    double KmodPermanent = 0, KmodImposed = 0, KmodSnow = 0, KmodWind = 0, KmodPointLoad = 0;
    double GoverningSupportMoment = 0;
    float GoverningSupportNormalForce = 0;
    std::int16_t GoverningSupportCombination = 0;
    float GoverningSupportKmod = 0;
    bool SupportAccidental = false;
    double GoverningFieldMoment = 0;
    float GoverningFieldNormalForce = 0;
    int GoverningFieldCombination = 0;
    float GoverningFieldKmod = 0;
    bool FieldAccidental = false;

    // Support forces: (node, row 1..11, component 1 horizontal, 2 vertical).
    common::Array<float, 3> SupportForces;
    common::Array<float, 3> SupportForcesPerMetre;

    // Deflections (cm) and the creep factor.
    float Kdef = 0;
    double EtaDeflection = 0;
    // False when a limit choice gives no allowed deflection.
    bool DeflectionCheckPossible = true;
    // E0,mean is not above 0: the deflections mean nothing.
    bool DeflectionModulusMissing = false;
    // What else the deflection lacks ("b <= 0"), empty when it was made.
    QString DeflectionNotPossible;
    double SpanDeflQInst = 0, SpanDeflNetFin = 0, SpanDeflFin = 0;
    double CantileverDeflQInst = 0, CantileverDeflNetFin = 0, CantileverDeflFin = 0;
    double SpanEtaQInst = 0, CantileverEtaQInst = 0, SpanEtaNetFin = 0, CantileverEtaNetFin = 0, SpanEtaFin = 0,
           CantileverEtaFin = 0;

    // Bearing pressure on the purlins.
    float BearingForce = 0;
    float BearingKmod = 0;
    std::int16_t BearingAccidental = 0;
    float BearingLength = 0, BearingWidth = 0, BearingArea = 0, BearingStress = 0;
    double EtaBearing = 0;
    // False when the contact area or the strength could not be formed.
    bool BearingCheckPossible = true;
    // What the seat lacks ("Klauentiefe < 0"), empty when it was formed.
    QString BearingNotPossible;

    // Cross-section design.
    double RafterArea = 0, RafterWy = 0;
    float RafterIy = 0, RafterAreaNet = 0, RafterWyNet = 0;
    double LateralBucklingFactor = 1;
    float RelativeSlenderness = 0;
    // kc,z of the weak axis over lef, when compression meets lateral buckling.
    double BucklingFactorZ = 1;
    float GlulamSizeFactor = 1, LvlSizeFactor = 1;
    float KmodField = 0, KmodSupport = 0;
    double EtaBending = 0, StressSumField = 0;
    double EtaSupport = 0;
    float StressSumSupport = 0;
    // False when the claws leave no section at the supports.
    bool SupportCheckPossible = true;
    // The value a bending check lacks ("fm,k <= 0"), empty when it was made.
    QString FieldNotPossible, SupportNotPossible;
    // The stress sum was formed, also where the check could not be made.
    bool FieldStressFormed = false, SupportStressFormed = false;

    // Fire situation: lines (member, point 0..300), end shears (member, 1..2).
    common::Array<double, 2> FireMomentLine;
    common::Array<float, 2> FireNormalForceLine;
    common::Array<float, 2> FireEndShear;
    double FireFieldMoment = 0, FireFieldNormalForce = 0;
    double FireSupportMoment = 0;
    float FireSupportNormalForce = 0, FireShearForce = 0, FireShearPosition = 0;

    // Fire design.
    double CharringRate = 0, Kfi = 0;
    int FireDurationMinutes = 0;
    float CharringDepth = 0;
    double EffectiveCharringDepth = 0;
    std::int16_t SectionBurntThrough = 0;
    float FireWidth = 0;
    double FireHeight = 0;
    float FireArea = 0, FireWy = 0, FireAreaNet = 0, FireWyNet = 0;
    float FireLateralBucklingFactor = 1, FireRelativeSlenderness = 0;
    double EtaFireField = 0, FireStressSumField = 0;
    double EtaFireSupport = 0;
    float FireStressSumSupport = 0, EtaFireShear = 0, EtaFireMax = 0;
    // False when a strength of the fire situation is not above 0: the
    // utilisation of that check is unknown, not 0.
    bool FireBendingCheckPossible = true, FireShearCheckPossible = true;
    // The value a fire bending check lacks ("fm,fi <= 0"), empty when made.
    QString FireFieldNotPossible, FireSupportNotPossible;
    // False where the system or section gives no stress worth printing.
    bool FireStressesFormed = true;
    // False where the material has no charring rate: no residual section.
    bool FireResidualFormed = true;
};

} // namespace contrafter
