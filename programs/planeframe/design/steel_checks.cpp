#include "programs/planeframe/design/steel_checks.h"

#include "programs/planeframe/design/concrete_design.h"
#include "programs/planeframe/model/material_classes.h"

#include "common/core/steel_plates.h"
#include "platform/core/number_format.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace planeframe {

namespace {

constexpr double kPi = 3.141592654;
constexpr float kS355DesignYield = 32.7f;

double row(const Model& m, int section, int r)
{
    return m.CrossSectionTable.inRange(section, r) ? m.CrossSectionTable(section, r).num() : 0.0;
}

template <typename T>
double value(const Array<T, 3>& a, int slot, int point, int bar)
{
    return a.inRange(slot, point, bar) ? double(a(slot, point, bar)) : 0.0;
}

// The value left of a point, or the right one when strictly larger in magnitude.
template <typename L, typename R>
double atPoint(const Array<L, 3>& left, const Array<R, 3>& right, int slot, int point, int bar)
{
    const double l = value(left, slot, point, bar);
    const double r = value(right, slot, point, bar);
    return std::fabs(r) > std::fabs(l) ? r : l;
}

double sectionValue(const DesignState& d, int slot, int point, int bar)
{
    return d.DesignSectionValues.inRange(slot, point, bar) ? double(d.DesignSectionValues(slot, point, bar)) : 0.0;
}

double pointX(const Model& m, int point, int bar)
{
    return m.BarPointX.inRange(point, bar) ? double(m.BarPointX(point, bar)) : 0.0;
}

// A quotient that is 0 where the divisor is (a missing section value).
double quot(double a, double b)
{
    return b != 0.0 && std::isfinite(b) ? a / b : 0.0;
}

// A share of an edge stress: a load of 0 adds nothing, whatever it would be
// divided by.
double share(double load, double divisor)
{
    return load == 0.0 ? 0.0 : load / divisor;
}

bool divisible(double v)
{
    return v != 0.0 && std::isfinite(v);
}

// The edge stresses N/A -/+ 100 M/W; a missing area or modulus that the load
// needs leaves the whole edge at 0, never half of it.
double edgeTop(double N, double M, double A, double Wo)
{
    if ((N != 0.0 && !divisible(A)) || (M != 0.0 && !divisible(Wo)))
        return 0.0;
    return share(N, A) + share(-M * 100.0, Wo);
}

double edgeBottom(double N, double M, double A, double Wu)
{
    if ((N != 0.0 && !divisible(A)) || (M != 0.0 && !divisible(Wu)))
        return 0.0;
    return double(float(share(N, A) + share(M * 100.0, Wu)));
}

bool accidental(const Model& m, int k)
{
    return m.LfkAccidental.inRange(k) && m.LfkAccidental(k);
}

// Rows 10 and 11 as stored: a fraction is no angle series or shape.
bool isAngle(const Model& m, int s)
{
    const double code = materialCodeOf(m, s);
    const double series = row(m, s, CsSeries);
    if (code == 1 || code == 2)
        return series == 12 || series == 13;
    return (code == 3 || code == 4) && series == double(ShapeL);
}

// A series or profile number as the profile table indexes it: a fraction
// names no row, and 0 reads an empty cell.
int profileTableIndex(double v)
{
    return v == std::trunc(v) && std::fabs(v) <= 1e6 ? int(v) : 0;
}

SteelStresses stressesOf(const Model& m, const DesignState& d, int bar, int point, int k, bool angle)
{
    const int slot = m.LoadCaseCount + k;
    const double M = atPoint(m.MomentLeft, m.MomentRight, slot, point, bar);
    const double N = atPoint(m.NormalLeft, m.NormalRight, slot, point, bar);
    const double Q = atPoint(m.ShearLeft, m.ShearRight, slot, point, bar);
    const double A = sectionValue(d, DsArea, point, bar);
    const double Wo = sectionValue(d, DsWo, point, bar);
    const double Wu = sectionValue(d, DsWu, point, bar);
    SteelStresses s;
    s.top = edgeTop(N, M, A, Wo);
    s.bottom = edgeBottom(N, M, A, Wu);
    if (angle && m.SteelAngleStressIncrease) {
        s.top *= 1.3;
        s.bottom = double(float(s.bottom * 1.3));
    }
    s.tau = double(float(quot(std::fabs(Q), sectionValue(d, DsShearArea, point, bar))));
    const double sigma = std::max(std::fabs(s.top), std::fabs(s.bottom));
    s.equivalent = double(float(std::sqrt(sigma * sigma + 3.0 * s.tau * s.tau)));
    return s;
}

// fy,d [kN/cm²] and gamma,M of a steel section in combination k.
struct Strength {
    double fyd = 0, gamma = 1;
};

// A resistance factor or strength a check can divide by: with gamma,M not
// above 0 it is infinite or negative and the utilisation reads as passed.
bool usableFactor(double v)
{
    return std::isfinite(v) && v > 0.0;
}

// The edge stresses at a point need A, Wo and Wu above 0: a negative one
// flips the sign of its share, a 0 leaves the edge at 0, and either way the
// stress check could read as passed. For the load at a point, A is needed
// only with a normal force, Wo and Wu only with a moment; elsewhere the edge
// stress is right as formed.
bool edgeValuesUsableFor(const DesignState& d, int point, int bar, double N, double M)
{
    return (N == 0.0 || usableFactor(sectionValue(d, DsArea, point, bar)))
        && (M == 0.0
            || (usableFactor(sectionValue(d, DsWo, point, bar)) && usableFactor(sectionValue(d, DsWu, point, bar))));
}

bool edgeValuesUsableAt(const Model& m, const DesignState& d, int bar, int point, int k)
{
    const int slot = m.LoadCaseCount + k;
    return edgeValuesUsableFor(d, point, bar, atPoint(m.NormalLeft, m.NormalRight, slot, point, bar),
                               atPoint(m.MomentLeft, m.MomentRight, slot, point, bar));
}

// The size of each edge stress, which the stress checks take: right where
// every value the load needs holds a number other than 0, and a negative A,
// Wo or Wu flips no share against the other (N and M acting with A and W of
// different signs). The sign, which the b/t check reads, is another matter.
bool edgeSizesRightAt(const Model& m, const DesignState& d, int bar, int point, int k)
{
    const int slot = m.LoadCaseCount + k;
    const double N = atPoint(m.NormalLeft, m.NormalRight, slot, point, bar);
    const double M = atPoint(m.MomentLeft, m.MomentRight, slot, point, bar);
    const double A = sectionValue(d, DsArea, point, bar);
    for (const double W : {sectionValue(d, DsWo, point, bar), sectionValue(d, DsWu, point, bar)}) {
        if ((N != 0.0 && !divisible(A)) || (M != 0.0 && !divisible(W)))
            return false;
        if (N != 0.0 && M != 0.0 && (A < 0.0) != (W < 0.0))
            return false;
    }
    return true;
}

// tau = |Q| / Aq needs an Aq above 0 where a shear force acts: a 0 leaves
// tau at 0 and a negative one makes it negative, either way passed.
bool shearAreaUsableFor(const DesignState& d, int point, int bar, double V)
{
    return V == 0.0 || usableFactor(sectionValue(d, DsShearArea, point, bar));
}

Strength strengthOf(const Model& m, int s, int k)
{
    const bool acc = accidental(m, k);
    const double gammaM = double(m.SteelGammaM);
    const double code = materialCodeOf(m, s);
    if (code == FreeSectionCode) {
        const bool s355 = steelDesignYield(m, s) == kS355DesignYield;
        const double fk = s355 ? 36.0 : 24.0;
        return acc ? Strength{fk, 1.0} : Strength{s355 ? 32.7 : 21.8, gammaM};
    }
    // Only the grades have a strength: a code 0 or a fraction names none,
    // and the marker is a free section's alone.
    const double fk = code == 1 || code == 3 ? 24.0 : code == 2 || code == 4 ? 36.0 : 0.0;
    if (fk == 0.0)
        return Strength{0.0, gammaM};
    return acc ? Strength{fk, 1.0} : Strength{fk / gammaM, gammaM};
}

bool haunched(const Model& m, int bar)
{
    return !m.BarTable.inRange(BarEndSection, bar)
        || m.BarTable(BarEndSection, bar).num() != m.BarTable(BarStartSection, bar).num();
}

// b/t of the web and flange plates of a bar, nothing for a shape without a
// check. A plate whose b/t cannot be formed (a value it needs is missing or
// 0 where it divides, a dimension of a typical section 0) has none.
struct Plates {
    bool checked = false;
    bool typical = false;
    bool hollow = false;
    bool turned = false;
    int shape = 0;
    bool webFormed = false, flangeFormed = false;
    double web = 0, flange = 0;
    double webArea = 0; // [cm²] of the plate(s) that the web's b/t stands for
};

Plates platesOf(const Model& m, const ProfileTable& profiles, int s)
{
    Plates p;
    const double code = materialCodeOf(m, s);
    // Rows 11 and 12 as stored: a series between two falls in a family only
    // inside its range, and there, as at a profile number between two, the
    // table holds no row to read, so neither plate is formed.
    const double series = row(m, s, CsSeries);
    p.turned = row(m, s, CsOrientation) != 2.0;
    if (code == 1 || code == 2) {
        const int table = profileTableIndex(series);
        const int index = profileTableIndex(row(m, s, CsProfileIndex));
        const auto col = [&](int c) { return profiles.number(table, c, index); };
        // Every value read, the thickness it divides by not 0.
        const auto formed = [&](std::initializer_list<int> cols, int thickness) {
            for (int c : cols)
                if (profiles.value(table, c, index).isEmpty() || !std::isfinite(col(c)))
                    return false;
            return col(thickness) != 0.0;
        };
        if ((series >= 1 && series <= 11) || series == 29) {
            p.webFormed = formed({2, 4, 5, 6}, 4);
            p.flangeFormed = formed({3, 5, 6}, 5);
            p.web = p.webFormed ? common::rolledWebSlenderness(col(2), col(4), col(5), col(6)) : 0.0;
            // The outstand b/2 - r, without taking off half the web.
            p.flange = p.flangeFormed ? (col(3) / 2.0 - col(6)) / col(5) : 0.0;
            p.webArea = (col(2) - 2.0 * (col(5) + col(6))) * col(4) / 100.0;
            p.checked = true;
        } else if (series >= 17 && series <= 20) {
            const bool hFormed = formed({2, 4, 5}, 4), bFormed = formed({3, 4, 6}, 4);
            const double hSide = hFormed ? (col(2) - 2.0 * col(5)) / col(4) : 0.0;
            const double bSide = bFormed ? (col(3) - 2.0 * col(6)) / col(4) : 0.0;
            p.web = p.turned ? bSide : hSide;
            p.flange = p.turned ? hSide : bSide;
            p.webFormed = p.turned ? bFormed : hFormed;
            p.flangeFormed = p.turned ? hFormed : bFormed;
            p.webArea = 2.0 * (p.turned ? col(3) - 2.0 * col(6) : col(2) - 2.0 * col(5)) * col(4) / 100.0;
            p.hollow = p.checked = true;
        }
    } else if ((code == 3 || code == 4) && (series == double(ShapeBox) || series == double(ShapeI))) {
        const double b1 = row(m, s, 13), b2 = row(m, s, 14), b3 = row(m, s, 15);
        const double h1 = row(m, s, 16), h2 = row(m, s, 17), h3 = row(m, s, 18);
        // A b/t is formed where every dimension it needs holds a number and
        // no thickness it divides by is 0; a width of 0 is a width.
        const auto held = [&](std::initializer_list<int> rows) {
            return std::all_of(rows.begin(), rows.end(), [&](int r) {
                return m.CrossSectionTable.inRange(s, r) && !m.CrossSectionTable(s, r).isEmpty()
                    && std::isfinite(row(m, s, r));
            });
        };
        const auto thick = [](std::initializer_list<double> dims) {
            return std::all_of(dims.begin(), dims.end(), [](double v) { return v != 0.0; });
        };
        p.shape = int(series);
        p.typical = p.checked = true;
        if (p.shape == ShapeBox) {
            // Walls b1, b3 thick and h2 high; plates h1, h3 thick and b2 wide.
            const bool wallsFormed = held({17, 13, 15}) && thick({b1, b3});
            const bool platesFormed = held({14, 16, 18}) && thick({h1, h3});
            const double walls = wallsFormed ? h2 / std::min(b1, b3) : 0.0;
            const double plates = platesFormed ? b2 / std::min(h1, h3) : 0.0;
            p.web = p.turned ? plates : walls;
            p.flange = p.turned ? walls : plates;
            p.webFormed = p.turned ? platesFormed : wallsFormed;
            p.flangeFormed = p.turned ? wallsFormed : platesFormed;
            p.webArea = p.turned ? b2 * (h1 + h3) : h2 * (b1 + b3);
        } else {
            // Flanges b1 x h1 and b3 x h3, web b2 thick and h2 high.
            p.webFormed = held({17, 14}) && thick({b2});
            p.flangeFormed = held({13, 14, 15, 16, 18}) && thick({h1, h3});
            p.web = p.webFormed ? h2 / b2 : 0.0;
            p.flange = p.flangeFormed ? (std::max(b1, b3) - b2) / 2.0 / std::min(h1, h3) : 0.0;
            p.webArea = h2 * b2;
        }
    }
    return p;
}

double btUtilization(double bt, double limit)
{
    const double u = quot(bt, limit);
    return u < 0.01 ? 0.0 : u;
}

// Limits of the elastic-plastic method (DIN 18800-1 Tab. 15) at a point with
// the edge stresses sigma,o and sigma,u (which plates are compressed), the
// normal force N [kN, tension positive] and the moment M: the web by the
// compressed share alpha of its depth under the plastic stress distribution,
// 0.5 (1 - N / (A,web fy,d)), all of it without a moment; a compressed
// flange of an I section as an outstand and of a box as a plate held on both
// edges, wholly compressed.
BtLimits plasticBtLimits(const Plates& p, double sigmaO, double sigmaU, double N, double M, double fyd, double eps)
{
    BtLimits l;
    const bool compressed = sigmaO < 0 || sigmaU < 0;
    if (!compressed)
        return l;
    const bool box = p.hollow || (p.typical && p.shape == ShapeBox);
    if (!box && p.turned) {
        // Bending about the weak axis leaves the web on the neutral axis.
        if (N < 0)
            l.web = common::elasticPlasticInternalLimit(1.0, eps);
        l.flange = common::elasticPlasticOutstandLimit(1.0, eps);
        return l;
    }
    double alpha = 1.0;
    if (M != 0.0)
        alpha = p.webArea > 0 && fyd > 0 ? std::min(1.0, 0.5 * (1.0 - N / (p.webArea * fyd))) : 0.5;
    if (alpha > 0)
        l.web = common::elasticPlasticInternalLimit(alpha, eps);
    l.flange = box ? common::elasticPlasticInternalLimit(1.0, eps) : common::elasticPlasticOutstandLimit(1.0, eps);
    return l;
}

// Whether the web's elastic-plastic limit at a point takes fy,d: only through
// alpha, where the web is compressed and the point carries both a normal
// force and a moment; the web of a turned I section lies on the neutral axis.
bool plasticWebLimitNeedsStrength(const Plates& p, double sigmaO, double sigmaU, double N, double M)
{
    const bool box = p.hollow || (p.typical && p.shape == ShapeBox);
    return (sigmaO < 0 || sigmaU < 0) && (box || !p.turned) && M != 0.0 && N != 0.0;
}

// Whether the web's elastic limit at a point takes gamma,M: under its root,
// where the web is compressed; the web of a turned I section only where both
// edges are. Every flange limit takes it where an edge is compressed.
bool elasticWebLimitNeedsGamma(const Plates& p, double sigmaO, double sigmaU)
{
    const bool box = p.hollow || (p.typical && p.shape == ShapeBox);
    return (box || !p.turned) ? (sigmaO < 0 || sigmaU < 0) : (sigmaO < 0 && sigmaU < 0);
}

// A point's b/t utilizations of one combination into its envelope.
void btAtPoint(DesignState& d, int bar, int j, double uw, double uf)
{
    if (uw > d.UtilizationWebSlenderness(bar, j))
        d.UtilizationWebSlenderness(bar, j) = uw;
    if (uf > double(d.UtilizationFlangeSlenderness(bar, j)))
        d.UtilizationFlangeSlenderness(bar, j) = float(uf);
}

// A plate's utilization at point j into the bar's maxima, with the limit and
// the combination that gave it.
void raiseBtWeb(const Model& m, DesignState& d, int bar, int j, double u, double limit, int k)
{
    if (u > d.MaxUtilizationWebSlenderness(bar)) {
        d.MaxUtilizationWebSlenderness(bar) = u;
        d.MaxUtilizationWebSlendernessX(bar) = float(pointX(m, j, bar));
        d.WebSlendernessLimit(bar) = float(limit);
        d.GoverningLfkWebSlenderness(bar) = k;
    }
}

void raiseBtFlange(const Model& m, DesignState& d, int bar, int j, double u, double limit, int k)
{
    if (u > d.MaxUtilizationFlangeSlenderness(bar)) {
        d.MaxUtilizationFlangeSlenderness(bar) = u;
        d.MaxUtilizationFlangeSlendernessX(bar) = float(pointX(m, j, bar));
        d.FlangeSlendernessLimit(bar) = float(limit);
        d.GoverningLfkFlangeSlenderness(bar) = k;
    }
}

// The b/t check of a bar in every combination, each with its own stresses
// and gamma,M; marks the bar as covered. A bar of the elastic-plastic method
// is held to that method's limits.
void checkBarWidthToThickness(const Model& m, const ProfileTable& profiles, DesignState& d, int bar, bool plastic)
{
    const int s = startSectionOf(m, bar);
    if (haunched(m, bar))
        return;
    const Plates p = platesOf(m, profiles, s);
    if (!p.checked)
        return;
    // Which plates are compressed comes from the edge stresses: a point whose
    // load needs a section value the bar lacks leaves the check unmade, and
    // both plates say so wherever their b/t is shown.
    for (int k = 1; k <= m.LfkCount; ++k)
        for (int j = 0; j <= ResultPoints; ++j)
            if (!edgeValuesUsableAt(m, d, bar, j, k)) {
                d.BtWebNotCheckable(bar) = true;
                d.BtFlangeNotCheckable(bar) = true;
                return;
            }
    d.BtCheckDone(bar) = true;
    d.WebSlenderness(bar) = double(float(p.web));
    d.FlangeSlenderness(bar) = double(float(p.flange));
    const bool angle = isAngle(m, s);
    const double eps = std::sqrt(240.0 / steelYieldStrength(m, s));
    const auto normal = [&](int slot, int j) { return atPoint(m.NormalLeft, m.NormalRight, slot, j, bar); };
    const auto moment = [&](int slot, int j) { return atPoint(m.MomentLeft, m.MomentRight, slot, j, bar); };
    // A plate without a b/t, or one whose limit at some point takes a strength
    // the combination lacks, is left unmade on the whole bar, so that its 0
    // or its largest value cannot read as passed. The elastic limits take
    // gamma,M under their roots where the plate is compressed; the
    // elastic-plastic ones take fy,d only in the web's alpha.
    bool webUnmade = !p.webFormed, flangeUnmade = !p.flangeFormed;
    for (int k = 1; k <= m.LfkCount; ++k) {
        const Strength f = strengthOf(m, s, k);
        if (usableFactor(f.gamma) && usableFactor(f.fyd))
            continue;
        const int slot = m.LoadCaseCount + k;
        for (int j = 0; j <= ResultPoints; ++j) {
            const SteelStresses st = stressesOf(m, d, bar, j, k, angle);
            const double so = 10.0 * st.top, su = 10.0 * st.bottom;
            if (plastic) {
                webUnmade = webUnmade || plasticWebLimitNeedsStrength(p, so, su, normal(slot, j), moment(slot, j));
            } else {
                webUnmade = webUnmade || elasticWebLimitNeedsGamma(p, so, su);
                flangeUnmade = flangeUnmade || so < 0 || su < 0;
            }
        }
    }
    d.BtWebNotCheckable(bar) = webUnmade;
    d.BtFlangeNotCheckable(bar) = flangeUnmade;
    // The elastic check is one run over the points: of points that tie the
    // lower one keeps the bar's maximum. The elastic-plastic one runs per
    // combination, so the first combination keeps it.
    std::vector<BtLimits> limitAt(ResultPoints + 1);
    std::vector<int> webLfk(ResultPoints + 1, 1), flangeLfk(ResultPoints + 1, 1);
    for (int k = 1; k <= m.LfkCount; ++k) {
        const Strength f = strengthOf(m, s, k);
        const int slot = m.LoadCaseCount + k;
        for (int j = 0; j <= ResultPoints; ++j) {
            const SteelStresses st = stressesOf(m, d, bar, j, k, angle);
            const double so = 10.0 * st.top, su = 10.0 * st.bottom;
            BtLimits lim;
            if (plastic)
                lim = plasticBtLimits(p, so, su, normal(slot, j), moment(slot, j), f.fyd, eps);
            else
                lim = p.typical ? typicalBtLimits(p.shape, p.turned, so, su, f.gamma)
                                : rolledBtLimits(p.hollow, p.turned, so, su, f.gamma);
            if (webUnmade)
                lim.web = NoBtLimit;
            if (flangeUnmade)
                lim.flange = NoBtLimit;
            const double uw = btUtilization(p.web, lim.web);
            const double uf = double(float(btUtilization(p.flange, lim.flange)));
            const std::size_t at = std::size_t(j);
            if (uw > d.UtilizationWebSlenderness(bar, j)) {
                limitAt[at].web = lim.web;
                webLfk[at] = k;
            }
            if (uf > double(d.UtilizationFlangeSlenderness(bar, j))) {
                limitAt[at].flange = lim.flange;
                flangeLfk[at] = k;
            }
            btAtPoint(d, bar, j, uw, uf);
            if (plastic) {
                raiseBtWeb(m, d, bar, j, uw, lim.web, k);
                raiseBtFlange(m, d, bar, j, uf, lim.flange, k);
            }
        }
    }
    for (int j = 0; j <= ResultPoints && !plastic; ++j) {
        const std::size_t at = std::size_t(j);
        raiseBtWeb(m, d, bar, j, d.UtilizationWebSlenderness(bar, j), limitAt[at].web, webLfk[at]);
        raiseBtFlange(m, d, bar, j, double(d.UtilizationFlangeSlenderness(bar, j)), limitAt[at].flange, flangeLfk[at]);
    }
    d.MaxUtilizationWebSlendernessAll
        = std::max(d.MaxUtilizationWebSlendernessAll, d.MaxUtilizationWebSlenderness(bar));
    d.MaxUtilizationFlangeSlendernessAll
        = std::max(d.MaxUtilizationFlangeSlendernessAll, float(d.MaxUtilizationFlangeSlenderness(bar)));
}

bool methodIsPlastic(const Model& m, int bar)
{
    return m.SteelDesignMethod.inRange(bar) && m.SteelDesignMethod(bar) == 2;
}

} // namespace

