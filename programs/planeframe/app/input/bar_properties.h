#pragma once
// The rules of the bar-property dialogs over the data model: which bars a
// dialog lists, the text of a list line, what "Übernehmen" writes and which
// bars it refuses, and the self weights by material.
#include "programs/planeframe/model/model.h"

#include <QString>

#include <vector>

namespace planeframe {

// Bars refused by one rule, in the order met, with the rule's reason.
struct BarRefusal {
    QString reason;
    std::vector<int> bars;
};
using BarRefusals = std::vector<BarRefusal>;

// "Stäbe ", each bar followed by ", ", then the reason.
QString BarRefusalText(const std::vector<int>& bars, const QString& reason);

// "Stab Nummer ", the bar, two tabs and the value text.
QString BarListLine(int bar, const QString& valueText);

// The cross-section at the end differs from the one at the start. Bars not
// (yet) read into BarTable count as not haunched.
bool BarIsHaunched(const Model& m, int bar);
// Material code (value 10) of the bar's start section; 0 when unknown.
int BarMaterialCode(const Model& m, int bar);
// A free cross-section whose yield stress (value 30) marks it as steel.
bool BarIsFreeSteelSection(const Model& m, int bar);

// Who is listed in the filtered dialogs.
bool BucklingListsBar(const Model& m, int bar);
bool PlateOrBeamListsBar(const Model& m, int bar);

// The value texts of the list lines (numbers in the screen's separator).
QString BeddingText(const Model& m, int bar);
QString CompressionFailureText(const Model& m, int bar);
QString SelfWeightText(const Model& m, int bar);
QString BucklingText(const Model& m, int bar);
QString HaunchArrangementText(const Model& m, int bar);
QString PlateOrBeamText(const Model& m, int bar);

// "Übernehmen" of each dialog for the checked bars, in list order. The
// refusals come back in the order their messages are shown; a rule that hit
// no bar is left out.
BarRefusals ApplyBedding(Model& m, const std::vector<int>& bars, float modulus, float width);
BarRefusals ApplyCompressionFailure(Model& m, const std::vector<int>& bars, bool fails);
void ApplySelfWeight(Model& m, const std::vector<int>& bars, float weight);
BarRefusals ApplyBuckling(Model& m, const std::vector<int>& bars, double betaY, float betaZ);
void ApplyHaunchArrangement(Model& m, const std::vector<int>& bars, int arrangement);
void ApplyDesignAsPlate(Model& m, const std::vector<int>& bars, bool asPlate);

// Self weight [kN/m³] of every bar by its material; free sections that are
// not steel get `freeSectionWeight`, unknown materials keep theirs.
void AssignSelfWeightsByMaterial(Model& m, float freeSectionWeight);

// Springs of a member of rectangular section b × h [cm], E [kN/cm²], length
// [m] at a support: c = E·b·h/L [kN/m] and c,Phi = k·E·I/L [kNm/rad] with
// k = 3 for a hinged and 4 for a fixed far end. Nothing for a length of 0.
bool AxialSpring(double e, double b, double h, double length, double& c);
bool RotationalSpring(double e, double b, double h, double length, bool farEndFixed, double& c);

} // namespace planeframe
