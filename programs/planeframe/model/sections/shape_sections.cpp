/*
 * Turns the dimensions of a numbered standard shape into area, second moments, section moduli,
 * shear areas, plastic moments and buckling curves. Shapes 1 to 6 are drawn as a polygon by
 * BuildShapeOutline and integrated by IntegrateOutline, while the circle and the ring use closed
 * formulas. Plastic moduli take a second path that cuts shapes 2 to 6 into rectangles and balances
 * their areas. Three entry points share these steps: one for a whole shape, one for a haunch
 * station and one for a slot table. No state survives a call, but ComputePolygonSectionValues
 * needs the shear areas already in its shape argument.
 */
#include "programs/planeframe/model/sections/shape_sections.h"

#include "programs/planeframe/model/sections/rounding.h"
#include "programs/planeframe/model/sections/section_steps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace planeframe {

using namespace steps;

namespace {

// Maps NaN and the infinities to an absent value, so a modulus or radius that comes out non-finite
// leaves its station field empty.
std::optional<double> finite(double v)
{
    if (std::isfinite(v))
        return v;
    return std::nullopt;
}

// Also rounds the edge products of IntegrateOutline and the kept dimensions of
// ComputeStandardShape, so an oversized or NaN value becomes 0 there too.
float single(double v)
{
    // The range test has to come before the cast, because converting a double beyond the range of
    // float is undefined.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        return 0.0f; // a coordinate that cannot be held keeps its 0
    return float(v);
}

struct Rect {
    double y0, y1, z0, z1;
    double width() const { return y1 - y0; }
    double height() const { return z1 - z0; }
};

// The rectangular parts of shapes 2 to 6, in the coordinates of their outline.
std::vector<Rect> shapeRectangles(int shape, const ShapeDims& d)
{
    // The rectangle has no case here and yields no parts; its plastic moment comes from the factor
    // 1.5 instead.
    switch (shape) {
    case ShapeT: {
        const double b1 = d[0], b2 = d[1], h1 = d[2], h2 = d[3];
        // Centres the web under the flange: b1 = 30 and b2 = 10 give e = 10, so the web spans 10
        // to 20.
        const double e = b1 / 2 - b2 / 2;
        return {{e, e + b2, 0, h2}, {0, b1, h2, h2 + h1}};
    }
    case ShapeU: {
        const double b1 = d[0], b2 = d[1], b3 = d[2], h1 = d[3], h2 = d[4];
        const double B = b1 + b2 + b3, H = h1 + h2;
        // The bottom plate takes the full width and the legs start on top of it, so the parts
        // touch without overlapping and no area counts twice.
        return {{0, B, 0, h2}, {0, b1, h2, H}, {b1 + b2, B, h2, H}};
    }
    case ShapeL: {
        const double b1 = d[0], b2 = d[1], h1 = d[2], h2 = d[3];
        return {{0, b1 + b2, 0, h2}, {0, b1, h2, h2 + h1}};
    }
    case ShapeBox: {
        const double b1 = d[0], b2 = d[1], b3 = d[2], h1 = d[3], h2 = d[4], h3 = d[5];
        const double B = b1 + b2 + b3, H = h1 + h2 + h3;
        // Bottom plate, two webs and top plate surround the cavity, which simply has no part of
        // its own.
        return {{0, B, 0, h3}, {0, b1, h3, h3 + h2}, {b1 + b2, B, h3, h3 + h2}, {0, B, h3 + h2, H}};
    }
    case ShapeI: {
        const double b1 = d[0], b2 = d[1], b3 = d[2], h1 = d[3], h2 = d[4], h3 = d[5];
        // The common centre line lies at half the wider flange. With b1 = 20 and b3 = 30, c is 15
        // and the upper flange spans 5 to 25.
        const double c = std::max(b1, b3) / 2, H = h1 + h2 + h3;
        return {{c - b3 / 2, c + b3 / 2, 0, h3}, {c - b2 / 2, c + b2 / 2, h3, h3 + h2}, {c - b1 / 2, c + b1 / 2, h3 + h2, H}};
    }
    default: return {};
    }
}

// One coordinate direction of the parts: [lo, hi] along the axis and the
// extent across it.
struct Strip {
    double lo, hi, across;
};

// Moments about the horizontal axis need distances in z, so that choice keeps z as the running
// coordinate and the width as the extent across.
std::vector<Strip> strips(const std::vector<Rect>& rects, bool horizontalAxis)
{
    std::vector<Strip> out;
    for (const Rect& r : rects) {
        if (horizontalAxis)
            out.push_back({r.z0, r.z1, r.width()});
        else
            out.push_back({r.y0, r.y1, r.height()});
    }
    return out;
}

// Twice the antiderivative of |x|. Keeping the sign lets one difference cover an interval that
// straddles zero.
double signedSquare(double x)
{
    return x * std::fabs(x);
}

// Integral of |t - a| over the parts.
double absoluteFirstMoment(const std::vector<Strip>& parts, double a)
{
    // A strip from 0 to 3 with extent 2 and a = 1 gives 2 * (4 + 1) / 2 = 5, the same as 2 * (0.5
    // + 2) from its two sides.
    double sum = 0;
    for (const Strip& s : parts)
        sum += s.across * (signedSquare(s.hi - a) - signedSquare(s.lo - a)) / 2;
    return sum;
}

// The position a at which the parts have as much area below as above.
double equalAreaAxis(const std::vector<Strip>& parts)
{
    // The area below a position grows linearly between neighbouring strip edges, so finding the
    // interval that reaches half the area and interpolating in it is exact apart from rounding. A
    // web 10 wide and 20 high under a flange 30 wide and 10 high has area 500; 200 lies below 20,
    // so the axis is at 20 + 50 / 30 = 21.67.
    double total = 0;
    std::vector<double> marks;
    for (const Strip& s : parts) {
        total += s.across * (s.hi - s.lo);
        marks.push_back(s.lo);
        marks.push_back(s.hi);
    }
    // Written as a negation so that a NaN total also ends here.
    if (marks.empty() || !(total > 0))
        return 0;
    std::sort(marks.begin(), marks.end());
    const double half = total / 2;
    // Each strip adds nothing while a is under it, a partial height while a is inside it and its
    // full height above.
    const auto below = [&](double a) {
        double sum = 0;
        for (const Strip& s : parts)
            sum += s.across * std::clamp(a - s.lo, 0.0, s.hi - s.lo);
        return sum;
    };
    for (std::size_t i = 0; i + 1 < marks.size(); ++i) {
        const double p = marks[i], q = marks[i + 1];
        // Parts that share an edge put the same mark in twice; the empty interval would make the
        // rate below divide by zero.
        if (q <= p)
            continue;
        const double atP = below(p), atQ = below(q);
        if (atQ >= half) {
            const double rate = (atQ - atP) / (q - p);
            return rate > 0 ? p + (half - atP) / rate : p;
        }
    }
    return marks.back();
}

} // namespace

