#include "programs/timberwall/print/report.h"

namespace timberwall {

void PrintChecks(WallReport&) {}

} // namespace timberwall
