#pragma once

#include "families/column/tests/analysis_support.h"

namespace steelcolumn::test {

using namespace columns;

// The chain as the calculation driver runs it, up to the reactions.
using columns::testing::solvedToReactions;
using columns::testing::solveToReactions;

} // namespace steelcolumn::test
