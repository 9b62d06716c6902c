#pragma once

// The withdrawal capacity of one sheathing-1 fastener (DIN 1052 (2008)
// 12.8): effective length, withdrawal and head pull-through parameters.

#include "programs/timberwall/model/model.h"

namespace timberwall {

// 10⁻⁶ N stands for no capacity.
inline constexpr double NoWithdrawal = 0.000001;

// Writes EffectiveLength1, WithdrawalParameter1, HeadPullThroughParameter1
// (only where a band uses it), WithdrawalRk1 and WithdrawalRd1. Boards under
// 12 mm limit withdrawal from the rib and head pull-through (400 N) both.
void CalcFastenerWithdrawalCapacity(Model& m);

} // namespace timberwall
