/*
 * Computes the section values, buckling curves and plastic resistances of a rolled steel profile
 * from one row of the profile table. ComputeProfileSectionValues picks a family routine by series;
 * it reads dimensions in mm, or ready values, through RowReader and stores results in cm units.
 * Order matters inside a routine, because later steps read fields stored by earlier ones. A step
 * that fails leaves its field alone, so the record can still hold the previous profile's value
 * there, and later steps then compute with it.
 */
#include "programs/planeframe/model/sections/section_values.h"

#include "programs/planeframe/model/sections/section_steps.h"

#include <cmath>
#include <limits>

namespace planeframe {

using namespace steps;

namespace {

double sq(double x)
{
    return x * x;
}

// The modulus with the smaller absolute value; on a tie the u modulus.
double smaller(double wo, double wu)
{
    return std::fabs(wo) < std::fabs(wu) ? wo : wu;
}

// Fixes series and profile so that the routines name only the column. It holds the table by
// reference and must not outlive it.
struct RowReader {
    const ProfileTable& table;
    int series;
    int profile;
    double operator()(int column) const { return table.number(series, column, profile); }
};

void radii(ProfileSectionValues& v)
{
    // A, Iy and Iz must be stored before this call. An area of 0 makes the quotient NaN, and both
    // radii stay as they were.
    put(v.iy, root(quot(v.Iy, v.A)));
    put(v.iz, root(quot(v.Iz, v.A)));
}

// Rolled I sections by h/b and the flange thickness in mm. A ratio that
// cannot be formed (b = 0) skips both ratio tests; the thickness test still runs.
void rolledICurves(double ratio, double tf, ProfileSectionValues& v)
{
    // These starting values remain when the ratio is missing and the flange is at most 80 mm
    // thick.
    v.BucklingCurveY = 1;
    v.BucklingCurveZ = 1;
    if (std::isfinite(ratio)) {
        // A ratio of exactly 1.2 belongs to the lower branch. With a 10 mm flange, h 300 and b 150
        // give curves 1 and 2, while h 200 and b 200 give 2 and 3.
        if (ratio > 1.2) {
            if (tf <= 40) {
                v.BucklingCurveY = 1;
                v.BucklingCurveZ = 2;
            } else if (tf > 40 && tf <= 80) {
                v.BucklingCurveY = 2;
                v.BucklingCurveZ = 3;
            }
        } else if (tf <= 80) {
            v.BucklingCurveY = 2;
            v.BucklingCurveZ = 3;
        }
    }
    // Runs last and outside the ratio test, so a flange above 80 mm gets curve 4 whatever the
    // ratio is.
    if (tf > 80) {
        v.BucklingCurveY = 4;
        v.BucklingCurveZ = 4;
    }
}

void curves(ProfileSectionValues& v, int y, int z)
{
    v.BucklingCurveY = y;
    v.BucklingCurveZ = z;
}

void storeWidth(ProfileSectionValues& v, double b)
{
    // Converting a double beyond the range of float is undefined behaviour, hence the limit test
    // before the cast.
    if (std::isfinite(b) && std::fabs(b) <= std::numeric_limits<float>::max())
        v.b = float(b);
}

} // namespace

void ComputeIHProfileValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v)
{
    const RowReader row{table, series, profile};
    const double h = row(2), b = row(3), tw = row(4), tf = row(5), r = row(6);
    const double f = fyd;
    put(v.h, h);
    storeWidth(v, b);
    // The four root fillets together add (4 - pi) r², about 0.8584 r². With h 200, b 100, tw 5.6,
    // tf 8.5 and r 12 this is 1024.8 + 1700 + 123.6 = 2848.4 mm², stored as 28.48 cm².
    put(v.A, (tw * (h - 2 * tf) + 2 * b * tf + 0.8584 * sq(r)) * 1e-2);
    put(v.AqZ, tw * (h - tf) * 1e-2);
    // The divisor 1.5 is the ratio of peak to mean shear stress in a rectangle.
    put(v.AqY, 2 * b * tf * 1e-2 / 1.5);
    // Each fillet has its centroid 0.2234 r away from the two faces it touches; 0.0302 r⁴ is the
    // inertia of all four about their own centroids.
    put(v.Iy, (tw * std::pow(h - 2 * tf, 3) / 12 + 2 * b * std::pow(tf, 3) / 12 + 2 * b * tf * sq((h - tf) / 2)
               + 0.0302 * std::pow(r, 4) + 0.8584 * sq(r) * sq(h / 2 - tf - 0.2234 * r))
                  * 1e-4);
    // Iy is in cm⁴ but h in mm, so half the height in cm is h / 20. An Iy of 1943 with h 200 gives
    // 194.3 cm³.
    put(v.Wy, quot(20 * v.Iy, h));
    put(v.iy, root(quot(v.Iy, v.A)));
    put(v.Iz, (2 * tf * std::pow(b, 3) / 12 + (h - 2 * tf) * std::pow(tw, 3) / 12 + 0.0302 * std::pow(r, 4)
               + 0.8584 * sq(r) * sq(tw / 2 + 0.2234 * r))
                  * 1e-4);
    put(v.Wz, quot(20 * v.Iz, b));
    put(v.iz, root(quot(v.Iz, v.A)));
    // The section is symmetric about both axes, so the moduli of opposite edges are equal.
    v.WoY = v.WuY = v.Wy;
    v.WoZ = v.WuZ = v.Wz;
    // The ratio is formed from the stored fields, so h and b must have been stored above. A stored
    // width of 0 gives NaN and leaves only the thickness test.
    rolledICurves(quot(v.h, double(v.b)), tf, v);
    // kN/cm² times cm² gives kN: 28.48 cm² at 21.8 makes about 621 kN.
    put(v.Npl, v.A * f);
    put(v.VplZ, v.AqZ * f / kSqrt3);
    // The bracket is the plastic modulus in mm³: flanges, web and fillets, each area times its
    // distance from the middle axis. The factor 1e-3 turns it into cm³, so the moment is in kNcm.
    put(v.MplY, f * (b * tf * (h - tf) + tw * sq(h - 2 * tf) / 4 + 0.8584 * sq(r) * (h / 2 - tf - 0.2234 * r)) * 1e-3);
    // Starts again from the full flange area, because AqY already contains the division by 1.5.
    put(v.VplY, 2 * b * tf * 1e-2 * f / kSqrt3);
    put(v.MplZ, f * (sq(b) * tf / 2 + (h - 2 * tf) * sq(tw) / 4 + 0.8584 * sq(r) * (tw / 2 + 0.2234 * r)) * 1e-3);
}

