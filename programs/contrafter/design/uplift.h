#pragma once

#include <QString>

namespace contrafter {

struct Model;

// The anchor force of every support of the edge rafter against corner and
// edge suction: 1,5 × suction less 0,9 × the reduced dead load.
void ComputeUpliftForces(Model& m);
// "maximal erforderliche Kraft F-Trag = 1,23 kN", or the line that says why
// the forces could not be formed.
QString upliftMaximumLine(const Model& m);

} // namespace contrafter
