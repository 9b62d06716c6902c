/*
 * Turns the design moments and shears of the analysis into stresses and compares them, or the
 * forces themselves, with the section's resistance. ComputeDesignStresses has to run first: it
 * fills the stress lines, maxima, strengths and shape factors that CheckStressesElastic and
 * CheckWidthToThickness read back from Model::Design. CheckStressesPlastic goes back to the
 * analysis forces instead and compares them with the plastic resistances. These three walk the
 * beam through forEachPoint, and forEachPlace picks the points that also enter the summary tables.
 * Both stress checks write the same utilization line and maximum, so the later one to run replaces
 * the earlier.
 */
#include "programs/steelbeam/design/steel_design.h"

#include "common/core/steel_plates.h"

#include <algorithm>
#include <cmath>

namespace steelbeam {

namespace {

// Members 1 and 2 are the left and right cantilever, span s is member s + 2. The tables are sized
// for the largest beam, so entries of absent members exist but are not written by the walks.
constexpr int MemberCount = MaxSpans + 2;

bool isIType(int series)
{
    return series <= 11 || series == TaperedISeries;
}

// One walk over the members in the order the checks use: spans, then the
// cantilevers that exist; x along the beam from its left end.
template <typename F>
void forEachPoint(const Model& m, F&& f)
{
    const AnalysisResults& r = m.Results;
    // Span 1 starts where the left cantilever ends. With a cantilever of 2 m and spans of 5 m and
    // 4 m, span 2 starts at 7 and offset ends at 11, the right support, from which the right
    // cantilever's x is then formed. Its walk therefore has to follow the span loop.
    double offset = m.LeftCantileverLength;
    for (int s = 1; s <= m.SpanCount; ++s) {
        for (int p = 0; p <= PointCount; ++p)
            f(s + 2, p, offset + r.PointX(p, s));
        offset += m.spanLength(s);
    }
    if (m.LeftCantileverLength > 0)
        for (int p = 0; p <= PointCount; ++p)
            f(1, p, r.CantileverPointX(p, 1));
    if (m.RightCantileverLength > 0)
        for (int p = 0; p <= PointCount; ++p)
            f(2, p, offset + m.RightCantileverLength - r.CantileverPointX(p, 2));
}

// The summary places of member `member` at point p: 1 a span's left end or a
// cantilever's support, 2 a span's right end, 3 the span's largest moment.
template <typename F>
void forEachPlace(const Model& m, int member, int p, F&& f)
{
    if (member <= 2) {
        if (p == PointCount)
            f(1);
        return;
    }
    // The places are tested independently, so one point can fill several columns: a span whose
    // largest moment sits at its left end writes places 1 and 3.
    const int s = member - 2;
    if (p == 0)
        f(1);
    if (p == PointCount)
        f(2);
    // The comparison is exact, so SpanMaxDesignMomentX must hold a value that PointX itself
    // yields; a rounded x would leave place 3 unwritten.
    if (m.Results.PointX(p, s) == m.Results.SpanMaxDesignMomentX(s))
        f(3);
}

// Compares magnitudes but returns the value with its sign; on a tie b wins.
double larger(double a, double b)
{
    return std::abs(a) > std::abs(b) ? a : b;
}

} // namespace

void ComputeDesignStresses(Model& m)
{
    DesignResults& d = m.Design;
    const SectionValues& sv = m.Section;
    const AnalysisResults& r = m.Results;
    d.NormalStressLine.redim(Bounds{0, PointCount}, Bounds{1, 2}, Bounds{1, MemberCount});
    d.ShearStressLine.redim(Bounds{0, PointCount}, Bounds{1, MemberCount});
    d.EquivalentStressLine.redim(Bounds{0, PointCount}, Bounds{1, MemberCount});
    d.StressSummaryTable.redim(Bounds{1, 8}, Bounds{1, 3}, Bounds{1, MemberCount});
    // The maxima start at 0 and are updated with >= or <=, so among equal values the last point
    // visited gives the x. An unstressed beam thus reports the x of the last point walked, not 0.
    d.MaxCompressiveStress = d.MaxCompressiveStressX = d.MaxTensileStress = d.MaxTensileStressX = 0;
    d.MaxAbsNormalStress = d.BeamMaxShearStress = d.BeamMaxShearStressX = 0;
    d.MaxEquivalentStress = d.MaxEquivalentStressX = 0;
    d.PlasticShapeFactorY = d.PlasticShapeFactorZ = 0;
    // The 10 turns N/mm² into kN/cm². A yield strength of 240 with a partial factor of 1.1 gives
    // 21.82 for normal stress and, divided by √3, 12.60 for shear.
    d.DesignYieldStrength = m.YieldStrength / (10 * m.PartialFactorSteel);
    d.DesignShearStrength = m.YieldStrength / (std::sqrt(3.0) * 10 * m.PartialFactorSteel);
    const double fyd = d.DesignYieldStrength;

    // Profiles that match neither branch keep factors of 0, which later tests read as "no shape
    // factor", not as a divisor.
    const bool ownI = m.ProfileSeries == OwnProfileSeries && sv.ProfileKind == 1;
    if (isIType(m.ProfileSeries) || (ownI && !m.WeldedProfile)) {
        d.PlasticShapeFactorY = 1.14;
        d.PlasticShapeFactorZ = 1.25;
    } else if (ownI) {
        // An own row brings its own moduli; the larger one gives the smaller
        // factor, on the safe side.
        const double wy = std::max(sv.SectionWyo, sv.SectionWyu), wz = std::max(sv.SectionWzo, sv.SectionWzu);
        // Without a quotient the factor keeps its floor of 1.
        const auto factor = [fyd](double mpl, double w) {
            // isnormal turns away a zero, infinite or NaN product before the division. With mpl
            // 5500 kNcm, w 220 cm³ and fyd 21.82 the quotient is 1.146; results outside 1 to 1.25
            // are clamped.
            return std::isnormal(w * fyd) ? std::clamp(mpl / (w * fyd), 1.0, 1.25) : 1.0;
        };
        d.PlasticShapeFactorY = factor(sv.PlasticMomentY, wy);
        d.PlasticShapeFactorZ = factor(sv.PlasticMomentZ, wz);
    }

    // A turned profile bends about z, so moduli, shape factor and shear area must all change axis
    // together.
    const bool rotated = m.ProfileRotated != 0;
    const double wc = rotated ? sv.SectionWzo : sv.SectionWyo;
    const double wt = rotated ? sv.SectionWzu : sv.SectionWyu;
    const double alpha = rotated ? d.PlasticShapeFactorZ : d.PlasticShapeFactorY;
    const double shearArea = rotated ? sv.ShearAreaVy : sv.ShearAreaVz;
    const bool angleRaise = (m.ProfileSeries == 12 || m.ProfileSeries == 13) && m.SteelAngleStressIncrease;
    // Each stress needs its own section value; an own row may lack one. The
    // equivalent stress and the elastic check need them all.
    const bool compressionSide = wc > 0, tensionSide = wt > 0, shear = shearArea > 0;
    d.StressesPossible = compressionSide && tensionSide && shear;
    d.CompressionStressPossible = compressionSide;
    d.TensionStressPossible = tensionSide;
    d.ShearStressPossible = shear;

    forEachPoint(m, [&](int member, int p, double x) {
        const double md = std::abs(r.DesignMomentLine(p, 2, member)) > std::abs(r.DesignMomentLine(p, 1, member))
            ? r.DesignMomentLine(p, 2, member)
            : r.DesignMomentLine(p, 1, member);
        // The sign of md is dropped: wc gives the compressive stress, never positive, and wt the
        // tensile one, never negative. The 100 turns kNm into kNcm, so 60 kNm on 300 cm³ gives 20
        // kN/cm².
        double s1 = compressionSide ? -std::abs(md) * 100 / wc : 0.0;
        double s2 = tensionSide ? std::abs(md) * 100 / wt : 0.0;
        // The reduced values are what everything below uses, including the maxima, the equivalent
        // stress and later the b/t limits. With alpha 1.14 a stress of 20 goes on as 17.54.
        if (m.ApplyAlphaPlStar && alpha != 0) {
            s1 /= alpha;
            s2 /= alpha;
        }
        if (angleRaise) {
            s1 *= 1.3;
            s2 *= 1.3;
        }
        d.NormalStressLine(p, 1, member) = s1;
        d.NormalStressLine(p, 2, member) = s2;
        if (s2 >= d.MaxTensileStress) {
            d.MaxTensileStress = s2;
            d.MaxTensileStressX = x;
        }
        if (s1 <= d.MaxCompressiveStress) {
            d.MaxCompressiveStress = s1;
            d.MaxCompressiveStressX = x;
        }
        const double v = larger(r.DesignShearLine(p, 1, member), r.DesignShearLine(p, 2, member));
        const double tau = shear ? std::abs(v) / shearArea : 0.0;
        d.ShearStressLine(p, member) = tau;
        if (tau >= d.BeamMaxShearStress) {
            d.BeamMaxShearStress = tau;
            d.BeamMaxShearStressX = x;
        }
        const double sigma = std::abs(s1) > std::abs(s2) ? s1 : s2;
        // For sigma 16 and tau 5 this is √(256 + 75) = 18.19. With a section value missing the
        // line holds 0, and StressesPossible tells that apart from a real zero.
        const double sv2 = d.StressesPossible ? std::sqrt(sigma * sigma + 3 * tau * tau) : 0.0;
        d.EquivalentStressLine(p, member) = sv2;
        if (d.StressesPossible && sv2 >= d.MaxEquivalentStress) {
            d.MaxEquivalentStress = sv2;
            d.MaxEquivalentStressX = x;
        }
        forEachPlace(m, member, p, [&](int place) {
            d.StressSummaryTable(1, place, member) = s1;
            d.StressSummaryTable(2, place, member) = s2;
            d.StressSummaryTable(3, place, member) = tau;
            d.StressSummaryTable(4, place, member) = sv2;
        });
    });
    // Can be formed only after the walk has settled both maxima; CheckWidthToThickness builds its
    // elastic limits on it.
    d.MaxAbsNormalStress = std::max(std::abs(d.MaxCompressiveStress), std::abs(d.MaxTensileStress));
}

ElasticUtilization ElasticCheck(double etaSigma, double etaTau, double sigmaVOverFyd, bool localPlasticity)
{
    // Local plasticity grants 10 % on the equivalent stress, but only up to an etaSigma of 0.8.
    // Ratios of 0.7 and 0.6 with an equivalent ratio of 0.922 give 0.838, which then governs over
    // 0.7.
    const double etaV = localPlasticity && etaSigma <= 0.8 ? sigmaVOverFyd / 1.1 : sigmaVOverFyd;
    ElasticUtilization u;
    u.eta = std::max(etaSigma, etaTau);
    const bool counts = etaTau > 0.5 && etaSigma > 0.5;
    // 1000000 marks an equivalent stress that does not count because one of the ratios is 0.5 or
    // less. It is kept out of eta but does reach row 7 of the summary table.
    u.etaV = counts ? etaV : 1000000;
    if (counts && etaV > u.eta)
        u.eta = etaV;
    return u;
}

double PlasticInteraction(double rM, double rV, bool aboutZ)
{
    const double limit = aboutZ ? 0.25 : 0.33;
    // Up to the limit shear is ignored altogether, even where it is the larger ratio: rM 0.1 with
    // rV 0.3 returns 0.1.
    if (rV <= limit)
        return rM;
    // For rM 0.8 and rV 0.5 this gives 0.889 about y and 0.965 about z. Past 0.9 it is only a
    // lower bound: rM 0.2 and rV 1.1 about y give 0.583, and 1.1 is returned.
    const double formula = aboutZ ? 0.95 * rM + 0.82 * rV * rV : 0.88 * rM + 0.37 * rV;
    if (rV <= 0.9)
        return formula;
    // Past the tables' range the larger ratio governs, but never below the
    // formula, which would otherwise drop just past 0.9.
    return std::max({rM, rV, formula});
}

namespace {

// Both checks call this before their early returns, so a check that cannot be made leaves a
// maximum of 0 rather than an older result.
void startUtilization(DesignResults& d)
{
    d.StressUtilization.redim(Bounds{0, PointCount}, Bounds{1, MemberCount});
    d.StressUtilizationMax = d.StressUtilizationMaxX = 0;
}

void track(DesignResults& d, double eta, double x)
{
    if (eta >= d.StressUtilizationMax) {
        d.StressUtilizationMax = eta;
        d.StressUtilizationMaxX = x;
    }
}

} // namespace

void CheckStressesElastic(Model& m)
{
    DesignResults& d = m.Design;
    startUtilization(d);
    const double fyd = d.DesignYieldStrength, tauRd = d.DesignShearStrength;
    // This branch fills only rows 5 and 6 of the summary; the utilization line, its maximum and
    // rows 7 and 8 need all section values and get no result here.
    if (!d.StressesPossible || fyd <= 0 || tauRd <= 0) {
        // ητ needs the shear area alone, ησ both moduli alone: each stands
        // where the other's section value is missing.
        const bool sigma = d.CompressionStressPossible && d.TensionStressPossible && fyd > 0;
        const bool tau = d.ShearStressPossible && tauRd > 0;
        if (sigma || tau)
            forEachPoint(m, [&](int member, int p, double) {
                forEachPlace(m, member, p, [&](int place) {
                    if (sigma)
                        d.StressSummaryTable(5, place, member)
                            = std::max(std::abs(d.NormalStressLine(p, 1, member)),
                                       std::abs(d.NormalStressLine(p, 2, member)))
                            / fyd;
                    if (tau)
                        d.StressSummaryTable(6, place, member) = d.ShearStressLine(p, member) / tauRd;
                });
            });
        return;
    }
    forEachPoint(m, [&](int member, int p, double x) {
        const double es
            = std::max(std::abs(d.NormalStressLine(p, 1, member)), std::abs(d.NormalStressLine(p, 2, member))) / fyd;
        const double et = d.ShearStressLine(p, member) / tauRd;
        const ElasticUtilization u
            = ElasticCheck(es, et, d.EquivalentStressLine(p, member) / fyd, m.SteelLocalPlasticity);
        d.StressUtilization(p, member) = u.eta;
        track(d, u.eta, x);
        forEachPlace(m, member, p, [&](int place) {
            d.StressSummaryTable(5, place, member) = es;
            d.StressSummaryTable(6, place, member) = et;
            d.StressSummaryTable(7, place, member) = u.etaV;
            d.StressSummaryTable(8, place, member) = u.eta;
        });
    });
}

void CheckStressesPlastic(Model& m)
{
    DesignResults& d = m.Design;
    const AnalysisResults& r = m.Results;
    startUtilization(d);
    d.PlasticCheckTable.redim(Bounds{1, 5}, Bounds{1, 3}, Bounds{1, MemberCount});
    const bool rotated = m.ProfileRotated != 0;
    const double mpl = rotated ? m.Section.PlasticMomentZ : m.Section.PlasticMomentY;
    const double vpl = rotated ? m.Section.PlasticShearY : m.Section.PlasticShearZ;
    if (!d.PlasticPossible || mpl <= 0 || vpl <= 0) {
        // Also clears the flag when only the local resistances fail the test, so that it agrees
        // with the empty table.
        d.PlasticPossible = false;
        return;
    }
    forEachPoint(m, [&](int member, int p, double x) {
        const double md = std::abs(r.DesignMomentLine(p, 1, member)) > std::abs(r.DesignMomentLine(p, 2, member))
            ? r.DesignMomentLine(p, 1, member)
            : r.DesignMomentLine(p, 2, member);
        const double vd = std::abs(r.DesignShearLine(p, 1, member)) > std::abs(r.DesignShearLine(p, 2, member))
            ? r.DesignShearLine(p, 1, member)
            : r.DesignShearLine(p, 2, member);
        // Moments are in kNm and mpl in kNcm: 120 kNm against 15000 gives 0.8. Neither the shape
        // factor nor the angle raise enters here.
        const double rM = 100 * std::abs(md) / mpl, rV = std::abs(vd) / vpl;
        const double eta = PlasticInteraction(rM, rV, rotated);
        d.StressUtilization(p, member) = eta;
        track(d, eta, x);
        forEachPlace(m, member, p, [&](int place) {
            const double row[] = {std::abs(md), std::abs(vd), rM, rV, eta};
            for (int i = 0; i < 5; ++i)
                d.PlasticCheckTable(i + 1, place, member) = row[i];
        });
    });
}

void CheckWidthToThickness(Model& m)
{
    DesignResults& d = m.Design;
    // All four values stay 0 on the early returns below, so a limit of 0 means that none was
    // formed.
    d.WebSlendernessLimit = d.FlangeSlendernessLimit = d.WebSlendernessRatio = d.FlangeSlendernessRatio = 0;
    if (m.YieldStrength <= 0 || m.PartialFactorSteel <= 0)
        return;
    const bool iType = isIType(m.ProfileSeries), rotated = m.ProfileRotated != 0;
    const double gs = m.PartialFactorSteel * 10 * d.MaxAbsNormalStress; // γM σ' [N/mm²]
    const double eps = std::sqrt(240 / m.YieldStrength);
    // Stresses reduced by α*pl lean on a partly plastic section: DIN 18800-1
    // then asks for the b/t limits of the elastic-plastic method.
    const double alphaPl = rotated ? d.PlasticShapeFactorZ : d.PlasticShapeFactorY;
    const bool partlyPlastic = m.ApplyAlphaPlStar && alphaPl != 0;
    // Any method other than 1 takes the elastic-plastic limits, and so does method 1 once the
    // shape factor has reduced the stresses.
    const bool elastic = m.StressMethod == 1 && !partlyPlastic;
    // The elastic limits follow the largest normal stress: without bending
    // they cannot be formed. The elastic-plastic ones need fy,k alone.
    if (elastic && d.MaxAbsNormalStress <= 0)
        return;
    double web = 0, flange = 0;
    if (elastic) {
        const double plate = 133 * std::sqrt(240 / gs);
        if (iType) {
            web = plate;
            flange = 305 * std::sqrt((rotated ? 0.57 : 0.43) / gs);
        } else {
            // Both walls of a hollow section are plates supported on two
            // edges; the compressed one under uniform stress.
            const double wall = 37.8 * std::sqrt(240 / gs);
            web = rotated ? wall : plate;
            flange = rotated ? plate : wall;
        }
    } else if (iType) {
        // Bending alone: half the web in compression, the compressed flange whole.
        web = common::elasticPlasticInternalLimit(0.5, eps);
        flange = common::elasticPlasticOutstandLimit(1.0, eps);
    } else {
        const double bent = common::elasticPlasticInternalLimit(0.5, eps);
        const double compressed = common::elasticPlasticInternalLimit(1.0, eps);
        // Turning a hollow section swaps the roles of its walls: the web becomes the uniformly
        // compressed one and the flange the one in bending.
        web = rotated ? compressed : bent;
        flange = rotated ? bent : compressed;
    }
    d.WebSlendernessLimit = web;
    d.FlangeSlendernessLimit = flange;
    // A ratio above 1 means the plate is more slender than its limit allows.
    d.WebSlendernessRatio = m.Section.WebSlenderness / web;
    d.FlangeSlendernessRatio = m.Section.FlangeSlenderness / flange;
}

} // namespace steelbeam
