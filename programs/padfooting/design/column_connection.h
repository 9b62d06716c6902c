#pragma once

#include "programs/padfooting/analysis/results.h"
#include "programs/padfooting/design/punching.h"
#include "programs/padfooting/model/model.h"

namespace padfooting {

// Widens the strips of the extra longitudinal bars so that they cover the
// zone of the punching reinforcement. Writes the loaded-area widths (cm).
void ComputeDistributionWidths(const Model& m, PunchingResults& p, double& loadedWidthX, double& loadedWidthY);

struct ColumnConnection {
    double governingN = 0; // largest magnitude, with its sign (compression positive)
    double tensionAs = 0, minAs = 0, ratio = 0; // cm2, cm2, %
};

// Connection bars of the column from the largest column force of every
// persistent combination (1..74, either generated list) or collective (1..10).
ColumnConnection ComputeColumnReinforcement(const Model& m, const AnalysisResults& a);

} // namespace padfooting