double UniformCompressionLimit(double sigma, double gammaM)
{
    return 37.8 * std::sqrt(240.0 / (gammaM * sigma));
}

double OutstandLimit(double kSigma, double sigma, double gammaM)
{
    return 305.0 * std::sqrt(kSigma / (gammaM * sigma));
}

double StressRatioWebLimit(double sigmaO, double sigmaU, double gammaM, bool zeroAsPositive)
{
    if (sigmaO >= 0.0 && sigmaU >= 0.0)
        return NoBtLimit;
    if (sigmaO == sigmaU)
        return UniformCompressionLimit(std::fabs(sigmaO), gammaM);
    if (std::fabs(sigmaO) == std::fabs(sigmaU))
        return 133.0 * std::sqrt(240.0 / (gammaM * std::fabs(sigmaO)));
    const double sMin = std::min(sigmaO, sigmaU);
    const double other = sigmaO == sMin ? sigmaU : sigmaO;
    const double sigma1 = std::fabs(sMin);
    const double psi = std::clamp(other / sMin, -1.0, 1.0);
    if (psi > 0.0 || (psi == 0.0 && zeroAsPositive)) {
        const double k = 8.2 / (psi + 1.05);
        return 420.4 * (1.0 - 0.278 * psi - 0.025 * psi * psi) * std::sqrt(k / (gammaM * sigma1));
    }
    const double k = 7.81 - 6.29 * psi + 9.78 * psi * psi;
    return 420.4 * std::sqrt(k / (gammaM * sigma1));
}

