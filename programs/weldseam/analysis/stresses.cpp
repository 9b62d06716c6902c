#include "programs/weldseam/analysis/stresses.h"

#include "common/core/utilisation.h"
#include "platform/core/number_format.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace weldseam {

namespace {

constexpr double kPi = 3.14159265358979;
// Stands in for a second moment of 0 that no moment needs.
constexpr double kZeroGuard = 0.0000001;
constexpr platform::ColorValue kRed = platform::RGB(128, 0, 0);
constexpr platform::ColorValue kBlack = platform::RGB(0, 0, 0);

using Value = std::optional<double>;

// The working values of one run: seams in cm, forces in kN and kNcm.
struct Run {
    Model& m;
    std::array<float, kSeamCount + 1> a{}, La{};
    double N = 0, My = 0, Mz = 0;
    float Mt = 0;

    // The area a_i * La_i of one seam [cm²].
    double area(int i) const { return double(a[std::size_t(i)]) * double(La[std::size_t(i)]); }
    bool takesPart(int i) const { return a[std::size_t(i)] != 0; }
};

Value over(double numerator, double denominator)
{
    if (denominator == 0)
        return std::nullopt;
    return numerator / denominator;
}

// The share of V that falls on a seam of area aL, over that area.
Value shareTau(double v, double aL, double shearArea)
{
    if (shearArea == 0 || aL == 0)
        return std::nullopt;
    return v * (aL / shearArea) / aL;
}

// A stress that cannot be formed leaves its entry as it is; sigma,v,W comes
// from the two stored single values.
void storeSeam(Model& m, int i, Value sigma, Value tau)
{
    const auto put = [&](int row, Value v) {
        if (!v)
            return;
        const float f = float(*v);
        if (std::isfinite(f))
            m.WeldStressTable(row, i) = f;
    };
    put(1, sigma);
    put(2, tau);
    const double s = m.WeldStressTable(1, i);
    const double t = m.WeldStressTable(2, i);
    put(3, std::sqrt(s * s + t * t));
}

void magnitudes(Run& r)
{
    r.N = std::abs(r.N);
    r.My = std::abs(r.My);
    r.Mz = std::abs(r.Mz);
}

bool refuse(Model& m, std::int16_t* flag, const QString& text)
{
    if (flag)
        *flag = -1;
    m.resultLine.text = text;
    m.resultLine.colour = kRed;
    return true;
}

bool refuseMy(Model& m)
{
    return refuse(m, &m.NoSeamForMy,
                  QStringLiteral("Zur Aufnahme von Myd steht keine Naht zur Verfügung! Bemessung nicht möglich!"));
}
bool refuseMz(Model& m)
{
    return refuse(m, &m.NoSeamForMz,
                  QStringLiteral("Zur Aufnahme von Mzd steht keine Naht zur Verfügung! Bemessung nicht möglich!"));
}
bool refuseVz(Model& m)
{
    return refuse(
        m, &m.NoSeamForVz,
        QStringLiteral(
            "In z-Richtung steht zur Aufnahme der Querkraft Vz keine Naht zur Verfügung! Bemessung nicht möglich!"));
}
bool refuseVy(Model& m)
{
    return refuse(
        m, &m.NoSeamForVy,
        QStringLiteral(
            "In y-Richtung steht zur Aufnahme der Querkraft Vy keine Naht zur Verfügung! Bemessung nicht möglich!"));
}
// A normal force with no seam area would otherwise read as eta 0.
bool refuseNd(Model& m)
{
    return refuse(m, &m.NoSeamForNd,
                  QStringLiteral("Zur Aufnahme von Nd steht keine Naht zur Verfügung! Bemessung nicht möglich!"));
}

// Another material's fy,k or alpha,W, or a partial factor, of 0 or below
// gives no seam strength, and every seam would read as passed.
bool refuseDesignStrength(Model& m)
{
    return refuse(m, &m.NoDesignStrength,
                  QStringLiteral("Die Bemessungsfestigkeit der Naht Sigma,v,W,Rd ist nicht größer als 0! "
                                 "Bemessung nicht möglich!"));
}

void zeroGuard(Model& m)
{
    if (m.WeldInertiaY == 0)
        m.WeldInertiaY = kZeroGuard;
    if (m.WeldInertiaZ == 0)
        m.WeldInertiaZ = kZeroGuard;
}

bool negativeDimensionFalsifiesStresses(const Model& m);

// After the refusals, where the forces of this run are known and a seam
// will be worked out: an own section whose negative dimension the formulas
// would work out wrongly stops the run.
bool stopsOnNegativeDimension(Model& m)
{
    if (m.ProfileFamily != kOwnSectionFamily || !negativeDimensionFalsifiesStresses(m))
        return false;
    m.SeamInputInvalid = -1;
    m.resultLine.text = QStringLiteral("Negative Profilabmessungen sind unzulässig! Bitte ändern!");
    return true;
}

// The common refusals with the zero guard inside them; a family's own
// refusal comes between the moments and the guard.
template <typename Extra>
bool refusals(Run& r, Extra extra)
{
    Model& m = r.m;
    if (m.WeldInertiaY == 0 && r.My != 0)
        return refuseMy(m);
    if (m.WeldInertiaZ == 0 && r.Mz != 0)
        return refuseMz(m);
    if (extra())
        return true;
    zeroGuard(m);
    if (m.WeldShearAreaZ == 0 && m.DesignVz != 0)
        return refuseVz(m);
    if (m.WeldShearAreaY == 0 && m.DesignVy != 0)
        return refuseVy(m);
    if (m.WeldArea == 0 && m.DesignNd != 0)
        return refuseNd(m);
    return stopsOnNegativeDimension(m);
}

bool refusals(Run& r)
{
    return refusals(r, [] { return false; });
}

// A ring with no thickness carries nothing: the first force in the order of
// the common refusals is refused.
bool refuseForcesOnNoRing(Run& r)
{
    Model& m = r.m;
    if (r.My != 0)
        return refuseMy(m);
    if (r.Mz != 0)
        return refuseMz(m);
    if (m.DesignVz != 0)
        return refuseVz(m);
    if (m.DesignVy != 0)
        return refuseVy(m);
    if (m.DesignNd != 0)
        return refuseNd(m);
    return false;
}

void governingSeam(Run& r, int seams)
{
    Model& m = r.m;
    for (int i = 1; i <= seams; ++i) {
        if (!r.takesPart(i))
            continue;
        const Value eta = over(m.WeldStressTable(3, i), m.WeldDesignStrength);
        if (eta && *eta > m.MaxUtilization) {
            m.MaxUtilization = *eta;
            m.GoverningSeam = std::int16_t(i);
        }
    }
}

// --- the families ---------------------------------------------------------

// A symmetric group with |N|, |My|, |Mz| added at one point per seam.
Value symmetricSigma(const Run& r, double z, double y)
{
    const Model& m = r.m;
    if (m.WeldArea == 0)
        return std::nullopt;
    return r.N / m.WeldArea + r.My / m.WeldInertiaY * z + r.Mz / m.WeldInertiaZ * y;
}

bool iSection(Run& r)
{
    Model& m = r.m;
    const double h2 = m.SectionH / 20;
    const double z2 = (m.SectionH / 2 - m.SectionT) / 10;
    const double tw2 = m.SectionS / 20;
    const double b2 = m.SectionB / 20;
    // The clear outstand of the flange, as the detailing check left it.
    const double c = m.SeamLaMax[2];
    const double y2 = (m.SectionR + m.SectionS / 2 + c / 2) / 10;
    const double A1 = r.area(1), A2 = r.area(2), A3 = r.area(3);
    const double L1 = r.La[1], L2 = r.La[2], L3 = r.La[3];

    m.WeldArea = 2 * A1 + 4 * A2 + 2 * A3;
    m.WeldShearAreaZ = 2 * A3;
    m.WeldShearAreaY = 2 * A1 + 4 * A2;
    m.WeldInertiaY = 2 * A1 * h2 * h2 + 4 * A2 * z2 * z2 + 2 * A3 * L3 * L3 / 12;
    m.WeldInertiaZ = 2 * A1 * L1 * L1 / 12 + 4 * (A2 * L2 * L2 / 12 + A2 * y2 * y2) + 2 * A3 * tw2 * tw2;
    magnitudes(r);
    if (refusals(r))
        return false;
    if (r.takesPart(1))
        storeSeam(m, 1, symmetricSigma(r, h2, b2), shareTau(m.DesignVy, A1, m.WeldShearAreaY));
    if (r.takesPart(2))
        storeSeam(m, 2, symmetricSigma(r, z2, y2 + L2 / 2), shareTau(m.DesignVy, A2, m.WeldShearAreaY));
    if (r.takesPart(3))
        storeSeam(m, 3, symmetricSigma(r, L3 / 2, tw2), shareTau(m.DesignVz, A3, m.WeldShearAreaZ));
    governingSeam(r, 3);
    return true;
}

bool flatBar(Run& r)
{
    Model& m = r.m;
    const double b2 = m.SectionT / 20; // the width b sits in the flange slot
    const double h2 = m.SectionH / 20;
    const double A1 = r.area(1), A2 = r.area(2);
    const double L1 = r.La[1], L2 = r.La[2];

    m.WeldArea = 2 * A1 + 2 * A2;
    m.WeldShearAreaZ = 2 * A2;
    m.WeldShearAreaY = 2 * A1;
    m.WeldInertiaY = 2 * A1 * h2 * h2 + 2 * A2 * L2 * L2 / 12;
    m.WeldInertiaZ = 2 * A1 * L1 * L1 / 12 + 2 * A2 * b2 * b2;
    magnitudes(r);
    if (refusals(r))
        return false;
    if (r.takesPart(1))
        storeSeam(m, 1, symmetricSigma(r, h2, L1 / 2), shareTau(m.DesignVy, A1, m.WeldShearAreaY));
    if (r.takesPart(2))
        storeSeam(m, 2, symmetricSigma(r, L2 / 2, b2), shareTau(m.DesignVz, A2, m.WeldShearAreaZ));
    governingSeam(r, 2);
    return true;
}

// The ring seam of the round bar and of the round tube; the tube adds torsion.
bool ring(Run& r, bool tube)
{
    Model& m = r.m;
    const double a1 = r.a[1];
    const double ri = m.SectionD / 20;
    const double ro = ri + a1;
    const double inertia = kPi / 4 * (std::pow(ro, 4) - std::pow(ri, 4));
    m.WeldInertiaY = inertia;
    m.WeldInertiaZ = inertia;
    m.WeldArea = kPi * (ro * ro - ri * ri);
    m.WeldShearAreaZ = m.WeldArea;
    m.WeldShearAreaY = m.WeldArea;
    magnitudes(r);
    zeroGuard(m);
    if (tube && a1 == 0 && m.DesignMt != 0) {
        return !refuse(
            m, &m.NoSeamForMt,
            QStringLiteral("Zur Aufnahme von MTd muss die Schweißnahtdicke > 0 sein! Bemessung nicht möglich!"));
    }
    if (a1 == 0 && refuseForcesOnNoRing(r))
        return false;
    if (stopsOnNegativeDimension(m))
        return false;
    if (!r.takesPart(1))
        return true;

    float tauT = 0;
    if (tube && m.DesignMt != 0) {
        const float twoAm = 2 * m.TorsionArea;
        if (const Value t = over(r.Mt, double(twoAm) * a1))
            tauT = float(*t);
    }
    // The second moments are those of the whole ring, so its largest bending
    // stress lies at the outer edge of the seam, not at the bar's surface.
    Value sigma;
    if (m.WeldArea != 0)
        sigma = r.N / m.WeldArea + std::hypot(r.My / m.WeldInertiaY * ro, r.Mz / m.WeldInertiaZ * ro);
    Value tau = over(std::hypot(m.DesignVz, m.DesignVy), m.WeldShearAreaY);
    if (tau)
        *tau += tauT;
    storeSeam(m, 1, sigma, tau);
    governingSeam(r, 1);
    return true;
}

bool plateToPlate(Run& r)
{
    Model& m = r.m;
    // The butt seam's depth is the plate; a1 is not asked for here.
    m.WeldArea = r.La[1] * m.PlateThickness / 10;
    r.N = std::abs(r.N);
    // A negative length or thickness (a length the seam buttons took over
    // from another section) gives no seam either.
    if (m.WeldArea <= 0) {
        if (m.DesignNd != 0)
            return !refuseNd(m);
        return true;
    }
    const Value sigma = over(r.N, m.WeldArea);
    storeSeam(m, 1, sigma, 0.0);
    if (const Value eta = over(m.WeldStressTable(1, 1), m.WeldDesignStrength))
        m.MaxUtilization = *eta;
    m.GoverningSeam = 1;
    return true;
}

bool roundBarToPlate(Run& r)
{
    Model& m = r.m;
    const int seams = m.WeldVariant == 1 ? 2 : 4;
    m.WeldArea = seams * r.area(1);
    r.N = std::abs(r.N);
    if (m.WeldArea == 0 && m.DesignNd != 0)
        return !refuseNd(m);
    if (r.takesPart(1)) {
        const Value tau = over(r.N, m.WeldArea);
        storeSeam(m, 1, 0.0, tau);
    }
    if (const Value eta = over(m.WeldStressTable(2, 1), m.WeldDesignStrength))
        m.MaxUtilization = *eta;
    m.GoverningSeam = 1;
    return true;
}

// T sections: the centroid along the stem, signed forces, both flange ends.
bool teeSection(Run& r)
{
    Model& m = r.m;
    const double c = m.SeamLaMax[2];
    const double y2 = (m.SectionR + m.SectionS / 2 + c / 2) / 10;
    const double z2 = m.SectionT / 10;
    const double z3 = (m.SectionR + m.SectionT) / 10 + (m.SectionH - m.SectionT - m.SectionR) / 20;
    const double tw2 = m.SectionS / 20;
    const double A1 = r.area(1), A2 = r.area(2), A3 = r.area(3);
    const double L1 = r.La[1], L2 = r.La[2], L3 = r.La[3];

    m.WeldInertiaZ = A1 * L1 * L1 / 12 + 2 * (A2 * y2 * y2 + A2 * L2 * L2 / 12) + 2 * A3 * tw2 * tw2;
    m.WeldArea = A1 + 2 * A2 + 2 * A3;
    m.WeldShearAreaZ = 2 * A3;
    m.WeldShearAreaY = A1 + 2 * A2;
    const double statical = z2 * 2 * A2 + z3 * 2 * A3;
    const double zs = over(statical, m.WeldArea).value_or(0);
    m.WeldInertiaY
        = A1 * zs * zs + 2 * A2 * (zs - z2) * (zs - z2) + 2 * A3 * L3 * L3 / 12 + 2 * A3 * (z3 - zs) * (z3 - zs);
    if (refusals(r))
        return false;

    const auto sigma = [&](double e, double y) -> Value {
        if (m.WeldArea == 0)
            return std::nullopt;
        const double s = r.N / m.WeldArea + r.My * e / m.WeldInertiaY;
        const double mz = r.Mz * y / m.WeldInertiaZ;
        return std::max(std::abs(s + mz), std::abs(s - mz));
    };
    if (r.takesPart(1))
        storeSeam(m, 1, sigma(zs, m.SectionB / 20), shareTau(m.DesignVy, A1, m.WeldShearAreaY));
    if (r.takesPart(2))
        storeSeam(m, 2, sigma(zs - z2, y2 + L2 / 2), shareTau(m.DesignVy, A2, m.WeldShearAreaY));
    if (r.takesPart(3))
        storeSeam(m, 3, sigma(-(L3 / 2 + std::abs(z3 - zs)), tw2), shareTau(m.DesignVz, A3, m.WeldShearAreaZ));
    governingSeam(r, 3);
    return true;
}

// Angles, equal and unequal legs: the centroid both ways, signed forces, two
// points per seam, normal stresses times 1.3.
bool angle(Run& r)
{
    Model& m = r.m;
    const double b = m.SectionB / 10, h = m.SectionH / 10;
    const double tf = m.SectionT / 10, tw = m.SectionS / 10, rr = m.SectionR / 10;
    const double y1 = b / 2, z2 = tf, y2 = tw + rr + (b - tw - rr) / 2;
    const double z3 = h / 2, y4 = tw, z4 = tf + rr + (h - tf - rr) / 2;
    const double A1 = r.area(1), A2 = r.area(2), A3 = r.area(3), A4 = r.area(4);
    const double L1 = r.La[1], L2 = r.La[2], L3 = r.La[3], L4 = r.La[4];

    m.WeldArea = A1 + A2 + A3 + A4;
    m.WeldShearAreaZ = A3 + A4;
    m.WeldShearAreaY = A1 + A2;
    const double zs = over(A2 * z2 + A3 * z3 + A4 * z4, m.WeldArea).value_or(0);
    const double ys = over(A1 * y1 + A2 * y2 + A4 * y4, m.WeldArea).value_or(0);
    m.WeldInertiaY = A1 * zs * zs + A2 * (zs - z2) * (zs - z2) + A3 * L3 * L3 / 12 + A3 * (z3 - zs) * (z3 - zs)
        + A4 * L4 * L4 / 12 + A4 * (z4 - zs) * (z4 - zs);
    m.WeldInertiaZ = A1 * L1 * L1 / 12 + A1 * (y1 - ys) * (y1 - ys) + A2 * L2 * L2 / 12 + A2 * (y2 - ys) * (y2 - ys)
        + A3 * ys * ys + A4 * (ys - y4) * (ys - y4);
    if (refusals(r))
        return false;

    // dz is the lever zs - z of the point; heel-side ends of the leg-h seams
    // count it without sign.
    const auto point = [&](double y, double dz) {
        return std::abs(r.N / m.WeldArea + r.My / m.WeldInertiaY * dz + r.Mz / m.WeldInertiaZ * (y - ys));
    };
    const auto sigma = [&](double y1p, double dz1, double y2p, double dz2) -> Value {
        if (m.WeldArea == 0)
            return std::nullopt;
        return 1.3 * std::max(point(y1p, dz1), point(y2p, dz2));
    };
    if (r.takesPart(1))
        storeSeam(m, 1, sigma(y1 - L1 / 2, zs, b, zs), shareTau(m.DesignVy, A1, m.WeldShearAreaY));
    if (r.takesPart(2))
        storeSeam(m, 2, sigma(y2 - L2 / 2, zs - z2, y2 + L2 / 2, zs - z2), shareTau(m.DesignVy, A2, m.WeldShearAreaY));
    if (r.takesPart(3))
        storeSeam(m, 3, sigma(0, std::abs(z3 - L3 / 2 - zs), 0, zs - (z3 + L3 / 2)),
                  shareTau(m.DesignVz, A3, m.WeldShearAreaZ));
    if (r.takesPart(4))
        storeSeam(m, 4, sigma(y4, std::abs(z4 - L4 / 2 - zs), y4, zs - (z4 + L4 / 2)),
                  shareTau(m.DesignVz, A4, m.WeldShearAreaZ));
    governingSeam(r, 4);
    return true;
}

// Channels: the centroid from the back of the web, signed forces, four
// points on each flange seam and two on each web seam.
bool channel(Run& r)
{
    Model& m = r.m;
    const double z1 = m.SectionH / 20, z2 = m.SectionH / 20 - m.SectionT / 10;
    const double y1 = m.SectionB / 20;
    const double y2 = (m.SectionR + m.SectionS + (m.SectionB - m.SectionS - m.SectionR) / 2) / 10;
    const double y4 = m.SectionS / 10;
    const double A1 = r.area(1), A2 = r.area(2), A3 = r.area(3), A4 = r.area(4);
    const double L1 = r.La[1], L2 = r.La[2], L3 = r.La[3], L4 = r.La[4];

    m.WeldInertiaY = 2 * A1 * z1 * z1 + 2 * A2 * z2 * z2 + A3 * L3 * L3 / 12 + A4 * L4 * L4 / 12;
    m.WeldArea = 2 * A1 + 2 * A2 + A3 + A4;
    m.WeldShearAreaZ = A3 + A4;
    m.WeldShearAreaY = 2 * A1 + 2 * A2;
    const double ys = over(2 * A1 * y1 + 2 * A2 * y2 + A4 * y4, m.WeldArea).value_or(0);
    m.WeldInertiaZ = 2 * (A1 * (y1 - ys) * (y1 - ys) + A1 * L1 * L1 / 12)
        + 2 * (A2 * (y2 - ys) * (y2 - ys) + A2 * L2 * L2 / 12) + A3 * ys * ys + A4 * (ys - y4) * (ys - y4);
    if (refusals(r))
        return false;

    const double p1 = ys - (y1 - L1 / 2), q1 = m.SectionB / 10 - ys;
    const double p2 = ys - (y2 - L2 / 2), q2 = y2 + L2 / 2 - ys;
    const auto at = [&](double y, double z) {
        return std::abs(r.N / m.WeldArea + r.My / m.WeldInertiaY * z + r.Mz / m.WeldInertiaZ * y);
    };
    const auto flange = [&](double p, double q, double z) -> Value {
        if (m.WeldArea == 0)
            return std::nullopt;
        return std::max({at(-p, z), at(q, z), at(-p, -z), at(q, -z)});
    };
    const auto web = [&](double y, double e) -> Value {
        if (m.WeldArea == 0)
            return std::nullopt;
        return std::max(at(y, e), at(y, -e));
    };
    if (r.takesPart(1))
        storeSeam(m, 1, flange(p1, q1, z1), shareTau(m.DesignVy, A1, m.WeldShearAreaY));
    if (r.takesPart(2))
        storeSeam(m, 2, flange(p2, q2, z2), shareTau(m.DesignVy, A2, m.WeldShearAreaY));
    if (r.takesPart(3))
        storeSeam(m, 3, web(-ys, L3 / 2), shareTau(m.DesignVz, A3, m.WeldShearAreaZ));
    if (r.takesPart(4))
        storeSeam(m, 4, web(-(ys - y4), L4 / 2), shareTau(m.DesignVz, A4, m.WeldShearAreaZ));
    governingSeam(r, 4);
    return true;
}

// Square and rectangular tubes: two seam pairs and torsion after Bredt.
bool rectangularTube(Run& r)
{
    Model& m = r.m;
    const double b2 = m.SectionB / 20, h2 = m.SectionH / 20;
    const double A1 = r.area(1), A2 = r.area(2);
    const double L1 = r.La[1], L2 = r.La[2];

    m.WeldInertiaY = 2 * A1 * h2 * h2 + 2 * A2 * L2 * L2 / 12;
    m.WeldInertiaZ = 2 * A2 * b2 * b2 + 2 * A1 * L1 * L1 / 12;
    m.WeldArea = 2 * A1 + 2 * A2;
    m.WeldShearAreaZ = 2 * A2;
    m.WeldShearAreaY = 2 * A1;
    magnitudes(r);
    const auto torsion = [&] {
        if (m.DesignMt == 0 || (r.a[1] != 0 && r.a[2] != 0))
            return false;
        return refuse(
            m, &m.NoSeamForMt,
            QStringLiteral("Zur Aufnahme von MTd müssen alle Schweißnahtdicken > 0 sein! Bemessung nicht möglich!"));
    };
    if (refusals(r, torsion))
        return false;

    const auto tauT = [&](int i) -> float {
        if (m.DesignMt == 0)
            return 0;
        const float twoAm = 2 * m.TorsionArea;
        const Value t = over(r.Mt, double(twoAm) * r.a[std::size_t(i)]);
        return t ? float(*t) : 0.0f;
    };
    const auto withTorsion = [](Value tau, float t) -> Value {
        if (tau)
            *tau += t;
        return tau;
    };
    if (r.takesPart(1))
        storeSeam(m, 1, symmetricSigma(r, h2, L1 / 2),
                  withTorsion(shareTau(m.DesignVy, A1, m.WeldShearAreaY), tauT(1)));
    if (r.takesPart(2))
        storeSeam(m, 2, symmetricSigma(r, L2 / 2, b2),
                  withTorsion(shareTau(m.DesignVz, A2, m.WeldShearAreaZ), tauT(2)));
    governingSeam(r, 2);
    return true;
}

using Family = bool (*)(Run&);

bool roundBar(Run& r)
{
    return ring(r, false);
}
bool roundTube(Run& r)
{
    return ring(r, true);
}

Family familyOf(int family, int ownShape)
{
    if ((family >= 1 && family <= 11) || family == 28)
        return iSection;
    if (family == 12 || family == 13)
        return angle;
    if (family >= 14 && family <= 16)
        return channel;
    if (family >= 17 && family <= 20)
        return rectangularTube;
    if (family == 21 || family == 22)
        return roundTube;
    if (family >= 23 && family <= 27)
        return teeSection;
    if (family == kPlatePlateFamily)
        return plateToPlate;
    if (family == kRoundBarPlateFamily)
        return roundBarToPlate;
    if (family != kOwnSectionFamily)
        return nullptr;
    switch (ownShape) {
    case 1: return flatBar;
    case 2: return iSection;
    case 3:
    case 4: return angle;
    case 5:
    case 6: return rectangularTube;
    case 7: return roundTube;
    case 8: return roundBar;
    case 9: return teeSection;
    case 10: return channel;
    default: return nullptr;
    }
}

void statusLine(Model& m)
{
    const bool exceeded = m.MaxUtilization > 1;
    QString text = QStringLiteral("max.Ausnutzung:  eta = ") + common::utilisationText(m.MaxUtilization);
    if (m.ProfileFamily >= kPlatePlateFamily) {
        text += exceeded ? QStringLiteral(" > 1,00 !!!") : QStringLiteral(" <= 1,00 ");
    } else {
        text += exceeded ? QStringLiteral(" > 1,00 an Naht Nummer ") : QStringLiteral(" <= 1,00 an Naht Nummer ");
        text += platform::formatNumber(m.GoverningSeam, "0");
        if (exceeded)
            text += QStringLiteral(" !!!");
    }
    m.resultLine.text = text;
    m.resultLine.colour = exceeded ? kRed : kBlack;
}

// Whether a seam's N/A + My/Iy z + Mz/Iz y, with the forces as magnitudes,
// adds terms of both signs: a negative lever whose term stands alone, or with
// terms of its own sign, only mirrors the stress, and sigma,v and eta stay exact.
bool termsMixSigns(const Model& m, double z, double y)
{
    const double terms[] = {m.DesignNd != 0 ? 1.0 : 0.0, m.DesignMy != 0 ? z : 0.0, m.DesignMz != 0 ? y : 0.0};
    bool positive = false, negative = false;
    for (const double t : terms) {
        positive = positive || t > 0;
        negative = negative || t < 0;
    }
    return positive && negative;
}

// Whether a negative dimension of the own section would make the stresses
// below come out wrong under the forces present. The flat bar, the I section
// and the rectangular tubes add |N|, |My| and |Mz| at one lever per seam and
// take the levers squared in the second moments, so a negative lever takes
// its bending stress off the other terms of the sum; one negative side of a
// rectangular tube turns its torsion area, and so the torsion's part of the
// shear stress, against the shear force's. The ring's area and second
// moments come out wrong for a negative diameter under every force but the
// torsion, which takes the diameter squared. Angles, T and channel sections
// are worked about their own centroid at both ends of each seam: a negative
// dimension only moves their seams.
bool negativeDimensionFalsifiesStresses(const Model& m)
{
    const auto d = [&m](int i) { return double(m.OwnSectionDims(i)); };
    const auto seam = [&m](int i) { return m.SeamDims(1, i) != 0; };
    const auto la = [&m](int i) { return double(m.SeamDims(2, i)); };
    const bool my = m.DesignMy != 0, mz = m.DesignMz != 0;
    switch (m.OwnSectionShape) {
    case 1: { // t (the width), h
        const double t = d(1), h = d(2);
        return (seam(1) && my && h < 0 && termsMixSigns(m, h, la(1)))
            || (seam(2) && mz && t < 0 && termsMixSigns(m, la(2), t));
    }
    case 2: {
        const double b = d(1), h = d(2), t = d(3), s = d(4), r = d(5);
        // Seam 2's lever for Mz: the middle of the flange's clear outstand
        // plus half the seam [mm].
        const double y2 = r + s / 2 + m.SeamLaMax[2] / 2 + la(2) / 2;
        // Where h and t differ in sign, seam 2's lever h/2 - t comes out as
        // |h|/2 + |t|: it stands beyond the outer face, wrong in size, and so
        // is the second moment of every seam under My.
        return (seam(1) && ((my && h < 0) || (mz && b < 0)) && termsMixSigns(m, h, b))
            || (seam(2) && my && h * t < 0)
            || (seam(2) && ((my && h < 0 && h / 2 - t < 0) || (mz && (b < 0 || s < 0 || r < 0) && y2 < 0))
                && termsMixSigns(m, h / 2 - t, y2))
            || (seam(3) && mz && s < 0 && termsMixSigns(m, la(3), s));
    }
    case 5:
    case 6: {
        const double b = d(1), h = m.OwnSectionShape == 5 ? d(1) : d(2);
        // A negative torsion area turns only the torsion's shear: against a
        // shear force of the moment's sign it takes off what it should add;
        // against one of the other sign it gives the sum, which is due.
        const auto sameSign = [&m](double v) { return v * double(m.DesignMt) > 0; };
        const bool torsionWithShear = (seam(1) && sameSign(m.DesignVy)) || (seam(2) && sameSign(m.DesignVz));
        // A negative lever alone only mirrors the stress point; it is wrong
        // once its bending term meets Nd's or the other moment's term.
        const bool n = m.DesignNd != 0;
        const bool la1 = m.SeamDims(2, 1) != 0, la2 = m.SeamDims(2, 2) != 0;
        return (seam(1) && my && h < 0 && (n || (mz && la1))) || (seam(2) && mz && b < 0 && (n || (my && la2)))
            || (b * h < 0 && torsionWithShear);
    }
    case 7:
    case 8: return d(1) < 0 && seam(1) && (m.DesignNd != 0 || my || mz || m.DesignVy != 0 || m.DesignVz != 0);
    default: return false;
    }
}

} // namespace

