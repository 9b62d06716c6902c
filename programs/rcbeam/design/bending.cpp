/*
 * Designs the longitudinal bending steel of a continuous beam or plate strip with optional
 * cantilevers, and tells callers which results are still valid when the design stops early.
 * DesignBending runs one BendingRun per design situation into a scratch result and merges the
 * larger values. In a run the members come first and the supports after them, and each section
 * goes through the kd tables for normal concrete or the mu tables for lightweight concrete. A
 * support with less than 1 cm of depth stops the run, and then finish, which writes the support
 * zones, the per-metre values and the final maxima, is skipped. The predicates at the end work out
 * from the stop which figures that skipped step would have changed.
 */
#include "programs/rcbeam/design/bending.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rcbeam {

// Gives one situation, or the fundamental and accidental pair when all three conditions hold. The
// entries hold addresses of members of e, so e must outlive the returned vector. The closing flag
// marks the accidental situation and later selects the material factors.
std::vector<DesignSituation> designSituations(const Model& m, const Envelopes& e, bool governs)
{
    std::vector<DesignSituation> v;
    if (e.accidentalRan && m.HasSnowLoads && governs) {
        v.push_back({&e.FundamentalMomentLine, &e.FundamentalSupportMomentExtremes, &e.FundamentalShearLine,
                     &e.FundamentalSupportShearExtremes, false});
        v.push_back({&e.AccidentalMomentLine, &e.AccidentalSupportMomentExtremes, &e.AccidentalShearLine,
                     &e.AccidentalSupportShearExtremes, true});
    } else {
        v.push_back(
            {&e.DesignMomentLine, &e.SupportMomentExtremes, &e.DesignShearLine, &e.SupportShearExtremes, false});
    }
    return v;
}

// ---------------------------------------------------------------- kd tables

int kdTableColumn(int concreteClass)
{
    // Lightweight classes share the nine strength columns of the normal ones: class 13 gives
    // column 4, the same as class 4. A class outside 1 to 18 gives a column outside 1 to 9, which
    // callers must test for.
    return concreteClass > 9 ? concreteClass - 9 : concreteClass;
}

// Finds the two correction factors for compression steel from the relative cover (h - d) / h,
// which runs down column 1 from row 2. rho1 comes from the column chosen by ks1, rho2 from column
// 14, both interpolated linearly between rows.
void LookUpRhoFactors(const common::DesignTable& rho, double ks1, double height, double effectiveDepth, double& rho1,
                      double& rho2)
{
    // Set before the guards, so each early return leaves the steel uncorrected.
    rho1 = 1;
    rho2 = 1;
    const int m = rho.rows();
    if (m < 2 || rho.columns() < 14 || height == 0)
        return;
    const double ratio = std::abs((height - effectiveDepth) / height);
    if (ratio <= rho.at(2, 1))
        return;
    // Between the clamps the second of the two heads that enclose ks1.
    const int k = common::RhoTableColumn(rho, ks1, common::RhoHead::AtOrAbove);
    // Past the last row the factors are held at that row's values instead of being extrapolated.
    if (ratio >= rho.at(m, 1)) {
        rho1 = rho.at(m, k);
        rho2 = rho.at(m, 14);
        return;
    }
    for (int j = 2; j < m; ++j) {
        const double a = rho.at(j, 1), b = rho.at(j + 1, 1);
        // The half-open interval gives a ratio lying on a row to the interval starting there. It
        // also implies a < b, so the division by b - a cannot be by zero.
        if (a <= ratio && ratio < b) {
            const double t = (ratio - a) / (b - a);
            rho1 = rho.at(j, k) + t * (rho.at(j + 1, k) - rho.at(j, k));
            rho2 = rho.at(j, 14) + t * (rho.at(j + 1, 14) - rho.at(j, 14));
            return;
        }
    }
}

namespace {

// Serves sections whose kd lies below the limit row of the first table, where compression steel is
// needed. Column c holds kd falling from row to row, column 10 ks1 and column 11 ks2. Results are
// written into r; xd is left to the caller.
void lookUpKdTable2(const common::DesignTables& t, int c, double kd, double height, double d, KdResult& r)
{
    const common::DesignTable& k2 = t.kd2;
    const int last = k2.rows();
    // Without the compression-steel table, or without its corrections, a
    // section that needs compression steel cannot be designed.
    if (k2.empty() || k2.columns() < 11 || t.rho.empty()) {
        r.ks1 = r.ks2 = 10000;
        r.beyondTables = true;
        return;
    }
    if (kd <= 0) {
        r.ks1 = 1;
        r.ks2 = 0;
        return;
    }
    // Below the last row there is nothing to interpolate. The huge factors make the steel very
    // large, so that checks can flag the section as not designable.
    if (kd < k2.at(last, c)) {
        r.ks1 = r.ks2 = 10000;
        r.beyondTables = true;
        return;
    }
    // The loop below tests kd > b strictly and so would miss a kd equal to the last row; it needs
    // its own branch.
    if (kd == k2.at(last, c)) {
        r.ks1 = 2.6;
        r.ks2 = 1.5;
    } else if (kd > k2.at(1, c)) {
        // A kd between the first table's limit row and this table's first row lands here and gets
        // no compression steel.
        r.ks1 = 2.82;
        r.ks2 = 0;
    } else {
        for (int i = 1; i < last; ++i) {
            const double a = k2.at(i, c), b = k2.at(i + 1, c);
            if (a >= kd && kd > b) {
                // Both differences are negative because kd falls down the table, so f stays
                // between 0 and 1. With a = 1.5, b = 1.4 and kd = 1.43, f = -0.07 / -0.1 = 0.7.
                const double f = (kd - a) / (b - a);
                r.ks1 = std::max(0.0, k2.at(i, 10) + f * (k2.at(i + 1, 10) - k2.at(i, 10)));
                r.ks2 = std::max(0.0, k2.at(i, 11) + f * (k2.at(i + 1, 11) - k2.at(i, 11)));
                break;
            }
        }
    }
    // The correction is looked up with the uncorrected ks1, so the two multiplications must come
    // after it.
    LookUpRhoFactors(t.rho, r.ks1, height, d, r.rho1, r.rho2);
    r.ks1 *= r.rho1;
    r.ks2 *= r.rho2;
}

} // namespace

// Turns kd into the factors from which section() computes steel as ks * M / d. A large kd means a
// lightly loaded section. The branches go from compression steel needed, through the limit row
// itself, to a kd above the first row, and interpolate in between.
KdResult LookUpKdTable(const common::DesignTables& t, int concreteClass, double kd, double height,
                       double effectiveDepth)
{
    KdResult r;
    const int c = kdTableColumn(concreteClass);
    // A refused table cannot design anything: the steel exceeds every limit.
    if (c < 1 || c > 9 || t.kd.rows() < common::KdTableLimitRow || t.kd.columns() < 11) {
        r.ks1 = r.ks2 = 10000;
        r.xd = 0.45;
        r.beyondTables = true;
        return r;
    }
    const common::DesignTable& k = t.kd;
    const int lim = common::KdTableLimitRow;
    if (kd <= 0) {
        r.ks1 = 1;
        r.xd = 0.45;
    } else if (kd < k.at(lim, c)) {
        // The second table delivers ks1 and ks2 with their corrections already applied; the
        // relative neutral axis depth stays fixed at the limit of 0.45.
        lookUpKdTable2(t, c, kd, height, effectiveDepth, r);
        r.xd = 0.45;
    } else if (kd == k.at(lim, c)) {
        // The limit row is found by number, its ks1 taken from the table's end.
        r.ks1 = k.at(k.rows(), 10);
        r.xd = 0.45;
    } else if (kd > k.at(1, c)) {
        // Above the first row the section is so lightly loaded that fixed end values are used
        // instead of extrapolating.
        r.ks1 = 2.2;
        r.xd = 0.013;
    } else {
        // Stops at the limit row, since smaller kd values went to the second table above. The
        // strict kd > b leaves equality with the limit row to its own branch.
        for (int i = 1; i < lim; ++i) {
            const double a = k.at(i, c), b = k.at(i + 1, c);
            if (a >= kd && kd > b) {
                const double f = (kd - a) / (b - a);
                r.ks1 = std::max(0.0, k.at(i, 10) + f * (k.at(i + 1, 10) - k.at(i, 10)));
                r.xd = k.at(i, 11) + f * (k.at(i + 1, 11) - k.at(i, 11));
                break;
            }
        }
    }
    return r;
}

// ---------------------------------------------------------------- lightweight