BtLimits rolledBtLimits(bool hollow, bool turned, double sigmaO, double sigmaU, double gammaM)
{
    BtLimits l;
    const bool compressed = sigmaO < 0.0 || sigmaU < 0.0;
    const double sMin = std::fabs(std::min(sigmaO, sigmaU));
    if (hollow) {
        l.web = StressRatioWebLimit(sigmaO, sigmaU, gammaM, true);
        if (compressed)
            l.flange = UniformCompressionLimit(sMin, gammaM);
        return l;
    }
    if (!turned) {
        l.web = StressRatioWebLimit(sigmaO, sigmaU, gammaM, false);
        if (compressed)
            l.flange = OutstandLimit(0.578 / 1.34, sMin, gammaM);
        return l;
    }
    if (sigmaO < 0.0 && sigmaU < 0.0)
        l.web = UniformCompressionLimit(sMin, gammaM);
    if (compressed)
        l.flange
            = sigmaO == sigmaU ? OutstandLimit(0.43, std::fabs(sigmaO), gammaM) : OutstandLimit(0.57, sMin, gammaM);
    return l;
}

BtLimits typicalBtLimits(int shape, bool turned, double sigmaO, double sigmaU, double gammaM)
{
    if (shape == ShapeBox) {
        // A box turned by 90° swaps its webs and flanges, not the rules.
        BtLimits l;
        l.web = StressRatioWebLimit(sigmaO, sigmaU, gammaM, true);
        if (sigmaO < 0.0 || sigmaU < 0.0)
            l.flange = UniformCompressionLimit(std::fabs(std::min(sigmaO, sigmaU)), gammaM);
        return l;
    }
    return rolledBtLimits(false, turned, sigmaO, sigmaU, gammaM);
}

