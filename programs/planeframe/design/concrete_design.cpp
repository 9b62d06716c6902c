#include "programs/planeframe/design/concrete_design.h"

#include "programs/planeframe/model/material_classes.h"

#include "common/core/design_tables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace planeframe {

namespace {

constexpr double kPi = 3.141592654;
constexpr double kFyd = 43.5;            // BSt 500 [kN/cm²]
constexpr double kFydCompressed = 40.0;  // at the concrete's -2 per mille [kN/cm²]
constexpr double kEs = 200000.0;         // [N/mm²]
constexpr double kRatioLimit = 9.0;      // [%]

struct ClassValues {
    double fck, fctm, rhoMin; // [N/mm²], [N/mm²], minimum shear ratio [per mille]
};
constexpr std::array<ClassValues, 9> kClasses{{{12, 1.6, 0.51},
                                               {16, 1.9, 0.61},
                                               {20, 2.2, 0.70},
                                               {25, 2.6, 0.83},
                                               {30, 2.9, 0.93},
                                               {35, 3.2, 1.02},
                                               {40, 3.5, 1.12},
                                               {45, 3.8, 1.21},
                                               {50, 4.1, 1.31}}};

const ClassValues& classValues(int c) { return kClasses[std::size_t(std::clamp(c, 1, 9) - 1)]; }

double row(const Model& m, int section, int r)
{
    return m.CrossSectionTable.inRange(section, r) ? m.CrossSectionTable(section, r).num() : 0.0;
}

template <typename T>
double value(const Array<T, 3>& a, int slot, int point, int bar)
{
    return a.inRange(slot, point, bar) ? double(a(slot, point, bar)) : 0.0;
}

template <typename L, typename R>
double atPoint(const Array<L, 3>& left, const Array<R, 3>& right, int slot, int point, int bar)
{
    const double l = value(left, slot, point, bar);
    const double r = value(right, slot, point, bar);
    return std::fabs(r) > std::fabs(l) ? r : l;
}

double shearAt(const Model& m, int slot, int point, int bar)
{
    return std::max(std::fabs(value(m.ShearLeft, slot, point, bar)), std::fabs(value(m.ShearRight, slot, point, bar)));
}

double sectionValue(const DesignState& d, int slot, int point, int bar)
{
    return d.DesignSectionValues.inRange(slot, point, bar) ? double(d.DesignSectionValues(slot, point, bar)) : 0.0;
}

float pointX(const Model& m, int point, int bar) { return m.BarPointX.inRange(point, bar) ? m.BarPointX(point, bar) : 0.0f; }

int tableRows(const Cell& rows) { return rows.isEmpty() ? 0 : rows.toInt(); }

double kdAt(const Model& m, int r, int c) { return m.KdTable.inRange(c, r) ? m.KdTable(c, r).num() : 0.0; }
double kd2At(const Model& m, int r, int c) { return m.KdTable2.inRange(c, r) ? m.KdTable2(c, r).num() : 0.0; }
double rhoAt(const Model& m, int r, int c) { return m.RhoTable.inRange(c, r) ? double(m.RhoTable(c, r)) : 0.0; }

double interpolate(double kd, double kdA, double kdB, double yA, double yB)
{
    return kdB != kdA ? yA + (kd - kdA) * (yB - yA) / (kdB - kdA) : yA;
}

// The concrete bar's design: a rectangle of codes 33..41, its shape row
// exactly 1 as stored.
bool designedAsConcrete(const Model& m, int bar, int& section)
{
    section = startSectionOf(m, bar);
    return isConcreteCode(materialCodeOf(m, section)) && row(m, section, CsSeries) == double(ShapeRectangle);
}

// The strength class of a concrete section, 1 to 9; 0 for a fraction of
// the codes, which names none.
int concreteClassOf(const Model& m, int section)
{
    const double code = materialCodeOf(m, section);
    return isConcreteCode(code) && isWholeCode(code) ? int(code) - 32 : 0;
}

} // namespace

// --------------------------------------------------------------- kd method

