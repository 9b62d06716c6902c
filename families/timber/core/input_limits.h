#pragma once

// The limits of the input boxes both timber programs show alike, in the
// boxes' units, for the dialogs and the project files' readers.

#include "common/core/text_records.h"

namespace timber {

using common::BoxRange;

// Rib dialog: width and height of a rib, cm.
inline constexpr BoxRange kRibSizeBox{4, 1000};
// Sheathing dialog: thickness in mm, panel width in m.
inline constexpr BoxRange kSheathingThicknessBox{6, 200};
inline constexpr BoxRange kPanelWidthBox{0.2, 20};
// Fastener dialog, per layer: mm and N/mm².
inline constexpr BoxRange kFastenerDiameterBox{0.5, 100};
inline constexpr BoxRange kFastenerLengthBox{10, 300};
inline constexpr BoxRange kHeadDiameterBox{2, 80};
inline constexpr BoxRange kThreadLengthBox{2, 300};
inline constexpr BoxRange kFastenerSpacingBox{20, 200};
inline constexpr BoxRange kTensileStrengthBox{20, 5000};
// Design options dialog: the angle between a staple's back and the grain, °.
inline constexpr BoxRange kStapleAngleBox{30, 90};

} // namespace timber
