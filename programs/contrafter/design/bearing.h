#pragma once

namespace contrafter {

struct Model;

// The governing design support force over all supports with its kmod.
void CombineBearingForces(Model& m);
// σc,90,d under the claws against fc,90,d of the purlin.
void CheckBearingPressure(Model& m);

} // namespace contrafter
