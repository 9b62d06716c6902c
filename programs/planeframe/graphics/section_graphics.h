#pragma once

#include "programs/planeframe/model/sections/profile_dimensions.h"
#include "programs/planeframe/model/sections/profile_table.h"
#include "programs/planeframe/model/model.h"

#include "platform/ui/canvas.h"

#include <QImage>

#include <optional>

namespace planeframe {

// The mapping of the two system graphics from a model point (x, z) in metres
// to drawing units: X = FrameScale * x + FrameOriginX, Y = FrameScale * z + FrameOriginZ.
struct DrawingFrame {
    double FrameMaxX = 0;
    double FrameMaxZ = 0;
    double FrameScale = 1;
    double FrameOriginX = 700;
    double FrameOriginZ = 500;
};

// Clears the canvas, gives it its user scale (x from 0, y upward from 0 at
// the bottom to 6000 * zoom at the top, the width in the viewport's
// proportions) and fits the nodes from the model origin. Viewport sizes in
// any one unit.
DrawingFrame SetUpDrawingFrame(platform::Canvas& c, const Model& m, double zoom, double viewportWidth,
                               double viewportHeight);

// The support symbol of one node at the mapping f * (x, z) + (ox, oz); the
// symbol's own size is in drawing units and does not follow f.
void DrawSupportSymbol(platform::Canvas& c, const Model& m, int node, double f, double ox, double oz);
// Pen width 1, no underline, blue fore colour; then every node's symbol.
void DrawSupportSymbols(platform::Canvas& c, const Model& m, double f, double ox, double oz);

// Drawn depth of a section in metres: its height in the plane of the frame,
// its width when turned by 90 degrees; nothing when the series, the shape or
// the profile is not known. With lastProfile, a U, T or I profile is looked
// up into it, and one that the table does not hold is drawn with the sizes
// looked up last. A depth that cannot be read (a section or a profile row
// outside its table, a profile value that is no number) is held, the depth
// found before.
std::optional<double> SectionDrawDepth(const Model& m, const ProfileTable& profiles, int section,
                                       NominalProfileSize* lastProfile = nullptr, double held = 0);
// Depth of a haunched bar's end section under the start section's shape.
std::optional<double> HaunchedSectionDrawDepth(const Model& m, double shape, int section);
// Palette colour of a bar by its start section's material.
int SectionBarColor(const Model& m, int section);

// The bars as bands of their depth, haunched bars tapering.
void DrawSectionDimensionBars(platform::Canvas& c, const Model& m, const ProfileTable& profiles,
                              const DrawingFrame& frame);
// Node circles, bars with side line and moment hinges, section numbers.
void DrawSectionNumberBars(platform::Canvas& c, const Model& m, const DrawingFrame& frame);

enum class SystemGraphicKind { SectionDimensions, SectionNumbers };

// The whole graphic: frame, bars, support symbols.
DrawingFrame LastSystem(platform::Canvas& c, const Model& m, const ProfileTable& profiles, SystemGraphicKind kind,
                        double zoom, double viewportWidth, double viewportHeight);

// The graphic as the printout takes it: drawn on an off-screen picture of
// 15015 x 9015 twips, without a window.
QImage SystemGraphicImage(const Model& m, const ProfileTable& profiles, SystemGraphicKind kind, double zoom = 1);

// A whole number as the pictures print it: a blank for the sign, the digits, a blank.
QString printedSectionNumber(double value);

} // namespace planeframe
