#pragma once

namespace contrafter {

struct Model;

// The anchor force of every support of the edge rafter against corner and
// edge suction: 1,5 × suction less 0,9 × the reduced dead load.
void ComputeUpliftForces(Model& m);

} // namespace contrafter
