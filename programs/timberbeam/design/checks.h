#pragma once

// The checks of one girder to DIN 1052 (2008): biaxial bending with tilting
// and shear in ten combinations, deflection, compression perpendicular to
// the grain at the supports, the residual section in fire (DIN 4102-22) and
// the vibration criterion. Each writes its values into Model::Design and
// its result line.

#include "programs/timberbeam/model/model.h"

#include <optional>

namespace timberbeam {

// kmod of the four action groups (imposed and other variable actions share
// one); none for OSB in service class 3 and for a class outside 1 to 3,
// which DIN 1052 does not give.
struct KmodValues {
    double permanent = 0, imposed = 0, snow = 0, wind = 0;
};
std::optional<KmodValues> kmodValues(const Model& m);
// Why there is none: "OSB in NKL 3" or "NKL 4".
QString noKmodReason(const Model& m);

// kmod of combination 1..10: the largest of the actions that enter it with
// a factor above 0 and are present.
double combinationKmod(const Model& m, const KmodValues& k, int combination);
// gamma M of combination 1..10: 1,0 in the accidental ones, else the input.
double combinationGammaM(const Model& m, int combination);

// kcrit for a section b x h [cm] and lef [m]; slenderness gets lambda,rel,m.
double tiltingFactor(const Model& m, double b, double h, double* slenderness = nullptr);
// Why tilting of a b/h section cannot be checked ("E0,05 <= 0"), or null
// when it can or need not be.
const char* tiltingNotPossible(const Model& m, double b, double h);
// Why b, h (and, with gammaM, gamma M) leave a check unmade: "b <= 0",
// "h <= 0" or "gammaM <= 0"; empty when they can be used. A section or
// factor not above 0 gives no stress, or one of the wrong sign, and the
// check would show eta 0 or a negative eta as passed.
QString sectionNotPossible(const Model& m, bool gammaM);
// As sectionNotPossible without gamma M, but only where b h is not above 0:
// two negative sides give A, Iy and the self weight of the |b| x |h| section.
QString areaNotPossible(const Model& m);
// kh of the y term: glulam up to h 600 mm, KERTO above h 300 mm.
double sizeFactor(const Model& m, double h, double* glulam = nullptr, double* kerto = nullptr);

// The texts of the ten combinations.
void FormCombinationTexts(Model& m);

// Bending and shear, then bearing, fire (when on) and deflection.
void DesignTimberBeam(Model& m);
void CheckDeflection(Model& m);
void CheckBearingPressure(Model& m);
void DesignForFire(Model& m);
// Within the analysis run: w(G + psi2 Q) of the longest span <= 6 mm.
void CheckVibration(Model& m);

// A cut utilisation as shown with two decimals: cut (0,998 is 0,99, 1,239 is
// 1,23, 1,004 is 1,00).
double shownCutUtilisation(double eta);
// " > 1,00 !!!", " = 1,00" or " < 1,00" by the unrounded utilisation.
QString verdictText(double eta);

} // namespace timberbeam
