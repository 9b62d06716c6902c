#include "programs/steelbeam/design/steel_design.h"

#include "programs/steelbeam/analysis/beam_analysis.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace steelbeam {

namespace {

constexpr double ShearModulus = 8100; // kN/cm²

// (κ, k) of the cantilever under a uniform load at its centroid and at its
// bottom flange; 0.36 is not among the first.
constexpr double CentreKappa[] = {0,    0.02, 0.04, 0.06, 0.08, 0.10, 0.12, 0.14, 0.16, 0.18,
                                  0.20, 0.22, 0.24, 0.26, 0.28, 0.30, 0.32, 0.34, 0.38, 0.40};
constexpr double CentreK[] = {12.5, 20, 24, 27, 29, 30, 32, 33, 34, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46};
constexpr double BottomKappa[]
    = {0, 0.02, 0.04, 0.06, 0.08, 0.10, 0.12, 0.14, 0.16, 0.18, 0.20, 0.22, 0.24, 0.26, 0.28, 0.30};
constexpr double BottomK[] = {12.5, 25, 33, 39, 44, 48, 52, 56, 59, 62, 65, 68, 71, 74, 76, 79};

template <std::size_t N>
double nearestEntry(const double (&kappa)[N], const double (&k)[N], double x)
{
    double found = 0;
    for (std::size_t i = 0; i + 1 < N; ++i)
        if (kappa[i] <= x && x <= kappa[i + 1])
            found = std::abs(x - kappa[i]) <= std::abs(kappa[i + 1] - x) ? k[i] : k[i + 1];
    return found;
}

// ψ: the smaller end moment over the larger, -1..1.
double endMomentRatio(double ma, double mb, double previous)
{
    if (ma == 0 && mb == 0)
        return previous;
    const double psi = std::abs(ma) >= std::abs(mb) ? mb / ma : ma / mb;
    return std::clamp(psi, -1.0, 1.0);
}

double largerMagnitude(double a, double b)
{
    return std::abs(b) > std::abs(a) ? b : a;
}

// κM after DIN 18800-2 with the beam coefficient n.
double reductionFactor(double lambdaM, double n)
{
    return std::pow(1 / (1 + std::pow(lambdaM, 2 * n)), 1 / n);
}

struct SpanLoads {
    bool line = false, point = false, moment = false;
    bool any() const { return line || point || moment; }
};

// The kinds of load that act on span s: a row whose values are all 0 (of
// those its kind loads), or whose factor is 0, does not (the analysis
// multiplies its loads by it). A row that acts names the span the analysis
// loads it on, so a point row on span 1,3 is a point load of span 1.
SpanLoads loadsOfSpan(const Model& m, int s)
{
    SpanLoads l;
    l.line = m.BeamLoadG != 0 || m.BeamLoadQ != 0;
    for (int row = 1; row <= m.LoadCount; ++row) {
        // A point load, a uniform load and a point moment load the values at
        // their start (columns 3 and 4) alone; the trapezoids those at both ends.
        // Its Q values (columns 4 and 6) the analysis loads only under an
        // action 1 to 4 (column 9).
        const int kind = int(m.LoadTable(row, 2));
        const int lastValue = kind >= 1 && kind <= 3 ? 4 : 6;
        const int action = wholeLoadNumber(m.LoadTable(row, 9));
        const bool qLoads = action >= 1 && action <= ActionTypeCount;
        bool acts = false;
        for (int c = 3; c <= lastValue; ++c)
            acts = acts || (m.LoadTable(row, c) != 0 && (c % 2 == 1 || qLoads));
        acts = acts && m.LoadTable(row, 10) != 0;
        // A partial trapezoid of no length (column 8) the analysis skips.
        if (kind == 5 && m.LoadTable(row, 8) <= 0)
            acts = false;
        if (!acts || wholeLoadNumber(m.LoadTable(row, 1)) != s)
            continue;
        switch (kind) {
        case 1: l.point = true; break;
        case 3: l.moment = true; break;
        case 2:
        case 4:
        case 5: l.line = true; break;
        default: break;
        }
    }
    return l;
}

void resetMembers(const Model& m, DesignResults& d)
{
    const Bounds members{1, m.SpanCount + 2};
    d.LtbRequired.redim(members);
    for (int i = 1; i <= m.SpanCount + 2; ++i)
        d.LtbRequired(i) = 1;
    for (auto* a : {&d.LtbActualSpacing, &d.LtbPermittedSpacing, &d.LtbZeta, &d.LtbCorrectionFactor,
                    &d.LtbEndMomentRatio, &d.LtbCriticalMoment, &d.LtbSlenderness, &d.LtbReductionFactor,
                    &d.LtbBeamFactorN, &d.LtbExponentFactor, &d.LtbUtilization})
        a->redim(members);
    d.LtbUnchecked.redim(members);
    d.LtbSpanMoment.redim(Bounds{1, std::max<int>(1, m.SpanCount)});
}

// λM, κM and η of member mem from its MKi,y,d. A MKi,y,d that is not
// positive leaves this member unchecked: with λM 0 and κM 1 its η would be
// |M| / Mpl,y,d, on the unsafe side.
void finishMember(const Model& m, DesignResults& d, int mem, double moment, double mki, double spacing, double n)
{
    const SectionValues& sv = m.Section;
    const double mpl = sv.PlasticMomentY;
    d.LtbCriticalMoment(mem) = mki;
    d.LtbBeamFactorN(mem) = n;
    if (!(mki > 0)) {
        d.LtbUnchecked(mem) = 1;
        return;
    }
    const double lambdaM = std::sqrt(mpl / (100 * mki));
    d.LtbSlenderness(mem) = lambdaM;
    const double h = sv.ProfileHeight / 10, b = sv.FlangeWidth / 10, t = sv.FlangeThickness / 10;
    const double cLim = h > 0 ? 200 * (b * t / h) * 240 / m.YieldStrength : 0;
    double kappaM = 1;
    if (!((sv.ProfileHeight <= 600 && spacing <= cLim) || lambdaM <= 0.4))
        kappaM = reductionFactor(lambdaM, n);
    d.LtbReductionFactor(mem) = kappaM;
    const double eta = std::abs(moment) / (kappaM * mpl / 100);
    d.LtbUtilization(mem) = eta;
    if (eta >= d.LtbMaxUtilization)
        d.LtbMaxUtilization = eta;
}

} // namespace

