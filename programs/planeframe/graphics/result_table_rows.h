#pragma once

#include "programs/planeframe/model/model.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace planeframe {

// A node held in at least one direction (x, z or rotation).
bool IsSupportNode(const Model& m, int node);

// The rows of the support reactions of a result slot: "n" (with
// " (gedreht, lokal)" at a rotated support), Fx, Fz, M in "0.000".
std::vector<QStringList> SupportReactionRows(const Model& m, int slot);

// The four sum lines below the reactions: reactions in x and z, loads in x
// and z. The envelope sets have no sums and read "---". sums is the table
// (kind 1 loads, 2 reactions; direction; slot), null when there is none;
// a sum that cannot be read gives a null text, which leaves its label alone.
std::array<QString, 4> SupportSumLines(const Model& m, const Array<float, 3>* sums, int slot);

// The node a row text names: its digits in order ("12 (gedreht, lokal)" is
// 12); 0 when it names none.
Int16 NodeOfRowText(const QString& text);

// One row per node: n, vx and vz in "0.0000", phi in "0.000000".
std::vector<QStringList> NodeDeformationRows(const Model& m, int slot);

// The six rows max.M .. min.N of a bar: bar, kind, N, Q, M, x in "0.000" and
// the governing combination ("---" outside mode 3 and for 0).
std::vector<QStringList> BarExtremeRows(const Model& m, int bar);

// The caption of the max/min window: the combinations' in mode 3, the
// extremization's in every other mode.
QString BarExtremesCaption(const Model& m);

} // namespace planeframe