double plasticInteraction(double n, double m, double v, bool turned)
{
    double eta = 0;
    if (!turned) {
        if (n <= 0.1)
            eta = v <= 0.33 ? m : 0.88 * m + 0.37 * v;
        else
            eta = v <= 0.33 ? n + 0.9 * m : 0.89 * n + 0.8 * m + 0.33 * v;
    } else {
        if (n <= 0.3)
            eta = v <= 0.25 ? m : 0.95 * m + 0.82 * v * v;
        else
            eta = v <= 0.25 ? n * n + 0.91 * m : 0.87 * m + 0.95 * n * n + 0.75 * v * v;
    }
    // The tables hold only up to V/Vpl 0.9 and N/Npl 1: beyond them a point
    // cannot pass, so a value that would is raised to the larger ratio; one
    // that fails already stands as the tables give it.
    if ((v > 0.9 || n > 1.0) && eta <= 1.0)
        eta = std::max({eta, v / 0.9, n});
    return eta;
}

double momentFactor(double psi, double etaKi)
{
    double b = 0.66 + 0.44 * psi;
    // An eta,Ki of 0 gives no bound; any other one does.
    if (etaKi != 0.0 && b < 1.0 - 1.0 / etaKi)
        b = 1.0 - 1.0 / etaKi;
    return std::max(b, 0.44);
}

