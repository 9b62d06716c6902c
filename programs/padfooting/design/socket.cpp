/*
 * Designs the column foot and the socket around it for each load combination k and direction d, 1
 * for x and 2 for y. DesignSocket starts with the column, because two of the three socket methods
 * read the column's tension force from the shared SocketResults, and one its steel areas too.
 * Socket kind and design method then select one method, which fills the values at [k][d] and
 * gathers the maxima from them. N is negative in compression, forces are in kN, and steel stresses
 * of 43.5 or 50 kN/cm² give areas in cm².
 */
#include "programs/padfooting/design/socket.h"

#include "programs/padfooting/analysis/kd_design.h"
#include "programs/padfooting/design/column_section.h"
#include "programs/padfooting/design/punching.h"

#include <algorithm>
#include <cmath>

namespace padfooting {

double columnConcreteFck(int index)
{
    return concreteFck(index);
}

// Steel of one column face. side is the depth in the direction of bending, other the width across
// it, ds the distance of the bars from the edge. Depending on M and N the section is bent, purely
// pulled or purely pressed.
ColumnFace designColumnFace(double N, double M, double side, double other, double ds, double fck, bool accidental)
{
    ColumnFace f;
    const double steel = accidental ? 50 : 43.5;
    if (M != 0) {
        const double fcd = float(0.85 * fck / (accidental ? 1.3 : 1.5));
        const double fyd = accidental ? 500 : float(500 / 1.15);
        const double omega = RequiredMechanicalRatio(float(N), float(std::abs(M)), fcd, other, side, ds);
        // A ratio of exactly 100 is the signal that the section cannot be designed; the areas then
        // stay 0.
        if (omega == 100) {
            f.overloaded = true;
            return f;
        }
        // omega covers both faces, so half goes to each. A ratio of 0.2 on 40 x 40 cm with fyd/fcd
        // = 25.6 gives about 6.3 cm² per face.
        f.asCompression = std::max(0.0, omega * side * other / double(float(fyd / fcd)) / 2);
        const double z = 0.9 * (side - ds) / 100, zs = (side / 2 - ds) / 100;
        // Tension counts with its sign: N pulls on both faces.
        const double Fs = N <= 0 ? (std::abs(M) - N * zs) / z - std::abs(N) : (std::abs(M) - N * zs) / z + N;
        f.asTension = Fs > 0 ? f.asCompression : 0;
    } else if (N > 0) {
        // Pure tension is split into four equal parts: N = 348 gives 2 cm² each.
        f.asCompression = f.asTension = N / 4 / steel;
    } else {
        // Under pure compression the concrete carries its share first and steel takes the rest. A
        // 40 x 40 cm column with fck = 30 carries 2720 kN, so N = -3068 leaves 348 kN, or 2 cm² in
        // each quarter. N = 0 ends here too and needs nothing.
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
    // This clears all socket results, so it has to run before the socket methods add theirs.
    out = SocketResults{};
    const double fck = columnConcreteFck(m.ColumnConcreteClass);
    const int count = std::clamp(a.SocketLoadCount, 0, MaxCases);
    const double ds = m.SocketCoverDs;
    // Derives the tension force from the stored area and lifts the maxima, so both areas of case k
    // must be in place before it is called.
    auto raise = [&](int k, int d) {
        const bool acc = a.CombinationAccidental[k];
        out.columnTensionForce[k][d] = std::max(0.0, float(out.columnAsTension[k][d]) * (acc ? 50 : 43.5));
        out.maxColumnAsCompression[d] = std::max(out.maxColumnAsCompression[d], out.columnAsCompression[k][d]);
        out.maxColumnAsTension[d] = std::max(out.maxColumnAsTension[d], out.columnAsTension[k][d]);
        out.maxColumnTensionForce[d] = std::max(out.maxColumnTensionForce[d], out.columnTensionForce[k][d]);
    };
    // Entered areas replace the design here: they apply to both faces, and as no section is
    // checked, columnOverloaded stays false.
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
            // The moment about y bends the column in x, so direction 1 pairs My with the width in
            // x.
            const double M = d == 1 ? a.SocketLoadMy[k] : a.SocketLoadMx[k];
            const double side = d == 1 ? m.ColumnWidthX : m.ColumnWidthY;
            const double other = d == 1 ? m.ColumnWidthY : m.ColumnWidthX;
            const ColumnFace f = designColumnFace(a.SocketLoadN[k], M, side, other, ds, fck, acc);
            // The first overloaded section ends the design. Later cases are not calculated, and
            // DesignSocket goes no further either.
            if (f.overloaded) {
                out.columnOverloaded = true;
                out.columnOverloadedCase = k;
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

namespace padfooting {

namespace {

constexpr double Pi = 3.1415;

// An index outside 1 to 9 falls back to the last, highest value.
double bondStrength(int index)
{
    constexpr double fbd[9] = {1.6, 2.0, 2.3, 2.7, 3.0, 3.4, 3.7, 4.0, 4.3};
    return (index >= 1 && index <= 9) ? fbd[index - 1] : fbd[8];
}

// Loads and dimensions seen along one axis, so that the methods are written once for both
// directions: moment, horizontal force, column width, socket opening at top and bottom and wall
// thickness, then opening and wall of the other axis.
struct Direction {
    double M, H, bc, bo, bu, to, boOther, buOther, toOther;
};

Direction directionOf(const Model& m, const AnalysisResults& a, int k, int d)
{
    if (d == 1)
        return {a.SocketLoadMy[k], a.SocketLoadHx[k], m.ColumnWidthX, m.SocketTopWidthX, m.SocketBottomWidthX,
                m.SocketWallX, m.SocketTopWidthY, double(m.SocketBottomWidthY), double(m.SocketWallY)};
    return {a.SocketLoadMx[k], a.SocketLoadHy[k], m.ColumnWidthY, m.SocketTopWidthY, double(m.SocketBottomWidthY),
            double(m.SocketWallY), m.SocketTopWidthX, m.SocketBottomWidthX, m.SocketWallX};
}

bool active(const AnalysisResults& a, int k)
{
    return a.CombinationActive[k] && !a.CaseEmpty[k];
}

} // namespace

// Diameter in mm; an index outside 1 to 10 counts as the largest bar.
double columnBarDiameter(int barIndex)
{
    constexpr double ds[10] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32};
    return (barIndex >= 1 && barIndex <= 10) ? ds[barIndex - 1] : ds[9];
}

double basicAnchorageLength(int barIndex, int concreteIndex, int bond, bool block)
{
    // A block foundation raises the bond strength by half, and bond condition 2 lowers it to 70 %.
    double f = bondStrength(concreteIndex) * (block ? 1.5 : 1.0);
    if (bond == 2)
        f *= 0.7;
    // Dividing by 10 turns mm into cm. A 20 mm bar with a bond strength of 3.0 needs 5 * 145 / 10
    // = 72.5 cm.
    return (columnBarDiameter(barIndex) / 4) * (435 / f) / 10;
}

double heft411TieForce(double e, double N, double H, double Zs, bool profiled, bool sameWidths)
{
    const double n = std::abs(N);
    // Below e = 0.67 the tie force depends on N alone, with a lower bound: at e = 0 without
    // profiling, 0.276 n is raised to at least 0.3 n. For e = 0.5 and N = -400 it is 0.7175 * 400
    // = 287 kN. From 0.67 on, the column tension Zs and the horizontal force count as well.
    if (e < 0.67) {
        if (profiled)
            return std::max((0.276 + 0.641 * e) * n, 0.4 * n);
        return std::max((0.276 + 0.883 * e) * n, (sameWidths ? 0.3 : 0.35) * n);
    }
    return (profiled ? 0.42 : 0.53) * (Zs + 2 * std::abs(H) + n);
}

void DesignSocketHeft411(const Model& m, const AnalysisResults& a, const common::DesignTables& t, SocketResults& out)
{
    const int count = std::clamp(a.SocketLoadCount, 0, MaxCases);
    const bool profiled = m.ProfiledSocketWalls;
    // Tension in a socket with smooth walls is only flagged; the design still runs on.
    if (!profiled)
        for (int k = 1; k <= count; ++k)
            if (a.SocketLoadN[k] > 0)
                out.smoothSocketTension = true;
    // Plan area of the wall ring, outer rectangle minus opening. Walls of 30 cm around a 50 cm
    // square opening give 12100 - 2500 = 9600 cm², and so a minimum of 7.2 cm² for each of the
    // four walls.
    const double Aw = (2 * m.SocketWallX + m.SocketTopWidthX) * (2 * double(m.SocketWallY) + m.SocketTopWidthY) -
                      m.SocketTopWidthX * m.SocketTopWidthY;
    const double asMin = 0.003 * Aw / 4;
    const double fck = columnConcreteFck(m.ColumnConcreteClass);
    double e = 0; // e/d; a combination without N keeps the last one, as nothing defines it
    for (int k = 1; k <= count; ++k) {
        if (!active(a, k))
            continue;
        const double N = a.SocketLoadN[k];
        const bool acc = a.CombinationAccidental[k];
        const double steel = acc ? 50 : 43.5;
        for (int d = 1; d <= 2; ++d) {
            const Direction g = directionOf(m, a, k, d);
            // The quotient is in metres and bc in cm: M = 100, N = -500 and a 40 cm column give e
            // = 0.5.
            if (N != 0 && g.bc > 0)
                e = std::abs(g.M / N) * 100 / g.bc;
            const double Bh = heft411TieForce(e, N, g.H, out.columnTensionForce[k][d], profiled, g.bo == g.bu);
            out.horizontalForce[k][d] = Bh;
            // Two walls share the tie force.
            out.horizontalAs[k][d] = std::max(Bh / steel / 2, asMin);
            if (e < 0.33)
                out.smallEccentricity[k] = true;
            if (e > 2.5 && !profiled)
                out.largeEccentricityHint = true;
            // The height grows with the wider column side and shrinks with stronger concrete: 40
            // cm and fck = 35 need 71.4 cm. Above e = 2.5 it rises in proportion, so e = 5 doubles
            // it, and it never falls below 50 cm.
            double hk = 1.19 * 1.5 * std::max(m.ColumnWidthX, m.ColumnWidthY) * 35 / fck;
            if (e > 2.5)
                hk *= e / 2.5;
            hk = std::max(hk, 50.0);
            out.requiredSocketHeight = std::max(out.requiredSocketHeight, double(float(hk)));
            const double Mv = 1.2 * std::abs(g.M);
            out.designMoment[k][d] = float(Mv);
            // The socket bends as one section of its full outer depth: walls of 30 and an opening
            // of 50 give h = 110 and dd = 95, the middle of the far wall. Its width b is made up
            // of the two side walls plus the difference between top and bottom opening, in metres.
            const double h = float(2 * g.to + g.bo);
            const double b = (2 * g.toOther + g.boOther - g.buOther) / 100;
            const double dd = float(h - g.to / 2);
            double asv = 0;
            if (Mv != 0) {
                const StripDesign s = DesignStrip(t, int(m.ConcreteClass), Mv, b, dd, h);
                // 0.87 is 43.5 / 50, which scales the area to the higher steel stress of an
                // accidental case.
                asv = std::max(0.0, s.tensionAs) * (acc ? 0.87 : 1.0);
                // The minimum below is no answer for a section the tables cannot design.
                if (s.impossible()) {
                    out.verticalDesignImpossible[std::size_t(d)] = true;
                    out.verticalDesignFailed[std::size_t(k)][std::size_t(d)] = true;
                    out.verticalDesignTablesMissing = out.verticalDesignTablesMissing || s.factors.tablesMissing;
                }
            } else if (N > 0 && profiled) {
                // Without a moment, tension in a profiled socket is hung equally on the four
                // walls.
                asv = N / steel / 4;
            }
            out.verticalAs[k][d] = std::max(asv, asMin);
        }
        // The strict comparison keeps the first combination when several reach the same maximum.
        if (out.horizontalAs[k][1] > out.maxHorizontalAs[1]) {
            out.maxHorizontalAs[1] = out.horizontalAs[k][1];
            out.maxHorizontalAsCombinationX = k;
        }
        if (out.horizontalAs[k][2] > out.maxHorizontalAs[2]) {
            out.maxHorizontalAs[2] = out.horizontalAs[k][2];
            out.maxHorizontalAsCombinationY = k;
        }
        for (int d = 1; d <= 2; ++d) {
            out.maxVerticalAs[d] = std::max(out.maxVerticalAs[d], out.verticalAs[k][d]);
            out.maxHorizontalForce[d] = std::max(out.maxHorizontalForce[d], out.horizontalForce[k][d]);
        }
    }
    int small = 0;
    for (int k = 1; k <= count; ++k)
        small += out.smallEccentricity[k];
    // Each of the count cases must carry the flag; a skipped combination has none and keeps this
    // false.
    out.smallEccentricityEverywhere = count > 0 && small == count;
    out.socketHeightInsufficient = m.SocketHeight < out.requiredSocketHeight;
}

void DesignSocketDbv(const Model& m, const AnalysisResults& a, SocketResults& out)
{
    const int count = std::clamp(a.SocketLoadCount, 0, MaxCases);
    const bool block = m.SocketKind == 3;
    const double ds = m.SocketCoverDs;
    const double dsMax = columnBarDiameter(m.ColumnMaxBarSize);
    const double lb = basicAnchorageLength(m.ColumnMaxBarSize, m.ColumnConcreteClass, m.ColumnBondCondition, block);
    const double alphaA = m.ColumnBarAnchorage == 2 ? 0.7 : 1.0;
    const double phi = double(m.SocketStrutAngle) * Pi / 180;
    const double hk = m.SocketHeight;
    for (int k = 1; k <= count; ++k) {
        if (!active(a, k))
            continue;
        const double steel = a.CombinationAccidental[k] ? 50 : 43.5;
        for (int d = 1; d <= 2; ++d) {
            const Direction g = directionOf(m, a, k, d);
            const double Zs = out.columnTensionForce[k][d];
            const double asT = out.columnAsTension[k][d], asC = out.columnAsCompression[k][d];
            const double asProv = d == 1 ? m.ColumnRebarProvided12.value() : double(m.ColumnRebarProvided34);
            // The larger of two lever arms is used. With ds = 4, a 40 cm column takes 32.4 over
            // 32, a 60 cm column 52 over 50.4.
            double z = 0.9 * (g.bc - ds);
            if (g.bc - 2 * ds > z)
                z = g.bc - 2 * ds;
            // Horizontal distance between the column bar and the socket bar that takes over its
            // force. With ds = 4, a wall of 30 and a gap of 5 cm it is 4 + 15 + 5 = 24. A block
            // uses its own cover in place of half the wall.
            const double dist = block ? ds + m.SocketCoverD1 + (g.bo - g.bc) / 2 : ds + g.to / 2 + (g.bo - g.bc) / 2;
            // The force shrinks with the longer lever arm: z = 32.4 and dist = 24 turn Zs = 200
            // into about 115 kN.
            const double Z = dist + z != 0 ? Zs * z / (dist + z) : 0;
            double lapForce = 0;
            if (block) {
                out.tieT1[k][d] = out.horizontalForce[k][d] = Z;
                out.verticalAs[k][d] = out.horizontalAs[k][d] = Z / steel;
                lapForce = Z;
            } else {
                const double H = std::abs(g.H);
                out.horizontalForce[k][d] = H;
                // The horizontal force at lever arm hk is resisted by a vertical pair whose
                // distance is that between the wall centres.
                out.tieT1[k][d] = g.bo + g.to != 0 ? H * hk / (g.bo + g.to) : 0;
                out.tieT1Extra[k][d] = float(Z);
                // At 45 degrees T is about equal to Z; a flatter strut makes it larger. The
                // horizontal bars take it on top of H.
                const double T = std::tan(phi) != 0 ? Z / std::tan(phi) : 0;
                out.tieT3[k][d] = T;
                out.horizontalAs[k][d] = (H + T) / steel;
                out.verticalAs[k][d] = (out.tieT1[k][d] + Z) / steel;
                // The lap carries the larger of the strut's two components,
                // never less than the force Z handed over.
                lapForce = std::max(T, Z);
            }
            // Anchorage in tension and in compression.
            const double lbMinT = std::max(0.3 * alphaA * lb, dsMax);
            // The length is reduced by required over provided area; with no provided area the full
            // length applies.
            double lbNetT = asProv != 0 ? alphaA * lb * asT / asProv : alphaA * lb;
            out.requiredAnchorageTension = std::max(out.requiredAnchorageTension, std::max(lbNetT, lbMinT));
            const double lbMinC = std::max(0.6 * lb, dsMax);
            double lbNetC = asProv != 0 ? lb * asC / asProv : lb;
            out.requiredAnchorageCompression = std::max(out.requiredAnchorageCompression, std::max(lbNetC, lbMinC));
            // Lap with the vertical socket bars.
            const double r = Zs != 0 ? lapForce / Zs : 1;
            double l0 = asProv != 0 ? lb * r * asT / asProv : lb * r;
            l0 = std::max({l0, 0.3 * alphaA * lb, dsMax});
            double ls = (dsMax < 16 ? 1.4 : 2.0) * l0;
            const double lsMin = std::max({double(float(0.3 * alphaA * 2 * lb)), 1.5 * dsMax, 20.0});
            ls = std::max(ls, lsMin);
            // In cm, 0.4 * dsMax is four bar diameters and dsMax / 10 is one. Bars of 20 mm at
            // dist = 24 lengthen the lap by 24 - 2 - 8 = 14 cm.
            if (dist > 0.4 * dsMax)
                ls += (dist - dsMax / 10) - 0.4 * dsMax;
            out.requiredLapLength = std::max(out.requiredLapLength, double(float(ls)));
        }
        for (int d = 1; d <= 2; ++d) {
            if (block) {
                // In a block the vertical area governs, and the other values are taken from the
                // same combination. The branch further down raises each maximum on its own, so
                // they may stem from different combinations.
                if (out.verticalAs[k][d] > out.maxVerticalAs[d]) {
                    out.maxVerticalAs[d] = out.verticalAs[k][d];
                    out.maxHorizontalAs[d] = out.horizontalAs[k][d];
                    out.maxTieT1[d] = out.tieT1[k][d];
                    (d == 1 ? out.maxHorizontalAsCombinationX : out.maxHorizontalAsCombinationY) = k;
                }
                continue;
            }
            if (out.horizontalAs[k][d] > out.maxHorizontalAs[d]) {
                out.maxHorizontalAs[d] = out.horizontalAs[k][d];
                (d == 1 ? out.maxHorizontalAsCombinationX : out.maxHorizontalAsCombinationY) = k;
            }
            out.maxVerticalAs[d] = std::max(out.maxVerticalAs[d], out.verticalAs[k][d]);
            out.maxHorizontalForce[d] = std::max(out.maxHorizontalForce[d], out.horizontalForce[k][d]);
            out.maxTieT3[d] = std::max(out.maxTieT3[d], out.tieT3[k][d]);
            out.maxTieT1[d] = std::max(out.maxTieT1[d], out.tieT1[k][d]);
            out.maxTieT1Extra[d] = std::max(out.maxTieT1Extra[d], out.tieT1Extra[k][d]);
        }
    }
    const double tk = m.SocketDepth, tf = double(m.SocketTf);
    // A block offers only its own depth less SocketTf for anchorage, while kind 2 adds the socket
    // height.
    const double base = block ? tk - tf : hk + tk - tf;
    out.providedAnchorageTension = out.providedAnchorageCompression = base - 3;
    out.providedLapLength = float(base - 6);
}

void DesignSocketSmoothBlock(const Model& m, const AnalysisResults& a, SocketResults& out)
{
    const int count = std::clamp(a.SocketLoadCount, 0, MaxCases);
    for (int k = 1; k <= count; ++k)
        if (a.SocketLoadN[k] > 0)
            out.smoothSocketTension = true;
    const double t = (m.SocketDepth - double(m.SocketTf)) / 100;
    for (int k = 1; k <= count; ++k) {
        // The depth t is the divisor of the moment below, so a zero depth skips the design.
        if (!active(a, k) || t == 0)
            continue;
        const double steel = a.CombinationAccidental[k] ? 50 : 43.5;
        for (int d = 1; d <= 2; ++d) {
            const bool x = d == 1;
            const double M = x ? a.SocketLoadMy[k] : a.SocketLoadMx[k];
            const double H = x ? a.SocketLoadHx[k] : a.SocketLoadHy[k];
            const double bo = x ? m.SocketTopWidthX : m.SocketTopWidthY;
            const double axis = x ? m.ColumnAxisX : m.ColumnAxisY;
            const double L = x ? m.FootingWidthX : m.FootingWidthY;
            const double B = x ? m.FootingWidthY : m.FootingWidthX;
            const double axisAcross = x ? m.ColumnAxisY : m.ColumnAxisX;
            const double bAcross = x ? m.ColumnWidthY : m.ColumnWidthX;
            // The thrust combines moment and horizontal force, whose sign is mirrored between the
            // axes: in x, M = 100, H = 20 and t = 0.8 give 187.5 - 25 = 162.5.
            const double P = 1.5 * M / t + (x ? -1.25 : 1.25) * H;
            const double Po = std::abs(P);
            // The sign of P tells which way the block is pushed, and l is the distance from the
            // opening to the footing edge on that side.
            const bool towardsOrigin = x ? P > 0 : P < 0;
            const double l = towardsOrigin ? (axis - bo / 2) / 100 : (L - axis - bo / 2) / 100;
            const double Z2 = Po / 2;
            const double eAcross = std::abs(B / 2 - axisAcross) / 100;
            // Width centred on the column: B = 300 with the axis at 130 leaves 2.6 m, twice the
            // shorter side.
            const double Beff = B / 100 - 2 * eAcross;
            double Z1 = 0;
            // Both formulas agree where Beff equals l. If the opening reaches the footing edge, l
            // is not positive and Z1 stays 0.
            if (l > 0)
                Z1 = Beff <= l ? 0.25 * Po * (1 - bAcross / 100 / l) : 0.25 * Po * (Beff - bAcross / 100) / l;
            const double ZR = float(0.082 * Po);
            out.chengZ2[k][d] = Z2;
            out.chengZ1[k][d] = Z1;
            out.chengZR[k][d] = ZR;
            out.horizontalAs[k][d] = Z2 / steel;
            out.horizontalAs2[k][d] = Z1 / steel;
            out.verticalAs[k][d] = ZR / steel;
        }
        for (int d = 1; d <= 2; ++d) {
            if (out.horizontalAs[k][d] > out.maxHorizontalAs[d]) {
                out.maxHorizontalAs[d] = out.horizontalAs[k][d];
                // The force is stored with the largest area, not maximised separately: 100 kN at
                // 43.5 needs more steel than 110 kN at 50.
                out.chengZ2AtMax[d] = out.chengZ2[k][d];
                (d == 1 ? out.maxHorizontalAsCombinationX : out.maxHorizontalAsCombinationY) = k;
            }
            if (out.horizontalAs2[k][d] > out.maxHorizontalAs2[d]) {
                out.maxHorizontalAs2[d] = out.horizontalAs2[k][d];
                out.chengZ1AtMax[d] = out.chengZ1[k][d];
            }
            if (out.verticalAs[k][d] > out.maxVerticalAs[d]) {
                out.maxVerticalAs[d] = out.verticalAs[k][d];
                out.chengZRAtMax[d] = out.chengZR[k][d];
            }
        }
    }
}

void DesignSocket(const Model& m, const AnalysisResults& a, const common::DesignTables& t, SocketResults& out)
{
    // Must come first, as it resets the results and supplies the column tension for the methods
    // below.
    DesignSocketColumns(m, a, out);
    if (out.columnOverloaded)
        return;
    out.requiredSocketHeight = 0;
    // A pairing of kind and method not listed here keeps just the column results.
    if (m.SocketKind == 2 && m.SocketDesignMethod == 1)
        DesignSocketHeft411(m, a, t, out);
    else if (m.SocketDesignMethod == 2 && (m.SocketKind == 2 || m.SocketKind == 3))
        DesignSocketDbv(m, a, out);
    else if (m.SocketKind == 3 && m.SocketDesignMethod == 3)
        DesignSocketSmoothBlock(m, a, out);
}

} // namespace padfooting
