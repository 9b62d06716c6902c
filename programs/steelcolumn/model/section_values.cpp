#include "programs/steelcolumn/model/section_values.h"

#include "platform/core/number_format.h"

#include <algorithm>
#include <cmath>

namespace steelcolumn {

namespace {

// A statement whose result is no finite number is skipped: the value stays.
template <class T>
void put(T& out, double v)
{
    if (std::isfinite(v))
        out = T(v);
}

double sqrtOrNan(double v)
{
    return v >= 0 ? std::sqrt(v) : std::nan("");
}

struct Row {
    const common::ProfileTable& t;
    int family, index;
    double operator()(int column) const { return t.number(family, column, index); }
    QString text(int column) const { return t.value(family, column, index).str(); }
};

Row rowOf(const Model& m, const common::ProfileTable& t)
{
    return {t, m.ProfileFamily, m.ProfileIndex};
}

const double kSqrt3 = std::sqrt(3.0);

void shapeFactors(SectionValues& s, double fyd)
{
    put(s.PlasticShapeFactorY, s.PlasticMomentY / (s.SectionWyu * fyd));
    put(s.PlasticShapeFactorZ, s.PlasticMomentZ / (s.SectionWzu * fyd));
}

// The rolled I steps; the sloped-flange family takes A, Iy and Iz from its row.
void iSection(Model& m, const common::ProfileTable& t, bool tabulated)
{
    const Row row = rowOf(m, t);
    SectionValues& s = m.section;
    const double h = row(2), b = row(3), tw = row(4), tf = row(5), r = row(6);
    const double fyd = designYieldStrength(m.YieldStrength, m.PartialFactorSteel);
    s.BucklingCurveY = row.text(7);
    s.BucklingCurveZ = row.text(8);
    put(s.ProfileWidth, b);
    put(s.ProfileDepth, h);
    put(s.FlangeThickness, tf);
    const double hw = h - 2 * tf;
    const double r2 = r * r, r4 = r2 * r2;
    const double ey = h / 2 - tf - 0.2234 * r; // fillet centroid from the y axis
    const double ez = tw / 2 + 0.2234 * r;     // and from the z axis
    if (tabulated)
        put(s.SectionArea, row(9));
    else
        put(s.SectionArea, 1e-2 * (2 * tf * b + tw * hw + 0.8584 * r2));
    put(s.ShearAreaVz, 1e-2 * tw * (h - tf));
    put(s.ShearAreaVy, 1e-2 * 2 * tf * b / 1.5);
    if (tabulated)
        put(s.SectionIy, row(10));
    else
        put(s.SectionIy, 1e-4 * (tw * hw * hw * hw / 12 + b * tf * tf * tf / 6 + (h - tf) * (h - tf) * 2 * b * tf / 4
                                    + 0.0302 * r4 + 0.8584 * r2 * ey * ey));
    double wy = std::nan("");
    put(wy, 20 * s.SectionIy / h);
    put(s.RadiusOfGyrationY, sqrtOrNan(s.SectionIy / s.SectionArea));
    if (tabulated)
        put(s.SectionIz, row(11));
    else
        put(s.SectionIz,
            1e-4 * (tw * tw * tw * hw / 12 + tf * b * b * b / 6 + 0.0302 * r4 + 0.8584 * r2 * ez * ez));
    double wz = std::nan("");
    put(wz, 20 * s.SectionIz / b);
    put(s.RadiusOfGyrationZ, sqrtOrNan(s.SectionIz / s.SectionArea));
    const double alpha = (0.145 + 0.1 * r / tf) * tw / tf;
    const double d = ((tf + r) * (tf + r) + (r + tw / 2) * (r + tw / 2) - r2) / (tf + 2 * r);
    put(s.TorsionConstant, 1e-4 * (2.0 / 3.0 * b * tf * tf * tf * (1 - 0.63 * tf / b) + hw * tw * tw * tw / 3
                                      + 2 * alpha * d * d * d * d));
    put(s.WarpingConstant, 1e-6 * tf * b * b * b * (h - tf) * (h - tf) / 24);
    put(s.GyrationRadiusIzg,
        0.1 * sqrtOrNan((tf * b * b * b / 12 + hw * tw * tw * tw / 60 + 0.0151 * r4 + 0.4292 * r2 * ez * ez)
                        / (b * tf + hw * tw / 5 + 0.4292 * r2)));
    put(s.SectionWyo, wy);
    put(s.SectionWyu, wy);
    put(s.SectionWzo, wz);
    put(s.SectionWzu, wz);
    put(s.PlasticNormalForce, s.SectionArea * fyd);
    put(s.PlasticShearZ, s.ShearAreaVz * fyd / kSqrt3);
    put(s.PlasticMomentY, 1e-3 * fyd * (b * tf * (h - tf) + tw * hw * hw / 4 + 0.8584 * r2 * ey));
    put(s.PlasticShearY, 1e-2 * 2 * b * tf * fyd / kSqrt3);
    put(s.PlasticMomentZ, 1e-3 * fyd * (tf * b * b / 2 + hw * tw * tw / 4 + 0.8584 * r2 * ez));
    shapeFactors(s, fyd);
}

// izg [cm], It [cm⁴], Iw [cm⁶] of the first twenty rows of "I.dat", by position.
const double kSlopedFlangeList[20][3] = {
    {1.02, 0.87, 87.5},    {1.21, 1.6, 268},      {1.35, 2.71, 685},      {1.58, 4.32, 1540},
    {1.76, 6.57, 3138},    {1.95, 9.58, 5924},    {2.14, 13.5, 10520},    {2.31, 18.6, 17760},
    {2.51, 25, 28730},     {2.66, 33.5, 44070},   {2.81, 44.2, 64580},    {2.94, 56.8, 91850},
    {3.08, 72.5, 128800},  {3.22, 90.4, 176300},  {3.36, 115, 240100},    {3.64, 170, 419600},
    {3.99, 267, 791100},   {4.33, 402, 1403000},  {4.71, 544, 2389000},   {5.01, 813, 3821000},
};

} // namespace

double designYieldStrength(double fyk, double gammaM)
{
    const double fyd = fyk / (10 * gammaM);
    return std::isfinite(fyd) ? fyd : 0.0;
}

void ComputeRolledISectionValues(Model& m, const common::ProfileTable& t)
{
    iSection(m, t, false);
}

void ComputeSlopedFlangeISectionValues(Model& m, const common::ProfileTable& t)
{
    iSection(m, t, true);
    if (m.ProfileIndex >= 1 && m.ProfileIndex <= 20) {
        const double* v = kSlopedFlangeList[m.ProfileIndex - 1];
        m.section.GyrationRadiusIzg = v[0];
        m.section.TorsionConstant = v[1];
        m.section.WarpingConstant = v[2];
    }
}

void ComputeRectangularHollowSectionValues(Model& m, const common::ProfileTable& t)
{
    const Row row = rowOf(m, t);
    SectionValues& s = m.section;
    const double h = row(2), b = row(3), tt = row(4), ro = row(5), ri = row(6);
    const double fyd = designYieldStrength(m.YieldStrength, m.PartialFactorSteel);
    const double cA = 0.214601825, ce = 0.22336789695676343, cI = 0.007545105742793906, c4 = 0.8584073;
    const QString curve = (m.ProfileFamily == 12 || m.ProfileFamily == 14) ? QStringLiteral("b") : QStringLiteral("a");
    s.BucklingCurveY = curve;
    s.BucklingCurveZ = curve;
    put(s.ShearAreaVz, 1e-2 * 2 * tt * (h - tt - 2 * ro));
    put(s.ShearAreaVy, 1e-2 * 2 * tt * (b - tt - 2 * ro));
    const double ao = cA * ro * ro, ai = cA * ri * ri;
    const double io = cI * ro * ro * ro * ro, ii = cI * ri * ri * ri * ri;
    const double zo = h / 2 - ce * ro, zi = (h - 2 * tt) / 2 - ce * ri;
    const double yo = b / 2 - ce * ro, yi = (b - 2 * tt) / 2 - ce * ri;
    const double rm = (ro + ri) / 2;
    const double um = 2 * ((b - tt) + (h - tt)) - 2 * c4 * rm;
    const double am = (h - tt) * (b - tt) - c4 * rm * rm;
    const double k = 2 * tt * am / um;
    put(s.SectionArea, 1e-2 * (2 * tt * (b + h - 2 * tt) - c4 * (ro * ro - ri * ri)));
    const double hi = h - 2 * tt, bi = b - 2 * tt;
    put(s.SectionIy, 1e-4 * (h * h * h * b / 12 - hi * hi * hi * bi / 12 - 4 * (io + zo * zo * ao) + 4 * (ii + zi * zi * ai)));
    double wy = std::nan("");
    put(wy, 20 * s.SectionIy / h);
    put(s.RadiusOfGyrationY, sqrtOrNan(s.SectionIy / s.SectionArea));
    put(s.SectionIz, 1e-4 * (b * b * b * h / 12 - bi * bi * bi * hi / 12 - 4 * (io + yo * yo * ao) + 4 * (ii + yi * yi * ai)));
    double wz = std::nan("");
    put(wz, 20 * s.SectionIz / b);
    put(s.RadiusOfGyrationZ, sqrtOrNan(s.SectionIz / s.SectionArea));
    put(s.TorsionConstant, 1e-4 * (um * tt * tt * tt / 3 + 2 * am * k));
    put(s.SectionWyo, wy);
    put(s.SectionWyu, wy);
    put(s.SectionWzo, wz);
    put(s.SectionWzu, wz);
    put(s.PlasticNormalForce, s.SectionArea * fyd);
    put(s.PlasticMomentY, 1e-3 * fyd * (h * h * b / 4 - hi * hi * bi / 4 - 4 * zo * ao + 4 * zi * ai));
    put(s.PlasticMomentZ, 1e-3 * fyd * (b * b * h / 4 - bi * bi * hi / 4 - 4 * yo * ao + 4 * yi * ai));
    put(s.PlasticShearZ, 1e-2 * 2 * h * tt * fyd / kSqrt3);
    put(s.PlasticShearY, 1e-2 * 2 * b * tt * fyd / kSqrt3);
    shapeFactors(s, fyd);
}

void ComputeCircularHollowSectionValues(Model& m, const common::ProfileTable& t)
{
    const Row row = rowOf(m, t);
    SectionValues& s = m.section;
    const double D = row(2), tt = row(3), d = D - 2 * tt;
    const double fyd = designYieldStrength(m.YieldStrength, m.PartialFactorSteel);
    const QString curve = m.ProfileFamily == 16 ? QStringLiteral("b") : QStringLiteral("a");
    s.BucklingCurveY = curve;
    s.BucklingCurveZ = curve;
    const double d4 = D * D * D * D - d * d * d * d;
    put(s.SectionArea, 1e-2 * 0.785398175 * (D * D - d * d));
    put(s.ShearAreaVz, s.SectionArea / 2);
    put(s.ShearAreaVy, s.SectionArea / 2);
    put(s.SectionIy, 1e-4 * 0.0490873859375 * d4);
    put(s.SectionIz, s.SectionIy);
    double w = std::nan("");
    put(w, 1e-3 * 0.098174771875 * d4 / D);
    put(s.RadiusOfGyrationY, sqrtOrNan(s.SectionIy / s.SectionArea));
    put(s.RadiusOfGyrationZ, s.RadiusOfGyrationY);
    const double firstMoment = 1e-3 * (D * D * D - d * d * d) / 12;
    put(s.TorsionConstant, 1e-4 * 0.098174771875 * d4);
    put(s.SectionWyo, w);
    put(s.SectionWyu, w);
    put(s.SectionWzo, w);
    put(s.SectionWzu, w);
    put(s.PlasticNormalForce, s.SectionArea * fyd);
    put(s.PlasticMomentY, 2 * firstMoment * fyd);
    put(s.PlasticMomentZ, 2 * firstMoment * fyd);
    put(s.PlasticShearZ, 1e-2 * 2 * D * tt * fyd / kSqrt3);
    put(s.PlasticShearY, 1e-2 * 2 * D * tt * fyd / kSqrt3);
    shapeFactors(s, fyd);
}

void TakeOwnProfileValues(Model& m, const common::ProfileTable& t)
{
    const Row row = rowOf(m, t);
    SectionValues& s = m.section;
    // The kind as a whole number takes it: a fraction rounded half to even.
    const double kind = row(2);
    if (std::isfinite(kind))
        s.ProfileKind = int(platform::roundHalfEven(kind));
    double* targets[] = {&s.SectionArea, &s.SectionIy, &s.SectionIz, &s.SectionWyo, &s.SectionWyu, &s.SectionWzo,
                         &s.SectionWzu, &s.ShearAreaVz, &s.ShearAreaVy, &s.PlasticMomentY, &s.PlasticMomentZ,
                         &s.PlasticShearZ, &s.PlasticShearY, &s.WarpingConstant, &s.TorsionConstant,
                         &s.GyrationRadiusIzg, &s.ProfileDepth, &s.ProfileWidth, &s.FlangeThickness};
    int column = 3;
    for (double* v : targets)
        put(*v, row(column++));
    s.BucklingCurveY = row.text(22);
    s.BucklingCurveZ = row.text(23);
    put(s.PlasticNormalForce, row(25));
    put(s.RadiusOfGyrationY, sqrtOrNan(s.SectionIy / s.SectionArea));
    put(s.RadiusOfGyrationZ, sqrtOrNan(s.SectionIz / s.SectionArea));
    const double fyd = designYieldStrength(m.YieldStrength, m.PartialFactorSteel);
    put(s.PlasticShapeFactorY, s.PlasticMomentY / (std::min(s.SectionWyo, s.SectionWyu) * fyd));
    put(s.PlasticShapeFactorZ, s.PlasticMomentZ / (std::min(s.SectionWzo, s.SectionWzu) * fyd));
}

void computeSectionValues(Model& m, const common::ProfileTable& t)
{
    const int f = m.ProfileFamily;
    if (f >= 1 && f <= 11)
        ComputeRolledISectionValues(m, t);
    else if (f >= 12 && f <= 15)
        ComputeRectangularHollowSectionValues(m, t);
    else if (f == 16 || f == 17)
        ComputeCircularHollowSectionValues(m, t);
    else if (f == kOwnProfileFamily)
        TakeOwnProfileValues(m, t);
    else if (f == 19)
        ComputeSlopedFlangeISectionValues(m, t);
}

} // namespace steelcolumn
