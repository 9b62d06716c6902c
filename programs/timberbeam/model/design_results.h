#pragma once

#include "common/core/array.h"

#include <QString>

#include <array>

namespace timberbeam {

// One result line of the main window's frame "Bemessung / Querschnitt".
struct ResultLine {
    QString text;
    bool failed = false; // shown in dark red
};

// The bending line, shown and printed, when fm,k is not above 0.
inline const QString kBendingNotPossible = QStringLiteral("Biegung: kein Nachweis möglich (fm,k <= 0) !");
// The same for the other checks whose material value is not above 0.
inline const QString kShearNotPossible = QStringLiteral("Schub (Querkraft): kein Nachweis möglich (fv,k <= 0) !");
inline const QString kDeflectionNotPossible = QStringLiteral("Durchbiegung: kein Nachweis möglich (E0,mean <= 0) !");
inline const QString kVibrationNotPossible = QStringLiteral("Schwingung: kein Nachweis möglich (E0,mean <= 0) !");
// The lines of the fire checks, printed in place of their eta, when the
// strength a check needs is not above 0.
inline const QString kFireBendingNotPossible = QStringLiteral("Biegung: kein Nachweis möglich (fm,k <= 0) !");
inline const QString kFireShearNotPossible = QStringLiteral("Schub: kein Nachweis möglich (fv,k <= 0) !");

// What the checks leave for the main window, the printout and the result
// view; kept until the next design run. Utilisations are unrounded.
struct DesignResults {
    // --- section [cm, cm², cm³, cm⁴]
    double SectionArea = 0, SectionWy = 0, SectionWz = 0, SectionIy = 0, SectionIz = 0;

    // --- kmod of the action groups and of the combinations
    double KmodPermanent = 0, KmodImposed = 0, KmodSnow = 0, KmodWind = 0;
    double KmodBending = 0, KmodShear = 0; // of the last combination pass

    // --- bending with tilting
    double BiaxialBendingFactor = 0.7; // km
    double TiltingFactor = 1;          // kcrit
    double TiltingSlenderness = 0;     // lambda,rel,m
    double GlulamSizeFactor = 1, KertoSizeFactor = 1;
    double EtaBending = 0;
    // fm,k is not above 0 (a user material's) or there is no kmod: no
    // bending check at all.
    bool BendingNotPossible = false;
    // The line then shown and printed (fm,k, a tilting modulus or kmod).
    QString BendingNotPossibleText;
    double GoverningKmodBending = 0;
    int GoverningBendingCombination = 0;
    double BendingStressY = 0, BendingStressZ = 0; // [N/mm²]
    bool BendingAccidental = false;
    double BendingMyOfMaxMy = 0, BendingMzOfMaxMy = 0, BendingMzOfMaxMz = 0, BendingMyOfMaxMz = 0;

    // --- shear
    double EtaShear = 0;
    bool ShearNotPossible = false; // fv,k not above 0, or no kmod
    QString ShearNotPossibleText;
    double GoverningKmodShear = 0;
    int GoverningShearCombination = 0;
    double ShearStressZ = 0, ShearStressY = 0; // [N/mm²]
    bool ShearAccidental = false;
    double ShearVzOfMaxVz = 0, ShearVyOfMaxVz = 0, ShearVyOfMaxVy = 0, ShearVzOfMaxVy = 0;

    // --- deflection (per member 1, 2 cantilevers, s + 2 span s)
    common::Array<double, 1> LimitWQInst, LimitWNetFin, LimitWFin; // [cm]
    common::Array<double, 1> EtaWQInst, EtaWNetFin, EtaWFin;
    double EtaWQInstSpans = 0, EtaWNetFinSpans = 0, EtaWFinSpans = 0;
    double EtaWQInstCantilevers = 0, EtaWNetFinCantilevers = 0, EtaWFinCantilevers = 0;
    double EtaDeflection = 0;
    bool DeflectionNotPossible = false; // E0,mean, the section or a limit not above 0
    QString DeflectionNotPossibleText;

    // --- bearing pressure (per support; axis 1 forces in z, 2 in y)
    common::Array<double, 1> BearingLengths;               // [cm]
    common::Array<double, 2> BearingForces, BearingStresses; // [kN], [N/mm²]
    double EtaBearingZ = 0, EtaBearingY = 0, EtaBearing = 0;
    int BearingGoverningSupport = 1;
    double GoverningKmodBearing = 0;
    bool BearingChecked = false; // some support has a width
    // No kmod, fc,90,k not above 0, or a support's width or kc,90 the check
    // cannot work with; the text says which.
    bool BearingNotPossible = false;
    QString BearingNotPossibleText;

    // --- fire
    double CharringRate = 0, FireFactorKfi = 0, CharringDepth = 0, EffectiveCharringDepth = 0;
    int FireDurationMinutes = 0;
    bool FireNoDesign = false;
    // The fire line when a value it needs is not above 0; empty otherwise.
    QString FireNotPossible;
    // No charring rate (a text, or a user material not in the table): the
    // rate, depth and def were never formed.
    bool FireRateUnknown = false;
    // A fire check's line when its strength is not above 0; empty otherwise.
    QString FireBendingNotPossible, FireShearNotPossible;
    double FireSectionWidth = 0, FireSectionHeight = 0, FireSectionWy = 0, FireSectionWz = 0, FireSectionArea = 0;
    double FireTiltingSlenderness = 0, FireTiltingFactor = 1;
    double EtaFireBending = 0, FireBendingStressY = 0, FireBendingStressZ = 0, FireMaxMy = 0, FireMaxMz = 0;
    double EtaFireShear = 0, FireShearStressZ = 0, FireShearStressY = 0, FireShearForceZ = 0, FireShearForceY = 0;
    double EtaFire = 0;

    // --- vibration
    double VibrationMaxDeflection = 0; // [mm]
    double VibrationEta = 0;
    bool VibrationNotPossible = false; // E0,mean or the section not above 0
    QString VibrationNotPossibleText;

    // Lines 1 "Biegung" to 6 "Brandbemessung"; index 0 unused.
    std::array<ResultLine, 7> Lines;
};

} // namespace timberbeam
