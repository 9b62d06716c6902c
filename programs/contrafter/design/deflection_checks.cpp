/*
 * Superposes the deflections of the single load cases into three checks and compares each span and
 * cantilever with its limit. For every member the value of largest magnitude over all result
 * points is kept with its sign, first for the rare variable actions, then for the final state less
 * the initial permanent part, then for the quasi-permanent state. The input is judged next, and
 * the kept extremes become deflections and utilisations per check. The load case results must
 * exist beforehand, and DesignCrossSection must come afterwards because lateral buckling reads the
 * Kdef set here.
 */
#include "programs/contrafter/design/deflection_checks.h"

#include "programs/contrafter/model/model.h"
#include "programs/contrafter/design/design_rules.h"

#include <array>
#include <cmath>
#include <vector>

namespace contrafter {

namespace {

// Adds terms to the positive or the negative sum by the sign of their own
// load case's deflection; the sum of larger magnitude is the value.
struct SignedSum {
    // A load case that works against the larger sum is thereby left out as relieving. With 0.3
    // from permanent load in both sums, +0.5 from snow and -0.9 from wind, the sums are 0.8 and
    // -0.6, and the value is 0.8.
    double pos = 0, neg = 0;
    void add(double factor, double w)
    {
        (w > 0 ? pos : neg) += factor * w;
    }
    // For the permanent load, which is always present and so may relieve either sum.
    void addBoth(double v)
    {
        pos += v;
        neg += v;
    }
    double value() const { return std::abs(pos) > std::abs(neg) ? pos : neg; }
};

struct Checks {
    double span = 0, cantilever = 0;
    double spanEta = 0, cantileverEta = 0;
};

} // namespace

double allowedDeflection(double length, double pitch, int limitChoice)
{
    if (limitChoice < 1 || limitChoice > 5)
        return 0;
    const double alpha = kPi * pitch / 180;
    // The cosine turns the horizontal length into the length along the slope, and the last factor
    // turns m into cm. A length of 4 m at 30° with choice 3 gives 4.62 m / 300 = 1.54 cm.
    return length / std::cos(alpha) / (100.0 * limitChoice) * 100;
}

void CheckDeflections(Model& m)
{
    DesignResults& d = m.design;
    const Position& p = m.in;
    const RafterModel& r = m.rafter;
    const auto& w = m.results.RoofNormalDeflection;
    const int members = r.MemberCount;

    const bool high = p.SiteAltitude > 1000;
    // Exactly 1000 m still counts as low, where snow has no quasi-permanent part and so adds no
    // creep.
    const double psi0s = high ? 0.7 : 0.5, psi2s = high ? 0.2 : 0;
    const double psi0w = 0.6, psi2w = 0;
    double psi0q = 0.8, psi2q = 0.5;
    switch (p.ImposedLoadCategory) {
    case 1: psi0q = 0.7; psi2q = 0.3; break;
    case 2: psi0q = 0.7; psi2q = 0.6; break;
    case 3: psi0q = 1.0; psi2q = 0.8; break;
    default: break;
    }
    d.Kdef = p.ServiceClass == 1 ? 0.6f : p.ServiceClass == 2 ? 0.8f : 2.0f;
    if (p.KdefWetIncrease)
        d.Kdef += 1.0f;
    const double kdef = d.Kdef;

    // Member extremes of the three checks: rare, net final, quasi-permanent.
    std::array<std::vector<double>, 3> extreme;
    // Members count from 1, so slot 0 stays unused and the size is one more than the member count.
    // Entries that receive no result remain 0.
    for (auto& e : extreme)
        e.assign(std::size_t(std::max(members, 0) + 1), 0.0);
    auto keep = [](double& e, double v) {
        if (std::abs(v) > std::abs(e))
            e = v;
    };
    struct Rare {
        int lead;
        int acc1;
        int acc2;
    };
    // Leading action, then the two accompanying ones.
    const Rare rare[6] = {{2, 9, 3}, {2, 9, 8}, {9, 2, 3}, {9, 2, 8}, {3, 2, 9}, {8, 2, 9}};
    // Every load case other than 2 and 9 is taken as wind, which covers 3 and 8. Those two are
    // alternatives and never meet in one row of the table above.
    auto psi0 = [&](int lc) { return lc == 2 ? psi0s : lc == 9 ? psi0q : psi0w; };
    auto psi2 = [&](int lc) { return lc == 2 ? psi2s : lc == 9 ? psi2q : psi2w; };
    if (w.inRange(1, 0, 1)) {
        for (int pass = 0; pass < 3; ++pass) {
            for (int i = 1; i <= members; ++i) {
                for (int k = 0; k <= kResultPoints; ++k) {
                    if (!w.inRange(i, k, 9))
                        continue;
                    // In the quasi-permanent check all parts creep, the permanent one included, so
                    // 1 + kdef multiplies everything and no action leads.
                    if (pass == 2) {
                        for (int wind : {3, 8}) {
                            SignedSum s;
                            s.addBoth((1 + kdef) * w(i, k, 1));
                            s.add((1 + kdef) * psi2s, w(i, k, 2));
                            s.add((1 + kdef) * psi2q, w(i, k, 9));
                            s.add((1 + kdef) * psi2w, w(i, k, wind));
                            keep(extreme[2][std::size_t(i)], s.value());
                        }
                        continue;
                    }
                    for (const Rare& c : rare) {
                        SignedSum s;
                        // The first check holds variable actions only; neither permanent load nor
                        // creep enters.
                        if (pass == 0) {
                            s.add(1, w(i, k, c.lead));
                            s.add(psi0(c.acc1), w(i, k, c.acc1));
                            s.add(psi0(c.acc2), w(i, k, c.acc2));
                        } else {
                            // Creep acts on the quasi-permanent share of an action, so ψ2 · kdef
                            // is added to its rare factor. For imposed load of category 2
                            // accompanying at kdef 0.6 this is 0.7 + 0.6 · 0.6 = 1.06. The
                            // permanent load enters with kdef alone, as its initial deflection is
                            // not part of this check.
                            s.add(1 + psi2(c.lead) * kdef, w(i, k, c.lead));
                            s.add(psi0(c.acc1) + psi2(c.acc1) * kdef, w(i, k, c.acc1));
                            s.add(psi0(c.acc2) + psi2(c.acc2) * kdef, w(i, k, c.acc2));
                            s.addBoth(kdef * w(i, k, 1));
                        }
                        keep(extreme[std::size_t(pass)][std::size_t(i)], s.value());
                    }
                }
            }
        }
    }

    const int choice[3] = {p.DeflLimitQInst, p.DeflLimitNetFin, p.DeflLimitFin};
    // A limit outside the list allows nothing to compare with: the check is
    // not made, and must not read as passed.
    d.DeflectionCheckPossible = true;
    for (int c : choice)
        if (c < 1 || c > 5)
            d.DeflectionCheckPossible = false;
    const bool left = p.CantileverLeft > 0, right = p.CantileverRight > 0;
    // Members run from left to right with the cantilevers included. With cantilevers on both sides
    // of two spans, member 1 is the left cantilever, 2 and 3 are the spans and 4 is the right
    // cantilever.
    const int firstSpan = left ? 2 : 1;
    // A negative E0,mean, count, width or height turns EI, and with it every
    // deflection, over with its magnitude: the spans are checked as they
    // stand, but a cantilever whose sign decides cannot be.
    // E·I = E0,mean · n · b · h³ / 12 is negative for an odd number of
    // negative factors.
    const int negatives = int(m.in.E0Mean < 0) + int(p.SectionCount < 0) + int(p.SectionWidth < 0)
        + int(p.SectionHeight < 0);
    const bool turned = negatives % 2 == 1;
    bool turnedCantilever = false;
    if (turned && p.CantileverPositiveOnly)
        for (const auto& e : extreme)
            if ((left && members >= 1 && e[1] != 0) || (right && members >= 1 && e[std::size_t(members)] != 0))
                turnedCantilever = true;
    const char* unmade = systemNotPossible(p);
    if (!unmade)
        unmade = windNotPossible(p);
    if (!unmade) {
        const char* section = sectionNotPossible(p);
        // False for 0 and for NaN. Such a dimension always blocks the check, whereas a negative
        // one blocks it only when it decides the sign of a cantilever's deflection.
        auto some = [](double v) { return v > 0 || v < 0; };
        const bool sized = some(p.SectionCount) && some(p.SectionWidth) && some(p.SectionHeight);
        if (section && (!sized || turnedCantilever))
            unmade = section;
    }
    d.DeflectionNotPossible = unmade ? QString::fromUtf8(unmade) : QString();
    // The flag does not stop the calculation below. Deflections and utilisations are still formed,
    // so they count only together with it.
    if (unmade)
        d.DeflectionCheckPossible = false;
    d.DeflectionModulusMissing = !(m.in.E0Mean > 0 || m.in.E0Mean < 0) || (turnedCantilever && m.in.E0Mean < 0);
    if (d.DeflectionModulusMissing)
        d.DeflectionCheckPossible = false;
    Checks checks[3];
    for (int c = 0; c < 3; ++c) {
        const auto& e = extreme[std::size_t(c)];
        auto at = [&](int member) { return member >= 1 && member <= members ? e[std::size_t(member)] : 0.0; };
        Checks& x = checks[c];
        // The signed extremes; on equal magnitudes the later one wins.
        if (left && std::abs(at(1)) >= std::abs(x.cantilever))
            x.cantilever = at(1);
        if (right && std::abs(at(members)) >= std::abs(x.cantilever))
            x.cantilever = at(members);
        // The largest deflection and the largest utilisation may come from different spans. With
        // 2.0 cm of 2.5 allowed and 1.8 cm of 2.0 allowed, the deflection kept is 2.0 but the
        // utilisation is 0.9.
        for (int s = 1; s <= p.SpanCount; ++s)
            if (std::abs(at(firstSpan + s - 1)) >= std::abs(x.span))
                x.span = at(firstSpan + s - 1);
        // Utilisations; the allowed cantilever deflections may be doubled.
        const double twice = p.CantileverDoubleLimit ? 2 : 1;
        auto cantileverEta = [&](int member, double length) {
            const double allowed = twice * allowedDeflection(length, p.RoofPitch, choice[c]);
            const double v = at(member);
            // An allowed value of 0 marks a limit choice outside the list and must not become a
            // divisor. With CantileverPositiveOnly a negative deflection counts as 0 in the
            // utilisation, though the signed value above still shows it.
            if (allowed <= 0 || (v < 0 && p.CantileverPositiveOnly))
                return 0.0;
            return std::abs(v) / allowed;
        };
        const double etaLeft = left ? cantileverEta(1, p.CantileverLeft) : 0;
        const double etaRight = right ? cantileverEta(members, p.CantileverRight) : 0;
        x.cantileverEta = etaLeft > etaRight ? etaLeft : etaRight;
        for (int s = 1; s <= p.SpanCount; ++s) {
            const double allowed = p.SpanLength.inRange(s) ? allowedDeflection(p.SpanLength(s), p.RoofPitch, choice[c]) : 0;
            if (allowed > 0)
                x.spanEta = std::max(x.spanEta, std::abs(at(firstSpan + s - 1)) / allowed);
        }
        x.spanEta = cutUtilisation(x.spanEta);
        x.cantileverEta = cutUtilisation(x.cantileverEta);
    }
    d.SpanDeflQInst = checks[0].span;
    d.CantileverDeflQInst = checks[0].cantilever;
    d.SpanDeflNetFin = checks[1].span;
    d.CantileverDeflNetFin = checks[1].cantilever;
    d.SpanDeflFin = checks[2].span;
    d.CantileverDeflFin = checks[2].cantilever;
    d.SpanEtaQInst = checks[0].spanEta;
    d.CantileverEtaQInst = checks[0].cantileverEta;
    d.SpanEtaNetFin = checks[1].spanEta;
    d.CantileverEtaNetFin = checks[1].cantileverEta;
    d.SpanEtaFin = checks[2].spanEta;
    d.CantileverEtaFin = checks[2].cantileverEta;
    // The maximum is taken over values that are already cut, so it equals one of the six stored
    // above or 0.
    d.EtaDeflection = 0;
    for (double e : {d.SpanEtaQInst, d.CantileverEtaQInst, d.SpanEtaNetFin, d.CantileverEtaNetFin, d.SpanEtaFin,
             d.CantileverEtaFin})
        d.EtaDeflection = std::max(d.EtaDeflection, e);
}

} // namespace contrafter