BucklingY bucklingAboutY(double n, double kappa, double lambdaBar, double mRatio, double betaM)
{
    BucklingY b;
    b.betaM = betaM;
    b.r = n / kappa;
    b.deltaN = std::clamp(b.r * (1.0 - b.r) * kappa * kappa * lambdaBar * lambdaBar, 0.0, 0.1);
    b.eta = b.r + betaM * mRatio + b.deltaN;
    return b;
}

void ComputeSteelStresses(const Model& m, DesignState& d)
{
    for (int k = 1; k <= m.LfkCount; ++k) {
        for (int i = 1; i <= m.barCount(); ++i) {
            const int s = startSectionOf(m, i);
            if (s == 0 || !countsAsSteel(m, s))
                continue;
            const bool angle = isAngle(m, s);
            for (int j = 0; j <= ResultPoints; ++j) {
                const SteelStresses st = stressesOf(m, d, i, j, k, angle);
                if (std::fabs(d.StressTop(i, j)) <= std::fabs(st.top))
                    d.StressTop(i, j) = st.top;
                if (std::fabs(st.bottom) > std::fabs(double(d.StressBottom(i, j))))
                    d.StressBottom(i, j) = float(st.bottom);
                if (st.equivalent > double(d.EquivalentStress(i, j)))
                    d.EquivalentStress(i, j) = float(st.equivalent);
                if (st.tau > double(d.ShearStress(i, j)))
                    d.ShearStress(i, j) = float(st.tau);
                const double x = pointX(m, j, i);
                if (std::fabs(d.StressTop(i, j)) > std::fabs(d.MaxStressTop(i))) {
                    d.MaxStressTop(i) = d.StressTop(i, j);
                    d.MaxStressTopX(i) = x;
                }
                if (std::fabs(double(d.StressBottom(i, j))) > std::fabs(d.MaxStressBottom(i))) {
                    d.MaxStressBottom(i) = double(d.StressBottom(i, j));
                    d.MaxStressBottomX(i) = x;
                }
                if (double(d.ShearStress(i, j)) > d.MaxTau(i)) {
                    d.MaxTau(i) = double(d.ShearStress(i, j));
                    d.MaxTauX(i) = x;
                }
                if (d.EquivalentStress(i, j) > d.MaxEquivalentStress(i)) {
                    d.GoverningLfkPerPoint(i, j) = Int16(k);
                    d.MaxEquivalentStress(i) = d.EquivalentStress(i, j);
                    d.MaxEquivalentStressX(i) = float(x);
                }
            }
            d.MaxStressBottomAll = std::max(d.MaxStressBottomAll, std::fabs(d.MaxStressBottom(i)));
            d.MaxStressTopAll = std::max(d.MaxStressTopAll, std::fabs(d.MaxStressTop(i)));
            d.MaxTauAll = std::max(d.MaxTauAll, d.MaxTau(i));
            d.MaxEquivalentStressAll = std::max(d.MaxEquivalentStressAll, d.MaxEquivalentStress(i));
        }
    }
}