// Points are stored in single precision and several later points copy a stored coordinate, which
// keeps the two ends of such an edge exactly in line.
ShapeOutline BuildShapeOutline(int shape, const ShapeDims& d, BottomRightPoint bottomRight)
{
    const bool fromDimensions = bottomRight == BottomRightPoint::FromDimensions;
    ShapeOutline o;
    auto& p = o.points;
    const auto set = [&](int i, double y, double z) {
        p[std::size_t(i)].y = single(y);
        p[std::size_t(i)].z = single(z);
    };
    // Reads a point back as stored, so the point it names must have been set earlier in the same
    // case.
    const auto y = [&](int i) { return double(p[std::size_t(i)].y); };
    switch (shape) {
    case ShapeRectangle: {
        const double b = d[0], h = d[1];
        set(0, 0, 0), set(1, b, 0), set(2, b, h), set(3, 0, h), set(4, 0, 0);
        o.count = 5;
        break;
    }
    // Starts at the lower left of the web. With b1 = 30, b2 = 10, h1 = 10 and h2 = 20 the bottom
    // edge runs from (10, 0) to (20, 0), and the flange lies between z = 20 and z = 30.
    case ShapeT: {
        const double b1 = d[0], b2 = d[1], h1 = d[2], h2 = d[3];
        set(0, (b1 - b2) / 2, 0);
        set(1, fromDimensions ? (b1 / 2 - b2 / 2) + b2 : y(0) + b2, 0);
        set(2, y(1), h2);
        set(3, b1, h2);
        set(4, b1, h1 + h2);
        set(5, 0, h1 + h2);
        set(6, 0, h2);
        set(7, y(0), h2);
        set(8, y(0), 0);
        o.count = 9;
        break;
    }
    case ShapeU: {
        const double b1 = d[0], b2 = d[1], b3 = d[2], h1 = d[3], h2 = d[4];
        set(0, 0, 0);
        set(1, b1 + b2 + b3, 0);
        set(2, y(1), h1 + h2);
        set(3, b1 + b2, h1 + h2);
        set(4, b1 + b2, h2);
        set(5, b1, h2);
        set(6, b1, h1 + h2);
        set(7, 0, h1 + h2);
        set(8, 0, 0);
        o.count = 9;
        break;
    }
    case ShapeL: {
        const double b1 = d[0], b2 = d[1], h1 = d[2], h2 = d[3];
        set(0, 0, 0), set(1, b1 + b2, 0), set(2, b1 + b2, h2), set(3, b1, h2), set(4, b1, h2 + h1), set(5, 0, h2 + h1),
            set(6, 0, 0);
        o.count = 7;
        break;
    }
    // Points 0 to 3 run round the outside and 4 to 8 round the cavity in the opposite sense, so
    // the cavity subtracts itself. Points 9 and 10 repeat 3 and 0; the bridge edges 3 to 4 and 8
    // to 9 cancel because they use identical stored coordinates.
    case ShapeBox: {
        const double b1 = d[0], b2 = d[1], b3 = d[2], h1 = d[3], h2 = d[4], h3 = d[5];
        const double H = h1 + h2 + h3;
        set(0, 0, 0);
        set(1, b1 + b2 + b3, 0);
        set(2, y(1), H);
        set(3, 0, H);
        set(4, b1, h2 + h3);
        set(5, b1 + b2, h2 + h3);
        set(6, b1 + b2, h3);
        set(7, b1, h3);
        set(8, b1, h2 + h3);
        set(9, 0, H);
        set(10, 0, 0);
        o.count = 11;
        break;
    }
    case ShapeI: {
        const double b1 = d[0], b2 = d[1], b3 = d[2], h1 = d[3], h2 = d[4], h3 = d[5];
        // The wider flange sets the overall width, and the other flange and the web are centred in
        // it.
        const double B = b1 > b3 ? b1 : b3;
        const double H = h1 + h2 + h3;
        set(0, (B - b3) / 2, 0);
        set(1, fromDimensions ? B / 2 + b3 / 2 : y(0) + b3, 0);
        set(2, y(1), h3);
        set(3, (B + b2) / 2, h3);
        set(4, y(3), h2 + h3);
        set(5, (B + b1) / 2, h2 + h3);
        set(6, (B + b1) / 2, H);
        set(7, (B - b1) / 2, H);
        set(8, y(7), h2 + h3);
        set(9, (B - b2) / 2, h2 + h3);
        set(10, y(9), h3);
        set(11, (B - b3) / 2, h3);
        set(12, y(11), 0);
        o.count = 13;
        break;
    }
    // The count stays 0, which IntegrateOutline takes as a section without edges.
    default: break;
    }
    return o;
}

