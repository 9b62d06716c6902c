#pragma once

#include "programs/padfooting/print/result_report.h"

#include <QImage>

namespace padfooting {

class ReportWriter;

// The bending design, the uplift bending, the punching or shear chapter and
// the column connection; the printed bending and punching pages take their
// texts from here.
void appendBending(ReportWriter& w, const ReportInput& in);
void appendUpliftBending(ReportWriter& w, const ReportInput& in);
void appendPunching(ReportWriter& w, const ReportInput& in);
void AppendPunchingResults(ReportWriter& w, const ReportInput& in);
void appendColumnConnection(ReportWriter& w, const ReportInput& in);
// "Bemessung als Innenstütze, d.h. beta = 1,05 (unverschiebliches System)" and its kin.
QString betaLine(double beta, bool noelting);

// The socket chapters and the chosen reinforcement.
void AppendSocketDesign(ReportWriter& w, const ReportInput& in);
void AppendSocketResults(ReportWriter& w, const ReportInput& in);
void AppendChosenReinforcement(ReportWriter& w, const ReportInput& in);

// The plan sketch of the shear sections I to IV (266 x 245).
QImage shearSectionsPicture();

} // namespace padfooting
