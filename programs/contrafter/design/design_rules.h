#pragma once

namespace contrafter {

struct Model;
struct DesignResults;
struct Position;

// Why no check of the rafter can be made ("Feldlänge < 0"), or null: a span
// that runs backwards, a pitch whose cosine turns the loads over or blows
// them up, or a rafter spacing that scales every load to nothing or turns it
// over.
const char* systemNotPossible(const Position& p);
// Why the section checks and the deflection cannot be made ("b <= 0"), or
// null: a section of no or negative area turns its utilisations to 0 or
// below.
const char* sectionNotPossible(const Position& p);
// Why the checks under wind cannot be made ("Gebäudehöhe < 0"), or null:
// e = min(2h, b) turns negative and the wind areas with it.
const char* windNotPossible(const Position& p);
// A negative claw depth makes the section at the supports larger than the
// rafter and its seat negative.
inline constexpr const char* kNegativeClawDepth = "Klauentiefe < 0";

// The kmod of each action by service class, site altitude (m) and the load
// duration class of q (1 "lang" .. 4 "sehr kurz").
struct KmodValues {
    double permanent = 0, imposed = 0, snow = 0, wind = 0, pointLoad = 0;
};
KmodValues kmodValues(int serviceClass, int siteAltitude, int imposedDuration);
void setKmodValues(DesignResults& d, const KmodValues& k);

// The accidental snow situation of the north German lowland applies.
bool accidentalSnowCase(const Model& m);
// ψ1 (the accidental factor) and ψ2 of the imposed load by category.
double psi1Imposed(int category);
double psi2Imposed(int category);

// A utilisation as the checks keep it: cut to two decimals from 0,01 on;
// 1,004 reads 1,00 but is kept a hair above 1, so that it still fails.
double cutUtilisation(double eta);

enum class MaterialGroup { Solid, Glulam, Lvl };
MaterialGroup materialGroup(const Model& m);

// λrel,m of lateral buckling and km; b, h and lef in m, strengths in N/mm².
struct LateralBuckling {
    double relativeSlenderness = 0;
    double km = 1;
};
double kmFromSlenderness(double relativeSlenderness);
LateralBuckling lateralBuckling(const Model& m, double b, double h);

// The size factor of the group: kh for glulam, kl for LVL, else 1.
double sizeFactor(MaterialGroup group, double kh, double kl);
// Size factors of fm by height in mm: kh of glulam, kl of LVL.
double glulamSizeFactor(double heightMm, bool increaseOn);
double lvlSizeFactor(double heightMm, bool reductionOn);
// kc of flexural buckling at relative slenderness λrel,c with imperfection βc.
double bucklingFactor(double relativeSlenderness, double betaC);

inline constexpr double kPi = 3.1415927;

} // namespace contrafter