namespace {

// Columns are the related moment mu, omega1, x/d and the tension steel stress. Rows 1 to 40 form
// the common table; 41 to 48, 49 to 56, 57 to 65, 66 to 74 and 75 to 83 are the upper ends for
// rising density ranges. mu rises within a block but drops back where the next begins, so a search
// must stay inside one block.
const double MuTable[83][4] = {
    {0.01, 0.01, 0.037, 434.8},  {0.02, 0.02, 0.053, 434.8},  {0.03, 0.031, 0.064, 434.8}, {0.04, 0.041, 0.074, 434.8},
    {0.05, 0.052, 0.084, 434.8}, {0.06, 0.062, 0.101, 434.8}, {0.07, 0.073, 0.118, 434.8}, {0.08, 0.084, 0.136, 434.8},
    {0.09, 0.095, 0.154, 434.8}, {0.1, 0.106, 0.172, 434.8},  {0.11, 0.118, 0.192, 434.8}, {0.12, 0.129, 0.21, 434.8},
    {0.13, 0.141, 0.229, 434.8}, {0.14, 0.153, 0.248, 434.8}, {0.15, 0.165, 0.268, 434.8}, {0.16, 0.178, 0.288, 434.8},
    {0.17, 0.19, 0.308, 434.8},  {0.18, 0.203, 0.329, 434.8}, {0.19, 0.216, 0.35, 434.8},  {0.2, 0.23, 0.372, 434.8},
    {0.21, 0.243, 0.394, 434.8}, {0.22, 0.257, 0.417, 434.8}, {0.23, 0.272, 0.44, 434.8},  {0.24, 0.286, 0.463, 434.8},
    {0.25, 0.301, 0.487, 434.8}, {0.26, 0.316, 0.512, 434.8}, {0.27, 0.332, 0.538, 404.7}, {0.28, 0.348, 0.564, 363.9},
    {0.29, 0.365, 0.591, 325.7}, {0.3, 0.382, 0.619, 289.7},  {0.31, 0.4, 0.648, 255.7},   {0.32, 0.419, 0.678, 223.4},
    {0.33, 0.438, 0.71, 192.8},  {0.34, 0.459, 0.742, 163.5}, {0.35, 0.48, 0.777, 135.4},  {0.36, 0.502, 0.813, 108.4},
    {0.37, 0.526, 0.851, 82.2},  {0.38, 0.551, 0.893, 56.6},  {0.39, 0.579, 0.937, 31.5},  {0.4, 0.609, 0.986, 6.5},
    {0.34, 0.453, 0.7, 217.9},   {0.35, 0.473, 0.732, 186.6}, {0.36, 0.494, 0.765, 156.5}, {0.37, 0.517, 0.8, 127.5},
    {0.38, 0.541, 0.837, 99.4},  {0.39, 0.566, 0.876, 71.9},  {0.4, 0.594, 0.919, 44.9},   {0.41, 0.624, 0.966, 18},
    {0.34, 0.449, 0.669, 271.2}, {0.35, 0.469, 0.698, 236.6}, {0.36, 0.489, 0.729, 203.4}, {0.37, 0.511, 0.761, 171.4},
    {0.38, 0.534, 0.796, 140.5}, {0.39, 0.558, 0.832, 110.5}, {0.4, 0.584, 0.871, 81.1},   {0.41, 0.613, 0.913, 52.1},
    {0.35, 0.465, 0.672, 285.7}, {0.36, 0.486, 0.701, 249.3}, {0.37, 0.507, 0.732, 214.4}, {0.38, 0.529, 0.764, 180.6},
    {0.39, 0.553, 0.798, 147.9}, {0.4, 0.578, 0.835, 116},    {0.41, 0.605, 0.874, 84.6},  {0.42, 0.635, 0.916, 53.5},
    {0.43, 0.667, 0.963, 22.2},  {0.36, 0.483, 0.679, 294.7}, {0.37, 0.504, 0.708, 256.7}, {0.38, 0.526, 0.739, 220},
    {0.39, 0.549, 0.772, 184.6}, {0.4, 0.573, 0.806, 150},    {0.41, 0.6, 0.843, 116.2},   {0.42, 0.628, 0.883, 82.7},
    {0.43, 0.659, 0.927, 49.4},  {0.44, 0.694, 0.976, 15.5},  {0.36, 0.481, 0.661, 339.6}, {0.37, 0.502, 0.689, 298.5},
    {0.38, 0.523, 0.719, 259},   {0.39, 0.546, 0.75, 220.7},  {0.4, 0.57, 0.783, 183.4},   {0.41, 0.596, 0.818, 147.1},
    {0.42, 0.623, 0.856, 111.2}, {0.43, 0.653, 0.897, 75.6},  {0.44, 0.687, 0.943, 39.7}};

// Columns are density, the limiting mu, the omega1 belonging to it, and four compression steel
// stresses for growing ratios of edge distance to depth. LookUpLightweightDesignTable reads it
// once compression steel is needed.
const double LimitTable[11][7]
    = {{1000, 0.19, 0.216, 403.6, 336.4, 269.1, 201.8},  {1100, 0.194, 0.221, 420, 350, 280, 210},
       {1200, 0.198, 0.226, 434.8, 363.6, 290.9, 218.2}, {1300, 0.202, 0.231, 434.8, 377.3, 301.8, 226.4},
       {1400, 0.205, 0.235, 434.8, 390.9, 312.7, 234.5}, {1500, 0.208, 0.239, 434.8, 404.5, 323.6, 242.7},
       {1600, 0.211, 0.242, 434.8, 418.2, 334.5, 250.9}, {1700, 0.214, 0.246, 434.8, 431.8, 345.5, 259.1},
       {1800, 0.216, 0.249, 434.8, 434.8, 356.4, 267.3}, {1900, 0.219, 0.252, 434.8, 434.8, 367.3, 275.5},
       {2000, 0.221, 0.255, 434.8, 434.8, 378.2, 283.6}};

// Row and column count from 1, matching the row ranges chosen in LookUpLightweightDesignTable.
double mu(int row, int col)
{
    return MuTable[row - 1][col - 1];
}

} // namespace

// The row after the last one whose density is at or below rho: below 1000
// row 1, 1000 to under 1100 row 2, ..., 1900 and more row 11.
int lightweightLimitRow(double dryDensity)
{
    int r = 0;
    for (int i = 1; i <= 11; ++i)
        if (LimitTable[i - 1][0] <= dryDensity)
            r = i;
    // A density of 1250 finds row 3 and returns row 4, the one for 1300. The cap keeps 2000 and
    // above on row 11 instead of running past the table.
    return std::min(r + 1, 11);
}

// Normalises the moment to mu = M / (b d² fcd) and reads omega and steel stresses for it.
// section() passes the moment divided by 1000 and lengths divided by 100, so the moment and b d²
// fcd share units of MN and m. Above the table's limit it adds compression steel.
LightweightResult LookUpLightweightDesignTable(int concreteClass, double dryDensity, bool accidental,
                                               bool accidentalSteel, double moment, double depth, double width,
                                               double edgeDistance)
{
    LightweightResult r;
    // Classes 10 to 18 map to strengths 12 to 50. Another class gives 0, which makes the
    // denominator below zero and returns the result without steel.
    const double fck = concreteClass >= 10 && concreteClass <= 18
        ? std::array<double, 9>{12, 16, 20, 25, 30, 35, 40, 45, 50}[std::size_t(concreteClass - 10)]
        : 0;
    const double gammaC = accidental ? 1.3 : 1.5;
    // Class 13 has fck 25: fcd is 0.75 * 25 / 1.5 = 12.5, or 0.75 * 25 / 1.3 = 14.42 in the
    // accidental situation.
    r.fcd = 0.75 * fck / gammaC;
    const double denom = width * depth * depth * r.fcd;
    // Catches a zero width or depth as well as an unknown class before the division.
    if (denom == 0)
        return r;
    r.muEds = moment / denom;
    const double m = r.muEds;
    if (m == 0) {
        // Tiny but non-zero stresses, because section() divides by them.
        r.sigma1 = r.sigma2 = 0.000001;
        return r;
    }
    // Below the first row omega1 is taken equal to mu and x/d runs linearly from 0 to the first
    // row's 0.037: m = 0.005 gives x/d = 0.0185.
    if (m <= 0.01) {
        r.omega1 = m;
        r.xd = m * 0.037 / 0.01;
        r.sigma1 = 434.8;
        r.sigma2 = 0.0000001;
        return r;
    }
    const double rho = dryDensity;
    // Picks the rows to search. Up to the first mu of a density block the densities share rows 1
    // to 40; from there on the block takes over and raises the limit. Density 1500 with m = 0.35
    // uses rows 49 to 56 and the limit 0.41. Row range, threshold and limit must match the layout
    // of MuTable.
    int first = 1, last = 40;
    double limit = 0.40;
    if (rho >= 1200 && rho < 1400 && m >= 0.34) {
        first = 41, last = 48, limit = 0.41;
    } else if (rho >= 1400 && rho < 1600 && m >= 0.34) {
        first = 49, last = 56, limit = 0.41;
    } else if (rho >= 1600 && rho < 1800 && m >= 0.35) {
        first = 57, last = 65, limit = 0.43;
    } else if (rho >= 1800 && rho < 2000 && m >= 0.36) {
        first = 66, last = 74, limit = 0.44;
    } else if (rho >= 2000 && m >= 0.36) {
        first = 75, last = 83, limit = 0.44;
    }
    if (m > limit) {
        // With compression steel.
        r.xd = 1;
        const int row = lightweightLimitRow(rho);
        const double* t = LimitTable[row - 1];
        if (r.muEds < t[1])
            r.muEds = t[1];
        const double d2d = depth != 0 ? edgeDistance / depth : 0;
        // Compression steel at or beyond the level of the tension steel
        // carries nothing (beyond it the steel would come out negative): no
        // steel designs the section.
        if (d2d >= 1) {
            r.beyondTables = true;
            return r;
        }
        // The moment beyond the limiting mu is carried by a steel couple with lever arm d - d2.
        // For density 1500, m = 0.45 and d2/d = 0.1, row 7 gives omega2 = (0.45 - 0.211) / 0.9 =
        // 0.266 and omega1 = 0.242 + 0.266 = 0.508.
        r.omega2 = (r.muEds - t[1]) / (1 - d2d);
        r.omega1 = t[2] + r.omega2;
        r.sigma1 = accidentalSteel ? 500 : 435;
        // The nearer the compression steel lies to the neutral axis, the lower its stress. A ratio
        // exactly on a boundary takes the next, lower column: 0.10 reads t[4], and from 0.20 on it
        // is t[6].
        r.sigma2 = d2d < 0.10 ? t[3] : d2d < 0.15 ? t[4] : d2d < 0.20 ? t[5] : t[6];
        return r;
    }
    for (int i = first; i < last; ++i) {
        // Closed at both ends, so an m equal to the limit is found in the last pair of the block.
        // For m = 0.275 rows 27 and 28 give f = 0.5, omega1 = 0.34, x/d = 0.551 and sigma1 =
        // 384.3.
        if (mu(i, 1) <= m && m <= mu(i + 1, 1)) {
            const double f = (m - mu(i, 1)) / (mu(i + 1, 1) - mu(i, 1));
            auto at = [&](int c) { return mu(i, c) + f * (mu(i + 1, c) - mu(i, c)); };
            r.omega1 = std::max(0.0, at(2));
            r.xd = std::max(0.0, at(3));
            r.sigma1 = at(4) <= 0 ? 1 : at(4);
            break;
        }
    }
    return r;
}