void CheckSteelElasticElastic(const Model& m, const ProfileTable& profiles, DesignState& d)
{
    for (int i = 1; i <= m.barCount(); ++i) {
        const int s = startSectionOf(m, i);
        if (s == 0 || !countsAsSteel(m, s))
            continue;
        // A section marked by row 30 is always checked elastically; a method
        // other than 2 (a 0 from an old file) counts as elastic too.
        if (!hasSteelMarker(m, s) && methodIsPlastic(m, i))
            continue;
        const bool angle = isAngle(m, s);
        const double plasticity = m.SteelLocalPlasticity ? 1.1 : 1.0;
        // Each point keeps its largest values over the combinations, with the
        // combination that gave them; then the bar's maxima over the points,
        // of points that tie the lower one.
        std::vector<int> lfkSigma(ResultPoints + 1, 1), lfkTau(ResultPoints + 1, 1), lfkEquivalent(ResultPoints + 1, 1);
        // Points where some combination's shear stress has no eta.
        std::vector<char> tauUnmade(ResultPoints + 1, 0);
        for (int k = 1; k <= m.LfkCount; ++k) {
            const Strength f = strengthOf(m, s, k);
            // Without a design strength (gamma,M not above 0, no grade) a
            // stress of 0 still has eta 0; any other one has none.
            const bool strength = usableFactor(f.fyd);
            const double tauRd = f.fyd / std::sqrt(3.0);
            for (int j = 0; j <= ResultPoints; ++j) {
                const SteelStresses st = stressesOf(m, d, i, j, k, angle);
                const bool sigmaUsable = edgeSizesRightAt(m, d, i, j, k);
                const double sigma = std::max(std::fabs(st.top), std::fabs(st.bottom));
                if (!sigmaUsable || (!strength && sigma != 0.0))
                    d.StressNotCheckable(i) = true;
                const bool tauUsable
                    = shearAreaUsableFor(d, j, i, atPoint(m.ShearLeft, m.ShearRight, m.LoadCaseCount + k, j, i));
                if (!tauUsable || (!strength && st.tau != 0.0)) {
                    d.ShearNotCheckable(i) = true;
                    tauUnmade[std::size_t(j)] = 1;
                }
                if (!strength)
                    continue;
                const float etaSigma = sigmaUsable ? float(sigma / f.fyd) : 0.0f;
                const float etaTau = tauUsable ? float(st.tau / tauRd) : 0.0f;
                if (etaSigma > d.UtilizationStress(i, j)) {
                    d.UtilizationStress(i, j) = etaSigma;
                    lfkSigma[std::size_t(j)] = k;
                }
                if (etaTau > d.UtilizationShear(i, j)) {
                    d.UtilizationShear(i, j) = etaTau;
                    lfkTau[std::size_t(j)] = k;
                }
            }
        }
        // The equivalent stress is waived where the point's own eta Sigma or
        // eta Tau, over all combinations, is at most 0.5.
        for (int k = 1; k <= m.LfkCount; ++k) {
            const Strength f = strengthOf(m, s, k);
            if (!usableFactor(f.fyd))
                continue;
            for (int j = 0; j <= ResultPoints; ++j) {
                if (!(d.UtilizationStress(i, j) > 0.5f && d.UtilizationShear(i, j) > 0.5f))
                    continue;
                // A combination whose edge stresses or shear stress are unmade
                // here gives no equivalent stress either.
                if (!edgeSizesRightAt(m, d, i, j, k)
                    || !shearAreaUsableFor(d, j, i, atPoint(m.ShearLeft, m.ShearRight, m.LoadCaseCount + k, j, i)))
                    continue;
                const SteelStresses st = stressesOf(m, d, i, j, k, angle);
                const float etaV = float(st.equivalent / (plasticity * f.fyd));
                if (etaV > d.UtilizationEquivalent(i, j)) {
                    d.UtilizationEquivalent(i, j) = etaV;
                    lfkEquivalent[std::size_t(j)] = k;
                }
            }
        }
        for (int j = 0; j <= ResultPoints; ++j) {
            const double x = pointX(m, j, i);
            const std::size_t at = std::size_t(j);
            if (double(d.UtilizationStress(i, j)) > d.MaxUtilizationStress(i)) {
                d.MaxUtilizationStress(i) = double(d.UtilizationStress(i, j));
                d.MaxUtilizationStressX(i) = x;
                d.GoverningLfkStress(i) = lfkSigma[at];
            }
            if (double(d.UtilizationShear(i, j)) > d.MaxUtilizationShear(i)) {
                d.MaxUtilizationShear(i) = double(d.UtilizationShear(i, j));
                d.MaxUtilizationShearX(i) = x;
                d.GoverningLfkShear(i) = lfkTau[at];
            }
            if (d.UtilizationEquivalent(i, j) > d.MaxUtilizationEquivalent(i)) {
                d.MaxUtilizationEquivalent(i) = d.UtilizationEquivalent(i, j);
                d.MaxUtilizationEquivalentX(i) = float(x);
                d.GoverningLfkEquivalent(i) = lfkEquivalent[at];
            }
            // A shear stress without an eta leaves eta Sigma,V open wherever
            // eta Sigma alone does not waive it.
            if (tauUnmade[at] && d.UtilizationStress(i, j) > 0.5f)
                d.EquivalentNotCheckable(i) = true;
        }
        if (d.StressNotCheckable(i))
            d.EquivalentNotCheckable(i) = true;
        d.MaxUtilizationStressAll = std::max(d.MaxUtilizationStressAll, d.MaxUtilizationStress(i));
        d.MaxUtilizationShearAll = std::max(d.MaxUtilizationShearAll, d.MaxUtilizationShear(i));
        d.MaxUtilizationEquivalentAll = std::max(d.MaxUtilizationEquivalentAll, d.MaxUtilizationEquivalent(i));
        checkBarWidthToThickness(m, profiles, d, i, false);
    }
}

double steelResistanceFactor(const Model& m, bool accidentalCombination)
{
    if (accidentalCombination)
        return 1.1;
    // A gamma,M not above 0 (only from a file) scales nothing: the stored
    // resistances stand. The single is taken at its decimal value, so the
    // default 1,1 scales by exactly 1.
    const double gammaM = platform::singleDecimal(m.SteelGammaM);
    return gammaM > 0.0 ? 1.1 / gammaM : 1.0;
}

void CheckSteelElasticPlastic(const Model& m, const ProfileTable& profiles, DesignState& d)
{
    for (int i = 1; i <= m.barCount(); ++i) {
        const int s = startSectionOf(m, i);
        if (!hasSteelDesignCode(m, s) || hasSteelMarker(m, s) || !methodIsPlastic(m, i))
            continue;
        const bool turned = row(m, s, CsOrientation) != 2.0;
        for (int k = 1; k <= m.LfkCount; ++k) {
            const int slot = m.LoadCaseCount + k;
            const double f = steelResistanceFactor(m, accidental(m, k));
            for (int j = 0; j <= ResultPoints; ++j) {
                const double M = atPoint(m.MomentLeft, m.MomentRight, slot, j, i);
                const double N = atPoint(m.NormalLeft, m.NormalRight, slot, j, i);
                const double V = atPoint(m.ShearLeft, m.ShearRight, slot, j, i);
                // Without the plastic resistance a load needs, its quotient
                // would read 0, a passed check: that ratio and the interaction
                // are marked instead, the other ratios stand. A load of 0
                // uses none of them.
                const auto missing = [&](double load, int r) { return load != 0.0 && !(sectionValue(d, r, j, i) > 0); };
                const bool noNpl = missing(N, DsNpl), noMpl = missing(M, DsMpl), noVpl = missing(V, DsVpl);
                if (noNpl)
                    d.NplNotCheckable(i) = true;
                if (noMpl)
                    d.MplNotCheckable(i) = true;
                if (noVpl)
                    d.VplNotCheckable(i) = true;
                const double x = pointX(m, j, i);
                const auto ratio = [&](bool unmade, double load, int r, Array<double, 2>& point, Array<double, 1>& max,
                                       Array<double, 1>& maxX, Array<double, 1>& lfk) {
                    if (unmade)
                        return 0.0;
                    const double u = share(std::fabs(load), f * sectionValue(d, r, j, i));
                    if (point(i, j) <= u)
                        point(i, j) = u;
                    if (u > max(i)) {
                        max(i) = u;
                        maxX(i) = x;
                        lfk(i) = k;
                    }
                    return u;
                };
                const double n = ratio(noNpl, N, DsNpl, d.UtilizationNpl, d.MaxUtilizationNpl, d.MaxUtilizationNplX,
                                       d.GoverningLfkNpl);
                const double mm = ratio(noMpl, M * 100.0, DsMpl, d.UtilizationMpl, d.MaxUtilizationMpl,
                                        d.MaxUtilizationMplX, d.GoverningLfkMpl);
                const double v = ratio(noVpl, V, DsVpl, d.UtilizationVpl, d.MaxUtilizationVpl, d.MaxUtilizationVplX,
                                       d.GoverningLfkVpl);
                if (noNpl || noMpl || noVpl) {
                    d.PlasticNotCheckable(i) = true;
                    continue;
                }
                const float eta = float(plasticInteraction(n, mm, v, turned));
                if (d.UtilizationInteraction(i, j) <= eta)
                    d.UtilizationInteraction(i, j) = eta;
                if (eta > d.MaxUtilizationInteraction(i)) {
                    d.MaxUtilizationInteraction(i) = eta;
                    d.MaxUtilizationInteractionX(i) = float(x);
                    d.GoverningLfkInteraction(i) = k;
                }
            }
        }
        d.MaxUtilizationNplAll = std::max(d.MaxUtilizationNplAll, d.MaxUtilizationNpl(i));
        d.MaxUtilizationMplAll = std::max(d.MaxUtilizationMplAll, d.MaxUtilizationMpl(i));
        d.MaxUtilizationVplAll = std::max(d.MaxUtilizationVplAll, d.MaxUtilizationVpl(i));
        d.MaxUtilizationInteractionAll
            = std::max(d.MaxUtilizationInteractionAll, double(d.MaxUtilizationInteraction(i)));
        checkBarWidthToThickness(m, profiles, d, i, true);
    }
}

