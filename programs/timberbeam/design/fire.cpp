#include "programs/timberbeam/design/check_support.h"
#include "programs/timberbeam/design/checks.h"

#include "common/core/utilisation.h"

#include <algorithm>
#include <cmath>

namespace timberbeam {

namespace {

double charringRate(const Model& m)
{
    const int i = m.MaterialIndex;
    if (i >= 1 && i <= 12)
        return 0.8;
    if (i == 13 || i == 14)
        return 0.7;
    if (i >= 15 && i <= 18)
        return 0.5;
    if (i >= 19 && i <= 28)
        return 0.7;
    const common::UserMaterial* u = userMaterial(m);
    return u ? u->extras[common::UserMaterial::BetaN].num() : 0.0;
}

// Why a user material has no charring rate: its rate is a text but no
// number, or its row is not in the table; null when it has one.
const char* charringRateUnknown(const Model& m)
{
    if (m.MaterialIndex != OtherMaterial)
        return nullptr;
    const common::UserMaterial* u = userMaterial(m);
    if (!u)
        return "betan unbekannt";
    double v;
    return u->extras[common::UserMaterial::BetaN].toNumber(v) ? nullptr : "betan keine Zahl";
}

double fireFactor(const Model& m)
{
    if (isKerto(m))
        return 1.1;
    if (isGlulam(m))
        return 1.15;
    return 1.25;
}

double at(const Array<double, 2>& a, int i, int j)
{
    return a.inRange(i, j) ? a(i, j) : 0.0;
}

} // namespace

void DesignForFire(Model& m)
{
    DesignResults& d = m.Design;
    const AnalysisResults& r = m.Results;
    d.FireNoDesign = false;
    d.FireRateUnknown = false;
    d.FireNotPossible.clear();
    d.FireBendingNotPossible.clear();
    d.FireShearNotPossible.clear();
    d.CharringRate = charringRate(m);
    d.FireFactorKfi = fireFactor(m);
    d.FireDurationMinutes = m.FireDuration == 2 ? 60 : m.FireDuration == 3 ? 90 : 30;
    d.CharringDepth = d.FireDurationMinutes * d.CharringRate;
    d.EffectiveCharringDepth = (7 + d.CharringDepth) / 10;
    const auto notPossible = [&d](const char* why) {
        d.EtaFire = d.EtaFireBending = d.EtaFireShear = 0;
        d.FireNotPossible = QStringLiteral("Brandbemessung: kein Nachweis möglich (") + QString::fromLatin1(why)
            + QStringLiteral(") !");
        d.Lines[6] = {d.FireNotPossible, true};
    };
    // A negative rate would make the residual section larger than the
    // section and pass it.
    if (d.CharringRate < 0) {
        notPossible("betan < 0");
        return;
    }
    if (const char* why = charringRateUnknown(m)) {
        d.FireRateUnknown = true;
        notPossible(why);
        return;
    }
    const double def = d.EffectiveCharringDepth, b = m.SectionWidth, h = m.SectionHeight;
    const double bfi = m.GirderCount > 1 ? b - def : b - 2 * def;
    const double hfi = m.FireExposureSides == 2 ? h - 2 * def : h - def;
    if (!(bfi > 0) || !(hfi > 0)) {
        d.FireNoDesign = true;
        d.Lines[6] = {QStringLiteral("Brand: keine Bemessung möglich, Abbrand!!"), true};
        return;
    }
    d.FireSectionWidth = bfi;
    d.FireSectionHeight = hfi;
    d.FireSectionWy = bfi * hfi * hfi / 6;
    d.FireSectionWz = bfi * bfi * hfi / 6;
    d.FireSectionArea = bfi * hfi;
    d.BiaxialBendingFactor = hfi / bfi > 4 ? 1.0 : 0.7;
    // A strength not above 0 would give that check eta 0 as passed: it is
    // not made, the other one is.
    bool bending = m.BendingStrength > 0;
    const bool shear = m.ShearStrength > 0;
    QString bendingWhy = QStringLiteral("fm,k <= 0");
    // lambda,rel,m and kcrit are kept wherever the inputs form them, also
    // when the bending check is not made; NaN marks one they cannot form (a
    // root of a negative number, moduli not above 0).
    d.FireTiltingSlenderness = 0;
    d.FireTiltingFactor = 1;
    double kcrit = 1;
    if (m.LateralBucklingCheckOn) {
        double lambda = std::nan("");
        kcrit = tiltingFactor(m, bfi, hfi, &lambda);
        const double lef = m.LateralBucklingLength, bm = bfi / 100, hm = hfi / 100;
        // A beam this short keeps kcrit 1 without lambda.
        const bool untilted = lef <= 140 * bm * bm / hm;
        d.FireTiltingSlenderness = lambda;
        d.FireTiltingFactor = untilted ? 1.0 : std::isnan(lambda) ? lambda : kcrit;
    }
    // Tilting belongs to bending and needs fm,k; without the moduli it
    // leaves bending unmade, not shear.
    if (const char* tilt = bending ? tiltingNotPossible(m, bfi, hfi) : nullptr) {
        bending = false;
        bendingWhy = QString::fromLatin1(tilt);
    }
    if (!bending)
        d.FireBendingNotPossible = QStringLiteral("Biegung: kein Nachweis möglich (") + bendingWhy + QStringLiteral(") !");
    if (!shear)
        d.FireShearNotPossible = kFireShearNotPossible;
    d.GlulamSizeFactor = d.KertoSizeFactor = 1;
    const double kh = sizeFactor(m, hfi, &d.GlulamSizeFactor, &d.KertoSizeFactor);
    const double kfi = d.FireFactorKfi, km = d.BiaxialBendingFactor;
    const double gm = 1; // gamma M in fire

    // Bending of the residual section.
    const auto& M = r.FireDesignMoments;
    const double fm = m.BendingStrength / 10, fy = kh * fm * kcrit * kfi / gm, fz = fm * kfi / gm;
    const double Wy = d.FireSectionWy, Wz = d.FireSectionWz;
    const double sAy = std::abs(100 * at(M, 1, 1)) / Wy, sAz = std::abs(100 * at(M, 2, 1)) / Wz;
    const double sBy = std::abs(100 * at(M, 2, 2)) / Wy, sBz = std::abs(100 * at(M, 1, 2)) / Wz;
    d.FireBendingStressY = d.FireBendingStressZ = 0;
    if (bending && fy > 0 && fz > 0) {
        const double etaA = sAy / fy + km * sAz / fz, etaB = km * sBy / fy + sBz / fz;
        const bool a = etaA > etaB;
        d.EtaFireBending = a ? etaA : etaB;
        d.FireBendingStressY = 10 * (a ? sAy : sBy);
        d.FireBendingStressZ = 10 * (a ? sAz : sBz);
    } else {
        d.EtaFireBending = 0;
    }
    d.FireMaxMy = std::abs(at(M, 1, 1));
    d.FireMaxMz = std::abs(at(M, 1, 2));

    // Shear of the residual section.
    const auto& V = r.FireDesignShears;
    const bool increase = m.ShearIncrease && (isSoftwood(m) || isGlulam(m));
    const double fA = increase && r.ShearCheckBeyond150Vz ? 1.3 : 1.0;
    const double fB = increase && r.ShearCheckBeyond150Vy ? 1.3 : 1.0;
    const double fv = m.ShearStrength / 10, fdA = fv * kfi * fA / gm, fdB = fv * kfi * fB / gm;
    const double A = d.FireSectionArea;
    const auto tau = [A](double v) { return 1.5 * v / A; };
    double etaA = 0, etaB = 0;
    if (shear && fdA > 0 && fdB > 0) {
        // Row 1 holds the governing magnitude, row 2 the shear beside it
        // with its sign.
        const double ra = tau(at(V, 1, 1)) / fdA, rb = tau(at(V, 2, 1)) / fdA;
        const double sa = tau(at(V, 1, 2)) / fdB, sb = tau(at(V, 2, 2)) / fdB;
        if (!m.LoadsOnBothAxes) {
            etaA = ra;
            etaB = sa;
        } else {
            etaA = std::max({ra * ra + rb * rb, ra, rb});
            etaB = std::max({sa * sa + sb * sb, sa, sb});
        }
    }
    const bool a = etaA > etaB;
    d.EtaFireShear = a ? etaA : etaB;
    d.FireShearForceZ = d.FireShearForceY = d.FireShearStressZ = d.FireShearStressY = 0;
    if (!m.LoadsOnBothAxes) {
        // On one axis the governing shear is that axis's largest, with the
        // check or without it; the stress needs the check.
        if (shear ? a : m.LoadsOnZOnly) {
            d.FireShearForceZ = at(V, 1, 1);
            d.FireShearStressZ = shear ? 10 * tau(at(V, 1, 1)) : 0;
        } else {
            d.FireShearForceY = at(V, 1, 2);
            d.FireShearStressY = shear ? 10 * tau(at(V, 1, 2)) : 0;
        }
    } else if (shear) {
        d.FireShearForceZ = a ? at(V, 1, 1) : at(V, 2, 2);
        d.FireShearForceY = a ? at(V, 2, 1) : at(V, 1, 2);
        d.FireShearStressZ = 10 * tau(d.FireShearForceZ);
        d.FireShearStressY = 10 * tau(d.FireShearForceY);
    }

    d.EtaFire = std::max(d.EtaFireBending, d.EtaFireShear);
    // A check not made leaves the fire design open, whatever the other gives.
    if (!bending || !shear) {
        const QString why = !bending && !shear
                                ? QStringLiteral("kein Nachweis möglich (") + bendingWhy + QStringLiteral(", fv,k <= 0)")
                            : !bending ? QStringLiteral("kein vollständiger Nachweis möglich (") + bendingWhy + QStringLiteral(")")
                                       : QStringLiteral("kein vollständiger Nachweis möglich (fv,k <= 0)");
        d.Lines[6] = {QStringLiteral("Brandbemessung: ") + why + QStringLiteral(" !"), true};
        return;
    }
    // The figure is the cut bending value when it exceeds the shear, else the
    // shear; the verdict goes by the larger unrounded value.
    const double cutBending = shownCutUtilisation(d.EtaFireBending);
    const double shown = cutBending > d.EtaFireShear ? cutBending : common::shownUtilisation(d.EtaFireShear);
    d.Lines[6] = {QStringLiteral("Brandbemessung:  max.eta = ") + shownText(shown) + verdictText(d.EtaFire),
                  d.EtaFire > 1};
}

} // namespace timberbeam