double CantileverBucklingCoefficient(double kappa, int loadPosition)
{
    double k = 0;
    if (loadPosition == 1)
        k = 12.83;
    else if (loadPosition == 2)
        k = kappa > 0.4 ? 46 + 40 * (kappa - 0.4) : nearestEntry(CentreKappa, CentreK, kappa);
    else if (loadPosition == 3)
        k = kappa > 0.3 ? 79 + 125 * (kappa - 0.3) : nearestEntry(BottomKappa, BottomK, kappa);
    return k == 0 ? 12.83 : k;
}

void CheckLateralTorsionalBuckling(Model& m)
{
    DesignResults& d = m.Design;
    const AnalysisResults& r = m.Results;
    const SectionValues& sv = m.Section;
    // Nothing of an earlier check may stand for this one.
    resetMembers(m, d);
    d.LtbMaxUtilization = 0;
    d.LtbCheckNeeded = true;
    d.LtbAnyMemberRequired = false;
    d.LoadPointOffset = 0;

    const int series = m.ProfileSeries, kind = sv.ProfileKind;
    const bool rotated = m.ProfileRotated != 0;
    if (series >= 12 && series <= 28)
        return;
    if (series == OwnProfileSeries && (kind == 7 || kind == 8 || kind == 2 || kind == 3))
        return;
    if ((series == OwnProfileSeries && kind == 1 && rotated) || (series == OwnProfileSeries && kind >= 4 && kind <= 6)
        || ((series <= 11 || series == TaperedISeries) && rotated)
        || (m.CompressionFlangeRestraint == 3 && m.RestraintSpacing == 0) || m.CompressionFlangeRestraint == 1) {
        d.LtbCheckNeeded = false;
        return;
    }
    // The check applies: where its values cannot be formed, it is a check
    // that could not be made, not one that was not needed.
    d.LtbAnyMemberRequired = true;
    if (!d.LtbPossible)
        return;

    const double E = m.ElasticModulus, fyk = m.YieldStrength, gM = m.PartialFactorSteel;
    const double lambdaA = std::numbers::pi * std::sqrt(10 * E / fyk);
    d.ReferenceSlenderness = lambdaA;
    const double mpl = sv.PlasticMomentY;
    const bool continuous = m.LeftCantileverLength > 0 || m.RightCantileverLength > 0 || m.SpanCount > 1
        || m.LeftEndCondition == 1 || m.RightEndCondition == 1;
    const auto& dml = r.DesignMomentLine;

    for (int s = 1; s <= m.SpanCount; ++s) {
        const int mem = s + 2;
        double line2Max = dml(0, 2, mem);
        for (int p = 0; p <= PointCount; ++p)
            line2Max = std::max(line2Max, dml(p, 2, mem));
        d.LtbSpanMoment(s) = line2Max;
        // The largest value of the maximum line: the field moment with the
        // top flange in compression, or, for a span hogging everywhere, the
        // smallest hogging moment with the bottom flange in compression.
        float M = float(line2Max);
        if (std::abs(M) < 0.0001f)
            M = 0;

        double zeta = 0, kc = 0, psi = 0;
        if (m.ZetaChoice >= 1 && m.ZetaChoice <= 3) {
            static constexpr double fixedZeta[] = {1.0, 1.12, 1.35}, fixedKc[] = {1.0, 0.94, 0.86};
            zeta = fixedZeta[m.ZetaChoice - 1];
            kc = fixedKc[m.ZetaChoice - 1];
        } else if (m.ZetaChoice == 4) {
            const SpanLoads loads = loadsOfSpan(m, s);
            if (!loads.any()) {
                const double a1 = dml(0, 1, mem), a2 = dml(0, 2, mem), b1 = dml(PointCount, 1, mem),
                             b2 = dml(PointCount, 2, mem);
                if (a1 == b1 && a2 == b2)
                    zeta = 1;
                const double ma = largerMagnitude(a1, a2), mb = largerMagnitude(b1, b2);
                const auto byEnds = [&] {
                    psi = endMomentRatio(ma, mb, psi);
                    kc = 1 / (1.33 - 0.33 * psi);
                };
                if (a1 <= 0 && a2 <= 0 && b1 >= 0 && b2 >= 0)
                    byEnds();
                if (a1 >= 0 && a2 >= 0 && b1 <= 0 && b2 <= 0)
                    byEnds();
                if (a1 >= 0 && a2 >= 0 && b1 >= 0 && b2 >= 0)
                    byEnds();
                if (a1 <= 0 && a2 <= 0 && b1 <= 0 && b2 <= 0)
                    byEnds();
                if ((a1 <= 0 && a2 >= 0 && b1 >= 0 && b2 <= 0) || (a1 >= 0 && a2 <= 0 && b1 <= 0 && b2 >= 0)) {
                    const double psi1 = endMomentRatio(a1, b1, psi), psi2 = endMomentRatio(a2, b2, psi);
                    const double z1 = 1.77 - 0.77 * psi1, z2 = 1.77 - 0.77 * psi2;
                    psi = z1 >= z2 ? psi1 : psi2;
                    kc = 1 / (1.33 - 0.33 * psi);
                }
                if (kc == 0)
                    kc = 1;
            } else if (loads.line) {
                kc = 0.94;
            } else {
                kc = 0.86;
            }
            if (continuous) {
                ComputeSpanEndMoments(m, s);
                ComputeZetaFromMoments(d);
                zeta = d.ZetaFromMoments != 0 ? d.ZetaFromMoments : 1;
            } else if (loads.any()) {
                // The rules of the load kinds in their order, a later one
                // overwriting: point loads without moments 1.35, moments
                // alone 1.0, point loads and moments 1.35, line loads without
                // point loads 1.12; all three kinds take the smallest, 1.0.
                const bool U = loads.line, P = loads.point, Mo = loads.moment;
                if (P && !Mo)
                    zeta = 1.35;
                if (!U && !P && Mo)
                    zeta = 1.0;
                if (!U && P && Mo)
                    zeta = 1.35;
                if (U && !P)
                    zeta = 1.12;
                if (U && P && Mo)
                    zeta = 1.0;
            }
        }
        if (kc == 0)
            kc = 1;
        d.LtbZeta(mem) = zeta;
        d.LtbCorrectionFactor(mem) = kc;
        d.LtbEndMomentRatio(mem) = psi;

        const double c = m.CompressionFlangeRestraint == 2 ? m.spanLength(s) * 100 : m.RestraintSpacing * 100;
        d.LtbActualSpacing(mem) = c;
        const double half = sv.ProfileHeight / 20;
        const int pos = m.LoadPosition;
        double zp = pos == 1 ? -half : pos == 3 ? half : 0;
        if (M < 0)
            zp = -zp;
        d.LoadPointOffset = zp;
        const double zulC = M == 0 ? 5000 : 0.5 * mpl / (std::abs(M) * 100) * sv.GyrationRadiusIzg * lambdaA / kc;
        d.LtbPermittedSpacing(mem) = zulC;
        if (zulC >= c) {
            d.LtbRequired(mem) = 0;
            continue;
        }
        d.LtbRequired(mem) = 1;

        double mki = 0;
        if (sv.ProfileHeight <= 600 && m.SimplifiedCriticalMoment) {
            const double b = sv.FlangeWidth / 10, t = sv.FlangeThickness / 10, h = sv.ProfileHeight / 10;
            mki = 1.32 * b * t * E * sv.SectionIy / (c * h * h * gM) / 100;
        } else if (sv.SectionIz > 0) {
            const double nki = std::numbers::pi * std::numbers::pi * E * sv.SectionIz / (c * c * gM);
            const double t2 = (sv.WarpingConstant + 0.039 * c * c * sv.TorsionConstant) / sv.SectionIz;
            mki = zeta * nki * (std::sqrt(t2 + 0.25 * zp * zp) + 0.5 * zp) / 100;
        }
        double kn = 1;
        if (psi >= 0.75)
            kn = 0.8;
        else if (psi > 0.5)
            kn = 0.8 + 0.2 * (0.75 - psi) / 0.25;
        d.LtbExponentFactor(mem) = kn;
        finishMember(m, d, mem, M, mki, c, (m.WeldedProfile ? 2.0 : 2.5) * kn);
    }

    if (m.LeftCantileverLength != 0 || m.RightCantileverLength != 0)
        CheckCantileverBuckling(m);

    if (m.LeftCantileverLength == 0)
        d.LtbRequired(1) = 0;
    if (m.RightCantileverLength == 0)
        d.LtbRequired(2) = 0;
    d.LtbAnyMemberRequired = false;
    bool anyChecked = false;
    for (int i = 1; i <= m.SpanCount + 2; ++i) {
        d.LtbAnyMemberRequired = d.LtbAnyMemberRequired || d.LtbRequired(i) != 0;
        anyChecked = anyChecked || (d.LtbRequired(i) != 0 && d.LtbUnchecked(i) == 0);
    }
    // Where no member could be checked the whole check could not be made.
    if (!anyChecked && d.ltbAnyUnchecked())
        d.LtbPossible = false;
}