void CheckSteelBuckling(const Model& m, DesignState& d)
{
    for (int k = 1; k <= m.LfkCount; ++k) {
        const int slot = m.LoadCaseCount + k;
        const double gamma = accidental(m, k) ? 1.0 : double(m.SteelGammaM);
        // An accidental combination is checked against the stored resistances
        // (fy/1.1), which errs on the safe side; only eta,Ki drops gamma,M.
        const double f = accidental(m, k) ? 1.0 : steelResistanceFactor(m, false);
        for (int i = 1; i <= m.barCount(); ++i) {
            const int s = startSectionOf(m, i);
            if (s == 0 || !countsAsSteel(m, s))
                continue;
            // An axis already found not checkable is left out; the other one
            // is still checked.
            const bool unmadeY = d.BucklingNotCheckableY.inRange(i) && d.BucklingNotCheckableY(i);
            const bool unmadeZ = d.BucklingNotCheckableZ.inRange(i) && d.BucklingNotCheckableZ(i);
            if (unmadeY && unmadeZ)
                continue;
            const double skY = d.BucklingLengthY.inRange(i) ? d.BucklingLengthY(i) : 0.0;
            const double skZ = d.BucklingLengthZ.inRange(i) ? d.BucklingLengthZ(i) : 0.0;
            const double kappaY = d.BucklingReductionY.inRange(i) ? d.BucklingReductionY(i) : 0.0;
            const double kappaZ = d.BucklingReductionZ.inRange(i) ? d.BucklingReductionZ(i) : 0.0;
            const double lambdaY = d.RelativeSlendernessY.inRange(i) ? d.RelativeSlendernessY(i) : 0.0;
            const double Ma = value(m.MomentRight, slot, 0, i);
            const double Me = value(m.MomentLeft, slot, ResultPoints, i);
            double betaM = 1.0;
            // eta,Ki divides the stiffness by gamma,M: with gamma,M not above 0
            // it has no value, and beta,M has none wherever the bound
            // 1 - 1/eta,Ki could govern, that is where beta,psi is below 1.
            bool etaKiMissing = false;
            if (Ma != 0.0 || Me != 0.0) {
                float psi = 0.0f;
                if (Ma != 0.0 && Me != 0.0)
                    psi = float(std::fabs(Ma) > std::fabs(Me) ? Me / Ma : Ma / Me);
                const double nMin = m.MinNormal.inRange(slot, i) ? std::fabs(double(m.MinNormal(slot, i))) : 0.0;
                double etaKi = 0.0;
                if (nMin > 0.0 && skY != 0.0) {
                    if (gamma > 0.0)
                        etaKi = kPi * kPi * row(m, s, CsE) * sectionValue(d, DsInertia, 150, i)
                            / ((100.0 * skY) * (100.0 * skY) * gamma * nMin);
                    else
                        etaKiMissing = 0.66 + 0.44 * double(psi) < 1.0;
                }
                const double betaPsi = momentFactor(double(psi), etaKi);
                betaM = betaPsi;
                const double mMax = m.MaxMoment.inRange(slot, i) ? double(m.MaxMoment(slot, i)) : 0.0;
                const double length = m.BarLength.inRange(i) ? m.BarLength(i).num() : 0.0;
                if (Ma != mMax && Me != mMax && double(psi) > 0.77 && length > 0.0) {
                    const double xMax = m.MaxMomentX.inRange(slot, i) ? double(m.MaxMomentX(slot, i)) : 0.0;
                    const double mq = mMax - (Ma + (Me - Ma) / length * xMax);
                    if (mq + Ma != 0.0)
                        betaM = (mq + betaPsi * Ma) / (mq + Ma);
                }
            }
            for (int j = 0; j <= ResultPoints; ++j) {
                const double l = value(m.MomentLeft, slot, j, i), r = value(m.MomentRight, slot, j, i);
                const double M = std::fabs(std::fabs(r) > std::fabs(l) ? r : l);
                const double N = std::min(value(m.NormalLeft, slot, j, i), value(m.NormalRight, slot, j, i));
                if (N >= 0.0)
                    continue;
                const double npl = f * sectionValue(d, DsNpl, j, i);
                const double mpl = f * sectionValue(d, DsMpl, j, i);
                // eta,Ki belongs to the check about y only; each axis is left
                // out on its own.
                const bool uncheckedY
                    = !unmadeY && skY != 0.0 && (etaKiMissing || npl <= 0.0 || mpl <= 0.0 || kappaY <= 0.0);
                const bool uncheckedZ = !unmadeZ && skZ != 0.0 && (npl <= 0.0 || kappaZ <= 0.0);
                MarkBucklingNotCheckable(d, i, uncheckedY, uncheckedZ);
                const bool checkY = skY != 0.0 && !unmadeY && !uncheckedY;
                const bool checkZ = skZ != 0.0 && !unmadeZ && !uncheckedZ;
                double etaY = 0.0, deltaN = 0.0;
                if (checkY) {
                    const BucklingY b = bucklingAboutY(-N / npl, kappaY, lambdaY, 100.0 * M / mpl, betaM);
                    etaY = b.eta;
                    deltaN = b.deltaN;
                }
                const double etaZ = checkZ ? -N / (kappaZ * npl) : 0.0;
                if (d.UtilizationBucklingY(i) < etaY) {
                    d.UtilizationBucklingY(i) = etaY;
                    d.BucklingMomentFactor(i) = betaM;
                    d.BucklingDeltaN(i) = deltaN;
                }
                if (double(d.UtilizationBucklingZ(i)) < etaZ)
                    d.UtilizationBucklingZ(i) = float(etaZ);
                d.MaxUtilizationBuckling(i) = std::max(
                    {d.MaxUtilizationBuckling(i), float(d.UtilizationBucklingY(i)), d.UtilizationBucklingZ(i)});
            }
            d.MaxUtilizationBucklingAll = std::max(d.MaxUtilizationBucklingAll, double(d.MaxUtilizationBuckling(i)));
        }
    }
}

