#pragma once

#include "programs/planeframe/design/design_state.h"
#include "programs/planeframe/model/sections/profile_table.h"

namespace planeframe {

// The factor that turns the stored plastic resistances of a steel section
// (N,pl, M,pl, V,pl, computed with fy,d = fy/1.1) into those of gamma,M:
// 1.1/gamma,M, 1 where gamma,M is not above 0, or 1.1 in an accidental
// combination (gamma,M = 1.0).
double steelResistanceFactor(const Model& m, bool accidentalCombination);

// Stresses of one combination at a point [kN/cm²].
struct SteelStresses {
    double top = 0, bottom = 0, tau = 0, equivalent = 0;
};

// Envelopes of the edge, shear and equivalent stresses of the steel bars over
// all combinations, with bar extremes and system maxima.
void ComputeSteelStresses(const Model& m, DesignState& d);

// Elastic-elastic stress check and b/t check of the method 1 bars. Every
// combination is checked with its own fy,d and gamma,M and enveloped.
void CheckSteelElasticElastic(const Model& m, const ProfileTable& profiles, DesignState& d);

// Plastic interaction of the method 2 bars and their b/t check.
void CheckSteelElasticPlastic(const Model& m, const ProfileTable& profiles, DesignState& d);

// Flexural buckling about both axes of the compressed steel bars. An
// accidental combination takes the stored resistances as they are.
void CheckSteelBuckling(const Model& m, DesignState& d);

// Stress checks of the free sections of other materials against the
// design values FreeSectionAllowedSigma and FreeSectionAllowedTau.
void DesignFreeSections(const Model& m, DesignState& d);

// grenz(b/t) of a plate held on both long edges under the edge stresses
// sigmaO, sigmaU [N/mm², compression negative]; zeroAsPositive picks the
// branch of psi = 0 (hollow sections).
double StressRatioWebLimit(double sigmaO, double sigmaU, double gammaM, bool zeroAsPositive);
double UniformCompressionLimit(double sigma, double gammaM);
double OutstandLimit(double kSigma, double sigma, double gammaM);
inline constexpr double NoBtLimit = 1000000.0;

struct BtLimits {
    double web = NoBtLimit, flange = NoBtLimit;
};
// Limits of a rolled I/H (hollow = false) or rectangular hollow profile.
BtLimits rolledBtLimits(bool hollow, bool turned, double sigmaO, double sigmaU, double gammaM);
// Limits of a typical box (shape 5) or I-section (shape 6).
BtLimits typicalBtLimits(int shape, bool turned, double sigmaO, double sigmaU, double gammaM);

// Plastic interaction value of DIN 18800-1 for an I-section about its major
// (turned = false) or minor axis; outside the tables' range (v > 0.9 or
// n > 1) not below max(v/0.9, n), so that it reads as not met.
double plasticInteraction(double n, double m, double v, bool turned);

// Buckling about the major axis: r = N/(kappa Npl), beta,M and Delta n of
// DIN 18800-2, result r + beta,M M/Mpl + Delta n.
struct BucklingY {
    double r = 0, betaM = 0, deltaN = 0, eta = 0;
};
BucklingY bucklingAboutY(double n, double kappa, double lambdaBar, double mRatio, double betaM);
// beta,M of a member with end moment ratio psi and the ratio eta,Ki = Nki/N
// (0: no bound from it).
double momentFactor(double psi, double etaKi);

} // namespace planeframe
