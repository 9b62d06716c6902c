/*
 * Holds the rules that the combinations, the section design and the deflection checks share: input
 * tests, kmod and ψ values, the material group and the factors on strength. The input tests return
 * a text for the first reason found, or null when there is none, and the callers try system, wind
 * and section in that order. Most other functions depend on their arguments alone, but
 * lateralBuckling also reads the Kdef stored in the design results.
 */
#include "programs/contrafter/design/design_rules.h"

#include "programs/contrafter/model/model.h"

#include "families/roof/core/action_kmod.h"
#include "families/roof/core/dead_snow_loads.h"
#include "common/core/utilisation.h"

#include <cmath>

namespace contrafter {

const char* systemNotPossible(const Position& p)
{
    for (int i = 1; i <= p.SpanCount && p.SpanLength.inRange(i); ++i)
        if (p.SpanLength(i) < 0)
            return "Feldlänge < 0";
    // Written as a negated comparison so that NaN is refused as well; the width below is tested in
    // the same way.
    if (!(std::abs(p.RoofPitch) < 90))
        return "|Dachneigung| >= 90°";
    if (!(p.InfluenceWidth > 0))
        return "Sparrenabstand <= 0";
    // A point or partial load placed before its field reverses its moments.
    for (int i = 1; i <= p.AdditionalLoadCount && p.AdditionalLoads.inRange(i, 5); ++i) {
        // Column 2 holds the kind of load and column 5 its distance. The distance is tested for
        // kinds 2 and 4 only.
        const float kind = p.AdditionalLoads(i, 2);
        if ((kind == 2 || kind == 4) && p.AdditionalLoads(i, 5) < 0)
            return "Abstand Zusatzlast < 0";
    }
    return nullptr;
}

const char* windNotPossible(const Position& p)
{
    return roof::windAreasNotPossible(p.BuildingHeight, p.BuildingLength);
}

const char* sectionNotPossible(const Position& p)
{
    if (!(p.SectionCount > 0))
        return "Anzahl <= 0";
    if (!(p.SectionWidth > 0))
        return "b <= 0";
    if (!(p.SectionHeight > 0))
        return "h <= 0";
    return nullptr;
}

KmodValues kmodValues(int serviceClass, int siteAltitude, int imposedDuration)
{
    // Permanent, snow and wind as the purlin program takes them; the point
    // load is short-term.
    const roof::ActionKmod a = roof::actionKmod(serviceClass, siteAltitude);
    // Service classes other than 1 and 2 take the second value of each pair, and durations outside
    // 1 to 3 take the last row. Duration 2 in class 3 thus gives 0.65.
    const bool dry = serviceClass == 1 || serviceClass == 2;
    KmodValues k;
    k.permanent = a.permanent;
    k.snow = a.snow;
    k.wind = a.wind;
    k.pointLoad = a.shortTerm;
    switch (imposedDuration) {
    case 1: k.imposed = dry ? 0.7 : 0.55; break;
    case 2: k.imposed = dry ? 0.8 : 0.65; break;
    case 3: k.imposed = dry ? 0.9 : 0.7; break;
    default: k.imposed = dry ? 1.1 : 0.9; break;
    }
    return k;
}

void setKmodValues(DesignResults& d, const KmodValues& k)
{
    d.KmodPermanent = k.permanent;
    d.KmodSnow = k.snow;
    d.KmodWind = k.wind;
    d.KmodImposed = k.imposed;
    d.KmodPointLoad = k.pointLoad;
}

double sizeFactor(MaterialGroup group, double kh, double kl)
{
    return group == MaterialGroup::Glulam ? kh : group == MaterialGroup::Lvl ? kl : 1.0;
}

bool accidentalSnowCase(const Model& m)
{
    // CombineLoadCases marks values as accidental only when this holds, so the section design can
    // rely on that mark without asking for the snow zone again.
    return m.in.NorthLowlandSnow && m.in.SnowZone != 5;
}

double psi1Imposed(int category)
{
    switch (category) {
    case 1: return 0.5;
    case 3: return 0.9;
    default: return 0.7;
    }
}

double psi2Imposed(int category)
{
    // CheckDeflections carries the same ψ2 values in its own switch, so a change has to be made in
    // both places.
    switch (category) {
    case 1: return 0.3;
    case 2: return 0.6;
    case 3: return 0.8;
    default: return 0.5;
    }
}

double cutUtilisation(double eta)
{
    return common::shownUtilisation(eta, 2, common::PassingDigits::Cut);
}

MaterialGroup materialGroup(const Model& m)
{
    const int i = m.in.MaterialIndex;
    if (i >= 19 && i <= 26)
        return MaterialGroup::Glulam;
    if (i == 27 || i == 28)
        return MaterialGroup::Lvl;
    // A user material counts as LVL only if its row exists and is Kerto-Q; otherwise it falls
    // through to solid timber.
    if (const int row = userMaterialRow(m.in); i == 29 && m.userMaterials.contains(row) && m.userMaterials.at(row).isKertoQ())
        return MaterialGroup::Lvl;
    return MaterialGroup::Solid;
}

double kmFromSlenderness(double lambda)
{
    // Compared in float so that a slenderness of 1.4 meets 1.4f exactly and stays on the linear
    // branch. The factor is 0.81 at 1.0, 0.51 at 1.4 and 0.25 at 2.0.
    const float l = float(lambda);
    if (l <= 0.75f)
        return 1;
    if (l <= 1.4f)
        return 1.56 - 0.75 * lambda;
    return 1 / (lambda * lambda);
}

LateralBuckling lateralBuckling(const Model& m, double b, double h)
{
    LateralBuckling r;
    const Position& p = m.in;
    if (b <= 0 || h <= 0)
        return r;
    double s = m.E005 * m.G005;
    if (materialGroup(m) != MaterialGroup::Glulam)
        s *= 1.4;
    if (p.ServiceClass == 2 || p.ServiceClass == 3)
        s /= 1 + m.design.Kdef;
    const double lef = p.LateralBucklingLength;
    // Without a positive stiffness product, or with a negative length, the roots below have no
    // real value, so the defaults are returned.
    if (s <= 0 || lef < 0)
        return r;
    r.relativeSlenderness = std::sqrt(lef * h / (b * b)) * std::sqrt(p.Fmk / (kPi * std::sqrt(s)));
    // The slenderness is reported in any case, but it lowers km only above this limit.
    // bendingNotPossible tests the same 140 and has to stay in step.
    if (lef * h / (b * b) > 140)
        r.km = kmFromSlenderness(r.relativeSlenderness);
    return r;
}

double glulamSizeFactor(double heightMm, bool increaseOn)
{
    double kh = 1;
    if (increaseOn && heightMm > 0 && heightMm <= 600)
        kh = std::pow(600 / heightMm, 0.14);
    // A height of 400 mm gives 1.06, and the cap takes over below about 304 mm.
    return std::min(kh, 1.1);
}

double lvlSizeFactor(double heightMm, bool reductionOn)
{
    // Up to 300 mm nothing changes; a height of 450 mm gives 0.95.
    if (reductionOn && heightMm > 300)
        return std::pow(300 / heightMm, 0.12);
    return 1;
}

double bucklingFactor(double lambda, double betaC)
{
    if (lambda <= 0.3)
        return 1;
    const double k = 0.5 * (1 + betaC * (lambda - 0.3) + lambda * lambda);
    // For λ above 0.3 and a betaC not below 0, k is at least λ, so the root stays real. λ = 1 with
    // betaC = 0.2 gives k = 1.07 and a factor of 0.69.
    return std::min(1.0, 1 / (k + std::sqrt(k * k - lambda * lambda)));
}

} // namespace contrafter