void DesignFreeSections(const Model& m, DesignState& d)
{
    const double sigmaD = m.FreeSectionAllowedSigma / 10.0;
    const double tauD = double(m.FreeSectionAllowedTau) / 10.0;
    for (int i = 1; i <= m.barCount(); ++i) {
        const int s = startSectionOf(m, i);
        if (s == 0 || materialCodeOf(m, s) != FreeSectionCode || countsAsSteel(m, s))
            continue;
        // The combination that set each point's largest sigma and tau, for
        // the bar maxima's combination number.
        std::vector<int> lfkSigma(ResultPoints + 1, 1), lfkTau(ResultPoints + 1, 1);
        // Points where some combination's edge stress lacks a value its load
        // needs (the edge is left at 0, the rest stays right), and points
        // where a negative value flips one of an edge's two shares, so that
        // the size the check takes is wrong.
        std::vector<char> sigmaMissing(ResultPoints + 1, 0), sigmaWrong(ResultPoints + 1, 0);
        // With extremization the envelope slots stand in for the combinations
        // there are. Without one nothing is checked, and the zeros would read
        // as passed: the bar is not checkable.
        const int combinations = concreteCombinationCount(m);
        if (combinations <= 0) {
            d.StressNotCheckable(i) = true;
            d.ShearNotCheckable(i) = true;
        }
        for (int k = 1; k <= combinations; ++k) {
            // An envelope pairing is no combination: its index names none,
            // so the point keeps combination 1.
            const int lfk = m.CalculationMode == 2 ? 1 : k;
            for (int j = 0; j <= ResultPoints; ++j) {
                const DesignForces f = designForcesAt(m, k, i, j);
                if (!shearAreaUsableFor(d, j, i, f.V))
                    d.ShearNotCheckable(i) = true;
                const double A = sectionValue(d, DsArea, j, i);
                const double Wo = sectionValue(d, DsWo, j, i), Wu = sectionValue(d, DsWu, j, i);
                for (const double W : {Wo, Wu}) {
                    if ((f.N != 0.0 && !divisible(A)) || (f.M != 0.0 && !divisible(W)))
                        sigmaMissing[std::size_t(j)] = 1;
                    else if (f.N != 0.0 && f.M != 0.0 && (A < 0.0) != (W < 0.0))
                        sigmaWrong[std::size_t(j)] = 1;
                }
                SteelStresses st;
                st.top = edgeTop(f.N, f.M, A, Wo);
                st.bottom = edgeBottom(f.N, f.M, A, Wu);
                st.tau = double(float(quot(f.V, sectionValue(d, DsShearArea, j, i))));
                const double before = std::max(std::fabs(d.StressTop(i, j)), std::fabs(double(d.StressBottom(i, j))));
                if (std::fabs(d.StressTop(i, j)) <= std::fabs(st.top))
                    d.StressTop(i, j) = st.top;
                if (std::fabs(st.bottom) > std::fabs(double(d.StressBottom(i, j))))
                    d.StressBottom(i, j) = float(st.bottom);
                if (std::max(std::fabs(d.StressTop(i, j)), std::fabs(double(d.StressBottom(i, j)))) > before)
                    lfkSigma[std::size_t(j)] = lfk;
                if (st.tau > double(d.ShearStress(i, j))) {
                    d.ShearStress(i, j) = float(st.tau);
                    lfkTau[std::size_t(j)] = lfk;
                }
                const double x = pointX(m, j, i);
                if (std::fabs(d.StressTop(i, j)) > std::fabs(d.MaxStressTop(i))) {
                    d.MaxStressTop(i) = d.StressTop(i, j);
                    d.MaxStressTopX(i) = x;
                }
                if (std::fabs(double(d.StressBottom(i, j))) > std::fabs(d.MaxStressBottom(i))) {
                    d.MaxStressBottom(i) = double(d.StressBottom(i, j));
                    d.MaxStressBottomX(i) = x;
                }
                if (double(d.ShearStress(i, j)) > d.MaxTau(i)) {
                    d.MaxTau(i) = double(d.ShearStress(i, j));
                    d.MaxTauX(i) = x;
                }
            }
        }
        d.MaxStressBottomAll = std::max(d.MaxStressBottomAll, std::fabs(d.MaxStressBottom(i)));
        d.MaxStressTopAll = std::max(d.MaxStressTopAll, std::fabs(d.MaxStressTop(i)));
        d.MaxTauAll = std::max(d.MaxTauAll, d.MaxTau(i));
        for (int j = 0; j <= ResultPoints; ++j) {
            const double x = pointX(m, j, i);
            const double etaO = quot(std::fabs(d.StressTop(i, j)), sigmaD);
            const double etaU = quot(std::fabs(double(d.StressBottom(i, j))), sigmaD);
            const std::size_t at = std::size_t(j);
            if (sigmaMissing[at] || sigmaWrong[at])
                d.StressNotCheckable(i) = true;
            d.UtilizationStress(i, j) = sigmaWrong[at] ? 0.0f : float(etaO > etaU ? etaO : etaU);
            if (d.MaxUtilizationStress(i) < double(d.UtilizationStress(i, j))) {
                d.MaxUtilizationStress(i) = double(d.UtilizationStress(i, j));
                d.MaxUtilizationStressX(i) = x;
                d.GoverningLfkStress(i) = lfkSigma[std::size_t(j)];
            }
            d.UtilizationShear(i, j) = float(quot(double(d.ShearStress(i, j)), tauD));
            if (d.MaxUtilizationShear(i) < double(d.UtilizationShear(i, j))) {
                d.MaxUtilizationShear(i) = double(d.UtilizationShear(i, j));
                d.MaxUtilizationShearX(i) = x;
                d.GoverningLfkShear(i) = lfkTau[std::size_t(j)];
            }
        }
        d.MaxUtilizationStressAll = std::max(d.MaxUtilizationStressAll, d.MaxUtilizationStress(i));
        d.MaxUtilizationShearAll = std::max(d.MaxUtilizationShearAll, d.MaxUtilizationShear(i));
    }
}

} // namespace planeframe