// Sums the cross product of each edge, weighted by its end coordinates, for area, first moments
// and second moments. A counter-clockwise outline gives a positive area, a clockwise one a
// negative area.
OutlineSectionValues IntegrateOutline(const ShapeOutline& outline, AreaSum areaSum)
{
    OutlineSectionValues r;
    float singleSum = 0.0f;
    double doubleSum = 0;
    double Sy = 0, Sz = 0, Jy = 0, Jz = 0;
    // Keeps the loops inside the point array whatever the count says; with 0 or 1 points no edge
    // is summed and the area stays 0.
    const int n = std::clamp(outline.count, 0, ShapeOutline::kCapacity);
    for (int k = 1; k < n; ++k) {
        const double y0 = outline.points[std::size_t(k - 1)].y, z0 = outline.points[std::size_t(k - 1)].z;
        const double y1 = outline.points[std::size_t(k)].y, z1 = outline.points[std::size_t(k)].z;
        // The product is formed in double precision and only then rounded. All the sums use this
        // rounded value, so the choice of area sum affects only how the rounded terms are added
        // up.
        const float c = single(y0 * z1 - y1 * z0);
        singleSum = singleSum + c;
        const double cd = c;
        doubleSum += cd;
        Sy += (z0 + z1) * cd;
        Sz += (y0 + y1) * cd;
        // The bracket equals z0² + z0 z1 + z1². For a rectangle 10 wide and 20 high the two
        // non-zero products are 200 each, so A = 200, zs = 10, Jy = 26666.67 and Iy = 26666.67 -
        // 200 * 100 = 6666.67.
        Jy += ((z0 + z1) * (z0 + z1) - z0 * z1) * cd;
        Jz += ((y0 + y1) * (y0 + y1) - y0 * y1) * cd;
    }
    r.A = 0.5 * (areaSum == AreaSum::Single ? double(singleSum) : doubleSum);
    Sy /= 6;
    Sz /= 6;
    Jy /= 12;
    Jz /= 12;
    // Without area the centroid stays at the origin and no division takes place.
    if (r.A != 0) {
        r.ys = RoundDecimals(Sz / r.A, 3);
        r.zs = RoundDecimals(Sy / r.A, 3);
    }
    r.Iy = RoundDecimals(Jy - r.A * r.zs * r.zs, 4);
    r.Iz = RoundDecimals(Jz - r.A * r.ys * r.ys, 4);
    for (int k = 0; k < n; ++k) {
        const double y = outline.points[std::size_t(k)].y, z = outline.points[std::size_t(k)].z;
        r.ymin = std::min(r.ymin, y);
        r.ymax = std::max(r.ymax, y);
        r.zmin = std::min(r.zmin, z);
        r.zmax = std::max(r.zmax, z);
    }
    r.ymin = RoundDecimals(r.ymin, 3);
    r.ymax = RoundDecimals(r.ymax, 3);
    r.zmin = RoundDecimals(r.zmin, 3);
    r.zmax = RoundDecimals(r.zmax, 3);
    return r;
}

