#pragma once

// The proof tables of the member-design printout. They continue on the
// page state of the printout they are given:
//   PageCursorY   the y carried between chapters and tested for page breaks
//   SectionY      the y of the line being printed
//   TableTopY     lower edge of the current table's heading block
//   TableRowHeight, TableRowIndex   the rows below it on this page
// Each table leaves PageCursorY = SectionY 10 mm below its last row; a table
// that prints no row changes nothing. No footer is printed at their end.

#include "programs/planeframe/design/design_state.h"
#include "programs/planeframe/print/printout.h"
#include "programs/planeframe/model/model.h"

namespace planeframe {

// Page-break thresholds of the design printout [mm from the top].
namespace design_page {
inline constexpr double DiagramPageBreak = 170;     // a diagram page below this (strictly) ends the page
inline constexpr double ConcreteSectionBreak = 226; // concrete parameter section
inline constexpr double BucklingSectionBreak = 240; // buckling factors section
inline constexpr double ShearTableBreak = 240;      // concrete shear table
inline constexpr double TableBreak = 245;           // every other table
inline constexpr double RowBreak = 260;             // a row reaching this ends the page
} // namespace design_page

// Timber stress and stability tables ("Holzbemessung drucken").
void PrintTimberChecks(Printout& p, const Model& m, const DesignState& d);
// Steel elastic-elastic, elastic-plastic, b/t and stability tables.
void PrintSteelChecks(Printout& p, const Model& m, const DesignState& d);
// Reinforced-concrete bending and shear tables.
void PrintConcreteChecks(Printout& p, const Model& m, const DesignState& d);

} // namespace planeframe
