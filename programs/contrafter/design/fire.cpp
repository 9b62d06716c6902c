#include "programs/contrafter/design/fire.h"

#include "programs/contrafter/model/model.h"
#include "programs/contrafter/design/design_rules.h"

#include <cmath>

namespace contrafter {

void CombineFireSituation(Model& m)
{
    DesignResults& d = m.design;
    const Position& p = m.in;
    const RafterModel& r = m.rafter;
    const ResultArrays& a = m.results;
    const int members = r.MemberCount;
    const common::Bounds mb{1, std::max(members, 1)}, pts{0, kResultPoints};
    d.FireMomentLine.redim(mb, pts);
    d.FireNormalForceLine.redim(mb, pts);
    d.FireEndShear.redim(mb, common::Bounds{1, 2});
    d.FireFieldMoment = d.FireFieldNormalForce = d.FireSupportMoment = 0;
    d.FireSupportNormalForce = d.FireShearForce = d.FireShearPosition = 0;

    // Accidental situation: the leading variable action at ψ1, the other at
    // ψ2 (snow 0,2 / 0 up to 1000 m, 0,5 / 0,2 above).
    const bool high = p.SiteAltitude > 1000;
    const double psi1s = high ? 0.5 : 0.2, psi2s = high ? 0.2 : 0.0;
    const double psi1q = psi1Imposed(p.ImposedLoadCategory), psi2q = psi2Imposed(p.ImposedLoadCategory);
    struct Factors {
        double s, q;
    };
    // Imposed load leading first: the lines keep its values.
    const Factors variants[2] = {{psi2s, psi1q}, {psi1s, psi2q}};
    if (!a.MemberEndForces.inRange(1, 1, 9))
        return;
    for (int v = 0; v < 2; ++v) {
        const Factors f = variants[v];
        auto value = [&](const auto& arr, int i, int k) { return arr(i, k, 1) + f.s * arr(i, k, 2) + f.q * arr(i, k, 9); };
        auto end = [&](int i, int comp) { return value(a.MemberEndForces, i, comp); };
        double x0 = 0;
        double previousEndNormal = 0;
        for (int i = 1; i <= members; ++i) {
            const double m0 = end(i, 3), m300 = end(i, 6), n0 = end(i, 1), n300 = end(i, 4);
            const double v1 = end(i, 2), v2 = end(i, 5);
            if (v == 0) {
                d.FireMomentLine(i, 0) = m0;
                d.FireMomentLine(i, kResultPoints) = m300;
                d.FireNormalForceLine(i, 0) = float(n0);
                d.FireNormalForceLine(i, kResultPoints) = float(n300);
                d.FireEndShear(i, 1) = float(v1);
                d.FireEndShear(i, 2) = float(v2);
            }
            const double length = r.MemberLength.inRange(i) ? r.MemberLength(i) : 0;
            if (std::abs(v1) > d.FireShearForce) {
                d.FireShearForce = float(std::abs(v1));
                d.FireShearPosition = float(x0);
            }
            if (std::abs(v2) > d.FireShearForce) {
                d.FireShearForce = float(std::abs(v2));
                d.FireShearPosition = float(x0 + length);
            }
            if (std::abs(m0) > std::abs(d.FireSupportMoment)) {
                d.FireSupportMoment = m0;
                d.FireSupportNormalForce = float(n0);
                if (i > 1 && std::abs(n0) < std::abs(previousEndNormal))
                    d.FireSupportNormalForce = float(previousEndNormal);
            }
            if (std::abs(m300) > std::abs(d.FireSupportMoment)) {
                d.FireSupportMoment = m300;
                d.FireSupportNormalForce = float(n300);
            }
            if (d.FireFieldMoment == 0)
                d.FireFieldMoment = m0;
            for (int k = 1; k < kResultPoints; ++k) {
                const double mk = value(a.MomentLeft, i, k), nk = value(a.NormalLeft, i, k);
                if (v == 0) {
                    d.FireMomentLine(i, k) = mk;
                    d.FireNormalForceLine(i, k) = float(nk);
                }
                if (mk > d.FireFieldMoment) {
                    d.FireFieldMoment = mk;
                    d.FireFieldNormalForce = nk;
                }
            }
            previousEndNormal = n300;
            x0 += length;
        }
    }
}

CharringValues charringValues(const Model& m)
{
    const int i = m.in.MaterialIndex;
    if (i >= 1 && i <= 12)
        return {0.8, 1.25, true};
    if (i == 13 || i == 14)
        return {0.7, 1.25, true};
    if (i >= 15 && i <= 18)
        return {0.5, 1.25, true};
    if (i >= 19 && i <= 26)
        return {0.7, 1.15, true};
    if (i == 27 || i == 28)
        return {0.7, 1.1, true};
    CharringValues c;
    // A user material no longer in the table carries no KERTO-Q flag.
    if (i == 29)
        c.kfi = 1.25;
    if (const int row = userMaterialRow(m.in); i == 29 && m.userMaterials.contains(row)) {
        const common::UserMaterial& u = m.userMaterials.at(row);
        // A rate that is a text but no number is not known.
        double betaN = 0;
        c.known = u.extras[common::UserMaterial::BetaN].toNumber(betaN);
        c.betaN = c.known ? betaN : 0;
        c.kfi = u.isKertoQ() ? 1.1 : 1.25;
    }
    return c;
}

void DesignFireResistance(Model& m)
{
    DesignResults& d = m.design;
    const Position& p = m.in;
    const CharringValues cv = charringValues(m);
    d.CharringRate = cv.betaN;
    d.Kfi = cv.kfi;
    // Any class but 1 and 2 is designed for the 90 minutes the printout names.
    d.FireDurationMinutes = p.FireResistanceClass == 1 ? 30 : p.FireResistanceClass == 2 ? 60 : 90;
    d.CharringDepth = float(d.CharringRate * d.FireDurationMinutes);
    d.EffectiveCharringDepth = (d.CharringRate * d.FireDurationMinutes + 7) / 10;
    const double def = d.EffectiveCharringDepth;
    const double n = p.SectionCount, b = p.SectionWidth, h = p.SectionHeight, c = p.ClawDepth;

    // The rafter chars on its two outer flanks and from below; sections side
    // by side lose their outer flanks, the inner ones stay whole.
    const double bfi = n * b - 2 * def;
    const double hfi = h - def;
    const double hs = p.ClawCharReduction ? hfi - c : h - c;
    d.SectionBurntThrough = 0;
    // Without a charring rate the section left after the fire is unknown.
    d.FireResidualFormed = cv.known;
    const char* unmade = cv.known ? systemNotPossible(p) : "Abbrandrate unbekannt";
    if (!unmade)
        unmade = sectionNotPossible(p);
    // A width or height used up burns the rafter through, whatever else the
    // system lacks; a count of sections not above 0 keeps its note.
    if (cv.known && p.SectionCount > 0 && (bfi <= 0 || hfi <= 0 || (p.ClawCharReduction && hs <= 0)))
        d.SectionBurntThrough = -1;
    // Uncharred claws as deep as the rafter leave nothing at the supports to
    // check; the field keeps its section.
    const bool clawsLeaveASection = hs > 0;
    d.EtaFireField = d.EtaFireSupport = 0;
    d.EtaFireShear = d.EtaFireMax = 0;
    d.FireStressSumField = 0;
    d.FireStressSumSupport = 0;
    d.FireBendingCheckPossible = d.FireShearCheckPossible = true;
    d.FireFieldNotPossible.clear();
    d.FireSupportNotPossible.clear();
    d.FireStressesFormed = !unmade;
    if (d.SectionBurntThrough != 0)
        return;
    // The residual section is this position's even where no check is made.
    if (cv.known) {
        d.FireWidth = float(bfi);
        d.FireHeight = hfi;
        d.FireArea = float(bfi * hfi);
        d.FireWy = float(bfi * hfi * hfi / 6);
        d.FireAreaNet = float(bfi * hs);
        d.FireWyNet = float(bfi * hs * hs / 6);
    }
    // The tilting values belong to the residual section too: formed with it,
    // so that no earlier run's km or slenderness is printed beside it.
    d.FireLateralBucklingFactor = 1;
    d.FireRelativeSlenderness = 0;
    // Without its moduli a rafter that tilts would keep km 1.
    const char* tiltingMissing = nullptr;
    // One section's residual width: an outer one of several chars on one flank.
    const double one = p.SectionCount > 1 && b - def > 0 ? b - def : bfi;
    if (p.LateralBucklingCheckOn && cv.known && one > 0 && hfi > 0) {
        const LateralBuckling lb = lateralBuckling(m, one / 100, hfi / 100);
        d.FireRelativeSlenderness = float(lb.relativeSlenderness);
        d.FireLateralBucklingFactor = float(lb.km);
        if (p.LateralBucklingLength * (hfi / 100) / ((one / 100) * (one / 100)) > 140)
            tiltingMissing = !(m.E005 > 0) ? "E0,05 <= 0" : !(m.G005 > 0) ? "G05 <= 0" : nullptr;
    }
    if (unmade) {
        d.FireFieldNotPossible = d.FireSupportNotPossible = QString::fromUtf8(unmade);
        d.FireBendingCheckPossible = d.FireShearCheckPossible = false;
        return;
    }
    const MaterialGroup group = materialGroup(m);
    const double hmm = 10 * hfi;
    d.GlulamSizeFactor = float(glulamSizeFactor(hmm, p.GlulamFmIncrease.isOn()));
    d.LvlSizeFactor = float(lvlSizeFactor(hmm, p.KertoFmReduction));
    const double size = sizeFactor(group, d.GlulamSizeFactor, d.LvlSizeFactor);
    const double kfi = d.Kfi;
    const double fmfi = p.Fmk * d.FireLateralBucklingFactor * kfi * size;
    // Why the check under this force cannot be made, or null: a tensile or
    // compressive strength not above 0 gives a negative or squared-away term.
    auto missing = [&](double normal) -> const char* {
        if (!(fmfi > 0) || !(kfi > 0))
            return "fm,fi <= 0";
        if (normal > 0 && !(p.Ft0k > 0))
            return "ft,0,k <= 0";
        if (normal < 0 && !(p.Fc0k > 0))
            return "fc,0,k <= 0";
        return tiltingMissing;
    };
    auto check = [&](double normal, double moment, double area, double w, double& stressSum, QString& notPossible) {
        const double sn = 10 * std::abs(normal) / area;
        const double sm = 1000 * std::abs(moment) / w;
        stressSum = sn + sm;
        const char* why = missing(normal);
        notPossible = why ? QString::fromLatin1(why) : QString();
        if (why)
            return 0.0;
        // No axial force, no axial term (ft,0,k may be 0 then).
        const double axial = sn == 0 ? 0 : normal > 0 ? sn / (p.Ft0k * kfi) : std::pow(sn / (p.Fc0k * kfi), 2);
        return cutUtilisation(axial + sm / fmfi);
    };
    d.EtaFireField = check(d.FireFieldNormalForce, d.FireFieldMoment, d.FireArea, d.FireWy, d.FireStressSumField,
                           d.FireFieldNotPossible);
    double supportSum = 0;
    if (clawsLeaveASection)
        d.EtaFireSupport = check(d.FireSupportNormalForce, d.FireSupportMoment, d.FireAreaNet, d.FireWyNet,
                                 supportSum, d.FireSupportNotPossible);
    else
        d.FireSupportNotPossible = QStringLiteral("Klauentiefe >= Sparrenhöhe");
    if (c < 0)
        d.FireSupportNotPossible = QString::fromUtf8(kNegativeClawDepth);
    d.FireStressSumSupport = float(supportSum);
    d.FireBendingCheckPossible = d.FireFieldNotPossible.isEmpty() && d.FireSupportNotPossible.isEmpty();

    double axis = 0;
    for (int i = 1; i <= m.rafter.MemberCount; ++i)
        if (m.rafter.MemberLength.inRange(i))
            axis += m.rafter.MemberLength(i);
    const double fvfi = p.Fvk * kfi;
    // fv rises by 30 % 1,50 m away from the end grain, for softwood and
    // glulam only.
    const int mi = p.MaterialIndex;
    const bool increaseApplies = (mi >= 1 && mi <= 12) || (mi >= 19 && mi <= 26);
    double shear = 0;
    d.FireShearCheckPossible = fvfi > 0 && clawsLeaveASection && c >= 0;
    if (d.FireShearCheckPossible) {
        const double tau = 15 * d.FireShearForce / d.FireAreaNet;
        if (p.ShearIncrease && increaseApplies && d.FireShearPosition >= 1.5 && d.FireShearPosition <= axis - 1.5)
            shear = tau / (1.3 * fvfi);
        else
            shear = tau / fvfi;
    }
    d.EtaFireShear = float(cutUtilisation(shear));
    d.EtaFireMax = float(d.EtaFireField);
    if (d.EtaFireSupport > d.EtaFireMax)
        d.EtaFireMax = float(d.EtaFireSupport);
    if (d.EtaFireShear > d.EtaFireMax)
        d.EtaFireMax = d.EtaFireShear;
}

} // namespace contrafter