// ---------------------------------------------------------------- T-sections

TSection ComputeTSectionModulus(double beff, double h, double hf, double bw)
{
    // Corners of the T-section as a closed polygon, the ninth repeating the first, with z measured
    // up from the underside of the web. They run counter-clockwise, which makes the area come out
    // positive.
    const double y[9]
        = {0, 0, beff / 2 - bw / 2, beff / 2 - bw / 2, beff / 2 + bw / 2, beff / 2 + bw / 2, beff, beff, 0};
    const double z[9] = {h, h - hf, h - hf, 0, 0, h - hf, h - hf, h, h};
    double a = 0, s = 0, i0 = 0;
    for (int j = 1; j <= 8; ++j) {
        // Cross product of one polygon edge; the sums give area, first moment and second moment
        // about the underside. For beff 100, h 50, hf 10 and bw 20 the area is 1800 and the
        // centroid height 33.9.
        const double c = y[j - 1] * z[j] - y[j] * z[j - 1];
        a += c;
        s += c * (z[j - 1] + z[j]);
        i0 += c * ((z[j - 1] + z[j]) * (z[j - 1] + z[j]) - z[j - 1] * z[j]);
    }
    TSection t;
    t.area = 0.5 * a;
    if (t.area == 0)
        return t;
    t.centroid = s / 6 / t.area;
    if (t.centroid == 0)
        return t;
    // Moves the second moment from the underside to the centroid. Dividing by the centroid height
    // then gives the modulus of the bottom fibre, the one that cracks under sagging moment.
    t.inertia = i0 / 12 - t.centroid * t.centroid * t.area;
    t.modulus = t.inertia / t.centroid;
    // Reached only with a non-zero area and centroid; member() tests this flag before using the
    // modulus.
    t.valid = true;
    return t;
}

// Gives the share of the effective width that a rectangle of equal resistance may use. Rows go by
// flange thickness over effective depth and are stepped; columns go by effective width over web
// width and are interpolated.
double LookUpTBeamWidthFactor(double hfd, double bbw)
{
    static const double steps[10] = {0.50, 0.45, 0.40, 0.35, 0.30, 0.25, 0.20, 0.15, 0.10, 0.05};
    static const double heads[7] = {1.5, 2, 2.5, 3, 3.5, 4, 5};
    static const double f[10][7]
        = {{100, 100, 100, 100, 100, 100, 100}, {99, 99, 99, 99, 99, 99, 98}, {97, 96, 95, 95, 95, 94, 94},
           {95, 92, 90, 89, 89, 88, 87},        {91, 87, 84, 82, 81, 80, 79}, {87, 81, 77, 75, 73, 71, 70},
           {83, 75, 70, 66, 64, 62, 60},        {79, 69, 62, 58, 55, 53, 50}, {75, 62, 55, 50, 46, 44, 40},
           {71, 56, 47, 42, 37, 34, 30}};
    int a = 10;
    if (hfd >= 0.5)
        a = 1;
    else if (hfd <= 0.05)
        a = 10;
    else
        for (int i = 0; i < 9; ++i)
            if (steps[i] > hfd && hfd >= steps[i + 1]) {
                // Takes the row of the smaller step, which never has a larger factor than the row
                // above it. A ratio of 0.22 lies between 0.25 and 0.20 and uses the row for 0.20.
                a = i + 2;
                break;
            }
    const double* row = f[a - 1];
    double v = row[0];
    if (bbw <= 1.5)
        v = row[0];
    else if (bbw >= 5)
        v = row[6];
    else
        for (int i = 0; i < 6; ++i)
            if (heads[i] <= bbw && bbw < heads[i + 1]) {
                // In the row for 0.20, a width ratio of 2.25 gives 75 + 0.25 * (70 - 75) / 0.5 =
                // 72.5, returned as 0.725.
                v = row[i] + (bbw - heads[i]) * (row[i + 1] - row[i]) / (heads[i + 1] - heads[i]);
                break;
            }
    return v / 100;
}

// ---------------------------------------------------------------- fixed-end moments

namespace {

// The end moment wanted: the left or right one of a span fixed at both ends, or the right one of a
// span pinned on the left.
enum class Influence { FixedLeft, FixedRight, PinnedFixedRight };

// The influence of one load on a span of length l (kind 1..5).
double influence(Influence w, int kind, double l, double x, double c, double vl, double vr)
{
    // The position and the loaded length are both divided by l, so a span without length has to
    // leave first.
    if (l == 0)
        return 0;
    // Relative distances of the load from the left and the right end.
    const double al = x / l, be = 1 - al;
    switch (kind) {
    // Point load vl at x. With 10 at the middle of a 4 m span each fixed end gets 10 * 4 * 0.5 *
    // 0.25 = 5, and the propped span 7.5.
    case 1:
        return w == Influence::FixedLeft ? vl * l * al * be * be
            : w == Influence::FixedRight ? vl * l * al * al * be
                                         : vl * l * al * (1 - al * al) / 2;
    case 2: return w == Influence::PinnedFixedRight ? vl * l * l / 8 : vl * l * l / 12;
    // An applied moment at x: no length enters, and the sign of the result depends on where it
    // acts. That is why fixedEnd takes the absolute value only after summing.
    case 3:
        return w == Influence::FixedLeft ? vl * be * (3 * be - 2)
            : w == Influence::FixedRight ? -vl * al * (3 * al - 2)
                                         : -vl * (3 * al * al - 1) / 2;
    // Load varying linearly over the whole span. With vl = vr = q the terms reduce to q l² / 12
    // and q l² / 8, matching kind 2.
    case 4:
        return w == Influence::FixedLeft ? l * l * (1.5 * vl + vr) / 30
            : w == Influence::FixedRight ? l * l * (vl + 1.5 * vr) / 30
                                         : l * l * (7 * vl + 8 * vr) / 120;
    // Trapezoidal load over the length c starting at x, split into a rectangle and a triangle
    // whose effects are added. In both parts r is the resultant and xi the relative position of
    // its centre.
    case 5: {
        const double g = c / l;
        double sum = 0;
        // Rectangle of the smaller value.
        {
            // Check with the load over the whole span: g = 1 and xi = 0.5 give l * r / 12 for
            // fixed ends and l * r / 8 for the propped span.
            const double r = std::min(vl, vr) * c, xi = al + g / 2, eta = 1 - xi;
            sum += w == Influence::FixedLeft ? l * r * (xi * eta * eta + g * g * (1.0 / 3 - eta) / 4)
                : w == Influence::FixedRight ? l * r * (xi * xi * eta + g * g * (1.0 / 3 - xi) / 4)
                                             : l * r * xi * ((1 - xi * xi) - g * g / 4) / 2;
        }
        // Triangle of the difference, its peak at the larger end.
        {
            const double s = vl >= vr ? 1 : -1;
            // The triangle's centre lies a third of its length from the peak: g / 3 from the start
            // if the left value is larger, otherwise g / 1.5. Equal values give r = 0 and no
            // contribution.
            const double r = std::abs(vl - vr) * c / 2, xi = al + (s > 0 ? g / 3 : g / 1.5), eta = 1 - xi;
            sum += w == Influence::FixedLeft ? l * r * (xi * eta * eta - g * g * ((3 * eta - 1) / 18 - s * g / 135))
                : w == Influence::FixedRight ? l * r * (xi * xi * eta - g * g * ((3 * xi - 1) / 18 + s * g / 135))
                                             : l * r * ((xi - xi * xi * xi) / 2 - g * g * (xi / 12 + s * g / 270));
        }
        return sum;
    }
    default: return 0;
    }
}

// Sum over the load rows of one span; mirrored: the loads as seen from the
// other end (for a span pinned at its right end).
double fixedEnd(const Model& m, const Array<double, 2>& psi, int span, double l, int leading, Influence w,
                bool mirrored)
{
    double sum = 0;
    for (int r = 1; r <= m.LoadCount; ++r) {
        // Skips rows of other spans and rows without column 10. Of the columns read below, 3 and 4
        // are left values, 5 and 6 right values, 7 the position, 8 the loaded length, 9 the action
        // type and 10 a factor.
        if (!m.LoadTable.inRange(r, 10) || int(m.LoadTable(r, 1)) != span)
            continue;
        const int kind = int(m.LoadTable(r, 2));
        const int type = int(m.LoadTable(r, 9));
        const double f = m.LoadTable(r, 10);
        double x = m.LoadTable(r, 7);
        const double c = m.LoadTable(r, 8);
        double psi0 = 1;
        // The leading action counts in full and another one with its combination factor. The
        // factor goes on the second value of each pair only, not on the first.
        if (type != leading && psi.inRange(1, type))
            psi0 = psi(1, type);
        auto part = [&](double vl, double vr) {
            double a = x, left = vl, right = vr, sign = 1;
            if (mirrored) {
                // Seen from the other end a partial load starts where it used to end: with l = 6,
                // x = 1 and c = 2 it starts at 3.
                a = kind == 5 ? l - x - c : l - x;
                // Kinds 1 to 3 carry their one value on the left; the right
                // columns are unused there.
                if (kind == 4 || kind == 5)
                    std::swap(left, right);
                // A moment turns the other way when the span is viewed from the opposite end;
                // forces keep their sign.
                if (kind == 3)
                    sign = -1;
            }
            return sign * influence(w, kind, l, a, c, left, right);
        };
        // 0.8775 is 0.65 * 1.35 and 0.975 is 0.65 * 1.5, with the 1.35 and 1.5 that
        // SupportDesignMoment also applies. MinimumSupportMoment uses the same two products for
        // the beam load, so they have to be changed together.
        sum += 0.8775 * f * part(m.LoadTable(r, 3), m.LoadTable(r, 5));
        sum += 0.975 * f * psi0 * part(m.LoadTable(r, 4), m.LoadTable(r, 6));
    }
    return std::abs(sum);
}

} // namespace