// kd is held as a single; the bounds are compared as the tables hold them.
KdCoefficients LookUpKdTable(const Model& m, int c, float kd, double d, double dPrime)
{
    const int n = tableRows(m.KdTableRows);
    const int limit = common::KdTableLimitRow;
    if (kd <= 0)
        return {1, 0};
    // The reader refuses a table too short for the look-up: it is empty.
    if (n < limit)
        return {0, 0, true};
    if (kd < kdAt(m, limit, c))
        return LookUpKdTable2(m, c, kd, d, dPrime);
    // The limit row is found by number, its ks1 taken from the table's end.
    if (kd == kdAt(m, limit, c))
        return {kdAt(m, n, 10), 0};
    if (kd > kdAt(m, 1, c))
        return {2.2, 0};
    for (int r = 1; r < n; ++r) {
        const double upper = kdAt(m, r, c), lower = kdAt(m, r + 1, c);
        if (lower < kd && kd <= upper) {
            return {std::max(0.0, interpolate(kd, upper, lower, kdAt(m, r, 10), kdAt(m, r + 1, 10))), 0};
        }
    }
    return {kdAt(m, limit, 10), 0};
}

KdCoefficients LookUpKdTable2(const Model& m, int c, float kd, double d, double dPrime)
{
    const int n = tableRows(m.KdTable2Rows);
    if (kd <= 0)
        return {1, 0};
    if (n < 1)
        return {0, 0, true};
    // Below the table the section cannot be designed; the ratio far above
    // its limit marks the point.
    if (kd < kd2At(m, n, c))
        return {10000, 10000};
    KdCoefficients k;
    if (kd == kd2At(m, n, c))
        k = {2.6, 1.5};
    else if (kd > kd2At(m, 1, c))
        k = {2.82, 0};
    else {
        for (int r = 1; r < n; ++r) {
            const double upper = kd2At(m, r, c), lower = kd2At(m, r + 1, c);
            if (lower < kd && kd <= upper) {
                k.ks1 = std::max(0.0, interpolate(kd, upper, lower, kd2At(m, r, 10), kd2At(m, r + 1, 10)));
                k.ks2 = std::max(0.0, interpolate(kd, upper, lower, kd2At(m, r, 11), kd2At(m, r + 1, 11)));
                break;
            }
        }
    }
    const RhoFactors f = LookUpRhoTable(m, k.ks1, d, dPrime);
    k.ks1 *= f.rho1;
    k.ks2 *= f.rho2;
    k.tableMissing = f.tableMissing;
    return k;
}

RhoFactors LookUpRhoTable(const Model& m, double ks1, double d, double dPrime)
{
    const int n = m.RhoTableRows;
    // Without the table no factor is known, 1 or not.
    if (n < 2)
        return {1, 1, true};
    if (dPrime == 0)
        return {};
    const double q = std::fabs((dPrime - d) / dPrime);
    if (q <= rhoAt(m, 2, 1))
        return {};
    std::array<double, common::RhoLastColumn - common::RhoFirstColumn + 1> heads{};
    for (int c = common::RhoFirstColumn; c <= common::RhoLastColumn; ++c)
        heads[std::size_t(c - common::RhoFirstColumn)] = rhoAt(m, 1, c);
    const int p = common::RhoTableColumn(heads, ks1);
    if (q >= rhoAt(m, n, 1))
        return {rhoAt(m, n, p), rhoAt(m, n, 14)};
    for (int j = 2; j < n; ++j) {
        const double qa = rhoAt(m, j, 1), qb = rhoAt(m, j + 1, 1);
        if (qa <= q && q < qb) {
            const double t = (q - qa) / (qb - qa);
            return {rhoAt(m, j, p) + t * (rhoAt(m, j + 1, p) - rhoAt(m, j, p)),
                    rhoAt(m, j, 14) + t * (rhoAt(m, j + 1, 14) - rhoAt(m, j, 14))};
        }
    }
    return {};
}

// --------------------------------------------------------------- bending

