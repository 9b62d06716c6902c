#include "programs/timberwall/print/report.h"

namespace timberwall {

void PrintAnchoringAndSummary(WallReport&) {}

} // namespace timberwall