double FixedEndMomentPinnedFixed(const Model& m, const Array<double, 2>& psi, int span, double l, int leading)
{
    return fixedEnd(m, psi, span, l, leading, Influence::PinnedFixedRight, false);
}

double FixedEndMomentFixedPinned(const Model& m, const Array<double, 2>& psi, int span, double l, int leading)
{
    // Uses the same formula as the pinned-left case with the loads mirrored, so no second set of
    // influence expressions is needed.
    return fixedEnd(m, psi, span, l, leading, Influence::PinnedFixedRight, true);
}

void FixedEndMomentsFixedFixed(const Model& m, const Array<double, 2>& psi, int span, double l, int leading,
                               double& left, double& right)
{
    // Both ends come from unmirrored loads; each call sums the load rows again with its own
    // influence.
    left = fixedEnd(m, psi, span, l, leading, Influence::FixedLeft, false);
    right = fixedEnd(m, psi, span, l, leading, Influence::FixedRight, false);
}

// ---------------------------------------------------------------- supports

double MinimumSupportMoment(const Model& m, const Envelopes& e, int k)
{
    const int n = m.SpanCount;
    // Applies to inner supports only; the end supports and numbers out of range get no minimum
    // moment.
    if (k <= 1 || k > n)
        return 0;
    const double a = m.SupportWidths(k);
    // Clear spans in metres from a support width in centimetres: 6 m with a 30 cm support gives
    // 5.70 m. The full width of support k is taken off on either side.
    const double lL = m.SpanData(k - 1, 1) - a / 100, lR = m.SpanData(k, 1) - a / 100;
    // The divisor is 12 for a span fixed at both ends and 8 where the far end is an outer end not
    // held fixed. Inner neighbours count as fixed. In a two-span beam k = 2 is also n, so both
    // tests apply.
    double divL = 12, divR = 12;
    if (k == 2)
        divL = m.LeftEndCondition == 1 ? 12 : 8;
    if (k == n)
        divR = m.RightEndCondition == 1 ? 12 : 8;
    // Without an entry the leading action is 0, so an action of another type is reduced by its
    // combination factor.
    const int leading = e.SupportLeadingAction.inRange(k) ? e.SupportLeadingAction(k) : 0;
    const double g = m.BeamLoadG, q = m.BeamLoadQ;
    // With g = 20, a clear span of 5.70 m and divisor 12 this is 0.8775 * 20 * 32.49 / 12 = 47.5.
    double mL = 0.8775 * g * lL * lL / divL, mR = 0.8775 * g * lR * lR / divR;
    if (q != 0) {
        double f = 1;
        if (m.BeamLoadQActionType != leading && e.PsiFactors.inRange(1, int(m.BeamLoadQActionType)))
            f = e.PsiFactors(1, m.BeamLoadQActionType);
        mL += f * 0.975 * q * lL * lL / divL;
        mR += f * 0.975 * q * lR * lR / divR;
    }
    if (m.LoadCount > 0) {
        // The divisor doubles as the record of how the far end is held, so the single loads use
        // the same end conditions as the uniform load.
        if (divL == 8) {
            mL += FixedEndMomentPinnedFixed(m, e.PsiFactors, k - 1, lL, leading);
        } else {
            double l = 0, r = 0;
            FixedEndMomentsFixedFixed(m, e.PsiFactors, k - 1, lL, leading, l, r);
            // Support k is the right end of the span to its left and, below, the left end of the
            // span to its right, hence r here and l there.
            mL += r;
        }
        if (divR == 8) {
            mR += FixedEndMomentFixedPinned(m, e.PsiFactors, k, lR, leading);
        } else {
            double l = 0, r = 0;
            FixedEndMomentsFixedFixed(m, e.PsiFactors, k, lR, leading, l, r);
            mR += l;
        }
    }
    return std::max(mL, mR);
}

// Reduces the support moment for the support's width and holds it above the minimum moment, but
// never above the absolute moment of the analysis. The result may be negative when the reduction
// exceeds the moment; support() deals with that. minimumGoverns may be null.
double SupportDesignMoment(const Model& m, const BeamResults& r, const Envelopes& e, const DesignSituation& s, int k,
                           int pass, bool* minimumGoverns)
{
    const int n = m.SpanCount;
    const double M = (*s.supportMoments)(k, pass);
    const double absM = std::abs(M);
    // Cut to three decimals, so a moment below 0.001 becomes 0 and skips both reductions below.
    double md = std::trunc(absM * 1000) / 1000;
    if (minimumGoverns)
        *minimumGoverns = false;
    const double a = m.SupportWidths(k);
    if (m.MomentRounding && md != 0) {
        const int lead = e.SupportLeadingAction.inRange(k) ? e.SupportLeadingAction(k) : 0;
        double f = 0;
        // The support force is formed only for a leading action from 1 to 13; otherwise f stays 0
        // and no rounding takes place.
        if (lead >= 1 && lead <= 13 && r.SupportForcesMax.inRange(k, 13)) {
            f = 1.35 * r.CaseSupportForces(k, r.caseCount) + 1.5 * r.SupportForcesMax(k, lead);
            for (int j = 1; j <= 13; ++j)
                if (j != lead)
                    f += e.PsiFactors(1, j) * 1.5 * r.SupportForcesMax(k, j);
        }
        // Rounding takes off F * a / 8, and the 800 contains the step from centimetres to metres:
        // a = 30 and F = 400 reduce the moment by 15.
        md = absM - a * std::abs(f) / 800;
    }
    // Replaces the rounded value where both options are set, because it starts again from absM.
    // The moment at the support's face is M - V * a / 2, with a in centimetres: a = 30 and V = 200
    // take off 30. The larger of the two faces counts. Pass 1 does this at inner supports only.
    if (m.FaceMoments && md != 0) {
        const auto& v = *s.supportShears;
        if (pass == 1 && k > 1 && k < n + 1)
            md = std::max(absM - a * std::abs(v(k, 1, 1)) / 200, absM - a * std::abs(v(k, 2, 2)) / 200);
        else if (pass == 2)
            md = std::max(absM - a * std::abs(v(k, 1, 2)) / 200, absM - a * std::abs(v(k, 2, 1)) / 200);
    }
    if (pass == 1 && m.FaceMoments && k > 1 && k < n + 1) {
        // Comes after the reduction, since the minimum is meant for the moment at the face.
        const double mmin = MinimumSupportMoment(m, e, k);
        if (mmin > md) {
            md = mmin;
            if (minimumGoverns)
                *minimumGoverns = true;
        }
    }
    // Keeps the minimum moment and a negative reduction from lifting the result above the moment
    // of the analysis.
    if (md > absM)
        md = absM;
    return md;
}

// Feeds the minimum reinforcement. Lightweight classes are scaled with density: class 13 at 1760
// gives 2.6 * (0.40 + 0.60 * 0.8) = 2.288. An unknown class gives 0 and with it no minimum steel.
double meanTensileStrength(int cls, double dryDensity)
{
    static const double f[9] = {1.6, 1.9, 2.2, 2.6, 2.9, 3.2, 3.5, 3.8, 4.1};
    const int c = kdTableColumn(cls);
    if (c < 1 || c > 9)
        return 0;
    double v = f[c - 1];
    if (cls > 9)
        v *= 0.40 + 0.60 * dryDensity / 2200;
    return v;
}

// ---------------------------------------------------------------- the beam

namespace {

// Steel areas in cm² and the relative neutral axis depth of one section.
struct Steel {
    double tension = 0, compression = 0, xd = 0;
};

// Designs one situation and writes into the DesignResults it is given. It keeps only references,
// so the model, results, envelopes and situation must outlive it. section() leaves the last
// geometry in d_, where checks() reads it, so the two calls belong together.
class BendingRun {
public:
    BendingRun(const Model& m, const BeamResults& r, const Envelopes& e, const DesignSituation& s, DesignResults& d)
        : m_(m)
        , r_(r)
        , e_(e)
        , s_(s)
        , d_(d)
        , n_(m.SpanCount)
        , lc_(m.ConcreteClass > 9)
        , fctm_(meanTensileStrength(m.ConcreteClass, m.DryDensity))
    {
    }

