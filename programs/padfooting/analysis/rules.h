#pragma once

#include "programs/padfooting/analysis/results.h"
#include "programs/padfooting/model/cover_fit.h"
#include "programs/padfooting/model/model.h"

#include <QString>

#include <array>

namespace padfooting {

// Footing and column plan in cm as the boxes hold them.
struct PlanGeometry {
    double bx = 200, by = 200, bsx = 30, bsy = 30, ax = 100, ay = 100;
};

// Which boxes of the plan a correction wrote.
struct PlanCorrections {
    bool bsx = false, bsy = false, ax = false, ay = false;
};

// Makes the plan possible: the column narrower than the footing by 10 cm and
// its axis at bs/2 <= a <= b - bs/2 in both directions. The rules test the
// magnitudes as entered, unless that leaves the column past the footing's
// edge. Only a box a rule corrects is written; the others keep what they
// hold, a negative value too, whose magnitude the data take.
PlanCorrections correctPlan(PlanGeometry& g);

// "Stütze zentrieren": the column axis in the middle of the footing.
void centreColumn(PlanGeometry& g);

// Leaving characteristic loads for design collectives: the forces of every
// collective are emptied, soil and factor values stay.
void clearCollectiveForces(Model& m);

// Whether the groundwater level (m) lies above the footing base (h in cm).
bool groundwaterAboveBase(double levelM, double footingDepthCm);

// The groundwater level in m cannot lie above the soil surface (soil height in cm).
double cappedGroundwaterLevel(double levelM, double soilHeightCm);

// Weight of an attached socket in kN for the given unit weight (kN/m³).
double attachedSocketWeight(const Model& m, double unitWeight);

// The first socket check that fails, as its summary text; empty when all pass
// or there is no socket. withWallThickness adds the Heft 411 wall checks.
QString socketCheckFailure(const Model& m, bool withWallThickness = true);

// Results of the analysis and design steps that the summary reads.
struct CalculationResults {
    bool NoLoadsEntered = false, GapingJointExceeded = false, StabilityInsufficient = false;
    double BuoyancyMinEta = 0;
    double EccentricityMaxX = 0, EccentricityLimitX = 0, EccentricityMaxY = 0, EccentricityLimitY = 0;
    double MaxSoilPressure = 0, RequiredAsX = 0, RequiredAsY = 0;
    bool PunchingRaisesReinforcement = false, OnlyUpliftLoads = false, PunchingDepthMissing = false;
    bool ShearInsteadOfPunching = false, ShearAtFaceInsteadOfPunching = false;
    bool ShearVRdMaxExceeded[4] = {false, false, false, false};
    double MaxShearReinforcement = 0;
    bool PunchingPerimeterInside = false, PunchingVRdMaxExceeded = false, PunchingReinforcementNeeded = false;
    bool PunchingRowSpacingMissing = false;
    BendingFailure BendingDesign;

    // Read by the run between the design steps.
    double LongitudinalRatioX = 0, LongitudinalRatioY = 0;
    int PunchingSectionCount = 0;
    std::array<std::array<float, 6>, 201> PunchingSectionTable{}; // rows 1..200, values 1..5
    double ColumnTensionAs = 0;
    int CombinationCount = 0;
    // Hx, Hy, Mx, My of collectives 1..10 as the design-collective pass found them.
    std::array<std::array<double, 5>, EditedCollectives + 1> SavedCollectiveForces{};

    // Left by the socket design for the result buttons.
    bool SocketColumnOverloaded = false, SocketEccentricityTooLarge = false, SocketEccentricityTooSmall = false;
    bool SocketHeightInsufficient = false, ColumnTensionInSocket = false;
    double RequiredSocketHeight = 0;
    float ColumnRebarRequiredMax[2] = {0, 0};
};

// The reinforcement line (main window, view, printout) when a section could
// not be designed.
QString bendingDesignImpossibleText(bool tablesMissing, bool noStabilityFactor = false);
// The note in place of the areas of direction 1 (x) or 2 (y) that could not be
// formed: the footing-wide line when neither direction could be designed.
QString bendingFailureText(const BendingFailure& f, int direction);
// The same for the vertical steel of the socket section of direction 1 (x) or 2 (y).
QString socketBendingImpossibleText(int direction, bool tablesMissing);
// The cell of a combination's row whose socket section could not be designed.
inline const QString kSocketSectionNotDesignedCell = QStringLiteral("nicht möglich");
// The column cannot carry a combination's loads: no socket design follows.
inline const QString kSocketColumnOverloadedText =
    QStringLiteral("Die Stütze kann die angegebenen Lasten nicht aufnehmen, es konnte keine Bewehrung für den Köcher "
                   "ermittelt werden! Bitte Stützenabmessung vergrößern!");

// Covers that leave no effective depth in a direction: no punching check.
inline const QString kPunchingNoDepthText =
    QStringLiteral("Durchstanznachweis nicht möglich, da die Achsabstände der Bewehrung keine statische Höhe lassen!");
// A footing width of 0 leaves no eccentricity ratio.
inline const QString kGapingNoWidthText = QStringLiteral("kein Nachweis möglich");

inline const QString kRowSpacingMissingText = QStringLiteral(
    "vRd,ct < ved,crit ==> Durchstanzbewehrung nicht bemessbar (Abstand der Bügelreihen nicht größer 0) !!!");

inline const QString kNoBuoyancyText =
    QStringLiteral("Nachweis Auftrieb: Keine Auftriebslasten vorhanden, Nachweis entfällt!");

// The five summary lines, indexed as the labels below the tabs (0..4).
struct Summary {
    QString line[5];
};

// The summary of a run whose socket checks passed.
Summary summaryFor(const Model& m, const CalculationResults& r);

// One calculation run without the analysis: socket weights, socket checks,
// then the summary of r. Returns false when a socket check stopped the run.
bool runChecksAndSummary(Model& m, const CalculationResults& r, Summary& out);

} // namespace padfooting
