#include "programs/planeframe/print/design_check_tables.h"

namespace planeframe {

// Until the proof tables are drawn, the chapters print nothing.
void PrintTimberChecks(Printout&, const Model&, const DesignState&) {}
void PrintSteelChecks(Printout&, const Model&, const DesignState&) {}
void PrintConcreteChecks(Printout&, const Model&, const DesignState&) {}

} // namespace planeframe