    // Designs the members, then the supports before supportsBefore.
    void run(int supportsBefore);
    // Only the pass-1 design moment of support k, where its depth allows.
    void supportMoment(int k);

private:
    Steel section(double absM, double h, double b, double d, double dPrime);
    Steel tSection(double absM, double h, double beff, double bw, double hf, double d, double dPrime);
    void checks(double a, double b);
    void member(int mem);
    // Returns false when the support has no usable depth, which ends the run.
    bool support(int k);
    double supportHeight(int k) const;
    double memberHeight(int mem) const;
    double memberWeb(int mem) const;
    double memberFlange(int mem) const;
    double memberFlangeThickness(int mem) const;
    int lineIndex(int mem) const { return mem <= n_ ? mem + 2 : mem - n_; }

    const Model& m_;
    const BeamResults& r_;
    const Envelopes& e_;
    const DesignSituation& s_;
    DesignResults& d_;
    int n_;
    // Lightweight concrete: selects the mu tables in section() and turns off the 0.87 reduction in
    // member() and support().
    bool lc_;
    double fctm_;
};

// Designs a rectangle of width b. d is the depth to the tension steel and dPrime the distance of
// the compression steel from its edge. absM must be positive, as the kd formula divides by its
// root.
Steel BendingRun::section(double absM, double h, double b, double d, double dPrime)
{
    // Recorded before the guard, so checks() and the caller see the geometry even of a section
    // that cannot be designed.
    d_.SectionHeight = h;
    d_.SectionWidth = b;
    d_.EffectiveDepth = d;
    Steel st;
    if (b <= 0 || d <= 0)
        return st;
    if (!lc_) {
        // Depth in cm, width in m: d = 50, b = 25 and M = 100 give 50 / sqrt(400) = 2.5. A ks1 of
        // 2.4 would then mean 2.4 * 100 / 50 = 4.8 cm².
        const double kd = d / std::sqrt(absM / (b / 100));
        const KdResult k = LookUpKdTable(m_.designTables, m_.ConcreteClass, kd, h, d);
        st.tension = k.ks1 * absM / d;
        st.compression = k.ks2 != 0 ? k.ks2 * absM / d : 0;
        st.xd = k.xd;
    } else {
        // The accidental steel stress needs the accidental shear lines to
        // govern as well; the fundamental situation never takes it.
        const LightweightResult l = LookUpLightweightDesignTable(m_.ConcreteClass, m_.DryDensity, s_.accidental,
                                                                 s_.accidental && e_.AccidentalShearGoverns,
                                                                 absM / 1000, d / 100, b / 100, dPrime / 100);
        if (l.beyondTables) {
            // Steel beyond the 1000 cm² limit marks the design as not possible.
            st.tension = st.compression = 10000;
        } else {
            // The factor 10000 turns m² into cm²: omega1 = 0.2, b = 0.3 m, d = 0.5 m, fcd = 12.5
            // and sigma1 = 434.8 give 8.62 cm².
            if (l.sigma1 != 0)
                st.tension = 10000 * l.omega1 * (b / 100) * (d / 100) * l.fcd / l.sigma1;
            if (l.omega2 != 0 && l.sigma2 != 0)
                st.compression = 10000 * l.omega2 * (b / 100) * (d / 100) * l.fcd / l.sigma2;
        }
        st.xd = l.xd;
    }
    return st;
}

// Designs first with the full effective width. If the compression zone stays within the flange
// that result stands; otherwise the section is designed again as a rectangle of reduced width.
Steel BendingRun::tSection(double absM, double h, double beff, double bw, double hf, double d, double dPrime)
{
    d_.FlangeThickness = hf;
    Steel st = section(absM, h, beff, d, dPrime);
    if (st.xd * h > hf && bw > 0 && d > 0) {
        // With hf = 15, d = 50, beff = 150 and bw = 30 the factor is 0.79 and the width 118.5. The
        // lower bound keeps the replacement from becoming narrower than the web.
        double bi = LookUpTBeamWidthFactor(hf / d, beff / bw) * beff;
        if (bi < bw)
            bi = bw;
        st = section(absM, h, bi, d, dPrime);
    }
    return st;
}

// Compares the steel with 8 % of the section most recently passed to section(), so it must follow
// the design of the same point directly. The flags are set here and not cleared, hence one failing
// point marks the whole run.
void BendingRun::checks(double a, double b)
{
    if (a + b > 0.08 * d_.SectionHeight * d_.SectionWidth)
        d_.ReinforcementRatioExceeded = true;
    // The 10000 a refused lightweight section returns still exceeds this after the 0.87 and 0.92
    // reductions, as 10000 * 0.87 * 0.92 = 8004.
    if (a > 1000 || b > 1000)
        d_.BendingDesignImpossible = true;
}

// Spans read their own row; the cantilevers share one array, with web and height in columns 1 and
// 2 for the left one and 3 and 4 for the right one. Flange width and thickness follow in 5 and 6,
// and in 7 and 8.
double BendingRun::memberHeight(int mem) const
{
    return mem <= n_ ? m_.SpanSections(mem, 2) : m_.CantileverSections(mem == n_ + 1 ? 2 : 4);
}
double BendingRun::memberWeb(int mem) const
{
    return mem <= n_ ? m_.SpanSections(mem, 1) : m_.CantileverSections(mem == n_ + 1 ? 1 : 3);
}
double BendingRun::memberFlange(int mem) const
{
    return mem <= n_ ? m_.SpanSections(mem, 3) : m_.CantileverSections(mem == n_ + 1 ? 5 : 7);
}
double BendingRun::memberFlangeThickness(int mem) const
{
    return mem <= n_ ? m_.SpanSections(mem, 4) : m_.CantileverSections(mem == n_ + 1 ? 6 : 8);
}

// Designs one member at each point for both moment lines, then merges the two passes. Spans are 1
// to n, the left cantilever is n + 1 and the right one n + 2.
void BendingRun::member(int mem)
{
    const double h = memberHeight(mem), b0 = memberWeb(mem), bpo = memberFlange(mem), hf = memberFlangeThickness(mem);
    const bool flange = bpo != b0;
    const bool cantilever = mem > n_;
    const double d1 = m_.AxisDistanceD1, d2 = m_.AxisDistanceD2;
    const auto& line = *s_.momentLine;
    auto& L = d_.RequiredSteelLine;
    double minimum = 0, shallowMinimum = 0;
    bool noDepth = false;
    for (int pass = 1; pass <= 2; ++pass) {
        // Pass 1 fills columns 1 and 2, pass 2 columns 3 and 4, top before bottom. The passes stay
        // apart until the merge at the end.
        const int top = pass == 1 ? 1 : 3, bottom = pass == 1 ? 2 : 4;
        for (int i = 0; i <= PointCount; ++i) {
            const double M = line(i, pass, lineIndex(mem));
            // A zero moment is replaced by a tiny one below, because the kd formula divides by the
            // moment's root.
            double absM = std::abs(M);
            if (absM == 0)
                absM = 0.01;
            // A zero moment counts as top tension in pass 1 and as bottom tension in pass 2, so an
            // unloaded point is treated once on each side.
            const bool topTension = pass == 1 ? M <= 0 : M < 0;
            double beff = b0;
            if (m_.EffectiveWidths.inRange(mem, i))
                beff = m_.EffectiveWidths(mem, i);
            double d = 0;
            // With tension at the top the compression zone lies at the bottom, in the web, so the
            // flange is ignored. The axis distances swap roles: d2 sets the depth and d1 places
            // the compression steel.
            if (topTension) {
                d = h - d2;
                const Steel st = section(absM, h, b0, d, d1);
                L(mem, i, top) = st.tension;
                L(mem, i, bottom) = st.compression;
            } else {
                d = h - d1;
                const Steel st = flange ? tSection(absM, h, beff, b0, hf, d, d2) : section(absM, h, b0, d, d2);
                L(mem, i, bottom) = st.tension;
                L(mem, i, top) = st.compression;
            }
            // Minimum reinforcement from the cracking moment. A depth below
            // 1 cm gives a value of no meaning, kept apart so that it is
            // known where it governs; where no point has a depth at all and
            // none a sound one, the 0 left reads as no minimum needed.
            if (d <= 0 && (cantilever ? pass == 1 : pass == 2))
                noDepth = true;
            // Spans take their minimum from pass 2 and cantilevers from pass 1.
            if (d > 0 && (cantilever ? pass == 1 : pass == 2)) {
                double v = 0;
                if (!topTension && flange) {
                    const TSection t = ComputeTSectionModulus(beff, h, hf, b0);
                    if (t.valid)
                        v = fctm_ / 500 * t.modulus / (0.9 * d);
                } else {
                    // The same for a rectangle, where W = b h² / 6 and 1 / (6 * 0.9) = 0.185. With
                    // fctm 2.6, b = 30, h = 50 and d = 45 this is 1.60 cm².
                    v = 0.185 * fctm_ / 500 * b0 * h * h / d;
                }
                if (mem == n_ + 2 && pass == 1)
                    v = std::max(v, 0.185 * fctm_ / 500 * d_.SectionWidth * h * h / d);
                double& kept = d < 1 ? shallowMinimum : minimum;
                kept = std::max(kept, v);
            }
            // 0.87 is 435 / 500, the two tension stresses LookUpLightweightDesignTable chooses
            // between. Lightweight sections are left out because that lookup makes the choice
            // itself.
            if (s_.accidental && !lc_) {
                L(mem, i, top) *= 0.87;
                L(mem, i, bottom) *= 0.87;
            }
            checks(L(mem, i, top), L(mem, i, bottom));
        }
    }
    d_.MemberMinimumSteel(mem) = std::max(minimum, shallowMinimum);
    // Set where the governing minimum comes from a depth below 1 cm, or where a point had no depth
    // and no sound minimum was found.
    d_.MemberMinimumSteelShallow(mem) = shallowMinimum > minimum || (noDepth && minimum == 0) ? 1 : 0;
    // The precast factor must reach all four columns before the merge. Afterwards columns 1 and 2
    // hold the larger steel of both passes, while 3 and 4 keep pass 2 alone.
    for (int i = 0; i <= PointCount; ++i) {
        if (m_.PrecastGammaC)
            for (int l = 1; l <= 4; ++l)
                L(mem, i, l) *= 0.92;
        L(mem, i, 1) = std::max(L(mem, i, 1), L(mem, i, 3));
        L(mem, i, 2) = std::max(L(mem, i, 2), L(mem, i, 4));
    }
    // A first look at the span's largest steel: a design that stops at a
    // support keeps it for the shear design and the result list.
    if (mem <= n_)
        for (int l = 1; l <= 2; ++l) {
            double v = 0, x = 0;
            // The strict comparison keeps the first of several equal maxima; without steel both
            // value and position stay 0.
            for (int i = 0; i <= PointCount; ++i)
                if (L(mem, i, l) > v) {
                    v = L(mem, i, l);
                    x = r_.PointX(i, mem);
                }
            d_.SpanSteelMaxima(mem, 1, l) = v;
            d_.SpanSteelMaxima(mem, 2, l) = x;
        }
}

// Designs the section over support k from the least favourable of the members meeting there. Pass
// 1 also records the design moment that later checks and listings use.
bool BendingRun::support(int k)
{
    auto& S = d_.SupportRequiredSteel;
    // Cleared first, so a support that stops the run shows no steel.
    for (int l = 1; l <= 4; ++l)
        S(k, l) = 0;
    const auto& w = m_.EffectiveWidths;
    auto width = [&](int mem, int p) { return w.inRange(mem, p) ? w(mem, p) : memberWeb(mem); };
    // Support k is the left end of span k; the last support has no such span and takes the right
    // end of span n.
    const int first = k <= n_ ? k : n_;
    double h = memberHeight(first), b = width(first, k <= n_ ? 0 : PointCount), bw = memberWeb(first),
           hf = memberFlangeThickness(first);
    // Height and width are minimised separately and may come from different members, whereas web
    // and flange thickness follow the member with the smaller width. On a tie the first member
    // stays.
    auto compare = [&](int mem, int p) {
        if (memberHeight(mem) < h)
            h = memberHeight(mem);
        if (width(mem, p) < b) {
            b = width(mem, p);
            bw = memberWeb(mem);
            hf = memberFlangeThickness(mem);
        }
    };
    if (k == 1) {
        if (m_.LeftCantileverLength > 0)
            compare(n_ + 1, PointCount);
    } else if (k <= n_) {
        compare(k - 1, PointCount);
    } else if (m_.RightCantileverLength > 0) {
        compare(n_ + 2, PointCount);
    }
    for (int pass = 1; pass <= 2; ++pass) {
        const double M = (*s_.supportMoments)(k, pass);
        const double d = M <= 0 ? h - m_.AxisDistanceD2 : h - m_.AxisDistanceD1;
        // Below 1 cm of depth no design makes sense. The stop may come in pass 2, after pass 1 has
        // already written its moment and steel.
        if (d < 1) {
            d_.DesignAborted = 1;
            d_.DesignAbortSupport = k;
            return false;
        }
        bool governs = false;
        double md = SupportDesignMoment(m_, r_, e_, s_, k, pass, &governs);
        if (pass == 1) {
            // Stored before the lower bound below, so the recorded moment is the real one and may
            // be zero or negative.
            d_.SupportDesignMoments(k) = md;
            d_.MinimumSupportMomentGoverns(k) = governs ? -1 : 0;
            d_.SupportDesignMomentFormed(k) = 1;
        }
        // A moment reduced to nothing is lifted to 0.1 for the root in section().
        if (md <= 0)
            md = 0.1;
        const int top = pass == 1 ? 1 : 3, bottom = pass == 1 ? 2 : 4;
        const bool topTension = pass == 1 ? M <= 0 : M < 0;
        if (topTension) {
            const Steel st = section(md, h, bw, d, m_.AxisDistanceD1);
            S(k, top) = st.tension;
            S(k, bottom) = st.compression;
        } else {
            const Steel st
                = b == bw ? section(md, h, b, d, m_.AxisDistanceD2) : tSection(md, h, b, bw, hf, d, m_.AxisDistanceD2);
            S(k, bottom) = st.tension;
            S(k, top) = st.compression;
        }
        if (s_.accidental && !lc_) {
            S(k, top) *= 0.87;
            S(k, bottom) *= 0.87;
        }
        if (m_.PrecastGammaC) {
            S(k, top) *= 0.92;
            S(k, bottom) *= 0.92;
        }
        checks(S(k, top), S(k, bottom));
    }
    // Merges both passes as in member(). Steel below 0.05 is dropped to 0, which finish() reads as
    // no support value to carry into the zone.
    S(k, 1) = std::max(S(k, 1), S(k, 3));
    S(k, 2) = std::max(S(k, 2), S(k, 4));
    for (int l = 1; l <= 2; ++l)
        if (S(k, l) < 0.05)
            S(k, l) = 0;
    return true;
}

// The smallest height of the members that meet at support k, as the
// support's section takes it.
double BendingRun::supportHeight(int k) const
{
    double h = memberHeight(k <= n_ ? k : n_);
    int other = 0;
    if (k == 1)
        other = m_.LeftCantileverLength > 0 ? n_ + 1 : 0;
    else if (k <= n_)
        other = k - 1;
    else
        other = m_.RightCantileverLength > 0 ? n_ + 2 : 0;
    if (other != 0)
        h = std::min(h, memberHeight(other));
    return h;
}

// Used for the failing support of an earlier situation. It applies the same depth test as
// support(), and without enough depth the formed flag stays unset.
void BendingRun::supportMoment(int k)
{
    const double M = (*s_.supportMoments)(k, 1);
    const double h = supportHeight(k);
    if ((M <= 0 ? h - m_.AxisDistanceD2 : h - m_.AxisDistanceD1) < 1)
        return;
    bool governs = false;
    d_.SupportDesignMoments(k) = SupportDesignMoment(m_, r_, e_, s_, k, 1, &governs);
    d_.MinimumSupportMomentGoverns(k) = governs ? -1 : 0;
    d_.SupportDesignMomentFormed(k) = 1;
}

// Members come first, so their lines are complete even if a support stops the run. supportsBefore
// = n + 2 covers all supports; a smaller value leaves out that support and those after it.
void BendingRun::run(int supportsBefore)
{
    for (int i = 1; i <= n_; ++i)
        member(i);
    if (m_.LeftCantileverLength != 0)
        member(n_ + 1);
    if (m_.RightCantileverLength != 0)
        member(n_ + 2);
    for (int k = 1; k <= n_ + 1 && k < supportsBefore; ++k)
        if (!support(k))
            return;
}

// Support zones, the values per metre of a plate, the threshold and the maxima.
void finish(const Model& m, const BeamResults& r, DesignResults& d)
{
    const int n = m.SpanCount;
    auto& L = d.RequiredSteelLine;
    const auto& S = d.SupportRequiredSteel;
    // Replaces the line value, even by a smaller one, since over the support its own design
    // counts. Zero means the support has nothing to give and the member's value stays.
    auto take = [&](int mem, int i, int k) {
        if (S(k, 1) != 0)
            L(mem, i, 1) = S(k, 1);
        if (S(k, 2) != 0)
            L(mem, i, 2) = S(k, 2);
    };
    // Half a support width in metres is the width in cm over 200: 30 cm covers 0.15 m. Cantilever
    // positions grow towards the support, so its zone is at the far end.
    for (int i = 0; i <= PointCount; ++i) {
        if (m.LeftCantileverLength != 0
            && r.CantileverPointX(i, 1) >= m.LeftCantileverLength - m.SupportWidths(1) / 200)
            take(n + 1, i, 1);
        for (int s = 1; s <= n; ++s) {
            if (r.PointX(i, s) <= m.SupportWidths(s) / 200)
                take(s, i, s);
            if (r.PointX(i, s) >= m.SpanData(s, 1) - m.SupportWidths(s + 1) / 200)
                take(s, i, s + 1);
        }
        if (m.RightCantileverLength != 0
            && r.CantileverPointX(i, 2) >= m.RightCantileverLength - m.SupportWidths(n + 1) / 200)
            take(n + 2, i, n + 1);
    }
    auto web = [&](int mem) { return mem <= n ? m.SpanSections(mem, 1) : m.CantileverSections(mem == n + 1 ? 1 : 3); };
    const bool plate = m.SectionType == 2;
    // Per-metre conversion has to follow the zones: they took the absolute support steel, and the
    // lines are divided by their own web further down. Converting the supports earlier would
    // divide the zone values twice.
    if (plate) {
        for (int k = 1; k <= n + 1; ++k) {
            // The first support uses span 1, another one the span to its left. With a web of 120
            // cm, 6 cm² becomes 5 cm² per metre.
            const double b = web(k == 1 ? 1 : k - 1) / 100;
            if (b != 0)
                for (int l = 1; l <= 2; ++l)
                    d.SupportRequiredSteel(k, l) /= b;
        }
        for (int mem = 1; mem <= n + 2; ++mem) {
            if ((mem == n + 1 && m.LeftCantileverLength == 0) || (mem == n + 2 && m.RightCantileverLength == 0))
                continue;
            if (web(mem) != 0)
                d.MemberMinimumSteel(mem) /= web(mem) / 100;
        }
    }
    d.MaxRequiredSteel = 0;
    for (int mem = 1; mem <= n + 2; ++mem) {
        if ((mem == n + 1 && m.LeftCantileverLength == 0) || (mem == n + 2 && m.RightCantileverLength == 0))
            continue;
        for (int i = 0; i <= PointCount; ++i)
            for (int l = 1; l <= 2; ++l) {
                // The cut at 0.1 comes after the conversion, so for a plate it applies to steel
                // per metre.
                if (plate && web(mem) != 0)
                    L(mem, i, l) /= web(mem) / 100;
                if (L(mem, i, l) < 0.1)
                    L(mem, i, l) = 0;
                d.MaxRequiredSteel = std::max(d.MaxRequiredSteel, L(mem, i, l));
            }
    }
    // Replaces the first maxima from member(), because the zones, the conversion and the cut may
    // have changed both the value and its position.
    for (int s = 1; s <= n; ++s)
        for (int l = 1; l <= 2; ++l) {
            double v = l == 2 ? L(s, 0, 2) : 0, x = 0;
            for (int i = 0; i <= PointCount; ++i)
                if (L(s, i, l) > v) {
                    v = L(s, i, l);
                    x = r.PointX(i, s);
                }
            d.SpanSteelMaxima(s, 1, l) = v;
            d.SpanSteelMaxima(s, 2, l) = x;
        }
}

// Sizes the results for n spans plus two cantilever slots and resets the flags, for the final
// result as well as for each situation's scratch result.
void clearBending(const Model& m, DesignResults& d)
{
    const int n = m.SpanCount;
    d.RequiredSteelLine.redim(Bounds{1, n + 2}, Bounds{0, PointCount}, Bounds{1, 4});
    d.SupportRequiredSteel.redim(Bounds{1, n + 1}, Bounds{1, 4});
    d.SupportDesignMoments.redim(Bounds{1, n + 1});
    d.MinimumSupportMomentGoverns.redim(Bounds{1, n + 1});
    d.SupportDesignMomentFormed.redim(Bounds{1, n + 1});
    d.MemberMinimumSteel.redim(Bounds{1, n + 2});
    d.MemberMinimumSteelShallow.redim(Bounds{1, n + 2});
    d.SpanSteelMaxima.redim(Bounds{1, n}, Bounds{1, 2}, Bounds{1, 2});
    d.ReinforcementRatioExceeded = false;
    d.BendingDesignImpossible = false;
    d.JointSteelRequired = false;
    d.DesignAborted = 0;
    d.DesignAbortSupport = 0;
}

// Compares element by element in raw storage order, so both arrays need the same bounds for the
// elements to correspond.
template <typename T, std::size_t N>
void keepLarger(Array<T, N>& a, const Array<T, N>& b)
{
    auto& x = a.raw();
    const auto& y = b.raw();
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
        x[i] = std::max(x[i], y[i]);
}

} // namespace