namespace {

// Forces of the concrete in compression over the depth (y from the top edge
// [cm]) under the strain eps(y) = top + slope y [per mille, compression
// negative]: N [kN] and M [kNm] about the mid-depth, M positive with
// compression at the top.
struct SectionForces {
    double N = 0, M = 0;
};

double parabolaRectangle(double eps, double fcd)
{
    const double e = -eps; // compression as a positive strain
    if (e <= 0)
        return 0;
    if (e >= 2.0)
        return -fcd;
    const double r = 1.0 - e / 2.0;
    return -fcd * (1.0 - r * r);
}

SectionForces concreteForces(double top, double slope, double fcd, double b, double h)
{
    // Split where the strain passes 0 and -2 per mille: the stress is a
    // polynomial of at most second degree on each piece, so three Gauss
    // points integrate force and moment exactly.
    std::array<double, 4> cuts{0, 0, 0, h};
    int count = 1;
    if (slope != 0) {
        for (double e : {0.0, -2.0}) {
            const double y = (e - top) / slope;
            if (y > 0 && y < h)
                cuts[std::size_t(count++)] = y;
        }
    }
    std::sort(cuts.begin() + 1, cuts.begin() + count);
    cuts[std::size_t(count)] = h;
    static constexpr double g[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
    static constexpr double w[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    SectionForces f;
    for (int i = 0; i < count; ++i) {
        const double a = cuts[std::size_t(i)], e = cuts[std::size_t(i + 1)];
        const double half = (e - a) / 2, mid = (a + e) / 2;
        for (int k = 0; k < 3; ++k) {
            const double y = mid + half * g[k];
            const double sigma = parabolaRectangle(top + slope * y, fcd) * 0.1; // kN/cm²
            f.N += w[k] * half * sigma * b;
            f.M += -w[k] * half * sigma * b * (h / 2 - y) / 100.0;
        }
    }
    return f;
}

double steelStress(double eps) // [kN/cm²]
{
    return std::clamp(kEs * eps / 1000.0, -435.0, 435.0) / 10.0;
}

// Strain plane of parameter s in [-1, 2]: -1..0 the bottom steel at
// 25 per mille with the top edge from 0 to -3.5, 0..1 the top edge at -3.5
// with the neutral axis down to the bottom edge, 1..2 turning about 3/7 h at
// -2 per mille to uniform compression. Returns top strain and slope.
std::pair<double, double> strainPlane(double s, double h, double d)
{
    if (s < 0) {
        const double top = -3.5 * (s + 1);
        return {top, (25.0 - top) / d};
    }
    if (s <= 1) {
        const double x0 = 3.5 / 28.5 * d;
        const double x = x0 + s * (h - x0);
        return {-3.5, 3.5 / x};
    }
    const double top = -3.5 + 1.5 * (s - 1);
    return {top, (-2.0 - top) / (3.0 * h / 7.0)};
}

SectionForces resistance(double s, double a, double fcd, double b, double h, double d1, double d2)
{
    const auto [top, slope] = strainPlane(s, h, h - d1);
    SectionForces f = concreteForces(top, slope, fcd, b, h);
    const double s1 = steelStress(top + slope * (h - d1));
    const double s2 = steelStress(top + slope * d2);
    f.N += a * (s1 + s2);
    f.M += a * (s1 * (h / 2 - d1) - s2 * (h / 2 - d2)) / 100.0;
    return f;
}

// Moment resistance [kNm] with a per face under the normal force N, or -1
// when the section cannot carry N.
double momentResistance(double a, double N, double fcd, double b, double h, double d1, double d2)
{
    double lo = -1, hi = 2;
    if (resistance(hi, a, fcd, b, h, d1, d2).N > N)
        return -1;
    if (resistance(lo, a, fcd, b, h, d1, d2).N < N)
        return -1;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (resistance(mid, a, fcd, b, h, d1, d2).N > N ? lo : hi) = mid;
    }
    return resistance((lo + hi) / 2, a, fcd, b, h, d1, d2).M;
}

} // namespace

double symmetricCompressionReinforcement(double fcd, double b, double h, double d1, double d2, double M, double N)
{
    if (b <= 0 || h <= 0 || h - d1 <= 0)
        return 0;
    if (M < 0) { // mirror the section
        std::swap(d1, d2);
        M = -M;
    }
    const auto enough = [&](double a) { return momentResistance(a, N, fcd, b, h, d1, d2) >= M; };
    if (enough(0))
        return 0;
    double lo = 0, hi = b * h / 2; // beyond a ratio of 100 % nothing is designed
    if (!enough(hi))
        return hi;
    for (int i = 0; i < 50; ++i) {
        const double mid = (lo + hi) / 2;
        (enough(mid) ? hi : lo) = mid;
    }
    return hi;
}

BendingPoint designBendingPoint(const Model& m, int c, double b, double h, double d1, double d2, double M, double N,
                                bool minimum)
{
    BendingPoint p;
    const ClassValues& cv = classValues(c);
    const double fcd = 0.85 * cv.fck / 1.5;
    double d = h - d1;
    // A case that needs the concrete (its width, depth or effective depth)
    // cannot be designed where a file holds none above 0; the cases of the
    // steel alone need none of them.
    const auto unusable = [&](bool missing) {
        p.notCheckable = p.notCheckable || missing;
        return missing;
    };
    const auto bending = [&] {
        double z = 0, compressed = 0; // compressed: the compression steel's axis distance
        if (M > 0) {
            d = h - d1;
            z = h / 2 - d1;
            compressed = d2;
        } else {
            d = h - d2;
            z = h / 2 - d2;
            compressed = d1;
        }
        if (unusable(b <= 0 || d <= 0))
            return;
        double MEds = std::fabs(M) - N * z / 100.0;
        // A layer beyond the mid-depth can leave no positive moment; the root below needs one.
        if (MEds <= 0)
            MEds = 0.01;
        p.kd = float(d / std::sqrt(MEds / (b / 100.0)));
        // The rho table is laid out by d2/d of the compression steel, held as
        // d2 / (d + d2): the second depth is d + d2.
        const KdCoefficients k = LookUpKdTable(m, c, p.kd, d, d + compressed);
        if (unusable(k.tableMissing))
            return;
        const double tension = N / kFyd + k.ks1 * MEds / d;
        const double compression = k.ks2 != 0 ? k.ks2 * MEds / d : 0.0;
        if (M > 0) {
            p.as1 = tension;
            p.as2 = compression;
        } else {
            p.as2 = tension;
            p.as1 = compression;
        }
    };
    if (N == 0 && M == 0)
        return p;
    p.designed = true;
    if (N > 0 && M == 0) {
        p.as1 = p.as2 = 0.5 * N / kFyd;
    } else if (N < 0 && M == 0) {
        if (!unusable(b <= 0 || h <= 0)) {
            const double NRdc = 1000.0 * fcd * (b / 100.0) * (h / 100.0);
            // At the concrete's -2 per mille the steel carries 400 N/mm².
            const double total = std::max(0.0, (std::fabs(N) - NRdc) / kFydCompressed);
            p.as1 = p.as2 = total / 2;
        }
    } else if (N > 0) {
        const double e = M / N;
        const double zs1 = (h / 2 - d1) / 100.0, zs2 = (h / 2 - d2) / 100.0;
        // Small eccentricity: both layers take the tension. So they do
        // wherever the force lies between them: beyond zs1 towards a top
        // layer nearer the edge (d2 < d1) the bending case would be left
        // with a negative moment and put the whole force in the top layer.
        if (std::fabs(e) <= zs1 || (-zs2 < e && e <= zs1)) {
            // The lever needs the layers apart.
            if (!unusable(zs1 + zs2 <= 0)) {
                p.as1 = std::max(0.0, (N / kFyd) * (zs2 + e) / (zs1 + zs2));
                p.as2 = std::max(0.0, (N / kFyd) * (zs1 - e) / (zs1 + zs2));
            }
            // Beyond zs1 the case is the bending of a negative moment, whose
            // effective depth the minimum reinforcement takes.
            if (std::fabs(e) > zs1)
                d = h - d2;
        } else {
            bending();
        }
    } else if (N < 0) {
        const double e = std::fabs(M / N);
        if (e <= 0.35 * h / 100.0) {
            d = h - d1;
            if (!unusable(b <= 0 || h <= 0 || d <= 0))
                p.as1 = p.as2 = symmetricCompressionReinforcement(fcd, b, h, d1, d2, M, N);
        } else {
            bending();
        }
    } else {
        bending();
    }
    if (minimum && !p.notCheckable && !unusable(b <= 0 || d <= 0)) {
        const double asMin = 0.185 * cv.fctm * b * h * h / (500.0 * d);
        p.as1 = std::max(p.as1, asMin);
        p.as2 = std::max(p.as2, asMin);
    }
    if (p.notCheckable) {
        p.as1 = p.as2 = 0;
        return p;
    }
    // Without an area the ratio is not formed and stays 0.
    if (b * h != 0)
        p.ratio = float(100.0 * (p.as1 + p.as2) / (b * h));
    return p;
}

// --------------------------------------------------------------- forces

int freeSectionCombinationCount(const Model& m)
{
    if (combinationMode(m))
        return m.LfkCount;
    if (m.CalculationMode == 2)
        return 4;
    return 0;
}

int concreteCombinationCount(const Model& m)
{
    // With extremization the envelope slots stand in for the combinations
    // there are; without one nothing is designed.
    if (m.CalculationMode == 2 && m.LfkCount <= 0)
        return 0;
    return freeSectionCombinationCount(m);
}

DesignForces designForcesAt(const Model& m, int k, int bar, int point)
{
    DesignForces f;
    if (m.CalculationMode == 2) {
        const int minSlot = m.LoadCaseCount + 1, maxSlot = m.LoadCaseCount + 2;
        const int mSlot = k <= 2 ? minSlot : maxSlot;
        const int nSlot = k % 2 == 1 ? minSlot : maxSlot;
        f.M = atPoint(m.MomentLeft, m.MomentRight, mSlot, point, bar);
        f.N = atPoint(m.NormalLeft, m.NormalRight, nSlot, point, bar);
        f.V = std::max(shearAt(m, minSlot, point, bar), shearAt(m, maxSlot, point, bar));
        return f;
    }
    const int slot = m.LoadCaseCount + k;
    f.M = atPoint(m.MomentLeft, m.MomentRight, slot, point, bar);
    f.N = atPoint(m.NormalLeft, m.NormalRight, slot, point, bar);
    f.V = shearAt(m, slot, point, bar);
    f.accidental = m.LfkAccidental.inRange(k) && m.LfkAccidental(k);
    return f;
}

void DesignConcreteBending(const Model& m, DesignState& d)
{
    const int combinations = concreteCombinationCount(m);
    for (int i = 1; i <= m.barCount(); ++i) {
        int s = 0;
        // Without a combination, or without a strength class, no bar is
        // designed, and its zeros would read as no steel needed.
        if (designedAsConcrete(m, i, s)) {
            if (combinations > 0 && concreteClassOf(m, s) != 0) {
                d.ConcreteBendingDesigned(i) = true;
            } else {
                d.ConcreteNotCheckable(i) = true;
                d.ConcreteNotCheckableEnds(i, 1) = d.ConcreteNotCheckableEnds(i, 2) = true;
            }
        }
    }
    for (int k = 1; k <= combinations; ++k) {
        for (int i = 1; i <= m.barCount(); ++i) {
            int s = 0;
            if (!isConcreteCode(materialCodeOf(m, startSectionOf(m, i))))
                continue;
            if (designedAsConcrete(m, i, s) && concreteClassOf(m, s) != 0) {
                const int c = concreteClassOf(m, s);
                const double d2 = row(m, s, 21), d1 = row(m, s, 22);
                // Points of a uniform bar often repeat their forces.
                double lastM = NAN, lastN = NAN, lastB = NAN, lastH = NAN;
                BendingPoint p;
                for (int j = 0; j <= ResultPoints; ++j) {
                    const double b = sectionValue(d, DsWidth, j, i), h = sectionValue(d, DsDepth, j, i);
                    const DesignForces f = designForcesAt(m, k, i, j);
                    if (!(f.M == lastM && f.N == lastN && b == lastB && h == lastH)) {
                        p = designBendingPoint(m, c, b, h, d1, d2, f.M, f.N, m.ConsiderMinimumReinforcement);
                        lastM = f.M, lastN = f.N, lastB = b, lastH = h;
                    }
                    if (p.notCheckable) {
                        d.ConcreteNotCheckable(i) = true;
                        if (j == 0)
                            d.ConcreteNotCheckableEnds(i, 1) = true;
                        if (j == ResultPoints)
                            d.ConcreteNotCheckableEnds(i, 2) = true;
                    }
                    double as1 = p.as1, as2 = p.as2;
                    const float ratio = p.ratio;
                    if (d.MaxReinforcementRatio(i) < ratio) {
                        d.MaxReinforcementRatio(i) = ratio;
                        if (ratio > kRatioLimit)
                            d.ReinforcementRatioExceeded(i) = true;
                    }
                    if (d.ReinforcementRatio(i, j) < ratio)
                        d.ReinforcementRatio(i, j) = ratio;
                    if (ratio > kRatioLimit)
                        as1 = as2 = 0;
                    d.MaxReinforcementAll = std::max({d.MaxReinforcementAll, as1, as2});
                    if (d.MaxReinforcementBottom(i) <= as1) {
                        d.MaxReinforcementBottom(i) = as1;
                        d.MaxReinforcementBottomX(i) = pointX(m, j, i);
                    }
                    if (d.MaxReinforcementTop(i) <= as2) {
                        d.MaxReinforcementTop(i) = as2;
                        d.MaxReinforcementTopX(i) = pointX(m, j, i);
                    }
                    if (d.ReinforcementBottom(i, j) <= as1)
                        d.ReinforcementBottom(i, j) = as1;
                    if (d.ReinforcementTop(i, j) <= as2)
                        d.ReinforcementTop(i, j) = as2;
                }
            }
            d.ReinforcementBottomSummary(i, 1) = d.ReinforcementBottom(i, 0);
            d.ReinforcementBottomSummary(i, 2) = d.ReinforcementBottom(i, ResultPoints);
            d.ReinforcementBottomSummary(i, 3) = d.MaxReinforcementBottom(i);
            d.ReinforcementBottomSummary(i, 4) = d.MaxReinforcementBottomX(i);
            d.ReinforcementTopSummary(i, 1) = d.ReinforcementTop(i, 0);
            d.ReinforcementTopSummary(i, 2) = d.ReinforcementTop(i, ResultPoints);
            d.ReinforcementTopSummary(i, 3) = d.MaxReinforcementTop(i);
            d.ReinforcementTopSummary(i, 4) = d.MaxReinforcementTopX(i);
        }
    }
}

// --------------------------------------------------------------- shear

double shearKappa1(double d)
{
    if (d <= 60)
        return 0.0525;
    if (d >= 80)
        return 0.0375;
    return 0.0525 - 0.015 * (10 * d - 600) / 200;
}

ShearPoint designShearPoint(const ShearInput& in)
{
    ShearPoint r;
    const ClassValues& cv = classValues(in.classIndex);
    const double fck = cv.fck;
    const double gammaC = in.accidental ? 1.3 : 1.5;
    const double fyd = in.accidental ? 500.0 : 500.0 / 1.15;
    const double b = in.b, h = in.h;
    const double d = h - in.d1;
    if (b <= 0 || d <= 0) {
        r.notCheckable = true;
        return r;
    }
    const double dmin = std::min(h - in.d2, h - in.d1);
    const double z0 = 0.9 * dmin / 100.0;
    const double VEd = in.VEd;

    // Minimum resistance, DIN 1045-1 eq. 70a: kappa at most 2, less under tension.
    const double kappa = std::min(2.0, 1.0 + std::sqrt(200.0 / (10.0 * d)));
    const double sigmaCd = (in.N / 1000.0) / ((b / 100.0) * (h / 100.0));
    r.VRdCtMin = shearKappa1(d) / gammaC * std::sqrt(kappa * kappa * kappa * fck) * (b / 100.0) * (d / 100.0) * 1000.0;
    if (sigmaCd > 0)
        r.VRdCtMin -= 0.12 * sigmaCd * (b / 100.0) * (d / 100.0) * 1000.0;

    double z = z0;
    const double c = std::max(in.coverTop, in.coverBottom);
    const double zc = c <= 5 ? (dmin - 2 * c) / 100.0 : (dmin - c - 3) / 100.0;
    if (zc < z)
        z = zc;
    r.z = z;

    if (in.fixedAngle) {
        r.theta = float(in.angle);
    } else {
        // A longitudinal tension steepens the struts (DIN 1045-1 eq. 73);
        // compression keeps the angle of the member without it. The concrete
        // share stays without the axial term: eq. 74 would raise it under
        // tension, so leaving it out stays on the safe side.
        const double fcd = 0.85 * fck / gammaC;
        const double ratio = std::max(0.0, sigmaCd / fcd);
        r.VRdC = 0.24 * std::cbrt(fck) * (b / 100.0) * z;
        const double strut = 1.2 - 1.4 * ratio;
        if (VEd == 0) {
            r.theta = 18.4f;
        } else if (strut <= 0) {
            r.theta = 60.0f;
        } else {
            const double t = (1.0 - r.VRdC / (VEd / 1000.0)) / strut;
            double theta = std::atan(t) * 180.0 / kPi;
            theta = std::clamp(theta, 18.4, 60.0);
            r.theta = float(theta);
        }
    }
    const double tanT = std::tan(double(r.theta) * kPi / 180.0);
    const double cotT = 1.0 / tanT;

    const double As = in.As == 0 ? 0.1 : in.As;
    const float rhol = std::min(0.02f, float(As / (d * b)));
    r.VRdCt = (0.1 * kappa * std::cbrt(100.0 * double(rhol) * fck) - 0.12 * sigmaCd) * (b / 100.0) * (d / 100.0) * 1000.0;
    if (r.VRdCt < r.VRdCtMin)
        r.VRdCt = r.VRdCtMin;
    r.VRdMax = (b / 100.0) * z * (0.75 * 0.85 * fck / gammaC) / (cotT + tanT) * 1000.0;
    r.exceeded = VEd > r.VRdMax;
    r.cotTheta = float(cotT);

    if (!in.plate) {
        r.asw = (VEd / 1000.0) * tanT / (z * fyd) * 10000.0;
        if (in.minimum)
            r.asw = std::max(r.asw, cv.rhoMin * b / 10.0);
    } else if (VEd - r.VRdCt > 0.5) {
        r.asw = (VEd / 1000.0) * tanT / (z * fyd) * 10000.0;
    }
    return r;
}

void DesignConcreteShear(const Model& m, DesignState& d)
{
    // The shear design reads no design table: a bar whose bending could not
    // be designed still gets its stirrups, from no longitudinal steel. One
    // without a strength class has no fck to design them from.
    const int combinations = concreteCombinationCount(m);
    for (int i = 1; i <= m.barCount(); ++i) {
        int s = 0;
        if (designedAsConcrete(m, i, s) && (combinations <= 0 || concreteClassOf(m, s) == 0)) {
            d.ConcreteShearNotCheckable(i) = true;
            d.ConcreteShearNotCheckableEnds(i, 1) = d.ConcreteShearNotCheckableEnds(i, 2) = true;
        }
    }
    for (int k = 1; k <= combinations; ++k) {
        for (int i = 1; i <= m.barCount(); ++i) {
            int s = 0;
            if (designedAsConcrete(m, i, s) && concreteClassOf(m, s) != 0) {
                const int endSection = m.BarTable.inRange(BarEndSection, i) ? m.BarTable(BarEndSection, i).toInt() : s;
                const bool haunched = endSection != s;
                const double hs = row(m, s, 14) / 100.0, he = row(m, endSection, 14) / 100.0;
                const double L = m.BarLength.inRange(i) ? m.BarLength(i).num() : 0.0;
                const int arrangement = m.BarHaunchArrangement.inRange(i) ? m.BarHaunchArrangement(i) : 0;
                double tt = 0, tb = 0;
                if (haunched && L > 0) {
                    const double delta = std::fabs(he - hs);
                    if (arrangement == 0)
                        tt = tb = std::tan(std::atan(delta / (2 * L)));
                    else if (arrangement == 1)
                        tb = std::tan(std::atan(delta / L));
                    else
                        tt = std::tan(std::atan(delta / L));
                }
                ShearInput in;
                in.classIndex = concreteClassOf(m, s);
                in.d2 = row(m, s, 21);
                in.d1 = row(m, s, 22);
                in.plate = !(m.BarDesignAsPlate.inRange(i) && m.BarDesignAsPlate(i) == 1);
                in.fixedAngle = m.ShearDesignActive;
                in.angle = m.ConcreteStrutAngle.num();
                in.coverTop = m.ConcreteCoverTop.num();
                in.coverBottom = double(m.ConcreteCoverBottom);
                in.minimum = m.ConsiderMinimumReinforcement;
                for (int j = 0; j <= ResultPoints; ++j) {
                    in.b = sectionValue(d, DsWidth, j, i);
                    in.h = sectionValue(d, DsDepth, j, i);
                    const DesignForces f = designForcesAt(m, k, i, j);
                    in.N = f.N;
                    in.accidental = f.accidental;
                    double VEd = f.V;
                    if (haunched && hs != he) {
                        const double dmin = std::min(in.h - in.d2, in.h - in.d1);
                        const double z0 = 0.9 * dmin / 100.0;
                        const double mz = z0 != 0 ? f.M / z0 : 0.0;
                        const double sign = hs < he ? -1.0 : 1.0;
                        const bool positive = f.M >= 0;
                        if (arrangement == 0)
                            VEd += sign * (mz * tt + mz * tb + (positive ? f.N * tb : -f.N * tt));
                        else if (arrangement == 1)
                            VEd += sign * (mz * tb + (positive ? f.N * tb : 0.0));
                        else
                            VEd += sign * mz * tt;
                        VEd = std::max(0.0, VEd);
                    }
                    in.VEd = VEd;
                    double As = m.ReinforcementStaggered ? d.ReinforcementBottom(i, j) : d.MaxReinforcementBottom(i);
                    As = std::max(As, d.ReinforcementTop(i, j));
                    in.As = As;
                    const ShearPoint r = designShearPoint(in);
                    if (r.notCheckable) {
                        d.ConcreteShearNotCheckable(i) = true;
                        if (j == 0)
                            d.ConcreteShearNotCheckableEnds(i, 1) = true;
                        if (j == ResultPoints)
                            d.ConcreteShearNotCheckableEnds(i, 2) = true;
                    }
                    if (r.exceeded) {
                        d.ShearCapacityExceeded(i, j) = true;
                        if (j == 0)
                            d.ShearCapacityExceededEnds(i, 1) = true;
                        if (j == ResultPoints)
                            d.ShearCapacityExceededEnds(i, 2) = true;
                    }
                    const double asw = d.ShearCapacityExceeded(i, j) ? 0.0 : r.asw;
                    if (double(d.ShearReinforcement(i, j)) <= asw) {
                        d.ShearReinforcement(i, j) = float(asw);
                        d.ShearResistanceVRdmax(i, j) = float(r.VRdMax);
                        d.ShearResistanceVRdct(i, j) = float(r.VRdCt);
                        d.ShearStrutAngle(i, j) = r.theta;
                        float cot = float(1.0 / std::tan(double(r.theta) * kPi / 180.0));
                        if (haunched && cot > 3.0f)
                            cot = 3.0f;
                        d.ShearStrutAngleCot(i, j) = cot;
                        if (d.ShearReinforcement(i, j) < 0.05f)
                            d.ShearReinforcement(i, j) = 0;
                        if (d.MaxShearReinforcement(i) < double(d.ShearReinforcement(i, j))) {
                            d.MaxShearReinforcement(i) = double(d.ShearReinforcement(i, j));
                            d.MaxShearReinforcementX(i) = pointX(m, j, i);
                        }
                        if (d.ShearReinforcement(i, j) > d.MaxShearReinforcementAll)
                            d.MaxShearReinforcementAll = d.ShearReinforcement(i, j);
                    }
                }
            }
            for (int e = 1; e <= 2; ++e) {
                const int j = e == 1 ? 0 : ResultPoints;
                d.ShearReinforcementEnds(i, e) = d.ShearReinforcement(i, j);
                d.ShearResistanceVRdctEnds(i, e) = d.ShearResistanceVRdct(i, j);
                d.ShearResistanceVRdmaxEnds(i, e) = d.ShearResistanceVRdmax(i, j);
                d.ShearStrutAngleEnds(i, e) = d.ShearStrutAngle(i, j);
                d.ShearStrutAngleCotEnds(i, e) = d.ShearStrutAngleCot(i, j);
            }
        }
    }
}

} // namespace planeframe
