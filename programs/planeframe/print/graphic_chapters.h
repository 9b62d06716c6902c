#pragma once

#include "programs/planeframe/print/printout.h"
#include "programs/planeframe/model/model.h"

#include <QImage>

#include <functional>

namespace planeframe {

enum class SlotDiagram { Moment, Shear, Normal, Deformation, SoilPressure };

// The main window's drawing of one diagram of a result slot, fitted at
// zoom 1, with or without values; empty when it cannot be drawn.
using SlotPicture = std::function<QImage(SlotDiagram diagram, int slot, bool withValues)>;

struct PictureChapterOptions {
    bool allResultSets = true;
    bool twoPerPage = true;
    bool withValues = true;
};

// One diagram per result set with its title, one or two per page.
void PrintDiagramPages(Printout& p, const Model& m, SlotDiagram diagram, const PictureChapterOptions& o,
                       const SlotPicture& picture);

// Every result set on a page of its own with its M, Q, N and v pictures.
void PrintCombinedGraphics(Printout& p, const Model& m, const PictureChapterOptions& o, const SlotPicture& picture);

// The soil pressure of every result set, two per page.
void PrintSoilPressureGraphics(Printout& p, const Model& m, const PictureChapterOptions& o, const SlotPicture& picture);

// The system picture with section numbers (captioned) or dimensions,
// 170 mm wide at x 15.
void PrintSectionGraphic(Printout& p, const QImage& picture, bool numbers);

// The remarks in Courier New from the top of a new page.
void PrintRemarks(Printout& p, const Model& m);

} // namespace planeframe
