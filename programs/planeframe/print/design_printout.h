#pragma once

// The printed member design: the design parameters, the section values, the
// proof tables and the design diagrams on one document. The page state is
// the printout's own (PageCursorY carries the y from block to block).

#include "programs/planeframe/design/design_state.h"
#include "programs/planeframe/print/printout.h"
#include "programs/planeframe/print/printout_job.h"
#include "programs/planeframe/model/model.h"

#include <QImage>
#include <QString>

#include <array>
#include <functional>

namespace planeframe {

// The design diagram kinds in the order they are printed: the boxes from
// top to bottom, the two reinforcement diagrams last.
inline constexpr std::array<int, 17> DesignDiagramPrintOrder
    = {3, 14, 5, 4, 6, 12, 7, 15, 9, 8, 10, 16, 17, 13, 11, 1, 2};

// Printed width of a diagram and the aspect of the design window's frame
// (15015 x 10095 twips): 127.74 mm high.
inline constexpr double DesignDiagramWidth = 190;
inline constexpr double DesignDiagramAspect = 10095.0 / 15015.0;

// What one run prints.
struct DesignPrintChoices {
    bool parameters = false;    // "Bemessungsparameter drucken"
    bool sectionValues = false; // "Bemessungskennwerte (Festigkeiten...)"
    bool timber = false;
    bool steel = false;
    bool concrete = false;
    std::array<bool, 18> diagrams{}; // by kind 1..17
};

// The picture of one diagram kind as the design window draws it, and how far
// down the picture its value labels, notes and marks reach, as a part of its
// height.
struct DesignDiagramImage {
    QImage picture;
    double textDepth = 0;
};
using DesignDiagramPicture = std::function<DesignDiagramImage(int kind)>;

// The 11 x 11 pixel tick box in front of every parameter line.
QImage tickBoxPicture();

// Design parameters of timber, steel and concrete and the buckling factors;
// frames the first page itself.
void PrintDesignParameters(Printout& p, const Model& m, const DesignState& d, const QImage& tickBox);
// The four sections of the parameters, each from the carried y (PageCursorY).
void PrintTimberParameters(Printout& p, const Model& m, const QImage& tickBox);
void PrintSteelParameters(Printout& p, const Model& m, const QImage& tickBox);
void PrintConcreteParameters(Printout& p, const Model& m, const QImage& tickBox);
void PrintBucklingFactors(Printout& p, const Model& m, const DesignState& d);
// Characteristic values of the timber, steel and concrete sections.
void PrintSectionDesignValues(Printout& p, const Model& m, const DesignState& d);

// Whether a diagram placed at y goes on a new page; texts: how far below y
// its texts reach (mm), footer: whether the pages carry the footer box.
bool diagramStartsNewPage(double y, double texts, bool footer);
// One diagram 190 mm wide at x 15; a null picture keeps its place.
void PrintDesignDiagramPage(Printout& p, const DesignDiagramImage& diagram);

// The whole job: the chosen chapters and diagrams in their order, the footer
// of the last page and the end of the document. A failure discards the
// document; error then holds the reason.
PrintoutEnd runDesignPrintout(Printout& p, const Model& m, const DesignState& d, const DesignPrintChoices& choices,
                              const DesignDiagramPicture& picture, QString* error = nullptr);

} // namespace planeframe