// Runs the situations one after the other and merges them into d. While none has stopped, the
// larger value wins; from the first stop on only results before the earliest failing support are
// merged for the supports. finish() runs once, on the merged values.
void DesignBending(const Model& m, const BeamResults& r, const Envelopes& e, DesignResults& d)
{
    // Comes before the early return, so a model without spans or results does not keep the figures
    // of an earlier design.
    clearBending(m, d);
    if (m.SpanCount < 1 || !r.computed)
        return;
    const auto situations = designSituations(m, e, e.AccidentalMomentGoverns);
    const int n = m.SpanCount;
    int stop = 0; // the first support a situation could not design
    // The value and its position move together. The first situation is taken over unconditionally.
    auto keepLargerSpanMaxima = [&](const DesignResults& one, bool first) {
        for (int sp = 1; sp <= n; ++sp)
            for (int l = 1; l <= 2; ++l)
                if (first || one.SpanSteelMaxima(sp, 1, l) > d.SpanSteelMaxima(sp, 1, l)) {
                    d.SpanSteelMaxima(sp, 1, l) = one.SpanSteelMaxima(sp, 1, l);
                    d.SpanSteelMaxima(sp, 2, l) = one.SpanSteelMaxima(sp, 2, l);
                }
    };
    // A member's minimum steel and whether the larger one rests on no usable
    // depth go together.
    auto keepLargerMinimum = [&](const DesignResults& one) {
        for (int mem = 1; mem <= n + 2; ++mem) {
            const double a = d.MemberMinimumSteel(mem), b = one.MemberMinimumSteel(mem);
            if (b > a)
                d.MemberMinimumSteelShallow(mem) = one.MemberMinimumSteelShallow(mem);
            else if (b == a)
                d.MemberMinimumSteelShallow(mem) = std::max(d.MemberMinimumSteelShallow(mem), one.MemberMinimumSteelShallow(mem));
            d.MemberMinimumSteel(mem) = std::max(a, b);
        }
    };
    // Whether every situation formed a support's pass-1 design moment.
    Array<std::int16_t, 1> formed(Bounds{1, n + 1});
    formed.fill(1);
    for (std::size_t i = 0; i < situations.size(); ++i) {
        DesignResults one;
        clearBending(m, one);
        // After a stop only the supports before it are designed, so the
        // flags cover what is kept; of the failing support only the moment
        // pass 1 forms, which a stop in pass 2 leaves standing.
        const int limit = stop == 0 ? n + 2 : stop;
        BendingRun run(m, r, e, situations[i], one);
        run.run(limit);
        // This situation got through the supports before the earlier stop, so the moment at that
        // support is still missing and is formed separately.
        if (stop != 0 && one.DesignAborted != 1)
            run.supportMoment(stop);
        for (int k = 1; k <= n + 1; ++k)
            formed(k) = formed(k) != 0 && one.SupportDesignMomentFormed(k) != 0 ? 1 : 0;
        const int reached = one.DesignAborted == 1 ? one.DesignAbortSupport : n + 2;
        d.ReinforcementRatioExceeded = d.ReinforcementRatioExceeded || one.ReinforcementRatioExceeded;
        d.BendingDesignImpossible = d.BendingDesignImpossible || one.BendingDesignImpossible;
        // The geometry shown is that of the last situation started before a stop was known.
        if (stop == 0) {
            d.SectionHeight = one.SectionHeight;
            d.SectionWidth = one.SectionWidth;
            d.EffectiveDepth = one.EffectiveDepth;
            d.FlangeThickness = one.FlangeThickness;
        }
        // No stop so far. The minimum-moment flag travels with the larger moment, so that it
        // describes the value shown.
        if (stop == 0 && one.DesignAborted != 1) {
            keepLarger(d.RequiredSteelLine, one.RequiredSteelLine);
            keepLarger(d.SupportRequiredSteel, one.SupportRequiredSteel);
            keepLargerMinimum(one);
            keepLargerSpanMaxima(one, i == 0);
            for (int k = 1; k <= n + 1; ++k)
                if (i == 0 || one.SupportDesignMoments(k) > d.SupportDesignMoments(k)) {
                    d.SupportDesignMoments(k) = one.SupportDesignMoments(k);
                    d.MinimumSupportMomentGoverns(k) = one.MinimumSupportMomentGoverns(k);
                }
            continue;
        }
        // What the stopped run wrote before the failing support stays.
        if (i == 0) {
            d.RequiredSteelLine = one.RequiredSteelLine;
            d.SupportRequiredSteel = one.SupportRequiredSteel;
            d.MemberMinimumSteel = one.MemberMinimumSteel;
            d.MemberMinimumSteelShallow = one.MemberMinimumSteelShallow;
            d.SpanSteelMaxima = one.SpanSteelMaxima;
            d.SupportDesignMoments = one.SupportDesignMoments;
            d.MinimumSupportMomentGoverns = one.MinimumSupportMomentGoverns;
        } else {
            // Every member is designed in each situation, so the members'
            // lines and first span maxima take the larger of all of them.
            keepLarger(d.RequiredSteelLine, one.RequiredSteelLine);
            keepLargerSpanMaxima(one, false);
        }
        // The supports before the first failing one are designed in every
        // situation, so they show the larger steel of all of them, as a
        // finished run does; every member is designed in each.
        const int before = std::min(limit, reached);
        for (int k = 1; k < before; ++k) {
            for (int l = 1; l <= 4; ++l)
                d.SupportRequiredSteel(k, l) = std::max(d.SupportRequiredSteel(k, l), one.SupportRequiredSteel(k, l));
            if (one.SupportDesignMoments(k) > d.SupportDesignMoments(k)) {
                d.SupportDesignMoments(k) = one.SupportDesignMoments(k);
                d.MinimumSupportMomentGoverns(k) = one.MinimumSupportMomentGoverns(k);
            }
        }
        // The failing support's moment, where this situation formed it.
        if (i != 0 && before <= n + 1 && one.SupportDesignMomentFormed(before) != 0
            && one.SupportDesignMoments(before) > d.SupportDesignMoments(before)) {
            d.SupportDesignMoments(before) = one.SupportDesignMoments(before);
            d.MinimumSupportMomentGoverns(before) = one.MinimumSupportMomentGoverns(before);
        }
        keepLargerMinimum(one);
        stop = before;
    }
    d.SupportDesignMomentFormed = formed;
    // Returning before finish() leaves the lines without support zones, per-metre conversion or
    // the cut below 0.1. The predicates below rest on exactly this.
    if (stop != 0) {
        d.DesignAborted = 1;
        d.DesignAbortSupport = stop;
        return;
    }
    finish(m, r, d);
    d.DesignAborted = 0;
}

