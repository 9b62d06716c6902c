#include "programs/padfooting/design/socket.h"

#include "programs/padfooting/design/column_section.h"
#include "programs/padfooting/design/punching.h"

#include <algorithm>
#include <cmath>

namespace padfooting {

double columnConcreteFck(int index)
{
    return concreteFck(index);
}

ColumnFace designColumnFace(double N, double M, double side, double other, double ds, double fck, bool accidental)
{
    ColumnFace f;
    const double steel = accidental ? 50 : 43.5;
    if (M != 0) {
        const double fcd = float(0.85 * fck / (accidental ? 1.3 : 1.5));
        const double fyd = accidental ? 500 : float(500 / 1.15);
        const double omega = RequiredMechanicalRatio(float(N), float(std::abs(M)), fcd, other, side, ds);
        if (omega == 100) {
            f.overloaded = true;
            return f;
        }
        f.asCompression = std::max(0.0, omega * side * other / double(float(fyd / fcd)) / 2);
        const double z = 0.9 * (side - ds) / 100, zs = (side / 2 - ds) / 100;
        // Tension counts with its sign: N pulls on both faces.
        const double Fs = N <= 0 ? (std::abs(M) - N * zs) / z - std::abs(N) : (std::abs(M) - N * zs) / z + N;
        f.asTension = Fs > 0 ? f.asCompression : 0;
    } else if (N > 0) {
        f.asCompression = f.asTension = N / 4 / steel;
    } else {
        const double Ac = side * other / 10000;
        const double NRdc = Ac * 0.85 * fck / 1.5 * 1000;
        f.asCompression = std::max(0.0, (std::abs(N) - NRdc) / steel) / 4;
        f.asTension = 0;
    }
    f.tensionForce = std::max(0.0, float(f.asTension) * steel);
    return f;
}

void DesignSocketColumns(const Model& m, const AnalysisResults& a, SocketResults& out)
{
    out = SocketResults{};
    const double fck = columnConcreteFck(m.ColumnConcreteClass);
    const int count = std::clamp(a.SocketLoadCount, 0, MaxCases);
    const double ds = m.SocketCoverDs;
    auto raise = [&](int k, int d) {
        const bool acc = a.CombinationAccidental[k];
        out.columnTensionForce[k][d] = std::max(0.0, float(out.columnAsTension[k][d]) * (acc ? 50 : 43.5));
        out.maxColumnAsCompression[d] = std::max(out.maxColumnAsCompression[d], out.columnAsCompression[k][d]);
        out.maxColumnAsTension[d] = std::max(out.maxColumnAsTension[d], out.columnAsTension[k][d]);
        out.maxColumnTensionForce[d] = std::max(out.maxColumnTensionForce[d], out.columnTensionForce[k][d]);
    };
    if (!m.AutoColumnRebar || m.SocketDesignMethod == 3) {
        for (int k = 1; k <= count; ++k) {
            out.columnAsCompression[k][1] = out.columnAsTension[k][1] = m.ColumnRebarRequired12;
            out.columnAsCompression[k][2] = out.columnAsTension[k][2] = m.ColumnRebarRequired34;
            raise(k, 1);
            raise(k, 2);
        }
        return;
    }
    for (int k = 1; k <= count; ++k) {
        if (!a.CombinationActive[k] || a.CaseEmpty[k])
            continue;
        const bool acc = a.CombinationAccidental[k];
        for (int d = 1; d <= 2; ++d) {
            const double M = d == 1 ? a.SocketLoadMy[k] : a.SocketLoadMx[k];
            const double side = d == 1 ? m.ColumnWidthX : m.ColumnWidthY;
            const double other = d == 1 ? m.ColumnWidthY : m.ColumnWidthX;
            const ColumnFace f = designColumnFace(a.SocketLoadN[k], M, side, other, ds, fck, acc);
            if (f.overloaded) {
                out.columnOverloaded = true;
                return;
            }
            out.columnAsCompression[k][d] = f.asCompression;
            out.columnAsTension[k][d] = float(f.asTension);
        }
        raise(k, 1);
        raise(k, 2);
    }
}

} // namespace padfooting