namespace {

// Plastic modulus about z of a parallel-flange channel in mm³, from the
// position of the axis that halves the area.
double channelPlasticModulusZ(double h, double b, double tw, double tf, double r, double A)
{
    const double Aw = h * tw;
    // A arrives in cm² while the lengths are in mm, so 50 A is half the area in mm².
    const double A2 = 50 * A;
    // The two fillets are replaced by right triangles of equal area with legs c, since c² is about
    // 0.4292 r².
    const double c = 0.6551 * r;
    // The web alone holds at least half the area, so the axis lies inside it; zp is measured from
    // the web's outer face.
    if (Aw * 1e-2 >= A / 2) {
        const double zp = quot(A2, h);
        return A2 * zp / 2 + h * sq(tw - zp) / 2 + 2 * tf * (b - tw) * (tw + (b - tw) / 2 - zp)
            + 0.4292 * sq(r) * (tw + 0.2234 * r - zp);
    }
    // The flange parts beyond the fillets hold half the area, so the axis cuts the flanges there;
    // zq is measured from their tips.
    if (2 * tf * (b - tw - r) * 1e-2 >= A / 2) {
        const double zq = quot(A2, 2 * tf);
        return A2 * zq / 2 + (b - tw - zq) * (2 * tf * (b - tw) - A2) / 2 + Aw * (b - zq - tw / 2)
            + 0.4292 * sq(r) * (b - zq - tw - 0.2234 * r);
    }
    // Otherwise the axis lies x beyond the web's inner face. The smaller root of x² - 2(tf + c)x +
    // (A2 - Aw) = 0 balances the areas: tf 10, c 10 and A2 - Aw = 200 give x = 20 - 14.14 = 5.86.
    double x = (tf + c) - root(sq(tf + c) - (A2 - Aw));
    if (!std::isfinite(x))
        x = 0; // the root failed
    const double common = Aw * (x + tw / 2) + tf * sq(b - tw - x) + tf * sq(x);
    // The triangles lie wholly on the web side of the axis, with their centroid c / 3 from the
    // web.
    if (x >= c)
        return common + 0.4292 * sq(r) * (x - c / 3);
    // The axis cuts the triangles. s is the centroid distance of the cut-off part next to the web,
    // and the last term of the return covers the two small triangles left beyond the axis.
    double s = quot(x * (3 * c - 2 * x), 3 * (2 * c - x));
    if (!std::isfinite(s))
        s = 0;
    return common + x * (2 * c - x) * (x - s) + std::pow(c - x, 3) / 3;
}

} // namespace

void ComputeParallelChannelValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v)
{
    const RowReader row{table, series, profile};
    const double h = row(2), b = row(3), tw = row(4), tf = row(5), r = row(6);
    const double f = fyd;
    put(v.A, (h * tw + 2 * (b - tw) * tf + 0.4292 * sq(r)) * 1e-2);
    put(v.AqZ, tw * (h - tf) * 1e-2);
    put(v.AqY, 2 * b * tf * 1e-2 / 1.5);
    // The static moment about the web's outer face, in cm³ after scaling, over the area in cm²
    // gives the offset in cm. The area therefore has to be stored first.
    put(v.CentroidOffsetY,
        quot((h * sq(tw) / 2 + 2 * (b - tw) * tf * (tw + (b - tw) / 2) + 0.4292 * sq(r) * (tw + 0.2234 * r)) * 1e-3, v.A));
    put(v.Iy, (tw * std::pow(h, 3) / 12 + 2 * (b - tw) * std::pow(tf, 3) / 12 + 2 * (b - tw) * tf * sq((h - tf) / 2)
               + 0.0151 * std::pow(r, 4) + 0.4292 * sq(r) * sq(h / 2 - tf - 0.2234 * r))
                  * 1e-4);
    put(v.Wy, quot(20 * v.Iy, h));
    put(v.iy, root(quot(v.Iy, v.A)));
    const double e = v.CentroidOffsetY;
    // The inertia formula works in mm, so the offset is converted back from cm.
    const double em = 10 * e;
    put(v.Iz, (h * std::pow(tw, 3) / 12 + h * tw * sq(em - tw / 2) + 2 * tf * std::pow(b - tw, 3) / 12
               + 2 * (b - tw) * tf * sq(em - tw - (b - tw) / 2) + 0.0151 * std::pow(r, 4)
               + 0.4292 * sq(r) * sq(em - tw - 0.2234 * r))
                  * 1e-4);
    // Measured to the flange tips, while WoZ below is measured to the web's outer face. For b 100
    // mm, e 3 cm and Iz 210 cm⁴ the distances 7 and 3 give 30 and 70 cm³.
    put(v.Wz, quot(v.Iz, b / 10 - e));
    put(v.iz, root(quot(v.Iz, v.A)));
    v.WoY = v.WuY = v.Wy;
    put(v.WoZ, quot(v.Iz, e));
    v.WuZ = v.Wz;
    curves(v, 3, 3);
    put(v.Npl, v.A * f);
    put(v.VplZ, v.AqZ * f / kSqrt3);
    put(v.MplY, f * (b * tf * (h - tf) + 2.0 / 3.0 * tw * sq(h / 2 - tf) + quot(0.4292 * sq(r) * sq(h / 2 - tf - 0.2234 * r), h / 2 - tf)) * 1e-3);
    put(v.VplY, 2 * (b - tw / 2) * tf * 1e-2 * f / kSqrt3);
    // Hands over the stored area in cm², the unit the helper expects beside lengths in mm.
    put(v.MplZ, f * channelPlasticModulusZ(h, b, tw, tf, r, v.A) * 1e-3);
}

void ComputeAngleValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v)
{
    const RowReader row{table, series, profile};
    const double a = row(2), b = row(3), t = row(4), r1 = row(5), r2 = row(6);
    const double f = fyd;
    put(v.AqZ, (a - t / 2) * t * 1e-2 / 1.5);
    put(v.AqY, (b - t / 2) * t * 1e-2 / 1.5);
    // One root fillet is added and two toe roundings are taken off. Legs of 100, t 10, r1 12 and
    // r2 6 give 1000 + 900 + 15.5 mm², or 19.15 cm².
    put(v.A, (t * a + t * (b - t) + 0.2146018365 * (sq(r1) - 2 * sq(r2))) * 1e-2);
    // The two toe roundings lie at b - 0.2234 r2 and t - 0.2234 r2; their sum is the factor b + t
    // - 0.4468 r2.
    put(v.CentroidOffsetY, quot((a * sq(t) / 2 + t * (sq(b) - sq(t)) / 2
                                 + 0.2146 * (sq(r1) * (t + 0.2234 * r1) - sq(r2) * (b + t - 0.4468 * r2)))
                                    * 1e-3,
                                v.A));
    put(v.CentroidOffsetZ, quot((t * sq(a) / 2 + sq(t) * (b - t) / 2
                                 + 0.2146 * (sq(r1) * (t + 0.2234 * r1) - sq(r2) * (a + t - 0.4468 * r2)))
                                    * 1e-3,
                                v.A));
    const double ey = v.CentroidOffsetY, ez = v.CentroidOffsetZ;
    const double eym = 10 * ey, ezm = 10 * ez;
    // Inertia of the fillet and the two roundings about their own centroids, the same for both
    // axes.
    const double ownFillets = 0.00755 * (std::pow(r1, 4) - 2 * std::pow(r2, 4));
    put(v.Iy, (t * std::pow(a, 3) / 12 + t * a * sq(a / 2 - ezm) + (b - t) * std::pow(t, 3) / 12 + (b - t) * t * sq(t / 2 - ezm)
               + ownFillets
               + 0.2146 * (sq(r1) * sq(t + 0.2234 * r1 - ezm) - sq(r2) * (sq(a - 0.2234 * r2 - ezm) + sq(t - 0.2234 * r2 - ezm))))
                  * 1e-4);
    put(v.Iz, (a * std::pow(t, 3) / 12 + a * t * sq(t / 2 - eym) + t * std::pow(b - t, 3) / 12 + t * (b - t) * sq((b + t) / 2 - eym)
               + ownFillets
               + 0.2146 * (sq(r1) * sq(t + 0.2234 * r1 - eym) - sq(r2) * (sq(b - 0.2234 * r2 - eym) + sq(t - 0.2234 * r2 - eym))))
                  * 1e-4);
    radii(v);
    put(v.WoY, quot(v.Iy, a / 10 - ez));
    put(v.WuY, quot(v.Iy, ez));
    // About z the o modulus belongs to the edge at the corner, whereas about y it belongs to the
    // far edge, a / 10 - ez.
    put(v.WoZ, quot(v.Iz, ey));
    put(v.WuZ, quot(v.Iz, b / 10 - ey));
    curves(v, 3, 3);
    put(v.Npl, v.A * f);
    // The plastic moment is a fixed multiple of the smaller elastic modulus, not a result of the
    // geometry, so the edge moduli must be stored first.
    put(v.MplY, 1.82 * f * smaller(v.WoY, v.WuY));
    put(v.MplZ, 1.82 * f * smaller(v.WoZ, v.WuZ));
    put(v.VplZ, v.AqZ * f / kSqrt3);
    put(v.VplY, v.AqY * f / kSqrt3);
}

void ComputeCircularHollowValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v)
{
    const RowReader row{table, series, profile};
    const double D = row(2), t = row(3);
    const double d = D - 2 * t;
    const double f = fyd;
    put(v.A, kPi / 4 * (sq(D) - sq(d)) * 1e-2);
    put(v.AqZ, v.A / 2);
    put(v.AqY, v.A / 2);
    put(v.Iy, kPi / 64 * (std::pow(D, 4) - std::pow(d, 4)) * 1e-4);
    put(v.Wy, quot(kPi / 32 * (std::pow(D, 4) - std::pow(d, 4)), D) * 1e-3);
    // Static moment of half the ring. For D 100 and t 5 it is (1000000 - 729000) / 12 mm³, or
    // 22.58 cm³.
    put(v.Sy, (std::pow(D, 3) - std::pow(d, 3)) / 12 * 1e-3);
    put(v.iy, root(quot(v.Iy, v.A)));
    // A ring has the same values about both axes, so the z fields are copied and the y steps must
    // come before.
    v.Iz = v.Iy;
    v.Wz = v.Wy;
    v.Sz = v.Sy;
    v.iz = v.iy;
    v.WoY = v.WuY = v.Wy;
    v.WoZ = v.WuZ = v.Wz;
    if (series == 21)
        curves(v, 2, 2);
    else
        curves(v, 1, 1);
    put(v.Npl, v.A * f);
    // The plastic modulus is twice the static moment of the half section; 22.58 cm³ at 21.8 gives
    // about 985 kNcm.
    put(v.MplY, 2 * f * v.Sy);
    put(v.MplZ, 2 * f * v.Sz);
    put(v.VplZ, f * (2 * D * t * 1e-2) / kSqrt3);
    put(v.VplY, f * (2 * D * t * 1e-2) / kSqrt3);
}

void ComputeRectangularHollowValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v)
{
    const RowReader row{table, series, profile};
    const double h = row(2), b = row(3), t = row(4), ro = row(5), ri = row(6);
    const double f = fyd;
    // The corner spandrel: what an r x r square has outside its quarter circle.
    const double cA = 1 - kPi / 4;
    // Centroid distance of the spandrel from the sides of its square, about 0.2234 r. The next
    // constant is its own inertia, about 0.00755 r⁴.
    const double cX = (10 - 3 * kPi) / (12 - 3 * kPi);
    const double cI = (1.0 / 3 - kPi / 16) - (1.0 / 3) / (12 - 3 * kPi);
    put(v.AqZ, 2 * (t / 10) * (h / 10 - t / 10 - 2 * ro / 10));
    put(v.AqY, 2 * (t / 10) * (b / 10 - t / 10 - 2 * ro / 10));
    put(v.A, (2 * t * (b + h - 2 * t) - (4 - kPi) * (sq(ro) - sq(ri))) * 1e-2);
    // d is the side across the bending axis and w the side along it, so swapping the arguments
    // gives the other axis. The inner rectangle is subtracted from the outer one; outer corner
    // spandrels come off and inner ones are added back.
    const auto second = [&](double d, double w) {
        return (w * std::pow(d, 3) / 12 - (w - 2 * t) * std::pow(d - 2 * t, 3) / 12
                - 4 * (cI * std::pow(ro, 4) + cA * sq(ro) * sq(d / 2 - cX * ro))
                + 4 * (cI * std::pow(ri, 4) + cA * sq(ri) * sq((d - 2 * t) / 2 - cX * ri)))
            * 1e-4;
    };
    // The same build-up with areas times their distances from the middle axis.
    const auto plastic = [&](double d, double w) {
        return (w * sq(d) / 4 - (w - 2 * t) * sq(d - 2 * t) / 4 - 4 * cA * sq(ro) * (d / 2 - cX * ro)
                + 4 * cA * sq(ri) * ((d - 2 * t) / 2 - cX * ri))
            * 1e-3;
    };
    put(v.Iy, second(h, b));
    put(v.Wy, quot(20 * v.Iy, h));
    put(v.iy, root(quot(v.Iy, v.A)));
    put(v.Iz, second(b, h));
    put(v.Wz, quot(20 * v.Iz, b));
    put(v.iz, root(quot(v.Iz, v.A)));
    v.WoY = v.WuY = v.Wy;
    v.WoZ = v.WuZ = v.Wz;
    if (series == 17 || series == 19)
        curves(v, 2, 2);
    else
        curves(v, 1, 1);
    put(v.Npl, v.A * f);
    put(v.MplY, f * plastic(h, b));
    put(v.MplZ, f * plastic(b, h));
    put(v.VplZ, f * (2 * h * t * 1e-2) / kSqrt3);
    put(v.VplY, f * (2 * b * t * 1e-2) / kSqrt3);
}

void ComputeTaperedChannelValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v)
{
    const RowReader row{table, series, profile};
    const double f = fyd;
    // This family reads its section values from the row, so only the remaining quantities are
    // derived.
    put(v.AqZ, row(8));
    put(v.AqY, row(14));
    put(v.A, row(9));
    put(v.Iy, row(10));
    put(v.Wy, row(11));
    put(v.Iz, row(12));
    put(v.Wz, row(13));
    v.WoY = v.WuY = v.Wy;
    // Column 15 is the distance in cm that belongs to this edge; the other edge takes the modulus
    // from the row.
    put(v.WoZ, quot(v.Iz, row(15)));
    v.WuZ = v.Wz;
    radii(v);
    // Assigned directly, so no axial resistance of an earlier profile remains.
    v.Npl = 0;
    put(v.MplY, 1.17 * f * smaller(v.WoY, v.WuY));
    put(v.MplZ, 1.82 * f * smaller(v.WoZ, v.WuZ));
    put(v.VplZ, v.AqZ * f / kSqrt3);
    put(v.VplY, v.AqY * f / kSqrt3);
    curves(v, 3, 3);
}

void ComputeTaperedIValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v)
{
    const RowReader row{table, series, profile};
    const double h = row(2), b = row(3), s = row(4), t = row(5), r = row(6);
    const double f = fyd;
    storeWidth(v, b);
    put(v.h, h);
    // Area and both inertias come from the row, while moduli, radii and shear areas are derived
    // from them and the dimensions.
    put(v.A, row(9));
    put(v.AqZ, (h - t) * s * 1e-2);
    put(v.AqY, 2 * (b / 10) * (t / 10) / 1.5);
    put(v.Iy, row(10));
    put(v.Wy, quot(20 * v.Iy, h));
    put(v.iy, root(quot(v.Iy, v.A)));
    put(v.Iz, row(11));
    put(v.Wz, quot(20 * v.Iz, b));
    put(v.iz, root(quot(v.Iz, v.A)));
    v.WoY = v.WuY = v.Wy;
    v.WoZ = v.WuZ = v.Wz;
    rolledICurves(quot(v.h, double(v.b)), t, v);
    put(v.Npl, v.A * f);
    put(v.VplZ, v.AqZ * f / kSqrt3);
    // The four fillets enter as 4 * 0.2146 r², on the lever arm to the middle axis.
    put(v.MplY, f * (2 * b * t * 0.5 * (h - t) + sq(h - 2 * t) * s / 4 + 4 * 0.2146 * sq(r) * (h / 2 - t - 0.2234 * r)) * 1e-3);
    put(v.VplY, f / kSqrt3 * 2 * b * t * 1e-2);
    put(v.MplZ, f * (sq(b) * t / 2 + sq(s) * (h - 2 * t) / 4 + 4 * 0.2146 * sq(r) * (s / 2 + 0.2234 * r)) * 1e-3);
}

namespace {

// The common steps of the families whose rows carry their section values.
void tabulatedValues(const RowReader& row, ProfileSectionValues& v)
{
    put(v.A, row(6));
    put(v.Iy, row(7));
    put(v.Wy, row(8));
    put(v.Iz, row(9));
    put(v.Wz, row(10));
}

void tabulatedPlastic(ProfileSectionValues& v, double f)
{
    // Reads the shear areas, so the calling routine has to store them beforehand.
    put(v.VplZ, v.AqZ * f / kSqrt3);
    put(v.VplY, v.AqY * f / kSqrt3);
    curves(v, 3, 3);
}

} // namespace

void ComputeTeeValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v)
{
    const RowReader row{table, series, profile};
    const double f = fyd;
    put(v.AqZ, row(4));
    put(v.AqY, row(5));
    tabulatedValues(row, v);
    // Only one edge modulus about y is in the row; this one is formed from the distance in column
    // 11.
    put(v.WoY, quot(v.Iy, row(11)));
    v.WuY = v.Wy;
    v.WoZ = v.WuZ = v.Wz;
    radii(v);
    v.Npl = 0;
    put(v.MplY, 1.85 * f * smaller(v.WoY, v.WuY));
    put(v.MplZ, 1.66 * f * smaller(v.WoZ, v.WuZ));
    tabulatedPlastic(v, f);
}

void ComputeHalfIValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v)
{
    const RowReader row{table, series, profile};
    const double h = row(2), b = row(3), s = row(4), t = row(5);
    const double f = fyd;
    tabulatedValues(row, v);
    // The web counts down to mid-flange, so half of t is taken off, in cm. With h 100, t 8 and s 6
    // this is 9.6 * 0.6 / 1.5 = 3.84 cm².
    put(v.AqZ, (h / 10 - t / 20) * (s / 10) / 1.5);
    put(v.AqY, (b / 10) * (t / 10) / 1.5);
    put(v.WoY, quot(v.Iy, row(11)));
    v.WuY = v.Wy;
    v.WoZ = v.WuZ = v.Wz;
    radii(v);
    v.Npl = 0;
    put(v.MplY, 1.9 * f * smaller(v.WoY, v.WuY));
    put(v.MplZ, 1.53 * f * v.Wz);
    tabulatedPlastic(v, f);
}

void ComputeZValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v)
{
    const RowReader row{table, series, profile};
    const double h = row(2), b = row(3), s = row(4), t = row(5);
    const double f = fyd;
    tabulatedValues(row, v);
    put(v.AqZ, (h / 10 - t / 10) * s / 10);
    // Both flanges carry shear along y, hence the factor 2.
    put(v.AqY, (2 * b / 10) * (t / 10) / 1.5);
    v.WoY = v.WuY = v.Wy;
    v.WoZ = v.WuZ = v.Wz;
    radii(v);
    v.Npl = 0;
    put(v.MplY, 1.19 * f * smaller(v.WoY, v.WuY));
    put(v.MplZ, 1.56 * f * smaller(v.WoZ, v.WuZ));
    tabulatedPlastic(v, f);
}

bool ComputeProfileSectionValues(const ProfileTable& table, int series, int profile, float fyd, ProfileSectionValues& v)
{
    using Routine = void (*)(const ProfileTable&, int, int, float, ProfileSectionValues&);
    // Stays null for a series outside the ranges below.
    Routine routine = nullptr;
    if (series >= 1 && series <= 11)
        routine = ComputeIHProfileValues;
    else if (series == 12 || series == 13)
        routine = ComputeAngleValues;
    else if (series == 14)
        routine = ComputeTaperedChannelValues;
    else if (series == 15 || series == 16)
        routine = ComputeParallelChannelValues;
    else if (series >= 17 && series <= 20)
        routine = ComputeRectangularHollowValues;
    else if (series == 21 || series == 22)
        routine = ComputeCircularHollowValues;
    else if (series == 23)
        routine = ComputeTeeValues;
    else if (series >= 24 && series <= 27)
        routine = ComputeHalfIValues;
    else if (series == 28)
        routine = ComputeZValues;
    else if (series == 29)
        routine = ComputeTaperedIValues;
    if (!routine)
        return false;
    // The series goes along because it selects the table row and, for hollow sections, also the
    // buckling curve.
    routine(table, series, profile, fyd, v);
    return true;
}

} // namespace planeframe