ShearAreas ShapeShearAreas(int shape, const ShapeDims& d)
{
    switch (shape) {
    case ShapeRectangle: return {d[0] * d[1], d[0] * d[1]};
    case ShapeT: return {d[0] * d[2], d[1] * (d[2] / 2 + d[3])};
    case ShapeU: return {d[4] * (d[0] + d[1] + d[2]), (d[0] + d[2]) * (d[3] + d[4] / 2)};
    case ShapeL: return {d[0] * d[2], d[1] * d[3]};
    case ShapeBox: return {(d[3] + d[5]) * (d[0] + d[1] + d[2]), (d[0] + d[2]) * (d[3] / 2 + d[4] + d[5] / 2)};
    case ShapeI: return {d[0] * d[3] + d[2] * d[5], d[1] * (d[3] / 2 + d[4] + d[5] / 2)};
    default: return {};
    }
}

std::optional<PlasticModuli> ShapePlasticModuli(int shape, const ShapeDims& dims)
{
    const std::vector<Rect> rects = shapeRectangles(shape, dims);
    if (rects.empty())
        return std::nullopt;
    // Each direction finds its own equal-area axis. Strips along z serve the horizontal axis and
    // so the y modulus, strips along y the z modulus.
    const std::vector<Strip> alongZ = strips(rects, true);
    const std::vector<Strip> alongY = strips(rects, false);
    return PlasticModuli{absoluteFirstMoment(alongZ, equalAreaAxis(alongZ)),
                         absoluteFirstMoment(alongY, equalAreaAxis(alongY))};
}

// Other shape numbers leave y and z as they were, so the caller has to give them a starting value.
void ShapeBucklingCurves(int shape, const ShapeDims& dims, int& y, int& z)
{
    switch (shape) {
    case ShapeRectangle:
    case ShapeT:
    case ShapeU:
    case ShapeL:
    case ShapeCircle: y = 3, z = 3; break;
    case ShapeBox:
    case ShapeRing: y = 2, z = 2; break;
    case ShapeI:
        // Elements 3 and 5 are the flange thicknesses. Exactly 4 still gives curves 2 and 3;
        // anything above gives 3 and 4.
        if (std::max(dims[3], dims[5]) > 4)
            y = 3, z = 4;
        else
            y = 2, z = 3;
        break;
    default: break;
    }
}

