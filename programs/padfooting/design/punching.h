#pragma once

#include "programs/padfooting/analysis/results.h"
#include "programs/padfooting/model/model.h"
#include "programs/padfooting/analysis/rules.h"

#include <array>

namespace padfooting {

inline constexpr int PunchingRowCapacity = 200;

// The two ways the punching check runs: at 1.0 dm (Heft 525) and at 1.5 dm.
struct PerimeterSet {
    double r = 0;           // distance of the critical perimeter
    double soilShare = 1;   // share of A,crit * sigma deducted from Vd
    bool perimeterFactor = true; // ku = u1.5 / u,crit >= 1.2, else 1
    double margin = 0;      // width margin of the extra longitudinal bars
    double firstRow = 0;    // distance of the first stirrup row
};
PerimeterSet perimeterSetOneDm(double dm);
PerimeterSet perimeterSetOneAndHalfDm(double dm);

// Flags of the edges within r: edges y1, y2, x1, x2 and corners y1x1, y2x1, y2x2, y1x2.
struct PunchingCaseFlags {
    bool interior = false;
    std::array<bool, 4> edge{};
    std::array<bool, 4> corner{};
    bool isCorner() const { return corner[0] || corner[1] || corner[2] || corner[3]; }
    bool isEdge() const { return edge[0] || edge[1] || edge[2] || edge[3]; }
};

// Everything the check reads. Lengths in m unless marked cm.
struct PunchingInput {
    double dm = 0, dx = 0, dy = 0;
    double a = 0, b = 0;                 // counted loaded-area sides
    double cy1 = 0, cy2 = 0, cx1 = 0, cx2 = 0;
    double load = 0, soilPressure = 0;   // Vd,Stanz [kN], sigma,Bm [kN/m2]
    double noeltingBeta = 1;
    bool accidental = false;
    double asX = 0, asY = 0;             // cm2 over the whole width
    double fck = 20, rhoWMin = 0;
    double bxCm = 0, byCm = 0;
    double lxCm = 0, lyCm = 0;           // loaded-area sides for the extra bar widths
    double loadFactor = 1, rowSpacing = 0.75;
    int distribution = 2;
    bool autoRaise = false, useNoelting = false;
};

struct PunchingCheck {
    PunchingCaseFlags flags;
    double fyd = 435, beta = 0;
    double uCrit = 0, aCrit = 0, vedCal = 0, vedCrit = 0;
    double rhoLX = 0, rhoLY = 0, rhoL = 0, rhoLMax = 0, rhoRequired = 0;
    double ku = 0, kappa = 0, vRdct = 0, vRdct0 = 0, vRdmax = 0;
    bool reinforcementRequired = false, impossible = false, longitudinalRaised = false;
    double extraAsX = 0, extraAsY = 0, extraWidthX = 0, extraWidthY = 0;
    // Rows 1..200 of ai, ui, erf.As, min.As, ved,i (columns 1..5).
    std::array<std::array<double, 6>, PunchingRowCapacity + 1> rows{};
    int rowCount = 0;
    double kappaS = 0, la = 0, ua = 0, vedA = 0, kappaA = 0, vRdctA = 0;
    bool outerPerimeterChecked = false;
    bool rowSpacingMissing = false; // rows were needed beyond the first, with no spacing above 0
};

// The check at the critical perimeter, with the rows where they are needed.
PunchingCheck checkPunchingPerimeter(const PunchingInput& in, const PerimeterSet& set);

// Options of the classification.
struct PunchingOptions {
    bool alwaysHeft525 = true, heft525CompactOnly = false, shearAtDistanceD = true;
};

enum class PunchingOutcome {
    NotRun,          // gaping joint or stability: no punching result
    OnlyUplift,
    PerimeterOutside, // footing within dm: dropped (shear at the face when not at d)
    ReplacedByShear,
    Dropped,         // compact after DIN 1045-1 with an edge closer than dm
    CheckOneDm,
    CheckOneAndHalfDm,
};

struct PunchingClassification {
    PunchingOutcome outcome = PunchingOutcome::NotRun;
    bool compact = false, cutCheckedAsCompact = false, cutPerimeterCut = false, compactPerimeterCut = false;
    bool perimeterOutside = false;
};

// Compact, cut or plain footing from the clear edge distances (m) and dm.
PunchingClassification classifyFooting(double cy1, double cy2, double cx1, double cx2, double dm,
                                       const PunchingOptions& o);

// The counted loaded-area sides (DIN 1045-1, 10.5.1) from the sides in m.
void limitLoadedArea(double& a, double& b, double dm);

// fck and the basic minimum shear ratio rho [per mille] of concrete class 1..9.
double concreteFck(int concreteClass);
double concreteRhoPerMille(int concreteClass);

// Everything the punching design leaves for the later steps and the printout.
struct PunchingResults {
    PunchingClassification classification;
    bool onlyUplift = false;
    bool noDepth = false; // the covers leave no effective depth in a direction
    double load = 0, soilPressure = 0, noeltingBeta = 1;
    bool governingAccidental = false;
    int governingCase = 0;
    double dx = 0, dy = 0, dm = 0, a = 0, b = 0;
    double cy1 = 0, cy2 = 0, cx1 = 0, cx2 = 0;
    double asX = 0, asY = 0;
    std::array<bool, 5> shearSectionActive{}; // 1 x1, 2 x2, 3 y2, 4 y1
    bool checked = false;
    PunchingCheck check;
};

// The design column forces of the punching design and the steps after it:
// the generated combinations' column forces, with pairs 19 and 20 taking
// snow with 1.5 * 0.6 in place of the list's 1.5 * 0.5. Entered
// collectives stay as they are.
void FormPunchingDesignN(const Model& m, AnalysisResults& a);

// The punching design of one calculation. Reads the design column force of
// each combination (1..CombinationCount) or entered collective with its own
// accidental flag; the collectives of the model stay untouched.
void DesignPunchingShear(const Model& m, const AnalysisResults& a, bool gapingOrStabilityFailed,
                         PunchingResults& out);

// The summary values of a punching result.
void fillPunchingSummary(const PunchingResults& p, CalculationResults& r);

} // namespace padfooting
