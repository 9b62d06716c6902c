#pragma once

#include <string>

// Writes the three tables of the kd method from the stress-strain laws of
// DIN 1045-1 (parabola-rectangle diagram, B 500 with its inclined branch).
// See data/design-tables/README.md for the basis.
namespace common::tablemaker {

// Strain states and coefficients of a rectangular section under bending.
double steelStress(double strainPermille);
// Stress-block factors alpha and ka for an edge strain in per mille (compression positive).
double blockFactor(double edgeStrain);
double blockCentroid(double edgeStrain);

struct Section {
    double xi = 0;       // x/d
    double concrete = 0; // edge strain of the concrete, per mille
    double steel = 0;    // strain of the tension steel, per mille
    double mu = 0;       // muEds = M / (b d^2 fcd)
    double zeta = 0;     // z/d
    double ks = 0;       // As = ks M / d with As in cm^2, M in kNm, d in cm
};
Section sectionAt(double xi);

// kd = d / sqrt(M / b) in cm / sqrt(kNm/m) for a relative moment and a class 1..9.
double kdFor(double mu, int concreteClass);
double designStrength(int concreteClass);

inline constexpr double LimitXi = 0.45;
inline constexpr double BaseD2Ratio = 0.07;

// The file contents, Windows-1252 (plain ASCII here) with CR LF.
std::string kdTableText();
std::string kdTable2Text();
std::string rhoTableText();

} // namespace common::tablemaker
