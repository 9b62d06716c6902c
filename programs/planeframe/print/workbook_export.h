#pragma once

#include "programs/planeframe/model/model.h"

#include "platform/ui/workbook.h"

#include <QImage>

#include <functional>

namespace planeframe {

// The node deformations of one result slot on the active sheet: title,
// headings and a row per node, the values as numbers.
void ExportNodeDeformations(platform::Workbook& wb, const Model& m, int slot);

// The max/min internal forces of one bar on the active sheet.
void ExportBarExtremes(platform::Workbook& wb, const Model& m, int bar);

// The values, extreme values and four diagrams (kind 1 M, 2 Q, 3 N, 4 v)
// of one bar and result slot on the active sheet.
void ExportSingleBar(platform::Workbook& wb, const Model& m, int bar, int slot,
                     const std::function<QImage(int kind)>& picture);

// The drawings the analysis export places: routine 1 the system and loads
// of a load case, 2 to 5 the moments, shears, normal forces and deformed
// shape of a result set.
using ExportPicture = std::function<QImage(int routine, int index)>;
// The drawings placed so far of all the export places.
using ExportProgress = std::function<void(int done, int total)>;

// The input and results of the analysis, sheet after sheet: nodes and
// supports, sections, bars, the loads of each load case, a picture sheet per
// load case, the reactions, the bar end forces and a picture sheet per
// result set. progress follows the drawings, the bulk of the work.
void ExportAnalysis(platform::Workbook& wb, const Model& m, const ExportPicture& picture,
                    const ExportProgress& progress = {});

} // namespace planeframe
