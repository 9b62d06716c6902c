#pragma once

#include "programs/rcbeam/analysis/analysis_run.h"
#include "programs/rcbeam/design/design_results.h"

namespace platform {
class Canvas;
}

namespace rcbeam {

// What a graphic of the main window reads: the input, the results of the
// last analysis and design, and the text-size multiplier of the zoom.
// Only the effective-width graphic writes (it computes the widths afresh).
struct GraphicInput {
    Model& model;
    const AnalysisState& analysis;
    const DesignResults& design;
    double DrawingScale = 1;
};

// Stacks of the loads per member, for the load scales of the system graphic.
struct LoadDrawingScales {
    // (member: spans 1..n, n + 1 left, n + 2 right cantilever; column 1..6)
    Array<double, 2> LoadStackTable;
    double MaxLineLoadLayers = 0;
    double MaxLineLoadStack = 0;
    double MaxPointLoadLayers = 0;
    double MaxPointLoadStack = 0;

    // Drawing units per kN/m and per kN.
    double LineLoadScale() const;
    double PointLoadScale() const;
};

LoadDrawingScales FindLoadDrawingScales(const Model& m);

// Total length of the beam [m], cantilevers included, summed in single precision.
float totalBeamLength(const Model& m);
// Drawing units per metre that fit the beam between 500 and 4000 × W / H.
double LengthScale(double widthOverHeight, double totalLength);

// The drawing units every graphic uses: 4455 from the bottom to the top
// edge, y upward, x in the same unit. Returns W / H of the canvas.
double setGraphicScale(platform::Canvas& c);

// The graphics by their code; each draws onto a cleared canvas.
void Zeichnen1(platform::Canvas& c, const GraphicInput& in);  // system and loads
void Zeichnen2(platform::Canvas& c, const GraphicInput& in);  // As line
void Zeichnen3(platform::Canvas& c, const GraphicInput& in);  // asv line
void Zeichnen4(platform::Canvas& c, const GraphicInput& in);  // Md
void Zeichnen5(platform::Canvas& c, const GraphicInput& in);  // Vd
void Zeichnen7(platform::Canvas& c, const GraphicInput& in);  // deflection
void Zeichnen8(platform::Canvas& c, const GraphicInput& in);  // true dimensions
void Zeichnen9(platform::Canvas& c, const GraphicInput& in);  // Mqs
void Zeichnen10(platform::Canvas& c, const GraphicInput& in); // effective widths
// The cantilever loads inside graphic 1 (left, then right).
void Zeichnen6(platform::Canvas& c, const GraphicInput& in);
void Zeichnen6_1(platform::Canvas& c, const GraphicInput& in, const LoadDrawingScales& scales);

// The graphic of a code (1 to 5, 7 to 10); other codes draw nothing.
void drawBeamGraphic(int code, platform::Canvas& c, const GraphicInput& in);

} // namespace rcbeam
