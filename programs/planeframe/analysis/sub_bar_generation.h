#pragma once

#include "programs/planeframe/analysis/run_services.h"

#include <QString>

namespace planeframe {

enum class SubBarKind { Haunched, Bedded };

// Haunched bars become ten prismatic sub-bars whose heights step from the
// start to the end section; bedded bars ten sub-bars on spring bars to held
// anchors 1 m off the axis. The bar itself stays the first sub-bar; the
// others, their nodes and sections are appended. Each stage carries the bar
// loads over onto the sub-bars at its end.
class SubBarStages : public SubBarGeneration {
public:
    void GenerateHaunchSubBars(Analysis& a) override;
    void GenerateBeddedSubBars(Analysis& a) override;
};

// Carries every load on a subdivided bar over onto its sub-bars and clears
// the load's own values: line loads in ten pieces (lumped into two point
// loads per sub-bar when bedded), point loads and moments onto the sub-bar
// that holds them, temperature onto all ten.
void TransferLoadsToSubBars(Analysis& a, SubBarKind kind);

// Why the model as entered cannot be subdivided (a haunch without a haunch
// form or on a bedded bar, generated sections beyond the last free number,
// too many bars), or an empty text.
QString subBarLimitsRefusal(const Model& m);

} // namespace planeframe