bool appliesWeldFactor(const Model& m)
{
    return m.ProfileFamily != kPlatePlateFamily || (m.ButtSeamType >= 5 && m.ButtSeamType <= 8);
}

double weldDesignStrength(const Model& m)
{
    const float divisor = m.PartialFactorWeld * 10.0f;
    double strength = divisor != 0 ? m.YieldStrength / double(divisor) : 0;
    // A fully penetrated butt seam is as strong as the plate, in tension and
    // compression alike; one that is not fully penetrated (Y, DY, HY, DHY)
    // takes the factor of a fillet seam (DIN 18800-1, Tab. 21).
    if (!appliesWeldFactor(m))
        return strength;
    switch (m.SteelGrade) {
    case 1: strength *= 0.95; break;
    case 2: strength *= 0.8; break;
    case 3: strength *= double(m.WeldFactorAlpha); break;
    default: break;
    }
    return strength;
}

void VerifyWeldStresses(Model& m)
{
    m.WeldStressTable.redim(common::Bounds{1, 3}, common::Bounds{1, kSeamCount});
    m.NoSeamForVz = m.NoSeamForVy = m.NoSeamForMy = m.NoSeamForMz = m.NoSeamForMt = m.NoSeamForNd = 0;
    m.NoDesignStrength = 0;
    m.GoverningSeam = 1;
    m.MaxUtilization = 0;

    Run r{m};
    r.My = m.DesignMy * 100;
    r.Mz = m.DesignMz * 100;
    r.Mt = m.DesignMt * 100.0f;
    r.N = m.DesignNd;
    m.WeldDesignStrength = weldDesignStrength(m);
    if (!(m.WeldDesignStrength > 0)) {
        refuseDesignStrength(m);
        return;
    }
    for (int i = 1; i <= kSeamCount; ++i) {
        r.a[std::size_t(i)] = m.SeamDims(1, i) / 10.0f;
        r.La[std::size_t(i)] = m.SeamDims(2, i) / 10.0f;
    }
    if (const Family family = familyOf(m.ProfileFamily, m.OwnSectionShape))
        if (!family(r))
            return;
    statusLine(m);
}

} // namespace weldseam
