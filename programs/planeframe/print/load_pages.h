#pragma once

#include "programs/planeframe/print/printout.h"
#include "programs/planeframe/model/model.h"

#include <QImage>

#include <functional>

namespace planeframe {

// The picture of the system with the loads of one load case; empty when it
// cannot be drawn.
using LoadCasePicture = std::function<QImage(int loadCase)>;

// "Belastung:": per load case heading, category, factor, load sums, node
// loads, bar loads and, when picture is set, the picture of the load case.
// sums is the run's (kind, direction, slot) table; without it the sums
// line stays empty.
void PrintLoads(Printout& p, const Model& m, const common::Array<float, 3>* sums, const LoadCasePicture& picture);

// The bar loads of one load case; nothing for a load case without them.
void PrintBarLoadTable(Printout& p, const Model& m, int loadCase);

// The two cells of the load columns of a bar load.
std::pair<QString, QString> barLoadValues(const Model& m, int loadCase, int i);

} // namespace planeframe
