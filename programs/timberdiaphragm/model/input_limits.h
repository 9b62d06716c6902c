#pragma once

// The limits of the diaphragm's input boxes, in the boxes' units. A project
// file's values are taken as they stand; the limits bind what is typed.
// The boxes the wall program shows alike are the timber family's.

#include "common/core/text_records.h"
#include "families/timber/core/input_limits.h"

namespace timberdiaphragm {

using common::BoxRange;
using timber::kFastenerDiameterBox;
using timber::kFastenerLengthBox;
using timber::kFastenerSpacingBox;
using timber::kHeadDiameterBox;
using timber::kPanelWidthBox;
using timber::kRibSizeBox;
using timber::kSheathingThicknessBox;
using timber::kStapleAngleBox;
using timber::kTensileStrengthBox;
using timber::kThreadLengthBox;

// Main window: the plan's length bx and depth by, m. Walls and corners lie
// inside the plan.
inline constexpr BoxRange kPlanSizeBox{0.5, 500};
// Rib dialog: the rib spacing, cm.
inline constexpr BoxRange kRibSpacingBox{0.2, 5000};
// Sheathing dialog: the panel length, m.
inline constexpr BoxRange kPanelLengthBox{0.2, 40};
// Wind dialog: heights in m, the velocity pressure in kN/m² (no lower
// limit), the additional loads in kN.
inline constexpr BoxRange kWindHeightBox{0.5, 500};
inline constexpr BoxRange kInfluenceHeightBox{0.1, 500};
inline constexpr BoxRange kVelocityPressureBox{common::kAnyNumber.min, 500};
inline constexpr BoxRange kAdditionalWindLoadBox{-500, 500};
// Load dialog: wind line loads in kN/m, bending moments in kNm, area loads
// in kN/m² (the boxes have no lower limit), and the point load table's
// force Fk in kN and distance in m.
inline constexpr BoxRange kWindLineLoadBox{common::kAnyNumber.min, 500};
inline constexpr BoxRange kMomentBox{common::kAnyNumber.min, 5000};
inline constexpr BoxRange kAreaLoadBox{common::kAnyNumber.min, 50};
inline constexpr BoxRange kPointLoadForceBox{0, 10000};
inline constexpr BoxRange kPointLoadDistanceBox{0, 500};

} // namespace timberdiaphragm
