#pragma once

#include "programs/padfooting/analysis/case_steps.h"
#include "programs/padfooting/analysis/rules.h"

#include <QString>

#include <array>

namespace padfooting {

// Empties the per-case store for the design-collective pass, marks the empty
// collectives and fills the socket-design load list from collectives 1..10.
void ResetCollectiveResults(const Model& m, AnalysisResults& r);
// Empties the store and the combination list for a combination pass; the
// collective load arrays of the model are emptied for the builder.
void ResetCombinationResults(Model& m, AnalysisResults& r);
// Keeps H and M of collectives 1..10 and removes H of a held direction; the
// socket list keeps the full forces.
void BackUpCollectiveLoads(Model& m, AnalysisResults& r);
// Writes the kept H and M back into the collectives (the driver, after the design).
void RestoreCollectiveLoads(Model& m, const AnalysisResults& r);

// Lift-off, overturning and buoyancy of the ten entered collectives.
void CheckStabilityDesignCollectives(const Model& m, AnalysisResults& r);

// The pass over the ten design load collectives: reset, back-up, stability,
// every case, summary. Leaves H of a held direction removed until the driver
// calls RestoreCollectiveLoads.
void AnalyseDesignCollectives(Model& m, const common::DesignTables& t, AnalysisResults& r);

// Governing reinforcement, minimum reinforcement, strips, gaping-joint flag and
// largest soil pressure over collectives 1..10.
void SummarizeCollectiveReinforcement(const Model& m, const common::DesignTables& t, AnalysisResults& r);
// The same over combinations 1..CombinationCount, with the accidental factor
// and the governing-combination searches.
void SummarizeCombinationReinforcement(const Model& m, const common::DesignTables& t, AnalysisResults& r);

// Share of strips 1..8 after Heft 240 for the ratio column width / footing width.
std::array<double, 9> HeftStripFactors(double ratio);
// fctm (N/mm²) of concrete class 1..9.
double ConcreteTensileStrengthOf(int concreteClass);

// Top reinforcement of footing parts lifted by a gaping joint.
StripDesign DesignUpliftSection(const Model& m, const common::DesignTables& t, double moment, int direction);
void DesignUpliftReinforcement(const Model& m, const common::DesignTables& t, AnalysisResults& r);

// "unzul.klaff.Fuge!", "zul.klaff.Fuge" or "keine klaff.Fuge" for case i.
QString GapingJointVerdict(const AnalysisResults& r, int i);

// The values the summary lines read; the punching and shear fields stay.
void FillCalculationResults(const AnalysisResults& r, CalculationResults& out);

} // namespace padfooting
