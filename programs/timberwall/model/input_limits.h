#pragma once

// The limits of the wall's input boxes, in the boxes' units, for the
// dialogs and the project file's reader alike.

#include "common/core/text_records.h"
#include "families/timber/core/input_limits.h"

namespace timberwall {

using common::BoxRange;

// Main window, m.
inline constexpr BoxRange kWallSizeBox{0.2, 100};
inline constexpr BoxRange kRibSpacingBox{0.2, 5};
// Rib, sheathing and design options dialogs: as in the diaphragm program.
using timber::kPanelWidthBox;
using timber::kRibSizeBox;
using timber::kSheathingThicknessBox;
using timber::kStapleAngleBox;
// Anchor dialog: per wall end, nails, kN, kN/mm.
inline constexpr BoxRange kAnchorCountBox{1, 2};
inline constexpr BoxRange kAnchorNailsBox{2, 100};
inline constexpr BoxRange kAnchorCapacityBox{0.1, 5000};
inline constexpr BoxRange kAnchorStiffnessBox{0.1, 100000};
// Load dialog: kN, kN/m and kN/m².
inline constexpr BoxRange kPointLoadBox{-1000, 1000};
inline constexpr BoxRange kLineLoadBox{-100, 100};
// Design options dialog, kN/m (the load dialog's box for the same value
// has no lower limit).
inline constexpr BoxRange kSelfWeightBox{0, 100000};

} // namespace timberwall
