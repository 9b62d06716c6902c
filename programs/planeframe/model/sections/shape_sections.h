#pragma once

#include "common/core/array.h"
#include "programs/planeframe/model/sections/section_values.h"

#include <array>
#include <optional>

namespace planeframe {

// Standard shapes: 1 rectangle, 2 T, 3 U, 4 L, 5 box, 6 I, 7 full circle, 8 ring.
enum ShapeNumber : int {
    ShapeRectangle = 1,
    ShapeT = 2,
    ShapeU = 3,
    ShapeL = 4,
    ShapeBox = 5,
    ShapeI = 6,
    ShapeCircle = 7,
    ShapeRing = 8,
};

// Six dimensions in cm, widths first, then heights (rows 13 to 18 of a section).
using ShapeDims = std::array<double, 6>;

struct OutlinePoint {
    float y = 0; // horizontal, to the right
    float z = 0; // vertical, upward from the lowest edge
};

// A closed outline, counter-clockwise, its last point repeating point 0. The
// box is one keyhole polygon whose bridge edge runs there and back.
struct ShapeOutline {
    static constexpr int kCapacity = 21;
    std::array<OutlinePoint, kCapacity> points{};
    int count = 0; // points in use, the closing one included
};

// Where point 1 of the T and the I comes from: point 0 as stored plus the
// bottom width (the design values along a haunched bar), or worked out from
// the dimensions in double precision like every other point (the sections of
// the haunch stations). The two differ by a step of single precision where
// point 0 cannot be held exactly.
enum class BottomRightPoint { StoredStartPlusWidth, FromDimensions };

// The outline of shapes 1 to 6; any other number gives an empty outline.
ShapeOutline BuildShapeOutline(int shape, const ShapeDims& dims,
                               BottomRightPoint bottomRight = BottomRightPoint::StoredStartPlusWidth);

// Section values of the outline about its centroid: the centroid rounded to
// three decimals before the parallel-axis shift, the second moments to four.
struct OutlineSectionValues {
    double A = 0;
    double ys = 0;
    double zs = 0;
    double Iy = 0;
    double Iz = 0;
    // Extremes over the points, the search starting at 0, rounded to three decimals.
    double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
};
// The cross products of the edges are single precision; the area sums them
// in single or in double precision, the other sums always in double.
enum class AreaSum { Single, Double };
OutlineSectionValues IntegrateOutline(const ShapeOutline& outline, AreaSum areaSum = AreaSum::Single);

// Shear areas of shapes 1 to 6 for shear in y (horizontal parts) and z (upright parts).
struct ShearAreas {
    double y = 0;
    double z = 0;
};
ShearAreas ShapeShearAreas(int shape, const ShapeDims& dims);

// Plastic moments of shapes 2 to 6 divided by fy,d, about the axes that halve
// the area (for a section unsymmetric about an axis the centroidal axis would
// overrate them). Nothing for other shapes.
struct PlasticModuli {
    double y = 0; // about the horizontal axis
    double z = 0; // about the vertical axis
};
std::optional<PlasticModuli> ShapePlasticModuli(int shape, const ShapeDims& dims);

// Buckling curves of the shapes (1 to 4 for a to d); an I takes its curves from
// the thicker of its two flanges.
void ShapeBucklingCurves(int shape, const ShapeDims& dims, int& y, int& z);

// What the shapes dialog keeps of a shape besides the profile record.
struct ShapeSectionValues {
    double ShapeArea = 0;
    double ShapeWoY = 0;
    double ShapeWuY = 0;
    double ShapeWoZ = 0;
    double ShapeWuZ = 0;
    double ShapeAqY = 0;
    double ShapeAqZ = 0;
};

// Section values of shapes 1 to 6 from their outline, into the shape values
// and Iy, Iz, iy, iz, Npl, MplY, MplZ, VplY, VplZ and the curves of the
// record; the shear areas are taken from `shape` as set before. False, with
// only ShapeArea written, when the outline encloses no positive area.
bool ComputePolygonSectionValues(int shapeNumber, const ShapeDims& dims, const ShapeOutline& outline, float fyd,
                                 ShapeSectionValues& shape, ProfileSectionValues& v);

// Full circle (radius r) or ring (radii ra, ri).
void ComputeCircularSectionValues(int shapeNumber, double ra, double ri, float fyd, ShapeSectionValues& shape,
                                  ProfileSectionValues& v);

// The computing half of taking over a standard shape: shear areas, outline
// and section values. The dialog shows the message of a refusal.
enum class ShapeTransferResult { Done, RingRadiiRefused, NoArea };
ShapeTransferResult ComputeStandardShape(int shapeNumber, const ShapeDims& dims, float fyd, ShapeOutline& outline,
                                         ShapeSectionValues& shape, ProfileSectionValues& v);

// Values of a standard shape at a station of a haunched bar, as written into
// the section's rows; a value whose formula fails is absent and its row keeps
// what it holds.
struct StationSectionValues {
    double A = 0;
    double Iy = 0;
    double Iz = 0;
    std::optional<double> Wo;
    std::optional<double> Wu;
    std::optional<double> iy;
    std::optional<double> iz;
    std::optional<double> Aq; // rectangles only
};
StationSectionValues ComputeStationSectionValues(int shape, const ShapeDims& dims, ShapeOutline* outline = nullptr);

// Design values by slot 1 to 20, station 0 to 300 and bar, single precision.
using DesignSectionTable = common::Array<float, 3>;

// Writes slots 1 to 13 of (station, bar) for a shape 1, 2, 3, 5 or 6 with its
// dimensions at that station; nothing when the place lies outside the table.
// Iy and Iz of the section are left in `scratch` when one is given.
void ComputeDesignSectionValues(DesignSectionTable& table, int shapeType, int station, int bar, float fyd,
                                const ShapeDims& dims, ShapeOutline* outline = nullptr,
                                ProfileSectionValues* scratch = nullptr);

} // namespace planeframe
