#pragma once

#include "programs/planeframe/analysis/case_result_state.h"
#include "programs/planeframe/analysis/run_services.h"

#include <QString>

#include <vector>

namespace planeframe {

enum class SubBarKind { Haunched, Bedded };

// Haunched bars become ten prismatic sub-bars, the first of the start
// section, the last of the end section and the eight between them of heights
// in nine equal steps; bedded bars ten or more sub-bars on spring bars to
// held anchors 1 m off the axis. The bar itself stays the first sub-bar; the
// others, their nodes and sections are appended. Each stage carries the bar
// loads over onto the sub-bars at its end.
class SubBarStages : public SubBarGeneration {
public:
    void GenerateHaunchSubBars(Analysis& a) override;
    void GenerateBeddedSubBars(Analysis& a) override;
};

// Carries every load on a subdivided bar over onto its sub-bars and clears
// the load's own values: line loads in one piece per sub-bar (lumped into two
// point loads per sub-bar when bedded), point loads and moments onto the
// sub-bar that holds them, temperature onto all of them.
void TransferLoadsToSubBars(Analysis& a, SubBarKind kind);

// How many sub-bars each bedded bar of the model as entered gets: as many as
// keep each at most 0.4 / lambda long, at least ten, while the bar slots and
// the tables allow, the bars taken in their order.
std::vector<BeddedSplit> planBeddedSubBars(const Model& m);

// The calculation note for a bedded bar held below its wanted split, or an
// empty text.
QString beddedSplitNote(const BeddedSplit& p);

// Why the model as entered cannot be subdivided (a haunch without a haunch
// form or on a bedded bar, generated sections beyond the last free number,
// too many bars), or an empty text. lastHaunchSection: the last haunch
// section of an earlier run, which the bedding sections build on when this
// run has no haunch.
QString subBarLimitsRefusal(const Model& m, int lastHaunchSection = 0);

} // namespace planeframe