// After a stop a beam's supports before the failing one are final. For another section type none
// is, since a plate's support steel still lacks the per-metre conversion.
bool SupportBendingStopped(const Model& m, const DesignResults& d, int k)
{
    return d.DesignAborted == 1 && (m.SectionType != 1 || k >= d.DesignAbortSupport);
}

bool SupportDesignMomentStopped(const Model& m, const DesignResults& d, int k)
{
    // A stop in pass 2 leaves the moment pass 1 formed at a beam's failing
    // support, where every situation formed it.
    const bool formed = d.SupportDesignMomentFormed.inRange(k) && d.SupportDesignMomentFormed(k) != 0;
    return SupportBendingStopped(m, d, k) && !(m.SectionType == 1 && k == d.DesignAbortSupport && formed);
}

bool SpanSteelMaximumStopped(const Model& m, const DesignResults& d, int span, int layer)
{
    if (d.DesignAborted != 1)
        return false;
    // A span ends at supports span and span + 1. With a stop at support 4, span 3 is not final,
    // while span 2 depends on the steel of supports 2 and 3.
    if (m.SectionType != 1 || span + 1 >= d.DesignAbortSupport)
        return true;
    // Past its first forming only the support zones with steel in that
    // layer and the cut below 0,1 change a span's maximum.
    auto support = [&](int k) { return d.SupportRequiredSteel.inRange(k, layer) ? d.SupportRequiredSteel(k, layer) : 0.0; };
    // Support steel in this layer would have overwritten the span's line near its ends, possibly
    // changing the maximum.
    return support(span) != 0 || support(span + 1) != 0;
}

