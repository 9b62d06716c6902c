#include "programs/rafterpurlin/design/timber_design.h"

#include "programs/rafterpurlin/model/model.h"

#include "families/roof/core/dead_snow_loads.h"

#include <algorithm>
#include <cmath>

namespace rafterpurlin {

using common::Bounds;

float kmFactor(float b, float h)
{
    return h / b <= 4.0f ? 0.7f : 1.0f;
}

double bendingHeightFactor(const Model& m)
{
    const Position& p = m.in;
    const int mat = p.MaterialIndex;
    const float hmm = 10.0f * p.SectionHeight;
    double k = 1;
    if (mat >= 19 && mat <= 26) {
        if (p.GlulamFmIncrease && hmm <= 600.0f)
            k = std::min(std::pow(600.0 / hmm, 0.14), 1.1);
    }
    const bool kertoQ = mat == 29 && m.userMaterials.contains(p.UserMaterialIndex)
                        && m.userMaterials.at(p.UserMaterialIndex).isKertoQ();
    if (mat == 27 || mat == 28 || kertoQ) {
        k = 1;
        if (p.KertoFmReduction && hmm > 300.0f)
            k = float(std::pow(300.0 / hmm, 0.12));
    }
    return k;
}

bool windAreasFormed(const Model& m)
{
    return !roof::windAreasNotPossible(m.in.BuildingHeight, m.TotalLength);
}

bool designWindFormed(const Model& m)
{
    // Only an edge purlin under the pressures of the areas carries end
    // zones in the design wind case; every other purlin takes one pressure
    // on the whole length, which no building height or length changes.
    const bool endZones = m.in.EdgePurlin != 0 && m.in.ConstantWindOn == 0;
    return !endZones || windAreasFormed(m);
}

bool upliftWindFormed(const Model& m)
{
    const Position& p = m.in;
    const bool areaEndZones = p.EdgePurlin != 0 && p.ConstantWindOn == 0;
    // On a flat roof only an edge purlin under the pressures of the areas
    // takes end zones in the wind at 90 degrees, of e = min(2h, l), and the
    // case at 180 degrees stays empty.
    if (m.FlatRoof)
        return !areaEndZones || windAreasFormed(m);
    // On a pitched roof the wind at 90 degrees always carries the gable
    // zones of e90 = min(2h, building depth), which no total length enters;
    // the end zones of e = min(2h, l) come in only at 180 degrees on such an
    // edge purlin of a monopitch roof with high eaves. A roof form beyond
    // these builds no wind case at all.
    if (p.RoofForm < 1 || p.RoofForm > 3)
        return true;
    if (p.BuildingHeight < 0)
        return false;
    const bool endZones180 = p.RoofForm == 3 && p.HighEaves == 1 && areaEndZones;
    return !endZones180 || m.TotalLength >= 0;
}

void DesignCrossSection(Model& m)
{
    const Position& p = m.in;
    CombinationResults& c = m.comb;
    DesignResults& d = m.design;
    Results& r = m.res;
    const double b = p.SectionWidth, h = p.SectionHeight;
    d.SectionIy = b * h * h * h / 12;
    d.SectionWy = b * h * h / 6;
    d.SectionArea = float(b * h);
    d.SectionWz = b * b * h / 6;
    d.SectionIz = h * b * b * b / 12;
    d.KmFactor = kmFactor(p.SectionWidth, p.SectionHeight);
    r.EtaBending = r.EtaShear = 0;
    r.BendingPossible = r.ShearPossible = false;

    // γM = 1,0 needs the accidental combination 2 or 4 to govern bending;
    // each check takes it only when its own value is accidental, as one flag
    // for both made the other check 30 % unconservative.
    const bool accidentalCombination =
        p.NorthLowlandSnow && (c.GoverningCombination == 2 || c.GoverningCombination == 4);
    const bool accidentalBending = accidentalCombination && c.AccidentalGoverns;
    const bool accidentalShear = accidentalCombination && c.AccidentalGovernsShear;
    d.GammaMBending = accidentalBending ? 1.0 : 1.3;
    d.GammaMShear = accidentalShear ? 1.0 : 1.3;
    if (c.AccidentalGoverns) {
        c.GoverningMy *= 1.3;
        c.GoverningMz *= 1.3;
    }
    if (c.AccidentalGovernsShear) {
        c.GoverningVy *= 1.3;
        c.GoverningVz *= 1.3f;
    }
    r.MaxDesignMomentY = c.GoverningMy;
    r.MaxDesignMomentZ = c.GoverningMz;
    r.MaxDesignShearZ = c.GoverningVz;
    r.MaxDesignShearY = c.GoverningVy;
    r.GoverningCombination = Int16(c.GoverningCombination);
    r.CombinationNames = c.CombinationNames;
    r.AccidentalGoverns = c.AccidentalGoverns;
    r.ShearAccidentalGoverns = c.AccidentalGovernsShear ? -1 : 0;
    if (!(d.SectionWy > 0) || !(d.SectionWz > 0) || !(d.SectionArea > 0))
        return;

    // Bending, in kN/cm².
    const double km = d.KmFactor;
    const double sy = 100 * std::abs(c.GoverningMy) / d.SectionWy;
    const double sz = 100 * std::abs(c.GoverningMz) / d.SectionWz;
    const double fd = p.Fmk / 10 * c.GoverningKmod / d.GammaMBending;
    d.BendingHeightFactor = bendingHeightFactor(m);
    const double k = d.BendingHeightFactor;
    if (fd > 0) {
        const double eta1 = sy / (k * fd) + km * sz / fd;
        const double eta2 = km * sy / (k * fd) + sz / fd;
        r.EtaBending = std::max({0.0, eta1, eta2});
        r.BendingPossible = true;
    } else if (sy == 0 && sz == 0) {
        // No load and no governing combination: nothing to carry.
        r.BendingPossible = true;
    }
    r.MaxBendingStress = 10 * (sy + sz);

    // Shear.
    const double tz = 1.5 * c.GoverningVz / d.SectionArea;
    const double ty = 1.5 * c.GoverningVy / d.SectionArea;
    const int mat = p.MaterialIndex;
    const bool increase =
        ((mat >= 1 && mat <= 12) || (mat >= 19 && mat <= 26)) && p.ShearIncrease && c.ShearAwayFromEnds;
    const double fvd = (increase ? 1.3 : 1.0) * p.Fvk / 10 * c.GoverningShearKmod / d.GammaMShear;
    const bool uniaxial = p.RoofPitch == 0 || p.HeldInY == -1;
    r.MaxShearStressZ = 10 * tz;
    r.MaxShearStress = uniaxial ? 0.0f : float(10 * ty);
    if (fvd > 0) {
        const double ez = tz / fvd, ey = ty / fvd;
        r.EtaShear = uniaxial ? ez : std::max({ez * ez + ey * ey, ez, ey});
        r.ShearPossible = true;
    } else if (tz == 0 && ty == 0) {
        r.ShearPossible = true;
    }
    if (!designWindFormed(m)) {
        r.EtaBending = r.EtaShear = 0;
        r.BendingPossible = r.ShearPossible = false;
    }
}

void CheckBearingPressure(Model& m)
{
    const Position& p = m.in;
    const CombinationResults& c = m.comb;
    const SupportForceResults& s = m.supports;
    DesignResults& d = m.design;
    Results& r = m.res;
    const int n = p.SpanCount;
    d.BearingStress.redim(Bounds{1, std::max(n + 1, 1)}, Bounds{1, 2});
    d.BearingLength.redim(Bounds{1, std::max(n + 1, 1)});
    r.EtaBearing = 0;
    r.BearingPossible = true;
    // The support forces take a wind case whose end zones, as those of the
    // design wind case, lie only on an edge purlin under area pressures; the
    // strength takes the kmod of the design wind case.
    if (!designWindFormed(m)) {
        r.BearingPossible = false;
        return;
    }

    const bool accidentalShear = p.NorthLowlandSnow && c.AccidentalGovernsShear
                                 && (c.GoverningShearCombination == 2 || c.GoverningShearCombination == 4);
    // A partial factor not above 0 gives no design strength: 0 would make it
    // infinite and every support pass at 0.
    const double gammaM = accidentalShear ? 1.0 : double(p.GammaM);
    d.BearingStrength = gammaM > 0 ? c.GoverningShearKmod * p.Fc90k / gammaM : 0.0;
    const double fc90d = d.BearingStrength * p.Kc90;

    for (int i = 1; i <= n + 1; ++i) {
        const double w = p.SupportWidth.inRange(i) ? double(p.SupportWidth(i)) : 0.0;
        double lef = w;
        if (p.BearingOverhang) {
            const double u = w < 3 ? w : 3.0;
            const bool freeEnd = (i == 1 && p.CantileverLeft == 0) || (i == n + 1 && p.CantileverRight == 0);
            lef = freeEnd ? w + u : w + 2 * u;
        }
        d.BearingLength(i) = lef;
        for (int dir = 1; dir <= 2; ++dir) {
            const double F = s.DesignSupportForces.inRange(i, dir) ? double(s.DesignSupportForces(i, dir)) : 0.0;
            const double side = dir == 1 ? p.SectionWidth : p.SectionHeight;
            if (!(lef > 0) || !(side > 0) || !(fc90d > 0)) {
                if (F > 0)
                    r.BearingPossible = false;
                continue;
            }
            const double sigma = 10 * F / (lef * side);
            d.BearingStress(i, dir) = sigma;
            r.EtaBearing = std::max(r.EtaBearing, sigma / fc90d);
        }
    }
}

void markFieldsWithHinge(Model& m)
{
    const Position& p = m.in;
    m.FieldHasHinge.redim(Bounds{1, std::max(int(p.SpanCount), 1)});
    for (int k = 1; k <= p.SpanCount && m.beam.SupportX.inRange(k + 1); ++k)
        for (int i = 1; i <= p.HingeCount && p.HingePosition.inRange(i); ++i)
            if (p.HingePosition(i) > m.beam.SupportX(k) && p.HingePosition(i) < m.beam.SupportX(k + 1))
                m.FieldHasHinge(k) = -1;
}

void CheckAxialCompression(Model& m)
{
    const Position& p = m.in;
    const CombinationResults& c = m.comb;
    const BeamModel& bm = m.beam;
    DesignResults& d = m.design;
    Results& r = m.res;
    r.EtaCompression = 0;
    r.CompressionPossible = false;
    if (!designWindFormed(m))
        return;
    const bool accidental =
        p.NorthLowlandSnow && c.AccidentalGoverns && (c.GoverningCombination == 2 || c.GoverningCombination == 4);
    const double gammaM = accidental ? 1.0 : double(p.GammaM);
    const double fmd = c.GoverningKmod * (p.Fmk / 10) / gammaM;
    const double fc0d = c.GoverningKmod * (p.Fc0k / 10) / gammaM;
    const double b = p.SectionWidth, h = p.SectionHeight;
    d.RadiusOfGyrationZ = 0.28868 * b;
    d.RadiusOfGyrationY = 0.28868 * h;
    const double betaC = p.MaterialIndex >= 1 && p.MaterialIndex <= 18 ? 0.2 : 0.1;
    const int n = p.SpanCount;
    markFieldsWithHinge(m);
    const double A = b * h, Wy = b * h * h / 6, Wz = b * b * h / 6;
    if (!(gammaM > 0) || !(fmd > 0) || !(fc0d > 0) || !(A > 0) || !(m.E005 > 0) || !(d.RadiusOfGyrationY > 0)
        || !(d.RadiusOfGyrationZ > 0))
        return;
    const double km = kmFactor(p.SectionWidth, p.SectionHeight);
    const double pi = 3.1415927;
    for (int k = 1; k <= n; ++k) {
        if (p.AxialCheckMode != 1 && k != p.BucklingField)
            continue;
        if (m.FieldHasHinge(k) != 0)
            continue;
        int member = 0;
        for (int e = 1; e <= bm.MemberCount && member == 0; ++e)
            if (float(bm.NodeX(bm.MemberTable(e, 1))) == bm.SupportX(k))
                member = e;
        if (member == 0 || !c.MemberMaxMy.inRange(member))
            continue;
        const double L = p.SpanLength(k);
        const double ly = p.BucklingFactorY * L;
        const double lz = p.HeldInY == -1 ? 0.0 : p.BucklingFactorZ * L;
        const double lamY = 100 * ly / d.RadiusOfGyrationY, lamZ = 100 * lz / d.RadiusOfGyrationZ;
        const double relY = lamY / pi * std::sqrt(p.Fc0k / m.E005), relZ = lamZ / pi * std::sqrt(p.Fc0k / m.E005);
        const double kY = 0.5 * (1 + betaC * (relY - 0.3) + relY * relY);
        const double kZ = 0.5 * (1 + betaC * (relZ - 0.3) + relZ * relZ);
        const float kcY = std::min(1.0f, float(1 / (kY + std::sqrt(kY * kY - relY * relY))));
        const float kcZ = std::min(1.0f, float(1 / (kZ + std::sqrt(kZ * kZ - relZ * relZ))));
        // The larger magnitude of either sign: over an inner support the
        // hogging moment exceeds the sagging one in the span.
        const double My = std::max(std::abs(c.MemberMaxMy(member)), std::abs(c.MemberMinMy(member)));
        const double Mz = std::max(std::abs(c.MemberMaxMz(member)), std::abs(c.MemberMinMz(member)));
        const double sc = p.AxialForceNd / A, smy = 100 * My / Wy, smz = 100 * Mz / Wz;
        double eta;
        if (p.HeldInY == -1)
            eta = sc / (fc0d * kcY) + smy / fmd;
        else
            eta = std::max(float(sc / (fc0d * kcY) + smy / fmd + km * smz / fmd),
                           float(sc / (fc0d * kcZ) + km * smy / fmd + smz / fmd));
        r.CompressionPossible = true;
        if (eta > r.EtaCompression) {
            r.EtaCompression = eta;
            d.BucklingLengthY = ly;
            d.BucklingLengthZ = lz;
            d.SlendernessY = lamY;
            d.SlendernessZ = lamZ;
            d.RelSlendernessY = relY;
            d.RelSlendernessZ = relZ;
            d.BucklingKY = kY;
            d.BucklingKZ = kZ;
            d.BucklingKcY = kcY;
            d.BucklingKcZ = kcZ;
            d.CompressionMy = My;
            d.CompressionMz = Mz;
        }
    }
}

} // namespace rafterpurlin
