/*
 * Works out the gross and net section of the rafter and turns the governing moments and axial
 * forces into utilisations, once in the field and once at the claws. CombineLoadCases has to fill
 * the governing values before DesignCrossSection runs, and CheckDeflections has to set Kdef, which
 * lateralBuckling reads in service classes 2 and 3. One shared step scales the strengths and calls
 * bendingWithAxialForce for both places. Input that gives a result no meaning leaves a reason text
 * beside a utilisation of 0, so a 0 has to be read together with that text.
 */
#include "programs/contrafter/design/cross_section.h"

#include "programs/contrafter/model/model.h"
#include "programs/contrafter/design/design_rules.h"

#include <cmath>

namespace contrafter {

namespace {

// These numbers are the rows of the combination table that carry an accidental title, so this list
// and that table have to change together. Relieving variants are numbered from kRelievingOffset
// upwards and are not matched.
bool snowCombination(int c)
{
    return c == 2 || c == 3 || c == 4 || c == 8 || c == 9 || c == 10;
}

// Why a bending check under this force cannot be made ("fm,k <= 0"), or
// null: a strength not above 0 gives a negative or squared-away term, and
// without its moduli a rafter that tilts would keep km 1.
const char* bendingNotPossible(const Model& m, double normal, double b, double h)
{
    const Position& p = m.in;
    if (!(p.Fmk > 0))
        return "fm,k <= 0";
    if (normal > 0 && !(p.Ft0k > 0))
        return "ft,0,k <= 0";
    if (normal < 0 && !(p.Fc0k > 0))
        return "fc,0,k <= 0";
    // The limit of 140 is the one lateralBuckling uses, so the moduli are asked for only where km
    // is really reduced. With lengths in m, 3 · 0.20 / 0.06² = 167 needs them, while a width of
    // 0.08 gives 94 and does not.
    if (p.LateralBucklingCheckOn && b > 0 && h > 0 && p.LateralBucklingLength * h / (b * b) > 140) {
        if (!(m.E005 > 0))
            return "E0,05 <= 0";
        if (!(m.G005 > 0))
            return "G05 <= 0";
    }
    return nullptr;
}

} // namespace

BendingCheck bendingWithAxialForce(double n, double mom, double area, double w, double ft0d, double fc0d,
    double fmd, double km, double kcz)
{
    BendingCheck r;
    // The factors 10 and 1000 bring kN/cm² and kNm/cm³ to N/mm². For N = -20, A = 200, M = 5 and W
    // = 500 the stresses are 1 and 10. With fc,0,d = 10, fm,d = 16, km = 0.8 and kc,z = 0.4 the
    // first form gives 0.01 + 0.78 = 0.79 and the buckling form 0.25 + 0.61 = 0.86, which governs.
    const double sn = 10 * std::abs(n) / area;
    const double sm = 1000 * std::abs(mom) / w;
    const double bending = sm / (km * fmd);
    r.stressSum = sn + sm;
    r.formed = true;
    if (n >= 0) {
        // No normal force, no tension term (ft,0,d may be 0 then).
        r.eta = (sn == 0 ? 0 : sn / ft0d) + bending;
    } else {
        r.eta = std::pow(sn / fc0d, 2) + bending;
        // Compression with lateral buckling (DIN 1052:2008).
        if (km < 1 && kcz > 0)
            r.eta = std::max(r.eta, sn / (kcz * fc0d) + bending * bending);
    }
    return r;
}

void DesignCrossSection(Model& m)
{
    DesignResults& d = m.design;
    const Position& p = m.in;
    const double n = p.SectionCount, b = p.SectionWidth, h = p.SectionHeight, c = p.ClawDepth;
    d.RafterArea = n * b * h;
    d.RafterWy = n * b * h * h / 6;
    d.RafterIy = float(n * b * h * h * h / 12);
    d.RafterAreaNet = float(n * b * (h - c));
    // The square hides the sign of h - c, so a claw deeper than the section still gives a positive
    // modulus. With positive count and width it is the net area that turns negative and stops the
    // check.
    d.RafterWyNet = float(n * b * (h - c) * (h - c) / 6);

    const MaterialGroup group = materialGroup(m);
    d.LateralBucklingFactor = 1;
    d.BucklingFactorZ = 1;
    if (p.LateralBucklingCheckOn) {
        const LateralBuckling lb = lateralBuckling(m, b / 100, h / 100);
        d.RelativeSlenderness = float(lb.relativeSlenderness);
        d.LateralBucklingFactor = lb.km;
        // Flexural buckling about the weak axis over the same length.
        const double iz = b / std::sqrt(12.0);
        if (iz > 0 && m.E005 > 0) {
            // The length is in m and iz in cm, hence the 100. A width of 8 cm gives iz = 2.31 cm,
            // so a length of 2 m has a slenderness of 86.6.
            const double lambda = p.LateralBucklingLength * 100 / iz;
            const double rel = lambda / kPi * std::sqrt(p.Fc0k / m.E005);
            d.BucklingFactorZ = bucklingFactor(rel, group == MaterialGroup::Solid ? 0.2 : 0.1);
        }
    }
    const double km = d.LateralBucklingFactor;
    const double hmm = 10 * h;
    d.GlulamSizeFactor = float(glulamSizeFactor(hmm, p.GlulamFmIncrease.isOn()));
    d.LvlSizeFactor = float(lvlSizeFactor(hmm, p.KertoFmReduction));
    const double size = sizeFactor(group, d.GlulamSizeFactor, d.LvlSizeFactor);

    // The moment is passed by reference because CombineLoadCases divided accidental values by 1.3
    // to let them compete. Multiplying back here restores the real design moment, which is also
    // what stays in the results. A second run on the same results would multiply again, so the
    // combinations have to be formed anew before each call.
    auto check = [&](double kmod, bool accidental, int combination, double& moment, double normal, double area,
                     double w) {
        double gammaM = 1.3;
        if (accidental && p.NorthLowlandSnow) {
            moment *= 1.3;
            if (snowCombination(combination))
                gammaM = 1.0;
        }
        BendingCheck r;
        if (kmod <= 0 || area <= 0 || w <= 0)
            return r;
        r = bendingWithAxialForce(normal, moment, area, w, p.Ft0k * kmod / gammaM, p.Fc0k * kmod / gammaM,
            p.Fmk * kmod * size / gammaM, km, d.BucklingFactorZ);
        r.eta = cutUtilisation(r.eta);
        return r;
    };
    d.KmodField = d.GoverningFieldKmod;
    const BendingCheck field = check(d.GoverningFieldKmod, d.FieldAccidental, d.GoverningFieldCombination,
        d.GoverningFieldMoment, d.GoverningFieldNormalForce, d.RafterArea, d.RafterWy);
    d.EtaBending = field.eta;
    d.StressSumField = field.stressSum;
    const char* unmade = systemNotPossible(p);
    if (!unmade)
        unmade = windNotPossible(p);
    if (!unmade)
        unmade = sectionNotPossible(p);
    // A system or section without meaning forms no stress worth printing.
    d.FieldStressFormed = field.formed && !unmade;
    const char* fieldMissing = unmade ? unmade : bendingNotPossible(m, d.GoverningFieldNormalForce, b / 100, h / 100);
    d.FieldNotPossible = fieldMissing ? QString::fromUtf8(fieldMissing) : QString();
    // Only the utilisation is cleared. A missing strength does not touch the stress sum, which
    // needs no strength and stays marked as formed.
    if (fieldMissing)
        d.EtaBending = 0;

    d.KmodSupport = d.GoverningSupportKmod;
    // A claw as deep as the section leaves nothing to check.
    d.SupportCheckPossible = h - c > 0;
    double support = d.GoverningSupportMoment;
    const BendingCheck atClaws = check(d.GoverningSupportKmod, d.SupportAccidental, d.GoverningSupportCombination,
        support, d.GoverningSupportNormalForce, d.RafterAreaNet, d.RafterWyNet);
    d.GoverningSupportMoment = support;
    d.EtaSupport = d.SupportCheckPossible ? atClaws.eta : 0;
    d.StressSumSupport = d.SupportCheckPossible ? float(atClaws.stressSum) : 0;
    // A negative claw depth gives the net section more than the whole.
    d.SupportStressFormed = d.SupportCheckPossible && atClaws.formed && !unmade && !(c < 0);
    const char* supportMissing = unmade ? unmade
        : c < 0                          ? kNegativeClawDepth
                                         : bendingNotPossible(m, d.GoverningSupportNormalForce, b / 100, h / 100);
    d.SupportNotPossible = supportMissing ? QString::fromUtf8(supportMissing) : QString();
    if (d.SupportCheckPossible && supportMissing) {
        d.SupportCheckPossible = false;
        d.EtaSupport = 0;
    }
}

} // namespace contrafter
