/*
 * Checks the pressure across the grain where the beam rests on its supports and leaves the result,
 * or the reason why there is none, in m.Design. CheckBearingPressure first sets the contact
 * lengths, then turns away input without a usable resistance, then forms load cases per support
 * and axis and keeps the worst. It reads the support forces in m.Results and GoverningKmodBending,
 * so the analysis and the bending check have to run before it.
 */
#include "programs/timberbeam/design/check_support.h"
#include "programs/timberbeam/design/checks.h"

#include <algorithm>
#include <vector>

namespace timberbeam {

using common::Bounds;

namespace {

// psi1 applies to the leading accompanying action, psi2 to the ones that go with it.
struct Psi {
    double psi1, psi2;
};

// psi1 and psi2 of the accidental combination per action type 1..4.
Psi accidentalPsi(const Model& m, int action)
{
    switch (action) {
    case 1:
        switch (m.ImposedLoadCategory) {
        case 1: return {0.5, 0.3};
        case 2: return {0.7, 0.6};
        case 3: return {0.9, 0.8};
        default: return {0.7, 0.5};
        }
    case 2: return {0.5, 0.2};
    // With psi2 = 0 wind adds nothing unless it leads.
    case 3: return {0.5, 0.0};
    // Action type 4 ends here and so takes 0.7 and 0.5, whatever the load category.
    default: return {0.7, 0.5};
    }
}

// An entry outside the array counts as no force, so results with fewer supports or action types
// can still be read.
double force(const Array<double, 3>& a, int i, int t, int axis)
{
    return a.inRange(i, t, axis) ? a(i, t, axis) : 0.0;
}

double kc90Of(const Model& m, int support)
{
    return m.SupportKc90.inRange(support) ? m.SupportKc90(support) : 1.0;
}

// F is the design force, already multiplied by its load factors. The default kmod of 0 gives no
// resistance, so a case left at its defaults is skipped later.
struct Case {
    double F = 0;
    double kmod = 0;
    double gammaM = 1;
};

} // namespace

void CheckBearingPressure(Model& m)
{
    DesignResults& d = m.Design;
    const AnalysisResults& r = m.Results;
    const int n = std::clamp<int>(m.SpanCount, 1, MaxSpans), supports = n + 1;
    // The shear kmod is still 0 when shear was not checked or found no utilization above 0; the
    // bending value then stands in.
    if (d.GoverningKmodShear == 0)
        d.GoverningKmodShear = d.GoverningKmodBending;
    d.BearingLengths.redim(Bounds{1, supports});
    d.BearingForces.redim(Bounds{1, supports}, Bounds{1, 2});
    d.BearingStresses.redim(Bounds{1, supports}, Bounds{1, 2});
    d.EtaBearingZ = d.EtaBearingY = d.EtaBearing = 0;
    d.BearingGoverningSupport = 1;
    d.GoverningKmodBearing = 0;
    d.BearingChecked = false;
    d.BearingNotPossible = false;
    d.BearingNotPossibleText.clear();
    // Records the reason in both the flag and the result line, but does not end the check: the
    // caller has to return after it.
    const auto notPossible = [&d](const QString& reason) {
        d.BearingNotPossible = true;
        d.BearingNotPossibleText =
            QStringLiteral("Pressung: kein Nachweis möglich (") + reason + QStringLiteral(") !");
        d.Lines[3] = {d.BearingNotPossibleText, true};
    };

    const std::optional<KmodValues> kv = kmodValues(m);
    const auto width = [&m](int i) { return m.SupportWidths.inRange(i) ? m.SupportWidths(i) : 0.0; };
    // The lengths are set before the early returns, so they are there even when no check follows.
    for (int i = 1; i <= supports; ++i) {
        const double w = width(i), u = std::min(3.0, w);
        double len = w;
        if (m.BearingOverhang) {
            const bool cantileverBeyond =
                (i == 1 && m.LeftCantileverLength > 0) || (i == supports && m.RightCantileverLength > 0);
            // The overhang adds up to 3 cm on a side where the beam goes on, and on one side at a
            // beam end. A width of 12 gives 18 at an inner support and 15 at an end without
            // cantilever; a width of 2 gives 6 and 4.
            len = (i > 1 && i < supports) || cantileverBeyond ? w + 2 * u : w + u;
        }
        d.BearingLengths(i) = len;
    }
    if (!kv) {
        notPossible(noKmodReason(m));
        return;
    }
    const KmodValues& k = *kv;
    // kmod of the combinations with every present action: the largest.
    double kAll = k.permanent;
    if (m.HasSnowLoads)
        kAll = std::max(kAll, k.snow);
    if (m.HasWindLoads)
        kAll = std::max(kAll, k.wind);
    if (m.HasImposedOrOtherLoads)
        kAll = std::max(kAll, k.imposed);
    // Snow that counts as exceptional only enters with factor 1, otherwise the accidental factor
    // is 2.3, the same as in the text of combination 6.
    const bool accidental = m.HasSnowLoads && (m.AccidentalSnow || m.SnowExceptionalOnly);
    const double a = m.SnowExceptionalOnly ? 1.0 : 2.3;
    const double gm = m.MaterialFactor, fc90 = m.CompressionStrengthPerpendicular;
    const int girders = std::max<int>(1, m.GirderCount);
    // Without a strength above 0 no case counts and eta 0 would pass.
    if (!(fc90 > 0)) {
        notPossible(QStringLiteral("fc,90,k <= 0"));
        return;
    }
    // MaterialFactor is tested too, because the resistance below divides by it.
    if (const QString why = sectionNotPossible(m, true); !why.isEmpty()) {
        notPossible(why);
        return;
    }
    // So would a support's negative contact area or resistance.
    for (int i = 1; i <= supports; ++i) {
        const QString at = QStringLiteral(", Lager ") + QString::number(i);
        if (width(i) < 0) {
            notPossible(QStringLiteral("Auflagerbreite < 0") + at);
            return;
        }
        // kc,90 matters just where there is a width, as supports without one are skipped.
        if (width(i) > 0 && !(kc90Of(m, i) > 0)) {
            notPossible(QStringLiteral("kc,90 <= 0") + at);
            return;
        }
    }

    // Index 0 stays unused so that axis 1 and 2 can index directly.
    double etaMax[3] = {0, 0, 0};
    int supportMax[3] = {1, 1, 1};
    double kmodMax[3] = {0, 0, 0};
    for (int i = 1; i <= supports; ++i) {
        // A support without width is not checked.
        if (!(width(i) > 0))
            continue;
        d.BearingChecked = true;
        const double kc90 = kc90Of(m, i);
        for (int axis = 1; axis <= 2; ++axis) {
            const double G = force(r.SupportForceShares, i, 1, axis), Q = force(r.SupportForcesMax, i, 1, axis),
                         S = force(r.SupportForcesMax, i, 2, axis), W = force(r.SupportForcesMax, i, 3, axis),
                         Qs = force(r.SupportForcesMax, i, 4, axis);
            // Permanent load alone, then with one variable action at 1.5, then everything at 1.35.
            // With G = 10 and S = 8 the second case gives 13.5 + 12 = 25.5.
            std::vector<Case> cases = {
                {1.35 * G, k.permanent, gm},
                {1.35 * G + 1.5 * S, std::max(k.snow, k.permanent), gm},
                {1.35 * G + 1.5 * W, std::max(k.wind, k.permanent), gm},
                {1.35 * G + 1.5 * Q + 1.5 * Qs, std::max(k.imposed, k.permanent), gm},
                {1.35 * (G + Q + S + W + Qs), kAll, gm},
            };
            if (accidental) {
                cases.push_back({G + a * S, k.snow, 1});
                // One accompanying action leads with psi1, the others take
                // psi2, as in the other accidental combinations.
                const double v[3] = {Q, W, Qs};
                const int type[3] = {1, 3, 4};
                Case best;
                double bestEta = -1;
                for (int lead = 0; lead < 3; ++lead) {
                    double F = G + a * S;
                    double kmod = std::max(k.permanent, k.snow);
                    for (int j = 0; j < 3; ++j) {
                        const Psi p = accidentalPsi(m, type[j]);
                        const double f = j == lead ? p.psi1 : p.psi2;
                        F += f * v[j];
                        const bool present = type[j] == 3 ? m.HasWindLoads : m.HasImposedOrOtherLoads;
                        // An action raises kmod only if it enters with a factor above 0 and is
                        // present, so wind that merely accompanies leaves it alone.
                        if (f > 0 && present)
                            kmod = std::max(kmod, type[j] == 3 ? k.wind : k.imposed);
                    }
                    // F / kmod is enough to rank the leads: area, kc,90, strength and the partial
                    // factor 1 are the same for the three. The largest force need not win if its
                    // kmod is larger too.
                    const double eta = kmod > 0 ? F / kmod : 0;
                    if (eta > bestEta) {
                        bestEta = eta;
                        best = {F, kmod, 1};
                    }
                }
                cases.push_back(best);
            } else {
                // Without an accidental snow option both accidental cases
                // still count, with no force.
                cases.push_back({0, k.snow, 1});
                cases.push_back({0, kAll, 1});
            }
            const double dim = axis == 1 ? m.SectionWidth : m.SectionHeight, len = d.BearingLengths(i);
            double supportEta = 0;
            bool first = true;
            for (const Case& c : cases) {
                const double R = kc90 * c.kmod * fc90 / c.gammaM;
                // A case without area or resistance is left out, which also avoids dividing by
                // zero.
                if (!(len * dim > 0) || !(R > 0))
                    continue;
                // The 10 turns kN/cm² into N/mm². F = 25.5 on 15 x 12 cm with one girder gives
                // 1.42; against R = 0.9 * 2.5 / 1.3 = 1.73 that is eta 0.82.
                const double sigma = 10 * c.F / (len * dim) / girders, eta = sigma / R;
                // The first counted case is stored even with eta 0, so force and stress belong to
                // a real case.
                if (first || eta > supportEta) {
                    supportEta = eta;
                    d.BearingForces(i, axis) = c.F;
                    d.BearingStresses(i, axis) = sigma;
                    first = false;
                }
                // On equal eta the lower support number stays.
                if (eta > etaMax[axis]) {
                    etaMax[axis] = eta;
                    supportMax[axis] = i;
                    kmodMax[axis] = c.kmod;
                }
            }
        }
    }
    d.EtaBearingZ = etaMax[1];
    d.EtaBearingY = etaMax[2];
    // A tie goes to axis 2; with no load at all this leaves support 1 and kmod 0.
    const int axis = d.EtaBearingZ > d.EtaBearingY ? 1 : 2;
    d.EtaBearing = etaMax[axis];
    d.BearingGoverningSupport = supportMax[axis];
    d.GoverningKmodBearing = kmodMax[axis];
    if (!d.BearingChecked) {
        // Nothing was checked, yet the flag stays false, unlike for an impossible check or eta
        // above 1.
        d.Lines[3] = {QStringLiteral("Pressung: kein Nachweis geführt (keine Auflagerbreite) ! "), false};
        return;
    }
    d.Lines[3] = {QStringLiteral("Pressung:  max.eta = ") + shownText(shownCutUtilisation(d.EtaBearing))
                      + verdictText(d.EtaBearing) + QStringLiteral("  (Lager ") + QString::number(d.BearingGoverningSupport)
                      + QStringLiteral(")"),
                  d.EtaBearing > 1};
}

} // namespace timberbeam
