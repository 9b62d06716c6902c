#include "programs/padfooting/print/report_design.h"
#include "programs/padfooting/print/report_writer.h"

namespace padfooting {

void AppendSocketDesign(ReportWriter&, const ReportInput&) {}

void AppendChosenReinforcement(ReportWriter&, const ReportInput&) {}

} // namespace padfooting
