#pragma once

#include "programs/padfooting/analysis/case_steps.h"

#include <QString>

#include <array>

namespace padfooting {

// Load kinds of the characteristic loads.
enum LoadKind {
    KindG = 1,
    KindS,
    KindWindPlusX,
    KindQ,
    KindWindMinusX,
    KindWindPlusY,
    KindWindMinusY,
    KindImpactX,
    KindImpactY
};

inline constexpr int PersistentCombinations = 74;
// With snow also accidental: the persistent list and two accidental entries.
inline constexpr int SnowAccidentCombinations = 76;
inline constexpr int GeneratedStabilityCombinations = 37;
inline constexpr int SnowStabilityCombinations = 39;
inline constexpr int BuoyancyCombinations = 20;

// One entry of a generated list: the design factor of each kind 1..7 (0 when
// the kind takes no part), its label and its design situation.
struct CombinationEntry {
    std::array<double, 8> factor{};
    QString label;
    bool accidental = false;
    bool contains(int kind) const { return factor[kind] != 0; }
};

// Entry i (1..76) of the generated list; 75 and 76 exist only with accidental snow.
const CombinationEntry& GeneratedCombination(int i);
// The stability combination (1..39) whose lift-off safety stands for entry i.
int StabilityCombinationOf(int i);

// The list of 74 persistent combinations (with accidental snow also 75 and 76):
// labels, design values in the collective arrays, characteristic sums,
// switch-off, ColumnDesignN; then the socket list, preparation and geometry.
void BuildCombinations(Model& m, AnalysisResults& r);
void BuildSnowAccidentCombinations(Model& m, AnalysisResults& r);

// The socket-design list of the generated entries and the impact cases behind
// them. snowAccidental: the list of 76.
void AddImpactCombinations(const Model& m, AnalysisResults& r, bool snowAccidental);

// Held directions, column-moment factor, empty entries and cleared results.
void PrepareCombinationResults(Model& m, AnalysisResults& r);
// Governing-case start values, cantilevers, area, moduli, self weight, offsets.
void ComputeFootingGeometry(const Model& m, AnalysisResults& r);

// Lift-off, overturning and buoyancy from the characteristic loads.
void CheckStabilityGeneratedCombinations(const Model& m, AnalysisResults& r);
void CheckStabilitySnowAccidentCombinations(const Model& m, AnalysisResults& r);

// The pass geometry of a combination pass: ComputeFootingGeometry's values
// with the effective column widths.
PassGeometry CombinationGeometry(const Model& m, const AnalysisResults& r);

// Soil and surcharge on the footing, from the first collective, and the
// characteristic vertical load of each kind 1..7 (column and additional loads).
struct FootingCover {
    double soil = 0, surcharge = 0;
    std::array<double, 8> kindN{};
};
FootingCover CombinationCover(const Model& m, const PassGeometry& g);

// Relief, loads at the base and eccentricities of combination i; stores V, the
// column load, the base moments, the eccentricities and the A' pressure.
CaseLoadSet CombinationCaseLoads(const Model& m, const PassGeometry& g, const FootingCover& cover, int i,
                                 AnalysisResults& r);

// The two generated passes: reset, list, stability, every combination, summary.
void AnalyseGeneratedCombinations(Model& m, const common::DesignTables& t, AnalysisResults& r);
void AnalyseSnowAccidentCombinations(Model& m, const common::DesignTables& t, AnalysisResults& r);

} // namespace padfooting
