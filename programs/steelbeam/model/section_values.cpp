/*
 * Turns one row of a profile table into the section properties and plastic resistances of a beam.
 * ComputeSectionValues picks the routine by series number, and that routine reads its columns
 * through Row and writes into a SectionValues the caller owns. Dimensions enter in mm; areas,
 * moduli and moments of inertia leave in cm units, and plastic moments in kNcm. Some series are
 * computed from their dimensions, others mostly copied from tabulated columns. Within a routine
 * the order matters, because moduli and resistances are formed from values already stored in the
 * result.
 */
#include "programs/steelbeam/model/section_values.h"

#include "common/core/steel_plates.h"

#include <cmath>

namespace steelbeam {

namespace {

// A value is written only when it could be formed: a division by zero or
// the root of a negative number leaves the previous content.
void put(double& target, double v)
{
    // Also catches the NaN that a text cell spreads through a formula, so one unreadable column
    // affects just the values that use it.
    if (std::isfinite(v))
        target = v;
}

// Reads one table row by column number, counted from 1 as in the profile file.
struct Row {
    const SectionInput& in;
    // A text cell is no number and makes the values formed from it fail.
    double operator()(int column) const { return in.table.number(in.series, column, in.row); }
    bool exists() const { return in.row >= 1 && in.row <= in.table.count(in.series); }
    // The design yield strength in kN/cm²; the 10 converts from N/mm². With 240 N/mm² and a factor
    // of 1.1 it is 240 / 11 = 21.82.
    double fyd() const { return in.yieldStrength / (10 * in.partialFactor); }
};

double sq(double v)
{
    return v * v;
}
double cube(double v)
{
    return v * v * v;
}
double pow4(double v)
{
    return sq(v) * sq(v);
}

const double kSqrt3 = std::sqrt(3.0);

// Steps 1, 2, 4, 12 to 16 of the rolled I sections: what the "I-Profil"
// series shares with them.
void rolledShared(SectionValues& s, double h, double b, double tw, double tf, double r)
{
    put(s.FlangeWidth, b);
    put(s.ProfileHeight, h);
    put(s.FlangeThickness, tf);
    put(s.WebSlenderness, common::rolledWebSlenderness(h, tw, tf, r));
    put(s.FlangeSlenderness, common::rolledFlangeSlenderness(b, tw, tf, r));
    // The web is taken between the flange centre lines. The flanges are divided by 1.5 because the
    // peak shear stress in a rectangle is 1.5 times the mean. For h 200, b 100, tw 5.6 and tf 8.5
    // this gives 10.72 cm² and 11.33 cm².
    put(s.ShearAreaVz, tw * (h - tf) / 100);
    put(s.ShearAreaVy, (2 * tf * b / 100) / 1.5);
}

// Call it after the elastic moduli and rolledShared: it copies SectionWy and SectionWz to both
// edges, which suits a doubly symmetric section, and takes ShearAreaVz from the result.
void rolledPlastic(SectionValues& s, double h, double b, double tw, double tf, double r, double fyd)
{
    s.SectionWyo = s.SectionWyu = s.SectionWy;
    s.SectionWzo = s.SectionWzu = s.SectionWz;
    put(s.PlasticShearZ, s.ShearAreaVz * fyd / kSqrt3);
    // Flanges, web and the four root fillets, each as area times lever arm. 0.8584 r² is the area
    // of all four fillets (4 - π) and 0.2234 r the distance of a fillet's centroid from its
    // straight sides. For h 200, b 100, tw 5.6, tf 8.5 and r 12 the sum is about 220.6 cm³, which
    // times 21.82 kN/cm² gives some 4814 kNcm.
    put(s.PlasticMomentY,
        fyd * ((h - tf) * tf * b + tw * sq(h - 2 * tf) / 4 + 0.8584 * sq(r) * (h / 2 - tf - 0.2234 * r)) / 1000);
    put(s.PlasticShearY, (2 * b * tf / 100) * fyd / kSqrt3);
    put(s.PlasticMomentZ,
        fyd * (tf * sq(b) / 2 + (h - 2 * tf) * sq(tw) / 4 + 0.8584 * sq(r) * (tw / 2 + 0.2234 * r)) / 1000);
}

// Radius of gyration in cm, torsion constant in cm⁴ and warping constant in cm⁶, the units
// ComputeISectionValues produces for the same fields.
struct BucklingRow {
    double izg, it, iw;
};

// Matched to the profiles by row position alone, so the entries must stay in the order of the rows
// of series 30.
const BucklingRow kTaperedI[TaperedIRows] = {
    {1.02, 0.87, 87.5},  {1.21, 1.6, 268},    {1.35, 2.71, 685},    {1.58, 4.32, 1540},   {1.76, 6.57, 3138},
    {1.95, 9.58, 5924},  {2.14, 13.5, 10520}, {2.31, 18.6, 17760},  {2.51, 25, 28730},    {2.66, 33.5, 44070},
    {2.81, 44.2, 64580}, {2.94, 56.8, 91850}, {3.08, 72.5, 128800}, {3.22, 90.4, 176300}, {3.36, 115, 240100},
    {3.64, 170, 419600}, {3.99, 267, 791100}, {4.33, 402, 1403000}, {4.71, 544, 2389000}, {5.01, 813, 3821000},
};

} // namespace

void ComputeISectionValues(SectionValues& s, const SectionInput& in)
{
    const Row c{in};
    if (!c.exists())
        return;
    const double h = c(2), b = c(3), tw = c(4), tf = c(5), r = c(6), fyd = c.fyd();
    rolledShared(s, h, b, tw, tf, r);
    put(s.SectionArea, (2 * b * tf + tw * (h - 2 * tf) + 0.8584 * sq(r)) / 100);
    // Web, the flanges' own inertia, their parallel-axis share, then the same two parts for the
    // four fillets. The division by 10000 turns mm⁴ into cm⁴.
    put(s.SectionIy,
        (tw * cube(h - 2 * tf) / 12 + b * cube(tf) / 6 + sq(h - tf) * 2 * b * tf / 4 + 0.0302 * pow4(r)
         + 0.8584 * sq(r) * sq(h / 2 - tf - 0.2234 * r))
            / 10000);
    // The 20 combines half the height with the step from mm to cm: W = I / (h / 20). An Iy of 1943
    // cm⁴ at h 200 gives 194.3 cm³.
    put(s.SectionWy, 20 * s.SectionIy / h);
    put(s.SectionIz,
        (tf * cube(b) / 6 + (h - 2 * tf) * cube(tw) / 12 + 0.0302 * pow4(r) + 0.8584 * sq(r) * sq(tw / 2 + 0.2234 * r))
            / 10000);
    put(s.SectionWz, 20 * s.SectionIz / b);
    // Diameter of the circle inscribed where web and flange meet; its fourth power gives the extra
    // torsional stiffness of the two junctions below. With tw 5.6, tf 8.5 and r 12 it is 495.29 /
    // 32.5 = 15.24 mm.
    const double d = (sq(r + tw / 2) + sq(r + tf) - sq(r)) / (tf + 2 * r);
    put(s.TorsionConstant,
        ((2.0 / 3) * b * cube(tf) * (1 - 0.63 * tf / b) + (1.0 / 3) * (h - 2 * tf) * cube(tw)
         + 2 * (tw / tf) * (0.145 + 0.1 * r / tf) * pow4(d))
            / 10000);
    // The flanges' lateral inertia times the squared half distance between their centre lines, in
    // cm⁶. For h 200, b 100 and tf 8.5 it comes to about 12988.
    put(s.WarpingConstant, sq(h - tf) * cube(b) * tf / 24 / 1000000);
    // The radius of gyration about z of one flange with its two fillets and a fifth of the web,
    // hence the 60 (12 times 5) and the 0.2. The leading 0.1 converts mm to cm.
    put(s.GyrationRadiusIzg,
        0.1
            * std::sqrt((cube(b) * tf / 12 + cube(tw) * (h - 2 * tf) / 60 + 0.0151 * pow4(r)
                         + 0.4292 * sq(r) * sq(tw / 2 + 0.2234 * r))
                        / (tf * b + 0.2 * tw * (h - 2 * tf) + 0.4292 * sq(r))));
    rolledPlastic(s, h, b, tw, tf, r, fyd);
}

void ComputeTaperedISectionValues(SectionValues& s, const SectionInput& in)
{
    const Row c{in};
    if (!c.exists())
        return;
    const double h = c(2), b = c(3), tw = c(4), tf = c(5), r = c(6), fyd = c.fyd();
    // Area and inertias come from the table; the nominal dimensions serve the slenderness, shear
    // and plastic values. The moduli below depend on these inertias, so they have to be stored
    // first.
    put(s.SectionArea, c(9));
    put(s.SectionIy, c(10));
    put(s.SectionIz, c(11));
    rolledShared(s, h, b, tw, tf, r);
    put(s.SectionWy, 20 * s.SectionIy / h);
    put(s.SectionWz, 20 * s.SectionIz / b);
    rolledPlastic(s, h, b, tw, tf, r, fyd);
    if (in.row >= 1 && in.row <= TaperedIRows) {
        // The array counts from 0 and the rows from 1. A row past the stored ones leaves these
        // three values as they were.
        const BucklingRow& t = kTaperedI[in.row - 1];
        s.GyrationRadiusIzg = t.izg;
        s.TorsionConstant = t.it;
        s.WarpingConstant = t.iw;
    }
}

void ComputeChannelSectionValues(SectionValues& s, const SectionInput& in)
{
    const Row c{in};
    if (!c.exists())
        return;
    const double h = c(2), b = c(3), tw = c(4), tf = c(5), r = c(6), fyd = c.fyd();
    const double area = (tw * h + 2 * tf * (b - tw) + 2 * 0.2146 * sq(r)) / 100;
    put(s.SectionArea, area);
    put(s.ShearAreaVz, tw * (h - tf) / 100);
    put(s.ShearAreaVy, (2 * tf * b / 100) / 1.5);
    // Distance of the centroid from the back of the web, in cm. For h 200, b 80, tw and tf 10 and
    // no fillet: 73000 mm³ / 1000 / 34 cm² = 2.147 cm.
    const double ey
        = (sq(tw) * h / 2 + 2 * tf * (b - tw) * (tw + (b - tw) / 2) + 2 * 0.2146 * sq(r) * (tw + 0.2234 * r)) / 1000
        / area;
    put(s.SectionIy,
        (tw * cube(h) / 12 + (b - tw) * cube(tf) / 6 + 0.0151 * pow4(r) + sq(h - tf) * 2 * tf * (b - tw) / 4
         + 0.4292 * sq(r) * sq(h / 2 - tf - 0.2234 * r))
            / 10000);
    put(s.SectionWy, 20 * s.SectionIy / h);
    // The centroid distance back in mm, because the parallel-axis terms below work in mm.
    const double e = 10 * ey;
    put(s.SectionIz,
        (h * cube(tw) / 12 + 2 * tf * cube(b - tw) / 12 + 0.0151 * pow4(r) + tw * h * sq(e - tw / 2)
         + 2 * tf * (b - tw) * sq(tw + (b - tw) / 2 - e) + 0.4292 * sq(r) * sq(tw + 0.2234 * r - e))
            / 10000);
    // Bending about z has two different edges: this modulus belongs to the flange tips, SectionWzo
    // to the back of the web.
    put(s.SectionWz, s.SectionIz / (b / 10 - ey));
    s.SectionWyo = s.SectionWyu = s.SectionWy;
    put(s.SectionWzo, s.SectionIz / ey);
    s.SectionWzu = s.SectionWz;
    // Diameter of the circle inscribed in the corner of web and flange, which touches both outer
    // faces. With tw and tf 10 and no fillet it is 40 - √800 = 11.72 mm.
    const double d = 2 * tw + 2 * tf + 6 * r - std::sqrt(32 * sq(r) + 8 * tf * tw + 16 * r * tw + 16 * r * tf);
    put(s.TorsionConstant,
        ((2.0 / 3) * b * cube(tf) * (1 - 0.315 * tf / b) + (1.0 / 3) * (h - 2 * tf) * cube(tw)
         + 2 * (tw / tf) * (0.07 + 0.075 * r / tf) * pow4(d))
            / 10000);
    {
        // Warping works with centre-line dimensions: flange area and web area, the height between
        // flange centres and the flange width from the middle of the web.
        const double af = tf * (b - tw / 2), aw = tw * (h - tf), hh = h - tf, bb = b - tw / 2;
        put(s.WarpingConstant, af * sq(hh * bb) / 12 * (1 + (2.0 / 3) * aw / af) / (2 + aw / (3 * af)) / 1000000);
    }
    // Written directly, so no radius from a previously chosen profile stays behind.
    s.GyrationRadiusIzg = 0;
    put(s.PlasticShearZ, s.ShearAreaVz * fyd / kSqrt3);
    put(s.PlasticShearY, 2 * tf * (b - tw / 2) / 100 * fyd / kSqrt3);
    // The flanges are fully plastic, whereas web and fillets count with a stress that grows
    // linearly from mid-height to the inner face of the flange. That is where the 2/3 comes from:
    // tw 10 over a half height of 90 mm gives 54000 mm³, against 81000 for a full plastic web.
    put(s.PlasticMomentY,
        fyd
            * ((h - tf) * tf * b + (2.0 / 3) * tw * sq(h / 2 - tf)
               + 0.4292 * sq(r) * sq(h / 2 - tf - 0.2234 * r) / (h / 2 - tf))
            / 1000);
    // The plastic neutral axis parallel to z.
    const double ah = 100 * area / 2, aw = tw * h, ao = 2 * tf * (b - tw - r), af = 2 * tf * (b - tw);
    // For an axis inside the fillet zone the two fillets are replaced by right triangles with legs
    // l; 0.6551 squared is 0.4292, so their area stays the same.
    const double ar = 0.4292 * sq(r), l = 0.6551 * r;
    double wpl;
    if (aw / 100 >= area / 2) {
        // The axis lies in the web, x from its back. For h 200, b 80, tw and tf 10 and no fillet,
        // x is 1700 / 200 = 8.5 mm and wpl 7225 + 225 + 51100 = 58550 mm³.
        const double x = ah / h;
        wpl = x * ah / 2 + (tw - x) * (aw - h * x) / 2 + (tw + (b - tw) / 2 - x) * af + (tw + 0.2234 * r - x) * ar;
    } else if (ah <= ao) {
        // The axis crosses the flanges clear of the fillets; here x runs from the flange tips, not
        // from the web.
        const double x = ah / (2 * tf);
        wpl = x * ah / 2 + (b - tw - x) * (af - ah) / 2 + (b - x - tw / 2) * aw + (b - tw - x - 0.2234 * r) * ar;
    } else {
        // The axis lies near the web, x from its inner face. It is the smaller root of x² - 2(tf +
        // l)x + (ah - aw) = 0, which sets the web, both flange strips and the cut triangles equal
        // to half the area.
        const double x = (tf + l) - std::sqrt(sq(tf + l) - (ah - aw));
        if (x >= l) {
            wpl = (tw / 2 + x) * aw + tf * sq(b - tw - x) + tf * sq(x) + (x - 0.21836666666666665 * r) * ar;
        } else {
            // Twice l. The axis cuts the triangles, so each side is summed apart: a trapezoid of
            // area (l2 - x) x towards the web, and a remaining triangle giving (l - x)³ / 3 on the
            // other side.
            const double l2 = 1.3102 * r;
            wpl = (tw / 2 + x) * aw + tf * sq(b - tw - x) + tf * sq(x)
                + (l2 - x) * x * (x - x * (3 * l - 2 * x) / (3 * (l2 - x))) + cube(l - x) / 3;
        }
    }
    put(s.PlasticMomentZ, fyd * wpl / 1000);
}

namespace {

// Series without plastic values get zeros, so that resistances of the profile chosen before do not
// linger.
void zeroPlastic(SectionValues& s)
{
    s.PlasticMomentY = s.PlasticMomentZ = s.PlasticShearZ = s.PlasticShearY = 0;
}

// The tabulated series: A, Iy, Iz, Wy, Wz from their columns.
void tabulated(SectionValues& s, const Row& c, int a, int iy, int iz, int wy, int wz)
{
    put(s.SectionArea, c(a));
    put(s.SectionIy, c(iy));
    put(s.SectionIz, c(iz));
    put(s.SectionWy, c(wy));
    put(s.SectionWz, c(wz));
}

} // namespace

void ComputeUSectionValues(SectionValues& s, const SectionInput& in)
{
    const Row c{in};
    if (!c.exists())
        return;
    tabulated(s, c, 9, 10, 12, 11, 13);
    put(s.ShearAreaVz, c(8));
    put(s.ShearAreaVy, c(14));
    s.SectionWyo = s.SectionWyu = s.SectionWy;
    // Column 15 acts as the edge distance in cm. It is rounded to single precision first, which
    // can change the last digits of the modulus.
    put(s.SectionWzo, s.SectionIz / double(float(c(15))));
    s.SectionWzu = s.SectionWz;
    zeroPlastic(s);
}

void ComputeTSectionValues(SectionValues& s, const SectionInput& in)
{
    const Row c{in};
    if (!c.exists())
        return;
    tabulated(s, c, 6, 7, 9, 8, 10);
    put(s.ShearAreaVz, c(4));
    put(s.ShearAreaVy, c(5));
    // The section is not symmetric about y: the upper edge gets its modulus from the edge distance
    // in column 11, the lower one the tabulated Wy.
    put(s.SectionWyo, s.SectionIy / double(float(c(11))));
    s.SectionWyu = s.SectionWy;
    s.SectionWzo = s.SectionWzu = s.SectionWz;
    zeroPlastic(s);
}

void ComputeHalfISectionValues(SectionValues& s, const SectionInput& in)
{
    const Row c{in};
    if (!c.exists())
        return;
    const double h = c(2), b = c(3), tw = c(4), tf = c(5);
    tabulated(s, c, 6, 7, 9, 8, 10);
    // The web height reaches to the middle of the flange, and the 1.5 accounts for the parabolic
    // shear stress of a rectangle.
    put(s.ShearAreaVz, tw * (h - tf / 2) / 100 / 1.5);
    put(s.ShearAreaVy, tw * b / 100 / 1.5);
    put(s.SectionWyo, s.SectionIy / c(11));
    s.SectionWyu = s.SectionWy;
    s.SectionWzo = s.SectionWzu = s.SectionWz;
    zeroPlastic(s);
}

void ComputeZSectionValues(SectionValues& s, const SectionInput& in)
{
    const Row c{in};
    if (!c.exists())
        return;
    const double h = c(2), b = c(3), tw = c(4), tf = c(5);
    tabulated(s, c, 6, 7, 9, 8, 10);
    put(s.ShearAreaVz, tw * (h - tf) / 100);
    put(s.ShearAreaVy, 2 * b * tf / 100 / 1.5);
    // The point-symmetric shape has its edges equally far from the centroid, so one modulus serves
    // both sides.
    s.SectionWyo = s.SectionWyu = s.SectionWy;
    s.SectionWzo = s.SectionWzu = s.SectionWz;
    zeroPlastic(s);
}

void ComputeOwnProfileValues(SectionValues& s, const SectionInput& in)
{
    const Row c{in};
    if (!c.exists())
        return;
    const double kind = c(2);
    // The file reader keeps a fraction in the kind but refuses what does not round into 16 bits,
    // so the rounding happens here and fits an int. A text cell leaves the kind unchanged.
    if (std::isfinite(kind))
        s.ProfileKind = int(std::nearbyint(kind));
    // Values 19 and 20 are the height and the flange width, as the editor
    // stores them.
    double* targets[]
        = {&s.SectionArea,       &s.SectionIy,     &s.SectionIz,     &s.SectionWyo,      &s.SectionWyu,
           &s.SectionWzo,        &s.SectionWzu,    &s.ShearAreaVz,   &s.ShearAreaVy,     &s.PlasticMomentY,
           &s.PlasticMomentZ,    &s.PlasticShearZ, &s.PlasticShearY, &s.WarpingConstant, &s.TorsionConstant,
           &s.GyrationRadiusIzg, &s.ProfileHeight, &s.FlangeWidth,   &s.FlangeThickness};
    // Entry k takes column 3 + k, the same mapping as ownProfileColumn. The order of the targets
    // is therefore the file format: swapping two entries swaps their values for existing files.
    for (int k = 0; k < 19; ++k)
        put(*targets[k], c(3 + k));
}

void ComputeAngleSectionValues(SectionValues& s, const SectionInput& in)
{
    const Row c{in};
    if (!c.exists())
        return;
    const double h = c(2), b = c(3), t = c(4), r1 = c(5), r2 = c(6);
    put(s.ShearAreaVz, t * (h - t / 2) / 100 / 1.5);
    put(s.ShearAreaVy, t * (b - t / 2) / 100 / 1.5);
    // Both legs, plus the root fillet r1, minus the two rounded toes r2. For legs of 100, t 10, r1
    // 12 and r2 6 it is (1900 + 0.2146 · 72) / 100 = 19.15 cm².
    const double area = (t * h + t * (b - t) + 0.2146018366025525 * (sq(r1) - 2 * sq(r2))) / 100;
    put(s.SectionArea, area);
    // Centroid distance from the outer face of the leg of length h; ezc is the counterpart from
    // the other leg. The two toes share one term, their centroids lying at t - 0.2234 r2 and b -
    // 0.2234 r2. The example above gives 2.82 cm.
    const double eyc = (h * sq(t) / 2 + t * (sq(b) - sq(t)) / 2
                        + 0.2146 * ((t + 0.2234 * r1) * sq(r1) - (b + t - 0.4468 * r2) * sq(r2)))
        / 1000 / area;
    const double ezc
        = (t * sq(h) / 2 + sq(t) * (b - t) / 2 + 0.2146 * ((t + 0.2234 * r1) * sq(r1) - (h + t - 0.4468 * r2) * sq(r2)))
        / 1000 / area;
    const double ez = 10 * ezc, ey = 10 * eyc;
    // The axes run parallel to the legs; they are not the principal axes of the angle.
    put(s.SectionIy,
        (t * cube(h) / 12 + (b - t) * cube(t) / 12 + t * (b - t) * sq(ez - t / 2) + t * h * sq(h / 2 - ez)
         + 0.00755 * (pow4(r1) - 2 * pow4(r2))
         + 0.2146
             * (sq(r1) * sq(ez - t - 0.2234 * r1) - sq(r2) * (sq(ez - t + 0.2234 * r2) + sq(h - ez - 0.2234 * r2))))
            / 10000);
    put(s.SectionIz,
        (h * cube(t) / 12 + t * cube(b - t) / 12 + t * (b - t) * sq((b + t) / 2 - ey) + t * h * sq(ey - t / 2)
         + 0.00755 * (pow4(r1) - 2 * pow4(r2))
         + 0.2146
             * (sq(r1) * sq(ey - t - 0.2234 * r1) - sq(r2) * (sq(b - ey - 0.2234 * r2) + sq(ey - t + 0.2234 * r2))))
            / 10000);
    put(s.TorsionConstant, (h + b - t) * cube(t) / 3 / 10000);
    // For y the upper edge is the leg tip and the lower one the outer face; for z it is the
    // reverse, with SectionWzo at the outer face.
    put(s.SectionWyo, s.SectionIy / (h / 10 - ezc));
    put(s.SectionWyu, s.SectionIy / ezc);
    put(s.SectionWzo, s.SectionIz / eyc);
    put(s.SectionWzu, s.SectionIz / (b / 10 - eyc));
    zeroPlastic(s);
}

void ComputeRectHollowValues(SectionValues& s, const SectionInput& in)
{
    const Row c{in};
    if (!c.exists())
        return;
    const double h = c(2), b = c(3), t = c(4), ro = c(5), ri = c(6), fyd = c.fyd();
    // The flat part of a wall over its thickness.
    put(s.WebSlenderness, (h - 2 * (t + ri)) / t);
    put(s.FlangeSlenderness, (b - 2 * (t + ri)) / t);
    put(s.ShearAreaVz, 2 * t * (h - t - 2 * ro) / 100);
    put(s.ShearAreaVy, 2 * t * (b - t - 2 * ro) / 100);
    // For a corner of radius 1, the piece between the square corner and the arc: area (1 - π/4),
    // centroid distance and own inertia; k is four times that area. The formulas treat the hollow
    // as two sharp rectangles, take away the outer corner pieces and give back the inner ones.
    const double a = 0.2146018366025525, cc = 0.22336793894575485, ii = 0.0075451156415972664, k = 0.85840734641021;
    const double ao = a * sq(ro), ai = a * sq(ri), io = ii * pow4(ro), iin = ii * pow4(ri);
    const double dyo = h / 2 - cc * ro, dyi = (h - 2 * t) / 2 - cc * ri;
    const double dzo = b / 2 - cc * ro, dzi = (b - 2 * t) / 2 - cc * ri;
    put(s.SectionArea, (2 * t * (b + h - 2 * t) - k * (sq(ro) - sq(ri))) / 100);
    put(s.SectionIy,
        (cube(h) * b / 12 - cube(h - 2 * t) * (b - 2 * t) / 12 - 4 * (io + sq(dyo) * ao) + 4 * (iin + sq(dyi) * ai))
            / 10000);
    put(s.SectionWy, 20 * s.SectionIy / h);
    put(s.SectionIz,
        (cube(b) * h / 12 - cube(b - 2 * t) * (h - 2 * t) / 12 - 4 * (io + sq(dzo) * ao) + 4 * (iin + sq(dzi) * ai))
            / 10000);
    put(s.SectionWz, 20 * s.SectionIz / b);
    const double rm = (ro + ri) / 2;
    // Length of the wall's centre line and the area it encloses, both shortened by the rounded
    // corners. The torsion constant adds the open-strip part to Bredt's closed-cell part; for 100
    // x 100 x 5 with radii 10 and 5 it is about 440 cm⁴, nearly all from the cell.
    const double um = 2 * ((b - t) + (h - t)) - 2 * k * rm, am = (h - t) * (b - t) - k * sq(rm);
    put(s.TorsionConstant, (um * cube(t) / 3 + 4 * sq(am) * t / um) / 10000);
    s.SectionWyo = s.SectionWyu = s.SectionWy;
    s.SectionWzo = s.SectionWzu = s.SectionWz;
    put(s.PlasticMomentY, fyd * (sq(h) * b / 4 - sq(h - 2 * t) * (b - 2 * t) / 4 - 4 * dyo * ao + 4 * dyi * ai) / 1000);
    put(s.PlasticMomentZ, fyd * (sq(b) * h / 4 - sq(b - 2 * t) * (h - 2 * t) / 4 - 4 * dzo * ao + 4 * dzi * ai) / 1000);
    // Uses the full outer height, unlike ShearAreaVz, which leaves out the corners.
    put(s.PlasticShearZ, 2 * h * t / 100 * fyd / kSqrt3);
    put(s.PlasticShearY, 2 * b * t / 100 * fyd / kSqrt3);
}

void ComputeCircularHollowValues(SectionValues& s, const SectionInput& in)
{
    const Row c{in};
    if (!c.exists())
        return;
    const double dd = c(2), t = c(3), d = dd - 2 * t, fyd = c.fyd();
    const double area = (sq(dd) - sq(d)) * 0.7853981633974475 / 100;
    put(s.SectionArea, area);
    // In a thin ring the peak shear stress is twice the mean, so half the area counts.
    put(s.ShearAreaVz, area / 2);
    put(s.ShearAreaVy, area / 2);
    const double ring = pow4(dd) - pow4(d);
    put(s.SectionIy, ring * 0.04908738521234047 / 10000);
    s.SectionIz = s.SectionIy;
    const double w = ring * 0.09817477042468094 / dd / 1000;
    // One check covers all six moduli, which are equal for a ring.
    if (std::isfinite(w))
        s.SectionWy = s.SectionWz = s.SectionWyo = s.SectionWyu = s.SectionWzo = s.SectionWzu = w;
    put(s.TorsionConstant, ring * 0.09817477042468094 / 10000);
    // First moment of half the ring; twice this is the plastic modulus. For a diameter of 100 and
    // t 5 it is 271000 / 12000 = 22.58, so the modulus is 45.17 cm³.
    const double half = (cube(dd) - cube(d)) / 12 / 1000;
    put(s.PlasticMomentY, 2 * half * fyd);
    put(s.PlasticMomentZ, 2 * half * fyd);
    put(s.PlasticShearZ, 2 * dd * t / 100 * fyd / kSqrt3);
    put(s.PlasticShearY, 2 * dd * t / 100 * fyd / kSqrt3);
}

// The numbers are positions in ProfileSeriesList plus one, so both must change together. Each
// group has its own column layout (the area is in column 6 for series 23 but in column 9 for
// series 14), and a wrong branch would read other quantities without any error. A number outside 1
// to 30 changes nothing.
void ComputeSectionValues(SectionValues& s, const SectionInput& in)
{
    const int k = in.series;
    if (k >= 1 && k <= 11)
        ComputeISectionValues(s, in);
    else if (k == 12 || k == 13)
        ComputeAngleSectionValues(s, in);
    else if (k == 14)
        ComputeUSectionValues(s, in);
    else if (k == 15 || k == 16)
        ComputeChannelSectionValues(s, in);
    else if (k >= 17 && k <= 20)
        ComputeRectHollowValues(s, in);
    else if (k == 21 || k == 22)
        ComputeCircularHollowValues(s, in);
    else if (k == 23)
        ComputeTSectionValues(s, in);
    else if (k >= 24 && k <= 27)
        ComputeHalfISectionValues(s, in);
    else if (k == 28)
        ComputeZSectionValues(s, in);
    else if (k == 29)
        ComputeOwnProfileValues(s, in);
    else if (k == 30)
        ComputeTaperedISectionValues(s, in);
}

} // namespace steelbeam
