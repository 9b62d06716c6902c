/*
 * Designs a rectangular concrete strip for bending by the kd method: moment per metre and
 * effective depth give kd, the tables turn kd into ks1 and ks2, and these give the steel areas.
 * DesignStrip calls LookUpKdTable, which hands a kd below the limit row to the compression table,
 * where LookUpRhoFactors supplies a correction for both factors. Failures travel back as flags in
 * KdFactors, so a caller has to test them before it reads an area of 0 as no steel needed.
 */
#include "programs/padfooting/analysis/kd_design.h"

#include <algorithm>
#include <cmath>

namespace padfooting {

namespace {

// The look-up's ends for padfooting.
constexpr double AboveFirstRowKs = 2.2;
constexpr double Kd2AboveFirstRowKs1 = 2.82;
constexpr double Kd2LastRowKs1 = 2.6, Kd2LastRowKs2 = 1.5;
constexpr double CannotDesignKs = 1000;
constexpr int KsColumn = 10, Ks2Column = 11, Rho2Column = 14;

// Keeps the class within columns 1 to 9, because column 10 already holds ks1.
int classColumn(int concreteClass)
{
    return std::clamp(concreteClass, 1, 9);
}

// Raises impossible along with tablesMissing, so a caller that tests only impossible stops as
// well.
void markMissing(KdFactors& f)
{
    f.ks1 = f.ks2 = 0;
    f.impossible = f.tablesMissing = true;
}

// Linear between row and row + 1. The next row must exist and the two x values must differ; the
// callers' searches ensure both, as one of their bounds is strict.
double interpolated(const common::DesignTable& t, int row, int xColumn, int yColumn, double x)
{
    const double x0 = t.at(row, xColumn), x1 = t.at(row + 1, xColumn);
    const double y0 = t.at(row, yColumn), y1 = t.at(row + 1, yColumn);
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

} // namespace

void LookUpKdTable(const common::DesignTables& t, int concreteClass, double kd, double h, double d, KdFactors& f)
{
    f.impossible = f.tablesMissing = false;
    if (kd <= 0) {
        f.ks1 = 1;
        return;
    }
    const common::DesignTable& kt = t.kd;
    if (kt.rows() < common::KdTableLimitRow || kt.columns() < KsColumn) {
        markMissing(f);
        return;
    }
    const int j = classColumn(concreteClass);
    const double limit = kt.at(common::KdTableLimitRow, j);
    if (kd < limit) {
        LookUpKdTableCompression(t, concreteClass, kd, h, d, f);
        return;
    }
    if (kd == limit) {
        f.ks1 = kt.at(kt.rows(), KsColumn);
        f.ks2 = 0;
        return;
    }
    if (kd > kt.at(1, j)) {
        f.ks1 = AboveFirstRowKs;
        f.ks2 = 0;
        return;
    }
    // The search relies on kd values that fall from row to row. A kd equal to row i yields exactly
    // that row's ks1.
    for (int i = 1; i < kt.rows(); ++i) {
        if (kt.at(i, j) >= kd && kd > kt.at(i + 1, j)) {
            f.ks1 = std::max(0.0, interpolated(kt, i, j, KsColumn, kd));
            break;
        }
    }
    f.ks2 = 0;
}

void LookUpKdTableCompression(const common::DesignTables& t, int concreteClass, double kd, double h, double d,
                              KdFactors& f)
{
    if (kd <= 0) {
        f.ks1 = 1;
        f.ks2 = 0;
        return;
    }
    const common::DesignTable& k2 = t.kd2;
    if (k2.rows() < 1 || k2.columns() < Ks2Column) {
        markMissing(f);
        return;
    }
    const int j = classColumn(concreteClass);
    const int n = k2.rows();
    // Returns ahead of the rho correction, so the 1000 stays unscaled.
    if (kd < k2.at(n, j)) {
        f.ks1 = f.ks2 = CannotDesignKs;
        f.impossible = true;
        return;
    }
    // The search below excludes its lower row, so a kd equal to the last row needs this branch.
    if (kd == k2.at(n, j)) {
        f.ks1 = Kd2LastRowKs1;
        f.ks2 = Kd2LastRowKs2;
    } else if (kd > k2.at(1, j)) {
        f.ks1 = Kd2AboveFirstRowKs1;
        f.ks2 = 0;
    } else {
        for (int i = 1; i < n; ++i) {
            if (k2.at(i, j) >= kd && kd > k2.at(i + 1, j)) {
                f.ks1 = std::max(0.0, interpolated(k2, i, j, KsColumn, kd));
                f.ks2 = std::max(0.0, interpolated(k2, i, j, Ks2Column, kd));
                break;
            }
        }
    }
    // The rho column is picked with the uncorrected ks1, so the look-up has to precede the
    // scaling.
    const RhoFactors rho = LookUpRhoFactors(t.rho, h, d, f.ks1);
    if (rho.tablesMissing) {
        markMissing(f);
        return;
    }
    f.ks1 *= rho.rho1;
    f.ks2 *= rho.rho2;
}

RhoFactors LookUpRhoFactors(const common::DesignTable& rho, double h, double d, double ks1)
{
    RhoFactors out;
    if (rho.rows() < 2 || rho.columns() < Rho2Column) {
        out.tablesMissing = true;
        return out;
    }
    if (h == 0)
        return out;
    // With h = 50 and d = 45 the ratio is 0.1. Up to the ratio in row 2 both factors stay 1.
    const double r = std::abs((h - d) / h);
    if (r <= rho.at(2, 1))
        return out;
    const int column = common::RhoTableColumn(rho, ks1);
    const int m = rho.rows();
    if (r >= rho.at(m, 1)) {
        out.rho1 = rho.at(m, column);
        out.rho2 = rho.at(m, Rho2Column);
        return out;
    }
    for (int i = 1; i < m; ++i) {
        if (rho.at(i, 1) <= r && r < rho.at(i + 1, 1)) {
            out.rho1 = interpolated(rho, i, 1, column, r);
            out.rho2 = interpolated(rho, i, 1, Rho2Column, r);
            return out;
        }
    }
    return out;
}

StripDesign DesignStrip(const common::DesignTables& t, int concreteClass, double moment, double widthM,
                        double effectiveDepthCm, double heightCm)
{
    StripDesign s;
    s.width = widthM;
    s.effectiveDepth = effectiveDepthCm;
    s.height = heightCm;
    s.moment = std::abs(moment);
    // Keeps kd finite: no moment on 1 m with d = 50 cm gives 50 / sqrt(0.01) = 500.
    if (s.moment == 0)
        s.moment = 0.01;
    // Covers or walls that leave no depth or width (as read from a file)
    // leave no section: flagged, never shown as needing no steel.
    if (widthM <= 0 || effectiveDepthCm <= 0) {
        s.factors.impossible = true;
        return s;
    }
    // 200 kNm on 2 m with d = 50 cm gives 50 / sqrt(100) = 5.
    s.kd = effectiveDepthCm / std::sqrt(s.moment / widthM);
    LookUpKdTable(t, concreteClass, s.kd, heightCm, effectiveDepthCm, s.factors);
    // A section the tables cannot design gets no reinforcement: the flag says so.
    if (s.factors.impossible)
        return s;
    // The moment belongs to the whole width, and so does the area: 200 kNm, ks1 = 2.5 and d = 50
    // cm give 10 cm².
    s.tensionAs = std::max(0.0, s.moment * s.factors.ks1 / effectiveDepthCm);
    s.compressionAs = std::max(0.0, s.moment * s.factors.ks2 / effectiveDepthCm);
    return s;
}

} // namespace padfooting
