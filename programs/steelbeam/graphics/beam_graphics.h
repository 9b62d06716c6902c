#pragma once

#include "programs/steelbeam/model/model.h"

namespace platform {
class Canvas;
}

namespace steelbeam {

// How high the loads of every member pile up, for the load scales of the
// system graphic. Rows: spans 1..n, n + 1 left, n + 2 right cantilever.
struct LoadDrawingScales {
    // (member 1..20; 1 line-load count, 2 line-load sum, 3 point stack count,
    // 4 point stack sum, 5 partial-trapezoid stack count, 6 its sum)
    Array<double, 2> LoadScaleTable;
    double LineLoadSumMax = 0;
    double LineLoadCountMax = 0;
    double PointLoadSumMax = 0;
    double PointLoadCountMax = 0;

    // Drawing units per kN/m and per kN.
    double lineLoadScale() const;
    double pointLoadScale() const;
};

LoadDrawingScales FindLoadDrawingScales(const Model& m);

// A load row as it is drawn: its values and its factor as they stand.
struct DrawnLoad {
    int kind = 0;
    double gs = 0, qs = 0, ge = 0, qe = 0; // G and Q at the start and at the end
    double x = 0, length = 0;
    double f = 1; // the factor as entered: it scales heights and values with its sign
};
DrawnLoad drawnLoad(const Array<double, 2>& table, int row);

// The graphics of the main window, each onto a canvas of any size: they set
// its scale themselves and keep the drawing state (CurrentGraphic,
// ZoomFactor, DrawingScale) in the model as the window shares it.
void Zeichnen1(platform::Canvas& c, Model& m); // system and loads
void Zeichnen2(platform::Canvas& c, Model& m); // longitudinal stress
void Zeichnen3(platform::Canvas& c, Model& m); // shear stress
void Zeichnen4(platform::Canvas& c, Model& m); // design moment
void Zeichnen5(platform::Canvas& c, Model& m); // design shear
void Zeichnen7(platform::Canvas& c, Model& m); // deflection
void Zeichnen8(platform::Canvas& c, Model& m); // comparison stress
void Zeichnen9(platform::Canvas& c, Model& m); // utilisation
// The cantilever loads inside graphic 1: left, then the right one.
void Zeichnen6(platform::Canvas& c, const Model& m);
void Zeichnen6_1(platform::Canvas& c, const Model& m, const LoadDrawingScales& scales);

// The graphic of a code (1 to 5, 7 to 9); other codes draw nothing.
void drawSteelGraphic(int code, platform::Canvas& c, Model& m);

// A utilisation as shown: rounded to the two digits shown.
QString formatUtilisation(double eta);

} // namespace steelbeam
