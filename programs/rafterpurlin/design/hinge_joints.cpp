#include "programs/rafterpurlin/design/hinge_joints.h"

#include "programs/rafterpurlin/model/model.h"
#include "programs/rafterpurlin/design/timber_design.h"

#include <algorithm>
#include <cmath>

namespace rafterpurlin {

namespace {

struct BoltData {
    double as, hole, table;
};
constexpr BoltData kBolts[6] = {
    {0, 0, 0}, {58, 95.03, 3.69}, {84.3, 132.73, 5.12}, {157, 226.98, 8.36}, {245, 346.36, 12.2}, {353, 490.87, 16.6},
};
constexpr double kPi = 3.14159265358979;

} // namespace

double halvingJointKv(int type, double kn, double h, double L)
{
    if (type != 2 && type != 4)
        return 1;
    const double alpha = 0.5, x = L / 2;
    double kv = kn / (std::sqrt(10 * h) * (std::sqrt(alpha * (1 - alpha)) + 0.8 * (x / h) * std::sqrt(1 / alpha - alpha * alpha)));
    if (type == 4) {
        const double tanB = (h / 2) / (L / 2);
        kv *= 1 + 1.1 / (tanB * std::sqrt(10 * h * tanB));
    }
    return std::min(kv, 1.0);
}

double nailRk(double d, double rhoK, bool predrilled)
{
    const double myk = 180 * std::pow(d, 2.6);
    const double fhk = predrilled ? 0.082 * (1 - 0.01 * d) * rhoK : 0.082 * rhoK * std::pow(d, -0.3);
    return std::sqrt(2 * myk * fhk * d);
}

namespace {

void hingeJoints(Model& m, bool enlargedWasher)
{
    const Position& p = m.in;
    const CombinationResults& c = m.comb;
    HingeJointResults& r = m.hinges;
    // Nothing of an earlier run stays: a check left unmade shows none of it.
    r = HingeJointResults{};
    const int type = p.HingeJointType;
    int governing = 0;
    for (int k = 1; k <= p.HingeCount && c.HingeShearForces.inRange(1, k, 2); ++k) {
        if (c.HingeShearForces(1, k, 1) > r.HingeVzd) {
            r.HingeVzd = c.HingeShearForces(1, k, 1);
            governing = k;
        }
        r.HingeVyd = std::max(r.HingeVyd, double(c.HingeShearForces(1, k, 2)));
    }
    const bool accidental = p.NorthLowlandSnow && c.AccidentalGovernsShear
                            && (c.GoverningCombination == 2 || c.GoverningCombination == 4);
    const double gammaM = accidental ? 1.0 : double(p.GammaM);
    const double kmod = c.GoverningShearKmod;
    const double b = p.SectionWidth, h = p.SectionHeight, L = p.HalvingJointLength;
    // Without a kmod or a partial factor no strength exists: the timber
    // checks go unmade, the bolt steel and the nail lengths do not need one.
    const double toDesign = gammaM > 0 ? kmod / gammaM : 0.0;
    const double fmd = p.Fmk * toDesign, fvd = p.Fvk * toDesign, ft90d = p.Ft90k * toDesign,
                 fc90d = p.Fc90k * toDesign;
    const double he = h / 2, x = L / 2;
    const int mat = p.MaterialIndex;
    double kn = 5;
    if (mat >= 19 && mat <= 26)
        kn = 6.5;
    else if (mat == 29)
        kn = m.userMaterials.contains(p.UserMaterialIndex) && m.userMaterials.at(p.UserMaterialIndex).isKertoQ() ? 16 : 5;
    // The notch factor of a joint laid on and every bending moment take the
    // joint length. The straight notch's factor runs on to x = 0; below it,
    // and for the hooked notch's slope at any length not above 0, the notch
    // reads stronger than that of a real overlap. A joint of no length
    // carries no moment; below it the moment turns over. Only those checks
    // go unmade. The factor also divides by the height.
    const bool laidOn = type == 2 || type == 4;
    const bool length = L > 0;
    const bool bendingLength = L >= 0;
    const bool notchLength = type == 2 ? L >= 0 : length;
    if (!laidOn || (notchLength && h > 0)) {
        r.NotchKv = halvingJointKv(type, kn, h, L);
        r.NotchShearResistance = (10 * he) * (10 * b) * fvd * r.NotchKv / 1.5 / 1000;
        if (r.NotchShearResistance > 0) {
            r.EtaNotchShear = r.HingeVzd / r.NotchShearResistance;
            r.Made[0] = true;
        }
    }

    const double Md = x * r.HingeVzd / 100;
    const double beta = std::atan((h / 2) / (L / 2));
    const double sb = std::sin(beta), cb = std::cos(beta), tb = std::tan(beta);
    // A section modulus not above 0 (no width or height) gives no stress or
    // one of the wrong sign.
    const double straightW = b * he * he / 6;
    const double hookedW = type == 4 ? b * h * h / 6 : b * (0.75 * h) * (0.75 * h) / 6;
    if (bendingLength && fmd > 0 && (type == 2 || type == 3) && straightW > 0) {
        const double W = straightW;
        r.HingeBendingStress = 10 * (100 * Md) / W;
        r.HingeEta1 = r.HingeBendingStress / fmd;
        r.Made[1] = r.Formed[1] = true;
    } else if (bendingLength && fmd > 0 && (type == 4 || type == 5) && hookedW > 0) {
        const double W = hookedW;
        const double s0 = 10 * (100 * Md) / W;
        r.HingeBendingStressOblique = s0;
        r.HingeBendingStress = (1 + 4 * tb * tb) * s0;
        r.HingeEta2 = r.HingeBendingStress / fmd;
        r.Made[2] = r.Formed[2] = true;
        r.Formed[1] = true;
        // The oblique edge also needs the strength across the grain and in shear.
        const double f90 = type == 4 ? ft90d : fc90d;
        const double fv = type == 4 ? 0.75 * fvd : 1.5 * fvd;
        if (f90 > 0 && fv > 0) {
            const double kma = 1 / std::sqrt(std::pow(fmd / f90 * sb * sb, 2) + std::pow(fmd / fv * sb * cb, 2)
                                              + std::pow(cb, 4));
            r.HingeEta1 = s0 / (fmd * kma);
            r.Made[1] = true;
        }
    }

    // The residual section's area: 0 makes the shear stress infinite; below
    // 0 it turns the sign of the stress a purlin held in y takes alone, where
    // the resultant of both directions keeps its size.
    const double residualArea = b * he;
    const bool held = p.HeldInY == -1;
    const bool residual = held ? residualArea > 0 : std::abs(residualArea) > 0;
    const int shear = type == 2 || type == 3 ? 2 : 3;
    if (residual) {
        r.Formed[shear] = true;
        const double tz = 10 * 1.5 * r.HingeVzd / residualArea;
        const double ty = 10 * 1.5 * r.HingeVyd / residualArea;
        r.HingeShearStress = held ? tz : std::sqrt(tz * tz + ty * ty);
    }
    if (fvd > 0 && residual) {
        (shear == 2 ? r.HingeEta2 : r.HingeEta3) = r.HingeShearStress / fvd;
        r.Made[shear] = true;
    }

    // A density not above 0 (a user material's) leaves the nails or bolts
    // no shear capacity: their shear line would read as passed.
    const bool density = m.DensityRhoK > 0;

    if (type == 2 || type == 4) {
        const int size = type == 2 ? p.NailSizeStraight : p.NailSizeHooked;
        const double count = type == 2 ? p.NailCountStraight : double(p.NailCountHooked);
        const bool predrilled = type == 2 ? p.NailsPredrilledStraight : p.NailsPredrilledHooked != 0;
        const auto nail = nailSize(size);
        const double dn = nail[0] / 10.0, Ln = nail[1];
        if (dn > 0) {
            r.NailsTooShort = Ln - 10 * h / 2 < 9 * dn;
            r.NailsTooLong = Ln > 10 * h;
            if (density) {
                r.NailRk = nailRk(dn, m.DensityRhoK, predrilled);
                r.NailShearResistance = kmod / 1.1 * r.NailRk / 1000;
                const int k = type == 2 ? 3 : 4;
                r.Formed[k] = true;
                if (count > 0 && r.NailShearResistance > 0) {
                    (k == 3 ? r.HingeEta3 : r.HingeEta4) = r.HingeVyd / count / r.NailShearResistance;
                    r.Made[k] = true;
                }
            }
        }
    } else if (type == 3 || type == 5) {
        const int size = type == 3 ? p.BoltSizeStraight : p.BoltSizeHooked;
        const int n = type == 3 ? p.BoltCountStraight : p.BoltCountHooked;
        const double D = type == 3 ? p.WasherDiameterStraight : double(p.WasherDiameterHooked);
        if (size < 1 || size > 5)
            return;
        // 1,1 on the steel when hinge 1 records g+s or g+Qk,F, and for any
        // governing Vz of a basic combination: without it the bolt would be
        // 10 % unsafe. In the lowland case slots 2 and 4 hold the accidental
        // g+s, whose force goes without it.
        auto recorded = [&](int k) {
            return k >= 1 && c.HingeShearForces.inRange(2, k, 1) ? int(c.HingeShearForces(2, k, 1)) : 0;
        };
        const int first = p.HingeCount >= 1 ? recorded(1) : 0;
        const int governingCombination = recorded(governing);
        const bool basicForce = governing > 0 && r.HingeVzd > 0
                                && !(c.AccidentalCase && (governingCombination == 2 || governingCombination == 4));
        const bool steelFactor = first == 2 || first == 5 || basicForce;
        r.BoltTensionResistance = kBolts[size].as * (320.0 / (steelFactor ? 1.1 : 1.0)) / 1000;
        double area = kPi * D * D / 4 - kBolts[size].hole;
        if (enlargedWasher && D >= 30) {
            const double root = std::sqrt(D * D - 30 * 30);
            area += 60 * root + (D - root);
        }
        // Tension, washer pressure, shear: HingeEta3..5 (straight), 4..6 (hooked).
        const int k = type == 3 ? 3 : 4;
        if (density && gammaM > 0) {
            r.BoltShearResistance =
                p.GammaM * kBolts[size].table * (kmod / 0.8) * std::sqrt(m.DensityRhoK / 350) / gammaM;
            r.Formed[k + 2] = true;
        }
        if (n < 1)
            return;
        double* eta[7] = {nullptr, &r.HingeEta1, &r.HingeEta2, &r.HingeEta3, &r.HingeEta4, &r.HingeEta5, &r.HingeEta6};
        *eta[k] = r.HingeVzd / (n * r.BoltTensionResistance);
        r.Made[k] = true;
        if (area > 0) {
            r.WasherPressure = 1000 * r.HingeVzd / (n * area);
            r.Formed[k + 1] = true;
            if (fc90d > 0) {
                *eta[k + 1] = r.WasherPressure / fc90d;
                r.Made[k + 1] = true;
            }
        }
        if (r.BoltShearResistance > 0) {
            *eta[k + 2] = r.HingeVyd / n / r.BoltShearResistance;
            r.Made[k + 2] = true;
        }
    }
}

// Hinge shears from wind areas turned inside out check nothing: every
// check goes unmade and shows no stress; the nail and bolt capacities, which
// take no force, stay on their lines.
void unmakeUnderUnformedWind(Model& m)
{
    if (designWindFormed(m))
        return;
    HingeJointResults& r = m.hinges;
    const int type = m.in.HingeJointType;
    // The slot whose line names the nail or bolt shear capacity.
    const int capacity = type == 2 ? 3 : type == 4 ? 4 : type == 3 ? 5 : type == 5 ? 6 : -1;
    for (int k = 0; k < 7; ++k) {
        r.Made[k] = false;
        if (k != capacity)
            r.Formed[k] = false;
    }
    r.EtaNotchShear = r.HingeEta1 = r.HingeEta2 = r.HingeEta3 = r.HingeEta4 = r.HingeEta5 = r.HingeEta6 = 0;
    r.HingeBendingStress = r.HingeBendingStressOblique = r.HingeShearStress = r.WasherPressure = 0;
}

} // namespace

void CheckHingeJoints(Model& m)
{
    hingeJoints(m, false);
    unmakeUnderUnformedWind(m);
}

void DesignHingeJoint(Model& m)
{
    hingeJoints(m, true);
    unmakeUnderUnformedWind(m);
}

} // namespace rafterpurlin