bool ComputePolygonSectionValues(int shapeNumber, const ShapeDims& dims, const ShapeOutline& outline, float fyd,
                                 ShapeSectionValues& shape, ProfileSectionValues& v)
{
    // The area is summed in double precision here, whereas the station and design routines use the
    // single precision default, so the last digits may differ.
    const OutlineSectionValues o = IntegrateOutline(outline, AreaSum::Double);
    shape.ShapeArea = o.A;
    // Stops on zero, negative and NaN areas alike.
    if (!(o.A > 0))
        return false;
    const double f = fyd;
    put(v.Iy, o.Iy);
    put(v.Iz, o.Iz);
    put(shape.ShapeWoY, quot(o.Iy, std::fabs(o.zmax - o.zs)));
    put(shape.ShapeWuY, quot(o.Iy, std::fabs(o.zs - o.zmin)));
    put(shape.ShapeWuZ, quot(o.Iz, std::fabs(o.ys - o.ymin)));
    put(shape.ShapeWoZ, quot(o.Iz, std::fabs(o.ymax - o.ys)));
    put(v.iy, root(quot(o.Iy, o.A)));
    put(v.iz, root(quot(o.Iz, o.A)));
    put(v.Npl, o.A * f);
    // Shear yields at the design strength divided by the square root of three, after von Mises.
    put(v.VplZ, shape.ShapeAqZ * f / kSqrt3);
    put(v.VplY, shape.ShapeAqY * f / kSqrt3);
    ShapeBucklingCurves(shapeNumber, dims, v.BucklingCurveY, v.BucklingCurveZ);
    // A rectangle's plastic modulus is b h² / 4 against an elastic b h² / 6, hence 1.5. It builds
    // on the moduli stored a few lines above, so those have to come first.
    if (shapeNumber == ShapeRectangle) {
        put(v.MplY, 1.5 * f * shape.ShapeWoY);
        put(v.MplZ, 1.5 * f * shape.ShapeWoZ);
    } else if (const auto w = ShapePlasticModuli(shapeNumber, dims)) {
        put(v.MplY, f * w->y);
        put(v.MplZ, f * w->z);
    }
    return true;
}

void ComputeCircularSectionValues(int shapeNumber, double ra, double ri, float fyd, ShapeSectionValues& shape,
                                  ProfileSectionValues& v)
{
    const double f = fyd;
    const double q = kPi / 4;
    // Both branches overwrite these; any other shape number returns before a result is written.
    double A = kNaN, I = kNaN, W = kNaN, Mpl = kNaN;
    if (shapeNumber == ShapeCircle) {
        A = kPi * ra * ra;
        I = q * std::pow(ra, 4);
        W = kPi * std::pow(ra, 3) / 4;
        // 0.424 r approximates 4 r / (3 pi), the distance of a half circle's centroid from the
        // diameter. For r = 10 the modulus is 1332, against an exact 4 r³ / 3 = 1333.3.
        Mpl = 0.424 * ra * kPi * ra * ra * f;
    } else if (shapeNumber == ShapeRing) {
        A = kPi * ra * ra - kPi * ri * ri;
        I = q * std::pow(ra, 4) - q * std::pow(ri, 4);
        W = quot(I, ra);
        // Takes the inner half circle from the outer one, then doubles for the two halves.
        Mpl = 2 * f * (0.424 * ra * kPi * ra * ra / 2 - 0.424 * ri * kPi * ri * ri / 2);
    } else {
        return;
    }
    put(shape.ShapeArea, A);
    put(v.Iy, I);
    put(v.Iz, I);
    // The area must be stored before this point: the shear areas, radii of gyration and Npl read
    // it back.
    put(shape.ShapeAqZ, shape.ShapeArea);
    put(shape.ShapeAqY, shape.ShapeArea);
    put(shape.ShapeWoY, W);
    put(shape.ShapeWuY, W);
    put(shape.ShapeWoZ, W);
    put(shape.ShapeWuZ, W);
    // Empty dimensions suffice, since the curves of circle and ring depend on the shape number
    // alone.
    ShapeBucklingCurves(shapeNumber, {}, v.BucklingCurveY, v.BucklingCurveZ);
    put(v.MplY, Mpl);
    put(v.MplZ, Mpl);
    put(v.iy, root(quot(v.Iy, shape.ShapeArea)));
    put(v.iz, root(quot(v.Iz, shape.ShapeArea)));
    put(v.Npl, shape.ShapeArea * f);
    put(v.VplZ, shape.ShapeAqZ * f / kSqrt3);
    put(v.VplY, shape.ShapeAqY * f / kSqrt3);
}

