/*
 * Builds a plane bar's stiffness in its own axes and turns it into global ones as T^T k T. Lengths
 * are in m but sections in cm, so the bending terms are converted on the way.
 */
#include "bar_matrices.h"

#include <cmath>

namespace planeframe {

BarMatrices computeBarMatrices(double E, double A, double I, double L, double c, double s)
{
    BarMatrices m;
    Matrix6& k = m.local;
    Matrix6& T = m.transform;

    T[0][0] = c;
    T[0][1] = -s;
    T[1][0] = s;
    T[1][1] = c;
    T[2][2] = 1.0;
    for (int r = 0; r < 3; ++r)
        for (int q = 0; q < 3; ++q)
            T[r + 3][q + 3] = T[r][q];

    // A length that is not a number passes the first test and is caught by isfinite.
    if (!(L != 0.0) || !std::isfinite(L))
        return m;

    const double a = E * A / L;
    // E = 21000 and I = 1000 give 2100 kN*m2; E * A needs no such factor, being in kN already.
    const double b = 1e-4 * E * I; // kN*cm2 to kN*m2
    k[0][0] = a;
    k[0][3] = -a;
    k[1][1] = 12.0 * b / (L * L * L);
    k[1][2] = 6.0 * b / (L * L);
    k[1][4] = -12.0 * b / (L * L * L);
    k[1][5] = 6.0 * b / (L * L);
    k[2][2] = 4.0 * b / L;
    k[2][4] = -6.0 * b / (L * L);
    k[2][5] = 2.0 * b / L;
    // From here on, entries are copied from ones set above, which keeps k symmetric.
    k[2][1] = k[1][2];
    k[3][0] = k[0][3];
    k[3][3] = k[0][0];
    k[4][1] = k[1][4];
    k[4][2] = k[2][4];
    k[4][4] = k[1][1];
    k[4][5] = k[2][4];
    k[5][1] = k[1][5];
    k[5][2] = k[2][5];
    k[5][4] = k[4][5];
    k[5][5] = k[2][2];

    Matrix6 half{}; // T^T k
    for (int r = 0; r < 6; ++r)
        for (int q = 0; q < 6; ++q) {
            double sum = 0.0;
            for (int p = 0; p < 6; ++p)
                sum += T[p][r] * k[p][q];
            half[r][q] = sum;
        }
    for (int r = 0; r < 6; ++r)
        for (int q = 0; q < 6; ++q) {
            double sum = 0.0;
            for (int p = 0; p < 6; ++p)
                sum += half[r][p] * T[p][q];
            m.global[r][q] = sum;
        }
    return m;
}

} // namespace planeframe