QString UncheckedBucklingMembersText(const Model& m)
{
    const DesignResults& d = m.Design;
    QStringList names;
    for (int s = 1; s <= m.SpanCount; ++s)
        if (d.ltbUnchecked(s + 2))
            names << QStringLiteral("Feld %1").arg(s);
    if (d.ltbUnchecked(1))
        names << QStringLiteral("Kragarm links");
    if (d.ltbUnchecked(2))
        names << QStringLiteral("Kragarm rechts");
    return names.isEmpty() ? QString() : QStringLiteral("Nachweis nicht möglich: ") + names.join(QStringLiteral(", "));
}

void CheckCantileverBuckling(Model& m)
{
    DesignResults& d = m.Design;
    const AnalysisResults& r = m.Results;
    const SectionValues& sv = m.Section;
    d.LoadPointOffset = 0;
    d.LtbAnyMemberRequired = true;
    const double E = m.ElasticModulus, gM = m.PartialFactorSteel;
    for (int mem = 1; mem <= 2; ++mem) {
        const double l = mem == 1 ? m.LeftCantileverLength : m.RightCantileverLength;
        if (l == 0)
            continue;
        double m1 = 0, m2 = 0;
        for (int p = 0; p <= PointCount; ++p) {
            if (std::abs(r.DesignMomentLine(p, 1, mem)) >= std::abs(m1))
                m1 = r.DesignMomentLine(p, 1, mem);
            if (std::abs(r.DesignMomentLine(p, 2, mem)) >= std::abs(m2))
                m2 = r.DesignMomentLine(p, 2, mem);
        }
        const float M = float(std::abs(m1) >= std::abs(m2) ? m1 : m2);
        const double c = m.CompressionFlangeRestraint == 2 ? 200 * l : 200 * m.RestraintSpacing;
        d.LtbActualSpacing(mem) = c;
        d.LtbPermittedSpacing(mem) = 0;
        if (!(c > 0)) {
            d.LtbRequired(mem) = 0;
            continue;
        }
        d.LtbRequired(mem) = 1;
        const double L = m.CompressionFlangeRestraint == 2 ? l : m.RestraintSpacing;
        const double cm2 = (100 * L) * (100 * L);
        const double kappa
            = sv.TorsionConstant > 0 ? E * sv.WarpingConstant / (cm2 * ShearModulus * sv.TorsionConstant) : 0;
        const double k = CantileverBucklingCoefficient(kappa, m.LoadPosition);
        const double qki = k * std::sqrt(E * sv.SectionIz * ShearModulus * sv.TorsionConstant) / cm2 / L;
        const double mki = qki * L * L / (2 * gM);
        d.LtbExponentFactor(mem) = 1;
        finishMember(m, d, mem, M, mki, c, m.WeldedProfile ? 2.0 : 2.5);
    }
}

} // namespace steelbeam
