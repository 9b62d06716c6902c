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
// With snow also accidental: 40 entries, six of them accidental.
inline constexpr int SnowAccidentCombinations = 40;
// Behind that list's impact cases: the persistent combinations the 40 entries
// lack, first those in which snow accompanies a leading wind or Q, then those
// in which snow leads an accompanying wind without Q.
inline constexpr int SnowAccompanyingCombinations = 34;
inline constexpr int MaxImpactCases = 4;
inline constexpr int GeneratedStabilityCombinations = 37;
// The 16 of the snow list and the persistent ones of the accompanying entries.
inline constexpr int SnowListStabilityCombinations = 16;
inline constexpr int SnowStabilityCombinations = 33;
inline constexpr int BuoyancyCombinations = 20;

// One entry of a generated list: the design factor of each kind 1..7 (0 when
// the kind takes no part), its label and its design situation.
struct CombinationEntry {
    std::array<double, 8> factor{};
    QString label;
    bool accidental = false;
    // A kind whose absence also switches the entry off, though it takes no part.
    int alsoOffWith = 0;
    bool contains(int kind) const { return factor[kind] != 0; }
    bool needs(int kind) const { return contains(kind) || alsoOffWith == kind; }
};

// Entry i (1..74) of the persistent list.
const CombinationEntry& GeneratedCombination(int i);
// Entry i (1..40) of the list with accidental snow.
const CombinationEntry& SnowAccidentCombination(int i);
// The persistent entry (1..74) behind accompanying entry j (1..26) of the snow list.
int SnowAccompanyingEntry(int j);
// The entry behind number i of the current combination pass; nullptr for an
// impact case or a number outside the list.
const CombinationEntry* ListEntry(const AnalysisResults& r, int i);
// The stability combination (1..37) whose lift-off safety stands for entry i
// (1..74) of the persistent list.
int StabilityCombinationOf(int i);
// The same for entry i (1..40) of the snow list (1..16) and, beyond it, for
// accompanying entry j (17..29).
int SnowStabilityCombinationOf(int i);
int SnowAccompanyingStabilityOf(int j);

// The list of 74 persistent combinations, or the 40 with accidental snow
// followed, behind the impact cases, by the accompanying entries: labels,
// design values in the collective arrays, characteristic sums, switch-off,
// ColumnDesignN; then the socket list, preparation and geometry.
void BuildCombinations(Model& m, AnalysisResults& r);
void BuildSnowAccidentCombinations(Model& m, AnalysisResults& r);

// The socket-design list of the generated entries and the impact cases behind
// them. snowAccidental: the list of 40.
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