ShapeTransferResult ComputeStandardShape(int shapeNumber, const ShapeDims& dims, float fyd, ShapeOutline& outline,
                                         ShapeSectionValues& shape, ProfileSectionValues& v)
{
    // Clears what an earlier shape left behind; circle and ring return with this empty outline.
    outline = ShapeOutline();
    if (shapeNumber >= ShapeRectangle && shapeNumber <= ShapeI) {
        const ShearAreas aq = ShapeShearAreas(shapeNumber, dims);
        shape.ShapeAqY = aq.y;
        shape.ShapeAqZ = aq.z;
        outline = BuildShapeOutline(shapeNumber, dims);
    }
    // Equal radii and NaN are refused as well, before any section value is written.
    if (shapeNumber == ShapeRing && !(dims[0] > dims[1]))
        return ShapeTransferResult::RingRadiiRefused;
    if (shapeNumber == ShapeCircle || shapeNumber == ShapeRing) {
        ComputeCircularSectionValues(shapeNumber, dims[0], dims[1], fyd, shape, v);
        return ShapeTransferResult::Done;
    }
    // The plastic parts and the flange test work on the dimensions as the
    // dialog keeps them, in single precision.
    ShapeDims kept = dims;
    // Outline and shear areas were already built from the unrounded dimensions; only the steps
    // below see these.
    for (double& d : kept)
        d = double(single(d));
    // A number outside 1 to 8 also arrives here, with an empty outline, and ends as NoArea.
    if (!ComputePolygonSectionValues(shapeNumber, kept, outline, fyd, shape, v))
        return ShapeTransferResult::NoArea;
    return ShapeTransferResult::Done;
}

StationSectionValues ComputeStationSectionValues(int shape, const ShapeDims& dims, ShapeOutline* outlineOut)
{
    const ShapeOutline outline = BuildShapeOutline(shape, dims, BottomRightPoint::FromDimensions);
    if (outlineOut)
        *outlineOut = outline;
    const OutlineSectionValues o = IntegrateOutline(outline);
    StationSectionValues s;
    s.A = o.A;
    s.Iy = o.Iy;
    s.Iz = o.Iz;
    s.Wo = finite(quot(o.Iy, std::fabs(o.zmax - o.zs)));
    s.Wu = finite(quot(o.Iy, std::fabs(o.zs - o.zmin)));
    s.iy = finite(root(quot(o.Iy, o.A)));
    s.iz = finite(root(quot(o.Iz, o.A)));
    if (shape == ShapeRectangle)
        s.Aq = o.A;
    return s;
}

void ComputeDesignSectionValues(DesignSectionTable& table, int shapeType, int station, int bar, float fyd,
                                const ShapeDims& dims, ShapeOutline* outlineOut, ProfileSectionValues* scratch)
{
    // The L is left out, so it is handled like an unknown number: an empty outline, zero areas and
    // moments, and slots 11 to 13 untouched.
    const bool known = shapeType == ShapeRectangle || shapeType == ShapeT || shapeType == ShapeU || shapeType == ShapeBox
        || shapeType == ShapeI;
    const ShapeOutline outline = known ? BuildShapeOutline(shapeType, dims) : ShapeOutline();
    if (outlineOut)
        *outlineOut = outline;
    const OutlineSectionValues o = IntegrateOutline(outline);
    // Filled before the range check, so the caller gets Iy and Iz even for a place outside the
    // table.
    if (scratch) {
        scratch->Iy = o.Iy;
        scratch->Iz = o.Iz;
    }
    // Testing the first and the last slot covers the ones between them.
    if (!table.inRange(1, station, bar) || !table.inRange(13, station, bar))
        return;
    // A value that is not finite or too large for float is skipped, and the slot keeps its earlier
    // content.
    const auto store = [&](int slot, double value) {
        if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max())
            table(slot, station, bar) = float(value);
    };
    const double f = fyd;
    double aq = 0;
    if (shapeType == ShapeRectangle)
        aq = o.A;
    else if (known)
        aq = ShapeShearAreas(shapeType, dims).z;
    store(1, o.A);
    store(2, o.Iy);
    store(3, o.Iz);
    store(4, quot(o.Iy, std::fabs(o.zmax - o.zs)));
    store(5, quot(o.Iy, std::fabs(o.zmin - o.zs)));
    store(6, aq);
    store(7, root(quot(o.Iy, o.A)));
    store(8, root(quot(o.Iz, o.A)));
    store(9, o.A * f);
    store(10, aq * f / kSqrt3);
    if (!known)
        return;
    // Reads slot 4 back in single precision, so it must be stored before slot 11.
    if (shapeType == ShapeRectangle)
        store(11, 1.5 * double(table(4, station, bar)) * f);
    else if (const auto w = ShapePlasticModuli(shapeType, dims))
        store(11, f * w->y);
    int curveY = 0, curveZ = 0;
    ShapeBucklingCurves(shapeType, dims, curveY, curveZ);
    store(12, curveY);
    store(13, curveZ);
}

} // namespace planeframe
