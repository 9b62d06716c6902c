#pragma once

namespace padfooting {

// Design stress of the concrete (parabola-rectangle, compression negative).
double ConcreteStressParabolaRectangle(double eps, double epsC2, double fc, double n);
// Design stress of the reinforcing steel (bilinear with a rising branch).
double SteelStressBilinear(double eps, double epsYd, double epsSu, double fyd, double ftd);

// Required total mechanical ratio omega,tot of a symmetrically reinforced
// rectangular column, h the side bent (cm), b the other side (cm), ds the
// bar axis distance (cm), N tension positive (kN), M >= 0 (kNm), fc in N/mm2.
// 0: the plain section carries it; 100: omega,tot 2.0 does not.
double RequiredMechanicalRatio(double N, double M, double fc, double b, double h, double ds);

} // namespace padfooting
