#pragma once

#include "programs/planeframe/print/printout.h"
#include "programs/planeframe/model/model.h"

namespace planeframe {

// The node deformations of one result slot: 36 rows a page, continued
// pages in 8 pt. Draws the frame of the first page and the footer of every
// page; the caller ends the document.
void PrintNodeDeformations(Printout& p, const Model& m, int slot);

// The max/min internal forces of one bar on one page.
void PrintBarExtremes(Printout& p, const Model& m, int bar);
// Those of every bar, four to a page.
void PrintAllBarExtremes(Printout& p, const Model& m);

} // namespace planeframe
