#pragma once

#include "programs/padfooting/print/result_report.h"

#include <QImage>

namespace padfooting {

class ReportWriter;

// Chapters 7 to 12: combinations, eccentricity, sliding, stability, buoyancy, soil pressures.
void appendCombinationList(ReportWriter& w, const ReportInput& in);
void appendEccentricity(ReportWriter& w, const ReportInput& in);
void appendSliding(ReportWriter& w, const ReportInput& in);
void appendPositionStability(ReportWriter& w, const ReportInput& in);
void appendBuoyancy(ReportWriter& w, const ReportInput& in);
void appendSoilPressures(ReportWriter& w, const ReportInput& in);
void appendCheckChapters(ReportWriter& w, const ReportInput& in);

// Chapters 13 to 18, shown when a design could be made.
void appendDesignChapters(ReportWriter& w, const ReportInput& in);
// Chapter 20: the design could not be made for an inadmissible gaping joint.
void appendNoDesign(ReportWriter& w, const ReportInput& in);

// A combination of the footing is listed when it is in use and not empty.
bool listed(const AnalysisResults& a, int i);
// An entry of the socket list, the impact cases with it, is listed when it
// is in use and not empty.
bool socketListed(const AnalysisResults& a, int i);
// Whether an entry of the socket list before `stop` is listed.
bool socketRowsBefore(const AnalysisResults& a, int stop);

// The plan with the soil-pressure corners 1 (lower left) to 4 (lower right), 175 x 175.
QImage cornerNumberingPicture();

} // namespace padfooting