// Gives no value where the array has no such entry, for instance before a design has sized it.
std::optional<double> SpanSteelMaximumShown(const DesignResults& d, int span, int layer)
{
    if (!d.SpanSteelMaxima.inRange(span, 1, layer))
        return std::nullopt;
    return d.SpanSteelMaxima(span, 1, layer);
}

// Layer 2 is the bottom steel and layer 1 the top steel.
bool SpanBottomSteelStopped(const Model& m, const DesignResults& d, int span)
{
    // Below 0,1 a maximum stands uncut where the finished design gives 0;
    // a maximum of 0 is that value already. Where the bottom one is 0 the
    // anchorage rests on the top maximum instead, which must be final too.
    if (d.DesignAborted != 1)
        return false;
    auto stale = [&](int layer) {
        const double v = d.SpanSteelMaxima(span, 1, layer);
        return SpanSteelMaximumStopped(m, d, span, layer) || (v > 0 && v < 0.1);
    };
    return stale(2) || (d.SpanSteelMaxima(span, 1, 2) == 0 && stale(1));
}

bool RequiredSteelPointStopped(const Model& m, const BeamResults& r, const DesignResults& d, int member, int point,
                               int layer)
{
    if (d.DesignAborted != 1)
        return false;
    if (m.SectionType != 1)
        return true;
    // Past the members only the support zones and the cut below 0,1 change
    // a point's steel; the uncut trace stands as written, so only a zone is
    // stale: one of a support designed with steel in that layer, or of one
    // from the stop on.
    const int n = m.SpanCount;
    // A support from the stop on counts as stale because its steel was not designed in every
    // situation; an earlier one only if it has steel to write into the zone.
    auto zone = [&](int k) {
        return k >= d.DesignAbortSupport || (d.SupportRequiredSteel.inRange(k, layer) && d.SupportRequiredSteel(k, layer) != 0);
    };
    auto width = [&](int k) { return m.SupportWidths.inRange(k) ? m.SupportWidths(k) / 200 : 0.0; };
    bool inZone = false;
    // Repeats the zone limits of finish(), so a change to the zones there has to be made here too.
    // In a span either end may put the point into a zone.
    if (member <= n) {
        const double x = r.PointX(point, member);
        inZone = (x <= width(member) && zone(member)) || (x >= m.SpanData(member, 1) - width(member + 1) && zone(member + 1));
    } else if (member == n + 1) {
        inZone = m.LeftCantileverLength != 0 && r.CantileverPointX(point, 1) >= m.LeftCantileverLength - width(1) && zone(1);
    } else {
        inZone = m.RightCantileverLength != 0 && r.CantileverPointX(point, 2) >= m.RightCantileverLength - width(n + 1)
            && zone(n + 1);
    }
    return inZone;
}

bool MemberMinimumSteelOnShallowDepth(const DesignResults& d, int member)
{
    return d.MemberMinimumSteelShallow.inRange(member) && d.MemberMinimumSteelShallow(member) != 0;
}

bool SupportMinimumSteelOnShallowDepth(const Model& m, const DesignResults& d, int k)
{
    const int n = m.SpanCount;
    auto shallow = [&](int mem) { return MemberMinimumSteelOnShallowDepth(d, mem); };
    auto value = [&](int mem) { return d.MemberMinimumSteel.inRange(mem) ? d.MemberMinimumSteel(mem) : 0.0; };
    // A support takes the larger of its members' minima: the value has no
    // meaning only where it is the shallow member's alone.
    auto larger = [&](int a, int b) {
        if (value(a) != value(b))
            return shallow(value(a) > value(b) ? a : b);
        return shallow(a) && shallow(b);
    };
    if (k == 1)
        return m.LeftCantileverLength > 0 ? larger(1, n + 1) : shallow(1);
    if (k == n + 1)
        return m.RightCantileverLength > 0 ? larger(n, n + 2) : shallow(n);
    return larger(k - 1, k);
}

namespace {

// The minimum steel a crack check over support k takes, as the check forms it.
double crackSupportMinimum(const Model& m, const DesignResults& d, int k)
{
    // Pairs the members as SupportMinimumSteelOnShallowDepth does; SupportCrackCheckMarked relies
    // on both looking at the same two.
    const int n = m.SpanCount;
    auto value = [&](int mem) { return d.MemberMinimumSteel.inRange(mem) ? d.MemberMinimumSteel(mem) : 0.0; };
    if (k == 1)
        return m.LeftCantileverLength > 0 ? std::max(value(1), value(n + 1)) : value(1);
    if (k == n + 1)
        return m.RightCantileverLength > 0 ? std::max(value(n), value(n + 2)) : value(n);
    return std::max(value(k - 1), value(k));
}

} // namespace

// Tells whether the crack check over support k rests on steel that is not final or has no meaning.
// It is marked only if the check reads steel at all.
bool SupportCrackCheckMarked(const Model& m, const DesignResults& d, int k)
{
    const int n = m.SpanCount;
    // The larger height of the adjoining members, unlike the design in support(), which takes the
    // smaller.
    double h = 0;
    if (k > 1 && k <= n)
        h = std::max(m.SpanSections(k - 1, 2), m.SpanSections(k, 2));
    else {
        h = m.SpanSections(k == 1 ? 1 : n, 2);
        if (k == 1 ? m.LeftCantileverLength > 0 : m.RightCantileverLength > 0)
            h = std::max(h, m.CantileverSections(k == 1 ? 2 : 4));
    }
    const double moment = d.CrackSupportMoment.inRange(k) ? d.CrackSupportMoment(k) : 0;
    // A zero moment or lever arm forms no stress and reads no steel.
    const bool readsSteel = moment != 0 && h - m.AxisDistanceD2 != 0;
    if (SupportBendingStopped(m, d, k))
        return readsSteel;
    // The stress over a support takes the larger of its steel and the
    // minimum beside it.
    if (!m.MinimumReinforcement || !SupportMinimumSteelOnShallowDepth(m, d, k))
        return false;
    const double steel = d.SupportRequiredSteel.inRange(k, 1) ? d.SupportRequiredSteel(k, 1) : 0;
    // The shallow minimum matters only where it exceeds the designed steel; otherwise the stress
    // rests on the design.
    return readsSteel && crackSupportMinimum(m, d, k) > steel;
}

// The counterpart for a span, working on its bottom maximum and its own minimum steel.
bool SpanCrackCheckMarked(const Model& m, const DesignResults& d, int span)
{
    const double moment = d.CrackSpanMoment.inRange(span) ? d.CrackSpanMoment(span) : 0;
    // A zero moment or lever arm forms no stress and reads no steel.
    const bool readsSteel = moment != 0 && m.SpanSections(span, 2) - m.AxisDistanceD1 != 0;
    if (SpanSteelMaximumStopped(m, d, span, 2))
        return readsSteel;
    // The stress in a span takes the larger of its bottom maximum and its
    // minimum steel. After a stop a bottom maximum below 0,1 is uncut; it
    // differs from the finished 0 only where it is the steel taken.
    const double bottom = d.SpanSteelMaxima.inRange(span, 1, 2) ? d.SpanSteelMaxima(span, 1, 2) : 0;
    const double minimum = d.MemberMinimumSteel.inRange(span) ? d.MemberMinimumSteel(span) : 0;
    const bool minimumTaken = m.MinimumReinforcement && minimum >= bottom;
    // With a bottom maximum of 0.06 after a stop and a minimum of 0.02, the check reads the uncut
    // 0.06 and is marked; with a minimum of 0.5 it reads that instead.
    if (d.DesignAborted == 1 && bottom > 0 && bottom < 0.1 && !minimumTaken)
        return readsSteel;
    if (!m.MinimumReinforcement || !MemberMinimumSteelOnShallowDepth(d, span))
        return false;
    return readsSteel && minimum > bottom;
}

} // namespace rcbeam
