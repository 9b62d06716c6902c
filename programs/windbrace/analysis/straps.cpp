#include "programs/windbrace/analysis/straps.h"

#include "common/core/utilisation.h"
#include "platform/core/number_format.h"

#include <cmath>

namespace windbrace {

namespace {

constexpr double kWindSafety = 1.5;
constexpr double kNailDiameter = 4.0;
constexpr double kNailTensileStrength = 600;
constexpr double kEmbedmentFactor = 0.082;
constexpr double kNailFactor = 1.4;
constexpr double kNailSafety = 1.1;

// Ridge-end reaction of the gable load on one roof side: the line load
// along the slope grows linearly from the eaves to the ridge.
double sideShare(const Inputs& in, double pitch, double w, double s, double& eave, double& ridge)
{
    if (in.HalfKneeWall) {
        eave = std::cos(pitch) * (in.KneeWallHeight * w) / 2;
        ridge = std::cos(pitch) * ((in.KneeWallHeight + in.RidgeHeight) * w) / 2;
    } else {
        eave = 0;
        ridge = std::cos(pitch) * (in.RidgeHeight * w) / 2;
    }
    return (ridge - eave) * s / 3 + eave * s / 2;
}

QString countText(double n)
{
    return platform::formatNumber(n, "0") + QStringLiteral(" Stck.");
}

} // namespace

double strapResistancePerStrap(int strapProduct)
{
    switch (strapProduct) {
    case 1:
    case 2: return 13.6;
    case 3:
    case 4:
    case 5: return 20.5;
    default: return 27.3;
    }
}

double anchorNailCount(double force, double rd)
{
    return std::trunc(force / rd) + 1;
}

StrapLabels ComputeStraps(Model& m)
{
    const Inputs& in = m.in;
    const Geometry& g = m.geo;
    const LoadParameters& q = m.loads;
    Results& r = m.res;
    const bool gable = m.isGable();
    const bool twoCrosses = in.BracingPattern == 2;
    const double shareFactor = twoCrosses ? 0.5 : 1.0;

    r.SlopeLengthLeft = (gable ? in.LeftRoofWidth : in.HouseWidth) / std::cos(g.PitchLeft);
    if (gable)
        r.SlopeLengthRight = float(g.RightRoofWidth / std::cos(double(g.PitchRight)));
    const double s1 = r.SlopeLengthLeft;
    const double s2 = r.SlopeLengthRight;

    r.GableWindPressure = q.VelocityPressure * q.CpePressureGable;
    r.GableWindSuction = q.VelocityPressure * q.CpeSuctionGable;
    r.DormerWindPressure = q.VelocityPressure * q.CpePressureDormer;
    r.DormerWindSuction = q.VelocityPressure * q.CpeSuctionDormer;
    const double dormerLoad = r.DormerWindSuction + r.DormerWindPressure;

    // On a flat roof (H = 0) the geometry check has lowered a dormer to 0:
    // its cheek has no length and no area.
    auto cheekLength = [](double height, double pitch) {
        const double t = std::tan(pitch);
        return t == 0 ? 0.0 : height / t;
    };
    const double x1 = cheekLength(in.LeftDormerHeight, g.PitchLeft);
    r.LeftDormerCheekArea = in.LeftDormerHeight * x1 / 2;
    r.LeftDormerLever = (x1 / 3 + in.LeftDormerDistance) / std::cos(g.PitchLeft);
    r.LeftDormerWindForce = dormerLoad * r.LeftDormerCheekArea;
    if (gable) {
        const double x2 = cheekLength(in.RightDormerHeight, double(g.PitchRight));
        r.RightDormerCheekArea = float(in.RightDormerHeight * x2 / 2);
        r.RightDormerLever = float((x2 / 3 + in.RightDormerDistance) / std::cos(double(g.PitchRight)));
        r.RightDormerWindForce = dormerLoad * double(r.RightDormerCheekArea);
    }

    const double w = (r.GableWindSuction + r.GableWindPressure) * shareFactor;
    r.GableLoadLeft = w;
    r.BracingForceChar = sideShare(in, g.PitchLeft, w, s1, r.EaveLineLoadLeft, r.RidgeLineLoadLeft);
    if (gable) {
        r.GableLoadRight = w;
        r.BracingForceChar += sideShare(in, double(g.PitchRight), w, s2, r.EaveLineLoadRight, r.RidgeLineLoadRight);
    }
    const bool leftDormer = in.DormerOption == 2 || (gable && in.DormerOption == 4);
    const bool rightDormer = gable && (in.DormerOption == 3 || in.DormerOption == 4);
    if (leftDormer)
        r.BracingForceChar += r.LeftDormerLever * r.LeftDormerWindForce / s1 * shareFactor;
    if (rightDormer)
        r.BracingForceChar += double(r.RightDormerLever) * r.RightDormerWindForce / s2 * shareFactor;

    const double lateralDivisor = twoCrosses ? 4 : 2;
    double design = kWindSafety * r.BracingForceChar + double(q.LateralLoad) * s1 / lateralDivisor;
    if (gable)
        design += double(q.LateralLoad) * s2 / lateralDivisor;
    r.BracingForceDesign = float(design);
    const double Fd = double(r.BracingForceDesign);

    const double span = in.BracingPattern == 1 ? in.HouseLength : in.HouseLength / 2;
    r.StrapAngleLeft = std::atan(s1 / span);
    r.StrapAngleLeftDeg = toDegrees(r.StrapAngleLeft);
    if (gable) {
        r.StrapAngleRight = std::atan(s2 / span);
        r.StrapAngleRightDeg = toDegrees(r.StrapAngleRight);
        r.StrapForceLeft = Fd * 0.5 / std::cos(r.StrapAngleLeft);
        r.StrapForceRight = Fd * 0.5 / std::cos(r.StrapAngleRight);
    } else {
        r.StrapForceLeft = Fd / std::cos(r.StrapAngleLeft);
    }

    const double fx = gable ? Fd / 2 : Fd;
    r.FootForceXLeft = float(fx);
    const double tLeft = fx * std::tan(r.StrapAngleLeft);
    r.FootForceYLeft = std::cos(g.PitchLeft) * tLeft;
    r.FootForceZLeft = std::sin(g.PitchLeft) * tLeft;
    if (gable) {
        r.FootForceXRight = float(fx);
        const double tRight = fx * std::tan(r.StrapAngleRight);
        r.FootForceYRight = float(std::cos(double(g.PitchRight)) * tRight);
        r.FootForceZRight = std::sin(double(g.PitchRight)) * tRight;
    }

    r.StrapResistance = in.StrapCount * strapResistancePerStrap(in.StrapProduct);
    r.EtaLeft = r.StrapForceLeft / r.StrapResistance;
    r.EtaMax = float(r.EtaLeft);
    if (gable) {
        r.EtaRight = r.StrapForceRight / r.StrapResistance;
        if (r.EtaRight > double(r.EtaMax))
            r.EtaMax = float(r.EtaRight);
    }

    StrapLabels labels;
    const QString head = QStringLiteral("max. Ausnutzung Windrispenbänder = ");
    // Shown as the decimal the single stands for, passing or failing alike.
    labels.overUtilised = r.EtaMax > 1;
    labels.utilisation = head + common::utilisationText(r.EtaMax)
        + (labels.overUtilised ? QStringLiteral(" > 1,00 !!!") : QStringLiteral(" <= 1,00"));

    const double d = kNailDiameter;
    r.NailYieldMoment = 0.3 * kNailTensileStrength * std::pow(d, 2.6);
    r.NailEmbedmentStrength = kEmbedmentFactor * g.RhoK * std::pow(d, -0.3);
    r.NailResistanceChar = kNailFactor * std::sqrt(2 * r.NailYieldMoment * r.NailEmbedmentStrength * d) / 1000;
    r.NailResistance = r.NailResistanceChar * double(in.Kmod) / kNailSafety;
    r.NailCountLeft = anchorNailCount(r.StrapForceLeft, r.NailResistance);
    if (gable) {
        r.NailCountRight = anchorNailCount(r.StrapForceRight, r.NailResistance);
        labels.nailsLeft = QStringLiteral("erf. Anzahl Nägel zur Verankerung linke Dachfläche  = ") + countText(r.NailCountLeft);
        labels.nailsRight
            = QStringLiteral("erf. Anzahl Nägel zur Verankerung rechte Dachfläche = ") + countText(r.NailCountRight);
    } else {
        labels.nailsLeft = QStringLiteral("erf. Anzahl Kammnägel zur Verankerung = ") + countText(r.NailCountLeft);
    }
    return labels;
}

} // namespace windbrace
